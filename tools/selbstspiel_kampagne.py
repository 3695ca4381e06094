#!/usr/bin/env python3
"""Long self-played games, drawn from a seed, must run to their end and save: each game takes a
map (the three free maps and the three network maps), a seed, one to three computer opponents, a
random resort of its own seed (--zufallsort), on the network maps network seats that leave the
game at a drawn step (--verlassen), and in half the games fields cleared by the local player's
builder now and then (--abriss); it plays at least --schritte steps and saves at the end. A game
fails when the runner ends with an error, a signal or a sanitizer report, or writes no save.

Games are started until --spiele have run or the runners have used --budget seconds of CPU time,
whichever comes first, but at least --mindestens of them: CPU time, not wall time, so that a busy
machine runs the same games. Without --saat the seed is drawn afresh, so that each run covers new
cases; it is printed first, and every game is printed as the runner's command line, so that a
failure can be replayed by hand or with --saat. A game given with --spiel (the runner's arguments
without data root and save) is played first, whatever the budget.

Exit code 0 when every game ran to its end, 1 when one failed, 2 for a wrong call."""

import argparse
import concurrent.futures
import os
import random
import resource
import subprocess
import sys
import threading

KARTEN = ["freiesspiel_strand", "freiesspiel_safari", "freiesspiel_tiefsee",
          "multiplayer_strand", "multiplayer_safari", "multiplayer_tiefsee"]
SANITIZER_ZEICHEN = ("ERROR: AddressSanitizer", "runtime error:", "ERROR: LeakSanitizer")


def ziehe_spiel(zufall, nummer, schritte):
    """One game: its name, the runner's arguments without data root and save, and its steps."""
    karte = zufall.choice(KARTEN)
    saat = zufall.randrange(1, 100000)
    laenge = zufall.randrange(schritte, schritte + schritte // 2 + 1)
    argumente = ["--szenario", f"%Szenarien%{karte}.dat", "--saat", str(saat), "--zufallsort", str(saat)]
    if karte.startswith("multiplayer"):
        # The local player's seat among network seats that nobody sends for; they all leave at once
        # at a drawn step, handing their resorts, sites and staff to placeholders.
        spieler = zufall.randrange(2, 5)
        sitz = zufall.randrange(1, spieler + 1)
        computer = zufall.randrange(0, spieler - sitz + 1)
        argumente += ["--spieler", str(spieler), "--sitz", str(sitz)]
        if spieler - computer > 1:
            argumente += ["--verlassen", str(zufall.randrange(laenge // 8, laenge))]
    else:
        computer = zufall.randrange(1, 4)
    if computer:
        argumente += ["--computer", str(computer)]
    if zufall.random() < 0.5:
        argumente += ["--zustrom", str(zufall.randrange(5, 26))]
    if zufall.random() < 0.5:
        # A builder of the local player clears a drawn field now and then: paths torn from under
        # buildings cut them off, and buildings go while guests, staff and buses use them.
        argumente += ["--abriss", str(zufall.randrange(300, 3001))]
    return {"name": f"spiel_{nummer}_{karte}_{saat}", "argumente": argumente + ["--schritte", str(laenge)]}


def spiele(programm, daten, ordner, spiel):
    """None when the game ran to its end and saved, else why not."""
    speichern = os.path.join(ordner, spiel["name"] + ".sav")
    if os.path.exists(speichern):
        os.remove(speichern)
    befehl = [programm, "--daten", daten] + spiel["argumente"] + ["--speichern", speichern]
    ergebnis = subprocess.run(befehl, stdout=subprocess.DEVNULL, stderr=subprocess.PIPE, text=True, errors="replace")
    bericht = next((z for z in SANITIZER_ZEICHEN if z in ergebnis.stderr), None)
    if ergebnis.returncode == 0 and bericht is None and os.path.exists(speichern):
        os.remove(speichern)
        return None
    grund = bericht or (f"endete mit {ergebnis.returncode}" if ergebnis.returncode else "schrieb keinen Spielstand")
    return f"{' '.join(befehl)}\n{grund}:\n{ergebnis.stderr[-4000:]}"


def verbrauchte_cpu():
    nutzung = resource.getrusage(resource.RUSAGE_CHILDREN)
    return nutzung.ru_utime + nutzung.ru_stime


def main():
    teile = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    teile.add_argument("--programm", required=True, help="the runner")
    teile.add_argument("--daten", required=True, help="the data root")
    teile.add_argument("--ordner", required=True, help="folder for the saves (a game's save is removed when it passed)")
    teile.add_argument("--saat", type=int, help="seed of the drawn games; drawn afresh when missing")
    teile.add_argument("--spiel", action="append", default=[], help="a given game, played first")
    teile.add_argument("--spiele", type=int, default=1000, help="at most this many drawn games")
    teile.add_argument("--mindestens", type=int, default=1, help="at least this many games, beyond the budget")
    teile.add_argument("--budget", type=float, default=0, help="CPU seconds of the runners; 0: no budget")
    teile.add_argument("--schritte", type=int, default=60000, help="the shortest game, in steps")
    teile.add_argument("--jobs", type=int, default=max(1, (os.cpu_count() or 2) // 2))
    a = teile.parse_args()
    if a.spiele < 0 or a.mindestens < 0 or a.schritte < 1 or a.jobs < 1:
        print("--spiele and --mindestens must not be negative, --schritte and --jobs at least 1", file=sys.stderr)
        return 2
    saat = a.saat if a.saat is not None else random.SystemRandom().randrange(1, 1 << 31)
    print(f"Saat {saat}", flush=True)
    os.makedirs(a.ordner, exist_ok=True)
    zufall = random.Random(saat)
    sperre = threading.Lock()
    gegeben = [{"name": f"gegeben_{n}", "argumente": argumente.split()} for n, argumente in enumerate(a.spiel)]
    gestartet = 0
    fehler = []

    def naechstes():
        # Under the lock: the pool's workers draw the games in their order, so that a seed names
        # the same games whatever the number of jobs.
        nonlocal gestartet
        with sperre:
            if gegeben:
                spiel = gegeben.pop(0)
                print(f"{spiel['name']}: {' '.join(spiel['argumente'])}", flush=True)
                return spiel
            if gestartet >= a.spiele:
                return None
            if gestartet >= a.mindestens and a.budget > 0 and verbrauchte_cpu() >= a.budget:
                return None
            spiel = ziehe_spiel(zufall, gestartet, a.schritte)
            gestartet += 1
            print(f"{spiel['name']}: {' '.join(spiel['argumente'])}", flush=True)
            return spiel

    def arbeiter():
        while (spiel := naechstes()) is not None:
            ergebnis = spiele(a.programm, a.daten, a.ordner, spiel)
            with sperre:
                print(f"{spiel['name']}: {'FEHLER' if ergebnis else 'durchgespielt'}", flush=True)
                if ergebnis:
                    fehler.append(ergebnis)

    with concurrent.futures.ThreadPoolExecutor(max_workers=a.jobs) as pool:
        for auftrag in [pool.submit(arbeiter) for _ in range(a.jobs)]:
            auftrag.result()
    for f in fehler:
        print("\n" + f)
    gespielt = gestartet + len(a.spiel)
    print(f"Saat {saat}: {gespielt - len(fehler)} durchgespielt, {len(fehler)} gescheitert, "
          f"{verbrauchte_cpu():.0f} s CPU")
    return 1 if fehler else 0


if __name__ == "__main__":
    sys.exit(main())
