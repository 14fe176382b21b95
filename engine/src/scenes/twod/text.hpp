// vellix/scenes/twod/text.hpp - text boxes and text fields: strings measured and drawn in the
// theme's font
#ifndef VELLIX_SCENES_TWOD_TEXT_HPP
#define VELLIX_SCENES_TWOD_TEXT_HPP

#include <raylib.h>
#include <vellix/scenes/nodes.hpp>
#include <vellix/scenes/twod/rect.hpp>

#include <string>
#include <utility>

namespace vellix::nodes::twod {

// A string drawn at pos in the theme's font and text colour, over a box in the theme's
// background colour that is at least size plus a margin. The texture is stored, never drawn.
// Line feeds in content start new lines.
struct text : tinted {
protected:
    std::string result;         // content with every line feed written as backslash and n; kept in step by tick

public:
    float fs = 20.0f;           // font size of every text call
    Color txc{0, 0, 0, 255};    // letters of a text field (text itself draws in the theme's text colour)
    std::string content;        // what is measured and drawn

    // Box colour of a text field, given to c by the constructors: light, so that black letters
    // on it stay legible on a white scene.
    static constexpr Color FIELDBOX{230, 230, 230, 255};

    text() { c = FIELDBOX; }
    text(Texture2D *texture, vellix::theme *theme, float x, float y, float w, float h, float fsize,
         std::string txt);

    void boot() override {}
    void tick() override { if (!resultcurrent()) buildresult(); }
    void draw() override;
    void exit() override {}

protected:
    void buildresult();         // result from content in one pass, into result's own storage
    bool resultcurrent() const; // result is what content gives: one linear walk, no copy
};

// The same data drawn as a field: the margin follows the shape of the font's space glyph, the
// letters are spaced by half a space, and the node's own c and txc colour box and letters.
struct textfield : text {
    textfield() = default;
    textfield(Texture2D *tex, vellix::theme *look, float x, float y, float w, float h, float fsize,
              std::string txt)
        : text(tex, look, x, y, w, h, fsize, std::move(txt))
    {
    }

    void boot() override {}
    void tick() override { text::tick(); }
    void draw() override;
    void exit() override {}
};

} // namespace vellix::nodes::twod

#endif
