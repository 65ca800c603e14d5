#pragma once

#include <QByteArray>
#include <QString>

// A file's bytes as read by readRegularFile, or why there are none.
struct Dateiinhalt
{
    enum class Status { Read, Missing, NotRegular, TooLarge, Unreadable };
    Status status = Status::Missing;
    QByteArray bytes;
};

// The bytes of the regular file at path (a link followed), without ever waiting: a FIFO, a device or a
// folder is NotRegular at once, and a file over maxSize bytes is TooLarge before any of it is read.
Dateiinhalt readRegularFile(const QString &path, qsizetype maxSize);
