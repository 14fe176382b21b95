// The editing boxes, the focus node, the ready-made themes and the labelled toggle, driven
// through a real scene on the headless backend.
#include "marked.hpp"
#include "vxtest.hpp"

#include <vellix/scenes/node2d.hpp>
#include <vellix/scenes/scene.hpp>
#include <vellix/scenes/themes.hpp>

#include <cmath>
#include <vellix/toint.hpp>
#include <initializer_list>
#include <optional>
#include <string>
#include <vector>

using namespace vellix::nodes::twod;
using vellix::toint;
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
    // One stroke of k; whether the poll that brought it asked the window to close.
    bool closes(int k)
    {
        hx::presskey(k);
        hx::poll();
        const bool c = WindowShouldClose();
        s.tick();
        s.draw();
        hx::releasekey(k);
        hx::poll();
        return c;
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
        {"ctrl+z, ctrl+y", "ab", {{KEY_BACKSPACE, {}}, {KEY_BACKSPACE, {}}, {KEY_Z, {CTRL}}, {KEY_Y, {CTRL}},
                                  {KEY_Z, {CTRL}}}, "ab|", "ab|"},
        {"ctrl+shift+z redoes", "ab", {{KEY_BACKSPACE, {}}, {KEY_Z, {CTRL}}, {KEY_Z, {CTRL, SHIFT}}}, "a|", "a|"},
        {"enter", "ab", {{KEY_LEFT, {}}, {KEY_ENTER, {}}}, "a|b", "a\n|b"},
        {"up, down", "abc\nd\nabc", {{KEY_UP, {}}, {KEY_UP, {}}, {KEY_DOWN, {SHIFT}}}, nullptr, "abc[\nd|\nabc"},
        {"up keeps its column", "abcd\nx\nabcd", {{KEY_LEFT, {}}, {KEY_UP, {}}, {KEY_UP, {}}}, nullptr, "abc|d\nx\nabcd"},
        {"up on the first line", "ab\ncd", {{KEY_UP, {}}, {KEY_UP, {SHIFT}}}, nullptr, "|ab[\ncd"},
        {"ctrl+home, ctrl+end", "ab\ncd", {{KEY_HOME, {CTRL}}, {KEY_END, {}}, {KEY_END, {CTRL, SHIFT}}}, nullptr, "ab[\ncd|"},
        {"page up", "1\n2\n3\n4\n5\n6\n7\n8", {{KEY_PAGE_UP, {}}}, nullptr, "1\n2\n3\n4|\n5\n6\n7\n8"},
        {"ctrl+backspace at a line start: the break only", "keep this\nnext",
         {{KEY_UP, {}}, {KEY_END, {}}, {KEY_RIGHT, {}}, {KEY_BACKSPACE, {CTRL}}}, nullptr, "keep this|next"},
        {"ctrl+delete at a line end: the break only", "keep this\nnext",
         {{KEY_UP, {}}, {KEY_END, {}}, {KEY_DELETE, {CTRL}}}, nullptr, "keep this|next"},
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
    // A multi-line paste into the single-line box: each line break becomes one space.
    SetClipboardText("line one\nline two\r\n3");
    key(KEY_V, {CTRL});
    EXPECT_EQ(line->value(), "copy line one line two 3");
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

// A person's strokes come with idle frames between them.
TEST_F(boxes, upanddownkeepthecolumnacrossidleframes)
{
    area->settext("abcdef\nx\nabcdef");
    give(area);
    key(KEY_LEFT);
    key(KEY_LEFT);                          // column 4 of the last line
    for (int i = 0; i < 5; i++) frame();
    key(KEY_UP);
    for (int i = 0; i < 5; i++) frame();
    EXPECT_EQ(show(*area), "abcdef\nx|\nabcdef");
    key(KEY_UP);
    for (int i = 0; i < 5; i++) frame();
    EXPECT_EQ(show(*area), "abcd|ef\nx\nabcdef");
    key(KEY_DOWN);
    frame();
    key(KEY_DOWN);
    EXPECT_EQ(show(*area), "abcdef\nx\nabcd|ef");
    // Another motion sets a new column.
    key(KEY_HOME);
    key(KEY_RIGHT);
    frame();
    key(KEY_UP);
    frame();
    key(KEY_UP);
    EXPECT_EQ(show(*area), "a|bcdef\nx\nabcdef");
}

// Characters come first in a frame, then the keys, which see the text as the characters left it.
TEST_F(boxes, typingandamotioninoneframe)
{
    area->settext("one\nabcdefgh");
    give(area);
    key(KEY_HOME, {CTRL});
    hx::typetext("abcd");
    hx::presskey(KEY_DOWN);
    frame();
    hx::releasekey(KEY_DOWN);
    frame();
    EXPECT_EQ(show(*area), "abcdone\nabcd|efgh");
    // Of the keys, motions come before edits.
    area->settext("abc\ndef");
    key(KEY_END, {CTRL});
    hx::presskey(KEY_BACKSPACE);
    hx::presskey(KEY_UP);
    frame();
    EXPECT_EQ(show(*area), "ab|\ndef");
}

// Escape belongs to a focused box: it leaves the box and the window stays open; with no box
// focused the exit key closes the window again.
TEST_F(boxes, escapeleavestheboxandthewindowstaysopen)
{
    line->settext("typing");
    click({line->pos.x + 5, line->pos.y + 5});
    ASSERT_TRUE(line->focused);
    EXPECT_FALSE(closes(KEY_ESCAPE));
    EXPECT_FALSE(line->focused);
    EXPECT_EQ(line->value(), "typing");
    frame();
    EXPECT_TRUE(closes(KEY_ESCAPE));
}

TEST_F(boxes, anotherexitkeyisliftedwhileaboxisfocused)
{
    setexitkey(KEY_Q);
    give(line);
    frame();
    type("q");
    EXPECT_FALSE(closes(KEY_Q));
    EXPECT_EQ(line->value(), "q");
    // Taken away by the program, the box gives the key back at its next frame.
    give(nullptr);
    frame();
    EXPECT_TRUE(closes(KEY_Q));
    setexitkey(KEY_ESCAPE);
}

TEST_F(boxes, adestroyedfocusedboxgivesbacktheexitkey)
{
    auto *extra = new lineedit(nullptr, t, 20, 300, 200, 30, 20);
    s.nodes = {extra};
    extra->focused = true;
    frame();
    EXPECT_FALSE(closes(KEY_ESCAPE));       // leaves the box
    extra->focused = true;
    frame();
    delete extra;
    s.nodes = {};
    EXPECT_TRUE(closes(KEY_ESCAPE));
}

namespace {

std::string lines(int n)
{
    std::string t;
    for (int i = 0; i < n; i++) t += "line " + std::to_string(i) + (i + 1 < n ? "\n" : "");
    return t;
}

} // namespace

// The wheel scrolls the view, not the caret, and the view stays where the wheel left it.
TEST_F(boxes, thewheelscrollswithoutmovingthecaret)
{
    area->settext(lines(30));
    give(area);
    key(KEY_HOME, {CTRL});
    const std::size_t caret = area->edit.caret();
    EXPECT_EQ(area->scroll.y, 0);
    hx::movemouse(area->pos.x + 20, area->pos.y + 20);
    hx::movewheel(0, -1);                   // one notch down
    frame();
    for (int i = 0; i < 5; i++) frame();
    EXPECT_FLOAT_EQ(area->scroll.y, 3 * area->lineheight());
    EXPECT_EQ(area->edit.caret(), caret);
    // Far down: clamped to the content.
    hx::movewheel(0, -100);
    frame();
    frame();
    EXPECT_FLOAT_EQ(area->scroll.y, 30 * area->lineheight() - area->inner().height);
    // Typing brings the caret's line back into view.
    type("x");
    EXPECT_EQ(area->scroll.y, 0);
    // Shift+wheel scrolls a lineedit sideways; the wheel alone does not.
    line->settext("a line that is much wider than its box, far wider");
    give(line);
    key(KEY_HOME);
    hx::movemouse(line->pos.x + 20, line->pos.y + 10);
    hx::movewheel(0, -1);
    frame();
    EXPECT_EQ(line->scroll.x, 0);
    hx::presskey(SHIFT);
    hx::movewheel(0, -1);
    frame();
    hx::releasekey(SHIFT);
    frame();
    EXPECT_GT(line->scroll.x, 0);
    EXPECT_EQ(line->edit.caret(), 0u);
}

// A bar shows when the text overflows; dragging its thumb scrolls, the caret stays.
TEST_F(boxes, thescrollbarshowsanddrags)
{
    area->settext("short");
    give(area);
    frame();
    const float barx = area->pos.x + area->size.x - 4;
    EXPECT_EQ(hx::pixel(toint(barx), toint(area->pos.y + 5)), t->background);
    area->settext(lines(40));
    key(KEY_HOME, {CTRL});
    EXPECT_EQ(hx::pixel(toint(barx), toint(area->pos.y + 5)), t->border);   // the thumb at the top
    const float most = 40 * area->lineheight() - area->inner().height;
    hx::movemouse(barx, area->pos.y + 5);
    hx::pressbutton(MOUSE_BUTTON_LEFT);
    frame();
    hx::movemouse(barx, area->pos.y + area->size.y + 50);   // past the bottom
    frame();
    hx::releasebutton(MOUSE_BUTTON_LEFT);
    frame();
    EXPECT_FLOAT_EQ(area->scroll.y, most);
    EXPECT_EQ(area->edit.caret(), 0u);
    EXPECT_FALSE(area->edit.hasselection());
    // A press on the bar beside the thumb brings the thumb there.
    hx::movemouse(barx, area->pos.y + area->size.y / 2);
    hx::pressbutton(MOUSE_BUTTON_LEFT);
    frame();
    hx::releasebutton(MOUSE_BUTTON_LEFT);
    frame();
    EXPECT_NEAR(area->scroll.y, most / 2, most * 0.1);
}

// The scroll follows the content when the box grows or lines go.
TEST_F(boxes, thescrollisclampedtothecontent)
{
    area->settext(lines(10));
    area->size.y = 100;
    give(area);
    frame();                                // the caret at the end: scrolled down
    ASSERT_GT(area->scroll.y, 0);
    area->size.y = 300;
    frame();
    EXPECT_EQ(area->scroll.y, 0);           // every line fits: none hidden above
    area->size.y = 100;
    frame();
    area->settext(lines(10));
    hx::movemouse(area->pos.x + 20, area->pos.y + 20);
    hx::movewheel(0, -100);
    frame();
    frame();
    const float before = area->scroll.y;
    key(KEY_A, {CTRL});
    key(KEY_BACKSPACE);
    EXPECT_LT(area->scroll.y, before);
    EXPECT_EQ(area->scroll.y, 0);
}

TEST_F(boxes, triplecliskselectsthelineanddoubleclickdragextendsbywords)
{
    area->settext("one two three\nfour five six");
    give(area);
    const Vector2 w = area->caretpos(5);    // in "two"
    for (int i = 0; i < 3; i++) click({w.x + 1, w.y + 5});
    EXPECT_EQ(show(*area), "[one two three|\nfour five six");
    // A double click, then a drag: whole words on both ends.
    click({w.x + 1, w.y + 300});            // a single click elsewhere ends the run
    frame();
    for (int i = 0; i < 30; i++) frame();
    click({w.x + 1, w.y + 5});
    hx::movemouse(w.x + 1, w.y + 5);
    hx::pressbutton(MOUSE_BUTTON_LEFT);
    frame();
    const Vector2 v = area->caretpos(20);   // in "five"
    hx::movemouse(v.x + 1, v.y + 5);
    frame();
    hx::releasebutton(MOUSE_BUTTON_LEFT);
    frame();
    EXPECT_EQ(show(*area), "one [two three\nfour five| six");
    // A double click past the end of a line: its last word, not the line break.
    for (int i = 0; i < 30; i++) frame();
    const Vector2 end = area->caretpos(13);
    click({end.x + 60, end.y + 5});
    click({end.x + 60, end.y + 5});
    EXPECT_EQ(area->edit.selection(), "three");
}

// A box as tall as the font size shows its glyphs whole.
TEST_F(boxes, glyphsarewholeinalowbox)
{
    for (float h : {20.0f, 24.0f, 30.0f}) {
        line->size.y = h;
        line->settext("j");
        frame();
        const auto texts = hx::named(hx::lastframe(), "DrawTextEx");
        ASSERT_EQ(texts.size(), 1u);
        const double y = texts[0].nums[texts[0].nums.size() - 7];   // position y, before size, spacing, colour
        EXPECT_GE(y, line->pos.y) << h;
        EXPECT_LE(y + line->fs, line->pos.y + h) << h;
        for (const auto &sc : hx::named(hx::lastframe(), "BeginScissorMode")) {
            EXPECT_LE(sc.nums[1], y) << h;
            EXPECT_GE(sc.nums[1] + sc.nums[3], y + line->fs) << h;
        }
    }
}

// The caret stands in the gap before the next glyph, and the text that fits draws unclipped.
TEST_F(boxes, thecaretstandsinthegapandfittingtextisnotclipped)
{
    line->settext("lil");
    give(line);
    key(KEY_HOME);
    key(KEY_RIGHT);
    const float glyph = line->caretpos(1).x;   // where 'i' starts
    std::vector<hx::call> caret;
    for (const auto &r : hx::named(hx::lastframe(), "DrawRectangleRec"))
        if (r.nums[2] == 2 && r.nums[3] == line->fs) caret.push_back(r);
    ASSERT_EQ(caret.size(), 1u);
    EXPECT_LE(caret[0].nums[0] + caret[0].nums[2], glyph);
    EXPECT_GE(caret[0].nums[0] + caret[0].nums[2], glyph - line->spacing - 1);
    EXPECT_TRUE(hx::named(hx::lastframe(), "BeginScissorMode").empty());
    line->settext(std::string(200, 'w'));
    frame();
    EXPECT_EQ(hx::named(hx::lastframe(), "BeginScissorMode").size(), 1u);
}

TEST_F(boxes, theselectionisdimmerwhenunfocused)
{
    line->settext("some text");
    give(line);
    key(KEY_A, {CTRL});
    const auto colour = [&] {
        for (const auto &r : hx::named(hx::lastframe(), "DrawRectangleRec"))
            if (r.nums[3] == line->fs && r.nums[2] > 20) return static_cast<int>(r.nums[7]);
        return -1;
    };
    EXPECT_EQ(colour(), t->textfieldbg.a);
    give(nullptr);
    frame();
    EXPECT_EQ(colour(), t->textfieldbg.a / 2);
}

// Edits anywhere in long lines keep the measured layout equal to a fresh one.
TEST_F(boxes, thelayoutfollowseveryedit)
{
    std::string text;
    for (int i = 0; i < 40; i++) text += "word" + std::to_string(i) + (i % 13 == 12 ? "\n" : " ");
    text += std::string(700, 'm');          // one line far longer than the box, with marks along it
    for (bool wrapped : {false, true}) {
        area->wrap = wrapped;
        area->settext(text);
        textedit fresh(nullptr, t, 20, 80, 200, 100, 20);
        fresh.wrap = wrapped;
        give(area);
        frame();
        unsigned seed = 7;
        const auto rnd = [&](std::size_t n) {
            seed = seed * 1103515245u + 12345u;
            return static_cast<std::size_t>((seed >> 8) % n);
        };
        for (int round = 0; round < 120; round++) {
            area->edit.setcaret(rnd(area->value().size() + 1));
            switch (rnd(6)) {
            case 0: area->edit.type('a' + static_cast<char32_t>(rnd(26))); break;
            case 1: area->edit.backspace(rnd(2) == 0); break;
            case 2: area->edit.insert(rnd(2) ? "two\nlines" : "\u00e9\u0301\U0001F1E9\U0001F1EA"); break;
            case 3: area->edit.select(rnd(area->value().size() + 1), rnd(area->value().size() + 1)); area->edit.erase(); break;
            case 4: area->edit.undo(); break;
            default: area->edit.del(false); break;
            }
            if (round % 3 == 0) frame();
            fresh.settext(area->value());
            ASSERT_EQ(area->rows(), fresh.rows()) << round;
            for (int k = 0; k < 6; k++) {
                std::size_t p = rnd(area->value().size() + 1);
                fresh.edit.setcaret(p);
                p = fresh.edit.caret();
                const Vector2 a = area->caretpos(p), b = fresh.caretpos(p);
                ASSERT_NEAR(a.x + area->scroll.x, b.x + fresh.scroll.x, 0.01) << round << " at " << p;
                ASSERT_EQ(a.y + area->scroll.y, b.y + fresh.scroll.y) << round << " at " << p;
            }
        }
    }
}

TEST_F(boxes, tabintoalineeditselectsitstext)
{
    vellix::nodes::twod::focus f(t, &s);
    line->settext("name");
    area->settext("notes");
    s.nodes = {line, area, &f};
    key(KEY_TAB);
    EXPECT_EQ(show(*line), "[name|");
    key(KEY_TAB);
    EXPECT_EQ(show(*area), "notes|");      // a textedit keeps its caret
    // Focus by Tab lifts the exit key at once, before the next poll.
    EXPECT_FALSE(closes(KEY_ESCAPE));
}

// Hostile sizes never reach undefined behaviour, and the scissor rectangle stays in int.
TEST_F(boxes, hostilesizesandpaddings)
{
    const float inf = INFINITY, nan = NAN;
    struct hostile {
        const char *what;
        float fs, padding, w, h, y;
    };
    const std::vector<hostile> rows = {
        {"NaN font size", nan, 4, 200, 100, 80},
        {"infinite font size", inf, 4, 200, 100, 80},
        {"negative font size", -20, 4, 200, 100, 80},
        {"huge padding", 20, 1e30f, 200, 100, 80},
        {"negative padding", 20, -50, 200, 100, 80},
        {"NaN padding", 20, nan, 200, 100, 80},
        {"infinite height", 20, 4, 200, inf, 80},
        {"NaN size", 20, 4, nan, nan, 80},
        {"far down, tall", 20, 4, 200, 2e9f, 2e9f},
    };
    for (const hostile &r : rows) {
        for (editbox *b : {static_cast<editbox *>(line), static_cast<editbox *>(area)}) {
            b->fs = r.fs;
            b->padding = r.padding;
            b->size = {r.w, r.h};
            b->pos.y = r.y;
            b->settext(lines(30));
            give(b);
            key(KEY_PAGE_DOWN);
            key(KEY_PAGE_UP);
            key(KEY_UP);
            hx::movemouse(b->pos.x + 5, 100);
            hx::movewheel(0, -3);
            click({b->pos.x + 5, 100});
            type("x");
            for (const auto &sc : hx::named(hx::lastframe(), "BeginScissorMode")) {
                EXPECT_LE(sc.nums[1] + sc.nums[3], 2147483647.0) << r.what;
                EXPECT_LE(sc.nums[0] + sc.nums[2], 2147483647.0) << r.what;
            }
            EXPECT_TRUE(std::isfinite(b->scroll.x) && std::isfinite(b->scroll.y)) << r.what;
        }
    }
}

TEST_F(boxes, passwordmasksandkeepsitssecret)
{
    line->password = true;
    line->settext("s3cr\u00e9t");
    give(line);
    SetClipboardText("before");
    key(KEY_A, {CTRL});
    key(KEY_C, {CTRL});
    key(KEY_X, {CTRL});
    EXPECT_STREQ(GetClipboardText(), "before");   // copy and cut do nothing
    EXPECT_EQ(line->value(), "s3cr\u00e9t");
    const auto texts = hx::named(hx::lastframe(), "DrawTextEx");
    ASSERT_EQ(texts.size(), 1u);
    const std::string shown = texts[0].text;
    EXPECT_TRUE(shown == "******" || shown == "\u2022\u2022\u2022\u2022\u2022\u2022") << shown;   // one per code point
    // The caret follows the bullets, and Ctrl moves to the ends, not by words.
    key(KEY_END);
    key(KEY_LEFT, {CTRL});
    EXPECT_EQ(line->edit.caret(), 0u);
    const float bullet = line->caretpos(1).x - line->caretpos(0).x;
    EXPECT_FLOAT_EQ(line->caretpos(5).x - line->caretpos(0).x, 5 * bullet);
    key(KEY_END);
    key(KEY_BACKSPACE, {CTRL});
    EXPECT_EQ(line->value(), "");
}

TEST_F(boxes, readonlyselectsandcopiesbutdoesnotedit)
{
    area->edit.readonly = true;
    area->settext("read\nonly");
    give(area);
    type("x");
    key(KEY_BACKSPACE);
    key(KEY_ENTER);
    SetClipboardText("pasted");
    key(KEY_V, {CTRL});
    key(KEY_X, {CTRL});
    EXPECT_EQ(area->value(), "read\nonly");
    key(KEY_HOME);
    key(KEY_END, {SHIFT});
    key(KEY_C, {CTRL});
    EXPECT_STREQ(GetClipboardText(), "only");
    key(KEY_Z, {CTRL});
    EXPECT_EQ(area->value(), "read\nonly");
    // No caret is drawn.
    key(KEY_LEFT);
    for (const auto &r : hx::named(hx::lastframe(), "DrawRectangleRec")) EXPECT_NE(r.nums[2], 2) << r.args;
}

TEST_F(boxes, afilterdecideswhatmaybetyped)
{
    line->edit.accept = digitsonly;
    give(line);
    type("a1b2");
    SetClipboardText("3x\n4");
    key(KEY_V, {CTRL});
    EXPECT_EQ(line->value(), "1234");
    area->edit.accept = [](char32_t c) { return c != 'e'; };
    give(area);
    type("free");
    key(KEY_ENTER);
    type("ever");
    EXPECT_EQ(area->value(), "fr\nvr");
}

namespace {

int caretsdrawn(const editbox &b)
{
    int n = 0;
    for (const auto &r : hx::named(hx::lastframe(), "DrawRectangleRec"))
        if (r.nums[2] == 2 && r.nums[3] == b.fs) n++;
    return n;
}

} // namespace

// The caret blinks on real time and stays steady on the harness's virtual time.
TEST_F(boxes, thecaretblinksonrealtimeonly)
{
    line->settext("blink");
    line->blink = 0.1f;
    give(line);
    int shown = 0;
    for (int i = 0; i < 40; i++) {
        frame();
        shown += caretsdrawn(*line);
    }
    EXPECT_EQ(shown, 40);
    hx::setpacing(true);                    // real time from here
    SetTargetFPS(100);
    shown = 0;
    for (int i = 0; i < 40; i++) {
        frame();
        shown += caretsdrawn(*line);
    }
    EXPECT_GT(shown, 5);
    EXPECT_LT(shown, 35);
    // A stroke shows the caret at once.
    key(KEY_LEFT);
    EXPECT_EQ(caretsdrawn(*line), 1);
    hx::setpacing(false);
    SetTargetFPS(0);
}

// Word wrap: rows no wider than the box, Up, Down, Home and End by visual row.
TEST_F(boxes, wordwrapbreaksatthewidthandmovesbyvisualrows)
{
    area->wrap = true;
    area->settext("the quick brown fox jumps over the lazy dog and keeps running\nshort");
    give(area);
    frame();
    const float width = area->inner().width;
    EXPECT_GT(area->rows(), 3u);
    EXPECT_EQ(area->scroll.x, 0);
    // Whole words on every row: the rows, joined by the spaces they broke at, are the line.
    std::string joined;
    const auto drawn = hx::named(hx::lastframe(), "DrawTextEx");
    for (std::size_t i = 0; i + 1 < drawn.size(); i++) {
        const float w = MeasureTextEx(GetFontDefault(), drawn[i].text.c_str(), area->fs, area->spacing).x;
        EXPECT_LE(w, width + 0.01f) << drawn[i].text;
        joined += (joined.empty() ? "" : " ") + drawn[i].text;
    }
    EXPECT_EQ(joined, "the quick brown fox jumps over the lazy dog and keeps running");
    EXPECT_EQ(drawn.back().text, "short");
    key(KEY_HOME, {CTRL});
    key(KEY_END);
    const std::size_t end = area->edit.caret();
    EXPECT_LT(end, std::string("the quick brown fox jumps over").size());
    EXPECT_EQ(area->value()[end], ' ');     // before the space the row breaks after
    key(KEY_HOME);
    key(KEY_DOWN);
    EXPECT_EQ(area->edit.caret(), end + 1); // the start of the second visual row
    // A word longer than the box breaks inside it.
    area->settext(std::string(60, 'w'));
    frame();
    EXPECT_GT(area->rows(), 2u);
    area->wrap = false;
    frame();
    EXPECT_EQ(area->rows(), 1u);
}

// Typing one character a frame, once the text's first growth is past: nothing allocated, in
// the history, the layout or the drawing.
TEST_F(boxes, asteadyframeoftypingallocatesnothing)
{
    hx::setrecording(false);
    for (editbox *b : {static_cast<editbox *>(line), static_cast<editbox *>(area)}) {
        b->settext(b == line ? std::string(300, 'w') : lines(40));
        give(b);
        b->edit.setcaret(b->value().size() / 2);
        const auto typing = [&](int frames) {
            for (int i = 0; i < frames; i++) {
                hx::typechar(i % 9 == 8 ? ' ' : 'a' + i % 26);
                frame();
            }
        };
        typing(20);
        allocs::made = 0;
        allocs::counting = true;
        typing(60);
        allocs::counting = false;
        EXPECT_EQ(allocs::made, 0) << (b == line ? "lineedit" : "textedit");
        EXPECT_EQ(b->value().size(), (b == line ? 300u : lines(40).size()) + 80);
    }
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
// differs from the others, and text is legible on the box colour and on the window's.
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
        // The window behind them: opaque, text legible on it, the boxes apart from it.
        EXPECT_EQ(t->windowbackground.a, 255);
        EXPECT_GE(std::abs(lum(t->text) - lum(t->windowbackground)), 150);
        EXPECT_GE(std::abs(lum(t->background) - lum(t->windowbackground)), 8);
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
