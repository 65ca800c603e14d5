// SPDX-FileCopyrightText: 2026-2027 Zyrabon developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "Laufzeitbibliothek.h"

#include <dlfcn.h>

// Wraps dlopen, dlsym and dlclose; a failed open or lookup is remembered, so one complete() after
// the last lookup tells whether every pointer was set.
Laufzeitbibliothek::Laufzeitbibliothek(const char *soname)
    : m_bibliothek(::dlopen(soname, RTLD_NOW | RTLD_LOCAL))
{
}

Laufzeitbibliothek::~Laufzeitbibliothek()
{
    if (m_bibliothek && !m_behalten)
        ::dlclose(m_bibliothek);
}

void *Laufzeitbibliothek::symbol(const char *name)
{
    void *gefunden = complete() ? ::dlsym(m_bibliothek, name) : nullptr;
    m_vollstaendig = gefunden != nullptr;
    return gefunden;
}
