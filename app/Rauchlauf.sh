#!/usr/bin/env bash
# Starts the real program on a copy of the data root, waits for its window, asks the window to
# close as a window manager would, and expects a clean end (exit code 0, the log's last line).
# Also says how much processor time the idle start screen takes. Needs a display (Xvfb).
# Called by CTest with: program, data root, scratch folder, folder of this script.
set -uo pipefail
PROGRAMM="$1"; DATEN="$2"; ORDNER="$3"; HIER="$4"
rm -rf "$ORDNER" && mkdir -p "$ORDNER/daten"
(cd "$DATEN" && tar --exclude=./benutzer -cf - .) | (cd "$ORDNER/daten" && tar -xf -)

# Starts the program and waits for its window; sets pid and fenster.
starte() {
  "$PROGRAMM" --daten "$ORDNER/daten" >"$ORDNER/ausgabe.txt" 2>&1 &
  pid=$!
  fenster=""
  # A machine busy with other builds may take long to show the window and to answer the search.
  local bis=$((SECONDS + 180))
  while [ $SECONDS -lt $bis ]; do
    fenster=$(timeout 20 xdotool search --name "^Solvarien - Build " 2>/dev/null | head -1)
    [ -n "$fenster" ] && break
    kill -0 "$pid" 2>/dev/null || break
    sleep 0.2
  done
  if [ -z "$fenster" ]; then
    zustand=beendet
    kill -0 "$pid" 2>/dev/null && zustand=lief
    kill "$pid" 2>/dev/null; wait "$pid"; ende=$?
    echo "Kein Fenster erschienen (Programm $zustand, Ende $ende)"
    cat "$ORDNER/ausgabe.txt"; exit 1
  fi
  # The window appears before the modules exist: keys count once the start screen runs.
  for _ in $(seq 1 300); do
    grep -q "Startbildschirme:" "$ORDNER/ausgabe.txt" && break
    kill -0 "$pid" 2>/dev/null || break
    sleep 0.1
  done
  sleep 0.5
  echo "Fenster $fenster, Startbildschirm laeuft"
}

# Waits up to ten seconds for the program's end and checks that it was clean.
erwarteSauberesEnde() {
  for _ in $(seq 1 100); do
    kill -0 "$pid" 2>/dev/null || break
    sleep 0.1
  done
  if kill -0 "$pid" 2>/dev/null; then
    kill -9 "$pid"; wait "$pid"
    echo "Feriant_d endete nicht auf $1"; cat "$ORDNER/ausgabe.txt"; exit 1
  fi
  wait "$pid"; ende=$?
  if [ "$ende" -ne 0 ]; then
    echo "Feriant_d endete auf $1 mit $ende"; cat "$ORDNER/ausgabe.txt"; exit 1
  fi
  grep -q "Startbildschirme:" "$ORDNER/ausgabe.txt" || { echo "Kein Startbildschirm im Protokoll"; exit 1; }
  tail -1 "$ORDNER/ausgabe.txt" | grep -q "Feriant endet (0)" || { echo "Kein sauberes Ende im Protokoll"; exit 1; }
}

starte
# Processor time of the idle start screen over two seconds, once it runs.
takte=$(getconf CLK_TCK)
vorher=$(awk '{print $14+$15}' "/proc/$pid/stat")
sleep 2
nachher=$(awk '{print $14+$15}' "/proc/$pid/stat")
echo "Leerlauf: $(( (nachher - vorher) * 100 / (2 * takte) ))% eines Kerns"
timeout 10 python3 "$HIER/schliesse_fenster.py" "$fenster" || { kill "$pid"; wait "$pid"; echo "Schliessen nicht gesendet"; exit 1; }
erwarteSauberesEnde "das Schliessen des Fensters"

# A click on the main menu's end button ends the program as well (the button's middle at 1024 by 768).
# A click made before the window had the focus is lost: it is repeated while the program runs.
starte
for _ in 1 2 3 4 5; do
  timeout 10 xdotool windowfocus "$fenster" sleep 0.5 mousemove --window "$fenster" 512 564 sleep 0.5 mousedown 1 sleep 0.3 mouseup 1
  for _ in $(seq 1 30); do
    kill -0 "$pid" 2>/dev/null || break 2
    sleep 0.1
  done
done
erwarteSauberesEnde "den Knopf Spiel beenden"

# So does the immediate-quit combination (left Ctrl, left Alt, End).
starte
timeout 10 xdotool windowfocus "$fenster" sleep 0.5 keydown Control_L keydown Alt_L keydown End sleep 1 keyup End keyup Alt_L keyup Control_L
erwarteSauberesEnde "Strg+Alt+Ende"
echo "Feriant_d lief und endete sauber"
