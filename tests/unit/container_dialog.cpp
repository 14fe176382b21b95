// The modal dialog: nothing beneath takes clicks or keys while it is open, the focus is trapped
// among its nodes and buttons, Enter and Escape choose its buttons, Escape never closes the window.
#include "widgetrig.hpp"

#include <vellix/scenes/node2d.hpp>

#include <limits>
#include <memory>
#include <string>
#include <vector>

using namespace vellix::nodes::twod;

namespace {

class modal : public rig {
protected:
    lineedit under{nullptr, &th, 10, 10, 200, 30, 20, ""};
    int behind = 0;
    button back{nullptr, &th, 10, 60, 100, 40, [this] { behind++; }};
    dialog box{nullptr, &th, &s, 100, 100, 300, 200, "Save", "Save the file?", {"Yes", "No", "Cancel"}, 20};
    lineedit name{nullptr, &th, 10, 50, 200, 30, 20, ""};
    focus f{&th, &s};
    std::vector<int> chosen;

    void SetUp() override
    {
        rig::SetUp();
        box.children.nodes() = {&name};
        box.defaultbutton = 0;
        box.cancelbutton = 2;
        box.onchoose = [this](int i) { chosen.push_back(i); };
        s.nodes = {&under, &back, &box, &f};
        frame();
    }
    Vector2 middle(std::size_t i)
    {
        dialogbutton &b = box.buttonat(i);
        return Vector2{box.pos.x + b.pos.x + b.size.x / 2, box.pos.y + 30 + b.pos.y + b.size.y / 2};
    }
};

} // namespace

TEST_F(modal, blockswhatliesbeneathandtrapsthefocus)
{
    click(20, 20);
    hx::typetext("a");
    frames(2);
    ASSERT_EQ(under.edit.value(), "a");

    box.open();
    frame();
    EXPECT_FALSE(under.focused);
    EXPECT_TRUE(box.buttonat(0).focused);
    EXPECT_EQ(f.current, &box.buttonat(0));
    click(20, 20);                  // the box beneath, outside the dialog
    click(20, 70);                  // the button beneath
    hx::typetext("b");
    frames(2);
    EXPECT_EQ(under.edit.value(), "a");
    EXPECT_FALSE(under.focused);
    EXPECT_EQ(behind, 0);
    EXPECT_FALSE(back.hover);

    // Tab cycles among the dialog's box and buttons only.
    std::vector<vellix::nodes::node *> order;
    for (int i = 0; i < 5; i++) {
        key(KEY_TAB);
        order.push_back(f.current);
    }
    EXPECT_EQ(order, (std::vector<vellix::nodes::node *>{&box.buttonat(1), &box.buttonat(2), &name, &box.buttonat(0), &box.buttonat(1)}));
    key(KEY_TAB, {KEY_LEFT_SHIFT});
    key(KEY_TAB, {KEY_LEFT_SHIFT});
    EXPECT_EQ(f.current, &name);
    hx::typetext("report");
    frames(2);
    EXPECT_EQ(name.edit.value(), "report");
    EXPECT_EQ(under.edit.value(), "a");

    // Enter in the box chooses the default button; the dialog closes and the scene is back.
    key(KEY_ENTER);
    EXPECT_EQ(chosen, (std::vector<int>{0}));
    EXPECT_FALSE(box.isopen());
    click(20, 70);
    EXPECT_EQ(behind, 1);
    click(20, 20);
    hx::typetext("c");
    frames(2);
    EXPECT_EQ(under.edit.value(), "ac");
}

// Enter on a focused button chooses it (once); a click chooses; Escape chooses the cancel button
// and does not close the window, which the exit key closes again once the dialog is gone.
TEST_F(modal, enterescapeandclickschoose)
{
    box.open();
    frame();
    key(KEY_TAB);
    key(KEY_ENTER);
    EXPECT_EQ(chosen, (std::vector<int>{1}));

    box.open();
    frame();
    EXPECT_FALSE(closes(KEY_ESCAPE));
    EXPECT_EQ(chosen, (std::vector<int>{1, 2}));
    EXPECT_FALSE(box.isopen());

    box.open();
    frame();
    const Vector2 m = middle(1);
    click(m.x, m.y);
    EXPECT_EQ(chosen, (std::vector<int>{1, 2, 1}));

    box.open();
    frame();
    key(KEY_SPACE);                 // the default button has the focus
    EXPECT_EQ(chosen, (std::vector<int>{1, 2, 1, 0}));

    // A focused box inside lifts the exit key too; closing while it has the focus gives it back.
    box.open();
    frame();
    click(box.pos.x + 20, box.pos.y + 30 + 60);
    EXPECT_TRUE(name.focused);
    box.cancelbutton = -1;
    EXPECT_FALSE(closes(KEY_ESCAPE));   // leaves the box, chooses nothing
    EXPECT_TRUE(box.isopen());
    box.close();
    frame();
    EXPECT_EQ(chosen.size(), 4u);
    EXPECT_TRUE(closes(KEY_ESCAPE));
}

// A choice that deletes the dialog in the middle of its pass; no buttons; NaN sizes; disabled.
TEST_F(modal, hostilevalues)
{
    auto gone = std::make_unique<dialog>(nullptr, &th, &s, 0, 0, 200, 150, "Bye", "", std::vector<std::string>{"OK"}, 20);
    gone->onchoose = [&](int) {
        s.nodes.erase(std::find(s.nodes.begin(), s.nodes.end(), gone.get()));
        gone.reset();
    };
    s.nodes.insert(s.nodes.end() - 1, gone.get());
    gone->open();
    frame();
    key(KEY_ENTER);
    EXPECT_EQ(gone, nullptr);
    click(20, 70);
    EXPECT_EQ(behind, 1);

    const float nan = std::numeric_limits<float>::quiet_NaN();
    dialog bare(nullptr, &th, &s, nan, nan, nan, nan, "", "", {}, nan);
    int picks = 0;
    bare.onchoose = [&](int) { picks++; };
    s.nodes.insert(s.nodes.end() - 1, &bare);
    bare.open();
    frame();
    key(KEY_ENTER);
    key(KEY_TAB);
    EXPECT_FALSE(closes(KEY_ESCAPE));
    EXPECT_EQ(picks, 0);
    EXPECT_TRUE(bare.isopen());
    click(20, 70);
    EXPECT_EQ(behind, 1);
    bare.close();

    box.disabled = true;
    box.open();
    frame();
    key(KEY_ENTER);
    const Vector2 m = middle(0);
    click(m.x, m.y);
    EXPECT_TRUE(chosen.empty());
    click(20, 70);
    EXPECT_EQ(behind, 1);           // still blocks
    EXPECT_EQ(allocationsover(4), 0);
}
