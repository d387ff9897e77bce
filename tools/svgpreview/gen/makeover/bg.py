#!/usr/bin/env python3
# Writes bg_makeover.svg: a vanity corner. The girl's close-up sits in front of the big mirror in
# the middle; the trays rest on the table top along the bottom (from y 850). Safe box x 240-1680.
import math

from common import *

PINK, PINK_D, PINK_L = PAL["pink"]
LILAC, LILAC_D, LILAC_L = PAL["lilac"]
SUN, SUN_D, SUN_L = PAL["sun"]
MINT, MINT_D, MINT_L = PAL["mint"]
SKY, SKY_D, SKY_L = PAL["sky"]

o = ['<defs>\n'
     '<linearGradient id="wall" x1="0%" y1="0%" x2="0%" y2="100%"><stop offset="0%" stop-color="#fff0f6"/><stop offset="100%" stop-color="#ffe0ec"/></linearGradient>\n'
     '<linearGradient id="glass" x1="0%" y1="0%" x2="0%" y2="100%"><stop offset="0%" stop-color="#e6f5ff"/><stop offset="100%" stop-color="#f6ecff"/></linearGradient>\n'
     '<linearGradient id="table" x1="0%" y1="0%" x2="0%" y2="100%"><stop offset="0%" stop-color="#ffc2d8"/><stop offset="100%" stop-color="#f7a9c6"/></linearGradient>\n'
     '<radialGradient id="glow" cx="50%" cy="50%" r="50%"><stop offset="0%" stop-color="#ffffff" stop-opacity="0.9"/><stop offset="100%" stop-color="#ffffff" stop-opacity="0"/></radialGradient>\n'
     '</defs>',
     '<rect x="0" y="0" width="1920" height="1080" fill="url(#wall)"/>']

# wallpaper: soft vertical stripes and little dots between them
stripes = " ".join("M%d -10 L%d 860" % (x, x) for x in range(40, 1920, 120))
o.append('<path d="%s" fill="none" stroke="#ffe3ee" stroke-width="44"/>' % stripes)
dots = "".join('<circle cx="%d" cy="%d" r="6" fill="#ffd1e1"/>' % (x, y)
               for x in range(100, 1920, 120) for y in range(70 + (x // 120 % 2) * 60, 860, 120))
o.append(dots)
# skirting band above the table
o.append('<rect x="0" y="800" width="1920" height="60" fill="#ffd1e1"/>')
o.append('<path d="M0 800 L1920 800" fill="none" stroke="#f7b6cd" stroke-width="3"/>')

# light behind the head
o.append('<ellipse cx="960" cy="430" rx="640" ry="470" fill="url(#glow)"/>')

# the big mirror: lilac frame, pale glass, bulbs all round
o.append('<path d="M600 840 L600 330 C600 150 760 60 960 60 C1160 60 1320 150 1320 330 L1320 840 Z" fill="%s"/>' % LILAC_L)
o.append('<path d="M600 840 L600 330 C600 150 760 60 960 60 C1160 60 1320 150 1320 330 L1320 840" fill="none" stroke="#d7c3f7" stroke-width="3"/>')
o.append('<path d="M640 840 L640 336 C640 186 780 100 960 100 C1140 100 1280 186 1280 336 L1280 840 Z" fill="url(#glass)" stroke="#d7c3f7" stroke-width="3"/>')
o.append('<path d="M700 380 C710 260 780 180 880 150" fill="none" stroke="#ffffff" stroke-width="26" stroke-linecap="round" opacity="0.7"/>')
o.append('<path d="M720 470 L720 430" fill="none" stroke="#ffffff" stroke-width="18" stroke-linecap="round" opacity="0.6"/>')
bulbs = []
for k in range(11):
    t = math.pi * (1 - k / 10.0)
    bulbs.append((960 + 340 * math.cos(t), 330 - 250 * math.sin(t)))
for y in (430, 530, 630, 730):
    bulbs += [(620, y), (1300, y)]
for x, y in bulbs:
    o.append('<circle cx="%.0f" cy="%.0f" r="30" fill="#ffffff" opacity="0.5"/>' % (x, y))
    o.append('<circle cx="%.0f" cy="%.0f" r="17" fill="%s" stroke="%s" stroke-width="3"/>' % (x, y, SUN_L, SUN))
    o.append('<circle cx="%.0f" cy="%.0f" r="6" fill="#ffffff" opacity="0.8"/>' % (x - 5, y - 5))

# left: a wall shelf with bottles, a hanging heart garland; right: a round little shelf with a plant
o.append('<rect x="280" y="420" width="270" height="22" rx="10" fill="#f5c3d5" stroke="#eba4bf" stroke-width="3"/>')
for x, h, col in ((312, 90, MINT), (370, 130, SKY), (430, 100, LILAC), (492, 76, PINK)):
    m = col
    o.append('<rect x="%d" y="%d" width="46" height="%d" rx="14" fill="%s" opacity="0.9"/>' % (x - 23, 420 - h, h, m))
    o.append('<rect x="%d" y="%d" width="22" height="22" rx="6" fill="%s"/>' % (x - 11, 402 - h, SUN))
    o.append('<path d="M%d %d L%d %d" fill="none" stroke="#ffffff" stroke-width="8" stroke-linecap="round" opacity="0.6"/>' % (x - 10, 436 - h, x - 10, 400))
o.append('<rect x="1370" y="460" width="270" height="22" rx="10" fill="#f5c3d5" stroke="#eba4bf" stroke-width="3"/>')
o.append('<path d="M1440 460 L1450 380 L1530 380 L1540 460 Z" fill="%s"/>' % PINK)
o.append('<rect x="1436" y="372" width="108" height="20" rx="8" fill="%s"/>' % PINK_D)
for a, l in ((-60, 90), (-25, 110), (10, 100), (45, 86), (-95, 70)):
    t = math.radians(a - 90)
    x, y = 1490 + l * math.cos(t), 372 + l * math.sin(t)
    o.append('<path d="M1490 372 Q%.0f %.0f %.0f %.0f" fill="none" stroke="%s" stroke-width="6" stroke-linecap="round"/>' % (1490 + (x - 1490) * 0.4 - 10, y + 20, x, y, MINT_D))
    o.append('<ellipse cx="%.0f" cy="%.0f" rx="22" ry="12" fill="%s" transform="rotate(%d %.0f %.0f)"/>' % (x, y, MINT, a, x, y))
# perfume bottle on the right shelf
o.append('<rect x="1570" y="400" width="50" height="60" rx="16" fill="%s" opacity="0.9"/>' % LILAC)
o.append('<circle cx="1595" cy="390" r="12" fill="%s"/>' % SUN)
# garlands of little hearts over the shelves
for x0, x1 in ((270, 560), (1360, 1650)):
    o.append('<path d="M%d 190 Q%d 260 %d 190" fill="none" stroke="#f7b6cd" stroke-width="3"/>' % (x0, (x0 + x1) // 2, x1))
    for k in range(1, 6):
        t = k / 6.0
        x = x0 + (x1 - x0) * t
        y = 190 + 2 * 35 * 2 * t * (1 - t)
        col = [PINK, LILAC, SUN, MINT, SKY][k - 1]
        o.append('<path d="M%.0f %.0f C%.0f %.0f %.0f %.0f %.0f %.0f C%.0f %.0f %.0f %.0f %.0f %.0f Z" fill="%s"/>'
                 % (x, y + 26, x - 26, y + 6, x - 14, y - 12, x, y, x + 14, y - 12, x + 26, y + 6, x, y + 26, col))

# curtains at the far edges (only 16:9 shows them fully)
for side in (0, 1):
    x = 0 if side == 0 else 1920
    s = 1 if side == 0 else -1
    o.append('<path d="M%d 0 L%d 0 C%d 300 %d 600 %d 860 L%d 860 Z" fill="%s"/>' % (x, x + s * 200, x + s * 150, x + s * 110, x + s * 180, x, LILAC_L))
    o.append('<path d="M%d 0 C%d 300 %d 600 %d 860" fill="none" stroke="#d7c3f7" stroke-width="3"/>' % (x + s * 90, x + s * 70, x + s * 60, x + s * 80))
    o.append('<rect x="%d" y="0" width="260" height="50" fill="%s"/>' % (0 if side == 0 else 1660, LILAC))

# the vanity table: top edge, front with drawers
o.append('<rect x="0" y="850" width="1920" height="230" fill="url(#table)"/>')
o.append('<rect x="0" y="840" width="1920" height="34" rx="0" fill="#ffd1e1"/>')
o.append('<path d="M0 874 L1920 874" fill="none" stroke="#f08fb3" stroke-width="3"/>')
o.append('<path d="M0 848 L1920 848" fill="none" stroke="#ffffff" stroke-width="6" opacity="0.6"/>')
for x in (330, 960, 1590):
    o.append('<rect x="%d" y="920" width="440" height="130" rx="24" fill="#ffb5cf" stroke="#f08fb3" stroke-width="3"/>' % (x - 220))
    o.append('<ellipse cx="%d" cy="985" rx="36" ry="14" fill="%s"/>' % (x, SUN))
    o.append('<ellipse cx="%d" cy="980" rx="20" ry="6" fill="#ffffff" opacity="0.6"/>' % x)

write("bg_makeover.svg", "\n".join(o), 1920, 1080,
      comment="Makeover background: vanity corner with the lit mirror centred on x 960 behind the girl's head, table top at y 840-874, drawers below.")

# the table top again as a world sprite in front of the girl, hiding the close-up's flat bottom edge;
# 30 units wide, so it spans the makeover's view (13 units tall) at 20:9
W = 3000
t = ['<defs><linearGradient id="front" x1="0%" y1="0%" x2="0%" y2="100%"><stop offset="0%" stop-color="#ffc2d8"/>'
     '<stop offset="100%" stop-color="#f7a9c6"/></linearGradient></defs>',
     '<rect x="0" y="10" width="%d" height="290" fill="url(#front)"/>' % W,
     '<rect x="0" y="0" width="%d" height="34" fill="#ffd1e1"/>' % W,
     '<path d="M0 34 L%d 34" fill="none" stroke="#f08fb3" stroke-width="3"/>' % W,
     '<path d="M0 8 L%d 8" fill="none" stroke="#ffffff" stroke-width="6" opacity="0.6"/>' % W]
for x in (W / 2 - 1300, W / 2 - 650, W / 2, W / 2 + 650, W / 2 + 1300):
    t.append('<rect x="%d" y="80" width="440" height="130" rx="24" fill="#ffb5cf" stroke="#f08fb3" stroke-width="3"/>' % (x - 220))
    t.append('<ellipse cx="%d" cy="145" rx="36" ry="14" fill="%s"/>' % (x, SUN))
    t.append('<ellipse cx="%d" cy="140" rx="20" ry="6" fill="#ffffff" opacity="0.6"/>' % x)
write("vanity_front.svg", "\n".join(t), W, 300,
      comment="Table top in front of the girl (world sprite, pivot centre); its top edge is the table line of bg_makeover.svg. Wide enough for 20:9.")
