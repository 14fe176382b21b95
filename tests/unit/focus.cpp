// One keyboard focus in a scene with a focus node: text inputs, editing boxes and buttons driven
// by clicks, Tab and typing as a person does, with nodes taken off the list and deleted while the
// scene runs, in frames with and without a tick.
#include "vxtest.hpp"

#include <vellix/scenes/node2d.hpp>
#include <vellix/scenes/scene.hpp>
#include <vellix/scenes/themes.hpp>

#include <algorithm>
#include <initializer_list>
#include <memory>
#include <string>

using namespace vellix::nodes::twod;
namespace hx = vellix::harness;

namespace {

class keyboard : public headless {
protected:
    vellix::scene s;
    vellix::theme *t = nullptr;
    bool ticks = true;              // whether a frame ticks the scene before drawing it

    void SetUp() override
    {
        headless::SetUp();
        t = vellix::light();
    }
    void frame()
    {
        hx::poll();
        if (ticks) s.tick();
        s.draw();
    }
    void idle(int n = 2)
    {
        for (int i = 0; i < n; i++) frame();
    }
    void key(int k, std::initializer_list<int> mods = {})
    {
        for (int m : mods) hx::presskey(m);
        hx::presskey(k);
        frame();
        hx::releasekey(k);
        for (int m : mods) hx::releasekey(m);
        idle();
    }
    void type(const char *text)
    {
        for (const char *c = text; *c; c++) {
            hx::typechar(static_cast<unsigned char>(*c));
            frame();
            idle(1);
        }
    }
    void click(float x, float y)
    {
        hx::movemouse(x, y);
        hx::pressbutton(MOUSE_BUTTON_LEFT);
        frame();
        hx::releasebutton(MOUSE_BUTTON_LEFT);
        idle();
    }
};

} // namespace

// Click a text input and type, Tab on to a line edit and type, click back and type: each takes
// exactly what was typed while it had the focus, and only one of them is ever focused. The text
// inputs are in the Tab order; Enter reaches only the focused node.
TEST_F(keyboard, onefocusamongtextinputsboxesandbuttons)
{
    for (bool everyframe : {true, false}) {
        SCOPED_TRACE(everyframe ? "every frame ticks" : "only the typing frames tick");
        int clicks = 0;
        textinput in(nullptr, t, 20, 20, 200, 30, 20);
        button go(nullptr, t, 20, 70, 60, 30, [&] { clicks++; });
        textinputfield field(nullptr, t, 20, 120, 200, 60, 20);
        lineedit le(nullptr, t, 20, 200, 200, 30, 20);
        focus f(t, &s);
        s.nodes = {&in, &go, &field, &le, &f};
        ticks = everyframe;

        click(30, 30);
        EXPECT_EQ(f.current, &in);
        ticks = true;               // the frames that type tick, the idle ones as chosen
        type("ab");
        ticks = everyframe;
        key(KEY_TAB);
        EXPECT_EQ(f.current, &go);
        EXPECT_FALSE(in.active);
        key(KEY_ENTER);
        EXPECT_EQ(clicks, 1);
        key(KEY_TAB);
        EXPECT_EQ(f.current, &field);
        EXPECT_TRUE(field.active);
        key(KEY_TAB);
        EXPECT_EQ(f.current, &le);
        EXPECT_TRUE(le.focused);
        EXPECT_FALSE(field.active);
        type("cd");
        key(KEY_ENTER);
        EXPECT_EQ(clicks, 1);       // Enter went to the line edit only
        EXPECT_EQ(field.content, "");

        click(30, 30);              // a click on the text input takes the focus from the box
        EXPECT_EQ(f.current, &in);
        EXPECT_TRUE(in.active);
        EXPECT_FALSE(le.focused);
        ticks = true;
        type("e");
        ticks = everyframe;
        EXPECT_EQ(in.content, "abe");
        EXPECT_EQ(le.value(), "cd");
        EXPECT_EQ(in.cpos, 3);
    }
}

// The application focuses nodes by hand: one of two editing boxes both marked focused takes the
// keys, a text input it activates takes the focus from a box, and a node it blurs leaves nothing
// focused.
TEST_F(keyboard, focusgivenbyhandstaysone)
{
    lineedit a(nullptr, t, 20, 20, 200, 30, 20), b(nullptr, t, 20, 70, 200, 30, 20);
    textinput in(nullptr, t, 20, 120, 200, 30, 20);
    focus f(t, &s);
    s.nodes = {&a, &b, &in, &f};
    idle();
    for (bool everyframe : {false, true}) {
        SCOPED_TRACE(everyframe ? "every frame ticks" : "no frame ticks");
        ticks = everyframe;
        a.settext("");
        f.set(nullptr);
        a.focused = b.focused = true;
        type("x");
        hx::presskey(KEY_BACKSPACE);
        frame();
        hx::releasekey(KEY_BACKSPACE);
        type("x");
        EXPECT_EQ(a.value() + "|" + b.value(), "x|");
        EXPECT_EQ(f.current, &a);
        EXPECT_FALSE(b.focused);
    }
    ticks = true;

    in.active = true;
    type("y");
    EXPECT_EQ(f.current, &in);
    EXPECT_FALSE(a.focused);
    EXPECT_EQ(a.value() + "|" + in.content, "x|y");

    in.active = false;
    idle();
    EXPECT_EQ(f.current, nullptr);
    b.settext("");
    b.focused = true;               // and again: the newly focused one wins over none
    type("z");
    EXPECT_EQ(f.current, &b);
    EXPECT_EQ(b.value(), "z");
}

// A focused node taken off the list is forgotten at once: Enter no longer runs a removed
// button's callback, and deleting it afterwards is safe. A button whose own callback takes it off
// the list leaves no ring and no focus behind.
TEST_F(keyboard, anodethatleavesthesceneisforgotten)
{
    int clicks = 0;
    auto kept = std::make_unique<labeledbutton>("go", nullptr, t, 20, 20, 80, 30, [&] { clicks++; }, 20);
    lineedit le(nullptr, t, 20, 70, 200, 30, 20);
    focus f(t, &s);
    s.nodes = {kept.get(), &le, &f};
    key(KEY_TAB);
    ASSERT_EQ(f.current, kept.get());
    s.nodes.erase(s.nodes.begin());
    key(KEY_ENTER);
    EXPECT_EQ(clicks, 0);
    EXPECT_EQ(f.current, nullptr);
    kept.reset();
    idle();
    key(KEY_TAB);
    EXPECT_EQ(f.current, &le);

    auto self = std::make_unique<button>(nullptr, t, 20, 20, 80, 30, nullptr);
    self->func = [&] {
        s.nodes.erase(std::find(s.nodes.begin(), s.nodes.end(), self.get()));
        clicks++;
    };
    s.nodes.insert(s.nodes.begin(), self.get());
    f.set(self.get());
    ASSERT_EQ(f.current, self.get());
    key(KEY_SPACE);
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(f.current, nullptr);
    EXPECT_EQ(s.nodes.size(), 2u);
    self.reset();
    key(KEY_SPACE);
    EXPECT_EQ(clicks, 1);
    f.set(&f);                      // no part of the Tab order
    EXPECT_EQ(f.current, nullptr);
}

// Tab passes a disabled control by, both ways, and reaches it again once it is enabled.
TEST_F(keyboard, tabpassesadisabledcontrolby)
{
    lineedit a(nullptr, t, 20, 20, 200, 30, 20);
    checkbox box(nullptr, t, 20, 70, 200, 24, "remember", 20);
    lineedit b(nullptr, t, 20, 120, 200, 30, 20);
    focus f(t, &s);
    s.nodes = {&a, &box, &b, &f};
    box.disabled = true;
    key(KEY_TAB);
    EXPECT_EQ(f.current, &a);
    key(KEY_TAB);
    EXPECT_EQ(f.current, &b);
    EXPECT_FALSE(box.focused);
    key(KEY_TAB, {KEY_LEFT_SHIFT});
    EXPECT_EQ(f.current, &a);
    box.disabled = false;
    key(KEY_TAB);
    EXPECT_EQ(f.current, &box);
    EXPECT_TRUE(box.focused);
}
