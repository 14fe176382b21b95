// listview: clicks, keys, wheel and scrollbar every frame, then the rows in view
#include <vellix/scenes/twod/container.hpp>
#include <vellix/scenes/twod/listview.hpp>
#include <vellix/toint.hpp>

#include <algorithm>
#include <climits>
#include <cmath>
#include <utility>

namespace vellix::nodes::twod {

namespace {

constexpr float MINTHUMB = 16.0f;     // the thumb stays this high to be taken, however many rows
constexpr float WHEELROWS = 3.0f;     // rows scrolled by one notch of the wheel

// NaN fails both comparisons, so it gives 0 like negative and infinite values. Sizes go through
// here.
float clean(float v)
{
    return v > 0.0f && v < INFINITY ? v : 0.0f;
}

// Unlike clean this keeps negative values, since a list may lie partly left of or above the
// screen.
float finite(float v)
{
    return std::isfinite(v) ? v : 0.0f;
}

// The number of rows, as the int that current and anchor count in.
int rowcount(const std::vector<std::string> &items)
{
    return static_cast<int>(std::min<std::size_t>(items.size(), INT_MAX));
}

} // namespace

// rows is moved into items before the body runs, so the body must count items, as rows no longer
// holds them. marks starts with one cleared entry per row.
listview::listview(Texture2D *tex, vellix::theme *look, float x, float y, float w, float h, float fsize,
                   std::vector<std::string> rows, bool multi)
    : items(std::move(rows)), multiple(multi)
{
    place(tex, look, x, y, w, h);
    c = look ? look->background : Color{0, 0, 0, 0};
    fs = fsize;
    marks.assign(items.size(), 0);
}

float listview::height() const noexcept
{
    return clean(size.y);
}

float listview::width() const noexcept
{
    return clean(size.x);
}

// The result is at least 1, which lets rowat and draw divide by it. A rowheight of 0.5 with fs 20
// gives 24.
float listview::step() const noexcept
{
    return rowheight >= 1.0f && rowheight < INFINITY ? rowheight : clean(fs) + 4.0f;
}

// 100 rows of 24 in a box 240 high give 2400 - 240 = 2160. When the rows fit, the difference is
// not positive and the result is 0, which track takes as the sign to show no scrollbar.
float listview::maxscroll() const noexcept
{
    const double content = static_cast<double>(items.size()) * step();
    return static_cast<float>(std::max(0.0, content - height()));
}

Rectangle listview::track() const noexcept
{
    const float x = finite(pos.x), y = finite(pos.y), w = width(), h = height();
    // Even without a scrollbar x matters: rowat and draw take it as the right edge of the rows, so
    // here it is the box's own right edge.
    if (maxscroll() <= 0.0f) return Rectangle{x + w, y, 0.0f, h};
    const float bw = std::min(clean(barwidth), w);
    return Rectangle{x + w - bw, y, bw, h};
}

// The thumb's share of the track is the box's share of the content. With a track of 240 and
// content of 2400 it is 24 high, and a scroll of 1080 out of 2160 puts it halfway down the
// remaining 216, at 108.
Rectangle listview::thumb() const noexcept
{
    const Rectangle t = track();
    if (t.width <= 0.0f) return Rectangle{t.x, t.y, 0.0f, 0.0f};
    const double content = static_cast<double>(items.size()) * step();
    const float h = t.height;
    // The lower bound is cut to h because std::clamp needs its bounds in order, and a box may be
    // less than MINTHUMB high.
    const float th = std::clamp(static_cast<float>(h * (h / content)), std::min(MINTHUMB, h), h);
    const float ms = maxscroll();
    const float at = ms > 0.0f ? std::clamp(scroll / ms, 0.0f, 1.0f) : 0.0f;
    return Rectangle{t.x, t.y + (h - th) * at, t.width, th};
}

// With the box at y 20, a scroll of 30 and rows of 24, a point at y 50 gives (50 - 20 + 30) / 24 =
// 2.5, so row 2. Points on the scrollbar, below the last row or outside the box give -1.
int listview::rowat(Vector2 p) const noexcept
{
    const float x = finite(pos.x), y = finite(pos.y);
    const Rectangle t = track();
    if (!(p.x >= x && p.x < t.x && p.y >= y && p.y < y + height())) return -1;
    const double r = std::floor((static_cast<double>(p.y) - y + finite(scroll)) / step());
    // The range is checked while r is still a double, because converting a value that int cannot
    // hold is undefined.
    if (!(r >= 0.0) || r >= static_cast<double>(rowcount(items))) return -1;
    return static_cast<int>(r);
}

// items is public, so marks can be shorter or longer than it until the next sync; both lengths are
// checked.
bool listview::isselected(std::size_t i) const noexcept
{
    return i < items.size() && i < marks.size() && marks[i] != 0;
}

// The resize comes first because items may have grown since the last sync. Nothing here calls
// onchange: draw calls it for changes made by input.
bool listview::select(std::size_t i, bool on)
{
    if (i >= items.size()) return false;
    marks.resize(items.size(), 0);
    if (on && !multiple) clearselection();
    marks[i] = on ? 1 : 0;
    return true;
}

void listview::selectall()
{
    if (!multiple) return;
    marks.assign(items.size(), 1);
}

void listview::clearselection() noexcept
{
    std::fill(marks.begin(), marks.end(), 0);
}

std::size_t listview::selectedcount() const noexcept
{
    // Marks left over from removed rows are not counted.
    const std::size_t n = std::min(items.size(), marks.size());
    return static_cast<std::size_t>(std::count(marks.begin(), marks.begin() + static_cast<std::ptrdiff_t>(n), 1));
}

std::vector<std::size_t> listview::selected() const
{
    std::vector<std::size_t> out;
    for (std::size_t i = 0; i < items.size() && i < marks.size(); i++)
        if (marks[i]) out.push_back(i);
    return out;
}

int listview::first() const noexcept
{
    for (std::size_t i = 0; i < items.size() && i < marks.size(); i++)
        if (marks[i]) return static_cast<int>(std::min<std::size_t>(i, INT_MAX));
    return -1;
}

// Scrolls by the least that brings the row in. With rows of 24 and a box of 240, row 12 ends at
// 312, so a scroll of 0 becomes 72; a row above the view goes to the top edge, and one already in
// view changes nothing.
void listview::show(int row)
{
    if (row < 0 || row >= rowcount(items)) return;
    const double top = static_cast<double>(row) * step(), bottom = top + step();
    if (top < scroll) scroll = static_cast<float>(top);
    else if (bottom > static_cast<double>(scroll) + height()) scroll = static_cast<float>(bottom - height());
}

// press and range index marks without checking its length, so this must run before them whenever
// items may have changed.
void listview::sync()
{
    if (marks.size() != items.size()) marks.resize(items.size(), 0);
    const int n = rowcount(items);
    auto inrange = [n](int &i) {
        if (i < -1) i = -1;
        // With no rows n - 1 is -1, so an empty list also ends up with no current row and no
        // anchor.
        if (i >= n) i = n - 1;
    };
    inrange(current);
    inrange(anchor);
    if (!(scroll >= 0.0f)) scroll = 0.0f;   // NaN too
    scroll = std::min(scroll, maxscroll());
}

// Rows lo to hi marked; the others unmarked too unless keep. True when any mark changed.
bool listview::range(int from, int to, bool keep)
{
    // The anchor may lie below the clicked row, so the ends come in either order.
    const int lo = std::min(from, to), hi = std::max(from, to);
    bool changed = false;
    for (int i = 0; i < rowcount(items); i++) {
        const unsigned char want = i >= lo && i <= hi ? 1 : marks[static_cast<std::size_t>(i)] && keep;
        if (marks[static_cast<std::size_t>(i)] != want) {
            marks[static_cast<std::size_t>(i)] = want;
            changed = true;
        }
        // With keep, rows past hi stay as they are and the loop can stop. Without it the loop must
        // reach the end to unmark them.
        if (keep && i >= hi) break;
    }
    return changed;
}

// A Shift press leaves the anchor in place, so later ones start from the same row: with the anchor
// at 2, Shift on 5 marks 2 to 5, then Shift on 0 marks 0 to 2 and drops 3 to 5. The row must be
// valid.
bool listview::press(int row, bool ctrl, bool shift)
{
    if (multiple && shift) {
        if (anchor < 0) anchor = row;
        current = row;
        return range(anchor, row, ctrl);
    }
    anchor = current = row;
    if (multiple && ctrl) {
        auto &m = marks[static_cast<std::size_t>(row)];
        m = m ? 0 : 1;
        return true;
    }
    // Pressing the row that is already the only one selected returns false, so onchange does not
    // run.
    return range(row, row, false);
}

// Needs at least one row, or the clamp's bounds would be reversed; input returns before its key
// handling when the list is empty.
bool listview::move(int to, bool ctrl, bool shift)
{
    const int n = rowcount(items);
    to = std::clamp(to, 0, n - 1);
    current = to;
    show(to);
    if (multiple && shift) {
        if (anchor < 0) anchor = to;
        return range(anchor, to, ctrl);
    }
    if (multiple && ctrl) return false;   // the current row alone moves
    anchor = to;
    return range(to, to, false);
}

// Mouse first, then sync, then keys: dragging and the wheel may leave scroll out of range, and
// move relies on valid indices and scroll.
bool listview::input()
{
    const Vector2 mouse = GetMousePosition();
    const bool shift = IsKeyDown(KEY_LEFT_SHIFT) || IsKeyDown(KEY_RIGHT_SHIFT);
    const bool ctrl = IsKeyDown(KEY_LEFT_CONTROL) || IsKeyDown(KEY_RIGHT_CONTROL);
    const bool pressed = IsMouseButtonPressed(MOUSE_BUTTON_LEFT);
    const Rectangle bar = track(), th = thumb();
    bool changed = false;

    if (pressedhere()) {
        if (bar.width > 0.0f && CheckCollisionPointRec(mouse, bar)) {
            dragging = true;
            // grab is the distance from the thumb's top to the pointer. Half the thumb's height
            // centres it on a press beside it.
            grab = CheckCollisionPointRec(mouse, th) ? mouse.y - th.y : th.height / 2.0f;
        } else if (const int r = rowat(mouse); r >= 0) {
            changed |= press(r, ctrl, shift);
        }
    } else if (pressed) {
        dragging = false;
    }
    if (dragging) {
        if (IsMouseButtonDown(MOUSE_BUTTON_LEFT)) {
            const float room = bar.height - th.height;
            // With a track of 240, a thumb of 24 and a maxscroll of 2160, each pixel of the
            // pointer scrolls 2160 / 216 = 10 pixels.
            if (room > 0.0f) scroll = (mouse.y - grab - bar.y) / room * maxscroll();
        } else {
            dragging = false;
        }
    }
    // Rows that do not fit take the wheel from the scroll boxes around the list.
    if (hovered() && maxscroll() > 0.0f && !container::wheeltaken())
        if (const float turn = GetMouseWheelMove(); turn != 0.0f) {
            scroll -= turn * WHEELROWS * step();
            container::takewheel();
        }
    sync();

    const int n = rowcount(items);
    if (!haskeys() || n == 0) return changed;
    // A page is the rows that fit in the box, at least one.
    const int page = std::max(1, toint(std::min(height() / step(), static_cast<float>(n))));
    // current is read at each call, so two keys struck in one frame add up. With no current row,
    // either direction starts at row 0.
    auto from = [this](int by) { return current < 0 ? 0 : current + by; };
    if (struckkey(KEY_DOWN)) changed |= move(from(1), ctrl, shift);
    if (struckkey(KEY_UP)) changed |= move(from(-1), ctrl, shift);
    // The step is cut to the rows left before it is added, so the sum cannot overflow: at row 8 of
    // 12 with a page of 10, it is 3 and lands on 11.
    if (struckkey(KEY_PAGE_DOWN)) changed |= move(current < 0 ? 0 : current + std::min(page, n - 1 - current), ctrl, shift);
    if (struckkey(KEY_PAGE_UP)) changed |= move(current < 0 ? 0 : std::max(0, current - page), ctrl, shift);
    if (struckkey(KEY_HOME)) changed |= move(0, ctrl, shift);
    if (struckkey(KEY_END)) changed |= move(n - 1, ctrl, shift);
    if (struckkey(KEY_SPACE) && current >= 0) {
        anchor = current;
        // Passing ctrl as true makes press toggle the row and leave the others alone, whether or
        // not Ctrl is held.
        changed |= multiple ? press(current, true, false) : range(current, current, false);
    }
    if (ctrl && struckkey(KEY_A) && multiple) changed |= range(0, n - 1, false);
    return changed;
}

void listview::draw()
{
    if (!theme) return;
    // Needed even when input is skipped, as the row loop below reads marks[i] for each row it
    // draws.
    sync();
    bool changed = false;
    if (guilocked()) {
        dragging = false;
    } else if (!disabled) {
        changed = input();
    } else {
        dragging = false;
        pressedhere();              // a press anywhere unfocuses a disabled control
    }

    const vellix::theme &t = *theme;
    const bool live = haskeys();
    const float x = finite(pos.x), y = finite(pos.y), w = width(), h = height(), st = step();
    const Rectangle box{x, y, w, h};
    const Rectangle bar = track();
    const float roww = bar.x - x;
    c = t.background;
    DrawRectangleRec(box, shade(c));

    const int hover = inert() || dragging ? -1 : rowat(GetMousePosition());
    const Font f = textfont(&t);
    const float fsz = clean(fs);
    const float indent = rowicons.empty() ? 0.0f : fsz * 1.3f;   // the icon and a gap
    beginclip(Rectangle{x, y, roww, h});   // within a container's clip, when it lies in one
    // Only the rows in view: from the one at the top edge to the one at the bottom edge.
    const std::size_t n = items.size();
    // The value is bounded before the cast, since a double too large for size_t has no defined
    // conversion; NaN gives 0.
    auto rowindex = [n](double r) { return r > 0.0 ? std::min(n, static_cast<std::size_t>(std::min(r, 1e18))) : 0; };
    // With a scroll of 60, rows of 24 and a box of 240, this is floor(2.5) = 2 and last is
    // ceil(12.5) = 13, so rows 2 to 12 are drawn, the outer two cut by the clip.
    const std::size_t firstrow = rowindex(std::floor(static_cast<double>(scroll) / st));
    const std::size_t last = rowindex(std::ceil((static_cast<double>(scroll) + h) / st));
    for (std::size_t i = firstrow; i < last; i++) {
        // Worked out in double, as a far row's offset can exceed what a float holds to the pixel.
        const float ry = static_cast<float>(static_cast<double>(y) + static_cast<double>(i) * st - scroll);
        const Rectangle r{x, ry, roww, st};
        if (marks[i]) DrawRectangleRec(r, shade(t.textfieldbg));
        else if (static_cast<int>(i) == hover) DrawRectangleRec(r, t.button[1]);
        if (i < rowicons.size())
            drawicon(rowicons[i], Rectangle{x + clean(padding), ry + (st - fsz) / 2.0f, fsz, fsz}, shade(t.text));
        if (fsz > 0.0f && !items[i].empty())
            DrawTextEx(f, items[i].c_str(), Vector2{x + clean(padding) + indent, ry + (st - fsz) / 2.0f}, fsz, 1.0f,
                       shade(t.text));
        if (live && static_cast<int>(i) == current) DrawRectangleLinesEx(r, 1, t.buttonborder[1]);
    }
    // The clip leaves out the scrollbar's strip, so it must end before the bar is drawn.
    endclip();

    if (bar.width > 0.0f) {
        DrawRectangleRec(bar, shade(t.button[0]));
        const Rectangle th = thumb();
        const bool hot = !inert() && (dragging || CheckCollisionPointRec(GetMousePosition(), th));
        DrawRectangleRec(th, shade(ink(hot ? t.buttonborder[1] : t.buttonborder[0], t)));
    }
    DrawRectangleLinesEx(box, 1, shade(live ? t.buttonborder[1] : t.border));
    // Last: the callback may change the list, which this frame has finished with.
    if (changed && onchange) onchange();
}

} // namespace vellix::nodes::twod
