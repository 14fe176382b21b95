// vellix/scenes/twod/listview.hpp - a scrolling list of text rows with single or multiple selection
//
//     auto *l = new twod::listview(nullptr, t, 20, 20, 200, 240, 20, {"one", "two", "three"}, true);
//     l->onchange = [l] { use(l->selected()); };
//
// A click selects a row. With multiple selection, Ctrl+click adds or takes away one row and
// Shift+click selects the range from the anchor (the row last clicked without Shift) to the
// clicked one; Ctrl+Shift+click adds that range. While focused (a click, or the focus node's
// Tab), Up, Down, Home, End, Page Up and Page Down move the current row and select it, and Space
// selects the current row. With multiple selection, Shift with those keys extends the range from
// the anchor, Ctrl moves the current row alone and Space then adds it or takes it away, and
// Ctrl+A selects every row. Held keys repeat. The wheel over the list scrolls it by three rows; when the rows do not fit,
// a scrollbar on the right scrolls by dragging its thumb, and a press beside the thumb centres
// the thumb on the press and drags from there. Keys keep the current row in view.
//
// Like the editing boxes it reads its input in draw, every frame. A frame's cost is set by the
// rows in view, whatever the number of rows, and a frame without new rows allocates nothing.
//
// The selection belongs to row indices: after the application changes items, it adjusts the
// selection itself (clearselection, select). Out-of-range indices are refused by select and
// count as not selected; current and anchor are brought into range at every draw (-1: none).
// NaN, negative or infinite sizes count as 0 (a row height under 1 as the font size plus 4).
//
// Rows may carry an icon (icon.hpp): rowicons[i] is drawn left of row i's text, a square as tall
// as the font size in the text's colour. While rowicons is not empty every row's text moves right
// by that square and a gap, so that the texts line up; a row past its end, or with icons::COUNT,
// shows no icon. It is kept apart from items: the application keeps the two in step.
//
// A disabled list is drawn dimmed (every colour at half its alpha) and takes no input, as every
// control (widget.hpp); it keeps its selection and scroll.
//
// Theme colours: background fills the box, border outlines it (buttonborder[1] while focused,
// also around the current row); textfieldbg marks selected rows, button[1] the row under the
// pointer; text colours the rows, in the theme's font (raylib's default when the theme's is
// empty). The scrollbar's track is button[0], its thumb buttonborder[0] (buttonborder[1] while
// hovered or dragged). The rows are clipped to the box with raylib's scissor mode, within the
// clip of the containers it lies in (container.hpp: beginclip), so a list half scrolled out of a
// scroll box shows only its part in view; a scissor region set by the application is ended. With
// a null theme nothing is drawn and no input is taken.
#ifndef VELLIX_SCENES_TWOD_LISTVIEW_HPP
#define VELLIX_SCENES_TWOD_LISTVIEW_HPP

#include <raylib.h>
#include <vellix/scenes/nodes.hpp>
#include <vellix/scenes/twod/icon.hpp>
#include <vellix/scenes/twod/widget.hpp>

#include <cstddef>
#include <functional>
#include <string>
#include <vector>

namespace vellix::nodes::twod {

struct listview : control {
    std::vector<std::string> items; // the rows, top to bottom
    std::vector<icons> rowicons;    // an icon for each row, left of its text (empty: none)
    bool multiple = false;          // Ctrl and Shift select many; false: one row (turned off, the
                                    // rows selected stay so until the next selection)
    float fs = 20.0f;               // font size
    float rowheight = 24.0f;        // under 1 (or NaN): fs + 4
    float padding = 4.0f;           // between a row's left edge and its text
    float barwidth = 12.0f;         // the scrollbar's width
    int current = -1;               // the row the keys move from (-1: none)
    int anchor = -1;                // where a Shift range starts (-1: none)
    float scroll = 0.0f;            // pixels of rows above the box's top edge
    // Once at the end of every frame whose input changed the selection, as draw's last act: it
    // may change items and the selection, not destroy the list.
    std::function<void()> onchange;

    // tex is stored only, never drawn; rows become items; multi turns multiple selection on.
    listview(Texture2D *tex, vellix::theme *look, float x, float y, float w, float h, float fsize,
             std::vector<std::string> rows = {}, bool multi = false);

    void boot() override {}
    void tick() override {}
    void draw() override;           // input, then box, rows, scrollbar
    void exit() override {}

    bool isselected(std::size_t i) const noexcept;
    // Marks row i (with multiple selection off, unmarks every other first); false when i is out
    // of range.
    bool select(std::size_t i, bool on = true);
    void selectall();               // with multiple selection only
    void clearselection() noexcept;
    std::size_t selectedcount() const noexcept;
    std::vector<std::size_t> selected() const;   // the selected rows' indices, in order
    int first() const noexcept;     // the first selected row, or -1

    float step() const noexcept;    // the row height in use
    float maxscroll() const noexcept;
    void show(int row);             // scrolls so that row is in view
    Rectangle track() const noexcept;   // the scrollbar (width 0 when the rows fit)
    Rectangle thumb() const noexcept;
    int rowat(Vector2 p) const noexcept; // the row at a screen point, or -1

private:
    std::vector<unsigned char> marks;   // one per row, 1 selected; kept as long as items
    bool dragging = false;          // the thumb is held
    float grab = 0.0f;              // where on the thumb it was taken

    void sync();                    // marks to items' length, indices and scroll into range
    bool input();                   // true when the selection changed
    bool press(int row, bool ctrl, bool shift);
    bool move(int to, bool ctrl, bool shift);
    bool range(int from, int to, bool keep);
    float height() const noexcept;  // the box's height, cleaned
    float width() const noexcept;
};

} // namespace vellix::nodes::twod

#endif
