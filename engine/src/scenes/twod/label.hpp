// vellix/scenes/twod/label.hpp - a label whose words wrap to its width
//
// The content is broken into lines at line feeds and, where a line would be wider than the
// label, at the last space that lets it fit; a word wider than the label on its own is broken
// between code points, so nothing is lost and nothing overflows (a line holds one code point at
// the least). The spaces at a wrap are dropped. Each line is aligned left, centred or right in
// the label's width. Lines that do not fit in the label's height wholly are not drawn. A width
// that is not positive (0, negative or NaN) wraps nothing: the lines break at line feeds only and
// align among themselves; a height that is not positive draws every line.
//
// The text is measured glyph by glyph as raylib draws it, in the theme's font or raylib's
// default font when the theme has none, and is UTF-8 (a broken byte measures and draws as '?').
// It is wrapped again only when the content, the width, the font, the font size or the spacing
// has changed since the last wrap, so a steady frame costs the drawing of its lines and a
// comparison, and allocates nothing. Theme colour: text. Disabled, it is dimmed.
#ifndef VELLIX_SCENES_TWOD_LABEL_HPP
#define VELLIX_SCENES_TWOD_LABEL_HPP

#include <raylib.h>
#include <vellix/scenes/nodes.hpp>
#include <vellix/scenes/twod/widget.hpp>

#include <cstddef>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace vellix::nodes::twod {

enum class align : unsigned char { LEFT, CENTRE, RIGHT };

struct label : widget {
    std::string content;
    float fs = 20.0f;               // font size
    float spacing = 1.0f;           // between letters
    float linespacing = 2.0f;       // between lines, beyond the font size
    align alignment = align::LEFT;

    label(Texture2D *tex, vellix::theme *look, float x, float y, float w, float h, std::string text,
          float fontsize, align how = align::LEFT)
    {
        place(tex, look, x, y, w, h);
        content = std::move(text);
        fs = fontsize;
        alignment = how;
    }

    void boot() override {}
    void tick() override {}
    void draw() override;           // wraps if anything it depends on changed, then draws
    void exit() override {}

    // The wrapped lines, wrapped first if needed.
    std::size_t lines();
    std::string_view line(std::size_t i);   // empty past the last line
    float linewidth(std::size_t i);         // in pixels; 0 past the last line
    float textheight();                     // of every line, drawn or not
    // How many times the content has been wrapped.
    std::size_t wraps() const noexcept { return wrapcount; }

private:
    struct span {
        std::size_t start;          // into laid
        std::size_t length;
        float width;
    };
    std::string laid;               // the lines one after another, each ended by a NUL for drawing
    std::vector<span> spans;
    float widest = 0.0f;

    // What the lines were made from.
    std::string wrappedcontent;
    float wrappedwidth = 0.0f, wrappedfs = 0.0f, wrappedspacing = 0.0f;
    Font wrappedfont{};
    bool wrappedonce = false;
    std::size_t wrapcount = 0;

    void update();                  // wraps when the lines are out of date
    void wrap(const Font &f);
    void addline(std::size_t from, std::size_t to, float width);
};

} // namespace vellix::nodes::twod

#endif
