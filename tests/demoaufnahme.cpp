// SPDX-FileCopyrightText: 2026-2027 Zyrabon developers
// SPDX-License-Identifier: GPL-3.0-or-later

// demoaufnahme FILE: records the demo built into the program into FILE (resources/demo.zyrw).

#include "Demoaufnahme.h"

#include <QFile>
#include <QGuiApplication>

#include <cstdio>

int main(int argc, char **argv)
{
    // It draws no window; the fonts of the drawing surface need a platform all the same.
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    if (argc != 2) {
        std::fprintf(stderr, "usage: demoaufnahme FILE\n");
        return 2;
    }
    QFile datei(QString::fromLocal8Bit(argv[1]));
    const QByteArray text = nimmDemoAuf().text();
    if (!datei.open(QIODevice::WriteOnly | QIODevice::Truncate) || datei.write(text) != text.size()) {
        std::fprintf(stderr, "demoaufnahme: cannot write %s\n", argv[1]);
        return 1;
    }
    return 0;
}
