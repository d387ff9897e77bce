#!/usr/bin/env python3
# The makeover's dragged tools, standing upright with the working tip at the top.
# Each tool's pivot is its tip point (README.md lists it with its offset from the canvas centre).
from common import *

S = 'stroke="%s" stroke-width="4" %s' % (PLUM, ROUND)


def handle(x0, x1, y0, y1, col, name):
    m, d, l = PAL[col]
    w = x1 - x0
    return ('<ellipse cx="%d" cy="%d" rx="%d" ry="8" fill="%s" opacity="0.2"/>\n'
            '<rect x="%d" y="%d" width="%d" height="%d" rx="%d" fill="%s" %s/>\n'
            '<rect x="%d" y="%d" width="%d" height="%d" rx="%d" fill="%s"/>\n'
            '<path d="M%d %d L%d %d" fill="none" stroke="#ffffff" stroke-width="6" opacity="0.6" %s/>'
            % ((x0 + x1) / 2, y1 + 6, w / 2 + 6, PLUM, x0, y0, w, y1 - y0, w / 2, m, S,
               x1 - w * 0.38, y0 + 10, w * 0.28, y1 - y0 - 22, w * 0.14, d,
               x0 + w * 0.28, y0 + 16, x0 + w * 0.28, y1 - w * 0.5, ROUND))


def ferrule(x0, x1, y0, y1):
    m, d, l = PAL["sun"]
    return ('<rect x="%d" y="%d" width="%d" height="%d" rx="8" fill="%s" %s/>\n'
            '<rect x="%d" y="%d" width="%d" height="%d" rx="5" fill="%s"/>\n'
            '<path d="M%d %d L%d %d" fill="none" stroke="#ffffff" stroke-width="5" opacity="0.7" %s/>'
            % (x0, y0, x1 - x0, y1 - y0, m, S, x1 - (x1 - x0) * 0.3 - 2, y0 + 5, (x1 - x0) * 0.3 - 3, y1 - y0 - 10, d,
               x0 + 9, y0 + 9, x0 + 9, y1 - 9, ROUND))


def blush_brush():
    b, l = BLUSH
    body = (handle(42, 78, 190, 424, "pink", "") + "\n" + ferrule(36, 84, 140, 196) + "\n"
            '<path d="M38 142 C20 110 18 60 38 34 C50 18 70 18 82 34 C102 60 100 110 82 142 Z" fill="#fff1bd" %s/>\n'
            '<path d="M34 70 C36 44 48 26 60 26 C72 26 84 44 86 70 C78 62 68 58 60 58 C52 58 42 62 34 70 Z" fill="%s"/>\n'
            '<path d="M84 72 C88 100 86 124 80 140 C84 112 82 92 74 76 Z" fill="#f3a833" opacity="0.6"/>\n'
            '<path d="M48 40 C52 34 58 30 64 30" fill="none" stroke="#ffffff" stroke-width="5" opacity="0.7" %s/>\n'
            '<path d="M38 142 C20 110 18 60 38 34 C50 18 70 18 82 34 C102 60 100 110 82 142" fill="none" %s/>'
            % (S, b, ROUND, S))
    write("tool_blush_brush.svg", body, 120, 440,
          comment="Blush brush (tag blushBrush). Tip point (60, 40). Colour keys: blush base (the powder on the tip).")


def shadow_brush():
    b, d, l = SHADOW
    body = (handle(28, 52, 150, 428, "lilac", "") + "\n" + ferrule(24, 56, 104, 156) + "\n"
            '<path d="M26 106 C20 80 24 46 32 30 C36 22 44 22 48 30 C56 46 60 80 54 106 Z" fill="#fff7ee" %s/>\n'
            '<path d="M29 56 C30 40 34 28 40 28 C46 28 50 40 51 56 C46 52 34 52 29 56 Z" fill="%s"/>\n'
            '<path d="M26 106 C20 80 24 46 32 30 C36 22 44 22 48 30 C56 46 60 80 54 106" fill="none" %s/>'
            % (S, b, S))
    write("tool_eyeshadow_brush.svg", body, 80, 440,
          comment="Eye-shadow brush (tag eyeMakeBrush). Tip point (40, 34). Colour keys: shadow base (the colour on the tip).")


def liner():
    body = (handle(24, 56, 130, 428, "sky", "") + "\n"
            '<rect x="22" y="118" width="36" height="22" rx="8" fill="%s" %s/>\n'
            '<path d="M26 120 L34 54 C36 46 44 46 46 54 L54 120 Z" fill="#fff7ee" %s/>\n'
            '<path d="M34 54 L38 22 C39 16 41 16 42 22 L46 54 C44 48 36 48 34 54 Z" fill="%s" %s/>\n'
            '<path d="M44 60 L50 116 L42 116 Z" fill="#c9bdd6" opacity="0.8"/>'
            % (LINER, S, S, LINER, S))
    write("tool_eyeliner.svg", body, 80, 440,
          comment="Eyeliner pen (tag eyeLiner). Tip point (40, 18). Colour key: liner (nib and ring).")


def spoolie():
    bristles = ""
    for k in range(9):
        y = 28 + k * 12
        w = 14 + min(k, 8 - k) * 2
        bristles += '<path d="M%d %d L%d %d" fill="none" stroke="%s" stroke-width="5" %s/>\n' % (40 - w, y + 4, 40 + w, y - 4, BROW if False else "#7a5040", ROUND)
    body = (handle(28, 52, 170, 428, "mint", "") + "\n"
            '<rect x="36" y="24" width="8" height="150" rx="4" fill="#c9bdd6" stroke="%s" stroke-width="3"/>\n%s'
            '<rect x="26" y="150" width="28" height="30" rx="8" fill="#35b08f" %s/>'
            % (PLUM, bristles, S))
    write("tool_spoolie.svg", body, 80, 440,
          comment="Spoolie for the brows (tag spoolieItem). Tip point (40, 76), the middle of the bristles. No colour keys.")


def mascara():
    bristles = ""
    for k in range(8):
        y = 30 + k * 11
        w = 12 + min(k, 7 - k) * 2
        bristles += '<path d="M%d %d L%d %d" fill="none" stroke="%s" stroke-width="6" %s/>\n' % (40 - w, y, 40 + w, y, MASCARA, ROUND)
    body = (handle(26, 54, 200, 428, "coral", "") + "\n"
            '<rect x="36" y="22" width="8" height="176" rx="4" fill="#9a8aab" stroke="%s" stroke-width="3"/>\n%s'
            '<rect x="22" y="180" width="36" height="30" rx="10" fill="%s" %s/>\n'
            '<path d="M30 186 L30 202" fill="none" stroke="#ffffff" stroke-width="4" opacity="0.5" %s/>'
            % (PLUM, bristles, MASCARA, S, ROUND))
    write("tool_mascara.svg", body, 80, 440,
          comment="Mascara wand (tag mascara). Tip point (40, 68), the middle of the brush head. Colour key: mascara.")


def lipstick():
    b, s, l = LIPS
    body = ('<ellipse cx="60" cy="292" rx="44" ry="8" fill="%s" opacity="0.2"/>\n'
            '<rect x="20" y="170" width="80" height="120" rx="16" fill="%s" %s/>\n'
            '<rect x="70" y="180" width="20" height="100" rx="8" fill="%s"/>\n'
            '<path d="M34 184 L34 270" fill="none" stroke="#ffffff" stroke-width="7" opacity="0.6" %s/>\n'
            '<rect x="28" y="130" width="64" height="46" rx="8" fill="%s" %s/>\n'
            '<rect x="72" y="136" width="14" height="34" rx="5" fill="%s"/>\n'
            '<path d="M36 132 L36 64 C36 42 52 26 84 22 L84 132 Z" fill="%s" %s/>\n'
            '<path d="M70 40 C78 30 84 28 84 28 L84 132 L70 132 Z" fill="%s" opacity="0.8"/>\n'
            '<path d="M46 120 L46 70 C46 56 52 46 60 42" fill="none" stroke="%s" stroke-width="6" opacity="0.9" %s/>'
            % (PLUM, PAL["pink"][0], S, PAL["pink"][1], ROUND, PAL["sun"][0], S, PAL["sun"][1], b, S, s, l, ROUND))
    write("tool_lipstick.svg", body, 120, 300,
          comment="Lipstick (tag lipstickItem). Tip point (60, 34). Colour keys: lips base/shade/light (one drawing per lip table).")


if __name__ == "__main__":
    blush_brush(); shadow_brush(); liner(); spoolie(); mascara(); lipstick()
