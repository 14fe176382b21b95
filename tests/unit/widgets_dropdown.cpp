// The dropdown box: opened and chosen from by the pointer, scrolled by the wheel, driven by the
// keys and by typing, and given empty, shrinking and out-of-range lists.
#include "widgetrig.hpp"

#include <vellix/scenes/node2d.hpp>

#include <limits>
#include <string>
#include <vector>

using namespace vellix::nodes::twod;

namespace {

constexpr float NaN = std::numeric_limits<float>::quiet_NaN();

class dropdowns : public rig {
protected:
    int changes = 0;
    checkbox before{nullptr, &th, 50, 10, 200, 24, "above", 20};
    dropdown d{nullptr, &th, 50, 50, 200, 30,
               {"apple", "apricot", "banana", "blueberry", "cherry", "date", "elderberry", "fig", "grape", "kiwi"}, 20};
    focus f{&th, &s};

    void SetUp() override
    {
        rig::SetUp();
        d.rows = 4;
        d.onchange = [this] { changes++; };
        s.nodes = {&before, &d, &f};
    }
    // The centre of the open list's row k.
    static Vector2 rowat(int k) { return Vector2{120, 50 + 30.0f * static_cast<float>(k + 1) + 15}; }
    void clickrow(int k) { click(rowat(k).x, rowat(k).y); }
    void type(const char *utf8)
    {
        hx::typetext(utf8);
        frame();
        frame();
    }
};

} // namespace

TEST_F(dropdowns, aclickopensthelistandaclickonanoptionchoosesit)
{
    EXPECT_EQ(d.selected, 0);
    click(100, 65);
    ASSERT_TRUE(d.isopen());
    EXPECT_TRUE(d.focused);
    EXPECT_EQ(f.current, &d);
    EXPECT_EQ(texts(), (std::vector<std::string>{"above", "apple", "apple", "apricot", "banana", "blueberry"}));
    clickrow(2);
    EXPECT_FALSE(d.isopen());
    EXPECT_EQ(d.selected, 2);
    EXPECT_EQ(changes, 1);
    EXPECT_EQ(texts(), (std::vector<std::string>{"above", "banana"}));

    click(100, 65);                         // open, then the box again: closed, nothing chosen
    click(100, 65);
    EXPECT_FALSE(d.isopen());
    click(100, 65);
    click(400, 400);                        // elsewhere: closed, the focus gone
    EXPECT_FALSE(d.isopen());
    EXPECT_FALSE(d.focused);
    EXPECT_EQ(d.selected, 2);
    EXPECT_EQ(changes, 1);
}

TEST_F(dropdowns, thewheelscrollsalonglistoverit)
{
    click(100, 65);
    hx::movemouse(rowat(1).x, rowat(1).y);
    hx::movewheel(0, -1);                   // a notch down
    frame();
    EXPECT_EQ(d.firstshown(), 1u);
    for (int i = 0; i < 20; i++) {
        hx::movewheel(0, -1);
        frame();
    }
    EXPECT_EQ(d.firstshown(), 6u);          // ten options, four rows
    auto shown = texts();
    EXPECT_EQ(std::vector<std::string>(shown.begin() + 2, shown.end()),
              (std::vector<std::string>{"elderberry", "fig", "grape", "kiwi"}));
    hx::movewheel(0, 3);                    // a fast turn: three notches
    frame();
    EXPECT_EQ(d.firstshown(), 3u);
    hx::movewheel(0, -2);
    frame();
    EXPECT_EQ(d.firstshown(), 5u);
    clickrow(3);                            // the fourth row shows option 5 + 3
    EXPECT_EQ(d.selected, 8);
    EXPECT_FALSE(d.isopen());
    // Closed, the wheel does nothing; nor beside the open list.
    hx::movewheel(0, -1);
    frame();
    click(100, 65);
    hx::movemouse(400, 100);
    hx::movewheel(0, 1);
    frame();
    EXPECT_EQ(d.firstshown(), 5u);          // kept on the selection, which is in view
}

TEST_F(dropdowns, thekeysopenmoveandchoose)
{
    key(KEY_TAB);
    key(KEY_TAB);                           // past the checkbox
    ASSERT_TRUE(d.focused);
    key(KEY_DOWN);                          // closed: the selection itself moves
    EXPECT_EQ(d.selected, 1);
    key(KEY_END);
    EXPECT_EQ(d.selected, 9);
    key(KEY_DOWN);                          // held at the end
    EXPECT_EQ(d.selected, 9);
    key(KEY_HOME);
    EXPECT_EQ(d.selected, 0);
    EXPECT_EQ(changes, 3);

    key(KEY_SPACE);
    ASSERT_TRUE(d.isopen());
    EXPECT_EQ(d.highlighted(), 0);
    for (int i = 0; i < 5; i++) key(KEY_DOWN);
    EXPECT_EQ(d.highlighted(), 5);
    EXPECT_EQ(d.firstshown(), 2u);          // the highlight stays in view
    EXPECT_EQ(d.selected, 0);               // nothing chosen yet
    key(KEY_PAGE_DOWN);
    EXPECT_EQ(d.highlighted(), 9);
    key(KEY_PAGE_UP);
    EXPECT_EQ(d.highlighted(), 5);
    key(KEY_ENTER);
    EXPECT_FALSE(d.isopen());
    EXPECT_EQ(d.selected, 5);
    EXPECT_EQ(changes, 4);

    key(KEY_DOWN, {KEY_LEFT_ALT});          // Alt+Down opens too
    ASSERT_TRUE(d.isopen());
    key(KEY_UP);
    key(KEY_ESCAPE);                        // closed, the selection kept
    EXPECT_FALSE(d.isopen());
    EXPECT_EQ(d.selected, 5);
    key(KEY_ENTER);
    ASSERT_TRUE(d.isopen());
    key(KEY_TAB);                           // the focus moves on: the list closes
    EXPECT_FALSE(d.focused);
    EXPECT_FALSE(d.isopen());
    EXPECT_EQ(changes, 4);
}

TEST_F(dropdowns, typingfindstheoptionsthatbeginwithit)
{
    click(100, 65);
    click(100, 65);                         // focused, closed
    type("b");
    EXPECT_EQ(d.selected, 2);               // banana
    type("b");
    EXPECT_EQ(d.selected, 3);               // the same letter steps on: blueberry
    type("b");
    EXPECT_EQ(d.selected, 2);               // and round
    frames(70);                             // over a second: a new prefix
    type("E");
    EXPECT_EQ(d.selected, 6);               // elderberry, whatever the case
    frames(70);
    type("ap");
    EXPECT_EQ(d.selected, 0);
    type("r");
    EXPECT_EQ(d.selected, 1);               // "apr": apricot
    frames(70);
    type("z");                              // nothing begins so: unchanged
    EXPECT_EQ(d.selected, 1);
    frames(70);
    key(KEY_ENTER);                         // open: typing highlights only
    type("k");
    EXPECT_EQ(d.highlighted(), 9);
    EXPECT_EQ(d.firstshown(), 6u);
    EXPECT_EQ(d.selected, 1);
    key(KEY_ENTER);
    EXPECT_EQ(d.selected, 9);
}

TEST_F(dropdowns, disabledisdimmedtakesnoinputandclosesthelist)
{
    click(100, 65);
    ASSERT_TRUE(d.isopen());
    d.disabled = true;
    frame();
    EXPECT_FALSE(d.isopen());
    click(100, 65);
    key(KEY_DOWN);
    type("c");
    EXPECT_FALSE(d.isopen());
    EXPECT_EQ(d.selected, 0);
    EXPECT_EQ(changes, 0);
    EXPECT_EQ(colourof(drawn("DrawTextEx").at(1)), dimmed(th.text));
}

TEST_F(dropdowns, emptyshrinkingandoutofrangelistsgiveacleanstate)
{
    dropdown empty(nullptr, &th, 50, 200, 200, 30, {}, 20, 3);
    EXPECT_EQ(empty.selected, -1);
    s.nodes = {&empty};
    click(100, 215);
    EXPECT_FALSE(empty.isopen());
    EXPECT_TRUE(empty.focused);
    key(KEY_DOWN);
    key(KEY_SPACE);
    type("a");
    EXPECT_FALSE(empty.isopen());
    EXPECT_EQ(empty.selected, -1);

    s.nodes = {&d};
    click(100, 65);
    for (int i = 0; i < 9; i++) key(KEY_DOWN);
    EXPECT_EQ(d.highlighted(), 9);
    d.options.resize(3);                    // the list shrinks while open
    d.selected = 7;
    frame();
    EXPECT_EQ(d.selected, -1);
    EXPECT_EQ(d.highlighted(), -1);
    EXPECT_EQ(d.firstshown(), 0u);
    key(KEY_DOWN);                          // from none: the first
    EXPECT_EQ(d.highlighted(), 0);
    d.options.clear();
    frame();
    EXPECT_FALSE(d.isopen());

    d.options = {"one", "two", "three"};
    for (int r : {0, -4}) {
        d.rows = r;
        click(100, 65);
        EXPECT_EQ(d.shown(), 1u) << r;
        click(100, 65);
    }
    d.size = {NaN, NaN};
    click(100, 65);
    key(KEY_DOWN);
    SUCCEED();
}

TEST_F(dropdowns, steadyframesallocatenothingevenwhiletyping)
{
    click(100, 65);
    hx::movemouse(rowat(2).x, rowat(2).y);
    EXPECT_EQ(allocationsover(5), 0);
    hx::setrecording(false);
    allocs::made = 0;
    allocs::counting = true;
    hx::movewheel(0, -1);
    frame();
    hx::typetext("gr");
    frame();
    frame();
    allocs::counting = false;
    hx::setrecording(true);
    EXPECT_EQ(allocs::made, 0);
    EXPECT_EQ(d.highlighted(), 8);
}

TEST_F(dropdowns, achangecallbackthatemptiesthelistleavesnostaleindex)
{
    d.onchange = [this] { d.options.clear(); };
    click(100, 65);
    hx::movemouse(rowat(2).x, rowat(2).y);
    hx::pressbutton(MOUSE_BUTTON_LEFT);
    frame();                                // chooses, and the callback empties the list
    EXPECT_EQ(d.selected, -1);
    EXPECT_FALSE(d.isopen());
    EXPECT_EQ(texts(), std::vector<std::string>{"above"});
    hx::releasebutton(MOUSE_BUTTON_LEFT);
    frame();

    radiogroup r(nullptr, &th, 300, 100, 100, 60, {"x", "y"}, 20, 0);
    r.onchange = [&r] { r.options = {"only"}; };
    s.nodes = {&r};
    click(350, 145);                        // the second row: the list is cut to one
    EXPECT_EQ(r.selected, -1);
    EXPECT_EQ(r.options, std::vector<std::string>{"only"});
}

TEST_F(dropdowns, thespacethatopensthelistisnotpartofwhatistyped)
{
    click(100, 65);
    click(100, 65);                         // focused, closed
    hx::presskey(KEY_SPACE);                // a real Space types a space as well
    hx::typechar(' ');
    frame();
    hx::releasekey(KEY_SPACE);
    frame();
    ASSERT_TRUE(d.isopen());
    type("c");                              // at once, within the second
    EXPECT_EQ(d.highlighted(), 4);          // cherry
}

// Escape closes the open list and nothing else: the window stays open, and once the list is closed
// the application's exit key (here another one) ends the program again. A dropdown destroyed with
// its list open gives the key back.
TEST_F(dropdowns, escapeclosesthelistandthewindowstaysopen)
{
    click(100, 65);
    ASSERT_TRUE(d.isopen());
    EXPECT_FALSE(closes(KEY_ESCAPE));
    EXPECT_FALSE(d.isopen());
    EXPECT_TRUE(d.focused);
    EXPECT_EQ(d.selected, 0);
    EXPECT_TRUE(closes(KEY_ESCAPE));        // closed and focused, it has no use for Escape

    setexitkey(KEY_Q);
    key(KEY_ENTER);
    ASSERT_TRUE(d.isopen());
    EXPECT_FALSE(closes(KEY_Q));
    EXPECT_TRUE(d.isopen());
    click(400, 400);
    EXPECT_TRUE(closes(KEY_Q));

    auto *other = new dropdown(nullptr, &th, 300, 50, 100, 30, {"one", "two"}, 20);
    s.nodes = {other};
    other->focused = true;
    other->open();
    EXPECT_FALSE(closes(KEY_Q));            // held from open(), before its first frame
    s.nodes.clear();
    delete other;
    EXPECT_TRUE(closes(KEY_Q));
    setexitkey(KEY_ESCAPE);
}
