// SPDX-FileCopyrightText: 2026-2027 Zyrabon developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// A shared library loaded while the program runs, by its soname through the loader's usual search,
// and the functions resolved in it. Unless kept, it is unloaded again when this goes.
class Laufzeitbibliothek
{
public:
    explicit Laufzeitbibliothek(const char *soname);
    ~Laufzeitbibliothek();
    Laufzeitbibliothek(const Laufzeitbibliothek &) = delete;
    Laufzeitbibliothek &operator=(const Laufzeitbibliothek &) = delete;

    // Points `function` at the library's function `name`; once one is missing, none is resolved.
    template<typename Function>
    void resolve(Function *&function, const char *name)
    {
        function = reinterpret_cast<Function *>(symbol(name));
    }
    // The library is loaded and every function asked for was there.
    bool complete() const { return m_bibliothek && m_vollstaendig; }
    // The library stays loaded for the rest of the run.
    void keep() { m_behalten = true; }

private:
    void *symbol(const char *name);

    void *m_bibliothek = nullptr;
    bool m_vollstaendig = true;
    bool m_behalten = false;
};
