#!/usr/bin/env python3
"""Writes the small sample measurement files used by the tests of data/.

Own files are Windows-1250, instrument files and parameter files IBM 850.
Run it in this folder; it overwrites the samples.
"""
import os

HIER = os.path.dirname(os.path.abspath(__file__))


def schreibe(name, text, kodierung):
    pfad = os.path.join(HIER, name)
    os.makedirs(os.path.dirname(pfad), exist_ok=True)
    with open(pfad, "wb") as datei:
        datei.write(text.encode(kodierung))


def schreibe_bytes(name, inhalt):
    with open(os.path.join(HIER, name), "wb") as datei:
        datei.write(inhalt)


# Native files: info line, units, values with decimal commas, TABs or blanks,
# surrounding blanks, a blank line and CRLF line ends in one of them.
schreibe("titration.vxl",
         "Probe Nr. 3 – Salzsäure mit Natronlauge, 20 °C, Gefäß B\n"
         "ml\tpH\n"
         "0\t1,52\n"
         "0,5\t1,58\n"
         "\n"
         "1.0   1,66\n"
         "  1,5\t1,75  \n"
         "2,0\t2,01\n", "cp1250")
schreibe("exponent.vxl",
         "Kleine und große Werte\r\n"
         "sec\tmA\r\n"
         "1e-05\t123456789\r\n"
         "2,5e-03\t1.5E+04\r\n", "cp1250")
schreibe("nurkopf.vxl", "Nur Überschrift und Einheiten\nsec\t°C\n", "cp1250")
schreibe_bytes("leer.vxl", b"")
schreibe_bytes("binaer.vxl", b"\x89PNG\r\n\x1a\n\x00\x00\x00\rIHDR\x00\x01")

# Older own format: data file, parameter file (IBM 850, lines of at most 24
# characters) and text file with the info line.
schreibe("essig.vxc", "0 4,75\n10 4,80\n20 4,91\n", "cp1250")
schreibe("essig.par",
         "VEXO-Parameter\n"
         "Zeit sec  pH-Wert Probe\n"
         "Essigsäure 0,1 mol/l\n"
         "Natronlauge\n"
         "Fa. Müller (Lösung)  ##\n", "cp850")
schreibe("essig.txt", "Essigsäure-Titration, Gruppe Weiß\nweitere Zeile\n", "cp1250")
schreibe("strom.vxc", "0,5 12\n1,0 14\n", "cp1250")
schreibe("strom.PAR",
         "VEXO-Parameter\n"
         "Zugabe ml Strom I         \n"
         "Elektrolyse\n"
         "\n"
         "Kupfer(II)-sulfat  12\n", "cp850")
schreibe("ohnepar.vxc", "1 2\n3 4\n", "cp1250")

# Plain text with a header and a column of clock times; the blank in the
# header shifts the words, so the first Y value sits one row below the first X.
schreibe("zeitreihe.txt",
         "Time\tTemperatur °C\n"
         "10:00:00\t20,5\n"
         "10:00:05\t21,0\n"
         "\n"
         "10:00:15\t22,5\n"
         "10:00:20\t23,0\n", "cp1250")

# Data file without header, with a parameter file of the same base name.
schreibe("spannung.dat", "Spannungsmessung Zelle 2\n0 0,10\n1 0,25\n\n2 0,41\n", "cp1250")
schreibe("spannung.par", "VEXO-Parameter\nSpannung U in mV\n\n\n\n", "cp850")

# Instrument files: whitespace-separated header words, IBM 850.
schreibe("wasser.TEM",
         "TEMPERATUR s Temp-°C Wasser erhitzen bis 80 °C 4 5 Gruppe3\n"
         "0 20,1\n5 21,3\n10 22,8\n", "cp850")
schreibe("lauf.GCG",
         "GC-Lauf min GC-Signal Probe A Säule 1 x y z 0\n"
         "0,1 3\n0,2 7\n", "cp850")

# "WER" file: title in line 1, quantity in line 15, Y unit line 17, X unit line 18.
zeilen = ["Abkühlkurve Wasser"] + ["Kopfzeile %d" % n for n in range(2, 15)]
zeilen += ["Temperatur in Grad Celcius", "Kanal 1", "Grad", "s", "0 80,5", "30 75,0"]
schreibe("abkuehlung.WER", "\n".join(zeilen) + "\n", "cp850")

# A two-channel set in its folder.
ORDNER = "zweiKanal_04.09.2023_10.15/"
schreibe(ORDNER + "zweiKanal-1.vxl",
         "2-Kanalmessung vom 04.09.2023 10:15, 3 Messwerte: 1. Messreihe\n"
         "sec\tpH\n0\t7\n1\t6.5\n2\t6\n", "cp1250")
schreibe(ORDNER + "zweiKanal-2.vxl",
         "2-Kanalmessung vom 04.09.2023 10:15, 3 Messwerte: 2. Messreihe\n"
         "sec\t°C\n0\t20\n1\t21\n2\t22\n", "cp1250")
schreibe(ORDNER + "zweiKanal-Zusatzinfos.vxl",
         "erste Notiz\nPuffer pH 7, Temperaturfühler in Becherglas 2 – gerührt\n", "cp1250")
