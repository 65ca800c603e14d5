// SPDX-FileCopyrightText: 2026-2027 Zyrabon developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QByteArray>
#include <QString>

class QTextStream;

// What a command line asks of the replay check: nothing (no --verify in it), the check of one file,
// or something the check does not do, which earns a usage message and exit status 2.
struct Pruefaufruf
{
    enum class Art { Keiner, Datei, Falsch };
    Art art = Art::Keiner;
    QByteArray datei; // for Datei: the file's name exactly as the command line's bytes hold it
};

// Reads argv itself, before any application object decodes it: "--verify FILE" or "--verify=FILE"
// and nothing else, FILE not empty, is a check; any other argument beside a --verify is Falsch.
Pruefaufruf leseAufruf(int argc, const char *const *argv);

// Text on one line as it reads: every character that would act on a terminal or break the line
// (Unicode's control characters, the line and paragraph separators) shown as \xHH, or \uHHHH above 0xFF.
QString sichtbar(const QString &text);
// Bytes (a path, an argument) as sichtbar() shows text, each byte that is not part of valid UTF-8 as \xHH.
QString sichtbar(QByteArrayView bytes);

// The usage message for a Falsch command line, one line.
QString aufrufHinweis();

// What zyrabon --verify FILE does: reads the replay in the file pfad names (the file system's bytes)
// without waiting on it, plays it headless to its end and writes "<name>: aufgezeichnet <score>,
// nachgespielt <score reached>" to aus. Returns 0 when every check value and the final score agree; 1
// when they do not, with the first difference told on fehler; 2, with the reason on fehler, for a file
// that is no replay the game can play (missing, no regular file, too large, another file, a newer
// version's or damaged). Names and paths are written on one line, every control character in them
// escaped. Touches no other file.
int pruefeDatei(const QByteArray &pfad, QTextStream &aus, QTextStream &fehler);
