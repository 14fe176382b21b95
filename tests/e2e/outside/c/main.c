/* A plain raylib program in C: a window filled with one colour, drawn until it is asked to
   close (VELLIX_HEADLESS_FRAMES ends it headless); then it reads back a pixel of the screen. */
#include <raylib.h>

#include <stdio.h>

int main(void)
{
    InitWindow(64, 48, "outsidec");
    long frames = 0;
    while (!WindowShouldClose()) {
        BeginDrawing();
        ClearBackground(BLACK);
        DrawRectangle(0, 0, 64, 48, (Color){ 10, 20, 30, 255 });
        EndDrawing();
        frames++;
    }
    Image shot = LoadImageFromScreen();
    Color p = GetImageColor(shot, 32, 24);
    UnloadImage(shot);
    CloseWindow();
    printf("outside: %ld frames\n", frames);
    printf("outside: pixel %d %d %d %d\n", p.r, p.g, p.b, p.a);
    return 0;
}
