// vellix/scenes/twod/dropdown.hpp - a dropdown (combo) box whose open list scrolls
//
// Closed, it shows the selected option and a down arrow. A click on it, or Space, Enter or
// Alt+Down while it is focused, opens the list below it: at most `rows` options at a time, one
// row as tall as the box, scrolled by the wheel over the list and kept on the highlighted
// option, with a bar at the right that shows which part is in view. In the open list the pointer
// and the keys move the highlight (Up, Down, Page Up, Page Down, Home, End; held, they repeat),
// a click on an option or Enter selects the highlighted one and closes the list, Escape and a
// click anywhere else close it and keep the selection. Closed and focused, Up, Down, Home and
// End change the selection at once. Typing selects (closed) or highlights (open) the next option
// that begins with what was typed in the last second, ignoring ASCII case; the same letter again
// steps on among the options that begin with it, and a space never begins what is typed. Each
// change of selected calls onchange. The list closes when the widget loses the focus or is
// disabled. While the list is open, Escape is the dropdown's: it does not end the program
// (exitkey.hpp).
//
// selected is -1 for none, as in choice.hpp: with no options (the list then never opens) and
// whenever it holds an index outside the list. rows below 1 shows one row.
//
// The open list is drawn where the dropdown comes in the scene's list, so put the dropdown after
// the widgets its list may cover (and before the focus node). Those widgets still read the
// pointer themselves, so a click on the open list reaches one that lies beneath it too: keep
// the area below a dropdown clear of widgets that take clicks. Labels longer than the box are
// not cut.
//
// Theme colours: background fills the box and the list, border outlines them (buttonborder[1]
// while focused), text colours the labels and the arrow, textfieldbg marks the highlighted row,
// button[0] and buttonborder[0] draw the scroll bar's track and thumb. Disabled, it is dimmed.
#ifndef VELLIX_SCENES_TWOD_DROPDOWN_HPP
#define VELLIX_SCENES_TWOD_DROPDOWN_HPP

#include <raylib.h>
#include <vellix/scenes/nodes.hpp>
#include <vellix/scenes/twod/exitkey.hpp>
#include <vellix/scenes/twod/widget.hpp>

#include <cstddef>
#include <functional>
#include <string>
#include <utility>
#include <vector>

namespace vellix::nodes::twod {

struct dropdown : control {
    std::vector<std::string> options;
    int selected = -1;              // index into options, or -1 for none
    float fs = 20.0f;               // font size of the labels
    int rows = 6;                   // options shown at once in the open list
    std::function<void()> onchange; // after each change of selected by the user

    dropdown(Texture2D *tex, vellix::theme *look, float x, float y, float w, float h, std::vector<std::string> items,
             float fontsize, int chosen = 0);

    void boot() override {}
    void tick() override {}
    void draw() override;           // input, then the box and, open, the list
    void exit() override {}

    bool isopen() const noexcept { return opened; }
    int highlighted() const noexcept { return hot; }        // the option marked in the open list, or -1
    std::size_t firstshown() const noexcept { return first; } // the option in the open list's top row
    void open();                    // opens the list (not with no options), highlighting the selection
    void close() noexcept { opened = false; }

    std::size_t shown() const;      // rows of the open list
    Rectangle listarea() const;     // where the open list is drawn
    Rectangle row(std::size_t k) const;   // the open list's row k from the top
    // The option under a point in the open list, or -1.
    int optionat(Vector2 p) const;

private:
    bool opened = false;
    int hot = -1;
    std::size_t first = 0;
    Vector2 lastmouse{-1.0e9f, -1.0e9f};
    char typed[32] = {};            // type-ahead: what was typed lately, UTF-8
    std::size_t typedlen = 0;
    double lasttyped = -1.0e9;
    exitkeyhold escape;             // lifted while the list is open

    void choose(int i);
    void mouse();
    void keys();
    void keysopenorclosed();
    void typeahead();
    int step(int from, int by) const;   // from moved by `by`, held inside the list
    void settle();                  // indices inside the list, closed where it cannot be open
    void clampview();               // the view inside the list
    void keepinview();              // ... and on the highlighted option
    void drawlist();
};

} // namespace vellix::nodes::twod

#endif
