#!/usr/bin/env python3
"""Writes the building types of the data set: the building types file (%GebaeudeDatei%) with every
type, and one type file per type in the building type folder (%TypDateien%gebaeude/), which the
building factory reads for a name the types file lacks. Run it after changing the table below; the
tests check that both agree and that every name a setting file permits has a type.

    tools/gebaeudetypen/gebaeudetypen.py [data root, default: data]
"""
import os
import sys

ZUGANG_GAST = ["AngestelltenZugang", "UrlauberZugang"]

# name: (extent, kind, ground, setting-bound, comfort, capacity, build price, upkeep, entry price,
#        build time, stay, demands (4), satisfaction (Hunger, Sport, Erholung, Spass, Abenteuer),
#        add-ons, prerequisites)
def hotel(n, komfort, kap, preis, unterhalt, eintritt, bauzeit, ansprueche, grund="UntergrundNormal", welt=False, vor=()):
    return dict(n=n, typ="TypHotel", grund=grund, welt=welt, komfort=komfort, kap=kap, preis=preis,
                unterhalt=unterhalt, eintritt=eintritt, bauzeit=bauzeit, aufenthalt=0, ansprueche=ansprueche,
                befriedigung=(0, 0, 20, 0, 0), addons=ZUGANG_GAST, vor=vor, anschluss="FusswegAnschluss")

def attraktion(n, typ, komfort, kap, preis, unterhalt, eintritt, bauzeit, aufenthalt, ansprueche, befriedigung,
               grund="UntergrundNormal", welt=False, vor=()):
    return dict(n=n, typ=typ, grund=grund, welt=welt, komfort=komfort, kap=kap, preis=preis, unterhalt=unterhalt,
                eintritt=eintritt, bauzeit=bauzeit, aufenthalt=aufenthalt, ansprueche=ansprueche,
                befriedigung=befriedigung, addons=ZUGANG_GAST, vor=vor, anschluss="FusswegAnschluss")

TYPEN = {}

def neu(name, **werte):
    TYPEN[name] = werte

for n in range(1, 6):
    for art in ("baustelle", "abriss"):
        neu(f"{art}_{n}x{n}", n=n, typ="TypKeiner", grund="UntergrundNormal", welt=False, komfort=0, kap=100,
            preis=0, unterhalt=0, eintritt=0, bauzeit=0, aufenthalt=0, ansprueche=(0, 0, 0, 0),
            befriedigung=(0, 0, 0, 0, 0), addons=["AngestelltenZugang"], vor=(),
            anschluss="FusswegOderStrassenAnschluss")
# The wandering site a spy leaves where a road was; its staff access lets a spy come to repair it.
neu("wanderbaustelle", n=1, typ="TypKeiner", grund="UntergrundNormal", welt=False, komfort=0, kap=0, preis=0,
    unterhalt=0, eintritt=0, bauzeit=0, aufenthalt=0, ansprueche=(0, 0, 0, 0), befriedigung=(0, 0, 0, 0, 0),
    addons=["AngestelltenZugang"], vor=(), anschluss="FusswegOderStrassenAnschluss")

neu("Flughafen", n=5, typ="TypFlughafen", grund="UntergrundNormal", welt=False, komfort=0, kap=500, preis=0,
    unterhalt=400, eintritt=0, bauzeit=200, aufenthalt=0, ansprueche=(0, 0, 0, 0), befriedigung=(0, 0, 0, 0, 0),
    addons=["AngestelltenZugang", "KfzZugang", "UrlauberZugang", "AngestelltenQuelle", "AngestelltenSenke",
            "BusQuelle", "KfzSenke", "UrlauberQuelle", "UrlauberSenke", "UrlauberMotorisierer",
            "AngestelltenMotorisierer"],
    vor=(), anschluss="StrassenAnschluss")
neu("FeriantenInformation", n=2, typ="TypFeriantenInfo", grund="UntergrundNormal", welt=False, komfort=0, kap=0,
    preis=5000, unterhalt=150, eintritt=0, bauzeit=60, aufenthalt=20, ansprueche=(0, 0, 0, 0),
    befriedigung=(0, 0, 0, 0, 0),
    addons=["AngestelltenZugang", "KfzZugang", "UrlauberZugang", "BusQuelle", "KfzSenke", "UrlauberMotorisierer",
            "FeriantenInformation"],
    vor=(), anschluss="FusswegOderStrassenAnschluss")
neu("NationalParkTurm", n=1, typ="TypNationalParkTurm", grund="UntergrundNormal", welt=True, komfort=0, kap=0,
    preis=3000, unterhalt=80, eintritt=0, bauzeit=50, aufenthalt=0, ansprueche=(0, 0, 0, 0),
    befriedigung=(0, 0, 0, 0, 0), addons=["AngestelltenZugang"], vor=(), anschluss="FusswegAnschluss")

# Beach
neu("Strandhuette", **hotel(2, 3, 12, 1500, 60, 35, 40, (1, 0, 1, 2), grund="UntergrundStrand", welt=True))
neu("Bungalowanlage", **hotel(3, 4, 30, 4000, 120, 70, 70, (2, 1, 2, 3)))
neu("Strandhotel", **hotel(3, 4, 40, 5500, 150, 90, 80, (2, 2, 3, 2)))
neu("Luxushotel", **hotel(4, 5, 60, 12000, 300, 180, 120, (4, 4, 4, 3), vor=("Strandhotel",)))
neu("Imbissbude", **attraktion(1, "TypHunger", 3, 10, 600, 20, 6, 20, 30, (0, 0, 1, 2), (60, 0, 5, 5, 0)))
neu("Fischrestaurant", **attraktion(2, "TypHunger", 4, 24, 2500, 70, 18, 50, 60, (1, 3, 2, 2), (80, 0, 15, 10, 0)))
neu("Eisdiele", **attraktion(1, "TypHunger", 3, 12, 800, 25, 5, 25, 25, (0, 1, 1, 4), (40, 0, 10, 20, 0)))
neu("Strandbar", **attraktion(2, "TypHunger", 4, 20, 1800, 50, 12, 40, 50, (1, 1, 4, 1), (45, 0, 20, 30, 0),
                              grund="UntergrundStrand", welt=True))
neu("Massagesalon", **attraktion(2, "TypErholung", 4, 8, 2200, 60, 25, 45, 80, (2, 2, 1, 1), (0, 0, 80, 5, 0)))
neu("Sauna", **attraktion(2, "TypErholung", 4, 14, 2600, 70, 20, 50, 90, (3, 1, 1, 2), (0, 10, 70, 5, 0)))
neu("Sonnendeck", **attraktion(2, "TypErholung", 3, 30, 900, 20, 4, 25, 100, (0, 0, 2, 3), (0, 0, 60, 10, 0),
                               grund="UntergrundStrand", welt=True))
neu("Minigolf", **attraktion(3, "TypSpass", 3, 20, 1600, 40, 8, 40, 70, (1, 0, 1, 4), (0, 15, 10, 60, 5)))
neu("Diskothek", **attraktion(3, "TypSpass", 4, 60, 6000, 160, 15, 80, 120, (1, 2, 5, 0), (0, 10, 0, 85, 10)))
neu("Wasserrutsche", **attraktion(3, "TypSpass", 3, 30, 4500, 110, 10, 70, 60, (2, 0, 2, 5), (0, 20, 0, 75, 25)))
neu("Surfschule", **attraktion(2, "TypAbenteuer", 4, 12, 2400, 60, 22, 45, 90, (4, 0, 3, 1), (0, 50, 0, 20, 70),
                               grund="UntergrundStrand", welt=True))
neu("Tauchschule", **attraktion(2, "TypAbenteuer", 4, 10, 3000, 80, 30, 50, 100, (3, 1, 1, 1), (0, 30, 10, 10, 80)))
neu("Segelschule", **attraktion(2, "TypAbenteuer", 5, 10, 3500, 90, 35, 55, 110, (3, 2, 2, 1), (0, 40, 20, 10, 70)))
neu("Tennisplatz", **attraktion(2, "TypSport", 4, 4, 1400, 30, 12, 35, 60, (4, 1, 1, 1), (0, 80, 0, 15, 0)))
neu("Beachvolleyballfeld", **attraktion(2, "TypSport", 3, 12, 700, 15, 4, 25, 50, (3, 0, 3, 2), (0, 70, 0, 25, 0),
                                        grund="UntergrundStrand", welt=True))
neu("Leuchtturm", **attraktion(1, "TypAbenteuer", 3, 15, 2000, 40, 8, 60, 40, (0, 4, 0, 3), (0, 5, 20, 10, 40)))

# Safari
neu("Zeltlager", **hotel(2, 3, 16, 1200, 50, 30, 30, (2, 0, 1, 2)))
neu("Safarilodge", **hotel(3, 4, 36, 5000, 140, 85, 80, (3, 2, 2, 2)))
neu("Luxuslodge", **hotel(4, 5, 50, 11000, 280, 170, 120, (4, 4, 3, 3), vor=("Safarilodge",)))
neu("Grillstation", **attraktion(1, "TypHunger", 3, 14, 700, 20, 7, 20, 30, (1, 0, 1, 3), (65, 0, 5, 10, 0)))
neu("Buschrestaurant", **attraktion(2, "TypHunger", 4, 26, 2800, 75, 20, 50, 60, (2, 3, 2, 2), (80, 0, 10, 10, 5)))
neu("Teehaus", **attraktion(1, "TypErholung", 4, 12, 1500, 35, 10, 35, 60, (0, 3, 1, 2), (25, 0, 60, 5, 0)))
neu("Aussichtsplattform", **attraktion(2, "TypErholung", 3, 20, 1800, 40, 8, 40, 70, (1, 2, 0, 3), (0, 5, 50, 10, 20),
                                       welt=True))
neu("Lagerfeuerplatz", **attraktion(2, "TypSpass", 3, 24, 900, 15, 5, 25, 80, (0, 1, 3, 4), (10, 0, 20, 60, 10)))
neu("Jeepsafari", **attraktion(3, "TypAbenteuer", 4, 12, 5000, 140, 40, 70, 150, (3, 3, 1, 2), (0, 10, 10, 30, 85),
                               welt=True))
neu("Ballonstation", **attraktion(3, "TypAbenteuer", 5, 6, 7000, 180, 60, 90, 120, (2, 4, 2, 1), (0, 0, 30, 30, 80),
                                  welt=True))
neu("Reitstall", **attraktion(3, "TypSport", 4, 10, 3800, 100, 25, 60, 100, (4, 1, 1, 3), (0, 70, 10, 20, 30),
                              welt=True))
neu("Wasserloch", **attraktion(2, "TypErholung", 3, 30, 1200, 25, 6, 30, 90, (0, 3, 0, 4), (0, 0, 55, 15, 30),
                               welt=True))

# Deep sea
neu("Tauchstation", **hotel(2, 3, 14, 2000, 70, 40, 40, (2, 1, 1, 1)))
neu("Kuppelhotel", **hotel(3, 4, 36, 6500, 170, 100, 90, (3, 2, 3, 2)))
neu("Unterwasserhotel", **hotel(4, 5, 48, 14000, 320, 200, 140, (4, 4, 4, 2), grund="UntergrundWasser",
                                vor=("Kuppelhotel",)))
neu("Muschelbar", **attraktion(1, "TypHunger", 3, 12, 900, 25, 8, 25, 30, (0, 1, 3, 2), (55, 0, 10, 15, 0)))
neu("Algenrestaurant", **attraktion(2, "TypHunger", 4, 24, 3000, 80, 22, 55, 60, (2, 3, 2, 1), (80, 0, 10, 5, 5)))
neu("Korallengarten", **attraktion(3, "TypErholung", 4, 24, 3500, 70, 15, 60, 90, (1, 4, 0, 3), (0, 0, 65, 10, 20),
                                   grund="UntergrundWasser"))
neu("Aquarium", **attraktion(3, "TypSpass", 3, 40, 4200, 100, 12, 70, 80, (0, 4, 1, 5), (0, 0, 20, 65, 15)))
neu("Tiefseebad", **attraktion(3, "TypErholung", 4, 30, 4800, 120, 18, 70, 100, (3, 1, 2, 3), (0, 30, 70, 10, 0)))
neu("Ubootanleger", **attraktion(3, "TypAbenteuer", 5, 8, 8000, 200, 70, 100, 140, (2, 3, 2, 2), (0, 0, 10, 30, 90),
                                 grund="UntergrundWasser"))
neu("Wrackerkundung", **attraktion(2, "TypAbenteuer", 4, 10, 3200, 90, 35, 55, 110, (3, 3, 1, 0), (0, 20, 0, 20, 80),
                                   grund="UntergrundWasser"))


def zahl(wert):
    """Like the game's stream default: integers without a decimal point."""
    return f"{wert:g}"


def record(name, t):
    n = t["n"]
    zeilen = [f'"{name}"', f"\t{n}\t{n}\t", "1",
              "{ " + "".join(f"{a} " for a in t["ansprueche"]) + " }",
              "{ " + "".join(f"{zahl(b)} " for b in t["befriedigung"]) + "}"]
    for wert in (t["kap"], t["preis"], t["unterhalt"], t["eintritt"], t["bauzeit"], t["komfort"], t["aufenthalt"]):
        zeilen.append(f"\t{wert}")
    zeilen.append("\t{ " + "".join(f"{a} " for a in t["addons"]) + " }")
    zeilen.append("\t{ " + "".join(f'"{v}" ' for v in t["vor"]) + " }")
    welt = "IstWeltenSpezifisch" if t["welt"] else "IstNichtWeltenSpezifisch"
    zeilen.append("{ " + " ".join([t["anschluss"], t["grund"], t["typ"], welt]) + " }")
    return "\n".join(zeilen) + "\n"


def main():
    wurzel = sys.argv[1] if len(sys.argv) > 1 else "data"
    gebaeude = os.path.join(wurzel, "global", "data", "gebaeude")
    typen = os.path.join(wurzel, "global", "data", "typen", "gebaeude")
    os.makedirs(gebaeude, exist_ok=True)
    os.makedirs(typen, exist_ok=True)
    with open(os.path.join(gebaeude, "gebaeude.dat"), "w", newline="\n") as datei:
        datei.write("{\n")
        for name, t in TYPEN.items():
            datei.write(record(name, t) + "\n")
        datei.write("}\n")
    for name, t in TYPEN.items():
        with open(os.path.join(typen, name), "w", newline="\n") as datei:
            datei.write(record(name, t))


if __name__ == "__main__":
    main()
