// The demo: a 500 by 500 window titled "test", paced at the monitor's refresh rate, showing one
// scene until the window is asked to close (window system or Escape).

#include <vellix/program.hpp>
#include <vellix/scenes/node2d.hpp>
#include <vellix/scenes/nodes.hpp>
#include <vellix/scenes/scene.hpp>
#include <murmel/term.hpp>

#include <raylib.h>

#include <utility>
#include <vector>

namespace {

// raylib reports 0 when it cannot find the monitor or its mode; 0 would stop the tick clock.
int refreshrate()
{
    const int hz = GetMonitorRefreshRate(GetCurrentMonitor());
    return hz > 0 ? hz : 60;
}

} // namespace

class launcher : public vellix::program {
public:
    bool vsync = true;   // vertical sync is asked for in boot regardless
    vellix::scene s;

    const char *CONF() override { return "test.tdf"; }

    void boot() override
    {
        SetConfigFlags(FLAG_VSYNC_HINT);
        InitWindow(500, 500, "test");
        SetTargetFPS(refreshrate());
        tickrate = refreshrate();

        // The demo's scene, in boot, tick, draw and exit order.
        std::vector<vellix::nodes::node *> list{
            new vellix::nodes::twod::colored(WHITE, 0, 0, 500, 500),
            new vellix::nodes::twod::textfield(nullptr, vellix::DEFAULT, 100, 100, 220, 32, 32,
                                               "welcome to vellix!\nhehe"),
        };
        s.nodes = std::move(list);

        s.boot();
    }

    void tick() override
    {
        if (shouldtick()) s.tick();
    }

    void draw() override { s.draw(); }

    void exit() override { s.exit(); }
};

// The entry point's work, from the banner to the exit, for the program class app (the demo's
// launcher; a test may give a class derived from it, and defines VELLIX_LAUNCHER_NO_MAIN to
// include this source without its main and its log level).
template <class app = launcher>
int demo()
{
    murmel::startup("vellix test", "1.0");
    app a;
    a.boot();
    while (!WindowShouldClose()) {
        a.tick();
        a.draw();
    }
    a.exit();
    return 0;
}

#ifndef VELLIX_LAUNCHER_NO_MAIN
murmel::ErrorLevel murmel::level(6);

int main(int, char **)
{
    return demo();
}
#endif
