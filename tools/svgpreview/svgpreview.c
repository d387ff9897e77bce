/* Rasterises SVG art with the same SDL_image rasteriser the game uses, so what the preview
 * shows is what a player will see.
 *
 *   svgpreview render IN.svg OUT.png WIDTH HEIGHT [#old=#new ...]
 *       WIDTH or HEIGHT may be 0 to keep the aspect ratio.
 *   svgpreview sheet OUT.png CELL COLUMNS [#old=#new ...] -- A.svg B.svg ...
 *       contact sheet on a checkerboard, each drawing fitted into a CELL x CELL square.
 *   svgpreview stack OUT.png WIDTH HEIGHT [#old=#new ...] -- A.svg[@x,y,w,h] B.svg ...
 *       draws the files on top of each other in order; without @ a file fills the canvas,
 *       with @ it is rasterised at w x h (h may be 0) and placed with its top-left at x,y.
 *       A file named "bg:#rrggbb" fills the canvas with that colour, "clear" makes it transparent.
 *
 * Substitutions are done on the SVG text in a single pass, exactly as the game's loader does,
 * so a replaced colour is never replaced again.
 *
 * Build: gcc svgpreview.c $(pkg-config --cflags --libs sdl2 SDL2_image) -o /tmp/svgpreview
 */
#include <SDL.h>
#include <SDL_image.h>
#include <ctype.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>

#define MAX_SUBS 64

typedef struct {
    char from[8];
    char to[8];
} Sub;

static Sub subs[MAX_SUBS];
static int subCount = 0;

static int IsHexColour(const char* s) {
    if (s[0] != '#') return 0;
    for (int i = 1; i <= 6; ++i)
        if (!isxdigit((unsigned char)s[i])) return 0;
    return 1;
}

static int ParseSub(const char* arg) {
    /* "#aabbcc=#ddeeff" */
    if (strlen(arg) != 15 || arg[7] != '=' || !IsHexColour(arg) || !IsHexColour(arg + 8)) return 0;
    if (subCount >= MAX_SUBS) {
        fprintf(stderr, "too many substitutions\n");
        return 0;
    }
    memcpy(subs[subCount].from, arg, 7);
    subs[subCount].from[7] = 0;
    memcpy(subs[subCount].to, arg + 8, 7);
    subs[subCount].to[7] = 0;
    for (int i = 0; i < 7; ++i) {
        subs[subCount].from[i] = (char)tolower((unsigned char)subs[subCount].from[i]);
        subs[subCount].to[i] = (char)tolower((unsigned char)subs[subCount].to[i]);
    }
    ++subCount;
    return 1;
}

static char* ReadFile(const char* path, size_t* len) {
    FILE* f = fopen(path, "rb");
    if (!f) {
        fprintf(stderr, "cannot open %s\n", path);
        return NULL;
    }
    fseek(f, 0, SEEK_END);
    long n = ftell(f);
    fseek(f, 0, SEEK_SET);
    char* buf = malloc((size_t)n + 1);
    if (fread(buf, 1, (size_t)n, f) != (size_t)n) {
        fclose(f);
        free(buf);
        return NULL;
    }
    fclose(f);
    buf[n] = 0;
    *len = (size_t)n;
    return buf;
}

static void Substitute(char* text, size_t len) {
    for (size_t i = 0; i + 7 <= len; ++i) {
        if (text[i] != '#' || !IsHexColour(text + i)) continue;
        for (int s = 0; s < subCount; ++s) {
            if (memcmp(text + i, subs[s].from, 7) == 0) {
                memcpy(text + i, subs[s].to, 7);
                break;
            }
        }
        i += 6;
    }
}

static void Lint(const char* path, const char* text) {
    static const char* banned[] = {"<text",  "<use",     "<clipPath",  "<mask",  "<filter", "<style",
                                   "<image", "<pattern", "xlink:href", "class=", NULL};
    for (int i = 0; banned[i]; ++i)
        if (strstr(text, banned[i])) fprintf(stderr, "warning: %s uses %s\n", path, banned[i]);
    for (const char* p = text; (p = strchr(p, '#')) != NULL; ++p) {
        if (p > text && p[-1] == '(') continue; /* url(#id) */
        int n = 0;
        while (isxdigit((unsigned char)p[1 + n]))
            ++n;
        if (n == 0) continue;
        if (n != 6) fprintf(stderr, "warning: %s has a colour that is not #rrggbb near %.12s\n", path, p);
        for (int k = 1; k <= n; ++k)
            if (isupper((unsigned char)p[k])) {
                fprintf(stderr, "warning: %s has an upper-case colour %.7s\n", path, p);
                break;
            }
    }
}

static SDL_Surface* ScaledPng(const char* path, int w, int h) {
    SDL_Surface* raw = IMG_Load(path);
    if (!raw) {
        fprintf(stderr, "%s: %s\n", path, IMG_GetError());
        return NULL;
    }
    SDL_Surface* src = SDL_ConvertSurfaceFormat(raw, SDL_PIXELFORMAT_ARGB8888, 0);
    SDL_FreeSurface(raw);
    if (w <= 0 && h <= 0) return src;
    if (w <= 0) w = src->w * h / src->h;
    if (h <= 0) h = src->h * w / src->w;
    SDL_Surface* dst = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ARGB8888);
    SDL_SetSurfaceBlendMode(src, SDL_BLENDMODE_NONE);
    SDL_BlitScaled(src, NULL, dst, NULL);
    SDL_FreeSurface(src);
    return dst;
}

/* PNGs (earlier renders) may be stacked too, so mock-ups can mix differently substituted art. */
static SDL_Surface* LoadSvg(const char* path, int w, int h) {
    size_t plen = strlen(path);
    if (plen > 4 && strcmp(path + plen - 4, ".png") == 0) return ScaledPng(path, w, h);
    size_t len = 0;
    char* text = ReadFile(path, &len);
    if (!text) return NULL;
    Lint(path, text);
    Substitute(text, len);
    SDL_RWops* rw = SDL_RWFromConstMem(text, (int)len);
    SDL_Surface* raw = IMG_LoadSizedSVG_RW(rw, w, h);
    SDL_RWclose(rw);
    free(text);
    if (!raw) {
        fprintf(stderr, "%s: %s\n", path, IMG_GetError());
        return NULL;
    }
    SDL_Surface* s = SDL_ConvertSurfaceFormat(raw, SDL_PIXELFORMAT_ARGB8888, 0);
    SDL_FreeSurface(raw);
    return s;
}

static SDL_Surface* NewCanvas(int w, int h) {
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ARGB8888);
    SDL_SetSurfaceBlendMode(s, SDL_BLENDMODE_BLEND);
    return s;
}

static void Checker(SDL_Surface* s, int size) {
    for (int y = 0; y < s->h; y += size)
        for (int x = 0; x < s->w; x += size) {
            SDL_Rect r = {x, y, size, size};
            int dark = ((x / size) + (y / size)) & 1;
            SDL_FillRect(s, &r,
                         dark ? SDL_MapRGB(s->format, 200, 200, 206) : SDL_MapRGB(s->format, 236, 236, 240));
        }
}

static int Blit(SDL_Surface* src, SDL_Surface* dst, int x, int y) {
    SDL_SetSurfaceBlendMode(src, SDL_BLENDMODE_BLEND);
    SDL_Rect r = {x, y, src->w, src->h};
    return SDL_BlitSurface(src, NULL, dst, &r);
}

static int ArgsToSubs(int argc, char** argv, int* i) {
    while (*i < argc && strcmp(argv[*i], "--") != 0) {
        if (!ParseSub(argv[*i])) {
            fprintf(stderr, "bad substitution '%s' (want #rrggbb=#rrggbb)\n", argv[*i]);
            return 0;
        }
        ++*i;
    }
    if (*i < argc) ++*i; /* skip -- */
    return 1;
}

static int Render(int argc, char** argv) {
    if (argc < 6) return 2;
    int i = 6;
    if (!ArgsToSubs(argc, argv, &i)) return 2;
    SDL_Surface* s = LoadSvg(argv[2], atoi(argv[4]), atoi(argv[5]));
    if (!s) return 1;
    int rc = IMG_SavePNG(s, argv[3]);
    printf("%s: %dx%d\n", argv[3], s->w, s->h);
    SDL_FreeSurface(s);
    return rc == 0 ? 0 : 1;
}

static int Sheet(int argc, char** argv) {
    if (argc < 5) return 2;
    int cell = atoi(argv[3]), cols = atoi(argv[4]);
    int i = 5;
    if (!ArgsToSubs(argc, argv, &i)) return 2;
    int n = argc - i;
    if (n <= 0 || cell <= 0 || cols <= 0) return 2;
    int rows = (n + cols - 1) / cols, pad = 8;
    SDL_Surface* sheet = NewCanvas(cols * (cell + pad) + pad, rows * (cell + pad) + pad);
    Checker(sheet, 16);
    for (int k = 0; k < n; ++k) {
        const char* path = argv[i + k];
        /* Measure first so that wide and tall drawings both fit the cell. */
        SDL_Surface* probe = LoadSvg(path, 0, 0);
        if (!probe) continue;
        int w = cell, h = 0;
        if (probe->h > probe->w) {
            w = 0;
            h = cell;
        }
        SDL_FreeSurface(probe);
        SDL_Surface* s = LoadSvg(path, w, h);
        if (!s) continue;
        int cx = pad + (k % cols) * (cell + pad), cy = pad + (k / cols) * (cell + pad);
        Blit(s, sheet, cx + (cell - s->w) / 2, cy + (cell - s->h) / 2);
        SDL_FreeSurface(s);
    }
    int rc = IMG_SavePNG(sheet, argv[2]);
    printf("%s: %dx%d, %d drawings\n", argv[2], sheet->w, sheet->h, n);
    SDL_FreeSurface(sheet);
    return rc == 0 ? 0 : 1;
}

static int Stack(int argc, char** argv) {
    if (argc < 5) return 2;
    int cw = atoi(argv[3]), ch = atoi(argv[4]);
    int i = 5;
    if (!ArgsToSubs(argc, argv, &i)) return 2;
    SDL_Surface* canvas = NewCanvas(cw, ch);
    Checker(canvas, 16);
    for (; i < argc; ++i) {
        char path[1024];
        snprintf(path, sizeof path, "%s", argv[i]);
        if (strcmp(path, "clear") == 0) { /* transparent canvas, for layers rendered ahead */
            SDL_FillRect(canvas, NULL, SDL_MapRGBA(canvas->format, 0, 0, 0, 0));
            continue;
        }
        if (strncmp(path, "bg:", 3) == 0 && IsHexColour(path + 3)) {
            unsigned v = (unsigned)strtoul(path + 4, NULL, 16);
            SDL_FillRect(canvas, NULL, SDL_MapRGB(canvas->format, (v >> 16) & 255, (v >> 8) & 255, v & 255));
            continue;
        }
        int x = 0, y = 0, w = cw, h = ch;
        char* at = strrchr(path, '@');
        if (at) {
            *at = 0;
            h = 0;
            if (sscanf(at + 1, "%d,%d,%d,%d", &x, &y, &w, &h) < 3) {
                fprintf(stderr, "bad placement %s\n", at + 1);
                continue;
            }
        }
        SDL_Surface* s = LoadSvg(path, w, h);
        if (!s) continue;
        Blit(s, canvas, x, y);
        SDL_FreeSurface(s);
    }
    int rc = IMG_SavePNG(canvas, argv[2]);
    printf("%s: %dx%d\n", argv[2], cw, ch);
    SDL_FreeSurface(canvas);
    return rc == 0 ? 0 : 1;
}

int main(int argc, char** argv) {
    if (SDL_Init(0) != 0 || IMG_Init(IMG_INIT_PNG) == 0) {
        fprintf(stderr, "init: %s\n", SDL_GetError());
        return 1;
    }
    int rc = 2;
    if (argc >= 2 && strcmp(argv[1], "render") == 0)
        rc = Render(argc, argv);
    else if (argc >= 2 && strcmp(argv[1], "sheet") == 0)
        rc = Sheet(argc, argv);
    else if (argc >= 2 && strcmp(argv[1], "stack") == 0)
        rc = Stack(argc, argv);
    if (rc == 2)
        fprintf(stderr,
                "usage:\n  %s render IN.svg OUT.png W H [#old=#new ...]\n"
                "  %s sheet OUT.png CELL COLS [#old=#new ...] -- A.svg ...\n"
                "  %s stack OUT.png W H [#old=#new ...] -- A.svg[@x,y,w,h] ...\n",
                argv[0], argv[0], argv[0]);
    IMG_Quit();
    SDL_Quit();
    return rc;
}
