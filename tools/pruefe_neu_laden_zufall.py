#!/usr/bin/env python3
"""A loaded game is the game that was saved, whatever the game was: plays games drawn from a seed
(map, seed, computer opponents 0-3, on the network maps network seats before and after the local
player's, a random resort or none, guests landed every day or none, one to
three reload steps) once straight and once through saves and loads on the way (--neu-laden), and
fails unless both saves at the end are the same bytes. Every few games one more case goes through a
save that a second runner carries on with --spielstand (only games whose runner keeps no state of
its own: no random resort, no daily landings), which must end as the game played straight.

Exit code 0 when every game agreed, 1 when one differed or a runner failed, 2 for a wrong call.
Each differing game is named with its command line and the first lines where the saves part."""

import argparse
import concurrent.futures
import difflib
import os
import random
import subprocess
import sys

KARTEN = ["freiesspiel_strand", "freiesspiel_safari", "freiesspiel_tiefsee",
          "multiplayer_strand", "multiplayer_safari", "multiplayer_tiefsee"]
SCHRITTE_PRO_TAG = 1500


def ziehe_spiel(zufall, nummer, laengste):
    """One game: its arguments without --schritte, the number of steps and the reload steps."""
    karte = zufall.choice(KARTEN)
    saat = zufall.randrange(1, 10000)
    argumente = ["--szenario", f"%Szenarien%{karte}.dat", "--saat", str(saat), "--startgeld", "100000"]
    if karte.startswith("multiplayer"):
        # A network map with its seats as the runner fills them: network seats nobody sends for (the
        # stand-ins of players at other machines) before and after the local player's, and
        # computer seats after his.
        spieler = zufall.randrange(2, 5)
        sitz = zufall.randrange(1, spieler + 1)
        computer = zufall.randrange(0, spieler - sitz + 1)
        argumente += ["--spieler", str(spieler), "--sitz", str(sitz)]
    else:
        computer = zufall.randrange(0, 4)
    if computer:
        argumente += ["--computer", str(computer)]
    andere = computer > 0 or "--spieler" in argumente
    eigenstaendig = zufall.random() < 0.5  # the runner keeps nothing of its own across the game
    if not eigenstaendig or not andere:
        argumente += ["--zufallsort", str(saat)]
        if zufall.random() < 0.7:
            argumente += ["--zustrom", str(zufall.randrange(5, 26))]
    schritte = zufall.randrange(laengste // 2, laengste + 1)
    laden = sorted(set(zufall.randrange(1, schritte) for _ in range(zufall.randrange(1, 4))))
    return {"name": f"spiel_{nummer}_{karte}", "argumente": argumente, "schritte": schritte, "laden": laden,
            "fortsetzbar": eigenstaendig and andere}


def laufe(programm, daten, argumente, speichern):
    befehl = [programm, "--daten", daten] + argumente + ["--speichern", speichern]
    ergebnis = subprocess.run(befehl, stdout=subprocess.PIPE, stderr=subprocess.PIPE, text=True,
                              errors="replace", timeout=1800)
    if ergebnis.returncode != 0 or not os.path.exists(speichern):
        return f"{' '.join(befehl)}\nendete mit {ergebnis.returncode}:\n{ergebnis.stdout[-2000:]}\n{ergebnis.stderr[-2000:]}"
    return None


def unterschied(a, b):
    with open(a, "rb") as fa, open(b, "rb") as fb:
        da, db = fa.read(), fb.read()
    if da == db:
        return None
    zeilen = difflib.unified_diff(da.decode("cp1252").splitlines(), db.decode("cp1252").splitlines(),
                                  a, b, n=0, lineterm="")
    return "\n".join(z[:300] for z in list(zeilen)[:12])


def pruefe_spiel(programm, daten, ordner, spiel):
    """None when the game agreed, else what differed."""
    name, schritte = spiel["name"], spiel["schritte"]
    gerade = os.path.join(ordner, name + ".sav")
    geladen = os.path.join(ordner, name + "_geladen.sav")
    basis = spiel["argumente"] + ["--schritte", str(schritte)]
    laden = [a for n in spiel["laden"] for a in ("--neu-laden", str(n))]
    kopf = f"{name}: {' '.join(basis + laden)}"
    for argumente, ziel in ((basis, gerade), (basis + laden, geladen)):
        if fehler := laufe(programm, daten, argumente, ziel):
            return f"{kopf}\n{fehler}"
    if diff := unterschied(gerade, geladen):
        return f"{kopf}\nthe game played through its saves ends other than the game played straight:\n{diff}"
    if not spiel["fortsetzbar"]:
        return None
    # A second runner carries on from the first's save, taken at a day's start.
    haelfte = max(SCHRITTE_PRO_TAG, (schritte // 2) // SCHRITTE_PRO_TAG * SCHRITTE_PRO_TAG)
    zwischen = os.path.join(ordner, name + "_haelfte.sav")
    weiter = os.path.join(ordner, name + "_weiter.sav")
    saat = spiel["argumente"][spiel["argumente"].index("--saat") + 1]
    if fehler := laufe(programm, daten, spiel["argumente"] + ["--schritte", str(haelfte)], zwischen):
        return f"{kopf}\n{fehler}"
    if fehler := laufe(programm, daten, ["--saat", saat, "--spielstand", zwischen, "--schritte", str(schritte - haelfte)],
                       weiter):
        return f"{kopf}\n{fehler}"
    if diff := unterschied(gerade, weiter):
        return (f"{kopf}\na second runner carrying on from the save after step {haelfte} ends other than the game "
                f"played straight:\n{diff}")
    return None


def main():
    teile = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    teile.add_argument("--programm", required=True, help="the runner")
    teile.add_argument("--daten", required=True, help="the data root")
    teile.add_argument("--ordner", required=True, help="folder for the saves (emptied of its own files)")
    teile.add_argument("--saat", type=int, default=1, help="seed of the drawn games")
    teile.add_argument("--spiele", type=int, default=8, help="how many games")
    teile.add_argument("--schritte", type=int, default=30000, help="the longest game, in steps")
    teile.add_argument("--jobs", type=int, default=max(1, (os.cpu_count() or 2) // 2))
    a = teile.parse_args()
    if a.spiele < 1 or a.schritte < 2 * SCHRITTE_PRO_TAG:
        print(f"--spiele must be at least 1 and --schritte at least {2 * SCHRITTE_PRO_TAG}", file=sys.stderr)
        return 2
    os.makedirs(a.ordner, exist_ok=True)
    zufall = random.Random(a.saat)
    spiele = [ziehe_spiel(zufall, n, a.schritte) for n in range(a.spiele)]
    fehler = []
    with concurrent.futures.ThreadPoolExecutor(max_workers=a.jobs) as pool:
        for spiel, ergebnis in zip(spiele, pool.map(lambda s: pruefe_spiel(a.programm, a.daten, a.ordner, s), spiele)):
            laden = ", ".join(map(str, spiel["laden"]))
            print(f"{spiel['name']}: {' '.join(spiel['argumente'])} --schritte {spiel['schritte']} | geladen nach {laden}"
                  f"{' | fortgesetzt' if spiel['fortsetzbar'] else ''}: {'verschieden' if ergebnis else 'gleich'}",
                  flush=True)
            if ergebnis:
                fehler.append(ergebnis)
    for f in fehler:
        print("\n" + f)
    print(f"{len(spiele) - len(fehler)} gleich, {len(fehler)} verschieden")
    return 1 if fehler else 0


if __name__ == "__main__":
    sys.exit(main())
