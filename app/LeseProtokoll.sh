#!/usr/bin/env bash
# Every text file of the data root that the real programs read goes through the shared readers of the
# data-file grammar (a bracket lost, a name misspelt, a line missing is then named with file and line).
# The game is played from the main menu into a free game, then into the tutorial's first chapter
# (its texts are read with the game screen), and the headless runner plays a free game with a computer
# opponent; each keeps the record of its reads (--leseprotokoll). The data root is then walked as it
# lies on disk, not a list kept by hand: pictures, sounds, fonts and films are no text and are told by
# their kind. Fails naming each text file a program opened but read past the shared readers.
# Needs a display (Xvfb).
# Called by CTest with: program, data root, scratch folder, folder of this script, runner.
set -uo pipefail
PROGRAMM="$1"; DATEN="$2"; ORDNER="$3"; HIER="$4"; LAEUFER="$5"
source "$HIER/FensterTestHilfen.sh"

kopiereDaten
WURZEL=$(cd "$ORDNER/daten" && pwd -P)

# Closes the window and expects the clean end and the record written.
beendeMitProtokoll() {
  schliesseFenster
  erwarteSauberesEnde "$1"
  grep -q "Leseprotokoll: .* geschrieben" "$AUSGABE" || scheitere "Kein Leseprotokoll nach $1"
  cp "$AUSGABE" "$ORDNER/$2.log"
}

# The free game, by the keyboard.
ZUSATZ=(--leseprotokoll "$ORDNER/freies_spiel.txt")
starteProgramm
sucheFenster || scheitere "Kein Fenster erschienen"
spieleFreiesSpielAn
beendeMitProtokoll "das Schliessen im freien Spiel" freies_spiel

# The tutorial: its switch in the single-player menu has no key, so it is clicked; Enter takes the
# chapter's first entry and starts it.
ZUSATZ=(--leseprotokoll "$ORDNER/tutorial.txt")
starteBisHauptmenue
nimmFenster
bis "Startbildschirme: Menue 1" taste f || scheitere "Das Einzelspielermenue erschien nicht"
read -r x y < <(punktIn 0.5 0.5 "$(rechteck HM_RadioGruppe)" "$(rechteck HM_EinzelSpielerKnopfTutorial)")
bis "Kapitelauswahl: .*Tutorial.dat mit " klickBei "$x" "$y" || scheitere "Die Kapitel des Tutorials erschienen nicht"
bis "Kapitel: Eintrag 0 " taste Return || scheitere "Das erste Kapitel des Tutorials wurde nicht gewaehlt"
bis "Spielstart: die Simulation laeuft" taste Return || scheitere "Das Tutorial wurde nicht gestartet"
warteAuf "Spiel: die Spieloberflaeche steht" || scheitere "Der Spielbildschirm des Tutorials erschien nicht"
beendeMitProtokoll "das Schliessen im Tutorial" tutorial

# The runner: a free game with a computer opponent, some days.
"$LAEUFER" --daten "$ORDNER/daten" --szenario %Szenarien%freiesspiel_strand.dat --computer 1 --saat 3 \
  --schritte 4500 --leseprotokoll "$ORDNER/laeufer.txt" >"$ORDNER/laeufer.log" 2>&1 ||
  { echo "Der Spiellaeufer endete mit $?"; cat "$ORDNER/laeufer.log"; exit 1; }

# The records name files by their full path; the data root's text files by their kind.
fehler=0
for protokoll in freies_spiel tutorial laeufer; do
  anzahl=$(grep -c "^Regel $WURZEL/" "$ORDNER/$protokoll.txt")
  echo "$protokoll: $anzahl Dateien des Datenverzeichnisses nach den Leseregeln gelesen"
  # Without reads the check below would hold on nothing.
  [ "$anzahl" -ge 10 ] || { echo "$protokoll: zu wenige gelesene Dateien im Protokoll"; fehler=1; }
done
vorbei=$(find "$WURZEL" -type f \
  ! -iname '*.png' ! -iname '*.jpg' ! -iname '*.jpeg' ! -iname '*.bmp' ! -iname '*.tga' ! -iname '*.dds' \
  ! -iname '*.wav' ! -iname '*.ogg' ! -iname '*.mp3' ! -iname '*.ttf' ! -iname '*.otf' \
  ! -iname '*.avi' ! -iname '*.mpg' -print | sort |
  while read -r datei; do
    wer=$(grep -lxF "vorbei $datei" "$ORDNER/freies_spiel.txt" "$ORDNER/tutorial.txt" "$ORDNER/laeufer.txt" |
          xargs -r -n1 basename | sed 's/\.txt$//' | tr '\n' ' ')
    [ -n "$wer" ] && echo "  ${datei#"$WURZEL"/} ($wer)"
  done)
if [ -n "$vorbei" ]; then
  echo "An den gemeinsamen Lesern vorbei gelesen:"
  echo "$vorbei"
  fehler=1
fi
[ "$fehler" -eq 0 ] || exit 1
echo "Jede gelesene Textdatei des Datenverzeichnisses ging durch die gemeinsamen Leser"
