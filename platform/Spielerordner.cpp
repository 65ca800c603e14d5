// SPDX-FileCopyrightText: 2026-2027 Zyrabon developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "Spielerordner.h"

#include <QDir>
#include <QFileInfo>

QString Spielerordner::filePath(Folder folder, const QString &name)
{
    const bool konfiguration = folder == Folder::Config;
    // A relative variable is ignored: it would name a folder below wherever the game was started.
    QString ordner = qEnvironmentVariable(konfiguration ? "XDG_CONFIG_HOME" : "XDG_DATA_HOME");
    if (!ordner.startsWith(u'/')) {
        const QString heim = qEnvironmentVariable("HOME");
        if (!heim.startsWith(u'/') || !QFileInfo(heim).isDir())
            return {};
        ordner = heim + (konfiguration ? QStringLiteral("/.config") : QStringLiteral("/.local/share"));
    }
    // A variable ending in "/", or "/" itself, gives no "//".
    return QDir::cleanPath(ordner + u'/' + name);
}
