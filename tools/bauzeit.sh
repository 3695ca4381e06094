#!/usr/bin/env bash
# Measures what one clean build of one configuration costs, without the compiler cache:
# CPU seconds (all compiler and linker processes), wall seconds, lines of C++ and CPU seconds
# per 1,000 lines. Usage: tools/bauzeit.sh [build type] [extra cmake arguments...]
# Builds into a temporary folder, so the ordinary build trees are left alone.
set -euo pipefail
cd "$(dirname "$0")/.."
TYP=${1:-RelWithDebInfo}; shift || true
ORDNER=$(mktemp -d /tmp/feriant-bauzeit.XXXXXX)
trap 'rm -rf "$ORDNER"' EXIT

export CCACHE_DISABLE=1
cmake -S . -B "$ORDNER" -G Ninja -DCMAKE_BUILD_TYPE="$TYP" "$@" >/dev/null

TIMEFORMAT='%R %U %S'
zeiten=$( { time cmake --build "$ORDNER" -j"$(nproc)" >"$ORDNER/bauprotokoll.txt" 2>&1; } 2>&1 ) || {
  echo "Build failed, see the log:"; tail -30 "$ORDNER/bauprotokoll.txt"; exit 1; }
read -r wand nutzer system <<<"$zeiten"

zeilen=$(git ls-files '*.cpp' '*.h' '*.hpp' | xargs cat | wc -l)
awk -v w="$wand" -v u="$nutzer" -v s="$system" -v z="$zeilen" -v t="$TYP" -v k="$(nproc)" 'BEGIN {
  cpu = u + s
  printf "Configuration:            %s (%d cores)\n", t, k
  printf "CPU seconds:              %.0f\n", cpu
  printf "Wall seconds:             %.0f\n", w
  printf "Lines of C++:             %d\n", z
  printf "CPU seconds per 1,000:    %.1f\n", cpu * 1000 / z
}'
echo "Slowest steps (wall seconds):"
awk -F'\t' 'NR > 1 { printf "%8.1f  %s\n", ($2 - $1) / 1000, $4 }' "$ORDNER/.ninja_log" | sort -rn | head -"${FERIANT_BAUZEIT_SCHRITTE:-12}"
