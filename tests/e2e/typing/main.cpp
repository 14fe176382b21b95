// A program as a user writes one, for typing.sh: one single-line input in a window, ticked once
// a frame (tickrate equal to the frame rate). Click the input, type, press Escape: at its end it
// prints what was typed, as
//   typed: "..."
// With the argument "shouldtick" it ticks with shouldtick instead of shouldtickfixed, and so
// skips the ticks of frames that come a little early: the input must lose nothing either way.
// With "rest" it rests (program::rest) while nothing happens, so that each key has to wake it.

#include <murmel/term.hpp>
#include <vellix/program.hpp>
#include <vellix/scenes/node2d.hpp>
#include <vellix/scenes/scene.hpp>

#include <raylib.h>

#include <cstdio>
#include <cstring>

class typing : public vellix::program {
public:
    vellix::scene s;
    vellix::nodes::twod::colored back{Color{30, 34, 40, 255}, 0, 0, 400, 100};
    vellix::nodes::twod::textinput line{nullptr, vellix::DEFAULT, 20, 30, 360, 40, 20};
    bool fixed = true;
    bool resting = false;

    const char *CONF() override { return "typing.tdf"; }
    void boot() override
    {
        SetConfigFlags(FLAG_VSYNC_HINT);
        InitWindow(400, 100, "vellix typing");
        const int hz = GetMonitorRefreshRate(GetCurrentMonitor());
        SetTargetFPS(hz > 0 ? hz : 60);
        tickrate = hz > 0 ? hz : 60;
        s.nodes = {&back, &line};
        s.boot();
    }
    void tick() override
    {
        if (resting) rest(&s);
        if (fixed ? shouldtickfixed() : shouldtick()) s.tick();
    }
    void draw() override { s.draw(); }
    void exit() override
    {
        s.exit();
        std::printf("typed: \"%s\"\n", line.content.c_str());
    }
};

murmel::ErrorLevel murmel::level(6);

int main(int argc, char **argv)
{
    typing app;
    app.fixed = !(argc > 1 && std::strcmp(argv[1], "shouldtick") == 0);
    app.resting = argc > 1 && std::strcmp(argv[1], "rest") == 0;
    app.boot();
    while (!WindowShouldClose()) {
        app.tick();
        app.draw();
    }
    app.exit();
    return 0;
}
