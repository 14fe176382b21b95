#include <vellix/program.hpp>
#include <vellix/scenes/scene.hpp>

#include <cmath>
#include <cstdint>
#include <time.h>

namespace {

void sleep100ms()
{
    const timespec pause{0, 100000000};
    nanosleep(&pause, nullptr);
}

} // namespace

// Counts of the processor's counter per second across one pause, over the pause's real length on
// the monotonic clock: a sleep that overshoots (a busy machine) or is cut short skews nothing.
// Each end reads the counter and then the clock, so that the time between the two readings falls
// on both spans alike.
std::int64_t calibrate(void (*pause)())
{
    timespec t0, t1;
    const std::uint64_t c0 = vellix::hardwarecounter();
    clock_gettime(CLOCK_MONOTONIC, &t0);
    pause();
    const std::uint64_t c1 = vellix::hardwarecounter();
    clock_gettime(CLOCK_MONOTONIC, &t1);
    const double seconds =
        static_cast<double>(t1.tv_sec - t0.tv_sec) + static_cast<double>(t1.tv_nsec - t0.tv_nsec) * 1e-9;
    if (!(seconds > 0)) return static_cast<std::int64_t>(c1 - c0) * 10;   // a clock that stood still: as 100 ms
    return static_cast<std::int64_t>(std::llround(static_cast<double>(c1 - c0) / seconds));
}

// The measurement behind CPUCLOCK: one 100 ms sleep.
std::int64_t calibrate()
{
    return calibrate(sleep100ms);
}

namespace vellix {

const std::int64_t CPUCLOCK = calibrate();

#if defined(VELLIX_VIRTUAL_CLOCK)
// floor(ns * CPUCLOCK / 10^9) without overflow: whole seconds, then the rest split once more.
std::uint64_t virtualcounter() noexcept
{
    constexpr std::uint64_t G = 1000000000u;
    const std::uint64_t ns = harness::virtualtime.nanoseconds;
    const auto clock = static_cast<std::uint64_t>(CPUCLOCK);
    const std::uint64_t s = ns / G, r = ns % G;
    return s * clock + r * (clock / G) + r * (clock % G) / G;
}
#endif

void scene::release(scene *s)
{
    delete s;
}

void program::changescene(scene *scn)
{
    if (changing) {
        // Asked from the old scene's exit or the new scene's boot: done when this change is.
        // A scene asked for before and now passed over is the program's, so it goes, unless it
        // is still in use: current, or under a pass (then retired: its last pass deletes it).
        if (hasqueued && queued && queued != scn && queued != currentscene) {
            if (queued->passing()) queued->state.retired = true;
            else delete queued;
        }
        queued = scn;
        hasqueued = true;
        return;
    }
    changing = true;
    replacescene(scn);
    while (hasqueued) {
        hasqueued = false;
        replacescene(queued);
    }
    changing = false;
}

program::~program()
{
    if (!currentscene) return;
    // Destroyed from inside a pass over its scene: that pass deletes the scene on its way out.
    if (currentscene->passing()) currentscene->state.retired = true;
    else scene::release(currentscene);
}

void program::replacescene(scene *scn)
{
    if (scn == currentscene) {
        if (scn != nullptr) {
            scn->exit();
            scn->boot();
        }
        return;
    }
    if (scene *old = currentscene) {
        old->exit();
        // A pass over the old scene is still running (this call came from one of its nodes): it
        // stops after that node and deletes the scene on its way out. Asked for again while it
        // exited, it stays: the queued change installs it anew.
        if (old->passing()) old->state.retired = true;
        else if (!(hasqueued && queued == old)) scene::release(old);
    }
    currentscene = scn;
    if (scn != nullptr) {
        scn->state.retired = false;   // back as the current scene: no pass may delete it now
        scn->boot();
    }
}

} // namespace vellix
