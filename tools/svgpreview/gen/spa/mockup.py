#!/usr/bin/env python3
"""Mock-ups of the spa at 4:3, 16:9 and 20:9 from the real art, through svgpreview's stack mode.
Usage: mockup.py OUTDIR [path/to/svgpreview]

The layout is the one suggested in assets/art/spa/README.md: a camera of orthographic size 6
(12 world units of height, so the tools' resting heights of -3 to -5.66 lie on the counter and
their leaving heights of -8 and 8 are off screen), 100 art pixels per unit, the face close-up at
scale 1 with its head centre at (0.15, 1.13) so that the landed strip (0.15, -0.39) covers the nose."""
import os
import subprocess
import sys

from common import ART
import faceview

OUT = sys.argv[1] if len(sys.argv) > 1 else "/tmp/spa_mockups"
TOOL = sys.argv[2] if len(sys.argv) > 2 else "/tmp/svgpreview"
H = 1080
ORTHO = 6.0
PX = H / (2 * ORTHO)  # screen pixels per world unit
FACE = (0.15, 1.13)


def spa(n):
    return os.path.join(ART, "spa", n)


def ui(n):
    return os.path.join(ART, "ui", n)


class Screen:
    def __init__(self, sw):
        self.sw = sw
        self.items = []

    def sprite(self, path, x, y, w, h, pivot=None, scale=1.0):
        """A world sprite of w x h art pixels with its pivot (canvas pixels, default centre) at (x, y)."""
        px, py = pivot or (w / 2, h / 2)
        k = PX / 100 * scale
        left = self.sw / 2 + x * PX - px * k
        top = H / 2 - y * PX - py * k
        self.items.append("%s@%d,%d,%d,%d" % (path, round(left), round(top), round(w * k), round(h * k)))

    def face(self, stage, extra=()):
        k = PX / 100
        left = self.sw / 2 + FACE[0] * PX - 500 * k
        top = H / 2 - FACE[1] * PX - 500 * k
        items = faceview.face_layers(stage, k, left, top)
        self.items += faceview.cucumber_fix(items, k, left, top)
        for name in extra:
            self.items.append(faceview.at(spa(name), k, left, top))
        counter(self)

    def face_point(self, cx, cy):
        """World point of a close-up canvas point."""
        return FACE[0] + (cx - 500) / 100, FACE[1] - (cy - 500) / 100

    def background(self):
        scale = max(self.sw / 1920.0, 1.0)
        bw, bh = round(1920 * scale), round(1080 * scale)
        self.items.insert(0, "%s@%d,%d,%d,%d" % (spa("bg_spa.svg"), (self.sw - bw) // 2, (H - bh) // 2, bw, bh))

    def ui(self, path, x, y, size):
        self.items.append("%s@%d,%d,%d,%d" % (path, x, y, size, size))

    def save(self, name, subs=()):
        out = os.path.join(OUT, name)
        subprocess.run([TOOL, "stack", out, str(self.sw), str(H)] + list(subs) + ["--"] + self.items, check=True,
                       stdout=subprocess.DEVNULL)
        return out


def cream_tray(s, x, y):
    s.sprite(spa("cream_tray.svg"), x, y, 615, 225)
    for dx, c in ((-2.125, "mint"), (-0.675, "pink"), (0.775, "sun")):
        s.sprite(spa("cream_pot_%s.svg" % c), x + dx, y + 0.305, 165, 210)
    s.sprite(spa("brush.svg"), x + 2.225, y + 1.725, 80, 400)


def cucumber_plate(s, x, y):
    s.sprite(spa("cucumber_plate.svg"), x, y, 448, 320)
    for dx, n in ((0.8, 1), (-0.8, 0)):
        s.sprite(spa("cucumber_slice_%d.svg" % n), x + dx, y + 1.75, 240, 240)


def counter(s):
    s.sprite(spa("spa_counter.svg"), 0, -4.85, 3000, 260)


def clock(s, x, y):
    s.sprite(spa("clock.svg"), x, y, 400, 620)
    s.sprite(spa("clock_minute_hand.svg"), x, y + 1.1, 60, 260)
    s.sprite(spa("clock_label_plate.svg"), x, y - 1.18, 300, 120)


def settings(s):
    s.ui(ui("btn_settings.svg"), s.sw - 150 - 30, 30, 150)


def scene_start(sw, tag):
    """Step 1 as the remover is dragged: pimples glow, everything else waits on the counter."""
    s = Screen(sw)
    s.background()
    s.face("start")
    for cx, cy in ((282, 748), (726, 742), (588, 832), (416, 826)):
        x, y = s.face_point(cx, cy)
        s.sprite(spa("indicator_ring_s.svg"), x, y, 200, 200, scale=0.8)
    x, y = s.face_point(282, 748)
    s.sprite(spa("pimple_remover.svg"), x + 1.4, y - 1.2, 420, 580)
    cream_tray(s, -4.8, -4.09)
    cucumber_plate(s, 5.4, -5.6)
    settings(s)
    return s.save("spa_start_%s.png" % tag)


def scene_tweezer(sw, tag):
    """Step 2 with the tweezer gripping a right-set hair, and step 3's soap waiting."""
    s = Screen(sw)
    s.background()
    s.face("start")
    hx, hy = s.face_point(561, 386)
    s.sprite(spa("tweezer_body.svg"), hx - 1.6, hy - 0.4, 472, 192)
    s.sprite(spa("tweezer_tip.svg"), hx - 1.6 - 1.746, hy - 0.4 - 0.435, 472, 192, pivot=(61.4, 139.5))
    s.sprite(spa("tweezer_body.svg"), -4.8, -4.6, 472, 192)
    s.sprite(spa("tweezer_tip.svg"), -4.8 - 1.746, -4.6 - 0.435, 472, 192, pivot=(61.4, 139.5))
    s.sprite(spa("soap_dish.svg"), 4.8, -5.66, 340, 300)
    s.sprite(spa("soap_bar.svg"), 4.8, -5.66 + 0.78, 240, 150)
    for i, (cx, cy) in enumerate(((385, 376), (471, 396), (664, 378))):
        x, y = s.face_point(cx, cy)
        s.sprite(spa("indicator_ring_s.svg"), x, y, 200, 200, scale=0.6)
    settings(s)
    return s.save("spa_tweezer_%s.png" % tag)


def scene_shower(sw, tag):
    """Step 4: lather on some patches, the shower held over her cheek with water falling."""
    s = Screen(sw)
    s.background()
    s.face("lather")
    x, y = s.face_point(305, 640)
    s.sprite(spa("shower_hose.svg"), x + 1.56, y - 8.36, 120, 1400)
    s.sprite(spa("shower_head.svg"), x, y, 408, 408)
    for i, (dx, dy) in enumerate(((-0.5, -0.5), (0.1, -0.7), (0.55, -0.45), (-0.25, -0.95), (0.35, -1.05), (-0.6, -1.2))):
        s.sprite(spa("water_streak.svg" if i % 2 else "water_drop.svg"), x + dx, y + dy, 24 if i % 2 else 48, 90 if i % 2 else 66)
    s.sprite(spa("water_splash.svg"), x, y - 1.35, 100, 66)
    s.sprite(spa("indicator_ring_m.svg"), *s.face_point(700, 760), 320, 320, scale=0.8)
    s.sprite(spa("soap_dish.svg"), 5.0, -5.66, 340, 300)
    s.sprite(spa("soap_bar.svg"), 5.0, -5.66 + 0.78, 240, 150)
    settings(s)
    return s.save("spa_shower_%s.png" % tag)


def scene_facepack(sw, tag):
    """Step 7: cream on, slices on the eyes, the clock counting with its skip button."""
    s = Screen(sw)
    s.background()
    s.face("cucumber")
    clock(s, 5.6, -4.2)
    s.sprite(spa("brush.svg"), -5.0, -4.09 + 1.725, 80, 400)
    s.sprite(spa("brush_tip_mint.svg"), -5.0, -4.09 + 1.725, 80, 400)
    b = 150
    s.ui(spa("btn_skip.svg"), round(sw / 2 + 5.6 * PX - b / 2), round(H / 2 + 0.3 * PX - b), b)
    settings(s)
    return s.save("spa_facepack_%s.png" % tag)


def scene_strip(sw, tag):
    """Step 10: the strip landed on the nose, the countdown plate beside the face, next button."""
    s = Screen(sw)
    s.background()
    s.face("strip")
    s.sprite(spa("strip_tool.svg"), 0.15, -0.39, 360, 200, scale=0.7)
    s.sprite(spa("strip_timer_plate.svg"), 4.6, -1.0, 240, 260, scale=1.2)
    s.sprite(spa("strip_pulled.svg"), -5.2, -4.4, 300, 160)
    s.ui(ui("btn_next.svg"), sw - 200 - 40, H - 200 - 40, 200)
    settings(s)
    return s.save("spa_strip_%s.png" % tag)


def scene_popup(sw, tag):
    s = Screen(sw)
    s.background()
    s.face("start")
    dim = os.path.join(OUT, "dim_%d.svg" % sw)
    with open(dim, "w") as fh:  # the backdrop stretched over the screen, as the game does
        fh.write('<svg xmlns="http://www.w3.org/2000/svg" width="%d" height="%d" viewBox="0 0 %d %d">'
                 '<rect width="%d" height="%d" fill="#3a2333" opacity="0.55"/></svg>' % (sw, H, sw, H, sw, H))
    s.items.append("%s@0,0,%d,%d" % (dim, sw, H))
    pw, ph = 1000 * 0.8, 760 * 0.8
    left, top = sw / 2 - pw / 2, H / 2 - ph / 2
    s.items.append("%s@%d,%d,%d,%d" % (ui("popup_panel.svg"), left, top, pw, ph))
    k = 0.8
    s.items.append("%s@%d,%d,%d,%d" % (spa("instruction_panel.svg"), left + 110 * k, top + 200 * k, 780 * k, 450 * k))
    s.items.append("%s@%d,%d,%d,%d" % (ui("btn_close.svg"), left + (920 - 70) * k, top + (130 - 70) * k, 140 * k, 140 * k))
    return s.save("spa_popup_%s.png" % tag)


if __name__ == "__main__":
    os.makedirs(OUT, exist_ok=True)
    only = sys.argv[3:] or None
    for sw, tag in ((1440, "4x3"), (1920, "16x9"), (2400, "20x9")):
        for fn in (scene_start, scene_tweezer, scene_shower, scene_facepack, scene_strip, scene_popup):
            if only and fn.__name__ not in only:
                continue
            print(fn(sw, tag))
