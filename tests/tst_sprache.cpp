// SPDX-FileCopyrightText: 2026-2027 Zyrabon developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The game's languages: which one a player's list of languages picks, with Qt's own texts in it too,
// every text of the windows and their dialogs in each language the game ships, and the data a game
// writes, which is the same in every language.

#include "Aufnahme.h"
#include "Aufruf.h"
#include "Bildfeld.h"
#include "Formulare.h"
#include "Kernumgebung.h"
#include "Nachspiel.h"
#include "Padsteuerung.h"
#include "Pruefaufruf.h"
#include "Spielumgebung.h"
#include "Tafel.h"
#include "Unit3.h"
#include "Unit6.h"
#include "Wiederholungsablage.h"

#include <QAbstractButton>
#include <QAction>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QFileInfo>
#include <QKeyEvent>
#include <QKeySequence>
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

#include <optional>

namespace {

// One text of a translation file: where tr() finds it, the German text and the translated one, and
// both as patterns in which each %1 stands for whatever the code fills in.
struct Eintrag
{
    QString kontext;
    QString quelle;
    QString uebersetzung;
    QRegularExpression quellMuster;
    QRegularExpression uebersetzungsMuster;
};

// A language the game ships: its name as its file has it ("en", "pt_BR") and the file's texts.
struct Sprachdatei
{
    QString name;
    QList<Eintrag> eintraege;
};

QRegularExpression muster(const QString &text)
{
    QStringList teile = text.split(QRegularExpression(QStringLiteral("%\\d")));
    for (QString &teil : teile)
        teil = QRegularExpression::escape(teil);
    return QRegularExpression(QRegularExpression::anchoredPattern(teile.join(QStringLiteral("(.*)"))));
}

QList<Eintrag> leseUebersetzung(const QString &pfad)
{
    QFile datei(pfad);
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

// The translation files the build compiles into the game, "|" between them.
QList<Sprachdatei> leseUebersetzungen()
{
    QList<Sprachdatei> sprachen;
    for (const QString &pfad : QStringLiteral(ZY_UEBERSETZUNGEN).split(u'|', Qt::SkipEmptyParts))
        sprachen.append({QFileInfo(pfad).completeBaseName().section(u'_', 1), leseUebersetzung(pfad)});
    return sprachen;
}

// One text on screen: which window (by its class) and widget and property shows it, the text, and
// the context tr() finds it in (the window's class unless another is named; Qt's own for the texts Qt
// translates itself).
struct Text
{
    QString wo;
    QString text;
    QString kontext;
};

void merke(QList<Text> &texte, const QString &wo, const QString &text, const QString &kontext = {})
{
    if (!text.isEmpty())
        texte.append({wo, text, kontext.isEmpty() ? wo.section(u' ', 0, 0) : kontext});
}

// The context of the texts a message box's standard buttons show ("OK"), which Qt translates.
const QString QtsEigene = QStringLiteral("QPlatformTheme");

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
        merke(texte, wo + QStringLiteral(" accessibleName"), w->accessibleName());
        merke(texte, wo + QStringLiteral(" accessibleDescription"), w->accessibleDescription());
        if (auto *label = qobject_cast<QLabel *>(w))
            merke(texte, wo, label->text());
        if (auto *knopf = qobject_cast<QAbstractButton *>(w)) {
            const auto *knoepfe = qobject_cast<const QDialogButtonBox *>(w->parentWidget());
            const bool standard = knoepfe && knoepfe->standardButton(knopf) != QDialogButtonBox::NoButton;
            merke(texte, wo, knopf->text(), standard ? QtsEigene : QString());
        }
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
        // The controls window's table: its headers, the actions in its first column and the pad buttons in
        // its last; the keys between are named by Qt's translations.
        if (auto *tabelle = qobject_cast<QTableWidget *>(w)) {
            for (int k = 0; k < tabelle->columnCount(); ++k)
                merke(texte, wo + QStringLiteral(" header"), tabelle->horizontalHeaderItem(k)->text());
            for (int k = 0; k < tabelle->rowCount(); ++k) {
                merke(texte, wo + QStringLiteral(" item"), tabelle->item(k, 0)->text());
                merke(texte, wo + QStringLiteral(" pad"), tabelle->item(k, tabelle->columnCount() - 1)->text(),
                      QStringLiteral("Anzeigename"));
            }
        }
        // The rows of a drawn table as a screen reader reads them.
        if (auto *tafel = qobject_cast<Tafel *>(w)) {
            for (const Tafel::Row &zeile : tafel->rows()) {
                merke(texte, wo + QStringLiteral(" row"), zeile.name);
                merke(texte, wo + QStringLiteral(" row description"), zeile.description);
            }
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
// one: freshly made, the options before and after a preset, the controls window waiting, refusing and
// showing every pad button, the pad's letters for a name, a replay and the demo playing, the messages
// for replays that cannot be played, a game started, scored and held, its sound set, the game-over
// dialog, the
// high-score table with a replay and the message when the table cannot be saved; and what --verify tells.
QList<Text> alleTexte()
{
    QList<Text> texte;
    Arbeitsordner ordner;
    if (!ordner.bereit)
        return {};
    // Settings of this collection's own: the bindings the controls window changes and the sound set
    // below start from their defaults in every run.
    QTemporaryDir konfiguration;
    const QByteArray konfigurationVorher = qgetenv("XDG_CONFIG_HOME");
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(konfiguration.path()));
    const auto zurueck = qScopeGuard([&] { qputenv("XDG_CONFIG_HOME", konfigurationVorher); });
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
    // ... and refusing a key: fire's last one, then one it cannot bind. Fire's key is a letter then,
    // whose name is the same in every language (Qt's translations name the others).
    Form1->Belegung.bindeTaste(Tastenbelegung::Aktion::Feuer, 0, Qt::Key_F);
    for (const int taste : {int(Qt::Key_F), int(Qt::Key_unknown)}) {
        Form6->Tabelle->setCurrentCell(static_cast<int>(Tastenbelegung::Aktion::Feuer2), 2);
        Form6->BelegenClick();
        QKeyEvent druck(QEvent::KeyPress, taste, Qt::NoModifier);
        QCoreApplication::sendEvent(Form6->Tabelle, &druck);
        sammle(Form6, texte);
    }
    // ... and every pad button the game knows, bound in turn.
    const int stumm = static_cast<int>(Tastenbelegung::Aktion::Stumm);
    for (const QString &knopf : Tastenbelegung::knopfnamen()) {
        Form6->Tabelle->setCurrentCell(stumm, 3);
        Form6->BelegenClick();
        Form6->nimmKnopf(knopf);
        merke(texte, QStringLiteral("TForm6 pad ") + knopf, Form6->Tabelle->item(stumm, 3)->text(), QStringLiteral("Anzeigename"));
    }
    Form6->StandardClick();
    // The characters the pad picks a name from in the game-over dialog.
    merke(texte, QStringLiteral("Padsteuerung alphabet"), Namenszeichen());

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

} // namespace

class SpracheTest : public QObject
{
    Q_OBJECT

    QList<Sprachdatei> m_sprachen;
    // What a game played in German printed and wrote, once played.
    std::optional<QPair<QByteArray, QByteArray>> m_deutscheSitzung;

    const Sprachdatei *sprache(const QString &name) const
    {
        const auto gefunden = std::find_if(m_sprachen.begin(), m_sprachen.end(), [&](const Sprachdatei &s) { return s.name == name; });
        return gefunden == m_sprachen.end() ? nullptr : &*gefunden;
    }

    // The entry whose German text in the text's context matches it, or failing that the first entry
    // that does in any context; nullptr when none does.
    static const Eintrag *eintragFuer(const QList<Eintrag> &eintraege, const Text &text, QRegularExpressionMatch &treffer)
    {
        const Eintrag *gefunden = nullptr;
        for (const Eintrag &e : eintraege) {
            QRegularExpressionMatch m = e.quellMuster.match(text.text);
            if (!m.hasMatch())
                continue;
            if (e.kontext == text.kontext) {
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

    // What the German text is to read in the language of eintraege: its entry's translation with the
    // same values filled in, or the text itself when it is none of the translated ones.
    static QString uebersetzt(const QList<Eintrag> &eintraege, const Text &text)
    {
        QRegularExpressionMatch treffer;
        const Eintrag *e = eintragFuer(eintraege, text, treffer);
        if (!e)
            return text.text;
        QString ergebnis = e->uebersetzung;
        for (int k = 1; k <= treffer.lastCapturedIndex(); ++k)
            ergebnis = ergebnis.arg(treffer.captured(k));
        return ergebnis;
    }

    // True when text is one of the file's German texts that its language says differently, and none
    // of the language's texts as well (as "Medium", a preset in both languages and a speed in English).
    static bool istDeutsch(const QList<Eintrag> &eintraege, const QString &text)
    {
        const auto passt = [&text](const QRegularExpression &m) { return m.match(text).hasMatch(); };
        return std::any_of(eintraege.begin(), eintraege.end(),
                           [&](const Eintrag &e) { return e.quelle != e.uebersetzung && passt(e.quellMuster); })
            && std::none_of(eintraege.begin(), eintraege.end(), [&](const Eintrag &e) { return passt(e.uebersetzungsMuster); });
    }

    // True when text is one of the file's translated texts that German says differently, and no German
    // text as well.
    static bool istFremd(const QList<Eintrag> &eintraege, const QString &text)
    {
        const auto passt = [&text](const QRegularExpression &m) { return m.match(text).hasMatch(); };
        return std::any_of(eintraege.begin(), eintraege.end(),
                           [&](const Eintrag &e) { return e.quelle != e.uebersetzung && passt(e.uebersetzungsMuster); })
            && std::none_of(eintraege.begin(), eintraege.end(), [&](const Eintrag &e) { return passt(e.quellMuster); });
    }

    // texte, the windows' texts in the file's language, against deutsch, the same collected in German:
    // every text in the same place and translated (Qt's own texts are Qt's to translate), nothing
    // German left, every text of the file reached, and a text the same in both a word the translation
    // keeps, a name or a number: any other would be a German text the code never hands to the translation.
    static void pruefeUebersetzung(const QList<Text> &deutsch, const QList<Text> &texte, const Sprachdatei &sprache)
    {
        QStringList orte, deutscheOrte, textliste, erwartet;
        for (const Text &t : texte) {
            orte.append(t.wo);
            textliste.append(t.kontext == QtsEigene ? QString() : t.text);
        }
        for (const Text &t : deutsch) {
            deutscheOrte.append(t.wo);
            erwartet.append(t.kontext == QtsEigene ? QString() : uebersetzt(sprache.eintraege, t));
        }
        QCOMPARE(orte, deutscheOrte);
        QCOMPARE(textliste, erwartet);

        for (const Text &t : texte)
            QVERIFY2(!istDeutsch(sprache.eintraege, t.text), qPrintable(t.wo + QStringLiteral(": ") + t.text));
        for (const Eintrag &e : sprache.eintraege) {
            QVERIFY2(std::any_of(texte.begin(), texte.end(), [&](const Text &t) { return e.uebersetzungsMuster.match(t.text).hasMatch(); }),
                     qPrintable(e.kontext + QStringLiteral(": ") + e.quelle));
        }

        const QStringList namen{u"Zyrabon"_qs, u"Form2"_qs, u"Form3"_qs, u"Label3"_qs, u"A"_qs, u"B"_qs, u"Y"_qs};
        const QRegularExpression zahl(QStringLiteral("^-?[0-9]+$"));
        for (qsizetype i = 0; i < deutsch.size(); ++i) {
            const QString &text = deutsch[i].text;
            if (deutsch[i].kontext == QtsEigene || text != texte[i].text || namen.contains(text) || zahl.match(text).hasMatch())
                continue;
            QVERIFY2(std::any_of(sprache.eintraege.begin(), sprache.eintraege.end(),
                                 [&](const Eintrag &e) { return e.quelle == text && e.uebersetzung == text; }),
                     qPrintable(deutsch[i].wo + QStringLiteral(": ") + text));
        }
    }

    // The windows' texts in German: none of them another language's, and every German text of the
    // translation files reached.
    void pruefeDeutsch(const QList<Text> &texte) const
    {
        for (const Sprachdatei &sprache : m_sprachen) {
            for (const Text &t : texte)
                QVERIFY2(!istFremd(sprache.eintraege, t.text), qPrintable(sprache.name + QStringLiteral(" ") + t.wo + QStringLiteral(": ") + t.text));
            for (const Eintrag &e : sprache.eintraege) {
                QVERIFY2(std::any_of(texte.begin(), texte.end(), [&](const Text &t) { return e.quellMuster.match(t.text).hasMatch(); }),
                         qPrintable(e.kontext + QStringLiteral(": ") + e.quelle));
            }
        }
    }

    // The game played by the program sitzung, German where sprache is empty (LANG=C), else in the
    // language LANGUAGE names: what it printed, and the table it wrote.
    static QPair<QByteArray, QByteArray> spiele(const QString &sprache)
    {
        QTemporaryDir ordner;
        if (!ordner.isValid())
            return {};
        QProcessEnvironment umgebung = QProcessEnvironment::systemEnvironment();
        for (const char *name : {"LANGUAGE", "LC_ALL", "LC_MESSAGES", "LANG"})
            umgebung.remove(QString::fromLatin1(name));
        if (sprache.isEmpty())
            umgebung.insert(QStringLiteral("LANG"), QStringLiteral("C"));
        else
            umgebung.insert(QStringLiteral("LANGUAGE"), sprache);
        QProcess sitzung;
        sitzung.setWorkingDirectory(ordner.path());
        sitzung.setProcessEnvironment(umgebung);
        sitzung.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        sitzung.start(QCoreApplication::applicationDirPath() + QStringLiteral("/sitzung"), QStringList());
        if (!sitzung.waitForFinished(120000) || sitzung.exitStatus() != QProcess::NormalExit || sitzung.exitCode() != 0)
            return {};
        return {sitzung.readAllStandardOutput(), dateiBytes(ordner.filePath(QStringLiteral("Highscore.ini")))};
    }

private slots:
    void initTestCase()
    {
        m_sprachen = leseUebersetzungen();
        QVERIFY(sprache(u"en"_qs));
        for (const Sprachdatei &s : std::as_const(m_sprachen)) {
            QVERIFY2(!s.eintraege.isEmpty(), qPrintable(s.name));
            for (const Eintrag &e : s.eintraege)
                QVERIFY2(!e.uebersetzung.isEmpty(), qPrintable(s.name + QStringLiteral(": ") + e.quelle));
        }
    }

    void theFirstLanguageTheGameSpeaksWinsElseEnglishOrGermanWhenNoneIsNamed_data()
    {
        QTest::addColumn<QStringList>("sprachen");
        QTest::addColumn<QString>("erwartet");
        // A language the game may speak one day: itself where it ships, else English.
        const auto oderEnglisch = [this](const QString &name) { return sprache(name) ? name : u"en"_qs; };
        QTest::newRow("English") << QStringList{u"en"_qs, u"en-Latn-US"_qs, u"en-US"_qs} << u"en"_qs;
        QTest::newRow("British English") << QStringList{u"en-GB"_qs, u"en-Latn-GB"_qs, u"en"_qs} << u"en"_qs;
        QTest::newRow("French, then English") << QStringList{u"fr"_qs, u"fr-FR"_qs, u"en"_qs, u"en-US"_qs} << oderEnglisch(u"fr"_qs);
        QTest::newRow("German") << QStringList{u"de-DE"_qs, u"de-Latn-DE"_qs, u"de"_qs} << u"de"_qs;
        QTest::newRow("Austrian German, then English") << QStringList{u"de-AT"_qs, u"en"_qs} << u"de"_qs;
        QTest::newRow("German before English") << QStringList{u"de"_qs, u"de-DE"_qs, u"en"_qs} << u"de"_qs;
        QTest::newRow("French alone") << QStringList{u"fr-FR"_qs, u"fr"_qs} << oderEnglisch(u"fr"_qs);
        QTest::newRow("Russian of Russia") << QStringList{u"ru-RU"_qs, u"ru-Cyrl-RU"_qs, u"ru"_qs} << oderEnglisch(u"ru"_qs);
        QTest::newRow("Portuguese of Portugal, which has Brazil's") << QStringList{u"pt-PT"_qs} << oderEnglisch(u"pt_BR"_qs);
        QTest::newRow("Japanese alone") << QStringList{u"ja"_qs, u"ja-Jpan-JP"_qs, u"ja-JP"_qs} << u"en"_qs;
        QTest::newRow("Japanese, then German") << QStringList{u"ja"_qs, u"ja-JP"_qs, u"de"_qs} << u"de"_qs;
        QTest::newRow("a language Qt does not know") << QStringList{u"tlh"_qs} << u"en"_qs;
        QTest::newRow("C locale") << QStringList{u"C"_qs} << u"de"_qs;
        QTest::newRow("POSIX locale") << QStringList{u"POSIX"_qs, u"C.UTF-8"_qs} << u"de"_qs;
        QTest::newRow("C, then English") << QStringList{u"C"_qs, u"en"_qs} << u"en"_qs;
        QTest::newRow("C, then Japanese") << QStringList{u"C"_qs, u"ja"_qs} << u"en"_qs;
        QTest::newRow("none") << QStringList() << u"de"_qs;
        for (const Sprachdatei &s : std::as_const(m_sprachen)) {
            const QString name = s.name;
            QTest::addRow("%s alone", qPrintable(name)) << QStringList{QString(name).replace(u'_', u'-')} << name;
            QTest::addRow("Japanese, then %s", qPrintable(name)) << QStringList{u"ja"_qs, QString(name).replace(u'_', u'-')} << name;
        }
    }

    void theFirstLanguageTheGameSpeaksWinsElseEnglishOrGermanWhenNoneIsNamed()
    {
        QFETCH(QStringList, sprachen);
        QFETCH(QString, erwartet);
        QCOMPARE(Sprache(sprachen), erwartet);
    }

    // Qt's own texts, as its name of the space bar, are in the language the game speaks, German too,
    // and go with the game's translations.
    void qtsOwnTextsAreInTheGamesLanguage_data()
    {
        QTest::addColumn<QLocale>("ort");
        QTest::addColumn<QString>("leertaste");
        QTest::newRow("German") << QLocale(QLocale::German, QLocale::Germany) << u"Leertaste"_qs;
        QTest::newRow("English") << QLocale(QLocale::English, QLocale::UnitedStates) << u"Space"_qs;
        QTest::newRow("no language") << QLocale::c() << u"Leertaste"_qs;
        QTest::newRow("Japanese, which gets English") << QLocale(QLocale::Japanese, QLocale::Japan) << u"Space"_qs;
        // Qt's names in the languages the game may speak, English's where it does not yet.
        const QList<QPair<QString, QString>> namen{{u"fr"_qs, u"Espace"_qs}, {u"es"_qs, u"Espacio"_qs},
                                                   {u"it"_qs, u"Spazio"_qs}, {u"pt_BR"_qs, u"Espa\u00e7o"_qs},
                                                   {u"pl"_qs, u"Spacja"_qs}, {u"nl"_qs, u"Spatiebalk"_qs},
                                                   {u"ru"_qs, u"\u041f\u0440\u043e\u0431\u0435\u043b"_qs},
                                                   {u"cs"_qs, u"Mezern\u00edk"_qs}};
        for (const auto &[name, leertaste] : namen)
            QTest::addRow("%s", qPrintable(name)) << QLocale(name) << (sprache(name) ? leertaste : u"Space"_qs);
    }

    void qtsOwnTextsAreInTheGamesLanguage()
    {
        QFETCH(QLocale, ort);
        QFETCH(QString, leertaste);
        const auto zurueck = qScopeGuard([] { QLocale::setDefault(QLocale::system()); });
        QLocale::setDefault(ort);
        {
            const Uebersetzungen uebersetzungen;
            QCOMPARE(QKeySequence(Qt::Key_Space).toString(QKeySequence::NativeText), leertaste);
        }
        QCOMPARE(QKeySequence(Qt::Key_Space).toString(QKeySequence::NativeText), u"Space"_qs);
    }

    // Every text of the windows in German, and in each language the game ships.
    void everyTextIsInEachShippedLanguage_data()
    {
        QTest::addColumn<QString>("name");
        QTest::newRow("de") << u"de"_qs;
        for (const Sprachdatei &s : std::as_const(m_sprachen))
            QTest::addRow("%s", qPrintable(s.name)) << s.name;
    }

    void everyTextIsInEachShippedLanguage()
    {
        QFETCH(QString, name);
        const auto zurueck = qScopeGuard([] { QLocale::setDefault(QLocale::system()); });
        QLocale::setDefault(deutsch());
        const QList<Text> deutscheTexte = alleTexte();
        QVERIFY(!deutscheTexte.isEmpty());
        if (name == u"de") {
            pruefeDeutsch(deutscheTexte);
            return;
        }
        QLocale::setDefault(QLocale(name));
        pruefeUebersetzung(deutscheTexte, alleTexte(), *sprache(name));
    }

    // Run with the environment's language settings; ZY_ERWARTET names the language they must give.
    void everyTextIsInTheEnvironmentsLanguage()
    {
        const QString erwartet = qEnvironmentVariable("ZY_ERWARTET");
        QVERIFY(erwartet == u"de" || sprache(erwartet));
        const QList<Text> hier = alleTexte();
        QVERIFY(!hier.isEmpty());
        const auto zurueck = qScopeGuard([] { QLocale::setDefault(QLocale::system()); });
        // German texts translate into what the other language shows; English's for German.
        const Sprachdatei &andere = *sprache(erwartet == u"de" ? u"en"_qs : erwartet);
        QLocale::setDefault(erwartet == u"de" ? QLocale(u"en"_qs) : deutsch());
        const QList<Text> dort = alleTexte();
        if (erwartet == u"de") {
            pruefeDeutsch(hier);
            pruefeUebersetzung(hier, dort, andere);
        } else {
            pruefeUebersetzung(dort, hier, andere);
        }
    }

    void theLogAndTheTableAreTheSameInEveryLanguage_data()
    {
        QTest::addColumn<QString>("name");
        for (const Sprachdatei &s : std::as_const(m_sprachen))
            QTest::addRow("%s", qPrintable(s.name)) << s.name;
    }

    void theLogAndTheTableAreTheSameInEveryLanguage()
    {
        QFETCH(QString, name);
        if (!m_deutscheSitzung)
            m_deutscheSitzung = spiele({});
        const auto &[deutscheAusgabe, deutscheTabelle] = *m_deutscheSitzung;
        const auto [ausgabe, tabelle] = spiele(name);
        QVERIFY(!deutscheAusgabe.isEmpty() && !ausgabe.isEmpty());
        const qsizetype erste[2] = {deutscheAusgabe.indexOf('\n'), ausgabe.indexOf('\n')};
        // The sessions spoke German and the language ...
        const QList<Eintrag> &eintraege = sprache(name)->eintraege;
        const auto optionen = std::find_if(eintraege.begin(), eintraege.end(), [](const Eintrag &e) {
            return e.kontext == u"TForm1" && e.quelle == u"Optionen";
        });
        QVERIFY(optionen != eintraege.end() && optionen->uebersetzung != optionen->quelle);
        QCOMPARE(QString::fromUtf8(deutscheAusgabe.left(erste[0])), optionen->quelle);
        QCOMPARE(QString::fromUtf8(ausgabe.left(erste[1])), optionen->uebersetzung);
        // ... and wrote the same log and the same table, byte for byte.
        const QByteArray log = deutscheAusgabe.mid(erste[0] + 1);
        QVERIFY(log.count('\n') > 100);
        QVERIFY(log.contains("WIN13\n"));
        QCOMPARE(ausgabe.mid(erste[1] + 1), log);
        QCOMPARE(tabelle, deutscheTabelle);
        QVERIFY(deutscheTabelle.contains("[Platz1]\r\nName=Spielerin\r\n"));
    }
};

QTEST_MAIN(SpracheTest)
#include "tst_sprache.moc"
