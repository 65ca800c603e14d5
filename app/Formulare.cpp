#include "Formulare.h"

#include "Fenster.h"
#include "Protokoll.h"
#include "Unit1.h"
#include "Unit2.h"
#include "Unit3.h"
#include "Unit4.h"
#include "Unit5.h"

#include <QApplication>
#include <QIcon>
#include <QLineEdit>
#include <QMessageBox>
#include <QTimer>
#include <QWindow>

namespace {
QList<QWidget *> erzeugt;
QMetaObject::Connection speicherfehlerMelden;

// Starts the gamepad once the main window is first exposed: opening SDL's controller support takes
// from a few to some tens of milliseconds, which the window's first picture does not wait for.
class PadNachErstemBild : public QObject
{
public:
    PadNachErstemBild(QWindow *fenster, Spielpad &pad)
        : QObject(fenster)
        , m_pad(pad)
    {
        fenster->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject *objekt, QEvent *e) override
    {
        if (e->type() == QEvent::Expose && static_cast<QWindow *>(objekt)->isExposed()) {
            QTimer::singleShot(0, &m_pad, &Spielpad::start);
            deleteLater();
        }
        return false;
    }

private:
    Spielpad &m_pad;
};

template<typename T>
T *merke(T *formular)
{
    erzeugt.append(formular);
    return formular;
}
} // namespace

void ErzeugeFormulare(Klang &klang, Spaltenzufall &zufall)
{
    // Form1 loads the sprites; Form4 sets the game settings before any game can start.
    Form1 = merke(new TForm1(klang, zufall));
    // Every window of the game, and every message box it shows, carries the game's icon.
    QApplication::setWindowIcon(QIcon(QStringLiteral(":/images/icon-256.png")));
    Form3 = merke(new TForm3);
    Form4 = merke(new TForm4);
    Form2 = merke(new TForm2);
    Form5 = merke(new TForm5);
    Form1->setProtokoll(&Form2->protokoll());
    Form1->setEinstellungen(&Form4->Einstellungen);
    QObject::connect(Form1, &TForm1::optionenGewaehlt, Form4, [] { Fenster::show(Form4); });
    QObject::connect(Form1, &TForm1::highscoreGewaehlt, Form3, [] { Fenster::show(Form3); });
    QObject::connect(Form1, &TForm1::spielVorbei, Form5, [] { Fenster::show(Form5); });
    QObject::connect(Form5, &TForm5::eintragenGewaehlt, Form3, [] { Fenster::show(Form3); });
    // The table's window takes the dialog's place.
    QObject::connect(Form3, &TForm3::aktiviert, Form5, &QWidget::hide);
    MeldeSpeicherfehler([](const QString &meldung) {
        QMessageBox::critical(Form3, QStringLiteral("Zyrabon"), meldung);
    });
    Form5->verbinde([] { return Form1->kern().Spiel.Punkte; });
    Form3->verbinde({[] { return Form5->NameEdit->text(); },
                     [] { return Form1->kern().Spiel.Punkte; },
                     [] { Form1->kern().Spiel.Punkte = 0; }},
                    TForm3::StandardPfad);
    Form1->show();
}

void MeldeSpeicherfehler(const std::function<void(const QString &)> &melde)
{
    QObject::disconnect(speicherfehlerMelden);
    speicherfehlerMelden = QObject::connect(Form3, &TForm3::speichernAbgelehnt, Form3, melde);
}

QList<QWidget *> AlleFormulare()
{
    return erzeugt;
}

void FreigebenFormulare()
{
    while (!erzeugt.isEmpty())
        delete erzeugt.takeLast();
    Form5 = nullptr;
    Form2 = nullptr;
    Form4 = nullptr;
    Form3 = nullptr;
    Form1 = nullptr;
}

Programm::Programm(Klang *klang, Spaltenzufall *zufall)
{
    QApplication::setApplicationName(QStringLiteral("Zyrabon"));
    // The main window ends the program itself, whatever other window is still open.
    QApplication::setQuitOnLastWindowClosed(false);
    if (!klang) {
        m_ausgabe = std::make_unique<PulseKlang>();
        klang = m_ausgabe.get();
    }
    ErzeugeFormulare(*klang, zufall ? *zufall : m_zufall);
    QObject::connect(&m_pad, &Spielpad::keyPressed, Form1, &TForm1::Tastendruck);
    new PadNachErstemBild(Form1->windowHandle(), m_pad);
}

Programm::~Programm()
{
    FreigebenFormulare();
}
