// Gestures of one touch point, the pointer, as raylib detects them on the desktop: tap, double
// tap, hold, drag and the four swipes. Positions are relative to the screen (0 to 1).
#include "inputstate.hpp"
#include "internal.hpp"

#include <cmath>

namespace {

constexpr float SWIPEFORCE = 0.2f;       // screen units per second at release, for a swipe
constexpr double DRAGTIME = 0.3;         // seconds of holding before a move is a drag
constexpr double TAPTIME = 0.3;          // the longest pause between the taps of a double tap
constexpr float DOUBLETAPRANGE = 0.03f;  // the farthest the second tap may land from the first
constexpr unsigned int ALLGESTURES = 0x3FF;

struct gesturestate {
    unsigned int current = GESTURE_NONE;
    unsigned int enabled = ALLGESTURES;
    int points = 0;
    int taps = 0;
    double eventtime = 0;
    double swipestart = 0;
    double holdstart = 0;
    bool holdreset = false;
    Vector2 down{}, up{}, dragorigin{}, moved{};
    Vector2 drag{};
    float dragangle = 0;
};
gesturestate g;

float distance(Vector2 a, Vector2 b) { return std::sqrt((b.x - a.x) * (b.x - a.x) + (b.y - a.y) * (b.y - a.y)); }

// Degrees from the x axis, counter-clockwise as on screen (y grows downward), in [0, 360).
float angle(Vector2 from, Vector2 to)
{
    float a = std::atan2(to.y - from.y, to.x - from.x) * (180.0f / PI);
    if (a < 0) a += 360.0f;
    return 360.0f - a;
}

bool swipe(unsigned int gesture)
{
    return gesture == GESTURE_SWIPE_RIGHT || gesture == GESTURE_SWIPE_LEFT || gesture == GESTURE_SWIPE_UP ||
           gesture == GESTURE_SWIPE_DOWN;
}

} // namespace

namespace vxb {

void resetgestures()
{
    unsigned int enabled = g.enabled;
    g = gesturestate{};
    g.enabled = enabled;
}

void gestureevent(touchaction action, Vector2 p)
{
    const double now = GetTime();
    g.points = 1;
    switch (action) {
    case touchaction::down:
        g.taps++;
        if (g.current == GESTURE_NONE && g.taps >= 2 && now - g.eventtime < TAPTIME && distance(g.down, p) < DOUBLETAPRANGE) {
            g.current = GESTURE_DOUBLETAP;
            g.taps = 0;
        } else {
            g.taps = 1;
            g.current = GESTURE_TAP;
        }
        g.down = g.dragorigin = g.up = p;
        g.eventtime = g.swipestart = now;
        g.drag = Vector2{0, 0};
        break;
    case touchaction::up: {
        if (g.current == GESTURE_DRAG || g.current == GESTURE_HOLD) g.up = p;
        const float dist = distance(g.down, g.up);
        const double elapsed = now - g.swipestart;
        const bool fast = dist > 0 && (elapsed <= 0 || dist / elapsed > SWIPEFORCE);
        if (fast && g.current != GESTURE_DRAG) {
            g.dragangle = angle(g.down, g.up);
            const float a = g.dragangle;
            if (a < 30 || a > 330) g.current = GESTURE_SWIPE_RIGHT;
            else if (a <= 150) g.current = GESTURE_SWIPE_UP;
            else if (a < 210) g.current = GESTURE_SWIPE_LEFT;
            else g.current = GESTURE_SWIPE_DOWN;
        } else {
            g.dragangle = 0;
            g.current = GESTURE_NONE;
        }
        g.dragorigin = Vector2{0, 0};
        g.points = 0;
        break;
    }
    case touchaction::move:
        g.moved = p;
        if (g.current == GESTURE_HOLD) {
            if (g.holdreset) g.down = p;
            g.holdreset = false;
            if (now - g.eventtime > DRAGTIME) {
                g.eventtime = now;
                g.current = GESTURE_DRAG;
            }
        }
        // As in raylib, also while no button is down: measured from the origin then, (0, 0).
        g.drag = Vector2{g.moved.x - g.dragorigin.x, g.moved.y - g.dragorigin.y};
        break;
    }
}

// A tap becomes a hold at the next poll, a swipe lasts one poll.
void updategestures()
{
    if ((g.current == GESTURE_TAP || g.current == GESTURE_DOUBLETAP) && g.points < 2) {
        g.current = GESTURE_HOLD;
        g.holdstart = GetTime();
    }
    if (swipe(g.current)) g.current = GESTURE_NONE;
}

void setgesture(unsigned int gesture) { g.current = gesture; }
unsigned int currentgesture() { return g.current; }

} // namespace vxb

void SetGesturesEnabled(unsigned int flags)
{
    if (vxb::recording()) vxb::record("SetGesturesEnabled", {flags});
    g.enabled = flags;
}

bool IsGestureDetected(unsigned int gesture)
{
    if (vxb::recording()) vxb::record("IsGestureDetected", {gesture});
    return (g.enabled & g.current) == gesture;
}

int GetGestureDetected(void)
{
    if (vxb::recording()) vxb::record("GetGestureDetected", {});
    return static_cast<int>(g.enabled & g.current);
}

float GetGestureHoldDuration(void)
{
    if (vxb::recording()) vxb::record("GetGestureHoldDuration", {});
    return g.current == GESTURE_HOLD ? static_cast<float>(GetTime() - g.holdstart) : 0.0f;
}

Vector2 GetGestureDragVector(void)
{
    if (vxb::recording()) vxb::record("GetGestureDragVector", {});
    return g.drag;
}

float GetGestureDragAngle(void)
{
    if (vxb::recording()) vxb::record("GetGestureDragAngle", {});
    return g.dragangle;
}

// One touch point makes no pinch: both stay zero here, as on raylib's desktop.
Vector2 GetGesturePinchVector(void)
{
    if (vxb::recording()) vxb::record("GetGesturePinchVector", {});
    return Vector2{0, 0};
}

float GetGesturePinchAngle(void)
{
    if (vxb::recording()) vxb::record("GetGesturePinchAngle", {});
    return 0.0f;
}
