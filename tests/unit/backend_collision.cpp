// Collision tests and points on spline segments, by tables: inside, outside and on each kind of edge.
#include "vxtest.hpp"

#include <cmath>

namespace {

// The tolerance is absolute and applies to x and y separately, which suits the small coordinates
// used here. A NaN coordinate fails the comparison, so a broken result cannot count as equal.
bool same(Vector2 a, Vector2 b) { return std::fabs(a.x - b.x) < 1e-4f && std::fabs(a.y - b.y) < 1e-4f; }

} // namespace

TEST(collision, rectanglesandcircles)
{
    const Rectangle r{10, 20, 30, 40};   // x 10..40, y 20..60
    struct point { Vector2 p; bool in; };
    // The left and top edges belong to the rectangle, the right and bottom ones do not: {10, 20}
    // is in, {40, 30} and {20, 60} are out. Only the first element names its type; that fixes the
    // type of the list, and the bare braces after it convert to it.
    for (point c : {point{{10, 20}, true}, {{39.99f, 59.99f}, true}, {{40, 30}, false}, {{20, 60}, false},
                    {{9.99f, 30}, false}, {{25, 40}, true}})
        EXPECT_EQ(CheckCollisionPointRec(c.p, r), c.in) << c.p.x << "," << c.p.y;

    struct recs { Rectangle a, b; bool hit; Rectangle overlap; };
    const recs pairs[] = {
        {{0, 0, 10, 10}, {5, 5, 10, 10}, true, {5, 5, 5, 5}},
        {{0, 0, 10, 10}, {10, 0, 10, 10}, false, {0, 0, 0, 0}},   // sharing an edge is no overlap
        {{0, 0, 10, 10}, {2, 2, 3, 3}, true, {2, 2, 3, 3}},
        {{0, 0, 10, 10}, {-5, 3, 30, 2}, true, {0, 3, 10, 2}},
        {{0, 0, 10, 10}, {0, 11, 10, 10}, false, {0, 0, 0, 0}},
    };
    for (const recs &c : pairs) {
        EXPECT_EQ(CheckCollisionRecs(c.a, c.b), c.hit);
        // Swapping the arguments must not change the answer.
        EXPECT_EQ(CheckCollisionRecs(c.b, c.a), c.hit);
        // The overlap runs from the larger of the two starts to the smaller of the two ends. For
        // {0, 0, 10, 10} and {-5, 3, 30, 2} that is x 0 to 10 and y 3 to 5, so {0, 3, 10, 2}. A
        // miss gives four zeros.
        const Rectangle o = GetCollisionRec(c.a, c.b);
        // Exact comparison works because the table holds small whole numbers, which a float
        // represents without rounding.
        EXPECT_EQ(o.x, c.overlap.x);
        EXPECT_EQ(o.y, c.overlap.y);
        EXPECT_EQ(o.width, c.overlap.width);
        EXPECT_EQ(o.height, c.overlap.height);
    }

    struct circ { Vector2 c1; float r1; Vector2 c2; float r2; bool hit; };
    // Touching counts here, unlike for rectangles: the radii 3 and 4 reach exactly across a
    // distance of 7, but not across 7.01. The last row has one circle wholly inside the other.
    for (circ c : {circ{{0, 0}, 3, {7, 0}, 4, true}, circ{{0, 0}, 3, {7.01f, 0}, 4, false}, circ{{0, 0}, 10, {1, 1}, 1, true}})
        EXPECT_EQ(CheckCollisionCircles(c.c1, c.r1, c.c2, c.r2), c.hit);
    // {3, 4} lies exactly on the circle, since 9 + 16 = 25 = 5 * 5, and the rim counts as inside.
    for (point c : {point{{3, 4}, true}, {{3.01f, 4}, false}, {{0, 0}, true}})
        EXPECT_EQ(CheckCollisionPointCircle(c.p, {0, 0}, 5), c.in) << c.p.x << "," << c.p.y;

    // Circle against rectangle: the sides, the corner region (where the distance to the corner
    // decides), and far off.
    struct cr { Vector2 c; float radius; bool hit; };
    // Corner rows by numbers, radius 5: {7, 17} is 3 and 3 away from the corner {10, 20}, and 18
    // <= 25 hits; {6, 16} is 4 and 4 away, and 32 > 25 misses although both offsets are below the
    // radius. {44, 63} touches the opposite corner at exactly 25.
    for (cr c : {cr{{25, 40}, 1, true}, cr{{5, 40}, 5, true}, cr{{4.9f, 40}, 5, false}, cr{{7, 17}, 5, true},
                 cr{{6, 16}, 5, false}, cr{{44, 63}, 5, true}, cr{{45, 64}, 5, false}})
        EXPECT_EQ(CheckCollisionCircleRec(c.c, c.radius, r), c.hit) << c.c.x << "," << c.c.y;
}

TEST(collision, trianglespolygonsandlines)
{
    const Vector2 a{0, 0}, b{10, 0}, c{0, 10};
    struct point { Vector2 p; bool in; };
    // Strictly inside only: edges and corners do not count, whichever way the points run.
    for (point t : {point{{2, 2}, true}, {{5, 0}, false}, {{0, 0}, false}, {{5, 5}, false}, {{6, 6}, false}}) {
        EXPECT_EQ(CheckCollisionPointTriangle(t.p, a, b, c), t.in) << t.p.x << "," << t.p.y;
        EXPECT_EQ(CheckCollisionPointTriangle(t.p, a, c, b), t.in) << t.p.x << "," << t.p.y;
    }
    // Three equal corners enclose nothing, so even that very point is outside.
    EXPECT_FALSE(CheckCollisionPointTriangle({0, 0}, a, a, a));

    // A concave polygon: a square with a notch cut into its top.
    const Vector2 poly[] = {{0, 0}, {4, 0}, {5, 5}, {6, 0}, {10, 0}, {10, 10}, {0, 10}};
    // {5, 2} is within the outer square but in the notch, which at y = 2 spans x 4.4 to 5.6. {5,
    // 7} is past the notch's tip at y = 5 and so inside again.
    for (point t : {point{{1, 1}, true}, {{5, 2}, false}, {{5, 7}, true}, {{11, 5}, false}, {{-1, 5}, false}})
        EXPECT_EQ(CheckCollisionPointPoly(t.p, poly, 7), t.in) << t.p.x << "," << t.p.y;
    // Two points enclose no area, and a null array must be refused whatever count comes with it.
    EXPECT_FALSE(CheckCollisionPointPoly({1, 1}, poly, 2));
    EXPECT_FALSE(CheckCollisionPointPoly({1, 1}, nullptr, 7));

    struct lines { Vector2 a1, a2, b1, b2; bool hit; Vector2 at; };
    const lines segs[] = {
        {{0, 0}, {10, 10}, {0, 10}, {10, 0}, true, {5, 5}},
        {{0, 0}, {10, 0}, {5, -5}, {5, 5}, true, {5, 0}},
        {{0, 0}, {4, 4}, {0, 10}, {10, 0}, false, {}},      // the lines cross beyond the first segment
        {{0, 0}, {10, 0}, {0, 1}, {10, 1}, false, {}},      // parallel
        {{0, 0}, {10, 0}, {10, 0}, {10, 5}, true, {10, 0}}, // touching at an end
    };
    for (const lines &s : segs) {
        // A start value that no row produces shows whether the call wrote to the output on a miss.
        Vector2 at{-99, -99};
        EXPECT_EQ(CheckCollisionLines(s.a1, s.a2, s.b1, s.b2, &at), s.hit);
        if (s.hit) EXPECT_TRUE(same(at, s.at)) << at.x << "," << at.y;
        else EXPECT_TRUE(same(at, {-99, -99})) << "left alone when there is no crossing";
    }
    // The output is optional. This pair does cross, so the call reaches the case where it has a
    // point to report.
    EXPECT_TRUE(CheckCollisionLines({0, 0}, {10, 10}, {0, 10}, {10, 0}, nullptr));

    struct near { Vector2 p; int threshold; bool hit; };
    // The distance must be strictly below the threshold: 1 passes for 2, but 2 does not, and a
    // threshold of 0 rejects even a point on the line. {11, 0} is in line with the segment but
    // past its end, so it misses.
    for (near n : {near{{5, 1}, 2, true}, near{{5, 2}, 2, false}, near{{11, 0}, 2, false}, near{{10, 0}, 1, true},
                   near{{5, 0}, 0, false}})
        EXPECT_EQ(CheckCollisionPointLine(n.p, {0, 0}, {10, 0}, n.threshold), n.hit) << n.p.x << "," << n.p.y;

    struct cl { Vector2 c; float r; bool hit; };
    // Past the ends, the distance to the end point decides: {13, 4} is 3 and 4 away from {10, 0},
    // exactly 5, and touching counts; {14, 4} is about 5.66 away.
    for (cl t : {cl{{5, 3}, 3, true}, cl{{5, 3.01f}, 3, false}, cl{{13, 4}, 5, true}, cl{{14, 4}, 5, false},
                 cl{{-3, 0}, 3, true}})
        EXPECT_EQ(CheckCollisionCircleLine(t.c, t.r, {0, 0}, {10, 0}), t.hit) << t.c.x << "," << t.c.y;
    EXPECT_TRUE(CheckCollisionCircleLine({1, 1}, 2, {0, 0}, {0, 0})) << "a segment of no length is its point";
}

TEST(splines, pointsonsegmentsbytable)
{
    const Vector2 p1{0, 0}, p2{10, 20}, p3{30, 20}, p4{40, 0};
    struct row { const char *what; float t; Vector2 got, want; };
    // The middles follow from the weights at t = 0.5. Quadratic: (p1 + 2 p2 + p4) / 4 = {15, 10}.
    // Cubic: (p1 + 3 p2 + 3 p3 + p4) / 8 = {20, 15}. Catmull-Rom: (-p1 + 9 p2 + 9 p3 - p4) / 16 =
    // {20, 22.5}. B-spline: (p1 + 23 p2 + 23 p3 + p4) / 48 = {20, 115 / 6}.
    const row rows[] = {
        {"linear start", 0, GetSplinePointLinear(p1, p3, 0), p1},
        {"linear middle", 0.5f, GetSplinePointLinear(p1, p3, 0.5f), {15, 10}},
        {"linear end", 1, GetSplinePointLinear(p1, p3, 1), p3},
        {"quadratic start", 0, GetSplinePointBezierQuad(p1, p2, p4, 0), p1},
        {"quadratic middle", 0.5f, GetSplinePointBezierQuad(p1, p2, p4, 0.5f), {15, 10}},
        {"quadratic end", 1, GetSplinePointBezierQuad(p1, p2, p4, 1), p4},
        {"cubic start", 0, GetSplinePointBezierCubic(p1, p2, p3, p4, 0), p1},
        {"cubic middle", 0.5f, GetSplinePointBezierCubic(p1, p2, p3, p4, 0.5f), {20, 15}},
        {"cubic end", 1, GetSplinePointBezierCubic(p1, p2, p3, p4, 1), p4},
        // Catmull-Rom passes through its inner points.
        {"catmull-rom start", 0, GetSplinePointCatmullRom(p1, p2, p3, p4, 0), p2},
        {"catmull-rom middle", 0.5f, GetSplinePointCatmullRom(p1, p2, p3, p4, 0.5f), {20, 22.5f}},
        {"catmull-rom end", 1, GetSplinePointCatmullRom(p1, p2, p3, p4, 1), p3},
        // A B-spline only comes near them: (p1 + 4 p2 + p3) / 6 at the start.
        {"basis start", 0, GetSplinePointBasis(p1, p2, p3, p4, 0), {70.0f / 6, 100.0f / 6}},
        {"basis middle", 0.5f, GetSplinePointBasis(p1, p2, p3, p4, 0.5f), {20, 115.0f / 6}},
        {"basis end", 1, GetSplinePointBasis(p1, p2, p3, p4, 1), {170.0f / 6, 100.0f / 6}},
    };
    for (const row &r : rows) EXPECT_TRUE(same(r.got, r.want)) << r.what << ": " << r.got.x << "," << r.got.y;
}
