// The state of keyboard, pointer and touch between polls, shared by the input, gesture and
// automation modules. Not installed.
#ifndef VELLIX_BACKEND_INPUTSTATE_HPP
#define VELLIX_BACKEND_INPUTSTATE_HPP

#include <raylib.h>

namespace vxb {

constexpr int MAXKEYS = 512;
constexpr int MAXBUTTONS = 8;      // mouse buttons, and touch points (the mouse is touch point 0)
constexpr int MAXQUEUE = 16;       // keys and characters per poll; the rest are dropped, as in raylib

struct inputstate {
    unsigned char keys[MAXKEYS] = {};
    unsigned char prevkeys[MAXKEYS] = {};
    unsigned char repeats[MAXKEYS] = {};   // a key repeat arrived in this poll
    unsigned char buttons[MAXBUTTONS] = {};
    unsigned char prevbuttons[MAXBUTTONS] = {};
    unsigned char touches[MAXBUTTONS] = {};     // follows the buttons; apart so that a replay can set it
    unsigned char prevtouches[MAXBUTTONS] = {};
    Vector2 touchpos[MAXBUTTONS] = {};
    int keyqueue[MAXQUEUE] = {};
    int nkeys = 0;
    int charqueue[MAXQUEUE] = {};
    int nchars = 0;
    Vector2 mouse{0, 0};          // as the window reports it, before offset and scale
    Vector2 prevmouse{0, 0};
    Vector2 wheel{0, 0};
    Vector2 prevwheel{0, 0};
    Vector2 offset{0, 0};
    Vector2 scale{1, 1};
    int exitkey = KEY_ESCAPE;
    int cursor = MOUSE_CURSOR_DEFAULT;
    bool cursorhidden = false;
    bool cursorlocked = false;    // DisableCursor: unbounded relative motion
    bool cursoronscreen = false;
};
extern inputstate in;

bool validkey(int key);
bool validbutton(int button);
void keyevent(int key, bool down);     // a press or release as the window reports it
void buttonevent(int button, bool down);

// Gestures (gestures.cpp): the pointer as a touch, in positions normalised to the screen
enum class touchaction { up, down, move };
void gestureevent(touchaction action, Vector2 position);
void updategestures();             // once per poll, before its events
void resetgestures();
void setgesture(unsigned int gesture);   // a replayed gesture event
unsigned int currentgesture();

// Automation events (automation.cpp)
void resetautomation();            // InitWindow: the frame count starts again

} // namespace vxb

#endif
