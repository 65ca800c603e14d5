// SPDX-FileCopyrightText: 2026-2027 Zyrabon developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QByteArray>
#include <QObject>
#include <QSocketNotifier>
#include <QString>
#include <QTimer>

#include <memory>

struct _SDL_GameController;

// A game controller and what is pressed on it. The first controller attached plays: the D-pad or the
// left stick pushed past half way press a direction, which repeats while held like a held key; the
// buttons press once per press. Controllers may come and go at any time. SDL's library is loaded
// only once an input device that could be a controller is readable; without one, without SDL, or
// without a controller, nothing is pressed.
class Spielpad : public QObject
{
    Q_OBJECT
public:
    // The controller's buttons by place, as SDL names them: A is the lower face button, B the right
    // one, Y the upper one; Back is also labelled Select.
    enum class Button { Left, Right, Up, Down, A, B, Y, Back, Start, LeftShoulder, RightShoulder };
    Q_ENUM(Button)

    explicit Spielpad(QObject *parent = nullptr);
    ~Spielpad() override;
    Spielpad(const Spielpad &) = delete;
    Spielpad &operator=(const Spielpad &) = delete;

    // Starts watching for controllers; false, and harmless, when SDL fails to load or start.
    bool start();
    // True while SDL's controller support runs (loaded and started).
    bool sdlStarted() const { return m_state == State::Running; }
    // True while a controller plays.
    bool connected() const { return m_controller != nullptr; }

    // Before SDL runs: loads and starts it once a device is readable. Then handles what SDL has
    // queued: controllers coming and going, buttons and the stick.
    void poll();
    // One repeat of the held direction.
    void repeat();
    // The held direction repeats no more; it presses again once it is let go and pushed anew.
    void stopRepeat() { repeatTimer.stop(); }

    // SDL's library, loaded at run time, and the folder whose event* and js* nodes may be controllers.
    QByteArray sdlLibrary = QByteArrayLiteral("libSDL2-2.0.so.0");
    QString deviceFolder = QStringLiteral("/dev/input");

    // Calls poll: often while a controller plays, rarely while none does. A device appearing in
    // deviceFolder (watched from start) polls at once and for a short while after, as the system
    // finishes setting the device up.
    QTimer pollTimer;
    // Calls repeat while a direction is held: first after RepeatDelayMs, then at the repeat rate.
    QTimer repeatTimer;

    static constexpr int PlayingPollMs = 10;
    static constexpr int IdlePollMs = 10000;
    static constexpr int SettlingPollMs = 100;
    static constexpr int SettlingPolls = 20;
    // Qt names the desktop's key-repeat rate but not its delay; this is the common desktop default.
    static constexpr int RepeatDelayMs = 500;

signals:
    // A button pressed, or a direction pressed or repeated while held, on the controller.
    void pressed(Spielpad::Button button);
    // A controller began or stopped playing.
    void connectedChanged(bool connected);

private:
    struct Sdl;
    enum class State { Idle, Watching, Running, Failed };

    // True when deviceFolder holds a readable event* or js* node.
    bool deviceReadable() const;
    // Loads SDL and starts its controller support; on failure the pad stops watching for good.
    void startSdl();
    void open(int deviceIndex);
    void openFirst();
    void close();
    // Presses the direction the D-pad and the stick now show, when it changed.
    void updateDirection();
    // Something appeared or changed in deviceFolder.
    void deviceFolderChanged();
    void stopWatching();

    std::unique_ptr<const Sdl> m_sdl;
    _SDL_GameController *m_controller = nullptr;
    int m_instance = -1;
    State m_state = State::Idle;
    int m_inotify = -1;
    std::unique_ptr<QSocketNotifier> m_folderNotifier;
    int m_settlingPolls = 0;
    bool m_dpadLeft = false;
    bool m_dpadRight = false;
    bool m_dpadUp = false;
    bool m_dpadDown = false;
    int m_stickX = 0;
    int m_stickY = 0;
    bool m_directionHeld = false;
    Button m_direction = Button::Left; // while m_directionHeld
};
