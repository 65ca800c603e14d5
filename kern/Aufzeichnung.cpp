// SPDX-FileCopyrightText: 2026-2027 Zyrabon developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "Aufzeichnung.h"

#include <QTimeZone>

#include <charconv>
#include <cmath>
#include <variant>

namespace {

// The fields of a state in their fixed order, each with the values a game can reach: what the file's
// "Stand" line lists, what the check value hashes, and the bounds a read state must keep. The bounds
// are wide, but keep every sum the rules make within an int over the longest recording.
struct Feld
{
    int Spielstand::*wert;
    int min;
    int max;
};

// Leaves room for the score to grow: a tick scores at most one hit of 100 points, so 4,000,000
// ticks add 400,000,000, and 1,400,000,000 still fits a 32-bit int.
constexpr int Punktegrenze = 1'000'000'000;

// Calls f(value, min, max) for one field after another, with the value by reference, so the same
// walk can hash a state, write it or fill it. Pruefwert, the writer and the reader of the "Stand"
// line all depend on this order: moving, adding or dropping a field changes both the check values
// and the file's format.
template<typename F>
void jedesFeld(Spielstand &s, F &&f)
{
    static constexpr Feld felder[] = {
        {&Spielstand::SpielerX, 0, 360},     {&Spielstand::SchussX, 0, 360},   {&Spielstand::SchussY, -1000, 1000},
        {&Spielstand::SchussAktiv, 0, 1},    {&Spielstand::FMove, -12, 12},    {&Spielstand::Gegnerreihe, 0, 20},
        {&Spielstand::ReiheY, 0, 600},       {&Spielstand::Richtung, -1, 1},   {&Spielstand::RandErreicht, 0, 1},
        {&Spielstand::Punkte, -Punktegrenze, Punktegrenze}, {&Spielstand::FeindSchussTempo, 0, 100},
        {&Spielstand::FeuerRate, 0, 3},
    };
    for (const Feld &feld : felder)
        f(s.*feld.wert, feld.min, feld.max);
    for (int r = 1; r <= Reihen; ++r)
        for (int &x : s.gegner(r))
            f(x, Zerstoert, 360);
    for (FeindSchussSlot &schuss : s.FeindSchuss) {
        f(schuss.X, -1, 360);
        f(schuss.Y, -1, 1000);
    }
    // A bool cannot bind to the int reference f takes, so both flags go through ints and are
    // copied back afterwards. Without the copy back, a state read from a file would lose them.
    int ende = s.SpielEnde ? 1 : 0;
    int neu = s.WelleNeu ? 1 : 0;
    f(ende, 0, 1);
    f(neu, 0, 1);
    s.SpielEnde = ende != 0;
    s.WelleNeu = neu != 0;
}

bool imBereich(int x, int min, int max)
{
    // Zerstoert is the one value below an enemy's range.
    return (x >= min && x <= max) || (min == Zerstoert && x >= 0 && x <= max);
}

// Accepts a number only if it fills the whole text: from_chars skips no blanks and takes no "+" or
// "0x", and anything left over, as in "12a", gives nothing. So does a value too large for T, or a
// minus sign when T is unsigned.
template<typename T>
std::optional<T> zahl(QByteArrayView text, int basis = 10)
{
    T wert{};
    const char *ende = text.data() + text.size();
    const auto [p, fehler] = std::from_chars(text.data(), ende, wert, basis);
    if (text.isEmpty() || fehler != std::errc() || p != ende)
        return std::nullopt;
    return wert;
}

QByteArray hex8(std::uint32_t wert)
{
    // Padded to a fixed width because the readers insist on exactly eight digits: 255 becomes
    // "000000ff".
    return QByteArray::number(wert, 16).rightJustified(8, '0');
}

// Control characters and "%" as %XX: a name or path stays on its line and reads back byte for byte.
QByteArray maskiert(const QString &text)
{
    QByteArray aus;
    for (const char c : text.toUtf8()) {
        // Where char is signed, the bytes of a non-ASCII character would be negative and pass for
        // control characters; as unsigned they are 0x80 or more and stay as they are.
        const auto b = static_cast<unsigned char>(c);
        if (b < 0x20 || b == 0x7f || b == '%')
            aus += '%' + QByteArray::number(b, 16).rightJustified(2, '0').toUpper();
        else
            aus += c;
    }
    return aus;
}

std::optional<QString> entmaskiert(QByteArrayView text)
{
    QByteArray aus;
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (text[i] != '%') {
            aus += text[i];
            continue;
        }
        // Both digits must still lie within the text, so "%4" at the end is refused. The unsigned
        // type also rules out a sign, as in "%-1".
        const auto b = i + 2 < text.size() ? zahl<unsigned>(text.sliced(i + 1, 2), 16) : std::nullopt;
        if (!b)
            return std::nullopt;
        aus += char(*b);
        i += 2;
    }
    // Decoded only once the bytes are complete, since one character may span several of them.
    return QString::fromUtf8(aus);
}

// Splits at spaces, with a run of them counting as one, so no word is empty. The words are views
// into zeile and are valid only as long as its bytes are.
QList<QByteArrayView> woerter(QByteArrayView zeile)
{
    QList<QByteArrayView> liste;
    qsizetype i = 0;
    while (i < zeile.size()) {
        while (i < zeile.size() && zeile[i] == ' ')
            ++i;
        const qsizetype anfang = i;
        while (i < zeile.size() && zeile[i] != ' ')
            ++i;
        if (i > anfang)
            liste.append(zeile.sliced(anfang, i - anfang));
    }
    return liste;
}

constexpr QByteArrayView Kennung = "Zyrabon-Wiederholung ";

} // namespace

std::uint32_t Pruefwert(const Spielstand &s)
{
    // FNV-1a over the fields' 32 bits each, in their fixed order.
    std::uint32_t h = 2166136261u;
    // jedesFeld wants a state it may write to, so the hash runs over a copy.
    Spielstand kopie = s;
    jedesFeld(kopie, [&h](int &x, int, int) {
        for (int i = 0; i < 4; ++i) {
            // Takes the low byte first by shifting, not by reading memory, so the value does not
            // depend on the machine's byte order. A negative field counts as its two's complement:
            // -1 gives four bytes of 0xff.
            h ^= (std::uint32_t(x) >> (8 * i)) & 0xffu;
            h *= 16777619u;
        }
    });
    return h;
}

// Resets everything an earlier game left, the open gap included. vorStart has to be the state
// before Start changes it, because Start leaves some fields, such as SchussAktiv and RandErreicht,
// as they were.
void Aufzeichnung::beginne(const Spieleinstellungen &einstellungen, const Spielstand &vorStart, std::uint32_t zufall)
{
    m_einstellungen = einstellungen;
    m_start = vorStart;
    m_zufall = zufall;
    // Kept from game to game: a long game fills these once, and later games reuse their room.
    m_ereignisse.clear();
    m_pruefwerte.clear();
    if (m_ereignisse.capacity() < 1 << 16)
        m_ereignisse.reserve(1 << 16);
    if (m_pruefwerte.capacity() < 1 << 12)
        m_pruefwerte.reserve(1 << 12);
    m_ticks = 0;
    m_luecke = {};
    m_zustand = Zustand::Laeuft;
}

// Leaves the recording in a state where merke and tick do nothing, so the core can go on reporting
// events without asking whether they are kept.
void Aufzeichnung::verwirf()
{
    m_ereignisse.clear();
    m_pruefwerte.clear();
    m_ticks = 0;
    m_zustand = Zustand::Ohne;
}

bool Aufzeichnung::Luecke::nimm(Art art)
{
    switch (art) {
    case Art::Schritt:
        return ++schritte <= MaxSchritteJeLuecke;
    case Art::Feuer:
        return ++feuer <= MaxFeuerJeLuecke;
    case Art::Taste:
        // Counted past the bound: after the last tick keys are free, so only a tick can refuse them.
        ++tasten;
        return true;
    case Art::Ticks:
        break;
    }
    return true;
}

bool Aufzeichnung::Luecke::schliesse()
{
    // Judged before the reset, which empties the counts whatever the result.
    const bool gut = tasten <= MaxTastenJeLuecke;
    *this = {};
    return gut;
}

void Aufzeichnung::merke(Art art, std::uint32_t wert)
{
    if (!gueltig())
        return;
    // What the reader would refuse is not recorded as a replay at all.
    if (!m_luecke.nimm(art) || (art == Art::Taste && wert > 0xffff)) {
        // Final for this game: gueltig() is false from here on, so later events are dropped until
        // the next beginne.
        m_zustand = Zustand::Ueberschritten;
        return;
    }
    m_ereignisse.push_back({art, wert});
}

void Aufzeichnung::tick(const Spielstand &nachher)
{
    if (!gueltig())
        return;
    // The limit is tested before counting: tick 4,000,000 is still recorded, the next one ends the
    // recording.
    if (m_ticks >= MaxTicks || !m_luecke.schliesse()) {
        m_zustand = Zustand::Ueberschritten;
        return;
    }
    ++m_ticks;
    // Consecutive ticks share one event, so a quiet stretch of 600 ticks costs a single entry. Any
    // other event in between starts a new run.
    if (!m_ereignisse.empty() && m_ereignisse.back().art == Art::Ticks)
        ++m_ereignisse.back().wert;
    else
        m_ereignisse.push_back({Art::Ticks, 1});
    if (m_ticks % Pruefabstand == 0)
        m_pruefwerte.push_back(Pruefwert(nachher));
}

QByteArray Aufzeichnung::text() const
{
    QByteArray aus;
    // An estimate to save regrowth: a check value takes ten bytes with "=", eight digits and a
    // separator; long key codes may need more than the four allowed per event.
    aus.reserve(qsizetype(m_ereignisse.size()) * 4 + qsizetype(m_pruefwerte.size()) * 10 + 64);
    qsizetype zeilenanfang = 0;
    const auto schreibe = [&](const QByteArray &wort) {
        // The 1 stands for the separating space. If the word would take the line past 100 bytes, a
        // line break replaces that space; the first word of a line gets neither.
        if (aus.size() > zeilenanfang && aus.size() - zeilenanfang + 1 + wort.size() > 100) {
            aus += '\n';
            zeilenanfang = aus.size();
        } else if (aus.size() > zeilenanfang) {
            aus += ' ';
        }
        aus += wort;
    };
    std::int64_t ticks = 0;
    std::size_t pruefung = 0;
    for (const Ereignis &e : m_ereignisse) {
        switch (e.art) {
        case Art::Ticks: {
            std::int64_t rest = e.wert;
            while (rest > 0) {
                // Cuts a run at each multiple of Pruefabstand, so the check value can stand right
                // behind the tick it belongs to. A run of 30 starting after tick 240 has 10 ticks
                // left to the boundary and is written as "T10", the check value, then "T20".
                const std::int64_t bisPruefung = Pruefabstand - ticks % Pruefabstand;
                const std::int64_t lauf = std::min(rest, bisPruefung);
                schreibe('T' + QByteArray::number(lauf));
                ticks += lauf;
                rest -= lauf;
                if (ticks % Pruefabstand == 0 && pruefung < m_pruefwerte.size())
                    schreibe('=' + hex8(m_pruefwerte[pruefung++]));
            }
            break;
        }
        case Art::Schritt:
            schreibe("S");
            break;
        case Art::Feuer:
            schreibe("F");
            break;
        case Art::Taste:
            schreibe('K' + QByteArray::number(e.wert));
            break;
        }
    }
    if (!aus.isEmpty())
        aus += '\n';
    return aus;
}

// Rebuilds the event list the recorder would have made, applying the same gap limits through
// Luecke. Check values are tested for form and place and then stored; comparing them with a state
// takes a game played from vorStart.
std::optional<Aufzeichnung> Aufzeichnung::ausText(QByteArrayView text, const Spieleinstellungen &einstellungen,
                                                  const Spielstand &vorStart, std::uint32_t zufall)
{
    Aufzeichnung a;
    a.beginne(einstellungen, vorStart, zufall);
    // A check value is owed once a run ends on a multiple of Pruefabstand; nothing else may come first.
    bool pruefungFaellig = false;
    Luecke luecke;
    qsizetype i = 0;
    while (i < text.size()) {
        const char c = text[i];
        if (c == ' ' || c == '\n') {
            ++i;
            continue;
        }
        qsizetype ende = i;
        while (ende < text.size() && text[ende] != ' ' && text[ende] != '\n')
            ++ende;
        const QByteArrayView wort = text.sliced(i, ende - i);
        const QByteArrayView rest = wort.sliced(1);
        i = ende;
        if (wort[0] == '=') {
            // Exactly eight digits, as hex8 writes them; zahl alone would also take fewer.
            const auto wert = rest.size() == 8 ? zahl<std::uint32_t>(rest, 16) : std::nullopt;
            if (!pruefungFaellig || !wert)
                return std::nullopt;
            a.m_pruefwerte.push_back(*wert);
            pruefungFaellig = false;
            continue;
        }
        if (pruefungFaellig)
            return std::nullopt;
        if (wort[0] == 'T') {
            // A run is at most Pruefabstand, 250, so three digits are enough. After tick 240 only
            // 10 ticks remain before the check value, and "T11" is refused.
            const auto lauf = rest.size() <= 3 ? zahl<int>(rest) : std::nullopt;
            if (!lauf || *lauf < 1 || *lauf > Pruefabstand - a.m_ticks % Pruefabstand
                || a.m_ticks + *lauf > MaxTicks || !luecke.schliesse())
                return std::nullopt;
            a.m_ticks += *lauf;
            // The writer splits runs at check values, so they are joined again here: "T250", a
            // check value and "T250" become one event of 500, just as tick() counts them.
            if (!a.m_ereignisse.empty() && a.m_ereignisse.back().art == Art::Ticks)
                a.m_ereignisse.back().wert += std::uint32_t(*lauf);
            else
                a.m_ereignisse.push_back({Art::Ticks, std::uint32_t(*lauf)});
            pruefungFaellig = a.m_ticks % Pruefabstand == 0;
        } else if (wort == "S") {
            if (!luecke.nimm(Art::Schritt))
                return std::nullopt;
            a.m_ereignisse.push_back({Art::Schritt, 0});
        } else if (wort == "F") {
            if (!luecke.nimm(Art::Feuer))
                return std::nullopt;
            a.m_ereignisse.push_back({Art::Feuer, 0});
        } else if (wort[0] == 'K') {
            const auto code = rest.size() <= 5 ? zahl<int>(rest) : std::nullopt;
            if (!code || *code < 0 || *code > 0xffff)
                return std::nullopt;
            // The result can be ignored: nimm takes every key, and the next T word's schliesse
            // judges their number. Keys behind the last run are therefore unlimited.
            luecke.nimm(Art::Taste);
            a.m_ereignisse.push_back({Art::Taste, std::uint32_t(*code)});
        } else {
            return std::nullopt;
        }
    }
    // The text broke off between a run and the check value it owes.
    if (pruefungFaellig)
        return std::nullopt;
    return a;
}

QByteArray Wiederholung::text() const
{
    const Spieleinstellungen &e = aufzeichnung.einstellungen();
    QByteArray stand;
    Spielstand start = aufzeichnung.startstand();
    // The counterpart of the Stand case in liesKopf: both walk jedesFeld, so the numbers need no
    // names, only the same order.
    jedesFeld(start, [&stand](int &x, int, int) {
        if (!stand.isEmpty())
            stand += ' ';
        stand += QByteArray::number(x);
    });
    QByteArray kopf = Kennung.toByteArray() + QByteArray::number(Version) + '\n';
    kopf += "Name: " + maskiert(name) + '\n';
    kopf += "Punkte: " + QByteArray::number(punkte) + '\n';
    kopf += "Datum: " + datum.toUTC().toString(Qt::ISODate).toLatin1() + '\n';
    kopf += "Tabelle: " + maskiert(tabelle) + '\n';
    // liesKopf reads these five by position, so order and number must match there. 17 significant
    // digits bring a double back exactly.
    kopf += "Einstellungen: " + QByteArray::number(e.OptBewegung) + ' ' + QByteArray::number(e.OptFeindSchussTempo) + ' '
            + QByteArray::number(e.OptSchussTempo) + ' ' + QByteArray::number(e.OptFeuerRate) + ' '
            + QByteArray::number(e.OptMultiplikator, 'g', 17) + '\n';
    kopf += "Zufall: " + QByteArray::number(aufzeichnung.zufall()) + '\n';
    kopf += "Stand: " + stand + '\n';
    kopf += "Ticks: " + QByteArray::number(aufzeichnung.ticks()) + '\n';
    kopf += "Schluss: " + hex8(schlusswert) + '\n';
    return kopf + '\n' + aufzeichnung.text();
}

namespace {

struct Kopf
{
    // Its aufzeichnung is still unset when liesKopf returns; the two public readers fill it, one
    // with beginne, the other with ausText.
    Wiederholung w;
    Spieleinstellungen einstellungen;
    Spielstand stand;
    std::uint32_t zufall = 0;
    std::int64_t ticks = 0;
    qsizetype ereignisse = 0; // where the events begin
};

// The header's lines up to the blank line; each key once, in any order.
std::variant<Kopf, Wiederholungsfehler> liesKopf(QByteArrayView bytes)
{
    if (bytes.size() > Wiederholung::MaxGroesse)
        return Wiederholungsfehler::ZuGross;
    Kopf k;
    qsizetype i = 0;
    // A line counts only with its line feed, so a header cut off in the middle of a line is not
    // taken for a shorter one.
    const auto naechsteZeile = [&]() -> std::optional<QByteArrayView> {
        if (i >= bytes.size())
            return std::nullopt;
        const qsizetype lf = bytes.indexOf('\n', i);
        if (lf < 0)
            return std::nullopt;
        const QByteArrayView zeile = bytes.sliced(i, lf - i);
        i = lf + 1;
        return zeile;
    };
    const auto erste = naechsteZeile();
    if (!erste || !erste->startsWith(Kennung))
        return Wiederholungsfehler::KeineWiederholung;
    const auto version = zahl<int>(erste->sliced(Kennung.size()));
    if (!version || *version < 1)
        return Wiederholungsfehler::KeineWiederholung;
    // Tested before the keys are read, so a file of a later version is reported as newer, not as
    // damaged.
    if (*version > Wiederholung::Version)
        return Wiederholungsfehler::NeuereVersion;

    enum Schluessel { Name, Punkte, Datum, Tabelle, Einstellungen, Zufall, Stand, Ticks, Schluss, Anzahl };
    // Indexed by Schluessel: a new key needs an entry in both lists at the same position, and a
    // case below. It then becomes required, since the check after the loop wants each one present.
    static constexpr QByteArrayView namen[Anzahl] = {"Name", "Punkte", "Datum", "Tabelle", "Einstellungen",
                                                     "Zufall", "Stand", "Ticks", "Schluss"};
    bool gelesen[Anzahl] = {};
    while (true) {
        const auto zeile = naechsteZeile();
        if (!zeile)
            return Wiederholungsfehler::Beschaedigt;
        if (zeile->isEmpty())
            break;
        // The first ": " separates, so a value may contain one itself: "Name: a: b" gives the
        // value "a: b".
        const qsizetype doppelpunkt = zeile->indexOf(": ");
        if (doppelpunkt < 0)
            return Wiederholungsfehler::Beschaedigt;
        const QByteArrayView schluessel = zeile->first(doppelpunkt);
        const QByteArrayView wert = zeile->sliced(doppelpunkt + 2);
        int s = 0;
        while (s < Anzahl && namen[s] != schluessel)
            ++s;
        if (s == Anzahl)
            continue; // a later game's addition within this version
        if (gelesen[s])
            return Wiederholungsfehler::Beschaedigt;
        gelesen[s] = true;
        bool gut = true;
        switch (s) {
        case Name: {
            const auto name = entmaskiert(wert);
            gut = name.has_value();
            k.w.name = name.value_or(QString());
            break;
        }
        case Punkte: {
            const auto p = zahl<int>(wert);
            gut = p.has_value();
            k.w.punkte = p.value_or(0);
            break;
        }
        case Datum:
            k.w.datum = QDateTime::fromString(QString::fromLatin1(wert), Qt::ISODate);
            gut = k.w.datum.isValid();
            break;
        case Tabelle: {
            const auto pfad = entmaskiert(wert);
            gut = pfad.has_value();
            k.w.tabelle = pfad.value_or(QString());
            break;
        }
        case Einstellungen: {
            const QList<QByteArrayView> w = woerter(wert);
            // Leaves at once because the next lines index all five words.
            if (w.size() != 5)
                return Wiederholungsfehler::Beschaedigt;
            const auto b = zahl<int>(w[0]), f = zahl<int>(w[1]), t = zahl<int>(w[2]), r = zahl<int>(w[3]);
            bool zahlGut = false;
            const double m = QString::fromLatin1(w[4]).toDouble(&zahlGut);
            gut = b && f && t && r && zahlGut && *b >= 100 && *b <= 10000 && *f >= 1 && *f <= 100 && *t >= 1
                  && *t <= 1000 && *r >= 1 && *r <= 3 && std::isfinite(m) && m >= 0 && m <= 1000;
            if (gut)
                k.einstellungen = {*b, *f, *t, *r, m};
            break;
        }
        case Zufall: {
            const auto z = zahl<std::uint32_t>(wert);
            gut = z.has_value();
            k.zufall = z.value_or(0);
            break;
        }
        case Stand: {
            const QList<QByteArrayView> w = woerter(wert);
            qsizetype n = 0;
            jedesFeld(k.stand, [&](int &x, int min, int max) {
                // n counts fields, even when the words have run out. Too few words fail here with
                // an empty z, too many show up afterwards as n != w.size().
                const auto z = n < w.size() ? zahl<int>(w[n]) : std::nullopt;
                ++n;
                if (!z || !imBereich(*z, min, max))
                    gut = false;
                else
                    x = *z;
            });
            gut = gut && n == w.size();
            break;
        }
        case Ticks: {
            // Only the range is checked here; liesWiederholung compares the number with the ticks
            // the events really hold.
            const auto t = zahl<std::int64_t>(wert);
            gut = t && *t >= 0 && *t <= Aufzeichnung::MaxTicks;
            k.ticks = t.value_or(0);
            break;
        }
        case Schluss: {
            const auto h = wert.size() == 8 ? zahl<std::uint32_t>(wert, 16) : std::nullopt;
            gut = h.has_value();
            k.w.schlusswert = h.value_or(0);
            break;
        }
        }
        if (!gut)
            return Wiederholungsfehler::Beschaedigt;
    }
    for (bool g : gelesen)
        if (!g)
            return Wiederholungsfehler::Beschaedigt;
    k.ereignisse = i;
    return k;
}

} // namespace

// bytes may be just the beginning of a file if the whole header with its blank line is in it. The
// recording is started but empty, so its ticks() is 0 whatever the header says.
GeleseneWiederholung liesWiederholungskopf(QByteArrayView bytes)
{
    auto kopf = liesKopf(bytes);
    if (const auto *fehler = std::get_if<Wiederholungsfehler>(&kopf))
        return {std::nullopt, *fehler};
    Kopf &k = std::get<Kopf>(kopf);
    k.w.aufzeichnung.beginne(k.einstellungen, k.stand, k.zufall);
    // {} gives fehler its first value, KeineWiederholung, so fehler means something only when
    // wiederholung is empty.
    return {std::move(k.w), {}};
}

GeleseneWiederholung liesWiederholung(QByteArrayView bytes)
{
    auto kopf = liesKopf(bytes);
    if (const auto *fehler = std::get_if<Wiederholungsfehler>(&kopf))
        return {std::nullopt, *fehler};
    Kopf &k = std::get<Kopf>(kopf);
    auto aufzeichnung = Aufzeichnung::ausText(bytes.sliced(k.ereignisse), k.einstellungen, k.stand, k.zufall);
    // The tick count finds a file whose end is missing even where the cut falls neatly between two
    // words.
    if (!aufzeichnung || aufzeichnung->ticks() != k.ticks)
        return {std::nullopt, Wiederholungsfehler::Beschaedigt};
    k.w.aufzeichnung = std::move(*aufzeichnung);
    return {std::move(k.w), {}};
}
