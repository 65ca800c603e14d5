// SPDX-FileCopyrightText: 2026-2027 Zyrabon developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// What the fuzz targets share: the check that ends a run, and AddressSanitizer's settings. Each
// target's one source includes it.

#include <cstdlib>

// Ends the run as a crash, which libFuzzer keeps as a finding, unless bedingung holds.
inline void verlange(bool bedingung)
{
    if (!bedingung)
        std::abort();
}

// A run allocates a megabyte or less, so 16 MB of freed blocks held back still catch every use after
// free within a run; the default 256 MB only made every run fault in fresh pages.
extern "C" const char *__asan_default_options()
{
    return "quarantine_size_mb=16";
}
