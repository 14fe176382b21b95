// tabbar: tabs, switching by pointer and keys, and the shown page
#include <vellix/scenes/twod/tabbar.hpp>

#include <algorithm>

namespace vellix::nodes::twod {

namespace {
float size0(float v) { return std::max(0.0f, finiteor(v, 0)); }
} // namespace

// Each page is its own allocation, so the returned reference stays good when later pages are
// added. The current index is not touched.
tabbar::page &tabbar::add(std::string title)
{
    pages.push_back(std::make_unique<page>());
    pages.back()->title = std::move(title);
    return *pages.back();
}

void tabbar::show(int i)
{
    if (i == current) return;
    // Blur comes before the assignment because shown(0) looks up the page through current. The
    // callback runs last and sees the new index.
    if (childlist *left = shown(0)) blur(left->nodes());
    current = i;
    if (onchange) onchange();
}

childlist *tabbar::shown(std::size_t k)
{
    const int at = inrange(current, pages.size());
    return k == 0 && at >= 0 ? &pages[static_cast<std::size_t>(at)]->children : nullptr;
}

// Capped at the box's height so that view never gets a negative one: tabheight 30 in a box 20 high
// gives a strip of 20 and an empty page.
float tabbar::strip() const { return std::min(size0(tabheight), size0(size.y)); }

Rectangle tabbar::view() const
{
    const float t = strip();
    return Rectangle{pos.x, pos.y + t, size0(size.x), size0(size.y) - t};
}

// Tabs lie end to end, so each one's left edge is the sum of the widths before it: with padding
// 10, titles 40 and 60 wide put tab 1 at pos.x + 60, 80 wide. An index past the end gives an empty
// rectangle after the last tab.
Rectangle tabbar::tab(std::size_t i) const
{
    const Font f = textfont(theme);
    const float pad = size0(padding);
    float x = pos.x;
    for (std::size_t k = 0; k < pages.size() && k <= i; k++) {
        const float w = MeasureTextEx(f, pages[k]->title.c_str(), size0(fs), 1.0f).x + 2 * pad;
        if (k == i) return Rectangle{x, pos.y, w, strip()};
        x += w;
    }
    return Rectangle{x, pos.y, 0, 0};
}

// Input is handled before anything is drawn, so a switch shows its tab and page in the same frame.
void tabbar::draw()
{
    const int count = static_cast<int>(pages.size());
    if (!guilocked() && IsMouseButtonPressed(MOUSE_BUTTON_LEFT)) {
        const Vector2 m = GetMousePosition();
        const Rectangle row{pos.x, pos.y, size0(size.x), strip()};
        // A press on the strip beyond the last tab takes the focus without switching; a press
        // outside the strip drops it.
        focused = !disabled && CheckCollisionPointRec(m, row);
        for (int i = 0; focused && i < count; i++)
            if (CheckCollisionPointRec(m, tab(static_cast<std::size_t>(i)))) show(i);
    }
    if (!inert() && count > 0) {
        const bool ctrl = IsKeyDown(KEY_LEFT_CONTROL) || IsKeyDown(KEY_RIGHT_CONTROL);
        const bool shift = IsKeyDown(KEY_LEFT_SHIFT) || IsKeyDown(KEY_RIGHT_SHIFT);
        const int at = std::max(0, inrange(current, pages.size()));
        const childlist *page = shown(0);
        // Ctrl+Tab also works while something inside the page has the keyboard, and it wraps: with
        // 3 tabs, Shift from tab 0 gives (0 + 2) % 3 = 2. The arrows need the bar's own focus and
        // stop at the ends.
        if (ctrl && struckkey(KEY_TAB) && (focused || (page && haskeyboard(page->nodes()))))
            show((at + (shift ? count - 1 : 1)) % count);
        else if (haskeys() && struckkey(KEY_RIGHT)) show(std::min(count - 1, at + 1));
        else if (haskeys() && struckkey(KEY_LEFT)) show(std::max(0, at - 1));
    }

    const Rectangle body = view();
    DrawRectangleRec(body, shade(theme->background));
    const Font f = textfont(theme);
    const Vector2 m = GetMousePosition();
    for (std::size_t i = 0; i < pages.size(); i++) {
        const Rectangle r = tab(i);
        const bool on = static_cast<int>(i) == current;
        // The current tab shares the page's background colour, so the two read as one surface.
        const Color fill = on ? theme->background : theme->button[hovered() && CheckCollisionPointRec(m, r) ? 1 : 0];
        DrawRectangleRec(r, shade(fill));
        DrawRectangleLinesEx(r, 1, shade(on && focused ? theme->buttonborder[1] : theme->border));
        const Vector2 t = MeasureTextEx(f, pages[i]->title.c_str(), size0(fs), 1.0f);
        DrawTextEx(f, pages[i]->title.c_str(), Vector2{r.x + size0(padding), r.y + (r.height - t.y) * 0.5f}, size0(fs),
                   1.0f, shade(theme->buttontext[0]));
    }
    DrawRectangleLinesEx(body, 1, shade(theme->border));
    drawshown();
}

} // namespace vellix::nodes::twod
