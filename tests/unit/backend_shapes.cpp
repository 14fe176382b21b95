// The offline backend's shapes: coverage by pixel centres, round shapes and polygons against
// their exact outlines, culling as raylib's OpenGL culls, one-pixel lines, gradients, blend and
// scissor modes, and the call record.
#include "frames.hpp"
#include "vxtest.hpp"

#include <cmath>
#include <functional>
#include <string>

namespace harness = vellix::harness;

namespace {

const Color BG{20, 30, 40, 255};

std::string str(Rectangle r)
{
    return "{" + std::to_string(r.x) + ", " + std::to_string(r.y) + ", " + std::to_string(r.width) + ", " +
           std::to_string(r.height) + "}";
}

// Expects the drawing to cover exactly the pixels of want, every one of them.
void expectcovers(const frame &f, Rectangle want)
{
    int n = 0;
    const Rectangle got = f.bounds(BG, &n);
    EXPECT_EQ(str(got), str(want));
    EXPECT_EQ(n, int(want.width * want.height)) << "holes in the rectangle";
}

} // namespace

// A rectangle covers the pixels whose centres it covers (a centre on its left or top edge
// included, on its right or bottom edge not), whichever function draws it.
TEST_F(headless, rectanglescoverthepixelswhosecentrestheycover)
{
    struct row {
        const char *what;
        std::function<void()> draw;
        Rectangle covered;
    };
    const row rows[] = {
        {"fractional Rec", [] { DrawRectangleRec({340.5f, 10.25f, 40.5f, 30.75f}, RED); }, {340, 10, 41, 31}},
        // A centre on an edge counts on the left and the bottom, as on Mesa (rows 11 to 15 here).
        {"edges through centres", [] { DrawRectangleRec({10.5f, 10.5f, 5, 5}, RED); }, {10, 11, 5, 5}},
        {"a thick line through centres", [] { DrawLineEx({10, 15}, {60, 15}, 3, RED); }, {10, 14, 50, 3}},
        {"centres just inside", [] { DrawRectangleRec({10.49f, 20.5f, 2.02f, 1}, RED); }, {10, 21, 3, 1}},
        {"no centre inside", [] { DrawRectangleRec({10.51f, 20.6f, 1.98f, 0.8f}, RED); }, {0, 0, 0, 0}},
        {"whole numbers", [] { DrawRectangle(3, 4, 5, 6, RED); }, {3, 4, 5, 6}},
        {"V", [] { DrawRectangleV({7.7f, 8.2f}, {2.6f, 3}, RED); }, {8, 8, 2, 3}},
        {"Pro origin, no rotation", [] { DrawRectanglePro({50, 60, 10, 4}, {5, 2}, 0, RED); }, {45, 58, 10, 4}},
        {"Pro a quarter turn", [] { DrawRectanglePro({100, 100, 10, 4}, {0, 0}, 90, RED); }, {96, 100, 4, 10}},
        {"pixel", [] { DrawPixel(7, 9, RED); }, {7, 9, 1, 1}},
        {"pixel V at a fraction", [] { DrawPixelV({7.6f, 9.4f}, RED); }, {8, 9, 1, 1}},
        {"clipped at the frame", [] { DrawRectangleRec({-5.5f, 490.5f, 20, 40}, RED); }, {0, 491, 14, 9}},
        {"lines Ex inside", [] { DrawRectangleLinesEx({10, 10, 6, 6}, 6, RED); }, {10, 10, 6, 6}},
    };
    for (const row &r : rows) {
        SCOPED_TRACE(r.what);
        frame f = drawn(BG, r.draw);
        if (r.covered.width * r.covered.height == 0) {
            int n = 0;
            f.bounds(BG, &n);
            EXPECT_EQ(n, 0);
        } else
            expectcovers(f, r.covered);
    }
}

// Round shapes and polygons: every pixel whose centre lies more than a pixel inside the exact
// outline is covered, none more than a pixel outside it (raylib draws circles as 36 chords).
TEST_F(headless, roundshapesandpolygonscoverwhattheiroutlinescover)
{
    const float PIF = 3.14159265f;
    struct row {
        const char *what;
        std::function<void()> draw;
        std::function<float(float, float)> depth;   // how far a point lies inside (negative: outside)
    };
    auto disc = [](float cx, float cy, float r) {
        return [=](float x, float y) { return r - std::hypot(x - cx, y - cy); };
    };
    auto poly = [PIF](float cx, float cy, int n, float r, float rot) {
        return [=](float x, float y) {
            // Depth below the nearest edge of the regular polygon.
            float d = 1e9f;
            for (int i = 0; i < n; i++) {
                const float mid = (rot + (i + 0.5f) * 360.0f / n) * PIF / 180;
                const float apothem = r * std::cos(PIF / n);
                d = std::min(d, apothem - ((x - cx) * std::cos(mid) + (y - cy) * std::sin(mid)));
            }
            return d;
        };
    };
    const row rows[] = {
        {"DrawCircle", [] { DrawCircle(100, 120, 40, RED); }, disc(100, 120, 40)},
        {"DrawCircleV at a fraction", [] { DrawCircleV({250.5f, 250.25f}, 17.3f, RED); }, disc(250.5f, 250.25f, 17.3f)},
        {"small circle", [] { DrawCircle(30, 30, 3, RED); }, disc(30, 30, 3)},
        {"ellipse",
         [] { DrawEllipse(300, 100, 60, 25, RED); },
         [](float x, float y) {
             // Scaled to the unit circle, then back to pixels along the short axis: a lower bound.
             const float u = (x - 300) / 60, v = (y - 100) / 25;
             return (1 - std::sqrt(u * u + v * v)) * 25;
         }},
        {"ring",
         [] { DrawRing({200, 300}, 20, 50, 0, 360, 0, RED); },
         [](float x, float y) {
             const float d = std::hypot(x - 200, y - 300);
             return std::min(50 - d, d - 20);
         }},
        {"hexagon", [] { DrawPoly({400, 400}, 6, 50, 0, RED); }, poly(400, 400, 6, 50, 0)},
        {"turned triangle", [] { DrawPoly({100, 400}, 3, 60, 33, RED); }, poly(100, 400, 3, 60, 33)},
        {"negative radius turns the polygon half round", [] { DrawPoly({300, 400}, 5, -40, 0, RED); },
         poly(300, 400, 5, 40, 180)},
        {"sector from 0 to 90 degrees: the quarter below and right of the centre",
         [] { DrawCircleSector({100, 100}, 60, 0, 90, 0, RED); },
         [](float x, float y) { return std::min({60 - std::hypot(x - 100, y - 100), x - 100, y - 100}); }},
        {"sector with its angles the other way round", [] { DrawCircleSector({300, 100}, 60, 270, 180, 12, RED); },
         [](float x, float y) { return std::min({60 - std::hypot(x - 300, y - 100), 300 - x, 100 - y}); }},
        {"half a ring", [] { DrawRing({250, 350}, 30, 60, 180, 360, 0, RED); },
         [](float x, float y) {
             const float d = std::hypot(x - 250, y - 350);
             return std::min({60 - d, d - 30, 350 - y});
         }},
        {"thick spline: a straight cubic Bezier",
         [] {
             const Vector2 p[] = {{50, 450}, {150, 450}, {300, 450}, {450, 450}};
             DrawSplineBezierCubic(p, 4, 10, RED);
         },
         [](float x, float y) { return std::min({5 - std::fabs(y - 450), x - 50, 450 - x}); }},
        {"thick spline: linear through three points",
         [] {
             const Vector2 p[] = {{50, 300}, {150, 300}, {150, 400}};
             DrawSplineLinear(p, 3, 8, RED);
         },
         [](float x, float y) {
             const float across = std::min({4 - std::fabs(y - 300), x - 50, 150 - x});
             const float down = std::min({4 - std::fabs(x - 150), y - 300, 400 - y});
             return std::max(across, down);
         }},
        {"rounded rectangle",
         [] { DrawRectangleRounded({20, 200, 100, 60}, 0.5f, 0, RED); },
         [](float x, float y) {
             // Radius 15; the depth inside a rectangle with rounded corners.
             const float qx = std::fabs(x - 70) - 35, qy = std::fabs(y - 230) - 15;
             const float out = std::hypot(std::max(qx, 0.0f), std::max(qy, 0.0f));
             return 15 - (out + std::min(std::max(qx, qy), 0.0f));
         }},
    };
    for (const row &r : rows) {
        SCOPED_TRACE(r.what);
        frame f = drawn(BG, r.draw);
        int inside = 0;
        for (int y = 0; y < f.height; y++)
            for (int x = 0; x < f.width; x++) {
                const float d = r.depth(x + 0.5f, y + 0.5f);
                const bool covered = f.at(x, y) == RED;
                if (d > 1) {
                    inside++;
                    if (!covered) ADD_FAILURE() << "uncovered at " << x << "," << y;
                }
                if (d < -1 && !(f.at(x, y) == BG)) ADD_FAILURE() << "covered at " << x << "," << y;
            }
        EXPECT_GT(inside, 0);
    }
}

// raylib's OpenGL culls back faces: a triangle, fan or strip is drawn only where its points run
// counter-clockwise on the screen.
TEST_F(headless, trianglesrunningclockwisearenotdrawn)
{
    const Vector2 a{100, 50}, b{50, 150}, c{150, 150};   // counter-clockwise on the screen
    const Vector2 fan[] = {{300, 300}, {300, 250}, {250, 300}, {300, 350}};   // the same way round
    struct row {
        const char *what;
        std::function<void()> draw;
        bool visible;
    };
    const row rows[] = {
        {"counter-clockwise", [&] { DrawTriangle(a, b, c, RED); }, true},
        {"clockwise", [&] { DrawTriangle(a, c, b, RED); }, false},
        {"degenerate", [&] { DrawTriangle(a, a, c, RED); }, false},
        {"fan", [&] { DrawTriangleFan(fan, 4, RED); }, true},
        {"fan reversed", [&] {
             const Vector2 r[] = {fan[0], fan[3], fan[2], fan[1]};
             DrawTriangleFan(r, 4, RED);
         }, false},
        {"rectangle with one negative side", [] { DrawRectangleRec({10, 10, -5, 5}, RED); }, false},
        {"outline of a clockwise triangle", [&] { DrawTriangleLines(a, c, b, RED); }, true},
    };
    for (const row &r : rows) {
        SCOPED_TRACE(r.what);
        int n = 0;
        drawn(BG, r.draw).bounds(BG, &n);
        EXPECT_EQ(n > 0, r.visible) << n;
    }
    // A strip alternates its winding, so that each of its triangles faces the same way.
    const Vector2 strip[] = {{10, 400}, {10, 450}, {60, 400}, {60, 450}, {110, 400}, {110, 450}};
    int n = 0;
    const Rectangle got = drawn(BG, [&] { DrawTriangleStrip(strip, 6, RED); }).bounds(BG, &n);
    EXPECT_EQ(str(got), str(Rectangle{10, 400, 100, 50}));
    EXPECT_EQ(n, 100 * 50);
}

// One-pixel lines as OpenGL draws them: along the longer axis every pixel whose centre lies
// between the ends, in the row (or column) the line crosses there; a line between whole
// coordinates leaves out the pixel of its far end.
TEST_F(headless, linesareonepixelwideandleaveouttheirend)
{
    struct row {
        const char *what;
        std::function<void()> draw;
        std::vector<std::pair<int, int>> pixels;
    };
    const row rows[] = {
        {"horizontal", [] { DrawLine(10, 20, 15, 20, RED); }, {{10, 20}, {11, 20}, {12, 20}, {13, 20}, {14, 20}}},
        {"backwards", [] { DrawLine(15, 20, 10, 20, RED); }, {{10, 20}, {11, 20}, {12, 20}, {13, 20}, {14, 20}}},
        {"vertical", [] { DrawLineV({30.5f, 10}, {30.5f, 13}, RED); }, {{30, 10}, {30, 11}, {30, 12}}},
        {"diagonal", [] { DrawLine(0, 0, 3, 3, RED); }, {{0, 0}, {1, 1}, {2, 2}}},
        {"steep", [] { DrawLine(40, 40, 41, 44, RED); }, {{40, 40}, {40, 41}, {40, 42}, {40, 43}}},
        // Exactly between two columns the left one, between two rows the lower one, as on Mesa.
        {"strip", [] {
             const Vector2 p[] = {{50, 50}, {53, 50}, {53, 52}};
             DrawLineStrip(p, 3, RED);
         }, {{50, 50}, {51, 50}, {52, 50}, {52, 51}}},
        {"vertical at a whole x", [] { DrawLine(50, 10, 50, 13, RED); }, {{49, 10}, {49, 11}, {49, 12}}},
        {"upwards", [] { DrawLine(50, 13, 50, 10, RED); }, {{49, 10}, {49, 11}, {49, 12}}},
        // Ends on pixel centres: a flat line keeps its start, a steep one its bottom end.
        {"leftwards from a centre", [] { DrawLineV({150.5f, 30}, {145.5f, 30}, RED); },
         {{146, 30}, {147, 30}, {148, 30}, {149, 30}, {150, 30}}},
        {"down from a centre", [] { DrawLineV({100.5f, 9.5f}, {100.5f, 12.5f}, RED); }, {{100, 10}, {100, 11}, {100, 12}}},
        {"zero length", [] { DrawLine(60, 60, 60, 60, RED); }, {}},
        {"far off, clipped", [] { DrawLineV({-1e9f, 70}, {2, 70}, RED); }, {{0, 70}, {1, 70}}},
    };
    for (const row &r : rows) {
        SCOPED_TRACE(r.what);
        frame f = drawn(BG, r.draw);
        int n = 0;
        f.bounds(BG, &n);
        EXPECT_EQ(n, int(r.pixels.size()));
        for (auto [x, y] : r.pixels) EXPECT_EQ(f.at(x, y), (RED)) << x << "," << y;
    }
}

TEST_F(headless, thicklinesandoutlinescovertheirwidth)
{
    struct row {
        const char *what;
        std::function<void()> draw;
        Rectangle covered;
    };
    const row rows[] = {
        {"DrawLineEx", [] { DrawLineEx({10, 50}, {60, 50}, 4, RED); }, {10, 48, 50, 4}},
        {"DrawLineEx backwards", [] { DrawLineEx({60, 50}, {10, 50}, 4, RED); }, {10, 48, 50, 4}},
        {"spline segment", [] { DrawSplineSegmentLinear({100, 20}, {100, 60}, 6, RED); }, {97, 20, 6, 40}},
    };
    for (const row &r : rows) {
        SCOPED_TRACE(r.what);
        expectcovers(drawn(BG, r.draw), r.covered);
    }
    frame f = drawn(BG, [] {
        DrawRectangleLines(10, 10, 8, 6, RED);
        DrawRectangleLinesEx({30, 10, 8, 6}, 2, RED);
        DrawCircleLines(100, 100, 20, RED);
    });
    // DrawRectangleLines lights x - 1 to x + w - 1 in its top row and x - 1 to x + w in its
    // bottom row, y to y + h, as raylib 5.5's lines do on Mesa.
    for (auto [x, y] : {std::pair{9, 10}, {17, 10}, {9, 16}, {18, 16}, {13, 10}, {13, 16}, {9, 13}, {17, 13},
                        {30, 10}, {37, 15}, {31, 11}, {36, 14}})
        EXPECT_EQ(f.at(x, y), (RED)) << x << "," << y;
    for (auto [x, y] : {std::pair{10, 11}, {16, 15}, {18, 10}, {18, 15}, {17, 9}, {13, 9}, {13, 17}, {8, 13},
                        {32, 12}, {35, 13}, {100, 100}})
        EXPECT_EQ(f.at(x, y), BG) << x << "," << y;
    // The rim's chords lie inside the circle: the pixels just inside its right and bottom edges.
    EXPECT_EQ(f.at(119, 100), (RED)) << "the rim at angle 0";
    EXPECT_EQ(f.at(100, 119), (RED)) << "the rim at angle 90";
    EXPECT_EQ(f.at(120, 100), BG);
}

// Gradients run between the colours at the corners, with raylib 5.5's order for DrawRectangleGradientEx:
// top-left, bottom-left, then the colour of the bottom-right corner, then of the top-right one.
TEST_F(headless, gradientsblendbetweentheircorners)
{
    auto near = [](Color want, Color got) {
        return std::abs(want.r - got.r) <= 8 && std::abs(want.g - got.g) <= 8 && std::abs(want.b - got.b) <= 8;
    };
    const Color A{255, 0, 0, 255}, B{0, 0, 255, 255}, C{0, 255, 0, 255}, D{255, 255, 255, 255};
    frame f = drawn(BG, [&] {
        DrawRectangleGradientH(0, 0, 101, 10, A, B);
        DrawRectangleGradientV(0, 20, 10, 101, A, B);
        DrawRectangleGradientEx({200, 200, 100, 100}, A, B, C, D);
        DrawCircleGradient(400, 100, 50, A, B);
    });
    struct probe { int x, y; Color want; };
    const probe probes[] = {
        {0, 5, A}, {100, 5, B}, {50, 5, {128, 0, 128, 255}},
        {5, 20, A}, {5, 120, B}, {5, 70, {128, 0, 128, 255}},
        {200, 200, A}, {200, 299, B}, {299, 299, C}, {299, 200, D},
        {400, 100, A}, {400, 149, B},
    };
    for (const probe &p : probes) EXPECT_TRUE(near(p.want, f.at(p.x, p.y))) << p.x << "," << p.y << ": " << f.at(p.x, p.y);
}

TEST_F(headless, blendmodesandscissorshapewhatisdrawn)
{
    const Color ground{100, 100, 100, 255};
    struct row {
        int mode;
        Color src, want;
    };
    const row rows[] = {
        {BLEND_ALPHA, {200, 0, 0, 128}, {150, 50, 50, 255}},
        {BLEND_ADDITIVE, {200, 0, 0, 128}, {200, 100, 100, 255}},
        {BLEND_MULTIPLIED, {128, 255, 0, 255}, {50, 100, 0, 255}},
    };
    for (const row &r : rows) {
        SCOPED_TRACE(r.mode);
        frame f = drawn(ground, [&] {
            BeginBlendMode(r.mode);
            DrawRectangle(0, 0, 10, 10, r.src);
            DrawCircle(50, 50, 10, r.src);
            EndBlendMode();
            DrawRectangle(20, 0, 10, 10, Color{0, 0, 0, 0});   // alpha blending again: a blank fill leaves it
        });
        for (auto [x, y] : {std::pair{5, 5}, {50, 50}}) {
            const Color got = f.at(x, y);
            EXPECT_NEAR(got.r, r.want.r, 2) << x << "," << y;
            EXPECT_NEAR(got.g, r.want.g, 2) << x << "," << y;
            EXPECT_NEAR(got.b, r.want.b, 2) << x << "," << y;
        }
        EXPECT_EQ(f.at(25, 5), ground);
    }

    // Scissor: in target pixels, whatever the camera; an empty one lets nothing through.
    frame f = drawn(BG, [] {
        BeginScissorMode(10, 20, 30, 40);
        BeginMode2D(Camera2D{{0, 0}, {0, 0}, 0, 2});
        DrawRectangle(0, 0, 250, 250, RED);
        EndMode2D();
        EndScissorMode();
        BeginScissorMode(100, 100, 0, 10);
        DrawRectangle(0, 0, 500, 500, BLUE);
        EndScissorMode();
    });
    expectcovers(f, Rectangle{10, 20, 30, 40});
    // ClearBackground in scissor mode clears the scissor's pixels only, as OpenGL's clear does.
    frame cleared = drawn(BG, [] {
        DrawRectangle(0, 0, 500, 500, RED);
        BeginScissorMode(10, 20, 30, 40);
        ClearBackground(BLUE);
        EndScissorMode();
    });
    EXPECT_EQ(cleared.at(10, 20), (BLUE));
    EXPECT_EQ(cleared.at(39, 59), (BLUE));
    EXPECT_EQ(cleared.at(40, 59), (RED));
    EXPECT_EQ(cleared.at(9, 20), (RED));
    frame after = drawn(BG, [] { DrawRectangle(0, 0, 500, 500, RED); });
    EXPECT_EQ(after.at(499, 499), (RED)) << "EndScissorMode clips no more";
}

// Every shape call lands in the record with its arguments, once, even where one shape is made of
// another (a spline's round caps).
TEST_F(headless, shapesarerecordedwiththeirarguments)
{
    const Vector2 pts[] = {{0, 0}, {10, 0}, {10, 10}, {0, 10}};
    struct row {
        std::function<void()> call;
        const char *args;
    };
    const row rows[] = {
        {[] { DrawCircle(10, 20, 5.5f, RED); }, "DrawCircle(10, 20, 5.5, {230, 41, 55, 255})"},
        {[] { DrawLineEx({1, 2}, {3, 4}, 2, BLUE); }, "DrawLineEx({1, 2}, {3, 4}, 2, {0, 121, 241, 255})"},
        {[] { DrawRing({5, 5}, 1, 2, 0, 90, 8, BLACK); }, "DrawRing({5, 5}, 1, 2, 0, 90, 8, {0, 0, 0, 255})"},
        {[] { DrawRectanglePro({1, 2, 3, 4}, {0.5f, 0}, 45, WHITE); },
         "DrawRectanglePro({1, 2, 3, 4}, {0.5, 0}, 45, {255, 255, 255, 255})"},
        {[&] { DrawSplineBasis(pts, 4, 3, BLACK); }, "DrawSplineBasis(4, 3, {0, 0, 0, 255})"},
        {[&] { DrawTriangleFan(pts, 4, BLACK); }, "DrawTriangleFan(4, {0, 0, 0, 255})"},
        {[] { BeginBlendMode(BLEND_ADDITIVE); }, "BeginBlendMode(1)"},
        {[] { BeginScissorMode(1, 2, 3, 4); }, "BeginScissorMode(1, 2, 3, 4)"},
    };
    for (const row &r : rows) {
        BeginDrawing();
        harness::clearrecord();
        r.call();
        ASSERT_EQ(harness::pending().size(), 1u) << r.args;
        EXPECT_EQ(harness::pending()[0].args, r.args);
        EndBlendMode();
        EndScissorMode();
        EndDrawing();
    }
}

// Hostile numbers (NaN, infinities, huge values, absurd counts) draw nothing or what they can,
// and never reach an undefined conversion, a huge allocation or a crash.
TEST_F(headless, hostilenumbersdrawsafely)
{
    const float NaN = std::nanf(""), INF = INFINITY, HUGE_ = 3e38f;
    Image img = GenImageColor(4, 4, WHITE);
    Texture2D t = LoadTextureFromImage(img);
    UnloadImage(img);
    RenderTexture2D rt = LoadRenderTexture(4, 4);
    const Vector2 bad[] = {{NaN, 0}, {INF, -INF}, {HUGE_, -HUGE_}, {0, NaN}, {1, 1}, {-HUGE_, 2}};
    const float values[] = {NaN, INF, -INF, HUGE_, -HUGE_, 0, -1, 1e-30f};
    BeginDrawing();
    ClearBackground(BG);
    for (float v : values) {
        const Vector2 p{v, v}, q{-v, 3};
        const Rectangle r{v, 0, v, 10};
        DrawCircleV(p, v, RED);
        DrawCircle(10, 10, v, RED);
        DrawCircleSector(q, 10, v, -v, 0, RED);
        DrawCircleSectorLines(q, v, 0, v, 3, RED);
        DrawCircleGradient(10, 10, v, RED, BLUE);
        DrawCircleLinesV(p, v, RED);
        DrawEllipse(10, 10, v, 5, RED);
        DrawRing(q, v, 2 * v, 0, v, 0, RED);
        DrawRingLines(q, 1, v, v, 0, 0, RED);
        DrawLineV(p, q, RED);
        DrawLineEx(p, q, v, RED);
        DrawLineBezier(p, q, v, RED);
        DrawRectangleRec(r, RED);
        DrawRectanglePro(r, p, v, RED);
        DrawRectangleGradientEx(r, RED, BLUE, RED, BLUE);
        DrawRectangleLinesEx(r, v, RED);
        DrawRectangleRounded(r, v, 0, RED);
        DrawRectangleRoundedLinesEx(r, 0.5f, 0, v, RED);
        DrawRectangleRoundedLines(Rectangle{0, 0, 50, 50}, 0.5f, int(1e9), RED);
        DrawTriangle(p, q, {0, 0}, RED);
        DrawPoly(p, 1 << 30, v, v, RED);
        DrawPolyLines(q, 7, v, 0, RED);
        DrawPolyLinesEx(q, 7, 10, v, v, RED);
        DrawSplineSegmentBezierCubic(p, q, p, q, v, RED);
        DrawSplineSegmentCatmullRom(p, q, p, q, 3, RED);
        DrawSplineBasis(bad, 6, v, RED);
        DrawSplineCatmullRom(bad, 6, 3, RED);
        DrawSplineLinear(bad, 6, v, RED);
        DrawTexturePro(t, Rectangle{v, 0, v, 4}, r, p, v, WHITE);
        DrawTexturePro(t, Rectangle{0, 0, 4e6f, 4}, Rectangle{0, 0, 400, 4}, {0, 0}, 0, WHITE);
        DrawTextureEx(t, p, v, v, WHITE);
        DrawTextureNPatch(t, NPatchInfo{{v, 0, v, 4}, 1, 1, 1, 1, NPATCH_NINE_PATCH}, r, p, v, WHITE);
        DrawTextureNPatch(t, NPatchInfo{{0, 0, 4, 4}, 1 << 30, 1 << 30, -5, 0, NPATCH_THREE_PATCH_VERTICAL}, r, p, 0,
                          WHITE);
        UpdateTextureRec(t, r, bad);
        BeginMode2D(Camera2D{p, q, v, v});
        DrawRectangle(0, 0, 10, 10, RED);
        DrawTexture(t, 1, 1, WHITE);
        DrawText("x", 0, 0, 400, WHITE);
        EndMode2D();
        (void)GetScreenToWorld2D(p, Camera2D{p, q, v, v});
        (void)CheckCollisionPointPoly(p, bad, 6);
        (void)CheckCollisionLines(p, q, bad[1], bad[2], nullptr);
        (void)CheckCollisionCircleRec(p, v, r);
        (void)CheckCollisionPointLine(p, q, bad[2], 1 << 30);
    }
    BeginScissorMode(-2147483647, -2147483647, 2147483647, 2147483647);
    DrawRectangle(0, 0, 10, 10, RED);
    EndScissorMode();
    BeginTextureMode(rt);
    DrawCircle(2, 2, HUGE_, RED);
    EndTextureMode();
    DrawTriangleFan(nullptr, 5, RED);
    DrawTriangleStrip(nullptr, 5, RED);
    DrawLineStrip(nullptr, 5, RED);
    DrawSplineBezierQuadratic(nullptr, 5, 2, RED);
    EndDrawing();
    UnloadRenderTexture(rt);
    UnloadTexture(t);
}
