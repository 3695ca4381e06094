#!/usr/bin/env bash
# Starts the real program on a copy of the data root and plays the road into a free game with the
# keyboard, as a player would (see spieleFreiesSpielAn). Expects the game screen to be built (the log
# says so), then closes the window and expects a clean end. Needs a display (Xvfb).
# Called by CTest with: program, data root, scratch folder, folder of this script.
set -uo pipefail
PROGRAMM="$1"; DATEN="$2"; ORDNER="$3"; HIER="$4"
source "$HIER/FensterTestHilfen.sh"

kopiereDaten
starteProgramm
sucheFenster || scheitere "Kein Fenster erschienen"
spieleFreiesSpielAn
schliesseFenster
erwarteSauberesEnde "das Schliessen im Spiel"
echo "Ein freies Spiel begann aus dem Hauptmenue, und Feriant_d endete sauber"
