// Keyboard, mouse, touch and gamepads as raylib polls them: states compared across polls,
// per-poll queues, the pointer as touch point 0 and as the source of gestures.
#include "inputstate.hpp"
#include "internal.hpp"

#include <cmath>
#include <cstring>
#include <vector>

namespace vxb {
// Two sources feed this state: SDL events and the harness queue. Both go through keyevent,
// buttonevent, moveevent, wheelevent and charevent, so a simulated press behaves like a real one.
// pollinput first copies the current values into their prev counterparts, then applies new events,
// and the raylib queries further down compare the two. Their answers therefore hold still between
// polls, save where a setter or a queue read changes something.
inputstate in;
}

namespace {

using vxb::in;
using vxb::MAXBUTTONS;
using vxb::MAXKEYS;
using vxb::MAXQUEUE;

// Both go back to 0 together with the queue counts at each poll, so entries a program has not read
// by then are lost.
int keyhead = 0, charhead = 0;     // next unread entries of the queues

// Input queued by the harness for the next poll.
struct queued {
    // The kind decides which fields count: move and wheel use x and y, the others use code as a
    // key, a button or a codepoint.
    enum kind { move, press, release, keydown, keyup, keyrepeat, character, wheel } k;
    int code;
    float x, y;
    int later = 0;                 // polls to wait before this one delivers it
};
// Bounded: of input queued with no poll in between, events past the first 65536 are dropped, so
// that a program that never polls cannot grow it without end.
struct boundedqueue : std::vector<queued> {
    // Hides the vector's push_back rather than overriding it, so the bound holds only for calls
    // made through boundedqueue itself. Entries still waiting on later count toward the limit too.
    void push_back(const queued &q)
    {
        if (size() < (1u << 16)) std::vector<queued>::push_back(q);
    }
};
boundedqueue harnessqueue;

// The pointer as an int, truncated toward zero; NaN and out-of-range values do not reach a cast.
int truncated(float v)
{
    // NaN is the one value unequal to itself. It has to be caught first, because both range tests
    // below are false for NaN and it would reach the cast.
    if (!(v == v)) return 0;
    // As a float this constant rounds up to 2147483648, so the comparison catches 2^31 itself. The
    // next float below is 2147483520, which fits an int.
    if (v >= 2147483647.0f) return 2147483647;
    if (v <= -2147483648.0f) return -2147483647 - 1;
    return static_cast<int>(v);
}

Vector2 scaledmouse() { return Vector2{(in.mouse.x + in.offset.x) * in.scale.x, (in.mouse.y + in.offset.y) * in.scale.y}; }

// The pointer as touch point 0 for the gesture module, in positions relative to the screen.
void pointergesture(vxb::touchaction action, Vector2 p)
{
    // A screen without size would mean dividing by zero, so nothing is sent then. Otherwise x 400
    // on a screen 800 wide becomes 0.5; positions off the screen are not clamped and fall outside
    // 0 to 1.
    int w = GetScreenWidth(), h = GetScreenHeight();
    if (w <= 0 || h <= 0) return;
    vxb::gestureevent(action, Vector2{p.x / static_cast<float>(w), p.y / static_cast<float>(h)});
}

void charevent(int codepoint)
{
    // Zero must stay out of the queue because GetCharPressed returns 0 to say that it is empty.
    // When the queue is full, the newest character is the one dropped.
    if (codepoint <= 0 || codepoint > 0x10FFFF) return;
    if (in.nchars < MAXQUEUE) in.charqueue[in.nchars++] = codepoint;
}

// Takes p in window positions, before offset and scale, and keeps touch point 0 equal to the
// mouse.
void moveevent(Vector2 p)
{
    in.mouse = p;
    in.touchpos[0] = p;
    pointergesture(vxb::touchaction::move, p);
}

// As a window reports a scroll: the last one of a poll holds, as with raylib on the desktop.
void wheelevent(float x, float y) { in.wheel = Vector2{x, y}; }

// Decodes one UTF-8 sequence; malformed bytes read as '?' one at a time, as raylib's decoder does.
int nextcodepoint(const unsigned char *&s)
{
    unsigned c = *s;
    // The top bits of the lead byte give the length. A stray continuation byte (10xxxxxx) or
    // anything from 0xF8 up matches no pattern and gives 0.
    int len = c < 0x80 ? 1 : (c & 0xE0) == 0xC0 ? 2 : (c & 0xF0) == 0xE0 ? 3 : (c & 0xF8) == 0xF0 ? 4 : 0;
    if (len == 0) { s++; return '?'; }
    // Keeps the payload bits of the lead byte; each further byte adds six. For E2 82 AC: 0x2, then
    // 0x82, then 0x20AC, the euro sign.
    unsigned cp = len == 1 ? c : len == 2 ? (c & 0x1F) : len == 3 ? (c & 0x0F) : (c & 0x07);
    for (int i = 1; i < len; i++) {
        // The terminating zero is not a continuation byte either, so a sequence cut off by the end
        // of the string stops here without reading past it. Only the lead byte is consumed; the
        // bytes after it are decoded afresh.
        if ((s[i] & 0xC0) != 0x80) { s++; return '?'; }
        cp = (cp << 6) | (s[i] & 0x3F);
    }
    s += len;
    // Smallest codepoint that needs each length, indexed by len. C0 80 decodes to 0, below 0x80,
    // and is refused as overlong. Surrogates are refused as well. s is already past the whole
    // sequence here, so such a form yields a single '?'.
    static const unsigned minimum[5] = {0, 0, 0x80, 0x800, 0x10000};
    if (cp < minimum[len] || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) return '?';
    return static_cast<int>(cp);
}

// Physical key positions of a US keyboard, as raylib's key codes name them.
int rlkey(SDL_Scancode sc)
{
    // The range arithmetic relies on both SDL and raylib numbering these runs consecutively and in
    // the same order.
    if (sc >= SDL_SCANCODE_A && sc <= SDL_SCANCODE_Z) return KEY_A + (sc - SDL_SCANCODE_A);
    if (sc >= SDL_SCANCODE_1 && sc <= SDL_SCANCODE_9) return KEY_ONE + (sc - SDL_SCANCODE_1);
    if (sc >= SDL_SCANCODE_F1 && sc <= SDL_SCANCODE_F12) return KEY_F1 + (sc - SDL_SCANCODE_F1);
    if (sc >= SDL_SCANCODE_KP_1 && sc <= SDL_SCANCODE_KP_9) return KEY_KP_1 + (sc - SDL_SCANCODE_KP_1);
    switch (sc) {
    // Outside the digit range above because SDL places 0 after 9, while raylib places it before 1.
    // The keypad's 0 is separate for the same reason.
    case SDL_SCANCODE_0: return KEY_ZERO;
    case SDL_SCANCODE_RETURN: return KEY_ENTER;
    case SDL_SCANCODE_ESCAPE: return KEY_ESCAPE;
    case SDL_SCANCODE_BACKSPACE: return KEY_BACKSPACE;
    case SDL_SCANCODE_TAB: return KEY_TAB;
    case SDL_SCANCODE_SPACE: return KEY_SPACE;
    case SDL_SCANCODE_MINUS: return KEY_MINUS;
    case SDL_SCANCODE_EQUALS: return KEY_EQUAL;
    case SDL_SCANCODE_LEFTBRACKET: return KEY_LEFT_BRACKET;
    case SDL_SCANCODE_RIGHTBRACKET: return KEY_RIGHT_BRACKET;
    case SDL_SCANCODE_BACKSLASH: return KEY_BACKSLASH;
    // Shares its code with the backslash key, so both scancodes drive one key state and releasing
    // either clears it.
    case SDL_SCANCODE_NONUSHASH: return KEY_BACKSLASH;
    case SDL_SCANCODE_SEMICOLON: return KEY_SEMICOLON;
    case SDL_SCANCODE_APOSTROPHE: return KEY_APOSTROPHE;
    case SDL_SCANCODE_GRAVE: return KEY_GRAVE;
    case SDL_SCANCODE_COMMA: return KEY_COMMA;
    case SDL_SCANCODE_PERIOD: return KEY_PERIOD;
    case SDL_SCANCODE_SLASH: return KEY_SLASH;
    case SDL_SCANCODE_CAPSLOCK: return KEY_CAPS_LOCK;
    case SDL_SCANCODE_PRINTSCREEN: return KEY_PRINT_SCREEN;
    case SDL_SCANCODE_SCROLLLOCK: return KEY_SCROLL_LOCK;
    case SDL_SCANCODE_PAUSE: return KEY_PAUSE;
    case SDL_SCANCODE_INSERT: return KEY_INSERT;
    case SDL_SCANCODE_HOME: return KEY_HOME;
    case SDL_SCANCODE_PAGEUP: return KEY_PAGE_UP;
    case SDL_SCANCODE_DELETE: return KEY_DELETE;
    case SDL_SCANCODE_END: return KEY_END;
    case SDL_SCANCODE_PAGEDOWN: return KEY_PAGE_DOWN;
    case SDL_SCANCODE_RIGHT: return KEY_RIGHT;
    case SDL_SCANCODE_LEFT: return KEY_LEFT;
    case SDL_SCANCODE_DOWN: return KEY_DOWN;
    case SDL_SCANCODE_UP: return KEY_UP;
    case SDL_SCANCODE_NUMLOCKCLEAR: return KEY_NUM_LOCK;
    case SDL_SCANCODE_KP_DIVIDE: return KEY_KP_DIVIDE;
    case SDL_SCANCODE_KP_MULTIPLY: return KEY_KP_MULTIPLY;
    case SDL_SCANCODE_KP_MINUS: return KEY_KP_SUBTRACT;
    case SDL_SCANCODE_KP_PLUS: return KEY_KP_ADD;
    case SDL_SCANCODE_KP_ENTER: return KEY_KP_ENTER;
    case SDL_SCANCODE_KP_0: return KEY_KP_0;
    case SDL_SCANCODE_KP_PERIOD: return KEY_KP_DECIMAL;
    case SDL_SCANCODE_KP_EQUALS: return KEY_KP_EQUAL;
    case SDL_SCANCODE_APPLICATION: return KEY_KB_MENU;
    case SDL_SCANCODE_LCTRL: return KEY_LEFT_CONTROL;
    case SDL_SCANCODE_LSHIFT: return KEY_LEFT_SHIFT;
    case SDL_SCANCODE_LALT: return KEY_LEFT_ALT;
    case SDL_SCANCODE_LGUI: return KEY_LEFT_SUPER;
    case SDL_SCANCODE_RCTRL: return KEY_RIGHT_CONTROL;
    case SDL_SCANCODE_RSHIFT: return KEY_RIGHT_SHIFT;
    case SDL_SCANCODE_RALT: return KEY_RIGHT_ALT;
    case SDL_SCANCODE_RGUI: return KEY_RIGHT_SUPER;
    // KEY_NULL is 0, which validkey refuses, so a key without a raylib code is dropped by the
    // caller's check.
    default: return KEY_NULL;
    }
}

// A table and not an offset, since SDL counts left, middle, right and raylib counts left, right,
// middle. The -1 for unknown buttons fails validbutton, so buttonevent ignores them.
int rlbutton(Uint8 b)
{
    switch (b) {
    case SDL_BUTTON_LEFT: return MOUSE_BUTTON_LEFT;
    case SDL_BUTTON_RIGHT: return MOUSE_BUTTON_RIGHT;
    case SDL_BUTTON_MIDDLE: return MOUSE_BUTTON_MIDDLE;
    case SDL_BUTTON_X1: return MOUSE_BUTTON_SIDE;
    case SDL_BUTTON_X2: return MOUSE_BUTTON_EXTRA;
    default: return -1;
    }
}

Uint32 lastevent = 0;              // type of the previous SDL event, for the pointer that leaves

// Empties SDL's event queue in arrival order, turning each event into a call that updates the
// input state or informs the window and drop code. Several events for one key or button in a
// single drain leave just the last state.
void drainsdl()
{
    SDL_Event e;
    Vector2 beforemotion = in.mouse;
    while (SDL_PollEvent(&e)) {
        const Uint32 type = e.type;
        switch (type) {
        case SDL_QUIT: vxb::askclose(); break;
        case SDL_WINDOWEVENT:
            if (e.window.event == SDL_WINDOWEVENT_CLOSE) vxb::askclose();
            else if (e.window.event == SDL_WINDOWEVENT_ENTER) in.cursoronscreen = true;
            else if (e.window.event == SDL_WINDOWEVENT_LEAVE) {
                in.cursoronscreen = false;
                // SDL reports the pointer that leaves at the window's edge; raylib keeps its last
                // position inside, so the motion that only carried the leaving is undone.
                bool held = false;
                // With a button held, as in a drag that goes past the edge, the reported position
                // stands. It also stands while the cursor is locked, where motions are relative
                // and the window's edge means nothing.
                for (unsigned char b : in.buttons) held = held || b;
                if (lastevent == SDL_MOUSEMOTION && !held && !in.cursorlocked) {
                    // Only the stored positions go back; the move already passed to the gesture
                    // module is not withdrawn.
                    in.mouse = beforemotion;
                    in.touchpos[0] = beforemotion;
                }
            }
            vxb::windowevent(e.window.event);
            break;
        case SDL_KEYDOWN: {
            int key = rlkey(e.key.keysym.scancode);
            // Repeats bypass keyevent, so a held key enters the key queue once and shows further
            // repeats only through IsKeyPressedRepeat.
            if (!e.key.repeat) vxb::keyevent(key, true);
            else if (vxb::validkey(key)) in.repeats[key] = 1;
            break;
        }
        case SDL_KEYUP: vxb::keyevent(rlkey(e.key.keysym.scancode), false); break;
        case SDL_TEXTINPUT: {
            // One event can carry several characters, so the text is decoded up to its terminating
            // zero; nextcodepoint advances s by at least one byte each time.
            const unsigned char *s = reinterpret_cast<const unsigned char *>(e.text.text);
            while (*s) charevent(nextcodepoint(s));
            break;
        }
        case SDL_MOUSEMOTION:
            // Saved at each motion, so a leave undoes just the last motion and keeps the earlier
            // ones of the same drain.
            beforemotion = in.mouse;
            // In relative mode the movement counts, not the place: the deltas add up to a position
            // that may run past the window's borders, which keeps GetMouseDelta meaningful.
            if (in.cursorlocked)
                moveevent(Vector2{in.mouse.x + static_cast<float>(e.motion.xrel), in.mouse.y + static_cast<float>(e.motion.yrel)});
            else
                moveevent(Vector2{static_cast<float>(e.motion.x), static_cast<float>(e.motion.y)});
            break;
        case SDL_MOUSEBUTTONDOWN: vxb::buttonevent(rlbutton(e.button.button), true); break;
        case SDL_MOUSEBUTTONUP: vxb::buttonevent(rlbutton(e.button.button), false); break;
        case SDL_MOUSEWHEEL: {
            // SDL marks a flipped wheel and reports its values reversed; the sign turns them back
            // to the usual direction.
            float sign = e.wheel.direction == SDL_MOUSEWHEEL_FLIPPED ? -1.0f : 1.0f;
            wheelevent(sign * e.wheel.preciseX, sign * e.wheel.preciseY);
            break;
        }
        case SDL_DROPBEGIN: vxb::dropbegin(); break;
        case SDL_DROPFILE:
            vxb::dropfile(e.drop.file);
            // SDL allocates the name and leaves freeing it to the receiver, so dropfile must be
            // done with the pointer when it returns.
            SDL_free(e.drop.file);
            break;
        case SDL_DROPCOMPLETE: vxb::dropcomplete(); break;
        default: break;
        }
        // Set after the switch, so that the leave case above still sees the type of the event
        // before it.
        lastevent = type;
    }
}

// May block. SDL_WaitEvent with a null pointer leaves the event in the queue, so the drain that
// follows still handles it. While paused and minimized it keeps waiting and draining until that
// state ends, a close is asked for or the wait fails.
void pumpsdl()
{
    if (vxb::eventwaiting()) SDL_WaitEvent(nullptr);
    drainsdl();
    while (vxb::pausedminimized() && !WindowShouldClose() && SDL_WaitEvent(nullptr)) drainsdl();
}

} // namespace

namespace vxb {

// Guards the key arrays against bad indices; 0 is excluded because it stands for no key.
bool validkey(int key) { return key > 0 && key < MAXKEYS; }
bool validbutton(int button) { return button >= 0 && button < MAXBUTTONS; }

// The queue takes each down call, even for a key already held. A key that goes down and up within
// one poll therefore still comes out of GetKeyPressed, while IsKeyPressed, which compares states,
// misses it.
void keyevent(int key, bool down)
{
    if (!validkey(key)) return;
    in.keys[key] = down ? 1 : 0;
    if (!down) return;
    if (in.nkeys < MAXQUEUE) in.keyqueue[in.nkeys++] = key;
    if (key == in.exitkey) askclose();
}

// A button is also the touch point of its number, and the pointer's touch for gestures: a
// press that is new in this poll starts a touch, anything else ends it, as raylib has it.
void buttonevent(int button, bool down)
{
    if (!validbutton(button)) return;
    in.buttons[button] = down ? 1 : 0;
    in.touches[button] = down ? 1 : 0;
    bool starts = in.buttons[button] && !in.prevbuttons[button];
    pointergesture(starts ? touchaction::down : touchaction::up, scaledmouse());
}

// Returns the module to its starting state, dropping harness input not yet delivered. The reserve
// gives the queue room for 64 events before it has to grow.
void resetinput()
{
    in = inputstate{};
    keyhead = charhead = 0;
    lastevent = 0;
    harnessqueue.clear();
    harnessqueue.reserve(64);
    resetgestures();
    resetautomation();
}

// The order matters: the state is saved as previous before any event is applied. A key going down
// in poll 1 has prev 0 and current 1, so it is pressed; in poll 2 both are 1, so it is only down;
// after a release in poll 3 they are 1 and 0, so it is released. Saving after the events would
// make the two always equal.
void pollinput()
{
    // Comes before any event is delivered, so that a close asked for during this poll is not wiped
    // by it.
    clearclose();
    windowpollstart();
    updategestures();
    in.nkeys = keyhead = 0;
    in.nchars = charhead = 0;
    std::memcpy(in.prevkeys, in.keys, sizeof in.keys);
    // Repeats and the wheel describe one poll only, so they are cleared, while keys and buttons
    // carry over until an event changes them.
    std::memset(in.repeats, 0, sizeof in.repeats);
    std::memcpy(in.prevbuttons, in.buttons, sizeof in.buttons);
    std::memcpy(in.prevtouches, in.touches, sizeof in.touches);
    in.prevwheel = in.wheel;
    in.wheel = Vector2{0, 0};
    in.prevmouse = in.mouse;
    in.touchpos[0] = in.mouse;
    // Compacts the queue in place. kept never exceeds i, so a waiting entry is written only to a
    // slot already read, and the waiting entries keep their order.
    std::size_t kept = 0;
    for (std::size_t i = 0; i < harnessqueue.size(); i++) {
        queued q = harnessqueue[i];
        if (q.later > 0) {
            // An entry with later 1 is reduced to 0 and kept in this poll, then delivered in the
            // next.
            q.later--;
            harnessqueue[kept++] = q;
            continue;
        }
        switch (q.k) {
        case queued::move: {
            moveevent(Vector2{q.x, q.y});
            int w = GetScreenWidth(), h = GetScreenHeight();
            // The far edges are outside: on a screen 800 wide, x 799 is on it and 800 is not.
            in.cursoronscreen = q.x >= 0 && q.y >= 0 && q.x < static_cast<float>(w) && q.y < static_cast<float>(h);
            break;
        }
        case queued::press: buttonevent(q.code, true); break;
        case queued::release: buttonevent(q.code, false); break;
        case queued::keydown: keyevent(q.code, true); break;
        case queued::keyup: keyevent(q.code, false); break;
        case queued::keyrepeat:
            // A repeat counts only for a key that is down at this moment, so its keydown must have
            // been delivered earlier or stand ahead of it in the queue.
            if (validkey(q.code) && in.keys[q.code]) in.repeats[q.code] = 1;
            break;
        case queued::character: charevent(q.code); break;
        case queued::wheel: wheelevent(q.x, q.y); break;
        }
    }
    harnessqueue.resize(kept);
    deliverharnessdrops();
    // Harness input needs no window and is applied first; SDL events of the same poll come after
    // it and win where both set the same state.
    if (windowready() && !headlessopen()) pumpsdl();
}

// Places the pointer without a motion: both the current and the previous position move.
void placepointer(Vector2 p)
{
    // Moving both positions keeps the jump out of GetMouseDelta, which reads 0 until the pointer
    // moves again.
    in.mouse = in.prevmouse = p;
    in.touchpos[0] = p;
    if (SDL_Window *w = sdlwindow()) SDL_WarpMouseInWindow(w, truncated(p.x), truncated(p.y));
}

} // namespace vxb

//------------------------------------------------------------------------------------
// Keyboard
//------------------------------------------------------------------------------------
bool IsKeyPressed(int key)
{
    if (vxb::recording()) vxb::record("IsKeyPressed", {key});
    return vxb::validkey(key) && !in.prevkeys[key] && in.keys[key];
}

bool IsKeyPressedRepeat(int key)
{
    if (vxb::recording()) vxb::record("IsKeyPressedRepeat", {key});
    return vxb::validkey(key) && in.repeats[key];
}

bool IsKeyDown(int key)
{
    if (vxb::recording()) vxb::record("IsKeyDown", {key});
    return vxb::validkey(key) && in.keys[key];
}

bool IsKeyReleased(int key)
{
    if (vxb::recording()) vxb::record("IsKeyReleased", {key});
    return vxb::validkey(key) && in.prevkeys[key] && !in.keys[key];
}

bool IsKeyUp(int key)
{
    if (vxb::recording()) vxb::record("IsKeyUp", {key});
    // Not the plain opposite of IsKeyDown: for a key out of range both answer false.
    return vxb::validkey(key) && !in.keys[key];
}

int GetKeyPressed(void)
{
    if (vxb::recording()) vxb::record("GetKeyPressed", {});
    // Reading consumes the entry, so callers loop until they get 0.
    return keyhead < in.nkeys ? in.keyqueue[keyhead++] : 0;
}

int GetCharPressed(void)
{
    if (vxb::recording()) vxb::record("GetCharPressed", {});
    return charhead < in.nchars ? in.charqueue[charhead++] : 0;
}

void SetExitKey(int key)
{
    if (vxb::recording()) vxb::record("SetExitKey", {key});
    // Stored unchecked. KEY_NULL turns the exit key off, since keyevent returns on an invalid key
    // before comparing it.
    in.exitkey = key;
}

//------------------------------------------------------------------------------------
// Gamepads: none is connected, so every query answers as raylib's does for a missing one
//------------------------------------------------------------------------------------
bool IsGamepadAvailable(int gamepad)
{
    if (vxb::recording()) vxb::record("IsGamepadAvailable", {gamepad});
    return false;
}

const char *GetGamepadName(int gamepad)
{
    if (vxb::recording()) vxb::record("GetGamepadName", {gamepad});
    return "";
}

bool IsGamepadButtonPressed(int gamepad, int button)
{
    if (vxb::recording()) vxb::record("IsGamepadButtonPressed", {gamepad, button});
    return false;
}

bool IsGamepadButtonDown(int gamepad, int button)
{
    if (vxb::recording()) vxb::record("IsGamepadButtonDown", {gamepad, button});
    return false;
}

bool IsGamepadButtonReleased(int gamepad, int button)
{
    if (vxb::recording()) vxb::record("IsGamepadButtonReleased", {gamepad, button});
    return false;
}

bool IsGamepadButtonUp(int gamepad, int button)
{
    if (vxb::recording()) vxb::record("IsGamepadButtonUp", {gamepad, button});
    return false;   // raylib answers only for a connected gamepad
}

int GetGamepadButtonPressed(void)
{
    if (vxb::recording()) vxb::record("GetGamepadButtonPressed", {});
    return GAMEPAD_BUTTON_UNKNOWN;
}

int GetGamepadAxisCount(int gamepad)
{
    if (vxb::recording()) vxb::record("GetGamepadAxisCount", {gamepad});
    return 0;
}

// The resting value: triggers rest at -1, sticks at 0.
float GetGamepadAxisMovement(int gamepad, int axis)
{
    if (vxb::recording()) vxb::record("GetGamepadAxisMovement", {gamepad, axis});
    return axis == GAMEPAD_AXIS_LEFT_TRIGGER || axis == GAMEPAD_AXIS_RIGHT_TRIGGER ? -1.0f : 0.0f;
}

// raylib hands the text to its window system, which takes it and reports success.
int SetGamepadMappings(const char *mappings)
{
    if (vxb::recording()) vxb::record("SetGamepadMappings", {mappings});
    // The mappings are not parsed or kept; the answer depends only on whether a text was given.
    return mappings ? 1 : 0;
}

void SetGamepadVibration(int gamepad, float leftMotor, float rightMotor, float duration)
{
    if (vxb::recording()) vxb::record("SetGamepadVibration", {gamepad, leftMotor, rightMotor, duration});
    TraceLog(LOG_WARNING, "GamepadSetVibration() not available on target platform");
}

//------------------------------------------------------------------------------------
// Mouse
//------------------------------------------------------------------------------------
// A touch point counts as the mouse button of its number, as in raylib.
bool IsMouseButtonPressed(int button)
{
    if (vxb::recording()) vxb::record("IsMouseButtonPressed", {button});
    // buttonevent writes the button and the touch of one number together, so for pointer input
    // both halves agree.
    return vxb::validbutton(button) && ((!in.prevbuttons[button] && in.buttons[button]) ||
                                        (!in.prevtouches[button] && in.touches[button]));
}

bool IsMouseButtonDown(int button)
{
    if (vxb::recording()) vxb::record("IsMouseButtonDown", {button});
    return vxb::validbutton(button) && (in.buttons[button] || in.touches[button]);
}

bool IsMouseButtonReleased(int button)
{
    if (vxb::recording()) vxb::record("IsMouseButtonReleased", {button});
    return vxb::validbutton(button) && ((in.prevbuttons[button] && !in.buttons[button]) ||
                                        (in.prevtouches[button] && !in.touches[button]));
}

bool IsMouseButtonUp(int button)
{
    if (vxb::recording()) vxb::record("IsMouseButtonUp", {button});
    return vxb::validbutton(button) && (!in.buttons[button] || !in.touches[button]);
}

int GetMouseX(void)
{
    if (vxb::recording()) vxb::record("GetMouseX", {});
    return truncated(scaledmouse().x);
}

int GetMouseY(void)
{
    if (vxb::recording()) vxb::record("GetMouseY", {});
    return truncated(scaledmouse().y);
}

Vector2 GetMousePosition(void)
{
    if (vxb::recording()) vxb::record("GetMousePosition", {});
    return scaledmouse();
}

Vector2 GetMouseDelta(void)
{
    if (vxb::recording()) vxb::record("GetMouseDelta", {});
    // Taken from the unscaled positions: a motion of 10 reads 10 even at a mouse scale of 0.5.
    return Vector2{in.mouse.x - in.prevmouse.x, in.mouse.y - in.prevmouse.y};
}

void SetMousePosition(int x, int y)
{
    if (vxb::recording()) vxb::record("SetMousePosition", {x, y});
    // The position is set before offset and scale: with an offset of 10 and scale 1, setting x to
    // 100 makes GetMouseX return 110.
    vxb::placepointer(Vector2{static_cast<float>(x), static_cast<float>(y)});
}

void SetMouseOffset(int offsetX, int offsetY)
{
    if (vxb::recording()) vxb::record("SetMouseOffset", {offsetX, offsetY});
    in.offset = Vector2{static_cast<float>(offsetX), static_cast<float>(offsetY)};
}

void SetMouseScale(float scaleX, float scaleY)
{
    if (vxb::recording()) vxb::record("SetMouseScale", {scaleX, scaleY});
    in.scale = Vector2{scaleX, scaleY};
}

// The larger of the two axes, vertical when they are equal.
float GetMouseWheelMove(void)
{
    if (vxb::recording()) vxb::record("GetMouseWheelMove", {});
    // Sizes are compared without sign, but the sign is returned: x -3 and y 2 give -3, while x 2
    // and y -2 give -2.
    return std::fabs(in.wheel.x) > std::fabs(in.wheel.y) ? in.wheel.x : in.wheel.y;
}

Vector2 GetMouseWheelMoveV(void)
{
    if (vxb::recording()) vxb::record("GetMouseWheelMoveV", {});
    return in.wheel;
}

void SetMouseCursor(int cursor)
{
    if (vxb::recording()) vxb::record("SetMouseCursor", {cursor});
    in.cursor = cursor;
    vxb::applycursor(cursor);
}

//------------------------------------------------------------------------------------
// Touch: the pointer is touch point 0, as raylib has it on the desktop, which counts no
// touch points there
//------------------------------------------------------------------------------------
int GetTouchX(void)
{
    if (vxb::recording()) vxb::record("GetTouchX", {});
    // Read straight from the touch point, so mouse offset and scale do not apply here as they do
    // in GetMouseX.
    return truncated(in.touchpos[0].x);
}

int GetTouchY(void)
{
    if (vxb::recording()) vxb::record("GetTouchY", {});
    return truncated(in.touchpos[0].y);
}

Vector2 GetTouchPosition(int index)
{
    if (vxb::recording()) vxb::record("GetTouchPosition", {index});
    if (index >= 0 && index < MAXBUTTONS) return in.touchpos[index];
    TraceLog(LOG_WARNING, "INPUT: Required touch point out of range (Max touch points: %i)", MAXBUTTONS);
    return Vector2{-1.0f, -1.0f};
}

int GetTouchPointId(int index)
{
    if (vxb::recording()) vxb::record("GetTouchPointId", {index});
    // Any index in range has id 0, even though GetTouchPointCount reports no points.
    return index >= 0 && index < MAXBUTTONS ? 0 : -1;
}

int GetTouchPointCount(void)
{
    if (vxb::recording()) vxb::record("GetTouchPointCount", {});
    return 0;
}

//------------------------------------------------------------------------------------
// Cursor
//------------------------------------------------------------------------------------
void ShowCursor(void)
{
    if (vxb::recording()) vxb::record("ShowCursor", {});
    // Without an SDL window only the flag changes, so IsCursorHidden answers consistently in
    // headless runs too.
    if (vxb::sdlwindow()) SDL_ShowCursor(SDL_ENABLE);
    in.cursorhidden = false;
}

void HideCursor(void)
{
    if (vxb::recording()) vxb::record("HideCursor", {});
    if (vxb::sdlwindow()) SDL_ShowCursor(SDL_DISABLE);
    in.cursorhidden = true;
}

bool IsCursorHidden(void)
{
    if (vxb::recording()) vxb::record("IsCursorHidden", {});
    return in.cursorhidden;
}

// Both place the pointer in the middle of the screen, as raylib does.
void EnableCursor(void)
{
    if (vxb::recording()) vxb::record("EnableCursor", {});
    if (vxb::sdlwindow()) SDL_SetRelativeMouseMode(SDL_FALSE);
    in.cursorlocked = false;
    vxb::placepointer(Vector2{static_cast<float>(GetScreenWidth() / 2), static_cast<float>(GetScreenHeight() / 2)});
    in.cursorhidden = false;
}

void DisableCursor(void)
{
    if (vxb::recording()) vxb::record("DisableCursor", {});
    if (vxb::sdlwindow()) SDL_SetRelativeMouseMode(SDL_TRUE);
    // From here on drainsdl adds relative motion to the position instead of taking the reported
    // one.
    in.cursorlocked = true;
    vxb::placepointer(Vector2{static_cast<float>(GetScreenWidth() / 2), static_cast<float>(GetScreenHeight() / 2)});
    in.cursorhidden = true;
}

bool IsCursorOnScreen(void)
{
    if (vxb::recording()) vxb::record("IsCursorOnScreen", {});
    return in.cursoronscreen;
}

//------------------------------------------------------------------------------------
// Harness: input for the next poll
//------------------------------------------------------------------------------------
namespace vellix::harness {

void movemouse(float x, float y) { harnessqueue.push_back({queued::move, 0, x, y}); }
// Queued with a release before the same poll, the press leaves no trace in IsMouseButtonPressed,
// since only the final state is compared; put a poll between them or use click.
void pressbutton(int button) { harnessqueue.push_back({queued::press, button, 0, 0}); }
void releasebutton(int button) { harnessqueue.push_back({queued::release, button, 0, 0}); }
void presskey(int key) { harnessqueue.push_back({queued::keydown, key, 0, 0}); }
void releasekey(int key) { harnessqueue.push_back({queued::keyup, key, 0, 0}); }
void typechar(int codepoint) { harnessqueue.push_back({queued::character, codepoint, 0, 0}); }

void typetext(const char *utf8)
{
    if (!utf8) return;
    const unsigned char *s = reinterpret_cast<const unsigned char *>(utf8);
    while (*s) typechar(nextcodepoint(s));
}

void poll() { vxb::pollinput(); }

// Takes two polls: the first moves and presses, the second releases, so a program sees both the
// press and the release. The move is queued first so that the press happens at the new position.
void click(float x, float y, int button)
{
    movemouse(x, y);
    pressbutton(button);
    harnessqueue.push_back({queued::release, button, 0, 0, 1});
}
void repeatkey(int key) { harnessqueue.push_back({queued::keyrepeat, key, 0, 0}); }
// Amounts do not add up: of several queued for one poll, the last one holds.
void movewheel(float x, float y) { harnessqueue.push_back({queued::wheel, 0, x, y}); }

} // namespace vellix::harness
