// vellix/scenes/twod/textinput.hpp - single- and multi-line text input
//
// A left press gives a node focus when it lies in pos/size and takes it away otherwise. While
// focused, the node appends the typed characters 32 to 125 (space to '}'; '~' and everything
// above are dropped) to the end of content, and Backspace removes the last one; the multi-line
// node also appends a line feed on Enter. Within one frame the press decides focus first, then
// come the characters, then Backspace, then Enter. Two focused nodes in one scene share the
// keyboard: the first one ticked takes all of a frame's typed characters, and both see Backspace
// and Enter.
//
// The nodes edit only in tick, so they react at the tick rate, yet they lose nothing typed in a
// frame without a tick: raylib keeps a press, a typed character or a key that went down only
// until the next poll, so draw keeps that frame's input (in order, up to BACKLOG events: a focus
// change, a character, a Backspace or an Enter each) and the next tick applies it frame by frame,
// before the input of its own frame. Input beyond BACKLOG between two ticks is dropped. A pass is
// expected to tick a node at most once, before drawing it; nothing is allocated for this.
//
// The cursor bar is placed by measuring in raylib's default font at the integer font size, while
// the letters are drawn in the theme's font, so the two meet only where those measurements agree.
#ifndef VELLIX_SCENES_TWOD_TEXTINPUT_HPP
#define VELLIX_SCENES_TWOD_TEXTINPUT_HPP

#include <raylib.h>
#include <vellix/scenes/nodes.hpp>
#include <vellix/scenes/twod/text.hpp>

namespace vellix::nodes::twod {

// The input of frames whose pass had no tick, kept by a text input node's draw for its next tick.
struct inputbacklog {
    static constexpr int BACKLOG = 256;
    unsigned char events[BACKLOG];  // a character 32 to 125, or one of the codes below
    int count = 0;
    bool focus = false;             // focus once the kept events are applied (while count > 0)
    bool taken = false;             // this pass's tick took the frame's input; draw keeps none
    enum : unsigned char { FOCUS = 1, BLUR = 2, BACKSPACE = 3, ENTER = 4 };
};

// A text box that takes typed input; its bar is half-transparent black at the end of the text.
struct textinput : text {
    bool active = false;            // keyboard focus
    int cpos = 0;                   // characters appended minus characters removed by the node

    textinput() = default;
    // Starts empty and unfocused.
    textinput(Texture2D *tex, vellix::theme *look, float x, float y, float w, float h, float fsize)
    {
        pos = {x, y};
        size = {w, h};
        texture = tex;
        theme = look;
        content = "";
        fs = fsize;
    }

    void boot() override {}
    void tick() override;           // text's tick, then focus and editing
    void draw() override;           // keeps the frame's input, text's draw, then the bar while focused
    void exit() override {}

private:
    inputbacklog backlog;
};

// A text field that takes typed input and starts a new line on Enter; its bar is opaque black at
// the end of the last line.
struct textinputfield : textfield {
    bool active = false;            // keyboard focus
    int cpos = 0;                   // characters appended minus characters removed by the node

    textinputfield() = default;
    // Starts empty and unfocused.
    textinputfield(Texture2D *tex, vellix::theme *look, float x, float y, float w, float h, float fsize)
        : textfield(tex, look, x, y, w, h, fsize, "")
    {
    }

    void boot() override {}
    void tick() override;           // textfield's tick, then focus, editing and Enter
    void draw() override;           // keeps the frame's input, textfield's draw, then the bar while focused
    void exit() override {}

private:
    inputbacklog backlog;
};

} // namespace vellix::nodes::twod

#endif
