// combobox: a click or an arrow steps through the options, then the box and its counter
#include <vellix/scenes/twod/combobox.hpp>

#include <algorithm>
#include <cstdio>
#include <utility>

namespace vellix::nodes::twod {

combobox::combobox(Texture2D *tex, vellix::theme *look, float x, float y, float w, float h,
                   std::vector<std::string> items, float fontsize, int chosen)
{
    place(tex, look, x, y, w, h);
    options = std::move(items);
    fs = fontsize;
    selected = inrange(chosen, options.size());
}

// Both selected and options are public, so the index is checked again before it is used.
void combobox::step(int by)
{
    const long long n = static_cast<long long>(std::min<std::size_t>(options.size(), 0x7fffffff));
    selected = inrange(selected, options.size());
    if (n == 0 || by == 0) return;
    // From none, only the sign of by counts, not its size.
    if (selected < 0) return choose(by > 0 ? 0 : static_cast<int>(n - 1));
    // The second remainder makes a negative result positive: from 0 back by one among three is (-1
    // + 3) % 3 = 2. The sum is done in 64 bits so that a large by cannot overflow.
    choose(static_cast<int>(((selected + static_cast<long long>(by)) % n + n) % n));
}

// Choosing the current option again does nothing, so stepping through a list of one never calls
// onchange.
void combobox::choose(int i)
{
    if (i == selected) return;
    selected = i;
    if (onchange) onchange();
}

// The segment takes at most half the box: 48 of 200, but 40 of 80.
Rectangle combobox::counter() const
{
    const float w = extent(size.x), h = extent(size.y);
    const float part = std::min(extent(segment), w / 2.0f);
    return Rectangle{pos.x + w - part, pos.y, part, h};
}

// Takes what the counter leaves, so the two always meet.
Rectangle combobox::body() const
{
    const Rectangle seg = counter();
    return Rectangle{pos.x, pos.y, seg.x - pos.x, seg.height};
}

void combobox::input()
{
    const bool over = hovered();
    const bool pressed = pressedhere();
    state = over ? (pressed || IsMouseButtonDown(MOUSE_BUTTON_LEFT) ? 2 : 1) : 0;
    if (pressed) step(1);
    if (!haskeys()) return;
    // Several of these keys struck in one frame make one step.
    if (struckkey(KEY_RIGHT) || struckkey(KEY_DOWN) || struckkey(KEY_SPACE)) step(1);
    if (struckkey(KEY_LEFT) || struckkey(KEY_UP)) step(-1);
    // Counted after the steps, since onchange may have changed the options.
    const int n = static_cast<int>(std::min<std::size_t>(options.size(), 0x7fffffff));
    if (IsKeyPressed(KEY_HOME) && n > 0) choose(0);
    if (IsKeyPressed(KEY_END) && n > 0) choose(n - 1);
}

void combobox::draw()
{
    selected = inrange(selected, options.size());
    input();
    selected = inrange(selected, options.size());   // onchange may have changed the options
    // Input is handled even without a theme; only the drawing is skipped.
    if (!theme) return;

    const Font f = textfont(theme);
    const Color fill = shade(theme->button[state]), ink = shade(theme->buttontext[state]);
    const Rectangle b = body(), seg = counter();
    DrawRectangleRec(Rectangle{pos.x, pos.y, extent(size.x), extent(size.y)}, fill);
    if (selected >= 0) {
        const char *label = options[static_cast<std::size_t>(selected)].c_str();
        const Vector2 m = MeasureTextEx(f, label, fs, 1.0f);
        DrawTextEx(f, label, Vector2{b.x + (b.width - m.x) * 0.5f, b.y + (b.height - m.y) * 0.5f}, fs, 1.0f, ink);
    }
    char where[32];
    // With nothing selected, -1 + 1 shows as 0, as in "0/3".
    std::snprintf(where, sizeof where, "%d/%zu", selected + 1, options.size());
    const float small = fs * 0.8f;
    const Vector2 m = MeasureTextEx(f, where, small, 1.0f);
    DrawTextEx(f, where, Vector2{seg.x + (seg.width - m.x) * 0.5f, seg.y + (seg.height - m.y) * 0.5f}, small, 1.0f,
               ink);
    const Color edge = shade(focused && !disabled ? theme->buttonborder[1] : theme->border);
    DrawRectangleLinesEx(b, 1, edge);
    DrawRectangleLinesEx(seg, 1, edge);
}

} // namespace vellix::nodes::twod
