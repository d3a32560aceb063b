#!/usr/bin/env python3
"""Writes the sample curves used by the tests of the evaluations.

essigsaeure.vxl: titration of 10 ml acetic acid, c = 0.1 mol/l (pKS 4.76),
with sodium hydroxide, c = 0.1 mol/l, in steps of 0.5 ml up to 20 ml; the pH
comes from the charge balance [H+] + [Na+] = [OH-] + [Ac-], solved by
bisection. The equivalence point lies at 10 ml.

chromatogramm.vxl: a gas chromatogram of five Gaussian peaks on a base line
of 2 mV, 0 to 10 min in steps of 0.05 min.

Run it in this folder; it overwrites the samples. Own files are Windows-1250.
"""
import math
import os

HIER = os.path.dirname(os.path.abspath(__file__))


def schreibe(name, kopf, einheiten, werte, stellen):
    zeilen = [kopf, einheiten]
    for x, y in werte:
        zeilen.append(f"{x:.2f}\t{y:.{stellen}f}".replace(".", ","))
    with open(os.path.join(HIER, name), "wb") as datei:
        datei.write(("\n".join(zeilen) + "\n").encode("cp1250"))


def ph_essigsaeure(v_ml, c_saeure=0.1, v_saeure=10.0, c_lauge=0.1, pks=4.76):
    ks, kw = 10 ** -pks, 1e-14
    gesamt = c_saeure * v_saeure / (v_saeure + v_ml)
    natrium = c_lauge * v_ml / (v_saeure + v_ml)
    unten, oben = -14.5, 0.5        # lg [H+]
    for _ in range(200):
        mitte = (unten + oben) / 2
        h = 10 ** mitte
        ladung = h + natrium - kw / h - gesamt * ks / (ks + h)
        if ladung > 0:
            oben = mitte
        else:
            unten = mitte
    return -(unten + oben) / 2


schreibe("essigsaeure.vxl",
         "Essigsäure 0,1 mol/l (10 ml) mit Natronlauge 0,1 mol/l, berechnet",
         "ml\tpH",
         [(v / 2, ph_essigsaeure(v / 2)) for v in range(41)], 3)

PEAKS = [(1.5, 40.0, 0.08), (3.2, 80.0, 0.10), (5.0, 25.0, 0.12), (7.4, 60.0, 0.15), (8.8, 30.0, 0.10)]


def signal(t):
    return 2.0 + sum(h * math.exp(-((t - m) / s) ** 2 / 2) for m, h, s in PEAKS)


schreibe("chromatogramm.vxl",
         "Gaschromatogramm: Gemisch aus fünf Alkoholen",
         "min\tmV",
         [(i / 20, signal(i / 20)) for i in range(201)], 3)
