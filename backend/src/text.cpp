// The text module: fonts rasterised by stb_truetype into atlas textures, with the glyph metrics
// that raylib's own loader computes, and raylib's default font, rendered from DejaVu Sans that
// is embedded in the library (see font.cmake).
#include "internal.hpp"

#include <stb/stb_truetype.h>

#include <strings.h>
#include <sys/stat.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

extern "C" {
__attribute__((visibility("hidden"))) extern const unsigned char vxb_dejavusans[];
__attribute__((visibility("hidden"))) extern const unsigned char vxb_dejavusans_end[];
}

namespace {

constexpr int DEFAULTSIZE = 32;          // base size of the default font, scaled down to most sizes
constexpr int LOADSIZE = 32;             // LoadFont's size, and LoadFontEx's for a size <= 0
constexpr int LOADCOUNT = 95;            // code points 32..126 when none are given
constexpr int PADDING = 4;               // around every glyph in the atlas
constexpr int MAXSIZE = 1024;            // beyond, a few glyphs would take gigabytes
constexpr int MAXCOUNT = 0x110000;       // every Unicode code point once
constexpr long long MAXFILE = 256LL << 20;
constexpr long long MAXATLAS = 64LL << 20; // pixels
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
    if (glyphs)
        for (int i = 0; i < count; i++) std::free(glyphs[i].image.data);
    std::free(glyphs);
    std::free(recs);
}

// Text is mostly drawn scaled from the atlas; sampled linearly it keeps its strokes. SDL takes
// a texture's scale mode from the hint when the texture is made.
unsigned int linearatlas(int width, int height, const unsigned char *rgba)
{
    const char *was = SDL_GetHint(SDL_HINT_RENDER_SCALE_QUALITY);
    std::string saved = was ? was : "";
    SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "linear");
    unsigned int id = vxb::createtexture(width, height, rgba);
    if (was) SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, saved.c_str());
    else SDL_ResetHint(SDL_HINT_RENDER_SCALE_QUALITY);
    return id;
}

// SDL's software renderer scales a texture linearly and blends it in two steps, through a
// surface that it makes and frees for every glyph. Each font keeps instead a few copies of its
// atlas, one per drawn size, with every glyph scaled once by the same filter to the same whole
// pixel size as SDL would scale it when drawn, and glyphs are drawn unscaled from them: the
// same pixels, and nothing is allocated per glyph.
constexpr int SCALEDCOPIES = 8;            // per font, the least recently used one is replaced
constexpr long long MAXSCALED = 4LL << 20; // pixels of an atlas or a copy; beyond, scaled as drawn

struct scaledcopy {
    float size = 0;                        // the drawn font size, 0 for an unused slot
    unsigned int id = 0;                   // its texture; 0 when it could not be made
    std::vector<SDL_Rect> cells;           // per glyph, as it lies in the copy
    unsigned long long used = 0;           // when last drawn from
};

// A font's atlas as loaded, to make the scaled copies from.
struct fontatlas {
    unsigned int id = 0;                   // the atlas texture
    int base = 0, padding = 0, width = 0, height = 0;
    std::vector<unsigned char> coverage;   // the atlas's alpha; its colour is white
    std::vector<Rectangle> recs;           // the glyph rectangles of the font
    scaledcopy copies[SCALEDCOPIES];
};
std::vector<fontatlas> fontatlases;        // one per loaded font
unsigned long long drawclock = 0;

void dropcopy(scaledcopy &c)
{
    if (c.id) vxb::destroytexture(c.id);
    c = scaledcopy{};
}

void forgetatlas(unsigned int id)
{
    for (auto it = fontatlases.begin(); it != fontatlases.end(); ++it) {
        if (it->id != id) continue;
        for (scaledcopy &c : it->copies) dropcopy(c);
        fontatlases.erase(it);
        return;
    }
}

// Lays out and fills a copy of a at size. The cells are the glyph boxes with their padding, as
// the unscaled draw would ask SDL for them: (int) of the scaled size, as SDL truncates.
void makecopy(const fontatlas &a, float size, scaledcopy &c)
{
    c.size = size;
    c.cells.assign(a.recs.size(), SDL_Rect{0, 0, 0, 0});
    const float scale = size / float(a.base), pad = float(a.padding);
    const int rowwidth = std::max(1, int(std::ceil(float(a.width) * scale)));
    int x = 0, y = 0, row = 0, width = 0;
    for (size_t i = 0; i < a.recs.size(); i++) {
        const Rectangle &r = a.recs[i];
        if (!(r.width > 0) || !(r.height > 0)) continue;
        const float fw = (r.width + 2 * pad) * scale, fh = (r.height + 2 * pad) * scale;
        if (!(fw < 65536.0f) || !(fh < 65536.0f)) return;
        const int w = int(fw), h = int(fh);
        if (w <= 0 || h <= 0) continue;    // drawn as nothing
        if (x > 0 && x + w > rowwidth) {
            x = 0;
            y += row;
            row = 0;
        }
        c.cells[i] = SDL_Rect{x, y, w, h};
        x += w;
        row = std::max(row, h);
        width = std::max(width, x);
        if (double(width) * double(y + row) > double(MAXSCALED)) return;
    }
    const int height = y + row;
    if (width <= 0 || height <= 0) return;

    std::vector<unsigned char> src(a.coverage.size() * 4, 255), dst(size_t(width) * size_t(height) * 4, 0);
    for (size_t p = 0; p < a.coverage.size(); p++) src[4 * p + 3] = a.coverage[p];
    SDL_Surface *from = SDL_CreateRGBSurfaceWithFormatFrom(src.data(), a.width, a.height, 32, a.width * 4,
                                                           SDL_PIXELFORMAT_RGBA32);
    SDL_Surface *to = SDL_CreateRGBSurfaceWithFormatFrom(dst.data(), width, height, 32, width * 4,
                                                         SDL_PIXELFORMAT_RGBA32);
    bool ok = from && to;
    const SDL_Rect whole{0, 0, a.width, a.height};
    for (size_t i = 0; ok && i < a.recs.size(); i++) {
        if (c.cells[i].w == 0) continue;
        const Rectangle &r = a.recs[i];
        SDL_Rect cell{int(r.x - pad), int(r.y - pad), int(r.width + 2 * pad), int(r.height + 2 * pad)};
        SDL_IntersectRect(&cell, &whole, &cell);   // as SDL clips a source rectangle
        ok = cell.w > 0 && cell.h > 0 && SDL_SoftStretchLinear(from, &cell, to, &c.cells[i]) == 0;
    }
    SDL_FreeSurface(from);
    SDL_FreeSurface(to);
    if (ok) c.id = vxb::createtexture(width, height, dst.data());
}

bool sameplace(const Rectangle &a, const Rectangle &b)
{
    return a.x == b.x && a.y == b.y && a.width == b.width && a.height == b.height;
}

// The scaled copy of font's atlas to draw at size from, with the atlas it belongs to; null
// when glyphs are to be scaled as drawn: at the base size, with another renderer than SDL's
// software one, for a font whose atlas is not known or has changed, or a size too large.
const scaledcopy *scaledfor(const Font &font, float size, const fontatlas **atlasout)
{
    if (!vxb::softwarerendering() || !(size > 0) || size == float(font.baseSize)) return nullptr;
    fontatlas *a = nullptr;
    for (fontatlas &f : fontatlases)
        if (f.id == font.texture.id) a = &f;
    if (!a || a->base != font.baseSize || a->padding != font.glyphPadding ||
        a->recs.size() != size_t(font.glyphCount) || !vxb::texturesize(a->id, nullptr, nullptr))
        return nullptr;
    if (!(size / float(a->base) < 64.0f)) return nullptr;
    scaledcopy *c = nullptr;
    for (scaledcopy &s : a->copies)
        if (s.size == size) c = &s;
    if (!c) {
        c = &a->copies[0];
        for (scaledcopy &s : a->copies)
            if (s.used < c->used) c = &s;
        dropcopy(*c);
        makecopy(*a, size, *c);
    }
    c->used = ++drawclock;
    *atlasout = a;
    return c->id ? c : nullptr;
}

// A font rasterised into memory: what a Font holds, before its texture exists.
struct atlas {
    int size = 0, width = 0, height = 0;
    std::vector<unsigned char> rgba;  // white glyphs whose alpha is the coverage
    std::vector<GlyphInfo> glyphs;    // images not set
    std::vector<Rectangle> recs;
};

// Rasterises the code points (32.. when cps is null) at fontsize pixels. As raylib's loader
// does, a glyph without an outline gets an advance only if it is the space, unless
// blankadvance asks it for every such glyph.
bool rasterise(const unsigned char *data, size_t size, int fontsize, const int *cps, int count,
               bool blankadvance, atlas &out)
{
    stbtt_fontinfo info;
    if (!plausiblefont(data, size) || !stbtt_InitFont(&info, data, 0) || !cmapinbounds(info, size))
        return false;
    float scale = stbtt_ScaleForPixelHeight(&info, float(fontsize));
    if (!(scale > 0.0f) || !std::isfinite(scale)) return false;
    int ascent = 0, descent = 0, linegap = 0;
    stbtt_GetFontVMetrics(&info, &ascent, &descent, &linegap);

    std::vector<GlyphInfo> glyphs(size_t(count), GlyphInfo{});
    std::vector<Rectangle> recs(size_t(count), Rectangle{});
    std::vector<int> index(size_t(count), 0); // glyph to rasterise, 0 for a blank or missing one
    const int limit = 8 * fontsize + 16;      // a box beyond this comes from a broken outline
    for (size_t i = 0; i < glyphs.size(); i++) {
        int cp = cps ? cps[i] : 32 + int(i);
        GlyphInfo &gl = glyphs[i];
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
            recs[i].width = float(w);
            recs[i].height = float(h);
            index[i] = g;
        } else if ((cp == ' ' || blankadvance) && w <= limit && h <= limit) {
            // An empty image as wide as the advance, as raylib keeps for the space.
            gl.advanceX = int(float(advance) * scale);
            recs[i].width = float(std::max(gl.advanceX, 0));
            recs[i].height = float(fontsize);
        }
    }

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
        auto *px = static_cast<unsigned char *>(std::malloc(size_t(w) * size_t(h) * 4));
        if (!px) {
            freefont(glyphs, count, recs);
            return false;
        }
        for (int r = 0; r < h; r++)
            std::memcpy(px + size_t(r) * size_t(w) * 4,
                        &a.rgba[((size_t(recs[i].y) + size_t(r)) * size_t(a.width) + size_t(recs[i].x)) * 4],
                        size_t(w) * 4);
        glyphs[i].image = Image{px, w, h, 1, PIXELFORMAT_UNCOMPRESSED_R8G8B8A8};
    }
    glyphsout = glyphs;
    recsout = recs;
    return true;
}

// The Font of an atlas with the given tables: its texture is made here. Texture id 0 on failure.
Font withtexture(const atlas &a, GlyphInfo *glyphs, Rectangle *recs)
{
    Font font{};
    unsigned int id = linearatlas(a.width, a.height, a.rgba.data());
    if (!id) return font;
    if (double(a.width) * double(a.height) <= double(MAXSCALED)) {
        fontatlas fa;
        fa.id = id;
        fa.base = a.size;
        fa.padding = PADDING;
        fa.width = a.width;
        fa.height = a.height;
        fa.coverage.resize(size_t(a.width) * size_t(a.height));
        for (size_t p = 0; p < fa.coverage.size(); p++) fa.coverage[p] = a.rgba[4 * p + 3];
        fa.recs = a.recs;
        fontatlases.push_back(std::move(fa));
    }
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
    struct stat st;
    if (!name || !*name || stat(name, &st) != 0 || !S_ISREG(st.st_mode) || st.st_size <= 0 ||
        st.st_size > MAXFILE)
        return false;
    std::FILE *f = std::fopen(name, "rb");
    if (!f) return false;
    out.resize(size_t(st.st_size));
    size_t got = std::fread(out.data(), 1, out.size(), f);
    std::fclose(f);
    return got == out.size();
}

bool hasextension(const char *name, const char *ext)
{
    const char *dot = name ? std::strrchr(name, '.') : nullptr;
    return dot && strcasecmp(dot, ext) == 0;
}

Font loadfont(const char *name, int fontsize, const int *cps, int count)
{
    if (fontsize <= 0) fontsize = LOADSIZE;
    if (count <= 0) {
        cps = nullptr; // raylib would read 95 entries of the array it was given
        count = LOADCOUNT;
    }
    if (!hasextension(name, ".ttf") && !hasextension(name, ".otf")) {
        TraceLog(LOG_WARNING, "FONT: [%s] Only TTF and OTF fonts load here -> Using default font",
                 str(name));
        return deffont;
    }
    std::vector<unsigned char> data;
    if (!readfile(name, data)) {
        TraceLog(LOG_WARNING, "FILEIO: [%s] Failed to open file", str(name));
        TraceLog(LOG_WARNING, "FONT: [%s] Failed to load font texture -> Using default font", str(name));
        return deffont;
    }
    Font font{};
    atlas a;
    if (fontsize <= MAXSIZE && count <= MAXCOUNT &&
        rasterise(data.data(), data.size(), fontsize, cps, count, false, a))
        font = upload(a);
    if (!font.texture.id) {
        TraceLog(LOG_WARNING, "FONT: [%s] Failed to load font texture -> Using default font", str(name));
        return deffont;
    }
    TraceLog(LOG_INFO, "FONT: Data loaded successfully (%i pixel size | %i glyphs)", font.baseSize,
             font.glyphCount);
    return font;
}

// Whether a font has the tables that measuring and drawing read.
bool usable(const Font &f)
{
    return f.texture.id != 0 && f.glyphs && f.recs && f.glyphCount > 0 && f.baseSize > 0;
}

// The glyph of a code point; '?' for one the font lacks, or 0 when it lacks '?' too.
int glyphindex(const Font &f, int cp)
{
    if (!f.glyphs || f.glyphCount <= 0) return 0;
    int fallback = 0;
    for (int i = 0; i < f.glyphCount; i++) {
        if (f.glyphs[i].value == cp) return i;
        if (f.glyphs[i].value == '?') fallback = i;
    }
    return fallback;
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

void draw(Font font, const char *text, Vector2 pos, float fontsize, float spacing, Color tint)
{
    if (font.texture.id == 0) font = deffont;
    if (!usable(font) || !text || !vxb::rasterising() || !vxb::renderer()) return;
    const float scale = fontsize / float(font.baseSize), pad = float(font.glyphPadding);
    const fontatlas *atlas = nullptr;
    const scaledcopy *copy = scaledfor(font, fontsize, &atlas);
    float dx = 0, dy = 0;
    for (int i = 0; text[i];) {
        int len = 1, cp = vxb::nextcodepoint(text + i, &len);
        i += len;
        if (cp == '\n') {
            dy += fontsize + float(linespacing);
            dx = 0;
            continue;
        }
        int k = glyphindex(font, cp);
        const GlyphInfo &g = font.glyphs[k];
        const Rectangle &r = font.recs[k];
        if (cp != ' ' && cp != '\t' && r.width > 0 && r.height > 0) {
            Rectangle dst{pos.x + dx + float(g.offsetX) * scale - pad * scale,
                          pos.y + dy + float(g.offsetY) * scale - pad * scale,
                          (r.width + 2 * pad) * scale, (r.height + 2 * pad) * scale};
            Rectangle src{r.x - pad, r.y - pad, r.width + 2 * pad, r.height + 2 * pad};
            if (copy && sameplace(atlas->recs[size_t(k)], r)) {
                const SDL_Rect &c = copy->cells[size_t(k)];
                dst.width = float(c.w);
                dst.height = float(c.h);
                src = Rectangle{float(c.x), float(c.y), float(c.w), float(c.h)};
                if (c.w > 0 && std::isfinite(dst.x) && std::isfinite(dst.y)) vxb::blit(copy->id, src, dst, tint);
            } else if (dst.width > 0 && dst.height > 0 && std::isfinite(dst.x) && std::isfinite(dst.y) &&
                       std::isfinite(dst.width) && std::isfinite(dst.height))
                vxb::blit(font.texture.id, src, dst, tint);
        }
        if (g.advanceX == 0) dx += r.width * scale + spacing;
        else dx += float(g.advanceX) * scale + spacing;
    }
}

int saturate(float v)
{
    if (!(v == v)) return 0;
    if (v >= 2147483647.0f) return 2147483647;
    if (v <= -2147483648.0f) return -2147483647 - 1;
    return int(v);
}

} // namespace

namespace vxb {

void loaddefaultfont()
{
    unloaddefaultfont();
    // Rasterised once per process: every window after the first only makes the texture.
    static atlas cached;
    if (cached.glyphs.empty()) {
        std::vector<int> cps;
        for (int c = 32; c <= 126; c++) cps.push_back(c);
        for (int c = 160; c <= 255; c++) cps.push_back(c);
        rasterise(vxb_dejavusans, size_t(vxb_dejavusans_end - vxb_dejavusans), DEFAULTSIZE, cps.data(),
                  int(cps.size()), true, cached);
    }
    if (!cached.glyphs.empty() && !defglyphs) maketables(cached, defglyphs, defrecs);
    if (defglyphs) deffont = withtexture(cached, defglyphs, defrecs);
    if (deffont.texture.id)
        TraceLog(LOG_INFO, "FONT: Default font loaded successfully (%i glyphs)", deffont.glyphCount);
    else TraceLog(LOG_WARNING, "FONT: Default font could not be rendered");
}

void unloaddefaultfont()
{
    if (deffont.texture.id) destroytexture(deffont.texture.id);
    deffont = Font{};
    for (fontatlas &a : fontatlases)
        for (scaledcopy &c : a.copies) dropcopy(c);
    fontatlases.clear();
}

} // namespace vxb

extern "C" {

Font GetFontDefault(void)
{
    if (vxb::recording()) vxb::record("GetFontDefault", {});
    return deffont;
}

Font LoadFont(const char *fileName)
{
    if (vxb::recording()) vxb::record("LoadFont", {fileName});
    return loadfont(fileName, LOADSIZE, nullptr, LOADCOUNT);
}

Font LoadFontEx(const char *fileName, int fontSize, int *codepoints, int codepointCount)
{
    if (vxb::recording()) vxb::record("LoadFontEx", {fileName, fontSize, codepointCount});
    return loadfont(fileName, fontSize, codepoints, codepointCount);
}

bool IsFontValid(Font font)
{
    if (vxb::recording()) vxb::record("IsFontValid", {font.texture.id});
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

void SetTextLineSpacing(int spacing)
{
    if (vxb::recording()) vxb::record("SetTextLineSpacing", {spacing});
    linespacing = spacing;
}

int MeasureText(const char *text, int fontSize)
{
    if (vxb::recording()) vxb::record("MeasureText", {text, fontSize});
    if (!deffont.texture.id) return 0;
    if (fontSize < 10) fontSize = 10;
    return saturate(measure(deffont, text, float(fontSize), float(fontSize / 10)).x);
}

Vector2 MeasureTextEx(Font font, const char *text, float fontSize, float spacing)
{
    if (vxb::recording()) vxb::record("MeasureTextEx", {font.texture.id, text, fontSize, spacing});
    return measure(font, text, fontSize, spacing);
}

int GetGlyphIndex(Font font, int codepoint)
{
    if (vxb::recording()) vxb::record("GetGlyphIndex", {font.texture.id, codepoint});
    return glyphindex(font, codepoint);
}

} // extern "C"
