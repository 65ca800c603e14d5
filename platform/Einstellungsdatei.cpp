// SPDX-FileCopyrightText: 2026-2027 Zyrabon developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "Einstellungsdatei.h"

#include <QDir>
#include <QFileInfo>

#include <algorithm>
#include <utility>

namespace {

constexpr auto kUmbruch = IniInhalt::LineBreak::Lf;
constexpr auto kKodierung = IniInhalt::Encoding::Utf8;
const QByteArray kBom = QByteArrayLiteral("\xEF\xBB\xBF");

bool istSteuerzeichen(char16_t c)
{
    return (c < 0x20 && c != '\t') || c == 0x7F;
}

// One line without its LF: blank, a comment, a [section] or key=value, and no control character in it.
bool istZeile(QByteArrayView zeile)
{
    if (zeile.endsWith('\r'))
        zeile.chop(1);
    if (std::any_of(zeile.begin(), zeile.end(), [](char c) { return istSteuerzeichen(static_cast<unsigned char>(c)); }))
        return false;
    // Only blanks are left of the white space.
    zeile = zeile.trimmed();
    if (zeile.isEmpty() || zeile.startsWith(';') || zeile.startsWith('#'))
        return true;
    if (zeile.startsWith('['))
        return zeile.indexOf(']') == zeile.size() - 1 && !zeile.sliced(1, zeile.size() - 2).trimmed().isEmpty();
    const qsizetype gleich = zeile.indexOf('=');
    return gleich > 0 && !zeile.first(gleich).trimmed().isEmpty();
}

bool nurZeilen(QByteArrayView bytes)
{
    while (!bytes.isEmpty()) {
        const qsizetype lf = bytes.indexOf('\n');
        if (!istZeile(lf < 0 ? bytes : bytes.first(lf)))
            return false;
        bytes = lf < 0 ? QByteArrayView() : bytes.sliced(lf + 1);
    }
    return true;
}

QByteArrayView ohneBom(QByteArrayView bytes)
{
    return bytes.startsWith(kBom) ? bytes.sliced(kBom.size()) : bytes;
}

// The settings as the game reads bytes (see the class), in UTF-8.
IniInhalt inhaltAus(QByteArray bytes)
{
    const QByteArrayView text = ohneBom(bytes);
    if (!nurZeilen(text))
        return IniInhalt({}, kUmbruch, kKodierung);
    if (text.isValidUtf8())
        return IniInhalt(std::move(bytes), kUmbruch, kKodierung);
    // Clean lines that are no UTF-8: Windows-1252, which only a file without a UTF-8 byte-order mark can be.
    if (text.size() != bytes.size())
        return IniInhalt({}, kUmbruch, kKodierung);
    return IniInhalt(IniInhalt::decode(text, IniInhalt::Encoding::Windows1252).toUtf8(), kUmbruch, kKodierung);
}

} // namespace

Einstellungsdatei::Einstellungsdatei(const QString &path)
    : m_pfad(path)
    , m_inhalt({}, kUmbruch, kKodierung)
{
    if (m_pfad.isEmpty())
        return;
    Spielerdatei datei(m_pfad, IniInhalt::kMaxFileSize);
    m_inhalt = inhaltAus(datei.takeBytes());
}

Einstellungsdatei Einstellungsdatei::fromBytes(QByteArray bytes)
{
    Einstellungsdatei einstellungen;
    einstellungen.m_inhalt = inhaltAus(std::move(bytes));
    return einstellungen;
}

QString Einstellungsdatei::readString(const QString &section, const QString &key, const QString &fallback) const
{
    return m_inhalt.readString(section, key, fallback);
}

void Einstellungsdatei::writeString(const QString &section, const QString &key, const QString &value)
{
    QString sauber = value;
    std::replace_if(sauber.begin(), sauber.end(), [](QChar c) { return istSteuerzeichen(c.unicode()); }, u' ');
    // What this game holds already is no change of its own: writing it again would undo another game's save.
    if (m_inhalt.contains(section, key) && m_inhalt.readString(section, key) == sauber)
        return;
    m_inhalt.writeString(section, key, sauber);
    const auto gleich = [&](const Wert &w) {
        return w.abschnitt.compare(section, Qt::CaseInsensitive) == 0 && w.schluessel.compare(key, Qt::CaseInsensitive) == 0;
    };
    if (const auto offen = std::find_if(m_offen.begin(), m_offen.end(), gleich); offen != m_offen.end())
        offen->wert = sauber;
    else
        m_offen.append({section, key, sauber});
}

void Einstellungsdatei::save()
{
    if (m_pfad.isEmpty())
        return;
    QDir().mkpath(QFileInfo(m_pfad).path());
    try {
        // Read, change and save under the folder's lock, so that another game's save in between is kept.
        Spielerdatei datei(m_pfad, IniInhalt::kMaxFileSize);
        IniInhalt inhalt = inhaltAus(datei.takeBytes());
        for (const Wert &w : std::as_const(m_offen))
            inhalt.writeString(w.abschnitt, w.schluessel, w.wert);
        datei.save([&inhalt](const std::function<void(QByteArrayView)> &out) { inhalt.write(out); });
        m_inhalt = std::move(inhalt);
        m_offen.clear();
    } catch (const IniSchreibfehler &) {
        // Not saved: the values hold in memory, and the next save tries again.
    }
}

bool Einstellungsdatei::isCleanUtf8(QByteArrayView bytes)
{
    const QByteArrayView text = ohneBom(bytes);
    return text.isValidUtf8() && nurZeilen(text);
}

QByteArray Einstellungsdatei::bytes() const
{
    return m_inhalt.bytes();
}
