// A real window whose frames change a little, wholly, not at all, through a render texture and
// under a scissor, after it was hidden and shown, and at a new size: after each frame the picture that the X server holds for
// the window must equal the canvas (harness::framecopy) pixel for pixel (e2e/present.sh).
// Prints one line per frame; exit status 0 when every frame matched, 1 otherwise.
#include <raylib.h>
#include <vellix/harness.hpp>

#include "xshot.hpp"

#include <cstdio>

namespace {

const char *const TITLE = "vellix present check";

// How many pixels of the window differ from the canvas; -1 when either cannot be read.
long differing(unsigned long w, int *x, int *y)
{
    Image canvas = vellix::harness::framecopy();
    if (!canvas.data) return -1;
    const long bad = xshot::differing(w, static_cast<const unsigned char *>(canvas.data), canvas.width, canvas.height, x, y);
    UnloadImage(canvas);
    return bad;
}

int failures = 0;

// Ends the frame and compares what the window shows with the canvas.
void check(unsigned long w, const char *what)
{
    EndDrawing();
    xshot::sync();
    int x = 0, y = 0;
    const long bad = differing(w, &x, &y);
    if (bad == 0) {
        std::printf("ok: %s (%dx%d)\n", what, GetRenderWidth(), GetRenderHeight());
        return;
    }
    failures++;
    if (bad < 0) std::printf("FAIL: %s: the window or the canvas could not be read\n", what);
    else std::printf("FAIL: %s: %ld pixels differ, the first at %d,%d\n", what, bad, x, y);
}

void scenery(Color back)
{
    ClearBackground(back);
    DrawRectangle(10, 10, 80, 40, Color{200, 40, 40, 255});
    DrawRectangle(40, 30, 60, 60, Color{40, 90, 220, 140});   // translucent, over the red
    DrawText("present", 12, 70, 20, BLACK);
}

} // namespace

int main()
{
    if (!xshot::open()) {
        std::printf("FAIL: no X display\n");
        return 1;
    }
    SetTraceLogLevel(LOG_WARNING);
    SetConfigFlags(FLAG_WINDOW_RESIZABLE);
    InitWindow(240, 160, TITLE);
    if (!IsWindowReady()) {
        std::printf("FAIL: no window\n");
        return 1;
    }
    unsigned long w = 0;
    for (int i = 0; i < 100 && !w; i++) {
        BeginDrawing();
        ClearBackground(BLACK);
        EndDrawing();
        w = xshot::findwindow(TITLE);
    }
    if (!w) {
        std::printf("FAIL: the window is not on the X server\n");
        return 1;
    }
    const Color paper{235, 235, 240, 255};

    BeginDrawing();
    scenery(paper);
    check(w, "a whole first frame");

    // A small square that changes from frame to frame, at the far corner and inside.
    for (int i = 0; i < 3; i++) {
        BeginDrawing();
        scenery(paper);
        DrawRectangle(200 + i, 120, 7, 5, Color{static_cast<unsigned char>(60 * i), 160, 60, 255});
        DrawPixel(239, 159, i % 2 ? RED : BLUE);
        check(w, "a small area changed");
    }

    BeginDrawing();
    scenery(Color{20, 20, 30, 255});
    check(w, "the whole window changed");

    for (int i = 0; i < 2; i++) {
        BeginDrawing();
        scenery(Color{20, 20, 30, 255});
        check(w, "nothing changed");
    }

    // Drawn through a render texture, then only within a scissor.
    RenderTexture2D target = LoadRenderTexture(50, 30);
    BeginTextureMode(target);
    ClearBackground(Color{250, 200, 0, 255});
    DrawCircle(25, 15, 12, DARKGREEN);
    EndTextureMode();
    BeginDrawing();
    scenery(Color{20, 20, 30, 255});
    DrawTextureRec(target.texture, Rectangle{0, 0, 50, -30}, Vector2{150, 20}, WHITE);
    BeginScissorMode(120, 100, 30, 20);
    ClearBackground(MAGENTA);
    EndScissorMode();
    check(w, "a render texture and a scissor");
    UnloadRenderTexture(target);

    // Hidden and shown again: the X server has forgotten the window's picture, and an unchanged
    // frame must bring it back.
    SetWindowState(FLAG_WINDOW_HIDDEN);
    for (int i = 0; i < 3; i++) {
        BeginDrawing();
        scenery(Color{20, 20, 30, 255});
        EndDrawing();
    }
    ClearWindowState(FLAG_WINDOW_HIDDEN);
    for (int i = 0; i < 5; i++) {
        BeginDrawing();
        scenery(Color{20, 20, 30, 255});
        EndDrawing();
    }
    BeginDrawing();
    scenery(Color{20, 20, 30, 255});
    check(w, "shown again, nothing changed");

    // A new size: the window's new surface gets the whole frame.
    SetWindowSize(300, 200);
    bool resized = false;
    for (int i = 0; i < 100 && !resized; i++) {
        BeginDrawing();
        scenery(paper);
        EndDrawing();
        resized = GetScreenWidth() == 300 && GetScreenHeight() == 200;
    }
    if (!resized) {
        std::printf("FAIL: the window did not take its new size\n");
        failures++;
    } else {
        BeginDrawing();
        scenery(paper);
        check(w, "after a resize");
        BeginDrawing();
        scenery(paper);
        DrawRectangle(290, 190, 10, 10, ORANGE);
        check(w, "a small area changed after the resize");
    }

    CloseWindow();
    xshot::close();
    return failures == 0 ? 0 : 1;
}
