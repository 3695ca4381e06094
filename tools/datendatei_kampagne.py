#!/usr/bin/env python3
"""Damages each file of the data root in turn and plays a game with the runner over it.

The files are listed from the data root itself (every text file below it but the pictures, sounds,
the player's own folder and the documentation), so a file added later is damaged too. For each file
the damages are: a quote removed or doubled, a bracket of any kind removed or doubled, a name misspelt
(its last or an inner letter), a number beyond every limit, a line deleted, a change of blanks only,
the file missing and the file unreadable (a folder in its place); besides, where a file's reader takes a
character without examining it (the brace that opens a list, the "=" after a key, the marks of a cut-out
or a point), that character replaced by another, and where it reads word by word, an entry split over two
lines. Each case plays
    spiellaeufer --daten KOPIE --szenario S --saat 3 --schritte N --speichern X
where S is the free game of the file's setting, and is sorted into:
  gemeldet  - the error output names the file (and a line, where the file exists and no line was deleted)
  gleich    - the game ends as the undamaged one did, byte for byte (or differs only where a
              misspelt free text, such as a scenario's name, is carried into the save as written)
  stumm     - another game without a word about the file
  fehler    - a signal, a sanitizer report or a timeout
  gueltig   - a deleted line that held one whole entry of a list of self-contained entries (a card of the
              event deck, a name of a setting's building list, a guest meta type, a key of the road-type
              table, one optional setting of a scenario), or a number beyond every limit where the reader
              gives every value a meaning (the deck's probability): the file is still one its reader takes,
              as a player's own edit gives; the game may differ, but it must play on (the exit code of the
              undamaged game) and nothing may crash
A replaced character that the reader does not examine, or an entry split over lines of a file read word by
word, is read as before, so such a case is counted apart:
  wie_gelesen - the same game (for a replaced character a warning naming file and line is welcome; an
                entry split over lines must go without a word)
  verweigert  - another game: the reader refused or shifted what it should have read as before (also a
                list shortened by a whole entry whose game stops)
Exit code 1 when any case was a fault (fehler or verweigert); the counts of all are printed.

    tools/datendatei_kampagne.py --programm build/test/bin/spiellaeufer --daten data --ordner /tmp/dk
    (--alle for every damage of every file; --faelle-je-datei N for N damages of each file, the kinds
    taken in turn over all files and the places drawn from the seed: the bounded run of the tests)
"""
import argparse
import concurrent.futures
import os
import random
import re
import shutil
import subprocess
import sys

NICHT_GELESEN = (".png", ".bmp", ".jpg", ".wav", ".ogg", ".md", ".gitattributes", ".cache", ".sav", ".log")
ARTEN = ["anfuehrung_fehlt", "klammer_fehlt", "name_falsch", "zahl_ausserhalb", "zeile_fehlt", "anfuehrung_doppelt",
         "klammer_doppelt", "nur_leerzeichen", "fehlt", "unlesbar", "zeichen_ersetzt", "zeile_umbrochen"]
# The kinds that damage the text; "fehlt" and "unlesbar" take the whole file away.
TEXT_ARTEN = ARTEN[:8]
# The kinds the readers read as before: the game must stay the same.
GLEICH_ARTEN = ("zeichen_ersetzt", "zeile_umbrochen")
# Where the readers take a character without examining it: the files (a pattern of their path) and the
# places (every group of the pattern is one). Replaced by one of ERSATZ, they must read as before.
UNGEPRUEFT = [
    (r"animationtonstrategien\.cfg$", [rb"\A\s*(\{)"]),
    (r"soundliste[^/]*\.cfg$", [rb"\A\s*(\{)", rb"\S (=) "]),
    (r"Ausmasse[^/]*\.cfg$", [rb"\A\s*(\{)", rb"\S (=) ", rb"(\()-?[0-9.]+(,)-?[0-9.]+(,)-?[0-9.]+(,)-?[0-9.]+(\))"]),
    (r"PfadeVerzeichnis\.cfg$", [rb"\A\s*(\{)", rb"\S (=) "]),
    (r"konstanten\.cfg$", [rb"(?:int|float)\s*(\{)", rb"\S (=) "]),
    (r"animationsfabrik\.dat$", [rb"\A\s*\S+\s*(\{)"]),
    (r"strassen/schienentypen[^/]*\.dat$", [rb"\A\s*(\{)", rb"(\()-?[0-9.]+(,)-?[0-9.]+(\))@"]),
    (r"data/animation/[^/]*\.txt$", [rb"\A\s*\S+\s*(\{)", rb"\)\s*(\{)", rb" [0-9]+ (\()-?[0-9.]+(,)-?[0-9.]+(\))",
                                      rb"@\s*-?[0-9]+(,)-?[0-9]+(,)[0-9]+(,)[0-9]+\s*(\[)", rb"[A-Za-z] -?[0-9]+(,)-?[0-9]"]),
    (r"welt/gebaeudegrafik\.dat$", [rb"\A\s*\S+\s*(\{)", rb"(?m)^\s*(\")"]),
    (r"welt/gebaeude/[^/]*\.ggd$", [rb"\A\s*(\{)", rb"GrundGrafik: \S+ (\()[0-9]+(,)[0-9]+(,)[0-9]+(,)[0-9]+(\))",
                                     rb"[A-Za-z] (=) ", rb"GrafikObjekte\s*(\[)",
                                     rb"\((?:[0-9]+,){3}[0-9]+\)\s*\]\s*(\})"]),
    (r"szenarien/[^/]*\.dat$", [rb"(\{)\s*StartGeld"]),
]
ERSATZ = [b"|", b";", b"!"]
# Files read word by word: where the blanks and line breaks between their words stand does not matter,
# so an entry split over two lines (the blank after its name or before its value made a line break)
# must read as before.
WORT_FUER_WORT = [(r"konstanten\.cfg$", rb"[A-Za-z0-9_]( )=( )[-0-9.]")]
# Lists of self-contained entries, one a line, that their readers take at any length: a line deleted
# whole leaves a well-formed, shorter list. (The deck: a record of seven items, the end mark -1 being
# none; a setting's building list: one quoted name; the guest meta types: a name and its braced list of
# guest types, a later game drawing from the others; the road-type table: a key and its braced list of
# rail types, a key without an entry carrying no rails by the table's own rule; a scenario's optional
# settings: a "#" line that holds one setting with all its values, its absence being its default.)
GANZE_EINTRAEGE = [
    (r"ereigniskarten/stapel\.dat$", rb"\s*[0-9]+\s+\S+\s+[0-9]+\s+[0-9]+\s+-?[0-9.]+\s+[0-9]+\s+\S+\s*"),
    (r"welt/[a-z]+welt\.dat$", rb'\s*"[^"\s]+"\s*'),
    (r"UrlauberMetaTypen\.dat$", rb"\s*[A-Za-z_0-9]+\s*\{[^{}]*\}\s*"),
    (r"strassentyp2schienenliste\.dat$", rb"\s*\([0-9]+,(?:0[xX])?[0-9A-Fa-f]+\)\s*:\s*\{[^{}]*\}\s*"),
    (r"szenarien/[^/]*\.dat$", rb"\s*#\s*(?:DateiName\s+\S+|TutorialDateiName\s+\S+|NurKomfortStufe3Baubar|"
                               rb"KomfortStufe3und4Baubar|NichtWeltenspezifischBauen|Anzahl[A-Za-z]+(?:\s+-?[0-9]+){1,2})\s*"),
]
# Numbers to which their reader gives a meaning at every value: any number written there is one the
# file may hold, so a value beyond every limit changes the game as the file says, without damage. (The
# deck's probability, the fifth item of a card: a negative one excludes the card, 99 or more includes it
# always.) The group of each pattern is the number.
JEDER_WERT = [
    (r"ereigniskarten/stapel\.dat$", rb"(?m)^\s*[0-9]+\s+\S+\s+[0-9]+\s+[0-9]+\s+(-?[0-9.]+)\s"),
]
KLAMMER = re.compile(rb"[{}\[\]()<>]")
# Beyond every rule of the data: past the 32-bit integers, past the floats' billion, not a number.
AUSSERHALB = [b"2147483648", b"-2147483649", b"1e30", b"nan", b"-1e30"]
ZAHL = re.compile(rb"(?<![A-Za-z_0-9.%])-?[0-9]+(?:\.[0-9]+)?(?![A-Za-z_0-9%])")
NAME = re.compile(rb'"([A-Za-z][A-Za-z_0-9]{3,})"')
WORT = re.compile(rb"(?<![%/.A-Za-z_0-9])([A-Z][A-Za-z_0-9]{4,})(?![A-Za-z_0-9.%/])")


def verknuepfe(quelle, ziel):
    try:
        os.link(quelle, ziel)
    except OSError:  # another file system
        shutil.copy2(quelle, ziel)


def datenDateien(wurzel):
    dateien = []
    for ordner, unterordner, namen in os.walk(wurzel):
        unterordner[:] = sorted(u for u in unterordner if u not in ("benutzer", "grafik", "sounds", "musik"))
        for name in sorted(namen):
            pfad = os.path.relpath(os.path.join(ordner, name), wurzel)
            if name.lower().endswith(NICHT_GELESEN) or name.startswith("."):
                continue
            dateien.append(pfad)
    return dateien


def szenarioFuer(pfad):
    for welt in ("safari", "tiefsee"):
        if welt in pfad.lower():
            return f"%Szenarien%freiesspiel_{welt}.dat"
    if os.path.basename(pfad).endswith(".dat") and "szenarien" in pfad and "freiesspiel_" in pfad:
        return "%Szenarien%" + os.path.basename(pfad)
    return "%Szenarien%freiesspiel_strand.dat"


def beschaedige(inhalt, art, zufall, ungeprueft=(), umbruch=()):
    """The damaged text (None when the file holds nothing of that kind) and, for a misspelt name,
    the name before and after (else None)."""
    def eine(treffer):
        return zufall.choice(treffer) if treffer else None
    if art in ("anfuehrung_fehlt", "anfuehrung_doppelt", "klammer_fehlt", "klammer_doppelt"):
        muster = re.compile(rb'"') if art.startswith("anfuehrung") else KLAMMER
        t = eine([m.start() for m in muster.finditer(inhalt)])
        if t is None:
            return None, None
        return (inhalt[:t] + inhalt[t + 1:] if art.endswith("fehlt") else inhalt[:t + 1] + inhalt[t:]), None
    if art == "name_falsch":
        t = eine(list(NAME.finditer(inhalt)) or list(WORT.finditer(inhalt)))
        if t is None:
            return None, None
        name = bytearray(t.group(1))
        # The last letter, or one inside the name ("Weg_RU_LO" as "Weg_RUqLO").
        stelle = zufall.choice([len(name) - 1, zufall.randrange(1, len(name))])
        name[stelle] = ord("q") if name[stelle] != ord("q") else ord("X")
        return inhalt[:t.start(1)] + bytes(name) + inhalt[t.end(1):], (t.group(1), bytes(name))
    if art == "zahl_ausserhalb":
        t = eine(list(ZAHL.finditer(inhalt)))
        if t is None:
            return None, None
        return inhalt[:t.start()] + zufall.choice(AUSSERHALB) + inhalt[t.end():], None
    if art == "zeile_fehlt":
        zeilen = inhalt.splitlines(keepends=True)
        t = eine([i for i, zeile in enumerate(zeilen) if zeile.strip()])
        return (None if t is None else b"".join(zeilen[:t] + zeilen[t + 1:])), None
    if art == "zeichen_ersetzt":
        stellen = [m.start(g) for muster in ungeprueft for m in re.finditer(muster, inhalt)
                   for g in range(1, (m.re.groups or 0) + 1) if m.start(g) >= 0]
        t = eine(stellen)
        return (None if t is None else inhalt[:t] + zufall.choice(ERSATZ) + inhalt[t + 1:]), None
    if art == "zeile_umbrochen":
        stellen = [m.start(g) for muster in umbruch for m in re.finditer(muster, inhalt)
                   for g in range(1, (m.re.groups or 0) + 1) if m.start(g) >= 0]
        t = eine(stellen)
        return (None if t is None else inhalt[:t] + zufall.choice([b"\n", b"\r\n", b"\n\t"]) + inhalt[t + 1:]), None
    if art == "nur_leerzeichen":
        t = eine([m.start() for m in re.finditer(rb" ", inhalt)])
        return (None if t is None else inhalt[:t] + b"  " + inhalt[t + 1:]), None
    return None, None


SIEGEL = re.compile(rb"\r?\nSiegel: [0-9a-f]{16}\r?\n?$")


def nurDerText(gespeichert, grund, getauscht):
    """True when a misspelt name shows in the save only as itself: a free text (a scenario's name)
    carried into the game as written, the game the same."""
    if not getauscht or not gespeichert:
        return False
    alt, neu = getauscht
    return SIEGEL.sub(b"", gespeichert).replace(neu, alt) == SIEGEL.sub(b"", grund)


def ungeprueftIn(pfad):
    """The places of a file where its reader does not examine the character."""
    pfad = pfad.replace(os.sep, "/")
    return [muster for datei, liste in UNGEPRUEFT if re.search(datei, pfad) for muster in liste]


def umbruchIn(pfad):
    """The places of a file read word by word where a blank may become a line break."""
    pfad = pfad.replace(os.sep, "/")
    return [muster for datei, muster in WORT_FUER_WORT if re.search(datei, pfad)]


def ganzerEintragWeg(pfad, original, text):
    """True when the damage deleted one line that holds a whole entry of a list of such entries."""
    pfad = pfad.replace(os.sep, "/")
    muster = [eintrag for datei, eintrag in GANZE_EINTRAEGE if re.search(datei, pfad)]
    vorher, nachher = original.splitlines(keepends=True), text.splitlines(keepends=True)
    if not muster or len(vorher) != len(nachher) + 1:
        return False
    stelle = next((i for i, (a, b) in enumerate(zip(vorher, nachher)) if a != b), len(nachher))
    if vorher[:stelle] + vorher[stelle + 1:] != nachher:
        return False
    return any(re.fullmatch(m, vorher[stelle]) for m in muster)


def jederWertAn(pfad, original, text):
    """True when the damage replaced a number to which its reader gives a meaning at every value."""
    pfad = pfad.replace(os.sep, "/")
    muster = [m for datei, m in JEDER_WERT if re.search(datei, pfad)]
    stelle = next((i for i, (a, b) in enumerate(zip(original, text)) if a != b), min(len(original), len(text)))
    return any(t.start(1) <= stelle < t.end(1) for m in muster for t in re.finditer(m, original))


def spiele(programm, daten, szenario, ziel, schritte):
    try:
        lauf = subprocess.run([programm, "--daten", daten, "--szenario", szenario, "--saat", "3", "--schritte",
                               str(schritte), "--speichern", ziel], capture_output=True, timeout=300)
    except subprocess.TimeoutExpired:
        return None, b"Zeitueberschreitung"
    return lauf.returncode, lauf.stdout + lauf.stderr


def fall(args, arbeit, pfad, art, nummer, grundstand):
    """Plays one damage of one file in the worker's own copy of the data root."""
    datei = os.path.join(arbeit, pfad)
    with open(datei, "rb") as f:
        original = f.read()
    zufall = random.Random(f"{args.saat}:{pfad}:{art}:{nummer}")
    ziel = os.path.join(arbeit, "..", "fall.sav")
    getauscht = None
    eintragWeg = False
    jederWert = False
    try:
        if art == "fehlt":
            os.remove(datei)
        elif art == "unlesbar":
            os.remove(datei)
            os.mkdir(datei)
        else:
            text, getauscht = beschaedige(original, art, zufall, ungeprueftIn(pfad), umbruchIn(pfad))
            if text is None or text == original:
                return None
            eintragWeg = art == "zeile_fehlt" and ganzerEintragWeg(pfad, original, text)
            jederWert = art == "zahl_ausserhalb" and jederWertAn(pfad, original, text)
            with open(datei, "wb") as f:
                f.write(text)
        if os.path.exists(ziel):
            os.remove(ziel)
        szenario = szenarioFuer(pfad)
        rueck, ausgabe = spiele(args.programm, arbeit, szenario, ziel, args.schritte)
    finally:
        if os.path.isdir(datei):
            os.rmdir(datei)
        with open(datei, "wb") as f:
            f.write(original)
    text = ausgabe.decode("utf-8", "replace")
    if rueck is None or rueck < 0 or "Sanitizer" in text or "runtime error:" in text:
        return "fehler", text
    name = os.path.basename(pfad)
    gespeichert = open(ziel, "rb").read() if os.path.isfile(ziel) else b""
    if art in GLEICH_ARTEN:
        # An entry split over lines is as conventional as one on a line: not a word about the file. (The
        # shipped constants hold their built-in values, so an entry lost would leave the game the same.)
        genannt = art == "zeile_umbrochen" and any(name in z for z in text.splitlines())
        if rueck == grundstand[szenario][0] and gespeichert == grundstand[szenario][1] and not genannt:
            return "wie_gelesen", ""
        return "verweigert", text[-400:]
    zeilen = [z for z in text.splitlines() if name in z or name.lower() in z.lower()]
    # A deleted line leaves no line to name: the file named with what it lacks is all a reader can say.
    if zeilen and (art in ("fehlt", "unlesbar", "zeile_fehlt") or any("Zeile" in z for z in zeilen)):
        return "gemeldet", zeilen[0]
    if rueck == grundstand[szenario][0] and gespeichert == grundstand[szenario][1]:
        return "gleich", ""
    if rueck == grundstand[szenario][0] and nurDerText(gespeichert, grundstand[szenario][1], getauscht):
        return "gleich", "nur der Text"
    if eintragWeg or jederWert:
        return ("gueltig", "") if rueck == grundstand[szenario][0] else ("verweigert", text[-400:])
    return "stumm", text[-400:]


def main():
    teiler = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    teiler.add_argument("--programm", required=True)
    teiler.add_argument("--daten", required=True)
    teiler.add_argument("--ordner", required=True)
    teiler.add_argument("--saat", type=int, default=1)
    teiler.add_argument("--schritte", type=int, default=1500)
    teiler.add_argument("--jobs", type=int, default=2)
    teiler.add_argument("--alle", action="store_true", help="every damage kind of every file, three of each")
    teiler.add_argument("--stumm-ist-fehler", action="store_true")
    teiler.add_argument("--faelle-je-datei", type=int, default=0,
                        help="n damages per file, the kinds taken in turn over all files (the bounded run of the tests)")
    teiler.add_argument("--nur-jede", type=int, default=1, help="every n-th file only, from a seeded start")
    teiler.add_argument("--nur-dateien", help="only the files whose path matches this regular expression")
    args = teiler.parse_args()
    args.programm = os.path.abspath(args.programm)
    shutil.rmtree(args.ordner, ignore_errors=True)
    os.makedirs(args.ordner)
    dateien = datenDateien(args.daten)
    if args.nur_dateien:
        dateien = [p for p in dateien if re.search(args.nur_dateien, p)]
    if args.nur_jede > 1:
        start = random.Random(args.saat).randrange(args.nur_jede)
        dateien = dateien[start::args.nur_jede]
    # Each worker damages its own copy; the pictures and sounds are linked, not copied.
    kopien = []
    for j in range(args.jobs):
        kopie = os.path.join(args.ordner, f"arbeit{j}", "daten")
        shutil.copytree(args.daten, kopie, copy_function=verknuepfe,
                        ignore=shutil.ignore_patterns("benutzer"))
        for pfad in dateien:  # the damaged files must not be links into the source tree
            ziel = os.path.join(kopie, pfad)
            os.remove(ziel)
            shutil.copyfile(os.path.join(args.daten, pfad), ziel)
        kopien.append(kopie)
    grundstand = {}
    for szenario in sorted({szenarioFuer(p) for p in dateien}):
        ziel = os.path.join(args.ordner, "grund.sav")
        rueck, ausgabe = spiele(args.programm, kopien[0], szenario, ziel, args.schritte)
        grundstand[szenario] = (rueck, open(ziel, "rb").read() if os.path.isfile(ziel) else b"")
    faelle = []
    zufall = random.Random(args.saat)
    schaden = [a for a in ARTEN if a not in GLEICH_ARTEN]
    for pfad in dateien:
        if args.alle:
            arten = list(schaden)
        elif args.faelle_je_datei:
            arten = [schaden[(len(faelle) + i) % len(schaden)] for i in range(args.faelle_je_datei)]
        else:
            arten = [zufall.choice(TEXT_ARTEN), zufall.choice(schaden[len(TEXT_ARTEN):])]
        # Every file with characters its reader does not examine gets such a case besides.
        if ungeprueftIn(pfad):
            arten.append("zeichen_ersetzt")
        if umbruchIn(pfad):
            arten.append("zeile_umbrochen")
        for art in arten:
            for nummer in range(3 if args.alle and (art in TEXT_ARTEN or art in GLEICH_ARTEN) else 1):
                faelle.append((pfad, art, nummer))
    zaehler = {"gemeldet": 0, "gleich": 0, "gueltig": 0, "stumm": 0, "fehler": 0, "wie_gelesen": 0, "verweigert": 0}
    befunde = []

    def arbeiter(j):
        for i in range(j, len(faelle), args.jobs):
            pfad, art, nummer = faelle[i]
            ergebnis = fall(args, kopien[j], pfad, art, nummer, grundstand)
            if ergebnis:
                befunde.append((pfad, art, nummer) + ergebnis)

    with concurrent.futures.ThreadPoolExecutor(args.jobs) as pool:
        list(pool.map(arbeiter, range(args.jobs)))
    for pfad, art, nummer, urteil, text in sorted(befunde):
        zaehler[urteil] += 1
        if urteil in ("stumm", "fehler", "verweigert"):
            print(f"{urteil}: {pfad} {art} {nummer}: {text.strip().splitlines()[-1] if text.strip() else ''}")
    for art in ARTEN:
        jeArt = [befund[3] for befund in befunde if befund[1] == art]
        if jeArt:
            print(f"  {art}: {len(jeArt)} Faelle, " + ", ".join(f"{k} {jeArt.count(k)}" for k in zaehler))
    nurText = sum(1 for befund in befunde if befund[3] == "gleich" and befund[4] == "nur der Text")
    print(f"{len(dateien)} Dateien, {sum(zaehler.values())} Faelle: " +
          ", ".join(f"{k} {v}" for k, v in zaehler.items()) +
          f" (davon gleich, nur ein Name als Text im Spielstand: {nurText})")
    print(f"gelesen wie vorgesehen: {zaehler['wie_gelesen']} von {zaehler['wie_gelesen'] + zaehler['verweigert']} "
          f"Faellen mit einem ersetzten, nicht geprueften Zeichen oder einem umbrochenen Eintrag; verweigert oder verschoben: {zaehler['verweigert']}")
    return 1 if zaehler["fehler"] or zaehler["verweigert"] or (args.stumm_ist_fehler and zaehler["stumm"]) else 0


if __name__ == "__main__":
    sys.exit(main())
