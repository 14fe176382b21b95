// vellix/scenes/nodes.hpp - the scene element interface and the theme record
#ifndef VELLIX_SCENES_NODES_HPP
#define VELLIX_SCENES_NODES_HPP

#include <raylib.h>

namespace vellix {

// Colours, one font and four images that style the widgets. A plain record: no constructor,
// no operations. Widgets keep a pointer to a theme and read it when they draw; the theme owns
// its font and images, and whoever fills it keeps them loaded while nodes point to it.
struct theme {
    Color booleanbutton[6];     // toggle button body: off idle, hover, pressed; on idle, hover, pressed
    Color button[3];            // plain button body: idle, hover, pressed
    Color booleantext[6];       // toggle labelled button's label, as booleanbutton
    Color buttontext[3];        // plain labelled button's label, as button
    Color text;                 // letters of a text box
    Color buttonborder[3];      // not read by the node library
    Color booleanborder[6];     // not read by the node library
    Color border;               // not read by the node library
    Color background;           // fill behind a text box
    Color textfieldbg;          // not read by the node library
    Font font;                  // font in which widgets measure and draw text; empty = raylib's default
    Image slider;               // not read by the node library
    Image handle;               // not read by the node library
    Image checkbox;             // not read by the node library
    Image checkboxchecked;      // not read by the node library
    Color tint;                 // colour a button takes when it is constructed
    Color windowbackground;     // behind every widget: for the window's first, full-size colored node
};

namespace nodes {

// A scene element. A scene calls the four operations in list order; nothing in the engine
// deletes a node, whose lifetime belongs to whoever created it. Every node can be destroyed
// through node *, so an application may hold its widgets as std::unique_ptr<node>.
struct node {
    vellix::theme *theme = nullptr;  // style of a widget; null for nodes that use none

    virtual void boot() = 0;         // once, when the scene boots
    virtual void tick() = 0;         // on every pass in which the program's tick clock lets a tick through
    virtual void draw() = 0;         // every frame, between BeginDrawing and EndDrawing
    virtual void exit() = 0;         // once, when the scene ends
    virtual ~node() = default;       // after the four slots, so that their order stays
};

} // namespace nodes

// The default theme, constant-initialised, and the pointer that widgets are usually given.
extern theme *DEFAULT;

} // namespace vellix

extern vellix::theme DEFAULTTHEMECODE;

#endif
