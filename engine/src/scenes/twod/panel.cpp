// panel, groupbox, statusbar: fills, outlines and one line of text each
#include <vellix/scenes/twod/panel.hpp>
#include <vellix/scenes/twod/container.hpp>

#include <algorithm>

namespace vellix::nodes::twod {

// Without a title the size is 0, which makes draw skip the bar. A titleheight of 30 in a panel 20
// high gives a bar of 20.
Rectangle panel::titlebar() const
{
    if (title.empty()) return Rectangle{pos.x, pos.y, 0, 0};
    const float w = std::max(0.0f, finiteor(size.x, 0)), h = std::max(0.0f, finiteor(size.y, 0));
    return Rectangle{pos.x, pos.y, w, std::min(h, std::max(0.0f, finiteor(titleheight, 0)))};
}

void panel::draw()
{
    c = shade(theme->background);
    DrawRectangleRec(bounds(), c);
    const Rectangle bar = titlebar();
    if (bar.width > 0 && bar.height > 0) {
        DrawRectangleRec(bar, shade(theme->button[0]));
        const Font f = textfont(theme);
        const float fsize = std::max(0.0f, finiteor(fs, 0));
        const Vector2 t = MeasureTextEx(f, title.c_str(), fsize, 1.0f);
        DrawTextEx(f, title.c_str(), Vector2{bar.x + std::max(0.0f, finiteor(padding, 0)), bar.y + (bar.height - t.y) * 0.5f},
                   fsize, 1.0f, shade(theme->buttontext[0]));
    }
    // The outline comes last so that neither the background nor the title bar covers it.
    DrawRectangleLinesEx(bounds(), 1, shade(theme->border));
}

void groupbox::draw()
{
    const Color line = shade(theme->border);
    const float w = std::max(0.0f, size.x), h = std::max(0.0f, size.y);
    // bottom and right are where the one-pixel lines start, just inside the box: a left of 10 and
    // a width of 200 put right at 209.
    const float top = pos.y, bottom = pos.y + h - 1, left = pos.x, right = pos.x + w - 1;
    if (!(w > 0.0f && h > 0.0f)) return;
    // Sides and bottom, then the top on either side of the title.
    DrawRectangleRec(Rectangle{left, top, 1, h}, line);
    DrawRectangleRec(Rectangle{right, top, 1, h}, line);
    DrawRectangleRec(Rectangle{left, bottom, w, 1}, line);
    // With no title both ends of the gap stay at left, so the first top piece has no width and the
    // second spans the whole box.
    float gapfrom = left, gapto = left;
    if (!title.empty()) {
        const Font f = textfont(theme);
        const Vector2 t = MeasureTextEx(f, title.c_str(), fs, 1.0f);
        // The title never reaches past the right edge's padding.
        gapfrom = std::min(left + padding, right);
        // With left 10, padding 8, a text width of 50 and right at 209, the gap runs from 18 to
        // 76. The text starts at 22 and ends at 72, half a padding clear on each side.
        gapto = std::min(gapfrom + t.x + padding, right);
        // Half the text's height lies above pos.y, so the title is centred on the top line and
        // reaches outside the box.
        DrawTextEx(f, title.c_str(), Vector2{gapfrom + padding * 0.5f, top - t.y * 0.5f}, fs, 1.0f, shade(theme->text));
    }
    DrawRectangleRec(Rectangle{left, top, gapfrom - left, 1}, line);
    DrawRectangleRec(Rectangle{gapto, top, right + 1 - gapto, 1}, line);
}

void statusbar::draw()
{
    c = shade(theme->button[0]);
    DrawRectangleRec(bounds(), c);
    DrawRectangleRec(Rectangle{pos.x, pos.y, std::max(0.0f, size.x), 1}, shade(theme->border));
    // The fill and the top line are already drawn, so an empty text still leaves a plain bar.
    if (text.empty()) return;
    const Font f = textfont(theme);
    const Vector2 t = MeasureTextEx(f, text.c_str(), fs, 1.0f);
    DrawTextEx(f, text.c_str(), Vector2{pos.x + padding, pos.y + (size.y - t.y) * 0.5f}, fs, 1.0f,
               shade(theme->buttontext[0]));
}

} // namespace vellix::nodes::twod
