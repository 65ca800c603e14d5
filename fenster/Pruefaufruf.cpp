#include "Pruefaufruf.h"

#include "Abspielung.h"
#include "Aufzeichnung.h"
#include "Dateilesen.h"

#include <QCoreApplication>
#include <QTextStream>

namespace {

// The texts' context for the translations.
struct Pruefen
{
    Q_DECLARE_TR_FUNCTIONS(Pruefen)
};

// Why the file is no replay to play, naming it.
QString lesefehler(Dateiinhalt::Status status, const QString &pfad)
{
    switch (status) {
    case Dateiinhalt::Status::Missing:
        return Pruefen::tr("%1 gibt es nicht").arg(pfad);
    case Dateiinhalt::Status::NotRegular:
        return Pruefen::tr("%1 ist keine gewöhnliche Datei").arg(pfad);
    case Dateiinhalt::Status::TooLarge:
        return Pruefen::tr("%1 ist zu groß für eine Wiederholung").arg(pfad);
    case Dateiinhalt::Status::Read:
    case Dateiinhalt::Status::Unreadable:
        break;
    }
    return Pruefen::tr("%1 kann nicht gelesen werden").arg(pfad);
}

QString wiederholungsfehler(Wiederholungsfehler fehler, const QString &pfad)
{
    switch (fehler) {
    case Wiederholungsfehler::NeuereVersion:
        return Pruefen::tr("%1 ist mit einer neueren Version des Spiels aufgezeichnet").arg(pfad);
    case Wiederholungsfehler::Beschaedigt:
        return Pruefen::tr("%1 ist beschädigt").arg(pfad);
    case Wiederholungsfehler::ZuGross:
        return Pruefen::tr("%1 ist zu groß für eine Wiederholung").arg(pfad);
    case Wiederholungsfehler::KeineWiederholung:
        break;
    }
    return Pruefen::tr("%1 ist keine Wiederholung").arg(pfad);
}

// The name on one line: a control character in it is shown as a blank.
QString einzeilig(QString name)
{
    for (QChar &c : name) {
        if (c.category() == QChar::Other_Control)
            c = u' ';
    }
    return name;
}

} // namespace

int pruefeDatei(const QString &pfad, QTextStream &aus, QTextStream &fehler)
{
    const Dateiinhalt datei = readRegularFile(pfad, Wiederholung::MaxGroesse);
    if (datei.status != Dateiinhalt::Status::Read) {
        fehler << lesefehler(datei.status, pfad) << '\n';
        return 2;
    }
    const GeleseneWiederholung gelesen = liesWiederholung(datei.bytes);
    if (!gelesen.wiederholung) {
        fehler << wiederholungsfehler(gelesen.fehler, pfad) << '\n';
        return 2;
    }
    const Wiederholung &w = *gelesen.wiederholung;
    const Pruefergebnis ergebnis = pruefe(w);
    aus << Pruefen::tr("%1: aufgezeichnet %2, nachgespielt %3").arg(einzeilig(w.name)).arg(w.punkte).arg(ergebnis.nachgespielt)
        << '\n';
    if (ergebnis.stimmt())
        return 0;
    if (ergebnis.abweichung)
        fehler << Pruefen::tr("Der Prüfwert nach Tick %1 stimmt nicht: ab dort spielt die Wiederholung anders als aufgezeichnet")
                      .arg(*ergebnis.abweichung)
               << '\n';
    else if (!ergebnis.schlussStimmt)
        fehler << Pruefen::tr("Der Stand am Ende stimmt nicht mit dem aufgezeichneten überein") << '\n';
    else
        fehler << Pruefen::tr("Die nachgespielten Punkte stimmen nicht mit den aufgezeichneten überein") << '\n';
    return 1;
}
