// The default theme: its values, and that nodes read the theme they were given at each draw.
#include "vxtest.hpp"

#include <vellix/scenes/node2d.hpp>
#include <vellix/scenes/scene.hpp>

#include <vector>

using namespace vellix::nodes::twod;
namespace hx = vellix::harness;

namespace {

// Every test leaves the globals as it found them.
class themes : public headless {
protected:
    vellix::theme saved = DEFAULTTHEMECODE;
    vellix::theme *savedpointer = vellix::DEFAULT;
    void TearDown() override
    {
        DEFAULTTHEMECODE = saved;
        vellix::DEFAULT = savedpointer;
        headless::TearDown();
    }
};

// The tint of the frame's text drawing calls, in order.
std::vector<Color> lettercolours(vellix::scene &s)
{
    hx::runframes(s, 1);
    std::vector<Color> out;
    for (const auto &c : hx::named(hx::lastframe(), "DrawTextEx")) {
        const auto &n = c.nums;
        out.push_back(Color{static_cast<unsigned char>(n[5]), static_cast<unsigned char>(n[6]),
                            static_cast<unsigned char>(n[7]), static_cast<unsigned char>(n[8])});
    }
    return out;
}

bool same(const Color *a, std::vector<Color> b)
{
    for (size_t i = 0; i < b.size(); i++)
        if (!(a[i] == b[i])) return false;
    return true;
}

} // namespace

TEST_F(themes, defaultvalues)
{
    const vellix::theme &d = DEFAULTTHEMECODE;
    EXPECT_EQ(vellix::DEFAULT, &DEFAULTTHEMECODE);
    const Color z{0, 0, 0, 0}, w{255, 255, 255, 255};
    EXPECT_TRUE(same(d.booleanbutton, {{0, 200, 0, 180}, {100, 200, 100, 180}, {100, 255, 100, 255},
                                       {200, 0, 0, 180}, {200, 100, 100, 180}, {255, 100, 100, 255}}));
    EXPECT_TRUE(same(d.button, {z, {255, 255, 255, 80}, {255, 255, 255, 160}}));
    EXPECT_TRUE(same(d.booleantext, {z, z, z, z, z, z}));
    EXPECT_TRUE(same(d.buttontext, {w, w, w}));
    EXPECT_EQ(d.text, w);
    EXPECT_TRUE(same(d.buttonborder, {z, z, z}));
    EXPECT_TRUE(same(d.booleanborder, {z, z, z, z, z, z}));
    EXPECT_EQ(d.border, z);
    EXPECT_EQ(d.background, z);
    EXPECT_EQ(d.textfieldbg, (Color{127, 0, 0, 127}));
    EXPECT_EQ(d.tint, w);
    EXPECT_EQ(d.windowbackground, (Color{0, 0, 0, 255}));
    EXPECT_EQ(d.font.texture.id, 0u);
    EXPECT_EQ(d.font.glyphs, nullptr);
    EXPECT_EQ(d.font.recs, nullptr);
    EXPECT_EQ(d.font.glyphCount, 0);
    EXPECT_EQ(d.font.baseSize | d.font.glyphPadding | d.font.texture.width | d.font.texture.height |
                  d.font.texture.mipmaps | d.font.texture.format,
              0);
    for (const Image *i : {&d.slider, &d.handle, &d.checkbox, &d.checkboxchecked}) {
        EXPECT_EQ(i->data, nullptr);
        EXPECT_EQ(i->width | i->height | i->mipmaps | i->format, 0);
    }
    Vector2 m = MeasureTextEx(d.font, "never loaded", 20, 1);
    EXPECT_EQ(m.x, 0.0f);
    EXPECT_EQ(m.y, 0.0f);
}

// With DEFAULT a text box writes white letters in raylib's font over an invisible box.
TEST_F(themes, defaulttextiswhiteoveraninvisiblebox)
{
    colored bg(Color{0, 0, 80, 255}, 0, 0, 500, 500);
    text t(nullptr, vellix::DEFAULT, 100, 100, 200, 60, 40, "HELLO");
    vellix::scene s;
    s.nodes = {&bg, &t};
    EXPECT_EQ(lettercolours(s), (std::vector<Color>{{255, 255, 255, 255}}));
    int white = 0;
    for (int y = 100; y < 140; y++)
        for (int x = 100; x < 300; x++) {
            Color p = hx::pixel(x, y);
            if (p == WHITE) white++;
            else EXPECT_EQ(p.r, p.g) << "only the blue background and white letters: " << x << "," << y;
        }
    EXPECT_GT(white, 50) << "letters drawn";
    EXPECT_EQ(hx::pixel(95, 95), (Color{0, 0, 80, 255})) << "the box does not show";
}

TEST_F(themes, changingthedefaultthemeshowsnextframe)
{
    text t(nullptr, vellix::DEFAULT, 100, 100, 0, 0, 20, "x");
    text u(nullptr, vellix::DEFAULT, 100, 200, 0, 0, 20, "y");
    vellix::scene s;
    s.nodes = {&t, &u};
    EXPECT_EQ(lettercolours(s), (std::vector<Color>{WHITE, WHITE}));
    DEFAULTTHEMECODE.text = Color{200, 10, 20, 255};
    EXPECT_EQ(lettercolours(s), (std::vector<Color>{{200, 10, 20, 255}, {200, 10, 20, 255}}));
}

TEST_F(themes, reassigningdefaultleavesexistingnodes)
{
    vellix::theme other = DEFAULTTHEMECODE;
    other.text = Color{0, 255, 0, 255};
    text before(nullptr, vellix::DEFAULT, 100, 100, 0, 0, 20, "x");
    vellix::DEFAULT = &other;
    text after(nullptr, vellix::DEFAULT, 100, 200, 0, 0, 20, "y");
    EXPECT_EQ(before.theme, &DEFAULTTHEMECODE);
    EXPECT_EQ(after.theme, &other);
    vellix::scene s;
    s.nodes = {&before, &after};
    EXPECT_EQ(lettercolours(s), (std::vector<Color>{WHITE, {0, 255, 0, 255}}));
}
