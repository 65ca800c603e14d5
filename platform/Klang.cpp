#include "Klang.h"

#include <QAudioDevice>
#include <QMediaDevices>
#include <QSoundEffect>
#include <QUrl>

QtKlang::QtKlang(QObject *parent)
    : QObject(parent)
{
    const QAudioDevice ausgabe = QMediaDevices::defaultAudioOutput();
    if (ausgabe.isNull())
        return;
    // Loaded once up front so that a cue can start without touching the disk or decoding.
    for (int cue = 1; cue <= 3; ++cue) {
        auto *effekt = new QSoundEffect(ausgabe, this);
        effekt->setSource(QUrl(QStringLiteral("qrc") + resourcePath(cue)));
        m_effekte[cue - 1] = effekt;
    }
}

QString QtKlang::resourcePath(int cue)
{
    return QStringLiteral(":/sounds/%1.wav").arg(cue);
}

void QtKlang::play(int cue)
{
    if (cue < 1 || cue > 3 || !hasOutput())
        return;
    for (QSoundEffect *effekt : m_effekte)
        effekt->stop();
    m_effekte[cue - 1]->play();
}
