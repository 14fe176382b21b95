// checkbox: a flip on a click or Space, then the box, its mark and the label
#include <vellix/scenes/twod/checkbox.hpp>
#include <vellix/scenes/twod/icon.hpp>

#include <algorithm>
#include <cmath>

namespace vellix::nodes::twod {

Rectangle checkbox::box() const
{
    // NaN and negative heights give an empty square rather than a NaN one.
    const float side = size.y > 0 ? std::min(size.y, std::max(0.0f, size.x)) : 0.0f;
    return Rectangle{pos.x, pos.y, side, side};
}

void checkbox::draw()
{
    bool flip = pressedhere();
    if (haskeys() && IsKeyPressed(KEY_SPACE)) flip = true;
    if (flip) {
        checked = !checked;
        if (onchange) onchange();
    }

    const Rectangle b = box();
    const bool lit = focused || hovered();
    c = shade(checked ? theme->booleanbutton[3] : theme->background);
    DrawRectangleRec(b, c);
    DrawRectangleLinesEx(b, 1, shade(ink(lit ? theme->buttonborder[1] : theme->border, *theme)));
    if (checked) {
        const float inset = b.width * 0.15f;
        drawicon(icons::CHECK, Rectangle{b.x + inset, b.y + inset, b.width - 2 * inset, b.height - 2 * inset},
                 shade(ink(theme->booleantext[3], *theme)));
    }
    if (!label.empty()) {
        const Vector2 at{b.x + b.width + std::max(4.0f, fs * 0.4f), pos.y + (b.height - fs) * 0.5f};
        DrawTextEx(textfont(theme), label.c_str(), at, fs, 1.0f, shade(theme->text));
    }
}

} // namespace vellix::nodes::twod
