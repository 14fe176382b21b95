// The window box: dragged by its title bar with its children, closed through onclose (which may
// delete it), its children clicked and typed into where it is now.
#include "widgetrig.hpp"

#include <vellix/scenes/node2d.hpp>

#include <limits>
#include <memory>

using namespace vellix::nodes::twod;

namespace {
class windows : public rig {};
} // namespace

TEST_F(windows, dragmovesthechildrenwithit)
{
    windowbox w(nullptr, &th, 50, 50, 200, 150, "Tools", 20);
    lineedit name(nullptr, &th, 10, 10, 120, 30, 20, "");
    int pressed = 0;
    button go(nullptr, &th, 10, 60, 60, 30, [&] { pressed++; });
    w.children.nodes() = {&name, &go};
    focus f(&th, &s);
    s.nodes = {&w, &f};
    frame();

    hx::movemouse(100, 60);         // the title bar
    hx::pressbutton(MOUSE_BUTTON_LEFT);
    frame();
    hx::movemouse(180, 110);
    frame();
    hx::movemouse(200, 130);
    frame();
    hx::releasebutton(MOUSE_BUTTON_LEFT);
    frame();
    hx::movemouse(300, 300);
    frame();
    EXPECT_FLOAT_EQ(w.pos.x, 150);
    EXPECT_FLOAT_EQ(w.pos.y, 120);
    EXPECT_FALSE(w.dragging);
    EXPECT_FLOAT_EQ(name.pos.x, 10);   // its own place in the box

    click(150 + 20, 120 + 30 + 60 + 10);   // go, where the box took it
    EXPECT_EQ(pressed, 1);
    click(150 + 20, 120 + 30 + 10 + 10);
    EXPECT_TRUE(name.focused);
    hx::typetext("ok");
    frames(2);
    EXPECT_EQ(name.edit.value(), "ok");
    click(70, 70);                  // where the box was: nothing there now
    EXPECT_FALSE(name.focused);
    EXPECT_EQ(pressed, 1);

    w.disabled = true;
    hx::movemouse(200, 130);
    hx::pressbutton(MOUSE_BUTTON_LEFT);
    frame();
    hx::movemouse(260, 160);
    frame();
    hx::releasebutton(MOUSE_BUTTON_LEFT);
    frame();
    EXPECT_FLOAT_EQ(w.pos.x, 150);
}

// The close button runs onclose; the application's callback takes the box away and deletes it,
// children and all, in the middle of the frame.
TEST_F(windows, closeletstheapplicationdecide)
{
    auto w = std::make_unique<windowbox>(nullptr, &th, 0, 0, 200, 100, "Ask", 20);
    auto child = std::make_unique<lineedit>(nullptr, &th, 0, 0, 100, 30, 20, "");
    w->children.nodes() = {child.get()};
    int asked = 0;
    w->onclose = [&] { asked++; };
    focus f(&th, &s);
    s.nodes = {w.get(), &f};
    frame();
    const Rectangle x = w->closebutton();
    EXPECT_FLOAT_EQ(x.x, 170);
    click(x.x + 15, x.y + 15);
    EXPECT_EQ(asked, 1);
    ASSERT_EQ(s.nodes.size(), 2u);  // kept: the application only counted

    click(50, 40);
    EXPECT_TRUE(child->focused);
    w->onclose = [&] {              // w's deletion ends this callback's own storage: last
        s.nodes.erase(s.nodes.begin());
        child.reset();
        w.reset();
    };
    click(x.x + 15, x.y + 15);
    EXPECT_EQ(w, nullptr);
    EXPECT_EQ(f.current, nullptr);
    frames(2);
}

TEST_F(windows, hostilesizes)
{
    const float nan = std::numeric_limits<float>::quiet_NaN();
    windowbox w(nullptr, &th, 10, 10, nan, nan, "", 20);
    w.titleheight = nan;
    int closed = 0;
    w.onclose = [&] { closed++; };
    s.nodes = {&w};
    frame();
    click(10, 10);
    EXPECT_EQ(closed, 0);
    EXPECT_FLOAT_EQ(w.view().height, 0);
    EXPECT_EQ(allocationsover(3), 0);
}

// A box covers what lies beneath it: a click on it reaches its own child, not a button listed
// before it under the same point; a button listed after it (drawn over it) still takes its click;
// of two boxes under the pointer the one listed last takes it; away from the boxes the button
// beneath is clicked as ever.
TEST_F(windows, aboxcoverswhatliesbeneathit)
{
    int beneath = 0, inside = 0, lower = 0, over = 0;
    button under(nullptr, &th, 40, 80, 120, 40, [&] { beneath++; });
    windowbox low(nullptr, &th, 0, 50, 300, 200, "Lower", 20);
    button lowchild(nullptr, &th, 40, 30, 120, 40, [&] { lower++; });   // at (40, 110) on the screen
    low.children.nodes() = {&lowchild};
    windowbox w(nullptr, &th, 20, 60, 200, 150, "Tools", 20);
    button child(nullptr, &th, 20, 20, 120, 40, [&] { inside++; });     // at (40, 110) on the screen
    w.children.nodes() = {&child};
    button above(nullptr, &th, 180, 180, 30, 20, [&] { over++; });
    s.nodes = {&under, &low, &w, &above};
    frame();

    click(60, 115);
    EXPECT_EQ(inside, 1);
    EXPECT_EQ(lower, 0);            // the box beneath the top one sees nothing
    EXPECT_EQ(beneath, 0);
    click(190, 185);
    EXPECT_EQ(over, 1);

    s.nodes = {&under, &w, &above};
    w.pos = Vector2{400, 300};      // moved away: the button beneath is uncovered
    click(60, 100);
    EXPECT_EQ(beneath, 1);
    EXPECT_EQ(inside, 1);
}
