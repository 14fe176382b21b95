// The offline backend's keyboard, mouse, touch, gamepad, cursor and gesture functions, and the
// recording and replay of automation events, driven through the headless harness.
#include "vxtest.hpp"

#include <cmath>
#include <string>
#include <vector>

namespace harness = vellix::harness;

namespace {

void frame()
{
    BeginDrawing();
    EndDrawing();
}

} // namespace

// A held key repeats as the window system sends repeats: IsKeyPressedRepeat for the frame after
// each one, never with IsKeyPressed, and never for a key that is up.
TEST_F(headless, keyrepeatsreadforoneframeonlywhileheld)
{
    harness::presskey(KEY_A);
    frame();
    EXPECT_TRUE(IsKeyPressed(KEY_A));
    EXPECT_FALSE(IsKeyPressedRepeat(KEY_A)) << "the first press is no repeat";
    harness::repeatkey(KEY_A);
    frame();
    EXPECT_TRUE(IsKeyPressedRepeat(KEY_A));
    EXPECT_FALSE(IsKeyPressed(KEY_A));
    EXPECT_TRUE(IsKeyDown(KEY_A));
    EXPECT_EQ(GetKeyPressed(), 0) << "a repeat does not enter the key queue";
    frame();
    EXPECT_FALSE(IsKeyPressedRepeat(KEY_A)) << "one poll only";
    harness::repeatkey(KEY_B);
    harness::releasekey(KEY_A);
    frame();
    EXPECT_FALSE(IsKeyPressedRepeat(KEY_B)) << "B is up";
    harness::repeatkey(KEY_A);
    frame();
    EXPECT_FALSE(IsKeyPressedRepeat(KEY_A)) << "A is up";
    for (int bad : {0, -1, 512}) EXPECT_FALSE(IsKeyPressedRepeat(bad)) << bad;
}

// The wheel: the last scroll of a poll holds for one frame; GetMouseWheelMove takes the larger
// axis, the vertical one on a tie.
TEST_F(headless, thewheelholdsthelastscrollofapollforoneframe)
{
    struct scroll {
        float x, y;
    };
    struct wheelcase {
        std::vector<scroll> scrolls;
        float move;
        Vector2 v;
    };
    const wheelcase cases[] = {
        {{{0, 1}}, 1, {0, 1}},
        {{{0, -2.5f}}, -2.5f, {0, -2.5f}},
        {{{3, 1}}, 3, {3, 1}},
        {{{-1, 1}}, 1, {-1, 1}},
        {{{0, 1}, {0, 1}, {0, -1}}, -1, {0, -1}},
        {{}, 0, {0, 0}},
    };
    for (const wheelcase &c : cases) {
        SCOPED_TRACE(testing::Message() << "expect " << c.move);
        for (const scroll &s : c.scrolls) harness::movewheel(s.x, s.y);
        frame();
        EXPECT_EQ(GetMouseWheelMove(), c.move);
        EXPECT_EQ(GetMouseWheelMoveV().x, c.v.x);
        EXPECT_EQ(GetMouseWheelMoveV().y, c.v.y);
        frame();
        EXPECT_EQ(GetMouseWheelMove(), 0.0f) << "the next poll ends it";
    }
}

// The pointer: its motion in the last poll, the offset and scale that GetMouse* apply (and the
// delta and touch point do not), SetMousePosition without a motion, a place outside the window.
TEST_F(headless, pointerpositiondeltaoffsetandscale)
{
    harness::movemouse(100, 50);
    frame();
    harness::movemouse(130.5f, 40);
    frame();
    EXPECT_EQ(GetMouseDelta().x, 30.5f);
    EXPECT_EQ(GetMouseDelta().y, -10.0f);
    frame();
    EXPECT_EQ(GetMouseDelta().x, 0.0f) << "no motion in this poll";

    struct mapcase {
        int ox, oy;
        float sx, sy;
        Vector2 want;
        int x, y;
    };
    const mapcase cases[] = {
        {0, 0, 1, 1, {130.5f, 40}, 130, 40},
        {-30, 10, 1, 1, {100.5f, 50}, 100, 50},
        {0, 0, 0.5f, 2, {65.25f, 80}, 65, 80},
        {-131, 0, 1, 1, {-0.5f, 40}, 0, 40},   // whole pixels toward zero
        {10, 0, 2, 1, {281, 40}, 281, 40},     // the offset goes first
    };
    for (const mapcase &c : cases) {
        SCOPED_TRACE(testing::Message() << "offset " << c.ox << "," << c.oy << " scale " << c.sx << "," << c.sy);
        SetMouseOffset(c.ox, c.oy);
        SetMouseScale(c.sx, c.sy);
        EXPECT_EQ(GetMousePosition().x, c.want.x);
        EXPECT_EQ(GetMousePosition().y, c.want.y);
        EXPECT_EQ(GetMouseX(), c.x);
        EXPECT_EQ(GetMouseY(), c.y);
        EXPECT_EQ(GetTouchX(), 130) << "touch points are not offset";
    }
    SetMouseOffset(0, 0);
    SetMouseScale(1, 1);

    SetMousePosition(7, 9);
    EXPECT_EQ(GetMousePosition().x, 7.0f);
    EXPECT_EQ(GetMouseDelta().x, 0.0f) << "a placement is no motion";
    frame();
    EXPECT_EQ(GetMousePosition().y, 9.0f) << "the next poll keeps it";

    // The harness may place the pointer anywhere, as a window reports it while a button is held.
    harness::movemouse(-20, 600);
    frame();
    EXPECT_EQ(GetMouseX(), -20);
    EXPECT_EQ(GetMouseY(), 600);
    EXPECT_FALSE(IsCursorOnScreen());
    harness::movemouse(499, 0);
    frame();
    EXPECT_TRUE(IsCursorOnScreen());
}

// On the desktop the pointer is touch point 0 and its buttons are touches, but no touch point
// is counted.
TEST_F(headless, thepointeristouchpointzero)
{
    harness::movemouse(12.75f, 34);
    harness::pressbutton(MOUSE_BUTTON_LEFT);
    frame();
    EXPECT_EQ(GetTouchX(), 12);
    EXPECT_EQ(GetTouchY(), 34);
    EXPECT_EQ(GetTouchPosition(0).x, 12.75f);
    EXPECT_EQ(GetTouchPosition(1).x, 0.0f);
    EXPECT_EQ(GetTouchPointCount(), 0);
    EXPECT_EQ(GetTouchPointId(0), 0);
    for (int bad : {8, -1}) {
        EXPECT_EQ(GetTouchPosition(bad).x, -1.0f) << bad;
        EXPECT_EQ(GetTouchPointId(bad), -1) << bad;
    }
}

// No gamepad is connected: every query answers as raylib does for a missing one.
TEST_F(headless, gamepadsanswerasnoneisconnected)
{
    for (int pad : {0, 3, 7, -1}) {
        SCOPED_TRACE(pad);
        EXPECT_FALSE(IsGamepadAvailable(pad));
        EXPECT_STREQ(GetGamepadName(pad), "");
        EXPECT_EQ(GetGamepadAxisCount(pad), 0);
        for (int b : {int(GAMEPAD_BUTTON_RIGHT_FACE_DOWN), int(GAMEPAD_BUTTON_MIDDLE), 1000}) {
            EXPECT_FALSE(IsGamepadButtonPressed(pad, b) || IsGamepadButtonDown(pad, b) ||
                         IsGamepadButtonReleased(pad, b) || IsGamepadButtonUp(pad, b));
        }
        EXPECT_EQ(GetGamepadAxisMovement(pad, GAMEPAD_AXIS_LEFT_X), 0.0f);
        EXPECT_EQ(GetGamepadAxisMovement(pad, GAMEPAD_AXIS_RIGHT_Y), 0.0f);
        EXPECT_EQ(GetGamepadAxisMovement(pad, GAMEPAD_AXIS_LEFT_TRIGGER), -1.0f) << "a trigger rests at -1";
        EXPECT_EQ(GetGamepadAxisMovement(pad, GAMEPAD_AXIS_RIGHT_TRIGGER), -1.0f);
    }
    EXPECT_EQ(GetGamepadButtonPressed(), GAMEPAD_BUTTON_UNKNOWN);
    EXPECT_EQ(SetGamepadMappings("030000005e0400008e02000014010000,Xbox 360,a:b0,b:b1,platform:Linux,"), 1);
}

// The cursor's state, and EnableCursor and DisableCursor placing the pointer in the middle.
TEST_F(headless, cursorstate)
{
    EXPECT_FALSE(IsCursorHidden());
    EXPECT_FALSE(IsCursorOnScreen()) << "not before the pointer enters";
    HideCursor();
    EXPECT_TRUE(IsCursorHidden());
    ShowCursor();
    EXPECT_FALSE(IsCursorHidden());
    DisableCursor();
    EXPECT_TRUE(IsCursorHidden());
    EXPECT_EQ(GetMousePosition().x, 250.0f);
    EXPECT_EQ(GetMousePosition().y, 250.0f);
    harness::movemouse(10, 20);
    frame();
    EnableCursor();
    EXPECT_FALSE(IsCursorHidden());
    EXPECT_EQ(GetMouseX(), 250);
    SetMouseCursor(MOUSE_CURSOR_IBEAM);
    ASSERT_EQ(harness::named(harness::pending(), "SetMouseCursor").size(), 1u);
    EXPECT_EQ(harness::named(harness::pending(), "SetMouseCursor")[0].nums[0], MOUSE_CURSOR_IBEAM);
}

// Input queries and settings are in the call record, with their arguments.
TEST_F(headless, inputfunctionsarerecorded)
{
    harness::clearrecord();
    IsKeyPressedRepeat(KEY_SPACE);
    GetMouseWheelMove();
    GetMouseDelta();
    SetMouseOffset(3, -4);
    IsGamepadButtonDown(1, GAMEPAD_BUTTON_LEFT_FACE_UP);
    GetTouchPosition(2);
    GetGestureDetected();
    frame();
    std::vector<std::string> got;
    for (const harness::call &c : harness::lastframe()) got.push_back(c.args);
    const std::vector<std::string> want = {
        "IsKeyPressedRepeat(32)", "GetMouseWheelMove()",    "GetMouseDelta()",    "SetMouseOffset(3, -4)",
        "IsGamepadButtonDown(1, 1)", "GetTouchPosition(2)", "GetGestureDetected()", "BeginDrawing()",
        "EndDrawing()",
    };
    EXPECT_EQ(got, want);
}

// Gestures from the pointer: a press taps, becomes a hold at the next poll, and its release ends
// it; a second tap close by soon after is a double tap; a quick stroke is a swipe, by direction.
TEST_F(headless, gesturesfromthepointer)
{
    harness::movemouse(100, 100);
    frame();
    EXPECT_EQ(GetGestureDetected(), GESTURE_NONE);
    harness::pressbutton(MOUSE_BUTTON_LEFT);
    frame();
    EXPECT_TRUE(IsGestureDetected(GESTURE_TAP));
    frame();
    EXPECT_EQ(GetGestureDetected(), GESTURE_HOLD);
    EXPECT_GE(GetGestureHoldDuration(), 0.0f);
    harness::releasebutton(MOUSE_BUTTON_LEFT);
    frame();
    EXPECT_EQ(GetGestureDetected(), GESTURE_NONE) << "a release in place";

    harness::movemouse(101, 101);
    harness::pressbutton(MOUSE_BUTTON_LEFT);
    frame();
    EXPECT_EQ(GetGestureDetected(), GESTURE_DOUBLETAP) << "the second press, close by and soon";
    harness::releasebutton(MOUSE_BUTTON_LEFT);
    frame();

    // Masked gestures are not reported.
    SetGesturesEnabled(GESTURE_HOLD);
    harness::pressbutton(MOUSE_BUTTON_LEFT);
    frame();
    EXPECT_EQ(GetGestureDetected(), GESTURE_NONE);
    EXPECT_FALSE(IsGestureDetected(GESTURE_TAP));
    frame();
    EXPECT_TRUE(IsGestureDetected(GESTURE_HOLD));
    harness::releasebutton(MOUSE_BUTTON_LEFT);
    frame();
    SetGesturesEnabled(0x3FF);

    struct swipecase {
        float dx, dy;
        int gesture;
        float angle;
    };
    const swipecase swipes[] = {
        {200, 0, GESTURE_SWIPE_RIGHT, 360},
        {-200, 0, GESTURE_SWIPE_LEFT, 180},
        {0, -200, GESTURE_SWIPE_UP, 90},
        {0, 200, GESTURE_SWIPE_DOWN, 270},
        {150, -150, GESTURE_SWIPE_UP, 45},
    };
    for (const swipecase &s : swipes) {
        SCOPED_TRACE(testing::Message() << s.dx << ", " << s.dy);
        harness::movemouse(250, 250);
        harness::pressbutton(MOUSE_BUTTON_LEFT);
        frame();
        frame();   // a hold now
        harness::movemouse(250 + s.dx, 250 + s.dy);
        harness::releasebutton(MOUSE_BUTTON_LEFT);
        frame();
        EXPECT_EQ(GetGestureDetected(), s.gesture);
        EXPECT_NEAR(GetGestureDragAngle(), s.angle, 1e-3);
        EXPECT_NEAR(GetGestureDragVector().x, s.dx / 500.0f, 1e-6) << "relative to the screen";
        frame();
        EXPECT_EQ(GetGestureDetected(), GESTURE_NONE) << "a swipe lasts one poll";
        frame();   // apart from the next stroke: no double tap
    }
    EXPECT_EQ(GetGesturePinchVector().x, 0.0f);
    EXPECT_EQ(GetGesturePinchAngle(), 0.0f);
}

namespace {

// What a frame of a program sees of the input, for comparing a run with its replay.
struct seen {
    bool adown, apressed, areleased, leftdown, leftpressed;
    int x, y;
    float wheel;
    int key;
    bool operator==(const seen &) const = default;
};

seen look()
{
    return seen{IsKeyDown(KEY_A), IsKeyPressed(KEY_A), IsKeyReleased(KEY_A), IsMouseButtonDown(MOUSE_BUTTON_LEFT),
                IsMouseButtonPressed(MOUSE_BUTTON_LEFT), GetMouseX(), GetMouseY(), GetMouseWheelMove(), GetKeyPressed()};
}

std::ostream &operator<<(std::ostream &os, const seen &s)
{
    return os << "{A down " << s.adown << " pressed " << s.apressed << " released " << s.areleased << ", left down "
              << s.leftdown << " pressed " << s.leftpressed << ", at " << s.x << "," << s.y << ", wheel " << s.wheel
              << ", key " << s.key << "}";
}

// The input of each frame of the recorded run: queued before that frame's EndDrawing.
void script(int f)
{
    switch (f) {
    case 0: harness::movemouse(10, 20); break;
    case 1: harness::presskey(KEY_A); break;
    case 2: harness::movemouse(40.7f, 20); harness::pressbutton(MOUSE_BUTTON_LEFT); break;
    case 4: harness::releasekey(KEY_A); harness::movewheel(0, 2); break;
    case 5: harness::releasebutton(MOUSE_BUTTON_LEFT); break;
    case 6: harness::movemouse(5, 5); break;
    default: break;
    }
}

} // namespace

// Recording keeps every frame's input; its text file loads back as the same list; playing the
// list back frame by frame gives a program the input of the recorded run.
TEST_F(headless, automationeventsrecordexportloadandreplay)
{
    const int FRAMES = 9;
    AutomationEventList list = LoadAutomationEventList(nullptr);
    ASSERT_NE(list.events, nullptr);
    EXPECT_EQ(list.count, 0u);
    EXPECT_EQ(list.capacity, 16384u);
    SetAutomationEventList(&list);
    SetAutomationEventBaseFrame(0);
    StartAutomationEventRecording();
    std::vector<seen> run;
    for (int f = 0; f < FRAMES; f++) {
        run.push_back(look());
        script(f);
        frame();
    }
    StopAutomationEventRecording();
    frame();

    // The events raylib records: frame, type, parameters.
    struct ev {
        unsigned int frame, type;
        int p0, p1;
    };
    const ev want[] = {
        {1, 7, 10, 20},                                                    // pointer moved
        {2, 2, KEY_A, 0},                                                  // A down
        {3, 2, KEY_A, 0}, {3, 6, 0, 0}, {3, 7, 40, 20}, {3, 15, 0, 0}, {3, 17, GESTURE_TAP, 0}, // button and touch
        {4, 2, KEY_A, 0}, {4, 6, 0, 0}, {4, 15, 0, 0}, {4, 17, GESTURE_HOLD, 0},
        {5, 1, KEY_A, 0}, {5, 6, 0, 0}, {5, 8, 0, 2}, {5, 15, 0, 0}, {5, 17, GESTURE_HOLD, 0},  // A up, wheel
        {6, 5, 0, 0}, {6, 8, 0, 0}, {6, 14, 0, 0},                         // button and touch up, wheel back
        {7, 7, 5, 5},
    };
    ASSERT_EQ(list.count, std::size(want));
    for (unsigned int i = 0; i < list.count; i++) {
        SCOPED_TRACE(i);
        EXPECT_EQ(list.events[i].frame, want[i].frame);
        EXPECT_EQ(list.events[i].type, want[i].type);
        EXPECT_EQ(list.events[i].params[0], want[i].p0);
        EXPECT_EQ(list.events[i].params[1], want[i].p1);
    }

    const std::string path = tmppath("events.rae");
    ASSERT_TRUE(ExportAutomationEventList(list, path.c_str()));
    char *text = LoadFileText(path.c_str());
    ASSERT_NE(text, nullptr);
    EXPECT_NE(std::string(text).find("\nc 20\ne 1 7 10 20 0 0 // Event: INPUT_MOUSE_POSITION\n"), std::string::npos) << text;
    UnloadFileText(text);
    AutomationEventList loaded = LoadAutomationEventList(path.c_str());
    ASSERT_EQ(loaded.count, list.count);
    for (unsigned int i = 0; i < list.count; i++) {
        EXPECT_EQ(loaded.events[i].frame, list.events[i].frame);
        EXPECT_EQ(loaded.events[i].type, list.events[i].type);
        for (int p = 0; p < 4; p++) EXPECT_EQ(loaded.events[i].params[p], list.events[i].params[p]);
    }
    UnloadAutomationEventList(list);

    // Replay in a new window, as raylib's own example does: each frame plays the events of its
    // number after the poll and before the program looks.
    open(500, 500);
    unsigned int next = 0;
    for (int f = 0; f < FRAMES; f++) {
        while (next < loaded.count && loaded.events[next].frame == static_cast<unsigned int>(f))
            PlayAutomationEvent(loaded.events[next++]);
        seen now = look();
        // The wheel is the one thing the poll resets between frames: a replay sets it only where
        // it changed, as raylib records it.
        EXPECT_EQ(now, run[f]) << "frame " << f;
        frame();
    }
    UnloadAutomationEventList(loaded);

    // A file that does not exist gives an empty list; a damaged one keeps what it can read.
    AutomationEventList none = LoadAutomationEventList(tmppath("missing.rae").c_str());
    EXPECT_EQ(none.count, 0u);
    UnloadAutomationEventList(none);
    const std::string bad = tmppath("bad.rae");
    std::string body = "c 5\ne 3 2 65 0 0 0\ngarbage\ne\n" + std::string(600, 'x') + "\ne 4 1 65 0 0 0 // Event\n";
    ASSERT_TRUE(SaveFileText(bad.c_str(), body.data()));
    AutomationEventList some = LoadAutomationEventList(bad.c_str());
    ASSERT_EQ(some.count, 2u);
    EXPECT_EQ(some.events[1].frame, 4u);
    UnloadAutomationEventList(some);
}

// A played event changes nothing while recording, and out-of-range events change nothing at all.
TEST_F(headless, playingoutofrangeeventsisharmless)
{
    for (int p : {-1, 512, 100000}) {
        PlayAutomationEvent(AutomationEvent{0, 2, {p, 0, 0, 0}});
        PlayAutomationEvent(AutomationEvent{0, 6, {p, 0, 0, 0}});
        PlayAutomationEvent(AutomationEvent{0, 16, {p, 1, 1, 0}});
    }
    PlayAutomationEvent(AutomationEvent{0, 12, {0, 0, 0, 0}});   // a gamepad button: no gamepad
    PlayAutomationEvent(AutomationEvent{0, 999, {0, 0, 0, 0}});
    EXPECT_EQ(GetKeyPressed(), 0);
    EXPECT_FALSE(IsGamepadButtonDown(0, 0));

    AutomationEventList list = LoadAutomationEventList(nullptr);
    SetAutomationEventList(&list);
    StartAutomationEventRecording();
    PlayAutomationEvent(AutomationEvent{0, 2, {KEY_B, 0, 0, 0}});
    EXPECT_FALSE(IsKeyDown(KEY_B));
    StopAutomationEventRecording();
    PlayAutomationEvent(AutomationEvent{0, 2, {KEY_B, 0, 0, 0}});
    EXPECT_TRUE(IsKeyDown(KEY_B));
    EXPECT_TRUE(IsKeyPressed(KEY_B));
    EXPECT_EQ(GetKeyPressed(), KEY_B);
    PlayAutomationEvent(AutomationEvent{0, 18, {0, 0, 0, 0}});
    EXPECT_TRUE(WindowShouldClose()) << "a replayed close";
    UnloadAutomationEventList(list);
    frame();
    EXPECT_FALSE(WindowShouldClose());
}

// On virtual time the gesture timings are exact: a second tap within 0.3 s and 0.03 of the screen
// is a double tap; a hold lasts as long as time has run; a move after 0.3 s of holding drags.
TEST_F(headless, gesturetimingsonvirtualtime)
{
    ASSERT_TRUE(harness::isvirtualtime());
    struct tapcase {
        double pause;   // seconds between the two presses, beyond the two frames between them
        float dx;       // how far the second press lands from the first, in pixels of 500
        int second;
    };
    const tapcase taps[] = {
        {0.0, 0, GESTURE_DOUBLETAP},
        {0.2, 14, GESTURE_DOUBLETAP},
        {0.3, 0, GESTURE_TAP},     // 0.3 s and the two frames: too late
        {0.0, 16, GESTURE_TAP},    // past 0.03 of the screen: too far
    };
    for (const tapcase &t : taps) {
        SCOPED_TRACE(testing::Message() << "pause " << t.pause << ", dx " << t.dx);
        harness::advancetime(1.0);   // well apart from the case before
        harness::movemouse(100, 100);
        harness::pressbutton(MOUSE_BUTTON_LEFT);
        frame();
        ASSERT_EQ(GetGestureDetected(), GESTURE_TAP);
        harness::releasebutton(MOUSE_BUTTON_LEFT);
        frame();
        harness::advancetime(t.pause);
        harness::movemouse(100 + t.dx, 100);
        harness::pressbutton(MOUSE_BUTTON_LEFT);
        frame();
        EXPECT_EQ(GetGestureDetected(), t.second);
        harness::releasebutton(MOUSE_BUTTON_LEFT);
        frame();
    }

    harness::advancetime(1.0);
    harness::movemouse(100, 100);
    harness::pressbutton(MOUSE_BUTTON_LEFT);
    frame();
    frame();
    ASSERT_EQ(GetGestureDetected(), GESTURE_HOLD);
    EXPECT_FLOAT_EQ(GetGestureHoldDuration(), 0.0f) << "the hold starts at this poll";
    harness::advancetime(0.5);
    EXPECT_NEAR(GetGestureHoldDuration(), 0.5f, 1e-6);
    harness::movemouse(150, 100);   // more than 0.3 s after the press: a drag
    frame();
    EXPECT_EQ(GetGestureDetected(), GESTURE_DRAG);
    EXPECT_NEAR(GetGestureDragVector().x, 0.1f, 1e-6);
    EXPECT_EQ(GetGestureHoldDuration(), 0.0f) << "no longer a hold";
    harness::movemouse(400, 100);
    harness::releasebutton(MOUSE_BUTTON_LEFT);
    frame();
    EXPECT_EQ(GetGestureDetected(), GESTURE_NONE) << "a drag ends without a swipe";
}
