// choice, radiogroup, togglegroup: selection by pointer and arrows, then rows or segments
#include <vellix/scenes/twod/choice.hpp>

#include <algorithm>
#include <cmath>

namespace vellix::nodes::twod {

// Options are stored before chosen is checked, because inrange needs the size of the list that the
// group will keep.
choice::choice(Texture2D *tex, vellix::theme *look, float x, float y, float w, float h,
               std::vector<std::string> items, float fontsize, int chosen)
{
    place(tex, look, x, y, w, h);
    options = std::move(items);
    fs = fontsize;
    selected = inrange(chosen, options.size());
}

// Tests the areas in index order, so the lowest index wins where rounding makes two neighbours
// overlap.
int choice::at(Vector2 p) const
{
    for (std::size_t i = 0; i < options.size(); i++)
        if (CheckCollisionPointRec(p, item(i))) return static_cast<int>(i);
    return -1;
}

// Stores the index before calling onchange, so the callback reads the new selection. Choosing the
// current option again, as an arrow does in a list of one, calls nothing.
void choice::select(int i)
{
    if (i == selected) return;
    selected = i;
    if (onchange) onchange();
}

void choice::input()
{
    const int n = static_cast<int>(std::min<std::size_t>(options.size(), 0x7fffffff));
    hot = inert() ? -1 : at(GetMousePosition());
    justpressed = pressedhere();
    if (justpressed && hot >= 0) select(hot);
    // An empty list must stop here: the arrows below take a remainder by n, and Home would select
    // index 0.
    if (!haskeys() || n == 0) return;
    if (struckkey(KEY_DOWN) || struckkey(KEY_RIGHT)) select(selected < 0 ? 0 : (selected + 1) % n);
    // Adding n first keeps the remainder from going negative: with n = 3, going back from 0 gives
    // (0 + 3 - 1) % 3 = 2.
    if (struckkey(KEY_UP) || struckkey(KEY_LEFT)) select(selected < 0 ? n - 1 : (selected + n - 1) % n);
    if (IsKeyPressed(KEY_HOME)) select(0);
    if (IsKeyPressed(KEY_END)) select(n - 1);
}

void choice::draw()
{
    // The arrow arithmetic in input relies on selected being -1 or a valid index.
    selected = inrange(selected, options.size());
    input();
    selected = inrange(selected, options.size());   // onchange may have changed the options
    for (std::size_t i = 0; i < options.size(); i++) drawitem(i);
    if (focused && !disabled) DrawRectangleLinesEx(bounds(), 1, theme->buttonborder[1]);
}

namespace {

// An equal share of a length: n parts of it, none NaN or negative.
float share(float length, std::size_t n)
{
    return length > 0 && n > 0 ? length / static_cast<float>(n) : 0.0f;
}

} // namespace

Rectangle radiogroup::item(std::size_t i) const
{
    const float h = share(size.y, options.size());
    // With 0.0f as the first argument, std::max also turns a NaN width into 0.
    return Rectangle{pos.x, pos.y + h * static_cast<float>(i), std::max(0.0f, size.x), h};
}

void radiogroup::drawitem(std::size_t i)
{
    const Rectangle r = item(i);
    // Taking the smaller side keeps the mark small in a narrow row; a row 30 high and 200 wide
    // gives 10.5.
    const float radius = std::min(r.height, r.width) * 0.35f;
    const Vector2 centre{r.x + r.height * 0.5f, r.y + r.height * 0.5f};
    const bool on = static_cast<int>(i) == selected;
    DrawCircleV(centre, radius, shade(theme->background));
    DrawCircleLinesV(centre, radius, shade(ink(static_cast<int>(i) == hot ? theme->buttonborder[1] : theme->border, *theme)));
    if (on) DrawCircleV(centre, radius * 0.55f, shade(theme->booleanbutton[3]));
    const Vector2 at{r.x + r.height + std::max(2.0f, fs * 0.2f), r.y + (r.height - fs) * 0.5f};
    DrawTextEx(textfont(theme), options[i].c_str(), at, fs, 1.0f, shade(theme->text));
}

Rectangle togglegroup::item(std::size_t i) const
{
    const float w = share(size.x, options.size());
    return Rectangle{pos.x + w * static_cast<float>(i), pos.y, w, std::max(0.0f, size.y)};
}

void togglegroup::drawitem(std::size_t i)
{
    const Rectangle r = item(i);
    const bool over = static_cast<int>(i) == hot;
    // justpressed belongs to the whole group, so it counts only for the segment under the pointer.
    // Input has already selected a clicked segment, which normally shows 3 + 2 = 5 in that same
    // frame.
    const int state = (static_cast<int>(i) == selected ? 3 : 0) + (over ? (justpressed ? 2 : 1) : 0);
    DrawRectangleRec(r, shade(theme->booleanbutton[state]));
    DrawRectangleLinesEx(r, 1, shade(theme->border));
    const Font f = textfont(theme);
    const Vector2 t = MeasureTextEx(f, options[i].c_str(), fs, 1.0f);
    DrawTextEx(f, options[i].c_str(), Vector2{r.x + (r.width - t.x) * 0.5f, r.y + (r.height - t.y) * 0.5f}, fs, 1.0f,
               shade(ink(theme->booleantext[state], *theme)));
}

} // namespace vellix::nodes::twod
