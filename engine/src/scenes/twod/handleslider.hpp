// vellix/scenes/twod/handleslider.hpp - a slider with a handle: dragged by the mouse, stepped by
// keys and the wheel
//
//     twod::handleslider volume{nullptr, t, 20, 20, 240, 24, 0, 100, 50, 5};   // 0 to 100 in fives
//     volume.onchange = [&] { use(volume.value); };
//
// A track across the widget and a handle on it whose centre stands where value lies between
// minv (left end) and maxv (right end). A left press on the handle grabs it where it was
// pressed; one on the track elsewhere first jumps the handle's centre to the pointer. Either
// way the drag follows the pointer's x, inside the widget or out of it, until the button comes
// up. While focused (the press, or the focus node's Tab), Left and Down lower the value by one
// step, Right and Up raise it, Page Down and Page Up by ten steps, Home and End go to minv and
// maxv; held, the arrows and page keys repeat. The wheel steps it once per notch while the
// pointer is over it and it is focused. It acts in draw, on the frame the input arrives, and
// calls onchange once in each frame in which the user changed the value, never for a value
// that stays.
//
// step > 0 snaps every value to minv plus a whole number of steps; maxv stays reachable when it
// lies off that grid (a value nearer to it than to the grid takes it). With no step (0), the
// value is continuous and a key moves it by a hundredth of the range. With showvalue the value
// is written with `decimals` places (0 to 9) in a part at the right end of the widget, `textwidth`
// wide; the track takes the rest.
//
// Bad settings give a stated result:
// - a step that is NaN, infinite, zero or negative is no step: continuous, as above;
// - a range with a bound that is NaN or infinite, or with minv above maxv, is unusable: value is
//   left as it stands (not clamped, NaN kept), no drag, key or wheel moves it, and the handle
//   stands at the left end;
// - an empty range (minv == maxv) holds the value at minv;
// - otherwise a NaN value becomes minv, and any value outside the range is clamped.
// An application may assign value, the bounds and step at any time: from the next frame the
// value is clamped and snapped, without onchange.
//
// Disabled, it is dimmed and takes no input; one disabled while dragged or focused lets go of
// both. Locked (guilock) a drag under way ends, the focus stays.
//
// Theme colours: the track is filled with button[0] and outlined in border (buttonborder[1]
// while focused); the handle is filled with buttonborder[0], buttonborder[1] under the pointer or
// dragged (ink: the text colour where those are transparent); the value is written in text.
#ifndef VELLIX_SCENES_TWOD_HANDLESLIDER_HPP
#define VELLIX_SCENES_TWOD_HANDLESLIDER_HPP

#include <raylib.h>
#include <vellix/scenes/nodes.hpp>
#include <vellix/scenes/twod/widget.hpp>

#include <functional>

namespace vellix::nodes::twod {

struct handleslider : control {
    float value = 0.0f;
    float minv = 0.0f;              // at the left end
    float maxv = 1.0f;              // at the right end
    float step = 0.0f;              // the grid values snap to; 0 (or any bad step): none
    bool showvalue = false;         // the value as text at the right end
    int decimals = 0;               // places of that text, 0 to 9
    float textwidth = 60.0f;        // width of that part
    float fs = 20.0f;               // font size of the text
    float handlewidth = 12.0f;      // no wider than the track
    std::function<void()> onchange; // once in each frame in which the user changed value

    // The theme pointer must not be null.
    handleslider(Texture2D *tex, vellix::theme *look, float x, float y, float w, float h, float min, float max,
                 float initial, float by = 0.0f, float fontsize = 20.0f);

    void boot() override {}
    void tick() override {}
    void draw() override;           // presses, the drag, keys and wheel, then the track and handle
    void exit() override {}

    bool rangeok() const;           // both bounds finite and minv <= maxv
    bool stepok() const;            // step finite and above 0
    bool dragging() const noexcept { return drag; }
    // v clamped to the range and snapped to the step; v itself while the range is unusable.
    float normalised(float v) const;

    Rectangle track() const;        // where the handle runs
    Rectangle handle() const;       // the handle where value puts it
    Rectangle textpart() const;     // where the value is written; empty without showvalue

private:
    bool drag = false;
    float grab = 0.0f;              // pointer x less the handle's centre when the drag began
    bool changed = false;           // by the user in this frame

    float valueat(float x) const;   // the value whose handle centre is at x
    void settle(float v);           // by the user
    void stepby(int n);
    void input();
};

} // namespace vellix::nodes::twod

#endif
