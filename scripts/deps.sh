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

# What it takes to build the game and run it on a desktop.
BAU_PAKETE=(cmake ninja-build g++ qt6-base-dev qt6-multimedia-dev libsdl2-dev libgl-dev fonts-dejavu-core)

# Configures (once) and builds the tree in the given build folder.
baue() {
  local ordner="$1"; shift
  if [ ! -f "$ordner/build.ninja" ]; then
    cmake -S . -B "$ordner" -G Ninja "$@"
  fi
  cmake --build "$ordner"
}
