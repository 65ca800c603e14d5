#!/usr/bin/env python3
# SPDX-FileCopyrightText: 2026-2027 Zyrabon developers
# SPDX-License-Identifier: GPL-3.0-or-later
"""Generates every picture and sound of Zyrabon.

Run from anywhere:  python3 resources/make_assets.py

Only the Python 3 standard library is used (zlib/struct for PNG, wave for
WAV), so the assets can be rebuilt on any machine.  All randomness comes
from a tiny fixed-seed generator, so the output is deterministic.
"""

import math
import os
import struct
import wave
import zlib

OUT = os.path.dirname(os.path.abspath(__file__))


# ---------------------------------------------------------------------------
# Small helpers
# ---------------------------------------------------------------------------

class Rng:
    """Minimal LCG: the same numbers on every Python version."""

    def __init__(self, seed):
        self.state = seed & 0xFFFFFFFF

    def next(self):
        self.state = (self.state * 1664525 + 1013904223) & 0xFFFFFFFF
        return self.state / 4294967296.0


def clamp8(v):
    return max(0, min(255, int(round(v))))


def mix(a, b, t):
    return tuple(a[i] + (b[i] - a[i]) * t for i in range(len(a)))


class Canvas:
    """RGBA image held as a list of rows of [r, g, b, a] floats."""

    def __init__(self, w, h, colour=(0, 0, 0, 255)):
        self.w, self.h = w, h
        self.px = [[list(colour) for _ in range(w)] for _ in range(h)]

    def set(self, x, y, c):
        if 0 <= x < self.w and 0 <= y < self.h:
            self.px[y][x] = [c[0], c[1], c[2], c[3] if len(c) > 3 else 255]

    def get(self, x, y):
        return self.px[y][x]

    def blend(self, x, y, c, cover):
        """Paint colour c over the pixel with coverage 0..1 (alpha kept)."""
        if cover <= 0 or not (0 <= x < self.w and 0 <= y < self.h):
            return
        p = self.px[y][x]
        for i in range(3):
            p[i] = p[i] + (c[i] - p[i]) * min(1.0, cover)

    def save(self, name):
        raw = bytearray()
        for row in self.px:
            raw.append(0)  # filter type "none" for every scanline
            for p in row:
                raw.extend(clamp8(v) for v in p)

        def chunk(tag, data):
            body = tag + data
            return (struct.pack(">I", len(data)) + body
                    + struct.pack(">I", zlib.crc32(body) & 0xFFFFFFFF))

        # colour type 6 = RGBA, 8 bit per channel
        ihdr = struct.pack(">IIBBBBB", self.w, self.h, 8, 6, 0, 0, 0)
        data = (b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", ihdr)
                + chunk(b"IDAT", zlib.compress(bytes(raw), 9))
                + chunk(b"IEND", b""))
        with open(os.path.join(OUT, name), "wb") as f:
            f.write(data)


# ---------------------------------------------------------------------------
# Arcade lettering
#
# Letters are built from rectangles, thick diagonal bands and chamfered
# corners, parameterised by width W, height H, stem width sx and bar height
# sy.  That way the title and the two smaller banners share one typeface,
# with edges on whole pixels (crisp) and only the diagonals anti-aliased.
# ---------------------------------------------------------------------------

def rect(x0, y0, x1, y1):
    return [(x0, y0), (x1, y0), (x1, y1), (x0, y1)]


def band(x0, y0, x1, y1, thick):
    """Thick line between two centre points with horizontal end caps."""
    length = math.hypot(x1 - x0, y1 - y0)
    hw = thick / 2.0 * length / abs(y1 - y0)
    return [(x0 - hw, y0), (x0 + hw, y0), (x1 + hw, y1), (x1 - hw, y1)]


def inside(poly, x, y):
    hit = False
    n = len(poly)
    for i in range(n):
        xa, ya = poly[i]
        xb, yb = poly[(i + 1) % n]
        if (ya > y) != (yb > y):
            if x < xa + (y - ya) * (xb - xa) / (yb - ya):
                hit = not hit
    return hit


def glyph(ch, W, H, sx, sy, c):
    """Returns (advance width, polygons to fill, polygons to cut away)."""
    m = (H - sy) // 2                 # top of the middle bar
    d = W / 2.0
    add, cut = [], []

    def corners(*which):
        for k in which:
            if k == "tl":
                cut.append([(0, 0), (c, 0), (0, c)])
            elif k == "tr":
                cut.append([(W, 0), (W, c), (W - c, 0)])
            elif k == "bl":
                cut.append([(0, H), (0, H - c), (c, H)])
            elif k == "br":
                cut.append([(W, H), (W - c, H), (W, H - c)])

    stemL = rect(0, 0, sx, H)
    stemR = rect(W - sx, 0, W, H)
    top = rect(0, 0, W, sy)
    bottom = rect(0, H - sy, W, H)
    middle = rect(0, m, W, m + sy)

    if ch == " ":
        return W // 2, [], []
    if ch == "A":
        add += [top, stemL, stemR, middle]
        corners("tl", "tr")
    elif ch == "B":
        add += [stemL, top, middle, bottom, stemR]
        corners("tr", "br")
        mid = m + sy / 2.0          # notch between the two bowls
        cut.append([(W + 1, mid - c - 1), (W - c, mid), (W + 1, mid + c + 1)])
    elif ch == "C":
        add += [top, stemL, bottom,
                rect(W - sx, 0, W, sy + sy // 2),
                rect(W - sx, H - sy - sy // 2, W, H)]
        corners("tl", "tr", "bl", "br")
    elif ch == "E":
        add += [stemL, top, bottom, rect(0, m, W - W // 5, m + sy)]
    elif ch == "G":
        add += [top, stemL, bottom, rect(W - sx, m, W, H),
                rect(int(d), m, W, m + sy)]
        corners("tl", "tr", "bl", "br")
    elif ch == "H":
        add += [stemL, stemR, middle]
    elif ch == "I":
        k = max(3, (sx * 3) // 5)
        Wi = sx + 2 * k
        return Wi, [rect(k, 0, k + sx, H), rect(0, 0, Wi, sy),
                    rect(0, H - sy, Wi, H)], []
    elif ch == "M":
        add += [stemL, stemR,
                band(sx / 2.0, 0, d, H * 0.62, sx),
                band(W - sx / 2.0, 0, d, H * 0.62, sx)]
        corners("tl", "tr")
    elif ch == "N":
        add += [stemL, stemR, band(sx / 2.0, 0, W - sx / 2.0, H, sx * 1.05)]
        corners("tl", "tr")
    elif ch == "O":
        add += [top, bottom, stemL, stemR]
        corners("tl", "tr", "bl", "br")
    elif ch == "R":
        add += [stemL, top, middle, rect(W - sx, 0, W, m + sy),
                band(W * 0.45 + sx / 2.0, m + sy / 2.0, W - sx / 2.0, H, sx)]
        corners("tr")
        cut.append([(W + 1, m + sy - c), (W + 1, m + sy + 1),
                    (W - c - 1, m + sy + 1)])
    elif ch == "S":
        add += [top, rect(0, 0, sx, m + sy), middle,
                rect(W - sx, m, W, H), bottom,
                rect(W - sx, 0, W, sy + sy // 2)]
        corners("tl", "tr", "bl", "br")
        cut.append([(0, m + sy), (0, m + sy - c), (c, m + sy)])
        cut.append([(W, m), (W, m + c), (W - c, m)])
    elif ch == "V":
        add += [band(sx / 2.0, 0, d, H, sx), band(W - sx / 2.0, 0, d, H, sx)]
    elif ch == "Y":
        fork = H * 0.55
        add += [band(sx / 2.0, 0, d, fork, sx),
                band(W - sx / 2.0, 0, d, fork, sx),
                rect(d - sx / 2.0, fork - sy, d + sx / 2.0, H)]
    elif ch == "Z":
        add += [top, bottom,
                band(W - sx / 2.0, sy, sx / 2.0, H - sy, sx * 1.05)]
    else:
        raise ValueError(ch)
    return W, add, cut


def glyph_coverage(ch, W, H, sx, sy, c, ss=4):
    """Anti-aliased coverage map (ss x ss samples per pixel) of one letter."""
    adv, add, cut = glyph(ch, W, H, sx, sy, c)
    cov = [[0.0] * adv for _ in range(H)]
    for y in range(H):
        for x in range(adv):
            n = 0
            for j in range(ss):
                py = y + (j + 0.5) / ss
                for i in range(ss):
                    px = x + (i + 0.5) / ss
                    if any(inside(p, px, py) for p in add) and \
                            not any(inside(p, px, py) for p in cut):
                        n += 1
            cov[y][x] = n / float(ss * ss)
    return adv, cov


def banner(name, size, text, W, H, sx, sy, c, gap, stops, outline, shadow,
           shadow_off=(2, 2), outline_r=2, band_px=2):
    """Renders a word as a bold arcade banner: gradient fill in horizontal
    bands, a light top edge, a dark outline and an offset drop shadow."""
    cw, ch = size
    letters = [glyph_coverage(t, W, H, sx, sy, c) for t in text]
    total = sum(a for a, _ in letters) + gap * (len(letters) - 1)
    # Outline and shadow stick out to the right/bottom; centre the lot.
    x0 = (cw - (total + shadow_off[0])) // 2
    y0 = (ch - (H + shadow_off[1])) // 2
    mask = [[0.0] * cw for _ in range(ch)]
    x = x0
    for adv, cov in letters:
        for y in range(H):
            for i in range(adv):
                if 0 <= x + i < cw and 0 <= y0 + y < ch:
                    mask[y0 + y][x + i] = max(mask[y0 + y][x + i], cov[y][i])
        x += adv + gap

    # Dilate the letter mask with a round brush for the outline.
    offs = [(dx, dy) for dy in range(-outline_r, outline_r + 1)
            for dx in range(-outline_r, outline_r + 1)
            if dx * dx + dy * dy <= outline_r * outline_r + 1]
    ring = [[0.0] * cw for _ in range(ch)]
    for y in range(ch):
        for x in range(cw):
            best = 0.0
            for dx, dy in offs:
                xx, yy = x + dx, y + dy
                if 0 <= xx < cw and 0 <= yy < ch and mask[yy][xx] > best:
                    best = mask[yy][xx]
            ring[y][x] = best

    def fill_colour(y):
        # stepped gradient: classic arcade logos use visible colour bands
        t = (y - y0) // band_px * band_px / float(max(1, H - 1))
        t = max(0.0, min(1.0, t))
        seg = t * (len(stops) - 1)
        k = min(int(seg), len(stops) - 2)
        return mix(stops[k], stops[k + 1], seg - k)

    img = Canvas(cw, ch)
    sdx, sdy = shadow_off
    for y in range(ch):
        for x in range(cw):
            if 0 <= x - sdx < cw and 0 <= y - sdy < ch:
                img.blend(x, y, shadow, ring[y - sdy][x - sdx])
            img.blend(x, y, outline, ring[y][x])
            cov = mask[y][x]
            if cov > 0:
                col = fill_colour(y)
                above = mask[y - 1][x] if y > 0 else 0.0
                if above < 0.5 <= cov:          # glossy top edge
                    col = mix(col, (255, 255, 255), 0.55)
                img.blend(x, y, col, cov)
    img.save(name)


# ---------------------------------------------------------------------------
# Pixel-art sprites from ASCII maps
# ---------------------------------------------------------------------------

PALETTE = {
    ".": (0, 0, 0),
    "W": (255, 255, 255),
    "L": (205, 212, 222),
    "G": (140, 148, 160),
    "D": (80, 86, 100),
    "C": (0, 225, 255),
    "c": (0, 120, 175),
    "w": (200, 255, 255),
    "R": (235, 40, 20),
    "O": (255, 140, 0),
    "Y": (255, 235, 90),
    "B": (60, 110, 255),
    "b": (25, 50, 150),
    "P": (255, 70, 200),
    "p": (140, 20, 110),
    "g": (40, 230, 90),
    "h": (10, 120, 40),
}


def mirror(half_rows):
    """Builds a symmetric sprite from its left half."""
    return [r + r[::-1] for r in half_rows]


def paint(img, rows, ox, oy, palette=PALETTE):
    for y, row in enumerate(rows):
        for x, ch in enumerate(row):
            if ch != ".":
                img.set(ox + x, oy + y, palette[ch])


# The player's fighter, 30 x 30, nose up.  Left half only; mirrored.
FIGHTER_HALF = [
    "...............",  # 0
    "..............L",  # 1
    "..............W",  # 2
    ".............GW",  # 3
    ".............LW",  # 4
    "............GLW",  # 5
    "............LWc",  # 6
    "............LcC",  # 7
    "...........GLcC",  # 8
    "...........GLCw",  # 9
    "...........GLcC",  # 10
    "...........GLWc",  # 11
    "...........GLWW",  # 12
    "..R........GLWL",  # 13
    "..L........GLWL",  # 14
    "..L.......GLLWL",  # 15
    "..L......GLLWWL",  # 16
    "..L.....GLLWWGL",  # 17
    ".GL....GLLWWGDL",  # 18
    ".GL...GLLWWGDGL",  # 19
    ".GL..GLLWWGDDGL",  # 20
    ".GLLGLLWWGGDDGL",  # 21
    ".GLLLWWWGGDDGLL",  # 22
    ".GLWWWGGDD.DGLL",  # 23
    ".DGGGDD....DGLL",  # 24
    "...........DGLG",  # 25
    "...........DDDD",  # 26
    "...........OYO.",  # 27
    "...........RYR.",  # 28
    "............R..",  # 29
]

# Second colour variant (unused by the game, kept as a spare skin).
VARIANT_COLOURS = {"L": "B", "W": "L", "G": "b", "C": "g", "c": "h",
                   "w": "W", "R": "P", "O": "P", "Y": "W"}


def recolour(rows, table):
    return ["".join(table.get(ch, ch) for ch in row) for row in rows]


# Enemies: white on black, drawn as "#" maps and centred in 16 x 16.
ENEMIES = [
    [  # 0: "Kralle" - a squid with curled tentacles
        ".....####.....",
        "...########...",
        "..##########..",
        ".###..##..###.",
        ".############.",
        "...###..###...",
        "..##.####.##..",
        ".##..#..#..##.",
        "##..........##",
    ],
    [  # 1: "Zange" - a horned crab with raised pincers
        "##..........##",
        "#.#...##...#.#",
        "#..########..#",
        "##.#.####.#.##",
        ".############.",
        "..##########..",
        "..#.#.##.#.#..",
        ".#..#....#..#.",
        ".....#..#.....",
    ],
    [  # 2: "Fledder" - a bat with spread wings
        "#...#....#...#",
        "##..##..##..##",
        "###.######.###",
        "###.#.##.#.###",
        "##############",
        "##.########.##",
        "#...######...#",
        ".....####.....",
        "......##......",
    ],
]


def centred(rows, size=16):
    h, w = len(rows), max(len(r) for r in rows)
    ox, oy = (size - w) // 2, (size - h) // 2
    return ox, oy


def make_enemies():
    img = Canvas(80, 16)
    white = (255, 255, 255)
    for n, rows in enumerate(ENEMIES):
        ox, oy = centred(rows)
        for y, row in enumerate(rows):
            for x, ch in enumerate(row):
                if ch == "#":
                    img.set(16 * n + ox + x, oy + y, white)
    # Shots: a 4 x 12 bar at (6, 2) with a one-pixel white ring around it.
    # The game checks these exact pixels, so they are set explicitly.
    for n, colour in ((3, (255, 255, 0)), (4, (255, 0, 0))):
        for y in range(1, 15):
            for x in range(5, 11):
                bar = 6 <= x <= 9 and 2 <= y <= 13
                img.set(16 * n + x, y, colour if bar else white)
    img.save("gegner.png")


def make_player():
    img = Canvas(60, 30)
    paint(img, mirror(FIGHTER_HALF), 0, 0)
    paint(img, mirror(recolour(FIGHTER_HALF, VARIANT_COLOURS)), 30, 0)
    img.save("spieler.png")


# ---------------------------------------------------------------------------
# Application icon: fighter, shot and enemy on a night sky.  Each hicolor size
# is a pixel design of its own or one of them scaled by a whole factor: 16
# and 22 are drawn for their grid (fewer, larger parts: the crab, the shot
# and the fighter stay readable in a panel), 24 is the 22 design with a pixel
# of sky around it, 48 the 24 doubled, 32 the full scene, 64 to 512 the 32
# doubled and doubled again.  The SVG is the 32 design as squares.
# ---------------------------------------------------------------------------

ICON_SKY_TOP, ICON_SKY_BOTTOM = (30, 16, 70), (6, 6, 26)
ICON_STAR = (150, 150, 200)
ICON_ENEMY = (80, 255, 120)
ICON_SHOT = (255, 255, 0)
# the icon's own colours besides PALETTE: "E" the enemy, "S" the shot
ICON_PALETTE = dict(PALETTE, E=ICON_ENEMY, S=ICON_SHOT)

# Compact fighter (16 wide) for the icon; left half, mirrored.
ICON_FIGHTER_HALF = [
    ".......W",
    ".......W",
    "......LW",
    "......LC",
    "......Lw",
    ".R....LC",
    ".L...GLW",
    ".L..GLWW",
    ".L.GLWWG",
    "GLGLWWGD",
    "GLLWGGDL",
    "GDDD..DL",
    "......RO",
    ".......Y",
]

# The 16 x 16 design, left half: a crab of ten pixels, a shot, a fighter of
# ten; "." is sky.
ICON_16_HALF = [
    "........",
    "...E....",
    "...E.EEE",
    "...EEE.E",
    "....EEEE",
    "....E.E.",
    "........",
    ".......S",
    ".......S",
    ".......W",
    "......LW",
    "...R.GLC",
    "...LGLWW",
    "...GLWGD",
    "......OY",
    "........",
]

# The 22 x 22 design, left half: the crab twelve pixels wide, the fighter
# twelve.
ICON_22_HALF = [
    "...........",
    "...........",
    ".....E.....",
    ".....E..EEE",
    ".....EEEEEE",
    ".....EEEE.E",
    "......EEEEE",
    "......E.E.E",
    "...........",
    "..........S",
    "..........S",
    "...........",
    "..........W",
    ".........LW",
    ".........LC",
    ".....R...LW",
    ".....L..GLW",
    ".....L.GLWW",
    ".....GGLWWG",
    ".....GDDGDL",
    ".........RO",
    "...........",
]

# Where the stars of the small designs stand, clear of the sprites.
ICON_16_STARS = [(1, 3), (14, 7), (2, 9)]
ICON_22_STARS = [(2, 2), (19, 4), (16, 10), (3, 12), (20, 17), (1, 19)]


def icon_sky(size):
    img = Canvas(size, size, (0, 0, 0, 0))
    for y in range(size):
        for x in range(size):
            img.set(x, y, mix(ICON_SKY_TOP, ICON_SKY_BOTTOM, y / float(size - 1)) + (255,))
    return img


def icon_32():
    base = icon_sky(32)
    stars = Rng(20240607)
    for _ in range(14):
        x, y = int(stars.next() * 32), int(stars.next() * 32)
        base.set(x, y, ICON_STAR)
    eo = (9, 3)          # the pincer crab, tinted green
    for y, row in enumerate(ENEMIES[1]):
        for x, ch in enumerate(row):
            if ch == "#":
                base.set(eo[0] + x, eo[1] + y, ICON_ENEMY)
    # the fighter's shot on its way up
    for y in range(13, 16):
        base.set(15, y, ICON_SHOT)
        base.set(16, y, ICON_SHOT)
    paint(base, mirror(ICON_FIGHTER_HALF), 8, 17)
    return base


def icon_small(size, half, stars, margin=0):
    """A small design on a sky of the given size, a margin of sky around it."""
    base = icon_sky(size)
    for x, y in stars:
        base.set(x + margin, y + margin, ICON_STAR)
    paint(base, mirror(half), margin, margin, ICON_PALETTE)
    return base


def rounded(base, size):
    """The design scaled by a whole factor to size, its corners rounded
    (anti-aliased at that size) and transparent."""
    k = size // base.w
    img = Canvas(size, size, (0, 0, 0, 0))
    r = size * 6 / 32.0
    for y in range(size):
        for x in range(size):
            src = base.get(x // k, y // k)
            # distance outside the rounded square (in pixels)
            cx = min(max(x + 0.5, r), size - r)
            cy = min(max(y + 0.5, r), size - r)
            dist = math.hypot(x + 0.5 - cx, y + 0.5 - cy)
            a = max(0.0, min(1.0, r - dist + 0.5))
            img.px[y][x] = [src[0], src[1], src[2], 255 * a]
    return img


def hex_colour(c):
    return "#%02x%02x%02x" % tuple(clamp8(v) for v in c[:3])


def save_svg(base, name):
    """The design as an SVG: the sky a gradient in a rounded square, every
    other pixel a square, runs of one colour in a row merged."""
    n = base.w
    sky = [hex_colour(mix(ICON_SKY_TOP, ICON_SKY_BOTTOM, y / float(n - 1))) for y in range(n)]
    lines = [
        '<?xml version="1.0" encoding="UTF-8"?>',
        '<!-- SPDX-FileCopyrightText: 2026-2027 Zyrabon developers -->',
        '<!-- SPDX-License-Identifier: GPL-3.0-or-later -->',
        '<!-- Made by make_assets.py. -->',
        '<svg xmlns="http://www.w3.org/2000/svg" width="%d" height="%d" viewBox="0 0 %d %d">' % (n, n, n, n),
        '  <defs>',
        '    <linearGradient id="sky" x1="0" y1="0" x2="0" y2="1">',
        '      <stop offset="0" stop-color="%s"/>' % hex_colour(ICON_SKY_TOP),
        '      <stop offset="1" stop-color="%s"/>' % hex_colour(ICON_SKY_BOTTOM),
        '    </linearGradient>',
        '    <clipPath id="corners"><rect width="%d" height="%d" rx="6" ry="6"/></clipPath>' % (n, n),
        '  </defs>',
        '  <g clip-path="url(#corners)">',
        '    <rect width="%d" height="%d" fill="url(#sky)"/>' % (n, n),
        '    <g shape-rendering="crispEdges">',
    ]
    for y in range(n):
        x = 0
        while x < n:
            colour = hex_colour(base.get(x, y))
            end = x + 1
            while end < n and hex_colour(base.get(end, y)) == colour:
                end += 1
            if colour != sky[y]:
                lines.append('      <rect x="%d" y="%d" width="%d" height="1" fill="%s"/>' % (x, y, end - x, colour))
            x = end
    lines += ['    </g>', '  </g>', '</svg>', '']
    with open(os.path.join(OUT, name), "w") as f:
        f.write("\n".join(lines))


def make_icons():
    design_32 = icon_32()
    design_22 = icon_small(22, ICON_22_HALF, ICON_22_STARS)
    design_24 = icon_small(24, ICON_22_HALF, ICON_22_STARS, margin=1)
    designs = {16: icon_small(16, ICON_16_HALF, ICON_16_STARS), 22: design_22,
               24: design_24, 48: design_24}
    for size in (16, 22, 24, 32, 48, 64, 128, 256, 512):
        rounded(designs.get(size, design_32), size).save("icon-%d.png" % size)
    save_svg(design_32, "icon.svg")


# ---------------------------------------------------------------------------
# Sounds
# ---------------------------------------------------------------------------

def write_wav(name, rate, samples, peak=0.66):
    """Normalises to the given peak and writes 16-bit mono PCM."""
    top = max(abs(s) for s in samples) or 1.0
    scale = peak * 32767 / top
    data = b"".join(struct.pack("<h", int(round(s * scale))) for s in samples)
    with wave.open(os.path.join(OUT, name), "wb") as w:
        w.setnchannels(1)
        w.setsampwidth(2)
        w.setframerate(rate)
        w.writeframes(data)


def fade_edges(samples, rate, fade_in=0.002, fade_out=0.005):
    """Ramps both ends to exactly zero so no click is heard."""
    n = len(samples)
    a, b = int(fade_in * rate), int(fade_out * rate)
    for i in range(a):
        samples[i] *= i / float(a)
    for i in range(b):
        samples[n - 1 - i] *= i / float(b)
    return samples


def square(phase, duty=0.5):
    return 1.0 if (phase % 1.0) < duty else -1.0


def triangle(phase):
    p = phase % 1.0
    return 4 * p - 1 if p < 0.5 else 3 - 4 * p


def soft_square(phase, duty=0.5):
    # a square with its edges softened by mixing in a triangle
    return 0.7 * square(phase, duty) + 0.3 * triangle(phase)


def make_shot():
    rate, n = 44100, 24255                  # 0.55 s
    out, phase = [], 0.0
    for i in range(n):
        t = i / float(rate)
        # exponential sweep 1800 Hz -> 300 Hz: fast at first, like a "pew"
        f = 300 + 1500 * math.exp(-t / 0.06)
        phase += f / rate
        env = min(1.0, t / 0.003) * math.exp(-t / 0.085)
        out.append(env * soft_square(phase, 0.35))
    write_wav("schuss.wav", rate, fade_edges(out, rate))


def note_freq(semitones_from_a4):
    return 440.0 * 2 ** (semitones_from_a4 / 12.0)


def make_start():
    rate, n = 22050, 41454                  # 1.88 s
    # Rising C-major arpeggio, then the next C held with vibrato.
    C4, C5 = -9, 3
    steps = [0, 4, 7, 12, 16, 19]           # C4 E4 G4 C5 E5 G5
    step_len = 0.1
    held_start = step_len * len(steps)
    out = []
    ph1 = ph2 = 0.0
    for i in range(n):
        t = i / float(rate)
        if t < held_start:
            k = int(t / step_len)
            tn = t - k * step_len
            f = note_freq(C4 + steps[k])
            # short pluck per note, with a tiny gap so notes stay separate
            env = min(1.0, tn / 0.004) * (0.55 + 0.45 * math.exp(-tn / 0.03))
            env *= min(1.0, (step_len - tn) / 0.006)
            f2 = f / 2
            bass = 0.0
        else:
            tn = t - held_start
            f = note_freq(C5 + 12) * (1 + 0.006 * math.sin(2 * math.pi * 6 * tn))
            env = min(1.0, tn / 0.004) * (0.6 + 0.4 * math.exp(-tn / 0.08))
            env *= math.exp(-tn / 1.4)
            f2 = note_freq(C5)              # a lower voice for a fuller ending
            bass = 0.45
        ph1 += f / rate
        ph2 += f2 / rate
        s = square(ph1, 0.25) + bass * triangle(ph2)
        out.append(env * s)
    write_wav("start.wav", rate, fade_edges(out, rate, 0.002, 0.15), 0.64)


def make_wave():
    rate, n = 22050, 27122                  # 1.23 s
    # "Next wave": a quick three-note call (short, short, long) over a
    # rising warbling sweep.
    notes = [(0.00, 0.11, 2), (0.13, 0.11, 2), (0.26, 0.97, 9)]  # B5 B5 F#6
    out = []
    ph_n = ph_s = 0.0
    for i in range(n):
        t = i / float(rate)
        lead, f = 0.0, None
        for start, length, semi in notes:
            if start <= t < start + length:
                tn = t - start
                f = note_freq(semi + 12)
                if length > 0.5:
                    f *= 1 + 0.01 * math.sin(2 * math.pi * 7 * tn)
                env = min(1.0, tn / 0.004) * min(1.0, (start + length - t) / 0.008)
                env *= 0.65 + 0.35 * math.exp(-tn / 0.05)
                lead = env
        if f is not None:
            ph_n += f / rate
        lead *= soft_square(ph_n, 0.5)
        # background: 220 -> 880 Hz sweep with a fast warble, fading away
        fs = 220 * 4 ** min(1.0, t / 0.9) * (1 + 0.05 * math.sin(2 * math.pi * 14 * t))
        ph_s += fs / rate
        sweep = 0.35 * triangle(ph_s) * math.exp(-t / 0.6)
        out.append(lead + sweep)
    write_wav("welle.wav", rate, fade_edges(out, rate, 0.002, 0.12), 0.64)


# ---------------------------------------------------------------------------

def main():
    # Title: warm yellow -> orange -> red, dark red outline, purple shadow.
    banner("titel.png", (373, 46), "ZYRABON", W=40, H=36, sx=10, sy=8, c=6,
           gap=6,
           stops=[(255, 250, 120), (255, 200, 0), (255, 120, 0), (220, 20, 0)],
           outline=(90, 10, 0), shadow=(110, 0, 90))
    banner("gameover.png", (223, 31), "GAME OVER", W=22, H=24, sx=6, sy=6,
           c=4, gap=3,
           stops=[(255, 220, 60), (255, 110, 0), (210, 0, 0)],
           outline=(80, 0, 0), shadow=(70, 0, 70))
    banner("highscore.png", (213, 32), "HIGHSCORE", W=20, H=26, sx=6, sy=6,
           c=4, gap=3,
           stops=[(220, 255, 255), (0, 220, 255), (0, 110, 255), (30, 40, 200)],
           outline=(0, 20, 80), shadow=(60, 0, 90))
    make_player()
    make_enemies()
    make_icons()
    make_shot()
    make_start()
    make_wave()


if __name__ == "__main__":
    main()
