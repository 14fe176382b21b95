// The demo's launcher and entry point, run headless. The demo's own source is compiled in here
// without its main; the raylib calls that set the window up pass through recording stand-ins, so
// that their order and arguments can be read back.
#include "vxtest.hpp"

#include <raylib.h>
#include <murmel/term.hpp>
#include <vellix/program.hpp>
#include <vellix/scenes/node2d.hpp>
#include <vellix/scenes/nodes.hpp>
#include <vellix/scenes/scene.hpp>

#include <chrono>
#include <string>
#include <thread>
#include <utility>
#include <vector>

namespace spy {
std::vector<std::string> calls;
void SetConfigFlags(unsigned int flags)
{
    calls.push_back("SetConfigFlags(" + std::to_string(flags) + ")");
    ::SetConfigFlags(flags);
}
void InitWindow(int w, int h, const char *title)
{
    calls.push_back("InitWindow(" + std::to_string(w) + ", " + std::to_string(h) + ", " + title + ")");
    ::InitWindow(w, h, title);
}
void SetTargetFPS(int fps)
{
    calls.push_back("SetTargetFPS(" + std::to_string(fps) + ")");
    ::SetTargetFPS(fps);
}
} // namespace spy

#define SetConfigFlags spy::SetConfigFlags
#define InitWindow spy::InitWindow
#define SetTargetFPS spy::SetTargetFPS
#define VELLIX_LAUNCHER_NO_MAIN
#include "../../engine/test/launcher.cpp"
#undef SetConfigFlags
#undef InitWindow
#undef SetTargetFPS

namespace vh = vellix::harness;
namespace twod = vellix::nodes::twod;

namespace {

struct counter : vellix::nodes::node {
    int boots = 0, ticks = 0, draws = 0, exits = 0;
    void boot() override { boots++; }
    void tick() override { ticks++; }
    void draw() override { draws++; }
    void exit() override { exits++; }
};

class demotest : public ::testing::Test {
protected:
    void SetUp() override
    {
        vh::setheadless(true);
        spy::calls.clear();
    }
    void TearDown() override
    {
        if (IsWindowReady()) CloseWindow();
        vh::reset();
    }
};

} // namespace

// The window, its vertical sync asked for before it exists, and frame and tick rates from the
// monitor; a monitor that reports no rate (or nonsense) gives 60.
TEST_F(demotest, bootopensthewindowandpacesatthemonitorsrate)
{
    const struct { int reported, used; } rows[] = {{144, 144}, {60, 60}, {0, 60}, {-5, 60}};
    for (const auto &r : rows) {
        SCOPED_TRACE("monitor at " + std::to_string(r.reported) + " Hz");
        vh::setrefreshrate(r.reported);
        spy::calls.clear();
        launcher app;
        EXPECT_TRUE(app.vsync);
        EXPECT_STREQ(app.CONF(), "test.tdf");
        app.boot();
        EXPECT_EQ(spy::calls, (std::vector<std::string>{"SetConfigFlags(64)", "InitWindow(500, 500, test)",
                                                         "SetTargetFPS(" + std::to_string(r.used) + ")"}));
        EXPECT_EQ(app.tickrate, r.used);
        EXPECT_EQ(app.currentscene, nullptr);
        CloseWindow();
    }
}

// Exactly two nodes, as constructed: the white background and the greeting's text field.
TEST_F(demotest, thesceneholdsthebackgroundandthegreeting)
{
    launcher app;
    app.boot();
    ASSERT_EQ(app.s.nodes.size(), 2u);
    auto *back = dynamic_cast<twod::colored *>(app.s.nodes[0]);
    ASSERT_NE(back, nullptr);
    EXPECT_EQ(dynamic_cast<twod::tinted *>(app.s.nodes[0]), nullptr);   // a plain colored
    EXPECT_EQ(back->c, Color(WHITE));
    EXPECT_EQ(back->pos.x, 0);
    EXPECT_EQ(back->pos.y, 0);
    EXPECT_EQ(back->size.x, 500);
    EXPECT_EQ(back->size.y, 500);
    auto *field = dynamic_cast<twod::textfield *>(app.s.nodes[1]);
    ASSERT_NE(field, nullptr);
    EXPECT_EQ(field->texture, nullptr);
    EXPECT_EQ(field->theme, vellix::DEFAULT);
    EXPECT_EQ(field->pos.x, 100);
    EXPECT_EQ(field->pos.y, 100);
    EXPECT_EQ(field->size.x, 220);
    EXPECT_EQ(field->size.y, 32);
    EXPECT_EQ(field->fs, 32);
    EXPECT_EQ(field->content, "welcome to vellix!\nhehe");
}

// The launcher ticks its scene only when the tick clock lets a tick through: calls in immediate
// succession give one tick at most, and a tick comes once an interval has passed.
TEST_F(demotest, ticksonlywhenatickisdue)
{
    launcher app;
    app.boot();
    counter c;
    app.s.nodes.push_back(&c);
    for (int i = 0; i < 3; i++) app.tick();
    EXPECT_LE(c.ticks, 1);
    const int before = c.ticks;
    // Frames go on until the clock lets the next tick through (well within a second at 60 Hz).
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(5);
    while (c.ticks == before && std::chrono::steady_clock::now() < deadline) {
        app.draw();
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
        app.tick();
    }
    EXPECT_EQ(c.ticks, before + 1);
    app.tick();
    EXPECT_EQ(c.ticks, before + 1);
    EXPECT_GT(c.draws, 0);
}

// The entry point runs the loop until the window should close and exits every node once.
TEST_F(demotest, theentrypointrunsuntilthewindowclosesandexitsonce)
{
    static counter c;
    struct probe : launcher {
        void boot() override
        {
            launcher::boot();
            s.nodes.push_back(&c);
            vh::closeafter(4);
        }
    };
    capturestdout out;
    EXPECT_EQ(demo<probe>(), 0);
    const std::string banner = out.take();
    EXPECT_NE(banner.find("ERRORS MIGHT OCCUR!!!"), std::string::npos) << banner;   // the banner first
    EXPECT_EQ(c.draws, 4);
    EXPECT_LE(c.ticks, 4);   // at most one per pass
    EXPECT_EQ(c.exits, 1);
    EXPECT_EQ(c.boots, 0);   // added after the scene booted
}

// The demo ticks with shouldtick: after a lag of two and a half intervals one tick comes, and
// the next call waits a whole interval from it (shouldtickfixed would make up the lag).
TEST_F(demotest, theclockisshouldtick)
{
    launcher app;
    app.boot();
    ASSERT_TRUE(vh::isvirtualtime());
    counter c;
    app.s.nodes.push_back(&c);
    vh::advancetime(2.5 / app.tickrate);
    app.tick();
    app.tick();
    EXPECT_EQ(c.ticks, 1);
    vh::advancetime(1.0 / app.tickrate);
    app.tick();
    EXPECT_EQ(c.ticks, 2);
}

// The entry point ticks, then draws, in every pass of its loop.
TEST_F(demotest, theentrypointticksthendraws)
{
    static std::string order;
    order.clear();
    struct probe : launcher {
        void boot() override
        {
            launcher::boot();
            vh::closeafter(3);
        }
        void tick() override
        {
            order += 't';
            launcher::tick();
        }
        void draw() override
        {
            order += 'd';
            launcher::draw();
        }
    };
    capturestdout quiet;
    EXPECT_EQ(demo<probe>(), 0);
    quiet.take();
    EXPECT_EQ(order, "tdtdtd");
}
