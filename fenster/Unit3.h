// SPDX-FileCopyrightText: 2026-2027 Zyrabon developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "Aufzeichnung.h"
#include "Eintragung.h"
#include "Formular.h"
#include "Tabelle.h"
#include "Tafel.h"
#include "Wiederholungsablage.h"

#include <QString>
#include <QStringList>
#include <QWidget>
#include <functional>
#include <optional>

class Bildfeld;
class QLabel;
class QPushButton;

// The high-score window: on activation it records the last score into Highscore.ini (Eintragung)
// and draws the ten best as a table. The replay of a recorded game is kept beside
// (Wiederholungsablage); a row whose entry has one says so in a tooltip and offers it on a click.
class TForm3 : public Formular<QWidget>
{
    Q_OBJECT
public:
    explicit TForm3(QWidget *eltern = nullptr);

    // The table file of an installation, relative to the working directory.
    static inline const QString StandardPfad = QStringLiteral("./Highscore.ini");

    // Where the finished game's entry comes from (see Eintragung::Quelle).
    using Eintragsquelle = Eintragung::Quelle;
    // Sets the entry's source and the table file; both must be set before the first activation.
    void verbinde(Eintragsquelle quelle, const QString &pfad);
    const QString &pfad() const { return m_pfad; }
    // The replay file of the best entry of the table, as its file holds it now, that has one; empty if none.
    QString besteWiederholung() const;

    Eintragung::Punkte PlatzScore;
    Eintragung::Namen PlatzName;

    Bildfeld *Image2;
    QLabel *Label1;
    QLabel *Label2;
    QLabel *Label3;
    // The ten places, drawn; the keys walk its rows and a screen reader reads them.
    Tafel *Image1;
    // "Wiederholung öffnen…": a replay file from anywhere, chosen in the desktop's own file dialog.
    QPushButton *OeffnenButton;

    // The whole recording (Eintragung::trageEin), then the table drawn.
    void OnActivate() override;
    // Each step alone, on the table file locked for it alone.
    void NeuePunkteUebernehmen();
    void PunkteAuslesen();
    void PunkteAusgeben();
    void RichtigSpeichern();
    void InsertionSort();
    // The file dialog's title and its filter for replays.
    static QString oeffnenTitel();
    static QString oeffnenFilter();
    // The file dialog, then what it chose to oeffne().
    void OeffnenButtonClick();
    // A replay file the player chose to watch (dateiGewaehlt); nothing for an empty name.
    void oeffne(const QString &datei);

signals:
    // Sent first thing on each activation, while the table is not yet read.
    void aktiviert();
    // The table could not be saved; meldung says why. Sent once the file is unlocked again.
    void speichernAbgelehnt(const QString &meldung);
    // The player clicked a row whose entry has a replay, kept in datei, or pressed Enter on it.
    void wiederholungGewaehlt(const QString &datei);
    // The player chose a replay file from anywhere to watch, named datei.
    void dateiGewaehlt(const QString &datei);

protected:
    // Escape closes the table as its title bar's close button does.
    void keyPressEvent(QKeyEvent *e) override;
    // The rows' tooltips and clicks on Image1.
    bool eventFilter(QObject *objekt, QEvent *e) override;

private:
    // The rows cleared, and with mitZeilen the ten places drawn with their replays.
    void zeichne(bool mitZeilen);
    // The replay file of the drawn row (from 0 at the top); empty for none.
    QString wiederholungIn(int zeile) const;
    // A row chosen by click, key or a screen reader: its replay, if it has one, is offered.
    void zeileGewaehlt(int zeile);
    Eintragsquelle m_quelle;
    QString m_pfad;
    Wiederholungsablage m_ablage;
    // The replay file of each drawn row, from the top; empty where there is none.
    QStringList m_wiederholungen;
};

extern TForm3 *Form3;
