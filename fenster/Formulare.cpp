// SPDX-FileCopyrightText: 2026-2027 Zyrabon developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "Formulare.h"

#include "Anwendungsdienst.h"
#include "Fenster.h"
#include "Fokusstil.h"
#include "Protokoll.h"
#include "Spielerordner.h"
#include "Unit1.h"
#include "Unit2.h"
#include "Unit3.h"
#include "Unit4.h"
#include "Unit5.h"
#include "Unit6.h"
#include "Zugang.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QLibraryInfo>
#include <QLineEdit>
#include <QLocale>
#include <QMessageBox>
#include <QTimer>
#include <QWindow>

namespace {
QList<QWidget *> erzeugt;
QMetaObject::Connection speicherfehlerMelden;
QMetaObject::Connection wiederholungMelden;

template<typename Fenster, typename Signal>
void leiteUm(QMetaObject::Connection &verbindung, Fenster *fenster, Signal signal, const std::function<void(const QString &)> &melde)
{
    QObject::disconnect(verbindung);
    verbindung = QObject::connect(fenster, signal, fenster, melde);
}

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

// The player's sound as the settings file keeps it.
Tonregler gelesenerTon(const Einstellungsdatei &einstellungen)
{
    Tonregler ton;
    ton.lies(einstellungen);
    return ton;
}

// The demo after a minute without input, on unless key "demo" in [General] is "false".
const QString Allgemein = QStringLiteral("General");
const QString DemoSchluessel = QStringLiteral("demo");

bool demo(const Einstellungsdatei &einstellungen)
{
    return einstellungen.readString(Allgemein, DemoSchluessel).compare(u"false", Qt::CaseInsensitive) != 0;
}

// German, in which the game's texts are written, for a desktop that names no language; English for
// one that names only languages the game does not speak.
const QString Deutsch = QStringLiteral("de");
const QString Englisch = QStringLiteral("en");

// Where the compiled translation of that name is embedded.
QString uebersetzungsdatei(const QString &name)
{
    return QStringLiteral(":/i18n/zyrabon_%1.qm").arg(name);
}

// Passes the cues on to a sound that the program's caller keeps.
class Weitergabe : public Klang
{
public:
    explicit Weitergabe(Klang &ziel)
        : m_ziel(ziel)
    {
    }
    void play(int cue) override { m_ziel.play(cue); }
    void setVolume(int level) override { m_ziel.setVolume(level); }

private:
    Klang &m_ziel;
};
} // namespace

QString Highscorepfad(bool ausDemMenue)
{
    if (!ausDemMenue)
        return TForm3::StandardPfad;
    const QString pfad = Spielerordner::filePath(Spielerordner::Folder::Data, QStringLiteral("zyrabon/Highscore.ini"));
    return pfad.isEmpty() ? TForm3::StandardPfad : pfad;
}

QString Einstellungspfad()
{
    return Spielerordner::filePath(Spielerordner::Folder::Config, QStringLiteral("zyrabon/zyrabon.conf"));
}

void ErzeugeFormulare(Klang &klang, Spaltenzufall &zufall, const QString &tabelle)
{
    // A screen reader reads each window by its kind, from its first moment.
    Zugang::install();
    // Form1 loads the sprites; Form4 sets the game settings before any game can start.
    Form1 = merke(new TForm1(klang, zufall));
    // Every window of the game, and every message box it shows, carries the game's icon.
    Fenster::setApplicationIcon(QStringLiteral(":/images/icon-256.png"));
    Form3 = merke(new TForm3);
    Form4 = merke(new TForm4);
    Form2 = merke(new TForm2);
    Form5 = merke(new TForm5);
    Form6 = merke(new TForm6);
    // The windows the player opens stay above the main window on every desktop, also above the
    // main window full screen: the game-over dialog above the game that just ended.
    for (QWidget *fenster : {static_cast<QWidget *>(Form3), static_cast<QWidget *>(Form4), static_cast<QWidget *>(Form5),
                              static_cast<QWidget *>(Form6)})
        Fenster::keepAbove(fenster, Form1);
    Form1->setProtokoll(&Form2->protokoll());
    Form1->setEinstellungen(&Form4->Einstellungen);
    QObject::connect(Form1, &TForm1::optionenGewaehlt, Form4, [] { Fenster::show(Form4); });
    QObject::connect(Form4, &TForm4::steuerungGewaehlt, Form6, [] { Fenster::show(Form6); });
    Form6->verbinde(&Form1->Belegung);
    QObject::connect(Form1, &TForm1::highscoreGewaehlt, Form3, [] { Fenster::show(Form3); });
    QObject::connect(Form1, &TForm1::spielVorbei, Form5, &TForm5::holeNachVorn);
    // A window manager may lay the main window full screen over everything, its own dialogs too:
    // after a game that ended, the dialog that takes the name comes back in front.
    QObject::connect(Form1, &TForm1::vollbildGewechselt, Form5, [] {
        if (Form5->isVisible() && Form1->kern().Spiel.SpielEnde)
            Form5->holeNachVorn();
    });
    // The table comes forward even when it is open behind other windows: its activation records the score.
    QObject::connect(Form5, &TForm5::eintragenGewaehlt, Form3, [] { Fenster::bringToFront(Form3); });
    // The table's window takes the dialog's place.
    QObject::connect(Form3, &TForm3::aktiviert, Form5, &QWidget::hide);
    MeldeSpeicherfehler([](const QString &meldung) {
        QMessageBox::critical(Form3, QStringLiteral("Zyrabon"), meldung);
    });
    MeldeAbgelehnteWiederholung([](const QString &meldung) {
        QWidget *aktiv = QApplication::activeWindow();
        QMessageBox::warning(aktiv ? aktiv : Form1, QStringLiteral("Zyrabon"), meldung);
    });
    Form5->verbinde([] { return Form1->kern().Spiel.Punkte; });
    const QString tabellenpfad = tabelle.isEmpty() ? TForm3::StandardPfad : tabelle;
    Form3->verbinde({[] { return Form5->NameEdit->text(); },
                     [] { return Form1->kern().Spiel.Punkte; },
                     [] { Form1->kern().Spiel.Punkte = 0; },
                     [](int punkte) -> std::optional<Wiederholung> {
                         const Spielstand &spiel = Form1->kern().Spiel;
                         if (!Form1->aufzeichnung().gueltig())
                             return std::nullopt;
                         Wiederholung wiederholung;
                         wiederholung.punkte = punkte;
                         wiederholung.aufzeichnung = Form1->aufzeichnung();
                         wiederholung.schlusswert = Pruefwert(spiel);
                         return wiederholung;
                     }},
                    tabellenpfad);
    Form1->Vorfuehrer->setTabelle(QFileInfo(tabellenpfad).absoluteFilePath());
    // A row's replay plays in the main window; the demo shows the table's best game.
    QObject::connect(Form3, &TForm3::wiederholungGewaehlt, Form1->Vorfuehrer, &Vorfuehrung::zeigeDatei);
    // A replay file from anywhere, chosen in the table's file dialog.
    QObject::connect(Form3, &TForm3::dateiGewaehlt, Form1->Vorfuehrer,
                     [](const QString &datei) { OeffneWiederholung(QFile::encodeName(datei)); });
    // The table, which stands above the main window, makes way for the game it offered.
    QObject::connect(Form1->Vorfuehrer, &Vorfuehrung::begonnen, Form3, [](Vorfuehrung::Art art) {
        if (art == Vorfuehrung::Art::Wiederholung && Form3->isVisible()) {
            Form3->hide();
            Form1->raise();
            Form1->activateWindow();
        }
    });
    Form1->Vorfuehrer->setBesteWiederholung([] { return Wiederholungsablage::lies(Form3->besteWiederholung()).wiederholung; });
    Form1->show();
}

void MeldeSpeicherfehler(const std::function<void(const QString &)> &melde)
{
    leiteUm(speicherfehlerMelden, Form3, &TForm3::speichernAbgelehnt, melde);
}

void MeldeAbgelehnteWiederholung(const std::function<void(const QString &)> &melde)
{
    leiteUm(wiederholungMelden, Form1->Vorfuehrer, &Vorfuehrung::abgelehnt, melde);
}

QString Sprache(const QStringList &sprachen)
{
    bool benannt = false;
    for (const QString &sprache : sprachen) {
        const QLocale ort(sprache);
        if (ort.language() == QLocale::C) {
            // A name Qt does not know is still a language the player reads; C and POSIX name none.
            const QString name = sprache.section(u'.', 0, 0);
            benannt = benannt || !(name.isEmpty() || name == u"C" || name == u"POSIX");
            continue;
        }
        benannt = true;
        if (ort.language() == QLocale::German)
            return Deutsch;
        // The region's translation first ("pt_BR"), then the language's ("en"), then another region's.
        const QString code = QLocale::languageToCode(ort.language());
        for (const QString &name : {ort.name(), code}) {
            if (QFile::exists(uebersetzungsdatei(name)))
                return name;
        }
        const QStringList andere = QDir(QStringLiteral(":/i18n"))
                                       .entryList({QStringLiteral("zyrabon_%1_*.qm").arg(code)}, QDir::Files, QDir::Name);
        if (!andere.isEmpty())
            return QFileInfo(andere.first()).completeBaseName().section(u'_', 1);
    }
    return benannt ? Englisch : Deutsch;
}

Uebersetzungen::Uebersetzungen()
    : m_sprache(Sprache(QLocale().uiLanguages()))
{
    // Qt's own for German too: the game's German needs no translation, Qt's names of keys and buttons do.
    if (m_qt.load(QLocale(m_sprache), QStringLiteral("qtbase"), QStringLiteral("_"),
                  QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        QCoreApplication::installTranslator(&m_qt);
    if (m_sprache != Deutsch && m_spiel.load(uebersetzungsdatei(m_sprache)))
        QCoreApplication::installTranslator(&m_spiel);
}

void OeffneWiederholung(const QByteArray &datei)
{
    Fenster::bringToFront(Form1);
    Form1->Vorfuehrer->oeffneDatei(datei);
}

void NimmUebergaben(Anwendungsdienst &dienst)
{
    QObject::connect(&dienst, &Anwendungsdienst::vorholen, Form1, [] { Fenster::bringToFront(Form1); });
    QObject::connect(&dienst, &Anwendungsdienst::oeffnen, Form1, &OeffneWiederholung);
}

QList<QWidget *> AlleFormulare()
{
    return erzeugt;
}

void FreigebenFormulare()
{
    while (!erzeugt.isEmpty())
        delete erzeugt.takeLast();
    Form6 = nullptr;
    Form5 = nullptr;
    Form2 = nullptr;
    Form4 = nullptr;
    Form3 = nullptr;
    Form1 = nullptr;
}

Programm::Programm(Klang *klang, Spaltenzufall *zufall, const QString &tabelle)
    : m_einstellungen(Einstellungspfad())
    , m_ton(gelesenerTon(m_einstellungen))
    , m_klang(
        [klang]() -> std::unique_ptr<Klang> {
            if (klang)
                return std::make_unique<Weitergabe>(*klang);
            return std::make_unique<PulseKlang>();
        },
        m_ton.stumm(), m_ton.stufe())
    , m_wache(QStringLiteral("Zyrabon"))
{
    QApplication::setApplicationName(QStringLiteral("Zyrabon"));
    // The name of the menu entry, which a Wayland compositor takes as the window's app id.
    QGuiApplication::setDesktopFileName(QStringLiteral("org.zyrabon.Zyrabon"));
    // The main window ends the program itself, whatever other window is still open.
    QApplication::setQuitOnLastWindowClosed(false);
    Fokusstil::install();
    Fenster::deferExtensionIcon();
    ErzeugeFormulare(m_klang, zufall ? *zufall : m_zufall, tabelle);
    QObject::connect(&m_pad, &Spielpad::pressed, &m_padsteuerung, &Padsteuerung::gedrueckt);
    QObject::connect(Form1, &TForm1::angehalten, &m_pad, &Spielpad::stopRepeat);
    QObject::connect(&m_pad, &Spielpad::connectedChanged, Form5->PadHinweis, &QWidget::setVisible);
    QObject::connect(Form1, &TForm1::stummschaltenGewaehlt, Form1, [this] { stelleTon(&Tonregler::schalteStumm); });
    QObject::connect(Form1, &TForm1::leiserGewaehlt, Form1, [this] { stelleTon(&Tonregler::leiser); });
    QObject::connect(Form1, &TForm1::lauterGewaehlt, Form1, [this] { stelleTon(&Tonregler::lauter); });
    Form1->Belegung.lies(m_einstellungen);
    Form1->Vorfuehrer->setDemo(demo(m_einstellungen));
    // The controls window shows the bindings just read.
    Form6->verbinde(&Form1->Belegung);
    QObject::connect(Form6, &TForm6::belegungGeaendert, Form6, [this] {
        Form1->Belegung.schreibe(m_einstellungen);
        m_einstellungen.save();
    });
    new PadNachErstemBild(Form1->windowHandle(), m_pad);
    //: What the desktop may show as the reason it keeps the screen on.
    m_wache.setReason(QCoreApplication::translate("Programm", "Ein Spiel oder eine Wiederholung läuft"));
    m_wache.setWindow(Form1->windowHandle());
    QObject::connect(Form1, &TForm1::zustandGeaendert, &m_wache, [this] { folgeWache(); });
    QObject::connect(Form1->Vorfuehrer, &Vorfuehrung::begonnen, &m_wache, [this] { folgeWache(); });
    QObject::connect(Form1->Vorfuehrer, &Vorfuehrung::beendet, &m_wache, [this] { folgeWache(); });
}

void Programm::folgeWache()
{
    const bool spiel = Form1->spielLaeuft() && !Form1->pausiert();
    // A replay goes on in a minimised window, where nobody watches it.
    const bool vorfuehrung = Form1->Vorfuehrer->laeuft() && !Form1->isMinimized();
    m_wache.hold(spiel || vorfuehrung);
}

void Programm::stelleTon(void (Tonregler::*schritt)())
{
    (m_ton.*schritt)();
    m_klang.setMuted(m_ton.stumm());
    m_klang.setVolume(m_ton.stufe());
    // A press at the end of the scale changes nothing, and the file is left alone.
    if (m_ton.schreibe(m_einstellungen))
        m_einstellungen.save();
    Form1->zeigeTon(m_ton.stumm(), m_ton.stufe());
}

Programm::~Programm()
{
    // Released before the windows go, which tell nothing more.
    m_wache.hold(false);
    QObject::disconnect(Form1, nullptr, &m_wache, nullptr);
    QObject::disconnect(Form1->Vorfuehrer, nullptr, &m_wache, nullptr);
    FreigebenFormulare();
}
