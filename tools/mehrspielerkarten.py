#!/usr/bin/env python3
"""Writes the maps of the network scenarios: "multiplayer_strand.map", "multiplayer_safari.map" and
"multiplayer_tiefsee.map" in the scenario folder.

A network game seats up to four players, each starting from the information office the map gives
its seat. An office's catchment reaches 20 fields, and two offices of different players closer than
twice that stand in conflict from the first day: both pay the conflict surcharge and neither may
build on the shared fields. The map is the generated plain of 70 by 70 fields with the ownerless
airport in its middle. Guests choose their hotel standing at the airport's exit, and the nearer of
two otherwise equal hotels wins; so the four offices stand at one distance from the exit, each the
last turned a quarter round it, more than 40 fields from its neighbours: the same resort built at
any seat lies as near the exit as at any other. Each office has a footpath of its own to the road
ring around the airport, since staff arrive at the airport.

How it is made: the game runner, in the map editor's mode, places the airport on the generated
plain and writes the scenario map; this script then lays the four footpaths, adds the offices to
the building list (and, in the savanna's copy, a national-park tower for each seat) and writes one
copy per setting (the first line names the setting). Run it after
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

# The field where guests leave the airport and choose their hotel (the airport's access node).
AUSGANG = (38, 38)


def gedreht(sitz_eins, vierteldrehungen):
    """Office field of a seat: seat 1's office turned a quarter round the exit that many times. An
    office covers its field, one field up-right and down-right of it (+1,-1), (+1,+1), and (+2,0), so
    its middle (+1,0) is what turns."""
    dx, dy = sitz_eins[0] + 1 - AUSGANG[0], sitz_eins[1] - AUSGANG[1]
    for _ in range(vierteldrehungen):
        dx, dy = dy, -dx
    return (AUSGANG[0] + dx - 1, AUSGANG[1] + dy)


# Seat number -> office field: seat 1 in the north-east, then north-west, south-west, south-east.
BUEROS = {sitz: gedreht((56, 12), sitz - 1) for sitz in (1, 2, 3, 4)}


def um_den_ausgang(feld, vierteldrehungen):
    """A field turned a quarter round the exit that many times."""
    dx, dy = feld[0] - AUSGANG[0], feld[1] - AUSGANG[1]
    for _ in range(vierteldrehungen):
        dx, dy = dy, -dx
    return (AUSGANG[0] + dx, AUSGANG[1] + dy)


# The savanna's national parks, one a seat, each turned with its office: beside the seat's footpath
# where it leaves the office's catchment on its way to the airport. Only the five savanna attractions
# that need a park are built there; with the shipped park reach of 6 fields a park takes a few fields
# at the rim of the office's catchment and none beside the office, and its side towards the footpath
# lies along the path's last fields before the airport ring, so that a player builds them beside the
# path that leads to his office (paths are laid only inside the office's catchment, never in a park).
TUERME = [um_den_ausgang((39, 21), sitz - 1) for sitz in (1, 2, 3, 4)]

# Footpath pieces of a field, one bit per diagonal neighbour.
NACH_LINKS_UNTEN = 1  # towards (-1,+1)
NACH_RECHTS_UNTEN = 2  # towards (+1,+1)
NACH_RECHTS_OBEN = 4  # towards (+1,-1)
NACH_LINKS_OBEN = 8  # towards (-1,-1)
FUSSWEG = 4  # road kind byte of a footpath
FUSSWEG_NIBBLE = 256  # footpath pieces sit in the third nibble of the pieces number

BIT = {(-1, 1): NACH_LINKS_UNTEN, (1, 1): NACH_RECHTS_UNTEN, (1, -1): NACH_RECHTS_OBEN, (-1, -1): NACH_LINKS_OBEN}

# Seat -> the corners of its footpath, from the field beside its office to a field of the airport's
# road ring beside a corner of the airport, into which its last piece leads (so that the deep sea's
# tubes are closed); the legs between them run diagonally. Each first leg is seat 1's turned with its
# office (so a resort laid out along it fits any seat); the ring is not centred on the exit, so the
# other seats' paths bend to reach it.
WEGE = {
    1: [(55, 13), (39, 29)],  # to the airport's north corner
    2: [(13, 21), (30, 38), (33, 35)],  # to its west corner
    3: [(21, 63), (35, 49), (31, 45), (37, 39)],  # to its south corner
    4: [(63, 55), (43, 35)],  # to its east corner
}


def fusswege():
    """Field -> footpath pieces: each office's path from beside its entrance to the airport ring. The
    first field leads on only; every other links to the field before it and the field after it, and
    the last one, on the ring, on in its leg's direction as well."""
    stuecke = {}
    for ecken in WEGE.values():
        felder = [ecken[0]]
        for ende in ecken[1:]:
            x, y = felder[-1]
            schritt = ((ende[0] > x) - (ende[0] < x), (ende[1] > y) - (ende[1] < y))
            if abs(ende[0] - x) != abs(ende[1] - y):
                sys.exit(f"the leg {felder[-1]} -> {ende} is not diagonal")
            while (x, y) != ende:
                x, y = x + schritt[0], y + schritt[1]
                felder.append((x, y))
        for i, feld in enumerate(felder):
            bits = 0
            if i + 1 < len(felder):
                bits |= BIT[(felder[i + 1][0] - feld[0], felder[i + 1][1] - feld[1])]
            if i > 0:
                zurueck = (felder[i - 1][0] - feld[0], felder[i - 1][1] - feld[1])
                bits |= BIT[zurueck]
                if i + 1 == len(felder):
                    bits |= BIT[(-zurueck[0], -zurueck[1])]
            stuecke[feld] = stuecke.get(feld, 0) | bits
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
    tuerme = b"".join(b"NationalParkTurm (%d,%d) 0 " % feld for feld in TUERME)
    for endung, welt in SETTINGS.items():
        karte = rest
        if endung == "safari":
            karte = karte.replace(bueros + b" } ", bueros + tuerme + b" } ", 1)
        (ziel / f"multiplayer_{endung}.map").write_bytes(welt.encode() + b"\n4\n" + karte)


if __name__ == "__main__":
    main()
