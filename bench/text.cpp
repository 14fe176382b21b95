// Text at huge sizes against a rectangle that fills the same pixels: drawing a glyph far larger
// than the window costs what its visible part covers, not what the glyph would. A text node of
// 1 MB against one of 1 kB, a frame each; a tick of an unchanged text node against a memcmp of
// its bytes; glyph lookup against raylib's search.
#include "bench.hpp"

#include <raylib.h>
#include <vellix/harness.hpp>
#include <vellix/scenes/node2d.hpp>

#include <algorithm>
#include <chrono>
#include <cstring>
#include <string>
#include <vector>

namespace hx = vellix::harness;

namespace {

// One frame of "Wg" at size state.range(0), placed so that the ink of 'W' covers the window
// (its texel at column 0, row 1 is lit); size 0 fills the window with a rectangle instead.
void hugetext(benchmark::State &st)
{
    const int size = static_cast<int>(st.range(0)), texel = size / 10;
    hx::setrasterise(true);
    for (auto _ : st) {
        BeginDrawing();
        ClearBackground(BLACK);
        if (size == 0) DrawRectangle(0, 0, 500, 500, RED);
        else DrawText("Wg", -100, -texel - 100, size, RED);
        EndDrawing();
    }
    vxbench::countallocations(true);
    BeginDrawing();
    if (size == 0) DrawRectangle(0, 0, 500, 500, RED);
    else DrawText("Wg", -100, -texel - 100, size, RED);
    EndDrawing();
    vxbench::countallocations(false);
    st.counters["allocs"] = static_cast<double>(vxbench::counted().own + vxbench::counted().guarded);
    st.counters["centre"] = hx::pixel(250, 250).r == RED.r ? 1 : 0;
}

BENCHMARK(hugetext)->Name("text/huge")->Arg(0)->Arg(100000)->Arg(10000000)->Iterations(50)->Repetitions(5)
    ->Unit(benchmark::kMicrosecond);

double median(std::vector<double> v)
{
    std::sort(v.begin(), v.end());
    const std::size_t n = v.size();
    return n == 0 ? 0.0 : n % 2 ? v[n / 2] : (v[n / 2 - 1] + v[n / 2]) / 2.0;
}

// Nanoseconds per call of f over a block of n calls.
template <class F> double timed(long n, F &&f)
{
    const auto t0 = std::chrono::steady_clock::now();
    for (long i = 0; i < n; i++) f();
    return std::chrono::duration<double, std::nano>(std::chrono::steady_clock::now() - t0).count() / double(n);
}

// Lines of 64 bytes up to the size.
std::string lines(std::size_t bytes)
{
    std::string s;
    while (s.size() < bytes) s += "the quick brown fox jumps over the lazy dog, 0123456789, a line\n";
    s.resize(bytes);
    return s;
}

//------------------------------------------------------------------------------------
// A text node's frame, rendered: tick and draw of one of 1 MB and one of 1 kB, both with a box
// of the window's size and letters past its right edge, and an empty frame, in turn; the
// node's cost is its frame less the empty one.
//------------------------------------------------------------------------------------
void textnode(benchmark::State &st)
{
    namespace tw = vellix::nodes::twod;
    hx::setrasterise(true);
    tw::text small(nullptr, vellix::DEFAULT, 10, 10, 500, 500, 20, lines(1024));
    tw::text big(nullptr, vellix::DEFAULT, 10, 10, 500, 500, 20, lines(1 << 20));
    auto frame = [](tw::text *t) {
        if (t) t->tick();
        BeginDrawing();
        ClearBackground(WHITE);
        if (t) t->draw();
        EndDrawing();
    };
    for (tw::text *t : {&small, &big, static_cast<tw::text *>(nullptr)}) frame(t);
    std::vector<double> ts, tb, te;
    int turn = 0;
    for (auto _ : st) {
        for (int k = 0; k < 3; k++) {
            switch ((turn + k) % 3) {
            case 0: ts.push_back(timed(4, [&] { frame(&small); })); break;
            case 1: tb.push_back(timed(4, [&] { frame(&big); })); break;
            default: te.push_back(timed(4, [&] { frame(nullptr); })); break;
            }
        }
        turn++;
    }
    vxbench::countallocations(true);
    for (int i = 0; i < 10; i++) frame(&big);
    vxbench::countallocations(false);
    st.counters["small_ns"] = median(ts);
    st.counters["big_ns"] = median(tb);
    st.counters["empty_ns"] = median(te);
    st.counters["allocs"] = static_cast<double>(vxbench::counted().own + vxbench::counted().guarded);
}

BENCHMARK(textnode)->Name("text/node")->Iterations(100)->Unit(benchmark::kMillisecond);

//------------------------------------------------------------------------------------
// A tick of a text node whose content (640,000 lines, 3.2 MB) is unchanged, against a memcmp
// of as many bytes, in turn.
//------------------------------------------------------------------------------------
void texttick(benchmark::State &st)
{
    std::string many;
    for (int i = 0; i < 640000; i++) many += "line\n";
    vellix::nodes::twod::text t(nullptr, vellix::DEFAULT, 0, 0, 0, 0, 20, many);
    const std::string a = many, b = many;
    std::vector<double> tt, tm;
    for (auto _ : st) {
        tt.push_back(timed(2, [&] { t.tick(); }));
        tm.push_back(timed(2, [&] { benchmark::DoNotOptimize(std::memcmp(a.data(), b.data(), a.size())); }));
    }
    st.counters["tick_ns"] = median(tt);
    st.counters["memcmp_ns"] = median(tm);
}

BENCHMARK(texttick)->Name("text/tick")->Iterations(50)->Unit(benchmark::kMillisecond);

//------------------------------------------------------------------------------------
// GetGlyphIndex of every character of a Latin-1 text in the default font (224 glyphs) against
// raylib's search of the glyph array, in turn.
//------------------------------------------------------------------------------------
int searched(const Font &f, int cp)
{
    int fallback = 0;
    for (int i = 0; i < f.glyphCount; i++) {
        if (f.glyphs[i].value == cp) return i;
        if (f.glyphs[i].value == '?') fallback = i;
    }
    return fallback;
}

void glyphlookup(benchmark::State &st)
{
    const Font f = GetFontDefault();
    std::vector<int> cps;
    for (int i = 0; i < 4096; i++) cps.push_back(i % 5 == 4 ? 0xa0 + (i * 7) % 96 : 32 + (i * 13) % 95);
    std::vector<double> tt, ts;
    long sum = 0;
    for (auto _ : st) {
        tt.push_back(timed(1, [&] {
            for (int cp : cps) sum += GetGlyphIndex(f, cp);
        }) / double(cps.size()));
        ts.push_back(timed(1, [&] {
            for (int cp : cps) sum += searched(f, cp);
        }) / double(cps.size()));
    }
    benchmark::DoNotOptimize(sum);
    st.counters["table_ns"] = median(tt);
    st.counters["search_ns"] = median(ts);
}

BENCHMARK(glyphlookup)->Name("text/glyphs")->Iterations(200)->Unit(benchmark::kMicrosecond);

} // namespace

int main(int argc, char **argv)
{
    vxbench::openheadless();
    auto m = vxbench::runall(argc, argv);
    const auto &fill = m["text/huge/0"], &large = m["text/huge/100000"], &huge = m["text/huge/10000000"];
    if (fill.ns.empty() || large.ns.empty() || huge.ns.empty()) {
        vxbench::unmeasured("text at huge sizes", "bounded by the window", "did not run");
        return 2;
    }
    auto detail = [&](const vxbench::measured &t) {
        return vxbench::fixed(t.median() / 1000, 1) + " us; allocations in a frame " +
               vxbench::fixed(t.counters.at("allocs"), 0) + (t.counters.at("centre") == 1 ? "" : "; nothing drawn");
    };
    auto drawn = [](const vxbench::measured &t) { return t.counters.at("centre") == 1 && t.counters.at("allocs") == 0; };
    // The ink of a huge glyph is drawn as scaled texels, which SDL's software renderer blends
    // about ten times slower than it fills a rectangle: the bound is on the size's share.
    const double bysize = huge.median() / large.median(), byfill = large.median() / fill.median();
    bool met = vxbench::figure("7. text \"Wg\" in 500 by 500, frame at size 10,000,000 / at size 100,000",
                               vxbench::fixed(bysize, 2), "<= 1.5, drawn, no allocation",
                               bysize <= 1.5 && drawn(large) && drawn(huge), detail(huge) + " / " + detail(large));
    met &= vxbench::figure("7. text \"Wg\" at size 100,000 covering 500 by 500 / a rectangle filling it",
                           vxbench::fixed(byfill, 2), "<= 15", byfill <= 15,
                           vxbench::fixed(large.median() / 1000, 1) + " us / " + vxbench::fixed(fill.median() / 1000, 1) + " us");
    if (const auto &n = m["text/node"]; !n.ns.empty()) {
        const double small = n.counters.at("small_ns") - n.counters.at("empty_ns");
        const double big = n.counters.at("big_ns") - n.counters.at("empty_ns");
        const double r = big / small;
        met &= vxbench::figure("10. text node in 500 by 500, rendered: a frame of 1 MB / of 1 kB, less an empty frame",
                               vxbench::fixed(r, 2), "<= 1.5, no allocation", r <= 1.5 && n.counters.at("allocs") == 0,
                               vxbench::fixed(big / 1000, 1) + " us / " + vxbench::fixed(small / 1000, 1) +
                                   " us; empty frame " + vxbench::fixed(n.counters.at("empty_ns") / 1000, 1) +
                                   " us; allocations in 10 frames " + vxbench::fixed(n.counters.at("allocs"), 0));
    } else {
        vxbench::unmeasured("10. text node", "<= 1.5", "did not run");
        met = false;
    }
    if (const auto &t = m["text/tick"]; !t.ns.empty()) {
        const double r = t.counters.at("tick_ns") / t.counters.at("memcmp_ns");
        met &= vxbench::figure("8. text, content unchanged: a tick of 640,000 lines (3.2 MB), absolute / a memcmp of its bytes",
                               vxbench::fixed(r, 2), "<= 1.5", r <= 1.5,
                               vxbench::fixed(t.counters.at("tick_ns") / 1000, 1) + " us / " +
                                   vxbench::fixed(t.counters.at("memcmp_ns") / 1000, 1) + " us");
    }
    if (const auto &g = m["text/glyphs"]; !g.ns.empty()) {
        const double r = g.counters.at("table_ns") / g.counters.at("search_ns");
        met &= vxbench::figure("11. GetGlyphIndex in the default font (224 glyphs): the table / raylib's search, per character",
                               vxbench::fixed(r, 3), "<= 0.25", r <= 0.25,
                               vxbench::fixed(g.counters.at("table_ns"), 1) + " ns / " +
                                   vxbench::fixed(g.counters.at("search_ns"), 1) + " ns");
    }
    return met ? 0 : 1;
}
