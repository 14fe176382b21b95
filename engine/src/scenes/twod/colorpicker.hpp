// vellix/scenes/twod/colorpicker.hpp - a colour picker: saturation and brightness panel, hue and
// alpha bars, and the value typed in hex
//
//     colorpicker pick{nullptr, &th, 20, 20, 222, 252, RED};
//     pick.onchange = [&] { swatch.c = pick.value; };
//
// The widget's rectangle holds, from the top: the panel (saturation left to right, brightness
// bottom to top) with the hue bar at its right (0 degrees at the top, 360 at the bottom), the
// alpha bar below both (transparent at the left), and the hex row: a swatch of the value and its
// text, #RRGGBB when it is opaque, else #RRGGBBAA. The bars are BAR pixels thick, GAP apart; the
// hex row is fs + 8 tall.
//
// A press on the panel or a bar focuses the picker and drags that part while the button is held,
// outside the widget too (the value is held at the part's ends). While focused, the arrows nudge
// the part pressed last (the panel at first): on the panel Left and Right move saturation and Up
// and Down brightness by 1 %, on the hue bar Up or Left and Down or Right by one degree, on the
// alpha bar Left or Down and Right or Up by one step of 255; with Shift ten times as far. Held,
// they repeat.
//
// A press on the hex row, or a hex digit or '#' typed while focused, starts editing the text from
// empty: hex digits and '#' are taken (up to nine characters), other characters are ignored,
// Backspace removes the last one. Enter, a press elsewhere and losing the focus apply it when it
// reads as 6 or 8 hex digits (the '#' is optional); otherwise, and on Escape, the text goes back
// to the value. The arrows do nothing while editing. While the text is being typed, Escape is
// the picker's: it does not end the program (exitkey.hpp).
//
// The picker keeps hue, saturation and brightness apart from the value, so that a grey or black
// value does not forget the hue that was picked. An application may assign value at any time: the
// picker follows it from its next frame on (then hue, saturation and brightness are read back
// from it, and an edit under way is dropped) without calling onchange. onchange is called once
// in each frame in which the user changed the value. Disabled, it is dimmed and takes no input.
//
// Theme colours: border outlines the parts (buttonborder[1] around the panel while focused and
// around the hex row while editing), background fills the hex row, text colours its letters, and
// the markers are drawn in black and white so that they show on any colour.
#ifndef VELLIX_SCENES_TWOD_COLORPICKER_HPP
#define VELLIX_SCENES_TWOD_COLORPICKER_HPP

#include <raylib.h>
#include <vellix/scenes/nodes.hpp>
#include <vellix/scenes/twod/exitkey.hpp>
#include <vellix/scenes/twod/widget.hpp>

#include <functional>

namespace vellix::nodes::twod {

struct colorpicker : control {
    static constexpr float BAR = 16.0f;   // thickness of the hue and alpha bars
    static constexpr float GAP = 6.0f;    // between the parts

    enum part { NONE, PANEL, HUE, ALPHA, HEX };

    Color value{255, 0, 0, 255};
    float fs = 16.0f;               // font size of the hex text
    std::function<void()> onchange; // once in each frame in which the user changed value

    // The theme pointer must not be null.
    colorpicker(Texture2D *tex, vellix::theme *look, float x, float y, float w, float h, Color initial,
                float fontsize = 16.0f);

    void boot() override {}
    void tick() override {}
    void draw() override;           // presses, drags, keys and typing, then the parts
    void exit() override {}

    float hue() const noexcept { return h; }            // degrees, 0 to 360
    float saturation() const noexcept { return sat; }   // 0 to 1
    float brightness() const noexcept { return val; }   // 0 to 1
    const char *hextext() const noexcept { return hex; } // the hex row's text, as shown
    bool editing() const noexcept { return typing; }     // the hex text is being typed
    part dragged() const noexcept { return drag; }       // the part the held button drags, or NONE
    part nudged() const noexcept { return active; }      // the part the arrows move

    Rectangle panel() const;
    Rectangle huebar() const;
    Rectangle alphabar() const;
    Rectangle hexrow() const;
    part partat(Vector2 p) const;   // the part under a point, or NONE

    // #RRGGBB, or #RRGGBBAA unless the alpha is 255; out holds at least 10 bytes.
    static void formathex(Color col, char *out);
    // Reads 6 or 8 hex digits, with or without a leading '#', and nothing else.
    static bool parsehex(const char *text, Color &out);
    // The colour of a hue (degrees), saturation and brightness (0 to 1) at an alpha.
    static Color fromhsv(float hue, float s, float v, unsigned char alpha);

private:
    float h = 0, sat = 1, val = 1;
    Color seen{0, 0, 0, 0};         // value as the picker last knew it
    part drag = NONE;
    part active = PANEL;
    bool typing = false;
    bool changed = false;           // by the user in this frame
    char hex[10] = {};
    unsigned char hexlen = 0;
    exitkeyhold escape;             // lifted while the text is typed

    float textsize() const;
    void follow();                  // hue, saturation, brightness and text from value
    void setvalue(Color col);       // by the user
    void fromparts();               // value from hue, saturation and brightness
    void dragto(Vector2 p);
    void nudge();
    void type();
    void endedit(bool apply);
    void resettext();
    void drawpanel(Rectangle r) const;
    void drawhue(Rectangle r) const;
    void drawalpha(Rectangle r) const;
    void drawhex(Rectangle r) const;
};

} // namespace vellix::nodes::twod

#endif
