// Panels, group boxes and status bars: what they fill and outline, where their text goes, and
// sizes and titles that do not fit.
#include "widgetrig.hpp"

#include <vellix/scenes/node2d.hpp>

#include <limits>
#include <string>
#include <vector>

using namespace vellix::nodes::twod;

namespace {

constexpr float NaN = std::numeric_limits<float>::quiet_NaN();

class framing : public rig {
protected:
    using rects = std::vector<std::vector<double>>;
    // The rectangles of the last frame as {x, y, w, h}, with their colours.
    static rects rectsin(Color col)
    {
        rects out;
        for (const auto &c : drawn("DrawRectangleRec"))
            if (colourof(c) == col) out.push_back({c.nums.at(0), c.nums.at(1), c.nums.at(2), c.nums.at(3)});
        return out;
    }
};

} // namespace

TEST_F(framing, apanelisfilledandoutlined)
{
    panel p(nullptr, &th, 10, 20, 200, 100);
    s.nodes = {&p};
    frame();
    EXPECT_EQ(rectsin(th.background), (rects{{10, 20, 200, 100}}));
    auto lines = drawn("DrawRectangleLinesEx");
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_EQ(colourof(lines[0]), th.border);
    p.disabled = true;
    frame();
    EXPECT_EQ(rectsin(dimmed(th.background)).size(), 1u);
    EXPECT_EQ(colourof(drawn("DrawRectangleLinesEx").at(0)), dimmed(th.border));
}

TEST_F(framing, agroupboxtitlebreaksitstopline)
{
    groupbox g(nullptr, &th, 50, 100, 300, 150, "Options", 20);
    s.nodes = {&g};
    frame();
    const auto t = drawn("DrawTextEx");
    ASSERT_EQ(t.size(), 1u);
    EXPECT_EQ(t[0].text, "Options");
    const double tx = t[0].nums.at(1), ty = t[0].nums.at(2);
    const float tw = MeasureTextEx(textfont(&th), "Options", 20, 1).x;
    EXPECT_EQ(tx, 50 + 8 + 4);              // a padding in, and half a padding of room
    EXPECT_EQ(ty, 100 - 10);                // centred on the top line
    // Sides, bottom, and the top on either side of the title, nothing over the title.
    const rects r = rectsin(th.border);
    ASSERT_EQ(r.size(), 5u);
    EXPECT_EQ(r[0], (std::vector<double>{50, 100, 1, 150}));
    EXPECT_EQ(r[1], (std::vector<double>{349, 100, 1, 150}));
    EXPECT_EQ(r[2], (std::vector<double>{50, 249, 300, 1}));
    EXPECT_EQ(r[3], (std::vector<double>{50, 100, 8, 1}));
    EXPECT_NEAR(r[4][0], 58 + tw + 8, 1e-3);
    EXPECT_NEAR(r[4][0] + r[4][2], 350, 1e-3);
    // Pixels: the top line is there left of the title and right of it, not under it.
    EXPECT_EQ(hx::pixel(52, 100), th.border);
    EXPECT_EQ(hx::pixel(340, 100), th.border);

    g.title = "";
    frame();
    EXPECT_TRUE(drawn("DrawTextEx").empty());
    double top = 0;
    for (const auto &q : rectsin(th.border))
        if (q[1] == 100 && q[3] == 1) top += q[2];
    EXPECT_EQ(top, 300);                    // the whole top line
}

TEST_F(framing, oversizedtitlesandsenselesssizesstayinsidethebox)
{
    groupbox g(nullptr, &th, 50, 100, 40, 60, "a title far wider than its box", 20);
    s.nodes = {&g};
    frame();
    for (const auto &q : rectsin(th.border)) {
        EXPECT_GE(q[2], 0);
        EXPECT_LE(q[0] + q[2], 90 + 1e-3);
    }
    for (float v : {NaN, -10.0f, 0.0f}) {
        g.size = {v, v};
        frame();
        EXPECT_TRUE(rectsin(th.border).empty()) << v;
        EXPECT_TRUE(drawn("DrawTextEx").empty()) << v;
    }
    statusbar bar(nullptr, &th, 0, 0, NaN, NaN, "ready", NaN);
    panel p(nullptr, &th, NaN, 3e38f, -5, 3e38f);
    s.nodes = {&bar, &p};
    frame();                                // defined calls, nothing undefined
    SUCCEED();
}

// A titled panel: a bar along its top with the title after the padding, centred in its height;
// the bar no higher than the panel; an empty title leaves a plain frame.
TEST_F(framing, apanelstitlesitsinabaralongitstop)
{
    panel p(nullptr, &th, 10, 20, 200, 100, "Tools", 20);
    s.nodes = {&p};
    frame();
    EXPECT_EQ(rectsin(th.button[0]), (rects{{10, 20, 200, 30}}));
    auto t = drawn("DrawTextEx");
    ASSERT_EQ(t.size(), 1u);
    EXPECT_EQ(t[0].text, "Tools");
    EXPECT_EQ(t[0].nums.at(1), 18);
    EXPECT_EQ(t[0].nums.at(2), 25);
    EXPECT_EQ(colourof(t[0]), th.buttontext[0]);
    p.size.y = 12;
    frame();
    EXPECT_EQ(rectsin(th.button[0]), (rects{{10, 20, 200, 12}}));
    p.title.clear();
    frame();
    EXPECT_TRUE(rectsin(th.button[0]).empty());
    EXPECT_TRUE(drawn("DrawTextEx").empty());
}

TEST_F(framing, astatusbarshowsitstextattheleftcentredinitsheight)
{
    statusbar bar(nullptr, &th, 0, 470, 500, 30, "3 files, 12 kB", 20);
    s.nodes = {&bar};
    frame();
    EXPECT_EQ(rectsin(th.button[0]), (rects{{0, 470, 500, 30}}));
    EXPECT_EQ(rectsin(th.border), (rects{{0, 470, 500, 1}}));
    const auto t = drawn("DrawTextEx");
    ASSERT_EQ(t.size(), 1u);
    EXPECT_EQ(t[0].text, "3 files, 12 kB");
    EXPECT_EQ(t[0].nums.at(1), 6);
    EXPECT_EQ(t[0].nums.at(2), 470 + 5);
    EXPECT_EQ(colourof(t[0]), th.buttontext[0]);
    bar.text = "saved";
    bar.disabled = true;
    frame();
    EXPECT_EQ(texts(), std::vector<std::string>{"saved"});
    EXPECT_EQ(colourof(drawn("DrawTextEx").at(0)), dimmed(th.buttontext[0]));
}

TEST_F(framing, steadyframesallocatenothing)
{
    panel p(nullptr, &th, 10, 10, 300, 200);
    groupbox g(nullptr, &th, 20, 40, 280, 120, "Group", 20);
    statusbar bar(nullptr, &th, 0, 470, 500, 30, "ready", 20);
    s.nodes = {&p, &g, &bar};
    EXPECT_EQ(allocationsover(10), 0);
}
