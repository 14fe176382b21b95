// valuebox and spinner: typed entry through an embedded lineedit, steps by keys, wheel and held
// buttons, a value held to its range
#include <vellix/program.hpp>
#include <vellix/scenes/twod/container.hpp>
#include <vellix/scenes/twod/icon.hpp>
#include <vellix/scenes/twod/spinner.hpp>

#include <algorithm>
#include <cfloat>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace vellix::nodes::twod {

namespace {

constexpr int MAXPLACES = 9;

bool integerchar(char32_t c) { return (c >= '0' && c <= '9') || c == '-' || c == '+'; }
bool decimalchar(char32_t c) { return integerchar(c) || c == '.' || c == 'e' || c == 'E'; }

// The text of a value: fixed places while that stays short, else 15 significant digits.
void format(double v, int places, char *out, std::size_t n)
{
    if (v == 0) v = 0;              // no "-0"
    if (std::isfinite(v) && std::fabs(v) < 1e15) std::snprintf(out, n, "%.*f", places, v);
    else std::snprintf(out, n, "%.15g", v);
}

} // namespace

valuebox::valuebox(Texture2D *tex, vellix::theme *look, float x, float y, float w, float h, double min, double max,
                   double initial, double by, int places, float fontsize)
    : entry(nullptr, look, x, y, w, h, fontsize)
{
    place(tex, look, x, y, w, h);
    minv = min;
    maxv = max;
    step = by;
    decimals = places;
    fs = fontsize;
    value = initial;
    entry.edit.maxlength = 40;
    follow();
}

// ----------------------------------------------------------------------------------------------
// Settings and the value
// ----------------------------------------------------------------------------------------------
bool valuebox::rangeok() const { return minv <= maxv; }     // false for a NaN bound too
bool valuebox::stepok() const { return std::isfinite(step) && step > 0; }
int valuebox::places() const { return std::clamp(decimals, 0, MAXPLACES); }
double valuebox::unit() const { return std::pow(10.0, -places()); }

double valuebox::normalised(double v) const
{
    if (!rangeok()) return v;
    const double lo = std::clamp(minv, -DBL_MAX, DBL_MAX), hi = std::clamp(maxv, -DBL_MAX, DBL_MAX);
    if (std::isnan(v)) v = 0;
    v = std::clamp(v, lo, hi);
    // Onto the grid of the places shown, where the grid is finer than a double's own.
    const double scale = std::pow(10.0, places());
    if (std::fabs(v) * scale < 1e15) v = std::round(v * scale) / scale;
    // A bound off the grid is still reached exactly.
    return std::clamp(v, lo, hi);
}

void valuebox::showvalue()
{
    char buf[64];
    format(value, places(), buf, sizeof buf);
    if (entry.value() != buf) entry.settext(buf);
}

void valuebox::follow()
{
    const double v = normalised(value);
    // A bad range keeps a NaN value: it is no change while it stays NaN.
    const bool same = v == value || (std::isnan(v) && std::isnan(value));
    if (!same) value = v;
    if (!(value == seen || (std::isnan(value) && std::isnan(seen)))) showvalue();
    seen = value;
    if (madefor != places()) {
        madefor = places();
        entry.edit.accept = madefor > 0 ? decimalchar : integerchar;
        showvalue();
    }
}

void valuebox::settle(double v)
{
    v = normalised(v);
    if (v != value) {
        value = seen = v;
        changed = true;
    }
    showvalue();
}

void valuebox::stepby(double n)
{
    if (n == 0 || !rangeok() || !stepok()) return;
    apply();
    const double by = std::max(step, unit());
    settle(value + n * by);
}

void valuebox::apply()
{
    const std::string &t = entry.value();
    char *end = nullptr;
    const double v = std::strtod(t.c_str(), &end);
    if (rangeok() && !t.empty() && end == t.c_str() + t.size() && std::isfinite(v)) settle(v);
    else showvalue();
}

void valuebox::tabbedin() { entry.tabbedin(); }

// ----------------------------------------------------------------------------------------------
// Layout
// ----------------------------------------------------------------------------------------------
Rectangle valuebox::minus() const
{
    if (!buttons) return Rectangle{pos.x, pos.y, 0, 0};
    const float h = extent(size.y);
    return Rectangle{pos.x, pos.y, std::min(h, extent(size.x) / 3), h};
}

Rectangle valuebox::plus() const
{
    const Rectangle m = minus();
    return Rectangle{pos.x + extent(size.x) - m.width, pos.y, m.width, m.height};
}

Rectangle valuebox::field() const
{
    const float side = minus().width;
    return Rectangle{pos.x + side, pos.y, std::max(0.0f, extent(size.x) - 2 * side), extent(size.y)};
}

// ----------------------------------------------------------------------------------------------
// Input and drawing
// ----------------------------------------------------------------------------------------------
void valuebox::draw()
{
    changed = false;
    follow();
    const Rectangle f = field();
    entry.pos = {f.x, f.y};
    entry.size = {f.width, f.height};
    entry.theme = theme;
    entry.fs = fs;

    if (disabled) {
        held = 0;
        if (entry.focused || focused) showvalue();      // an edit under way is dropped
        focused = false;
        if (entry.focused) {
            // Drawn once unfocused, out of the window where no click reaches it, so that it
            // gives back the exit key it lifted.
            entry.focused = false;
            entry.pos = {-1.0e6f, -1.0e6f};
            entry.draw();
        }
        // Drawn by hand: the lineedit would take clicks.
        DrawRectangleRec(f, shade(theme->background));
        DrawRectangleLinesEx(f, 1, shade(theme->border));
        const float size = entry.fontsize(), pad = entry.pad();
        DrawTextEx(textfont(theme), entry.value().c_str(), Vector2{f.x + pad, f.y + (f.height - size) * 0.5f}, size,
                   entry.letterspacing(), shade(theme->text));
    } else {
        const bool had = entry.focused;
        const bool press = pressedhere();
        const Vector2 mouse = GetMousePosition();
        int hit = 0;
        if (press && buttons) hit = CheckCollisionPointRec(mouse, minus()) ? -1 : CheckCollisionPointRec(mouse, plus()) ? 1 : 0;
        if (had && !focused) apply();                   // Tab, the application or a press elsewhere took the focus
        entry.focused = focused;
        entry.draw();                                   // typing, the caret, and a press in the text
        if (focused && !entry.focused) {
            if (hit != 0) {
                entry.focused = true;                   // a press on a button keeps the text's focus
            } else {
                showvalue();                            // Escape: the text goes back
                focused = false;
            }
        }
        if (haskeys()) {
            if (IsKeyPressed(KEY_ENTER) || IsKeyPressed(KEY_KP_ENTER)) apply();
            const int n = (struckkey(KEY_UP) ? 1 : 0) - (struckkey(KEY_DOWN) ? 1 : 0) +
                          (struckkey(KEY_PAGE_UP) ? 10 : 0) - (struckkey(KEY_PAGE_DOWN) ? 10 : 0);
            stepby(n);
            const bool over = CheckCollisionPointRec(mouse, bounds()) && !container::wheeltaken();
            const float wheel = over ? GetMouseWheelMove() : 0.0f;
            if (wheel != 0) container::takewheel();   // not the scroll box around it too
            stepby(wheel > 0 ? 1 : wheel < 0 ? -1 : 0);
        }
        if (guilocked()) held = 0;      // locked: a held button stops repeating
        if (hit != 0) {
            held = hit;
            nextrepeat = GetTime() + DELAY;
            stepby(hit);
        } else if (held != 0) {
            const double now = GetTime();
            if (!IsMouseButtonDown(MOUSE_BUTTON_LEFT)) {
                held = 0;
            } else if (now >= nextrepeat) {
                if (CheckCollisionPointRec(mouse, held < 0 ? minus() : plus())) stepby(held);
                // After a stall or a pause off the button the beat starts again: no burst of
                // the steps that were missed.
                nextrepeat += INTERVAL;
                if (nextrepeat <= now) nextrepeat = now + INTERVAL;
            }
        }
        // A held button without pointer motion brings no input: a resting program wakes for the repeat.
        if (held != 0) vellix::wakein(std::max(0.0, nextrepeat - GetTime()));
    }
    if (changed && onchange) onchange();

    if (buttons) {
        drawbutton(minus(), -1);
        drawbutton(plus(), 1);
    }
}

void valuebox::drawbutton(Rectangle r, int sign) const
{
    if (r.width <= 0 || r.height <= 0) return;
    const bool over = !inert() && CheckCollisionPointRec(GetMousePosition(), r);
    const int state = held == sign ? 2 : over ? 1 : 0;
    // Dimmed too when a step cannot be taken.
    const bool off = disabled || !stepok() || !rangeok();
    auto look = [&](Color col) { return off ? dimmed(col) : col; };
    DrawRectangleRec(r, look(theme->button[state]));
    DrawRectangleLinesEx(r, 1, look(theme->border));
    const float inset = r.width * 0.25f;
    drawicon(sign < 0 ? icons::MINUS : icons::PLUS,
             Rectangle{r.x + inset, r.y + inset, r.width - 2 * inset, r.height - 2 * inset},
             look(theme->buttontext[state]));
}

} // namespace vellix::nodes::twod
