// The 2-D camera: world to screen and back, its matrix, and BeginMode2D moving everything drawn
// until EndMode2D (shapes, lines, textures, text), and no further.
#include "frames.hpp"
#include "vxtest.hpp"

#include <cmath>
#include <functional>

namespace {

const Color BG{20, 30, 40, 255};

struct mapping {
    const char *what;
    Camera2D camera;
    Vector2 world, screen;
};

// offset, target, rotation (degrees, clockwise on the screen), zoom
const mapping MAPPINGS[] = {
    {"identity", {{0, 0}, {0, 0}, 0, 1}, {12.5f, -3}, {12.5f, -3}},
    {"target lands on offset", {{100, 50}, {10, 20}, 0, 2}, {10, 20}, {100, 50}},
    {"zoom from the target", {{100, 50}, {10, 20}, 0, 2}, {15, 22}, {110, 54}},
    {"quarter turn", {{100, 50}, {10, 20}, 90, 2}, {11, 20}, {100, 52}},
    {"half turn", {{0, 0}, {0, 0}, 180, 1}, {3, 4}, {-3, -4}},
    {"negative zoom", {{50, 50}, {0, 0}, 0, -0.5f}, {10, 20}, {45, 40}},
    {"shrink", {{0, 0}, {100, 100}, 0, 0.25f}, {140, 60}, {10, -10}},
};

bool close(Vector2 a, Vector2 b) { return std::fabs(a.x - b.x) < 1e-3f && std::fabs(a.y - b.y) < 1e-3f; }

} // namespace

TEST(camera, worldtoscreenandbackbytable)
{
    for (const mapping &m : MAPPINGS) {
        SCOPED_TRACE(m.what);
        const Vector2 s = GetWorldToScreen2D(m.world, m.camera);
        EXPECT_TRUE(close(s, m.screen)) << s.x << ", " << s.y;
        const Vector2 w = GetScreenToWorld2D(m.screen, m.camera);
        EXPECT_TRUE(close(w, m.world)) << w.x << ", " << w.y;
        // The matrix maps as the two functions do, and leaves z alone.
        const Matrix t = GetCameraMatrix2D(m.camera);
        EXPECT_TRUE(close(Vector2{t.m0 * m.world.x + t.m4 * m.world.y + t.m12, t.m1 * m.world.x + t.m5 * m.world.y + t.m13},
                          m.screen));
        EXPECT_EQ(t.m10, 1);
        EXPECT_EQ(t.m15, 1);
        EXPECT_EQ(t.m2, 0);
        EXPECT_EQ(t.m3, 0);
    }
    // A zoom of 0 has no inverse: what comes back is not a number a caller could use.
    const Vector2 none = GetScreenToWorld2D({10, 10}, Camera2D{{0, 0}, {0, 0}, 0, 0});
    EXPECT_FALSE(std::isfinite(none.x) && std::isfinite(none.y));
}

// Shapes drawn through a camera cover the pixels that the camera maps them to.
TEST_F(headless, beginmode2dmovesshapesuntilendmode2d)
{
    struct row {
        const char *what;
        Camera2D camera;
        std::function<void()> draw;
        Rectangle covered;
    };
    const row rows[] = {
        {"zoom", {{100, 50}, {10, 20}, 0, 2}, [] { DrawRectangle(10, 20, 5, 5, RED); }, {100, 50, 10, 10}},
        {"fractions by centres", {{0.25f, 0}, {0, 0}, 0, 1.5f}, [] { DrawRectangleRec({10, 10, 3, 3}, RED); },
         {15, 15, 5, 5}},   // y 15 to 19.5: the centre on the bottom edge counts
        {"quarter turn", {{100, 100}, {0, 0}, 90, 1}, [] { DrawRectangle(0, 0, 10, 4, RED); }, {96, 100, 4, 10}},
        {"half turn", {{200, 200}, {0, 0}, 180, 1}, [] { DrawRectangle(0, 0, 10, 4, RED); }, {190, 196, 10, 4}},
        {"negative zoom", {{200, 200}, {0, 0}, 0, -2}, [] { DrawRectangle(0, 0, 10, 4, RED); }, {180, 192, 20, 8}},
        {"a thick line", {{0, 0}, {0, 0}, 0, 2}, [] { DrawLineEx({10, 50}, {60, 50}, 4, RED); }, {20, 96, 100, 8}},
        {"a one-pixel line stays one pixel", {{0, 0}, {0, 0}, 0, 4}, [] { DrawLine(10, 20, 15, 20, RED); },
         {40, 80, 20, 1}},
    };
    for (const row &r : rows) {
        SCOPED_TRACE(r.what);
        frame f = drawn(BG, [&] {
            BeginMode2D(r.camera);
            r.draw();
            EndMode2D();
            DrawPixel(499, 499, RED);   // after EndMode2D: where it says
        });
        int n = 0;
        const Rectangle got = f.bounds(BG, &n);
        EXPECT_EQ(f.at(499, 499), (RED));
        // Everything but that pixel lies in the rectangle, which it fills.
        EXPECT_EQ(n - 1, int(r.covered.width * r.covered.height));
        for (int y = 0; y < 499; y++)
            for (int x = 0; x < 499; x++) {
                const bool in = x >= r.covered.x && x < r.covered.x + r.covered.width && y >= r.covered.y &&
                                y < r.covered.y + r.covered.height;
                if (in != (f.at(x, y) == RED)) {
                    ADD_FAILURE() << "at " << x << "," << y << " (covered " << got.x << ", " << got.y << ", "
                                  << got.width << ", " << got.height << ")";
                    y = x = 499;
                }
            }
    }
}

// Textures and text go through the same camera: a camera that only shifts moves their pixels,
// exactly; one that zooms scales them.
TEST_F(headless, texturesandtextfollowthecamera)
{
    Image img = GenImageColor(4, 2, BLUE);
    static_cast<Color *>(img.data)[0] = RED;   // a red corner shows orientation
    Texture2D tex = LoadTextureFromImage(img);
    UnloadImage(img);
    auto scene = [&] {
        DrawText("Camera!", 20, 30, 20, WHITE);
        DrawTexture(tex, 100, 100, WHITE);
        DrawTexturePro(tex, {0, 0, 4, 2}, {150, 100, 8, 4}, {0, 0}, 0, WHITE);
    };
    frame plain = drawn(BG, scene);
    frame shifted = drawn(BG, [&] {
        BeginMode2D(Camera2D{{37, 11}, {0, 0}, 0, 1});
        scene();
        EndMode2D();
    });
    int moved = 0, differ = 0;
    for (int y = 0; y < 300; y++)
        for (int x = 0; x < 300; x++) {
            moved += !(plain.at(x, y) == BG);
            differ += !(plain.at(x, y) == shifted.at(x + 37, y + 11));
        }
    EXPECT_GT(moved, 50);
    EXPECT_EQ(differ, 0);

    frame zoomed = drawn(BG, [&] {
        BeginMode2D(Camera2D{{0, 0}, {100, 100}, 0, 3});
        DrawTexture(tex, 100, 100, WHITE);
        EndMode2D();
    });
    EXPECT_EQ(zoomed.at(0, 0), (RED));
    EXPECT_EQ(zoomed.at(2, 2), (RED));
    EXPECT_EQ(zoomed.at(3, 3), (BLUE));
    EXPECT_EQ(zoomed.at(11, 5), (BLUE));
    EXPECT_EQ(zoomed.at(12, 0), BG);
    EXPECT_EQ(zoomed.at(0, 6), BG);

    // A quarter turn: the texture's top-left corner turns around the camera's offset.
    frame turned = drawn(BG, [&] {
        BeginMode2D(Camera2D{{200, 200}, {0, 0}, 90, 2});
        DrawTexture(tex, 0, 0, WHITE);
        EndMode2D();
    });
    EXPECT_EQ(turned.at(198, 200), (RED));
    EXPECT_EQ(turned.at(197, 206), (BLUE));
    EXPECT_EQ(turned.at(201, 200), BG);
    UnloadTexture(tex);
}

// The camera is gone with EndMode2D, at the next BeginDrawing, and in BeginTextureMode, as in raylib.
TEST_F(headless, thecameraendswhereraylibendsit)
{
    const Camera2D camera{{100, 100}, {0, 0}, 0, 1};
    struct row {
        const char *what;
        std::function<void()> between;
    };
    const row rows[] = {
        {"EndMode2D", [] { EndMode2D(); }},
        {"BeginDrawing", [] {
             EndDrawing();
             BeginDrawing();
         }},
    };
    for (const row &r : rows) {
        SCOPED_TRACE(r.what);
        frame f = drawn(BG, [&] {
            BeginMode2D(camera);
            r.between();
            DrawRectangle(0, 0, 2, 2, RED);
        });
        EXPECT_EQ(f.at(0, 0), (RED));
        EXPECT_EQ(f.at(100, 100), BG);
    }
    RenderTexture2D rt = LoadRenderTexture(8, 8);
    frame f = drawn(BG, [&] {
        BeginMode2D(camera);
        BeginTextureMode(rt);
        ClearBackground(BLANK);
        DrawRectangle(0, 0, 2, 2, RED);
        EndTextureMode();
        DrawRectangle(0, 0, 2, 2, RED);   // EndTextureMode ends the camera too
        DrawTextureRec(rt.texture, {0, 0, 8, -8}, {50, 50}, WHITE);
    });
    EXPECT_EQ(f.at(0, 0), (RED));
    EXPECT_EQ(f.at(100, 100), BG);
    EXPECT_EQ(f.at(50, 50), (RED));
    EXPECT_EQ(f.at(52, 52), BG);
    UnloadRenderTexture(rt);
}

// Text so large that each texel is drawn on its own is clipped to what the camera shows, not to
// the screen's own coordinates.
TEST_F(headless, hugetextunderacameradrawswhereitlands)
{
    auto drawtext = [](const Camera2D &camera, int x) {
        return drawn(BG, [&] {
            BeginMode2D(camera);
            DrawText("I", x, 0, 400, WHITE);
            EndMode2D();
        });
    };
    frame plain = drawtext(Camera2D{{0, 0}, {0, 0}, 0, 1}, 0);
    frame far = drawtext(Camera2D{{0, 0}, {20000, 0}, 0, 1}, 20000);
    frame zoomed = drawtext(Camera2D{{0, 0}, {20000, 0}, 0, 0.5f}, 20000);
    int lit = 0, differ = 0, zoomlit = 0;
    for (int y = 0; y < 500; y++)
        for (int x = 0; x < 500; x++) {
            lit += plain.at(x, y) == WHITE;
            differ += !(plain.at(x, y) == far.at(x, y));
            zoomlit += zoomed.at(x, y) == WHITE;
        }
    EXPECT_GT(lit, 1000);
    EXPECT_EQ(differ, 0);
    EXPECT_NEAR(zoomlit, lit / 4, lit / 20);
}

// A rectangle's outline through a zooming camera stays one pixel wide, as raylib's lines do, and
// lies along the inside of the filled rectangle's edges, each pixel once.
TEST_F(headless, outlinesstayonepixelwidethroughthecamera)
{
    const Color half{255, 0, 0, 128};
    frame f = drawn(BLACK, [&] {
        BeginMode2D(Camera2D{{0, 0}, {0, 0}, 0, 4});
        DrawRectangleLines(10, 10, 5, 5, half);
        EndMode2D();
    });
    // raylib's lines along the edges, reaching an eighth of a unit (half a pixel) past the
    // corners: x 39 to 60 (the bottom row one longer), y 40 to 60 on Mesa, each side once and
    // where two lines cross twice.
    int n = 0;
    const Rectangle box = f.bounds(BLACK, &n);
    EXPECT_EQ(box.x, 39);
    EXPECT_EQ(box.y, 40);
    EXPECT_EQ(box.width, 22);
    EXPECT_EQ(box.height, 21);
    EXPECT_EQ(n, 21 + 22 + 19 + 19);
    const Color once = f.at(39, 45);
    for (auto [x, y] : {std::pair{50, 40}, {59, 50}, {50, 60}, {39, 55}, {60, 60}, {39, 60}})
        EXPECT_EQ(f.at(x, y), once) << x << "," << y << ": blended once";
    for (auto [x, y] : {std::pair{39, 40}, {59, 40}, {59, 60}})
        EXPECT_GT(f.at(x, y).r, once.r) << x << "," << y << ": where two lines meet, blended twice";
    EXPECT_EQ(f.at(41, 41), (BLACK));
}
