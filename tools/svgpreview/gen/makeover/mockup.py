#!/usr/bin/env python3
"""Mock-ups of the makeover at 4:3, 16:9 and 20:9 from the real art, through svgpreview's stack mode.
Usage: mockup.py OUTDIR [path/to/svgpreview]

Layout of README.md: camera of orthographic size 6, 100 art pixels per world unit, the face
close-up at scale 1 with its head centre at (0, 1), vanity_front.svg at (0, -4.83), trays at the
heights their tweens bring them to (-5.7, -5.42, -5.4). UI on the 1920 x 1080 reference canvas:
the item menu at the left edge, the star bar at the top right, the Next button at the bottom right."""
import os
import subprocess
import sys

from common import ART, OUT, subs
import faceview

DIR = sys.argv[1] if len(sys.argv) > 1 else "/tmp/makeover_mockups"
TOOL = sys.argv[2] if len(sys.argv) > 2 else "/tmp/svgpreview"
H = 1080
PX = H / 12.0
FACE = (0.0, 1.0)


def m(n):
    return os.path.join(OUT, n)


class Screen:
    def __init__(self, sw):
        self.sw, self.items, self.subs = sw, [], []

    def put(self, path, x, y, w, h, pivot=None, scale=1.0, sub=None):
        """World sprite with its pivot (canvas px, default centre) at world (x, y)."""
        px, py = pivot or (w / 2.0, h / 2.0)
        k = PX / 100 * scale
        left, top = self.sw / 2 + x * PX - px * k, H / 2 - y * PX - py * k
        if sub:  # a colour variant: svgpreview substitutes per run, so write a variant file
            path = variant(path, sub)
        self.items.append("%s@%d,%d,%d,%d" % (path, round(left), round(top), round(w * k), round(h * k)))

    def ui(self, path, x, y, w, h, scale=1.0, sub=None):
        if sub:
            path = variant(path, sub)
        self.items.append("%s@%d,%d,%d,%d" % (path, round(x - w * scale / 2), round(y - h * scale / 2), round(w * scale), round(h * scale)))

    def background(self):
        s = max(self.sw / 1920.0, 1.0)
        bw, bh = round(1920 * s), round(1080 * s)
        self.items.insert(0, "%s@%d,%d,%d,%d" % (m("bg_makeover.svg"), (self.sw - bw) // 2, (H - bh) // 2, bw, bh))

    def face(self, layers):
        k = PX / 100
        for p in layers:
            self.put(p, FACE[0], FACE[1], 1000, 1000)
        self.put(m("vanity_front.svg"), 0, -4.83, 2800, 300)

    def chrome(self, lit, done=False):
        # item menu on the left edge, star bar at the top right (UI canvas = screen here)
        k = 0.82
        self.ui(m("menu_tray.svg"), 30 + 150 * k, 540, 300, 1010, k)
        for i, n in enumerate(("blush", "eyeshadow", "lens", "lipstick")):
            self.ui(m("item_%s.svg" % n), 30 + 150 * k, 540 + (135 + 230 * i - 505) * k, 200, 200, k)
        k = 0.5
        bx = self.sw - 30 - 500 * k
        self.ui(m("star_bar.svg"), bx, 30 + 110 * k, 1000, 220, k)
        for i in range(4):
            star = "star_lit.svg" if i < lit else "star_unlit.svg"
            self.ui(os.path.join(ART, "ui", star), bx + (230 + 180 * i - 500) * k, 30 + 110 * k + (95 - 110) * k, 200, 200, 0.7 * k)
        if done:
            self.ui(os.path.join(ART, "ui", "btn_next.svg"), self.sw - 150, 930, 200, 200, 0.7 * 1.3)

    def save(self, name):
        out = os.path.join(DIR, name)
        subprocess.run([TOOL, "stack", out, str(self.sw), str(H), "--"] + self.items, check=True, stdout=subprocess.DEVNULL)
        return out


def variant(path, sub):
    text = open(path).read()
    for pair in sub:
        a, b = pair.split("=")
        text = text.replace(a, b)
    name = os.path.join(DIR, "var_%s_%d.svg" % (os.path.basename(path)[:-4], abs(hash(tuple(sub))) % 100000))
    open(name, "w").write(text)
    return name


def blush_state(s):
    """Item 0 on screen: blush compact with its pans, the brush beside it, some make-up done."""
    layers = faceview.face_stack(made=False, lens=False)
    layers.insert(layers.index(os.path.join(ART, "girl", "closeup", "girl_eyes.svg")), m("mk_blush.svg"))
    s.face(layers)
    tx, ty = -1.5, -5.7
    s.put(m("tray_blush.svg"), tx, ty, 560, 420)
    for i in range(4):
        s.put(m("pan_blush.svg"), tx + (90 + 127 * i - 280) / 100.0, ty + (210 - 110) / 100.0, 120, 120, sub=subs("blush", i))
    s.put(m("tool_blush_brush.svg"), 1.45, -3.3, 120, 440, scale=0.75)
    s.chrome(1)


def lipstick_state(s):
    """Item 3 on screen, everything done, new hair and lens, Next shown."""
    layers = faceview.face_stack(liner=1, brow=0, lash=1, hair=1)
    s.face(layers)
    tx, ty = 0.0, -5.4
    s.put(m("tray_lipstick.svg"), tx, ty, 640, 420)
    for i in range(4):
        # lipstick bottom centre on the stand at (85 + 145 i, 110) of the tray canvas
        bx, by = tx + (85 + 145 * i - 320) / 100.0, ty + (210 - 110) / 100.0
        s.put(m("tool_lipstick.svg"), bx, by + 1.4 * 0.8, 120, 300, scale=0.8, sub=subs("lips", i))
    s.chrome(4, done=True)


def lens_state(s):
    """Item 2 on screen: the lens panel risen from the bottom with five lens buttons."""
    layers = faceview.face_stack(liner=2, brow=2, lash=2, hair=2)
    layers = [variant(p, subs("iris", 3)) if p.endswith("mk_lens.svg") else p for p in layers]
    s.face(layers)
    cx = s.sw / 2
    s.ui(m("panel_options.svg"), cx, 960, 740, 270, 1.0)
    for i in range(5):
        s.ui(m("thumb_lens.svg"), cx - 370 + 110 + 130 * i, 960 - 15, 200, 200, 0.65, sub=subs("iris", i + 1))
    s.put(m("finish_sparkle.svg"), FACE[0], FACE[1] - 0.6, 400, 400, scale=1.0)
    s.chrome(3)


def liner_state(s):
    """Eye line, lashes and brows: the tool stand with its colour swatches, the eye-line shapes above."""
    layers = faceview.face_stack(liner=1, brow=1, lash=0, hair=0)
    s.face(layers)
    tx, ty = -2.2, -5.42
    s.put(m("tray_tools.svg"), tx, ty, 520, 400)
    for i, (t, tip) in enumerate((("tool_eyeliner.svg", 18), ("tool_spoolie.svg", 76), ("tool_mascara.svg", 68))):
        # bottom end at y 428 of the tool canvas stands on (100 + 160 i, 100) of the stand
        s.put(m(t), tx + (100 + 160 * i - 260) / 100.0, ty + 1.0 + (428 - 220) / 100.0 * 0.65, 80, 440, scale=0.65)
    cx, cy = 2.6, -5.42
    s.put(m("tray_colors.svg"), cx, cy, 760, 400, scale=0.7)
    for i in range(4):
        s.put(m("swatch_liner.svg"), cx + (95 + 142.5 * i - 380) / 100.0 * 0.7, cy + (200 - 105) / 100.0 * 0.7, 120, 120,
              scale=0.7, sub=subs("liner", i))
    px = s.sw / 2
    py = 330
    s.ui(m("panel_options.svg"), px + s.sw * 0.5 - 30 - 370 * 0.6, py, 740, 270, 0.6)
    for i in range(3):
        s.ui(m("thumb_liner_%d.svg" % i), px + s.sw * 0.5 - 30 - 370 * 0.6 + (140 + 230 * i - 370) * 0.6, py + (120 - 135) * 0.6, 200, 200, 0.6)
    s.chrome(2)


if __name__ == "__main__":
    os.makedirs(DIR, exist_ok=True)
    for tag, w in (("16x9", 1920), ("20x9", 2400), ("4x3", 1440)):
        for name, fn in (("blush", blush_state), ("lipstick", lipstick_state), ("lens", lens_state), ("liner", liner_state)):
            s = Screen(w)
            fn(s)
            s.background()
            print(s.save("makeover_%s_%s.png" % (name, tag)))
