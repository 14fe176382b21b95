// text and textfield: building result, and the two ways of drawing a string with its box
#include <vellix/scenes/twod/text.hpp>
#include <vellix/scenes/themes.hpp>
#include <vellix/toint.hpp>

#include <algorithm>

namespace vellix::nodes::twod {

namespace {

// A margin ratio whose divisor was measured as zero (an empty content) has no finite value;
// such a box takes the ratio 1, so that no NaN or infinity reaches the box arithmetic.
float ratioof(float num, float den)
{
    return den != 0.0f ? num / den : 1.0f;
}

} // namespace

text::text(Texture2D *texture, vellix::theme *theme, float x, float y, float w, float h, float fsize,
           std::string txt)
{
    c = FIELDBOX;
    fs = fsize;
    content = std::move(txt);
    pos = {x, y};
    size = {w, h};
    this->texture = texture;
    this->theme = theme;
    buildresult();
}

void text::buildresult()
{
    // One pass over content, a run between line feeds at a time. Once the strings' storage is
    // large enough this allocates nothing.
    auto feeds = static_cast<std::string::size_type>(std::count(content.begin(), content.end(), '\n'));
    result.clear();
    result.reserve(content.size() + feeds);
    for (std::string::size_type at = 0; at < content.size();) {
        auto feed = content.find('\n', at);
        if (feed == std::string::npos) feed = content.size();
        result.append(content, at, feed - at);
        if (feed < content.size()) result.append("\\n", 2);
        at = feed + 1;
    }
}

bool text::resultcurrent() const
{
    std::string::size_type r = 0;
    for (const char ch : content) {
        if (ch == '\n') {
            if (result.compare(r, 2, "\\n", 2) != 0) return false;
            r += 2;
        } else {
            if (r >= result.size() || result[r] != ch) return false;
            r++;
        }
    }
    return r == result.size();
}

void text::draw()
{
    // The box is measured in the font the letters appear in; an empty font is drawn as it is.
    const Font measured = drawnfont(theme->font);
    const Font &font = theme->font.texture.id != 0 ? measured : theme->font;
    Vector2 minsize = MeasureTextEx(measured, content.c_str(), fs, 1.0f);
    Vector2 charsize = MeasureTextEx(measured, " ", fs, 1.0f);
    float ratio = charsize.y < charsize.x ? ratioof(charsize.x, minsize.x) : ratioof(charsize.y, minsize.y);
    float p = 2.0f * ratio;
    int minh = toint(std::max(minsize.y, size.y));
    int minw = toint(std::max(minsize.x, size.x));
    DrawRectangle(toint(pos.x - charsize.x), toint(pos.y - charsize.y), toint(minw + p), toint(minh + p),
                  theme->background);
    DrawTextEx(font, content.c_str(), pos, fs, 1.0f, theme->text);
}

void textfield::draw()
{
    Vector2 p = pos;
    const Font measured = drawnfont(theme->font);
    const Font &font = theme->font.texture.id != 0 ? measured : theme->font;
    const bool glyphs = font.texture.id != 0;
    Vector2 charsize = MeasureTextEx(measured, " ", fs, 0.0f);
    // Half a space of the theme's font: raylib measures a font without glyph texture as zero.
    float spacing = glyphs ? charsize.x * 0.5f : 0.0f;
    Vector2 minsize = MeasureTextEx(measured, content.c_str(), fs, spacing);
    // The space glyph's longer side over its shorter side.
    float ratio = charsize.y < charsize.x ? ratioof(charsize.x, charsize.y) : ratioof(charsize.y, charsize.x);
    float po = 5.0f * ratio;
    int minh = toint(std::max(minsize.y, size.y));
    int minw = toint(std::max(minsize.x, size.x));
    double grow = static_cast<double>(po) * 1.1;
    DrawRectangle(toint(p.x - po * 0.5f), toint(p.y - po * 0.5f), toint(static_cast<double>(minw) + grow),
                  toint(static_cast<double>(minh) + grow), c);
    DrawTextEx(font, content.c_str(), p, fs, spacing, txc);
}

} // namespace vellix::nodes::twod
