// Text into images: the glyph images of a font drawn into a new image at the font's base size,
// then scaled to the asked size, as raylib does it. Reads fonts through the text module's public
// functions only. Not recorded, and neither are the calls made on the way.
#include "internal.hpp"
#include "pixels.hpp"

#include <cstdlib>
#include <cstring>

Image ImageTextEx(Font font, const char *text, float fontSize, float spacing, Color tint)
{
    if (!text || !font.glyphs || !font.recs || font.glyphCount <= 0) return Image{};
    vxb::quiet q;
    const Vector2 base = MeasureTextEx(font, text, static_cast<float>(font.baseSize), spacing);
    const Vector2 asked = MeasureTextEx(font, text, fontSize, spacing);
    Image img = GenImageColor(vxb::toint(base.x), vxb::toint(base.y), BLANK);
    if (!img.data) return img;
    // The pen in 64 bits: a font's offsets and advances may be anything up to INT_MAX.
    long long x = 0, y = 0;
    for (std::size_t i = 0, n = std::strlen(text); i < n;) {
        int len = 0;
        const int cp = GetCodepointNext(text + i, &len);
        i += static_cast<std::size_t>(len > 0 ? len : 1);
        if (cp == '\n') {
            // Lines 1.5 base sizes apart, whatever SetTextLineSpacing says (raylib's choice).
            y += 0LL + font.baseSize + font.baseSize / 2;
            x = 0;
            continue;
        }
        const int k = GetGlyphIndex(font, cp);
        const GlyphInfo &g = font.glyphs[k];
        const Rectangle &r = font.recs[k];
        if (cp != ' ' && cp != '\t')
            ImageDraw(&img, g.image, Rectangle{0, 0, static_cast<float>(g.image.width), static_cast<float>(g.image.height)},
                      Rectangle{static_cast<float>(x + g.offsetX), static_cast<float>(y + g.offsetY), r.width, r.height},
                      tint);
        x += g.advanceX == 0 ? vxb::toint(r.width + spacing) : 0LL + g.advanceX + vxb::toint(spacing);
    }
    // Scaled to the asked height: the default font by nearest neighbour, any other bicubic.
    if (asked.y != base.y) {
        const float scale = asked.y / base.y;
        const int w = vxb::toint(base.x * scale), h = vxb::toint(base.y * scale);
        if (font.texture.id == GetFontDefault().texture.id) ImageResizeNN(&img, w, h);
        else ImageResize(&img, w, h);
    }
    return img;
}

Image ImageText(const char *text, int fontSize, Color color)
{
    // At least the default font's own size of 10, spaced a pixel per 10 of size.
    if (fontSize < 10) fontSize = 10;
    Font font;
    {
        vxb::quiet q;
        font = GetFontDefault();
    }
    return ImageTextEx(font, text, static_cast<float>(fontSize), static_cast<float>(fontSize / 10), color);
}

void ImageDrawTextEx(Image *dst, Font font, const char *text, Vector2 position, float fontSize, float spacing, Color tint)
{
    Image img = ImageTextEx(font, text, fontSize, spacing, tint);
    ImageDraw(dst, img, Rectangle{0, 0, static_cast<float>(img.width), static_cast<float>(img.height)},
              Rectangle{position.x, position.y, static_cast<float>(img.width), static_cast<float>(img.height)}, WHITE);
    std::free(img.data);
}

void ImageDrawText(Image *dst, const char *text, int posX, int posY, int fontSize, Color color)
{
    // The default font at any size (no minimum here), one pixel apart.
    Font font;
    {
        vxb::quiet q;
        font = GetFontDefault();
    }
    ImageDrawTextEx(dst, font, text, Vector2{static_cast<float>(posX), static_cast<float>(posY)},
                    static_cast<float>(fontSize), 1.0f, color);
}
