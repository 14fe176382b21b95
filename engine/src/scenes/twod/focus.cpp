// focus: Tab order, clicks, Enter and Space on a focused button, and its ring
#include <vellix/scenes/twod/focus.hpp>
#include <vellix/scenes/scene.hpp>
#include <vellix/scenes/twod/button.hpp>

namespace vellix::nodes::twod {

bool focus::takes(node *n)
{
    return dynamic_cast<focusable *>(n) != nullptr || dynamic_cast<button *>(n) != nullptr;
}

void focus::set(node *n)
{
    for (node *o : s->nodes)
        if (auto *f = dynamic_cast<focusable *>(o)) f->focused = o == n;
    current = n;
}

void focus::move(int dir)
{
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
        set(s->nodes[i]);
        if (auto *f = dynamic_cast<focusable *>(s->nodes[i])) f->tabbedin();
        return;
    }
}

void focus::draw()
{
    if (!s) return;
    // A box that took a click this frame (or lost it) tells by its focused flag; a click on a
    // button focuses that button, anywhere else nothing.
    if (IsMouseButtonPressed(MOUSE_BUTTON_LEFT)) {
        node *hitnode = nullptr;
        for (node *n : s->nodes) {
            if (auto *f = dynamic_cast<focusable *>(n); f && f->focused) hitnode = n;
            if (auto *b = dynamic_cast<button *>(n); b && b->hover) hitnode = n;
        }
        set(hitnode);
    } else if (auto *f = dynamic_cast<focusable *>(current); f && !f->focused) {
        current = nullptr;
    }

    const bool shift = IsKeyDown(KEY_LEFT_SHIFT) || IsKeyDown(KEY_RIGHT_SHIFT);
    if (IsKeyPressed(KEY_TAB) || IsKeyPressedRepeat(KEY_TAB)) move(shift ? -1 : 1);

    auto *b = dynamic_cast<button *>(current);
    if (!b) return;
    if ((IsKeyPressed(KEY_ENTER) || IsKeyPressed(KEY_KP_ENTER) || IsKeyPressed(KEY_SPACE)) && b->func) b->func();
    DrawRectangleLinesEx(Rectangle{b->pos.x - 3, b->pos.y - 3, b->size.x + 6, b->size.y + 6}, 2,
                         theme->buttonborder[1]);
}

} // namespace vellix::nodes::twod
