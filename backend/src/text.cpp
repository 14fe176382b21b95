// The text module: fonts rasterised by stb_truetype into atlas textures, with the glyph metrics
// that raylib's own loader computes, and raylib's default font, a pixel font of this backend
// with raylib's glyph widths (defaultfont.cpp).
#include "internal.hpp"

#include <stb/stb_rect_pack.h>
#include <stb/stb_truetype.h>

#include <strings.h>
#include <sys/stat.h>

#include <algorithm>
#include <climits>
#include <cmath>
#include <cstdarg>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

namespace {

constexpr int LOADSIZE = 32;             // LoadFont's size, and LoadFontEx's for a size <= 0
constexpr int LOADCOUNT = 95;            // code points 32..126 when none are given
constexpr int PADDING = 4;               // around every glyph in the atlas
constexpr int MAXSIZE = 1024;            // beyond, a few glyphs would take gigabytes
constexpr int MAXCOUNT = 0x110000;       // every Unicode code point once
constexpr long long MAXFILE = 256LL << 20;
constexpr long long MAXATLAS = 64LL << 20; // pixels
// All glyph images of one font together: a font past it is refused rather than let a small file
// ask for gigabytes (each glyph image is a copy of its own).
constexpr double MAXGLYPHBYTES = double(256LL << 20);
constexpr int ATLASWIDTH = 16384;

Font deffont{};
// The default font's tables, made once per process: a copy of the default font that outlives
// its window (LoadFont's fallback, say) must not be freed by UnloadFont, nor left dangling.
GlyphInfo *defglyphs = nullptr;
Rectangle *defrecs = nullptr;
int linespacing = 2;

const char *str(const char *s) { return s ? s : ""; }

uint32_t be16(const unsigned char *p) { return uint32_t(p[0]) << 8 | p[1]; }
uint32_t be32(const unsigned char *p)
{
    return uint32_t(p[0]) << 24 | uint32_t(p[1]) << 16 | uint32_t(p[2]) << 8 | p[3];
}

// stb_truetype trusts the offsets inside a font. These checks keep a file that is no font, or
// a truncated one, from sending it outside the buffer; a deliberately crafted font can still
// get past them, as it can in raylib.
bool plausiblefont(const unsigned char *d, size_t n)
{
    if (n < 12) return false;
    uint32_t tag = be32(d);
    if (tag != 0x00010000u && tag != 0x4f54544fu /* OTTO */ && tag != 0x74727565u /* true */ &&
        tag != 0x74797031u /* typ1 */)
        return false;
    size_t tables = be16(d + 4);
    if (12 + 16 * tables > n) return false;
    for (size_t i = 0; i < tables; i++) {
        size_t off = be32(d + 12 + 16 * i + 8), len = be32(d + 12 + 16 * i + 12);
        if (off > n || len > n - off) return false;
    }
    return true;
}

bool within(size_t off, size_t len, size_t n) { return off <= n && len <= n - off; }

bool cmapinbounds(const stbtt_fontinfo &f, size_t n)
{
    size_t m = size_t(f.index_map);
    if (!within(m, 16, n)) return false;
    switch (be16(f.data + m)) {
    case 0: return within(m, 6 + 256, n);
    case 4: return within(m, 16 + 4 * size_t(be16(f.data + m + 6)), n);
    case 6: return within(m, 10 + 2 * size_t(be16(f.data + m + 8)), n);
    case 12:
    case 13: return within(m, 16 + 12 * size_t(be32(f.data + m + 12)), n);
    default: return true; // stb_truetype finds nothing in other formats
    }
}

// Whether the outline and the metrics of one glyph lie inside the file.
bool glyphinbounds(const stbtt_fontinfo &f, int g, size_t n)
{
    if (g <= 0 || g >= f.numGlyphs) return false;
    const unsigned char *d = f.data;
    if (!within(size_t(f.hhea), 36, n)) return false;
    size_t longs = be16(d + f.hhea + 34), hmtx = size_t(f.hmtx), ug = size_t(g);
    if (longs == 0) return false;
    size_t last = ug < longs ? hmtx + 4 * ug + 4 : hmtx + 4 * longs + 2 * (ug - longs) + 2;
    if (last > n) return false;
    if (f.cff.size) return true;
    size_t g1, g2, loca = size_t(f.loca), glyf = size_t(f.glyf);
    if (f.indexToLocFormat == 0) {
        if (!within(loca + 2 * ug, 4, n)) return false;
        g1 = glyf + 2 * be16(d + loca + 2 * ug);
        g2 = glyf + 2 * be16(d + loca + 2 * ug + 2);
    } else {
        if (!within(loca + 4 * ug, 8, n)) return false;
        g1 = glyf + be32(d + loca + 4 * ug);
        g2 = glyf + be32(d + loca + 4 * ug + 4);
    }
    return g1 <= g2 && g2 <= n;
}

void freefont(GlyphInfo *glyphs, int count, Rectangle *recs)
{
    vxb::forgetglyphs(glyphs);
    if (glyphs)
        for (int i = 0; i < count; i++) std::free(glyphs[i].image.data);
    std::free(glyphs);
    std::free(recs);
}

// A font's atlas texture, sampled by nearest texel (raylib's point filter, its default for every
// texture) or linearly. SDL takes a texture's scale mode from the hint when the texture is made.
unsigned int atlastexture(int width, int height, const unsigned char *rgba, bool smooth)
{
    const char *was = SDL_GetHint(SDL_HINT_RENDER_SCALE_QUALITY);
    std::string saved = was ? was : "";
    SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, smooth ? "linear" : "nearest");
    unsigned int id = vxb::createtexture(width, height, rgba);
    if (was) SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, saved.c_str());
    else SDL_ResetHint(SDL_HINT_RENDER_SCALE_QUALITY);
    return id;
}

constexpr long long MAXKEPT = 4LL << 20;  // pixels of an atlas kept below; a larger one is not

// A font's atlas as loaded, kept for its huge glyphs, which are drawn texel by texel.
struct fontatlas {
    unsigned int id = 0;                   // the atlas texture
    int base = 0, padding = 0, width = 0, height = 0;
    std::vector<unsigned char> coverage;   // the atlas's alpha; its colour is white
    std::vector<Rectangle> recs;           // the glyph rectangles of the font
};
std::vector<fontatlas> fontatlases;        // one per loaded font

void forgetatlas(unsigned int id)
{
    for (auto it = fontatlases.begin(); it != fontatlases.end(); ++it) {
        if (it->id != id) continue;
        fontatlases.erase(it);
        return;
    }
}

bool sameplace(const Rectangle &a, const Rectangle &b)
{
    return a.x == b.x && a.y == b.y && a.width == b.width && a.height == b.height;
}

// Texels at least this many pixels wide are drawn one by one, only those that reach the target:
// a glyph scaled as a whole would cost memory and time as its size, however little of it shows.
constexpr float HUGETEXEL = 16.0f;

// The atlas that font's texture was made from, if it is known and still matches the font.
fontatlas *atlasof(const Font &font)
{
    for (fontatlas &a : fontatlases)
        if (a.id == font.texture.id)
            return a.base == font.baseSize && a.padding == font.glyphPadding &&
                           a.recs.size() == size_t(font.glyphCount) && vxb::texturesize(a.id, nullptr, nullptr)
                       ? &a
                       : nullptr;
    return nullptr;
}

// A font rasterised into memory: what a Font holds, before its texture exists.
struct atlas {
    int size = 0, width = 0, height = 0;
    std::vector<unsigned char> rgba;  // white glyphs whose alpha is the coverage
    std::vector<GlyphInfo> glyphs;    // images not set
    std::vector<Rectangle> recs;
};

// An outline font's glyph table at fontsize pixels, as raylib's loader makes it: per code point
// (32.. when cps is null) its offsets, advance and bitmap size (in recs), and the glyph to
// rasterise (0 for one without an outline). A glyph without an outline gets an advance, and an
// empty image as wide, only if it is the space. False when the data is no font.
struct glyphtable {
    stbtt_fontinfo info{};
    float scale = 0;
    int ascent = 0;                   // in pixels
    std::vector<GlyphInfo> glyphs;    // images not set
    std::vector<Rectangle> recs;      // sizes only
    std::vector<int> index;
};

bool tableof(const unsigned char *data, size_t size, int fontsize, const int *cps, int count, glyphtable &t)
{
    stbtt_fontinfo &info = t.info;
    if (!plausiblefont(data, size) || !stbtt_InitFont(&info, data, 0) || !cmapinbounds(info, size))
        return false;
    const float scale = t.scale = stbtt_ScaleForPixelHeight(&info, float(fontsize));
    if (!(scale > 0.0f) || !std::isfinite(scale)) return false;
    int ascent = 0, descent = 0, linegap = 0;
    stbtt_GetFontVMetrics(&info, &ascent, &descent, &linegap);
    t.ascent = int(float(ascent) * scale);

    t.glyphs.assign(size_t(count), GlyphInfo{});
    t.recs.assign(size_t(count), Rectangle{});
    t.index.assign(size_t(count), 0);
    const int limit = 8 * fontsize + 16;      // a box beyond this comes from a broken outline
    for (size_t i = 0; i < t.glyphs.size(); i++) {
        int cp = cps ? cps[i] : 32 + int(i);
        GlyphInfo &gl = t.glyphs[i];
        gl.value = cp;
        int g = (cp >= 0 && cp <= 0x10ffff) ? stbtt_FindGlyphIndex(&info, cp) : 0;
        if (!glyphinbounds(info, g, size)) continue;
        int x0 = 0, y0 = 0, x1 = 0, y1 = 0, advance = 0, bearing = 0;
        stbtt_GetGlyphBitmapBox(&info, g, scale, scale, &x0, &y0, &x1, &y1);
        stbtt_GetGlyphHMetrics(&info, g, &advance, &bearing);
        int w = x1 - x0, h = y1 - y0;
        if (w > 0 && h > 0 && w <= limit && h <= limit) {
            gl.offsetX = x0;
            gl.offsetY = y0 + int(float(ascent) * scale);
            gl.advanceX = int(float(advance) * scale);
            t.recs[i].width = float(w);
            t.recs[i].height = float(h);
            t.index[i] = g;
        } else if (cp == ' ' && w <= limit && h <= limit) {
            // An empty image as wide as the advance, as raylib keeps for the space.
            gl.advanceX = int(float(advance) * scale);
            t.recs[i].width = float(std::max(gl.advanceX, 0));
            t.recs[i].height = float(fontsize);
        }
    }
    return true;
}

// Rasterises the code points (32.. when cps is null) at fontsize pixels into one atlas.
bool rasterise(const unsigned char *data, size_t size, int fontsize, const int *cps, int count, atlas &out)
{
    glyphtable t;
    if (!tableof(data, size, fontsize, cps, count, t)) return false;
    const stbtt_fontinfo &info = t.info;
    const float scale = t.scale;
    std::vector<GlyphInfo> &glyphs = t.glyphs;
    std::vector<Rectangle> &recs = t.recs;
    const std::vector<int> &index = t.index;

    // Rows of glyphs in code point order, each glyph with its padding on every side.
    long long total = 0;
    int widest = 0;
    for (const Rectangle &r : recs) {
        total += int(r.width) + 2 * PADDING;
        widest = std::max(widest, int(r.width));
    }
    double area = double(total) * (fontsize + 2 * PADDING) * 1.2;
    int width = 64;
    while (width < ATLASWIDTH && double(width) * width < area) width *= 2;
    width = std::max(width, widest + 2 * PADDING);
    int x = PADDING, y = PADDING, row = 0;
    for (Rectangle &r : recs) {
        int w = int(r.width), h = int(r.height);
        if (w == 0 || h == 0) {
            r = Rectangle{0, 0, 0, 0};
            continue;
        }
        if (x + w + PADDING > width) {
            x = PADDING;
            y += row + 2 * PADDING;
            row = 0;
            // Here already: a million rows of large glyphs would take y past the int range.
            if (double(width) * y > double(MAXATLAS)) return false;
        }
        r.x = float(x);
        r.y = float(y);
        x += w + 2 * PADDING;
        row = std::max(row, h);
    }
    int height = y + row + PADDING;
    if (double(width) * height > double(MAXATLAS)) return false;

    std::vector<unsigned char> coverage(size_t(width) * size_t(height), 0);
    for (size_t i = 0; i < recs.size(); i++) {
        if (!index[i]) continue;
        size_t at = size_t(recs[i].y) * size_t(width) + size_t(recs[i].x);
        stbtt_MakeGlyphBitmap(&info, &coverage[at], int(recs[i].width), int(recs[i].height), width,
                              scale, scale, index[i]);
    }
    out.rgba.assign(coverage.size() * 4, 255);
    for (size_t p = 0; p < coverage.size(); p++) out.rgba[4 * p + 3] = coverage[p];
    out.size = fontsize;
    out.width = width;
    out.height = height;
    out.glyphs = std::move(glyphs);
    out.recs = std::move(recs);
    return true;
}

// A glyph's own image as raylib keeps it: GRAY_ALPHA, white, its alpha the coverage, read
// from w by h coverage bytes step apart, rows pitch apart. Null when memory runs out.
unsigned char *glyphimage(const unsigned char *coverage, size_t step, size_t pitch, int w, int h)
{
    auto *px = static_cast<unsigned char *>(std::malloc(size_t(w) * size_t(h) * 2));
    if (!px) return nullptr;
    for (int y = 0; y < h; y++)
        for (int x = 0; x < w; x++) {
            const size_t at = 2 * (size_t(y) * size_t(w) + size_t(x));
            px[at] = 255;
            px[at + 1] = coverage[size_t(y) * pitch + size_t(x) * step];
        }
    return px;
}

// The glyph and rectangle tables of an atlas, with an image per glyph; false when memory ran out.
bool maketables(const atlas &a, GlyphInfo *&glyphsout, Rectangle *&recsout)
{
    const int count = int(a.glyphs.size());
    auto *glyphs = static_cast<GlyphInfo *>(std::calloc(a.glyphs.size(), sizeof(GlyphInfo)));
    auto *recs = static_cast<Rectangle *>(std::calloc(a.recs.size(), sizeof(Rectangle)));
    if (!glyphs || !recs) {
        freefont(glyphs, 0, recs);
        return false;
    }
    std::copy(a.glyphs.begin(), a.glyphs.end(), glyphs);
    std::copy(a.recs.begin(), a.recs.end(), recs);
    for (int i = 0; i < count; i++) {
        int w = int(recs[i].width), h = int(recs[i].height);
        if (w == 0 || h == 0) continue;
        const size_t corner = (size_t(recs[i].y) * size_t(a.width) + size_t(recs[i].x)) * 4 + 3;
        unsigned char *px = glyphimage(&a.rgba[corner], 4, size_t(a.width) * 4, w, h);
        if (!px) {
            freefont(glyphs, count, recs);
            return false;
        }
        glyphs[i].image = Image{px, w, h, 1, PIXELFORMAT_UNCOMPRESSED_GRAY_ALPHA};
    }
    glyphsout = glyphs;
    recsout = recs;
    return true;
}

// Makes the texture of an atlas of white pixels with the given coverage, and keeps what its
// huge glyphs are drawn from. 0 on failure.
unsigned int registeratlas(int width, int height, const unsigned char *coverage, int base, int padding,
                           const std::vector<Rectangle> &recs, bool smooth)
{
    const size_t n = size_t(width) * size_t(height);
    std::vector<unsigned char> rgba(n * 4, 255);
    for (size_t p = 0; p < n; p++) rgba[4 * p + 3] = coverage[p];
    unsigned int id = atlastexture(width, height, rgba.data(), smooth);
    if (!id || double(width) * double(height) > double(MAXKEPT)) return id;
    fontatlas fa;
    fa.id = id;
    fa.base = base;
    fa.padding = padding;
    fa.width = width;
    fa.height = height;
    fa.coverage.assign(coverage, coverage + n);
    fa.recs = recs;
    fontatlases.push_back(std::move(fa));
    return id;
}

// The Font of an atlas with the given tables: its texture is made here. Texture id 0 on failure.
Font withtexture(const atlas &a, GlyphInfo *glyphs, Rectangle *recs)
{
    Font font{};
    std::vector<unsigned char> coverage(size_t(a.width) * size_t(a.height));
    for (size_t p = 0; p < coverage.size(); p++) coverage[p] = a.rgba[4 * p + 3];
    unsigned int id = registeratlas(a.width, a.height, coverage.data(), a.size, PADDING, a.recs, false);
    if (!id) return font;
    font.baseSize = a.size;
    font.glyphCount = int(a.glyphs.size());
    font.glyphPadding = PADDING;
    font.texture = Texture2D{id, a.width, a.height, 1, PIXELFORMAT_UNCOMPRESSED_R8G8B8A8};
    font.recs = recs;
    font.glyphs = glyphs;
    return font;
}

// The Font of an atlas: its texture, and tables of its own that UnloadFont frees. Texture id 0
// on failure.
Font upload(const atlas &a)
{
    GlyphInfo *glyphs = nullptr;
    Rectangle *recs = nullptr;
    if (!maketables(a, glyphs, recs)) return Font{};
    Font font = withtexture(a, glyphs, recs);
    if (!font.texture.id) freefont(glyphs, int(a.glyphs.size()), recs);
    return font;
}

bool readfile(const char *name, std::vector<unsigned char> &out)
{
    long long size = 0;
    bool special = false;
    std::FILE *f = vxb::openregular(name, &size, &special);
    if (!f) return false;
    if (size <= 0 || size > MAXFILE) {
        std::fclose(f);
        return false;
    }
    out.resize(size_t(size));
    size_t got = std::fread(out.data(), 1, out.size(), f);
    std::fclose(f);
    return got == out.size();
}



bool outlinetype(const char *ext) { return ext && (strcasecmp(ext, ".ttf") == 0 || strcasecmp(ext, ".otf") == 0); }

// A font from the bytes of an outline font file: raylib's loader, which gives the default font
// when the data is no font it can read.
Font fromdata(const char *ext, const unsigned char *data, size_t size, int fontsize, const int *cps, int count,
              const char *name)
{
    if (fontsize <= 0) fontsize = LOADSIZE;
    if (count <= 0) {
        cps = nullptr; // raylib would read 95 entries of the array it was given
        count = LOADCOUNT;
    }
    Font font{};
    atlas a;
    if (outlinetype(ext) && data && fontsize <= MAXSIZE && count <= MAXCOUNT &&
        rasterise(data, size, fontsize, cps, count, a))
        font = upload(a);
    if (!font.texture.id) {
        TraceLog(LOG_WARNING, "FONT: [%s] Failed to load font texture -> Using default font", str(name));
        return deffont;
    }
    TraceLog(LOG_INFO, "FONT: Data loaded successfully (%i pixel size | %i glyphs)", font.baseSize,
             font.glyphCount);
    return font;
}

// As raylib: a file that cannot be read gives an empty font (no texture, no glyphs), which
// measures nothing and draws in the default font.
Font loadfont(const char *name, int fontsize, const int *cps, int count)
{
    std::vector<unsigned char> data;
    if (!readfile(name, data)) {
        TraceLog(LOG_WARNING, "FILEIO: [%s] Failed to open file", str(name));
        return Font{};
    }
    const char *dot = std::strrchr(name, '.');
    return fromdata(dot, data.data(), data.size(), fontsize, cps, count, name);
}

// Whether a font has the tables that measuring and drawing read.
bool usable(const Font &f)
{
    return f.texture.id != 0 && f.glyphs && f.recs && f.glyphCount > 0 && f.baseSize > 0;
}

using vxb::glyphindex;

float advanceof(const Font &font, int k, float scale, float spacing)
{
    const GlyphInfo &g = font.glyphs[k];
    return g.advanceX == 0 ? font.recs[k].width * scale + spacing : float(g.advanceX) * scale + spacing;
}

Vector2 measure(const Font &font, const char *text, float fontsize, float spacing)
{
    if (!usable(font) || !text || !text[0]) return Vector2{0, 0};
    float width = 0, widest = 0, height = fontsize;
    int count = 0, most = 0;
    for (int i = 0; text[i];) {
        int len = 1, cp = vxb::nextcodepoint(text + i, &len);
        i += len;
        count++;
        if (cp != '\n') {
            int k = glyphindex(font, cp);
            const GlyphInfo &g = font.glyphs[k];
            if (g.advanceX > 0) width += float(g.advanceX);
            else width += font.recs[k].width + float(g.offsetX);
        } else {
            widest = std::max(widest, width);
            width = 0;
            count = 0;
            height += fontsize + float(linespacing);
        }
        most = std::max(most, count);
    }
    widest = std::max(widest, width);
    float scale = fontsize / float(font.baseSize);
    return Vector2{widest * scale + float(most - 1) * spacing, height};
}

bool finite(const Rectangle &r)
{
    return std::isfinite(r.x) && std::isfinite(r.y) && std::isfinite(r.width) && std::isfinite(r.height);
}

// What one run of glyphs is drawn with: the font, its atlas when known, and a rotation
// (degrees, around pivot) for DrawTextPro.
struct pen {
    const Font &font;
    float size, scale;
    Color tint;
    fontatlas *atlas = nullptr;
    float rotation = 0;
    Vector2 pivot{};

    pen(const Font &f, float fontsize, Color c) : font(f), size(fontsize), scale(fontsize / float(f.baseSize)), tint(c)
    {
        atlas = atlasof(font);
    }

    // The texels of glyph k that reach the target, each as a copy of one texel.
    void texels(const Rectangle &src, const Rectangle &dst) const
    {
        const Rectangle vis = vxb::visibleworld();   // under the camera, in the caller's coordinates
        const SDL_Rect vp{int(vis.x), int(vis.y), int(vis.width), int(vis.height)};
        const double tw = double(dst.width) / src.width, th = double(dst.height) / src.height;
        auto range = [](double from, double texel, double lo, double hi, int count, int &first, int &last) {
            first = int(std::clamp(std::floor((lo - from) / texel), 0.0, double(count)));
            last = int(std::clamp(std::ceil((hi - from) / texel), 0.0, double(count)));
        };
        int c0, c1, r0, r1;
        range(dst.x, tw, vp.x, double(vp.x) + vp.w, int(src.width), c0, c1);
        range(dst.y, th, vp.y, double(vp.y) + vp.h, int(src.height), r0, r1);
        for (int r = r0; r < r1; r++)
            for (int c = c0; c < c1; c++) {
                const int ax = int(src.x) + c, ay = int(src.y) + r;
                if (ax < 0 || ay < 0 || ax >= atlas->width || ay >= atlas->height ||
                    !atlas->coverage[size_t(ay) * size_t(atlas->width) + size_t(ax)])
                    continue;
                const double x0 = std::max(double(vp.x), dst.x + c * tw), x1 = std::min(double(vp.x) + vp.w, dst.x + (c + 1) * tw);
                const double y0 = std::max(double(vp.y), dst.y + r * th), y1 = std::min(double(vp.y) + vp.h, dst.y + (r + 1) * th);
                if (x1 <= x0 || y1 <= y0) continue;
                vxb::blit(font.texture.id, Rectangle{float(ax), float(ay), 1, 1},
                          Rectangle{float(x0), float(y0), float(x1 - x0), float(y1 - y0)}, tint);
            }
    }

    // The same turned by rotation around pivot: each texel with ink whose turned square may
    // reach the target is a turned rectangle of the tint, its alpha scaled by the coverage.
    void turnedtexels(const Rectangle &src, const Rectangle &dst) const
    {
        const Rectangle vis = vxb::visibleworld();
        const double tw = double(dst.width) / src.width, th = double(dst.height) / src.height;
        const double turn = double(rotation) * 3.14159265358979323846 / 180.0, cs = std::cos(turn), sn = std::sin(turn);
        // Whether the turned box of local x0..x1, y0..y1 (from the pivot) may meet vis.
        auto meets = [&](double x0, double y0, double x1, double y1) {
            double lo[2] = {1e300, 1e300}, hi[2] = {-1e300, -1e300};
            for (double x : {x0, x1})
                for (double y : {y0, y1}) {
                    const double px = pivot.x + x * cs - y * sn, py = pivot.y + x * sn + y * cs;
                    lo[0] = std::min(lo[0], px), hi[0] = std::max(hi[0], px);
                    lo[1] = std::min(lo[1], py), hi[1] = std::max(hi[1], py);
                }
            return hi[0] > vis.x && lo[0] < double(vis.x) + vis.width && hi[1] > vis.y && lo[1] < double(vis.y) + vis.height;
        };
        const double gx = double(dst.x) - pivot.x, gy = double(dst.y) - pivot.y;
        if (!meets(gx, gy, gx + dst.width, gy + dst.height)) return;
        for (int r = 0; r < int(src.height); r++)
            for (int c = 0; c < int(src.width); c++) {
                const int ax = int(src.x) + c, ay = int(src.y) + r;
                if (ax < 0 || ay < 0 || ax >= atlas->width || ay >= atlas->height) continue;
                const unsigned char cover = atlas->coverage[size_t(ay) * size_t(atlas->width) + size_t(ax)];
                const double x = gx + c * tw, y = gy + r * th;
                if (!cover || !meets(x, y, x + tw, y + th)) continue;
                Color colour = tint;
                colour.a = static_cast<unsigned char>(tint.a * cover / 255);
                vxb::quiet q;
                DrawRectanglePro(Rectangle{pivot.x, pivot.y, float(tw), float(th)}, Vector2{float(-x), float(-y)}, rotation,
                                 colour);
            }
    }

    // Glyph k with its top left corner (before offsets) at at.
    void glyph(int k, Vector2 at) const
    {
        const GlyphInfo &g = font.glyphs[k];
        const Rectangle &r = font.recs[k];
        if (!(r.width > 0) || !(r.height > 0)) return;
        const float pad = float(font.glyphPadding);
        const float gx = float(g.offsetX) * scale - pad * scale, gy = float(g.offsetY) * scale - pad * scale;
        Rectangle dst{at.x + gx, at.y + gy, (r.width + 2 * pad) * scale, (r.height + 2 * pad) * scale};
        Rectangle src{r.x - pad, r.y - pad, r.width + 2 * pad, r.height + 2 * pad};
        if (!finite(dst) || !(dst.width > 0) || !(dst.height > 0)) return;
        const bool known = atlas && sameplace(atlas->recs[size_t(k)], r);
        if (rotation != 0 && known && scale >= HUGETEXEL) return turnedtexels(src, dst);
        if (rotation != 0) {
            vxb::quiet q;
            DrawTexturePro(font.texture, src, Rectangle{pivot.x, pivot.y, dst.width, dst.height},
                           Vector2{pivot.x - dst.x, pivot.y - dst.y}, rotation, tint);
            return;
        }
        if (known && scale >= HUGETEXEL) return texels(src, dst);
        vxb::blitsampled(font.texture.id, src, dst, tint);   // DrawTexturePro's pixels, as raylib draws a glyph
    }
};

// Draws a run of code points, next(cp) giving each in turn and false at the end: line feeds
// start a new line, spaces and tabs only advance. The position is the run's top left corner.
template <class Next>
void drawrun(const pen &p, Next next, Vector2 pos, float spacing)
{
    float dx = 0, dy = 0;
    for (int cp = 0; next(cp);) {
        if (cp == '\n') {
            dy += p.size + float(linespacing);
            dx = 0;
            continue;
        }
        const int k = glyphindex(p.font, cp);
        if (cp != ' ' && cp != '\t') p.glyph(k, Vector2{pos.x + dx, pos.y + dy});
        dx += advanceof(p.font, k, p.scale, spacing);
    }
}

bool candraw() { return vxb::rasterising() && vxb::renderer(); }

void draw(Font font, const char *text, Vector2 pos, float fontsize, float spacing, Color tint, float rotation = 0,
          Vector2 pivot = Vector2{0, 0})
{
    if (font.texture.id == 0) font = deffont;
    if (!usable(font) || !text || !candraw()) return;
    pen p(font, fontsize, tint);
    p.rotation = rotation;
    p.pivot = pivot;
    int i = 0;
    drawrun(p, [&](int &cp) {
        if (!text[i]) return false;
        int len = 1;
        cp = vxb::nextcodepoint(text + i, &len);
        i += len;
        return true;
    }, pos, spacing);
}

int saturate(float v)
{
    if (!(v == v)) return 0;
    if (v >= 2147483647.0f) return 2147483647;
    if (v <= -2147483648.0f) return -2147483647 - 1;
    return int(v);
}

// The pixels of an image as RGBA colours, for the formats that loaded images come in; false
// for another format.
bool colours(const Image &image, std::vector<Color> &out)
{
    const int channels = image.format == PIXELFORMAT_UNCOMPRESSED_GRAYSCALE    ? 1
                         : image.format == PIXELFORMAT_UNCOMPRESSED_GRAY_ALPHA ? 2
                         : image.format == PIXELFORMAT_UNCOMPRESSED_R8G8B8     ? 3
                         : image.format == PIXELFORMAT_UNCOMPRESSED_R8G8B8A8   ? 4
                                                                               : 0;
    if (!channels || !image.data || image.width <= 0 || image.height <= 0 ||
        double(image.width) * image.height > double(MAXATLAS))
        return false;
    const size_t n = size_t(image.width) * size_t(image.height);
    auto *p = static_cast<const unsigned char *>(image.data);
    out.resize(n);
    for (size_t i = 0; i < n; i++) {
        const unsigned char *s = p + i * size_t(channels);
        out[i] = channels < 3 ? Color{s[0], s[0], s[0], channels == 2 ? s[1] : (unsigned char)255}
                              : Color{s[0], s[1], s[2], channels == 4 ? s[3] : (unsigned char)255};
    }
    return true;
}

bool samecolour(Color a, Color b) { return a.r == b.r && a.g == b.g && a.b == b.b && a.a == b.a; }

// A copy of the part r of RGBA pixels of the given width; null when memory runs out.
void *crop(const std::vector<Color> &px, int width, const Rectangle &r)
{
    const int w = int(r.width), h = int(r.height);
    auto *out = static_cast<Color *>(std::malloc(size_t(std::max(w, 1)) * size_t(std::max(h, 1)) * sizeof(Color)));
    if (!out) return nullptr;
    for (int y = 0; y < h; y++)
        std::memcpy(out + size_t(y) * size_t(w), &px[size_t(int(r.y) + y) * size_t(width) + size_t(r.x)],
                    size_t(w) * sizeof(Color));
    return out;
}

// A font cut from an image in raylib's sprite-font layout: glyphs in rows on a key colour,
// one code point after another from firstchar. The default font when the image holds none.
Font fromimage(const Image &image, Color key, int firstchar)
{
    constexpr int MOSTGLYPHS = 256;
    std::vector<Color> px;
    if (!colours(image, px)) return deffont;
    const int w = image.width, h = image.height;
    auto iskey = [&](int x, int y) { return x >= w || y >= h || samecolour(px[size_t(y) * size_t(w) + size_t(x)], key); };
    // The key colour's margin above and left of the first glyph is the spacing between glyphs.
    int x = 0, y = 0;
    for (y = 0; y < h; y++) {
        for (x = 0; x < w && iskey(x, y); x++) {}
        if (x < w) break;
    }
    if (x == 0 || y == 0 || y >= h) return deffont;
    const int spacing = x, linegap = y;
    int glyphheight = 0;
    while (!iskey(spacing, linegap + glyphheight)) glyphheight++;

    std::vector<Rectangle> recs;
    for (int line = 0; linegap + line * (glyphheight + linegap) < h && int(recs.size()) < MOSTGLYPHS; line++) {
        const int top = linegap + line * (glyphheight + linegap);
        if (top + glyphheight > h) break;
        for (int at = spacing; at < w && !iskey(at, top) && int(recs.size()) < MOSTGLYPHS;) {
            int gw = 0;
            while (!iskey(at + gw, top)) gw++;
            recs.push_back(Rectangle{float(at), float(top), float(gw), float(glyphheight)});
            at += gw + spacing;
        }
    }
    if (recs.empty()) return deffont;
    for (Color &c : px)
        if (samecolour(c, key)) c = BLANK;   // no key colour bleeds into a scaled glyph's edge

    Font font{};
    const int count = int(recs.size());
    font.glyphs = static_cast<GlyphInfo *>(std::calloc(size_t(count), sizeof(GlyphInfo)));
    font.recs = static_cast<Rectangle *>(std::calloc(size_t(count), sizeof(Rectangle)));
    bool ok = font.glyphs && font.recs;
    for (int i = 0; ok && i < count; i++) {
        font.recs[i] = recs[size_t(i)];
        font.glyphs[i].value = int(std::min<long long>(0LL + firstchar + i, INT_MAX));   // saturates, never wraps
        void *data = crop(px, w, recs[size_t(i)]);
        ok = data != nullptr;
        font.glyphs[i].image = Image{data, int(recs[size_t(i)].width), glyphheight, 1, PIXELFORMAT_UNCOMPRESSED_R8G8B8A8};
    }
    const unsigned int id = ok ? atlastexture(w, h, reinterpret_cast<const unsigned char *>(px.data()), false) : 0;
    if (!id) {
        freefont(font.glyphs, ok ? count : 0, font.recs);
        return deffont;
    }
    font.texture = Texture2D{id, w, h, 1, PIXELFORMAT_UNCOMPRESSED_R8G8B8A8};
    font.glyphCount = count;
    font.baseSize = glyphheight;
    return font;
}


// The glyphs of an outline font with an image each, as LoadFontData gives them: GRAYSCALE
// coverage, or a signed distance field, or coverage cut to 0 and 255. Null when the data is
// no font or memory runs out.
GlyphInfo *glyphdata(const unsigned char *data, size_t size, int fontsize, const int *cps, int count, int type)
{
    glyphtable t;
    if (fontsize <= 0 || fontsize > MAXSIZE || count > MAXCOUNT || !tableof(data, size, fontsize, cps, count, t)) {
        TraceLog(LOG_WARNING, "FONT: Failed to process TTF font data");
        return nullptr;
    }
    constexpr int SDFPADDING = 4;
    double total = 0;
    for (const Rectangle &r : t.recs) total += (double(r.width) + 2 * SDFPADDING) * (double(r.height) + 2 * SDFPADDING);
    if (total > MAXGLYPHBYTES) {
        TraceLog(LOG_WARNING, "FONT: Glyph images of %i code points at size %i exceed %i MiB, not loaded", count, fontsize,
                 int(MAXGLYPHBYTES / (1 << 20)));
        return nullptr;
    }
    auto *glyphs = static_cast<GlyphInfo *>(std::calloc(size_t(count), sizeof(GlyphInfo)));
    if (!glyphs) return nullptr;
    for (int i = 0; i < count; i++) {
        GlyphInfo &g = glyphs[i];
        g = t.glyphs[size_t(i)];
        const int w = int(t.recs[size_t(i)].width), h = int(t.recs[size_t(i)].height);
        if (w <= 0 || h <= 0) continue;
        unsigned char *px = nullptr;
        int pw = w, ph = h;
        const int outline = t.index[size_t(i)];
        if (outline && type == FONT_SDF) {
            // The field is padded, and its offsets moved by as much.
            int xoff = 0, yoff = 0;
            px = stbtt_GetGlyphSDF(&t.info, t.scale, outline, SDFPADDING, 128, 64.0f, &pw, &ph, &xoff, &yoff);
            if (!px) {
                g.offsetX = g.offsetY = 0;
                continue;
            }
            g.offsetX = xoff;
            g.offsetY = yoff + t.ascent;
        } else {
            // The space (no outline) is an empty image as wide as its advance.
            px = static_cast<unsigned char *>(std::calloc(size_t(w) * size_t(h), 1));
            if (px && outline) stbtt_MakeGlyphBitmap(&t.info, px, w, h, w, t.scale, t.scale, outline);
            if (px && type == FONT_BITMAP)
                for (size_t p = 0; p < size_t(w) * size_t(h); p++) px[p] = px[p] < 80 ? 0 : 255;
        }
        if (!px) {
            for (int k = 0; k < i; k++) std::free(glyphs[k].image.data);
            std::free(glyphs);
            return nullptr;
        }
        g.image = Image{px, pw, ph, 1, PIXELFORMAT_UNCOMPRESSED_GRAYSCALE};
    }
    return glyphs;
}

// The coverage of pixel p of a glyph image: its only channel, or its alpha.
unsigned char coverageat(const Image &im, size_t p)
{
    auto *d = static_cast<const unsigned char *>(im.data);
    switch (im.format) {
    case PIXELFORMAT_UNCOMPRESSED_GRAY_ALPHA: return d[2 * p + 1];
    case PIXELFORMAT_UNCOMPRESSED_R8G8B8A8: return d[4 * p + 3];
    case PIXELFORMAT_UNCOMPRESSED_R8G8B8: return d[3 * p];
    default: return d[p];
    }
}

// raylib's atlas of glyph images: a power-of-two square (or half of one) by the glyphs' area,
// filled row by row (method 0) or by stb's skyline packer (method 1), white with the glyphs'
// coverage as alpha, and a 3 by 3 opaque corner at its bottom right. Glyphs that no longer fit
// get empty rectangles.
Image packatlas(const GlyphInfo *glyphs, Rectangle **glyphrecs, int count, int fontsize, int padding, int method)
{
    if (!glyphs || !glyphrecs || count <= 0 || fontsize <= 0) {
        TraceLog(LOG_WARNING, "FONT: Provided chars info not valid, returning empty image atlas");
        return Image{};
    }
    *glyphrecs = nullptr;
    padding = std::max(padding, 0);
    double total = 0;
    for (int i = 0; i < count; i++) total += double(std::max(glyphs[i].image.width, 0)) + 2.0 * padding;
    const double area = total * (double(fontsize) + 2.0 * padding) * 1.2;
    const double side = std::exp2(std::ceil(std::log2(std::max(std::sqrt(area), 1.0))));
    if (!(side <= ATLASWIDTH) || side * side > double(MAXATLAS)) {
        TraceLog(LOG_WARNING, "FONT: Glyphs too large for an atlas, returning empty image atlas");
        return Image{};
    }
    const int width = int(side), height = area < side * side / 2 ? width / 2 : width;
    std::vector<unsigned char> alpha(size_t(width) * size_t(height), 0);
    auto *recs = static_cast<Rectangle *>(std::calloc(size_t(count), sizeof(Rectangle)));
    auto *pixels = static_cast<unsigned char *>(std::malloc(alpha.size() * 2));
    if (!recs || !pixels) {
        std::free(recs);
        std::free(pixels);
        return Image{};
    }
    auto put = [&](const Image &im, int x, int y) {
        if (!im.data) return;
        for (int v = 0; v < im.height && y + v < height; v++)
            for (int u = 0; u < im.width && x + u < width; u++)
                alpha[size_t(y + v) * size_t(width) + size_t(x + u)] = coverageat(im, size_t(v) * size_t(im.width) + size_t(u));
    };
    if (method == 1) {
        std::vector<stbrp_node> nodes(static_cast<size_t>(width));
        std::vector<stbrp_rect> rects(static_cast<size_t>(count));
        stbrp_context context;
        stbrp_init_target(&context, width, height, nodes.data(), int(nodes.size()));
        for (int i = 0; i < count; i++) {
            rects[size_t(i)].id = i;
            rects[size_t(i)].w = std::max(glyphs[i].image.width, 0) + 2 * padding;
            rects[size_t(i)].h = std::max(glyphs[i].image.height, 0) + 2 * padding;
        }
        stbrp_pack_rects(&context, rects.data(), count);
        for (const stbrp_rect &r : rects) {
            const Image &im = glyphs[r.id].image;
            if (!r.was_packed) {
                TraceLog(LOG_WARNING, "FONT: Failed to package character (%i)", r.id);
                continue;
            }
            recs[r.id] = Rectangle{float(r.x + padding), float(r.y + padding), float(im.width), float(im.height)};
            put(im, r.x + padding, r.y + padding);
        }
    } else {
        int x = padding, y = padding;
        for (int i = 0; i < count; i++) {
            const Image &im = glyphs[i].image;
            if (x >= width - im.width - 2 * padding) {
                x = padding;
                y += fontsize + 2 * padding;
                if (y > height - fontsize - padding) {
                    for (int j = i; j < count; j++) TraceLog(LOG_WARNING, "FONT: Failed to package character (%i)", j);
                    break;
                }
            }
            put(im, x, y);
            recs[i] = Rectangle{float(x), float(y), float(im.width), float(im.height)};
            x += im.width + 2 * padding;
        }
    }
    for (int r = 0; r < 3 && r < height; r++)
        for (int c = 0; c < 3 && c < width; c++) alpha[size_t(height - 1 - r) * size_t(width) + size_t(width - 1 - c)] = 255;
    for (size_t p = 0; p < alpha.size(); p++) {
        pixels[2 * p] = 255;
        pixels[2 * p + 1] = alpha[p];
    }
    *glyphrecs = recs;
    return Image{pixels, width, height, 1, PIXELFORMAT_UNCOMPRESSED_GRAY_ALPHA};
}

// The atlas of a font as GRAY_ALPHA pixels, put together from its glyph images at their
// rectangles (what lies between glyphs is blank). Empty when the font has no tables.
std::vector<unsigned char> atlaspixels(const Font &font)
{
    const int w = font.texture.width, h = font.texture.height;
    if (!font.glyphs || !font.recs || font.glyphCount <= 0 || w <= 0 || h <= 0 || double(w) * h > double(MAXATLAS))
        return {};
    std::vector<unsigned char> px(size_t(w) * size_t(h) * 2, 0);
    for (size_t p = 0; p < px.size(); p += 2) px[p] = 255;
    for (int i = 0; i < font.glyphCount; i++) {
        const Image &im = font.glyphs[i].image;
        const Rectangle &r = font.recs[i];
        if (!im.data || im.width <= 0 || im.height <= 0) continue;
        auto *d = static_cast<const unsigned char *>(im.data);
        for (int v = 0; v < im.height; v++)
            for (int u = 0; u < im.width; u++) {
                const int x = int(r.x) + u, y = int(r.y) + v;
                if (x < 0 || y < 0 || x >= w || y >= h) continue;
                const size_t q = size_t(v) * size_t(im.width) + size_t(u), at = 2 * (size_t(y) * size_t(w) + size_t(x));
                if (im.format == PIXELFORMAT_UNCOMPRESSED_R8G8B8A8) {
                    // Grey as luminance, as an RGBA image converted to grey and alpha.
                    px[at] = (unsigned char)((d[4 * q] * 299 + d[4 * q + 1] * 587 + d[4 * q + 2] * 114) / 1000);
                    px[at + 1] = d[4 * q + 3];
                } else if (im.format == PIXELFORMAT_UNCOMPRESSED_GRAY_ALPHA) {
                    px[at] = d[2 * q];
                    px[at + 1] = d[2 * q + 1];
                } else px[at + 1] = coverageat(im, q);
            }
    }
    return px;
}

using vxb::appendf;

// A C header that rebuilds font without its file: the atlas pixels, the rectangles and glyph
// metrics as arrays, and a LoadFont_<Name> function, Name being the file's name in Pascal case.
std::string fontascode(const Font &font, const std::vector<unsigned char> &px, const std::string &name)
{
    std::string out;
    const int w = font.texture.width, h = font.texture.height, n = font.glyphCount;
    appendf(out, "// Font %s as code: its atlas pixels, glyph rectangles and metrics, and LoadFont_%s().\n", name.c_str(),
        name.c_str());
    appendf(out, "// The font's tables are these arrays: never pass the font to UnloadFont, unload its texture only.\n\n");
    appendf(out, "// Atlas pixels, %i by %i, 2 bytes each: grey and alpha\n", w, h);
    appendf(out, "static unsigned char fontImageData_%s[%zu] = {", name.c_str(), px.size());
    for (size_t i = 0; i < px.size(); i++) appendf(out, i % 20 == 0 ? "\n    0x%02x," : " 0x%02x,", px[i]);
    out += "\n};\n\n// Glyph rectangles in the atlas\n";
    appendf(out, "static Rectangle fontRecs_%s[%i] = {\n", name.c_str(), n);
    for (int i = 0; i < n; i++)
        appendf(out, "    { %.0f, %.0f, %.0f, %.0f },\n", double(font.recs[i].x), double(font.recs[i].y), double(font.recs[i].width),
            double(font.recs[i].height));
    out += "};\n\n// Glyphs: code point, offsets, advance (their images are not kept)\n";
    appendf(out, "static GlyphInfo fontGlyphs_%s[%i] = {\n", name.c_str(), n);
    for (int i = 0; i < n; i++)
        appendf(out, "    { %i, %i, %i, %i, { 0 } },\n", font.glyphs[i].value, font.glyphs[i].offsetX, font.glyphs[i].offsetY,
            font.glyphs[i].advanceX);
    out += "};\n\n";
    appendf(out, "static Font LoadFont_%s(void)\n{\n    Font font = { 0 };\n", name.c_str());
    appendf(out, "    font.baseSize = %i;\n    font.glyphCount = %i;\n    font.glyphPadding = %i;\n", font.baseSize, n,
        font.glyphPadding);
    appendf(out, "    Image atlas = { fontImageData_%s, %i, %i, 1, %i };\n", name.c_str(), w, h,
        int(PIXELFORMAT_UNCOMPRESSED_GRAY_ALPHA));
    appendf(out, "    font.texture = LoadTextureFromImage(atlas);\n");
    appendf(out, "    font.recs = fontRecs_%s;\n    font.glyphs = fontGlyphs_%s;\n    return font;\n}\n", name.c_str(), name.c_str());
    return out;
}

// The key=value pairs of one line of a BMFont text file, after its tag; quoted values lose
// their quotes.
std::vector<std::pair<std::string, std::string>> fields(const std::string &line, std::string &tag)
{
    std::vector<std::pair<std::string, std::string>> out;
    size_t at = line.find_first_not_of(" \t");
    const size_t tagend = line.find_first_of(" \t", at);
    tag = at == std::string::npos ? "" : line.substr(at, tagend == std::string::npos ? std::string::npos : tagend - at);
    at = tagend;
    while (at != std::string::npos && at < line.size()) {
        at = line.find_first_not_of(" \t\r", at);
        if (at == std::string::npos) break;
        const size_t eq = line.find('=', at);
        if (eq == std::string::npos) break;
        std::string key = line.substr(at, eq - at), value;
        size_t end;
        if (eq + 1 < line.size() && line[eq + 1] == '"') {
            end = line.find('"', eq + 2);
            value = line.substr(eq + 2, end == std::string::npos ? std::string::npos : end - eq - 2);
            if (end != std::string::npos) end++;
        } else {
            end = line.find_first_of(" \t\r", eq + 1);
            value = line.substr(eq + 1, end == std::string::npos ? std::string::npos : end - eq - 1);
        }
        out.emplace_back(std::move(key), std::move(value));
        at = end;
    }
    return out;
}

int intof(const std::vector<std::pair<std::string, std::string>> &f, const char *key, int otherwise)
{
    for (const auto &[k, v] : f)
        if (k == key) return std::atoi(v.c_str());
    return otherwise;
}

// A font of AngelCode's BMFont text format: glyph rectangles, offsets and advances in the
// .fnt file, its pages (at most 8) images beside it, stacked top to bottom into one atlas. An
// empty font when the file or a page cannot be read or says too little.
Font bmfont(const char *name)
{
    constexpr int MOSTPAGES = 8;
    std::vector<unsigned char> bytes;
    if (!readfile(name, bytes)) {
        TraceLog(LOG_WARNING, "FILEIO: [%s] Failed to open file", str(name));
        return Font{};
    }
    const std::string text(bytes.begin(), bytes.end());
    int lineheight = -1, pagew = 0, pageh = 0, pages = 1;
    std::vector<std::string> files;
    struct glyphline { int id, x, y, w, h, ox, oy, adv, page; };
    std::vector<glyphline> glyphs;
    for (size_t at = 0; at < text.size();) {
        size_t end = text.find('\n', at);
        if (end == std::string::npos) end = text.size();
        std::string tag;
        const auto f = fields(text.substr(at, end - at), tag);
        at = end + 1;
        if (tag == "common") {
            lineheight = intof(f, "lineHeight", -1);
            pagew = intof(f, "scaleW", 0);
            pageh = intof(f, "scaleH", 0);
            pages = std::clamp(intof(f, "pages", 1), 1, MOSTPAGES);
        } else if (tag == "page") {
            const int id = intof(f, "id", -1);
            for (const auto &[k, v] : f)
                if (k == "file" && id >= 0 && id < MOSTPAGES) {
                    if (files.size() <= size_t(id)) files.resize(size_t(id) + 1);
                    files[size_t(id)] = v;
                }
        } else if (tag == "char") {
            glyphs.push_back(glyphline{intof(f, "id", 0), intof(f, "x", 0), intof(f, "y", 0), intof(f, "width", 0),
                                       intof(f, "height", 0), intof(f, "xoffset", 0), intof(f, "yoffset", 0),
                                       intof(f, "xadvance", 0), intof(f, "page", 0)});
        }
    }
    if (lineheight <= 0 || pagew <= 0 || pageh <= 0 || int(files.size()) < pages || glyphs.empty() ||
        double(pagew) * pageh * pages > double(MAXATLAS)) {
        TraceLog(LOG_WARNING, "FONT: [%s] BMFont file is incomplete", str(name));
        return Font{};
    }
    // The pages one below the other in one atlas; a grey page is white with its grey as alpha.
    const std::string dir = std::strrchr(name, '/') ? std::string(name, std::strrchr(name, '/')) : std::string(".");
    std::vector<Color> atlas(size_t(pagew) * size_t(pageh) * size_t(pages), BLANK);
    for (int p = 0; p < pages; p++) {
        vxb::quiet q;
        Image page = LoadImage((dir + "/" + files[size_t(p)]).c_str());
        std::vector<Color> px;
        const bool grey = page.format == PIXELFORMAT_UNCOMPRESSED_GRAYSCALE;
        const bool ok = colours(page, px);
        const int w = page.width, h = page.height;
        UnloadImage(page);
        if (!ok) {
            TraceLog(LOG_WARNING, "FONT: [%s] BMFont page %i could not be read", str(name), p);
            return Font{};
        }
        for (int y = 0; y < std::min(h, pageh); y++)
            for (int x = 0; x < std::min(w, pagew); x++) {
                Color c = px[size_t(y) * size_t(w) + size_t(x)];
                if (grey) c = Color{255, 255, 255, c.r};
                atlas[(size_t(p) * size_t(pageh) + size_t(y)) * size_t(pagew) + size_t(x)] = c;
            }
    }
    const int count = int(glyphs.size()), width = pagew, height = pageh * pages;
    double total = 0;
    for (const glyphline &g : glyphs) {
        const int x = std::clamp(g.x, 0, width), y = std::clamp(g.y, 0, pageh);
        total += double(std::clamp(g.w, 0, width - x)) * double(std::clamp(g.h, 0, pageh - y)) * sizeof(Color);
    }
    if (total > MAXGLYPHBYTES) {
        TraceLog(LOG_WARNING, "FONT: [%s] BMFont glyph images exceed %i MiB, not loaded", str(name), int(MAXGLYPHBYTES / (1 << 20)));
        return Font{};
    }
    Font font{};
    font.glyphs = static_cast<GlyphInfo *>(std::calloc(size_t(count), sizeof(GlyphInfo)));
    font.recs = static_cast<Rectangle *>(std::calloc(size_t(count), sizeof(Rectangle)));
    bool ok = font.glyphs && font.recs;
    for (int i = 0; ok && i < count; i++) {
        const glyphline &g = glyphs[size_t(i)];
        // The rectangle as the file gives it, kept inside its page.
        const int page = std::clamp(g.page, 0, pages - 1);
        const int x = std::clamp(g.x, 0, width), y = std::clamp(g.y, 0, pageh);
        const int w = std::clamp(g.w, 0, width - x), h = std::clamp(g.h, 0, pageh - y);
        font.recs[i] = Rectangle{float(x), float(y + pageh * page), float(w), float(h)};
        font.glyphs[i] = GlyphInfo{g.id, g.ox, g.oy, g.adv, Image{}};
        if (w > 0 && h > 0) {
            void *data = crop(atlas, width, font.recs[i]);
            ok = data != nullptr;
            font.glyphs[i].image = Image{data, w, h, 1, PIXELFORMAT_UNCOMPRESSED_R8G8B8A8};
        }
    }
    const unsigned int id = ok ? atlastexture(width, height, reinterpret_cast<const unsigned char *>(atlas.data()), false) : 0;
    if (!id) {
        freefont(font.glyphs, ok ? count : 0, font.recs);
        TraceLog(LOG_WARNING, "FONT: [%s] Failed to load texture, reverted to default font", str(name));
        return deffont;
    }
    font.texture = Texture2D{id, width, height, 1, PIXELFORMAT_UNCOMPRESSED_R8G8B8A8};
    font.baseSize = lineheight;
    font.glyphCount = count;
    TraceLog(LOG_INFO, "FONT: [%s] Font loaded successfully (%i glyphs)", str(name), count);
    return font;
}
} // namespace

namespace vxb {

void loaddefaultfont()
{
    unloaddefaultfont();
    // Drawn and laid out once per process; every window makes only the texture.
    static const defaultfontdata data = makedefaultfont();
    const int count = int(data.recs.size());
    if (!defglyphs) {
        auto *glyphs = static_cast<GlyphInfo *>(std::calloc(size_t(count), sizeof(GlyphInfo)));
        auto *recs = static_cast<Rectangle *>(std::calloc(size_t(count), sizeof(Rectangle)));
        bool ok = glyphs && recs;
        for (int i = 0; ok && i < count; i++) {
            const Rectangle &r = data.recs[size_t(i)];
            recs[i] = r;
            glyphs[i].value = data.codepoints[size_t(i)];
            const int w = int(r.width), h = int(r.height);
            unsigned char *px = glyphimage(&data.coverage[size_t(r.y) * size_t(data.size) + size_t(r.x)], 1,
                                           size_t(data.size), w, h);
            ok = px != nullptr;
            glyphs[i].image = Image{px, w, h, 1, PIXELFORMAT_UNCOMPRESSED_GRAY_ALPHA};
        }
        if (ok) {
            defglyphs = glyphs;
            defrecs = recs;
        } else freefont(glyphs, count, recs);
    }
    unsigned int id = defglyphs ? registeratlas(data.size, data.size, data.coverage.data(), data.height, 0, data.recs, false) : 0;
    if (id) {
        deffont.baseSize = data.height;
        deffont.glyphCount = count;
        deffont.glyphPadding = 0;
        deffont.texture = Texture2D{id, data.size, data.size, 1, PIXELFORMAT_UNCOMPRESSED_GRAY_ALPHA};
        deffont.recs = defrecs;
        deffont.glyphs = defglyphs;
        TraceLog(LOG_INFO, "FONT: Default font loaded successfully (%i glyphs)", deffont.glyphCount);
    } else TraceLog(LOG_WARNING, "FONT: Default font could not be made");
}

void unloaddefaultfont()
{
    if (deffont.texture.id) destroytexture(deffont.texture.id);
    deffont = Font{};
    fontatlases.clear();
}

} // namespace vxb

extern "C" {

//------------------------------------------------------------------------------------
// Loading and unloading
//------------------------------------------------------------------------------------
Font GetFontDefault(void)
{
    if (vxb::queryrecording()) vxb::record("GetFontDefault", {});
    return deffont;
}

Font LoadFont(const char *fileName)
{
    if (vxb::recording()) vxb::record("LoadFont", {fileName});
    const char *dot = fileName ? std::strrchr(fileName, '.') : nullptr;
    if (dot && strcasecmp(dot, ".fnt") == 0) return bmfont(fileName);
    if (!outlinetype(dot)) {
        // Any other file is read as an image of a sprite font.
        vxb::quiet q;
        Image image = LoadImage(fileName);
        if (!image.data) return Font{};
        Font font = fromimage(image, MAGENTA, 32);
        UnloadImage(image);
        return font;
    }
    return loadfont(fileName, LOADSIZE, nullptr, LOADCOUNT);
}

Font LoadFontEx(const char *fileName, int fontSize, int *codepoints, int codepointCount)
{
    if (vxb::recording()) vxb::record("LoadFontEx", {fileName, fontSize, codepointCount});
    return loadfont(fileName, fontSize, codepoints, codepointCount);
}

Font LoadFontFromMemory(const char *fileType, const unsigned char *fileData, int dataSize, int fontSize,
                        int *codepoints, int codepointCount)
{
    if (vxb::recording()) vxb::record("LoadFontFromMemory", {fileType, dataSize, fontSize, codepointCount});
    if (!fileData || dataSize <= 0) return fromdata(nullptr, nullptr, 0, fontSize, codepoints, codepointCount, fileType);
    return fromdata(fileType, fileData, size_t(dataSize), fontSize, codepoints, codepointCount, fileType);
}

Font LoadFontFromImage(Image image, Color key, int firstChar)
{
    if (vxb::recording())
        vxb::record("LoadFontFromImage", {image.width, image.height, image.mipmaps, image.format, key, firstChar});
    return fromimage(image, key, firstChar);
}

GlyphInfo *LoadFontData(const unsigned char *fileData, int dataSize, int fontSize, int *codepoints, int codepointCount,
                        int type)
{
    if (vxb::recording()) vxb::record("LoadFontData", {dataSize, fontSize, codepointCount, type});
    if (!fileData || dataSize <= 0) return nullptr;
    if (codepointCount <= 0) {
        codepoints = nullptr;   // raylib would read 95 entries of the array it was given
        codepointCount = LOADCOUNT;
    }
    return glyphdata(fileData, size_t(dataSize), fontSize, codepoints, codepointCount, type);
}

Image GenImageFontAtlas(const GlyphInfo *glyphs, Rectangle **glyphRecs, int glyphCount, int fontSize, int padding,
                        int packMethod)
{
    if (vxb::recording()) vxb::record("GenImageFontAtlas", {glyphCount, fontSize, padding, packMethod});
    return packatlas(glyphs, glyphRecs, glyphCount, fontSize, padding, packMethod);
}

void UnloadFontData(GlyphInfo *glyphs, int glyphCount)
{
    if (vxb::recording()) vxb::record("UnloadFontData", {glyphCount});
    // Never the default font's own table, which outlives every window.
    if (glyphs == defglyphs) return;
    freefont(glyphs, glyphCount, nullptr);
}

bool ExportFontAsCode(Font font, const char *fileName)
{
    if (vxb::recording()) vxb::record("ExportFontAsCode", {font.texture.id, fileName});
    const std::vector<unsigned char> px = atlaspixels(font);
    bool ok = !px.empty() && fileName && *fileName;
    if (ok) {
        vxb::quiet q;
        const std::string name = TextToPascal(GetFileNameWithoutExt(fileName));
        std::string code = fontascode(font, px, name.empty() ? "Font" : name);
        ok = SaveFileText(fileName, code.data());
    }
    if (ok) TraceLog(LOG_INFO, "FILEIO: [%s] Font as code exported successfully", fileName);
    else TraceLog(LOG_WARNING, "FILEIO: [%s] Failed to export font as code", str(fileName));
    return ok;
}

bool IsFontValid(Font font)
{
    if (vxb::queryrecording()) vxb::record("IsFontValid", {font.texture.id});
    return font.baseSize > 0 && font.glyphCount > 0 && font.recs && font.glyphs;
}

void UnloadFont(Font font)
{
    if (vxb::recording()) vxb::record("UnloadFont", {font.texture.id});
    // The default font, or a copy of it (of this window or an earlier one), stays.
    if (font.glyphs != defglyphs) freefont(font.glyphs, font.glyphCount, nullptr);
    if (font.recs != defrecs) std::free(font.recs);
    if (font.texture.id != 0 && font.texture.id != deffont.texture.id) {
        forgetatlas(font.texture.id);
        vxb::destroytexture(font.texture.id);
    }
}

//------------------------------------------------------------------------------------
// Drawing
//------------------------------------------------------------------------------------
void DrawFPS(int posX, int posY)
{
    if (vxb::recording()) vxb::record("DrawFPS", {posX, posY});
    vxb::quiet q;
    const int fps = GetFPS();
    const Color colour = fps >= 30 ? LIME : fps >= 15 ? ORANGE : RED;
    DrawText(TextFormat("%2i FPS", fps), posX, posY, 20, colour);
}

void DrawText(const char *text, int posX, int posY, int fontSize, Color color)
{
    if (vxb::recording()) vxb::record("DrawText", {text, posX, posY, fontSize, color});
    if (!deffont.texture.id) return;
    if (fontSize < 10) fontSize = 10;
    draw(deffont, text, Vector2{float(posX), float(posY)}, float(fontSize), float(fontSize / 10), color);
}

void DrawTextEx(Font font, const char *text, Vector2 position, float fontSize, float spacing, Color tint)
{
    if (vxb::recording())
        vxb::record("DrawTextEx", {font.texture.id, text, position, fontSize, spacing, tint});
    draw(font, text, position, fontSize, spacing, tint);
}

void DrawTextPro(Font font, const char *text, Vector2 position, Vector2 origin, float rotation, float fontSize,
                 float spacing, Color tint)
{
    if (vxb::recording())
        vxb::record("DrawTextPro", {font.texture.id, text, position, origin, rotation, fontSize, spacing, tint});
    if (!std::isfinite(rotation)) return;
    // Turned around position; origin is the point of the text (from its top left) put there.
    draw(font, text, Vector2{position.x - origin.x, position.y - origin.y}, fontSize, spacing, tint,
         std::fmod(rotation, 360.0f), position);
}

void DrawTextCodepoint(Font font, int codepoint, Vector2 position, float fontSize, Color tint)
{
    if (vxb::recording()) vxb::record("DrawTextCodepoint", {font.texture.id, codepoint, position, fontSize, tint});
    if (!usable(font) || !candraw()) return;
    pen(font, fontSize, tint).glyph(glyphindex(font, codepoint), position);
}

void DrawTextCodepoints(Font font, const int *codepoints, int codepointCount, Vector2 position, float fontSize,
                        float spacing, Color tint)
{
    if (vxb::recording())
        vxb::record("DrawTextCodepoints", {font.texture.id, codepointCount, position, fontSize, spacing, tint});
    if (!usable(font) || !codepoints || !candraw()) return;
    int i = 0;
    drawrun(pen(font, fontSize, tint), [&](int &cp) {
        if (i >= codepointCount) return false;
        cp = codepoints[i++];
        return true;
    }, position, spacing);
}

//------------------------------------------------------------------------------------
// Measuring and glyph tables
//------------------------------------------------------------------------------------
void SetTextLineSpacing(int spacing)
{
    if (vxb::recording()) vxb::record("SetTextLineSpacing", {spacing});
    linespacing = spacing;
}

int MeasureText(const char *text, int fontSize)
{
    if (vxb::queryrecording()) vxb::record("MeasureText", {text, fontSize});
    if (!deffont.texture.id) return 0;
    if (fontSize < 10) fontSize = 10;
    return saturate(measure(deffont, text, float(fontSize), float(fontSize / 10)).x);
}

Vector2 MeasureTextEx(Font font, const char *text, float fontSize, float spacing)
{
    if (vxb::queryrecording()) vxb::record("MeasureTextEx", {font.texture.id, text, fontSize, spacing});
    return measure(font, text, fontSize, spacing);
}

int GetGlyphIndex(Font font, int codepoint)
{
    if (vxb::queryrecording()) vxb::record("GetGlyphIndex", {font.texture.id, codepoint});
    return glyphindex(font, codepoint);
}

GlyphInfo GetGlyphInfo(Font font, int codepoint)
{
    if (vxb::queryrecording()) vxb::record("GetGlyphInfo", {font.texture.id, codepoint});
    if (!font.glyphs || font.glyphCount <= 0) return GlyphInfo{};
    return font.glyphs[glyphindex(font, codepoint)];
}

Rectangle GetGlyphAtlasRec(Font font, int codepoint)
{
    if (vxb::queryrecording()) vxb::record("GetGlyphAtlasRec", {font.texture.id, codepoint});
    if (!font.recs || !font.glyphs || font.glyphCount <= 0) return Rectangle{};
    return font.recs[glyphindex(font, codepoint)];
}

} // extern "C"
