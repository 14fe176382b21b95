// vellix/virtualclock.hpp - the offline backend's virtual time, as the engine's tick clock reads it,
// and what the engine's idle waiting shares with the backend's event wait
//
// While a headless window is open and pacing is off (see <vellix/harness.hpp>), time is virtual:
// each EndDrawing moves it on by the target frame time, and GetTime, GetFrameTime and GetFPS
// report it. The engine reads the same time for its tick clock, so a headless run ticks the same
// on every run, at full speed. A real window, a paced headless one and no window at all keep
// real time.
//
// The backend's build passes VELLIX_VIRTUAL_CLOCK on to everything that links it, and the
// engine's tick clock then checks this one flag before it reads the processor's counter.

#ifndef VELLIX_VIRTUALCLOCK_HPP
#define VELLIX_VIRTUALCLOCK_HPP

#include <cstdint>

namespace vellix::harness {

struct virtualclock {
    bool on = false;                // virtual time runs (headless window open, pacing off)
    std::uint64_t nanoseconds = 0;  // virtual time since InitWindow
};

// Written by the backend only; read by the engine's tick clock.
extern virtualclock virtualtime;

// What the engine's idle waiting (program::rest) shares with the backend. A real window's poll,
// while EnableEventWaiting is on, waits for the next event as raylib does, but only until
// `until` (GetTime's seconds) when that is 0 or more; raylib itself has no such limit, so a
// program on it wakes for input only. Headless polls never wait.
struct eventwait {
    std::uint64_t events = 0;       // input and window events that polls have delivered; only grows
    double until = -1;              // the latest end of a waiting poll; negative: none
};

// events: written by the backend; until: by the engine.
extern eventwait waiting;

// A frame that changes only inside one rectangle of the screen, as the engine knows after a rest
// that woke for an animation alone. The backend then clips everything of that frame drawn into
// the screen to it (a scissor is intersected with it, a clear clears only it) and leaves the rest
// of the canvas as the last frame left it; EndDrawing forgets it. Render textures are not clipped.
struct damagerect {
    bool on = false;
    int x = 0, y = 0, width = 0, height = 0;
};

// Written by the engine; read, and switched off at EndDrawing, by the backend.
extern damagerect damaged;

} // namespace vellix::harness

#endif // VELLIX_VIRTUALCLOCK_HPP
