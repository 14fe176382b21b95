// Texture drawing: source and destination rectangles, mirroring, origin, rotation, tint,
// n-patches, filters, partial updates, and render textures, upside down as raylib's are.
#include "frames.hpp"
#include "vxtest.hpp"

#include <functional>
#include <string>
#include <vector>

namespace harness = vellix::harness;

namespace {

const Color BG{20, 30, 40, 255};
const Color Q0{255, 0, 0, 255}, Q1{0, 255, 0, 255}, Q2{0, 0, 255, 255}, Q3{255, 255, 0, 255};

// A 4 x 4 texture of four 2 x 2 quadrants: Q0 top-left, Q1 top-right, Q2 bottom-left, Q3 bottom-right.
Texture2D quadrants()
{
    Image img = GenImageColor(4, 4, BLACK);
    Color *p = static_cast<Color *>(img.data);
    for (int y = 0; y < 4; y++)
        for (int x = 0; x < 4; x++) p[y * 4 + x] = y < 2 ? (x < 2 ? Q0 : Q1) : (x < 2 ? Q2 : Q3);
    Texture2D t = LoadTextureFromImage(img);
    UnloadImage(img);
    return t;
}

struct probe {
    int x, y;
    Color want;
};

void expectprobes(const frame &f, const std::vector<probe> &probes)
{
    for (const probe &p : probes) EXPECT_EQ(f.at(p.x, p.y), p.want) << p.x << "," << p.y;
}

} // namespace

TEST_F(headless, texturesdrawtheirsourceintotheirdestination)
{
    const Texture2D t = quadrants();
    ASSERT_TRUE(IsTextureValid(t));
    struct row {
        const char *what;
        std::function<void()> draw;
        std::vector<probe> probes;
    };
    const row rows[] = {
        {"DrawTexture", [&] { DrawTexture(t, 10, 20, WHITE); }, {{10, 20, Q0}, {13, 20, Q1}, {10, 23, Q2}, {13, 23, Q3}, {14, 20, BG}}},
        {"DrawTextureV at a fraction", [&] { DrawTextureV(t, {10.6f, 20.4f}, WHITE); },
         {{11, 20, Q0}, {14, 23, Q3}, {10, 20, BG}, {11, 24, BG}}},
        {"DrawTextureEx scaled", [&] { DrawTextureEx(t, {100, 100}, 0, 3, WHITE); },
         {{100, 100, Q0}, {105, 105, Q0}, {106, 100, Q1}, {111, 111, Q3}, {112, 100, BG}}},
        {"DrawTextureEx a quarter turn", [&] { DrawTextureEx(t, {100, 100}, 90, 2, WHITE); },
         {{98, 102, Q0}, {94, 102, Q2}, {98, 106, Q1}, {94, 106, Q3}, {101, 101, BG}}},
        {"DrawTextureRec a quadrant", [&] { DrawTextureRec(t, {2, 2, 2, 2}, {50, 50}, WHITE); },
         {{50, 50, Q3}, {51, 51, Q3}, {52, 50, BG}, {50, 52, BG}}},
        {"DrawTextureRec mirrored", [&] { DrawTextureRec(t, {0, 0, -4, 4}, {50, 50}, WHITE); },
         {{50, 50, Q1}, {53, 50, Q0}, {50, 53, Q3}}},
        {"DrawTextureRec upside down", [&] { DrawTextureRec(t, {0, 0, 4, -4}, {50, 50}, WHITE); },
         {{50, 50, Q2}, {53, 53, Q1}}},
        {"DrawTexturePro stretched", [&] { DrawTexturePro(t, {0, 0, 4, 4}, {200, 200, 40, 8}, {0, 0}, 0, WHITE); },
         {{200, 200, Q0}, {219, 203, Q0}, {220, 200, Q1}, {239, 207, Q3}, {240, 200, BG}}},
        {"DrawTexturePro origin", [&] { DrawTexturePro(t, {0, 0, 4, 4}, {200, 200, 8, 8}, {4, 4}, 0, WHITE); },
         {{196, 196, Q0}, {203, 203, Q3}, {204, 204, BG}}},
        {"DrawTexturePro half turn around the centre",
         [&] { DrawTexturePro(t, {0, 0, 4, 4}, {200, 200, 8, 8}, {4, 4}, 180, WHITE); },
         {{197, 197, Q3}, {202, 202, Q0}, {202, 197, Q2}}},
        {"DrawTexturePro negative destination counts as positive",
         [&] { DrawTexturePro(t, {0, 0, 4, 4}, {300, 300, -8, -8}, {0, 0}, 0, WHITE); },
         {{300, 300, Q0}, {307, 307, Q3}}},
        {"tint multiplies", [&] { DrawTexture(t, 10, 20, Color{128, 255, 255, 255}); }, {{10, 20, {128, 0, 0, 255}}, {12, 20, {0, 255, 0, 255}}}},
        {"unknown texture", [&] { DrawTexture(Texture2D{9999, 4, 4, 1, 7}, 10, 20, WHITE); }, {{10, 20, BG}}},
    };
    for (const row &r : rows) {
        SCOPED_TRACE(r.what);
        expectprobes(drawn(BG, r.draw), r.probes);
    }
    UnloadTexture(t);
}

// An n-patch keeps its borders at their size and stretches the rest; too small a destination
// shrinks the borders in proportion.
TEST_F(headless, npatcheskeeptheirbordersandstretchthemiddle)
{
    // 6 x 6: border 2 of Q0 all round, a middle of Q3 with a Q1 pixel at its top-left.
    Image img = GenImageColor(6, 6, Q0);
    Color *p = static_cast<Color *>(img.data);
    for (int y = 2; y < 4; y++)
        for (int x = 2; x < 4; x++) p[y * 6 + x] = Q3;
    p[2 * 6 + 2] = Q1;
    const Texture2D t = LoadTextureFromImage(img);
    UnloadImage(img);
    struct row {
        const char *what;
        NPatchInfo info;
        Rectangle dest;
        Vector2 origin;
        float rotation;
        std::vector<probe> probes;
    };
    const NPatchInfo nine{{0, 0, 6, 6}, 2, 2, 2, 2, NPATCH_NINE_PATCH};
    const row rows[] = {
        {"nine, stretched", nine, {100, 100, 20, 12}, {0, 0}, 0,
         {{100, 100, Q0}, {101, 111, Q0}, {118, 110, Q0}, {102, 102, Q1}, {109, 102, Q1}, {110, 102, Q3},
          {117, 109, Q3}, {118, 109, Q0}, {102, 106, Q3}, {120, 100, BG}}},
        {"nine, moved by its origin", nine, {100, 100, 20, 12}, {10, 6}, 0, {{90, 94, Q0}, {92, 96, Q1}, {109, 105, Q0}}},
        {"nine, half turned", nine, {100, 100, 20, 12}, {0, 0}, 180, {{99, 99, Q0}, {97, 97, Q1}, {81, 89, Q0}, {100, 100, BG}}},
        {"nine, smaller than its borders", nine, {100, 100, 2, 2}, {0, 0}, 0, {{100, 100, Q0}, {101, 101, Q0}, {102, 100, BG}}},
        {"three across", {{0, 0, 6, 6}, 2, 0, 2, 0, NPATCH_THREE_PATCH_HORIZONTAL}, {100, 100, 20, 40}, {0, 0}, 0,
         {{100, 100, Q0}, {102, 100, Q0}, {102, 102, Q1}, {117, 103, Q3}, {118, 103, Q0}, {100, 106, BG}}},
        {"three down", {{0, 0, 6, 6}, 0, 2, 0, 2, NPATCH_THREE_PATCH_VERTICAL}, {100, 100, 40, 20}, {0, 0}, 0,
         {{100, 100, Q0}, {102, 102, Q1}, {103, 117, Q3}, {103, 118, Q0}, {106, 100, BG}}},
    };
    for (const row &r : rows) {
        SCOPED_TRACE(r.what);
        expectprobes(drawn(BG, [&] { DrawTextureNPatch(t, r.info, r.dest, r.origin, r.rotation, WHITE); }), r.probes);
    }
    UnloadTexture(t);
}

// A render texture is drawn into between BeginTextureMode and EndTextureMode, and reads upside
// down as raylib's does: drawn with a negative source height it shows what was drawn.
TEST_F(headless, rendertexturesholdwhatisdrawnintothemupsidedown)
{
    RenderTexture2D rt = LoadRenderTexture(20, 10);
    ASSERT_TRUE(IsRenderTextureValid(rt));
    EXPECT_EQ(rt.texture.width, 20);
    EXPECT_EQ(rt.texture.height, 10);
    EXPECT_NE(rt.id, rt.texture.id);
    EXPECT_NE(rt.depth.id, rt.texture.id);

    // Transparent to begin with.
    frame fresh = drawn(BG, [&] { DrawTexture(rt.texture, 0, 0, WHITE); });
    EXPECT_EQ(fresh.at(0, 0), BG);

    BeginDrawing();
    ClearBackground(BG);
    BeginTextureMode(rt);
    ClearBackground(BLANK);
    DrawRectangle(0, 0, 5, 3, RED);
    DrawRectangle(-100, 8, 1000, 100, BLUE);   // clipped to the texture, not to the screen
    EndTextureMode();
    DrawRectangle(0, 0, 2, 2, WHITE);           // the screen again
    DrawTextureRec(rt.texture, {0, 0, 20, -10}, {100, 100}, WHITE);
    DrawTexture(rt.texture, 200, 100, WHITE);
    EndDrawing();
    frame f = grab();
    expectprobes(f, {{0, 0, WHITE},
                     {100, 100, RED}, {104, 102, RED}, {105, 100, BG}, {104, 103, BG}, {100, 108, BLUE}, {119, 109, BLUE},
                     {200, 109, RED}, {204, 107, RED}, {200, 106, BG}, {200, 100, BLUE}});

    // Read back, it is upside down too, as raylib's reads.
    Image back = LoadImageFromTexture(rt.texture);
    ASSERT_NE(back.data, nullptr);
    const Color *bp = static_cast<const Color *>(back.data);
    EXPECT_EQ(bp[9 * 20 + 0], (RED));
    EXPECT_EQ(bp[7 * 20 + 4], (RED));
    EXPECT_EQ(bp[0 * 20 + 0], (BLUE));
    EXPECT_EQ(bp[5 * 20 + 0], (BLANK));
    UnloadImage(back);

    // Its pixels stay until drawn over; a frame later it draws the same.
    frame again = drawn(BG, [&] { DrawTextureRec(rt.texture, {0, 0, 20, -10}, {100, 100}, WHITE); });
    EXPECT_EQ(again.at(100, 100), (RED));

    UnloadRenderTexture(rt);
    frame gone = drawn(BG, [&] { DrawTexture(rt.texture, 0, 0, WHITE); });
    EXPECT_EQ(gone.at(0, 0), BG);
    EXPECT_FALSE(IsRenderTextureValid(RenderTexture2D{}));
}

TEST_F(headless, unloadingthetargetdrawnintogoesbacktothescreen)
{
    RenderTexture2D rt = LoadRenderTexture(4, 4);
    frame f = drawn(BG, [&] {
        BeginTextureMode(rt);
        UnloadRenderTexture(rt);
        DrawRectangle(0, 0, 3, 3, RED);
    });
    EXPECT_EQ(f.at(1, 1), (RED));
}

TEST_F(headless, updatetexturerecreplacesarectangleorrefusesit)
{
    Texture2D t = quadrants();
    const Color patch[4] = {WHITE, WHITE, WHITE, WHITE};
    UpdateTextureRec(t, {1, 1, 2, 2}, patch);
    UpdateTextureRec(t, {3, 3, 2, 2}, patch);    // reaches outside: refused
    UpdateTextureRec(t, {-1, 0, 2, 2}, patch);   // likewise
    expectprobes(drawn(BG, [&] { DrawTexture(t, 0, 0, WHITE); }),
                 {{0, 0, Q0}, {1, 1, WHITE}, {2, 2, WHITE}, {2, 1, WHITE}, {3, 3, Q3}, {0, 1, Q0}, {3, 0, Q1}});
    UnloadTexture(t);
}

TEST_F(headless, filtersandmipmaps)
{
    Image img = GenImageColor(2, 1, BLACK);
    static_cast<Color *>(img.data)[1] = WHITE;
    Texture2D t = LoadTextureFromImage(img);
    UnloadImage(img);
    auto middle = [&] {
        frame f = drawn(BG, [&] { DrawTexturePro(t, {0, 0, 2, 1}, {0, 0, 40, 1}, {0, 0}, 0, WHITE); });
        return f.at(19, 0).r;
    };
    SetTextureFilter(t, TEXTURE_FILTER_POINT);
    EXPECT_EQ(middle(), 0);
    SetTextureFilter(t, TEXTURE_FILTER_BILINEAR);
    const int blended = middle();
    EXPECT_GT(blended, 60);
    EXPECT_LT(blended, 200);
    SetTextureFilter(t, TEXTURE_FILTER_POINT);
    EXPECT_EQ(middle(), 0);

    struct row { int w, h, mipmaps; };
    for (row r : {row{256, 64, 9}, row{1, 1, 1}, row{5, 3, 3}}) {
        Image i = GenImageColor(r.w, r.h, WHITE);
        Texture2D m = LoadTextureFromImage(i);
        UnloadImage(i);
        GenTextureMipmaps(&m);
        EXPECT_EQ(m.mipmaps, r.mipmaps) << r.w << " x " << r.h;
        UnloadTexture(m);
    }
    UnloadTexture(t);
}

TEST_F(headless, texturecallsarerecorded)
{
    const Texture2D t = quadrants();
    RenderTexture2D rt = LoadRenderTexture(4, 4);
    BeginDrawing();
    harness::clearrecord();
    DrawTextureEx(t, {1, 2}, 45, 2, WHITE);
    BeginTextureMode(rt);
    EndTextureMode();
    DrawTextureNPatch(t, {{0, 0, 4, 4}, 1, 1, 1, 1, NPATCH_NINE_PATCH}, {0, 0, 8, 8}, {0, 0}, 0, WHITE);
    const auto &calls = harness::pending();
    ASSERT_EQ(calls.size(), 4u);
    EXPECT_EQ(calls[0].args, "DrawTextureEx(texture " + std::to_string(t.id) + ", {1, 2}, 45, 2, {255, 255, 255, 255})");
    EXPECT_EQ(calls[1].name, "BeginTextureMode");
    EXPECT_EQ(calls[1].nums[1], double(rt.texture.id));
    EXPECT_EQ(calls[2].name, "EndTextureMode");
    EXPECT_EQ(calls[3].name, "DrawTextureNPatch");
    EndDrawing();
    UnloadRenderTexture(rt);
    UnloadTexture(t);
}

// A source rectangle beyond the texture continues it as the wrap mode says; raylib's default
// repeats it.
TEST_F(headless, sourcesbeyondthetexturewrapbyitsmode)
{
    Image img = GenImageColor(2, 1, Q0);
    static_cast<Color *>(img.data)[1] = Q2;
    Texture2D t = LoadTextureFromImage(img);
    UnloadImage(img);
    struct row {
        const char *what;
        int wrap;
        Rectangle src;
        std::vector<Color> row;   // the pixels drawn, left to right
    };
    const row rows[] = {
        {"repeat", TEXTURE_WRAP_REPEAT, {0, 0, 6, 1}, {Q0, Q2, Q0, Q2, Q0, Q2}},
        {"repeat from before the start", TEXTURE_WRAP_REPEAT, {-1, 0, 3, 1}, {Q2, Q0, Q2}},
        {"repeat mirrored", TEXTURE_WRAP_REPEAT, {0, 0, -6, 1}, {Q2, Q0, Q2, Q0, Q2, Q0}},
        {"mirror repeat", TEXTURE_WRAP_MIRROR_REPEAT, {0, 0, 6, 1}, {Q0, Q2, Q2, Q0, Q0, Q2}},
        {"mirror repeat before the start", TEXTURE_WRAP_MIRROR_REPEAT, {-1, 0, 3, 1}, {Q0, Q0, Q2}},
        {"clamp", TEXTURE_WRAP_CLAMP, {-2, 0, 6, 1}, {Q0, Q0, Q0, Q2, Q2, Q2}},
        {"rows repeat too", TEXTURE_WRAP_REPEAT, {0, 0, 2, 3}, {Q0, Q2}},
    };
    for (const row &r : rows) {
        SCOPED_TRACE(r.what);
        SetTextureWrap(t, r.wrap);
        frame f = drawn(BG, [&] { DrawTextureRec(t, r.src, {10, 10}, WHITE); });
        for (size_t i = 0; i < r.row.size(); i++) EXPECT_EQ(f.at(10 + int(i), 10), r.row[i]) << i;
        EXPECT_EQ(f.at(10 + int(r.row.size()), 10), BG);
        if (r.src.height == 3) {
            EXPECT_EQ(f.at(11, 12), Q2) << "the third row";
        }
    }
    // Scaled and turned, the pieces stay together: a half turn of the repeat.
    SetTextureWrap(t, TEXTURE_WRAP_REPEAT);
    frame f = drawn(BG, [&] { DrawTexturePro(t, {0, 0, 4, 1}, {100, 100, 8, 2}, {4, 1}, 180, WHITE); });
    expectprobes(f, {{96, 99, Q2}, {98, 99, Q0}, {100, 99, Q2}, {102, 100, Q0}, {95, 99, BG}, {104, 99, BG}});
    UnloadTexture(t);
}

// Blend modes and the scissor hold for textures as for shapes, and the scissor holds inside a
// render texture too (in its pixels) and again on the screen after it.
TEST_F(headless, texturesblendandclipasshapesdo)
{
    Image img = GenImageColor(4, 4, Color{100, 0, 0, 255});
    Texture2D t = LoadTextureFromImage(img);
    UnloadImage(img);
    RenderTexture2D rt = LoadRenderTexture(10, 10);
    const Color ground{50, 50, 50, 255};
    frame f = drawn(ground, [&] {
        BeginBlendMode(BLEND_ADDITIVE);
        DrawTexture(t, 0, 0, WHITE);
        EndBlendMode();
        DrawTexture(t, 10, 0, WHITE);
        BeginScissorMode(2, 2, 3, 3);
        BeginTextureMode(rt);
        ClearBackground(BLANK);
        DrawRectangle(0, 0, 10, 10, RED);   // clipped to 2..4 in the render texture as well
        EndTextureMode();
        DrawRectangle(0, 20, 10, 10, BLUE); // the screen: nothing of it lies in the scissor
        EndScissorMode();
        DrawTextureRec(rt.texture, {0, 0, 10, -10}, {100, 100}, WHITE);
    });
    expectprobes(f, {{1, 1, {150, 50, 50, 255}}, {11, 1, {100, 0, 0, 255}}, {100, 100, ground}, {102, 102, RED},
                     {104, 104, RED}, {105, 105, ground}, {1, 21, ground}});
    UnloadRenderTexture(rt);
    UnloadTexture(t);
}

namespace {

// A 16 x 16 texture whose texel (i, j) is (16 i + 8, 16 j + 8, 0): a pixel tells which texel it took.
Texture2D indexed()
{
    Image img = GenImageColor(16, 16, BLACK);
    Color *p = static_cast<Color *>(img.data);
    for (int j = 0; j < 16; j++)
        for (int i = 0; i < 16; i++) p[j * 16 + i] = Color{static_cast<unsigned char>(i * 16 + 8), static_cast<unsigned char>(j * 16 + 8), 0, 255};
    Texture2D t = LoadTextureFromImage(img);
    UnloadImage(img);
    return t;
}

// The texels that pixels from..to of a row (or column) took, one hex digit each; "-" for a pixel
// that is not the texture's.
std::string texelsalong(const frame &f, bool rows, int at, int from, int to)
{
    std::string s;
    for (int k = from; k < to; k++) {
        const Color c = rows ? f.at(at, k) : f.at(k, at);
        const int v = rows ? c.g : c.r;
        s += c.b == 0 && (c.r || c.g) && (v - 8) % 16 == 0 ? "0123456789abcdef"[(v - 8) / 16] : '-';
    }
    return s;
}

// An 8 x 8 texture of pseudo-random colours, opaque.
Texture2D speckled()
{
    Image img = GenImageColor(8, 8, BLACK);
    Color *p = static_cast<Color *>(img.data);
    unsigned s = 12345;
    for (int i = 0; i < 64; i++) {
        s = s * 1103515245u + 12345u;
        p[i] = Color{static_cast<unsigned char>(s >> 8), static_cast<unsigned char>(s >> 16), static_cast<unsigned char>(s >> 24), 255};
    }
    Texture2D t = LoadTextureFromImage(img);
    UnloadImage(img);
    return t;
}

} // namespace

// A scaled copy covers the pixel centres that its destination covers and takes, for each, the
// texel that the centre falls in, as raylib 5.5 does on Mesa: the texels below were read from
// raylib's window. (Where a centre falls exactly between two texels, Mesa's float rounding goes
// either way; those places are left out.)
TEST_F(headless, scaledcopiestakethetexelsthatraylibtakes)
{
    const Texture2D t = indexed();
    const Color bg{0, 0, 40, 255};
    struct row {
        Rectangle src, dst;
        int first;                     // the first pixel of the copy, across and down
        const char *across, *down;     // the texels of the middle row and the middle column
        int firstdown = -1;            // where the column starts, if not at first
    };
    const row rows[] = {
        {{0, 0, 16, 16}, {10.3f, 10.3f, 24, 24}, 10, "001223445667889aabccdeef", "001223445667889aabccdeef"},
        {{0, 0, 16, 16}, {10.7f, 10.7f, 24, 24}, 11, "011233455677899abbcddeff", "011233455677899abbcddeff"},
        // 80.6 wide covers 81 centres; from x = 0.5 the first column counts, the first row not
        {{0, 0, 16, 16}, {0, 0, 80.6f, 80.6f}, 0,
         "00000111112222233333444445555566666777778888899999aaaaabbbbbcccccddddddeeeeefffff",
         "00000111112222233333444445555566666777778888899999aaaaabbbbbcccccddddddeeeeefffff"},
        {{0, 0, 16, 16}, {0.5f, 0.5f, 80.6f, 80.6f}, 0,
         "000000111112222233333444445555566666777778888899999aaaaabbbbbcccccdddddeeeeefffff",
         "00000111112222233333444445555566666777778888899999aaaaabbbbbcccccdddddeeeeefffff", 1},
        {{0, 0, 16, 16}, {10.4f, 10.4f, 10, 10}, 10, "0134689bce", "0134689bce"},
        {{0, 0, 16, 16}, {10.6f, 10.6f, 4.5f, 4.5f}, 11, "36ad", "36ad"},
        // the last row's centre lies on the bottom edge, at the texture's end: it wraps to the first
        {{0, 0, 16, 16}, {10.2f, 10.2f, 37.3f, 37.3f}, 10, "000112233344556667788999aabbcccddeeff",
         "000112233344556667788999aabbcccddeeff0"},
    };
    for (const row &r : rows) {
        SCOPED_TRACE(testing::Message() << r.dst.x << ", " << r.dst.y << " " << r.dst.width << " x " << r.dst.height);
        const frame f = drawn(bg, [&] { DrawTexturePro(t, r.src, r.dst, {0, 0}, 0, WHITE); });
        const int mid = int(r.dst.y + r.dst.height / 2), centre = int(r.dst.x + r.dst.width / 2);
        const std::string across = r.across, down = r.down;
        const int top = r.firstdown < 0 ? r.first : r.firstdown;
        EXPECT_EQ(texelsalong(f, false, mid, r.first - 1, r.first + int(across.size()) + 1), "-" + across + "-");
        if (top > 0) EXPECT_EQ(texelsalong(f, true, centre, top - 1, top + int(down.size()) + 1), "-" + down + "-");
        else EXPECT_EQ(texelsalong(f, true, centre, top, top + int(down.size()) + 1), down + "-");
    }
    // DrawTextureEx and DrawTextureRec draw by the same rule.
    const frame ex = drawn(bg, [&] { DrawTextureEx(t, {10.7f, 10.7f}, 0, 1.5f, WHITE); });
    EXPECT_EQ(texelsalong(ex, false, 20, 10, 36), "-011233455677899abbcddeff-");
    const frame rec = drawn(bg, [&] { DrawTextureRec(t, {2.3f, 0, 4, 1}, {20, 30}, WHITE); });
    EXPECT_EQ(texelsalong(rec, false, 30, 19, 25), "-2345-");
    UnloadTexture(t);
}

// Bilinear copies at fractional places and scales, and beyond the texture's edges: every
// channel as raylib 5.5 gives it on Mesa (llvmpipe's 8-bit weights), read from its window.
TEST_F(headless, bilinearcopiesblendasraylibdoes)
{
    const Texture2D t = speckled();
    SetTextureFilter(t, TEXTURE_FILTER_BILINEAR);
    struct row {
        Rectangle src, dst;
        int wrap;
        std::vector<probe> probes;
    };
    const row rows[] = {
        {{1.5f, 2, 5, 4}, {100.5f, 50.25f, 80, 60}, TEXTURE_WRAP_REPEAT,
         {{100, 51, {137, 159, 182, 255}}, {101, 51, {141, 162, 176, 255}}, {130, 70, {199, 159, 122, 255}},
          {150, 80, {165, 119, 154, 255}}, {179, 109, {90, 213, 188, 255}}, {120, 100, {196, 199, 202, 255}},
          {100, 50, {127, 167, 181, 255}}, {100, 109, {155, 130, 190, 255}}, {179, 51, {68, 107, 95, 255}},
          {99, 51, WHITE}, {180, 51, WHITE}, {100, 49, WHITE}, {100, 110, WHITE}}},
        {{-4, -4, 16, 16}, {20, 20, 100, 100}, TEXTURE_WRAP_REPEAT,
         {{20, 20, {176, 173, 160, 255}}, {44, 44, {89, 190, 136, 255}}, {60, 60, {230, 248, 71, 255}},
          {119, 119, {184, 166, 147, 255}}, {95, 30, {80, 45, 76, 255}}}},
        {{-4, -4, 16, 16}, {20, 20, 100, 100}, TEXTURE_WRAP_MIRROR_REPEAT,
         {{20, 60, {103, 115, 186, 255}}, {21, 60, {80, 77, 194, 255}}, {22, 60, {56, 40, 202, 255}},
          {44, 44, {22, 220, 211, 255}}, {119, 60, {126, 152, 178, 255}}}},
        // mirrored once, then the transparent border blends in at the edges (those pixels are
        // blended by SDL, a step or two below raylib's)
        {{-4, -4, 16, 16}, {20, 20, 100, 100}, TEXTURE_WRAP_MIRROR_CLAMP,
         {{30, 30, {216, 219, 94, 255}}, {60, 60, {231, 249, 71, 255}}, {80, 80, {182, 51, 152, 255}}}},
    };
    for (const row &r : rows) {
        SCOPED_TRACE(testing::Message() << r.src.x << ", " << r.src.y << " wrap " << r.wrap);
        SetTextureWrap(t, r.wrap);
        expectprobes(drawn(WHITE, [&] { DrawTexturePro(t, r.src, r.dst, {0, 0}, 0, WHITE); }), r.probes);
    }
    UnloadTexture(t);
}
