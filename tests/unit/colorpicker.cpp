// The colour picker: its parts pressed and dragged, nudged by the arrows, the value typed in hex,
// the value assigned by the program, disabled, hostile sizes and steady frames.
#include "widgetrig.hpp"

#include <vellix/scenes/node2d.hpp>
#include <vellix/scenes/twod/colorpicker.hpp>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <limits>
#include <string>

using namespace vellix::nodes::twod;

namespace {

constexpr float NaN = std::numeric_limits<float>::quiet_NaN();

// At (20, 20), 222 by 252 with 16-pixel text: the panel is (20, 20, 200, 200), the hue bar
// (226, 20, 16, 200), the alpha bar (20, 226, 222, 16) and the hex row (20, 248, 222, 24).
class pickers : public rig {
protected:
    int changes = 0;
    colorpicker pick{nullptr, &th, 20, 20, 222, 252, Color{255, 0, 0, 255}, 16};
    checkbox after{nullptr, &th, 300, 20, 100, 24, "next", 16};
    focus f{&th, &s};

    void SetUp() override
    {
        rig::SetUp();
        pick.onchange = [this] { changes++; };
        s.nodes = {&pick, &after, &f};
    }
    void type(const char *utf8)
    {
        hx::typetext(utf8);
        frame();
        frame();
    }
    void press(float x, float y)
    {
        hx::movemouse(x, y);
        hx::pressbutton(MOUSE_BUTTON_LEFT);
        frame();
    }
    void release()
    {
        hx::releasebutton(MOUSE_BUTTON_LEFT);
        frame();
    }
    void expectvalue(Color want) const
    {
        EXPECT_EQ(pick.value, want);
    }
};

} // namespace

TEST(colorpickertext, hexisformattedandparsedexactly)
{
    char out[10];
    colorpicker::formathex(Color{255, 128, 0, 255}, out);
    EXPECT_STREQ(out, "#FF8000");
    colorpicker::formathex(Color{1, 2, 3, 4}, out);
    EXPECT_STREQ(out, "#01020304");

    struct row {
        const char *text;
        bool good;
        Color want;
    };
    const Color keep{9, 9, 9, 9};
    for (const row &r : {row{"#00ff00", true, {0, 255, 0, 255}}, row{"11223344", true, {0x11, 0x22, 0x33, 0x44}},
                         row{"#AbCdEf", true, {0xab, 0xcd, 0xef, 255}}, row{"#12345", false, keep},
                         row{"1234567", false, keep}, row{"#123456789", false, keep}, row{"#GG0000", false, keep},
                         row{"##112233", false, keep}, row{"", false, keep}, row{"#", false, keep},
                         row{"#112233 ", false, keep}, row{nullptr, false, keep}}) {
        SCOPED_TRACE(r.text ? r.text : "null");
        Color got = keep;
        EXPECT_EQ(colorpicker::parsehex(r.text, got), r.good);
        EXPECT_EQ(got, r.want);
    }
}

TEST(colorpickertext, huesaturationandbrightnessmaptocolours)
{
    struct row {
        float h, s, v;
        Color want;
    };
    for (const row &r : {row{0, 1, 1, {255, 0, 0, 255}}, row{120, 1, 1, {0, 255, 0, 255}},
                         row{240, 0.5f, 1, {128, 128, 255, 255}}, row{360, 1, 1, {255, 0, 0, 255}},
                         row{-60, 1, 1, {255, 0, 255, 255}}, row{30, 1, 0.5f, {128, 64, 0, 255}},
                         row{NaN, 1, 1, {255, 0, 0, 255}}, row{90, NaN, 1, {255, 255, 255, 255}},
                         row{90, 1, NaN, {0, 0, 0, 255}}, row{1.0e30f, 2, -1, {0, 0, 0, 255}}}) {
        SCOPED_TRACE(testing::Message() << r.h << " " << r.s << " " << r.v);
        EXPECT_EQ(colorpicker::fromhsv(r.h, r.s, r.v, 255), r.want);
    }
}

TEST_F(pickers, startsfromitsvalueandlaysoutitsparts)
{
    frame();
    EXPECT_FLOAT_EQ(pick.hue(), 0.0f);
    EXPECT_FLOAT_EQ(pick.saturation(), 1.0f);
    EXPECT_FLOAT_EQ(pick.brightness(), 1.0f);
    EXPECT_STREQ(pick.hextext(), "#FF0000");
    EXPECT_EQ(texts().at(0), "#FF0000");
    const Rectangle p = pick.panel(), hb = pick.huebar(), ab = pick.alphabar(), hr = pick.hexrow();
    EXPECT_EQ((std::vector<float>{p.x, p.y, p.width, p.height}), (std::vector<float>{20, 20, 200, 200}));
    EXPECT_EQ((std::vector<float>{hb.x, hb.y, hb.width, hb.height}), (std::vector<float>{226, 20, 16, 200}));
    EXPECT_EQ((std::vector<float>{ab.x, ab.y, ab.width, ab.height}), (std::vector<float>{20, 226, 222, 16}));
    EXPECT_EQ((std::vector<float>{hr.x, hr.y, hr.width, hr.height}), (std::vector<float>{20, 248, 222, 24}));
    // What a person sees: white at the panel's top left, the hue at its top right, black below.
    const Color topleft = hx::pixel(22, 22), topright = hx::pixel(210, 30);
    EXPECT_GT(std::min({topleft.r, topleft.g, topleft.b}), 240);
    EXPECT_GT(topright.r, 220);
    EXPECT_LT(topright.g, 30);
    const Color bottom = hx::pixel(120, 218);
    EXPECT_LT(bottom.r + bottom.g + bottom.b, 20);
    EXPECT_EQ(changes, 0);
}

TEST_F(pickers, pressesanddragspickeachpart)
{
    click(120, 120);                        // the panel's middle: half saturation, half brightness
    expectvalue({128, 64, 64, 255});
    EXPECT_EQ(changes, 1);
    EXPECT_TRUE(pick.focused);
    EXPECT_EQ(f.current, &pick);
    EXPECT_STREQ(pick.hextext(), "#804040");

    press(20, 219.9f);                      // bottom left: black
    expectvalue({0, 0, 0, 255});
    EXPECT_EQ(pick.dragged(), colorpicker::PANEL);
    hx::movemouse(-100, -100);              // dragged out of the widget: held at the top left
    frame();
    expectvalue({255, 255, 255, 255});
    hx::movemouse(500, -100);               // top right: the hue
    frame();
    expectvalue({255, 0, 0, 255});
    release();
    EXPECT_EQ(pick.dragged(), colorpicker::NONE);
    EXPECT_EQ(changes, 4);
    hx::movemouse(120, 120);                // the button is up: moving changes nothing
    frames(3);
    expectvalue({255, 0, 0, 255});
    EXPECT_EQ(changes, 4);

    press(234, 120);                        // the hue bar's middle: 180 degrees
    EXPECT_FLOAT_EQ(pick.hue(), 180.0f);
    expectvalue({0, 255, 255, 255});
    hx::movemouse(234, 1000);
    frame();
    EXPECT_FLOAT_EQ(pick.hue(), 360.0f);
    expectvalue({255, 0, 0, 255});
    release();

    click(131, 234);                        // half way along the alpha bar
    expectvalue({255, 0, 0, 128});
    EXPECT_STREQ(pick.hextext(), "#FF000080");
    EXPECT_EQ(texts().at(0), "#FF000080");
    EXPECT_EQ(pick.nudged(), colorpicker::ALPHA);
}

TEST_F(pickers, arrowsnudgethepartpressedlast)
{
    click(120, 120);                        // saturation and brightness 0.5
    key(KEY_RIGHT);
    EXPECT_FLOAT_EQ(pick.saturation(), 0.51f);
    key(KEY_UP, {KEY_LEFT_SHIFT});
    EXPECT_FLOAT_EQ(pick.brightness(), 0.6f);
    expectvalue({153, 75, 75, 255});
    EXPECT_EQ(changes, 3);
    for (int i = 0; i < 8; i++) key(KEY_LEFT, {KEY_LEFT_SHIFT});
    EXPECT_FLOAT_EQ(pick.saturation(), 0.0f);   // held at the end, no wrap
    expectvalue({153, 153, 153, 255});

    press(234, 120);
    release();
    EXPECT_EQ(pick.nudged(), colorpicker::HUE);
    key(KEY_DOWN);
    EXPECT_FLOAT_EQ(pick.hue(), 181.0f);
    key(KEY_UP, {KEY_LEFT_SHIFT});
    EXPECT_FLOAT_EQ(pick.hue(), 171.0f);

    click(131, 234);                        // alpha 128
    key(KEY_LEFT);
    EXPECT_EQ(pick.value.a, 127);
    key(KEY_RIGHT, {KEY_LEFT_SHIFT});
    EXPECT_EQ(pick.value.a, 137);
    // A held arrow repeats.
    hx::presskey(KEY_UP);
    frame();
    hx::repeatkey(KEY_UP);
    frame();
    hx::releasekey(KEY_UP);
    frame();
    EXPECT_EQ(pick.value.a, 139);

    click(400, 400);                        // focus gone: the arrows do nothing
    const Color before = pick.value;
    key(KEY_LEFT);
    expectvalue(before);
}

TEST_F(pickers, tabfocusesitandthearrowsthenworkonthepanel)
{
    key(KEY_TAB);
    ASSERT_TRUE(pick.focused);
    key(KEY_DOWN, {KEY_LEFT_SHIFT});
    EXPECT_FLOAT_EQ(pick.brightness(), 0.9f);
    expectvalue({230, 0, 0, 255});
    EXPECT_EQ(changes, 1);
}

TEST_F(pickers, atypedhexvalueisappliedorputback)
{
    click(100, 260);                        // the hex row: editing from empty
    EXPECT_TRUE(pick.editing());
    EXPECT_STREQ(pick.hextext(), "");
    type("#00fF00");
    EXPECT_STREQ(pick.hextext(), "#00fF00");
    expectvalue({255, 0, 0, 255});          // not yet
    key(KEY_ENTER);
    expectvalue({0, 255, 0, 255});
    EXPECT_FALSE(pick.editing());
    EXPECT_STREQ(pick.hextext(), "#00FF00");
    EXPECT_FLOAT_EQ(pick.hue(), 120.0f);
    EXPECT_EQ(changes, 1);                  // the click on the row changed nothing

    // Typing while focused starts an edit too; other characters are ignored, Backspace works.
    type("11x22é33zz4");
    key(KEY_BACKSPACE);
    type("44");
    EXPECT_STREQ(pick.hextext(), "11223344");
    key(KEY_ENTER);
    expectvalue({0x11, 0x22, 0x33, 0x44});
    EXPECT_STREQ(pick.hextext(), "#11223344");
    EXPECT_EQ(changes, 2);

    // Too short: Enter puts the text back and keeps the value. Escape does the same.
    type("#12345");
    key(KEY_ENTER);
    expectvalue({0x11, 0x22, 0x33, 0x44});
    EXPECT_STREQ(pick.hextext(), "#11223344");
    type("#abcdef");
    key(KEY_ESCAPE);
    expectvalue({0x11, 0x22, 0x33, 0x44});
    EXPECT_FALSE(pick.editing());
    // At most nine characters.
    type("#1122334455667788");
    EXPECT_STREQ(pick.hextext(), "#11223344");
    key(KEY_ESCAPE);
    EXPECT_EQ(changes, 2);

    // A press elsewhere, on the panel or outside, applies a good text; so does Tab.
    type("#0000ff");
    click(400, 400);
    expectvalue({0, 0, 255, 255});
    EXPECT_FALSE(pick.focused);
    click(100, 260);
    type("ffffff");
    key(KEY_TAB);
    expectvalue({255, 255, 255, 255});
    EXPECT_FALSE(pick.editing());
    EXPECT_TRUE(after.focused);
    EXPECT_EQ(changes, 4);
}

TEST_F(pickers, agreyorblackvaluekeepsthehuethatwaspicked)
{
    press(234, 20 + 200.0f / 3.0f);         // 120 degrees: green
    release();
    expectvalue({0, 255, 0, 255});
    click(219.9f, 219.9f);                  // the panel's bottom right: black
    EXPECT_LT(pick.brightness(), 0.001f);
    expectvalue({0, 0, 0, 255});
    key(KEY_UP, {KEY_LEFT_SHIFT});
    EXPECT_FLOAT_EQ(pick.hue(), 120.0f);
    expectvalue({0, 26, 0, 255});
    click(20, 20);                          // top left: white, and back to full saturation
    expectvalue({255, 255, 255, 255});
    for (int i = 0; i < 10; i++) key(KEY_RIGHT, {KEY_LEFT_SHIFT});
    expectvalue({0, 255, 0, 255});
}

TEST_F(pickers, avalueassignedbytheprogramisfollowedwithoutonchange)
{
    pick.value = Color{0, 0, 255, 100};
    frame();
    EXPECT_FLOAT_EQ(pick.hue(), 240.0f);
    EXPECT_STREQ(pick.hextext(), "#0000FF64");
    EXPECT_EQ(changes, 0);
    // During an edit the assignment wins and the edit is dropped.
    click(100, 260);
    type("#123");
    pick.value = Color{10, 20, 30, 255};
    frame();
    EXPECT_FALSE(pick.editing());
    EXPECT_STREQ(pick.hextext(), "#0A141E");
    key(KEY_ENTER);
    expectvalue({10, 20, 30, 255});
    EXPECT_EQ(changes, 0);
}

TEST_F(pickers, disabledittakesnoinputandisdimmed)
{
    click(100, 260);
    type("#00");
    pick.disabled = true;
    frame();
    EXPECT_FALSE(pick.editing());           // the edit is dropped, not applied
    click(120, 120);
    press(234, 120);
    hx::movemouse(234, 150);
    frame();
    release();
    type("#00ff00");
    key(KEY_ENTER);
    key(KEY_LEFT);
    expectvalue({255, 0, 0, 255});
    EXPECT_EQ(changes, 0);
    EXPECT_FALSE(pick.focused);
    const auto grads = drawn("DrawRectangleGradientH");
    ASSERT_FALSE(grads.empty());
    EXPECT_EQ(colourof(grads[0]).a, 127);
    EXPECT_EQ(colourof(drawn("DrawTextEx").at(0)).a, th.text.a / 2);

    // Tab may stop on it; the keys still do nothing, the next Tab moves on.
    pick.disabled = false;
    frame();
    pick.disabled = true;
    key(KEY_TAB);
    key(KEY_RIGHT);
    expectvalue({255, 0, 0, 255});
}

TEST_F(pickers, hostilesizesdrawandtakeclickswithoutharm)
{
    struct row {
        float w, h, fs;
    };
    for (const row &r : {row{NaN, NaN, NaN}, row{-50, -50, -1}, row{10, 10, 16}, row{1.0e30f, 1.0e30f, 1.0e30f},
                         row{222, 252, NaN}}) {
        SCOPED_TRACE(testing::Message() << r.w << " " << r.h << " " << r.fs);
        colorpicker p{nullptr, &th, 20, 20, r.w, r.h, Color{1, 2, 3, 4}, r.fs};
        s.nodes = {&p, &f};
        click(30, 30);
        press(25, 25);
        hx::movemouse(300, 300);
        frame();
        release();
        key(KEY_RIGHT);
        type("#ffffff");
        key(KEY_ENTER);
        for (const Rectangle q : {p.panel(), p.huebar(), p.alphabar(), p.hexrow()}) {
            EXPECT_GE(q.width, 0.0f);
            EXPECT_GE(q.height, 0.0f);
        }
        EXPECT_FALSE(std::isnan(p.hue()));
        EXPECT_FALSE(std::isnan(p.saturation()));
        EXPECT_FALSE(std::isnan(p.brightness()));
    }
}

TEST_F(pickers, steadyframesallocatenothingidledraggingandtyping)
{
    EXPECT_EQ(allocationsover(10), 0);
    press(120, 120);
    hx::movemouse(150, 90);
    EXPECT_EQ(allocationsover(10), 0);
    release();
    click(100, 260);
    hx::typetext("#12");
    EXPECT_EQ(allocationsover(5), 0);
}

// Escape while the hex text is typed puts the text back and the window stays open; once the edit
// is over, Escape ends the program again.
TEST_F(pickers, escaperevertsthetextandthewindowstaysopen)
{
    key(KEY_TAB);
    ASSERT_TRUE(pick.focused);
    EXPECT_TRUE(closes(KEY_ESCAPE));        // focused, not typing: Escape is not its own
    type("#00ff00");
    ASSERT_TRUE(pick.editing());
    EXPECT_FALSE(closes(KEY_ESCAPE));
    EXPECT_FALSE(pick.editing());
    EXPECT_STREQ(pick.hextext(), "#FF0000");
    expectvalue({255, 0, 0, 255});
    EXPECT_TRUE(pick.focused);
    EXPECT_TRUE(closes(KEY_ESCAPE));

    // Started by a press on the hex row, then given up by a press on the panel.
    click(100, 260);
    ASSERT_TRUE(pick.editing());
    EXPECT_FALSE(closes(KEY_ESCAPE));
    click(100, 260);
    click(100, 100);
    EXPECT_FALSE(pick.editing());
    EXPECT_TRUE(closes(KEY_ESCAPE));
}
