// scrollbox: measuring the content, the wheel, the bars and the clipped children
#include <vellix/scenes/twod/scrollbox.hpp>

#include <algorithm>

namespace vellix::nodes::twod {

namespace {

// Floor for a thumb's length in pixels, so that very long content still leaves something to grab;
// geometry caps it at the track's length.
constexpr float THUMBMIN = 12.0f;

float size0(float v) { return std::max(0.0f, finiteor(v, 0)); }

} // namespace

// The room inside the bars. A vertical bar costs width and a horizontal one height: a 200 x 100
// box with bar 12 and content 150 x 300 gives 188 x 100.
Rectangle scrollbox::view() const
{
    const float w = size0(size.x), h = size0(size.y), b = size0(bar);
    const bool wide = content.x > w, tall = content.y > h;
    return Rectangle{pos.x, pos.y, std::max(0.0f, w - (tall ? b : 0)), std::max(0.0f, h - (wide ? b : 0))};
}

void scrollbox::measure()
{
    // Starting from zero keeps the content's size from going negative when every child lies left
    // of or above the origin.
    Vector2 far{0, 0};
    for (node *n : children.nodes())
        if (auto *r = dynamic_cast<rect *>(n)) {
            far.x = std::max(far.x, finiteor(r->pos.x + std::max(0.0f, r->size.x), 0));
            far.y = std::max(far.y, finiteor(r->pos.y + std::max(0.0f, r->size.y), 0));
        }
    content = far;
}

// Relies on a current content size, so measure runs first. With content 300 high and a view of
// 100, scroll.y stays within 0 to 200; the inner max keeps the upper bound from falling below the
// lower, which std::clamp requires.
void scrollbox::clampscroll()
{
    const Rectangle v = view();
    scroll.x = std::clamp(finiteor(scroll.x, 0), 0.0f, std::max(0.0f, content.x - v.width));
    scroll.y = std::clamp(finiteor(scroll.y, 0), 0.0f, std::max(0.0f, content.y - v.height));
}

bool scrollbox::geometry(int axis, Rectangle &track, Rectangle &thumb) const
{
    const Rectangle v = view();
    const float b = size0(bar);
    const float length = axis == 0 ? v.height : v.width;
    const float whole = axis == 0 ? content.y : content.x;
    // Past this line whole - length is above zero, so the division below is sound. On false, track
    // and thumb are left unset and callers must not read them.
    if (whole <= length || length <= 0 || b <= 0) return false;
    track = axis == 0 ? Rectangle{v.x + v.width, v.y, b, v.height} : Rectangle{v.x, v.y + v.height, v.width, b};
    // The thumb is to the track as the view is to the content: length 100 and whole 400 give 25,
    // and a scroll of 150 out of 300 puts it 37.5 along the 75 left over.
    const float t = std::min(length, std::max(THUMBMIN, length * length / whole));
    const float at = (axis == 0 ? scroll.y : scroll.x) / (whole - length) * (length - t);
    thumb = axis == 0 ? Rectangle{track.x, track.y + at, b, t} : Rectangle{track.x + at, track.y, t, b};
    return true;
}

void scrollbox::reveal(Rectangle r)
{
    const Rectangle v = view();
    // NaN is unequal to itself; such a rectangle leaves the scroll alone.
    if (!(r.x == r.x) || !(r.y == r.y)) return;
    const float w = size0(r.width), h = size0(r.height);
    // Its far edge into view first, then its near edge, which wins when it does not fit.
    if (r.x + w > scroll.x + v.width) scroll.x = r.x + w - v.width;
    if (r.x < scroll.x) scroll.x = r.x;
    if (r.y + h > scroll.y + v.height) scroll.y = r.y + h - v.height;
    if (r.y < scroll.y) scroll.y = r.y;
    clampscroll();
}

void scrollbox::draw()
{
    // The children are placed through shift(), so the scroll has to be valid before drawshown
    // runs.
    measure();
    clampscroll();
    const Rectangle whole{pos.x, pos.y, size0(size.x), size0(size.y)};
    DrawRectangleRec(whole, shade(theme->background));

    if (!drawshown()) return;
    // The children may have moved, gone or grown.
    measure();
    clampscroll();

    const Vector2 mouse = GetMousePosition();
    const bool over = !inert() && CheckCollisionPointRec(mouse, whole);
    // The children have been drawn by now, so a nested box or widget has had its chance to take
    // the wheel.
    if (over && !wheeltaken()) {
        const Vector2 turn = GetMouseWheelMoveV();
        const bool shift = IsKeyDown(KEY_LEFT_SHIFT) || IsKeyDown(KEY_RIGHT_SHIFT);
        const float down = shift ? 0 : turn.y, across = shift ? turn.y + turn.x : turn.x;
        if (down != 0 || across != 0) {
            takewheel();
            // Turning the wheel down gives a negative amount, hence the subtraction: -1 with step
            // 40 scrolls 40 pixels further.
            scroll.y -= down * step;
            scroll.x -= across * step;
            clampscroll();
        }
    }

    // The bars: a press on a thumb takes it, beside it moves it there and takes it.
    Rectangle track, thumb;
    if (!inert() && IsMouseButtonPressed(MOUSE_BUTTON_LEFT))
        for (int axis = 0; axis < 2; axis++) {
            if (!geometry(axis, track, thumb) || !CheckCollisionPointRec(mouse, track)) continue;
            const float m = axis == 0 ? mouse.y : mouse.x;
            const float t0 = axis == 0 ? thumb.y : thumb.x, t = axis == 0 ? thumb.height : thumb.width;
            // A press beside the thumb holds it by its middle, and the drag code below centres it
            // on the pointer in this same frame.
            grab = m >= t0 && m < t0 + t ? m - t0 : t * 0.5f;
            dragging = axis;
        }
    if (dragging >= 0 && (inert() || !IsMouseButtonDown(MOUSE_BUTTON_LEFT))) dragging = -1;
    if (dragging >= 0 && geometry(dragging, track, thumb)) {
        const Rectangle v = view();
        const bool vert = dragging == 0;
        const float length = vert ? track.height : track.width, t = vert ? thumb.height : thumb.width;
        const float room = length - t;
        const float at = (vert ? mouse.y - track.y : mouse.x - track.x) - grab;
        // The inverse of geometry's thumb position: pointer 50 into the track less grab 12.5 is
        // 37.5, half of room 75, so content 400 in a view of 100 scrolls to 150. Room is zero when
        // the thumb fills the track.
        const float frac = room > 0 ? std::clamp(at / room, 0.0f, 1.0f) : 0;
        if (vert) scroll.y = frac * (content.y - v.height);
        else scroll.x = frac * (content.x - v.width);
        clampscroll();
    }
    // Geometry is taken afresh so that the thumbs show the scroll as the wheel or drag just left
    // it.
    for (int axis = 0; axis < 2; axis++) {
        if (!geometry(axis, track, thumb)) continue;
        DrawRectangleRec(track, shade(theme->button[0]));
        DrawRectangleRec(thumb, shade(ink(theme->buttonborder[dragging == axis ? 1 : 0], *theme)));
    }
    DrawRectangleLinesEx(whole, 1, shade(theme->border));
}

} // namespace vellix::nodes::twod
