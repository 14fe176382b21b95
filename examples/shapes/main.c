// shapes: raylib's basic shapes, filled and outlined, and one that turns.
// A plain raylib program in C: it builds against any raylib 5.5 as it is.

#include <raylib.h>

int main(void)
{
    const int width = 400, height = 300;
    InitWindow(width, height, "shapes");
    SetTargetFPS(60);

    while (!WindowShouldClose()) {
        float turn = (float)GetTime() * 45.0f;   // degrees: an eighth of a turn a second

        BeginDrawing();
        ClearBackground(RAYWHITE);

        DrawText("rectangles", 20, 12, 10, DARKGRAY);
        DrawRectangle(20, 30, 80, 50, SKYBLUE);
        DrawRectangleLines(110, 30, 80, 50, DARKBLUE);
        DrawRectangleGradientH(200, 30, 80, 50, GOLD, MAROON);
        DrawRectangleRounded((Rectangle){ 290, 30, 90, 50 }, 0.4f, 8, LIME);

        DrawText("circles and rings", 20, 100, 10, DARKGRAY);
        DrawCircle(60, 150, 30, RED);
        DrawCircleLines(140, 150, 30, MAROON);
        DrawCircleSector((Vector2){ 220, 150 }, 30, 0, 270, 24, ORANGE);
        DrawRing((Vector2){ 310, 150 }, 18, 30, 0, 360, 32, VIOLET);

        DrawText("lines, triangles, polygons", 20, 196, 10, DARKGRAY);
        DrawLine(20, 220, 100, 280, BLACK);
        DrawLineEx((Vector2){ 40, 280 }, (Vector2){ 110, 220 }, 4, DARKGREEN);
        DrawTriangle((Vector2){ 170, 215 }, (Vector2){ 130, 285 }, (Vector2){ 210, 285 }, PURPLE);
        DrawTriangleLines((Vector2){ 250, 215 }, (Vector2){ 220, 285 }, (Vector2){ 280, 285 }, DARKPURPLE);
        DrawPoly((Vector2){ 340, 250 }, 6, 35, turn, BROWN);
        DrawPolyLinesEx((Vector2){ 340, 250 }, 6, 40, turn, 3, DARKBROWN);

        EndDrawing();
    }

    CloseWindow();
    return 0;
}
