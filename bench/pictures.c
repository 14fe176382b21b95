// Picture probes where renderers' coverage rules part: each drawn alone in white on black and
// described by what it lit, so that runs on the offline backend and on a real raylib can be
// compared line by line (bench/beside-raylib). A plain raylib program, raylib's API alone.
//
// Prints one line per probe: its name, the box of lit pixels (relative to the probe's origin),
// their count and a hash of the probe's region, equal only where every pixel is.
#include <raylib.h>

#include <stdio.h>

static Image shot;

static void probe(const char *name, int x0, int y0, int x1, int y1, int ox, int oy)
{
    int minx = x1, maxx = -1, miny = y1, maxy = -1, lit = 0;
    unsigned hash = 2166136261u;
    for (int y = y0; y < y1; y++)
        for (int x = x0; x < x1; x++) {
            const Color c = GetImageColor(shot, x, y);
            hash = (hash ^ c.r) * 16777619u;
            hash = (hash ^ c.g) * 16777619u;
            hash = (hash ^ c.b) * 16777619u;
            if (!c.r && !c.g && !c.b) continue;
            lit++;
            if (x < minx) minx = x;
            if (x > maxx) maxx = x;
            if (y < miny) miny = y;
            if (y > maxy) maxy = y;
        }
    printf("%s|x %d to %d, y %d to %d, %d pixels|%08x\n", name, minx - ox, maxx - ox, miny - oy, maxy - oy, lit, hash);
}

int main(void)
{
    SetTraceLogLevel(LOG_WARNING);
    InitWindow(400, 200, "pictures");
    if (!IsWindowReady()) return 2;
    // Texel (i, j) of the 4 by 4 texture has red 30 + 60 i, green 30 + 60 j.
    Image grid = GenImageColor(4, 4, BLACK);
    for (int j = 0; j < 4; j++)
        for (int i = 0; i < 4; i++)
            ImageDrawPixel(&grid, i, j, (Color){(unsigned char)(i * 60 + 30), (unsigned char)(j * 60 + 30), 0, 255});
    Texture2D gridtex = LoadTextureFromImage(grid);
    Image white = GenImageColor(8, 8, WHITE);
    Texture2D whitetex = LoadTextureFromImage(white);
    RenderTexture2D rt = LoadRenderTexture(20, 20);
    // The frame is drawn twice and read in the second before its end: raylib reads its back
    // buffer there, the backend the frame presented last, the same picture.
    for (int frame = 0; frame < 2; frame++) {
        BeginTextureMode(rt);
        ClearBackground(RAYWHITE);
        DrawRectangle(0, 0, 20, 20, Fade(RAYWHITE, 0.6f));
        EndTextureMode();
        BeginDrawing();
        ClearBackground(BLACK);
        DrawRectangleRec((Rectangle){10.5f, 10.5f, 5, 5}, WHITE);
        DrawLineEx((Vector2){50, 15}, (Vector2){90, 15}, 3, WHITE);
        DrawTriangle((Vector2){110.5f, 10.5f}, (Vector2){110.5f, 30.5f}, (Vector2){130.5f, 30.5f}, WHITE);
        DrawLine(150, 10, 150, 40, WHITE);
        DrawRectangleLines(170, 10, 20, 10, WHITE);
        DrawRectangleLines(210, 10, 1, 1, WHITE);
        DrawTexturePro(gridtex, (Rectangle){0, 0, 4, 4}, (Rectangle){230, 10, 6, 6}, (Vector2){0, 0}, 0, WHITE);
        DrawTexturePro(whitetex, (Rectangle){0, 0, 8, 8}, (Rectangle){230, 30, 80.6f, 4}, (Vector2){0, 0}, 0, WHITE);
        DrawTexture(rt.texture, 330, 10, WHITE);
        BeginScissorMode(0, 0, 400, 200);   // raylib draws its batch here
        EndScissorMode();
        if (frame == 1) shot = LoadImageFromScreen();
        EndDrawing();
    }
    probe("DrawRectangleRec at (10.5, 10.5), 5 by 5", 0, 0, 40, 45, 0, 0);
    probe("DrawLineEx along y = 15, thickness 3", 45, 0, 95, 45, 0, 0);
    probe("DrawTriangle with corners on pixel centres", 100, 0, 140, 45, 100, 0);
    probe("vertical DrawLine at x = 50", 140, 0, 160, 45, 100, 0);
    probe("DrawRectangleLines(10, 10, 20, 10)", 160, 0, 200, 45, 160, 0);
    probe("DrawRectangleLines 1 by 1 at (10, 10)", 200, 0, 225, 25, 200, 0);
    probe("point-filtered 4 by 4 texture at 6 by 6", 228, 8, 238, 18, 230, 10);
    probe("a copy 80.6 pixels wide", 225, 28, 320, 40, 230, 30);
    const Color rtc = GetImageColor(shot, 335, 15);
    printf("translucent draw into an opaque render texture|grey %d|%d\n", rtc.r, rtc.r);
    UnloadImage(shot);
    UnloadImage(grid);
    UnloadImage(white);
    UnloadTexture(gridtex);
    UnloadTexture(whitetex);
    UnloadRenderTexture(rt);
    CloseWindow();
    return 0;
}
