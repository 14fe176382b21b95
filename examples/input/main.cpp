// input: the state of the keyboard and the mouse as raylib reports it, frame by frame; typed
// characters are collected into a line (Backspace takes one back), and printed at the end with
// the count of left clicks.
// A plain raylib program: it builds against any raylib 5.5 as it is.

#include <raylib.h>

#include <cstdio>

int main()
{
    const int width = 400, height = 300;
    InitWindow(width, height, "input");
    SetTargetFPS(60);

    char line[40] = "";
    int length = 0;
    float wheel = 0;
    int presses = 0;
    int lastkey = 0;

    while (!WindowShouldClose()) {
        for (int c = GetCharPressed(); c != 0; c = GetCharPressed())
            if (c >= 32 && c < 127 && length < (int)sizeof line - 1) {
                line[length++] = (char)c;
                line[length] = '\0';
            }
        if ((IsKeyPressed(KEY_BACKSPACE) || IsKeyPressedRepeat(KEY_BACKSPACE)) && length > 0) line[--length] = '\0';
        for (int k = GetKeyPressed(); k != 0; k = GetKeyPressed()) lastkey = k;
        if (IsMouseButtonPressed(MOUSE_BUTTON_LEFT)) presses++;
        wheel += GetMouseWheelMove();
        Vector2 mouse = GetMousePosition();

        BeginDrawing();
        ClearBackground(RAYWHITE);

        DrawText("type, click, scroll", 20, 16, 20, DARKGRAY);
        DrawRectangleLines(20, 50, 360, 30, DARKGRAY);
        DrawText(line, 28, 56, 20, BLACK);

        DrawText(TextFormat("mouse at %d, %d", (int)mouse.x, (int)mouse.y), 20, 100, 20, DARKBLUE);
        DrawText(TextFormat("left clicks: %d", presses), 20, 130, 20, DARKBLUE);
        DrawText(TextFormat("wheel: %.1f", wheel), 20, 160, 20, DARKBLUE);
        DrawText(TextFormat("last key: %d", lastkey), 20, 190, 20, DARKBLUE);

        // One box per mouse button, filled while it is held.
        const int buttons[] = {MOUSE_BUTTON_LEFT, MOUSE_BUTTON_MIDDLE, MOUSE_BUTTON_RIGHT};
        for (int i = 0; i < 3; i++) {
            Rectangle box{20.0f + 50 * i, 230, 40, 40};
            if (IsMouseButtonDown(buttons[i])) DrawRectangleRec(box, MAROON);
            DrawRectangleLines((int)box.x, (int)box.y, (int)box.width, (int)box.height, MAROON);
        }
        DrawText(IsKeyDown(KEY_SPACE) ? "space: down" : "space: up", 200, 240, 20, IsKeyUp(KEY_SPACE) ? GRAY : RED);

        EndDrawing();
    }

    CloseWindow();
    // What was typed and clicked, for whoever ran it (and for the end-to-end test).
    std::printf("typed: %s\nleft clicks: %d\n", line, presses);
    return 0;
}
