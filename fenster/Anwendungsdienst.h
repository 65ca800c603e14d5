// SPDX-FileCopyrightText: 2026-2027 Zyrabon developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QObject>
#include <QStringList>
#include <QVariantList>
#include <QVariantMap>

// One game per player on the session bus: the game owns the name org.zyrabon.Zyrabon and offers
// the desktops' org.freedesktop.Application at /org/zyrabon/Zyrabon; a second start finds the name
// owned and hands its replay (or, without one, only its wish to be in front) to the running game.
// Without a session bus every start is a game of its own.
class Anwendungsdienst : public QObject
{
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.freedesktop.Application")
public:
    static inline const QString Name = QStringLiteral("org.zyrabon.Zyrabon");
    static inline const QString Pfad = QStringLiteral("/org/zyrabon/Zyrabon");

    // Eigenes: this start is the game (it owns the name, or there is no bus). Uebergeben: a running
    // game took datei (empty: was asked to the front), and this start is to end.
    enum class Start { Eigenes, Uebergeben };
    // Takes the name, or hands over to the game that owns it; needs the application object.
    Start starte(const QByteArray &datei);

    // A file's name as the file system's bytes, as a file: URI (every byte outside the unreserved
    // ones percent-encoded), and back; empty for a URI that names no local file.
    static QString uri(const QByteArray &datei);
    static QByteArray datei(const QString &uri);

public slots:
    // org.freedesktop.Application, as a running game answers it.
    Q_SCRIPTABLE void Activate(const QVariantMap &platform_data);
    Q_SCRIPTABLE void Open(const QStringList &uris, const QVariantMap &platform_data);
    Q_SCRIPTABLE void ActivateAction(const QString &action_name, const QVariantList &parameter,
                                     const QVariantMap &platform_data);

signals:
    // The game is to come to the front.
    void vorholen();
    // The game is to play the replay in datei (the file system's bytes).
    void oeffnen(const QByteArray &datei);
};
