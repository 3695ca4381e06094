#!/usr/bin/env bash
# Three windows meet in one network game's lobby as new players do, and nobody plays: the host Anna
# opens a game, Bert joins from the server list, Anna gives the two other seats to the computer.
# Carla, from her server list, finds the game full, tries anyway and is told so; "Ja" while it is full
# tries again and says so; Anna opens a seat and Carla answers "Ja" once and is in the lobby. Anna
# throws Carla out, and Carla's window says why. Back in her server list, Carla sees the game full and
# open again as Anna closes and opens the seat, without "Aktualisieren". Bert sends an empty chat line
# (nothing goes out) and a real one (Anna reads it); then his program stops answering and Anna's lobby
# frees his seat. Carla's name field marks her name when clicked, and the name typed replaces it.
# Checked as the players would: each window's log and the name file; the screenshots of each step
# (kept in the scratch folder's "bilder") show the rest. Every wait is for a log line with a deadline.
# Not a CTest entry (the faults it found are held by unit tests): run it by hand after a change to
# the lobby, best in a network namespace of its own, so that no other game on this machine answers
# the search or holds the game's port:
#   unshare -n bash -c 'ip link set lo up; xvfb-run -a -s "-screen 0 1280x1024x24 -noreset" \
#     bash app/LobbyFenster.sh build/test/bin/Feriant_d data /tmp/lobby app'
# Called with: program, data root, scratch folder, folder of this script.
set -uo pipefail
PROGRAMM="$1"; DATEN="$2"; BASIS="$3"; HIER="$4"
ORDNER="$BASIS/fenster1"
source "$HIER/FensterTestHilfen.sh"
BILDER="$BASIS/bilder"
source "$HIER/DreiFensterHilfen.sh"

# Waits up to $2 seconds (40 unless given) for a line in the log of window $1's program.
warteIn() {
  local datei="$BASIS/fenster$1/ausgabe.txt" bis=$((SECONDS + ${3:-40}))
  while [ $SECONDS -lt $bis ]; do
    grep -q "$2" "$datei" && return 0
    sleep 0.2
  done
  return 1
}
# How often the pattern stands in window $1's log.
zaehle() { grep -c "$2" "$BASIS/fenster$1/ausgabe.txt"; }

rm -rf "$BASIS" && mkdir -p "$BILDER"
echo "Bildschirmfotos in $BILDER"
starteDreiFenster

# A point of the host's lobby (inside the create-game page's scenario panel).
inDerLobby() { local fx="$1" fy="$2"; shift 2; aufDerSeite "$fx" "$fy" HM_Hintergrund_Kampagne HM_Hintergrund_Kampagne_Szenario "$@"; }
sitzeZeile() { grep -o "Lobby: Sitze .*" "$BASIS/fenster1/ausgabe.txt" | tail -1; }
# Repeats an action until the host's last seat line matches, at most five times.
bisSitze() {
  local muster="$1"; shift
  for _ in 1 2 3 4 5; do
    "$@"
    for _ in $(seq 1 50); do
      sitzeZeile | grep -q "$muster" && return 0
      sleep 0.1
    done
  done
  return 1
}
# The host's seat $1 (1 to 4) one step on with its right arrow ($2 = 0.95) or back with its left (0.54).
klickeSitz() {
  local x y
  read -r x y < <(inDerLobby "$2" 0.5 "HM_Spieler$1SpinButton")
  klickBei "$x" "$y"
}

# The host opens a game on the first network map.
mehrspielerSeite 1 HM_MultiPlayerKnopfSpielErstellen "Kapitelauswahl: .*multiplayer.dat mit "
read -r x y < <(aufDerSeite 0.5 0.5 HM_Hintergrund_Kampagne "HM_FilmSchnipselBild0")
bis "Kapitel: Eintrag 0 " klickBei "$x" "$y" || scheitere "Die Karte liess sich nicht waehlen"
warteAuf "Netzwerk: das Spiel .* ist eroeffnet" || scheitere "Das Netzwerkspiel wurde nicht eroeffnet"
bild lobby

# Bert joins from the server list.
mehrspielerSeite 2 HM_MultiPlayerKnopfServerListe "Serverliste: Suche nach Spielen"
read -r x y < <(aufDerSeite 0.5 0.5 HM_Kampagne_AusSzenarioZurueck)
bis "Serverliste: [1-9][0-9]* Spiel" klickBei "$x" "$y" || scheitere "Bert fand das Spiel nicht"
read -r x y < <(aufDerSeite 0.3 0.03 HM_SpielLaden_ListBox)
klickBei "$x" "$y"
read -r x y < <(aufDerSeite 0.5 0.5 HM_Kampagne_SzenarioStarten)
bis "Netzwerk: dem Spiel beigetreten als \"Bert\"" klickBei "$x" "$y" || scheitere "Bert kam nicht ins Spiel"
bild beigetreten

# The host fills seats 3 and 4 with computer players: the game is full.
waehleFenster 1
bisSitze "Lobby: Sitze Host, Netz" true || scheitere "Der Host sah Bert nicht sitzen"
bisSitze "Lobby: Sitze Host, Netz[^,]*, Computer" klickeSitz 3 0.95 || scheitere "Sitz 3 wurde kein Computer: $(sitzeZeile)"
bisSitze "Lobby: Sitze Host, Netz[^,]*, Computer, Computer" klickeSitz 4 0.95 || scheitere "Sitz 4 wurde kein Computer: $(sitzeZeile)"
sitzeZeile
bild voll

# Carla's server list lists it as full (the list logs each row as it shows it).
mehrspielerSeite 3 HM_MultiPlayerKnopfServerListe "Serverliste: Suche nach Spielen"
warteIn 3 "Serverliste: [1-9][0-9]* Spiel" || scheitere "Carlas Serverliste fand das Spiel nicht"
warteIn 3 "Serverliste: Zeile 1: .* voll" || scheitere "Carlas Serverliste nannte das Spiel nicht voll"
bild serverliste-voll
read -r x y < <(aufDerSeite 0.3 0.03 HM_SpielLaden_ListBox)
klickBei "$x" "$y"
read -r x y < <(aufDerSeite 0.5 0.5 HM_Kampagne_SzenarioStarten)
bis "Netzwerk: Beitritt gescheitert" klickBei "$x" "$y" || scheitere "Carla wurde nicht abgewiesen"
grep "Beitritt gescheitert" "$AUSGABE" | tail -1
bild abgewiesen

# "Ja" while the game is still full tries again, and is told again.
for runde in 1 2; do
  vorher=$(zaehle 3 "Netzwerk: Beitritt gescheitert")
  read -r x y < <(aufDerSeite 0.5 0.5 HM_Kampagne_SzenarioStarten)
  klickBei "$x" "$y"
  bis=$((SECONDS + 30))
  until [ "$(zaehle 3 "Netzwerk: Beitritt gescheitert")" -gt "$vorher" ] || [ $SECONDS -ge $bis ]; do sleep 0.2; done
  [ "$(zaehle 3 "Netzwerk: Beitritt gescheitert")" -gt "$vorher" ] || { bild ja-voll-ohne-wirkung; scheitere "Ja im vollen Spiel versuchte es nicht erneut (Runde $runde)"; }
  bild ja-voll-$runde
done

# The host opens seat 4 again; Carla answers "Ja" once, as a player would, and is let in.
waehleFenster 1
bisSitze "Lobby: Sitze Host, Netz[^,]*, Computer, Frei" klickeSitz 4 0.54 || scheitere "Sitz 4 wurde nicht frei: $(sitzeZeile)"
sitzeZeile
waehleFenster 3
read -r x y < <(aufDerSeite 0.5 0.5 HM_Kampagne_SzenarioStarten)
klickBei "$x" "$y"
if ! warteIn 3 "Netzwerk: dem Spiel beigetreten als \"Carla\"" 30; then
  bild ja-ohne-wirkung
  scheitere "Carla kam nach Ja nicht ins Spiel"
fi
bild ja-beigetreten
bisSitze "Lobby: Sitze Host, Netz[^,]*, Computer, Netz" true || scheitere "Der Host sah Carla nicht sitzen: $(sitzeZeile)"

# The host throws Carla out: her seat's left arrow, then "Ja" in the question.
waehleFenster 1
bild vor-rauswurf
read -r x y < <(inDerLobby 0.5 0.5 HM_Kampagne_SzenarioStarten)
raus() { klickeSitz 4 0.54; bild rauswurf-frage; klickBei "$x" "$y"; }
bisSitze "Lobby: Sitze Host, Netz[^,]*, Computer, Frei" raus || scheitere "Carla wurde nicht rausgeworfen: $(sitzeZeile)"
bild nach-rauswurf
waehleFenster 3
warteIn 3 "Netzwerk: vom Host aus dem Spiel ausgeschlossen" || scheitere "Carla hoerte nicht, dass sie rausgeworfen wurde"
bild rausgeworfen

# Carla goes back to her server list and watches the game turn full and open, without "Aktualisieren".
listeZeigt() {
  local bis=$((SECONDS + 30))
  while [ $SECONDS -lt $bis ]; do
    grep "Serverliste: Zeile 1: " "$BASIS/fenster3/ausgabe.txt" | tail -1 | grep -q "$1" && return 0
    sleep 0.3
  done
  return 1
}
read -r x y < <(aufDerSeite 0.5 0.5 HM_Kampagne_AusSzenarioZurueck)
klickBei "$x" "$y"
bild zurueck-in-der-serverliste
waehleFenster 1
bisSitze "Lobby: Sitze Host, Netz[^,]*, Computer, Computer" klickeSitz 4 0.95 || scheitere "Sitz 4 wurde kein Computer: $(sitzeZeile)"
waehleFenster 3
listeZeigt "voll$" || { bild serverliste-nicht-voll; scheitere "Carlas Liste zeigte das Spiel nicht wieder voll"; }
bild serverliste-wieder-voll
waehleFenster 1
bisSitze "Lobby: Sitze Host, Netz[^,]*, Computer, Frei" klickeSitz 4 0.54 || scheitere "Sitz 4 wurde nicht frei: $(sitzeZeile)"
waehleFenster 3
listeZeigt "[0-9])$" || { bild serverliste-bleibt-voll; scheitere "Carlas Liste zeigte das Spiel weiter voll"; }
bild serverliste-offen
grep "Serverliste: Zeile 1: " "$AUSGABE"

# Bert's chat: Enter in the empty field sends nothing, a line sends "Bert: Hallo" to Anna.
waehleFenster 2
read -r x y < <(punktIn 0.5 0.5 "$(rechteck HM_MultiPlayerChatFenster)" "$(rechteck HM_Text_ChatEingabe)")
klickBei "$x" "$y"
taste Return
bild chat-leer-gesendet
klickBei "$x" "$y"
xdo windowfocus "$fenster" sleep 0.2 type --delay 150 "Hallo"
taste Return
bild chat-gesendet
waehleFenster 1
sleep 2
bild chat-bei-anna

# Bert's program stops answering (as a machine that hangs): the host frees his seat.
kill -STOP "${PIDS[2]}"
angehalten=$SECONDS
bis=$((SECONDS + 120))
until sitzeZeile | grep -q "Lobby: Sitze Host, Frei" || [ $SECONDS -ge $bis ]; do sleep 0.5; done
sitzeZeile | grep -q "Lobby: Sitze Host, Frei" || { kill -CONT "${PIDS[2]}"; scheitere "Berts Sitz blieb belegt: $(sitzeZeile)"; }
echo "Berts Sitz frei nach $((SECONDS - angehalten)) s"
bild bert-still
kill -CONT "${PIDS[2]}"

# Carla's name page: the field's name is marked when clicked, so that typing replaces it.
waehleFenster 3
mehrspielerMenue
read -r x y < <(punktIn 0.5 0.5 "$(rechteck HM_RadioGruppe)" "$(rechteck HM_MultiPlayerKnopfSpielerName)")
klickBei "$x" "$y"
bild namensseite
read -r x y < <(aufDerSeite 0.5 0.5 HM_MultiPlayer_NamenseingabeBox)
klickBei "$x" "$y"
bild name-geklickt
xdo windowfocus "$fenster" sleep 0.2 type --delay 150 "Dora"
taste Return
bild name-getippt
name=$(cat "$ORDNER/daten/benutzer/config/SpielerName.Dat")
echo "Carlas Name nach dem Tippen: $name"
[ "$name" = "Dora" ] || scheitere "Der Name wurde nicht ersetzt: $name"

echo "Lobby in drei Fenstern: voll, Ja, Rauswurf, Serverliste, Chat, stiller Gast, Name; Bilder in $BILDER"
