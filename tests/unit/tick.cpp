// The tick clock: the decision on chosen counter values, and shouldtick on the real counter.

#include <vellix/program.hpp>

#include "vxtest.hpp"

#include <climits>
#include <cstdint>
#include <ctime>

// The engine's measurement behind CPUCLOCK (global scope, no header of its own).
std::int64_t calibrate();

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
    const double seconds = double(t1.tv_sec - t0.tv_sec) + double(t1.tv_nsec - t0.tv_nsec) * 1e-9;
    const double rate = double(c1 - c0) / seconds;
    EXPECT_GT(double(vellix::CPUCLOCK), 0.95 * rate);
    EXPECT_LT(double(vellix::CPUCLOCK), 4.0 * rate);
}

TEST(tickclock, calibrationsleepsatleast100msandscalestoasecond)
{
    // Its two readings lie inside c0..c1, and everything but the sleep takes microseconds: a
    // shorter sleep scaled up more, or a wrong scale, shows against the counts around it.
    timespec t0, t1;
    clock_gettime(CLOCK_MONOTONIC, &t0);
    const std::uint64_t c0 = vellix::readcounter();
    const std::int64_t perseconds = calibrate();
    const std::uint64_t c1 = vellix::readcounter();
    clock_gettime(CLOCK_MONOTONIC, &t1);
    const double seconds = double(t1.tv_sec - t0.tv_sec) + double(t1.tv_nsec - t0.tv_nsec) * 1e-9;
    EXPECT_GE(seconds, 0.1);
    EXPECT_LE(double(perseconds), 10.0 * double(c1 - c0));
    EXPECT_GT(double(perseconds), 9.5 * double(c1 - c0));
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
