// A window closed and opened again while the application's widgets live on: the ready-made
// themes and the nodes that draw with them take the default font of the window open now, and an
// animated image built before any window loads at its first boot with one.
#include "gifwriter.hpp"
#include "vxtest.hpp"

#include <vellix/scenes/node2d.hpp>
#include <vellix/scenes/scene.hpp>
#include <vellix/scenes/themes.hpp>

#include <string>
#include <vector>

using namespace vellix::nodes::twod;
namespace hx = vellix::harness;

namespace {

class reopen : public headless {};

// The font texture of every text drawing call of the last frame.
std::vector<unsigned> fonttextures()
{
    std::vector<unsigned> out;
    for (const auto &c : hx::named(hx::lastframe(), "DrawTextEx")) out.push_back(static_cast<unsigned>(c.nums[0]));
    return out;
}

// Whether any pixel of the rectangle has the colour.
bool shows(Rectangle r, Color c)
{
    for (int y = int(r.y); y < int(r.y + r.height); y++)
        for (int x = int(r.x); x < int(r.x + r.width); x++)
            if (hx::pixel(x, y) == c) return true;
    return false;
}

} // namespace

// Built on the ready-made themes in one window, the widgets draw their text in the next window's
// default font, whether or not light() and dark() are called again; with no window open the
// themes hold no font. A font of the application's own is never replaced.
TEST_F(reopen, themesandtheirnodesfollowthewindowopennow)
{
    vellix::theme *light = vellix::light(), *dark = vellix::dark();
    labeledbutton go("go", nullptr, light, 20, 20, 120, 40, [] {}, 20);
    lineedit le(nullptr, light, 20, 80, 200, 30, 20, "abc");
    textfield tf(nullptr, dark, 20, 140, 200, 30, 20, "field");
    text tx(nullptr, light, 20, 200, 200, 30, 20, "text");
    vellix::scene s;
    s.nodes = {&go, &le, &tf, &tx};
    hx::runframes(s, 1);
    const unsigned first = GetFontDefault().texture.id;
    EXPECT_EQ(fonttextures(), (std::vector<unsigned>(4, first)));

    for (bool again : {false, true}) {
        SCOPED_TRACE(again ? "light() and dark() called again" : "the themes left alone");
        CloseWindow();
        EXPECT_EQ(vellix::light()->font.texture.id, 0u);
        EXPECT_EQ(vellix::dark()->font.glyphs, nullptr);
        open(500, 500);
        hx::runframes(s, 1);          // closing freed the texture: a new one is made for the window
        const unsigned now = GetFontDefault().texture.id;
        if (again) {
            EXPECT_EQ(vellix::light(), light);
            EXPECT_EQ(vellix::dark(), dark);
        }
        hx::runframes(s, 1);
        EXPECT_EQ(fonttextures(), (std::vector<unsigned>(4, now)));
        EXPECT_EQ(light->font.texture.id, now);
        EXPECT_EQ(dark->font.texture.id, now);
        EXPECT_TRUE(shows({20, 20, 120, 40}, light->buttontext[0])) << "the label is drawn";
    }

    Image img = GenImageColor(8, 8, WHITE);
    Font own{};
    own.texture = LoadTextureFromImage(img);
    UnloadImage(img);
    own.baseSize = 8;
    EXPECT_EQ(vellix::drawnfont(own).texture.id, own.texture.id);
    UnloadTexture(own.texture);
}

// The README's pattern builds nodes as members of the program, before boot opens the window:
// an animated image built so loads at the scene's boot, and after an exit, a closed window and
// a new one, loads again at the next boot.
TEST_F(reopen, ananimatedimagebuiltbeforethewindowloadsatboot)
{
    const std::string file = tmppath("early.gif");
    ASSERT_TRUE(gifwriter::save(file, gifwriter::encode(8, 8, {gifwriter::solid(8, 8, RED), gifwriter::solid(8, 8, BLUE)})));
    CloseWindow();
    capturestdout warned;
    animated a(file.c_str(), {10, 10}, {8, 8}, 1);
    EXPECT_NE(warned.take().find("no window"), std::string::npos);
    EXPECT_EQ(a.texture, nullptr);

    vellix::scene s;
    s.nodes = {&a};
    for (int round = 0; round < 2; round++) {
        SCOPED_TRACE(round);
        open(100, 100);
        s.boot();
        ASSERT_NE(a.texture, nullptr);
        EXPECT_EQ(a.frames, 2);
        hx::runframes(s, 1);
        EXPECT_EQ(hx::pixel(12, 12), Color(BLUE));   // ticked once at delay 1: the second frame
        s.exit();
        CloseWindow();
    }
    open(100, 100);
}
