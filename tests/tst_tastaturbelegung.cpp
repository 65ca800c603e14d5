// SPDX-FileCopyrightText: 2026-2027 Zyrabon developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Runs on an X server under a window manager (see mit_fenstermanager.sh): P and M pressed on a real
// keyboard through the X server, with a Latin layout and with a Cyrillic one active.

#include "Nachspiel.h"
#include "Spielumgebung.h"

#include <QFile>
#include <QKeyEvent>
#include <QProcess>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

namespace {

// The keycodes of the keys of P and M, as setxkbmap's evdev rules set them up.
constexpr int tasteP = 33;
constexpr int tasteM = 58;

// Runs one X tool and says whether it succeeded.
bool fuehreAus(const QString &programm, const QStringList &argumente)
{
    return QProcess::execute(programm, argumente) == 0;
}

// Presses and releases the key that types the symbol on the X server.
bool drueckeTaste(const QString &symbol)
{
    return fuehreAus(QStringLiteral("xdotool"), {QStringLiteral("key"), symbol});
}

// The key Qt reads from every press of one key of the keyboard the main window receives, in order.
class Tastenzeuge : public QObject
{
public:
    explicit Tastenzeuge(int keycode)
        : m_keycode(keycode)
    {
        qApp->installEventFilter(this);
    }
    ~Tastenzeuge() override { qApp->removeEventFilter(this); }
    Tastenzeuge(const Tastenzeuge &) = delete;
    Tastenzeuge &operator=(const Tastenzeuge &) = delete;

    QList<int> tasten;

protected:
    bool eventFilter(QObject *objekt, QEvent *e) override
    {
        if (e->type() == QEvent::KeyPress && objekt == Form1->windowHandle()) {
            const auto *taste = static_cast<QKeyEvent *>(e);
            if (int(taste->nativeScanCode()) == m_keycode)
                tasten.append(taste->key());
        }
        return false;
    }

private:
    int m_keycode;
};

} // namespace

class TastaturbelegungTest : public QObject
{
    Q_OBJECT

    // Sets the layout of the row's table.
    static bool setzeBelegung()
    {
        QFETCH(QString, belegung);
        return fuehreAus(QStringLiteral("setxkbmap"),
                         {QStringLiteral("-layout"), belegung, QStringLiteral("-option"), QString()});
    }

    static void belegungen()
    {
        QTest::addColumn<QString>("belegung");
        // The symbols the keys of P and M type in the group that is to be active: xdotool locks the
        // group of the symbol it types while it presses that symbol's key.
        QTest::addColumn<QString>("symbolP");
        QTest::addColumn<QString>("symbolM");
        // The keys Qt reports for the keys of P and M there.
        QTest::addColumn<int>("gelesenP");
        QTest::addColumn<int>("gelesenM");
        const int ze = QChar(u'З').unicode();
        const int weichesZeichen = QChar(u'Ь').unicode();
        QTest::newRow("us") << QStringLiteral("us") << QStringLiteral("p") << QStringLiteral("m") << int(Qt::Key_P)
                            << int(Qt::Key_M);
        QTest::newRow("us,ru with the Russian group active")
            << QStringLiteral("us,ru") << QStringLiteral("Cyrillic_ze") << QStringLiteral("Cyrillic_softsign") << ze
            << weichesZeichen;
        QTest::newRow("ru alone") << QStringLiteral("ru") << QStringLiteral("Cyrillic_ze")
                                  << QStringLiteral("Cyrillic_softsign") << ze << weichesZeichen;
    }

    // M saves the choice: it stays in folders of this program's own, not the ones the other tests share.
    QTemporaryDir m_ordner;

private slots:
    void initTestCase()
    {
        QVERIFY(m_ordner.isValid());
        qputenv("XDG_CONFIG_HOME", QFile::encodeName(m_ordner.filePath(QStringLiteral("config"))));
        qputenv("XDG_DATA_HOME", QFile::encodeName(m_ordner.filePath(QStringLiteral("data"))));
    }

    void pPausesAndResumesTheGameOnEveryLayout_data() { belegungen(); }
    void pPausesAndResumesTheGameOnEveryLayout()
    {
        QFETCH(QString, symbolP);
        QFETCH(int, gelesenP);
        Spielumgebung u;
        QVERIFY(QTest::qWaitForWindowActive(Form1));
        QVERIFY(setzeBelegung());
        Form1->Start1Click();
        const Tastenzeuge zeuge(tasteP);

        QVERIFY(drueckeTaste(symbolP));
        QTRY_VERIFY(Form1->pausiert());
        // The layout really was the row's: the key came as its own letter.
        QCOMPARE(zeuge.tasten, QList<int>{gelesenP});
        QVERIFY(!Form1->Timer2->isActive());

        QVERIFY(drueckeTaste(symbolP));
        QTRY_VERIFY(!Form1->pausiert());
        QVERIFY(Form1->Timer2->isActive());
    }

    void mMutesOnEveryLayout_data() { belegungen(); }
    void mMutesOnEveryLayout()
    {
        QFETCH(QString, symbolM);
        QFETCH(int, gelesenM);
        Spielumgebung u;
        QVERIFY(QTest::qWaitForWindowActive(Form1));
        QVERIFY(setzeBelegung());
        Form1->Start1Click();
        const Tastenzeuge zeuge(tasteM);
        QSignalSpy stumm(Form1, &TForm1::stummschaltenGewaehlt);

        QVERIFY(drueckeTaste(symbolM));
        QTRY_COMPARE(stumm.size(), 1);
        QCOMPARE(zeuge.tasten, QList<int>{gelesenM});
        QVERIFY(!Form1->pausiert());
    }

    // The sound's key acts during a replay, which plays on, also where the layout has no M of its own.
    void mMutesDuringAReplayOnEveryLayout_data() { belegungen(); }
    void mMutesDuringAReplayOnEveryLayout()
    {
        QFETCH(QString, symbolM);
        Spielumgebung u;
        QVERIFY(QTest::qWaitForWindowActive(Form1));
        QVERIFY(setzeBelegung());
        QVERIFY(Form1->Vorfuehrer->spiele(eingebauteDemo(), Vorfuehrung::Art::Wiederholung));
        QSignalSpy stumm(Form1, &TForm1::stummschaltenGewaehlt);

        QVERIFY(drueckeTaste(symbolM));
        QTRY_COMPARE(stumm.size(), 1);
        QVERIFY(Form1->Vorfuehrer->laeuft());
    }

    void aKeyThatTypesNoLetterDoesNotCountAsTheLetterOfTheSameKeyElsewhere()
    {
        Spielumgebung u;
        QVERIFY(QTest::qWaitForWindowActive(Form1));
        // The French layout has a comma where the US one has M.
        QVERIFY(fuehreAus(QStringLiteral("setxkbmap"),
                          {QStringLiteral("-layout"), QStringLiteral("fr"), QStringLiteral("-option"), QString()}));
        Form1->Start1Click();
        const Tastenzeuge zeuge(tasteM);
        QSignalSpy stumm(Form1, &TForm1::stummschaltenGewaehlt);

        QVERIFY(drueckeTaste(QStringLiteral("comma")));
        QTRY_COMPARE(zeuge.tasten, QList<int>{Qt::Key_Comma});
        QCOMPARE(stumm.size(), 0);
    }
};

QTEST_MAIN(TastaturbelegungTest)
#include "tst_tastaturbelegung.moc"
