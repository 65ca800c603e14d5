// SPDX-FileCopyrightText: 2026-2027 Zyrabon developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <cstdint>
#include <optional>

// Chooses the column an enemy shot comes from.
class Spaltenzufall
{
public:
    virtual ~Spaltenzufall() = default;
    // A column from 1 to 12.
    virtual int column() = 0;
    // What the next columns follow from, for a draw that a seed alone decides; none otherwise.
    virtual std::optional<std::uint32_t> state() const { return std::nullopt; }
};

// Linear congruential draw, seeded 0 and never from the clock, so every run shoots the same columns.
class LcgSpaltenzufall : public Spaltenzufall
{
public:
    int column() override
    {
        m_seed = m_seed * 134775813u + 1u;
        return int((std::uint64_t(m_seed) * 12u) >> 32) + 1;
    }
    std::uint32_t seed() const { return m_seed; }
    void setSeed(std::uint32_t seed) { m_seed = seed; }
    std::optional<std::uint32_t> state() const override { return m_seed; }

private:
    std::uint32_t m_seed = 0;
};
