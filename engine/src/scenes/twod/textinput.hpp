// vellix/scenes/twod/textinput.hpp - single- and multi-line text input
//
// A left press gives a node focus when it lies in pos/size and takes it away otherwise. While
// focused, the node appends the typed characters 32 to 125 (space to '}'; '~' and everything
// above are dropped) to the end of content, and Backspace removes the last one; the multi-line
// node also appends a line feed on Enter. Within one frame the press decides focus first, then
// come the characters, then Backspace, then Enter. Without a focus node in the scene, two
// focused nodes share the keyboard: the first one ticked takes all of a frame's typed characters,
// and both see Backspace and Enter. With a focus node (focus.hpp) the nodes join its Tab order
// and only the one it focuses keeps active, so exactly one node of the scene takes the keys.
//
// The nodes edit only in tick, so they react at the tick rate, yet they lose nothing typed in a
// frame without a tick: raylib keeps a press, a typed character or a key that went down only
// until the next poll, so draw reads that frame's input by the very rules of a tick, changes the
// focus at once as that tick would have, and keeps the edits (in order, up to BACKLOG characters,
// Backspaces and Enters) for the next tick, which applies them before the input of its own frame.
// Edits beyond BACKLOG between two ticks are dropped. In such a frame, a change of active that
// the application made during the scene's drawing pass (a button's callback earlier in the list)
// counts as made after that frame's tick: it stands, and the frame's press only decides whether
// the frame's characters were taken. A change made before the pass began gives way to the press,
// as it would to that tick. A pass is expected to tick a node at most once, before drawing it;
// nothing is allocated for this.
//
// Disabled (widget.hpp), a node is drawn dimmed, loses its focus and takes nothing: the edits kept
// for its next tick are dropped. While every widget is locked it takes no press and no keys, and
// keeps its focus and its kept edits.
//
// The cursor bar is placed by measuring in raylib's default font at the integer font size, while
// the letters are drawn in the theme's font, so the two meet only where those measurements agree.
#ifndef VELLIX_SCENES_TWOD_TEXTINPUT_HPP
#define VELLIX_SCENES_TWOD_TEXTINPUT_HPP

#include <raylib.h>
#include <vellix/scenes/nodes.hpp>
#include <vellix/scenes/scene.hpp>
#include <vellix/scenes/twod/text.hpp>
#include <vellix/scenes/twod/widget.hpp>

namespace vellix::nodes::twod {

// The edits of frames whose pass had no tick, kept by a text input node's draw for its next tick,
// and the node's focus as the frame's pass began (told by the scene, see framewatcher), so that
// the node tells a change of its focus made before the frame from one made during its passes.
struct inputbacklog : framewatcher {
    static constexpr int BACKLOG = 256;
    unsigned char events[BACKLOG];  // a character 32 to 125, or one of the codes below
    int count = 0;
    bool taken = false;             // this pass's tick took the frame's input; draw keeps none
    bool seen = false;              // active as the frame began (or as the node last left it)
    const bool *owner = nullptr;    // the node's active; set by the node's constructors and passes
    enum : unsigned char { BACKSPACE = 3, ENTER = 4 };

    inputbacklog() noexcept : framewatcher(1) {}
    // A copy keeps the edits, not the owner: the copied node sets its own when it runs.
    inputbacklog(const inputbacklog &other) noexcept;
    inputbacklog &operator=(const inputbacklog &other) noexcept;

    void framebegins(vellix::scene &) override
    {
        if (owner) seen = *owner;
    }
};

// A text box that takes typed input; its bar is half-transparent black at the end of the text.
struct textinput : text, widget {
    bool active = false;            // keyboard focus
    int cpos = 0;                   // characters appended minus characters removed by the node

    textinput() { backlog.owner = &active; }
    // Starts empty and unfocused.
    textinput(Texture2D *tex, vellix::theme *look, float x, float y, float w, float h, float fsize)
    {
        backlog.owner = &active;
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
struct textinputfield : textfield, widget {
    bool active = false;            // keyboard focus
    int cpos = 0;                   // characters appended minus characters removed by the node

    textinputfield() { backlog.owner = &active; }
    // Starts empty and unfocused.
    textinputfield(Texture2D *tex, vellix::theme *look, float x, float y, float w, float h, float fsize)
        : textfield(tex, look, x, y, w, h, fsize, "")
    {
        backlog.owner = &active;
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
