#!/usr/bin/env bash
# Starts the real program on a copy of the data root, goes into a free game on its shipped map as in
# Spielstart.sh, then uses the toucan game menu as a player would: Ctrl+F2 saves from the game view,
# Escape closes the victory conditions and opens the toucan menu, Ctrl+F2 saves the game into the save
# folder there too, a click on the
# fast switch sets the game speed, the music volume steps down and is stored, and the end button of the quit tab saves "Last.sav" and ends the
# program cleanly. Needs a display (Xvfb).
# Called by CTest with: program, data root, scratch folder, folder of this script.
set -uo pipefail
PROGRAMM="$1"; DATEN="$2"; ORDNER="$3"; HIER="$4"
source "$HIER/FensterTestHilfen.sh"
SPIELSTAENDE="$ORDNER/daten/benutzer/spielstaende"

# A left click at a point given in hundredths of the window's width and height.
klick() {
  local x y
  x=$(awk -v b="$breite" -v p="$1" 'BEGIN { printf "%d", b * p / 100 }')
  y=$(awk -v h="$hoehe" -v p="$2" 'BEGIN { printf "%d", h * p / 100 }')
  xdo mousemove --window "$fenster" "$x" "$y" sleep 0.4 mousedown 1 sleep 0.4 mouseup 1 sleep 0.4
}

# Ctrl+F2 until the log has one more saved game than before.
speicherZeilen() { grep -c "Spielstand gespeichert: .*spielstaende/" "$AUSGABE"; }
speichertMitStrgF2() {
  local vorher
  vorher=$(speicherZeilen)
  for _ in 1 2 3 4 5; do
    taste ctrl+F2
    for _ in $(seq 1 50); do
      [ "$(speicherZeilen)" -gt "$vorher" ] && return 0
      kill -0 "$pid" 2>/dev/null || return 1
      sleep 0.1
    done
  done
  return 1
}

kopiereDaten
starteProgramm
sucheFenster || scheitere "Kein Fenster erschienen"
spieleFreiesSpielAn
messeFenster

speichertMitStrgF2 || scheitere "Strg+F2 speicherte nicht aus der Spielansicht"
# The first Escape closes the victory conditions, the next one opens the toucan menu.
bis "Tukanmenue: offen" taste Escape || scheitere "Das Tukanmenue oeffnete sich nicht"
speichertMitStrgF2 || scheitere "Strg+F2 speicherte nicht im Tukanmenue"
ls "$SPIELSTAENDE"/*.sav >/dev/null 2>&1 || scheitere "Kein Spielstand im Spielstandordner"
# The fast switch: the speed group of the menu, its right third.
bis "Tukanmenue: Geschwindigkeit 2" klick $(punktIn 0.5 0.5 "$(rechteck Menue)" "$(rechteck IG_Tukan_Tempo_Gruppe)" \
  "$(rechteck IG_Tukan_Tempo_Schnell)") || scheitere "Die Geschwindigkeit aenderte sich nicht"
# The options tab, then the left arrow of the music volume (at that place of the window): one tenth
# less, stored at once. Both again until the log shows the volume: a tab click that a loaded machine
# took too late leaves the arrow's click to the page before, and the tab shown stays shown.
optionenPfeil() {
  klick $(punktIn 0.5 0.5 "$(rechteck Menue)" "$(rechteck MenueSteuerung)" "$(rechteck MenueSteuerungButton2)")
  klick $(punktIn 0.53 0.584 "$(rechteck Menue)")
}
bis "Tukanmenue: Musiklautstaerke" optionenPfeil || scheitere "Die Musiklautstaerke aenderte sich nicht"
laut=$(grep -o "Tukanmenue: Musiklautstaerke [0-9]*" "$AUSGABE" | tail -1 | awk '{print $3}')
grep -q "^LAUTSTAERKEMUSIK $laut\$" "$ORDNER/daten/benutzer/config/konfiguration.ini" ||
  scheitere "Die Musiklautstaerke $laut steht nicht in konfiguration.ini"
# The quit tab, then its end button.
klick $(punktIn 0.5 0.5 "$(rechteck Menue)" "$(rechteck MenueSteuerung)" "$(rechteck MenueSteuerungButton3)")
bis "Spielstand gespeichert: .*Last.sav" klick $(punktIn 0.455 0.585 "$(rechteck Menue)") || scheitere "Spiel beenden speicherte nicht"
[ -f "$SPIELSTAENDE/Last.sav" ] || scheitere "Last.sav fehlt"
erwarteSauberesEnde "Spiel beenden"
echo "Im Spiel oeffnete das Tukanmenue, speicherte, schaltete Geschwindigkeit und Lautstaerke und beendete das Spiel"
