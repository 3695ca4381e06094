#!/usr/bin/env python3
"""Damages copies of saves by mutation and plays each with the runner, to find saves that crash it.

Each case is made by one seeded mutation of one save, so that a case number and the seed make the
same damaged file again (--nur N writes that one file and plays it). The mutations: a line doubled,
a line removed, two neighbouring lines swapped, a number replaced by an extreme, a word changed in
one letter, a bracket removed or doubled. Every case is played with
    spiellaeufer --daten DATEN --spielstand FALL --schritte 200 --invarianten
under a timeout and sorted into: accepted (exit 0, or 4 with an invariant breach), refused (exit 2
with the "nicht lesbar" message) and fault (a signal, a sanitizer report, a timeout, or any other
exit). The damaged file and the runner's error output of every fault are kept in the output folder.
Exit code: 0 when no case was a fault, 1 when any was, 2 for a call that cannot run (such as a
--von/--bis range that holds nothing to damage in a save).

    tools/spielstand_kampagne.py --programm build/asan/bin/spiellaeufer --daten data \\
        --ausgabe /tmp/kampagne --saat 98 --faelle 500 gut.sav computer.sav bus.sav
"""
import argparse
import concurrent.futures
import os
import random
import re
import subprocess
import sys

EXTREME = [b"-2147483648", b"2147483647", b"4294967296", b"1e20", b"nan", b"-1", b"0"]
ARTEN = ["zeile_doppelt", "zeile_fehlt", "zeilen_getauscht", "zahl_extrem", "wort_buchstabe",
         "klammer_fehlt", "klammer_doppelt"]
ZAHL = re.compile(rb"(?<![A-Za-z_0-9.])-?[0-9]+(?:\.[0-9]+)?")
WORT = re.compile(rb"[A-Za-z]{3,}")
KLAMMER = re.compile(rb"[\[\]{}()]")


def zufall(saat, datei, nummer):
    return random.Random(f"{saat}:{os.path.basename(datei)}:{nummer}")


class LeererBereich(Exception):
    """The --von/--bis range of a save holds nothing the mutation could change."""


def bereich(zeilen, von, bis):
    """The lines [erste, letzte) from the first that begins with `von` to the next that begins with
    `bis` (the whole text without them)."""
    erste = next((i for i, z in enumerate(zeilen) if von and z.startswith(von)), 0)
    letzte = next((i for i, z in enumerate(zeilen) if bis and i > erste and z.startswith(bis)), len(zeilen))
    return erste, letzte


def mutiere(text, art, rng, von=None, bis=None):
    """Returns the damaged text and a short description of the change (line numbers from 1)."""
    zeilen = text.split(b"\n")
    erste, letzte = bereich(zeilen, von, bis)
    # Swapping needs two lines, every other kind one.
    if letzte - erste < (2 if art == "zeilen_getauscht" else 1):
        raise LeererBereich(f"{letzte - erste} Zeilen im Bereich, zu wenige fuer {art}")
    if art == "zeile_doppelt":
        i = rng.randrange(erste, letzte)
        zeilen.insert(i, zeilen[i])
        return b"\n".join(zeilen), f"Zeile {i + 1} doppelt"
    if art == "zeile_fehlt":
        i = rng.randrange(erste, letzte)
        del zeilen[i]
        return b"\n".join(zeilen), f"Zeile {i + 1} entfernt"
    if art == "zeilen_getauscht":
        i = rng.randrange(erste, letzte - 1)
        zeilen[i], zeilen[i + 1] = zeilen[i + 1], zeilen[i]
        return b"\n".join(zeilen), f"Zeilen {i + 1} und {i + 2} getauscht"
    muster = {"zahl_extrem": ZAHL, "wort_buchstabe": WORT}.get(art, KLAMMER)
    anfang = sum(len(z) + 1 for z in zeilen[:erste])
    ende = anfang + sum(len(z) + 1 for z in zeilen[erste:letzte])
    treffer = [m for m in muster.finditer(text) if anfang <= m.start() < ende]
    if not treffer:
        raise LeererBereich(f"nichts fuer {art} in den Zeilen {erste + 1} bis {letzte}")
    m = treffer[rng.randrange(len(treffer))]
    zeile = text.count(b"\n", 0, m.start()) + 1
    if art == "zahl_extrem":
        neu = rng.choice(EXTREME)
    elif art == "wort_buchstabe":
        wort = bytearray(m.group())
        stelle = rng.randrange(len(wort))
        wort[stelle] = rng.choice([c for c in b"abcdefghijklmnopqrstuvwxyz%" if c != wort[stelle]])
        neu = bytes(wort)
    elif art == "klammer_fehlt":
        neu = b""
    else:
        neu = m.group() * 2
    beschreibung = f"Zeile {zeile}: {m.group().decode(errors='replace')!r} -> {neu.decode(errors='replace')!r}"
    return text[:m.start()] + neu + text[m.end():], beschreibung


def spiele(programm, daten, datei, zeitlimit):
    try:
        lauf = subprocess.run([programm, "--daten", daten, "--spielstand", datei, "--schritte", "200",
                               "--invarianten"], stdout=subprocess.DEVNULL, stderr=subprocess.PIPE,
                              timeout=zeitlimit)
    except subprocess.TimeoutExpired as e:
        return "fault", "timeout", (e.stderr or b"")
    fehler = lauf.stderr
    if b"Sanitizer" in fehler or b"runtime error:" in fehler:
        return "fault", f"sanitizer (exit {lauf.returncode})", fehler
    if lauf.returncode < 0:
        return "fault", f"signal {-lauf.returncode}", fehler
    if lauf.returncode in (0, 4):
        return "accepted", f"exit {lauf.returncode}", fehler
    if lauf.returncode == 2 and b"nicht lesbar" in fehler:
        return "refused", "exit 2", fehler
    return "fault", f"exit {lauf.returncode}", fehler


def main():
    p = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    p.add_argument("--programm", required=True)
    p.add_argument("--daten", default="data")
    p.add_argument("--ausgabe", required=True)
    p.add_argument("--saat", type=int, default=98)
    p.add_argument("--faelle", type=int, default=500, help="cases per save")
    p.add_argument("--parallel", type=int, default=4)
    p.add_argument("--zeitlimit", type=float, default=120)
    p.add_argument("--nur", type=int, help="write and play only this case number of each save")
    p.add_argument("--von", help="mutate only from the first line that begins with this text ...")
    p.add_argument("--bis", help="... to the next line that begins with this one")
    p.add_argument("spielstaende", nargs="+")
    a = p.parse_args()
    os.makedirs(a.ausgabe, exist_ok=True)

    # A range that leaves a save nothing to damage is a wrong call, said before any case is played.
    von, bis = (x.encode() if x else None for x in (a.von, a.bis))
    for datei in a.spielstaende:
        with open(datei, "rb") as f:
            zeilen = f.read().split(b"\n")
        erste, letzte = bereich(zeilen, von, bis)
        if (von and not zeilen[erste].startswith(von)) or letzte <= erste:
            print(f"{datei}: keine Zeile zwischen --von {a.von!r} und --bis {a.bis!r}; nichts zu mutieren",
                  file=sys.stderr)
            return 2

    def fall(datei, nummer):
        with open(datei, "rb") as f:
            text = f.read()
        art = ARTEN[nummer % len(ARTEN)]
        try:
            kaputt, beschreibung = mutiere(text, art, zufall(a.saat, datei, nummer), von, bis)
        except LeererBereich as grund:
            return datei, art, str(grund), "skipped", "nichts zu mutieren", ""
        name = os.path.join(a.ausgabe, f"{os.path.splitext(os.path.basename(datei))[0]}_{nummer}.sav")
        with open(name, "wb") as f:
            f.write(kaputt)
        klasse, wie, fehler = spiele(a.programm, a.daten, name, a.zeitlimit)
        if klasse == "fault":
            with open(name + ".err", "wb") as f:
                f.write(fehler)
        elif a.nur is None:
            os.remove(name)
        letzte = fehler.decode(errors="replace").strip().splitlines()[-1:] if fehler else []
        return name, art, beschreibung, klasse, wie, (letzte[0][:200] if letzte else "")

    nummern = [a.nur] if a.nur is not None else range(a.faelle)
    auftraege = [(d, n) for d in a.spielstaende for n in nummern]
    zaehler = {}
    with open(os.path.join(a.ausgabe, "ergebnis.tsv"), "w") as tabelle, \
            concurrent.futures.ThreadPoolExecutor(a.parallel) as pool:
        for name, art, beschreibung, klasse, wie, letzte in pool.map(lambda x: fall(*x), auftraege):
            zaehler[(klasse, art)] = zaehler.get((klasse, art), 0) + 1
            tabelle.write(f"{os.path.basename(name)}\t{art}\t{klasse}\t{wie}\t{beschreibung}\t{letzte}\n")
            if klasse == "fault":
                print(f"FAULT {os.path.basename(name)} {wie}: {beschreibung}", flush=True)
    for klasse in ("accepted", "refused", "fault", "skipped"):
        teile = {art: zaehler.get((klasse, art), 0) for art in ARTEN}
        if klasse != "skipped" or sum(teile.values()):
            print(f"{klasse}: {sum(teile.values())}  " + " ".join(f"{k}={v}" for k, v in teile.items()))
    fehler = sum(zaehler.get(("fault", art), 0) for art in ARTEN)
    return 1 if fehler else 0


if __name__ == "__main__":
    sys.exit(main())
