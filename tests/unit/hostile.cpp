// Hostile values through every node class, in real frames on the headless backend: NaN,
// infinities, huge and negative positions, sizes, values and font sizes, very long and malformed
// strings, a pointer, keys and characters out of every range. The first claim is that all of it
// runs clean under the sanitizers; where a hostile value has a defined outcome, that is checked
// too. The last group holds what the fuzz targets (fuzz/) found, one test per fault.
#include "everywidget.hpp"
#include "gifwriter.hpp"
#include "vxtest.hpp"

#include <stb/stb_image_write.h>
#include <vellix/scenes/node2d.hpp>
#include <vellix/scenes/scene.hpp>

#include <climits>
#include <cmath>
#include <functional>
#include <limits>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

using namespace vellix::nodes::twod;
using everywidgets::everywidget;
using everywidgets::widgetset;
namespace hx = vellix::harness;

namespace {

constexpr float NaN = std::numeric_limits<float>::quiet_NaN();
constexpr float INF = std::numeric_limits<float>::infinity();
constexpr float MAXF = std::numeric_limits<float>::max();

// A hostile coordinate and the int that raylib must be handed for it.
struct saturating {
    float v;
    int expect;
};
const saturating GEOMETRY[] = {
    {NaN, 0}, {-NaN, 0}, {INF, INT_MAX}, {-INF, INT_MIN}, {MAXF, INT_MAX}, {-MAXF, INT_MIN},
    {1e10f, INT_MAX}, {-1e10f, INT_MIN}, {2147483648.0f, INT_MAX}, {-2147483904.0f, INT_MIN},
    {2147483520.0f, 2147483520}, {-3.9f, -3}, {-0.0f, 0}, {std::numeric_limits<float>::denorm_min(), 0},
};

bool big(float v) { return !std::isfinite(v) || std::fabs(v) >= 1e7f; }

std::string describe(float v)
{
    char buf[32];
    std::snprintf(buf, sizeof buf, "%g", static_cast<double>(v));
    return buf;
}

// One pass that sees exactly the input queued since the last one.
void pass(vellix::scene &s)
{
    hx::poll();
    s.tick();
    s.draw();
}

// The pointer over the node's corner, then the window, pressing and dragging, typing and erasing.
void handle(vellix::scene &s, float x, float y)
{
    const float spots[][2] = {{x, y}, {10, 10}, {250, 250}, {-1, -1}, {499, 499}};
    for (const auto &p : spots) {
        hx::movemouse(p[0], p[1]);
        hx::pressbutton(MOUSE_BUTTON_LEFT);
        hx::typetext("ab}~");
        pass(s);
        hx::presskey(KEY_BACKSPACE);
        hx::presskey(KEY_ENTER);
        pass(s);
        hx::releasekey(KEY_BACKSPACE);
        hx::releasekey(KEY_ENTER);
        hx::releasebutton(MOUSE_BUTTON_LEFT);
        pass(s);
    }
}

class values : public headless {
protected:
    Texture2D tex{};
    std::string gif;            // two 3x2 frames, red then green
    int clicks = 0;

    void SetUp() override
    {
        headless::SetUp();
        Image img = GenImageColor(6, 4, Color{90, 160, 30, 255});
        tex = LoadTextureFromImage(img);
        UnloadImage(img);
        gif = tmppath("hostile-two.gif");
        ASSERT_TRUE(gifwriter::save(gif, gifwriter::encode(3, 2, {gifwriter::solid(3, 2, RED),
                                                                 gifwriter::solid(3, 2, GREEN)})));
    }

    // One of every node class at x, y with size w, h, the other values sane.
    std::vector<std::shared_ptr<vellix::nodes::node>> everynode(float x, float y, float w, float h)
    {
        auto click = [this] { clicks++; };
        return {
            std::make_shared<colored>(RED, x, y, w, h),
            std::make_shared<textured>(&tex, x, y, w, h),
            std::make_shared<tinted>(&tex, BLUE, x, y, w, h),
            std::make_shared<button>(nullptr, vellix::DEFAULT, x, y, w, h, click),
            std::make_shared<labeledbutton>("label", nullptr, vellix::DEFAULT, x, y, w, h, click, 20),
            std::make_shared<slider>(nullptr, RED, x, y, w, h, 0.0f, 10.0f, 5.0f),
            std::make_shared<text>(nullptr, vellix::DEFAULT, x, y, w, h, 20.0f, "text\nbox"),
            std::make_shared<textfield>(nullptr, vellix::DEFAULT, x, y, w, h, 20.0f, "field"),
            std::make_shared<textinput>(nullptr, vellix::DEFAULT, x, y, w, h, 20.0f),
            std::make_shared<textinputfield>(nullptr, vellix::DEFAULT, x, y, w, h, 20.0f),
            std::make_shared<animated>(gif.c_str(), Vector2{x, y}, Vector2{w, h}, 1),
        };
    }
};

} // namespace

// Position and size hostile together: the body of every node is handed the saturated int, and
// the text boxes, which sit a margin up and left of their letters, saturate the same way once
// the coordinate dwarfs that margin.
TEST_F(values, geometryofeverynodesaturates)
{
    for (const saturating &g : GEOMETRY) {
        for (const auto &n : everynode(g.v, g.v, g.v, g.v)) {
            SCOPED_TRACE("pos and size " + describe(g.v) + ", node " + typeid(*n).name());
            vellix::scene s;
            s.nodes = {n.get()};
            s.boot();
            handle(s, g.v, g.v);
            s.draw();
            const auto &frame = hx::lastframe();
            auto rects = hx::named(frame, "DrawRectangle");
            auto textures = hx::named(frame, "DrawTexture");
            if (dynamic_cast<text *>(n.get())) {
                ASSERT_FALSE(rects.empty());
                if (big(g.v)) {
                    EXPECT_EQ(rects[0].nums[0], g.expect);
                    EXPECT_EQ(rects[0].nums[1], g.expect);
                }
            } else if (dynamic_cast<colored *>(n.get()) && !dynamic_cast<textured *>(n.get())) {
                ASSERT_FALSE(rects.empty());
                EXPECT_EQ(rects[0].nums, (std::vector<double>{double(g.expect), double(g.expect), double(g.expect),
                                                              double(g.expect), 230, 41, 55, 255}));
            } else if (dynamic_cast<button *>(n.get()) || dynamic_cast<slider *>(n.get())) {
                ASSERT_FALSE(rects.empty());
                for (int i = 0; i < 4; i++) EXPECT_EQ(rects[0].nums[i], g.expect);
            } else {
                ASSERT_EQ(textures.size(), 1u);   // textured, tinted and animated
                EXPECT_EQ(textures[0].nums[1], g.expect);
                EXPECT_EQ(textures[0].nums[2], g.expect);
            }
            s.exit();
        }
    }
}

// Font sizes, slider ranges and frame delays that no sane application gives. The nodes go on
// working: a text is still drawn, a drag over a slider with an ordered finite range stays in it,
// a reversed range gives maxv, and any delay of one tick or less advances every tick.
TEST_F(values, valuesoutsideeveryrange)
{
    const float sizes[] = {NaN, INF, -INF, MAXF, -MAXF, 1e10f, -20.0f, 0.0f, -0.0f,
                           std::numeric_limits<float>::denorm_min(), 1e-30f, 0.5f};
    for (float fs : sizes) {
        SCOPED_TRACE("font size " + describe(fs));
        text t(nullptr, vellix::DEFAULT, 20, 20, 100, 30, fs, "some\ntext");
        textfield f(nullptr, vellix::DEFAULT, 20, 80, 100, 30, fs, "a field");
        textinput i(nullptr, vellix::DEFAULT, 20, 140, 200, 30, fs);
        textinputfield m(nullptr, vellix::DEFAULT, 20, 200, 200, 60, fs);
        vellix::scene s;
        s.nodes = {&t, &f, &i, &m};
        s.boot();
        i.active = m.active = true;
        handle(s, 30, 150);
        EXPECT_EQ(hx::named(hx::lastframe(), "DrawTextEx").size(), 4u);
        s.exit();
    }

    for (int fs : {INT_MIN, INT_MIN + 1, -1, 0, 1, INT_MAX}) {
        SCOPED_TRACE("label size " + std::to_string(fs));
        labeledbutton b("label", nullptr, vellix::DEFAULT, 20, 20, 100, 30, [this] { clicks++; }, fs);
        vellix::scene s;
        s.nodes = {&b};
        clicks = 0;
        handle(s, 30, 30);
        EXPECT_EQ(clicks, 1);
        EXPECT_EQ(hx::named(hx::lastframe(), "DrawTextEx").size(), 1u);
    }

    struct range {
        float lo, hi, v;
        enum { inside, tomax, anything } rule;
    };
    const range ranges[] = {
        {0, 10, NaN, range::inside}, {0, 10, INF, range::inside}, {-MAXF, MAXF, 0, range::inside},
        {-1e30f, 1e30f, 0, range::inside}, {10, 0, 5, range::tomax}, {MAXF, -MAXF, 0, range::tomax},
        {NaN, 10, 0, range::anything}, {0, NaN, 0, range::anything}, {-INF, INF, 0, range::anything},
        {INF, INF, 0, range::anything}, {5, 5, 5, range::anything},
    };
    for (const range &r : ranges) {
        SCOPED_TRACE("range " + describe(r.lo) + " to " + describe(r.hi) + ", value " + describe(r.v));
        slider sl(nullptr, RED, 100, 100, 200, 20, r.lo, r.hi, r.v);
        vellix::scene s;
        s.nodes = {&sl};
        for (float x : {90.0f, 100.0f, 180.0f, 299.9f, 300.0f}) {
            hx::movemouse(x, 110);
            hx::pressbutton(MOUSE_BUTTON_LEFT);
            pass(s);
            if (x < 100 || x >= 300) continue;   // off the track: the value stays
            if (r.rule == range::inside) {
                EXPECT_GE(sl.val, r.lo) << "at x " << x;
                EXPECT_LE(sl.val, r.hi) << "at x " << x;
            } else if (r.rule == range::tomax) {
                EXPECT_EQ(sl.val, r.hi) << "at x " << x;
            }
        }
        hx::releasebutton(MOUSE_BUTTON_LEFT);
        pass(s);
    }

    for (int delay : {INT_MIN, -1, 0, 1, INT_MAX}) {
        SCOPED_TRACE("delay " + std::to_string(delay));
        animated a(gif.c_str(), Vector2{0, 0}, Vector2{3, 2}, delay);
        ASSERT_EQ(a.frames, 2);
        vellix::scene s;
        s.nodes = {&a};
        for (int t = 1; t <= 5; t++) {
            pass(s);
            EXPECT_EQ(a.currentframe, delay <= 1 ? t % 2 : 0);
        }
        s.exit();
    }
}

// The pointer at NaN or infinity is over nothing, buttons and keys out of range are no input,
// and code points outside space to '}' never reach a text input.
TEST_F(values, inputoutofeveryrange)
{
    button b(nullptr, vellix::DEFAULT, 0, 0, 500, 500, [this] { clicks++; });
    slider sl(nullptr, RED, 0, 0, 500, 500, 0, 1, 0.25f);
    textinput line(nullptr, vellix::DEFAULT, 0, 0, 500, 500, 20);
    vellix::scene s;
    s.nodes = {&b, &sl, &line};

    for (float p : {NaN, -NaN, INF, -INF, MAXF, -MAXF, 1e10f}) {
        SCOPED_TRACE("pointer at " + describe(p));
        hx::movemouse(p, p);
        hx::pressbutton(MOUSE_BUTTON_LEFT);
        pass(s);
        hx::releasebutton(MOUSE_BUTTON_LEFT);
        pass(s);
        EXPECT_FALSE(b.hover);
        EXPECT_EQ(clicks, 0);
        EXPECT_EQ(sl.val, 0.25f);
        EXPECT_FALSE(line.active);
    }

    hx::movemouse(250, 250);
    for (int id : {-1, 8, 1000, INT_MAX, INT_MIN}) {
        SCOPED_TRACE("button " + std::to_string(id));
        hx::pressbutton(id);
        pass(s);
        hx::releasebutton(id);
        pass(s);
        EXPECT_EQ(clicks, 0);
        EXPECT_EQ(sl.val, 0.25f);
        EXPECT_FALSE(line.active);
    }

    line.active = true;
    for (int key : {0, -1, 512, 100000, INT_MAX, INT_MIN}) {
        hx::presskey(key);
        pass(s);
        hx::releasekey(key);
    }
    for (int cp : {0, -1, 31, 126, 127, 0xd800, 0xdfff, 0xfffe, 0x10ffff, 0x110000, INT_MAX, INT_MIN}) hx::typechar(cp);
    hx::typechar('}');
    pass(s);
    // Malformed UTF-8, then a space: the harness reads each bad byte as '?', as raylib's decoder does.
    hx::typetext("\xff\xfe\x80\xc3\xe2\x82\xf0\x9f\x98 ");
    pass(s);
    EXPECT_EQ(line.content, "}????????? ");
    EXPECT_EQ(line.cpos, 11);
}

// Strings far longer than a window, lines by the thousand, malformed UTF-8 and NUL bytes: measured,
// drawn, typed into and erased from, every frame.
TEST_F(values, longandmalformedstrings)
{
    std::string longest;
    for (int i = 0; i < 50000; i++) longest += static_cast<char>(32 + i % 94);
    const std::string strings[] = {
        longest,
        std::string(20000, '\n'),
        "\xff\xfe\xfd",
        "\x80\x80\x80 lone continuations",
        "cut at the end \xe2\x82",
        "overlong \xc0\xaf and surrogate \xed\xa0\x80",
        std::string("before\0after", 12),
        "\xf4\x90\x80\x80 beyond U+10FFFF",
    };
    for (const std::string &str : strings) {
        SCOPED_TRACE("string of " + std::to_string(str.size()) + " bytes starting " + str.substr(0, 12));
        text t(nullptr, vellix::DEFAULT, 10, 10, 100, 20, 20, str);
        textfield f(nullptr, vellix::DEFAULT, 10, 100, 100, 20, 20, str);
        labeledbutton b(str, nullptr, vellix::DEFAULT, 10, 200, 100, 30, nullptr, 20);
        textinput i(nullptr, vellix::DEFAULT, 10, 300, 400, 30, 20);
        textinputfield m(nullptr, vellix::DEFAULT, 10, 400, 400, 60, 20);
        i.content = m.content = str;
        vellix::scene s;
        s.nodes = {&t, &f, &b, &i, &m};
        s.boot();
        i.active = m.active = true;
        hx::typechar('x');
        pass(s);
        EXPECT_EQ(i.content, str + "x");
        EXPECT_EQ(m.content, str);   // the first focused node takes the tick's characters
        hx::presskey(KEY_BACKSPACE);
        pass(s);
        hx::releasekey(KEY_BACKSPACE);
        pass(s);
        EXPECT_EQ(i.content, str);
        EXPECT_EQ(m.content, str.substr(0, str.size() - 1));
        const auto texts = hx::named(hx::lastframe(), "DrawTextEx");
        if (str.size() <= text::LARGE) {
            ASSERT_EQ(texts.size(), 5u);
            EXPECT_EQ(texts[0].text, str.c_str());   // the letters up to a NUL, like any C string
        } else {
            // The text nodes draw the lines that reach the screen, the label all of it.
            ASSERT_FALSE(texts.empty());
            for (const auto &c : texts) EXPECT_NE((str + "x").find(c.text), std::string::npos) << c.text.substr(0, 20);
            if (str == longest) {   // one line, cut where it leaves the screen
                EXPECT_GT(texts[0].text.size(), 0u);
                EXPECT_LT(texts[0].text.size(), 1000u);
                EXPECT_EQ(str.compare(0, texts[0].text.size(), texts[0].text), 0);
            }
        }
        s.exit();
    }
}

// File names an animated image cannot play: it draws nothing, and its one warning names the file
// as given, a conversion in it included, its control characters escaped.
TEST_F(values, oddfilenames)
{
    const std::string names[] = {"", "/", ".", std::string(10000, 'x') + ".gif", "%s%n%x.gif", "line\nfeed.gif",
                                 "\xff\xfe.gif", tmppath("")};
    for (const std::string &name : names) {
        SCOPED_TRACE("file name of " + std::to_string(name.size()) + " bytes: " + name.substr(0, 20));
        capturestdout out;
        animated a(name.c_str(), Vector2{0, 0}, Vector2{10, 10}, 1);
        const std::string said = out.take();
        EXPECT_EQ(a.frames, 0);
        EXPECT_EQ(a.texture, nullptr);
        std::string shown = name;   // a line feed is shown escaped, so that the warning stays one line
        for (std::size_t at; (at = shown.find('\n')) != std::string::npos;) shown.replace(at, 1, "\\n");
        EXPECT_NE(said.find("animated: \"" + shown + "\""), std::string::npos) << said;
        vellix::scene s;
        s.nodes = {&a};
        pass(s);
        EXPECT_TRUE(hx::named(hx::lastframe(), "DrawTexture").empty());
        s.exit();
    }
}

// The keys a person works a widget with, each down in one pass and up before the next.
void workkeys(vellix::scene &s)
{
    for (int key : {KEY_TAB, KEY_DOWN, KEY_UP, KEY_RIGHT, KEY_LEFT, KEY_PAGE_DOWN, KEY_PAGE_UP, KEY_HOME, KEY_END,
                    KEY_SPACE, KEY_ENTER, KEY_DELETE, KEY_BACKSPACE, KEY_ESCAPE}) {
        hx::presskey(key);
        pass(s);
        hx::releasekey(key);
        pass(s);
    }
}

// The widgets and editing boxes with hostile geometry, pressed, dragged, typed into and worked
// by the keys. Whatever the geometry, a focused box that may be edited takes what is typed, and
// none of them keeps the exit key once destroyed.
TEST_F(values, geometryofeverywidget)
{
    // Each hostile value as position and size, and as position with an ordinary size: then the
    // sums along the widget pass the int range.
    struct place { float at, size; };
    std::vector<place> places;
    for (const saturating &g : GEOMETRY) places.insert(places.end(), {place{g.v, g.v}, place{g.v, 240}});
    for (const place &p : places) {
        SCOPED_TRACE("pos " + describe(p.at) + ", size " + describe(p.size));
        widgetset ws = everywidget(vellix::light(), p.at, p.at, p.size, p.size);
        vellix::scene s;
        for (const auto &n : ws.nodes) s.nodes.push_back(n.get());
        s.boot();
        handle(s, p.at, p.at);
        workkeys(s);
        for (editbox *b : ws.boxes) {
            const std::string was = b->value();
            for (editbox *other : ws.boxes) other->focused = other == b;
            hx::typetext("xy");
            pass(s);
            if (b->edit.readonly) {
                EXPECT_EQ(b->value(), was);
            } else {
                EXPECT_EQ(b->value().size(), was.size() + 2) << typeid(*b).name();
                EXPECT_NE(b->value().find("xy"), std::string::npos) << typeid(*b).name();
            }
        }
        s.exit();
    }
    // Every box let the exit key go when it was destroyed.
    hx::presskey(KEY_ESCAPE);
    hx::poll();
    EXPECT_TRUE(WindowShouldClose());
    hx::releasekey(KEY_ESCAPE);
    hx::poll();
}

// Each widget's own numbers at hostile values: font sizes, spacing, padding, ranges, periods,
// rows, indices, delays and icon shapes outside every range, and long strings.
TEST_F(values, valuesofeverywidget)
{
    const float floats[] = {NaN, -NaN, INF, -INF, MAXF, -MAXF, 1e10f, -20.0f, 0.0f, -0.0f,
                            std::numeric_limits<float>::denorm_min()};
    const int ints[] = {INT_MIN, INT_MIN + 1, -1, 0, 1, 3, INT_MAX};
    const std::string longest(20000, 'w');
    for (std::size_t i = 0; i < std::size(floats); i++) {
        const float v = floats[i];
        const int n = ints[i % std::size(ints)];
        SCOPED_TRACE("value " + describe(v) + ", int " + std::to_string(n));
        widgetset ws = everywidget(vellix::light(), 20, 20, 200, 60);
        for (const auto &node : ws.nodes) {
            auto *raw = node.get();
            if (auto *b = dynamic_cast<editbox *>(raw)) {
                b->fs = v;
                b->spacing = v;
                b->padding = v;
                b->scroll = {v, v};
                b->edit.maxlength = static_cast<std::size_t>(n);
            } else if (auto *c = dynamic_cast<checkbox *>(raw)) {
                c->fs = v;
                c->label = longest;
            } else if (auto *ch = dynamic_cast<choice *>(raw)) {
                ch->fs = v;
                ch->selected = n;
            } else if (auto *p = dynamic_cast<progressbar *>(raw)) {
                p->val = p->minv = v;
                p->period = v;
                p->fs = v;
                p->showpercent = true;
                p->indeterminate = n & 1;
            } else if (auto *ic = dynamic_cast<icon *>(raw)) {
                ic->which = static_cast<icons>(static_cast<unsigned char>(n));
            } else if (auto *l = dynamic_cast<label *>(raw)) {
                l->fs = l->spacing = l->linespacing = v;
                l->content = longest;
            } else if (auto *gb = dynamic_cast<groupbox *>(raw)) {
                gb->fs = gb->padding = v;
            } else if (auto *sb = dynamic_cast<statusbar *>(raw)) {
                sb->fs = sb->padding = v;
                sb->text = longest;
            } else if (auto *d = dynamic_cast<dropdown *>(raw)) {
                d->fs = v;
                d->rows = n;
                d->selected = n;
            } else if (auto *cb = dynamic_cast<combobox *>(raw)) {
                cb->fs = cb->segment = v;
                cb->selected = n;
                cb->options.push_back(longest);
            } else if (auto *cp = dynamic_cast<colorpicker *>(raw)) {
                cp->fs = v;
            } else if (auto *t = dynamic_cast<tooltip *>(raw)) {
                t->fs = v;
                t->delay = v;
                t->text = longest;
            } else if (auto *lv = dynamic_cast<listview *>(raw)) {
                lv->fs = lv->rowheight = lv->padding = lv->barwidth = lv->scroll = v;
                lv->current = lv->anchor = n;
                lv->items.push_back(longest);
            } else if (auto *vb = dynamic_cast<valuebox *>(raw)) {
                vb->fs = v;
                vb->value = vb->minv = vb->step = v;
                vb->decimals = n;
            } else if (auto *hs = dynamic_cast<handleslider *>(raw)) {
                hs->fs = hs->textwidth = hs->handlewidth = v;
                hs->value = hs->minv = hs->step = v;
                hs->decimals = n;
                hs->showvalue = true;
            } else if (auto *sc = dynamic_cast<scrollbox *>(raw)) {
                sc->scroll = {v, v};
                sc->bar = sc->step = v;
            } else if (auto *tb = dynamic_cast<tabbar *>(raw)) {
                tb->current = n;
                tb->fs = tb->tabheight = tb->padding = v;
            } else if (auto *wb = dynamic_cast<windowbox *>(raw)) {
                wb->fs = wb->titleheight = v;
            } else if (auto *dl = dynamic_cast<dialog *>(raw)) {
                dl->fs = dl->titleheight = dl->buttonheight = dl->padding = v;
                dl->defaultbutton = dl->cancelbutton = n;
            }
        }
        // A dialog hands its font size to its buttons when it is built.
        auto built = std::make_shared<dialog>(nullptr, vellix::light(), nullptr, 20, 20, 200, 60, "built", "with it",
                                              std::vector<std::string>{"yes", "no"}, v);
        built->open();
        ws.nodes.push_back(built);
        vellix::scene s;
        for (const auto &node : ws.nodes) s.nodes.push_back(node.get());
        s.boot();
        handle(s, 30, 30);
        workkeys(s);
        for (editbox *b : ws.boxes) {
            b->focused = true;
            hx::typetext("z");
            pass(s);
            b->focused = false;
        }
        // An index outside the list reads as none.
        for (const auto &node : ws.nodes) {
            if (auto *ch = dynamic_cast<choice *>(node.get())) {
                EXPECT_TRUE(ch->selected == -1 || (ch->selected >= 0 && ch->selected < int(ch->options.size())))
                    << ch->selected;
            }
            if (auto *d = dynamic_cast<dropdown *>(node.get())) {
                EXPECT_TRUE(d->selected == -1 || (d->selected >= 0 && d->selected < int(d->options.size())))
                    << d->selected;
            }
            if (auto *cb = dynamic_cast<combobox *>(node.get())) {
                EXPECT_TRUE(cb->selected == -1 || (cb->selected >= 0 && cb->selected < int(cb->options.size())))
                    << cb->selected;
            }
            if (auto *tb = dynamic_cast<tabbar *>(node.get())) {   // out of range: no page shown
                if (tb->current < 0 || tb->current >= int(tb->pages.size())) {
                    EXPECT_EQ(tb->shown(0), nullptr) << tb->current;
                }
            }
            if (auto *lv = dynamic_cast<listview *>(node.get())) {
                EXPECT_TRUE(lv->current == -1 || (lv->current >= 0 && lv->current < int(lv->items.size())))
                    << lv->current;
            }
        }
        s.exit();
    }
}

//------------------------------------------------------------------------------------
// Found by the fuzz targets
//------------------------------------------------------------------------------------

// A grid's columns share its width whatever their number: the columns past those given a stretch
// were walked one by one for every node placed, so INT_MAX columns took minutes.
TEST_F(values, gridsofanycolumncountplaceatonce)
{
    struct gridcase { int columns; float first; float w0, x1, w1; };   // first: column 0's stretch
    const gridcase cases[] = {
        {3, 1, 66, 66, 67},
        {INT_MAX, 1, 0, 0, 0},
        {INT_MAX, 2147483647.0f, 100, 100, 0},   // column 0 takes half, as many as all the others
        {INT_MIN, 1, 200, 0, 200},                // one column: the second node on the next row
    };
    for (const gridcase &c : cases) {
        SCOPED_TRACE("columns " + std::to_string(c.columns));
        colored a(RED, 0, 0, 10, 10), b(BLUE, 0, 0, 10, 10);
        grid g(0, 0, 200, 100, c.columns);
        g.stretchcolumn(0, c.first);
        g.add(&a);
        g.add(&b);
        g.update();
        EXPECT_EQ(a.pos.x, 0.0f);
        EXPECT_EQ(a.size.x, c.w0);
        EXPECT_EQ(b.pos.x, c.x1);
        EXPECT_EQ(b.size.x, c.w1);
    }
}

// Letters far larger than the window: the backend's software renderer must not build a surface
// for the whole glyph (terabytes at these sizes), only draw what falls in the window.
TEST_F(values, hugeletterscostnomorethanthewindow)
{
    for (float fs : {3000.0f, 1e5f, 1e6f}) {
        SCOPED_TRACE("font size " + describe(fs));
        text t(nullptr, vellix::DEFAULT, 10, 10, 0, 0, fs, "Wg");
        labeledbutton b("Wg", nullptr, vellix::DEFAULT, 0, 0, 500, 500, nullptr, static_cast<int>(fs));
        vellix::scene s;
        s.nodes = {&t, &b};
        pass(s);
        pass(s);
        EXPECT_EQ(hx::named(hx::lastframe(), "DrawTextEx").size(), 2u);
    }
}

// A GIF frame with disposal method 3 (restore to previous) before a frame with holes: the holes
// show the frame before it, as raylib's decoder restores it. Debian 12's stb_image reads those
// pixels from before its own buffer instead.
TEST_F(values, restoretopreviousshowstheearlierframe)
{
    const Color A{201, 13, 77, 255}, B{20, 180, 90, 255}, C{10, 20, 230, 255};
    gifwriter::frame last = gifwriter::solid(4, 4, BLANK);
    last.pixels[15] = C;   // one pixel in the corner, the rest transparent
    std::string bytes = gifwriter::encode(4, 4, {gifwriter::solid(4, 4, A), gifwriter::solid(4, 4, B), last});
    // The writer disposes every frame to the background; keep the first and restore after the second.
    int seen = 0;
    for (std::size_t at = bytes.find("\x21\xf9\x04"); at != std::string::npos; at = bytes.find("\x21\xf9\x04", at + 1)) {
        char &packed = bytes[at + 3];
        if (seen == 0) packed = static_cast<char>((packed & ~0x1c) | (1 << 2));
        if (seen == 1) packed = static_cast<char>((packed & ~0x1c) | (3 << 2));
        seen++;
    }
    ASSERT_EQ(seen, 3);
    const std::string file = tmppath("restore-previous.gif");
    ASSERT_TRUE(gifwriter::save(file, bytes));

    animated a(file.c_str(), Vector2{100, 100}, Vector2{4, 4}, 1);
    ASSERT_EQ(a.frames, 3);
    vellix::scene s;
    s.nodes = {&a};
    s.draw();
    EXPECT_EQ(hx::pixel(100, 100), A);
    pass(s);
    EXPECT_EQ(hx::pixel(100, 100), B);
    pass(s);
    for (int y = 0; y < 4; y++)
        for (int x = 0; x < 4; x++) {
            SCOPED_TRACE("pixel " + std::to_string(x) + ", " + std::to_string(y));
            EXPECT_EQ(hx::pixel(100 + x, 100 + y), x == 3 && y == 3 ? C : A);
        }
    s.exit();
}

// JPEG is refused whole, sound or not, with or without fill bytes before the start marker:
// Debian 12's stb_image builds a Huffman table of more than 256 codes anyway, writing past its
// arrays, and its decoder has further faults of that kind. raylib's default build reads no JPEG.
TEST_F(values, jpegwithanoversizedhuffmantableisrefused)
{
    std::vector<unsigned char> rgb(8 * 8 * 3, 128);
    std::string jpg;
    auto sink = [](void *ctx, void *data, int size) {
        static_cast<std::string *>(ctx)->append(static_cast<const char *>(data), static_cast<std::size_t>(size));
    };
    ASSERT_TRUE(stbi_write_jpg_to_func(sink, &jpg, 8, 8, 3, rgb.data(), 90));
    const std::string good = tmppath("good.jpg");
    ASSERT_TRUE(gifwriter::save(good, jpg));

    // A DC table in a slot that the image never uses, of 300 codes that form a valid prefix code:
    // 45 of 15 bits and 255 of 16 bits.
    std::string dht = "\xff\xc4";
    const int length = 2 + 1 + 16 + 300;
    dht += static_cast<char>(length >> 8);
    dht += static_cast<char>(length & 0xff);
    dht += '\x03';
    for (int i = 0; i < 16; i++) dht += static_cast<char>(i == 14 ? 45 : i == 15 ? 255 : 0);
    dht += std::string(300, '\x01');
    jpg.insert(2, dht);
    const std::string bad = tmppath("oversized-table.jpg");
    ASSERT_TRUE(gifwriter::save(bad, jpg));

    // The same with a fill byte before the start marker, which the decoder skips.
    const std::string filled = tmppath("oversized-table-after-fill.jpg");
    ASSERT_TRUE(gifwriter::save(filled, "\xff" + jpg));

    for (const std::string &file : {good, bad, filled}) {
        SCOPED_TRACE(file);
        capturestdout quiet;
        animated a(file.c_str(), Vector2{0, 0}, Vector2{8, 8}, 1);
        quiet.take();
        EXPECT_EQ(a.frames, 0);
        EXPECT_EQ(a.texture, nullptr);
        a.exit();
    }
}

// A PGM of 16 bits per sample is read as 16-bit samples or refused; Debian 12's stb_image
// converts it as if it held 8-bit ones and then reads twice the buffer it made.
TEST_F(values, sixteenbitgreymapisreadwhole)
{
    const std::string file = tmppath("sixteen.pgm");
    ASSERT_TRUE(gifwriter::save(file, std::string("P5 2 1 65535 ") + "\x12\x34\xab\xcd"));
    capturestdout quiet;
    animated a(file.c_str(), Vector2{50, 50}, Vector2{2, 1}, 1);
    quiet.take();
    if (a.frames == 0) return;   // refused, as raylib does: it reads no PGM
    ASSERT_EQ(a.frames, 1);
    vellix::scene s;
    s.nodes = {&a};
    s.draw();
    // Either byte of a sample may be taken for 8 bits; the decoders differ in byte order.
    const Color first = hx::pixel(50, 50), second = hx::pixel(51, 50);
    EXPECT_TRUE(first == (Color{0x12, 0x12, 0x12, 255}) || first == (Color{0x34, 0x34, 0x34, 255})) << first;
    EXPECT_TRUE(second == (Color{0xab, 0xab, 0xab, 255}) || second == (Color{0xcd, 0xcd, 0xcd, 255})) << second;
    s.exit();
}
