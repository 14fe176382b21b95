// Automation events: raylib's recording of the input state per frame into an event list, its
// text file, and the replay of single events into the input state.
#include "inputstate.hpp"
#include "internal.hpp"

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

namespace {

constexpr unsigned int CAPACITY = 16384;   // events of a list from LoadAutomationEventList

// Event types, with raylib's numbers and the names that its text file carries.
enum : unsigned int {
    EVENT_NONE, INPUT_KEY_UP, INPUT_KEY_DOWN, INPUT_KEY_PRESSED, INPUT_KEY_RELEASED, INPUT_MOUSE_BUTTON_UP,
    INPUT_MOUSE_BUTTON_DOWN, INPUT_MOUSE_POSITION, INPUT_MOUSE_WHEEL_MOTION, INPUT_GAMEPAD_CONNECT,
    INPUT_GAMEPAD_DISCONNECT, INPUT_GAMEPAD_BUTTON_UP, INPUT_GAMEPAD_BUTTON_DOWN, INPUT_GAMEPAD_AXIS_MOTION,
    INPUT_TOUCH_UP, INPUT_TOUCH_DOWN, INPUT_TOUCH_POSITION, INPUT_GESTURE, WINDOW_CLOSE, WINDOW_MAXIMIZE,
    WINDOW_MINIMIZE, WINDOW_RESIZE, ACTION_TAKE_SCREENSHOT, ACTION_SETTARGETFPS, EVENTTYPES
};
const char *const TYPENAMES[EVENTTYPES] = {
    "EVENT_NONE", "INPUT_KEY_UP", "INPUT_KEY_DOWN", "INPUT_KEY_PRESSED", "INPUT_KEY_RELEASED",
    "INPUT_MOUSE_BUTTON_UP", "INPUT_MOUSE_BUTTON_DOWN", "INPUT_MOUSE_POSITION", "INPUT_MOUSE_WHEEL_MOTION",
    "INPUT_GAMEPAD_CONNECT", "INPUT_GAMEPAD_DISCONNECT", "INPUT_GAMEPAD_BUTTON_UP", "INPUT_GAMEPAD_BUTTON_DOWN",
    "INPUT_GAMEPAD_AXIS_MOTION", "INPUT_TOUCH_UP", "INPUT_TOUCH_DOWN", "INPUT_TOUCH_POSITION", "INPUT_GESTURE",
    "WINDOW_CLOSE", "WINDOW_MAXIMIZE", "WINDOW_MINIMIZE", "WINDOW_RESIZE", "ACTION_TAKE_SCREENSHOT",
    "ACTION_SETTARGETFPS",
};

AutomationEventList *target = nullptr;
bool recordingevents = false;
unsigned int framecounter = 0;     // frames since InitWindow, or since the base frame
int screenshots = 0;

int toint(float v)
{
    if (!(v == v)) return 0;
    if (v >= 2147483647.0f) return 2147483647;
    if (v <= -2147483648.0f) return -2147483647 - 1;
    return static_cast<int>(v);
}

// Appends one event; false once the list is full.
bool add(unsigned int type, int p0 = 0, int p1 = 0)
{
    if (target->count >= target->capacity) return false;
    AutomationEvent &e = target->events[target->count++];
    e.frame = framecounter;
    e.type = type;
    e.params[0] = p0;
    e.params[1] = p1;
    e.params[2] = 0;
    e.params[3] = 0;
    return true;
}

// What raylib records of a frame: every key and button that is down (each frame it is down),
// the ones released since the last poll, the pointer and the wheel when they changed (in whole
// pixels), the touch points, and the current gesture.
void recordframe()
{
    using vxb::in;
    for (int key = 0; key < vxb::MAXKEYS; key++) {
        if (in.prevkeys[key] && !in.keys[key] && !add(INPUT_KEY_UP, key)) return;
        if (in.keys[key] && !add(INPUT_KEY_DOWN, key)) return;
    }
    for (int b = 0; b < vxb::MAXBUTTONS; b++) {
        if (in.prevbuttons[b] && !in.buttons[b] && !add(INPUT_MOUSE_BUTTON_UP, b)) return;
        if (in.buttons[b] && !add(INPUT_MOUSE_BUTTON_DOWN, b)) return;
    }
    if (toint(in.mouse.x) != toint(in.prevmouse.x) || toint(in.mouse.y) != toint(in.prevmouse.y))
        if (!add(INPUT_MOUSE_POSITION, toint(in.mouse.x), toint(in.mouse.y))) return;
    if (toint(in.wheel.x) != toint(in.prevwheel.x) || toint(in.wheel.y) != toint(in.prevwheel.y))
        if (!add(INPUT_MOUSE_WHEEL_MOTION, toint(in.wheel.x), toint(in.wheel.y))) return;
    for (int t = 0; t < vxb::MAXBUTTONS; t++) {
        if (in.prevtouches[t] && !in.touches[t] && !add(INPUT_TOUCH_UP, t)) return;
        if (in.touches[t] && !add(INPUT_TOUCH_DOWN, t)) return;
    }
    if (unsigned int gesture = vxb::currentgesture(); gesture != GESTURE_NONE) add(INPUT_GESTURE, static_cast<int>(gesture));
}

AutomationEventList emptylist()
{
    AutomationEventList list{};
    list.events = static_cast<AutomationEvent *>(std::calloc(CAPACITY, sizeof(AutomationEvent)));
    if (list.events) list.capacity = CAPACITY;
    return list;
}

} // namespace

namespace vxb {

void automationframe()
{
    if (recordingevents && target && target->events) recordframe();
    framecounter++;
}

void resetautomation() { framecounter = 0; }

} // namespace vxb

// An empty list for NULL or a file that cannot be read; lines other than "c" and "e" are
// comments. Events past the list's capacity are dropped.
AutomationEventList LoadAutomationEventList(const char *fileName)
{
    if (vxb::recording()) vxb::record("LoadAutomationEventList", {fileName});
    AutomationEventList list = emptylist();
    if (!fileName) {
        TraceLog(LOG_INFO, "AUTOMATION: New empty events list loaded successfully");
        return list;
    }
    long long size = 0;
    bool special = false;
    std::FILE *f = vxb::openregular(fileName, &size, &special);
    if (!f) {
        TraceLog(LOG_WARNING,
                 special ? "AUTOMATION: [%s] Failed to open events file: not a regular file"
                         : "AUTOMATION: [%s] Failed to open events file",
                 fileName);
        return list;
    }
    unsigned int declared = 0, read = 0;
    bool counted = false;
    // Lines by their line feeds, whatever bytes they hold (a NUL ends what is parsed of a line,
    // not the line); what a line holds past the buffer is skipped.
    char line[256];
    for (int c = 0; c != EOF;) {
        std::size_t n = 0;
        while ((c = std::getc(f)) != EOF && c != '\n')
            if (n < sizeof line - 1) line[n++] = static_cast<char>(c);
        line[n] = '\0';
        if (line[0] == 'c') {
            counted = std::sscanf(line, "c %u", &declared) == 1;
        } else if (line[0] == 'e' && list.events && read < list.capacity) {
            AutomationEvent e{};
            if (std::sscanf(line, "e %u %u %d %d %d %d", &e.frame, &e.type, &e.params[0], &e.params[1], &e.params[2],
                            &e.params[3]) >= 2)
                list.events[read++] = e;
        }
    }
    std::fclose(f);
    if (counted && declared != read)
        TraceLog(LOG_WARNING, "AUTOMATION: Events read from file [%u] do not match event count specified [%u]", read, declared);
    list.count = read;
    TraceLog(LOG_INFO, "AUTOMATION: Events loaded from file: %u", list.count);
    return list;
}

void UnloadAutomationEventList(AutomationEventList list)
{
    if (vxb::recording()) vxb::record("UnloadAutomationEventList", {list.count});
    if (target && target->events == list.events) target = nullptr;
    std::free(list.events);
}

// The text that LoadAutomationEventList reads: "c <count>", then per event
// "e <frame> <type> <param0> <param1> <param2> <param3> // Event: <type name>".
bool ExportAutomationEventList(AutomationEventList list, const char *fileName)
{
    if (vxb::recording()) vxb::record("ExportAutomationEventList", {list.count, fileName});
    if (!fileName || (!list.events && list.count > 0)) return false;
    std::string text =
        "#\n# Automation events: raylib's text format\n#\n#    c <events_count>\n"
        "#    e <frame> <event_type> <param0> <param1> <param2> <param3> // <event_type_name>\n#\n\n";
    text += "c " + std::to_string(list.count) + "\n";
    char buf[256];
    for (unsigned int i = 0; i < list.count; i++) {
        const AutomationEvent &e = list.events[i];
        std::snprintf(buf, sizeof buf, "e %u %u %d %d %d %d // Event: %s\n", e.frame, e.type, e.params[0], e.params[1],
                      e.params[2], e.params[3], e.type < EVENTTYPES ? TYPENAMES[e.type] : "UNKNOWN");
        text += buf;
    }
    return SaveFileText(fileName, text.data());
}

void SetAutomationEventList(AutomationEventList *list)
{
    if (vxb::recording()) vxb::record("SetAutomationEventList", {});
    target = list;
}

void SetAutomationEventBaseFrame(int frame)
{
    if (vxb::recording()) vxb::record("SetAutomationEventBaseFrame", {frame});
    framecounter = static_cast<unsigned int>(frame);
}

void StartAutomationEventRecording(void)
{
    if (vxb::recording()) vxb::record("StartAutomationEventRecording", {});
    recordingevents = true;
}

void StopAutomationEventRecording(void)
{
    if (vxb::recording()) vxb::record("StopAutomationEventRecording", {});
    recordingevents = false;
}

// Sets the input state as the event describes it, for the frame being run (not while
// recording, as in raylib). Events out of range and gamepad events (no gamepad is connected
// here) change nothing.
void PlayAutomationEvent(AutomationEvent event)
{
    if (vxb::recording())
        vxb::record("PlayAutomationEvent", {event.frame, event.type, event.params[0], event.params[1], event.params[2], event.params[3]});
    if (recordingevents) return;
    using vxb::in;
    const int p0 = event.params[0], p1 = event.params[1], p2 = event.params[2];
    const bool key = p0 >= 0 && p0 < vxb::MAXKEYS;
    const bool point = p0 >= 0 && p0 < vxb::MAXBUTTONS;
    switch (event.type) {
    case INPUT_KEY_UP:
        if (key) in.keys[p0] = 0;
        break;
    case INPUT_KEY_DOWN:
        if (!key) break;
        in.keys[p0] = 1;
        if (!in.prevkeys[p0] && in.nkeys < vxb::MAXQUEUE) in.keyqueue[in.nkeys++] = p0;
        break;
    case INPUT_MOUSE_BUTTON_UP:
        if (point) in.buttons[p0] = 0;
        break;
    case INPUT_MOUSE_BUTTON_DOWN:
        if (point) in.buttons[p0] = 1;
        break;
    case INPUT_MOUSE_POSITION: in.mouse = Vector2{static_cast<float>(p0), static_cast<float>(p1)}; break;
    case INPUT_MOUSE_WHEEL_MOTION: in.wheel = Vector2{static_cast<float>(p0), static_cast<float>(p1)}; break;
    case INPUT_TOUCH_UP:
        if (point) in.touches[p0] = 0;
        break;
    case INPUT_TOUCH_DOWN:
        if (point) in.touches[p0] = 1;
        break;
    case INPUT_TOUCH_POSITION:
        if (point) in.touchpos[p0] = Vector2{static_cast<float>(p1), static_cast<float>(p2)};
        break;
    case INPUT_GESTURE: vxb::setgesture(static_cast<unsigned int>(p0)); break;
    case WINDOW_CLOSE: vxb::askclose(); break;
    case WINDOW_MAXIMIZE: MaximizeWindow(); break;
    case WINDOW_MINIMIZE: MinimizeWindow(); break;
    case WINDOW_RESIZE: SetWindowSize(p0, p1); break;
    case ACTION_TAKE_SCREENSHOT: {
        char name[32];
        std::snprintf(name, sizeof name, "screenshot%03i.png", screenshots++);
        TakeScreenshot(name);
        break;
    }
    case ACTION_SETTARGETFPS: SetTargetFPS(p0); break;
    default: break;
    }
}
