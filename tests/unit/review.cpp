// Behaviours of the widgets that a review found unpinned: each test fails for a change that the
// rest of the suite let through.
#include "vxtest.hpp"

#include <vellix/program.hpp>
#include <vellix/scenes/node2d.hpp>
#include <vellix/scenes/scene.hpp>

#include <cstdint>
#include <limits>
#include <string>

namespace vh = vellix::harness;
namespace twod = vellix::nodes::twod;

namespace {

class review : public headless {};

// One frame of a scene: tick, then draw (which polls the queued input at its end).
void frame(vellix::scene &s)
{
    s.tick();
    s.draw();
}

std::vector<vh::call> drawn(const char *name) { return vh::named(vh::lastframe(), name); }

} // namespace

// The callback runs after the button has taken in the press: hover and pressed are already true.
TEST_F(review, abuttonscallbackseesithoveredandpressed)
{
    bool hover = false, pressed = false;
    int calls = 0;
    twod::button b(nullptr, vellix::DEFAULT, 10, 10, 50, 50, {});
    b.func = [&] {
        calls++;
        hover = b.hover;
        pressed = b.pressed;
    };
    vellix::scene s;
    s.nodes = {&b};
    vh::movemouse(20, 20);
    vh::pressbutton(MOUSE_BUTTON_LEFT);
    for (int i = 0; i < 2; i++) s.draw();
    ASSERT_EQ(calls, 1);
    EXPECT_TRUE(hover);
    EXPECT_TRUE(pressed);
}

// The label is measured and drawn in the theme's font, even where that is a font of its own
// (here the default font's glyphs over a texture of their own), not raylib's default font.
TEST_F(review, alabelisdrawninthethemesownfont)
{
    vellix::theme look = DEFAULTTHEMECODE;
    look.font = GetFontDefault();
    Image white = GenImageColor(look.font.texture.width, look.font.texture.height, WHITE);
    look.font.texture = LoadTextureFromImage(white);
    UnloadImage(white);
    ASSERT_NE(look.font.texture.id, 0u);
    ASSERT_NE(look.font.texture.id, GetFontDefault().texture.id);

    twod::labeledbutton b("label", nullptr, &look, 10, 10, 200, 40, {}, 20);
    vellix::scene s;
    s.nodes = {&b};
    vh::setrecordqueries(true);   // for MeasureTextEx
    s.draw();
    const auto measured = vh::named(vh::lastframe(), "MeasureTextEx");
    const auto text = drawn("DrawTextEx");
    ASSERT_EQ(measured.size(), 1u);
    ASSERT_EQ(text.size(), 1u);
    EXPECT_EQ(measured[0].nums[0], look.font.texture.id);
    EXPECT_EQ(text[0].nums[0], look.font.texture.id);
    EXPECT_EQ(text[0].text, "label");
    UnloadTexture(look.font.texture);
}

// A slider takes the pointer as raylib reports it, in screen coordinates, even where the render
// size differs from the screen size (a button scales it; the slider does not).
TEST_F(review, asliderdoesnotscalethepointer)
{
    vh::setrendersize(1000, 1000);
    open(500, 500);
    twod::slider sl(nullptr, RED, 0, 0, 400, 20, 0, 100, 0);
    vellix::scene s;
    s.nodes = {&sl};
    vh::movemouse(100, 10);
    vh::pressbutton(MOUSE_BUTTON_LEFT);
    for (int i = 0; i < 3; i++) frame(s);
    EXPECT_FLOAT_EQ(sl.val, 25.0f);   // scaled, the pointer would be at 200: 50
}

// Backspace held down for many ticks removes one character: it acts on the press, not while down.
// Focus follows presses only: a press inside that is held while the pointer leaves keeps focus,
// and a press outside that is held while the pointer comes in gives none.
TEST_F(review, textinputactsonpressesnotonheldkeysorbuttons)
{
    twod::textinput in(nullptr, vellix::DEFAULT, 10, 10, 200, 30, 20);
    twod::textinputfield field(nullptr, vellix::DEFAULT, 10, 100, 200, 60, 20);
    vellix::scene s;
    s.nodes = {&in, &field};

    vh::movemouse(20, 20);
    vh::pressbutton(MOUSE_BUTTON_LEFT);
    for (int i = 0; i < 2; i++) frame(s);
    ASSERT_TRUE(in.active);
    vh::movemouse(400, 400);           // still held, now outside
    for (int i = 0; i < 3; i++) frame(s);
    EXPECT_TRUE(in.active);
    vh::typetext("abc");
    frame(s);
    frame(s);
    EXPECT_EQ(in.content, "abc");
    vh::presskey(KEY_BACKSPACE);
    for (int i = 0; i < 6; i++) frame(s);
    EXPECT_EQ(in.content, "ab");
    EXPECT_EQ(in.cpos, 2);
    vh::releasekey(KEY_BACKSPACE);
    vh::releasebutton(MOUSE_BUTTON_LEFT);
    frame(s);

    // A press outside both, held while the pointer moves over the field.
    vh::pressbutton(MOUSE_BUTTON_LEFT);
    for (int i = 0; i < 2; i++) frame(s);
    EXPECT_FALSE(in.active);
    vh::movemouse(20, 120);
    for (int i = 0; i < 3; i++) frame(s);
    EXPECT_FALSE(field.active);
    vh::releasebutton(MOUSE_BUTTON_LEFT);
    frame(s);
}

// A text field's box is widened by 1.1 times its padding in double precision. With a space glyph
// 2.75 pixels wide at size 10 the padding is 5 x 10 / 2.75; in double the box comes to 19 pixels
// (19.9999998), in float it would round up to 20.
TEST_F(review, atextfieldsboxisformedindoubleprecision)
{
    Image pixel = GenImageColor(1, 1, WHITE);
    Texture2D atlas = LoadTextureFromImage(pixel);
    UnloadImage(pixel);
    GlyphInfo space{32, 0, 0, 11, Image{}};
    Rectangle rec{0, 0, 1, 1};
    vellix::theme look = DEFAULTTHEMECODE;
    look.font = Font{40, 1, 0, atlas, &rec, &space};   // advance 11 at base size 40: 2.75 at size 10

    twod::textfield f(nullptr, &look, 100, 100, 0, 0, 10, "");
    f.draw();
    const auto boxes = vh::named(vh::pending(), "DrawRectangle");
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].nums[2], 19);
    EXPECT_EQ(boxes[0].nums[3], 19);
    UnloadTexture(atlas);
}

// A default-constructed text draws at size 20.
TEST(reviewvalues, adefaulttexthasfontsizetwenty)
{
    EXPECT_EQ(twod::text().fs, 20.0f);
    EXPECT_EQ(twod::textfield().fs, 20.0f);
}

// A counter reading behind the anchor is a wrap of the counter: the difference modulo 2^64 is
// huge, so a tick is due.
TEST(reviewvalues, areadingbehindtheanchorisdue)
{
    constexpr std::uint64_t MAX = std::numeric_limits<std::uint64_t>::max();
    struct row { std::uint64_t now, last; bool due; };
    const row rows[] = {
        {99, 100, true},       // one count behind
        {0, MAX, false},       // one count past a wrap: less than the interval of 100
        {99, MAX, true},       // a hundred past it
        {5, 1000, true},
    };
    for (const row &r : rows)
        EXPECT_EQ(vellix::tickdue(r.now, r.last, 6000, 60), r.due) << r.now << " after " << r.last;
}
