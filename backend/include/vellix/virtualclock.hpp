// vellix/virtualclock.hpp - the offline backend's virtual time, as the engine's tick clock reads it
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

} // namespace vellix::harness

#endif // VELLIX_VIRTUALCLOCK_HPP
