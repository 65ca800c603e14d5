// SPDX-FileCopyrightText: 2026-2027 Zyrabon developers
// SPDX-License-Identifier: GPL-3.0-or-later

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

Dateiinhalt readRegularFile(const QString &path, qsizetype maxSize, qsizetype firstBytes)
{
    return readRegularFile(QFile::encodeName(path), maxSize, firstBytes);
}

Dateiinhalt readRegularFile(const QByteArray &nativePath, qsizetype maxSize, qsizetype firstBytes)
{
    // Non-blocking, so that opening a FIFO or a device returns at once; the kind is judged on what
    // was opened, not on a name that may change in between.
    const int fd = ::open(nativePath.constData(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (fd < 0)
        return {fehlerBeimOeffnen(errno), {}};
    Dateiinhalt inhalt = readOpenFile(fd, maxSize, nullptr, firstBytes);
    ::close(fd);
    return inhalt;
}

Dateiinhalt readOpenFile(int fd, qsizetype maxSize, struct stat *st, qsizetype firstBytes)
{
    Dateiinhalt inhalt;
    struct stat eigenes;
    struct stat &datei = st ? *st : eigenes;
    if (::fstat(fd, &datei) != 0)
        return {Dateiinhalt::Status::Unreadable, {}};
    if (!S_ISREG(datei.st_mode))
        return {Dateiinhalt::Status::NotRegular, {}};
    if (datei.st_size > maxSize)
        return {Dateiinhalt::Status::TooLarge, {}};
    inhalt.status = Dateiinhalt::Status::Read;
    const bool anfang = firstBytes >= 0;
    const qsizetype grenze = anfang ? qMin(firstBytes, maxSize) : maxSize;
    // One byte more than is to be read, to notice a file that grew past maxSize while it was read.
    inhalt.bytes.resize(qMin(qsizetype(datei.st_size), grenze) + 1);
    qsizetype gelesen = 0;
    for (;;) {
        if (gelesen == inhalt.bytes.size()) {
            if (gelesen > grenze) {
                if (anfang)
                    gelesen = grenze;
                else
                    inhalt.status = Dateiinhalt::Status::TooLarge;
                break;
            }
            inhalt.bytes.resize(qMin(inhalt.bytes.size() * 2, grenze + 1));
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
    return inhalt;
}
