// label: greedy word wrapping into one buffer of lines, done again only when its inputs change
#include <vellix/scenes/twod/editor.hpp>
#include <vellix/scenes/twod/label.hpp>

#include <algorithm>
#include <cmath>
#include <cstring>

namespace vellix::nodes::twod {

namespace {

// Equal, with NaN equal to NaN: a NaN width must not count as a change in every frame.
bool same(float a, float b) { return a == b || (std::isnan(a) && std::isnan(b)); }

// Compares the texture id, the counts and the array pointers, not the glyphs behind them, so
// update can afford it on every call.
bool samefont(const Font &a, const Font &b)
{
    return a.texture.id == b.texture.id && a.baseSize == b.baseSize && a.glyphCount == b.glyphCount &&
           a.glyphs == b.glyphs && a.recs == b.recs;
}

// How far DrawTextEx moves on after one code point.
float advance(const Font &f, int cp, float fs, float spacing)
{
    if (!f.glyphs || !f.recs || f.baseSize <= 0) return 0.0f;
    const int i = GetGlyphIndex(f, cp);
    if (i < 0 || i >= f.glyphCount) return 0.0f;
    const float scale = fs / static_cast<float>(f.baseSize);
    // An advanceX of 0 means the glyph's own width, as in raylib's drawing; measured otherwise,
    // later positions would drift from what is drawn.
    const float adv = f.glyphs[i].advanceX != 0 ? static_cast<float>(f.glyphs[i].advanceX) : f.recs[i].width;
    return adv * scale + spacing;
}

} // namespace

void label::addline(std::size_t from, std::size_t to, float width)
{
    // Callers take off the spacing after the last letter, so an empty line arrives as minus the
    // spacing and is raised to 0.
    width = std::max(0.0f, width);
    spans.push_back(span{laid.size(), to - from, width});
    laid.append(content, from, to - from);
    // The NUL lets draw pass a pointer into laid straight to DrawTextEx. Spans hold offsets,
    // because laid may move as it grows.
    laid.push_back('\0');
    widest = std::max(widest, width);
}

void label::wrap(const Font &f)
{
    laid.clear();
    spans.clear();
    widest = 0.0f;
    laid.reserve(content.size() + 16);
    const float width = size.x;
    const bool bounded = width > 0.0f;          // false for NaN too
    const std::size_t n = content.size();
    std::size_t p = 0;                          // start of the paragraph
    // Runs at least once, so empty content gives one empty line, and so does a line feed at the
    // very end.
    while (true) {
        std::size_t end = content.find('\n', p);
        if (end == std::string::npos) end = n;
        // Positions are widths from the paragraph's start, so a line's width is a difference.
        std::size_t ls = p;
        float xls = 0.0f, x = 0.0f;
        std::size_t brk = std::string::npos, resume = p;   // the last run of spaces in the line
        float xbrk = 0.0f, xresume = 0.0f;
        bool inspaces = false;
        for (std::size_t i = p; i < end;) {
            std::size_t len = 1;
            char32_t cp = editor::decode(content, i, &len);
            if (cp == 0xFFFD && len == 1) cp = '?';   // as raylib decodes a broken byte
            const float adv = advance(f, static_cast<int>(cp), fs, spacing);
            if (cp == ' ') {
                // The first space of a run sets brk and the first code point after the run sets
                // resume, so a wrap drops the run whole. A space never starts a wrap itself and
                // may hang past the width.
                if (!inspaces) {
                    brk = i;
                    xbrk = x;
                    inspaces = true;
                }
            } else {
                if (inspaces) {
                    resume = i;
                    xresume = x;
                    inspaces = false;
                }
                // With advances of 10, spacing 1 and width 49, "ab cdef" overflows at 'e': 50 + 10
                // - 0 - 1 = 59. The line "ab" gets width 20 - 0 - 1 = 19, and the next starts at
                // 'c' with xls 30. It is a loop because what is left after a break at a space may
                // still be too wide; i > ls ends it with one code point in the line.
                while (bounded && i > ls && x + adv - xls - spacing > width) {
                    // Spaces at the line's very start are no place to break: that would add an
                    // empty line.
                    if (brk != std::string::npos && brk > ls) {
                        addline(ls, brk, xbrk - xls - spacing);
                        ls = resume;
                        xls = xresume;
                    } else {
                        addline(ls, i, x - xls - spacing);
                        ls = i;
                        xls = x;
                    }
                    brk = std::string::npos;
                }
            }
            x += adv;
            i += len;
        }
        addline(ls, end, x - xls - spacing);
        if (end >= n) break;
        p = end + 1;
    }
    // These are the inputs update compares. Alignment, height and line spacing are left out
    // because they don't affect where lines break.
    wrappedcontent = content;
    wrappedwidth = width;
    wrappedfs = fs;
    wrappedspacing = spacing;
    wrappedfont = f;
    wrappedonce = true;
    wrapcount++;
}

void label::update()
{
    const Font f = textfont(theme);
    // The content is compared last, as the costliest test.
    if (wrappedonce && same(wrappedwidth, size.x) && same(wrappedfs, fs) && same(wrappedspacing, spacing) &&
        samefont(wrappedfont, f) && wrappedcontent == content)
        return;
    wrap(f);
}

std::size_t label::lines()
{
    update();
    return spans.size();
}

std::string_view label::line(std::size_t i)
{
    update();
    if (i >= spans.size()) return {};
    // The view points into laid, so it holds only until the next wrap.
    return std::string_view(laid).substr(spans[i].start, spans[i].length);
}

float label::linewidth(std::size_t i)
{
    update();
    return i < spans.size() ? spans[i].width : 0.0f;
}

float label::textheight()
{
    update();
    if (spans.empty()) return 0.0f;
    // The last line has no gap below it: 3 lines at size 20 and line spacing 2 give 3 * 22 - 2 =
    // 64.
    return static_cast<float>(spans.size()) * (fs + linespacing) - linespacing;
}

void label::draw()
{
    update();
    const Font f = textfont(theme);
    const Color col = shade(theme->text);
    const float box = size.x > 0.0f ? size.x : widest;
    const float k = alignment == align::CENTRE ? 0.5f : alignment == align::RIGHT ? 1.0f : 0.0f;
    const bool limited = size.y > 0.0f;
    const float step = fs + linespacing;
    for (std::size_t i = 0; i < spans.size(); i++) {
        const float y = pos.y + static_cast<float>(i) * step;
        // With size 20, step 22 and height 50, the second line ends at 42 and is drawn; the third
        // would end at 64 and stops the loop.
        if (limited && y + fs > pos.y + size.y) break;
        if (spans[i].length == 0) continue;
        const float x = pos.x + (box - spans[i].width) * k;
        DrawTextEx(f, laid.c_str() + spans[i].start, Vector2{x, y}, fs, spacing, col);
    }
}

} // namespace vellix::nodes::twod
