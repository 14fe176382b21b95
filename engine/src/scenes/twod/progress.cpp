// progressbar: the part done, or the sweeping block, and the percentage
#include <vellix/scenes/twod/container.hpp>
#include <vellix/scenes/twod/progress.hpp>

#include <vellix/program.hpp>

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace vellix::nodes::twod {

namespace {

constexpr float BLOCK = 0.25f;      // the indeterminate block's width, as a part of the track

} // namespace

float progressbar::fraction() const
{
    const float range = maxv - minv;
    if (!std::isfinite(range) || range == 0.0f) return 0.0f;
    const float f = (val - minv) / range;
    if (std::isnan(f)) return 0.0f;
    return std::clamp(f, 0.0f, 1.0f);
}

float progressbar::sweep(double t) const
{
    if (!(period > 0.0f) || !std::isfinite(period) || !std::isfinite(t)) return 0.0f;
    double phase = std::fmod(t / static_cast<double>(period), 1.0);
    if (phase < 0) phase += 1.0;
    // From just off the left end to just off the right one; the track clips the block.
    return static_cast<float>(phase) * (1.0f + BLOCK) - BLOCK;
}

void progressbar::draw()
{
    const Rectangle track = bounds();
    DrawRectangleRec(track, shade(theme->background));
    const float w = std::max(0.0f, size.x);
    if (indeterminate) {
        vellix::wakein(0);              // it moves on the clock: a resting program draws the next frame too
        const float start = sweep(GetTime());
        const float from = std::max(0.0f, start), to = std::min(1.0f, start + BLOCK);
        if (to > from)
            DrawRectangleRec(Rectangle{pos.x + from * w, pos.y, (to - from) * w, size.y}, shade(theme->booleanbutton[3]));
    } else {
        const float f = fraction();
        if (f > 0) DrawRectangleRec(Rectangle{pos.x, pos.y, f * w, size.y}, shade(theme->booleanbutton[3]));
        if (showpercent) {
            // Truncated, so that 100% means done.
            std::snprintf(percent, sizeof percent, "%d%%", static_cast<int>(f * 100.0f));
            const Font font = textfont(theme);
            const Vector2 t = MeasureTextEx(font, percent, fs, 1.0f);
            const Vector2 at{pos.x + (w - t.x) * 0.5f, pos.y + (size.y - t.y) * 0.5f};
            // Over the part done in the toggles' label colour, over the track in text: no one
            // colour reads on both. Split where the fill ends inside the letters.
            const float edge = pos.x + f * w;
            const Color done = shade(ink(theme->booleantext[3], *theme)), rest = shade(theme->text);
            if (edge <= at.x || f <= 0) {
                DrawTextEx(font, percent, at, fs, 1.0f, rest);
            } else if (edge >= at.x + t.x) {
                DrawTextEx(font, percent, at, fs, 1.0f, done);
            } else {
                beginclip(Rectangle{pos.x, pos.y, edge - pos.x, size.y});
                DrawTextEx(font, percent, at, fs, 1.0f, done);
                beginclip(Rectangle{edge, pos.y, pos.x + w - edge, size.y});
                DrawTextEx(font, percent, at, fs, 1.0f, rest);
                endclip();
            }
        }
    }
    DrawRectangleLinesEx(track, 1, shade(theme->border));
}

} // namespace vellix::nodes::twod
