// focus: one keyboard focus, Tab order, clicks, Enter and Space on a focused button, and its ring
#include <vellix/scenes/twod/focus.hpp>
#include <vellix/scenes/twod/widget.hpp>
#include <vellix/scenes/scene.hpp>
#include <vellix/scenes/twod/button.hpp>
#include <vellix/scenes/twod/textinput.hpp>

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

// By address only: a node that left the list may be gone, so it is never dereferenced.
bool focus::listed(const node *n) const
{
    return n && s && std::find(s->nodes.begin(), s->nodes.end(), n) != s->nodes.end();
}

void focus::set(node *n)
{
    if (!s) return;
    if (!listed(n) || !takes(n)) n = nullptr;
    for (node *o : s->nodes)
        if (bool *f = flagof(o)) *f = o == n;
    current = n;
}

void focus::move(int dir)
{
    if (!s) return;
    const std::size_t count = s->nodes.size();
    if (count == 0) return set(nullptr);
    // Where the walk starts: the focused node, or just outside the list.
    std::size_t at = count;
    for (std::size_t i = 0; i < count; i++)
        if (s->nodes[i] == current) at = i;
    for (std::size_t k = 1; k <= count; k++) {
        std::size_t i;
        if (dir > 0) i = at == count ? k - 1 : (at + k) % count;
        else i = at == count ? count - k : (at + count - k) % count;
        if (!takes(s->nodes[i])) continue;
        if (auto *w = dynamic_cast<widget *>(s->nodes[i]); w && w->disabled) continue;   // Tab passes it by
        set(s->nodes[i]);
        if (auto *f = dynamic_cast<focusable *>(s->nodes[i])) f->tabbedin();
        return;
    }
}

void focus::settle()
{
    if (!listed(current)) current = nullptr;
    node *fresh = nullptr;          // the first node focused by hand, other than current
    bool others = false;            // some node besides current holds the keyboard
    bool held = current && !flagof(current);   // a focused button holds it by being current
    for (node *n : s->nodes) {
        bool *f = flagof(n);
        if (!f || !*f) continue;
        if (n == current) {
            held = true;
            continue;
        }
        others = true;
        if (!fresh) fresh = n;
    }
    if (fresh) set(fresh);
    else if (!held) current = nullptr;
    else if (others) set(current);
}

void focus::framebegins(vellix::scene &scn)
{
    if (&scn == s && listed(this)) settle();
}

void focus::draw()
{
    if (!s) return;
    if (!listed(current)) current = nullptr;
    if (IsMouseButtonPressed(MOUSE_BUTTON_LEFT)) {
        // The nodes before this one took the click by their own rules: the box or text input
        // that holds the keyboard now, or the button under the pointer, gets the focus; the one
        // drawn last (on top) wins, and a click on nothing focuses nothing.
        node *hit = nullptr;
        for (node *n : s->nodes) {
            if (bool *f = flagof(n); f && *f) hit = n;
            if (auto *b = dynamic_cast<button *>(n); b && b->hover) hit = n;
        }
        set(hit);
    } else {
        settle();
    }

    const bool shift = IsKeyDown(KEY_LEFT_SHIFT) || IsKeyDown(KEY_RIGHT_SHIFT);
    if (IsKeyPressed(KEY_TAB) || IsKeyPressedRepeat(KEY_TAB)) move(shift ? -1 : 1);

    auto *b = dynamic_cast<button *>(current);
    if (!b) return;
    if ((IsKeyPressed(KEY_ENTER) || IsKeyPressed(KEY_KP_ENTER) || IsKeyPressed(KEY_SPACE)) && b->func) b->func();
    // The callback may have taken the button off the list (and deleted it): draw the ring only
    // around one that is still there.
    if (!listed(b)) {
        current = nullptr;
        return;
    }
    DrawRectangleLinesEx(Rectangle{b->pos.x - 3, b->pos.y - 3, b->size.x + 6, b->size.y + 6}, 2,
                         theme->buttonborder[1]);
}

} // namespace vellix::nodes::twod
