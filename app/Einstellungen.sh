#!/usr/bin/env bash
# A damaged settings file of the player's: stray words, a resolution no window can have, a file of
# garbage. Each time the game opens as shipped, in a window of 1024x768 with music, logs the odd
# words with their lines, and what it writes back holds the settings it knows and the stray words only
# as flags that are off. Needs a display (Xvfb).
# Called by CTest with: program, data root, scratch folder, folder of this script.
set -uo pipefail
PROGRAMM="$1"; DATEN="$2"; ORDNER="$3"; HIER="$4"
source "$HIER/FensterTestHilfen.sh"

VORGABEN_DATEI="global/data/config/vorgaben/konfiguration.ini"
# The user's settings live in the copy's "benutzer" folder (left out of the copy).
EIGENE="benutzer/config/konfiguration.ini"

pruefeFall() {
  local name="$1" imLog="$2" inhalt="$3"
  kopiereDaten
  mkdir -p "$(dirname "$ORDNER/daten/$EIGENE")"
  printf '%b' "$inhalt" >"$ORDNER/daten/$EIGENE"
  starteBisHauptmenue
  grep -q "Konfiguration: 1024x768" "$AUSGABE" || scheitere "$name: nicht die mitgelieferte Aufloesung"
  grep -qF "$imLog" "$AUSGABE" || scheitere "$name: keine Zeile \"$imLog\" im Protokoll"
  messeFenster
  local innenBreite=$((breite)) innenHoehe=$((hoehe))
  # The window's inside is the resolution; a window manager may or may not count its frame in.
  { [ "$innenBreite" -eq 1024 ] || [ "$innenBreite" -eq 1032 ]; } &&
    { [ "$innenHoehe" -eq 768 ] || [ "$innenHoehe" -eq 795 ]; } ||
    scheitere "$name: das Fenster ist ${breite}x${hoehe} gross, erwartet 1024x768"
  read -r anzeigeBreite anzeigeHoehe <<<"$(timeout 20 xdotool getdisplaygeometry)"
  [ "$breite" -lt "$anzeigeBreite" ] || [ "$hoehe" -lt "$anzeigeHoehe" ] ||
    scheitere "$name: das Fenster fuellt die Anzeige"
  schliesseFenster
  erwarteSauberesEnde "$name"
  # What was written back (if anything): the shipped file's keys, with window and music on.
  local zurueck="$ORDNER/daten/$EIGENE"
  if [ -f "$zurueck" ]; then
    # A word the game does not know is a flag of its own, off: written back so, and as nothing else.
    local fremd
    fremd=$(LC_ALL=C awk 'NR == FNR { bekannt[$1] = 1; next } !($1 in bekannt) && $0 !~ / aus$/' \
              "$ORDNER/daten/$VORGABEN_DATEI" "$zurueck" | tr -d '\0')
    [ -z "$fremd" ] || scheitere "$name: zurueckgeschrieben wurde Fremdes: $fremd"
    grep -q "^FENSTERMODUS an" "$zurueck" || scheitere "$name: zurueckgeschrieben ohne Fenstermodus"
    grep -q "^MUSIK aus" "$zurueck" && scheitere "$name: zurueckgeschrieben ohne Musik"
  fi
  echo "$name: Fenster ${breite}x${hoehe}, \"$imLog\" im Protokoll"
}

pruefeFall "fremde Woerter" 'Zeile 1: "hello": kein Schalter, den das Spiel kennt' \
  'hello world\nthis is not a settings file\nAUFLOESUNG gross\n'
pruefeFall "Aufloesung ausserhalb" "es gilt die mitgelieferte Aufloesung 1024x768 im Fenster" \
  "$(sed 's/^FENSTERMODUS .*/FENSTERMODUS aus/' "$DATEN/$VORGABEN_DATEI")\nAUFLOESUNG 99999x3\n"
pruefeFall "Binaerdaten" "kein Schalter, den das Spiel kennt" '\x7fELF\x02\x01\x01\x00\xff\xfe MUSIK aus\n\x13\x9a=\x80 an\n'
echo "Jede kaputte Einstellungsdatei gab ein Fenster von 1024x768"
