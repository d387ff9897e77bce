# Shared helpers of the makeover art generators: palette, colour keys, SVG roots.
import os

HERE = os.path.dirname(os.path.abspath(__file__))
ART = os.path.normpath(os.path.join(HERE, "..", "..", "..", "..", "assets", "art"))
OUT = os.path.join(ART, "makeover")

PLUM = "#5b3352"
PLUM_DEEP = "#3a2333"
CREAM = "#fff7ee"
WHITE = "#ffffff"
PAL = {
    "pink": ("#ff8fb8", "#e9578f", "#ffd1e1"),
    "lilac": ("#b48cf2", "#8458d8", "#ece1ff"),
    "mint": ("#7ddcc1", "#35b08f", "#d5f6ec"),
    "sky": ("#8dd2ff", "#4a9de0", "#dcf1ff"),
    "sun": ("#ffd35a", "#f3a833", "#fff1bd"),
    "coral": ("#ff7a7a", "#e04f5f", "#ffd0cc"),
}

# Colour keys owned by the makeover (reserved like the girl's keys; row 0 of each table below).
BLUSH = ("#fa7f9d", "#ffc1cf")                 # base, light
SHADOW = ("#b27fe0", "#8d59c7", "#e2c8f8")     # base, deep, light
LINER = "#2d2140"
MASCARA = "#261b2e"
BROWFILL = "#6b3a2a"
# Girl keys reused on purpose.
LIPS = ("#f07290", "#cf4f70", "#ffb6c6")
IRIS = ("#5aa7e6", "#2e6db5", "#a8d8ff")
BROW = "#7a4431"
HAIR = ("#a65d3c", "#7d4029", "#d08a62", "#55281a")  # base, shade, light, line
SKIN_LINE = "#c47f68"

TABLES = {
    "blush": [("petal", BLUSH), ("peach", ("#ff9a78", "#ffcdb8")), ("rose", ("#e8668a", "#f7b0c4")),
              ("berry", ("#c85a9e", "#eaa8d0"))],
    "shadow": [("lilac", SHADOW), ("sky", ("#7fb8ee", "#4f8bd0", "#cfe6fb")),
               ("mint", ("#6fcfae", "#3aa584", "#c8f0e2")), ("gold", ("#f2c25a", "#d49a2e", "#fbe6b0")),
               ("rose", ("#f08cae", "#cf5e88", "#fbd0de"))],
    "liner": [("ink", (LINER,)), ("navy", ("#24407a",)), ("plum", ("#6b2f6e",)), ("brown", ("#5a3524",))],
    "mascara": [("black", (MASCARA,)), ("brown", ("#4a2c1f",)), ("blue", ("#1f3d7a",)), ("violet", ("#4b2a78",))],
    "browfill": [("cocoa", (BROWFILL,)), ("honey", ("#b07a32",)), ("ebony", ("#2a1c20",)),
                 ("auburn", ("#8e3a22",)), ("rose", ("#c04a82",))],
    # lipsticks use the girl's lip tables 0, 1, 2, 4 (rose, coral, berry, cherry)
    "lips": [("rose", LIPS), ("coral", ("#ff7f6e", "#d9584a", "#ffb8ad")),
             ("berry", ("#c4467e", "#962c5c", "#ea8fb6")), ("cherry", ("#e8404f", "#b82436", "#ff8e98"))],
    "iris": [("sky", IRIS), ("green", ("#5cc28a", "#2d8a58", "#b0ecc8")), ("brown", ("#9a6a45", "#5e3b22", "#d2a67e")),
             ("violet", ("#a07ae8", "#6a43bf", "#d6c4ff")), ("hazel", ("#b99a4a", "#7a6226", "#e3cf8c")),
             ("grey", ("#8fa3b8", "#5a6b80", "#cbd7e3"))],
}


def subs(kind, i):
    """svgpreview substitution arguments for variant i of a table."""
    keys = TABLES[kind][0][1]
    return ["%s=%s" % (a, b) for a, b in zip(keys, TABLES[kind][i][1]) if a != b]


CLOSEUP_ROOT = 'width="1000" height="1000" viewBox="100 36 400 400"'
ROUND = 'stroke-linecap="round" stroke-linejoin="round"'


def write(name, body, w=None, h=None, vb=None, comment=""):
    if w is None:
        root = CLOSEUP_ROOT
    else:
        root = 'width="%d" height="%d" viewBox="%s"' % (w, h, vb or "0 0 %d %d" % (w, h))
    text = '<svg xmlns="http://www.w3.org/2000/svg" %s>\n' % root
    if comment:
        text += "  <!-- %s -->\n" % comment
    text += body.strip("\n") + "\n</svg>\n"
    with open(os.path.join(OUT, name), "w") as fh:
        fh.write(text)


def mirror(d_fn):
    """Both sides of the face from a function that draws the screen-left side given a mirror flag."""
    return d_fn(False) + d_fn(True)


def mx(x, m):
    return 600 - x if m else x
