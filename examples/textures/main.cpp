// textures: textures made from generated images, drawn whole, in part, tinted, scaled and turned.
// A plain raylib program: it builds against any raylib 5.5 as it is.

#include <raylib.h>

int main()
{
    const int width = 400, height = 300;
    InitWindow(width, height, "textures");
    SetTargetFPS(60);

    // Textures need the window: they live in its renderer.
    Image checks = GenImageChecked(64, 64, 16, 16, ORANGE, DARKBLUE);
    Texture2D checked = LoadTextureFromImage(checks);
    UnloadImage(checks);
    Image ramp = GenImageGradientLinear(64, 64, 90, RED, BLUE);   // left to right
    Texture2D gradient = LoadTextureFromImage(ramp);
    UnloadImage(ramp);

    while (!WindowShouldClose()) {
        float angle = (float)GetTime() * 30.0f;

        BeginDrawing();
        ClearBackground(RAYWHITE);

        DrawText("whole", 20, 12, 10, DARKGRAY);
        DrawTexture(checked, 20, 28, WHITE);

        DrawText("a part", 110, 12, 10, DARKGRAY);
        DrawTextureRec(checked, Rectangle{8, 8, 40, 40}, Vector2{110, 28}, WHITE);

        DrawText("tinted", 180, 12, 10, DARKGRAY);
        DrawTexture(gradient, 180, 28, Fade(WHITE, 0.5f));

        DrawText("scaled, turned", 270, 12, 10, DARKGRAY);
        DrawTextureEx(checked, Vector2{300, 40}, 15, 1.25f, WHITE);

        // Source flipped horizontally (negative width), turned about its centre.
        Rectangle src{0, 0, -64, 64};
        Rectangle dst{200, 200, 128, 96};
        DrawTexturePro(gradient, src, dst, Vector2{64, 48}, angle, WHITE);
        DrawText("flipped, stretched, turning", 20, 270, 10, DARKGRAY);

        EndDrawing();
    }

    UnloadTexture(gradient);
    UnloadTexture(checked);
    CloseWindow();
    return 0;
}
