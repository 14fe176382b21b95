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

    if (CheckCollisionPointRec(mouse, Rectangle{pos.x, pos.y, size.x, size.y})) {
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

    c = statecolor(theme->button, theme->booleanbutton);
    if (texture)
        DrawTexture(*texture, toint(pos.x), toint(pos.y), c);
    else
        DrawRectangle(toint(pos.x), toint(pos.y), toint(size.x), toint(size.y), c);
}

void labeledbutton::draw()
{
    button::draw();
    txc = statecolor(theme->buttontext, theme->booleantext);
    const float fsize = static_cast<float>(fs);
    // An empty font is measured as it is (zero); a ready-made theme's, as the window open now has it.
    const Font font = theme->font.texture.id != 0 ? drawnfont(theme->font) : theme->font;
    const Vector2 tsize = MeasureTextEx(font, label.c_str(), fsize, 1.0f);
    const Vector2 tpos{pos.x + (size.x - tsize.x) * 0.5f, pos.y + (size.y - tsize.y) * 0.5f};
    DrawTextEx(font, label.c_str(), tpos, fsize, 1.0f, txc);
}

} // namespace vellix::nodes::twod
