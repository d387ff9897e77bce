# Writes the spa's timers into assets/art/spa: the face-pack clock with its minute hand and the
# plate for the remaining time, the strip countdown plate and the clock's skip button.
# Text (the time, the countdown digits, labels) is drawn by the game at run time.
# Usage: python3 clock.py [OUTDIR]
import math
import sys

from common import *

if len(sys.argv) > 1:
    OUT = sys.argv[1]

MINT, MINT_D, MINT_L = PAL["mint"]
SUN, SUN_D, SUN_L = PAL["sun"]
PINK, PINK_D, PINK_L = PAL["pink"]
LILAC, LILAC_D, LILAC_L = PAL["lilac"]
SKY, SKY_D, SKY_L = PAL["sky"]


def clock():
    # canvas 400 x 400, pivot (200, 200) = the dial centre, where the minute hand turns
    c = [defs(vgrad("body", mix(MINT_L, MINT, 0.4), MINT)),
         shadow(200, 388, 130, 10, 0.2),
         # feet and bells behind the body
         shape("M112 330 L84 378 C80 386 90 392 98 386 L140 350 Z", SUN, width=8),
         shape("M288 330 L316 378 C320 386 310 392 302 386 L260 350 Z", SUN, width=8),
         line("M128 68 L200 40 L272 68", PLUM, 10),
         shape("M60 118 C44 86 62 46 100 40 C120 38 134 46 142 56 Z", SUN, width=8),
         shape("M340 118 C356 86 338 46 300 40 C280 38 266 46 258 56 Z", SUN, width=8),
         line("M74 84 C78 66 90 56 104 52", WHITE, 8, op=0.7),
         line("M296 52 C308 54 318 60 324 70", WHITE, 8, op=0.7),
         rect(186, 22, 28, 30, 10, SUN, stroke=PLUM, width=8),
         # body and rim
         circle(200, 206, 150, MINT_D),
         circle(200, 200, 146, "url(#body)"),
         circle(200, 204, 150, "none", stroke=PLUM, width=8),
         line("M82 150 C96 108 132 78 176 68", WHITE, 12, op=0.6),
         # dial
         circle(200, 200, 116, CREAM, stroke=PLUM, width=6),
         '<path d="M300 160 A110 110 0 0 1 230 306 A120 120 0 0 0 300 160 Z" fill="%s" opacity="0.8"/>' % PINK_L]
    for i in range(12):
        a = math.radians(i * 30 - 90)
        big = i % 3 == 0
        r0, r1 = (82, 100) if big else (90, 100)
        c.append(line("M%s %s L%s %s" % (f(200 + r0 * math.cos(a)), f(200 + r0 * math.sin(a)), f(200 + r1 * math.cos(a)),
                                          f(200 + r1 * math.sin(a))), PINK_D if big else PLUM, 9 if big else 5,
                      op=None if big else 0.6))
    # a sparkle on the glass
    c.append(line("M128 150 C136 132 150 118 168 110", WHITE, 8, op=0.8))
    write("clock.svg", svg(400, 400, "Face-pack alarm clock (object \"clock\"), pivot at the canvas centre (200, 200) = the "
                                     "dial centre. The minute hand (clock_minute_hand.svg) goes on top at local (0, 0); the "
                                     "time plate (clock_label_plate.svg) just below it at local (0, -2.05).", c), OUT)
    # the hand points at twelve at rotation 0; canvas 60 x 260, pivot at the centre = the dial centre
    h = [shape("M30 18 C36 18 40 24 40 32 L36 130 L24 130 L20 32 C20 24 24 18 30 18 Z", PINK, width=6),
         shape("M24 130 L36 130 L34 156 C34 162 26 162 26 156 Z", PINK_D, width=6),
         line("M27 34 L26 110", WHITE, 4, op=0.7),
         circle(30, 130, 16, SUN, stroke=PLUM, width=6),
         circle(25, 125, 4, WHITE, op=0.8)]
    write("clock_minute_hand.svg", svg(60, 260, "Minute hand of the clock (object \"minuteHand\"), pointing at twelve. Pivot at "
                                                "the canvas centre (30, 130), the hub at its base: it turns there, on the dial "
                                                "centre.", h), OUT)
    # time plate: the text "m:ss" is drawn on it at run time
    p = [defs(vgrad("face", mix(PINK_L, PINK, 0.35), PINK)),
         rect(30, 94, 240, 14, 7, PLUM, op=0.2),
         rect(10, 10, 280, 96, 48, PINK_D),
         rect(10, 10, 280, 86, 43, "url(#face)"),
         rect(10, 10, 280, 96, 48, "none", stroke=PLUM, width=8),
         line("M46 30 C80 24 120 22 150 22", WHITE, 8, op=0.6),
         rect(44, 26, 212, 62, 31, CREAM, op=0.35)]
    write("clock_label_plate.svg", svg(300, 120, "Plate for the clock's remaining time (under the \"timer\" label), pivot at the "
                                                 "centre (150, 60). The text area is 220 x 70 centred on (150, 56): white "
                                                 "text with a plum outline, about 56 units high.", p), OUT)


def strip_timer():
    # a round stopwatch badge for the strip countdown digits
    t = [defs(vgrad("face", mix(SKY_L, SKY, 0.4), SKY)),
         shadow(120, 248, 80, 9, 0.2),
         rect(104, 10, 32, 30, 10, SUN, stroke=PLUM, width=7),
         line("M190 70 L206 54", PLUM, 18), line("M190 70 L206 54", SUN, 8),
         circle(120, 146, 98, SKY_D),
         circle(120, 140, 94, "url(#face)"),
         circle(120, 146, 98, "none", stroke=PLUM, width=8),
         circle(120, 142, 72, CREAM, stroke=PLUM, width=6),
         line("M44 120 C54 82 84 58 120 52", WHITE, 10, op=0.6)]
    for i in range(12):
        a = math.radians(i * 30 - 90)
        t.append(circle(120 + 84 * math.cos(a), 146 + 84 * math.sin(a), 3.5, WHITE, op=0.8))
    write("strip_timer_plate.svg", svg(240, 260, "Strip countdown plate (pattiObj, under the \"pattiText\" label), pivot at the "
                                                 "centre (120, 130). The digits go in the cream dial: text area 110 x 90 "
                                                 "centred on (120, 138), plum text about 80 units high.", t), OUT)


def skip_button():
    # the same construction as the round buttons of the UI kit, with a fast-forward icon
    main, deep, light = LILAC, LILAC_D, LILAC_L
    top = mix(light, main, 0.35)
    icon = [("fill", "M58 64 L98 92 L58 120 Z"), ("fill", "M100 64 L140 92 L100 120 Z")]
    icon_svg = []
    for colour, w in ((PLUM, 18), (WHITE, 8)):
        for kind, d in icon:
            icon_svg.append('<path d="%s" fill="%s" stroke="%s" stroke-width="%d" stroke-linecap="round" stroke-linejoin="round"/>' % (d, colour, colour, w))
    b = [defs(vgrad("face", top, main)),
         shadow(100, 190, 64, 8, 0.2),
         circle(100, 100, 88, deep),
         circle(100, 92, 80, "url(#face)"),
         circle(100, 100, 88, "none", stroke=PLUM, width=6),
         line("M38 92 C38 64 56 40 84 32", WHITE, 10, op=0.6),
         circle(112, 30, 5, WHITE, op=0.6)] + icon_svg
    write("btn_skip.svg", svg(200, 200, "Round skip button of the clock (SkipButton), lilac with a fast-forward icon, pivot at "
                                        "the centre. Built like assets/art/ui/btn_*.svg.", b), OUT)


if __name__ == "__main__":
    clock()
    strip_timer()
    skip_button()
    print("timers written to", OUT)
