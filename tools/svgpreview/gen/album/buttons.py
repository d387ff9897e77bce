#!/usr/bin/env python3
"""Writes the photo album's round buttons (assets/art/album/btn_*.svg) with the same body as the
UI kit's (tools/svgpreview/make_buttons.py) and icons of their own. Run it again after editing
an icon here."""
import os
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, os.path.join(HERE, "..", ".."))
from make_buttons import COLOURS, PLUM, outlined, round_button  # noqa: E402

OUT = os.path.join(HERE, "..", "..", "..", "..", "assets", "art", "album")


def icon(name, c):
    main, deep, _ = c
    if name == "previous":
        return outlined([("fill", "M142 82 L98 82 L98 60 L56 92 L98 124 L98 102 L142 102 Z")], 8)
    if name == "back":
        return outlined([("line", "M132 126 L132 100 Q132 74 106 74 L84 74"),
                         ("fill", "M88 50 L56 74 L88 98 Z")], 14)
    if name == "bin":
        body = "M68 74 L132 74 L124 134 Q123 140 116 140 L84 140 Q77 140 76 134 Z"
        return outlined([("fill", body), ("line", "M58 62 L142 62"),
                         ("line", "M88 60 L90 50 L110 50 L112 60")], 8) + "".join(
            '\n    <path d="%s" fill="none" stroke="%s" stroke-width="6" stroke-linecap="round"/>' % (d, deep)
            for d in ("M89 88 L91 124", "M100 88 L100 124", "M111 88 L109 124"))
    if name == "save":
        return outlined([("fill", "M90 46 L110 46 L110 78 L128 78 L100 108 L72 78 L90 78 Z"),
                         ("line", "M56 108 L56 132 L144 132 L144 108")], 9)
    if name == "yes":
        return outlined([("line", "M62 94 L88 120 L140 64")], 20)
    if name == "album":
        book = "M52 60 Q78 50 100 64 Q122 50 148 60 L148 128 Q122 118 100 132 Q78 118 52 128 Z"
        return outlined([("fill", book)], 6) + (
            '\n    <path d="M100 66 L100 128" fill="none" stroke="%s" stroke-width="4" stroke-linecap="round"/>'
            '\n    <rect x="62" y="70" width="30" height="26" rx="4" fill="%s" stroke="%s" stroke-width="4"/>'
            '\n    <circle cx="72" cy="79" r="4" fill="#ffffff"/>'
            '\n    <path d="M63 94 L74 84 L82 90 L91 82 L91 94 Z" fill="#ffffff"/>'
            '\n    <path d="M124 108 C110 98 108 88 116 84 C120 82 124 85 124 89 C124 85 128 82 132 84 C140 88 138 98 124 108 Z"'
            ' fill="#ff8fb8" stroke="%s" stroke-width="4" stroke-linejoin="round"/>'
            '\n    <path d="M64 106 L90 104 M64 114 L84 113" fill="none" stroke="%s" stroke-width="4" stroke-linecap="round"/>'
            % (PLUM, deep, PLUM, PLUM, main))
    raise KeyError(name)


def button(name, colour):
    return round_button(name, colour, icon(name, COLOURS[colour]), "tools/svgpreview/gen/album/buttons.py")


BUTTONS = [("previous", "pink"), ("back", "lilac"), ("bin", "coral"), ("save", "sun"), ("yes", "mint"),
           ("album", "sky")]

if __name__ == "__main__":
    os.makedirs(OUT, exist_ok=True)
    for name, colour in BUTTONS:
        with open(os.path.join(OUT, "btn_%s.svg" % name), "w") as f:
            f.write(button(name, colour))
    print("album buttons written to", os.path.normpath(OUT))
