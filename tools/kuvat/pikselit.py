"""Small pixel-art toolkit shared by the picture generators.

A picture is a grid (list of rows) of colours (r, g, b) or None for empty. Shapes are
filled by testing each pixel's centre, so the same call always gives the same pixels.
"""
import os

from PIL import Image

JUURI = os.path.normpath(os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", ".."))
RES = os.path.join(JUURI, "data", "res")


def uusi(w, h):
    return [[None] * w for _ in range(h)]


def koko(g):
    return len(g[0]), len(g)


def aseta(g, x, y, c):
    w, h = koko(g)
    if 0 <= x < w and 0 <= y < h:
        g[y][x] = c


def hae(g, x, y):
    w, h = koko(g)
    if 0 <= x < w and 0 <= y < h:
        return g[y][x]
    return None


def ellipsissa(x, y, cx, cy, rx, ry):
    dx = (x + 0.5 - cx) / rx
    dy = (y + 0.5 - cy) / ry
    return dx * dx + dy * dy <= 1.0


def ellipsi(g, cx, cy, rx, ry, c, ehto=None):
    w, h = koko(g)
    for y in range(max(0, int(cy - ry) - 1), min(h, int(cy + ry) + 2)):
        for x in range(max(0, int(cx - rx) - 1), min(w, int(cx + rx) + 2)):
            if ellipsissa(x, y, cx, cy, rx, ry) and (ehto is None or ehto(x, y)):
                g[y][x] = c


def nelio(g, x0, y0, x1, y1, c, ehto=None):
    """Filled rectangle, corners inclusive."""
    for y in range(y0, y1 + 1):
        for x in range(x0, x1 + 1):
            if ehto is None or ehto(x, y):
                aseta(g, x, y, c)


def viiva(g, x0, y0, x1, y1, c):
    dx, dy = abs(x1 - x0), -abs(y1 - y0)
    sx, sy = (1 if x0 < x1 else -1), (1 if y0 < y1 else -1)
    e = dx + dy
    while True:
        aseta(g, x0, y0, c)
        if x0 == x1 and y0 == y1:
            return
        e2 = 2 * e
        if e2 >= dy:
            e += dy
            x0 += sx
        if e2 <= dx:
            e += dx
            y0 += sy


def monikulmio(g, pisteet, c):
    w, h = koko(g)
    for y in range(h):
        for x in range(w):
            px, py = x + 0.5, y + 0.5
            sisalla = False
            j = len(pisteet) - 1
            for i in range(len(pisteet)):
                xi, yi = pisteet[i]
                xj, yj = pisteet[j]
                if (yi > py) != (yj > py) and px < (xj - xi) * (py - yi) / (yj - yi) + xi:
                    sisalla = not sisalla
                j = i
            if sisalla:
                g[y][x] = c


def tumma(c, k=0.7):
    return tuple(max(1, int(v * k)) for v in c)


def vaalea(c, k=0.3):
    return tuple(int(v + (255 - v) * k) for v in c)


def sekoita(a, b, t):
    return tuple(int(round(a[i] + (b[i] - a[i]) * t)) for i in range(3))


def kirkkaus(c):
    return 0.3 * c[0] + 0.59 * c[1] + 0.11 * c[2]


def reunusta(g, k=0.35, vahintaan=None, kulmat=False):
    """Draws a dark outline around everything filled: each empty pixel next to the
    figure takes a darkened shade of its darkest neighbour."""
    w, h = koko(g)
    uudet = []
    naapurit = [(-1, 0), (1, 0), (0, -1), (0, 1)]
    if kulmat:
        naapurit += [(-1, -1), (1, -1), (-1, 1), (1, 1)]
    for y in range(h):
        for x in range(w):
            if g[y][x] is not None:
                continue
            vierus = [hae(g, x + dx, y + dy) for dx, dy in naapurit]
            vierus = [v for v in vierus if v is not None]
            if vierus:
                c = min(vierus, key=kirkkaus)
                c = tumma(c, k)
                if vahintaan is not None and kirkkaus(c) > kirkkaus(vahintaan):
                    c = vahintaan
                uudet.append((x, y, c))
    for x, y, c in uudet:
        g[y][x] = c


def peilaa(g):
    return [list(reversed(r)) for r in g]


def kuvaksi(g, tausta=None):
    """RGB picture on `tausta`, or RGBA with transparent empty pixels when tausta is None."""
    w, h = koko(g)
    if tausta is None:
        im = Image.new("RGBA", (w, h), (0, 0, 0, 0))
        for y in range(h):
            for x in range(w):
                if g[y][x] is not None:
                    im.putpixel((x, y), tuple(g[y][x]) + (255,))
    else:
        im = Image.new("RGB", (w, h), tausta)
        for y in range(h):
            for x in range(w):
                if g[y][x] is not None:
                    im.putpixel((x, y), tuple(g[y][x]))
    return im


def tallenna(im, laji, nimi):
    kansio = os.path.join(RES, laji)
    os.makedirs(kansio, exist_ok=True)
    polku = os.path.join(kansio, nimi + ".png")
    # No time stamps or other chunks that change from run to run.
    im.save(polku, optimize=True)
    return polku
