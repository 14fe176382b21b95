// Idle waiting: when program::rest lets a program sleep, and what wakes it. On virtual time rest
// never waits, so each frame here says whether it would have rested ('R') or ran awake ('.').
#include "gifwriter.hpp"
#include "vxtest.hpp"

#include <vellix/program.hpp>
#include <vellix/scenes/node2d.hpp>
#include <vellix/scenes/scene.hpp>

#include <algorithm>
#include <cmath>
#include <functional>
#include <limits>
#include <optional>
#include <string>

namespace vh = vellix::harness;
namespace twod = vellix::nodes::twod;

class resting : public headless {};

namespace {

struct idler : vellix::program {
    vellix::scene s;
    bool rested = false;
    int clicks = 0;
    twod::button button{nullptr, vellix::DEFAULT, 10, 10, 40, 30, [this] { clicks++; }};
    twod::textinput input{nullptr, vellix::DEFAULT, 10, 100, 200, 30, 20};
    std::optional<twod::animated> spinner;

    explicit idler(int rate = 60) { tickrate = rate; }
    const char *CONF() override { return ""; }
    void boot() override
    {
        s.nodes = {&button, &input};
        if (spinner) s.nodes.push_back(&*spinner);
        s.boot();
    }
    void tick() override
    {
        rested = rest(&s);
        if (shouldtickfixed()) s.tick();
    }
    void draw() override { s.draw(); }
    void exit() override { s.exit(); }

    // n frames, one letter each.
    std::string frames(int n)
    {
        std::string out;
        for (int i = 0; i < n; i++) {
            tick();
            draw();
            out += rested ? 'R' : '.';
        }
        return out;
    }
};

} // namespace

// A program left alone rests; each kind of input wakes it for the frame that reads it and one
// more, and the input does what it does when awake.
TEST_F(resting, inputwakesit)
{
    struct kind {
        const char *name;
        std::function<void()> give;
        const char *pattern;      // from the frame whose poll delivers the input on
    };
    const kind kinds[] = {
        {"key", [] { vh::presskey(KEY_B); }, "R..RR"},
        {"character", [] { vh::typechar('x'); }, "R..RR"},
        {"pointer move", [] { vh::movemouse(300, 300); }, "R..RR"},
        {"wheel", [] { vh::movewheel(0, 1); }, "R..RR"},
        {"click: press, then release a poll later", [] { vh::click(20, 20); }, "R...RR"},
    };
    for (const kind &k : kinds) {
        SCOPED_TRACE(k.name);
        idler app;
        app.boot();
        app.frames(4);
        EXPECT_EQ(app.frames(3), "RRR");
        k.give();
        EXPECT_EQ(app.frames(int(std::string(k.pattern).size())), k.pattern);
        EXPECT_EQ(app.clicks, std::string(k.name).rfind("click", 0) == 0 ? 1 : 0);
        app.exit();
    }
}

// What is typed reaches a text input at its next tick: with ticks slower than frames the program
// stays awake until that tick has come, and the text is there.
TEST_F(resting, inputwaitsforatick)
{
    idler app(20);                                  // a tick every third frame
    app.boot();
    vh::click(20, 110);                             // focus the input
    app.frames(12);
    EXPECT_EQ(app.frames(3), "RRR");
    vh::typechar('q');
    // Awake from the frame that reads it to the one after the tick that applies it.
    EXPECT_EQ(app.frames(8), "R...RRRR");
    EXPECT_EQ(app.input.content, "q");
    app.exit();
}

// wakein: one frame awake at the time asked for (the earliest of several), at once for a time
// already past or not a number, and rest again afterwards.
TEST_F(resting, wakeinasksforaframe)
{
    struct request {
        const char *name;
        std::function<void()> ask;
        int awakeat;              // the frame that runs awake
    };
    const double NaN = std::numeric_limits<double>::quiet_NaN();
    const request requests[] = {
        {"0.1 s: six frames of 1/60 s", [] { vellix::wakein(0.1); }, 6},
        {"the earliest of two", [] { vellix::wakein(0.5); vellix::wakein(0.05); }, 3},
        {"the earliest of two, asked the other way", [] { vellix::wakein(0.05); vellix::wakein(0.5); }, 3},
        {"past", [] { vellix::wakein(-3); }, 0},
        {"not a number", [NaN] { vellix::wakein(NaN); }, 0},
        {"infinite: never", [] { vellix::wakein(std::numeric_limits<double>::infinity()); }, -1},
    };
    for (const request &r : requests) {
        SCOPED_TRACE(r.name);
        idler app;
        app.boot();
        app.frames(6);
        r.ask();
        std::string expect(12, 'R');
        if (r.awakeat >= 0) expect[std::size_t(r.awakeat)] = '.';
        EXPECT_EQ(app.frames(12), expect);
        app.exit();
    }
}

// An animated node wakes the program for the tick that changes its frame, and for no other; the
// animation itself runs as it does awake.
TEST_F(resting, animationwakesitforitsframes)
{
    std::vector<gifwriter::frame> frames;
    for (Color c : {RED, GREEN, BLUE}) frames.push_back(gifwriter::solid(4, 4, c));
    const std::string file = tmppath("rest.gif");
    ASSERT_TRUE(gifwriter::save(file, gifwriter::encode(4, 4, frames)));

    idler app;
    app.spinner.emplace(file.c_str(), Vector2{300, 300}, Vector2{4, 4}, 6);
    app.boot();
    app.frames(4);
    int changes = 0, seen = app.spinner->currentframe;
    std::string awake;
    for (int i = 0; i < 24; i++) {
        awake += app.frames(1);
        if (app.spinner->currentframe != seen) {
            changes++;
            seen = app.spinner->currentframe;
            EXPECT_EQ(awake.back(), '.') << "the frame changed while resting, at " << i;
        }
    }
    EXPECT_EQ(changes, 4);
    EXPECT_EQ(std::count(awake.begin(), awake.end(), '.'), 4) << awake;
    app.exit();
    // A released node plays nothing: nothing to wake for.
    EXPECT_EQ(app.spinner->ticksuntilnextframe(), 0);
}

// A progress bar that sweeps moves on the clock, so a program with one never rests; a bar that
// shows a part done is still.
TEST_F(resting, sweepingprogressbarkeepsitawake)
{
    for (bool sweeping : {false, true}) {
        SCOPED_TRACE(sweeping ? "sweeping" : "a part done");
        idler app;
        twod::progressbar bar(nullptr, vellix::DEFAULT, 10, 200, 200, 20, 0, 1, 0.5f);
        bar.indeterminate = sweeping;
        app.boot();
        app.s.nodes.push_back(&bar);
        app.frames(4);
        EXPECT_EQ(app.frames(6), sweeping ? "......" : "RRRRRR");
        app.exit();
    }
}

// Without a window there is nothing to wait in.
TEST(restingwithoutwindow, doesnotrest)
{
    idler app;
    EXPECT_FALSE(app.rest(&app.s));
}

// The backend's event wait never waits in a headless window: a poll with EnableEventWaiting on
// delivers what was queued and returns, and every frame lasts its virtual frame time, no more.
TEST_F(resting, headlesseventwaitreturnsatonce)
{
    EnableEventWaiting();
    const double t0 = GetTime();
    vh::typechar('z');
    BeginDrawing();
    EndDrawing();
    EXPECT_EQ(GetCharPressed(), 'z');
    for (int i = 0; i < 2; i++) {
        BeginDrawing();
        EndDrawing();
    }
    PollInputEvents();                              // nothing queued: still no wait
    DisableEventWaiting();
    EXPECT_NEAR(GetTime() - t0, 3 / 60.0, 1e-6);
    EXPECT_TRUE(vh::isvirtualtime());
}
