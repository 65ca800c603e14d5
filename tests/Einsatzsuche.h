// SPDX-FileCopyrightText: 2026-2027 Zyrabon developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// Finding a cue in a recording of what the sound server played.

#include <cstddef>
#include <cstdint>
#include <optional>
#include <vector>

// Where a cue starts in a recording, searching from `ab`: its first 64 samples, exactly.
inline std::optional<size_t> findeEinsatz(const std::vector<int16_t> &aufnahme, const std::vector<int16_t> &cue, size_t ab)
{
    const size_t muster = 64;
    for (size_t p = ab; p + muster <= aufnahme.size(); ++p) {
        size_t i = 0;
        while (i < muster && aufnahme[p + i] == cue[i])
            ++i;
        if (i == muster)
            return p;
    }
    return std::nullopt;
}
