#pragma once

#include <QByteArray>
#include <QString>
#include <QStringView>
#include <cstdint>
#include <functional>
#include <optional>
#include <stdexcept>
#include <sys/stat.h>
#include <vector>

// Thrown when save() cannot write the file; what() is "In <path> kann nicht geschrieben werden", or
// the same in the language of the translation loaded.
class IniSchreibfehler : public std::runtime_error
{
public:
    explicit IniSchreibfehler(const QString &path);
};

// The contents of an INI file in memory, as Windows' own INI functions read and write them: Windows-1252
// text, CR LF line breaks (or LF, if asked) for the lines it writes. Lines it does not change are
// kept byte for byte, line break included, and so is a leading UTF-8 byte-order mark. Parsing and
// writing back touch no file, so the high-score file and anything else that has the bytes share them.
class IniInhalt
{
public:
    // Contents larger than this are never held: the index of sections counts in 31 bits.
    static constexpr qsizetype kMaxFileSize = qsizetype(1) << 30;

    // How the lines it writes end: CR LF, or LF alone as in the player's settings file.
    enum class LineBreak { CrLf, Lf };

    // Indexes bytes (at most kMaxFileSize) without copying them.
    explicit IniInhalt(QByteArray bytes = {}, LineBreak lineBreak = LineBreak::CrLf);

    // Replaces the contents by bytes (at most kMaxFileSize), which are written back byte for byte:
    // for a file that is not INI text, saved by the same rules.
    void setBytes(QByteArray bytes);

    // The value of key in the first section of that name, cut to 2047 characters; fallback if absent.
    QString readString(const QString &section, const QString &key, const QString &fallback = {}) const;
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
    // The offset of every section header in m_daten; the top bit marks an erased section.
    std::vector<std::uint32_t> m_koepfe;
    // A byte of each header's name, so that a look-up compares few of the names themselves.
    std::vector<std::uint8_t> m_abdruecke;
    // The last section looked up: the game reads and writes a place's keys one after another.
    mutable bool m_gemerkt = false;
    mutable QString m_gemerkterAbschnittsname;
    mutable std::optional<std::size_t> m_gemerkterAbschnitt;
};

// The high-score file, or the player's settings file: its contents (IniInhalt) read from a path and
// saved back atomically.
//
// While an IniDatei lives it holds an exclusive flock() on the folder the file is replaced in (the
// folder of a link's final target). The folder, not the file, because every save puts a new file in
// the old one's place, and a lock on a file that has just been renamed over would guard nothing; and
// not a lock file, because the game writes nothing beside its own files. One game's read, change
// and save are therefore never interleaved with another game's on the same file.
class IniDatei : public IniInhalt
{
public:
    // Locks the folder and reads the file once. Only a regular file (after following links) is
    // read; anything else, a file that cannot be read or one over kMaxFileSize reads as empty.
    explicit IniDatei(const QString &path, LineBreak lineBreak = LineBreak::CrLf);
    ~IniDatei();
    IniDatei(const IniDatei &) = delete;
    IniDatei &operator=(const IniDatei &) = delete;

    // True when there is nothing at the path yet (no entry, or a link to nothing), so save() creates it.
    bool missing() const;

    // Replaces the regular file (or creates a missing one) atomically with the contents' bytes,
    // keeping its mode, owner and group; throws IniSchreibfehler and changes nothing if that cannot
    // be done. Files over kMaxFileSize are never replaced.
    void save();

private:
    enum class Zustand { Fehlt, Gelesen, KeineDatei, Unlesbar, Zugross };

    QByteArray liesDatei(const QByteArray &ziel);
    void raeumeAuf() const;

    QString m_pfad;
    QByteArray m_name;          // the file's name in its folder
    int m_ordner = -1;          // the locked folder
    Zustand m_zustand = Zustand::KeineDatei;
    struct stat m_datei = {};   // the file as it was read or last saved
};
