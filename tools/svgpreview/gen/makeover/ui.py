#!/usr/bin/env python3
# Makeover trays, pans, colour swatches, the item menu and its buttons, the option panel,
# the star bar and the finish sparkle.
import math
import os
import re

from common import *

S = 'stroke="%s" stroke-width="6" %s' % (PLUM, ROUND)


def slab(x, y, w, h, r, col, lip=10):
    """A kit-style body: contact shadow, deep lip, main face, plum rim, gloss."""
    m, d, l = PAL[col]
    return ('<ellipse cx="%g" cy="%g" rx="%g" ry="12" fill="%s" opacity="0.2"/>\n'
            '<rect x="%g" y="%g" width="%g" height="%g" rx="%g" fill="%s" %s/>\n'
            '<rect x="%g" y="%g" width="%g" height="%g" rx="%g" fill="%s" %s/>\n'
            '<path d="M%g %g L%g %g" fill="none" stroke="#ffffff" stroke-width="8" opacity="0.6" %s/>'
            % (x + w / 2, y + h + lip + 4, w / 2 - 10, PLUM, x, y + lip, w, h, r, d, S, x, y, w, h, r, m, S,
               x + r, y + 12, x + w * 0.45, y + 12, ROUND))


def seat(cx, cy, r, col="pink"):
    m, d, l = PAL[col]
    return '<circle cx="%g" cy="%g" r="%g" fill="%s" stroke="%s" stroke-width="4"/>' % (cx, cy, r, d, PLUM)


def pan(name, base, light, deep, size, comment):
    c = size / 2
    r = c - 8
    body = ('<circle cx="%g" cy="%g" r="%g" fill="#f3a833" stroke="%s" stroke-width="5"/>\n'
            '<circle cx="%g" cy="%g" r="%g" fill="%s"/>\n'
            '<path d="M%g %g A%g %g 0 0 0 %g %g" fill="none" stroke="%s" stroke-width="8" opacity="0.8" %s/>\n'
            '<path d="M%g %g A%g %g 0 0 1 %g %g" fill="none" stroke="%s" stroke-width="6" opacity="0.9" %s/>\n'
            '<ellipse cx="%g" cy="%g" rx="%g" ry="%g" fill="#ffffff" opacity="0.55"/>'
            % (c, c, r, PLUM, c, c, r - 9, base, c + (r - 14), c, r - 14, r - 14, c, c + (r - 14), deep, ROUND,
               c - (r - 14), c, r - 14, r - 14, c, c - (r - 14), light, ROUND, c - r * 0.3, c - r * 0.35, r * 0.22, r * 0.12))
    write(name, body, size, size, comment=comment)


def trays():
    # blush compact: 4 pans in a row
    body = slab(10, 20, 540, 180, 60, "pink") + "\n" + "\n".join(seat(90 + 127 * i, 110, 54) for i in range(4))
    write("tray_blush.svg", body, 560, 420, comment="Blush compact (item 0 tray). Pan seats centred at x 90, 217, 344, 471, y 110: place pan_blush.svg there, one per blush table row.")
    pan("pan_blush.svg", BLUSH[0], BLUSH[1], "#e9578f", 120,
        "Blush pan, the button of one blush colour (paintButtonPressed). Colour keys: blush base/light.")
    body = slab(10, 20, 700, 180, 60, "lilac") + "\n" + "\n".join(seat(90 + 135 * i, 110, 52, "lilac") for i in range(5))
    write("tray_eyeshadow.svg", body, 720, 420, comment="Eye-shadow palette (item 1 tray). Pan seats centred at x 90, 225, 360, 495, 630, y 110 for pan_eyeshadow.svg (makePallet).")
    pan("pan_eyeshadow.svg", SHADOW[0], SHADOW[2], SHADOW[1], 116,
        "Eye-shadow pan (one of makePallet, with a collider the size of the canvas). Colour keys: shadow base/deep/light.")
    # lipstick stand: four sockets on a pill, lipsticks stand in them
    body = slab(10, 90, 620, 110, 55, "sun") + "\n" + "\n".join(
        '<rect x="%g" y="96" width="100" height="34" rx="14" fill="#f3a833" stroke="%s" stroke-width="4"/>' % (35 + 145 * i, PLUM) for i in range(4))
    write("tray_lipstick.svg", body, 640, 420, comment="Lipstick stand (item 3 tray). Each tool_lipstick.svg stands with its bottom centre on (85 + 145 i, 110), i = 0..3.")
    body = slab(10, 80, 500, 110, 55, "mint") + "\n" + "\n".join(
        '<ellipse cx="%g" cy="96" rx="36" ry="14" fill="#35b08f" stroke="%s" stroke-width="4"/>' % (100 + 160 * i, PLUM) for i in range(3))
    write("tray_tools.svg", body, 520, 400, comment="Stand for the eyeliner, spoolie and mascara. Each tool stands with its bottom centre on (100 + 160 i, 100).")
    body = slab(10, 80, 220, 110, 55, "mint") + "\n" + (
        '<ellipse cx="120" cy="96" rx="36" ry="14" fill="#35b08f" stroke="%s" stroke-width="4"/>' % PLUM)
    write("tray_mascara.svg", body, 240, 400, comment="Stand for the mascara alone. The tool stands with its bottom centre on (120, 100).")
    # colour swatch tray for the colours of the brow, liner and mascara tools
    body = slab(10, 20, 740, 170, 85, "sky")
    write("tray_colors.svg", body, 760, 400, comment="Colour tray: up to five swatch_*.svg at x 95 + 142.5 i, y 105.")
    for name, key, what in (("brow", BROWFILL, "brow fill"), ("liner", LINER, "liner"), ("mascara", MASCARA, "mascara")):
        body = ('<circle cx="60" cy="64" r="50" fill="%s" opacity="0.25"/>\n'
                '<circle cx="60" cy="58" r="50" fill="#ffffff" stroke="%s" stroke-width="6"/>\n'
                '<circle cx="60" cy="58" r="36" fill="%s"/>\n'
                '<ellipse cx="48" cy="44" rx="12" ry="7" fill="#ffffff" opacity="0.6"/>' % (PLUM, PLUM, key))
        write("swatch_%s.svg" % name, body, 120, 120, comment="Colour swatch button of the %s colours. Colour key: %s." % (what, what))


def option_panel():
    m, d, l = PAL["lilac"]
    body = ('<ellipse cx="370" cy="256" rx="330" ry="12" fill="%s" opacity="0.2"/>\n'
            '<rect x="10" y="24" width="720" height="220" rx="60" fill="%s" %s/>\n'
            '<rect x="10" y="10" width="720" height="220" rx="60" fill="%s" %s/>\n'
            '<rect x="26" y="26" width="688" height="188" rx="48" fill="%s"/>\n'
            '<path d="M70 22 L340 22" fill="none" stroke="#ffffff" stroke-width="8" opacity="0.7" %s/>'
            % (PLUM, d, S, CREAM, S, l, ROUND))
    write("panel_options.svg", body, 740, 270, comment="Option picker panel (eye-line, brow, lash shapes, lenses, hair). Three 200 px buttons at x 140, 370, 600, y 120; five at scale 0.65 at x 110 + 130 i.")


def embed(path, transform):
    text = open(os.path.join(OUT, path)).read()
    inner = re.sub(r"^<svg[^>]*>\n|</svg>\n?$", "", text)
    inner = re.sub(r"<!--.*?-->\n?", "", inner, flags=re.S)
    return '<g transform="%s">\n%s</g>' % (transform, inner)


def menu():
    m, d, l = PAL["pink"]
    body = ('<ellipse cx="150" cy="1000" rx="120" ry="12" fill="%s" opacity="0.2"/>\n'
            '<rect x="20" y="24" width="260" height="966" rx="70" fill="%s" %s/>\n'
            '<rect x="20" y="10" width="260" height="966" rx="70" fill="%s" %s/>\n'
            '<rect x="38" y="28" width="224" height="930" rx="56" fill="%s"/>\n'
            '<path d="M50 90 C56 60 76 40 104 32" fill="none" stroke="#ffffff" stroke-width="8" opacity="0.7" %s/>'
            % (PLUM, d, S, CREAM, S, l, ROUND))
    write("menu_tray.svg", body, 300, 1010, comment="Item menu (scroll view frame). Item buttons at x 150, y 135 + 230 i (four visible); the scroll content is item_*.svg.")
    items = [("blush", "tool_blush_brush.svg", 120, 440, "pink"), ("eyeshadow", "tool_eyeshadow_brush.svg", 80, 440, "lilac"),
             ("lens", None, 0, 0, "mint"), ("lipstick", "tool_lipstick.svg", 120, 300, "sun"),
             ("eyeliner", "tool_eyeliner.svg", 80, 440, "sky"), ("mascara", "tool_mascara.svg", 80, 440, "coral"),
             ("brow", "tool_spoolie.svg", 80, 440, "lilac"), ("hair", None, 0, 0, "pink")]
    for name, tool, w, h, col in items:
        mm, dd, ll = PAL[col]
        if tool:
            k = 150.0 / max(w, h) * (1.15 if h == 440 else 1.0)
            inner = embed(tool, "translate(100 96) rotate(35) scale(%.3f) translate(%g %g)" % (k, -w / 2, -h / 2))
            if name == "blush":
                # The blush brush paints both: a winged eye line above it, a blush dab below.
                inner += ('\n<path d="M44 74 C52 62 76 62 86 74 C76 84 54 84 44 74 Z" fill="#ffffff" stroke="%s" stroke-width="3" %s/>\n'
                          '<circle cx="65" cy="75" r="7" fill="#5aa7e6"/><circle cx="65" cy="75" r="3" fill="%s"/>\n'
                          '<path d="M44 74 C52 60 76 60 86 72 M44 74 L34 62" fill="none" stroke="#2d2140" stroke-width="6" %s/>\n'
                          '<ellipse cx="136" cy="130" rx="17" ry="11" fill="#fa7f9d" opacity="0.75"/>\n'
                          '<ellipse cx="131" cy="126" rx="5" ry="3" fill="#ffffff" opacity="0.8"/>'
                          % (PLUM, ROUND, PLUM, ROUND))
            elif name == "eyeshadow":
                # What the thin brush is for: colour on the lid above the eye.
                inner += ('\n<path d="M40 73 C44 46 86 42 92 68 C80 58 54 58 40 73 Z" fill="#8d59c7"/>\n'
                          '<path d="M44 76 C52 64 76 64 86 76 C76 86 54 86 44 76 Z" fill="#ffffff" stroke="%s" stroke-width="3" %s/>\n'
                          '<circle cx="65" cy="77" r="7" fill="#5aa7e6"/><circle cx="65" cy="77" r="3" fill="%s"/>\n'
                          '<path d="M44 76 C52 64 76 64 86 76" fill="none" stroke="%s" stroke-width="4" %s/>'
                          % (PLUM, ROUND, PLUM, PLUM, ROUND))
        elif name == "lens":
            t = open(os.path.join(OUT, "thumb_lens.svg")).read()
            iris = t[t.index('<circle cx="100" cy="96" r="52"'):t.rindex('<path d="M46 58')]
            inner = '<g transform="translate(100 96) scale(1.15) translate(-100 -96)">\n%s</g>' % iris
        else:
            t = open(os.path.join(OUT, "thumb_hair_1.svg")).read()
            inner = t[t.index('<g transform="translate('):t.rindex('<path d="M46 58')]
        body = ('<ellipse cx="100" cy="186" rx="70" ry="10" fill="%s" opacity="0.2"/>\n'
                '<circle cx="100" cy="104" r="86" fill="%s"/>\n'
                '<circle cx="100" cy="96" r="86" fill="%s" stroke="%s" stroke-width="6"/>\n'
                '<circle cx="100" cy="96" r="70" fill="%s"/>\n%s\n'
                '<path d="M44 60 C56 40 78 28 102 26" fill="none" stroke="#ffffff" stroke-width="8" opacity="0.7" %s/>'
                % (PLUM, dd, mm, PLUM, ll, inner, ROUND))
        write("item_%s.svg" % name, body, 200, 200, comment="Item menu button: %s." % name)


def star_bar(slots=5):
    """The bar of stars: 180 px a slot, 140 px of rim either end (five slots: 1000 px)."""
    m, d, l = PAL["lilac"]
    w = 280 + 180 * (slots - 1)
    body = ('<ellipse cx="%g" cy="206" rx="%g" ry="12" fill="%s" opacity="0.2"/>\n'
            '<rect x="10" y="24" width="%g" height="170" rx="85" fill="%s" %s/>\n'
            '<rect x="10" y="10" width="%g" height="170" rx="85" fill="%s" %s/>\n'
            '<rect x="26" y="26" width="%g" height="138" rx="69" fill="%s"/>\n'
            '<path d="M80 22 L%g 22" fill="none" stroke="#ffffff" stroke-width="8" opacity="0.7" %s/>'
            % (w / 2.0, w / 2.0 - 40, PLUM, w - 20, d, S, w - 20, CREAM, S, w - 52, l, w * 0.46, ROUND))
    if slots == 5:
        write("star_bar.svg", body, w, 220, comment="Star bar. Five star slots at x 140 + 180 i, y 95; put ui/star_lit or star_unlit there at scale 0.7 (140 px). With four stars use x 230 + 180 i.")
    else:
        write("star_bar_%d.svg" % slots, body, w, 220,
              comment="Star bar for %d stars at x 140 + 180 i, y 95; ui/star_lit or star_unlit at scale 0.7 (140 px)." % slots)


def chosen_ring():
    # The ring of the dress-up's chosen items, round for round buttons: same pink, same tick badge.
    body = ('<circle cx="100" cy="100" r="94" fill="none" stroke="#ff6fa5" stroke-width="9"/>\n'
            '<circle cx="166" cy="34" r="25" fill="#ff6fa5" stroke="%s" stroke-width="5"/>\n'
            '<path d="M154 35 L163 44 L179 26" fill="none" stroke="%s" stroke-width="7" %s/>'
            % (WHITE, WHITE, ROUND))
    write("chosen_ring.svg", body, 200, 200,
          comment="The chosen option or open item: a ring round its 200 px round button with a tick badge; a child of the button at its size.")


def sparkle():
    out = []
    rnd = [(200, 200, 70, "sun"), (86, 110, 34, "pink"), (318, 96, 30, "lilac"), (330, 300, 38, "mint"),
           (80, 300, 28, "sky"), (200, 52, 22, "pink"), (200, 352, 24, "sun")]
    for x, y, r, col in rnd:
        m, d, l = PAL[col]
        q = r * 0.28
        out.append('<path d="M%g %g C%g %g %g %g %g %g C%g %g %g %g %g %g C%g %g %g %g %g %g C%g %g %g %g %g %g Z" '
                   'fill="%s" stroke="%s" stroke-width="4" %s/>'
                   % (x, y - r, x + q, y - q, x + q, y - q, x + r, y, x + q, y + q, x + q, y + q, x, y + r,
                      x - q, y + q, x - q, y + q, x - r, y, x - q, y - q, x - q, y - q, x, y - r, m, PLUM, ROUND))
        out.append('<circle cx="%g" cy="%g" r="%g" fill="#ffffff" opacity="0.7"/>' % (x - r * 0.12, y - r * 0.2, r * 0.12))
    for a in range(12):
        t = a * math.pi / 6
        out.append('<circle cx="%.1f" cy="%.1f" r="7" fill="%s"/>' % (200 + 150 * math.cos(t), 200 + 150 * math.sin(t),
                                                                       PAL[["pink", "sun", "lilac", "mint"][a % 4]][0]))
    write("finish_sparkle.svg", "\n".join(out), 400, 400,
          comment="Celebration sparkle burst for an option choice (completePS) and the finish (endPS); scale it up from 0 and fade it.")


if __name__ == "__main__":
    trays(); option_panel(); menu(); star_bar(); star_bar(7); chosen_ring(); sparkle()
