// SPDX-FileCopyrightText: 2026-2027 Zyrabon developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The sound server's client library is loaded only once a server can be reached. This program does
// not link the library itself (it records the server through pactl's recorder), so whether the
// library is in the process is the game's doing alone.

#include "Einsatzsuche.h"
#include "Klang.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QScopeGuard>
#include <QTemporaryDir>
#include <QTest>

#include <link.h>
#include <sys/syscall.h>

#include <algorithm>
#include <cstring>
#include <string_view>

namespace {

// Whether the client library, or one it brings in, is mapped into this process.
bool pulseGeladen()
{
    bool geladen = false;
    dl_iterate_phdr(
        [](dl_phdr_info *info, size_t, void *ergebnis) {
            if (std::string_view(info->dlpi_name).find("/libpulse") != std::string_view::npos)
                *static_cast<bool *>(ergebnis) = true;
            return 0;
        },
        &geladen);
    return geladen;
}

QByteArray inhalt(const QString &pfad)
{
    QFile datei(pfad);
    return datei.open(QIODevice::ReadOnly) ? datei.readAll() : QByteArray();
}

// Whether the sound thread has taken every cue played and waits again: no event counter in this
// process holds a wake-up, and the thread is blocked in poll().
bool klangfadenWartet()
{
    const QDir deskriptoren(QStringLiteral("/proc/self/fdinfo"));
    for (const QString &fd : deskriptoren.entryList(QDir::Files))
        for (const QByteArray &zeile : inhalt(deskriptoren.filePath(fd)).split('\n'))
            if (zeile.startsWith("eventfd-count:") && zeile.mid(14).trimmed().toULongLong(nullptr, 16) != 0)
                return false;
    const QDir faeden(QStringLiteral("/proc/self/task"));
    for (const QString &faden : faeden.entryList(QDir::Dirs | QDir::NoDotAndDotDot)) {
        if (inhalt(faeden.filePath(faden + QStringLiteral("/comm"))).trimmed() != "zyrabon-klang")
            continue;
        const int aufruf = inhalt(faeden.filePath(faden + QStringLiteral("/syscall"))).split(' ').value(0).toInt();
        return aufruf == SYS_poll || aufruf == SYS_ppoll;
    }
    return false;
}

bool tonserver(const QString &befehl, const QString &ordner)
{
    return QProcess::execute(qEnvironmentVariable("ZY_TONSERVER_SKRIPT"), {befehl, ordner}) == 0;
}

// Whether the recording holds the whole cue from some sample on.
bool enthaelt(const std::vector<int16_t> &aufnahme, const std::vector<int16_t> &cue)
{
    for (std::optional<size_t> ab = findeEinsatz(aufnahme, cue, 0); ab; ab = findeEinsatz(aufnahme, cue, *ab + 1))
        if (aufnahme.size() - *ab >= cue.size() && std::equal(cue.begin(), cue.end(), aufnahme.begin() + long(*ab)))
            return true;
    return false;
}

} // namespace

class KlangbibliothekTest : public QObject
{
    Q_OBJECT

private slots:
    void theLibraryIsLoadedOnlyOnceTheNamedServersSocketAppears()
    {
        QVERIFY(!pulseGeladen());
        QTemporaryDir ordner;
        const QByteArray vorher = qgetenv("PULSE_SERVER");
        // Names only a local socket, where no server runs yet: nothing else can be reached.
        qputenv("PULSE_SERVER", "unix:" + QDir(ordner.path()).filePath(QStringLiteral("native")).toUtf8());
        const auto zurueck = qScopeGuard([&] {
            tonserver(QStringLiteral("stop"), ordner.path());
            qputenv("PULSE_SERVER", vorher);
        });
        PulseKlang klang;
        for (int i = 0; i < 50; ++i)
            for (int cue = 1; cue <= 3; ++cue)
                klang.play(cue);
        // Every cue taken, and none looked for a server.
        QTRY_VERIFY(klangfadenWartet());
        QVERIFY(!pulseGeladen());
        QVERIFY(!klang.hasOutput());

        QVERIFY(tonserver(QStringLiteral("start"), ordner.path()));
        QTRY_VERIFY_WITH_TIMEOUT(klang.hasOutput(), 4000);
        QVERIFY(pulseGeladen());

        QProcess aufnahme;
        aufnahme.start(QStringLiteral("parec"), {QStringLiteral("--device=zyrabon.monitor"), QStringLiteral("--raw"),
                                                 QStringLiteral("--format=s16le"), QStringLiteral("--rate=44100"),
                                                 QStringLiteral("--channels=1"), QStringLiteral("--latency-msec=10")});
        QVERIFY(aufnahme.waitForStarted());
        const auto beenden = qScopeGuard([&] {
            aufnahme.kill();
            aufnahme.waitForFinished();
        });
        QByteArray rohdaten;
        const auto aufgenommen = [&] {
            rohdaten += aufnahme.readAllStandardOutput();
            std::vector<int16_t> proben(size_t(rohdaten.size()) / sizeof(int16_t));
            if (!proben.empty())
                std::memcpy(proben.data(), rohdaten.constData(), proben.size() * sizeof(int16_t));
            return proben;
        };
        // Counted once samples come in: an idle sink may have mixed ahead before.
        QTRY_VERIFY_WITH_TIMEOUT(aufgenommen().size() >= size_t(KlangRate / 10), 5000);
        klang.play(1);
        const std::vector<int16_t> schuss = decodeCue(1);
        QTRY_VERIFY_WITH_TIMEOUT(enthaelt(aufgenommen(), schuss), 5000);
    }
};

QTEST_GUILESS_MAIN(KlangbibliothekTest)
#include "tst_klangbibliothek.moc"
