#!/usr/bin/env python3
"""Compare what two builds of vilmor_dump write, byte for byte.

For a change that must not alter any output (a faster path, a refactoring), run the tool
of the build before the change and the one after on the same slabs and compare: the dump,
the saved reinforcement and verification files, the report, and the DXF 2000 and R12
drawings (1:50 and 1:100). The slabs: the sample, every slab folder of tests/data (each
reinforcement file of tests/data/valori in turn), and a generated slab of 20,000 nodes with
direction 1 at 20 degrees and hatched columns.

    /usr/bin/python3 tools/confronta_uscite.py PRIMA/vilmor_dump DOPO/vilmor_dump

Exit status 0 when every output is the same, 1 otherwise (the differing outputs listed).
Plain Python 3, standard library only.
"""

import argparse
import math
import os
import shutil
import subprocess
import sys
import tempfile

RADICE = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))

# The sample's writer gives the numbers their text, as in the sample's slab file.
sys.path.insert(0, os.path.join(RADICE, "samples"))
from make_sample import row as riga  # noqa: E402


# --- the generated slab ----------------------------------------------------


def soletta_generata(colonne=160, righe=125, passo=40.0):
    """Version 4, results inline: colonne x righe nodes `passo` cm apart, quadrilaterals,
    direction 1 at 20 degrees, an opening, hatched columns of every kind."""
    L, H = (colonne - 1) * passo, (righe - 1) * passo
    out = ["4", "3", "1", "0,0", "0", "0", "0", "3"]
    for spaziatura, diam in ((20, 10), (25, 10), (25, 12), (20, 10)):
        out += [riga(spaziatura), riga(diam)]
    out += ["14", "20", "90"]

    colonnePos = [(L * (i + 1) / 5, H * (j + 1) / 4) for i in range(4) for j in range(3)]

    def richiesta(x, y):
        su = 1.5 + sum(9 * math.exp(-((x - cx) / 150) ** 2 - ((y - cy) / 120) ** 2) for cx, cy in colonnePos)
        giu = 2.8 + 1.2 * math.sin(x / 700) * math.cos(y / 500)
        taglio = sum(3 * math.exp(-((x - cx) / 80) ** 2 - ((y - cy) / 80) ** 2) for cx, cy in colonnePos)
        return [round(su, 2), round(0.8 * su, 2), round(giu, 2), round(0.9 * giu, 2),
                round(taglio, 2) if taglio > 0.05 else 0, 0]

    n = colonne * righe
    out.append(str(n))
    valori = []
    for k in range(n):
        x, y = (k % colonne) * passo, (k // colonne) * passo
        r = richiesta(x, y)
        valori.append(r)
        out += [riga(k + 1, x, y), riga(*r[:4]), riga(r[4], r[5]), riga(*[v - 4 for v in r[:4]]), riga(r[4])]
    elementi = [(i, j) for j in range(righe - 1) for i in range(colonne - 1)]
    out.append(str(len(elementi)))
    for e, (i, j) in enumerate(elementi):
        out.append(riga(e + 1, 0))
        for q in (j * colonne + i, j * colonne + i + 1, (j + 1) * colonne + i + 1, (j + 1) * colonne + i):
            r = valori[q]
            out += [riga(q + 1, q), riga(r[0], r[1]), riga(r[2], r[3]), riga(r[4], r[5])]

    out += ["4", riga(0, 0), riga(L, 0), riga(L, H), riga(0, H)]
    out += ["4", riga(L / 2, H / 2), riga(L / 2 + 120, H / 2), riga(L / 2 + 120, H / 2 + 90), riga(L / 2, H / 2 + 90)]
    out.append("-1")
    for c, (cx, cy) in enumerate(colonnePos):
        genere = c % 4
        if genere == 0:
            out += ["0", riga(c + 1, 0), riga(cx, cy), riga(1 + c % 2, 15 * c)]
        elif genere == 1:
            out += ["1", riga(c + 1, 1), riga(cx, cy), riga(20 + c)]
        elif genere == 2:
            v = [(cx - 20, cy + 25), (cx + 20, cy + 25), (cx + 20, cy - 25), (cx - 20, cy - 25)]
            out += ["4", riga(c + 1, 1), riga(cx, cy)] + [riga(*p) for p in v]
        else:
            v = [(cx - 30, cy + 30), (cx, cy + 30), (cx, cy), (cx + 30, cy), (cx + 30, cy - 30), (cx - 30, cy - 30)]
            out += ["6", riga(c + 1, 1), riga(cx, cy)] + [riga(*p) for p in v]
    out.append("-1")
    out += ["0", "1", riga(0), riga(0), riga(0), riga(H), "-1"]
    out += ["0", "1", riga(L / 3), riga(H / 2), riga(2 * L / 3), riga(H / 2), "-1"]
    out += ["0", riga(L / 8, H / 8, 30), "-1"]
    out += ["26", '"SOL3.DAT"']
    return "".join(s + "\r\n" for s in out)


# --- the cases ---------------------------------------------------------------

def casi(lavoro):
    """(name, folder to copy, slab file, reinforcement file to put beside it or None)."""
    dati = os.path.join(RADICE, "tests", "data")
    r = [("campione", os.path.join(RADICE, "samples", "solaio1"), "SOL1.QVR", None),
         ("campione con armature", os.path.join(RADICE, "samples", "solaio1"), "SOL1.QVR",
          os.path.join(dati, "dump", "SOL1.QV0")),
         ("computo", os.path.join(dati, "computo"), "SOL8.QVR", None),
         ("datiprogetto", os.path.join(dati, "datiprogetto"), "SOLDP.QVR", None)]
    soletta = os.path.join(dati, "soletta")
    for nome in sorted(os.listdir(soletta)):
        if nome.upper().endswith(".QVR"):
            r.append(("soletta " + nome, soletta, nome, None))
    valori = os.path.join(dati, "valori")
    for nome in sorted(os.listdir(valori)):
        if nome.upper().endswith(".QVR"):
            r.append(("valori " + nome, valori, nome, None))
    for nome in sorted(os.listdir(valori)):
        if nome.upper().endswith(".QV0"):
            r.append(("valori BASE.QVR con " + nome, valori, "BASE.QVR", os.path.join(valori, nome)))
    generata = os.path.join(lavoro, "generata")
    os.makedirs(generata, exist_ok=True)
    with open(os.path.join(generata, "SOL3.QVR"), "w", encoding="cp1252", newline="") as f:
        f.write(soletta_generata())
    shutil.copy(os.path.join(RADICE, "samples", "solaio1", "ARCHIMPA.AI0"), generata)
    r.append(("generata 20000 nodi", generata, "SOL3.QVR", None))
    return r


# Each run: options, and the files it leaves beside the slab that belong to its output.
CORSE = [
    ("dump", [], []),
    ("salva", ["--save", "--senza-nodi", "--senza-elementi"], [".QV0", ".SET"]),
    ("relazione", ["--senza-nodi", "--senza-elementi", "--relazione", "@/rel.rtf"], []),
    ("dxf 2000", ["--senza-nodi", "--senza-elementi", "--dxf", "@/tav.dxf"], []),
    ("dxf r12", ["--senza-nodi", "--senza-elementi", "--dxf", "@/tav.dxf", "--r12"], []),
    ("dxf 2000 1:100", ["--senza-nodi", "--senza-elementi", "--dxf", "@/tav.dxf", "--scala100"], []),
    ("progetta dxf r12", ["--senza-nodi", "--senza-elementi", "--progetta", "--dxf", "@/tav.dxf", "--r12"], []),
]


def corsa(dump, caso, opzioni, lavoro):
    """Runs the tool on a fresh copy of the case at one fixed place; returns its outputs."""
    nome, cartella, soletta, armature = caso
    posto = os.path.join(lavoro, "corsa")
    shutil.rmtree(posto, ignore_errors=True)
    shutil.copytree(cartella, os.path.join(posto, "soletta"))
    if armature:
        shutil.copy(armature, os.path.join(posto, "soletta", os.path.splitext(soletta)[0] + ".QV0"))
    uscite = os.path.join(posto, "uscite")
    os.makedirs(uscite)
    config = os.path.join(posto, "config")
    os.makedirs(config)
    argomenti = [a.replace("@", uscite) for a in opzioni[1]]
    env = dict(os.environ, XDG_CONFIG_HOME=config, LC_ALL="C")
    p = subprocess.run([dump] + argomenti + [os.path.join(posto, "soletta", soletta)],
                       capture_output=True, env=env, timeout=900)
    r = {"stato": str(p.returncode).encode(), "stdout": p.stdout, "stderr": p.stderr}
    for f in sorted(os.listdir(uscite)):
        with open(os.path.join(uscite, f), "rb") as g:
            r[f] = g.read()
    base = os.path.splitext(soletta)[0]
    for est in opzioni[2]:
        for f in sorted(os.listdir(os.path.join(posto, "soletta"))):
            if f.upper().endswith(est) and (est != ".QV0" or f.upper().startswith(base.upper())):
                with open(os.path.join(posto, "soletta", f), "rb") as g:
                    r[f] = g.read()
    return r


def main():
    a = argparse.ArgumentParser(description=__doc__.split("\n\n")[0])
    a.add_argument("prima")
    a.add_argument("dopo")
    a.add_argument("--lavoro", help="folder for the runs (default: a temporary one)")
    args = a.parse_args()
    lavoro = args.lavoro or tempfile.mkdtemp(prefix="vilmor-confronto-")
    diversi = 0
    uscite = 0
    for caso in casi(lavoro):
        for c in CORSE:
            prima = corsa(args.prima, caso, c, lavoro)
            dopo = corsa(args.dopo, caso, c, lavoro)
            for chiave in sorted(set(prima) | set(dopo)):
                uscite += 1
                if prima.get(chiave) != dopo.get(chiave):
                    diversi += 1
                    print("DIVERSO: %s, %s: %s (%s / %s byte)" % (caso[0], c[0], chiave,
                          len(prima.get(chiave, b"")), len(dopo.get(chiave, b""))))
            righe = prima["stdout"].count(b"\n")
            print("%s, %s: stato %s, %d righe, %s" % (caso[0], c[0], prima["stato"].decode(), righe,
                  ", ".join("%s %d byte" % (k, len(v)) for k, v in sorted(prima.items())
                            if k not in ("stato", "stdout", "stderr"))), flush=True)
    if not args.lavoro:
        shutil.rmtree(lavoro, ignore_errors=True)
    print("%d uscite confrontate, %d diverse" % (uscite, diversi))
    return 1 if diversi else 0


if __name__ == "__main__":
    sys.exit(main())
