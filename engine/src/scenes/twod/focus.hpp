// vellix/scenes/twod/focus.hpp - keyboard focus: Tab and Shift+Tab among a scene's nodes
//
// A focus node walks the node list of one scene, and with it in the scene exactly one node takes
// the keyboard. Tab moves the focus to the next node that takes part, in list order, Shift+Tab to
// the previous one, both wrapping around; held, they repeat. The nodes that take part are the
// editing boxes and the controls (lineedit, textedit, checkbox, the one-of-n groups, dropdown:
// anything derived from focusable), the text inputs (textinput, textinputfield: their active is
// their focus) and the buttons (button, labeledbutton, labeledtoggle). A focused button is
// activated by Enter or Space: its callback runs, as a click's would. A left click focuses the
// box, text input or button under the pointer, or nothing when there is none. Tab passes a
// disabled widget by, and one disabled while focused loses the focus. While every widget is
// locked (guilock, widget.hpp) neither clicks nor Tab move the focus, and Enter and Space
// activate nothing.
//
// The focus node keeps one focus whatever the application does: before the first node of each
// of the scene's tick and drawing passes, and again in its own draw, a node that the application
// focused by hand (focused, active) takes the focus from the others, and a focused node that was
// blurred leaves nothing focused. It only uses a node while that node is in its scene's list: one
// taken off the list is forgotten, and may be deleted.
//
// Containers (container.hpp) are walked into: the nodes of the lists a container shows now follow
// it in the Tab order, a click on one focuses it, and a node that Tab focuses is scrolled into
// view. While a container traps the focus (an open dialog), Tab and clicks stay among its nodes
// and the focus is moved inside when it lies elsewhere. Ctrl+Tab is left to the tab bars.
//
// The editing boxes show their own focus (their outline turns the theme's buttonborder[1]), the
// text inputs their cursor bar; the focus node draws a ring in that colour around a focused
// button. Put the focus node last in the scene's list, so that it sees the clicks that the other
// nodes took in the same frame and its ring lies over the buttons.
#ifndef VELLIX_SCENES_TWOD_FOCUS_HPP
#define VELLIX_SCENES_TWOD_FOCUS_HPP

#include <raylib.h>
#include <vellix/scenes/nodes.hpp>
#include <vellix/scenes/scene.hpp>

#include <vector>

namespace vellix::nodes::twod {

struct container;

// A node that takes keyboard focus from a focus node.
struct focusable {
    bool focused = false;           // takes the keyboard
    virtual ~focusable() = default;
    virtual void tabbedin() {}      // the focus came by Tab or Shift+Tab, just set
    virtual void letgo() {}         // blurred while hidden (not drawn): drop what the focus held
};

struct focus : node, framewatcher {
    vellix::scene *s = nullptr;     // the scene whose nodes take part
    node *current = nullptr;        // the focused node, or null; only used while listed in s

    // Ring colour from theme->buttonborder[1]; the theme must outlive the node.
    focus(vellix::theme *look, vellix::scene *scn) : framewatcher(0)
    {
        theme = look;
        s = scn;
    }

    void boot() override {}
    void tick() override {}
    void draw() override;           // clicks, Tab, Enter and Space, then the ring
    void exit() override {}

    // Moves the focus by one node that takes part, in list order (dir > 0: forward); from none,
    // to the first (or last).
    void move(int dir);
    // Focuses n (null, or a node that is not in the scene or takes no part: nothing).
    void set(node *n);

    void framebegins(vellix::scene &scn) override;   // one focus before the pass's first node

private:
    static bool takes(node *n);
    bool listed(const node *n) const;
    container *trap() const;        // the last container that traps the focus now, or null
    template <class visitor>
    void inscope(container *t, visitor &visit) const;   // the nodes Tab reaches: t's, or all
    bool within(container *t, const node *n) const;
    void reveal(node *n);           // scrolls the containers around n to show it
    void settle();                  // the application's focusing and blurring, made one focus
};

// Whether a node of l, or of the lists its containers show now, holds the keyboard (a focused
// box or control, an active text input).
bool haskeyboard(const std::vector<node *> &l);
// Takes the keyboard from every node of l and of the lists its containers show now.
void blur(const std::vector<node *> &l);
// Where n lies among l and the lists its containers show now: the number of containers around it
// (-1 when it is in none of those lists), what their passes add to its pos (shift), and the part
// of the screen their views leave it (clip; empty when there are none).
int placement(const std::vector<node *> &l, const node *n, Vector2 &shift, Rectangle &clip);
// The last container of l, or of the lists its containers show now, that traps the focus, or null.
container *trapping(const std::vector<node *> &l);
// Whether n is in a list that c shows now, or in those of the containers there.
bool inside(container *c, const node *n);

} // namespace vellix::nodes::twod

#endif
