// SPDX-FileCopyrightText: 2026-2027 Zyrabon developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QString>
#include <functional>
#include <stdexcept>
#include <sys/stat.h>

// Thrown when a save cannot write the file; what() is "In <path> kann nicht geschrieben werden", or
// the same in the language of the translation loaded.
class IniSchreibfehler : public std::runtime_error
{
public:
    explicit IniSchreibfehler(const QString &path);
};

// One of the player's files (the high-score table, the settings, a replay), read once and saved
// back safely, whatever its contents mean.
//
// While a Spielerdatei lives it holds an exclusive flock() on the folder the file is replaced in (the
// folder of a link's final target). The folder, not the file, because every save puts a new file in
// the old one's place, and a lock on a file that has just been renamed over would guard nothing; and
// not a lock file, because the game writes nothing beside its own files. One game's read, change
// and save are therefore never interleaved with another game's on the same file.
class Spielerdatei
{
public:
    // Which names in the folder are of the same naming as this file: their leftover new files are this
    // file's kind's, and a save removes them. Without one, only the file's own name counts.
    using OwnNames = std::function<bool(QByteArrayView name)>;
    // Hands the bytes to save to out, in as many pieces as suit the caller.
    using Writer = std::function<void(const std::function<void(QByteArrayView)> &out)>;

    // Locks the folder and reads the file once. Only a regular file (after following links) is
    // read; anything else, a file that cannot be read or one over maxSize reads as empty.
    explicit Spielerdatei(const QString &path, qsizetype maxSize, OwnNames ownNames = {});
    ~Spielerdatei();
    Spielerdatei(const Spielerdatei &) = delete;
    Spielerdatei &operator=(const Spielerdatei &) = delete;

    // The bytes read, handed over once (empty afterwards, and for a file that was not read).
    QByteArray takeBytes();

    // True when there is nothing at the path yet (no entry, or a link to nothing), so save() creates it.
    bool missing() const;

    // Replaces the regular file (or creates a missing one) atomically with the bytes written, keeping
    // its mode, owner and group; throws IniSchreibfehler and changes nothing if that cannot be done.
    // A file over the size read is never replaced. Removes the leftover new files of its naming first.
    void save(const Writer &write);
    void save(QByteArrayView bytes);

private:
    enum class Zustand { Fehlt, Gelesen, KeineDatei, Unlesbar, Zugross };

    QByteArray liesDatei(const QByteArray &ziel, qsizetype maxSize);
    void raeumeAuf() const;

    QString m_pfad;
    QByteArray m_name;          // the file's name in its folder
    OwnNames m_eigene;
    int m_ordner = -1;          // the locked folder
    Zustand m_zustand = Zustand::KeineDatei;
    struct stat m_datei = {};   // the file as it was read or last saved
    QByteArray m_gelesen;
};
