// The editing boxes at two lengths of text: a frame of a box holding a megabyte against the same
// frame of a box holding a kilobyte, idle, focused and typing one character a frame (in the
// middle of the text, after 100 frames of it). The cost of a frame should be set by what is in
// view, not by the length of the text.
#include "bench.hpp"

#include <raylib.h>
#include <vellix/harness.hpp>
#include <vellix/scenes/themes.hpp>
#include <vellix/scenes/twod/edit.hpp>

#include <algorithm>
#include <chrono>
#include <memory>
#include <string>
#include <vector>

namespace hx = vellix::harness;
using vellix::nodes::twod::editbox;
using vellix::nodes::twod::lineedit;
using vellix::nodes::twod::textedit;

namespace {

constexpr std::size_t SMALL = 1000, LARGE = 1000000;

// Words of varied length; in lines of about sixty characters for a textedit.
std::string content(std::size_t bytes, bool lines)
{
    static const char *const words[] = {"edit", "a", "box", "of", "text", "that", "scrolls", "and", "wraps", "never"};
    std::string t;
    std::size_t col = 0, i = 0;
    while (t.size() < bytes) {
        const std::string w = words[i++ % 10];
        t += w;
        col += w.size() + 1;
        if (lines && col > 60) {
            t += '\n';
            col = 0;
        } else {
            t += ' ';
        }
    }
    t.resize(bytes);
    return t;
}

std::unique_ptr<editbox> makebox(bool multi, std::size_t bytes)
{
    std::unique_ptr<editbox> b;
    if (multi) b = std::make_unique<textedit>(nullptr, vellix::light(), 50, 50, 400, 300, 20, content(bytes, true));
    else b = std::make_unique<lineedit>(nullptr, vellix::light(), 50, 50, 400, 30, 20, content(bytes, false));
    return b;
}

enum state { IDLE, FOCUSED, TYPING };

void frame(editbox &b, bool typing)
{
    if (typing) hx::typechar('x');   // delivered by this frame's poll, typed in the next
    BeginDrawing();
    ClearBackground(WHITE);
    b.draw();
    EndDrawing();
}

// range(0): 0 lineedit, 1 textedit; range(1): the state; range(2): 1 rendered, 0 calls
// discarded (the box's own cost alone). The two boxes run in alternating blocks of frames, so
// that a slow spell of the machine falls on both alike.
void boxes(benchmark::State &st)
{
    const bool multi = st.range(0) != 0;
    const auto what = static_cast<state>(st.range(1));
    hx::setrasterise(st.range(2) != 0);
    auto small = makebox(multi, SMALL), large = makebox(multi, LARGE);
    for (editbox *b : {small.get(), large.get()}) {
        b->focused = what != IDLE;
        b->edit.setcaret(b->value().size() / 2);   // typing in the middle of the text
        // Steady state: typing has been going on for a while (the text's first growth is past).
        for (int i = 0; i < (what == TYPING ? 100 : 2); i++) frame(*b, what == TYPING);
    }
    constexpr int BLOCK = 10;
    std::vector<double> ts, tl, ratios;
    double allocframes = 0;
    const auto block = [&](editbox &b, bool count) {
        const auto t0 = std::chrono::steady_clock::now();
        for (int i = 0; i < BLOCK; i++) {
            if (count) vxbench::countallocations(true);
            frame(b, what == TYPING);
            if (count) {
                vxbench::countallocations(false);
                if (vxbench::counted().own > 0) allocframes++;
            }
        }
        const auto t1 = std::chrono::steady_clock::now();
        return std::chrono::duration<double, std::nano>(t1 - t0).count() / BLOCK;
    };
    bool flip = false;
    for (auto _ : st) {
        double a, b;
        if (flip) {
            b = block(*large, true);
            a = block(*small, false);
        } else {
            a = block(*small, false);
            b = block(*large, true);
        }
        flip = !flip;
        ts.push_back(a);
        tl.push_back(b);
        ratios.push_back(b / a);
    }
    const auto median = [](std::vector<double> v) {
        std::sort(v.begin(), v.end());
        return v.empty() ? 0.0 : v[v.size() / 2];
    };
    st.counters["small_ns"] = median(ts);
    st.counters["large_ns"] = median(tl);
    st.counters["ratio"] = median(ratios);
    st.counters["allocframes"] = allocframes;
    st.counters["frames"] = static_cast<double>(tl.size() * BLOCK);
    hx::setrasterise(true);
}

BENCHMARK(boxes)
    ->Name("edit")
    ->ArgsProduct({{0, 1}, {IDLE, FOCUSED, TYPING}, {1, 0}})
    ->Iterations(60)
    ->Unit(benchmark::kMillisecond);

// Scissor pairs in a frame of a box whose text fits, and of one whose text overflows.
int scissors(bool overflow)
{
    auto b = makebox(true, overflow ? 100000 : 40);
    b->focused = true;
    frame(*b, false);
    hx::setrecording(true);
    frame(*b, false);
    const int n = static_cast<int>(hx::named(hx::lastframe(), "BeginScissorMode").size());
    hx::setrecording(false);
    hx::clearrecord();
    return n;
}

} // namespace

int main(int argc, char **argv)
{
    vxbench::openheadless();
    auto m = vxbench::runall(argc, argv);
    bool met = true, ran = true;
    const char *kinds[] = {"lineedit", "textedit"};
    const char *states[] = {"idle", "focused", "typing one character a frame"};
    // The figures are of rendered frames, what a frame costs; the runs with the calls discarded
    // (edit/*/*/0) show the boxes' own cost in the console only.
    for (int k = 0; k < 2; k++) {
        for (int s = 0; s < 3; s++) {
            const std::string key = "edit/" + std::to_string(k) + "/" + std::to_string(s) + "/1";
            const std::string name = std::string("12. ") + kinds[k] + ", " + states[s] + ": frame at 1 MB / at 1 kB";
            const double bound = s == TYPING ? 2.0 : 1.5;
            const std::string target = "<= " + vxbench::fixed(bound, 1) + (s == TYPING ? ", no allocation" : "");
            auto it = m.find(key);
            if (it == m.end() || it->second.counters.empty()) {
                vxbench::unmeasured(name, target, "did not run");
                ran = false;
                continue;
            }
            const auto &c = it->second.counters;
            const double ratio = c.at("ratio");
            const bool ok = ratio <= bound && (s != TYPING || c.at("allocframes") == 0);
            met &= vxbench::figure(name, vxbench::fixed(ratio, 2), target, ok,
                                   vxbench::fixed(c.at("large_ns") / 1000, 1) + " us / " +
                                       vxbench::fixed(c.at("small_ns") / 1000, 1) + " us; frames of the 1 MB box that allocated " +
                                       vxbench::fixed(c.at("allocframes"), 0) + " of " + vxbench::fixed(c.at("frames"), 0));
        }
    }
    const int fits = scissors(false), overflows = scissors(true);
    met &= vxbench::figure("12. scissor pairs in a frame of a textedit whose text fits", std::to_string(fits), "0",
                           fits == 0, std::to_string(overflows) + " when its text overflows");
    return !ran ? 2 : met ? 0 : 1;
}
