#!/usr/bin/python3
"""Face icons, 32x32 with a transparent background: one per picture set (icon 300 + set
base: 301 the player, 305..357 the pupils), the teachers (401..414 in the order of the
school data) and the other adults (450 principal, 451 Eetu's father, 452 Eetu's mother,
453 librarian).

Run with /usr/bin/python3 (needs Pillow). Writes data/res/icon/.
"""
from hahmot import (HARMAA, IHO, IHO_RUSKEA, IHO_TUMMA, IHO_VAALEA, KASTANJA, MUSTA,
                    PUNAINEN, RUSKEA, TUMMA, ULKONAOT, VAALEA, VALKOINEN)
from pikselit import (aseta, ellipsi, ellipsissa, hae, kuvaksi, nelio, reunusta, sekoita,
                      tallenna, tumma, uusi, vaalea)

HX, HY, HR, HRY = 15.5, 14.5, 8.5, 9.0  # head centre and radii
SILMA = (40, 34, 50)
HARMAANRUSKEA = (150, 130, 110)
HOPEA = (200, 200, 206)


class Kasvot:
    def __init__(self, iho, tukka, tyyli, vaate, vaatetyyli, lisat=(), toinen=None,
                 sukupuoli=1):
        self.iho = iho
        self.tukka = tukka
        self.tyyli = tyyli
        self.vaate = vaate
        self.vaatetyyli = vaatetyyli
        self.lisat = set(lisat)
        self.toinen = toinen  # second colour of the clothes (tie, collar, scarf)
        self.sukupuoli = sukupuoli


def paassa(x, y):
    return ellipsissa(x, y, HX, HY, HR, HRY)


def ulkona(x, y, rx=9.6, ry=10.0, cy=13.6):
    return ellipsissa(x, y, HX, cy, rx, ry)


# ------------------------------------------------------------ clothes


def piirra_vaatteet(g, k):
    v = k.vaate
    vt = tumma(v, 0.78)
    vv = vaalea(v, 0.18)
    iho = k.iho
    # neck
    nelio(g, 12, 21, 19, 26, tumma(iho, 0.82))
    # shoulders
    ellipsi(g, 15.5, 33.5, 15.0, 8.6, v)
    for y in range(25, 32):
        for x in range(0, 32):
            if hae(g, x, y) == v and (x <= 3 or x >= 28):
                aseta(g, x, y, vt)
    t = k.vaatetyyli
    if t == "huppari":
        ellipsi(g, 15.5, 27.6, 8.0, 2.8, tumma(v, 0.7))
        ellipsi(g, 15.5, 26.4, 4.6, 2.0, tumma(iho, 0.82))
        for x in (12, 19):
            nelio(g, x, 28, x, 31, (240, 240, 240))
    elif t == "tpaita":
        ellipsi(g, 15.5, 25.5, 4.6, 2.6, tumma(iho, 0.82))
        for x in range(11, 21):
            if hae(g, x, 28) == v and not ellipsissa(x, 27, 15.5, 25.5, 4.6, 2.6):
                pass
    elif t in ("kaulus", "solmio", "puku", "rusetti", "neuleliivi"):
        # shirt collar, maybe a tie and a jacket
        paita = k.toinen if t == "kaulus" else (246, 246, 250)
        if t in ("puku", "solmio"):
            paita = (246, 246, 250)
        if t == "kaulus":
            paita = v
        nelio(g, 12, 26, 19, 31, paita if t != "kaulus" else v)
        kaulus = (250, 250, 250) if t == "kaulus" else paita
        for (x, y) in ((11, 25), (12, 25), (12, 26), (13, 26), (13, 27), (20, 25), (19, 25),
                       (19, 26), (18, 26), (18, 27)):
            aseta(g, x, y, kaulus)
        for (x, y) in ((11, 26), (12, 27), (20, 26), (19, 27)):
            aseta(g, x, y, tumma(kaulus, 0.8))
        if t in ("solmio", "puku"):
            solmio = k.toinen or (180, 40, 50)
            nelio(g, 15, 26, 16, 26, tumma(solmio, 0.8))
            nelio(g, 15, 27, 16, 31, solmio)
            aseta(g, 14, 30, solmio)
            aseta(g, 17, 30, solmio)
        if t == "rusetti":
            ru = k.toinen or (180, 40, 50)
            nelio(g, 13, 26, 18, 27, ru)
            nelio(g, 15, 26, 16, 27, tumma(ru, 0.75))
        if t in ("puku", "neuleliivi"):
            # jacket or a knitted vest over the shirt
            for y in range(25, 32):
                for x in range(0, 32):
                    d = abs(x + 0.5 - 15.5)
                    if hae(g, x, y) is not None and d > 2.0 + (y - 25) * 0.15 and y >= 26:
                        if t == "puku" or d > 2.5:
                            aseta(g, x, y, v if d > 3 else vt)
            if t == "puku":
                for y in range(26, 32):
                    aseta(g, 12 - (y - 26) // 3, y, vv)
                    aseta(g, 19 + (y - 26) // 3, y, vv)
    elif t == "raita":
        for y in (27, 30):
            for x in range(0, 32):
                if hae(g, x, y) == v or hae(g, x, y) == vt:
                    aseta(g, x, y, k.toinen or (236, 226, 190))
        ellipsi(g, 15.5, 25.5, 4.4, 2.4, tumma(iho, 0.82))
    elif t in ("pusero", "mekko"):
        ellipsi(g, 15.5, 25.0, 5.5, 3.6, tumma(iho, 0.9))
        for x in range(10, 22):
            y = 25
            while y < 32 and hae(g, x, y) == tumma(iho, 0.9):
                y += 1
            if y < 32:
                aseta(g, x, y, vt)
    elif t == "takki":
        nelio(g, 15, 26, 16, 31, tumma(v, 0.6))
        for (x, y) in ((10, 25), (11, 25), (11, 26), (12, 26), (21, 25), (20, 25), (20, 26),
                       (19, 26)):
            aseta(g, x, y, vv)
    elif t == "neule":
        ellipsi(g, 15.5, 25.6, 4.8, 2.6, tumma(iho, 0.82))
        for y in range(28, 32, 2):
            for x in range(1, 31, 2):
                if hae(g, x + (y // 2) % 2, y) == v:
                    aseta(g, x + (y // 2) % 2, y, vv)
    elif t == "villatakki":
        # cardigan over a blouse
        nelio(g, 13, 26, 18, 31, k.toinen or (240, 240, 240))
        ellipsi(g, 15.5, 25.4, 3.6, 2.0, tumma(iho, 0.82))
        for y in range(27, 32, 2):
            aseta(g, 12, y, vv)
            aseta(g, 19, y, vv)
    elif t == "verkkari":
        ellipsi(g, 15.5, 25.5, 4.0, 2.4, tumma(iho, 0.82))
        nelio(g, 15, 27, 16, 31, (240, 240, 240))
        for y in range(26, 32):
            aseta(g, 4 + (y - 26) // 2, y, (240, 240, 240))
            aseta(g, 27 - (y - 26) // 2, y, (240, 240, 240))
    elif t == "raita_paita":
        ellipsi(g, 15.5, 25.5, 4.4, 2.4, tumma(iho, 0.82))
        for y in (27, 29, 31):
            for x in range(0, 32):
                if hae(g, x, y) in (v, vt):
                    aseta(g, x, y, (248, 248, 250))
    elif t == "nahkatakki":
        ellipsi(g, 15.5, 25.5, 4.0, 2.4, tumma(iho, 0.82))
        nelio(g, 13, 27, 18, 31, k.toinen or (60, 60, 66))
        for (x, y) in ((9, 25), (10, 26), (11, 27), (12, 28), (22, 25), (21, 26), (20, 27),
                       (19, 28)):
            aseta(g, x, y, vv)
    elif t == "essu":
        ellipsi(g, 15.5, 25.5, 4.4, 2.4, tumma(iho, 0.82))
        nelio(g, 11, 27, 20, 31, (250, 250, 250))
        nelio(g, 11, 27, 20, 27, (230, 230, 236))
        aseta(g, 10, 26, (250, 250, 250))
        aseta(g, 21, 26, (250, 250, 250))
    elif t == "labratakki":
        ellipsi(g, 15.5, 25.5, 4.0, 2.4, tumma(iho, 0.82))
        nelio(g, 13, 27, 18, 31, k.toinen or (90, 120, 170))
        for y in range(25, 32):
            for x in range(0, 32):
                if hae(g, x, y) in (v, vt) and abs(x + 0.5 - 15.5) > 3:
                    aseta(g, x, y, (244, 246, 248) if x not in (0, 1, 30, 31) else
                          (214, 218, 224))
        for y in range(27, 32):
            aseta(g, 12, y, (200, 204, 212))
            aseta(g, 19, y, (200, 204, 212))
    if "pilli" in k.lisat:
        for (x, y) in ((12, 26), (13, 27), (14, 28), (17, 28), (18, 27), (19, 26)):
            aseta(g, x, y, (200, 40, 40))
        nelio(g, 15, 29, 16, 30, (220, 220, 228))
        aseta(g, 17, 30, (160, 160, 170))
    if "huivi" in k.lisat:
        h = k.toinen or (220, 60, 60)
        ellipsi(g, 15.5, 25.6, 7.2, 2.6, h)
        nelio(g, 17, 27, 19, 31, h)
        nelio(g, 18, 28, 18, 31, tumma(h, 0.75))
    if "helmet" in k.lisat:
        for x in range(12, 20):
            aseta(g, x, 26 if x in (12, 19) else 27, (246, 244, 236))
    if "kiikarit" in k.lisat:
        nelio(g, 12, 28, 14, 31, (50, 50, 56))
        nelio(g, 17, 28, 19, 31, (50, 50, 56))
        nelio(g, 15, 29, 16, 29, (80, 80, 86))
        aseta(g, 13, 28, (120, 160, 200))
        aseta(g, 18, 28, (120, 160, 200))


# ------------------------------------------------------------ face


def piirra_kasvot(g, k):
    iho = k.iho
    it = tumma(iho, 0.86)
    # ears
    ellipsi(g, 6.9, 15.6, 1.7, 2.4, it)
    ellipsi(g, 24.1, 15.6, 1.7, 2.4, it)
    ellipsi(g, HX, HY, HR, HRY, iho)
    for y in range(0, 32):
        for x in range(0, 32):
            if paassa(x, y) and (not paassa(x + 1, y) or not paassa(x, y + 1)) and y > 12:
                aseta(g, x, y, it)
    if "korvikset" in k.lisat:
        aseta(g, 6, 18, (250, 220, 80))
        aseta(g, 25, 18, (250, 220, 80))
    # eyes
    iiris = (60, 100, 160) if "siniset" in k.lisat else (90, 60, 40)
    for x0 in (10, 19):
        aseta(g, x0, 15, (250, 250, 250))
        aseta(g, x0 + 1, 15, iiris)
        aseta(g, x0 + 1, 16, SILMA)
        aseta(g, x0, 16, (240, 240, 244))
        aseta(g, x0 + 1, 15, SILMA if "tummat" in k.lisat else iiris)
    # mirror the left eye so the look is straight ahead
    aseta(g, 19, 15, iiris)
    aseta(g, 20, 15, (250, 250, 250))
    aseta(g, 19, 16, SILMA)
    aseta(g, 20, 16, (240, 240, 244))
    if k.sukupuoli == 2:
        # lashes
        aseta(g, 9, 14, SILMA)
        aseta(g, 22, 14, SILMA)
        aseta(g, 10, 14, SILMA)
        aseta(g, 21, 14, SILMA)
    # brows
    kulma = tumma(k.tukka, 0.6) if k.tukka else tumma(iho, 0.6)
    if "harmaa" in k.lisat:
        kulma = (150, 150, 156)
    for x in (9, 10, 11, 20, 21, 22):
        aseta(g, x, 13 if x in (10, 11, 20, 21) else 14, kulma)
    if "tiukka" in k.lisat:
        aseta(g, 11, 14, kulma)
        aseta(g, 20, 14, kulma)
    # nose and mouth
    aseta(g, 15, 18, tumma(iho, 0.78))
    aseta(g, 16, 18, tumma(iho, 0.84))
    suu = (190, 80, 84) if "huulipuna" in k.lisat else tumma(sekoita(iho, (200, 80, 80), 0.35), 0.8)
    if "tiukka" in k.lisat:
        nelio(g, 14, 21, 17, 21, suu)
    elif "iso_hymy" in k.lisat:
        nelio(g, 13, 20, 18, 21, (250, 250, 250))
        nelio(g, 13, 21, 18, 21, suu)
        aseta(g, 12, 20, suu)
        aseta(g, 19, 20, suu)
    else:
        nelio(g, 14, 21, 17, 21, suu)
        aseta(g, 13, 20, suu)
        aseta(g, 18, 20, suu)
    if k.sukupuoli == 2 or "posket" in k.lisat:
        for x in (9, 10, 21, 22):
            aseta(g, x, 18, sekoita(iho, (240, 110, 110), 0.35))
    if "pisamat" in k.lisat:
        for (x, y) in ((11, 18), (13, 19), (12, 17), (19, 17), (20, 18), (18, 19)):
            aseta(g, x, y, sekoita(iho, (170, 90, 50), 0.45))
    if "ryppyja" in k.lisat:
        aseta(g, 8, 16, it)
        aseta(g, 23, 16, it)
        aseta(g, 12, 20, it)
        aseta(g, 19, 20, it)
    if "parta" in k.lisat or "sanki" in k.lisat:
        parta = k.tukka if "parta" in k.lisat else sekoita(iho, k.tukka, 0.35)
        for y in range(16, 25):
            for x in range(0, 32):
                if paassa(x, y) or ellipsissa(x, y, HX, 16.5, 8.2, 9.2):
                    if y >= 19 or x <= 8 or x >= 23:
                        if not (13 <= x <= 18 and 20 <= y <= 21):
                            aseta(g, x, y, parta)
        if "parta" in k.lisat:
            for (x, y) in ((12, 21), (14, 23), (17, 22), (19, 21), (10, 20), (21, 20)):
                aseta(g, x, y, tumma(parta, 0.8))
    if "viikset" in k.lisat or "parta" in k.lisat:
        nelio(g, 12, 19, 19, 19, k.tukka if k.tukka else (120, 120, 120))
        aseta(g, 12, 20, k.tukka)
        aseta(g, 19, 20, k.tukka)
        nelio(g, 13, 19, 18, 19, tumma(k.tukka, 0.85))
    if "lasit" in k.lisat or "lasit_pyoreat" in k.lisat:
        kehys = (70, 64, 86) if "lasit" in k.lisat else (150, 110, 40)
        for x0 in (8, 18):
            nelio(g, x0, 14, x0 + 5, 14, kehys)
            nelio(g, x0, 17, x0 + 5, 17, kehys)
            nelio(g, x0, 14, x0, 17, kehys)
            nelio(g, x0 + 5, 14, x0 + 5, 17, kehys)
            for x in range(x0 + 1, x0 + 5):
                for y in (15, 16):
                    c = hae(g, x, y)
                    if c is not None and c not in ((250, 250, 250), (240, 240, 244), SILMA) \
                            and c != (60, 100, 160) and c != (90, 60, 40):
                        aseta(g, x, y, sekoita(c, (210, 230, 250), 0.35))
        nelio(g, 14, 15, 17, 15, kehys)
        aseta(g, 7, 15, kehys)
        aseta(g, 24, 15, kehys)
    if "suojalasit" in k.lisat:
        # safety goggles pushed up on the forehead
        nelio(g, 8, 8, 23, 11, (120, 200, 220))
        nelio(g, 8, 8, 23, 8, (60, 120, 140))
        nelio(g, 8, 11, 23, 11, (60, 120, 140))
        nelio(g, 15, 8, 16, 11, (60, 120, 140))
        aseta(g, 10, 9, (230, 250, 255))
        aseta(g, 19, 9, (230, 250, 255))
        nelio(g, 5, 9, 7, 10, (40, 40, 46))
        nelio(g, 24, 9, 26, 10, (40, 40, 46))


# ------------------------------------------------------------ hair


def hiukset(x, y, tyyli):
    """Is (x, y) covered by hair in front of or around the face?"""
    ylapuoli = ulkona(x, y) and y <= 10
    sivut = ulkona(x, y) and (x <= 7 or x >= 24) and y <= 15
    if tyyli == "poika":
        return ylapuoli or sivut and y <= 14 or (y == 11 and x in range(8, 17)) or \
            (y == 12 and x in (9, 10, 13, 14, 15)) or (y == 11 and x in (20, 21, 22, 23))
    if tyyli == "piikit":
        piikki = y <= 5 and ((x - 4) % 4) in (1, 2) and y >= 1 + abs((x - 4) % 4 - 1.5) * 0 \
            and ulkona(x, y + 2)
        return ylapuoli or piikki or (sivut and y <= 13) or (y == 11 and x % 3 != 0 and
                                                              8 <= x <= 23)
    if tyyli == "siili":
        return paassa(x, y) and y <= 8 or (paassa(x, y) and (x <= 8 or x >= 23) and y <= 13)
    if tyyli == "kihara":
        iso = ellipsissa(x, y, HX, 12.5, 11.0, 10.5)
        return iso and (y <= 10 or (x <= 7 or x >= 24) and y <= 16) or \
            (y == 11 and 8 <= x <= 23 and x % 2 == 0)
    if tyyli == "otsatukka":
        return ylapuoli or sivut or (ulkona(x, y, 9.6, 10.6) and 7 <= x <= 15 and
                                     y <= 11 + (15 - x) // 2) or (y == 11 and 7 <= x <= 20)
    if tyyli in ("lippis", "pipo"):
        return sivut and y >= 11 or (y == 11 and x in (8, 9, 22, 23))
    if tyyli in ("pitka", "kiharapitka", "letit"):
        keski = abs(x + 0.5 - HX)
        otsa = ulkona(x, y) and y <= 8.5 + keski * 0.22
        alas = 31 if tyyli != "letit" else 17
        sivu = (5 <= x <= 8 or 23 <= x <= 26) and 9 <= y <= alas and \
            (ulkona(x, min(y, 13)) or y > 13)
        if tyyli == "kiharapitka":
            sivu = (3 <= x <= 8 or 23 <= x <= 28) and 8 <= y <= 30
            otsa = ellipsissa(x, y, HX, 12.5, 11.5, 10.5) and y <= 8.5 + keski * 0.25
        return otsa or sivu or (ulkona(x, y) and (x <= 8 or x >= 23))
    if tyyli == "polkka":
        return ylapuoli and y <= 10 or (y == 11 and 7 <= x <= 24) or \
            (4 <= x <= 8 or 23 <= x <= 27) and 8 <= y <= 22 and ulkona(x, min(y, 12), 10.6)
    if tyyli in ("poninhanta", "nuttura", "saparot", "lyhyt_nainen"):
        keski = abs(x + 0.5 - HX)
        return ulkona(x, y) and (y <= 8.5 + keski * 0.22 or x <= 7 or x >= 24) and y <= 16
    if tyyli == "kampaus":
        # short permed curls
        return ellipsissa(x, y, HX, 12.0, 11.0, 10.0) and (y <= 10 or x <= 7 or x >= 24) and \
            y <= 17
    if tyyli == "sivujakaus":
        return ylapuoli or sivut and y <= 13 or (y == 11 and 12 <= x <= 24)
    if tyyli == "kalju":
        return (ulkona(x, y) and (x <= 7 or x >= 24) and 9 <= y <= 15)
    if tyyli == "kaljuuntuva":
        return ulkona(x, y) and ((x <= 8 or x >= 23) and 7 <= y <= 15 or
                                 y <= 6 and abs(x + 0.5 - HX) < 2)
    if tyyli == "hurjat":
        iso = ellipsissa(x, y, HX, 12.5, 12.5, 10.5)
        return iso and (y <= 9 or x <= 7 or x >= 24) and y <= 17
    if tyyli == "lyhyt_siisti":
        return ylapuoli or sivut and y <= 13 or y == 11 and 8 <= x <= 23 and x % 4 != 1
    return ylapuoli or sivut


def piirra_tukka_taakse(g, k):
    """Hair that lies behind the head (long hair, buns, ponytails)."""
    t = k.tukka
    tt = tumma(t, 0.72)
    if k.tyyli in ("pitka", "kiharapitka"):
        nelio(g, 6, 10, 25, 31 if k.tyyli == "pitka" else 30, tt)
    if k.tyyli == "polkka":
        nelio(g, 6, 10, 25, 22, tt)
    if k.tyyli == "nuttura":
        ellipsi(g, 15.5, 3.6, 4.6, 3.2, t)
        nelio(g, 12, 2, 19, 2, vaalea(t, 0.2))
        aseta(g, 14, 5, tt)
        aseta(g, 17, 5, tt)
    if k.tyyli == "poninhanta":
        ellipsi(g, 25.5, 11.0, 3.0, 5.5, t)
        ellipsi(g, 26.0, 17.0, 2.4, 4.0, t)
        nelio(g, 24, 8, 26, 8, (220, 60, 110))
    if k.tyyli == "saparot":
        for cx in (4.5, 26.5):
            ellipsi(g, cx, 9.5, 3.6, 4.8, t)
            ellipsi(g, cx, 9.0, 1.6, 2.0, vaalea(t, 0.25))
        aseta(g, 7, 7, (250, 230, 60))
        aseta(g, 24, 7, (250, 230, 60))
    if k.tyyli == "letit":
        for x0 in (5, 24):
            for y in range(16, 30):
                nelio(g, x0, y, x0 + 2, y, t if (y // 2) % 2 else tt)
            nelio(g, x0, 30, x0 + 2, 30, (220, 60, 80))


def piirra_tukka(g, k):
    t = k.tukka
    if t is None:
        return
    tt = tumma(t, 0.72)
    tv = vaalea(t, 0.35)
    for y in range(32):
        for x in range(32):
            if hiukset(x, y, k.tyyli):
                aseta(g, x, y, t)
    if k.tyyli == "siili":
        for y in range(32):
            for x in range(32):
                if hae(g, x, y) == t and (x + y) % 2:
                    aseta(g, x, y, sekoita(t, k.iho, 0.4))
    if k.tyyli in ("kihara", "kiharapitka", "kampaus", "hurjat"):
        for y in range(32):
            for x in range(32):
                if hae(g, x, y) == t:
                    if (x + 2 * y) % 5 == 0:
                        aseta(g, x, y, tt)
                    elif (x * 3 + y) % 7 == 0:
                        aseta(g, x, y, tv)
    elif k.tyyli in ("pitka", "polkka", "poninhanta", "nuttura", "saparot", "letit",
                     "lyhyt_nainen"):
        # middle parting and strands
        for y in range(3, 9):
            aseta(g, 15 + (1 if y > 6 else 0), y, tt) if hae(g, 15, y) == t else None
        for y in range(9, 31):
            for x in (6, 8, 24, 26):
                if hae(g, x, y) == t and y % 3 == 0:
                    aseta(g, x, y, tt)
    else:
        for (x, y) in ((11, 5), (12, 5), (10, 6), (19, 5), (20, 6), (13, 4)):
            if hae(g, x, y) == t:
                aseta(g, x, y, tv)
        for x in range(32):
            for y in range(32):
                if hae(g, x, y) == t and hae(g, x, y + 1) not in (t, tt, tv, None):
                    aseta(g, x, y, tt)
    if k.tyyli == "lippis":
        lip = (214, 44, 44)
        for y in range(32):
            for x in range(32):
                if ulkona(x, y, 9.8, 10.2, 13.6) and y <= 10:
                    aseta(g, x, y, lip)
        nelio(g, 5, 10, 26, 11, tumma(lip, 0.72))
        nelio(g, 6, 11, 25, 11, tumma(lip, 0.58))
        nelio(g, 14, 5, 17, 7, (250, 250, 250))
        nelio(g, 15, 6, 16, 6, lip)
        aseta(g, 15, 3, tumma(lip, 0.8))
        aseta(g, 16, 3, tumma(lip, 0.8))
    if k.tyyli == "pipo":
        pipo = (52, 130, 80)
        for y in range(32):
            for x in range(32):
                if ulkona(x, y, 9.9, 10.5, 13.6) and y <= 11:
                    aseta(g, x, y, pipo if y < 9 else vaalea(pipo, 0.25))
        for x in range(5, 27, 2):
            for y in range(4, 9):
                if hae(g, x, y) == pipo:
                    aseta(g, x, y, tumma(pipo, 0.82))
        ellipsi(g, 15.5, 2.5, 3.0, 2.4, vaalea(pipo, 0.5))
        aseta(g, 14, 1, (250, 250, 250))
    if "panta" in k.lisat:
        for x in range(32):
            for y in range(3, 10):
                if hae(g, x, y) == t and abs(y - (7 - abs(x + 0.5 - HX) * 0.0)) < 0.5:
                    aseta(g, x, y, (220, 40, 60))
        for x in range(6, 26):
            if hae(g, x, 7) is not None:
                aseta(g, x, 7, (220, 40, 60))
    if "baskeri" in k.lisat:
        ber = (150, 30, 50)
        ellipsi(g, 14.5, 6.0, 10.5, 4.2, ber)
        nelio(g, 6, 8, 24, 9, tumma(ber, 0.75))
        aseta(g, 13, 1, ber)
        aseta(g, 13, 2, ber)
        for (x, y) in ((9, 5), (10, 4), (12, 4)):
            aseta(g, x, y, vaalea(ber, 0.25))
    if "lakki" in k.lisat:
        lak = k.toinen or (40, 60, 140)
        for y in range(32):
            for x in range(32):
                if ulkona(x, y, 9.8, 10.2, 13.6) and y <= 9:
                    aseta(g, x, y, lak)
        nelio(g, 5, 9, 26, 10, tumma(lak, 0.7))


def kasvot(k, huppu=False):
    g = uusi(32, 32)
    piirra_tukka_taakse(g, k)
    piirra_vaatteet(g, k)
    piirra_kasvot(g, k)
    piirra_tukka(g, k)
    reunusta(g, 0.34, vahintaan=(44, 36, 48))
    return g


# The pupils' and the player's faces follow their figures (hahmot.py).
TYYLIT_KASVOILLE = {
    "raita": "raita",
}


def kasvot_setista(base):
    u = ULKONAOT[base]
    lisat = set(u.lisat)
    if base == 1:
        lisat |= {"siniset", "iso_hymy"}
    if u.nimi in ("Minna", "Hanna"):
        lisat.add("huulipuna")
    if u.nimi == "Tiina":
        lisat.add("iso_hymy")
    if u.nimi in ("Toni",):
        lisat.add("tiukka")
    if u.nimi in ("Laura", "Jenni", "Sanna"):
        lisat.add("siniset")
    if u.nimi == "Hanna":
        lisat.add("korvikset")
    vaate = u.paitatyyli
    toinen = None
    if vaate == "raita":
        toinen = (236, 226, 190)
    return Kasvot(u.iho, u.tukka, u.tyyli, u.paita, vaate, lisat, toinen, u.sukupuoli)


# Teachers in the order of the school data (icon 400 + number).
OPETTAJAT = [
    # 1 Lehtisalo, Finnish: poems and commas, the red pen
    Kasvot(IHO_VAALEA, HARMAANRUSKEA, "nuttura", (150, 60, 80), "villatakki",
           ("lasit", "huulipuna", "ryppyja"), (240, 236, 226), 2),
    # 2 Ruuskanen, mathematics: strict but fair
    Kasvot(IHO, TUMMA, "sivujakaus", (60, 70, 90), "solmio", ("viikset", "tiukka"),
           (40, 90, 160), 1),
    # 3 Vaahtera, English: longs for London
    Kasvot(IHO_VAALEA, KASTANJA, "polkka", (30, 50, 110), "puku", ("helmet", "huulipuna"),
           (200, 40, 50), 2),
    # 4 Lindqvist, Swedish: from the Turku archipelago
    Kasvot(IHO_VAALEA, VAALEA, "pitka", (40, 60, 130), "raita_paita", ("siniset",), None, 2),
    # 5 Peltomaa, art: a bearded artist
    Kasvot(IHO, RUSKEA, "poika", (90, 110, 80), "tpaita", ("parta", "baskeri", "huivi"),
           (230, 160, 40), 1),
    # 6 Karkkainen, computing: still saves everything on floppies
    Kasvot(IHO_VAALEA, HARMAANRUSKEA, "kalju", (140, 120, 90), "neuleliivi",
           ("lasit", "viikset"), None, 1),
    # 7 Haapakoski, physics: drops things in the name of gravity
    Kasvot(IHO, HOPEA, "hurjat", (246, 246, 250), "rusetti", ("ryppyja", "harmaa"),
           (40, 100, 180), 1),
    # 8 Rautio, chemistry: never without her goggles
    Kasvot(IHO_RUSKEA, MUSTA, "poninhanta", (246, 246, 250), "labratakki", ("suojalasit",),
           (170, 70, 90), 2),
    # 9 Kettunen, biology: trips to the bog in any weather
    Kasvot(IHO, PUNAINEN, "lyhyt_nainen", (80, 110, 60), "takki", ("kiikarit", "pisamat"),
           None, 2),
    # 10 Honkanen, music: played in a rock band when young
    Kasvot(IHO, MUSTA, "pitka", (40, 40, 44), "nahkatakki", ("sanki",), (200, 60, 60), 1),
    # 11 Kuovila, PE: whistle round his neck
    Kasvot(IHO_RUSKEA, TUMMA, "siili", (30, 90, 180), "verkkari", ("pilli",), None, 1),
    # 12 Vainikainen, health education: carrots and no sugar
    Kasvot(IHO_VAALEA, (200, 130, 70), "kampaus", (240, 140, 40), "pusero",
           ("korvikset", "posket"), None, 2),
    # 13 Pakarinen, history: remembers every war, forgets the pupils' names
    Kasvot(IHO_VAALEA, HARMAA, "kaljuuntuva", (130, 100, 70), "puku",
           ("lasit_pyoreat", "viikset", "ryppyja", "harmaa"), (60, 90, 60), 1),
    # 14 Hiltunen, home economics: the best buns in the school
    Kasvot(IHO, (230, 190, 110), "kampaus", (200, 70, 70), "essu", ("posket", "iso_hymy"),
           None, 2),
]

AIKUISET = {
    450: Kasvot(IHO, HARMAA, "kaljuuntuva", (40, 44, 60), "puku",
                ("ryppyja", "tiukka", "harmaa", "lasit"), (150, 30, 40), 1),  # principal
    451: Kasvot(IHO, VAALEA, "lyhyt_siisti", (170, 50, 40), "kaulus", ("viikset", "siniset"),
                None, 1),  # Eetu's father
    452: Kasvot(IHO_VAALEA, (170, 110, 60), "polkka", (90, 150, 170), "pusero",
                ("korvikset", "huulipuna", "siniset"), None, 2),  # Eetu's mother
    453: Kasvot(IHO_VAALEA, HOPEA, "nuttura", (110, 60, 110), "villatakki",
                ("lasit", "ryppyja", "harmaa"), (236, 230, 210), 2),  # librarian
}


def main():
    for base in sorted(ULKONAOT):
        tallenna(kuvaksi(kasvot(kasvot_setista(base))), "icon", str(300 + base))
    for i, k in enumerate(OPETTAJAT, start=1):
        tallenna(kuvaksi(kasvot(k)), "icon", str(400 + i))
    for n, k in AIKUISET.items():
        tallenna(kuvaksi(kasvot(k)), "icon", str(n))


if __name__ == "__main__":
    main()
