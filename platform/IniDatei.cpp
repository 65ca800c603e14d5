#include "IniDatei.h"

#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

#include <array>
#include <bit>
#include <cstdint>

namespace {

// Longest value the Windows version ever got back from its profile buffer.
constexpr qsizetype kLaengsterWert = 2047;

const QByteArray kZeilenende = QByteArrayLiteral("\r\n");

// Windows-1252 for 0x80-0x9F; the five unassigned bytes keep their C1 code point so they read back unchanged.
constexpr std::array<char16_t, 32> kC1 = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,
    0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0x008D, 0x017D, 0x008F,
    0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
    0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178,
};

QString decode(QByteArrayView bytes)
{
    QString text(bytes.size(), Qt::Uninitialized);
    for (qsizetype i = 0; i < bytes.size(); ++i) {
        const auto b = static_cast<unsigned char>(bytes[i]);
        text[i] = QChar(b >= 0x80 && b < 0xA0 ? kC1[b - 0x80] : char16_t(b));
    }
    return text;
}

char encodeChar(char16_t c)
{
    if (c < 0x80 || (c >= 0xA0 && c <= 0xFF))
        return char(c);
    for (std::size_t i = 0; i < kC1.size(); ++i) {
        if (kC1[i] == c)
            return char(0x80 + i);
    }
    return '?';
}

QByteArray encode(QStringView text)
{
    QByteArray bytes;
    bytes.reserve(text.size());
    for (qsizetype i = 0; i < text.size(); ++i) {
        // A character beyond the BMP is one character, so it becomes one "?", not two.
        if (text[i].isHighSurrogate() && i + 1 < text.size() && text[i + 1].isLowSurrogate()) {
            ++i;
            bytes += '?';
            continue;
        }
        bytes += encodeChar(text[i].unicode());
    }
    return bytes;
}

bool isBlank(QChar c)
{
    return c == u' ' || c == u'\t';
}

QStringView trimBlanks(QStringView text)
{
    while (!text.isEmpty() && isBlank(text.front()))
        text = text.sliced(1);
    while (!text.isEmpty() && isBlank(text.back()))
        text.chop(1);
    return text;
}

// A line break or other control character inside a value would let it start a new line of its own.
QString singleLine(QString text)
{
    for (QChar &c : text) {
        const char16_t u = c.unicode();
        if (u < 0x20 || (u >= 0x7F && u <= 0x9F))
            c = u' ';
    }
    return text;
}

bool sameName(const QString &a, const QString &b)
{
    return QString::compare(a, b, Qt::CaseInsensitive) == 0;
}

int hexDigit(QChar c)
{
    const char16_t u = c.unicode();
    if (u >= u'0' && u <= u'9')
        return u - u'0';
    if (u >= u'a' && u <= u'f')
        return u - u'a' + 10;
    if (u >= u'A' && u <= u'F')
        return u - u'A' + 10;
    return -1;
}

} // namespace

IniSchreibfehler::IniSchreibfehler(const QString &pfad)
    : std::runtime_error((QLatin1StringView("In ") + pfad + QLatin1StringView(" kann nicht geschrieben werden")).toStdString())
{
}

IniDatei::IniDatei(const QString &pfad)
    : m_pfad(pfad)
{
    QFile datei(pfad);
    if (QFileInfo(pfad).isDir() || !datei.open(QIODevice::ReadOnly))
        return;
    const QByteArray daten = datei.readAll();

    qsizetype anfang = 0;
    while (anfang < daten.size()) {
        const qsizetype lf = daten.indexOf('\n', anfang);
        if (lf < 0) {
            // A file cut off between the CR and the LF of its last line still ends that line there.
            const qsizetype ende = daten.endsWith('\r') ? daten.size() - 1 : daten.size();
            m_zeilen.append(parseLine(daten.sliced(anfang, ende - anfang), daten.sliced(ende)));
            break;
        }
        const qsizetype textende = lf > anfang && daten[lf - 1] == '\r' ? lf - 1 : lf;
        m_zeilen.append(parseLine(daten.sliced(anfang, textende - anfang),
                                  daten.sliced(textende, lf + 1 - textende)));
        anfang = lf + 1;
    }
}

IniDatei::Zeile IniDatei::parseLine(QByteArray roh, QByteArray ende)
{
    Zeile zeile;
    zeile.roh = std::move(roh);
    zeile.ende = std::move(ende);
    const QString text = decode(zeile.roh);
    const QStringView inhalt = trimBlanks(text);
    if (inhalt.isEmpty()) {
        zeile.art = Art::Leer;
    } else if (inhalt.front() == u'[') {
        zeile.art = Art::Kopf;
        QStringView name = inhalt.sliced(1);
        if (const qsizetype zu = name.indexOf(u']'); zu >= 0)
            name = name.first(zu);
        zeile.name = trimBlanks(name).toString();
    } else if (const qsizetype gleich = inhalt.indexOf(u'='); inhalt.front() != u';' && gleich >= 0) {
        zeile.art = Art::Schluessel;
        zeile.name = trimBlanks(inhalt.first(gleich)).toString();
        zeile.wert = trimBlanks(inhalt.sliced(gleich + 1)).left(kLaengsterWert).toString();
    }
    return zeile;
}

std::optional<IniDatei::Bereich> IniDatei::findSection(const QString &section) const
{
    for (qsizetype i = 0; i < m_zeilen.size(); ++i) {
        if (m_zeilen[i].art != Art::Kopf || !sameName(m_zeilen[i].name, section))
            continue;
        qsizetype ende = i + 1;
        while (ende < m_zeilen.size() && m_zeilen[ende].art != Art::Kopf)
            ++ende;
        return Bereich{i, ende};
    }
    return std::nullopt;
}

qsizetype IniDatei::findKey(const Bereich &bereich, const QString &key) const
{
    for (qsizetype i = bereich.kopf + 1; i < bereich.ende; ++i) {
        if (m_zeilen[i].art == Art::Schluessel && sameName(m_zeilen[i].name, key))
            return i;
    }
    return -1;
}

QString IniDatei::readString(const QString &section, const QString &key, const QString &fallback) const
{
    const auto bereich = findSection(section);
    if (!bereich)
        return fallback;
    const qsizetype i = findKey(*bereich, key);
    return i < 0 ? fallback : m_zeilen[i].wert;
}

int IniDatei::readInteger(const QString &section, const QString &key, int fallback) const
{
    const auto bereich = findSection(section);
    if (!bereich)
        return fallback;
    const qsizetype i = findKey(*bereich, key);
    return i < 0 ? fallback : parseInteger(m_zeilen[i].wert);
}

void IniDatei::appendLine(const QString &text)
{
    if (!m_zeilen.isEmpty() && !m_zeilen.back().ende.endsWith('\n'))
        m_zeilen.back().ende = kZeilenende;
    m_zeilen.append(parseLine(encode(text), kZeilenende));
}

void IniDatei::writeString(const QString &section, const QString &key, const QString &value)
{
    const QString text = key + u'=' + singleLine(value);
    const auto bereich = findSection(section);
    if (!bereich) {
        appendLine(u'[' + section + u']');
        appendLine(text);
        return;
    }
    if (const qsizetype i = findKey(*bereich, key); i >= 0) {
        m_zeilen[i] = parseLine(encode(text), m_zeilen[i].ende);
        return;
    }
    // Blank lines at the section's end separate it from the next one; the new key goes before them.
    qsizetype nach = bereich->kopf;
    for (qsizetype i = nach + 1; i < bereich->ende; ++i) {
        if (m_zeilen[i].art != Art::Leer)
            nach = i;
    }
    if (!m_zeilen[nach].ende.endsWith('\n'))
        m_zeilen[nach].ende = kZeilenende;
    m_zeilen.insert(nach + 1, parseLine(encode(text), kZeilenende));
}

void IniDatei::writeInteger(const QString &section, const QString &key, int value)
{
    writeString(section, key, QString::number(value));
}

void IniDatei::eraseSection(const QString &section)
{
    QList<Zeile> bleibt;
    bleibt.reserve(m_zeilen.size());
    bool weg = false;
    for (Zeile &zeile : m_zeilen) {
        if (zeile.art == Art::Kopf)
            weg = sameName(zeile.name, section);
        if (!weg)
            bleibt.append(std::move(zeile));
    }
    m_zeilen = std::move(bleibt);
}

void IniDatei::save()
{
    // Root may write anywhere, so a file the player marked read-only is judged by its mode bits.
    // The same holds for its folder, where the new file is written before it replaces the old one.
    const QFileInfo ziel(m_pfad);
    const QFileInfo ordner(ziel.absolutePath());
    if (ziel.isDir() || (ziel.exists() && !(ziel.permissions() & QFileDevice::WriteOwner))
        || (ordner.isDir() && !(ordner.permissions() & QFileDevice::WriteOwner)))
        throw IniSchreibfehler(m_pfad);

    QByteArray daten;
    for (const Zeile &zeile : m_zeilen)
        daten += zeile.roh + zeile.ende;

    // Without the direct-write fallback a failure can never leave a half-written file behind.
    QSaveFile datei(m_pfad);
    datei.setDirectWriteFallback(false);
    if (!datei.open(QIODevice::WriteOnly))
        throw IniSchreibfehler(m_pfad);
    // A full disk may only show when the buffer is flushed, which commit() would not report;
    // an uncommitted QSaveFile removes its temporary file when it goes out of scope.
    if (datei.write(daten) != daten.size() || !datei.flush() || !datei.commit())
        throw IniSchreibfehler(m_pfad);
}

int IniDatei::parseInteger(QStringView text)
{
    while (!text.isEmpty() && isBlank(text.front()))
        text = text.sliced(1);
    bool negativ = false;
    if (!text.isEmpty() && (text.front() == u'+' || text.front() == u'-')) {
        negativ = text.front() == u'-';
        text = text.sliced(1);
    }

    std::optional<QStringView> hex;
    if (!text.isEmpty() && (text.front() == u'$' || text.front() == u'x' || text.front() == u'X'))
        hex = text.sliced(1);
    else if (text.size() > 2 && text[0] == u'0' && (text[1] == u'x' || text[1] == u'X'))
        hex = text.sliced(2);

    if (hex) {
        if (hex->isEmpty())
            return 0;
        std::uint32_t wert = 0;
        int stellen = 0;
        for (const QChar c : *hex) {
            const int ziffer = hexDigit(c);
            if (ziffer < 0)
                return 0;
            if (wert == 0 && ziffer == 0)
                continue;
            if (++stellen > 8)
                return 0;
            wert = wert << 4 | std::uint32_t(ziffer);
        }
        return std::bit_cast<std::int32_t>(negativ ? 0u - wert : wert);
    }

    if (text.isEmpty())
        return 0;
    const std::int64_t grenze = negativ ? 2147483648LL : 2147483647LL;
    std::int64_t wert = 0;
    for (const QChar c : text) {
        if (c < u'0' || c > u'9')
            return 0;
        wert = wert * 10 + (c.unicode() - u'0');
        if (wert > grenze)
            return 0;
    }
    return int(negativ ? -wert : wert);
}
