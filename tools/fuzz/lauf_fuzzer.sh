#!/usr/bin/env bash
# Runs the loader's libFuzzer programs with coverage over every library they load, from a seed corpus
# of real saves the headless runner makes, and keeps what they find in a folder outside the clone.
#
#   tools/fuzz/lauf_fuzzer.sh [-t SEKUNDEN] [-j JOBS] [-a AUSGABE] [ZIEL ...]
#   tools/fuzz/lauf_fuzzer.sh -f [-a AUSGABE] [ZIEL ...]     # minimise the findings, write their stacks
#
# ZIEL: spielstand (a whole save, started from as the load screen does and loaded into a running game)
# and wegesystem (the path-system block inside a small game's save); both when none is named, one
# after the other, each for SEKUNDEN (default 1800) with JOBS processes (default 2).
# AUSGABE (default ~/.cache/feriant/fuzz) holds per target korpus/ (what the fuzzer kept), funde/
# (crash-*, leak-*, timeout-*, oom-* and, after -f, each one's .min and .stapel), saat/ (the seeds),
# <ziel>.woerter (the dictionary) and <ziel>.log (the fuzzer's status lines).
# The build goes to build/fuzz (clang, sanitizers, FERIANT_FUZZ_ABDECKUNG); the seeds are made once
# with SPIELLAEUFER (default build/test/bin/spiellaeufer, else the one of build/fuzz).
set -euo pipefail

quelle=$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd)
sekunden=1800
jobs=2
ausgabe=${FERIANT_FUZZ_AUSGABE:-$HOME/.cache/feriant/fuzz}
funde_auswerten=0
while getopts "t:j:a:fh" opt; do
  case $opt in
    t) sekunden=$OPTARG ;;
    j) jobs=$OPTARG ;;
    a) ausgabe=$OPTARG ;;
    f) funde_auswerten=1 ;;
    *) sed -n '2,16p' "$0" | sed 's/^# \{0,1\}//'; exit 2 ;;
  esac
done
shift $((OPTIND - 1))
ziele=("$@")
[ ${#ziele[@]} -gt 0 ] || ziele=(spielstand wegesystem)
for ziel in "${ziele[@]}"; do
  case $ziel in spielstand | wegesystem) ;; *) echo "unbekanntes Ziel: $ziel (spielstand, wegesystem)" >&2; exit 2 ;; esac
done

mkdir -p "$ausgabe"
ausgabe=$(cd "$ausgabe" && pwd)
case "$ausgabe/" in
  "$quelle"/*) echo "AUSGABE $ausgabe liegt im Klon; sie gehoert ausserhalb" >&2; exit 2 ;;
esac

# ---- the build: every library with libFuzzer's coverage, in a build folder of its own
bau=$quelle/build/fuzz
# shellcheck source=tools/ccache-umgebung.sh
source "$quelle/tools/ccache-umgebung.sh"
if [ ! -f "$bau/CMakeCache.txt" ]; then
  CC=clang CXX=clang++ cmake -S "$quelle" -B "$bau" -G Ninja -DCMAKE_BUILD_TYPE=Debug -DCMAKE_CXX_FLAGS_DEBUG="-O1 -g1" \
    -DFERIANT_SANITIZE=ON -DFERIANT_FUZZ_ABDECKUNG=ON -DFERIANT_TESTS=OFF -DFERIANT_DATEN_ERZEUGEN=OFF >/dev/null
fi
spiellaeufer=${SPIELLAEUFER:-}
programme=()
for ziel in "${ziele[@]}"; do programme+=("fuzz_$ziel"); done
if [ -z "$spiellaeufer" ]; then
  if [ -x "$quelle/build/test/bin/spiellaeufer" ]; then
    spiellaeufer=$quelle/build/test/bin/spiellaeufer
  else
    spiellaeufer=$bau/bin/spiellaeufer
    programme+=(spiellaeufer)
  fi
fi
cmake --build "$bau" -j "${FERIANT_BAU_JOBS:-4}" --target "${programme[@]}"

# The sanitizers' settings of the fuzz runs: a finding ends the input, not the run; leaks count.
export ASAN_OPTIONS=${ASAN_OPTIONS:-abort_on_error=1:detect_leaks=1:symbolize=1}
export UBSAN_OPTIONS=${UBSAN_OPTIONS:-print_stacktrace=1:halt_on_error=1}

# ---- the seeds: real saves of the three free-game maps, with computer players, guests landed by
# the day and guests on board a bus (the runner prints how many rode when the save was made)
saat_spielstand=$ausgabe/saat/spielstand
saat_wegesystem=$ausgabe/saat/wegesystem
if [ ! -f "$saat_spielstand/.fertig" ]; then
  mkdir -p "$saat_spielstand"
  ferienort=$quelle/tools/daten/spiellaeufer/ferienort.txt
  while read -r name karte schritte rest; do
    [ -n "$name" ] || continue
    # Refused commands (exit code 3) and breaches (4) still leave a save worth fuzzing.
    rueckgabe=0
    # shellcheck disable=SC2086 # the rest of the line is the runner's own arguments
    "$spiellaeufer" --daten "$quelle/data" --szenario "%Szenarien%freiesspiel_$karte.dat" --startgeld 100000 \
      --schritte "$schritte" --neu-laden "$schritte" ${rest//@ferienort@/$ferienort} \
      --speichern "$saat_spielstand/$name.sav" >"$ausgabe/saat/$name.txt" 2>&1 || rueckgabe=$?
    if [ "$rueckgabe" = 1 ] || [ "$rueckgabe" = 2 ] || [ ! -s "$saat_spielstand/$name.sav" ]; then
      echo "der Spiellaeufer schrieb $name.sav nicht ($rueckgabe): $saat_spielstand/$name.txt" >&2
      exit 1
    fi
    sed -n "s/^Neu geladen: .*| /$name: /p" "$ausgabe/saat/$name.txt"
  done <<'EOF'
strand_fahrgaeste strand 7000 --saat 3 --bauarbeiter 2 --befehle @ferienort@ --zustrom 10
strand_computer3 strand 30000 --computer 3 --saat 11 --bauarbeiter 2 --befehle @ferienort@ --zustrom 20
safari_computer2 safari 30000 --computer 2 --saat 3 --zufallsort 3 --zustrom 15
safari_computer1 safari 4000 --computer 1 --saat 19 --zufallsort 19
tiefsee_computer2_fahrgaeste tiefsee 19000 --computer 2 --saat 23 --zufallsort 23 --zustrom 20
tiefsee_computer3 tiefsee 6000 --computer 3 --saat 7
EOF
  touch "$saat_spielstand/.fertig"
fi
# The path-system block of each save, for the target that splices it into a small game.
mkdir -p "$saat_wegesystem"
for sav in "$saat_spielstand"/*.sav; do
  sed -n '/^WegeSystem \[/,/^Map:$/p' "$sav" | sed '$d' >"$saat_wegesystem/$(basename "$sav" .sav).block"
done

# ---- the dictionary: the words a save is made of (block names, class and type names, the record
# marks of the path system), the most frequent first
woerterbuch() {
  {
    printf '"%s"\n' "{" "}" "(" ")" "->" "v#" "k#" "#" "Schiene( " " J " " N " "\$" ":" "@"
    cat "$@" | grep -aoE '[A-Za-z_][A-Za-z0-9_]{2,}(:| \[| \{|\()?' | sort | uniq -c | sort -rn | head -600 |
      awk '{ $1 = ""; sub(/^ /, ""); printf "\"%s\"\n", $0 }'
  } | awk '!gesehen[$0]++'
}
woerterbuch "$saat_spielstand"/*.sav >"$ausgabe/spielstand.woerter"
cp "$ausgabe/spielstand.woerter" "$ausgabe/wegesystem.woerter"

datenwurzel() { [ "$1" = spielstand ] && echo "$quelle/data" || true; }

# ---- the findings: each minimised (libFuzzer's crash minimiser), its stack written beside it
if [ "$funde_auswerten" = 1 ]; then
  for ziel in "${ziele[@]}"; do
    for fund in "$ausgabe/funde/$ziel"/{crash,leak,timeout,oom}-*; do
      [ -f "$fund" ] || continue
      case $fund in *.min | *.stapel) continue ;; esac
      if [ ! -f "$fund.min" ]; then
        FERIANT_FUZZ_DATEN=$(datenwurzel "$ziel") "$bau/bin/fuzz_$ziel" -minimize_crash=1 -max_total_time=300 \
          -timeout=60 -exact_artifact_path="$fund.min" "$fund" >/dev/null 2>&1 || true
        [ -f "$fund.min" ] || cp "$fund" "$fund.min"
      fi
      FERIANT_FUZZ_DATEN=$(datenwurzel "$ziel") "$bau/bin/fuzz_$ziel" -timeout=60 "$fund.min" >"$fund.stapel" 2>&1 || true
      echo "$fund.min ($(wc -c <"$fund.min") Bytes): $(grep -m1 -E 'ERROR: |runtime error|Fuzz-Ziel' "$fund.stapel" || echo 'kein Fehler mehr')"
    done
  done
  exit 0
fi

# ---- the runs: JOBS processes share korpus/, each a plain libFuzzer run that is started again with
# the time left when a finding ended it. (Fork mode starts a new process every few seconds, and a
# save target spends most of such a short job reading the corpus again.)
lauf() {
  local ziel=$1 korpus=$2 saat=$3 funde=$4 job=$5 ende=$6 log rest
  log=$ausgabe/$ziel.$job.log
  : >"$log"
  while rest=$((ende - $(date +%s))) && [ "$rest" -gt 10 ]; do
    (cd "$ausgabe" && FERIANT_FUZZ_DATEN=$(datenwurzel "$ziel") "$bau/bin/fuzz_$ziel" -max_total_time="$rest" \
      -timeout=60 -rss_limit_mb=4096 -dict="$ausgabe/$ziel.woerter" -artifact_prefix="$funde/" -print_final_stats=1 \
      -seed="$((job * 100003 + $(date +%s) % 100000))" "$korpus" "$saat" >>"$log" 2>&1) || true
  done
}

for ziel in "${ziele[@]}"; do
  korpus=$ausgabe/korpus/$ziel
  funde=$ausgabe/funde/$ziel
  mkdir -p "$korpus" "$funde"
  saat=$saat_spielstand
  [ "$ziel" = wegesystem ] && saat=$saat_wegesystem
  echo "fuzz_$ziel: $sekunden s mit $jobs Jobs, Korpus $korpus, Funde $funde"
  ende=$(($(date +%s) + sekunden))
  for job in $(seq 1 "$jobs"); do
    lauf "$ziel" "$korpus" "$saat" "$funde" "$job" "$ende" &
  done
  wait
  for job in $(seq 1 "$jobs"); do
    echo "Job $job: $(grep -c '^==[0-9]*==ERROR\|^SUMMARY' "$ausgabe/$ziel.$job.log") Abbrueche, zuletzt: $(grep -E '^#[0-9]+' "$ausgabe/$ziel.$job.log" | tail -1)"
    grep -E '^stat::' "$ausgabe/$ziel.$job.log" | tail -5 || true
  done
  # slow-unit-* are inputs that took long, kept for a look; the findings are the others.
  echo "Korpus: $(find "$korpus" -type f | wc -l) Eingaben; Funde: $(find "$funde" -maxdepth 1 -type f \( -name 'crash-*' -o -name 'leak-*' -o -name 'timeout-*' -o -name 'oom-*' \) ! -name '*.min' ! -name '*.stapel' | wc -l)"
done
