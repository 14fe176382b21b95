// windowbox: dragging, closing, the frame and the children below the title bar
#include <vellix/scenes/twod/windowbox.hpp>
#include <vellix/scenes/twod/icon.hpp>

#include <algorithm>

namespace vellix::nodes::twod {

namespace {
float size0(float v) { return std::max(0.0f, finiteor(v, 0)); }
} // namespace

float windowbox::bar() const { return std::min(size0(titleheight), size0(size.y)); }

Rectangle windowbox::view() const
{
    return Rectangle{pos.x, pos.y + bar(), size0(size.x), size0(size.y) - bar()};
}

Rectangle windowbox::closebutton() const
{
    const float b = std::min(bar(), size0(size.x));
    return Rectangle{pos.x + size0(size.x) - b, pos.y, b, b};
}

Rectangle windowbox::whole() const { return Rectangle{pos.x, pos.y, size0(size.x), size0(size.y)}; }

void windowbox::framebegins(vellix::scene &scn)
{
    covering = false;
    const auto at = std::find(scn.nodes.begin(), scn.nodes.end(), this);
    if (at == scn.nodes.end()) return;
    // Read before any box hides it: a dialog's watcher may have taken the pointer already, and
    // then it is not over this box.
    const Vector2 m = GetMousePosition();
    if (!dragging && !CheckCollisionPointRec(m, whole())) return;
    for (auto it = at + 1; it != scn.nodes.end(); ++it) {
        if (const auto *w = dynamic_cast<const windowbox *>(*it); w && CheckCollisionPointRec(m, w->whole())) return;
        if (const auto *c = dynamic_cast<const container *>(*it); c && c->traps()) return;
    }
    hidepointer(true);
    covering = true;
}

void windowbox::tick()
{
    if (covering) hidepointer(false);
    tickshown();
}

void windowbox::draw()
{
    if (covering) hidepointer(false);
    const Vector2 m = GetMousePosition();
    const Rectangle titlebar{pos.x, pos.y, size0(size.x), bar()};
    const Rectangle x = closebutton();
    if (!inert() && IsMouseButtonPressed(MOUSE_BUTTON_LEFT) && CheckCollisionPointRec(m, titlebar)) {
        if (CheckCollisionPointRec(m, x)) {
            if (onclose) onclose();
            return;                 // closing may have deleted this box
        }
        dragging = true;
        grab = Vector2{m.x - pos.x, m.y - pos.y};
    }
    if (dragging && (inert() || !IsMouseButtonDown(MOUSE_BUTTON_LEFT))) dragging = false;
    if (dragging && !pointerhidden()) pos = Vector2{m.x - grab.x, m.y - grab.y};

    const Rectangle box = whole();
    const Rectangle top{pos.x, pos.y, box.width, bar()};
    const Rectangle close = closebutton();
    DrawRectangleRec(box, shade(theme->background));
    // The bar's letters and the cross take the label colour that goes with what lies beneath them.
    const int state = dragging ? 2 : 0;
    const bool overclose = !inert() && CheckCollisionPointRec(m, close);
    DrawRectangleRec(top, shade(theme->button[state]));
    if (overclose) DrawRectangleRec(close, shade(theme->button[1]));
    const float inset = close.width * 0.3f;
    drawicon(icons::CROSS, Rectangle{close.x + inset, close.y + inset, close.width - 2 * inset, close.height - 2 * inset},
             shade(theme->buttontext[overclose ? 1 : state]));
    const Font f = textfont(theme);
    const Vector2 t = MeasureTextEx(f, title.c_str(), size0(fs), 1.0f);
    DrawTextEx(f, title.c_str(), Vector2{pos.x + 8, pos.y + (top.height - t.y) * 0.5f}, size0(fs), 1.0f,
               shade(theme->buttontext[state]));
    DrawRectangleLinesEx(box, 1, shade(theme->border));
    drawshown();
}

} // namespace vellix::nodes::twod
