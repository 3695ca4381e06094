#!/usr/bin/env bash
# With "VORSPANN an" the intro runs before the main menu: its window opens and shows the landscape
# (a screenshot is not black), it ends by itself, and then the main menu appears and answers a click.
# Needs a display (Xvfb) and ImageMagick. Called by CTest with: program, data root, scratch folder,
# folder of this script.
set -uo pipefail
PROGRAMM="$1"; DATEN="$2"; ORDNER="$3"; HIER="$4"
source "$HIER/FensterTestHilfen.sh"
BILDER="$ORDNER/bilder"

[ -x "$DATEN/global/grafik/filme/intro" ] || { echo "Der Film intro ist nicht gebaut"; exit 1; }
kopiereDaten
mkdir -p "$BILDER"
sed -i 's/^VORSPANN .*/VORSPANN an/' "$ORDNER/daten/global/data/config/vorgaben/konfiguration.ini"
starteProgramm
sucheFenster || scheitere "Kein Fenster erschienen"
warteAuf "Film: X11-Fenster" || scheitere "Der Vorspann zeigte kein Fenster"
film=$(sed -n 's/.*Film: X11-Fenster \([0-9][0-9]*\).*/\1/p' "$AUSGABE" | head -1)
# Pictures of the running film until one shows the landscape; the film is over when its end is logged.
hell=0
while ! grep -q "Film zu Ende\|Film vom Zuschauer beendet" "$AUSGABE"; do
  timeout 60 import -window "$film" "$BILDER/vorspann.png" 2>/dev/null &&
    hell=$(timeout 60 convert "$BILDER/vorspann.png" -colorspace Gray -format "%[fx:mean]" info: 2>/dev/null || echo 0)
  awk -v h="$hell" 'BEGIN { exit !(h > 0.1) }' && break
  kill -0 "$pid" 2>/dev/null || break
  sleep 0.2
done
awk -v h="$hell" 'BEGIN { exit !(h > 0.1) }' || scheitere "Kein helles Bild waehrend des Vorspanns (Helligkeit $hell)"
warteAuf "Startbildschirme: Hauptmenue" || scheitere "Nach dem Vorspann kam kein Hauptmenue"
# The order of the log, not a moment in time: the menu comes only after the film has ended by itself.
ende=$(grep -n -m1 "Film zu Ende" "$AUSGABE" | cut -d: -f1)
menue=$(grep -n -m1 "Startbildschirme: Hauptmenue" "$AUSGABE" | cut -d: -f1)
[ -n "$ende" ] || scheitere "Der Vorspann endete nicht von selbst"
[ "$ende" -lt "$menue" ] || scheitere "Das Hauptmenue kam vor dem Ende des Vorspanns"
sleep 1
nimmFenster
read -r x y <<<"$(mitteVon HM_EinstellungenKnopf)"
bis "Startbildschirme: Menue 4" klickBei "$x" "$y" || scheitere "Das Hauptmenue nach dem Vorspann antwortet nicht"

schliesseFenster
erwarteSauberesEnde "das Schliessen nach dem Vorspann"
echo "Der Vorspann lief bis zu seinem Ende, dann kam das Hauptmenue; Bild in $BILDER"
