// SPDX-FileCopyrightText: 2026-2027 Zyrabon developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <array>

// A fixed table indexed from 1, as the game's rules count columns, rows and slots.
template<typename T, int N>
struct Tabelle
{
    std::array<T, N> werte{};

    T &operator[](int i) { return werte[i - 1]; }
    const T &operator[](int i) const { return werte[i - 1]; }
    static constexpr int size() { return N; }

    // Entries 1 to N in order, so a loop can read over the table.
    auto begin() { return werte.begin(); }
    auto end() { return werte.end(); }
    auto begin() const { return werte.begin(); }
    auto end() const { return werte.end(); }
};
