#!/usr/bin/env python3
# The make-up layers stacked on the girl's close-up, and the option thumbnails, through svgpreview.
# Usage: faceview.py OUTDIR [path/to/svgpreview]
import os
import subprocess
import sys

from common import ART, OUT, subs

DIR = sys.argv[1] if len(sys.argv) > 1 else "/tmp/makeover_face"
TOOL = sys.argv[2] if len(sys.argv) > 2 else "/tmp/svgpreview"
CLOSE = os.path.join(ART, "girl", "closeup")


def g(n):
    return os.path.join(CLOSE, n + ".svg")


def m(n):
    return os.path.join(OUT, n + ".svg")


def face_stack(liner=0, brow=0, lash=0, hair=None, lens=True, made=True):
    """Back-to-front layers of the made-up close-up (README.md, face stacking)."""
    back = [m("hair_%d_back" % hair)] if hair is not None else [g("girl_hair_back")]
    out = back + [g("girl_body"), g("girl_outfit"), g("girl_face")]
    if made:
        out += [m("mk_blush"), m("mk_eyeshadow")]
    out += [m("mk_lens") if lens else g("girl_eyes"), g("girl_lashes")]
    if made:
        out += [m("mk_lash_%d" % lash), m("mk_liner_%d" % liner), m("mk_brow_fill_%d" % brow), m("mk_lips")]
    else:
        out += [g("girl_brows"), g("girl_lips")]
    out += [m("hair_%d_front" % hair)] if hair is not None else [g("girl_hair_front")]
    return out


def run(out, w, h, items, sub=()):
    subprocess.run([TOOL, "stack", out, str(w), str(h)] + list(sub) + ["--"] + items, check=True, stdout=subprocess.DEVNULL)


if __name__ == "__main__":
    os.makedirs(DIR, exist_ok=True)
    for i in range(3):
        run(os.path.join(DIR, "face_%d.png" % i), 600, 600, ["bg:#ece1ff"] + face_stack(i, i, i, i if os.path.exists(m("hair_%d_front" % i)) else None))
    run(os.path.join(DIR, "face_plain.png"), 600, 600, ["bg:#ece1ff"] + face_stack(made=False, lens=False))
    run(os.path.join(DIR, "face_berry.png"), 600, 600, ["bg:#ece1ff"] + face_stack(2, 1, 2),
        subs("lips", 2) + subs("shadow", 1) + subs("blush", 3) + subs("iris", 3) + subs("browfill", 2))
    thumbs = sorted(f for f in os.listdir(OUT) if f.startswith("thumb_"))
    subprocess.run([TOOL, "sheet", os.path.join(DIR, "thumbs.png"), "160", "6", "--"] + [os.path.join(OUT, f) for f in thumbs],
                   check=True, stdout=subprocess.DEVNULL)
