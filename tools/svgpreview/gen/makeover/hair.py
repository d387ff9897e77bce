#!/usr/bin/env python3
# Close-up hair styles: a back layer (behind the body) and a front layer (over the face) each,
# on the close-up canvas in full-body coordinates, with the girl's hair colour keys.
from common import *

B, SH, L, LN = HAIR
OUT_ = 'fill="%s" stroke="%s" stroke-width="4" %s' % (B, LN, ROUND)


def strands(paths, col=SH, w=4):
    return "\n".join('<path d="%s" fill="none" stroke="%s" stroke-width="%d" %s/>' % (p, col, w, ROUND) for p in paths)


def shine(d, w=14):
    return ('<path d="%s" fill="none" stroke="%s" stroke-width="%d" %s/>' % (d, L, w, ROUND))


STYLES = []

# 0: long waves with curtain bangs
STYLES.append((
    "waves",
    '<path d="M300 50 C404 50 476 124 474 236 C472 300 488 350 470 400 C456 440 482 480 466 520 C452 560 470 590 440 620 '
    'C430 600 420 596 404 600 C396 620 380 628 364 626 L236 626 C220 628 204 620 196 600 C180 596 170 600 160 620 '
    'C130 590 148 560 134 520 C118 480 144 440 130 400 C112 350 128 300 126 236 C124 124 196 50 300 50 Z" %s/>\n'
    '<path d="M196 300 C206 400 196 500 212 572 C240 600 360 600 388 572 C404 500 394 400 404 300 Z" fill="%s"/>\n%s\n%s'
    % (OUT_, SH, strands(["M152 330 C140 380 160 430 148 480 C140 520 158 560 170 590",
                          "M448 330 C460 380 440 430 452 480 C460 520 442 560 430 590"]),
       strands(["M140 300 C134 350 146 400 140 450", "M460 300 C466 350 454 400 460 450"], L, 8)),
    '<path d="M176 350 C148 310 140 264 142 224 C146 118 214 54 300 54 C386 54 454 118 458 224 C460 264 452 310 424 350 '
    'C424 300 416 240 400 196 C384 164 344 140 306 136 L300 150 L294 136 C256 140 216 164 200 196 C184 240 176 300 176 350 Z" %s/>\n%s\n%s\n%s'
    % (OUT_, strands(["M296 140 C282 110 258 96 232 92", "M304 140 C318 110 342 96 368 92",
                      "M190 300 C184 260 188 220 200 196", "M410 300 C416 260 412 220 400 196"]),
       shine("M200 112 C236 82 278 74 320 78"),
       '<path d="M208 108 C228 94 246 88 262 86" fill="none" stroke="#ffffff" stroke-width="5" opacity="0.6" %s/>' % ROUND)))

# 1: space buns
BUN = lambda cx, cy: ('<circle cx="%d" cy="%d" r="46" %s/>\n'
                      '<path d="M%d %d C%d %d %d %d %d %d" fill="none" stroke="%s" stroke-width="4" %s/>\n'
                      '<path d="M%d %d C%d %d %d %d %d %d" fill="none" stroke="%s" stroke-width="4" %s/>\n'
                      '<path d="M%d %d C%d %d %d %d" fill="none" stroke="%s" stroke-width="9" %s/>'
                      % (cx, cy, OUT_, cx - 30, cy + 10, cx - 20, cy - 20, cx + 10, cy - 28, cx + 30, cy - 14, SH, ROUND,
                         cx - 24, cy + 28, cx, cy + 10, cx + 20, cy + 20, cx + 36, cy + 10, SH, ROUND,
                         cx - 28, cy - 18, cx - 18, cy - 34, cx, cy - 38, L, ROUND))
STYLES.append((
    "buns",
    '%s\n%s\n<path d="M186 300 C160 260 156 200 170 160 L430 160 C444 200 440 260 414 300 Z" fill="%s" stroke="%s" stroke-width="4" %s/>'
    % (BUN(186, 96), BUN(414, 96), SH, LN, ROUND),
    '<path d="M174 310 C150 270 146 226 150 196 C160 112 222 62 300 62 C378 62 440 112 450 196 C454 226 450 270 426 310 '
    'C422 260 414 222 402 196 C372 170 330 160 296 162 C296 180 286 196 268 204 C272 186 268 174 262 168 '
    'C236 176 212 190 198 206 C186 236 178 276 174 310 Z" %s/>\n%s\n%s\n%s\n'
    '<g stroke="%s" stroke-width="4"><circle cx="232" cy="92" r="11" fill="#ffd35a"/><circle cx="368" cy="92" r="11" fill="#ffd35a"/></g>'
    % (OUT_, strands(["M296 166 C288 130 268 110 240 100", "M262 170 C246 150 226 140 206 138",
                      "M186 290 C182 250 186 220 198 206", "M414 290 C418 250 414 220 402 196"]),
       shine("M206 116 C240 86 280 78 322 82"),
       '<path d="M214 110 C232 96 248 90 264 88" fill="none" stroke="#ffffff" stroke-width="5" opacity="0.6" %s/>' % ROUND,
       PLUM)))

# 2: blunt bob with a straight fringe
STYLES.append((
    "bob",
    '<path d="M300 52 C400 52 468 120 468 230 C468 300 472 360 460 404 C430 420 380 418 360 410 L240 410 '
    'C220 418 170 420 140 404 C128 360 132 300 132 230 C132 120 200 52 300 52 Z" %s/>\n'
    '<path d="M198 300 C202 360 206 390 220 404 L380 404 C394 390 398 360 402 300 Z" fill="%s"/>\n%s'
    % (OUT_, SH, strands(["M150 300 C146 340 148 370 154 398", "M450 300 C454 340 452 370 446 398"], L, 8)),
    '<path d="M160 396 C146 340 140 280 142 226 C146 118 214 56 300 56 C386 56 454 118 458 226 C460 280 454 340 440 396 '
    'C420 404 404 402 394 396 C408 340 420 260 414 178 C402 174 390 174 380 178 C370 172 360 172 350 178 C340 172 330 172 320 178 '
    'C310 172 300 172 290 178 C280 172 270 172 260 178 C250 172 240 172 230 178 C222 174 204 174 186 178 C180 260 190 340 206 396 '
    'C196 402 180 404 160 396 Z" %s/>\n%s\n%s\n%s'
    % (OUT_, strands(["M260 174 C258 160 262 130 272 110", "M320 174 C322 160 330 136 344 116",
                      "M176 380 C168 320 168 260 176 216", "M424 380 C432 320 432 260 424 216"]),
       shine("M198 118 C234 86 278 76 322 80"),
       '<path d="M206 112 C226 96 244 90 260 88" fill="none" stroke="#ffffff" stroke-width="5" opacity="0.6" %s/>' % ROUND)))


# The waves reach her waist; in a round button they end at her shoulders, inside the ring.
THUMB_BACK = {
    0: '<path d="M300 50 C404 50 476 124 474 236 C472 300 488 350 470 400 C462 424 448 432 430 428 '
       'C418 440 396 444 380 436 L220 436 C204 444 182 440 170 428 C152 432 138 424 130 400 '
       'C112 350 128 300 126 236 C124 124 196 50 300 50 Z" %s/>\n'
       '<path d="M196 300 C206 360 200 400 212 430 L388 430 C400 400 394 360 404 300 Z" fill="%s"/>\n%s\n%s'
       % (OUT_, SH, strands(["M152 330 C140 380 160 410 150 430", "M448 330 C460 380 440 410 450 430"]),
          strands(["M140 300 C134 350 146 390 140 420", "M460 300 C466 350 454 390 460 420"], L, 8)),
}


def thumb(i, back, front):
    back = THUMB_BACK.get(i, back)
    # the style on a plain head, shrunk into the button
    head = ('<path d="M300 100 C384 100 432 162 432 246 C432 326 376 380 300 380 C224 380 168 326 168 246 C168 162 216 100 300 100 Z" '
            'fill="#ffdcc7" stroke="#c47f68" stroke-width="4"/>\n'
            '<ellipse cx="252" cy="270" rx="12" ry="14" fill="%s"/><ellipse cx="348" cy="270" rx="12" ry="14" fill="%s"/>\n'
            '<path d="M282 334 C292 344 308 344 318 334" fill="none" stroke="#cf4f70" stroke-width="6" %s/>' % (PLUM_DEEP, PLUM_DEEP, ROUND))
    k = 0.36
    m, d, l = PAL["coral"]
    body = ('<ellipse cx="100" cy="184" rx="70" ry="10" fill="%s" opacity="0.2"/>\n'
            '<circle cx="100" cy="104" r="86" fill="%s"/>\n'
            '<circle cx="100" cy="96" r="86" fill="%s" stroke="%s" stroke-width="6"/>\n'
            '<circle cx="100" cy="96" r="72" fill="%s"/>\n'
            '<g transform="translate(%.1f %.1f) scale(%.2f)">\n%s\n%s\n%s\n</g>\n'
            '<path d="M46 58 C58 38 80 26 104 24" fill="none" stroke="#ffffff" stroke-width="8" %s opacity="0.7"/>'
            % (PLUM, d, m, PLUM, CREAM, 100 - 300 * k, 96 - 250 * k, k, back, head, front, ROUND))
    write("thumb_hair_%d.svg" % i, body, 200, 200,
          comment="Hair style button %d (%s). Colour keys: hair base/shade/light/line." % (i, STYLES[i][0]))


if __name__ == "__main__":
    for i, (name, back, front) in enumerate(STYLES):
        write("hair_%d_back.svg" % i, back, comment="Hair style %d (%s), back layer: replaces girl_hair_back. Colour keys: hair." % (i, name))
        write("hair_%d_front.svg" % i, front, comment="Hair style %d (%s), front layer: replaces girl_hair_front. Colour keys: hair." % (i, name))
        thumb(i, back, front)
