// SPDX-FileCopyrightText: 2026-2027 Zyrabon developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "Klang.h"

#include <QResource>
#include <QtEndian>

#include "Laufzeitbibliothek.h"

#include <pulse/pulseaudio.h>

#include <poll.h>
#include <pthread.h>
#include <sys/eventfd.h>
#include <sys/inotify.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <atomic>
#include <chrono>
#include <cerrno>
#include <cmath>
#include <optional>
#include <string>
#include <system_error>
#include <thread>

QString cueResourcePath(int cue)
{
    return QStringLiteral(":/sounds/%1.wav").arg(cue);
}

Cue::Cue(int cue)
{
    const QResource quelle(cueResourcePath(cue));
    if (!quelle.isValid())
        return;
    m_datei = quelle.compressionAlgorithm() == QResource::NoCompression
        ? QByteArray::fromRawData(reinterpret_cast<const char *>(quelle.data()), qsizetype(quelle.size()))
        : quelle.uncompressedData();
    const QByteArrayView d(m_datei);
    if (d.size() < 12 || !d.startsWith("RIFF") || d.sliced(8, 4) != "WAVE")
        return;
    bool pcm16mono = false;
    uint32_t rate = 0;
    QByteArrayView daten;
    for (qsizetype pos = 12; pos + 8 <= d.size();) {
        const QByteArrayView id = d.sliced(pos, 4);
        const quint32 laenge = qFromLittleEndian<quint32>(d.data() + pos + 4);
        const QByteArrayView inhalt = d.sliced(pos + 8, std::min<qsizetype>(laenge, d.size() - pos - 8));
        if (id == "fmt " && inhalt.size() >= 16) {
            pcm16mono = qFromLittleEndian<quint16>(inhalt.data()) == 1 && qFromLittleEndian<quint16>(inhalt.data() + 2) == 1
                && qFromLittleEndian<quint16>(inhalt.data() + 14) == 16;
            rate = qFromLittleEndian<quint32>(inhalt.data() + 4);
        } else if (id == "data") {
            daten = inhalt;
        }
        pos += 8 + qsizetype(laenge) + (laenge & 1);
    }
    if (!pcm16mono || rate == 0 || daten.size() < 2)
        return;
    m_proben = daten.data();
    m_anzahl = size_t(daten.size() / 2);
    m_rate = rate;
    m_laenge = size_t(uint64_t(m_anzahl) * KlangRate / rate);
}

size_t Cue::read(size_t from, int16_t *out, size_t n) const
{
    const size_t bis = std::min(m_laenge, from + n);
    const auto probe = [this](size_t i) { return int(qFromLittleEndian<qint16>(m_proben + 2 * i)); };
    // Linear interpolation between neighbouring samples: 22 050 Hz cues come out with every
    // second sample the mean of its neighbours.
    for (size_t j = from; j < bis; ++j) {
        const uint64_t zaehler = uint64_t(j) * m_rate;
        const size_t i = size_t(zaehler / KlangRate);
        const uint64_t rest = zaehler % KlangRate;
        const int a = probe(i);
        const int b = i + 1 < m_anzahl ? probe(i + 1) : a;
        out[j - from] = int16_t(a + int(std::lround(double(b - a) * double(rest) / KlangRate)));
    }
    return from < bis ? bis - from : 0;
}

std::vector<int16_t> decodeCue(int cue)
{
    const Cue quelle(cue);
    std::vector<int16_t> proben(quelle.length());
    quelle.read(0, proben.data(), proben.size());
    return proben;
}

namespace {

// A server that has just made its socket may not answer yet: it is tried again after these waits,
// doubling from the first, and then left alone until its socket changes again or a cue is played.
constexpr pa_usec_t ErsteWiederholung = 100 * PA_USEC_PER_MSEC;
constexpr int Versuche = 5;
// A stream the server killed is made again after this wait.
constexpr pa_usec_t NeuerStrom = 1000 * PA_USEC_PER_MSEC;
// Cues played while no server answers try to reach one at most this often.
constexpr std::chrono::seconds CueVersuchAbstand{1};

// Where a sound server on this machine puts its socket, as the client library looks for it.
struct Serverorte
{
    // The local addresses in PULSE_SERVER, or else the socket in the user's runtime folder. Empty
    // when PULSE_SERVER names only servers elsewhere.
    std::vector<std::string> sockets;
    // PULSE_SERVER names these sockets and nothing else: no server can be reached while none exists.
    bool nurDiese = false;
};

Serverorte findeServerorte()
{
    Serverorte orte;
    if (const char *server = std::getenv("PULSE_SERVER"); server && *server) {
        const QStringList eintraege = QString::fromLocal8Bit(server).split(QLatin1Char(' '), Qt::SkipEmptyParts);
        orte.nurDiese = !eintraege.isEmpty();
        for (QString eintrag : eintraege) {
            if (eintrag.startsWith(QLatin1String("unix:")))
                eintrag.remove(0, 5);
            if (eintrag.startsWith(QLatin1Char('/')))
                orte.sockets.push_back(eintrag.toStdString());
            else
                orte.nurDiese = false;
        }
        return orte;
    }
    if (const char *laufzeit = std::getenv("PULSE_RUNTIME_PATH"); laufzeit && *laufzeit)
        orte.sockets.push_back(std::string(laufzeit) + "/native");
    else if (const char *xdg = std::getenv("XDG_RUNTIME_DIR"); xdg && *xdg)
        orte.sockets.push_back(std::string(xdg) + "/pulse/native");
    return orte;
}

std::string ordnerVon(const std::string &pfad)
{
    const size_t schnitt = pfad.find_last_of('/');
    return schnitt == 0 ? std::string("/") : pfad.substr(0, schnitt);
}

std::string nameVon(const std::string &pfad)
{
    return pfad.substr(pfad.find_last_of('/') + 1);
}

bool gibtEs(const std::string &pfad)
{
    struct stat st;
    return ::stat(pfad.c_str(), &st) == 0;
}

// How long a stream stays running after its cue has ended before it is paused.
constexpr pa_usec_t Nachlauf = 300 * PA_USEC_PER_MSEC;
// The latency the stream asks the server for; it bounds the delay where the server cannot rewind.
constexpr pa_usec_t Ziellatenz = 20 * PA_USEC_PER_MSEC;

// The client library's functions the sound thread calls.
#define PULSE_FUNKTIONEN(F)                                                                         \
    F(mainloop_new) F(mainloop_get_api) F(mainloop_run) F(mainloop_free) F(gettimeofday)            \
    F(timeval_add) F(usec_to_bytes) F(proplist_new) F(proplist_sets) F(proplist_free)               \
    F(context_new_with_proplist) F(context_set_state_callback) F(context_connect)                   \
    F(context_get_state) F(context_disconnect) F(context_unref) F(stream_new_with_proplist)         \
    F(stream_set_state_callback) F(stream_connect_playback) F(stream_get_state) F(stream_cork)      \
    F(stream_begin_write) F(stream_write) F(stream_disconnect) F(stream_unref)                      \
    F(operation_unref)

// The client library's functions, resolved once a connection is first tried: linked at build time,
// the library and the codec libraries it brings in would sit in the memory of every game, also
// where no sound server can be reached.
struct Pulse
{
#define PULSE_FELD(name) decltype(&pa_##name) name = nullptr;
    PULSE_FUNKTIONEN(PULSE_FELD)
#undef PULSE_FELD
};

// Nothing when the library or one of its functions is missing; once loaded, it stays for the run.
std::optional<Pulse> ladePulse(const std::string &bibliotheksname)
{
    Laufzeitbibliothek bibliothek(bibliotheksname.c_str());
    Pulse pulse;
#define PULSE_HOLE(name) bibliothek.resolve(pulse.name, "pa_" #name);
    PULSE_FUNKTIONEN(PULSE_HOLE)
#undef PULSE_HOLE
    if (!bibliothek.complete())
        return std::nullopt;
    bibliothek.keep();
    return pulse;
}

} // namespace

// Everything below except `wunsch`, `stufe`, `ende`, `weckfd` and `bereit` belongs to the sound thread, or to
// the constructor and destructor while that thread does not run.
//
// Until a connection is first tried the thread blocks in poll() on the watched folders and the cues'
// event counter; then it loads the client library and runs the library's main loop. While no server
// answers there is no connection object at all (nor its memory pool), and no timer: the thread
// sleeps until the folder of a server's socket changes or a cue is played.
struct PulseKlang::Zustand
{
    // Per cue: its samples. Each is written followed by silence up to the longest cue's length, so
    // that writing at the read position replaces everything a previous cue left queued.
    std::array<Cue, 3> cues{Cue(1), Cue(2), Cue(3)};
    std::array<pa_usec_t, 3> dauer{};
    size_t laengste = 0;

    std::string bibliotheksname;
    std::optional<Pulse> pulse;
    pa_mainloop *schleife = nullptr;
    pa_mainloop_api *api = nullptr;
    pa_context *kontext = nullptr;
    pa_stream *strom = nullptr;
    pa_io_event *weckereignis = nullptr;
    pa_time_event *wiederholung = nullptr;
    pa_time_event *ruhe = nullptr;
    bool pausiert = true;
    // Attempts left in the present series of tries to connect.
    int versuche = 0;
    bool warVerbunden = false;
    std::chrono::steady_clock::time_point letzterCueVersuch{};

    // Watches the folders where a server's socket appears (or, while such a folder is missing, the
    // folder it will be made in); `beobachtet` pairs each watch with the name that matters there.
    Serverorte orte = findeServerorte();
    int beobachter = -1;
    pa_io_event *beobachtung = nullptr;
    std::vector<std::pair<int, std::string>> beobachtet;

    std::thread faden;
    int weckfd = -1;
    std::atomic<int> wunsch{0};
    // The level the next cue plays at, set by the GUI thread.
    std::atomic<int> stufe{KlangStufen};
    std::atomic<bool> ende{false};
    std::atomic<bool> bereit{false};

    void laufe()
    {
        pthread_setname_np(pthread_self(), "zyrabon-klang");
        // Connected at once when a server's socket is there, or when there is no socket to watch.
        int anzahl = beobachte() || orte.sockets.empty() || beobachter < 0 ? Versuche : 0;
        while (anzahl == 0) {
            pollfd fds[2] = {{weckfd, POLLIN, 0}, {beobachter, POLLIN, 0}};
            if (::poll(fds, 2, -1) < 0) {
                if (errno == EINTR)
                    continue;
                return;
            }
            if ((fds[1].revents & POLLIN) && socketErschienen()) {
                beobachte();
                anzahl = Versuche;
            }
            if (fds[0].revents & POLLIN) {
                const int cue = nimmCue();
                if (ende)
                    return;
                if (cue != 0 && anzahl == 0 && cueSuchtServer())
                    anzahl = 1;
            }
        }
        pulse = ladePulse(bibliotheksname);
        if (pulse)
            schleife = pulse->mainloop_new();
        if (!schleife) {
            // Silent for the rest of the run: the thread only waits to be ended.
            if (beobachter >= 0)
                ::close(beobachter);
            beobachter = -1;
            while (!ende) {
                pollfd weck{weckfd, POLLIN, 0};
                if (::poll(&weck, 1, -1) < 0 && errno != EINTR)
                    return;
                nimmCue();
            }
            return;
        }
        api = pulse->mainloop_get_api(schleife);
        weckereignis = api->io_new(api, weckfd, PA_IO_EVENT_INPUT, &Zustand::geweckt, this);
        if (beobachter >= 0)
            beobachtung = api->io_new(api, beobachter, PA_IO_EVENT_INPUT, &Zustand::ordnerGeaendert, this);
        versucheVerbindung(anzahl);
        pulse->mainloop_run(schleife, nullptr);

        trenne();
        for (pa_time_event *ereignis : {wiederholung, ruhe})
            if (ereignis)
                api->time_free(ereignis);
        if (beobachtung)
            api->io_free(beobachtung);
        api->io_free(weckereignis);
        pulse->mainloop_free(schleife);
    }

    // The latest cue played since the last look, or 0.
    int nimmCue()
    {
        uint64_t zaehler;
        if (::read(weckfd, &zaehler, sizeof zaehler) < 0)
            return 0;
        return wunsch.exchange(0);
    }

    // Whether a cue played while no server answers looks for one: a server may have come where no
    // socket is watched (another machine, a setting in the client library's own configuration), and
    // the next cue plays there. Where PULSE_SERVER names only sockets, none of which exists, there is
    // nothing to look for: the watch brings the connection once one appears.
    bool cueSuchtServer()
    {
        if (orte.nurDiese && std::none_of(orte.sockets.begin(), orte.sockets.end(), gibtEs))
            return false;
        const auto jetzt = std::chrono::steady_clock::now();
        if (jetzt - letzterCueVersuch < CueVersuchAbstand)
            return false;
        letzterCueVersuch = jetzt;
        return true;
    }

    void plane(pa_time_event *&ereignis, pa_usec_t nach, pa_time_event_cb_t rueckruf)
    {
        timeval zeit;
        pulse->timeval_add(pulse->gettimeofday(&zeit), nach);
        if (ereignis)
            api->time_restart(ereignis, &zeit);
        else
            ereignis = api->time_new(api, &zeit, rueckruf, this);
    }

    // Starts a series of tries to connect, the first at once.
    void versucheVerbindung(int anzahl)
    {
        if (kontext)
            return;
        versuche = anzahl;
        if (wiederholung)
            api->time_restart(wiederholung, nullptr);
        verbinde();
    }

    void verbinde()
    {
        --versuche;
        pa_proplist *eigenschaften = pulse->proplist_new();
        pulse->proplist_sets(eigenschaften, PA_PROP_APPLICATION_NAME, "Zyrabon");
        pulse->proplist_sets(eigenschaften, PA_PROP_APPLICATION_ICON_NAME, "org.zyrabon.Zyrabon");
        pulse->proplist_sets(eigenschaften, PA_PROP_MEDIA_ROLE, "game");
        kontext = pulse->context_new_with_proplist(api, "Zyrabon", eigenschaften);
        pulse->proplist_free(eigenschaften);
        pulse->context_set_state_callback(kontext, &Zustand::kontextGeaendert, this);
        if (pulse->context_connect(kontext, nullptr, PA_CONTEXT_NOAUTOSPAWN, nullptr) < 0)
            verwirfKontext();
    }

    void trenne()
    {
        verwirfStrom();
        if (!kontext)
            return;
        pulse->context_set_state_callback(kontext, nullptr, nullptr);
        pulse->context_disconnect(kontext);
        pulse->context_unref(kontext);
        kontext = nullptr;
    }

    // Drops the stream and the connection; tries again a little later while the series lasts, and
    // otherwise waits for a server's socket to change.
    void verwirfKontext()
    {
        trenne();
        // A server that went away may be back already; a socket left behind by one that died is
        // given up on after a series of tries.
        if (beobachte() && warVerbunden)
            versuche = Versuche;
        warVerbunden = false;
        if (versuche > 0)
            plane(wiederholung, ErsteWiederholung << std::max(0, Versuche - 1 - versuche), &Zustand::wiederholen);
    }

    // Watches each socket's folder, or the nearest folder above it that exists; true when a socket
    // is there already.
    bool beobachte()
    {
        if (beobachter < 0)
            return false;
        for (const auto &[nummer, name] : beobachtet)
            inotify_rm_watch(beobachter, nummer);
        beobachtet.clear();
        bool gefunden = false;
        for (const std::string &pfad : orte.sockets) {
            // A folder made between the look and the watch is looked into at once.
            for (bool tiefer = true; tiefer;) {
                std::string ordner = ordnerVon(pfad);
                std::string name = nameVon(pfad);
                while (ordner != "/" && !gibtEs(ordner)) {
                    name = nameVon(ordner);
                    ordner = ordnerVon(ordner);
                }
                const int nummer = inotify_add_watch(beobachter, ordner.c_str(),
                                                     IN_CREATE | IN_MOVED_TO | IN_ATTRIB | IN_ONLYDIR);
                if (nummer >= 0)
                    beobachtet.emplace_back(nummer, name);
                tiefer = ordner != ordnerVon(pfad) && gibtEs(ordner + '/' + name);
            }
            gefunden = gefunden || gibtEs(pfad);
        }
        return gefunden;
    }

    // Whether something appeared where a server's socket belongs, or on the way to it.
    bool socketErschienen()
    {
        alignas(inotify_event) char puffer[4096];
        bool passend = false;
        for (ssize_t n; (n = ::read(beobachter, puffer, sizeof puffer)) > 0;) {
            for (ssize_t pos = 0; pos < n;) {
                const auto *e = reinterpret_cast<const inotify_event *>(puffer + pos);
                for (const auto &[nummer, name] : beobachtet)
                    passend = passend || (e->wd == nummer && e->len > 0 && name == e->name);
                pos += ssize_t(sizeof(inotify_event) + e->len);
            }
        }
        return passend;
    }

    // Something appeared where a server's socket belongs: the watches follow it, and a connection is tried.
    static void ordnerGeaendert(pa_mainloop_api *, pa_io_event *, int, pa_io_event_flags_t, void *selbst)
    {
        auto *z = static_cast<Zustand *>(selbst);
        if (!z->socketErschienen() || z->kontext)
            return;
        z->beobachte();
        z->versucheVerbindung(Versuche);
    }

    void verwirfStrom()
    {
        bereit = false;
        if (!strom)
            return;
        pulse->stream_set_state_callback(strom, nullptr, nullptr);
        pulse->stream_disconnect(strom);
        pulse->stream_unref(strom);
        strom = nullptr;
    }

    void erzeugeStrom()
    {
        const pa_sample_spec format{PA_SAMPLE_S16LE, uint32_t(KlangRate), 1};
        pa_proplist *eigenschaften = pulse->proplist_new();
        pulse->proplist_sets(eigenschaften, PA_PROP_MEDIA_ROLE, "game");
        strom = pulse->stream_new_with_proplist(kontext, "Klang", &format, nullptr, eigenschaften);
        pulse->proplist_free(eigenschaften);
        if (!strom) {
            verwirfKontext();
            return;
        }
        pulse->stream_set_state_callback(strom, &Zustand::stromGeaendert, this);
        // prebuf 0: the stream never stops on its own when it runs dry; it plays silence until the
        // next cue, and we pause and resume it ourselves.
        pa_buffer_attr puffer;
        puffer.maxlength = uint32_t(-1);
        puffer.tlength = uint32_t(pulse->usec_to_bytes(Ziellatenz, &format));
        puffer.prebuf = 0;
        puffer.minreq = uint32_t(-1);
        puffer.fragsize = uint32_t(-1);
        pausiert = true;
        // No device named: the server's default, and the stream moves when the default changes.
        if (pulse->stream_connect_playback(strom, nullptr, &puffer,
                                           pa_stream_flags_t(PA_STREAM_START_CORKED | PA_STREAM_ADJUST_LATENCY),
                                           nullptr, nullptr)
            < 0)
            verwirfKontext();
    }

    void pausiere(bool an)
    {
        if (pa_operation *o = pulse->stream_cork(strom, an ? 1 : 0, nullptr, nullptr))
            pulse->operation_unref(o);
        pausiert = an;
    }

    void spiele(int cue)
    {
        const Cue &quelle = cues[size_t(cue - 1)];
        if (quelle.length() == 0)
            return;
        // Resumed first: samples written into a paused stream lose their start to the mixer.
        if (pausiert)
            pausiere(false);
        // Written at the read position: whatever is still queued, the rest of a cue or silence,
        // is replaced, and the server rewinds what it had already mixed of it.
        // Resampled, and the silence after it made, straight into the library's own blocks, each as
        // large as its pool allows: a block stays in the shared pool until the server has played it,
        // and a small one still takes a page of the pool for its header.
        const size_t gesamt = std::max(laengste, quelle.length());
        // Scaled here, as the samples are made: the level costs the cue's onset nothing.
        const int pegel = stufe.load(std::memory_order_relaxed);
        for (size_t ab = 0; ab < gesamt;) {
            void *ziel = nullptr;
            size_t bytes = size_t(-1);
            if (pulse->stream_begin_write(strom, &ziel, &bytes) < 0 || !ziel || bytes < sizeof(int16_t))
                break;
            auto *proben = static_cast<int16_t *>(ziel);
            const size_t n = std::min(gesamt - ab, bytes / sizeof(int16_t));
            const size_t gelesen = quelle.read(ab, proben, n);
            if (pegel != KlangStufen)
                for (size_t i = 0; i < gelesen; ++i)
                    proben[i] = int16_t(proben[i] * pegel / KlangStufen);
            std::fill(proben + gelesen, proben + n, int16_t(0));
            pulse->stream_write(strom, ziel, n * sizeof(int16_t), nullptr, 0,
                                ab == 0 ? PA_SEEK_RELATIVE_ON_READ : PA_SEEK_RELATIVE);
            ab += n;
        }
        plane(ruhe, dauer[size_t(cue - 1)] + Nachlauf, &Zustand::ruhen);
    }

    static void kontextGeaendert(pa_context *c, void *selbst)
    {
        auto *z = static_cast<Zustand *>(selbst);
        switch (z->pulse->context_get_state(c)) {
        case PA_CONTEXT_READY:
            z->warVerbunden = true;
            z->erzeugeStrom();
            break;
        case PA_CONTEXT_FAILED:
        case PA_CONTEXT_TERMINATED:
            z->verwirfKontext();
            break;
        default:
            break;
        }
    }

    static void stromGeaendert(pa_stream *s, void *selbst)
    {
        auto *z = static_cast<Zustand *>(selbst);
        switch (z->pulse->stream_get_state(s)) {
        case PA_STREAM_READY:
            z->bereit = true;
            break;
        case PA_STREAM_FAILED:
        case PA_STREAM_TERMINATED:
            // Killed by the server, e.g. when its sink went away with nowhere to move to.
            z->verwirfStrom();
            z->plane(z->wiederholung, NeuerStrom, &Zustand::wiederholen);
            break;
        default:
            break;
        }
    }

    static void wiederholen(pa_mainloop_api *, pa_time_event *, const timeval *, void *selbst)
    {
        auto *z = static_cast<Zustand *>(selbst);
        if (!z->kontext)
            z->verbinde();
        else if (!z->strom && z->pulse->context_get_state(z->kontext) == PA_CONTEXT_READY)
            z->erzeugeStrom();
    }

    static void ruhen(pa_mainloop_api *, pa_time_event *, const timeval *, void *selbst)
    {
        auto *z = static_cast<Zustand *>(selbst);
        if (!z->strom || z->pausiert || z->pulse->stream_get_state(z->strom) != PA_STREAM_READY)
            return;
        z->pausiere(true);
    }

    static void geweckt(pa_mainloop_api *api, pa_io_event *, int, pa_io_event_flags_t, void *selbst)
    {
        auto *z = static_cast<Zustand *>(selbst);
        const int cue = z->nimmCue();
        if (z->ende) {
            api->quit(api, 0);
            return;
        }
        if (cue != 0 && z->strom && z->pulse->stream_get_state(z->strom) == PA_STREAM_READY)
            z->spiele(cue);
        if (cue != 0 && !z->kontext && z->cueSuchtServer())
            z->versucheVerbindung(1);
    }
};

PulseKlang::PulseKlang(std::string library)
    : d(std::make_unique<Zustand>())
{
    d->bibliotheksname = std::move(library);
    for (size_t i = 0; i < d->cues.size(); ++i) {
        d->dauer[i] = pa_usec_t(d->cues[i].length()) * PA_USEC_PER_SEC / KlangRate;
        d->laengste = std::max(d->laengste, d->cues[i].length());
    }

    d->weckfd = eventfd(0, EFD_NONBLOCK | EFD_CLOEXEC);
    if (d->weckfd < 0)
        return;
    d->beobachter = inotify_init1(IN_NONBLOCK | IN_CLOEXEC);
    try {
        d->faden = std::thread(&Zustand::laufe, d.get());
    } catch (const std::system_error &) {
        // No thread, no sound: the game plays on silently.
    }
}

PulseKlang::~PulseKlang()
{
    if (d->faden.joinable()) {
        d->ende = true;
        const uint64_t eins = 1;
        [[maybe_unused]] const ssize_t geschrieben = ::write(d->weckfd, &eins, sizeof eins);
        d->faden.join();
    }
    if (d->weckfd >= 0)
        ::close(d->weckfd);
    if (d->beobachter >= 0)
        ::close(d->beobachter);
}

void PulseKlang::play(int cue)
{
    if (cue < 1 || cue > 3 || !d->faden.joinable())
        return;
    // The latest cue wins; the sound thread picks it up as soon as the event counter wakes it.
    d->wunsch = cue;
    const uint64_t eins = 1;
    [[maybe_unused]] const ssize_t geschrieben = ::write(d->weckfd, &eins, sizeof eins);
}

void PulseKlang::setVolume(int level)
{
    d->stufe.store(std::clamp(level, 0, KlangStufen), std::memory_order_relaxed);
}

bool PulseKlang::hasOutput() const
{
    return d->bereit;
}

Klangschalter::Klangschalter(Output makeOutput, bool muted, int volume)
    : m_machen(std::move(makeOutput))
    , m_stufe(std::clamp(volume, 0, KlangStufen))
{
    setMuted(muted);
}

void Klangschalter::play(int cue)
{
    if (m_ausgabe)
        m_ausgabe->play(cue);
}

void Klangschalter::setMuted(bool muted)
{
    if (muted)
        m_ausgabe.reset();
    else if (!m_ausgabe && (m_ausgabe = m_machen()))
        m_ausgabe->setVolume(m_stufe);
}

void Klangschalter::setVolume(int level)
{
    m_stufe = std::clamp(level, 0, KlangStufen);
    if (m_ausgabe)
        m_ausgabe->setVolume(m_stufe);
}
