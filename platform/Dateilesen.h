// SPDX-FileCopyrightText: 2026-2027 Zyrabon developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QByteArray>
#include <QString>

#include <sys/stat.h>

// A file's bytes as read by readRegularFile, or why there are none.
struct Dateiinhalt
{
    enum class Status { Read, Missing, NotRegular, TooLarge, Unreadable };
    Status status = Status::Missing;
    QByteArray bytes;
};

// The bytes of the regular file at path (a link followed), without ever waiting: a FIFO, a device or a
// folder is NotRegular at once, and a file over maxSize bytes is TooLarge before any of it is read.
// With a firstBytes of 0 or more only the file's first firstBytes bytes are read.
Dateiinhalt readRegularFile(const QString &path, qsizetype maxSize, qsizetype firstBytes = -1);
// The same for a path given as the file system's bytes, as a command line hands it over: any name the
// file system holds, valid UTF-8 or not.
Dateiinhalt readRegularFile(const QByteArray &nativePath, qsizetype maxSize, qsizetype firstBytes = -1);

// The bytes of the file open at fd, judged on what is open: a file that is not regular is NotRegular,
// one over maxSize bytes TooLarge before any of it is read. Its status as fstat gave it lands in *st.
// With a firstBytes of 0 or more only the first firstBytes bytes are read.
Dateiinhalt readOpenFile(int fd, qsizetype maxSize, struct stat *st = nullptr, qsizetype firstBytes = -1);
