#pragma once

#include "Aufzeichnung.h"
#include "Formular.h"
#include "Tabelle.h"
#include "Wiederholungsablage.h"

#include <QString>
#include <QStringList>
#include <QWidget>
#include <functional>
#include <optional>

class Bildfeld;
class IniDatei;
class QLabel;

// The high-score window: on activation it records the last score, sorts the eleven places, saves
// them to Highscore.ini and draws the ten best as a table. The replay of a recorded game is kept
// beside (Wiederholungsablage); a row whose entry has one says so in a tooltip and offers it on a click.
class TForm3 : public Formular<QWidget>
{
    Q_OBJECT
public:
    explicit TForm3(QWidget *eltern = nullptr);

    // The table file of an installation, relative to the working directory.
    static inline const QString StandardPfad = QStringLiteral("./Highscore.ini");

    // Where the finished game's entry comes from: the player's name, the score, and how to clear the
    // score once it is recorded; and the replay of the game that made a score (its recording, score
    // and check value), none when no recording holds that game.
    struct Eintragsquelle
    {
        std::function<QString()> name;
        std::function<int()> punkte;
        std::function<void()> punkteLoeschen;
        std::function<std::optional<Wiederholung>(int punkte)> wiederholung;
    };
    // Sets the entry's source and the table file; both must be set before the first activation.
    void verbinde(Eintragsquelle quelle, const QString &pfad);
    const QString &pfad() const { return m_pfad; }
    // The replay file of the best entry of the table, as its file holds it now, that has one; empty if none.
    QString besteWiederholung() const;

    Tabelle<int, 11> PlatzScore;
    Tabelle<QString, 11> PlatzName;

    Bildfeld *Image2;
    QLabel *Label1;
    QLabel *Label2;
    QLabel *Label3;
    Bildfeld *Image1;

    void OnActivate() override;
    void NeuePunkteUebernehmen();
    void PunkteAuslesen();
    void PunkteAusgeben();
    void RichtigSpeichern();
    void InsertionSort();

signals:
    // Sent first thing on each activation, while the table is not yet read.
    void aktiviert();
    // The table could not be saved; meldung says why. Sent once the file is unlocked again.
    void speichernAbgelehnt(const QString &meldung);
    // The player clicked a row whose entry has a replay, kept in datei.
    void wiederholungGewaehlt(const QString &datei);

protected:
    // Escape closes the table as its title bar's close button does.
    void keyPressEvent(QKeyEvent *e) override;
    // The rows' tooltips and clicks on Image1.
    bool eventFilter(QObject *objekt, QEvent *e) override;

private:
    // Runs arbeit on the file of the activation under way, or on the file opened for it alone.
    void mitDatei(const std::function<void(IniDatei &)> &arbeit);
    // The replay file of the row at y in Image1; empty for none.
    QString wiederholungBei(int y) const;
    // The ten shown places.
    std::vector<Wiederholungsablage::Eintrag> gezeigtePlaetze() const;

    // The file while OnActivate runs: locked and read once for the whole flow.
    IniDatei *m_datei = nullptr;
    Eintragsquelle m_quelle;
    QString m_pfad;
    Wiederholungsablage m_ablage;
    // The replay file of each drawn row, from the top; empty where there is none.
    QStringList m_wiederholungen;
};

extern TForm3 *Form3;
