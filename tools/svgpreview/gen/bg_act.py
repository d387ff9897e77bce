# One-off generator of a background in assets/art/bg (repeated shapes: stripes, tiles, flowers).
# Usage: python3 bg_act.py OUT.svg
import os, sys, math, random
sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from bgcommon import *
random.seed(11)
o = ['<svg xmlns="http://www.w3.org/2000/svg" width="1920" height="1080" viewBox="0 0 1920 1080">',
     '  <!-- Activity selection: the salon inside, shelves at the sides and a calm wall in the middle for the four cards. Safe box x 240-1680, y 108-972. -->',
     '''  <defs>
    <linearGradient id="wall" x1="0%" y1="0%" x2="0%" y2="100%">
      <stop offset="0%" stop-color="#d9f5ec"/>
      <stop offset="100%" stop-color="#eefaf6"/>
    </linearGradient>
    <linearGradient id="win" x1="0%" y1="0%" x2="0%" y2="100%">
      <stop offset="0%" stop-color="#a9dcff"/>
      <stop offset="100%" stop-color="#ffe6f0"/>
    </linearGradient>
    <radialGradient id="glow" cx="50%" cy="50%" r="50%">
      <stop offset="0%" stop-color="#ffffff" stop-opacity="0.85"/>
      <stop offset="100%" stop-color="#ffffff" stop-opacity="0"/>
    </radialGradient>
  </defs>''',
     '  <rect x="0" y="0" width="1920" height="1080" fill="url(#wall)"/>']
# dotted wallpaper
dots = []
for j, y in enumerate(range(40, 860, 70)):
    for x in range(0 if j % 2 else 35, 1940, 70):
        dots.append('M%d %d m-6 0 a6 6 0 1 0 12 0 a6 6 0 1 0 -12 0' % (x, y))
o.append('  <path d="%s" fill="#bfeede"/>' % ' '.join(dots))
o.append('  <ellipse cx="960" cy="520" rx="760" ry="420" fill="url(#glow)"/>')
# a garland of bunting over the cards
bunt = []
cols = ['#ff8fb8', '#ffd35a', '#b48cf2', '#8dd2ff', '#7ddcc1']
def wy(x):
    t = (x - 250) / 1420.0
    return 64 + 312 * t * (1 - t)
for k, x in enumerate(range(300, 1600, 90)):
    y0, y1 = wy(x), wy(x + 70)
    bunt.append('<path d="M%s %s L%s %s L%s %s Z" fill="%s" stroke="#5b3352" stroke-width="3" stroke-linejoin="round"/>' % (f(x), f(y0), f(x + 70), f(y1), f(x + 35), f((y0 + y1) / 2 + 66), cols[k % 5]))
o.append('  <path d="M250 64 Q960 220 1670 64" fill="none" stroke="#5b3352" stroke-width="4"/>')
o.append('  ' + ''.join(bunt))
# floor: pink and cream tiles
o.append('  <rect x="0" y="860" width="1920" height="220" fill="#ffe1ec"/>')
tiles = []
for r, y in enumerate(range(860, 1080, 60)):
    for c, x in enumerate(range(-60 if r % 2 else 0, 1980, 120)):
        tiles.append('M%d %d L%d %d L%d %d L%d %d Z' % (x, y, x + 60, y, x + 60, y + 60, x, y + 60))
o.append('  <path d="%s" fill="#ffc7dc"/>' % ' '.join(tiles))
o.append('  <rect x="0" y="846" width="1920" height="20" fill="#ffffff"/><rect x="0" y="866" width="1920" height="8" fill="#5b3352" opacity="0.12"/>')
# side furniture: shelves with bottles (left) and a tall mirror + plant (right)
def shelf(x0, w, y):
    return '<rect x="%d" y="%d" width="%d" height="22" rx="8" fill="#f0c3a5" stroke="#5b3352" stroke-width="4"/>' % (x0, y, w)
def bottle(x, y, h, body, cap):
    return ('<rect x="%s" y="%s" width="36" height="%s" rx="12" fill="%s" stroke="#5b3352" stroke-width="4"/>' % (f(x - 18), f(y - h), f(h), body) +
            '<rect x="%s" y="%s" width="16" height="18" rx="4" fill="%s" stroke="#5b3352" stroke-width="4"/>' % (f(x - 8), f(y - h - 16), cap) +
            '<path d="M%s %s L%s %s" stroke="#ffffff" stroke-width="6" stroke-linecap="round" opacity="0.7"/>' % (f(x - 8), f(y - h + 12), f(x - 8), f(y - 12)))
def jar(x, y, body, lid):
    return ('<rect x="%s" y="%s" width="56" height="46" rx="14" fill="%s" stroke="#5b3352" stroke-width="4"/>' % (f(x - 28), f(y - 46), body) +
            '<rect x="%s" y="%s" width="64" height="16" rx="7" fill="%s" stroke="#5b3352" stroke-width="4"/>' % (f(x - 32), f(y - 58), lid))
left = []
for y, items in ((330, [('b', 60, 90, '#ff8fb8', '#ffffff'), ('j', 130, 0, '#ffffff', '#b48cf2'), ('b', 200, 70, '#8dd2ff', '#ffd35a')]),
                 (530, [('j', 70, 0, '#ffd35a', '#ff8fb8'), ('b', 140, 100, '#b48cf2', '#ffffff'), ('b', 200, 64, '#7ddcc1', '#ff8fb8')]),
                 (730, [('b', 60, 80, '#ffffff', '#7ddcc1'), ('j', 130, 0, '#ffb3cd', '#ffffff'), ('b', 200, 90, '#ff7a7a', '#ffd35a')])):
    for kind, x, h, b, c in items:
        left.append(bottle(x, y, h, b, c) if kind == 'b' else jar(x, y, b, c))
    left.append(shelf(10, 240, y))
o.append('  ' + ''.join(left))
# right: arched mirror with a plant
o.append('  <path d="M1690 840 L1690 360 A110 110 0 0 1 1910 360 L1910 840 Z" fill="#ffd1e1" stroke="#5b3352" stroke-width="5"/>')
o.append('  <path d="M1712 830 L1712 362 A88 88 0 0 1 1888 362 L1888 830 Z" fill="#dcf1ff"/>')
o.append('  <path d="M1740 420 L1780 370 M1740 480 L1830 380" stroke="#ffffff" stroke-width="12" stroke-linecap="round" opacity="0.8"/>')
# potted plant in front of the mirror's foot
o.append('  <ellipse cx="1780" cy="856" rx="80" ry="12" fill="#5b3352" opacity="0.15"/>')
for a, l in ((-60, 120), (-30, 150), (0, 160), (30, 150), (60, 120), (-45, 90), (45, 90)):
    ang = math.radians(a - 90)
    x2, y2 = 1780 + l * math.cos(ang), 760 + l * math.sin(ang)
    o.append('  <ellipse cx="%s" cy="%s" rx="24" ry="%s" fill="#3fb89a" stroke="#2e9c80" stroke-width="3" transform="rotate(%s %s %s)"/>' % (f((1780 + x2) / 2), f((760 + y2) / 2), f(l / 2), a, f((1780 + x2) / 2), f((760 + y2) / 2)))
o.append('  <path d="M1730 760 L1830 760 L1816 850 L1744 850 Z" fill="#ff8fb8" stroke="#5b3352" stroke-width="4" stroke-linejoin="round"/>')
o.append('  <rect x="1722" y="748" width="116" height="26" rx="10" fill="#e9578f" stroke="#5b3352" stroke-width="4"/>')
# little hanging lamps at the sides of the safe box
for x in (330, 1590):
    o.append('  <path d="M%d 0 L%d 150" stroke="#5b3352" stroke-width="4"/>' % (x, x))
    o.append('  <circle cx="%d" cy="190" r="56" fill="#fff1bd" opacity="0.5"/>' % x)
    o.append('  <path d="M%d 150 C%d 150 %d 196 %d 196 L%d 196 C%d 196 %d 150 %d 150 Z" fill="#ffd35a" stroke="#5b3352" stroke-width="4"/>' % (x - 10, x - 40, x - 50, x - 50, x + 50, x + 50, x + 40, x + 10))
o.append('</svg>')
open(sys.argv[1], 'w').write('\n'.join(o) + '\n')
