#include "Einstellungsdatei.h"

#include <QDir>
#include <QFileInfo>

#include <utility>

namespace {

constexpr auto kUmbruch = IniInhalt::LineBreak::Lf;

// One line without its LF: blank, a comment, a [section] or key=value, and no control character in it.
bool istZeile(QByteArrayView zeile)
{
    if (zeile.endsWith('\r'))
        zeile.chop(1);
    for (const char c : zeile) {
        const auto u = static_cast<unsigned char>(c);
        if ((u < 0x20 && c != '\t') || u == 0x7F)
            return false;
    }
    // Only blanks are left of the white space.
    zeile = zeile.trimmed();
    if (zeile.isEmpty() || zeile.startsWith(';') || zeile.startsWith('#'))
        return true;
    if (zeile.startsWith('['))
        return zeile.indexOf(']') == zeile.size() - 1 && !zeile.sliced(1, zeile.size() - 2).trimmed().isEmpty();
    const qsizetype gleich = zeile.indexOf('=');
    return gleich > 0 && !zeile.first(gleich).trimmed().isEmpty();
}

// Whether the game can read bytes as settings (see the class).
bool lesbar(QByteArrayView bytes)
{
    if (bytes.startsWith("\xEF\xBB\xBF"))
        bytes = bytes.sliced(3);
    if (!bytes.isValidUtf8())
        return false;
    while (!bytes.isEmpty()) {
        const qsizetype lf = bytes.indexOf('\n');
        if (!istZeile(lf < 0 ? bytes : bytes.first(lf)))
            return false;
        bytes = lf < 0 ? QByteArrayView() : bytes.sliced(lf + 1);
    }
    return true;
}

} // namespace

Einstellungsdatei::Einstellungsdatei(const QString &path)
    : m_pfad(path)
    , m_inhalt({}, kUmbruch)
{
    if (m_pfad.isEmpty())
        return;
    const IniDatei datei(m_pfad, kUmbruch);
    if (lesbar(datei.bytes()))
        m_inhalt = datei;
}

QString Einstellungsdatei::readString(const QString &section, const QString &key, const QString &fallback) const
{
    return m_inhalt.readString(section, key, fallback);
}

void Einstellungsdatei::writeString(const QString &section, const QString &key, const QString &value)
{
    m_inhalt.writeString(section, key, value);
    m_offen.append({section, key, value});
}

void Einstellungsdatei::save()
{
    if (m_pfad.isEmpty())
        return;
    QDir().mkpath(QFileInfo(m_pfad).path());
    try {
        // Read, change and save under the folder's lock, so that another game's save in between is kept.
        IniDatei datei(m_pfad, kUmbruch);
        if (!lesbar(datei.bytes()))
            static_cast<IniInhalt &>(datei) = IniInhalt({}, kUmbruch);
        for (const Wert &w : std::as_const(m_offen))
            datei.writeString(w.abschnitt, w.schluessel, w.wert);
        datei.save();
        m_inhalt = datei;
        m_offen.clear();
    } catch (const IniSchreibfehler &) {
        // Not saved: the values hold in memory, and the next save tries again.
    }
}
