// SPDX-FileCopyrightText: 2026-2027 Zyrabon developers
// SPDX-License-Identifier: GPL-3.0-or-later

// What the game loads only once a player needs it: the image format plugins that reading Qt's own
// style icons brings in stay out of a start and a whole game.

#include "Spielumgebung.h"

#include <QApplication>
#include <QFile>
#include <QMenuBar>
#include <QProxyStyle>
#include <QTest>
#include <QToolButton>

namespace {

// The files of the process's mappings whose path holds teil.
QByteArrayList geladeneDateien(const QByteArray &teil)
{
    QFile karte(QStringLiteral("/proc/self/maps"));
    if (!karte.open(QIODevice::ReadOnly))
        return {QByteArrayLiteral("(no /proc/self/maps)")};
    QByteArrayList dateien;
    for (const QByteArray &zeile : karte.readAll().split('\n')) {
        const QByteArray datei = zeile.mid(zeile.indexOf('/'));
        if (zeile.contains('/') && datei.contains(teil) && !dateien.contains(datei))
            dateien.append(datei);
    }
    return dateien;
}

} // namespace

class NachBedarfTest : public QObject
{
    Q_OBJECT

private slots:
    void aStartAndAWholeGameLoadNoImageFormatPluginAndTheMenuBarKeepsItsStyleIcon()
    {
        Spielumgebung u;
        Form1->Start1Click();
        for (int schritt = 1; schritt <= 200; ++schritt) {
            if (schritt % 10 == 0)
                Form1->Taste(VK_SPACE);
            if (schritt % 50 == 0)
                Form1->Timer1Timer();
            Form1->Timer2Timer();
        }
        Form1->GameOver();
        QVERIFY(Form5->isVisible());
        QVERIFY(!geladeneDateien("libQt6Widgets").isEmpty());
        const QByteArrayList plugins = geladeneDateien("/imageformats/");
        QVERIFY2(plugins.isEmpty(), plugins.join(' ').constData());

        // The extension button's icon, once asked for, is the application style's own.
        auto *stil = qobject_cast<QProxyStyle *>(QApplication::style());
        QVERIFY(stil);
        auto *knopf = Form1->menuBar()->findChild<QToolButton *>(QStringLiteral("qt_menubar_ext_button"));
        QVERIFY(knopf);
        const QIcon eigenes =
            stil->baseStyle()->standardIcon(QStyle::SP_ToolBarHorizontalExtensionButton, nullptr, Form1->menuBar());
        QVERIFY(!eigenes.isNull());
        QCOMPARE(knopf->icon().availableSizes(), eigenes.availableSizes());
        for (const int groesse : {16, 24, 32}) {
            QCOMPARE(knopf->icon().actualSize(QSize(groesse, groesse)), eigenes.actualSize(QSize(groesse, groesse)));
            QCOMPARE(knopf->icon().pixmap(groesse).toImage(), eigenes.pixmap(groesse).toImage());
        }
        QCOMPARE(knopf->icon().pixmap(QSize(16, 16), 2.0).toImage(), eigenes.pixmap(QSize(16, 16), 2.0).toImage());
    }
};

QTEST_MAIN(NachBedarfTest)
#include "tst_nachbedarf.moc"
