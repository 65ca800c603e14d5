// SPDX-FileCopyrightText: 2026-2027 Zyrabon developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QObject>
#include <QPointer>
#include <QString>
#include <QWindow>

class QDBusPendingCallWatcher;

// Asks the desktop to keep the screen on (no screen saver, no idle blanking) while the game wants it,
// over the session bus: the desktop portal's Inhibit where a portal runs, else the ScreenSaver service.
// Every call is asynchronous, so the game never waits on the bus; without a session bus, or without
// either service, nothing is held and nothing is told. The session bus is first reached by the first
// hold.
class Bildschirmwache : public QObject
{
    Q_OBJECT
public:
    // Free: nothing held or asked. Asking: an inhibit asked, its answer still to come. Releasing: the
    // same, but no longer wanted, so it is released as soon as it is answered. Held: a service holds
    // the screen on.
    enum class State { Free, Asking, Releasing, Held };
    Q_ENUM(State)
    // The service that holds or is being asked, in the order they are tried: the portal, the
    // ScreenSaver service at /org/freedesktop/ScreenSaver, the same at /ScreenSaver.
    enum class Service { Portal, ScreenSaver, ScreenSaverRoot };
    Q_ENUM(Service)

    // application is the program's name the ScreenSaver service is given.
    explicit Bildschirmwache(const QString &application, QObject *parent = nullptr);
    // Releases a hold; one still asked is released once answered, if the event loop runs on.
    ~Bildschirmwache() override;

    // What the desktop may show the player about the holds asked from now on.
    void setReason(const QString &reason) { m_grund = reason; }
    const QString &reason() const { return m_grund; }
    // The window the hold is for: the portal is told its X11 id where it has one.
    void setWindow(QWindow *window) { m_fenster = window; }
    // Whether the screen is to stay on; asking again what is asked or held costs nothing.
    void hold(bool on);

    State state() const { return m_zustand; }
    Service service() const { return m_dienst; }

private:
    void frage(Service dienst);
    void beantwortet(QDBusPendingCallWatcher *antwort);
    QString fensterkennung() const;

    QString m_programm;
    QString m_grund;
    QPointer<QWindow> m_fenster;
    State m_zustand = State::Free;
    Service m_dienst = Service::Portal;
    // The answer to the inhibit asked; only while Asking or Releasing.
    QDBusPendingCallWatcher *m_antwort = nullptr;
    // What a Held service gave: the portal's request object, or the ScreenSaver's cookie.
    QString m_anfrage;
    uint m_cookie = 0;
};
