// text: the default font at several sizes, measured to centre and to right-align, with
// formatted numbers and spacing.
// A plain raylib program: it builds against any raylib 5.5 as it is.

#include <raylib.h>

int main()
{
    const int width = 400, height = 300;
    InitWindow(width, height, "text");
    SetTargetFPS(60);
    Font font = GetFontDefault();

    int frames = 0;
    while (!WindowShouldClose()) {
        frames++;

        BeginDrawing();
        ClearBackground(RAYWHITE);

        const char *title = "centred title";
        DrawText(title, (width - MeasureText(title, 30)) / 2, 16, 30, MAROON);

        for (int size = 10, y = 60; size <= 30; size += 10, y += size + 4)
            DrawText(TextFormat("size %d", size), 20, y, size, DARKGRAY);

        // Right-aligned against x = 380.
        const char *right = TextFormat("frame %04d", frames);
        DrawText(right, 380 - MeasureText(right, 20), 60, 20, DARKBLUE);
        const char *pi = TextFormat("pi is %.3f", 3.14159f);
        DrawText(pi, 380 - MeasureText(pi, 20), 90, 20, DARKBLUE);

        DrawTextEx(font, "wide spacing", Vector2{20, 170}, 20, 8, DARKGREEN);
        DrawTextEx(font, "two lines\nof text", Vector2{20, 210}, 20, 2, PURPLE);

        Vector2 box = MeasureTextEx(font, "boxed", 20, 2);
        DrawRectangleLines(250, 200, (int)box.x + 8, (int)box.y + 8, BLACK);
        DrawTextEx(font, "boxed", Vector2{254, 204}, 20, 2, BLACK);

        EndDrawing();
    }

    CloseWindow();
    return 0;
}
