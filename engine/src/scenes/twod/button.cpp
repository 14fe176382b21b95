// button and labeledbutton: input, callback, state colour and body, then the centred label
#include <vellix/scenes/twod/button.hpp>
#include <vellix/scenes/themes.hpp>
#include <vellix/toint.hpp>

#include <murmel/term.hpp>

namespace vellix::nodes::twod {

void button::draw()
{
    // On a high-DPI display the render size differs from the screen size that the pointer is
    // reported in; scale the pointer into render coordinates before testing it.
    Vector2 mouse = GetMousePosition();
    const float wstretch = static_cast<float>(GetScreenWidth()) / static_cast<float>(GetRenderWidth());
    const float hstretch = static_cast<float>(GetScreenHeight()) / static_cast<float>(GetRenderHeight());
    mouse.x /= wstretch;
    mouse.y /= hstretch;

    murmel::echo("render:\nwidth:%i  height:%i\n\nscreen:\nwidth:%i  height:%i\n\n\n", GetRenderWidth(),
                 GetRenderHeight(), GetScreenWidth(), GetScreenHeight());
    murmel::echo("stretch:\nwidth:%f  height:%f\n\nmouse:\nwidth:%f  height:%f", static_cast<double>(wstretch),
                 static_cast<double>(hstretch), static_cast<double>(mouse.x), static_cast<double>(mouse.y));

    if (disabled) pressed = false;
    if (!inert() && CheckCollisionPointRec(mouse, Rectangle{pos.x, pos.y, size.x, size.y})) {
        hover = true;
        if (IsMouseButtonPressed(MOUSE_BUTTON_LEFT)) {
            pressed = true;
            if (func) func();
        } else {
            pressed = false;
        }
    } else {
        // pressed stays as it is until the pointer is back over the button.
        hover = false;
    }

    c = shade(statecolor(theme->button, theme->booleanbutton));
    if (texture)
        DrawTexture(*texture, toint(pos.x), toint(pos.y), c);
    else
        DrawRectangle(toint(pos.x), toint(pos.y), toint(size.x), toint(size.y), c);
}

namespace {

// The room an icon takes left of a label of width textwidth: the icon's side and the gap after it.
Vector2 iconroom(icons glyph, float fsize, float textwidth)
{
    if (glyph >= icons::COUNT || !(fsize > 0)) return Vector2{0, 0};
    return Vector2{fsize, textwidth > 0 ? fsize * 0.3f : 0.0f};
}

// The font the label is measured and drawn in: an empty one as it is (measured as zero), a
// ready-made theme's as the window open now has it.
Font labelfont(const vellix::theme &look)
{
    return look.font.texture.id != 0 ? drawnfont(look.font) : look.font;
}

} // namespace

Rectangle labeledbutton::iconbox() const
{
    const float fsize = static_cast<float>(fs);
    const float tw = MeasureTextEx(labelfont(*theme), label.c_str(), fsize, 1.0f).x;
    const Vector2 room = iconroom(glyph, fsize, tw);
    if (room.x <= 0) return Rectangle{pos.x, pos.y, 0, 0};
    return Rectangle{pos.x + (size.x - room.x - room.y - tw) * 0.5f, pos.y + (size.y - room.x) * 0.5f, room.x, room.x};
}

void labeledbutton::draw()
{
    button::draw();
    txc = shade(statecolor(theme->buttontext, theme->booleantext));
    const float fsize = static_cast<float>(fs);
    const Font font = labelfont(*theme);
    const Vector2 tsize = MeasureTextEx(font, label.c_str(), fsize, 1.0f);
    // The icon and the label are centred together.
    const Vector2 room = iconroom(glyph, fsize, tsize.x);
    const float left = pos.x + (size.x - room.x - room.y - tsize.x) * 0.5f;
    if (room.x > 0) drawicon(glyph, Rectangle{left, pos.y + (size.y - room.x) * 0.5f, room.x, room.x}, txc);
    const Vector2 tpos{left + room.x + room.y, pos.y + (size.y - tsize.y) * 0.5f};
    DrawTextEx(font, label.c_str(), tpos, fsize, 1.0f, txc);
}

} // namespace vellix::nodes::twod
