// The text input nodes driven through a real scene on the headless backend, one tick at a time.
#include "vxtest.hpp"

#include <vellix/program.hpp>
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

// The first focused node takes a frame's characters, in ticks as in frames without one that a
// later tick applies; both take Backspace and Enter.
TEST_F(inputs, twofocusednodesshareonlythekeys)
{
    for (bool ticks : {true, false}) {
        SCOPED_TRACE(ticks ? "every frame ticks" : "one tick after the frames");
        line.active = field.active = true;
        line.content = field.content = "12";
        line.cpos = field.cpos = 2;
        s.nodes = {&line, &field};
        hx::typetext("xy");
        hx::presskey(KEY_BACKSPACE);
        hx::presskey(KEY_ENTER);
        hx::poll();
        if (ticks) s.tick();
        s.draw();
        hx::releasekey(KEY_BACKSPACE);
        hx::releasekey(KEY_ENTER);
        hx::typetext("z");
        hx::poll();
        if (ticks) s.tick();
        s.draw();
        pass();
        EXPECT_EQ(line.content, "12xz");
        EXPECT_EQ(field.content, "1\n");
        EXPECT_EQ(line.cpos, 4);
        EXPECT_EQ(field.cpos, 2);
    }
}

// Draw reads a tickless frame's input as that frame's tick would: the focus changes at once, and
// the edits wait for the next tick, which applies the kept frame before its own.
TEST_F(inputs, drawkeepsinputandthenexttickappliesit)
{
    line.active = true;
    s.nodes = {&line};
    hx::typechar('x');
    line.content = "ab";
    pass();
    EXPECT_EQ(line.content, "abx");
    hx::typechar('y');
    hx::poll();
    s.draw();
    EXPECT_EQ(line.content, "abx");     // kept, not yet applied
    EXPECT_EQ(lastrect(), bar(100 + MeasureText("abx", 20), 100, 127));
    hx::movemouse(10, 10);
    hx::pressbutton(MOUSE_BUTTON_LEFT);
    hx::presskey(KEY_BACKSPACE);
    hx::typechar('z');
    hx::poll();
    s.draw();
    EXPECT_FALSE(line.active);          // the press outside blurs in its own frame: no bar, no Backspace, no 'z'
    EXPECT_TRUE(hx::named(hx::lastframe(), "DrawRectangle").size() == 1u);
    EXPECT_EQ(line.content, "abx");
    hx::releasebutton(MOUSE_BUTTON_LEFT);
    hx::releasekey(KEY_BACKSPACE);
    pass();
    EXPECT_FALSE(line.active);
    EXPECT_EQ(line.content, "abxy");
}

// Passes over focused inputs (the multi-line one with several lines), a hovered labelled button
// and a slider being dragged allocate nothing, nor do frames without a tick that keep typing.
TEST_F(inputs, passesallocatenothing)
{
    line.content = "a single line well past the small-string size";
    field.content = "a field whose content\nholds line feeds\nand a long last line";
    line.content.reserve(100);          // the typing below then needs no larger strings
    field.content.reserve(100);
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
    for (int i = 0; i < 3; i++) {
        hx::typetext("abc");
        hx::presskey(KEY_ENTER);
        hx::poll();
        s.draw();                       // no tick: the frame's input is kept
        hx::releasekey(KEY_ENTER);
        hx::poll();
    }
    pass();
    allocs::counting = false;
    hx::setrecording(true);
    EXPECT_EQ(allocs::made, 0);
    EXPECT_TRUE(lb.hover);
    EXPECT_FLOAT_EQ(sl.val, 0.45f);
    EXPECT_TRUE(field.active);
    EXPECT_EQ(line.content, "a single line well past the small-string sizeabcabcabc");
}

namespace {

// One frame's input for the tables below.
struct input {
    int press = 0;                  // 0 none, 1 inside the node, -1 outside
    const char *text = "";
    bool backspace = false, enter = false;
};

} // namespace

// Frames applied at a later tick come out exactly as if every frame had ticked: in order, frame by
// frame, each with the rules of one tick (the press decides focus before that frame's characters,
// Backspace after them, Enter last, only space to '}').
TEST_F(inputs, keptframesapplyasifeveryframehadticked)
{
    struct row {
        const char *what;
        bool active;
        const char *content;
        std::vector<input> frames;
        const char *line, *field;   // content afterwards
        bool focused;
    };
    const row rows[] = {
        {"a press inside takes that frame's letters", false, "", {{1, "hi"}}, "hi", "hi", true},
        {"a press outside loses that frame's letters", true, "", {{-1, "x"}, {0, "y"}}, "", "", false},
        {"Backspace after the frame's letters", true, "ab", {{0, "c", true}}, "ab", "ab", true},
        {"Backspace, then Enter", true, "cd", {{0, "", true, true}}, "c", "c\n", true},
        {"letters, Backspace and Enter over frames", false, "",
         {{1, "ab"}, {0, "", true}, {0, "c"}, {0, "", false, true}, {0, "d"}, {0, "", true}, {0, "e"}},
         "ace", "ac\ne", true},
        {"focus away and back", false, "", {{1, "a"}, {-1, "b"}, {0, "c"}, {1, "d"}}, "ad", "ad", true},
        {"Backspace and Enter unfocused", false, "z", {{0, "q", true, true}}, "z", "z", false},
        {"only space to the closing brace", true, "", {{0, "~\u00e9{ }\x7f"}}, "{ }", "{ }", true},
    };
    textinput l(nullptr, vellix::DEFAULT, 100, 100, 200, 80, 20);
    textinputfield f(nullptr, vellix::DEFAULT, 100, 100, 200, 80, 20);
    for (const row &r : rows) {
        for (bool lines : {false, true}) {
            for (bool everyframe : {true, false}) {
                SCOPED_TRACE(std::string(r.what) + (lines ? ", field" : ", line") +
                             (everyframe ? ", every frame ticks" : ", one tick after the frames"));
                bool &active = lines ? f.active : l.active;
                std::string &content = lines ? f.content : l.content;
                int &cpos = lines ? f.cpos : l.cpos;
                active = r.active;
                content = r.content;
                cpos = int(content.size());
                s.nodes = {lines ? static_cast<vellix::nodes::node *>(&f) : &l};
                for (const input &in : r.frames) {
                    if (in.press) hx::movemouse(in.press > 0 ? 150.0f : 10.0f, 150);
                    if (in.press) hx::pressbutton(MOUSE_BUTTON_LEFT);
                    hx::typetext(in.text);
                    if (in.backspace) hx::presskey(KEY_BACKSPACE);
                    if (in.enter) hx::presskey(KEY_ENTER);
                    hx::poll();
                    if (everyframe) s.tick();
                    s.draw();
                    hx::releasebutton(MOUSE_BUTTON_LEFT);
                    hx::releasekey(KEY_BACKSPACE);
                    hx::releasekey(KEY_ENTER);
                    hx::poll();
                }
                if (!everyframe) {
                    EXPECT_EQ(content, r.content) << "edited before the tick";
                }
                pass();
                EXPECT_EQ(content, lines ? r.field : r.line);
                EXPECT_EQ(cpos, int(content.size()));
                EXPECT_EQ(active, r.focused);
            }
        }
    }
}

// Between two ticks a node keeps its first BACKLOG events; the rest are dropped, and typing
// carries on normally after the tick.
TEST_F(inputs, thebacklogisbounded)
{
    line.active = true;
    s.nodes = {&line};
    std::string typed;
    for (int i = 0; i < 300; i++) typed += char(33 + i % 90);
    for (std::size_t at = 0; at < typed.size(); at += 15) {   // raylib's queue holds 16 a poll
        hx::typetext(typed.substr(at, 15).c_str());
        hx::poll();
        s.draw();
    }
    pass();
    EXPECT_EQ(line.content, typed.substr(0, inputbacklog::BACKLOG));
    hx::typetext("ok");
    hx::poll();
    s.draw();
    pass();
    EXPECT_EQ(line.content, typed.substr(0, inputbacklog::BACKLOG) + "ok");
}

namespace {

// A program as the README writes one, with one input, driven frame by frame on virtual time.
struct typist : vellix::program {
    vellix::scene s;
    bool fixed = true;
    const char *CONF() override { return ""; }
    void boot() override {}
    void tick() override
    {
        if (fixed ? shouldtickfixed() : shouldtick()) s.tick();
    }
    void draw() override { s.draw(); }
    void exit() override {}
};

} // namespace

// One character a frame for 120 frames, after a focus click: every character arrives, in order,
// whatever the tick rate and tick test, though most frames carry no tick.
TEST_F(inputs, everytypedcharacterarrivesatanytickrate)
{
    std::string typed;
    for (int i = 0; i < 120; i++) typed += char(32 + (i * 7) % 94);
    struct row { int tickrate, framerate; bool fixed; };
    const row rows[] = {{20, 60, true}, {20, 60, false}, {60, 60, true}, {60, 60, false}, {1, 60, true}, {60, 144, true}};
    for (const row &r : rows) {
        SCOPED_TRACE(std::to_string(r.tickrate) + " ticks at " + std::to_string(r.framerate) + " frames a second, " +
                     (r.fixed ? "shouldtickfixed" : "shouldtick"));
        open(500, 500);
        SetTargetFPS(r.framerate);
        textinput in(nullptr, vellix::DEFAULT, 100, 100, 200, 30, 20);
        typist app;
        app.tickrate = r.tickrate;
        app.fixed = r.fixed;
        app.s.nodes = {&in};
        hx::click(150, 110);
        hx::runframes(app, 1);
        for (char ch : typed) {
            hx::typechar(ch);
            hx::runframes(app, 1);
        }
        hx::runframes(app, r.framerate);   // a second for the last tick to come
        EXPECT_EQ(in.content, typed);
        EXPECT_EQ(in.cpos, 120);
    }
}

// Focus that the application gives or takes between frames or during the drawing pass comes out
// as if every frame had ticked, also where the frame in which it happens has no tick.
TEST_F(inputs, focusgivenortakenbytheapplicationasifeveryframehadticked)
{
    for (bool everyframe : {true, false}) {
        SCOPED_TRACE(everyframe ? "every frame ticks" : "the frame has no tick");
        auto frame = [&] {
            hx::poll();
            if (everyframe) s.tick();
            s.draw();
        };

        // A button whose callback focuses the input, drawn before it: the click on the button
        // lies outside the input, and the callback comes after the tick that blurred it.
        line.active = false;
        line.content.clear();
        button give(nullptr, vellix::DEFAULT, 10, 10, 40, 40, [&] { line.active = true; });
        s.nodes = {&give, &line};
        hx::movemouse(20, 20);
        hx::pressbutton(MOUSE_BUTTON_LEFT);
        frame();
        hx::releasebutton(MOUSE_BUTTON_LEFT);
        pass();
        EXPECT_TRUE(line.active);
        hx::typetext("ab");
        pass();
        EXPECT_EQ(line.content, "ab");

        // The input clicked and typed into, then blurred by the application before the next tick:
        // the frame's letters were taken, later ones are not.
        s.nodes = {&line};
        line.active = false;
        line.content.clear();
        hx::movemouse(150, 110);
        hx::pressbutton(MOUSE_BUTTON_LEFT);
        hx::typetext("cd");
        frame();
        hx::releasebutton(MOUSE_BUTTON_LEFT);
        hx::poll();
        line.active = false;
        pass();
        EXPECT_FALSE(line.active);
        EXPECT_EQ(line.content, "cd");
        hx::typetext("e");
        pass();
        EXPECT_EQ(line.content, "cd");

        // Focused by the application between frames, then a click elsewhere: the click wins.
        line.active = true;
        hx::movemouse(10, 400);
        hx::pressbutton(MOUSE_BUTTON_LEFT);
        hx::typetext("f");
        frame();
        hx::releasebutton(MOUSE_BUTTON_LEFT);
        pass();
        EXPECT_FALSE(line.active);
        EXPECT_EQ(line.content, "cd");
    }
}
