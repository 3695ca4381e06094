#!/usr/bin/env bash
# Installs the Debian packages the build, the game and the tests need, and only those missing.
# The one list every later library adds to.
set -euo pipefail

PAKETE=(
  build-essential clang libclang-rt-dev cmake ninja-build pkg-config ccache mold git
  libsdl2-dev libsdl2-mixer-dev libasound2-dev libepoxy-dev libx11-dev
  libgl1-mesa-dri libglx-mesa0 libegl-mesa0 mesa-utils
  libpng-dev libjpeg-dev zlib1g-dev libcairo2-dev
  libfreetype-dev libfontconfig-dev fonts-liberation fonts-dejavu-core
  libglm-dev libenet-dev
  xvfb xauth xdotool imagemagick
  libgtest-dev libgmock-dev libbenchmark-dev libboost-graph-dev
  python3
)

fehlend=()
for p in "${PAKETE[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed'; then
    fehlend+=("$p")
  fi
done
[ ${#fehlend[@]} -eq 0 ] && exit 0

als_root=()
if [ "$(id -u)" -ne 0 ]; then
  if ! command -v sudo >/dev/null 2>&1; then
    echo "Missing Debian packages: ${fehlend[*]}" >&2
    echo "This user is not root and there is no sudo to install them. As root, run:" >&2
    echo "  apt-get update && apt-get install -y --no-install-recommends ${fehlend[*]}" >&2
    exit 1
  fi
  als_root=(sudo)
fi
echo "Installing missing packages: ${fehlend[*]}"
export DEBIAN_FRONTEND=noninteractive
"${als_root[@]}" apt-get update -q
"${als_root[@]}" apt-get install -y -q --no-install-recommends "${fehlend[@]}"
