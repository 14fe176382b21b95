// Layouts in running scenes: placed rectangles read back exactly, after resizes, changes of the
// nodes while running, nesting, deletion and hostile settings.
#include "widgetrig.hpp"

#include <vellix/scenes/node2d.hpp>
#include <vellix/scenes/scene.hpp>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

using namespace vellix::nodes::twod;

namespace {

struct box {
    float x, y, w, h;
    bool operator==(const box &) const = default;
};

std::ostream &operator<<(std::ostream &os, const box &b)
{
    return os << "{" << b.x << ", " << b.y << ", " << b.w << ", " << b.h << "}";
}

// A node that the tests delete while it runs (final: deleted as what it is).
struct doomed final : colored {
    using colored::colored;
};

box of(const rect &n)
{
    return {n.pos.x, n.pos.y, n.size.x, n.size.y};
}

class layouts : public rig {
protected:
    // A node of a given size, as a widget would come: its size is what a layout keeps.
    colored a{RED, 0, 0, 40, 20}, b{GREEN, 0, 0, 60, 30}, c{BLUE, 0, 0, 10, 10};

    void resize(int w, int h) { open(w, h); }
};

} // namespace

TEST_F(layouts, rowplacesbypaddingspacingandstretchandfollowsthewindow)
{
    row r(10, 5);
    r.add(&a);                  // keeps 40
    r.add(&b, 1);               // shares the rest 1:3 with c
    r.add(&c, 3, fit::centre);  // 10 high, centred across
    s.nodes = {&r, &a, &b, &c};
    s.boot();
    frame();
    // Inner 480 by 480 at (10, 10); the rest after 40 + 60 + 10 and two gaps is 360: 90 and 270.
    EXPECT_EQ(of(a), (box{10, 10, 40, 480}));
    EXPECT_EQ(of(b), (box{55, 10, 150, 480}));
    EXPECT_EQ(of(c), (box{210, 245, 280, 10}));
    EXPECT_EQ(of(r), (box{0, 0, 500, 500}));

    resize(800, 301);
    frame();
    // Rest 660: 165 and 495; centred in 281 high: 10 + 135.5, rounded down.
    EXPECT_EQ(of(a), (box{10, 10, 40, 281}));
    EXPECT_EQ(of(b), (box{55, 10, 225, 281}));
    EXPECT_EQ(of(c), (box{285, 145, 505, 10}));
}

TEST_F(layouts, columnacrossfitsandroundingleavesnogaps)
{
    column col(0, 0, 100, 100);             // anchored to a rectangle, not the window
    col.add(&a, 1, fit::start);
    col.add(&b, 1, fit::end);
    col.add(&c, 1, fit::fill);
    s.nodes = {&col};
    frame();
    // 100 - 60 = 40 shared by three: edges at 0, 33.3, 76.7, 100 rounded down.
    EXPECT_EQ(of(a), (box{0, 0, 40, 33}));
    EXPECT_EQ(of(b), (box{40, 33, 60, 43}));
    EXPECT_EQ(of(c), (box{0, 76, 100, 24}));
    EXPECT_EQ(a.size.y + b.size.y + c.size.y, 100);

    col.pos = {50, 0};                      // moving the anchor places again
    frame();
    EXPECT_EQ(of(a), (box{50, 0, 40, 33}));
    EXPECT_EQ(of(c), (box{50, 76, 100, 24}));
}

TEST_F(layouts, gridcellsbystretchandrowheight)
{
    grid g(3, 10, 10);
    g.stretchcolumn(0, 2);                  // column 0 twice as wide as 1 and 2
    colored n[5] = {{RED, 0, 0, 1, 1}, {RED, 0, 0, 1, 1}, {RED, 0, 0, 1, 1}, {RED, 0, 0, 1, 1}, {RED, 0, 0, 8, 6}};
    for (int i = 0; i < 4; i++) g.add(&n[i]);
    g.add(&n[4], 0, fit::centre);
    s.nodes = {&g};
    frame();
    // Inner 480 wide, 460 of it for columns 230, 115, 115; two rows share 480 - 10.
    EXPECT_EQ(of(n[0]), (box{10, 10, 230, 235}));
    EXPECT_EQ(of(n[1]), (box{250, 10, 115, 235}));
    EXPECT_EQ(of(n[2]), (box{375, 10, 115, 235}));
    EXPECT_EQ(of(n[3]), (box{10, 255, 230, 235}));
    EXPECT_EQ(of(n[4]), (box{303, 369, 8, 6}));   // its own size, centred in its cell

    g.rowheight = 40;                       // a setting changed directly is noticed too
    g.columns = 2;
    frame();
    EXPECT_EQ(of(n[0]), (box{10, 10, 313, 40}));   // 470 shared 2:1
    EXPECT_EQ(of(n[1]), (box{333, 10, 157, 40}));
    EXPECT_EQ(of(n[2]), (box{10, 60, 313, 40}));
    EXPECT_EQ(of(n[4]), (box{162, 127, 8, 6}));
}

TEST_F(layouts, nestedlayoutsfollowtheresizeinthesameframe)
{
    column outer(10, 10);
    row bar(0, 4);
    bar.size = {0, 30};                     // the bar keeps its height in the column
    ASSERT_TRUE(bar.add(&a));
    ASSERT_TRUE(bar.add(&b, 1));
    outer.add(&bar);
    outer.add(&c, 1);
    // Only the outer layout is listed; the nodes are listed after it.
    s.nodes = {&outer, &a, &b, &c};
    frame();
    EXPECT_EQ(of(bar), (box{10, 10, 480, 30}));
    EXPECT_EQ(of(a), (box{10, 10, 40, 30}));
    EXPECT_EQ(of(b), (box{54, 10, 436, 30}));
    EXPECT_EQ(of(c), (box{10, 50, 480, 440}));

    resize(300, 200);
    frame();
    EXPECT_EQ(of(b), (box{54, 10, 236, 30}));
    EXPECT_EQ(of(c), (box{10, 50, 280, 140}));

    // A node added to the nested row while running is placed from the outer one's next update.
    colored d{WHITE, 0, 0, 20, 5};
    bar.add(&d);
    s.nodes.push_back(&d);
    frame();
    EXPECT_EQ(of(b), (box{54, 10, 212, 30}));
    EXPECT_EQ(of(d), (box{270, 10, 20, 30}));
    EXPECT_EQ(bar.parent(), &outer);
}

TEST_F(layouts, steadyframesplacenothingandallocatenothing)
{
    row r(0, 0);
    r.add(&a, 1);
    r.add(&b);
    s.nodes = {&r, &a, &b};
    frame();
    ASSERT_EQ(of(a), (box{0, 0, 440, 500}));
    a.pos = {7, 7};                         // a placement would put it back
    EXPECT_EQ(allocationsover(10), 0);
    EXPECT_EQ(a.pos.x, 7);
    r.invalidate();
    frame();
    EXPECT_EQ(of(a), (box{0, 0, 440, 500}));
}

TEST_F(layouts, removednodesareleftaloneandtherestflows)
{
    row r(0, 10);
    auto *gone = new doomed(RED, 0, 0, 100, 10);
    r.add(&a);
    r.add(gone);
    r.add(&b);
    s.nodes = {&r, &a, gone, &b};
    frame();
    EXPECT_EQ(b.pos.x, 160);
    // Removed and deleted while running: the layout never reaches it again (the sanitizers
    // would see it), and b moves up.
    EXPECT_TRUE(r.remove(gone));
    EXPECT_FALSE(r.remove(gone));
    s.nodes.erase(s.nodes.begin() + 2);
    delete gone;
    frame();
    EXPECT_EQ(b.pos.x, 50);
    EXPECT_EQ(r.count(), 2u);

    // A removed node keeps what it was given and is moved no more.
    r.remove(&a);
    a.pos = {3, 4};
    resize(200, 200);
    frame();
    EXPECT_EQ(of(a), (box{3, 4, 40, 500}));
    EXPECT_EQ(of(b), (box{0, 0, 60, 200}));
    r.clear();
    EXPECT_EQ(r.count(), 0u);
    frame();
}

TEST_F(layouts, withascenenodesunlistedanddeletedaredropped)
{
    column col(0, 0);
    col.scn = &s;
    auto *gone = new doomed(RED, 0, 0, 10, 100);
    col.add(gone);
    col.add(&a);
    s.nodes = {&col, gone, &a};
    frame();
    EXPECT_EQ(a.pos.y, 100);
    // Taken off the list and deleted, but never removed from the layout.
    s.nodes.erase(s.nodes.begin() + 1);
    delete gone;
    frame();
    EXPECT_EQ(col.count(), 1u);
    EXPECT_EQ(a.pos.y, 0);
}

TEST_F(layouts, deletingeitherendofanestingisafe)
{
    row outer(0, 0);
    auto *inner = new column(0, 0);
    inner->size = {100, 0};
    inner->add(&a, 1);
    outer.add(inner);
    outer.add(&b, 1);
    s.nodes = {&outer, &a, &b};
    frame();
    EXPECT_EQ(of(b), (box{100, 0, 400, 500}));
    delete inner;                           // takes itself out of outer
    frame();
    EXPECT_EQ(outer.count(), 1u);
    EXPECT_EQ(of(b), (box{0, 0, 500, 500}));

    auto *parent = new row(0, 0);
    column child(0, 0);
    parent->add(&child);
    delete parent;                          // child outlives it, without a parent
    EXPECT_EQ(child.parent(), nullptr);
    EXPECT_TRUE(outer.add(&child));
}

TEST_F(layouts, refusesnullduplicatesandcycles)
{
    row r(0, 0);
    column col(0, 0);
    grid g(2);
    EXPECT_FALSE(r.add(nullptr));
    EXPECT_FALSE(r.add(&r));
    EXPECT_TRUE(r.add(&a));
    EXPECT_FALSE(r.add(&a));
    EXPECT_TRUE(r.add(&col));
    EXPECT_FALSE(g.add(&col));              // already placed by r
    EXPECT_TRUE(col.add(&g));
    EXPECT_FALSE(g.add(&r));                // r holds g through col
    EXPECT_EQ(r.count(), 2u);
    EXPECT_EQ(g.count(), 0u);
}

TEST_F(layouts, hostilesettingsgivedefinedplacements)
{
    const float nan = std::nanf("");
    row r(nan, -5);                         // padding NaN and spacing negative count as 0
    colored odd{RED, 0, 0, nan, INFINITY};  // a NaN width counts as 0
    r.add(&a, nan);
    r.add(&odd, 1);
    r.add(&b, INFINITY);
    s.nodes = {&r, &a, &odd, &b};
    frame();
    EXPECT_EQ(of(a), (box{0, 0, 40, 500}));
    EXPECT_EQ(of(odd), (box{40, 0, 400, 500}));
    EXPECT_EQ(of(b), (box{440, 0, 60, 500}));
    // A steady frame stays steady with NaN settings.
    odd.pos.x = 1;
    frame();
    EXPECT_EQ(odd.pos.x, 1);

    // Padding larger than the area leaves nothing: the stretched node shrinks to 0 and the
    // fixed ones keep their size.
    r.padding = 300;
    frame();
    EXPECT_EQ(of(a), (box{300, 300, 40, 0}));
    EXPECT_EQ(odd.size.x, 0);

    grid g(0, 0, 0, 0, -3);                 // fewer than one column: one; an empty area
    g.stretchcolumn(0, nan);
    g.stretchrow(-1, 1);
    g.stretchcolumn(2000000000, 1);         // far beyond any grid: ignored, nothing allocated for it
    g.add(&c);
    s.nodes = {&g};
    frame();
    EXPECT_EQ(of(c), (box{0, 0, 0, 0}));
}

TEST_F(layouts, alistviewinacolumnshowstherowsthewindowleavesroomfor)
{
    column col(10, 10);
    colored header{GRAY, 0, 0, 0, 30};
    std::vector<std::string> names;
    for (int i = 0; i < 100; i++) names.push_back("item " + std::to_string(i));
    listview list(nullptr, &th, 0, 0, 0, 0, 16, names);
    list.rowheight = 20;
    col.add(&header);
    col.add(&list, 1);
    s.nodes = {&col, &header, &list};
    auto rowsdrawn = [] { return texts().size(); };
    frame();
    EXPECT_EQ(of(list), (box{10, 50, 480, 440}));
    EXPECT_EQ(rowsdrawn(), 22u);
    resize(400, 250);
    frame();
    EXPECT_EQ(of(list), (box{10, 50, 380, 190}));
    EXPECT_EQ(rowsdrawn(), 10u);
    // Clicks land on the rows where they are now.
    hx::click(100, 50 + 3 * 20 + 5);
    frame();
    frame();
    EXPECT_EQ(list.selected(), (std::vector<std::size_t>{3}));
}
