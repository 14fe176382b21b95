// Heap allocations of the per-frame passes over a scene with one node of every class, and the
// texture uploads of an animated image.
//
// This executable is linked with --wrap for every raylib function that a node calls per frame
// (see CMakeLists.txt): the wrapper marks the call as the backend's, so that what the backend
// allocates is counted apart from what the engine allocates.
#include "bench.hpp"

#include <raylib.h>
#include <vellix/harness.hpp>
#include <vellix/program.hpp>
#include <vellix/scenes/node2d.hpp>
#include <vellix/scenes/scene.hpp>

#include <cstdio>
#include <filesystem>
#include <string>
#include <unistd.h>

//------------------------------------------------------------------------------------
// The wrapped raylib calls
//------------------------------------------------------------------------------------
namespace {

// Allocations made inside each wrapped function, counted at the outermost wrapped call only
// (DrawTextEx may call MeasureTextEx), so that a backend that allocates can be told where.
struct tally {
    // The macro passes the stringised function name, a literal, so the pointer stays valid for the
    // whole run; it ends up in the counter name "in " plus this.
    const char *name;
    std::uint64_t allocs = 0;
    tally *next;
};
// Constant-initialised, so it is already null when the register_tally constructors push onto it
// during dynamic initialisation.
tally *tallies = nullptr;
// Number of wrapped calls open at the moment. It is one plain int shared by all wrappers, so
// wrapped calls must come from a single thread.
int wrapdepth = 0;

// Pushes a tally onto the front of the list as a side effect of constructing a namespace-scope
// object, so every wrapper is listed before main starts. The list links the tallies in place,
// hence they must be static objects.
struct register_tally {
    explicit register_tally(tally &t) { t.next = tallies, tallies = &t; }
};

// Stands on the stack of a wrapper for the length of the real call. Example: DrawTextEx opens with
// guarded at 5 and calls MeasureTextEx, which allocates twice; the inner destructor leaves the
// depth at 1 and adds nothing, and the outer one reaches 0 and books 7 - 5 = 2 to DrawTextEx.
struct wrapped {
    tally &t;
    std::uint64_t before;
    // Being a member, it outlives the destructor's body, so the total is read while the region is
    // still open.
    vxbench::guard g;
    explicit wrapped(tally &t) : t(t), before(vxbench::counted().guarded) { wrapdepth++; }
    ~wrapped()
    {
        // The difference makes sense only if counting was not restarted during the call, because
        // countallocations(true) resets the total.
        if (--wrapdepth == 0) t.allocs += vxbench::counted().guarded - before;
    }
};

} // namespace

// With --wrap, the linker sends references to name to __wrap_name and resolves __real_name to the
// original. Both need extern "C" to keep those exact symbols. The return statement also serves
// void functions, since C++ lets them return a void expression, and vxw is destroyed after the
// real call has finished.
#define VXWRAP(ret, name, params, args)                                                                 \
    namespace {                                                                                         \
    tally tally_##name{#name, 0, nullptr};                                                              \
    register_tally register_##name(tally_##name);                                                       \
    }                                                                                                   \
    extern "C" ret __real_##name params;                                                                \
    extern "C" ret __wrap_##name params                                                                 \
    {                                                                                                   \
        wrapped vxw(tally_##name);                                                                      \
        return __real_##name args;                                                                      \
    }

// Parameter lists must match raylib's declarations exactly: C linkage carries no types, so the
// linker would accept a mismatch silently. A function added here needs its --wrap option too, or
// its __real_ symbol stays unresolved.
VXWRAP(void, ClearBackground, (Color c), (c))
VXWRAP(void, BeginDrawing, (void), ())
VXWRAP(void, EndDrawing, (void), ())
VXWRAP(void, DrawRectangle, (int x, int y, int w, int h, Color c), (x, y, w, h, c))
VXWRAP(void, DrawTexture, (Texture2D t, int x, int y, Color c), (t, x, y, c))
VXWRAP(void, DrawTextEx, (Font f, const char *s, Vector2 p, float size, float sp, Color c), (f, s, p, size, sp, c))
VXWRAP(Vector2, MeasureTextEx, (Font f, const char *s, float size, float sp), (f, s, size, sp))
VXWRAP(int, MeasureText, (const char *s, int size), (s, size))
VXWRAP(Font, GetFontDefault, (void), ())
VXWRAP(Vector2, GetMousePosition, (void), ())
VXWRAP(bool, IsMouseButtonPressed, (int b), (b))
VXWRAP(bool, IsMouseButtonDown, (int b), (b))
VXWRAP(bool, CheckCollisionPointRec, (Vector2 p, Rectangle r), (p, r))
VXWRAP(int, GetCharPressed, (void), ())
VXWRAP(bool, IsKeyPressed, (int k), (k))
VXWRAP(int, GetScreenWidth, (void), ())
VXWRAP(int, GetScreenHeight, (void), ())
VXWRAP(int, GetRenderWidth, (void), ())
VXWRAP(int, GetRenderHeight, (void), ())

namespace {
// Calls to UpdateTexture since the program started. It is never reset, so readers take
// differences.
long uploads = 0;
}

namespace {
// Written out by hand instead of through VXWRAP because this wrapper also has to bump uploads.
tally tally_UpdateTexture{"UpdateTexture", 0, nullptr};
register_tally register_UpdateTexture(tally_UpdateTexture);
} // namespace

extern "C" void __real_UpdateTexture(Texture2D t, const void *pixels);
extern "C" void __wrap_UpdateTexture(Texture2D t, const void *pixels)
{
    wrapped vxw(tally_UpdateTexture);
    uploads++;
    __real_UpdateTexture(t, pixels);
}

namespace {

namespace tw = vellix::nodes::twod;
namespace hx = vellix::harness;

// Filled in by main before the benchmarks run; both benchmarks load their animation from it.
std::string gifpath;

// The pointer rests at one point that lies in every node that reads the mouse, so that presses
// run the callbacks, focus both inputs and drag the slider.
constexpr float PX = 360.0f, PY = 120.0f;

// The scene holds pointers to the sibling members, so an object of this type must not be copied or
// moved. Declaring s last means it is destroyed before the nodes it points to.
struct everything {
    // Nodes below receive its address while it is still empty; the constructor loads it before the
    // scene boots.
    Texture2D tex{};
    tw::colored col{RED, 0, 0, 500, 500};
    tw::textured txd{&tex, 10, 10, 16, 16};
    tw::tinted tin{&tex, GREEN, 40, 10, 16, 16};
    tw::text txt{nullptr, vellix::DEFAULT, 20, 200, 100, 20, 20, "a text box\nwith a line feed"};
    tw::textfield fld{nullptr, vellix::DEFAULT, 20, 260, 150, 30, 24, "welcome to vellix!\nhehe"};
    // Spans x 300 to 400 and y 100 to 140, so the pointer at (360, 120) falls inside, as it does
    // for the other nodes placed at (300, 100).
    tw::button btn{nullptr, vellix::DEFAULT, 300, 100, 100, 40, [] {}};
    tw::button tog{&tex, vellix::DEFAULT, 300, 100, 100, 40, [] {}, true};
    tw::labeledbutton lab{"a labelled button", nullptr, vellix::DEFAULT, 300, 100, 120, 40, [] {}, 20};
    tw::slider sld{nullptr, BLUE, 300, 100, 120, 40, 0, 10, 3};
    tw::textinput in{nullptr, vellix::DEFAULT, 300, 100, 200, 40, 20};
    tw::textinputfield inf{nullptr, vellix::DEFAULT, 300, 100, 200, 60, 20};
    tw::animated anim;
    vellix::scene s;

    // Needs an open window, because it loads textures, and the GIF already on disk.
    everything() : anim(gifpath.c_str(), Vector2{400, 400}, Vector2{16, 16}, 1)
    {
        Image img = GenImageColor(16, 16, ORANGE);
        tex = LoadTextureFromImage(img);
        // The texture has its own copy of the pixels by now, so the image in main memory can go.
        UnloadImage(img);
        in.content = "typed into the single line";
        inf.content = "typed into the field\nand its second line";
        // Twelve nodes for eleven classes, since tog is a second button.
        s.nodes = {&col, &txd, &tin, &txt, &fld, &btn, &tog, &lab, &sld, &in, &inf, &anim};
        s.boot();
    }
    ~everything()
    {
        // The scene exits first, while the nodes and the texture they point to still exist.
        s.exit();
        UnloadTexture(tex);
    }
};

void pass(vellix::scene &s)
{
    s.tick();
    s.draw();
}

// One iteration is one frame; the left button is pressed anew every tenth frame.
void allocsperframe(benchmark::State &st)
{
    hx::setrecording(false);
    hx::setrasterise(true);
    everything e;
    hx::movemouse(PX, PY);
    hx::pressbutton(MOUSE_BUTTON_LEFT);
    for (int i = 0; i < 4; i++) pass(e.s);   // warm-up: the press lands, focus, first strings built

    vxbench::keeptraces(8);
    // The tallies are globals that outlive this function, so a repeated run has to start them from
    // zero.
    for (tally *t = tallies; t; t = t->next) t->allocs = 0;
    std::uint64_t own = 0, backend = 0;
    long frame = 0;
    for (auto _ : st) {
        // Queued between frames: the queue is the harness's, not a per-frame pass.
        if (frame % 10 == 8) hx::releasebutton(MOUSE_BUTTON_LEFT);
        // A new press needs a release before it: the button goes up before frame 8 and down before
        // frame 9, then stays down through frame 17. Over 500 frames that gives 50 presses.
        if (frame % 10 == 9) hx::pressbutton(MOUSE_BUTTON_LEFT);
        // Each start resets the totals, so after the pass counted() holds this frame alone and has
        // to be added up.
        vxbench::countallocations(true);
        pass(e.s);
        vxbench::countallocations(false);
        own += vxbench::counted().own;
        backend += vxbench::counted().guarded;
        frame++;
    }
    // Reported beside the figure, because a count of zero says little about the inputs if they
    // were not active.
    const bool focused = e.in.active && e.inf.active;
    // kAvgIterations divides by the iteration count: 250 allocations over 500 frames show as 0.5.
    st.counters["engine"] = benchmark::Counter(static_cast<double>(own), benchmark::Counter::kAvgIterations);
    st.counters["backend"] = benchmark::Counter(static_cast<double>(backend), benchmark::Counter::kAvgIterations);
    st.counters["focused"] = focused ? 1 : 0;
    if (own > 0) vxbench::printtraces();
    for (tally *t = tallies; t; t = t->next)
        if (t->allocs > 0)
            st.counters[std::string("in ") + t->name] =
                benchmark::Counter(static_cast<double>(t->allocs), benchmark::Counter::kAvgIterations);
}

BENCHMARK(allocsperframe)->Name("allocations/everyclass")->Iterations(500)->Unit(benchmark::kMicrosecond);

// 1,000 ticks and draws of a three-frame animation with a delay of 6, then 100 draws without a
// tick: uploads must follow frame changes exactly.
void animuploads(benchmark::State &st)
{
    hx::setrecording(false);
    hx::setrasterise(true);
    tw::animated a(gifpath.c_str(), Vector2{0, 0}, Vector2{8, 8}, 6);
    vellix::scene s;
    s.nodes = {&a};
    s.boot();
    long changes = 0, stayuploads = 0, changeuploads = 0, idleuploads = 0;
    for (auto _ : st) {
        changes = stayuploads = changeuploads = idleuploads = 0;
        for (int i = 0; i < 1000; i++) {
            const int before = a.currentframe;
            s.tick();
            const bool changed = a.currentframe != before;
            // Read after the tick, so the difference covers the draw alone.
            const long was = uploads;
            s.draw();
            changes += changed;
            (changed ? changeuploads : stayuploads) += uploads - was;
        }
        // Without a tick between these draws, whatever they upload is counted as needless.
        const long was = uploads;
        for (int i = 0; i < 100; i++) s.draw();
        idleuploads = uploads - was;
    }
    const int frames = a.frames;
    s.exit();
    st.counters["frames"] = frames;
    st.counters["changes"] = static_cast<double>(changes);
    st.counters["uploads"] = static_cast<double>(changeuploads + stayuploads);
    st.counters["staying"] = static_cast<double>(stayuploads + idleuploads);
}

BENCHMARK(animuploads)->Name("animated/uploads")->Iterations(1)->Unit(benchmark::kMillisecond);

} // namespace

// Writes the GIF and opens the window before running anything, as the benchmarks depend on both.
// Exits with 0 when the reported figures are met, 1 when one is missed and 2 when the GIF cannot
// be written.
int main(int argc, char **argv)
{
    // The process id keeps runs at the same time from sharing a file.
    gifpath = (std::filesystem::temp_directory_path() / ("vellix-bench-" + std::to_string(getpid()) + ".gif")).string();
    if (!vxbench::writegif(gifpath, 8, 8, 3, 10)) {
        std::fprintf(stderr, "cannot write %s\n", gifpath.c_str());
        return 2;
    }
    vxbench::openheadless();
    auto m = vxbench::runall(argc, argv);
    std::filesystem::remove(gifpath);
    bool met = true;

    // A benchmark left out by a filter yields an empty entry here, and its rows are skipped
    // without counting as missed. The reference survives the later lookup, since inserting into a
    // std::map does not move its elements.
    const auto &a = m["allocations/everyclass"];
    if (!a.ns.empty()) {
        const double engine = a.counters.at("engine"), backend = a.counters.at("backend");
        const std::string ctx = "one node of each of the 11 classes and a toggle button, both inputs " +
                                std::string(a.counters.at("focused") ? "focused" : "NOT focused") +
                                ", left button pressed every 10th frame";
        // Whole numbers print without decimals, others with two: 3 gives "3" and 0.5 gives "0.50".
        auto count = [](double v) { return vxbench::fixed(v, v == static_cast<double>(static_cast<long>(v)) ? 0 : 2); };
        // The &= operator does not short-circuit, so the row is printed even after an earlier
        // miss.
        met &= vxbench::figure("3. allocations per frame, engine's passes", count(engine), "0",
                               engine == 0, ctx);
        // Collects the per-function counters by their "in " prefix, giving text such as
        // "DrawTextEx 2.0, MeasureText 1.0".
        std::string where;
        for (const auto &[name, v] : a.counters)
            if (name.rfind("in ", 0) == 0)
                where += (where.empty() ? "" : ", ") + name.substr(3) + " " + vxbench::fixed(v, 1);
        met &= vxbench::figure("3. allocations per frame, backend's calls (recording off)",
                               count(backend), "0", backend == 0,
                               "the raylib calls of those passes, counted apart" +
                                   (where.empty() ? std::string() : ": " + where));
    }

    const auto &u = m["animated/uploads"];
    if (!u.ns.empty()) {
        const double changes = u.counters.at("changes"), ups = u.counters.at("uploads"),
                     staying = u.counters.at("staying");
        // The frame count is checked too, because an animation that never advanced would pass with
        // 0 uploads for 0 changes.
        const bool ok = u.counters.at("frames") == 3 && ups == changes && staying == 0;
        met &= vxbench::figure("4. animated uploads / frame changes, 1,000 ticks and draws",
                               vxbench::fixed(ups, 0) + " / " + vxbench::fixed(changes, 0),
                               "equal; 0 while a frame stays", ok,
                               vxbench::fixed(staying, 0) +
                                   " uploads while a frame stayed (100 draws without tick included)");
    }
    return met ? 0 : 1;
}
