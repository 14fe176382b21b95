// The cost of raylib's drawing primitives, per frame and per primitive. A plain raylib program in
// C, raylib's API alone, so that the same source builds against the offline backend and against
// a real raylib, and their figures stand side by side (bench/beside-raylib).
//
//   vellix-bench-primitives [frames [msaa]]   default 120 measured frames per workload; "msaa"
//                                             asks for FLAG_MSAA_4X_HINT
//
// Prints one line per workload: name, primitives a frame, ms a frame, us a primitive (the frame's
// time beyond an empty frame's, shared among its primitives). Time is the wall clock around whole
// frames, EndDrawing included: a GL driver's work is done by the time the next frames are paced
// by it, and the headless backend reads each frame back there.
#include <raylib.h>

#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <time.h>

enum { WIDTH = 800, HEIGHT = 450, TEXTURES = 200, SHAPES = 1000, TEXTS = 10, WARMUP = 10 };

static const char PARAGRAPH[] =
    "raylib is a simple and easy-to-use library to enjoy videogames programming.\n"
    "It is highly inspired by Borland BGI graphics lib and by XNA framework.\n"
    "No fancy interface, no visual helpers, no debug button... just coding\n"
    "in the most pure spartan-programmers way. Are you ready?";

static Texture2D texture;

static double now(void)
{
    struct timespec t;
    timespec_get(&t, TIME_UTC);
    return (double)t.tv_sec + (double)t.tv_nsec * 1e-9;
}

// Places spread over the frame, the same on every run.
static int px(int i, int span) { return (i * 131 + (i / 7) * 37) % span; }
static int py(int i, int span) { return (i * 71 + (i / 5) * 53) % span; }
static Color tint(int i) { return (Color){(unsigned char)(90 + i * 37 % 166), (unsigned char)(90 + i * 59 % 166), (unsigned char)(90 + i * 83 % 166), 255}; }

static void empty(void) {}

static void textures(void)
{
    for (int i = 0; i < TEXTURES; i++) DrawTexture(texture, px(i, WIDTH - 128), py(i, HEIGHT - 128), tint(i));
}

static void turned(void)
{
    const Rectangle src = {0, 0, 128, 128};
    for (int i = 0; i < TEXTURES; i++) {
        const Rectangle dst = {(float)px(i, WIDTH - 128) + 64, (float)py(i, HEIGHT - 128) + 64, 128, 128};
        DrawTexturePro(texture, src, dst, (Vector2){64, 64}, (float)(i * 7 % 360) + 3.5f, tint(i));
    }
}

static void rectangles(void)
{
    for (int i = 0; i < SHAPES; i++) DrawRectangle(px(i, WIDTH - 20), py(i, HEIGHT - 20), 20, 20, tint(i));
}

static void circles(void)
{
    for (int i = 0; i < SHAPES; i++) DrawCircle(px(i, WIDTH - 20) + 10, py(i, HEIGHT - 20) + 10, 10, tint(i));
}

static void lines(void)
{
    for (int i = 0; i < SHAPES; i++)
        DrawLine(px(i, WIDTH), py(i, HEIGHT), px(i + 1, WIDTH), py(i + 3, HEIGHT), tint(i));
}

static void text(void)
{
    for (int i = 0; i < TEXTS; i++) DrawText(PARAGRAPH, 10 + i * 3, 10 + i * 40, 20, tint(i));
}

static double timeframes(void (*draw)(void), int frames)
{
    for (int f = 0; f < WARMUP; f++) {
        BeginDrawing();
        ClearBackground(RAYWHITE);
        draw();
        EndDrawing();
    }
    const double start = now();
    for (int f = 0; f < frames; f++) {
        BeginDrawing();
        ClearBackground(RAYWHITE);
        draw();
        EndDrawing();
    }
    return (now() - start) * 1000.0 / frames;
}

int main(int argc, char **argv)
{
    const int frames = argc > 1 && atoi(argv[1]) > 0 ? atoi(argv[1]) : 120;
    SetTraceLogLevel(LOG_WARNING);
    if (argc > 2 && strcmp(argv[2], "msaa") == 0) SetConfigFlags(FLAG_MSAA_4X_HINT);
    InitWindow(WIDTH, HEIGHT, "primitives");
    if (!IsWindowReady()) return 2;
    Image img = GenImageChecked(128, 128, 16, 16, WHITE, LIGHTGRAY);
    texture = LoadTextureFromImage(img);
    UnloadImage(img);

    int glyphs = 0;
    for (const char *c = PARAGRAPH; *c; c++) glyphs += *c != '\n' && *c != ' ';
    const struct {
        const char *name;
        void (*draw)(void);
        int count;   // primitives a frame
    } work[] = {
        {"empty", empty, 0},
        {"textures", textures, TEXTURES},
        {"turned", turned, TEXTURES},
        {"rectangles", rectangles, SHAPES},
        {"circles", circles, SHAPES},
        {"lines", lines, SHAPES},
        {"text", text, TEXTS * glyphs},
    };
    double base = 0;
    printf("%-12s %8s %10s %12s\n", "workload", "count", "ms/frame", "us/primitive");
    for (size_t i = 0; i < sizeof work / sizeof work[0]; i++) {
        const double ms = timeframes(work[i].draw, frames);
        if (i == 0) base = ms;
        const double each = work[i].count ? (ms - base) * 1000.0 / work[i].count : 0;
        printf("%-12s %8d %10.3f %12.3f\n", work[i].name, work[i].count, ms, each);
    }
    UnloadTexture(texture);
    CloseWindow();
    return 0;
}
