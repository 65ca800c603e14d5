// SPDX-FileCopyrightText: 2026-2027 Zyrabon developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "Spieltakt.h"

#include <QDeadlineTimer>

Spieltakt::Spieltakt(int intervall, QObject *eltern, Uhr uhr)
    : QTimer(eltern)
    , m_uhr(uhr ? std::move(uhr) : Uhr([] { return QDeadlineTimer::current(Qt::PreciseTimer).deadline(); }))
    , m_takt(intervall)
{
    // The game's tick runs every 12 to 24 ms; a coarse timer would let it drift by several percent.
    setTimerType(Qt::PreciseTimer);
    setInterval(intervall);
    // Connected before any handler of the game, so the next due time is known while that handler runs.
    connect(this, &QTimer::timeout, this, &Spieltakt::abgelaufen);
}

void Spieltakt::starte(int intervall)
{
    m_takt = intervall;
    m_gehalten = false;
    m_imRest = false;
    start(intervall);
    m_faellig = m_uhr() + intervall;
}

void Spieltakt::stoppe()
{
    stop();
    m_gehalten = false;
    m_imRest = false;
}

void Spieltakt::halte()
{
    if (!isActive())
        return;
    stop();
    // A firing that is overdue but not yet handled comes first thing after the pause.
    m_rest = qMax<qint64>(0, m_faellig - m_uhr());
    m_gehalten = true;
}

void Spieltakt::weiter()
{
    if (!m_gehalten)
        return;
    m_gehalten = false;
    m_imRest = true;
    start(int(m_rest));
    m_faellig = m_uhr() + m_rest;
}

void Spieltakt::abgelaufen()
{
    if (!isActive())
        return;
    const qint64 jetzt = m_uhr();
    if (m_imRest) {
        // The rest has run down: from here the timer keeps its own rhythm again.
        m_imRest = false;
        start(m_takt);
        m_faellig = jetzt + m_takt;
        return;
    }
    // As Qt schedules a precise timer: the next firing keeps to the grid of the first, unless the
    // handler ran so late that the grid point has passed.
    m_faellig += m_takt;
    if (m_faellig < jetzt)
        m_faellig = jetzt + m_takt;
}
