#!/usr/bin/python3
"""The game's three MIDI pieces, written by a small MIDI file writer:

200 the piano lesson's notes: format 1, 192 ticks a quarter, one voice holding C4 D4 E4 F4
    G4 A4 B4 as sixteenths one after another, so playing from sixteenth n sounds note n.
300 the report-card ceremony: a dignified march of about a minute.
301 the good ending: a cheerful summer tune of about 50 seconds.

Writes data/res/data/.
"""
import os
import struct

from pikselit import RES

TPQ = 192


def vlq(n):
    tavut = [n & 0x7F]
    n >>= 7
    while n:
        tavut.append((n & 0x7F) | 0x80)
        n >>= 7
    return bytes(reversed(tavut))


class Raita:
    def __init__(self, nimi=None):
        self.tapahtumat = []  # (tick, order, bytes)
        if nimi:
            self.meta(0, 0x03, nimi.encode("latin-1"))

    def meta(self, tick, tyyppi, data):
        self.tapahtumat.append((tick, 0, bytes([0xFF, tyyppi]) + vlq(len(data)) + data))

    def tempo(self, tick, bpm):
        us = int(round(60000000 / bpm))
        self.meta(tick, 0x51, us.to_bytes(3, "big"))

    def tahtilaji(self, tick, osoittaja, nimittaja_log2):
        self.meta(tick, 0x58, bytes([osoittaja, nimittaja_log2, 24, 8]))

    def ohjelma(self, tick, kanava, ohjelma):
        self.tapahtumat.append((tick, 1, bytes([0xC0 | kanava, ohjelma])))

    def saadin(self, tick, kanava, numero, arvo):
        self.tapahtumat.append((tick, 1, bytes([0xB0 | kanava, numero, arvo])))

    def nuotti(self, tick, kesto, kanava, savel, voima=90):
        # Note-offs sort before note-ons at the same tick.
        self.tapahtumat.append((tick, 3, bytes([0x90 | kanava, savel, voima])))
        self.tapahtumat.append((tick + kesto, 2, bytes([0x80 | kanava, savel, 0])))

    def tavut(self):
        data = bytearray()
        edellinen = 0
        loppu = 0
        for tick, _, b in sorted(self.tapahtumat, key=lambda e: (e[0], e[1])):
            data += vlq(tick - edellinen) + b
            edellinen = tick
            loppu = max(loppu, tick)
        data += vlq(0) + b"\xFF\x2F\x00"
        return b"MTrk" + struct.pack(">I", len(data)) + bytes(data)


def kirjoita(numero, raidat):
    tiedosto = b"MThd" + struct.pack(">IHHH", 6, 1, len(raidat), TPQ)
    for r in raidat:
        tiedosto += r.tavut()
    kansio = os.path.join(RES, "data")
    os.makedirs(kansio, exist_ok=True)
    with open(os.path.join(kansio, "%d.mid" % numero), "wb") as f:
        f.write(tiedosto)


# ------------------------------------------------------------ 200: the piano's notes


def pianon_nuotit():
    kapellimestari = Raita("Nuotit")
    kapellimestari.tahtilaji(0, 4, 2)
    # slow enough that a sixteenth outlasts the 0.15 s a key sounds
    kapellimestari.tempo(0, 90)
    aani = Raita("Piano")
    aani.ohjelma(0, 0, 0)  # acoustic grand piano
    kuudestoista = TPQ // 4
    for n, savel in enumerate((60, 62, 64, 65, 67, 69, 71)):
        aani.nuotti(n * kuudestoista, kuudestoista, 0, savel, 100)
    kirjoita(200, [kapellimestari, aani])


# ------------------------------------------------------------ helpers for the tunes

NIMET = {"C": 0, "D": 2, "E": 4, "F": 5, "G": 7, "A": 9, "H": 11, "B": 10}


def savel(nimi):
    """'C4', 'F#3', 'B3' (the Finnish B is B flat) -> MIDI note number."""
    n = NIMET[nimi[0]]
    i = 1
    if nimi[i] == "#":
        n += 1
        i += 1
    elif nimi[i] == "b":
        n -= 1
        i += 1
    return 12 * (int(nimi[i:]) + 1) + n


def soita_rivi(raita, kanava, alku, rivi, voima=90, legato=0.92):
    """rivi: 'C4:1 D4:0.5 -:1 ...' with lengths in quarters; '-' is a rest. A chord is
    written 'C4+E4+G4:2'. Returns the tick after the last note."""
    t = alku
    for osa in rivi.split():
        nimet, pituus = osa.split(":")
        kesto = int(round(float(pituus) * TPQ))
        if nimet != "-":
            for n in nimet.split("+"):
                raita.nuotti(t, max(1, int(kesto * legato)), kanava, savel(n), voima)
        t += kesto
    return t


# ------------------------------------------------------------ 300: the ceremony


def juhla():
    tahti = 4 * TPQ
    kap = Raita("Todistustenjako")
    kap.tahtilaji(0, 4, 2)
    kap.tempo(0, 72)
    kap.tempo(16 * tahti, 66)
    kap.tempo(17 * tahti, 58)
    torvi = Raita("Torvet")
    torvi.ohjelma(0, 0, 60)  # French horn
    torvi.saadin(0, 0, 7, 100)
    jouset = Raita("Jouset")
    jouset.ohjelma(0, 1, 48)  # strings
    jouset.saadin(0, 1, 7, 84)
    urut = Raita("Urut")
    urut.ohjelma(0, 2, 19)  # church organ
    urut.saadin(0, 2, 7, 64)
    basso = Raita("Basso")
    basso.ohjelma(0, 3, 58)  # tuba
    basso.saadin(0, 3, 7, 96)
    patarumpu = Raita("Patarummut")
    patarumpu.ohjelma(0, 4, 47)  # timpani
    patarumpu.saadin(0, 4, 7, 90)

    # B flat major, 4/4, eighteen bars (about a minute)
    melodia = (
        "F4:1 B4:1.5 C5:0.5 D5:1 "      # 1
        "C5:1 B4:1 A4:1 B4:1 "          # 2
        "G4:1.5 A4:0.5 B4:1 C5:1 "      # 3
        "D5:3 -:1 "                     # 4
        "D5:1 Eb5:1.5 D5:0.5 C5:1 "     # 5
        "B4:1 C5:1 D5:1 B4:1 "          # 6
        "G4:1 C5:1.5 B4:0.5 A4:1 "      # 7
        "C5:3 -:1 "                     # 8
        "F5:1.5 Eb5:0.5 D5:1 C5:1 "     # 9
        "D5:1 Eb5:1 F5:2 "              # 10
        "G5:1 F5:1 Eb5:1 D5:1 "         # 11
        "C5:3 F4:1 "                    # 12
        "B4:1.5 C5:0.5 D5:1 B4:1 "      # 13
        "Eb5:1 D5:1 C5:1 G5:1 "         # 14
        "F5:1.5 D5:0.5 C5:1 A4:1 "      # 15
        "B4:2 D5:1 C5:1 "               # 16
        "B4:4 "                         # 17
        "B4:4"                          # 18
    )
    soita_rivi(torvi, 0, 0, melodia, 96, 0.95)
    # harmony: one chord a half bar
    # harmony: one chord a half bar
    sointu = {"Bb": ("B3+D4+F4", "B2"), "F": ("A3+C4+F4", "F2"), "Eb": ("Eb4+G4+B4", "Eb2"),
              "Cm": ("C4+Eb4+G4", "C3"), "Gm": ("G3+B3+D4", "G2")}
    kulku = ("Bb Bb F Bb Eb F Bb Bb Eb F Bb Gm Cm F F F "
             "Bb F Bb Bb Eb Bb F F Bb Bb Eb Cm Bb F Bb F Eb Eb Bb Bb").split()
    soinnut = [sointu[k][0] for k in kulku]
    bassot = [sointu[k][1] for k in kulku]
    puoli = 2 * TPQ
    for i, (s, b) in enumerate(zip(soinnut, bassot)):
        t = i * puoli
        soita_rivi(jouset, 1, t, s + ":2", 70, 0.98)
        soita_rivi(urut, 2, t, s + ":2", 56, 0.98)
        # the bass walks in quarter notes
        if i < 32:
            soita_rivi(basso, 3, t, "%s:1 %s:1" % (b, b), 84, 0.8)
        else:
            soita_rivi(basso, 3, t, "%s:2" % b, 84, 0.95)
    # timpani on the bars' first beats and a roll at the end
    for tahti_nro in range(0, 16):
        jurri = "B2" if tahti_nro % 4 != 3 else "F2"
        soita_rivi(patarumpu, 4, tahti_nro * tahti, "%s:1 -:1 F2:1 -:1" % jurri,
                   70 if tahti_nro % 2 else 82, 0.5)
    t = 16 * tahti
    for k in range(24):
        patarumpu.nuotti(t + k * TPQ // 6, TPQ // 6, 4, savel("B2"), 50 + k * 2)
    patarumpu.nuotti(17 * tahti, 4 * TPQ, 4, savel("B2"), 110)
    kirjoita(300, [kap, torvi, jouset, urut, basso, patarumpu])


# ------------------------------------------------------------ 301: the summer tune


def kesa():
    tahti = 4 * TPQ
    kap = Raita("Kesaloma")
    kap.tahtilaji(0, 4, 2)
    kap.tempo(0, 128)
    huilu = Raita("Melodia")
    huilu.ohjelma(0, 0, 73)  # flute
    huilu.saadin(0, 0, 7, 100)
    marimba = Raita("Marimba")
    marimba.ohjelma(0, 1, 12)
    marimba.saadin(0, 1, 7, 80)
    kitara = Raita("Kitara")
    kitara.ohjelma(0, 2, 25)  # steel-string guitar
    kitara.saadin(0, 2, 7, 78)
    basso = Raita("Basso")
    basso.ohjelma(0, 3, 33)  # finger bass
    basso.saadin(0, 3, 7, 96)
    rummut = Raita("Rummut")
    rummut.saadin(0, 9, 7, 90)

    # G major; A section twice, B section, A again, an ending: 26 bars at 128 bpm, 49 s
    a_osa = (
        "D5:0.5 G5:0.5 G5:0.5 A5:0.5 H5:1 G5:1 "
        "E5:0.5 G5:0.5 G5:0.5 A5:0.5 G5:2 "
        "D5:0.5 G5:0.5 G5:0.5 A5:0.5 H5:1 D6:1 "
        "C6:0.5 H5:0.5 A5:0.5 G5:0.5 A5:2 "
        "D5:0.5 G5:0.5 G5:0.5 A5:0.5 H5:1 G5:1 "
        "E5:0.5 G5:0.5 C6:0.5 H5:0.5 A5:1 G5:1 "
        "F#5:0.5 G5:0.5 A5:0.5 H5:0.5 A5:0.5 G5:0.5 F#5:0.5 A5:0.5 "
        "G5:3 -:1 "
    )
    b_osa = (
        "H5:1 H5:0.5 C6:0.5 D6:1 H5:1 "
        "C6:1 C6:0.5 H5:0.5 A5:2 "
        "A5:1 A5:0.5 H5:0.5 C6:1 A5:1 "
        "H5:1 H5:0.5 A5:0.5 G5:2 "
        "E5:0.5 F#5:0.5 G5:0.5 A5:0.5 H5:1 G5:1 "
        "A5:0.5 H5:0.5 C6:0.5 D6:0.5 E6:1 C6:1 "
        "H5:0.5 A5:0.5 G5:0.5 F#5:0.5 E5:1 F#5:1 "
        "A5:2 D5:2 "
    )
    loppu = "G5:0.5 H5:0.5 D6:0.5 H5:0.5 D6:0.5 G6:1.5 G5+H5+D6:2 -:2"
    t = soita_rivi(huilu, 0, 0, a_osa, 92, 0.9)
    t = soita_rivi(huilu, 0, t, b_osa, 92, 0.9)
    t = soita_rivi(huilu, 0, t, a_osa, 96, 0.9)
    soita_rivi(huilu, 0, t, loppu, 100, 0.9)
    viimeinen = t // tahti + 2  # bars with music

    a_soinnut = ["G", "C", "G", "D", "G", "C", "D", "G"]
    b_soinnut = ["G", "C", "D", "G", "Em", "C", "Am", "D"]
    loppu_soinnut = ["G", "G"]
    kaikki = a_soinnut + b_soinnut + a_soinnut + loppu_soinnut
    soinnut = {
        "G": ("G3+H3+D4", "G2", "D3"), "C": ("C4+E4+G4", "C3", "G2"),
        "D": ("D4+F#4+A4", "D3", "A2"), "Em": ("E4+G4+H4", "E2", "H2"),
        "Am": ("A3+C4+E4", "A2", "E3"),
    }
    for i, nimi in enumerate(kaikki):
        t = i * tahti
        sointu, pohja, kvintti = soinnut[nimi]
        if i >= len(kaikki) - 2:
            if i == len(kaikki) - 2:
                soita_rivi(kitara, 2, t, sointu + ":1 -:1 " + sointu + ":2", 80)
                soita_rivi(basso, 3, t, "%s:1 -:1 %s:2" % (pohja, pohja), 90)
            else:
                soita_rivi(kitara, 2, t, sointu + ":2 -:2", 84)
                soita_rivi(basso, 3, t, "G1:2 -:2", 96)
            continue
        # strummed guitar: down, down-up, up-down-up
        soita_rivi(kitara, 2, t, " ".join([sointu + ":1", sointu + ":0.5", sointu + ":0.5",
                                           sointu + ":0.5", sointu + ":0.5", sointu + ":1"]),
                   72, 0.85)
        soita_rivi(basso, 3, t, "%s:1 %s:0.5 %s:0.5 %s:1 %s:1" % (pohja, pohja, kvintti,
                                                               kvintti, pohja), 90, 0.8)
        # the marimba answers with broken chords an octave up
        nuotit = sointu.split("+")
        ylempi = [n[:-1] + str(int(n[-1]) + 1) for n in nuotit]
        soita_rivi(marimba, 1, t, " ".join(
            "%s:0.5" % n for n in (ylempi + ylempi[::-1] + ylempi[:2])), 64, 0.8)
    # drums: kick, snare, hi-hat; a fill before each section
    potku, virveli, hihat, kaatuva = 36, 38, 42, 49
    for i in range(len(kaikki)):
        t = i * tahti
        if i == len(kaikki) - 1:
            rummut.nuotti(t, TPQ, 9, potku, 110)
            rummut.nuotti(t, TPQ, 9, kaatuva, 110)
            continue
        if i in (0, 8, 16, 24):
            rummut.nuotti(t, TPQ, 9, kaatuva, 96)
        for k in range(8):
            rummut.nuotti(t + k * TPQ // 2, TPQ // 4, 9, hihat, 70 if k % 2 else 84)
        rummut.nuotti(t, TPQ // 2, 9, potku, 100)
        rummut.nuotti(t + 2 * TPQ, TPQ // 2, 9, potku, 96)
        rummut.nuotti(t + int(2.5 * TPQ), TPQ // 2, 9, potku, 80)
        if i in (7, 15, 23):
            for k in range(4):
                rummut.nuotti(t + 2 * TPQ + k * TPQ // 2, TPQ // 4, 9, virveli, 80 + 8 * k)
        else:
            rummut.nuotti(t + TPQ, TPQ // 2, 9, virveli, 92)
            rummut.nuotti(t + 3 * TPQ, TPQ // 2, 9, virveli, 92)
    assert viimeinen <= len(kaikki)
    kirjoita(301, [kap, huilu, marimba, kitara, basso, rummut])


def main():
    pianon_nuotit()
    juhla()
    kesa()


if __name__ == "__main__":
    main()
