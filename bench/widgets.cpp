// The list view's frame at a hundred rows against the same frame at a hundred thousand, and a
// steady frame of nodes placed by a layout against the same nodes placed by hand: what a frame
// costs is set by what is in view, not by what the list or the layout holds.
#include "bench.hpp"

#include <raylib.h>
#include <vellix/harness.hpp>
#include <vellix/scenes/scene.hpp>
#include <vellix/scenes/twod/layout.hpp>
#include <vellix/scenes/twod/listview.hpp>
#include <vellix/scenes/themes.hpp>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <memory>
#include <string>
#include <vector>

namespace twod = vellix::nodes::twod;

namespace {

// Counts the allocations of one more frame of s.
double allocationsofaframe(vellix::scene &s)
{
    vxbench::countallocations(true);
    s.draw();
    vxbench::countallocations(false);
    return static_cast<double>(vxbench::counted().own + vxbench::counted().guarded);
}

double median(std::vector<double> v)
{
    std::sort(v.begin(), v.end());
    return v.empty() ? 0.0 : v[v.size() / 2];
}

// Frames of a and of b in alternating blocks, each block timed whole and the order switched from
// pair to pair, so that a slow spell of a shared machine falls on both sides alike. Counters: the
// median per-frame time of each side (ns) and the median of the per-pair ratios b / a.
void alternate(benchmark::State &st, vellix::scene &a, vellix::scene &b)
{
    constexpr int FRAMES = 10;
    std::vector<double> ta, tb, ratio;
    const auto n = static_cast<std::size_t>(st.max_iterations);
    ta.reserve(n);
    tb.reserve(n);
    ratio.reserve(n);
    auto block = [](vellix::scene &s) {
        const auto t0 = std::chrono::steady_clock::now();
        for (int i = 0; i < FRAMES; i++) s.draw();
        return std::chrono::duration<double, std::nano>(std::chrono::steady_clock::now() - t0).count() / FRAMES;
    };
    bool flip = false;
    for (auto _ : st) {
        double x, y;
        if (flip) {
            y = block(b);
            x = block(a);
        } else {
            x = block(a);
            y = block(b);
        }
        flip = !flip;
        ta.push_back(x);
        tb.push_back(y);
        ratio.push_back(y / x);
    }
    st.counters["a"] = median(ta);
    st.counters["b"] = median(tb);
    st.counters["ratio"] = median(ratio);
    st.counters["allocs"] = allocationsofaframe(a) + allocationsofaframe(b);
}

std::vector<std::string> numbered(long n)
{
    std::vector<std::string> rows;
    // Of one length, so that both lists draw as many glyphs.
    char name[32];
    for (long i = 0; i < n; i++) {
        std::snprintf(name, sizeof name, "row number %06ld", i);
        rows.push_back(name);
    }
    return rows;
}

// A 300 by 400 list of 100 rows against one of 100,000, both scrolled to their middle, with a
// row selected and the pointer over the list.
void listframe(benchmark::State &st)
{
    twod::listview few(nullptr, vellix::light(), 50, 50, 300, 400, 16, numbered(100), true);
    twod::listview many(nullptr, vellix::light(), 50, 50, 300, 400, 16, numbered(100000), true);
    for (twod::listview *l : {&few, &many}) {
        l->scroll = l->maxscroll() / 2;
        l->select(l->items.size() / 2);
    }
    vellix::harness::movemouse(100, 200);
    vellix::scene a, b;
    a.nodes = {&few};
    b.nodes = {&many};
    a.draw();
    b.draw();
    alternate(st, a, b);
}

// A steady frame of 200 coloured nodes placed once by hand against the same nodes in a grid of
// 20 columns.
void layoutframe(benchmark::State &st)
{
    std::vector<std::unique_ptr<twod::colored>> nodes;
    twod::grid g(20, 4, 2);
    vellix::scene a, b;
    b.nodes.push_back(&g);
    for (int i = 0; i < 200; i++) {
        nodes.push_back(std::make_unique<twod::colored>(Color{200, 100, 50, 255}, (i % 20) * 25.0f, (i / 20) * 50.0f, 20, 40));
        a.nodes.push_back(nodes.back().get());
    }
    a.draw();                       // a draws them where the grid will not put them: same pixels either way
    for (auto &n : nodes) {
        g.add(n.get());
        b.nodes.push_back(n.get());
    }
    b.draw();
    alternate(st, a, b);
}

BENCHMARK(listframe)->Name("listview/frame")->Iterations(60)->Unit(benchmark::kMicrosecond);
BENCHMARK(layoutframe)->Name("layout/steady")->Iterations(60)->Unit(benchmark::kMicrosecond);

} // namespace

int main(int argc, char **argv)
{
    vxbench::openheadless();
    auto m = vxbench::runall(argc, argv);
    auto report = [&](const char *key, const std::string &name, double bound, const char *target) {
        // Keyed by the instance's name, which carries its settings after the name given here.
        auto at = m.lower_bound(key);
        if (at == m.end() || at->first.rfind(key, 0) != 0 || at->second.counters.count("ratio") == 0) {
            vxbench::unmeasured(name, target, "did not run");
            return false;
        }
        const vxbench::measured &r = at->second;
        const double ratio = r.counters.at("ratio"), allocs = r.counters.at("allocs");
        return vxbench::figure(name, vxbench::fixed(ratio, 2), target, ratio <= bound && allocs == 0,
                               vxbench::fixed(r.counters.at("b") / 1000, 1) + " us / " +
                                   vxbench::fixed(r.counters.at("a") / 1000, 1) + " us; allocations in a frame " +
                                   vxbench::fixed(allocs, 0));
    };
    bool met = report("listview/frame", "list view 300 by 400, frame at 100,000 rows / at 100 rows", 1.1,
                      "<= 1.1, no allocation");
    met &= report("layout/steady", "steady frame, 200 nodes in a grid layout / the same nodes placed by hand", 1.1,
                  "<= 1.1, no allocation");
    return met ? 0 : 1;
}
