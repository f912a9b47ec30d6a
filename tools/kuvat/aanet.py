#!/usr/bin/python3
"""The game's wave sounds 101..107: uncompressed mono 8-bit RIFF WAVE files, synthesized
with plain Python (no numpy).

101 a boy cries out, 102 a girl cries out (8000 Hz); 103 money lost, 104 money gained,
105 the school's electric bell (11025 Hz); 106 the piano lesson's beat, 107 the About
box's jingle (8000 Hz). Writes data/res/wave/.
"""
import math
import os
import random
import wave

from pikselit import RES

TAU = 2 * math.pi


def kirjoita(numero, naytteet, taajuus):
    """Normalises to a peak of 0.9 and writes 8-bit unsigned samples."""
    huippu = max(1e-9, max(abs(v) for v in naytteet))
    tavut = bytearray()
    for v in naytteet:
        tavut.append(max(0, min(255, int(round(128 + 127 * 0.9 * v / huippu)))))
    kansio = os.path.join(RES, "wave")
    os.makedirs(kansio, exist_ok=True)
    with wave.open(os.path.join(kansio, "%d.wav" % numero), "wb") as w:
        w.setnchannels(1)
        w.setsampwidth(1)
        w.setframerate(taajuus)
        w.writeframes(bytes(tavut))


def verho(t, alku, loppu, kesto):
    """Linear fade in over `alku` seconds and out over the last `loppu` seconds."""
    a = min(1.0, t / alku) if alku > 0 else 1.0
    b = min(1.0, (kesto - t) / loppu) if loppu > 0 else 1.0
    return max(0.0, min(a, b))


# ------------------------------------------------------------ voices


def formantit(vokaali):
    return {
        "a": [(760, 120, 1.0), (1250, 140, 0.55), (2550, 200, 0.25)],
        "u": [(340, 90, 1.0), (820, 120, 0.45), (2300, 200, 0.12)],
        "i": [(300, 80, 0.8), (2250, 160, 0.6), (3000, 220, 0.35)],
        "e": [(480, 100, 1.0), (1900, 150, 0.55), (2600, 200, 0.3)],
    }[vokaali]


def vahvistus(f, muodot):
    g = 0.0
    for F, B, A in muodot:
        g += A / (1.0 + ((f - F) / (B / 2.0)) ** 2)
    return g + 0.02


def sekamuodot(a, b, t):
    return [(fa + (fb - fa) * t, ba + (bb - ba) * t, aa + (ab - aa) * t)
            for (fa, ba, aa), (fb, bb, ab) in zip(a, b)]


def huuto(taajuus, kesto, savel, vokaalit, siemen, kahina=0.05):
    """A cry: a voiced source through moving formants, built from its harmonics."""
    rnd = random.Random(siemen)
    n = int(kesto * taajuus)
    faasit = [0.0] * 40
    out = []
    v0, v1 = formantit(vokaalit[0]), formantit(vokaalit[1])
    for i in range(n):
        t = i / taajuus
        s = t / kesto
        f0 = savel(s) * (1 + 0.012 * math.sin(TAU * 6.0 * t)) * (1 + 0.006 * (rnd.random() - .5))
        muodot = sekamuodot(v0, v1, min(1.0, max(0.0, (s - 0.25) / 0.5)))
        v = 0.0
        k = 1
        while k * f0 < taajuus * 0.45 and k <= 40:
            faasit[k - 1] += TAU * k * f0 / taajuus
            v += math.sin(faasit[k - 1]) * vahvistus(k * f0, muodot) / k ** 0.6
            k += 1
        ampl = verho(t, 0.025, kesto * 0.45, kesto)
        v = v * ampl + kahina * (rnd.random() - 0.5) * ampl
        out.append(v)
    # the breath at the end ("auh")
    for i in range(int(0.08 * taajuus)):
        out.append(kahina * 3 * (rnd.random() - 0.5) * (1 - i / (0.08 * taajuus)) * 0.3)
    return out


def pojan_huuto():
    def savel(s):
        return 150 + 70 * math.sin(math.pi * min(1.0, s * 2.2)) * (1 - 0.3 * s) - 35 * s
    kirjoita(101, huuto(8000, 0.48, savel, ("a", "u"), 1), 8000)


def tytön_huuto():
    def savel(s):
        return 320 + 140 * math.sin(math.pi * min(1.0, s * 1.8)) - 60 * s
    kirjoita(102, huuto(8000, 0.5, savel, ("a", "i"), 2, kahina=0.04), 8000)


# ------------------------------------------------------------ money


def saha(faasi):
    return 2.0 * (faasi / TAU - math.floor(faasi / TAU + 0.5))


def rahaa_meni():
    """A sad falling 'wah wah wah waaah'."""
    sr = 11025
    nuotit = [(392.0, 0.2), (370.0, 0.2), (349.2, 0.2), (329.6, 0.55)]
    out = []
    faasi = 0.0
    for j, (f, d) in enumerate(nuotit):
        n = int(d * sr)
        for i in range(n):
            t = i / sr
            ff = f
            if j == len(nuotit) - 1:
                ff = f * (1 - 0.04 * min(1.0, t / 0.3)) * (1 + 0.02 * math.sin(TAU * 5 * t))
            faasi += TAU * ff / sr
            # a muted brass: a few harmonics with a 'wah' opening
            auki = 0.5 - 0.5 * math.cos(math.pi * min(1.0, t / 0.09))
            v = (math.sin(faasi) + 0.5 * auki * math.sin(2 * faasi) +
                 0.3 * auki * math.sin(3 * faasi) + 0.15 * auki * math.sin(4 * faasi))
            out.append(v * verho(t, 0.015, 0.06 if j < 3 else 0.25, d))
    kirjoita(103, out, sr)


def rahaa_tuli():
    """Two bright coin pings and a short sparkle."""
    sr = 11025
    kesto = 0.6
    n = int(kesto * sr)
    out = [0.0] * n
    for alku, f in ((0.0, 987.8), (0.075, 1318.5)):
        for i in range(int(alku * sr), n):
            t = i / sr - alku
            e = math.exp(-t / (0.05 if alku == 0 else 0.18))
            out[i] += e * (math.sin(TAU * f * t) + 0.35 * math.sin(TAU * 2.76 * f * t) *
                           math.exp(-t / 0.04) + 0.2 * math.sin(TAU * 4.1 * f * t) *
                           math.exp(-t / 0.02))
    rnd = random.Random(3)
    for k in range(6):
        alku = 0.16 + k * 0.05
        f = 2200 + rnd.random() * 1800
        for i in range(int(alku * sr), min(n, int((alku + 0.08) * sr))):
            t = i / sr - alku
            out[i] += 0.18 * math.exp(-t / 0.02) * math.sin(TAU * f * t)
    kirjoita(104, out, sr)


# ------------------------------------------------------------ the bell


def koulun_kello():
    """An electric school bell: a clapper hammering a steel gong some 20 times a second
    for about 2.6 s, then the gong rings out."""
    sr = 11025
    paalla = 2.6
    kesto = 3.15
    n = int(kesto * sr)
    # the gong's partials: frequency, decay time, strength
    osat = [(1160.0, 0.55, 1.0), (1510.0, 0.35, 0.35), (2755.0, 0.22, 0.55),
            (3345.0, 0.15, 0.3), (4310.0, 0.09, 0.2), (585.0, 0.8, 0.12)]
    ampl = [0.0] * len(osat)
    faasit = [0.0] * len(osat)
    lyonti_vali = 1.0 / 19.0
    seuraava = 0.0
    rnd = random.Random(5)
    out = []
    kopse = 0.0
    for i in range(n):
        t = i / sr
        if t < paalla and t >= seuraava:
            voima = 0.75 + 0.25 * rnd.random() + (0.15 if int(t / lyonti_vali) % 2 else 0)
            for k, (_, _, a) in enumerate(osat):
                ampl[k] += voima * a * 0.07
            kopse = 1.0
            seuraava += lyonti_vali * (1 + 0.03 * (rnd.random() - 0.5))
        v = 0.0
        for k, (f, tau, _) in enumerate(osat):
            faasit[k] += TAU * f / sr
            v += ampl[k] * math.sin(faasit[k])
            ampl[k] *= math.exp(-1.0 / (tau * sr))
        # the clapper's own click and the buzz of the coil
        v += 0.25 * kopse * (rnd.random() - 0.5)
        kopse *= math.exp(-1.0 / (0.003 * sr))
        if t < paalla:
            v += 0.03 * math.sin(TAU * 100 * t) ** 3
        v = math.tanh(1.2 * v)  # a little clipping, like a small horn speaker
        out.append(v * verho(t, 0.004, 0.05, kesto))
    kirjoita(105, out, sr)


# ------------------------------------------------------------ beat and jingle


def tahti():
    """A wood-block click, about 0.1 s."""
    sr = 8000
    n = int(0.1 * sr)
    rnd = random.Random(6)
    out = []
    for i in range(n):
        t = i / sr
        v = (math.sin(TAU * 880 * t) * math.exp(-t / 0.018) +
             0.5 * math.sin(TAU * 1760 * 1.01 * t) * math.exp(-t / 0.01) +
             0.4 * (rnd.random() - 0.5) * math.exp(-t / 0.002))
        out.append(v * verho(t, 0.0005, 0.01, 0.1))
    kirjoita(106, out, sr)


def jingle():
    """A short bright tune for the About box, about 3 s: up an arpeggio to a chord."""
    sr = 8000
    kesto = 3.0
    n = int(kesto * sr)
    out = [0.0] * n

    def nuotti(m):
        return 440.0 * 2 ** ((m - 69) / 12)

    def soita(alku, m, pituus, voima=1.0):
        f = nuotti(m)
        for i in range(int(alku * sr), min(n, int((alku + pituus) * sr))):
            t = i / sr - alku
            e = math.exp(-t / (0.35 + pituus * 0.3))
            # a mallet tone: the fundamental with a quickly fading fourth partial
            v = math.sin(TAU * f * t) + 0.25 * math.sin(TAU * 4 * f * t) * math.exp(-t / 0.05)
            v += 0.15 * math.sin(TAU * 2 * f * t)
            out[i] += voima * e * v * verho(t, 0.003, 0.08, pituus)

    melodia = [(0.00, 67), (0.15, 72), (0.30, 76), (0.45, 79), (0.60, 77), (0.75, 76),
               (0.90, 74), (1.05, 76), (1.20, 72)]
    for alku, m in melodia:
        soita(alku, m, 0.5, 0.8)
    for m in (72, 76, 79, 84):
        soita(1.35, m, 1.6, 0.45)
    soita(1.35, 48, 1.6, 0.6)
    kirjoita(107, out, sr)


def main():
    pojan_huuto()
    tytön_huuto()
    rahaa_meni()
    rahaa_tuli()
    koulun_kello()
    tahti()
    jingle()


if __name__ == "__main__":
    main()
