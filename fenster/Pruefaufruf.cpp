// SPDX-FileCopyrightText: 2026-2027 Zyrabon developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "Pruefaufruf.h"

#include "Abspielung.h"
#include "Aufzeichnung.h"
#include "Dateilesen.h"

#include <QCoreApplication>
#include <QTextStream>

#include <cstring>

namespace {

// The texts' context for the translations.
struct Pruefen
{
    // Supplies a static tr() whose lookups use the context "Pruefen", so the free functions below
    // can translate without a QObject.
    Q_DECLARE_TR_FUNCTIONS(Pruefen)
};

// Why the file is no replay to play, naming it.
QString lesefehler(Dateiinhalt::Status status, const QString &pfad)
{
    // Read is listed only so that the switch names it: pruefeDatei asks for a text only when the
    // status is something else.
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

// Like lesefehler, expects pfad already passed through sichtbar(), since it goes into the message
// as it is.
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

// A character that would act on a terminal or break the line: Unicode's control characters (C0,
// DEL, C1) and the line and paragraph separators.
bool wirkt(char16_t c)
{
    // Works on single UTF-16 units: half of a surrogate pair has a category of its own, not
    // Other_Control, so characters beyond U+FFFF pass unchanged.
    return QChar::category(char32_t(c)) == QChar::Other_Control || c == u'\u2028' || c == u'\u2029';
}

QString escape(unsigned wert, int stellen)
{
    return (stellen == 2 ? QStringLiteral("\\x") : QStringLiteral("\\u"))
           + QString::number(wert, 16).toUpper().rightJustified(stellen, u'0');
}

// How many bytes a UTF-8 sequence that starts with b holds; 0 for a byte no sequence starts with.
qsizetype utf8Laenge(unsigned char b)
{
    if (b < 0x80)
        return 1;
    // 0x80 to 0xBF only continue a sequence, and 0xC0 and 0xC1 could only start overlong forms, so
    // all of these end at 0.
    if (b >= 0xc2 && b <= 0xdf)
        return 2;
    if (b >= 0xe0 && b <= 0xef)
        return 3;
    if (b >= 0xf0 && b <= 0xf4)
        return 4;
    return 0;
}

bool istPruefwort(const char *wort)
{
    // Once the first eight characters match, wort[8] is at worst the terminating null, so reading
    // it stays inside the string. "--verifyx" is not counted.
    return std::strncmp(wort, "--verify", 8) == 0 && (wort[8] == '\0' || wort[8] == '=');
}

} // namespace

QString sichtbar(const QString &text)
{
    QString aus;
    aus.reserve(text.size());
    for (const QChar c : text) {
        if (wirkt(c.unicode()))
            aus += escape(c.unicode(), c.unicode() <= 0xff ? 2 : 4);
        else
            aus += c;
    }
    return aus;
}

QString sichtbar(QByteArrayView pfad)
{
    QString aus;
    qsizetype i = 0;
    while (i < pfad.size()) {
        const auto b = static_cast<unsigned char>(pfad[i]);
        const qsizetype laenge = utf8Laenge(b);
        // The length test must come before sliced(), which may not reach past the end. The first
        // byte alone does not prove a sequence valid, hence isValidUtf8().
        if (laenge > 0 && i + laenge <= pfad.size() && pfad.sliced(i, laenge).isValidUtf8()) {
            aus += sichtbar(QString::fromUtf8(pfad.sliced(i, laenge)));
            i += laenge;
        } else {
            // Only one byte is given up, so reading resumes at the very next one: the bytes 61 C3
            // 28 come out as a\xC3(.
            aus += escape(b, 2);
            ++i;
        }
    }
    return aus;
}

Pruefaufruf leseAufruf(int argc, const char *const *argv)
{
    int pruefwoerter = 0;
    // Starts at 1 because argv[0] is the program's own name.
    for (int i = 1; i < argc; ++i)
        pruefwoerter += istPruefwort(argv[i]) ? 1 : 0;
    if (pruefwoerter == 0)
        return {};
    Pruefaufruf falsch{Pruefaufruf::Art::Falsch, {}};
    // A file itself called --verify is therefore refused as a separate word, but
    // "--verify=--verify" counts once and names it.
    if (pruefwoerter != 1)
        return falsch;
    QByteArray datei;
    // With argc 2 the one word counted must be argv[1], which makes its index 8 readable in the
    // second branch.
    if (argc == 3 && std::strcmp(argv[1], "--verify") == 0)
        datei = argv[2];
    else if (argc == 2 && argv[1][8] == '=')
        datei = argv[1] + 9;
    // Catches a bare --verify, an empty name after it or after the equals sign, and surplus
    // arguments, all of which leave datei empty.
    if (datei.isEmpty())
        return falsch;
    return {Pruefaufruf::Art::Datei, datei};
}

QString aufrufHinweis()
{
    return Pruefen::tr("Aufruf: zyrabon --verify DATEI oder zyrabon --verify=DATEI, genau eine Wiederholung je Aufruf");
}

int pruefeDatei(const QByteArray &pfad, QTextStream &aus, QTextStream &fehler)
{
    // For messages only; the file is opened by the unchanged bytes in pfad.
    const QString name = sichtbar(QByteArrayView(pfad));
    const Dateiinhalt datei = readRegularFile(pfad, Wiederholung::MaxGroesse);
    if (datei.status != Dateiinhalt::Status::Read) {
        fehler << lesefehler(datei.status, name) << '\n';
        return 2;
    }
    const GeleseneWiederholung gelesen = liesWiederholung(datei.bytes);
    if (!gelesen.wiederholung) {
        fehler << wiederholungsfehler(gelesen.fehler, name) << '\n';
        return 2;
    }
    // Refers into gelesen, which has to outlive every use of w.
    const Wiederholung &w = *gelesen.wiederholung;
    const Pruefergebnis ergebnis = pruefe(w);
    // One arg() for all three: a name holding "%2" stays as it is.
    aus << Pruefen::tr("%1: aufgezeichnet %2, nachgespielt %3")
               .arg(sichtbar(w.name), QString::number(w.punkte), QString::number(ergebnis.nachgespielt))
        << '\n';
    // The result line is already on aus by now, so a failed check still reports both scores.
    if (ergebnis.stimmt())
        return 0;
    // The most specific finding wins: a differing tick, then the final state, and the score only
    // when neither of those explains the mismatch.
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
