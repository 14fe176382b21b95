// What the offline backend keeps to draw without allocating: scaled copies of a font's atlas,
// and copies of a texture for each kind of tint. Neither may change a pixel: text must look
// exactly like its glyphs drawn one by one as scaled textures, and a texture like a fresh one.
#include "vxtest.hpp"

#include <functional>
#include <vector>

namespace hx = vellix::harness;

namespace {

// The pixels of one frame drawn over a background with a translucent band, so that blending
// shows in the result.
std::vector<Color> framepixels(const std::function<void()> &draw)
{
    BeginDrawing();
    ClearBackground(Color{90, 120, 150, 255});
    DrawRectangle(0, 200, 500, 100, Color{250, 240, 10, 200});
    draw();
    EndDrawing();
    Image img = hx::framecopy();
    auto *p = static_cast<const Color *>(img.data);
    std::vector<Color> px(p, p + static_cast<size_t>(img.width) * img.height);
    UnloadImage(img);
    return px;
}

int differing(const std::vector<Color> &a, const std::vector<Color> &b)
{
    if (a.size() != b.size()) return -1;
    int n = 0;
    for (size_t i = 0; i < a.size(); i++) n += !(a[i] == b[i]);
    return n;
}

// Each glyph's atlas box with its padding, drawn as a texture scaled to the text's size.
void glyphbyglyph(const Font &f, const char *text, Vector2 at, float size, float spacing, Color tint)
{
    const float scale = size / float(f.baseSize), pad = float(f.glyphPadding);
    float dx = 0;
    for (const char *c = text; *c; c++) {
        const int k = GetGlyphIndex(f, *c);
        const GlyphInfo &g = f.glyphs[k];
        const Rectangle &r = f.recs[k];
        if (*c != ' ' && r.width > 0 && r.height > 0)
            DrawTexturePro(f.texture, Rectangle{r.x - pad, r.y - pad, r.width + 2 * pad, r.height + 2 * pad},
                           Rectangle{at.x + dx + float(g.offsetX) * scale - pad * scale,
                                     at.y + float(g.offsetY) * scale - pad * scale, (r.width + 2 * pad) * scale,
                                     (r.height + 2 * pad) * scale},
                           Vector2{0, 0}, 0, tint);
        dx += (g.advanceX ? float(g.advanceX) : r.width) * scale + spacing;
    }
}

} // namespace

TEST_F(headless, textatanysizehasthepixelsofitsglyphsscaledastextures)
{
    const Font f = GetFontDefault();
    ASSERT_GT(f.glyphCount, 0);
    const char *text = "Ag jQ?,W";
    // More distinct sizes than a font keeps copies for, some again after they were replaced;
    // positions off every edge, tints of each kind.
    struct row { float size, spacing; Vector2 at; Color tint; };
    const Color red{200, 30, 30, 140};
    const row rows[] = {
        {20, 2, {10, 10}, BLACK},       {13.5f, 1, {-6.7f, 230}, WHITE}, {48, 0, {380, 470}, red},
        {32, 3, {100, 100}, BLACK},     {24, 0, {200.4f, -9.5f}, red},   {10, 1, {450, 250}, WHITE},
        {64, 2, {-20, 300}, BLACK},     {31, 0, {60, 420}, WHITE},       {11, 0, {300, 120}, red},
        {17, 1, {5, 330}, BLACK},       {40, 2, {250, 350}, WHITE},      {20, 2, {10, 10}, red},
        {13.5f, 1, {-6.7f, 230}, BLACK}, {48, 0, {380, 470}, WHITE},
    };
    for (const row &r : rows) {
        SCOPED_TRACE(testing::Message() << "size " << r.size << " at " << r.at.x << ", " << r.at.y);
        auto drawn = framepixels([&] { DrawTextEx(f, text, r.at, r.size, r.spacing, r.tint); });
        auto want = framepixels([&] { glyphbyglyph(f, text, r.at, r.size, r.spacing, r.tint); });
        auto none = framepixels([] {});
        EXPECT_GT(differing(drawn, none), 0) << "nothing drawn";
        EXPECT_EQ(differing(drawn, want), 0);
    }
}

TEST_F(headless, atexturedrawnwitheverykindoftintshowsitsupdatedpixels)
{
    Image before = GenImageColor(3, 2, Color{200, 100, 50, 255});
    Image after = GenImageColor(3, 2, Color{40, 220, 90, 180});
    Texture2D t = LoadTextureFromImage(before);
    Texture2D fresh = LoadTextureFromImage(after);
    // White and opaque, coloured, translucent, both; then white again.
    const Color tints[] = {WHITE, Color{255, 0, 255, 255}, Color{255, 255, 255, 128}, Color{0, 255, 0, 100}, WHITE};
    auto drawall = [&](Texture2D tex) {
        return framepixels([&] {
            int x = 0;
            for (Color c : tints) DrawTexture(tex, x += 10, 250, c);
        });
    };
    auto old = drawall(t);
    UpdateTexture(t, after.data);
    auto updated = drawall(t);
    auto want = drawall(fresh);
    EXPECT_GT(differing(old, want), 0);
    EXPECT_EQ(differing(updated, want), 0);
    UnloadTexture(t);
    EXPECT_EQ(differing(drawall(t), framepixels([] {})), 0) << "an unloaded texture still draws";
    UnloadTexture(fresh);
    UnloadImage(before);
    UnloadImage(after);
}
