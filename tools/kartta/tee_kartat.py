#!/usr/bin/python3
"""Draws the school's floor pictures (data/kartta1.gif, data/kartta2.gif) and the floor plans
(data/res/kuva/pohja1.png, pohja2.png) from one geometry.

Walkability is decided by colour alone, so every drawing call goes to two layers: the art
(RGB) and a key mask (which of the four walkable key colours a pixel is, or none). The last
call wins on both, so furniture drawn over a floor blocks, and floor drawn over anything
can be walked on. At the end every non-key pixel that happens to equal a key colour is nudged
away, so nothing but floor ever matches a key.

Run with Debian's python3 (it has Pillow):  /usr/bin/python3 tools/kartta/tee_kartat.py
"""
import math
import os
import random
import sys

from PIL import Image, ImageChops, ImageDraw, ImageFilter, ImageFont

JUURI = os.path.abspath(os.path.join(os.path.dirname(__file__), "..", ".."))

# --- The walkable key colours. The game samples them at fixed pixels, see NAYTTEET.
AVAIMET = {
    "VS": (150, 196, 232),   # light blue, floor 1 corridors
    "TS": (92, 134, 196),    # dark blue, door mats, borders and tile joints
    "TH": (86, 88, 94),      # dark grey, hall and yard
    "VS2": (160, 208, 214),  # light blue of floor 2 (a touch greener)
}
AVAIN_NRO = {"VS": 1, "TS": 2, "TH": 3, "VS2": 4}
NAYTTEET = {1: [((135, 135), "VS"), ((96, 106), "TS"), ((300, 300), "TH")],
            2: [((135, 135), "VS2")]}

KOKO = {1: (1070, 790), 2: (786, 790)}

# --- Geometry shared by both floors (inclusive pixel ranges x0, y0, x1, y1).
VASEN_KAYTAVA = (94, 91, 182, 776)
YLA_KAYTAVA = (94, 91, 687, 224)
TASKU = {1: (618, 225, 687, 260), 2: (618, 225, 687, 255)}
KUJA = (345, 225, 440, 269)
AULA = (265, 270, 519, 776)
PIHA = (520, 500, 990, 620)
PORTAAT = [(183, 225, 264, 258), (526, 225, 617, 258)]

# Art colours.
SEINA = (74, 66, 78)
SEINA_REUNA = (44, 40, 48)
SEINA_VALO = (104, 96, 108)
LASI = (176, 222, 238)
LASI_KEHYS = (226, 232, 236)
OVI = (150, 98, 52)
OVI_TUMMA = (96, 60, 30)
PARKETTI = (204, 168, 118)
PARKETTI_RAKO = (186, 150, 102)
PULPETTI = (226, 200, 152)
PULPETTI_REUNA = (132, 100, 62)
TUOLI = (64, 122, 98)
TUOLI_TUMMA = (40, 84, 66)
OPEPOYTA = (140, 88, 48)
OPEPOYTA_REUNA = (84, 50, 24)
TAULU = (38, 86, 62)
TAULU_KEHYS = (150, 116, 72)
LIITU = (236, 236, 226)
RUOHO = (98, 160, 74)
RUOHO_TUMMA = (82, 142, 62)
RUOHO_VAALEA = (120, 178, 88)
PUU = (46, 110, 52)
PUU_VALO = (76, 146, 70)
PUU_VARJO = (66, 120, 56)
RATA = (194, 92, 62)
VALKOINEN = (244, 244, 238)
HIEKKA = (226, 202, 142)
KATU = (176, 172, 164)
KATU_RAKO = (156, 152, 146)
AITA = (52, 56, 54)
PORRAS = [(178, 172, 166), (156, 150, 144)]
PORRAS_REUNA = (104, 98, 94)
KAIDE = (176, 58, 48)
KATTO = (132, 120, 112)
KATTO_RAITA = (118, 106, 98)
KATTO_REUNA = (92, 84, 80)
TEKSTI = (250, 246, 226)


class Kangas:
    """The art and the key mask, drawn together."""

    def __init__(self, koko, tausta):
        self.kuva = Image.new("RGB", koko, tausta)
        self.maski = Image.new("L", koko, 0)
        self.d = ImageDraw.Draw(self.kuva)
        self.m = ImageDraw.Draw(self.maski)
        self.d.fontmode = "1"  # no antialiasing: exact colours only
        self.m.fontmode = "1"

    @staticmethod
    def _v(vari):
        if isinstance(vari, str):
            return AVAIMET[vari], AVAIN_NRO[vari]
        return vari, 0

    def rect(self, r, vari, reuna=None):
        v, k = self._v(vari)
        self.d.rectangle(r, fill=v)
        self.m.rectangle(r, fill=k)
        if reuna is not None:
            self.reunat(r, reuna)

    def reunat(self, r, vari, leveys=1):
        v, k = self._v(vari)
        self.d.rectangle(r, outline=v, width=leveys)
        self.m.rectangle(r, outline=k, width=leveys)

    def ellipse(self, r, vari, reuna=None):
        v, k = self._v(vari)
        self.d.ellipse(r, fill=v)
        self.m.ellipse(r, fill=k)
        if reuna is not None:
            rv, rk = self._v(reuna)
            self.d.ellipse(r, outline=rv)
            self.m.ellipse(r, outline=rk)

    def rengas(self, r, vari, leveys=1):
        v, k = self._v(vari)
        self.d.ellipse(r, outline=v, width=leveys)
        self.m.ellipse(r, outline=k, width=leveys)

    def line(self, pisteet, vari, leveys=1):
        v, k = self._v(vari)
        self.d.line(pisteet, fill=v, width=leveys)
        self.m.line(pisteet, fill=k, width=leveys)

    def arc(self, r, a0, a1, vari, leveys=1):
        v, k = self._v(vari)
        self.d.arc(r, a0, a1, fill=v, width=leveys)
        self.m.arc(r, a0, a1, fill=k, width=leveys)

    def polygon(self, pisteet, vari):
        v, k = self._v(vari)
        self.d.polygon(pisteet, fill=v)
        self.m.polygon(pisteet, fill=k)

    def point(self, p, vari):
        v, k = self._v(vari)
        self.d.point(p, fill=v)
        self.m.point(p, fill=k)

    def text(self, p, s, vari, fontti, keskita=False):
        v, k = self._v(vari)
        if keskita:
            x0, y0, x1, y1 = self.d.textbbox((0, 0), s, font=fontti)
            p = (p[0] - (x1 - x0) // 2 - x0, p[1] - (y1 - y0) // 2 - y0)
        self.d.text(p, s, fill=v, font=fontti)
        self.m.text(p, s, fill=k, font=fontti)

    def valmis(self, kerros):
        """Palette picture: keys at indexes 1..4, the art's colours after them."""
        for (x, y), nimi in NAYTTEET[kerros]:
            assert self.maski.getpixel((x, y)) == AVAIN_NRO[nimi], (kerros, x, y, nimi)
        avainvarit = set(AVAIMET.values())
        kuva = self.kuva.copy()
        # Art pixels must never equal a key: nudge the rare collision one step.
        px = kuva.load()
        mpx = self.maski.load()
        w, h = kuva.size
        for y in range(h):
            for x in range(w):
                if mpx[x, y] == 0 and px[x, y] in avainvarit:
                    r, g, b = px[x, y]
                    px[x, y] = (r, g, b + 3 if b < 250 else b - 3)
        varit = sorted({c for _, c in kuva.getcolors(1 << 24)})
        if len(varit) > 250:
            raise SystemExit("liikaa värejä kerroksessa %d: %d" % (kerros, len(varit)))
        paletti = [(0, 0, 0)] + [AVAIMET[n] for n in ("VS", "TS", "TH", "VS2")] + varit
        indeksi = {c: i for i, c in enumerate(paletti) if i >= 5}
        ulos = Image.new("P", (w, h))
        litteä = []
        for i, c in enumerate(paletti):
            litteä.extend(c)
        litteä.extend([0] * (768 - len(litteä)))
        ulos.putpalette(litteä)
        opx = ulos.load()
        for y in range(h):
            for x in range(w):
                k = mpx[x, y]
                opx[x, y] = k if k else indeksi[px[x, y]]
        return ulos


def fontti(koko, lihava=False, kapea=False):
    nimi = "DejaVuSans%s%s.ttf" % ("Condensed" if kapea else "", "-Bold" if lihava else "")
    return ImageFont.truetype(os.path.join("/usr/share/fonts/truetype/dejavu", nimi), koko)


# ---------------------------------------------------------------------------------------------
# Rooms. Interiors are inclusive rectangles; the walls are what is left of the building.
# facing: where the class looks (the blackboard's wall). ovet: door spans on the walls,
# (side, from, to) with side in "n", "s", "w", "e".

def huoneet(kerros):
    h = []

    def lisaa(nimi, r, laji, **kw):
        d = dict(nimi=nimi, r=r, laji=laji)
        d.update(kw)
        h.append(d)

    luokka = (lambda n: "%d" % n)
    if kerros == 1:
        vasen = [104, 103, 102, 101]
        yla = [105, 106, 107, 108]
        itaa = 109
    else:
        vasen = [207, 205, 203, 201]
        yla = [208, 209, 210, 211]
        itaa = 212
    # The west column (doors on the corridor's west wall).
    for n, (y0, y1), (d0, d1) in zip(vasen, [(8, 180), (188, 352), (360, 525), (533, 690)],
                                      [(97, 130), (267, 300), (438, 470), (608, 641)]):
        lisaa(luokka(n), (8, y0, 86, y1), "luokka", kohti="n", ovet=[("e", d0, d1)], ikkunat="w")
    lisaa("WC", (8, 698, 86, 776), "wc", ovet=[("e", 722, 750)], ikkunat="w")
    # The top row (doors on the corridor's north wall).
    for n, (x0, x1), (d0, d1) in zip(yla, [(94, 262), (270, 432), (440, 602), (610, 777)],
                                      [(140, 176), (311, 345), (481, 516), (652, 685)]):
        lisaa(luokka(n), (x0, 8, x1, 83), "luokka", kohti="w", ovet=[("s", d0, d1)],
              ikkunat="n" if x1 < 777 else "ne")
    # East of the top corridor's end.
    if kerros == 1:
        lisaa(luokka(itaa), (697, 91, 777, 200), "luokka", kohti="n", ovet=[("w", 134, 168)], ikkunat="e")
        lisaa("Keittiö", (697, 208, 777, 485), "keittio", ikkunat="e")
    else:
        lisaa(luokka(itaa), (697, 91, 777, 170), "luokka", kohti="n", ovet=[("w", 134, 168)], ikkunat="e")
        lisaa("Kirjasto", (697, 178, 777, 420), "kirjasto", ovet=[("w", 180, 211)], ikkunat="e")
    # East of the left corridor.
    if kerros == 1:
        lisaa("Opettajainhuone", (190, 266, 258, 700), "ope",
              ovet=[("w", 267, 300), ("w", 563, 598)])
        lisaa("Rehtorin kanslia", (190, 708, 258, 776), "rehtori", ovet=[("w", 736, 770)], ikkunat="s")
        lisaa("Vahtimestari", (271, 231, 337, 262), "vahtimestari", ovet=[("e", 238, 256)])
        lisaa("Ruokala", (526, 268, 689, 485), "ruokala", ovet=[("n", 640, 674)], ikkunat="s")
    else:
        lisaa("206", (190, 266, 258, 480), "luokka", kohti="n", ovet=[("w", 390, 425)])
        lisaa("204", (190, 488, 258, 660), "luokka", kohti="n", ovet=[("w", 563, 598)])
        lisaa("202", (190, 668, 258, 776), "luokka", kohti="n", ovet=[("w", 736, 770)], ikkunat="s")
        lisaa("Varasto", (271, 232, 514, 330), "varasto", ovet=[("n", 380, 404)])
        lisaa("213", (526, 263, 689, 420), "luokka", kohti="w", ovet=[("n", 632, 667)])
    return h


# ---------------------------------------------------------------------------------------------
# Furniture.

def parketti(k, r, vari=PARKETTI, rako=PARKETTI_RAKO, vaaka=True):
    x0, y0, x1, y1 = r
    k.rect(r, vari)
    if vaaka:
        for i, y in enumerate(range(y0 + 5, y1, 6)):
            k.line([(x0, y), (x1, y)], rako)
            for x in range(x0 + (i * 13) % 29, x1, 29):
                k.point((x, y - 3), rako)
                k.line([(x, y - 5), (x, y - 1)], rako)
    else:
        for i, x in enumerate(range(x0 + 5, x1, 6)):
            k.line([(x, y0), (x, y1)], rako)
            for y in range(y0 + (i * 13) % 29, y1, 29):
                k.line([(x - 5, y), (x - 1, y)], rako)


def pulpetti(k, x, y, kohti):
    """A pupil's desk and chair; the pupil looks `kohti`."""
    if kohti == "n":
        k.rect((x, y, x + 13, y + 7), PULPETTI, PULPETTI_REUNA)
        k.rect((x + 3, y + 10, x + 10, y + 15), TUOLI, TUOLI_TUMMA)
        k.line([(x + 3, y + 15), (x + 10, y + 15)], TUOLI_TUMMA, 2)
    else:  # looks west
        k.rect((x, y, x + 7, y + 13), PULPETTI, PULPETTI_REUNA)
        k.rect((x + 10, y + 3, x + 15, y + 10), TUOLI, TUOLI_TUMMA)
        k.line([(x + 15, y + 3), (x + 15, y + 10)], TUOLI_TUMMA, 2)


def liitutaulu(k, r, vaaka, siemen):
    k.rect(r, TAULU_KEHYS)
    x0, y0, x1, y1 = r
    k.rect((x0 + 1, y0 + 1, x1 - 1, y1 - 1), TAULU)
    rnd = random.Random(siemen)
    # A few chalk scribbles.
    if vaaka:
        x = x0 + 4
        while x < x1 - 8:
            l = rnd.randint(3, 9)
            k.line([(x, y0 + 2 + rnd.randint(0, 1)), (min(x + l, x1 - 3), y0 + 2 + rnd.randint(0, 1))], LIITU)
            x += l + rnd.randint(3, 7)
    else:
        y = y0 + 4
        while y < y1 - 8:
            l = rnd.randint(3, 9)
            k.line([(x0 + 2 + rnd.randint(0, 1), y), (x0 + 2 + rnd.randint(0, 1), min(y + l, y1 - 3))], LIITU)
            y += l + rnd.randint(3, 7)


def kasvi(k, x, y, s=5):
    k.ellipse((x - s, y - s, x + s, y + s), PUU, PUU_VARJO)
    k.ellipse((x - s + 2, y - s + 1, x + s - 3, y + s - 4), PUU_VALO)
    k.point((x, y), (120, 84, 50))


def kalusta_luokka(k, hu, siemen):
    x0, y0, x1, y1 = hu["r"]
    parketti(k, hu["r"], vaaka=hu["kohti"] == "n")
    rnd = random.Random(siemen)
    if hu["kohti"] == "n":
        leveys = x1 - x0 + 1
        liitutaulu(k, (x0 + 10, y0, x1 - 10, y0 + 3), True, siemen)
        # The teacher's desk and chair.
        ox = x0 + leveys // 2 - 10
        k.rect((ox, y0 + 10, ox + 20, y0 + 19), OPEPOYTA, OPEPOYTA_REUNA)
        k.rect((ox + 3, y0 + 12, ox + 8, y0 + 15), (236, 236, 230))  # papers
        k.rect((ox + 7, y0 + 5, ox + 13, y0 + 8), (58, 58, 64))
        # Rows of desks facing the board.
        sarakkeita = max(2, (leveys - 10) // 19)
        vali = (leveys - sarakkeita * 14) // (sarakkeita + 1)
        y = y0 + 30
        while y + 16 <= y1 - 4:
            for s in range(sarakkeita):
                pulpetti(k, x0 + vali + s * (14 + vali), y, "n")
            y += 22
        kasvi(k, x1 - 6, y0 + 6, 4)
    else:
        korkeus = y1 - y0 + 1
        liitutaulu(k, (x0, y0 + 8, x0 + 3, y1 - 8), False, siemen)
        oy = y0 + korkeus // 2 - 10
        k.rect((x0 + 10, oy, x0 + 19, oy + 20), OPEPOYTA, OPEPOYTA_REUNA)
        k.rect((x0 + 12, oy + 3, x0 + 15, oy + 8), (236, 236, 230))
        k.rect((x0 + 5, oy + 7, x0 + 8, oy + 13), (58, 58, 64))
        riveja = max(2, (korkeus - 6) // 19)
        vali = (korkeus - riveja * 14) // (riveja + 1)
        x = x0 + 32
        while x + 16 <= x1 - 4:
            for s in range(riveja):
                pulpetti(k, x, y0 + vali + s * (14 + vali), "w")
            x += 22
        kasvi(k, x1 - 6, y1 - 6, 4)
    # A bookcase by the back wall and a clock on the front one.
    del rnd


def kalusta_wc(k, hu):
    x0, y0, x1, y1 = hu["r"]
    k.rect(hu["r"], (222, 228, 232))
    for x in range(x0 + 7, x1, 8):
        k.line([(x, y0), (x, y1)], (204, 210, 216))
    for y in range(y0 + 7, y1, 8):
        k.line([(x0, y), (x1, y)], (204, 210, 216))
    # Stalls along the west wall, washbasins on the east.
    for i in range(3):
        sy = y0 + 2 + i * 25
        if sy + 22 > y1:
            break
        k.reunat((x0, sy, x0 + 30, sy + 23), (120, 130, 150), 2)
        k.line([(x0 + 30, sy + 6), (x0 + 30, sy + 18)], (222, 228, 232), 2)
        k.ellipse((x0 + 4, sy + 6, x0 + 14, sy + 17), VALKOINEN, (150, 156, 160))
        k.rect((x0 + 2, sy + 8, x0 + 4, sy + 15), VALKOINEN, (150, 156, 160))
    for i in range(3):
        sy = y0 + 8 + i * 18
        k.ellipse((x1 - 14, sy, x1 - 3, sy + 10), VALKOINEN, (150, 156, 160))
        k.point((x1 - 3, sy + 5), (120, 120, 130))


def kalusta_ope(k, hu):
    x0, y0, x1, y1 = hu["r"]
    k.rect(hu["r"], (150, 126, 140))  # soft carpet
    for y in range(y0 + 3, y1, 4):
        for x in range(x0 + (y // 4) % 2 * 2, x1, 4):
            k.point((x, y), (140, 116, 130))
    # Coffee corner at the top.
    k.rect((x0, y0, x1, y0 + 10), (200, 200, 204), (120, 120, 126))
    k.rect((x0 + 6, y0 + 2, x0 + 13, y0 + 8), (40, 40, 44))  # coffee maker
    k.ellipse((x0 + 20, y0 + 3, x0 + 27, y0 + 8), (150, 156, 160))  # sink
    k.rect((x1 - 18, y0 + 1, x1 - 4, y0 + 9), VALKOINEN, (120, 120, 126))  # fridge
    # Sofa group.
    sy = y0 + 60
    k.rect((x0 + 4, sy, x0 + 12, sy + 44), (70, 98, 150), (40, 60, 100))
    k.rect((x0 + 14, sy - 10, x1 - 14, sy - 3), (70, 98, 150), (40, 60, 100))
    k.rect((x0 + 20, sy + 8, x1 - 20, sy + 34), (172, 128, 82), (110, 76, 44))
    k.ellipse((x0 + 28, sy + 14, x0 + 34, sy + 20), VALKOINEN)
    kasvi(k, x1 - 8, sy - 4, 5)
    # The staff's big work table with chairs.
    ty0 = y0 + 150
    k.rect((x0 + 20, ty0, x1 - 20, ty0 + 120), (190, 160, 112), (110, 80, 48))
    for y in range(ty0 + 8, ty0 + 116, 16):
        k.rect((x0 + 11, y, x0 + 17, y + 8), (60, 60, 70))
        k.rect((x1 - 17, y, x1 - 11, y + 8), (60, 60, 70))
    for y in range(ty0 + 10, ty0 + 110, 24):
        k.rect((x0 + 26, y, x0 + 34, y + 6), VALKOINEN)
        k.rect((x1 - 34, y + 8, x1 - 27, y + 14), (226, 196, 90))
    # Mailboxes and a copier at the bottom.
    k.rect((x0, y1 - 110, x0 + 6, y1 - 20), (180, 150, 100), (110, 80, 48))
    for y in range(y1 - 106, y1 - 22, 6):
        k.line([(x0 + 1, y), (x0 + 5, y)], (110, 80, 48))
    k.rect((x1 - 18, y1 - 60, x1 - 2, y1 - 40), (206, 208, 212), (90, 92, 98))
    k.rect((x1 - 15, y1 - 57, x1 - 5, y1 - 50), (90, 130, 160))
    kasvi(k, x0 + 10, y1 - 8, 5)


def kalusta_rehtori(k, hu):
    x0, y0, x1, y1 = hu["r"]
    parketti(k, hu["r"], (150, 102, 70), (128, 84, 56))
    k.rect((x0 + 8, y0 + 10, x1 - 8, y1 - 8), (132, 36, 40), (182, 150, 60))  # carpet
    k.reunat((x0 + 10, y0 + 12, x1 - 10, y1 - 10), (160, 60, 60))
    # The desk facing the door.
    k.rect((x1 - 28, y0 + 16, x1 - 14, y1 - 18), (96, 52, 32), (60, 30, 16))
    k.rect((x1 - 10, y0 + 30, x1 - 4, y0 + 40), (30, 30, 34))  # chair
    k.rect((x1 - 25, y0 + 20, x1 - 19, y0 + 26), (236, 236, 230))
    k.rect((x1 - 25, y0 + 34, x1 - 21, y0 + 40), (40, 40, 90))
    # Two visitors' chairs.
    k.rect((x0 + 22, y0 + 24, x0 + 29, y0 + 31), (70, 40, 30))
    k.rect((x0 + 22, y0 + 40, x0 + 29, y0 + 47), (70, 40, 30))
    k.rect((x0 + 1, y0 + 1, x0 + 30, y0 + 5), (120, 70, 40), (70, 40, 20))  # cabinet
    kasvi(k, x1 - 6, y1 - 6, 5)
    k.rect((x1 - 12, y0 + 1, x1 - 1, y0 + 4), (200, 170, 60))  # flag stand / trophy


def kalusta_ruokala(k, hu):
    x0, y0, x1, y1 = hu["r"]
    for y in range(y0, y1 + 1, 12):
        for x in range(x0, x1 + 1, 12):
            vari = (222, 214, 196) if ((x - x0) // 12 + (y - y0) // 12) % 2 == 0 else (204, 194, 176)
            k.rect((x, y, min(x + 11, x1), min(y + 11, y1)), vari)
    # Long tables with red stools, in rows.
    for ty in range(y0 + 26, y1 - 30, 44):
        for tx in range(x0 + 14, x1 - 50, 70):
            k.rect((tx, ty, tx + 50, ty + 12), (238, 236, 228), (150, 146, 136))
            for sx in range(tx + 2, tx + 49, 10):
                k.ellipse((sx, ty - 7, sx + 5, ty - 2), (206, 66, 56))
                k.ellipse((sx, ty + 14, sx + 5, ty + 19), (206, 66, 56))
            k.rect((tx + 8, ty + 3, tx + 13, ty + 8), (250, 250, 250), (180, 180, 180))
            k.rect((tx + 30, ty + 3, tx + 35, ty + 8), (250, 250, 250), (180, 180, 180))
    kasvi(k, x0 + 6, y1 - 6, 5)
    kasvi(k, x1 - 6, y1 - 6, 5)


def kalusta_keittio(k, hu):
    x0, y0, x1, y1 = hu["r"]
    k.rect(hu["r"], (200, 204, 206))
    for y in range(y0 + 9, y1, 10):
        k.line([(x0, y), (x1, y)], (186, 190, 194))
    # The serving line faces the canteen.
    k.rect((x0, y0 + 70, x0 + 10, y1 - 20), (176, 182, 188), (110, 116, 122))
    for y in range(y0 + 76, y1 - 26, 14):
        k.rect((x0 + 2, y, x0 + 8, y + 9), (230, 190, 90), (150, 110, 40))
    # Steel benches and stoves along the outer wall.
    k.rect((x1 - 14, y0 + 4, x1, y1 - 4), (170, 176, 182), (110, 116, 122))
    for y in range(y0 + 12, y1 - 12, 22):
        k.ellipse((x1 - 12, y, x1 - 3, y + 9), (60, 60, 66))
        k.ellipse((x1 - 10, y + 2, x1 - 5, y + 7), (120, 120, 128))
    k.rect((x0 + 30, y0 + 130, x0 + 56, y0 + 170), (176, 182, 188), (110, 116, 122))
    k.ellipse((x0 + 34, y0 + 136, x0 + 52, y0 + 154), (130, 134, 140))
    k.rect((x0 + 20, y0 + 6, x0 + 50, y0 + 22), (176, 182, 188), (110, 116, 122))


def kalusta_kirjasto(k, hu):
    x0, y0, x1, y1 = hu["r"]
    k.rect(hu["r"], (92, 130, 98))  # green carpet
    for y in range(y0 + 2, y1, 4):
        for x in range(x0 + (y // 4) % 2 * 2, x1, 4):
            k.point((x, y), (86, 122, 92))
    rnd = random.Random(7)
    kirjat = [(180, 50, 50), (50, 80, 160), (220, 180, 60), (60, 130, 70), (200, 120, 50),
              (120, 70, 140), (236, 230, 210), (40, 40, 50)]

    def hylly(r, vaaka):
        hx0, hy0, hx1, hy1 = r
        k.rect(r, (110, 72, 40))
        if vaaka:
            x = hx0 + 1
            while x < hx1 - 1:
                l = rnd.randint(1, 3)
                k.rect((x, hy0 + 1, min(x + l - 1, hx1 - 1), hy1 - 1), rnd.choice(kirjat))
                x += l
        else:
            y = hy0 + 1
            while y < hy1 - 1:
                l = rnd.randint(1, 3)
                k.rect((hx0 + 1, y, hx1 - 1, min(y + l - 1, hy1 - 1)), rnd.choice(kirjat))
                y += l

    # Shelves along the walls and in free-standing rows.
    hylly((x0, y0, x1, y0 + 5), True)
    hylly((x1 - 5, y0 + 40, x1, y1 - 2), False)
    for y in range(y0 + 50, y0 + 150, 22):
        hylly((x0 + 14, y, x1 - 16, y + 4), True)
        hylly((x0 + 14, y + 5, x1 - 16, y + 9), True)
    # The reading table and the library computer.
    k.rect((x0 + 12, y1 - 70, x1 - 18, y1 - 44), (176, 136, 88), (110, 76, 44))
    for x in range(x0 + 16, x1 - 22, 12):
        k.rect((x, y1 - 78, x + 6, y1 - 73), (170, 80, 50))
        k.rect((x, y1 - 41, x + 6, y1 - 36), (170, 80, 50))
    k.rect((x0 + 2, y1 - 26, x0 + 24, y1 - 4), (176, 136, 88), (110, 76, 44))
    k.rect((x0 + 6, y1 - 24, x0 + 18, y1 - 17), (40, 44, 52))
    k.rect((x0 + 7, y1 - 23, x0 + 17, y1 - 18), (70, 150, 200))
    k.rect((x0 + 6, y1 - 14, x0 + 18, y1 - 11), (210, 210, 214))
    kasvi(k, x1 - 12, y1 - 8, 5)


def kalusta_varasto(k, hu):
    x0, y0, x1, y1 = hu["r"]
    k.rect(hu["r"], (158, 156, 150))
    for x in range(x0 + 15, x1, 16):
        k.line([(x, y0), (x, y1)], (146, 144, 138))
    rnd = random.Random(11)
    for x in range(x0 + 4, x1 - 20, 26):
        for y in (y0 + 4, y1 - 24):
            w, h = rnd.randint(14, 20), rnd.randint(12, 19)
            k.rect((x, y, x + w, y + h), (190, 150, 96), (130, 96, 56))
            k.line([(x + w // 2, y), (x + w // 2, y + h)], (214, 190, 140))
    k.rect((x0 + 60, y0 + 40, x0 + 130, y0 + 56), (120, 124, 130), (80, 82, 88))  # old desks
    k.rect((x0 + 150, y0 + 38, x0 + 170, y0 + 60), (60, 60, 64))  # piano under a cover
    k.rect((x0 + 152, y0 + 40, x0 + 168, y0 + 58), (90, 90, 96))


def kalusta_vahtimestari(k, hu):
    x0, y0, x1, y1 = hu["r"]
    k.rect(hu["r"], (170, 166, 150))
    k.rect((x0 + 2, y0 + 2, x0 + 26, y0 + 10), (120, 90, 60), (80, 56, 30))
    k.rect((x0 + 6, y0 + 4, x0 + 14, y0 + 8), (40, 44, 52))
    k.rect((x0 + 30, y1 - 8, x1 - 2, y1 - 1), (110, 112, 118))
    for x in range(x0 + 32, x1 - 4, 6):
        k.line([(x, y1 - 7), (x, y1 - 2)], (200, 180, 60))
    k.rect((x0 + 44, y0 + 3, x0 + 52, y0 + 12), (200, 60, 40))  # toolbox


# ---------------------------------------------------------------------------------------------
# Walls, doors and windows.

def ovi_seinaan(k, hu, puoli, d0, d1):
    """A door in the wall between the room and whatever lies beyond `puoli`."""
    x0, y0, x1, y1 = hu["r"]
    if puoli in "we":
        xs = (x0 - 7, x0 - 1) if puoli == "w" else (x1 + 1, x1 + 7)
        k.rect((xs[0], d0, xs[1], d1), OVI, OVI_TUMMA)
        k.line([(xs[0] + 3, d0 + 1), (xs[0] + 3, d1 - 1)], OVI_TUMMA)
        kahva = d0 + 3 if puoli == "w" else d1 - 3
        k.rect((xs[0] + 1, kahva - 1, xs[0] + 2, kahva + 1), (230, 200, 90))
        k.rect((xs[1] - 2, kahva - 1, xs[1] - 1, kahva + 1), (230, 200, 90))
    else:
        ys = (y0 - 7, y0 - 1) if puoli == "n" else (y1 + 1, y1 + 7)
        k.rect((d0, ys[0], d1, ys[1]), OVI, OVI_TUMMA)
        k.line([(d0 + 1, ys[0] + 3), (d1 - 1, ys[0] + 3)], OVI_TUMMA)
        k.rect((d1 - 4, ys[0] + 1, d1 - 2, ys[0] + 2), (230, 200, 90))
        k.rect((d1 - 4, ys[1] - 2, d1 - 2, ys[1] - 1), (230, 200, 90))


def ikkunat(k, r, puoli, seinanpaksuus=8):
    x0, y0, x1, y1 = r
    if puoli in "we":
        xs = (x0 - seinanpaksuus, x0 - 1) if puoli == "w" else (x1 + 1, x1 + seinanpaksuus)
        y = y0 + 8
        while y + 22 <= y1 - 6:
            k.rect((xs[0] + 2, y, xs[1] - 2, y + 22), LASI)
            k.line([(xs[0] + 2, y), (xs[1] - 2, y)], LASI_KEHYS)
            k.line([(xs[0] + 2, y + 22), (xs[1] - 2, y + 22)], LASI_KEHYS)
            k.line([(xs[0] + 4, y + 1), (xs[0] + 4, y + 21)], LASI_KEHYS)
            y += 30
    else:
        ys = (y0 - seinanpaksuus, y0 - 1) if puoli == "n" else (y1 + 1, y1 + seinanpaksuus)
        x = x0 + 8
        while x + 22 <= x1 - 6:
            k.rect((x, ys[0] + 2, x + 22, ys[1] - 2), LASI)
            k.line([(x, ys[0] + 2), (x, ys[1] - 2)], LASI_KEHYS)
            k.line([(x + 22, ys[0] + 2), (x + 22, ys[1] - 2)], LASI_KEHYS)
            k.line([(x + 1, ys[0] + 4), (x + 21, ys[0] + 4)], LASI_KEHYS)
            x += 30


def seinaa(k, r):
    """A block of wall with a darker rim and a light top edge, seen from above."""
    k.rect(r, SEINA)
    x0, y0, x1, y1 = r
    k.reunat(r, SEINA_REUNA)
    if x1 - x0 > 4 and y1 - y0 > 4:
        k.line([(x0 + 1, y0 + 1), (x1 - 1, y0 + 1)], SEINA_VALO)


def portaat(k, r, kerros, nro):
    x0, y0, x1, y1 = r
    k.rect(r, PORRAS_REUNA)
    # Treads running away from the corridor; lower (darker) the further on floor 1 goes up.
    askelia = 8
    h = (y1 - y0 + 1) / askelia
    for i in range(askelia):
        ay0 = y0 + round(i * h)
        ay1 = y0 + round((i + 1) * h) - 1
        if kerros == 1:
            vari = tuple(max(0, c - 6 * i) for c in PORRAS[i % 2])
        else:
            vari = tuple(min(255, c - 30 + 6 * i) for c in PORRAS[i % 2])
        k.rect((x0 + 3, ay0, x1 - 3, ay1), vari)
        k.line([(x0 + 3, ay1), (x1 - 3, ay1)], PORRAS_REUNA)
    # Handrails on both sides and a middle rail.
    k.rect((x0, y0, x0 + 2, y1), KAIDE)
    k.rect((x1 - 2, y0, x1, y1), KAIDE)
    k.line([(x0 + (x1 - x0) // 2, y0 + 2), (x0 + (x1 - x0) // 2, y1)], (200, 196, 190), 2)
    # Direction arrow.
    cx = x0 + (x1 - x0) // 2
    nuoli = (240, 214, 80)
    if kerros == 1:
        k.polygon([(cx - 12, y0 + 18), (cx - 18, y0 + 24), (cx - 6, y0 + 24)], nuoli)
        k.line([(cx - 12, y0 + 24), (cx - 12, y0 + 30)], nuoli, 2)
    else:
        k.polygon([(cx - 12, y0 + 30), (cx - 18, y0 + 24), (cx - 6, y0 + 24)], nuoli)
        k.line([(cx - 12, y0 + 18), (cx - 12, y0 + 24)], nuoli, 2)
    k.text((cx + 12, y0 + 24), "%d" % (2 if kerros == 1 else 1), nuoli, fontti(10, True), keskita=True)


def kilpi(k, x, y, teksti, koko=9):
    """A room's name plate on the wall."""
    f = fontti(koko, True)
    x0, y0, x1, y1 = k.d.textbbox((0, 0), teksti, font=f)
    w, h = x1 - x0, y1 - y0
    r = (x - w // 2 - 3, y - h // 2 - 2, x + (w - w // 2) + 2, y + (h - h // 2) + 1)
    k.rect(r, (36, 52, 84), (200, 200, 200))
    k.text((x, y), teksti, TEKSTI, f, keskita=True)


# ---------------------------------------------------------------------------------------------
# Walkable floors, in key colours only.

def kaytava(k, r, perus, reunat=""):
    """A corridor floor: base colour with a dark-blue border on the listed sides and
    dark-blue tile inserts down the middle."""
    x0, y0, x1, y1 = r
    k.rect(r, perus)
    # Linoleum tile joints on a 32-pixel grid that keeps the sampled pixels off the joints.
    for x in range(x0 + (32 - (x0 - 8) % 32) % 32, x1 + 1, 32):
        k.line([(x, y0), (x, y1)], "TS")
    for y in range(y0 + (32 - (y0 - 8) % 32) % 32, y1 + 1, 32):
        k.line([(x0, y), (x1, y)], "TS")
    for s in reunat:
        if s == "w":
            k.rect((x0, y0, x0 + 6, y1), "TS")
        if s == "e":
            k.rect((x1 - 6, y0, x1, y1), "TS")
        if s == "n":
            k.rect((x0, y0, x1, y0 + 5), "TS")
        if s == "s":
            k.rect((x0, y1 - 5, x1, y1), "TS")


def laattakuvio(k, r):
    """Small dark-blue diamonds at every other tile corner inside r."""
    x0, y0, x1, y1 = r
    for x in range(8 + 32, x1 + 1, 64):
        for y in range(8 + 32, y1 + 1, 64):
            if x0 + 5 <= x <= x1 - 5 and y0 + 5 <= y <= y1 - 5:
                k.polygon([(x, y - 4), (x + 4, y), (x, y + 4), (x - 4, y)], "TS")


def puu(k, x, y, s):
    k.ellipse((x - s + 3, y - s + 4, x + s + 3, y + s + 4), PUU_VARJO)  # shadow
    k.ellipse((x - s, y - s, x + s, y + s), PUU)
    k.ellipse((x - s + 3, y - s + 2, x + s // 3, y + s // 4), PUU_VALO)


def nurmikko(k, r, siemen):
    x0, y0, x1, y1 = r
    k.rect(r, RUOHO)
    rnd = random.Random(siemen)
    for _ in range((x1 - x0) * (y1 - y0) // 40):
        x, y = rnd.randint(x0, x1), rnd.randint(y0, y1)
        k.point((x, y), rnd.choice((RUOHO_TUMMA, RUOHO_VAALEA)))


# ---------------------------------------------------------------------------------------------
# Floor 1 outdoors.

def urheilukentta(k):
    # Field x 794..1062, y 12..484, fenced.
    x0, y0, x1, y1 = 798, 14, 1058, 480
    k.rect((x0, y0, x1, y1), RATA)
    sade = (x1 - x0) // 2
    # Running track: a stadium shape, lanes in white.
    def stadion(dx, vari, reuna=None):
        ax0, ax1 = x0 + dx, x1 - dx
        ay0, ay1 = y0 + dx, y1 - dx
        r = (ax1 - ax0) // 2
        k.ellipse((ax0, ay0, ax1, ay0 + 2 * r), vari)
        k.ellipse((ax0, ay1 - 2 * r, ax1, ay1), vari)
        k.rect((ax0, ay0 + r, ax1, ay1 - r), vari)
        if reuna:
            k.arc((ax0, ay0, ax1, ay0 + 2 * r), 180, 360, reuna)
            k.arc((ax0, ay1 - 2 * r, ax1, ay1), 0, 180, reuna)
            k.line([(ax0, ay0 + r), (ax0, ay1 - r)], reuna)
            k.line([(ax1, ay0 + r), (ax1, ay1 - r)], reuna)
    k.rect((x0, y0, x1, y1), RUOHO)
    stadion(0, RATA, VALKOINEN)
    for i in range(1, 4):
        stadion(i * 7, RATA, VALKOINEN)
    stadion(28, RUOHO, VALKOINEN)
    # Infield: a football pitch with mowing stripes.
    ix0, iy0, ix1, iy1 = x0 + 50, y0 + 110, x1 - 50, y1 - 110
    for i, y in enumerate(range(iy0, iy1, 20)):
        k.rect((ix0, y, ix1, min(y + 19, iy1)), RUOHO if i % 2 else RUOHO_VAALEA)
    k.reunat((ix0, iy0, ix1, iy1), VALKOINEN)
    cy = (iy0 + iy1) // 2
    cx = (ix0 + ix1) // 2
    k.line([(ix0, cy), (ix1, cy)], VALKOINEN)
    k.rengas((cx - 22, cy - 22, cx + 22, cy + 22), VALKOINEN)
    for yy, suunta in ((iy0, 1), (iy1, -1)):
        k.reunat((cx - 40, min(yy, yy + suunta * 34), cx + 40, max(yy, yy + suunta * 34)), VALKOINEN)
        k.reunat((cx - 18, min(yy, yy + suunta * 12), cx + 18, max(yy, yy + suunta * 12)), VALKOINEN)
        k.rect((cx - 12, min(yy, yy - suunta * 4), cx + 12, max(yy, yy - suunta * 4)), VALKOINEN, (120, 120, 120))
    # Start lines and lane numbers on the home straight.
    for i in range(4):
        k.line([(x1 - 28 + i * 7, cy + 40), (x1 - 22 + i * 7, cy + 40)], VALKOINEN)
    f = fontti(8, True)
    for i in range(4):
        k.text((x1 - 25 + i * 7, cy + 48), str(i + 1), VALKOINEN, f, keskita=True)
    # Long jump: runway and sand pit west of the track.
    k.rect((x0 - 2, y0 + 4, x0 + 2, y0 + 4), VALKOINEN)
    k.text((cx, iy0 - 40), "URHEILUKENTTÄ", VALKOINEN, fontti(11, True), keskita=True)


def piha(k):
    # Lawn everywhere outdoors first.
    nurmikko(k, (786, 0, 1069, 789), 3)
    nurmikko(k, (526, 621, 1069, 783), 5)
    urheilukentta(k)
    # Hiekka: long jump pit by the field's fence.
    k.rect((1006, 496, 1060, 504), HIEKKA, (180, 160, 110))
    # The field's fence with its gate opening.
    k.line([(790, 490), (1066, 490)], AITA, 2)
    k.line([(790, 8), (1066, 8)], AITA, 2)
    k.line([(790, 8), (790, 490)], AITA, 2)
    k.line([(1066, 8), (1066, 490)], AITA, 2)
    for x in range(790, 1067, 12):
        k.rect((x - 1, 489, x + 1, 492), (90, 96, 94))
    # Gate posts and open gate leaves.
    k.rect((862, 486, 866, 496), (60, 60, 64))
    k.rect((959, 486, 963, 496), (60, 60, 64))
    k.rect((866, 489, 959, 491), RUOHO)
    k.line([(866, 490), (880, 470)], (150, 154, 150), 2)
    k.line([(959, 490), (945, 470)], (150, 154, 150), 2)
    k.text((912, 470), "KENTTÄ", (240, 240, 200), fontti(8, True), keskita=True)
    # Trees and bushes along the lawn.
    rnd = random.Random(9)
    for x, y, s in [(1010, 660, 16), (1045, 700, 13), (960, 700, 18), (900, 650, 12), (840, 720, 16),
                    (1040, 760, 14), (760, 740, 13), (560, 750, 12), (680, 700, 11), (1020, 560, 12),
                    (1050, 610, 10), (1050, 520, 9), (620, 660, 8)]:
        puu(k, x, y, s)
    # Bicycle racks by the yard.
    k.rect((700, 630, 830, 644), (120, 120, 126), (80, 80, 86))
    for x in range(704, 828, 8):
        k.line([(x, 626), (x, 648)], (70, 72, 78))
    for x, vari in [(712, (200, 40, 40)), (736, (40, 80, 170)), (760, (30, 30, 34)), (800, (230, 200, 40))]:
        k.line([(x, 622), (x, 650)], vari, 2)
        k.ellipse((x - 3, 620, x + 3, 626), (30, 30, 30))
        k.ellipse((x - 3, 646, x + 3, 652), (30, 30, 30))
    # The pavement outside the gate.
    k.rect((0, 784, 1069, 789), KATU)
    for x in range(0, 1070, 24):
        k.line([(x, 784), (x, 789)], KATU_RAKO)


def koripallo(k, x, y):
    """A basketball stand on the yard's north edge: pole, board and hoop."""
    k.rect((x - 2, y - 8, x + 2, y + 1), (60, 62, 70))
    k.rect((x - 12, y + 1, x + 12, y + 3), VALKOINEN, (40, 40, 40))
    k.rect((x - 4, y + 1, x + 4, y + 3), (220, 60, 40))
    k.ellipse((x - 5, y + 4, x + 5, y + 12), (226, 226, 220))  # the net
    k.rengas((x - 5, y + 4, x + 5, y + 12), (236, 110, 30), 2)


def pihan_maalaukset(k):
    """Court lines and games painted on the asphalt, in light blue."""
    x0, y0, x1, y1 = PIHA
    # Two half courts with keys below the hoops.
    for hx in (538, 690):
        k.reunat((hx - 14, y0, hx + 14, y0 + 44), "VS")
        k.arc((hx - 14, y0 + 30, hx + 14, y0 + 58), 0, 180, "VS")
        k.arc((hx - 54, y0 - 30, hx + 54, y0 + 74), 0, 180, "VS")
    k.line([(526, 614), (780, 614)], "VS")
    k.line([(614, y0), (614, 614)], "VS")
    # Hopscotch near the field's path.
    hx, hy = 790, 590
    for i, (dx, dy) in enumerate([(0, 0), (12, 0), (24, -6), (24, 6), (36, 0), (48, -6), (48, 6), (60, 0)]):
        k.reunat((hx + dx, hy + dy - 5, hx + dx + 11, hy + dy + 5), "TS")
    # The path to the field's gate, marked with a dashed line.
    for x in range(800, 960, 14):
        k.line([(x, 566), (x + 6, 566)], "TS")
    # Yard border: a TS curb along the south edge.
    k.rect((x0, y1 - 3, x1, y1), "TS")


def kerros1(k):
    rakennus(k, 1)
    piha(k)
    # Yard (walkable), its opening into the hall and its markings.
    k.rect(PIHA, "TH")
    pihan_maalaukset(k)
    koripallo(k, 538, 500)
    koripallo(k, 690, 500)
    # Fence at the yard's east end with a low bench.
    k.line([(992, 496), (992, 624)], AITA, 2)
    k.rect((996, 540, 1004, 590), (150, 100, 56), (90, 60, 30))


# ---------------------------------------------------------------------------------------------
# The building, common to both floors.

def rakennus(k, kerros):
    L, H = KOKO[kerros]
    # Whole building footprint as wall, then carve.
    seinaa(k, (0, 0, 785, 783))
    if kerros == 1:
        # South-east quarter is outdoors on floor 1.
        k.rect((526, 500, 785, 783), RUOHO)
        seinaa(k, (520, 492, 785, 499))
        seinaa(k, (520, 500, 525, 783))
        seinaa(k, (778, 0, 785, 499))
    hs = huoneet(kerros)
    for i, hu in enumerate(hs):
        laji = hu["laji"]
        if laji == "luokka":
            kalusta_luokka(k, hu, kerros * 100 + i)
        elif laji == "wc":
            kalusta_wc(k, hu)
        elif laji == "ope":
            kalusta_ope(k, hu)
        elif laji == "rehtori":
            kalusta_rehtori(k, hu)
        elif laji == "ruokala":
            kalusta_ruokala(k, hu)
        elif laji == "keittio":
            kalusta_keittio(k, hu)
        elif laji == "kirjasto":
            kalusta_kirjasto(k, hu)
        elif laji == "varasto":
            kalusta_varasto(k, hu)
        elif laji == "vahtimestari":
            kalusta_vahtimestari(k, hu)
        for puoli in hu.get("ikkunat", ""):
            ikkunat(k, hu["r"], puoli)
    if kerros == 1:
        # The kitchen opens to the canteen along the serving line.
        k.rect((690, 300, 696, 460), (200, 204, 206))
        k.rect((690, 300, 696, 460), (176, 182, 188), (110, 116, 122))
    # Stairs, then the walkable floors over everything, then the doors.
    for nro, r in enumerate(PORTAAT):
        portaat(k, r, kerros, nro)
    perus = "VS" if kerros == 1 else "VS2"
    kaytava(k, YLA_KAYTAVA, perus, "nw")
    k.rect((681, 91, 687, 224), "TS")  # east border: the library's door mat on floor 2
    kaytava(k, (94, 225, 182, 776), perus, "we")
    laattakuvio(k, (101, 97, 680, 224))
    laattakuvio(k, (101, 225, 175, 776))
    kaytava(k, TASKU[kerros], perus, "")
    if kerros == 1:
        k.rect((640, 261, 674, 266), "TS")  # canteen's door niche
        kaytava(k, KUJA, "VS", "")
        k.rect(AULA, "TH")
        aulan_kuviot(k)
        aulan_kalusteet(k)
    else:
        k.rect((632, 256, 667, 259), "TS")  # 213's door niche
    # Niches of the rooms east of the corridor's end (109 / 212, library).
    k.rect((688, 134, 694, 168), "TS")
    if kerros == 2:
        k.rect((688, 180, 694, 211), "TS")
    # Doors.
    for hu in hs:
        for puoli, d0, d1 in hu.get("ovet", []):
            if (hu["nimi"] in ("109", "212", "Kirjasto")) and puoli == "w":
                k.rect((695, d0, 696, d1), OVI)  # the door at the back of its niche
                continue
            if hu["nimi"] in ("Ruokala", "213") and puoli == "n":
                yy = 267 if kerros == 1 else 260
                k.rect((d0, yy, d1, yy + 1), OVI)
                continue
            ovi_seinaan(k, hu, puoli, d0, d1)
    # The cola machine faces the top corridor.
    if kerros == 1:
        k.rect((484, 226, 516, 252), (200, 30, 36), (120, 10, 16))
        k.rect((488, 229, 500, 240), (240, 240, 240))
        k.text((494, 234), "C", (200, 30, 36), fontti(9, True), keskita=True)
        k.rect((504, 230, 512, 236), (40, 40, 40))
        k.rect((504, 244, 512, 248), (20, 20, 20))
        k.rect((456, 230, 476, 250), (60, 60, 66), (40, 40, 44))  # bin
        k.ellipse((459, 233, 473, 247), (40, 40, 44))
        # The gate in the hall's south wall: glass double doors.
        k.rect((345, 777, 440, 783), LASI, (90, 96, 100))
        k.line([(392, 777), (392, 783)], (90, 96, 100), 2)
        k.line([(345, 780), (440, 780)], LASI_KEHYS)
        ikkunat(k, (272, 700, 344, 776), "s", 7)
        ikkunat(k, (441, 700, 519, 776), "s", 7)
        # The left corridor's back door.
        k.rect((110, 777, 166, 783), LASI, (90, 96, 100))
        k.line([(138, 777), (138, 783)], (90, 96, 100), 2)
    else:
        # Floor 2 has no hall: roofs and the yard below.
        katto(k, (265, 337, 519, 783))
        katto(k, (526, 427, 777, 499))
        k.rect((526, 500, 785, 789), (104, 150, 84))
        k.rect((526, 500, 785, 620), (118, 118, 122))
        for hx in (538, 690):
            k.reunat((hx - 14, 500, hx + 14, 544), (150, 170, 190))
        k.rect((0, 784, 785, 789), KATU)
        for x in range(0, 786, 24):
            k.line([(x, 784), (x, 789)], KATU_RAKO)
        f = fontti(9, True)
        k.text((392, 560), "AULAN KATTO", (160, 150, 140), f, keskita=True)
    # Name plates for the rooms whose doors open on the corridors.
    plates(k, kerros)


def katto(k, r):
    x0, y0, x1, y1 = r
    k.rect(r, KATTO, KATTO_REUNA)
    for y in range(y0 + 6, y1, 8):
        k.line([(x0 + 1, y), (x1 - 1, y)], KATTO_RAITA)
    # Skylights.
    for y in range(y0 + 40, y1 - 40, 90):
        k.rect((x0 + 60, y, x1 - 60, y + 24), (150, 190, 206), (80, 90, 96))
        for x in range(x0 + 60, x1 - 60, 20):
            k.line([(x, y), (x, y + 24)], (80, 90, 96))


def aulan_kuviot(k):
    """The hall's floor: dark grey stone with a light-blue border and the school's emblem."""
    x0, y0, x1, y1 = AULA
    k.reunat((x0 + 26, y0 + 8, x1 - 14, y1 - 20), "VS")
    k.reunat((x0 + 29, y0 + 11, x1 - 17, y1 - 23), "TS")
    cx, cy = (x0 + x1) // 2, 520
    k.rengas((cx - 60, cy - 60, cx + 60, cy + 60), "VS", 3)
    k.rengas((cx - 50, cy - 50, cx + 50, cy + 50), "TS", 2)
    pisteet = []
    for i in range(10):
        a = -math.pi / 2 + i * math.pi / 5
        s = 40 if i % 2 == 0 else 16
        pisteet.append((cx + s * math.cos(a), cy + s * math.sin(a)))
    k.polygon(pisteet, "VS")
    k.ellipse((cx - 6, cy - 6, cx + 6, cy + 6), "TS")
    # The gate's door mat.
    k.rect((345, 760, 440, 776), "TS")
    for x in range(349, 438, 6):
        k.line([(x, 762), (x, 774)], "VS")


def aulan_kalusteet(k):
    """Benches and plants in the hall's margins, outside where the pupils wander."""
    for y0 in (300, 420, 600):
        k.rect((267, y0, 283, y0 + 56), (166, 118, 70), (96, 64, 34))
        for y in range(y0 + 4, y0 + 54, 6):
            k.line([(268, y), (282, y)], (140, 96, 54))
    for y in (282, 470, 700):
        kasvi(k, 513, y, 5)
    kasvi(k, 275, 280, 6)
    kasvi(k, 275, 760, 6)
    # Notice board on the wall by the lane.
    k.rect((268, 264, 336, 269), (196, 160, 110), (120, 90, 50))
    for x, vari in ((274, (240, 240, 150)), (290, (250, 250, 250)), (304, (170, 210, 240)), (320, (240, 170, 170))):
        k.rect((x, 265, x + 8, 268), vari)


def plates(k, kerros):
    # West column: plates on the corridor wall next to the doors are in the wall; draw
    # the room number inside each room, near its door.
    f = fontti(10, True)
    for hu in huoneet(kerros):
        x0, y0, x1, y1 = hu["r"]
        nimi = hu["nimi"]
        if nimi.isdigit():
            if hu["kohti"] == "n":
                kilpi(k, (x0 + x1) // 2, y1 - 8, nimi)
            else:
                kilpi(k, x1 - 16, y0 + 10, nimi)
    if kerros == 1:
        kilpi(k, 224, 690, "OPETTAJAT", 7)
        kilpi(k, 224, 768, "REHTORI", 7)
        kilpi(k, 607, 476, "RUOKALA", 8)
        kilpi(k, 47, 768, "WC", 8)
        kilpi(k, 305, 256, "VAHTIM.", 7)
    else:
        kilpi(k, 737, 412, "KIRJASTO", 7)
        kilpi(k, 47, 768, "WC", 8)
        kilpi(k, 392, 322, "VARASTO", 8)


def kerros2(k):
    rakennus(k, 2)


# ---------------------------------------------------------------------------------------------
# Floor plans: grey lines on black at half scale.

def pohjapiirros(kerros):
    L, H = KOKO[kerros]
    kuva = Image.new("RGB", (L // 2, H // 2), (0, 0, 0))
    d = ImageDraw.Draw(kuva)
    harmaa = (150, 150, 150)
    himmea = (90, 90, 90)
    f = fontti(8)
    fl = fontti(7)

    def puol(r):
        x0, y0, x1, y1 = r
        return (x0 // 2, y0 // 2, (x1 + 1) // 2, (y1 + 1) // 2)

    def laatikko(r, vari=harmaa):
        d.rectangle(puol(r), outline=vari)

    def teksti(x, y, s, fo=f, vari=harmaa):
        x0, y0, x1, y1 = d.textbbox((0, 0), s, font=fo)
        d.text((x // 2 - (x1 - x0) // 2 - x0, y // 2 - (y1 - y0) // 2 - y0), s, fill=vari, font=fo)

    def reunaviiva(alueet, vari):
        """The outline of a union of rectangles (half scale)."""
        m = Image.new("L", kuva.size, 0)
        md = ImageDraw.Draw(m)
        for r in alueet:
            md.rectangle(puol(r), fill=255)
        sisa = m.filter(ImageFilter.MinFilter(3))
        raja = ImageChops.subtract(m, sisa)
        kuva.paste(vari, (0, 0), raja)

    # The building's outer walls: on floor 1 the yard's corner is outdoors.
    if kerros == 1:
        d.line([(0, 0), (392, 0), (392, 249), (262, 249), (262, 391), (0, 391), (0, 0)], fill=harmaa)
    else:
        d.rectangle((0, 0, 392, 391), outline=harmaa)
    # Corridors (and on floor 1 the lane, the hall and the yard) as one outline.
    kaytavat = [YLA_KAYTAVA, VASEN_KAYTAVA, TASKU[kerros]]
    if kerros == 1:
        kaytavat += [KUJA, AULA, PIHA]
        teksti(392, 420, "AULA")
        teksti(760, 580, "PIHA", fl, himmea)
    reunaviiva(kaytavat, himmea)
    if kerros == 2:
        # The one-storey parts' roofs below.
        for r in ((265, 337, 519, 783), (526, 427, 777, 499)):
            d.rectangle(puol(r), outline=(60, 60, 60))
        teksti(392, 560, "AULAN KATTO", fl, himmea)
    # Rooms with their numbers and names.
    nimet = {"Opettajainhuone": "OPETTAJAINHUONE", "Rehtorin kanslia": "REHTORIN KANSLIA",
             "Ruokala": "RUOKALA", "Kirjasto": "KIRJASTO", "Varasto": "VARASTO", "WC": "WC",
             "Keittiö": "KEITTIÖ", "Vahtimestari": "VAHT."}
    for hu in huoneet(kerros):
        laatikko(hu["r"])
        x0, y0, x1, y1 = hu["r"]
        nimi = nimet.get(hu["nimi"], hu["nimi"])
        cx, cy = (x0 + x1) // 2, (y0 + y1) // 2
        if nimi == "OPETTAJAINHUONE":
            # Written along the long, narrow room.
            x0_, y0_, x1_, y1_ = d.textbbox((0, 0), nimi, font=f)
            t = Image.new("L", (x1_ - x0_ + 2, y1_ - y0_ + 2), 0)
            ImageDraw.Draw(t).text((1 - x0_, 1 - y0_), nimi, fill=255, font=f)
            t = t.rotate(90, expand=True)
            kuva.paste(harmaa, (cx // 2 - t.width // 2, cy // 2 - t.height // 2), t)
        elif nimi == "REHTORIN KANSLIA":
            fk = fontti(7, False, True)
            teksti(cx, cy - 9, "REHTORIN", fk)
            teksti(cx, cy + 9, "KANSLIA", fk)
        else:
            teksti(cx, cy, nimi, f if nimi[0].isdigit() else fl)
        for puoli, a, b in hu.get("ovet", []):
            if puoli in "we":
                x = (x0 - 4 if puoli == "w" else x1 + 4) // 2
                d.line([(x, a // 2), (x, b // 2)], fill=(200, 170, 90))
            else:
                y = (y0 - 4 if puoli == "n" else y1 + 4) // 2
                d.line([(a // 2, y), (b // 2, y)], fill=(200, 170, 90))
    # Stairs drawn as stairs.
    for r in PORTAAT:
        x0, y0, x1, y1 = puol(r)
        d.rectangle((x0, y0, x1, y1), outline=harmaa)
        for y in range(y0 + 2, y1, 3):
            d.line([(x0 + 1, y), (x1 - 1, y)], fill=himmea)
    if kerros == 1:
        # The sports field and its track.
        d.rounded_rectangle((798 // 2, 14 // 2, 1058 // 2, 480 // 2), radius=65, outline=harmaa)
        d.rounded_rectangle((826 // 2, 42 // 2, 1030 // 2, 452 // 2), radius=51, outline=himmea)
        teksti(928, 247, "URHEILU-", fl)
        teksti(928, 267, "KENTTÄ", fl)
        d.line([(864 // 2, 490 // 2), (961 // 2, 490 // 2)], fill=(200, 170, 90))
        d.line([(345 // 2, 781 // 2), (440 // 2, 781 // 2)], fill=(200, 170, 90))
        d.rectangle((484 // 2, 226 // 2, 516 // 2, 252 // 2), outline=(170, 60, 60))
    return kuva


def main():
    random.seed(1)
    ulos = sys.argv[1] if len(sys.argv) > 1 else JUURI
    for kerros, piirra in ((1, kerros1), (2, kerros2)):
        k = Kangas(KOKO[kerros], RUOHO)
        piirra(k)
        kuva = k.valmis(kerros)
        polku = os.path.join(ulos, "data", "kartta%d.gif" % kerros)
        kuva.save(polku, optimize=False)
        print(polku, kuva.size)
        kansio = os.path.join(ulos, "data", "res", "kuva")
        os.makedirs(kansio, exist_ok=True)
        p = pohjapiirros(kerros)
        p.save(os.path.join(kansio, "pohja%d.png" % kerros), optimize=True)
        print(os.path.join(kansio, "pohja%d.png" % kerros), p.size)


if __name__ == "__main__":
    main()
