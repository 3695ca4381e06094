#!/usr/bin/env bash
# "Mitwirkende" in the main menu shows the credits: a window of their own opens and shows the
# scrolling names over the landscape (a screenshot of it must not be black), a key ends them, and the
# game comes back to a fresh main menu (modules built anew, the main menu shown again), which still
# answers a click. Screenshots stay in the scratch folder's "bilder". Needs a display (Xvfb) and
# ImageMagick. Called by CTest with: program, data root, scratch folder, folder of this script, and
# "vollbild" to play it all in full screen, where the film's window takes the focus from the game's.
set -uo pipefail
PROGRAMM="$1"; DATEN="$2"; ORDNER="$3"; HIER="$4"; ART="${5:-fenster}"
source "$HIER/FensterTestHilfen.sh"
BILDER="$ORDNER/bilder"

bild() {
  timeout 60 import -window "$1" "$BILDER/$2.png" 2>/dev/null || echo "Bildschirmfoto $2 fehlgeschlagen"
}
# How bright a screenshot is on average, 0 (black) to 1 (white).
helligkeit() { timeout 60 convert "$BILDER/$1.png" -colorspace Gray -format "%[fx:mean]" info: 2>/dev/null || echo 0; }
anzahl() { grep -c "$1" "$AUSGABE"; }

[ -x "$DATEN/global/grafik/filme/credits" ] || { echo "Der Film credits ist nicht gebaut"; exit 1; }
kopiereDaten
mkdir -p "$BILDER"
if [ "$ART" = vollbild ]; then
  sed -i 's/^FENSTERMODUS .*/FENSTERMODUS aus/' "$ORDNER/daten/global/data/config/vorgaben/konfiguration.ini"
fi
starteBisHauptmenue
nimmFenster
module=$(anzahl "Module erstellt")
menues=$(anzahl "Startbildschirme: Hauptmenue")

read -r x y <<<"$(mitteVon HM_MitwirkendeKnopf)"
bis "Film: X11-Fenster" klickBei "$x" "$y" || scheitere "Der Klick auf Mitwirkende zeigte keinen Film"
film=$(sed -n 's/.*Film: X11-Fenster \([0-9][0-9]*\).*/\1/p' "$AUSGABE" | tail -1)
[ "$(timeout 20 xdotool getwindowname "$film" 2>/dev/null)" = "Feriant - Mitwirkende" ] ||
  scheitere "Das Fenster des Films heisst nicht \"Feriant - Mitwirkende\""
# The names scroll in from the bottom edge over the landscape: pictures of the running film until
# one is bright enough (the credits take some forty seconds).
hell=0
while ! grep -q "Film zu Ende\|Film vom Zuschauer beendet" "$AUSGABE"; do
  bild "$film" 1-mitwirkende
  hell=$(helligkeit 1-mitwirkende)
  awk -v h="$hell" 'BEGIN { exit !(h > 0.05) }' && break
  kill -0 "$pid" 2>/dev/null || break
  sleep 0.2
done
grep -q "Film zu Ende\|Film vom Zuschauer beendet" "$AUSGABE" && scheitere "Der Film endete, bevor ein Bild von ihm hell war"
awk -v h="$hell" 'BEGIN { exit !(h > 0.05) }' || scheitere "Das Bild des Films ist schwarz (Helligkeit $hell)"

filmTaste() { timeout 20 xdotool windowfocus "$film" sleep 0.2 key space sleep 0.4 2>/dev/null; }
bis "Film vom Zuschauer beendet" filmTaste || scheitere "Eine Taste beendete den Film nicht"
bis_neu() { [ "$(anzahl "Startbildschirme: Hauptmenue")" -gt "$menues" ]; }
for _ in $(seq 1 600); do bis_neu && break; kill -0 "$pid" 2>/dev/null || break; sleep 0.1; done
bis_neu || scheitere "Nach dem Film erschien kein neues Hauptmenue"
[ "$(anzahl "Module erstellt")" -gt "$module" ] || scheitere "Die Module wurden nach dem Film nicht neu gebaut"
grep -q "Film .*credits beendet" "$AUSGABE" || scheitere "Das Spiel wartete nicht auf das Ende des Films"
sleep 1
bild "$fenster" 2-hauptmenue
# The fresh menu answers as the first did.
xdo windowfocus "$fenster"
read -r x y <<<"$(mitteVon HM_EinstellungenKnopf)"
bis "Startbildschirme: Menue 4" klickBei "$x" "$y" || scheitere "Das neue Hauptmenue antwortet nicht auf einen Klick"

schliesseFenster
erwarteSauberesEnde "das Schliessen nach den Mitwirkenden"
echo "Die Mitwirkenden liefen in ihrem Fenster, eine Taste beendete sie, und ein neues Hauptmenue erschien; Bilder in $BILDER"
