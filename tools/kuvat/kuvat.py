#!/usr/bin/python3
"""The game's other pictures: the main window's gradient (bitmap 101), the status strip's
mug and bell icons (201, 202, 205, 206), the hand cursor (101), the logo, the school
picture of the day's programme, the desks, the ending illustrations (bitmaps 701..704),
the ending banners and the report-card ceremony's decorations. See README.md here.

Run with /usr/bin/python3 (needs Pillow). Writes data/res/.
"""
import math

from PIL import Image, ImageDraw, ImageFont

from pikselit import (aseta, ellipsi, hae, kuvaksi, monikulmio, nelio, reunusta, sekoita,
                      tallenna, tumma, uusi, vaalea, viiva)

FONTTI = "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf"
FONTTI_N = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf"
FONTTI_S = "/usr/share/fonts/truetype/dejavu/DejaVuSerif-Bold.ttf"
ULKO = (36, 30, 40)
K = 4  # supersampling of the larger pictures


def fontti(koko, tiedosto=FONTTI):
    return ImageFont.truetype(tiedosto, koko)


def pienenna(im, w, h):
    return im.resize((w, h), Image.LANCZOS)


def s(*v):
    """Scales coordinates of a supersampled drawing."""
    return [int(round(a * K)) for a in v]


# ------------------------------------------------------------ gradient 101


def liukuvari():
    w, h = 320, 200
    im = Image.new("RGB", (w, h))
    yla = (36, 84, 150)
    ala = (0, 0, 64)  # the window's own dark blue at the bottom
    for y in range(h):
        for x in range(w):
            t = min(1.0, max(0.0, (y / h) * 0.8 + (x / w) * 0.2))
            t = t * t * (3 - 2 * t)
            im.putpixel((x, y), sekoita(yla, ala, t))
    tallenna(im, "bitmap", "101")


# ------------------------------------------------------------ status strip icons


def muki(punainen):
    g = uusi(32, 32)
    runko = (214, 46, 40) if punainen else (150, 152, 164)
    rt = tumma(runko, 0.72)
    rv = vaalea(runko, 0.35)
    # handle
    ellipsi(g, 23.5, 17.0, 6.0, 6.5, runko)
    ellipsi(g, 23.5, 17.0, 3.2, 3.7, None)
    for y in range(32):
        for x in range(32):
            if hae(g, x, y) is not None and x < 20:
                aseta(g, x, y, None)
    # body, a little narrower at the bottom
    monikulmio(g, [(5, 8), (23, 8), (22, 28), (6, 28)], runko)
    for y in range(8, 28):
        aseta(g, 7, y, rv)
        aseta(g, 8, y, rv)
        aseta(g, 21, y, rt)
    # rim and drink
    ellipsi(g, 14.0, 8.0, 9.0, 2.6, vaalea(runko, 0.15))
    ellipsi(g, 14.0, 8.2, 7.4, 1.7, (120, 70, 40) if not punainen else (70, 40, 30))
    ellipsi(g, 14.0, 28.0, 8.0, 1.8, rt)
    if punainen:
        # an exclamation mark: the drink is running out
        nelio(g, 13, 13, 15, 20, (255, 246, 220))
        nelio(g, 13, 22, 15, 24, (255, 246, 220))
    else:
        # steam
        for y, x in ((2, 11), (3, 12), (4, 11), (5, 12), (2, 16), (3, 17), (4, 16), (5, 17)):
            aseta(g, x, y, (200, 200, 210))
    reunusta(g, 0.4, vahintaan=ULKO)
    return kuvaksi(g)


def kello(punainen):
    g = uusi(32, 32)
    runko = (220, 48, 40) if punainen else (156, 158, 170)
    rt = tumma(runko, 0.7)
    rv = vaalea(runko, 0.4)
    # the dome of a school bell seen from the side, clapper below
    ellipsi(g, 15.5, 17.0, 11.5, 12.0, runko, lambda x, y: y <= 17)
    nelio(g, 4, 17, 27, 21, runko)
    nelio(g, 3, 21, 28, 23, rt)
    for y in range(6, 21):
        for x in range(7, 11):
            if hae(g, x, y) == runko and (x - 7) < 2 + (y - 6) // 6:
                aseta(g, x, y, rv)
    for y in range(5, 22):
        for x in range(22, 29):
            if hae(g, x, y) == runko and x >= 24 - (y - 5) // 8:
                aseta(g, x, y, rt)
    nelio(g, 14, 3, 17, 5, rt)  # the mount
    ellipsi(g, 15.5, 25.5, 2.6, 2.4, tumma(runko, 0.55))
    if punainen:
        # ringing lines
        for a, b in (((1, 9), (2, 11)), ((0, 14), (2, 15)), ((30, 9), (29, 11)),
                     ((31, 14), (29, 15))):
            viiva(g, a[0], a[1], b[0], b[1], (250, 200, 40))
    reunusta(g, 0.4, vahintaan=ULKO)
    return kuvaksi(g)


# ------------------------------------------------------------ hand cursor

KASI = [
    "     XX         ",
    "    X..X        ",
    "    X..X        ",
    "    X..X        ",
    "    X..X        ",
    "    X..XXX      ",
    "    X..X..XXX   ",
    "    X..X..X..XX ",
    "XXX X..X..X..X.X",
    "X..XX........X.X",
    "X...X..........X",
    " X..X..........X",
    "  X............X",
    "  X............X",
    "   X...........X",
    "   X..........X ",
    "    X.........X ",
    "    X.........X ",
    "     X.......X  ",
    "     X.......X  ",
    "     XXXXXXXXX  ",
]
# Where the finger tip's first white pixel lies in the 32x32 cursor picture; Hahmokuvat.h
# carries the same point as the cursor's hotspot.
KASI_X, KASI_Y = 2, 1


def kasikursori():
    im = Image.new("RGBA", (32, 32), (0, 0, 0, 0))
    for y, rivi in enumerate(KASI):
        for x, c in enumerate(rivi):
            if c == "X":
                im.putpixel((KASI_X + x, KASI_Y + y), (8, 8, 12, 255))
            elif c == ".":
                im.putpixel((KASI_X + x, KASI_Y + y), (255, 255, 255, 255))
    # The tip of the index finger: the top middle of the finger.
    tip = (KASI_X + 5, KASI_Y + 1)
    assert im.getpixel(tip)[:3] == (255, 255, 255)
    tallenna(im, "cursor", "101")
    return tip


# ------------------------------------------------------------ logo


def logo():
    w, h = 150, 32
    im = Image.new("RGBA", (w * K, h * K), (0, 0, 0, 0))
    d = ImageDraw.Draw(im)
    # a pencil leaning over the text's first letter
    kyna = [(6, 27), (10, 29), (24, 5), (20, 3)]
    d.polygon([tuple(s(*p)) for p in kyna], fill=(250, 196, 40), outline=(60, 40, 20),
              width=K)
    d.polygon([tuple(s(*p)) for p in [(6, 27), (10, 29), (6, 31)]], fill=(240, 210, 170),
              outline=(60, 40, 20), width=K)
    d.polygon([tuple(s(*p)) for p in [(20, 3), (24, 5), (25.5, 2.5), (21.5, 0.5)]],
              fill=(236, 120, 140), outline=(60, 40, 20), width=K)
    f = fontti(24 * K)
    teksti = "Tolvakko"
    x, y = 28 * K, 1 * K
    for dx in range(-2 * K, 2 * K + 1, K):
        for dy in range(-2 * K, 2 * K + 1, K):
            d.text((x + dx, y + dy), teksti, font=f, fill=(20, 30, 70, 255))
    # the letters filled with a blue gradient
    maski = Image.new("L", im.size, 0)
    ImageDraw.Draw(maski).text((x, y), teksti, font=f, fill=255)
    tayte = Image.new("RGBA", im.size)
    for yy in range(im.size[1]):
        c = sekoita((120, 200, 255), (30, 90, 200), yy / im.size[1])
        ImageDraw.Draw(tayte).line([(0, yy), (im.size[0], yy)], fill=c + (255,))
    im.paste(tayte, (0, 0), maski)
    tallenna(pienenna(im, w, h), "kuva", "logo")


# ------------------------------------------------------------ school picture


def koulu3d():
    W, H = 400, 300
    im = Image.new("RGB", (W * K, H * K))
    d = ImageDraw.Draw(im)
    for y in range(H * K):
        t = y / (H * K * 0.62)
        d.line([(0, y), (W * K, y)], fill=sekoita((150, 200, 246), (226, 242, 255), min(1, t)))
    # a couple of clouds
    for cx, cy, r in ((60, 40, 14), (78, 36, 18), (98, 42, 13), (300, 30, 12), (318, 26, 15),
                      (336, 31, 11)):
        d.ellipse(s(cx - r, cy - r * 0.7, cx + r, cy + r * 0.7), fill=(250, 252, 255))
    # lawn
    d.polygon([tuple(s(*p)) for p in [(0, 190), (400, 170), (400, 300), (0, 300)]],
              fill=(170, 214, 130))
    d.polygon([tuple(s(*p)) for p in [(0, 230), (400, 205), (400, 300), (0, 300)]],
              fill=(186, 224, 146))
    # the building: front face and the right side face
    fx0, fx1, fy0, fy1 = 190, 350, 92, 206
    syv = 34  # depth of the side face
    tiili = (184, 92, 64)
    d.polygon([tuple(s(*p)) for p in [(fx1, fy0), (fx1 + syv, fy0 - 18), (fx1 + syv, fy1 - 18),
                                      (fx1, fy1)]], fill=tumma(tiili, 0.78), outline=ULKO)
    d.rectangle(s(fx0, fy0, fx1, fy1), fill=tiili, outline=ULKO, width=K)
    # flat roof with an edge
    d.polygon([tuple(s(*p)) for p in [(fx0 - 4, fy0), (fx0 + syv - 4, fy0 - 18),
                                      (fx1 + syv + 4, fy0 - 18), (fx1 + 4, fy0)]],
              fill=(96, 96, 108), outline=ULKO)
    d.rectangle(s(fx0 - 4, fy0 - 1, fx1 + 4, fy0 + 4), fill=(120, 120, 132), outline=ULKO)
    # brick lines
    for y in range(fy0 + 10, fy1, 6):
        d.line(s(fx0 + 1, y, fx1 - 1, y), fill=tumma(tiili, 0.9), width=1)
    # windows, two floors
    for rivi, wy in enumerate((108, 150)):
        for i in range(6):
            wx = fx0 + 10 + i * 25
            if rivi == 1 and i in (2, 3):
                continue
            d.rectangle(s(wx, wy, wx + 17, wy + 24), fill=(236, 236, 230), outline=ULKO, width=K)
            d.rectangle(s(wx + 2, wy + 2, wx + 15, wy + 22), fill=(120, 170, 214))
            d.line(s(wx + 8.5, wy + 2, wx + 8.5, wy + 22), fill=(236, 236, 230), width=K)
            d.line(s(wx + 2, wy + 9, wx + 15, wy + 9), fill=(236, 236, 230), width=K)
            d.polygon([tuple(s(*p)) for p in [(wx + 3, wy + 21), (wx + 7, wy + 3),
                                              (wx + 8, wy + 3), (wx + 4, wy + 21)]],
                      fill=(190, 220, 246))
    for i in range(2):
        for rivi, wy in enumerate((100, 142)):
            x0 = fx1 + 8 + i * 14
            dy = -(x0 - fx1) * 18 / syv
            d.polygon([tuple(s(*p)) for p in [(x0, wy + dy + 8), (x0 + 9, wy + dy + 3),
                                              (x0 + 9, wy + dy + 25), (x0, wy + dy + 30)]],
                      fill=(100, 146, 190), outline=ULKO)
    # the entrance with a canopy and a sign
    ex = fx0 + 60
    d.rectangle(s(ex, 166, ex + 40, 206), fill=(90, 70, 56), outline=ULKO, width=K)
    d.rectangle(s(ex + 3, 170, ex + 19, 206), fill=(140, 190, 220), outline=ULKO, width=K)
    d.rectangle(s(ex + 21, 170, ex + 37, 206), fill=(140, 190, 220), outline=ULKO, width=K)
    d.polygon([tuple(s(*p)) for p in [(ex - 8, 166), (ex + 48, 166), (ex + 44, 158),
                                      (ex - 4, 158)]], fill=(70, 80, 96), outline=ULKO)
    d.rectangle(s(ex - 4, 140, ex + 44, 154), fill=(250, 250, 240), outline=ULKO, width=K)
    f = fontti(9 * K)
    d.text(tuple(s(ex + 20, 147.5)), "KOULU", font=f, fill=(30, 50, 110), anchor="mm")
    # steps and path
    d.rectangle(s(ex - 4, 206, ex + 44, 211), fill=(170, 170, 176), outline=ULKO, width=K)
    d.polygon([tuple(s(*p)) for p in [(ex, 211), (ex + 40, 211), (ex + 70, 300),
                                      (ex - 40, 300)]], fill=(214, 204, 180))
    # flagpole with the flag
    d.rectangle(s(160, 60, 162, 204), fill=(236, 236, 240), outline=ULKO)
    d.rectangle(s(163, 62, 195, 82), fill=(255, 255, 255), outline=(150, 150, 160))
    d.rectangle(s(163, 69, 195, 75), fill=(0, 53, 128))
    d.rectangle(s(172, 62, 178, 82), fill=(0, 53, 128))
    # birches
    for bx, by, k in ((372, 212, 1.0), (26, 236, 1.2), (360, 226, 0.8)):
        d.rectangle(s(bx - 2 * k, by - 60 * k, bx + 2 * k, by), fill=(244, 244, 240),
                    outline=ULKO)
        for j in range(5):
            yy = by - 10 * k - j * 10 * k
            d.line(s(bx - 2 * k, yy, bx, yy), fill=(40, 40, 40), width=K)
        for cx, cy, r in ((0, -62, 16), (-10, -52, 13), (11, -50, 13), (0, -44, 12)):
            d.ellipse(s(bx + cx * k - r * k, by + cy * k - r * k, bx + cx * k + r * k,
                        by + cy * k + r * k), fill=(96, 170, 70), outline=(60, 120, 50))
    # bushes by the wall
    for bx in range(fx0 + 4, fx1, 18):
        if ex - 10 < bx < ex + 50:
            continue
        d.ellipse(s(bx - 8, 198, bx + 8, 212), fill=(80, 150, 70), outline=(50, 100, 45))
    tallenna(pienenna(im, W, H), "kuva", "koulu3d")


# ------------------------------------------------------------ desks


def pulpetti():
    lattia = (224, 224, 224)
    im = Image.new("RGB", (40 * K, 40 * K), lattia)
    d = ImageDraw.Draw(im)
    puu = (204, 160, 104)
    # chair: seat and back, seen from above
    d.rounded_rectangle(s(8, 20, 31, 33), radius=3 * K, fill=(70, 110, 170), outline=ULKO,
                        width=K)
    d.rounded_rectangle(s(7, 33, 32, 37), radius=2 * K, fill=(56, 90, 146), outline=ULKO,
                        width=K)
    # desk top
    d.rectangle(s(1, 1, 38, 16), fill=(150, 110, 70), outline=ULKO, width=K)
    d.rectangle(s(2, 2, 37, 13), fill=puu)
    for x in (9, 20, 31):
        d.line(s(2, x / 3 + 2, 37, x / 3 + 2), fill=tumma(puu, 0.92), width=1)
    # an open exercise book and a pencil
    d.rectangle(s(6, 4, 17, 11), fill=(250, 250, 246), outline=(120, 120, 130), width=1)
    d.rectangle(s(17, 4, 28, 11), fill=(250, 250, 246), outline=(120, 120, 130), width=1)
    for y in (6, 8, 10):
        d.line(s(7, y, 16, y), fill=(150, 180, 220), width=1)
        d.line(s(18, y, 27, y), fill=(150, 180, 220), width=1)
    d.line(s(30, 11, 35, 5), fill=(240, 190, 40), width=int(1.5 * K))
    d.line(s(35, 5, 36, 4), fill=(60, 40, 30), width=K)
    tallenna(pienenna(im, 40, 40), "kuva", "pulpetti")


def rehtorin_poyta():
    W, H = 280, 41
    lattia = (192, 192, 192)
    im = Image.new("RGB", (W * K, H * K), lattia)
    d = ImageDraw.Draw(im)
    # the wall behind: wood panel and a bookshelf
    d.rectangle(s(0, 0, W, 9), fill=(150, 110, 76))
    d.line(s(0, 9.5, W, 9.5), fill=ULKO, width=K)
    vari = [(170, 50, 50), (50, 90, 160), (60, 130, 70), (200, 170, 60), (120, 70, 130),
            (90, 60, 40), (230, 230, 220)]
    x = 150
    i = 0
    while x < 272:
        bw = 3 + (i * 7) % 3
        d.rectangle(s(x, 1 + (i % 3 == 0), x + bw, 8), fill=vari[i % len(vari)],
                    outline=ULKO)
        x += bw + 1
        i += 1
    # a certificate on the wall
    d.rectangle(s(90, 1, 112, 8), fill=(240, 230, 200), outline=(150, 110, 40), width=K)
    # the principal's chair
    d.rounded_rectangle(s(4, 11, 38, 30), radius=5 * K, fill=(90, 40, 40), outline=ULKO,
                        width=K)
    # the desk
    puu = (140, 86, 50)
    d.rectangle(s(44, 12, 236, 38), fill=tumma(puu, 0.8), outline=ULKO, width=K)
    d.rectangle(s(46, 13, 234, 34), fill=puu)
    d.rectangle(s(70, 15, 150, 31), fill=(60, 100, 70), outline=tumma(puu, 0.6))  # desk pad
    # papers, a pen, a phone, a lamp and a name plate
    d.polygon([tuple(s(*p)) for p in [(80, 17), (100, 16), (101, 29), (81, 30)]],
              fill=(250, 250, 250), outline=(150, 150, 160))
    for y in (19, 21, 23, 25, 27):
        d.line(s(83, y, 98, y - 0.3), fill=(160, 160, 170), width=1)
    d.line(s(106, 28, 118, 20), fill=(30, 30, 60), width=K)
    d.rectangle(s(160, 16, 176, 28), fill=(40, 40, 44), outline=ULKO, width=K)
    d.rectangle(s(162, 17, 174, 21), fill=(70, 70, 76))
    d.ellipse(s(200, 15, 214, 29), fill=(40, 110, 60), outline=ULKO, width=K)
    d.ellipse(s(204, 19, 210, 25), fill=(250, 236, 150))
    d.rectangle(s(118, 30, 150, 37), fill=(220, 190, 90), outline=ULKO, width=K)
    f = fontti(int(5.5 * K))
    d.text(tuple(s(134, 33.6)), "REHTORI", font=f, fill=(40, 30, 20), anchor="mm")
    # a potted plant in the corner
    d.ellipse(s(250, 14, 274, 38), fill=(70, 140, 60), outline=(40, 90, 40), width=K)
    d.ellipse(s(257, 21, 267, 31), fill=(100, 170, 80))
    tallenna(pienenna(im, W, H), "kuva", "rehtorin_poyta")


# ------------------------------------------------------------ ending illustrations


def kuvitus_pohja(ylä, ala):
    W, H = 128, 160
    im = Image.new("RGB", (W * K, H * K))
    d = ImageDraw.Draw(im)
    for y in range(H * K):
        d.line([(0, y), (W * K, y)], fill=sekoita(ylä, ala, y / (H * K)))
    return im, d


def kehys(im):
    im = pienenna(im, 128, 160)
    d = ImageDraw.Draw(im)
    d.rectangle([0, 0, 127, 159], outline=ULKO)
    return im


def todistus(d, x, y, w, h, kulma=0):
    d.rectangle(s(x, y, x + w, y + h), fill=(252, 250, 240), outline=ULKO, width=K)
    f = fontti(int(6 * K), FONTTI_S)
    d.text(tuple(s(x + w / 2, y + 6)), "TODISTUS", font=f, fill=(30, 30, 40), anchor="mm")
    for i in range(5):
        yy = y + 14 + i * 7
        d.line(s(x + 5, yy, x + w - 16, yy), fill=(160, 160, 170), width=K)


def kuvitus_luokalle():
    """701: the year failed; a rain cloud over a report card full of fours."""
    im, d = kuvitus_pohja((120, 130, 150), (190, 196, 206))
    # rain
    for i in range(26):
        x = (i * 37) % 128
        y = 40 + (i * 53) % 110
        d.line(s(x, y, x - 3, y + 8), fill=(90, 110, 160), width=K)
    # cloud
    for cx, cy, r in ((40, 30, 18), (62, 22, 22), (86, 30, 18), (62, 36, 18)):
        d.ellipse(s(cx - r, cy - r, cx + r, cy + r), fill=(96, 100, 116))
    d.rectangle(s(24, 30, 100, 48), fill=(96, 100, 116))
    # a lightning bolt
    d.polygon([tuple(s(*p)) for p in [(70, 46), (60, 66), (68, 66), (58, 86), (80, 60),
                                      (72, 60), (80, 46)]], fill=(250, 220, 60),
              outline=ULKO)
    todistus(d, 20, 92, 88, 56)
    f = fontti(int(8 * K))
    for i in range(4):
        d.text(tuple(s(98, 106 + i * 7)), "4", font=f, fill=(210, 30, 30), anchor="mm")
    tallenna(kehys(im), "bitmap", "701")


def kuvitus_nestehukka():
    """702: dehydration; the ambulance takes Eetu to hospital."""
    im, d = kuvitus_pohja((160, 200, 236), (230, 240, 250))
    d.rectangle(s(0, 118, 128, 160), fill=(110, 110, 118))
    for x in range(4, 128, 24):
        d.rectangle(s(x, 137, x + 12, 139), fill=(240, 240, 240))
    # the sun, hot and dry
    d.ellipse(s(90, 10, 116, 36), fill=(255, 210, 60), outline=(230, 150, 40), width=K)
    for i in range(10):
        a = i * math.pi / 5
        d.line(s(103 + 17 * math.cos(a), 23 + 17 * math.sin(a), 103 + 23 * math.cos(a),
                 23 + 23 * math.sin(a)), fill=(240, 170, 40), width=K)
    # an empty glass
    d.polygon([tuple(s(*p)) for p in [(12, 30), (34, 30), (31, 60), (15, 60)]],
              fill=(226, 240, 250), outline=ULKO)
    d.line(s(16, 56, 30, 56), fill=(150, 190, 230), width=K)
    # ambulance
    d.rounded_rectangle(s(10, 76, 92, 126), radius=4 * K, fill=(250, 250, 250), outline=ULKO,
                        width=K)
    d.polygon([tuple(s(*p)) for p in [(92, 88), (108, 90), (118, 106), (118, 126), (92, 126)]],
              fill=(250, 250, 250), outline=ULKO)
    d.polygon([tuple(s(*p)) for p in [(95, 92), (107, 93), (114, 106), (95, 106)]],
              fill=(130, 180, 220), outline=ULKO)
    for i in range(10):
        c = (250, 220, 30) if i % 2 else (60, 170, 70)
        d.rectangle(s(10 + i * 8.2, 108, 18.2 + i * 8.2, 116), fill=c)
    d.rectangle(s(10, 108, 92, 116), outline=ULKO, width=K)
    d.rectangle(s(42, 84, 60, 102), fill=(250, 250, 250))
    d.rectangle(s(48, 86, 54, 100), fill=(60, 170, 70))
    d.rectangle(s(44, 90, 58, 96), fill=(60, 170, 70))
    d.rectangle(s(30, 70, 42, 76), fill=(60, 120, 250), outline=ULKO, width=K)
    d.line(s(26, 66, 28, 70), fill=(60, 120, 250), width=K)
    d.line(s(46, 66, 44, 70), fill=(60, 120, 250), width=K)
    f = fontti(int(5 * K))
    d.text(tuple(s(51, 80)), "AMBULANSSI", font=f, fill=(40, 90, 50), anchor="mm")
    for cx in (30, 100):
        d.ellipse(s(cx - 9, 117, cx + 9, 135), fill=(40, 40, 44), outline=ULKO, width=K)
        d.ellipse(s(cx - 4, 122, cx + 4, 130), fill=(190, 190, 196))
    tallenna(kehys(im), "bitmap", "702")


def kuvitus_myohassa():
    """703: late for a lesson; the clock is past the hour and the door is shut."""
    im, d = kuvitus_pohja((236, 226, 200), (214, 200, 170))
    # the classroom door
    d.rectangle(s(70, 50, 122, 160), fill=(150, 100, 60), outline=ULKO, width=K)
    d.rectangle(s(76, 58, 116, 100), fill=(170, 120, 76), outline=tumma((150, 100, 60), 0.7),
                width=K)
    d.rectangle(s(80, 62, 112, 84), fill=(170, 210, 236), outline=ULKO, width=K)
    d.ellipse(s(74, 108, 82, 116), fill=(220, 200, 80), outline=ULKO, width=K)
    d.rectangle(s(84, 40, 110, 48), fill=(250, 250, 250), outline=ULKO, width=K)
    f = fontti(int(6 * K))
    d.text(tuple(s(97, 44)), "205", font=f, fill=(30, 30, 30), anchor="mm")
    # the clock: 8.11
    cx, cy, r = 36, 46, 28
    d.ellipse(s(cx - r, cy - r, cx + r, cy + r), fill=(250, 250, 250), outline=ULKO,
              width=2 * K)
    d.ellipse(s(cx - r + 3, cy - r + 3, cx + r - 3, cy + r - 3), outline=(200, 40, 40),
              width=K)
    for i in range(12):
        a = i * math.pi / 6
        d.line(s(cx + (r - 8) * math.sin(a), cy - (r - 8) * math.cos(a),
                 cx + (r - 4) * math.sin(a), cy - (r - 4) * math.cos(a)), fill=ULKO, width=K)
    am = 2 * math.pi * 11 / 60
    ah = 2 * math.pi * (8 + 11 / 60) / 12
    d.line(s(cx, cy, cx + 20 * math.sin(am), cy - 20 * math.cos(am)), fill=ULKO, width=2 * K)
    d.line(s(cx, cy, cx + 13 * math.sin(ah), cy - 13 * math.cos(ah)), fill=ULKO, width=3 * K)
    d.ellipse(s(cx - 2, cy - 2, cx + 2, cy + 2), fill=(200, 40, 40))
    # a big exclamation mark and running lines
    f = fontti(int(40 * K))
    d.text(tuple(s(36, 118)), "!", font=f, fill=(210, 40, 40), anchor="mm",
           stroke_width=K, stroke_fill=ULKO)
    for y in (140, 146, 152):
        d.line(s(6, y, 40, y), fill=(160, 140, 110), width=K)
    tallenna(kehys(im), "bitmap", "703")


def kuvitus_kesa():
    """704: the good ending; summer and a new moped."""
    im, d = kuvitus_pohja((110, 180, 246), (200, 232, 255))
    d.ellipse(s(84, 8, 118, 42), fill=(255, 220, 70), outline=(240, 170, 40), width=K)
    for i in range(12):
        a = i * math.pi / 6
        d.line(s(101 + 21 * math.cos(a), 25 + 21 * math.sin(a), 101 + 28 * math.cos(a),
                 25 + 28 * math.sin(a)), fill=(250, 190, 40), width=K)
    d.polygon([tuple(s(*p)) for p in [(0, 96), (128, 84), (128, 160), (0, 160)]],
              fill=(120, 196, 90))
    d.polygon([tuple(s(*p)) for p in [(0, 128), (128, 118), (128, 146), (0, 156)]],
              fill=(150, 150, 156))
    # a birch
    d.rectangle(s(14, 30, 19, 112), fill=(244, 244, 240), outline=ULKO)
    for y in (44, 60, 78, 96):
        d.line(s(14, y, 17, y), fill=(40, 40, 40), width=K)
    for cx, cy, r in ((16, 28, 16), (6, 40, 11), (27, 42, 12), (16, 48, 10)):
        d.ellipse(s(cx - r, cy - r, cx + r, cy + r), fill=(100, 180, 70),
                  outline=(60, 130, 50))
    # the moped
    punainen = (220, 40, 40)
    for cx in (48, 100):
        d.ellipse(s(cx - 12, 118, cx + 12, 142), fill=(40, 40, 44), outline=ULKO, width=K)
        d.ellipse(s(cx - 6, 124, cx + 6, 136), fill=(200, 200, 206), outline=ULKO)
    d.polygon([tuple(s(*p)) for p in [(40, 122), (58, 106), (86, 106), (96, 120), (70, 124)]],
              fill=punainen, outline=ULKO)
    d.rounded_rectangle(s(56, 100, 84, 107), radius=3 * K, fill=(40, 40, 44), outline=ULKO,
                        width=K)
    d.line(s(94, 120, 100, 130), fill=(120, 120, 130), width=2 * K)
    d.line(s(88, 108, 96, 86), fill=(120, 120, 130), width=2 * K)
    d.line(s(90, 86, 102, 84), fill=(40, 40, 44), width=2 * K)
    d.polygon([tuple(s(*p)) for p in [(96, 92), (106, 94), (102, 104), (93, 102)]],
              fill=punainen, outline=ULKO)
    d.ellipse(s(103, 94, 109, 100), fill=(255, 250, 180), outline=ULKO)
    d.line(s(46, 130, 30, 132), fill=(150, 150, 160), width=2 * K)
    # bows on the moped: a present
    d.polygon([tuple(s(*p)) for p in [(70, 104), (62, 96), (62, 104)]], fill=(250, 210, 40),
              outline=ULKO)
    d.polygon([tuple(s(*p)) for p in [(70, 104), (78, 96), (78, 104)]], fill=(250, 210, 40),
              outline=ULKO)
    tallenna(kehys(im), "bitmap", "704")


# ------------------------------------------------------------ banners


def banneri(nimi, teksti, yla, ala, koriste):
    W, H = 376, 56
    im = Image.new("RGB", (W * K, H * K))
    d = ImageDraw.Draw(im)
    for y in range(H * K):
        d.line([(0, y), (W * K, y)], fill=sekoita(yla, ala, y / (H * K)))
    koriste(d, W, H)
    f = fontti(26 * K)
    d.text((W * K / 2, H * K / 2), teksti, font=f, fill=(255, 255, 255), anchor="mm",
           stroke_width=2 * K, stroke_fill=(40, 30, 50))
    im = pienenna(im, W, H)
    ImageDraw.Draw(im).rectangle([0, 0, W - 1, H - 1], outline=ULKO)
    tallenna(im, "kuva", nimi)


def aurinko_koriste(d, W, H):
    for i in range(16):
        a = i * math.pi / 8
        p = [(24, 28), (24 + 400 * math.cos(a - 0.09), 28 + 400 * math.sin(a - 0.09)),
             (24 + 400 * math.cos(a + 0.09), 28 + 400 * math.sin(a + 0.09))]
        d.polygon([tuple(s(*q)) for q in p], fill=(255, 214, 90))
    d.ellipse(s(8, 12, 40, 44), fill=(255, 236, 120), outline=(240, 160, 40), width=K)
    # birch leaves at the right end
    for i, (x, y) in enumerate(((340, 14), (356, 24), (336, 34), (352, 42), (364, 10))):
        d.ellipse(s(x - 7, y - 4, x + 7, y + 4), fill=(110, 190, 70), outline=(60, 120, 40),
                  width=K)


def sade_koriste(d, W, H):
    for cx, cy, r in ((30, 14, 14), (50, 10, 16), (70, 16, 12), (320, 12, 14), (342, 8, 16),
                      (362, 14, 12)):
        d.ellipse(s(cx - r, cy - r, cx + r, cy + r), fill=(90, 96, 112))
    for i in range(40):
        x = (i * 53) % W
        y = 18 + (i * 29) % 40
        d.line(s(x, y, x - 2, y + 6), fill=(150, 170, 210), width=K)


# ------------------------------------------------------------ the ceremony's decorations


def vaakuna():
    """The school's coat of arms above the lectern: an open book under an oak leaf."""
    W, H = 40, 44
    im = Image.new("RGBA", (W * K, H * K), (0, 0, 0, 0))
    d = ImageDraw.Draw(im)
    kilpi = [(2, 2), (38, 2), (38, 22), (30, 34), (20, 42), (10, 34), (2, 22)]
    d.polygon([tuple(s(*p)) for p in kilpi], fill=(30, 60, 140), outline=(240, 200, 60))
    d.line([tuple(s(*p)) for p in kilpi + [kilpi[0]]], fill=(240, 200, 60), width=2 * K)
    # book
    d.polygon([tuple(s(*p)) for p in [(8, 22), (20, 26), (20, 34), (8, 30)]],
              fill=(250, 250, 240), outline=ULKO)
    d.polygon([tuple(s(*p)) for p in [(32, 22), (20, 26), (20, 34), (32, 30)]],
              fill=(236, 236, 226), outline=ULKO)
    # oak leaf
    lehti = [(20, 5), (24, 8), (23, 11), (27, 12), (24, 15), (26, 18), (21, 19), (20, 23),
             (19, 19), (14, 18), (16, 15), (13, 12), (17, 11), (16, 8)]
    d.polygon([tuple(s(*p)) for p in lehti], fill=(240, 200, 60), outline=ULKO)
    d.line(s(20, 7, 20, 22), fill=(170, 130, 30), width=K)
    tallenna(pienenna(im, W, H), "kuva", "vaakuna")


def lippu():
    """The Finnish flag on a table stand."""
    W, H = 40, 60
    im = Image.new("RGBA", (W * K, H * K), (0, 0, 0, 0))
    d = ImageDraw.Draw(im)
    d.rectangle(s(6, 4, 8, 54), fill=(190, 160, 90), outline=ULKO)
    d.ellipse(s(4, 1, 10, 7), fill=(240, 200, 60), outline=ULKO)
    d.rectangle(s(2, 53, 14, 58), fill=(120, 90, 60), outline=ULKO)
    # the flag hangs in a gentle wave
    for x in range(9 * K, 38 * K):
        t = (x - 9 * K) / (29 * K)
        dy = math.sin(t * math.pi * 1.5) * 1.5 * K
        for y in range(int(8 * K + dy), int(28 * K + dy)):
            yy = (y - dy) / K
            xx = x / K
            sininen = 15 <= yy < 21 or 17 <= xx < 23
            d.point((x, y), fill=(0, 53, 128) if sininen else (252, 252, 255))
    im2 = pienenna(im, W, H)
    d2 = ImageDraw.Draw(im2)
    d2.line([(9, 8), (9, 27)], fill=(150, 150, 160))
    tallenna(im2, "kuva", "lippu")


def koivunoksat():
    """Birch branches and lupins in a vase, the spring festival's decoration."""
    W, H = 40, 60
    im = Image.new("RGBA", (W * K, H * K), (0, 0, 0, 0))
    d = ImageDraw.Draw(im)
    for x0, x1, y1 in ((20, 8, 6), (20, 32, 8), (20, 18, 2), (20, 26, 14), (20, 12, 16)):
        d.line(s(x0, 40, x1, y1), fill=(120, 90, 70), width=K)
    lehdet = [(8, 6), (11, 10), (14, 16), (32, 8), (29, 12), (26, 14), (18, 3), (19, 9),
              (12, 16), (16, 22), (24, 20), (6, 12), (34, 14), (22, 4), (27, 24), (13, 26)]
    for x, y in lehdet:
        d.ellipse(s(x - 3, y - 2, x + 3, y + 2), fill=(120, 200, 80), outline=(70, 140, 50))
    # lupins
    for x, c in ((15, (150, 90, 200)), (25, (230, 120, 180))):
        for j in range(6):
            d.ellipse(s(x - 2 + (j % 2) * 0.5, 18 + j * 3, x + 2, 21 + j * 3), fill=c,
                      outline=tumma(c, 0.7))
    # vase
    d.polygon([tuple(s(*p)) for p in [(12, 36), (28, 36), (30, 46), (26, 58), (14, 58),
                                      (10, 46)]], fill=(70, 140, 200), outline=ULKO)
    d.line(s(12, 44, 28, 44), fill=(230, 230, 240), width=K)
    tallenna(pienenna(im, W, H), "kuva", "koivunoksat")


def main():
    liukuvari()
    tallenna(muki(True), "icon", "201")
    tallenna(muki(False), "icon", "202")
    tallenna(kello(True), "icon", "205")
    tallenna(kello(False), "icon", "206")
    tip = kasikursori()
    print("hand cursor hotspot", tip)
    logo()
    koulu3d()
    pulpetti()
    rehtorin_poyta()
    kuvitus_luokalle()
    kuvitus_nestehukka()
    kuvitus_myohassa()
    kuvitus_kesa()
    banneri("banneri_hyva", "Hyvää kesälomaa!", (255, 200, 70), (250, 140, 50),
            aurinko_koriste)
    banneri("banneri_huono", "Voi harmi...", (90, 100, 130), (50, 56, 80), sade_koriste)
    vaakuna()
    lippu()
    koivunoksat()


if __name__ == "__main__":
    main()
