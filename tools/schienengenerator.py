#!/usr/bin/env python3
"""Writes the rail-type files "%SchienenTypenDatei%" and "%SchienenTypenDateiNeu%".

Every track lies inside one field, in pixels from the field's flat origin (the diamond spans 150 by
88). Tracks between fields begin and end at the midpoints of the field's four borders, so that the
rails of neighbouring fields meet; the path planners find a rail's nodes from its end points.
Headings are whole degrees on the ground, as the picture sheets count their rows: 0 is up-right
on the screen (along a field's upper right border), 90 down-right, 180 down-left, 270 up-left, and
the screen's up, right, down and left lie at 315, 45, 135 and 225.

It also writes what is derived from the rails: the animation definitions of the looks, the
definition list of the animation factory, and the motion set of every look (which animation and
sound strategy it shows on each rail of its movement kind). Run this script after changing the
rails or the looks; the game builds its animation type cache anew when the cache is missing.

The file is Windows-1252: the degree sign after each heading is the single byte 176.
"""
import math
import pathlib

DATEN = pathlib.Path(__file__).resolve().parent.parent / "data/global/data"
ORDNER = DATEN / "strassen"

RAND = {"LU": (37.5, 66.0), "RU": (112.5, 66.0), "RO": (112.5, 22.0), "LO": (37.5, 22.0)}
MITTE = (75.0, 44.0)
# Where loops (wait and work edges) start and end: the border midpoints and the centre.
PUNKTE = dict(RAND, M=MITTE)
SCHRITTE = 8  # positions per half track
SCHLEIFE = 12  # positions of a loop
RADIUS = 5.0

LAUFEN, FAHREN, FLIEGEN = "laufen", "fahren", "fliegen"


def richtung(a, b):
    dx, dy = b[0] - a[0], b[1] - a[1]
    # The screen step in ground units: the ground's x axis runs down-right, its y axis down-left.
    gx, gy = dx / 75.0 + dy / 44.0, dy / 44.0 - dx / 75.0
    return round(math.degrees(math.atan2(gy, gx)) + 90) % 360


def strecke(punkte):
    """Positions from point to point, SCHRITTE per leg, each with the heading of its leg."""
    ergebnis = []
    for a, b in zip(punkte, punkte[1:]):
        grad = richtung(a, b)
        for i in range(SCHRITTE):
            t = i / SCHRITTE
            ergebnis.append(((a[0] + (b[0] - a[0]) * t, a[1] + (b[1] - a[1]) * t), grad))
    ergebnis.append((punkte[-1], ergebnis[-1][1]))
    return ergebnis


def schleife(p):
    """A small round above the point, starting and ending on it."""
    mitte = (p[0], p[1] - RADIUS)
    punkte = []
    for i in range(SCHLEIFE + 1):
        w = 2 * math.pi * i / SCHLEIFE
        punkte.append(p if i in (0, SCHLEIFE) else (mitte[0] + RADIUS * math.sin(w), mitte[1] + RADIUS * math.cos(w)))
    grade = [richtung(a, b) for a, b in zip(punkte, punkte[1:])]
    return list(zip(punkte, grade + grade[-1:]))


def zahl(x):
    text = f"{x:.3f}".rstrip("0").rstrip(".")
    return "0" if text == "-0" else text


def eintrag(name, bewegung, positionen):
    teile = " ".join(f"({zahl(p[0])},{zahl(p[1])})@{grad}\xb0" for p, grad in positionen)
    return f"{name} {bewegung} {{ {teile} }}"


def schienentypen():
    typen = []
    raender = list(RAND)
    for art, wende, bewegung in (("Weg", "FWende", LAUFEN), ("Strasse", "KFZWende", FAHREN)):
        for a in raender:
            for b in raender:
                if a != b:
                    typen.append((f"{art}_{a}_{b}", bewegung, strecke([RAND[a], MITTE, RAND[b]])))
        for a in raender:
            typen.append((f"{wende}_{a}", bewegung, strecke([RAND[a], MITTE, RAND[a]])))
    schleifen = [("FWarten", LAUFEN), ("FBaustelle", LAUFEN), ("FAbriss", LAUFEN), ("FWerbungAllgemein", LAUFEN),
                 ("FWerbungFitness", LAUFEN), ("FWerbungKultur", LAUFEN), ("FWerbungSzene", LAUFEN),
                 ("FWerbungFamilie", LAUFEN), ("KFZWarten", FAHREN), ("FliegenWarten", FLIEGEN)]
    # The entertainer's work loops, one per need and direction.
    for beduerfnis in ("Hunger", "Sport", "Erholung", "Spass", "Abenteuer"):
        for richtung in ("Heben", "Senken"):
            schleifen.append((f"FAnimation_{beduerfnis}_{richtung}", LAUFEN))
    # The advisor's loops for closing, reopening and the price levels.
    schleifen += [(anfang, LAUFEN) for anfang in ("FStilllegung", "FStilllegungAufheben", "FPreisHeben", "FPreisSenken")]
    # The spy's work loops, one per job, and the loop of staff put out of action.
    for job in ("UrlauberVerschrecken", "SabotageBeheben", "SchleuseSabotieren", "AngestelltenAusschalten",
                "SpionVerjagen", "WanderbaustelleErrichten", "AusserGefecht"):
        schleifen.append((f"F{job}", LAUFEN))
    for anfang, bewegung in schleifen:
        for ort, punkt in PUNKTE.items():
            typen.append((f"{anfang}_{ort}", bewegung, schleife(punkt)))
    # Edges between a building's access node and the path, and between footpath and road: their
    # nodes come from the buildings, the track only says how the step is drawn.
    kurz = strecke([MITTE, (MITTE[0], MITTE[1] + 8.0)])
    for name, bewegung in (("GebaeudeZugang", LAUFEN), ("GebaeudeAusgang", LAUFEN), ("KfzZugang", FAHREN),
                           ("KfzAusgang", FAHREN), ("GebaeudeVerbindungKfz", LAUFEN),
                           ("GebaeudeVerbindungUrlauber", FAHREN), ("GebaeudeVerbindungAngestellter", FAHREN)):
        typen.append((name, bewegung, kurz))
    # The air route of an airport (see the air planner): along the field's diagonal from the upper
    # left to the lower right border, with the taxi detour over the upper right border.
    flug = {
        "FliegenVonLinksObenNachRechtsUnten": ["LO", "M", "RU"],
        "FliegenLandenVonLinksObenNachRechtsUnten": ["LO", "M", "RU"],
        "FliegenStartenVonLinksObenNachRechtsUnten": ["LO", "M", "RU"],
        "FliegenLandenUboot": ["LO", "M", "RU"],
        "FliegenStartenUboot": ["LO", "M", "RU"],
        "FliegenTaxiVonLinksObenNachRechtsUnten": ["LO", "M", "RU"],
        "FliegenTaxiVonRechtsUntenNachLinksOben": ["RU", "M", "LO"],
        "FliegenTaxiVonLinksObenNachRechtsOben": ["LO", "M", "RO"],
        "FliegenTaxiVonRechtsObenNachLinksOben": ["RO", "M", "LO"],
        "FliegenTaxiVonRechtsUntenNachRechtsUnten": ["RU", "M", "RU"],
        "FliegenTaxiVonLinksUntenNachLinksUnten": ["LU", "M", "LU"],
    }
    for name, orte in flug.items():
        typen.append((name, FLIEGEN, strecke([PUNKTE[o] for o in orte])))
    return typen


# Animation definitions: name, picture sheet below %Grafiken%, period, reference point, cell size,
# movement. Each sheet has one row per ground direction and one column per picture of the cycle.
FIGUR = (24, 40, 4, "2", "(12,38)")
DEFINITIONEN = [
    ("Urlauber", "urlauber/urlauber.png", FIGUR, LAUFEN),
    ("UrlauberFamilie", "urlauber/urlauber_familie.png", FIGUR, LAUFEN),
    ("UrlauberSportler", "urlauber/urlauber_sportler.png", FIGUR, LAUFEN),
    ("UrlauberRentner", "urlauber/urlauber_rentner.png", FIGUR, LAUFEN),
    ("UrlauberSzene", "urlauber/urlauber_szene.png", FIGUR, LAUFEN),
    ("UrlauberKultur", "urlauber/urlauber_kultur.png", FIGUR, LAUFEN),
    ("Bauarbeiter", "agenten/bauarbeiter.png", FIGUR, LAUFEN),
    ("Animateur", "agenten/animateur.png", FIGUR, LAUFEN),
    ("Berater", "agenten/berater.png", FIGUR, LAUFEN),
    ("Spion", "agenten/spion.png", FIGUR, LAUFEN),
    ("Auto", "fahrzeuge/auto.png", (48, 32, 1, "1", "(24,24)"), FAHREN),
    ("Bus", "fahrzeuge/bus.png", (64, 64, 1, "1", "(32,44)"), FAHREN),
    ("Flugzeug", "fahrzeuge/flugzeug.png", (64, 64, 1, "1", "(32,44)"), FLIEGEN),
]
# Looks (as the moving-object types name them) and the definition each is drawn with.
AUSSEHEN = {name: name for name, *_ in DEFINITIONEN if name not in ("Bus", "Flugzeug")}
AUSSEHEN.update({"Bus_Pauschal": "Bus", "Flugzeug_Klein": "Flugzeug", "Flugzeug_Mittel": "Flugzeug",
                 "Flugzeug_Gross": "Flugzeug"})


def tonstrategie(schiene):
    """The sound each look's motion plays on a rail: none on most."""
    if schiene.startswith("FBaustelle") or schiene.startswith("FAbriss"):
        return "ATS_Regelmaessig"
    if schiene.startswith("Strasse_"):
        return "ATS_Wahrscheinlichkeit"
    if schiene.startswith("FliegenLanden") or schiene.startswith("FliegenStarten"):
        return "ATS_Immer"
    return None


def definition(name, bild, zelle, bewegung):
    breite, hoehe, bilder, periode, punkt = zelle
    grade = " ".join(f"{45 * i}\xb0" for i in range(8))
    return (f"{name}\n{{\n  %Grafiken%{bild} {periode} {punkt}\n  {{\n"
            f"    @ {breite},{hoehe},{bilder},8 [{grade}] {bewegung} 1,0\n  }}\n}}\n")


def main():
    typen = schienentypen()
    zeilen = ["{"] + [eintrag(*typ) for typ in typen] + ["}"]
    text = "\n".join(zeilen) + "\n"
    for name in ("schienentypen.dat", "schienentypen_neu.dat"):
        (ORDNER / name).write_bytes(text.encode("cp1252"))

    animation = DATEN / "animation"
    bewegungen = {}
    for name, bild, zelle, bewegung in DEFINITIONEN:
        (animation / f"{name.lower()}.txt").write_bytes(definition(name, bild, zelle, bewegung).encode("cp1252"))
        bewegungen[name] = bewegung
    liste = "".join(f"  %Data%animation/{name.lower()}.txt\n" for name, *_ in DEFINITIONEN)
    (animation / "animationsfabrik.dat").write_text(f"AnimationsFabrik\n{{\n{liste}}}\n", encoding="ascii")

    motionsets = DATEN / "MotionSets"
    motionsets.mkdir(exist_ok=True)
    for aussehen, name in AUSSEHEN.items():
        eintraege = []
        for schiene, bewegung, _ in typen:
            if bewegung == bewegungen[name]:
                ton = tonstrategie(schiene)
                eintraege.append(f"  {schiene}" + (f" [ {ton} ]" if ton else ""))
        inhalt = f"{name}\n{{\n" + "\n".join(eintraege) + "\n}\n"
        (motionsets / f"MS_{aussehen}.txt").write_text(inhalt, encoding="ascii")


if __name__ == "__main__":
    main()
