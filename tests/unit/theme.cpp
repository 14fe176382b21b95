// The default theme: its values, and that nodes read the theme they were given at each draw.
#include "vxtest.hpp"

#include <vellix/scenes/node2d.hpp>
#include <vellix/scenes/scene.hpp>
#include <vellix/scenes/themefile.hpp>
#include <vellix/scenes/themes.hpp>
#include <vellix/scenes/twod/edit.hpp>

#include <cmath>
#include <cstdlib>
#include <string>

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

// WCAG 2.x: relative luminance of an sRGB colour, and the contrast ratio of two, 1 to 21.
double luminance(Color c)
{
    auto lin = [](unsigned char v) {
        const double s = v / 255.0;
        return s <= 0.04045 ? s / 12.92 : std::pow((s + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * lin(c.r) + 0.7152 * lin(c.g) + 0.0722 * lin(c.b);
}

double contrast(Color a, Color b)
{
    const double la = luminance(a), lb = luminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

// fg blended by its alpha over an opaque bg, as a translucent draw lands on it.
Color over(Color fg, Color bg)
{
    auto mix = [&](unsigned char f, unsigned char b) {
        return static_cast<unsigned char>((f * fg.a + b * (255 - fg.a) + 127) / 255);
    };
    return Color{mix(fg.r, bg.r), mix(fg.g, bg.g), mix(fg.b, bg.b), 255};
}

} // namespace

// Every text of the ready-made themes reads at 4.5:1 on what it is drawn on, and every boundary
// a person must see shows at 3:1, for any window colour in the range each theme is made for.
TEST_F(themes, readymadethemesmeetwcagcontrast)
{
    ASSERT_NEAR(contrast(BLACK, WHITE), 21.0, 1e-9);
    ASSERT_NEAR(contrast(Color{118, 118, 118, 255}, WHITE), 4.54, 0.01);   // the usual threshold grey
    struct pair {
        std::string what;
        Color a, b;
        double least;
    };
    const struct {
        const char *name;
        vellix::theme *t;
        Color windows[2];   // the lightest and the darkest window the theme is made for
    } cases[] = {
        {"light", vellix::light(), {{231, 231, 231, 255}, {255, 255, 255, 255}}},
        {"dark", vellix::dark(), {{0, 0, 0, 255}, {48, 48, 48, 255}}},
    };
    for (const auto &c : cases) {
        const vellix::theme &t = *c.t;
        std::vector<pair> pairs = {
            {"text on the box", t.text, t.background, 4.5},
            {"placeholder on the box", over(vellix::placeholdercolor(t), t.background), t.background, 4.5},
            {"text on the selection", t.text, t.textfieldbg, 4.5},
            {"outline against the box", t.border, t.background, 3},
            {"focus ring against the outline", t.buttonborder[1], t.border, 3},
            {"selection against the box", t.textfieldbg, t.background, 3},
        };
        // The theme's own window colour lies in that range, and the boxes stand apart from it.
        for (int ch = 0; ch < 3; ch++) {
            const unsigned char v = (&t.windowbackground.r)[ch];
            EXPECT_GE(v, (&c.windows[0].r)[ch]) << c.name << ", window background";
            EXPECT_LE(v, (&c.windows[1].r)[ch]) << c.name << ", window background";
        }
        pairs.push_back({"text on the window", t.text, t.windowbackground, 4.5});
        for (const Color &w : c.windows) {
            pairs.push_back({"outline against the window", t.border, w, 3});
            pairs.push_back({"focus ring against the window", t.buttonborder[1], w, 3});
        }
        for (int i = 0; i < 3; i++) pairs.push_back({"button label " + std::to_string(i), t.buttontext[i], t.button[i], 4.5});
        for (int i = 0; i < 6; i++)
            pairs.push_back({"toggle label " + std::to_string(i), t.booleantext[i], t.booleanbutton[i], 4.5});
        for (const pair &p : pairs) {
            EXPECT_EQ(p.a.a, 255) << c.name << ", " << p.what << ": an opaque colour";
            EXPECT_GE(contrast(p.a, p.b), p.least) << c.name << ", " << p.what << ": " << p.a << " on " << p.b;
        }
    }
}

// The editing box draws its placeholder in placeholdercolor: its letters, as they land on the
// box, are the colour the contrast above is computed for.
TEST_F(themes, placeholderisdrawnatthecontrastcomputed)
{
    for (vellix::theme *t : {vellix::light(), vellix::dark()}) {
        lineedit e(nullptr, t, 10, 10, 200, 30, 20);
        e.placeholder = "Name";
        vellix::scene s;
        s.nodes = {&e};
        hx::runframes(s, 2);
        const Color want = over(vellix::placeholdercolor(*t), t->background);
        Color farthest = t->background;
        int most = 0;
        for (int y = 12; y < 38; y++)
            for (int x = 12; x < 208; x++) {
                const Color p = hx::pixel(x, y);
                const int d = std::abs(p.r - t->background.r) + std::abs(p.g - t->background.g) + std::abs(p.b - t->background.b);
                if (d > most) most = d, farthest = p;
            }
        EXPECT_NEAR(farthest.r, want.r, 2);
        EXPECT_NEAR(farthest.g, want.g, 2);
        EXPECT_NEAR(farthest.b, want.b, 2);
        EXPECT_GE(contrast(farthest, t->background), 4.5);
    }
}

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

namespace {

// One colour pair that a widget draws: the front drawn over the back, the back over the window.
struct drawnpair {
    const char *widget;
    const char *what;
    double least;                   // 4.5 for text, 3 for marks, fills and thumbs a user must see
    bool indefault;                 // the default theme's fixed colours meet it too
    Color (*front)(const vellix::theme &);
    Color (*back)(const vellix::theme &);
};

} // namespace

// The colour pairs that the widgets draw, from the themes' colours as they land on the window:
// what each widget's text is drawn on reads at 4.5:1, check marks, fills, dots and scroll thumbs
// show at 3:1 against what they lie on, and disabled text, dimmed to half its alpha, still at 3:1.
// For the ready-made themes and their sans-serif variants, and for the default theme whose values
// are fixed: its transparent marks and outlines give way to its text colour (ink), and what
// its translucent fills cannot reach is left out (its red fill is 2.1:1 on black, its pressed
// fill 2.6:1 under white labels).
TEST_F(themes, everywidgetscolourpairsmeetcontrast)
{
    using C = const vellix::theme &;
    const drawnpair pairs[] = {
        {"checkbox", "check mark on the checked box", 3, true,
         [](C t) { return ink(t.booleantext[3], t); },
         [](C t) { return t.booleanbutton[3]; }},
        {"checkbox", "checked box against the empty box", 3, false,
         [](C t) { return t.booleanbutton[3]; },
         [](C t) { return t.background; }},
        {"checkbox, radio group, group box, icon", "label on the window", 4.5, true,
         [](C t) { return t.text; },
         [](C t) { return t.windowbackground; }},
        {"radio group", "dot on its mark", 3, false,
         [](C t) { return t.booleanbutton[3]; },
         [](C t) { return t.background; }},
        {"progress bar", "part done against the track", 3, false,
         [](C t) { return t.booleanbutton[3]; },
         [](C t) { return t.background; }},
        {"progress bar", "percentage on the track", 4.5, true,
         [](C t) { return t.text; },
         [](C t) { return t.background; }},
        {"progress bar", "percentage on the part done", 4.5, true,
         [](C t) { return ink(t.booleantext[3], t); },
         [](C t) { return t.booleanbutton[3]; }},
        {"list view", "row under the pointer", 4.5, true,
         [](C t) { return t.text; },
         [](C t) { return t.button[1]; }},
        {"list view, dropdown", "selected or highlighted row", 4.5, true,
         [](C t) { return t.text; },
         [](C t) { return t.textfieldbg; }},
        {"list view, dropdown", "scroll thumb on its track", 3, true,
         [](C t) { return ink(t.buttonborder[0], t); },
         [](C t) { return t.button[0]; }},
        {"list view", "hovered scroll thumb on its track", 3, true,
         [](C t) { return ink(t.buttonborder[1], t); },
         [](C t) { return t.button[0]; }},
        {"handle slider", "handle on its track", 3, true,
         [](C t) { return ink(t.buttonborder[0], t); },
         [](C t) { return t.button[0]; }},
        {"handle slider", "dragged handle on its track", 3, true,
         [](C t) { return ink(t.buttonborder[1], t); },
         [](C t) { return t.button[0]; }},
        {"handle slider", "handle on the window", 3, true,
         [](C t) { return ink(t.buttonborder[0], t); },
         [](C t) { return t.windowbackground; }},
        {"handle slider", "dragged handle on the window", 3, true,
         [](C t) { return ink(t.buttonborder[1], t); },
         [](C t) { return t.windowbackground; }},
        {"handle slider", "value on the window", 4.5, true,
         [](C t) { return t.text; },
         [](C t) { return t.windowbackground; }},
        {"scroll box", "scroll thumb on its track", 3, true,
         [](C t) { return ink(t.buttonborder[0], t); },
         [](C t) { return t.button[0]; }},
        {"scroll box", "dragged scroll thumb on its track", 3, true,
         [](C t) { return ink(t.buttonborder[1], t); },
         [](C t) { return t.button[0]; }},
        {"tab bar", "title of the shown tab", 4.5, true,
         [](C t) { return t.buttontext[0]; },
         [](C t) { return t.background; }},
        {"tab bar", "title of a tab under the pointer", 4.5, true,
         [](C t) { return t.buttontext[0]; },
         [](C t) { return t.button[1]; }},
        {"window box, dialog, status bar", "title on its bar", 4.5, true,
         [](C t) { return t.buttontext[0]; },
         [](C t) { return t.button[0]; }},
        {"window box", "title on the dragged bar", 4.5, false,
         [](C t) { return t.buttontext[2]; },
         [](C t) { return t.button[2]; }},
        {"window box", "close cross under the pointer", 3, true,
         [](C t) { return t.buttontext[1]; },
         [](C t) { return t.button[1]; }},
        {"combo box, spinner", "label on the idle body", 4.5, true,
         [](C t) { return t.buttontext[0]; },
         [](C t) { return t.button[0]; }},
        {"combo box, spinner", "label under the pointer", 4.5, true,
         [](C t) { return t.buttontext[1]; },
         [](C t) { return t.button[1]; }},
        {"combo box, spinner", "label while pressed", 4.5, false,
         [](C t) { return t.buttontext[2]; },
         [](C t) { return t.button[2]; }},
        {"dialog, tooltip, colour picker, value box", "text on the box", 4.5, true,
         [](C t) { return t.text; },
         [](C t) { return t.background; }},
        {"disabled widgets", "dimmed text on the box", 3, true,
         [](C t) { return dimmed(t.text); },
         [](C t) { return dimmed(t.background); }},
        {"disabled widgets", "dimmed text on the window", 3, true,
         [](C t) { return dimmed(t.text); },
         [](C t) { return t.windowbackground; }},
        {"disabled widgets", "dimmed label on a dimmed body", 3, true,
         [](C t) { return dimmed(t.buttontext[0]); },
         [](C t) { return dimmed(t.button[0]); }},    };
    vellix::loadedtheme lightsans = vellix::lightsans(), darksans = vellix::darksans();
    const struct {
        const char *name;
        vellix::theme *t;
    } cases[] = {{"light", vellix::light()}, {"dark", vellix::dark()}, {"light sans", lightsans.get()},
                 {"dark sans", darksans.get()}, {"default", vellix::DEFAULT}};
    for (const auto &c : cases) {
        const vellix::theme &t = *c.t;
        for (const drawnpair &p : pairs) {
            if (c.t == vellix::DEFAULT && !p.indefault) continue;
            const Color back = over(p.back(t), t.windowbackground);
            const Color front = over(p.front(t), back);
            EXPECT_GE(contrast(front, back), p.least)
                << c.name << ", " << p.widget << ", " << p.what << ": " << front << " on " << back;
        }
    }
}

// In the default theme, whose toggle labels and outlines are transparent, a checkbox still shows
// its box and its check mark, and a list's scroll thumb shows on its track: in the text colour.
TEST_F(themes, marksthatmustshowtakethetextcolourwherethethemesistransparent)
{
    colored bg(BLACK, 0, 0, 500, 500);
    checkbox on(nullptr, vellix::DEFAULT, 10, 10, 200, 24, "", 20);
    checkbox off(nullptr, vellix::DEFAULT, 10, 50, 200, 24, "", 20);
    on.checked = true;
    std::vector<std::string> rows(30, "row");
    listview list(nullptr, vellix::DEFAULT, 10, 100, 200, 100, 20, rows);
    vellix::scene s;
    s.nodes = {&bg, &on, &off, &list};
    hx::runframes(s, 1);
    auto whites = [](int x0, int y0, int x1, int y1) {
        int n = 0;
        for (int y = y0; y < y1; y++)
            for (int x = x0; x < x1; x++) n += hx::pixel(x, y) == Color{255, 255, 255, 255};
        return n;
    };
    EXPECT_GT(whites(14, 14, 30, 30), 10);  // the check mark, inside the checked box
    EXPECT_EQ(hx::pixel(10, 60), (Color{255, 255, 255, 255}));   // the empty box's outline
    EXPECT_EQ(hx::pixel(204, 105), (Color{255, 255, 255, 255})); // the list's thumb, at the top of its track
}
