// SPDX-FileCopyrightText: 2026-2027 Zyrabon developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "Spielerdatei.h"

#include "Dateilesen.h"

#include <QCoreApplication>
#include <QFile>

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <climits>
#include <csignal>
#include <cstring>
#include <dirent.h>
#include <fcntl.h>
#include <optional>
#include <random>
#include <utility>
#include <sys/file.h>
#include <unistd.h>
#include <vector>

namespace {

// A save writes its new file under the file's name with this and six letters or digits appended,
// and removes whatever such file a killed game left behind.
const QByteArray kNeuZusatz = QByteArrayLiteral(".neu.");
constexpr int kZufallsZeichen = 6;

QByteArray ordnerVon(const QByteArray &pfad)
{
    const qsizetype schraeg = pfad.lastIndexOf('/');
    if (schraeg < 0)
        return QByteArrayLiteral(".");
    return schraeg == 0 ? QByteArrayLiteral("/") : pfad.first(schraeg);
}

QByteArray nameVon(const QByteArray &pfad)
{
    return pfad.sliced(pfad.lastIndexOf('/') + 1);
}

// Where a write to pfad lands: pfad itself, or the last path of the chain of links it starts,
// which may name nothing yet. Nothing for a chain that does not end.
std::optional<QByteArray> endziel(QByteArray pfad)
{
    for (int sprung = 0; sprung < 40; ++sprung) {
        struct stat st;
        if (::lstat(pfad.constData(), &st) != 0 || !S_ISLNK(st.st_mode))
            return pfad;
        QByteArray ziel(PATH_MAX, Qt::Uninitialized);
        const ssize_t laenge = ::readlink(pfad.constData(), ziel.data(), std::size_t(ziel.size()));
        if (laenge <= 0 || laenge >= ziel.size())
            return std::nullopt;
        ziel.truncate(laenge);
        pfad = ziel.startsWith('/') ? ziel : ordnerVon(pfad) + '/' + ziel;
    }
    return std::nullopt;
}

bool schreibeGanz(int fd, const char *daten, qsizetype laenge)
{
    while (laenge > 0) {
        const ssize_t geschrieben = ::write(fd, daten, std::size_t(laenge));
        if (geschrieben < 0 && errno == EINTR)
            continue;
        if (geschrieben <= 0)
            return false;
        daten += geschrieben;
        laenge -= geschrieben;
    }
    return true;
}

// Collects small pieces into large writes; remembers the first failure.
class Ausgabe
{
public:
    explicit Ausgabe(int fd) : m_fd(fd) { m_puffer.reserve(kGroesse); }
    void schreibe(QByteArrayView stueck)
    {
        if (m_puffer.size() + stueck.size() > kGroesse)
            leere();
        if (stueck.size() >= kGroesse)
            m_gut = m_gut && schreibeGanz(m_fd, stueck.data(), stueck.size());
        else
            m_puffer.append(stueck);
    }
    bool fertig()
    {
        leere();
        return m_gut;
    }

private:
    static constexpr qsizetype kGroesse = 1 << 16;
    void leere()
    {
        m_gut = m_gut && schreibeGanz(m_fd, m_puffer.constData(), m_puffer.size());
        m_puffer.clear();
    }
    int m_fd;
    bool m_gut = true;
    QByteArray m_puffer;
};

// A write past the file-size limit (ulimit -f) must come back as an error, not end the game.
class OhneSigxfsz
{
public:
    OhneSigxfsz()
    {
        struct sigaction ignorieren = {};
        ignorieren.sa_handler = SIG_IGN;
        sigemptyset(&ignorieren.sa_mask);
        sigaction(SIGXFSZ, &ignorieren, &m_alt);
    }
    ~OhneSigxfsz() { sigaction(SIGXFSZ, &m_alt, nullptr); }
    OhneSigxfsz(const OhneSigxfsz &) = delete;
    OhneSigxfsz &operator=(const OhneSigxfsz &) = delete;

private:
    struct sigaction m_alt = {};
};

// The name of a leftover new file, or nothing: the file's name it was to replace, if the name ends in
// ".neu." and six letters or digits.
std::optional<QByteArrayView> ersetzterName(QByteArrayView name)
{
    const qsizetype anfang = name.size() - kZufallsZeichen - kNeuZusatz.size();
    if (anfang <= 0 || name.sliced(anfang, kNeuZusatz.size()) != kNeuZusatz)
        return std::nullopt;
    for (const char c : name.last(kZufallsZeichen)) {
        if (!std::isalnum(static_cast<unsigned char>(c)))
            return std::nullopt;
    }
    return name.first(anfang);
}

// The folders this process holds locked. flock() would make a second accessor on the same folder
// wait for the first forever, so within one process the lock is taken once and counted.
struct GesperrterOrdner
{
    dev_t geraet;
    ino_t knoten;
    int fd;
    int nutzer;
};
std::vector<GesperrterOrdner> gesperrteOrdner;

std::vector<GesperrterOrdner>::iterator findeSperre(int ordner)
{
    struct stat st;
    if (::fstat(ordner, &st) != 0)
        return gesperrteOrdner.end();
    return std::find_if(gesperrteOrdner.begin(), gesperrteOrdner.end(),
                        [&](const GesperrterOrdner &g) { return g.geraet == st.st_dev && g.knoten == st.st_ino; });
}

void sperre(int ordner)
{
    if (const auto gesperrt = findeSperre(ordner); gesperrt != gesperrteOrdner.end()) {
        ++gesperrt->nutzer;
        return;
    }
    struct stat st;
    const int fd = ::fcntl(ordner, F_DUPFD_CLOEXEC, 0);
    if (fd < 0 || ::fstat(fd, &st) != 0)
        return;
    while (::flock(fd, LOCK_EX) != 0 && errno == EINTR) {
    }
    gesperrteOrdner.push_back({st.st_dev, st.st_ino, fd, 1});
}

void entsperre(int ordner)
{
    const auto gesperrt = findeSperre(ordner);
    if (gesperrt == gesperrteOrdner.end() || --gesperrt->nutzer > 0)
        return;
    ::close(gesperrt->fd);
    gesperrteOrdner.erase(gesperrt);
}

} // namespace

IniSchreibfehler::IniSchreibfehler(const QString &path)
    : std::runtime_error(QCoreApplication::translate("IniDatei", "In %1 kann nicht geschrieben werden").arg(path).toStdString())
{
}

Spielerdatei::Spielerdatei(const QString &path, qsizetype maxSize, OwnNames ownNames)
    : m_pfad(path)
    , m_eigene(std::move(ownNames))
{
    const std::optional<QByteArray> ziel = endziel(QFile::encodeName(path));
    if (!ziel)
        return;
    m_name = nameVon(*ziel);
    m_ordner = ::open(ordnerVon(*ziel).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (m_ordner >= 0)
        sperre(m_ordner);
    // Read only under the lock, so the contents are the last save's.
    m_gelesen = liesDatei(*ziel, maxSize);
}

Spielerdatei::~Spielerdatei()
{
    if (m_ordner >= 0) {
        entsperre(m_ordner);
        ::close(m_ordner);
    }
}

QByteArray Spielerdatei::liesDatei(const QByteArray &ziel, qsizetype maxSize)
{
    struct stat st;
    if (::lstat(ziel.constData(), &st) != 0) {
        m_zustand = errno == ENOENT || errno == ENOTDIR ? Zustand::Fehlt : Zustand::Unlesbar;
        return {};
    }
    if (!S_ISREG(st.st_mode))
        return {};
    // Non-blocking, in case a FIFO or device took the file's place since lstat().
    const int fd = ::open(ziel.constData(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_NOFOLLOW | O_CLOEXEC);
    if (fd < 0) {
        m_zustand = Zustand::Unlesbar;
        return {};
    }
    Dateiinhalt inhalt = readOpenFile(fd, maxSize, &m_datei);
    ::close(fd);
    switch (inhalt.status) {
    case Dateiinhalt::Status::Read:
        m_zustand = Zustand::Gelesen;
        break;
    case Dateiinhalt::Status::TooLarge:
        m_zustand = Zustand::Zugross;
        break;
    case Dateiinhalt::Status::NotRegular:
        break;
    default:
        m_zustand = Zustand::Unlesbar;
        break;
    }
    return std::move(inhalt.bytes);
}

QByteArray Spielerdatei::takeBytes()
{
    return std::exchange(m_gelesen, QByteArray());
}

bool Spielerdatei::missing() const
{
    return m_zustand == Zustand::Fehlt;
}

// Under the lock, a file of the game's own naming is no other game's work in progress.
void Spielerdatei::raeumeAuf() const
{
    const int kopie = ::dup(m_ordner);
    if (kopie < 0)
        return;
    DIR *ordner = ::fdopendir(kopie);
    if (!ordner) {
        ::close(kopie);
        return;
    }
    while (const dirent *eintrag = ::readdir(ordner)) {
        const auto ersetzt = ersetzterName(QByteArrayView(eintrag->d_name));
        struct stat st;
        if (ersetzt && (*ersetzt == m_name || (m_eigene && m_eigene(*ersetzt)))
            && ::fstatat(m_ordner, eintrag->d_name, &st, AT_SYMLINK_NOFOLLOW) == 0
            && S_ISREG(st.st_mode))
            ::unlinkat(m_ordner, eintrag->d_name, 0);
    }
    ::closedir(ordner);
}

void Spielerdatei::save(QByteArrayView bytes)
{
    save([bytes](const std::function<void(QByteArrayView)> &out) { out(bytes); });
}

void Spielerdatei::save(const Writer &write)
{
    if ((m_zustand != Zustand::Gelesen && m_zustand != Zustand::Fehlt) || m_ordner < 0)
        throw IniSchreibfehler(m_pfad);
    // Root may write anywhere, so a file the player marked read-only is judged by its mode bits.
    // The same holds for its folder, where the new file is written before it replaces the old one.
    struct stat ordner;
    if (::fstat(m_ordner, &ordner) != 0 || !(ordner.st_mode & S_IWUSR)
        || (m_zustand == Zustand::Gelesen
            && (!(m_datei.st_mode & S_IWUSR) || ::faccessat(m_ordner, m_name.constData(), W_OK, AT_EACCESS) != 0)))
        throw IniSchreibfehler(m_pfad);

    raeumeAuf();
    static const char kZeichen[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";
    static std::minstd_rand zufall(std::random_device{}());
    QByteArray neu;
    int fd = -1;
    for (int versuch = 0; versuch < 100 && fd < 0; ++versuch) {
        neu = m_name + kNeuZusatz;
        for (int i = 0; i < kZufallsZeichen; ++i)
            neu += kZeichen[zufall() % (sizeof kZeichen - 1)];
        fd = ::openat(m_ordner, neu.constData(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0666);
        if (fd < 0 && errno != EEXIST)
            break;
    }
    if (fd < 0)
        throw IniSchreibfehler(m_pfad);

    const OhneSigxfsz ohneSigxfsz;
    try {
        // The new file takes the old one's owner, group and mode, or the save is refused.
        if (m_zustand == Zustand::Gelesen
            && (((m_datei.st_uid != ::geteuid() || m_datei.st_gid != ::getegid())
                 && ::fchown(fd, m_datei.st_uid, m_datei.st_gid) != 0)
                || ::fchmod(fd, m_datei.st_mode & 07777) != 0))
            throw IniSchreibfehler(m_pfad);
        Ausgabe ausgabe(fd);
        write([&ausgabe](QByteArrayView stueck) { ausgabe.schreibe(stueck); });
        struct stat geschrieben;
        if (!ausgabe.fertig())
            throw IniSchreibfehler(m_pfad);
        if (::fsync(fd) != 0 || ::fstat(fd, &geschrieben) != 0)
            throw IniSchreibfehler(m_pfad);
        const int ergebnis = ::close(fd);
        fd = -1;
        if (ergebnis != 0 || ::renameat(m_ordner, neu.constData(), m_ordner, m_name.constData()) != 0)
            throw IniSchreibfehler(m_pfad);
        m_datei = geschrieben;
        m_zustand = Zustand::Gelesen;
    } catch (const IniSchreibfehler &) {
        if (fd >= 0)
            ::close(fd);
        ::unlinkat(m_ordner, neu.constData(), 0);
        throw;
    }
    ::fsync(m_ordner);
}
