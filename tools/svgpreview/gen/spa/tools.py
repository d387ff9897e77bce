# Writes the spa's tools into assets/art/spa: pimple remover, tweezer (body and rotating tip),
# soap bar and dish, shower head, hose and water sprites, face brush with its cream tips, the
# three cream pots and their tray, the cucumber plate and the nose strip in hand.
# Pivots are the canvas centre unless a comment says otherwise; canvases are padded where a
# rule of the spa needs the pivot on a working point (see assets/art/spa/README.md).
# Usage: python3 tools.py [OUTDIR]
import math
import sys

from common import *

if len(sys.argv) > 1:
    OUT = sys.argv[1]

METAL, METAL_DEEP = GREY, GREY_DEEP


def scaled(body, k, dx=0, dy=0):
    """The drawing at k times its drawn size (canvases were sized to suit the face close-up)."""
    return ['<g transform="translate(%s %s) scale(%s)">' % (f(dx), f(dy), f(k))] + body + ["</g>"]


def outlined_line(d, colour, width, outline=6):
    """A thick stroke with a plum rim: plum pass wider, then the colour."""
    return line(d, PLUM, width + outline * 2) + line(d, colour, width)


# ---------------------------------------------------------------- pimple remover
def pimple_remover():
    # Drawn hanging down from the loop, then turned 35 degrees so the loop points up-left.
    # The loop centre is the pivot (canvas centre): the remover is moved onto each pimple.
    pink, pdeep, plight = PAL["pink"]
    sun, sdeep, slight = PAL["sun"]
    g = ['<g transform="translate(210 290) rotate(-35)">',
         # shaft
         rect(-7, 14, 14, 120, 7, METAL, stroke=PLUM, width=6),
         line("M-2 22 L-2 122", WHITE, 4, op=0.7),
         # loop: a plum ring with a metal ring inside
         circle(0, 0, 21, "none", stroke=PLUM, width=18),
         circle(0, 0, 21, "none", stroke=METAL, width=7),
         line("M-16 -8 A18 18 0 0 1 -4 -19", WHITE, 3.5, op=0.8),
         # ferrule and handle
         rect(-16, 118, 32, 22, 6, sun, stroke=PLUM, width=6),
         line("M-9 124 L-9 134", WHITE, 4, op=0.7),
         shape("M-20 140 L20 140 L22 290 C22 306 -22 306 -22 290 Z", pink, width=6),
         shape("M8 146 L18 146 L19 292 C19 298 14 302 8 302 Z", pdeep, stroke=None, op=0.8),
         line("M-11 152 L-12 280", WHITE, 7, op=0.6),
         rect(-22, 196, 44, 14, 7, plight, stroke=PLUM, width=5),
         rect(-22, 234, 44, 14, 7, plight, stroke=PLUM, width=5),
         "</g>"]
    write("pimple_remover.svg", svg(420, 580, "Pimple remover (object \"pimpleRemover\"). Pivot at the canvas centre "
                                              "(210, 290) = the centre of the loop, which is put onto each pimple; the "
                                              "handle runs down to the right. Child 0 collider: a 0.5 x 0.5 box on the loop.",
                                    g), OUT)


# ---------------------------------------------------------------- tweezer
TW_P = (236, 96)  # pivot (canvas centre of a 472 x 192 canvas)
TW_ANGLE = -14    # the tweezer's axis rises to the right
TW_JOINT_X = -180  # along the axis: where the arms are joined (the tip's rotation point)


def tweezer_parts():
    lilac, ldeep, llight = PAL["lilac"]
    pink, pdeep, plight = PAL["pink"]

    def arm(sign, start):
        # centreline from the back end to the bent-in jaw; sign -1 upper, +1 lower. Half width
        # 9 at the back, 5 at the jaw.
        top = [(start, sign * 4), (-120, sign * 11), (40, sign * 25), (110, sign * 25), (166, sign * 14)]
        n = len(top)
        hw = lambda x: 9 - 4 * (x - start) / (166 - start)
        pts_a = [(x, y - hw(x)) for x, y in top]
        pts_b = [(x, y + hw(x)) for x, y in reversed(top)]
        return smooth_open(pts_a) + " L" + smooth_open(pts_b)[1:] + " Z"

    def pad(sign):
        return "M-70 %s C-40 %s 20 %s 50 %s L50 %s C20 %s -40 %s -70 %s Z" % (
            f(sign * 12), f(sign * 17), f(sign * 23), f(sign * 24), f(sign * 37), f(sign * 36), f(sign * 30), f(sign * 25))

    upper = [shape(arm(-1, -200), lilac, width=6), line("M-150 -14 C-60 -24 40 -33 104 -33", WHITE, 4, op=0.7),
             shape(pad(-1), pink, width=5), line("M-56 -28 L30 -34", WHITE, 4, op=0.6)]
    # the lower arm turns on a rivet at the joint, so its root reads as a hinge
    lower = [shape(arm(1, -182), lilac, width=6), line("M-120 16 C-40 24 40 32 104 31", ldeep, 4, op=0.6),
             shape(pad(1), pink, width=5), line("M-50 27 L36 30", pdeep, 4, op=0.6),
             circle(TW_JOINT_X, 0, 13, PAL["sun"][0], stroke=PLUM, width=5), circle(TW_JOINT_X - 3, -3, 4, WHITE, op=0.8)]
    # the joined back end covers both arms' roots
    back = [shape("M-216 -6 C-216 -18 -206 -22 -190 -20 L-164 -16 L-164 16 L-190 20 C-206 22 -216 18 -216 6 Z", ldeep, width=6),
            line("M-206 -10 L-176 -12", WHITE, 4, op=0.5)]
    return upper, lower, back


def tweezer():
    upper, lower, back = tweezer_parts()
    frame = '<g transform="translate(%d %d) rotate(%d)">' % (TW_P[0], TW_P[1], TW_ANGLE)
    a = math.radians(TW_ANGLE)
    jx, jy = TW_P[0] + TW_JOINT_X * math.cos(a), TW_P[1] + TW_JOINT_X * math.sin(a)
    tip = (TW_P[0] + 165 * math.cos(a), TW_P[1] + 165 * math.sin(a))
    write("tweezer_body.svg", svg(472, 192, "Tweezer body (object \"tweezer\"): the joined back end and the upper arm. "
                                            "Pivot at the canvas centre (236, 96). The jaws' grip point is (%s, %s), i.e. "
                                            "1.6 units right and 0.4 up from the pivot, where the hair is taken." % (f(tip[0]), f(tip[1])),
                                  [frame] + upper + back + ["</g>"]), OUT)
    write("tweezer_tip.svg", svg(472, 192, "Tweezer tip (child 1 of the tweezer): the lower arm, same canvas as tweezer_body. "
                                           "Its pivot is the joint (%s, %s) at the back end, so a turn of +4 degrees "
                                           "closes the jaw onto the upper arm." % (f(jx), f(jy)),
                                 [frame] + lower + ["</g>"]), OUT)


# ---------------------------------------------------------------- soap
def soap():
    mint, mdeep, mlight = PAL["mint"]
    bar = [shadow(120, 132, 92, 10, 0.15),
           shape("M26 62 Q26 34 56 32 L184 28 Q214 28 214 58 L214 100 Q214 128 184 128 L56 130 Q26 130 26 102 Z", mdeep, width=6),
           shape("M26 54 Q26 26 56 24 L184 20 Q214 20 214 50 L214 86 Q214 114 184 114 L56 116 Q26 116 26 88 Z", mint, width=6),
           line("M52 38 L150 34", WHITE, 9, op=0.7),
           # embossed heart
           shape("M120 92 C92 76 94 52 110 52 C116 52 120 58 120 62 C120 58 124 52 130 52 C146 52 148 76 120 92 Z", mdeep, stroke=None, op=0.5),
           shape("M118 88 C94 74 96 55 109 55 C114 55 117 60 118 63 Z", mlight, stroke=None, op=0.5)]
    write("soap_bar.svg", svg(240, 150, "Soap bar (child 0 of the soap dish, object \"soap\"), pivot at the centre (120, 75). "
                                        "Rests in the dish at local (0, 0.78).", bar), OUT)
    sky, sdeep, slight = PAL["sky"]
    # dish in the upper half of a padded canvas: the centre pivot then sits under the dish
    dish = [shadow(170, 150, 150, 12, 0.18),
            shape("M22 92 C22 82 30 76 42 76 L298 76 C310 76 318 82 318 92 C318 122 270 146 170 146 C70 146 22 122 22 92 Z", sdeep, width=6),
            shape("M22 88 C22 80 30 74 42 74 L298 74 C310 74 318 80 318 88 C318 112 270 132 170 132 C70 132 22 112 22 88 Z", sky, width=6),
            # the hollow where the bar lies, and scallops on the rim
            ellipse(170, 90, 118, 20, slight),
            line("M70 110 C110 122 230 122 270 110", WHITE, 6, op=0.5)]
    for x in (52, 104, 156, 208, 260):
        dish.append(line("M%d 78 Q%d 68 %d 78" % (x, x + 14, x + 28), slight, 5))
    dish.append(line("M40 96 C48 112 70 122 96 128", WHITE, 7, op=0.6))
    write("soap_dish.svg", svg(340, 300, "Soap dish (object \"soap\", the holder). Pivot at the canvas centre (170, 150), "
                                         "the foot of the dish; the dish fills the top half. The bar (child 0) sits at local "
                                         "(0, 0.78).", dish), OUT)


# ---------------------------------------------------------------- shower
def shower():
    sky, sdeep, slight = PAL["sky"]
    lilac, ldeep, llight = PAL["lilac"]
    # head centre = pivot (170, 170); the nozzle face looks down, the handle runs down-right
    head = [
        # handle behind the head
        outlined_line("M196 196 L290 300", sky, 30),
        line("M206 200 L284 286", WHITE, 7, op=0.6),
        shape("M272 296 L302 266 L326 292 L296 322 Z", sdeep, width=6),
        # dome and nozzle face
        shape("M84 168 C84 112 126 84 170 84 C214 84 256 112 256 168 Z", sky, width=6),
        shape("M206 96 C236 112 252 138 254 166 L232 166 C230 138 220 116 206 96 Z", sdeep, stroke=None, op=0.7),
        line("M108 140 C114 118 132 102 152 96", WHITE, 10, op=0.7),
        ellipse(170, 170, 96, 26, WHITE, stroke=PLUM, width=6),
        ellipse(170, 176, 80, 16, slight),
    ]
    for i, x in enumerate(range(112, 236, 18)):
        head.append(circle(x, 172 + (4 if i % 2 else 0), 4, sdeep))
    head.append(rect(152, 52, 36, 38, 12, sdeep, stroke=PLUM, width=6))
    head.append(circle(170, 60, 6, slight))
    write("shower_head.svg", svg(408, 408, "Shower head (object \"shower\"), pivot at the canvas centre (204, 204) = the centre "
                                           "of the nozzle face, which looks down. The hose (shower_hose.svg) hangs from the "
                                           "handle end (360, 360): place it as a child at local (1.56, -8.36). Child 0, the water "
                                           "collider: local (0, -0.95), size 1.9 x 1.4.", scaled(head, 1.2)), OUT)
    # the hose hangs straight down so it reaches off screen wherever the head is held
    hose_d = "M60 20 C60 80 40 120 40 200 L40 1400"
    hose = [outlined_line(hose_d, llight, 26), line("M44 40 C44 90 30 130 30 200 L30 1400", WHITE, 6, op=0.5)]
    for y in range(80, 1400, 36):
        x = 40 if y > 200 else 40 + (200 - y) * 0.12
        hose.append(line("M%s %d L%s %d" % (f(x - 12), y, f(x + 12), y + 8), lilac, 4, op=0.8))
    hose.append(rect(36, 0, 48, 40, 12, sdeep, stroke=PLUM, width=6))
    write("shower_hose.svg", svg(120, 1400, "Shower hose, child of the shower head at local (1.56, -8.36) (its top end meets the "
                                            "handle). Pivot at the canvas centre (60, 700). 14 units long so it always reaches "
                                            "below the screen.", hose), OUT)
    # water sprites for the shower's particle effect
    drop = [shape("M24 4 C30 18 44 32 44 44 C44 56 35 62 24 62 C13 62 4 56 4 44 C4 32 18 18 24 4 Z", slight, stroke=sdeep, width=4),
            shape("M30 36 C36 40 38 46 36 52", "none", stroke=WHITE, width=5),
            circle(16, 44, 4, WHITE, op=0.8)]
    write("water_drop.svg", svg(48, 66, "Water drop for the shower's particles, pivot at the centre.", drop), OUT)
    streak = [shape("M12 4 C18 30 20 60 20 74 C20 82 16 86 12 86 C8 86 4 82 4 74 C4 60 6 30 12 4 Z", slight, stroke=sdeep, width=3),
              line("M9 50 L9 74", WHITE, 3, op=0.9)]
    write("water_streak.svg", svg(24, 90, "Falling water streak for the shower's particles, pivot at the centre.", streak), OUT)
    splash = [ellipse(50, 54, 40, 8, sky, op=0.5)]
    for a, l in ((-150, 30), (-120, 34), (-90, 36), (-60, 34), (-30, 30)):
        x2, y2 = 50 + l * math.cos(math.radians(a)), 50 + l * math.sin(math.radians(a))
        x1, y1 = 50 + 12 * math.cos(math.radians(a)), 50 + 12 * math.sin(math.radians(a))
        splash.append(line("M%s %s L%s %s" % (f(x1), f(y1), f(x2), f(y2)), sdeep, 9))
        splash.append(line("M%s %s L%s %s" % (f(x1), f(y1), f(x2), f(y2)), slight, 4))
    write("water_splash.svg", svg(100, 66, "Water splash where the spray meets the face, pivot at the centre.", splash), OUT)
    bubble = [circle(32, 32, 26, slight, stroke=sdeep, width=4, op=0.9), line("M18 26 A15 15 0 0 1 28 15", WHITE, 5, op=0.9),
              circle(40, 42, 3, WHITE)]
    write("water_bubble.svg", svg(64, 64, "Soap bubble for lather and rinse sparkles, pivot at the centre.", bubble), OUT)


# ---------------------------------------------------------------- brush and cream
CREAMS = ("mint", "pink", "sun")


def cream_tone(colour):
    main, deep, light = PAL[colour]
    return mix(light, main, 0.35)


def brush():
    # vertical flat mask brush; pivot (canvas centre 50, 250) = where the bristles meet the ferrule
    lilac, ldeep, llight = PAL["lilac"]
    sun, sdeep, slight = PAL["sun"]
    tuft = "M16 250 L12 190 C12 170 26 160 50 160 C74 160 88 170 88 190 L84 250 Z"
    body = [shape(tuft, CREAM, width=6),
            shape("M66 166 C80 172 86 182 86 192 L82 248 L68 248 Z", GREY, stroke=None, op=0.7),
            line("M30 178 L32 244 M50 170 L50 244", GREY, 3, op=0.7),
            line("M24 186 C26 174 34 168 44 166", WHITE, 6, op=0.9),
            # ferrule
            shape("M14 246 L86 246 L80 300 L20 300 Z", sun, width=6),
            shape("M66 250 L84 250 L78 298 L64 298 Z", sdeep, stroke=None, op=0.8),
            line("M18 262 L82 262 M20 280 L80 280", sdeep, 4),
            line("M26 254 L28 292", WHITE, 5, op=0.7),
            # handle
            shape("M24 298 L76 298 L64 468 C64 490 36 490 36 468 Z", lilac, width=6),
            shape("M58 304 L74 304 L62 468 C62 478 58 484 52 486 Z", ldeep, stroke=None, op=0.7),
            line("M36 312 L42 460", WHITE, 7, op=0.6),
            circle(50, 452, 7, llight, stroke=PLUM, width=4)]
    write("brush.svg", svg(80, 400, "Face brush (object \"brush\"). Pivot at the canvas centre (40, 200), where the "
                                    "bristles meet the ferrule; the bristles point up. Child 0 is the cream tip (brush_tip_*.svg, "
                                    "same canvas, local (0, 0), hidden until a cream is picked); child 1, the tip collider: "
                                    "local (0, 0.36), size 0.6 x 0.72.", scaled(body, 0.8)), OUT)
    for c in CREAMS:
        main, deep, light = PAL[c]
        tip = [shape("M12 208 L12 190 C12 170 26 160 50 160 C74 160 88 170 88 190 L87 214 C80 222 74 208 66 216 C58 226 52 212 44 220 "
                     "C36 228 28 212 20 222 C16 226 13 220 12 208 Z", cream_tone(c), stroke=deep, width=4),
               shape("M70 168 C82 174 86 184 86 194 L86 210 C80 214 76 206 70 210 Z", main, stroke=None, op=0.6),
               line("M24 190 C26 176 34 168 46 166", WHITE, 7, op=0.8),
               circle(60, 186, 5, WHITE, op=0.8)]
        write("brush_tip_%s.svg" % c, svg(80, 400, "Cream on the brush tip (%s), child 0 of the brush: same canvas and pivot "
                                                   "(40, 200) as brush.svg." % c, scaled(tip, 0.8)), OUT)


def cream_pot(c):
    main, deep, light = PAL[c]
    tone = cream_tone(c)
    # canvas 220 x 220, centre (110, 110) = the pot's child 0 (collider) position: the brush's dip
    # lays the bristles across the cream dollop 0.84 units above it
    body = [shadow(110, 206, 86, 10, 0.2),
            shape("M30 56 L190 56 L184 172 C182 192 168 202 146 202 L74 202 C52 202 38 192 36 172 Z", main, width=6),
            shape("M160 60 L188 60 L182 172 C180 188 172 196 160 200 Z", deep, stroke=None, op=0.7),
            line("M48 72 L52 176", WHITE, 9, op=0.55),
            # label with a little sign of the cream
            ellipse(110, 128, 42, 38, CREAM, stroke=PLUM, width=5)]
    if c == "mint":
        body += [circle(110, 128, 24, PAL["mint"][1], stroke=PLUM, width=4), circle(110, 128, 18, "#e4f9d6"),
                 circle(110, 128, 4, "#b5e59c")] + [ellipse(110 + 10 * math.cos(a), 128 + 10 * math.sin(a), 3.5, 2.2, "#b5e59c",
                                                            extra=' transform="rotate(%d %s %s)"' % (math.degrees(a), f(110 + 10 * math.cos(a)), f(128 + 10 * math.sin(a))))
                                                    for a in [i * math.pi / 3 for i in range(6)]]
    elif c == "pink":
        body += [shape("M110 150 C84 136 84 112 98 110 C104 109 108 113 110 118 C112 113 116 109 122 110 C136 112 136 136 110 150 Z", PAL["pink"][0], width=4),
                 line("M98 118 C96 124 98 130 102 134", WHITE, 4, op=0.8)]
    else:
        body += [shape("M110 104 C118 116 128 126 128 136 C128 146 120 152 110 152 C100 152 92 146 92 136 C92 126 102 116 110 104 Z", PAL["sun"][0], stroke=PLUM, width=4),
                 line("M102 132 C102 140 106 144 110 145", WHITE, 4, op=0.8)]
    body += [
        # rim
        rect(22, 38, 176, 26, 13, light, stroke=PLUM, width=6),
        line("M36 46 L120 46", WHITE, 5, op=0.8),
        # the cream dollop with a swirl peak
        shape("M36 44 C36 26 58 18 76 20 C80 6 96 -2 108 4 C122 -2 142 6 142 18 C164 16 184 26 184 42 C150 50 70 50 36 44 Z", tone, stroke=deep, width=5),
        line("M60 34 C80 26 100 28 116 34 C126 38 140 36 150 30", main, 4, op=0.8),
        line("M84 14 C92 8 102 8 108 12", WHITE, 5, op=0.9),
        circle(66, 30, 4, WHITE, op=0.9),
    ]
    write("cream_pot_%s.svg" % c, svg(165, 210, "Cream pot (%s), tagged \"cream\", a child of the cream tray. Pivot at the "
                                                 "canvas centre (82.5, 105), which is also where its child 0 (the collider) goes: "
                                                 "the brush's dip lays the bristles on the cream dollop at (82.5, 20), 0.85 "
                                                 "units above it. The pot stands on its foot at y 152." % c,
                                      scaled(body, 0.75, dx=7.5)), OUT)


def cream_tray():
    pink, pdeep, plight = PAL["pink"]
    # tray canvas 820 x 300, pivot at the centre; the pots stand on the deck at y 196
    tray = [shadow(410, 268, 380, 16, 0.2),
            shape("M40 190 L780 190 L760 250 C756 260 748 264 736 264 L84 264 C72 264 64 260 60 250 Z", pdeep, width=6),
            rect(24, 172, 772, 40, 20, pink, stroke=PLUM, width=6),
            line("M52 182 L400 182", WHITE, 7, op=0.6),
            # a little stand for the brush at the right end
            ellipse(707, 176, 44, 12, PAL["sky"][1], stroke=PLUM, width=5),
            ellipse(707, 172, 30, 7, PAL["sky"][2])]
    for x in (120, 240, 360, 480, 600):
        tray.append(circle(x, 238, 8, plight, op=0.9))
    write("cream_tray.svg", svg(615, 225, "Cream tray (object \"faceCreamButton\"), pivot at the canvas centre (307.5, 112.5). "
                                          "The three pots (children tagged \"cream\") stand on the deck at local (-2.125, 0.305), "
                                          "(-0.675, 0.305) and (0.775, 0.305); the brush stands on the little stand at local "
                                          "(2.225, 1.725).", scaled(tray, 0.75)), OUT)


# ---------------------------------------------------------------- cucumber plate
def cucumber_plate():
    mint, mdeep, mlight = PAL["mint"]
    # plate in the top half of a 560 x 400 canvas so the centre pivot sits under its foot
    plate = [shadow(280, 196, 200, 12, 0.2),
             shape("M140 150 L420 150 L396 192 L164 192 Z", mdeep, width=6),
             ellipse(280, 142, 262, 44, mlight, stroke=PLUM, width=6),
             ellipse(280, 138, 214, 28, WHITE),
             line("M70 140 C90 118 160 106 230 104", WHITE, 7, op=0.8)]
    for x in (96, 168, 392, 464):
        plate.append(circle(x, 156 if x in (168, 392) else 150, 7, PAL["pink"][0], op=0.8))
    write("cucumber_plate.svg", svg(448, 320, "Cucumber plate (object \"cucumber\", the holder of the slices). Pivot at the "
                                              "canvas centre (224, 160), under the plate's foot. The two slices (children) stand "
                                              "on it, overlapping a little, at local (-0.8, 1.75) and (0.8, 1.75).",
                                    scaled(plate, 0.8)), OUT)


# ---------------------------------------------------------------- nose strip in hand
def strip_tool():
    from face import strip_body
    write("strip_tool.svg", svg(360, 200, "Nose strip in hand (object \"patti\"), pivot at the canvas centre (180, 100) = the "
                                          "strip's centre; the lilac tab on the right is what a finger holds. At scale 0.7 it "
                                          "matches strip_on_face.svg on the nose.", strip_body(180, 98, 1.0, tab=True)), OUT)


if __name__ == "__main__":
    pimple_remover()
    tweezer()
    soap()
    shower()
    brush()
    for c in CREAMS:
        cream_pot(c)
    cream_tray()
    cucumber_plate()
    strip_tool()
    print("tools written to", OUT)
