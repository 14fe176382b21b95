// slider: the value follows a held left button in tick; track and bar in draw
#include <vellix/scenes/twod/slider.hpp>
#include <vellix/toint.hpp>

#include <bit>
#include <cstdint>

namespace vellix::nodes::twod {

namespace {

bool dragging(const Vector2 &mouse, const Vector2 &pos, const Vector2 &size)
{
    return CheckCollisionPointRec(mouse, Rectangle{pos.x, pos.y, size.x, size.y})
        && IsMouseButtonDown(MOUSE_BUTTON_LEFT);
}

} // namespace

void slider::tick()
{
    Vector2 mouse = GetMousePosition();
    const bool now = !inert() && dragging(mouse, pos, size);
    if (inert()) kept = false;      // a drag noted before it was disabled or locked ends here
    // Bit for bit, so that a NaN left alone still counts as unchanged.
    if (kept && std::bit_cast<std::uint32_t>(val) != std::bit_cast<std::uint32_t>(keptval)) kept = false;
    if (now || kept) {
        // Lower bound first, then upper: with minv > maxv every drag ends at maxv. A span too
        // wide for a float makes the left edge 0 x infinity, NaN: that too is raised to minv, so
        // the left edge still gives minv and an inverted range still gives maxv.
        float t = ((now ? mouse.x : keptx) - pos.x) / size.x * (maxv - minv) + minv;
        val = t >= minv ? t : minv;
        if (val > maxv) val = maxv;
    }
    kept = false;
    taken = true;
}

void slider::draw()
{
    if (taken) {
        taken = false;
    } else if (Vector2 mouse = GetMousePosition(); !inert() && dragging(mouse, pos, size)) {
        keptx = mouse.x;
        keptval = val;
        kept = true;
    }
    DrawRectangle(toint(pos.x), toint(pos.y), toint(size.x), toint(size.y), shade(DARKGRAY));
    // An empty range gives the fraction no value: show the bare track.
    if (maxv == minv) return;
    // Unclamped: a value outside the range draws a bar wider than the track or of negative
    // width. Whatever t * size.x comes to (infinite, NaN), toint keeps it a defined int.
    float t = (val - minv) / (maxv - minv);
    DrawRectangle(toint(pos.x), toint(pos.y), toint(t * size.x), toint(size.y), shade(c));
}

} // namespace vellix::nodes::twod
