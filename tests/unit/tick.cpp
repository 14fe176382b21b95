// The tick clock: both decisions on chosen counter values, shouldtick on the real counter, both
// tests on the offline backend's virtual time, and the calibration behind CPUCLOCK.

#include <vellix/program.hpp>
#include <vellix/scenes/scene.hpp>

#include "vxtest.hpp"

#include <climits>
#include <cmath>
#include <cstdint>
#include <ctime>

// The engine's measurement behind CPUCLOCK (global scope, no header of its own), and its seam:
// the same measurement across any pause.
std::int64_t calibrate();
std::int64_t calibrate(void (*pause)());

namespace {

struct probe : vellix::program {
    probe() = default;
    explicit probe(bool c) : program(c) {}
    const char *CONF() override { return ""; }
    void boot() override {}
    void tick() override {}
    void draw() override {}
    void exit() override {}
};

// Sleeps until the counter has moved at least the given count past from.
void waitcounts(std::uint64_t from, std::uint64_t counts)
{
    while (vellix::readcounter() - from < counts) {
        const timespec pause{0, 5000000};
        nanosleep(&pause, nullptr);
    }
}

constexpr std::uint64_t MAX = UINT64_MAX;

double since(const timespec &t0, const timespec &t1)
{
    return double(t1.tv_sec - t0.tv_sec) + double(t1.tv_nsec - t0.tv_nsec) * 1e-9;
}

void sleepms(long ms)
{
    const timespec pause{ms / 1000, (ms % 1000) * 1000000};
    nanosleep(&pause, nullptr);
}

// A headless window: its time is virtual, so the tests below control the clock exactly.
class virtualtime : public headless {};

} // namespace

TEST(tickdue, decidesbyelapsedcountmodulo2to64)
{
    struct row { const char *what; std::uint64_t now, last; std::int64_t clock; int rate; bool due; };
    const row rows[] = {
        {"exactly one interval", 1100, 1000, 600, 6, true},
        {"one count short", 1099, 1000, 600, 6, false},
        {"many intervals late", 1000000, 1000, 600, 6, true},
        {"same reading", 1000, 1000, 600, 6, false},
        {"quotient truncates", 1333, 1000, 1000, 3, true},
        {"quotient truncates, short", 1332, 1000, 1000, 3, false},
        {"rate above clock: interval 0", 1000, 1000, 100, 1000, true},
        {"wrap, one interval", 50, MAX - 49, 600, 6, true},
        {"wrap, one short", 49, MAX - 49, 600, 6, false},
        {"interval beyond 32 bits", 366503875925, 0, 1ll << 40, 3, true},
        {"interval beyond 32 bits, short", 366503875924, 0, 1ll << 40, 3, false},
        {"rate 0", MAX, 0, 600, 0, false},
        {"rate 0, reading behind", 0, 1, 600, 0, false},
        {"negative rate", MAX, 0, 600, -6, false},
        {"negative rate, reading behind", 0, 1, 600, -1, false},
        {"INT_MIN rate", MAX, 0, LLONG_MAX, INT_MIN, false},
    };
    for (const row &r : rows)
        EXPECT_EQ(vellix::tickdue(r.now, r.last, r.clock, r.rate), r.due) << r.what;
}

TEST(tickduefixed, keepsthescheduleandstartsafreshafterastall)
{
    // Interval 100 counts (600 per second at 6 ticks a second) unless a row says otherwise.
    struct row { const char *what; std::uint64_t now, scheduled; std::int64_t clock; int rate; bool due; std::uint64_t after; };
    const row rows[] = {
        {"exactly one interval", 1100, 1000, 600, 6, true, 1100},
        {"one count short", 1099, 1000, 600, 6, false, 1000},
        {"a late call keeps the grid", 1150, 1000, 600, 6, true, 1100},
        {"overdue by just under the stall", 1499, 1000, 600, 6, true, 1100},
        {"overdue by the stall: fresh schedule", 1500, 1000, 600, 6, true, 1500},
        {"long stall: fresh schedule", 1000000, 1000, 600, 6, true, 1000000},
        {"quotient truncates", 1333, 1000, 1000, 3, true, 1333},
        {"quotient truncates, short", 1332, 1000, 1000, 3, false, 1000},
        {"rate above clock: interval 0", 1000, 1000, 100, 1000, true, 1000},
        {"wrap, one interval", 50, MAX - 49, 600, 6, true, 50},
        {"wrap, one short", 49, MAX - 49, 600, 6, false, MAX - 49},
        {"interval beyond 32 bits", 366503875925, 0, 1ll << 40, 3, true, 366503875925},
        {"reading behind the schedule (another clock)", 0, 1000, 600, 6, true, 0},
        {"rate 0", MAX, 0, 600, 0, false, 0},
        {"negative rate", MAX, 0, 600, -6, false, 0},
        {"INT_MIN rate", MAX, 0, LLONG_MAX, INT_MIN, false, 0},
    };
    for (const row &r : rows) {
        std::uint64_t scheduled = r.scheduled;
        EXPECT_EQ(vellix::tickduefixed(r.now, scheduled, r.clock, r.rate), r.due) << r.what;
        EXPECT_EQ(scheduled, r.after) << r.what;
    }
}

TEST(tickclock, calibratedcounterisplausible)
{
    // Against the monotonic clock over a short span: calibration slept at least 100 ms, so
    // CPUCLOCK is never below the true rate (beyond measuring noise), and a slow sleep on a busy
    // machine only makes it somewhat larger.
    ASSERT_GT(vellix::CPUCLOCK, 0);
    timespec t0, t1;
    clock_gettime(CLOCK_MONOTONIC, &t0);
    const std::uint64_t c0 = vellix::readcounter();
    const timespec pause{0, 50000000};
    nanosleep(&pause, nullptr);
    const std::uint64_t c1 = vellix::readcounter();
    clock_gettime(CLOCK_MONOTONIC, &t1);
    const double rate = double(c1 - c0) / since(t0, t1);
    EXPECT_GT(double(vellix::CPUCLOCK), 0.95 * rate);
    EXPECT_LT(double(vellix::CPUCLOCK), 4.0 * rate);
}

// The calibration sleeps 100 ms, and whatever its pause really lasts (a sleep that overshoots on a
// busy machine, one cut short), the rate is the counter's over that real length: within 0.5 % of
// the rate measured around the call, where a count scaled by the nominal 100 ms is off by the
// pause's error (30 % and 60 % here).
TEST(tickclock, calibrationmeasurestheratewhateverthepauselasts)
{
    struct row { const char *what; void (*pause)(); double atleast; };
    const row rows[] = {
        {"the 100 ms sleep", nullptr, 0.1},
        {"a sleep that overshoots", [] { sleepms(130); }, 0.13},
        {"a sleep cut short", [] { sleepms(40); }, 0.04},
    };
    for (const row &r : rows) {
        timespec t0, t1;
        const std::uint64_t c0 = vellix::hardwarecounter();
        clock_gettime(CLOCK_MONOTONIC, &t0);
        const std::int64_t perseconds = r.pause ? calibrate(r.pause) : calibrate();
        const std::uint64_t c1 = vellix::hardwarecounter();
        clock_gettime(CLOCK_MONOTONIC, &t1);
        const double seconds = since(t0, t1);
        EXPECT_GE(seconds, r.atleast) << r.what;
        EXPECT_NEAR(double(perseconds) / (double(c1 - c0) / seconds), 1.0, 0.005) << r.what;
    }
}

TEST(tickclock, letsonetickthroughafterastallandthenwaitsafullinterval)
{
    probe p;
    p.tickrate = 20;
    const std::uint64_t interval = std::uint64_t(vellix::CPUCLOCK / 20);
    const std::uint64_t start = vellix::readcounter();
    EXPECT_FALSE(p.shouldtick());       // constructed just now
    waitcounts(start, 4 * interval);    // a stall of several intervals
    EXPECT_TRUE(p.shouldtick());
    EXPECT_FALSE(p.shouldtick());       // missed ticks are not made up; the anchor moved here
    EXPECT_FALSE(p.shouldtick());
}

TEST(tickclock, immediatecallsandnonpositiverates)
{
    probe p;
    p.tickrate = 1;
    EXPECT_FALSE(p.shouldtick());
    EXPECT_FALSE(p.shouldtick());
    p.tickrate = INT_MAX;   // an interval of a count or so: the counter always moved further
    EXPECT_TRUE(p.shouldtick());
    p.tickrate = 0;
    EXPECT_FALSE(p.shouldtick());
    p.tickrate = -1;
    EXPECT_FALSE(p.shouldtick());
}

TEST(tickclock, constructionandshoulddraw)
{
    probe a;
    probe b(true);
    EXPECT_FALSE(a.client);
    EXPECT_TRUE(b.client);
    EXPECT_FALSE(b.shouldclose);
    EXPECT_EQ(b.currentscene, nullptr);

    EXPECT_TRUE(a.shoulddraw());        // framerate 0: every frame
    EXPECT_TRUE(a.shoulddraw());
    a.framerate = 1;
    EXPECT_FALSE(a.shoulddraw());       // paced from construction
    a.framerate = INT_MAX;
    EXPECT_TRUE(a.shoulddraw());
    a.framerate = 1;
    EXPECT_FALSE(a.shoulddraw());       // and from the frame it let through
}

// Over 10 s of frames, the rate-keeping test lets through tickrate ticks a second (within one)
// whenever frames come at least that often, and one per frame when they come less often; frames
// alternately 1 ms early and late (where shouldtick loses every other tick) change nothing.
TEST_F(virtualtime, fixedtestkeepstherateoverframes)
{
    struct row { int tickrate, framerate; long jitterns; long expected; };
    const row rows[] = {
        {60, 60, 0, 600}, {20, 60, 0, 200}, {60, 144, 0, 600}, {144, 60, 0, 600}, {60, 60, 1000000, 600},
    };
    for (const row &r : rows) {
        SCOPED_TRACE(std::to_string(r.tickrate) + " ticks, " + std::to_string(r.framerate) + " frames a second, jitter " +
                     std::to_string(r.jitterns) + " ns");
        probe p;
        p.tickrate = r.tickrate;
        long ticks = 0, at = 0;
        for (long k = 1; k <= 10L * r.framerate; k++) {
            const long next = std::lround(double(k) * 1e9 / r.framerate) + (k % 2 ? r.jitterns : -r.jitterns);
            vellix::harness::advancetime(double(next - at) * 1e-9);
            at = next;
            ticks += p.shouldtickfixed();
        }
        EXPECT_NEAR(double(ticks), double(r.expected), 1.0);
    }
}

// A stall of many intervals gives one tick, then a fresh schedule from that call; a lag below the
// stall is made up at one tick per call.
TEST_F(virtualtime, fixedtestafterastallandlag)
{
    ASSERT_TRUE(vellix::harness::isvirtualtime());
    probe p;
    p.tickrate = 20;                       // 50 ms
    EXPECT_FALSE(p.shouldtickfixed());     // constructed just now
    vellix::harness::advancetime(0.5);     // a stall of ten intervals
    EXPECT_TRUE(p.shouldtickfixed());
    EXPECT_FALSE(p.shouldtickfixed());     // no burst
    vellix::harness::advancetime(0.049);
    EXPECT_FALSE(p.shouldtickfixed());
    vellix::harness::advancetime(0.001);   // one interval after the stalled call
    EXPECT_TRUE(p.shouldtickfixed());
    vellix::harness::advancetime(0.12);    // 2.4 intervals: one tick late, and one more due
    EXPECT_TRUE(p.shouldtickfixed());
    EXPECT_TRUE(p.shouldtickfixed());
    EXPECT_FALSE(p.shouldtickfixed());
    vellix::harness::advancetime(0.03);    // back on the grid: due 150 ms after the stalled call
    EXPECT_TRUE(p.shouldtickfixed());

    p.tickrate = 0;
    vellix::harness::advancetime(1);
    EXPECT_FALSE(p.shouldtickfixed());
    p.tickrate = 20;
    EXPECT_TRUE(p.shouldtickfixed());      // the rate back: one tick, then a fresh schedule
    EXPECT_FALSE(p.shouldtickfixed());
}

// A program built long after time 0 counts its schedule from its construction: no tick before
// one interval has passed since then, and none owed for the time before it.
TEST_F(virtualtime, fixedtestofaprogrambuiltlate)
{
    vellix::harness::advancetime(10.0);
    probe p;
    p.tickrate = 20;                       // 50 ms
    EXPECT_FALSE(p.shouldtickfixed());
    vellix::harness::advancetime(0.049);
    EXPECT_FALSE(p.shouldtickfixed());
    vellix::harness::advancetime(0.001);
    EXPECT_TRUE(p.shouldtickfixed());
    EXPECT_FALSE(p.shouldtickfixed());
    vellix::harness::advancetime(0.05);
    EXPECT_TRUE(p.shouldtickfixed());
}

// An unchanged program run headless for N frames ticks the same on every run, with either test,
// at the frame rate's share of its tick rate; a frame is exactly the target frame time.
TEST_F(virtualtime, aheadlessrunticksthesameeveryrun)
{
    struct counting : probe {
        vellix::scene s;
        bool fixed = false;
        long ticks = 0;
        void tick() override
        {
            if (fixed ? shouldtickfixed() : shouldtick()) ticks++;
        }
        void draw() override { s.draw(); }
    };
    struct row { int tickrate, framerate; long expected; };
    const row rows[] = {{60, 60, 600}, {20, 60, 200}, {30, 0, 300}, {144, 144, 1440}, {50, 50, 500}};
    for (const row &r : rows) {
        for (bool fixed : {false, true}) {
            SCOPED_TRACE(std::to_string(r.tickrate) + " ticks at " + std::to_string(r.framerate) + " frames a second, " +
                         (fixed ? "shouldtickfixed" : "shouldtick"));
            long runs[2];
            for (long &ticks : runs) {
                open(100, 100);
                SetTargetFPS(r.framerate);
                counting app;
                app.tickrate = r.tickrate;
                app.fixed = fixed;
                vellix::harness::runframes(app, r.framerate ? 10 * r.framerate : 600);
                ticks = app.ticks;
                EXPECT_NEAR(GetTime(), 10.0, 1e-6);
            }
            EXPECT_EQ(runs[0], runs[1]);
            EXPECT_NEAR(double(runs[0]), double(r.expected), 1.0);
        }
    }
}
