// vellix/scenes/twod/button.hpp - clickable rectangles with callbacks: button, labeledbutton
//
// A button does all its input handling in draw, once per frame, so it reacts at the frame rate
// whatever the tick clock does. Each draw it scales the pointer from screen to render
// coordinates, tests it against pos/size, runs the callback on the frame in which the left mouse
// button went down over it, picks its colour from the theme by state and draws its body: the
// texture at the texture's own size if it has one, otherwise its rectangle.
//
// The callback runs synchronously inside the scene's drawing pass, between the hit test and the
// drawing of the body. What it may do:
//   - change any member of this button or of other nodes (boolean, label, pos, the theme's
//     colours...); this draw picks its colour and draws its body from the new values;
//   - change the running scene's list: a node added joins from the next pass; a node taken off
//     (this button included) is not visited again by this pass, and every other node is;
//   - draw with raylib: that lands beneath this button's body;
//   - change the program's scene (program::changescene): the new scene boots at once, the pass
//     over the old one stops after this button and ends the frame, and the old scene lives on
//     until that pass has returned to its caller. The button itself must still outlive the
//     callback.
// What it must not do:
//   - destroy this button: draw goes on using its members after the callback returns (take it
//     off the list in the callback and delete it after the frame);
//   - assign func other than as its last act: that destroys the running callable and its captures;
//   - leave the theme pointer null: draw reads it right after the callback;
//   - destroy the running scene itself (changescene is the way to replace it);
//   - call BeginDrawing or EndDrawing: the frame is still being drawn.
// Whatever the callback throws leaves draw before the colour is chosen; nothing is caught here.
//
// A disabled button (widget.hpp) is drawn dimmed, is never hovered or pressed and runs no
// callback; while every widget is locked it is drawn in its resting colour and takes no click.
// A labeledbutton can show one of the icons (icon.hpp) left of its label, or alone when the
// label is empty: a square as high as the font size, in the label's colour.
#ifndef VELLIX_SCENES_TWOD_BUTTON_HPP
#define VELLIX_SCENES_TWOD_BUTTON_HPP

#include <raylib.h>
#include <vellix/scenes/nodes.hpp>
#include <vellix/scenes/twod/icon.hpp>
#include <vellix/scenes/twod/rect.hpp>
#include <vellix/scenes/twod/widget.hpp>

#include <functional>
#include <string>
#include <utility>

namespace vellix::nodes::twod {

// A plain or toggle button. The theme pointer must be set, and not null, before the first draw.
struct button : virtual widget {
    std::function<void()> func;     // click callback; may be empty
    bool pressed = false;           // the left button went down over it in the latest frame the pointer was over it
    bool hover = false;             // the pointer was inside pos/size at the latest draw
    const bool isboolean = false;   // toggle button: colours from booleanbutton, chosen also by boolean
    bool boolean = false;           // on/off state of a toggle button; only the application changes it

    // No theme, position or size: give them before the first draw.
    button() = default;
    // A plain button; its colour starts as the theme's tint.
    button(Texture2D *tex, vellix::theme *look, float x, float y, float w, float h,
           std::function<void()> f)
        : button(tex, look, x, y, w, h, std::move(f), false)
    {
    }
    // A plain (isboolean false) or toggle (true) button. boolean starts false either way.
    button(Texture2D *tex, vellix::theme *look, float x, float y, float w, float h,
           std::function<void()> f, bool toggle)
        : func(std::move(f)), isboolean(toggle)
    {
        pos = {x, y};
        size = {w, h};
        texture = tex;
        c = look->tint;
        theme = look;
    }

    void boot() override {}
    void tick() override {}
    void draw() override;           // input, callback, state colour into c, body
    void exit() override {}

    // Position in a theme colour table: 0 pointer not over it, 1 over it, 2 over it and pressed.
    int stateindex() const { return hover ? (pressed ? 2 : 1) : 0; }
    // The state's colour from a plain table (3 entries) or a toggle table (6: off, then on).
    Color statecolor(const Color *plain, const Color *toggle) const
    {
        return isboolean ? toggle[(boolean ? 3 : 0) + stateindex()] : plain[stateindex()];
    }
};

// A button with a label centred on its rectangle, in the theme's font; the label's colour follows
// the button's state (buttontext, or booleantext for a toggle button).
struct labeledbutton : virtual button {
    std::string label;              // the text drawn on the button
    int fs = 0;                     // the label's font size
    Color txc{0, 0, 0, 0};          // label colour, chosen anew at every draw
    icons glyph = icons::COUNT;     // drawn left of the label; COUNT (or any value outside the set): none

    // A plain button: a derived class that wants a toggle builds the virtual button base itself.
    labeledbutton(std::string name, Texture2D *tex, vellix::theme *look, float x, float y,
                  float w, float h, std::function<void()> f, int fontsize)
    {
        fs = fontsize;
        pos = {x, y};
        size = {w, h};
        texture = tex;
        theme = look;
        func = std::move(f);
        pressed = false;
        label = std::move(name);
    }

    void boot() override {}
    void tick() override {}
    void draw() override;           // button::draw, then the icon and the label over the body
    void exit() override {}

    // Where the icon is drawn: empty when there is none.
    Rectangle iconbox() const;
};

} // namespace vellix::nodes::twod

#endif
