#!/usr/bin/python3
"""Pictures of the activity lessons: the basketball court (the gym, Eetu in his throwing
poses, the ball, the rim, the backboard and the net), the piano (the keyboard map and the
keys) and the drawing lesson (the pencil pointer and the clear button's icon).
See README.md here.

Run with /usr/bin/python3 (needs Pillow). Writes data/res/kuva/ and data/res/cursor/.
"""
import math

from PIL import Image, ImageDraw, ImageFilter, ImageFont

import hahmot
from pikselit import (aseta, ellipsi, hae, kuvaksi, nelio, peilaa, reunusta, sekoita,
                      tallenna, tumma, uusi, vaalea, viiva)

FONTTI = "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf"
FONTTI_N = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf"
K = 8  # supersampling of the smooth pictures

# The court's geometry (the same numbers as src/activities/Koripallo.h).
LEVEYS, KORKEUS = 312, 160
LATTIA_Y = 148
PAATY_X, PAATY_Y, PAATY_L, PAATY_K = 304, 80, 5, 69
KEHA_X, KEHA_Y, KEHA_L, KEHA_K = 280, 96, 25, 5
PALLO = 17

OULU = (236, 104, 28)  # the ball's orange


def fontti(koko, tiedosto=FONTTI):
    return ImageFont.truetype(tiedosto, koko)


def sk(*v):
    return [int(round(a * K)) for a in v]


def pienenna(im, w, h):
    return im.resize((w, h), Image.LANCZOS)


# ------------------------------------------------------------ basketball: the ball


def pallo():
    w = PALLO * K
    im = Image.new("RGBA", (w, w), (0, 0, 0, 0))
    cx = cy = w / 2
    r = 7.6 * K
    # shaded sphere: light from the upper left
    for y in range(w):
        for x in range(w):
            dx, dy = (x + 0.5 - cx) / r, (y + 0.5 - cy) / r
            d2 = dx * dx + dy * dy
            if d2 > 1:
                continue
            z = math.sqrt(1 - d2)
            valo = max(0.0, -0.45 * dx - 0.55 * dy + 0.70 * z)
            c = sekoita(tumma(OULU, 0.45), vaalea(OULU, 0.25), min(1.0, valo * 1.15))
            im.putpixel((x, y), c + (255,))
    d = ImageDraw.Draw(im)
    sauma = (40, 20, 12, 255)
    lw = max(1, int(0.75 * K))
    # the seams: one across, one down, and two curved ones
    d.line([(cx - r, cy + 0.6 * K), (cx + r, cy - 0.6 * K)], fill=sauma, width=lw)
    d.arc([cx - 1.2 * r, cy - r * 1.05, cx + 0.3 * r, cy + r * 1.05], -70, 70, fill=sauma,
          width=lw)
    d.arc([cx - 0.3 * r, cy - r * 1.05, cx + 1.2 * r, cy + r * 1.05], 110, 250, fill=sauma,
          width=lw)
    # the outline
    d.ellipse([cx - r, cy - r, cx + r, cy + r], outline=(70, 30, 10, 255), width=lw)
    # a glint
    d.ellipse(sk(4.2, 3.6, 6.4, 5.4), fill=(255, 230, 200, 150))
    return pienenna(im, PALLO, PALLO)


# ------------------------------------------------------------ basketball: Eetu


def eetu_ilman_kasia():
    """Eetu's head and body facing right, without his arms, moved towards the back of
    the box so that the ball in front of him leaves his face in sight."""
    u = hahmot.ULKONAOT[1]
    g = uusi(32, 32)
    p = u.paita
    pv = vaalea(p, 0.18)
    pt = tumma(p, 0.78)
    h = u.housut
    k = u.kengat
    # facing left (mirrored below): legs apart in a throwing stance
    nelio(g, 12, 25, 14, 27, h)
    nelio(g, 17, 25, 19, 27, tumma(h, 0.85))
    nelio(g, 10, 28, 14, 28, k)
    nelio(g, 17, 28, 20, 28, tumma(k, 0.85))
    nelio(g, 12, 15, 19, 24, p)
    nelio(g, 19, 16, 19, 23, pt)
    nelio(g, 12, 16, 12, 23, pv)
    nelio(g, 12, 24, 19, 24, tumma(h, 0.78))
    nelio(g, 17, 15, 20, 17, tumma(p, 0.7))  # the hood on the back
    nelio(g, 18, 15, 19, 16, tumma(p, 0.6))
    hahmot.piirra_paa(g, u, 1)
    hahmot.piirra_tukka(g, u, 1)
    g = peilaa(g)
    siirto = 5
    return [rivi[siirto:] + [None] * siirto for rivi in g]


def kasi(g, olka, kamen, u, koko_hiha=False):
    """One arm as a thick line from the shoulder to the hand, the sleeve and the hand (or
    the upper arm alone, all sleeve)."""
    p = u.paita
    (x0, y0), (x1, y1) = olka, kamen
    n = max(abs(x1 - x0), abs(y1 - y0))
    for i in range(n + 1):
        x = round(x0 + (x1 - x0) * i / n)
        y = round(y0 + (y1 - y0) * i / n)
        hiha = koko_hiha or i <= n - 2
        for dx in (0, 1):
            for dy in (0, 1):
                aseta(g, x + dx, y + dy, p if hiha else u.iho)
    if not koko_hiha:
        aseta(g, x1 + 1, y1 + 1, tumma(u.iho, 0.85))


def eetu(heittaa):
    u = hahmot.ULKONAOT[1]
    g = eetu_ilman_kasia()
    if heittaa:
        # follow-through: both arms stretched up towards the basket, wrists flicked
        for olka, kyynar, ranne in (((9, 18), (16, 16), (20, 8)), ((11, 18), (18, 17), (22, 9))):
            kasi(g, olka, kyynar, u, koko_hiha=True)
            kasi(g, kyynar, ranne, u)
        nelio(g, 21, 6, 22, 7, u.iho)
        nelio(g, 23, 7, 24, 8, u.iho)
    else:
        # holding the ball in front of his chin: the hands under and behind it
        kasi(g, (10, 16), (16, 20), u)
        kasi(g, (8, 17), (14, 22), u)
    reunusta(g, 0.32, vahintaan=(40, 32, 44))
    return kuvaksi(g)


# ------------------------------------------------------------ basketball: rim, board, net


def keha():
    g = uusi(KEHA_L, KEHA_K)
    runko = (92, 94, 104)
    nelio(g, 0, 0, KEHA_L - 1, KEHA_K - 1, runko)
    nelio(g, 0, 0, KEHA_L - 1, 0, (150, 152, 164))
    nelio(g, 0, 1, KEHA_L - 1, 1, (118, 120, 132))
    nelio(g, 0, KEHA_K - 1, KEHA_L - 1, KEHA_K - 1, (58, 60, 68))
    # the bracket where the rim meets the board
    nelio(g, KEHA_L - 4, 1, KEHA_L - 1, KEHA_K - 1, (70, 72, 80))
    return kuvaksi(g)


def paaty():
    g = uusi(PAATY_L, PAATY_K)
    nelio(g, 0, 0, PAATY_L - 1, PAATY_K - 1, (96, 98, 110))
    nelio(g, 0, 0, 0, PAATY_K - 1, (150, 152, 166))
    nelio(g, 1, 0, 1, PAATY_K - 1, (122, 124, 138))
    nelio(g, PAATY_L - 1, 0, PAATY_L - 1, PAATY_K - 1, (62, 64, 74))
    nelio(g, 0, 0, PAATY_L - 1, 0, (170, 172, 184))
    return kuvaksi(g)


def verkko():
    w, h = 25, 22
    im = Image.new("RGBA", (w * K, h * K), (0, 0, 0, 0))
    d = ImageDraw.Draw(im)
    lanka = (246, 246, 250, 255)
    varjo = (160, 164, 176, 255)
    lw = int(0.8 * K)

    # the net narrows from the rim's width to about half of it
    def reuna(t, puoli):
        yla = 0.5 if puoli < 0 else w - 0.5
        ala = 6.5 if puoli < 0 else w - 6.5
        return yla + (ala - yla) * t

    rivit = 5
    sarakkeet = 6
    for j in range(sarakkeet + 1):
        for i in range(rivit):
            t0, t1 = i / rivit, (i + 1) / rivit
            y0, y1 = 0.6 + t0 * (h - 1.6), 0.6 + t1 * (h - 1.6)
            a0 = reuna(t0, -1) + (reuna(t0, 1) - reuna(t0, -1)) * j / sarakkeet
            s = (j + (1 if i % 2 == 0 else -1) * 0.5) / sarakkeet
            s = min(1, max(0, s))
            a1 = reuna(t1, -1) + (reuna(t1, 1) - reuna(t1, -1)) * s
            c = varjo if j in (0, sarakkeet) else lanka
            d.line([tuple(sk(a0, y0)), tuple(sk(a1, y1))], fill=c, width=lw)
    # the loops round the rim
    for j in range(sarakkeet + 1):
        x = 0.5 + (w - 1) * j / sarakkeet
        d.ellipse(sk(x - 0.7, 0, x + 0.7, 1.6), outline=lanka, width=lw)
    return pienenna(im, w, h)


# ------------------------------------------------------------ basketball: the gym


def sali():
    W, H = LEVEYS, KORKEUS
    im = Image.new("RGB", (W * K, H * K))
    d = ImageDraw.Draw(im)
    # painted block wall, lighter towards the top
    for y in range(LATTIA_Y * K):
        t = y / (LATTIA_Y * K)
        d.line([(0, y), (W * K, y)], fill=sekoita((232, 226, 204), (206, 198, 172), t))
    # the blocks' joints
    sauma = (196, 188, 162)
    for rivi, y in enumerate(range(0, 112, 10)):
        d.line([tuple(sk(0, y)), tuple(sk(W, y))], fill=sauma, width=K // 2)
        for x in range(-20 + (rivi % 2) * 12, W, 24):
            d.line([tuple(sk(x, y)), tuple(sk(x, y + 10))], fill=sauma, width=K // 2)
    # high windows with daylight
    for x0 in (112, 166, 220):
        d.rectangle(sk(x0 - 1, 9, x0 + 41, 41), fill=(150, 150, 156))
        d.rectangle(sk(x0, 10, x0 + 40, 40), fill=(170, 212, 244))
        for yy in range(10 * K, 40 * K):
            tt = (yy - 10 * K) / (30 * K)
            d.line([(x0 * K, yy), ((x0 + 40) * K, yy)], fill=sekoita((196, 228, 250), (150, 196, 236), tt))
        d.line([tuple(sk(x0 + 20, 10)), tuple(sk(x0 + 20, 40))], fill=(150, 150, 156), width=K)
        d.line([tuple(sk(x0, 25)), tuple(sk(x0 + 40, 25))], fill=(150, 150, 156), width=K)
        d.polygon([tuple(sk(x0 + 4, 40)), tuple(sk(x0 + 14, 12)), tuple(sk(x0 + 20, 12)),
                   tuple(sk(x0 + 10, 40))], fill=(214, 238, 252))
    # the school's colours: a blue band with a yellow stripe
    d.rectangle(sk(0, 112, W, 116), fill=(246, 200, 40))
    # wall padding behind the baseline
    d.rectangle(sk(0, 116, W, LATTIA_Y), fill=(40, 78, 150))
    for x in range(0, W, 26):
        d.line([tuple(sk(x, 116)), tuple(sk(x, LATTIA_Y))], fill=(30, 60, 120), width=K // 2)
    d.line([tuple(sk(0, 117)), tuple(sk(W, 117))], fill=(70, 110, 180), width=K // 2)
    # a wall clock at ten past ten
    cx, cy, r = 62, 34, 11
    d.ellipse(sk(cx - r - 1, cy - r - 1, cx + r + 1, cy + r + 1), fill=(60, 60, 70))
    d.ellipse(sk(cx - r, cy - r, cx + r, cy + r), fill=(250, 250, 246))
    for i in range(12):
        a = i * math.pi / 6
        d.line([tuple(sk(cx + math.sin(a) * (r - 1), cy - math.cos(a) * (r - 1))),
                tuple(sk(cx + math.sin(a) * (r - 3), cy - math.cos(a) * (r - 3)))],
               fill=(60, 60, 70), width=K // 2)
    d.line([tuple(sk(cx, cy)), tuple(sk(cx + math.sin(math.radians(305)) * 6,
                                           cy - math.cos(math.radians(305)) * 6))],
           fill=(30, 30, 36), width=K)
    d.line([tuple(sk(cx, cy)), tuple(sk(cx + math.sin(math.radians(60)) * 9,
                                           cy - math.cos(math.radians(60)) * 9))],
           fill=(30, 30, 36), width=K * 3 // 4)
    # the basket's post and arm behind the board at the right
    d.rectangle(sk(PAATY_X + 3, PAATY_Y + 8, W, LATTIA_Y), fill=(70, 72, 84))
    d.rectangle(sk(PAATY_X + 3, PAATY_Y + 8, PAATY_X + 4, LATTIA_Y), fill=(110, 112, 126))
    # the floor: varnished planks with the court's line
    for y in range(LATTIA_Y * K, H * K):
        t = (y - LATTIA_Y * K) / ((H - LATTIA_Y) * K)
        d.line([(0, y), (W * K, y)], fill=sekoita((226, 172, 104), (196, 136, 72), t))
    for i, y in enumerate((151, 154.5, 158.5)):
        d.line([tuple(sk(0, y)), tuple(sk(W, y))], fill=(184, 126, 66), width=K // 2)
        for x in range(-30 + i * 23, W, 70):
            d.line([tuple(sk(x, y - 3)), tuple(sk(x, y))], fill=(184, 126, 66), width=K // 2)
    d.line([tuple(sk(0, LATTIA_Y)), tuple(sk(W, LATTIA_Y))], fill=(250, 216, 160), width=K)
    d.line([tuple(sk(0, 156)), tuple(sk(W, 156))], fill=(240, 240, 236), width=K)
    # a shadow where the players stand
    d.ellipse(sk(82, LATTIA_Y - 1, 106, LATTIA_Y + 3), fill=(170, 116, 60))
    return pienenna(im, W, H)


# ------------------------------------------------------------ piano


def valkoinen(alhaalla):
    w, h = 25, 109
    im = Image.new("RGBA", (w * K, h * K), (0, 0, 0, 0))
    d = ImageDraw.Draw(im)
    yla, ala = ((226, 232, 244), (250, 252, 255)) if alhaalla else ((255, 255, 255), (236, 236, 232))
    for y in range(h * K):
        d.line([(0, y), (w * K, y)], fill=sekoita(yla, ala, y / (h * K)) + (255,))
    maski = Image.new("L", im.size, 0)
    ImageDraw.Draw(maski).rounded_rectangle([0, -4 * K, w * K - 1, h * K - 1], radius=3 * K, fill=255)
    im.putalpha(maski)
    d = ImageDraw.Draw(im)
    d.rounded_rectangle([0, -4 * K, w * K - 1, h * K - 1], radius=3 * K, outline=(110, 110, 118, 255),
                        width=K)
    if alhaalla:
        # pressed down: the top in the shadow of the key lid, the front edge shorter
        for y in range(0, 10 * K):
            a = int(120 * (1 - y / (10 * K)))
            d.line([(K, y), (w * K - K, y)], fill=(40, 60, 110, a))
        d.rectangle([K, (h - 4) * K, w * K - K, (h - 1) * K], fill=(196, 206, 226, 255))
    else:
        d.rectangle([K, (h - 6) * K, w * K - K, (h - 1) * K], fill=(214, 214, 208, 255))
        d.line([(2 * K, 2 * K), (2 * K, (h - 8) * K)], fill=(255, 255, 255, 255), width=K)
    return pienenna(im, w, h)


def musta():
    w, h = 15, 68
    im = Image.new("RGBA", (w * K, h * K), (0, 0, 0, 0))
    d = ImageDraw.Draw(im)
    d.rounded_rectangle([0, -4 * K, w * K - 1, h * K - 1], radius=2 * K, fill=(22, 22, 26, 255))
    # the bevel: a lighter top face, a front slope at the bottom
    d.rounded_rectangle([2 * K, 0, (w - 2) * K, (h - 7) * K], radius=K, fill=(52, 52, 60, 255))
    d.rectangle([2 * K, (h - 7) * K, (w - 2) * K, (h - 5) * K], fill=(70, 70, 80, 255))
    d.line([(3 * K, K), (3 * K, (h - 9) * K)], fill=(96, 96, 110, 255), width=K)
    return pienenna(im, w, h)


def nappain(d, x, y, w, h, teksti, korostus, koko=10):
    """A keycap seen from above."""
    runko = (112, 170, 236) if korostus else (206, 206, 212)
    reuna = tumma(runko, 0.6)
    d.rounded_rectangle(sk(x, y, x + w, y + h), radius=3 * K, fill=reuna)
    d.rounded_rectangle(sk(x + 1.5, y + 1, x + w - 1.5, y + h - 3), radius=2 * K,
                        fill=vaalea(runko, 0.25))
    f = fontti(koko * K)
    bb = d.textbbox((0, 0), teksti, font=f)
    tw, th = bb[2] - bb[0], bb[3] - bb[1]
    d.text(((x + w / 2) * K - tw / 2 - bb[0], (y + (h - 3) / 2) * K - th / 2 - bb[1]), teksti,
           font=f, fill=(20, 30, 60) if korostus else (70, 70, 80))


def nappaimisto():
    """Which key plays which: the keyboard's function-key row above seven piano keys."""
    W, H = 448, 132
    im = Image.new("RGB", (W * K, H * K), (236, 238, 244))
    d = ImageDraw.Draw(im)
    # the keyboard's case
    d.rounded_rectangle(sk(4, 4, W - 4, 44), radius=6 * K, fill=(80, 84, 96))
    d.rounded_rectangle(sk(6, 6, W - 6, 42), radius=5 * K, fill=(58, 62, 72))
    leveys, kork, vali, ryhmavali = 27, 28, 3, 11
    paikat = {}
    x = (W - (leveys + 15 + 12 * (leveys + vali) - vali + 2 * ryhmavali)) / 2
    nappain(d, x, 10, leveys, kork, "Esc", False, 9)
    x += leveys + 15
    for ryhma in ((1, 2, 3, 4), (5, 6, 7, 8), (9, 10, 11, 12)):
        for n in ryhma:
            paikat[n] = x
            nappain(d, x, 10, leveys, kork, "F%d" % n, 3 <= n <= 9, 10)
            x += leveys + vali
        x += ryhmavali - vali
    # the piano keys below, each under its function key's note
    nimet = "CDEFGAH"
    kx0 = (W - 7 * 30) / 2
    kt, kk = 84, 40
    d.rectangle(sk(kx0 - 4, kt - 4, kx0 + 7 * 30 + 4, kt + kk + 4), fill=(70, 40, 30))
    for i in range(7):
        x0 = kx0 + i * 30
        d.rounded_rectangle(sk(x0, kt, x0 + 29, kt + kk), radius=2 * K, fill=(252, 252, 250),
                            outline=(90, 90, 96), width=K)
    for i in (0, 1, 3, 4, 5):
        x0 = kx0 + i * 30 + 22
        d.rounded_rectangle(sk(x0, kt, x0 + 16, kt + 24), radius=K, fill=(24, 24, 28))
    f = fontti(13 * K)
    for i in range(7):
        x0 = kx0 + i * 30
        # the line from the function key to the piano key
        fx = paikat[3 + i] + leveys / 2
        ax, ay = x0 + 15, kt + 27
        d.line([tuple(sk(fx, 40)), tuple(sk(fx, 56)), tuple(sk(ax, 70)), tuple(sk(ax, kt - 6))],
               fill=(60, 110, 200), width=int(1.5 * K), joint="curve")
        d.polygon([tuple(sk(ax - 3.5, kt - 8)), tuple(sk(ax + 3.5, kt - 8)), tuple(sk(ax, kt - 2))],
                  fill=(60, 110, 200))
        bb = d.textbbox((0, 0), nimet[i], font=f)
        d.text((ax * K - (bb[2] - bb[0]) / 2 - bb[0], ay * K - bb[1]), nimet[i], font=f,
               fill=(30, 70, 190))
    return pienenna(im, W, H)


# ------------------------------------------------------------ drawing


KYNA = [
    "                          ..XX",
    "                         .XbbX",
    "                        .XbbbX",
    "                       .XkbbX ",
    "                      .XkkkX  ",
    "                     .XyyyX   ",
    "                    .XyyyX    ",
    "                   .XYyyX     ",
    "                  .XYyyX      ",
    "                 .XYyyX       ",
    "                .XYyyX        ",
    "               .XYyyX         ",
    "              .XYyyX          ",
    "             .XYyyX           ",
    "            .XYyyX            ",
    "           .XYyyX             ",
    "          .XYyyX              ",
    "         .XYyyX               ",
    "        .XYyyX                ",
    "       .XYyyX                 ",
    "      .XpYyX                  ",
    "     .XppppX                  ",
    "    .XpppX                    ",
    "   .XpppX                     ",
    "   XppwX                      ",
    "  XwwwX                       ",
    "  XwgX                        ",
    " XggX                         ",
    " XgX                          ",
    "XXX                           ",
]
KYNA_VARIT = {
    "X": (30, 24, 20), ".": (255, 255, 255), "y": (250, 196, 40), "Y": (255, 228, 120),
    "p": (232, 184, 128), "w": (214, 160, 100), "g": (60, 60, 70), "k": (190, 190, 200),
    "b": (236, 120, 140),
}


def kynakursori():
    im = Image.new("RGBA", (32, 32), (0, 0, 0, 0))
    for y, rivi in enumerate(KYNA):
        for x, c in enumerate(rivi):
            if c in KYNA_VARIT:
                im.putpixel((x + 1, y + 1), KYNA_VARIT[c] + (255,))
    # the graphite's point is the pointer's spot
    karki = (1, 30)
    assert im.getpixel(karki)[3] == 255
    tallenna(im, "cursor", "102")
    return karki


def pyyhekumi():
    """The clear button's icon: an eraser wiping a smudge off."""
    w = h = 20
    im = Image.new("RGBA", (w * K, h * K), (0, 0, 0, 0))
    d = ImageDraw.Draw(im)
    # the smudge it leaves behind
    d.line([tuple(sk(2, 17)), tuple(sk(9, 17))], fill=(150, 150, 160, 200), width=int(1.3 * K))
    d.line([tuple(sk(3, 15)), tuple(sk(7, 15))], fill=(180, 180, 190, 150), width=K)
    kulmat = [(7, 16), (17, 6), (19, 8.5), (9.5, 18.5)]
    d.polygon([tuple(sk(*p)) for p in kulmat], fill=(232, 100, 120), outline=(90, 30, 40))
    # the blue band and the light top face
    d.polygon([tuple(sk(*p)) for p in [(11, 12), (14, 9), (16.5, 11.5), (13.5, 14.5)]],
              fill=(70, 110, 200))
    d.polygon([tuple(sk(*p)) for p in [(7, 16), (17, 6), (15.5, 4.5), (5.5, 14.5)]],
              fill=(250, 160, 170), outline=(90, 30, 40))
    d.line([tuple(sk(7, 16)), tuple(sk(9.5, 18.5))], fill=(90, 30, 40), width=K)
    return pienenna(im, w, h)


def main():
    tallenna(sali(), "kuva", "koris_sali")
    tallenna(eetu(False), "kuva", "koris_eetu")
    tallenna(eetu(True), "kuva", "koris_eetu_heitto")
    tallenna(pallo(), "kuva", "koris_pallo")
    tallenna(keha(), "kuva", "koris_keha")
    tallenna(paaty(), "kuva", "koris_paaty")
    tallenna(verkko(), "kuva", "koris_verkko")
    tallenna(nappaimisto(), "kuva", "piano_nappaimisto")
    tallenna(valkoinen(False), "kuva", "piano_valkoinen")
    tallenna(valkoinen(True), "kuva", "piano_valkoinen_alas")
    tallenna(musta(), "kuva", "piano_musta")
    print("pencil hotspot", kynakursori())
    tallenna(pyyhekumi(), "kuva", "tyhjenna")


if __name__ == "__main__":
    main()
