// vellix/scenes/twod/layout.hpp - row, column and grid placement of nodes
//
//     auto *bar = new twod::row(8, 4);                 // anchored to the window: padding 8, spacing 4
//     bar->add(ok);                                    // keeps ok's width (as it was when added)
//     bar->add(field, 1);                              // takes the width left over
//     s.nodes = {bar, ok, field};                      // the layout first, then what it places
//
// A layout sets the pos and size of the nodes added to it and does nothing else: they stay the
// application's nodes, listed in the scene as usual, drawn and ticked by it. It places them
// inside its area (the window, or its own pos and size) less the padding, spacing them apart.
// Along a row (or down a column) a node keeps the size it had when it was added (to give it
// another, remove it, set its size and add it again), and the nodes with a stretch factor share
// what space is left (or give up what is missing) in proportion to their factors; across, a node
// fills the area or keeps its size, aligned at the start, centre or end. A grid puts the nodes cell by cell, row by row, into columns that share the width by
// their stretch factors, in rows of a fixed height or sharing the height likewise. Edges are
// rounded down to whole pixels, so neighbours meet without gaps or overlaps.
//
// Placement is not done per frame: in draw (and boot) a layout compares its area and settings
// with those it last placed for, and places again only when they differ or its nodes changed
// (add, remove, clear, invalidate). A steady frame costs those few comparisons and allocates
// nothing. A window that the user resizes (FLAG_WINDOW_RESIZABLE) is placed again in the first
// frame that reports the new size. List a layout before the nodes it places, so that they draw
// in their new places in that very frame.
//
// Layouts nest: a layout added to another is placed like any node and then places its own nodes
// in its new area at once. Only the outermost needs to be in the scene's list; a change to a
// nested one is placed from there in the next frame.
//
// Lifetime: the layout keeps pointers to the nodes added to it and touches them only when it
// places them, so a node must stay alive while it is in a layout. Before deleting a node, remove
// it (remove, clear) or delete the layout; after remove, the layout never touches it again. A
// nested layout may be deleted at any time: it takes itself out of its parent. With scn set, the
// layout also checks that each node is still listed in that scene before it places it, and drops
// the ones that are not: then taking a node off the scene's list and deleting it is enough.
// Every node it places must then be listed in that scene, nested layouts included.
#ifndef VELLIX_SCENES_TWOD_LAYOUT_HPP
#define VELLIX_SCENES_TWOD_LAYOUT_HPP

#include <raylib.h>
#include <vellix/scenes/twod/rect.hpp>

#include <cstddef>
#include <vector>

namespace vellix {
struct scene;
}

namespace vellix::nodes::twod {

// How a node sits across a row or column, or in a grid's cell: filling it, or at its own size.
enum class fit { fill, start, centre, end };

// What row, column and grid share; build one of those.
struct layout : virtual rect {
    float padding = 0.0f;           // between the area's edges and the nodes (NaN, negative: 0)
    float spacing = 0.0f;           // between neighbouring nodes (NaN, negative: 0)
    bool towindow = true;           // the area is the window; false: the layout's own pos and size
    vellix::scene *scn = nullptr;   // when set, nodes no longer listed there are dropped unplaced

    layout(const layout &) = delete;
    layout &operator=(const layout &) = delete;
    virtual ~layout();              // takes itself out of its parent layout

    void boot() override { update(); }
    void tick() override {}
    void draw() override { update(); }
    void exit() override {}

    // Adds n to the end. stretch (NaN, negative, infinite: 0) is its share of the space left
    // along a row or column; grids ignore it. False, and nothing added, for null, this layout,
    // a node already here, or a layout that is already in one or holds this one.
    bool add(rect *n, float stretch = 0.0f, fit how = fit::fill);
    // Takes n out (false when it was not here); the layout never touches it again.
    bool remove(const rect *n);
    void clear();                   // takes every node out
    std::size_t count() const noexcept { return items.size(); }
    bool holds(const rect *n) const noexcept;
    const layout *parent() const noexcept { return up; }

    void invalidate() noexcept;     // place again at the next update
    void update();                  // places now if the area, the settings or the nodes changed

protected:
    layout() = default;
    // Anchored to the window, or (towindow false) to the rectangle x, y, w, h.
    layout(float pad, float space, bool window, float x, float y, float w, float h);

    struct item {
        rect *n;
        const node *listed;         // n as the scene lists it: taken while n is surely alive
        layout *sub;                // n as a layout, or null
        float stretch;
        Vector2 natural;            // n's size when it was added
        fit how;
    };
    std::vector<item> items;

    virtual void place(Rectangle inner) = 0;
    virtual bool settingschanged() { return false; }   // a derived class's own settings
    float gap() const noexcept;     // spacing, cleaned
    // Puts it into the box x, y, w, h: all of it along axes that fill, else its natural size
    // aligned; edges rounded down to whole pixels. A nested layout places its nodes at once.
    static void put(const item &it, float x, float y, float w, float h, bool fillx, bool filly);

private:
    layout *up = nullptr;           // the layout this one is placed by
    bool dirty = true;
    Rectangle last{0, 0, -1, -1};   // the area last placed for
    float lastpadding = 0.0f, lastspacing = 0.0f;
    std::size_t lastlisted = 0;     // scn's list length at the last placement

    void prune();
    bool contains(const layout *l) const noexcept;   // l is this layout or nested in it
};

// Places its nodes along one axis: left to right (row) or top to bottom (column).
template <bool horizontal>
struct linear : layout {
    // Anchored to the window.
    linear(float pad = 0.0f, float space = 0.0f) : layout(pad, space, true, 0, 0, 0, 0) {}
    // Anchored to the rectangle x, y, w, h (its own pos and size).
    linear(float x, float y, float w, float h, float pad = 0.0f, float space = 0.0f)
        : layout(pad, space, false, x, y, w, h)
    {
    }

    void boot() override { layout::boot(); }
    void tick() override {}
    void draw() override { layout::draw(); }
    void exit() override {}

protected:
    void place(Rectangle inner) override;
};

extern template struct linear<true>;
extern template struct linear<false>;
using row = linear<true>;
using column = linear<false>;

// Places its nodes cell by cell, row by row, in a fixed number of columns.
struct grid : layout {
    int columns = 1;                // fewer than 1: 1
    float rowheight = 0.0f;         // above 0: every row this high; else rows share the height

    grid(int cols, float pad = 0.0f, float space = 0.0f) : layout(pad, space, true, 0, 0, 0, 0)
    {
        columns = cols;
    }
    grid(float x, float y, float w, float h, int cols, float pad = 0.0f, float space = 0.0f)
        : layout(pad, space, false, x, y, w, h)
    {
        columns = cols;
    }

    void boot() override { layout::boot(); }
    void tick() override {}
    void draw() override { layout::draw(); }
    void exit() override {}

    // A column's (row's) share of the width (height); every one not set has 1. NaN, negative: 0.
    // Indices from 0 to MAXTRACKS - 1; others are ignored.
    static constexpr int MAXTRACKS = 4096;
    void stretchcolumn(int c, float stretch);
    void stretchrow(int r, float stretch);

protected:
    void place(Rectangle inner) override;
    bool settingschanged() override;

private:
    std::vector<float> colstretch, rowstretch;
    int lastcolumns = 1;
    float lastrowheight = 0.0f;
};

} // namespace vellix::nodes::twod

#endif
