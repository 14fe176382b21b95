// text and textfield: result, the box arithmetic and call order of both draws, and the default
// theme, whose empty font raylib draws in its default font but measures as zero.
#include "vxtest.hpp"

#include <vellix/scenes/node2d.hpp>
#include <vellix/scenes/scene.hpp>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <memory>
#include <new>
#include <string>
#include <vector>

using namespace vellix::nodes::twod;
namespace hx = vellix::harness;

namespace {

const char *const DEJAVU = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";

template <class base> struct probe : base {
    using base::base;
    const std::string &res() const { return this->result; }
};

// One frame of a scene holding the nodes; returns the text and box calls of that frame, in order.
std::vector<hx::call> frameof(std::vector<vellix::nodes::node *> nodes)
{
    vellix::scene s;
    s.nodes = std::move(nodes);
    s.boot();
    hx::setrecordqueries(true);   // MeasureTextEx is a query
    hx::clearrecord();
    hx::runframes(s, 1);
    hx::setrecordqueries(false);
    s.exit();
    std::vector<hx::call> out;
    for (const auto &c : hx::lastframe())
        if (c.name == "MeasureTextEx" || c.name == "DrawRectangle" || c.name == "DrawTextEx") out.push_back(c);
    return out;
}

std::vector<double> nums(std::initializer_list<double> v) { return v; }
std::vector<double> box(int x, int y, int w, int h, Color c) { return {double(x), double(y), double(w), double(h), double(c.r), double(c.g), double(c.b), double(c.a)}; }
std::vector<double> textat(const Font &f, Vector2 p, float fs, float sp, Color c)
{
    return {double(f.texture.id), p.x, p.y, fs, sp, double(c.r), double(c.g), double(c.b), double(c.a)};
}

bool dark(Color c) { return std::max({c.r, c.g, c.b}) < 110 && c.a == 255; }

// Bounding box of the dark pixels in [x0, x1) by [y0, y1) of the last frame; empty: right < left.
struct bounds {
    int left = 1 << 30, top = 1 << 30, right = -1, bottom = -1;
};
bounds darkpixels(int x0, int y0, int x1, int y1)
{
    bounds b;
    for (int y = y0; y < y1; y++)
        for (int x = x0; x < x1; x++)
            if (dark(hx::pixel(x, y))) {
                b.left = std::min(b.left, x), b.right = std::max(b.right, x);
                b.top = std::min(b.top, y), b.bottom = std::max(b.bottom, y);
            }
    return b;
}

// A theme with DejaVu Sans loaded at 12 px: at font size 32 its space glyph measures 8 by 32.
class loaded : public headless {
protected:
    Font font{};
    vellix::theme th{};
    void SetUp() override
    {
        headless::SetUp();
        if (!std::filesystem::exists(DEJAVU)) GTEST_SKIP() << "DejaVu Sans is not installed (fonts-dejavu-core)";
        font = LoadFontEx(DEJAVU, 12, nullptr, 0);
        ASSERT_NE(font.texture.id, 0u);
        th = DEFAULTTHEMECODE;
        th.font = font;
        th.text = BLACK;
        th.background = Color{255, 255, 0, 255};
    }
    void TearDown() override
    {
        if (font.texture.id != 0) UnloadFont(font);
        headless::TearDown();
    }
};

using nodetext = headless;

} // namespace

TEST_F(nodetext, resultwriteslinefeedsasbackslashn)
{
    struct { const char *content, *result; } cases[] = {
        {"a\nb", "a\\nb"},
        {"a\n\nb", "a\\n\\nb"},
        {"\n", "\\n"},
        {"a\\nb", "a\\nb"},   // already backslash and n: copied unchanged
        {"plain", "plain"},
        {"", ""},
    };
    for (auto [in, out] : cases) {
        probe<text> t(nullptr, vellix::DEFAULT, 0, 0, 0, 0, 20, in);
        EXPECT_EQ(t.res(), out) << "constructed from " << in;
        probe<textfield> f;
        f.content = in;
        EXPECT_EQ(f.res(), "") << "tick, not the assignment, updates result";
        f.tick();
        EXPECT_EQ(f.res(), out) << "ticked with " << in;
        f.tick();
        EXPECT_EQ(f.res(), out) << "ticked twice with " << in;
        EXPECT_EQ(f.content, in);
    }
}

// result follows content through every kind of change, each seen by the next tick: longer,
// shorter, changed in the middle, a line feed added or removed, and a change to a content that
// has the same result, and a long one of 640,000 lines (its cost is measured in bench/).
TEST_F(nodetext, resultfollowseverychangeofcontent)
{
    std::string many;
    for (int i = 0; i < 640000; i++) many += "ab\n";
    std::string manyresult;
    for (int i = 0; i < 640000; i++) manyresult += "ab\\n";
    struct { std::string content, result; } steps[] = {
        {"a\nb", "a\\nb"},
        {"a\nbc", "a\\nbc"},
        {"a\n", "a\\n"},
        {"a\nn", "a\\nn"},      // one letter more after a line feed, the same letter as the escape's
        {"x\n", "x\\n"},
        {"x\ny\n", "x\\ny\\n"},
        {"x\\ny\n", "x\\ny\\n"},   // a backslash and n where the line feed was: the same result
        {"xy", "xy"},
        {"", ""},
        {many, manyresult},
        {"\n\n\n", "\\n\\n\\n"},
    };
    probe<text> t(nullptr, vellix::DEFAULT, 0, 0, 0, 0, 20, "");
    for (const auto &step : steps) {
        t.content = step.content;
        t.tick();
        ASSERT_EQ(t.res(), step.result) << "after content " << step.content.substr(0, 20);
        t.tick();
        ASSERT_EQ(t.res(), step.result);
    }
}

// A long content changed and drawn before the next tick: the draw sees the change at once,
// result still follows it by the next tick.
TEST_F(nodetext, resultfollowsachangethatadrawsawfirst)
{
    std::string lines;
    for (int i = 0; i < 1000; i++) lines += "line\n";
    probe<text> t(nullptr, vellix::DEFAULT, 10, 10, 0, 0, 20, lines);
    t.content[0] = '\n';
    BeginDrawing();
    t.draw();
    EndDrawing();
    EXPECT_EQ(t.res().substr(0, 6), "line\\n") << "drawing leaves result to tick";
    t.tick();
    EXPECT_EQ(t.res().substr(0, 7), "\\nine\\n");
}

// The scene's tick and draw allocate nothing: not while content holds no line feed (result
// equals content), and not while a line feed makes tick rebuild result every time.
TEST_F(nodetext, framesallocatenothing)
{
    text a(nullptr, vellix::DEFAULT, 10, 10, 50, 20, 20, "a box of text that is well past the small-string size");
    textfield b(nullptr, vellix::DEFAULT, 10, 100, 50, 20, 20, "a field whose content\nholds a line feed, and is long");
    std::string lines;
    for (int i = 0; i < 2000; i++) lines += "a line of a long text, drawn where it shows\n";
    text c(nullptr, vellix::DEFAULT, 10, 200, 50, 20, 20, lines);   // drawn line by line
    vellix::scene s;
    s.nodes = {&a, &b, &c};
    hx::setrecording(false);
    hx::runframes(s, 2);
    allocs::made = 0;
    allocs::counting = true;
    hx::runframes(s, 5);
    allocs::counting = false;
    hx::setrecording(true);
    EXPECT_EQ(allocs::made, 0);
}

TEST_F(loaded, workedexample)
{
    ASSERT_EQ(MeasureTextEx(font, " ", 32, 0).x, 8.0f);
    ASSERT_EQ(MeasureTextEx(font, " ", 32, 0).y, 32.0f);
    textfield f(nullptr, &th, 100.5f, 100.9f, 0, 0, 32, "hello");
    f.c = Color{1, 2, 3, 255};
    f.txc = Color{4, 5, 6, 255};
    auto calls = frameof({&f});
    int minw = vellix::toint(MeasureTextEx(font, "hello", 32, 4).x);
    ASSERT_EQ(calls.size(), 4u);
    EXPECT_EQ(calls[0].name, "MeasureTextEx");
    EXPECT_EQ(calls[0].text, " ");
    EXPECT_EQ(calls[0].nums, nums({double(font.texture.id), 32, 0}));
    EXPECT_EQ(calls[1].name, "MeasureTextEx");
    EXPECT_EQ(calls[1].text, "hello");
    EXPECT_EQ(calls[1].nums, nums({double(font.texture.id), 32, 4}));
    EXPECT_EQ(calls[2].name, "DrawRectangle");
    EXPECT_EQ(calls[2].nums, box(90, 90, minw + 22, 32 + 22, f.c));
    EXPECT_EQ(calls[3].name, "DrawTextEx");
    EXPECT_EQ(calls[3].text, "hello");
    EXPECT_EQ(calls[3].nums, textat(font, {100.5f, 100.9f}, 32, 4, f.txc));
}

// Same arguments, the other layout: a box one space glyph up and left, spacing 1, theme colours.
TEST_F(loaded, textboxagainstthefield)
{
    text t(nullptr, &th, 100.5f, 100.9f, 0, 0, 32, "hello");
    auto calls = frameof({&t});
    int minw = vellix::toint(MeasureTextEx(font, "hello", 32, 1).x);
    ASSERT_EQ(calls.size(), 4u);
    EXPECT_EQ(calls[0].text, "hello");
    EXPECT_EQ(calls[0].nums, nums({double(font.texture.id), 32, 1}));
    EXPECT_EQ(calls[1].text, " ");
    EXPECT_EQ(calls[1].nums, nums({double(font.texture.id), 32, 1}));
    EXPECT_EQ(calls[2].name, "DrawRectangle");
    EXPECT_EQ(calls[2].nums, box(92, 68, minw + 2, 32 + 2, th.background));
    EXPECT_EQ(calls[3].name, "DrawTextEx");
    EXPECT_EQ(calls[3].nums, textat(font, {100.5f, 100.9f}, 32, 1, th.text));
}

TEST_F(loaded, boxfollowsthelargerofsizeandtext)
{
    const int fw = vellix::toint(MeasureTextEx(font, "hello", 32, 4).x);   // the field's letters are spaced wider
    const int tw = vellix::toint(MeasureTextEx(font, "hello", 32, 1).x);
    ASSERT_GT(fw, tw);
    struct { Vector2 size; int fieldw, textw, h; } cases[] = {
        {{0, 0}, fw, tw, 32},
        {{400.9f, 150.5f}, 400, 400, 150},          // larger than the text
        {{tw - 0.5f, 31.5f}, fw, tw, 32},           // a little smaller
        {{tw + 1.5f, 32.5f}, fw, tw + 1, 32},       // between the two widths
    };
    for (auto [size, fieldw, textw, h] : cases) {
        textfield f(nullptr, &th, 50, 60, size.x, size.y, 32, "hello");
        text t(nullptr, &th, 50, 60, size.x, size.y, 32, "hello");
        auto calls = frameof({&f, &t});
        ASSERT_EQ(calls.size(), 8u);
        EXPECT_EQ(calls[2].nums, box(40, 50, fieldw + 22, h + 22, f.c)) << "field, size " << size.x << "x" << size.y;
        EXPECT_EQ(calls[6].nums, box(42, 28, textw + 2, h + 2, th.background)) << "text, size " << size.x << "x" << size.y;
    }
}

TEST_F(loaded, twolinesheightenthebox)
{
    colored bg(WHITE, 0, 0, 500, 500);
    textfield f(nullptr, &th, 100, 100, 0, 0, 32, "a\nb");
    auto calls = frameof({&bg, &f});
    Vector2 m = MeasureTextEx(font, "a\nb", 32, 4);
    ASSERT_GT(m.y, 64.0f);
    ASSERT_EQ(calls.size(), 5u);
    EXPECT_EQ(calls[3].nums, box(90, 90, vellix::toint(m.x) + 22, vellix::toint(m.y) + 22, f.c));
    bounds a = darkpixels(95, 95, 200, 100 + 32), b = darkpixels(95, 100 + 34, 200, 100 + 70);
    EXPECT_GE(a.right, a.left) << "\"a\" on the first line";
    EXPECT_GE(b.right, b.left) << "\"b\" on the second line";
}

TEST_F(loaded, textureisneverdrawn)
{
    Image img = GenImageColor(16, 16, RED);
    Texture2D tex = LoadTextureFromImage(img);
    UnloadImage(img);
    text t(&tex, &th, 10, 10, 50, 50, 32, "x");
    textfield f(&tex, &th, 10, 200, 50, 50, 32, "x");
    EXPECT_EQ(t.texture, &tex);
    EXPECT_EQ(f.texture, &tex);
    frameof({&t, &f});
    EXPECT_TRUE(hx::named(hx::lastframe(), "DrawTexture").empty());
    UnloadTexture(tex);
}

// The default theme's font has no glyph texture: raylib draws the letters in its default font,
// so the box is measured there, with the spacing the letters get (0 for a field). The letters
// keep the theme's font, pos and spacing.
TEST_F(nodetext, defaultthemefontmeasuresinthedefaultfont)
{
    const Font none = DEFAULTTHEMECODE.font;
    textfield f(nullptr, vellix::DEFAULT, 100, 100, 0, 0, 32, "hello");
    text t(nullptr, vellix::DEFAULT, 100, 300, 0, 0, 32, "hello");
    auto calls = frameof({&f, &t});
    const Font def = GetFontDefault();
    ASSERT_NE(def.texture.id, 0u);
    ASSERT_EQ(calls.size(), 8u);

    Vector2 space = MeasureTextEx(def, " ", 32, 0), fm = MeasureTextEx(def, "hello", 32, 0);
    ASSERT_GT(space.x, 0.0f);
    ASSERT_GT(space.y, 0.0f);
    float po = 5.0f * (space.y < space.x ? space.x / space.y : space.y / space.x);
    EXPECT_EQ(calls[1].nums, nums({double(def.texture.id), 32, 0})) << "the field's text measured unspaced";
    EXPECT_EQ(calls[2].nums, box(vellix::toint(100 - po * 0.5f), vellix::toint(100 - po * 0.5f),
                                 vellix::toint(vellix::toint(fm.x) + double(po) * 1.1),
                                 vellix::toint(vellix::toint(fm.y) + double(po) * 1.1), f.c));
    EXPECT_EQ(calls[3].nums, textat(none, {100, 100}, 32, 0, BLACK));

    Vector2 tspace = MeasureTextEx(def, " ", 32, 1), tm = MeasureTextEx(def, "hello", 32, 1);
    float p = 2.0f * (tspace.y < tspace.x ? tspace.x / tm.x : tspace.y / tm.y);
    EXPECT_EQ(calls[6].nums, box(vellix::toint(100 - tspace.x), vellix::toint(300 - tspace.y),
                                 vellix::toint(vellix::toint(tm.x) + p), vellix::toint(vellix::toint(tm.y) + p),
                                 DEFAULTTHEMECODE.background));
    EXPECT_EQ(calls[7].nums, textat(none, {100, 300}, 32, 1, WHITE));
}

// An empty content measures zero in any font: the ratio falls back to 1, never NaN or infinity.
TEST_F(loaded, emptycontentkeepsafinitebox)
{
    text a(nullptr, &th, 20, 40, 100.7f, 30.2f, 32, "");
    text b(nullptr, vellix::DEFAULT, 20, 40, 100.7f, 30.2f, 32, "");
    textfield c(nullptr, vellix::DEFAULT, 20, 40, 100.7f, 30.2f, 32, "");
    auto calls = frameof({&a, &b, &c});
    ASSERT_EQ(calls.size(), 12u);
    EXPECT_EQ(calls[2].nums, box(12, 8, 102, 32, th.background));
    auto rb = calls[6].nums;
    EXPECT_EQ(rb[2], 102);
    EXPECT_EQ(rb[3], 32);
    auto rc = calls[10].nums;
    for (double v : rc) EXPECT_TRUE(std::isfinite(v));
    EXPECT_GT(rc[2], 100);
    EXPECT_GT(rc[3], 30);
}

// What the demo shows: with the default theme and colours untouched, black letters of both
// lines on a light box, on white, all inside the box.
TEST_F(nodetext, defaultfieldislegibleonwhite)
{
    colored bg(WHITE, 0, 0, 500, 500);
    textfield f(nullptr, vellix::DEFAULT, 100, 100, 220, 32, 32, "welcome to vellix!\nhehe");
    EXPECT_EQ(f.txc, (Color{0, 0, 0, 255}));
    EXPECT_EQ(f.c.a, 255);
    EXPECT_GT(std::min({f.c.r, f.c.g, f.c.b}), 180) << "a light box";
    EXPECT_NE(f.c, (WHITE)) << "a box that shows on white";
    auto calls = frameof({&bg, &f});
    ASSERT_EQ(calls.size(), 5u);
    const auto &r = calls[3].nums;
    int bx = int(r[0]), by = int(r[1]), bw = int(r[2]), bh = int(r[3]);
    EXPECT_EQ(hx::pixel(bx + 1, by + 1), f.c);

    bounds all = darkpixels(0, 0, 500, 500);
    ASSERT_GE(all.right, all.left) << "letters drawn";
    EXPECT_GE(all.left, bx);
    EXPECT_GE(all.top, by);
    EXPECT_LT(all.right, bx + bw);
    EXPECT_LT(all.bottom, by + bh);
    bounds first = darkpixels(bx, by, bx + bw, 100 + 32), second = darkpixels(bx, 100 + 32, bx + bw, by + bh);
    EXPECT_GT(first.right - first.left, 150) << "the long first line";
    EXPECT_GE(second.right, second.left) << "the second line";
    EXPECT_LT(second.right - second.left, first.right - first.left);
}

namespace {

// Lines of every length from empty to past the screen, with tabs, two- and three-byte letters
// and a malformed byte: well past text::LARGE.
std::string manylines(int n)
{
    const char *const words[] = {"lorem", "\xc3\xa9t\xc3\xa9", "\xe2\x82\xac" "42", "tab\there", "\xff", "W"};
    std::string s;
    for (int i = 0; i < n; i++) {
        const int len = (i * 37) % 160;
        for (int k = 0; static_cast<int>(s.size()) % 4096 != 4095 && k < len; k++) s += words[(i + k) % 6], s += ' ';
        s += '\n';
    }
    return s;
}

struct drawnlong {
    std::vector<Color> px;
    std::vector<hx::call> texts;
    std::vector<double> box;
};

// One frame of draw() on white, under a camera that zooms by zoom.
drawnlong longframe(const std::function<void()> &draw, float zoom)
{
    BeginDrawing();
    ClearBackground(WHITE);
    if (zoom != 1) BeginMode2D(Camera2D{{0, 0}, {0, 0}, 0, zoom});
    draw();
    if (zoom != 1) EndMode2D();
    EndDrawing();
    drawnlong d;
    Image img = hx::framecopy();
    const Color *p = static_cast<const Color *>(img.data);
    d.px.assign(p, p + img.width * img.height);
    UnloadImage(img);
    d.texts = hx::named(hx::lastframe(), "DrawTextEx");
    const auto boxes = hx::named(hx::lastframe(), "DrawRectangle");
    if (!boxes.empty()) d.box = boxes[0].nums;
    return d;
}

long differing(const drawnlong &a, const drawnlong &b)
{
    long n = 0;
    for (size_t i = 0; i < a.px.size() && i < b.px.size(); i++) n += !(a.px[i] == b.px[i]);
    return n;
}

} // namespace

// A long content draws only its lines that reach the view, each only as far as it shows, and
// the frame is the very frame that drawing all of it gives: in the default and a loaded font, at
// a fractional size, scrolled up and left, under a zooming camera with view set, after the line
// spacing changed under a kept measurement, and after a byte of the content changed in place
// with no tick between.
TEST_F(loaded, alongcontentdrawsonlywhatshowsandthesamepixels)
{
    const std::string content = manylines(900);
    ASSERT_GT(content.size(), text::LARGE);
    struct row {
        const char *what;
        bool field, ownfont;
        float fs;
        Vector2 at;
        int spacing;   // SetTextLineSpacing after the first frame
        float zoom;
    } rows[] = {
        {"text, default font", false, false, 20, {10, 10}, 2, 1},
        {"field, default font, scrolled", true, false, 20, {-37.25f, -2000.5f}, 2, 1},
        {"text, DejaVu at 13.7, spacing 7", false, true, 13.7f, {3.5f, -731.3f}, 7, 1},
        {"field, DejaVu at 31, spacing -3", true, true, 31, {0, -5000}, -3, 1},
        {"text under a camera zoomed out", false, false, 10, {0, -3000}, 2, 0.5f},
    };
    for (const row &r : rows) {
        SCOPED_TRACE(r.what);
        vellix::theme *th2 = r.ownfont ? &th : vellix::DEFAULT;
        std::unique_ptr<text> node = r.field ? std::make_unique<textfield>(nullptr, th2, r.at.x, r.at.y, 0, 0, r.fs, content)
                                             : std::make_unique<text>(nullptr, th2, r.at.x, r.at.y, 0, 0, r.fs, content);
        node->txc = BLACK;
        node->c = Color{255, 255, 0, 255};
        if (r.zoom != 1) node->view = Rectangle{0, 0, 500 / r.zoom, 500 / r.zoom};
        auto whole = [&](const drawnlong &sliced) {
            return longframe([&] {
                const auto &b = sliced.box;
                DrawRectangle(int(b[0]), int(b[1]), int(b[2]), int(b[3]),
                              Color{(unsigned char)b[4], (unsigned char)b[5], (unsigned char)b[6], (unsigned char)b[7]});
                const auto &t = sliced.texts.at(0).nums;
                DrawTextEx(th2->font, node->content.c_str(), node->pos, node->fs, float(t[4]),
                           Color{(unsigned char)t[5], (unsigned char)t[6], (unsigned char)t[7], (unsigned char)t[8]});
            }, r.zoom);
        };
        const drawnlong first = longframe([&] { node->draw(); }, r.zoom);
        ASSERT_FALSE(first.box.empty());
        EXPECT_GT(first.texts.size(), 5u);
        EXPECT_LT(first.texts.size(), 100u) << "of 900 lines";
        for (const auto &c : first.texts) EXPECT_LT(c.text.size(), 400u) << "a line cut where it leaves the view";
        EXPECT_EQ(differing(first, whole(first)), 0);

        SetTextLineSpacing(r.spacing);
        const drawnlong kept = longframe([&] { node->draw(); }, r.zoom);
        EXPECT_EQ(differing(kept, whole(kept)), 0) << "line spacing " << r.spacing;
        if (r.spacing != 2) {
            EXPECT_NE(kept.box[3], first.box[3]) << "the box follows the line spacing";
        }

        node->content[content.find('\n', 100)] = 'X';   // two lines become one: every later line moves
        const drawnlong changed = longframe([&] { node->draw(); }, r.zoom);
        EXPECT_EQ(differing(changed, whole(changed)), 0) << "content changed in place";
        SetTextLineSpacing(2);
    }
}
