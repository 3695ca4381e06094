#!/usr/bin/env bash
# Plays a short game with the mouse, as a player would: from the main menu into a free game (the
# road of Spielstart.sh); the status bar's staff slot opens the staff overview, where three builders
# are hired; a click on the minimap moves the view to the footpath from the airport to the player's
# information office; the builder's cycle button opens his window, whose infrastructure page gives
# the footpath tool (a drag on the map lays a footpath; Escape leaves the tool); the next builders'
# windows give a hotel and a fish restaurant (an attraction the guests pay for), each placed by those
# paths: a resort that earns, since the guests find a bed and a meal. The toucan menu sets top speed, a
# simulated week passes, its save button saves, and the headless runner plays the saved game on for
# three weeks: each building ordered with the mouse must then stand finished at the field of its
# order, the hotel and the restaurant must have earned money, guests must have left again, and
# the money at the end of the three weeks must be more than at their start. Every wait is for
# something the game shows or logs (a count of builders, a window, a page, a tool, an order, a save),
# with a deadline. A screenshot is taken at each step and kept in the scratch folder's "bilder" as
# the test's artefacts. Needs a display (Xvfb) and ImageMagick's import.
# Called by CTest with: program, data root, scratch folder, folder of this script, headless runner.
set -uo pipefail
PROGRAMM="$1"; DATEN="$2"; ORDNER="$3"; HIER="$4"; LAEUFER="$5"
source "$HIER/FensterTestHilfen.sh"
SPIELSTAENDE="$ORDNER/daten/benutzer/spielstaende"
BILDER="$ORDNER/bilder"

kopiereDaten
# The player plays as "Spieler", the name the runner's lines are read by below. Without a name file
# the game names him so as well; the file says it outright, so that the lines below do not hang on
# that default.
mkdir -p "$ORDNER/daten/benutzer/config"
printf 'Spieler' > "$ORDNER/daten/benutzer/config/SpielerName.Dat"
mkdir -p "$BILDER"
echo "Bildschirmfotos in $BILDER"
starteProgramm
sucheFenster || scheitere "Kein Fenster erschienen"
warteAuf "Startbildschirme: Hauptmenue" || scheitere "Kein Hauptmenue"
bild hauptmenue
spieleFreiesSpielAn
messeFenster
bild spielbeginn

# The free game starts without staff: the builders come from the airport.
stelleBauarbeiterEin Spieler 3

# A click on the minimap brings the view north of the airport, to the map's footpath from the airport
# to the player's information office: it shows in the strip right of the builder's window, where the
# building clicks go. The builders walk from the airport, so a place is only taken where a footpath
# joined to that path lets them reach it; a footpath that touches no other leaves them no way there.
read -r x y < <(punktIn 0.475 0.325 "$(rechteck UebersichtsKarte)")
klickBei "$x" "$y"
bild inland

# The builder's cycle button opens his window on the command page; its infrastructure page holds the
# footpath tool.
waehleFusswegWerkzeug
ziehe 83 45 96 45 || scheitere "Das Ziehen des Fusswegs wurde nicht verfolgt"
bild fussweg
# The window stepped aside for the path tool; Escape leaves the tool and brings it back.
bisMehr "$OHNE_TYP" taste Escape || scheitere "Escape liess das Wegewerkzeug nicht los"

# The places a building is tried at: a grid over the map around the airport path and the new
# footpath, where the game takes a building joined to those paths, nearest to the office first. A
# building tool hides the builder's window, so the whole map is open to the clicks; the grid keeps
# clear of the minimap and the status bar.
plaetze=()
for x in 96 93 90 87 84 81 78 75 72 69 66 63 60 57; do
  for y in 28 32 36 40 44 48 52 56 60; do plaetze+=("$x $y"); done
done

# A resort that earns: guests want a bed and a good meal, both by the path they walk from the
# airport to the office (a restaurant is what the guests of this island pay most for). A second
# information office would only add its upkeep here, where every building stands inside the first
# one's area. The next builder, free while the first lays the footpath, builds a hotel (the
# bungalows: 30 beds, comfortable enough for the guests of this island), the one after him a fish
# restaurant. Each builder's cycle button opens the next builder's window.
bestelleHotelUndRestaurant Bungalowanlage Fischrestaurant "91 30" "89 29" "93 31" "91 28" "89 31" "93 29" "${plaetze[@]}"

# The toucan menu sets top speed. The builder walks to the office's site and builds it while a
# simulated week passes (1500 steps a day, two or more steps a frame at top speed: some three minutes).
setzeHoechsteGeschwindigkeit
# The game saves itself every day ("Autosave.sav", the shipped setting); the week is over when the
# headless runner reads seven days of steps from that save. A busy machine makes the week slower:
# the wait allows a quarter of an hour.
schritteImSpielstand() {
  (cd "$ORDNER" && timeout 120 "$LAEUFER" --daten "$ORDNER/daten" --spielstand "$1" --schritte 0 2>/dev/null) |
    sed -n 's/^Ende: .* Schritt \([0-9]*\) .*/\1/p'
}
WOCHE=$((7 * 1500))
bisWoche=$((SECONDS + 900))
while :; do
  kill -0 "$pid" 2>/dev/null || scheitere "Das Programm endete waehrend der Woche"
  [ $SECONDS -lt $bisWoche ] || scheitere "Nach einer Viertelstunde noch keine Woche vergangen"
  sleep 10
  # A copy, so that the game's next save cannot change the file while it is read.
  cp "$SPIELSTAENDE/Autosave.sav" "$ORDNER/woche.sav" 2>/dev/null || continue
  schritte=$(schritteImSpielstand "$ORDNER/woche.sav")
  [ -n "$schritte" ] && [ "$schritte" -ge "$WOCHE" ] && break
done
bild eine-woche-spaeter

speichereUeberTukan
schliesseFenster
erwarteSauberesEnde "das Schliessen im Spiel"

# The headless runner reads the save: a week has passed and the money paid is gone. Then it plays
# the saved game on for three more weeks, as the player would leave it running, and every building
# ordered with the mouse must stand finished for the player at the field of its order (a site left
# means a builder never got there), and guests must have come.
[ -f "$spielstand" ] || { echo "Spielstand $spielstand fehlt"; exit 1; }
zeile=$(cd "$ORDNER" && timeout 300 "$LAEUFER" --daten "$ORDNER/daten" --spielstand "$spielstand" --schritte 0 2>/dev/null |
  grep "^Ende:")
echo "$zeile"
woche=$(echo "$zeile" | sed -n 's/^Ende: Woche \([0-9]*\) .*/\1/p')
geld=$(echo "$zeile" | sed -n 's/.*| Spieler: \(-\{0,1\}[0-9]*\) |.*/\1/p')
schritte=$(echo "$zeile" | sed -n 's/^Ende: .* Schritt \([0-9]*\) .*/\1/p')
[ -n "$woche" ] && [ "$woche" -ge 2 ] && [ -n "$schritte" ] && [ "$schritte" -ge "$WOCHE" ] ||
  { echo "Keine Woche vergangen: $zeile"; exit 1; }
[ -n "$geld" ] && [ "$geld" -lt 100000 ] || { echo "Nichts bezahlt: $zeile"; exit 1; }
weiter=$(cd "$ORDNER" && timeout 600 "$LAEUFER" --daten "$ORDNER/daten" --spielstand "$spielstand" \
  --schritte $((3 * WOCHE)) --gebaeude 2>/dev/null)
liste=$(echo "$weiter" | grep "^Gebaeude:")
echo "$liste"
ende=$(echo "$weiter" | grep "^Ende:")
echo "$ende"
auftraege=0
while read -r typ feld; do
  auftraege=$((auftraege + 1))
  # A here-string, not a pipe: under pipefail a grep -q that stops at its match can leave echo writing
  # into a closed pipe, and the pipe's failure reads as a building missing.
  grep -q "^Gebaeude: $typ | Spieler | $feld\$" <<<"$liste" ||
    { echo "$typ bei $feld ist drei Wochen spaeter nicht fertig"; exit 1; }
done < <(sed -n 's/.*Spielansicht: Bauauftrag \([^ ]*\) bei \([0-9,]*\)$/\1 \2/p' "$ORDNER/ausgabe.txt")
[ "$auftraege" -ge 2 ] || { echo "Nur $auftraege Bauauftraege im Protokoll"; exit 1; }
# A resort built to earn earns: the money at the end of the three weeks is more than at their start,
# the save's money (the building costs were paid in the week before).
geldEnde=$(echo "$ende" | sed -n 's/.*| Spieler: \(-\{0,1\}[0-9]*\) |.*/\1/p')
[ -n "$geldEnde" ] || { echo "Kein Geld in der Endzeile: $ende"; exit 1; }
[ "$geldEnde" -gt "$geld" ] ||
  { echo "Der Ferienort verdiente nichts: $geld EUR zu Beginn der drei Wochen, $geldEnde EUR an ihrem Ende"
    echo "$weiter" | grep "^Woche\|^Einnahmen\|^Ausgaben"; exit 1; }
# Three weeks on, the resort lives: the hotel and the attraction have earned money (the runner's
# "Einnahmen" line books what the player's hotels and attractions took), and guests have left again:
# more have booked than stay in the hotels now.
spielerzeile=$(echo "$weiter" | grep "Platz 1 Mensch" | tail -1)
echo "$spielerzeile"
einnahmen=$(echo "$weiter" | grep "^Einnahmen Spieler:")
echo "$einnahmen"
gebucht=$(echo "$spielerzeile" | sed -n 's/.*(Buchungen bisher \([0-9]*\)).*/\1/p')
imHotel=$(echo "$spielerzeile" | sed -n 's/.*Urlauber in Hotels \([0-9]*\) .*/\1/p')
hotels=$(echo "$einnahmen" | sed -n 's/^Einnahmen Spieler: Hotels \([0-9]*\) .*/\1/p')
attraktionen=$(echo "$einnahmen" | sed -n 's/.* | Attraktionen \([0-9]*\)$/\1/p')
[ -n "$gebucht" ] && [ "$gebucht" -gt 0 ] || { echo "Keine Urlauber im Hotel gewesen: $spielerzeile"; exit 1; }
[ -n "$hotels" ] && [ "$hotels" -gt 0 ] || { echo "Das Hotel hat nichts eingenommen: $einnahmen"; exit 1; }
[ -n "$attraktionen" ] && [ "$attraktionen" -gt 0 ] || { echo "Die Attraktion hat nichts eingenommen: $einnahmen"; exit 1; }
[ -n "$imHotel" ] && [ "$gebucht" -gt "$imHotel" ] ||
  { echo "Kein Urlauber ist wieder abgereist: $spielerzeile"; exit 1; }
echo "Mit der Maus: Bauarbeiter eingestellt, Fussweg, Hotel und Fischrestaurant gebaut und fertig;" \
  "Geld $geld EUR zu Beginn der drei Wochen, $geldEnde EUR an ihrem Ende; $gebucht Buchungen, $imHotel noch im Hotel, Einnahmen Hotels $hotels, Attraktionen $attraktionen; Bildschirmfotos in $BILDER"
