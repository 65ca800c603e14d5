// SPDX-FileCopyrightText: 2026-2027 Zyrabon developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "IniDatei.h"

#include <algorithm>
#include <array>
#include <bit>
#include <charconv>
#include <cstring>

namespace {

// Longest value Windows' INI functions hand back to the game.
constexpr qsizetype kLaengsterWert = 2047;

// The top bit of an entry in m_koepfe marks its section as erased. The other 31 bits are the
// header's byte offset, so offsets must stay below 0x80000000.
constexpr std::uint32_t kGeloescht = 0x80000000u;

const QByteArray kZeilenende = QByteArrayLiteral("\r\n");
// indexiere steps over this mark, since a header on the first line would otherwise not begin with
// "[" and go unseen.
const QByteArray kBom = QByteArrayLiteral("\xEF\xBB\xBF");

// Windows-1252 for 0x80-0x9F; the five unassigned bytes keep their C1 code point so they read back unchanged.
constexpr std::array<char16_t, 32> kC1 = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,
    0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0x008D, 0x017D, 0x008F,
    0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
    0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178,
};

using Kodierung = IniInhalt::Encoding;

QString dekodiere(QByteArrayView bytes, Kodierung kodierung)
{
    if (kodierung == Kodierung::Utf8)
        return QString::fromUtf8(bytes);
    // Each Windows-1252 byte becomes exactly one UTF-16 unit, so the length is known beforehand:
    // 0x80 gives kC1[0], 0x20AC, while 0xD6 stays 0x00D6.
    QString text(bytes.size(), Qt::Uninitialized);
    char16_t *ziel = reinterpret_cast<char16_t *>(text.data());
    for (const char *b = bytes.data(), *ende = b + bytes.size(); b != ende; ++b, ++ziel) {
        const auto u = static_cast<unsigned char>(*b);
        *ziel = u >= 0x80 && u < 0xA0 ? kC1[u - 0x80] : char16_t(u);
    }
    return text;
}

// The reverse of dekodiere for one UTF-16 unit: 0x20AC is found at index 0 of kC1 and gives 0x80.
// A character Windows-1252 lacks becomes "?", so writing it loses it.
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

// Hands each character of text to out as its Windows-1252 byte.
template <typename Ausgabe>
void jedesByte(QStringView text, Ausgabe &&out)
{
    // At most one byte goes out per UTF-16 unit; haengeAn relies on that when it reserves
    // text.size() bytes.
    for (const char16_t *c = text.utf16(), *ende = c + text.size(); c != ende; ++c) {
        // ASCII first: names and numbers are.
        if (*c < 0x80) {
            out(char(*c));
        } else if (QChar::isHighSurrogate(*c) && c + 1 != ende && QChar::isLowSurrogate(c[1])) {
            // A character beyond the BMP is one character, so it becomes one "?", not two.
            ++c;
            out('?');
        } else {
            out(encodeChar(*c));
        }
    }
}

// Bytes on the stack while they are few: names are looked up and lines written all the time.
class Zeilenpuffer
{
public:
    Zeilenpuffer() = default;
    Zeilenpuffer(QStringView text, Kodierung kodierung) { haengeAn(text, kodierung); }
    // m_bytes may point into the object's own m_stapel, so a memberwise copy would point into the
    // buffer of the object it was copied from.
    Zeilenpuffer(const Zeilenpuffer &) = delete;
    Zeilenpuffer &operator=(const Zeilenpuffer &) = delete;

    // text in the encoding given.
    void haengeAn(QStringView text, Kodierung kodierung)
    {
        if (kodierung == Kodierung::Utf8) {
            haengeUtf8An(text);
            return;
        }
        char *ziel = platzFuer(text.size());
        jedesByte(text, [&ziel](char c) { *ziel++ = c; });
        // Taken from the pointer, not from text.size(), because a surrogate pair yields one byte
        // for two units.
        m_groesse = ziel - m_bytes;
    }
    void haengeAn(QByteArrayView bytes)
    {
        // bytes must not lie in this buffer: platzFuer may replace the storage before the copy is
        // made.
        std::memcpy(platzFuer(bytes.size()), bytes.data(), std::size_t(bytes.size()));
        m_groesse += bytes.size();
    }
    void haengeAn(char c)
    {
        *platzFuer(1) = c;
        ++m_groesse;
    }
    // Lets writeString change bytes in place. The pointer holds only until the next haengeAn,
    // which may move the contents.
    char *data() { return m_bytes; }
    qsizetype size() const { return m_groesse; }
    operator QByteArrayView() const { return QByteArrayView(m_bytes, m_groesse); }

private:
    // A lone surrogate, which no UTF-8 can hold, becomes U+FFFD.
    void haengeUtf8An(QStringView text)
    {
        // Three bytes per UTF-16 unit is the upper bound: a single unit needs at most three, and a
        // surrogate pair needs four for its two units.
        char *ziel = platzFuer(3 * text.size());
        const auto byte = [&ziel](char32_t b) { *ziel++ = char(b); };
        for (const char16_t *c = text.utf16(), *ende = c + text.size(); c != ende; ++c) {
            char32_t u = *c;
            if (QChar::isHighSurrogate(*c) && c + 1 != ende && QChar::isLowSurrogate(c[1])) {
                u = QChar::surrogateToUcs4(c[0], c[1]);
                ++c;
            } else if (QChar::isSurrogate(*c)) {
                u = 0xFFFD;
            }
            if (u < 0x80) {
                byte(u);
            } else if (u < 0x800) {
                // Shifts bind tighter than "|". Ö, U+00D6, gives 0xC0 | 3 = 0xC3 and then 0x80 |
                // 0x16 = 0x96.
                byte(0xC0 | u >> 6);
                byte(0x80 | (u & 0x3F));
            } else if (u < 0x10000) {
                // The euro sign, U+20AC, gives 0xE2, 0x82, 0xAC.
                byte(0xE0 | u >> 12);
                byte(0x80 | (u >> 6 & 0x3F));
                byte(0x80 | (u & 0x3F));
            } else {
                byte(0xF0 | u >> 18);
                byte(0x80 | (u >> 12 & 0x3F));
                byte(0x80 | (u >> 6 & 0x3F));
                byte(0x80 | (u & 0x3F));
            }
        }
        m_groesse = ziel - m_bytes;
    }

    // Where n more bytes go.
    char *platzFuer(qsizetype n)
    {
        // Room at least doubles, so many small appends copy little: with 60 of 64 bytes used, 10
        // more bring 128 bytes, while 100 more bring 160.
        if (m_groesse + n > m_kapazitaet) {
            QByteArray groesser(qMax(2 * m_kapazitaet, m_groesse + n), Qt::Uninitialized);
            // Copied before m_halde is replaced, because after an earlier growth m_bytes points
            // into the old m_halde.
            std::memcpy(groesser.data(), m_bytes, std::size_t(m_groesse));
            m_halde = std::move(groesser);
            m_bytes = m_halde.data();
            m_kapazitaet = m_halde.size();
        }
        return m_bytes + m_groesse;
    }

    // Left uninitialised; only the first m_groesse bytes at m_bytes mean anything.
    std::array<char, 64> m_stapel;
    QByteArray m_halde;
    // Points at m_stapel until platzFuer first outgrows it, and into m_halde from then on.
    char *m_bytes = m_stapel.data();
    qsizetype m_groesse = 0;
    qsizetype m_kapazitaet = qsizetype(m_stapel.size());
};

using Name = Zeilenpuffer;

using Faltung = std::array<unsigned char, 256>;

// Upper and lower case of ASCII meet here; a UTF-8 byte beyond it is part of a longer character.
constexpr Faltung kKleinAscii = [] {
    Faltung klein{};
    for (int b = 0; b < 256; ++b)
        klein[b] = static_cast<unsigned char>(b);
    for (int b = 'A'; b <= 'Z'; ++b)
        klein[b] = static_cast<unsigned char>(b + 0x20);
    return klein;
}();

// Upper and lower case of Windows-1252 meet here, as section and key names match either way.
constexpr Faltung kKlein = [] {
    Faltung klein = kKleinAscii;
    for (int b = 0xC0; b <= 0xDE; ++b) {
        // 0xD7 is the multiplication sign; adding 0x20 would make it match the division sign,
        // 0xF7. The letters around it do pair up this way, as Ö 0xD6 with ö 0xF6.
        if (b != 0xD7)
            klein[b] = static_cast<unsigned char>(b + 0x20);
    }
    // These four pairs are not 0x20 apart or lie outside the range above, so they are set one by
    // one.
    klein[0x8A] = 0x9A; // Š
    klein[0x8C] = 0x9C; // Œ
    klein[0x8E] = 0x9E; // Ž
    klein[0x9F] = 0xFF; // Ÿ
    return klein;
}();

// Fingerprints and name comparisons must use the same table; with different ones, a matching
// header could be rejected by its fingerprint.
const Faltung &faltung(Kodierung kodierung)
{
    return kodierung == Kodierung::Utf8 ? kKleinAscii : kKlein;
}

bool sameName(QByteArrayView a, QByteArrayView b, const Faltung &klein)
{
    // Folding maps one byte to one byte, so names of different length can't match.
    if (a.size() != b.size())
        return false;
    const auto *x = reinterpret_cast<const unsigned char *>(a.data());
    const auto *y = reinterpret_cast<const unsigned char *>(b.data());
    // From the end, where names such as "Platz1" and "Platz2" differ.
    for (qsizetype i = a.size(); i-- > 0;) {
        if (klein[x[i]] != klein[y[i]])
            return false;
    }
    return true;
}

// A byte of a name, the same for every name that matches it: most headers are told apart by it alone.
std::uint8_t abdruckVon(QByteArrayView name, const Faltung &klein)
{
    // Bytes are folded before they are mixed in, so "AB" and "ab" share a fingerprint: 97 * 31 +
    // 98 = 3105 = 0xC21, and 0x21 ^ 0x0C gives 0x2D. Overflow merely wraps.
    std::uint32_t abdruck = 0;
    for (const char c : name)
        abdruck = abdruck * 31 + klein[static_cast<unsigned char>(c)];
    return std::uint8_t(abdruck ^ abdruck >> 8 ^ abdruck >> 16);
}

// CR is no blank here: zeileAb takes off the one before a LF, and one elsewhere stays part of the
// text.
bool isBlank(char c)
{
    return c == ' ' || c == '\t';
}

// The result is a view into the same bytes, even when nothing is left of it. findKey depends on
// this to turn a value's address back into an offset.
QByteArrayView trimBlanks(QByteArrayView text)
{
    const char *anfang = text.data();
    const char *ende = anfang + text.size();
    while (anfang != ende && isBlank(*anfang))
        ++anfang;
    while (ende != anfang && isBlank(ende[-1]))
        --ende;
    return QByteArrayView(anfang, ende - anfang);
}

// A number's characters, whether read as bytes or given as text: only ASCII ones count in it, and
// Windows-1252 maps every other byte to a character that is not ASCII.
char16_t zeichen(QChar c)
{
    return c.unicode();
}

char16_t zeichen(char c)
{
    return static_cast<unsigned char>(c);
}

int hexDigit(char16_t u)
{
    if (u >= u'0' && u <= u'9')
        return u - u'0';
    if (u >= u'a' && u <= u'f')
        return u - u'a' + 10;
    if (u >= u'A' && u <= u'F')
        return u - u'A' + 10;
    return -1;
}

// parseInteger's rules, over text or straight over a value's bytes.
template <typename Text>
int zahlAus(Text text)
{
    while (!text.isEmpty() && (zeichen(text.front()) == u' ' || zeichen(text.front()) == u'\t'))
        text = text.sliced(1);
    bool negativ = false;
    if (!text.isEmpty() && (zeichen(text.front()) == u'+' || zeichen(text.front()) == u'-')) {
        negativ = zeichen(text.front()) == u'-';
        text = text.sliced(1);
    }

    std::optional<Text> hex;
    if (!text.isEmpty() && (zeichen(text.front()) == u'$' || zeichen(text.front()) == u'x' || zeichen(text.front()) == u'X'))
        hex = text.sliced(1);
    else if (text.size() > 2 && zeichen(text[0]) == u'0' && (zeichen(text[1]) == u'x' || zeichen(text[1]) == u'X'))
        hex = text.sliced(2);

    if (hex) {
        if (hex->isEmpty())
            return 0;
        std::uint32_t wert = 0;
        int stellen = 0;
        for (const auto c : *hex) {
            const int ziffer = hexDigit(zeichen(c));
            if (ziffer < 0)
                return 0;
            // Leading zeros don't count towards the eight digits, so "$0000000FF" is still 255.
            if (wert == 0 && ziffer == 0)
                continue;
            if (++stellen > 8)
                return 0;
            wert = wert << 4 | std::uint32_t(ziffer);
        }
        // The 32 bits are taken as they are, so "$FFFFFFFF" is -1. Negating in unsigned arithmetic
        // wraps instead of overflowing: "-$1" is -1 too.
        return std::bit_cast<std::int32_t>(negativ ? 0u - wert : wert);
    }

    if (text.isEmpty())
        return 0;
    // The negative range reaches one further, so "-2147483648" is read while "2147483648" gives 0.
    const std::int64_t grenze = negativ ? 2147483648LL : 2147483647LL;
    std::int64_t wert = 0;
    for (const auto c : text) {
        const char16_t u = zeichen(c);
        if (u < u'0' || u > u'9')
            return 0;
        wert = wert * 10 + (u - u'0');
        // Checked after each digit, so the 64-bit value can't overflow however long the text is.
        if (wert > grenze)
            return 0;
    }
    return int(negativ ? -wert : wert);
}

} // namespace

// Splits off the line starting at anfang: textende is where its text stops, ende where the next
// line starts. "a=1\r\n" at offset 0 gives 0, 3 and 5. At the end of the data all three are equal.
IniInhalt::Zeile IniInhalt::zeileAb(qsizetype anfang) const
{
    const char *daten = m_daten.constData();
    const auto *lf = static_cast<const char *>(std::memchr(daten + anfang, '\n', std::size_t(m_daten.size() - anfang)));
    if (!lf) {
        // A file cut off between the CR and the LF of its last line still ends that line there.
        const qsizetype ende = m_daten.size();
        return {anfang, ende > anfang && daten[ende - 1] == '\r' ? ende - 1 : ende, ende};
    }
    const qsizetype bei = lf - daten;
    // The test against anfang keeps an empty line from looking at the byte before it.
    return {anfang, bei > anfang && daten[bei - 1] == '\r' ? bei - 1 : bei, bei + 1};
}

IniInhalt::IniInhalt(QByteArray bytes, LineBreak lineBreak, Encoding encoding)
    : m_daten(std::move(bytes))
    , m_umbruch(lineBreak)
    , m_kodierung(encoding)
{
    // Needs m_daten and m_kodierung set, as header names are fingerprinted by the encoding's
    // folding.
    indexiere();
}

QByteArrayView IniInhalt::zeilenende() const
{
    return m_umbruch == LineBreak::Lf ? QByteArrayView("\n") : QByteArrayView(kZeilenende);
}

void IniInhalt::indexiere()
{
    m_anfang = m_daten.startsWith(kBom) ? kBom.size() : 0;
    const char *daten = m_daten.constData();
    const qsizetype groesse = m_daten.size();
    // Calls beiKopf with the offset of every line whose first non-blank character is "[".
    const auto jederKopf = [&](auto &&beiKopf) {
        for (qsizetype bei = m_anfang; bei < groesse;) {
            qsizetype erstes = bei;
            // This can't run past the line's end, since LF is no blank; the search for the LF may
            // therefore go on from erstes.
            while (erstes < groesse && isBlank(daten[erstes]))
                ++erstes;
            if (erstes < groesse && daten[erstes] == '[')
                beiKopf(bei);
            const void *lf = std::memchr(daten + erstes, '\n', std::size_t(groesse - erstes));
            if (!lf)
                break;
            bei = static_cast<const char *>(lf) - daten + 1;
        }
    };
    // Counted first, so that the index takes no more room than it needs.
    std::size_t anzahl = 0;
    jederKopf([&anzahl](qsizetype) { ++anzahl; });
    m_koepfe.reserve(anzahl);
    m_abdruecke.reserve(anzahl);
    jederKopf([this](qsizetype bei) {
        // The offset is that of the line's start, not of the "[", so blanks before the bracket
        // belong to the new section.
        m_koepfe.push_back(std::uint32_t(bei));
        m_abdruecke.push_back(abdruckVon(kopfname(bei), faltung(m_kodierung)));
    });
}

qsizetype IniInhalt::kopf(std::size_t i) const
{
    return qsizetype(m_koepfe[i] & ~kGeloescht);
}

bool IniInhalt::geloescht(std::size_t i) const
{
    return (m_koepfe[i] & kGeloescht) != 0;
}

qsizetype IniInhalt::abschnittsende(std::size_t i) const
{
    // An erased header still ends the section before it; otherwise that section would take in the
    // erased lines.
    return i + 1 < m_koepfe.size() ? kopf(i + 1) : m_daten.size();
}

// A header names what follows its "[" up to the first "]" or the end of its line, blanks trimmed.
QByteArrayView IniInhalt::kopfname(qsizetype anfang) const
{
    // anfang must be the start of a header line: the first non-blank byte is dropped as its "["
    // without a check.
    const Zeile zeile = zeileAb(anfang);
    QByteArrayView inhalt = trimBlanks(QByteArrayView(m_daten).sliced(zeile.anfang, zeile.textende - zeile.anfang));
    inhalt = inhalt.sliced(1);
    if (const qsizetype zu = inhalt.indexOf(']'); zu >= 0)
        inhalt = inhalt.first(zu);
    return trimBlanks(inhalt);
}

std::optional<std::size_t> IniInhalt::naechsterAbschnitt(QByteArrayView name, std::size_t ab) const
{
    const Faltung &klein = faltung(m_kodierung);
    const std::uint8_t abdruck = abdruckVon(name, klein);
    for (std::size_t i = ab; i < m_koepfe.size(); ++i) {
        // The fingerprint only rules headers out; different names can share one, so sameName
        // decides. The search runs in file order, so the first of several sections with one name
        // is found.
        if (m_abdruecke[i] == abdruck && !geloescht(i) && sameName(kopfname(kopf(i)), name, klein))
            return i;
    }
    return std::nullopt;
}

std::optional<std::size_t> IniInhalt::findSection(const QString &section) const
{
    // A remembered miss counts as an answer too. The comparison is exact, so the same name in
    // another case is searched for again. A remembered index stays good because entries of
    // m_koepfe are only added at the end, never removed.
    if (m_gemerkt && section == m_gemerkterAbschnittsname)
        return m_gemerkterAbschnitt;
    const auto gefunden = naechsterAbschnitt(Name(section, m_kodierung), 0);
    merke(section, gefunden);
    return gefunden;
}

void IniInhalt::merke(const QString &section, std::optional<std::size_t> abschnitt) const
{
    // One name is remembered at a time, and lookups through const methods change it as well.
    m_gemerkterAbschnittsname = section;
    m_gemerkterAbschnitt = abschnitt;
    m_gemerkt = true;
}

std::optional<IniInhalt::Schluessel> IniInhalt::findKey(std::size_t abschnitt, QByteArrayView key) const
{
    const qsizetype ende = abschnittsende(abschnitt);
    // Starts on the line after the header and returns at the first match, so of duplicate keys
    // only the first is read or replaced.
    for (qsizetype bei = zeileAb(kopf(abschnitt)).ende; bei < ende;) {
        const Zeile z = zeileAb(bei);
        bei = z.ende;
        const QByteArrayView text = QByteArrayView(m_daten).sliced(z.anfang, z.textende - z.anfang);
        const QByteArrayView inhalt = trimBlanks(text);
        const qsizetype gleich = inhalt.indexOf('=');
        // Only ";" makes a comment here; a line starting with "#" that holds a "=" is a key whose
        // name begins with "#". A blank line or one without "=" is no key.
        if (inhalt.isEmpty() || inhalt.front() == ';' || gleich < 0 || !sameName(trimBlanks(inhalt.first(gleich)), key, faltung(m_kodierung)))
            continue;
        const QByteArrayView wert = trimBlanks(inhalt.sliced(gleich + 1));
        const qsizetype wertAnfang = wert.data() - m_daten.constData();
        // The cut affects only what is read; the line in m_daten keeps its full value.
        qsizetype laenge = qMin(wert.size(), kLaengsterWert);
        // A character of UTF-8 is never cut in two: the cut moves back to where it begins.
        if (m_kodierung == Encoding::Utf8 && laenge < wert.size()) {
            // wert[laenge] is the first byte left out. If it is the second byte of an Ö begun at
            // 2046, laenge drops from 2047 to 2046 and the Ö is left out whole.
            while (laenge > 0 && (static_cast<unsigned char>(wert[laenge]) & 0xC0) == 0x80)
                --laenge;
        }
        return Schluessel{z, wertAnfang, wertAnfang + laenge};
    }
    return std::nullopt;
}

// The view points into m_daten and holds only until the next write. An empty value is a view of
// size 0, distinct from nullopt for an absent key.
std::optional<QByteArrayView> IniInhalt::wertVon(const QString &section, const QString &key) const
{
    const auto abschnitt = findSection(section);
    if (!abschnitt)
        return std::nullopt;
    const auto schluessel = findKey(*abschnitt, Name(key, m_kodierung));
    if (!schluessel)
        return std::nullopt;
    return QByteArrayView(m_daten).sliced(schluessel->wertAnfang, schluessel->wertEnde - schluessel->wertAnfang);
}

bool IniInhalt::contains(const QString &section, const QString &key) const
{
    return wertVon(section, key).has_value();
}

QString IniInhalt::readString(const QString &section, const QString &key, const QString &fallback) const
{
    const auto wert = wertVon(section, key);
    return wert ? dekodiere(*wert, m_kodierung) : fallback;
}

int IniInhalt::readInteger(const QString &section, const QString &key, int fallback) const
{
    const auto wert = wertVon(section, key);
    // The fallback stands in only for an absent key; a value that is no number gives 0.
    return wert ? zahlAus(*wert) : fallback;
}

// Replaces the bytes from anfang up to ende and keeps m_koepfe in step. No header may start inside
// the replaced range, as its entry would not be corrected.
void IniInhalt::ersetze(qsizetype anfang, qsizetype ende, QByteArrayView bytes)
{
    m_daten.replace(anfang, ende - anfang, bytes);
    const qsizetype verschiebung = bytes.size() - (ende - anfang);
    for (std::uint32_t &k : m_koepfe) {
        // ">=" matters for an insertion right before a header, which has to move along. A
        // shrinking change adds a wrapped negative: 0x80000014 plus 0xFFFFFFFE is 0x80000012, the
        // erased mark intact.
        if (qsizetype(k & ~kGeloescht) >= ende)
            k += std::uint32_t(verschiebung);
    }
}

void IniInhalt::haengeZeileAn(QByteArrayView text)
{
    // An unfinished last line is ended first, or the new text would join it. After a lone CR only
    // the LF is added, and data holding nothing but a byte-order mark gets no blank line.
    if (m_daten.size() > m_anfang && !m_daten.endsWith('\n'))
        m_daten += m_daten.endsWith('\r') ? QByteArrayView("\n") : zeilenende();
    const qsizetype anfang = m_daten.size();
    m_daten += text;
    m_daten += zeilenende();
    if (text.startsWith('[')) {
        m_koepfe.push_back(std::uint32_t(anfang));
        m_abdruecke.push_back(abdruckVon(kopfname(anfang), faltung(m_kodierung)));
        // A remembered miss may be wrong now that there is another section.
        m_gemerkt = false;
    }
}

void IniInhalt::writeString(const QString &section, const QString &key, const QString &value)
{
    Zeilenpuffer text(key, m_kodierung);
    const qsizetype schluesselEnde = text.size();
    text.haengeAn('=');
    text.haengeAn(value, m_kodierung);
    // CR, LF or NUL inside a value would end its line early; every other character is kept.
    std::replace_if(text.data() + schluesselEnde + 1, text.data() + text.size(),
                    [](char c) { return c == '\r' || c == '\n' || c == '\0'; }, ' ');
    setzeZeile(section, schluesselEnde, text);
}

void IniInhalt::writeInteger(const QString &section, const QString &key, int value)
{
    Zeilenpuffer text(key, m_kodierung);
    const qsizetype schluesselEnde = text.size();
    text.haengeAn('=');
    // The longest 32-bit int, "-2147483648", takes 11 characters. to_chars adds no NUL, so its end
    // pointer sets the length.
    std::array<char, 16> zahl;
    text.haengeAn(QByteArrayView(zahl.data(), std::to_chars(zahl.begin(), zahl.end(), value).ptr));
    setzeZeile(section, schluesselEnde, text);
}

// text is the whole "key=value" line without its break, and its first schluesselEnde bytes are the
// key. An erased section counts as absent, so writing to it starts a new one at the end of the
// data.
void IniInhalt::setzeZeile(const QString &section, qsizetype schluesselEnde, QByteArrayView text)
{
    const auto abschnitt = findSection(section);
    if (!abschnitt) {
        Zeilenpuffer kopfzeile;
        kopfzeile.haengeAn('[');
        kopfzeile.haengeAn(section, m_kodierung);
        kopfzeile.haengeAn(']');
        haengeZeileAn(kopfzeile);
        // Must follow the header's haengeZeileAn, which adds the entry and drops what was
        // remembered. The next write to this section then finds it without a search.
        merke(section, m_koepfe.size() - 1);
        haengeZeileAn(text);
        return;
    }
    if (const auto schluessel = findKey(*abschnitt, text.first(schluesselEnde))) {
        // Stops at textende, so the line keeps the break it had, LF or CRLF. The key takes the
        // caller's spelling.
        ersetze(schluessel->zeile.anfang, schluessel->zeile.textende, text);
        return;
    }
    // Blank lines at the section's end separate it from the next one; the new key goes before them.
    Zeile nach = zeileAb(kopf(*abschnitt));
    // nach ends as the last line that isn't blank, or the header itself. With LF breaks, adding
    // "y=2" to "[A]", "x=1", a blank line and "[B]" inserts at offset 8 and moves "[B]" from 9 to
    // 13.
    for (qsizetype bei = nach.ende; bei < abschnittsende(*abschnitt);) {
        const Zeile z = zeileAb(bei);
        if (!trimBlanks(QByteArrayView(m_daten).sliced(z.anfang, z.textende - z.anfang)).isEmpty())
            nach = z;
        bei = z.ende;
    }
    Zeilenpuffer zeilen;
    // Equal ends mean the data stops without a line break, so one goes in first. If it stops after
    // a CR, the LF alone completes the break.
    if (nach.ende == nach.textende)
        zeilen.haengeAn(zeilenende());
    else if (m_daten[nach.ende - 1] != '\n')
        zeilen.haengeAn('\n');
    zeilen.haengeAn(text);
    zeilen.haengeAn(zeilenende());
    ersetze(nach.ende, nach.ende, zeilen);
}

void IniInhalt::eraseSection(const QString &section)
{
    const Name name(section, m_kodierung);
    for (auto i = naechsterAbschnitt(name, 0); i; i = naechsterAbschnitt(name, *i + 1))
        m_koepfe[*i] |= kGeloescht;
    // Until a section is added, there is none of that name.
    merke(section, std::nullopt);
}

void IniInhalt::write(const std::function<void(QByteArrayView)> &out) const
{
    const QByteArrayView daten(m_daten);
    // What stands before the first header, a byte-order mark included, is written even if that
    // first section is erased.
    out(daten.first(m_koepfe.empty() ? m_daten.size() : kopf(0)));
    for (std::size_t i = 0; i < m_koepfe.size(); ++i) {
        if (!geloescht(i))
            out(daten.sliced(kopf(i), abschnittsende(i) - kopf(i)));
    }
}

QByteArray IniInhalt::bytes() const
{
    QByteArray bytes;
    // Enough for everything, as write can only leave sections out.
    bytes.reserve(m_daten.size());
    write([&bytes](QByteArrayView stueck) { bytes.append(stueck); });
    return bytes;
}


QString IniInhalt::decode(QByteArrayView bytes, Encoding encoding)
{
    return dekodiere(bytes, encoding);
}

int IniInhalt::parseInteger(QStringView text)
{
    return zahlAus(text);
}

IniDatei::IniDatei(const QString &path)
    : m_datei(path, kMaxFileSize)
{
    // Read under the lock the file holds, so the contents are the last save's.
    static_cast<IniInhalt &>(*this) = IniInhalt(m_datei.takeBytes());
}

void IniDatei::save()
{
    // Hands over a function rather than a finished array, so the sections go out as views of
    // m_daten with no joined copy made here.
    m_datei.save([this](const std::function<void(QByteArrayView)> &out) { write(out); });
}
