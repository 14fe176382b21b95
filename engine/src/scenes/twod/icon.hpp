// vellix/scenes/twod/icon.hpp - a small set of icons drawn with raylib's shapes at any size and
// colour: the drawing function and an icon node
//
// Each icon is designed on a square and drawn in the largest square centred in the rectangle it
// is given, so it stays sharp at any size and takes any colour: drawicon serves buttons, list
// rows and the node below alike. A rectangle that is empty, negative, not finite or a million
// pixels or more across, or an icon value outside the set, draws nothing.
#ifndef VELLIX_SCENES_TWOD_ICON_HPP
#define VELLIX_SCENES_TWOD_ICON_HPP

#include <raylib.h>
#include <vellix/scenes/nodes.hpp>
#include <vellix/scenes/twod/widget.hpp>

namespace vellix::nodes::twod {

enum class icons : unsigned char {
    ARROWLEFT,
    ARROWRIGHT,
    ARROWUP,
    ARROWDOWN,
    CHECK,
    CROSS,
    PLUS,
    MINUS,
    FOLDER,
    FILE,
    GEAR,
    SEARCH,
    COUNT,                          // how many there are; not an icon
};

// Draws one icon in the square centred in box. Allocates nothing.
void drawicon(icons which, Rectangle box, Color col);

// An icon as a node: drawn in the theme's text colour, or in c when built with a colour.
struct icon : widget {
    icons which = icons::CHECK;
    bool themed = false;            // colour from the theme's text (true) or from c

    icon(Texture2D *tex, vellix::theme *look, float x, float y, float w, float h, icons shape)
    {
        place(tex, look, x, y, w, h);
        which = shape;
        themed = look != nullptr;
    }
    icon(Texture2D *tex, Color col, float x, float y, float w, float h, icons shape)
    {
        place(tex, nullptr, x, y, w, h);
        c = col;
        which = shape;
    }

    void boot() override {}
    void tick() override {}
    void draw() override;
    void exit() override {}
};

} // namespace vellix::nodes::twod

#endif
