// The default font's ink: each glyph of the backend's own pixel font is inked exactly where raylib
// 5.5's glyph is (first and last inked column and row of its atlas rectangle), read from the table
// measured on raylib 5.5 (data/default-font-ink-5.5.tsv), so that text touches where it touches there.
#include "vxtest.hpp"

#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace {

struct ink {
    int cp, w, h, left, right, top, bottom;
};

std::vector<ink> raylibink()
{
    std::ifstream in(std::string(VELLIX_TEST_DATA) + "/default-font-ink-5.5.tsv");
    std::vector<ink> out;
    std::string line;
    while (std::getline(in, line)) {
        if (line.empty() || line[0] == '#') continue;
        std::istringstream fields(line);
        ink g{};
        fields >> g.cp >> g.w >> g.h >> g.left >> g.right >> g.top >> g.bottom;
        out.push_back(g);
    }
    return out;
}

using fontink = headless;

} // namespace

TEST_F(fontink, everyglyphinkedwhereraylibsis)
{
    const std::vector<ink> table = raylibink();
    ASSERT_EQ(table.size(), 224u);
    Font font = GetFontDefault();
    ASSERT_EQ(font.glyphCount, 224);
    Image atlas = LoadImageFromTexture(font.texture);
    ASSERT_NE(atlas.data, nullptr);
    int inked = 0, raylibinked = 0;
    for (const ink &want : table) {
        SCOPED_TRACE("code point " + std::to_string(want.cp));
        const int i = GetGlyphIndex(font, want.cp);
        ASSERT_EQ(font.glyphs[i].value, want.cp);
        const Rectangle r = font.recs[i];
        ASSERT_EQ(int(r.width), want.w);
        ASSERT_EQ(int(r.height), want.h);
        ink got{want.cp, want.w, want.h, -1, -1, -1, -1};
        for (int y = 0; y < want.h; y++)
            for (int x = 0; x < want.w; x++) {
                if (GetImageColor(atlas, int(r.x) + x, int(r.y) + y).a == 0) continue;
                if (got.left < 0 || x < got.left) got.left = x;
                if (x > got.right) got.right = x;
                if (got.top < 0) got.top = y;
                got.bottom = y;
            }
        inked += got.left >= 0;
        raylibinked += want.left >= 0;
        EXPECT_EQ(got.left, want.left);
        EXPECT_EQ(got.right, want.right);
        EXPECT_EQ(got.top, want.top);
        EXPECT_EQ(got.bottom, want.bottom);
    }
    EXPECT_EQ(inked, raylibinked);
    EXPECT_EQ(inked, 189);   // all but the space, the C1 controls, the no-break space and the soft hyphen
    UnloadImage(atlas);
}
