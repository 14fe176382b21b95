// vellix/scenes/themes.hpp - ready-made light and dark themes, and the font that text appears in
//
//     vellix::theme *t = vellix::light();   // after InitWindow
//
// Both are complete: visible idle, hover and pressed colours for buttons and toggles, legible
// text on the box colour, an outline, a focus ring (buttonborder[1]) and a selection colour
// (textfieldbg) for the editing boxes, and a window background (windowbackground) for the
// full-window colored node behind everything. Their font is raylib's default font, which exists
// only while a window does, and they follow the window that is open now: light() and dark() fill
// it in, and so does every text node or editing box that draws with them, whenever the window has
// changed since (closed and opened again, the old default font is freed). Call light() and dark()
// after InitWindow (before, the theme keeps an empty font, which raylib draws in its default font
// but measures as zero); with no window open the font is emptied again. A copy of a ready-made
// theme holds the font by value: it follows the next window too, not the ones after that, so copy
// again after reopening. An application that wants another font assigns it to the theme's font
// itself and keeps it loaded; the engine then leaves it alone.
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

theme *light();                 // LIGHTTHEMECODE, its font that of the window open now
theme *dark();                  // DARKTHEMECODE, likewise

// The font that text set in f appears in, for measuring it as raylib draws it: f when it is a
// font of the application's own; raylib's default font of the window open now when f is empty
// (raylib draws such a font in its default font, yet measures it as zero) or is the default font
// of a window since closed (as a ready-made theme's is once that window closes; the ready-made
// themes are brought to the window open now on the way). With no window open: an empty font.
Font drawnfont(const Font &f);

extern theme *LIGHT;            // &LIGHTTHEMECODE
extern theme *DARK;             // &DARKTHEMECODE

} // namespace vellix

extern vellix::theme LIGHTTHEMECODE;
extern vellix::theme DARKTHEMECODE;

#endif
