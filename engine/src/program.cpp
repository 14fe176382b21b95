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
        // is still in use.
        if (hasqueued && queued && queued != scn && queued != currentscene && queued != installed) discard(queued);
        queued = scn;
        hasqueued = true;
        return;
    }
    reap();
    // However the change ends, even by an exception from an exit or a boot, the next one works:
    // the flag is cleared and a change still waiting is dropped with its scene.
    struct settle {
        program &p;
        ~settle()
        {
            p.changing = false;
            scene *left = p.hasqueued ? p.queued : nullptr;
            p.hasqueued = false;
            p.queued = nullptr;
            if (left && left != p.currentscene && left != p.installed) p.discard(left);
        }
    } done{*this};
    changing = true;
    replacescene(scn);
    while (hasqueued) {
        hasqueued = false;
        scene *next = queued;
        queued = nullptr;
        replacescene(next);
    }
}

program::~program()
{
    reap();
    // Destroyed from inside a pass over one of its scenes: that pass deletes the scene on its way out.
    auto orphan = [](scene *s) {
        if (s->passing()) {
            s->state.stopped = true;
            s->state.orphaned = true;
        } else {
            delete s;
        }
    };
    // A scene waiting in a change: unless it is one of the dead, which go next.
    if (hasqueued && queued && queued != installed && !queued->state.dead) orphan(queued);
    while (scene *s = dead) {
        dead = s->state.nextdead;
        s->state.nextdead = nullptr;
        s->state.dead = false;
        orphan(s);
    }
    if (installed) orphan(installed);
}

void program::discard(scene *s) noexcept
{
    if (!s || s->state.dead) return;
    if (!s->passing()) {
        delete s;
        return;
    }
    // A pass over it is still running (this change came from one of its nodes): the passes stop
    // after that node, and the scene waits for reap once they have returned.
    s->state.stopped = true;
    s->state.dead = true;
    s->state.nextdead = dead;
    dead = s;
}

void program::reap() noexcept
{
    scene **link = &dead;
    while (scene *s = *link) {
        if (s->passing()) {
            link = &s->state.nextdead;
            continue;
        }
        *link = s->state.nextdead;
        delete s;
    }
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
        if (old->passing()) old->state.stopped = true;   // its passes stop after the node that called
    }
    // The scene that the program owned goes, unless it was asked for again while it exited: then
    // the queued change installs it anew.
    if (installed && installed != scn && !(hasqueued && queued == installed)) discard(installed);
    currentscene = scn;
    installed = scn;
    if (scn != nullptr) {
        if (scn->state.dead) {   // back from the dead list: no reap may delete it now
            scene **link = &dead;
            while (*link != scn) link = &(*link)->state.nextdead;
            *link = scn->state.nextdead;
            scn->state.nextdead = nullptr;
            scn->state.dead = false;
        }
        scn->state.stopped = false;
        scn->boot();
    }
}

} // namespace vellix
