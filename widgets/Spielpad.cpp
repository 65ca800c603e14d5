// SPDX-FileCopyrightText: 2026-2027 Zyrabon developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "Spielpad.h"

#include "Laufzeitbibliothek.h"

#include <QFile>
#include <QGuiApplication>
#include <QStyleHints>

#include <SDL.h>

#include <dirent.h>
#include <fcntl.h>
#include <optional>
#include <string_view>
#include <sys/inotify.h>
#include <unistd.h>

// The SDL functions the pad calls.
#define SDL_FUNKTIONEN(F)                                                                           \
    F(SetHint) F(InitSubSystem) F(QuitSubSystem) F(PollEvent) F(NumJoysticks) F(IsGameController)  \
    F(GameControllerOpen) F(GameControllerClose) F(GameControllerGetJoystick) F(JoystickInstanceID)

// SDL's functions, resolved in the library loaded at run time: linked at build time, the library and
// the sixteen it brings in would sit in the memory of every game, also without a controller.
struct Spielpad::Sdl
{
#define SDL_FELD(name) decltype(&SDL_##name) name = nullptr;
    SDL_FUNKTIONEN(SDL_FELD)
#undef SDL_FELD
};

namespace {
std::optional<Spielpad::Button> knopfZu(Uint8 knopf)
{
    switch (knopf) {
    case SDL_CONTROLLER_BUTTON_A:
        return Spielpad::Button::A;
    case SDL_CONTROLLER_BUTTON_B:
        return Spielpad::Button::B;
    case SDL_CONTROLLER_BUTTON_Y:
        return Spielpad::Button::Y;
    case SDL_CONTROLLER_BUTTON_BACK:
        return Spielpad::Button::Back;
    case SDL_CONTROLLER_BUTTON_START:
        return Spielpad::Button::Start;
    case SDL_CONTROLLER_BUTTON_LEFTSHOULDER:
        return Spielpad::Button::LeftShoulder;
    case SDL_CONTROLLER_BUTTON_RIGHTSHOULDER:
        return Spielpad::Button::RightShoulder;
    default:
        return std::nullopt;
    }
}
} // namespace

Spielpad::Spielpad(QObject *parent)
    : QObject(parent)
{
    connect(&pollTimer, &QTimer::timeout, this, &Spielpad::poll);
    connect(&repeatTimer, &QTimer::timeout, this, &Spielpad::repeat);
}

Spielpad::~Spielpad()
{
    stopWatching();
    if (m_state != State::Running)
        return;
    close();
    m_sdl->QuitSubSystem(SDL_INIT_GAMECONTROLLER);
}

bool Spielpad::start()
{
    if (m_state == State::Idle) {
        m_state = State::Watching;
        // A device plugged in is noticed from the folder's change; the slow poll catches what the
        // folder does not tell, such as being let read a device already there.
        m_inotify = ::inotify_init1(IN_NONBLOCK | IN_CLOEXEC);
        if (m_inotify >= 0
            && ::inotify_add_watch(m_inotify, QFile::encodeName(deviceFolder).constData(),
                                   IN_CREATE | IN_ATTRIB | IN_MOVED_TO | IN_ONLYDIR)
                >= 0) {
            m_folderNotifier = std::make_unique<QSocketNotifier>(m_inotify, QSocketNotifier::Read);
            connect(m_folderNotifier.get(), &QSocketNotifier::activated, this, &Spielpad::deviceFolderChanged);
        } else {
            stopWatching();
        }
        pollTimer.start(IdlePollMs);
        // A device there already starts SDL now, and SDL announces the controllers attached.
        poll();
    }
    return m_state != State::Failed;
}

bool Spielpad::deviceReadable() const
{
    DIR *ordner = ::opendir(QFile::encodeName(deviceFolder).constData());
    if (!ordner)
        return false;
    bool lesbar = false;
    while (!lesbar) {
        const dirent *eintrag = ::readdir(ordner);
        if (!eintrag)
            break;
        const std::string_view name(eintrag->d_name);
        lesbar = (name.starts_with("event") || name.starts_with("js"))
                 && ::faccessat(::dirfd(ordner), eintrag->d_name, R_OK, 0) == 0;
    }
    ::closedir(ordner);
    return lesbar;
}

void Spielpad::stopWatching()
{
    m_folderNotifier.reset();
    if (m_inotify >= 0)
        ::close(m_inotify);
    m_inotify = -1;
}

void Spielpad::deviceFolderChanged()
{
    char puffer[4096];
    while (::read(m_inotify, puffer, sizeof puffer) > 0) {
    }
    if (!m_controller) {
        m_settlingPolls = SettlingPolls;
        pollTimer.setInterval(SettlingPollMs);
    }
    poll();
}

void Spielpad::startSdl()
{
    m_state = State::Failed;
    Laufzeitbibliothek bibliothek(sdlLibrary.constData());
    auto sdl = std::make_unique<Sdl>();
#define SDL_HOLE(name) bibliothek.resolve(sdl->name, "SDL_" #name);
    SDL_FUNKTIONEN(SDL_HOLE)
#undef SDL_HOLE
    if (!bibliothek.complete()) {
        pollTimer.stop();
        stopWatching();
        return;
    }
    // From here on the library stays loaded for good: SDL leaves thread-local data behind whose
    // destructors live in its code.
    bibliothek.keep();
    // The game's window and signals are Qt's: SDL must not catch SIGINT or SIGTERM.
    sdl->SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    // Buttons by place, not by label: the fire button is the lower face button on every pad, also on
    // Nintendo-style pads, whose lower button reads "B".
    sdl->SetHint(SDL_HINT_GAMECONTROLLER_USE_BUTTON_LABELS, "0");
    if (sdl->InitSubSystem(SDL_INIT_GAMECONTROLLER) != 0) {
        pollTimer.stop();
        stopWatching();
        return;
    }
    m_sdl = std::move(sdl);
    m_state = State::Running;
}

void Spielpad::poll()
{
    if (m_settlingPolls > 0 && --m_settlingPolls == 0 && !m_controller)
        pollTimer.setInterval(IdlePollMs);
    if (m_state == State::Watching && deviceReadable())
        startSdl();
    if (m_state != State::Running)
        return;
    SDL_Event e;
    while (m_sdl->PollEvent(&e)) {
        switch (e.type) {
        case SDL_CONTROLLERDEVICEADDED:
            if (!m_controller)
                open(e.cdevice.which);
            break;
        case SDL_CONTROLLERDEVICEREMOVED:
            if (m_controller && e.cdevice.which == m_instance) {
                close();
                openFirst();
            }
            break;
        case SDL_CONTROLLERBUTTONDOWN:
        case SDL_CONTROLLERBUTTONUP:
            if (m_controller && e.cbutton.which == m_instance) {
                const bool down = e.type == SDL_CONTROLLERBUTTONDOWN;
                switch (e.cbutton.button) {
                case SDL_CONTROLLER_BUTTON_DPAD_LEFT:
                    m_dpadLeft = down;
                    updateDirection();
                    break;
                case SDL_CONTROLLER_BUTTON_DPAD_RIGHT:
                    m_dpadRight = down;
                    updateDirection();
                    break;
                case SDL_CONTROLLER_BUTTON_DPAD_UP:
                    m_dpadUp = down;
                    updateDirection();
                    break;
                case SDL_CONTROLLER_BUTTON_DPAD_DOWN:
                    m_dpadDown = down;
                    updateDirection();
                    break;
                default:
                    if (const auto knopf = knopfZu(e.cbutton.button); down && knopf)
                        emit pressed(*knopf);
                    break;
                }
            }
            break;
        case SDL_CONTROLLERAXISMOTION:
            if (m_controller && e.caxis.which == m_instance
                && (e.caxis.axis == SDL_CONTROLLER_AXIS_LEFTX || e.caxis.axis == SDL_CONTROLLER_AXIS_LEFTY)) {
                (e.caxis.axis == SDL_CONTROLLER_AXIS_LEFTX ? m_stickX : m_stickY) = e.caxis.value;
                updateDirection();
            }
            break;
        default:
            break;
        }
    }
}

void Spielpad::repeat()
{
    if (!m_directionHeld) {
        repeatTimer.stop();
        return;
    }
    const int rate = qMax(1, QGuiApplication::styleHints()->keyboardAutoRepeatRate());
    repeatTimer.setInterval(qMax(1, 1000 / rate));
    emit pressed(m_direction);
}

void Spielpad::open(int deviceIndex)
{
    m_controller = m_sdl->GameControllerOpen(deviceIndex);
    if (!m_controller)
        return;
    m_instance = m_sdl->JoystickInstanceID(m_sdl->GameControllerGetJoystick(m_controller));
    m_settlingPolls = 0;
    pollTimer.setInterval(PlayingPollMs);
    emit connectedChanged(true);
}

void Spielpad::openFirst()
{
    for (int i = 0; i < m_sdl->NumJoysticks() && !m_controller; ++i) {
        if (m_sdl->IsGameController(i))
            open(i);
    }
}

void Spielpad::close()
{
    const bool war = m_controller != nullptr;
    if (m_controller)
        m_sdl->GameControllerClose(m_controller);
    m_controller = nullptr;
    m_instance = -1;
    m_dpadLeft = m_dpadRight = m_dpadUp = m_dpadDown = false;
    m_stickX = m_stickY = 0;
    updateDirection();
    pollTimer.setInterval(IdlePollMs);
    if (war)
        emit connectedChanged(false);
}

void Spielpad::updateDirection()
{
    const int halfWay = SDL_JOYSTICK_AXIS_MAX / 2;
    const bool left = m_dpadLeft || m_stickX < -halfWay;
    const bool right = m_dpadRight || m_stickX > halfWay;
    // SDL's Y axis grows downwards.
    const bool up = m_dpadUp || m_stickY < -halfWay;
    const bool down = m_dpadDown || m_stickY > halfWay;
    // Left or right wins over up or down: the game's cannon moves sideways only.
    std::optional<Button> direction;
    if (left != right)
        direction = left ? Button::Left : Button::Right;
    else if (up != down)
        direction = up ? Button::Up : Button::Down;
    if (direction.has_value() == m_directionHeld && (!direction || *direction == m_direction))
        return;
    m_directionHeld = direction.has_value();
    repeatTimer.stop();
    if (!direction)
        return;
    m_direction = *direction;
    emit pressed(m_direction);
    repeatTimer.start(RepeatDelayMs);
}
