// SPDX-FileCopyrightText: 2026-2027 Zyrabon developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Soak run: hours of game time (argument, default 8) on a virtual clock. The handlers are called
// directly in their real proportions, a scripted player dodges, aims and fires, and every game over
// records the score in ./Highscore.ini of a temporary folder before the next game starts. The
// invariants are checked after every handler call; only the log may grow.

#include "Bildfeld.h"
#include "Formulare.h"
#include "Messprogramm.h"
#include "Protokoll.h"
#include "Testspieler.h"
#include "Unit1.h"
#include "Unit2.h"
#include "Unit3.h"
#include "Unit5.h"

#include <QElapsedTimer>
#include <QFile>
#include <QLineEdit>
#include <QTimer>

#include <algorithm>
#include <cstdio>
#include <cstdlib>

namespace {

// VmRSS of this process in kB.
long vmRss()
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return -1;
    for (const QByteArray &zeile : status.readAll().split('\n')) {
        if (zeile.startsWith("VmRSS:"))
            return zeile.mid(6).trimmed().split(' ').value(0).toLong();
    }
    return -1;
}

struct Protokollumfang
{
    qsizetype zeilen = 0;
    qsizetype bytes = 0;     // the characters the lines hold
    qsizetype geschaetzt = 0; // with each string's spare room, header, allocator overhead and list slot
};

Protokollumfang protokollumfang()
{
    Protokollumfang u;
    const QStringList &zeilen = Form2->protokoll().lines();
    u.zeilen = zeilen.size();
    for (const QString &zeile : zeilen) {
        const qsizetype daten = (zeile.capacity() + 1) * qsizetype(sizeof(QChar));
        u.bytes += zeile.size() * qsizetype(sizeof(QChar));
        u.geschaetzt += qsizetype(sizeof(QString)) + (16 + daten + 8 + 15) / 16 * 16;
    }
    return u;
}

class Dauerlauf
{
public:
    explicit Dauerlauf(qint64 endeMs)
        : m_ende(endeMs)
    {
    }

    void laufe();
    bool bestanden() const;
    void bericht(double stunden, double wandSekunden) const;

private:
    void pruefe(const char *handler);
    void verletzt(const char *handler, const QString &was);
    // The player's move every fifth tick.
    void spielerZug();
    void starte();
    void spielende();

    // Game time in ms: where the run ends, where it stands, and the tick and formation step intervals.
    const qint64 m_ende;
    qint64 m_zeit = 0;
    qint64 m_tick = 0;
    qint64 m_schritt = 0;
    // Over the whole run.
    int m_spiele = 0;
    qint64 m_wellen = 0;
    qint64 m_treffer = 0;
    qint64 m_schritte = 0;
    qint64 m_tasten = 0;
    int m_laengstesSpiel = 0;
    // In the game being played.
    int m_trefferImSpiel = 0;
    int m_schritteImSpiel = 0;
    int m_tickImSpiel = 0;
    // What went wrong.
    qint64 m_verletzungen = 0;
    int m_fehlermeldungen = 0;
    // Memory and log after the first start and at the end.
    long m_rssStart = 0;
    long m_rssEnde = 0;
    Protokollumfang m_logStart;
    Protokollumfang m_logEnde;
};

void Dauerlauf::verletzt(const char *handler, const QString &was)
{
    if (++m_verletzungen <= 20)
        std::printf("violation at %.3f s game time after %s: %s\n", double(m_zeit) / 1000.0, handler, qPrintable(was));
}

void Dauerlauf::pruefe(const char *handler)
{
    const Spielstand &s = Form1->kern().Spiel;
    if (s.SpielerX < 0 || s.SpielerX > 360 || s.SpielerX % 30 != 0)
        verletzt(handler, QStringLiteral("cannon x %1").arg(s.SpielerX));
    if (s.SchussAktiv != 0 && s.SchussAktiv != 1)
        verletzt(handler, QStringLiteral("player shots %1").arg(s.SchussAktiv));
    // Ten slots hold at most ten enemy shots; each one in use must fall in a column of the field.
    for (int k = 1; k <= Schussplaetze; ++k) {
        const FeindSchussSlot &f = s.FeindSchuss[k];
        if (f.X >= 0 && (f.X > 360 || f.X % 30 != 0 || f.Y < 0))
            verletzt(handler, QStringLiteral("enemy shot %1 at %2,%3").arg(k).arg(f.X).arg(f.Y));
    }
}

void Dauerlauf::spielerZug()
{
    if (++m_tasten % 500 == 0) {
        // Now and then the player holds a key down, and auto-repeat runs the cannon into a wall.
        const int wand = m_tasten % 1000 == 0 ? VK_LEFT : VK_RIGHT;
        for (int n = 0; n < 14; ++n) {
            Form1->Taste(wand);
            pruefe("Taste");
        }
    } else if (const int taste = Testspieler::spielerTaste(Form1->kern().Spiel)) {
        Form1->Taste(taste);
        pruefe("Taste");
    }
}

void Dauerlauf::starte()
{
    Form1->Start1Click();
    pruefe("Start1Click");
    // The clock here is virtual: the real timers must never fire, also not while posted events are drained.
    for (QTimer *t : {Form1->Timer1, Form1->Timer2, Form1->Timer3})
        t->stop();
    QCoreApplication::processEvents();
    m_trefferImSpiel = 0;
    m_schritteImSpiel = 0;
    m_tickImSpiel = 0;
}

void Dauerlauf::spielende()
{
    Spielstand &s = Form1->kern().Spiel;
    ++m_spiele;
    m_laengstesSpiel = std::max(m_laengstesSpiel, m_tickImSpiel);
    const int punkte = s.Punkte;
    if (punkte != 100 * m_trefferImSpiel - 5 * m_schritteImSpiel)
        verletzt("GameOver", QStringLiteral("score %1 after %2 hits and %3 steps").arg(punkte).arg(m_trefferImSpiel).arg(m_schritteImSpiel));

    const QString name = QStringLiteral("Soak %1").arg(m_spiele % 100000);
    Form5->NameEdit->setText(name);
    Form3->OnActivate();
    pruefe("OnActivate");
    if (s.Punkte != 0)
        verletzt("OnActivate", QStringLiteral("score %1 not reset").arg(s.Punkte));
    if (punkte > 0) {
        bool gefunden = false;
        for (int k = 1; k <= 11; ++k)
            gefunden = gefunden || (Form3->PlatzName[k] == name && Form3->PlatzScore[k] == punkte);
        if (!gefunden)
            verletzt("OnActivate", QStringLiteral("score %1 of %2 not in the table").arg(punkte).arg(name));
    }
    starte();
}

void Dauerlauf::laufe()
{
    MeldeSpeicherfehler([this](const QString &meldung) {
        if (++m_fehlermeldungen <= 5)
            std::printf("error message: %s\n", qPrintable(meldung));
    });
    starte();
    m_rssStart = vmRss();
    m_logStart = protokollumfang();

    Spielstand &s = Form1->kern().Spiel;
    const qint64 tick = m_tick = Form1->Timer2->interval();
    const qint64 schritt = m_schritt = Form1->Timer1->interval();
    const qint64 feuer = 1000;
    qint64 naechsterTick = tick;
    qint64 naechstesFeuer = feuer;
    qint64 naechsterSchritt = schritt;

    while (true) {
        m_zeit = std::min({naechsterTick, naechstesFeuer, naechsterSchritt});
        if (m_zeit > m_ende)
            break;
        if (m_zeit == naechsterTick) {
            if (++m_tickImSpiel % 5 == 0)
                spielerZug();
            const int vorher = s.zerstoerteGegner();
            Form1->Timer2Timer();
            pruefe("Timer2Timer");
            m_trefferImSpiel += s.zerstoerteGegner() - vorher;
            naechsterTick += tick;
        }
        if (!s.SpielEnde && m_zeit == naechstesFeuer) {
            Form1->Timer3Timer();
            pruefe("Timer3Timer");
            naechstesFeuer += feuer;
        }
        if (!s.SpielEnde && m_zeit == naechsterSchritt) {
            const int reiheVorher = s.Gegnerreihe;
            const int zerstoertVorher = s.zerstoerteGegner();
            Form1->Timer1Timer();
            pruefe("Timer1Timer");
            ++m_schritteImSpiel;
            if (s.Gegnerreihe < reiheVorher || s.zerstoerteGegner() < zerstoertVorher)
                ++m_wellen;
            naechsterSchritt += schritt;
        }
        if (s.SpielEnde) {
            m_treffer += m_trefferImSpiel;
            m_schritte += m_schritteImSpiel;
            spielende();
            naechsterTick = m_zeit + tick;
            naechstesFeuer = m_zeit + feuer;
            naechsterSchritt = m_zeit + schritt;
        }
    }
    // The game still running at the end counts with its time, hits and steps so far.
    m_zeit = m_ende;
    m_treffer += m_trefferImSpiel;
    m_schritte += m_schritteImSpiel;
    m_laengstesSpiel = std::max(m_laengstesSpiel, m_tickImSpiel);
    QCoreApplication::processEvents();
    m_rssEnde = vmRss();
    m_logEnde = protokollumfang();
}

// Memory beyond what the added log lines take may grow by at most this much over the whole run.
constexpr long kSpielraumKb = 8 * 1024;

long wachstumOhneLog(long rssStart, long rssEnde, const Protokollumfang &a, const Protokollumfang &b)
{
    return rssEnde - rssStart - long((b.geschaetzt - a.geschaetzt) / 1024);
}

bool Dauerlauf::bestanden() const
{
    return m_verletzungen == 0 && m_fehlermeldungen == 0 && m_spiele > 0
        && wachstumOhneLog(m_rssStart, m_rssEnde, m_logStart, m_logEnde) <= kSpielraumKb;
}

void Dauerlauf::bericht(double stunden, double wandSekunden) const
{
    const auto mb = [](double kb) { return kb / 1024.0; };
    const double wachstum = double(m_rssEnde - m_rssStart);
    const long ohneLog = wachstumOhneLog(m_rssStart, m_rssEnde, m_logStart, m_logEnde);
    std::printf("game time simulated  %.2f h (%lld ms)\n", stunden, static_cast<long long>(m_ende));
    std::printf("handler intervals    tick %lld ms, formation step %lld ms, enemy fire 1000 ms\n",
                static_cast<long long>(m_tick), static_cast<long long>(m_schritt));
    std::printf("wall time            %.1f s (%.0f x real time)\n", wandSekunden, double(m_ende) / 1000.0 / wandSekunden);
    std::printf("games played         %d (longest %d ticks)\n", m_spiele, m_laengstesSpiel);
    std::printf("waves                %lld\n", static_cast<long long>(m_wellen));
    std::printf("hits                 %lld\n", static_cast<long long>(m_treffer));
    std::printf("steps                %lld\n", static_cast<long long>(m_schritte));
    std::printf("invariant violations %lld\n", static_cast<long long>(m_verletzungen));
    std::printf("error messages       %d\n", m_fehlermeldungen);
    std::printf("VmRSS                %.1f MB after the first start, %.1f MB at the end (%+.1f MB, %+.2f MB per game hour)\n",
                mb(m_rssStart), mb(m_rssEnde), mb(wachstum), mb(wachstum) / stunden);
    std::printf("log                  %lld lines holding %.2f MB (%lld lines, %.2f MB at the start; ~%.1f MB in memory)\n",
                static_cast<long long>(m_logEnde.zeilen), double(m_logEnde.bytes) / 1048576.0,
                static_cast<long long>(m_logStart.zeilen), double(m_logStart.bytes) / 1048576.0,
                double(m_logEnde.geschaetzt) / 1048576.0);
    std::printf("growth beyond log    %+.1f MB (at most %.0f MB allowed)%s\n", mb(ohneLog), mb(kSpielraumKb),
                m_spiele == 0 ? "; no game ended, so no score was recorded" : "");
    std::printf("SOAK %s: %.2f h game time, %d games, %lld hits, %lld steps, %lld violations, %d error messages, "
                "RSS %+.2f MB/game hour, %+.1f MB beyond the log, %.1f s wall\n",
                bestanden() ? "PASS" : "FAIL", stunden, m_spiele, static_cast<long long>(m_treffer),
                static_cast<long long>(m_schritte), static_cast<long long>(m_verletzungen), m_fehlermeldungen,
                mb(wachstum) / stunden, mb(ohneLog), wandSekunden);
}

} // namespace

int main(int argc, char **argv)
{
    const Messprogramm programm(argc, argv);

    double stunden = 8.0;
    if (argc > 1) {
        char *rest = nullptr;
        stunden = std::strtod(argv[1], &rest);
        if (rest == argv[1] || *rest != '\0' || !(stunden > 0.0)) {
            std::fprintf(stderr, "usage: soak [hours of game time, default 8]\n");
            return 2;
        }
    }

    if (!programm.bereit()) {
        std::fprintf(stderr, "soak: no temporary folder\n");
        return 2;
    }

    Dauerlauf lauf(qint64(stunden * 3600.0 * 1000.0));
    QElapsedTimer wand;
    wand.start();
    lauf.laufe();
    const double wandSekunden = double(wand.nsecsElapsed()) / 1e9;
    lauf.bericht(stunden, wandSekunden);
    return lauf.bestanden() ? 0 : 1;
}
