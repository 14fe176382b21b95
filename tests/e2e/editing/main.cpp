// A program for editing.sh: one textedit in a window, as a user writes one. At its end it prints
// the first line of its text, the selection, how many lines the view is scrolled down, the
// caret and whether the box still has the focus:
//   first: "..."  selection: "..."  scrolled: N  caret: N  focused: 0|1
// (one line each).

#include <murmel/term.hpp>
#include <vellix/program.hpp>
#include <vellix/scenes/node2d.hpp>
#include <vellix/scenes/scene.hpp>
#include <vellix/scenes/themes.hpp>

#include <raylib.h>

#include <cmath>
#include <cstdio>
#include <optional>
#include <string>

class editing : public vellix::program {
public:
    vellix::scene s;
    std::optional<vellix::nodes::twod::textedit> box;

    const char *CONF() override { return "editing.tdf"; }
    void boot() override
    {
        SetConfigFlags(FLAG_VSYNC_HINT);
        InitWindow(400, 240, "vellix editing");
        const int hz = GetMonitorRefreshRate(GetCurrentMonitor());
        SetTargetFPS(hz > 0 ? hz : 60);
        tickrate = hz > 0 ? hz : 60;
        std::string text = "abcdef\nx\nabcdef";
        for (int i = 0; i < 30; i++) text += "\nline " + std::to_string(i);
        box.emplace(nullptr, vellix::light(), 10, 10, 380, 220, 20, text);
        s.nodes = {&*box};
        s.boot();
    }
    void tick() override
    {
        if (shouldtickfixed()) s.tick();
    }
    void draw() override { s.draw(); }
    void exit() override
    {
        s.exit();
        const std::string &t = box->value();
        std::printf("first: \"%s\"\n", t.substr(0, t.find('\n')).c_str());
        std::printf("selection: \"%s\"\n", std::string(box->edit.selection()).c_str());
        std::printf("scrolled: %d\n", static_cast<int>(std::lround(box->scroll.y / box->lineheight())));
        std::printf("caret: %zu\n", box->edit.caret());
        std::printf("focused: %d\n", box->focused ? 1 : 0);
    }
};

murmel::ErrorLevel murmel::level(6);

int main()
{
    editing app;
    app.boot();
    while (!WindowShouldClose()) {
        app.tick();
        app.draw();
    }
    app.exit();
    return 0;
}
