// camera2d: a world larger than the window, seen through a Camera2D that follows a player moved
// with the arrow keys; the mouse wheel zooms, and the pointer is shown in world coordinates.
// A plain raylib program in C with raymath: it builds against any raylib 5.5 as it is.

#include <raylib.h>
#include <raymath.h>

#include <math.h>

#define BUILDINGS 40

int main(void)
{
    const int width = 400, height = 300;
    InitWindow(width, height, "camera2d");
    SetTargetFPS(60);

    // A street of buildings of repeatable sizes: the same picture every run.
    SetRandomSeed(5);
    Rectangle buildings[BUILDINGS];
    Color colours[BUILDINGS];
    float x = -600;
    for (int i = 0; i < BUILDINGS; i++) {
        float w = (float)GetRandomValue(30, 70), h = (float)GetRandomValue(40, 140);
        buildings[i] = (Rectangle){ x, 200 - h, w, h };
        colours[i] = (Color){ (unsigned char)GetRandomValue(120, 220), (unsigned char)GetRandomValue(120, 220),
                              (unsigned char)GetRandomValue(140, 240), 255 };
        x += w + 4;
    }

    Vector2 player = { 0, 200 };   // its feet: it stands on the street at y = 200
    Camera2D camera = { 0 };
    camera.offset = (Vector2){ width/2.0f, height/2.0f };
    camera.target = player;
    camera.zoom = 0.8f;

    while (!WindowShouldClose()) {
        float dt = GetFrameTime();
        Vector2 move = { 0, 0 };
        if (IsKeyDown(KEY_RIGHT)) move.x += 1;
        if (IsKeyDown(KEY_LEFT)) move.x -= 1;
        if (IsKeyDown(KEY_UP)) move.y -= 1;
        if (IsKeyDown(KEY_DOWN)) move.y += 1;
        player = Vector2Add(player, Vector2Scale(Vector2Normalize(move), 150*dt));
        player.y = Clamp(player.y, 0, 200);

        // The camera eases towards the player and turns slowly with time.
        camera.target = Vector2Lerp(camera.target, player, 0.1f);
        camera.rotation = 5*sinf((float)GetTime());
        camera.zoom = Clamp(camera.zoom + GetMouseWheelMove()*0.1f, 0.5f, 3.0f);

        Vector2 pointer = GetScreenToWorld2D(GetMousePosition(), camera);

        BeginDrawing();
        ClearBackground(SKYBLUE);

        BeginMode2D(camera);
        DrawRectangle(-1000, 200, 3000, 400, DARKGREEN);
        for (int i = 0; i < BUILDINGS; i++) DrawRectangleRec(buildings[i], colours[i]);
        DrawRectangle((int)player.x - 10, (int)player.y - 20, 20, 20, RED);
        DrawCircleV(pointer, 4, YELLOW);
        EndMode2D();

        Vector2 onscreen = GetWorldToScreen2D(player, camera);
        DrawText("arrows move, the wheel zooms", 10, 10, 10, BLACK);
        DrawText(TextFormat("player %.0f, %.0f at %.0f, %.0f on screen", player.x, player.y, onscreen.x, onscreen.y),
                 10, 26, 10, BLACK);
        DrawText(TextFormat("zoom %.1f", camera.zoom), 10, 42, 10, BLACK);

        EndDrawing();
    }

    CloseWindow();
    return 0;
}
