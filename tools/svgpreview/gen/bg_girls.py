# One-off generator of a background in assets/art/bg (repeated shapes: stripes, tiles, flowers).
# Usage: python3 bg_girls.py OUT.svg
import os, sys, math, random
sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from bgcommon import *
random.seed(3)
o = ['<svg xmlns="http://www.w3.org/2000/svg" width="1920" height="1080" viewBox="0 0 1920 1080">',
     '  <!-- Girl selection: a little stage with curtains and fairy lights; the girls stand along the stage. Safe box x 240-1680, y 108-972. -->',
     '''  <defs>
    <linearGradient id="wall" x1="0%" y1="0%" x2="0%" y2="100%">
      <stop offset="0%" stop-color="#f3e4ff"/>
      <stop offset="100%" stop-color="#ffe4ef"/>
    </linearGradient>
    <linearGradient id="floor" x1="0%" y1="0%" x2="0%" y2="100%">
      <stop offset="0%" stop-color="#e6cdf0"/>
      <stop offset="100%" stop-color="#d2b2e6"/>
    </linearGradient>
    <linearGradient id="stage" x1="0%" y1="0%" x2="0%" y2="100%">
      <stop offset="0%" stop-color="#ffb3cd"/>
      <stop offset="100%" stop-color="#ff8fb8"/>
    </linearGradient>
    <linearGradient id="drape" x1="0%" y1="0%" x2="100%" y2="0%">
      <stop offset="0%" stop-color="#e9578f"/>
      <stop offset="100%" stop-color="#ff8fb8"/>
    </linearGradient>
    <radialGradient id="spot" cx="50%" cy="50%" r="50%">
      <stop offset="0%" stop-color="#ffffff" stop-opacity="0.8"/>
      <stop offset="100%" stop-color="#ffffff" stop-opacity="0"/>
    </radialGradient>
  </defs>''',
     '  <rect x="0" y="0" width="1920" height="1080" fill="url(#wall)"/>']
# wallpaper stripes with little hearts
o.append('  <path d="%s" fill="#ffffff" opacity="0.35"/>' % ' '.join('M%d 0 L%d 0 L%d 700 L%d 700 Z' % (x, x + 48, x + 48, x) for x in range(0, 1920, 120)))
hearts = []
for i, x in enumerate(range(84, 1920, 120)):
    for j, y in enumerate(range(200, 660, 110)):
        yy = y + (55 if i % 2 else 0)
        hearts.append('M%s %s C%s %s %s %s %s %s C%s %s %s %s %s %s Z' % (f(x), f(yy + 12), f(x - 16), f(yy), f(x - 10), f(yy - 14), f(x), f(yy - 6), f(x + 10), f(yy - 14), f(x + 16), f(yy), f(x), f(yy + 12)))
o.append('  <path d="%s" fill="#ffc7dc" opacity="0.8"/>' % ' '.join(hearts))
# wainscot
o.append('  <rect x="0" y="640" width="1920" height="200" fill="#fff4f8"/>')
o.append('  <rect x="0" y="630" width="1920" height="22" fill="#ffffff"/><rect x="0" y="652" width="1920" height="6" fill="#f0b3cb"/>')
o.append('  ' + ''.join('<rect x="%d" y="680" width="200" height="130" rx="18" fill="none" stroke="#f9cddd" stroke-width="6"/>' % x for x in range(20, 1920, 240)))
# floor
o.append('  <rect x="0" y="830" width="1920" height="250" fill="url(#floor)"/>')
o.append('  <path d="%s" fill="none" stroke="#c9a4df" stroke-width="4"/>' % ' '.join('M0 %d L1920 %d' % (y, y) for y in (900, 980, 1060)))
# stage platform across the safe box
o.append('  <ellipse cx="960" cy="930" rx="800" ry="60" fill="#5b3352" opacity="0.12"/>')
o.append('  <path d="M220 840 L1700 840 Q1760 840 1760 880 L1760 900 Q1760 930 1700 930 L220 930 Q160 930 160 900 L160 880 Q160 840 220 840 Z" fill="#e9578f"/>')
o.append('  <path d="M220 820 L1700 820 Q1760 820 1760 856 L1760 870 Q1760 900 1700 900 L220 900 Q160 900 160 870 L160 856 Q160 820 220 820 Z" fill="url(#stage)"/>')
o.append('  <path d="M230 832 L1690 832" fill="none" stroke="#ffffff" stroke-width="8" stroke-linecap="round" opacity="0.6"/>')
o.append('  ' + ''.join('<circle cx="%d" cy="915" r="7" fill="#ffd35a"/>' % x for x in range(240, 1700, 80)))
# spotlights on the stage
for x in (480, 800, 1120, 1440):
    o.append('  <ellipse cx="%d" cy="860" rx="180" ry="34" fill="url(#spot)"/>' % x)
# side drapes, tied back
for side in (1, -1):
    def X(x): return x if side == 1 else 1920 - x
    d = 'M%s 0 L%s 0 C%s 220 %s 420 %s 560 C%s 640 %s 760 %s 1080 L%s 1080 Z' % (f(X(0)), f(X(330)), f(X(300)), f(X(240)), f(X(210)), f(X(190)), f(X(220)), f(X(250)), f(X(0)))
    o.append('  <path d="%s" fill="url(#drape)" stroke="#5b3352" stroke-width="4" stroke-linejoin="round"/>' % d)
    o.append('  <path d="%s" fill="none" stroke="#e9578f" stroke-width="10" stroke-linecap="round"/>' % ('M%s 40 C%s 300 %s 600 %s 1060 M%s 40 C%s 300 %s 560 %s 1060' % (f(X(90)), f(X(110)), f(X(60)), f(X(80)), f(X(200)), f(X(220)), f(X(150)), f(X(170)))))
    o.append('  <path d="%s" fill="none" stroke="#ffb3cd" stroke-width="8" stroke-linecap="round" opacity="0.8"/>' % ('M%s 40 C%s 300 %s 560 %s 1060' % (f(X(140)), f(X(165)), f(X(110)), f(X(125)))))
    # tie-back
    o.append('  <path d="M%s 540 C%s 560 %s 580 %s 560" fill="none" stroke="#5b3352" stroke-width="26" stroke-linecap="round"/>' % (f(X(0)), f(X(90)), f(X(180)), f(X(232))))
    o.append('  <path d="M%s 540 C%s 560 %s 580 %s 560" fill="none" stroke="#ffd35a" stroke-width="16" stroke-linecap="round"/>' % (f(X(0)), f(X(90)), f(X(180)), f(X(232))))
    o.append('  <circle cx="%s" cy="562" r="16" fill="#ffd35a" stroke="#5b3352" stroke-width="4"/>' % f(X(232)))
# valance with scallops
sc = 'M0 0 L1920 0 L1920 110 ' + ' '.join('Q%d 190 %d 110' % (x - 60, x - 120) for x in range(1920, 0, -120)) + ' Z'
o.append('  <path d="%s" transform="translate(0 10)" fill="#5b3352" opacity="0.15"/>' % sc)
o.append('  <path d="%s" fill="#b48cf2" stroke="#5b3352" stroke-width="4" stroke-linejoin="round"/>' % sc)
o.append('  <rect x="0" y="0" width="1920" height="40" fill="#8458d8"/>')
o.append('  <path d="M0 72 L1920 72" stroke="#ece1ff" stroke-width="6" stroke-dasharray="14 12" stroke-linecap="round" fill="none"/>')
o.append('  ' + ''.join('<circle cx="%d" cy="150" r="10" fill="#ffd35a" stroke="#5b3352" stroke-width="3"/>' % (x - 60) for x in range(120, 2040, 120)))
# fairy lights under the valance
wire = 'M0 200 ' + ' '.join('Q%d 260 %d 200' % (x + 120, x + 240) for x in range(0, 1920, 240))
o.append('  <path d="%s" fill="none" stroke="#8a6a8a" stroke-width="3"/>' % wire)
bulbs = []
colours = ['#ffd35a', '#ff8fb8', '#7ddcc1', '#8dd2ff', '#b48cf2']
for k, x in enumerate(range(60, 1920, 120)):
    t = ((x % 240) / 240.0)
    y = 200 + 4 * 30 * t * (1 - t)  # on the wire's sag
    c = colours[k % len(colours)]
    bulbs.append('<circle cx="%s" cy="%s" r="22" fill="%s" opacity="0.3"/><ellipse cx="%s" cy="%s" rx="9" ry="12" fill="%s" stroke="#5b3352" stroke-width="3"/><circle cx="%s" cy="%s" r="3" fill="#ffffff"/>' % (f(x), f(y + 10), c, f(x), f(y + 10), c, f(x - 3), f(y + 6)))
o.append('  ' + ''.join(bulbs))
o.append('</svg>')
open(sys.argv[1], 'w').write('\n'.join(o) + '\n')
