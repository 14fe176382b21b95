// The offline backend's window, frame, input and call record, driven through the headless harness.
#include "vxtest.hpp"

#include <cstdlib>
#include <new>
#include <string>
#include <vector>

namespace harness = vellix::harness;

namespace {

void frame()
{
    BeginDrawing();
    EndDrawing();
}

::testing::AssertionResult near(Color want, Color got, int tolerance = 1)
{
    int d[4] = {want.r - got.r, want.g - got.g, want.b - got.b, want.a - got.a};
    for (int v : d)
        if (v > tolerance || v < -tolerance)
            return ::testing::AssertionFailure() << "want " << want << ", got " << got;
    return ::testing::AssertionSuccess();
}

struct device {
    const char *name;
    int code;
    void (*press)(int);
    void (*release)(int);
    bool (*pressed)(int);
    bool (*down)(int);
    bool (*released)(int);
    bool (*up)(int);
};

const device DEVICES[] = {
    {"key", KEY_ENTER, harness::presskey, harness::releasekey, IsKeyPressed, IsKeyDown, IsKeyReleased, IsKeyUp},
    {"left button", MOUSE_BUTTON_LEFT, harness::pressbutton, harness::releasebutton, IsMouseButtonPressed,
     IsMouseButtonDown, IsMouseButtonReleased, IsMouseButtonUp},
    {"right button", MOUSE_BUTTON_RIGHT, harness::pressbutton, harness::releasebutton, IsMouseButtonPressed,
     IsMouseButtonDown, IsMouseButtonReleased, IsMouseButtonUp},
};

} // namespace

// A press reads as pressed in exactly the one frame after the poll that delivered it, a
// release likewise as released; down and up hold in between.
TEST_F(headless, pressandreleaseareedgesofexactlyoneframe)
{
    for (const device &d : DEVICES) {
        SCOPED_TRACE(d.name);
        d.press(d.code);
        EXPECT_FALSE(d.down(d.code)) << "delivered before the poll";
        frame();
        EXPECT_TRUE(d.pressed(d.code));
        EXPECT_TRUE(d.down(d.code));
        EXPECT_FALSE(d.up(d.code));
        EXPECT_FALSE(d.released(d.code));
        frame();
        EXPECT_FALSE(d.pressed(d.code));
        EXPECT_TRUE(d.down(d.code));
        d.release(d.code);
        frame();
        EXPECT_TRUE(d.released(d.code));
        EXPECT_TRUE(d.up(d.code));
        EXPECT_FALSE(d.down(d.code));
        EXPECT_FALSE(d.pressed(d.code));
        frame();
        EXPECT_FALSE(d.released(d.code));
        EXPECT_TRUE(d.up(d.code));
    }

    // A tap within one poll leaves no edge, as in raylib, but the key still reaches the queue.
    harness::presskey(KEY_B);
    harness::releasekey(KEY_B);
    harness::pressbutton(MOUSE_BUTTON_LEFT);
    harness::releasebutton(MOUSE_BUTTON_LEFT);
    frame();
    EXPECT_FALSE(IsKeyPressed(KEY_B));
    EXPECT_FALSE(IsMouseButtonPressed(MOUSE_BUTTON_LEFT));
    EXPECT_EQ(GetKeyPressed(), KEY_B);
    EXPECT_EQ(GetKeyPressed(), 0);

    // harness::poll() is the same poll that EndDrawing makes.
    harness::presskey(KEY_C);
    harness::poll();
    EXPECT_TRUE(IsKeyPressed(KEY_C));
    harness::poll();
    EXPECT_FALSE(IsKeyPressed(KEY_C));
    EXPECT_TRUE(IsKeyDown(KEY_C));
}

// Typed characters and pressed keys live for one poll: each handed out once, in order, then 0;
// unread ones are gone after the next poll; at most 16 per poll.
TEST_F(headless, thecharacterandkeyqueuesholdonepoll)
{
    harness::typetext("a\xc3\xa9\xe2\x82\xac\xf0\x9f\x98\x80");   // a é € 😀
    harness::typetext("\xff!");                                  // a stray byte reads as '?'
    frame();
    for (int want : {int('a'), 0xE9, 0x20AC, 0x1F600, int('?'), int('!'), 0, 0}) EXPECT_EQ(GetCharPressed(), want);

    harness::typetext("xy");
    harness::presskey(KEY_X);
    harness::presskey(KEY_Y);
    frame();
    EXPECT_EQ(GetCharPressed(), 'x');
    EXPECT_EQ(GetKeyPressed(), KEY_X);
    frame();
    EXPECT_EQ(GetCharPressed(), 0) << "an unread character survived the poll";
    EXPECT_EQ(GetKeyPressed(), 0) << "an unread key survived the poll";

    for (int i = 0; i < 20; i++) {
        harness::typechar('A' + i);
        harness::presskey(KEY_A + i);
    }
    frame();
    for (int i = 0; i < 16; i++) {
        EXPECT_EQ(GetCharPressed(), 'A' + i);
        EXPECT_EQ(GetKeyPressed(), KEY_A + i);
    }
    EXPECT_EQ(GetCharPressed(), 0);
    EXPECT_EQ(GetKeyPressed(), 0);
}

// WindowShouldClose: the exit key (Escape unless SetExitKey changes it, none for KEY_NULL), the
// harness's requests, and a window that is not open. The exit key closes for the one frame after
// its poll, as in raylib; the harness's requests hold.
TEST_F(headless, windowshouldcloseonexitkeyrequestsandnowindow)
{
    struct exitcase {
        int exitkey;   // -1: leave the default
        int pressed;
        bool closes;
    };
    const exitcase cases[] = {
        {-1, KEY_ESCAPE, true}, {-1, KEY_Q, false},          {KEY_Q, KEY_ESCAPE, false},
        {KEY_Q, KEY_Q, true},   {KEY_NULL, KEY_ESCAPE, false},
    };
    for (const exitcase &c : cases) {
        SCOPED_TRACE(testing::Message() << "exit key " << c.exitkey << ", pressed " << c.pressed);
        open(100, 100);
        if (c.exitkey >= 0) SetExitKey(c.exitkey);
        EXPECT_FALSE(WindowShouldClose());
        harness::presskey(c.pressed);
        frame();
        EXPECT_EQ(WindowShouldClose(), c.closes);
        EXPECT_EQ(WindowShouldClose(), c.closes) << "asked twice in the frame";
        harness::releasekey(c.pressed);
        frame();
        EXPECT_FALSE(WindowShouldClose()) << "the next poll ends the request";
    }

    open(100, 100);
    EXPECT_FALSE(IsKeyDown(KEY_Q)) << "a new window starts with every key up";
    harness::presskey(KEY_ESCAPE);
    frame();
    EXPECT_TRUE(WindowShouldClose()) << "a new window starts with Escape as its exit key";

    open(100, 100);
    harness::requestclose();
    EXPECT_TRUE(WindowShouldClose());
    frame();
    EXPECT_TRUE(WindowShouldClose()) << "a harness request holds";

    // Asked before InitWindow, for a whole main that opens its window itself.
    for (bool now : {true, false}) {
        CloseWindow();
        if (now) harness::requestclose();
        else harness::closeafter(1);
        InitWindow(100, 100, "main");
        EXPECT_EQ(WindowShouldClose(), now);
        frame();
        EXPECT_TRUE(WindowShouldClose());
    }

    open(100, 100);
    harness::closeafter(2);
    frame();
    EXPECT_FALSE(WindowShouldClose());
    frame();
    EXPECT_TRUE(WindowShouldClose());
    EXPECT_EQ(harness::framecount(), 2);

    CloseWindow();
    EXPECT_TRUE(WindowShouldClose()) << "no window";
    InitWindow(0, 0, "no size");
    EXPECT_FALSE(IsWindowReady());
    EXPECT_TRUE(WindowShouldClose()) << "a window that could not be opened";
}

// Drawing by pixels: ClearBackground replaces (also before BeginDrawing), rectangles blend with
// source alpha, and a rectangle without area draws nothing.
TEST_F(headless, rectanglesblendwithsourcealphaandemptyonesdrawnothing)
{
    ClearBackground(WHITE);
    BeginDrawing();
    DrawRectangle(10, 10, 20, 20, Color{255, 0, 0, 128});
    DrawRectangleRec(Rectangle{40, 10, 5, 5}, Color{0, 0, 255, 255});
    DrawRectangleLines(60, 60, 10, 8, BLACK);
    EndDrawing();
    EXPECT_TRUE(near(Color{255, 127, 127, 255}, harness::pixel(10, 10)));
    EXPECT_TRUE(near(Color{255, 127, 127, 255}, harness::pixel(29, 29)));
    EXPECT_EQ(harness::pixel(30, 30), (WHITE));
    EXPECT_EQ(harness::pixel(9, 10), (WHITE));
    EXPECT_EQ(harness::pixel(44, 14), (Color{0, 0, 255, 255}));
    EXPECT_EQ(harness::pixel(45, 14), (WHITE));
    // The outline lies where raylib's lines light it on Mesa: x 59 to 70 (the bottom row one
    // longer than the top), y 60 to 68.
    for (auto [x, y] : {std::pair{59, 60}, {69, 60}, {59, 68}, {70, 68}, {65, 60}, {59, 63}, {65, 68}, {69, 64}})
        EXPECT_EQ(harness::pixel(x, y), (BLACK)) << x << "," << y;
    EXPECT_EQ(harness::pixel(65, 63), (WHITE)) << "an outline leaves the inside alone";
    for (auto [x, y] : {std::pair{70, 60}, {60, 67}, {70, 67}})
        EXPECT_EQ(harness::pixel(x, y), (WHITE)) << x << "," << y;
    EXPECT_EQ(harness::pixel(-1, 0), (BLANK));
    EXPECT_EQ(harness::pixel(500, 0), (BLANK));

    // ClearBackground replaces, alpha included; BLANK is transparent black.
    ClearBackground(BLANK);
    EndDrawing();
    EXPECT_EQ(harness::pixel(15, 15), (BLANK));

    ClearBackground(WHITE);
    const int empty[][4] = {{10, 10, 0, 20}, {10, 10, 20, 0}, {10, 10, -5, 20},
                            {10, 10, 20, -5}, {0, 0, 0, 0}};
    for (auto &r : empty) {
        DrawRectangle(r[0], r[1], r[2], r[3], RED);
        DrawRectangleLines(r[0], r[1], r[2], r[3], RED);
        DrawRectangleRec(Rectangle{float(r[0]), float(r[1]), float(r[2]), float(r[3])}, RED);
    }
    DrawRectangle(-2147483647, -2147483647, 2147483647, 2147483647, RED);   // far off, must not wrap
    EndDrawing();
    Image shot = harness::framecopy();
    ASSERT_NE(shot.data, nullptr);
    ASSERT_EQ(shot.width, 500);
    const Color *px = static_cast<const Color *>(shot.data);
    int changed = 0;
    for (int i = 0; i < shot.width * shot.height; i++) changed += !(px[i] == WHITE);
    EXPECT_EQ(changed, 0);
    UnloadImage(shot);

    // One negative side turns the rectangle's face away and OpenGL culls it in raylib; two turn
    // it half round, face up again: it fills the square it spans.
    ClearBackground(WHITE);
    DrawRectangle(30, 30, -20, -20, RED);
    DrawRectangleRec(Rectangle{80, 30, -20, -20}, RED);
    EndDrawing();
    for (int x0 : {10, 60}) {
        EXPECT_EQ(harness::pixel(x0, 10), (RED)) << x0;
        EXPECT_EQ(harness::pixel(x0 + 19, 29), (RED)) << x0;
        EXPECT_EQ(harness::pixel(x0 + 20, 29), (WHITE)) << x0;
        EXPECT_EQ(harness::pixel(x0, 30), (WHITE)) << x0;
    }
}

// The record: every drawing and input call with its arguments, in order, EndDrawing last;
// EndDrawing moves the pending calls to lastframe.
TEST_F(headless, therecordholdsthecallsofthelastframe)
{
    harness::clearrecord();
    ClearBackground(BLANK);
    BeginDrawing();
    DrawRectangle(10, -3, 500, 7, Color{1, 2, 3, 4});
    DrawRectangleRec(Rectangle{0.1f, 1, 2.25f, -3}, WHITE);
    IsMouseButtonPressed(MOUSE_BUTTON_LEFT);
    CheckCollisionPointRec(Vector2{1.5f, 2}, Rectangle{0, 0, 10, 10});   // a query: left out
    harness::setrecordqueries(true);
    CheckCollisionPointRec(Vector2{1.5f, 2}, Rectangle{0, 0, 10, 10});
    harness::setrecordqueries(false);
    const std::string shot = tmppath("say \"hi\"\tnow.png");
    TakeScreenshot(shot.c_str());
    ASSERT_EQ(harness::pending().size(), 7u);
    EXPECT_TRUE(harness::lastframe().empty());
    EndDrawing();
    EXPECT_TRUE(harness::pending().empty());

    const std::vector<harness::call> &calls = harness::lastframe();
    const char *want[] = {
        "ClearBackground({0, 0, 0, 0})",
        "BeginDrawing()",
        "DrawRectangle(10, -3, 500, 7, {1, 2, 3, 4})",
        "DrawRectangleRec({0.1, 1, 2.25, -3}, {255, 255, 255, 255})",
        "IsMouseButtonPressed(0)",
        "CheckCollisionPointRec({1.5, 2}, {0, 0, 10, 10})",
        nullptr,   // TakeScreenshot, below
        "EndDrawing()",
    };
    ASSERT_EQ(calls.size(), std::size(want));
    for (size_t i = 0; i < calls.size(); i++)
        if (want[i]) {
            EXPECT_EQ(calls[i].args, want[i]);
        }
    std::string quoted = shot.substr(0, shot.size() - 16) + "say \\\"hi\\\"\\tnow.png";
    EXPECT_EQ(calls[6].args, "TakeScreenshot(\"" + quoted + "\")");
    EXPECT_EQ(calls[2].name, "DrawRectangle");
    EXPECT_EQ(calls[2].nums, (std::vector<double>{10, -3, 500, 7, 1, 2, 3, 4}));
    EXPECT_EQ(calls[3].nums[0], double(0.1f));
    EXPECT_EQ(calls[6].text, shot);
    EXPECT_EQ(harness::named(calls, "DrawRectangleRec").size(), 1u);

    // Texture arguments are their ids.
    Image img = GenImageColor(2, 2, WHITE);
    Texture2D t = LoadTextureFromImage(img);
    UnloadImage(img);
    DrawTexture(t, 1, 2, WHITE);
    EndDrawing();
    auto draws = harness::named(harness::lastframe(), "DrawTexture");
    ASSERT_EQ(draws.size(), 1u);
    EXPECT_EQ(draws[0].args, "DrawTexture(texture " + std::to_string(t.id) + ", 1, 2, {255, 255, 255, 255})");
    EXPECT_EQ(draws[0].nums[0], t.id);

    // Not rasterising: recorded, not drawn.
    ClearBackground(WHITE);
    EndDrawing();
    harness::setrasterise(false);
    ClearBackground(BLACK);
    DrawRectangle(0, 0, 50, 50, RED);
    EndDrawing();
    EXPECT_EQ(harness::named(harness::lastframe(), "DrawRectangle").size(), 1u);
    EXPECT_EQ(harness::pixel(10, 10), (WHITE));
    harness::setrasterise(true);

    // Not recording: nothing kept.
    harness::setrecording(false);
    DrawRectangle(0, 0, 50, 50, RED);
    EXPECT_TRUE(harness::pending().empty());
    EndDrawing();
    EXPECT_TRUE(harness::lastframe().empty());
    EXPECT_EQ(harness::pixel(10, 10), (RED));
    harness::setrecording(true);
    frame();
    EXPECT_EQ(harness::lastframe().size(), 2u);
    harness::clearrecord();
    EXPECT_TRUE(harness::lastframe().empty());
}

// A frame that looks up every glyph of a long text, as an editing box does, records what it
// draws and reads of the input, not its lookups: the record stays that small and never fills.
// The lookups are there on request, until reset().
TEST_F(headless, queriesarerecordedonlyonrequest)
{
    const Font def = GetFontDefault();
    const std::string line(200000, 'x');
    auto lookups = [&] {
        BeginDrawing();
        IsKeyPressed(KEY_A);
        float x = 0;
        for (char ch : line) x += float(def.glyphs[GetGlyphIndex(def, ch)].advanceX);
        MeasureTextEx(def, line.c_str(), 10, 1);
        DrawTextEx(def, line.c_str(), Vector2{0, 0}, 10, 1, WHITE);
        EndDrawing();
        return x;
    };
    capturestdout out;
    lookups();
    const std::string log = out.take();
    std::string names;
    for (const harness::call &c : harness::lastframe()) names += c.name + " ";
    EXPECT_EQ(names, "BeginDrawing IsKeyPressed DrawTextEx EndDrawing ");
    EXPECT_EQ(log.find("Call record full"), std::string::npos) << log;

    harness::setrecordqueries(true);
    capturestdout full;
    lookups();
    const std::string fulllog = full.take();
    EXPECT_EQ(harness::named(harness::lastframe(), "GetGlyphIndex").size(), 131072u - 2);   // up to the cap
    EXPECT_EQ(harness::named(harness::lastframe(), "GetGlyphIndex")[0].args,
              "GetGlyphIndex(" + std::to_string(def.texture.id) + ", 120)");
    EXPECT_NE(fulllog.find("Call record full"), std::string::npos);

    harness::reset();
    lookups();
    EXPECT_TRUE(harness::named(harness::lastframe(), "GetGlyphIndex").empty()) << "reset leaves queries out again";
}

// A render size apart from the screen size, as on a high-DPI display: drawing is in render
// pixels, the pointer in screen coordinates.
TEST_F(headless, rendersizeisindependentofscreensize)
{
    harness::setrendersize(1000, 600);
    open(500, 300);
    EXPECT_EQ(GetScreenWidth(), 500);
    EXPECT_EQ(GetScreenHeight(), 300);
    EXPECT_EQ(GetRenderWidth(), 1000);
    EXPECT_EQ(GetRenderHeight(), 600);
    ClearBackground(BLACK);
    DrawRectangle(900, 500, 50, 50, WHITE);
    harness::movemouse(250.5f, 150);
    EndDrawing();
    EXPECT_EQ(harness::pixel(920, 520), (WHITE));
    EXPECT_EQ(harness::pixel(899, 520), (BLACK));
    Vector2 m = GetMousePosition();
    EXPECT_EQ(m.x, 250.5f);
    EXPECT_EQ(m.y, 150.0f);
    EXPECT_EQ(GetMouseX(), 250);
    Image shot = harness::framecopy();
    EXPECT_EQ(shot.width, 1000);
    EXPECT_EQ(shot.height, 600);
    UnloadImage(shot);

    harness::setrendersize(0, 0);
    open(200, 100);
    EXPECT_EQ(GetRenderWidth(), 200);
    EXPECT_EQ(GetRenderHeight(), 100);
}

// An unchanged program runs headless to its end from the environment and leaves a screenshot,
// even though it never calls CloseWindow.
TEST_F(headless, theenvironmentrunsaprogramheadlesstoitsend)
{
    CloseWindow();
    harness::reset();
    std::string shot = tmppath("envshot.png");
    std::remove(shot.c_str());
    setenv("VELLIX_HEADLESS", "1", 1);
    setenv("VELLIX_HEADLESS_FRAMES", "3", 1);
    setenv("VELLIX_HEADLESS_SCREENSHOT", shot.c_str(), 1);
    InitWindow(40, 30, "program");
    unsetenv("VELLIX_HEADLESS");
    unsetenv("VELLIX_HEADLESS_FRAMES");
    unsetenv("VELLIX_HEADLESS_SCREENSHOT");
    ASSERT_TRUE(IsWindowReady());
    EXPECT_TRUE(harness::isheadless());
    int frames = 0;
    while (!WindowShouldClose()) {
        ClearBackground(Color{10, 20, 30, 0});
        BeginDrawing();
        DrawRectangle(0, 0, 10, 10, Color{200, 100, 50, 255});
        EndDrawing();
        ASSERT_LT(++frames, 100);
    }
    EXPECT_EQ(frames, 3);
    Image img = LoadImage(shot.c_str());
    ASSERT_NE(img.data, nullptr);
    EXPECT_EQ(img.width, 40);
    EXPECT_EQ(img.height, 30);
    const Color *px = static_cast<const Color *>(img.data);
    EXPECT_EQ(px[0], (Color{200, 100, 50, 255}));
    EXPECT_EQ(px[39], (Color{10, 20, 30, 255})) << "a screenshot is opaque";
    UnloadImage(img);

    // TakeScreenshot writes the path it is given.
    std::string taken = tmppath("taken.png");
    std::remove(taken.c_str());
    TakeScreenshot(taken.c_str());
    img = LoadImage(taken.c_str());
    EXPECT_EQ(img.width, 40);
    UnloadImage(img);
    EXPECT_TRUE(harness::savepng(tmppath("saved.png").c_str()));
}

// Bad input: before InitWindow, after CloseWindow, null strings, out-of-range codes, textures
// that do not exist. Nothing crashes, draws do nothing, queries answer zero.
TEST_F(headless, badinputneithercrashesnordraws)
{
    for (int key : {-1, 0, 512, 100000, -2147483647 - 1}) {
        harness::presskey(key);
        harness::releasekey(key);
        EXPECT_FALSE(IsKeyPressed(key) || IsKeyDown(key) || IsKeyReleased(key) || IsKeyUp(key)) << key;
    }
    for (int b : {-1, 8, 1000}) {
        harness::pressbutton(b);
        harness::releasebutton(b);
        EXPECT_FALSE(IsMouseButtonPressed(b) || IsMouseButtonDown(b) || IsMouseButtonReleased(b) ||
                     IsMouseButtonUp(b))
            << b;
    }
    harness::typechar(-5);
    harness::typechar(0x110000);
    harness::typetext(nullptr);
    harness::movemouse(1e30f, -1e30f);
    frame();
    EXPECT_EQ(GetCharPressed(), 0);
    EXPECT_EQ(GetMouseX(), 2147483647);
    EXPECT_EQ(GetMouseY(), -2147483647 - 1);
    TakeScreenshot(nullptr);
    TakeScreenshot("");
    EXPECT_FALSE(harness::savepng(nullptr));

    ClearBackground(WHITE);
    Texture2D unknown{123456, 4, 4, 1, PIXELFORMAT_UNCOMPRESSED_R8G8B8A8};
    DrawTexture(unknown, 0, 0, RED);
    DrawTexturePro(unknown, Rectangle{0, 0, 4, 4}, Rectangle{0, 0, 8, 8}, Vector2{}, 0, RED);
    UpdateTexture(unknown, nullptr);
    UnloadTexture(unknown);
    UnloadTexture(Texture2D{});
    EndDrawing();
    EXPECT_EQ(harness::pixel(1, 1), (WHITE));

    CloseWindow();
    CloseWindow();
    for (int round = 0; round < 2; round++) {
        SCOPED_TRACE(round ? "after a failed InitWindow" : "after CloseWindow");
        ClearBackground(RED);
        BeginDrawing();
        DrawRectangle(0, 0, 10, 10, RED);
        DrawTexture(unknown, 0, 0, RED);
        EndDrawing();
        EXPECT_EQ(GetScreenWidth() + GetScreenHeight() + GetRenderWidth() + GetRenderHeight(), 0);
        EXPECT_EQ(GetFPS(), 0);
        EXPECT_EQ(GetFrameTime(), 0.0f);
        EXPECT_EQ(GetTime(), 0.0);
        EXPECT_EQ(GetMonitorRefreshRate(0), 0);
        EXPECT_EQ(harness::pixel(0, 0), (BLANK));
        EXPECT_EQ(harness::framecopy().data, nullptr);
        EXPECT_FALSE(harness::savepng(tmppath("none.png").c_str()));
        Image img = GenImageColor(2, 2, RED);
        EXPECT_EQ(LoadTextureFromImage(img).id, 0u);
        UnloadImage(img);
        TakeScreenshot(tmppath("none.png").c_str());
        harness::setheadless(true);
        InitWindow(-1, 10, "bad");
    }
}

// Trace lines go to standard output with raylib's prefixes; SetTraceLogLevel filters them.
// The refresh rate of the headless monitor is the harness's.
TEST_F(headless, tracelinesandtherefreshrate)
{
    CloseWindow();
    std::string out;
    {
        capturestdout cap;
        harness::setheadless(true);
        InitWindow(50, 50, "log");
        SetTraceLogLevel(LOG_WARNING);
        TraceLog(LOG_INFO, "hidden %d", 1);
        TraceLog(LOG_WARNING, "shown %d", 2);
        out = cap.take();
    }
    SetTraceLogLevel(LOG_INFO);
    EXPECT_EQ(out.rfind("INFO: Initializing raylib 5.5\n", 0), 0u) << out;
    EXPECT_NE(out.find("\nWARNING: shown 2\n"), std::string::npos) << out;
    EXPECT_EQ(out.find("hidden"), std::string::npos) << out;

    EXPECT_EQ(GetMonitorRefreshRate(GetCurrentMonitor()), 60);
    for (int hz : {0, 144}) {
        harness::setrefreshrate(hz);
        EXPECT_EQ(GetMonitorRefreshRate(GetCurrentMonitor()), hz);
    }
}

// Once warm, a frame of drawing and input allocates nothing in the backend, with the record
// kept (its storage is reused) and without it.
TEST_F(headless, asteadyframeallocatesnothing)
{
    Image img = GenImageColor(4, 4, WHITE);
    Texture2D t = LoadTextureFromImage(img);
    UnloadImage(img);
    auto draw = [&] {
        ClearBackground(BLANK);
        BeginDrawing();
        for (int i = 0; i < 50; i++) {
            DrawRectangle(i, i, 10, 10, Color{1, 2, 3, 200});
            DrawTexture(t, i, 2 * i, WHITE);
            IsMouseButtonPressed(MOUSE_BUTTON_LEFT);
            GetCharPressed();
        }
        EndDrawing();
    };
    for (bool recording : {true, false}) {
        SCOPED_TRACE(recording ? "recording" : "not recording");
        harness::setrecording(recording);
        for (int i = 0; i < 3; i++) draw();
        allocs::made = 0;
        allocs::counting = true;
        for (int i = 0; i < 5; i++) draw();
        allocs::counting = false;
        EXPECT_EQ(allocs::made, 0);
        EXPECT_EQ(harness::lastframe().size(), recording ? 203u : 0u);
    }
}
