// vellix/scenes/twod/scrollbox.hpp - scrollbox: a container that clips and scrolls its children
//
// Its children (children.nodes(), see container.hpp) are placed in content coordinates: (0, 0)
// is the box's top-left when nothing is scrolled. The content's size is measured every frame as
// the furthest right and bottom edge of the children that have a size (never below zero). The
// wheel over the box scrolls it vertically, Shift+wheel or a sideways wheel horizontally; of
// nested boxes under the pointer the innermost takes the wheel, and a widget under it that uses
// the wheel takes it first (a list or editing box whose text does not fit, a focused value box, a
// dropdown's open list that scrolls). A bar along the right edge (and one along the bottom when
// the content is wider than the view) shows where the view is: drag its thumb, or press beside it
// to move the thumb there. The scroll stays within the content whatever
// the sizes become (NaN reads as zero). Tab to a child out of view scrolls it into view.
// Disabled, the box neither scrolls nor takes the bars; its children keep their own state.
//
// Theme colours: filled with background, outlined in border; bar tracks in button[0], thumbs in
// buttonborder[0] (buttonborder[1] while dragged), as the list view's.
#ifndef VELLIX_SCENES_TWOD_SCROLLBOX_HPP
#define VELLIX_SCENES_TWOD_SCROLLBOX_HPP

#include <raylib.h>
#include <vellix/scenes/twod/container.hpp>
#include <vellix/scenes/twod/widget.hpp>

namespace vellix::nodes::twod {

struct scrollbox : widget, container {
    childlist children;
    Vector2 scroll{0, 0};           // how far the content is scrolled (pixels)
    Vector2 content{0, 0};          // the content's size, as last measured
    float bar = 12.0f;              // thickness of the scroll bars
    float step = 40.0f;             // pixels per notch of the wheel

    scrollbox(Texture2D *tex, vellix::theme *look, float x, float y, float w, float h)
    {
        place(tex, look, x, y, w, h);
    }

    void boot() override { bootheld(); }
    void tick() override { tickshown(); }
    void draw() override;
    void exit() override { exitheld(); }

    childlist *shown(std::size_t k) override { return k == 0 ? &children : nullptr; }
    Vector2 shift() const override { return Vector2{pos.x - scroll.x, pos.y - scroll.y}; }
    Rectangle view() const override;
    void reveal(Rectangle r) override;

private:
    int dragging = -1;              // the bar whose thumb is dragged: 0 vertical, 1 horizontal
    float grab = 0;                 // where in the thumb it was taken
    void measure();
    void clampscroll();
    // The track and thumb of bar axis (0 vertical, 1 horizontal); false when it has none.
    bool geometry(int axis, Rectangle &track, Rectangle &thumb) const;
};

} // namespace vellix::nodes::twod

#endif
