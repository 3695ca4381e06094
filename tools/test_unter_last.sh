#!/usr/bin/env bash
# Runs ./test while the machine is kept busy, as a shared build machine is: FAKTOR busy processes per
# core (3 unless given), at normal priority, plain shell loops that only burn CPU. Prints ./test's
# output, then one line with the closing line of ./test, the time it took and the load it met, and
# exits with ./test's exit code. The busy loops end with the script, however it ends.
#   tools/test_unter_last.sh [FAKTOR]
set -uo pipefail
cd "$(dirname "$0")/.."
FAKTOR="${1:-3}"
case "$FAKTOR" in '' | *[!0-9]*) echo "Aufruf: tools/test_unter_last.sh [FAKTOR]" >&2; exit 2 ;; esac
KERNE=$(nproc)
ANZAHL=$((KERNE * FAKTOR))
LOG=build/test_unter_last.log
mkdir -p build

last=()
beende() {
  [ ${#last[@]} -gt 0 ] && kill "${last[@]}" 2>/dev/null
  wait "${last[@]}" 2>/dev/null
  last=()
}
trap beende EXIT
trap 'beende; exit 130' INT TERM
for _ in $(seq 1 "$ANZAHL"); do
  bash -c 'while :; do :; done' &
  last+=($!)
done
echo "Last: $ANZAHL busy processes on $KERNE cores"

last_summe=0; last_proben=0
( while sleep 30; do cut -d' ' -f1 /proc/loadavg; done ) > build/test_unter_last.load &
messer=$!
anfang=$SECONDS
./test 2>&1 | tee "$LOG"
ergebnis=${PIPESTATUS[0]}
dauer=$((SECONDS - anfang))
kill "$messer" 2>/dev/null; wait "$messer" 2>/dev/null
beende
while read -r l; do last_summe=$(awk -v a="$last_summe" -v b="$l" 'BEGIN { print a + b }'); last_proben=$((last_proben + 1)); done \
  < build/test_unter_last.load
mittel=$(awk -v s="$last_summe" -v n="$last_proben" 'BEGIN { printf "%.1f", n ? s / n : 0 }')
schluss=$(grep -E '^Tests: [0-9]+ passed' "$LOG" | tail -1)
printf 'Unter Last (%d busy processes on %d cores, mean load %s): %s in %d min %d s, exit %d\n' \
  "$ANZAHL" "$KERNE" "$mittel" "${schluss:-no closing line}" $((dauer / 60)) $((dauer % 60)) "$ergebnis"
exit "$ergebnis"
