// SPDX-FileCopyrightText: 2026-2027 Zyrabon developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "Unit3.h"

#include "Bildfeld.h"
#include "Bildliste.h"
#include "Fenster.h"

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
    setFont(Zeichenflaeche::defaultFont());
    Fenster::setBlackBackground(this);

    Image2 = new Bildfeld(this, 217, 41, Qt::black);
    Image2->move(56, 8);
    Image2->setPicture(loadPicture(QStringLiteral(":/images/highscore.png")));
    Label1 = Fenster::whiteLabel(this, tr("Platz"), 32, 72);
    Label2 = Fenster::whiteLabel(this, tr("Name"), 100, 72);
    Label3 = Fenster::whiteLabel(this, tr("Punkte"), 200, 72);
    Image1 = new Bildfeld(this, 249, 299, Qt::black, Bildfeld::Resolution::DevicePixels);
    Image1->move(39, 94);
    Image1->installEventFilter(this);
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
    if (!mitZeilen)
        return;
    for (const QString &datei : m_ablage.finde(QFileInfo(m_pfad).absoluteFilePath(), Eintragung::gezeigte(PlatzScore, PlatzName)))
        m_wiederholungen.append(datei);
    // The rows' tooltip, shown over a row with a replay alone.
    const bool mitWiederholung = std::any_of(m_wiederholungen.begin(), m_wiederholungen.end(),
                                             [](const QString &datei) { return !datei.isEmpty(); });
    //: The tooltip of a high-score row whose game can be watched again.
    Image1->setToolTip(mitWiederholung ? tr("Klicken: das Spiel ansehen") : QString());
    tafel.setFontColor(Qt::white);
    for (int k = 1; k <= 10; ++k) {
        const int y = (k - 1) * Zeilenhoehe;
        tafel.textOut(0, y, QString::number(k));
        // A wide name stops short of the score column instead of running into it.
        tafel.textOut(60, y, PlatzName[k], 96);
        tafel.textOut(160, y, QString::number(PlatzScore[k]));
    }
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

QString TForm3::wiederholungBei(int y) const
{
    const int zeile = y / Zeilenhoehe;
    return y >= 0 && zeile < m_wiederholungen.size() ? m_wiederholungen[zeile] : QString();
}

bool TForm3::eventFilter(QObject *objekt, QEvent *e)
{
    if (objekt == Image1 && e->type() == QEvent::ToolTip) {
        const auto *hilfe = static_cast<QHelpEvent *>(e);
        if (wiederholungBei(hilfe->pos().y()).isEmpty()) {
            QToolTip::hideText();
        } else {
            const int oben = hilfe->pos().y() / Zeilenhoehe * Zeilenhoehe;
            QToolTip::showText(hilfe->globalPos(), Image1->toolTip(), Image1, QRect(0, oben, Image1->width(), Zeilenhoehe));
        }
        return true;
    }
    if (objekt == Image1 && e->type() == QEvent::MouseButtonRelease) {
        const auto *maus = static_cast<QMouseEvent *>(e);
        const QString datei = wiederholungBei(int(maus->position().y()));
        if (maus->button() == Qt::LeftButton && !datei.isEmpty())
            emit wiederholungGewaehlt(datei);
    }
    return Formular<QWidget>::eventFilter(objekt, e);
}

void TForm3::keyPressEvent(QKeyEvent *e)
{
    if (!Fenster::closeOnEscape(this, e))
        Formular<QWidget>::keyPressEvent(e);
}
