#!/usr/bin/python3
"""Figures of the player and the pupils: 15 sets of four facings (left, up, right, down),
32x32 sprites on pure black with their masks, bitmaps 201..260 and 301..360.

Run with /usr/bin/python3 (needs Pillow). Writes data/res/bitmap/.
"""
from pikselit import (aseta, ellipsi, ellipsissa, hae, kuvaksi, nelio, peilaa, reunusta,
                      sekoita, tallenna, tumma, uusi, vaalea)
from PIL import Image

# Skin tones
IHO_VAALEA = (250, 218, 188)
IHO = (242, 196, 160)
IHO_RUSKEA = (206, 150, 108)
IHO_TUMMA = (150, 98, 64)
IHO_TUMMIN = (106, 68, 44)

# Hair colours
VAALEA = (246, 214, 104)
PELLAVA = (222, 196, 120)
RUSKEA = (132, 82, 42)
TUMMA = (78, 50, 30)
MUSTA = (44, 38, 46)
PUNAINEN = (204, 96, 40)
KASTANJA = (150, 60, 40)
HARMAA = (176, 176, 182)
VALKOINEN = (232, 232, 236)
PINKKI = (236, 110, 170)

FARKKU = (62, 96, 158)
MUSTA_H = (46, 46, 54)
KHAKI = (170, 150, 104)
HARMAA_H = (118, 120, 128)

SILMA = (34, 30, 44)
SUU = (176, 86, 80)


class Ulkonako:
    def __init__(self, nimi, sukupuoli, iho, tukka, tyyli, paita, paitatyyli, housut,
                 kengat=(236, 236, 240), lisat=()):
        self.nimi = nimi
        self.sukupuoli = sukupuoli  # 1 boy, 2 girl (as in the school data)
        self.iho = iho
        self.tukka = tukka
        self.tyyli = tyyli
        self.paita = paita
        self.paitatyyli = paitatyyli
        self.housut = housut
        self.kengat = kengat
        self.lisat = set(lisat)


# Set base -> look. The player is set 1; the pupils' sets follow the school data
# (data/koulu.txt: kuvasarja and sukupuoli of each pupil).
ULKONAOT = {
    # Eetu Talvio
    1: Ulkonako("Eetu", 1, IHO, VAALEA, "poika", (52, 110, 214), "huppari", FARKKU),
    # Niko Salminen: tinkers with his moped every evening
    5: Ulkonako("Niko", 1, IHO, VAALEA, "pipo", (120, 84, 56), "takki", FARKKU,
                (60, 60, 64)),
    # Jenni Koskinen: knows every rumour
    9: Ulkonako("Jenni", 2, IHO_VAALEA, PUNAINEN, "pitka", (64, 156, 84), "pusero", FARKKU,
                (140, 80, 50), ("pisamat",)),
    # Markus Aaltonen: codes his own games at night
    13: Ulkonako("Markus", 1, IHO_VAALEA, TUMMA, "otsatukka", (48, 48, 56), "huppari",
                 MUSTA_H, (200, 200, 210)),
    # Laura Mattila: top of the class
    17: Ulkonako("Laura", 2, IHO_VAALEA, PELLAVA, "polkka", (240, 240, 246), "pusero",
                 (40, 52, 110), (60, 30, 30), ("panta",)),
    # Toni Heikkinen: the strongest and loudest
    21: Ulkonako("Toni", 1, IHO, TUMMA, "piikit", (206, 44, 48), "tpaita", FARKKU,
                 (40, 40, 48)),
    # Minna Leinonen: does her make-up at every break
    25: Ulkonako("Minna", 2, IHO, KASTANJA, "nuttura", (236, 120, 172), "pusero", FARKKU,
                 (250, 250, 250)),
    # Ville Nurmi: chess and floorball
    29: Ulkonako("Ville", 1, IHO_TUMMIN, MUSTA, "kihara", (246, 196, 40), "tpaita", FARKKU,
                 (240, 240, 240)),
    # Tiina Rantanen: giggles at everything
    33: Ulkonako("Tiina", 2, IHO_VAALEA, PINKKI, "saparot", (44, 44, 52), "tpaita",
                 (120, 60, 140), (30, 30, 30)),
    # Jere Laaksonen: skater
    37: Ulkonako("Jere", 1, IHO_RUSKEA, MUSTA, "lippis", (138, 140, 150), "huppari", MUSTA_H,
                 (220, 60, 50)),
    # Sanna Jarvinen: rides horses
    41: Ulkonako("Sanna", 2, IHO_RUSKEA, RUSKEA, "poninhanta", (70, 140, 96), "huppari",
                 FARKKU, (120, 80, 50)),
    # Sami Hyvonen: always eating
    45: Ulkonako("Sami", 1, IHO_VAALEA, PUNAINEN, "kihara", (58, 130, 70), "raita", KHAKI,
                 (110, 70, 40), ("pisamat",)),
    # Riikka Saarinen: violin and choir
    49: Ulkonako("Riikka", 2, IHO, RUSKEA, "letit", (130, 70, 170), "mekko", (70, 50, 90),
                 (50, 40, 60)),
    # Antti Lahtinen: the lonely genius
    53: Ulkonako("Antti", 1, IHO, RUSKEA, "siili", (70, 150, 200), "kaulus", HARMAA_H,
                 (90, 60, 40), ("lasit",)),
    # Hanna Virtanen: dreams of a singer's career
    57: Ulkonako("Hanna", 2, IHO_TUMMA, TUMMA, "kiharapitka", (240, 132, 48), "tpaita",
                 FARKKU, (230, 230, 230)),
}

# Head and body geometry of the 32x32 box. The outline leaves rows and columns 0..1 and
# 30..31 empty.
PX, PY, PR, PRY = 15.5, 9.5, 6.5, 6.5  # head centre and radii


def paassa(x, y):
    return ellipsissa(x, y, PX, PY, PR, PRY)


# ---------------------------------------------------------------- body


def piirra_vartalo(g, u, suunta):
    p = u.paita
    pt = tumma(p, 0.78)
    pv = vaalea(p, 0.18)
    h = u.housut
    ht = tumma(h, 0.78)
    k = u.kengat
    iho = u.iho
    mekko = u.paitatyyli == "mekko"
    lyhythiha = u.paitatyyli == "tpaita"
    sukkikset = tumma(u.housut, 0.9)

    if suunta in (2, 4):
        # legs and shoes
        jalka = sukkikset if mekko else h
        nelio(g, 11, 25, 14, 27, jalka)
        nelio(g, 17, 25, 20, 27, jalka)
        nelio(g, 14, 25, 14, 27, tumma(jalka, 0.85))
        nelio(g, 20, 25, 20, 27, tumma(jalka, 0.85))
        if not mekko:
            nelio(g, 15, 25, 16, 25, ht)  # crotch
        nelio(g, 11, 28, 14, 28, k)
        nelio(g, 17, 28, 20, 28, k)
        # torso
        nelio(g, 12, 15, 19, 15, p)
        nelio(g, 10, 16, 21, 24, p)
        nelio(g, 10, 16, 10, 23, pt)
        nelio(g, 21, 16, 21, 23, pt)
        # arms with hands
        for ax in (8, 22):
            nelio(g, ax, 17, ax + 1, 22, p)
            aseta(g, ax + (1 if ax == 8 else 0), 16, p)
            nelio(g, ax, 23, ax + 1, 24, iho)
            if lyhythiha:
                nelio(g, ax, 20, ax + 1, 22, iho)
            aseta(g, ax if ax == 8 else ax + 1, 18, pv if ax == 8 else pt)
        if mekko:
            # the dress widens into a skirt
            nelio(g, 9, 22, 22, 25, p)
            nelio(g, 9, 25, 22, 25, pt)
            nelio(g, 10, 22, 21, 22, pt)
        elif u.paitatyyli in ("pusero",) and u.sukupuoli == 2 and u.housut != FARKKU:
            nelio(g, 10, 23, 21, 25, h)  # skirt
            nelio(g, 10, 25, 21, 25, ht)
        else:
            nelio(g, 10, 24, 21, 24, ht)  # waistband
        if suunta == 4:
            etupuoli_vaatteet(g, u)
        else:
            takapuoli_vaatteet(g, u)
    else:
        # facing left; the right facing is the mirror image
        jalka = sukkikset if mekko else h
        nelio(g, 12, 25, 14, 27, jalka)           # front leg
        nelio(g, 16, 25, 18, 27, tumma(jalka, 0.85))  # back leg
        nelio(g, 11, 28, 14, 28, k)
        nelio(g, 15, 28, 18, 28, tumma(k, 0.85))
        nelio(g, 12, 15, 19, 24, p)
        nelio(g, 19, 16, 19, 23, pt)
        nelio(g, 12, 16, 12, 23, pv)
        nelio(g, 12, 24, 19, 24, ht)
        if mekko:
            nelio(g, 11, 22, 20, 25, p)
            nelio(g, 11, 25, 20, 25, pt)
        elif u.paitatyyli in ("pusero",) and u.sukupuoli == 2 and u.housut != FARKKU:
            nelio(g, 11, 23, 20, 25, h)
            nelio(g, 11, 25, 20, 25, ht)
        # arm, swinging a little forward
        reuna = tumma(p, 0.62)
        nelio(g, 14, 16, 16, 21, p)
        nelio(g, 13, 17, 13, 21, reuna)
        nelio(g, 17, 17, 17, 20, reuna)
        nelio(g, 14, 21, 16, 21, reuna)
        if lyhythiha:
            nelio(g, 14, 19, 16, 21, iho)
            nelio(g, 13, 19, 13, 21, tumma(iho, 0.8))
        nelio(g, 14, 22, 15, 23, iho)
        aseta(g, 16, 22, tumma(iho, 0.8))
        if u.paitatyyli == "huppari":
            nelio(g, 17, 15, 20, 17, tumma(p, 0.7))  # hood on the back
            nelio(g, 18, 15, 19, 16, tumma(p, 0.6))
        if u.paitatyyli == "kaulus":
            nelio(g, 12, 15, 13, 15, (245, 245, 245))


def etupuoli_vaatteet(g, u):
    p = u.paita
    t = u.paitatyyli
    if t == "huppari":
        nelio(g, 12, 15, 19, 15, tumma(p, 0.7))  # hood round the neck
        aseta(g, 14, 16, (240, 240, 240))       # strings
        aseta(g, 14, 17, (240, 240, 240))
        aseta(g, 17, 16, (240, 240, 240))
        aseta(g, 17, 17, (240, 240, 240))
        nelio(g, 12, 20, 19, 22, tumma(p, 0.85))  # front pocket
        nelio(g, 13, 20, 18, 20, tumma(p, 0.72))
    elif t == "tpaita":
        nelio(g, 14, 15, 17, 15, u.iho)
        nelio(g, 14, 16, 17, 16, tumma(p, 0.8))
        aseta(g, 15, 16, u.iho)
        aseta(g, 16, 16, u.iho)
    elif t == "kaulus":
        nelio(g, 13, 15, 18, 15, (250, 250, 250))
        aseta(g, 14, 16, (250, 250, 250))
        aseta(g, 17, 16, (250, 250, 250))
        aseta(g, 15, 16, u.iho)
        aseta(g, 16, 16, u.iho)
        for y in (18, 20):
            aseta(g, 15, y, tumma(p, 0.6))
    elif t == "raita":
        for y in (17, 20, 23):
            nelio(g, 10, y, 21, y, (236, 226, 190))
            for ax in (8, 9, 22, 23):
                if y < 23:
                    aseta(g, ax, y, (236, 226, 190))
        nelio(g, 14, 15, 17, 15, tumma(p, 0.7))
    elif t == "pusero":
        nelio(g, 14, 15, 17, 16, u.iho)
        aseta(g, 15, 17, u.iho)
        aseta(g, 16, 17, u.iho)
        nelio(g, 13, 15, 13, 16, tumma(p, 0.8))
        nelio(g, 18, 15, 18, 16, tumma(p, 0.8))
    elif t == "mekko":
        nelio(g, 14, 15, 17, 15, u.iho)
        nelio(g, 10, 21, 21, 21, (250, 230, 120))  # belt
    elif t == "takki":
        nelio(g, 15, 16, 16, 24, tumma(p, 0.65))  # zip
        nelio(g, 13, 15, 18, 15, tumma(p, 0.6))
        aseta(g, 12, 19, (210, 180, 80))
        aseta(g, 19, 19, (210, 180, 80))
    elif t == "neule":
        for y in range(17, 24, 2):
            for x in range(11, 21, 2):
                aseta(g, x + (y // 2) % 2, y, vaalea(p, 0.2))
        nelio(g, 13, 15, 18, 15, tumma(p, 0.7))


def takapuoli_vaatteet(g, u):
    p = u.paita
    if u.paitatyyli == "huppari":
        nelio(g, 12, 15, 19, 18, tumma(p, 0.75))
        nelio(g, 13, 16, 18, 17, tumma(p, 0.62))
    elif u.paitatyyli == "raita":
        for y in (17, 20, 23):
            nelio(g, 10, y, 21, y, (236, 226, 190))
            for ax in (8, 9, 22, 23):
                if y < 23:
                    aseta(g, ax, y, (236, 226, 190))
    elif u.paitatyyli == "kaulus":
        nelio(g, 12, 15, 19, 15, (250, 250, 250))
    elif u.paitatyyli == "neule":
        for y in range(17, 24, 2):
            for x in range(11, 21, 2):
                aseta(g, x + (y // 2) % 2, y, vaalea(p, 0.2))
    elif u.paitatyyli == "takki":
        nelio(g, 11, 15, 20, 16, tumma(p, 0.7))
    if "reppu" in u.lisat:
        pass


# ---------------------------------------------------------------- head and hair


def piirra_paa(g, u, suunta):
    iho = u.iho
    it = tumma(iho, 0.86)
    ellipsi(g, PX, PY, PR, PRY, iho)
    if suunta == 4:
        # shade under the hair and on the right cheek
        for y in range(3, 16):
            for x in range(9, 23):
                if paassa(x, y) and not paassa(x + 1, y) and y > 8:
                    aseta(g, x, y, it)
        # eyes, mouth
        for ex in (12, 19):
            aseta(g, ex, 10, SILMA)
            aseta(g, ex, 11, SILMA)
            aseta(g, ex, 9, vaalea(SILMA, 0.1) if "lasit" in u.lisat else iho)
        aseta(g, 15, 13, SUU)
        aseta(g, 16, 13, SUU)
        if u.sukupuoli == 2:
            aseta(g, 11, 12, sekoita(iho, (236, 120, 120), 0.45))
            aseta(g, 20, 12, sekoita(iho, (236, 120, 120), 0.45))
        if "pisamat" in u.lisat:
            for x, y in ((13, 12), (18, 12), (14, 12), (17, 12)):
                aseta(g, x, y, sekoita(iho, (170, 90, 50), 0.5))
        if "lasit" in u.lisat:
            kehys = (70, 70, 92)
            linssi = (196, 214, 236)
            for x0 in (11, 18):
                nelio(g, x0, 9, x0 + 2, 9, kehys)
                aseta(g, x0, 10, kehys)
                aseta(g, x0 + 2, 10, kehys)
                aseta(g, x0 + 1, 11, linssi)
                aseta(g, x0, 11, linssi)
                aseta(g, x0 + 2, 11, linssi)
            nelio(g, 14, 10, 17, 10, kehys)
    elif suunta == 1:
        # profile facing left: nose, eye, mouth, ear
        aseta(g, 8, 11, iho)
        aseta(g, 8, 12, it)
        aseta(g, 11, 10, SILMA)
        aseta(g, 11, 11, SILMA)
        aseta(g, 10, 14, SUU)
        for y in range(3, 16):
            for x in range(9, 23):
                if paassa(x, y) and not paassa(x, y + 1):
                    aseta(g, x, y, it)
        if u.sukupuoli == 2:
            aseta(g, 12, 12, sekoita(iho, (236, 120, 120), 0.45))
        if "pisamat" in u.lisat:
            aseta(g, 10, 12, sekoita(iho, (170, 90, 50), 0.5))
            aseta(g, 12, 13, sekoita(iho, (170, 90, 50), 0.5))
        if "lasit" in u.lisat:
            lasi = (60, 60, 80)
            for x in (10, 11, 12):
                aseta(g, x, 9, lasi)
            aseta(g, 10, 10, lasi)
            aseta(g, 12, 10, lasi)
            aseta(g, 10, 11, lasi)
            aseta(g, 12, 11, lasi)
            for x in (13, 14, 15, 16):
                aseta(g, x, 10, lasi)


def hiuskuvio(x, y, suunta, tyyli):
    """Is (x, y) of the head covered by hair for this style and facing?"""
    if not paassa(x, y):
        return False
    if suunta == 2:
        if tyyli in ("siili",):
            return y < 14
        return True
    if suunta == 4:
        reuna = x <= 10 or x >= 21
        if tyyli == "otsatukka":
            # long fringe swept over the right eye (picture's left)
            return y <= 6 or (y <= 9 and x <= 15) or (y <= 10 and x <= 13) or reuna and y <= 11
        if tyyli == "piikit":
            return y <= 6 or (y == 7 and x % 3 != 0) or (reuna and y <= 9)
        if tyyli == "siili":
            return y <= 5 or (reuna and y <= 8)
        if tyyli in ("pitka", "polkka", "kiharapitka", "letit", "saparot", "poninhanta",
                     "nuttura"):
            # parted in the middle, framing the face
            keski = abs(x + 0.5 - PX)
            raja = 5 + keski * 0.35
            return y <= raja or x <= 10 or x >= 21
        if tyyli == "kihara":
            return y <= 6 or (y == 7 and x % 2 == 0) or (reuna and y <= 10)
        if tyyli == "poika":
            # tousled fringe, longer on one side
            return y <= 6 or (y == 7 and x in (12, 13, 14, 15, 18)) or (reuna and y <= 9)
        return y <= 6 or (reuna and y <= 9)
    # facing left
    takana = x >= 15
    if tyyli == "siili":
        return y <= 5 or (x >= 17 and y <= 11)
    if tyyli in ("pitka", "kiharapitka", "polkka", "letit", "saparot", "poninhanta", "nuttura"):
        return y <= 6 or (y <= 7 and x <= 12) or x >= 14 or (y <= 8 and x >= 12)
    if tyyli == "otsatukka":
        return y <= 8 or takana or (y <= 9 and x <= 11)
    if tyyli == "piikit":
        return y <= 6 or (y == 7 and x % 2) or (takana and y <= 13) or x >= 18
    if tyyli == "kihara":
        return y <= 6 or (takana and y <= 13) or x >= 18
    return y <= 6 or (y == 7 and x <= 12) or (takana and y <= 12) or x >= 19


def piirra_tukka(g, u, suunta):
    t = u.tukka
    tt = tumma(t, 0.72)
    tv = vaalea(t, 0.35)
    tyyli = u.tyyli
    for y in range(0, 32):
        for x in range(0, 32):
            if hiuskuvio(x, y, suunta, tyyli):
                aseta(g, x, y, t)
    pitka = tyyli in ("pitka", "kiharapitka")
    # the ear shows beside short hair
    if suunta == 1 and tyyli not in ("pitka", "kiharapitka", "polkka", "letit", "saparot",
                                     "poninhanta", "nuttura", "otsatukka"):
        aseta(g, 16, 10, u.iho)
        aseta(g, 16, 11, tumma(u.iho, 0.85))
    if suunta == 1 and tyyli in ("poninhanta", "nuttura", "saparot", "letit"):
        aseta(g, 15, 10, u.iho)
        aseta(g, 15, 11, tumma(u.iho, 0.85))
    if suunta == 2 and tyyli in ("poika", "piikit", "kihara", "lippis", "pipo", "otsatukka",
                                 "siili"):
        nelio(g, 13, 14, 18, 15, tumma(u.iho, 0.9))  # neck
        aseta(g, 9, 10, u.iho)
        aseta(g, 22, 10, u.iho)
    # longer hair below the head
    if pitka or tyyli == "polkka":
        alas = 19 if pitka else 14
        if suunta == 4:
            for x in (8, 9, 22, 23):
                nelio(g, x, 8 if x in (9, 22) else 10, x, alas, t)
            nelio(g, 8, alas, 9, alas, tt)
            nelio(g, 22, alas, 23, alas, tt)
        elif suunta == 2:
            nelio(g, 9, 10, 22, alas, t)
            nelio(g, 8, 11, 23, alas - 1, t)
            for x in range(9, 23, 2):
                aseta(g, x, alas, tt)
        else:
            nelio(g, 15, 9, 21, alas, t)
            nelio(g, 22, 10, 22, alas - 1, t)
            for x in range(15, 22, 2):
                aseta(g, x, alas, tt)
    if tyyli == "kiharapitka":
        # curls: a bumpy edge
        for y in range(4, 21):
            for x in range(6, 26):
                if hae(g, x, y) == t and (x + y) % 3 == 0:
                    aseta(g, x, y, tt)
                elif hae(g, x, y) == t and (x * 7 + y * 3) % 5 == 0:
                    aseta(g, x, y, tv)
    if tyyli == "kihara":
        for y in range(3, 14):
            for x in range(8, 24):
                if hae(g, x, y) == t and (x + 2 * y) % 4 == 0:
                    aseta(g, x, y, tt)
                elif hae(g, x, y) == t and (x + 2 * y) % 4 == 2:
                    aseta(g, x, y, tv)
        # curls stand out a little
        if suunta in (2, 4):
            for x, y in ((8, 6), (23, 6), (9, 4), (22, 4), (8, 8), (23, 8)):
                aseta(g, x, y, t)
        else:
            for x, y in ((22, 7), (22, 9), (21, 4), (10, 4)):
                aseta(g, x, y, t)
    if tyyli == "poninhanta":
        if suunta == 2:
            nelio(g, 14, 12, 17, 19, t)
            nelio(g, 15, 20, 16, 20, t)
            nelio(g, 14, 11, 17, 11, (240, 80, 120))  # scrunchie
            nelio(g, 15, 13, 15, 19, tt)
        elif suunta == 4:
            aseta(g, 9, 12, t)
            aseta(g, 22, 12, t)
        else:
            nelio(g, 22, 8, 23, 9, (240, 80, 120))
            nelio(g, 23, 10, 25, 15, t)
            aseta(g, 24, 16, t)
            nelio(g, 24, 11, 24, 15, tt)
    if tyyli == "letit":
        # two braids over the shoulders
        if suunta == 4:
            for x in (8, 23):
                for y in range(10, 21):
                    aseta(g, x, y, tt if y % 2 else t)
                aseta(g, x, 21, (220, 60, 80))
        elif suunta == 2:
            for x in (10, 21):
                for y in range(14, 21):
                    aseta(g, x, y, tt if y % 2 else t)
                aseta(g, x, 21, (220, 60, 80))
        else:
            for y in range(12, 21):
                aseta(g, 17, y, tt if y % 2 else t)
                aseta(g, 18, y, t)
            aseta(g, 17, 21, (220, 60, 80))
    if tyyli == "saparot":
        # two high bunches
        if suunta in (2, 4):
            for cx in (7.5, 24.5):
                ellipsi(g, cx, 8.5, 2.2, 3.2, t)
            aseta(g, 9, 7, (250, 230, 60))
            aseta(g, 22, 7, (250, 230, 60))
            if suunta == 2:
                nelio(g, 15, 3, 16, 13, tt)  # parting
        else:
            ellipsi(g, 22.5, 7.5, 2.4, 3.3, t)
            aseta(g, 20, 6, (250, 230, 60))
    if tyyli == "nuttura":
        if suunta == 2:
            ellipsi(g, 15.5, 6.5, 3.3, 3.0, tt)
            ellipsi(g, 15.5, 6.5, 2.3, 2.0, t)
            aseta(g, 15, 5, tv)
        elif suunta == 1:
            ellipsi(g, 20.5, 5.5, 2.6, 2.2, t)
            aseta(g, 20, 4, tv)
        else:
            nelio(g, 14, 3, 17, 3, tv)
    if tyyli == "polkka" and "panta" in u.lisat:
        panta = (220, 40, 60)
        if suunta == 4:
            for x in range(9, 23):
                if paassa(x, 5):
                    aseta(g, x, 5, panta)
        elif suunta == 2:
            for x in range(9, 23):
                if paassa(x, 5):
                    aseta(g, x, 5, panta)
        else:
            for y in range(3, 9):
                aseta(g, 13 + (y - 3) // 3, y, panta)
    if tyyli == "lippis":
        lip = (214, 44, 44)
        for y in range(0, 9):
            for x in range(0, 32):
                if paassa(x, y) and y <= 7:
                    aseta(g, x, y, lip)
        if suunta == 4:
            nelio(g, 11, 7, 20, 8, tumma(lip, 0.75))  # visor seen from the front
            nelio(g, 12, 8, 19, 8, tumma(lip, 0.6))
            aseta(g, 15, 4, (250, 250, 250))
            aseta(g, 16, 4, (250, 250, 250))
        elif suunta == 1:
            nelio(g, 6, 7, 10, 7, tumma(lip, 0.75))
            nelio(g, 7, 8, 9, 8, tumma(lip, 0.6))
        else:
            nelio(g, 14, 7, 17, 7, (40, 40, 40))  # strap at the back
        aseta(g, 15, 3, tumma(lip, 0.8))
    if tyyli == "pipo":
        pipo = (52, 130, 80)
        for y in range(0, 9):
            for x in range(0, 32):
                if paassa(x, y) and y <= 7:
                    aseta(g, x, y, pipo if y < 6 else vaalea(pipo, 0.25))
        nelio(g, 14, 3, 17, 3, vaalea(pipo, 0.4))  # pompom
        for x in range(9, 23, 2):
            for y in range(3, 6):
                if paassa(x, y):
                    aseta(g, x, y, tumma(pipo, 0.85))
    # highlight on the crown
    if tyyli not in ("lippis", "pipo"):
        for x, y in ((13, 4), (14, 4), (12, 5), (18, 4)):
            if hae(g, x, y) == t:
                aseta(g, x, y, tv)
        for x in range(9, 23):
            for y in range(3, 16):
                if hae(g, x, y) == t and hae(g, x, y + 1) is not None and hae(g, x, y + 1) != t \
                        and hae(g, x, y + 1) not in (tt, tv) and suunta != 2:
                    aseta(g, x, y, tt)


def hahmo(u, suunta):
    """One 32x32 figure; suunta 1 left, 2 up, 3 right, 4 down."""
    if suunta == 3:
        return peilaa(hahmo(u, 1))
    g = uusi(32, 32)
    piirra_vartalo(g, u, suunta)
    if suunta == 2 and u.tyyli in ("pitka", "kiharapitka", "polkka"):
        piirra_paa(g, u, suunta)
        piirra_tukka(g, u, suunta)
    else:
        piirra_paa(g, u, suunta)
        piirra_tukka(g, u, suunta)
    if suunta == 2 and "reppu" in u.lisat:
        pass
    reunusta(g, 0.32, vahintaan=(40, 32, 44))
    return g


def tarkista(g):
    for y in range(32):
        for x in range(32):
            c = g[y][x]
            if c is not None:
                assert c != (0, 0, 0)
                assert 2 <= x <= 29 and 2 <= y <= 29, (x, y)


def sprite_ja_maski(g):
    sprite = kuvaksi(g, tausta=(0, 0, 0))
    maski = Image.new("RGB", (32, 32), (255, 255, 255))
    for y in range(32):
        for x in range(32):
            if g[y][x] is not None:
                maski.putpixel((x, y), (0, 0, 0))
    return sprite, maski


def main():
    for base, u in sorted(ULKONAOT.items()):
        for d in range(1, 5):
            g = hahmo(u, d)
            tarkista(g)
            s, m = sprite_ja_maski(g)
            tallenna(s, "bitmap", str(200 + base + d - 1))
            tallenna(m, "bitmap", str(300 + base + d - 1))


if __name__ == "__main__":
    main()
