// tooltip: the rest over the target timed on GetTime, then a box kept inside the window
#include <vellix/scenes/scene.hpp>
#include <vellix/scenes/twod/container.hpp>
#include <vellix/scenes/twod/focus.hpp>
#include <vellix/scenes/twod/tooltip.hpp>
#include <vellix/scenes/twod/widget.hpp>

#include <algorithm>
#include <cmath>

namespace vellix::nodes::twod {

namespace {

constexpr float DRIFT = 3.0f;       // pointer motion that a rest allows before the text shows
constexpr float PAD = 4.0f;         // between the border and the letters
constexpr Vector2 OFFSET{12.0f, 18.0f};   // from the pointer to the box, clear of the cursor

bool anybuttondown()
{
    for (int b = MOUSE_BUTTON_LEFT; b <= MOUSE_BUTTON_BACK; b++)
        if (IsMouseButtonDown(b) || IsMouseButtonPressed(b)) return true;
    return false;
}

// Whether an open dialog (a container that traps the focus) lies over the target: one listed
// after the target node, or any one listed for a rectangle. What lies beneath takes no input.
bool beneathtrap(const vellix::scene *s, const node *target)
{
    if (!s) return false;
    auto from = s->nodes.begin();
    if (target && (from = std::find(s->nodes.begin(), s->nodes.end(), target)) != s->nodes.end()) ++from;
    for (auto it = from; it != s->nodes.end(); ++it)
        if (const auto *c = dynamic_cast<const container *>(*it); c && c->traps()) return true;
    return false;
}

} // namespace

bool tooltip::targetarea(Rectangle &out) const
{
    if (!target) {
        out = area;
        return true;
    }
    // Found by address only: a node that left the lists may be gone already.
    Vector2 d{};
    Rectangle clip{};
    const int depth = s ? placement(s->nodes, target, d, clip) : -1;
    if (depth < 0) return false;
    if (const auto *r = dynamic_cast<const rect *>(target)) {
        out = Rectangle{r->pos.x + d.x, r->pos.y + d.y, r->size.x, r->size.y};
    } else if (const auto *p = dynamic_cast<const node2d *>(target)) {
        out = Rectangle{p->pos.x + d.x, p->pos.y + d.y, 1.0f, 1.0f};
    } else {
        return false;
    }
    // Inside containers only the part that their views show: none for a child scrolled away.
    if (depth > 0) out = overlap(out, clip);
    // An open dialog takes the pointer from everything outside it.
    if (container *t = trapping(s->nodes); t && !inside(t, target)) out = Rectangle{0, 0, 0, 0};
    return true;
}

void tooltip::draw()
{
    const Vector2 mouse = GetMousePosition();
    Rectangle over{};
    const bool inside = targetarea(over) && CheckCollisionPointRec(mouse, over) && !beneathtrap(s, target);
    const double now = GetTime();

    if (!inside || guilocked()) {   // locked, nothing is hovered
        shown = resting = blocked = false;
        return;
    }
    if (blocked || anybuttondown()) {
        shown = resting = false;
        blocked = true;
        return;
    }
    if (!resting || (!shown && (std::fabs(mouse.x - restedat.x) > DRIFT || std::fabs(mouse.y - restedat.y) > DRIFT))) {
        resting = true;
        since = now;
        restedat = mouse;
    }
    // A NaN delay never shows; a negative one shows at once.
    if (!shown && now - since >= delay) {
        shown = true;
        place(mouse);
    }
    if (!shown || text.empty() || !theme || !(fs > 0.0f && fs < 1.0e4f)) return;

    DrawRectangleRec(at, theme->background);
    DrawRectangleLinesEx(at, 1, theme->border);
    DrawTextEx(textfont(theme), text.c_str(), Vector2{at.x + PAD, at.y + PAD}, fs, 1.0f, theme->text);
}

void tooltip::place(Vector2 mouse)
{
    const Vector2 m = text.empty() ? Vector2{0, 0} : MeasureTextEx(textfont(theme), text.c_str(), fs, 1.0f);
    const float w = m.x + 2 * PAD, h = m.y + 2 * PAD;
    const auto sw = static_cast<float>(GetScreenWidth()), sh = static_cast<float>(GetScreenHeight());
    float x = mouse.x + OFFSET.x, y = mouse.y + OFFSET.y;
    if (x + w > sw) x = sw - w;
    if (y + h > sh) y = mouse.y - h - 4.0f;   // above the pointer rather than under its tip
    // Larger than the window: its top-left corner stays in view.
    x = std::max(0.0f, x);
    y = std::max(0.0f, y);
    at = Rectangle{x, y, w, h};
}

} // namespace vellix::nodes::twod
