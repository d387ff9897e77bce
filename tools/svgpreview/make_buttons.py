#!/usr/bin/env python3
"""Writes the round UI buttons of assets/art/ui from one button body and a set of icons, so the
dozen buttons stay identical in construction (see STYLE.md, "UI kit"). Each output file is a
plain self-contained SVG; edit the icons here and run the script again."""
import math
import os

OUT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "assets", "art", "ui")
PLUM = "#5b3352"

# name: (main, deep, light)
COLOURS = {
    "pink": ("#ff8fb8", "#e9578f", "#ffd1e1"),
    "lilac": ("#b48cf2", "#8458d8", "#ece1ff"),
    "mint": ("#7ddcc1", "#35b08f", "#d5f6ec"),
    "sky": ("#8dd2ff", "#4a9de0", "#dcf1ff"),
    "sun": ("#ffd35a", "#f3a833", "#fff1bd"),
    "coral": ("#ff7a7a", "#e04f5f", "#ffd0cc"),
    "off": ("#c9bdd6", "#9a8aab", "#ece6f2"),
    "keycap": ("#dcf1ff", "#8dd2ff", "#ffffff"),
}


def mix(a, b, t):
    ca = [int(a[i:i + 2], 16) for i in (1, 3, 5)]
    cb = [int(b[i:i + 2], 16) for i in (1, 3, 5)]
    return "#" + "".join("%02x" % round(x + (y - x) * t) for x, y in zip(ca, cb))


def outlined(shapes, width):
    """Icons are white with a 5 px plum outline: each shape is drawn first in plum with a stroke
    10 px wider, then in white, which also rounds every corner."""
    out = []
    for colour, w in ((PLUM, width + 10), ("#ffffff", width)):
        for kind, d in shapes:
            fill = colour if kind == "fill" else "none"
            out.append('    <path d="%s" fill="%s" stroke="%s" stroke-width="%g" '
                       'stroke-linecap="round" stroke-linejoin="round"/>' % (d, fill, colour, w))
    return "\n".join(out)


def arc_path(cx, cy, r, a0, a1, steps=24):
    pts = []
    for i in range(steps + 1):
        a = math.radians(a0 + (a1 - a0) * i / steps)
        pts.append((cx + r * math.cos(a), cy + r * math.sin(a)))
    return "M" + " L".join("%.1f %.1f" % p for p in pts)


def star_path(cx, cy, ro, ri, n=5, rot=-90):
    pts = []
    for i in range(2 * n):
        r = ro if i % 2 == 0 else ri
        a = math.radians(rot + 180 * i / n)
        pts.append((cx + r * math.cos(a), cy + r * math.sin(a)))
    return "M" + " L".join("%.1f %.1f" % p for p in pts) + " Z"


def gear_path(cx, cy, ro, ri, teeth=8):
    pts = []
    for i in range(teeth):
        base = 360 * i / teeth
        for da, r in ((-13, ri), (-8, ro), (8, ro), (13, ri)):
            a = math.radians(base + da)
            pts.append((cx + r * math.cos(a), cy + r * math.sin(a)))
    return "M" + " L".join("%.1f %.1f" % p for p in pts) + " Z"


CY = 92  # icon centre; the face disc sits 8 px above the button's centre


def icon(name, c):
    main, deep, _ = c
    if name == "key":
        return ""  # a number pad key: its digit is drawn by the game
    if name == "play":
        return outlined([("fill", "M84 62 L136 92 L84 122 Z")], 16)
    if name == "settings":
        return outlined([("fill", gear_path(100, CY, 44, 34))], 6) + (
            '\n    <circle cx="100" cy="%d" r="13" fill="%s" stroke="%s" stroke-width="5"/>' % (CY, main, PLUM))
    if name == "home":
        return outlined([("fill", "M100 56 L144 94 L132 94 L132 130 L68 130 L68 94 L56 94 Z")], 8) + (
            '\n    <rect x="90" y="104" width="20" height="26" rx="5" fill="%s" stroke="%s" stroke-width="4"/>' % (deep, PLUM))
    if name == "replay":
        a0, a1, r = -20, 245, 32
        arc = arc_path(100, CY + 2, r, a0, a1)
        t = math.radians(a1)
        px, py = 100 + r * math.cos(t), CY + 2 + r * math.sin(t)
        dx, dy = -math.sin(t), math.cos(t)  # clockwise tangent at the arc's end
        nx, ny = math.cos(t), math.sin(t)
        head = "M%.1f %.1f L%.1f %.1f L%.1f %.1f Z" % (
            px + dx * 16, py + dy * 16, px - dx * 4 + nx * 17, py - dy * 4 + ny * 17,
            px - dx * 4 - nx * 17, py - dy * 4 - ny * 17)
        return outlined([("line", arc), ("fill", head)], 14)
    if name == "next":
        return outlined([("fill", "M58 82 L102 82 L102 60 L144 92 L102 124 L102 102 L58 102 Z")], 8)
    if name == "tick":
        return outlined([("line", "M62 94 L88 120 L140 64")], 20)
    if name == "close":
        return outlined([("line", "M68 60 L132 124"), ("line", "M132 60 L68 124")], 20)
    if name == "sound":
        return outlined([("fill", "M56 78 L76 78 L102 56 L102 128 L76 106 L56 106 Z"),
                         ("line", "M118 76 Q128 92 118 108"), ("line", "M132 64 Q152 92 132 120")], 9)
    if name == "music":
        return outlined([("fill", "M76 60 L136 48 L136 66 L76 78 Z"),
                         ("line", "M76 68 L76 118"), ("line", "M136 56 L136 106"),
                         ("fill", "M60 122 C60 110 82 104 88 114 C92 124 78 134 68 132 C63 131 60 127 60 122 Z"),
                         ("fill", "M120 110 C120 98 142 92 148 102 C152 112 138 122 128 120 C123 119 120 115 120 110 Z")], 8)
    if name == "vibration":
        return outlined([("fill", "M86 52 L114 52 Q122 52 122 60 L122 124 Q122 132 114 132 L86 132 Q78 132 78 124 L78 60 Q78 52 86 52 Z"),
                         ("line", "M62 68 L54 80 L62 92 L54 104 L62 116"),
                         ("line", "M138 68 L146 80 L138 92 L146 104 L138 116")], 7) + (
            '\n    <rect x="88" y="64" width="24" height="46" rx="4" fill="%s"/>'
            '\n    <circle cx="100" cy="121" r="4" fill="%s"/>' % (main, PLUM))
    if name == "privacy":
        shield = "M100 50 C116 60 132 64 142 64 C142 104 126 128 100 140 C74 128 58 104 58 64 C68 64 84 60 100 50 Z"
        return outlined([("fill", shield)], 6) + (
            '\n    <circle cx="100" cy="86" r="12" fill="%s" stroke="%s" stroke-width="4"/>'
            '\n    <path d="M94 92 L106 92 L110 118 L90 118 Z" fill="%s" stroke="%s" stroke-width="4" stroke-linejoin="round"/>'
            '\n    <circle cx="100" cy="86" r="8" fill="%s"/>' % (deep, PLUM, deep, PLUM, deep))
    if name == "rateus":
        return outlined([("fill", star_path(100, CY + 2, 48, 22))], 8)
    if name == "exit":
        return outlined([("line", arc_path(100, CY + 4, 36, -55, 235)), ("line", "M100 48 L100 92")], 14)
    raise KeyError(name)


SLASH = ('    <path d="M54 50 L146 138" fill="none" stroke="%s" stroke-width="34" stroke-linecap="round"/>\n'
         '    <path d="M54 50 L146 138" fill="none" stroke="#ff7a7a" stroke-width="20" stroke-linecap="round"/>\n'
         '    <path d="M60 52 L84 75" fill="none" stroke="#ffffff" stroke-width="6" stroke-linecap="round" opacity="0.6"/>' % PLUM)


def round_button(label, colour, icon_svg, made_by, extra=""):
    """A round button's whole SVG: the UI kit's body in one of its colours around an icon."""
    main, deep, light = COLOURS[colour]
    top = mix(light, main, 0.35)
    return """<svg xmlns="http://www.w3.org/2000/svg" width="200" height="200" viewBox="0 0 200 200">
  <!-- Round %s button (%s), pivot at the centre. Made by %s. -->
  <defs>
    <linearGradient id="face" x1="0%%" y1="0%%" x2="0%%" y2="100%%">
      <stop offset="0%%" stop-color="%s"/>
      <stop offset="100%%" stop-color="%s"/>
    </linearGradient>
  </defs>
  <ellipse cx="100" cy="190" rx="64" ry="8" fill="%s" opacity="0.2"/>
  <circle cx="100" cy="100" r="88" fill="%s"/>
  <circle cx="100" cy="92" r="80" fill="url(#face)"/>
  <circle cx="100" cy="100" r="88" fill="none" stroke="%s" stroke-width="6"/>
  <path d="M38 92 C38 64 56 40 84 32" fill="none" stroke="#ffffff" stroke-width="10" stroke-linecap="round" opacity="0.6"/>
  <circle cx="112" cy="30" r="5" fill="#ffffff" opacity="0.6"/>
  <g>
%s
  </g>
%s</svg>
""" % (label, colour, made_by, top, main, PLUM, deep, PLUM, icon_svg, extra)


def button(name, colour, slash=False):
    extra = "  <g>\n%s\n  </g>\n" % SLASH if slash else ""
    return round_button(name.replace("_", " "), colour, icon(name.replace("_off", ""), COLOURS[colour]),
                        "tools/svgpreview/make_buttons.py", extra)


BUTTONS = [
    ("play", "pink"), ("next", "pink"), ("tick", "pink"),
    ("settings", "lilac"), ("home", "lilac"), ("replay", "lilac"),
    ("sound", "mint"), ("music", "mint"), ("vibration", "mint"),
    ("privacy", "sky"), ("rateus", "sun"), ("close", "coral"), ("exit", "coral"),
    ("key", "keycap"),
]

if __name__ == "__main__":
    os.makedirs(OUT, exist_ok=True)
    for name, colour in BUTTONS:
        with open(os.path.join(OUT, "btn_%s.svg" % name), "w") as f:
            f.write(button(name, colour))
    for name in ("sound", "music", "vibration"):
        with open(os.path.join(OUT, "btn_%s_off.svg" % name), "w") as f:
            f.write(button(name + "_off", "off", slash=True))
    with open(os.path.join(OUT, "off_slash.svg"), "w") as f:
        f.write('<svg xmlns="http://www.w3.org/2000/svg" width="200" height="200" viewBox="0 0 200 200">\n'
                '  <!-- The "off" slash alone, to lay over a lit round button. Made by make_buttons.py. -->\n'
                '  <g>\n%s\n  </g>\n</svg>\n' % SLASH)
    print("buttons written to", os.path.normpath(OUT))
