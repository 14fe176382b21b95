/*
 * Copies the last presented frame out of the harness into a vector of pixels, row by row, which
 * at() and bounds() then read without going back to the window.
 */
#include "frames.hpp"

#include <vellix/harness.hpp>

#include <algorithm>

Color frame::at(int x, int y) const
{
    if (x < 0 || y < 0 || x >= width || y >= height) return BLANK;
    return px[static_cast<size_t>(y) * width + x];
}

Rectangle frame::bounds(Color background, int *count) const
{
    // The box starts inside out, so the first differing pixel sets all four edges. They are
    // inclusive, hence the + 1 below: a lone pixel at (3, 5) gives {3, 5, 1, 1}.
    int l = width, t = height, r = -1, b = -1, n = 0;
    for (int y = 0; y < height; y++)
        for (int x = 0; x < width; x++) {
            const Color c = px[static_cast<size_t>(y) * width + x];
            if (c.r == background.r && c.g == background.g && c.b == background.b && c.a == background.a) continue;
            n++;
            l = std::min(l, x);
            t = std::min(t, y);
            r = std::max(r, x);
            b = std::max(b, y);
        }
    if (count) *count = n;
    if (n == 0) return Rectangle{0, 0, 0, 0};
    return Rectangle{float(l), float(t), float(r - l + 1), float(b - t + 1)};
}

frame grab()
{
    frame f;
    Image img = vellix::harness::framecopy();
    if (!img.data) return f;
    f.width = img.width;
    f.height = img.height;
    const Color *p = static_cast<const Color *>(img.data);
    f.px.assign(p, p + static_cast<size_t>(img.width) * img.height);
    UnloadImage(img);
    return f;
}
