// The disabled state of the buttons, the slider, the text inputs and the editing boxes; the lock
// over every widget's input; the icon in a labelled button. Each widget is worked as a person
// works it (clicks, typing with idle frames, Enter and Space, a drag, the wheel) and what it holds
// afterwards is read back.
#include "everywidget.hpp"
#include "widgetrig.hpp"

#include <vellix/scenes/node2d.hpp>

#include <functional>
#include <memory>
#include <string>
#include <typeinfo>
#include <vector>

using namespace vellix::nodes::twod;
using vellix::nodes::node;

namespace {

constexpr Rectangle AT{50, 50, 200, 40};    // where each widget of the table lies
constexpr Vector2 AWAY{5, 490};             // the pointer over none of them

// One of the widgets that had no disabled state before, built at AT, with what a person's work
// left in it, read back as text.
struct older {
    const char *name;
    std::function<std::shared_ptr<widget>(vellix::theme *, int *calls)> make;
    std::function<std::string(widget *, int calls)> readback;
    bool tabbed;                            // in the Tab order
};

std::string calls(widget *, int n) { return "calls " + std::to_string(n); }

// An editing box's text, selection and scroll.
std::string boxstate(widget *w)
{
    auto *b = dynamic_cast<editbox *>(w);
    return b->value() + " [" + std::to_string(b->edit.selstart()) + ", " + std::to_string(b->edit.selend()) + "] " +
           std::to_string(b->scroll.x) + " " + std::to_string(b->scroll.y);
}

const std::vector<older> &olders()
{
    static const std::vector<older> table{
        {"button",
         [](vellix::theme *t, int *n) {
             return std::make_shared<button>(nullptr, t, AT.x, AT.y, AT.width, AT.height, [n] { ++*n; });
         },
         calls, true},
        {"labeledbutton",
         [](vellix::theme *t, int *n) {
             return std::make_shared<labeledbutton>("go", nullptr, t, AT.x, AT.y, AT.width, AT.height, [n] { ++*n; }, 20);
         },
         calls, true},
        {"labeledtoggle",
         [](vellix::theme *t, int *n) {
             auto b = std::make_shared<labeledtoggle>("on", nullptr, t, AT.x, AT.y, AT.width, AT.height, nullptr, 20);
             b->func = [n, p = b.get()] {
                 ++*n;
                 p->boolean = !p->boolean;
             };
             return b;
         },
         [](widget *w, int n) { return calls(w, n) + (dynamic_cast<button *>(w)->boolean ? " on" : " off"); }, true},
        {"slider",
         [](vellix::theme *, int *) {
             return std::make_shared<slider>(nullptr, RED, AT.x, AT.y, AT.width, AT.height, 0.0f, 100.0f, 10.0f);
         },
         [](widget *w, int) { return std::to_string(dynamic_cast<slider *>(w)->val); }, false},
        {"lineedit",
         [](vellix::theme *t, int *n) {
             auto e = std::make_shared<lineedit>(nullptr, t, AT.x, AT.y, AT.width, AT.height, 20, "x");
             e->onsubmit = [n] { ++*n; };
             return e;
         },
         [](widget *w, int n) { return boxstate(w) + " " + calls(w, n); }, true},
        {"textedit",
         [](vellix::theme *t, int *) {
             return std::make_shared<textedit>(nullptr, t, AT.x, AT.y, AT.width, AT.height, 20, "x");
         },
         [](widget *w, int) { return boxstate(w); }, true},
        {"textinput",
         [](vellix::theme *t, int *) {
             return std::make_shared<textinput>(nullptr, t, AT.x, AT.y, AT.width, AT.height, 20);
         },
         [](widget *w, int) { return dynamic_cast<textinput *>(w)->content; }, true},
        {"textinputfield",
         [](vellix::theme *t, int *) {
             return std::make_shared<textinputfield>(nullptr, t, AT.x, AT.y, AT.width, AT.height, 20);
         },
         [](widget *w, int) { return dynamic_cast<textinputfield *>(w)->content; }, true},
    };
    return table;
}

// Whether a node holds the keyboard: its own flag, or the focus node's choice.
bool haskeys(node *n, const focus &f) { return f.current == n || haskeyboard({n}); }

class disabling : public rig {
protected:
    focus f{&th, &s};

    void TearDown() override
    {
        guilock(false);
        rig::TearDown();
    }

    // The pointer left alone away from every widget for a frame.
    void rest()
    {
        hx::movemouse(AWAY.x, AWAY.y);
        frame();
    }

    // What a person does to a widget at r: a click in it, two characters typed a frame apart,
    // Enter, Space, the arrows, Backspace, a drag across it from near its top-left corner, and the
    // wheel over it.
    void work(Rectangle r)
    {
        click(r.x + r.width * 0.5f, r.y + r.height * 0.5f);
        hx::typetext("a");
        frame();
        hx::typetext("b");
        frame();
        frame();
        for (int k : {KEY_ENTER, KEY_SPACE, KEY_DOWN, KEY_RIGHT, KEY_BACKSPACE}) key(k);
        hx::movemouse(r.x + 8, r.y + 6);
        hx::pressbutton(MOUSE_BUTTON_LEFT);
        frame();
        hx::movemouse(r.x + r.width * 0.8f, r.y + 30);
        frame();
        hx::releasebutton(MOUSE_BUTTON_LEFT);
        frame();
        hx::movemouse(r.x + r.width * 0.5f, r.y + r.height * 0.5f);
        hx::movewheel(0, -2);
        frame();
        frame();
    }

    // The drawing calls of the last frame (and the clipping), without the input read.
    static std::vector<hx::call> drawing()
    {
        std::vector<hx::call> out;
        for (const auto &c : hx::lastframe())
            if (c.name.rfind("Draw", 0) == 0 || c.name.rfind("BeginScissor", 0) == 0) out.push_back(c);
        return out;
    }
    // The same, each call as it reads.
    static std::vector<std::string> picture()
    {
        std::vector<std::string> out;
        for (const auto &c : drawing()) out.push_back(c.args);
        return out;
    }
};

// Disabled, none of them takes a click, a key or a drag, runs a callback or is reached by Tab;
// enabled again, the same work lands.
TEST_F(disabling, olderwidgetstakenoinputwhiledisabled)
{
    for (const older &o : olders()) {
        SCOPED_TRACE(o.name);
        int n = 0;
        auto w = o.make(&th, &n);
        lineedit other(nullptr, &th, 50, 300, 200, 40, 20, "other");
        s.nodes = {w.get(), &other, &f};
        const std::string before = o.readback(w.get(), n);
        w->disabled = true;
        work(AT);
        EXPECT_EQ(o.readback(w.get(), n), before);
        EXPECT_FALSE(haskeys(w.get(), f));
        rest();
        key(KEY_TAB);
        EXPECT_EQ(f.current, &other);       // Tab passes it by, both ways round
        key(KEY_TAB, {KEY_LEFT_SHIFT});
        EXPECT_EQ(f.current, &other);

        w->disabled = false;
        f.set(nullptr);
        key(KEY_TAB);
        EXPECT_EQ(f.current == w.get(), o.tabbed);
        f.set(nullptr);
        work(AT);
        EXPECT_NE(o.readback(w.get(), n), before) << "the work does nothing even when enabled";
    }
}

// Disabled while it holds the keyboard or a drag, a widget lets go at once, with a focus node in
// the scene and without one: nothing more typed reaches it, Enter runs nothing, a held slider
// stops where it was.
TEST_F(disabling, disabledwhileheldletsgo)
{
    for (bool withfocus : {true, false})
        for (const older &o : olders()) {
            SCOPED_TRACE(std::string(o.name) + (withfocus ? " with a focus node" : " alone"));
            int n = 0;
            auto w = o.make(&th, &n);
            s.nodes = {w.get()};
            if (withfocus) s.nodes.push_back(&f);
            if (withfocus && o.tabbed) {
                key(KEY_TAB);
                ASSERT_TRUE(haskeys(w.get(), f));
            }
            hx::movemouse(AT.x + 20, AT.y + 20);    // a drag begun; alone, the press focuses
            hx::pressbutton(MOUSE_BUTTON_LEFT);
            frame();
            hx::movemouse(AT.x + 100, AT.y + 20);
            frame();
            if (o.tabbed && !dynamic_cast<button *>(w.get())) {
                ASSERT_TRUE(haskeys(w.get(), f));
            }
            const std::string held = o.readback(w.get(), n);
            w->disabled = true;
            frame();
            EXPECT_FALSE(haskeys(w.get(), f));
            EXPECT_EQ(f.current, nullptr);
            hx::movemouse(AT.x + 180, AT.y + 20);
            frame();
            hx::releasebutton(MOUSE_BUTTON_LEFT);
            frame();
            hx::typetext("z");
            frame();
            key(KEY_ENTER);
            key(KEY_SPACE);
            EXPECT_EQ(o.readback(w.get(), n), held);
            f.set(nullptr);
        }
}

// A drag that a frame without a tick noted is dropped when the slider is disabled before the
// next tick; left enabled, that tick goes there.
TEST_F(disabling, sliderdisabledafteraticklessframe)
{
    for (bool off : {false, true}) {
        slider sl(nullptr, RED, 50, 50, 200, 40, 0, 100, 10);
        s.nodes = {&sl};
        hx::movemouse(150, 70);
        hx::pressbutton(MOUSE_BUTTON_LEFT);
        hx::poll();
        s.draw();
        hx::releasebutton(MOUSE_BUTTON_LEFT);
        sl.disabled = off;
        frame();
        EXPECT_FLOAT_EQ(sl.val, off ? 10.0f : 50.0f);
    }
}

// A box disabled while it has the focus gives back the exit key.
TEST_F(disabling, disabledboxgivesbacktheexitkey)
{
    lineedit line(nullptr, &th, 50, 50, 200, 40, 20, "x");
    s.nodes = {&line, &f};
    click(100, 70);
    ASSERT_TRUE(line.focused);
    line.disabled = true;
    frame();
    EXPECT_TRUE(closes(KEY_ESCAPE));
}

// Disabled, every colour the widget draws is at half its alpha; nothing else changes.
TEST_F(disabling, olderwidgetsaredimmed)
{
    for (const older &o : olders()) {
        SCOPED_TRACE(o.name);
        int n = 0;
        auto w = o.make(&th, &n);
        if (auto *e = dynamic_cast<editbox *>(w.get())) e->edit.select(0, 1);     // the selection too
        s.nodes = {w.get()};
        rest();
        const auto plain = drawing();
        w->disabled = true;
        rest();
        const auto dim = drawing();
        ASSERT_EQ(dim.size(), plain.size());
        for (std::size_t i = 0; i < dim.size(); i++) {
            ASSERT_EQ(dim[i].name, plain[i].name);
            EXPECT_EQ(colourof(dim[i]), dimmed(colourof(plain[i]))) << plain[i].args;
        }
        EXPECT_FALSE(plain.empty());
    }
}

// Locked, every widget draws just as it did (not dimmed, not hovered) whatever is done to it, and
// keeps all it holds; unlocked, the same work lands again.
TEST_F(disabling, lockedwidgetsdrawastheyareandtakenoinput)
{
    everywidgets::widgetset ws = everywidgets::everywidget(&th, AT.x, AT.y, AT.width, 120);
    std::vector<std::shared_ptr<node>> all = ws.nodes;
    int n = 0;
    for (const older &o : olders()) all.push_back(o.make(&th, &n));
    for (const auto &w : all) {
        node &one = *w;
        SCOPED_TRACE(typeid(one).name());
        s.nodes = {w.get(), &f};
        rest();
        rest();
        const auto before = picture();
        guilock(true);
        hx::movemouse(AT.x + 20, AT.y + 20);
        frame();
        EXPECT_EQ(picture(), before) << "hovered while locked";
        work(AT);
        rest();
        EXPECT_EQ(picture(), before);
        guilock(false);
        work(AT);
        rest();
        const bool inputless = dynamic_cast<progressbar *>(w.get()) || dynamic_cast<icon *>(w.get()) ||
                               dynamic_cast<label *>(w.get()) || dynamic_cast<panel *>(w.get()) ||
                               dynamic_cast<groupbox *>(w.get()) || dynamic_cast<statusbar *>(w.get()) ||
                               dynamic_cast<tooltip *>(w.get());
        if (!inputless) {
            EXPECT_NE(picture(), before) << "the work does nothing even when unlocked";
        }
        s.exit();
    }
}

// Locked, the focus stays where it is: clicks and Tab do not move it, Enter and Space on a
// focused button run nothing, what is typed goes nowhere. Unlocking gives it all back.
TEST_F(disabling, lockedfocusstays)
{
    int pressed = 0;
    lineedit first(nullptr, &th, 50, 50, 200, 40, 20, "first");
    labeledbutton go("go", nullptr, &th, 50, 150, 200, 40, [&] { pressed++; }, 20);
    textinput last(nullptr, &th, 50, 250, 200, 40, 20);
    s.nodes = {&first, &go, &last, &f};
    click(100, 70);
    ASSERT_EQ(f.current, &first);
    guilock(true);
    click(100, 270);
    click(100, 170);
    key(KEY_TAB);
    hx::typetext("q");
    frame();
    EXPECT_EQ(f.current, &first);
    EXPECT_TRUE(first.focused);
    EXPECT_FALSE(last.active);
    EXPECT_EQ(first.value(), "first");
    EXPECT_EQ(pressed, 0);
    EXPECT_FALSE(closes(KEY_ESCAPE));   // the focused box keeps the exit key lifted and keeps the focus
    EXPECT_TRUE(first.focused);

    guilock(false);
    key(KEY_TAB);
    ASSERT_EQ(f.current, &go);
    guilock(true);
    key(KEY_ENTER);
    key(KEY_SPACE);
    EXPECT_EQ(pressed, 0);
    guilock(false);
    key(KEY_SPACE);
    EXPECT_EQ(pressed, 1);
    click(100, 270);
    hx::typetext("q");
    frame();
    EXPECT_EQ(last.content, "q");
}

// The icon sits left of the label, a square as high as the font size, the pair centred on the
// button; alone, the icon is centred. It is drawn in the label's colour, dimmed when disabled,
// and a click on it is the button's.
TEST_F(disabling, iconbutton)
{
    int pressed = 0;
    labeledbutton add("Add", nullptr, &th, 50, 50, 200, 40, [&] { pressed++; }, 20);
    add.glyph = icons::PLUS;
    labeledbutton plus("", nullptr, &th, 50, 150, 200, 40, [&] { pressed += 10; }, 20);
    plus.glyph = icons::PLUS;
    labeledbutton bare("Add", nullptr, &th, 50, 250, 200, 40, nullptr, 20);
    s.nodes = {&add, &plus, &bare};
    rest();

    const float tw = MeasureTextEx(textfont(&th), "Add", 20, 1.0f).x;
    const Rectangle box = add.iconbox();
    EXPECT_FLOAT_EQ(box.width, 20);
    EXPECT_FLOAT_EQ(box.height, 20);
    EXPECT_FLOAT_EQ(box.x, 50 + (200 - 20 - 6 - tw) * 0.5f);
    EXPECT_FLOAT_EQ(box.y, 60);
    const Rectangle alone = plus.iconbox();
    EXPECT_FLOAT_EQ(alone.x, 140);
    EXPECT_FLOAT_EQ(alone.y, 160);
    EXPECT_FLOAT_EQ(bare.iconbox().width, 0);
    // The label moves right by the icon and its gap; without an icon it stays centred.
    const auto labels = drawn("DrawTextEx");
    ASSERT_EQ(labels.size(), 3u);
    EXPECT_FLOAT_EQ(static_cast<float>(labels[2].nums.at(labels[2].nums.size() - 8)), 50 + (200 - tw) * 0.5f);

    auto pixels = [&] {
        return drawnframe([&] {
            add.draw();
            plus.draw();
        });
    };
    const drawnframe lit = pixels();
    for (const Rectangle r : {box, alone}) {
        const int cx = static_cast<int>(r.x + r.width / 2), cy = static_cast<int>(r.y + r.height / 2);
        EXPECT_EQ(lit.at(cx, cy), th.buttontext[0]);                    // the cross of the plus
        EXPECT_EQ(lit.at(static_cast<int>(r.x) + 1, static_cast<int>(r.y) + 1), th.button[0]);   // a corner: the body
    }
    add.disabled = true;
    const drawnframe dim = pixels();
    const int cx = static_cast<int>(box.x + 10), cy = static_cast<int>(box.y + 10);
    // Half the label colour over half the body over black.
    auto over = [](unsigned char src, unsigned char dst) { return (src * 127 + dst * 128) / 255; };
    const Color body = th.button[0];
    const Color ink = th.buttontext[0];
    const Color want{static_cast<unsigned char>(over(ink.r, static_cast<unsigned char>(over(body.r, 0)))),
                     static_cast<unsigned char>(over(ink.g, static_cast<unsigned char>(over(body.g, 0)))),
                     static_cast<unsigned char>(over(ink.b, static_cast<unsigned char>(over(body.b, 0)))), 0};
    const Color got = dim.at(cx, cy);
    EXPECT_NEAR(got.r, want.r, 2);
    EXPECT_NEAR(got.g, want.g, 2);
    EXPECT_NEAR(got.b, want.b, 2);

    add.disabled = false;
    click(box.x + 10, box.y + 10);
    click(alone.x + 10, alone.y + 10);
    EXPECT_EQ(pressed, 11);
}

} // namespace
