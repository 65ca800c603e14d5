#pragma once

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringView>
#include <optional>
#include <stdexcept>

// Thrown when save() cannot write the file; what() is "In <path> kann nicht geschrieben werden".
class IniSchreibfehler : public std::runtime_error
{
public:
    explicit IniSchreibfehler(const QString &pfad);
};

// The high-score file: an INI file in Windows-1252 as the Windows version of the game writes it.
// Lines the game does not change are kept byte for byte, line break included.
class IniDatei
{
public:
    // Reads the whole file now; a missing, unreadable file or a directory reads as empty.
    explicit IniDatei(const QString &pfad);

    // The value of key in the first section of that name, cut to 2047 characters; fallback if absent.
    QString readString(const QString &section, const QString &key, const QString &fallback = {}) const;
    // The value parsed by parseInteger; fallback only if the key is absent.
    int readInteger(const QString &section, const QString &key, int fallback = 0) const;

    // Sets key=value in memory; control characters in the value become blanks so it stays on one line.
    void writeString(const QString &section, const QString &key, const QString &value);
    // Sets key to value in signed decimal.
    void writeInteger(const QString &section, const QString &key, int value);
    // Removes every section of that name with all its lines, in memory.
    void eraseSection(const QString &section);

    // Replaces the file atomically with the memory image, keeping its permissions;
    // throws IniSchreibfehler and leaves the file as it was if that cannot be done.
    void save();

    // A signed 32-bit number, decimal or hexadecimal after "$", "x" or "0x"; 0 if text is anything else.
    static int parseInteger(QStringView text);

private:
    enum class Art { Leer, Kopf, Schluessel, Sonstiges };

    struct Zeile
    {
        QByteArray roh;   // the line's bytes without its line break
        QByteArray ende;  // "\r\n", "\n" or nothing for a last line without one
        Art art = Art::Sonstiges;
        QString name;     // section name of a header, key name of a key line
        QString wert;     // value of a key line
    };

    struct Bereich
    {
        qsizetype kopf;   // the header line
        qsizetype ende;   // one past the section's last line
    };

    static Zeile parseLine(QByteArray roh, QByteArray ende);
    std::optional<Bereich> findSection(const QString &section) const;
    qsizetype findKey(const Bereich &bereich, const QString &key) const;
    void appendLine(const QString &text);

    QString m_pfad;
    QList<Zeile> m_zeilen;
};
