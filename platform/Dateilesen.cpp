#include "Dateilesen.h"

#include <QFile>

#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

Dateiinhalt::Status fehlerBeimOeffnen(int fehler)
{
    switch (fehler) {
    case ENOENT:
    case ENOTDIR:
        return Dateiinhalt::Status::Missing;
    case ENXIO: // a FIFO without a writer, a device with nothing behind it
    case EWOULDBLOCK:
        return Dateiinhalt::Status::NotRegular;
    default:
        return Dateiinhalt::Status::Unreadable;
    }
}

} // namespace

Dateiinhalt readRegularFile(const QString &path, qsizetype maxSize)
{
    Dateiinhalt inhalt;
    const QByteArray name = QFile::encodeName(path);
    // Non-blocking, so that opening a FIFO or a device returns at once; the kind is judged on what
    // was opened, not on a name that may change in between.
    const int fd = ::open(name.constData(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (fd < 0) {
        inhalt.status = fehlerBeimOeffnen(errno);
        return inhalt;
    }
    struct stat st;
    if (::fstat(fd, &st) != 0) {
        inhalt.status = Dateiinhalt::Status::Unreadable;
    } else if (!S_ISREG(st.st_mode)) {
        inhalt.status = Dateiinhalt::Status::NotRegular;
    } else if (st.st_size > maxSize) {
        inhalt.status = Dateiinhalt::Status::TooLarge;
    } else {
        inhalt.status = Dateiinhalt::Status::Read;
        // One byte more than the file holds, to notice one that grew past maxSize while it was read.
        inhalt.bytes.resize(qsizetype(st.st_size) + 1);
        qsizetype gelesen = 0;
        for (;;) {
            if (gelesen == inhalt.bytes.size()) {
                if (gelesen > maxSize) {
                    inhalt.status = Dateiinhalt::Status::TooLarge;
                    break;
                }
                inhalt.bytes.resize(qMin(inhalt.bytes.size() * 2, maxSize + 1));
            }
            const ssize_t stueck = ::read(fd, inhalt.bytes.data() + gelesen, std::size_t(inhalt.bytes.size() - gelesen));
            if (stueck < 0 && errno == EINTR)
                continue;
            if (stueck < 0) {
                inhalt.status = Dateiinhalt::Status::Unreadable;
                break;
            }
            if (stueck == 0)
                break;
            gelesen += stueck;
        }
        inhalt.bytes.truncate(inhalt.status == Dateiinhalt::Status::Read ? gelesen : 0);
    }
    ::close(fd);
    return inhalt;
}
