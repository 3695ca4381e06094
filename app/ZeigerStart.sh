#!/usr/bin/env bash
# The drawn cursor stands where the pointer is from the start: the pointer waits in a corner of the
# display, far from the window's middle, when the program starts; then the main menu's "Einstellungen"
# is clicked, on the options page "Abbrechen" near the bottom edge, and back in the main menu
# "Einzelspieler". Each click must open the page under the pointer (the log names the page shown). A
# screenshot of each page stays in the scratch folder's "bilder". Needs a display (Xvfb).
# Called by CTest with: program, data root, scratch folder, folder of this script.
set -uo pipefail
PROGRAMM="$1"; DATEN="$2"; ORDNER="$3"; HIER="$4"
source "$HIER/FensterTestHilfen.sh"
BILDER="$ORDNER/bilder"

bild() {
  sleep 1
  timeout 60 import -window "$fenster" "$BILDER/$1.png" 2>/dev/null || echo "Bildschirmfoto $1 fehlgeschlagen"
}

kopiereDaten
mkdir -p "$BILDER"
# The pointer to the corner, until the display reports it there.
zeigerInDerEcke() { timeout 10 xdotool getmouselocation 2>/dev/null | grep -q "^x:2 y:2 "; }
for _ in 1 2 3 4 5; do
  zeigerInDerEcke && break
  timeout 10 xdotool mousemove 2 2 >/dev/null 2>&1
done
zeigerInDerEcke || { echo "Der Zeiger liess sich nicht in die Ecke setzen"; exit 1; }
starteBisHauptmenue
nimmFenster
bild 1-hauptmenue

read -r x y <<<"$(mitteVon HM_EinstellungenKnopf)"
bis "Startbildschirme: Menue 4" klickBei "$x" "$y" || scheitere "Der Klick auf Einstellungen oeffnete sie nicht"
bild 2-einstellungen
read -r x y <<<"$(mitteVon HM_EinzelSpielerKnopfZurueck)"
bis "Startbildschirme: Menue 0" klickBei "$x" "$y" || scheitere "Abbrechen am unteren Rand fuehrte nicht zurueck"
bild 3-hauptmenue
read -r x y <<<"$(mitteVon HM_EinzelSpielerKnopf)"
bis "Startbildschirme: Menue 1" klickBei "$x" "$y" || scheitere "Der Klick auf Einzelspieler oeffnete es nicht"
bild 4-einzelspieler
grep -q "Startbildschirme: Menue [235]" "$AUSGABE" && scheitere "Ein Klick traf einen anderen Knopf"

schliesseFenster
erwarteSauberesEnde "das Schliessen im Einzelspielermenue"
echo "Jeder Klick traf den Knopf unter dem Zeiger, vom Start an und nach jedem Seitenwechsel"
