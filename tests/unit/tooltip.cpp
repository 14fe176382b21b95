// The tooltip: shown after a rest over its target, hidden by leaving and by buttons, kept inside
// the window, and never touching a target node that has left the scene.
#include "widgetrig.hpp"

#include <vellix/scenes/node2d.hpp>
#include <vellix/scenes/twod/tooltip.hpp>

#include <limits>
#include <memory>
#include <string>

using namespace vellix::nodes::twod;

namespace {

// 0.5 s at the harness's 60 frames a second: shown on the 30th frame of rest.
constexpr double WAIT = 0.5;

class tooltips : public rig {
protected:
    checkbox box{nullptr, &th, 100, 100, 150, 30, "remember", 20};
    tooltip tip{&th, &s, &box, "keeps you signed in", 16, WAIT};

    void SetUp() override
    {
        rig::SetUp();
        s.nodes = {&box, &tip};
    }
    // Frames with the pointer at (x, y), moved there before the first.
    void restat(float x, float y, int n)
    {
        hx::movemouse(x, y);
        frames(n);
    }
    bool drewtip() const
    {
        for (const auto &t : texts())
            if (t == tip.text) return true;
        return false;
    }
};

} // namespace

TEST_F(tooltips, showsafterthedelayoftherestandnotbefore)
{
    restat(120, 110, 1);                // the rest starts in this frame
    frames(28);
    EXPECT_FALSE(tip.isshown());
    EXPECT_FALSE(drewtip());
    frame();
    frame();
    ASSERT_TRUE(tip.isshown());
    ASSERT_TRUE(drewtip());
    // Below and right of the pointer, and the last thing drawn before the frame ends.
    EXPECT_FLOAT_EQ(tip.box().x, 132.0f);
    EXPECT_FLOAT_EQ(tip.box().y, 128.0f);
    const auto &calls = hx::lastframe();
    ASSERT_GE(calls.size(), 2u);
    EXPECT_EQ(calls[calls.size() - 2].name, "DrawTextEx");
    EXPECT_EQ(calls[calls.size() - 2].text, "keeps you signed in");
    // Moving within the target keeps it up.
    restat(200, 120, 3);
    EXPECT_TRUE(tip.isshown());
}

TEST_F(tooltips, amovebeforeitshowsstartsthewaitagain)
{
    restat(120, 110, 20);
    restat(160, 110, 20);               // 40 frames over the target, but only 20 at rest
    EXPECT_FALSE(tip.isshown());
    restat(161, 111, 12);               // a tremble of a pixel does not restart it
    EXPECT_TRUE(tip.isshown());
}

TEST_F(tooltips, leavingandpressinghideituntilthepointerrestsagain)
{
    restat(120, 110, 40);
    ASSERT_TRUE(tip.isshown());
    restat(400, 400, 1);
    EXPECT_FALSE(tip.isshown());
    EXPECT_FALSE(drewtip());

    for (int button : {MOUSE_BUTTON_LEFT, MOUSE_BUTTON_RIGHT, MOUSE_BUTTON_MIDDLE}) {
        SCOPED_TRACE(button);
        restat(120, 110, 40);
        ASSERT_TRUE(tip.isshown());
        hx::pressbutton(button);
        frame();
        EXPECT_FALSE(tip.isshown());
        EXPECT_FALSE(drewtip());
        hx::releasebutton(button);
        frames(60);                     // still over the target: it stays hidden
        EXPECT_FALSE(tip.isshown());
        restat(400, 400, 1);            // out and back in: a new rest shows it again
        restat(120, 110, 31);
        EXPECT_TRUE(tip.isshown());
        restat(400, 400, 1);
    }
}

TEST_F(tooltips, staysinsidethewindowatitsedges)
{
    box.pos = {0, 0};
    box.size = {500, 500};
    struct place {
        float x, y;
    };
    for (place p : {place{495, 100}, place{100, 495}, place{498, 498}}) {
        SCOPED_TRACE(testing::Message() << p.x << "," << p.y);
        restat(-10, -10, 1);
        restat(p.x, p.y, 31);
        ASSERT_TRUE(tip.isshown());
        const Rectangle b = tip.box();
        EXPECT_GE(b.x, 0.0f);
        EXPECT_GE(b.y, 0.0f);
        EXPECT_LE(b.x + b.width, 500.0f);
        EXPECT_LE(b.y + b.height, 500.0f);
        EXPECT_GT(b.width, 50.0f);
        // Never under the pointer's tip, where it would hide what the pointer is on.
        EXPECT_FALSE(CheckCollisionPointRec(Vector2{p.x, p.y}, b));
    }
}

TEST_F(tooltips, atargetnodetakenoffthelistanddeletedisnevertouched)
{
    auto gone = std::make_unique<checkbox>(nullptr, &th, 300, 300, 100, 30, "temporary", 20);
    tooltip other{&th, &s, gone.get(), "about to go", 16, WAIT};
    s.nodes = {&box, gone.get(), &tip, &other};
    restat(320, 310, 31);
    ASSERT_TRUE(other.isshown());
    // The application drops and deletes the node while the tooltip is up; under the address
    // sanitizer any read of it would fail the test.
    s.nodes = {&box, &tip, &other};
    gone.reset();
    frames(40);
    EXPECT_FALSE(other.isshown());
    Rectangle r{};
    EXPECT_FALSE(other.targetarea(r));
    // The other tooltip still works.
    restat(120, 110, 31);
    EXPECT_TRUE(tip.isshown());
    EXPECT_FALSE(other.isshown());
}

TEST_F(tooltips, followsatargetthatmovesandtakesabarenodeasapoint)
{
    restat(120, 110, 31);
    ASSERT_TRUE(tip.isshown());
    box.pos = {300, 300};               // moved away from under the pointer
    frame();
    EXPECT_FALSE(tip.isshown());
    restat(310, 310, 31);
    EXPECT_TRUE(tip.isshown());

    struct marker : node2d {
        marker() : node2d(50, 60) {}
        void boot() override {}
        void tick() override {}
        void draw() override {}
        void exit() override {}
    } dot;
    tooltip point{&th, &s, &dot, "a point", 16, WAIT};
    s.nodes = {&dot, &point};
    restat(50, 60, 31);
    EXPECT_TRUE(point.isshown());
    restat(52, 60, 1);
    EXPECT_FALSE(point.isshown());
}

TEST_F(tooltips, arectangletargetandhostilesettings)
{
    tooltip area{&th, nullptr, Rectangle{10, 10, 50, 50}, "an area", 16, WAIT};
    s.nodes = {&area};
    restat(30, 30, 31);
    EXPECT_TRUE(area.isshown());
    EXPECT_EQ(texts(), std::vector<std::string>{"an area"});

    // A NaN delay never shows; a NaN or negative size, or empty text, draws nothing.
    restat(400, 400, 1);
    area.delay = std::numeric_limits<double>::quiet_NaN();
    restat(30, 30, 100);
    EXPECT_FALSE(area.isshown());
    area.delay = -1;
    for (float size : {std::numeric_limits<float>::quiet_NaN(), -5.0f, 1.0e30f}) {
        area.fs = size;
        restat(400, 400, 1);
        restat(30, 30, 2);
        EXPECT_TRUE(area.isshown());
        EXPECT_TRUE(texts().empty());
    }
    area.fs = 16;
    area.text.clear();
    restat(400, 400, 1);
    restat(30, 30, 2);
    EXPECT_TRUE(texts().empty());

    // With no scene a node target is never looked at.
    tooltip lost{&th, nullptr, &box, "lost", 16, 0};
    s.nodes = {&box, &lost};
    restat(120, 110, 5);
    EXPECT_FALSE(lost.isshown());
}

TEST_F(tooltips, asteadyframeallocatesnothingwhileshownorwaiting)
{
    restat(120, 110, 40);
    ASSERT_TRUE(tip.isshown());
    EXPECT_EQ(allocationsover(30), 0);
    restat(400, 400, 1);
    restat(120, 110, 1);
    EXPECT_EQ(allocationsover(10), 0);
    // Over a child of nested containers, found anew every frame.
    scrollbox inner{nullptr, &th, 10, 10, 200, 100};
    windowbox outer{nullptr, &th, 100, 100, 260, 200, "window", 20};
    inner.children.nodes() = {&box};
    outer.children.nodes() = {&inner};
    box.pos = {10, 10};
    s.nodes = {&outer, &tip};
    restat(400, 400, 1);
    restat(130, 160, 40);
    ASSERT_TRUE(tip.isshown());
    EXPECT_EQ(allocationsover(30), 0);
}

// A child of a container shows its tooltip where the container puts it on the screen, and only
// over the part of it that the container shows: not on a hidden tab page, not where it is
// scrolled out of view, not at its unshifted place, not beneath an open dialog.
TEST_F(tooltips, childrenofcontainersshowtheirtipsonlywheretheyareinview)
{
    checkbox child{nullptr, &th, 10, 10, 150, 30, "inside", 20};
    checkbox low{nullptr, &th, 10, 80, 150, 200, "half in view", 20};   // the view ends at y 100
    checkbox hidden{nullptr, &th, 10, 10, 150, 30, "second page", 20};
    scrollbox scroll{nullptr, &th, 200, 200, 200, 100};
    tabbar tabs{nullptr, &th, 200, 200, 200, 150, 20};
    windowbox win{nullptr, &th, 200, 200, 220, 160, "window", 20};
    scrollbox nested{nullptr, &th, 10, 10, 180, 100};
    dialog modal{nullptr, &th, &s, 200, 200, 220, 160, "dialog", "", {"OK"}, 20};
    tooltip under{&th, &s, &box, "beneath", 16, WAIT};
    const struct {
        const char *what;
        vellix::nodes::node *holder;
        const node2d *target;
        Vector2 at;                         // where the pointer rests
        bool shows;
    } cases[] = {
        {"scroll box child", &scroll, &child, {220, 220}, true},
        {"... at its place unshifted", &scroll, &child, {20, 20}, false},
        {"scroll box child, shown part", &scroll, &low, {220, 290}, true},
        {"scroll box child, part below the view", &scroll, &low, {220, 310}, false},
        {"tab bar's shown page", &tabs, &child, {220, 240}, true},
        {"tab bar's hidden page", &tabs, &hidden, {220, 240}, false},
        {"window box child, below the title bar", &win, &child, {220, 250}, true},
        {"... on the title bar", &win, &child, {220, 215}, false},
        {"scroll box in a window box", &win, &low, {230, 320}, true},
        {"... below the inner view", &win, &low, {230, 350}, false},
        {"dialog child", &modal, &child, {220, 250}, true},
    };
    scroll.children.nodes() = {&child, &low};
    tabs.add("one").children.nodes() = {&child};
    tabs.add("two").children.nodes() = {&hidden};
    nested.children.nodes() = {&low};
    modal.children.nodes() = {&child};
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        win.children.nodes().clear();
        if (c.holder == &win) win.children.nodes() = {c.target == &low ? static_cast<vellix::nodes::node *>(&nested) : &child};
        tip.target = c.target;
        s.nodes = {c.holder, &tip};
        s.boot();
        if (c.holder == &modal) modal.open();
        restat(400, 10, 2);
        restat(c.at.x, c.at.y, 40);
        EXPECT_EQ(tip.isshown(), c.shows);
        EXPECT_EQ(drewtip(), c.shows);
        if (c.shows) {
            EXPECT_FLOAT_EQ(tip.box().x, c.at.x + 12);
        }
        if (c.holder == &modal) modal.close();
        s.exit();
    }

    // Scrolled until the child has left the view: no tooltip where it was, where low lies now.
    scroll.children.nodes() = {&child, &low};
    tip.target = &child;
    s.nodes = {&scroll, &tip};
    scroll.scroll.y = 50;
    restat(400, 10, 2);
    restat(220, 205, 40);
    EXPECT_FALSE(tip.isshown());

    // Beneath an open dialog, nothing shows its tooltip; once it is closed, it does again.
    tip.target = &child;
    s.nodes = {&box, &modal, &under, &tip};
    modal.open();
    restat(400, 10, 2);
    restat(120, 110, 40);
    EXPECT_FALSE(under.isshown());
    modal.close();
    restat(400, 10, 2);
    restat(120, 110, 40);
    EXPECT_TRUE(under.isshown());
}

// An open dialog listed after the target covers it: beneath the dialog and beside it the target
// takes no input, so its text does not show; once the dialog is closed it shows again.
TEST_F(tooltips, atargetbeneathanopendialogshowsnothing)
{
    dialog ask(nullptr, &th, &s, 80, 80, 300, 150, "Question", "Sure?", {"Yes", "No"}, 20);
    tooltip area{&th, &s, Rectangle{0, 0, 50, 50}, "a corner", 16, WAIT};
    s.nodes = {&box, &ask, &tip, &area};
    ask.open();
    for (const Vector2 at : {Vector2{120, 110}, Vector2{10, 10}}) {   // under the dialog; beside it
        restat(at.x, at.y, 40);
        EXPECT_FALSE(tip.isshown() || area.isshown()) << at.x;
        for (const auto &t : texts()) EXPECT_TRUE(t != tip.text && t != area.text) << t;
    }
    ask.close();
    restat(400, 400, 1);
    restat(120, 110, 40);
    EXPECT_TRUE(tip.isshown());
    restat(10, 10, 40);
    EXPECT_TRUE(area.isshown());
}
