// vellix/scenes/twod/progress.hpp - a progress bar, determinate or indeterminate
//
// Determinate, it fills the part of its track that val takes between minv and maxv from the
// left, and with showpercent writes that part as a whole percentage in the middle. Indeterminate,
// a block of a quarter of the track sweeps from left to right and starts again, once every
// period seconds of raylib's clock (GetTime), so it moves whether or not the scene ticks.
//
// Values that make no sense give a clear bar: NaN, an empty range (minv == maxv) and a NaN or
// infinite range show an empty track, values beyond the range a full or empty one, and a range
// with minv above maxv fills from the left as val goes from minv towards maxv. A period that is
// not positive, or NaN, stands the block at the left end.
//
// Theme colours: background fills the track, border outlines it, booleanbutton[3] fills the part
// done; the percentage is in text over the track and in booleantext[3] over the part done, split
// where the fill ends. Disabled, it is dimmed. It takes no input.
#ifndef VELLIX_SCENES_TWOD_PROGRESS_HPP
#define VELLIX_SCENES_TWOD_PROGRESS_HPP

#include <raylib.h>
#include <vellix/scenes/nodes.hpp>
#include <vellix/scenes/twod/widget.hpp>

namespace vellix::nodes::twod {

struct progressbar : widget {
    float val = 0.0f;
    float minv = 0.0f;              // the empty bar's value
    float maxv = 1.0f;              // the full bar's value
    bool indeterminate = false;     // a sweeping block instead of a filled part
    float period = 1.5f;            // seconds of one sweep
    bool showpercent = false;       // the part done as "42%" (determinate only)
    float fs = 20.0f;               // font size of the percentage

    progressbar(Texture2D *tex, vellix::theme *look, float x, float y, float w, float h, float min = 0.0f,
                float max = 1.0f, float v = 0.0f)
    {
        place(tex, look, x, y, w, h);
        minv = min;
        maxv = max;
        val = v;
    }

    void boot() override {}
    void tick() override {}
    void draw() override;
    void exit() override {}

    // The part done, from 0 to 1 (0 wherever it has no meaning, as above).
    float fraction() const;
    // Where the indeterminate block starts, as a part of the track from 0 to 1, at time t.
    float sweep(double t) const;

private:
    char percent[8] = {};           // the text drawn, made in draw without allocating
};

} // namespace vellix::nodes::twod

#endif
