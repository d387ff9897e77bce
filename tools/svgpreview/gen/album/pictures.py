#!/usr/bin/env python3
"""Writes the photo album's pictures that borrow from other drawings: the empty album
(assets/art/album/album_empty.svg), whose three chips show the drawings of the activity cards
that take photos, and the three signs (sign_*.svg), which share one chip and one photo card.
Run it again after editing a card or anything here."""
import os
import re

HERE = os.path.dirname(os.path.abspath(__file__))
ART = os.path.normpath(os.path.join(HERE, "..", "..", "..", "..", "assets", "art"))
PLUM = "#5b3352"


def card_drawing(name):
    """The picture of an activity card: everything drawn after its label strip."""
    lines = open(os.path.join(ART, "cards", name)).read().splitlines()
    start = next(i for i, l in enumerate(lines) if 'd="M70 398' in l) + 1
    body = [l for l in lines[start:] if not l.startswith("</svg")]
    return "\n".join("    " + l.strip() for l in body)


def chip(cx, cy, r, ring, drawing, scale, centre=(210, 195)):
    tx, ty = cx - centre[0] * scale, cy - centre[1] * scale
    return """  <ellipse cx="%d" cy="%d" rx="%d" ry="12" fill="%s" opacity="0.18"/>
  <circle cx="%d" cy="%d" r="%d" fill="%s"/>
  <circle cx="%d" cy="%d" r="%d" fill="#fff7ee" stroke="%s" stroke-width="8"/>
  <g transform="translate(%.1f %.1f) scale(%.3f)">
%s
  </g>""" % (cx, cy + r + 14, int(r * 0.8), PLUM, cx, cy + 8, r, ring, cx, cy, r, PLUM, tx, ty, scale, drawing)


def camera(cx, cy, s):
    """A white camera with a sky lens, s = 1 for 200 px wide."""
    return """  <g transform="translate(%.1f %.1f) scale(%.3f)">
    <ellipse cx="0" cy="88" rx="92" ry="10" fill="%s" opacity="0.18"/>
    <path d="M-78 -46 L-40 -46 L-26 -70 L26 -70 L40 -46 L78 -46 C90 -46 98 -38 98 -26 L98 54 C98 66 90 74 78 74 L-78 74 C-90 74 -98 66 -98 54 L-98 -26 C-98 -38 -90 -46 -78 -46 Z" fill="#ffffff" stroke="%s" stroke-width="8" stroke-linejoin="round"/>
    <path d="M-84 -30 C-84 -36 -80 -38 -74 -38" fill="none" stroke="#dcf1ff" stroke-width="8" stroke-linecap="round"/>
    <circle cx="0" cy="10" r="44" fill="#8dd2ff" stroke="%s" stroke-width="8"/>
    <circle cx="0" cy="10" r="24" fill="#4a9de0" stroke="%s" stroke-width="5"/>
    <circle cx="-12" cy="-2" r="9" fill="#ffffff"/>
    <circle cx="66" cy="-24" r="8" fill="#ff8fb8" stroke="%s" stroke-width="4"/>
  </g>""" % (cx, cy, s, PLUM, PLUM, PLUM, PLUM, PLUM)


def sparkle(cx, cy, r, fill="#ffd35a"):
    k = r * 0.25
    return ('  <path d="M%.1f %.1f Q%.1f %.1f %.1f %.1f Q%.1f %.1f %.1f %.1f Q%.1f %.1f %.1f %.1f Q%.1f %.1f %.1f %.1f Z" '
            'fill="%s" stroke="%s" stroke-width="4" stroke-linejoin="round"/>' % (
                cx, cy - r, cx + k, cy - k, cx + r, cy, cx + k, cy + k, cx, cy + r, cx - k, cy + k, cx - r, cy,
                cx - k, cy - k, cx, cy - r, fill, PLUM))


def empty_album():
    makeover, dressup, cupcake = (card_drawing(n) for n in ("card_makeover.svg", "card_dressup.svg",
                                                            "card_cupcake.svg"))
    slots = []
    for x, y, turn in ((300, 150, -4), (300, 300, 3), (600, 150, 4), (600, 300, -3)):
        slots.append('  <rect x="%d" y="%d" width="200" height="120" rx="10" fill="#ece1ff" stroke="#b48cf2" '
                     'stroke-width="5" stroke-dasharray="14 10" stroke-linecap="round" transform="rotate(%d %d %d)"/>'
                     % (x, y, turn, x + 100, y + 60))
    arrows = []
    for x0, y0, x1, y1 in ((250, 548, 360, 470), (550, 540, 550, 478), (850, 548, 740, 470)):
        arrows.append('  <path d="M%d %d Q%d %d %d %d" fill="none" stroke="#b48cf2" stroke-width="9" '
                      'stroke-dasharray="2 18" stroke-linecap="round"/>' % (x0, y0, (x0 + x1) / 2, y1 + 40, x1, y1))
        arrows.append('  <circle cx="%d" cy="%d" r="10" fill="#b48cf2"/>' % (x1, y1))
    return """<svg xmlns="http://www.w3.org/2000/svg" width="1100" height="760" viewBox="0 0 1100 760">
  <!-- The album before the first photo: an open album with empty places and a camera, and below it the three
       activities that take photos (makeover, dress-up, cupcake), their drawings from cards/. Made by
       tools/svgpreview/gen/album/pictures.py. -->
  <ellipse cx="550" cy="486" rx="330" ry="18" fill="%s" opacity="0.18"/>
  <path d="M210 70 Q380 40 550 76 Q720 40 890 70 L890 470 Q720 444 550 478 Q380 444 210 470 Z" fill="#8458d8" stroke="%s" stroke-width="8" stroke-linejoin="round"/>
  <path d="M230 56 Q390 28 550 62 L550 462 Q390 430 230 456 Z" fill="#fff7ee" stroke="%s" stroke-width="8" stroke-linejoin="round"/>
  <path d="M870 56 Q710 28 550 62 L550 462 Q710 430 870 456 Z" fill="#fff7ee" stroke="%s" stroke-width="8" stroke-linejoin="round"/>
  <path d="M256 74 Q330 58 400 60" fill="none" stroke="#ffffff" stroke-width="10" stroke-linecap="round"/>
  <path d="M550 66 L550 458" fill="none" stroke="#e9d7f7" stroke-width="10"/>
%s
%s
%s
%s
%s
%s
%s
%s
%s
</svg>
""" % (PLUM, PLUM, PLUM, PLUM, "\n".join(slots), camera(550, 270, 0.95), sparkle(700, 120, 26), sparkle(396, 412, 18, "#ffffff"),
       "\n".join(arrows), chip(250, 640, 100, "#e9578f", makeover, 0.5), chip(550, 640, 100, "#8458d8", dressup, 0.5),
       chip(850, 640, 100, "#f3a833", cupcake, 0.5), "")


def sign_body(width, height):
    return """  <rect x="14" y="22" width="%d" height="%d" rx="56" fill="%s" opacity="0.2"/>
  <rect x="6" y="6" width="%d" height="%d" rx="56" fill="#fff7ee" stroke="%s" stroke-width="8"/>
  <path d="M50 26 C90 18 140 16 180 18" fill="none" stroke="#ffffff" stroke-width="9" stroke-linecap="round" opacity="0.9"/>""" % (
        width - 20, height - 28, PLUM, width - 12, height - 20, PLUM)


def photo(x, y, turn, fill="#c9bdd6"):
    """A small instant photo, 150 x 120, with a heart on its strip."""
    return """  <g transform="rotate(%d %d %d)">
    <rect x="%d" y="%d" width="150" height="120" rx="10" fill="#ffffff" stroke="%s" stroke-width="6"/>
    <rect x="%d" y="%d" width="128" height="78" fill="%s"/>
    <path d="M%d %d l7 -6 l6 4 l9 -9 l12 11 Z" fill="#ffffff" opacity="0.8"/>
  </g>""" % (turn, x + 75, y + 60, x, y, PLUM, x + 11, y + 11, fill, x + 40, y + 70)


def badge(cx, cy, main, deep, mark):
    return """  <circle cx="%d" cy="%d" r="46" fill="%s"/>
  <circle cx="%d" cy="%d" r="42" fill="%s"/>
  <circle cx="%d" cy="%d" r="46" fill="none" stroke="%s" stroke-width="6"/>
  <path d="%s" fill="none" stroke="%s" stroke-width="22" stroke-linecap="round" stroke-linejoin="round"/>
  <path d="%s" fill="none" stroke="#ffffff" stroke-width="12" stroke-linecap="round" stroke-linejoin="round"/>""" % (
        cx, cy + 5, deep, cx, cy, main, cx, cy + 5, PLUM, mark, PLUM, mark)


def sign(name, note, width, inner, extra=""):
    return """<svg xmlns="http://www.w3.org/2000/svg" width="%d" height="300" viewBox="0 0 %d 300">
  <!-- %s Made by tools/svgpreview/gen/album/pictures.py. -->
%s
%s%s
</svg>
""" % (width, width, note, sign_body(width, 300), inner, extra)


def signs():
    cross = lambda cx, cy: "M%d %d L%d %d M%d %d L%d %d" % (cx - 16, cy - 16, cx + 16, cy + 16, cx + 16, cy - 16, cx - 16, cy + 16)
    tick = lambda cx, cy: "M%d %d L%d %d L%d %d" % (cx - 20, cy + 2, cx - 6, cy + 16, cx + 20, cy - 14)
    not_kept = sign("sign_not_kept.svg", "The photo was not kept: a photo with a coral cross.", 440,
                    camera(150, 150, 0.62) + "\n" + photo(220, 80, 8) + "\n" + badge(346, 196, "#ff7a7a", "#e04f5f", cross(346, 196)))
    saved = sign("sign_saved.svg", "The photo is on the device now: a photo going down into a tray, with a mint tick.",
                 440, photo(70, 50, -6) + """
  <path d="M200 150 L200 196 M180 178 L200 200 L220 178" fill="none" stroke="%s" stroke-width="20" stroke-linecap="round" stroke-linejoin="round"/>
  <path d="M200 150 L200 196 M180 178 L200 200 L220 178" fill="none" stroke="#8dd2ff" stroke-width="10" stroke-linecap="round" stroke-linejoin="round"/>
  <path d="M150 214 L150 244 L250 244 L250 214" fill="none" stroke="%s" stroke-width="20" stroke-linecap="round" stroke-linejoin="round"/>
  <path d="M150 214 L150 244 L250 244 L250 214" fill="none" stroke="#ffffff" stroke-width="10" stroke-linecap="round" stroke-linejoin="round"/>
""" % (PLUM, PLUM) + badge(346, 150, "#7ddcc1", "#35b08f", tick(346, 150)))
    heap = "\n".join(photo(x, y, t, fill) for x, y, t, fill in (
        (52, 122, -12, "#ffd1e1"), (124, 128, 11, "#dcf1ff"), (76, 92, -4, "#d5f6ec"), (58, 46, 8, "#fff1bd"),
        (132, 56, -9, "#ece1ff")))
    full = sign("sign_full.svg", "The album is full: a heap of photos and the camera with a coral cross, and room on "
                "the right (centred on x 480) for the album button that opens it.", 640,
                heap + "\n" + camera(330, 124, 0.5) + "\n" + badge(330, 208, "#ff7a7a", "#e04f5f", cross(330, 208)))
    return {"sign_not_kept.svg": not_kept, "sign_saved.svg": saved, "sign_full.svg": full}


if __name__ == "__main__":
    out = os.path.join(ART, "album")
    os.makedirs(out, exist_ok=True)
    files = {"album_empty.svg": empty_album()}
    files.update(signs())
    for name, text in files.items():
        with open(os.path.join(out, name), "w") as f:
            f.write(text)
    print("album pictures written to", out)
