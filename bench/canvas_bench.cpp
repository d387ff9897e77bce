// The paint canvas' hot paths against the literal reference (and the stamp against a general
// rasteriser), side by side on one 1024x768 canvas. Run: canvas_bench [--benchmark_filter=...]
#include <benchmark/benchmark.h>

#include <cstring>
#include <random>
#include <vector>

#include "game/masking/MaskRaster.h"
#include "tests/game/masking/ReferenceRaster.h"

#ifdef PETAL_BENCH_CAIRO
#include <cairo.h>
#endif

namespace {

constexpr int kWidth = 1024;
constexpr int kHeight = 768;
constexpr int kRadius = 24;
constexpr int kSpacing = kRadius >> 2;

// The makeover's case: a picture as clearing image, alpha cleared to 0, painted with 255.
std::vector<std::uint8_t> Picture() {
    std::vector<std::uint8_t> bytes(std::size_t(kWidth) * kHeight * 4);
    std::mt19937 rng(3);
    for (auto& b : bytes)
        b = std::uint8_t(rng() | 1);
    return bytes;
}

std::vector<std::uint8_t> TransparentCopy(const std::vector<std::uint8_t>& picture) {
    std::vector<std::uint8_t> bytes = picture;
    for (std::size_t i = 3; i < bytes.size(); i += 4)
        bytes[i] = 0;
    return bytes;
}

// Stamp centres as painting makes them: along a stroke, kSpacing + 1 pixels apart (the line
// rhythm at this radius), sweeping the canvas back and forth, the same for every contender.
struct Centres {
    std::vector<int> xy;
    Centres() {
        const int step = kSpacing + 1;
        bool rightwards = true;
        for (int y = kRadius; y < kHeight - kRadius; y += 5 * kRadius) {
            for (int i = 0; kRadius + i * step < kWidth - kRadius; ++i) {
                const int x = kRadius + i * step;
                xy.push_back(rightwards ? x : kWidth - x);
                xy.push_back(y);
            }
            rightwards = !rightwards;
        }
    }
};

reference::RefCanvas MakeReference(bool listening) {
    reference::RefCanvas c;
    c.W = kWidth;
    c.H = kHeight;
    c.clearPixels = Picture();
    c.pixels = TransparentCopy(c.clearPixels);
    c.listening = listening;
    return c;
}

void MakeRaster(ImageMasking::MaskRaster& raster) {
    raster.Resize(kWidth, kHeight);
    std::vector<std::uint8_t> picture = Picture();
    raster.EditPixels() = TransparentCopy(picture);
    raster.SetClearPixels(std::move(picture));
}

ImageMasking::BrushSettings Brush() {
    ImageMasking::BrushSettings brush;
    brush.brushSize = kRadius;
    brush.brushSizeDiv4 = kSpacing;
    brush.paintColor = {0, 0, 0, 255};
    return brush;
}

void BM_Stamp_Reference(benchmark::State& state) {
    reference::RefCanvas c = MakeReference(false);
    const Centres centres;
    std::size_t k = 0;
    for (auto _ : state) {
        reference::StampCircle(c, centres.xy[k], centres.xy[k + 1], kRadius, 255);
        k = (k + 2) % centres.xy.size();
        benchmark::ClobberMemory();
    }
}
BENCHMARK(BM_Stamp_Reference);

void BM_Stamp(benchmark::State& state) {
    ImageMasking::MaskRaster raster;
    MakeRaster(raster);
    const ImageMasking::BrushSettings brush = Brush();
    const Centres centres;
    std::size_t k = 0;
    for (auto _ : state) {
        // The full stamp with its measure countdown; nobody listens, as in BM_Stamp_Reference.
        raster.DrawCircle(centres.xy[k], centres.xy[k + 1], brush);
        k = (k + 2) % centres.xy.size();
        benchmark::ClobberMemory();
    }
}
BENCHMARK(BM_Stamp);

#ifdef PETAL_BENCH_CAIRO
void BM_Stamp_Cairo(benchmark::State& state) {
    cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_A8, kWidth, kHeight);
    cairo_t* cr = cairo_create(surface);
    cairo_set_antialias(cr, CAIRO_ANTIALIAS_NONE);
    cairo_set_source_rgba(cr, 0, 0, 0, 1);
    const Centres centres;
    std::size_t k = 0;
    for (auto _ : state) {
        cairo_new_path(cr);
        cairo_arc(cr, centres.xy[k], centres.xy[k + 1], kRadius, 0, 2 * 3.14159265358979323846);
        cairo_fill(cr);
        k = (k + 2) % centres.xy.size();
        benchmark::ClobberMemory();
    }
    cairo_destroy(cr);
    cairo_surface_destroy(surface);
}
BENCHMARK(BM_Stamp_Cairo);
#endif

// A stroke across the canvas, measured every 30th stamp as a subscribed canvas is.
void BM_Stroke_Reference(benchmark::State& state) {
    reference::RefCanvas c = MakeReference(true);
    for (auto _ : state) {
        reference::DrawLine(c, 100, 100, 900, 600, kRadius, kSpacing, 255);
        benchmark::ClobberMemory();
    }
    benchmark::DoNotOptimize(c.measured.data());
}
BENCHMARK(BM_Stroke_Reference)->Unit(benchmark::kMicrosecond);

void BM_Stroke(benchmark::State& state) {
    ImageMasking::MaskRaster raster;
    MakeRaster(raster);
    float last = 0;
    raster.onAlphaMeasured = [&last](float value) { last = value; };
    const ImageMasking::BrushSettings brush = Brush();
    for (auto _ : state) {
        raster.DrawLine(100, 100, 900, 600, brush);
        benchmark::ClobberMemory();
    }
    benchmark::DoNotOptimize(last);
}
BENCHMARK(BM_Stroke)->Unit(benchmark::kMicrosecond);

// Arg 0: coherent alpha (a painted half); arg 1: random alpha.
std::vector<std::uint8_t> MeasureCanvas(bool random) {
    std::vector<std::uint8_t> bytes = Picture();
    std::mt19937 rng(17);
    for (std::size_t i = 3; i < bytes.size(); i += 4) {
        const bool painted = random ? (rng() & 1) != 0 : i < bytes.size() / 2;
        bytes[i] = painted ? std::uint8_t(1 + rng() % 255) : 0;
    }
    return bytes;
}

void SetMeasureLabel(benchmark::State& state, std::size_t bytes) {
    state.SetLabel(state.range(0) ? "random alpha" : "coherent alpha");
    state.SetBytesProcessed(std::int64_t(state.iterations()) * std::int64_t(bytes));
}

void BM_Measure_Reference(benchmark::State& state) {
    reference::RefCanvas c;
    c.W = kWidth;
    c.H = kHeight;
    c.pixels = MeasureCanvas(state.range(0) != 0);
    for (auto _ : state)
        benchmark::DoNotOptimize(reference::Measure(c));
    SetMeasureLabel(state, c.pixels.size());
}
BENCHMARK(BM_Measure_Reference)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

void BM_Measure(benchmark::State& state) {
    ImageMasking::MaskRaster raster;
    raster.Resize(kWidth, kHeight);
    raster.EditPixels() = MeasureCanvas(state.range(0) != 0);
    for (auto _ : state) {
        // Every tile recounted, as after a clear: the full pass.
        raster.EditPixels();
        benchmark::DoNotOptimize(raster.TransparentShare());
    }
    SetMeasureLabel(state, raster.Pixels().size());
}
BENCHMARK(BM_Measure)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

// The yardstick of the measure: the quickest plain read of every byte the compiler makes at
// our flags, with an AVX2 copy picked at load time as the measure has. The vectoriser spreads
// the sum over lanes itself; more accumulators or unrolling by hand read no faster (every
// variant tried ran at the same 47 GB/s here: the buffer's memory level is the limit).
#if defined(__x86_64__) && defined(__linux__) && defined(__GNUC__)
#define PETAL_READ_CLONES __attribute__((target_clones("avx2", "default")))
#else
#define PETAL_READ_CLONES
#endif

PETAL_READ_CLONES std::uint64_t ReadEveryByte(const std::uint8_t* p, std::size_t n) {
    std::uint64_t sum = 0;
    for (std::size_t i = 0; i + 8 <= n; i += 8) {
        std::uint64_t word;
        std::memcpy(&word, p + i, 8);
        sum += word;
    }
    return sum;
}

void BM_ReadPass(benchmark::State& state) {
    const std::vector<std::uint8_t> bytes = MeasureCanvas(state.range(0) != 0);
    for (auto _ : state)
        benchmark::DoNotOptimize(ReadEveryByte(bytes.data(), bytes.size()));
    SetMeasureLabel(state, bytes.size());
}
BENCHMARK(BM_ReadPass)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

} // namespace

BENCHMARK_MAIN();
