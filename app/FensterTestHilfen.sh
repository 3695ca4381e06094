# Shared steps of the scripts that drive the real program under Xvfb: a private copy of the data
# root, starting the program, finding its window, waiting for log lines, keys, clicks, closing the
# window and checking for a clean end. Sourced by the scripts; they set PROGRAMM, DATEN and ORDNER first.
# A machine busy with other builds makes every step slow: the waits are generous, and every input
# that may be lost before the window has the focus is repeated until the log shows its effect.

AUSGABE="$ORDNER/ausgabe.txt"

kopiereDaten() {
  rm -rf "$ORDNER" && mkdir -p "$ORDNER/daten"
  (cd "$DATEN" && tar --exclude=./benutzer -cf - .) | (cd "$ORDNER/daten" && tar -xf -)
}

scheitere() { echo "$1"; kill -9 "$pid" 2>/dev/null; wait "$pid" 2>/dev/null; cat "$AUSGABE"; exit 1; }

# The layout of the window: each key's rectangle "x y w h" in hundredths of its parent.
AUSMASSE="$DATEN/global/data/config/vorgaben/Ausmasse_Auto.cfg"

rechteck() {
  local r
  r=$(grep -m1 "^$1 = (" "$AUSMASSE" | sed 's/.*(\(.*\)).*/\1/' | tr ',' ' ')
  [ -n "$r" ] || scheitere "Der Layoutschluessel $1 fehlt"
  echo "$r"
}

# The middle of a top-level layout key's rectangle: "x y" in hundredths of the window.
mitteVon() {
  local r
  r=$(rechteck "$1") || { echo "$r"; return 1; }
  echo "$r" | awk '{ printf "%.2f %.2f", $1 + $3 / 2, $2 + $4 / 2 }'
}

# The point at the fractions fx, fy of the innermost of nested rectangles (outermost first, each
# "x y w h" in hundredths of the one before, the first of the window): "x y" in hundredths of the window.
punktIn() {
  local fx="$1" fy="$2"; shift 2
  awk -v fx="$fx" -v fy="$fy" -v kette="$*" 'BEGIN {
    n = split(kette, z, " "); x = 0; y = 0; b = 100; h = 100
    for (i = 1; i <= n; i += 4) { x += b * z[i] / 100; y += h * z[i+1] / 100; b = b * z[i+2] / 100; h = h * z[i+3] / 100 }
    printf "%.3f %.3f", x + b * fx, y + h * fy }'
}

# Hundredths of a length in whole pixels.
pixel() { awk -v g="$1" -v p="$2" 'BEGIN { printf "%d", g * p / 100 }'; }

# Mouse to a point in hundredths of the window, then a left click; the caller sets fenster, breite
# and hoehe.
klickBei() {
  xdo mousemove --window "$fenster" "$(pixel "$breite" "$1")" "$(pixel "$hoehe" "$2")" \
    sleep 0.4 mousedown 1 sleep 0.4 mouseup 1 sleep 0.6
}

# Starts the program in the background (with the options of the array ZUSATZ, where a script sets
# it); sets pid. The pointer stays wherever it is: the program's own
# cursor takes the pointer's position from the start. The log of the start before is emptied here,
# before the program starts: the redirection of a background start happens in the started process,
# so without this a search right after the start could still read the last start's window and lines.
starteProgramm() {
  : >"$AUSGABE"
  "$PROGRAMM" --daten "$ORDNER/daten" ${ZUSATZ[@]+"${ZUSATZ[@]}"} >"$AUSGABE" 2>&1 &
  pid=$!
}

# True when window $1 exists on the display and belongs to the living process $2 ($pid unless
# given): the X server names that process as the window's owner. The server hands a new client the
# window numbers of the one that left, so a number alone says nothing about whose window it is.
istFensterDesProzesses() {
  local w="$1" p="${2:-$pid}"
  [ -n "$w" ] && kill -0 "$p" 2>/dev/null &&
    [ "$(timeout 20 xdotool getwindowpid "$w" 2>/dev/null)" = "$p" ]
}

# True when window $1 is mapped and viewable (only such a window takes the focus).
istFensterSichtbar() { timeout 20 xwininfo -id "$1" 2>/dev/null | grep -q "Map State: IsViewable"; }

# Runs an xdotool command chain on the program's window ($fenster), checked: before each try the
# window must still be the program's own; a chain that fails (an X error, a timeout) is tried again
# once the window is viewable, at most five times. Fails the test when the window is gone or every
# try failed. Only for chains whose failure happens before they act (the window is named first).
xdo() {
  local versuch rc fehlertext bis
  for versuch in 1 2 3 4 5; do
    istFensterDesProzesses "$fenster" || scheitere "Das Fenster $fenster gehoert nicht mehr dem Programm $pid (xdotool $*)"
    fehlertext=$(timeout 20 xdotool "$@" 2>&1 >/dev/null); rc=$?
    if [ "$rc" -eq 0 ] && ! grep -q "X Error" <<<"$fehlertext"; then return 0; fi
    echo "xdotool $* misslang (Versuch $versuch, Ende $rc): $fehlertext"
    bis=$((SECONDS + 30))
    until istFensterSichtbar "$fenster" || [ $SECONDS -ge $bis ]; do
      kill -0 "$pid" 2>/dev/null || break
      sleep 0.2
    done
  done
  scheitere "xdotool $* misslang fuenfmal"
}

# Finds the program's window; sets fenster, empty when none appeared within four minutes or the
# program ended. The window is the one the program logs as its own in this start's log, taken only
# once the X server confirms that it exists and belongs to this process; a search by the process
# (so a window of another program on the same display is never taken) is the second way, for a log
# that lacks the line.
sucheFenster() {
  fenster=""
  local bis=$((SECONDS + 240)) neu=0 kandidat
  while [ $SECONDS -lt $bis ]; do
    kandidat=$(sed -n 's/.*Fenster: X11-Fenster \([0-9][0-9]*\).*/\1/p' "$AUSGABE" | tail -1)
    [ -z "$kandidat" ] &&
      kandidat=$(timeout 30 xdotool search --pid "$pid" --name "^Solvarien - Build " 2>/dev/null | head -1)
    if istFensterDesProzesses "$kandidat"; then
      fenster="$kandidat"
      return 0
    fi
    if ! kill -0 "$pid" 2>/dev/null; then
      # A start that reached no display ends at once. An X server that resets when its last client
      # leaves (Xvfb without -noreset) refuses whoever connects in that moment: such a start is tried
      # twice more.
      grep -q "keine Anzeige erreichbar" "$AUSGABE" && [ "$neu" -lt 2 ] || return 1
      neu=$((neu + 1))
      echo "Keine Anzeige erreicht:"; grep "SDL-Anzeigetreiber" "$AUSGABE"
      wait "$pid" 2>/dev/null
      starteProgramm
      continue
    fi
    sleep 0.3
  done
  # What the display holds, for the report.
  echo "Fenster auf der Anzeige:"
  timeout 20 xdotool search --name "." getwindowname %@ 2>&1 | head -20
  return 1
}

# Starts the program and waits for its window and its main menu, and a second for the menu to settle.
starteBisHauptmenue() {
  starteProgramm
  sucheFenster || scheitere "Kein Fenster erschienen"
  warteAuf "Startbildschirme: Hauptmenue" || scheitere "Kein Hauptmenue"
  sleep 1
}

# The window's size as the program made it, in breite and hoehe.
messeFenster() {
  local WIDTH="" HEIGHT="" versuch
  for versuch in 1 2 3 4 5; do
    istFensterDesProzesses "$fenster" || scheitere "Das Fenster $fenster gehoert nicht mehr dem Programm $pid"
    eval "$(timeout 20 xdotool getwindowgeometry --shell "$fenster" 2>/dev/null | grep -E '^(WIDTH|HEIGHT)=[0-9]+$')"
    [ -n "$WIDTH" ] && [ -n "$HEIGHT" ] && break
  done
  [ -n "$WIDTH" ] && [ -n "$HEIGHT" ] || scheitere "Die Groesse des Fensters $fenster liess sich nicht messen"
  breite="$WIDTH"; hoehe="$HEIGHT"
}

# Gives the window the keyboard and measures it.
nimmFenster() {
  xdo windowfocus "$fenster"
  messeFenster
}

# Waits up to four minutes for a line of the log.
warteAuf() {
  local bis=$((SECONDS + 240))
  while [ $SECONDS -lt $bis ]; do
    grep -q "$1" "$AUSGABE" && return 0
    kill -0 "$pid" 2>/dev/null || return 1
    sleep 0.1
  done
  return 1
}

# One tap of a key: every tap reaches the game however short, and a held key would repeat under load.
taste() { xdo windowfocus "$fenster" sleep 0.2 key "$1" sleep 0.4; }

# Repeats an action until the log shows the line, at most five times.
bis() {
  local zeile="$1"; shift
  for _ in 1 2 3 4 5; do
    "$@"
    for _ in $(seq 1 50); do
      grep -q "$zeile" "$AUSGABE" && return 0
      kill -0 "$pid" 2>/dev/null || return 1
      sleep 0.1
    done
  done
  return 1
}

# The road into a free game with the keyboard, as a player would take it: the single-player button of
# the main menu, the free-game switch, Enter on the film strip of the free games (the first entry's
# set-up stays), Enter on the start button; then the game screen.
spieleFreiesSpielAn() {
  warteAuf "Startbildschirme: Hauptmenue" || scheitere "Kein Hauptmenue"
  sleep 0.5
  bis "Startbildschirme: Menue 1" taste f || scheitere "Das Einzelspielermenue erschien nicht"
  bis "Freiesspiel.dat mit " taste f || scheitere "Die Liste der freien Spiele erschien nicht"
  bis "Kapitel: Eintrag 0 " taste Return || scheitere "Die Einstellungen des freien Spiels erschienen nicht"
  bis "Spielstart: die Simulation laeuft" taste Return || scheitere "Das Spiel wurde nicht gestartet"
  warteAuf "Spiel: die Spieloberflaeche steht" || scheitere "Der Spielbildschirm erschien nicht"
  sleep 1
  kill -0 "$pid" 2>/dev/null || scheitere "Das Programm endete im Spiel"
}

# Asks the window to close as a window manager does; the request is sent again while the program
# runs (a slow start of the sender or a busy program may miss the first one).
schliesseFenster() {
  local gesendet=0
  for _ in 1 2 3; do
    timeout 30 python3 "$HIER/schliesse_fenster.py" "$fenster" && gesendet=1
    for _ in $(seq 1 100); do
      kill -0 "$pid" 2>/dev/null || return 0
      sleep 0.1
    done
  done
  [ "$gesendet" -eq 1 ] || scheitere "Schliessen nicht gesendet"
}

# Waits up to two minutes for the program's end and checks that it was clean.
erwarteSauberesEnde() {
  for _ in $(seq 1 1200); do
    kill -0 "$pid" 2>/dev/null || break
    sleep 0.1
  done
  kill -0 "$pid" 2>/dev/null && scheitere "Feriant_d endete nicht auf $1"
  wait "$pid"; local ende=$?
  [ "$ende" -eq 0 ] || { echo "Feriant_d endete auf $1 mit $ende"; cat "$AUSGABE"; exit 1; }
  grep -q "Startbildschirme:" "$AUSGABE" || { echo "Kein Startbildschirm im Protokoll"; cat "$AUSGABE"; exit 1; }
  # The log's last line, but for the count of folded repeats that the log writes when it closes.
  grep -v "weiteres Mal: \|weitere Male: " "$AUSGABE" | tail -1 | grep -q "Feriant endet (0)" ||
    { echo "Kein sauberes Ende im Protokoll"; cat "$AUSGABE"; exit 1; }
}

# --- Steps of a game played with the mouse (MausSpiel.sh, NetzSpiel.sh) ---

# A cell of a staff window's command grid: 9 columns and 4 rows below the heading strip, in the
# window's page area (the constants of the staff windows: field at 10/10, 80 wide and high, heading 15).
zelle() {
  local spalte="$1" zeile="$2"
  punktIn "$(awk -v s="$spalte" 'BEGIN { print (s + 0.5) / 9 }')" "$(awk -v z="$zeile" 'BEGIN { print (z + 0.5) / 4 }')" \
    "$(rechteck Menue)" "$(rechteck UnterMenue)" "10 25 80 65"
}

# A drag with the left button held from one point to another, paced by what the view logs rather
# than by time: the press must have started the drag on the map ("Ziehen ab <field>") before the
# pointer moves, and the release must have ended it ("Ziehen von <field> bis <field> losgelassen",
# or let go off the map) before the next step. False, with the button up again, when either line
# stays away for a minute or the drag ends on the field it began on (the moves were not followed).
ziehe() {
  local x1 y1 x2 y2 i ab bis ende zeile
  x1=$(pixel "$breite" "$1"); y1=$(pixel "$hoehe" "$2"); x2=$(pixel "$breite" "$3"); y2=$(pixel "$hoehe" "$4")
  ab=$(zaehle "Spielansicht: Ziehen ab ")
  ende=$(zaehle "Spielansicht: Ziehen .*losgelassen")
  xdo mousemove --window "$fenster" "$x1" "$y1" sleep 0.2 mousedown 1
  if ! warteAufMehr "Spielansicht: Ziehen ab " "$ab"; then
    xdo mouseup 1
    echo "ziehe: der Druck bei $x1,$y1 begann kein Ziehen auf der Karte"
    return 1
  fi
  for i in 1 2 3 4 5 6 7 8; do
    xdo mousemove --window "$fenster" $((x1 + (x2 - x1) * i / 8)) $((y1 + (y2 - y1) * i / 8)) sleep 0.05
  done
  xdo mouseup 1
  if ! warteAufMehr "Spielansicht: Ziehen .*losgelassen" "$ende"; then
    echo "ziehe: das Loslassen bei $x2,$y2 beendete kein Ziehen"
    return 1
  fi
  zeile=$(grep "Spielansicht: Ziehen .*losgelassen" "$AUSGABE" | tail -1)
  bis=$(sed -n 's/.*Ziehen von \(([0-9,-]*)\) bis \(([0-9,-]*)\) losgelassen.*/\1 \2/p' <<<"$zeile")
  if [ -n "$bis" ] && [ "${bis% *}" = "${bis#* }" ]; then
    echo "ziehe: das Ziehen endete auf seinem Anfangsfeld: $zeile"
    return 1
  fi
  return 0
}

# How many lines of the log match the pattern.
zaehle() { grep -c "$1" "$AUSGABE"; }
# Waits up to a minute for the log to hold more lines of the pattern than the count given.
warteAufMehr() {
  local muster="$1" vorher="$2" bis=$((SECONDS + 60))
  while [ $SECONDS -lt $bis ]; do
    [ "$(zaehle "$muster")" -gt "$vorher" ] && return 0
    kill -0 "$pid" 2>/dev/null || return 1
    sleep 0.1
  done
  return 1
}

# Repeats an action until the log holds one more line of the pattern than before, at most five
# times: a tool chosen shows as "Spielzustand: Werkzeug <mode>[ <building type>]".
bisMehr() {
  local muster="$1" vorher; shift
  vorher=$(grep -c "$muster" "$AUSGABE")
  for _ in 1 2 3 4 5; do
    "$@"
    for _ in $(seq 1 50); do
      [ "$(grep -c "$muster" "$AUSGABE")" -gt "$vorher" ] && return 0
      kill -0 "$pid" 2>/dev/null || return 1
      sleep 0.1
    done
  done
  return 1
}
MIT_TYP="Spielzustand: Werkzeug [0-9]* [A-Za-z]"
OHNE_TYP="Spielzustand: Werkzeug [0-9]*\$"

# A screenshot of the window into the folder BILDER, numbered in the order taken (BILDPRAEFIX, where
# set, goes before the name).
nummer=0
bild() {
  nummer=$((nummer + 1))
  sleep 1
  timeout 60 import -window "$fenster" "$BILDER/$(printf '%02d' "$nummer")-${BILDPRAEFIX:-}$1.png" 2>/dev/null ||
    echo "Bildschirmfoto ${BILDPRAEFIX:-}$1 fehlgeschlagen"
}

# The status bar's fourth slot opens the staff overview; its builder button hires them one by one,
# until the player named $1 has $2 builders. Each hire is a click that the game logs once it
# happened: the next click waits for the count before it, and a click that went nowhere is repeated.
stelleBauarbeiterEin() {
  local name="$1" ziel="$2" n x y geklickt
  read -r x y < <(punktIn 0.5 0.5 "$(rechteck StatusLeiste)" "$(rechteck StatusLeiste_Steuerung)" \
    "$(rechteck StatusLeiste_Steuerung_Slot4)")
  klickBei "$x" "$y"
  bild personal
  read -r x y < <(punktIn 0.5 0.5 "$(rechteck Menue)" "$(rechteck UnterMenue)" "$(rechteck AgentenMenueBauarbeiterEinstellen)")
  bauarbeiter() { grep -o "Spieler $name stellt ein: Bauarbeiter, jetzt [0-9]*" "$AUSGABE" | tail -1 | awk '{print $NF}'; }
  hatBauarbeiter() { [ "$(bauarbeiter)" -ge "$1" ] 2>/dev/null; }
  for n in $(seq 1 "$ziel"); do
    hatBauarbeiter "$n" && continue
    geklickt=0
    while [ "$geklickt" -lt 5 ] && ! hatBauarbeiter "$n"; do
      klickBei "$x" "$y"; geklickt=$((geklickt + 1))
      for _ in $(seq 1 100); do
        hatBauarbeiter "$n" && break
        kill -0 "$pid" 2>/dev/null || scheitere "Das Programm endete beim Einstellen"
        sleep 0.1
      done
    done
    hatBauarbeiter "$n" || scheitere "Der Knopf stellte keinen ${n}. Bauarbeiter ein (jetzt $(bauarbeiter))"
  done
  [ "$(bauarbeiter)" -eq "$ziel" ] || scheitere "$ziel Klicks stellten $(bauarbeiter) Bauarbeiter ein, nicht $ziel"
  bild bauarbeiter-eingestellt
}

# The builders' cycle button opens the next builder's window on his command page (the game logs the
# window open); the cell given there opens the building page of that number, which the window logs.
# Which builder takes an order does not matter: each walks from the airport path and queues his
# orders.
naechsterBauarbeiterSeite() {
  local x y
  read -r x y < <(punktIn 0.5 0.5 "$(rechteck AngestelltenUmschaltLeiste)" "$(rechteck SL_BauarbeiterUmschalten)")
  bisMehr "Spielzustand: Fenster [0-9]* offen" klickBei "$x" "$y" || scheitere "Kein Bauarbeiterfenster ging auf"
  read -r x y < <(zelle "$1" "$2")
  bisMehr "Bauarbeiterfenster: Seite $3\$" klickBei "$x" "$y" || scheitere "Die Bauseite $3 ging nicht auf"
}

# The builder's infrastructure page and its footpath tool.
waehleFusswegWerkzeug() {
  local x y
  naechsterBauarbeiterSeite 6 0 7
  bild infrastruktur
  read -r x y < <(zelle 8 2)
  bisMehr "Spielzustand: Werkzeug 4\$" klickBei "$x" "$y" || scheitere "Das Wegewerkzeug liess sich nicht waehlen"
  bild fusswegwerkzeug
}

# Clicks on the map at the places given ("x y" in per cent of the window) with a building type
# chosen, until the view logs a new order; fails when none took it. A placed building sends its order
# and turns the view back to information: a click after it only looks at the map, so an answer that
# comes late on a slow machine does no harm, and the last click's answer is waited for. With
# BESTELLEN_WARTEN set, the places are tried again for that many seconds while the game refuses them
# all (a refusal keeps the building type chosen): a tube of the deep sea takes them once it ran dry.
bestelle() {
  local ort x y vorher abgelehnt bis=$((SECONDS + ${BESTELLEN_WARTEN:-0}))
  vorher=$(grep -c "Spielansicht: Bauauftrag" "$AUSGABE")
  neuerAuftrag() { [ "$(grep -c "Spielansicht: Bauauftrag" "$AUSGABE")" -gt "$vorher" ]; }
  while :; do
    for ort in "$@"; do
      read -r x y <<<"$ort"
      abgelehnt=$(grep -c "Spielansicht: abgelehnt bei " "$AUSGABE")
      klickBei "$x" "$y"
      neuerAuftrag && return 0
      # A script that knows where fields lie on its screen (zieleNach) aims a refused click again
      # by the difference between the field the refusal names and the one it meant.
      if declare -F zieleNach >/dev/null && [ "$(grep -c "Spielansicht: abgelehnt bei " "$AUSGABE")" -gt "$abgelehnt" ] &&
         read -r x y < <(zieleNach "$x" "$y"); then
        klickBei "$x" "$y"
        neuerAuftrag && return 0
      fi
    done
    for _ in $(seq 1 100); do
      neuerAuftrag && return 0
      sleep 0.1
    done
    [ $SECONDS -lt $bis ] || return 1
  done
}

# On the open building page, chooses the building type of that name: the cells given ("column row")
# are clicked in turn until the log names that type as the tool chosen; another type is let go with
# Escape, which brings the window back. The page's order of types follows the game's list of types,
# so the cells are only where to look first, and the log decides; a cell that chooses nothing (the
# page of another setting holds fewer types) is passed over.
waehleTyp() {
  local name="$1" zelle gewaehlt x y; shift
  for zelle in "$@"; do
    read -r x y < <(zelle $zelle)
    bisMehr "$MIT_TYP" klickBei "$x" "$y" || { echo "Das Feld $zelle der Bauseite waehlte kein Gebaeude"; continue; }
    gewaehlt=$(grep "$MIT_TYP" "$AUSGABE" | tail -1 | sed 's/.*Werkzeug [0-9]* //')
    [ "$gewaehlt" = "$name" ] && return 0
    bisMehr "$OHNE_TYP" taste Escape || scheitere "Escape liess das Werkzeug $gewaehlt nicht los"
  done
  scheitere "$name steht auf keinem der Felder $* der Bauseite"
}

# A hotel and a restaurant (an attraction the guests pay for) of the types named first (on the beach
# the bungalows, 30 beds, and the fish restaurant: the second of each page in every setting), each by
# the next builder, tried at the places given ("x y" in per cent of the window) until the game
# takes one: the game only takes a place joined to the paths the builders walk.
bestelleHotelUndRestaurant() {
  local hotel="$1" restaurant="$2"; shift 2
  naechsterBauarbeiterSeite 0 0 1
  bild hotelseite
  waehleTyp "$hotel" "1 0" "0 0" "2 0" "1 1" "0 1" "3 0"
  bestelle "$@" || scheitere "Kein Platz fuer $hotel angenommen"
  grep "Spielansicht: Bauauftrag" "$AUSGABE" | tail -1
  bild hotel
  naechsterBauarbeiterSeite 1 0 2
  bild restaurantseite
  waehleTyp "$restaurant" "1 0" "0 0" "2 0" "1 1" "0 1" "3 0"
  bestelle "$@" || scheitere "Kein Platz fuer $restaurant angenommen"
  grep "Spielansicht: Bauauftrag" "$AUSGABE" | tail -1
  bild restaurant
}

# An attraction of the builder's relaxation page (the fourth of his main page) of the type named, by
# the next builder, tried at the places given as the hotel and the restaurant are.
bestelleAttraktion() {
  local typ="$1"; shift
  naechsterBauarbeiterSeite "$(konstanteDerDaten AngestelltenMenueErholungsstaetteSpalte)" \
    "$(konstanteDerDaten AngestelltenMenueErholungsstaetteZeile)" 4
  bild attraktionsseite
  waehleTyp "$typ" "0 0" "1 0" "2 0" "0 1" "1 1" "2 1"
  bestelle "$@" || scheitere "Kein Platz fuer $typ angenommen"
  grep "Spielansicht: Bauauftrag" "$AUSGABE" | tail -1
  bild attraktion
}
# A whole number of the game's constants, as the data root ships it.
konstanteDerDaten() { sed -n "s/^$1 = \([0-9]*\).*/\1/p" "$DATEN/global/data/config/konstanten.cfg" | head -1; }

# The toucan in the status bar opens the toucan menu.
tukan() {
  local x y
  read -r x y < <(punktIn 0.5 0.5 "$(rechteck StatusLeiste)" "$(rechteck StatusLeiste_Steuerung)" "$(rechteck IG_Tukan_Grafik)")
  klickBei "$x" "$y"
}

# The toucan menu's fast switch sets top speed.
setzeHoechsteGeschwindigkeit() {
  local x y
  bis "Tukanmenue: offen" tukan || scheitere "Das Tukanmenue oeffnete sich nicht"
  read -r x y < <(punktIn 0.5 0.5 "$(rechteck Menue)" "$(rechteck IG_Tukan_Tempo_Gruppe)" "$(rechteck IG_Tukan_Tempo_Schnell)")
  bis "Tukanmenue: Geschwindigkeit 2" klickBei "$x" "$y" || scheitere "Die hoechste Geschwindigkeit liess sich nicht setzen"
  bild hoechstgeschwindigkeit
}

# Saving through the toucan menu: its first tab, the save button (the orange one with its text).
# Sets spielstand to the file written.
speichereUeberTukan() {
  local x y
  bis "Tukanmenue: offen" tukan || scheitere "Das Tukanmenue oeffnete sich nicht"
  read -r x y < <(punktIn 0.5 0.5 "$(rechteck Menue)" "$(rechteck MenueSteuerung)" "$(rechteck MenueSteuerungButton1)")
  klickBei "$x" "$y"
  read -r x y < <(punktIn 0.5 0.5 "$(rechteck Menue)" "$(rechteck UnterMenue)" "$(rechteck IG_Tukan_Speichern_Text)")
  # The daily autosave logs its save too: only another file is the one of the button.
  gespeichert() { grep -o "Spielstand gespeichert: .*spielstaende/.*" "$AUSGABE" | grep -v "/Autosave.sav"; }
  local vorher
  vorher=$(gespeichert | wc -l)
  for _ in 1 2 3 4 5; do
    klickBei "$x" "$y"
    for _ in $(seq 1 100); do
      [ "$(gespeichert | wc -l)" -gt "$vorher" ] && break 2
      kill -0 "$pid" 2>/dev/null || scheitere "Das Programm endete beim Speichern"
      sleep 0.1
    done
  done
  [ "$(gespeichert | wc -l)" -gt "$vorher" ] || scheitere "Der Speicherknopf speicherte nicht"
  bild gespeichert
  spielstand="$ORDNER/daten/$(gespeichert | tail -1 | sed 's/^Spielstand gespeichert: //')"
}
