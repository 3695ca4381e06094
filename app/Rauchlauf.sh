#!/usr/bin/env bash
# Starts the real program on a copy of the data root, waits for its window, asks the window to
# close as a window manager would, and expects a clean end (exit code 0, the log's last line).
# Also says how much processor time the idle start screen takes. Needs a display (Xvfb).
# Called by CTest with: program, data root, scratch folder, folder of this script.
set -uo pipefail
PROGRAMM="$1"; DATEN="$2"; ORDNER="$3"; HIER="$4"
source "$HIER/FensterTestHilfen.sh"
kopiereDaten

# Starts the program and waits until its start screen runs.
starte() {
  starteProgramm
  if ! sucheFenster; then
    local zustand=beendet
    kill -0 "$pid" 2>/dev/null && zustand=lief
    scheitere "Kein Fenster erschienen (Programm $zustand)"
  fi
  # The window appears before the modules exist: keys count once the start screen runs.
  warteAuf "Startbildschirme:" || scheitere "Kein Startbildschirm"
  sleep 0.5
  echo "Fenster $fenster, Startbildschirm laeuft"
}

starte
# Processor time of the idle start screen over two seconds, once it runs.
takte=$(getconf CLK_TCK)
vorher=$(awk '{print $14+$15}' "/proc/$pid/stat")
sleep 2
nachher=$(awk '{print $14+$15}' "/proc/$pid/stat")
echo "Leerlauf: $(( (nachher - vorher) * 100 / (2 * takte) ))% eines Kerns"
schliesseFenster
erwarteSauberesEnde "das Schliessen des Fensters"

# A click on the main menu's end button ends the program as well (the button's middle at 1024 by 768).
# A click made before the window had the focus is lost: it is repeated while the program runs.
starte
for _ in 1 2 3 4 5; do
  xdo windowfocus "$fenster" sleep 0.5 mousemove --window "$fenster" 512 564 sleep 0.5 mousedown 1 sleep 0.3 mouseup 1
  for _ in $(seq 1 30); do
    kill -0 "$pid" 2>/dev/null || break 2
    sleep 0.1
  done
done
erwarteSauberesEnde "den Knopf Spiel beenden"

# So does the immediate-quit combination (left Ctrl, left Alt, End), tapped: however short, a tap
# reaches the game.
starte
# Repeated while the program runs: a combination pressed before the window had the focus is lost.
for _ in 1 2 3 4 5; do
  xdo windowfocus "$fenster" sleep 0.5 key Control_L+Alt_L+End
  for _ in $(seq 1 30); do
    kill -0 "$pid" 2>/dev/null || break 2
    sleep 0.1
  done
done
erwarteSauberesEnde "Strg+Alt+Ende"
echo "Feriant_d lief und endete sauber"
