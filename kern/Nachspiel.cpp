// SPDX-FileCopyrightText: 2026-2027 Zyrabon developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "Nachspiel.h"

#include "Zeichenflaeche.h"

#include <QFile>

Nachspiel::Nachspiel(const Wiederholung &wiederholung, Zeichenflaeche &feld, Klang *klang)
    : m_wiederholung(wiederholung)
    , m_feld(feld)
    , m_vorher(feld.image().copy())
    , m_stift(feld.penColor())
    , m_pinsel(feld.brushColor())
    , m_kern(feld, klang ? *klang : m_stille, m_zufall)
    , m_abspielung(m_kern, m_zufall, m_wiederholung.aufzeichnung)
{
}

Nachspiel::~Nachspiel()
{
    // Drawn back through the surface, so the changed pixels are shown and its account stays right.
    m_feld.draw(0, 0, m_vorher);
    m_feld.setPenColor(m_stift);
    m_feld.setBrushColor(m_pinsel);
}

Wiederholung eingebauteDemo()
{
    QFile datei(QStringLiteral(":/demo/demo.zyrw"));
    if (!datei.open(QIODevice::ReadOnly))
        qFatal("the built-in demo is missing");
    auto gelesen = liesWiederholung(datei.readAll());
    if (!gelesen.wiederholung)
        qFatal("the built-in demo cannot be read");
    return *std::move(gelesen.wiederholung);
}
