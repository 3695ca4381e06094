#!/usr/bin/env bash
# Runs each given unit test program twice at the same time, with the filter of its unit entry and
# from the same working folder, as two test runs of one build (or two builds on one machine) do: a
# test that writes a fixed file name fails one of the two. Passes when every run passes; a failed
# run's output is shown. The pairs run one after another.
# Called by CTest with: scratch folder, then the programs.
set -uo pipefail
ORDNER="$1"; shift
rm -rf "$ORDNER" && mkdir -p "$ORDNER"
FILTER='-*DisplayTest.*:*NetzTest.*'
fehler=0
for programm in "$@"; do
  name=$(basename "$programm")
  "$programm" --gtest_filter="$FILTER" >"$ORDNER/$name.1.txt" 2>&1 & erster=$!
  "$programm" --gtest_filter="$FILTER" >"$ORDNER/$name.2.txt" 2>&1 & zweiter=$!
  wait "$erster"; ende1=$?
  wait "$zweiter"; ende2=$?
  for lauf in 1 2; do
    ende=$ende1; [ "$lauf" = 2 ] && ende=$ende2
    if [ "$ende" -ne 0 ]; then
      echo "FEHLER: $name, Lauf $lauf von zwei zugleich, endete mit $ende:"
      grep -E "^\[  FAILED  \]|Failure|error" "$ORDNER/$name.$lauf.txt" | head -40
      fehler=1
    fi
  done
  echo "$name zweimal zugleich: Enden $ende1 und $ende2," \
    "$(grep -m1 -o '[0-9]* tests\? from [0-9]* test suites\? ran' "$ORDNER/$name.1.txt")"
done
exit "$fehler"
