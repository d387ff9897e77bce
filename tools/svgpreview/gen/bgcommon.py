# Small shape helpers shared by the background generators.
import math, random
def f(x): return ('%.1f' % x).rstrip('0').rstrip('.')
def flower(cx, cy, r, petal, centre, stroke='#5b3352', sw=3, rot=0):
    out = ['<g stroke="%s" stroke-width="%s">' % (stroke, sw)] if stroke else ['<g>']
    for i in range(5):
        a = math.radians(rot + 72 * i - 90)
        out.append('<circle cx="%s" cy="%s" r="%s" fill="%s"/>' % (f(cx + r * 0.9 * math.cos(a)), f(cy + r * 0.9 * math.sin(a)), f(r * 0.62), petal))
    out.append('<circle cx="%s" cy="%s" r="%s" fill="%s"/>' % (f(cx), f(cy), f(r * 0.45), centre))
    out.append('</g>')
    return ''.join(out)
def cloud(cx, cy, s, fill='#ffffff', shade='#e3f2ff'):
    parts = [(-60, 10, 44), (-20, -18, 56), (30, -8, 50), (70, 14, 36), (0, 18, 50)]
    base = ''.join('<circle cx="%s" cy="%s" r="%s" fill="%s"/>' % (f(cx + dx * s), f(cy + dy * s + 8 * s), f(r * s), shade) for dx, dy, r in parts)
    top = ''.join('<circle cx="%s" cy="%s" r="%s" fill="%s"/>' % (f(cx + dx * s), f(cy + dy * s), f(r * s), fill) for dx, dy, r in parts)
    return base + top
def rays(cx, cy, n, R, colour, opacity):
    out = []
    for i in range(n):
        a0 = math.radians(360 * i / n); a1 = math.radians(360 * (i + 0.5) / n)
        out.append('M%s %s L%s %s L%s %s Z' % (f(cx), f(cy), f(cx + R * math.cos(a0)), f(cy + R * math.sin(a0)), f(cx + R * math.cos(a1)), f(cy + R * math.sin(a1))))
    return '<path d="%s" fill="%s" opacity="%s"/>' % (' '.join(out), colour, opacity)
def petal(cx, cy, rot, colour='#ffb3cd', op=0.9):
    return '<ellipse cx="%s" cy="%s" rx="14" ry="8" fill="%s" opacity="%s" transform="rotate(%s %s %s)"/>' % (f(cx), f(cy), colour, op, rot, f(cx), f(cy))
