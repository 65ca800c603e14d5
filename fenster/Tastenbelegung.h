#pragma once

#include <QList>
#include <QString>

#include <array>
#include <optional>

class Einstellungsdatei;

// Which keys and which pad button stand for each of the player's actions: up to two keys and one
// pad button per action, no key or button for two actions, Escape never (it leaves full screen).
// Kept in the settings file's section [Steuerung] as Qt's portable key names and SDL's button names.
class Tastenbelegung
{
public:
    enum class Aktion { Links, Rechts, Feuer, Feuer2, Pause, Stumm, Vollbild };
    static constexpr int Anzahl = 7;
    static constexpr int TastenJeAktion = 2;
    static constexpr std::array<Aktion, Anzahl> Aktionen{Aktion::Links, Aktion::Rechts, Aktion::Feuer, Aktion::Feuer2,
                                                         Aktion::Pause, Aktion::Stumm, Aktion::Vollbild};

    // The defaults: the arrows and Space, Up, P and Pause, M, F11; the d-pad, a, rightshoulder, start.
    Tastenbelegung();

    // The action's keys as Qt names them, at most TastenJeAktion.
    QList<int> tasten(Aktion aktion) const { return m_tasten[index(aktion)]; }
    // The action's pad button as SDL names it ("a", "dpleft"); empty for none.
    QString padknopf(Aktion aktion) const { return m_knoepfe[index(aktion)]; }
    // The action the key stands for, if any.
    std::optional<Aktion> aktionDerTaste(int taste) const;
    // The action the pad button (SDL's name) stands for, if any.
    std::optional<Aktion> aktionDesKnopfs(const QString &knopf) const;

    // Puts taste at place platz (0 or 1) of the action's keys; an action that had it gets the key that
    // was there instead. False, and nothing changed, for Escape, an unknown key or a bad place.
    bool bindeTaste(Aktion aktion, int platz, int taste);
    // Gives the action the pad button; an action that had it gets this action's old one.
    // False for a name that is not one of the pad's buttons.
    bool bindeKnopf(Aktion aktion, const QString &knopf);
    // Every action back to its defaults.
    void setzeZurueck();

    // Reads [Steuerung]; a missing or unreadable value is that action's default, and left, right and
    // fire each keep at least one key (their default where the file would leave them none).
    void lies(const Einstellungsdatei &datei);
    // Sets every action's value in [Steuerung] (saving is the caller's).
    void schreibe(Einstellungsdatei &datei) const;

    // The key as it is written in the file ("Left", "A", "Control").
    static QString tastenname(int taste);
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
