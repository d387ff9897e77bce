# Writes the spa's face targets and face overlays into assets/art/spa.
# Small targets are drawn in close-up canvas coordinates and given a viewBox centred on their
# place on the face, so each file's viewBox tells where it sits (see assets/art/spa/README.md).
# Full-face layers (cream, headband, robe) use the close-up root and full-body coordinates so
# that they stack exactly on assets/art/girl/closeup. Usage: python3 face.py [OUTDIR]
import math
import random
import sys

from common import *

if len(sys.argv) > 1:
    OUT = sys.argv[1]


def placed(name, cx, cy, w, h, comment, body):
    """A sprite of w x h pixels whose centre (the pivot) sits at close-up point (cx, cy)."""
    root = 'width="%d" height="%d" viewBox="%s %s %d %d"' % (w, h, f(cx - w / 2), f(cy - h / 2), w, h)
    return write(name, svg(w, h, comment, body, root=root), OUT)


# ---------------------------------------------------------------- pimples
CORAL, CORAL_DEEP, CORAL_LIGHT = PAL["coral"]


def pimple(cx, cy, r, squash=1.0, tilt=0):
    body = mix(CORAL, CORAL_LIGHT, 0.25)
    rx, ry = r, r * squash
    t = ' transform="rotate(%s %s %s)"' % (tilt, f(cx), f(cy)) if tilt else ""
    out = [
        # the inflamed halo blends with any skin colour
        '<ellipse cx="%s" cy="%s" rx="%s" ry="%s" fill="%s" opacity="0.3"%s/>' % (f(cx), f(cy + r * 0.1), f(rx * 1.55), f(ry * 1.5), CORAL, t),
        '<ellipse cx="%s" cy="%s" rx="%s" ry="%s" fill="%s" stroke="%s" stroke-width="5"%s/>' % (f(cx), f(cy), f(rx), f(ry), body, CORAL_DEEP, t),
        # shade low right, white head up top, a glint
        '<path d="M%s %s A%s %s 0 0 1 %s %s A%s %s 0 0 0 %s %s Z" fill="%s" opacity="0.55"%s/>' % (
            f(cx + rx * 0.92), f(cy - ry * 0.2), f(rx * 0.95), f(ry * 0.95), f(cx - rx * 0.45), f(cy + ry * 0.85),
            f(rx * 0.8), f(ry * 0.7), f(cx + rx * 0.92), f(cy - ry * 0.2), CORAL_DEEP, t),
        '<ellipse cx="%s" cy="%s" rx="%s" ry="%s" fill="%s"/>' % (f(cx + r * 0.05), f(cy - ry * 0.22), f(r * 0.42), f(r * 0.36), CREAM),
        '<ellipse cx="%s" cy="%s" rx="%s" ry="%s" fill="%s" opacity="0.7"/>' % (f(cx + r * 0.05), f(cy - ry * 0.18), f(r * 0.22), f(r * 0.18), PAL["sun"][2]),
        circle(cx - r * 0.45, cy - ry * 0.45, r * 0.14, WHITE, op=0.9),
    ]
    return out


PIMPLES = [
    # name, centre, radius, squash, tilt, note
    ("pimple_0.svg", (282, 748), 27, 1.0, 0, "big round pimple on her right cheek (screen left)"),
    ("pimple_1.svg", (726, 742), 23, 0.82, -14, "oval pimple on her left cheek (screen right)"),
    ("pimple_2.svg", (588, 832), 18, 1.0, 0, "small pimple on the chin, right of the middle"),
    ("pimple_3.svg", (416, 826), 20, 0.9, 10, "pimple low on her right cheek, beside the chin"),
]


def pimples():
    for name, (cx, cy), r, sq, tilt, note in PIMPLES:
        w = int(r * 3.4) // 2 * 2
        placed(name, cx, cy, w, w, "Spa target: %s. Pivot at the centre = close-up point (%d, %d)." % (note, cx, cy),
               pimple(cx, cy, r, sq, tilt))


# ---------------------------------------------------------------- stray brow hairs
# Each hair: root inside the brow (hidden by the brow mask until plucked), the strand rising
# into the bare skin above the brow. Pivot = where the tweezer's jaws grip (mid strand).
HAIRS = {
    # The fringe is side-swept, so the bare skin above the brows is three uneven gaps: the hairs
    # sit in them rather than mirroring each other. root, strand points, grip point.
    "left": [((386, 410), [(386, 410), (388, 388), (384, 368), (376, 350), (366, 340), (354, 342), (352, 352)], (385, 376)),
             ((452, 424), [(452, 424), (462, 406), (474, 392), (484, 378), (490, 362), (484, 350)], (471, 396))],
    "right": [((570, 420), [(570, 420), (566, 400), (560, 384), (552, 370), (548, 356), (554, 346)], (561, 386)),
              ((656, 410), [(656, 410), (660, 390), (666, 372), (676, 356), (688, 348), (696, 354)], (664, 378))],
}


def hair(root, pts, grip):
    d = smooth_open(pts)
    return [
        # root bulb first so the strand sits on it
        ellipse(root[0], root[1] + 4, 7, 9, BROW),
        ellipse(root[0], root[1] + 8, 3.5, 4, CREAM, op=0.8),
        line(d, BROW, 10),
    ]


def hairs():
    for side, tag in (("left", "leftHair"), ("right", "rightHair")):
        for i, (root, pts, grip) in enumerate(HAIRS[side]):
            name = "hair_%s_%d.svg" % (side, i)
            placed(name, grip[0], grip[1], 120, 150,
                   "Stray brow hair, %s set (tag \"%s\"), colour key: brow. Pivot at the centre = the grip point "
                   "(%d, %d) of the close-up; the root bulb at (%d, %d) lies inside the brow mask." % (side, tag, grip[0], grip[1], root[0], root[1]),
                   hair(root, pts, grip))
    # Only the mask's rectangle counts for the renderer; the drawing just shows where it is.
    placed("brow_mask.svg", 500, 430, 460, 64,
           "Brow mask: a rectangular sprite mask over both brows (close-up x 270-730, y 398-462). Only its canvas "
           "rectangle matters; stray hairs use 'visible outside mask' so their roots stay hidden in the brow until plucked.",
           [rect(272, 400, 456, 60, 30, PAL["lilac"][2], op=0.5),
            '<rect x="276" y="404" width="448" height="52" rx="26" fill="none" stroke="%s" stroke-width="4" stroke-dasharray="12 10" opacity="0.8"/>' % PAL["lilac"][1]])


# ---------------------------------------------------------------- dirt and foam
DIRT = [
    # name, centre, rx, ry, seed, rotation
    ("dirt_0.svg", (548, 362), 62, 36, 3, -0.1, "forehead, in the gap of the fringe"),
    ("dirt_1.svg", (305, 765), 86, 58, 7, 0.25, "her right cheek (screen left)"),
    ("dirt_2.svg", (700, 760), 80, 54, 12, -0.3, "her left cheek (screen right)"),
    ("dirt_3.svg", (505, 838), 66, 26, 21, 0.0, "chin"),
    ("dirt_4.svg", (410, 365), 36, 30, 5, 0.5, "forehead, left of the fringe tip"),
]
MUD = "#8a7a74"
MUD_DEEP = "#5e4b45"
DUST = "#efe4dc"


def dirt_patch(cx, cy, rx, ry, seed, tilt):
    rnd = random.Random(seed * 31 + 1)
    edge = blob(cx, cy, rx, ry, seed, n=16, wobble=0.22, rot=tilt)
    # a grey-brown smudge with a darker rim: the rim keeps the shape readable on dark skin,
    # the pale dust flecks keep it readable on light skin
    out = ['<path d="%s" fill="%s" fill-opacity="0.55" stroke="%s" stroke-width="4" stroke-opacity="0.35"/>' % (edge, MUD, MUD_DEEP)]
    out.append('<path d="%s" fill="%s" fill-opacity="0.3"/>' % (blob(cx - rx * 0.08, cy + ry * 0.05, rx * 0.6, ry * 0.55, seed + 50, n=12, wobble=0.25, rot=tilt), MUD_DEEP))
    for k in range(int(5 + rx / 20)):
        a = rnd.uniform(0, 2 * math.pi)
        d = rnd.uniform(0.25, 1.05)
        r = rnd.uniform(3, 7) * (1.3 if d > 0.95 else 1)
        out.append(circle(cx + math.cos(a) * rx * d, cy + math.sin(a) * ry * d, r, MUD_DEEP, op=0.55))
    for k in range(int(3 + rx / 25)):
        a = rnd.uniform(0, 2 * math.pi)
        d = rnd.uniform(0.2, 0.8)
        out.append(circle(cx + math.cos(a) * rx * d, cy + math.sin(a) * ry * d, rnd.uniform(2.5, 4.5), DUST, op=0.6))
    return out


def foam_blob(cx, cy, rx, ry, seed):
    rnd = random.Random(seed * 7 + 3)
    circles = []
    # big bubbles along an ellipse plus a filled middle
    n = max(6, int((rx + ry) / 14))
    for i in range(n):
        a = 2 * math.pi * i / n + rnd.uniform(-0.2, 0.2)
        r = rnd.uniform(0.28, 0.42) * min(rx, ry) + 6
        circles.append((cx + math.cos(a) * (rx - r * 0.55), cy + math.sin(a) * (ry - r * 0.55), r))
    circles.append((cx, cy, min(rx, ry) * 0.8))
    circles.append((cx - rx * 0.3, cy - ry * 0.15, min(rx, ry) * 0.6))
    circles.append((cx + rx * 0.3, cy + ry * 0.1, min(rx, ry) * 0.6))
    out = [circles_outlined(circles, WHITE, stroke=PAL["sky"][1], width=6)]
    # lower-right shade on a few bubbles, rings and shines
    sky_light = PAL["sky"][2]
    for x, y, r in circles[:n]:
        if (x - cx) * 0.6 + (y - cy) > 0:
            out.append('<path d="M%s %s A%s %s 0 0 1 %s %s" fill="none" stroke="%s" stroke-width="%s" stroke-linecap="round"/>' % (
                f(x + r * 0.75), f(y - r * 0.1), f(r * 0.78), f(r * 0.78), f(x - r * 0.25), f(y + r * 0.72), sky_light, f(max(4, r * 0.22))))
    for k in range(3):
        a = rnd.uniform(0, 2 * math.pi)
        x, y, r = cx + math.cos(a) * rx * 0.4, cy + math.sin(a) * ry * 0.35, rnd.uniform(7, 11)
        out.append(circle(x, y, r, "none", stroke=PAL["sky"][0], width=3, op=0.8))
    for x, y, r in circles[:n:2]:
        out.append(circle(x - r * 0.38, y - r * 0.38, max(3, r * 0.16), sky_light))
    out.append(circle(cx - rx * 0.25, cy - ry * 0.3, min(rx, ry) * 0.12, sky_light))
    return out


def dirt_and_foam():
    for name, (cx, cy), rx, ry, seed, tilt, note in DIRT:
        w, h = int(rx * 2.5) // 2 * 2, int(ry * 2.6) // 2 * 2
        placed(name, cx, cy, w, h, "Spa target: blotchy dirt patch on the %s (tag \"dirt\"). Pivot at the centre = close-up "
               "point (%d, %d). Drawn translucent so it reads on every skin colour." % (note, cx, cy),
               dirt_patch(cx, cy, rx, ry, seed, tilt))
        fw, fh = int(rx * 2.7) // 2 * 2, int(ry * 2.9) // 2 * 2
        placed(name.replace("dirt", "foam"), cx, cy, fw, fh,
               "Lather over %s: starts transparent, grows to alpha 1 while the soap rubs. Pivot at the centre = "
               "close-up point (%d, %d), the same as its dirt patch." % (name, cx, cy),
               foam_blob(cx, cy, rx * 1.08, ry * 1.12, seed))


# ---------------------------------------------------------------- dark circles
def dark_circle(cx):
    # hugs the lower lid of the eye at (cx, 565), rx 105 ry 85 on the close-up
    d = "M%s 612 C%s 664 %s 676 %s 676 C%s 676 %s 664 %s 612 C%s 652 %s 662 %s 662 C%s 662 %s 652 %s 612 Z" % (
        f(cx - 98), f(cx - 80), f(cx - 40), f(cx), f(cx + 40), f(cx + 80), f(cx + 98),
        f(cx + 70), f(cx + 36), f(cx), f(cx - 36), f(cx - 70), f(cx - 98))
    d2 = "M%s 636 C%s 670 %s 690 %s 690 C%s 690 %s 670 %s 636 C%s 664 %s 672 %s 672 C%s 672 %s 664 %s 636 Z" % (
        f(cx - 86), f(cx - 66), f(cx - 34), f(cx), f(cx + 34), f(cx + 66), f(cx + 86),
        f(cx + 58), f(cx + 30), f(cx), f(cx - 30), f(cx - 58), f(cx - 86))
    return ['<path d="%s" fill="#7c5a92" fill-opacity="0.36"/>' % d2, '<path d="%s" fill="#6a4a82" fill-opacity="0.48"/>' % d]


def dark_circles():
    for side, cx in (("left", 370), ("right", 630)):
        placed("dark_circle_%s.svg" % side, cx, 652, 220, 100,
               "Dark circle under the %s eye (screen %s). Pivot at the centre = close-up point (%d, 652); "
               "draw it under the eyes layer." % ("right" if side == "left" else "left", side, cx), dark_circle(cx))


# ---------------------------------------------------------------- cucumber
def cucumber_slice(cx, cy, r):
    mint, deep, light = PAL["mint"]
    flesh, seed, core = "#e4f9d6", "#b5e59c", "#c9ebb4"
    out = [shadow(cx + 6, cy + r * 0.86, r * 0.8, r * 0.12, 0.15),
           circle(cx, cy, r, deep, stroke=PLUM, width=8),
           circle(cx, cy, r * 0.86, mint),
           circle(cx, cy, r * 0.78, flesh),
           '<path d="M%s %s A%s %s 0 0 1 %s %s A%s %s 0 0 0 %s %s Z" fill="%s"/>' % (
               f(cx + r * 0.78), f(cy), f(r * 0.78), f(r * 0.78), f(cx), f(cy + r * 0.78), f(r * 0.7), f(r * 0.7), f(cx + r * 0.78), f(cy), core)]
    for i in range(8):
        a = math.radians(i * 45 + 22.5)
        x, y = cx + math.cos(a) * r * 0.48, cy + math.sin(a) * r * 0.48
        out.append('<ellipse cx="%s" cy="%s" rx="%s" ry="%s" fill="%s" transform="rotate(%s %s %s)"/>' % (
            f(x), f(y), f(r * 0.13), f(r * 0.075), seed, f(i * 45 + 22.5), f(x), f(y)))
    out.append(circle(cx, cy, r * 0.12, core))
    out.append(line("M%s %s A%s %s 0 0 1 %s %s" % (f(cx - r * 0.62), f(cy - r * 0.2), f(r * 0.66), f(r * 0.66), f(cx - r * 0.2), f(cy - r * 0.62)),
                    WHITE, r * 0.09, op=0.75))
    out.append(circle(cx - r * 0.05, cy - r * 0.66, r * 0.04, WHITE, op=0.75))
    return out


def cucumbers():
    for i, turn in enumerate((0, 20)):
        write("cucumber_slice_%d.svg" % i,
              svg(240, 240, "Cucumber slice %d, pivot at the centre (120, 120). Radius 110: covers one eye "
                            "(eye box 210 x 170 on the close-up)." % i,
                  ['<g transform="rotate(%d 120 120)">' % turn] + cucumber_slice(120, 120, 110) + ["</g>"]), OUT)
    mint, deep, light = PAL["mint"]
    body = [defs(rgrad("glow", light, mint, 0.9, 0.0)),
            circle(150, 150, 146, "url(#glow)"),
            '<circle cx="150" cy="150" r="118" fill="none" stroke="%s" stroke-width="14" stroke-dasharray="2 30" stroke-linecap="round"/>' % WHITE,
            '<circle cx="150" cy="150" r="118" fill="none" stroke="%s" stroke-width="7" stroke-dasharray="2 30" stroke-linecap="round"/>' % deep,
            circle(150, 150, 100, "none", stroke=WHITE, width=4, op=0.7)]
    for side, cx in (("left", 370), ("right", 630)):
        placed("cucumber_area_%s.svg" % side, cx, 562, 300, 300,
               "Drop place of a cucumber slice over the %s eye (screen %s): a mint glow with a dotted ring, "
               "transparent at rest, shown while a slice is dragged. Pivot at the centre = close-up point (%d, 562)."
               % ("right" if side == "left" else "left", side, cx),
               ['<g transform="translate(%d 412)">' % (cx - 150)] + body + ["</g>"])


# ---------------------------------------------------------------- face cream
def face_outline_points(inset, n=72):
    """Points of the face contour (full-body coordinates), pulled in towards the face centre."""
    segs = [((300, 100), (384, 100), (432, 162), (432, 246)), ((432, 246), (432, 326), (376, 380), (300, 380)),
            ((300, 380), (224, 380), (168, 326), (168, 246)), ((168, 246), (168, 162), (216, 100), (300, 100))]
    pts = []
    for p0, p1, p2, p3 in segs:
        for i in range(n // 4):
            t = i / (n // 4)
            u = 1 - t
            x = u ** 3 * p0[0] + 3 * u * u * t * p1[0] + 3 * u * t * t * p2[0] + t ** 3 * p3[0]
            y = u ** 3 * p0[1] + 3 * u * u * t * p1[1] + 3 * u * t * t * p2[1] + t ** 3 * p3[1]
            pts.append((x, y))
    c = (300, 250)
    out = []
    for x, y in pts:
        dx, dy = x - c[0], y - c[1]
        l = math.hypot(dx, dy)
        out.append((x - dx / l * inset, y - dy / l * inset))
    return out


def cream_layer(name, colour):
    main, deep, light = PAL[colour]
    base = mix(light, main, 0.35)
    pts = face_outline_points(7, 72)
    # a soft scalloped rim: every other point pulled in a little
    rim = []
    for i, (x, y) in enumerate(pts):
        if i % 4 == 2:
            dx, dy = x - 300, y - 250
            l = math.hypot(dx, dy)
            x, y = x - dx / l * 5, y - dy / l * 5
        rim.append((x, y))
    d = smooth_closed(rim[::2])
    # holes for the eyes and their lash lines: the cream lies over the lashes and the blink
    # lids, so a blink shows lids only inside the holes, never skin-coloured patches on the mask
    for ex in (248, 352):
        d += " M%d 260 A45 38 0 1 0 %d 260 A45 38 0 1 0 %d 260 Z" % (ex - 45, ex + 45, ex - 45)
    body = ['<path d="%s" fill="%s" fill-rule="evenodd" stroke="%s" stroke-width="3" stroke-linejoin="round"/>' % (d, base, deep)]
    # swirls of thicker cream on the cheeks and chin, light on the upper left
    for sw in ("M196 322 C206 300 236 296 246 312 C252 324 238 334 228 326",
               "M404 322 C394 300 364 296 354 312 C348 324 362 334 372 326",
               "M266 366 C282 376 318 376 334 366",
               "M262 168 C282 156 318 156 338 168"):
        body.append(line(sw, main, 5, op=0.8))
    body.append(shape("M198 214 C204 186 222 160 250 144 C234 168 224 190 220 214 Z", WHITE, stroke=None, op=0.45))
    body.append(shape("M200 306 C212 318 230 322 246 318 C232 330 212 328 200 306 Z", WHITE, stroke=None, op=0.45))
    for x, y, r in ((208, 300, 5), (392, 300, 5), (236, 352, 4), (362, 352, 4), (300, 180, 5)):
        body.append(circle(x, y, r, WHITE, op=0.7))
    body.append(shape("M424 246 C424 318 372 372 300 374 C356 360 400 318 410 252 Z", deep, stroke=None, op=0.35))
    return write(name, svg(1000, 1000, "Face-pack cream (%s), a face-shaped layer on the close-up canvas (pivot (500, 500) = head "
                                      "centre), with holes for the eyes. Drawn above girl_lashes and girl_blink, below girl_brows; "
                                      "transparent until painted." % colour,
                           body, root=CLOSEUP_ROOT), OUT)


def creams():
    for c in ("mint", "pink", "sun"):
        cream_layer("cream_face_%s.svg" % c, c)


# ---------------------------------------------------------------- blackheads and the strip on the face
BLACKHEADS = [(490, 630), (505, 625), (497, 641), (512, 639), (482, 646), (520, 649), (474, 659), (528, 661)]


def blackheads():
    body = []
    for i, (x, y) in enumerate(BLACKHEADS):
        r = 4.5 if i % 3 else 5.5
        body.append(circle(x, y, r + 2.5, "#8a6a5c", op=0.25))
        body.append(circle(x, y, r, PLUM_DEEP, op=0.7))
    placed("blackheads.svg", 500, 644, 80, 60,
           "Blackheads on the nose: dots around the nose tip. Pivot at the centre = close-up point (500, 644).", body)


def strip_shape(cx, cy, s):
    """Bow-tie nose strip centred on (cx, cy), s = scale (1 = 260 x 120)."""
    pts = [(-130, -34), (-70, -52), (-30, -44), (0, -50), (30, -44), (70, -52), (130, -34),
           (126, 30), (70, 50), (30, 40), (0, 46), (-30, 40), (-70, 50), (-126, 30)]
    return smooth_closed([(cx + x * s, cy + y * s) for x, y in pts])


def strip_body(cx, cy, s, underside=False, tab=False):
    main, deep, light = PAL["pink"]
    fill = light if underside else main
    out = [shadow(cx + 4 * s, cy + 52 * s, 118 * s, 10 * s, 0.15)]
    if tab:  # the peel-off tab at the right end
        out.append(shape("M%s %s C%s %s %s %s %s %s C%s %s %s %s %s %s Z" % (
            f(cx + 112 * s), f(cy - 24 * s), f(cx + 150 * s), f(cy - 34 * s), f(cx + 170 * s), f(cy - 10 * s), f(cx + 166 * s), f(cy + 8 * s),
            f(cx + 162 * s), f(cy + 28 * s), f(cx + 138 * s), f(cy + 30 * s), f(cx + 112 * s), f(cy + 22 * s)), PAL["lilac"][2], width=6 * s))
    out.append(shape(strip_shape(cx, cy, s), fill, width=6 * s))
    if not underside:
        # soft dots and a centre cross-hatch of breathing holes
        for x, y in ((-92, -8), (-62, 16), (-70, -28), (92, -8), (62, 16), (70, -28)):
            out.append(circle(cx + x * s, cy + y * s, 8 * s, light, op=0.9))
        out.append(shape(strip_shape(cx, cy + 4 * s, s * 0.78), "none", stroke=deep, width=3 * s, op=0.5))
        out.append(line("M%s %s C%s %s %s %s %s %s" % (f(cx - 110 * s), f(cy - 30 * s), f(cx - 80 * s), f(cy - 44 * s), f(cx - 46 * s),
                                                         f(cy - 40 * s), f(cx - 24 * s), f(cy - 36 * s)), WHITE, 7 * s, op=0.7))
    else:
        rnd = random.Random(4)
        for x, y in BLACKHEADS:
            # the dots come off in the strip's own frame, mirrored (it is seen from below)
            bx, by = cx - (x - 500) * 1.9 * s, cy + (y - 644) * 1.9 * s
            out.append(circle(bx, by, (6 + rnd.uniform(0, 2)) * s, PLUM_DEEP, op=0.85))
            out.append(circle(bx - 2 * s, by - 2 * s, 1.6 * s, WHITE, op=0.5))
        out.append(shape(strip_shape(cx, cy + 4 * s, s * 0.8), "none", stroke=PAL["pink"][0], width=3 * s, op=0.6))
    return out


def strips():
    placed("strip_on_face.svg", 500, 652, 200, 100,
           "Nose strip pressed on the face (the patti tool at scale 0.7 looks the same). Pivot at the centre = "
           "close-up point (500, 652).", strip_body(500, 652, 0.7))
    write("strip_pulled.svg", svg(300, 160, "Nose strip after pulling, seen from below with the blackheads stuck on it. "
                                            "Pivot at the centre (150, 80).", strip_body(150, 78, 1.0, underside=True)), OUT)


# ---------------------------------------------------------------- spa towel headband and bathrobe
def ell_pts(cx, cy, rx, ry, a0, a1, n):
    return [(cx + rx * math.cos(math.radians(a0 + (a1 - a0) * i / n)), cy + ry * math.sin(math.radians(a0 + (a1 - a0) * i / n)))
            for i in range(n + 1)]


def headband():
    main, deep, light = PAL["pink"]
    cx, cy = 300, 252
    outer = ell_pts(cx, cy, 170, 198, 198, 342, 24)
    inner = ell_pts(cx, cy, 150, 170, 342, 198, 24)
    band = smooth_open(outer) + " L" + smooth_open(inner)[1:] + " Z"
    inner_shade = ell_pts(cx, cy, 156, 178, 200, 340, 20)
    body = [shape(band, light, width=4),
            line(smooth_open(inner_shade), main, 9, op=0.6),
            line(smooth_open(ell_pts(cx, cy, 164, 190, 214, 262, 8)), WHITE, 6, op=0.7)]
    # soft terry ribs across the band
    for k in range(1, 24):
        a = 198 + 144 * k / 24
        p0 = (cx + 166 * math.cos(math.radians(a)), cy + 193 * math.sin(math.radians(a)))
        p1 = (cx + 154 * math.cos(math.radians(a)), cy + 176 * math.sin(math.radians(a)))
        body.append(line("M%s %s L%s %s" % (f(p0[0]), f(p0[1]), f(p1[0]), f(p1[1])), main, 3, op=0.55))
    # a big soft bow over the hair clip
    bx, by = 417, 122
    lobe = lambda sx: "M%d %d C%d %d %d %d %d %d C%d %d %d %d %d %d Z" % (
        bx, by, bx + sx * 26, by - 56, bx + sx * 80, by - 50, bx + sx * 76, by - 6, bx + sx * 72, by + 36, bx + sx * 26, by + 42, bx, by)
    fold = lambda sx: "M%d %d C%d %d %d %d %d %d C%d %d %d %d %d %d Z" % (
        bx + sx * 12, by + 2, bx + sx * 36, by - 2, bx + sx * 54, by + 2, bx + sx * 58, by + 10, bx + sx * 50, by + 22, bx + sx * 28, by + 20, bx + sx * 12, by + 6)
    body += [shape(lobe(-1), light, width=4), shape(lobe(1), light, width=4),
             shape(fold(-1), main, stroke=None, op=0.7), shape(fold(1), main, stroke=None, op=0.7),
             ellipse(bx, by + 2, 14, 16, main, stroke=PLUM, width=4),
             line("M%d %d C%d %d %d %d %d %d" % (bx - 60, by - 12, bx - 56, by - 30, bx - 42, by - 36, bx - 28, by - 32), WHITE, 5, op=0.8),
             circle(bx - 4, by - 4, 3.5, WHITE, op=0.8)]
    write("spa_headband.svg", svg(1000, 1000, "Towel headband with a bow, an extra close-up layer drawn above girl_hair_front "
                                               "(same canvas and pivot as assets/art/girl/closeup). The bow covers the hair clip. No keys.",
                                  body, root=CLOSEUP_ROOT), OUT)


def robe():
    sky, deep, light = PAL["sky"]
    pmain, pdeep, plight = PAL["pink"]
    body = [
        # robe body over the shoulders; its neckline is a deep V
        shape("M190 440 C190 414 212 398 248 392 L276 386 L300 440 L324 386 L352 392 C388 398 410 414 410 440 Z", WHITE, stroke=PLUM, width=4),
        # the skin inside the V (skin keys), so the dress collar never peeks through
        shape("M278 388 C284 400 292 412 300 424 C308 412 316 400 322 388 Z", "#ffdcc7", stroke=None),
        shape("M280 390 C290 398 310 398 320 390 L316 398 C306 404 294 404 284 398 Z", "#f2b79a", stroke=None),
        shape("M364 400 C390 408 404 422 406 440 L380 440 C378 424 372 410 364 400 Z", light, stroke=None),
        shape("M236 400 C222 406 212 414 206 424 C214 416 226 410 240 406 Z", light, stroke=None),
        # shawl collar: two soft bands along the V, the right one over the left
        shape("M262 390 L278 386 C286 402 294 416 304 428 L300 440 L284 440 C276 424 268 406 262 390 Z", plight, stroke=PLUM, width=4),
        shape("M338 390 L322 386 C312 406 302 424 292 440 L314 440 C322 424 330 406 338 390 Z", plight, stroke=PLUM, width=4),
        line("M330 396 C324 410 318 422 310 436", pmain, 3, op=0.8),
        line("M216 422 C224 410 236 404 250 402", WHITE, 5, op=0.9),
        line("M238 424 L238 440 M362 424 L362 440", light, 4),
    ]
    write("spa_robe.svg", svg(1000, 1000, "Bathrobe collar over the shoulders, an extra close-up layer drawn above girl_outfit "
                                           "(same canvas and pivot as assets/art/girl/closeup). Colour keys: skin base, skin shade (the V of the neck).",
                              body, root=CLOSEUP_ROOT), OUT)


if __name__ == "__main__":
    pimples()
    hairs()
    dirt_and_foam()
    dark_circles()
    cucumbers()
    creams()
    blackheads()
    strips()
    headband()
    robe()
    print("face art written to", OUT)
