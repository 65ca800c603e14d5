#pragma once

#include "Formular.h"
#include "Tabelle.h"

#include <QString>
#include <QWidget>
#include <functional>

class Bildfeld;
class IniDatei;
class QLabel;

// The high-score window: on activation it records the last score, sorts the eleven places, saves
// them to Highscore.ini and draws the ten best as a table.
class TForm3 : public Formular<QWidget>
{
    Q_OBJECT
public:
    explicit TForm3(QWidget *parent = nullptr);

    // The table file, relative to the working directory.
    static inline const QString Pfad = QStringLiteral("./Highscore.ini");

    Tabelle<int, 11> PlatzScore;
    Tabelle<QString, 11> PlatzName;

    Bildfeld *Image2;
    QLabel *Label1;
    QLabel *Label2;
    QLabel *Label3;
    Bildfeld *Image1;

    // How a refused save is told to the player; a message box unless a test looks on.
    std::function<void(const QString &)> zeigeFehler;

    void OnActivate() override;
    void NeuePunkteUebernehmen();
    void PunkteAuslesen();
    void PunkteAusgeben();
    void RichtigSpeichern();
    void InsertionSort();

private:
    // Runs arbeit on the file of the activation under way, or on the file opened for it alone.
    void mitDatei(const std::function<void(IniDatei &)> &arbeit);

    // The file while OnActivate runs: locked and read once for the whole flow.
    IniDatei *m_datei = nullptr;
};

extern TForm3 *Form3;
