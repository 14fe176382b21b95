// focus: one keyboard focus, Tab order, clicks, Enter and Space on a focused button, and its ring
#include <vellix/scenes/twod/focus.hpp>
#include <vellix/scenes/twod/widget.hpp>
#include <vellix/scenes/scene.hpp>
#include <vellix/scenes/twod/button.hpp>
#include <vellix/scenes/twod/textinput.hpp>
#include <vellix/scenes/twod/container.hpp>

#include "../../toint.hpp"

#include <algorithm>

namespace vellix::nodes::twod {

namespace {

// The flag by which a node takes the keyboard: an editing box's focused, a text input's active;
// null for buttons and every other node.
bool *flagof(node *n)
{
    if (auto *f = dynamic_cast<focusable *>(n)) return &f->focused;
    if (auto *t = dynamic_cast<textinput *>(n)) return &t->active;
    if (auto *t = dynamic_cast<textinputfield *>(n)) return &t->active;
    return nullptr;
}

} // namespace

bool focus::takes(node *n)
{
    return flagof(n) != nullptr || dynamic_cast<button *>(n) != nullptr;
}

namespace {

constexpr int DEEPEST = 16;          // containers nested deeper than this are not walked into

// Every node of l that takes part now, in Tab order: each container's shown lists follow it.
// visit(n) answers false to stop the walk; so does walk.
template <class visitor>
bool walk(const std::vector<node *> &l, visitor &visit, int depth = 0)
{
    for (node *n : l) {
        if (!visit(n)) return false;
        auto *c = depth < DEEPEST ? dynamic_cast<container *>(n) : nullptr;
        if (!c) continue;
        for (std::size_t k = 0; childlist *cl = c->shown(k); k++)
            if (!walk(cl->nodes(), visit, depth + 1)) return false;
    }
    return true;
}

// The containers from l down to target, outermost first; their count, or -1 when target is not
// there.
int pathto(const std::vector<node *> &l, const node *target, container **path, int depth = 0)
{
    for (node *n : l) {
        if (n == target) return depth;
        auto *c = depth < DEEPEST ? dynamic_cast<container *>(n) : nullptr;
        if (!c) continue;
        path[depth] = c;
        for (std::size_t k = 0; childlist *cl = c->shown(k); k++)
            if (int d = pathto(cl->nodes(), target, path, depth + 1); d >= 0) return d;
    }
    return -1;
}

} // namespace

int placement(const std::vector<node *> &l, const node *n, Vector2 &shift, Rectangle &clip)
{
    container *path[DEEPEST + 1];
    const int depth = pathto(l, n, path);
    shift = Vector2{0, 0};
    clip = Rectangle{0, 0, 0, 0};
    for (int i = 0; i < depth; i++) {
        Rectangle v = path[i]->view();
        v.x += shift.x;
        v.y += shift.y;
        clip = i == 0 ? v : overlap(clip, v);
        const Vector2 d = path[i]->shift();
        shift.x += d.x;
        shift.y += d.y;
    }
    return depth;
}

container *trapping(const std::vector<node *> &l)
{
    container *t = nullptr;
    auto seek = [&](node *o) {
        if (auto *c = dynamic_cast<container *>(o); c && c->traps()) t = c;
        return true;
    };
    walk(l, seek);
    return t;
}

bool inside(container *c, const node *n)
{
    bool found = false;
    auto seek = [&](node *o) { return !(found = o == n); };
    for (std::size_t k = 0; childlist *cl = c->shown(k); k++)
        if (!walk(cl->nodes(), seek)) break;
    return found;
}

bool haskeyboard(const std::vector<node *> &l)
{
    bool held = false;
    auto seek = [&held](node *n) {
        if (bool *f = flagof(n); f && *f) held = true;
        return !held;
    };
    walk(l, seek);
    return held;
}

void blur(const std::vector<node *> &l)
{
    auto off = [](node *n) {
        if (bool *f = flagof(n)) *f = false;
        if (auto *g = dynamic_cast<focusable *>(n)) g->letgo();
        return true;
    };
    walk(l, off);
}

// By address only: a node that left the lists may be gone, so it is never dereferenced.
bool focus::listed(const node *n) const
{
    if (!n || !s) return false;
    bool found = false;
    auto seek = [&](node *o) { return !(found = o == n); };
    walk(s->nodes, seek);
    return found;
}

container *focus::trap() const
{
    return s ? trapping(s->nodes) : nullptr;
}

template <class visitor>
void focus::inscope(container *t, visitor &visit) const
{
    if (!t) {
        walk(s->nodes, visit);
        return;
    }
    for (std::size_t k = 0; childlist *cl = t->shown(k); k++)
        if (!walk(cl->nodes(), visit)) return;
}

bool focus::within(container *t, const node *n) const
{
    return t ? inside(t, n) : listed(n);
}

void focus::set(node *n)
{
    if (!s) return;
    if (!listed(n) || !takes(n)) n = nullptr;
    auto mark = [n](node *o) {
        if (bool *f = flagof(o)) *f = o == n;
        return true;
    };
    walk(s->nodes, mark);
    current = n;
}

void focus::move(int dir)
{
    if (!s) return;
    container *t = trap();
    // One walk: the first and last nodes that take part, and those just before and after current.
    node *first = nullptr, *last = nullptr, *before = nullptr, *after = nullptr;
    bool passed = false;
    auto seek = [&](node *n) {
        if (n == current) {
            passed = true;
            return true;
        }
        if (!takes(n)) return true;
        if (auto *w = dynamic_cast<widget *>(n); w && w->disabled) return true;   // Tab passes it by
        if (!first) first = n;
        last = n;
        if (!passed) before = n;
        else if (!after) after = n;
        return true;
    };
    inscope(t, seek);
    node *to = nullptr;
    if (dir > 0) to = passed && after ? after : first;
    else to = passed && before ? before : last;
    if (!to) return set(passed ? current : nullptr);
    set(to);
    if (auto *f = dynamic_cast<focusable *>(to)) f->tabbedin();
    reveal(to);
}

void focus::reveal(node *n)
{
    container *path[DEEPEST + 1];
    const int depth = pathto(s->nodes, n, path);
    auto *r = dynamic_cast<rect *>(n);
    if (depth <= 0 || !r) return;
    Rectangle box{r->pos.x, r->pos.y, r->size.x, r->size.y};
    for (int i = depth - 1; i >= 0; i--) {
        path[i]->reveal(box);
        const Vector2 d = path[i]->shift();
        box.x += d.x;
        box.y += d.y;
    }
}

void focus::settle()
{
    if (!listed(current)) current = nullptr;
    if (auto *w = dynamic_cast<widget *>(current); w && w->disabled) {   // disabled while focused: lets go
        if (bool *f = flagof(current)) *f = false;
        current = nullptr;
    }
    container *t = trap();
    if (t && current && !within(t, current)) {   // a dialog opened: nothing beneath keeps it
        if (bool *f = flagof(current)) *f = false;
        current = nullptr;
    }
    node *fresh = nullptr;          // the first node focused by hand, other than current
    bool others = false;            // some node besides current holds the keyboard
    bool held = current && !flagof(current);   // a focused button holds it by being current
    auto seek = [&](node *n) {
        bool *f = flagof(n);
        if (!f || !*f) return true;
        if (n == current) {
            held = true;
            return true;
        }
        others = true;
        if (!fresh && (!t || within(t, n))) fresh = n;
        return true;
    };
    walk(s->nodes, seek);
    if (fresh) set(fresh);
    else if (!held) current = nullptr;
    else if (others) set(current);
    if (t && !current) move(1);     // the focus stays inside while it traps
}

void focus::framebegins(vellix::scene &scn)
{
    if (&scn == s && listed(this)) settle();
}

void focus::draw()
{
    if (!s) return;
    if (!listed(current)) current = nullptr;
    if (guilocked()) {
        // Locked: neither clicks nor keys move the focus; only the application's focusing counts.
        settle();
    } else if (IsMouseButtonPressed(MOUSE_BUTTON_LEFT)) {
        // The nodes before this one took the click by their own rules: the box or text input
        // that holds the keyboard now, or the button under the pointer, gets the focus; the one
        // drawn last (on top) wins, and a click on nothing focuses nothing.
        node *hit = nullptr;
        auto seek = [&hit](node *n) {
            if (bool *f = flagof(n); f && *f) hit = n;
            if (auto *b = dynamic_cast<button *>(n); b && b->hover) hit = n;
            return true;
        };
        container *t = trap();
        inscope(t, seek);
        // A click beside a dialog leaves its focus where it was.
        set(hit ? hit : t ? current : nullptr);
        if (!hit) settle();
    } else {
        settle();
    }

    const bool shift = IsKeyDown(KEY_LEFT_SHIFT) || IsKeyDown(KEY_RIGHT_SHIFT);
    const bool ctrl = IsKeyDown(KEY_LEFT_CONTROL) || IsKeyDown(KEY_RIGHT_CONTROL);   // Ctrl+Tab: tab bars'
    if (!guilocked() && !ctrl && (IsKeyPressed(KEY_TAB) || IsKeyPressedRepeat(KEY_TAB))) move(shift ? -1 : 1);

    auto *b = dynamic_cast<button *>(current);
    if (!b) return;
    if (!b->inert() && (IsKeyPressed(KEY_ENTER) || IsKeyPressed(KEY_KP_ENTER) || IsKeyPressed(KEY_SPACE)) && b->func) b->func();
    // The callback may have taken the button off the list (and deleted it): draw the ring only
    // around one that is still there.
    if (!listed(b)) {
        current = nullptr;
        return;
    }
    // Inside containers the button lies where their shifts put it, clipped to their views.
    Vector2 at{};
    Rectangle clip{};
    const int depth = placement(s->nodes, b, at, clip);
    at.x += b->pos.x;
    at.y += b->pos.y;
    if (depth > 0) BeginScissorMode(toint(clip.x), toint(clip.y), toint(std::max(0.0f, clip.width)),
                                    toint(std::max(0.0f, clip.height)));
    DrawRectangleLinesEx(Rectangle{at.x - 3, at.y - 3, b->size.x + 6, b->size.y + 6}, 2, theme->buttonborder[1]);
    if (depth > 0) EndScissorMode();
}

} // namespace vellix::nodes::twod
