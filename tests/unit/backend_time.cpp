// The offline backend's time: virtual time in headless runs, raylib's pacing on real time, the
// custom frame control functions, and the harness's click.
#include "vxtest.hpp"

#include <chrono>
#include <cmath>
#include <string>
#include <thread>
#include <vector>

namespace hx = vellix::harness;

namespace {

void frame()
{
    BeginDrawing();
    EndDrawing();
}

} // namespace

// Each frame is exactly the target frame time (1/60 s without one), rounded up to a whole
// nanosecond; GetTime, GetFrameTime and GetFPS report it, and time moved on by the harness or by
// WaitTime shows in GetTime at once and in the next frame's time.
TEST_F(headless, framesrunonvirtualtime)
{
    struct row { int fps; long stepns; int reported; };
    const row rows[] = {{0, 16666667, 60}, {30, 33333334, 30}, {60, 16666667, 60}, {144, 6944445, 144}, {1000, 1000000, 1000}};
    for (const row &r : rows) {
        SCOPED_TRACE("SetTargetFPS(" + std::to_string(r.fps) + ")");
        open(64, 64);
        EXPECT_TRUE(hx::isvirtualtime());
        SetTargetFPS(r.fps);
        EXPECT_EQ(GetTime(), 0.0);
        for (int i = 0; i < 100; i++) frame();
        EXPECT_DOUBLE_EQ(GetTime(), 100.0 * double(r.stepns) * 1e-9);
        EXPECT_FLOAT_EQ(GetFrameTime(), float(double(r.stepns) * 1e-9));
        EXPECT_EQ(GetFPS(), r.reported);
    }

    SetTargetFPS(50);
    const double t = GetTime();
    hx::advancetime(0.25);
    EXPECT_DOUBLE_EQ(GetTime(), t + 0.25);
    WaitTime(0.5);                                   // passes at once on virtual time
    EXPECT_DOUBLE_EQ(GetTime(), t + 0.75);
    for (double bad : {-1.0, 0.0, std::nan("")}) {
        WaitTime(bad);
        hx::advancetime(bad);
    }
    EXPECT_DOUBLE_EQ(GetTime(), t + 0.75);
    frame();
    EXPECT_FLOAT_EQ(GetFrameTime(), 0.77f);          // the frame that the stall lengthened
    frame();
    EXPECT_FLOAT_EQ(GetFrameTime(), 0.02f);
}

// Pacing turned on (or off) while the window is open switches clocks without GetTime running
// backwards; no window means no virtual time.
TEST_F(headless, pacingandclosingendvirtualtime)
{
    for (int i = 0; i < 600; i++) frame();           // ten virtual seconds
    const double t = GetTime();
    hx::setpacing(true);
    EXPECT_FALSE(hx::isvirtualtime());
    EXPECT_GE(GetTime(), t);
    EXPECT_LT(GetTime(), t + 5.0);                   // carried on from ten seconds, not from real start-up
    hx::setpacing(false);
    EXPECT_TRUE(hx::isvirtualtime());
    EXPECT_GE(GetTime(), t);
    CloseWindow();
    EXPECT_FALSE(hx::isvirtualtime());
    EXPECT_EQ(GetTime(), 0.0);

    hx::setpacing(true);                             // set before the window: real time from the start
    open(64, 64);
    EXPECT_FALSE(hx::isvirtualtime());
}

// With a target frame rate on real time, a frame never ends less than the target time after the
// previous one, however late that one was: no frame hurries to make up for a stall.
TEST_F(headless, pacingnevershortensaframeafterastall)
{
    using clk = std::chrono::steady_clock;
    hx::setpacing(true);
    SetTargetFPS(100);                               // 10 ms
    frame();
    std::vector<double> gaps, frametimes;
    clk::time_point last = clk::now();
    for (int stallms : {0, 19, 0, 0, 32, 0, 15, 0, 11, 0}) {
        std::this_thread::sleep_for(std::chrono::milliseconds(stallms));
        frame();
        const clk::time_point now = clk::now();
        gaps.push_back(std::chrono::duration<double>(now - last).count());
        frametimes.push_back(GetFrameTime());
        last = now;
    }
    for (std::size_t i = 0; i < gaps.size(); i++) {
        EXPECT_GE(frametimes[i], 0.01f) << "frame " << i;
        // Measured from outside, where the test itself may be preempted for a few milliseconds;
        // hurried frames came 1 to 5 ms after a stall of 1.5 to 1.9 target times.
        EXPECT_GE(gaps[i], 0.006) << "frame " << i;
    }
}

// The custom frame control functions: SwapScreenBuffer presents what was drawn without ending a
// frame, PollInputEvents is the poll of EndDrawing.
TEST_F(headless, swapscreenbufferandpollinputevents)
{
    ClearBackground(RED);
    SwapScreenBuffer();
    EXPECT_EQ(hx::pixel(3, 3), (RED));
    EXPECT_EQ(hx::framecount(), 0);
    EXPECT_EQ(GetTime(), 0.0);

    hx::presskey(KEY_A);
    PollInputEvents();
    EXPECT_TRUE(IsKeyPressed(KEY_A));
    PollInputEvents();
    EXPECT_FALSE(IsKeyPressed(KEY_A));
    EXPECT_TRUE(IsKeyDown(KEY_A));
}

// A click moves the pointer, presses with the next poll and releases with the one after, so that
// the frame between reads it as pressed; input queued after it comes in order.
TEST_F(headless, clickpressesandreleasesacrosstwopolls)
{
    hx::click(40, 50);
    hx::typechar('x');
    EXPECT_FALSE(IsMouseButtonDown(MOUSE_BUTTON_LEFT));
    frame();
    EXPECT_EQ(GetMousePosition().x, 40.0f);
    EXPECT_EQ(GetMousePosition().y, 50.0f);
    EXPECT_TRUE(IsMouseButtonPressed(MOUSE_BUTTON_LEFT));
    EXPECT_EQ(GetCharPressed(), 'x');
    frame();
    EXPECT_TRUE(IsMouseButtonReleased(MOUSE_BUTTON_LEFT));
    frame();
    EXPECT_TRUE(IsMouseButtonUp(MOUSE_BUTTON_LEFT));
    EXPECT_FALSE(IsMouseButtonReleased(MOUSE_BUTTON_LEFT));

    hx::click(1, 2, MOUSE_BUTTON_RIGHT);
    hx::poll();
    EXPECT_TRUE(IsMouseButtonPressed(MOUSE_BUTTON_RIGHT));
    hx::poll();
    EXPECT_TRUE(IsMouseButtonReleased(MOUSE_BUTTON_RIGHT));
}
