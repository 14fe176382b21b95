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

// The font the label is measured and drawn in: an empty one as it is (measured as zero), a
// ready-made theme's as the window open now has it.
Font labelfont(const vellix::theme &look)
{
    return look.font.texture.id != 0 ? drawnfont(look.font) : look.font;
}

struct placed {
    Rectangle icon;                 // empty when there is none
    Vector2 text;
};

// The icon and a label of size tsize centred together on the button, with a gap between them.
placed centred(Vector2 pos, Vector2 size, icons glyph, float fsize, Vector2 tsize)
{
    const bool shown = glyph < icons::COUNT && fsize > 0;
    const float side = shown ? fsize : 0.0f, gap = shown && tsize.x > 0 ? fsize * 0.3f : 0.0f;
    const float left = pos.x + (size.x - side - gap - tsize.x) * 0.5f;
    return placed{Rectangle{left, pos.y + (size.y - side) * 0.5f, side, side},
                  Vector2{left + side + gap, pos.y + (size.y - tsize.y) * 0.5f}};
}

} // namespace

Rectangle labeledbutton::iconbox() const
{
    const float fsize = static_cast<float>(fs);
    return centred(pos, size, glyph, fsize, MeasureTextEx(labelfont(*theme), label.c_str(), fsize, 1.0f)).icon;
}

void labeledbutton::draw()
{
    button::draw();
    txc = shade(statecolor(theme->buttontext, theme->booleantext));
    const float fsize = static_cast<float>(fs);
    const Font font = labelfont(*theme);
    const placed at = centred(pos, size, glyph, fsize, MeasureTextEx(font, label.c_str(), fsize, 1.0f));
    if (at.icon.width > 0) drawicon(glyph, at.icon, txc);
    DrawTextEx(font, label.c_str(), at.text, fsize, 1.0f, txc);
}

} // namespace vellix::nodes::twod
