/*
 * Turns a game controller into key presses: a poll timer drains SDL's event queue, and the input
 * of the one open controller becomes keyPressed signals for the left, right and space keys. The
 * d-pad and the stick both feed updateDirection(), which sends a key when the direction changes to
 * left or right and starts the repeat timer; the fire buttons send one press without repeat.
 * Opening and closing a controller also switches the polling interval.
 */
#include "Spielpad.h"

#include <QGuiApplication>
#include <QStyleHints>

#include <SDL.h>

Spielpad::Spielpad(QObject *parent)
    : QObject(parent)
{
    connect(&pollTimer, &QTimer::timeout, this, &Spielpad::poll);
    connect(&repeatTimer, &QTimer::timeout, this, &Spielpad::repeat);
}

Spielpad::~Spielpad()
{
    if (!m_started)
        return;
    close();
    SDL_QuitSubSystem(SDL_INIT_GAMECONTROLLER);
}

bool Spielpad::start()
{
    // A second subsystem reference would outlive the object, as the destructor gives back only
    // one.
    if (m_started)
        return true;
    // The game's window and signals are Qt's: SDL must not catch SIGINT or SIGTERM.
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    // Buttons by place, not by label: the fire button is the lower face button on every pad, also on
    // Nintendo-style pads, whose lower button reads "B".
    SDL_SetHint(SDL_HINT_GAMECONTROLLER_USE_BUTTON_LABELS, "0");
    if (SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER) != 0)
        return false;
    m_started = true;
    pollTimer.start(IdlePollMs);
    // Controllers attached already are announced by the first poll.
    poll();
    return true;
}

void Spielpad::poll()
{
    SDL_Event e;
    while (SDL_PollEvent(&e)) {
        switch (e.type) {
        case SDL_CONTROLLERDEVICEADDED:
            // One controller is used at a time; here which is a device index, in the other events
            // an instance id.
            if (!m_controller)
                open(e.cdevice.which);
            break;
        case SDL_CONTROLLERDEVICEREMOVED:
            if (m_controller && e.cdevice.which == m_instance) {
                close();
                // A pad attached earlier was passed over when it was announced, so it has to be
                // looked for now.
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
                case SDL_CONTROLLER_BUTTON_A:
                case SDL_CONTROLLER_BUTTON_RIGHTSHOULDER:
                    if (down)
                        emit keyPressed(Qt::Key_Space);
                    break;
                default:
                    break;
                }
            }
            break;
        case SDL_CONTROLLERAXISMOTION:
            if (m_controller && e.caxis.which == m_instance && e.caxis.axis == SDL_CONTROLLER_AXIS_LEFTX) {
                m_stickX = e.caxis.value;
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
    if (!m_direction) {
        repeatTimer.stop();
        return;
    }
    // The first wait was RepeatDelayMs; from here the desktop's rate applies, 25 a second giving
    // 40 ms. The lower bounds prevent a division by zero and a zero interval.
    const int rate = qMax(1, QGuiApplication::styleHints()->keyboardAutoRepeatRate());
    repeatTimer.setInterval(qMax(1, 1000 / rate));
    emit keyPressed(m_direction);
}

void Spielpad::open(int deviceIndex)
{
    m_controller = SDL_GameControllerOpen(deviceIndex);
    if (!m_controller)
        return;
    m_instance = SDL_JoystickInstanceID(SDL_GameControllerGetJoystick(m_controller));
    pollTimer.setInterval(PlayingPollMs);
}

void Spielpad::openFirst()
{
    for (int i = 0; i < SDL_NumJoysticks() && !m_controller; ++i) {
        if (SDL_IsGameController(i))
            open(i);
    }
}

void Spielpad::close()
{
    if (m_controller)
        SDL_GameControllerClose(m_controller);
    m_controller = nullptr;
    m_instance = -1;
    m_dpadLeft = m_dpadRight = false;
    m_stickX = 0;
    // With the inputs zeroed, this ends the repeat of a direction still held when the pad went.
    updateDirection();
    pollTimer.setInterval(IdlePollMs);
}

void Spielpad::updateDirection()
{
    // Half of 32767 is 16383, so 16384 counts as right and 16383 still as centre.
    const int halfWay = SDL_JOYSTICK_AXIS_MAX / 2;
    const bool left = m_dpadLeft || m_stickX < -halfWay;
    const bool right = m_dpadRight || m_stickX > halfWay;
    const int direction = left == right ? 0 : (left ? int(Qt::Key_Left) : int(Qt::Key_Right));
    // Stick events that leave the direction as it is must not send another key or restart the
    // delay.
    if (direction == m_direction)
        return;
    m_direction = direction;
    repeatTimer.stop();
    if (!direction)
        return;
    emit keyPressed(direction);
    repeatTimer.start(RepeatDelayMs);
}
