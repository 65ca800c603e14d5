// SPDX-FileCopyrightText: 2026-2027 Zyrabon developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "Unit3.h"

#include "Bildfeld.h"
#include "Bildliste.h"
#include "Fenster.h"
#include "Tafel.h"

#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QHelpEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QPushButton>
#include <QToolTip>

#include <algorithm>

TForm3 *Form3 = nullptr;

namespace {

// The rows' height in Image1.
constexpr int Zeilenhoehe = 30;

} // namespace

TForm3::TForm3(QWidget *eltern)
    : Formular<QWidget>(eltern, Qt::Window)
{
    setObjectName(QStringLiteral("Form3"));
    setWindowTitle(QStringLiteral("Form3"));
    // The title bar keeps the design's name; a screen reader says what the window is.
    //: The high-score window as a screen reader names it.
    setAccessibleName(tr("Highscore"));
    setFont(Zeichenflaeche::defaultFont());
    Fenster::setBlackBackground(this);

    Image2 = new Bildfeld(this, 217, 41, Qt::black);
    Image2->move(56, 8);
    Image2->setPicture(loadPicture(QStringLiteral(":/images/highscore.png")));
    Image2->setAccessibleName(accessibleName());
    Label1 = Fenster::whiteLabel(this, tr("Platz"), 32, 72);
    Label2 = Fenster::whiteLabel(this, tr("Name"), 100, 72);
    Label3 = Fenster::whiteLabel(this, tr("Punkte"), 200, 72);
    Image1 = new Tafel(this, 249, 299, Zeilenhoehe, Qt::black, Bildfeld::Resolution::DevicePixels);
    Image1->move(39, 94);
    //: The list of the ten best as a screen reader names it.
    Image1->setAccessibleName(tr("Die zehn Besten"));
    // The focus mark covers a row's line of text, which stands at the top of its row, and a little around it.
    const int schrifthoehe = QFontMetrics(Zeichenflaeche::defaultFont()).height();
    Image1->setMarkBand(-3, schrifthoehe + 6);
    Image1->installEventFilter(this);
    connect(Image1, &Tafel::rowActivated, this, &TForm3::zeileGewaehlt);
    // Below the table, inside the window's designed client area.
    OeffnenButton = new QPushButton(tr("Wiederholung öffnen…"), this);
    OeffnenButton->setGeometry(87, 398, 150, 23);
    connect(OeffnenButton, &QPushButton::clicked, this, &TForm3::OeffnenButtonClick);

    Fenster::place(this, 268, 208, 324, 425);
}

void TForm3::verbinde(Eintragsquelle quelle, const QString &pfad)
{
    m_quelle = std::move(quelle);
    m_pfad = pfad;
}

void TForm3::OnActivate()
{
    emit aktiviert();
    QString fehler;
    // A table in the player's data folder: the folder is made when the table is first needed.
    QDir().mkpath(QFileInfo(m_pfad).path());
    {
        // Another game recording at the same moment waits until this one has saved, and reads its result.
        Eintragung eintragung(m_pfad, m_ablage);
        try {
            eintragung.trageEin(m_quelle, PlatzScore, PlatzName);
        } catch (const IniSchreibfehler &ausnahme) {
            fehler = QString::fromUtf8(ausnahme.what());
        }
        // A table refused before its places were read stays as drawn; once they were, only a saved one is drawn.
        if (eintragung.schritt() >= Eintragung::Schritt::Gelesen)
            zeichne(eintragung.schritt() == Eintragung::Schritt::Gespeichert);
    }
    // Shown only once the file is unlocked again, so another game need not wait for the player.
    if (!fehler.isEmpty())
        emit speichernAbgelehnt(fehler);
}

void TForm3::NeuePunkteUebernehmen()
{
    Eintragung(m_pfad, m_ablage).nimmAuf(m_quelle);
}

void TForm3::PunkteAuslesen()
{
    Eintragung(m_pfad, m_ablage).liesPlaetze(PlatzScore, PlatzName);
}

void TForm3::RichtigSpeichern()
{
    Eintragung(m_pfad, m_ablage).speichere(PlatzScore, PlatzName);
}

void TForm3::InsertionSort()
{
    Eintragung::sortiere(PlatzScore, PlatzName);
}

void TForm3::PunkteAusgeben()
{
    zeichne(false);
    InsertionSort();
    RichtigSpeichern();
    zeichne(true);
}

void TForm3::zeichne(bool mitZeilen)
{
    Zeichenflaeche &tafel = Image1->canvas();
    tafel.setPenColor(Qt::black);
    tafel.setBrushColor(Qt::black);
    tafel.rectangle(0, 0, 249, 299);
    m_wiederholungen.clear();
    Image1->setToolTip(QString());
    if (!mitZeilen) {
        Image1->setRows({});
        return;
    }
    for (const QString &datei : m_ablage.finde(QFileInfo(m_pfad).absoluteFilePath(), Eintragung::gezeigte(PlatzScore, PlatzName)))
        m_wiederholungen.append(datei);
    // The rows' tooltip, shown over a row with a replay alone.
    const bool mitWiederholung = std::any_of(m_wiederholungen.begin(), m_wiederholungen.end(),
                                             [](const QString &datei) { return !datei.isEmpty(); });
    //: The tooltip of a high-score row whose game can be watched again.
    Image1->setToolTip(mitWiederholung ? tr("Klicken: das Spiel ansehen") : QString());
    tafel.setFontColor(Qt::white);
    QList<Tafel::Row> zeilen;
    for (int k = 1; k <= 10; ++k) {
        const int y = (k - 1) * Zeilenhoehe;
        tafel.textOut(0, y, QString::number(k));
        // A wide name stops short of the score column instead of running into it.
        tafel.textOut(60, y, PlatzName[k], 96);
        tafel.textOut(160, y, QString::number(PlatzScore[k]));
        const bool spielbar = !wiederholungIn(k - 1).isEmpty();
        //: A high-score row as a screen reader reads it: %1 the place, %2 the name, %3 the score.
        zeilen.append({tr("%1. %2, %3 Punkte").arg(QString::number(k), PlatzName[k], QString::number(PlatzScore[k])),
                       //: Said of a high-score row whose game can be watched again.
                       spielbar ? tr("Enter: das Spiel ansehen") : QString(), spielbar});
    }
    Image1->setRows(zeilen);
}

QString TForm3::oeffnenTitel()
{
    return tr("Wiederholung öffnen");
}

QString TForm3::oeffnenFilter()
{
    //: The file dialog's filters, separated by ";;": keep the patterns in parentheses.
    return tr("Wiederholungen (*.wiederholung);;Alle Dateien (*)");
}

void TForm3::OeffnenButtonClick()
{
    // The desktop's own dialog, through Qt: the portal's on a Flatpak or Wayland desktop.
    oeffne(QFileDialog::getOpenFileName(this, oeffnenTitel(), QString(), oeffnenFilter()));
}

void TForm3::oeffne(const QString &datei)
{
    if (!datei.isEmpty())
        emit dateiGewaehlt(datei);
}

QString TForm3::besteWiederholung() const
{
    for (const QString &datei : m_ablage.finde(QFileInfo(m_pfad).absoluteFilePath(), Eintragung::plaetzeIn(m_pfad)))
        if (!datei.isEmpty())
            return datei;
    return {};
}

QString TForm3::wiederholungIn(int zeile) const
{
    return zeile >= 0 && zeile < m_wiederholungen.size() ? m_wiederholungen[zeile] : QString();
}

void TForm3::zeileGewaehlt(int zeile)
{
    if (const QString datei = wiederholungIn(zeile); !datei.isEmpty())
        emit wiederholungGewaehlt(datei);
}

bool TForm3::eventFilter(QObject *objekt, QEvent *e)
{
    if (objekt == Image1 && e->type() == QEvent::ToolTip) {
        const auto *hilfe = static_cast<QHelpEvent *>(e);
        const int zeile = Image1->rowAt(hilfe->pos().y());
        if (wiederholungIn(zeile).isEmpty())
            QToolTip::hideText();
        else
            QToolTip::showText(hilfe->globalPos(), Image1->toolTip(), Image1, Image1->rowRect(zeile));
        return true;
    }
    if (objekt == Image1 && e->type() == QEvent::MouseButtonRelease) {
        const auto *maus = static_cast<QMouseEvent *>(e);
        if (maus->button() == Qt::LeftButton)
            Image1->activate(Image1->rowAt(int(maus->position().y())));
    }
    return Formular<QWidget>::eventFilter(objekt, e);
}

void TForm3::keyPressEvent(QKeyEvent *e)
{
    if (!Fenster::closeOnEscape(this, e))
        Formular<QWidget>::keyPressEvent(e);
}
