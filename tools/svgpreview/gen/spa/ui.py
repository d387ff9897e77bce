# Writes the spa's drop indicators and the instruction pop-up picture into assets/art/spa.
# Usage: python3 ui.py [OUTDIR]
import math
import sys

from common import *

if len(sys.argv) > 1:
    OUT = sys.argv[1]

PINK, PINK_D, PINK_L = PAL["pink"]
SUN, SUN_D, SUN_L = PAL["sun"]
MINT, MINT_D, MINT_L = PAL["mint"]
SKY, SKY_D, SKY_L = PAL["sky"]
LILAC, LILAC_D, LILAC_L = PAL["lilac"]
HAND = "#ffe3d3"       # the player's hand in the picture: a fixed peach, not the girl's skin key
HAND_SHADE = "#f7c4ad"


def ring(cx, cy, rx, ry, dot_gap):
    """A soft glowing dotted ring: a warm halo band, a white band and pink-rimmed white dots."""
    el = lambda w, col, op, extra="": '<ellipse cx="%s" cy="%s" rx="%s" ry="%s" fill="none" stroke="%s" stroke-width="%s"%s%s/>' % (
        f(cx), f(cy), f(rx), f(ry), col, f(w), ' opacity="%s"' % op if op is not None else "", extra)
    dots = ' stroke-dasharray="1 %s" stroke-linecap="round"' % f(dot_gap)
    return [defs(rgrad("glow", WHITE, SUN_L, 0.55, 0.0)),
            ellipse(cx, cy, rx + 14, ry + 14, "url(#glow)"),
            el(30, SUN_L, 0.55), el(12, WHITE, 0.7),
            el(17, PINK, None, dots), el(8, WHITE, None, dots)]


def indicators():
    for name, size, r, gap, note in (("indicator_ring_s.svg", 200, 72, 26, "small targets: pimples, hairs"),
                                     ("indicator_ring_m.svg", 320, 124, 30, "dirt patches, the nose, the cream pots")):
        c = size / 2
        write(name, svg(size, size, "Drop indicator, %s: a soft glowing ring of dots, pivot at the centre (%d, %d). "
                                    "Blink or pulse its scale while a tool is dragged." % (note, c, c), ring(c, c, r, r, gap)), OUT)
    write("indicator_face.svg", svg(760, 840, "Drop indicator around the whole face (brush, wash, soap, strip), pivot at the "
                                              "centre (380, 420). Place it at face local (0, -0.1), the middle of the face skin "
                                              "box (650 x 700 on the close-up).",
                                    ring(380, 420, 340, 376, 34)), OUT)
    arrow = [shape("M46 14 C46 8 50 4 56 4 L84 4 C90 4 94 8 94 14 L94 92 L124 92 C132 92 136 100 130 106 L76 168 C72 172 68 172 64 168 "
                   "L10 106 C4 100 8 92 16 92 L46 92 Z", PINK, width=7),
             shape("M78 10 L88 10 L88 98 L118 98 L72 152 L70 146 L104 104 L78 104 Z", PINK_D, stroke=None, op=0.6),
             line("M58 16 L58 88", WHITE, 9, op=0.7)]
    write("indicator_arrow.svg", svg(140, 200, "Bouncing drop arrow pointing down, pivot at the centre (70, 100); its tip is at "
                                               "(70, 170), 0.7 units below the pivot. Put it above a target and bob it.", arrow), OUT)


def merged(shapes, fill, width=12):
    """Shapes under one plum outline (outline pass, then fill pass)."""
    out = ['<g fill="%s" stroke="%s" stroke-width="%d" stroke-linejoin="round">' % (PLUM, PLUM, width)]
    out += ['<path d="%s"/>' % d for d in shapes]
    out.append("</g>")
    out.append('<g fill="%s">' % fill)
    out += ['<path d="%s"/>' % d for d in shapes]
    out.append("</g>")
    return "".join(out)


def hand(x, y, s=1.0, angle=0):
    """A pointing hand, finger tip at (x, y), pointing up before the turn."""
    parts = ["M-12 0 C-12 -7 -7 -12 0 -12 C7 -12 12 -7 12 0 L12 62 L-12 62 Z",
             "M-20 56 C-20 44 -12 40 0 40 L44 40 C58 40 64 48 64 62 L64 96 C64 122 44 138 18 138 C-6 138 -22 122 -22 96 Z",
             "M-22 74 C-40 62 -52 70 -46 84 L-22 112 Z"]
    g = ['<g transform="translate(%s %s) rotate(%s) scale(%s)">' % (f(x), f(y), f(angle), f(s)), merged(parts, HAND, width=11)]
    # knuckles of the curled fingers, a shade low right, the nail
    g.append(line("M14 42 L14 62 M32 42 L32 62 M48 44 L48 62", PLUM, 5))
    g.append(shape("M52 70 C60 90 56 116 34 130 C52 126 62 108 62 86 Z", HAND_SHADE, stroke=None))
    g.append(shape("M-6 -6 C-6 -9 -3 -10 0 -10 C3 -10 6 -9 6 -6 L6 4 L-6 4 Z", WHITE, stroke=None, op=0.7))
    g.append("</g>")
    return "".join(g)


def mini_remover(x, y, s=1.0, angle=-35):
    return ('<g transform="translate(%s %s) rotate(%s) scale(%s)">' % (f(x), f(y), f(angle), f(s)) +
            rect(-6, 12, 12, 70, 6, GREY, stroke=PLUM, width=5) +
            circle(0, 0, 15, "none", stroke=PLUM, width=14) + circle(0, 0, 15, "none", stroke=GREY, width=5) +
            shape("M-14 78 L14 78 L15 170 C15 182 -15 182 -15 170 Z", PINK, width=5) +
            line("M-7 90 L-8 164", WHITE, 5, op=0.6) + "</g>")


def mini_face(cx, cy, r):
    skin, hair, hair_d = "#ffe0cc", "#b0694a", "#8c4f35"
    k = lambda v: f(v)
    bangs = ("M%s %s C%s %s %s %s %s %s C%s %s %s %s %s %s C%s %s %s %s %s %s C%s %s %s %s %s %s Z" % (
        k(cx - r * 0.96), k(cy + r * 0.1), k(cx - r * 1.0), k(cy - r * 0.9), k(cx + r * 1.0), k(cy - r * 0.9), k(cx + r * 0.96), k(cy + r * 0.1),
        k(cx + r * 0.8), k(cy - r * 0.2), k(cx + r * 0.5), k(cy - r * 0.3), k(cx + r * 0.25), k(cy - r * 0.12),
        k(cx + r * 0.1), k(cy - r * 0.36), k(cx - r * 0.3), k(cy - r * 0.4), k(cx - r * 0.5), k(cy - r * 0.16),
        k(cx - r * 0.7), k(cy - r * 0.3), k(cx - r * 0.9), k(cy - r * 0.1), k(cx - r * 0.96), k(cy + r * 0.1)))
    return "".join([
        # long hair behind, the face, the fringe and a pink headband like the spa's
        shape("M%s %s C%s %s %s %s %s %s C%s %s %s %s %s %s Z" % (
            k(cx - r * 1.06), k(cy + r * 1.3), k(cx - r * 1.3), k(cy - r * 1.3), k(cx + r * 1.3), k(cy - r * 1.3), k(cx + r * 1.06), k(cy + r * 1.3),
            k(cx + r * 0.6), k(cy + r * 1.42), k(cx - r * 0.6), k(cy + r * 1.42), k(cx - r * 1.06), k(cy + r * 1.3)), hair_d, width=6),
        ellipse(cx, cy + r * 0.12, r * 0.9, r * 0.86, skin, stroke=PLUM, width=6),
        shape(bangs, hair, width=6),
        line("M%s %s C%s %s %s %s %s %s" % (k(cx - r * 0.92), k(cy - r * 0.2), k(cx - r * 0.8), k(cy - r * 0.98), k(cx + r * 0.8), k(cy - r * 0.98),
                                             k(cx + r * 0.92), k(cy - r * 0.2)), PLUM, 20),
        line("M%s %s C%s %s %s %s %s %s" % (k(cx - r * 0.92), k(cy - r * 0.2), k(cx - r * 0.8), k(cy - r * 0.98), k(cx + r * 0.8), k(cy - r * 0.98),
                                             k(cx + r * 0.92), k(cy - r * 0.2)), PINK_L, 10),
        ellipse(cx - r * 0.34, cy + r * 0.2, r * 0.11, r * 0.15, PLUM_DEEP),
        ellipse(cx + r * 0.34, cy + r * 0.2, r * 0.11, r * 0.15, PLUM_DEEP),
        circle(cx - r * 0.38, cy + r * 0.14, r * 0.04, WHITE), circle(cx + r * 0.3, cy + r * 0.14, r * 0.04, WHITE),
        ellipse(cx - r * 0.58, cy + r * 0.5, r * 0.15, r * 0.09, PINK, op=0.6),
        ellipse(cx + r * 0.58, cy + r * 0.5, r * 0.15, r * 0.09, PINK, op=0.6),
        line("M%s %s Q%s %s %s %s" % (k(cx - r * 0.16), k(cy + r * 0.62), k(cx), k(cy + r * 0.74), k(cx + r * 0.16), k(cy + r * 0.62)), PLUM, 5),
        # a pimple on the cheek, the spot the tool goes to
        circle(cx - r * 0.5, cy + r * 0.52, r * 0.09, PAL["coral"][0], stroke=PAL["coral"][1], width=3),
    ])


def sparkle(cx, cy, r, col=SUN):
    d = "M%s %s Q%s %s %s %s Q%s %s %s %s Q%s %s %s %s Q%s %s %s %s Z" % (
        f(cx), f(cy - r), f(cx + r * 0.18), f(cy - r * 0.18), f(cx + r), f(cy), f(cx + r * 0.18), f(cy + r * 0.18), f(cx), f(cy + r),
        f(cx - r * 0.18), f(cy + r * 0.18), f(cx - r), f(cy), f(cx - r * 0.18), f(cy - r * 0.18), f(cx), f(cy - r))
    return shape(d, col, width=4)


def chevron(cx, cy):
    return (line("M%s %s L%s %s L%s %s" % (f(cx - 12), f(cy - 22), f(cx + 10), f(cy), f(cx - 12), f(cy + 22)), PLUM, 22) +
            line("M%s %s L%s %s L%s %s" % (f(cx - 12), f(cy - 22), f(cx + 10), f(cy), f(cx - 12), f(cy + 22)), SUN, 10))


def instruction_panel():
    o = []
    cards = ((20, SKY_L), (280, LILAC_L), (540, PINK_L))
    for x, col in cards:
        o.append(rect(x + 6, 32, 220, 272, 40, PLUM, op=0.15))
        o.append(rect(x, 20, 220, 272, 40, col, stroke=PLUM, width=6))
        o.append(line("M%d 40 C%d 34 %d 32 %d 32" % (x + 30, x + 60, x + 90, x + 110), WHITE, 8, op=0.8))
    o.append(chevron(258, 156))
    o.append(chevron(518, 156))
    # 1: pick the tool from the counter
    o.append(rect(44, 232, 172, 30, 15, PINK, stroke=PLUM, width=5))
    o.append(mini_remover(112, 110, 0.9))
    o.append(hand(150, 196, 0.62, -20))
    for a in (-130, -100, -70):
        x0, y0 = 150 + 30 * math.cos(math.radians(a)), 196 + 30 * math.sin(math.radians(a))
        x1, y1 = 150 + 46 * math.cos(math.radians(a)), 196 + 46 * math.sin(math.radians(a))
        o.append(line("M%s %s L%s %s" % (f(x0), f(y0), f(x1), f(y1)), SUN_D, 6))
    # 2: drag it along the dotted path
    o.append('<path d="M316 250 C330 150 400 90 486 78" fill="none" stroke="%s" stroke-width="8" stroke-dasharray="2 20" stroke-linecap="round"/>' % LILAC_D)
    o.append(shape("M478 60 L506 76 L482 98 Z", LILAC_D, width=4))
    o.append(mini_remover(386, 118, 0.8, -50))
    o.append(hand(412, 176, 0.6, -40))
    # 3: drop it on the face
    o.append(mini_face(650, 140, 76))
    o += ['<g transform="translate(0 0)">'] + [
        '<circle cx="612" cy="180" r="25" fill="none" stroke="%s" stroke-width="9" stroke-dasharray="1 13" stroke-linecap="round"/>' % PINK_D,
        '<circle cx="612" cy="180" r="25" fill="none" stroke="%s" stroke-width="4" stroke-dasharray="1 13" stroke-linecap="round"/>' % WHITE,
        "</g>"]
    o.append(sparkle(720, 64, 20))
    o.append(sparkle(580, 72, 13, PINK))
    o.append(sparkle(732, 250, 14, MINT))
    write("instruction_panel.svg", svg(780, 450, "Instruction picture for the spa's pop-up: pick a tool, drag it, drop it on the "
                                                 "face. Fills the pop-up's content area (x 110-890, y 200-650 of popup_panel.svg), "
                                                 "pivot at the centre (390, 225). The picture takes y 20-300; y 320-440 is left "
                                                 "free for one line of body text drawn at run time (the title goes on the ribbon).",
                                       o), OUT)


if __name__ == "__main__":
    indicators()
    instruction_panel()
    print("indicators and pop-up picture written to", OUT)
