// The light and dark themes, and the font that text appears in. The themes are constant-initialised
// like the default theme; only their font is filled in at run time, with the default font of the
// window open now.
//
// The colours meet WCAG 2.x contrast (tests/unit/theme.cpp computes it): 4.5:1 for every text
// on what it is drawn on, the placeholder and text on the selection included; 3:1 for the
// outline of a box against the box and the window, the focus ring against that outline, and the
// selection against the box; and for the widgets (the same test lists their pairs) 4.5:1 for
// their labels and titles on each state's fill, 3:1 for check marks, fills, dots and scroll
// thumbs against what they lie on, 3:1 for disabled text at half alpha. The light theme is made
// for a window between (231, 231, 231) and white, the dark one for a window between black and
// (48, 48, 48).
#include <vellix/scenes/themes.hpp>

#include <raylib.h>

#include <initializer_list>

constinit vellix::theme LIGHTTHEMECODE = {
    // Toggle: off grey, on blue; idle, hover, pressed.
    // White on blue reads at 4.5:1 only on a blue that dark: hover darkens rather than lightens.
    .booleanbutton = {{214, 214, 214, 255}, {196, 204, 214, 255}, {170, 182, 198, 255},
                      {0, 102, 204, 255}, {0, 90, 180, 255}, {0, 70, 140, 255}},
    .button = {{225, 225, 225, 255}, {205, 215, 230, 255}, {170, 190, 220, 255}},
    .booleantext = {{30, 30, 30, 255}, {30, 30, 30, 255}, {30, 30, 30, 255},
                    {255, 255, 255, 255}, {255, 255, 255, 255}, {255, 255, 255, 255}},
    .buttontext = {{30, 30, 30, 255}, {20, 20, 20, 255}, {10, 10, 10, 255}},
    .text = {30, 30, 30, 255},
    // [1] is the focus ring: dark, as the grey outline it replaces sits near the middle.
    .buttonborder = {{128, 128, 128, 255}, {0, 45, 128, 255}, {0, 70, 140, 255}},
    .booleanborder = {{128, 128, 128, 255}, {120, 140, 170, 255}, {90, 110, 140, 255},
                      {0, 70, 140, 255}, {0, 70, 140, 255}, {0, 45, 128, 255}},
    .border = {128, 128, 128, 255},
    .background = {255, 255, 255, 255},
    // The selection: dark enough to show on white, light enough for the text on it.
    .textfieldbg = {96, 146, 226, 255},
    .font = {0, 0, 0, {0, 0, 0, 0, 0}, nullptr, nullptr},
    .slider = {nullptr, 0, 0, 0, 0},
    .handle = {nullptr, 0, 0, 0, 0},
    .checkbox = {nullptr, 0, 0, 0, 0},
    .checkboxchecked = {nullptr, 0, 0, 0, 0},
    .tint = {225, 225, 225, 255},
    .windowbackground = {236, 238, 242, 255},
};

constinit vellix::theme DARKTHEMECODE = {
    .booleanbutton = {{54, 54, 58, 255}, {78, 78, 84, 255}, {96, 96, 104, 255},
                      {28, 106, 190, 255}, {40, 112, 196, 255}, {24, 84, 156, 255}},
    .button = {{58, 58, 62, 255}, {76, 76, 84, 255}, {100, 100, 112, 255}},
    .booleantext = {{225, 225, 225, 255}, {235, 235, 235, 255}, {245, 245, 245, 255},
                    {255, 255, 255, 255}, {255, 255, 255, 255}, {255, 255, 255, 255}},
    .buttontext = {{225, 225, 225, 255}, {240, 240, 240, 255}, {255, 255, 255, 255}},
    .text = {245, 245, 245, 255},
    // [1] is the focus ring: pale, as the grey outline it replaces sits near the middle.
    // [0] is the scroll thumbs' colour: light enough to show on the tracks (button[0]).
    .buttonborder = {{140, 140, 148, 255}, {190, 224, 255, 255}, {58, 140, 220, 255}},
    .booleanborder = {{122, 122, 128, 255}, {110, 110, 120, 255}, {130, 130, 140, 255},
                      {58, 140, 220, 255}, {58, 140, 220, 255}, {190, 224, 255, 255}},
    .border = {122, 122, 128, 255},
    .background = {24, 24, 27, 255},
    // Between what shows on the box (3:1) and what the text on it still reads on (4.5:1).
    .textfieldbg = {45, 105, 190, 255},
    .font = {0, 0, 0, {0, 0, 0, 0, 0}, nullptr, nullptr},
    .slider = {nullptr, 0, 0, 0, 0},
    .handle = {nullptr, 0, 0, 0, 0},
    .checkbox = {nullptr, 0, 0, 0, 0},
    .checkboxchecked = {nullptr, 0, 0, 0, 0},
    .tint = {58, 58, 62, 255},
    .windowbackground = {12, 12, 14, 255},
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
