#pragma once

#include "Formular.h"
#include "Tastenbelegung.h"

#include <QWidget>

class QLabel;
class QPushButton;
class QTableWidget;

// The controls window: each action with its two keys and its pad button. A chosen key cell takes
// the next key pressed (Escape cancels), a chosen pad cell the next pad button; "Standard" brings
// back every default.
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
    bool wartet() const { return m_wartet; }
    // The pad button for the waiting pad cell; false when no pad cell waits.
    bool nimmKnopf(const QString &knopf);

signals:
    // A binding changed: it is to be kept.
    void belegungGeaendert();

protected:
    // Escape closes the window as its title bar's close button does.
    void keyPressEvent(QKeyEvent *e) override;
    bool eventFilter(QObject *objekt, QEvent *e) override;

private:
    void zeige();
    void beendeWarten();
    static QString anleitung();

    Tastenbelegung *m_belegung = nullptr;
    bool m_wartet = false;
};

extern TForm6 *Form6;
