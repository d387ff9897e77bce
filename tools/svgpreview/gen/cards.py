# Writes the four activity cards of assets/art/cards. Usage: python3 cards.py OUTDIR
import os, sys
out = sys.argv[1]
def card(name, main, deep, light, art, note):
    return f'''<svg xmlns="http://www.w3.org/2000/svg" width="420" height="500" viewBox="0 0 420 500">
  <!-- Activity card: {note}. Pivot at the centre. The activity's name is drawn at run time on
       the label strip: 320 x 64 centred on (210, 420). -->
  <defs>
    <linearGradient id="card" x1="0%" y1="0%" x2="0%" y2="100%">
      <stop offset="0%" stop-color="{light}"/>
      <stop offset="100%" stop-color="{main}"/>
    </linearGradient>
    <radialGradient id="glow" cx="50%" cy="45%" r="55%">
      <stop offset="0%" stop-color="#ffffff" stop-opacity="1"/>
      <stop offset="100%" stop-color="#ffffff" stop-opacity="0.35"/>
    </radialGradient>
  </defs>
  <rect x="20" y="28" width="396" height="466" rx="44" fill="#5b3352" opacity="0.2"/>
  <rect x="10" y="10" width="400" height="470" rx="44" fill="url(#card)" stroke="#5b3352" stroke-width="8"/>
  <rect x="34" y="34" width="352" height="330" rx="30" fill="url(#glow)"/>
  <path d="M56 48 C100 40 150 38 190 40" fill="none" stroke="#ffffff" stroke-width="8" stroke-linecap="round" opacity="0.8"/>
  <rect x="40" y="386" width="340" height="70" rx="35" fill="{deep}" stroke="#5b3352" stroke-width="6"/>
  <path d="M70 398 L170 398" fill="none" stroke="#ffffff" stroke-width="6" stroke-linecap="round" opacity="0.4"/>
{art}
</svg>
'''
spa = '''  <!-- a bubbly soap bar, a cucumber slice and foam -->
  <ellipse cx="210" cy="312" rx="130" ry="16" fill="#5b3352" opacity="0.15"/>
  <path d="M96 232 Q96 200 128 196 L292 182 Q324 180 326 212 L330 272 Q332 304 300 306 L132 314 Q100 316 98 284 Z" fill="#35b08f" stroke="#5b3352" stroke-width="6" stroke-linejoin="round"/>
  <path d="M96 220 Q96 190 128 186 L292 172 Q324 170 326 200 L328 250 Q330 280 298 282 L132 290 Q100 292 98 262 Z" fill="#7ddcc1" stroke="#5b3352" stroke-width="6" stroke-linejoin="round"/>
  <path d="M130 206 L240 196" fill="none" stroke="#ffffff" stroke-width="10" stroke-linecap="round" opacity="0.7"/>
  <path d="M160 250 C170 236 200 232 214 246 C226 232 256 232 262 250 C266 266 236 272 214 264 C190 272 156 266 160 250 Z" fill="#35b08f" opacity="0.5"/>
  <g stroke="#5b3352" stroke-width="5">
    <circle cx="150" cy="164" r="34" fill="#ffffff"/>
    <circle cx="196" cy="146" r="42" fill="#ffffff"/>
    <circle cx="246" cy="162" r="30" fill="#ffffff"/>
    <circle cx="280" cy="120" r="20" fill="#ffffff"/>
    <circle cx="120" cy="112" r="14" fill="#ffffff"/>
    <circle cx="312" cy="76" r="12" fill="#ffffff"/>
  </g>
  <path d="M128 174 C134 184 150 188 160 184 M186 160 C196 172 214 172 222 164" fill="none" stroke="#dcf1ff" stroke-width="6" stroke-linecap="round"/>
  <circle cx="184" cy="128" r="9" fill="#dcf1ff"/><circle cx="274" cy="114" r="6" fill="#dcf1ff"/>
  <circle cx="80" cy="300" r="44" fill="#7ddcc1" stroke="#5b3352" stroke-width="6"/>
  <circle cx="80" cy="300" r="34" fill="#e4f9d6"/>
  <g fill="#b5e59c"><ellipse cx="80" cy="284" rx="4" ry="7"/><ellipse cx="94" cy="300" rx="7" ry="4"/><ellipse cx="80" cy="316" rx="4" ry="7"/><ellipse cx="66" cy="300" rx="7" ry="4"/></g>
  <circle cx="80" cy="300" r="6" fill="#c9ebb4"/>'''
makeover = '''  <!-- a lipstick and a blush brush -->
  <ellipse cx="210" cy="322" rx="130" ry="14" fill="#5b3352" opacity="0.15"/>
  <g transform="rotate(-18 150 210)" stroke="#5b3352" stroke-width="6" stroke-linejoin="round">
    <path d="M120 140 L120 96 Q120 70 150 58 Q180 64 180 96 L180 140 Z" fill="#e9578f"/>
    <rect x="112" y="136" width="76" height="36" rx="8" fill="#ffd35a"/>
    <rect x="104" y="168" width="92" height="140" rx="16" fill="#ff8fb8"/>
  </g>
  <g transform="rotate(-18 150 210)">
    <path d="M132 100 Q134 84 150 74" fill="none" stroke="#ffffff" stroke-width="8" stroke-linecap="round" opacity="0.7"/>
    <path d="M124 184 L124 290" fill="none" stroke="#ffffff" stroke-width="9" stroke-linecap="round" opacity="0.6"/>
    <path d="M118 156 L182 156" fill="none" stroke="#f3a833" stroke-width="6" stroke-linecap="round"/>
  </g>
  <g transform="rotate(24 280 200)" stroke="#5b3352" stroke-width="6" stroke-linejoin="round">
    <path d="M252 132 C240 96 256 48 280 40 C304 48 320 96 308 132 Z" fill="#ffd1e1"/>
    <path d="M256 120 C252 100 256 84 264 74 L296 74 C304 84 308 100 304 120 Z" fill="#ff8fb8"/>
    <rect x="252" y="128" width="56" height="34" rx="8" fill="#ece1ff"/>
    <path d="M262 160 L298 160 L292 318 Q280 330 268 318 Z" fill="#b48cf2"/>
  </g>
  <g transform="rotate(24 280 200)">
    <path d="M272 176 L270 300" fill="none" stroke="#ffffff" stroke-width="7" stroke-linecap="round" opacity="0.6"/>
    <path d="M266 60 C272 52 280 48 288 48" fill="none" stroke="#ffffff" stroke-width="6" stroke-linecap="round" opacity="0.8"/>
  </g>
  <path d="M86 88 Q90 108 110 112 Q90 116 86 136 Q82 116 62 112 Q82 108 86 88 Z" fill="#ffd35a" stroke="#5b3352" stroke-width="4" stroke-linejoin="round"/>
  <path d="M344 250 Q347 264 360 266 Q347 268 344 282 Q341 268 328 266 Q341 264 344 250 Z" fill="#ffffff" stroke="#5b3352" stroke-width="4" stroke-linejoin="round"/>'''
dressup = '''  <!-- a party dress on a hanger -->
  <path d="M210 74 C210 58 228 52 234 64 C238 74 230 80 220 84 L210 92" fill="none" stroke="#5b3352" stroke-width="14" stroke-linecap="round" stroke-linejoin="round"/>
  <path d="M210 74 C210 58 228 52 234 64 C238 74 230 80 220 84 L210 92" fill="none" stroke="#ffd35a" stroke-width="6" stroke-linecap="round" stroke-linejoin="round"/>
  <path d="M210 92 L104 138 Q94 144 104 148 L316 148 Q326 144 316 138 Z" fill="#f0c3a5" stroke="#5b3352" stroke-width="6" stroke-linejoin="round"/>
  <path d="M170 140 C190 150 230 150 250 140 C270 146 282 156 284 172 C282 200 270 222 262 240 C290 270 312 300 326 336 Q300 352 280 340 Q260 356 240 342 Q220 358 200 342 Q180 356 160 340 Q138 352 114 336 C128 300 150 270 178 240 C170 222 158 200 156 172 C158 156 150 146 170 140 Z" fill="#b48cf2" stroke="#5b3352" stroke-width="6" stroke-linejoin="round"/>
  <path d="M262 240 C290 270 312 300 326 336 Q308 346 292 342 C286 306 272 270 250 246 Z" fill="#8458d8"/>
  <path d="M178 236 C200 246 240 246 262 236 L266 256 C240 266 200 266 174 256 Z" fill="#ffd1e1" stroke="#5b3352" stroke-width="5" stroke-linejoin="round"/>
  <path d="M182 170 C186 196 190 214 194 228" fill="none" stroke="#ece1ff" stroke-width="8" stroke-linecap="round"/>
  <path d="M172 272 C160 290 150 306 142 322" fill="none" stroke="#ece1ff" stroke-width="8" stroke-linecap="round"/>
  <g fill="#ece1ff"><circle cx="210" cy="300" r="7"/><circle cx="246" cy="318" r="6"/><circle cx="176" cy="318" r="6"/><circle cx="228" cy="280" r="5"/></g>
  <g stroke="#5b3352" stroke-width="4"><circle cx="220" cy="246" r="10" fill="#ff8fb8"/><circle cx="206" cy="252" r="10" fill="#ff8fb8"/><circle cx="213" cy="248" r="6" fill="#ffd35a"/></g>
  <path d="M330 86 Q334 106 354 110 Q334 114 330 134 Q326 114 306 110 Q326 106 330 86 Z" fill="#ffd35a" stroke="#5b3352" stroke-width="4" stroke-linejoin="round"/>
  <path d="M84 200 Q87 214 100 216 Q87 218 84 232 Q81 218 68 216 Q81 214 84 200 Z" fill="#ffffff" stroke="#5b3352" stroke-width="4" stroke-linejoin="round"/>'''
cupcake = '''  <!-- a cupcake with a cream swirl, sprinkles and a cherry -->
  <ellipse cx="210" cy="330" rx="110" ry="14" fill="#5b3352" opacity="0.15"/>
  <path d="M116 214 L304 214 L278 324 Q276 332 266 332 L154 332 Q144 332 142 324 Z" fill="#ff8fb8" stroke="#5b3352" stroke-width="6" stroke-linejoin="round"/>
  <path d="M150 222 L164 326 M184 222 L190 328 M216 222 L214 328 M248 222 L240 328 M280 222 L264 326" fill="none" stroke="#e9578f" stroke-width="6" stroke-linecap="round"/>
  <path d="M104 216 C92 196 106 174 128 176 C124 150 152 134 172 148 C176 120 206 110 222 130 C238 112 272 118 274 146 C296 138 320 156 312 180 C332 186 330 214 314 220 C280 232 140 232 104 216 Z" fill="#fff7ee" stroke="#5b3352" stroke-width="6" stroke-linejoin="round"/>
  <path d="M140 196 C170 204 250 204 290 192" fill="none" stroke="#ffd1e1" stroke-width="8" stroke-linecap="round"/>
  <path d="M158 168 C180 176 230 176 252 166" fill="none" stroke="#ffd1e1" stroke-width="8" stroke-linecap="round"/>
  <path d="M134 180 C136 172 142 166 150 164" fill="none" stroke="#ffffff" stroke-width="6" stroke-linecap="round"/>
  <g stroke-width="7" stroke-linecap="round" fill="none">
    <path d="M150 186 L160 180" stroke="#8dd2ff"/><path d="M196 190 L206 196" stroke="#ffd35a"/><path d="M238 184 L248 178" stroke="#b48cf2"/>
    <path d="M272 196 L282 202" stroke="#7ddcc1"/><path d="M180 160 L190 154" stroke="#ff7a7a"/><path d="M226 150 L234 158" stroke="#8dd2ff"/>
    <path d="M120 204 L128 210" stroke="#b48cf2"/><path d="M296 182 L302 174" stroke="#ffd35a"/>
  </g>
  <path d="M214 116 C216 94 226 80 244 70" fill="none" stroke="#5b3352" stroke-width="10" stroke-linecap="round"/>
  <path d="M214 116 C216 94 226 80 244 70" fill="none" stroke="#35b08f" stroke-width="4" stroke-linecap="round"/>
  <circle cx="210" cy="124" r="24" fill="#e04f5f" stroke="#5b3352" stroke-width="6"/>
  <circle cx="202" cy="116" r="7" fill="#ffffff" opacity="0.8"/>
  <path d="M336 96 Q340 116 360 120 Q340 124 336 144 Q332 124 312 120 Q332 116 336 96 Z" fill="#ffffff" stroke="#5b3352" stroke-width="4" stroke-linejoin="round"/>'''
for n, m, d, l, art, note in (('spa', '#8dd2ff', '#4a9de0', '#dcf1ff', spa, 'spa (scene 2)'),
                              ('makeover', '#ff8fb8', '#e9578f', '#ffd1e1', makeover, 'makeover (scene 3)'),
                              ('dressup', '#b48cf2', '#8458d8', '#ece1ff', dressup, 'dress-up (scene 4)'),
                              ('cupcake', '#ffd35a', '#f3a833', '#fff1bd', cupcake, 'cupcake decoration (scene 6)')):
    open('%s/card_%s.svg' % (out, n), 'w').write(card(n, m, d, l, art, note))
