// SPDX-FileCopyrightText: 2026-2027 Zyrabon developers
// SPDX-License-Identifier: GPL-3.0-or-later

// One game per player: this test is the running game on a private session bus, and the built
// program, started again as a player or a file manager starts it, hands its replay over and ends.

#include "Anwendungsdienst.h"
#include "Demoaufnahme.h"
#include "Programmlauf.h"
#include "Spielumgebung.h"

#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QProcessEnvironment>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

#include <sys/stat.h>

class UebergabeTest : public QObject
{
    Q_OBJECT

    QTemporaryDir m_ordner;

    // The program over argumente in the folder ordner, on this test's session bus, offscreen.
    Lauf zweiterStart(const QList<QByteArray> &argumente, const QString &ordner)
    {
        QProcessEnvironment umgebung = QProcessEnvironment::systemEnvironment();
        umgebung.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
        // A runtime folder of its own, so that Qt has nothing to say about a missing one.
        const QString laufzeit = m_ordner.filePath(QStringLiteral("laufzeit"));
        QDir().mkpath(laufzeit);
        QFile::setPermissions(laufzeit, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        umgebung.insert(QStringLiteral("XDG_RUNTIME_DIR"), laufzeit);
        return lasseLaufen(QByteArrayLiteral(ZY_PROGRAMM), argumente, umgebung.toStringList(), ordner, m_ordner.path());
    }

private slots:
    void initTestCase()
    {
        QVERIFY(m_ordner.isValid());
        QDir::setCurrent(m_ordner.path());
        // On the private bus of mit_sitzungsbus.sh, never the desktop's.
        QVERIFY2(QDBusConnection::sessionBus().isConnected(), "no session bus: run through mit_sitzungsbus.sh");
    }

    void aFileNameGoesThereAndBackAsAUriByteForByte_data()
    {
        QTest::addColumn<QByteArray>("datei");
        QTest::addColumn<QString>("uri");
        QTest::newRow("plain") << QByteArray("/tmp/a.wiederholung") << QStringLiteral("file:///tmp/a.wiederholung");
        QTest::newRow("a space, a percent sign and 0xFF")
            << QByteArray("/tmp/a b%\xff") << QStringLiteral("file:///tmp/a%20b%25%FF");
        QTest::newRow("UTF-8") << QByteArray("/tmp/J\xc3\xb6rg") << QStringLiteral("file:///tmp/J%C3%B6rg");
    }
    void aFileNameGoesThereAndBackAsAUriByteForByte()
    {
        QFETCH(QByteArray, datei);
        QFETCH(QString, uri);
        QCOMPARE(Anwendungsdienst::uri(datei), uri);
        QCOMPARE(Anwendungsdienst::datei(uri), datei);
        QCOMPARE(Anwendungsdienst::datei(QString(uri).replace(u"file://"_qs, u"file://localhost"_qs)), datei);
        QCOMPARE(Anwendungsdienst::datei(QString(uri).replace(u"file://"_qs, u"file://anderer"_qs)), QByteArray());
        QCOMPARE(Anwendungsdienst::datei(QString(uri).replace(u"file://"_qs, u"https://"_qs)), QByteArray());
    }

    void aSecondStartHandsItsReplayToTheRunningGameAndEnds()
    {
        Spielumgebung u;
        Anwendungsdienst dienst;
        QCOMPARE(dienst.starte({}), Anwendungsdienst::Start::Eigenes);
        QVERIFY(QDBusConnection::sessionBus().interface()->isServiceRegistered(Anwendungsdienst::Name));
        NimmUebergaben(dienst);
        QSignalSpy vorgeholt(&dienst, &Anwendungsdienst::vorholen);

        // A friend's replay, of another table, in a folder named as no UTF-8 is, named relative to the
        // second start's working folder.
        Wiederholung fremd = nimmDemoAuf();
        fremd.tabelle = QStringLiteral("/home/anna/Highscore.ini");
        fremd.name = QStringLiteral("Anna");
        const QByteArray ordner = QFile::encodeName(m_ordner.path()) + "/post \xff";
        QCOMPARE(::mkdir(ordner.constData(), 0700), 0);
        const QByteArray datei = ordner + "/anna.wiederholung";
        {
            const int fd = ::open(datei.constData(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
            QVERIFY(fd >= 0);
            const QByteArray text = fremd.text();
            QCOMPARE(::write(fd, text.constData(), std::size_t(text.size())), ssize_t(text.size()));
            ::close(fd);
        }
        const Lauf lauf = zweiterStart({"--from-menu", "post \xff/anna.wiederholung"}, m_ordner.path());
        QVERIFY2(lauf.beendet, qPrintable(lauf.fehler));
        QCOMPARE(lauf.code, 0);
        QCOMPARE(lauf.aus, QString());
        QCOMPARE(lauf.fehler, QString());
        QVERIFY(vorgeholt.count() >= 1);
        // The running game checks it and plays it under its player's name and score.
        QVERIFY(QTest::qWaitFor([] { return Form1->Vorfuehrer->laeuft(); }, 30'000));
        QCOMPARE(Form1->Image1->overlay(), QStringList{QStringLiteral("WIEDERHOLUNG · Anna · %1").arg(fremd.punkte)});
        ::unlink(datei.constData());
        ::rmdir(ordner.constData());

        // Started again with no file: the running game comes to the front, and that start ends too.
        const int vorher = vorgeholt.count();
        const Lauf ohne = zweiterStart({}, m_ordner.path());
        QVERIFY(ohne.beendet);
        QCOMPARE(ohne.code, 0);
        QCOMPARE(vorgeholt.count(), vorher + 1);
    }
};

QTEST_MAIN(UebergabeTest)
#include "tst_uebergabe.moc"
