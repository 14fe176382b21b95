// The text input nodes driven through a real scene on the headless backend, one tick at a time.
#include "vxtest.hpp"

#include <vellix/scenes/node2d.hpp>
#include <vellix/scenes/scene.hpp>

#include <cstdlib>
#include <new>
#include <string>
#include <vector>

using namespace vellix::nodes::twod;
namespace hx = vellix::harness;

namespace {

class inputs : public headless {
protected:
    vellix::scene s;
    textinput line{nullptr, vellix::DEFAULT, 100, 100, 200, 30, 20};
    textinputfield field{nullptr, vellix::DEFAULT, 100, 200, 200, 80, 20};

    // A pass (tick, then draw) that sees exactly the input queued since the previous one.
    void pass()
    {
        hx::poll();
        s.tick();
        s.draw();
    }
    void keys(std::initializer_list<int> ks)
    {
        for (int k : ks) hx::presskey(k);
        pass();
        for (int k : ks) hx::releasekey(k);
        hx::poll();                 // a press queued with its release in one poll is no new press
    }
    // The last rectangle of the frame: the cursor bar when the last node is focused.
    std::vector<double> lastrect()
    {
        auto rects = hx::named(hx::lastframe(), "DrawRectangle");
        return rects.empty() ? std::vector<double>{} : rects.back().nums;
    }
    // A bar of font size 20 at (x, y), black with alpha a.
    static std::vector<double> bar(int x, int y, int a) { return {double(x), double(y), 2, 20, 0, 0, 0, double(a)}; }
};

} // namespace

TEST_F(inputs, startemptyandunfocused)
{
    for (bool active : {line.active, field.active}) EXPECT_FALSE(active);
    EXPECT_EQ(line.cpos + field.cpos, 0);
    EXPECT_EQ(line.content, "");
    EXPECT_EQ(field.content, "");
    EXPECT_EQ(line.fs, 20.0f);
    EXPECT_EQ(line.theme, vellix::DEFAULT);
}

// A press inside focuses the node, and the same tick already takes the typed characters.
TEST_F(inputs, pressinsidefocusesandtakesthatticksletters)
{
    s.nodes = {&line};
    hx::movemouse(150, 110);
    hx::pressbutton(MOUSE_BUTTON_LEFT);
    hx::typetext("hi");
    pass();
    hx::releasebutton(MOUSE_BUTTON_LEFT);
    EXPECT_TRUE(line.active);
    EXPECT_EQ(line.content, "hi");
    EXPECT_EQ(line.cpos, 2);
    EXPECT_EQ(lastrect(), bar(100 + MeasureText("hi", 20), 100, 127));
}

TEST_F(inputs, onlyspacethroughclosingbraceistaken)
{
    line.active = true;
    s.nodes = {&line};
    hx::typetext("a~\u00e9 }\x7f{\t\u20ac0");
    hx::typechar(31);
    pass();
    EXPECT_EQ(line.content, "a }{0");
    EXPECT_EQ(line.cpos, 5);
}

TEST_F(inputs, backspaceremovesthelastcharacterandnothingfromempty)
{
    line.active = true;
    s.nodes = {&line};
    keys({KEY_BACKSPACE});
    EXPECT_EQ(line.content, "");
    EXPECT_EQ(line.cpos, 0);

    hx::typetext("ab");
    pass();
    hx::typechar('c');              // typed and erased in one tick
    keys({KEY_BACKSPACE});
    EXPECT_EQ(line.content, "ab");
    EXPECT_EQ(line.cpos, 2);
}

TEST_F(inputs, enteronlybreaksthelineofthefield)
{
    line.active = field.active = true;
    s.nodes = {&line};
    keys({KEY_ENTER});
    EXPECT_EQ(line.content, "");

    s.nodes = {&field};
    keys({KEY_ENTER});
    EXPECT_EQ(field.content, "\n");
    EXPECT_EQ(field.cpos, 1);
    EXPECT_EQ(lastrect(), bar(100, 222, 255));   // left edge, fs + 2 lower

    hx::typetext("cd");
    pass();
    EXPECT_EQ(lastrect(), bar(100 + MeasureText("cd", 20), 222, 255));

    keys({KEY_BACKSPACE, KEY_ENTER});   // last character off, then a line feed on
    EXPECT_EQ(field.content, "\nc\n");
    EXPECT_EQ(field.cpos, 3);
    EXPECT_EQ(lastrect(), bar(100, 244, 255));
}

// Fractional and negative geometry: the measured width is added to pos.x in floats before the
// truncation, the font size is truncated for measuring and for the bar's height, and each line
// feed moves the bar fs + 2 lower, also in floats. Each node draws over its own base's box and
// letters: the text's in the theme's text colour with spacing 1, the field's in txc with its own
// spacing, none for this glyphless font.
TEST_F(inputs, barfromfractionalgeometryoverthebasedrawing)
{
    textinput l(nullptr, vellix::DEFAULT, -10.5f, 50.7f, 300, 30, 20.9f);
    textinputfield f(nullptr, vellix::DEFAULT, -10.5f, 150.7f, 300, 80, 20.9f);
    l.active = f.active = true;
    l.content = "hi";
    f.content = "a\nbc";
    f.txc = Color{1, 2, 3, 255};
    const double hi = MeasureText("hi", 20), bc = MeasureText("bc", 20);
    struct row { vellix::nodes::node *n; std::vector<double> bar; Color letters; double spacing; };
    for (const row &r : {row{&l, {double(int(hi - 10.5)), 50, 2, 20, 0, 0, 0, 127}, vellix::DEFAULT->text, 1},
                         row{&f, {double(int(bc - 10.5)), 173, 2, 20, 0, 0, 0, 255}, f.txc, 0}}) {
        s.nodes = {r.n};
        s.draw();
        EXPECT_EQ(lastrect(), r.bar);
        auto letters = hx::named(hx::lastframe(), "DrawTextEx");
        ASSERT_EQ(letters.size(), 1u);
        // font id, x, y, size, spacing, colour
        EXPECT_EQ(letters[0].nums.at(4), r.spacing);
        auto channel = [&](std::size_t i) { return static_cast<unsigned char>(letters[0].nums.at(5 + i)); };
        EXPECT_EQ((Color{channel(0), channel(1), channel(2), channel(3)}), r.letters);
    }
}

// A press elsewhere takes focus away before the tick reads the characters.
TEST_F(inputs, pressoutsideunfocusesbeforetheletters)
{
    line.active = true;
    s.nodes = {&line};
    hx::movemouse(10, 10);
    hx::pressbutton(MOUSE_BUTTON_LEFT);
    hx::typechar('x');
    pass();
    hx::releasebutton(MOUSE_BUTTON_LEFT);
    EXPECT_FALSE(line.active);
    EXPECT_EQ(line.content, "");
    EXPECT_EQ(hx::named(hx::lastframe(), "DrawRectangle").size(), 1u);   // the box, no bar
    hx::typechar('y');
    pass();
    EXPECT_EQ(line.content, "");
}

// The first node ticked takes the characters; both take Backspace and Enter.
TEST_F(inputs, twofocusednodesshareonlythekeys)
{
    line.active = field.active = true;
    line.content = field.content = "12";
    line.cpos = field.cpos = 2;
    s.nodes = {&line, &field};
    hx::typetext("xy");
    keys({KEY_BACKSPACE, KEY_ENTER});
    EXPECT_EQ(line.content, "12x");
    EXPECT_EQ(field.content, "1\n");
    EXPECT_EQ(line.cpos, 3);
    EXPECT_EQ(field.cpos, 2);
}

TEST_F(inputs, drawreadsnoinput)
{
    line.active = true;
    s.nodes = {&line};
    hx::movemouse(10, 10);
    hx::pressbutton(MOUSE_BUTTON_LEFT);
    hx::presskey(KEY_BACKSPACE);
    hx::typechar('x');
    line.content = "ab";
    hx::poll();
    s.draw();
    EXPECT_TRUE(line.active);
    EXPECT_EQ(line.content, "ab");
    EXPECT_EQ(lastrect(), bar(100 + MeasureText("ab", 20), 100, 127));
}

// Passes over focused inputs (the multi-line one with several lines), a hovered labelled button
// and a slider being dragged allocate nothing.
TEST_F(inputs, passesallocatenothing)
{
    line.content = "a single line well past the small-string size";
    field.content = "a field whose content\nholds line feeds\nand a long last line";
    labeledbutton lb("a label well past the small-string size", nullptr, vellix::DEFAULT, 0, 440, 100, 40,
                     [] {}, 20);
    slider sl(nullptr, WHITE, 0, 450, 200, 20, 0, 1, 0.5f);
    s.nodes = {&line, &field, &lb, &sl};
    hx::setrecording(false);
    hx::movemouse(10, 455);
    hx::pressbutton(MOUSE_BUTTON_LEFT);   // clicks the button; focus is given afterwards
    pass();
    line.active = field.active = true;
    pass();
    allocs::made = 0;
    allocs::counting = true;
    for (float x : {20.0f, 60.0f, 90.0f}) {
        hx::movemouse(x, 455);
        pass();
    }
    allocs::counting = false;
    hx::setrecording(true);
    EXPECT_EQ(allocs::made, 0);
    EXPECT_TRUE(lb.hover);
    EXPECT_FLOAT_EQ(sl.val, 0.45f);
    EXPECT_TRUE(field.active);
}
