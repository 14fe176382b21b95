// Fonts and text of the offline backend: glyph metrics as stb_truetype gives them, the measuring
// formula over the glyph table, and where the drawn glyphs land, by pixels.
#include "vxtest.hpp"

#include <stb/stb_truetype.h>

#include <climits>
#include <cmath>
#include <fstream>
#include <functional>
#include <iterator>
#include <string>
#include <vector>

namespace hx = vellix::harness;

namespace {

const char *const DEJAVU = VELLIX_TEST_DEJAVU;

// Sets the line spacing for one test and puts raylib's default back.
struct linespacing {
    explicit linespacing(int n) { SetTextLineSpacing(n); }
    ~linespacing() { SetTextLineSpacing(2); }
};

// The pixels of one frame drawn on black.
struct frame {
    int w = 0, h = 0;
    std::vector<Color> px;
    explicit frame(const std::function<void()> &draw)
    {
        BeginDrawing();
        ClearBackground(BLACK);
        draw();
        EndDrawing();
        Image img = hx::framecopy();
        w = img.width;
        h = img.height;
        auto *p = static_cast<const Color *>(img.data);
        px.assign(p, p + static_cast<size_t>(w) * h);
        UnloadImage(img);
    }
    Color at(int x, int y) const
    {
        return (x < 0 || y < 0 || x >= w || y >= h) ? BLACK : px[static_cast<size_t>(y) * w + x];
    }
    bool lit(int x, int y) const { Color c = at(x, y); return c.r || c.g || c.b; }
    int litcount() const
    {
        int n = 0;
        for (int y = 0; y < h; y++)
            for (int x = 0; x < w; x++) n += lit(x, y);
        return n;
    }
};

bool sameglyphtable(const Font &a, const Font &b)
{
    return a.texture.id == b.texture.id && a.glyphs == b.glyphs && a.recs == b.recs;
}

float advanceof(const Font &f, int cp)
{
    int i = GetGlyphIndex(f, cp);
    return f.glyphs[i].advanceX > 0 ? float(f.glyphs[i].advanceX) : f.recs[i].width + float(f.glyphs[i].offsetX);
}

std::vector<unsigned char> bytesof(const char *path)
{
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

void writefile(const std::string &path, const std::vector<unsigned char> &bytes)
{
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char *>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
}

// ttf with the outline box of the glyph of cp set to lo..hi font units on both axes.
std::vector<unsigned char> withbox(std::vector<unsigned char> ttf, int cp, int lo, int hi)
{
    stbtt_fontinfo info;
    if (!stbtt_InitFont(&info, ttf.data(), 0)) return {};
    const int g = stbtt_FindGlyphIndex(&info, cp);
    auto be = [&](size_t at, int n) {
        size_t v = 0;
        for (int i = 0; i < n; i++) v = v << 8 | ttf[at + size_t(i)];
        return v;
    };
    const size_t loca = size_t(info.loca), glyph = size_t(info.glyf) + (info.indexToLocFormat == 0
                                                                             ? 2 * be(loca + 2 * size_t(g), 2)
                                                                             : be(loca + 4 * size_t(g), 4));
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
    ~loaded() { UnloadFont(font); }
};

} // namespace

TEST(textwithoutwindow, defaultfontisemptyuntilinitwindowandafterclosewindow)
{
    Font none = GetFontDefault();
    EXPECT_EQ(none.texture.id, 0u);
    EXPECT_EQ(none.glyphCount, 0);
    EXPECT_EQ(none.glyphs, nullptr);
    EXPECT_FALSE(IsFontValid(none));
    EXPECT_EQ(MeasureText("abc", 20), 0);
    Vector2 m = MeasureTextEx(none, "abc", 20, 2);
    EXPECT_EQ(m.x, 0.0f);
    EXPECT_EQ(m.y, 0.0f);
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
    Font fallback = LoadFont(nullptr);   // the default font, as a failed load gives it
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
    hx::reset();
}

TEST_F(headless, defaultfontisdejavusansat32pixelsandsurvivesunloadfont)
{
    Font def = GetFontDefault();
    ASSERT_TRUE(IsFontValid(def));
    EXPECT_NE(def.texture.id, 0u);
    EXPECT_EQ(def.baseSize, 32);
    ASSERT_EQ(def.glyphCount, 95 + 96);
    for (int i = 0; i < def.glyphCount; i++) EXPECT_EQ(def.glyphs[i].value, i < 95 ? 32 + i : 160 + i - 95);

    // The same metrics as DejaVu Sans loaded from its file at 32 pixels.
    loaded dv(DEJAVU, 32);
    ASSERT_TRUE(IsFontValid(dv.font));
    for (int i = 0; i < 95; i++) {
        SCOPED_TRACE(def.glyphs[i].value);
        EXPECT_EQ(def.glyphs[i].advanceX, dv.font.glyphs[i].advanceX);
        EXPECT_EQ(def.glyphs[i].offsetX, dv.font.glyphs[i].offsetX);
        EXPECT_EQ(def.glyphs[i].offsetY, dv.font.glyphs[i].offsetY);
        EXPECT_EQ(def.recs[i].width, dv.font.recs[i].width);
        EXPECT_EQ(def.recs[i].height, dv.font.recs[i].height);
    }

    UnloadFont(def);
    UnloadFont(GetFontDefault());
    EXPECT_TRUE(sameglyphtable(GetFontDefault(), def));
    frame f([] { DrawText("Still here", 10, 10, 20, WHITE); });
    EXPECT_GT(f.litcount(), 50);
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
        EXPECT_EQ(g.advanceX, int(float(adv) * scale));
        if (cp == ' ') { // no outline: an empty image as wide as the advance
            EXPECT_EQ(g.offsetX, 0);
            EXPECT_EQ(g.offsetY, 0);
            EXPECT_EQ(r.width, float(g.advanceX));
            EXPECT_EQ(r.height, float(SIZE));
        } else {
            EXPECT_EQ(g.offsetX, x0);
            EXPECT_EQ(g.offsetY, y0 + int(float(ascent) * scale));
            EXPECT_EQ(r.width, float(x1 - x0));
            EXPECT_EQ(r.height, float(y1 - y0));
        }
        EXPECT_EQ(g.image.width, int(r.width));
        EXPECT_EQ(g.image.height, int(r.height));
        // Inside the atlas with the padding, and clear of every other glyph's padded box.
        EXPECT_GE(r.x, 4.0f);
        EXPECT_GE(r.y, 4.0f);
        EXPECT_LE(r.x + r.width + 4, float(f.texture.width));
        EXPECT_LE(r.y + r.height + 4, float(f.texture.height));
        for (int j = 0; j < i; j++) {
            const Rectangle &o = f.recs[j];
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
}

TEST_F(headless, chosencodepointsandtheglyphindexfallback)
{
    int cps[] = {'A', 0x20ac, 0x4e00, 'B'}; // U+4E00 is not in DejaVu Sans
    loaded few(DEJAVU, 20, cps, 4);
    const Font &f = few.font;
    ASSERT_EQ(f.glyphCount, 4);
    for (int i = 0; i < 4; i++) EXPECT_EQ(f.glyphs[i].value, cps[i]);
    EXPECT_GT(f.glyphs[1].advanceX, 0);
    EXPECT_EQ(f.glyphs[2].advanceX, 0);
    EXPECT_EQ(f.recs[2].width, 0.0f);

    Font def = GetFontDefault();
    struct row { const Font *font; int cp; int index; };
    const row rows[] = {
        {&f, 'B', 3}, {&f, 0x20ac, 1},
        {&f, 'Z', 0},                                   // no '?' in the font: glyph 0
        {&def, 'a', 'a' - 32}, {&def, 0xe9, 95 + 0xe9 - 160},
        {&def, 0x20ac, '?' - 32}, {&def, -5, '?' - 32}, // missing: '?'
    };
    for (const row &r : rows) EXPECT_EQ(GetGlyphIndex(*r.font, r.cp), r.index) << std::hex << r.cp;
    EXPECT_EQ(GetGlyphIndex(Font{}, 'a'), 0);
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
            float widest = 0;
            size_t most = 0;
            for (const auto &line : r.lines) {
                float w = 0;
                for (int cp : line) w += advanceof(*font, cp);
                widest = std::max(widest, w);
                most = std::max(most, line.size());
            }
            Vector2 m = MeasureTextEx(*font, r.text, r.size, r.spacing);
            EXPECT_NEAR(m.x, widest * (r.size / float(font->baseSize)) + float(int(most) - 1) * r.spacing, 1e-3);
            EXPECT_FLOAT_EQ(m.y, r.size + float(r.lines.size() - 1) * (r.size + 2));
        }
    }

    EXPECT_FLOAT_EQ(MeasureTextEx(def, "a\nb", 20, 1).y, 20 + 20 + 2);
    {
        linespacing ls(7);
        EXPECT_FLOAT_EQ(MeasureTextEx(def, "a\nb", 20, 1).y, 20 + 20 + 7);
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
    const row rows[] = {{1, 10, 1}, {9, 10, 1}, {10, 10, 1}, {19, 19, 1}, {20, 20, 2}, {35, 35, 3}};
    for (const row &r : rows) {
        float want = MeasureTextEx(GetFontDefault(), text, float(r.effective), float(r.spacing)).x;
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
    EXPECT_GT(def.litcount(), 100);
    EXPECT_TRUE(empty.px == def.px);
    EXPECT_TRUE(text.px == def.px);
    Vector2 m = MeasureTextEx(GetFontDefault(), "Hi, you!", 20, 2);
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
        for (const Font &f : {dv.font, GetFontDefault()}) {
            frame one([&] { DrawTextEx(f, "Hg", Vector2{40, 30}, 30, 1, WHITE); });
            frame two([&] { DrawTextEx(f, "\nHg", Vector2{40, 30}, 30, 1, WHITE); });
            ASSERT_GT(one.litcount(), 30);
            const int dy = 30 + spacing;
            int differ = 0;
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
        const int tol = r.size == 32 ? 0 : 1;
        frame fr([&] { DrawTextEx(f, text, r.at, r.size, r.spacing, WHITE); });
        struct box { float x0, y0, x1, y1; };
        std::vector<box> boxes;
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
            for (int y = int(b.y0); y < int(std::ceil(b.y1)); y++)
                for (int xx = int(b.x0); xx < int(std::ceil(b.x1)); xx++) n += fr.lit(xx, y);
            EXPECT_GT(n, 0) << "nothing drawn in a glyph's box";
        }
        int outside = 0;
        for (int y = 0; y < fr.h; y++)
            for (int xx = 0; xx < fr.w; xx++) {
                if (!fr.lit(xx, y)) continue;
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
    Font def = GetFontDefault();
    frame fr([&] {
        DrawText("Hi", 3, 4, 5, RED);
        DrawTextEx(def, "a\nb", Vector2{1.5f, 2}, 20, 1, BLUE);
        MeasureTextEx(Font{}, "xy", 12, 0.5f);
        SetTextLineSpacing(2);
    });
    std::vector<hx::call> calls;
    for (const hx::call &c : hx::lastframe())
        if (c.name != "BeginDrawing" && c.name != "ClearBackground" && c.name != "EndDrawing") calls.push_back(c);
    std::string names;
    for (const hx::call &c : calls) names += c.name + " ";
    ASSERT_EQ(names, "GetFontDefault DrawText DrawTextEx MeasureTextEx SetTextLineSpacing ");
    calls.erase(calls.begin());
    EXPECT_EQ(calls[0].name, "DrawText");
    EXPECT_EQ(calls[0].text, "Hi");
    EXPECT_EQ(calls[0].nums, (std::vector<double>{3, 4, 5, 230, 41, 55, 255}));
    EXPECT_EQ(calls[1].name, "DrawTextEx");
    EXPECT_EQ(calls[1].text, "a\nb");
    EXPECT_EQ(calls[1].nums, (std::vector<double>{double(def.texture.id), 1.5, 2, 20, 1, 0, 121, 241, 255}));
    EXPECT_EQ(calls[2].name, "MeasureTextEx");
    EXPECT_EQ(calls[2].nums, (std::vector<double>{0, 12, 0.5}));
    EXPECT_EQ(calls[3].name, "SetTextLineSpacing");

    // Without rasterising, the calls are kept and the frame stays as it was.
    hx::setrasterise(false);
    frame off([&] { DrawText("Hidden", 100, 100, 30, WHITE); });
    hx::setrasterise(true);
    EXPECT_TRUE(off.px == fr.px);
    EXPECT_EQ(hx::named(hx::lastframe(), "DrawText").size(), 1u);
}

TEST_F(headless, amissingorunreadablefontfilegivesthedefaultfont)
{
    std::vector<unsigned char> ttf = bytesof(DEJAVU);
    std::vector<unsigned char> junk(5000);
    for (size_t i = 0; i < junk.size(); i++) junk[i] = static_cast<unsigned char>(i * 7919 % 251);
    std::vector<unsigned char> header(ttf.begin(), ttf.begin() + 12); // a table directory cut off
    std::vector<unsigned char> cut(ttf.begin(), ttf.begin() + 3000);  // tables cut off
    writefile(tmppath("text-empty.ttf"), {});
    writefile(tmppath("text-junk.ttf"), junk);
    writefile(tmppath("text-header.ttf"), header);
    writefile(tmppath("text-cut.ttf"), cut);
    writefile(tmppath("text-wrongkind.png"), ttf);
    const std::string files[] = {tmppath("text-missing.ttf"), tmppath("text-empty.ttf"), tmppath("text-junk.ttf"),
                                 tmppath("text-header.ttf"),  tmppath("text-cut.ttf"),   tmppath("text-wrongkind.png"),
                                 tmppath(""),                 ""};
    Font def = GetFontDefault();
    for (const std::string &file : files) {
        SCOPED_TRACE(file);
        capturestdout out;
        Font a = LoadFont(file.c_str());
        Font b = LoadFontEx(file.c_str(), 20, nullptr, 0);
        std::string log = out.take();
        EXPECT_TRUE(sameglyphtable(a, def));
        EXPECT_TRUE(sameglyphtable(b, def));
        EXPECT_NE(log.find("WARNING: FONT"), std::string::npos) << log;
        UnloadFont(a);
        UnloadFont(b);
    }
    EXPECT_TRUE(sameglyphtable(LoadFont(nullptr), def));
    EXPECT_TRUE(sameglyphtable(LoadFontEx(DEJAVU, 5000, nullptr, 0), def)); // far too large to rasterise
    // Every code point once, each a glyph that claims a box of 7700 pixels: an atlas of half a
    // million rows, refused before its height leaves the int range.
    writefile(tmppath("text-bigw.ttf"), withbox(ttf, 'W', -9000, 9000));
    std::vector<int> ws(0x110000, 'W');
    EXPECT_TRUE(sameglyphtable(LoadFontEx(tmppath("text-bigw.ttf").c_str(), 1024, ws.data(), int(ws.size())), def));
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
            EXPECT_EQ(GetGlyphIndex(f, 'a'), f.glyphs && f.glyphCount > 0 ? 'a' - 32 : 0);
        }
        DrawTextEx(def, nullptr, Vector2{10, 10}, 20, 1, WHITE);
        DrawText(nullptr, 10, 10, 20, WHITE);
        DrawTextEx(def, "nan", Vector2{NAN, 10}, 20, 1, WHITE);
        DrawTextEx(def, "nan", Vector2{10, 10}, NAN, 1, WHITE);
        DrawTextEx(def, "huge", Vector2{10, 10}, 1e30f, 1, WHITE);
    });
    EXPECT_EQ(fr.litcount(), 0);

    // Cut-off and stray UTF-8 bytes read as '?' and never run past the end.
    const char *broken[] = {"\xe2\x82", "\xf0\x9f\x98", "\xc3", "\x80\xbf", "\xff\xfe", "a\xf0"};
    for (const char *s : broken) {
        frame one([&] { DrawTextEx(def, s, Vector2{10, 10}, 20, 1, WHITE); });
        EXPECT_GT(one.litcount(), 0);
        EXPECT_GT(MeasureTextEx(def, s, 20, 1).x, 0.0f);
    }
    UnloadFont(Font{});
    EXPECT_TRUE(IsFontValid(GetFontDefault()));
}
