#!/usr/bin/env bash
# A newcomer plays the tutorial's second chapter with the mouse, as its pages say: from the main menu
# (single player, the tutorial switch, the chapter's second film frame, its start button) into the
# game, where the panel's first page has him hire builders in the staff window and its second sends
# him to a builder's pages for the tools. At every step where a builder's window with its close cross
# is open while a tool for the map is chosen (demolishing, raising and lowering land, turning ground to
# grass), the cross is clicked as people do click: once, twice quickly, pressed on the cross and let
# go over the map, pressed on the map and let go on the cross; and "Fußweg bauen", which hides the
# window, is chosen with a quick double click whose second press falls on the map where the window
# stood. Afterwards, as a player would see it: a click begun and ended on the cross closed its window,
# a half one left it open; none of those clicks ordered anything (no order sent, no refusal on the
# map in the log, beyond the press on the map of a tool that acts as it goes down); the save made
# through the toucan menu holds no building, no site and no building costs; the notices shown
# meanwhile stand in the screenshots kept in the scratch folder's "bilder"; and from that save, a
# newcomer in the headless runner who lays the pages' footpath and hotel has guests within four weeks.
# Needs a display (Xvfb), xdotool and ImageMagick's import.
# Called by CTest with: program, data root, scratch folder, folder of this script, headless runner.
set -uo pipefail
PROGRAMM="$1"; DATEN="$2"; ORDNER="$3"; HIER="$4"; LAEUFER="$5"
source "$HIER/FensterTestHilfen.sh"
BILDER="$ORDNER/bilder"
SPIELSTAENDE="$ORDNER/daten/benutzer/spielstaende"

kopiereDaten
mkdir -p "$ORDNER/daten/benutzer/config" "$BILDER"
printf 'Spieler' > "$ORDNER/daten/benutzer/config/SpielerName.Dat"
# The player finished the first chapter: his own copy of the tutorial's list opens the second.
sed -e 's/tutorial_01.dat Freigespielt/tutorial_01.dat Bronze/' -e 's/tutorial_02.dat Nicht/tutorial_02.dat Freigespielt/' \
  "$ORDNER/daten/global/data/szenarien/Tutorial.dat" >"$ORDNER/daten/benutzer/config/Tutorial.dat"
echo "Bildschirmfotos in $BILDER"
starteBisHauptmenue
messeFenster
bild hauptmenue

# Single player, the tutorial, its second chapter, and its start button: each click until the log shows it.
read -r x y <<<"$(mitteVon HM_EinzelSpielerKnopf)"
bis "Startbildschirme: Menue 1" klickBei "$x" "$y" || scheitere "Das Einzelspielermenue erschien nicht"
read -r x y < <(punktIn 0.5 0.5 "$(rechteck HM_RadioGruppe)" "$(rechteck HM_EinzelSpielerKnopfTutorial)")
bis "Kapitelauswahl: .*Tutorial.dat mit " klickBei "$x" "$y" || scheitere "Die Kapitel des Tutorials erschienen nicht"
bild kapitel
read -r x y < <(punktIn 0.5 0.5 "$(rechteck HM_Kampagne)" "$(rechteck HM_Hintergrund_Kampagne)" "$(rechteck HM_FilmSchnipselBild1)")
bis "Kapitel: Eintrag 1 " klickBei "$x" "$y" || scheitere "Das zweite Kapitel liess sich nicht waehlen"
bild zweites-kapitel
read -r x y < <(punktIn 0.5 0.5 "$(rechteck HM_Kampagne)" "$(rechteck HM_Hintergrund_Kampagne)" \
  "$(rechteck HM_Hintergrund_Kampagne_Szenario)" "$(rechteck HM_Kampagne_SzenarioStarten)")
bis "Spielstart: die Simulation laeuft" klickBei "$x" "$y" || scheitere "Das Kapitel wurde nicht gestartet"
warteAuf "Spiel: die Spieloberflaeche steht" || scheitere "Der Spielbildschirm erschien nicht"
sleep 1
bild erste-seite

# The first page: hire builders in the staff window (the status bar's fourth slot, "Personal").
read -r x y < <(punktIn 0.5 0.5 "$(rechteck StatusLeiste)" "$(rechteck StatusLeiste_Steuerung)" \
  "$(rechteck StatusLeiste_Steuerung_Slot4)")
bisMehr "Spielzustand: Fenster [0-9]* offen" klickBei "$x" "$y" || scheitere "Das Personalfenster ging nicht auf"
bild personal
read -r x y < <(punktIn 0.5 0.5 "$(rechteck Menue)" "$(rechteck UnterMenue)" "$(rechteck AgentenMenueBauarbeiterEinstellen)")
for n in 1 2; do
  bisMehr "stellt ein: Bauarbeiter, jetzt $n" klickBei "$x" "$y" || scheitere "Der Knopf stellte keinen ${n}. Bauarbeiter ein"
done
bild bauarbeiter

# The panel's next page: choose "Fußweg bauen" on a builder's infrastructure page.
vor() {
  read -r x y < <(punktIn 0.5 0.5 "$(rechteck TutorialIngameAnzeiger)" "$(rechteck TutorialIngameAnzeiger_Vor)")
  klickBei "$x" "$y"
}
vor
bild zweite-seite
# What the game view did on the map: an order sent, a refusal said where the pointer was, a building
# placed. Clicks meant for a window's cross must leave no such line.
AUF_DER_KARTE="Spielansicht: .* abgeschickt\|Spielansicht: abgelehnt bei\|Spielansicht: Bauauftrag"
punkt() { echo "$(pixel "$breite" "$1") $(pixel "$hoehe" "$2")"; }
# The pointer moved in steps that frames can follow, with the left button held.
schiebeZu() {
  local x1="$1" y1="$2" x2="$3" y2="$4" i
  for i in 1 2 3 4 5 6; do
    xdo mousemove --window "$fenster" $((x1 + (x2 - x1) * i / 6)) $((y1 + (y2 - y1) * i / 6)) sleep 0.2
  done
}
read -r KREUZ_X KREUZ_Y < <(punktIn 0.5 0.5 "$(rechteck Menue)" "$(rechteck MenueSchliessen)")
# A point of the map left of the windows, right of the tutorial's panel, above the status bar.
KARTE_X=40; KARTE_Y=30

# How people click a cross: once; twice quickly (the second press falls where the window was); pressed
# on the cross and let go over the map; pressed on the map and let go on the cross.
kreuzKlick() {
  local art="$1" kx ky mx my
  read -r kx ky < <(punkt "$KREUZ_X" "$KREUZ_Y")
  read -r mx my < <(punkt "$KARTE_X" "$KARTE_Y")
  case "$art" in
    einmal) xdo mousemove --window "$fenster" "$kx" "$ky" sleep 0.4 mousedown 1 sleep 0.15 mouseup 1 ;;
    doppelt) xdo mousemove --window "$fenster" "$kx" "$ky" sleep 0.4 click --repeat 2 --delay 90 1 ;;
    kreuzZurKarte)
      xdo mousemove --window "$fenster" "$kx" "$ky" sleep 0.4 mousedown 1 sleep 0.3
      schiebeZu "$kx" "$ky" "$mx" "$my"; xdo mouseup 1 ;;
    karteZumKreuz)
      xdo mousemove --window "$fenster" "$mx" "$my" sleep 0.4 mousedown 1 sleep 0.3
      schiebeZu "$mx" "$my" "$kx" "$ky"; xdo mouseup 1 ;;
  esac
}

# A builder's window open on the page given, the tool of the cell given chosen (the game logs its mode),
# and the window still on the screen with its cross; then the cross is clicked in the way given. A
# click that begins and ends on the cross closes the window; one whose press or release was the map's
# leaves it open with its tool, and a drag begun on the map ends where it was let go over the window.
# What the clicks did on the map is counted once the next window has opened, when all of it is logged:
# nothing, but for the press on the map of a tool that acts as it goes down (raising land).
kartenZeilen=0; erlaubt=0; vorigerKlick=""
pruefeVorigenKlick() {
  local jetzt
  jetzt=$(zaehle "$AUF_DER_KARTE")
  [ -z "$vorigerKlick" ] || [ $((jetzt - kartenZeilen)) -le "$erlaubt" ] || {
    grep "$AUF_DER_KARTE" "$AUSGABE" | tail -n $((jetzt - kartenZeilen))
    scheitere "Der Klick $vorigerKlick auf das Kreuz wirkte auf der Karte"
  }
}
kreuzMitWerkzeug() {
  local seite="$1" spalte="$2" zeile="$3" modus="$4" druck="$5" art="$6" zu vorher
  naechsterBauarbeiterSeite $SEITENKNOPF "$seite"
  pruefeVorigenKlick
  read -r x y < <(zelle "$spalte" "$zeile")
  bisMehr "Spielzustand: Werkzeug $modus\$" klickBei "$x" "$y" || scheitere "Das Werkzeug $modus liess sich nicht waehlen"
  zu=$(zaehle "Spielzustand: Fenster [0-9]* zu")
  vorher=$(zaehle "Spielansicht: Ziehen ausserhalb der Karte losgelassen")
  kartenZeilen=$(zaehle "$AUF_DER_KARTE"); vorigerKlick="$art mit dem Werkzeug $modus"
  erlaubt=$([ "$art" = karteZumKreuz ] && [ "$druck" = 1 ] && echo 1 || echo 0)
  kreuzKlick "$art"
  case "$art" in
    einmal|doppelt)
      warteAufMehr "Spielzustand: Fenster [0-9]* zu" "$zu" ||
        scheitere "Der Klick ($art) auf das Kreuz schloss das Fenster mit dem Werkzeug $modus nicht" ;;
    *)
      if [ "$art" = karteZumKreuz ] && [ "$druck" = 0 ]; then
        warteAufMehr "Spielansicht: Ziehen ausserhalb der Karte losgelassen" "$vorher" ||
          scheitere "Das Ziehen von der Karte auf das Kreuz endete nicht (Werkzeug $modus)"
      fi
      bild "kreuz-$modus-$art"
      bisMehr "Spielzustand: Werkzeug 8\$" taste Escape || scheitere "Nach $art war das Werkzeug $modus nicht mehr gewaehlt"
      [ "$(zaehle "Spielzustand: Fenster [0-9]* zu")" -eq "$zu" ] ||
        scheitere "Ein Klick, der nur halb auf dem Kreuz lag ($art), schloss das Fenster (Werkzeug $modus)"
      # The cross still closes its window.
      kreuzKlick einmal
      warteAufMehr "Spielzustand: Fenster [0-9]* zu" "$zu" || scheitere "Nach $art schloss das Kreuz sein Fenster nicht mehr" ;;
  esac
  bild "kreuz-$modus-$art-danach"
}

# The tools: "Fußweg bauen", as the tutorial's page says, whose window steps aside for the map and
# leaves its cross where it stood, and demolishing (infrastructure page); raising and lowering land,
# which act as the button goes down, and turning ground to grass (terrain page), which leave the
# window on the screen: "page column row mode acts-on-press".
while read -r seite spalte zeile modus druck; do
  # The command page's cell of each page: infrastructure 6 0, terrain 1 1.
  SEITENKNOPF=$([ "$seite" = 7 ] && echo "6 0" || echo "1 1")
  for art in einmal doppelt kreuzZurKarte karteZumKreuz; do
    kreuzMitWerkzeug "$seite" "$spalte" "$zeile" "$modus" "$druck" "$art"
  done
done <<'TABELLE'
7 8 2 4 0
7 7 3 6 0
8 7 1 2 1
8 8 1 1 1
8 0 0 30 0
TABELLE

# The page's own tool, "Fußweg bauen", hides the window as it is chosen: the second press of a quick
# double click on its button falls on the map where the window stood, and lays nothing. Escape leaves
# the tool, and once the game has logged that, every earlier click has been handled.
naechsterBauarbeiterSeite 6 0 7
pruefeVorigenKlick
bild infrastruktur
kartenZeilen=$(zaehle "$AUF_DER_KARTE")
read -r x y < <(zelle 8 2)
bisMehr "Spielzustand: Werkzeug 4\$" xdo mousemove --window "$fenster" "$(pixel "$breite" "$x")" "$(pixel "$hoehe" "$y")" \
  sleep 0.4 click --repeat 2 --delay 90 1 || scheitere "Das Wegewerkzeug liess sich nicht waehlen"
bild fusswegwerkzeug
bisMehr "Spielzustand: Werkzeug 8\$" taste Escape || scheitere "Escape liess das Wegewerkzeug nicht los"
[ "$(zaehle "$AUF_DER_KARTE")" -eq "$kartenZeilen" ] || {
  grep "$AUF_DER_KARTE" "$AUSGABE" | tail -3
  scheitere "Der zweite Klick auf den Knopf des Wegewerkzeugs wirkte auf der Karte"
}

# Saved through the toucan menu's save button, and the program closed.
speichereUeberTukan
bild gespeichert
# The save is named after the chapter, whose name has an umlaut: it is read under a plain name.
neu=$(ls -t "$SPIELSTAENDE"/*.sav 2>/dev/null | grep -av "/Autosave.sav$" | head -1)
[ -n "$neu" ] || scheitere "Kein Spielstand in $SPIELSTAENDE"
spielstand="$ORDNER/tutorial.sav"
cp "$neu" "$spielstand" || scheitere "Der Spielstand $neu liess sich nicht kopieren"
schliesseFenster
erwarteSauberesEnde "das Schliessen im Tutorial"

# What the player finds in his game: none of those clicks built or paid for anything. The map holds
# the airport and the office it started with, no building site, and nothing was spent on building.
[ -f "$spielstand" ] || { echo "Spielstand $spielstand fehlt"; exit 1; }
stand=$(cd "$ORDNER" && timeout 300 "$LAEUFER" --daten "$ORDNER/daten" --spielstand "$spielstand" --schritte 0 2>/dev/null)
echo "$stand" | grep "^Ende:\|^Ausgaben Spieler:"
echo "$stand" | grep -q "^Ende: .* | Gebaeude 2 |" || { echo "Gebaut wurde etwas:"; echo "$stand"; exit 1; }
echo "$stand" | grep -q "^Ausgaben Spieler: .* | Baukosten 0 |" || { echo "Bezahlt wurde Gebautes:"; echo "$stand"; exit 1; }
echo "$stand" | grep -q "Baustellen 0$" || { echo "Eine Baustelle steht:"; echo "$stand"; exit 1; }

# And the chapter still brings guests: from that save, a newcomer does what the pages say (a footpath
# from the office's path, a hotel touching it, a restaurant and an attraction) with the builders hired
# with the mouse, and within four weeks guests have booked the hotel.
weiter=$(cd "$ORDNER" && timeout 600 "$LAEUFER" --daten "$ORDNER/daten" --spielstand "$spielstand" --neuling 3 \
  --schritte $((4 * 7 * 1500)) 2>/dev/null)
echo "$weiter" | grep "Platz 1 Mensch\|^Neuling:"
gebucht=$(echo "$weiter" | grep "Platz 1 Mensch" | tail -1 | sed -n 's/.*(Buchungen bisher \([0-9]*\)).*/\1/p')
[ -n "$gebucht" ] && [ "$gebucht" -gt 0 ] || { echo "Keine Urlauber kamen:"; echo "$weiter"; exit 1; }
echo "Mit der Maus: Kapitel 2 gestartet, Bauarbeiter eingestellt, jedes Kreuz mit gewaehltem Werkzeug geschlossen," \
  "nichts gebaut; danach $gebucht Buchungen; Bildschirmfotos in $BILDER"
