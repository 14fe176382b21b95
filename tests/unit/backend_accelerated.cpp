// Headless mode on SDL's accelerated renderer (VELLIX_RENDERER=accelerated): a hidden window of
// SDL's offscreen driver on EGL, OpenGL drawing into a canvas that is read back at each present.
// Skipped where the machine has no EGL or GL driver: the backend then falls back to software.
#include "vxtest.hpp"

#include <dlfcn.h>
#include <link.h>

#include <cstdlib>
#include <cstring>
#include <functional>
#include <string>
#include <vector>

namespace {

// Sets an environment variable for the scope, and puts the old value back.
class envvar {
public:
    envvar(const char *name, const char *value) : name(name)
    {
        if (const char *v = std::getenv(name)) {
            had = true;
            old = v;
        }
        ::setenv(name, value, 1);
    }
    ~envvar()
    {
        if (had) ::setenv(name, old.c_str(), 1);
        else ::unsetenv(name);
    }
private:
    const char *name;
    bool had = false;
    std::string old;
};

// Keeps every library loaded now (the GL driver among them) loaded to the process's end. The
// driver keeps some allocations for the process's lifetime, pointed to from its own data; were it
// unloaded at CloseWindow, the leak checker would find them pointed to by nothing.
void pinlibraries()
{
    dl_iterate_phdr([](dl_phdr_info *info, size_t, void *) {
        if (info->dlpi_name && *info->dlpi_name) dlopen(info->dlpi_name, RTLD_NOW | RTLD_NOLOAD | RTLD_NODELETE);
        return 0;
    }, nullptr);
}

// Opens a headless window with the log captured, and returns the log.
std::string openlogged(int w, int h)
{
    SetTraceLogLevel(LOG_INFO);
    capturestdout out;
    vellix::harness::setheadless(true);
    InitWindow(w, h, "accelerated");
    pinlibraries();
    std::string log = out.take();
    SetTraceLogLevel(LOG_WARNING);
    return log;
}

int count(const std::string &s, const std::string &what)
{
    int n = 0;
    for (auto at = s.find(what); at != std::string::npos; at = s.find(what, at + 1)) n++;
    return n;
}

class accelerated : public ::testing::Test {
protected:
    envvar renderer{"VELLIX_RENDERER", "accelerated"};
    std::string log;

    void SetUp() override
    {
        log = openlogged(200, 100);
        ASSERT_TRUE(IsWindowReady());
        if (log.find("No accelerated renderer headless") != std::string::npos)
            GTEST_SKIP() << "no EGL or OpenGL driver for SDL's offscreen video driver: " << log;
    }
    void TearDown() override
    {
        if (IsWindowReady()) CloseWindow();
        vellix::harness::reset();
    }
};

// The whole frame as read back, row-major.
std::vector<Color> frame()
{
    Image im = vellix::harness::framecopy();
    const auto *p = static_cast<const Color *>(im.data);
    std::vector<Color> px(p, p + static_cast<size_t>(im.width) * im.height);
    UnloadImage(im);
    return px;
}

// A frame that takes every path once: shapes, a turned texture, text, a render texture, scissor.
void busyframe(RenderTexture2D rt, Texture2D tex)
{
    BeginTextureMode(rt);
    ClearBackground(RAYWHITE);
    DrawCircle(20, 20, 12.5f, Fade(BLUE, 0.5f));
    EndTextureMode();
    BeginDrawing();
    ClearBackground(DARKGRAY);
    DrawTexturePro(tex, Rectangle{0, 0, 16, 16}, Rectangle{60, 40, 30, 20}, Vector2{15, 10}, 33.0f, ORANGE);
    DrawLineEx(Vector2{5, 90}, Vector2{190, 60}, 3.5f, GREEN);
    DrawText("read back", 100, 10, 20, WHITE);
    DrawTexture(rt.texture, 150, 50, WHITE);
    BeginScissorMode(0, 0, 50, 50);
    DrawCircleLines(30, 30, 25, RED);
    EndScissorMode();
    EndDrawing();
}

Texture2D checker()
{
    Image im = GenImageChecked(16, 16, 4, 4, YELLOW, MAROON);
    Texture2D t = LoadTextureFromImage(im);
    UnloadImage(im);
    return t;
}

} // namespace

TEST_F(accelerated, drawsthroughopenglonvirtualtime)
{
    EXPECT_EQ(count(log, "Headless on SDL's opengl renderer, GL renderer: "), 1) << log;
    EXPECT_EQ(count(log, "WARNING"), 0) << log;
    EXPECT_TRUE(vellix::harness::isheadless());
    EXPECT_TRUE(vellix::harness::isvirtualtime());
    BeginDrawing();
    ClearBackground(BLACK);
    EndDrawing();
    EXPECT_DOUBLE_EQ(GetTime(), 16666667e-9);   // one frame of virtual time: 1/60 s to the nanosecond
}

// Exact pixels through OpenGL: each probe is drawn alone on black and read at a few points, with
// framecopy, pixel() and LoadImageFromScreen agreeing.
TEST_F(accelerated, probesreadbackexactpixels)
{
    RenderTexture2D rt = LoadRenderTexture(40, 40);
    const struct {
        const char *what;
        std::function<void()> draw;
        int x, y;
        Color want;
    } cases[] = {
        {"filled rectangle inside", [] { DrawRectangle(10, 10, 20, 10, RED); }, 10, 10, RED},
        {"filled rectangle's last column", [] { DrawRectangle(10, 10, 20, 10, RED); }, 29, 19, RED},
        {"filled rectangle, right of it", [] { DrawRectangle(10, 10, 20, 10, RED); }, 30, 15, BLACK},
        {"filled rectangle, below it", [] { DrawRectangle(10, 10, 20, 10, RED); }, 15, 20, BLACK},
        {"half-translucent white on black", [] { DrawRectangle(0, 0, 50, 50, Fade(WHITE, 0.5f)); }, 5, 5,
         Color{127, 127, 127, 255}},
        {"additive blending", [] {
             DrawRectangle(0, 0, 50, 50, Color{100, 0, 0, 255});
             BeginBlendMode(BLEND_ADDITIVE);
             DrawRectangle(0, 0, 50, 50, Color{100, 50, 0, 255});
             EndBlendMode();
         }, 5, 5, Color{200, 50, 0, 255}},
        {"scissor keeps its inside", [] {
             BeginScissorMode(20, 20, 10, 10);
             DrawRectangle(0, 0, 100, 100, GREEN);
             EndScissorMode();
         }, 20, 29, GREEN},
        {"scissor cuts its outside", [] {
             BeginScissorMode(20, 20, 10, 10);
             DrawRectangle(0, 0, 100, 100, GREEN);
             EndScissorMode();
         }, 30, 25, BLACK},
        {"clear inside scissor only", [] {
             BeginScissorMode(20, 20, 10, 10);
             ClearBackground(BLUE);
             EndScissorMode();
         }, 19, 25, BLACK},
        // raylib's blending applies to alpha too: the opaque texture turns translucent (186 on raylib).
        {"translucent draw into an opaque render texture", [&] {
             EndDrawing();
             BeginTextureMode(rt);
             ClearBackground(RAYWHITE);
             DrawRectangle(0, 0, 40, 40, Fade(RAYWHITE, 0.6f));
             EndTextureMode();
             BeginDrawing();
             ClearBackground(BLACK);
             DrawTexture(rt.texture, 0, 0, WHITE);
         }, 5, 5, Color{186, 186, 186, 255}},
        // Drawn as raylib draws a render texture: upside down, the rows drawn first at the bottom.
        {"render texture's first rows at the bottom", [&] {
             EndDrawing();
             BeginTextureMode(rt);
             ClearBackground(BLANK);
             DrawRectangle(0, 0, 40, 10, YELLOW);   // the top rows
             EndTextureMode();
             BeginDrawing();
             ClearBackground(BLACK);
             DrawTexture(rt.texture, 100, 50, WHITE);
         }, 110, 89, YELLOW},
        // Centres on edges, as raylib 5.5 covers them on llvmpipe: its triangle with corners on
        // pixel centres spans x 10 to 29, y 11 to 30 (210 pixels), and a line 3 thick along
        // y = 15 rows 14 to 16.
        {"triangle on centres: its bottom row", [] { DrawTriangle({10.5f, 10.5f}, {10.5f, 30.5f}, {30.5f, 30.5f}, WHITE); },
         29, 30, WHITE},
        {"triangle on centres: its first row", [] { DrawTriangle({10.5f, 10.5f}, {10.5f, 30.5f}, {30.5f, 30.5f}, WHITE); },
         10, 11, WHITE},
        {"triangle on centres: above its corner", [] { DrawTriangle({10.5f, 10.5f}, {10.5f, 30.5f}, {30.5f, 30.5f}, WHITE); },
         10, 10, BLACK},
        {"thick line: its last row", [] { DrawLineEx({50, 15}, {90, 15}, 3, WHITE); }, 60, 16, WHITE},
        {"thick line: above it", [] { DrawLineEx({50, 15}, {90, 15}, 3, WHITE); }, 60, 13, BLACK},
        {"render texture's last rows at the top", [&] {
             EndDrawing();
             BeginTextureMode(rt);
             ClearBackground(BLANK);
             DrawRectangle(0, 0, 40, 10, YELLOW);
             EndTextureMode();
             BeginDrawing();
             ClearBackground(BLACK);
             DrawTexture(rt.texture, 100, 50, WHITE);
         }, 110, 50, BLACK},
    };
    for (const auto &c : cases) {
        BeginDrawing();
        ClearBackground(BLACK);
        c.draw();
        EndDrawing();
        const std::vector<Color> px = frame();
        ASSERT_EQ(px.size(), 200u * 100u) << c.what;
        const Color at = px[static_cast<size_t>(c.y) * 200 + c.x];
        EXPECT_EQ(at, c.want) << c.what;
        EXPECT_EQ(vellix::harness::pixel(c.x, c.y), at) << c.what;
        Image screen = LoadImageFromScreen();
        EXPECT_EQ(GetImageColor(screen, c.x, c.y), at) << c.what;
        UnloadImage(screen);
    }
    UnloadRenderTexture(rt);
}

// A render texture's own pixels read back as raylib's OpenGL ones are: the image upside down, and
// a translucent colour blended into transparent black alpha and all (40/255 of 10, 20, 30, 40).
TEST_F(accelerated, rendertexturereadsback)
{
    RenderTexture2D rt = LoadRenderTexture(8, 6);
    BeginTextureMode(rt);
    ClearBackground(BLANK);
    DrawRectangle(0, 0, 8, 1, Color{10, 20, 30, 40});
    DrawPixel(7, 5, LIME);
    EndTextureMode();
    Image im = LoadImageFromTexture(rt.texture);
    ASSERT_EQ(im.width, 8);
    ASSERT_EQ(im.height, 6);
    EXPECT_EQ(GetImageColor(im, 0, 5), (Color{2, 3, 5, 6}));
    EXPECT_EQ(GetImageColor(im, 7, 0), (LIME));
    EXPECT_EQ(GetImageColor(im, 3, 2), (BLANK));
    UnloadImage(im);
    UnloadRenderTexture(rt);
}

// The same frame twice, in two windows one after the other, is the same to the byte; and the
// frame before any drawing is transparent black, as in software mode.
TEST_F(accelerated, samepixelseverytime)
{
    EXPECT_EQ(vellix::harness::pixel(0, 0), (BLANK));
    std::vector<std::vector<Color>> runs;
    for (int run = 0; run < 2; run++) {
        if (run) {
            CloseWindow();
            log = openlogged(200, 100);
            ASSERT_EQ(count(log, "opengl renderer"), 1) << log;
        }
        Texture2D tex = checker();
        RenderTexture2D rt = LoadRenderTexture(40, 40);
        for (int f = 0; f < 3; f++) busyframe(rt, tex);
        runs.push_back(frame());
        UnloadRenderTexture(rt);
        UnloadTexture(tex);
    }
    ASSERT_EQ(runs[0].size(), runs[1].size());
    EXPECT_TRUE(runs[0] == runs[1]);
    int lit = 0;
    for (const Color &c : runs[0]) lit += !(c == DARKGRAY);
    EXPECT_GT(lit, 1000);   // the frame really holds the drawing
}

// The offscreen driver serves headless windows only: a real window asked for afterwards, on a
// display that cannot be opened, fails as raylib does instead of opening unseen on it (where SDL
// falls back to that driver by itself). Needs no EGL: the headless window may be software.
TEST(acceleratedwindow, realwindowafterwardsnevertakestheoffscreendriver)
{
    envvar renderer("VELLIX_RENDERER", "accelerated");
    openlogged(40, 30);
    ASSERT_TRUE(IsWindowReady());
    CloseWindow();
    vellix::harness::reset();
    envvar display("DISPLAY", ":vellix-none");
    SetTraceLogLevel(LOG_NONE);
    InitWindow(100, 100, "real");
    SetTraceLogLevel(LOG_WARNING);
    EXPECT_FALSE(IsWindowReady());
    if (IsWindowReady()) CloseWindow();
}

// Without a usable EGL, one warning line, and the software renderer draws.
TEST(acceleratedfallback, withoutegldrawsinsoftware)
{
    envvar renderer("VELLIX_RENDERER", "accelerated");
    envvar egl("SDL_VIDEO_EGL_DRIVER", "libvellix-no-such-egl.so");
    const std::string log = openlogged(40, 30);
    ASSERT_TRUE(IsWindowReady());
    EXPECT_EQ(count(log, "WARNING"), 1) << log;
    EXPECT_EQ(count(log, "No accelerated renderer headless"), 1) << log;
    EXPECT_EQ(count(log, "opengl renderer"), 0) << log;
    drawnframe f([] { DrawRectangle(2, 2, 3, 3, RED); });
    EXPECT_EQ(f.at(2, 2), (RED));
    EXPECT_EQ(f.at(5, 2), (BLACK));
    CloseWindow();
    vellix::harness::reset();
}
