#!/usr/bin/env python3
"""Mock-ups of the menu screens at 4:3, 16:9 and 20:9, built from the real art with svgpreview,
to check composition and cropping. Usage: mockup.py OUTDIR [path/to/svgpreview]

World objects (girls, title, cards) follow the game's camera: 10 world units of height fill the
screen, 100 art pixels per unit. Backgrounds cover the screen; small buttons dock to the edges."""
import os
import subprocess
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
ART = os.path.normpath(os.path.join(HERE, "..", "..", "assets", "art"))
OUT = sys.argv[1] if len(sys.argv) > 1 else "/tmp/mockups"
TOOL = sys.argv[2] if len(sys.argv) > 2 else "/tmp/svgpreview"
H = 1080
PX = H / 10.0  # screen pixels per world unit

GIRL = ["girl_hair_back", "girl_body", "girl_shoes", "girl_outfit", "girl_face", "girl_eyes",
        "girl_lashes", "girl_brows", "girl_lips", "girl_hair_front"]
SKIN = [("#ffdcc7", "#f2b79a", "#fff1e7", "#ff9eae", "#c47f68"),
        ("#f6c7a1", "#dfa079", "#fde0c8", "#f58d92", "#a9684d"),
        ("#d09467", "#b0744b", "#e6b48c", "#e27c78", "#7d4c33"),
        ("#94603f", "#74462c", "#b07c58", "#c8606a", "#4e2b1b"),
        ("#fde6dc", "#f0c1b3", "#fff6f1", "#ffa3b8", "#c98c86")]
HAIR = [("#a65d3c", "#7d4029", "#d08a62", "#55281a", "#7a4431"),
        ("#f4c860", "#d99c38", "#ffe6a0", "#9a6a1e", "#b07a32"),
        ("#3e2b30", "#2a1c20", "#6d5059", "#170e10", "#2a1c20"),
        ("#d9643e", "#ac452b", "#f39c70", "#6e2514", "#8e3a22")]
DRESS = [("#f783b4", "#d95b92", "#ffc2dc", "#fff0a6", "#f0c95e", "#e7609a", "#b8416f"),
         ("#74d9bf", "#3fb396", "#c4f3e6", "#ffffff", "#d9e4ef", "#4cc3a5", "#2e8f78"),
         ("#b590f0", "#8c66d6", "#e0d0ff", "#fff0a6", "#f0c95e", "#9a72e0", "#6a47b5"),
         ("#7cc8f7", "#4a9bd8", "#cdeaff", "#ffffff", "#d3e2f2", "#5aa9e6", "#3a78b8"),
         ("#ffd25e", "#f0a83a", "#fff0b8", "#ff9fc4", "#e9719f", "#ff9a4d", "#d9712e")]
DEFAULT_HAIR = [0, 1, 2, 2, 3]


def subs(skin, hair, dress):
    pairs = list(zip(SKIN[0], SKIN[skin])) + list(zip(HAIR[0], HAIR[hair])) + list(zip(DRESS[0], DRESS[dress]))
    return ["%s=%s" % (a, b) for a, b in pairs if a != b]


def run(args):
    subprocess.run([TOOL] + args, check=True, stdout=subprocess.DEVNULL)


def girl_png(skin, dress, scale):
    w, h = round(600 * scale * PX / 100), round(1000 * scale * PX / 100)
    path = os.path.join(OUT, "girl_%d_%d_%d.png" % (skin, dress, w))
    run(["stack", path, str(w), str(h)] + subs(skin, DEFAULT_HAIR[skin], dress) + ["--", "clear"] +
        [os.path.join(ART, "girl", g + ".svg") for g in GIRL])
    return path, w, h


def world(sw, x, y, w, h):
    """Top-left of a sprite of w x h screen pixels whose pivot (centre) is at world (x, y)."""
    return round(sw / 2 + x * PX - w / 2), round(H / 2 - y * PX - h / 2)


def place(f, x, y, w, h=0):
    return "%s@%d,%d,%d,%d" % (f, x, y, w, h)


def background(sw, name):
    scale = max(sw / 1920.0, 1.0)
    bw, bh = round(1920 * scale), round(1080 * scale)
    return place(os.path.join(ART, "bg", name), (sw - bw) // 2, (H - bh) // 2, bw, bh)


def art(*p):
    return os.path.join(ART, *p)


def main_menu(sw, tag):
    items = [background(sw, "bg_main_menu.svg")]
    g1, gw, gh = girl_png(0, 0, 0.62)
    g2, _, _ = girl_png(3, 1, 0.62)
    items.append(place(g1, *world(sw, 2.15, -1.26, gw, gh), gw, gh))
    items.append(place(g2, *world(sw, -0.31, -1.76, gw, gh), gw, gh))
    tw = round(6.2 * PX)
    th = round(tw * 520 / 1000)
    items.append(place(art("title", "title.svg"), *world(sw, -3.3, 2.55, tw, th), tw))
    pw = round(2.6 * PX)
    items.append(place(art("ui", "btn_play.svg"), *world(sw, -3.4, -1.0, pw, pw), pw))
    b = 150  # small corner buttons in screen pixels
    items.append(place(art("ui", "btn_settings.svg"), sw - b - 30, 30, b))
    items.append(place(art("ui", "btn_exit.svg"), sw - b - 30, 30 + b + 10, b))
    items.append(place(art("ui", "btn_privacy.svg"), 30, H - b - 30, b))
    items.append(place(art("ui", "btn_rateus.svg"), 30 + b + 16, H - b - 30, b))
    out = os.path.join(OUT, "main_menu_%s.png" % tag)
    run(["stack", out, str(sw), str(H), "--"] + items)
    return out


def girl_select(sw, tag):
    items = [background(sw, "bg_girl_select.svg")]
    xs = [-5.2, -2.6, 0.0, 2.6, 5.2]
    for i, x in enumerate(xs):
        g, gw, gh = girl_png(i, [0, 2, 1, 3, 4][i], 0.5)
        items.append(place(g, *world(sw, x, -1.2, gw, gh), gw, gh))
    lw = round(1.3 * PX)
    items.append(place(art("ui", "badge_video.svg"), *world(sw, 6.1, 1.6, lw, lw), lw))
    b = 150
    items.append(place(art("ui", "btn_settings.svg"), sw - b - 30, 30, b))
    out = os.path.join(OUT, "girl_select_%s.png" % tag)
    run(["stack", out, str(sw), str(H), "--"] + items)
    return out


def activity_select(sw, tag):
    items = [background(sw, "bg_activity_select.svg")]
    cw = round(2.9 * PX)
    chh = round(cw * 500 / 420)
    for i, (x, n) in enumerate(zip([-4.8, -1.6, 1.6, 4.8], ["spa", "makeover", "dressup", "cupcake"])):
        items.append(place(art("cards", "card_%s.svg" % n), *world(sw, x, -0.2, cw, chh), cw))
    lw = round(1.2 * PX)
    items.append(place(art("ui", "badge_lock.svg"), *world(sw, 5.9, 1.4, lw, lw), lw))
    b = 150
    items.append(place(art("ui", "btn_settings.svg"), sw - b - 30, 30, b))
    out = os.path.join(OUT, "activity_select_%s.png" % tag)
    run(["stack", out, str(sw), str(H), "--"] + items)
    return out


if __name__ == "__main__":
    os.makedirs(OUT, exist_ok=True)
    for sw, tag in ((1440, "4x3"), (1920, "16x9"), (2400, "20x9")):
        for fn in (main_menu, girl_select, activity_select):
            print(fn(sw, tag))
