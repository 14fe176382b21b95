// The icons: each drawn inside its square at any size and in the colour given, the icon node,
// and rectangles and values that must draw nothing.
#include "frames.hpp"
#include "widgetrig.hpp"

#include <vellix/scenes/node2d.hpp>

#include <cmath>
#include <limits>
#include <set>
#include <string>
#include <vector>

using namespace vellix::nodes::twod;

namespace {

// Draws icons through drawicon and checks them in two ways. The first two tests render one icon at
// a time on black with alone() and read the resulting pixels: their bounds, count and colour. The
// later tests look at the draw calls the headless backend records, before EndDrawing for input
// that must draw nothing and after a whole frame for the icon node. The list from all() follows
// the enum, so an icon added before COUNT is tested without a change here.
constexpr float NaN = std::numeric_limits<float>::quiet_NaN();
constexpr float INF = std::numeric_limits<float>::infinity();
constexpr Color INK{250, 180, 40, 255};

class iconset : public rig {
protected:
    // The lit pixels of one icon drawn alone on black.
    static ::frame alone(icons which, Rectangle box, Color col = INK)
    {
        return ::drawn(BLACK, [&] { drawicon(which, box, col); });
    }
    static std::vector<icons> all()
    {
        // Relies on the enumerators running from 0 without gaps and on COUNT being the last.
        std::vector<icons> v;
        for (int i = 0; i < static_cast<int>(icons::COUNT); i++) v.push_back(static_cast<icons>(i));
        return v;
    }
};

} // namespace

TEST_F(iconset, eachiconfillsitssquareatanysizeinitscolour)
{
    std::set<std::vector<bool>> shapes;     // pairwise different icons
    for (icons which : all()) {
        for (float side : {12.0f, 48.0f, 160.0f}) {
            const Rectangle sq{100, 100, side, side};
            int lit = 0;
            const ::frame f = alone(which, sq);
            const Rectangle b = f.bounds(BLACK, &lit);
            const std::string what = std::to_string(static_cast<int>(which)) + " at " + std::to_string(side);
            // Inside the square, spread over most of it, and neither a speck nor a filled square.
            EXPECT_GE(b.x, sq.x) << what;
            EXPECT_GE(b.y, sq.y) << what;
            EXPECT_LE(b.x + b.width, sq.x + side + 1) << what;
            EXPECT_LE(b.y + b.height, sq.y + side + 1) << what;
            EXPECT_GE(std::max(b.width, b.height), side * 0.5f) << what;
            // The limits grow with the area: at side 12 (144 pixels) an icon must light 5 to 115
            // pixels, at side 48 (2304 pixels) 70 to 1843.
            EXPECT_GT(lit, side * side * 0.03f) << what;
            EXPECT_LT(lit, side * side * 0.8f) << what;
            // The masks are taken at one size only, so that they all have 48 * 48 entries and can
            // be compared with each other.
            if (side == 48.0f) {
                int ink = 0;
                std::vector<bool> mask;
                for (int y = 100; y < 148; y++)
                    for (int x = 100; x < 148; x++) {
                        mask.push_back(f.at(x, y) == INK);
                        ink += f.at(x, y) == INK;
                    }
                EXPECT_GT(ink, lit * 9 / 10) << what;   // in the colour given, edges aside
                shapes.insert(mask);
            }
        }
    }
    // The set drops equal masks, so its size falls short as soon as two icons look the same.
    EXPECT_EQ(shapes.size(), all().size());
}

TEST_F(iconset, awiderectangleholdsthesquareatitscentre)
{
    for (icons which : {icons::PLUS, icons::ARROWUP, icons::GEAR}) {
        // The square's side is the shorter one, 60. Centred in 300 it leaves 120 on each side, so
        // it runs from x 170 to 230 with its middle at 200.
        const Rectangle b = alone(which, Rectangle{50, 100, 300, 60}).bounds(BLACK);
        EXPECT_GE(b.x, 50 + 120) << static_cast<int>(which);
        EXPECT_LE(b.x + b.width, 50 + 180 + 1) << static_cast<int>(which);
        EXPECT_NEAR(b.x + b.width * 0.5f, 200, 4) << static_cast<int>(which);
    }
    // The arrows point the way they are named: their tip is the lit pixel furthest that way.
    const Rectangle l = alone(icons::ARROWLEFT, Rectangle{100, 100, 100, 100}).bounds(BLACK);
    const Rectangle r = alone(icons::ARROWRIGHT, Rectangle{100, 100, 100, 100}).bounds(BLACK);
    const ::frame up = alone(icons::ARROWUP, Rectangle{100, 100, 100, 100});
    // Both edges are compared, so the left arrow must lie further left as a whole and not merely
    // be wider.
    EXPECT_LT(l.x, r.x);
    EXPECT_LT(l.x + l.width, r.x + r.width);
    EXPECT_TRUE(up.at(150, static_cast<int>(up.bounds(BLACK).y) + 1) == INK);   // the tip is at the middle, on top
    EXPECT_FALSE(up.at(110, static_cast<int>(up.bounds(BLACK).y) + 1) == INK);
}

TEST_F(iconset, emptyorunreasonablerectanglesandunknowniconsdrawnothing)
{
    const std::vector<Rectangle> bad = {{10, 10, 0, 20},   {10, 10, 20, -5},  {10, 10, NaN, 20}, {NaN, 10, 20, 20},
                                        {10, INF, 20, 20}, {10, 10, INF, INF}, {0, 0, 3e38f, 3e38f}};
    for (const Rectangle &r : bad) {
        for (icons which : all()) {
            // Cleared for each icon, so that the count below holds only what was recorded since,
            // which is BeginDrawing and whatever drawicon adds.
            hx::clearrecord();
            BeginDrawing();
            drawicon(which, r, INK);
            EXPECT_EQ(hx::pending().size(), 1u) << r.x << " " << r.y << " " << r.width << " " << r.height;
            EndDrawing();
        }
    }
    hx::clearrecord();
    BeginDrawing();
    drawicon(icons::COUNT, Rectangle{10, 10, 40, 40}, INK);
    drawicon(static_cast<icons>(200), Rectangle{10, 10, 40, 40}, INK);
    EXPECT_EQ(hx::pending().size(), 1u);   // BeginDrawing alone
    EndDrawing();
}

TEST_F(iconset, thenodedrawsinthethemestextcolourorinitsown)
{
    icon themed(nullptr, &th, 100, 100, 40, 40, icons::CROSS);
    icon own(nullptr, INK, 200, 100, 40, 40, icons::FOLDER);
    s.nodes = {&themed, &own};
    // Changed after the node was built: the match below shows that the colour is read from the
    // theme when drawing, not copied by the constructor.
    th.text = Color{10, 200, 90, 255};
    frame();
    const ::frame f = grab();
    EXPECT_TRUE(f.at(120, 120) == th.text);          // the cross's middle
    EXPECT_TRUE(f.at(220, 125) == INK);              // the folder's body
    themed.disabled = true;
    own.disabled = true;
    frame();
    for (const auto &c : hx::lastframe())
        if (c.name.rfind("Draw", 0) == 0) {
            // Both colours have an alpha of 255, and disabled halves it: 127.5, cut to 127.
            EXPECT_EQ(colourof(c).a, 127) << c.name;
        }
}

TEST_F(iconset, drawingeveryiconallocatesnothing)
{
    std::vector<icon> nodes;
    nodes.reserve(all().size());
    float x = 0;
    for (icons which : all()) nodes.emplace_back(nullptr, &th, x += 30, 50, 28, 28, which);
    // The addresses are taken in a second loop, once the vector has stopped growing, since a
    // reallocation would leave the scene with dangling pointers.
    for (auto &n : nodes) s.nodes.push_back(&n);
    EXPECT_EQ(allocationsover(5), 0);
}
