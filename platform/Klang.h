#pragma once

#include <QObject>
#include <QString>
#include <array>

class QSoundEffect;

// The game's three sound cues: 1 the player's shot, 2 game start, 3 new wave.
class Klang
{
public:
    virtual ~Klang() = default;
    // Starts cue 1–3 at once without waiting for it; a cue still playing is cut off.
    virtual void play(int cue) = 0;
};

// Plays the cues embedded as ":/sounds/<cue>.wav"; stays silent where no audio output exists.
class QtKlang : public QObject, public Klang
{
    Q_OBJECT
public:
    explicit QtKlang(QObject *parent = nullptr);
    void play(int cue) override;
    // False when there was no audio output to load the cues for.
    bool hasOutput() const { return m_effekte[0] != nullptr; }

    static QString resourcePath(int cue);

private:
    std::array<QSoundEffect *, 3> m_effekte{};
};
