// The progress bar: the part filled for ordinary and senseless ranges and values, the
// percentage, and the indeterminate block moving on the clock.
#include "widgetrig.hpp"

#include <vellix/scenes/node2d.hpp>

#include <cmath>
#include <limits>
#include <string>
#include <vector>

using namespace vellix::nodes::twod;

namespace {

constexpr float NaN = std::numeric_limits<float>::quiet_NaN();
constexpr float INF = std::numeric_limits<float>::infinity();

class bars : public rig {
protected:
    progressbar bar{nullptr, &th, 50, 100, 200, 20};

    void SetUp() override
    {
        rig::SetUp();
        s.nodes = {&bar};
    }
    // The filled rectangles drawn over the track in the last frame, as {x, width}.
    std::vector<std::vector<double>> fills()
    {
        std::vector<std::vector<double>> out;
        for (const auto &c : drawn("DrawRectangleRec"))
            if (colourof(c) == th.booleanbutton[3] || colourof(c) == dimmed(th.booleanbutton[3]))
                out.push_back({c.nums.at(0), c.nums.at(2)});
        return out;
    }
};

struct fillcase {
    float minv, maxv, val, fraction;
};

} // namespace

TEST_F(bars, thefilledpartfollowsthevalueandsenselessonesgiveacleanbar)
{
    const std::vector<fillcase> cases = {
        {0, 1, 0.25f, 0.25f},   {0, 100, 50, 0.5f},    {0, 100, 150, 1},      {0, 100, -5, 0},
        {10, 10, 10, 0},        {0, 1, NaN, 0},        {NaN, 1, 0.5f, 0},     {0, NaN, 0.5f, 0},
        {1, 0, 0.25f, 0.75f},   {-INF, INF, 0, 0},     {0, INF, 5, 0},        {0, 1, INF, 1},
        {0, 1, -INF, 0},        {-3e38f, 3e38f, 0, 0}, {0, 1, 1, 1},
    };
    for (const fillcase &k : cases) {
        bar.minv = k.minv;
        bar.maxv = k.maxv;
        bar.val = k.val;
        frame();
        const std::string what = std::to_string(k.minv) + ".." + std::to_string(k.maxv) + " at " + std::to_string(k.val);
        EXPECT_FLOAT_EQ(bar.fraction(), k.fraction) << what;
        if (k.fraction > 0) {
            EXPECT_EQ(fills(), (std::vector<std::vector<double>>{{50, 200.0 * k.fraction}})) << what;
        } else {
            EXPECT_TRUE(fills().empty()) << what;
        }
    }
}

TEST_F(bars, thepercentageistruncatedsothatahundredmeansdone)
{
    bar.showpercent = true;
    const std::vector<std::pair<float, std::string>> cases = {
        {0, "0%"}, {0.425f, "42%"}, {0.999f, "99%"}, {1, "100%"}, {NaN, "0%"}, {7, "100%"}};
    for (const auto &[v, shown] : cases) {
        bar.val = v;
        frame();
        // Once, or twice where the fill ends inside the letters (in two colours, below).
        const auto got = texts();
        EXPECT_TRUE(got.size() == 1 || got.size() == 2) << v;
        for (const std::string &t : got) EXPECT_EQ(t, shown) << v;
    }
    bar.indeterminate = true;               // no percentage while the end is unknown
    frame();
    EXPECT_TRUE(texts().empty());
}

TEST_F(bars, theindeterminateblocksweepsontheclockandstartsagain)
{
    bar.indeterminate = true;
    bar.period = 1.0f;
    bar.val = 0.5f;                         // ignored
    std::vector<double> starts;
    for (int i = 0; i < 60; i++) {          // a second of frames at 60 a second
        frame();
        const auto f = fills();
        ASSERT_LE(f.size(), 1u);
        if (f.empty()) continue;
        EXPECT_GE(f[0][0], 50);
        EXPECT_LE(f[0][0] + f[0][1], 250.0 + 1e-3);
        EXPECT_LE(f[0][1], 50.0 + 1e-3);    // a quarter of the track at most
        starts.push_back(f[0][0] + f[0][1]);   // its right end moves on ...
    }
    ASSERT_GT(starts.size(), 40u);
    int back = 0, on = 0;
    for (std::size_t i = 1; i < starts.size(); i++) {
        back += starts[i] < starts[i - 1] - 0.5;
        on += starts[i] > starts[i - 1] + 0.5;
    }
    EXPECT_GE(on, 30);
    EXPECT_LE(back, 1);                     // ... but once, when it starts again
    // Where the block is at a given time, and the periods that cannot sweep.
    EXPECT_FLOAT_EQ(bar.sweep(0.0), -0.25f);
    EXPECT_FLOAT_EQ(bar.sweep(0.5), 0.375f);
    EXPECT_FLOAT_EQ(bar.sweep(1.5), 0.375f);
    for (float p : {0.0f, -1.0f, NaN, INF}) {
        bar.period = p;
        EXPECT_EQ(bar.sweep(12.3), 0.0f) << p;
        frame();
        EXPECT_EQ(fills(), (std::vector<std::vector<double>>{{50, 50}})) << p;
    }
}

TEST_F(bars, disabledisdimmedandsteadyframesallocatenothing)
{
    bar.val = 0.5f;
    bar.disabled = true;
    bar.showpercent = true;
    frame();
    for (const auto &c : hx::lastframe())
        if (c.name.rfind("Draw", 0) == 0) {
            EXPECT_EQ(colourof(c).a, th.background.a / 2) << c.name;
        }
    EXPECT_EQ(allocationsover(10), 0);
    bar.indeterminate = true;
    EXPECT_EQ(allocationsover(10), 0);
}

// No one colour reads on both the track and the part done: the percentage is drawn in text over
// the track and in booleantext[3] over the fill, clipped where the fill ends inside the letters,
// and inside a container that clip stays within the container's view.
TEST_F(bars, thepercentagetakesthecolourofwhatliesbeneathit)
{
    bar.showpercent = true;
    scrollbox box{nullptr, &th, 0, 0, 400, 400};
    struct expect {
        Color colour;
        std::vector<double> clip;           // x, y, width, height; empty: not clipped
    };
    const struct {
        const char *what;
        float val;
        bool inbox;                         // inside a scroll box whose view ends at x 120
        std::vector<expect> draws;
    } cases[] = {
        {"empty", 0, false, {{th.text, {}}}},
        {"full", 1, false, {{th.booleantext[3], {}}}},
        {"half", 0.5f, false, {{th.booleantext[3], {50, 100, 100, 20}}, {th.text, {150, 100, 100, 20}}}},
        {"half, in a box cut at 120", 0.5f, true, {{th.booleantext[3], {50, 100, 70, 20}}, {th.text, {150, 100, 0, 20}}}},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        bar.val = c.val;
        box.size = {120, 400};
        box.children.nodes() = {&bar};
        s.nodes = {c.inbox ? static_cast<vellix::nodes::node *>(&box) : &bar};
        frame();
        // Each draw of the letters with the clip in force when it came.
        std::vector<expect> got;
        std::vector<double> clip;
        for (const auto &call : hx::lastframe()) {
            if (call.name == "BeginScissorMode") clip = {call.nums.at(0), call.nums.at(1), call.nums.at(2), call.nums.at(3)};
            if (call.name == "EndScissorMode") clip.clear();
            if (call.name == "DrawTextEx") got.push_back({colourof(call), clip});
        }
        ASSERT_EQ(got.size(), c.draws.size());
        for (std::size_t i = 0; i < got.size(); i++) {
            EXPECT_EQ(got[i].colour, c.draws[i].colour) << i;
            EXPECT_EQ(got[i].clip, c.draws[i].clip) << i;
        }
    }
}
