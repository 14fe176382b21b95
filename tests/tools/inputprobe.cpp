// A window that reports what raylib's input functions see, one line per change, for the
// end-to-end tests that drive a real window through the X server (e2e/realinput.sh).
#include <raylib.h>

#include <cstdio>

int main()
{
    SetTraceLogLevel(LOG_WARNING);
    InitWindow(200, 150, "input probe");
    std::printf("monitors %d, %d x %d, scale %g\n", GetMonitorCount(), GetMonitorWidth(GetCurrentMonitor()),
                GetMonitorHeight(GetCurrentMonitor()), static_cast<double>(GetWindowScaleDPI().x));
    // Starting at -1, -1 makes the first pass print a move line even when the pointer rests at 0,
    // 0.
    int lastx = -1, lasty = -1;
    while (!WindowShouldClose()) {
        if (IsWindowResized()) std::printf("resized %d %d\n", GetScreenWidth(), GetScreenHeight());
        // The new size is reported by the check above on a later pass, once the resize has gone
        // through.
        if (IsKeyPressed(KEY_R)) SetWindowSize(300, 200);
        if (IsKeyPressed(KEY_C)) {
            SetClipboardText("probe clip");
            const char *clip = GetClipboardText();
            std::printf("clipboard %s\n", clip ? clip : "(none)");
        }
        const int x = GetMouseX(), y = GetMouseY();
        if (x != lastx || y != lasty) std::printf("move %d %d\n", x, y);
        lastx = x;
        lasty = y;
        if (float w = GetMouseWheelMove(); w != 0) std::printf("wheel %g\n", static_cast<double>(w));
        if (IsKeyPressed(KEY_A)) std::printf("press a\n");
        if (IsKeyPressedRepeat(KEY_A)) std::printf("repeat a\n");
        if (IsKeyReleased(KEY_A)) std::printf("release a\n");
        // Stdout into a pipe or file is buffered in blocks, so without this flush a waiting script
        // would not see the lines until much later.
        std::fflush(stdout);
        // The empty frame is needed: EndDrawing polls the input that the next pass reads.
        BeginDrawing();
        ClearBackground(RAYWHITE);
        EndDrawing();
    }
    std::printf("last %d %d onscreen %d\n", GetMouseX(), GetMouseY(), IsCursorOnScreen() ? 1 : 0);
    CloseWindow();
    return 0;
}
