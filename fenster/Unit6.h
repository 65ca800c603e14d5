// SPDX-FileCopyrightText: 2026-2027 Zyrabon developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "Formular.h"
#include "Tastenbelegung.h"

#include <QWidget>

class QLabel;
class QPushButton;
class QTableWidget;

// The controls window: each action with its two keys and its pad button, named as the player reads
// them (Anzeigename), as are the keys its messages name. A chosen key cell takes the next key
// pressed (Escape cancels), a chosen pad cell the next pad button; "Standard" brings back every default.
class TForm6 : public Formular<QWidget>
{
    Q_OBJECT
public:
    explicit TForm6(QWidget *eltern = nullptr);

    // The bindings the window shows and changes; must outlive the window.
    void verbinde(Tastenbelegung *belegung);

    QTableWidget *Tabelle;
    QLabel *Hinweis;
    QPushButton *Belegen;
    QPushButton *Standard;
    QPushButton *Schliessen;

    // Waits for a key or pad button for the current cell.
    void BelegenClick();
    void StandardClick();
    // True while a cell waits for its key or button.
    bool wartet() const { return m_wartet != Warten::Nicht; }
    // A pad button while a cell waits: a waiting pad cell takes it, a waiting key cell only lets b
    // cancel. False, and nothing happens, while no cell waits.
    bool nimmKnopf(const QString &knopf);

signals:
    // A binding changed: it is to be kept.
    void belegungGeaendert();

protected:
    void showEvent(QShowEvent *e) override;
    // Escape closes the window as its title bar's close button does.
    void keyPressEvent(QKeyEvent *e) override;
    bool eventFilter(QObject *objekt, QEvent *e) override;
    // A cell waits only while the window is the active one.
    void changeEvent(QEvent *e) override;

private:
    // What the waiting cell takes: nothing, a key, or a pad button.
    enum class Warten { Nicht, Taste, Knopf };

    void zeige();
    // The binding is kept and shown; meldung, if any, says why it is not the one asked for.
    void beendeWarten(const QString &meldung = {});
    void brichAb();
    static QString anleitung();

    Tastenbelegung *m_belegung = nullptr;
    Warten m_wartet = Warten::Nicht;
    // The cell that waits, which the next key or button goes to wherever the current cell moves.
    int m_zeile = 0;
    int m_spalte = 0;
};

extern TForm6 *Form6;
