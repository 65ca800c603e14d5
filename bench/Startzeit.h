// SPDX-FileCopyrightText: 2026-2027 Zyrabon developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// Shared by the start-up programs: times since the launch stamp the script passes as the first
// argument (microseconds of CLOCK_REALTIME, bash's $EPOCHREALTIME without the dot), and an
// application-wide filter that ends the event loop when a chosen window is first exposed.

#include <QCoreApplication>
#include <QEvent>
#include <QWindow>

#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <functional>

namespace Startzeit {

inline long long jetztUs()
{
    timespec ts;
    clock_gettime(CLOCK_REALTIME, &ts);
    return ts.tv_sec * 1000000LL + ts.tv_nsec / 1000;
}

inline long long &start()
{
    static long long us = 0;
    return us;
}

// Reads the launch stamp; without one, times count from here.
inline void setzeStart(int argc, char **argv)
{
    start() = argc > 1 ? std::atoll(argv[1]) : jetztUs();
}

// Prints "name=<ms since launch>".
inline void marke(const char *name)
{
    std::printf("%s=%.3f\n", name, double(jetztUs() - start()) / 1000.0);
}

// Quits the event loop at the first expose of the window fenster() returns; the expose itself is
// still delivered, so the window gets its first paint before the loop ends.
class ErstesExpose : public QObject
{
public:
    explicit ErstesExpose(std::function<QWindow *()> fenster)
        : m_fenster(std::move(fenster))
    {
    }

protected:
    bool eventFilter(QObject *objekt, QEvent *e) override
    {
        if (!m_gesehen && e->type() == QEvent::Expose && objekt == m_fenster()
            && static_cast<QWindow *>(objekt)->isExposed()) {
            m_gesehen = true;
            marke("expose_ms");
            QCoreApplication::quit();
        }
        return false;
    }

private:
    std::function<QWindow *()> m_fenster;
    bool m_gesehen = false;
};

} // namespace Startzeit
