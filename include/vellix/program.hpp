// vellix/program.hpp - the application base class and its tick clock
//
// An application derives from program, implements the five pure operations and drives them from
// its own entry point: boot once, then tick and draw once per frame, then exit once. The engine
// has no loop of its own.
//
// The tick clock counts the processor's time-stamp counter (rdtsc) on x86; elsewhere it counts
// nanoseconds of CLOCK_MONOTONIC_RAW. CPUCLOCK, the counter's counts per second, is measured once
// during static initialisation (a 100 ms sleep timed on the monotonic clock), so it must not be
// read from another static initialiser. Built on the offline backend, the clock reads the
// backend's virtual time instead while a headless run keeps it (<vellix/virtualclock.hpp>).
//
// Two tick tests: shouldtick lets a tick through once a whole interval has passed since the last
// one, so frames that come a little early (as paced frames do) skip ticks and a program gets
// fewer than tickrate a second. shouldtickfixed keeps tickrate ticks a second whenever frames come
// at least that often; use it unless the gap since the last tick is what matters.

#ifndef VELLIX_PROGRAM_HPP
#define VELLIX_PROGRAM_HPP

#include <cstdint>

#if defined(__x86_64__) || defined(__i386__)
#include <x86intrin.h>
#else
#include <time.h>
#endif
#if defined(VELLIX_VIRTUAL_CLOCK)
#include <vellix/virtualclock.hpp>
#endif

namespace vellix {

struct scene;

// Counts per second of readcounter(), measured before the entry point runs.
extern const std::int64_t CPUCLOCK;

// The processor's counter: no system call on x86, and none on Linux's vDSO elsewhere.
inline std::uint64_t hardwarecounter() noexcept
{
#if defined(__x86_64__) || defined(__i386__)
    return __rdtsc();
#else
    timespec ts;
    clock_gettime(CLOCK_MONOTONIC_RAW, &ts);
    return static_cast<std::uint64_t>(ts.tv_sec) * 1000000000u + static_cast<std::uint64_t>(ts.tv_nsec);
#endif
}

#if defined(VELLIX_VIRTUAL_CLOCK)
// The offline backend's virtual time in counts: CPUCLOCK per virtual second, 0 at InitWindow.
std::uint64_t virtualcounter() noexcept;
#endif

// The clock's counter. On the offline backend a flag decides between virtual and real time: one
// load and a branch more than the counter itself.
inline std::uint64_t readcounter() noexcept
{
#if defined(VELLIX_VIRTUAL_CLOCK)
    if (harness::virtualtime.on) [[unlikely]] return virtualcounter();
#endif
    return hardwarecounter();
}

// The tick decision: true when the counter has moved at least one interval (clock / rate counts,
// truncated) past last. The difference is taken modulo 2^64, so a counter wrap does no harm.
// A rate of 0 or less lets nothing through; a rate above clock gives an interval of 0, which
// lets everything through.
constexpr bool tickdue(std::uint64_t now, std::uint64_t last, std::int64_t clock, int rate) noexcept
{
    if (rate <= 0) return false;
    const auto interval = static_cast<std::uint64_t>(clock / static_cast<std::int64_t>(rate));
    return now - last >= interval;
}

// A due tick overdue by this many intervals or more is a stall: the schedule starts afresh.
inline constexpr std::uint64_t TICKSTALL = 4;

// The decision of shouldtickfixed: true when the counter has moved at least one interval past
// scheduled, the time at which the last tick was due. scheduled then moves on by exactly one
// interval, so that early and late frames even out and the ticks keep their rate. After a stall
// (the due tick overdue by TICKSTALL intervals or more) scheduled moves to now instead: one tick,
// then a fresh schedule, so that a stall never brings a burst of ticks. Differences are taken
// modulo 2^64; rates as for tickdue.
constexpr bool tickduefixed(std::uint64_t now, std::uint64_t &scheduled, std::int64_t clock, int rate) noexcept
{
    if (rate <= 0) return false;
    const auto interval = static_cast<std::uint64_t>(clock / static_cast<std::int64_t>(rate));
    const std::uint64_t late = now - scheduled;
    if (late < interval) return false;
    scheduled = (late - interval) / TICKSTALL >= interval ? now : scheduled + interval;
    return true;
}

// Asks a program that rests (program::rest) for a frame within seconds from now: for a timer, or a
// node that changes at a time of its own. The earliest request wins; it holds until that frame.
void wakein(double seconds) noexcept;

class program {
    std::uint64_t currenttick;      // counter value of the last tick let through (of construction before that)
    std::uint64_t currentframe;     // counter value of the last frame let through by shoulddraw

public:
    scene *currentscene = nullptr;  // the scene that the program drives; see changescene for ownership
    int tickrate = 0;               // ticks per second; the subclass sets it in boot. 0 or less: no ticks
    int framerate = 0;              // frames per second for shoulddraw; 0 or less: every frame
    bool shouldclose = false;       // free for the application; the engine does not read it
    const bool client;

    // Exits the current scene (if any), installs scn (taking ownership) and boots it. The program
    // owns the scenes that changescene installed, and only those: it deletes the one it replaces,
    // and the current one when the program is destroyed. A scene that the application assigned to
    // currentscene itself (a member, say) is exited when replaced, never deleted. scn must come
    // from a plain new. Changing to the current scene restarts it: exit, then boot.
    // Called during a pass over the current scene (from a node or a button's callback), the pass
    // stops after the node that called, and the old scene stays alive until the outermost pass
    // over it has returned to its caller (scene.hpp says when it is deleted).
    // Called from inside another change (from the old scene's exit or the new scene's boot), it is
    // carried out once that change is complete; of several such calls the last one wins.
    // changescene(nullptr) is accepted: it exits the current scene and boots nothing.
    // Should a scene's exit or boot throw, the exception reaches the caller with the program in
    // order: scn is current and owned, a change asked for meanwhile is dropped (its scene deleted),
    // and the next changescene works as usual.
    void changescene(scene *scn);

    program() noexcept : program(false) {}
    explicit program(bool isclient) noexcept
        : currenttick(readcounter()), currentframe(readcounter()), client(isclient) {}

    // One program owns its scenes: a copy would delete them a second time.
    program(const program &) = delete;
    program &operator=(const program &) = delete;

    virtual const char *CONF() = 0;   // name of the application's configuration file; unused by the engine
    virtual void boot() = 0;          // open the window, set tickrate, fill and boot the scene
    virtual void tick() = 0;          // once per frame, before draw; ticks the scene when shouldtickfixed() (or shouldtick())
    virtual void draw() = 0;          // once per frame
    virtual void exit() = 0;          // once, after the loop

    // Deletes the scenes that the program still owns, without exiting them (that is exit's work).
    // Declared after the five operations, so that they keep the first slots of the virtual table.
    virtual ~program();

    // True at most tickrate times per second and at most once per call. The anchor moves to the
    // call that lets a tick through, so ticks missed during a stall are not made up.
    bool shouldtick() noexcept
    {
        if (dead) [[unlikely]] reap();
        const std::uint64_t now = readcounter();
        if (!tickdue(now, currenttick, CPUCLOCK, tickrate)) return false;
        currenttick = now;
        return true;
    }

    // True tickrate times per elapsed second over a long run (within one), whenever the calls
    // come at least that often, and at most once per call: each tick is due one interval after
    // the time the last one was due, not after the call that let it through. After a stall of a
    // few intervals it lets one tick through and starts a fresh schedule, with no burst.
    bool shouldtickfixed() noexcept
    {
        if (dead) [[unlikely]] reap();
        return tickduefixed(readcounter(), scheduledtick, CPUCLOCK, tickrate);
    }

    // The same pacing by framerate; with framerate 0 or less always true.
    bool shoulddraw() noexcept
    {
        if (framerate <= 0) return true;
        const std::uint64_t now = readcounter();
        if (!tickdue(now, currentframe, CPUCLOCK, framerate)) return false;
        currentframe = now;
        return true;
    }

    // Idle waiting. Called once a frame, first in tick (before the tick test), rest lets the
    // program sleep while nothing happens: no input in the last frames, no tick due that input
    // waits for, no frame of an animated node of s due and no wakein request due. It sleeps in
    // raylib's event wait and wakes at the first input or window event, at a wakein time, or
    // when an animated node of s changes its frame. The ticks that fall due while it sleeps for
    // such a node are run on s at the wake-up, all but the one the tick test then lets through,
    // so that the animation keeps its speed. Returns true after a rest: on virtual time (headless,
    // where it never waits) when it would have rested. A real raylib has no time limit on its
    // event wait, so there the program rests only while nothing is due at all. Event waiting is
    // off again when it returns. On the offline backend in a real window, a rest woken for the
    // animated nodes alone (no input, no wakein due or asked for) lets the next frame redraw only
    // their boxes; whatever else changes on time must ask with wakein. Allocates nothing.
    bool rest(scene *s);

private:
    std::uint64_t scheduledtick = currenttick;   // when the last tick of shouldtickfixed was due

    struct restingstate {
        std::uint64_t events = 0;       // input events seen by the last rest
        std::uint64_t deadline = 0;     // the earliest wakein request, in counts ...
        bool hasdeadline = false;       // ... when there is one
        int busy = 0;                   // frames still to run before resting again
        bool tickwaited = false;        // input came: a tick must pass before resting
        std::uint64_t marktick = 0, markscheduled = 0, marktime = 0;   // the tick anchors and the time when it came
    } resting;

    void replacescene(scene *scn);
    void discard(scene *s) noexcept;   // deletes an owned scene now, or once no pass runs over it
    void reap() noexcept;              // deletes the dead scenes that no pass runs over any more
    scene *installed = nullptr;     // the scene that changescene installed last: owned
    scene *dead = nullptr;          // replaced during a pass over them, owned, not yet deleted
    bool changing = false;          // a changescene is under way
    bool hasqueued = false;         // a changescene was asked for during it ...
    scene *queued = nullptr;        // ... with this scene
};

} // namespace vellix

#endif // VELLIX_PROGRAM_HPP
