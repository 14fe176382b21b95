// The application's own headless test, added with vellix_add_headless_test: its scene drawn for
// three frames and compared with a golden image given by a path relative to this directory.
#include <murmel/term.hpp>
#include <vellix/harness.hpp>
#include <vellix/scenes/node2d.hpp>
#include <vellix/scenes/scene.hpp>

#include <raylib.h>

#include <gtest/gtest.h>

murmel::ErrorLevel murmel::level(0);

TEST(outside, matchesitsgoldenimage)
{
    namespace vh = vellix::harness;
    InitWindow(64, 48, "outside");
    ASSERT_TRUE(vh::isheadless());   // the function's tests run headless
    vellix::nodes::twod::colored back{Color{10, 20, 30, 255}, 0, 0, 64, 48};
    vellix::nodes::twod::colored mark{Color{200, 100, 50, 255}, 8, 8, 16, 12};
    vellix::scene s;
    s.nodes = {&back, &mark};
    s.boot();
    vh::runframes(s, 3);
    vh::goldenresult g = vh::matchgolden("golden/outside.png");
    EXPECT_TRUE(g.match) << g.message;
    s.exit();
    CloseWindow();
}
