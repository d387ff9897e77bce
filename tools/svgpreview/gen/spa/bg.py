# Writes assets/art/spa/bg_spa.svg: the spa bathroom behind the face close-up (repeated tiles,
# towels, bubbles). Safe box x 240-1680, y 108-972; the girl's head sits in the middle, the tools
# rest on the counter along the bottom. Usage: python3 bg.py [OUTDIR]
import math
import random
import sys

from common import *

if len(sys.argv) > 1:
    OUT = sys.argv[1]

random.seed(5)
SKY, SKY_D, SKY_L = PAL["sky"]
MINT, MINT_D, MINT_L = PAL["mint"]
PINK, PINK_D, PINK_L = PAL["pink"]
LILAC, LILAC_D, LILAC_L = PAL["lilac"]
SUN, SUN_D, SUN_L = PAL["sun"]

o = [defs(vgrad("wall", "#e4f5ff", "#dcf6ee"),
          rgrad("glow", WHITE, WHITE, 0.9, 0.0),
          vgrad("win", "#a9dcff", "#fff1f6"),
          vgrad("front", "#ffc2d8", "#ffadc9"),
          rgrad("lamp", SUN_L, SUN_L, 0.9, 0.0)),
     rect(0, 0, 1920, 1080, 0, "url(#wall)")]

# wall tiles: rounded squares with a thin deeper line, in a calm grid
tiles = []
for r, y in enumerate(range(-20, 860, 96)):
    for c, x in enumerate(range(-30, 1960, 96)):
        tiles.append("M%d %d h76 a10 10 0 0 1 10 10 v76 a10 10 0 0 1 -10 10 h-76 a10 10 0 0 1 -10 -10 v-76 a10 10 0 0 1 10 -10 Z" % (x + 10, y))
o.append('<path d="%s" fill="#eefaff" stroke="#c6e6f7" stroke-width="3"/>' % " ".join(tiles))
# a band of mint tiles at the height of the shoulders
o.append(rect(0, 700, 1920, 20, 0, MINT_L))
o.append(rect(0, 716, 1920, 6, 0, "#bfeede"))
# below the shoulders the wall ends in a mint wainscot; the counter in front of the girl
# (spa_counter.svg, a world sprite) hides this part at every aspect
o.append(rect(0, 780, 1920, 300, 0, MINT_L))
o.append(rect(0, 780, 1920, 8, 0, "#bfeede"))

# soft light behind the head
o.append(ellipse(960, 430, 620, 470, "url(#glow)"))

# left: shelf with rolled towels and a candle, a plant on the counter
def towel_roll(cx, cy, main, deep, light):
    return (ellipse(cx, cy, 64, 40, main, stroke=deep, width=3) +
            ellipse(cx + 38, cy, 26, 40, light, stroke=deep, width=3) +
            "".join(ellipse(cx + 38, cy, r, r * 1.5, "none", stroke=deep, width=3) for r in (8, 16)) +
            line("M%d %d L%d %d" % (cx - 40, cy - 22, cx + 20, cy - 22), WHITE, 6, op=0.6))
o.append(rect(250, 380, 330, 26, 10, "#f3cdb6", stroke="#e0ae93", width=3))
o.append(rect(262, 404, 306, 10, 4, "#e0ae93"))
o.append(towel_roll(320, 338, PINK_L, PINK, WHITE))
o.append(towel_roll(446, 338, MINT_L, MINT, WHITE))
o.append(towel_roll(382, 262, LILAC_L, LILAC, WHITE))
# candle with a glow
o.append(ellipse(540, 318, 60, 60, "url(#lamp)"))
o.append(rect(520, 320, 40, 60, 10, CREAM, stroke="#e8d6c6", width=3))
o.append(shape("M540 290 C550 302 550 312 540 316 C530 312 530 302 540 290 Z", SUN, stroke=SUN_D, width=3))
# a shelf on the right with bottles
o.append(rect(1340, 380, 330, 26, 10, "#f3cdb6", stroke="#e0ae93", width=3))
o.append(rect(1352, 404, 306, 10, 4, "#e0ae93"))
for x, h, body, cap in ((1390, 110, PINK, WHITE), (1460, 80, SKY, SUN), (1530, 124, LILAC_L, LILAC), (1610, 70, MINT, PINK_L)):
    o.append(rect(x - 24, 380 - h, 48, h, 16, body, stroke=mix(body, "#5b3352", 0.25), width=3))
    o.append(rect(x - 10, 380 - h - 22, 20, 24, 6, cap, stroke=mix(cap, "#5b3352", 0.25), width=3))
    o.append(line("M%d %d L%d %d" % (x - 10, 380 - h + 14, x - 10, 366), WHITE, 7, op=0.6))

# round window with sky and a cloud, upper right, and a hanging fern upper left
o.append(circle(1540, 170, 104, "#f3cdb6", stroke="#e0ae93", width=3))
o.append(circle(1540, 170, 86, "url(#win)"))
o.append(ellipse(1510, 196, 40, 16, WHITE, op=0.9))
o.append(ellipse(1540, 186, 28, 22, WHITE, op=0.9))
o.append(line("M1540 84 L1540 256 M1454 170 L1626 170", "#f3cdb6", 8))
o.append(line("M1490 120 L1516 96", WHITE, 8, op=0.7))
FX = 130
FY = 70  # the fern hangs lower so its pot still shows at 20:9
o.append(line("M%d 0 L%d %d" % (FX, FX, 92 + FY), "#e0ae93", 3))
o.append('<g transform="translate(0 %d)">' % FY)
o.append(shape("M%d 92 L%d 92 L%d 150 C%d 160 %d 164 %d 164 L%d 164 C%d 164 %d 160 %d 150 Z" % (FX - 48, FX + 48, FX + 36, FX + 34, FX + 26, FX + 16, FX - 16, FX - 26, FX - 34, FX - 36), PINK, stroke=PINK_D, width=3))
for a, l in ((-150, 120), (-125, 150), (-100, 110), (-80, 110), (-55, 150), (-30, 120), (-170, 90), (-10, 90)):
    ang = math.radians(-a)
    x2, y2 = FX + l * math.cos(ang), 130 + l * math.sin(ang)
    mx, my = (FX + x2) / 2, (130 + y2) / 2
    o.append('<ellipse cx="%s" cy="%s" rx="%s" ry="14" fill="%s" stroke="%s" stroke-width="3" transform="rotate(%s %s %s)"/>' % (
        f(mx), f(my), f(l / 2), MINT, MINT_D, f(-a), f(mx), f(my)))
o.append(shape("M%d 92 L%d 92 L%d 112 L%d 112 Z" % (FX - 48, FX + 48, FX + 44, FX - 44), PINK_D, stroke=None, op=0.5))
o.append("</g>")

# floating bubbles
for k in range(26):
    x = random.choice([random.uniform(20, 620), random.uniform(1300, 1900)])
    y = random.uniform(440, 820)
    r = random.uniform(8, 26)
    o.append(circle(x, y, r, WHITE, stroke=SKY, width=3, op=0.55))
    o.append(circle(x - r * 0.35, y - r * 0.35, r * 0.22, WHITE, op=0.8))

# bathtub at the far right edge (outside the safe box), foam spilling over
o.append(shape("M1700 660 L1940 660 L1940 820 C1940 850 1920 860 1890 860 L1750 860 C1720 860 1700 840 1700 810 Z", SKY_L, stroke=SKY, width=3))
o.append(rect(1688, 640, 270, 34, 17, WHITE, stroke=SKY, width=3))
o.append(line("M1720 700 L1720 820", WHITE, 10, op=0.7))
for x in (1740, 1880):
    o.append(rect(x - 12, 850, 24, 34, 10, SUN, stroke=SUN_D, width=3))
for x, y, r in ((1720, 628, 30), (1764, 612, 38), (1812, 624, 32), (1856, 606, 40), (1902, 622, 34), (1744, 600, 22)):
    o.append(circle(x, y, r, WHITE, stroke=SKY_L, width=3))
o.append(circle(1760, 598, 8, SKY_L))
# and a basket of towels far left
o.append(shape("M20 700 L200 700 L184 840 L36 840 Z", "#f3cdb6", stroke="#e0ae93", width=3))
for y in (730, 770, 810):
    o.append(line("M34 %d L188 %d" % (y, y), "#e0ae93", 3))
o.append(ellipse(80, 690, 60, 24, PINK_L, stroke=PINK, width=3))
o.append(ellipse(150, 684, 56, 22, MINT_L, stroke=MINT, width=3))

write("bg_spa.svg", svg(1920, 1080, "Spa bathroom background, pivot at the centre. Tiled wall with a soft light behind the "
                                    "girl's head (960, 430); towel shelf and a hanging fern left, bottle shelf and round "
                                    "window right, a towel basket and a bubble bath at the outer edges. Below y 780 a plain "
                                    "wainscot: the counter (spa_counter.svg) stands in front of it. Safe box x 240-1680, "
                                    "y 108-972.", o), OUT)

# the counter: a world sprite in front of the girl and behind the tools, wide enough for 20:9
c = [defs(vgrad("front", "#ffc2d8", "#ffadc9")),
     rect(0, 20, 3000, 40, 0, "#fff7ee"),
     rect(0, 20, 3000, 8, 0, WHITE),
     rect(0, 12, 3000, 10, 0, PLUM, op=0.1),
     rect(0, 58, 3000, 210, 0, "url(#front)"),
     rect(0, 58, 3000, 10, 0, PINK, op=0.6)]
scallops = " ".join("M%d 68 a30 24 0 0 0 60 0" % x for x in range(0, 3000, 60))
c.append('<path d="%s" fill="%s"/>' % (scallops, "#fff0f5"))
c.append('<path d="%s" fill="none" stroke="%s" stroke-width="3"/>' % (scallops, PINK))
for x in range(30, 3000, 120):
    c.append(circle(x, 190, 8, "#ffd6e4"))
write("spa_counter.svg", svg(3000, 260, "Spa counter, a world sprite drawn in front of the girl and behind the tools, pivot "
                                        "at the centre (1500, 130). Place it at (0, -4.85) with the camera of "
                                        "orthographic size 6: its top edge (y 20) at world -3.55 hides the cut edge of the "
                                        "close-up, the front reaches below the screen. 30 units wide for 20:9.", c), OUT)
print("background written to", OUT)
