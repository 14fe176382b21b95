// Alpha blending into render textures as raylib's OpenGL blends: the alpha channel like colour,
// srcA*srcA + dstA*(1 - srcA), so that a translucent draw leaves an opaque texture translucent.
// Measured on raylib 5.5 (Mesa): a render texture cleared to RAYWHITE, Fade(RAYWHITE, 0.6) drawn
// over it, the texture drawn on black, shows grey 186.
#include "vxtest.hpp"

#include <cstdlib>
#include <functional>
#include <string>

namespace {

using blending = headless;

// The texture's pixel at (x, y) of what was drawn into it (its rows are held upside down).
Color texel(RenderTexture2D rt, int x, int y)
{
    Image im = LoadImageFromTexture(rt.texture);
    const Color c = GetImageColor(im, x, rt.texture.height - 1 - y);
    UnloadImage(im);
    return c;
}

bool near(Color a, Color b, int tolerance)
{
    return std::abs(a.r - b.r) <= tolerance && std::abs(a.g - b.g) <= tolerance && std::abs(a.b - b.b) <= tolerance &&
           std::abs(a.a - b.a) <= tolerance;
}

// A texture of 8 by 8 in one colour.
Texture2D plaintexture(Color c)
{
    Image im = GenImageColor(8, 8, c);
    Texture2D t = LoadTextureFromImage(im);
    UnloadImage(im);
    return t;
}

} // namespace

TEST_F(blending, translucentdrawleavesanopaquetexturetranslucent)
{
    RenderTexture2D rt = LoadRenderTexture(40, 40);
    BeginTextureMode(rt);
    ClearBackground(RAYWHITE);
    DrawRectangle(0, 0, 40, 40, Fade(RAYWHITE, 0.6f));
    EndTextureMode();
    EXPECT_EQ(texel(rt, 5, 5), (Color{245, 245, 245, 194}));   // 0.6*0.6 + 1*0.4 of 255
    drawnframe f([&] { DrawTexture(rt.texture, 0, 0, WHITE); });
    // 245 * 194/255 = 186.4: SDL's software blending onto the screen truncates it to 185.
    EXPECT_NEAR(f.at(5, 5).r, 186, 1);
    EXPECT_EQ(f.at(5, 5).g, f.at(5, 5).r);
    UnloadRenderTexture(rt);
}

TEST_F(blending, everykindofdrawblendsalphaasraylib)
{
    const Color F = Fade(RAYWHITE, 0.6f);
    Texture2D tex = plaintexture(F), solid = plaintexture(RAYWHITE);
    const struct { const char *what; std::function<void()> draw; int x, y; } cases[] = {
        {"rectangle", [&] { DrawRectangle(10, 10, 20, 20, F); }, 15, 15},
        {"turned rectangle", [&] { DrawRectanglePro({20, 20, 20, 20}, {10, 10}, 30, F); }, 20, 20},
        {"circle", [&] { DrawCircle(20, 20, 8, F); }, 20, 20},
        {"gradient", [&] { DrawRectangleGradientV(10, 10, 20, 20, F, F); }, 15, 15},
        {"line", [&] { DrawLine(0, 20, 40, 20, F); }, 15, 20},
        {"texture", [&] { DrawTexture(tex, 16, 16, WHITE); }, 20, 20},
        {"tinted texture", [&] { DrawTexture(solid, 16, 16, Color{255, 255, 255, 153}); }, 19, 19},
        {"scaled texture", [&] { DrawTextureEx(tex, {10, 10}, 0, 2, WHITE); }, 20, 20},
        {"turned texture", [&] { DrawTexturePro(tex, {0, 0, 8, 8}, {20, 20, 8, 8}, {4, 4}, 45, WHITE); }, 20, 20},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        RenderTexture2D rt = LoadRenderTexture(40, 40);
        BeginTextureMode(rt);
        ClearBackground(RAYWHITE);
        c.draw();
        EndTextureMode();
        EXPECT_EQ(texel(rt, c.x, c.y), (Color{245, 245, 245, 194}));
        EXPECT_EQ(texel(rt, 1, 1), (RAYWHITE));   // outside the draw: untouched
        EXPECT_EQ(texel(rt, 38, 38), (RAYWHITE));
        UnloadRenderTexture(rt);
    }
    UnloadTexture(tex);
    UnloadTexture(solid);
}

TEST_F(blending, ontransparentandwithinthescissor)
{
    RenderTexture2D rt = LoadRenderTexture(20, 20);
    BeginTextureMode(rt);
    ClearBackground(BLANK);
    DrawRectangle(0, 0, 20, 20, Fade(RED, 0.5f));   // alpha 127: 127*127/255 stays
    BeginScissorMode(5, 5, 5, 5);
    ClearBackground(Color{0, 0, 255, 255});
    DrawRectangle(0, 0, 20, 20, Color{255, 255, 255, 51});
    EndScissorMode();
    EndTextureMode();
    const Color clear = texel(rt, 2, 2);
    EXPECT_EQ(clear.a, 63);
    EXPECT_NEAR(clear.r, 115, 1);   // RED premultiplied by alpha 127, as OpenGL leaves it
    EXPECT_NEAR(clear.g, 20, 1);
    EXPECT_NEAR(clear.b, 27, 1);
    // In the scissor: blue, then white at alpha 0.2 over it; outside it nothing changed.
    EXPECT_EQ(texel(rt, 7, 7), (Color{51, 51, 255, 214}));   // 0.2*0.2 + 1*0.8 of 255, rounded
    EXPECT_EQ(texel(rt, 4, 7), clear);
    EXPECT_EQ(texel(rt, 10, 7), clear);
    UnloadRenderTexture(rt);
}

TEST_F(blending, opaqueinkkeepsitsalpha)
{
    // Texels of alpha 0 and 255 only, point-filtered: SDL's alpha and raylib's agree.
    Image im = GenImageChecked(8, 8, 1, 1, WHITE, BLANK);
    Texture2D chk = LoadTextureFromImage(im);
    UnloadImage(im);
    RenderTexture2D rt = LoadRenderTexture(20, 20);
    BeginTextureMode(rt);
    ClearBackground(Color{0, 0, 0, 100});
    DrawTexture(chk, 0, 0, WHITE);
    EndTextureMode();
    EXPECT_EQ(texel(rt, 0, 0), (WHITE));
    EXPECT_EQ(texel(rt, 1, 0), (Color{0, 0, 0, 100}));
    UnloadRenderTexture(rt);
    UnloadTexture(chk);
}

// Every blend mode as raylib's OpenGL blend function, on the screen and into a render texture
// (alpha blended as colour): each row as raylib 5.5 draws it on Mesa (llvmpipe), on the screen and
// into a texture. Additive red at alpha 128 into a texture of alpha 100 leaves {50, 0, 0, 164};
// subtracting {50, 100, 150} from grey 200 leaves black (source minus destination).
TEST_F(blending, everyblendmodeasopengl)
{
    const Color GREY{200, 200, 200, 255}, SRC{50, 100, 150, 128};
    const struct { int mode; Color ground, src, screen, texture; } cases[] = {
        {BLEND_ALPHA, GREY, SRC, {125, 150, 175, 255}, {125, 150, 175, 191}},
        {BLEND_ADDITIVE, Color{0, 0, 0, 100}, Color{100, 0, 0, 128}, {50, 0, 0, 255}, {50, 0, 0, 164}},
        {BLEND_MULTIPLIED, GREY, SRC, {139, 178, 218, 255}, {139, 178, 218, 255}},
        {BLEND_ADD_COLORS, Color{100, 100, 100, 100}, SRC, {150, 200, 250, 255}, {150, 200, 250, 228}},
        {BLEND_SUBTRACT_COLORS, GREY, Color{50, 100, 150, 255}, {0, 0, 0, 255}, {0, 0, 0, 0}},
        {BLEND_SUBTRACT_COLORS, Color{10, 20, 30, 40}, SRC, {40, 80, 120, 255}, {40, 80, 120, 88}},
        {BLEND_ALPHA_PREMULTIPLY, GREY, SRC, {150, 200, 250, 255}, {150, 200, 250, 255}},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.mode);
        auto draw = [&] {
            BeginBlendMode(c.mode);
            DrawRectangle(0, 0, 10, 10, c.src);
            EndBlendMode();
        };
        drawnframe f([&] {
            ClearBackground(c.ground);
            draw();
        });
        // SDL blends alpha and multiplying itself, and rounds down where llvmpipe rounds up: one
        // step, two where multiplying takes two products.
        const int tolerance = c.mode == BLEND_ALPHA ? 1 : c.mode == BLEND_MULTIPLIED ? 2 : 0;
        const Color on = f.at(5, 5);
        EXPECT_TRUE(near(Color{on.r, on.g, on.b, 255}, c.screen, tolerance)) << on;
        EXPECT_EQ(f.at(15, 15), c.ground);   // beside the draw: untouched
        RenderTexture2D rt = LoadRenderTexture(20, 20);
        BeginTextureMode(rt);
        ClearBackground(c.ground);
        draw();
        EndTextureMode();
        EXPECT_TRUE(near(texel(rt, 5, 5), c.texture, c.mode == BLEND_MULTIPLIED ? 2 : 0)) << texel(rt, 5, 5);
        EXPECT_EQ(texel(rt, 15, 15), c.ground);
        UnloadRenderTexture(rt);
    }
}

TEST_F(blending, thescreenkeepsitsopaquereads)
{
    drawnframe f([] {
        ClearBackground(RAYWHITE);
        DrawRectangle(0, 0, 10, 10, Fade(RAYWHITE, 0.6f));
    });
    EXPECT_EQ(f.at(5, 5), (RAYWHITE));
}

// FLAG_MSAA_4X_HINT: triangles take four samples a pixel (two by two), so that their edges are
// smooth; axis-aligned edges on whole pixels stay sharp, as multisampling leaves them.
TEST_F(blending, multisamplingsmoothstriangleedges)
{
    struct counts {
        int partial = 0, quarter = 0, translucent = 0;
        std::string said;
    };
    auto draw = [this](bool hint) {
        CloseWindow();
        vellix::harness::reset();
        if (hint) SetConfigFlags(FLAG_MSAA_4X_HINT);
        capturestdout out;
        open(100, 100);
        counts n;
        n.said = out.take();
        drawnframe f([] {
            DrawCircle(30, 30, 10, WHITE);
            DrawTriangle({60, 10}, {60, 20}, {70, 20}, WHITE);   // its slanted edge through pixel corners
            DrawRectangle(10, 60, 10, 10, WHITE);
            DrawRectanglePro({50, 60, 10, 10}, {0, 0}, 0, WHITE);
            DrawTriangle({50, 80}, {50, 90}, {60, 90}, Color{255, 255, 255, 128});
        });
        for (int y = 0; y < 100; y++)
            for (int x = 0; x < 100; x++) {
                const int v = f.at(x, y).r;
                n.partial += v != 0 && v != 255 && y < 50;
                n.quarter += y < 50 && x > 55 && v == 64;   // one sample of four: 255/4, rounded
            }
        n.translucent = f.at(52, 88).r;   // inside the half-transparent triangle
        // Sharp where edges lie on whole pixels, smoothed or not.
        int rects = 0;
        for (int y = 55; y < 75; y++)
            for (int x = 5; x < 75; x++) rects += f.at(x, y).r != 0 && f.at(x, y).r != 255;
        EXPECT_EQ(rects, 0) << hint;
        return n;
    };
    const counts plain = draw(false), smooth = draw(true);
    EXPECT_EQ(plain.partial, 0);
    EXPECT_EQ(smooth.said.find("DISPLAY: Trying to enable MSAA x4") != std::string::npos, true) << smooth.said;
    EXPECT_EQ(plain.said.find("MSAA"), std::string::npos);
    EXPECT_GT(smooth.partial, 40);   // the circle's rim and the triangle's slanted edge
    EXPECT_EQ(smooth.quarter, 10);   // each pixel the slanted edge cuts through its corners
    // Inside, every sample blends the same (SDL's interpolated vertex colour may lose one step).
    EXPECT_NEAR(plain.translucent, 128, 1);
    EXPECT_NEAR(smooth.translucent, 128, 1);
}
