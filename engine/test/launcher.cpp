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

murmel::ErrorLevel murmel::level(6);

int main(int, char **)
{
    murmel::startup("vellix test", "1.0");
    launcher app;
    app.boot();
    while (!WindowShouldClose()) {
        app.tick();
        app.draw();
    }
    app.exit();
    return 0;
}
