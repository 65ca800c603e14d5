// SPDX-FileCopyrightText: 2026-2027 Zyrabon developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "Tastenbelegung.h"

#include "Einstellungsdatei.h"

#include <QHash>
#include <QKeySequence>
#include <QMetaEnum>

#include <utility>

namespace {

using Aktion = Tastenbelegung::Aktion;

const std::array<QList<int>, Tastenbelegung::Anzahl> Standardtasten{{
    {Qt::Key_Left}, {Qt::Key_Right}, {Qt::Key_Space}, {Qt::Key_Up}, {Qt::Key_P, Qt::Key_Pause}, {Qt::Key_M},
    {Qt::Key_Minus}, {Qt::Key_Plus, Qt::Key_Equal}, {Qt::Key_F11},
}};
const std::array<QString, Tastenbelegung::Anzahl> Standardknoepfe{
    QStringLiteral("dpleft"), QStringLiteral("dpright"), QStringLiteral("a"), QStringLiteral("rightshoulder"),
    QStringLiteral("start"), QString(), QString(), QString(), QString()};
const std::array<QString, Tastenbelegung::Anzahl> Schluessel{
    QStringLiteral("Links"), QStringLiteral("Rechts"), QStringLiteral("Feuer"), QStringLiteral("Feuer2"),
    QStringLiteral("Pause"), QStringLiteral("Stumm"), QStringLiteral("Leiser"), QStringLiteral("Lauter"),
    QStringLiteral("Vollbild")};

// What readString gives for a key the file does not hold: no value can hold a control character.
const QString Fehlt = QStringLiteral("\u0001");

bool bindbar(int taste)
{
    return taste != 0 && taste != Qt::Key_Escape && taste != Qt::Key_unknown && (taste & ~Qt::Key_unknown) == 0;
}

// Without the blanks around it and one pair of quotes, as a player may write a value by hand.
QStringView ohneAnfuehrung(QStringView text)
{
    text = text.trimmed();
    if (text.size() >= 2 && (text.front() == u'"' || text.front() == u'\'') && text.back() == text.front())
        text = text.sliced(1, text.size() - 2).trimmed();
    return text;
}

// Qt's own names of its keys ("AltGr", "Dead_Grave", "mu"): they name every key, also those Qt's
// portable key names leave out or read back as another.
const QMetaEnum &tastennamen()
{
    static const QMetaEnum namen = QMetaEnum::fromType<Qt::Key>();
    return namen;
}

std::optional<int> tasteMitEigenemNamen(QStringView name)
{
    const QByteArray voll = "Key_" + name.toLatin1();
    bool gefunden = false;
    const int taste = tastennamen().keyToValue(voll.constData(), &gefunden);
    return gefunden ? std::optional(taste) : std::nullopt;
}

// The same names in any case; of two that differ in case alone ("Dead_a", "Dead_A") the first.
std::optional<int> tasteMitEigenemNamenInJederSchreibung(QStringView name)
{
    static const QHash<QString, int> klein = [] {
        QHash<QString, int> tabelle;
        for (int i = 0; i < tastennamen().keyCount(); ++i) {
            const QString schluessel = QString::fromLatin1(tastennamen().key(i) + 4).toLower();
            if (!tabelle.contains(schluessel))
                tabelle.insert(schluessel, tastennamen().value(i));
        }
        return tabelle;
    }();
    const auto gefunden = klein.constFind(name.toString().toLower());
    return gefunden == klein.cend() ? std::nullopt : std::optional(*gefunden);
}

// The keys a value names, or nothing when the game cannot read it: one or two plain keys.
std::optional<QList<int>> tastenAus(QStringView wert)
{
    const QStringView text = ohneAnfuehrung(wert);
    // The comma alone, as Qt's own names wrote it.
    if (text == u",")
        return QList<int>{Qt::Key_Comma};
    QList<int> tasten;
    for (const QStringView teil : text.split(u',')) {
        const auto taste = Tastenbelegung::tasteAusName(teil);
        if (!taste || tasten.contains(*taste) || tasten.size() == Tastenbelegung::TastenJeAktion)
            return std::nullopt;
        tasten.append(*taste);
    }
    return tasten;
}

// The pad button a value names ("" for none), or nothing for one the game does not know.
std::optional<QString> knopfAus(QStringView wert)
{
    const QString knopf = ohneAnfuehrung(wert).toString().toLower();
    if (knopf.isEmpty() || Tastenbelegung::knopfnamen().contains(knopf))
        return knopf;
    return std::nullopt;
}

} // namespace

const QString Tastenbelegung::Abschnitt = QStringLiteral("Steuerung");

Tastenbelegung::Tastenbelegung()
{
    setzeZurueck();
}

void Tastenbelegung::setzeZurueck()
{
    m_tasten = Standardtasten;
    m_knoepfe = Standardknoepfe;
}

bool Tastenbelegung::entbehrlich(Aktion aktion)
{
    return aktion != Aktion::Links && aktion != Aktion::Rechts && aktion != Aktion::Feuer;
}

bool Tastenbelegung::stelltTon(Aktion aktion)
{
    return aktion == Aktion::Stumm || aktion == Aktion::Leiser || aktion == Aktion::Lauter;
}

std::optional<Aktion> Tastenbelegung::aktionDerTaste(int taste) const
{
    for (const Aktion aktion : Aktionen)
        if (m_tasten[index(aktion)].contains(taste))
            return aktion;
    return std::nullopt;
}

std::optional<Aktion> Tastenbelegung::aktionDesKnopfs(const QString &knopf) const
{
    for (const Aktion aktion : Aktionen)
        if (!knopf.isEmpty() && m_knoepfe[index(aktion)] == knopf)
            return aktion;
    return std::nullopt;
}

Tastenbelegung::Bindung Tastenbelegung::bindeTaste(Aktion aktion, int platz, int taste)
{
    if (taste == Qt::Key_Escape)
        return Bindung::Reserviert;
    if (!bindbar(taste) || platz < 0 || platz >= TastenJeAktion)
        return Bindung::Ungueltig;
    std::array<QList<int>, Anzahl> neu = m_tasten;
    QList<int> &eigene = neu[index(aktion)];
    if (platz >= eigene.size())
        platz = int(eigene.size());
    const int alte = platz < eigene.size() ? eigene[platz] : 0;
    if (alte == taste)
        return Bindung::Gebunden;
    if (const auto andere = aktionDerTaste(taste)) {
        QList<int> &fremde = neu[index(*andere)];
        const qsizetype dort = fremde.indexOf(taste);
        // Within the same action the two keys change places; another action takes the old key.
        if (alte == 0)
            fremde.removeAt(dort);
        else
            fremde[dort] = alte;
        if (fremde.isEmpty() && !entbehrlich(*andere))
            return Bindung::Unentbehrlich;
    }
    if (platz < eigene.size())
        eigene[platz] = taste;
    else
        eigene.append(taste);
    m_tasten = std::move(neu);
    return Bindung::Gebunden;
}

bool Tastenbelegung::bindeKnopf(Aktion aktion, const QString &knopf)
{
    if (!knopfnamen().contains(knopf))
        return false;
    if (const auto andere = aktionDesKnopfs(knopf))
        m_knoepfe[index(*andere)] = std::exchange(m_knoepfe[index(aktion)], knopf);
    else
        m_knoepfe[index(aktion)] = knopf;
    return true;
}

void Tastenbelegung::lies(const Einstellungsdatei &datei)
{
    std::array<std::optional<QList<int>>, Anzahl> tasten;
    std::array<std::optional<QString>, Anzahl> knoepfe;
    for (const Aktion aktion : Aktionen) {
        const QString wert = datei.readString(Abschnitt, schluessel(aktion), Fehlt);
        if (wert.isEmpty())
            tasten[index(aktion)] = QList<int>();
        else if (wert != Fehlt)
            tasten[index(aktion)] = tastenAus(wert);
        const QString knopf = datei.readString(Abschnitt, QStringLiteral("Pad") + schluessel(aktion), Fehlt);
        if (knopf != Fehlt)
            knoepfe[index(aktion)] = knopfAus(knopf);
    }
    // What the file names first, in the actions' order; then the defaults of the actions it does not
    // name, where they are still free: so a swap reads back as a swap.
    for (QList<int> &eigene : m_tasten)
        eigene.clear();
    for (QString &knopf : m_knoepfe)
        knopf.clear();
    for (const bool ausDerDatei : {true, false}) {
        for (const Aktion aktion : Aktionen) {
            const int i = index(aktion);
            if (tasten[i].has_value() == ausDerDatei) {
                for (const int taste : tasten[i].value_or(Standardtasten[i]))
                    if (!aktionDerTaste(taste))
                        m_tasten[i].append(taste);
            }
            if (knoepfe[i].has_value() == ausDerDatei) {
                const QString knopf = knoepfe[i].value_or(Standardknoepfe[i]);
                if (!aktionDesKnopfs(knopf))
                    m_knoepfe[i] = knopf;
            }
        }
    }
    sichereSpielbar();
}

void Tastenbelegung::schreibe(Einstellungsdatei &datei) const
{
    for (const Aktion aktion : Aktionen) {
        QStringList namen;
        for (const int taste : m_tasten[index(aktion)])
            namen.append(tastenname(taste));
        datei.writeString(Abschnitt, schluessel(aktion), namen.join(u", "));
        datei.writeString(Abschnitt, QStringLiteral("Pad") + schluessel(aktion), m_knoepfe[index(aktion)]);
    }
}

void Tastenbelegung::sichereSpielbar()
{
    // Left, right and fire keep a key: one left without gets its defaults back, taken from whoever has them.
    bool geaendert = true;
    while (geaendert) {
        geaendert = false;
        for (const Aktion aktion : Aktionen) {
            if (entbehrlich(aktion) || !m_tasten[index(aktion)].isEmpty())
                continue;
            for (QList<int> &andere : m_tasten)
                for (const int taste : Standardtasten[index(aktion)])
                    andere.removeAll(taste);
            m_tasten[index(aktion)] = Standardtasten[index(aktion)];
            geaendert = true;
        }
    }
}

QString Tastenbelegung::tastenname(int taste)
{
    // Qt's portable name where it reads back to this key and fits in a list of keys; else Qt's own
    // name of the key; else its code.
    const QString portabel = QKeySequence(taste).toString(QKeySequence::PortableText);
    if (!portabel.isEmpty() && !portabel.contains(u',') && !portabel.contains(u'"') && !portabel.contains(u'\'')
        && portabel.trimmed() == portabel && tasteAusName(portabel) == taste)
        return portabel;
    if (const char *eigener = tastennamen().valueToKey(taste); eigener && tasteAusName(QString::fromLatin1(eigener + 4)) == taste)
        return QString::fromLatin1(eigener + 4);
    return QStringLiteral("U+%1").arg(taste, 4, 16, QLatin1Char('0')).toUpper();
}

std::optional<int> Tastenbelegung::tasteAusName(QStringView name)
{
    const QStringView text = ohneAnfuehrung(name);
    if (text.isEmpty())
        return std::nullopt;
    const auto nurBindbar = [](std::optional<int> taste) { return taste && bindbar(*taste) ? taste : std::nullopt; };
    if (const auto taste = tasteMitEigenemNamen(text))
        return nurBindbar(taste);
    const QKeySequence folge = QKeySequence::fromString(text.toString(), QKeySequence::PortableText);
    if (folge.count() == 1 && bindbar(folge[0].toCombined()))
        return folge[0].toCombined();
    // The modifier's usual short name stands for the key itself.
    if (text.compare(u"ctrl", Qt::CaseInsensitive) == 0)
        return Qt::Key_Control;
    if (const auto taste = tasteMitEigenemNamenInJederSchreibung(text))
        return nurBindbar(taste);
    if (text.startsWith(u"U+", Qt::CaseInsensitive)) {
        bool zahl = false;
        const int code = text.sliced(2).toInt(&zahl, 16);
        return nurBindbar(zahl ? std::optional(code) : std::nullopt);
    }
    return std::nullopt;
}

const QStringList &Tastenbelegung::knopfnamen()
{
    static const QStringList namen{QStringLiteral("a"), QStringLiteral("b"), QStringLiteral("y"), QStringLiteral("back"),
                                   QStringLiteral("start"), QStringLiteral("leftshoulder"), QStringLiteral("rightshoulder"),
                                   QStringLiteral("dpup"), QStringLiteral("dpdown"), QStringLiteral("dpleft"),
                                   QStringLiteral("dpright")};
    return namen;
}

QString Tastenbelegung::schluessel(Aktion aktion)
{
    return Schluessel[index(aktion)];
}
