// A form as a user writes one, for focus.sh: a single-line text input, a button and a line edit
// with a focus node, ticked once a frame. Click the input, type, Tab on to the line edit, type,
// press Escape: at its end it prints what each holds and how often the button was pressed, as
//   input: "..."
//   lineedit: "..."
//   clicks: n
// With the argument "shouldtick" it ticks with shouldtick, which skips the ticks of frames that
// come a little early.

#include <murmel/term.hpp>
#include <vellix/program.hpp>
#include <vellix/scenes/node2d.hpp>
#include <vellix/scenes/scene.hpp>
#include <vellix/scenes/themes.hpp>

#include <raylib.h>

#include <cstdio>
#include <cstring>
#include <memory>

namespace twod = vellix::nodes::twod;

class form : public vellix::program {
public:
    vellix::scene s;
    std::unique_ptr<twod::colored> back;
    std::unique_ptr<twod::textinput> input;
    std::unique_ptr<twod::labeledbutton> go;
    std::unique_ptr<twod::lineedit> edit;
    std::unique_ptr<twod::focus> keys;
    int clicks = 0;
    bool fixed = true;

    const char *CONF() override { return "focus.tdf"; }
    void boot() override
    {
        SetConfigFlags(FLAG_VSYNC_HINT);
        InitWindow(400, 200, "vellix focus");
        const int hz = GetMonitorRefreshRate(GetCurrentMonitor());
        SetTargetFPS(hz > 0 ? hz : 60);
        tickrate = hz > 0 ? hz : 60;
        vellix::theme *t = vellix::light();
        back = std::make_unique<twod::colored>(Color{230, 230, 230, 255}, 0, 0, 400, 200);
        input = std::make_unique<twod::textinput>(nullptr, t, 20, 30, 360, 30, 20);
        go = std::make_unique<twod::labeledbutton>("go", nullptr, t, 20, 80, 80, 30, [this] { clicks++; }, 20);
        edit = std::make_unique<twod::lineedit>(nullptr, t, 20, 130, 360, 30, 20);
        keys = std::make_unique<twod::focus>(t, &s);
        s.nodes = {back.get(), input.get(), go.get(), edit.get(), keys.get()};
        s.boot();
    }
    void tick() override
    {
        if (fixed ? shouldtickfixed() : shouldtick()) s.tick();
    }
    void draw() override { s.draw(); }
    void exit() override
    {
        s.exit();
        std::printf("input: \"%s\"\nlineedit: \"%s\"\nclicks: %d\n", input->content.c_str(), edit->value().c_str(),
                    clicks);
    }
};

murmel::ErrorLevel murmel::level(6);

int main(int argc, char **argv)
{
    form app;
    app.fixed = !(argc > 1 && std::strcmp(argv[1], "shouldtick") == 0);
    app.boot();
    while (!WindowShouldClose()) {
        app.tick();
        app.draw();
    }
    app.exit();
    return 0;
}
