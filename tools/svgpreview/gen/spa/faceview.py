#!/usr/bin/env python3
# Looks at the spa's face targets on the girl's close-up through svgpreview's stack mode.
# Usage: faceview.py OUT.png SIZE SKIN STAGE [path/to/svgpreview]
# STAGE picks what lies on the face: start, lather, cream, cucumber, strip, grid.
import os
import re
import subprocess
import sys

from common import ART, OUT as SPA

CLOSE = os.path.join(ART, "girl", "closeup")
SKIN = [("#ffdcc7", "#f2b79a", "#fff1e7", "#ff9eae", "#c47f68"),
        ("#f6c7a1", "#dfa079", "#fde0c8", "#f58d92", "#a9684d"),
        ("#d09467", "#b0744b", "#e6b48c", "#e27c78", "#7d4c33"),
        ("#94603f", "#74462c", "#b07c58", "#c8606a", "#4e2b1b"),
        ("#fde6dc", "#f0c1b3", "#fff6f1", "#ffa3b8", "#c98c86")]
HAIR = [("#a65d3c", "#7d4029", "#d08a62", "#55281a", "#7a4431"),
        ("#f4c860", "#d99c38", "#ffe6a0", "#9a6a1e", "#b07a32"),
        ("#3e2b30", "#2a1c20", "#6d5059", "#170e10", "#2a1c20"),
        ("#d9643e", "#ac452b", "#f39c70", "#6e2514", "#8e3a22")]
DEFAULT_HAIR = [0, 1, 2, 2, 3]


def subs(skin):
    pairs = list(zip(SKIN[0], SKIN[skin])) + list(zip(HAIR[0], HAIR[DEFAULT_HAIR[skin]]))
    return ["%s=%s" % (a, b) for a, b in pairs if a != b]


def spa(name):
    return os.path.join(SPA, name)


def girl(name):
    return os.path.join(CLOSE, name + ".svg")


def at(path, scale, ox=0, oy=0):
    """A placed target sprite: its viewBox says where it lies on the close-up canvas."""
    text = open(path).read(400)
    m = re.search(r'viewBox="([-\d.]+) ([-\d.]+) ([\d.]+) ([\d.]+)"', text)
    x, y, w, h = (float(v) for v in m.groups())
    if 'viewBox="100 36 400 400"' in text:
        x, y, w, h = 0, 0, 1000, 1000
    return "%s@%d,%d,%d,%d" % (path, round(ox + x * scale), round(oy + y * scale), round(w * scale), round(h * scale))


def face_layers(stage, scale, ox=0, oy=0):
    L = lambda n: at(girl(n), scale, ox, oy)
    S = lambda n: at(spa(n), scale, ox, oy)
    out = [L("girl_hair_back"), L("girl_body"), L("girl_outfit"), S("spa_robe.svg"), L("girl_face")]
    if stage in ("start", "grid", "lather"):
        out += [S("blackheads.svg"), S("dark_circle_left.svg"), S("dark_circle_right.svg")]
    if stage == "start" or stage == "grid":
        out += [S("dirt_%d.svg" % i) for i in range(5)]
        out += [S("pimple_%d.svg" % i) for i in range(4)]
    if stage == "lather":
        out += [S("dirt_%d.svg" % i) for i in range(5)] + [S("foam_%d.svg" % i) for i in (0, 1, 3)]
    if stage in ("cream", "cucumber", "strip"):
        out += [S("blackheads.svg")]
    out += [L("girl_eyes"), L("girl_lashes")] + ([L("girl_blink")] if stage == "cream" else [])
    if stage in ("cream", "cucumber"):
        out += [S("cream_face_%s.svg" % ("mint" if stage == "cucumber" else "pink"))]
    out += [L("girl_brows")]
    if stage in ("start", "grid"):
        out += [S("hair_%s_%d.svg" % (s, i)) for s in ("left", "right") for i in (0, 1)]
    out += [L("girl_lips"), L("girl_hair_front"), S("spa_headband.svg")]
    if stage == "cucumber":
        out += [S("cucumber_area_left.svg"), S("cucumber_slice_0.svg").replace("@", "@") ]
    if stage == "strip":
        out += [S("strip_on_face.svg")]
    return out


def cucumber_fix(items, scale, ox, oy):
    # slices are not face-placed files: put one on each eye area
    res = []
    for it in items:
        if "cucumber_slice_0" in it:
            for cx, n in ((370, 0), (630, 1)):
                w = 240 * scale
                res.append("%s@%d,%d,%d,%d" % (spa("cucumber_slice_%d.svg" % n), round(ox + cx * scale - w / 2),
                                               round(oy + 562 * scale - w / 2), round(w), round(w)))
        else:
            res.append(it)
    return res


if __name__ == "__main__":
    out, size, skin, stage = sys.argv[1], int(sys.argv[2]), int(sys.argv[3]), sys.argv[4]
    tool = sys.argv[5] if len(sys.argv) > 5 else "/tmp/svgpreview"
    sc = size / 1000.0
    items = cucumber_fix(face_layers(stage, sc), sc, 0, 0)
    if stage == "grid":
        items.append("/tmp/spa/grid.svg@0,0,%d,%d" % (size, size))
    subprocess.run([tool, "stack", out, str(size), str(size)] + subs(skin) + ["--", "bg:#dcf1ff"] + items, check=True)
