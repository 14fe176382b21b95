// The checkbox, the radio group and the toggle group, clicked and keyed through a real scene on
// the headless backend, with the focus node's Tab among them.
#include "widgetrig.hpp"

#include <vellix/scenes/node2d.hpp>

#include <cmath>
#include <limits>
#include <string>
#include <vector>

using namespace vellix::nodes::twod;

namespace {

constexpr float NaN = std::numeric_limits<float>::quiet_NaN();

class choices : public rig {
protected:
    int changes = 0;
    checkbox boxnode{nullptr, &th, 20, 20, 200, 24, "remember me", 20};
    radiogroup radionode{nullptr, &th, 20, 60, 200, 90, {"small", "medium", "large"}, 20, 1};
    togglegroup groupnode{nullptr, &th, 20, 200, 300, 30, {"left", "centre", "right", "justify"}, 20};
    focus focusnode{&th, &s};
    checkbox *box = &boxnode;
    radiogroup *radio = &radionode;
    togglegroup *group = &groupnode;
    focus *f = &focusnode;

    void SetUp() override
    {
        rig::SetUp();
        box->onchange = [this] { changes++; };
        radio->onchange = [this] { changes++; };
        group->onchange = [this] { changes++; };
        s.nodes = {box, radio, group, f};
    }
    // The fill of the checkbox's square in the last frame.
    static Color boxfill() { return colourof(drawn("DrawRectangleRec").at(0)); }
};

} // namespace

TEST_F(choices, aclickflipsthecheckboxonceandheldbuttonsdonotrepeat)
{
    EXPECT_FALSE(box->checked);
    hx::movemouse(150, 30);                 // on the label: the whole widget takes the click
    hx::pressbutton(MOUSE_BUTTON_LEFT);
    frames(5);                              // held
    EXPECT_TRUE(box->checked);
    EXPECT_EQ(changes, 1);
    EXPECT_EQ(boxfill(), th.booleanbutton[3]);
    EXPECT_EQ(drawn("DrawTriangle").size() + drawn("DrawLineEx").size(), 2u);   // the check mark's strokes
    hx::releasebutton(MOUSE_BUTTON_LEFT);
    frame();
    click(30, 30);
    EXPECT_FALSE(box->checked);
    EXPECT_EQ(changes, 2);
    EXPECT_EQ(boxfill(), th.background);
    click(300, 30);                         // beside it
    EXPECT_FALSE(box->checked);
    EXPECT_EQ(changes, 2);
    EXPECT_EQ(texts().at(0), "remember me");
}

TEST_F(choices, spaceflipsthecheckboxonlywhilefocused)
{
    key(KEY_SPACE);
    EXPECT_FALSE(box->checked);
    key(KEY_TAB);                           // the focus node's first stop
    ASSERT_TRUE(box->focused);
    EXPECT_EQ(f->current, box);
    key(KEY_SPACE);
    EXPECT_TRUE(box->checked);
    key(KEY_SPACE);
    key(KEY_SPACE);
    EXPECT_TRUE(box->checked);
    EXPECT_EQ(changes, 3);
    click(400, 400);                        // nowhere: the focus goes
    EXPECT_FALSE(box->focused);
    key(KEY_SPACE);
    EXPECT_TRUE(box->checked);
    EXPECT_EQ(changes, 3);
}

TEST_F(choices, clicksselecttheoptionunderthepointer)
{
    EXPECT_EQ(radio->selected, 1);
    click(100, 135);                        // third row: 60 + 2 * 30 .. 150
    EXPECT_EQ(radio->selected, 2);
    click(100, 61);
    EXPECT_EQ(radio->selected, 0);
    click(100, 65);                         // the selected one again: no change
    EXPECT_EQ(radio->selected, 0);
    EXPECT_EQ(changes, 2);
    EXPECT_EQ(texts(), (std::vector<std::string>{"remember me", "small", "medium", "large", "left", "centre", "right",
                                                 "justify"}));

    EXPECT_EQ(group->selected, 0);
    click(20 + 75 * 2 + 10, 210);           // third segment
    EXPECT_EQ(group->selected, 2);
    click(319, 229);
    EXPECT_EQ(group->selected, 3);
    EXPECT_EQ(changes, 4);
    // The selected segment is on, the others off; the pointer rests over the selected one.
    auto bodies = drawn("DrawRectangleRec");
    std::vector<Color> segs;
    for (const auto &c : bodies)
        if (c.nums.at(1) == 200 && c.nums.at(3) == 30) segs.push_back(colourof(c));
    ASSERT_EQ(segs.size(), 4u);
    EXPECT_EQ(segs[0], th.booleanbutton[0]);
    EXPECT_EQ(segs[2], th.booleanbutton[0]);
    EXPECT_EQ(segs[3], th.booleanbutton[4]);
}

TEST_F(choices, arrowsmoveafocusedgroupwrappingroundtheends)
{
    click(100, 65);                         // focuses the radio group, selects "small"
    ASSERT_TRUE(radio->focused);
    EXPECT_EQ(f->current, radio);
    EXPECT_EQ(radio->selected, 0);
    key(KEY_DOWN);
    EXPECT_EQ(radio->selected, 1);
    key(KEY_DOWN);
    key(KEY_DOWN);                          // past the end: round to the first
    EXPECT_EQ(radio->selected, 0);
    key(KEY_UP);
    EXPECT_EQ(radio->selected, 2);
    key(KEY_HOME);
    EXPECT_EQ(radio->selected, 0);
    key(KEY_END);
    EXPECT_EQ(radio->selected, 2);
    hx::presskey(KEY_UP);                   // held: the repeats move it too
    frame();
    hx::repeatkey(KEY_UP);
    frame();
    hx::releasekey(KEY_UP);
    frame();
    EXPECT_EQ(radio->selected, 0);
    EXPECT_EQ(group->selected, 0);          // the keys went to the focused group alone

    key(KEY_TAB);                           // on to the toggle group
    ASSERT_TRUE(group->focused);
    EXPECT_FALSE(radio->focused);
    key(KEY_RIGHT);
    key(KEY_RIGHT);
    EXPECT_EQ(group->selected, 2);
    key(KEY_LEFT);
    EXPECT_EQ(group->selected, 1);
    EXPECT_EQ(radio->selected, 0);
    EXPECT_EQ(changes, 1 + 8 + 3);
    // The focused group is outlined in the focus colour.
    bool ringed = false;
    for (const auto &c : drawn("DrawRectangleLinesEx"))
        if (c.nums.at(0) == 20 && c.nums.at(1) == 200 && colourof(c) == th.buttonborder[1]) ringed = true;
    EXPECT_TRUE(ringed);
}

TEST_F(choices, disabledwidgetsaredimmedandtakenoinput)
{
    for (control *w : std::vector<control *>{box, radio, group}) w->disabled = true;
    click(30, 30);
    click(100, 135);
    click(250, 210);
    EXPECT_FALSE(box->checked);
    EXPECT_EQ(radio->selected, 1);
    EXPECT_EQ(group->selected, 0);
    EXPECT_FALSE(box->focused);
    EXPECT_FALSE(radio->focused);

    // A widget disabled while it has the focus ignores the keys, and Tab moves on past it.
    box->disabled = false;
    key(KEY_TAB);
    ASSERT_TRUE(box->focused);
    box->disabled = true;
    key(KEY_SPACE);
    EXPECT_FALSE(box->checked);
    radio->disabled = false;
    key(KEY_TAB);
    EXPECT_TRUE(radio->focused);
    key(KEY_DOWN);
    EXPECT_EQ(radio->selected, 2);
    EXPECT_EQ(changes, 1);
    radio->disabled = true;
    frame();
    // Every colour at half its alpha.
    EXPECT_EQ(boxfill(), dimmed(th.background));
    for (const auto &t : drawn("DrawTextEx")) EXPECT_EQ(colourof(t).a, 127) << t.text;
}

TEST_F(choices, emptyandoutofrangeselectionsreadbackasnone)
{
    radiogroup empty(nullptr, &th, 20, 300, 100, 60, {}, 20, 0);
    togglegroup past(nullptr, &th, 20, 400, 100, 30, {"a", "b"}, 20, 7);
    EXPECT_EQ(empty.selected, -1);
    EXPECT_EQ(past.selected, -1);
    s.nodes = {&empty, &past};
    empty.focused = true;
    key(KEY_DOWN);
    click(50, 320);
    EXPECT_EQ(empty.selected, -1);
    EXPECT_EQ(texts(), (std::vector<std::string>{"a", "b"}));   // the empty group draws no label

    radio->selected = 5;                    // assigned out of range
    group->selected = -3;
    s.nodes = {radio, group, f};
    frame();
    EXPECT_EQ(radio->selected, -1);
    EXPECT_EQ(group->selected, -1);
    radio->focused = true;
    key(KEY_UP);                            // from none, back: the last
    EXPECT_EQ(radio->selected, 2);
    radio->selected = 99;
    key(KEY_DOWN);                          // from none, on: the first
    EXPECT_EQ(radio->selected, 0);
}

TEST_F(choices, hostilesizesdrawdefinedframesandtakenoclicks)
{
    for (float v : {NaN, -50.0f, 0.0f, std::numeric_limits<float>::infinity(), 3.0e38f}) {
        box->size = {v, v};
        radio->size = {v, v};
        group->size = {v, v};
        box->fs = v;
        radio->fs = v;
        const bool was = box->checked;
        const int sel = radio->selected;
        click(30, 30);
        click(30, 65);
        if (!(v > 0)) {                     // nothing to hit
            EXPECT_EQ(box->checked, was) << v;
            EXPECT_EQ(radio->selected, sel) << v;
        }
    }
    SUCCEED();
}

TEST_F(choices, steadyframesallocatenothing)
{
    box->checked = true;
    hx::movemouse(100, 95);                 // over the radio group's middle row
    radio->focused = true;
    EXPECT_EQ(allocationsover(10), 0);
}
