// SPDX-FileCopyrightText: 2026-2027 Zyrabon developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Writes the replay fuzz target's seeds into the folder given: short games at each preset, recorded
// as the replay tests record them, so the seeds always follow the file's format.

#include "Aufnahme.h"

#include <QCoreApplication>
#include <QFile>

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    if (argc != 2) {
        qCritical("usage: wiederholungskorpus FOLDER");
        return 2;
    }
    const QString ordner = QFile::decodeName(argv[1]);
    const struct
    {
        const char *name;
        unsigned saat;
        const Spieleinstellungen &einstellungen;
        int sekunden;
    } runden[] = {{"leicht", 1, Leicht, 20}, {"mittel", 2, Mittel, 30}, {"schwer", 3, Schwer, 30}};
    for (const auto &runde : runden) {
        if (!schreibeBytes(ordner + u'/' + QLatin1String(runde.name),
                           spiele(runde.saat, runde.einstellungen, runde.sekunden).wiederholung.text())) {
            qCritical("cannot write into %s", argv[1]);
            return 1;
        }
    }
    return 0;
}
