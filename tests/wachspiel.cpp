// SPDX-FileCopyrightText: 2026-2027 Zyrabon developers
// SPDX-License-Identifier: GPL-3.0-or-later

// One game that ends its program while it runs, for what the session bus sees of it afterwards:
//   wachspiel beenden  once the screen is held, "Spiel beenden" as the player chooses it, and the
//                      program ends as the game's own does, through its event loop
//   wachspiel sterben  once the screen is held, killed without a word
//   wachspiel ohnebus  on no session bus: Start, a pause and the game's end, nothing asked meanwhile
//   wachspiel busweg   once the screen is held, prints "gehalten" and waits for a line on standard
//                      input (meanwhile the session bus goes away); then a pause, the game running
//                      on and its end, nothing held or asked at the end
// Prints what went wrong and exits with 1 then; exits 0 otherwise.

#include "Spielumgebung.h"

#include <QApplication>
#include <QTimer>

#include <csignal>
#include <cstdio>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    const QString art = app.arguments().value(1);
    Spielumgebung umgebung;
    Bildschirmwache &wache = umgebung.programm.bildschirmwache();
    Form1->Start1Click();
    const auto gehalten = [&wache] { return QTest::qWaitFor([&wache] { return wache.state() == Bildschirmwache::State::Held; }); };
    if (art == u"beenden") {
        if (!gehalten()) {
            std::puts("the screen was never held");
            return 1;
        }
        QTimer::singleShot(0, Form1, &TForm1::Spielbeenden1Click);
        return app.exec();
    }
    if (art == u"sterben") {
        if (!gehalten()) {
            std::puts("the screen was never held");
            return 1;
        }
        std::raise(SIGKILL);
    }
    if (art == u"busweg") {
        if (!gehalten()) {
            std::puts("the screen was never held");
            return 1;
        }
        std::puts("gehalten");
        std::fflush(stdout);
        char weiter[8];
        if (!std::fgets(weiter, sizeof weiter, stdin))
            return 2;
    }
    if (art == u"ohnebus" || art == u"busweg") {
        QStringList fehler;
        const auto frei = [&](const char *wann) {
            if (wache.state() != Bildschirmwache::State::Free)
                fehler.append(QStringLiteral("not free %1").arg(QLatin1String(wann)));
        };
        // Without a bus the game asks nothing; on one that went away it finds that out soon enough.
        const auto bald = [&](const char *wann) {
            if (art == u"busweg")
                (void)QTest::qWaitFor([&wache] { return wache.state() == Bildschirmwache::State::Free; });
            frei(wann);
        };
        if (art == u"ohnebus")
            frei("at the start");
        Form1->pausiere();
        frei("in the pause");
        Form1->setzeFort();
        bald("running on");
        Form1->GameOver();
        frei("at the end");
        for (const QString &f : fehler)
            std::puts(qPrintable(f));
        return fehler.isEmpty() && umgebung.spiel().SpielEnde ? 0 : 1;
    }
    return 2;
}
