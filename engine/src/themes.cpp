// The light and dark themes, and the font that text appears in. The themes are constant-initialised
// like the default theme; only their font is filled in at run time, with the default font of the
// window open now.
#include <vellix/scenes/themes.hpp>

#include <raylib.h>

#include <initializer_list>

constinit vellix::theme LIGHTTHEMECODE = {
    // Toggle: off grey, on blue; idle, hover, pressed.
    .booleanbutton = {{214, 214, 214, 255}, {196, 204, 214, 255}, {170, 182, 198, 255},
                      {0, 112, 210, 255}, {24, 132, 230, 255}, {0, 86, 168, 255}},
    .button = {{225, 225, 225, 255}, {205, 215, 230, 255}, {170, 190, 220, 255}},
    .booleantext = {{30, 30, 30, 255}, {30, 30, 30, 255}, {30, 30, 30, 255},
                    {255, 255, 255, 255}, {255, 255, 255, 255}, {255, 255, 255, 255}},
    .buttontext = {{30, 30, 30, 255}, {20, 20, 20, 255}, {10, 10, 10, 255}},
    .text = {30, 30, 30, 255},
    .buttonborder = {{160, 160, 160, 255}, {0, 112, 210, 255}, {0, 86, 168, 255}},
    .booleanborder = {{160, 160, 160, 255}, {120, 140, 170, 255}, {90, 110, 140, 255},
                      {0, 86, 168, 255}, {0, 86, 168, 255}, {0, 60, 120, 255}},
    .border = {160, 160, 160, 255},
    .background = {255, 255, 255, 255},
    .textfieldbg = {160, 200, 255, 255},
    .font = {0, 0, 0, {0, 0, 0, 0, 0}, nullptr, nullptr},
    .slider = {nullptr, 0, 0, 0, 0},
    .handle = {nullptr, 0, 0, 0, 0},
    .checkbox = {nullptr, 0, 0, 0, 0},
    .checkboxchecked = {nullptr, 0, 0, 0, 0},
    .tint = {225, 225, 225, 255},
};

constinit vellix::theme DARKTHEMECODE = {
    .booleanbutton = {{62, 62, 66, 255}, {78, 78, 84, 255}, {96, 96, 104, 255},
                      {38, 120, 200, 255}, {58, 140, 220, 255}, {28, 96, 170, 255}},
    .button = {{58, 58, 62, 255}, {76, 76, 84, 255}, {100, 100, 112, 255}},
    .booleantext = {{225, 225, 225, 255}, {235, 235, 235, 255}, {245, 245, 245, 255},
                    {255, 255, 255, 255}, {255, 255, 255, 255}, {255, 255, 255, 255}},
    .buttontext = {{225, 225, 225, 255}, {240, 240, 240, 255}, {255, 255, 255, 255}},
    .text = {230, 230, 230, 255},
    .buttonborder = {{96, 96, 104, 255}, {80, 160, 240, 255}, {58, 140, 220, 255}},
    .booleanborder = {{96, 96, 104, 255}, {110, 110, 120, 255}, {130, 130, 140, 255},
                      {58, 140, 220, 255}, {58, 140, 220, 255}, {80, 160, 240, 255}},
    .border = {96, 96, 104, 255},
    .background = {32, 32, 36, 255},
    .textfieldbg = {40, 90, 150, 255},
    .font = {0, 0, 0, {0, 0, 0, 0, 0}, nullptr, nullptr},
    .slider = {nullptr, 0, 0, 0, 0},
    .handle = {nullptr, 0, 0, 0, 0},
    .checkbox = {nullptr, 0, 0, 0, 0},
    .checkboxchecked = {nullptr, 0, 0, 0, 0},
    .tint = {58, 58, 62, 255},
};

namespace vellix {

constinit theme *LIGHT = &LIGHTTHEMECODE;
constinit theme *DARK = &DARKTHEMECODE;

namespace {

Font given{};   // the default font that the ready-made themes were last given (empty: none)

bool samefont(const Font &a, const Font &b)
{
    return a.texture.id == b.texture.id && a.glyphs == b.glyphs && a.recs == b.recs && a.baseSize == b.baseSize &&
           a.glyphCount == b.glyphCount && a.glyphPadding == b.glyphPadding;
}

// The ready-made themes to the default font now: where one holds no font, or the one it was
// given for an earlier window, it takes this one.
void follow(const Font &now)
{
    if (samefont(now, given)) return;
    for (theme *t : {&LIGHTTHEMECODE, &DARKTHEMECODE})
        if (t->font.texture.id == 0 || samefont(t->font, given)) t->font = now;
    given = now;
}

} // namespace

Font drawnfont(const Font &f)
{
    if (f.texture.id != 0 && !samefont(f, given)) return f;   // a font of the application's own
    // Read only while a window is open: after CloseWindow raylib's default font is freed.
    const Font now = IsWindowReady() ? GetFontDefault() : Font{};
    follow(now);
    return now;
}

theme *light()
{
    drawnfont(LIGHT->font);
    return LIGHT;
}

theme *dark()
{
    drawnfont(DARK->font);
    return DARK;
}

} // namespace vellix
