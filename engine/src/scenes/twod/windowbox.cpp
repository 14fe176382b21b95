// windowbox: dragging, closing, the frame and the children below the title bar
#include <vellix/scenes/twod/windowbox.hpp>
#include <vellix/scenes/twod/icon.hpp>

#include <algorithm>

namespace vellix::nodes::twod {

namespace {
// Negative sizes count as nothing, so the rectangles worked out below never get a negative width
// or height.
float size0(float v) { return std::max(0.0f, finiteor(v, 0)); }
} // namespace

// The bar is never taller than the box: a titleheight of 30 in a box 20 high gives 20, which
// leaves view() a height of 0 rather than -10.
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

void windowbox::draw()
{
    const Vector2 m = GetMousePosition();
    const Rectangle titlebar{pos.x, pos.y, size0(size.x), bar()};
    const Rectangle x = closebutton();
    if (!inert() && IsMouseButtonPressed(MOUSE_BUTTON_LEFT) && CheckCollisionPointRec(m, titlebar)) {
        // The close button lies inside the title bar, so it is tested first and a press on it
        // never starts a drag.
        if (CheckCollisionPointRec(m, x)) {
            if (onclose) onclose();
            return;                 // closing may have deleted this box
        }
        dragging = true;
        // The offset keeps the box from jumping to the pointer: pressed at (110, 105) with the box
        // at (100, 100), grab is (10, 5), and a pointer at (150, 125) then puts the box at (140,
        // 120).
        grab = Vector2{m.x - pos.x, m.y - pos.y};
    }
    if (dragging && (inert() || !IsMouseButtonDown(MOUSE_BUTTON_LEFT))) dragging = false;
    if (dragging && !pointerhidden()) pos = Vector2{m.x - grab.x, m.y - grab.y};

    const Rectangle whole{pos.x, pos.y, size0(size.x), size0(size.y)};
    const Rectangle top{pos.x, pos.y, whole.width, bar()};
    // Worked out again because the drag may have moved pos since x was taken.
    const Rectangle close = closebutton();
    DrawRectangleRec(whole, shade(theme->background));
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
    DrawRectangleLinesEx(whole, 1, shade(theme->border));
    drawshown();
}

} // namespace vellix::nodes::twod
