// handleslider: a press grabs or jumps the handle, the drag follows the pointer, keys and the
// wheel step on the grid; then the track, the handle and the value's text
#include <vellix/scenes/twod/container.hpp>
#include <vellix/scenes/twod/handleslider.hpp>

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace vellix::nodes::twod {

namespace {

constexpr int MAXPLACES = 9;
// How far off a grid point a value may lie, in steps, and still count as on it: what the float
// value and step lose in their last bits.
constexpr double ONGRID = 1e-4;

} // namespace

handleslider::handleslider(Texture2D *tex, vellix::theme *look, float x, float y, float w, float h, float min,
                           float max, float initial, float by, float fontsize)
{
    place(tex, look, x, y, w, h);
    minv = min;
    maxv = max;
    value = initial;
    step = by;
    fs = fontsize;
}

// ----------------------------------------------------------------------------------------------
// Settings and the value
// ----------------------------------------------------------------------------------------------
bool handleslider::rangeok() const { return std::isfinite(minv) && std::isfinite(maxv) && minv <= maxv; }
bool handleslider::stepok() const { return std::isfinite(step) && step > 0; }

float handleslider::normalised(float v) const
{
    if (!rangeok()) return v;
    if (std::isnan(v)) v = minv;
    v = std::clamp(v, minv, maxv);
    if (!stepok()) return v;
    // In double: the span of two finite floats can overflow a float.
    const double lo = minv, hi = maxv, by = step;
    double g = lo + std::round((v - lo) / by) * by;
    if (g > hi) g -= by;
    // maxv off the grid is still reached: it wins where it lies nearer than the grid point.
    if (hi - v < std::fabs(v - g)) return maxv;
    return std::clamp(static_cast<float>(g), minv, maxv);
}

void handleslider::settle(float v)
{
    v = normalised(v);
    if (v != value) {
        value = v;
        changed = true;
    }
}

void handleslider::stepby(int n)
{
    if (n == 0 || !rangeok()) return;
    const double lo = minv, hi = maxv, v = value;
    // Held to the range in double: ten steps past an end of a wide range lie beyond a float.
    auto within = [&](double to) { return static_cast<float>(std::clamp(to, lo, hi)); };
    if (!stepok()) return settle(within(v + n * ((hi - lo) / 100.0)));
    // To the n-th grid point on that side, so that a value off the grid (maxv) first goes to
    // the grid point next to it.
    const double by = step, k = (v - lo) / by;
    const double to = n > 0 ? std::floor(k + ONGRID) + n : std::ceil(k - ONGRID) + n;
    settle(within(lo + to * by));
}

// ----------------------------------------------------------------------------------------------
// Layout
// ----------------------------------------------------------------------------------------------
Rectangle handleslider::textpart() const
{
    const float w = extent(size.x);
    const float part = showvalue ? std::min(extent(textwidth), w) : 0.0f;
    return Rectangle{pos.x + w - part, pos.y, part, extent(size.y)};
}

Rectangle handleslider::track() const
{
    const Rectangle text = textpart();
    return Rectangle{pos.x, pos.y, text.x - pos.x, text.height};
}

Rectangle handleslider::handle() const
{
    const Rectangle t = track();
    const float w = std::min(extent(handlewidth), t.width);
    double f = 0.0;
    if (rangeok() && maxv > minv) f = (static_cast<double>(value) - minv) / (static_cast<double>(maxv) - minv);
    f = f > 0.0 ? std::min(f, 1.0) : 0.0;           // NaN too: the left end
    return Rectangle{t.x + static_cast<float>(f * (t.width - w)), t.y, w, t.height};
}

float handleslider::valueat(float x) const
{
    const Rectangle t = track(), h = handle();
    const float travel = t.width - h.width;
    if (!(travel > 0)) return minv;
    double f = (x - t.x - h.width * 0.5f) / travel;
    f = f > 0.0 ? std::min(f, 1.0) : 0.0;
    return static_cast<float>(minv + f * (static_cast<double>(maxv) - minv));
}

// ----------------------------------------------------------------------------------------------
// Input and drawing
// ----------------------------------------------------------------------------------------------
void handleslider::input()
{
    if (disabled) {
        drag = false;
        focused = false;
        return;
    }
    const bool press = pressedhere();
    if (guilocked() || !rangeok()) {
        drag = false;
        return;
    }
    const Vector2 mouse = GetMousePosition();
    if (press && CheckCollisionPointRec(mouse, track())) {
        const Rectangle h = handle();
        // On the handle it is held where it was pressed; elsewhere its centre comes to the pointer.
        grab = CheckCollisionPointRec(mouse, h) ? mouse.x - (h.x + h.width * 0.5f) : 0.0f;
        drag = true;
        settle(valueat(mouse.x - grab));
    } else if (drag) {
        if (IsMouseButtonDown(MOUSE_BUTTON_LEFT)) settle(valueat(mouse.x - grab));
        else drag = false;
    }
    if (!haskeys()) return;
    stepby((struckkey(KEY_RIGHT) ? 1 : 0) + (struckkey(KEY_UP) ? 1 : 0) - (struckkey(KEY_LEFT) ? 1 : 0) -
           (struckkey(KEY_DOWN) ? 1 : 0) + (struckkey(KEY_PAGE_UP) ? 10 : 0) - (struckkey(KEY_PAGE_DOWN) ? 10 : 0));
    if (IsKeyPressed(KEY_HOME)) settle(minv);
    if (IsKeyPressed(KEY_END)) settle(maxv);
    if (hovered() && !container::wheeltaken()) {
        const float wheel = GetMouseWheelMove();
        if (wheel != 0) container::takewheel();     // not the scroll box around it too
        stepby(wheel > 0 ? 1 : wheel < 0 ? -1 : 0);
    }
}

void handleslider::draw()
{
    changed = false;
    if (const float v = normalised(value); rangeok() && v != value) value = v;   // as the application left it
    input();
    if (changed && onchange) onchange();
    if (!theme) return;

    const vellix::theme &t = *theme;
    const Rectangle tr = track(), h = handle();
    const Rectangle band{tr.x, tr.y + tr.height / 3.0f, tr.width, tr.height / 3.0f};
    DrawRectangleRec(band, shade(t.button[0]));
    DrawRectangleLinesEx(band, 1, shade(ink(focused && !disabled ? t.buttonborder[1] : t.border, t)));
    const bool lit = drag || (hovered() && CheckCollisionPointRec(GetMousePosition(), h));
    DrawRectangleRec(h, shade(ink(t.buttonborder[lit ? 1 : 0], t)));

    const Rectangle part = textpart();
    if (part.width <= 0) return;
    char buf[64];
    const float shown = value == 0 ? 0.0f : value;  // no "-0"
    std::snprintf(buf, sizeof buf, "%.*f", std::clamp(decimals, 0, MAXPLACES), static_cast<double>(shown));
    const Font f = textfont(theme);
    const float size = extent(fs);
    const Vector2 m = MeasureTextEx(f, buf, size, 1.0f);
    DrawTextEx(f, buf, Vector2{part.x + (part.width - m.x) * 0.5f, part.y + (part.height - m.y) * 0.5f}, size, 1.0f,
               shade(t.text));
}

} // namespace vellix::nodes::twod
