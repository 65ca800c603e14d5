// SPDX-FileCopyrightText: 2026-2027 Zyrabon developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Every window in every language the game has, in German and in the tests' pseudo-language (40 %
// longer, accented, bracketed): each label, button, radio button, check box, combo box, menu item,
// table header and cell shows its whole text inside its control, and no control lies over another
// or outside its window's client area; and how a window of the game's kind fits a text that does not
// fit as designed. Run at the screen scales 1 and 1.25. With ZY_BILDER set to a
// folder and a window system, each window is photographed there as shown (import -window root).

#include "Formular.h"
#include "Spielumgebung.h"
#include "Unit6.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMainWindow>
#include <QMenuBar>
#include <QProcess>
#include <QPushButton>
#include <QRadioButton>
#include <QStyleOptionButton>
#include <QStyleOptionComboBox>
#include <QStyleOptionHeader>
#include <QTableWidget>
#include <QTest>
#include <QScopeGuard>
#include <QTranslator>

namespace {

QString text(const QRect &r)
{
    return QStringLiteral("%1,%2 %3x%4").arg(r.x()).arg(r.y()).arg(r.width()).arg(r.height());
}

// The size a text takes on one line per line break, the accelerator's '&' not drawn.
QSize textgroesse(const QFontMetrics &fm, const QString &t)
{
    return fm.size(Qt::TextShowMnemonic, t);
}

// What the problem is with a text of size groesse drawn in platz; empty when it fits.
QString passt(const QString &wo, const QString &t, const QSize &groesse, const QRect &platz)
{
    if (groesse.width() <= platz.width() && groesse.height() <= platz.height())
        return {};
    return QStringLiteral("%1 \"%2\": needs %3x%4, has %5").arg(wo, t).arg(groesse.width()).arg(groesse.height()).arg(text(platz));
}

QString labelFehler(const QLabel *label, const QString &wo)
{
    if (label->text().isEmpty() || label->textFormat() == Qt::RichText)
        return {};
    const int rand = label->margin();
    const QRect platz = label->contentsRect().adjusted(rand, rand, -rand, -rand);
    const QFontMetrics fm(label->font());
    QSize groesse = textgroesse(fm, label->text());
    if (label->wordWrap())
        groesse = fm.boundingRect(platz, int(label->alignment()) | Qt::TextWordWrap, label->text()).size();
    return passt(wo, label->text(), groesse, platz);
}

QString knopfFehler(const QAbstractButton *knopf, const QString &wo)
{
    QStyleOptionButton option;
    option.initFrom(knopf);
    option.text = knopf->text();
    QStyle::SubElement inhalt = QStyle::SE_PushButtonContents;
    QStyle::SubElement zeichen = QStyle::SE_PushButtonContents;
    if (qobject_cast<const QRadioButton *>(knopf)) {
        inhalt = QStyle::SE_RadioButtonContents;
        zeichen = QStyle::SE_RadioButtonIndicator;
    } else if (qobject_cast<const QCheckBox *>(knopf)) {
        inhalt = QStyle::SE_CheckBoxContents;
        zeichen = QStyle::SE_CheckBoxIndicator;
    }
    const QRect platz = knopf->style()->subElementRect(inhalt, &option, knopf);
    const QRect kreis = knopf->style()->subElementRect(zeichen, &option, knopf);
    if (!knopf->rect().contains(kreis))
        return QStringLiteral("%1 \"%2\": indicator %3 outside %4").arg(wo, knopf->text(), text(kreis), text(knopf->rect()));
    return passt(wo, knopf->text(), textgroesse(knopf->fontMetrics(), knopf->text()), platz);
}

QString boxFehler(const QComboBox *box, const QString &wo)
{
    QStyleOptionComboBox option;
    option.initFrom(box);
    option.editable = box->isEditable();
    const QRect platz = box->style()->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxEditField, box);
    const QString t = box->currentText();
    return passt(wo, t, QSize(box->fontMetrics().horizontalAdvance(t), box->fontMetrics().height()), platz);
}

QStringList menueFehler(const QMenuBar *leiste, const QString &wo)
{
    QStringList fehler;
    const auto *mehr = leiste->findChild<QWidget *>(QStringLiteral("qt_menubar_ext_button"));
    if (mehr && mehr->isVisible())
        fehler << wo + QStringLiteral(": the items need more room than the bar has");
    for (const QAction *aktion : leiste->actions()) {
        const QRect r = leiste->actionGeometry(const_cast<QAction *>(aktion));
        const QSize groesse = textgroesse(leiste->fontMetrics(), aktion->text());
        if (r.isEmpty() || !leiste->rect().contains(r) || r.right() >= leiste->width())
            fehler << QStringLiteral("%1 \"%2\": item at %3 outside %4").arg(wo, aktion->text(), text(r), text(leiste->rect()));
        else if (const QString f = passt(wo, aktion->text(), groesse, r); !f.isEmpty())
            fehler << f;
    }
    return fehler;
}

// A header's labels as the style draws them: the highlighted section's in bold, so each is measured so.
QStringList kopfFehler(const QHeaderView *kopf, const QString &wo)
{
    QStringList fehler;
    if (!kopf->isVisible() || !kopf->model())
        return fehler;
    QFont fett = kopf->font();
    fett.setBold(true);
    const QFontMetrics fm(fett);
    for (int i = 0; i < kopf->count(); ++i) {
        QStyleOptionHeader option;
        option.initFrom(kopf);
        option.section = i;
        option.orientation = kopf->orientation();
        option.rect = QRect(kopf->sectionViewportPosition(i), 0, kopf->sectionSize(i), kopf->height());
        const QRect platz = kopf->style()->subElementRect(QStyle::SE_HeaderLabel, &option, kopf);
        const QString t = kopf->model()->headerData(i, kopf->orientation()).toString();
        if (const QString f = passt(wo + QStringLiteral(" header"), t, textgroesse(fm, t), platz); !f.isEmpty())
            fehler << f;
        if (option.rect.right() >= kopf->width())
            fehler << QStringLiteral("%1 header \"%2\" at %3 outside %4").arg(wo, t, text(option.rect), text(kopf->rect()));
    }
    return fehler;
}

// Each cell's text inside its cell, as the view's delegate measures it: on one line, or wrapped at
// its words where the view wraps.
QStringList zellenFehler(const QTableWidget *tabelle, const QString &wo)
{
    QStringList fehler;
    for (int zeile = 0; zeile < tabelle->rowCount(); ++zeile) {
        for (int spalte = 0; spalte < tabelle->columnCount(); ++spalte) {
            const QModelIndex index = tabelle->model()->index(zeile, spalte);
            QStyleOptionViewItem option;
            option.initFrom(tabelle);
            option.font = tabelle->font();
            option.fontMetrics = tabelle->fontMetrics();
            option.rect = QRect();
            QSize noetig = tabelle->itemDelegateForIndex(index)->sizeHint(option, index);
            const QRect zelle = tabelle->visualRect(index);
            // A view that wraps may take a cell's text onto more lines, word by word, where its
            // cell is high enough for them.
            const QString inhalt = index.data().toString();
            if (tabelle->wordWrap() && noetig.width() > zelle.width()) {
                const QFontMetrics fm(tabelle->font());
                const int rand = noetig.width() - fm.horizontalAdvance(inhalt);
                const int breite = zelle.width() - rand;
                int wort = 0;
                for (const QString &w : inhalt.split(QLatin1Char(' ')))
                    wort = std::max(wort, fm.horizontalAdvance(w));
                const QRect umbrochen = fm.boundingRect(QRect(0, 0, breite, 10000), Qt::TextWordWrap, inhalt);
                noetig = QSize(wort + rand, noetig.height() - fm.height() + umbrochen.height());
            }
            if (noetig.width() > zelle.width() || noetig.height() > zelle.height())
                fehler << QStringLiteral("%1 cell \"%2\": needs %3x%4, has %5")
                              .arg(wo, index.data().toString())
                              .arg(noetig.width())
                              .arg(noetig.height())
                              .arg(text(zelle));
        }
    }
    return fehler;
}

// The controls of a window: its widgets that show something of their own, not the parts of one.
bool istSteuerelement(const QWidget *w)
{
    return qobject_cast<const QLabel *>(w) || qobject_cast<const QAbstractButton *>(w) || qobject_cast<const QLineEdit *>(w)
        || qobject_cast<const QComboBox *>(w) || qobject_cast<const QAbstractItemView *>(w) || qobject_cast<const Bildfeld *>(w);
}

bool inSteuerelement(const QWidget *w, const QWidget *fenster)
{
    for (const QWidget *p = w->parentWidget(); p && p != fenster; p = p->parentWidget())
        if (istSteuerelement(p))
            return true;
    return false;
}

// Everything wrong in fenster as it is shown now.
QStringList fehlerIn(QWidget *fenster, const QString &zustand)
{
    QStringList fehler;
    QList<QWidget *> steuerelemente;
    for (QWidget *w : fenster->findChildren<QWidget *>()) {
        if (!w->isVisibleTo(fenster) || w->isWindow() || inSteuerelement(w, fenster))
            continue;
        const QString wo = QStringLiteral("%1 %2 %3").arg(zustand, QString::fromLatin1(w->metaObject()->className()), w->objectName());
        if (auto *leiste = qobject_cast<QMenuBar *>(w)) {
            fehler += menueFehler(leiste, wo);
            continue;
        }
        if (!istSteuerelement(w))
            continue;
        steuerelemente.append(w);
        QString f;
        if (auto *label = qobject_cast<QLabel *>(w))
            f = labelFehler(label, wo);
        else if (auto *knopf = qobject_cast<QAbstractButton *>(w))
            f = knopfFehler(knopf, wo);
        else if (auto *box = qobject_cast<QComboBox *>(w))
            f = boxFehler(box, wo);
        if (!f.isEmpty())
            fehler << f;
        if (auto *tabelle = qobject_cast<QTableWidget *>(w)) {
            fehler += kopfFehler(tabelle->horizontalHeader(), wo);
            fehler += zellenFehler(tabelle, wo);
        }
        // Inside the client area its parent gives it.
        if (!w->parentWidget()->rect().contains(w->geometry()))
            fehler << QStringLiteral("%1 at %2 outside %3").arg(wo, text(w->geometry()), text(w->parentWidget()->rect()));
    }
    for (qsizetype i = 0; i < steuerelemente.size(); ++i) {
        for (qsizetype k = i + 1; k < steuerelemente.size(); ++k) {
            const QWidget *a = steuerelemente[i];
            const QWidget *b = steuerelemente[k];
            const QRect ra(a->mapTo(fenster, QPoint()), a->size());
            const QRect rb(b->mapTo(fenster, QPoint()), b->size());
            if (ra.intersects(rb))
                fehler << QStringLiteral("%1 %2 \"%3\" at %4 over %5 \"%6\" at %7")
                              .arg(zustand, a->objectName(), a->property("text").toString(), text(ra), b->objectName(),
                                   b->property("text").toString(), text(rb));
        }
    }
    return fehler;
}

// Lets the windows take in what was just done, as the event loop does before the next picture.
void lassSetzen()
{
    for (int i = 0; i < 3; ++i)
        QCoreApplication::processEvents();
}

void photographiere(QWidget *fenster, const QString &sprache, const QString &zustand)
{
    const QString ordner = qEnvironmentVariable("ZY_BILDER");
    if (ordner.isEmpty() || QGuiApplication::platformName() != u"xcb")
        return;
    // The window manager maps a window shown a moment ago only now, and the window paints then.
    if (!QTest::qWaitForWindowExposed(fenster))
        return;
    lassSetzen();
    QDir().mkpath(ordner);
    QProcess::execute(QStringLiteral("import"), {QStringLiteral("-window"), QStringLiteral("root"),
                                                 QStringLiteral("%1/%2_%3.png").arg(ordner, sprache, zustand)});
}

// A window of the game's kind, 300 × 200, black like the game's, its controls placed by hand.
struct Probefenster
{
    Probefenster() { fenster.setFixedSize(300, 200); }
    Formular<QWidget> fenster;
    // A text of about breite pixels in the window's face.
    QString textVon(int breite) const
    {
        QString t;
        while (fenster.fontMetrics().horizontalAdvance(t) < breite)
            t += t.size() % 6 == 5 ? u' ' : u'm';
        return t;
    }
    bool zeige()
    {
        fenster.show();
        lassSetzen();
        return QTest::qWaitForWindowExposed(&fenster);
    }
};

} // namespace

class TextsitzTest : public QObject
{
    Q_OBJECT

private slots:
    // art: label, button or radio; breite: the text's width in pixels; nachbar: the left edge of a
    // control to its right (0 for none); weise: how it must fit: as designed, grown, narrowed or
    // wrapped.
    void aControlGrowsIntoTheFreeRoomThenNarrowsThenWraps_data()
    {
        QTest::addColumn<QString>("art");
        QTest::addColumn<int>("breite");
        QTest::addColumn<int>("nachbar");
        QTest::addColumn<QString>("weise");
        QTest::newRow("label that fits") << "label" << 60 << 0 << "designed";
        QTest::newRow("label grown right") << "label" << 200 << 0 << "grown";
        QTest::newRow("label narrowed before a neighbour") << "label" << 130 << 140 << "narrowed";
        QTest::newRow("label wrapped below") << "label" << 400 << 140 << "wrapped";
        QTest::newRow("button that fits") << "button" << 40 << 0 << "designed";
        QTest::newRow("button grown right") << "button" << 150 << 0 << "grown";
        QTest::newRow("button narrowed before a neighbour") << "button" << 150 << 140 << "narrowed";
        QTest::newRow("radio button that fits") << "radio" << 30 << 140 << "designed";
        QTest::newRow("radio button grown into the gap") << "radio" << 80 << 140 << "grown";
        QTest::newRow("radio button narrowed before a neighbour") << "radio" << 130 << 140 << "narrowed";
    }

    void aControlGrowsIntoTheFreeRoomThenNarrowsThenWraps()
    {
        QFETCH(QString, art);
        QFETCH(int, breite);
        QFETCH(int, nachbar);
        QFETCH(QString, weise);
        Probefenster p;
        const QString t = p.textVon(breite);
        // Designed 100 wide at (20, 20); a label as high as its line, a button 25, a radio button 17.
        QWidget *w = nullptr;
        if (art == u"label")
            w = new QLabel(t, &p.fenster);
        else if (art == u"button")
            w = new QPushButton(t, &p.fenster);
        else
            w = new QRadioButton(t, &p.fenster);
        const int hoehe = art == u"label" ? p.fenster.fontMetrics().height() : art == u"button" ? 25 : 17;
        const QRect entwurf(20, 20, 100, hoehe);
        w->setGeometry(entwurf);
        QWidget *andere = nullptr;
        if (nachbar) {
            andere = new QLabel(QStringLiteral("x"), &p.fenster);
            andere->setGeometry(nachbar, 20, 20, hoehe);
        }
        QVERIFY(p.zeige());

        QStringList fehler = fehlerIn(&p.fenster, art);
        QVERIFY2(fehler.isEmpty(), qPrintable(fehler.join(u'\n')));
        QCOMPARE(w->pos(), entwurf.topLeft());
        const QRect r = w->geometry();
        const int stretch = w->font().stretch();
        const bool schmal = stretch != p.fenster.font().stretch() && stretch > 0 && stretch < 100;
        const bool umbruch = art == u"label" && static_cast<QLabel *>(w)->wordWrap();
        // 3 pixels kept from every other control and from the window's edge.
        if (andere)
            QVERIFY2(!r.adjusted(-3, -3, 3, 3).intersects(andere->geometry()), qPrintable(text(r)));
        QVERIFY(r.right() <= 300 - 1 - 3);
        if (weise == u"designed") {
            QCOMPARE(r, entwurf);
            QVERIFY(!schmal);
        } else if (weise == u"grown") {
            QVERIFY(r.width() > entwurf.width());
            QCOMPARE(r.height(), entwurf.height());
            QVERIFY(!schmal);
            // Grown as far as the text needs, not as far as there is room.
            QVERIFY2(r.right() < (nachbar ? nachbar : 300) - 1 - 3 - 1, qPrintable(text(r)));
        } else if (weise == u"narrowed") {
            QVERIFY(schmal);
            QCOMPARE(r.height(), entwurf.height());
            QVERIFY(!umbruch);
        } else {
            QVERIFY(umbruch);
            QVERIFY(!schmal);
            QVERIFY(r.height() > entwurf.height());
        }
    }

    // A text the window changes while shown is fitted again before the next picture; a short one
    // gets the designed size and face back.
    void aTextChangedWhileShownIsFittedAgainAndAShortOneGetsItsDesignBack()
    {
        Probefenster p;
        auto *label = new QLabel(QStringLiteral("kurz"), &p.fenster);
        const QRect entwurf(20, 20, 100, p.fenster.fontMetrics().height());
        label->setGeometry(entwurf);
        (new QLabel(QStringLiteral("x"), &p.fenster))->setGeometry(140, 20, 20, entwurf.height());
        QVERIFY(p.zeige());
        const QFont schrift = label->font();
        label->setText(p.textVon(130));
        lassSetzen();
        QVERIFY(label->font().stretch() < 100 && label->font().stretch() > 0);
        QVERIFY(label->width() >= label->fontMetrics().horizontalAdvance(label->text()));
        QVERIFY(label->geometry().right() < 140 - 3);
        label->setText(QStringLiteral("kurz"));
        lassSetzen();
        QCOMPARE(label->geometry(), entwurf);
        QCOMPARE(label->font(), schrift);
    }

    // A menu bar keeps every item on it, in a narrower face, instead of hiding the last behind a button.
    void aMenuBarNarrowsItsFaceBeforeAnItemLeavesIt()
    {
        Formular<QMainWindow> fenster;
        fenster.setCentralWidget(new QWidget);
        fenster.setFixedWidth(300);
        // Four items of 85 pixels each, as many as a face of three quarters the width leaves room for.
        QString lang;
        while (fenster.fontMetrics().horizontalAdvance(lang) < 85)
            lang += u'm';
        for (int i = 0; i < 4; ++i)
            fenster.menuBar()->addAction(lang);
        fenster.show();
        lassSetzen();
        QVERIFY(QTest::qWaitForWindowExposed(&fenster));
        const QStringList fehler = menueFehler(fenster.menuBar(), QStringLiteral("menu"));
        QVERIFY2(fehler.isEmpty(), qPrintable(fehler.join(u'\n')));
        QVERIFY(fenster.menuBar()->font().stretch() > 0 && fenster.menuBar()->font().stretch() < 100);
    }

    void everyTextFitsItsControlInEveryWindowAndLanguage_data()
    {
        QTest::addColumn<QString>("datei");
        QTest::newRow("de") << QString();
        for (const QString &name : QDir(QStringLiteral(":/i18n")).entryList({QStringLiteral("zyrabon_*.qm")}))
            QTest::newRow(qPrintable(name.section(u'_', 1).section(u'.', 0, 0))) << QStringLiteral(":/i18n/") + name;
        QTest::newRow("pseudo") << QStringLiteral(ZY_PSEUDOSPRACHE);
    }

    void everyTextFitsItsControlInEveryWindowAndLanguage()
    {
        QFETCH(QString, datei);
        const QString sprache = QString::fromLatin1(QTest::currentDataTag());
        QTranslator uebersetzung;
        if (!datei.isEmpty()) {
            QVERIFY2(uebersetzung.load(datei), qPrintable(datei));
            QCoreApplication::installTranslator(&uebersetzung);
        }
        // The game's start-up loads Qt's own texts (the key names) for this language, as it does for
        // a player's; the pseudo-language keeps German's.
        const auto zurueck = qScopeGuard([] { QLocale::setDefault(QLocale::system()); });
        QLocale::setDefault(QLocale(sprache == u"pseudo" ? QStringLiteral("de") : sprache));
        Arbeitsordner ordner;
        QVERIFY(ordner.bereit);
        // A full table: ten places with the longest names and scores.
        QByteArray tabelle;
        for (int platz = 1; platz <= 10; ++platz)
            tabelle += "[Platz" + QByteArray::number(platz) + "]\r\nName=WWWWWWWWWWWW\r\nScore=" + QByteArray::number(999990 - platz)
                + "\r\n";
        QVERIFY(schreibeBytes(QStringLiteral("Highscore.ini"), tabelle));
        QStringList fehler;
        {
            Spielumgebung u;
            const auto pruefe = [&](QWidget *fenster, const QString &zustand) {
                lassSetzen();
                if (!fenster->isVisible())
                    fehler << zustand + QStringLiteral(": the window is not shown");
                fehler += fehlerIn(fenster, zustand);
                photographiere(fenster, sprache, zustand);
            };
            pruefe(Form1, QStringLiteral("main"));
            Form1->Menu1Click();
            pruefe(Form4, QStringLiteral("options"));
            Form4->RadioButton2Click();
            Form4->Timer1Timer();
            pruefe(Form4, QStringLiteral("options-medium"));
            Form4->ComboBox1->setCurrentIndex(0);
            Form4->Timer1Timer();
            pruefe(Form4, QStringLiteral("options-chosen"));
            emit Form4->steuerungGewaehlt();
            pruefe(Form6, QStringLiteral("controls"));
            for (const int spalte : {1, 3}) {
                Form6->Tabelle->setCurrentCell(0, spalte);
                Form6->BelegenClick();
                pruefe(Form6, QStringLiteral("controls-waiting-%1").arg(spalte));
            }
            // The messages of a refused key: fire's last key, then one that cannot be bound.
            for (const int taste : {int(Qt::Key_Space), int(Qt::Key_unknown)}) {
                Form6->Tabelle->setCurrentCell(static_cast<int>(Tastenbelegung::Aktion::Feuer2), 2);
                Form6->BelegenClick();
                QKeyEvent druck(QEvent::KeyPress, taste, Qt::NoModifier);
                QCoreApplication::sendEvent(Form6->Tabelle, &druck);
                pruefe(Form6, QStringLiteral("controls-refused-%1").arg(taste == Qt::Key_Space ? 1 : 2));
            }
            Form6->hide();
            Form4->hide();
            Form2->show();
            pruefe(Form2, QStringLiteral("log"));
            Form2->hide();
            Form1->Start1Click();
            Form1->zeigePunkte(999990);
            pruefe(Form1, QStringLiteral("main-game"));
            Form1->kern().Spiel.Punkte = 999990;
            Form1->GameOver();
            pruefe(Form5, QStringLiteral("gameover"));
            Form5->PadHinweis->show();
            pruefe(Form5, QStringLiteral("gameover-pad"));
            Form5->hide();
            Form1->Menu2Click();
            pruefe(Form3, QStringLiteral("highscores"));
        }
        QCoreApplication::removeTranslator(&uebersetzung);
        for (const QString &f : fehler)
            qWarning().noquote() << f;
        QVERIFY2(fehler.isEmpty(), qPrintable(QStringLiteral("%1 texts do not fit or controls overlap").arg(fehler.size())));
    }
};

QTEST_MAIN(TextsitzTest)
#include "tst_textsitz.moc"
