// vellix/scenes/twod/checkbox.hpp - a checkbox with a label
//
// A square box as tall as the widget at its left, the label to the right of it. A left press
// anywhere on the widget, or Space while it is focused, flips checked and calls onchange; like
// the buttons it acts in draw, on the frame the press arrives. Theme colours: background fills
// the box, border outlines it (buttonborder[1] while focused or under the pointer), a checked box
// is filled with booleanbutton[3] and carries a check mark in booleantext[3], the label is in
// text. Disabled, it is dimmed and takes no input.
#ifndef VELLIX_SCENES_TWOD_CHECKBOX_HPP
#define VELLIX_SCENES_TWOD_CHECKBOX_HPP

#include <raylib.h>
#include <vellix/scenes/nodes.hpp>
#include <vellix/scenes/twod/widget.hpp>

#include <functional>
#include <string>
#include <utility>

namespace vellix::nodes::twod {

struct checkbox : control {
    bool checked = false;
    std::string label;              // drawn right of the box; may be empty
    float fs = 20.0f;               // the label's font size
    std::function<void()> onchange; // after each flip by the user; may be empty

    // The theme pointer must not be null.
    checkbox(Texture2D *tex, vellix::theme *look, float x, float y, float w, float h, std::string text,
             float fontsize, bool on = false)
    {
        place(tex, look, x, y, w, h);
        label = std::move(text);
        fs = fontsize;
        checked = on;
    }

    void boot() override {}
    void tick() override {}
    void draw() override;           // click and Space, then box, mark and label
    void exit() override {}

    Rectangle box() const;          // the square that holds the mark
};

} // namespace vellix::nodes::twod

#endif
