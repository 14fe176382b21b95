// vellix/scenes/twod/focus.hpp - keyboard focus: Tab and Shift+Tab among a scene's nodes
//
// A focus node walks the node list of one scene. Tab moves the focus to the next focusable node
// in list order, Shift+Tab to the previous one, both wrapping around; held, they repeat. The
// nodes that take part are the editing boxes (lineedit, textedit: anything derived from
// focusable) and the buttons (button, labeledbutton, labeledtoggle). A focused button is
// activated by Enter or Space: its callback runs, as a click's would. A left click focuses the
// editing box or button under the pointer, or nothing when there is none.
//
// The editing boxes show their own focus (their outline turns the theme's buttonborder[1]); the
// focus node draws a ring in that colour around a focused button. Put the focus node last in
// the scene's list, so that it sees the clicks that the boxes took in the same frame and its
// ring lies over the buttons. The text input nodes keep their own focus rules and are passed over.
#ifndef VELLIX_SCENES_TWOD_FOCUS_HPP
#define VELLIX_SCENES_TWOD_FOCUS_HPP

#include <raylib.h>
#include <vellix/scenes/nodes.hpp>

namespace vellix {
struct scene;
}

namespace vellix::nodes::twod {

// A node that takes keyboard focus from a focus node.
struct focusable {
    bool focused = false;           // takes the keyboard
    virtual ~focusable() = default;
};

struct focus : node {
    vellix::scene *s = nullptr;     // the scene whose nodes take part
    node *current = nullptr;        // the focused node, or null

    // Ring colour from theme->buttonborder[1]; the theme must outlive the node.
    focus(vellix::theme *look, vellix::scene *scn)
    {
        theme = look;
        s = scn;
    }

    void boot() override {}
    void tick() override {}
    void draw() override;           // clicks, Tab, Enter and Space, then the ring
    void exit() override {}

    // Moves the focus by one focusable node in list order (dir > 0: forward); from none, to
    // the first (or last).
    void move(int dir);
    // Focuses n (null: nothing). n should be a node of the scene that can take focus.
    void set(node *n);

private:
    static bool takes(node *n);
};

} // namespace vellix::nodes::twod

#endif
