#!/usr/bin/env python3
"""Damages copies of saves by mutation and plays each with the runner, to find saves that crash it.

Each case is made by one seeded mutation of one save, so that a case number and the seed make the
same damaged file again (--nur N writes that one file and plays it). Case N of the i-th save (from 0,
in the order given, the made ones last) is of kind (N + i * --faelle) modulo the number of kinds. The mutations: a line doubled,
a line removed, two neighbouring lines swapped, a number replaced by an extreme, a word changed in
one letter, a bracket removed or doubled, an identity reference pointed at another object of the
same kind and at an object of another kind (kinds are told apart by where their objects are
defined: the records "#12 ...", "k#12 ..." and "v#12 ..." of each block and list of the save).

A save carries a seal (its last line, the check sum of the text before it). The seal of each save
given is taken off, and every second case (alternating with the save and each round of kinds) is
sealed again after its damage: those reach the deep
readers' checks exactly as a sound save does, the others are read as saves of an earlier build
(which also reach them). A copy whose seal does not match is refused as damaged with exit 1.

Every case is played with
    spiellaeufer --daten DATEN --spielstand FALL --schritte 200 --saat 5 --invarianten --speichern ENDE
under a timeout and sorted into: accepted (exit 0, or 4 with an invariant breach), refused (exit 2
with the "nicht lesbar" message, or exit 1 with the "beschaedigt" one) and fault (a signal, a sanitizer report, a timeout, or any other
exit). The damaged file and the runner's error output of every fault are kept in the output folder.
Exit code: 0 when no case was a fault, 1 when any was, 2 for a call that cannot run (such as a
--von/--bis range that holds nothing to damage in a save).

    tools/spielstand_kampagne.py --programm build/asan/bin/spiellaeufer --daten data \\
        --ausgabe /tmp/kampagne --saat 98 --faelle 500 gut.sav computer.sav bus.sav

--querkanten N adds N cases per save of each damage to what ties crossing edges together, sealed
again: an entry of an edge's cross-edge list deleted or pointed at another cross edge, and an entry
of a graph's index of crossings pointed at another edge of that index. Each names a live edge, so
only the loaded-world check can tell; any that loads as another game fails the call.

Blocks are damaged whole as well: a block (from one label line, such as "UrlauberFabrik", to the
next) removed, doubled, or swapped with the next.

--zeichen N adds N cases per save where a character that the reader takes without examining it (the
brace that opens the scenario's start money, a mark of a point of the path graph's pixel map) is replaced
by another, every second one sealed again.
Such a save reads as before: it must load and play the same game, and is counted apart; one that is
refused or plays another game fails the call.

Every case that loads is played on to a save of its own and compared with the undamaged save played
the same way (texts without their seals): the same game, a tolerated change (blanks only, a number
written another way, or a free text such as a name carried into the game as written), or a real miss
(another game from a damage the readers should have refused), listed by kind of damage with the
change, so that each can be taken to the check that should refuse it.

--freie-karten makes the saves first: each of the three free-game maps played by the runner with
two computer opponents, builders and guests landing daily, and saved; --netzkarten the same for the
three network maps, each with stand-in seats of players at other machines and computer seats. The
CTest entry runs a few cases of each kind of damage over all six; a larger run is the same call
with more cases:

    tools/spielstand_kampagne.py --programm build/asan/bin/spiellaeufer --daten data \\
        --ausgabe /tmp/kampagne --freie-karten --netzkarten --faelle 240 --parallel 2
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
         "klammer_fehlt", "klammer_doppelt", "id_gleiche_art", "id_andere_art", "block_fehlt",
         "block_doppelt", "bloecke_getauscht"]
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


# Characters of a save that the reader takes whatever they are: the group is the place.
# The three marks of a float point of the path graph's pixel map are read the same way.
UNGEPRUEFT = [rb"\n(\{)\nStartGeldSpieler0 ", rb"(\()-?[0-9.]+(,)-?[0-9.]+(\)) -> k#"]
ERSATZ = [b"|", b";", b"!", b"("]


def ersetze_ungeprueft(text, rng):
    """One character the reader does not examine, replaced by another. Returns the text and a
    description."""
    # Each kind of place as often as the others, however many of one kind a save holds.
    arten = [[m.start(g) for m in re.finditer(muster, text) for g in range(1, (m.re.groups or 0) + 1)]
             for muster in UNGEPRUEFT]
    arten = [stellen for stellen in arten if stellen]
    if not arten:
        raise LeererBereich("kein nicht gepruefter Zeichen")
    stellen = arten[rng.randrange(len(arten))]
    stelle = stellen[rng.randrange(len(stellen))]
    neu = rng.choice(ERSATZ)
    zeile = text.count(b"\n", 0, stelle) + 1
    return (text[:stelle] + neu + text[stelle + 1:],
            f"Zeile {zeile}: {text[stelle:stelle + 1].decode()!r} -> {neu.decode()!r}")


QUERLISTE = re.compile(rb"^ \{ ((?:#[1-9][0-9]* +)+) \}")
QUERINDEX = re.compile(rb"^\[ (?:\([0-9]+,[0-9]+\) +-> +#[1-9][0-9]* +)+")
QUERINDEX_EINTRAG = re.compile(rb"\([0-9]+,[0-9]+\) +-> +(#[1-9][0-9]*)")
QUERKANTEN_ARTEN = ["querkante_fehlt", "querkante_verbogen", "querkanten_eintrag_verbogen"]


def mutiere_querkanten(text, art, rng):
    """Damages what ties crossing edges together: an entry of an edge's cross-edge list (the line
    " { #13  #14  } N  )" of an edge record "v#12 ...") deleted or pointed at another cross edge of
    the save, or an entry of a graph's index of cross edges ("[ (43,35)  -> #29 ...") pointed at
    another edge of that index. Every target is a live edge, so only the loaded-world check can
    tell. Returns the damaged text and a description."""
    zeilen = text.split(b"\n")
    listen = [(i, list(KENNUNG.finditer(z))) for i, z in enumerate(zeilen)
              if i > 0 and zeilen[i - 1].startswith(b"v#") and QUERLISTE.match(z)]
    if art == "querkanten_eintrag_verbogen":
        # The cross-edge index is the first of the graph's indexes on that line, up to its "]".
        indizes = [(i, list(QUERINDEX_EINTRAG.finditer(z, 0, z.find(b"]")))) for i, z in enumerate(zeilen)
                   if QUERINDEX.match(z)]
        indizes = [(i, e) for i, e in indizes if len({m.group(1) for m in e}) > 1]
        if not indizes:
            raise LeererBereich("kein Querkanten-Eintrag mit einem anderen")
        i, eintraege = indizes[rng.randrange(len(indizes))]
        alt = eintraege[rng.randrange(len(eintraege))]
        andere = sorted({m.group(1) for m in eintraege} - {alt.group(1)})
        neu = andere[rng.randrange(len(andere))]
        zeilen[i] = zeilen[i][:alt.start(1)] + neu + zeilen[i][alt.end(1):]
        return b"\n".join(zeilen), f"Zeile {i + 1}: Querkanten-Eintrag {alt.group(1).decode()} -> {neu.decode()}"
    if not listen:
        raise LeererBereich("keine Querkantenliste")
    i, eintraege = listen[rng.randrange(len(listen))]
    alt = eintraege[rng.randrange(len(eintraege))]
    if art == "querkante_fehlt":
        ende = alt.end()
        while ende < len(zeilen[i]) and zeilen[i][ende:ende + 1] == b" ":
            ende += 1
        zeilen[i] = zeilen[i][:alt.start()] + zeilen[i][ende:]
        return b"\n".join(zeilen), f"Zeile {i + 1}: Querkante {alt.group().decode()} entfernt"
    eigene = {m.group() for m in eintraege}
    andere = sorted({m.group() for _, e in listen for m in e} - eigene)
    if not andere:
        raise LeererBereich("keine andere Querkante")
    neu = andere[rng.randrange(len(andere))]
    zeilen[i] = zeilen[i][:alt.start()] + neu + zeilen[i][alt.end():]
    return b"\n".join(zeilen), f"Zeile {i + 1}: Querkante {alt.group().decode()} -> {neu.decode()}"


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


def bloecke(zeilen, erste, letzte):
    """The blocks [anfang, ende) within the lines [erste, letzte): each from a label line to the next,
    and each list of lines from a line that opens a brace to the line that closes it."""
    marken = [i for i in range(erste, letzte) if ABSCHNITT.match(zeilen[i])]
    liste = set(zip(marken, marken[1:] + [letzte]))
    offen = []
    for i in range(erste, letzte):
        for zeichen in zeilen[i]:
            if zeichen == ord("{"):
                offen.append(i)
            elif zeichen == ord("}") and offen:
                anfang = offen.pop()
                if i > anfang:
                    liste.add((anfang, i + 1))
    return sorted(liste)


def listen(zeilen):
    """Every list of a save: each "{" whose "}" stands on a later line, with the lines between that
    are its own (a list inside it holds its lines; its opening line is one of the outer list's).
    Returns [(name, [line indices])] in the order of the save, lists without a line of their own left
    out; the name is the block's label line before it, the list's opening words and its line."""
    marke, marken = b"", {}
    for i, zeile in enumerate(zeilen):
        if ABSCHNITT.match(zeile):
            marke = zeile.strip()
        marken[i] = marke
    offen, gefunden = [], []
    for i, zeile in enumerate(zeilen):
        for zeichen in zeile:
            if zeichen == ord("{"):
                offen.append(i)
            elif zeichen == ord("}") and offen:
                anfang = offen.pop()
                if i > anfang + 1:
                    gefunden.append((anfang, i))
    ergebnis = []
    for anfang, ende in sorted(gefunden):
        innere = [(a, e) for a, e in gefunden if anfang < a and e < ende]
        eigene = [i for i in range(anfang + 1, ende)
                  if zeilen[i].strip() and not any(a < i <= e for a, e in innere)]
        if eigene:
            oeffnung = zeilen[anfang].strip()[:24].decode(errors="replace")
            name = f"{marken[anfang].decode(errors='replace') or 'Kopf'} / {oeffnung!r} (Zeile {anfang + 1})"
            ergebnis.append((name, eigene))
    return ergebnis


def mutiere_block(zeilen, art, rng, erste, letzte):
    liste = bloecke(zeilen, erste, letzte)
    if art == "bloecke_getauscht":
        anfaenge = {a: (a, b) for a, b in liste}
        paare = [(x, anfaenge[x[1]]) for x in liste if x[1] in anfaenge]
        if not paare:
            raise LeererBereich("keine zwei Bloecke nacheinander im Bereich")
        (a, b), (_, c) = paare[rng.randrange(len(paare))]
        return (b"\n".join(zeilen[:a] + zeilen[b:c] + zeilen[a:b] + zeilen[c:]),
                f"Bloecke ab Zeile {a + 1} und {b + 1} (bis {c}) getauscht")
    if not liste:
        raise LeererBereich(f"kein Block im Bereich fuer {art}")
    a, b = liste[rng.randrange(len(liste))]
    name = zeilen[a].strip()[:30].decode(errors="replace")
    if art == "block_fehlt":
        return b"\n".join(zeilen[:a] + zeilen[b:]), f"Block {name!r} (Zeilen {a + 1} bis {b}) entfernt"
    return b"\n".join(zeilen[:b] + zeilen[a:b] + zeilen[b:]), f"Block {name!r} (Zeilen {a + 1} bis {b}) doppelt"


def mutiere(text, art, rng, von=None, bis=None):
    """Returns the damaged text and a short description of the change (line numbers from 1)."""
    zeilen = text.split(b"\n")
    erste, letzte = bereich(zeilen, von, bis)
    if art.startswith("block") or art.startswith("bloecke"):
        return mutiere_block(zeilen, art, rng, erste, letzte)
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


def geduldet(text, kaputt, art, ende, grund):
    """Why a damage that loaded and ended as another game is one the readers are meant to tolerate,
    or None: blanks only, a number written another way, or a word carried into the game as written
    (the game's end differs from the undamaged one's only where that word stands)."""
    if re.sub(rb"\s+", b" ", text).strip() == re.sub(rb"\s+", b" ", kaputt).strip():
        return "nur Leerzeichen"
    if art == "zahl_extrem":
        alt, neu = unterschied_wort(text, kaputt)
        try:
            if alt is not None and float(alt) == float(neu):
                return "Zahl anders geschrieben"
        except ValueError:
            pass
    if art == "wort_buchstabe" and ende and grund:
        alt, neu = unterschied_wort(text, kaputt)
        if alt and neu and ende.replace(neu, alt) == grund:
            return "Text wie geschrieben"
    return None


def unterschied_wort(text, kaputt):
    """The token of the text replaced by another in kaputt (one replacement), or (None, None)."""
    anfang = 0
    while anfang < min(len(text), len(kaputt)) and text[anfang] == kaputt[anfang]:
        anfang += 1
    ende = 0
    while (ende < min(len(text), len(kaputt)) - anfang and text[len(text) - 1 - ende] == kaputt[len(kaputt) - 1 - ende]):
        ende += 1
    wortzeichen = b"0123456789.-+eEabcdfghijklmnopqrstuvwxyzABCDFGHIJKLMNOPQRSTUVWXYZ%_"
    while anfang > 0 and text[anfang - 1] in wortzeichen:
        anfang -= 1
    while ende > 0 and text[len(text) - ende] in wortzeichen:
        ende -= 1
    return text[anfang:len(text) - ende], kaputt[anfang:len(kaputt) - ende]


def zeilen_meldungen(fehler):
    """The lines of a run's error output that name a line of a file, the saves' names left out."""
    return {re.sub(rb"\S+\.sav", b"DATEI", z) for z in fehler.splitlines() if b"Zeile" in z}


def spiele(programm, daten, datei, zeitlimit, speichern=None):
    try:
        lauf = subprocess.run([programm, "--daten", daten, "--spielstand", datei, "--schritte", "200", "--saat", "5",
                               "--invarianten"] + (["--speichern", speichern] if speichern else []),
                              stdout=subprocess.DEVNULL, stderr=subprocess.PIPE, timeout=zeitlimit)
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


FREIE_KARTEN = {"freiesspiel_strand": ["--computer", "2"], "freiesspiel_tiefsee": ["--computer", "2"],
                "freiesspiel_safari": ["--computer", "2"]}
# Each network map with stand-ins of players at other machines (the seats before the local one's and
# after the computers') and computer seats.
NETZ_KARTEN = {"multiplayer_strand": ["--spieler", "4", "--sitz", "2", "--computer", "1"],
               "multiplayer_tiefsee": ["--spieler", "4", "--sitz", "1", "--computer", "2"],
               "multiplayer_safari": ["--spieler", "4", "--sitz", "3", "--computer", "1"]}


def mache_spielstaende(programm, daten, ordner, zeitlimit, karten):
    """Plays each map for a while, guests landing daily, and saves it; returns the saves' paths."""
    dateien = []
    for karte, sitze in karten.items():
        datei = os.path.join(ordner, f"{karte}.sav")
        lauf = subprocess.run([programm, "--daten", daten, "--szenario", f"%Szenarien%{karte}.dat", "--saat", "5",
                               "--startgeld", "100000", "--bauarbeiter", "2", "--urlauber", "40",
                               "--zustrom", "10", "--schritte", "2500", "--speichern", datei] + sitze,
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
    p.add_argument("--netzkarten", action="store_true", help="damage saves of the three network maps, made first")
    p.add_argument("--listenzeilen", type=int, default=0,
                   help="besides the cases: delete this many lines (a seeded sample) of every list of each save, "
                        "one case each, sealed again; any that loads as another game fails the call")
    p.add_argument("--querkanten", type=int, default=0,
                   help="besides the cases: this many cases per save of each damage to the cross-edge lists "
                        "(an entry deleted, an entry or an index entry pointed at another edge), sealed again; "
                        "any that loads as another game fails the call")
    p.add_argument("--zeichen", type=int, default=0,
                   help="besides the cases: this many cases per save with a character the reader does not examine "
                        "replaced; each must load and play the same game")
    p.add_argument("--listen-hoechstens", type=int,
                   help="... from at most this many lists of each save (a seeded choice), to bound the run")
    p.add_argument("spielstaende", nargs="*")
    a = p.parse_args()
    os.makedirs(a.ausgabe, exist_ok=True)
    karten = {**(FREIE_KARTEN if a.freie_karten else {}), **(NETZ_KARTEN if a.netzkarten else {})}
    if karten:
        try:
            a.spielstaende += mache_spielstaende(a.programm, a.daten, a.ausgabe, a.zeitlimit, karten)
        except (RuntimeError, subprocess.TimeoutExpired) as grund:
            print(grund, file=sys.stderr)
            return 2
    if not a.spielstaende:
        p.error("no save to damage: name saves or give --freie-karten or --netzkarten")

    # Each undamaged save played as the cases are: the game a loaded case is compared with.
    grundspiele = {}
    grundmeldungen = {}  # the lines naming a line that the undamaged save's run writes anyway
    for datei in a.spielstaende:
        ziel = os.path.join(a.ausgabe, os.path.splitext(os.path.basename(datei))[0] + "_grund.sav")
        klasse, wie, fehler = spiele(a.programm, a.daten, datei, a.zeitlimit, ziel)
        if klasse != "accepted" or not os.path.exists(ziel):
            print(f"{datei}: das unbeschaedigte Spiel laedt nicht ({wie}): "
                  f"{fehler.decode(errors='replace')[-400:]}", file=sys.stderr)
            return 2
        with open(ziel, "rb") as f:
            grundspiele[datei] = ohne_siegel(f.read())
        grundmeldungen[datei] = zeilen_meldungen(fehler)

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
        # Each save starts the kinds elsewhere, and the sealed half alternates, so that a few cases
        # on each of several saves still meet every kind, sealed and not.
        versatz = a.spielstaende.index(datei)
        with open(datei, "rb") as f:
            text = ohne_siegel(f.read())
        art = ARTEN[(nummer + versatz * max(1, a.faelle)) % len(ARTEN)]
        try:
            kaputt, beschreibung = mutiere(text, art, zufall(a.saat, datei, nummer), von, bis)
        except LeererBereich as grund:
            return datei, art, str(grund), "skipped", "nichts zu mutieren", "", ""
        # Every second case of a kind sealed again, so that it passes the seal and meets the readers.
        if (nummer + nummer // len(ARTEN) + versatz) % 2 == 0:
            kaputt = versiegle(kaputt)
            beschreibung += ", versiegelt"
        name = os.path.join(a.ausgabe, f"{os.path.splitext(os.path.basename(datei))[0]}_{nummer}.sav")
        return spiele_fall(datei, text, kaputt, name, art, beschreibung)

    def spiele_fall(datei, text, kaputt, name, art, beschreibung):
        ende = name + ".ende.sav"
        with open(name, "wb") as f:
            f.write(kaputt)
        klasse, wie, fehler = spiele(a.programm, a.daten, name, a.zeitlimit, ende)
        spiel = ""
        if klasse == "accepted":
            gespielt = b""
            if os.path.exists(ende):
                with open(ende, "rb") as f:
                    gespielt = ohne_siegel(f.read())
            if gespielt == grundspiele[datei]:
                spiel = "gleich"
            else:
                spiel = geduldet(text, ohne_siegel(kaputt), art, gespielt, grundspiele[datei]) or "anders"
            # Another game whose change the readers named with its line: read as written and said.
            if spiel == "anders" and zeilen_meldungen(fehler) - grundmeldungen[datei]:
                spiel = "gemeldet"
        if klasse == "fault":
            with open(name + ".err", "wb") as f:
                f.write(fehler)
        elif a.nur is None and spiel != "anders":
            os.remove(name)
        if os.path.exists(ende):
            os.remove(ende)
        letzte = fehler.decode(errors="replace").strip().splitlines()[-1:] if fehler else []
        return name, art, beschreibung, klasse, wie, (letzte[0][:200] if letzte else ""), spiel

    def listen_fall(datei, nummer, zeile, liste):
        with open(datei, "rb") as f:
            text = ohne_siegel(f.read())
        zeilen = text.split(b"\n")
        del zeilen[zeile]
        # Sealed, as a save that lost the line on its way would be after a hand sealed it again: the
        # readers and the loaded-world check must see the loss.
        name = os.path.join(a.ausgabe, f"{os.path.splitext(os.path.basename(datei))[0]}_liste_{nummer}.sav")
        return spiele_fall(datei, text, versiegle(b"\n".join(zeilen)), name, "listenzeile_fehlt",
                           f"Zeile {zeile + 1} entfernt aus {liste}, versiegelt")

    def querkanten_fall(datei, art, nummer):
        with open(datei, "rb") as f:
            text = ohne_siegel(f.read())
        name = os.path.join(a.ausgabe, f"{os.path.splitext(os.path.basename(datei))[0]}_{art}_{nummer}.sav")
        try:
            kaputt, beschreibung = mutiere_querkanten(text, art, zufall(a.saat, datei, f"{art}:{nummer}"))
        except LeererBereich as grund:
            return name, art, str(grund), "skipped", "nichts zu mutieren", "", ""
        # Sealed again: the readers and the loaded-world check must see it.
        return spiele_fall(datei, text, versiegle(kaputt), name, art, beschreibung + ", versiegelt")

    def zeichen_fall(datei, nummer):
        with open(datei, "rb") as f:
            text = ohne_siegel(f.read())
        name = os.path.join(a.ausgabe, f"{os.path.splitext(os.path.basename(datei))[0]}_zeichen_{nummer}.sav")
        try:
            kaputt, beschreibung = ersetze_ungeprueft(text, zufall(a.saat, datei, f"zeichen:{nummer}"))
        except LeererBereich as grund:
            return name, "zeichen_ersetzt", str(grund), "skipped", "nichts zu mutieren", "", ""
        if nummer % 2 == 0:
            kaputt, beschreibung = versiegle(kaputt), beschreibung + ", versiegelt"
        return spiele_fall(datei, text, kaputt, name, "zeichen_ersetzt", beschreibung)

    nummern = [a.nur] if a.nur is not None else range(a.faelle)
    auftraege = [lambda d=d, n=n: fall(d, n) for d in a.spielstaende for n in nummern]
    # Each list of each save loses lines of its own, one a case: no list may lose a record without a
    # word, whether something else names the record or not.
    listen_faelle = []  # (save, line, list)
    listen_anzahl = {}  # save: (its lists, those damaged)
    if a.listenzeilen > 0 and a.nur is None:
        for datei in a.spielstaende:
            with open(datei, "rb") as f:
                alle = listen(ohne_siegel(f.read()).split(b"\n"))
            rng = zufall(a.saat, datei, "listen")
            gewaehlt = sorted(rng.sample(range(len(alle)), min(len(alle), a.listen_hoechstens or len(alle))))
            listen_anzahl[datei] = (len(alle), len(gewaehlt))
            for nummer in gewaehlt:
                name, eigene = alle[nummer]
                listen_faelle += [(datei, zeile, name) for zeile in sorted(rng.sample(eigene, min(a.listenzeilen, len(eigene))))]
    listen_auftraege = [lambda n=n, d=d, z=z, l=l: listen_fall(d, n, z, l) for n, (d, z, l) in enumerate(listen_faelle)]
    querkanten_auftraege = [lambda d=d, q=q, n=n: querkanten_fall(d, q, n) for d in a.spielstaende
                            for q in QUERKANTEN_ARTEN for n in range(a.querkanten if a.nur is None else 0)]
    zeichen_auftraege = [lambda d=d, n=n: zeichen_fall(d, n) for d in a.spielstaende
                         for n in range(a.zeichen if a.nur is None else 0)]
    zeichen_ergebnis = collections.Counter()
    querkanten_ergebnis = collections.Counter()
    zaehler = {}
    absturz = sanitizer = 0
    spiele_zaehler = collections.Counter()  # (sealed?, how the loaded game ended)
    luecken = []
    listen_ergebnis = collections.Counter()
    with open(os.path.join(a.ausgabe, "ergebnis.tsv"), "w") as tabelle, \
            concurrent.futures.ThreadPoolExecutor(a.parallel) as pool:
        for name, art, beschreibung, klasse, wie, letzte, spiel in pool.map(lambda f: f(), auftraege + listen_auftraege + querkanten_auftraege + zeichen_auftraege):
            absturz += wie.startswith("signal")
            sanitizer += wie.startswith("sanitizer")
            tabelle.write(f"{os.path.basename(name)}\t{art}\t{klasse}\t{wie}\t{spiel}\t{beschreibung}\t{letzte}\n")
            if klasse == "fault":
                print(f"FAULT {os.path.basename(name)} {wie}: {beschreibung}", flush=True)
            if spiel == "anders":
                luecken.append((art, os.path.basename(name), beschreibung))
            if art == "listenzeile_fehlt":
                listen_ergebnis[spiel or klasse] += 1
                continue
            if art == "zeichen_ersetzt":
                zeichen_ergebnis["wie_gelesen" if spiel == "gleich" else
                                 "skipped" if klasse == "skipped" else "verweigert"] += 1
                if spiel != "gleich" and klasse != "skipped":
                    print(f"VERWEIGERT {os.path.basename(name)} {klasse} {wie} {spiel}: {beschreibung}", flush=True)
                continue
            if art in QUERKANTEN_ARTEN:
                querkanten_ergebnis[(art, spiel or klasse)] += 1
                continue
            zaehler[(klasse, art)] = zaehler.get((klasse, art), 0) + 1
            versiegelt = beschreibung.endswith(", versiegelt")
            if spiel:
                spiele_zaehler[(versiegelt, spiel)] += 1
    print(f"variants: {len(auftraege)}")
    for klasse in ("accepted", "refused", "fault", "skipped"):
        teile = {art: zaehler.get((klasse, art), 0) for art in ARTEN}
        if klasse != "skipped" or sum(teile.values()):
            print(f"{klasse}: {sum(teile.values())}  " + " ".join(f"{k}={v}" for k, v in teile.items()))
    print(f"crashes: {absturz}  sanitizer reports: {sanitizer}")
    for versiegelt, wort in ((True, "sealed again"), (False, "without a seal")):
        teile = {k: v for (s, k), v in spiele_zaehler.items() if s == versiegelt}
        print(f"loaded, {wort}: {sum(teile.values())}  " + " ".join(f"{k}={v}" for k, v in sorted(teile.items())))
    if listen_auftraege:
        listen_gesamt = sum(n for n, _ in listen_anzahl.values())
        listen_gewaehlt = sum(n for _, n in listen_anzahl.values())
        print(f"list lines deleted: {len(listen_auftraege)} cases from {listen_gewaehlt} of the {listen_gesamt} lists "
              f"of {len(listen_anzahl)} saves: refused={listen_ergebnis['refused']} "
              f"same game={listen_ergebnis['gleich']} named={listen_ergebnis['gemeldet']} "
              f"tolerated={sum(v for k, v in listen_ergebnis.items() if k not in ('refused', 'gleich', 'gemeldet', 'anders', 'fault'))} "
              f"another game={listen_ergebnis['anders']} faults={listen_ergebnis['fault']}")
    if querkanten_auftraege:
        print(f"cross-edge lists: {len(querkanten_auftraege)} cases of {len(a.spielstaende)} saves, sealed again:")
        for art in QUERKANTEN_ARTEN:
            z = {k: v for (q, k), v in querkanten_ergebnis.items() if q == art}
            print(f"  {art}: refused={z.get('refused', 0)} same game={z.get('gleich', 0)} "
                  f"tolerated={sum(v for k, v in z.items() if k not in ('refused', 'gleich', 'anders', 'fault', 'skipped'))} "
                  f"another game={z.get('anders', 0)} faults={z.get('fault', 0)} skipped={z.get('skipped', 0)}")
    if zeichen_auftraege:
        print(f"read as before (a character the reader does not examine replaced): {len(zeichen_auftraege)} cases: "
              f"same game={zeichen_ergebnis['wie_gelesen']} refused or another game={zeichen_ergebnis['verweigert']} "
              f"skipped={zeichen_ergebnis['skipped']}")
    if luecken:
        print("another game without a word (kept in the output folder):")
        for art in ARTEN + ["listenzeile_fehlt"] + QUERKANTEN_ARTEN:
            faelle = [l for l in luecken if l[0] == art]
            if faelle:
                print(f"  {art}: {len(faelle)}")
                for _, datei, beschreibung in faelle:
                    print(f"    {datei}: {beschreibung}")
    fehler = (sum(zaehler.get(("fault", art), 0) for art in ARTEN) + listen_ergebnis["fault"] +
              sum(v for (_, k), v in querkanten_ergebnis.items() if k == "fault"))
    querkanten_anders = sum(v for (_, k), v in querkanten_ergebnis.items() if k == "anders")
    return 1 if fehler or listen_ergebnis["anders"] or querkanten_anders or zeichen_ergebnis["verweigert"] else 0

if __name__ == "__main__":
    sys.exit(main())
