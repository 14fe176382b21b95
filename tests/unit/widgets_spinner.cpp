// The spinner and the value box driven through a real scene on the headless backend: buttons
// clicked and held, numbers typed, keys and the wheel, bad settings, the focus node's Tab.
#include "widgetrig.hpp"

#include <vellix/scenes/node2d.hpp>

#include <cfloat>
#include <cmath>
#include <limits>
#include <string>

using namespace vellix::nodes::twod;

namespace {

constexpr double NaN = std::numeric_limits<double>::quiet_NaN();
constexpr double INF = std::numeric_limits<double>::infinity();

class spinners : public rig {
protected:
    int changes = 0;
    // minus [20, 50), text [50, 150), plus [150, 180) across, 20 to 50 down
    spinner spinnode{nullptr, &th, 20, 20, 160, 30, 0, 10, 3};
    valuebox boxnode{nullptr, &th, 20, 80, 120, 30, -1, 1, 0.25, 0.05, 2};
    lineedit other{nullptr, &th, 20, 140, 120, 30, 20};
    focus focusnode{&th, &s};
    spinner *spin = &spinnode;
    valuebox *box = &boxnode;
    focus *f = &focusnode;

    void SetUp() override
    {
        rig::SetUp();
        spin->onchange = [this] { changes++; };
        box->onchange = [this] { changes++; };
        s.nodes = {spin, box, &other, f};
    }
    void type(const char *t)
    {
        hx::typetext(t);
        frame();
    }
    // Holds the left button at (x, y) for n frames, then lets go.
    void hold(float x, float y, int n)
    {
        hx::movemouse(x, y);
        hx::pressbutton(MOUSE_BUTTON_LEFT);
        frames(n);
        hx::releasebutton(MOUSE_BUTTON_LEFT);
        frame();
    }
};

} // namespace

TEST_F(spinners, buttonsstepbyoneclickeachandstopattheends)
{
    frame();
    EXPECT_EQ(spin->text(), "3");
    click(165, 35);
    click(165, 35);
    EXPECT_EQ(spin->value, 5);
    EXPECT_EQ(spin->text(), "5");
    click(35, 35);
    EXPECT_EQ(spin->value, 4);
    EXPECT_EQ(changes, 3);
    for (int i = 0; i < 9; i++) click(165, 35);
    EXPECT_EQ(spin->value, 10);
    EXPECT_EQ(changes, 9);                  // the clicks at the top change nothing
    EXPECT_TRUE(spin->focused);             // a button's press focuses the spinner
    click(100, 300);
    EXPECT_FALSE(spin->focused);
}

TEST_F(spinners, aheldbuttonrepeatsontimeonlywhilethepointerstaysonit)
{
    spin->maxv = 1000;
    frame();
    // The press steps once; repeats come 0.4 s later and every 0.05 s: frames of 1/60 s.
    hx::movemouse(165, 35);
    hx::pressbutton(MOUSE_BUTTON_LEFT);
    frames(24);                             // up to 0.4 s after the press: no repeat yet
    EXPECT_EQ(spin->value, 4);
    frames(1);
    EXPECT_EQ(spin->value, 5);
    frames(30);                             // half a second more: ten repeats
    EXPECT_EQ(spin->value, 15);
    hx::movemouse(100, 35);                 // off the button, still held: paused
    frames(30);
    EXPECT_EQ(spin->value, 15);
    hx::movemouse(165, 35);                 // back on it: it goes on
    frames(3);
    EXPECT_EQ(spin->value, 16);
    hx::releasebutton(MOUSE_BUTTON_LEFT);
    frames(30);
    EXPECT_EQ(spin->value, 16);
    EXPECT_EQ(changes, 13);
    // A stall in the middle of a hold gives one step, not the backlog of the stalled time.
    hx::movemouse(35, 35);
    hx::pressbutton(MOUSE_BUTTON_LEFT);
    frames(30);
    const double before = spin->value;
    hx::advancetime(5.0);
    frame();
    EXPECT_EQ(spin->value, before - 1);
    hx::releasebutton(MOUSE_BUTTON_LEFT);
    frame();
}

TEST_F(spinners, typednumbersapplyonenterblurandstepclampedandrounded)
{
    struct {
        const char *typed;
        int leave;                          // 0 Enter, 1 Tab, 2 a click elsewhere, 3 Escape, 4 Up
        double value;
        const char *shown;
    } cases[] = {
        {"7", 0, 7, "7"},
        {"42", 0, 10, "10"},                // clamped
        {"-5", 1, 0, "0"},
        {"007", 2, 7, "7"},
        {"8", 3, 3, "3"},                   // Escape gives the value back
        {"--", 0, 3, "3"},                  // no number
        {"", 2, 3, "3"},
        {"5", 4, 6, "6"},                   // applied before the step
        {"0.5", 0, 5, "5"},                 // '.' is not typed in an integer box
    };
    for (const auto &cs : cases) {
        SCOPED_TRACE(cs.typed);
        spin->value = 3;
        frame();
        click(100, 35);                     // into the text
        ASSERT_TRUE(spin->focused);
        key(KEY_A, {KEY_LEFT_CONTROL});
        key(KEY_BACKSPACE);
        type(cs.typed);
        EXPECT_EQ(spin->value, 3);          // nothing applied while typing
        switch (cs.leave) {
        case 0: key(KEY_ENTER); break;
        case 1: key(KEY_TAB); break;
        case 2: click(300, 300); break;
        case 3: key(KEY_ESCAPE); break;
        default: key(KEY_UP); break;
        }
        frame();
        EXPECT_EQ(spin->value, cs.value);
        EXPECT_EQ(spin->text(), cs.shown);
        if (cs.leave == 1) {
            EXPECT_TRUE(box->focused);
        }
        if (cs.leave == 3) {
            EXPECT_FALSE(spin->focused);
        }
        click(300, 300);
    }
}

TEST_F(spinners, decimalboxstepsonitsgridbykeysandwheelonlywhilefocused)
{
    frame();
    EXPECT_EQ(box->text(), "0.25");
    key(KEY_UP);
    hx::movemouse(60, 95);
    hx::movewheel(0, 1);
    frame();
    EXPECT_EQ(box->value, 0.25);            // not focused: neither does anything
    click(60, 95);
    for (int i = 0; i < 3; i++) key(KEY_UP);
    EXPECT_EQ(box->text(), "0.40");
    EXPECT_DOUBLE_EQ(box->value, 0.4);
    hx::movewheel(0, -1);
    frame();
    frame();
    EXPECT_EQ(box->text(), "0.35");
    key(KEY_PAGE_UP);                       // ten steps
    EXPECT_DOUBLE_EQ(box->value, 0.85);
    key(KEY_PAGE_UP);                       // held at the top
    EXPECT_EQ(box->value, 1);
    EXPECT_EQ(box->text(), "1.00");
    key(KEY_A, {KEY_LEFT_CONTROL});
    type("-0.123");
    key(KEY_ENTER);
    EXPECT_DOUBLE_EQ(box->value, -0.12);
    EXPECT_EQ(box->text(), "-0.12");
    key(KEY_A, {KEY_LEFT_CONTROL});
    type("5e-1");
    key(KEY_ENTER);
    EXPECT_DOUBLE_EQ(box->value, 0.5);
    EXPECT_EQ(changes, 8);
    // A step finer than the last place shown moves by one unit of it.
    box->step = 0.001;
    key(KEY_DOWN);
    EXPECT_EQ(box->text(), "0.49");
}

TEST_F(spinners, badsettingsgiveastatedresult)
{
    struct {
        const char *what;
        double minv, maxv, step, value;
        double aftershow;                   // the value once followed
        double afterstep;                   // after a plus click
        bool typedtakes;                    // "7" typed and entered is taken
    } cases[] = {
        {"min above max", 10, 0, 1, 30, 30, 30, false},
        {"NaN min", NaN, 10, 1, 4, 4, 4, false},
        {"NaN max", 0, NaN, 1, -4, -4, -4, false},
        {"step 0", 0, 10, 0, 3, 3, 3, true},
        {"NaN step", 0, 10, NaN, 3, 3, 3, true},
        {"negative step", 0, 10, -1, 3, 3, 3, true},
        {"infinite step", 0, 10, INF, 3, 3, 3, true},
        {"NaN value", 2, 10, 1, NaN, 2, 3, true},
        {"infinite value", 0, 10, 1, INF, 10, 10, true},
        {"open range", -INF, INF, 1, 1e300, 1e300, 1e300, true},
        {"empty range", 5, 5, 1, 0, 5, 5, false},
        {"both bounds at infinity", INF, INF, 1, 0, DBL_MAX, DBL_MAX, false},
    };
    for (const auto &cs : cases) {
        SCOPED_TRACE(cs.what);
        click(300, 300);
        spin->minv = cs.minv;
        spin->maxv = cs.maxv;
        spin->step = cs.step;
        spin->value = cs.value;
        frame();
        EXPECT_EQ(spin->value, cs.aftershow);
        click(165, 35);
        EXPECT_EQ(spin->value, cs.afterstep);
        EXPECT_TRUE(std::isfinite(spin->value) || !spin->rangeok());
        const double was = spin->value;
        click(100, 35);
        key(KEY_A, {KEY_LEFT_CONTROL});
        type("7");
        key(KEY_ENTER);
        EXPECT_EQ(spin->value, cs.typedtakes ? 7 : was);
        if (!cs.typedtakes) {
            EXPECT_NE(spin->text(), "7");   // the text went back
        }
    }
    // Buttons that cannot step are drawn dimmed.
    spin->minv = 0;
    spin->maxv = 10;
    spin->step = 0;
    hx::movemouse(300, 300);
    frame();
    int fills = 0;
    for (const auto &c : drawn("DrawRectangleRec"))
        if (c.nums.at(2) == 30 && c.nums.at(3) == 30) {
            EXPECT_EQ(colourof(c), dimmed(th.button[0]));
            fills++;
        }
    EXPECT_EQ(fills, 2);
}

TEST_F(spinners, theapplicationsvalueisheldtotherangewithoutonchange)
{
    spin->value = 99;
    frame();
    EXPECT_EQ(spin->value, 10);
    EXPECT_EQ(spin->text(), "10");
    spin->maxv = 6;
    frame();
    EXPECT_EQ(spin->value, 6);
    spin->decimals = 1;
    spin->value = 2.26;
    frame();
    EXPECT_EQ(spin->text(), "2.3");
    EXPECT_EQ(changes, 0);
    // An edit under way gives way to the application's value.
    click(100, 35);
    type("1");
    spin->value = 4;
    frame();
    EXPECT_EQ(spin->text(), "4.0");
    EXPECT_EQ(changes, 0);
}

TEST_F(spinners, disabledtakesnoinputandtabpassesitby)
{
    spin->disabled = true;
    frame();
    click(165, 35);
    click(100, 35);
    type("9");
    key(KEY_UP);
    EXPECT_EQ(spin->value, 3);
    EXPECT_FALSE(spin->focused);
    EXPECT_EQ(texts().at(0), "3");          // drawn by hand, dimmed
    EXPECT_EQ(colourof(drawn("DrawTextEx").at(0)), dimmed(th.text));
    key(KEY_TAB);
    EXPECT_EQ(f->current, box);
    key(KEY_TAB);
    EXPECT_EQ(f->current, &other);
    key(KEY_TAB);
    EXPECT_EQ(f->current, box);
    EXPECT_EQ(changes, 0);
    // Disabled in the middle of an edit: the edit is dropped.
    key(KEY_A, {KEY_LEFT_CONTROL});
    type("0.5");
    box->disabled = true;
    frame();
    EXPECT_EQ(box->text(), "0.25");
    box->disabled = false;
    frame();
    EXPECT_EQ(box->value, 0.25);
}

// While its text has the focus, Escape leaves the box and the window stays open; a box disabled
// while focused gives the exit key back.
TEST_F(spinners, escapebelongstothefocusedtextandadisabledboxletsitgo)
{
    click(100, 35);
    hx::presskey(KEY_ESCAPE);
    hx::poll();
    EXPECT_FALSE(WindowShouldClose());
    s.tick();
    s.draw();
    hx::releasekey(KEY_ESCAPE);
    frame();
    EXPECT_FALSE(spin->focused);
    click(100, 35);
    ASSERT_TRUE(spin->focused);
    spin->disabled = true;
    frame();
    hx::presskey(KEY_ESCAPE);
    hx::poll();
    EXPECT_TRUE(WindowShouldClose());
    hx::releasekey(KEY_ESCAPE);
}

TEST_F(spinners, tabintoaspinnerselectsitstextandtypingreplacesit)
{
    key(KEY_TAB);
    ASSERT_EQ(f->current, spin);
    type("8");
    key(KEY_ENTER);
    EXPECT_EQ(spin->value, 8);
    EXPECT_EQ(changes, 1);
    key(KEY_DOWN);
    key(KEY_DOWN);
    EXPECT_EQ(spin->value, 6);
    EXPECT_TRUE(spin->focused);
    EXPECT_EQ(f->current, spin);
}

TEST_F(spinners, steadyframesallocatenothing)
{
    click(100, 35);                         // focused, caret showing
    EXPECT_EQ(allocationsover(30), 0);
    hx::movemouse(165, 35);
    hx::pressbutton(MOUSE_BUTTON_LEFT);     // held: stepping every few frames
    frames(30);
    EXPECT_EQ(allocationsover(30), 0);
    hx::releasebutton(MOUSE_BUTTON_LEFT);
    frame();
}
