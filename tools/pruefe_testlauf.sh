#!/usr/bin/env bash
# Checks the parts of ./test that decide whether a run counts (tools/testlauf_hilfen.sh) on a
# throw-away CTest project of two entries, one passing and one failing: a label that matches no entry
# fails the run, a missing result file fails the count with a word, and a run of real entries is
# counted case by case. Called by CTest with a scratch folder.
set -uo pipefail
HIER="$(cd "$(dirname "$0")" && pwd)"
ORDNER="$1"
fehler=0
scheitert() { echo "FEHLER: $*"; fehler=1; }
source "$HIER/testlauf_hilfen.sh"

rm -rf "$ORDNER" && mkdir -p "$ORDNER/quelle"
cat > "$ORDNER/quelle/CMakeLists.txt" <<'ENDE'
cmake_minimum_required(VERSION 3.20)
project(leer NONE)
enable_testing()
add_test(NAME geht COMMAND ${CMAKE_COMMAND} -E true)
add_test(NAME scheitert COMMAND ${CMAKE_COMMAND} -E false)
set_tests_properties(geht PROPERTIES LABELS gut)
set_tests_properties(scheitert PROPERTIES LABELS schlecht)
ENDE
cmake -S "$ORDNER/quelle" -B "$ORDNER/bau" >/dev/null || { echo "Das Probeprojekt liess sich nicht einrichten"; exit 1; }
falsch=0
sag() { echo "$*"; }
pruefe() { # description, expected "gelingt"/"scheitert", command...
  local was="$1" erwartet="$2"; shift 2
  "$@" >"$ORDNER/ausgabe.txt" 2>&1; local rc=$?
  if { [ "$erwartet" = gelingt ] && [ $rc -ne 0 ]; } || { [ "$erwartet" = scheitert ] && [ $rc -eq 0 ]; }; then
    sag "FALSCH: $was: erwartet $erwartet, Ende $rc"; cat "$ORDNER/ausgabe.txt"; falsch=1
  else
    sag "richtig: $was ($erwartet, Ende $rc)"
  fi
}
pruefe "ein Lauf mit einem Label, das nichts trifft" scheitert \
  ctestLauf --test-dir "$ORDNER/bau" -L gibt_es_nicht --output-junit "$ORDNER/leer.xml"
pruefe "ein Lauf mit einem Filter, der nichts trifft" scheitert \
  ctestLauf --test-dir "$ORDNER/bau" -R '^gibt_es_nicht$' --output-junit "$ORDNER/leer2.xml"
pruefe "ein Lauf des bestehenden Eintrags" gelingt \
  ctestLauf --test-dir "$ORDNER/bau" -L gut --output-junit "$ORDNER/gut.xml"
pruefe "ein Lauf des scheiternden Eintrags" scheitert \
  ctestLauf --test-dir "$ORDNER/bau" -L schlecht --output-junit "$ORDNER/schlecht.xml"

# The count: the passing and the failing run count one case each; a run without its file fails.
bestanden=0; gescheitert=0; uebersprungen=0
zaehle "$ORDNER/gut.xml" "$ORDNER/bau"
zaehle "$ORDNER/schlecht.xml" "$ORDNER/bau"
[ "$bestanden" = 1 ] && [ "$gescheitert" = 1 ] && [ "$fehler" = 0 ] ||
  { sag "FALSCH: gezaehlt $bestanden bestanden, $gescheitert gescheitert, Fehler $fehler; erwartet 1, 1, 0"; falsch=1; }
bestanden=0; gescheitert=0; fehler=0
zaehle "$ORDNER/fehlt.xml" "$ORDNER/bau" >"$ORDNER/zaehlung.txt"
[ "$gescheitert" = 1 ] && [ "$fehler" = 1 ] && grep -q "fehlt.xml is missing" "$ORDNER/zaehlung.txt" ||
  { sag "FALSCH: eine fehlende Ergebnisdatei: $gescheitert gescheitert, Fehler $fehler: $(cat "$ORDNER/zaehlung.txt")"; falsch=1; }
[ "$falsch" = 0 ] || exit 1
echo "Ein leerer Lauf und eine fehlende Ergebnisdatei scheitern; ein echter Lauf wird Fall fuer Fall gezaehlt"
