// A user's program: its own program subclass and a scene that the program owns (changescene),
// driven by its own loop, until the window is asked to close. Run with VELLIX_HEADLESS=1
// VELLIX_HEADLESS_FRAMES=n it ends by itself; destroying the program deletes its scene.

#include <murmel/term.hpp>
#include <vellix/program.hpp>
#include <vellix/scenes/node2d.hpp>
#include <vellix/scenes/scene.hpp>

#include <raylib.h>
#include <raymath.h>
#if OUTSIDE_HARNESS
#include <vellix/harness.hpp>
#endif

#include <cstdio>

class outside : public vellix::program {
public:
    vellix::nodes::twod::colored back{Color{10, 20, 30, 255}, 0, 0, 64, 48};

    const char *CONF() override { return "outside.tdf"; }
    void boot() override
    {
        InitWindow(64, 48, "outside");
        tickrate = static_cast<int>(Lerp(0, 120, 0.5f));   // 60, through the installed raymath.h
        auto *s = new vellix::scene;
        s->nodes = {&back};
        changescene(s);
    }
    void tick() override
    {
        if (shouldtickfixed()) currentscene->tick();
    }
    void draw() override { currentscene->draw(); }
    void exit() override { currentscene->exit(); }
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
