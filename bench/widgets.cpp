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

// One frame of a 300 by 400 list of state.range(0) rows scrolled to its middle, with a row
// selected and the pointer over it.
void listframe(benchmark::State &st)
{
    std::vector<std::string> rows;
    for (long i = 0; i < st.range(0); i++) rows.push_back("row number " + std::to_string(i));
    twod::listview l(nullptr, vellix::light(), 50, 50, 300, 400, 16, std::move(rows), true);
    l.scroll = l.maxscroll() / 2;
    l.select(static_cast<std::size_t>(st.range(0) / 2));
    vellix::harness::movemouse(100, 200);
    vellix::scene s;
    s.nodes = {&l};
    s.draw();
    for (auto _ : st) s.draw();
    st.counters["allocs"] = allocationsofaframe(s);
}

// A steady frame of 200 coloured nodes, in a grid of 20 columns (1) or placed once by hand (0).
void layoutframe(benchmark::State &st)
{
    std::vector<std::unique_ptr<twod::colored>> nodes;
    twod::grid g(20, 4, 2);
    vellix::scene s;
    if (st.range(0)) s.nodes.push_back(&g);
    for (int i = 0; i < 200; i++) {
        nodes.push_back(std::make_unique<twod::colored>(Color{200, 100, 50, 255}, (i % 20) * 25.0f, (i / 20) * 50.0f, 20, 40));
        if (st.range(0)) g.add(nodes.back().get());
        s.nodes.push_back(nodes.back().get());
    }
    s.draw();
    for (auto _ : st) s.draw();
    st.counters["allocs"] = allocationsofaframe(s);
}

BENCHMARK(listframe)->Name("listview/frame")->Arg(100)->Arg(100000)->Iterations(300)->Repetitions(5)
    ->Unit(benchmark::kMicrosecond);
BENCHMARK(layoutframe)->Name("layout/steady")->Arg(0)->Arg(1)->Iterations(300)->Repetitions(5)
    ->Unit(benchmark::kMicrosecond);

} // namespace

int main(int argc, char **argv)
{
    vxbench::openheadless();
    auto m = vxbench::runall(argc, argv);
    const auto &few = m["listview/frame/100"], &many = m["listview/frame/100000"];
    const auto &byhand = m["layout/steady/0"], &laid = m["layout/steady/1"];
    bool met = true;
    if (few.ns.empty() || many.ns.empty()) {
        vxbench::unmeasured("list view, frame at 100,000 rows / at 100", "<= 1.5, no allocation", "did not run");
        met = false;
    } else {
        const double r = many.median() / few.median();
        const double allocs = many.counters.at("allocs") + few.counters.at("allocs");
        met &= vxbench::figure("list view 300 by 400, frame at 100,000 rows / at 100 rows", vxbench::fixed(r, 2),
                               "<= 1.5, no allocation", r <= 1.5 && allocs == 0,
                               vxbench::fixed(many.median() / 1000, 1) + " us / " + vxbench::fixed(few.median() / 1000, 1) +
                                   " us; allocations in a frame " + vxbench::fixed(allocs, 0));
    }
    if (byhand.ns.empty() || laid.ns.empty()) {
        vxbench::unmeasured("steady frame, 200 nodes in a grid / placed by hand", "<= 1.1, no allocation", "did not run");
        met = false;
    } else {
        const double r = laid.median() / byhand.median();
        const double allocs = laid.counters.at("allocs");
        met &= vxbench::figure("steady frame, 200 nodes in a grid layout / the same nodes placed by hand",
                               vxbench::fixed(r, 2), "<= 1.1, no allocation", r <= 1.1 && allocs == 0,
                               vxbench::fixed(laid.median() / 1000, 1) + " us / " + vxbench::fixed(byhand.median() / 1000, 1) +
                                   " us; allocations in a frame " + vxbench::fixed(allocs, 0));
    }
    return met ? 0 : 1;
}
