#!/usr/bin/env python3
"""Writes how the buildings of the data set look, from the building type table of
tools/gebaeudetypen/gebaeudetypen.py, so that every building type has its graphics record:

- the list file "%WeltDaten%gebaeudegrafik.dat": per type its graphics file and its icon;
- one ".ggd" graphics file per type under "%WeltDaten%gebaeude/": the still picture, for the
  construction sites the build-up animation, and for a few types building-type animations;
- the four building indicator animations under "grafik/gebaeude/";
- the picture recipe tools/daten/gebaeude.rezept, from which tools/bildgenerator draws the pictures
  at build time (a still picture is 150 × n wide for a type of n × n fields, its ground diamond 88 × n
  high, so that the picture's ground line lies on the field's).

Run it after changing the type table or the looks below; a test checks that every type has a record
and that every file a record names exists or is drawn by the recipe.

    tools/gebaeudegrafik/gebaeudegrafik.py [repository root, default: .]
"""
import os
import sys

# Looks: palette (by setting), roof, storeys. Anything not named takes its setting's defaults.
DACH = {
    "strand": "giebel", "safari": "stroh", "tiefsee": "kuppel",
}
BESONDERS = {
    "Flughafen": dict(dachform="flach", stockwerke=1),
    "FeriantenInformation": dict(dachform="giebel", stockwerke=2, dach="2A9D8F"),
    "Strandhotel": dict(dachform="flach", stockwerke=3),
    "Luxushotel": dict(dachform="flach", stockwerke=4),
    "Leuchtturm": dict(dachform="kuppel", stockwerke=3, wand="F4F1EA", dach="D62828"),
    "Diskothek": dict(dachform="flach", stockwerke=1, wand="3C2A5A"),
    "Eisdiele": dict(dach="E05A8A"),
    "NationalParkTurm": dict(dachform="stroh", stockwerke=3),
    "wanderbaustelle": dict(dachform="flach", stockwerke=1, wand="F77F00"),
}

# What each type shows (a motif of tools/bildgenerator) and how high it rises above the plot's top
# corner, in field diamond heights; the picture is made that much taller than the plot.
MOTIVE = {
    "Flughafen": ("flughafen", 1.4), "FeriantenInformation": ("information", 1.2),
    "NationalParkTurm": ("turm", 3.7), "Strandhuette": ("strandhuette", 1.0), "Bungalowanlage": ("bungalows", 0.9),
    "Strandhotel": ("strandhotel", 3.1), "Luxushotel": ("luxushotel", 5.6), "Imbissbude": ("imbiss", 0.8),
    "Fischrestaurant": ("fischrestaurant", 1.3), "Eisdiele": ("eisdiele", 1.6), "Strandbar": ("strandbar", 1.0),
    "Massagesalon": ("massage", 0.8), "Sauna": ("sauna", 1.9), "Sonnendeck": ("sonnendeck", 0.6),
    "Minigolf": ("minigolf", 0.5), "Diskothek": ("disko", 1.6), "Wasserrutsche": ("rutsche", 3.1),
    "Surfschule": ("surfschule", 0.8), "Tauchschule": ("tauchschule", 1.0), "Segelschule": ("segelschule", 1.0),
    "Tennisplatz": ("tennis", 0.7), "Beachvolleyballfeld": ("volleyball", 0.9), "Leuchtturm": ("leuchtturm", 4.0),
    "Zeltlager": ("zeltlager", 0.5), "Safarilodge": ("safarilodge", 1.5), "Luxuslodge": ("luxuslodge", 1.4),
    "Grillstation": ("grill", 1.1), "Buschrestaurant": ("buschrestaurant", 1.1), "Teehaus": ("teehaus", 1.0),
    "Aussichtsplattform": ("aussicht", 1.9), "Lagerfeuerplatz": ("lagerfeuer", 0.9), "Jeepsafari": ("jeepsafari", 0.9),
    "Ballonstation": ("ballon", 1.9), "Reitstall": ("reitstall", 1.2), "Wasserloch": ("wasserloch", 1.5),
    "Tauchstation": ("tauchstation", 0.9), "Kuppelhotel": ("kuppelhotel", 1.0), "Unterwasserhotel": ("unterwasserhotel", 2.5),
    "Muschelbar": ("muschelbar", 0.7), "Algenrestaurant": ("algenrestaurant", 1.5), "Korallengarten": ("korallengarten", 1.0),
    "Aquarium": ("aquarium", 2.2), "Tiefseebad": ("tiefseebad", 0.9), "Ubootanleger": ("ubootanleger", 0.6),
    "Wrackerkundung": ("wrack", 1.7),
}


def motiv_masse(n, hoehe):
    return 150 * n, 88 * n + int(round(88 * hoehe)) + 8


def bildpunkt(n, hoehe_bild, x, y, z):
    """Where the ground point (x, y) at height z of a motif lies in its picture (see SIso)."""
    oy = hoehe_bild - 1 - 88 * n
    return 75 * n + (x - y) * 75, oy + (x + y) * 44 - z * 88


def animationen(name, n, hoehe_bild):
    """The building-type animations, placed on their motif: the lighthouse's turning beam, the
    disco's spotlights, the information's waving flag, the campfire's flames, the grill's smoke."""
    def links_oben(x, y, z, b, h, unten=False):
        # Where a frame of b x h pixels lies in the picture: centred on the motif's point, or with
        # its bottom edge's middle on it.
        px, py = bildpunkt(n, hoehe_bild, x, y, z)
        return f"({int(px - b / 2)},{int(py - (h if unten else h / 2))})"

    def bilder(motiv, anzahl, b, h, versatz=0):
        return " ".join(f"{LICHT}{motiv}_{(k + versatz) % anzahl}.png (0,0,{b},{h})" for k in range(anzahl))

    if name == "Leuchtturm":
        return ["Animation: < MINIMALFRAMESZWISCHENZWEIANIMATIONEN = 0 BASISBILD = ja Sound = Moewe 0 >\n"
                "  {\n    3 " + links_oben(0.5, 0.5, 3.55, 120, 48) + "\n    GrafikObjekte [ " +
                bilder("leuchtfeuer", 8, 120, 48) + " ]\n  }\n"]
    if name == "Diskothek":
        return ["Animationskette: < MINIMALAUSLASTUNG = 1 >\n  {\n"
                "    < BasisBild = nein >\n    {\n      4 " + links_oben(1.2, 2.3, 1.0, 30, 30) +
                "\n      GrafikObjekte [ " + bilder("disko", 4, 30, 30) + " ]\n    }\n"
                "    < MinPause = 0.2 MaxPause = 0.6 >\n    {\n      4 " + links_oben(2.7, 0.9, 1.0, 30, 30) +
                "\n      GrafikObjekte [ " + bilder("disko", 4, 30, 30, 2) + " ]\n    }\n  }\n"]
    if name == "FeriantenInformation":
        px, py = bildpunkt(n, hoehe_bild, 0.25, 1.7, 1.9)
        return ["Animation: < INBESITZERFARBEEINFAERBEN = ja BASISBILD = ja >\n"
                f"  {{\n    4 ({int(px) - 2},{int(py)})\n    GrafikObjekte [ " + bilder("fahne", 6, 32, 24) + " ]\n  }\n"]
    if name == "Lagerfeuerplatz":
        return ["Animation: < BASISBILD = ja >\n  {\n    3 " + links_oben(1.0, 1.0, 0.0, 40, 56, True) +
                "\n    GrafikObjekte [ " + bilder("feuer", 6, 40, 56) + " ]\n  }\n"]
    if name == "Grillstation":
        return ["Animation: < BASISBILD = ja >\n  {\n    4 " + links_oben(0.45, 0.45, 1.05, 30, 48, True) +
                "\n    GrafikObjekte [ " + bilder("rauch", 6, 30, 48) + " ]\n  }\n"]
    return []


LICHT = "%Grafiken%gebaeude/animation/"

# The frames of the building-type animations: (motif of tools/bildgenerator, frames, width, height).
ANIMATIONS_BILDER = [("leuchtfeuer", 8, 120, 48), ("fahne", 6, 32, 24), ("disko", 4, 30, 30), ("feuer", 6, 40, 56),
                     ("rauch", 6, 30, 48)]

# The indicators: file, the picture's recipe keys for two frames.
ANZEIGER = {
    "anzeigerstillegen": ("kreuz", "B00020"),
    "anzeigerwerbung": ("stern", "9B5DE5"),
    "AnzeigerPreisNiveau_niedrig": ("pfeil_unten", "2E8B57"),
    "AnzeigerPreisNiveau_hoch": ("pfeil_oben", "E63946"),
}


def typen(wurzel):
    sys.path.insert(0, os.path.join(wurzel, "tools", "gebaeudetypen"))
    import gebaeudetypen  # noqa: E402  (the table only; its main is not run)
    return gebaeudetypen.TYPEN


def welt_liste(wurzel, datei):
    with open(os.path.join(wurzel, "data", "global", "data", "welt", datei), encoding="cp1252") as ein:
        return {wort.strip('"') for wort in ein.read().split() if wort.startswith('"')}


def masse(n, stockwerke, dachform):
    dach = 20 if dachform == "flach" else 55 * n + 10 if dachform == "kuppel" else 145
    return 150 * n, 88 * n + 92 * stockwerke + dach


def main():
    wurzel = sys.argv[1] if len(sys.argv) > 1 else "."
    tabelle = typen(wurzel)
    welten = [(w, welt_liste(wurzel, w + "welt.dat")) for w in ("strand", "safari", "tiefsee")]
    daten = os.path.join(wurzel, "data", "global", "data", "welt")
    ggd_ordner = os.path.join(daten, "gebaeude")
    os.makedirs(ggd_ordner, exist_ok=True)
    rezept = ["# Building pictures, written by tools/gebaeudegrafik/gebaeudegrafik.py: edit the script, not this file.",
              "# <path below data/> <width> <height> <kind> [key=value ...]"]
    liste = ["Gebaeudegrafik", "{"]
    for name, t in tabelle.items():
        n = t["n"]
        palette = next((w for w, namen in welten if name in namen and not name.startswith(("baustelle", "abriss"))),
                       "strand")
        aussehen = dict(dachform=DACH[palette], stockwerke=1 if t.get("kap", 0) < 20 else 2)
        aussehen.update(BESONDERS.get(name, {}))
        bild = f"global/grafik/gebaeude/{name}.png"
        ikon = f"global/grafik/gebaeude/ikon_{name}.png"
        schluessel = " ".join(f"{k}={v}" for k, v in aussehen.items() if k != "stockwerke")
        breite, hoehe = masse(n, aussehen["stockwerke"], aussehen["dachform"])
        eintraege = []
        if name.startswith("baustelle"):
            # The site: four frames of the rising building; the drawer shows the first two while it
            # is built up, the last two behind and in front of the building while it is finished.
            bilder = []
            for stufe in range(4):
                datei = f"global/grafik/gebaeude/baustelle/{name}_{stufe}.png"
                rezept.append(f"{datei} {breite} {hoehe} gebaeude felder_b={n} felder_t={n} feld_h=88 "
                              f"stockwerke={aussehen['stockwerke']} stufe={stufe} stufen=5 {schluessel}")
                bilder.append(f"%Grafiken%gebaeude/baustelle/{name}_{stufe}.png (0,0,{breite},{hoehe})")
            eintraege.append("SpezialAnimation:\n  {\n    1 (0," + str(hoehe - 44 * n) + ")\n    GrafikObjekte [ " +
                             " ".join(bilder) + " ]\n  }\n")
            rezept.append(f"{ikon} 64 64 gebaeude felder_b=1 felder_t=1 stufe=1 stufen=3 {schluessel}")
        elif name in MOTIVE:
            motiv, hoehe_motiv = MOTIVE[name]
            breite, hoehe = motiv_masse(n, hoehe_motiv)
            rezept.append(f"{bild} {breite} {hoehe} gebaeude felder_b={n} felder_t={n} feld_h=88 "
                          f"palette={palette} motiv={motiv}")
            rezept.append(f"{ikon} 64 64 gebaeude felder_b=1 felder_t=1 palette={palette} motiv={motiv} felder={n} "
                          f"hoehe={hoehe_motiv}")
            eintraege.append(f"GrundGrafik: %Grafiken%gebaeude/{name}.png (0,0,{breite},{hoehe})\n")
            eintraege.extend(animationen(name, n, hoehe))
        else:
            stufe = " stufe=1 stufen=3" if name.startswith("abriss") else ""
            rezept.append(f"{bild} {breite} {hoehe} gebaeude felder_b={n} felder_t={n} feld_h=88 "
                          f"stockwerke={aussehen['stockwerke']} palette={palette}{stufe} {schluessel}")
            rezept.append(f"{ikon} 64 64 gebaeude felder_b=1 felder_t=1 palette={palette}{stufe} {schluessel}")
            eintraege.append(f"GrundGrafik: %Grafiken%gebaeude/{name}.png (0,0,{breite},{hoehe})\n")
        with open(os.path.join(ggd_ordner, name + ".ggd"), "w", newline="\n") as aus:
            aus.write("{\n" + "".join("  " + e for e in eintraege) + "}\n")
        liste.append(f'"{name}" %WeltDaten%gebaeude/{name}.ggd %Grafiken%gebaeude/ikon_{name}.png')
    liste.append("}")
    with open(os.path.join(daten, "gebaeudegrafik.dat"), "w", newline="\n") as aus:
        aus.write("\n".join(liste) + "\n")

    for motiv, anzahl, b, h in ANIMATIONS_BILDER:
        rezept.extend(f"global/grafik/gebaeude/animation/{motiv}_{k}.png {b} {h} gebaeudeanimation motiv={motiv} "
                      f"bild={k} bilder={anzahl}" for k in range(anzahl))
    anzeiger_ordner = os.path.join(wurzel, "data", "global", "grafik", "gebaeude")
    os.makedirs(anzeiger_ordner, exist_ok=True)
    for datei, (symbol, farbe) in ANZEIGER.items():
        bilder = []
        for bildnummer, deckkraft in enumerate(("FF", "A0")):
            pfad = f"global/grafik/gebaeude/anzeiger/{datei}_{bildnummer}.png"
            rezept.append(f"{pfad} 32 32 blase symbol={symbol} farbe={deckkraft}{farbe}")
            bilder.append(f"%Grafiken%gebaeude/anzeiger/{datei}_{bildnummer}.png (0,0,32,32)")
        with open(os.path.join(anzeiger_ordner, datei + ".txt"), "w", newline="\n") as aus:
            aus.write(datei + "\n{\n  12 (16,32)\n  GrafikObjekte [ " + " ".join(bilder) + " ]\n}\n")

    with open(os.path.join(wurzel, "tools", "daten", "gebaeude.rezept"), "w", newline="\n") as aus:
        aus.write("\n".join(rezept) + "\n")


if __name__ == "__main__":
    main()
