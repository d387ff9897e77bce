# One-off generator of a background in assets/art/bg (repeated shapes: stripes, tiles, flowers).
# Usage: python3 bg_main.py OUT.svg
import os, sys, math, random
sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from bgcommon import *
random.seed(7)
o = []
o.append('<svg xmlns="http://www.w3.org/2000/svg" width="1920" height="1080" viewBox="0 0 1920 1080">')
o.append('  <!-- Main menu: a sunny garden with a flower arch that frames the two girls. Safe box x 240-1680, y 108-972. -->')
o.append('''  <defs>
    <linearGradient id="sky" x1="0%" y1="0%" x2="0%" y2="100%">
      <stop offset="0%" stop-color="#a9dcff"/>
      <stop offset="100%" stop-color="#ffe6f0"/>
    </linearGradient>
    <radialGradient id="glow" cx="50%" cy="50%" r="50%">
      <stop offset="0%" stop-color="#ffffff" stop-opacity="0.9"/>
      <stop offset="100%" stop-color="#ffffff" stop-opacity="0"/>
    </radialGradient>
    <linearGradient id="grass" x1="0%" y1="0%" x2="0%" y2="100%">
      <stop offset="0%" stop-color="#8fe3c9"/>
      <stop offset="100%" stop-color="#5fcfae"/>
    </linearGradient>
  </defs>''')
o.append('  <rect x="0" y="0" width="1920" height="1080" fill="url(#sky)"/>')
o.append('  ' + rays(1050, 560, 24, 1500, '#ffffff', 0.16))
o.append('  <circle cx="1050" cy="560" r="520" fill="url(#glow)"/>')
# clouds at the sides, away from the title
for cx, cy, s in ((200, 230, 1.3), (1720, 200, 1.5), (520, 110, 0.8), (1440, 120, 0.7), (1880, 420, 0.9), (60, 470, 0.9)):
    o.append('  ' + cloud(cx, cy, s))
# far hills
o.append('  <path d="M0 720 C240 640 460 650 700 700 C940 750 1180 640 1440 660 C1640 676 1800 700 1920 690 L1920 1080 L0 1080 Z" fill="#c8f1e3"/>')
o.append('  <path d="M0 790 C300 730 560 760 860 790 C1160 820 1460 740 1920 770 L1920 1080 L0 1080 Z" fill="#a6e8d2"/>')
# little trees on the far hill
for x, y, s in ((150, 700, 1.0), (330, 690, 0.8), (1560, 684, 0.9), (1760, 698, 1.1)):
    o.append('  <rect x="%s" y="%s" width="%s" height="%s" rx="6" fill="#c79a83"/>' % (f(x - 8 * s), f(y - 10 * s), f(16 * s), f(60 * s)))
    o.append('  <circle cx="%s" cy="%s" r="%s" fill="#6fd3b5"/><circle cx="%s" cy="%s" r="%s" fill="#8fe3c9"/>' % (f(x), f(y - 40 * s), f(46 * s), f(x - 12 * s), f(y - 52 * s), f(26 * s)))
# the flower arch
arch = 'M720 900 L720 580 A330 330 0 0 1 1380 580 L1380 900'
o.append('  <path d="%s" fill="none" stroke="#5b3352" stroke-width="4" opacity="0.15" transform="translate(10 14)"/>' % arch)
o.append('  <path d="%s" fill="none" stroke="#3fb89a" stroke-width="44" stroke-linecap="round" opacity="0.18" transform="translate(10 14)"/>' % arch)
o.append('  <path d="%s" fill="none" stroke="#2e9c80" stroke-width="44" stroke-linecap="round"/>' % arch)
o.append('  <path d="%s" fill="none" stroke="#5fcfae" stroke-width="30" stroke-linecap="round"/>' % arch)
def arch_point(t):
    # t in 0..1 along left pillar, arc, right pillar
    L = 320; A = math.pi * 330; total = 2 * L + A; d = t * total
    if d < L: return 720, 900 - d, 180
    d -= L
    if d < A:
        ang = math.pi + d / 330
        return 1050 + 330 * math.cos(ang), 580 + 330 * math.sin(ang), math.degrees(ang)
    d -= A
    return 1380, 580 + d, 0
leaves = []; blooms = []
cols = [('#ff8fb8', '#ffd35a'), ('#ffffff', '#ffb3cd'), ('#b48cf2', '#fff1bd'), ('#ff7a7a', '#ffd35a')]
n = 34
for i in range(n + 1):
    x, y, _ = arch_point(i / n)
    for k in (-1, 1):
        a = random.uniform(0, 360)
        leaves.append('<ellipse cx="%s" cy="%s" rx="20" ry="11" fill="#3fb89a" transform="rotate(%s %s %s)"/>' % (f(x + k * 18 * math.cos(math.radians(a))), f(y + k * 18 * math.sin(math.radians(a))), f(a), f(x + k * 18 * math.cos(math.radians(a))), f(y + k * 18 * math.sin(math.radians(a)))))
    if i % 2 == 0:
        p, c = cols[(i // 2) % len(cols)]
        blooms.append(flower(x + random.uniform(-6, 6), y + random.uniform(-6, 6), random.uniform(18, 24), p, c, rot=random.uniform(0, 72)))
o.append('  ' + ''.join(leaves))
o.append('  ' + ''.join(blooms))
# near ground
o.append('  <path d="M0 880 C320 850 640 870 960 880 C1280 890 1600 850 1920 870 L1920 1080 L0 1080 Z" fill="url(#grass)"/>')
o.append('  <path d="M0 880 C320 850 640 870 960 880 C1280 890 1600 850 1920 870" fill="none" stroke="#bff2e2" stroke-width="10" stroke-linecap="round"/>')
# a soft round lawn patch where the girls stand
o.append('  <ellipse cx="1050" cy="940" rx="420" ry="56" fill="#bff2e2" opacity="0.7"/>')
# bushes with flowers at both sides
for cx, cy, s, flip in ((120, 900, 1.3, 1), (1800, 900, 1.3, -1), (380, 940, 0.9, 1), (1560, 950, 0.9, -1)):
    o.append('  <ellipse cx="%s" cy="%s" rx="%s" ry="%s" fill="#5b3352" opacity="0.12"/>' % (f(cx), f(cy + 70 * s), f(170 * s), f(22 * s)))
    for dx, dy, r, col in ((-90, 10, 80, '#3fb89a'), (0, -40, 100, '#3fb89a'), (90, 0, 84, '#3fb89a'), (-50, 0, 70, '#5fcfae'), (40, -50, 64, '#5fcfae'), (-10, -70, 40, '#8fe3c9')):
        o.append('  <circle cx="%s" cy="%s" r="%s" fill="%s"/>' % (f(cx + dx * s * flip), f(cy + dy * s), f(r * s), col))
    for k in range(5):
        x = cx + random.uniform(-120, 120) * s; y = cy + random.uniform(-110, 20) * s
        p, c = cols[k % len(cols)]
        o.append('  ' + flower(x, y, 14 * s, p, c, rot=random.uniform(0, 72)))
# tiny flowers in the grass
for k in range(26):
    x = random.uniform(0, 1920); y = random.uniform(905, 1060)
    if 640 < x < 1460 and y < 1000: continue
    p, c = cols[k % len(cols)]
    o.append('  ' + flower(x, y, 9, p, c, stroke=None, rot=random.uniform(0, 72)))
# floating petals
for k in range(18):
    x = random.uniform(0, 1920); y = random.uniform(120, 760)
    if 620 < x < 1480 and 200 < y < 760: continue
    o.append('  ' + petal(x, y, random.randint(0, 180), random.choice(['#ffb3cd', '#ffffff', '#ece1ff'])))
o.append('</svg>')
open(sys.argv[1], 'w').write('\n'.join(o) + '\n')
