#!/usr/bin/env python3
"""Damages copies of saves by mutation and plays each with the runner, to find saves that crash it.

Each case is made by one seeded mutation of one save, so that a case number and the seed make the
same damaged file again (--nur N writes that one file and plays it). The mutations: a line doubled,
a line removed, two neighbouring lines swapped, a number replaced by an extreme, a word changed in
one letter, a bracket removed or doubled, an identity reference pointed at another object of the
same kind and at an object of another kind (kinds are told apart by where their objects are
defined: the records "#12 ...", "k#12 ..." and "v#12 ..." of each block and list of the save).

A save carries a seal (its last line, the check sum of the text before it). The seal of each save
given is taken off, and every second case is sealed again after its damage: those reach the deep
readers' checks exactly as a sound save does, the others are read as saves of an earlier build
(which also reach them). A copy whose seal does not match is refused as damaged with exit 1.

Every case is played with
    spiellaeufer --daten DATEN --spielstand FALL --schritte 200 --invarianten
under a timeout and sorted into: accepted (exit 0, or 4 with an invariant breach), refused (exit 2
with the "nicht lesbar" message, or exit 1 with the "beschaedigt" one) and fault (a signal, a sanitizer report, a timeout, or any other
exit). The damaged file and the runner's error output of every fault are kept in the output folder.
Exit code: 0 when no case was a fault, 1 when any was, 2 for a call that cannot run (such as a
--von/--bis range that holds nothing to damage in a save).

    tools/spielstand_kampagne.py --programm build/asan/bin/spiellaeufer --daten data \\
        --ausgabe /tmp/kampagne --saat 98 --faelle 500 gut.sav computer.sav bus.sav

--freie-karten makes the saves first: each of the three free-game maps played by the runner with
two computer opponents, builders and guests landing daily, and saved. The CTest entry runs one case
of each kind of damage on each (--faelle 9); a larger run is the same call with more cases:

    tools/spielstand_kampagne.py --programm build/asan/bin/spiellaeufer --daten data \\
        --ausgabe /tmp/kampagne --freie-karten --faelle 450 --parallel 8
"""
import argparse
import collections
import concurrent.futures
import os
import random
import re
import subprocess
import sys

EXTREME = [b"-2147483648", b"2147483647", b"4294967296", b"1e20", b"nan", b"-1", b"0"]
ARTEN = ["zeile_doppelt", "zeile_fehlt", "zeilen_getauscht", "zahl_extrem", "wort_buchstabe",
         "klammer_fehlt", "klammer_doppelt", "id_gleiche_art", "id_andere_art"]
SIEGEL = re.compile(rb"\r?\nSiegel: [0-9a-f]{16}\r?\n?$")
KENNUNG = re.compile(rb"(?<![A-Za-z0-9_#])#[1-9][0-9]*(?![0-9])")
DEFINITION = re.compile(rb"^([a-z]?)#([1-9][0-9]*) ")
ABSCHNITT = re.compile(rb"^[A-Za-z]{3,} ?$")
ZAHL = re.compile(rb"(?<![A-Za-z_0-9.])-?[0-9]+(?:\.[0-9]+)?")
WORT = re.compile(rb"[A-Za-z]{3,}")
KLAMMER = re.compile(rb"[\[\]{}()]")


def fnv1a(text):
    wert = 0xCBF29CE484222325
    for zeichen in text:
        wert = ((wert ^ zeichen) * 0x100000001B3) & 0xFFFFFFFFFFFFFFFF
    return wert


def ohne_siegel(text):
    return SIEGEL.sub(b"", text)


def versiegle(text):
    return text + b"\nSiegel: " + f"{fnv1a(text):016x}".encode() + b"\n"


def arten_der_kennungen(zeilen):
    """The identities the save defines, by kind: a kind is the label line of the block a record
    stands in (such as "Fahrbahnen" or "UrlauberFabrik"), the number of the list within it and the
    letter before its "#". Returns {kind: set of numbers}."""
    arten = collections.defaultdict(set)
    abschnitt, liste = b"", 0
    for zeile in zeilen:
        if ABSCHNITT.match(zeile):
            abschnitt, liste = zeile.strip(), 0
        elif zeile.endswith(b"{") or zeile.endswith(b"{ "):
            liste += 1
        m = DEFINITION.match(zeile)
        if m:
            arten[(abschnitt, liste, m.group(1))].add(int(m.group(2)))
    return arten


def zeige_auf_andere(text, rng, gleiche_art, anfang, ende):
    """An identity reference (a "#n" that does not open its line) pointed at another object of a kind
    that defines n (gleiche_art) or at an object of a kind that does not."""
    zeilen = text.split(b"\n")
    arten = arten_der_kennungen(zeilen)
    kinder = {}
    for art, nummern in arten.items():
        for n in nummern:
            kinder.setdefault(n, []).append(art)
    alle = sorted(arten)
    treffer = []
    for m in KENNUNG.finditer(text, anfang, ende):
        zeilenanfang = text.rfind(b"\n", 0, m.start()) + 1
        if text[zeilenanfang:m.start()].strip(b" ") in (b"", b"k", b"v"):
            continue
        if int(m.group()[1:]) in kinder:
            treffer.append(m)
    rng.shuffle(treffer)
    for m in treffer:
        n = int(m.group()[1:])
        art = kinder[n][rng.randrange(len(kinder[n]))]
        if gleiche_art:
            andere = sorted(arten[art] - {n})
        else:
            fremde = [a for a in alle if a not in kinder[n]]
            andere = sorted(set().union(*(arten[a] for a in fremde)) - arten[art]) if fremde else []
        if andere:
            neu = b"#%d" % andere[rng.randrange(len(andere))]
            zeile = text.count(b"\n", 0, m.start()) + 1
            return (text[:m.start()] + neu + text[m.end():],
                    f"Zeile {zeile}: {m.group().decode()} -> {neu.decode()} ({art[0].decode()} {art[1]} {art[2].decode()})")
    raise LeererBereich("keine Kennung mit einem anderen Objekt")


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
    anfang = sum(len(z) + 1 for z in zeilen[:erste])
    ende = anfang + sum(len(z) + 1 for z in zeilen[erste:letzte])
    if art in ("id_gleiche_art", "id_andere_art"):
        return zeige_auf_andere(text, rng, art == "id_gleiche_art", anfang, ende)
    muster = {"zahl_extrem": ZAHL, "wort_buchstabe": WORT}.get(art, KLAMMER)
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
    if lauf.returncode == 1 and b"beschaedigt" in fehler:
        return "refused", "exit 1, beschaedigt", fehler
    return "fault", f"exit {lauf.returncode}", fehler


FREIE_KARTEN = ["freiesspiel_strand", "freiesspiel_tiefsee", "freiesspiel_safari"]


def mache_spielstaende(programm, daten, ordner, zeitlimit):
    """Plays each free-game map for a while and saves it; returns the saves' paths."""
    dateien = []
    for karte in FREIE_KARTEN:
        datei = os.path.join(ordner, f"{karte}.sav")
        lauf = subprocess.run([programm, "--daten", daten, "--szenario", f"%Szenarien%{karte}.dat", "--saat", "5",
                               "--startgeld", "100000", "--computer", "2", "--bauarbeiter", "2", "--urlauber", "40",
                               "--zustrom", "10", "--schritte", "2500", "--speichern", datei],
                              stdout=subprocess.DEVNULL, stderr=subprocess.PIPE, timeout=zeitlimit * 4)
        if lauf.returncode != 0 or not os.path.exists(datei):
            raise RuntimeError(f"{karte}: kein Spielstand (exit {lauf.returncode}): "
                               f"{lauf.stderr.decode(errors='replace')[-400:]}")
        dateien.append(datei)
    return dateien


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
    p.add_argument("--freie-karten", action="store_true", help="damage saves of the three free-game maps, made first")
    p.add_argument("spielstaende", nargs="*")
    a = p.parse_args()
    os.makedirs(a.ausgabe, exist_ok=True)
    if a.freie_karten:
        try:
            a.spielstaende += mache_spielstaende(a.programm, a.daten, a.ausgabe, a.zeitlimit)
        except (RuntimeError, subprocess.TimeoutExpired) as grund:
            print(grund, file=sys.stderr)
            return 2
    if not a.spielstaende:
        p.error("no save to damage: name saves or give --freie-karten")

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
            text = ohne_siegel(f.read())
        art = ARTEN[nummer % len(ARTEN)]
        try:
            kaputt, beschreibung = mutiere(text, art, zufall(a.saat, datei, nummer), von, bis)
        except LeererBereich as grund:
            return datei, art, str(grund), "skipped", "nichts zu mutieren", ""
        # Every second case of a kind sealed again, so that it passes the seal and meets the readers.
        if (nummer // len(ARTEN)) % 2 == 0:
            kaputt = versiegle(kaputt)
            beschreibung += ", versiegelt"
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
    absturz = sanitizer = 0
    with open(os.path.join(a.ausgabe, "ergebnis.tsv"), "w") as tabelle, \
            concurrent.futures.ThreadPoolExecutor(a.parallel) as pool:
        for name, art, beschreibung, klasse, wie, letzte in pool.map(lambda x: fall(*x), auftraege):
            zaehler[(klasse, art)] = zaehler.get((klasse, art), 0) + 1
            absturz += wie.startswith("signal")
            sanitizer += wie.startswith("sanitizer")
            tabelle.write(f"{os.path.basename(name)}\t{art}\t{klasse}\t{wie}\t{beschreibung}\t{letzte}\n")
            if klasse == "fault":
                print(f"FAULT {os.path.basename(name)} {wie}: {beschreibung}", flush=True)
    for klasse in ("accepted", "refused", "fault", "skipped"):
        teile = {art: zaehler.get((klasse, art), 0) for art in ARTEN}
        if klasse != "skipped" or sum(teile.values()):
            print(f"{klasse}: {sum(teile.values())}  " + " ".join(f"{k}={v}" for k, v in teile.items()))
    print(f"crashes: {absturz}  sanitizer reports: {sanitizer}")
    fehler = sum(zaehler.get(("fault", art), 0) for art in ARTEN)
    return 1 if fehler else 0


if __name__ == "__main__":
    sys.exit(main())
