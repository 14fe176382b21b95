// Image functions whose cost must follow the image, not the arguments: resizing (linear in the
// larger image, shrinking as growing) and drawing a small image enormous into a small one (the
// part that lands, not the whole destination rectangle).
#include "bench.hpp"

#include <raylib.h>

namespace {

// A gradient row of state.range(0) pixels shrunk to three quarters: both sizes large enough
// that neither the row nor its weights stay in a cache.
void shrink(benchmark::State &st)
{
    const int w = static_cast<int>(st.range(0));
    const Image source = GenImageGradientLinear(w, 1, 90, BLACK, WHITE);
    for (auto _ : st) {
        Image img = ImageCopy(source);
        ImageResize(&img, w * 3 / 4, 1);
        benchmark::DoNotOptimize(img.data);
        UnloadImage(img);
    }
    UnloadImage(source);
}

// A 2 x 2 image drawn into a 10 x 10 one at state.range(0) pixels square.
void drawscaled(benchmark::State &st)
{
    const float side = static_cast<float>(st.range(0));
    Image src = GenImageChecked(2, 2, 1, 1, RED, BLUE);
    Image dst = GenImageColor(10, 10, BLACK);
    for (auto _ : st) ImageDraw(&dst, src, Rectangle{0, 0, 2, 2}, Rectangle{-1, -1, side, side}, WHITE);
    UnloadImage(dst);
    UnloadImage(src);
}

BENCHMARK(shrink)->Name("images/shrink")->Arg(400000)->Arg(4000000)->Iterations(2)->Repetitions(3)->Unit(benchmark::kMicrosecond);
BENCHMARK(drawscaled)->Name("images/drawscaled")->Arg(20)->Arg(23000)->Repetitions(5)->Unit(benchmark::kMicrosecond);

} // namespace

int main(int argc, char **argv)
{
    vxbench::openheadless();
    auto m = vxbench::runall(argc, argv);
    const auto &small = m["images/shrink/400000"], &large = m["images/shrink/4000000"];
    const auto &near = m["images/drawscaled/20"], &far = m["images/drawscaled/23000"];
    if (small.ns.empty() || large.ns.empty() || near.ns.empty() || far.ns.empty()) {
        vxbench::unmeasured("image resizing", "linear in the image", "did not run");
        return 2;
    }
    // Ten times the pixels: linear is 10 (a little more from memory traffic), the quadratic
    // resampler it replaced was about 100.
    const double byrow = large.median() / small.median();
    bool met = vxbench::figure("9. ImageResize of a row to 3/4: 4,000,000 pixels / 400,000", vxbench::fixed(byrow, 1), "<= 20",
                               byrow <= 20,
                               vxbench::fixed(large.median() / 1000, 1) + " us / " + vxbench::fixed(small.median() / 1000, 1) + " us");
    // The same 100 pixels change: the destination rectangle's size must not count.
    const double bydest = far.median() / near.median();
    met &= vxbench::figure("9. ImageDraw of 2 x 2 into 10 x 10 at 23,000 square / at 20 square", vxbench::fixed(bydest, 1),
                           "<= 3", bydest <= 3,
                           vxbench::fixed(far.median() / 1000, 1) + " us / " + vxbench::fixed(near.median() / 1000, 1) + " us");
    return met ? 0 : 1;
}
