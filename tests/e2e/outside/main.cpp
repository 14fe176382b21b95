// A user's program: its own program subclass and scene, driven by its own loop, until the window
// is asked to close. Run with VELLIX_HEADLESS=1 VELLIX_HEADLESS_FRAMES=n it ends by itself.

#include <murmel/term.hpp>
#include <vellix/program.hpp>
#include <vellix/scenes/node2d.hpp>
#include <vellix/scenes/scene.hpp>

#include <raylib.h>
#if OUTSIDE_HARNESS
#include <vellix/harness.hpp>
#endif

#include <cstdio>

class outside : public vellix::program {
public:
    vellix::scene s;
    vellix::nodes::twod::colored back{Color{10, 20, 30, 255}, 0, 0, 64, 48};

    const char *CONF() override { return "outside.tdf"; }
    void boot() override
    {
        InitWindow(64, 48, "outside");
        tickrate = 60;
        s.nodes = {&back};
        s.boot();
    }
    void tick() override
    {
        if (shouldtickfixed()) s.tick();
    }
    void draw() override { s.draw(); }
    void exit() override { s.exit(); }
};

murmel::ErrorLevel murmel::level(6);

int main()
{
    outside app;
    app.boot();
    long frames = 0;
    while (!WindowShouldClose()) {
        app.tick();
        app.draw();
        frames++;
    }
    app.exit();
    std::printf("outside: %ld frames\n", frames);
#if OUTSIDE_HARNESS
    const Color p = vellix::harness::pixel(32, 24);
    std::printf("outside: pixel %d %d %d %d\n", p.r, p.g, p.b, p.a);
#endif
    return 0;
}
