// The combo box: stepped by clicks and keys, wrapping, in the focus order, disabled, and given
// empty and out-of-range lists.
#include "widgetrig.hpp"

#include <vellix/scenes/node2d.hpp>

#include <string>
#include <vector>

using namespace vellix::nodes::twod;

namespace {

class comboboxes : public rig {
protected:
    int changes = 0;
    checkbox before{nullptr, &th, 50, 10, 200, 24, "above", 20};
    combobox c{nullptr, &th, 50, 50, 200, 30, {"slow", "normal", "fast"}, 20};
    checkbox after{nullptr, &th, 50, 100, 200, 24, "below", 20};
    focus f{&th, &s};

    void SetUp() override
    {
        rig::SetUp();
        c.onchange = [this] { changes++; };
        s.nodes = {&before, &c, &after, &f};
    }
};

} // namespace

TEST_F(comboboxes, eachclickstepstothenextoptionandwrapsround)
{
    frame();
    EXPECT_EQ(texts(), (std::vector<std::string>{"above", "slow", "1/3", "below"}));
    const std::vector<int> seen = [&] {
        std::vector<int> out;
        for (int i = 0; i < 4; i++) {
            click(100, 65);
            out.push_back(c.selected);
        }
        return out;
    }();
    EXPECT_EQ(seen, (std::vector<int>{1, 2, 0, 1}));
    EXPECT_EQ(changes, 4);
    EXPECT_TRUE(c.focused);
    EXPECT_EQ(f.current, &c);
    EXPECT_EQ(texts(), (std::vector<std::string>{"above", "normal", "2/3", "below"}));
    click(240, 65);                         // the counter segment steps as well
    EXPECT_EQ(c.selected, 2);
    click(400, 300);                        // elsewhere: nothing stepped, the focus gone
    EXPECT_EQ(c.selected, 2);
    EXPECT_FALSE(c.focused);
    EXPECT_EQ(changes, 5);
}

TEST_F(comboboxes, arrowsspacehomeandendstepwhilefocusedandtabreachesit)
{
    key(KEY_DOWN);                          // not focused: the keys are not its
    EXPECT_EQ(c.selected, 0);
    key(KEY_TAB);
    EXPECT_EQ(f.current, &before);
    key(KEY_TAB);
    ASSERT_EQ(f.current, &c);
    EXPECT_TRUE(c.focused);
    const struct {
        int key;
        int want;
    } steps[] = {{KEY_RIGHT, 1}, {KEY_DOWN, 2}, {KEY_RIGHT, 0}, {KEY_LEFT, 2}, {KEY_UP, 1}, {KEY_SPACE, 2},
                 {KEY_HOME, 0}, {KEY_UP, 2}, {KEY_HOME, 0}, {KEY_END, 2}, {KEY_END, 2}};
    int moves = 0, was = 0;                 // onchange only for a real change
    for (const auto &st : steps) {
        key(st.key);
        EXPECT_EQ(c.selected, st.want) << "after key " << st.key;
        moves += st.want != was;
        was = st.want;
    }
    EXPECT_EQ(changes, moves);
    key(KEY_TAB);
    EXPECT_EQ(f.current, &after);
    key(KEY_LEFT);                          // it left with the focus
    EXPECT_EQ(c.selected, 2);
}

TEST_F(comboboxes, disabledisdimmedtakesnoinputandtabpassesitby)
{
    c.disabled = true;
    click(100, 65);
    EXPECT_FALSE(c.focused);
    c.focused = true;                       // focused by hand: still no keys
    key(KEY_RIGHT);
    EXPECT_EQ(c.selected, 0);
    EXPECT_EQ(changes, 0);
    c.focused = false;
    key(KEY_TAB);
    key(KEY_TAB);
    EXPECT_EQ(f.current, &after);
    frame();
    const auto labels = drawn("DrawTextEx");
    ASSERT_EQ(labels.size(), 4u);
    EXPECT_EQ(colourof(labels[1]), dimmed(th.buttontext[0]));
    EXPECT_EQ(colourof(labels[2]), dimmed(th.buttontext[0]));
}

TEST_F(comboboxes, emptyandoutofrangelistsreadasnone)
{
    combobox empty(nullptr, &th, 50, 200, 200, 30, {}, 20, 3);
    EXPECT_EQ(empty.selected, -1);
    empty.onchange = [this] { changes++; };
    s.nodes = {&empty, &f};
    click(100, 215);
    key(KEY_RIGHT);
    key(KEY_END);
    EXPECT_EQ(empty.selected, -1);
    EXPECT_EQ(changes, 0);
    EXPECT_EQ(texts(), (std::vector<std::string>{"0/0"}));

    combobox far(nullptr, &th, 50, 50, 200, 30, {"a", "b"}, 20, 7);
    EXPECT_EQ(far.selected, -1);            // out of range when built
    s.nodes = {&c, &f};
    c.selected = 9;                         // out of range later: none, then a click takes the first
    frame();
    EXPECT_EQ(c.selected, -1);
    EXPECT_EQ(texts(), (std::vector<std::string>{"0/3"}));
    click(100, 65);
    EXPECT_EQ(c.selected, 0);
    c.selected = -5;
    key(KEY_LEFT);                          // from none, back: the last
    EXPECT_EQ(c.selected, 2);
    c.onchange = [this] { c.options.resize(1); };   // the list shrinks under the callback
    key(KEY_LEFT);
    EXPECT_EQ(c.selected, -1);
    EXPECT_EQ(texts(), (std::vector<std::string>{"0/1"}));
}

TEST_F(comboboxes, steadyframesallocatenothing)
{
    hx::movemouse(100, 65);
    EXPECT_EQ(allocationsover(5), 0);
}
