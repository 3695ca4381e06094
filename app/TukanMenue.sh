#!/usr/bin/env bash
# Starts the real program on a copy of the data root, goes into a free game on its shipped map as in
# Spielstart.sh, then uses the toucan game menu as a player would: Escape closes the victory
# conditions and opens the toucan menu, Ctrl+F2 saves the game into the save folder, a click on the
# fast switch sets the game speed, the music volume steps down and is stored, and the end button of the quit tab saves "Last.sav" and ends the
# program cleanly. Needs a display (Xvfb).
# Called by CTest with: program, data root, scratch folder.
set -uo pipefail
PROGRAMM="$1"; DATEN="$2"; ORDNER="$3"
rm -rf "$ORDNER" && mkdir -p "$ORDNER/daten"
(cd "$DATEN" && tar --exclude=./benutzer -cf - .) | (cd "$ORDNER/daten" && tar -xf -)
AUSGABE="$ORDNER/ausgabe.txt"
SPIELSTAENDE="$ORDNER/daten/benutzer/spielstaende"

"$PROGRAMM" --daten "$ORDNER/daten" >"$AUSGABE" 2>&1 &
pid=$!
scheitere() { echo "$1"; kill -9 "$pid" 2>/dev/null; wait "$pid" 2>/dev/null; cat "$AUSGABE"; exit 1; }

# Waits up to four minutes for a line of the log (a machine busy with other builds makes the game slowly).
warteAuf() {
  local bis=$((SECONDS + 240))
  while [ $SECONDS -lt $bis ]; do
    grep -q "$1" "$AUSGABE" && return 0
    kill -0 "$pid" 2>/dev/null || return 1
    sleep 0.1
  done
  return 1
}
taste() { timeout 10 xdotool windowfocus "$fenster" sleep 0.2 keydown "$1" sleep 0.4 keyup "$1" sleep 0.4; }
# A left click at a point given in hundredths of the window's width and height.
klick() {
  local x y
  x=$(awk -v b="$breite" -v p="$1" 'BEGIN { printf "%d", b * p / 100 }')
  y=$(awk -v h="$hoehe" -v p="$2" 'BEGIN { printf "%d", h * p / 100 }')
  timeout 10 xdotool mousemove --window "$fenster" "$x" "$y" sleep 0.4 mousedown 1 sleep 0.4 mouseup 1 sleep 0.4
}
# Repeats an action until the log shows the line (an input made before the window had the focus is
# lost; a busy machine may need a few tries), at most five times.
bis() {
  local zeile="$1"; shift
  for _ in 1 2 3 4 5; do
    "$@"
    for _ in $(seq 1 50); do
      grep -q "$zeile" "$AUSGABE" && return 0
      kill -0 "$pid" 2>/dev/null || return 1
      sleep 0.1
    done
  done
  return 1
}

fenster=""
ende=$((SECONDS + 180))
while [ $SECONDS -lt $ende ] && [ -z "$fenster" ]; do
  fenster=$(timeout 20 xdotool search --name "^Solvarien - Build " 2>/dev/null | head -1)
  kill -0 "$pid" 2>/dev/null || break
  [ -z "$fenster" ] && sleep 0.2
done
[ -n "$fenster" ] || scheitere "Kein Fenster erschienen"
warteAuf "Startbildschirme: Hauptmenue" || scheitere "Kein Hauptmenue"
sleep 0.5
bis "Startbildschirme: Menue 1" taste f || scheitere "Das Einzelspielermenue erschien nicht"
bis "Freiesspiel.dat mit " taste f || scheitere "Die Liste der freien Spiele erschien nicht"
bis "Kapitel: Eintrag 0 " taste Return || scheitere "Die Einstellungen des freien Spiels erschienen nicht"
bis "Spielstart: die Simulation laeuft" taste Return || scheitere "Das Spiel wurde nicht gestartet"
warteAuf "Spiel: die Spieloberflaeche steht" || scheitere "Der Spielbildschirm erschien nicht"
sleep 1
eval "$(timeout 10 xdotool getwindowgeometry --shell "$fenster" | grep -E '^(WIDTH|HEIGHT)=')"
breite="$WIDTH"; hoehe="$HEIGHT"

# The first Escape closes the victory conditions, the next one opens the toucan menu.
bis "Tukanmenue: offen" taste Escape || scheitere "Das Tukanmenue oeffnete sich nicht"
bis "Spielstand gespeichert: .*spielstaende/" taste ctrl+F2 || scheitere "Strg+F2 speicherte nicht"
ls "$SPIELSTAENDE"/*.sav >/dev/null 2>&1 || scheitere "Kein Spielstand im Spielstandordner"
# The fast switch: the speed group of the menu, its right third.
bis "Tukanmenue: Geschwindigkeit 2" klick 71.3 33.2 || scheitere "Die Geschwindigkeit aenderte sich nicht"
# The options tab, then the left arrow of the music volume: one tenth less, stored at once.
klick 50 14
bis "Tukanmenue: Musiklautstaerke" klick 51.8 54.7 || scheitere "Die Musiklautstaerke aenderte sich nicht"
laut=$(grep -o "Tukanmenue: Musiklautstaerke [0-9]*" "$AUSGABE" | tail -1 | awk '{print $3}')
grep -q "^LAUTSTAERKEMUSIK $laut\$" "$ORDNER/daten/benutzer/config/konfiguration.ini" ||
  scheitere "Die Musiklautstaerke $laut steht nicht in konfiguration.ini"
# The quit tab, then its end button.
klick 68.4 14
bis "Spielstand gespeichert: .*Last.sav" klick 47.3 54.8 || scheitere "Spiel beenden speicherte nicht"
[ -f "$SPIELSTAENDE/Last.sav" ] || scheitere "Last.sav fehlt"
for _ in $(seq 1 150); do
  kill -0 "$pid" 2>/dev/null || break
  sleep 0.1
done
kill -0 "$pid" 2>/dev/null && scheitere "Feriant_d endete nicht nach Spiel beenden"
wait "$pid"; rc=$?
[ "$rc" -eq 0 ] || { echo "Feriant_d endete mit $rc"; cat "$AUSGABE"; exit 1; }
tail -1 "$AUSGABE" | grep -q "Feriant endet (0)" || { echo "Kein sauberes Ende im Protokoll"; cat "$AUSGABE"; exit 1; }
echo "Im Spiel oeffnete das Tukanmenue, speicherte, schaltete Geschwindigkeit und Lautstaerke und beendete das Spiel"
