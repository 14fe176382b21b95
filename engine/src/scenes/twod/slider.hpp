// vellix/scenes/twod/slider.hpp - a horizontal value slider
//
// A dark grey track over pos/size and a bar from the left edge whose width shows where val lies
// between minv (left edge) and maxv (right edge). While the left mouse button is held with the
// pointer over the track, val follows the pointer. The slider changes val in tick, so it follows
// the pointer only on passes in which the scene ticks, and it takes the pointer as raylib reports
// it (screen coordinates, unlike a button). So that the end of a drag is not lost when the button
// comes up before the next tick, draw reads the pointer too: it notes where the held pointer last
// was over the track in a frame without a tick, and the next tick goes there unless the drag is
// still on, where the tick follows the pointer as it is then, or the application has assigned
// val since that frame, where its value stands (as it would after a tick in that frame). An
// assignment of the very value val held then cannot be told from none. It uses no theme.
// Disabled (widget.hpp) it is drawn dimmed and does not follow the pointer: a drag under way
// stops where it is; so does one while every widget is locked.
#ifndef VELLIX_SCENES_TWOD_SLIDER_HPP
#define VELLIX_SCENES_TWOD_SLIDER_HPP

#include <raylib.h>
#include <vellix/scenes/twod/rect.hpp>
#include <vellix/scenes/twod/widget.hpp>

namespace vellix::nodes::twod {

struct slider : widget {
    float val = 0.0f;               // current value; not clamped when the application assigns it
    float minv = 0.0f;              // value at the left edge
    float maxv = 1.0f;              // value at the right edge; equal to minv: no bar is drawn

    // Range 0 to 1, value 0; give it a position, a size and a bar colour before it is drawn.
    slider() = default;
    // tex is stored only, never drawn; color is the bar's colour; v is not clamped.
    slider(Texture2D *tex, Color color, float x, float y, float w, float h, float min,
           float max, float v)
    {
        val = v;
        minv = min;
        maxv = max;
        pos = {x, y};
        size = {w, h};
        texture = tex;
        c = color;
    }

    void boot() override {}
    void tick() override;           // follows a held left button over the track
    void draw() override;           // track in DARKGRAY, then the bar in c
    void exit() override {}

private:
    float keptx = 0.0f;             // the held pointer's last x over the track in a frame without a tick ...
    bool kept = false;              // ... if there was one since the last tick
    float keptval = 0.0f;           // val as that frame left it, to see an assignment since
    bool taken = false;             // this pass's tick read the frame's pointer; draw notes nothing
};

} // namespace vellix::nodes::twod

#endif
