// The list view driven as a person drives it: clicks with and without Ctrl and Shift, keys with
// idle frames between them, the wheel and the scrollbar, focus by click and by Tab; selected
// rows and scroll read back exactly.
#include "widgetrig.hpp"

#include <vellix/scenes/node2d.hpp>
#include <vellix/scenes/scene.hpp>
#include <vellix/scenes/themes.hpp>

#include <cmath>
#include <initializer_list>
#include <string>
#include <vector>

using namespace vellix::nodes::twod;
using vellix::toint;

namespace {

using rows = std::vector<std::size_t>;

std::vector<std::string> numbered(int n)
{
    std::vector<std::string> v;
    for (int i = 0; i < n; i++) v.push_back("row " + std::to_string(i));
    return v;
}

// A list at (10, 10), 200 by 100, of 50 rows 20 high: five in view, a scrollbar 12 wide at
// x 198 to 210 whose thumb is 16 high and travels 84 pixels for 900 of scroll.
class lists : public rig {
protected:
    listview *l = nullptr;
    int changes = 0;

    void SetUp() override
    {
        rig::SetUp();
        l = new listview(nullptr, &th, 10, 10, 200, 100, 16, numbered(50));
        l->rowheight = 20;
        l->onchange = [this] { changes++; };
        s.nodes = {l};
        s.boot();
        frame();
    }
    void TearDown() override
    {
        delete l;
        rig::TearDown();
    }

    // The middle of a row as it is shown now.
    float rowy(int r) const { return 10.0f + static_cast<float>(r) * 20.0f + 10.0f - l->scroll; }
    // A click on a row with modifier keys held down through it.
    void clickrow(int r, std::initializer_list<int> mods = {})
    {
        for (int m : mods) hx::presskey(m);
        frame();
        click(50, rowy(r));
        for (int m : mods) hx::releasekey(m);
        frame();
    }
};

} // namespace

TEST_F(lists, clicksinsingleselectionpickonerowandfocus)
{
    clickrow(2);
    EXPECT_EQ(l->selected(), (rows{2}));
    EXPECT_EQ(l->current, 2);
    EXPECT_TRUE(l->focused);
    clickrow(4, {KEY_LEFT_CONTROL});        // no adding without multiple selection
    clickrow(0, {KEY_LEFT_SHIFT});
    EXPECT_EQ(l->selected(), (rows{0}));
    EXPECT_EQ(l->first(), 0);
    clickrow(0);                            // again: no change, no call
    EXPECT_EQ(changes, 3);
    key(KEY_DOWN, {KEY_LEFT_SHIFT});        // Shift and Ctrl extend nothing: the row moves
    key(KEY_DOWN, {KEY_LEFT_CONTROL});
    EXPECT_EQ(l->selected(), (rows{2}));
    key(KEY_SPACE);
    EXPECT_EQ(l->selected(), (rows{2}));
    EXPECT_EQ(changes, 5);

    click(300, 300);                    // outside: focus goes, the selection stays
    EXPECT_FALSE(l->focused);
    EXPECT_EQ(l->selected(), (rows{2}));
}

TEST_F(lists, rowsshowselectionhoverandfocusinthethemescolours)
{
    for (vellix::theme *look : {vellix::light(), vellix::dark()}) {
        l->theme = look;
        clickrow(2);
        hx::movemouse(50, rowy(3));
        frame();
        EXPECT_EQ(hx::pixel(190, toint(rowy(2))), look->textfieldbg);
        EXPECT_EQ(hx::pixel(190, toint(rowy(3))), look->button[1]);
        EXPECT_EQ(hx::pixel(190, toint(rowy(4))), look->background);
        EXPECT_EQ(hx::pixel(190, 50), look->buttonborder[1]);   // the current row's outline
        EXPECT_EQ(hx::pixel(10, 105), look->buttonborder[1]);   // the focused box's outline
        EXPECT_EQ(hx::pixel(204, 20), look->buttonborder[0]);   // the thumb
        EXPECT_EQ(hx::pixel(204, 80), look->button[0]);         // the track
    }
}

TEST_F(lists, ctrlandshiftclicksbuildamultipleselection)
{
    l->multiple = true;
    clickrow(1);
    clickrow(3, {KEY_LEFT_CONTROL});
    EXPECT_EQ(l->selected(), (rows{1, 3}));
    clickrow(1, {KEY_RIGHT_CONTROL});       // takes row 1 away; anchor now 1
    EXPECT_EQ(l->selected(), (rows{3}));
    clickrow(4, {KEY_LEFT_SHIFT});          // range from the anchor, replacing
    EXPECT_EQ(l->selected(), (rows{1, 2, 3, 4}));
    clickrow(0);                            // a plain click starts over
    clickrow(2, {KEY_LEFT_SHIFT});
    EXPECT_EQ(l->selected(), (rows{0, 1, 2}));
    clickrow(4, {KEY_LEFT_CONTROL});        // anchor 4
    clickrow(3, {KEY_LEFT_CONTROL, KEY_LEFT_SHIFT});   // adds 3..4, keeps 0..2
    EXPECT_EQ(l->selected(), (rows{0, 1, 2, 3, 4}));
    EXPECT_EQ(changes, 8);
    EXPECT_EQ(l->anchor, 4);
    EXPECT_EQ(l->current, 3);
    // Shift alone replaces what was selected apart from the range.
    clickrow(4);
    clickrow(0, {KEY_LEFT_CONTROL});
    clickrow(2, {KEY_LEFT_SHIFT});
    EXPECT_EQ(l->selected(), (rows{0, 1, 2}));
}

TEST_F(lists, keysmoveselectextendandscroll)
{
    l->multiple = true;
    clickrow(0);
    key(KEY_DOWN);
    key(KEY_DOWN);
    EXPECT_EQ(l->selected(), (rows{2}));
    key(KEY_DOWN, {KEY_LEFT_SHIFT});
    key(KEY_DOWN, {KEY_RIGHT_SHIFT});
    EXPECT_EQ(l->selected(), (rows{2, 3, 4}));
    EXPECT_EQ(l->scroll, 0);
    key(KEY_DOWN, {KEY_LEFT_SHIFT});        // row 5 comes into view at the bottom
    EXPECT_EQ(l->selected(), (rows{2, 3, 4, 5}));
    EXPECT_EQ(l->scroll, 20);

    key(KEY_END);
    EXPECT_EQ(l->selected(), (rows{49}));
    EXPECT_EQ(l->scroll, 900);
    EXPECT_EQ(texts().back(), "row 49");
    key(KEY_HOME);
    EXPECT_EQ(l->selected(), (rows{0}));
    EXPECT_EQ(l->scroll, 0);
    key(KEY_PAGE_DOWN);                     // a page is the five rows in view
    EXPECT_EQ(l->selected(), (rows{5}));
    EXPECT_EQ(l->scroll, 20);
    key(KEY_PAGE_DOWN, {KEY_LEFT_SHIFT});
    EXPECT_EQ(l->selected(), (rows{5, 6, 7, 8, 9, 10}));
    key(KEY_PAGE_UP);
    EXPECT_EQ(l->selected(), (rows{5}));

    // Ctrl moves the current row alone, Space then adds it.
    key(KEY_DOWN, {KEY_LEFT_CONTROL});
    key(KEY_DOWN, {KEY_LEFT_CONTROL});
    EXPECT_EQ(l->current, 7);
    EXPECT_EQ(l->selected(), (rows{5}));
    key(KEY_SPACE);
    EXPECT_EQ(l->selected(), (rows{5, 7}));

    key(KEY_A, {KEY_LEFT_CONTROL});
    EXPECT_EQ(l->selectedcount(), 50u);

    // A held key repeats.
    key(KEY_HOME);
    hx::presskey(KEY_DOWN);
    frame();
    for (int i = 0; i < 3; i++) {
        hx::repeatkey(KEY_DOWN);
        frame();
    }
    hx::releasekey(KEY_DOWN);
    frame();
    EXPECT_EQ(l->selected(), (rows{4}));

    // Pages stop at the ends.
    key(KEY_END);
    key(KEY_UP);
    key(KEY_PAGE_DOWN);
    EXPECT_EQ(l->selected(), (rows{49}));
    key(KEY_HOME);
    key(KEY_PAGE_UP);
    EXPECT_EQ(l->selected(), (rows{0}));
}

TEST_F(lists, keysactonlywhilefocusedandtabfocuses)
{
    key(KEY_DOWN);
    EXPECT_EQ(l->selectedcount(), 0u);
    EXPECT_EQ(l->current, -1);

    lineedit before(nullptr, &th, 10, 200, 200, 30, 20);
    focus f(&th, &s);
    s.nodes = {&before, l, &f};
    clickrow(1);
    EXPECT_TRUE(l->focused);
    click(50, 215);                     // into the box: the list loses the keys
    EXPECT_TRUE(before.focused);
    EXPECT_FALSE(l->focused);
    key(KEY_DOWN);
    EXPECT_EQ(l->selected(), (rows{1}));

    key(KEY_TAB);
    EXPECT_TRUE(l->focused);
    EXPECT_FALSE(before.focused);
    EXPECT_EQ(f.current, l);
    key(KEY_DOWN);
    EXPECT_EQ(l->selected(), (rows{2}));
    s.nodes = {l};
}

TEST_F(lists, wheelscrollsoverthelistonlyandclampsattheends)
{
    hx::movemouse(50, 50);
    hx::movewheel(0, -1);
    frame();
    frame();
    EXPECT_EQ(l->scroll, 60);
    EXPECT_EQ(texts().front(), "row 3");
    hx::movemouse(300, 50);                 // not over the list
    hx::movewheel(0, -1);
    frame();
    EXPECT_EQ(l->scroll, 60);
    hx::movemouse(50, 50);
    hx::movewheel(0, 5);
    frame();
    EXPECT_EQ(l->scroll, 0);
    hx::movewheel(0, -100);
    frame();
    EXPECT_EQ(l->scroll, 900);
    // A click goes to the row shown under the pointer.
    clickrow(47);
    EXPECT_EQ(l->selected(), (rows{47}));
}

TEST_F(lists, thescrollbarthumbdragsandapressbesideitjumps)
{
    const Rectangle t = l->thumb();
    EXPECT_EQ(t.x, 198);
    EXPECT_EQ(t.y, 10);
    EXPECT_EQ(t.height, 16);
    hx::movemouse(204, 15);                 // 5 below the thumb's top
    hx::pressbutton(MOUSE_BUTTON_LEFT);
    frame();
    hx::movemouse(204, 57);                 // half the travel
    frame();
    EXPECT_EQ(l->scroll, 450);
    hx::movemouse(204, 400);                // far beyond the end
    frame();
    EXPECT_EQ(l->scroll, 900);
    hx::movemouse(204, 15);
    frame();
    EXPECT_EQ(l->scroll, 0);
    hx::releasebutton(MOUSE_BUTTON_LEFT);
    frame();
    hx::movemouse(204, 57);                 // released: moving no longer scrolls
    frame();
    EXPECT_EQ(l->scroll, 0);
    EXPECT_EQ(l->selectedcount(), 0u);      // the bar is no row

    click(204, 60);                     // beside the thumb: its middle goes to the press
    EXPECT_FLOAT_EQ(l->scroll, (60.0f - 8 - 10) / 84 * 900);
}

TEST_F(lists, aframedrawstherowsinviewwhateverthecountandallocatesnothing)
{
    l->items = numbered(10000);
    frame();
    EXPECT_EQ(texts(), (std::vector<std::string>{"row 0", "row 1", "row 2", "row 3", "row 4"}));
    l->scroll = 199900 - 10;                // half a row cut off at the top and at the bottom
    frame();
    EXPECT_EQ(texts().size(), 6u);
    EXPECT_EQ(texts().front(), "row 9994");
    EXPECT_EQ(texts().back(), "row 9999");
    EXPECT_EQ(allocationsover(10), 0);
}

TEST_F(lists, hostilevaluesgiveaclearresult)
{
    // Out of range: refused, or brought into range at the next frame.
    EXPECT_FALSE(l->select(50));
    EXPECT_FALSE(l->isselected(1000));
    l->current = 999;
    l->anchor = -7;
    l->scroll = std::nanf("");
    frame();
    EXPECT_EQ(l->current, 49);
    EXPECT_EQ(l->anchor, -1);
    EXPECT_EQ(l->scroll, 0);
    l->scroll = 1e30f;
    frame();
    EXPECT_EQ(l->scroll, 900);

    // Rows taken away under a selection: the marks beyond go with them.
    l->multiple = true;
    l->selectall();
    l->items.resize(3);
    frame();
    EXPECT_EQ(l->selected(), (rows{0, 1, 2}));
    EXPECT_EQ(l->current, 2);
    EXPECT_EQ(l->scroll, 0);

    // Empty: clicks, keys and the wheel leave nothing selected.
    l->items.clear();
    clickrow(0);
    key(KEY_DOWN);
    key(KEY_A, {KEY_LEFT_CONTROL});
    hx::movewheel(0, -3);
    frame();
    EXPECT_EQ(l->selectedcount(), 0u);
    EXPECT_EQ(l->current, -1);
    EXPECT_EQ(l->first(), -1);
    EXPECT_TRUE(texts().empty());

    // NaN sizes and row height: a box of no size, rows at the font size plus 4, no hit.
    l->items = numbered(5);
    l->size = {std::nanf(""), std::nanf("")};
    l->rowheight = std::nanf("");
    l->pos = {std::nanf(""), INFINITY};
    frame();
    EXPECT_EQ(l->step(), 20);
    EXPECT_EQ(l->rowat(Vector2{0, 0}), -1);
    EXPECT_EQ(l->maxscroll(), 100);
    EXPECT_TRUE(texts().empty());

    // The callback may change the rows: the next frame works on what it left.
    l->size = {200, 100};
    l->pos = {10, 10};
    l->onchange = [this] { l->items.clear(); };
    clickrow(1);
    EXPECT_TRUE(l->items.empty());
    EXPECT_EQ(l->selectedcount(), 0u);
    EXPECT_EQ(l->current, -1);

    listview none(nullptr, nullptr, 0, 0, 100, 100, 10, numbered(3));
    s.nodes = {&none};
    click(5, 5);
    EXPECT_TRUE(drawn("DrawRectangleRec").empty());
    EXPECT_EQ(none.selectedcount(), 0u);
    s.nodes = {l};
}

TEST_F(lists, adisabledlistisdimmedandtakesnoinput)
{
    l->multiple = true;
    clickrow(1);
    l->disabled = true;
    key(KEY_DOWN);                          // focused, but disabled: no keys
    key(KEY_A, {KEY_LEFT_CONTROL});
    hx::movemouse(50, 50);
    hx::movewheel(0, -1);
    frame();
    EXPECT_EQ(l->selected(), (rows{1}));
    EXPECT_EQ(l->scroll, 0);
    clickrow(3);                            // no selection, and the press takes the focus away
    EXPECT_EQ(l->selected(), (rows{1}));
    EXPECT_FALSE(l->focused);
    const auto fills = drawn("DrawRectangleRec");
    ASSERT_FALSE(fills.empty());
    EXPECT_EQ(colourof(fills.front()), dimmed(th.background));   // the box, at half alpha
    EXPECT_EQ(changes, 1);

    l->disabled = false;
    clickrow(2);
    key(KEY_DOWN);
    EXPECT_EQ(l->selected(), (rows{3}));
}

namespace {

// The pixels of a square on the screen, row by row.
std::vector<Color> square(int x, int y, int side)
{
    std::vector<Color> out;
    for (int j = y; j < y + side; j++)
        for (int i = x; i < x + side; i++) out.push_back(hx::pixel(i, j));
    return out;
}

bool only(const std::vector<Color> &px, Color c)
{
    for (const Color &p : px)
        if (!(p == c)) return false;
    return true;
}

} // namespace

// Each row's icon is drawn in a square as tall as the font, at the row's padding, exactly as the
// icon itself draws there; the texts all move right of that square, rows without an icon too.
TEST_F(lists, rowiconsaredrawnleftofthetextandlineupthetexts)
{
    hx::movemouse(300, 300);
    frame();
    EXPECT_FALSE(only(square(14, 72, 16), th.background));   // row 3's text begins at the padding
    l->rowicons = {icons::FOLDER, icons::FILE, icons::COUNT};
    frame();
    std::vector<std::vector<Color>> got;
    for (int r = 0; r < 4; r++) got.push_back(square(14, 12 + 20 * r, 16));
    EXPECT_TRUE(only(got[2], th.background));               // COUNT: no icon
    EXPECT_TRUE(only(got[3], th.background));               // past the end: none, and the text moved
    EXPECT_FALSE(only(square(36, 72, 16), th.background));  // ... right of the square

    const icons want[] = {icons::FOLDER, icons::FILE};
    for (int r = 0; r < 2; r++) {
        colored back{th.background, 10, 10, 200, 100};
        icon alone{nullptr, th.text, 14, 12.0f + 20.0f * static_cast<float>(r), 16, 16, want[r]};
        vellix::scene ref;
        ref.nodes = {&back, &alone};
        hx::runframes(ref, 1);
        EXPECT_EQ(square(14, 12 + 20 * r, 16), got[static_cast<std::size_t>(r)]) << "row " << r;
        EXPECT_FALSE(only(got[static_cast<std::size_t>(r)], th.background)) << "row " << r;
    }

    l->disabled = true;                     // dimmed with the rest: no pixel in the full text colour
    frame();
    const std::vector<Color> dim = square(14, 12, 16);
    EXPECT_NE(dim, got[0]);
    for (const Color &p : dim) EXPECT_FALSE(p == th.text);
}

// A list half out of a scroll box's view clips its rows to both its own box and the view: the
// selected row that lies below the view is not drawn there.
TEST_F(lists, alisthalfoutofascrollboxsviewstaysclippedtotheview)
{
    s.nodes.clear();
    scrollbox box{nullptr, &th, 0, 0, 300, 100};
    box.children.nodes() = {l};
    l->pos = {10, 50};                      // rows 0 and 1 in view, from row 3 on below it
    l->select(3);
    s.nodes = {&box};
    hx::movemouse(400, 400);
    frame();
    EXPECT_EQ(hx::pixel(100, 55), th.background);
    EXPECT_EQ(hx::pixel(100, 90), th.background);
    EXPECT_NE(hx::pixel(100, 120), th.textfieldbg);   // row 3, at 110 to 130, is out of view
    box.scroll.y = 30;                      // scrolled up by 30: row 3 now at 80 to 100, in view
    frame();
    EXPECT_EQ(hx::pixel(100, 90), th.textfieldbg);
}
