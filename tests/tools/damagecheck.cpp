// A real window that rests between the frames of an animated image, so that most frames redraw
// only the image's rectangle: after each such frame the canvas (harness::framecopy) must equal a
// whole redraw of the same scene, with an editing box whose scissor crosses the image, a
// translucent node over it and a node under its edge. A node that changes on time and asks
// wakein must get a whole frame (e2e/damage.sh). Exit status 0 when every frame matched.
#include <raylib.h>
#include <vellix/harness.hpp>
#include <vellix/program.hpp>
#include <vellix/scenes/node2d.hpp>
#include <vellix/scenes/scene.hpp>
#include <vellix/scenes/themes.hpp>
#include <murmel/term.hpp>

#include <cstdio>
#include <cstring>
#include <optional>

namespace twod = vellix::nodes::twod;

murmel::ErrorLevel murmel::level(2);   // warnings and errors only

namespace {

int failures = 0;

// Whether two frame copies hold the same pixels; both are released.
bool same(Image a, Image b)
{
    const bool ok = a.data && b.data && a.width == b.width && a.height == b.height &&
                    std::memcmp(a.data, b.data, static_cast<size_t>(a.width) * a.height * 4) == 0;
    UnloadImage(a);
    UnloadImage(b);
    return ok;
}

class check : public vellix::program {
public:
    vellix::scene s;
    twod::colored background{Color{235, 235, 240, 255}, 0, 0, 320, 200};
    twod::colored under{Color{200, 40, 40, 255}, 40, 40, 30, 30};        // under the image's edge
    twod::colored far{Color{40, 90, 220, 255}, 250, 150, 40, 30};        // well outside it
    std::optional<twod::animated> gif;
    std::optional<twod::lineedit> box;                                   // its scissor crosses the image
    twod::colored glass{Color{20, 160, 60, 110}, 30, 70, 120, 40};       // translucent, over everything

    const char *CONF() override { return "damagecheck.tdf"; }
    void boot() override
    {
        InitWindow(320, 200, "vellix damage check");
        SetTargetFPS(60);
        tickrate = 60;
        gif.emplace(VELLIX_TEST_ASSETS "/spinner.gif", Vector2{50, 50}, Vector2{48, 48}, 3);
        box.emplace(nullptr, vellix::light(), 20, 80, 200, 30, 20, "an editing box over the image");
        s.nodes = {&background, &under, &far, &*gif, &*box, &glass};
        s.boot();
    }
    void tick() override {}
    void draw() override {}
    void exit() override { s.exit(); }
};

} // namespace

int main()
{
    SetTraceLogLevel(LOG_WARNING);
    check p;
    p.boot();
    if (!IsWindowReady() || !p.gif->texture) {
        std::printf("FAIL: no window or no animated image\n");
        return 1;
    }
    int damaged = 0, whole = 0, shown = -1, frames = 0;
    bool askedwhole = false;
    // Until enough frames were redrawn in part: on a loaded machine a late frame is redrawn whole,
    // so a second of frames may hold too few of them.
    for (int frame = 0; frame < 600 && (damaged < 30 || frames < 15); frame++) {
        const bool rested = p.rest(&p.s);
        const bool partial = vellix::harness::damaged.on;
        if (p.shouldtickfixed()) p.s.tick();
        if (partial && p.gif->currentframe != shown) frames++;
        shown = p.gif->currentframe;
        p.s.draw();
        if (askedwhole) {
            askedwhole = false;
            if (partial) {
                std::printf("FAIL: frame %d: asked for with wakein, but redrawn in part\n", frame);
                failures++;
            }
        }
        if (!partial) {
            whole++;
            continue;
        }
        damaged++;
        Image part = vellix::harness::framecopy();
        p.s.draw();   // the same scene, whole
        if (!same(part, vellix::harness::framecopy())) {
            std::printf("FAIL: frame %d (rested: %d): a frame redrawn in part differs from a whole one\n", frame, rested);
            failures++;
        }
        // Something outside the image changes on time and asks for a frame, now or later: the
        // next frame is whole either way.
        if (damaged % 5 == 0) {
            p.far.c.r = static_cast<unsigned char>(p.far.c.r + 50);
            vellix::wakein(damaged % 10 == 0 ? 0.0 : 0.2);
            askedwhole = true;
        }
    }
    std::printf("%d frames redrawn in part (%d of the image's frames), %d whole\n", damaged, frames, whole);
    if (damaged < 20 || frames < 10) {
        std::printf("FAIL: too few frames were redrawn in part\n");
        failures++;
    }
    p.exit();
    CloseWindow();
    return failures == 0 ? 0 : 1;
}
