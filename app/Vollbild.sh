#!/usr/bin/env bash
# Without "FensterModus" the game fills the display: its window covers the whole screen, the main
# menu is drawn over it (a screenshot is not black), a click on "Einstellungen" lands on that button
# in the scaled picture, and closing ends the program cleanly. The screenshot stays in the scratch
# folder's "bilder". Needs a display (Xvfb) and ImageMagick.
# Called by CTest with: program, data root, scratch folder, folder of this script.
set -uo pipefail
PROGRAMM="$1"; DATEN="$2"; ORDNER="$3"; HIER="$4"
source "$HIER/FensterTestHilfen.sh"
BILDER="$ORDNER/bilder"

kopiereDaten
mkdir -p "$BILDER"
sed -i 's/^FENSTERMODUS .*/FENSTERMODUS aus/' "$ORDNER/daten/global/data/config/vorgaben/konfiguration.ini"
starteBisHauptmenue
grep -q "Vollbild nicht moeglich" "$AUSGABE" && scheitere "Das Vollbild wurde abgelehnt"
read -r anzeigeBreite anzeigeHoehe <<<"$(timeout 20 xdotool getdisplaygeometry)"
[ -n "$anzeigeHoehe" ] || scheitere "Die Groesse der Anzeige liess sich nicht lesen"
messeFenster
[ "$breite" = "$anzeigeBreite" ] && [ "$hoehe" = "$anzeigeHoehe" ] ||
  scheitere "Das Fenster ist ${breite}x${hoehe} gross, die Anzeige ${anzeigeBreite}x${anzeigeHoehe}"
# The log names the menu when it is built; its first picture reaches the display a frame or more
# later: pictures of the display until one shows the menu, for at most two minutes.
hell=0
bisHell=$((SECONDS + 120))
while [ $SECONDS -lt $bisHell ]; do
  kill -0 "$pid" 2>/dev/null || scheitere "Das Programm endete vor dem Bild des Hauptmenues"
  timeout 60 import -window root "$BILDER/hauptmenue.png" 2>/dev/null &&
    hell=$(timeout 60 convert "$BILDER/hauptmenue.png" -colorspace Gray -format "%[fx:mean]" info: 2>/dev/null || echo 0)
  awk -v h="$hell" 'BEGIN { exit !(h > 0.2) }' && break
  sleep 0.2
done
awk -v h="$hell" 'BEGIN { exit !(h > 0.2) }' || scheitere "Die Anzeige zeigt kein Hauptmenue (Helligkeit $hell)"

xdo windowfocus "$fenster"
read -r x y <<<"$(mitteVon HM_EinstellungenKnopf)"
bis "Startbildschirme: Menue 4" klickBei "$x" "$y" || scheitere "Der Klick auf Einstellungen traf im Vollbild nicht"

schliesseFenster
erwarteSauberesEnde "das Schliessen im Vollbild"
echo "Das Spiel fuellte die Anzeige ${breite}x${hoehe}, zeigte das Hauptmenue und nahm einen Klick an; Bild in $BILDER"
