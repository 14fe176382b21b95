// Containers and the scroll box: children passed with a scene's rules, shifted into place, clipped,
// hidden from the pointer out of view, reached by Tab and scrolled into view, nested.
#include "widgetrig.hpp"

#include <vellix/scenes/node2d.hpp>

#include <cmath>
#include <limits>
#include <memory>
#include <string>

using namespace vellix::nodes::twod;

namespace {

class boxes : public rig {
protected:
    void wheel(float x, float y, float dy, float dx = 0)
    {
        hx::movemouse(x, y);
        hx::movewheel(dx, dy);
        frame();
        frame();
    }
};

// A node that counts its passes.
struct counter : rect {
    int boots = 0, ticks = 0, draws = 0, exits = 0;
    counter(float x, float y, float w, float h) : rect(x, y, w, h) {}
    void boot() override { boots++; }
    void tick() override { ticks++; }
    void draw() override { draws++; }
    void exit() override { exits++; }
};

} // namespace

// Clicks land on children by their place on the screen: content coordinates plus the box's
// place, less the scroll. A child scrolled out of the view takes no click where it would lie.
TEST_F(boxes, clicksreachchildrenwheretheyareshown)
{
    int top = 0, low = 0;
    scrollbox box(nullptr, &th, 100, 100, 200, 100);
    button a(nullptr, &th, 10, 10, 80, 30, [&] { top++; });
    button b(nullptr, &th, 10, 150, 80, 30, [&] { low++; });
    box.children.nodes() = {&a, &b};
    s.nodes = {&box};
    s.boot();
    frame();
    click(120, 115);                // a at 110..140 on the screen
    click(120, 265);                // where b lies, below the view: nothing
    EXPECT_EQ(top, 1);
    EXPECT_EQ(low, 0);
    EXPECT_FLOAT_EQ(box.content.y, 180);

    wheel(150, 150, -1);            // one notch down: 40 pixels
    EXPECT_FLOAT_EQ(box.scroll.y, 40);
    click(120, 100 + 150 - 40 + 5); // b's top still below the view
    EXPECT_EQ(low, 0);
    wheel(150, 150, -5);            // as far as it goes: 180 - 100
    EXPECT_FLOAT_EQ(box.scroll.y, 80);
    click(120, 100 + 150 - 80 + 5);
    EXPECT_EQ(low, 1);
    EXPECT_FLOAT_EQ(b.pos.y, 150);  // children keep their own coordinates
    EXPECT_FLOAT_EQ(a.pos.x, 10);

    // Shift+wheel scrolls sideways, and only as far as there is content.
    hx::presskey(KEY_LEFT_SHIFT);
    wheel(150, 150, -1);
    hx::releasekey(KEY_LEFT_SHIFT);
    EXPECT_FLOAT_EQ(box.scroll.x, 0);
    b.pos.x = 300;
    wheel(150, 150, 0, -1);
    EXPECT_FLOAT_EQ(box.scroll.x, 40);
}

// The thumb follows a drag, and a press beside it moves it there.
TEST_F(boxes, barsdrag)
{
    scrollbox box(nullptr, &th, 0, 0, 100, 100);
    counter tall(0, 0, 50, 400);
    box.children.nodes() = {&tall};
    s.nodes = {&box};
    frame();
    // The track runs 0..100 at x 88..100; the thumb is 25 long, 75 of room for 300 of scroll.
    hx::movemouse(94, 5);
    hx::pressbutton(MOUSE_BUTTON_LEFT);
    frame();
    hx::movemouse(94, 5 + 30);
    frame();
    EXPECT_FLOAT_EQ(box.scroll.y, 120);
    hx::movemouse(94, 500);
    frame();
    EXPECT_FLOAT_EQ(box.scroll.y, 300);
    hx::releasebutton(MOUSE_BUTTON_LEFT);
    frame();
    hx::movemouse(94, 0);
    frame();
    EXPECT_FLOAT_EQ(box.scroll.y, 300);   // released: no drag

    click(94, 50);                  // beside the thumb: its middle goes there
    EXPECT_FLOAT_EQ(box.scroll.y, (50 - 12.5f) / 75 * 300);
    box.disabled = true;
    click(94, 90);
    wheel(50, 50, 3);
    EXPECT_FLOAT_EQ(box.scroll.y, (50 - 12.5f) / 75 * 300);
}

// Tab walks into the box in its list place and scrolls the focused child into view; typing goes
// to the box that the focus is on.
TEST_F(boxes, tabreacheschildrenandscrollsthemintoview)
{
    lineedit before(nullptr, &th, 10, 10, 100, 30, 20, "");
    scrollbox box(nullptr, &th, 10, 60, 200, 100);
    lineedit one(nullptr, &th, 0, 0, 100, 30, 20, "");
    lineedit two(nullptr, &th, 0, 300, 100, 30, 20, "");
    lineedit after(nullptr, &th, 10, 200, 100, 30, 20, "");
    box.children.nodes() = {&one, &two};
    focus f(&th, &s);
    s.nodes = {&before, &box, &after, &f};
    frames(2);
    key(KEY_TAB);
    EXPECT_TRUE(before.focused);
    key(KEY_TAB);
    EXPECT_TRUE(one.focused);
    EXPECT_FALSE(before.focused);
    key(KEY_TAB);
    EXPECT_TRUE(two.focused);
    EXPECT_FLOAT_EQ(box.scroll.y, 230);   // its bottom, 330, at the view's bottom
    hx::typetext("xy");
    frame();
    frame();
    EXPECT_EQ(two.edit.value(), "xy");
    key(KEY_TAB);
    EXPECT_TRUE(after.focused);
    key(KEY_TAB, {KEY_LEFT_SHIFT});
    key(KEY_TAB, {KEY_LEFT_SHIFT});
    EXPECT_TRUE(one.focused);
    EXPECT_FLOAT_EQ(box.scroll.y, 0);
    int on = 0;
    for (lineedit *e : {&before, &one, &two, &after}) on += e->focused;
    EXPECT_EQ(on, 1);

    // A click on a child focuses it, at the place where it is shown.
    box.scroll.y = 230;
    frame();
    click(20, 60 + 300 - 230 + 10);
    EXPECT_TRUE(two.focused);
    EXPECT_FALSE(one.focused);
    key(KEY_END);
    hx::typetext("z");
    frame();
    frame();
    EXPECT_EQ(two.edit.value(), "xyz");

    // Taken off the box's list, the focused child is forgotten; Tab goes on from nothing.
    box.children.nodes() = {&one};
    frame();
    key(KEY_TAB);
    EXPECT_TRUE(before.focused);
    EXPECT_EQ(f.current, &before);
}

// A focused button inside gets its ring where it is shown, clipped to the view.
TEST_F(boxes, ringfollowsthescroll)
{
    scrollbox box(nullptr, &th, 50, 50, 200, 100);
    button b(nullptr, &th, 20, 120, 60, 30, [] {});
    box.children.nodes() = {&b};
    focus f(&th, &s);
    s.nodes = {&box, &f};
    frame();
    key(KEY_TAB);
    EXPECT_EQ(f.current, &b);
    frame();
    auto rings = drawn("DrawRectangleLinesEx");
    ASSERT_FALSE(rings.empty());
    const auto &ring = rings.back();
    EXPECT_FLOAT_EQ(static_cast<float>(ring.nums.at(0)), 50 + 20 - 3);
    EXPECT_FLOAT_EQ(static_cast<float>(ring.nums.at(1)), 50 + 120 - box.scroll.y - 3);
    EXPECT_FLOAT_EQ(box.scroll.y, 50);
}

// Nested boxes: the inner one clips to the part of its view inside the outer one's, and restores
// the outer clip for the siblings after it; the innermost box under the pointer takes the wheel.
TEST_F(boxes, nestedclipsintersect)
{
    scrollbox outer(nullptr, &th, 0, 0, 200, 200);
    scrollbox inner(nullptr, &th, 150, 150, 100, 100);
    counter deep(0, 0, 50, 500), wide(0, 0, 10, 1000);
    inner.children.nodes() = {&deep};
    outer.children.nodes() = {&inner, &wide};
    s.nodes = {&outer};
    frame();
    auto cuts = drawn("BeginScissorMode");
    ASSERT_GE(cuts.size(), 3u);
    // Outer: 188 by 188 (both bars); inner: from 150,150 to the outer's edge.
    EXPECT_EQ(cuts[0].nums, (std::vector<double>{0, 0, 188, 188}));
    EXPECT_EQ(cuts[1].nums, (std::vector<double>{150, 150, 38, 38}));
    EXPECT_EQ(cuts.back().nums, (std::vector<double>{0, 0, 188, 188}));
    EXPECT_EQ(deep.draws, 1);

    wheel(160, 160, -1);
    EXPECT_FLOAT_EQ(inner.scroll.y, 40);
    EXPECT_FLOAT_EQ(outer.scroll.y, 0);
    wheel(20, 20, -1);
    EXPECT_FLOAT_EQ(outer.scroll.y, 40);
    EXPECT_FLOAT_EQ(inner.scroll.y, 40);
}

// A widget under the pointer that scrolls or steps with the wheel takes it from the boxes around
// it; one that cannot use it (a list whose rows fit) leaves it to them.
TEST_F(boxes, awidgetthatusesthewheeltakesit)
{
    std::vector<std::string> many;
    for (int i = 0; i < 20; i++) many.push_back("row " + std::to_string(i));
    scrollbox box(nullptr, &th, 0, 0, 300, 200);
    listview longlist(nullptr, &th, 10, 10, 200, 100, 18, many);
    listview shortlist(nullptr, &th, 10, 150, 200, 100, 18, {"one", "two"});
    valuebox number(nullptr, &th, 10, 300, 100, 30, 0, 10, 5);
    textedit notes(nullptr, &th, 10, 350, 200, 60, 20, "1\n2\n3\n4\n5\n6\n7\n8\n9");
    dropdown pick(nullptr, &th, 10, 450, 150, 30, many, 18);
    pick.rows = 3;
    counter far(0, 0, 10, 1000);
    box.children.nodes() = {&longlist, &shortlist, &number, &notes, &pick, &far};
    s.nodes = {&box};
    frame();

    wheel(50, 50, -1);              // over the long list: three rows of it, not the box
    EXPECT_FLOAT_EQ(longlist.scroll, 3 * longlist.step());
    EXPECT_FLOAT_EQ(box.scroll.y, 0);
    wheel(50, 170, -1);             // over the short list, whose rows fit: the box
    EXPECT_FLOAT_EQ(shortlist.scroll, 0);
    EXPECT_FLOAT_EQ(box.scroll.y, 40);

    box.scroll.y = 280;             // the value box at 20 on the screen, the editing box at 70
    frame();
    click(50, 35);
    wheel(50, 35, -1);              // over the focused value box: a step down, the box stays
    EXPECT_DOUBLE_EQ(number.value, 4);
    EXPECT_FLOAT_EQ(box.scroll.y, 280);
    wheel(50, 90, -1);              // over the editing box, whose lines do not fit
    EXPECT_GT(notes.scroll.y, 0);
    EXPECT_FLOAT_EQ(box.scroll.y, 280);

    box.scroll.y = 430;             // the dropdown at 20 on the screen, its open list below
    frame();
    click(50, 35);
    ASSERT_TRUE(pick.isopen());
    wheel(50, 80, -1);
    EXPECT_EQ(pick.firstshown(), 1u);
    EXPECT_FLOAT_EQ(box.scroll.y, 430);
}

// The passes: every child booted and exited, ticked and drawn once a pass; a child removed
// during the pass is not visited after it, one added joins from the next; a child's callback
// may delete the box itself.
TEST_F(boxes, passesfollowthescenesrules)
{
    auto box = std::make_unique<scrollbox>(nullptr, &th, 0, 0, 300, 300);
    counter a(0, 0, 10, 10), late(0, 40, 10, 10);
    int clicks = 0;
    button drop(nullptr, &th, 0, 100, 50, 30, [&] {
        box->children.nodes().erase(box->children.nodes().begin() + 2);   // c, after it
        box->children.nodes().push_back(&late);
        clicks++;
    });
    counter c(0, 200, 10, 10);
    box->children.nodes() = {&a, &drop, &c};
    s.nodes = {box.get()};
    s.boot();
    EXPECT_EQ(a.boots, 1);
    EXPECT_EQ(c.boots, 1);
    frame();
    hx::movemouse(10, 110);
    hx::pressbutton(MOUSE_BUTTON_LEFT);
    frame();
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(c.draws, 1);          // the first frame only
    EXPECT_EQ(late.draws, 0);
    hx::releasebutton(MOUSE_BUTTON_LEFT);
    frame();
    EXPECT_EQ(late.draws, 1);
    EXPECT_EQ(a.draws, 3);
    EXPECT_EQ(a.ticks, 3);
    EXPECT_FLOAT_EQ(drop.pos.y, 100);
    s.exit();
    EXPECT_EQ(a.exits, 1);
    EXPECT_EQ(late.exits, 1);

    // Closing from inside: the callback takes the box off the scene and deletes it.
    button close(nullptr, &th, 0, 150, 50, 30, [&] {
        s.nodes.clear();
        box.reset();
    });
    box->children.nodes() = {&close, &a};
    s.nodes = {box.get()};
    const int drawn = a.draws;
    click(10, 160);
    EXPECT_EQ(box, nullptr);
    EXPECT_EQ(a.draws, drawn);      // after close in the deleted box's list: not drawn
    frame();
}

// Hostile values: NaN sizes and scrolls, an empty list; a steady frame allocates nothing.
TEST_F(boxes, hostilevaluesandsteadyframes)
{
    const float nan = std::numeric_limits<float>::quiet_NaN();
    scrollbox box(nullptr, &th, 10, 10, nan, nan);
    s.nodes = {&box};
    frames(2);
    box.scroll = {nan, nan};
    box.bar = nan;
    counter c(nan, nan, nan, 20);
    box.children.nodes() = {&c};
    frames(2);
    EXPECT_FLOAT_EQ(box.scroll.x, 0);
    EXPECT_FLOAT_EQ(box.scroll.y, 0);
    EXPECT_EQ(c.draws, 2);
    box.size = {100, 100};
    box.bar = 12;
    c.pos = {0, 0};
    c.size = {50, 500};
    box.children.nodes().clear();
    frame();
    box.children.nodes() = {&c};
    button b(nullptr, &th, 0, 0, 40, 20, [] {});
    box.children.nodes().push_back(&b);
    focus f(&th, &s);
    s.nodes.push_back(&f);
    hx::movemouse(30, 30);
    EXPECT_EQ(allocationsover(5), 0);
}
