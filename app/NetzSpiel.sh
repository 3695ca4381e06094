#!/usr/bin/env bash
# Three players play one network game on this machine, each in a window of his own, as testers do:
# every window has its own data root (its own user and configuration folders, its own log). The
# first player opens the game through the multiplayer menu's create-game page on one of the network
# maps (drawn for each run and printed, so that no one layout is what the test is tuned on); the
# second finds it in the server list, the third joins by typing the address. Both report ready, the
# host puts a computer player on the last seat where the lobby offers it, and starts. Then in every
# window the player hires three builders, lays a footpath from his office's path (in the deep sea a
# tube, whose outer end he closes with a lock so that it runs dry) and orders a hotel, a restaurant
# and an attraction beside it with the mouse, and the game runs on while the guests come (a network game
# steps in one beat on every machine: it has no top speed). Checked afterwards as the players would:
# no window logged a divergence or a crash, all three programs still run, every window logged every
# player's hotel, restaurant and attraction finished at the field of his order, and every human player earns:
# the day's figures every window logs for every player (the same in all three: they step one game)
# show guests booked in his hotels and income from them. Every wait is for a log line or a file,
# with a deadline. The screenshots of each window at each step stay in the scratch folder's "bilder"
# as the test's artefacts. Needs a display (Xvfb) and ImageMagick's import.
# Called by CTest with: program, data root, scratch folder, folder of this script.
# FERIANT_NETZKARTE=0, 1 or 2 chooses the map instead of the draw; FERIANT_NETZSPIEL_NACHLAUF the
# seconds of play once every building stands (see below).
set -uo pipefail
PROGRAMM="$1"; DATEN="$2"; BASIS="$3"; HIER="$4"
ORDNER="$BASIS/fenster1"
source "$HIER/FensterTestHilfen.sh"
BILDER="$BASIS/bilder"
source "$HIER/DreiFensterHilfen.sh"
declare -a BUERO BUEROPIXEL WEG ENDE

rm -rf "$BASIS" && mkdir -p "$BILDER"
echo "Bildschirmfotos in $BILDER"
# The deep sea (entry 2) runs only when chosen: its locks and drying tubes take far longer than CI's
# budget, so the draw keeps to the beach and the savanna.
KARTE="${FERIANT_NETZKARTE:-$((RANDOM % 2))}"
echo "Karte: Eintrag $KARTE der Netzwerkkarten"
# The film strip's order of the maps, and each setting's hotel and restaurant of middle rank.
HOTELS=(Bungalowanlage Safarilodge Kuppelhotel)
RESTAURANTS=(Fischrestaurant Buschrestaurant Algenrestaurant)
# And an attraction of the relaxation page that each setting offers.
ATTRAKTIONEN=(Massagesalon Teehaus Tiefseebad)
starteDreiFenster


# The host: the create-game page lists the network maps on its film strip; the chosen one opens the
# host's lobby, which opens the session at once.
mehrspielerSeite 1 HM_MultiPlayerKnopfSpielErstellen "Kapitelauswahl: .*multiplayer.dat mit "
bild netzwerkkarten
read -r x y < <(aufDerSeite 0.5 0.5 HM_Hintergrund_Kampagne "HM_FilmSchnipselBild$KARTE")
bis "Kapitel: Eintrag $KARTE " klickBei "$x" "$y" || scheitere "Die Karte $KARTE liess sich nicht waehlen"
warteAuf "Netzwerk: das Spiel .* ist eroeffnet" || scheitere "Das Netzwerkspiel wurde nicht eroeffnet"
grep -o "Kapitel: Eintrag $KARTE .*" "$AUSGABE" | tail -1
bild lobby

# The second player looks for it in the server list; the list searches again by itself, and the
# refresh button asks at once.
mehrspielerSeite 2 HM_MultiPlayerKnopfServerListe "Serverliste: Suche nach Spielen"
read -r x y < <(aufDerSeite 0.5 0.5 HM_Kampagne_AusSzenarioZurueck)
bis "Serverliste: [1-9][0-9]* Spiel" klickBei "$x" "$y" || scheitere "Die Serverliste fand das Spiel nicht"
bild serverliste
# The first row, then "Verbinden".
read -r x y < <(aufDerSeite 0.3 0.03 HM_SpielLaden_ListBox)
klickBei "$x" "$y"
read -r x y < <(aufDerSeite 0.5 0.5 HM_Kampagne_SzenarioStarten)
bis "Netzwerk: dem Spiel beigetreten als \"Bert\"" klickBei "$x" "$y" || scheitere "Bert kam nicht ins Spiel"
bild beigetreten

# The third types the host's address.
mehrspielerSeite 3 HM_MultiPlayerKnopfIPAdresse "IP-Adresse: Eingabe offen"
read -r x y < <(aufDerSeite 0.5 0.5 HM_Text_IPAdressEingabe)
# What an earlier try typed is deleted first: a busy machine may log the address only after the
# next try began.
tippeAdresse() {
  klickBei "$x" "$y"
  xdo windowfocus "$fenster" sleep 0.2 key --delay 80 --repeat 20 BackSpace sleep 0.2 type --delay 150 "127.0.0.1"
  taste Return
}
bis "IP-Adresse: \"127.0.0.1\" gemerkt" tippeAdresse || scheitere "Die Adresse wurde nicht angenommen"
bild adresse
read -r x y < <(aufDerSeite 0.5 0.5 HM_Kampagne_SzenarioStarten)
bis "Netzwerk: dem Spiel beigetreten als \"Carla\"" klickBei "$x" "$y" || scheitere "Carla kam nicht ins Spiel"
bild beigetreten

# Both guests report ready with their lobby's switch, where the host's start button stands.
for i in 2 3; do
  waehleFenster "$i"
  read -r x y < <(aufDerSeite 0.5 0.5 HM_Hintergrund_Kampagne_Szenario HM_Kampagne_SzenarioStarten)
  bis "Lobby: bereit gemeldet" klickBei "$x" "$y" || scheitere "${NAMEN[$((i - 1))]} meldete sich nicht bereit"
  bild bereit
done

# The host sees both seated; the last seat's right arrow turns it from open to a computer player,
# where the map has a fourth seat.
waehleFenster 1
bis "Lobby: Sitze Host, Netz, Netz" true || scheitere "Der Host sah die beiden Mitspieler nicht sitzen"
sitze=$(grep -o "Lobby: Sitze .*" "$AUSGABE" | tail -1)
echo "$sitze"
if [[ "$sitze" == *"Netz, Netz, Frei"* ]]; then
  read -r x y < <(aufDerSeite 0.95 0.5 HM_Hintergrund_Kampagne HM_Hintergrund_Kampagne_Szenario HM_Spieler4SpinButton)
  bis "Lobby: Sitze Host, Netz, Netz, Computer" klickBei "$x" "$y" || scheitere "Kein Computerspieler auf dem vierten Sitz"
fi
warteAuf "Lobby: Sitze Host, Netz, Netz[^(]*; Start frei" || scheitere "Der Start blieb gesperrt: $(grep -o "Lobby: Sitze .*" "$AUSGABE" | tail -1)"
bild lobby-voll
read -r x y < <(aufDerSeite 0.5 0.5 HM_Hintergrund_Kampagne HM_Hintergrund_Kampagne_Szenario HM_Kampagne_SzenarioStarten)
bis "Spielstart: die Simulation laeuft" klickBei "$x" "$y" || scheitere "Der Startknopf startete nicht"
for i in 1 2 3; do
  AUSGABE="$BASIS/fenster$i/ausgabe.txt"; pid="${PIDS[$i]}"
  warteAuf "Spiel: die Spieloberflaeche steht" || scheitere "Fenster $i zeigte das Spiel nicht"
done

# The screen position of a field, from where the game shows the player's office ("x y" in per cent of
# the window): a field's pixel on the flat map is (column / 2 * 150 + row odd * 75, row / 2 * 88 +
# column odd * 44), and the office stands where the log says.
aufDemSchirm() {
  awk -v s="$1" -v z="$2" -v b="$buero" -v p="$bueroPixel" -v w="$breite" -v h="$hoehe" 'function px(c, r) { return int(c / 2) * 150 - (c < 0 && c % 2 != 0 ? 150 : 0) + (r % 2 != 0 ? 75 : 0) }
    function py(c, r) { return int(r / 2) * 88 - (r < 0 && r % 2 != 0 ? 88 : 0) + (c % 2 != 0 ? 44 : 0) }
    BEGIN { split(b, o, ","); split(p, q, ",")
      x = q[1] + px(s, z) - px(o[1], o[2]); y = q[2] + py(s, z) - py(o[1], o[2])
      printf "%.2f %.2f", 100 * x / w, 100 * y / h }'
}

# In every window: three builders; a footpath that leaves the office's own path a few fields towards
# the airport and runs off to the side; the hotel and the restaurant on places beside those paths.
# The network maps lay each office's path from the field beside its entrance diagonally towards the
# airport's exit (38,38), turned with the office a quarter round the exit from seat to seat.
for i in 1 2 3; do
  waehleFenster "$i"
  messeFenster; merkeFenster "$i"
  bild spielbeginn
  name="${NAMEN[$((i - 1))]}"
  stelleBauarbeiterEin "$name" 3
  zeile=$(grep -o "Spiel: das eigene Buero bei .*" "$AUSGABE" | tail -1)
  [ -n "$zeile" ] || scheitere "Fenster $i nennt das eigene Buero nicht"
  echo "Fenster $i ($name): $zeile"
  buero=$(echo "$zeile" | sed 's/.* bei \([0-9]*,[0-9]*\), auf .*/\1/')
  bueroPixel=$(echo "$zeile" | sed 's/.*auf dem Schirm bei //')
  read -r bs bz <<<"${buero/,/ }"
  # The office's middle (+1,0) from the exit gives the quarter; the path starts beside the entrance
  # and leads on diagonally, away from the office.
  read -r ws wz ss sz < <(awk -v s="$bs" -v z="$bz" 'BEGIN { dx = s + 1 - 38; dz = z - 38
    if (dx > 0 && dz < 0) print -1, 1, -2, 1; else if (dx < 0 && dz < 0) print 1, 1, 1, 2
    else if (dx < 0 && dz > 0) print 1, -1, 2, -1; else print -1, -1, -1, -2 }')
  start_s=$((bs + 1 + ss + ws)); start_z=$((bz + sz + wz))
  ende_s=$((start_s + 3 * ws)); ende_z=$((start_z - 3 * wz))
  read -r x1 y1 < <(aufDemSchirm "$start_s" "$start_z")
  read -r x2 y2 < <(aufDemSchirm "$ende_s" "$ende_z")
  echo "Fenster $i: Fussweg von $start_s,$start_z bis $ende_s,$ende_z (auf dem Schirm $x1 $y1 bis $x2 $y2)"
  waehleFusswegWerkzeug
  bisMehr "Spielansicht: Wegauftrag" ziehe "$x1" "$y1" "$x2" "$y2" || scheitere "Fenster $i: der Fussweg wurde nicht angenommen"
  grep -o "Spielansicht: Wegauftrag .*" "$AUSGABE" | tail -1
  bild fussweg
  bisMehr "$OHNE_TYP" taste Escape || scheitere "Escape liess das Wegewerkzeug nicht los"
  BUERO[$i]="$buero"; BUEROPIXEL[$i]="$bueroPixel"; WEG[$i]="$start_s $start_z $ws $wz"
  # Where the drag ended, as the game took it: the tube's outer end.
  ENDE[$i]=$(grep -o "Spielansicht: Wegauftrag .*" "$AUSGABE" | tail -1 | sed 's/.* bis (\(-*[0-9]*\),\(-*[0-9]*\))$/\1 \2/')
done

# A field's pixel on the flat map ("x y").
flach() {
  awk -v s="$1" -v z="$2" 'BEGIN { printf "%d %d", int(s / 2) * 150 - (s < 0 && s % 2 != 0 ? 150 : 0) + (z % 2 != 0 ? 75 : 0),
    int(z / 2) * 88 - (z < 0 && z % 2 != 0 ? 88 : 0) + (s % 2 != 0 ? 44 : 0) }'
}

# The view turned with the arrow keys until the field given stands near the middle of the screen, as
# a player scrolls to where he builds next: a new path may run to the edge of the screen, and the
# places on its far side would lie off it. Each tap moves the view by a step, and the game logs where
# it left the view; from there the office's place on the screen is reckoned anew (the office's pixel
# on the flat map less the view's position), so that every later aim follows the view.
zeigeInDerMitte() {
  local x y n taste vorher fx fy vx vy
  read -r x y < <(aufDemSchirm "$1" "$2")
  for achse in x y; do
    if [ "$achse" = x ]; then
      n=$(awk -v p="$x" -v b="$breite" 'BEGIN { printf "%d", (p - 50) * b / 100 / 14 }'); taste=Right
    else
      n=$(awk -v p="$y" -v h="$hoehe" 'BEGIN { printf "%d", (p - 45) * h / 100 / 14 }'); taste=Down
    fi
    [ "$n" -lt 0 ] && { n=$((-n)); [ "$taste" = Right ] && taste=Left || taste=Up; }
    [ "$n" -eq 0 ] && continue
    vorher=$(zaehle "Spieloberflaeche: Ansicht mit der Tastatur bei ")
    xdo windowfocus "$fenster" sleep 0.2 key --repeat "$n" --delay 120 "$taste" sleep 0.4
    warteAufMehr "Spieloberflaeche: Ansicht mit der Tastatur bei " "$vorher" ||
      scheitere "Fenster $i: die Pfeiltaste $taste verschob die Ansicht nicht"
  done
  # The last tap's line, once no more come.
  until vorher=$(zaehle "Spieloberflaeche: Ansicht mit der Tastatur bei "); sleep 1
    [ "$(zaehle "Spieloberflaeche: Ansicht mit der Tastatur bei ")" -eq "$vorher" ]; do :; done
  read -r vx vy < <(grep -o "Spieloberflaeche: Ansicht mit der Tastatur bei -*[0-9]*,-*[0-9]*" "$AUSGABE" | tail -1 |
    sed 's/.* bei \(-*[0-9]*\),\(-*[0-9]*\)$/\1 \2/')
  [ -n "$vx" ] || scheitere "Fenster $i: die Ansicht nach den Pfeiltasten ist nicht im Protokoll"
  read -r fx fy < <(flach "${buero%,*}" "${buero#*,}")
  bueroPixel="$((fx - vx)),$((fy - vy))"
  read -r x y < <(aufDemSchirm "$1" "$2")
  echo "Fenster $i: Ansicht bei $vx,$vy, das Buero auf dem Schirm bei $bueroPixel, das Feld $1,$2 bei $x $y"
  BUEROPIXEL[$i]="$bueroPixel"
}

# A whole number of the game's constants, as the data root ships it.
konstante() { sed -n "s/^$1 = \([0-9]*\).*/\1/p" "$DATEN/global/data/config/konstanten.cfg" | head -1; }

# In the deep sea each new tube runs full through its open end. Every player sets a lock on its outer
# end (not the end at the office's dry tube), as the campaign's page tells him: the lock tool of the
# builder's infrastructure page on that field. The field is a footpath only once his builder laid
# it, and until then the game refuses the lock ("gehoert auf einen Fussweg"): he clicks again, for
# at most a quarter of an hour.
setzeSchleuse() {
  local x y bis=$((SECONDS + 900)) vorher gesendet="Spielansicht: CSimulationsBefehlSchleuseBauen abgeschickt"
  naechsterBauarbeiterSeite 6 0 7
  read -r x y < <(zelle "$(konstante AngestelltenMenueSchleuseBauenSpalte)" "$(konstante AngestelltenMenueSchleuseBauenZeile)")
  bisMehr "Spielzustand: Werkzeug 45\$" klickBei "$x" "$y" || scheitere "Fenster $i: das Schleusenwerkzeug liess sich nicht waehlen"
  bild schleusenwerkzeug
  read -r x y < <(aufDemSchirm "$1" "$2")
  echo "Fenster $i: Schleuse auf das aeussere Ende $1,$2 (auf dem Schirm $x $y)"
  vorher=$(grep -c "$gesendet" "$AUSGABE")
  until [ "$(grep -c "$gesendet" "$AUSGABE")" -gt "$vorher" ]; do
    [ $SECONDS -lt $bis ] ||
      scheitere "Fenster $i: keine Schleuse auf $1,$2 angenommen: $(grep "Schleuse\|abgelehnt" "$AUSGABE" | tail -1)"
    klickBei "$x" "$y"
    sleep 2
  done
  # A lock that closes no end says so: then the tube stays full.
  grep "Spielansicht: Schleuse bei ($1,$2)" "$AUSGABE" && scheitere "Fenster $i: die Schleuse schliesst kein Ende"
  bild schleuse
  bisMehr "$OHNE_TYP" taste Escape || scheitere "Escape liess das Schleusenwerkzeug nicht los"
}
if [ "$KARTE" -eq 2 ]; then
  for i in 1 2 3; do
    waehleFenster "$i"
    buero="${BUERO[$i]}"; bueroPixel="${BUEROPIXEL[$i]}"
    setzeSchleuse ${ENDE[$i]}
  done
fi

# A click may hit another field than the one aimed at (in the deep sea after the lock the view
# stood a tile from where the office's line put it), which the game names in its refusal
# ("abgelehnt bei c,r"). The shared order step then asks here where to click again, as a player
# moves the mouse onto what he meant: by as far as the field hit lies from the point clicked. Where
# the click hit its field, or the new point leaves the map's free part, there is no second click.
zieleNach() {
  local x="$1" y="$2" feld hx hy
  feld=$(grep -o "Spielansicht: abgelehnt bei -*[0-9]*,-*[0-9]*" "$AUSGABE" | tail -1 | sed 's/.* bei //')
  read -r hx hy < <(aufDemSchirm "${feld%,*}" "${feld#*,}")
  awk -v x="$x" -v y="$y" -v a="$hx" -v b="$hy" 'BEGIN { d = (a - x) ^ 2 + (b - y) ^ 2; exit !(d > 4) }' || return 1
  read -r x y < <(awk -v x="$x" -v y="$y" -v a="$hx" -v b="$hy" 'BEGIN { printf "%.2f %.2f", 2 * x - a, 2 * y - b }')
  awk -v x="$x" -v y="$y" 'BEGIN { exit !(x > 3 && x < 97 && y > 3 && y < 88 && !(x > 78 && y < 28) && !(x > 76 && y > 80)) }' || return 1
  echo "$x $y"
}

# In every window the hotel, the restaurant and the attraction: on places beside the new footpath and the office's
# path, nearest to where they meet first; only those on the map, clear of the minimap, the status
# bar and the staff window's handle above it. In the deep sea once the new tube ran dry: the game
# refuses a place its builders cannot reach through a flooded tube, and the player tries again
# until the water has gone (BESTELLEN_WARTEN, for at most a quarter of an hour).
[ "$KARTE" -eq 2 ] && BESTELLEN_WARTEN=900
for i in 1 2 3; do
  waehleFenster "$i"
  buero="${BUERO[$i]}"; bueroPixel="${BUEROPIXEL[$i]}"
  read -r start_s start_z ws wz <<<"${WEG[$i]}"
  # The new path's middle in the middle of the screen, so that places on both its sides are on it.
  read -r ende_s ende_z <<<"${ENDE[$i]}"
  zeigeInDerMitte $(((start_s + ende_s) / 2)) $(((start_z + ende_z) / 2))
  bild ansicht-verschoben
  plaetze=()
  while read -r s z; do
    read -r x y < <(aufDemSchirm "$s" "$z")
    awk -v x="$x" -v y="$y" 'BEGIN { exit !(x > 3 && x < 97 && y > 3 && y < 88 && !(x > 78 && y < 28) && !(x > 76 && y > 80)) }' && plaetze+=("$x $y")
  done < <(awk -v s="$start_s" -v z="$start_z" -v ws="$ws" -v wz="$wz" 'BEGIN {
      for (d = 1; d <= 12; d++) for (a = -3; a <= 8; a++) for (b = -4; b <= 4; b++) {
        if ((a < 0 ? -a : a) + (b < 0 ? -b : b) != d) continue
        print s + a * ws + b * ws, z + a * wz - b * wz } }')
  [ "${#plaetze[@]}" -gt 0 ] || scheitere "Fenster $i: kein Platz auf dem Schirm"
  bestelleHotelUndRestaurant "${HOTELS[$KARTE]}" "${RESTAURANTS[$KARTE]}" "${plaetze[@]}"
  bestelleAttraktion "${ATTRAKTIONEN[$KARTE]}" "${plaetze[@]}"
done

# The game runs on until every window has logged every player's hotel and restaurant finished at the
# field of his order (each machine runs the whole game: what one logs, all must), then for NACHLAUF
# more seconds (FERIANT_NETZSPIEL_NACHLAUF, none by default: CI's budget; 900 plays a quarter of an
# hour) and, beyond that, until every human player earns: a network game cannot be saved, and at the
# start of each game day every window logs every player's balance, income, guests in his hotels and
# bookings ("Tagesbilanz Tag <n>: <name> | ..."); each human's last line must show bookings and
# income, in every window. A network game has no top speed (every machine steps it in one beat, as
# fast as the slowest of the three windows: on a machine busy with other work a game day takes
# minutes), so the wait for the first income has a deadline of its own.
NACHLAUF="${FERIANT_NETZSPIEL_NACHLAUF:-0}"
divergenz() { grep -l "weicht in Zyklus\|wich von dem der anderen ab\|Absturz" "$BASIS"/fenster*/ausgabe.txt; }
# Lists every building ordered in any window that window $1's log does not show finished.
fehlendeGebaeude() {
  local j typ feld
  for j in 1 2 3; do
    while read -r typ feld; do
      grep -q "Gebaeude fertig: $typ | ${NAMEN[$((j - 1))]} | $feld\$" "$BASIS/fenster$1/ausgabe.txt" ||
        echo "${NAMEN[$((j - 1))]}s $typ bei $feld"
    done < <(sed -n 's/.*Spielansicht: Bauauftrag \([^ ]*\) bei \([0-9,]*\)$/\1 \2/p' "$BASIS/fenster$j/ausgabe.txt")
  done
}
# The last day's figures of player $2 in window $1's log.
bilanz() { grep -o "Tagesbilanz Tag [0-9]*: $2 | .*" "$BASIS/fenster$1/ausgabe.txt" | tail -1; }
# Lists every human player whose last figures in window $1 show no booking or no income yet.
ohneEinnahmen() {
  local name zeile
  for name in "${NAMEN[@]}"; do
    zeile=$(bilanz "$1" "$name")
    awk -v z="$zeile" 'BEGIN { exit !(match(z, /Einnahmen [1-9][0-9]*/) && match(z, /Buchungen [1-9][0-9]*/)) }' ||
      echo "$name (${zeile:-noch keine Tagesbilanz})"
  done
}
for j in 1 2 3; do
  n=$(grep -c "Spielansicht: Bauauftrag" "$BASIS/fenster$j/ausgabe.txt")
  [ "$n" -ge 3 ] || scheitere "Fenster $j hat nur $n Bauauftraege im Protokoll"
done
bisEnde=$((SECONDS + 1800))
fertigSeit=""
while :; do
  for i in 1 2 3; do
    kill -0 "${PIDS[$i]}" 2>/dev/null || scheitere "Das Programm in Fenster $i endete im Spiel"
  done
  weg=$(divergenz) && scheitere "Abweichung oder Absturz in: $weg"
  if [ -z "$fertigSeit" ]; then
    fehlt=""
    for i in 1 2 3; do
      f=$(fehlendeGebaeude "$i")
      [ -z "$f" ] || fehlt="$fehlt Fenster $i: $(tr '\n' ';' <<<"$f")"
    done
    if [ -z "$fehlt" ]; then
      fertigSeit=$SECONDS
      bisEnde=$((SECONDS + NACHLAUF + 1800))
      echo "Alle Gebaeude in allen Fenstern fertig"
      for i in 1 2 3; do waehleFenster "$i"; bild alles-fertig; done
    fi
  fi
  if [ -n "$fertigSeit" ] && [ $((SECONDS - fertigSeit)) -ge "$NACHLAUF" ]; then
    fehlt=""
    for i in 1 2 3; do
      f=$(ohneEinnahmen "$i")
      [ -z "$f" ] || fehlt="$fehlt Fenster $i: $(tr '\n' ';' <<<"$f")"
    done
    [ -z "$fehlt" ] && break
  fi
  [ $SECONDS -lt $bisEnde ] || scheitere "Nach einer halben Stunde nicht fertig oder ohne Einnahmen:$fehlt"
  sleep 5
done
echo "Gespielt: $((SECONDS - fertigSeit)) Sekunden, seit alle Gebaeude stehen"
for i in 1 2 3; do
  waehleFenster "$i"
  bild ende
  grep -o "Gebaeude fertig: .*" "$AUSGABE" | sed "s/^/Fenster $i: /"
done
weg=$(divergenz) && scheitere "Abweichung oder Absturz in: $weg"
# Every window steps the same game: up to the last day all three logged, their figures agree line by
# line, for every player.
tag=$(for i in 1 2 3; do grep -o "Tagesbilanz Tag [0-9]*" "$BASIS/fenster$i/ausgabe.txt" | tail -1 | awk '{ print $3 }'; done | sort -n | head -1)
bilanzen() { grep -o "Tagesbilanz Tag [0-9]*: .*" "$BASIS/fenster$1/ausgabe.txt" | awk -v t="$tag" '$3 + 0 <= t'; }
for i in 2 3; do
  diff <(bilanzen 1) <(bilanzen "$i") >/dev/null || {
    diff <(bilanzen 1) <(bilanzen "$i") | head -20
    scheitere "Die Tagesbilanzen von Fenster 1 und $i weichen bis Tag $tag ab"
  }
done
echo "Tagesbilanzen bis Tag $tag in allen Fenstern gleich; am Tag $tag:"
bilanzen 1 | grep "Tag $tag:"
echo "Drei Fenster, ein Netzwerkspiel auf Karte $KARTE: jeder Spieler baute mit der Maus Fussweg, Hotel," \
  "Restaurant und Attraktion, alle fertig in jedem Fenster; jeder menschliche Spieler hat Buchungen und Einnahmen, in jedem" \
  "Fenster dieselben; keine Abweichung, kein Absturz; Bildschirmfotos in $BILDER"
