// SPDX-FileCopyrightText: 2026-2027 Zyrabon developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The game's languages: which one a player's list of languages picks, every text of the windows and
// their dialogs in it, and the data a game writes, which is the same in every language.

#include "Aufnahme.h"
#include "Aufruf.h"
#include "Bildfeld.h"
#include "Formulare.h"
#include "Kernumgebung.h"
#include "Nachspiel.h"
#include "Pruefaufruf.h"
#include "Spielumgebung.h"
#include "Unit3.h"
#include "Unit6.h"
#include "Wiederholungsablage.h"

#include <QAbstractButton>
#include <QAction>
#include <QComboBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QProcess>
#include <QRegularExpression>
#include <QScopeGuard>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QXmlStreamReader>

namespace {

// One text of the translation file: where tr() finds it, the German text and the English one, and
// both as patterns in which each %1 stands for whatever the code fills in.
struct Eintrag
{
    QString kontext;
    QString quelle;
    QString uebersetzung;
    QRegularExpression quellMuster;
    QRegularExpression uebersetzungsMuster;
};

QRegularExpression muster(const QString &text)
{
    QStringList teile = text.split(QRegularExpression(QStringLiteral("%\\d")));
    for (QString &teil : teile)
        teil = QRegularExpression::escape(teil);
    return QRegularExpression(QRegularExpression::anchoredPattern(teile.join(QStringLiteral("(.*)"))));
}

QList<Eintrag> leseUebersetzung()
{
    QFile datei(QStringLiteral(ZY_UEBERSETZUNG));
    if (!datei.open(QIODevice::ReadOnly))
        return {};
    QList<Eintrag> eintraege;
    QXmlStreamReader xml(&datei);
    QString kontext;
    while (!xml.atEnd()) {
        if (xml.readNext() != QXmlStreamReader::StartElement)
            continue;
        if (xml.name() == u"name")
            kontext = xml.readElementText();
        else if (xml.name() == u"source")
            eintraege.append({kontext, xml.readElementText(), {}, {}, {}});
        else if (xml.name() == u"translation") {
            Eintrag &e = eintraege.last();
            e.uebersetzung = xml.readElementText();
            e.quellMuster = muster(e.quelle);
            e.uebersetzungsMuster = muster(e.uebersetzung);
        }
    }
    return eintraege;
}

// One text on screen: which window (by its class, the context of its texts), widget and property shows
// it, and the text.
struct Text
{
    QString wo;
    QString text;
};

void merke(QList<Text> &texte, const QString &wo, const QString &text)
{
    if (!text.isEmpty())
        texte.append({wo, text});
}

// The menu a menu bar opens for the items it has no room for: Qt's own, it only repeats some of the
// bar's items, as many as the bar's width at the moment leaves out.
bool istUeberlaufmenue(const QWidget *w)
{
    const auto *leiste = qobject_cast<const QMenuBar *>(w->parentWidget());
    if (!leiste || !qobject_cast<const QMenu *>(w))
        return false;
    const QList<QAction *> aktionen = leiste->actions();
    return std::none_of(aktionen.begin(), aktionen.end(), [w](const QAction *a) { return a->menu() == w; });
}

// Every text a window shows or can show: its title, and for it and each widget in it the texts,
// tooltips, placeholders, list items, the actions of menus and the picture boxes' overlays.
void sammle(QWidget *fenster, QList<Text> &texte)
{
    const QString name = QString::fromLatin1(fenster->metaObject()->className());
    merke(texte, name + QStringLiteral(" title"), fenster->windowTitle());
    QList<QWidget *> widgets{fenster};
    widgets += fenster->findChildren<QWidget *>();
    for (int i = 0; i < widgets.size(); ++i) {
        QWidget *w = widgets[i];
        if (istUeberlaufmenue(w))
            continue;
        const QString wo = QStringLiteral("%1 %2#%3").arg(name, QString::fromLatin1(w->metaObject()->className())).arg(i);
        merke(texte, wo + QStringLiteral(" toolTip"), w->toolTip());
        merke(texte, wo + QStringLiteral(" statusTip"), w->statusTip());
        merke(texte, wo + QStringLiteral(" whatsThis"), w->whatsThis());
        if (auto *label = qobject_cast<QLabel *>(w))
            merke(texte, wo, label->text());
        if (auto *knopf = qobject_cast<QAbstractButton *>(w))
            merke(texte, wo, knopf->text());
        if (auto *zeile = qobject_cast<QLineEdit *>(w)) {
            merke(texte, wo, zeile->text());
            merke(texte, wo + QStringLiteral(" placeholder"), zeile->placeholderText());
        }
        if (auto *box = qobject_cast<QComboBox *>(w)) {
            merke(texte, wo, box->currentText());
            merke(texte, wo + QStringLiteral(" placeholder"), box->placeholderText());
            for (int k = 0; k < box->count(); ++k)
                merke(texte, wo + QStringLiteral(" item"), box->itemText(k));
        }
        // A table's headers and its first column; the other cells name keys and pad buttons.
        if (auto *tabelle = qobject_cast<QTableWidget *>(w)) {
            for (int k = 0; k < tabelle->columnCount(); ++k)
                merke(texte, wo + QStringLiteral(" header"), tabelle->horizontalHeaderItem(k)->text());
            for (int k = 0; k < tabelle->rowCount(); ++k)
                merke(texte, wo + QStringLiteral(" item"), tabelle->item(k, 0)->text());
        }
        if (auto *feld = qobject_cast<Bildfeld *>(w)) {
            for (const QString &zeile : feld->overlay())
                merke(texte, wo + QStringLiteral(" overlay"), zeile);
            merke(texte, wo + QStringLiteral(" note"), feld->note());
        }
        for (const QAction *aktion : w->actions()) {
            merke(texte, wo + QStringLiteral(" action"), aktion->text());
            merke(texte, wo + QStringLiteral(" action toolTip"), aktion->toolTip());
            merke(texte, wo + QStringLiteral(" action statusTip"), aktion->statusTip());
        }
    }
}

void sammleAlle(QList<Text> &texte)
{
    for (QWidget *fenster : AlleFormulare())
        sammle(fenster, texte);
}

// The lines zyrabon --verify writes for a replay that agrees, one for each way a replay can disagree
// and each kind of file it refuses. The files are named from the working folder, so that the texts
// are the same in every run.
void sammlePruefung(QList<Text> &texte)
{
    QDir().mkdir(QStringLiteral("pruefen"));
    const Wiederholung w = spiele(2, Mittel, 60).wiederholung;
    const QByteArray gut = w.text();
    const QByteArray punkte = "Punkte: " + QByteArray::number(w.punkte) + '\n';
    QByteArray mehrPunkte = gut;
    mehrPunkte.replace(punkte, "Punkte: " + QByteArray::number(w.punkte + 100) + '\n');
    QByteArray neuer = gut;
    neuer.replace("Zyrabon-Wiederholung 1\n", "Zyrabon-Wiederholung 2\n");
    const QList<QPair<QString, QByteArray>> dateien{
        {u"gut"_qs, gut},
        {u"pruefwert"_qs, anderePruefziffer(gut, "=")},
        {u"schluss"_qs, anderePruefziffer(gut, "Schluss: ")},
        {u"punkte"_qs, mehrPunkte},
        {u"neuer"_qs, neuer},
        {u"kaputt"_qs, gut.first(gut.indexOf("Stand: "))},
        {u"leer"_qs, {}},
    };
    for (const auto &[name, bytes] : dateien)
        schreibeBytes(QStringLiteral("pruefen/") + name, bytes);
    QFile gross(QStringLiteral("pruefen/gross"));
    if (gross.open(QIODevice::WriteOnly))
        gross.resize(Wiederholung::MaxGroesse + 1);
    gross.close();
    QFile::link(QStringLiteral("schleife"), QStringLiteral("pruefen/schleife"));
    for (const char *name : {"gut", "pruefwert", "schluss", "punkte", "neuer", "kaputt", "leer", "gross", "schleife",
                             "nirgends", "."}) {
        QString aus, fehler;
        QTextStream ausStrom(&aus), fehlerStrom(&fehler);
        pruefeDatei(QByteArray("pruefen/") + name, ausStrom, fehlerStrom);
        for (const QString &zeile : (aus + fehler).split(u'\n', Qt::SkipEmptyParts))
            merke(texte, QStringLiteral("Pruefen ") + QLatin1String(name), zeile);
    }
    merke(texte, QStringLiteral("Pruefen Aufruf"), aufrufHinweis());
}

// What the game's command line answers: the help, an unknown option, two files, no display.
void sammleBefehlszeile(QList<Text> &texte)
{
    merke(texte, QStringLiteral("Befehlszeile help"), hilfetext());
    for (const QList<const char *> &argumente : {QList<const char *>{"zyrabon", "--bogus"},
                                                 QList<const char *>{"zyrabon", "a", "b"}})
        merke(texte, QStringLiteral("Befehlszeile refused"),
              aufrufText(liesAufruf(int(argumente.size()), argumente.data())).chopped(1));
    merke(texte, QStringLiteral("Befehlszeile display"), keineAnzeigeText().chopped(1));
}

// The texts of all the windows in the language the program picks now, in every state that changes
// one: freshly made, the options before and after a preset, a replay and the demo playing, the messages
// for replays that cannot be played, a game started, scored and held, its sound set, the game-over dialog, the
// high-score table with a replay and the message when the table cannot be saved; and what --verify tells.
QList<Text> alleTexte()
{
    QList<Text> texte;
    Arbeitsordner ordner;
    if (!ordner.bereit)
        return {};
    // Settings of this collection's own: the sound set below starts from its defaults in every run.
    const QByteArray konfigVorher = qgetenv("XDG_CONFIG_HOME");
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(ordner.path()));
    const auto konfigZurueck = qScopeGuard([&] { qputenv("XDG_CONFIG_HOME", konfigVorher); });
    Spielumgebung u;
    sammleAlle(texte);
    // What the desktop may show while the game keeps the screen on.
    merke(texte, QStringLiteral("Bildschirmwache"), u.programm.bildschirmwache().reason());

    Form4->Timer1Timer();
    sammle(Form4, texte);
    Form4->RadioButton1Click();
    Form4->Timer1Timer();
    sammle(Form4, texte);

    // The controls window waiting for a key, then for a pad button.
    for (const int spalte : {1, 3}) {
        Form6->Tabelle->setCurrentCell(0, spalte);
        Form6->BelegenClick();
        sammle(Form6, texte);
    }
    // ... and refusing a key: fire's last one, then one it cannot bind.
    for (const int taste : {int(Qt::Key_Space), int(Qt::Key_unknown)}) {
        Form6->Tabelle->setCurrentCell(static_cast<int>(Tastenbelegung::Aktion::Feuer2), 2);
        Form6->BelegenClick();
        QKeyEvent druck(QEvent::KeyPress, taste, Qt::NoModifier);
        QCoreApplication::sendEvent(Form6->Tabelle, &druck);
        sammle(Form6, texte);
    }

    // The message box the next turn of the event loop finds open, collected and closed.
    const auto sammleMeldung = [&] {
        QTimer::singleShot(0, [&] {
            if (auto *meldung = qobject_cast<QMessageBox *>(QApplication::activeModalWidget())) {
                sammle(meldung, texte);
                meldung->reject();
            }
        });
    };

    // A replay and the demo under their marks; the messages for replays that cannot be played: a
    // damaged one, one of a newer version, one of another table (the built-in demo belongs to none).
    for (const auto art : {Vorfuehrung::Art::Wiederholung, Vorfuehrung::Art::Demo}) {
        Form1->Vorfuehrer->spiele(eingebauteDemo(), art);
        sammle(Form1, texte);
    }
    // ... and a replay without a name, under the mark alone.
    Wiederholung namenlos = eingebauteDemo();
    namenlos.name.clear();
    Form1->Vorfuehrer->spiele(namenlos, Vorfuehrung::Art::Wiederholung);
    sammle(Form1, texte);
    Form1->Vorfuehrer->beende();
    const QByteArray demo = eingebauteDemo().text();
    for (const QByteArray &bytes : {QByteArray("kaputt"), QByteArray(demo).replace("Wiederholung 1", "Wiederholung 9"), demo}) {
        schreibeBytes(QStringLiteral("w.zyrw"), bytes);
        sammleMeldung();
        Form1->Vorfuehrer->zeigeDatei(QStringLiteral("w.zyrw"));
    }

    // The file dialog of the table window, as it is titled and filters.
    merke(texte, QStringLiteral("TForm3 dialog title"), TForm3::oeffnenTitel());
    merke(texte, QStringLiteral("TForm3 dialog filter"), TForm3::oeffnenFilter());

    Form1->Start1Click();
    // A replay handed over while the game runs.
    sammleMeldung();
    Form1->Vorfuehrer->oeffneDatei(QByteArrayLiteral("w.zyrw"));
    Form1->Timer1Timer();
    Form1->pausiere();
    sammle(Form1, texte);
    // The sound set a level down, then muted, as the mark over the playfield tells.
    for (const int taste : {int(Qt::Key_Minus), int(Qt::Key_M)}) {
        Form1->Tastendruck(taste);
        sammle(Form1, texte);
    }
    Form1->GameOver();
    Form5->OnActivate();
    sammle(Form5, texte);

    // A row of the table whose game has a replay, kept in a data folder of this run's own.
    QTemporaryDir daten;
    const QByteArray datenVorher = qgetenv("XDG_DATA_HOME");
    qputenv("XDG_DATA_HOME", QFile::encodeName(daten.path()));
    const QString tabelle = QDir::current().absoluteFilePath(QStringLiteral("Highscore.ini"));
    const Wiederholungsablage ablage;
    Form5->NameEdit->setText(QStringLiteral("Anna"));
    Form1->kern().Spiel.Punkte = 100;
    ablage.speichere(begonneneWiederholung(tabelle, QStringLiteral("Anna"), 100, QDateTime::currentDateTimeUtc()));
    Form3->OnActivate();
    sammle(Form3, texte);
    qputenv("XDG_DATA_HOME", datenVorher);
    QFile::remove(tabelle);

    // A folder where the table should be: the save is refused and a message box says so.
    QDir().mkdir(QStringLiteral("Highscore.ini"));
    sammleMeldung();
    Form3->OnActivate();
    sammle(Form3, texte);
    sammlePruefung(texte);
    sammleBefehlszeile(texte);
    return texte;
}

QLocale deutsch()
{
    return QLocale(QLocale::German, QLocale::Germany);
}

QLocale englisch()
{
    return QLocale(QLocale::English, QLocale::UnitedStates);
}

} // namespace

class SpracheTest : public QObject
{
    Q_OBJECT

    QList<Eintrag> m_eintraege;

    // The entry whose German text in the window's context matches text, or failing that the only
    // entry that does in any context; nullptr when none does.
    const Eintrag *eintragFuer(const QString &kontext, const QString &text, QRegularExpressionMatch &treffer) const
    {
        const Eintrag *gefunden = nullptr;
        for (const Eintrag &e : m_eintraege) {
            QRegularExpressionMatch m = e.quellMuster.match(text);
            if (!m.hasMatch())
                continue;
            if (e.kontext == kontext) {
                treffer = m;
                return &e;
            }
            if (!gefunden) {
                treffer = m;
                gefunden = &e;
            }
        }
        return gefunden;
    }

    // What the German text is to read in English: its entry's translation with the same values
    // filled in, or the text itself when it is none of the translated ones.
    QString uebersetzt(const Text &text) const
    {
        QRegularExpressionMatch treffer;
        const Eintrag *e = eintragFuer(text.wo.section(u' ', 0, 0), text.text, treffer);
        if (!e)
            return text.text;
        QString ergebnis = e->uebersetzung;
        for (int k = 1; k <= treffer.lastCapturedIndex(); ++k)
            ergebnis = ergebnis.arg(treffer.captured(k));
        return ergebnis;
    }

    // True when text is one of the translation's German texts that English says differently, and
    // no English text as well (as "Medium", a preset in both languages and a speed in English).
    bool istDeutsch(const QString &text) const
    {
        const auto passt = [&text](const QRegularExpression &m) { return m.match(text).hasMatch(); };
        return std::any_of(m_eintraege.begin(), m_eintraege.end(),
                           [&](const Eintrag &e) { return e.quelle != e.uebersetzung && passt(e.quellMuster); })
            && std::none_of(m_eintraege.begin(), m_eintraege.end(),
                            [&](const Eintrag &e) { return passt(e.uebersetzungsMuster); });
    }

    bool istEnglisch(const QString &text) const
    {
        const auto passt = [&text](const QRegularExpression &m) { return m.match(text).hasMatch(); };
        return std::any_of(m_eintraege.begin(), m_eintraege.end(),
                           [&](const Eintrag &e) { return e.quelle != e.uebersetzung && passt(e.uebersetzungsMuster); })
            && std::none_of(m_eintraege.begin(), m_eintraege.end(), [&](const Eintrag &e) { return passt(e.quellMuster); });
    }

private slots:
    void initTestCase()
    {
        m_eintraege = leseUebersetzung();
        QVERIFY(!m_eintraege.isEmpty());
        for (const Eintrag &e : m_eintraege)
            QVERIFY2(!e.uebersetzung.isEmpty(), qPrintable(e.quelle));
    }

    void theFirstLanguageWithATranslationOrGermanWins_data()
    {
        QTest::addColumn<QStringList>("sprachen");
        QTest::addColumn<QString>("datei");
        const QString en = QStringLiteral(":/i18n/zyrabon_en.qm");
        QTest::newRow("English") << QStringList{u"en"_qs, u"en-Latn-US"_qs, u"en-US"_qs} << en;
        QTest::newRow("British English") << QStringList{u"en-GB"_qs, u"en-Latn-GB"_qs, u"en"_qs} << en;
        QTest::newRow("French, then English") << QStringList{u"fr"_qs, u"fr-FR"_qs, u"en"_qs, u"en-US"_qs} << en;
        QTest::newRow("German") << QStringList{u"de-DE"_qs, u"de-Latn-DE"_qs, u"de"_qs} << QString();
        QTest::newRow("Austrian German, then English") << QStringList{u"de-AT"_qs, u"en"_qs} << QString();
        QTest::newRow("German before English") << QStringList{u"de"_qs, u"de-DE"_qs, u"en"_qs} << QString();
        QTest::newRow("French alone") << QStringList{u"fr-FR"_qs, u"fr"_qs} << QString();
        QTest::newRow("C locale") << QStringList{u"C"_qs} << QString();
        QTest::newRow("C, then English") << QStringList{u"C"_qs, u"en"_qs} << en;
        QTest::newRow("none") << QStringList() << QString();
    }

    void theFirstLanguageWithATranslationOrGermanWins()
    {
        QFETCH(QStringList, sprachen);
        QFETCH(QString, datei);
        QCOMPARE(Uebersetzung(sprachen), datei);
    }

    // Run with the environment's language settings; ZY_ERWARTET names the language they must give.
    void everyTextIsInTheEnvironmentsLanguage()
    {
        const QString erwartet = qEnvironmentVariable("ZY_ERWARTET");
        QVERIFY(erwartet == u"de" || erwartet == u"en");
        const QList<Text> hier = alleTexte();
        QLocale::setDefault(erwartet == u"en" ? deutsch() : englisch());
        const QList<Text> dort = alleTexte();
        QLocale::setDefault(QLocale::system());
        const QList<Text> &deutscheTexte = erwartet == u"en" ? dort : hier;
        const QList<Text> &englischeTexte = erwartet == u"en" ? hier : dort;

        // Every text of the other language stands in the same place, translated.
        QStringList englischeOrte, deutscheOrte, englischeTextliste, erwarteteTextliste;
        for (const Text &t : englischeTexte) {
            englischeOrte.append(t.wo);
            englischeTextliste.append(t.text);
        }
        for (const Text &t : deutscheTexte) {
            deutscheOrte.append(t.wo);
            erwarteteTextliste.append(uebersetzt(t));
        }
        QCOMPARE(englischeOrte, deutscheOrte);
        QCOMPARE(englischeTextliste, erwarteteTextliste);

        // Nothing of the other language shows, and every text of the translation file is reached.
        for (const Text &t : hier) {
            const bool fremd = erwartet == u"en" ? istDeutsch(t.text) : istEnglisch(t.text);
            QVERIFY2(!fremd, qPrintable(t.wo + QStringLiteral(": ") + t.text));
        }
        for (const Eintrag &e : m_eintraege) {
            const QRegularExpression &gesucht = erwartet == u"en" ? e.uebersetzungsMuster : e.quellMuster;
            QVERIFY2(std::any_of(hier.begin(), hier.end(), [&](const Text &t) { return gesucht.match(t.text).hasMatch(); }),
                     qPrintable(e.kontext + QStringLiteral(": ") + e.quelle));
        }

        // A text the same in both languages is a word the translation keeps, a name or a number:
        // any other would be a German text the code never hands to the translation.
        const QStringList namen{u"Zyrabon"_qs, u"Form2"_qs, u"Form3"_qs, u"Label3"_qs, u"OK"_qs};
        const QRegularExpression zahl(QStringLiteral("^-?[0-9]+$"));
        for (qsizetype i = 0; i < deutscheTexte.size(); ++i) {
            const QString &text = deutscheTexte[i].text;
            if (text != englischeTexte[i].text || namen.contains(text) || zahl.match(text).hasMatch())
                continue;
            QVERIFY2(std::any_of(m_eintraege.begin(), m_eintraege.end(),
                                 [&](const Eintrag &e) { return e.quelle == text && e.uebersetzung == text; }),
                     qPrintable(deutscheTexte[i].wo + QStringLiteral(": ") + text));
        }
    }

    void theLogAndTheTableAreTheSameInEveryLanguage()
    {
        QByteArray ausgabe[2];
        QByteArray tabelle[2];
        for (int i = 0; i < 2; ++i) {
            QTemporaryDir ordner;
            QVERIFY(ordner.isValid());
            QProcessEnvironment umgebung = QProcessEnvironment::systemEnvironment();
            for (const char *name : {"LANGUAGE", "LC_ALL", "LC_MESSAGES", "LANG"})
                umgebung.remove(QString::fromLatin1(name));
            if (i == 1)
                umgebung.insert(QStringLiteral("LANGUAGE"), QStringLiteral("en"));
            else
                umgebung.insert(QStringLiteral("LANG"), QStringLiteral("C"));
            QProcess sitzung;
            sitzung.setWorkingDirectory(ordner.path());
            sitzung.setProcessEnvironment(umgebung);
            sitzung.setProcessChannelMode(QProcess::ForwardedErrorChannel);
            sitzung.start(QCoreApplication::applicationDirPath() + QStringLiteral("/sitzung"), QStringList());
            QVERIFY(sitzung.waitForFinished(120000));
            QCOMPARE(sitzung.exitStatus(), QProcess::NormalExit);
            QCOMPARE(sitzung.exitCode(), 0);
            ausgabe[i] = sitzung.readAllStandardOutput();
            tabelle[i] = dateiBytes(ordner.filePath(QStringLiteral("Highscore.ini")));
        }
        const qsizetype erste[2] = {ausgabe[0].indexOf('\n'), ausgabe[1].indexOf('\n')};
        // The sessions spoke German and English ...
        const auto optionen = std::find_if(m_eintraege.begin(), m_eintraege.end(), [](const Eintrag &e) {
            return e.kontext == u"TForm1" && e.quelle == u"Optionen";
        });
        QVERIFY(optionen != m_eintraege.end() && optionen->uebersetzung != optionen->quelle);
        QCOMPARE(QString::fromUtf8(ausgabe[0].left(erste[0])), optionen->quelle);
        QCOMPARE(QString::fromUtf8(ausgabe[1].left(erste[1])), optionen->uebersetzung);
        // ... and wrote the same log and the same table, byte for byte.
        const QByteArray log = ausgabe[0].mid(erste[0] + 1);
        QVERIFY(log.count('\n') > 100);
        QVERIFY(log.contains("WIN13\n"));
        QCOMPARE(ausgabe[1].mid(erste[1] + 1), log);
        QCOMPARE(tabelle[1], tabelle[0]);
        QVERIFY(tabelle[0].contains("[Platz1]\r\nName=Spielerin\r\n"));
    }
};

QTEST_MAIN(SpracheTest)
#include "tst_sprache.moc"
