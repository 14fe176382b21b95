// The tab bar: pages switched by clicks, Ctrl+Tab and arrows; only the shown page ticked, drawn
// and reached by Tab; focus in a page left behind dropped.
#include "widgetrig.hpp"

#include <vellix/scenes/node2d.hpp>

#include <limits>
#include <memory>

using namespace vellix::nodes::twod;

namespace {

struct counter : rect {
    int boots = 0, ticks = 0, draws = 0, exits = 0;
    counter() : rect(0, 0, 10, 10) {}
    void boot() override { boots++; }
    void tick() override { ticks++; }
    void draw() override { draws++; }
    void exit() override { exits++; }
};

class tabs : public rig {
protected:
    tabbar bar{nullptr, &th, 10, 10, 300, 200, 20};
    lineedit one{nullptr, &th, 10, 10, 100, 30, 20, ""};
    lineedit two{nullptr, &th, 10, 10, 100, 30, 20, ""};
    counter first, second;
    focus f{&th, &s};
    int changes = 0;

    void SetUp() override
    {
        rig::SetUp();
        bar.add("First").children.nodes() = {&one, &first};
        bar.add("Second").children.nodes() = {&two, &second};
        bar.onchange = [this] { changes++; };
        s.nodes = {&bar, &f};
        s.boot();
        frame();
    }
    Vector2 middle(std::size_t i) const
    {
        const Rectangle r = bar.tab(i);
        return Vector2{r.x + r.width / 2, r.y + r.height / 2};
    }
};

} // namespace

TEST_F(tabs, onlytheshownpageistickedanddrawn)
{
    EXPECT_EQ(first.boots, 1);
    EXPECT_EQ(second.boots, 1);
    EXPECT_EQ(first.draws, 1);
    EXPECT_EQ(second.draws, 0);
    EXPECT_EQ(second.ticks, 0);
    const Vector2 m = middle(1);
    click(m.x, m.y);
    EXPECT_EQ(bar.current, 1);
    EXPECT_EQ(changes, 1);
    const int was = first.draws;
    frames(2);
    EXPECT_EQ(first.draws, was);
    EXPECT_EQ(second.draws, 5);     // the click's three frames and two more
    s.exit();
    EXPECT_EQ(first.exits, 1);
    EXPECT_EQ(second.exits, 1);
}

// Tab reaches the bar and then the shown page's box, whose text is typed into at the page's
// place; Ctrl+Tab switches and takes the focus from the page left behind; Tab then reaches only
// the new page.
TEST_F(tabs, keysswitchandfocusinahiddenpageisdropped)
{
    click(30, 10 + 30 + 10 + 15);   // one, in the page below the tabs
    EXPECT_TRUE(one.focused);
    hx::typetext("ab");
    frames(2);
    EXPECT_EQ(one.edit.value(), "ab");

    key(KEY_TAB, {KEY_LEFT_CONTROL});
    EXPECT_EQ(bar.current, 1);
    EXPECT_FALSE(one.focused);
    EXPECT_EQ(f.current, nullptr);
    hx::typetext("cd");
    frames(2);
    EXPECT_EQ(one.edit.value(), "ab");
    EXPECT_EQ(two.edit.value(), "");
    // The hidden box let the exit key go, although it is not drawn again.
    EXPECT_TRUE(closes(KEY_ESCAPE));

    key(KEY_TAB);
    EXPECT_TRUE(bar.focused);
    key(KEY_TAB);
    EXPECT_TRUE(two.focused);
    key(KEY_TAB);
    EXPECT_TRUE(bar.focused);       // one, on the hidden page, is passed by
    key(KEY_LEFT);
    EXPECT_EQ(bar.current, 0);
    key(KEY_LEFT);
    EXPECT_EQ(bar.current, 0);
    key(KEY_TAB, {KEY_LEFT_CONTROL, KEY_LEFT_SHIFT});
    EXPECT_EQ(bar.current, 1);
    key(KEY_TAB, {KEY_LEFT_CONTROL, KEY_LEFT_SHIFT});
    EXPECT_EQ(bar.current, 0);
    EXPECT_EQ(changes, 4);

    // Disabled: neither clicks nor keys switch, Tab passes it by.
    bar.disabled = true;
    const Vector2 m = middle(1);
    click(m.x, m.y);
    key(KEY_TAB, {KEY_LEFT_CONTROL});
    EXPECT_EQ(bar.current, 0);
    key(KEY_TAB);
    EXPECT_TRUE(one.focused);
}

// No pages, a current page out of range, NaN sizes, a page's node deleted while shown.
TEST_F(tabs, hostilevalues)
{
    tabbar empty(nullptr, &th, 0, 0, std::numeric_limits<float>::quiet_NaN(), 100, 20);
    empty.tabheight = std::numeric_limits<float>::quiet_NaN();
    auto gone = std::make_unique<counter>();
    bar.pages[0]->children.nodes().push_back(gone.get());
    s.nodes = {&empty, &bar, &f};
    frame();
    key(KEY_TAB, {KEY_LEFT_CONTROL});
    EXPECT_EQ(empty.current, 0);
    EXPECT_EQ(empty.shown(0), nullptr);
    bar.pages[0]->children.nodes().pop_back();
    gone.reset();
    bar.current = 7;
    frames(2);
    EXPECT_EQ(bar.shown(0), nullptr);
    key(KEY_TAB);
    EXPECT_TRUE(empty.focused);
    key(KEY_TAB);
    EXPECT_TRUE(bar.focused);
    key(KEY_TAB);
    EXPECT_TRUE(empty.focused);     // nothing else takes part
    EXPECT_FALSE(bar.focused);
    key(KEY_TAB);
    key(KEY_RIGHT);
    EXPECT_EQ(bar.current, 1);
    bar.current = 1;
    EXPECT_EQ(allocationsover(4), 0);
}
