// The terminal log: exact bytes on the real stdout, by function and level.

// raylib first on purpose: the log must survive raylib's YELLOW and GREEN colour macros.
#include <raylib.h>
#include <murmel/term.hpp>

#include "vxtest.hpp"

#include <string>

namespace {

using logfn = void (*)(const char *, ...) noexcept;

struct kind {
    char letter;
    logfn fn;
    const char *line;   // bytes for the format "x %d=%s" with 7 and "y"
};

const kind KINDS[] = {
    {'e', murmel::echo, "x 7=y\n"},
    {'w', murmel::warning, "\033[33mx 7=y\033[0m\n"},
    {'r', murmel::error, "\033[1m\033[31mx 7=y\033[0m\n"},
    {'s', murmel::success, "\033[32mx 7=y\033[0m\n"},
    {'m', murmel::message, "\033[1m\033[37mx 7=y\033[0m\n"},
    {'f', murmel::fatal, "\033[1m\033[37m\033[41mx 7=y\033[0m\n"},
};

const std::string BANNER =
    "\033[33mbe warned that\033[0m\n"
    "\033[1m\033[31mERRORS MIGHT OCCUR!!!\033[0m\n"
    "\033[32mbut dont worry\033[0m\n"
    "\033[1m\033[37mthis is not an error\033[0m\n"
    "\033[1m\033[37m\033[41mI SWEAR\033[0m\n";

// Restores the level whatever a test does to it.
class logtest : public ::testing::Test {
protected:
    int saved = murmel::level.value;
    void TearDown() override { murmel::level.value = saved; }
};

} // namespace

TEST_F(logtest, eachlevelletsthroughexactlyitskinds)
{
    struct row { int level; const char *writes; };
    const row rows[] = {
        {-1, "f"}, {0, "rf"}, {1, "wrf"}, {2, "wrsf"}, {3, "wrsmf"},
        {4, "ewrsmf"}, {5, "wrsmf"}, {6, "wrsmf"},
    };
    for (const row &r : rows) {
        murmel::level.value = r.level;
        std::string expected;
        capturestdout out;
        for (const kind &k : KINDS) {
            k.fn("x %d=%s", 7, "y");
            if (std::string(r.writes).find(k.letter) != std::string::npos) expected += k.line;
        }
        EXPECT_EQ(out.take(), expected) << "level " << r.level;
    }
}

TEST_F(logtest, doubledpercentwritesoneandconversionsformat)
{
    murmel::level.value = 4;
    capturestdout out;
    murmel::echo("100%% of %i", 42);
    murmel::warning("%%d");
    murmel::echo("initializing object of ID: %i", -3);
    EXPECT_EQ(out.take(), "100% of 42\n\033[33m%d\033[0m\ninitializing object of ID: -3\n");
}

TEST_F(logtest, longformatiswrittenwhole)
{
    // Longer than any fixed buffer a line might be built in.
    murmel::level.value = 4;
    const std::string body(5000, 'a');
    capturestdout out;
    murmel::fatal((body + "%d").c_str(), 9);
    murmel::echo((body + "%%").c_str());
    EXPECT_EQ(out.take(), "\033[1m\033[37m\033[41m" + body + "9\033[0m\n" + body + "%\n");
}

TEST_F(logtest, startupwritesthesamebannerateverylevelandrestoresit)
{
    for (int before : {-7, 0, 3, 4, 6, 100}) {
        murmel::level.value = before;
        capturestdout out;
        murmel::startup("vellix test", "1.0");
        EXPECT_EQ(out.take(), BANNER) << "level " << before;
        EXPECT_EQ(murmel::level.value, before);
    }
}

TEST_F(logtest, colournamesusablebesideraylib)
{
    // The documented way to name the log's colours after <raylib.h>; raylib's macros survive.
#pragma push_macro("GREEN")
#pragma push_macro("YELLOW")
#undef GREEN
#undef YELLOW
    EXPECT_STREQ(murmel::GREEN, "\033[32m");
    EXPECT_STREQ(murmel::YELLOW, "\033[33m");
#pragma pop_macro("YELLOW")
#pragma pop_macro("GREEN")
    const Color g = GREEN, y = YELLOW;
    EXPECT_EQ(g, (Color{0, 228, 48, 255}));
    EXPECT_EQ(y, (Color{253, 249, 0, 255}));
    EXPECT_STREQ(murmel::BGRED, "\033[41m");
}
