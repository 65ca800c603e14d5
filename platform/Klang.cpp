#include "Klang.h"

#include <QResource>
#include <QtEndian>

#include <pulse/pulseaudio.h>

#include <sys/eventfd.h>
#include <sys/inotify.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <atomic>
#include <chrono>
#include <cmath>
#include <string>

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

// Where a sound server on this machine puts its socket, as the client library looks for it: the
// local addresses in PULSE_SERVER, or else the user's runtime folder. Empty when PULSE_SERVER names
// only servers elsewhere.
std::vector<std::string> socketPfade()
{
    std::vector<std::string> pfade;
    if (const char *server = std::getenv("PULSE_SERVER"); server && *server) {
        const QStringList eintraege = QString::fromLocal8Bit(server).split(QLatin1Char(' '), Qt::SkipEmptyParts);
        for (QString eintrag : eintraege) {
            if (eintrag.startsWith(QLatin1String("unix:")))
                eintrag.remove(0, 5);
            if (eintrag.startsWith(QLatin1Char('/')))
                pfade.push_back(eintrag.toStdString());
        }
        return pfade;
    }
    if (const char *laufzeit = std::getenv("PULSE_RUNTIME_PATH"); laufzeit && *laufzeit)
        pfade.push_back(std::string(laufzeit) + "/native");
    else if (const char *xdg = std::getenv("XDG_RUNTIME_DIR"); xdg && *xdg)
        pfade.push_back(std::string(xdg) + "/pulse/native");
    return pfade;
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
// How long a stream stays running after its cue has ended before it is paused.
constexpr pa_usec_t Nachlauf = 300 * PA_USEC_PER_MSEC;
// The latency the stream asks the server for; it bounds the delay where the server cannot rewind.
constexpr pa_usec_t Ziellatenz = 20 * PA_USEC_PER_MSEC;

} // namespace

// Everything below except `wunsch`, `weckfd` and `bereit` belongs to the sound thread, or to the
// constructor and destructor while that thread holds no events of ours.
//
// While no server answers there is no connection object at all (nor its memory pool), and no timer:
// the thread sleeps until the folder of a server's socket changes or a cue is played.
struct PulseKlang::Zustand
{
    // Per cue: its samples. Each is written followed by silence up to the longest cue's length, so
    // that writing at the read position replaces everything a previous cue left queued.
    std::array<Cue, 3> cues{Cue(1), Cue(2), Cue(3)};
    std::array<pa_usec_t, 3> dauer{};
    size_t laengste = 0;

    pa_threaded_mainloop *schleife = nullptr;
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
    std::vector<std::string> pfade = socketPfade();
    int beobachter = -1;
    pa_io_event *beobachtung = nullptr;
    std::vector<std::pair<int, std::string>> beobachtet;

    int weckfd = -1;
    std::atomic<int> wunsch{0};
    std::atomic<bool> bereit{false};

    void plane(pa_time_event *&ereignis, pa_usec_t nach, pa_time_event_cb_t rueckruf)
    {
        timeval zeit;
        pa_timeval_add(pa_gettimeofday(&zeit), nach);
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
        pa_proplist *eigenschaften = pa_proplist_new();
        pa_proplist_sets(eigenschaften, PA_PROP_APPLICATION_NAME, "Zyrabon");
        pa_proplist_sets(eigenschaften, PA_PROP_APPLICATION_ICON_NAME, "org.zyrabon.Zyrabon");
        pa_proplist_sets(eigenschaften, PA_PROP_MEDIA_ROLE, "game");
        kontext = pa_context_new_with_proplist(api, "Zyrabon", eigenschaften);
        pa_proplist_free(eigenschaften);
        pa_context_set_state_callback(kontext, &Zustand::kontextGeaendert, this);
        if (pa_context_connect(kontext, nullptr, PA_CONTEXT_NOAUTOSPAWN, nullptr) < 0)
            verwirfKontext();
    }

    // Drops the stream and the connection; tries again a little later while the series lasts, and
    // otherwise waits for a server's socket to change.
    void verwirfKontext()
    {
        verwirfStrom();
        if (kontext) {
            pa_context_set_state_callback(kontext, nullptr, nullptr);
            pa_context_disconnect(kontext);
            pa_context_unref(kontext);
            kontext = nullptr;
        }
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
        struct stat st;
        for (const std::string &pfad : pfade) {
            // A folder made between the look and the watch is looked into at once.
            for (bool tiefer = true; tiefer;) {
                std::string ordner = ordnerVon(pfad);
                std::string name = nameVon(pfad);
                while (ordner != "/" && ::stat(ordner.c_str(), &st) != 0) {
                    name = nameVon(ordner);
                    ordner = ordnerVon(ordner);
                }
                const int nummer = inotify_add_watch(beobachter, ordner.c_str(),
                                                     IN_CREATE | IN_MOVED_TO | IN_ATTRIB | IN_ONLYDIR);
                if (nummer >= 0)
                    beobachtet.emplace_back(nummer, name);
                tiefer = ordner != ordnerVon(pfad) && ::stat((ordner + '/' + name).c_str(), &st) == 0;
            }
            gefunden = gefunden || ::stat(pfad.c_str(), &st) == 0;
        }
        return gefunden;
    }

    // Something appeared where a server's socket belongs: the watches follow it, and a connection is tried.
    static void ordnerGeaendert(pa_mainloop_api *, pa_io_event *, int fd, pa_io_event_flags_t, void *selbst)
    {
        auto *z = static_cast<Zustand *>(selbst);
        alignas(inotify_event) char puffer[4096];
        bool passend = false;
        for (ssize_t n; (n = ::read(fd, puffer, sizeof puffer)) > 0;) {
            for (ssize_t pos = 0; pos < n;) {
                const auto *e = reinterpret_cast<const inotify_event *>(puffer + pos);
                for (const auto &[nummer, name] : z->beobachtet)
                    passend = passend || (e->wd == nummer && e->len > 0 && name == e->name);
                pos += ssize_t(sizeof(inotify_event) + e->len);
            }
        }
        if (!passend || z->kontext)
            return;
        z->beobachte();
        z->versucheVerbindung(Versuche);
    }

    void verwirfStrom()
    {
        bereit = false;
        if (!strom)
            return;
        pa_stream_set_state_callback(strom, nullptr, nullptr);
        pa_stream_disconnect(strom);
        pa_stream_unref(strom);
        strom = nullptr;
    }

    void erzeugeStrom()
    {
        const pa_sample_spec format{PA_SAMPLE_S16LE, uint32_t(KlangRate), 1};
        pa_proplist *eigenschaften = pa_proplist_new();
        pa_proplist_sets(eigenschaften, PA_PROP_MEDIA_ROLE, "game");
        strom = pa_stream_new_with_proplist(kontext, "Klang", &format, nullptr, eigenschaften);
        pa_proplist_free(eigenschaften);
        if (!strom) {
            verwirfKontext();
            return;
        }
        pa_stream_set_state_callback(strom, &Zustand::stromGeaendert, this);
        // prebuf 0: the stream never stops on its own when it runs dry; it plays silence until the
        // next cue, and we pause and resume it ourselves.
        pa_buffer_attr puffer;
        puffer.maxlength = uint32_t(-1);
        puffer.tlength = uint32_t(pa_usec_to_bytes(Ziellatenz, &format));
        puffer.prebuf = 0;
        puffer.minreq = uint32_t(-1);
        puffer.fragsize = uint32_t(-1);
        pausiert = true;
        // No device named: the server's default, and the stream moves when the default changes.
        if (pa_stream_connect_playback(strom, nullptr, &puffer,
                                       pa_stream_flags_t(PA_STREAM_START_CORKED | PA_STREAM_ADJUST_LATENCY),
                                       nullptr, nullptr)
            < 0)
            verwirfKontext();
    }

    void spiele(int cue)
    {
        const Cue &quelle = cues[size_t(cue - 1)];
        if (quelle.length() == 0)
            return;
        // Resumed first: samples written into a paused stream lose their start to the mixer.
        if (pausiert) {
            if (pa_operation *o = pa_stream_cork(strom, 0, nullptr, nullptr))
                pa_operation_unref(o);
            pausiert = false;
        }
        // Written at the read position: whatever is still queued, the rest of a cue or silence,
        // is replaced, and the server rewinds what it had already mixed of it.
        // Resampled in pieces as it is written; the server copies every piece.
        std::array<int16_t, 4096> stueck;
        for (size_t ab = 0; ab < quelle.length();) {
            const size_t n = quelle.read(ab, stueck.data(), stueck.size());
            pa_stream_write(strom, stueck.data(), n * sizeof(int16_t), nullptr, 0,
                            ab == 0 ? PA_SEEK_RELATIVE_ON_READ : PA_SEEK_RELATIVE);
            ab += n;
        }
        static constexpr std::array<int16_t, 4096> stille{};
        for (size_t rest = laengste - quelle.length(); rest > 0;) {
            const size_t stueck = std::min(rest, stille.size());
            pa_stream_write(strom, stille.data(), stueck * sizeof(int16_t), nullptr, 0, PA_SEEK_RELATIVE);
            rest -= stueck;
        }
        plane(ruhe, dauer[size_t(cue - 1)] + Nachlauf, &Zustand::ruhen);
    }

    static void kontextGeaendert(pa_context *c, void *selbst)
    {
        auto *z = static_cast<Zustand *>(selbst);
        switch (pa_context_get_state(c)) {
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
        switch (pa_stream_get_state(s)) {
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
        else if (!z->strom && pa_context_get_state(z->kontext) == PA_CONTEXT_READY)
            z->erzeugeStrom();
    }

    static void ruhen(pa_mainloop_api *, pa_time_event *, const timeval *, void *selbst)
    {
        auto *z = static_cast<Zustand *>(selbst);
        if (!z->strom || z->pausiert || pa_stream_get_state(z->strom) != PA_STREAM_READY)
            return;
        if (pa_operation *o = pa_stream_cork(z->strom, 1, nullptr, nullptr))
            pa_operation_unref(o);
        z->pausiert = true;
    }

    static void geweckt(pa_mainloop_api *, pa_io_event *, int fd, pa_io_event_flags_t, void *selbst)
    {
        auto *z = static_cast<Zustand *>(selbst);
        uint64_t zaehler;
        if (::read(fd, &zaehler, sizeof zaehler) < 0)
            return;
        const int cue = z->wunsch.exchange(0);
        if (cue != 0 && z->strom && pa_stream_get_state(z->strom) == PA_STREAM_READY)
            z->spiele(cue);
        // A server may have come where no socket is watched (another machine, a setting in the client
        // library's own configuration): a cue looks for it, and the next cue plays there.
        const auto jetzt = std::chrono::steady_clock::now();
        if (cue != 0 && !z->kontext && jetzt - z->letzterCueVersuch >= CueVersuchAbstand) {
            z->letzterCueVersuch = jetzt;
            z->versucheVerbindung(1);
        }
    }
};

PulseKlang::PulseKlang()
    : d(std::make_unique<Zustand>())
{
    for (size_t i = 0; i < d->cues.size(); ++i) {
        d->dauer[i] = pa_usec_t(d->cues[i].length()) * PA_USEC_PER_SEC / KlangRate;
        d->laengste = std::max(d->laengste, d->cues[i].length());
    }

    d->weckfd = eventfd(0, EFD_NONBLOCK | EFD_CLOEXEC);
    d->schleife = pa_threaded_mainloop_new();
    if (d->weckfd < 0 || !d->schleife)
        return;
    pa_threaded_mainloop_set_name(d->schleife, "zyrabon-klang");
    d->api = pa_threaded_mainloop_get_api(d->schleife);
    d->weckereignis = d->api->io_new(d->api, d->weckfd, PA_IO_EVENT_INPUT, &Zustand::geweckt, d.get());
    d->beobachter = inotify_init1(IN_NONBLOCK | IN_CLOEXEC);
    if (d->beobachter >= 0)
        d->beobachtung = d->api->io_new(d->api, d->beobachter, PA_IO_EVENT_INPUT, &Zustand::ordnerGeaendert, d.get());
    // Connected at once when a server's socket is there, or when there is no socket to watch.
    if (d->beobachte() || d->pfade.empty() || d->beobachter < 0)
        d->versucheVerbindung(Versuche);
    if (pa_threaded_mainloop_start(d->schleife) < 0) {
        d->verwirfStrom();
        if (d->beobachtung)
            d->api->io_free(d->beobachtung);
        d->api->io_free(d->weckereignis);
        pa_threaded_mainloop_free(d->schleife);
        d->schleife = nullptr;
    }
}

PulseKlang::~PulseKlang()
{
    if (d->schleife) {
        pa_threaded_mainloop_lock(d->schleife);
        d->verwirfStrom();
        if (d->kontext) {
            pa_context_set_state_callback(d->kontext, nullptr, nullptr);
            pa_context_disconnect(d->kontext);
            pa_context_unref(d->kontext);
        }
        for (pa_time_event *ereignis : {d->wiederholung, d->ruhe})
            if (ereignis)
                d->api->time_free(ereignis);
        if (d->beobachtung)
            d->api->io_free(d->beobachtung);
        d->api->io_free(d->weckereignis);
        pa_threaded_mainloop_unlock(d->schleife);
        pa_threaded_mainloop_stop(d->schleife);
        pa_threaded_mainloop_free(d->schleife);
    }
    if (d->weckfd >= 0)
        ::close(d->weckfd);
    if (d->beobachter >= 0)
        ::close(d->beobachter);
}

void PulseKlang::play(int cue)
{
    if (cue < 1 || cue > 3 || !d->schleife)
        return;
    // The latest cue wins; the sound thread picks it up as soon as the event counter wakes it.
    d->wunsch = cue;
    const uint64_t eins = 1;
    [[maybe_unused]] const ssize_t geschrieben = ::write(d->weckfd, &eins, sizeof eins);
}

bool PulseKlang::hasOutput() const
{
    return d->bereit;
}

Klangschalter::Klangschalter(Output makeOutput, bool muted)
    : m_machen(std::move(makeOutput))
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
    else if (!m_ausgabe)
        m_ausgabe = m_machen();
}
