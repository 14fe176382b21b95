// text and textfield: building result, and the two ways of drawing a string with its box
#include <vellix/scenes/twod/text.hpp>
#include <vellix/scenes/themes.hpp>
#include <vellix/scenes/twod/widget.hpp>
#include <vellix/toint.hpp>

#include <algorithm>
#include <cmath>
#include <cstring>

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
    built = content;
    buildresult();
}

void text::tick()
{
    sync();
    if (resultstale) buildresult();
}

bool text::sync()
{
    if (content == built) return false;
    built.assign(content);
    resultstale = true;
    lay.valid = false;
    return true;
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
    resultstale = false;
}

bool text::keyed(const Font &measured, float spacing) const
{
    return lay.valid && lay.texture == measured.texture.id && lay.glyphs == measured.glyphs &&
           lay.recs == measured.recs && lay.count == measured.glyphCount && lay.base == measured.baseSize &&
           lay.fs == fs && lay.spacing == spacing;
}

Vector2 text::measurecontent(const Font &measured, float spacing)
{
    if (content.size() <= LARGE) return MeasureTextEx(measured, content.c_str(), fs, spacing);
    sync();
    // raylib's line spacing cannot be read, only measured: a line feed alone shows it.
    if (keyed(measured, spacing) && (lay.feeds == 0 || (lay.lines && MeasureTextEx(measured, "\n", fs, spacing).y == lay.probe)))
        return lay.size;
    lay.size = MeasureTextEx(measured, content.c_str(), fs, spacing);
    index(measured, spacing);
    return lay.size;
}

// The key of the measurement, and where the lines start. The line spacing is the one that gives
// both what a line feed alone measures and, summed over the line feeds as raylib sums it, the
// height measured; the reach covers every glyph's offsets, padding and size.
void text::index(const Font &measured, float spacing)
{
    lay.valid = true;
    lay.texture = measured.texture.id;
    lay.glyphs = measured.glyphs;
    lay.recs = measured.recs;
    lay.count = measured.glyphCount;
    lay.base = measured.baseSize;
    lay.fs = fs;
    lay.spacing = spacing;
    lay.lines = false;
    lay.marks.clear();
    lay.marky.clear();
    lay.end = std::strlen(content.c_str());
    lay.feeds = static_cast<std::size_t>(std::count(content.begin(), content.begin() + static_cast<std::ptrdiff_t>(lay.end), '\n'));
    if (!measured.glyphs || !measured.recs || measured.glyphCount <= 0 || measured.baseSize <= 0 || !(lay.size.y > 0) ||
        !(spacing >= 0.0f))
        return;
    const float scale = fs / static_cast<float>(measured.baseSize);
    float reach = 0;
    for (int i = 0; i < measured.glyphCount; i++) {
        const GlyphInfo &g = measured.glyphs[i];
        const Rectangle &r = measured.recs[i];
        if (g.advanceX < 0) return;   // a pen that runs backwards: drawn whole
        const float pad = 2.0f * static_cast<float>(measured.glyphPadding);
        reach = std::max({reach, std::abs(static_cast<float>(g.offsetX)) + r.width + pad,
                          std::abs(static_cast<float>(g.offsetY)) + r.height + pad});
    }
    lay.reach = reach * scale + 1.0f;
    if (!std::isfinite(lay.reach)) return;
    int found = 0;
    bool ok = lay.feeds == 0;
    if (!ok) {
        // A line feed alone measures fs plus one line step; the whole height must agree too.
        const float probe = MeasureTextEx(measured, "\n", fs, spacing).y;
        const double guess = std::round(static_cast<double>(probe) - 2.0 * fs);
        if (!(std::abs(guess) < 1e7)) return;
        for (int d : {0, -1, 1}) {
            const int ls = static_cast<int>(guess) + d;
            const float step = fs + static_cast<float>(ls);
            float one = fs, h = fs;
            one += step;
            for (std::size_t i = 0; i < lay.feeds; i++) h += step;
            if (one == probe && h == lay.size.y && step > 0) {
                found = ls;
                ok = true;
                break;
            }
        }
    }
    if (!ok) return;
    lay.linespacing = found;
    lay.probe = fs;
    lay.probe += fs + static_cast<float>(found);
    const float step = fs + static_cast<float>(found);
    float dy = 0;
    for (std::size_t at = 0, line = 0;; line++) {
        if (line % MARK == 0) {
            lay.marks.push_back(at);
            lay.marky.push_back(dy);
        }
        const void *feed = std::memchr(content.data() + at, '\n', lay.end - at);
        if (!feed) break;
        at = static_cast<std::size_t>(static_cast<const char *>(feed) - content.data()) + 1;
        dy += step;
    }
    lay.lines = true;
}

void text::drawcontent(const Font &font, const Font &measured, Vector2 at, float spacing, Color tint)
{
    if (content.size() <= LARGE || !keyed(measured, spacing) || !lay.lines) {
        DrawTextEx(font, content.c_str(), at, fs, spacing, tint);
        return;
    }
    Rectangle v = view;
    if (!(v.width > 0) || !(v.height > 0))
        v = Rectangle{0, 0, static_cast<float>(std::max(GetScreenWidth(), GetRenderWidth())),
                      static_cast<float>(std::max(GetScreenHeight(), GetRenderHeight()))};
    const float step = fs + static_cast<float>(lay.linespacing), reach = lay.reach;
    const float top = v.y, bottom = v.y + v.height, right = v.x + v.width;
    // The last mark whose line lies above the view, then line by line.
    const auto first = std::upper_bound(lay.marky.begin(), lay.marky.end(), top - reach - at.y);
    const std::size_t m = first == lay.marky.begin() ? 0 : static_cast<std::size_t>(first - lay.marky.begin()) - 1;
    std::size_t start = lay.marks[m];
    float dy = lay.marky[m];
    for (;;) {
        const float y = at.y + dy;
        if (y - reach >= bottom) break;
        const void *feed = std::memchr(content.data() + start, '\n', lay.end - start);
        const std::size_t end = feed ? static_cast<std::size_t>(static_cast<const char *>(feed) - content.data()) : lay.end;
        if (y + reach > top) drawline(font, measured, start, end, Vector2{at.x, y}, spacing, tint, right);
        if (!feed) break;
        start = end + 1;
        dy += step;
    }
}

// One line from its start, as far as a glyph's ink can reach right.
void text::drawline(const Font &font, const Font &measured, std::size_t start, std::size_t end, Vector2 at,
                    float spacing, Color tint, float right)
{
    const float scale = fs / static_cast<float>(measured.baseSize);
    const char *s = content.c_str();
    float x = 0;
    std::size_t cut = start;
    while (cut < end && at.x + x - lay.reach < right) {
        int len = 0;
        const int cp = GetCodepointNext(s + cut, &len);
        cut += static_cast<std::size_t>(len > 0 ? len : 1);
        const int k = GetGlyphIndex(measured, cp);
        const GlyphInfo &g = measured.glyphs[k];
        x += g.advanceX == 0 ? measured.recs[k].width * scale + spacing : static_cast<float>(g.advanceX) * scale + spacing;
    }
    if (cut > end) cut = end;
    if (cut == start) return;
    scratch.assign(s + start, cut - start);
    DrawTextEx(font, scratch.c_str(), at, fs, spacing, tint);
}

Color text::paint(Color col) const { return faded ? dimmed(col) : col; }

void text::draw()
{
    // The box is measured in the font the letters appear in; an empty font is drawn as it is.
    const Font measured = drawnfont(theme->font);
    const Font &font = theme->font.texture.id != 0 ? measured : theme->font;
    Vector2 minsize = measurecontent(measured, 1.0f);
    Vector2 charsize = MeasureTextEx(measured, " ", fs, 1.0f);
    float ratio = charsize.y < charsize.x ? ratioof(charsize.x, minsize.x) : ratioof(charsize.y, minsize.y);
    float p = 2.0f * ratio;
    int minh = toint(std::max(minsize.y, size.y));
    int minw = toint(std::max(minsize.x, size.x));
    DrawRectangle(toint(pos.x - charsize.x), toint(pos.y - charsize.y), toint(minw + p), toint(minh + p),
                  paint(theme->background));
    drawcontent(font, measured, pos, 1.0f, paint(theme->text));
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
    Vector2 minsize = measurecontent(measured, spacing);
    // The space glyph's longer side over its shorter side.
    float ratio = charsize.y < charsize.x ? ratioof(charsize.x, charsize.y) : ratioof(charsize.y, charsize.x);
    float po = 5.0f * ratio;
    int minh = toint(std::max(minsize.y, size.y));
    int minw = toint(std::max(minsize.x, size.x));
    double grow = static_cast<double>(po) * 1.1;
    DrawRectangle(toint(p.x - po * 0.5f), toint(p.y - po * 0.5f), toint(static_cast<double>(minw) + grow),
                  toint(static_cast<double>(minh) + grow), paint(c));
    drawcontent(font, measured, p, spacing, paint(txc));
}

} // namespace vellix::nodes::twod
