#!/usr/bin/env python3
# Make-up result layers on the girl's close-up canvas, plus the option thumbnails that show them.
# Drawn in full-body coordinates under the close-up root, so they stack exactly on girl/closeup/.
from common import *

MIRROR = '<g transform="translate(600 0) scale(-1 1)">'


def both(left):
    """The screen-left drawing and its mirror image for the other side of the face."""
    return "%s\n%s%s</g>" % (left, MIRROR, left)


# ---- blush, eye shadow, lips ----
def blush():
    b, l = BLUSH
    left = ('<ellipse cx="222" cy="312" rx="34" ry="22" fill="%s" opacity="0.35"/>\n'
            '<ellipse cx="222" cy="311" rx="23" ry="14" fill="%s" opacity="0.45"/>\n'
            '<ellipse cx="212" cy="304" rx="8" ry="4" fill="%s" opacity="0.8"/>' % (b, b, l))
    write("mk_blush.svg", both(left), comment="Blush on both cheeks. Colour keys: blush base/light.")


def shadow():
    b, d, l = SHADOW
    left = ('<path d="M200 262 C198 236 220 214 250 214 C276 214 296 230 298 258 C290 240 272 232 250 232 '
            'C226 232 208 242 200 262 Z" fill="%s" opacity="0.85"/>\n'
            '<path d="M202 258 C204 244 214 236 226 232 C212 240 206 250 204 262 Z" fill="%s" opacity="0.7"/>\n'
            '<path d="M236 222 C246 218 258 218 268 221" fill="none" stroke="%s" stroke-width="5" %s opacity="0.8"/>'
            % (b, d, l, ROUND))
    write("mk_eyeshadow.svg", both(left), comment="Eye shadow on both lids (under the eyes layer). Colour keys: shadow base/deep/light.")


LIP_UPPER = "M274 333 C282 324 292 322 300 328 C308 322 318 324 326 333 C314 339 286 339 274 333 Z"
LIP_LOWER = "M274 333 C286 341 314 341 326 333 C322 348 312 355 300 355 C288 355 278 348 274 333 Z"


def lips():
    b, s, l = LIPS
    body = ('<g stroke="%s" stroke-width="3" %s>\n<path d="%s" fill="%s"/>\n<path d="%s" fill="%s"/>\n</g>\n'
            '<path d="M284 346 C292 353 308 353 316 346 C308 350 292 350 284 346 Z" fill="%s" opacity="0.6"/>\n'
            '<ellipse cx="306" cy="344" rx="9" ry="3.5" fill="%s"/>\n'
            '<ellipse cx="290" cy="329" rx="5" ry="2" fill="#ffffff" opacity="0.7"/>\n'
            '<circle cx="314" cy="345" r="2" fill="#ffffff" opacity="0.8"/>\n'
            '<path d="M274 333 C288 339 312 339 326 333" fill="none" stroke="%s" stroke-width="3" %s/>'
            % (s, ROUND, LIP_LOWER, b, LIP_UPPER, b, s, l, s, ROUND))
    write("mk_lips.svg", body, comment="Glossy lipstick lips, a little fuller than girl_lips so they cover it. Colour keys: lips base/shade/light.")


# ---- eye-line shapes (over the lashes) ----
LASH_ARC = "M292 258 C288 238 270 228 248 228 C226 228 210 238 204 256"
LINERS = [
    # thin line hugging the lash line
    lambda c: '<path d="M290 252 C284 236 268 230 248 230 C228 230 212 238 206 252" fill="none" stroke="%s" stroke-width="5" %s/>' % (c, ROUND),
    # classic wing
    lambda c: ('<path d="M292 254 C286 234 268 226 248 226 C226 226 210 236 204 250 L186 236 C196 248 200 254 206 258 '
               'C214 240 230 233 248 233 C266 233 282 240 292 254 Z" fill="%s" stroke="%s" stroke-width="2" %s/>' % (c, c, ROUND)),
    # bold cat eye, thick line and long wing
    lambda c: ('<path d="M294 256 C288 230 268 222 248 222 C224 222 206 232 200 246 L174 226 C186 246 194 256 206 262 '
               'C214 242 230 234 248 234 C268 234 284 242 294 256 Z" fill="%s" stroke="%s" stroke-width="2" %s/>' % (c, c, ROUND)),
]
LINER_NAMES = ["thin", "wing", "cat"]

# ---- eyebrow shapes: outline (plain brow) and fill (coloured brow) share one outline ----
BROWS = [
    # soft arch
    "M212 218 C222 202 250 196 282 204 C284 206 284 210 281 211 C254 206 232 208 216 222 C212 224 209 221 212 218 Z",
    # straight and full
    "M210 214 C216 206 244 202 284 204 C287 205 287 211 284 212 C250 212 228 214 214 220 C209 222 207 218 210 214 Z",
    # high arch, tapering
    "M214 222 C220 204 240 192 258 192 C270 192 280 198 286 206 C286 209 283 210 281 209 C268 200 248 200 234 208 C226 212 220 218 218 224 C216 227 212 226 214 222 Z",
]
BROW_NAMES = ["soft", "straight", "arch"]

# ---- eyelash shapes (over girl_lashes) ----
LASH_SETS = [
    # natural: a few short flicks along the outer half
    [((236, 229), (230, 214)), ((222, 233), (212, 220)), ((212, 240), (198, 230)), ((206, 250), (190, 246))],
    # doll: long lashes all along the lid
    [((264, 229), (268, 208)), ((250, 227), (250, 204)), ((236, 229), (230, 206)), ((222, 233), (210, 212)),
     ((212, 240), (194, 224)), ((206, 250), (186, 242))],
    # dramatic: thick outer flicks fanning out
    [((246, 227), (242, 208)), ((232, 230), (222, 210)), ((220, 234), (204, 216)), ((211, 241), (190, 226)),
     ((206, 250), (182, 240)), ((204, 256), (180, 256))],
]
LASH_WIDTH = [5, 5, 8]
LASH_NAMES = ["natural", "doll", "dramatic"]


def lash_left(i, c):
    out = ['<path d="%s" fill="none" stroke="%s" stroke-width="%d" %s/>' % (LASH_ARC, c, 7 + (i == 2) * 3, ROUND)]
    for (x0, y0), (x1, y1) in LASH_SETS[i]:
        cx, cy = (x0 + x1) / 2 + 3, (y0 + y1) / 2 + 2
        out.append('<path d="M%d %d Q%.0f %.0f %d %d" fill="none" stroke="%s" stroke-width="%d" %s/>'
                   % (x0, y0, cx, cy, x1, y1, c, LASH_WIDTH[i], ROUND))
    return "\n".join(out)


def face_layers():
    for i, f in enumerate(LINERS):
        write("mk_liner_%d.svg" % i, both(f(LINER)),
              comment="Eye line, shape %d (%s), both eyes. Colour key: liner." % (i, LINER_NAMES[i]))
    for i, d in enumerate(BROWS):
        plain = '<path d="%s" fill="%s" opacity="0.55" stroke="%s" stroke-width="3" %s/>' % (d, BROW, BROW, ROUND)
        write("mk_brow_%d.svg" % i, both(plain),
              comment="Plain brow, shape %d (%s): replaces girl_brows. Colour key: brow (follows the hair)." % (i, BROW_NAMES[i]))
        fill = ('<path d="%s" fill="%s" stroke="%s" stroke-width="3" %s/>\n'
                '<path d="M232 206 C246 201 262 200 274 202" fill="none" stroke="#ffffff" stroke-width="2" opacity="0.35" %s/>'
                % (d, BROWFILL, BROWFILL, ROUND, ROUND))
        write("mk_brow_fill_%d.svg" % i, both(fill),
              comment="Filled brow, shape %d (%s), revealed by the brow canvas. Colour key: brow fill." % (i, BROW_NAMES[i]))
    for i in range(3):
        write("mk_lash_%d.svg" % i, both(lash_left(i, MASCARA)),
              comment="Mascara lashes, shape %d (%s), over girl_lashes. Colour key: mascara." % (i, LASH_NAMES[i]))


def lens():
    b, d, l = IRIS
    left = ('<ellipse cx="248" cy="262" rx="42" ry="34" fill="#ffffff" stroke="%s" stroke-width="3"/>\n'
            '<ellipse cx="250" cy="265" rx="29" ry="31" fill="%s"/>\n'
            '<ellipse cx="250" cy="266" rx="24" ry="26" fill="%s"/>\n' % (SKIN_LINE, d, b))
    # a flower-shaped ring of lighter petals gives the lens away as a lens
    import math
    for k in range(8):
        a = k * math.pi / 4
        left += '<ellipse cx="%.1f" cy="%.1f" rx="6" ry="4" fill="%s" transform="rotate(%d %.1f %.1f)"/>\n' % (
            250 + 17 * math.cos(a), 266 + 18 * math.sin(a), l, k * 45, 250 + 17 * math.cos(a), 266 + 18 * math.sin(a))
    left += ('<ellipse cx="250" cy="266" rx="12" ry="14" fill="%s"/>\n'
             '<circle cx="238" cy="252" r="9" fill="#ffffff"/>\n<circle cx="262" cy="280" r="4" fill="#ffffff"/>\n'
             '<circle cx="229" cy="268" r="2.5" fill="#ffffff" opacity="0.8"/>' % PLUM_DEEP)
    write("mk_lens.svg", both(left), comment="Open eyes wearing a lens: replaces girl_eyes. Colour keys: iris base/dark/light (lens colour), skin line.")


# ---- thumbnails: a round cream chip with the left eye enlarged ----
def chip(inner, name, comment, ring=PAL["pink"]):
    m, d, l = ring
    body = ('<ellipse cx="100" cy="184" rx="70" ry="10" fill="%s" opacity="0.2"/>\n'
            '<circle cx="100" cy="104" r="86" fill="%s"/>\n'
            '<circle cx="100" cy="96" r="86" fill="%s" stroke="%s" stroke-width="6"/>\n'
            '<circle cx="100" cy="96" r="72" fill="%s"/>\n'
            '%s\n'
            '<path d="M46 58 C58 38 80 26 104 24" fill="none" stroke="#ffffff" stroke-width="8" %s opacity="0.7"/>'
            % (PLUM, d, m, PLUM, CREAM, inner, ROUND))
    write(name, body, 200, 200, comment=comment)


def eye_closeup(extra, eyes=True, scale=1.1, cy=246, cx=240):
    # the girl's left eye and brow, enlarged around (248, 248)
    t = 'transform="translate(%.1f %.1f) scale(%.2f)"' % (100 - cx * scale, 98 - cy * scale, scale)
    e = ''
    if eyes:
        e = ('<ellipse cx="248" cy="262" rx="42" ry="34" fill="#ffffff" stroke="%s" stroke-width="3"/>\n'
             '<ellipse cx="250" cy="265" rx="28" ry="30" fill="%s"/><ellipse cx="250" cy="266" rx="23" ry="25" fill="%s"/>\n'
             '<ellipse cx="250" cy="266" rx="12" ry="14" fill="%s"/><circle cx="238" cy="252" r="9" fill="#ffffff"/>\n'
             % ("#c47f68", "#2e6db5", "#5aa7e6", PLUM_DEEP))
    return '<g %s>\n%s%s\n</g>' % (t, e, extra)


def thumbs():
    for i, f in enumerate(LINERS):
        chip(eye_closeup(f(PLUM_DEEP)), "thumb_liner_%d.svg" % i, "Eye-line shape button %d (%s)." % (i, LINER_NAMES[i]))
    for i, d in enumerate(BROWS):
        inner = eye_closeup('<path d="%s" fill="%s" stroke="%s" stroke-width="3" %s/>' % (d, "#7a5040", "#7a5040", ROUND),
                            eyes=False, scale=1.6, cy=208, cx=249)
        chip(inner, "thumb_brow_%d.svg" % i, "Eyebrow shape button %d (%s)." % (i, BROW_NAMES[i]), PAL["lilac"])
    for i in range(3):
        chip(eye_closeup(lash_left(i, PLUM_DEEP)), "thumb_lash_%d.svg" % i,
             "Eyelash shape button %d (%s)." % (i, LASH_NAMES[i]), PAL["sky"])
    # lens button: one big iris with the lens petals, iris keys
    import math
    b, d, l = IRIS
    inner = '<circle cx="100" cy="96" r="52" fill="%s"/><circle cx="100" cy="96" r="43" fill="%s"/>\n' % (d, b)
    for k in range(8):
        a = k * math.pi / 4
        x, y = 100 + 30 * math.cos(a), 96 + 30 * math.sin(a)
        inner += '<ellipse cx="%.1f" cy="%.1f" rx="10" ry="7" fill="%s" transform="rotate(%d %.1f %.1f)"/>\n' % (x, y, l, k * 45, x, y)
    inner += ('<circle cx="100" cy="96" r="18" fill="%s"/><circle cx="84" cy="78" r="11" fill="#ffffff"/>'
              '<circle cx="116" cy="116" r="5" fill="#ffffff"/>\n'
              '<circle cx="100" cy="96" r="52" fill="none" stroke="%s" stroke-width="4"/>' % (PLUM_DEEP, PLUM))
    chip(inner, "thumb_lens.svg", "Lens button; one file for every lens colour. Colour keys: iris base/dark/light.", PAL["mint"])


if __name__ == "__main__":
    blush(); shadow(); lips(); face_layers(); lens(); thumbs()
