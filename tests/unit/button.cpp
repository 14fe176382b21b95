// Buttons driven through a real scene on the headless backend, one frame at a time.
#include "vxtest.hpp"

#include <murmel/term.hpp>
#include <vellix/scenes/node2d.hpp>
#include <vellix/scenes/scene.hpp>

#include <cstdio>
#include <string>
#include <vector>

using namespace vellix::nodes::twod;
namespace hx = vellix::harness;

namespace {

// A theme whose state colours all differ, so a recorded colour names the state it came from.
vellix::theme statetheme()
{
    vellix::theme t = DEFAULTTHEMECODE;
    for (int i = 0; i < 3; i++) {
        t.button[i] = Color{10, 20, static_cast<unsigned char>(30 + i), 255};
        t.buttontext[i] = Color{40, 50, static_cast<unsigned char>(60 + i), 255};
    }
    for (int i = 0; i < 6; i++) {
        t.booleanbutton[i] = Color{70, 80, static_cast<unsigned char>(90 + i), 255};
        t.booleantext[i] = Color{100, 110, static_cast<unsigned char>(120 + i), 255};
    }
    t.tint = Color{1, 2, 3, 4};
    return t;
}

Color colourat(const hx::call &c, std::size_t at)
{
    return Color{static_cast<unsigned char>(c.nums.at(at)), static_cast<unsigned char>(c.nums.at(at + 1)),
                 static_cast<unsigned char>(c.nums.at(at + 2)), static_cast<unsigned char>(c.nums.at(at + 3))};
}

class buttons : public headless {
protected:
    vellix::theme th = statetheme();
    vellix::scene s;
    int clicks = 0;
    button plain{nullptr, &th, 100, 100, 100, 50, [this] { clicks++; }};

    // One frame that sees exactly the input queued since the previous one.
    void frame()
    {
        hx::poll();
        s.tick();
        s.draw();
    }
    // The body colour of the only button in the scene, as drawn in the last frame.
    Color body()
    {
        auto rects = hx::named(hx::lastframe(), "DrawRectangle");
        EXPECT_EQ(rects.size(), 1u);
        return rects.empty() ? BLANK : colourat(rects.back(), 4);
    }
};

} // namespace

TEST_F(buttons, constructionstartsidle)
{
    EXPECT_FALSE(plain.hover);
    EXPECT_FALSE(plain.pressed);
    EXPECT_FALSE(plain.isboolean);
    EXPECT_FALSE(plain.boolean);
    EXPECT_EQ(plain.c, th.tint);
    EXPECT_EQ(plain.theme, &th);
    button toggle(nullptr, &th, 1, 2, 3, 4, {}, true);
    EXPECT_TRUE(toggle.isboolean);
    EXPECT_FALSE(toggle.boolean);
    EXPECT_FALSE(toggle.func);
}

TEST_F(buttons, holdclicksonceandshowspressedforoneframe)
{
    s.nodes = {&plain};
    hx::movemouse(150, 125);
    frame();
    EXPECT_EQ(body(), th.button[1]);
    EXPECT_TRUE(plain.hover);

    hx::pressbutton(MOUSE_BUTTON_LEFT);
    frame();
    EXPECT_EQ(clicks, 1);
    EXPECT_TRUE(plain.pressed);
    EXPECT_EQ(body(), th.button[2]);
    auto rect = hx::named(hx::lastframe(), "DrawRectangle").at(0).nums;
    EXPECT_EQ(std::vector<double>(rect.begin(), rect.begin() + 4), (std::vector<double>{100, 100, 100, 50}));

    for (int i = 0; i < 3; i++) {   // still held
        frame();
        EXPECT_EQ(clicks, 1);
        EXPECT_FALSE(plain.pressed);
        EXPECT_EQ(body(), th.button[1]);
    }
}

TEST_F(buttons, pressstartedoutsidedoesnotclick)
{
    s.nodes = {&plain};
    hx::movemouse(50, 50);
    hx::pressbutton(MOUSE_BUTTON_LEFT);
    frame();
    EXPECT_EQ(body(), th.button[0]);
    hx::movemouse(150, 125);
    frame();
    frame();
    EXPECT_EQ(clicks, 0);
    EXPECT_FALSE(plain.pressed);
    EXPECT_EQ(body(), th.button[1]);
}

TEST_F(buttons, pressedsurvivesleavinguntilthepointerisback)
{
    s.nodes = {&plain};
    hx::movemouse(150, 125);
    hx::pressbutton(MOUSE_BUTTON_LEFT);
    frame();
    hx::releasebutton(MOUSE_BUTTON_LEFT);
    hx::movemouse(300, 300);
    frame();
    EXPECT_TRUE(plain.pressed);
    EXPECT_FALSE(plain.hover);
    EXPECT_EQ(body(), th.button[0]);

    hx::movemouse(150, 125);        // back, no new press: recomputed before the colour is chosen
    frame();
    EXPECT_FALSE(plain.pressed);
    EXPECT_EQ(body(), th.button[1]);
    EXPECT_EQ(clicks, 1);
}

TEST_F(buttons, nocallbackstillshowspressed)
{
    button bare(nullptr, &th, 100, 100, 100, 50, {});
    s.nodes = {&bare};
    hx::movemouse(150, 125);
    hx::pressbutton(MOUSE_BUTTON_LEFT);
    frame();
    EXPECT_TRUE(bare.pressed);
    EXPECT_EQ(body(), th.button[2]);
}

// The toggle's colours follow boolean, which only the application sets; a click never flips it.
TEST_F(buttons, togglecoloursfollowbooleanandclicksneverflipit)
{
    int flips = 0;
    button toggle(nullptr, &th, 100, 100, 100, 50, [&] { flips++; }, true);
    s.nodes = {&toggle};
    for (bool on : {false, true}) {
        toggle.boolean = on;
        const int base = on ? 3 : 0;
        hx::movemouse(10, 10);
        frame();
        EXPECT_EQ(body(), th.booleanbutton[base + 0]) << "on " << on;
        hx::movemouse(150, 125);
        frame();
        EXPECT_EQ(body(), th.booleanbutton[base + 1]) << "on " << on;
        hx::pressbutton(MOUSE_BUTTON_LEFT);
        frame();
        EXPECT_EQ(body(), th.booleanbutton[base + 2]) << "on " << on;
        EXPECT_EQ(toggle.boolean, on);
        hx::releasebutton(MOUSE_BUTTON_LEFT);
        frame();
        EXPECT_EQ(toggle.boolean, on);
    }
    EXPECT_EQ(flips, 2);
}

TEST_F(buttons, callbackthatflipsbooleanshowsthenewstateatonce)
{
    button *self = nullptr;
    button toggle(nullptr, &th, 100, 100, 100, 50, [&] { self->boolean = !self->boolean; }, true);
    self = &toggle;
    s.nodes = {&toggle};
    hx::movemouse(150, 125);
    hx::pressbutton(MOUSE_BUTTON_LEFT);
    frame();
    EXPECT_TRUE(toggle.boolean);
    EXPECT_EQ(body(), th.booleanbutton[5]);
}

// A callback may append to the running scene: the node joins from the next pass.
TEST_F(buttons, callbackmayappendtotherunningscene)
{
    colored extra(Color{1, 2, 3, 255}, 0, 0, 10, 10);
    button adder(nullptr, &th, 100, 100, 100, 50, [&] { s.nodes.push_back(&extra); });
    s.nodes = {&adder};
    hx::movemouse(150, 125);
    hx::pressbutton(MOUSE_BUTTON_LEFT);
    frame();
    EXPECT_EQ(s.nodes.size(), 2u);
    EXPECT_EQ(hx::named(hx::lastframe(), "DrawRectangle").size(), 1u);
    frame();
    EXPECT_EQ(hx::named(hx::lastframe(), "DrawRectangle").size(), 2u);
}

TEST_F(buttons, pointerisscaledtorendercoordinates)
{
    struct row { int renderw, renderh; float x, y; };
    // Screen point (100, 50) on a 500 by 500 screen; each axis has its own ratio.
    for (row r : {row{500, 500, 100, 50}, row{1000, 1000, 200, 100}, row{1000, 1500, 200, 150}}) {
        hx::setrendersize(r.renderw, r.renderh);
        open(500, 500);
        hx::setrendersize(0, 0);
        button at(nullptr, &th, r.x - 5, r.y - 5, 10, 10, {});
        button unscaled(nullptr, &th, 95, 45, 10, 10, {});
        button swapped(nullptr, &th, 100 * r.renderh / 500.0f - 5, 50 * r.renderw / 500.0f - 5, 10, 10, {});
        s.nodes = {&at, &unscaled, &swapped};
        hx::movemouse(100, 50);
        frame();
        const bool square = r.renderw == r.renderh, same = r.renderw == 500;
        EXPECT_TRUE(at.hover) << r.renderw << " x " << r.renderh;
        EXPECT_EQ(unscaled.hover, same) << r.renderw << " x " << r.renderh;
        EXPECT_EQ(swapped.hover, square) << r.renderw << " x " << r.renderh;
    }
}

// Both lines go out before the hit test, so before the callback of a click in the same frame.
TEST_F(buttons, diagnosticsonlyatlevelfour)
{
    hx::setrendersize(1000, 1200);
    open(500, 400);
    hx::setrendersize(0, 0);
    button b(nullptr, &th, 190, 140, 20, 20, [] { std::fputs("click\n", stdout); });
    s.nodes = {&b};
    hx::movemouse(100, 50);
    hx::poll();
    const int saved = murmel::level.value;
    std::string quiet, loud;
    hx::pressbutton(MOUSE_BUTTON_LEFT);   // delivered by the poll that ends the quiet frame
    {
        capturestdout out;
        murmel::level.value = 6;
        s.draw();
        quiet = out.take();
    }
    {
        capturestdout out;
        murmel::level.value = 4;
        s.draw();
        murmel::level.value = saved;
        loud = out.take();
    }
    murmel::level.value = saved;
    EXPECT_EQ(quiet, "");
    EXPECT_EQ(loud, "render:\nwidth:1000  height:1200\n\nscreen:\nwidth:500  height:400\n\n\n\n"
                    "stretch:\nwidth:0.500000  height:0.333333\n\nmouse:\nwidth:200.000000  height:150.000000\n"
                    "click\n");
}

TEST_F(buttons, texturedrawnatitssizewhiletheclickareastaysthenodes)
{
    Image img = GenImageColor(32, 32, WHITE);
    Texture2D tex = LoadTextureFromImage(img);
    UnloadImage(img);
    button b(&tex, &th, 100, 100, 100, 100, [this] { clicks++; });
    s.nodes = {&b};
    hx::movemouse(180, 180);        // inside pos/size, outside the texture
    hx::pressbutton(MOUSE_BUTTON_LEFT);
    frame();
    EXPECT_EQ(clicks, 1);
    auto tx = hx::named(hx::lastframe(), "DrawTexture");
    ASSERT_EQ(tx.size(), 1u);
    EXPECT_EQ(colourat(tx[0], 3), th.button[2]);
    EXPECT_TRUE(hx::named(hx::lastframe(), "DrawRectangle").empty());
    EXPECT_EQ(hx::pixel(131, 131), th.button[2]);
    EXPECT_EQ(hx::pixel(133, 133), (BLANK));
    UnloadTexture(tex);
}

// The label is centred on the box, overhanging equally when larger; its colour follows the state.
TEST_F(buttons, labelcentredandcolouredbystate)
{
    th.font = GetFontDefault();
    struct row { const char *label; float w, h; int fs; };
    for (row r : {row{"ok", 120, 60, 20}, row{"a label far wider than its box", 40, 10, 30}}) {
        clicks = 0;
        labeledbutton lb(r.label, nullptr, &th, 50, 70, r.w, r.h, [this] { clicks++; }, r.fs);
        EXPECT_FALSE(lb.isboolean);
        s.nodes = {&lb};
        hx::movemouse(51, 71);
        hx::pressbutton(MOUSE_BUTTON_LEFT);
        frame();
        hx::releasebutton(MOUSE_BUTTON_LEFT);
        EXPECT_EQ(clicks, 1);
        Vector2 m = MeasureTextEx(th.font, r.label, static_cast<float>(r.fs), 1.0f);
        auto txt = hx::named(hx::lastframe(), "DrawTextEx");
        ASSERT_EQ(txt.size(), 1u);
        // font id, x, y, size, spacing, colour
        EXPECT_EQ(txt[0].text, r.label);
        EXPECT_FLOAT_EQ(txt[0].nums.at(1), 50 + (r.w - m.x) * 0.5f) << r.label;
        EXPECT_FLOAT_EQ(txt[0].nums.at(2), 70 + (r.h - m.y) * 0.5f) << r.label;
        EXPECT_EQ(txt[0].nums.at(3), r.fs);
        EXPECT_EQ(txt[0].nums.at(4), 1.0);
        EXPECT_EQ(colourat(txt[0], 5), th.buttontext[2]);
        frame();
        EXPECT_EQ(colourat(hx::named(hx::lastframe(), "DrawTextEx").at(0), 5), th.buttontext[1]);
        hx::movemouse(400, 400);
        frame();
        EXPECT_EQ(colourat(hx::named(hx::lastframe(), "DrawTextEx").at(0), 5), th.buttontext[0]);
    }
}

// raylib measures text in a font without glyphs as zero, so the label's corner is the box centre.
TEST_F(buttons, labelofaglyphlessfontstartsatthecentre)
{
    labeledbutton lb("hello", nullptr, vellix::DEFAULT, 100, 100, 101, 50, {}, 20);
    s.nodes = {&lb};
    frame();
    auto txt = hx::named(hx::lastframe(), "DrawTextEx");
    ASSERT_EQ(txt.size(), 1u);
    EXPECT_FLOAT_EQ(txt[0].nums.at(1), 150.5f);
    EXPECT_FLOAT_EQ(txt[0].nums.at(2), 125.0f);
}

// A class further down builds the virtual button base as a toggle and gets the booleantext rows.
TEST_F(buttons, derivedtogglelabelusesbooleantext)
{
    struct togglelabel : labeledbutton {
        togglelabel(vellix::theme *t)
            : button(nullptr, t, 0, 0, 0, 0, {}, true), labeledbutton("on", nullptr, t, 10, 10, 80, 40, {}, 20)
        {
        }
    } tl(&th);
    tl.boolean = true;
    s.nodes = {&tl};
    hx::movemouse(20, 20);
    frame();
    EXPECT_EQ(body(), th.booleanbutton[4]);
    EXPECT_EQ(colourat(hx::named(hx::lastframe(), "DrawTextEx").at(0), 5), th.booleantext[4]);
}
