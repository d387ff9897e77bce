#include "platform/sdl/compositor/SdlPixelOps.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <vector>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif
#if defined(__x86_64__) && defined(__GNUC__)
#include <immintrin.h>
#endif

#include "platform/sdl/compositor/SdlImage.h"

namespace platform {

namespace {
using u32 = std::uint32_t;
constexpr u32 kOpaque = 0xff000000u;
constexpr u32 kLanes = 0x00ff00ffu;

// x / 255, rounded, in each of the two 16-bit lanes (each at most 255 * 255). The vector
// kernels below compute exactly the same, so a pixel comes out alike whichever path it takes.
inline u32 Div255Lanes(u32 v) {
    v += 0x00800080u;
    return ((v + ((v >> 8) & kLanes)) >> 8) & kLanes;
}
inline u32 Div255(u32 v) {
    v += 128;
    return (v + (v >> 8)) >> 8;
}

// A premultiplied colour (alpha in bits 24-31) over an opaque pixel.
inline u32 OverPremultiplied(u32 s, u32 d) {
    const u32 na = 255 - (s >> 24);
    const u32 rb = (s & kLanes) + Div255Lanes((d & kLanes) * na);
    const u32 g = ((s >> 8) & 0xff) + Div255(((d >> 8) & 0xff) * na);
    return kOpaque | rb | (g << 8);
}

// Premultiplied colour times `mod`: channels by their own factor and by the alpha factor.
inline u32 ModulatePremultiplied(u32 s, SDL_Color m) {
    const u32 r = Div255(Div255(((s >> 16) & 0xff) * m.r) * m.a);
    const u32 g = Div255(Div255(((s >> 8) & 0xff) * m.g) * m.a);
    const u32 b = Div255(Div255((s & 0xff) * m.b) * m.a);
    const u32 a = Div255((s >> 24) * m.a);
    return (a << 24) | (r << 16) | (g << 8) | b;
}

// Two packed lanes mixed with weight w (0..255) towards `b`.
inline u32 Mix(u32 a, u32 b, u32 w) {
    const u32 rb = (((a & kLanes) * (256 - w) + (b & kLanes) * w) >> 8) & kLanes;
    const u32 ag = ((((a >> 8) & kLanes) * (256 - w) + ((b >> 8) & kLanes) * w) >> 8) & kLanes;
    return rb | (ag << 8);
}

inline u32* Row(const SdlPixelOps::Target& t, int y) {
    return t.pixels + std::size_t(y) * std::size_t(t.pitch);
}
inline const u32* ImageRow(const SDL_Surface* s, int y) {
    return reinterpret_cast<const u32*>(static_cast<const std::uint8_t*>(s->pixels) +
                                        std::size_t(y) * std::size_t(s->pitch));
}

bool IsWhite(SDL_Color c) {
    return c.r == 255 && c.g == 255 && c.b == 255;
}

// out[i] = in[i] with `c` blended over it (c.a below 255).
void BlendFillRow(u32* out, const u32* in, int n, SDL_Color c) {
    const u32 a = c.a, na = 255 - a;
    const u32 srb = (((u32(c.r) << 16) | c.b) & kLanes) * a, sg = u32(c.g) * a;
    int i = 0;
#if defined(__SSE2__)
    const __m128i zero = _mm_setzero_si128(), alpha = _mm_set1_epi32(int(kOpaque));
    const __m128i nav = _mm_set1_epi16(short(na));
    // Per 16-bit lane, in memory order B, G, R, A: the colour's share plus the rounding half.
    const __m128i share =
        _mm_setr_epi16(short(c.b * a + 128), short(c.g * a + 128), short(c.r * a + 128), 128,
                       short(c.b * a + 128), short(c.g * a + 128), short(c.r * a + 128), 128);
    for (; i + 4 <= n; i += 4) {
        const __m128i d = _mm_loadu_si128(reinterpret_cast<const __m128i*>(in + i));
        __m128i lo = _mm_add_epi16(_mm_mullo_epi16(_mm_unpacklo_epi8(d, zero), nav), share);
        __m128i hi = _mm_add_epi16(_mm_mullo_epi16(_mm_unpackhi_epi8(d, zero), nav), share);
        lo = _mm_srli_epi16(_mm_add_epi16(lo, _mm_srli_epi16(lo, 8)), 8);
        hi = _mm_srli_epi16(_mm_add_epi16(hi, _mm_srli_epi16(hi, 8)), 8);
        _mm_storeu_si128(reinterpret_cast<__m128i*>(out + i), _mm_or_si128(_mm_packus_epi16(lo, hi), alpha));
    }
#endif
    for (; i < n; ++i) {
        const u32 p = in[i];
        out[i] = kOpaque | Div255Lanes(srb + (p & kLanes) * na) | (Div255(sg + ((p >> 8) & 0xff) * na) << 8);
    }
}

// Premultiplied pixels over the target row: out = s + out * (255 - a) / 255.
void OverRow(u32* out, const u32* in, int n) {
    int i = 0;
#if defined(__SSE2__)
    const __m128i zero = _mm_setzero_si128(), alphaMask = _mm_set1_epi32(int(kOpaque));
    const __m128i full = _mm_set1_epi16(255), half = _mm_set1_epi16(128);
    for (; i + 4 <= n; i += 4) {
        const __m128i s = _mm_loadu_si128(reinterpret_cast<const __m128i*>(in + i));
        const __m128i a = _mm_and_si128(s, alphaMask);
        if (_mm_movemask_epi8(_mm_cmpeq_epi32(a, zero)) == 0xffff) continue;
        if (_mm_movemask_epi8(_mm_cmpeq_epi32(a, alphaMask)) == 0xffff) {
            _mm_storeu_si128(reinterpret_cast<__m128i*>(out + i), s);
            continue;
        }
        const __m128i d = _mm_loadu_si128(reinterpret_cast<const __m128i*>(out + i));
        auto under = [&](__m128i s16, __m128i d16) {
            __m128i a16 = _mm_shufflelo_epi16(s16, _MM_SHUFFLE(3, 3, 3, 3));
            a16 = _mm_shufflehi_epi16(a16, _MM_SHUFFLE(3, 3, 3, 3));
            __m128i x = _mm_add_epi16(_mm_mullo_epi16(d16, _mm_sub_epi16(full, a16)), half);
            return _mm_srli_epi16(_mm_add_epi16(x, _mm_srli_epi16(x, 8)), 8);
        };
        const __m128i lo = under(_mm_unpacklo_epi8(s, zero), _mm_unpacklo_epi8(d, zero));
        const __m128i hi = under(_mm_unpackhi_epi8(s, zero), _mm_unpackhi_epi8(d, zero));
        // Premultiplied, the sum never passes 255; alpha is set to opaque anyway.
        const __m128i sum = _mm_add_epi8(_mm_packus_epi16(lo, hi), s);
        _mm_storeu_si128(reinterpret_cast<__m128i*>(out + i), _mm_or_si128(sum, alphaMask));
    }
#endif
    for (; i < n; ++i) {
        const u32 p = in[i], a = p >> 24;
        if (a == 255)
            out[i] = p;
        else if (a)
            out[i] = OverPremultiplied(p, out[i]);
    }
}

// out[i] = Mix(a[i], b[i], w) for n pixels: the lower row of a bilinear sample blended into
// the upper one by its weight.
void MixRows(u32* out, const u32* a, const u32* b, int n, u32 w) {
    int i = 0;
#if defined(__SSE2__)
    // Per channel a + floor((b - a) * w / 256): (b - a) * 128 times 2w, high half, is exactly
    // that, and what Mix computes in two lanes at a time.
    const __m128i zero = _mm_setzero_si128(), weight = _mm_set1_epi16(short(2 * w));
    auto lanes = [&](__m128i x, __m128i y) {
        const __m128i d = _mm_slli_epi16(_mm_sub_epi16(y, x), 7);
        return _mm_add_epi16(x, _mm_mulhi_epi16(d, weight));
    };
    for (; i + 4 <= n; i += 4) {
        const __m128i x = _mm_loadu_si128(reinterpret_cast<const __m128i*>(a + i));
        const __m128i y = _mm_loadu_si128(reinterpret_cast<const __m128i*>(b + i));
        const __m128i lo = lanes(_mm_unpacklo_epi8(x, zero), _mm_unpacklo_epi8(y, zero));
        const __m128i hi = lanes(_mm_unpackhi_epi8(x, zero), _mm_unpackhi_epi8(y, zero));
        _mm_storeu_si128(reinterpret_cast<__m128i*>(out + i), _mm_packus_epi16(lo, hi));
    }
#endif
    for (; i < n; ++i)
        out[i] = Mix(a[i], b[i], w);
}

// A source row resampled across: out[k] = Mix(row[xa[k]], row[xa[k] + 1], w[k]), where `weights`
// holds 2 * w[k] four times over for each pixel (once per channel). Every xa[k] + 1 must lie in
// the row.
void ResampleRow(u32* out, const u32* row, const int* xa, const std::int16_t* weights, int n) {
    int k = 0;
#if defined(__SSE2__)
    // Two output pixels at a time, each from one load of its two neighbouring texels.
    const __m128i zero = _mm_setzero_si128();
    for (; k + 2 <= n; k += 2) {
        long long p0, p1;
        std::memcpy(&p0, row + xa[k], 8);
        std::memcpy(&p1, row + xa[k + 1], 8);
        // a0 b0 a1 b1 to a0 a1 b0 b1: the left texels in the low half, the right ones above.
        const __m128i pairs = _mm_shuffle_epi32(_mm_set_epi64x(p1, p0), _MM_SHUFFLE(3, 1, 2, 0));
        const __m128i a = _mm_unpacklo_epi8(pairs, zero), b = _mm_unpackhi_epi8(pairs, zero);
        const __m128i w = _mm_loadu_si128(reinterpret_cast<const __m128i*>(weights + 4 * k));
        const __m128i mixed = _mm_add_epi16(a, _mm_mulhi_epi16(_mm_slli_epi16(_mm_sub_epi16(b, a), 7), w));
        _mm_storel_epi64(reinterpret_cast<__m128i*>(out + k), _mm_packus_epi16(mixed, mixed));
    }
#endif
    for (; k < n; ++k)
        out[k] = Mix(row[xa[k]], row[xa[k] + 1], u32(weights[4 * k]) / 2);
}

#if defined(__x86_64__) && defined(__GNUC__)
// AVX2 copies of the row kernels, eight pixels (four when resampling) at a time, picked at
// load time on machines that have it. They compute exactly what the ones above compute.
#define PETAL_WIDE_KERNELS 1
__attribute__((target("avx2"))) void OverRowWide(u32* out, const u32* in, int n) {
    int i = 0;
    const __m256i zero = _mm256_setzero_si256(), alphaMask = _mm256_set1_epi32(int(kOpaque));
    const __m256i full = _mm256_set1_epi16(255), half = _mm256_set1_epi16(128);
    for (; i + 8 <= n; i += 8) {
        const __m256i s = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(in + i));
        const __m256i a = _mm256_and_si256(s, alphaMask);
        if (_mm256_movemask_epi8(_mm256_cmpeq_epi32(a, zero)) == -1) continue;
        if (_mm256_movemask_epi8(_mm256_cmpeq_epi32(a, alphaMask)) == -1) {
            _mm256_storeu_si256(reinterpret_cast<__m256i*>(out + i), s);
            continue;
        }
        const __m256i d = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(out + i));
        // d * (255 - a) / 255, rounded, per 16-bit lane.
#define PETAL_UNDER(s16, d16, out)                                                                           \
    do {                                                                                                     \
        const __m256i a16 = _mm256_shufflehi_epi16(_mm256_shufflelo_epi16(s16, _MM_SHUFFLE(3, 3, 3, 3)),     \
                                                   _MM_SHUFFLE(3, 3, 3, 3));                                 \
        const __m256i x = _mm256_add_epi16(_mm256_mullo_epi16(d16, _mm256_sub_epi16(full, a16)), half);      \
        out = _mm256_srli_epi16(_mm256_add_epi16(x, _mm256_srli_epi16(x, 8)), 8);                            \
    } while (0)
        __m256i lo, hi;
        PETAL_UNDER(_mm256_unpacklo_epi8(s, zero), _mm256_unpacklo_epi8(d, zero), lo);
        PETAL_UNDER(_mm256_unpackhi_epi8(s, zero), _mm256_unpackhi_epi8(d, zero), hi);
#undef PETAL_UNDER
        const __m256i sum = _mm256_add_epi8(_mm256_packus_epi16(lo, hi), s);
        _mm256_storeu_si256(reinterpret_cast<__m256i*>(out + i), _mm256_or_si256(sum, alphaMask));
    }
    OverRow(out + i, in + i, n - i);
}

__attribute__((target("avx2"))) void MixRowsWide(u32* out, const u32* a, const u32* b, int n, u32 w) {
    int i = 0;
    const __m256i zero = _mm256_setzero_si256(), weight = _mm256_set1_epi16(short(2 * w));
    for (; i + 8 <= n; i += 8) {
        const __m256i x = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(a + i));
        const __m256i y = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(b + i));
        // Per channel x + floor((y - x) * w / 256), as the narrow kernel.
        const __m256i x0 = _mm256_unpacklo_epi8(x, zero), x1 = _mm256_unpackhi_epi8(x, zero);
        const __m256i d0 = _mm256_slli_epi16(_mm256_sub_epi16(_mm256_unpacklo_epi8(y, zero), x0), 7);
        const __m256i d1 = _mm256_slli_epi16(_mm256_sub_epi16(_mm256_unpackhi_epi8(y, zero), x1), 7);
        const __m256i lo = _mm256_add_epi16(x0, _mm256_mulhi_epi16(d0, weight));
        const __m256i hi = _mm256_add_epi16(x1, _mm256_mulhi_epi16(d1, weight));
        _mm256_storeu_si256(reinterpret_cast<__m256i*>(out + i), _mm256_packus_epi16(lo, hi));
    }
    MixRows(out + i, a + i, b + i, n - i, w);
}

__attribute__((target("avx2"))) void ResampleRowWide(u32* out, const u32* row, const int* xa,
                                                     const std::int16_t* weights, int n) {
    int k = 0;
    const __m256i zero = _mm256_setzero_si256();
    for (; k + 4 <= n; k += 4) {
        long long p[4];
        for (int j = 0; j < 4; ++j)
            std::memcpy(&p[j], row + xa[k + j], 8);
        // Per half: a0 b0 a1 b1 to a0 a1 b0 b1, as in the narrow kernel.
        const __m256i pairs =
            _mm256_shuffle_epi32(_mm256_set_epi64x(p[3], p[2], p[1], p[0]), _MM_SHUFFLE(3, 1, 2, 0));
        const __m256i x = _mm256_unpacklo_epi8(pairs, zero), y = _mm256_unpackhi_epi8(pairs, zero);
        const __m256i w = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(weights + 4 * k));
        const __m256i mixed =
            _mm256_add_epi16(x, _mm256_mulhi_epi16(_mm256_slli_epi16(_mm256_sub_epi16(y, x), 7), w));
        // Two pixels in the low eight bytes of each half: side by side.
        const __m256i packed =
            _mm256_permute4x64_epi64(_mm256_packus_epi16(mixed, mixed), _MM_SHUFFLE(3, 1, 2, 0));
        _mm_storeu_si128(reinterpret_cast<__m128i*>(out + k), _mm256_castsi256_si128(packed));
    }
    ResampleRow(out + k, row, xa + k, weights + 4 * k, n - k);
}
#endif

// The row kernels this machine runs (the wide ones where it has AVX2).
struct RowKernels {
    void (*over)(u32*, const u32*, int);
    void (*mix)(u32*, const u32*, const u32*, int, u32);
    void (*resample)(u32*, const u32*, const int*, const std::int16_t*, int);
};
RowKernels& Kernels() {
    static RowKernels k = [] {
        RowKernels narrow{OverRow, MixRows, ResampleRow};
#if defined(PETAL_WIDE_KERNELS)
        __builtin_cpu_init();
        if (__builtin_cpu_supports("avx2")) return RowKernels{OverRowWide, MixRowsWide, ResampleRowWide};
#endif
        return narrow;
    }();
    return k;
}
} // namespace

bool SdlPixelOps::UseWideKernels(bool on) {
#if defined(PETAL_WIDE_KERNELS)
    __builtin_cpu_init();
    const bool can = __builtin_cpu_supports("avx2");
    Kernels() = on && can ? RowKernels{OverRowWide, MixRowsWide, ResampleRowWide}
                          : RowKernels{OverRow, MixRows, ResampleRow};
    return on && can;
#else
    (void)on;
    return false;
#endif
}

void SdlPixelOps::Fill(const Target& t, const SDL_Rect& area, SDL_Color c, bool blend) {
    const u32 rgb = (u32(c.r) << 16) | (u32(c.g) << 8) | c.b;
    for (int y = area.y; y < area.y + area.h; ++y) {
        u32* d = Row(t, y) + area.x;
        if (!blend || c.a == 255)
            std::fill_n(d, area.w, kOpaque | rgb);
        else
            BlendFillRow(d, d, area.w, c);
    }
}

void SdlPixelOps::FillOver(const Target& t, const SDL_Rect& area, const Target& under, SDL_Color c) {
    for (int y = area.y; y < area.y + area.h; ++y)
        BlendFillRow(Row(t, y) + area.x, Row(under, y) + area.x, area.w, c);
}

void SdlPixelOps::Copy(const Target& t, const SDL_Rect& area, const SdlImage& image, int sx, int sy,
                       SDL_Color mod, bool blend) {
    const SDL_Surface* s = image.Pixels();
    const bool plain = IsWhite(mod) && mod.a == 255;
    for (int row = 0; row < area.h; ++row) {
        const int iy = sy + row;
        int x0 = sx, x1 = sx + area.w; // image columns
        if (blend) {
            x0 = std::max(x0, image.RowFirst(iy));
            x1 = std::min(x1, image.RowEnd(iy));
            if (x0 >= x1) continue;
        }
        const u32* in = ImageRow(s, iy) + x0;
        u32* out = Row(t, area.y + row) + (area.x + (x0 - sx)); // out[i] receives in[i]
        const int n = x1 - x0;
        if (!blend) {
            // Opaque: premultiplied and straight colours are the same.
            if (plain) {
                std::memcpy(out, in, std::size_t(n) * 4);
            } else {
                for (int i = 0; i < n; ++i)
                    out[i] = kOpaque | ModulatePremultiplied(in[i], mod);
            }
        } else if (plain) {
            Kernels().over(out, in, n);
        } else {
            for (int i = 0; i < n; ++i) {
                const u32 p = ModulatePremultiplied(in[i], mod);
                if (p >> 24) out[i] = OverPremultiplied(p, out[i]);
            }
        }
    }
}

void SdlPixelOps::Transform(const Target& t, const SDL_Rect& area, const SdlImage& image, const SDL_Rect& src,
                            const SDL_FRect& box, double angle, SDL_RendererFlip flip, SDL_Color mod,
                            bool linear) {
    const SDL_Surface* surface = image.Pixels();
    if (!surface) return;
    const u32* pixels = static_cast<const u32*>(surface->pixels);
    const std::size_t pitch = std::size_t(surface->pitch / 4);
    const double rad = angle * 3.14159265358979323846 / 180.0;
    const double cs = angle == 0 ? 1 : std::cos(rad), sn = angle == 0 ? 0 : std::sin(rad);
    const double cx = double(box.x) + double(box.w) / 2, cy = double(box.y) + double(box.h) / 2;
    const double kx = double(src.w) / double(box.w), ky = double(src.h) / double(box.h);
    // Picture coordinates (src pixels from its corner, 16.16 fixed point) of the centre of
    // target pixel (px, py): u = uRow(py) + du * px, v = vRow(py) + dv * px. Whole numbers
    // from here on, so a pixel's sample does not depend on where the painted area starts.
    constexpr double kOne = 65536.0;
    const bool flipX = (flip & SDL_FLIP_HORIZONTAL) != 0, flipY = (flip & SDL_FLIP_VERTICAL) != 0;
    const long long du = std::llround((flipX ? -cs : cs) * kx * kOne);
    const long long dv = std::llround((flipY ? sn : -sn) * ky * kOne);
    const long long wLimit = (long long)src.w << 16, hLimit = (long long)src.h << 16;
    const bool plain = IsWhite(mod) && mod.a == 255;
    const int w = src.w, h = src.h;
    auto put = [&](u32* out, long long px, u32 p) {
        if (!plain) p = ModulatePremultiplied(p, mod);
        const u32 a = p >> 24;
        if (a == 255)
            out[px] = p;
        else if (a)
            out[px] = OverPremultiplied(p, out[px]);
    };
    auto rowOf = [&](double yc, long long& uRow, long long& vRow) {
        double lx = sn * yc - cx * cs - cy * sn + double(box.w) / 2 + cs * 0.5;
        double ly = cs * yc + cx * sn - cy * cs + double(box.h) / 2 - sn * 0.5;
        if (flipX) lx = double(box.w) - lx;
        if (flipY) ly = double(box.h) - ly;
        uRow = std::llround(lx * kx * kOne);
        vRow = std::llround(ly * ky * kOne);
    };
    if (angle == 0) {
        // Upright: a column's u and a row's v are the same across the area, so the
        // sampling positions are worked out once per column and once per row.
        struct Column {
            int x, xa, xb;
            u32 wx;
        };
        thread_local std::vector<Column> columns;
        struct RowCache {
            int row = -1;
            std::size_t first = 0, n = 0;
            std::vector<u32> px;
        };
        thread_local RowCache rows[2];
        thread_local std::vector<u32> blended;
        thread_local std::vector<std::int16_t> weights; // 2 * wx, once per channel of each column
        thread_local std::vector<int> starts;           // xa of each column
        weights.clear();
        starts.clear();
        // Another picture or another sampling: nothing cached holds.
        rows[0].row = rows[1].row = -1;
        columns.clear();
        long long uRow = 0, vRow = 0;
        rowOf(double(area.y) + 0.5, uRow, vRow);
        for (int px = area.x; px < area.x + area.w; ++px) {
            const long long u = uRow + du * px;
            if (u < 0 || u >= wLimit) continue;
            const long long fu = linear ? u - 32768 : u;
            const int x0 = int(fu >> 16);
            columns.push_back({px, std::clamp(x0, 0, w - 1), std::clamp(linear ? x0 + 1 : x0, 0, w - 1),
                               linear ? u32(fu >> 8) & 0xff : 0});
            weights.insert(weights.end(), 4, std::int16_t(2 * columns.back().wx));
            starts.push_back(columns.back().xa);
        }
        // The run of columns sampling two neighbouring texels (all but a few at the edges; with
        // nearest sampling, all of them).
        std::size_t pairFrom = 0, pairTo = columns.size();
        if (linear) {
            auto paired = [](const Column& c) { return c.xb == c.xa + 1; };
            while (pairFrom < pairTo && !paired(columns[pairFrom]))
                ++pairFrom;
            while (pairTo > pairFrom && !paired(columns[pairTo - 1]))
                --pairTo;
        }
        for (int py = area.y; py < area.y + area.h; ++py) {
            rowOf(double(py) + 0.5, uRow, vRow);
            if (vRow < 0 || vRow >= hLimit) continue;
            const long long fv = linear ? vRow - 32768 : vRow;
            const int y0 = int(fv >> 16);
            const u32 wy = linear ? u32(fv >> 8) & 0xff : 0;
            const int ya = src.y + std::clamp(y0, 0, h - 1),
                      yb = src.y + std::clamp(linear ? y0 + 1 : y0, 0, h - 1);
            // Only the columns that reach a texel with any alpha in the two rows can change a
            // pixel; in layered art most of each layer is empty.
            const int first = std::max(std::min(image.RowFirst(ya), image.RowFirst(yb)) - src.x, 0);
            const int end = std::min(std::max(image.RowEnd(ya), image.RowEnd(yb)) - src.x, w);
            if (first >= end) continue;
            auto from = columns.begin(), to = columns.end();
            if (du > 0) {
                from = std::partition_point(from, to, [&](const Column& c) { return c.xb < first; });
                to = std::partition_point(from, to, [&](const Column& c) { return c.xa < end; });
            } else {
                from = std::partition_point(from, to, [&](const Column& c) { return c.xa >= end; });
                to = std::partition_point(from, to, [&](const Column& c) { return c.xb >= first; });
            }
            if (from == to) continue;
            // Each source row is resampled across once, then the two rows are blended and laid
            // over the target a run at a time; when enlarging, the next target rows mostly need
            // the same source rows again.
            const std::size_t lead = std::size_t(from - columns.begin()), n = std::size_t(to - from);
            auto across = [&](int sy, RowCache& cache) -> const u32* {
                if (cache.row == sy && cache.first == lead && cache.n == n) return cache.px.data();
                cache.row = sy;
                cache.first = lead;
                cache.n = n;
                cache.px.resize(n);
                const u32* r = pixels + std::size_t(sy) * pitch + src.x;
                // Columns whose two texels are neighbours go the fast way; only those at the
                // picture's edges, clamped, do not.
                const std::size_t begin = std::clamp(pairFrom, lead, lead + n) - lead,
                                  end = std::clamp(pairTo, lead, lead + n) - lead;
                auto one = [&](std::size_t k) {
                    const Column& c = columns[lead + k];
                    cache.px[k] = Mix(r[c.xa], r[c.xb], c.wx);
                };
                for (std::size_t k = 0; k < begin; ++k)
                    one(k);
                if (linear)
                    Kernels().resample(cache.px.data() + begin, r, starts.data() + lead + begin,
                                       weights.data() + 4 * (lead + begin), int(end - begin));
                else
                    for (std::size_t k = begin; k < end; ++k)
                        cache.px[k] = r[starts[lead + k]];
                for (std::size_t k = std::max(begin, end); k < n; ++k)
                    one(k);
                return cache.px.data();
            };
            // The two cached rows swap roles as the target moves down the picture.
            if (rows[1].row == ya && rows[1].first == lead && rows[1].n == n) std::swap(rows[0], rows[1]);
            const u32* top = across(ya, rows[0]);
            const u32* line = top;
            u32* out = Row(t, py) + from->x;
            if (plain && image.Opaque()) {
                // Opaque throughout: the sample is what the pixel becomes.
                if (wy)
                    Kernels().mix(out, top, across(yb, rows[1]), int(n), wy);
                else
                    std::memcpy(out, top, n * 4);
                continue;
            }
            if (wy) {
                const u32* bottom = across(yb, rows[1]);
                blended.resize(n);
                Kernels().mix(blended.data(), top, bottom, int(n), wy);
                line = blended.data();
            }
            if (plain) {
                Kernels().over(out, line, int(n));
                continue;
            }
            for (std::size_t k = 0; k < n; ++k)
                put(out, static_cast<long long>(k), line[k]);
        }
        return;
    }
    for (int py = area.y; py < area.y + area.h; ++py) {
        long long uRow = 0, vRow = 0;
        rowOf(double(py) + 0.5, uRow, vRow);
        // The columns whose centres fall inside the picture, found loosely, then tested exactly.
        long long lo = area.x, hi = area.x + area.w;
        auto within = [&](long long base, long long step, long long limit) {
            if (step == 0) {
                if (!(base >= 0 && base < limit)) hi = lo;
                return;
            }
            double a = double(-base) / double(step), b = double(limit - base) / double(step);
            if (a > b) std::swap(a, b);
            lo = std::max(lo, (long long)std::floor(a) - 1);
            hi = std::min(hi, (long long)std::ceil(b) + 1);
        };
        within(uRow, du, wLimit);
        within(vRow, dv, hLimit);
        if (hi <= lo) continue;
        u32* out = Row(t, py);
        long long u = uRow + du * lo, v = vRow + dv * lo;
        for (long long px = lo; px < hi; ++px, u += du, v += dv) {
            if (u < 0 || u >= wLimit || v < 0 || v >= hLimit) continue;
            if (!linear) {
                put(out, px,
                    pixels[std::size_t(src.y + int(v >> 16)) * pitch + std::size_t(src.x + int(u >> 16))]);
                continue;
            }
            const long long fu = u - 32768, fv = v - 32768;
            const int x0 = int(fu >> 16), y0 = int(fv >> 16);
            const u32 wx = u32(fu >> 8) & 0xff, wy = u32(fv >> 8) & 0xff;
            u32 p00, p01, p10, p11;
            if (x0 >= 0 && y0 >= 0 && x0 + 1 < w && y0 + 1 < h) {
                const u32* r0 = pixels + std::size_t(src.y + y0) * pitch + std::size_t(src.x + x0);
                p00 = r0[0];
                p01 = r0[1];
                p10 = r0[pitch];
                p11 = r0[pitch + 1];
            } else {
                const int xa = std::clamp(x0, 0, w - 1), xb = std::clamp(x0 + 1, 0, w - 1);
                const u32* r0 = pixels + std::size_t(src.y + std::clamp(y0, 0, h - 1)) * pitch + src.x;
                const u32* r1 = pixels + std::size_t(src.y + std::clamp(y0 + 1, 0, h - 1)) * pitch + src.x;
                p00 = r0[xa];
                p01 = r0[xb];
                p10 = r1[xa];
                p11 = r1[xb];
            }
            // The empty corners of a turned sprite cost no more than the test.
            if ((p00 | p01 | p10 | p11) == 0) continue;
            put(out, px, Mix(Mix(p00, p01, wx), Mix(p10, p11, wx), wy));
        }
    }
}

void SdlPixelOps::Triangles(const Target& t, const SDL_Rect& area, const SDL_Vertex* v, const int* idx,
                            std::size_t n, const SdlImage* image, bool linear) {
    const SDL_Surface* surface = image ? image->Pixels() : nullptr;
    if (image && !surface) return;
    const u32* pixels = surface ? static_cast<const u32*>(surface->pixels) : nullptr;
    const std::size_t pitch = surface ? std::size_t(surface->pitch / 4) : 0;
    const int tw = image ? image->Width() : 0, th = image ? image->Height() : 0;
    for (std::size_t k = 0; k + 2 < n; k += 3) {
        const SDL_Vertex* p[3] = {&v[idx[k]], &v[idx[k + 1]], &v[idx[k + 2]]};
        auto cross = [](const SDL_FPoint& a, const SDL_FPoint& b, double x, double y) {
            return (double(b.x) - a.x) * (y - a.y) - (double(b.y) - a.y) * (x - a.x);
        };
        double area2 = cross(p[0]->position, p[1]->position, p[2]->position.x, p[2]->position.y);
        if (area2 == 0 || !std::isfinite(area2)) continue;
        if (area2 < 0) {
            std::swap(p[1], p[2]);
            area2 = -area2;
        }
        // Edge i runs from vertex i+1 to i+2; weight i is the share of vertex i.
        struct Edge {
            double a, b, c; // value at (x, y): a * x + b * y + c
            bool ownsTies;
        } e[3];
        for (int i = 0; i < 3; ++i) {
            const SDL_FPoint& s0 = p[(i + 1) % 3]->position;
            const SDL_FPoint& s1 = p[(i + 2) % 3]->position;
            const double dx = double(s1.x) - s0.x, dy = double(s1.y) - s0.y;
            e[i] = {-dy, dx, dy * s0.x - dx * s0.y, dy > 0 || (dy == 0 && dx < 0)};
        }
        float x0 = p[0]->position.x, x1 = x0, y0 = p[0]->position.y, y1 = y0;
        for (const SDL_Vertex* q : p) {
            x0 = std::min(x0, q->position.x);
            x1 = std::max(x1, q->position.x);
            y0 = std::min(y0, q->position.y);
            y1 = std::max(y1, q->position.y);
        }
        const int px0 = std::max(area.x, int(std::floor(x0))),
                  px1 = std::min(area.x + area.w, int(std::ceil(x1)) + 1);
        const int py0 = std::max(area.y, int(std::floor(y0))),
                  py1 = std::min(area.y + area.h, int(std::ceil(y1)) + 1);
        for (int py = py0; py < py1; ++py) {
            const double yc = double(py) + 0.5;
            u32* out = Row(t, py);
            for (int px = px0; px < px1; ++px) {
                const double xc = double(px) + 0.5;
                double w[3];
                bool inside = true;
                for (int i = 0; i < 3 && inside; ++i) {
                    w[i] = e[i].a * xc + (e[i].b * yc + e[i].c);
                    inside = w[i] > 0 || (w[i] == 0 && e[i].ownsTies);
                }
                if (!inside) continue;
                double r = 0, g = 0, b = 0, a = 0, tu = 0, tv = 0;
                for (int i = 0; i < 3; ++i) {
                    const double l = w[i] / area2;
                    const SDL_Color& c = p[i]->color;
                    a += l * c.a;
                    r += l * c.r * c.a;
                    g += l * c.g * c.a;
                    b += l * c.b * c.a;
                    tu += l * p[i]->tex_coord.x;
                    tv += l * p[i]->tex_coord.y;
                }
                // Vertex colour, premultiplied, as 0..255 per channel.
                const double ka = std::clamp(a, 0.0, 255.0);
                double cr = std::clamp(r / 255, 0.0, ka), cg = std::clamp(g / 255, 0.0, ka),
                       cb = std::clamp(b / 255, 0.0, ka);
                u32 s;
                if (pixels) {
                    u32 texel;
                    const double fu = tu * tw - (linear ? 0.5 : 0), fv = tv * th - (linear ? 0.5 : 0);
                    if (linear) {
                        const double fx = std::floor(fu), fy = std::floor(fv);
                        const u32 wx = u32((fu - fx) * 256) & 0xff, wy = u32((fv - fy) * 256) & 0xff;
                        const int xa = std::clamp(int(fx), 0, tw - 1),
                                  xb = std::clamp(int(fx) + 1, 0, tw - 1);
                        const u32* r0 = pixels + std::size_t(std::clamp(int(fy), 0, th - 1)) * pitch;
                        const u32* r1 = pixels + std::size_t(std::clamp(int(fy) + 1, 0, th - 1)) * pitch;
                        texel = Mix(Mix(r0[xa], r0[xb], wx), Mix(r1[xa], r1[xb], wx), wy);
                    } else {
                        texel = pixels[std::size_t(std::clamp(int(std::floor(fv)), 0, th - 1)) * pitch +
                                       std::size_t(std::clamp(int(std::floor(fu)), 0, tw - 1))];
                    }
                    // Premultiplied texel times the straight vertex colour and its alpha.
                    const double m = ka / 255;
                    const double sr = ka > 0 ? cr / ka : 0, sg = ka > 0 ? cg / ka : 0,
                                 sb = ka > 0 ? cb / ka : 0;
                    s = (u32(std::lround(((texel >> 24) & 0xff) * m)) << 24) |
                        (u32(std::lround(((texel >> 16) & 0xff) * sr * m)) << 16) |
                        (u32(std::lround(((texel >> 8) & 0xff) * sg * m)) << 8) |
                        u32(std::lround((texel & 0xff) * sb * m));
                } else {
                    s = (u32(std::lround(ka)) << 24) | (u32(std::lround(cr)) << 16) |
                        (u32(std::lround(cg)) << 8) | u32(std::lround(cb));
                }
                const u32 alpha = s >> 24;
                if (alpha == 255)
                    out[px] = s;
                else if (alpha)
                    out[px] = OverPremultiplied(s, out[px]);
            }
        }
    }
}

} // namespace platform
