#!/usr/bin/env bash
# Starts the real program on an X server of its own, plays into a free game, then takes the server
# away under the running game, as a logout or a crashed server does. Expects the program to end by
# itself with status 1 and the line that names the lost display, and no crash report.
# Called by CTest with: program, data root, scratch folder, folder of this script.
set -uo pipefail
PROGRAMM="$1"; DATEN="$2"; ORDNER="$3"; HIER="$4"
source "$HIER/FensterTestHilfen.sh"

kopiereDaten
# A server of its own: taking away the shared one would end every other program on it.
NUMMER="$ORDNER/anzeige"
Xvfb -displayfd 3 -screen 0 1024x768x24 -nolisten tcp 3>"$NUMMER" 2>"$ORDNER/xvfb.txt" &
server=$!
for _ in $(seq 1 300); do [ -s "$NUMMER" ] && break; sleep 0.1; done
[ -s "$NUMMER" ] || { echo "Xvfb meldete keine Anzeige"; cat "$ORDNER/xvfb.txt"; kill "$server"; exit 1; }
export DISPLAY=":$(tr -d '[:space:]' <"$NUMMER")"
pid=""
starteProgramm
sucheFenster || { kill "$server"; scheitere "Kein Fenster erschienen"; }
spieleFreiesSpielAn
kill -9 "$server"
wait "$server" 2>/dev/null
for _ in $(seq 1 1200); do
  kill -0 "$pid" 2>/dev/null || break
  sleep 0.1
done
kill -0 "$pid" 2>/dev/null && scheitere "Feriant_d lief ohne Anzeige weiter"
wait "$pid"; ende=$?
grep -q "stuerzt ab" "$AUSGABE" && { echo "Ein Absturz ohne Anzeige"; cat "$AUSGABE"; exit 1; }
grep -q "Die Verbindung zur Anzeige ist abgebrochen: Feriant endet" "$AUSGABE" ||
  { echo "Keine Zeile zur verlorenen Anzeige"; cat "$AUSGABE"; exit 1; }
[ "$ende" -eq 1 ] || { echo "Feriant_d endete ohne Anzeige mit $ende statt 1"; cat "$AUSGABE"; exit 1; }
echo "Die Anzeige verschwand unter einem laufenden Spiel: Feriant_d sagte es und endete mit 1, ohne Absturz"
