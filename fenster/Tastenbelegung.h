// SPDX-FileCopyrightText: 2026-2027 Zyrabon developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QList>
#include <QString>
#include <QStringView>

#include <array>
#include <optional>

class Einstellungsdatei;

// Which keys and which pad button stand for each of the player's actions: up to two keys and one
// pad button per action, no key or button for two actions, Escape never (it leaves full screen), and
// left, right and fire never without a key. Kept in the settings file's section [Steuerung] by names
// that read back to the same key on any layout (Qt's portable key names where they do) and by SDL's
// button names.
class Tastenbelegung
{
public:
    enum class Aktion { Links, Rechts, Feuer, Feuer2, Pause, Stumm, Leiser, Lauter, Vollbild };
    static constexpr int Anzahl = 9;
    static constexpr int TastenJeAktion = 2;
    static constexpr std::array<Aktion, Anzahl> Aktionen{Aktion::Links,  Aktion::Rechts, Aktion::Feuer,
                                                         Aktion::Feuer2, Aktion::Pause,  Aktion::Stumm,
                                                         Aktion::Leiser, Aktion::Lauter, Aktion::Vollbild};

    // What became of a binding asked for.
    enum class Bindung {
        Gebunden,      // made (an action that had the key got the one it replaced, or none)
        Reserviert,    // Escape: it always leaves full screen
        Ungueltig,     // no key, an unknown key, a combination, or no such place
        Unentbehrlich, // the key is the last of left, right or fire, which keep one: nothing changed
    };

    // The defaults: the arrows and Space, Up, P and Pause, M, minus, plus and equals (the plus of a
    // US keyboard without Shift), F11 (the number pad's minus and plus are the same keys); the d-pad,
    // a, rightshoulder, start.
    Tastenbelegung();

    // The action's keys as Qt names them, at most TastenJeAktion.
    QList<int> tasten(Aktion aktion) const { return m_tasten[index(aktion)]; }
    // The action's pad button as SDL names it ("a", "dpleft"); empty for none.
    QString padknopf(Aktion aktion) const { return m_knoepfe[index(aktion)]; }
    // The action the key stands for, if any.
    std::optional<Aktion> aktionDerTaste(int taste) const;
    // The action the pad button (SDL's name) stands for, if any.
    std::optional<Aktion> aktionDesKnopfs(const QString &knopf) const;
    // Whether the action can do without any key (the game is playable without it).
    static bool entbehrlich(Aktion aktion);
    // Whether the action sets the sound (M, "Leiser", "Lauter"), which has nothing to do with what plays.
    static bool stelltTon(Aktion aktion);

    // Puts taste at place platz (0 or 1) of the action's keys; an action that had it gets the key that
    // was there instead, or none. Anything but Gebunden leaves every binding as it was.
    Bindung bindeTaste(Aktion aktion, int platz, int taste);
    // Gives the action the pad button; an action that had it gets this action's old one.
    // False for a name that is not one of the pad's buttons.
    bool bindeKnopf(Aktion aktion, const QString &knopf);
    // Every action back to its defaults.
    void setzeZurueck();

    // Reads [Steuerung] as schreibe left it, swaps included. An action the file does not name keeps
    // its defaults where no named action took them; a value the game cannot read counts as not named;
    // an empty one as no key. A key or button named twice belongs to the first action that names it,
    // and left, right and fire each keep at least one key.
    void lies(const Einstellungsdatei &datei);
    // Sets every action's value in [Steuerung] (saving is the caller's).
    void schreibe(Einstellungsdatei &datei) const;

    // The key as it is written in the file ("Left", "A", "Control", "Ö", "AltGr"); tasteAusName reads
    // it back to the same key.
    static QString tastenname(int taste);
    // The key a name stands for, whatever its case, quoted or not ("space", "\"D\"", "ctrl"); none
    // for a name the game does not know or a key it does not bind.
    static std::optional<int> tasteAusName(QStringView name);
    // The pad buttons SDL names that the game knows.
    static const QStringList &knopfnamen();
    // The settings key of the action ("Links"); its pad button's is "Pad" before it.
    static QString schluessel(Aktion aktion);
    static const QString Abschnitt;

private:
    static int index(Aktion aktion) { return static_cast<int>(aktion); }
    void sichereSpielbar();

    std::array<QList<int>, Anzahl> m_tasten;
    std::array<QString, Anzahl> m_knoepfe;
};
