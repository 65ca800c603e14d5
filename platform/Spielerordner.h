// SPDX-FileCopyrightText: 2026-2027 Zyrabon developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>

// The player's own folders, as the XDG base directories name them.
namespace Spielerordner {

enum class Folder { Config, Data };

// name below the player's config or data folder: $XDG_CONFIG_HOME or $XDG_DATA_HOME when absolute,
// otherwise .config or .local/share in $HOME when that is absolute and an existing folder; empty
// when there is neither, for the game never makes a home folder. Read from the environment at each call.
QString filePath(Folder folder, const QString &name);

} // namespace Spielerordner
