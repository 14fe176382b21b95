// The editing boxes, the focus node, the ready-made themes and the labelled toggle, driven
// through a real scene on the headless backend.
#include "marked.hpp"
#include "vxtest.hpp"

#include <vellix/scenes/node2d.hpp>
#include <vellix/scenes/scene.hpp>
#include <vellix/scenes/themes.hpp>

#include <cmath>
#include <initializer_list>
#include <optional>
#include <string>
#include <vector>

using namespace vellix::nodes::twod;
namespace hx = vellix::harness;

namespace {

std::string show(const editbox &b) { return marked(b.edit); }

class boxes : public headless {
protected:
    vellix::theme *t = nullptr;
    vellix::scene s;
    lineedit *line = nullptr;
    textedit *area = nullptr;

    void SetUp() override
    {
        headless::SetUp();
        t = vellix::light();
        line = new lineedit(nullptr, t, 20, 20, 200, 30, 20);
        area = new textedit(nullptr, t, 20, 80, 200, 100, 20);
        s.nodes = {line, area};
    }
    void TearDown() override
    {
        delete line;
        delete area;
        headless::TearDown();
    }

    void frame()
    {
        hx::poll();
        s.tick();
        s.draw();
    }
    // One stroke of key with modifiers held, released before the next frame.
    void key(int k, std::initializer_list<int> mods = {})
    {
        for (int m : mods) hx::presskey(m);
        hx::presskey(k);
        frame();
        hx::releasekey(k);
        for (int m : mods) hx::releasekey(m);
        hx::poll();
    }
    void type(const char *utf8)
    {
        hx::typetext(utf8);
        frame();
    }
    void click(Vector2 p, std::initializer_list<int> mods = {})
    {
        for (int m : mods) hx::presskey(m);
        hx::movemouse(p.x, p.y);
        hx::pressbutton(MOUSE_BUTTON_LEFT);
        frame();
        hx::releasebutton(MOUSE_BUTTON_LEFT);
        for (int m : mods) hx::releasekey(m);
        frame();
    }
    void give(editbox *b)
    {
        line->focused = b == line;
        area->focused = b == area;
    }
};

constexpr int CTRL = KEY_LEFT_CONTROL;
constexpr int SHIFT = KEY_LEFT_SHIFT;

struct stroke {
    int key;
    std::vector<int> mods;
};

struct shortcut {
    const char *what;
    const char *start;
    std::vector<stroke> strokes;
    const char *single;                      // expected in the lineedit (nullptr: not applicable)
    const char *multi;                       // expected in the textedit
};

} // namespace

// Every shortcut in both boxes; each row starts from its text with the caret at the end.
TEST_F(boxes, shortcuts)
{
    const std::vector<shortcut> rows = {
        {"left, right", "abc", {{KEY_LEFT, {}}, {KEY_LEFT, {}}, {KEY_RIGHT, {}}}, "ab|c", "ab|c"},
        {"shift+left selects", "abc", {{KEY_LEFT, {SHIFT}}, {KEY_LEFT, {SHIFT}}}, "a|bc[", "a|bc["},
        {"home, end", "abc", {{KEY_HOME, {}}, {KEY_RIGHT, {}}, {KEY_END, {SHIFT}}}, "a[bc|", "a[bc|"},
        {"ctrl+left, ctrl+right", "one two three",
         {{KEY_LEFT, {CTRL}}, {KEY_LEFT, {CTRL}}, {KEY_RIGHT, {CTRL, SHIFT}}}, "one [two| three", "one [two| three"},
        {"ctrl+a", "abc", {{KEY_A, {CTRL}}}, "[abc|", "[abc|"},
        {"backspace, delete", "abcd", {{KEY_BACKSPACE, {}}, {KEY_HOME, {}}, {KEY_DELETE, {}}}, "|bc", "|bc"},
        {"ctrl+backspace", "one two", {{KEY_BACKSPACE, {CTRL}}}, "one |", "one |"},
        {"ctrl+delete", "one two", {{KEY_LEFT, {CTRL}}, {KEY_LEFT, {CTRL}}, {KEY_DELETE, {CTRL}}}, "| two", "| two"},
        {"ctrl+z, ctrl+y", "ab", {{KEY_BACKSPACE, {}}, {KEY_BACKSPACE, {}}, {KEY_Z, {CTRL}}, {KEY_Z, {CTRL}},
                                  {KEY_Y, {CTRL}}}, "a|", "a|"},
        {"ctrl+shift+z redoes", "ab", {{KEY_BACKSPACE, {}}, {KEY_Z, {CTRL}}, {KEY_Z, {CTRL, SHIFT}}}, "a|", "a|"},
        {"enter", "ab", {{KEY_LEFT, {}}, {KEY_ENTER, {}}}, "a|b", "a\n|b"},
        {"up, down", "abc\nd\nabc", {{KEY_UP, {}}, {KEY_UP, {}}, {KEY_DOWN, {SHIFT}}}, nullptr, "abc[\nd|\nabc"},
        {"up keeps its column", "abcd\nx\nabcd", {{KEY_LEFT, {}}, {KEY_UP, {}}, {KEY_UP, {}}}, nullptr, "abc|d\nx\nabcd"},
        {"up on the first line", "ab\ncd", {{KEY_UP, {}}, {KEY_UP, {SHIFT}}}, nullptr, "|ab[\ncd"},
        {"ctrl+home, ctrl+end", "ab\ncd", {{KEY_HOME, {CTRL}}, {KEY_END, {}}, {KEY_END, {CTRL, SHIFT}}}, nullptr, "ab[\ncd|"},
        {"page up", "1\n2\n3\n4\n5\n6\n7\n8", {{KEY_PAGE_UP, {}}}, nullptr, "1\n2\n3\n4|\n5\n6\n7\n8"},
    };
    for (const shortcut &r : rows) {
        for (editbox *b : {static_cast<editbox *>(line), static_cast<editbox *>(area)}) {
            const char *want = b == line ? r.single : r.multi;
            if (!want) continue;
            b->settext(r.start);
            give(b);
            for (const stroke &k : r.strokes) {
                if (k.mods.size() == 2) key(k.key, {k.mods[0], k.mods[1]});
                else if (k.mods.size() == 1) key(k.key, {k.mods[0]});
                else key(k.key);
            }
            EXPECT_EQ(show(*b), want) << r.what << (b == line ? " (lineedit)" : " (textedit)");
        }
    }
}

TEST_F(boxes, typedutf8arriveswhole)
{
    give(line);
    type("caf\u00e9 ~x{}");
    EXPECT_EQ(line->value(), "caf\u00e9 ~x{}");
    key(KEY_LEFT);
    key(KEY_LEFT);
    key(KEY_LEFT);
    key(KEY_LEFT);
    key(KEY_LEFT);
    key(KEY_BACKSPACE);                     // the two-byte letter as one
    EXPECT_EQ(show(*line), "caf| ~x{}");
    type("\u20ac");
    EXPECT_EQ(show(*line), "caf\u20ac| ~x{}");
}

TEST_F(boxes, everythingtypedinoneframearrives)
{
    give(area);
    std::string typed;
    for (int i = 0; i < 120; i++) {
        const char ch[2] = {static_cast<char>('a' + i % 26), 0};
        typed += ch;
        hx::typetext(ch);
        if (i % 7 == 0) frame();            // several characters in most frames
    }
    frame();
    EXPECT_EQ(area->value(), typed);
}

TEST_F(boxes, aclickplacesthecaretatthecharacter)
{
    line->settext("hello world");
    for (std::size_t at : {std::size_t{0}, std::size_t{3}, std::size_t{6}, std::size_t{11}}) {
        const Vector2 p = line->caretpos(at);
        click({p.x + 1, p.y + 5});          // just right of the glyph's left edge
        EXPECT_TRUE(line->focused);
        EXPECT_EQ(line->edit.caret(), at);
        EXPECT_FALSE(line->edit.hasselection());
    }
    // On the second line of a textedit.
    area->settext("first\nsecond");
    const Vector2 p = area->caretpos(9);
    click({p.x + 1, p.y + 5});
    EXPECT_EQ(area->edit.caret(), 9u);
    EXPECT_FALSE(line->focused);            // the click in the other box took the focus
    click({area->pos.x + 20, area->pos.y + area->size.y - 5});
    EXPECT_EQ(area->edit.caret(), area->value().size());   // below the last line: the end
}

// The caret stands where DrawTextEx put the next letter: after k letters, the measured width of
// those k letters plus one spacing.
TEST_F(boxes, thecaretmeetsthedrawntext)
{
    const std::string text = "Wide and narrow: iiiWWW";
    line->settext(text);
    const Rectangle in = line->inner();
    for (std::size_t k : {std::size_t{1}, std::size_t{5}, std::size_t{17}, text.size()}) {
        const std::string prefix = text.substr(0, k);
        const float measured = MeasureTextEx(GetFontDefault(), prefix.c_str(), line->fs, line->spacing).x;
        EXPECT_FLOAT_EQ(line->caretpos(k).x - in.x, measured + line->spacing) << k;
    }
}

TEST_F(boxes, dragdoubleclickandshiftclickselect)
{
    line->settext("hello brave world");
    const Vector2 a = line->caretpos(6), b = line->caretpos(11);
    hx::movemouse(a.x + 1, a.y + 5);
    hx::pressbutton(MOUSE_BUTTON_LEFT);
    frame();
    hx::movemouse(b.x + 1, b.y + 5);
    frame();
    hx::releasebutton(MOUSE_BUTTON_LEFT);
    frame();
    EXPECT_EQ(line->edit.selection(), "brave");
    const Vector2 w = line->caretpos(14);
    click(w);
    click(w);                               // two presses in quick succession: the word
    EXPECT_EQ(line->edit.selection(), "world");
    click(line->caretpos(0));
    click(line->caretpos(5), {SHIFT});
    EXPECT_EQ(line->edit.selection(), "hello");
}

TEST_F(boxes, clipboardroundtripsbetweentheboxes)
{
    line->settext("copy me");
    give(line);
    key(KEY_A, {CTRL});
    key(KEY_C, {CTRL});
    EXPECT_STREQ(GetClipboardText(), "copy me");
    give(area);
    area->settext("-");
    key(KEY_V, {CTRL});
    key(KEY_V, {CTRL});
    EXPECT_EQ(area->value(), "-copy mecopy me");
    give(line);
    key(KEY_END);
    key(KEY_LEFT, {CTRL, SHIFT});
    key(KEY_X, {CTRL});
    EXPECT_EQ(line->value(), "copy ");
    EXPECT_STREQ(GetClipboardText(), "me");
    // A multi-line paste into the single-line box loses its line breaks.
    SetClipboardText("a\nb");
    key(KEY_V, {CTRL});
    EXPECT_EQ(line->value(), "copy ab");
}

TEST_F(boxes, callbackscount)
{
    int changes = 0, submits = 0;
    line->onchange = [&] { changes++; };
    line->onsubmit = [&] { submits++; };
    give(line);
    type("ab");                             // one frame, one change
    type("c");
    key(KEY_LEFT);                          // no change
    key(KEY_BACKSPACE);
    key(KEY_ENTER);
    key(KEY_ENTER);
    EXPECT_EQ(changes, 3);
    EXPECT_EQ(submits, 2);
    EXPECT_EQ(line->value(), "ac");
}

TEST_F(boxes, maxlengthandplaceholder)
{
    line->edit.maxlength = 3;
    line->placeholder = "name";
    frame();
    auto texts = hx::named(hx::lastframe(), "DrawTextEx");
    ASSERT_EQ(texts.size(), 1u);
    EXPECT_EQ(texts[0].text, "name");
    give(line);
    type("abcdef");
    EXPECT_EQ(line->value(), "abc");
    texts = hx::named(hx::lastframe(), "DrawTextEx");
    ASSERT_EQ(texts.size(), 1u);
    EXPECT_EQ(texts[0].text, "abc");
}

// Long content is clipped to the box and scrolled so that the caret stays in view.
TEST_F(boxes, contentisclippedandthecaretstaysinview)
{
    line->pos = {150, 20};
    s.nodes = {line};
    give(line);
    for (const char *words : {"a long line of ", "text that is ", "much wider than ", "its box, and ", "then some more"})
        type(words);                        // raylib's queue holds 16 characters a frame
    ASSERT_EQ(line->value(), "a long line of text that is much wider than its box, and then some more");
    const Color blank = BLANK;
    // The box spans x 150 to 350: nothing of the text reaches past it on either side.
    for (int y = 10; y < 60; y += 2) {
        for (int x = 0; x < 150; x += 2) ASSERT_EQ(hx::pixel(x, y), blank) << x << "," << y;
        for (int x = 351; x < 500; x += 2) ASSERT_EQ(hx::pixel(x, y), blank) << x << "," << y;
    }
    const Rectangle in = line->inner();
    Vector2 c = line->caretpos(line->edit.caret());
    EXPECT_GE(c.x, in.x);
    EXPECT_LE(c.x, in.x + in.width);
    EXPECT_GT(line->scroll.x, 0);
    key(KEY_HOME);
    c = line->caretpos(line->edit.caret());
    EXPECT_EQ(line->scroll.x, 0);
    EXPECT_EQ(c.x, in.x);
    // The multi-line box scrolls down to the caret's line.
    area->settext("1\n2\n3\n4\n5\n6\n7\n8\n9");
    s.nodes = {area};
    give(area);
    frame();
    c = area->caretpos(area->edit.caret());
    EXPECT_GT(area->scroll.y, 0);
    EXPECT_LE(c.y + area->fs, area->inner().y + area->inner().height);
}

TEST_F(boxes, heldkeysrepeat)
{
    line->settext("abcdefghijklmnopqrst");
    give(line);
    hx::presskey(KEY_BACKSPACE);
    frame();                                // the press
    for (int i = 0; i < 10; i++) {          // then the window system's repeats while it is held
        hx::repeatkey(KEY_BACKSPACE);
        frame();
        frame();                            // a frame without a repeat removes nothing
    }
    hx::releasekey(KEY_BACKSPACE);
    frame();
    EXPECT_EQ(line->value(), "abcdefghi");
}

TEST_F(boxes, asteadyframeallocatesnothing)
{
    hx::setrecording(false);                // the call record itself allocates
    area->settext("some text\nover two lines");
    give(area);
    frame();
    frame();
    allocs::made = 0;
    allocs::counting = true;
    for (int i = 0; i < 10; i++) frame();
    allocs::counting = false;
    EXPECT_EQ(allocs::made, 0);
}

namespace {

struct formscene : boxes {
    int clicks = 0, toggles = 0;
    std::optional<button> plainnode;
    std::optional<labeledtoggle> togglenode;
    std::optional<textinput> oldnode;
    std::optional<vellix::nodes::twod::focus> focusnode;
    button *plain = nullptr;
    labeledtoggle *toggle = nullptr;
    textinput *old = nullptr;
    vellix::nodes::twod::focus *f = nullptr;

    void SetUp() override
    {
        boxes::SetUp();
        plain = &plainnode.emplace(nullptr, t, 250, 20, 80, 30, [this] { clicks++; });
        toggle = &togglenode.emplace("dark", nullptr, t, 250, 80, 80, 30, [this] {
            toggles++;
            toggle->boolean = !toggle->boolean;
        }, 20);
        old = &oldnode.emplace(nullptr, t, 250, 140, 80, 30, 20);
        f = &focusnode.emplace(t, &s);
        s.nodes = {line, plain, old, toggle, area, f};
    }
};

} // namespace

TEST_F(formscene, taborderfollowsthelist)
{
    const std::vector<vellix::nodes::node *> order = {line, plain, old, toggle, area, line};
    for (vellix::nodes::node *want : order) {
        key(KEY_TAB);
        EXPECT_EQ(f->current, want);
    }
    EXPECT_TRUE(line->focused);
    EXPECT_FALSE(area->focused);
    key(KEY_TAB, {SHIFT});
    EXPECT_EQ(f->current, area);
    EXPECT_TRUE(area->focused);
    EXPECT_FALSE(line->focused);
    key(KEY_TAB, {SHIFT});
    EXPECT_EQ(f->current, toggle);
    EXPECT_FALSE(area->focused);
    key(KEY_TAB, {SHIFT});
    EXPECT_EQ(f->current, old);            // the text input takes part, by its active
    EXPECT_TRUE(old->active);
}

TEST_F(formscene, enterandspaceactivateafocusedbutton)
{
    f->set(plain);
    key(KEY_ENTER);
    key(KEY_SPACE);
    EXPECT_EQ(clicks, 2);
    f->set(toggle);
    key(KEY_SPACE);
    EXPECT_EQ(toggles, 1);
    EXPECT_TRUE(toggle->boolean);
    // The ring around the focused button, in the theme's colour.
    EXPECT_EQ(hx::pixel(toggle->pos.x - 2, toggle->pos.y + 10), t->buttonborder[1]);
    // Typing goes nowhere while a button has the focus.
    type("x");
    EXPECT_EQ(line->value(), "");
    EXPECT_EQ(area->value(), "");
}

TEST_F(formscene, aclickmovesthefocus)
{
    f->set(plain);
    click({line->pos.x + 5, line->pos.y + 5});
    EXPECT_EQ(f->current, line);
    EXPECT_TRUE(line->focused);
    click({plain->pos.x + 5, plain->pos.y + 5});
    EXPECT_EQ(f->current, plain);
    EXPECT_FALSE(line->focused);
    EXPECT_EQ(clicks, 1);
    click({480, 480});
    EXPECT_EQ(f->current, nullptr);
}

// Both themes: every state of a button and a toggle is visible against the box colour and
// differs from the others, and text is legible on the box colour.
TEST(themes, coloursbystate)
{
    hx::setheadless(true);
    InitWindow(100, 100, "themes");
    for (vellix::theme *t : {vellix::light(), vellix::dark()}) {
        EXPECT_NE(t->font.texture.id, 0u);
        EXPECT_EQ(t->font.baseSize, GetFontDefault().baseSize);
        const auto lum = [](Color c) { return 0.2126 * c.r + 0.7152 * c.g + 0.0722 * c.b; };
        const auto differ = [&](Color a, Color b) { return std::abs(lum(a) - lum(b)) >= 8 || !(a == b); };
        for (int i = 0; i < 3; i++) {
            EXPECT_EQ(t->button[i].a, 255);
            EXPECT_GE(std::abs(lum(t->buttontext[i]) - lum(t->button[i])), 100) << i;
            for (int j = 0; j < i; j++) EXPECT_TRUE(differ(t->button[i], t->button[j]));
        }
        for (int i = 0; i < 6; i++) {
            EXPECT_EQ(t->booleanbutton[i].a, 255);
            EXPECT_GE(std::abs(lum(t->booleantext[i]) - lum(t->booleanbutton[i])), 100) << i;
        }
        EXPECT_GE(std::abs(lum(t->booleanbutton[0]) - lum(t->booleanbutton[3])), 40);   // off and on apart
        EXPECT_GE(std::abs(lum(t->text) - lum(t->background)), 150);
        EXPECT_GE(std::abs(lum(t->buttonborder[1]) - lum(t->background)), 40);
    }
    CloseWindow();
    hx::reset();
}

TEST_F(boxes, labeledtoggletakesthetogglecolours)
{
    labeledtoggle tg("on", nullptr, t, 300, 300, 80, 30, {}, 20);
    EXPECT_TRUE(tg.isboolean);
    EXPECT_FALSE(tg.boolean);
    s.nodes = {&tg};
    hx::movemouse(10, 10);
    frame();
    EXPECT_EQ(tg.c, t->booleanbutton[0]);
    EXPECT_EQ(tg.txc, t->booleantext[0]);
    tg.boolean = true;
    hx::movemouse(320, 310);
    frame();
    EXPECT_EQ(tg.c, t->booleanbutton[4]);
    EXPECT_EQ(tg.txc, t->booleantext[4]);
}
