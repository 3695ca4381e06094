#!/usr/bin/env bash
# Starts the real program on a copy of the data root and plays the road into a free game with the
# keyboard, as a player would: the single-player button of the main menu, the free-game switch of the
# single-player menu, Enter on the film strip of the free games (every entry answers the key; the
# first entry's set-up is the one that stays), then Enter on the start button of the set-up panel. Expects the game screen to be built
# (the log says so), then closes the window and expects a clean end. Needs a display (Xvfb).
# Called by CTest with: program, data root, scratch folder, folder of the window-closing script.
set -uo pipefail
PROGRAMM="$1"; DATEN="$2"; ORDNER="$3"; HIER="$4"
rm -rf "$ORDNER" && mkdir -p "$ORDNER/daten"
(cd "$DATEN" && tar --exclude=./benutzer -cf - .) | (cd "$ORDNER/daten" && tar -xf -)
AUSGABE="$ORDNER/ausgabe.txt"

"$PROGRAMM" --daten "$ORDNER/daten" >"$AUSGABE" 2>&1 &
pid=$!
scheitere() { echo "$1"; kill -9 "$pid" 2>/dev/null; wait "$pid" 2>/dev/null; cat "$AUSGABE"; exit 1; }

# Waits up to two minutes for a line of the log (a busy machine builds the game slowly).
warteAuf() {
  local bis=$((SECONDS + 120))
  while [ $SECONDS -lt $bis ]; do
    grep -q "$1" "$AUSGABE" && return 0
    kill -0 "$pid" 2>/dev/null || return 1
    sleep 0.1
  done
  return 1
}
# One key pressed and let go, held long enough for a frame to see it.
taste() { timeout 10 xdotool windowfocus "$fenster" sleep 0.2 keydown "$1" sleep 0.4 keyup "$1" sleep 0.4; }
# Presses the key until the log shows the line (a press made before the window had the focus is lost;
# a busy machine may need a few tries), at most five times.
tasteBis() {
  for _ in 1 2 3 4 5; do
    taste "$1"
    for _ in $(seq 1 50); do
      grep -q "$2" "$AUSGABE" && return 0
      kill -0 "$pid" 2>/dev/null || return 1
      sleep 0.1
    done
  done
  return 1
}

fenster=""
bis=$((SECONDS + 180))
while [ $SECONDS -lt $bis ] && [ -z "$fenster" ]; do
  fenster=$(timeout 20 xdotool search --name "^Solvarien - Build " 2>/dev/null | head -1)
  kill -0 "$pid" 2>/dev/null || break
  [ -z "$fenster" ] && sleep 0.2
done
[ -n "$fenster" ] || scheitere "Kein Fenster erschienen"
warteAuf "Startbildschirme: Hauptmenue" || scheitere "Kein Hauptmenue"
sleep 0.5

tasteBis f "Startbildschirme: Menue 1" || scheitere "Das Einzelspielermenue erschien nicht"
tasteBis f "Freiesspiel.dat mit " || scheitere "Die Liste der freien Spiele erschien nicht"
tasteBis Return "Kapitel: Eintrag 0 " || scheitere "Die Einstellungen des freien Spiels erschienen nicht"
tasteBis Return "Spielstart: die Simulation laeuft" || scheitere "Das Spiel wurde nicht gestartet"
warteAuf "Spiel: die Spieloberflaeche steht" || scheitere "Der Spielbildschirm erschien nicht"
sleep 1
kill -0 "$pid" 2>/dev/null || scheitere "Das Programm endete im Spiel"

timeout 10 python3 "$HIER/schliesse_fenster.py" "$fenster" || scheitere "Schliessen nicht gesendet"
for _ in $(seq 1 150); do
  kill -0 "$pid" 2>/dev/null || break
  sleep 0.1
done
kill -0 "$pid" 2>/dev/null && scheitere "Feriant_d endete nicht auf das Schliessen im Spiel"
wait "$pid"; ende=$?
[ "$ende" -eq 0 ] || { echo "Feriant_d endete mit $ende"; cat "$AUSGABE"; exit 1; }
tail -1 "$AUSGABE" | grep -q "Feriant endet (0)" || { echo "Kein sauberes Ende im Protokoll"; cat "$AUSGABE"; exit 1; }
echo "Ein freies Spiel begann aus dem Hauptmenue, und Feriant_d endete sauber"
