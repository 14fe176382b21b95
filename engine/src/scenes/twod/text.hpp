// vellix/scenes/twod/text.hpp - text boxes and text fields: strings measured and drawn in the
// theme's font
#ifndef VELLIX_SCENES_TWOD_TEXT_HPP
#define VELLIX_SCENES_TWOD_TEXT_HPP

#include <raylib.h>
#include <vellix/scenes/nodes.hpp>
#include <vellix/scenes/twod/rect.hpp>

#include <cstddef>
#include <string>
#include <utility>
#include <vector>

namespace vellix::nodes::twod {

// A string drawn at pos in the theme's font and text colour, over a box in the theme's
// background colour that is at least size plus a margin. The texture is stored, never drawn.
// Line feeds in content start new lines.
//
// A content longer than LARGE bytes costs what shows of it: its measurement is kept until the
// content, the font, the size or raylib's line spacing changes, and only its lines that reach
// view are drawn, each up to where it leaves view on the right (one DrawTextEx per line, at the
// very position the whole string would put it). A shorter one is measured and drawn whole in
// every frame.
struct text : virtual tinted {
protected:
    bool faded = false;         // every colour drawn at half its alpha (a disabled text input)
    Color paint(Color col) const;   // col as drawn: faded or not
    std::string result;         // content with every line feed written as backslash and n; kept in step by tick

public:
    float fs = 20.0f;           // font size of every text call
    Color txc{0, 0, 0, 255};    // letters of a text field (text itself draws in the theme's text colour)
    std::string content;        // what is measured and drawn
    // Where a long content can be seen, in the coordinates the node draws in; empty (the
    // default): the screen. Set it when the node is drawn under a 2-D camera or into a render
    // texture larger than the screen.
    Rectangle view{0, 0, 0, 0};

    static constexpr std::size_t LARGE = 4096;

    // Box colour of a text field, given to c by the constructors: light, so that black letters
    // on it stay legible on a white scene.
    static constexpr Color FIELDBOX{230, 230, 230, 255};

    text() { c = FIELDBOX; }
    text(Texture2D *texture, vellix::theme *theme, float x, float y, float w, float h, float fsize,
         std::string txt);

    void boot() override {}
    void tick() override;
    void draw() override;
    void exit() override {}

protected:
    void buildresult();         // result from content in one pass, into result's own storage
    // MeasureTextEx of content in measured (the font its letters appear in), kept for a long one.
    Vector2 measurecontent(const Font &measured, float spacing);
    // DrawTextEx of content at at, of what reaches view for a long one; measurecontent first.
    void drawcontent(const Font &font, const Font &measured, Vector2 at, float spacing, Color tint);

private:
    // What result and the measurement were made from. Compared with content by tick and by a
    // long content's draw: one memcmp, where walking result against content byte by byte cost
    // fifty times as much.
    std::string built;
    bool resultstale = false;   // built changed in draw; tick rebuilds result
    bool sync();                // built = content where they differ; true then

    // The measurement of a long content, and where its lines start.
    struct layout {
        bool valid = false;
        unsigned int texture = 0;
        const GlyphInfo *glyphs = nullptr;
        const Rectangle *recs = nullptr;
        int count = 0, base = 0;
        float fs = 0, spacing = 0;
        Vector2 size{};                     // MeasureTextEx of built
        std::size_t end = 0;                // where raylib stops reading: the first NUL, or the size
        std::size_t feeds = 0;
        bool lines = false;                 // the lines below are known: drawn by view
        int linespacing = 0;                // raylib's, as the measurement shows it
        float probe = 0;                    // what MeasureTextEx gives "\n" with that line spacing
        float reach = 0;                    // no glyph's ink lies farther from its pen position
        std::vector<std::size_t> marks;     // the first byte of every MARK-th line
        std::vector<float> marky;           // its offset below the first line, summed as raylib sums it
    };
    static constexpr std::size_t MARK = 64;
    layout lay;
    std::string scratch;                    // one line of a long content, for DrawTextEx
    bool keyed(const Font &measured, float spacing) const;
    void index(const Font &measured, float spacing);
    void drawline(const Font &font, const Font &measured, std::size_t start, std::size_t end, Vector2 at,
                  float spacing, Color tint, float right);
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
