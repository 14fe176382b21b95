// vellix/scenes/twod/spinner.hpp - number entry: valuebox (a typed number) and spinner (the
// same with minus and plus buttons)
//
//     spinner count{nullptr, &th, 20, 20, 160, 30, 0, 10, 3};                 // integers 0 to 10
//     valuebox gain{nullptr, &th, 20, 60, 120, 30, -1, 1, 0.25, 0.05, 2};     // two decimals
//
// The value is a double held to [minv, maxv] and rounded to `decimals` places (0: an integer
// box; at most 9); infinite bounds leave that side open (the value stays finite). The text is an
// embedded lineedit that takes digits and '-' (and '.', '+', 'e' with decimals): what is typed
// is applied on Enter, on losing the focus (a press elsewhere, Tab) and before a step, clamped
// and rounded; text that reads as no finite number, and Escape, give back the value's text.
// While focused, Up and Down step by `step` (Page Up and Page Down by ten steps), and so does the
// wheel while the pointer is over the box. A spinner's minus and plus buttons step once when
// pressed and, held, again after DELAY seconds and every INTERVAL seconds from then (GetTime, so
// the harness's virtual time gives the same count every run) while the pointer stays on them; a
// program that rests (program::rest) is woken for each repeat.
// A step finer than the last decimal moves by one unit of it.
//
// Bad settings give a stated result: a range whose bound is NaN or whose minv exceeds maxv keeps
// the value as it stands (nothing clamped, nothing lost), takes no step and gives back any typed
// text; a step that is NaN, infinite, zero or negative takes no step (the buttons are drawn
// dimmed) while typing still works. A NaN value with a good range becomes 0 held to the range.
//
// An application may assign value, the bounds, step and decimals at any time: the box follows
// from its next frame, clamping and rounding value without calling onchange (an edit under way
// is dropped). onchange is called once in each frame in which the user changed the value.
// Disabled, it is dimmed and takes no input, and an edit under way is dropped.
//
// Theme colours: the lineedit's (background, border, buttonborder[1] while focused, text); the
// buttons are filled with button[0..2] (idle, under the pointer, held) and outlined in border,
// their signs in buttontext.
#ifndef VELLIX_SCENES_TWOD_SPINNER_HPP
#define VELLIX_SCENES_TWOD_SPINNER_HPP

#include <raylib.h>
#include <vellix/scenes/nodes.hpp>
#include <vellix/scenes/twod/edit.hpp>
#include <vellix/scenes/twod/widget.hpp>

#include <functional>
#include <string>

namespace vellix::nodes::twod {

struct valuebox : control {
    static constexpr double DELAY = 0.4;     // a held button's first repeat, in seconds
    static constexpr double INTERVAL = 0.05; // between repeats after it

    double value = 0;
    double minv = 0, maxv = 100;
    double step = 1;
    int decimals = 0;               // places after the point, 0 to 9
    float fs = 20.0f;               // font size
    std::function<void()> onchange; // once in each frame in which the user changed value

    // The theme pointer must not be null.
    valuebox(Texture2D *tex, vellix::theme *look, float x, float y, float w, float h, double min, double max,
             double initial, double by = 1, int places = 0, float fontsize = 20.0f);

    void boot() override {}
    void tick() override {}
    void draw() override;           // presses, typing, keys, wheel and held buttons, then the parts
    void exit() override {}
    void tabbedin() override;       // selects the text

    bool rangeok() const;           // both bounds are numbers and minv <= maxv
    bool stepok() const;            // step is finite and above 0
    const std::string &text() const noexcept { return entry.value(); }   // as shown
    // The value held to the range and rounded; v itself when the range is bad.
    double normalised(double v) const;

    Rectangle field() const;        // where the text is
    Rectangle minus() const;        // a spinner's buttons; empty in a valuebox
    Rectangle plus() const;

protected:
    bool buttons = false;           // a spinner

private:
    lineedit entry;
    double seen = 0;                // value as the box last knew it
    int held = 0;                   // -1 or 1: the button the left button holds
    double nextrepeat = 0;
    int madefor = -1;               // decimals the filter was set for
    bool changed = false;           // by the user in this frame

    int places() const;
    double unit() const;            // the smallest step: one unit of the last decimal
    void follow();                  // the value as the application left it
    void settle(double v);          // by the user
    void stepby(double n);
    void apply();                   // the typed text, or back to the value's
    void showvalue();
    void drawbutton(Rectangle r, int sign) const;
};

struct spinner : valuebox {
    // The theme pointer must not be null.
    spinner(Texture2D *tex, vellix::theme *look, float x, float y, float w, float h, double min, double max,
            double initial, double by = 1, int places = 0, float fontsize = 20.0f)
        : valuebox(tex, look, x, y, w, h, min, max, initial, by, places, fontsize)
    {
        buttons = true;
    }
};

} // namespace vellix::nodes::twod

#endif
