#!/usr/bin/env bash
# Shared steps of the scripts that play three game windows on one display, each with its own data
# root, sourced after FensterTestHilfen.sh: which window the shared steps act on, the end of all three
# programs on a failure with their logs' tails, starting the three windows as Anna, Bert and Carla,
# and the multiplayer menu's pages. Expects BASIS (the scratch folder) and BILDER to be set.
NAMEN=(Anna Bert Carla)
declare -a PIDS FENSTER BREITEN HOEHEN

# The window of player $1 (1 to 3) becomes the one the shared steps act on; it is raised, since the
# windows overlap on the display and a click goes to whichever window lies on top.
waehleFenster() {
  local i="$1"
  ORDNER="$BASIS/fenster$i"; AUSGABE="$ORDNER/ausgabe.txt"
  pid="${PIDS[$i]}"; fenster="${FENSTER[$i]:-}"; breite="${BREITEN[$i]:-}"; hoehe="${HOEHEN[$i]:-}"
  BILDPRAEFIX="fenster$i-"
  if [ -n "$fenster" ]; then
    xdo windowraise "$fenster" sleep 0.3
    xdo windowfocus "$fenster" sleep 0.2
  fi
}
merkeFenster() { FENSTER[$1]="$fenster"; BREITEN[$1]="$breite"; HOEHEN[$1]="$hoehe"; }

# A failure ends all three programs; their logs' tails go into the report.
raeumeAuf() {
  local i
  for i in 1 2 3; do
    [ -n "${PIDS[$i]:-}" ] && kill -9 "${PIDS[$i]}" 2>/dev/null
  done
}
trap raeumeAuf EXIT
scheitere() {
  local i
  echo "$1"
  raeumeAuf
  for i in 1 2 3; do
    [ -f "$BASIS/fenster$i/ausgabe.txt" ] || continue
    echo "--- Fenster $i (${NAMEN[$((i - 1))]}): Ende des Protokolls"
    tail -40 "$BASIS/fenster$i/ausgabe.txt"
  done
  exit 1
}

# Copies the data root for each window, writes its player's name and starts the three programs, each
# shown with its main menu; the windows' places and sizes are kept for waehleFenster.
starteDreiFenster() {
  local i
  for i in 1 2 3; do
    ORDNER="$BASIS/fenster$i"; AUSGABE="$ORDNER/ausgabe.txt"
    kopiereDaten
    mkdir -p "$ORDNER/daten/benutzer/config"
    printf '%s' "${NAMEN[$((i - 1))]}" >"$ORDNER/daten/benutzer/config/SpielerName.Dat"
  done
  for i in 1 2 3; do
    ORDNER="$BASIS/fenster$i"; AUSGABE="$ORDNER/ausgabe.txt"
    starteProgramm
    PIDS[$i]="$pid"
    sucheFenster || scheitere "Fenster $i erschien nicht"
    warteAuf "Startbildschirme: Hauptmenue" || scheitere "Kein Hauptmenue in Fenster $i"
    messeFenster
    merkeFenster "$i"
  done
}

# The main menu's multiplayer button opens the multiplayer menu.
mehrspielerMenue() {
  local x y
  read -r x y <<<"$(mitteVon HM_MehrSpielerKnopf)"
  bis "Startbildschirme: Menue 2" klickBei "$x" "$y" || scheitere "Das Mehrspielermenue erschien nicht"
}
# In the window of player $1: the multiplayer menu, then its button $2 until the log shows the line
# $3 of the page it opens.
mehrspielerSeite() {
  local x y
  waehleFenster "$1"
  mehrspielerMenue
  bild mehrspielermenue
  read -r x y < <(punktIn 0.5 0.5 "$(rechteck HM_RadioGruppe)" "$(rechteck "$2")")
  bis "$3" klickBei "$x" "$y" || scheitere "Fenster $1: $2 oeffnete die Seite nicht"
}
# A point of the page the multiplayer menu shows (at "HM_Kampagne"), in nested layout keys.
aufDerSeite() {
  local fx="$1" fy="$2" kette="" schluessel; shift 2
  for schluessel in HM_Kampagne "$@"; do kette="$kette $(rechteck "$schluessel")"; done
  punktIn "$fx" "$fy" $kette
}
