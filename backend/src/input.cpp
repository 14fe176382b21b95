// Keyboard and mouse as raylib polls them: states compared across polls, per-poll queues.
#include "internal.hpp"

#include <cstring>
#include <vector>

namespace {

constexpr int MAXKEYS = 512;
constexpr int MAXBUTTONS = 8;
constexpr int MAXQUEUE = 16;       // keys and characters per poll; the rest are dropped, as in raylib

struct inputstate {
    unsigned char keys[MAXKEYS] = {};
    unsigned char prevkeys[MAXKEYS] = {};
    unsigned char buttons[MAXBUTTONS] = {};
    unsigned char prevbuttons[MAXBUTTONS] = {};
    int keyqueue[MAXQUEUE] = {};
    int nkeys = 0, keyhead = 0;
    int charqueue[MAXQUEUE] = {};
    int nchars = 0, charhead = 0;
    Vector2 mouse{0, 0};
    int exitkey = KEY_ESCAPE;
};
inputstate in;

// Input queued by the harness for the next poll.
struct queued {
    enum kind { move, press, release, keydown, keyup, character } k;
    int code;
    float x, y;
    int later = 0;                 // polls to wait before this one delivers it
};
std::vector<queued> harnessqueue;

bool validkey(int key) { return key > 0 && key < MAXKEYS; }
bool validbutton(int button) { return button >= 0 && button < MAXBUTTONS; }

// The pointer as an int, truncated toward zero; NaN and out-of-range values do not reach a cast.
int truncated(float v)
{
    if (!(v == v)) return 0;
    if (v >= 2147483647.0f) return 2147483647;
    if (v <= -2147483648.0f) return -2147483647 - 1;
    return static_cast<int>(v);
}

void keyevent(int key, bool down)
{
    if (!validkey(key)) return;
    in.keys[key] = down ? 1 : 0;
    if (!down) return;
    if (in.nkeys < MAXQUEUE) in.keyqueue[in.nkeys++] = key;
    if (key == in.exitkey) vxb::askclose();
}

void buttonevent(int button, bool down)
{
    if (validbutton(button)) in.buttons[button] = down ? 1 : 0;
}

void charevent(int codepoint)
{
    if (codepoint <= 0 || codepoint > 0x10FFFF) return;
    if (in.nchars < MAXQUEUE) in.charqueue[in.nchars++] = codepoint;
}

// Decodes one UTF-8 sequence; malformed bytes read as '?' one at a time, as raylib's decoder does.
int nextcodepoint(const unsigned char *&s)
{
    unsigned c = *s;
    int len = c < 0x80 ? 1 : (c & 0xE0) == 0xC0 ? 2 : (c & 0xF0) == 0xE0 ? 3 : (c & 0xF8) == 0xF0 ? 4 : 0;
    if (len == 0) { s++; return '?'; }
    unsigned cp = len == 1 ? c : len == 2 ? (c & 0x1F) : len == 3 ? (c & 0x0F) : (c & 0x07);
    for (int i = 1; i < len; i++) {
        if ((s[i] & 0xC0) != 0x80) { s++; return '?'; }
        cp = (cp << 6) | (s[i] & 0x3F);
    }
    s += len;
    static const unsigned minimum[5] = {0, 0, 0x80, 0x800, 0x10000};
    if (cp < minimum[len] || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) return '?';
    return static_cast<int>(cp);
}

// Physical key positions of a US keyboard, as raylib's key codes name them.
int rlkey(SDL_Scancode sc)
{
    if (sc >= SDL_SCANCODE_A && sc <= SDL_SCANCODE_Z) return KEY_A + (sc - SDL_SCANCODE_A);
    if (sc >= SDL_SCANCODE_1 && sc <= SDL_SCANCODE_9) return KEY_ONE + (sc - SDL_SCANCODE_1);
    if (sc >= SDL_SCANCODE_F1 && sc <= SDL_SCANCODE_F12) return KEY_F1 + (sc - SDL_SCANCODE_F1);
    if (sc >= SDL_SCANCODE_KP_1 && sc <= SDL_SCANCODE_KP_9) return KEY_KP_1 + (sc - SDL_SCANCODE_KP_1);
    switch (sc) {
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
    default: return KEY_NULL;
    }
}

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

void pumpsdl()
{
    SDL_Event e;
    while (SDL_PollEvent(&e)) {
        switch (e.type) {
        case SDL_QUIT: vxb::askclose(); break;
        case SDL_WINDOWEVENT:
            if (e.window.event == SDL_WINDOWEVENT_CLOSE) vxb::askclose();
            else if (e.window.event == SDL_WINDOWEVENT_SIZE_CHANGED) vxb::windowresized();
            break;
        case SDL_KEYDOWN:
            if (!e.key.repeat) keyevent(rlkey(e.key.keysym.scancode), true);
            break;
        case SDL_KEYUP: keyevent(rlkey(e.key.keysym.scancode), false); break;
        case SDL_TEXTINPUT: {
            const unsigned char *s = reinterpret_cast<const unsigned char *>(e.text.text);
            while (*s) charevent(nextcodepoint(s));
            break;
        }
        case SDL_MOUSEMOTION:
            in.mouse = Vector2{static_cast<float>(e.motion.x), static_cast<float>(e.motion.y)};
            break;
        case SDL_MOUSEBUTTONDOWN: buttonevent(rlbutton(e.button.button), true); break;
        case SDL_MOUSEBUTTONUP: buttonevent(rlbutton(e.button.button), false); break;
        default: break;
        }
    }
}

} // namespace

namespace vxb {

void resetinput()
{
    in = inputstate{};
    harnessqueue.clear();
    harnessqueue.reserve(64);
}

void pollinput()
{
    in.nkeys = in.keyhead = 0;
    in.nchars = in.charhead = 0;
    std::memcpy(in.prevkeys, in.keys, sizeof in.keys);
    std::memcpy(in.prevbuttons, in.buttons, sizeof in.buttons);
    std::size_t kept = 0;
    for (std::size_t i = 0; i < harnessqueue.size(); i++) {
        queued q = harnessqueue[i];
        if (q.later > 0) {
            q.later--;
            harnessqueue[kept++] = q;
            continue;
        }
        switch (q.k) {
        case queued::move: in.mouse = Vector2{q.x, q.y}; break;
        case queued::press: buttonevent(q.code, true); break;
        case queued::release: buttonevent(q.code, false); break;
        case queued::keydown: keyevent(q.code, true); break;
        case queued::keyup: keyevent(q.code, false); break;
        case queued::character: charevent(q.code); break;
        }
    }
    harnessqueue.resize(kept);
    if (windowready() && !headlessopen()) pumpsdl();
}

} // namespace vxb

//------------------------------------------------------------------------------------
// Keyboard
//------------------------------------------------------------------------------------
bool IsKeyPressed(int key)
{
    if (vxb::recording()) vxb::record("IsKeyPressed", {key});
    return validkey(key) && !in.prevkeys[key] && in.keys[key];
}

bool IsKeyDown(int key)
{
    if (vxb::recording()) vxb::record("IsKeyDown", {key});
    return validkey(key) && in.keys[key];
}

bool IsKeyReleased(int key)
{
    if (vxb::recording()) vxb::record("IsKeyReleased", {key});
    return validkey(key) && in.prevkeys[key] && !in.keys[key];
}

bool IsKeyUp(int key)
{
    if (vxb::recording()) vxb::record("IsKeyUp", {key});
    return validkey(key) && !in.keys[key];
}

int GetKeyPressed(void)
{
    if (vxb::recording()) vxb::record("GetKeyPressed", {});
    return in.keyhead < in.nkeys ? in.keyqueue[in.keyhead++] : 0;
}

int GetCharPressed(void)
{
    if (vxb::recording()) vxb::record("GetCharPressed", {});
    return in.charhead < in.nchars ? in.charqueue[in.charhead++] : 0;
}

void SetExitKey(int key)
{
    if (vxb::recording()) vxb::record("SetExitKey", {key});
    in.exitkey = key;
}

//------------------------------------------------------------------------------------
// Mouse
//------------------------------------------------------------------------------------
bool IsMouseButtonPressed(int button)
{
    if (vxb::recording()) vxb::record("IsMouseButtonPressed", {button});
    return validbutton(button) && !in.prevbuttons[button] && in.buttons[button];
}

bool IsMouseButtonDown(int button)
{
    if (vxb::recording()) vxb::record("IsMouseButtonDown", {button});
    return validbutton(button) && in.buttons[button];
}

bool IsMouseButtonReleased(int button)
{
    if (vxb::recording()) vxb::record("IsMouseButtonReleased", {button});
    return validbutton(button) && in.prevbuttons[button] && !in.buttons[button];
}

bool IsMouseButtonUp(int button)
{
    if (vxb::recording()) vxb::record("IsMouseButtonUp", {button});
    return validbutton(button) && !in.buttons[button];
}

int GetMouseX(void)
{
    if (vxb::recording()) vxb::record("GetMouseX", {});
    return truncated(in.mouse.x);
}

int GetMouseY(void)
{
    if (vxb::recording()) vxb::record("GetMouseY", {});
    return truncated(in.mouse.y);
}

Vector2 GetMousePosition(void)
{
    if (vxb::recording()) vxb::record("GetMousePosition", {});
    return in.mouse;
}

//------------------------------------------------------------------------------------
// Harness: input for the next poll
//------------------------------------------------------------------------------------
namespace vellix::harness {

void movemouse(float x, float y) { harnessqueue.push_back({queued::move, 0, x, y}); }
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

void click(float x, float y, int button)
{
    movemouse(x, y);
    pressbutton(button);
    harnessqueue.push_back({queued::release, button, 0, 0, 1});
}

} // namespace vellix::harness
