// Text at huge sizes against a rectangle that fills the same pixels: drawing a glyph far larger
// than the window costs what its visible part covers, not what the glyph would.
#include "bench.hpp"

#include <raylib.h>
#include <vellix/harness.hpp>

#include <string>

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
    return met ? 0 : 1;
}
