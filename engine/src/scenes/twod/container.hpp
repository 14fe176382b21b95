// vellix/scenes/twod/container.hpp - nodes that hold nodes: the interface that the scroll box,
// tab bar, window box and dialog share
//
// A container holds ordered lists of child nodes (childlist: nodes() is the vector), owned by the
// application as a scene's nodes are. It hands boot and exit
// to every child, tick and draw to the children shown now, with a scene's guarantees: a child
// taken off during a pass is not visited after, one added joins from the next pass, and a steady
// pass allocates nothing.
//
// Children keep their pos in the container's content coordinates: (0, 0) is the top-left of its
// content area (below a title bar or tabs, before scrolling). While a child is ticked or drawn
// the container adds its shift() to the child's pos (when the child is a node2d) and takes it
// off again, so that widgets, which read the pointer themselves and draw and clip in screen
// coordinates, need to know nothing of containers. Containers nest: a child container's own pos
// is shifted by its parent's while it hands its passes on. A child that takes itself off the list
// during its own pass keeps the shifted pos (it may be gone, so it is not touched again).
//
// Drawing is clipped to the container's view with raylib's scissor, intersected with the clip of
// the containers around it. raylib's scissor does not nest, and an editing box inside sets its
// own and ends it: after each child is drawn, the container's clip is set again, so the siblings
// after a box stay clipped (a box half out of view clips to its own rectangle while it draws).
// Outside the container's view the children see no pointer: while they are passed with the
// pointer outside that view, raylib's mouse offset moves it far away (SetMouseOffset), so a child
// scrolled out of view is neither hovered nor clicked. The offset is put back to (0, 0): an
// application that sets its own mouse offset should not use containers.
//
// The focus node (focus.hpp) walks into the lists shown now, in their list position: Tab reaches
// the children, a click on one focuses it, and a child Tab focuses is brought into view.
#ifndef VELLIX_SCENES_TWOD_CONTAINER_HPP
#define VELLIX_SCENES_TWOD_CONTAINER_HPP

#include <raylib.h>
#include <vellix/scenes/nodes.hpp>
#include <vellix/scenes/scene.hpp>
#include <vellix/scenes/twod/rect.hpp>

#include <cstddef>
#include <vector>

namespace vellix::nodes::twod {

struct container;

// One list of children. The list lives on the heap: when its owner is destroyed during a pass over
// it (a child's callback deleted the container), it is emptied and freed once that pass is over.
class childlist {
public:
    childlist();
    ~childlist();
    childlist(const childlist &) = delete;
    childlist &operator=(const childlist &) = delete;

    std::vector<node *> &nodes() { return list->nodes; }
    const std::vector<node *> &nodes() const { return list->nodes; }
    vellix::scene *scene() { return list; }

private:
    vellix::scene *list;
};

struct container {
    container() = default;
    container(const container &) = delete;
    container &operator=(const container &) = delete;
    virtual ~container();

    // The k-th list whose nodes take part now (ticked, drawn, reached by Tab and clicks), null
    // after the last one or when nothing is shown.
    virtual childlist *shown(std::size_t k) = 0;
    // Every list, shown or not, for boot and exit; null after the last.
    virtual childlist *held(std::size_t k) { return shown(k); }
    // What a child's pos is shifted by while it is passed: where the content's origin lies.
    virtual Vector2 shift() const { return Vector2{0, 0}; }
    // The view, where children are drawn and see the pointer, in the container's coordinates.
    virtual Rectangle view() const = 0;
    // Bring r (in content coordinates) into view: Tab focused a child there.
    virtual void reveal(Rectangle r) { (void)r; }
    // While true, the focus stays among this container's children (Tab cycles there).
    virtual bool traps() const { return false; }

    // The pointer hidden from the nodes passed from now on (moved far away) or shown again;
    // answers whether it was hidden before.
    static bool hidepointer(bool away);
    static bool pointerhidden();
    // This frame's wheel, taken by the innermost node under the pointer that used it (a scroll
    // box, a list that scrolled, a value box that stepped), so that the scroll boxes around it,
    // which read the wheel after their children, leave it alone.
    static void takewheel();
    static bool wheeltaken();

protected:
    // Each answers false when a child destroyed this container during the pass: the caller
    // must then return at once, touching no member.
    bool bootheld();
    bool exitheld();
    bool tickshown();
    bool drawshown();              // clipped to view(), the pointer hidden outside it

private:
    struct passmark {
        passmark *prev;
        bool alive = true;
    };
    passmark *marks = nullptr;      // the passes over this container under way, innermost first
    template <class op>
    bool handon(bool all, op &&f);
};

// Clips what is drawn next to r, within the clip of the containers drawn now (raylib's scissor
// does not nest, so a widget that clips part of itself asks here); endclip() gives theirs back,
// or none outside containers.
void beginclip(Rectangle r);
void endclip();

// The finite part of v, else fallback: how containers read sizes and scrolls.
inline float finiteor(float v, float fallback) { return v == v && v - v == 0 ? v : fallback; }

// Where a and b overlap (an empty rectangle where they do not).
inline Rectangle overlap(Rectangle a, Rectangle b)
{
    const float x0 = a.x > b.x ? a.x : b.x, y0 = a.y > b.y ? a.y : b.y;
    const float x1 = a.x + a.width < b.x + b.width ? a.x + a.width : b.x + b.width;
    const float y1 = a.y + a.height < b.y + b.height ? a.y + a.height : b.y + b.height;
    return Rectangle{x0, y0, x1 > x0 ? x1 - x0 : 0, y1 > y0 ? y1 - y0 : 0};
}

} // namespace vellix::nodes::twod

#endif
