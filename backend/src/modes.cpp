// Drawing modes: the 2-D camera, drawing into render textures, scissor and blending, and the
// conversions between world and screen that the camera defines.
#include "internal.hpp"

#include <vellix/virtualclock.hpp>

#include <algorithm>
#include <cmath>
#include <new>
#include <vector>

namespace {

constexpr float DEGREES = 3.14159265358979323846f / 180.0f;

struct drawstate {
    vxb::affine view;
    bool identity = true;
    bool upright = true;
    float scale = 1, rotation = 0;
    unsigned int target = 0;          // texture id drawn into, 0 for the screen
    int targetw = 0, targeth = 0;
    bool scissor = false;
    SDL_Rect clip{};
    int blend = BLEND_ALPHA;
    bool layered = false;             // an alphalayer is open: the draw goes into the scratch layer
    bool multisample = false;         // FLAG_MSAA_4X_HINT at InitWindow: triangles are smoothed
};
drawstate state;

// The scratch layer of alphalayer, as large as the largest target layered yet (twice that for
// four samples a pixel), the texture that brings composed pixels back, and the pixels of the
// layer and of the target within a box. Kept: a steady frame allocates nothing.
SDL_Texture *scratch = nullptr, *upload = nullptr;
int scratchw = 0, scratchh = 0, uploadw = 0, uploadh = 0;
std::vector<unsigned char> layerpixels, targetpixels;

Matrix cameramatrix(Camera2D camera)
{
    // Screen = offset + rotate(rotation) * zoom * (world - target), as raylib composes it.
    const float angle = camera.rotation * DEGREES;
    const float cs = std::cos(angle), sn = std::sin(angle);
    Matrix m{};
    m.m0 = camera.zoom * cs;
    m.m1 = camera.zoom * sn;
    m.m4 = -camera.zoom * sn;
    m.m5 = camera.zoom * cs;
    m.m10 = 1;
    m.m15 = 1;
    m.m12 = -camera.target.x * m.m0 - camera.target.y * m.m4 + camera.offset.x;
    m.m13 = -camera.target.x * m.m1 - camera.target.y * m.m5 + camera.offset.y;
    return m;
}

void setview(const Matrix &m, float zoom, float rotation)
{
    state.view = vxb::affine{m.m0, m.m1, m.m4, m.m5, m.m12, m.m13};
    state.identity = m.m0 == 1 && m.m1 == 0 && m.m4 == 0 && m.m5 == 1 && m.m12 == 0 && m.m13 == 0;
    state.upright = m.m1 == 0 && m.m4 == 0 && m.m0 > 0 && m.m5 > 0;
    state.scale = std::fabs(zoom);
    state.rotation = rotation + (zoom < 0 ? 180.0f : 0.0f);
}

void identityview()
{
    state.view = vxb::affine{};
    state.identity = state.upright = true;
    state.scale = 1;
    state.rotation = 0;
}

// What drawing is clipped to now, false for nothing: the scissor, and in a damaged frame drawn
// into the screen its rectangle as well.
bool currentclip(SDL_Rect &out)
{
    const vellix::harness::damagerect &d = vellix::harness::damaged;
    out = state.clip;
    if (!d.on || state.target != 0) return state.scissor;
    const SDL_Rect damage{d.x, d.y, d.width, d.height};
    if (damage.w <= 0 || damage.h <= 0 || (state.scissor && !SDL_IntersectRect(&state.clip, &damage, &out)))
        out = SDL_Rect{-2, -2, 1, 1};   // nothing through: SDL takes an empty one for no clipping
    else if (!state.scissor)
        out = damage;
    return true;
}

// SDL keeps a clip rectangle per target; the scissor of raylib holds for whatever is drawn into.
void applyclip()
{
    SDL_Renderer *r = vxb::renderer();
    if (!r) return;
    SDL_Rect clip;
    const bool on = currentclip(clip);
    SDL_RenderSetClipRect(r, on ? &clip : nullptr);
}

void settarget(SDL_Texture *tex)
{
    SDL_Renderer *r = vxb::renderer();
    if (!r) return;
    SDL_SetRenderTarget(r, tex);
    applyclip();
}

} // namespace

namespace vxb {

const affine &view() { return state.view; }
bool viewidentity() { return state.identity; }
bool viewupright() { return state.upright; }
float viewscale() { return state.scale; }
float viewrotation() { return state.rotation; }

void targetsize(int *width, int *height)
{
    const bool t = state.target != 0;
    if (width) *width = t ? state.targetw : GetRenderWidth();
    if (height) *height = t ? state.targeth : GetRenderHeight();
}

Rectangle visibleworld()
{
    int w, h;
    targetsize(&w, &h);
    if (state.identity) return Rectangle{0, 0, float(w), float(h)};
    // The target's corners mapped back through the inverse of the view; their bounding box.
    const affine &v = state.view;
    const double det = double(v.a) * v.d - double(v.b) * v.c;
    if (!(det != 0) || !std::isfinite(det)) return Rectangle{0, 0, 0, 0};
    double lo[2] = {1e300, 1e300}, hi[2] = {-1e300, -1e300};
    for (Vector2 p : {Vector2{0, 0}, Vector2{float(w), 0}, Vector2{0, float(h)}, Vector2{float(w), float(h)}}) {
        const double x = p.x - v.tx, y = p.y - v.ty;
        const double wx = (v.d * x - v.c * y) / det, wy = (v.a * y - v.b * x) / det;
        lo[0] = std::min(lo[0], wx);
        lo[1] = std::min(lo[1], wy);
        hi[0] = std::max(hi[0], wx);
        hi[1] = std::max(hi[1], wy);
    }
    // Whole pixels that hold the box, kept within the int range.
    auto whole = [](double v) { return std::clamp(v, -1e9, 1e9); };
    const double x0 = std::floor(whole(lo[0])) - 1, y0 = std::floor(whole(lo[1])) - 1;
    const double x1 = std::ceil(whole(hi[0])) + 1, y1 = std::ceil(whole(hi[1])) + 1;
    return Rectangle{float(x0), float(y0), float(x1 - x0), float(y1 - y0)};
}

SDL_BlendMode blendmode()
{
    // Into an alphalayer the source goes unblended: the layer blends it afterwards.
    if (state.layered) return SDL_BLENDMODE_NONE;
    // SDL's software renderer knows none of the composed modes: the nearest of its own stands in.
    // Composed, each mode is raylib's OpenGL blend function, the alpha channel blended as colour;
    // that matters only where alpha is kept, in a render texture.
    const bool composed = !softwarerendering();
    const bool target = state.target != 0;
    switch (state.blend) {
    case BLEND_ALPHA:
        return composed && target
                   ? SDL_ComposeCustomBlendMode(SDL_BLENDFACTOR_SRC_ALPHA, SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA,
                                                SDL_BLENDOPERATION_ADD, SDL_BLENDFACTOR_SRC_ALPHA,
                                                SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA, SDL_BLENDOPERATION_ADD)
                   : SDL_BLENDMODE_BLEND;
    case BLEND_ADDITIVE:
        return composed && target
                   ? SDL_ComposeCustomBlendMode(SDL_BLENDFACTOR_SRC_ALPHA, SDL_BLENDFACTOR_ONE, SDL_BLENDOPERATION_ADD,
                                                SDL_BLENDFACTOR_SRC_ALPHA, SDL_BLENDFACTOR_ONE, SDL_BLENDOPERATION_ADD)
                   : SDL_BLENDMODE_ADD;
    case BLEND_MULTIPLIED: return SDL_BLENDMODE_MUL;
    case BLEND_ADD_COLORS:
        return composed ? SDL_ComposeCustomBlendMode(SDL_BLENDFACTOR_ONE, SDL_BLENDFACTOR_ONE, SDL_BLENDOPERATION_ADD,
                                                     SDL_BLENDFACTOR_ONE, SDL_BLENDFACTOR_ONE, SDL_BLENDOPERATION_ADD)
                        : SDL_BLENDMODE_ADD;
    case BLEND_SUBTRACT_COLORS:
        // Source minus destination, as OpenGL's GL_FUNC_SUBTRACT that raylib takes: SDL's own
        // renderers map SDL_BLENDOPERATION_SUBTRACT to it (its header's comment has it reversed).
        return composed ? SDL_ComposeCustomBlendMode(SDL_BLENDFACTOR_ONE, SDL_BLENDFACTOR_ONE,
                                                     SDL_BLENDOPERATION_SUBTRACT, SDL_BLENDFACTOR_ONE,
                                                     SDL_BLENDFACTOR_ONE, SDL_BLENDOPERATION_SUBTRACT)
                        : SDL_BLENDMODE_BLEND;
    case BLEND_ALPHA_PREMULTIPLY:
        return composed ? SDL_ComposeCustomBlendMode(SDL_BLENDFACTOR_ONE, SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA,
                                                     SDL_BLENDOPERATION_ADD, SDL_BLENDFACTOR_ONE,
                                                     SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA, SDL_BLENDOPERATION_ADD)
                        : SDL_BLENDMODE_BLEND;
    default: return SDL_BLENDMODE_BLEND;
    }
}

bool alphablending() { return blendmode() == SDL_BLENDMODE_BLEND; }

namespace {

// The modes that SDL's software renderer blends unlike OpenGL wherever it draws.
bool composedmode(int mode)
{
    return mode == BLEND_ADD_COLORS || mode == BLEND_SUBTRACT_COLORS || mode == BLEND_ALPHA_PREMULTIPLY;
}

// raylib's modes as their OpenGL blend functions, for one channel of a layer's sample s (alpha
// a) over the target's d, all 0 to 255; alpha says that the channel is alpha itself.
unsigned blendchannel(int mode, unsigned s, unsigned a, unsigned d)
{
    const unsigned keep = 255 - a;
    switch (mode) {
    case BLEND_ADDITIVE: return std::min(255u, (s * a + 127) / 255 + d);
    case BLEND_MULTIPLIED: return (s * d + d * keep + 127) / 255;
    case BLEND_ADD_COLORS: return std::min(255u, s + d);
    case BLEND_SUBTRACT_COLORS: return s > d ? s - d : 0;
    case BLEND_ALPHA_PREMULTIPLY: return std::min(255u, s + (d * keep + 127) / 255);
    default: return (s * a + d * keep + 127) / 255;   // BLEND_ALPHA, and the custom modes as it
    }
}

} // namespace

bool alphalayer::wanted()
{
    return !state.layered && softwarerendering() && (state.target != 0 || composedmode(state.blend));
}

bool alphalayer::smoothing() { return !state.layered && state.multisample; }

alphalayer::alphalayer(int x0, int y0, int x1, int y1, bool translucent, bool smooth)
{
    smooth = smooth && smoothing();
    // Into a render texture every mode but multiplying keeps alpha unlike OpenGL (alpha blending
    // only where the source is translucent); the composed modes differ wherever they draw.
    const int mode = state.blend;
    const bool exact = wanted() && (composedmode(mode) || mode == BLEND_ADDITIVE ||
                                    (mode != BLEND_MULTIPLIED && translucent));
    if (!smooth && !exact) return;
    SDL_Renderer *r = renderer();
    if (!r) return;
    int tw, th;
    targetsize(&tw, &th);
    x0 = std::max(x0, 0);
    y0 = std::max(y0, 0);
    x1 = std::min(x1, tw);
    y1 = std::min(y1, th);
    SDL_Rect cut;
    const bool clipped = currentclip(cut);
    if (clipped) {
        x0 = std::max(x0, cut.x);
        y0 = std::max(y0, cut.y);
        x1 = std::min(x1, cut.x + cut.w);
        y1 = std::min(y1, cut.y + cut.h);
    }
    if (x1 <= x0 || y1 <= y0) return;
    const int k = smooth ? 2 : 1;
    auto grow = [r](SDL_Texture *&tex, int &w, int &h, int needw, int needh, SDL_TextureAccess access) {
        if (tex && w >= needw && h >= needh) return true;
        const int nw = std::max(w, needw), nh = std::max(h, needh);
        SDL_Texture *grown = SDL_CreateTexture(r, SDL_PIXELFORMAT_RGBA32, access, nw, nh);
        if (!grown) return false;
        if (tex) SDL_DestroyTexture(tex);
        tex = grown;
        w = nw;
        h = nh;
        SDL_SetTextureBlendMode(tex, SDL_BLENDMODE_NONE);
        return true;
    };
    // Without them the draw goes straight into the target, with SDL's alpha and no smoothing.
    if (!grow(scratch, scratchw, scratchh, tw * k, th * k, SDL_TEXTUREACCESS_TARGET)) return;
    if (!grow(upload, uploadw, uploadh, tw, th, SDL_TEXTUREACCESS_STREAMING)) return;
    const std::size_t bytes = std::size_t(x1 - x0) * std::size_t(y1 - y0) * 4;
    if (layerpixels.size() < bytes * k * k || targetpixels.size() < bytes) {
        try {
            layerpixels.resize(std::max(layerpixels.size(), bytes * k * k));
            targetpixels.resize(std::max(targetpixels.size(), bytes));
        } catch (const std::bad_alloc &) {
            return;
        }
    }
    box = SDL_Rect{x0, y0, x1 - x0, y1 - y0};
    scale = k;
    SDL_SetRenderTarget(r, scratch);
    const SDL_Rect clip{cut.x * k, cut.y * k, cut.w * k, cut.h * k};
    SDL_RenderSetClipRect(r, clipped ? &clip : nullptr);
    const SDL_Rect layerbox{box.x * k, box.y * k, box.w * k, box.h * k};
    SDL_SetRenderDrawBlendMode(r, SDL_BLENDMODE_NONE);
    SDL_SetRenderDrawColor(r, 0, 0, 0, 0);
    SDL_RenderFillRect(r, &layerbox);
    on = state.layered = true;
}

alphalayer::~alphalayer()
{
    if (!on) return;
    state.layered = false;
    SDL_Renderer *r = renderer();
    const int k = scale;
    const SDL_Rect layerbox{box.x * k, box.y * k, box.w * k, box.h * k};
    const bool read = SDL_RenderReadPixels(r, &layerbox, SDL_PIXELFORMAT_RGBA32, layerpixels.data(), layerbox.w * 4) == 0;
    settarget(state.target ? sdltexture(state.target) : screentarget());
    const int pitch = box.w * 4;
    if (!read || SDL_RenderReadPixels(r, &box, SDL_PIXELFORMAT_RGBA32, targetpixels.data(), pitch) != 0) return;
    // The layer holds the source as drawn, unblended, one sample or four (two by two) to a pixel;
    // transparent black is taken for no source. Each sample blends by the mode's OpenGL blend
    // function, alpha as colour, and a pixel is the mean of its samples (as a multisampled frame
    // is resolved), rounded to the nearest.
    const int mode = state.blend;
    const unsigned samples = unsigned(k * k);
    for (int y = 0; y < box.h; y++)
        for (int x = 0; x < box.w; x++) {
            unsigned char *d = &targetpixels[(std::size_t(y) * box.w + x) * 4];
            unsigned sum[4] = {0, 0, 0, 0};
            bool touched = false;
            for (int sy = 0; sy < k; sy++)
                for (int sx = 0; sx < k; sx++) {
                    const unsigned char *l = &layerpixels[((std::size_t(y) * k + sy) * layerbox.w + std::size_t(x) * k + sx) * 4];
                    const bool none = (l[0] | l[1] | l[2] | l[3]) == 0;
                    touched = touched || !none;
                    for (int c = 0; c < 4; c++) sum[c] += none ? d[c] : blendchannel(mode, l[c], l[3], d[c]);
                }
            if (!touched) continue;
            for (int c = 0; c < 4; c++) d[c] = static_cast<unsigned char>((sum[c] + samples / 2) / samples);
        }
    // Written back through a texture of its own, which reaches the screen as well as a texture.
    const SDL_Rect from{0, 0, box.w, box.h};
    SDL_UpdateTexture(upload, &from, targetpixels.data(), pitch);
    SDL_RenderCopy(r, upload, &from, &box);
}

void syncclip() { applyclip(); }

void resetview()
{
    identityview();
    applyclip();   // SDL forgets the clip rectangle when a window's frame is presented
}

void resetdrawing()
{
    identityview();
    state.target = 0;
    state.scissor = false;
    state.blend = BLEND_ALPHA;
    state.layered = false;
    // The renderer that made the layer is gone (or about to be): it frees the texture itself.
    scratch = upload = nullptr;
    scratchw = scratchh = uploadw = uploadh = 0;
}

void multisampling(bool on) { state.multisample = on; }

} // namespace vxb

//------------------------------------------------------------------------------------
// Camera
//------------------------------------------------------------------------------------
void BeginMode2D(Camera2D camera)
{
    if (vxb::recording())
        vxb::record("BeginMode2D", {camera.offset, camera.target, camera.rotation, camera.zoom});
    setview(cameramatrix(camera), camera.zoom, camera.rotation);
}

void EndMode2D(void)
{
    if (vxb::recording()) vxb::record("EndMode2D", {});
    identityview();
}

Matrix GetCameraMatrix2D(Camera2D camera)
{
    if (vxb::queryrecording())
        vxb::record("GetCameraMatrix2D", {camera.offset, camera.target, camera.rotation, camera.zoom});
    return cameramatrix(camera);
}

Vector2 GetWorldToScreen2D(Vector2 position, Camera2D camera)
{
    if (vxb::queryrecording())
        vxb::record("GetWorldToScreen2D", {position, camera.offset, camera.target, camera.rotation, camera.zoom});
    const Matrix m = cameramatrix(camera);
    return Vector2{m.m0 * position.x + m.m4 * position.y + m.m12, m.m1 * position.x + m.m5 * position.y + m.m13};
}

Vector2 GetScreenToWorld2D(Vector2 position, Camera2D camera)
{
    if (vxb::queryrecording())
        vxb::record("GetScreenToWorld2D", {position, camera.offset, camera.target, camera.rotation, camera.zoom});
    // The inverse of the camera's matrix; a zoom of 0 has none, and gives what raylib's
    // inversion gives then: infinities and NaN.
    const Matrix m = cameramatrix(camera);
    const float det = m.m0 * m.m5 - m.m4 * m.m1;
    const float x = position.x - m.m12, y = position.y - m.m13;
    return Vector2{(m.m5 * x - m.m4 * y) / det, (m.m0 * y - m.m1 * x) / det};
}

//------------------------------------------------------------------------------------
// Render textures
//------------------------------------------------------------------------------------
RenderTexture2D LoadRenderTexture(int width, int height)
{
    if (vxb::recording()) vxb::record("LoadRenderTexture", {width, height});
    RenderTexture2D t{};
    if (!vxb::windowready()) {
        TraceLog(LOG_WARNING, "FBO: Framebuffer object can not be created: no window open");
        return t;
    }
    const unsigned int id = vxb::createtarget(width, height);
    if (id == 0) {
        TraceLog(LOG_WARNING, "FBO: Framebuffer object can not be created (%i x %i)", width, height);
        return t;
    }
    t.id = vxb::reserveid();
    t.texture = Texture2D{id, width, height, 1, PIXELFORMAT_UNCOMPRESSED_R8G8B8A8};
    // The depth buffer has nothing to hold in 2-D; it keeps an id of its own, as raylib's does.
    t.depth = Texture2D{vxb::reserveid(), width, height, 1, 19};
    TraceLog(LOG_INFO, "FBO: [ID %u] Framebuffer object created successfully", t.id);
    return t;
}

bool IsRenderTextureValid(RenderTexture2D target)
{
    if (vxb::queryrecording()) vxb::record("IsRenderTextureValid", {target.id, target.texture, target.depth});
    vxb::quiet q;
    return target.id > 0 && IsTextureValid(target.depth) && IsTextureValid(target.texture);
}

void UnloadRenderTexture(RenderTexture2D target)
{
    if (vxb::recording()) vxb::record("UnloadRenderTexture", {target.id, target.texture});
    if (target.id == 0) return;
    // Destroying SDL's current target would leave the renderer drawing into the bare window.
    if (state.target != 0 && state.target == target.texture.id) {
        vxb::quiet q;
        EndTextureMode();
    }
    vxb::quiet q;
    UnloadTexture(target.texture);
}

void BeginTextureMode(RenderTexture2D target)
{
    if (vxb::recording()) vxb::record("BeginTextureMode", {target.id, target.texture});
    identityview();
    SDL_Texture *tex = vxb::sdltexture(target.texture.id);
    int w = 0, h = 0;
    if (!tex || !vxb::texturesize(target.texture.id, &w, &h)) return;
    state.target = target.texture.id;
    state.targetw = w;
    state.targeth = h;
    settarget(tex);
}

void EndTextureMode(void)
{
    if (vxb::recording()) vxb::record("EndTextureMode", {});
    identityview();
    if (state.target == 0) return;
    state.target = 0;
    // Asked afresh: a resized window gets a new canvas.
    settarget(vxb::screentarget());
}

//------------------------------------------------------------------------------------
// Scissor and blending
//------------------------------------------------------------------------------------
void BeginScissorMode(int x, int y, int width, int height)
{
    if (vxb::recording()) vxb::record("BeginScissorMode", {x, y, width, height});
    state.scissor = true;
    // An empty rectangle lets nothing through, where SDL would take it for no clipping at all.
    // Edges are clamped far beyond any target, so that SDL's int sums of corner and size cannot
    // overflow (a y + height past INT_MAX crashed inside SDL).
    constexpr long long FAR = 1 << 24;
    const long long x0 = std::clamp<long long>(x, -FAR, FAR), y0 = std::clamp<long long>(y, -FAR, FAR);
    const long long x1 = std::clamp<long long>(0LL + x + width, -FAR, FAR), y1 = std::clamp<long long>(0LL + y + height, -FAR, FAR);
    state.clip = width > 0 && height > 0 && x1 > x0 && y1 > y0
                     ? SDL_Rect{int(x0), int(y0), int(x1 - x0), int(y1 - y0)}
                     : SDL_Rect{-2, -2, 1, 1};
    applyclip();
}

void EndScissorMode(void)
{
    if (vxb::recording()) vxb::record("EndScissorMode", {});
    state.scissor = false;
    applyclip();
}

void BeginBlendMode(int mode)
{
    if (vxb::recording()) vxb::record("BeginBlendMode", {mode});
    state.blend = mode;
}

void EndBlendMode(void)
{
    if (vxb::recording()) vxb::record("EndBlendMode", {});
    state.blend = BLEND_ALPHA;
}
