// The tick test against the same test on std::chrono::steady_clock, and a scene of colored nodes
// against a hand-written loop that makes the same raylib calls from a plain array.
#include "bench.hpp"

#include <raylib.h>
#include <vellix/harness.hpp>
#include <vellix/program.hpp>
#include <vellix/scenes/scene.hpp>
#include <vellix/scenes/twod/rect.hpp>
#include <vellix/scenes/twod/text.hpp>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace {

using vellix::nodes::twod::colored;

//------------------------------------------------------------------------------------
// Tick test
//------------------------------------------------------------------------------------
struct idle : vellix::program {
    const char *CONF() override { return ""; }
    void boot() override {}
    void tick() override {}
    void draw() override {}
    void exit() override {}
};

// program's two tick tests written on steady_clock: program::shouldtick as it is (the interval
// afresh from the rate on every call, the elapsed count modulo 2^64, the anchor moved to the call
// that lets a tick through), and shouldtickfixed's decision on nanoseconds.
struct steadytick {
    std::uint64_t currenttick = 0;
    std::uint64_t scheduled = 0;
    int tickrate = 0;

    static std::uint64_t now() noexcept
    {
        return static_cast<std::uint64_t>(std::chrono::steady_clock::now().time_since_epoch().count());
    }

    bool shouldtick() noexcept
    {
        const auto now = steadytick::now();
        if (tickrate <= 0) return false;
        const auto interval = static_cast<std::uint64_t>(std::int64_t{1000000000} / std::int64_t{tickrate});
        if (now - currenttick < interval) return false;
        currenttick = now;
        return true;
    }

    bool shouldtickfixed() noexcept { return vellix::tickduefixed(now(), scheduled, 1000000000, tickrate); }
};

//------------------------------------------------------------------------------------
// Pairing: the two sides of a ratio run in alternating blocks, each block timed whole, so that a
// slow spell of the machine (other processes, a frequency change) falls on both sides alike.
// The order within a pair alternates too. Counters: each side's median time per call, the
// median of the per-pair ratios, and each side's allocations in all.
//------------------------------------------------------------------------------------
template <class A, class B>
void paired(benchmark::State &st, long calls, A &&a, B &&b)
{
    std::vector<double> ta, tb, ratios;
    const auto iters = static_cast<std::size_t>(st.max_iterations);
    ta.reserve(iters);
    tb.reserve(iters);
    ratios.reserve(iters);
    std::uint64_t allocsa = 0, allocsb = 0;
    auto block = [&](auto &f, std::uint64_t &allocs) {
        vxbench::countallocations(true);
        const auto t0 = std::chrono::steady_clock::now();
        for (long i = 0; i < calls; i++) f();
        const auto t1 = std::chrono::steady_clock::now();
        vxbench::countallocations(false);
        allocs += vxbench::counted().own;
        return std::chrono::duration<double, std::nano>(t1 - t0).count() / static_cast<double>(calls);
    };
    // One untimed, uncounted call of each side first: the renderer's buffers grow on first use.
    a();
    b();
    bool flip = false;
    for (auto _ : st) {
        double x, y;
        if (flip) {
            y = block(b, allocsb);
            x = block(a, allocsa);
        } else {
            x = block(a, allocsa);
            y = block(b, allocsb);
        }
        flip = !flip;
        ta.push_back(x);
        tb.push_back(y);
        ratios.push_back(x / y);
    }
    auto median = [](std::vector<double> v) {
        std::sort(v.begin(), v.end());
        const std::size_t n = v.size();
        return n == 0 ? 0.0 : n % 2 ? v[n / 2] : (v[n / 2 - 1] + v[n / 2]) / 2.0;
    };
    st.counters["a_ns"] = median(ta);
    st.counters["b_ns"] = median(tb);
    st.counters["ratio"] = median(ratios);
    st.counters["a_allocs"] = static_cast<double>(allocsa);
    st.counters["b_allocs"] = static_cast<double>(allocsb);
}

// The rate of a real program; the clobber in DoNotOptimize makes every call read it and divide
// afresh, as a call once per frame does.
constexpr int RATE = 60;

// range(0): 0 shouldtick, 1 shouldtickfixed. Pacing is on meanwhile, so that the headless window
// keeps real time and the engine reads the processor's counter, as in a real window.
void tick(benchmark::State &st)
{
    const bool fixed = st.range(0) != 0;
    vellix::harness::setpacing(true);
    idle p;
    p.tickrate = RATE;
    steadytick q;
    q.currenttick = q.scheduled = steadytick::now();
    q.tickrate = RATE;
    paired(
        st, 10000,
        [&] {
            bool due = fixed ? p.shouldtickfixed() : p.shouldtick();
            benchmark::DoNotOptimize(due);
        },
        [&] {
            bool due = fixed ? q.shouldtickfixed() : q.shouldtick();
            benchmark::DoNotOptimize(due);
        });
    vellix::harness::setpacing(false);
}

BENCHMARK(tick)->Name("tick")->Arg(0)->Arg(1)->Iterations(200)->Unit(benchmark::kMillisecond);

// Ticks a second that each test lets through at tickrate 60 in a loop paced at 60 frames a
// second, both tests in the same frames: three runs of two seconds, each rate's slowest, median
// and fastest run. shouldtick loses the ticks of frames that come a little early; shouldtickfixed,
// beside it, is as many a second as the frames (fewer than 60 when the machine is busy).
void tickrate(benchmark::State &st)
{
    constexpr int RUNS = 3;
    constexpr double SECONDS = 2.0;
    vellix::harness::setpacing(true);
    SetTargetFPS(RATE);
    for (auto _ : st) {
        std::vector<double> loose, fixed, fps;
        for (int run = 0; run < RUNS; run++) {
            idle a, b;
            a.tickrate = b.tickrate = RATE;
            int na = 0, nb = 0, frames = 0;
            const double t0 = GetTime();
            double t = t0;
            for (; t - t0 < SECONDS; t = GetTime()) {
                na += a.shouldtick();
                nb += b.shouldtickfixed();
                BeginDrawing();
                EndDrawing();
                frames++;
            }
            loose.push_back(na / (t - t0));
            fixed.push_back(nb / (t - t0));
            fps.push_back(frames / (t - t0));
        }
        for (auto *v : {&loose, &fixed, &fps}) std::sort(v->begin(), v->end());
        const std::pair<const char *, std::vector<double> *> rates[] = {{"loose", &loose}, {"fixed", &fixed}, {"fps", &fps}};
        for (const auto &[name, v] : rates) {
            st.counters[std::string(name) + "_min"] = v->front();
            st.counters[std::string(name) + "_median"] = (*v)[RUNS / 2];
            st.counters[std::string(name) + "_max"] = v->back();
        }
    }
    SetTargetFPS(0);
    vellix::harness::setpacing(false);
}

BENCHMARK(tickrate)->Name("tickrate")->Iterations(1)->UseRealTime()->Unit(benchmark::kMillisecond);

//------------------------------------------------------------------------------------
// Scene overhead. range(0): nodes; range(1): 1 rasterise, 0 record-and-discard. Recording is off
// on both sides, so that only the calls themselves are paid for.
//------------------------------------------------------------------------------------
struct plain {
    Rectangle r;
    Color c;
};

// Spread over the 500 by 500 window, small enough that rendering does not swamp the calls.
plain layout(int i)
{
    const auto b = static_cast<unsigned char>(i * 7);
    return {Rectangle{float(i * 37 % 480), float(i * 53 % 480), 16.0f, 12.0f},
            Color{static_cast<unsigned char>(255 - b), 128, b, 255}};
}

void scene(benchmark::State &st)
{
    const int n = static_cast<int>(st.range(0));
    const bool raster = st.range(1) != 0;
    vellix::harness::setrecording(false);
    vellix::harness::setrasterise(raster);

    std::vector<std::unique_ptr<colored>> owned;
    vellix::scene s;
    std::vector<plain> rects;
    for (int i = 0; i < n; i++) {
        const plain p = layout(i);
        owned.push_back(std::make_unique<colored>(p.c, p.r.x, p.r.y, p.r.width, p.r.height));
        s.nodes.push_back(owned.back().get());
        rects.push_back(p);
    }
    s.boot();
    // About a millisecond per block where a pass is short.
    const long calls = raster ? 1 : std::max(1, 50000 / n);
    paired(
        st, calls,
        [&] {
            s.tick();
            s.draw();
        },
        // Cast as a raylib program casts: the engine's checked conversion (toint) is part of
        // what the ratio measures.
        [&] {
            ClearBackground(BLANK);
            BeginDrawing();
            for (const plain &p : rects)
                DrawRectangle(static_cast<int>(p.r.x), static_cast<int>(p.r.y), static_cast<int>(p.r.width),
                              static_cast<int>(p.r.height), p.c);
            EndDrawing();
        });
    s.exit();
}

// Fixed pair counts: about a second each, the rendered 10,000 in fewer pairs of longer blocks.
BENCHMARK(scene)
    ->Name("scene")
    ->Args({1000, 0})
    ->Args({10000, 0})
    ->Args({1000, 1})
    ->Iterations(200)
    ->Unit(benchmark::kMillisecond);
BENCHMARK(scene)->Name("scene")->Args({10000, 1})->Iterations(40)->Unit(benchmark::kMillisecond);

//------------------------------------------------------------------------------------
// text's result. range(0): 0 content unchanged between ticks, 1 changed before every tick. One
// tick of a node of 640,000 short lines against ten ticks of one of 64,000: the same bytes, so
// the ratio stays near 1 while a tick is linear in the content, and nears 10 if it is quadratic.
//------------------------------------------------------------------------------------
void textresult(benchmark::State &st)
{
    auto lines = [](int n) {
        std::string s;
        for (int i = 0; i < n; i++) s += "line\n";
        return s;
    };
    vellix::nodes::twod::text big(nullptr, vellix::DEFAULT, 0, 0, 0, 0, 20, lines(640000));
    vellix::nodes::twod::text small(nullptr, vellix::DEFAULT, 0, 0, 0, 0, 20, lines(64000));
    const bool changing = st.range(0) == 1;
    std::size_t flips = 0;
    auto tick = [&](vellix::nodes::twod::text &t) {
        if (changing) t.content[(flips++ * 7919) % t.content.size()] ^= 1;   // a letter or a line feed
        t.tick();
    };
    paired(
        st, 2, [&] { tick(big); },
        [&] {
            for (int i = 0; i < 10; i++) tick(small);
        });
}

BENCHMARK(textresult)->Name("textresult")->Arg(0)->Arg(1)->Iterations(20)->Unit(benchmark::kMillisecond);

std::string ns(double v)
{
    return vxbench::fixed(v, v < 100 ? 1 : 0) + " ns";
}

std::string us(double v)
{
    return vxbench::fixed(v / 1000.0, 1) + " us";
}

} // namespace

int main(int argc, char **argv)
{
    vxbench::openheadless();
    auto m = vxbench::runall(argc, argv);
    bool met = true;

    const std::pair<const char *, const char *> ticks[] = {{"shouldtick", "tick/0"}, {"shouldtickfixed", "tick/1"}};
    for (const auto &[test, key] : ticks) {
        const auto &t = m[key];
        if (t.ns.empty()) continue;
        const double r = t.counters.at("ratio"), allocs = t.counters.at("a_allocs") + t.counters.at("b_allocs");
        met &= vxbench::figure(std::string("1. tick test ") + test + ": counter / steady_clock, per call",
                               vxbench::fixed(r, 2), "<= 0.75, no allocation", r <= 0.75 && allocs == 0,
                               ns(t.counters.at("a_ns")) + " / " + ns(t.counters.at("b_ns")) + "; allocations " +
                                   vxbench::fixed(allocs, 0));
    }

    for (int raster : {0, 1}) {
        for (int n : {1000, 10000}) {
            char key[32];
            std::snprintf(key, sizeof key, "scene/%d/%d", n, raster);
            const auto &e = m[key];
            if (e.ns.empty()) continue;
            const double r = e.counters.at("ratio");
            const double limit = raster ? 1.05 : 1.25;
            // Allocations here include the backend's (SDL's command queue grows while rendering);
            // the engine's alone are figure 3.
            met &= vxbench::figure("2. scene of " + std::string(n == 1000 ? "1,000" : "10,000") + " colored, " +
                                       (raster ? "rendered" : "calls discarded") + ": engine / hand-written",
                                   vxbench::fixed(r, 3), "<= " + vxbench::fixed(limit, 2), r <= limit,
                                   us(e.counters.at("a_ns")) + " / " + us(e.counters.at("b_ns")) +
                                       " per pass; allocations in all passes, backend's included, " +
                                       vxbench::fixed(e.counters.at("a_allocs"), 0) +
                                       " / " + vxbench::fixed(e.counters.at("b_allocs"), 0));
        }
    }
    for (int changing : {0, 1}) {
        const auto &t = m[changing ? "textresult/1" : "textresult/0"];
        if (t.ns.empty()) continue;
        const double r = t.counters.at("ratio");
        met &= vxbench::figure(std::string("8. text, content ") + (changing ? "changed" : "unchanged") +
                                   " before each tick: a tick of 640,000 lines / ten of 64,000",
                               vxbench::fixed(r, 2), "<= 2", r <= 2.0,
                               us(t.counters.at("a_ns")) + " / " + us(t.counters.at("b_ns")));
    }
    if (const auto &t = m["tickrate"]; !t.counters.empty()) {
        auto range = [&](const char *name) {
            const std::string n(name);
            return vxbench::fixed(t.counters.at(n + "_min"), 1) + " to " + vxbench::fixed(t.counters.at(n + "_max"), 1);
        };
        const double loose = t.counters.at("loose_median");
        met &= vxbench::figure("14. ticks a second, tickrate 60 at 60 frames a second: shouldtick",
                               vxbench::fixed(loose, 1), "below 60 (a minimum gap, not a rate)", loose < 59.0,
                               range("loose") + " over 3 runs of 2 s; shouldtickfixed " + range("fixed") +
                                   " in the same frames, " + range("fps") + " frames a second");
    }
    return met ? 0 : 1;
}
