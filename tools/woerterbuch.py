#!/usr/bin/env python3
"""Writes the dictionary's two parallel lists from their UTF-8 source table.

The game reads "<name>_code_auto.txt" (quoted keys, Windows-1252) and "<name>_uni_auto.txt"
(quoted texts, UTF-16 little-endian with byte-order mark). Both are generated: edit the source
table (one entry per line: key, a tab, text; '#' starts a comment) and run this script.
"""
import pathlib
import sys

ORDNER = pathlib.Path(__file__).resolve().parent.parent / "data/global/data/config/vorgaben"


def main() -> int:
    name = sys.argv[1] if len(sys.argv) > 1 else "TexteDeutsch"
    quelle = ORDNER / f"{name}.quelle.txt"
    schluessel, texte = [], []
    for nummer, zeile in enumerate(quelle.read_text(encoding="utf-8").splitlines(), 1):
        if not zeile.strip() or zeile.startswith("#"):
            continue
        if "\t" not in zeile:
            print(f"{quelle}:{nummer}: no tab between key and text", file=sys.stderr)
            return 1
        k, t = zeile.split("\t", 1)
        if '"' in k or '"' in t:
            print(f"{quelle}:{nummer}: the list format has no escape for double quotes", file=sys.stderr)
            return 1
        schluessel.append(k)
        texte.append(t)
    (ORDNER / f"{name}_code_auto.txt").write_bytes(
        ("{\r\n" + "".join(f'"{k}"\r\n' for k in schluessel) + "}\r\n").encode("cp1252"))
    (ORDNER / f"{name}_uni_auto.txt").write_bytes(
        ("{\r\n" + "".join(f'"{t}"\r\n' for t in texte) + "}\r\n").encode("utf-16"))
    print(f"{len(schluessel)} entries written")
    return 0


if __name__ == "__main__":
    sys.exit(main())
