// The float-to-int conversion that every integer argument of raylib goes through.
#include <vellix/toint.hpp>

#include <gtest/gtest.h>

#include <climits>
#include <cmath>
#include <limits>

namespace {

// Runs float and double inputs at and beyond the edges of int through toint, where a plain cast
// would be undefined for NaN and out-of-range values.
constexpr float INF = std::numeric_limits<float>::infinity();

struct fcase { float in; int out; };

TEST(toint, truncatestowardzeroandsaturates)
{
    // Floats just below 2^31 are 128 apart, so 2147483520 is the largest that fits an int; the
    // next, 2147483648, is already one past INT_MAX and saturates.
    const fcase cases[] = {
        {10.9f, 10}, {-0.5f, 0}, {-10.9f, -10}, {0.0f, 0}, {-0.0f, 0},
        {std::nanf(""), 0}, {-std::nanf(""), 0}, {INF, INT_MAX}, {-INF, INT_MIN},
        {2147483520.0f, 2147483520}, {2147483648.0f, INT_MAX}, {1e30f, INT_MAX},
        {-2147483648.0f, INT_MIN}, {-2147483904.0f, INT_MIN}, {-1e30f, INT_MIN},
    };
    for (const auto &c : cases) EXPECT_EQ(vellix::toint(c.in), c.out) << c.in;
}

TEST(toint, doubleprecisionkeepsthewholeintrange)
{
    const double dinf = std::numeric_limits<double>::infinity();
    // A double holds every int with a fraction to spare: 2147483647.9 truncates to INT_MAX.
    const struct { double in; int out; } cases[] = {
        {2147483647.9, INT_MAX}, {2147483648.0, INT_MAX}, {-2147483648.9, INT_MIN},
        {-2147483649.0, INT_MIN}, {42.99, 42}, {-42.99, -42}, {std::nan(""), 0},
        {dinf, INT_MAX}, {-dinf, INT_MIN},
    };
    for (const auto &c : cases) EXPECT_EQ(vellix::toint(c.in), c.out) << c.in;
    // Checked at compile time, so toint must stay constexpr.
    static_assert(vellix::toint(10.9f) == 10 && vellix::toint(-0.5) == 0);
}

} // namespace
