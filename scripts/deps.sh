# SPDX-FileCopyrightText: 2026-2027 Zyrabon developers
# SPDX-License-Identifier: GPL-3.0-or-later

# Sourced by the play and test scripts: installs the Debian packages that are missing, and nothing else.

# Runs a command as root, through sudo when we are not root already.
als_root() {
  if [ "$(id -u)" -eq 0 ]; then "$@"; else sudo "$@"; fi
}

# Installs every named package that is not installed yet; quick and silent when all are there.
sichere_pakete() {
  local fehlend=()
  local paket
  for paket in "$@"; do
    if ! dpkg-query -W -f='${Status}' "$paket" 2>/dev/null | grep -q '^install ok installed$'; then
      fehlend+=("$paket")
    fi
  done
  if [ "${#fehlend[@]}" -gt 0 ]; then
    echo "Installing: ${fehlend[*]}"
    als_root apt-get update -qq
    als_root env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends "${fehlend[@]}"
  fi
}

# What it takes to build the game and run it on a desktop. Qt's Linguist tools: qt6-tools-dev gives
# CMake's Qt6LinguistTools, qt6-l10n-tools lupdate and lrelease; qt6-translations-l10n Qt's own
# translations, in which the game names keys ("Leertaste") and message boxes name their buttons.
BAU_PAKETE=(cmake ninja-build g++ qt6-base-dev qt6-base-private-dev qt6-wayland qt6-tools-dev qt6-l10n-tools qt6-translations-l10n libpulse-dev libxkbcommon-dev libsdl2-dev pkg-config libgl-dev fonts-dejavu-core)

# A sound server without a sound card, and its command-line clients, for the tests that listen.
TON_PAKETE=(pulseaudio pulseaudio-utils)

# Window systems of their own for the tests that need a real one: an X server with a window manager
# and the tools to look at and move its windows, Wayland compositors (Weston, and GNOME's mutter on a
# session bus of its own) with Qt's Wayland platform, and xwd to photograph what they show.
FENSTER_PAKETE=(xvfb openbox x11-utils x11-xkb-utils xdotool weston mutter dbus-daemon x11-apps qt6-wayland)

# What a screen reader is told, looked at from outside: AT-SPI's bus and registry, pyatspi for
# Debian's own Python, and dbus-send to see the bus come up.
ZUGANG_PAKETE=(at-spi2-core python3-pyatspi dbus-bin)

# The check that every file says under which licence it stands.
LIZENZ_PAKETE=(reuse)

# What the Debian package is built and checked with: the game's build dependencies (debian/control
# names them), build-essential, which dpkg-buildpackage asks for besides, debhelper and lintian, the
# AppStream and menu entry validators, the manual page reader, the desktop's file type tools (GIO's,
# as a GNOME file manager uses them) and a virtual X server to start the installed game on and look at
# its window.
PAKET_PAKETE=("${BAU_PAKETE[@]}" build-essential dpkg-dev debhelper lintian appstream desktop-file-utils man-db
              shared-mime-info xdg-utils libglib2.0-bin xvfb xauth xdotool x11-utils)

# Configures the tree in the given build folder; configuring each time lets options given later take
# effect, and costs little when nothing changed.
konfiguriere() {
  local ordner="$1"; shift
  cmake -S . -B "$ordner" -G Ninja "$@"
}

# Configures the tree in the given build folder and builds all of it.
baue() {
  konfiguriere "$@"
  cmake --build "$1"
}
