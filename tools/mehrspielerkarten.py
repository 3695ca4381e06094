#!/usr/bin/env python3
"""Writes the maps of the network scenarios: "multiplayer_strand.map", "multiplayer_safari.map" and
"multiplayer_tiefsee.map" in the scenario folder.

A network game seats up to four players, each starting from the information office the map gives
its seat. An office's catchment reaches 20 fields, and two offices of different players closer than
twice that stand in conflict from the first day: both pay the conflict surcharge and neither may
build on the shared fields. So the four offices lie at the corners of a square whose side (44) is
more than twice the radius, and the map is the generated plain of 70 by 70 fields, large enough for
that square, with the ownerless airport in its middle. Each office has a straight footpath of its
own to a corner of the road ring around the airport, since staff arrive at the airport.

How it is made: the game runner, in the map editor's mode, places the airport on the generated
plain and writes the scenario map; this script then lays the four footpaths, adds the offices to
the building list and writes one copy per setting (the first line names the setting). Run it after
building the runner:

    python3 tools/mehrspielerkarten.py build/test/bin/spiellaeufer

With a second argument, a folder, it writes the three files there instead (the CTest entry
"mehrspielerkarten" does so and compares them with the shipped ones).
"""
import pathlib
import re
import subprocess
import sys
import tempfile

WURZEL = pathlib.Path(__file__).resolve().parent.parent
DATEN = WURZEL / "data"
SZENARIEN = DATEN / "global/data/szenarien"
BEFEHLE = WURZEL / "tools/daten/szenariokarten/mehrspieler_flughafen.txt"

SETTINGS = {"strand": "StrandWelt", "safari": "SafariWelt", "tiefsee": "TiefseeWelt"}

# Seat number -> office field. The office covers its field, one field up-right and down-right of it
# (+1,-1), (+1,+1), and (+2,0).
BUEROS = {1: (56, 12), 2: (12, 12), 3: (12, 56), 4: (56, 56)}

# Footpath pieces of a field, one bit per diagonal neighbour.
NACH_LINKS_UNTEN = 1  # towards (-1,+1)
NACH_RECHTS_UNTEN = 2  # towards (+1,+1)
NACH_RECHTS_OBEN = 4  # towards (+1,-1)
NACH_LINKS_OBEN = 8  # towards (-1,-1)
FUSSWEG = 4  # road kind byte of a footpath
FUSSWEG_NIBBLE = 256  # footpath pieces sit in the third nibble of the pieces number


def fusswege():
    """Field -> footpath pieces: each office's path from its entrance field to the airport ring."""
    stuecke = {}

    def linie(anfang, ende, schritt, bits_mitte, bits_anfang):
        x, y = anfang
        while True:
            stuecke[(x, y)] = stuecke.get((x, y), 0) | (bits_anfang if (x, y) == anfang else bits_mitte)
            if (x, y) == ende:
                break
            x, y = x + schritt[0], y + schritt[1]

    diagonal = NACH_RECHTS_UNTEN | NACH_LINKS_OBEN
    gegendiagonal = NACH_LINKS_UNTEN | NACH_RECHTS_OBEN
    # Seat 2, north-west: from beside the office's (+1,+1) field down to the ring's west side.
    linie((14, 14), (33, 33), (1, 1), diagonal, NACH_RECHTS_UNTEN)
    # Seat 4, south-east: from beside the office's own field up to the ring's south side.
    linie((55, 55), (39, 39), (-1, -1), diagonal, NACH_LINKS_OBEN)
    # Seat 1, north-east: from beside the office's own field to the ring's north side.
    linie((55, 13), (39, 29), (-1, 1), gegendiagonal, NACH_LINKS_UNTEN)
    # Seat 3, south-west: from beside the office's (+1,-1) field to the ring's west side.
    linie((14, 54), (33, 35), (1, -1), gegendiagonal, NACH_RECHTS_OBEN)
    return stuecke


def feld_nummer(x, y, spalten):
    zeilen_breite = spalten // 2 + 1
    return (y // 2) * (2 * zeilen_breite - 1) + (y % 2) * zeilen_breite + x // 2


def lege_fusswege(text, spalten):
    felder = {feld_nummer(x, y, spalten): bits for (x, y), bits in fusswege().items()}
    muster = re.compile(rb"(\d+): Feld\( (\d+), (\d+), <(.),(\d+),(.)> , (\d+)\)", re.S)

    def ersetze(treffer):
        nummer = int(treffer.group(1))
        if nummer not in felder:
            return treffer.group(0)
        art = treffer.group(4)[0] | FUSSWEG
        stueck = int(treffer.group(5)) | felder[nummer] * FUSSWEG_NIBBLE
        # A field with a path carries no tree, as when a player lays one.
        return b"%d: Feld( %s, %s, <%s,%d,%s> , 0)" % (
            nummer, treffer.group(2), treffer.group(3), bytes([art]), stueck, treffer.group(6))

    neu, anzahl = muster.subn(ersetze, text)
    if anzahl <= max(felder):
        sys.exit("the map's field table is shorter than the footpaths need")
    return neu


def main():
    if len(sys.argv) not in (2, 3):
        sys.exit("usage: mehrspielerkarten.py PATH_TO_SPIELLAEUFER [TARGET_FOLDER]")
    ziel = pathlib.Path(sys.argv[2]) if len(sys.argv) == 3 else SZENARIEN
    with tempfile.TemporaryDirectory() as ordner:
        roh = pathlib.Path(ordner) / "roh.map"
        subprocess.run([sys.argv[1], "--daten", str(DATEN), "--editor", "--saat", "1", "--befehle", str(BEFEHLE),
                        "--schritte", "0", "--karte-speichern", str(roh)], check=True, stdout=subprocess.DEVNULL)
        text = roh.read_bytes()
    groesse = re.search(rb"\((\d+),(\d+)\)Groundmap", text)
    if groesse is None:
        sys.exit("the runner wrote no map")
    text = lege_fusswege(text, int(groesse.group(1)))
    bueros = b"".join(b"FeriantenInformation (%d,%d) %d " % (x, y, sitz) for sitz, (x, y) in sorted(BUEROS.items()))
    text, gebaeude = re.subn(rb" \{ (Flughafen \(\d+,\d+\) 0 ) \} ", lambda t: b" { " + t.group(1) + bueros + b" } ", text)
    if gebaeude != 1:
        sys.exit("the map's building list is not the airport alone")
    # The runner's first two lines name its own setting and player count.
    rest = text.split(b"\n", 2)[2]
    for endung, welt in SETTINGS.items():
        (ziel / f"multiplayer_{endung}.map").write_bytes(welt.encode() + b"\n4\n" + rest)


if __name__ == "__main__":
    main()
