// Drawing the default font, by exact pixels: each glyph is its image scaled by whole texels, at
// small, large and huge sizes alike; rotated, by code points, the FPS counter, and sprite fonts
// cut from an image.
#include "vxtest.hpp"

#include <cctype>
#include <climits>
#include <filesystem>
#include <cmath>
#include <functional>
#include <string>
#include <vector>

namespace hx = vellix::harness;

namespace {

using frame = drawnframe;

// Whether glyph cp of the default font (f, ordered from code point 32) has ink at texel (u, v).
bool ink(const Font &f, int cp, int u, int v)
{
    const Image &im = f.glyphs[cp - 32].image;
    if (u < 0 || v < 0 || u >= im.width || v >= im.height) return false;
    return static_cast<const unsigned char *>(im.data)[2 * (v * im.width + u) + 1] != 0;
}

// Where DrawText puts the ink of text at (x, y) and size: whether pixel (px, py) is lit.
bool expected(const Font &f, const std::string &text, int x, int y, int size, int px, int py)
{
    const int scale = size / 10;   // whole scales only
    int left = x;
    for (char c : text) {
        const int w = int(f.recs[c - 32].width) * scale;
        if (px >= left && px < left + w && c != ' ')
            return ink(f, c, (px - left) / scale, int(std::floor(double(py - y) / scale)));
        left += w + size / 10;
    }
    return false;
}

int mismatches(const frame &fr, const std::function<bool(int, int)> &want)
{
    int n = 0;
    for (int y = 0; y < fr.h; y++)
        for (int x = 0; x < fr.w; x++) n += fr.lit(x, y) != want(x, y);
    return n;
}

} // namespace

TEST_F(headless, glyphsaretheirimagesscaledbywholetexelsatanysize)
{
    // Sizes at the base, scaled through cached copies, and large enough to go texel by texel;
    // positions inside, across the left and top edges, and beyond the right one.
    struct { const char *text; int x, y, size; } rows[] = {
        {"Wg,@", 20, 30, 10}, {"Wg,@", 20, 30, 20}, {"Hi!", 7, 3, 30}, {"vellix", -15, -9, 50},
        {"Wg", 3, 40, 160}, {"Wg", -100, -20, 330}, {"A", -2000, -500, 2560}, {"Q", 430, 400, 1000},
    };
    for (const auto &r : rows) {
        SCOPED_TRACE(std::string(r.text) + " at " + std::to_string(r.size));
        frame fr([&] { DrawText(r.text, r.x, r.y, r.size, WHITE); });
        const Font def = GetFontDefault();
        EXPECT_EQ(mismatches(fr, [&](int x, int y) { return expected(def, r.text, r.x, r.y, r.size, x, y); }), 0);
        for (int i = 0; i < fr.w * fr.h; i++)
            if (fr.lit(i % fr.w, i / fr.w)) {
                EXPECT_EQ(fr.at(i % fr.w, i / fr.w), Color(WHITE));   // no blur at any size
                break;
            }
    }
}

TEST_F(headless, hugesizesdrawthevisibletexelsupto10million)
{
    // 'W' has ink at texel (0, 1) and none at (1, 1): placed so that one of them covers the
    // whole window, the frame is all red or all black.
    for (int size : {10000, 100000, 150000, 10000000}) {
        SCOPED_TRACE(size);
        const int texel = size / 10;
        frame on([&] { DrawText("W", -100, -texel - 100, size, RED); });
        EXPECT_EQ(mismatches(on, [](int, int) { return true; }), 0);
        EXPECT_EQ(on.at(250, 250), Color(RED));
        frame off([&] { DrawText("W", -texel - 100, -texel - 100, size, RED); });
        EXPECT_EQ(mismatches(off, [](int, int) { return false; }), 0);
        // A text in the font of the default size would reach its second glyph only far
        // beyond the window: "Wg" draws as "W".
        frame two([&] { DrawText("Wg", -100, -texel - 100, size, RED); });
        EXPECT_TRUE(two.px == on.px);
    }
    // Turned a quarter, the same texels cover the window: local (x, y) from the pivot lands at
    // (-y, x), so an origin half a texel right and one and a half down centres texel (0, 1) on
    // the window's centre, and one texel further right texel (1, 1).
    for (int size : {100000, 10000000}) {
        SCOPED_TRACE(size);
        const float texel = float(size) / 10;
        const Font def = GetFontDefault();
        frame on([&] { DrawTextPro(def, "W", Vector2{250, 250}, Vector2{texel / 2, 1.5f * texel}, 90, float(size), 1, RED); });
        EXPECT_EQ(mismatches(on, [](int, int) { return true; }), 0);
        frame off([&] { DrawTextPro(def, "W", Vector2{250, 250}, Vector2{1.5f * texel, 1.5f * texel}, 90, float(size), 1, RED); });
        EXPECT_EQ(mismatches(off, [](int, int) { return false; }), 0);
    }
    frame beyond([&] { DrawTextEx(GetFontDefault(), "huge", Vector2{10, 10}, 1e30f, 1, WHITE); });
    EXPECT_EQ(mismatches(beyond, [](int, int) { return false; }), 0);   // the top left texel of 'h' is blank
}

TEST_F(headless, codepointsandtheprovariantdrawastheplaintext)
{
    const Font def = GetFontDefault();
    const char *text = "Hi, y\xc3\xb6u!\nNext";
    frame plain([&] { DrawTextEx(def, text, Vector2{40, 50}, 20, 2, WHITE); });
    int n = 0;
    int *cps = LoadCodepoints(text, &n);
    frame bycodepoints([&] { DrawTextCodepoints(def, cps, n, Vector2{40, 50}, 20, 2, WHITE); });
    UnloadCodepoints(cps);
    EXPECT_TRUE(bycodepoints.px == plain.px);
    frame pro([&] { DrawTextPro(def, text, Vector2{60, 80}, Vector2{20, 30}, 0, 20, 2, WHITE); });
    EXPECT_TRUE(pro.px == plain.px);   // the origin is put at the position

    frame one([&] { DrawTextEx(def, "@", Vector2{100, 100}, 40, 0, WHITE); });
    frame single([&] { DrawTextCodepoint(def, '@', Vector2{100, 100}, 40, WHITE); });
    EXPECT_TRUE(single.px == one.px);
    frame missing([&] { DrawTextCodepoint(def, 0x20ac, Vector2{100, 100}, 40, WHITE); });
    frame question([&] { DrawTextCodepoint(def, '?', Vector2{100, 100}, 40, WHITE); });
    EXPECT_TRUE(missing.px == question.px);
    frame nothing([&] { DrawTextCodepoints(def, nullptr, 3, Vector2{0, 0}, 20, 1, WHITE); });
    EXPECT_EQ(mismatches(nothing, [](int, int) { return false; }), 0);
}

TEST_F(headless, rotatedtextturnsaroundtheposition)
{
    const Font def = GetFontDefault();
    // A quarter turn (clockwise on the screen, y pointing down) takes (x, y) from the pivot to
    // (-y, x); a half turn to (-x, -y).
    const Vector2 pivot{250, 250};
    for (float size : {40.0f, 200.0f}) {   // glyphs turned whole, and texel by texel
        SCOPED_TRACE(size);
        frame flat([&] { DrawTextEx(def, "Lg", pivot, size, 4, WHITE); });
        struct { float rotation; int (*mapx)(int, int); int (*mapy)(int, int); } turns[] = {
            {90, [](int, int y) { return -y - 1; }, [](int x, int) { return x; }},
            {180, [](int x, int) { return -x - 1; }, [](int, int y) { return -y - 1; }},
            {-90, [](int, int y) { return y; }, [](int x, int) { return -x - 1; }},
        };
        for (const auto &t : turns) {
            SCOPED_TRACE(t.rotation);
            frame turned([&] { DrawTextPro(def, "Lg", pivot, Vector2{0, 0}, t.rotation, size, 4, WHITE); });
            int wrong = 0, lit = 0;
            for (int y = 0; y < flat.h; y++)
                for (int x = 0; x < flat.w; x++) {
                    if (!flat.lit(x, y)) continue;
                    lit++;
                    const int dx = x - 250, dy = y - 250;
                    wrong += !turned.lit(250 + t.mapx(dx, dy), 250 + t.mapy(dx, dy));
                }
            EXPECT_GT(lit, 200);
            EXPECT_LE(wrong, lit / 50);   // the edges of a rotated copy may fall a pixel aside
        }
    }
    hx::clearrecord();
    frame recorded([&] { DrawTextPro(def, "Lg", pivot, Vector2{3, 4}, 45, 40, 4, WHITE); });
    const auto pro = hx::named(hx::lastframe(), "DrawTextPro");
    ASSERT_EQ(pro.size(), 1u);
    EXPECT_EQ(pro[0].nums, (std::vector<double>{double(def.texture.id), 250, 250, 3, 4, 45, 40, 4, 255, 255, 255, 255}));
    EXPECT_TRUE(hx::named(hx::lastframe(), "DrawTexturePro").empty());
}

TEST_F(headless, drawfpsisthecountattwentyinlime)
{
    // The counter and the text it should be, in one frame (the count changes between frames).
    std::string text;
    Color colour{};
    frame fr([&] {
        const int fps = GetFPS();
        text = TextFormat("%2i FPS", fps);
        colour = fps >= 30 ? LIME : fps >= 15 ? ORANGE : RED;
        DrawFPS(10, 20);
        DrawText(text.c_str(), 10, 220, 20, colour);
    });
    int lit = 0;
    for (int y = 0; y < 200; y++)
        for (int x = 0; x < fr.w; x++) {
            EXPECT_EQ(fr.at(x, y), fr.at(x, y + 200)) << x << "," << y;
            lit += fr.lit(x, y);
        }
    EXPECT_GT(lit, 50);
    std::vector<hx::call> calls;
    for (const hx::call &c : hx::lastframe())
        if (c.name == "DrawFPS" || c.name == "DrawText" || c.name == "TextFormat" || c.name == "GetFPS") calls.push_back(c);
    ASSERT_GE(calls.size(), 2u);
    EXPECT_EQ(calls[calls.size() - 2].args, "DrawFPS(10, 20)");   // its own DrawText is not recorded
    EXPECT_EQ(calls.back().name, "DrawText");
    EXPECT_EQ(calls.back().nums[1], 220);
}

TEST_F(headless, asecondfontiscutfromanimageofglyphsonakeycolour)
{
    // Three glyphs 2, 3 and 1 pixels wide and 4 high in a row, a pixel of magenta before each
    // and above the row, then a second row with one glyph 2 wide.
    Image sheet = GenImageColor(12, 11, MAGENTA);
    auto *px = static_cast<Color *>(sheet.data);
    auto fill = [&](int x, int y, int w, int h, Color c) {
        for (int j = y; j < y + h; j++)
            for (int i = x; i < x + w; i++) px[j * sheet.width + i] = c;
    };
    fill(1, 1, 2, 4, WHITE);
    fill(4, 1, 3, 4, RED);
    fill(8, 1, 1, 4, BLUE);
    fill(1, 6, 2, 4, GREEN);
    px[1 * sheet.width + 5] = BLANK;   // a hole in a glyph is no key colour
    Font f = LoadFontFromImage(sheet, MAGENTA, 'a');
    ASSERT_TRUE(IsFontValid(f));
    EXPECT_NE(f.texture.id, GetFontDefault().texture.id);
    EXPECT_EQ(f.baseSize, 4);
    EXPECT_EQ(f.glyphPadding, 0);
    ASSERT_EQ(f.glyphCount, 4);
    const Rectangle want[] = {{1, 1, 2, 4}, {4, 1, 3, 4}, {8, 1, 1, 4}, {1, 6, 2, 4}};
    for (int i = 0; i < 4; i++) {
        SCOPED_TRACE(i);
        EXPECT_EQ(f.glyphs[i].value, 'a' + i);
        EXPECT_EQ(f.glyphs[i].advanceX, 0);
        EXPECT_EQ(f.recs[i].x, want[i].x);
        EXPECT_EQ(f.recs[i].y, want[i].y);
        EXPECT_EQ(f.recs[i].width, want[i].width);
        EXPECT_EQ(f.recs[i].height, want[i].height);
        EXPECT_EQ(f.glyphs[i].image.width, int(want[i].width));
    }
    EXPECT_EQ(MeasureTextEx(f, "abcd", 8, 1).x, (2 + 3 + 1 + 2) * 2.0f + 3);
    frame fr([&] { DrawTextEx(f, "ab", Vector2{10, 10}, 4, 1, WHITE); });
    EXPECT_EQ(fr.at(10, 10), Color(WHITE));
    EXPECT_EQ(fr.at(13, 10), Color(RED));
    EXPECT_EQ(fr.at(12, 10), Color(BLACK));    // the spacing, keyed out to blank
    EXPECT_EQ(fr.at(14, 10), Color(BLACK));    // the hole
    UnloadFont(f);

    // The same sheet as a file, loaded by LoadFont from code point 32 on.
    ASSERT_TRUE(ExportImage(sheet, tmppath("text-sheet.png").c_str()));
    Font fromfile = LoadFont(tmppath("text-sheet.png").c_str());
    ASSERT_EQ(fromfile.glyphCount, 4);
    EXPECT_EQ(fromfile.glyphs[0].value, ' ');
    UnloadFont(fromfile);

    // Images that hold no glyph in that layout give the default font.
    Image plain = GenImageColor(8, 8, MAGENTA);
    Image edge = GenImageColor(8, 8, WHITE);   // no margin of key colour
    for (const Image &im : {plain, edge}) EXPECT_EQ(LoadFontFromImage(im, MAGENTA, 32).texture.id, GetFontDefault().texture.id);
    EXPECT_EQ(LoadFontFromImage(Image{}, MAGENTA, 32).texture.id, GetFontDefault().texture.id);
    UnloadImage(plain);
    UnloadImage(edge);
    UnloadImage(sheet);
}

TEST_F(headless, afontexportedascoderebuildsthesamefont)
{
    // In a directory of its own: the file's name, in Pascal case, names what it defines.
    const std::string dir = tmppath("export");
    std::filesystem::create_directories(dir);
    const std::string path = dir + "/my_pixel_font.h";
    ASSERT_TRUE(ExportFontAsCode(GetFontDefault(), path.c_str()));
    char *code = LoadFileText(path.c_str());
    ASSERT_NE(code, nullptr);
    const std::string text = code;
    UnloadFileText(code);
    for (const char *name : {"static unsigned char fontImageData_MyPixelFont[32768]", "static Rectangle fontRecs_MyPixelFont[224]",
                             "static GlyphInfo fontGlyphs_MyPixelFont[224]", "static Font LoadFont_MyPixelFont(void)",
                             "font.baseSize = 10;", "font.glyphPadding = 0;", "{ 1, 1, 3, 10 },", "{ 32, 0, 0, 0, { 0 } },"})
        EXPECT_NE(text.find(name), std::string::npos) << name;

    // Read the arrays back into a font: it draws and measures as the default font.
    auto numbers = [&](const std::string &from) {
        std::vector<long> out;
        size_t at = text.find(from), end = text.find("};", at);
        for (at = text.find('{', at) + 1; at < end;) {
            const char c = text[at];
            if (std::isdigit(static_cast<unsigned char>(c)) || c == '-') {
                size_t used = 0;
                out.push_back(std::stol(text.substr(at, 24), &used, 0));
                at += used;
            } else at++;
        }
        return out;
    };
    const std::vector<long> px = numbers("fontImageData_"), recs = numbers("fontRecs_"), glyphs = numbers("fontGlyphs_");
    ASSERT_EQ(px.size(), 32768u);
    ASSERT_EQ(recs.size(), 224u * 4);
    ASSERT_EQ(glyphs.size(), 224u * 5);   // the image's { 0 } reads as one number
    std::vector<unsigned char> bytes(px.begin(), px.end());
    std::vector<Rectangle> r(224);
    std::vector<GlyphInfo> g(224);
    for (size_t i = 0; i < 224; i++) {
        r[i] = Rectangle{float(recs[4 * i]), float(recs[4 * i + 1]), float(recs[4 * i + 2]), float(recs[4 * i + 3])};
        g[i] = GlyphInfo{int(glyphs[5 * i]), int(glyphs[5 * i + 1]), int(glyphs[5 * i + 2]), int(glyphs[5 * i + 3]), Image{}};
    }
    Font rebuilt{10, 224, 0, LoadTextureFromImage(Image{bytes.data(), 128, 128, 1, PIXELFORMAT_UNCOMPRESSED_GRAY_ALPHA}),
                 r.data(), g.data()};
    ASSERT_NE(rebuilt.texture.id, 0u);
    const char *sample = "Export me: {}[]()!? \xc3\xa9\xc3\x9f";
    EXPECT_EQ(MeasureTextEx(rebuilt, sample, 20, 2).x, MeasureTextEx(GetFontDefault(), sample, 20, 2).x);
    frame mine([&] { DrawTextEx(rebuilt, sample, Vector2{10, 10}, 20, 2, WHITE); });
    frame def([&] { DrawTextEx(GetFontDefault(), sample, Vector2{10, 10}, 20, 2, WHITE); });
    EXPECT_TRUE(mine.px == def.px);
    UnloadTexture(rebuilt.texture);

    EXPECT_FALSE(ExportFontAsCode(Font{}, tmppath("empty.h").c_str()));
    EXPECT_FALSE(ExportFontAsCode(GetFontDefault(), nullptr));
}

TEST_F(headless, glyphsfollowthefilterthatsettexturefiltergivesthefont)
{
    const Font def = GetFontDefault();
    auto greys = [](const frame &f) {
        int n = 0;
        for (const Color &c : f.px) n += c.r != 0 && c.r != 255;
        return n;
    };
    for (int size : {30, 200}) {   // sampled as a whole, and texel by texel
        SCOPED_TRACE(size);
        frame sharp([&] { DrawText("Wg", 20, 30, size, WHITE); });
        SetTextureFilter(def.texture, TEXTURE_FILTER_BILINEAR);
        frame smooth([&] { DrawText("Wg", 20, 30, size, WHITE); });
        SetTextureFilter(def.texture, TEXTURE_FILTER_POINT);
        frame again([&] { DrawText("Wg", 20, 30, size, WHITE); });
        EXPECT_EQ(greys(sharp), 0);
        if (size == 30) {
            EXPECT_GT(greys(smooth), 50);   // blended between texels
        }
        EXPECT_TRUE(again.px == sharp.px);
    }
}

TEST_F(headless, abmfontfilegivesitsglyphsfromitspages)
{
    const std::string dir = tmppath("bmfont");
    std::filesystem::create_directories(dir);
    // Page 0 grey (its grey is the alpha), page 1 in colour; one glyph on each.
    Image grey = GenImageColor(16, 8, BLACK);
    ImageDrawRectangle(&grey, 2, 1, 3, 5, WHITE);
    ImageFormat(&grey, PIXELFORMAT_UNCOMPRESSED_GRAYSCALE);
    Image colour = GenImageColor(16, 8, BLANK);
    ImageDrawRectangle(&colour, 4, 2, 2, 4, RED);
    ASSERT_TRUE(ExportImage(grey, (dir + "/p0.png").c_str()));
    ASSERT_TRUE(ExportImage(colour, (dir + "/p1.png").c_str()));
    UnloadImage(grey);
    UnloadImage(colour);
    auto write = [&](const std::string &file, const std::string &text) {
        char *copy = const_cast<char *>(text.c_str());
        ASSERT_TRUE(SaveFileText((dir + "/" + file).c_str(), copy));
    };
    write("t.fnt", "info face=\"t\" size=8\n"
                   "common lineHeight=8 base=6 scaleW=16 scaleH=8 pages=2 packed=0\n"
                   "page id=0 file=\"p0.png\"\n"
                   "page id=1 file=\"p1.png\"\n"
                   "chars count=2\n"
                   "char id=65 x=2 y=1 width=4 height=5 xoffset=1 yoffset=2 xadvance=5 page=0 chnl=15\n"
                   "char id=66 x=4 y=2 width=2 height=4 xoffset=0 yoffset=3 xadvance=3 page=1 chnl=15\n");
    Font f = LoadFont((dir + "/t.fnt").c_str());
    ASSERT_TRUE(IsFontValid(f));
    EXPECT_EQ(f.baseSize, 8);
    EXPECT_EQ(f.glyphPadding, 0);
    ASSERT_EQ(f.glyphCount, 2);
    struct { int value, ox, oy, adv; Rectangle rec; } want[] = {{65, 1, 2, 5, {2, 1, 4, 5}}, {66, 0, 3, 3, {4, 10, 2, 4}}};
    for (int i = 0; i < 2; i++) {
        SCOPED_TRACE(i);
        EXPECT_EQ(f.glyphs[i].value, want[i].value);
        EXPECT_EQ(f.glyphs[i].offsetX, want[i].ox);
        EXPECT_EQ(f.glyphs[i].offsetY, want[i].oy);
        EXPECT_EQ(f.glyphs[i].advanceX, want[i].adv);
        EXPECT_EQ(f.recs[i].x, want[i].rec.x);
        EXPECT_EQ(f.recs[i].y, want[i].rec.y);   // page 1 lies below page 0
        EXPECT_EQ(f.recs[i].width, want[i].rec.width);
        EXPECT_EQ(f.recs[i].height, want[i].rec.height);
    }
    EXPECT_EQ(MeasureTextEx(f, "AB", 8, 0).x, 8.0f);
    frame fr([&] {
        DrawRectangle(0, 0, 100, 100, BLUE);
        DrawTextEx(f, "AB", Vector2{10, 10}, 8, 0, WHITE);
    });
    EXPECT_EQ(fr.at(11, 12), Color(WHITE));   // A: 3 by 5 of ink from (11, 12)
    EXPECT_EQ(fr.at(13, 16), Color(WHITE));
    EXPECT_EQ(fr.at(14, 12), Color(BLUE));    // in its rectangle, the page's black is transparent
    EXPECT_EQ(fr.at(10, 12), Color(BLUE));
    EXPECT_EQ(fr.at(15, 13), Color(RED));     // B: 2 by 4 from (15, 13)
    EXPECT_EQ(fr.at(16, 16), Color(RED));
    EXPECT_EQ(fr.at(17, 13), Color(BLUE));
    UnloadFont(f);

    // A file that cannot be read, or says too little, gives an empty font.
    write("nocommon.fnt", "info face=\"t\"\npage id=0 file=\"p0.png\"\nchar id=65 x=0 y=0 width=1 height=1\n");
    write("nopage.fnt", "common lineHeight=8 base=6 scaleW=16 scaleH=8 pages=1\nchar id=65 x=0 y=0 width=1 height=1\n");
    write("badpage.fnt", "common lineHeight=8 base=6 scaleW=16 scaleH=8 pages=1\npage id=0 file=\"none.png\"\n"
                         "char id=65 x=0 y=0 width=1 height=1\n");
    for (const char *file : {"missing.fnt", "nocommon.fnt", "nopage.fnt", "badpage.fnt"}) {
        Font empty = LoadFont((dir + "/" + file).c_str());
        EXPECT_EQ(empty.texture.id, 0u) << file;
        EXPECT_EQ(empty.glyphs, nullptr) << file;
    }
}
