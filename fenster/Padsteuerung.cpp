// SPDX-FileCopyrightText: 2026-2027 Zyrabon developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "Padsteuerung.h"

#include "Fenster.h"
#include "IniDatei.h"
#include "Unit1.h"
#include "Unit5.h"
#include "Unit6.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QHash>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>

namespace {
using Knopf = Spielpad::Button;

// The name picker's characters in German, which are also those for a translation that leaves none
// the table can store.
//: The characters the gamepad offers, in this order, for a name in the high-score table: the
//: letters a player of this language writes names with, the digits, a blank and a few signs.
//: Only characters of Windows-1252 (Western European), which the table stores; others are left out.
const char *const Standardzeichen = QT_TRANSLATE_NOOP("Padsteuerung", "ABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789 ÄÖÜ-.!?");

// Where a key typed now would go: the open popup, the focused widget, or else the active window.
QWidget *tastenziel()
{
    if (QWidget *popup = QApplication::activePopupWidget())
        return popup->focusWidget() ? popup->focusWidget() : popup;
    if (QWidget *fokus = QApplication::focusWidget())
        return fokus;
    return QApplication::activeWindow();
}

// True when ziel is a T or a part of one (a combo box's text field, a list's viewport).
template<typename T>
bool teilVon(const QWidget *ziel)
{
    return ziel && (qobject_cast<const T *>(ziel) || qobject_cast<const T *>(ziel->parentWidget()));
}

// Presses and lets go taste on ziel; true when the press was taken.
bool tippe(QWidget *ziel, int taste, Qt::KeyboardModifiers umschalter = Qt::NoModifier)
{
    if (!ziel)
        return false;
    QKeyEvent drueck(QEvent::KeyPress, taste, umschalter);
    QCoreApplication::sendEvent(ziel, &drueck);
    QKeyEvent los(QEvent::KeyRelease, taste, umschalter);
    QCoreApplication::sendEvent(ziel, &los);
    return drueck.isAccepted();
}

// An arrow key. The focus moves on or back as Tab and Shift+Tab move it where the widget has no use
// for the arrow (the last of a row of radio buttons), and with left and right on a combo box, whose
// up and down step through its items: so a pad reaches every control of a window.
void gehe(QWidget *ziel, int pfeil)
{
    const int tab = pfeil == Qt::Key_Down || pfeil == Qt::Key_Right ? Qt::Key_Tab : Qt::Key_Backtab;
    const bool seitwaerts = pfeil == Qt::Key_Left || pfeil == Qt::Key_Right;
    if (seitwaerts && teilVon<QComboBox>(ziel))
        tippe(ziel, tab);
    else if (!tippe(ziel, pfeil) && ziel && !ziel->isWindow())
        tippe(ziel, tab);
}

// The key that presses or picks what ziel is: Enter in a list (a combo box's open popup), F4 on a
// combo box, whose Space would type into its text, Space on buttons and everything else.
int aktivierTaste(QWidget *ziel)
{
    if (teilVon<QAbstractItemView>(ziel))
        return Qt::Key_Return;
    if (teilVon<QComboBox>(ziel))
        return Qt::Key_F4;
    return Qt::Key_Space;
}

// The name field's character the pad works on: the one selected, or the one after the cursor (past
// the end, a new one); the whole name selected, as the dialog comes up, means its first.
qsizetype zeichenstelle(const QLineEdit *feld)
{
    return feld->hasSelectedText() ? feld->selectionStart() : feld->cursorPosition();
}

// Shows stelle selected, or the cursor at the end past the last character.
void zeigeStelle(QLineEdit *feld, qsizetype stelle)
{
    if (stelle < feld->text().size())
        feld->setSelection(int(stelle), 1);
    else
        feld->setCursorPosition(int(feld->text().size()));
}

// Up and down walk the character at the cursor through Namenszeichen(), left and right move the
// cursor (right past the last character adds one), a shoulder or y deletes; a and Start record the
// name. False for what the field leaves to the other windows' ways (b, Back).
bool waehleImNamen(QLineEdit *feld, Knopf knopf)
{
    const QString zeichen = Namenszeichen();
    QString name = feld->text();
    qsizetype stelle = qMin(zeichenstelle(feld), name.size());
    const bool platz = name.size() < feld->maxLength();
    switch (knopf) {
    case Knopf::Up:
    case Knopf::Down: {
        if (stelle == name.size()) {
            if (!platz)
                return true;
            name.append(knopf == Knopf::Up ? zeichen.back() : zeichen.front());
        }
        const qsizetype n = zeichen.size();
        const qsizetype jetzt = zeichen.indexOf(name.at(stelle).toUpper());
        const qsizetype vorher = jetzt < 0 ? (knopf == Knopf::Up ? n - 1 : 0) : jetzt;
        name[stelle] = zeichen.at((vorher + (knopf == Knopf::Up ? 1 : n - 1)) % n);
        break;
    }
    case Knopf::Left:
        stelle = qMax<qsizetype>(0, stelle - 1);
        break;
    case Knopf::Right:
        if (stelle + 1 >= name.size() && platz)
            name.append(zeichen.front());
        stelle = qMin(stelle + 1, name.size() - 1);
        break;
    case Knopf::Y:
    case Knopf::LeftShoulder:
    case Knopf::RightShoulder:
        if (stelle == name.size())
            --stelle;
        if (stelle < 0)
            return true;
        name.remove(stelle, 1);
        break;
    case Knopf::A:
    case Knopf::Start:
        // Never a new game here: a score not yet recorded would be lost.
        Form5->Button1->click();
        return true;
    default:
        return false;
    }
    feld->setText(name);
    zeigeStelle(feld, stelle);
    return true;
}

// A tap of Alt on the main window: its menu bar takes the keys, on its first item; from another
// window, once the main window is the active one.
void oeffneMenueleiste()
{
    if (QApplication::activeWindow() != Form1)
        Fenster::bringToFront(Form1);
    Fenster::takeMenuBar(Form1);
}
} // namespace

QString Namenszeichen(const QString &zeichen)
{
    // Every character Windows-1252 has, as the table reads its bytes back.
    static const QString speicherbar = [] {
        QByteArray bytes(256, Qt::Uninitialized);
        for (int b = 0; b < 256; ++b)
            bytes[b] = char(b);
        return IniInhalt::decode(bytes, IniInhalt::Encoding::Windows1252);
    }();
    QString gewaehlt;
    for (const QChar c : zeichen) {
        if (c.isPrint() && speicherbar.contains(c) && !gewaehlt.contains(c))
            gewaehlt.append(c);
    }
    return gewaehlt.isEmpty() ? QString::fromUtf8(Standardzeichen) : gewaehlt;
}

QString Namenszeichen()
{
    return Namenszeichen(QCoreApplication::translate("Padsteuerung", Standardzeichen));
}

QString knopfname(Spielpad::Button knopf)
{
    static const QHash<Knopf, QString> namen{
        {Knopf::Left, QStringLiteral("dpleft")}, {Knopf::Right, QStringLiteral("dpright")},
        {Knopf::Up, QStringLiteral("dpup")}, {Knopf::Down, QStringLiteral("dpdown")},
        {Knopf::A, QStringLiteral("a")}, {Knopf::B, QStringLiteral("b")}, {Knopf::Y, QStringLiteral("y")},
        {Knopf::Back, QStringLiteral("back")}, {Knopf::Start, QStringLiteral("start")},
        {Knopf::LeftShoulder, QStringLiteral("leftshoulder")}, {Knopf::RightShoulder, QStringLiteral("rightshoulder")}};
    return namen.value(knopf);
}

void Padsteuerung::gedrueckt(Spielpad::Button knopf)
{
    Form1->Vorfuehrer->eingabeKam();
    // A replay on the playfield: Start begins a game in its place, any other button only ends it.
    if (Form1->Vorfuehrer->aktiv()) {
        if (knopf == Knopf::Start)
            Form1->Start1Click();
        else
            Form1->Vorfuehrer->beende();
        return;
    }
    if (Form1->spielLaeuft()) {
        // The player's pad buttons: sideways, fire, pause as bound.
        if (const auto aktion = Form1->Belegung.aktionDesKnopfs(knopfname(knopf)))
            Form1->fuehreAus(*aktion);
        return;
    }
    // A waiting cell of the controls window takes the pad's buttons, while that window is the active one.
    if (Form6 && QApplication::activeWindow() == Form6 && Form6->nimmKnopf(knopfname(knopf)))
        return;
    QWidget *ziel = tastenziel();
    if (Form5 && ziel == Form5->NameEdit && waehleImNamen(Form5->NameEdit, knopf))
        return;
    // Never a new game from the game-over dialog, wherever its focus is: the score waits to be recorded.
    if (Form5 && knopf == Knopf::Start && QApplication::activeWindow() == Form5) {
        Form5->Button1->click();
        return;
    }
    switch (knopf) {
    case Knopf::Left:
        gehe(ziel, Qt::Key_Left);
        break;
    case Knopf::Right:
        gehe(ziel, Qt::Key_Right);
        break;
    case Knopf::Up:
        gehe(ziel, Qt::Key_Up);
        break;
    case Knopf::Down:
        gehe(ziel, Qt::Key_Down);
        break;
    case Knopf::A:
        tippe(ziel, aktivierTaste(ziel));
        break;
    case Knopf::B:
        tippe(ziel, Qt::Key_Escape);
        break;
    case Knopf::Back:
        oeffneMenueleiste();
        break;
    case Knopf::Start:
        Form1->Start1Click();
        break;
    default:
        break;
    }
}
