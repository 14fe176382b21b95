// The offline backend's window state, monitors and clipboard headless, its random values, and
// the misc functions (memory, the trace log callback, OpenURL).
#include "vxtest.hpp"

#include <cstdarg>
#include <cstdio>
#include <set>
#include <string>
#include <vector>

namespace harness = vellix::harness;

// Headless, state flags are kept as raylib keeps them: config flags first, then set and cleared,
// with maximising and restoring for a resizable window only and some flags fixed at InitWindow.
TEST_F(headless, windowstateflagsarekeptasset)
{
    CloseWindow();
    SetConfigFlags(FLAG_WINDOW_RESIZABLE | FLAG_VSYNC_HINT);
    InitWindow(200, 100, "flags");
    EXPECT_TRUE(IsWindowState(FLAG_WINDOW_RESIZABLE));
    EXPECT_TRUE(IsWindowState(FLAG_VSYNC_HINT | FLAG_WINDOW_HIDDEN)) << "any of the bits";
    EXPECT_TRUE(IsWindowFocused());

    struct statecase {
        const char *what;
        void (*act)();
        unsigned int set, clear;   // flags that must be on and off afterwards
    };
    const statecase cases[] = {
        {"maximise", [] { MaximizeWindow(); }, FLAG_WINDOW_MAXIMIZED, 0},
        {"restore", [] { RestoreWindow(); }, 0, FLAG_WINDOW_MAXIMIZED},
        {"set maximised", [] { SetWindowState(FLAG_WINDOW_MAXIMIZED); }, FLAG_WINDOW_MAXIMIZED, 0},
        {"clear maximised", [] { ClearWindowState(FLAG_WINDOW_MAXIMIZED); }, 0, FLAG_WINDOW_MAXIMIZED},
        {"full screen", [] { ToggleFullscreen(); }, FLAG_FULLSCREEN_MODE, 0},
        {"full screen off", [] { ToggleFullscreen(); }, 0, FLAG_FULLSCREEN_MODE},
        {"borderless", [] { ToggleBorderlessWindowed(); }, FLAG_BORDERLESS_WINDOWED_MODE, FLAG_FULLSCREEN_MODE},
        {"borderless off", [] { ClearWindowState(FLAG_BORDERLESS_WINDOWED_MODE); }, 0, FLAG_BORDERLESS_WINDOWED_MODE},
        {"several", [] { SetWindowState(FLAG_WINDOW_TOPMOST | FLAG_WINDOW_HIDDEN | FLAG_WINDOW_ALWAYS_RUN); },
         FLAG_WINDOW_TOPMOST | FLAG_WINDOW_HIDDEN | FLAG_WINDOW_ALWAYS_RUN, 0},
        {"clear several", [] { ClearWindowState(FLAG_WINDOW_HIDDEN | FLAG_WINDOW_TOPMOST); }, FLAG_WINDOW_ALWAYS_RUN,
         FLAG_WINDOW_HIDDEN | FLAG_WINDOW_TOPMOST},
        {"unfocused", [] { SetWindowState(FLAG_WINDOW_UNFOCUSED); }, FLAG_WINDOW_UNFOCUSED, 0},
        {"only before InitWindow", [] { SetWindowState(FLAG_MSAA_4X_HINT | FLAG_WINDOW_HIGHDPI); }, 0,
         FLAG_MSAA_4X_HINT | FLAG_WINDOW_HIGHDPI},
        {"not resizable", [] { ClearWindowState(FLAG_WINDOW_RESIZABLE); }, 0, FLAG_WINDOW_RESIZABLE},
        {"maximise needs resizable", [] { MaximizeWindow(); }, 0, FLAG_WINDOW_MAXIMIZED},
    };
    for (const statecase &c : cases) {
        SCOPED_TRACE(c.what);
        c.act();
        for (unsigned int bit = 1; bit <= FLAG_INTERLACED_HINT; bit <<= 1) {
            if (c.set & bit) {
                EXPECT_TRUE(IsWindowState(bit)) << bit;
            }
            if (c.clear & bit) {
                EXPECT_FALSE(IsWindowState(bit)) << bit;
            }
        }
    }
    EXPECT_TRUE(IsWindowHidden() == IsWindowState(FLAG_WINDOW_HIDDEN));
    EXPECT_FALSE(IsWindowFocused());
    EXPECT_FALSE(IsWindowFullscreen());
    EXPECT_FALSE(IsWindowMaximized());
    EXPECT_FALSE(IsWindowMinimized());
    MinimizeWindow();
    EXPECT_FALSE(IsWindowMinimized()) << "a frame in memory is never iconified";
    EXPECT_FALSE(IsWindowResized());

    // Config flags add up, as raylib's do, and stay for the windows opened later (the harness's
    // reset clears them); one set while a window is open joins its state.
    SetConfigFlags(FLAG_WINDOW_TRANSPARENT);
    EXPECT_TRUE(IsWindowState(FLAG_WINDOW_TRANSPARENT));
    ClearWindowState(FLAG_WINDOW_TRANSPARENT);
    EXPECT_TRUE(IsWindowState(FLAG_WINDOW_TRANSPARENT)) << "fixed once the window is open";
    open(100, 100);
    EXPECT_TRUE(IsWindowState(FLAG_WINDOW_RESIZABLE | FLAG_WINDOW_TRANSPARENT));
    EXPECT_TRUE(IsWindowFocused()) << "a new window starts from the config flags, not the last state";
    CloseWindow();
    harness::reset();
    open(100, 100);
    EXPECT_FALSE(IsWindowState(FLAG_WINDOW_RESIZABLE));
    CloseWindow();
    EXPECT_FALSE(IsWindowState(FLAG_WINDOW_RESIZABLE) || IsWindowFocused() || IsWindowFullscreen());
}

// Headless there is one monitor, the size of the frame, at the origin; the window's position is
// kept as set; the DPI scale is the render size over the screen size.
TEST_F(headless, monitorsandplacementheadless)
{
    harness::setrendersize(300, 150);
    open(200, 100);
    EXPECT_EQ(GetMonitorCount(), 1);
    EXPECT_EQ(GetCurrentMonitor(), 0);
    EXPECT_EQ(GetMonitorWidth(0), 200);
    EXPECT_EQ(GetMonitorHeight(0), 100);
    EXPECT_EQ(GetMonitorPhysicalWidth(0), 0);
    EXPECT_EQ(GetMonitorPhysicalHeight(0), 0);
    EXPECT_STREQ(GetMonitorName(0), "");
    EXPECT_EQ(GetMonitorPosition(0).x, 0.0f);
    for (int bad : {1, -1}) {
        EXPECT_EQ(GetMonitorWidth(bad), 0) << bad;
        EXPECT_STREQ(GetMonitorName(bad), "") << bad;
    }
    EXPECT_EQ(GetWindowScaleDPI().x, 1.5f);
    EXPECT_EQ(GetWindowScaleDPI().y, 1.5f);
    EXPECT_EQ(GetWindowHandle(), nullptr);
    SetWindowPosition(40, -7);
    EXPECT_EQ(GetWindowPosition().x, 40.0f);
    EXPECT_EQ(GetWindowPosition().y, -7.0f);
    SetWindowSize(10, 10);
    EXPECT_EQ(GetScreenWidth(), 200) << "headless the frame keeps its size";
    SetWindowTitle("renamed");
    SetWindowOpacity(0.5f);
    SetWindowFocused();
    SetWindowMinSize(10, 10);
    SetWindowMaxSize(1000, 1000);
    SetWindowMonitor(0);
    Image icon = GenImageColor(8, 8, RED);
    SetWindowIcon(icon);
    SetWindowIcons(&icon, 1);
    UnloadImage(icon);
    EXPECT_TRUE(IsWindowReady());

    CloseWindow();
    EXPECT_EQ(GetMonitorCount(), 0) << "no window";
    EXPECT_EQ(GetMonitorWidth(0), 0);
}

// The clipboard headless: empty (NULL) until text is set, then that text.
TEST_F(headless, clipboardheadless)
{
    GetClipboardText();
    SetClipboardText("first");
    EXPECT_STREQ(GetClipboardText(), "first");
    SetClipboardText("zweite Zeile\nü");
    EXPECT_STREQ(GetClipboardText(), "zweite Zeile\nü");
    SetClipboardText(nullptr);
    EXPECT_STREQ(GetClipboardText(), "zweite Zeile\nü") << "NULL sets nothing";
    Image img = GetClipboardImage();
    EXPECT_EQ(img.data, nullptr);
    EXPECT_EQ(img.width, 0);
}

// Random values as raylib 5.5 gives them for a seed: the same numbers, in the same order.
TEST(random, aseedgivesraylibsnumbers)
{
    struct seqcase {
        unsigned int seed;
        int min, max;
        std::vector<int> want;
    };
    const seqcase cases[] = {
        {42, 0, 99, {22, 30, 20, 14, 40, 4, 98, 71}},
        {0, -1000, 1000, {-95, -134, -501, 422, -234, -748, 363, -134}},
        {0, 1000, -1000, {-95, -134, -501, 422, -234, -748, 363, -134}},   // bounds in either order
        {123456, 0, 2000000000, {550886980, 254564473, 671112204, 342708208}},
    };
    for (const seqcase &c : cases) {
        SCOPED_TRACE(c.seed);
        SetRandomSeed(c.seed);
        std::vector<int> got;
        for (size_t i = 0; i < c.want.size(); i++) got.push_back(GetRandomValue(c.min, c.max));
        EXPECT_EQ(got, c.want);
    }

    SetRandomSeed(7);
    int *seq = LoadRandomSequence(10, 1, 10);
    ASSERT_NE(seq, nullptr);
    EXPECT_EQ(std::vector<int>(seq, seq + 10), (std::vector<int>{5, 4, 3, 9, 1, 7, 6, 10, 8, 2}));
    UnloadRandomSequence(seq);
    EXPECT_EQ(LoadRandomSequence(11, 1, 10), nullptr) << "more values than the range holds";

    // Edges: a range of one value, the whole int range (no overflow), distinct sequence values.
    for (int i = 0; i < 100; i++) {
        EXPECT_EQ(GetRandomValue(5, 5), 5);
        int v = GetRandomValue(-2147483647 - 1, 2147483647);
        (void)v;
        int w = GetRandomValue(-3, 3);
        EXPECT_TRUE(w >= -3 && w <= 3) << w;
    }
    int *wide = LoadRandomSequence(50, -2147483647 - 1, 2147483647);
    ASSERT_NE(wide, nullptr);
    EXPECT_EQ(std::set<int>(wide, wide + 50).size(), 50u);
    UnloadRandomSequence(wide);
}

// InitWindow seeds the generator; headless with a fixed seed, so that a run repeats itself.
TEST_F(headless, aheadlesswindowseedsthesameeverytime)
{
    std::vector<int> first, second;
    for (int i = 0; i < 5; i++) first.push_back(GetRandomValue(0, 1000000));
    open(50, 50);
    for (int i = 0; i < 5; i++) second.push_back(GetRandomValue(0, 1000000));
    EXPECT_EQ(first, second);
    SetRandomSeed(0);
    for (int i = 0; i < 5; i++) EXPECT_EQ(GetRandomValue(0, 1000000), first[i]) << "the fixed seed is 0";
}

namespace {

std::vector<std::string> logged;
void logger(int level, const char *text, va_list args)
{
    char buf[256];
    std::vsnprintf(buf, sizeof buf, text, args);
    logged.push_back(std::to_string(level) + " " + buf);
}

} // namespace

// The trace log callback takes every message that passes the level, formatted by the caller's
// arguments, and a fatal one does not end the program; NULL gives the output back.
TEST(misc, tracelogcallbackandmemory)
{
    SetTraceLogCallback(logger);
    SetTraceLogLevel(LOG_WARNING);
    TraceLog(LOG_INFO, "hidden %d", 1);
    TraceLog(LOG_WARNING, "shown %d %s", 2, "two");
    TraceLog(LOG_FATAL, "fatal %d", 3);
    SetTraceLogCallback(nullptr);
    SetTraceLogLevel(LOG_INFO);
    const std::vector<std::string> want = {"4 shown 2 two", "6 fatal 3"};
    EXPECT_EQ(logged, want);
    {
        capturestdout out;
        TraceLog(LOG_WARNING, "back %d", 4);
        EXPECT_EQ(out.take(), "WARNING: back 4\n");
    }

    unsigned char *p = static_cast<unsigned char *>(MemAlloc(64));
    ASSERT_NE(p, nullptr);
    for (int i = 0; i < 64; i++) ASSERT_EQ(p[i], 0) << "zeroed";
    p[63] = 9;
    p = static_cast<unsigned char *>(MemRealloc(p, 4096));
    ASSERT_NE(p, nullptr);
    EXPECT_EQ(p[63], 9);
    MemFree(p);
}

// OpenURL headless opens nothing and says so; the call is in the record for a test to see.
TEST_F(headless, openurlheadlessisrecordedonly)
{
    capturestdout out;
    OpenURL("https://example.org/a?b=c");
    OpenURL("https://example.org/'; rm -rf x");
    const std::string said = out.take();
    EXPECT_NE(said.find("not available"), std::string::npos) << said;
    EXPECT_NE(said.find("malicious"), std::string::npos) << said;
    auto calls = harness::named(harness::pending(), "OpenURL");
    ASSERT_EQ(calls.size(), 2u);
    EXPECT_EQ(calls[0].text, "https://example.org/a?b=c");
}
