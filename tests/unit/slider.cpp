// The slider driven through a real scene on the headless backend: drags in ticks, bar in draws.
#include "vxtest.hpp"

#include <vellix/scenes/node2d.hpp>
#include <vellix/scenes/scene.hpp>

#include <climits>
#include <limits>
#include <vector>

using namespace vellix::nodes::twod;
namespace hx = vellix::harness;

namespace {

constexpr Color BAR{200, 30, 40, 255};

class sliders : public headless {
protected:
    vellix::scene s;
    slider sl{nullptr, BAR, 100, 200, 200, 20, 10, 30, 12};

    void SetUp() override
    {
        headless::SetUp();
        s.nodes = {&sl};
    }
    // A pass with a tick that sees exactly the input queued since the previous one.
    void pass()
    {
        hx::poll();
        s.tick();
        s.draw();
    }
    void drag(float x, float y)
    {
        hx::movemouse(x, y);
        hx::pressbutton(MOUSE_BUTTON_LEFT);
        pass();
    }
    // Width of the bar drawn in the last frame; -1 when only the track was drawn.
    double barwidth()
    {
        auto rects = hx::named(hx::lastframe(), "DrawRectangle");
        return rects.size() == 2 ? rects[1].nums.at(2) : -1;
    }
};

} // namespace

TEST_F(sliders, defaultconstructedhasunitrangeandzerovalue)
{
    slider d;
    EXPECT_EQ(d.val, 0.0f);
    EXPECT_EQ(d.minv, 0.0f);
    EXPECT_EQ(d.maxv, 1.0f);
    EXPECT_EQ(d.theme, nullptr);
}

// Left edge gives minv, and the value grows linearly with x toward maxv.
TEST_F(sliders, valuefollowsthepointerlinearly)
{
    struct row { float x, val; };
    for (row r : {row{100, 10}, row{299, 29.9f}, row{150, 15}, row{200, 20}, row{250, 25}}) {
        drag(r.x, 210);
        EXPECT_FLOAT_EQ(sl.val, r.val) << "x " << r.x;
    }
    auto rects = hx::named(hx::lastframe(), "DrawRectangle");
    ASSERT_EQ(rects.size(), 2u);
    EXPECT_EQ(rects[0].nums, (std::vector<double>{100, 200, 200, 20, 80, 80, 80, 255}));
    EXPECT_EQ(rects[1].nums, (std::vector<double>{100, 200, 150, 20, 200, 30, 40, 255}));
    EXPECT_EQ(hx::pixel(150, 210), BAR);
    EXPECT_EQ(hx::pixel(251, 210), (DARKGRAY));

    // Exact to the bit: subtract, divide, multiply, add, each rounded to float. Multiplying
    // before dividing, or working in double, gives 14.8000002 and 19.6000004 instead.
    for (row r : {row{148, 14.7999992f}, row{196, 19.5999985f}}) {
        drag(r.x, 210);
        EXPECT_EQ(sl.val, r.val) << "x " << r.x;
    }
}

// The texture is stored for the application, never drawn.
TEST_F(sliders, textureisstorednotdrawn)
{
    Image img = GenImageColor(8, 8, WHITE);
    Texture2D tex = LoadTextureFromImage(img);
    UnloadImage(img);
    slider t(&tex, BAR, 100, 200, 200, 20, 0, 1, 0.5f);
    EXPECT_EQ(t.texture, &tex);
    EXPECT_EQ(t.theme, nullptr);
    s.nodes = {&t};
    pass();
    EXPECT_TRUE(hx::named(hx::lastframe(), "DrawTexture").empty());
    EXPECT_EQ(barwidth(), 100);
    UnloadTexture(tex);
}

TEST_F(sliders, leavingthetrackkeepsthelastvalue)
{
    drag(150, 210);
    for (float x : {320.0f, 50.0f}) {
        hx::movemouse(x, 210);
        pass();
        EXPECT_FLOAT_EQ(sl.val, 15.0f);
    }
}

TEST_F(sliders, heldoutsidethenmovedinchangesatonce)
{
    drag(50, 210);
    EXPECT_FLOAT_EQ(sl.val, 12.0f);
    hx::movemouse(200, 210);
    pass();
    EXPECT_FLOAT_EQ(sl.val, 20.0f);
}

TEST_F(sliders, pointeroverthetrackwithoutbuttondoesnothing)
{
    hx::movemouse(200, 210);
    pass();
    EXPECT_FLOAT_EQ(sl.val, 12.0f);
}

TEST_F(sliders, noticknochange)
{
    drag(150, 210);
    hx::movemouse(250, 210);
    hx::poll();
    s.draw();
    s.draw();
    EXPECT_FLOAT_EQ(sl.val, 15.0f);
    EXPECT_EQ(barwidth(), 50);
}

// A drag that ends in frames without a tick ends where the held pointer last was over the track,
// as if every frame had ticked; while the drag goes on, the tick follows the pointer as it is.
TEST_F(sliders, theendofadragbetweentwoticksisnotlost)
{
    struct row { const char *what; std::vector<float> xs; bool released; float val; };
    const row rows[] = {
        {"released where it was last drawn", {250}, true, 25},
        {"moved on, then released", {250, 170}, true, 17},
        {"moved off the track, still held at the tick", {250, 330}, false, 25},
        {"still held at the tick", {250, 170}, false, 17},
    };
    for (const row &r : rows) {
        SCOPED_TRACE(r.what);
        drag(150, 210);
        for (float x : r.xs) {
            hx::movemouse(x, 210);
            hx::poll();
            s.draw();                       // no tick: the bar still shows 15
            EXPECT_EQ(barwidth(), 50);
        }
        if (r.released) {
            hx::releasebutton(MOUSE_BUTTON_LEFT);
            hx::poll();
            s.draw();
        }
        pass();
        EXPECT_FLOAT_EQ(sl.val, r.val);
        hx::releasebutton(MOUSE_BUTTON_LEFT);
        pass();
        pass();
        EXPECT_FLOAT_EQ(sl.val, r.val);    // nothing kept after that tick
    }
}

// What draw keeps only ends a drag: while the drag goes on, the tick follows the pointer where it
// is now, and once a tick has taken the kept position, a value that the application sets stays.
TEST_F(sliders, thekeptpositiononlyendsadrag)
{
    drag(150, 210);
    hx::movemouse(250, 210);
    hx::poll();
    s.draw();                           // no tick: 250 kept
    hx::movemouse(200, 210);
    pass();                             // still held, now at 200
    EXPECT_FLOAT_EQ(sl.val, 20.0f);

    hx::movemouse(270, 210);
    hx::poll();
    s.draw();                           // kept at 270, then released before the tick
    hx::releasebutton(MOUSE_BUTTON_LEFT);
    pass();
    EXPECT_FLOAT_EQ(sl.val, 27.0f);
    sl.val = 11;
    pass();
    pass();
    EXPECT_FLOAT_EQ(sl.val, 11.0f);
}

// A value the application assigns after a frame without a tick stands as it would had that frame
// ticked: the kept position gives way to it, and only a drag that is still on, or a later frame
// without a tick that keeps the pointer again, moves the value on.
TEST_F(sliders, anassignmentafterakeptframestands)
{
    struct row { const char *what; std::vector<float> after; bool held; float x, val; };
    const row rows[] = {
        {"released before the tick", {}, false, 250, 11},
        {"still held at the tick", {}, true, 200, 20},
        {"kept again, then released", {170}, false, 170, 17},
        {"held off the track, then released", {330}, false, 330, 11},
    };
    for (const row &r : rows) {
        SCOPED_TRACE(r.what);
        sl.val = 12;
        drag(150, 210);
        hx::movemouse(250, 210);
        hx::poll();
        s.draw();                           // no tick: 250 kept
        sl.val = 11;
        for (float x : r.after) {
            hx::movemouse(x, 210);
            hx::poll();
            s.draw();
        }
        hx::movemouse(r.x, 210);
        if (!r.held) hx::releasebutton(MOUSE_BUTTON_LEFT);
        pass();
        EXPECT_FLOAT_EQ(sl.val, r.val);
        hx::releasebutton(MOUSE_BUTTON_LEFT);
        pass();
        EXPECT_FLOAT_EQ(sl.val, r.val);
    }
}

// The lower bound is applied first, so an inverted range always ends at maxv.
TEST_F(sliders, invertedrangegivesmaxv)
{
    sl.minv = 30;
    sl.maxv = 10;
    for (float x : {100.0f, 200.0f, 299.0f}) {
        sl.val = 0;
        drag(x, 210);
        EXPECT_EQ(sl.val, 10.0f) << "x " << x;
    }
}

// A span wider than a float holds: at the left edge the formula is 0 x infinity, yet the left edge
// still gives minv, and the inverted range still gives maxv.
TEST_F(sliders, overflowingspanstillboundsthevalue)
{
    const float big = std::numeric_limits<float>::max();
    struct row { float minv, maxv, x, val; };
    for (row r : {row{-big, big, 100, -big}, row{-big, big, 250, big}, row{big, -big, 100, -big}}) {
        sl.minv = r.minv;
        sl.maxv = r.maxv;
        sl.val = 0;
        drag(r.x, 210);
        EXPECT_EQ(sl.val, r.val) << r.minv << " to " << r.maxv << " at x " << r.x;
    }
}

// Values outside the range are drawn unclamped; no value reaches an int conversion undefined.
TEST_F(sliders, bardrawnunclamped)
{
    const float inf = std::numeric_limits<float>::infinity();
    const float nan = std::numeric_limits<float>::quiet_NaN();
    struct row { float val; double width; };
    for (row r : {row{10, 0}, row{20, 100}, row{40, 300}, row{0, -100}, row{inf, INT_MAX}, row{-inf, INT_MIN},
                  row{nan, 0}}) {
        sl.val = r.val;
        s.draw();
        EXPECT_EQ(barwidth(), r.width) << "val " << r.val;
    }
}

TEST_F(sliders, emptyrangedrawsonlythetrack)
{
    sl.minv = sl.maxv = 5;
    sl.val = 5;
    s.draw();
    EXPECT_EQ(barwidth(), -1);
    EXPECT_EQ(hx::pixel(150, 210), (DARKGRAY));
}
