// vellix/scenes/twod/textinput.hpp - single- and multi-line text input
//
// A left press in tick gives a node focus when it lies in pos/size and takes it away otherwise.
// While focused, each tick appends the typed characters 32 to 125 (space to '}'; '~' and
// everything above are dropped) to the end of content, and Backspace removes the last one;
// the multi-line node also appends a line feed on Enter. Input is read only in tick, draw only
// adds the cursor bar of a focused node. Two focused nodes in one scene share the keyboard: the
// first one ticked takes all of a tick's typed characters, and both see Backspace and Enter.
//
// The cursor bar is placed by measuring in raylib's default font at the integer font size, while
// the letters are drawn in the theme's font, so the two meet only where those measurements agree.
#ifndef VELLIX_SCENES_TWOD_TEXTINPUT_HPP
#define VELLIX_SCENES_TWOD_TEXTINPUT_HPP

#include <raylib.h>
#include <vellix/scenes/nodes.hpp>
#include <vellix/scenes/twod/text.hpp>

namespace vellix::nodes::twod {

// A text box that takes typed input; its bar is half-transparent black at the end of the text.
struct textinput : text {
    bool active = false;            // keyboard focus
    int cpos = 0;                   // characters appended minus characters removed by the node

    textinput() = default;
    // Starts empty and unfocused.
    textinput(Texture2D *texture, vellix::theme *theme, float x, float y, float w, float h, float fsize)
    {
        pos = {x, y};
        size = {w, h};
        this->texture = texture;
        this->theme = theme;
        content = "";
        fs = fsize;
    }

    void boot() override {}
    void tick() override;           // text's tick, then focus and editing
    void draw() override;           // text's draw, then the bar while focused
    void exit() override {}
};

// A text field that takes typed input and starts a new line on Enter; its bar is opaque black at
// the end of the last line.
struct textinputfield : textfield {
    bool active = false;            // keyboard focus
    int cpos = 0;                   // characters appended minus characters removed by the node

    textinputfield() = default;
    // Starts empty and unfocused.
    textinputfield(Texture2D *texture, vellix::theme *theme, float x, float y, float w, float h, float fsize)
        : textfield(texture, theme, x, y, w, h, fsize, "")
    {
    }

    void boot() override {}
    void tick() override;           // textfield's tick, then focus, editing and Enter
    void draw() override;           // textfield's draw, then the bar while focused
    void exit() override {}
};

} // namespace vellix::nodes::twod

#endif
