// SPDX-FileCopyrightText: 2026-2027 Zyrabon developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "Spielerdatei.h"

#include <QByteArray>
#include <QString>
#include <QStringView>

#include <cstdint>
#include <functional>
#include <optional>
#include <vector>

// The contents of an INI file in memory, as Windows' own INI functions read and write them: Windows-1252
// text (or UTF-8, if asked), CR LF line breaks (or LF, if asked) for the lines it writes. Lines it
// does not change are kept byte for byte, line break included, and so is a leading UTF-8 byte-order
// mark. Parsing and writing back touch no file, so any file that has the bytes shares them.
class IniInhalt
{
public:
    // Contents larger than this are never held: the index of sections counts in 31 bits.
    static constexpr qsizetype kMaxFileSize = qsizetype(1) << 30;

    // How the lines it writes end: CR LF, or LF alone as in the player's settings file.
    enum class LineBreak { CrLf, Lf };

    // How its text is encoded. Names match without regard to case: Windows-1252's letters all fold,
    // in UTF-8 only ASCII ones do.
    enum class Encoding { Windows1252, Utf8 };

    // Indexes bytes (at most kMaxFileSize) without copying them.
    explicit IniInhalt(QByteArray bytes = {}, LineBreak lineBreak = LineBreak::CrLf,
                       Encoding encoding = Encoding::Windows1252);

    // The value of key in the first section of that name, cut to 2047 bytes (in UTF-8 before the
    // character that would cross them); fallback if absent.
    QString readString(const QString &section, const QString &key, const QString &fallback = {}) const;
    // Whether section holds key.
    bool contains(const QString &section, const QString &key) const;
    // The value parsed by parseInteger; fallback only if the key is absent.
    int readInteger(const QString &section, const QString &key, int fallback = 0) const;

    // Sets key=value in memory; CR, LF and NUL in the value become blanks so it stays on one line.
    void writeString(const QString &section, const QString &key, const QString &value);
    // Sets key to value in signed decimal.
    void writeInteger(const QString &section, const QString &key, int value);
    // Removes every section of that name with all its lines, in memory.
    void eraseSection(const QString &section);

    // Hands the bytes of the file, erased sections left out, to out in order, in a few large pieces
    // that point into the contents: a large file is written without a second copy of it.
    void write(const std::function<void(QByteArrayView)> &out) const;
    // The same bytes in one array.
    QByteArray bytes() const;

    // The text of bytes in encoding; bytes that are no UTF-8 read as U+FFFD there.
    static QString decode(QByteArrayView bytes, Encoding encoding);
    // A signed 32-bit number, decimal or hexadecimal after "$", "x" or "0x"; 0 if text is anything else.
    static int parseInteger(QStringView text);

private:
    struct Zeile
    {
        qsizetype anfang;     // first byte of the line
        qsizetype textende;   // end of its text, before CR LF, LF or a final CR
        qsizetype ende;       // one past its LF, or the end of the data for a last line without one
    };

    struct Schluessel
    {
        Zeile zeile;
        qsizetype wertAnfang;
        qsizetype wertEnde;
    };

    void indexiere();
    Zeile zeileAb(qsizetype anfang) const;
    qsizetype kopf(std::size_t i) const;
    bool geloescht(std::size_t i) const;
    qsizetype abschnittsende(std::size_t i) const;
    QByteArrayView kopfname(qsizetype anfang) const;
    // The first section of that name from index ab on.
    std::optional<std::size_t> naechsterAbschnitt(QByteArrayView name, std::size_t ab) const;
    std::optional<std::size_t> findSection(const QString &section) const;
    std::optional<Schluessel> findKey(std::size_t abschnitt, QByteArrayView key) const;
    // The bytes of key's value in the first section of that name, as far as they are read.
    std::optional<QByteArrayView> wertVon(const QString &section, const QString &key) const;
    // Sets the line text (key=value, the key's name ending at schluesselEnde) in section, replacing
    // the key's line or adding one.
    void setzeZeile(const QString &section, qsizetype schluesselEnde, QByteArrayView text);
    void ersetze(qsizetype anfang, qsizetype ende, QByteArrayView bytes);
    void haengeZeileAn(QByteArrayView text);

    // Remembers which section findSection gives for section, or that there is none, until the
    // sections change.
    void merke(const QString &section, std::optional<std::size_t> abschnitt) const;
    QByteArrayView zeilenende() const;

    QByteArray m_daten;         // the whole file; erased sections stay in it, marked in m_koepfe
    qsizetype m_anfang = 0;     // first byte after a byte-order mark
    LineBreak m_umbruch;
    Encoding m_kodierung;
    // The offset of every section header in m_daten; the top bit marks an erased section.
    std::vector<std::uint32_t> m_koepfe;
    // A byte of each header's name, so that a look-up compares few of the names themselves.
    std::vector<std::uint8_t> m_abdruecke;
    // The last section looked up: the game reads and writes a place's keys one after another.
    mutable bool m_gemerkt = false;
    mutable QString m_gemerkterAbschnittsname;
    mutable std::optional<std::size_t> m_gemerkterAbschnitt;
};

// The high-score file: its contents (IniInhalt, Windows-1252 with CR LF) read from a path by
// Spielerdatei's rules, the folder locked while it lives, and saved back atomically.
class IniDatei : public IniInhalt
{
public:
    // Locks the folder and reads the file once (see Spielerdatei); anything that is not a regular
    // file of at most kMaxFileSize reads as empty.
    explicit IniDatei(const QString &path);

    // True when there is nothing at the path yet (no entry, or a link to nothing), so save() creates it.
    bool missing() const { return m_datei.missing(); }

    // Replaces the file atomically with the contents' bytes (see Spielerdatei::save).
    void save();

private:
    Spielerdatei m_datei;
};
