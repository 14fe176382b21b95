// Fonts and text of the offline backend: glyph metrics as stb_truetype gives them, the measuring
// formula over the glyph table, and where the drawn glyphs land, by pixels.
#include "vxtest.hpp"

#include <stb/stb_truetype.h>

#include <algorithm>
#include <climits>
#include <cmath>
#include <fstream>
#include <functional>
#include <iterator>
#include <string>
#include <vector>

namespace hx = vellix::harness;

namespace {

// The path comes from a macro, so the build has to define it for this file to compile.
const char *const DEJAVU = VELLIX_TEST_DEJAVU;

// The width of each glyph of raylib 5.5's default font, code points 32 to 255, as measured there.
const char *const RAYLIBWIDTHS =
    "3146576233552417525555555511343676666666635657666666767766627235"
    "2555554551252555555545555553134411111111111111111111111111111111"
    "1155571537354174353325612235666666666676666633337666666566666646"
    "55555595555522335555555555555535";

// Sets the line spacing for one test and puts raylib's default back.
struct linespacing {
    explicit linespacing(int n) { SetTextLineSpacing(n); }
    // The spacing is a global setting, so the reset sits in the destructor and also runs when an
    // ASSERT_ leaves the scope early. It puts back 2, not the value found on entry, so guards do
    // not nest.
    ~linespacing() { SetTextLineSpacing(2); }
};

using frame = drawnframe;

// Compares identity, not content: the same texture id and the same array addresses. Two loads of
// one file count as different, while a loader that falls back hands out the default font's own
// arrays and compares equal.
bool sameglyphtable(const Font &a, const Font &b)
{
    return a.texture.id == b.texture.id && a.glyphs == b.glyphs && a.recs == b.recs;
}

// The rule by which text is measured: a positive advanceX counts, otherwise the rectangle's width
// plus offsetX. The default font has advanceX 0 throughout and takes the second way, so its space,
// 3 pixels wide, counts 3. The result is in pixels at the font's base size.
float advanceof(const Font &f, int cp)
{
    int i = GetGlyphIndex(f, cp);
    return f.glyphs[i].advanceX > 0 ? float(f.glyphs[i].advanceX) : f.recs[i].width + float(f.glyphs[i].offsetX);
}

std::vector<unsigned char> bytesof(const char *path)
{
    // A file that cannot be opened gives an empty vector, not an error.
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

void writefile(const std::string &path, const std::vector<unsigned char> &bytes)
{
    // An empty vector still creates the file, with no bytes in it.
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char *>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
}

// ttf with the outline box of the glyph of cp set to lo..hi font units on both axes.
std::vector<unsigned char> withbox(std::vector<unsigned char> ttf, int cp, int lo, int hi)
{
    // ttf is a copy, so the caller's bytes stay as they are. The info only points into that copy
    // and holds offsets from its start.
    stbtt_fontinfo info;
    if (!stbtt_InitFont(&info, ttf.data(), 0)) return {};
    const int g = stbtt_FindGlyphIndex(&info, cp);
    // Reads n bytes at an offset as a big-endian number, the byte order of TrueType tables: 0x01
    // 0x2c gives 300.
    auto be = [&](size_t at, int n) {
        size_t v = 0;
        for (int i = 0; i < n; i++) v = v << 8 | ttf[at + size_t(i)];
        return v;
    };
    // The loca table maps a glyph index to its offset in glyf. Format 0 stores half the offset in
    // two bytes, so glyph 10 is read at loca + 20 and a stored 150 means 300 bytes; the other
    // format stores the full offset in four.
    const size_t loca = size_t(info.loca), glyph = size_t(info.glyf) + (info.indexToLocFormat == 0
                                                                             ? 2 * be(loca + 2 * size_t(g), 2)
                                                                             : be(loca + 4 * size_t(g), 4));
    // A glyph record starts with a two-byte contour count, followed by xMin, yMin, xMax and yMax,
    // hence the 2 in the index. The first two take lo and the last two hi, high byte first: -9000
    // becomes 0xdc 0xd8. The outline points are untouched, so only the claimed size changes.
    for (int i = 0; i < 4; i++) {
        const int v = i < 2 ? lo : hi;
        ttf[glyph + 2 + 2 * size_t(i)] = static_cast<unsigned char>((v >> 8) & 255);
        ttf[glyph + 3 + 2 * size_t(i)] = static_cast<unsigned char>(v & 255);
    }
    return ttf;
}

// A font loaded for one test and unloaded after it.
struct loaded {
    Font font;
    loaded(const char *path, int size, int *cps = nullptr, int count = 0) : font(LoadFontEx(path, size, cps, count)) {}
    // Font is a plain struct, so copies taken from the member share its arrays and texture and
    // must not be used after this.
    ~loaded() { UnloadFont(font); }
};

} // namespace

TEST(textwithoutwindow, defaultfontisemptyuntilinitwindowandafterclosewindow)
{
    // Unlike the headless tests, this one opens and closes its windows itself, since it needs the
    // state before the first InitWindow.
    Font none = GetFontDefault();
    EXPECT_EQ(none.texture.id, 0u);
    EXPECT_EQ(none.glyphCount, 0);
    EXPECT_EQ(none.glyphs, nullptr);
    EXPECT_FALSE(IsFontValid(none));
    EXPECT_EQ(MeasureText("abc", 20), 0);
    Vector2 m = MeasureTextEx(none, "abc", 20, 2);
    EXPECT_EQ(m.x, 0.0f);
    EXPECT_EQ(m.y, 0.0f);
    // Drawing without a window has no frame to inspect; the check is that both calls return.
    DrawText("abc", 0, 0, 20, WHITE);
    DrawTextEx(none, "abc", Vector2{0, 0}, 20, 2, WHITE);
    Font f = LoadFontEx(DEJAVU, 20, nullptr, 0); // no window, no texture: the (empty) default font
    EXPECT_EQ(f.texture.id, 0u);
    UnloadFont(f);

    hx::setheadless(true);
    InitWindow(100, 100, "text");
    ASSERT_TRUE(IsWindowReady());
    EXPECT_TRUE(IsFontValid(GetFontDefault()));
    EXPECT_GT(MeasureText("abc", 20), 0);
    // Kept by value across CloseWindow: the struct still holds the old pointers and texture id,
    // which the checks further down rely on.
    Font fallback = GetFontDefault();
    const Vector2 size = MeasureTextEx(fallback, "abc", 20, 2);
    CloseWindow();
    EXPECT_EQ(GetFontDefault().texture.id, 0u);
    EXPECT_EQ(GetFontDefault().glyphs, nullptr);
    EXPECT_EQ(MeasureText("abc", 20), 0);

    // A copy of the default font outlives its window: unloading it frees nothing, in this
    // window or the next, and its tables stay readable.
    UnloadFont(fallback);
    InitWindow(100, 100, "text");
    ASSERT_TRUE(IsWindowReady());
    UnloadFont(fallback);
    Vector2 again = MeasureTextEx(fallback, "abc", 20, 2);
    EXPECT_EQ(again.x, size.x);
    EXPECT_EQ(again.y, size.y);
    EXPECT_EQ(MeasureTextEx(GetFontDefault(), "abc", 20, 2).x, size.x);
    CloseWindow();
    // There is no fixture here to undo setheadless, so the test resets the harness as its last
    // step.
    hx::reset();
}

TEST_F(headless, defaultfontisraylibsglyphtableandsurvivesunloadfont)
{
    Font def = GetFontDefault();
    ASSERT_TRUE(IsFontValid(def));
    EXPECT_EQ(def.baseSize, 10);
    EXPECT_EQ(def.glyphPadding, 0);
    EXPECT_EQ(def.texture.width, 128);
    EXPECT_EQ(def.texture.height, 128);
    EXPECT_EQ(def.texture.format, PIXELFORMAT_UNCOMPRESSED_GRAY_ALPHA);
    ASSERT_EQ(def.glyphCount, 224);
    // The loop indexes this string by glyph number, so a wrong length has to stop the test first.
    ASSERT_EQ(std::string(RAYLIBWIDTHS).size(), 224u);
    int line = 0;
    for (int i = 0; i < def.glyphCount; i++) {
        const int cp = 32 + i, w = RAYLIBWIDTHS[i] - '0';
        SCOPED_TRACE(cp);
        const GlyphInfo &g = def.glyphs[i];
        const Rectangle &r = def.recs[i];
        EXPECT_EQ(g.value, cp);
        // With no advance stored, measuring falls back on the rectangle's width, so the widths
        // alone decide the default font's layout.
        EXPECT_EQ(g.advanceX, 0);
        EXPECT_EQ(g.offsetX, 0);
        EXPECT_EQ(g.offsetY, 0);
        EXPECT_EQ(r.width, float(w));
        EXPECT_EQ(r.height, 10.0f);
        int n = 0;
        // At size 10 the scale is 1 and the spacing is 0, so one glyph measures exactly its
        // rectangle's width.
        EXPECT_EQ(MeasureTextEx(def, CodepointToUTF8(cp, &n), 10, 0).x, float(w));
        EXPECT_EQ(g.image.width, w);
        EXPECT_EQ(g.image.height, 10);
        EXPECT_EQ(g.image.format, PIXELFORMAT_UNCOMPRESSED_GRAY_ALPHA);
        // Laid out as raylib's atlas: rows of glyphs 11 pixels apart, a pixel between glyphs.
        if (i > 0 && r.y != def.recs[i - 1].y) line++;
        EXPECT_EQ(r.y, float(1 + 11 * line));
        // Within a row a glyph starts one pixel after the previous one ends; the first of a row
        // starts at x 1.
        EXPECT_EQ(r.x, i > 0 && r.y == def.recs[i - 1].y ? def.recs[i - 1].x + def.recs[i - 1].width + 1 : 1.0f);
        EXPECT_LT(r.x + r.width + 1, 128.0f);
        EXPECT_EQ(GetGlyphAtlasRec(def, cp).x, r.x);
        EXPECT_EQ(GetGlyphInfo(def, cp).value, cp);
    }
    EXPECT_LE(1 + 11 * line + 10, 128);
    // Every printable glyph shows something; the space, the C1 controls and the soft hyphen are
    // blank, as in raylib's atlas.
    auto inked = [&](int cp) {
        const Image &im = def.glyphs[cp - 32].image;
        int n = 0;
        for (int p = 0; p < im.width * im.height; p++) n += static_cast<const unsigned char *>(im.data)[2 * p + 1] != 0;
        return n;
    };
    // The blank range ends at 160, so it includes the no-break space as well as the C1 controls.
    // The space itself is checked after the loop.
    for (int cp = 33; cp < 256; cp++)
        if ((cp < 128 || cp > 160) && cp != 173) EXPECT_GT(inked(cp), 0) << cp;
        else EXPECT_EQ(inked(cp), 0) << cp;
    EXPECT_EQ(inked(' '), 0);

    // Both the copy taken earlier and a freshly fetched one go through UnloadFont; the drawing
    // afterwards shows that the glyphs are still usable, not just that the addresses match.
    UnloadFont(def);
    UnloadFont(GetFontDefault());
    EXPECT_TRUE(sameglyphtable(GetFontDefault(), def));
    frame f([] { DrawText("Still here", 10, 10, 20, WHITE); });
    EXPECT_GT(f.litcount(), 50);
}

TEST_F(headless, defaultfontmeasuresasraylib)
{
    std::string ascii, latin;
    for (int c = 32; c < 127; c++) ascii += char(c);
    for (int c = 160; c < 256; c++) {
        int n = 0;
        latin += CodepointToUTF8(c, &n);
    }
    // MeasureText scales by size / 10 and puts size / 10 pixels between glyphs. "iii" at 40 is
    // three glyphs of 1 pixel times 4 plus two gaps of 4, so 20. "W\nWW" at 20 takes its wider
    // line, 2 * 14 + 2 = 30. Size 5 is raised to 10, which is why "Hello, World" measures 60 at
    // both.
    struct { std::string text; int size, width; } rows[] = {
        {"welcome to vellix!", 20, 170}, {" ", 20, 6}, {ascii, 20, 1070}, {"Hello, World", 10, 60},
        {"Hello, World", 20, 120}, {"Hello, World", 5, 60}, {"iii", 40, 20}, {"W\nWW", 20, 30},
        {latin, 10, 554}, {"caf\xc3\xa9 \xe2\x82\xac", 20, 66},   // the euro sign reads as '?'
    };
    for (const auto &r : rows) EXPECT_EQ(MeasureText(r.text.c_str(), r.size), r.width) << r.text << " at " << r.size;
    const Vector2 two = MeasureTextEx(GetFontDefault(), "ab\ncde", 30, 3);
    // The second line is the wider: c, d and e are 15 pixels together, scaled by 3, with two gaps
    // of 3, so 51.
    EXPECT_FLOAT_EQ(two.x, 15 * 3 + 2 * 3);
    // The first line counts 30 and the second 30 plus the line spacing of 2, so 62.
    EXPECT_FLOAT_EQ(two.y, 30 + 32);
}

TEST_F(headless, loadedglyphmetricsarestbtruetypesasraylibcomputesthem)
{
    const int SIZE = 24;
    loaded dv(DEJAVU, SIZE);
    const Font &f = dv.font;
    ASSERT_TRUE(IsFontValid(f));
    EXPECT_FALSE(sameglyphtable(f, GetFontDefault()));
    EXPECT_EQ(f.baseSize, SIZE);
    EXPECT_EQ(f.glyphPadding, 4);
    ASSERT_EQ(f.glyphCount, 95);

    // The expected values come from stb_truetype directly, run here on the same file, so the test
    // needs no table of numbers for the font. The info points into ttf, which has to live as long
    // as it does.
    std::vector<unsigned char> ttf = bytesof(DEJAVU);
    stbtt_fontinfo info;
    ASSERT_TRUE(stbtt_InitFont(&info, ttf.data(), 0));
    float scale = stbtt_ScaleForPixelHeight(&info, float(SIZE));
    int ascent, descent, gap;
    stbtt_GetFontVMetrics(&info, &ascent, &descent, &gap);
    for (int i = 0; i < f.glyphCount; i++) {
        const int cp = 32 + i;
        SCOPED_TRACE(cp);
        const GlyphInfo &g = f.glyphs[i];
        const Rectangle &r = f.recs[i];
        int adv, lsb, x0, y0, x1, y1;
        stbtt_GetCodepointHMetrics(&info, cp, &adv, &lsb);
        stbtt_GetCodepointBitmapBox(&info, cp, scale, scale, &x0, &y0, &x1, &y1);
        EXPECT_EQ(g.value, cp);
        // The scaled advance is cut to a whole pixel, not rounded: 14.9 would give 14.
        EXPECT_EQ(g.advanceX, int(float(adv) * scale));
        if (cp == ' ') { // no outline: an empty image as wide as the advance
            EXPECT_EQ(g.offsetX, 0);
            EXPECT_EQ(g.offsetY, 0);
            EXPECT_EQ(r.width, float(g.advanceX));
            EXPECT_EQ(r.height, float(SIZE));
        } else {
            EXPECT_EQ(g.offsetX, x0);
            // y0 is measured from the baseline and is negative above it, while offsetY counts from
            // the top of the line. Adding the ascent converts one to the other: a y0 of -17 with a
            // scaled ascent of 19.1 gives 2.
            EXPECT_EQ(g.offsetY, y0 + int(float(ascent) * scale));
            EXPECT_EQ(r.width, float(x1 - x0));
            EXPECT_EQ(r.height, float(y1 - y0));
        }
        EXPECT_EQ(g.image.width, int(r.width));
        EXPECT_EQ(g.image.height, int(r.height));
        EXPECT_EQ(g.image.format, PIXELFORMAT_UNCOMPRESSED_GRAY_ALPHA);
        // Inside the atlas with the padding, and clear of every other glyph's padded box.
        EXPECT_GE(r.x, 4.0f);
        EXPECT_GE(r.y, 4.0f);
        EXPECT_LE(r.x + r.width + 4, float(f.texture.width));
        EXPECT_LE(r.y + r.height + 4, float(f.texture.height));
        // Taking only the earlier glyphs compares each pair once.
        for (int j = 0; j < i; j++) {
            const Rectangle &o = f.recs[j];
            // Two boxes are apart if they are separated on at least one axis. Both carry 4 pixels
            // of padding, so the glyphs themselves stay 8 apart: one at x 20 with width 10 needs
            // its right-hand neighbour at 38 or beyond.
            bool apart = r.x + r.width + 4 <= o.x - 4 || o.x + o.width + 4 <= r.x - 4 ||
                         r.y + r.height + 4 <= o.y - 4 || o.y + o.height + 4 <= r.y - 4;
            EXPECT_TRUE(apart) << "overlaps glyph " << 32 + j;
        }
    }

    loaded plain(DEJAVU, 0); // LoadFont's defaults: 32 pixels, code points 32..126
    EXPECT_EQ(plain.font.baseSize, 32);
    EXPECT_EQ(plain.font.glyphCount, 95);
    Font lf = LoadFont(DEJAVU);
    EXPECT_EQ(lf.baseSize, 32);
    EXPECT_EQ(lf.glyphCount, 95);
    UnloadFont(lf);

    // From memory, the file type in any case; any other type, or no data, gives the default font.
    Font mem = LoadFontFromMemory(".TTF", ttf.data(), int(ttf.size()), SIZE, nullptr, 0);
    ASSERT_EQ(mem.glyphCount, f.glyphCount);
    EXPECT_FALSE(sameglyphtable(mem, GetFontDefault()));
    for (int i = 0; i < f.glyphCount; i++) {
        EXPECT_EQ(mem.glyphs[i].advanceX, f.glyphs[i].advanceX);
        EXPECT_EQ(mem.glyphs[i].offsetY, f.glyphs[i].offsetY);
        EXPECT_EQ(mem.recs[i].width, f.recs[i].width);
    }
    UnloadFont(mem);
    // The returned fonts are not unloaded, because each is expected to be the default font itself.
    struct { const char *type; const unsigned char *data; int size; } refused[] = {
        {".png", ttf.data(), int(ttf.size())}, {nullptr, ttf.data(), int(ttf.size())},
        {".ttf", nullptr, 100}, {".ttf", ttf.data(), 0},
    };
    for (const auto &r : refused)
        EXPECT_TRUE(sameglyphtable(LoadFontFromMemory(r.type, r.data, r.size, SIZE, nullptr, 0), GetFontDefault()));
}

TEST_F(headless, fontdataandatlasesbuildafontastheloaderdoes)
{
    const int SIZE = 24;
    std::vector<unsigned char> ttf = bytesof(DEJAVU);
    loaded ref(DEJAVU, SIZE);
    const Font &f = ref.font;
    struct { int type; } types[] = {{FONT_DEFAULT}, {FONT_BITMAP}, {FONT_SDF}};
    for (const auto &t : types) {
        SCOPED_TRACE(t.type);
        // A null list and a count of 0 stand for the 95 printable ASCII characters, the set the
        // reference font was loaded with, so index i means the same glyph in both.
        GlyphInfo *glyphs = LoadFontData(ttf.data(), int(ttf.size()), SIZE, nullptr, 0, t.type);
        ASSERT_NE(glyphs, nullptr);
        for (int i = 0; i < 95; i++) {
            SCOPED_TRACE(32 + i);
            const GlyphInfo &g = glyphs[i];
            EXPECT_EQ(g.value, 32 + i);
            EXPECT_EQ(g.advanceX, f.glyphs[i].advanceX);
            // The raw glyph images have one byte a pixel; only the atlas and the loaded font use
            // gray-alpha.
            EXPECT_EQ(g.image.format, PIXELFORMAT_UNCOMPRESSED_GRAYSCALE);
            // The padding widens the image by 4 on every side and moves the offset back by 4, so
            // the outline stays where it was: a glyph 10 wide at offset 1 becomes 18 wide at
            // offset -3. The space has no outline and gets none.
            const int pad = t.type == FONT_SDF && i > 0 ? 4 : 0;   // a field reaches past the outline
            EXPECT_EQ(g.image.width, int(f.recs[i].width) + 2 * pad);
            EXPECT_EQ(g.image.height, int(f.recs[i].height) + 2 * pad);
            EXPECT_EQ(g.offsetX, f.glyphs[i].offsetX - pad);
            EXPECT_EQ(g.offsetY, f.glyphs[i].offsetY - pad);
            auto *px = static_cast<const unsigned char *>(g.image.data);
            // Splits the inked pixels into intermediate and full values. A bitmap font is
            // thresholded, so it may hold only 0 and 255.
            int partial = 0, full = 0;
            for (int p = 0; p < g.image.width * g.image.height; p++) {
                partial += px[p] != 0 && px[p] != 255;
                full += px[p] == 255;
            }
            if (t.type == FONT_BITMAP) {
                EXPECT_EQ(partial, 0);
            }
            if (i == 0) {
                EXPECT_EQ(partial + full, 0);   // the space is blank
            } else {
                EXPECT_GT(full + partial, 0);
            }
        }

        // Packed both ways: each glyph's pixels in its rectangle, apart from the others.
        for (int method : {0, 1}) {
            SCOPED_TRACE(method);
            // GenImageFontAtlas allocates this array and hands it over; it is freed at the end of
            // each round.
            Rectangle *recs = nullptr;
            Image atlas = GenImageFontAtlas(glyphs, &recs, 95, SIZE, 4, method);
            ASSERT_NE(recs, nullptr);
            ASSERT_NE(atlas.data, nullptr);
            EXPECT_EQ(atlas.format, PIXELFORMAT_UNCOMPRESSED_GRAY_ALPHA);
            // A power of two shares no bit with the number below it: 256 & 255 is 0.
            EXPECT_EQ(atlas.width & (atlas.width - 1), 0);
            // The atlas starts square, and its height may be halved when the glyphs leave the
            // lower half free.
            EXPECT_TRUE(atlas.height == atlas.width || atlas.height == atlas.width / 2);
            auto *a = static_cast<const unsigned char *>(atlas.data);
            EXPECT_EQ(a[2 * (atlas.width * atlas.height - 1) + 1], 255);   // the opaque corner
            for (int i = 0; i < 95; i++) {
                const Rectangle &r = recs[i];
                const Image &im = glyphs[i].image;
                ASSERT_EQ(r.width, float(im.width));
                ASSERT_EQ(r.height, float(im.height));
                // Compares the atlas's alpha with the glyph's gray value, pixel by pixel. With a
                // rectangle at (5, 4) in an atlas 256 wide, u 1 and v 2 fall on pixel 6 * 256 + 6
                // = 1542, whose alpha is byte 3085.
                int differ = 0;
                for (int v = 0; v < im.height; v++)
                    for (int u = 0; u < im.width; u++)
                        differ += a[2 * ((int(r.y) + v) * atlas.width + int(r.x) + u) + 1] !=
                                  static_cast<const unsigned char *>(im.data)[v * im.width + u];
                EXPECT_EQ(differ, 0) << 32 + i;
                for (int j = 0; j < i; j++) {
                    const Rectangle &o = recs[j];
                    // A rectangle without width covers no pixel and so cannot overlap anything.
                    EXPECT_TRUE(r.width == 0 || o.width == 0 || r.x + r.width <= o.x || o.x + o.width <= r.x ||
                                r.y + r.height <= o.y || o.y + o.height <= r.y);
                }
            }
            if (t.type == FONT_DEFAULT && method == 0) {
                // Put together as a font, it measures as the loaded one.
                Font built{SIZE, 95, 4, LoadTextureFromImage(atlas), recs, glyphs};
                for (const char *text : {"Hello, World", "iiWW\nx"})
                    EXPECT_EQ(MeasureTextEx(built, text, 30, 2).x, MeasureTextEx(f, text, 30, 2).x) << text;
                UnloadTexture(built.texture);
            }
            UnloadImage(atlas);
            std::free(recs);
        }
        // Released only after both packing methods, which share these glyphs.
        UnloadFontData(glyphs, 95);
    }

    int few[] = {'a', 0x4e00};
    GlyphInfo *two = LoadFontData(ttf.data(), int(ttf.size()), SIZE, few, 2, FONT_DEFAULT);
    ASSERT_NE(two, nullptr);
    EXPECT_EQ(two[1].value, 0x4e00);
    // A code point that the font lacks keeps its place in the array, with its value but no image,
    // so the indices still match the requested list.
    EXPECT_EQ(two[1].image.data, nullptr);   // not in the font
    UnloadFontData(two, 2);
    EXPECT_EQ(LoadFontData(nullptr, 100, SIZE, nullptr, 0, FONT_DEFAULT), nullptr);
    // The first 3000 bytes keep the start of the file but not all its tables, and the loader has
    // to refuse them.
    EXPECT_EQ(LoadFontData(ttf.data(), 3000, SIZE, nullptr, 0, FONT_DEFAULT), nullptr);
    Rectangle *recs = nullptr;
    EXPECT_EQ(GenImageFontAtlas(nullptr, &recs, 10, SIZE, 4, 0).data, nullptr);
    // With no glyphs the out-parameter stays null, so the caller has nothing to free.
    EXPECT_EQ(recs, nullptr);
}

TEST_F(headless, chosencodepointsandtheglyphindexfallback)
{
    int cps[] = {'A', 0x20ac, 0x4e00, 'B'}; // U+4E00 is not in DejaVu Sans
    loaded few(DEJAVU, 20, cps, 4);
    const Font &f = few.font;
    ASSERT_EQ(f.glyphCount, 4);
    // The glyphs keep the order of the request and are not sorted by code point.
    for (int i = 0; i < 4; i++) EXPECT_EQ(f.glyphs[i].value, cps[i]);
    EXPECT_GT(f.glyphs[1].advanceX, 0);
    // The missing character still occupies index 2, but adds neither advance nor width to a text.
    EXPECT_EQ(f.glyphs[2].advanceX, 0);
    EXPECT_EQ(f.recs[2].width, 0.0f);

    Font def = GetFontDefault();
    struct row { const Font *font; int cp; int index; };
    // The default font starts at code point 32, so 'a' is at 97 - 32 = 65 and the fallback '?' at
    // 31.
    const row rows[] = {
        {&f, 'B', 3}, {&f, 0x20ac, 1},
        {&f, 'Z', 0},                                   // no '?' in the font: glyph 0
        {&def, 'a', 'a' - 32}, {&def, 0xe9, 0xe9 - 32}, {&def, 0x85, 0x85 - 32},
        {&def, 0x20ac, '?' - 32}, {&def, -5, '?' - 32}, // missing: '?'
    };
    for (const row &r : rows) EXPECT_EQ(GetGlyphIndex(*r.font, r.cp), r.index) << std::hex << r.cp;
    // The 0 for a font without glyphs looks like a valid index, so a caller has to check
    // glyphCount before using it.
    EXPECT_EQ(GetGlyphIndex(Font{}, 'a'), 0);
}

namespace {
// raylib's search, written out: the first glyph of the code point, else its last '?', else 0.
int searched(const Font &f, int cp)
{
    // For the values '?', 'b', 'a', 'b', '?' the code point 'b' gives 1 and a missing one gives 4,
    // the last '?'. Asked for '?' itself, the search stops at the first and gives 0.
    int fallback = 0;
    for (int i = 0; i < f.glyphCount; i++) {
        if (f.glyphs[i].value == cp) return i;
        if (f.glyphs[i].value == '?') fallback = i;
    }
    return fallback;
}
} // namespace

// The lookup answers as raylib's search for every code point that can be asked, in fonts with
// duplicates, several '?' or none, far code points and negative ones; and it follows the glyph
// array when a program rewrites it, frees it or puts another one at the same address.
TEST_F(headless, glyphlookupanswersasraylibssearch)
{
    // Edges worth asking one by one: both sides of the ASCII, Latin-1 and Unicode limits, and the
    // extremes of int, where index arithmetic could overflow.
    const int probes[] = {0, 1, 31, 32, '?', 'a', 0x7f, 0xff, 0x100, 0x4e00, 0x1f600, 0x10ffff, 0x110000, -1, -63,
                          INT_MIN, INT_MAX};
    // Compares the library with the plain search over a whole range, over each glyph's own value
    // and over the probes. An ASSERT_ in here leaves only the lambda, so the test goes on with its
    // next step after a mismatch.
    auto agrees = [&](const Font &f, const char *what) {
        for (int cp = -300; cp < 0x3000; cp++) ASSERT_EQ(GetGlyphIndex(f, cp), searched(f, cp)) << what << " " << cp;
        for (int i = 0; i < f.glyphCount; i++)
            ASSERT_EQ(GetGlyphIndex(f, f.glyphs[i].value), searched(f, f.glyphs[i].value)) << what << " glyph " << i;
        for (int cp : probes) ASSERT_EQ(GetGlyphIndex(f, cp), searched(f, cp)) << what << " " << cp;
    };
    agrees(GetFontDefault(), "default font");

    std::vector<GlyphInfo> g(40);
    // These values lie above the range that agrees sweeps, so it is the loop over the font's own
    // glyphs that finds them.
    for (int i = 0; i < 40; i++) g[size_t(i)].value = 0x4e00 + 37 * i;   // no '?' at all: glyph 0
    Font f{};
    // f points into the vector: later writes to g show through f without any call that tells the
    // library, and g must not be resized.
    f.glyphs = g.data();
    f.glyphCount = 40;
    agrees(f, "far code points");
    g[3].value = g[9].value = g[30].value = '?';                         // several: the last one
    g[5].value = g[20].value = 'x';                                      // twice: the first one
    // Glyph 0 already holds 0x4e00, so the answer for it stays 0 in spite of the two later copies.
    g[6].value = g[21].value = 0x4e00;
    g[7].value = -63;
    g[8].value = INT_MIN;
    agrees(f, "rewritten in place");
    // The answer for 'x' has to move from 5 to 20, though the address and the count are the same
    // as before.
    g[5].value = 'z';               // the first 'x' goes, and first, middle and last stay: the hit is checked
    agrees(f, "rewritten again");

    // Another array at the same address and of the same size, as a stack frame gives one.
    std::vector<GlyphInfo> other(40);
    for (int i = 0; i < 40; i++) other[size_t(i)].value = 'A' + i;
    // Copying element by element keeps g's storage, so the pointer in f stays valid and only the
    // contents change.
    std::copy(other.begin(), other.end(), g.begin());
    agrees(f, "another array at the address");
    Font half = f;
    // Both fonts share one address, so the count has to matter too: 'a' is at index 32, which f
    // finds, while half ends at 20 and has to answer 0.
    half.glyphCount = 20;                                                // a copy that counts fewer
    agrees(half, "fewer glyphs");
    agrees(f, "all again");

    // A loaded font freed, and the next one loaded wherever malloc puts it.
    for (int round = 0; round < 3; round++) {
        int cps[] = {'?', 'b', 'a', 0x20ac, 'b', '?', 0x4e01, 'c', 'd', 'e'};
        // The first round has '?' at 0 and 5, the later ones only at 5. An answer remembered from
        // the freed font would therefore show when the next array lands at the same address.
        cps[0] = round ? 'q' : '?';
        Font l = LoadFontEx(DEJAVU, 10, cps, 10);
        ASSERT_EQ(l.glyphCount, 10);
        agrees(l, "loaded");
        UnloadFont(l);
    }
}

TEST_F(headless, measuretextexisthewidestlineplusspacingandlinesbyfontsize)
{
    loaded dv(DEJAVU, 24);
    Font def = GetFontDefault();
    // Text, its lines as code points (unknown and malformed ones read as '?'), size, spacing.
    struct row {
        const char *text;
        std::vector<std::vector<int>> lines;
        float size, spacing;
    };
    // The lines spell out what decoding should give, byte faults included: a lone 0xff reads as
    // one '?', and the two bytes of a cut-off sequence as two. A trailing line feed adds an empty
    // line, which counts for the height.
    const row rows[] = {
        {"Hello", {{'H', 'e', 'l', 'l', 'o'}}, 20, 2},
        {"iiiiiiii\nWW", {{'i', 'i', 'i', 'i', 'i', 'i', 'i', 'i'}, {'W', 'W'}}, 48, 3},
        {"WW\nWW W\nx", {{'W', 'W'}, {'W', 'W', ' ', 'W'}, {'x'}}, 24, 1.5f},
        {"\xc3\xa9\xe2\x82\xac\xff!", {{0xe9, 0x20ac, '?', '!'}}, 30, 0},
        {"ab\n", {{'a', 'b'}, {}}, 16, 4},
        {"\xe2\x82", {{'?', '?'}}, 24, 1},
    };
    for (const Font *font : {&def, &dv.font}) {
        for (const row &r : rows) {
            SCOPED_TRACE(r.text);
            // The widest line and the longest by count are tracked apart, since they can be
            // different lines. In the default font "iiiiiiii\nWW" at 48 has its width from WW, 14
            // * 4.8 = 67.2, and its gaps from the eight i's, 7 * 3 = 21, so 88.2 in all.
            float widest = 0;
            size_t most = 0;
            for (const auto &line : r.lines) {
                float w = 0;
                for (int cp : line) w += advanceof(*font, cp);
                widest = std::max(widest, w);
                most = std::max(most, line.size());
            }
            Vector2 m = MeasureTextEx(*font, r.text, r.size, r.spacing);
            // The spacing is added in pixels and not scaled with the font.
            EXPECT_NEAR(m.x, widest * (r.size / float(font->baseSize)) + float(int(most) - 1) * r.spacing, 1e-3);
            EXPECT_FLOAT_EQ(m.y, r.size + float(r.lines.size() - 1) * (r.size + 2));
        }
    }

    EXPECT_FLOAT_EQ(MeasureTextEx(def, "a\nb", 20, 1).y, 20 + 20 + 2);
    {
        // The inner block ends the guard, so the later checks run at the default spacing again.
        linespacing ls(7);
        EXPECT_FLOAT_EQ(MeasureTextEx(def, "a\nb", 20, 1).y, 20 + 20 + 7);
        // The empty middle line counts like the others: 10 + 2 * 17 = 44.
        EXPECT_FLOAT_EQ(MeasureTextEx(dv.font, "a\n\nb", 10, 1).y, 10 + 2 * (10 + 7));
    }

    // Nothing to measure: no texture, no string, an empty string, no glyph table.
    Font notable = def;
    notable.glyphs = nullptr;
    Font noglyphs = def;
    noglyphs.glyphCount = 0;
    struct empty { Font font; const char *text; };
    const empty empties[] = {{Font{}, "abc"}, {def, ""}, {def, nullptr}, {notable, "abc"}, {noglyphs, "abc"}};
    for (const empty &e : empties) {
        Vector2 m = MeasureTextEx(e.font, e.text, 20, 2);
        EXPECT_EQ(m.x, 0.0f);
        EXPECT_EQ(m.y, 0.0f);
    }
}

TEST_F(headless, measuretextraisesthesizetotenandspacesbyatenth)
{
    const char *text = "Spacing of MeasureText";
    struct row { int size, effective, spacing; };
    // Sizes below 10 count as 10, and the spacing is an integer division by ten: 19 gives 1 and 35
    // gives 3.
    const row rows[] = {{1, 10, 1}, {9, 10, 1}, {10, 10, 1}, {19, 19, 1}, {20, 20, 2}, {35, 35, 3}};
    for (const row &r : rows) {
        float want = MeasureTextEx(GetFontDefault(), text, float(r.effective), float(r.spacing)).x;
        // MeasureText returns an int, so the float width is cut, not rounded.
        EXPECT_EQ(MeasureText(text, r.size), int(want)) << r.size;
    }
    EXPECT_EQ(MeasureText("", 20), 0);
    EXPECT_EQ(MeasureText(nullptr, 20), 0);
}

TEST_F(headless, afontwithouttexturedrawsinthedefaultfont)
{
    const Vector2 at{50, 60};
    frame empty([&] { DrawTextEx(Font{}, "Hi, you!", at, 20, 2, WHITE); });
    frame def([&] { DrawTextEx(GetFontDefault(), "Hi, you!", at, 20, 2, WHITE); });
    frame text([&] { DrawText("Hi, you!", 50, 60, 20, WHITE); }); // spacing 20 / 10
    // Makes sure there is something to compare, as two blank frames would be equal as well.
    EXPECT_GT(def.litcount(), 100);
    EXPECT_TRUE(empty.px == def.px);
    EXPECT_TRUE(text.px == def.px);
    Vector2 m = MeasureTextEx(GetFontDefault(), "Hi, you!", 20, 2);
    // Ties drawing to measuring: every lit pixel has to lie in the box that MeasureTextEx reports,
    // give or take one pixel.
    for (int y = 0; y < def.h; y++)
        for (int x = 0; x < def.w; x++)
            if (def.lit(x, y)) {
                EXPECT_TRUE(x >= at.x - 1 && x <= at.x + m.x + 1 && y >= at.y - 1 && y <= at.y + m.y + 1)
                    << x << "," << y;
            }
}

TEST_F(headless, alinefeeddrawsthenextlinefontsizepluslinespacinglower)
{
    loaded dv(DEJAVU, 24);
    for (int spacing : {2, 9}) {
        linespacing ls(spacing);
        // The list holds copies that share the arrays of dv, which has to outlive the loop.
        for (const Font &f : {dv.font, GetFontDefault()}) {
            frame one([&] { DrawTextEx(f, "Hg", Vector2{40, 30}, 30, 1, WHITE); });
            frame two([&] { DrawTextEx(f, "\nHg", Vector2{40, 30}, 30, 1, WHITE); });
            ASSERT_GT(one.litcount(), 30);
            const int dy = 30 + spacing;
            int differ = 0;
            // The second frame has to be the first moved down by dy, which is 32 or 39. For the
            // top rows this asks for a row above the frame, such as -32 at y 0, so the check
            // depends on at() answering outside the frame.
            for (int y = 0; y < two.h; y++)
                for (int x = 0; x < two.w; x++) differ += !(two.at(x, y) == one.at(x, y - dy));
            EXPECT_EQ(differ, 0) << "line spacing " << spacing;
        }
    }
}

TEST_F(headless, glyphslandintheirboxesandnowhereelse)
{
    loaded dv(DEJAVU, 32);
    const Font &f = dv.font;
    const char *text = "HIj";
    // Size, spacing, position; at the base size the boxes are exact, scaled they may blur by a pixel.
    struct row { float size, spacing; Vector2 at; };
    const row rows[] = {{32, 0, {100, 50}}, {32, 5, {10, 200}}, {64, 3, {20, 300}}, {16, 1, {300, 20}}};
    for (const row &r : rows) {
        SCOPED_TRACE(r.size);
        const float scale = r.size / 32.0f;
        // At the base size texels fall on whole pixels; at other sizes filtering can spread a
        // glyph's edge by one.
        const int tol = r.size == 32 ? 0 : 1;
        frame fr([&] { DrawTextEx(f, text, r.at, r.size, r.spacing, WHITE); });
        struct box { float x0, y0, x1, y1; };
        std::vector<box> boxes;
        // x is the pen position. It moves on by the scaled advance plus the unscaled spacing: at
        // size 64 with spacing 3, an advance of 20 moves it by 43.
        float x = r.at.x;
        for (const char *c = text; *c; c++) {
            const int i = GetGlyphIndex(f, *c);
            const GlyphInfo &g = f.glyphs[i];
            float bx = x + float(g.offsetX) * scale, by = r.at.y + float(g.offsetY) * scale;
            boxes.push_back({bx, by, bx + f.recs[i].width * scale, by + f.recs[i].height * scale});
            x += float(g.advanceX) * scale + r.spacing;
        }
        for (const box &b : boxes) {
            int n = 0;
            // Rounds outwards, so pixels that a box covers only in part are searched too.
            for (int y = int(b.y0); y < int(std::ceil(b.y1)); y++)
                for (int xx = int(b.x0); xx < int(std::ceil(b.x1)); xx++) n += fr.lit(xx, y);
            EXPECT_GT(n, 0) << "nothing drawn in a glyph's box";
        }
        int outside = 0;
        for (int y = 0; y < fr.h; y++)
            for (int xx = 0; xx < fr.w; xx++) {
                if (!fr.lit(xx, y)) continue;
                // A pixel covers xx to xx + 1, so both its edges are held against the box. The
                // half pixel allows for box edges at fractional positions; tol comes on top of it
                // for scaled text.
                bool in = false;
                for (const box &b : boxes)
                    in = in || (xx >= b.x0 - float(tol) - 0.5f && xx + 1 <= b.x1 + float(tol) + 0.5f &&
                                y >= b.y0 - float(tol) - 0.5f && y + 1 <= b.y1 + float(tol) + 0.5f);
                outside += !in;
            }
        EXPECT_EQ(outside, 0);
    }
}

TEST_F(headless, callsarerecordedwiththeirargumentsanddrawtextonlyasitself)
{
    // Declared outside the lambda so that the checks below can use the texture id of the font
    // drawn with.
    Font def{};
    auto drawing = [&] {
        // Fetched inside the frame on purpose, so that GetFontDefault is itself among the recorded
        // queries.
        def = GetFontDefault();
        DrawText("Hi", 3, 4, 5, RED);
        DrawTextEx(def, "a\nb", Vector2{1.5f, 2}, 20, 1, BLUE);
        MeasureTextEx(Font{}, "xy", 12, 0.5f);
        GetGlyphIndex(def, 'x');
        SetTextLineSpacing(2);
    };
    // Leaves out the calls that frame itself makes around the drawing, so only the test's own
    // calls remain.
    auto namesof = [] {
        std::string names;
        for (const hx::call &c : hx::lastframe())
            if (c.name != "BeginDrawing" && c.name != "ClearBackground" && c.name != "EndDrawing" &&
                c.name != "UnloadImage")   // the last frame's copy
                names += c.name + " ";
        return names;
    };
    frame plain(drawing);
    EXPECT_EQ(namesof(), "DrawText DrawTextEx SetTextLineSpacing ") << "queries are left out by default";
    hx::setrecordqueries(true);
    frame fr(drawing);
    // Recording queries is a harness setting that outlasts the frame, so it is switched off before
    // the checks.
    hx::setrecordqueries(false);
    EXPECT_TRUE(plain.px == fr.px);
    std::vector<hx::call> calls;
    for (const hx::call &c : hx::lastframe())
        if (c.name != "BeginDrawing" && c.name != "ClearBackground" && c.name != "EndDrawing" && c.name != "UnloadImage")
            calls.push_back(c);
    ASSERT_EQ(namesof(), "GetFontDefault DrawText DrawTextEx MeasureTextEx GetGlyphIndex SetTextLineSpacing ");
    // Drops GetFontDefault, so that index 0 is the DrawText call.
    calls.erase(calls.begin());
    EXPECT_EQ(calls[0].name, "DrawText");
    EXPECT_EQ(calls[0].text, "Hi");
    // Position, size and then the four channels of RED. The size is recorded as passed, 5,
    // although the text is drawn at 10.
    EXPECT_EQ(calls[0].nums, (std::vector<double>{3, 4, 5, 230, 41, 55, 255}));
    EXPECT_EQ(calls[1].name, "DrawTextEx");
    EXPECT_EQ(calls[1].text, "a\nb");
    // A font is recorded by its texture id, followed by position, size, spacing and colour.
    EXPECT_EQ(calls[1].nums, (std::vector<double>{double(def.texture.id), 1.5, 2, 20, 1, 0, 121, 241, 255}));
    EXPECT_EQ(calls[2].name, "MeasureTextEx");
    // The leading 0 is the texture id of the empty font.
    EXPECT_EQ(calls[2].nums, (std::vector<double>{0, 12, 0.5}));
    EXPECT_EQ(calls[3].args, "GetGlyphIndex(" + std::to_string(def.texture.id) + ", 120)");
    EXPECT_EQ(calls[4].name, "SetTextLineSpacing");

    // Without rasterising, the calls are kept and the frame stays as it was.
    hx::setrasterise(false);
    frame off([&] { DrawText("Hidden", 100, 100, 30, WHITE); });
    // Switched back on before the checks, so that a failure cannot leave it off.
    hx::setrasterise(true);
    EXPECT_TRUE(off.px == fr.px);
    EXPECT_EQ(hx::named(hx::lastframe(), "DrawText").size(), 1u);
}

TEST_F(headless, anunreadablefontfileisemptyandabrokenoneisthedefaultfont)
{
    std::vector<unsigned char> ttf = bytesof(DEJAVU);
    std::vector<unsigned char> junk(5000);
    // A fixed formula gives the same bytes on every run, so a failure can be repeated.
    for (size_t i = 0; i < junk.size(); i++) junk[i] = static_cast<unsigned char>(i * 7919 % 251);
    std::vector<unsigned char> header(ttf.begin(), ttf.begin() + 12); // a table directory cut off
    std::vector<unsigned char> cut(ttf.begin(), ttf.begin() + 3000);  // tables cut off
    writefile(tmppath("text-empty.ttf"), {});
    writefile(tmppath("text-junk.ttf"), junk);
    writefile(tmppath("text-header.ttf"), header);
    writefile(tmppath("text-cut.ttf"), cut);
    // A complete font under another extension: LoadFontEx refuses it by its type, while LoadFont
    // takes the image route and finds no image.
    writefile(tmppath("text-wrongkind.png"), ttf);
    // As raylib: a file that cannot be read gives an empty font; one that is read but is no
    // font the loader knows gives the default font. LoadFont reads any name but .ttf and .otf
    // as an image of a sprite font.
    enum result { empty, deffont };
    struct { std::string file; result font, fontex; } rows[] = {
        {tmppath("text-missing.ttf"), empty, empty}, {tmppath("text-empty.ttf"), empty, empty},
        {tmppath(""), empty, empty},                 {"", empty, empty},
        {tmppath("text-junk.ttf"), deffont, deffont}, {tmppath("text-header.ttf"), deffont, deffont},
        {tmppath("text-cut.ttf"), deffont, deffont}, {tmppath("text-wrongkind.png"), empty, deffont},
    };
    Font def = GetFontDefault();
    for (const auto &r : rows) {
        SCOPED_TRACE(r.file);
        capturestdout out;
        Font a = LoadFont(r.file.c_str());
        Font b = LoadFontEx(r.file.c_str(), 20, nullptr, 0);
        // Taken before the checks. The log covers both loads together, so the test asks for at
        // least one warning per file, not one per call.
        std::string log = out.take();
        for (auto [font, want] : {std::pair{a, r.font}, std::pair{b, r.fontex}}) {
            if (want == deffont) EXPECT_TRUE(sameglyphtable(font, def));
            else {
                EXPECT_EQ(font.texture.id, 0u);
                EXPECT_EQ(font.glyphs, nullptr);
                EXPECT_FALSE(IsFontValid(font));
                EXPECT_EQ(MeasureTextEx(font, "measures nothing", 20, 1).x, 0.0f);
            }
        }
        EXPECT_NE(log.find("WARNING: "), std::string::npos) << log;
        // Unloading has to be harmless for an empty font as well as for the default one, which the
        // later rows still compare against.
        UnloadFont(a);
        UnloadFont(b);
    }
    EXPECT_EQ(LoadFont(nullptr).texture.id, 0u);
    EXPECT_TRUE(sameglyphtable(LoadFontEx(DEJAVU, 5000, nullptr, 0), def)); // far too large to rasterise
    // Every code point once, each a glyph that claims a box of 7700 pixels: an atlas of half a
    // million rows, refused before its height leaves the int range.
    writefile(tmppath("text-bigw.ttf"), withbox(ttf, 'W', -9000, 9000));
    // 1,114,112 requests for the same glyph; what matters is their number, and each claims the
    // enlarged box.
    std::vector<int> ws(0x110000, 'W');
    EXPECT_TRUE(sameglyphtable(LoadFontEx(tmppath("text-bigw.ttf").c_str(), 1024, ws.data(), int(ws.size())), def));
    // After all the refusals the shared default font still has to be whole.
    EXPECT_TRUE(IsFontValid(GetFontDefault()));
    EXPECT_GT(MeasureText("still measured", 20), 0);
}

TEST_F(headless, badfontsandstringsdrawnothingandneverbreak)
{
    Font def = GetFontDefault();
    Font notable = def;
    notable.glyphs = nullptr;
    Font norecs = def;
    norecs.recs = nullptr;
    Font noglyphs = def;
    noglyphs.glyphCount = 0;
    Font nosize = def;
    nosize.baseSize = 0;
    frame fr([&] {
        for (const Font &f : {notable, norecs, noglyphs, nosize}) {
            DrawTextEx(f, "abc", Vector2{10, 10}, 20, 1, WHITE);
            EXPECT_EQ(MeasureTextEx(f, "abc", 20, 1).x, 0.0f);
            // The lookup needs only the glyph array and the count, so the fonts without rectangles
            // or base size still find 'a' at 65, while the other two give 0.
            EXPECT_EQ(GetGlyphIndex(f, 'a'), f.glyphs && f.glyphCount > 0 ? 'a' - 32 : 0);
        }
        DrawTextEx(def, nullptr, Vector2{10, 10}, 20, 1, WHITE);
        DrawText(nullptr, 10, 10, 20, WHITE);
        // NaN fails every comparison and 1e30 does not fit an int, so such values have to be
        // stopped before they become pixel coordinates. All these calls share one frame, which
        // must stay blank.
        DrawTextEx(def, "nan", Vector2{NAN, 10}, 20, 1, WHITE);
        DrawTextEx(def, "nan", Vector2{10, 10}, NAN, 1, WHITE);
        DrawTextEx(def, "huge", Vector2{10, 10}, 1e30f, 1, WHITE);
    });
    EXPECT_EQ(fr.litcount(), 0);

    // Cut-off and stray UTF-8 bytes read as '?' and never run past the end.
    const char *broken[] = {"\xe2\x82", "\xf0\x9f\x98", "\xc3", "\x80\xbf", "\xff\xfe", "a\xf0"};
    for (const char *s : broken) {
        frame one([&] { DrawTextEx(def, s, Vector2{10, 10}, 20, 1, WHITE); });
        // A damaged string still draws and measures something, since the bad bytes become '?' and
        // are not dropped.
        EXPECT_GT(one.litcount(), 0);
        EXPECT_GT(MeasureTextEx(def, s, 20, 1).x, 0.0f);
    }
    UnloadFont(Font{});
    EXPECT_TRUE(IsFontValid(GetFontDefault()));
}

// A loaded font's glyphs are sampled as raylib samples them, linear or not, at a fractional
// place and at another size than the font's: the red channel of the inkiest row of "Wag" in black
// on white, as raylib 5.5 draws it on Mesa (read from its window).
TEST_F(headless, loadedglyphsaresampledatraylibsphase)
{
    loaded dv(DEJAVU, 32);
    // y is the pixel row read, from the first column, and reds the expected values from there
    // rightwards: 255 is bare background and 0 full ink.
    struct row {
        float size;
        int filter, y, from;
        std::vector<int> reds;
    };
    const row rows[] = {
        {32, TEXTURE_FILTER_BILINEAR, 21, 11, {255, 149, 31, 2, 154, 244, 255, 255, 255, 182, 45, 36, 194, 150, 32, 72, 209, 255}},
        {40, TEXTURE_FILTER_BILINEAR, 24, 11, {255, 219, 110, 17, 1, 96, 219, 255, 255, 255, 255, 224, 129, 19, 42, 152, 219, 112, 17, 60}},
        {40, TEXTURE_FILTER_POINT, 24, 12, {255, 141, 0, 0, 0, 184, 255, 255, 255, 255, 255, 113, 0, 88, 88, 255, 142, 0, 66, 66}},
    };
    for (const row &r : rows) {
        SCOPED_TRACE(testing::Message() << "size " << r.size << " filter " << r.filter);
        // The filter belongs to the texture and stays set from row to row, so each row sets its
        // own.
        SetTextureFilter(dv.font.texture, r.filter);
        frame f([&] {
            // The white ground comes first, since black text shows only against it.
            DrawRectangle(0, 0, 500, 500, WHITE);
            DrawTextEx(dv.font, "Wag", {10.3f, 10.6f}, r.size, 1, BLACK);
        });
        std::vector<int> reds;
        for (int x = r.from; x < r.from + int(r.reds.size()); x++) reds.push_back(f.at(x, r.y).r);
        EXPECT_EQ(reds, r.reds);
    }
}
