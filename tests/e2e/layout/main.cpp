// A resizable window laid out by a column holding a row (a button beside a line edit that takes
// the width left) over a text edit that takes the height left, for layout.sh: the user resizes
// the window, and clicks and types where the widgets now lie. At its end (Escape) it prints the
// window's size, each widget's rectangle, the button's presses and what each box holds.

#include <murmel/term.hpp>
#include <vellix/program.hpp>
#include <vellix/scenes/node2d.hpp>
#include <vellix/scenes/scene.hpp>
#include <vellix/scenes/themes.hpp>

#include <raylib.h>

#include <cstdio>
#include <memory>

namespace twod = vellix::nodes::twod;

class window : public vellix::program {
public:
    vellix::scene s;
    std::unique_ptr<twod::column> page;
    std::unique_ptr<twod::row> bar;
    std::unique_ptr<twod::labeledbutton> add;
    std::unique_ptr<twod::lineedit> name;
    std::unique_ptr<twod::textedit> notes;
    std::unique_ptr<twod::focus> keys;
    int presses = 0;

    const char *CONF() override { return "layout.tdf"; }

    void boot() override
    {
        SetConfigFlags(FLAG_WINDOW_RESIZABLE | FLAG_VSYNC_HINT);
        InitWindow(400, 300, "vellix layout");
        SetWindowPosition(40, 40);
        SetTargetFPS(60);
        tickrate = 60;
        vellix::theme *t = vellix::light();
        add = std::make_unique<twod::labeledbutton>("add", nullptr, t, 0, 0, 80, 30, [this] { presses++; }, 20);
        name = std::make_unique<twod::lineedit>(nullptr, t, 0, 0, 100, 30, 20);
        notes = std::make_unique<twod::textedit>(nullptr, t, 0, 0, 100, 100, 20);
        bar = std::make_unique<twod::row>(0, 0, 100, 30, 0, 6);
        bar->add(add.get());
        bar->add(name.get(), 1);
        page = std::make_unique<twod::column>(10, 8);
        page->add(bar.get());
        page->add(notes.get(), 1);
        keys = std::make_unique<twod::focus>(t, &s);
        s.nodes = {page.get(), add.get(), name.get(), notes.get(), keys.get()};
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
        auto at = [](const char *what, const twod::rect &r) {
            std::printf("%s: %.0f %.0f %.0f %.0f\n", what, r.pos.x, r.pos.y, r.size.x, r.size.y);
        };
        std::printf("window: %d %d\n", GetScreenWidth(), GetScreenHeight());
        at("add", *add);
        at("name", *name);
        at("notes", *notes);
        std::printf("presses: %d\n", presses);
        std::printf("name: \"%s\"\n", name->edit.value().c_str());
        std::printf("notes: \"%s\"\n", notes->edit.value().c_str());
    }
};

murmel::ErrorLevel murmel::level(6);

int main()
{
    window app;
    app.boot();
    while (!WindowShouldClose()) {
        app.tick();
        app.draw();
    }
    app.exit();
    return 0;
}
