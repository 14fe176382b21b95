// Textures: SDL textures in a table keyed by id, drawn tinted and alpha-blended.
#include "internal.hpp"
#include "pixels.hpp"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <new>
#include <unordered_map>
#include <vector>

namespace {

// SDL's software renderer rebuilds a texture's blit mapping, which allocates, whenever the
// texture is drawn with another kind of modulation than the last time: none (white, opaque),
// colour, alpha, or both. A texture drawn in more than one kind gets a copy for each further
// kind, so that none of them switches in a steady frame.
constexpr int KINDS = 4;
int kindof(Color c) { return (c.r != 255 || c.g != 255 || c.b != 255 ? 1 : 0) | (c.a != 255 ? 2 : 0); }

// Kinds of texel alpha: below 255, and strictly between 0 and 255. Only a texel of the second
// kind (or one that filtering mixes with its neighbour) blends alpha differently from SDL in
// a render texture (vxb::alphalayer).
constexpr unsigned char CLEAR = 1, PARTIAL = 2;

unsigned char alphasof(const unsigned char *rgba, std::size_t texels)
{
    unsigned char k = 0;
    for (std::size_t i = 0; i < texels && k != (CLEAR | PARTIAL); i++) {
        const unsigned char a = rgba[4 * i + 3];
        if (a != 255) k |= a == 0 ? CLEAR : CLEAR | PARTIAL;
    }
    return k;
}

struct entry {
    SDL_Texture *tex;
    int w, h;
    int kind = -1;                       // what tex is drawn with, -1 until its first draw
    int format = PIXELFORMAT_UNCOMPRESSED_R8G8B8A8; // the layout UpdateTexture's pixels come in
    SDL_Texture *copies[KINDS] = {};     // for the other kinds, made on first use
    bool target = false;                 // a render texture: no copies, held upside down as raylib's
    int wrap = TEXTURE_WRAP_REPEAT;      // how a source beyond the texture continues, raylib's default
    unsigned char alphas = CLEAR | PARTIAL; // which alphas its texels hold, as far as known
};
std::unordered_map<unsigned int, entry> table;
unsigned int nextid = 1;           // never reset: an id of a closed window stays unknown

entry *find(unsigned int id)
{
    if (id == 0) return nullptr;
    auto it = table.find(id);
    return it == table.end() ? nullptr : &it->second;
}

void release(entry &e)
{
    SDL_DestroyTexture(e.tex);
    for (SDL_Texture *c : e.copies)
        if (c) SDL_DestroyTexture(c);
}

// The SDL texture to draw e with tint: e's own, or its copy for that kind of modulation.
// Falls back to e's own if the copy cannot be made.
SDL_Texture *texturefor(entry &e, Color tint)
{
    // A render texture changes as it is drawn into, and a copy would keep its old pixels.
    if (e.target) return e.tex;
    const int k = kindof(tint);
    if (e.kind < 0 || !vxb::softwarerendering()) e.kind = k;
    if (e.kind == k) return e.tex;
    if (e.copies[k]) return e.copies[k];
    SDL_Renderer *r = vxb::renderer();
    SDL_Texture *copy = SDL_CreateTexture(r, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_TARGET, e.w, e.h);
    if (!copy) return e.tex;
    SDL_ScaleMode mode;
    if (SDL_GetTextureScaleMode(e.tex, &mode) == 0) SDL_SetTextureScaleMode(copy, mode);
    // Copied by the renderer, pixel for pixel: no pixels are kept apart from the textures.
    SDL_Texture *target = SDL_GetRenderTarget(r);
    SDL_SetTextureBlendMode(e.tex, SDL_BLENDMODE_NONE);
    SDL_SetTextureColorMod(e.tex, 255, 255, 255);
    SDL_SetTextureAlphaMod(e.tex, 255);
    bool ok = SDL_SetRenderTarget(r, copy) == 0 && SDL_RenderCopy(r, e.tex, nullptr, nullptr) == 0;
    ok = SDL_SetRenderTarget(r, target) == 0 && ok;
    SDL_SetTextureBlendMode(e.tex, SDL_BLENDMODE_BLEND);
    if (!ok) {
        SDL_DestroyTexture(copy);
        return e.tex;
    }
    SDL_SetTextureBlendMode(copy, SDL_BLENDMODE_BLEND);
    e.copies[k] = copy;
    return copy;
}

bool sane(float v) { return std::fabs(v) < 1e7f; }   // NaN fails too

// SDL's software renderer scales a copy that crosses the edge of the frame into a surface of the
// whole destination first, and draws nothing when a side of it exceeds 65535: a letter of a huge
// font would cost gigabytes a frame. Cuts src and dst on one axis down to the whole texels that
// reach the frame, with one texel more on each side so that linear filtering at the edge still
// blends with its neighbour. The texels keep their place and size, but SDL truncates the new
// destination as it did the old one, so pixels may move by a fraction of a texel: only copies
// larger than the frame are cut. dw is the destination's extent in pixels, sw the source's in
// texels.
void cuttoframe(int &sx, int &sw, float &dx, float &dw, int frame)
{
    const double perpixel = double(dw) / sw;
    // Clamped as doubles: far from the frame the texel counts leave the int range.
    const int first = static_cast<int>(std::clamp(std::floor((0.0 - dx) / perpixel) - 1, 0.0, double(sw)));
    const int last = static_cast<int>(std::clamp(std::ceil((double(frame) - dx) / perpixel) + 1, 0.0, double(sw)));
    if (first == 0 && last == sw) return;
    dx = static_cast<float>(dx + first * perpixel);
    dw = static_cast<float>((last - first) * perpixel);
    sx += first;
    sw = last - first;
}

constexpr float SDLMAXSIDE = 65535;                  // beyond, SDL scales nothing
constexpr double MAXSCALEDAREA = double(1 << 26);     // pixels of the surface SDL makes to scale into

// The blend mode of BeginBlendMode, set only when it changes: SDL's software renderer rebuilds
// its blit mapping on every change.
void blendwith(SDL_Texture *tex)
{
    const SDL_BlendMode want = vxb::blendmode();
    SDL_BlendMode now;
    if (SDL_GetTextureBlendMode(tex, &now) != 0 || now != want) SDL_SetTextureBlendMode(tex, want);
}

using vxb::snap;

// Whether drawing e with tint can leave alpha that SDL blends unlike raylib (see alphalayer).
bool translucent(const entry &e, Color tint)
{
    if (tint.a < 255 || e.target || (e.alphas & PARTIAL)) return true;
    if (!(e.alphas & CLEAR)) return false;
    SDL_ScaleMode mode;
    return SDL_GetTextureScaleMode(e.tex, &mode) != 0 || mode != SDL_ScaleModeNearest;   // filtering mixes 0 and 255
}

// raylib's GPU samples every pixel centre that an upright copy covers at its exact place in the
// source; SDL's scaler maps whole pixels of a truncated destination onto whole texels, so that a
// scaled copy lands a fraction of a texel off, a fractional extent loses its last pixel and a
// linearly filtered copy at a fractional place is not filtered at all. Such copies of an ordinary
// texture are sampled here instead, as the GPU samples them (point: the texel the centre lies in;
// linear: llvmpipe's 8-bit weights between the four nearest texels, wrapping as the texture
// wraps), into a scratch texture that SDL then copies unscaled, tinted and blended.
// Only the pixels that reach the target and its clip are sampled. Render textures, which SDL
// cannot lock, keep SDL's scaling.
struct sampler {
    // One scratch texture per kind of tint (see KINDS), SDL tints as it tints any copy.
    SDL_Texture *scratch[KINDS] = {};
    int w[KINDS] = {}, h[KINDS] = {};
    // Per destination column and row: the first texel, the second (linear) and the weight of the
    // second in 1/256.
    std::vector<int> c0, c1, r0, r1;
    std::vector<int> cw, rw;
};
sampler sampling;

void dropsampler()
{
    for (int k = 0; k < KINDS; k++) {
        if (sampling.scratch[k]) SDL_DestroyTexture(sampling.scratch[k]);
        sampling.scratch[k] = nullptr;
        sampling.w[k] = sampling.h[k] = 0;
    }
}

// A texel index of an axis of n texels continued beyond it as the wrap mode says.
int wrapped(int i, int n, int wrap)
{
    if (i >= 0 && i < n) return i;
    if (wrap == TEXTURE_WRAP_REPEAT) return ((i % n) + n) % n;
    if (wrap == TEXTURE_WRAP_MIRROR_REPEAT) {
        const int m = ((i % (2 * n)) + 2 * n) % (2 * n);
        return m < n ? m : 2 * n - 1 - m;
    }
    if (wrap == TEXTURE_WRAP_MIRROR_CLAMP && i < 0) i = -1 - i;   // mirrored once, then clamped
    return std::clamp(i, 0, n - 1);
}

// One axis: destination pixels from..to (whole) of a copy that spans [at, at + extent) and takes
// source texels [a, a + len) of n, reversed when mirrored.
void axis(int from, int to, float at, float extent, float a, float len, bool mirror, int n, int wrap, bool linear,
          std::vector<int> &first, std::vector<int> &second, std::vector<int> &weight)
{
    const size_t count = size_t(to - from);
    if (first.size() < count) {
        first.resize(count);
        second.resize(count);
        weight.resize(count);
    }
    const double perpixel = double(len) / extent;
    for (int p = from; p < to; p++) {
        const double t = (p + 0.5 - double(at)) * perpixel;
        const double u = mirror ? double(a) + len - t : double(a) + t;
        const size_t k = size_t(p - from);
        if (!linear) {
            first[k] = wrapped(static_cast<int>(std::floor(u)), n, wrap);   // a centre on the far edge wraps
            continue;
        }
        // As llvmpipe: the coordinate in 1/256 of a texel, less half a texel. raylib's mirror
        // clamp is OpenGL's GL_MIRROR_CLAMP_EXT: the coordinate mirrored once and clamped to the
        // texture, whose border (transparent black, -1 here) the filter reaches at its edges.
        const bool border = wrap == TEXTURE_WRAP_MIRROR_CLAMP;
        const bool fine = wrap == TEXTURE_WRAP_MIRROR_CLAMP || wrap == TEXTURE_WRAP_MIRROR_REPEAT;
        const int bits = fine ? 16 : 8;
        const long long s = std::llround((border ? std::min(std::fabs(u), double(n)) : u) * double(1LL << bits)) - (1LL << (bits - 1));
        const long long i = s >> bits;
        first[k] = border ? (i < 0 ? -1 : static_cast<int>(i)) : wrapped(static_cast<int>(i), n, wrap);
        second[k] = border ? (i + 1 >= n ? -1 : static_cast<int>(i + 1)) : wrapped(static_cast<int>(i + 1), n, wrap);
        weight[k] = static_cast<int>(s & ((1LL << bits) - 1));
    }
}

inline int lerp8(int a, int b, int w) { return a + (((b - a) * w + 128) >> 8); }
// The same in weights of 1/65536, rounded once at the end: llvmpipe filters the mirrored modes in
// floating point.
inline unsigned char lerpfine(long long t00, long long t01, long long t10, long long t11, long long wx, long long wy)
{
    const long long top = t00 * (65536 - wx) + t01 * wx, bottom = t10 * (65536 - wx) + t11 * wx;
    return static_cast<unsigned char>((top * (65536 - wy) + bottom * wy + (1LL << 31)) >> 32);
}

// Draws e's source src (texels, within the texture) into d (target pixels) by sampling, flipped
// by flip; false when SDL's own copy gives raylib's pixels or the texture cannot be read.
bool sampled(entry &e, const Rectangle &src, const SDL_FRect &d, int flip, Color tint, int fw, int fh)
{
    if (e.target || !vxb::softwarerendering()) return false;
    SDL_ScaleMode mode;
    if (SDL_GetTextureScaleMode(e.tex, &mode) != 0) return false;
    const bool linear = mode != SDL_ScaleModeNearest;
    const bool whole = src.x == std::floor(src.x) && src.y == std::floor(src.y) && d.w == src.width && d.h == src.height &&
                       src.x >= 0 && src.y >= 0 && src.x + src.width <= e.w && src.y + src.height <= e.h;
    if (whole && (!linear || (d.x == std::floor(d.x) && d.y == std::floor(d.y)))) return false;
    SDL_Renderer *r = vxb::renderer();
    int x0 = static_cast<int>(snap(d.x)), x1 = static_cast<int>(snap(d.x + d.w));
    int y0 = static_cast<int>(vxb::snaprow(d.y)), y1 = static_cast<int>(vxb::snaprow(d.y + d.h));
    SDL_Rect clip{0, 0, fw, fh};
    if (SDL_RenderIsClipEnabled(r)) {
        SDL_Rect c;
        SDL_RenderGetClipRect(r, &c);
        if (!SDL_IntersectRect(&clip, &c, &clip)) return true;
    }
    x0 = std::max(x0, clip.x), x1 = std::min(x1, clip.x + clip.w);
    y0 = std::max(y0, clip.y), y1 = std::min(y1, clip.y + clip.h);
    if (x1 <= x0 || y1 <= y0) return true;
    const int w = x1 - x0, h = y1 - y0, kind = kindof(tint);
    SDL_Texture *&tex = sampling.scratch[kind];
    if (w > sampling.w[kind] || h > sampling.h[kind]) {
        const int nw = std::max(w, sampling.w[kind]), nh = std::max(h, sampling.h[kind]);
        if (tex) SDL_DestroyTexture(tex);
        sampling.w[kind] = sampling.h[kind] = 0;
        tex = SDL_CreateTexture(r, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STREAMING, nw, nh);
        if (!tex) return false;
        sampling.w[kind] = nw, sampling.h[kind] = nh;
    }
    void *from = nullptr;
    int frompitch = 0;
    if (SDL_LockTexture(e.tex, nullptr, &from, &frompitch) != 0) return false;
    axis(x0, x1, d.x, d.w, src.x, src.width, flip & SDL_FLIP_HORIZONTAL, e.w, e.wrap, linear, sampling.c0,
         sampling.c1, sampling.cw);
    axis(y0, y1, d.y, d.h, src.y, src.height, flip & SDL_FLIP_VERTICAL, e.h, e.wrap, linear, sampling.r0,
         sampling.r1, sampling.rw);
    const SDL_Rect box{0, 0, w, h};
    void *to = nullptr;
    int topitch = 0;
    // The copy of the last draw from this scratch may still wait in SDL's queue, and locking
    // the texture does not always run it first.
    SDL_RenderFlush(r);
    if (SDL_LockTexture(tex, &box, &to, &topitch) != 0) {
        SDL_UnlockTexture(e.tex);
        return false;
    }
    const unsigned char *texels = static_cast<const unsigned char *>(from);
    const int *c0 = sampling.c0.data(), *c1 = sampling.c1.data(), *cw = sampling.cw.data();
    for (int y = 0; y < h; y++) {
        unsigned char *out = static_cast<unsigned char *>(to) + size_t(y) * size_t(topitch);
        if (!linear) {
            // Rows of RGBA8 texels are 4-byte aligned in SDL's surfaces, as in the scratch.
            const Uint32 *in = reinterpret_cast<const Uint32 *>(texels + size_t(sampling.r0[size_t(y)]) * size_t(frompitch));
            Uint32 *o = reinterpret_cast<Uint32 *>(out);
            for (int x = 0; x < w; x++) o[x] = in[c0[x]];
            continue;
        }
        const int wy = sampling.rw[size_t(y)];
        if (e.wrap == TEXTURE_WRAP_MIRROR_CLAMP) {
            static const unsigned char none[4] = {0, 0, 0, 0};
            const int ra = sampling.r0[size_t(y)], rb = sampling.r1[size_t(y)];
            auto at = [&](int row, int col) {
                return row < 0 || col < 0 ? none : texels + size_t(row) * size_t(frompitch) + size_t(col) * 4;
            };
            for (int x = 0; x < w; x++, out += 4) {
                const unsigned char *t00 = at(ra, c0[x]), *t01 = at(ra, c1[x]), *t10 = at(rb, c0[x]), *t11 = at(rb, c1[x]);
                for (int k = 0; k < 4; k++) out[k] = lerpfine(t00[k], t01[k], t10[k], t11[k], cw[x], wy);
            }
            continue;
        }
        if (e.wrap == TEXTURE_WRAP_MIRROR_REPEAT) {
            const unsigned char *row0 = texels + size_t(sampling.r0[size_t(y)]) * size_t(frompitch);
            const unsigned char *row1 = texels + size_t(sampling.r1[size_t(y)]) * size_t(frompitch);
            for (int x = 0; x < w; x++, out += 4) {
                const size_t a = size_t(c0[x]) * 4, b = size_t(c1[x]) * 4;
                for (int k = 0; k < 4; k++) out[k] = lerpfine(row0[a + k], row0[b + k], row1[a + k], row1[b + k], cw[x], wy);
            }
            continue;
        }
        const unsigned char *row0 = texels + size_t(sampling.r0[size_t(y)]) * size_t(frompitch);
        const unsigned char *row1 = texels + size_t(sampling.r1[size_t(y)]) * size_t(frompitch);
        for (int x = 0; x < w; x++, out += 4) {
            const size_t a = size_t(c0[x]) * 4, b = size_t(c1[x]) * 4;
            for (int k = 0; k < 4; k++)
                out[k] = static_cast<unsigned char>(
                    lerp8(lerp8(row0[a + k], row0[b + k], cw[x]), lerp8(row1[a + k], row1[b + k], cw[x]), wy));
        }
    }
    SDL_UnlockTexture(tex);
    SDL_UnlockTexture(e.tex);
    SDL_SetTextureColorMod(tex, tint.r, tint.g, tint.b);
    SDL_SetTextureAlphaMod(tex, tint.a);
    vxb::alphalayer layer(x0, y0, x1, y1, translucent(e, tint));
    blendwith(tex);
    const SDL_Rect at{x0, y0, w, h};
    SDL_RenderCopy(r, tex, &box, &at);
    return true;
}

// A source inside the texture (src), drawn into dst, flipped by flip; see draw. A piece of a
// larger copy ends where its pixel centres end, so that it meets the next piece without a gap.
void drawpiece(entry *e, Rectangle src, Rectangle dst, Vector2 origin, float rotation, Color tint, int flip,
               bool sample, bool piece = false)
{
    // raylib's render textures are upside down (OpenGL's rows run bottom up): the rows of the
    // source are taken from the other end, and mirrored.
    if (e->target) {
        src.y = static_cast<float>(e->h) - src.y - src.height;
        flip ^= SDL_FLIP_VERTICAL;
    }
    SDL_Rect s{static_cast<int>(std::lround(src.x)), static_cast<int>(std::lround(src.y)),
               static_cast<int>(std::lround(src.width)), static_cast<int>(std::lround(src.height))};
    if (s.w <= 0 || s.h <= 0) return;
    const vxb::affine &view = vxb::view();
    const float scale = vxb::viewscale();
    const float angle = rotation + vxb::viewrotation();
    SDL_Renderer *r = vxb::renderer();
    int fw, fh;
    vxb::targetsize(&fw, &fh);
    if (rotation == 0 && vxb::viewupright()) {
        const Vector2 corner = view.apply(Vector2{dst.x - origin.x, dst.y - origin.y});
        SDL_FRect d{corner.x, corner.y, dst.width * scale, dst.height * scale};
        if (!sane(d.x) || !sane(d.y) || !sane(d.w) || !sane(d.h)) return;
        if (d.x >= fw || d.y >= fh || d.x + d.w <= 0 || d.y + d.h <= 0) return;   // wholly outside
        if (sample && sampled(*e, src, d, flip, tint, fw, fh)) return;
        const bool inside = d.x >= 0 && d.y >= 0 && d.x + d.w <= fw && d.y + d.h <= fh;
        if (s.w != static_cast<int>(d.w) || s.h != static_cast<int>(d.h)) {
            // Cut by texels counted from the left and top: a mirrored copy is drawn whole.
            if (!inside && flip == SDL_FLIP_NONE && double(d.w) * d.h > std::max(double(fw) * fh, double(1 << 20))) {
                cuttoframe(s.x, s.w, d.x, d.w, fw);
                cuttoframe(s.y, s.h, d.y, d.h, fh);
                if (double(d.w) * d.h > MAXSCALEDAREA) return;   // texels of a thousand pixels and more
            }
        }
        // The corner at the first pixel whose centre the copy covers, as raylib covers them, and
        // the pixels up to the last centre covered; SDL then spreads the texels over them by its
        // own rule. A blit keeps SDL's truncated extent: a huge glyph's texels are laid so.
        SDL_Rect di{static_cast<int>(snap(d.x)), static_cast<int>(vxb::snaprow(d.y)), static_cast<int>(d.w),
                    static_cast<int>(d.h)};
        if (piece || sample) {
            di.w = static_cast<int>(snap(d.x + d.w)) - di.x;
            di.h = static_cast<int>(vxb::snaprow(d.y + d.h)) - di.y;
        }
        if (di.w <= 0 || di.h <= 0) return;
        if ((s.w != di.w || s.h != di.h) && (di.w > SDLMAXSIDE || di.h > SDLMAXSIDE)) return;   // SDL would allocate, then draw nothing
        // SDL mirrors into a surface of the whole destination first.
        if (flip != SDL_FLIP_NONE && double(di.w) * di.h > MAXSCALEDAREA) return;
        SDL_Texture *tex = texturefor(*e, tint);
        SDL_SetTextureColorMod(tex, tint.r, tint.g, tint.b);
        SDL_SetTextureAlphaMod(tex, tint.a);
        vxb::alphalayer layer(di.x, di.y, di.x + di.w, di.y + di.h, translucent(*e, tint));
        blendwith(tex);
        if (flip == SDL_FLIP_NONE) SDL_RenderCopy(r, tex, &s, &di);
        else SDL_RenderCopyEx(r, tex, &s, &di, 0, nullptr, static_cast<SDL_RendererFlip>(flip));
        return;
    }
    const Vector2 pivot = view.apply(Vector2{dst.x, dst.y});
    SDL_FRect d{pivot.x - origin.x * scale, pivot.y - origin.y * scale, dst.width * scale, dst.height * scale};
    if (!sane(d.x) || !sane(d.y) || !sane(d.w) || !sane(d.h)) return;
    // SDL turns a copy in a surface of its own size first.
    if (d.w > SDLMAXSIDE || d.h > SDLMAXSIDE || double(d.w) * d.h > MAXSCALEDAREA) return;
    SDL_Texture *tex = texturefor(*e, tint);
    SDL_SetTextureColorMod(tex, tint.r, tint.g, tint.b);
    SDL_SetTextureAlphaMod(tex, tint.a);
    SDL_FPoint centre{origin.x * scale, origin.y * scale};
    // The box of the turned copy: its corners turned around the centre.
    float x0 = 0, y0 = 0, x1 = 0, y1 = 0;
    const bool see = vxb::alphalayer::wanted();
    if (see) {
        const float rad = angle * 3.14159265358979323846f / 180.0f, cs = std::cos(rad), sn = std::sin(rad);
        const float px = d.x + centre.x, py = d.y + centre.y;
        x0 = y0 = 1e9f;
        x1 = y1 = -1e9f;
        for (Vector2 k : {Vector2{d.x, d.y}, Vector2{d.x + d.w, d.y}, Vector2{d.x, d.y + d.h}, Vector2{d.x + d.w, d.y + d.h}}) {
            const float x = px + (k.x - px) * cs - (k.y - py) * sn, y = py + (k.x - px) * sn + (k.y - py) * cs;
            x0 = std::min(x0, x);
            x1 = std::max(x1, x);
            y0 = std::min(y0, y);
            y1 = std::max(y1, y);
        }
    }
    vxb::alphalayer layer(int(std::clamp(std::floor(x0) - 1, -1.0f, float(fw))), int(std::clamp(std::floor(y0) - 1, -1.0f, float(fh))),
                          int(std::clamp(std::ceil(x1) + 1, 0.0f, float(fw))), int(std::clamp(std::ceil(y1) + 1, 0.0f, float(fh))),
                          see && translucent(*e, tint));
    blendwith(tex);
    SDL_RenderCopyExF(r, tex, &s, &d, angle, &centre, static_cast<SDL_RendererFlip>(flip));
}

// One stretch of a source axis that lies within the texture: texels [t0, t1), drawn over the
// fraction [f0, f1) of the destination, mirrored or not.
struct span {
    float t0, t1, f0, f1;
    bool mirror;
};
constexpr int MAXSPANS = 256;   // per axis; a source of more repeats than this draws nothing

// Cuts the source range [a, a + len) of an axis of size texels into spans, as the wrap mode
// continues the texture beyond its edges: repeated, repeated mirrored every other time, or its
// edge texel stretched (clamp; mirror-clamp is taken as clamp). Returns the count, 0 if too many.
int spans(float a, float len, int size, int wrap, span *out)
{
    int n = 0;
    const double end = double(a) + len, sz = size;
    auto add = [&](double from, double to, double t0, double t1, bool mirror) {
        if (to <= from) return true;
        if (n == MAXSPANS) return false;
        out[n++] = span{float(t0), float(t1), float((from - a) / len), float((to - a) / len), mirror};
        return true;
    };
    if (wrap == TEXTURE_WRAP_CLAMP || wrap == TEXTURE_WRAP_MIRROR_CLAMP) {
        const double lo = std::clamp(double(a), 0.0, sz), hi = std::clamp(end, 0.0, sz);
        if (!add(a, std::min(end, 0.0), 0, 1, false) || !add(lo, hi, lo, hi, false) ||
            !add(std::max(double(a), sz), end, sz - 1, sz, false))
            return 0;
        return n;
    }
    for (double x = a; x < end;) {
        const double k = std::floor(x / sz);
        const double next = std::min((k + 1) * sz, end);
        const double t0 = x - k * sz, t1 = next - k * sz;
        const bool odd = std::fmod(std::fabs(k), 2.0) == 1.0;
        const bool mirror = wrap == TEXTURE_WRAP_MIRROR_REPEAT && odd;
        if (!(mirror ? add(x, next, sz - t1, sz - t0, true) : add(x, next, t0, t1, false))) return 0;
        x = next;
    }
    return n;
}

// src in texture pixels (a negative width or height mirrors that axis; beyond the texture it
// continues as the texture's wrap mode says), dst in the caller's coordinates (its sign is
// dropped, as raylib drops it), rotated by rotation degrees around origin (relative to dst's
// corner), then mapped by the camera of BeginMode2D.
void draw(unsigned int id, Rectangle src, Rectangle dst, Vector2 origin, float rotation, Color tint, bool sample = true)
{
    if (!vxb::rasterising()) return;
    entry *e = find(id);
    if (!e) return;
    int flip = SDL_FLIP_NONE;
    if (src.width < 0) { flip |= SDL_FLIP_HORIZONTAL; src.width = -src.width; }
    if (src.height < 0) { flip |= SDL_FLIP_VERTICAL; src.height = -src.height; }
    dst.width = std::fabs(dst.width);
    dst.height = std::fabs(dst.height);
    if (!(src.width > 0) || !(src.height > 0) || !(dst.width > 0) || !(dst.height > 0)) return;
    if (!sane(src.x) || !sane(src.y) || !sane(src.width) || !sane(src.height) || !sane(dst.x) ||
        !sane(dst.y) || !sane(dst.width) || !sane(dst.height) || !sane(origin.x) || !sane(origin.y) ||
        !std::isfinite(rotation))
        return;
    // A sampled copy continues the texture beyond its edges itself, as the GPU does.
    const bool sampling = sample && !e->target && rotation == 0 && vxb::viewupright() && vxb::softwarerendering();
    if (sampling || (std::lround(src.x) >= 0 && std::lround(src.y) >= 0 && std::lround(src.x + src.width) <= e->w &&
                     std::lround(src.y + src.height) <= e->h))
        return drawpiece(e, src, dst, origin, rotation, tint, flip, sample);
    span xs[MAXSPANS], ys[MAXSPANS];
    const int nx = spans(src.x, src.width, e->w, e->wrap, xs), ny = spans(src.y, src.height, e->h, e->wrap, ys);
    // Each piece is a copy of its own, turned around the same point as the whole.
    for (int j = 0; j < ny; j++)
        for (int i = 0; i < nx; i++) {
            const span &sx = xs[i], &sy = ys[j];
            const float fx = flip & SDL_FLIP_HORIZONTAL ? 1 - sx.f1 : sx.f0;
            const float fy = flip & SDL_FLIP_VERTICAL ? 1 - sy.f1 : sy.f0;
            const Rectangle ps{sx.t0, sy.t0, sx.t1 - sx.t0, sy.t1 - sy.t0};
            const Rectangle pd{dst.x, dst.y, (sx.f1 - sx.f0) * dst.width, (sy.f1 - sy.f0) * dst.height};
            const int pf = flip ^ (sx.mirror ? SDL_FLIP_HORIZONTAL : 0) ^ (sy.mirror ? SDL_FLIP_VERTICAL : 0);
            drawpiece(e, ps, pd, Vector2{origin.x - fx * dst.width, origin.y - fy * dst.height}, rotation, tint, pf,
                      sample, true);
        }
}

// Pixels of width x height in one of the four 8-bit layouts (those LoadImage gives) as RGBA8:
// the pixels themselves, or a converted copy held in scratch. Null for any other format, whose
// size in bytes a texture of this backend does not hold.
const unsigned char *rgba(const void *pixels, int width, int height, int format, std::vector<unsigned char> &scratch)
{
    const size_t n = static_cast<size_t>(width) * height;
    const unsigned char *p = static_cast<const unsigned char *>(pixels);
    if (format == PIXELFORMAT_UNCOMPRESSED_R8G8B8A8) return p;
    int channels = format == PIXELFORMAT_UNCOMPRESSED_GRAYSCALE    ? 1
                   : format == PIXELFORMAT_UNCOMPRESSED_GRAY_ALPHA ? 2
                   : format == PIXELFORMAT_UNCOMPRESSED_R8G8B8     ? 3
                                                                   : 0;
    if (channels == 0) {
        // The packed, 16-bit and float layouts, read as ImageFormat reads them and rounded to
        // 8 bits a channel, as a GPU samples a texture of that layout.
        if (!vxb::uncompressed(format)) return nullptr;
        const int step = vxb::pixelbytes(format);
        scratch.resize(n * 4);
        for (size_t i = 0; i < n; i++) {
            const Vector4 v = vxb::normalat(p + i * static_cast<size_t>(step), format);
            unsigned char *d = scratch.data() + i * 4;
            d[0] = vxb::tobyte(v.x * 255.0f + 0.5f);
            d[1] = vxb::tobyte(v.y * 255.0f + 0.5f);
            d[2] = vxb::tobyte(v.z * 255.0f + 0.5f);
            d[3] = vxb::tobyte(v.w * 255.0f + 0.5f);
        }
        return scratch.data();
    }
    scratch.resize(n * 4);
    for (size_t i = 0; i < n; i++) {
        const unsigned char *s = p + i * channels;
        unsigned char *d = scratch.data() + i * 4;
        if (channels < 3) d[0] = d[1] = d[2] = s[0];
        else { d[0] = s[0]; d[1] = s[1]; d[2] = s[2]; }
        d[3] = channels == 2 ? s[1] : 255;
    }
    return scratch.data();
}

} // namespace

namespace vxb {

unsigned int createtexture(int width, int height, const void *pixels)
{
    SDL_Renderer *r = renderer();
    if (!r || width <= 0 || height <= 0 || static_cast<long long>(width) * height > vxb::MAXTEXTUREPIXELS) return 0;
    SDL_Texture *tex = SDL_CreateTexture(r, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STREAMING, width, height);
    if (!tex) return 0;
    SDL_SetTextureBlendMode(tex, SDL_BLENDMODE_BLEND);
    if (pixels) SDL_UpdateTexture(tex, nullptr, pixels, width * 4);
    unsigned int id = nextid++;
    try {
        entry e{tex, width, height};
        if (pixels) e.alphas = alphasof(static_cast<const unsigned char *>(pixels), std::size_t(width) * std::size_t(height));
        table.emplace(id, e);
    } catch (const std::bad_alloc &) {
        SDL_DestroyTexture(tex);
        return 0;
    }
    return id;
}

void destroytexture(unsigned int id)
{
    auto it = table.find(id);
    if (it == table.end()) return;
    release(it->second);
    table.erase(it);
}

void destroyalltextures()
{
    for (auto &kv : table) release(kv.second);
    table.clear();
    dropsampler();
}

bool texturesize(unsigned int id, int *width, int *height)
{
    const entry *e = find(id);
    if (!e) return false;
    if (width) *width = e->w;
    if (height) *height = e->h;
    return true;
}

void blit(unsigned int textureid, Rectangle src, Rectangle dst, Color tint)
{
    draw(textureid, src, dst, Vector2{0, 0}, 0, tint, false);
}

void blitsampled(unsigned int textureid, Rectangle src, Rectangle dst, Color tint)
{
    draw(textureid, src, dst, Vector2{0, 0}, 0, tint);
}

unsigned int createtarget(int width, int height)
{
    SDL_Renderer *r = renderer();
    if (!r || width <= 0 || height <= 0 || static_cast<long long>(width) * height > vxb::MAXTEXTUREPIXELS) return 0;
    SDL_Texture *tex = SDL_CreateTexture(r, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_TARGET, width, height);
    if (!tex) return 0;
    SDL_SetTextureBlendMode(tex, SDL_BLENDMODE_BLEND);
    // Transparent black to begin with, row by row so that no frame-sized buffer is needed.
    std::vector<unsigned char> row(static_cast<size_t>(width) * 4, 0);
    for (int y = 0; y < height; y++) {
        SDL_Rect line{0, y, width, 1};
        SDL_UpdateTexture(tex, &line, row.data(), width * 4);
    }
    unsigned int id = nextid++;
    entry e{tex, width, height};
    e.target = true;
    table.emplace(id, e);
    return id;
}

SDL_Texture *sdltexture(unsigned int id)
{
    entry *e = find(id);
    return e ? e->tex : nullptr;
}

unsigned int reserveid() { return nextid++; }

} // namespace vxb

//------------------------------------------------------------------------------------
// Loading and unloading
//------------------------------------------------------------------------------------
Texture2D LoadTextureFromImage(Image image)
{
    if (vxb::recording())
        vxb::record("LoadTextureFromImage", {image.width, image.height, image.mipmaps, image.format});
    Texture2D t{};
    if (!image.data || image.width <= 0 || image.height <= 0) {
        TraceLog(LOG_WARNING, "IMAGE: Data is not valid to load texture");
        return t;
    }
    if (!vxb::windowready()) {
        TraceLog(LOG_WARNING, "TEXTURE: Failed to load texture: no window open");
        return t;
    }
    // Before any conversion, which would allocate for the claimed size.
    if (static_cast<long long>(image.width) * image.height > vxb::MAXTEXTUREPIXELS) {
        TraceLog(LOG_WARNING, "TEXTURE: Failed to load texture: %i x %i pixels is too large", image.width,
                 image.height);
        return t;
    }
    std::vector<unsigned char> scratch;
    const unsigned char *px = nullptr;
    try {
        px = rgba(image.data, image.width, image.height, image.format, scratch);
    } catch (const std::bad_alloc &) {
        TraceLog(LOG_WARNING, "TEXTURE: Failed to load texture (out of memory)");
        return t;
    }
    if (!px) {
        TraceLog(LOG_WARNING, "TEXTURE: Pixel format %i is not supported", image.format);
        return t;
    }
    t.id = vxb::createtexture(image.width, image.height, px);
    if (t.id == 0) {
        TraceLog(LOG_WARNING, "TEXTURE: Failed to load texture (%s)", SDL_GetError());
        return t;
    }
    // The texture keeps the image's layout, as in raylib: UpdateTexture takes pixels in it.
    find(t.id)->format = image.format;
    t.width = image.width;
    t.height = image.height;
    t.mipmaps = 1;
    t.format = image.format;
    TraceLog(LOG_INFO, "TEXTURE: [ID %u] Texture loaded successfully (%ix%i | %s | 1 mipmaps)", t.id, t.width,
             t.height, vxb::formatname(t.format));
    return t;
}

Texture2D LoadTexture(const char *fileName)
{
    if (vxb::recording()) vxb::record("LoadTexture", {fileName});
    vxb::quiet q;
    Image img = LoadImage(fileName);
    if (!img.data) return Texture2D{};
    Texture2D t = LoadTextureFromImage(img);
    UnloadImage(img);
    return t;
}

bool IsTextureValid(Texture2D texture)
{
    if (vxb::queryrecording()) vxb::record("IsTextureValid", {texture});
    return texture.id > 0 && texture.width > 0 && texture.height > 0 && texture.format > 0 && texture.mipmaps > 0;
}

// The texture's pixels in its own layout, read back through a render target of its size (the
// renderer's viewport and clip rectangle are put back afterwards).
Image LoadImageFromTexture(Texture2D texture)
{
    if (vxb::recording()) vxb::record("LoadImageFromTexture", {texture});
    entry *e = find(texture.id);
    SDL_Renderer *r = vxb::renderer();
    if (!e || !r) {
        TraceLog(LOG_WARNING, "TEXTURE: [ID %u] Failed to retrieve pixel data", texture.id);
        return Image{};
    }
    const size_t n = static_cast<size_t>(e->w) * e->h;
    unsigned char *px = static_cast<unsigned char *>(std::malloc(n * 4));
    SDL_Texture *copy = px ? SDL_CreateTexture(r, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_TARGET, e->w, e->h) : nullptr;
    bool ok = copy != nullptr;
    if (ok) {
        SDL_Texture *target = SDL_GetRenderTarget(r);
        SDL_Rect view, clip;
        SDL_RenderGetViewport(r, &view);
        SDL_RenderGetClipRect(r, &clip);
        const bool clipped = SDL_RenderIsClipEnabled(r);
        SDL_SetTextureBlendMode(e->tex, SDL_BLENDMODE_NONE);
        SDL_SetTextureColorMod(e->tex, 255, 255, 255);
        SDL_SetTextureAlphaMod(e->tex, 255);
        ok = SDL_SetRenderTarget(r, copy) == 0 && SDL_RenderCopy(r, e->tex, nullptr, nullptr) == 0 &&
             SDL_RenderReadPixels(r, nullptr, SDL_PIXELFORMAT_RGBA32, px, e->w * 4) == 0;
        SDL_SetRenderTarget(r, target);
        SDL_RenderSetViewport(r, &view);
        SDL_RenderSetClipRect(r, clipped ? &clip : nullptr);
        SDL_SetTextureBlendMode(e->tex, SDL_BLENDMODE_BLEND);
        SDL_DestroyTexture(copy);
    }
    if (!ok) {
        std::free(px);
        TraceLog(LOG_WARNING, "TEXTURE: [ID %u] Failed to retrieve pixel data", texture.id);
        return Image{};
    }
    // A render texture reads upside down, as raylib's do (OpenGL's rows run bottom up).
    if (e->target) {
        const size_t row = static_cast<size_t>(e->w) * 4;
        for (int y = 0; y < e->h / 2; y++)
            std::swap_ranges(px + row * y, px + row * (y + 1), px + row * (e->h - 1 - y));
    }
    // Packed in place into the texture's layout; each pixel's bytes move down, never up.
    const int channels = e->format == PIXELFORMAT_UNCOMPRESSED_GRAYSCALE    ? 1
                         : e->format == PIXELFORMAT_UNCOMPRESSED_GRAY_ALPHA ? 2
                         : e->format == PIXELFORMAT_UNCOMPRESSED_R8G8B8     ? 3
                                                                            : 4;
    for (size_t i = 0; channels < 4 && i < n; i++) {
        const unsigned char *s = px + i * 4;
        unsigned char *d = px + i * channels;
        const unsigned char a = s[3];
        for (int c = 0; c < channels && c < 3; c++) d[c] = s[c];
        if (channels == 2) d[1] = a;
    }
    TraceLog(LOG_INFO, "TEXTURE: [ID %u] Pixel data retrieved successfully", texture.id);
    return Image{px, e->w, e->h, 1, e->format};
}

void UnloadTexture(Texture2D texture)
{
    if (vxb::recording()) vxb::record("UnloadTexture", {texture});
    if (!vxb::texturesize(texture.id, nullptr, nullptr)) return;
    vxb::destroytexture(texture.id);
    TraceLog(LOG_INFO, "TEXTURE: [ID %u] Unloaded texture data from VRAM (GPU)", texture.id);
}

void UpdateTexture(Texture2D texture, const void *pixels)
{
    if (vxb::recording()) vxb::record("UpdateTexture", {texture});
    entry *e = find(texture.id);
    if (!e || !pixels) return;
    std::vector<unsigned char> scratch;
    const unsigned char *px = nullptr;
    try {
        px = rgba(pixels, e->w, e->h, e->format, scratch);
    } catch (const std::bad_alloc &) {
        TraceLog(LOG_WARNING, "TEXTURE: [ID %u] Failed to update texture (out of memory)", texture.id);
        return;
    }
    if (!px) return;
    e->alphas = alphasof(px, std::size_t(e->w) * std::size_t(e->h));
    SDL_UpdateTexture(e->tex, nullptr, px, e->w * 4);
    for (SDL_Texture *c : e->copies)
        if (c) SDL_UpdateTexture(c, nullptr, px, e->w * 4);
}

//------------------------------------------------------------------------------------
// Drawing
//------------------------------------------------------------------------------------
void DrawTexture(Texture2D texture, int posX, int posY, Color tint)
{
    if (vxb::recording()) vxb::record("DrawTexture", {texture, posX, posY, tint});
    float w = static_cast<float>(texture.width), h = static_cast<float>(texture.height);
    draw(texture.id, Rectangle{0, 0, w, h},
         Rectangle{static_cast<float>(posX), static_cast<float>(posY), w, h}, Vector2{0, 0}, 0, tint);
}

void DrawTextureV(Texture2D texture, Vector2 position, Color tint)
{
    if (vxb::recording()) vxb::record("DrawTextureV", {texture, position, tint});
    const float w = static_cast<float>(texture.width), h = static_cast<float>(texture.height);
    draw(texture.id, Rectangle{0, 0, w, h}, Rectangle{position.x, position.y, w, h}, Vector2{0, 0}, 0, tint);
}

void DrawTextureEx(Texture2D texture, Vector2 position, float rotation, float scale, Color tint)
{
    if (vxb::recording()) vxb::record("DrawTextureEx", {texture, position, rotation, scale, tint});
    const float w = static_cast<float>(texture.width), h = static_cast<float>(texture.height);
    draw(texture.id, Rectangle{0, 0, w, h}, Rectangle{position.x, position.y, w * scale, h * scale}, Vector2{0, 0},
         rotation, tint);
}

void DrawTextureRec(Texture2D texture, Rectangle source, Vector2 position, Color tint)
{
    if (vxb::recording()) vxb::record("DrawTextureRec", {texture, source, position, tint});
    draw(texture.id, source, Rectangle{position.x, position.y, std::fabs(source.width), std::fabs(source.height)},
         Vector2{0, 0}, 0, tint);
}

void DrawTexturePro(Texture2D texture, Rectangle source, Rectangle dest, Vector2 origin, float rotation, Color tint)
{
    if (vxb::recording()) vxb::record("DrawTexturePro", {texture, source, dest, origin, rotation, tint});
    draw(texture.id, source, dest, origin, rotation, tint);
}

void DrawTextureNPatch(Texture2D texture, NPatchInfo nPatchInfo, Rectangle dest, Vector2 origin, float rotation,
                       Color tint)
{
    if (vxb::recording())
        vxb::record("DrawTextureNPatch", {texture, nPatchInfo.source, nPatchInfo.left, nPatchInfo.top,
                                          nPatchInfo.right, nPatchInfo.bottom, nPatchInfo.layout, dest, origin,
                                          rotation, tint});
    if (texture.id == 0) return;
    Rectangle src = nPatchInfo.source;
    // A negative source extent moves the source's corner, as raylib's does, and mirrors.
    if (src.width < 0) src.x -= src.width;
    if (src.height < 0) src.y -= src.height;
    const int layout = nPatchInfo.layout;
    // Less than a whole pixel is none (raylib truncates it to an int; NaN is none too).
    float pw = !(dest.width >= 1) ? 0.0f : dest.width;
    float ph = !(dest.height >= 1) ? 0.0f : dest.height;
    if (layout == NPATCH_THREE_PATCH_HORIZONTAL) ph = src.height;
    if (layout == NPATCH_THREE_PATCH_VERTICAL) pw = src.width;
    float left = static_cast<float>(nPatchInfo.left), top = static_cast<float>(nPatchInfo.top);
    float right = static_cast<float>(nPatchInfo.right), bottom = static_cast<float>(nPatchInfo.bottom);
    bool centre = true, middle = true;
    // Too small for both borders: they shrink in proportion, and the stretched part goes.
    if (pw <= left + right && layout != NPATCH_THREE_PATCH_VERTICAL) {
        centre = false;
        left = left / (left + right) * pw;
        right = pw - left;
    }
    if (ph <= top + bottom && layout != NPATCH_THREE_PATCH_HORIZONTAL) {
        middle = false;
        top = top / (top + bottom) * ph;
        bottom = ph - top;
    }
    // Columns and rows of the patch: outer edge, inner edge, inner edge, outer edge, in the
    // destination (relative to its corner) and in the source.
    float dx[4] = {0, left, pw - right, pw}, dy[4] = {0, top, ph - bottom, ph};
    float sx[4] = {src.x, src.x + left, src.x + src.width - right, src.x + src.width};
    float sy[4] = {src.y, src.y + top, src.y + src.height - bottom, src.y + src.height};
    if (layout == NPATCH_THREE_PATCH_VERTICAL) {
        dx[1] = dx[2] = dx[3];
        sx[1] = sx[2] = sx[3];
    }
    if (layout == NPATCH_THREE_PATCH_HORIZONTAL) {
        dy[1] = dy[2] = dy[3];
        sy[1] = sy[2] = sy[3];
    }
    // Each part is a copy of its own, turned around the same point: dest's corner, less origin.
    for (int row = 0; row < 3; row++) {
        if (row == 1 && !middle) continue;
        for (int col = 0; col < 3; col++) {
            if (col == 1 && !centre) continue;
            const Rectangle ps{sx[col], sy[row], sx[col + 1] - sx[col], sy[row + 1] - sy[row]};
            const Rectangle pd{dest.x, dest.y, dx[col + 1] - dx[col], dy[row + 1] - dy[row]};
            if (!(pd.width > 0) || !(pd.height > 0)) continue;
            draw(texture.id, ps, pd, Vector2{origin.x - dx[col], origin.y - dy[row]}, rotation, tint);
        }
    }
}

//------------------------------------------------------------------------------------
// Configuration
//------------------------------------------------------------------------------------
void SetTextureFilter(Texture2D texture, int filter)
{
    if (vxb::recording()) vxb::record("SetTextureFilter", {texture, filter});
    entry *e = find(texture.id);
    if (!e || filter < TEXTURE_FILTER_POINT || filter > TEXTURE_FILTER_ANISOTROPIC_16X) return;
    // Mipmaps and anisotropy have no counterpart in SDL: every filter but point is linear here.
    const SDL_ScaleMode mode = filter == TEXTURE_FILTER_POINT ? SDL_ScaleModeNearest : SDL_ScaleModeLinear;
    SDL_SetTextureScaleMode(e->tex, mode);
    for (SDL_Texture *c : e->copies)
        if (c) SDL_SetTextureScaleMode(c, mode);
}

void SetTextureWrap(Texture2D texture, int wrap)
{
    if (vxb::recording()) vxb::record("SetTextureWrap", {texture, wrap});
    entry *e = find(texture.id);
    if (e && wrap >= TEXTURE_WRAP_REPEAT && wrap <= TEXTURE_WRAP_MIRROR_CLAMP) e->wrap = wrap;
}

void GenTextureMipmaps(Texture2D *texture)
{
    if (vxb::recording()) vxb::record("GenTextureMipmaps", {texture ? texture->id : 0u});
    if (!texture || !find(texture->id)) return;
    // SDL scales without mipmaps; the texture reports the levels that raylib would make.
    const int side = std::max(texture->width, texture->height);
    if (side <= 0) return;
    texture->mipmaps = 1 + static_cast<int>(std::floor(std::log2(static_cast<double>(side))));
}

void UpdateTextureRec(Texture2D texture, Rectangle rec, const void *pixels)
{
    if (vxb::recording()) vxb::record("UpdateTextureRec", {texture, rec});
    entry *e = find(texture.id);
    if (!e || !pixels || !sane(rec.x) || !sane(rec.y) || !sane(rec.width) || !sane(rec.height)) return;
    const SDL_Rect r{static_cast<int>(rec.x), static_cast<int>(rec.y), static_cast<int>(rec.width),
                     static_cast<int>(rec.height)};
    // A rectangle reaching outside the texture is refused whole, as OpenGL refuses it.
    if (r.w <= 0 || r.h <= 0 || r.x < 0 || r.y < 0 || r.x > e->w - r.w || r.y > e->h - r.h) return;
    e->alphas |= alphasof(static_cast<const unsigned char *>(pixels), std::size_t(r.w) * std::size_t(r.h));
    SDL_UpdateTexture(e->tex, &r, pixels, r.w * 4);
    for (SDL_Texture *c : e->copies)
        if (c) SDL_UpdateTexture(c, &r, pixels, r.w * 4);
}
