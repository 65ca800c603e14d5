// SPDX-FileCopyrightText: 2026-2027 Zyrabon developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// A program run as a player runs it, its arguments passed as the exact bytes.

#include "Testhilfen.h"

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QList>
#include <QString>
#include <QStringList>
#include <QTest>

#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <vector>

struct Lauf
{
    bool beendet = false; // ended by exit, not by a signal or the time running out
    int code = -1;
    int signal = 0; // the signal that ended it
    QString aus;
    QString fehler;
};

// Runs programm with these arguments and the environment umgebung ("NAME=value") in the working
// folder ordner, stdin from /dev/null and its stdout and stderr kept in the files "stdout" and
// "stderr" of the folder ausgabe;
// waits up to a minute, the event loop turning meanwhile.
inline Lauf lasseLaufen(const QByteArray &programm, const QList<QByteArray> &argumente, const QStringList &umgebung,
                        const QString &ordner, const QString &ausgabe)
{
    Lauf lauf;
    // Started by hand, not by QProcess, which hands its arguments over as text and cannot pass a byte
    // that is no UTF-8.
    QList<QByteArray> texte{programm};
    texte += argumente;
    std::vector<char *> argv;
    for (QByteArray &t : texte)
        argv.push_back(t.data());
    argv.push_back(nullptr);
    QList<QByteArray> umgebungstexte;
    for (const QString &eintrag : umgebung)
        umgebungstexte.append(QFile::encodeName(eintrag));
    std::vector<char *> envp;
    for (QByteArray &t : umgebungstexte)
        envp.push_back(t.data());
    envp.push_back(nullptr);
    const QByteArray ausDatei = QFile::encodeName(ausgabe + QStringLiteral("/stdout"));
    const QByteArray fehlerDatei = QFile::encodeName(ausgabe + QStringLiteral("/stderr"));
    const QByteArray ordnerBytes = QFile::encodeName(ordner);
    posix_spawn_file_actions_t aktionen;
    posix_spawn_file_actions_init(&aktionen);
    posix_spawn_file_actions_addopen(&aktionen, 0, "/dev/null", O_RDONLY, 0);
    posix_spawn_file_actions_addopen(&aktionen, 1, ausDatei.constData(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    posix_spawn_file_actions_addopen(&aktionen, 2, fehlerDatei.constData(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    posix_spawn_file_actions_addchdir_np(&aktionen, ordnerBytes.constData());
    pid_t kind = 0;
    const int gestartet = posix_spawn(&kind, programm.constData(), &aktionen, nullptr, argv.data(), envp.data());
    posix_spawn_file_actions_destroy(&aktionen);
    if (gestartet != 0)
        return lauf;
    int status = 0;
    const bool fertig = QTest::qWaitFor([&] { return ::waitpid(kind, &status, WNOHANG) == kind; }, 60'000);
    if (!fertig) {
        ::kill(kind, SIGKILL);
        ::waitpid(kind, &status, 0);
        return lauf;
    }
    lauf.beendet = WIFEXITED(status);
    lauf.code = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    lauf.signal = WIFSIGNALED(status) ? WTERMSIG(status) : 0;
    lauf.aus = QString::fromUtf8(dateiBytes(ausgabe + QStringLiteral("/stdout")));
    lauf.fehler = QString::fromUtf8(dateiBytes(ausgabe + QStringLiteral("/stderr")));
    return lauf;
}
