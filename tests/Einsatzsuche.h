// SPDX-FileCopyrightText: 2026-2027 Zyrabon developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// Finding a cue in a recording of what the sound server played.

#include "Klang.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <optional>
#include <vector>

// Whether a sample heard is the cue's sample played at the level: exactly at full level, and else in
// proportion to within one step of rounding.
inline bool klingtWie(int16_t gehoert, int16_t probe, int stufe = KlangStufen)
{
    const int abstand = std::abs(int(gehoert) * KlangStufen - int(probe) * stufe);
    return abstand <= (stufe == KlangStufen ? 0 : KlangStufen);
}

// Where a cue played at the level starts in a recording, searching from `ab`: its first 64 samples.
inline std::optional<size_t> findeEinsatz(const std::vector<int16_t> &aufnahme, const std::vector<int16_t> &cue, size_t ab,
                                          int stufe = KlangStufen)
{
    const size_t muster = 64;
    for (size_t p = ab; p + muster <= aufnahme.size(); ++p) {
        size_t i = 0;
        while (i < muster && klingtWie(aufnahme[p + i], cue[i], stufe))
            ++i;
        if (i == muster)
            return p;
    }
    return std::nullopt;
}
