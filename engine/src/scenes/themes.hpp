// vellix/scenes/themes.hpp - ready-made light and dark themes
//
//     vellix::theme *t = vellix::light();   // after InitWindow
//
// Both are complete: visible idle, hover and pressed colours for buttons and toggles, legible
// text on the box colour, an outline, a focus ring (buttonborder[1]) and a selection colour
// (textfieldbg) for the editing boxes, and a window background (windowbackground) for the
// full-window colored node behind everything. Their font is raylib's default font, which exists only
// once a window does: light() and dark() fill it in when a window is open and the theme's font
// is still empty, so call them after InitWindow (before, the theme keeps an empty font, which
// raylib draws in its default font but measures as zero). An application that wants another
// font assigns it to the theme's font itself and keeps it loaded.
//
// The themes are modifiable globals, like DEFAULTTHEMECODE: a change shows in every node that
// points to them from the next frame on.
#ifndef VELLIX_SCENES_THEMES_HPP
#define VELLIX_SCENES_THEMES_HPP

#include <raylib.h>
#include <vellix/scenes/nodes.hpp>

namespace vellix {

// The colour in which the editing boxes draw their placeholder: the theme's text colour at two
// thirds of its alpha. At half, no text colour would read at 4.5:1 on a light box (black at
// half alpha on white is 3.95:1).
constexpr Color placeholdercolor(const theme &t)
{
    return Color{t.text.r, t.text.g, t.text.b, static_cast<unsigned char>(t.text.a * 2 / 3)};
}

theme *light();                 // LIGHTTHEMECODE, its font filled in once a window exists
theme *dark();                  // DARKTHEMECODE, likewise

extern theme *LIGHT;            // &LIGHTTHEMECODE
extern theme *DARK;             // &DARKTHEMECODE

} // namespace vellix

extern vellix::theme LIGHTTHEMECODE;
extern vellix::theme DARKTHEMECODE;

#endif
