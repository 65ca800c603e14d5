#include "Tastenbelegung.h"

#include "Einstellungsdatei.h"

#include <QKeySequence>

#include <utility>

namespace {

using Aktion = Tastenbelegung::Aktion;

const std::array<QList<int>, Tastenbelegung::Anzahl> Standardtasten{{
    {Qt::Key_Left}, {Qt::Key_Right}, {Qt::Key_Space}, {Qt::Key_Up}, {Qt::Key_P, Qt::Key_Pause}, {Qt::Key_M}, {Qt::Key_F11},
}};
const std::array<QString, Tastenbelegung::Anzahl> Standardknoepfe{
    QStringLiteral("dpleft"), QStringLiteral("dpright"), QStringLiteral("a"), QStringLiteral("rightshoulder"),
    QStringLiteral("start"), QString(), QString()};
const std::array<QString, Tastenbelegung::Anzahl> Schluessel{
    QStringLiteral("Links"), QStringLiteral("Rechts"), QStringLiteral("Feuer"), QStringLiteral("Feuer2"),
    QStringLiteral("Pause"), QStringLiteral("Stumm"), QStringLiteral("Vollbild")};

bool bindbar(int taste)
{
    return taste != 0 && taste != Qt::Key_Escape && taste != Qt::Key_unknown && (taste & ~Qt::Key_unknown) == 0;
}

// The keys a value names, or nothing when the game cannot read it: one or two plain keys.
std::optional<QList<int>> tastenAus(const QString &wert)
{
    // The modifier's usual short name stands for the key itself.
    QString text = wert;
    text.replace(QStringLiteral("Ctrl"), QStringLiteral("Control"));
    const QKeySequence folge = QKeySequence::fromString(text, QKeySequence::PortableText);
    if (folge.isEmpty() || folge.count() > Tastenbelegung::TastenJeAktion)
        return std::nullopt;
    QList<int> tasten;
    for (int i = 0; i < folge.count(); ++i) {
        const int taste = folge[i].toCombined();
        if (!bindbar(taste) || tasten.contains(taste))
            return std::nullopt;
        tasten.append(taste);
    }
    return tasten;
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

bool Tastenbelegung::bindeTaste(Aktion aktion, int platz, int taste)
{
    if (!bindbar(taste) || platz < 0 || platz >= TastenJeAktion)
        return false;
    QList<int> &eigene = m_tasten[index(aktion)];
    if (platz >= eigene.size())
        platz = int(eigene.size());
    const int alte = platz < eigene.size() ? eigene[platz] : 0;
    if (alte == taste)
        return true;
    if (const auto andere = aktionDerTaste(taste)) {
        QList<int> &fremde = m_tasten[index(*andere)];
        const qsizetype dort = fremde.indexOf(taste);
        // Within the same action the two keys change places; another action takes the old key.
        if (alte == 0)
            fremde.removeAt(dort);
        else
            fremde[dort] = alte;
    }
    if (platz < eigene.size())
        eigene[platz] = taste;
    else
        eigene.append(taste);
    sichereSpielbar();
    return true;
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
    setzeZurueck();
    std::array<QList<int>, Anzahl> gelesen;
    for (const Aktion aktion : Aktionen) {
        const QString wert = datei.readString(Abschnitt, schluessel(aktion));
        const auto tasten = wert.isEmpty() ? std::nullopt : tastenAus(wert);
        gelesen[index(aktion)] = tasten.value_or(Standardtasten[index(aktion)]);
        const QString knopf = datei.readString(Abschnitt, QStringLiteral("Pad") + schluessel(aktion));
        m_knoepfe[index(aktion)] = knopfnamen().contains(knopf) ? knopf : Standardknoepfe[index(aktion)];
    }
    // A key or button named twice belongs to the first action that names it.
    for (const Aktion aktion : Aktionen) {
        QList<int> &tasten = m_tasten[index(aktion)];
        tasten.clear();
        for (const int taste : std::as_const(gelesen[index(aktion)]))
            if (!aktionDerTaste(taste))
                tasten.append(taste);
        for (const Aktion frueher : Aktionen) {
            if (frueher == aktion)
                break;
            if (m_knoepfe[index(frueher)] == m_knoepfe[index(aktion)])
                m_knoepfe[index(aktion)].clear();
        }
    }
    sichereSpielbar();
}

void Tastenbelegung::schreibe(Einstellungsdatei &datei) const
{
    for (const Aktion aktion : Aktionen) {
        const QList<int> &tasten = m_tasten[index(aktion)];
        const QKeySequence folge = tasten.size() > 1 ? QKeySequence(tasten[0], tasten[1])
                                   : tasten.isEmpty() ? QKeySequence() : QKeySequence(tasten[0]);
        datei.writeString(Abschnitt, schluessel(aktion), folge.toString(QKeySequence::PortableText));
        datei.writeString(Abschnitt, QStringLiteral("Pad") + schluessel(aktion), m_knoepfe[index(aktion)]);
    }
}

void Tastenbelegung::sichereSpielbar()
{
    // Left, right and fire keep a key: one left without gets its defaults back, taken from whoever has them.
    bool geaendert = true;
    while (geaendert) {
        geaendert = false;
        for (const Aktion aktion : {Aktion::Links, Aktion::Rechts, Aktion::Feuer}) {
            if (!m_tasten[index(aktion)].isEmpty())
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
    return QKeySequence(taste).toString(QKeySequence::PortableText);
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
