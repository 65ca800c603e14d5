// SPDX-FileCopyrightText: 2026-2027 Zyrabon developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QTimer>

#include <functional>

// One of the game's periodic timers, which can stand still: held, it keeps what was left of its
// interval; resumed, it fires once that rest has passed and then at its interval again. So a pause
// gives the player no free step and takes none away.
class Spieltakt : public QTimer
{
    Q_OBJECT
public:
    // Milliseconds on a clock that never goes back.
    using Uhr = std::function<qint64()>;

    // Stopped, at intervall; without an uhr the steady clock that Qt's timers run on.
    explicit Spieltakt(int intervall, QObject *eltern = nullptr, Uhr uhr = {});

    // Runs at intervall from now on; a hold is forgotten.
    void starte(int intervall);
    // Stops; a hold is forgotten.
    void stoppe();
    // A running timer stops and keeps the time left until it was due; anything else is left alone.
    void halte();
    // A held timer runs again: first once the time it kept has passed, then at its interval.
    void weiter();

    bool gehalten() const { return m_gehalten; }
    // The time that was left when it was held, in ms.
    qint64 rest() const { return m_rest; }
    // When a running timer fires next, on its clock.
    qint64 faellig() const { return m_faellig; }
    // The interval it runs at; interval() is shorter while the rest after a hold runs down.
    int takt() const { return m_takt; }

private:
    void abgelaufen();

    Uhr m_uhr;
    int m_takt;
    qint64 m_faellig = 0;
    qint64 m_rest = 0;
    bool m_gehalten = false;
    bool m_imRest = false;
};
