# One-off generator of a background in assets/art/bg (repeated shapes: stripes, tiles, flowers).
# Usage: python3 bg_load.py OUT.svg
import os, sys, math, random
sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from bgcommon import *
random.seed(5)
o = ['<svg xmlns="http://www.w3.org/2000/svg" width="1920" height="1080" viewBox="0 0 1920 1080">',
     '  <!-- Loading screen: soft pink glow with blossoms around the edge; the title goes in the middle, the loading bar at y 860. -->',
     '''  <defs>
    <radialGradient id="bg" gradientUnits="userSpaceOnUse" cx="960" cy="480" r="1100">
      <stop offset="0" stop-color="#fff3f8"/>
      <stop offset="1" stop-color="#f3c6ff"/>
    </radialGradient>
  </defs>''',
     '  <rect x="0" y="0" width="1920" height="1080" fill="url(#bg)"/>',
     '  ' + rays(960, 480, 28, 1500, '#ffffff', 0.22)]
# a pattern of faint hearts and dots over everything
hs = []
for j, y in enumerate(range(60, 1080, 130)):
    for x in range(60 if j % 2 else 125, 1920, 130):
        s = 14
        hs.append('M%s %s C%s %s %s %s %s %s C%s %s %s %s %s %s Z' % (f(x), f(y + s), f(x - s * 1.4), f(y), f(x - s), f(y - s * 1.2), f(x), f(y - s * 0.5), f(x + s), f(y - s * 1.2), f(x + s * 1.4), f(y), f(x), f(y + s)))
o.append('  <path d="%s" fill="#ffffff" opacity="0.45"/>' % ' '.join(hs))
# big blossoms around the edge (corners), kept out of the middle
cols = [('#ff8fb8', '#ffd35a'), ('#ffffff', '#ffb3cd'), ('#b48cf2', '#fff1bd'), ('#ffb3cd', '#ffd35a')]
spots = [(120, 120, 90), (330, 60, 50), (60, 360, 56), (1800, 110, 96), (1590, 60, 48), (1870, 380, 58),
         (110, 960, 100), (340, 1030, 60), (1810, 970, 104), (1580, 1030, 56), (250, 240, 34), (1680, 250, 36),
         (40, 700, 44), (1880, 690, 46)]
for k, (x, y, r) in enumerate(spots):
    p, c = cols[k % 4]
    if r > 80:  # leaves only behind the big blossoms
        for a in range(0, 360, 120):
            ang = math.radians(a + k * 17)
            lx, ly = x + r * 1.15 * math.cos(ang), y + r * 1.15 * math.sin(ang)
            o.append('  <ellipse cx="%s" cy="%s" rx="%s" ry="%s" fill="#7ddcc1" stroke="#5b3352" stroke-width="3" transform="rotate(%d %s %s)"/>' % (f(lx), f(ly), f(r * 0.5), f(r * 0.22), a + k * 17, f(lx), f(ly)))
    o.append('  ' + flower(x, y, r, p, c, sw=4, rot=k * 13))
# a soft pad under the bar
o.append('  <rect x="420" y="800" width="1080" height="140" rx="70" fill="#ffffff" opacity="0.5"/>')
o.append('</svg>')
open(sys.argv[1], 'w').write('\n'.join(o) + '\n')
