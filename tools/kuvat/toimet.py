#!/usr/bin/python3
"""Pictures of the opening story, the principal's office, lunch and the library computer:
Eetu juggling (jonglooja), the office floor (kanslian_lattia), the canteen's glass (lasi),
the lunch tray beside it (tarjotin) and the library computer (tietokone). See README.md here.

Run with /usr/bin/python3 (needs Pillow). Writes data/res/kuva/.
"""
import os

from PIL import Image, ImageDraw, ImageFont

from pikselit import RES, nelio, tallenna, tumma, vaalea

K = 4  # supersampling
ULKO = (36, 30, 40)
FONTTI = "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf"


def s(*v):
    return [int(round(a * K)) for a in v]


def pienenna(im, w, h):
    return im.resize((w, h), Image.LANCZOS)


# ------------------------------------------------------------ Eetu juggling

# The juggling's middle in the picture (Tarina.h: the picture is 48 x 72, the hands 44 down).
JW, JH = 48, 72
KADET_Y = 44
KADET_X = (12, 36)


def jonglooja():
    """Eetu from the waist up, forearms raised, his hands where the balls fly from."""
    kasvot = Image.open(os.path.join(RES, "icon", "301.png")).convert("RGBA")
    huppari = kasvot.getpixel((15, 30))[:3]
    iho = kasvot.getpixel((15, 17))[:3]
    reuna = tumma(huppari, 0.55)
    # the torso, continuing the icon's shoulders down to the picture's bottom
    vartalo = Image.new("RGBA", (JW * K, JH * K), (0, 0, 0, 0))
    d = ImageDraw.Draw(vartalo)
    d.rounded_rectangle(s(9, 46, 39, JH + 4), radius=6 * K, fill=huppari, outline=reuna,
                        width=K)
    d.rounded_rectangle(s(16, 61, 32, 70), radius=2 * K, fill=tumma(huppari, 0.85))
    d.line(s(24, 52, 24, 72), fill=tumma(huppari, 0.7), width=K)
    im = pienenna(vartalo, JW, JH)
    im.alpha_composite(kasvot, (8, 20))
    # the arms in front: upper arm down to the elbow at his side, forearm up to the hand
    kadet = Image.new("RGBA", (JW * K, JH * K), (0, 0, 0, 0))
    d = ImageDraw.Draw(kadet)
    hiha = tumma(huppari, 0.9)
    for sivu, kasi in ((-1, KADET_X[0]), (1, KADET_X[1])):
        olka = (24 + sivu * 13, 50)
        kyynarpaa = (24 + sivu * 17, 63)
        ranne = (kasi, KADET_Y + 5)
        for leveys, vari in ((7, reuna), (5, hiha)):
            r = leveys / 2
            for a, b in ((olka, kyynarpaa), (kyynarpaa, ranne)):
                d.line(s(*a, *b), fill=vari, width=int(leveys * K))
                d.ellipse(s(b[0] - r, b[1] - r, b[0] + r, b[1] + r), fill=vari)
            d.ellipse(s(olka[0] - r, olka[1] - r, olka[0] + r, olka[1] + r), fill=vari)
        # the hand, open upwards
        d.ellipse(s(kasi - 3.4, KADET_Y - 0.5, kasi + 3.4, KADET_Y + 5.5), fill=iho,
                  outline=tumma(iho, 0.6), width=K)
    im.alpha_composite(pienenna(kadet, JW, JH))
    tallenna(im, "kuva", "jonglooja")


# ------------------------------------------------------------ the office floor

LATTIA = (192, 192, 192)  # the floor colour at the bottom of rehtorin_poyta


def kanslian_lattia():
    """The office floor under the desk: 280 x 85, Eetu walks in from the door at the right
    (his box 240..272 x 39..71) to the desk (24, 11)."""
    W, H = 280, 85
    im = Image.new("RGB", (W * K, H * K), LATTIA)
    d = ImageDraw.Draw(im)
    # linoleum tiles, faintly
    for x in range(0, W, 20):
        d.line(s(x, 0, x, H), fill=tumma(LATTIA, 0.96), width=1)
    for y in range(5, H, 20):
        d.line(s(0, y, W, y), fill=tumma(LATTIA, 0.96), width=1)
    # the oval rug in front of the desk, where visitors stand
    d.ellipse(s(10, 3, 72, 47), fill=(62, 84, 120), outline=(40, 52, 80), width=K)
    d.ellipse(s(15, 7, 67, 43), outline=(214, 190, 130), width=K)
    d.ellipse(s(28, 15, 54, 35), outline=(214, 190, 130), width=K)
    # the runner from the door
    matto = (116, 42, 48)
    d.rectangle(s(60, 43, 272, 69), fill=matto, outline=tumma(matto, 0.7), width=K)
    d.rectangle(s(63, 46, 269, 66), outline=(200, 164, 96), width=K)
    for x in range(78, 262, 16):
        d.polygon([tuple(s(*p)) for p in [(x, 52), (x + 4, 56), (x, 60), (x - 4, 56)]],
                  fill=(150, 64, 66))
    # the right wall with the doorway; the door stands open into the room
    seina = (112, 92, 74)
    d.rectangle(s(274, 0, W, H), fill=seina)
    d.rectangle(s(274, 37, W, 75), fill=LATTIA)
    d.line(s(274, 0, 274, 37), fill=ULKO, width=K)
    d.line(s(274, 75, 274, H), fill=ULKO, width=K)
    d.arc(s(236, -1, 312, 75), 180, 270, fill=tumma(LATTIA, 0.8), width=K)
    d.rectangle(s(237, 34.5, 274, 37.5), fill=(168, 118, 70), outline=ULKO, width=K)
    # a visitor's chair and a filing cabinet against the bottom wall, a rubber plant
    d.rounded_rectangle(s(100, 75, 122, 85), radius=2 * K, fill=(70, 70, 80), outline=ULKO,
                        width=K)
    d.rectangle(s(140, 75, 168, 85), fill=(150, 155, 160), outline=ULKO, width=K)
    for x in (147, 161):
        d.line(s(x - 3, 80, x + 3, 80), fill=ULKO, width=K)
    d.ellipse(s(4, 66, 20, 82), fill=(120, 80, 50), outline=ULKO, width=K)
    for dx, dy in ((-5, -4), (5, -3), (0, 5), (-5, 3), (5, 4), (0, -6)):
        d.ellipse(s(12 + dx - 4.5, 74 + dy - 3, 12 + dx + 4.5, 74 + dy + 3), fill=(60, 130, 60),
                  outline=(30, 80, 30), width=K)
    tallenna(pienenna(im, W, H), "kuva", "kanslian_lattia")


# ------------------------------------------------------------ lunch: the glass and the tray

# The glass (Ruokailu's window): 37 x 73; its inside runs from LASI_YLA to LASI_ALA, the
# inner walls from (LASI_SISA_YLA, LASI_YLA) to (LASI_SISA_ALA, LASI_ALA) on each side.
LW, LH = 37, 73
LASI_YLA, LASI_ALA = 2, 66
LASI_SISA_YLA, LASI_SISA_ALA = 3, 6


def lasi():
    im = Image.new("RGBA", (LW * K, LH * K), (0, 0, 0, 0))
    d = ImageDraw.Draw(im)
    seina = (150, 180, 200, 190)
    ulko = [(1, 0), (LW - 1, 0), (LW - 4, LH - 1), (4, LH - 1)]
    sisa = [(LASI_SISA_YLA, LASI_YLA), (LW - LASI_SISA_YLA, LASI_YLA),
            (LW - LASI_SISA_ALA, LASI_ALA), (LASI_SISA_ALA, LASI_ALA)]
    d.polygon([tuple(s(*p)) for p in ulko], fill=seina)
    d.polygon([tuple(s(*p)) for p in sisa], fill=(235, 245, 250, 40))
    # the thick bottom
    d.rectangle(s(5, LASI_ALA, LW - 5, LH - 2), fill=(170, 200, 215, 210))
    d.line(s(5, LASI_ALA + 0.5, LW - 5, LASI_ALA + 0.5), fill=(220, 235, 245, 230), width=K)
    # the rim and the outline
    d.line([tuple(s(*p)) for p in ulko + [ulko[0]]], fill=(70, 100, 120, 255), width=K)
    # a highlight along the left wall
    d.line(s(5.5, 5, 8, 60), fill=(255, 255, 255, 170), width=int(1.6 * K))
    d.line(s(LW - 7, 8, LW - 8.5, 40), fill=(255, 255, 255, 90), width=K)
    tallenna(pienenna(im, LW, LH), "kuva", "lasi")


def tarjotin():
    """The lunch on its tray, beside the glass: drawn at 96 x 64, stored at 66 x 44."""
    W, H = 96, 64
    im = Image.new("RGBA", (W * K, H * K), (0, 0, 0, 0))
    d = ImageDraw.Draw(im)
    d.rounded_rectangle(s(1, 4, W - 1, H - 1), radius=5 * K, fill=(196, 120, 60),
                        outline=(120, 70, 30), width=K)
    d.rounded_rectangle(s(4, 7, W - 4, H - 4), radius=4 * K, outline=(220, 150, 90), width=K)
    # the plate with a lid of steam: the dish is the word to guess
    d.ellipse(s(8, 9, 58, 59), fill=(250, 250, 246), outline=(150, 150, 160), width=K)
    d.ellipse(s(15, 16, 51, 52), outline=(215, 215, 220), width=K)
    d.ellipse(s(18, 19, 48, 49), fill=(150, 150, 160))
    d.ellipse(s(19, 20, 47, 48), fill=(200, 200, 208))
    d.rounded_rectangle(s(29, 17, 37, 23), radius=2 * K, fill=(120, 120, 130))
    f = ImageFont.truetype(FONTTI, 14 * K)
    d.text(tuple(s(33, 35)), "?", font=f, fill=(90, 90, 100), anchor="mm")
    # a slice of bread, a fork and a knife
    d.rounded_rectangle(s(64, 10, 88, 30), radius=6 * K, fill=(200, 150, 90),
                        outline=(130, 90, 40), width=K)
    d.rounded_rectangle(s(67, 13, 85, 27), radius=4 * K, fill=(120, 80, 50))
    d.rectangle(s(71, 15, 82, 22), fill=(250, 220, 120))
    for x in (68, 78):
        d.line(s(x, 36, x, 58), fill=(170, 170, 180), width=2 * K)
    for dx in (-2, 0, 2):
        d.line(s(68 + dx, 33, 68 + dx, 38), fill=(170, 170, 180), width=K)
    d.rounded_rectangle(s(76.5, 32, 80, 44), radius=K, fill=(190, 190, 200))
    tallenna(pienenna(im, 66, 44), "kuva", "tarjotin")


# ------------------------------------------------------------ the library computer

# The screen's hole in the picture (TietokoneIkkuna): 256 x 160 at (16, 14).
TW, TH = 288, 248
RUUTU = (16, 14, 256, 160)


def tietokone():
    im = Image.new("RGBA", (TW * K, TH * K), (0, 0, 0, 0))
    d = ImageDraw.Draw(im)
    muovi = (214, 208, 190)
    varjo = tumma(muovi, 0.75)
    rx, ry, rw, rh = RUUTU
    # the monitor
    d.rounded_rectangle(s(2, 2, TW - 2, ry + rh + 26), radius=10 * K, fill=muovi,
                        outline=varjo, width=K)
    d.rounded_rectangle(s(5, 5, TW - 5, ry + rh + 23), radius=8 * K, outline=vaalea(muovi, 0.5),
                        width=K)
    # the recess around the glass
    d.rounded_rectangle(s(rx - 6, ry - 6, rx + rw + 6, ry + rh + 6), radius=6 * K,
                        fill=(60, 60, 58), outline=varjo, width=K)
    d.rectangle(s(rx, ry, rx + rw, ry + rh), fill=(0, 0, 0, 0))
    # the maker's badge, the power button and its green light
    ala = ry + rh + 14
    d.rounded_rectangle(s(rx, ala - 4, rx + 40, ala + 4), radius=2 * K, fill=(170, 164, 148))
    f = ImageFont.truetype(FONTTI, 6 * K)
    d.text(tuple(s(rx + 20, ala)), "KALLE", font=f, fill=(90, 84, 70), anchor="mm")
    d.rounded_rectangle(s(TW - 58, ala - 4, TW - 40, ala + 4), radius=2 * K,
                        fill=tumma(muovi, 0.9), outline=varjo, width=K)
    d.ellipse(s(TW - 30, ala - 3.5, TW - 23, ala + 3.5), fill=(40, 230, 60),
              outline=(20, 110, 30), width=K)
    d.ellipse(s(TW - 28.5, ala - 2.5, TW - 26.5, ala - 0.5), fill=(200, 255, 200))
    # the foot
    jalka = ry + rh + 26
    d.polygon([tuple(s(*p)) for p in [(118, jalka), (170, jalka), (180, jalka + 8),
                                       (108, jalka + 8)]], fill=varjo, outline=ULKO)
    # the keyboard
    ky = jalka + 11
    d.rounded_rectangle(s(14, ky, TW - 14, TH - 2), radius=4 * K, fill=muovi, outline=varjo,
                        width=K)
    rivit = [(14, 0), (13, 3), (12, 5), (11, 8)]
    nappi = (236, 232, 220)
    for r, (n, siirto) in enumerate(rivit):
        y = ky + 4 + r * 6
        for i in range(n):
            x = 22 + siirto + i * 14
            d.rounded_rectangle(s(x, y, x + 12, y + 4.6), radius=K, fill=nappi,
                                outline=tumma(nappi, 0.7), width=1)
    # the space bar and the arrow keys
    y = ky + 4 + 4 * 6
    d.rounded_rectangle(s(70, y, 160, y + 4.6), radius=K, fill=nappi, outline=tumma(nappi, 0.7),
                        width=1)
    for x, yy in ((232, y - 6), (218, y), (232, y), (246, y)):
        d.rounded_rectangle(s(x, yy, x + 12, yy + 4.6), radius=K, fill=(200, 196, 184),
                            outline=tumma(nappi, 0.6), width=1)
    im = pienenna(im, TW, TH)
    # the glass of the screen is drawn by the game: keep the hole clear
    for y in range(ry, ry + rh):
        for x in range(rx, rx + rw):
            im.putpixel((x, y), (0, 0, 0, 0))
    tallenna(im, "kuva", "tietokone")


def main():
    jonglooja()
    kanslian_lattia()
    lasi()
    tarjotin()
    tietokone()


if __name__ == "__main__":
    main()
