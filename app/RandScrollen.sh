#!/usr/bin/env bash
# The edges of the window scroll the view only while the real pointer is inside: in a free game the X
# pointer rests inside the window at each of its four edges, and then goes out across that edge, as a
# player's pointer goes to the window beside. Resting inside at the edge, the view moves that way; out
# of the window it stands still, however long the pointer stays out. The game logs each change of the
# pointer and of the edge scroll with where the view stands and the simulation's step, and every
# verdict is read from those lines: a rest that was too short for the game to step (a busy machine)
# is repeated longer, never taken as a verdict. Needs a display (Xvfb) and xdotool.
# Called by CTest with: program, data root, scratch folder, folder of this script.
set -uo pipefail
PROGRAMM="$1"; DATEN="$2"; ORDNER="$3"; HIER="$4"
source "$HIER/FensterTestHilfen.sh"

ZEILE="Spieloberflaeche: "
anzahl() { grep -c "$ZEILE$1" "$AUSGABE"; }
# Moves the pointer to a point of the display and waits for one more line of the pattern than there
# were before; the move is repeated while none came (a move lost under load). Prints that line.
bewegeBis() {
  local x="$1" y="$2" muster="$3" vorher _
  vorher=$(anzahl "$muster")
  for _ in 1 2 3 4 5; do
    xdo mousemove "$x" "$y"
    for _ in $(seq 1 100); do
      if [ "$(anzahl "$muster")" -gt "$vorher" ]; then
        grep "$ZEILE$muster" "$AUSGABE" | tail -1
        return 0
      fi
      kill -0 "$pid" 2>/dev/null || scheitere "Das Programm endete"
      sleep 0.1
    done
  done
  return 1
}
# "x y schritt" of such a line.
ansicht() { sed -n 's/.*Ansicht bei \(-\{0,1\}[0-9]*\),\(-\{0,1\}[0-9]*\) (Schritt \([0-9]*\)).*/\1 \2 \3/p' <<<"$1"; }

kopiereDaten
starteProgramm
sucheFenster || scheitere "Kein Fenster erschienen"
spieleFreiesSpielAn
nimmFenster
eval "$(timeout 20 xdotool getwindowgeometry --shell "$fenster" | grep -E '^(X|Y)=-?[0-9]+$')"
[ -n "${X:-}" ] && [ -n "${Y:-}" ] || scheitere "Die Lage des Fensters liess sich nicht messen"
mitteX=$((X + breite / 2)); mitteY=$((Y + hoehe / 2))
# The pointer starts in the middle of the window, where nothing scrolls.
xdo mousemove "$mitteX" "$mitteY"

# Each edge, each after the opposite one so that the view has room to go that way: the point on it
# inside the window, a point beyond it outside, and which way the view moves while the pointer rests
# there (the sign of x and y).
pruefeRand() {
  local name="$1" innenX="$2" innenY="$3" aussenX="$4" aussenY="$5" sx="$6" sy="$7"
  local ruhe=1 versuch zeile ax ay as bx by bs cx cy cs
  for versuch in 1 2 3 4 5 6; do
    zeile=$(bewegeBis "$innenX" "$innenY" "Randscrollen an") || scheitere "$name: am Rand im Fenster scrollt nichts"
    read -r ax ay as <<<"$(ansicht "$zeile")"
    sleep "$ruhe"
    zeile=$(bewegeBis "$aussenX" "$aussenY" "Zeiger draussen") || scheitere "$name: der Zeiger ging nicht hinaus"
    echo "$name: $zeile"
    read -r bx by bs <<<"$(ansicht "$zeile")"
    # The rest inside at the edge gave the game steps to scroll in; fewer than three: rest longer.
    if [ $((bs - as)) -lt 3 ]; then
      ruhe=$((ruhe * 2))
      bewegeBis "$mitteX" "$mitteY" "Zeiger drinnen" >/dev/null || scheitere "$name: der Zeiger kam nicht zurueck"
      continue
    fi
    if { [ "$sx" -ne 0 ] && [ $(((bx - ax) * sx)) -le 0 ]; } || { [ "$sy" -ne 0 ] && [ $(((by - ay) * sy)) -le 0 ]; }; then
      scheitere "$name: $((bs - as)) Schritte am Rand im Fenster, die Ansicht ging von $ax,$ay zu $bx,$by"
    fi
    # Out of the window: the view stands where it stood when the pointer left, until it comes back.
    sleep "$ruhe"
    zeile=$(bewegeBis "$mitteX" "$mitteY" "Zeiger drinnen") || scheitere "$name: der Zeiger kam nicht zurueck"
    echo "$name: $zeile"
    read -r cx cy cs <<<"$(ansicht "$zeile")"
    [ "$cx" -eq "$bx" ] && [ "$cy" -eq "$by" ] ||
      scheitere "$name: draussen lief die Ansicht weiter, von $bx,$by zu $cx,$cy in $((cs - bs)) Schritten"
    # Out for long enough that a running edge scroll would have shown; fewer steps: out again, longer.
    [ $((cs - bs)) -ge 25 ] && return 0
    ruhe=$((ruhe * 2))
  done
  scheitere "$name: das Spiel machte zu wenige Schritte, um zu urteilen"
}

pruefeRand rechts $((X + breite - 1)) "$mitteY" $((X + breite + 60)) "$mitteY" 1 0
pruefeRand links "$X" "$mitteY" $((X - 60)) "$mitteY" -1 0
pruefeRand unten "$mitteX" $((Y + hoehe - 1)) "$mitteX" $((Y + hoehe + 60)) 0 1
pruefeRand oben "$mitteX" "$Y" "$mitteX" $((Y - 60)) 0 -1
echo "Randscrollen: an jedem Rand im Fenster scrollt die Ansicht, draussen steht sie"

schliesseFenster
erwarteSauberesEnde "das Schliessen im Spiel"
