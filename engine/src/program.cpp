#include <vellix/program.hpp>
#include <vellix/scenes/scene.hpp>
#include <vellix/scenes/twod/animated.hpp>

#include <raylib.h>
#include <vellix/toint.hpp>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <time.h>

namespace {

// Frames that run after input before the program rests again: the one that shows it and one for
// what follows a frame later (a button's pressed colour gives way to its hover colour).
constexpr int RESTAFTERINPUT = 2;

// wakein's request, taken over by the next rest.
struct wakerequest {
    std::uint64_t at = 0;
    bool set = false;
};
wakerequest requested;

// How far t lies ahead of now on the counter (negative: behind), modulo 2^64.
std::int64_t ahead(std::uint64_t t, std::uint64_t now)
{
    return static_cast<std::int64_t>(t - now);
}

#if defined(VELLIX_VIRTUAL_CLOCK)
// The backend counts the events its polls deliver.
std::uint64_t inputevents()
{
    return vellix::harness::waiting.events;
}
#else
// raylib does not count its events: a poll after which any input reads as changed counts as one.
bool inputchanged()
{
    const Vector2 moved = GetMouseDelta(), wheel = GetMouseWheelMoveV();
    if (moved.x != 0 || moved.y != 0 || wheel.x != 0 || wheel.y != 0 || IsWindowResized() || IsFileDropped())
        return true;
    for (int b = MOUSE_BUTTON_LEFT; b <= MOUSE_BUTTON_BACK; b++)
        if (IsMouseButtonPressed(b) || IsMouseButtonReleased(b)) return true;
    for (int k = 1; k < 512; k++)
        if (IsKeyPressed(k) || IsKeyReleased(k) || IsKeyPressedRepeat(k)) return true;
    return false;
}

std::uint64_t inputevents()
{
    static std::uint64_t polls = 0;
    if (inputchanged()) polls++;
    return polls;
}
#endif

#if defined(VELLIX_VIRTUAL_CLOCK)
// The next frame redraws only where the scene's playing animated nodes draw (their texture at
// their position, a pixel more on every side), clipped to the screen; the canvas keeps the rest
// from the last frame. Nothing is damaged when they cover no pixel of the screen.
void damageanimated(const vellix::scene *s)
{
    long long x0 = 0, y0 = 0, x1 = 0, y1 = 0;
    bool any = false;
    for (const vellix::nodes::node *n : s->nodes) {
        const auto *a = dynamic_cast<const vellix::nodes::twod::animated *>(n);
        if (a == nullptr || a->frames < 2 || a->texture == nullptr) continue;
        const long long x = vellix::toint(a->pos.x), y = vellix::toint(a->pos.y);
        const long long w = std::max<long long>(a->texture->width, vellix::toint(a->size.x));
        const long long h = std::max<long long>(a->texture->height, vellix::toint(a->size.y));
        x0 = any ? std::min(x0, x - 1) : x - 1;
        y0 = any ? std::min(y0, y - 1) : y - 1;
        x1 = any ? std::max(x1, x + w + 1) : x + w + 1;
        y1 = any ? std::max(y1, y + h + 1) : y + h + 1;
        any = true;
    }
    x0 = std::max(x0, 0LL);
    y0 = std::max(y0, 0LL);
    x1 = std::min(x1, static_cast<long long>(GetRenderWidth()));
    y1 = std::min(y1, static_cast<long long>(GetRenderHeight()));
    if (!any || x1 <= x0 || y1 <= y0) return;
    vellix::harness::damaged = vellix::harness::damagerect{true, int(x0), int(y0), int(x1 - x0), int(y1 - y0)};
}
#endif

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

void wakein(double seconds) noexcept
{
    const std::uint64_t now = readcounter();
    double counts = seconds * static_cast<double>(CPUCLOCK);
    if (!(counts > 0)) counts = 0;                  // NaN or the past: at once
    if (counts > 4e18) counts = 4e18;               // far beyond any run, still ahead modulo 2^64
    const std::uint64_t at = now + static_cast<std::uint64_t>(counts);
    if (requested.set && ahead(requested.at, now) <= ahead(at, now)) return;
    requested = wakerequest{at, true};
}

bool program::rest(scene *s)
{
    if (!IsWindowReady()) return false;
    restingstate &r = resting;
    const std::uint64_t now = readcounter();
    const std::uint64_t interval = tickrate > 0 ? static_cast<std::uint64_t>(CPUCLOCK / tickrate) : 0;

#if defined(VELLIX_VIRTUAL_CLOCK)
    harness::damaged.on = false;
    const bool asked = requested.set;               // something that changes on time: draw whole
#endif
    if (requested.set) {
        if (!r.hasdeadline || ahead(requested.at, now) < ahead(r.deadline, now)) r.deadline = requested.at;
        r.hasdeadline = true;
        requested.set = false;
    }
    const std::uint64_t events = inputevents();
    if (events != r.events) {
        r.events = events;
        r.busy = RESTAFTERINPUT;
        r.tickwaited = interval > 0;
        r.marktick = currenttick;
        r.markscheduled = scheduledtick;
        r.marktime = now;
    }
    // Input waits for a tick (a text input applies what was typed at the next one); a program
    // that calls no tick test lets two intervals pass instead.
    if (r.tickwaited && (currenttick != r.marktick || scheduledtick != r.markscheduled || now - r.marktime > 2 * interval))
        r.tickwaited = false;
    if (r.busy > 0) {
        r.busy--;
        return false;
    }
    if (r.tickwaited) return false;
    if (r.hasdeadline && ahead(r.deadline, now) <= 0) {
        r.hasdeadline = false;                      // this frame serves it
        return false;
    }

    // The animated nodes' next frame change, on the tick anchor in use: the one that moved last.
    int ticks = 0;
    if (s != nullptr && interval > 0)
        for (const nodes::node *n : s->nodes)
            if (const auto *a = dynamic_cast<const nodes::twod::animated *>(n)) {
                const int t = a->ticksuntilnextframe();
                if (t > 0 && (ticks == 0 || t < ticks)) ticks = t;
            }
    std::uint64_t &anchor = now - scheduledtick <= now - currenttick ? scheduledtick : currenttick;
    bool limited = false;
    std::uint64_t wake = 0;
    if (ticks > 0) {
        wake = anchor + static_cast<std::uint64_t>(ticks) * interval;
        if (ahead(wake, now) <= 0) return false;    // the tick test lets it through now
        limited = true;
    }
    [[maybe_unused]] bool fordeadline = false;
    if (r.hasdeadline && (!limited || ahead(r.deadline, now) < ahead(wake, now))) {
        wake = r.deadline;
        limited = fordeadline = true;
    }

#if defined(VELLIX_VIRTUAL_CLOCK)
    if (harness::virtualtime.on) return true;       // the same run every time: no waiting
    harness::waiting.until =
        limited ? GetTime() + static_cast<double>(ahead(wake, now)) / static_cast<double>(CPUCLOCK) : -1.0;
#else
    if (limited) return false;                      // raylib's event wait would not end in time
#endif
    EnableEventWaiting();
    PollInputEvents();
    DisableEventWaiting();
#if defined(VELLIX_VIRTUAL_CLOCK)
    harness::waiting.until = -1.0;
#endif

    // The ticks slept through, all but the last, so that the animation keeps its speed.
    if (ticks > 0) {
        std::uint64_t due = (readcounter() - anchor) / interval;
        if (due > static_cast<std::uint64_t>(ticks)) due = static_cast<std::uint64_t>(ticks);
        for (; due > 1; due--) {
            anchor += interval;
            s->tick();
        }
    }
#if defined(VELLIX_VIRTUAL_CLOCK)
    // Woken for the animation alone (no input during the wait, no time asked for): only the
    // animated nodes change, so the next frame draws only where they are.
    if (ticks > 0 && !fordeadline && !asked && inputevents() == r.events) damageanimated(s);
#endif
    return true;
}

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
