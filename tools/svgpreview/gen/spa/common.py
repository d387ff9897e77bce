# Shared helpers of the spa art generators: palette, the SVG root, smooth blob outlines and the
# "outline pass then fill pass" trick that merges overlapping circles under one plum outline.
import math
import os
import random

HERE = os.path.dirname(os.path.abspath(__file__))
ART = os.path.normpath(os.path.join(HERE, "..", "..", "..", "..", "assets", "art"))
OUT = os.path.join(ART, "spa")

PLUM = "#5b3352"
PLUM_DEEP = "#3a2333"
CREAM = "#fff7ee"
WHITE = "#ffffff"
GREY = "#c9bdd6"
GREY_DEEP = "#9a8aab"

# name: (main, deep, light)
PAL = {
    "pink": ("#ff8fb8", "#e9578f", "#ffd1e1"),
    "lilac": ("#b48cf2", "#8458d8", "#ece1ff"),
    "mint": ("#7ddcc1", "#35b08f", "#d5f6ec"),
    "sky": ("#8dd2ff", "#4a9de0", "#dcf1ff"),
    "sun": ("#ffd35a", "#f3a833", "#fff1bd"),
    "coral": ("#ff7a7a", "#e04f5f", "#ffd0cc"),
}

# Colour keys of STYLE.md used on purpose in a few spa drawings (stray hairs follow the brows).
BROW = "#7a4431"

# The close-up's window onto the full-body canvas: drawings that must stack exactly on the
# girl's close-up layers use this root and full-body coordinates.
CLOSEUP_ROOT = 'width="1000" height="1000" viewBox="100 36 400 400"'


def f(x):
    s = "%.1f" % x
    return s[:-2] if s.endswith(".0") else s


def mix(a, b, t):
    ca = [int(a[i:i + 2], 16) for i in (1, 3, 5)]
    cb = [int(b[i:i + 2], 16) for i in (1, 3, 5)]
    return "#" + "".join("%02x" % round(x + (y - x) * t) for x, y in zip(ca, cb))


def svg(w, h, comment, body, root=None):
    root = root or 'width="%d" height="%d" viewBox="0 0 %d %d"' % (w, h, w, h)
    lines = ['<svg xmlns="http://www.w3.org/2000/svg" %s>' % root]
    lines.append("  <!-- %s -->" % comment.strip().replace("\n", "\n       "))
    for b in body:
        lines.append("  " + b if not b.startswith("  ") else b)
    lines.append("</svg>")
    return "\n".join(lines) + "\n"


def write(name, text, outdir=None):
    outdir = outdir or OUT
    os.makedirs(outdir, exist_ok=True)
    path = os.path.join(outdir, name)
    with open(path, "w") as fh:
        fh.write(text)
    return path


def smooth_closed(pts):
    """Closed Catmull-Rom curve through pts, as cubic Bezier path data."""
    n = len(pts)
    d = ["M%s %s" % (f(pts[0][0]), f(pts[0][1]))]
    for i in range(n):
        p0, p1, p2, p3 = pts[i - 1], pts[i], pts[(i + 1) % n], pts[(i + 2) % n]
        c1 = (p1[0] + (p2[0] - p0[0]) / 6, p1[1] + (p2[1] - p0[1]) / 6)
        c2 = (p2[0] - (p3[0] - p1[0]) / 6, p2[1] - (p3[1] - p1[1]) / 6)
        d.append("C%s %s %s %s %s %s" % (f(c1[0]), f(c1[1]), f(c2[0]), f(c2[1]), f(p2[0]), f(p2[1])))
    return " ".join(d) + " Z"


def smooth_open(pts):
    n = len(pts)
    d = ["M%s %s" % (f(pts[0][0]), f(pts[0][1]))]
    for i in range(n - 1):
        p0, p1, p2 = pts[max(i - 1, 0)], pts[i], pts[i + 1]
        p3 = pts[min(i + 2, n - 1)]
        c1 = (p1[0] + (p2[0] - p0[0]) / 6, p1[1] + (p2[1] - p0[1]) / 6)
        c2 = (p2[0] - (p3[0] - p1[0]) / 6, p2[1] - (p3[1] - p1[1]) / 6)
        d.append("C%s %s %s %s %s %s" % (f(c1[0]), f(c1[1]), f(c2[0]), f(c2[1]), f(p2[0]), f(p2[1])))
    return " ".join(d)


def blob(cx, cy, rx, ry, seed, n=14, wobble=0.16, rot=0.0):
    """A soft irregular closed outline (one path, so a translucent fill shows no overlaps)."""
    rnd = random.Random(seed)
    phases = [rnd.uniform(0, 2 * math.pi) for _ in range(4)]
    amps = [wobble * rnd.uniform(0.5, 1.0) / (k + 1) for k in range(4)]
    pts = []
    for i in range(n):
        a = 2 * math.pi * i / n
        r = 1 + sum(amps[k] * math.sin((k + 2) * a + phases[k]) for k in range(4))
        r += rnd.uniform(-wobble, wobble) * 0.35
        x, y = rx * r * math.cos(a), ry * r * math.sin(a)
        c, s = math.cos(rot), math.sin(rot)
        pts.append((cx + x * c - y * s, cy + x * s + y * c))
    return smooth_closed(pts)


def circles_outlined(circles, fill, stroke=PLUM, width=8):
    """Overlapping circles merged under one outline: a plum pass with a wider radius, then the
    fills, so inner overlaps never show a line."""
    out = ['<g fill="%s">' % stroke]
    out += ['<circle cx="%s" cy="%s" r="%s"/>' % (f(x), f(y), f(r + width / 2)) for x, y, r in circles]
    out.append("</g>")
    out.append('<g fill="%s">' % fill)
    out += ['<circle cx="%s" cy="%s" r="%s"/>' % (f(x), f(y), f(r - width / 2)) for x, y, r in circles]
    out.append("</g>")
    return "".join(out)


def shadow(cx, cy, rx, ry, op=0.18):
    return '<ellipse cx="%s" cy="%s" rx="%s" ry="%s" fill="%s" opacity="%s"/>' % (f(cx), f(cy), f(rx), f(ry), PLUM, op)


def line(d, colour, width, op=None, cap="round"):
    o = ' opacity="%s"' % op if op is not None else ""
    return '<path d="%s" fill="none" stroke="%s" stroke-width="%s" stroke-linecap="%s" stroke-linejoin="round"%s/>' % (
        d, colour, f(width), cap, o)


def shape(d, fill, stroke=PLUM, width=6, op=None):
    o = ' opacity="%s"' % op if op is not None else ""
    s = ' stroke="%s" stroke-width="%s" stroke-linejoin="round" stroke-linecap="round"' % (stroke, f(width)) if stroke else ""
    return '<path d="%s" fill="%s"%s%s/>' % (d, fill, s, o)


def ellipse(cx, cy, rx, ry, fill, stroke=None, width=6, op=None, extra=""):
    o = ' opacity="%s"' % op if op is not None else ""
    s = ' stroke="%s" stroke-width="%s"' % (stroke, f(width)) if stroke else ""
    return '<ellipse cx="%s" cy="%s" rx="%s" ry="%s" fill="%s"%s%s%s/>' % (f(cx), f(cy), f(rx), f(ry), fill, s, o, extra)


def circle(cx, cy, r, fill, stroke=None, width=6, op=None):
    o = ' opacity="%s"' % op if op is not None else ""
    s = ' stroke="%s" stroke-width="%s"' % (stroke, f(width)) if stroke else ""
    return '<circle cx="%s" cy="%s" r="%s" fill="%s"%s%s/>' % (f(cx), f(cy), f(r), fill, s, o)


def rect(x, y, w, h, rx, fill, stroke=None, width=6, op=None):
    o = ' opacity="%s"' % op if op is not None else ""
    s = ' stroke="%s" stroke-width="%s"' % (stroke, f(width)) if stroke else ""
    return '<rect x="%s" y="%s" width="%s" height="%s" rx="%s" fill="%s"%s%s/>' % (
        f(x), f(y), f(w), f(h), f(rx), fill, s, o)


def vgrad(id_, top, bottom):
    return ('<linearGradient id="%s" x1="0%%" y1="0%%" x2="0%%" y2="100%%"><stop offset="0%%" stop-color="%s"/>'
            '<stop offset="100%%" stop-color="%s"/></linearGradient>' % (id_, top, bottom))


def rgrad(id_, inner, outer, op_in=1.0, op_out=0.0, cx="50%", cy="50%", r="50%"):
    return ('<radialGradient id="%s" cx="%s" cy="%s" r="%s"><stop offset="0%%" stop-color="%s" stop-opacity="%s"/>'
            '<stop offset="100%%" stop-color="%s" stop-opacity="%s"/></radialGradient>' % (id_, cx, cy, r, inner, op_in, outer, op_out))


def defs(*items):
    return "<defs>" + "".join(items) + "</defs>"


def rot(pt, ang, about=(0, 0)):
    a = math.radians(ang)
    x, y = pt[0] - about[0], pt[1] - about[1]
    return (about[0] + x * math.cos(a) - y * math.sin(a), about[1] + x * math.sin(a) + y * math.cos(a))


def poly(pts, close=True):
    return "M" + " L".join("%s %s" % (f(x), f(y)) for x, y in pts) + (" Z" if close else "")
