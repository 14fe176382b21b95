// The last frame as a whole, for tests that look at every pixel a drawing touched.
#ifndef VELLIX_TESTS_FRAMES_HPP
#define VELLIX_TESTS_FRAMES_HPP

#include <raylib.h>

#include <vector>

struct frame {
    int width = 0, height = 0;
    std::vector<Color> px;
    Color at(int x, int y) const;                // BLANK outside
    // The smallest rectangle holding every pixel that differs from background, and their number;
    // {0, 0, 0, 0} and 0 when none does.
    Rectangle bounds(Color background, int *count = nullptr) const;
};

frame grab();                                    // copy of the last presented frame

// One frame drawn by draw over a cleared background, then grabbed.
template <class F> frame drawn(Color background, F draw)
{
    BeginDrawing();
    ClearBackground(background);
    draw();
    EndDrawing();
    return grab();
}

#endif
