// Window, frame, timing, trace log, call record and the harness's mode and frame access.
#include "internal.hpp"

#include <vellix/virtualclock.hpp>

#include "stbglue.h"

#include <algorithm>
#include <charconv>
#include <chrono>
#include <cstdarg>
#include <cstdio>
#include <cstdlib>
#include <cmath>
#include <cstring>
#include <new>
#include <string>
#include <strings.h>
#include <thread>
#include <utility>
#include <vector>

namespace {

using clk = std::chrono::steady_clock;

// Harness settings; they outlive a window so that they can be made before InitWindow.
struct settings {
    bool headless = false;
    bool pacing = false;
    int refresh = 60;
    int renderw = 0, renderh = 0;
    bool rasterise = true;
    int recording = -1;            // 1 on, 0 off, -1 unless a real window is open (the default)
    bool queries = false;          // queries are recorded too
    long closeafter = -1;          // frames, for the next InitWindow (set while no window is open)
};
settings opts;

unsigned int configflags = 0;
int loglevel = LOG_INFO;
double targettime = 0;             // seconds per frame, 0: unpaced
int targetfps = 0;                 // the frame rate asked for, 0: none

constexpr int FPSSAMPLES = 30;
constexpr int PRESENTBAND = 32;    // rows of the canvas read back and compared at a time

struct windowstate {
    bool ready = false;
    bool headless = false;
    bool shouldclose = false;         // the harness's requests: they hold until CloseWindow
    bool closerequest = false;        // the exit key or the window's close: until the next poll
    SDL_Window *window = nullptr;
    SDL_Renderer *renderer = nullptr;
    SDL_Surface *surface = nullptr;   // headless frame buffer
    SDL_Texture *canvas = nullptr;    // windowed: the frame is drawn here, then copied to the window
    bool videoinit = false;
    bool software = false;            // renderer is SDL's software renderer
    int screenw = 0, screenh = 0, renderw = 0, renderh = 0;
    std::vector<unsigned char> frame; // copy of the last presented frame, RGBA8
    // Windowed on the software renderer, a present sends the window only what changed since the
    // last one (see present()); the scratch rows and rectangles of that pass. (SDL's software
    // renderer on X waits for no vsync either way: its present returns at once.)
    bool partial = false;
    bool presentall = true;           // the next present sends the whole frame (new surface, exposed)
    std::vector<unsigned char> band;
    std::vector<SDL_Rect> rects;
    long frames = 0;
    long closeat = -1;
    std::string screenshotpath;       // VELLIX_HEADLESS_SCREENSHOT
    bool screenshotdone = false;
    clk::time_point start{}, prevend{};   // real time: since start, plus timebase; the end of the last frame
    double timebase = 0;              // seconds that GetTime counted before start (on virtual time)
    std::uint64_t prevvirtual = 0;    // virtual time at the end of the last frame
    double frametime = 0;
    double samples[FPSSAMPLES] = {};
    int nsamples = 0, nextsample = 0;
};
windowstate win;

// Call record. Calls leave a list through spare, so that their strings and vectors keep
// their storage for the next frame. A frame keeps at most MAXCALLS calls: a program that polls
// input without ever ending a frame would otherwise grow the record without bound.
std::vector<vellix::harness::call> pendingcalls, lastcalls, sparecalls;
int quietdepth = 0;
constexpr std::size_t MAXCALLS = 1 << 17;
bool recordfull = false;           // a call was left out of the pending record

// The record is kept for tests and headless runs, not in a real window unless asked for: each
// call copies its strings. Calls made while no window is open are few (InitWindow forgets them)
// and are recorded, for tests of the pure functions.
bool recordon()
{
    if (opts.recording >= 0) return opts.recording > 0;
    return !win.ready || win.headless;
}

// What the spare pool keeps after a frame: enough for the next frame like this one, so that a
// single frame of many calls does not hold their storage for ever.
void trimspare()
{
    const std::size_t keep = std::max<std::size_t>(2 * lastcalls.size(), 256);
    // The back of the pool serves the first calls of the next frame: the front goes.
    if (sparecalls.size() > keep) sparecalls.erase(sparecalls.begin(), sparecalls.end() - keep);
}

// Retired last to first, so that the next frame's calls take the storage of the same calls of
// this one and nothing has to grow in a steady frame.
void retire(std::vector<vellix::harness::call> &calls)
{
    for (auto it = calls.rbegin(); it != calls.rend(); ++it) sparecalls.push_back(std::move(*it));
    calls.clear();
}

void appendnum(std::string &out, double v)
{
    char buf[64];
    std::to_chars_result r;
    // The range test comes first: converting NaN or a huge value to an integer is undefined.
    if (v > -1e15 && v < 1e15 && v == static_cast<double>(static_cast<long long>(v)))
        r = std::to_chars(buf, buf + sizeof buf, static_cast<long long>(v));
    else if (static_cast<double>(static_cast<float>(v)) == v)
        r = std::to_chars(buf, buf + sizeof buf, static_cast<float>(v));   // shortest form of the float it came from
    else
        r = std::to_chars(buf, buf + sizeof buf, v);
    out.append(buf, r.ptr);
}

void appendquoted(std::string &out, const char *s)
{
    if (!s) { out += "NULL"; return; }
    out += '"';
    for (; *s; s++) {
        switch (*s) {
        case '\n': out += "\\n"; break;
        case '\t': out += "\\t"; break;
        case '"': out += "\\\""; break;
        case '\\': out += "\\\\"; break;
        default: out += *s;
        }
    }
    out += '"';
}

bool envflag(const char *name)
{
    const char *v = std::getenv(name);
    return v && *v && std::strcmp(v, "0") != 0;
}

// Copies the canvas (RGBA8, render size) into out, which must hold renderw*renderh*4 bytes.
bool readcanvas(unsigned char *out)
{
    if (!win.ready) return false;
    if (win.headless) {
        if (win.frame.empty()) return false;
        std::memcpy(out, win.frame.data(), win.frame.size());
        return true;
    }
    SDL_SetRenderTarget(win.renderer, win.canvas);
    return SDL_RenderReadPixels(win.renderer, nullptr, SDL_PIXELFORMAT_RGBA32, out, win.renderw * 4) == 0;
}

// Writes the last frame as an image file, PNG unless asked for by extension (.bmp, .jpg).
// The alpha channel is written opaque: a screenshot shows what the window shows. False when
// the file could not be written whole (a full disk among the causes); no file is left then.
bool writeframe(const char *path, bool bypath)
{
    if (!path || !*path || !win.ready || win.renderw <= 0 || win.renderh <= 0) return false;
    try {
        std::vector<unsigned char> px(static_cast<size_t>(win.renderw) * win.renderh * 4);
        if (!readcanvas(px.data())) return false;
        for (size_t i = 3; i < px.size(); i += 4) px[i] = 255;
        if (bypath) return vxb::saveimage(path, win.renderw, win.renderh, 4, px.data());
        std::size_t size = 0;
        unsigned char *file = vxb_encode(VXB_PNG, win.renderw, win.renderh, 4, px.data(), &size);
        const bool ok = file && vxb::savefile(path, file, size);
        std::free(file);
        return ok;
    } catch (const std::bad_alloc &) {
        return false;
    }
}

void headlessscreenshot()
{
    if (win.screenshotpath.empty() || win.screenshotdone) return;
    win.screenshotdone = true;
    if (writeframe(win.screenshotpath.c_str(), false))
        TraceLog(LOG_INFO, "SYSTEM: [%s] Screenshot taken successfully", win.screenshotpath.c_str());
    else
        TraceLog(LOG_WARNING, "SYSTEM: [%s] Failed to save the screenshot", win.screenshotpath.c_str());
}

void releasewindow()
{
    if (win.canvas) SDL_DestroyTexture(win.canvas);
    if (win.renderer) SDL_DestroyRenderer(win.renderer);
    if (win.window) SDL_DestroyWindow(win.window);
    if (win.surface) SDL_FreeSurface(win.surface);
    if (win.videoinit) SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
    win.canvas = nullptr;
    win.renderer = nullptr;
    win.window = nullptr;
    win.surface = nullptr;
    win.videoinit = false;
}

// VELLIX_RENDERER: true for "accelerated"; anything but it and "software" is named in a warning.
bool acceleratedasked()
{
    const char *choice = std::getenv("VELLIX_RENDERER");
    const bool accelerated = choice && !std::strcmp(choice, "accelerated");
    if (choice && *choice && !accelerated && std::strcmp(choice, "software") != 0)
        TraceLog(LOG_WARNING, "DISPLAY: VELLIX_RENDERER is neither software nor accelerated: %s", choice);
    return accelerated;
}

// The render target that stands for the screen: cleared, unblended when drawn elsewhere.
SDL_Texture *makecanvas(int w, int h, Color clear)
{
    SDL_Texture *canvas = SDL_CreateTexture(win.renderer, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_TARGET, w, h);
    if (!canvas) return nullptr;
    SDL_SetTextureBlendMode(canvas, SDL_BLENDMODE_NONE);   // the window shows colour, not alpha
    SDL_SetRenderTarget(win.renderer, canvas);
    SDL_SetRenderDrawColor(win.renderer, clear.r, clear.g, clear.b, clear.a);
    SDL_RenderClear(win.renderer);
    return canvas;
}

// Headless on SDL's accelerated renderer: a hidden OpenGL window of SDL's offscreen driver (EGL,
// no display), drawn into a canvas texture as a real window is and read back at each present.
// The driver is named for this one initialisation only, so that a real window asked for later
// never lands on it. False, with everything released, where EGL or a GL driver is missing.
bool openoffscreen(int rw, int rh)
{
    if (!SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1") ||
        !SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE))
        return false;
    const bool init = SDL_InitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS) == 0;
    SDL_ResetHint(SDL_HINT_VIDEODRIVER);
    if (!init) return false;
    win.videoinit = true;
    win.window = SDL_CreateWindow("", 0, 0, rw, rh, SDL_WINDOW_OPENGL | SDL_WINDOW_HIDDEN);
    if (win.window)
        win.renderer = SDL_CreateRenderer(win.window, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_TARGETTEXTURE);
    SDL_RendererInfo info;
    if (win.renderer && (SDL_GetRendererInfo(win.renderer, &info) != 0 || (info.flags & SDL_RENDERER_SOFTWARE)))
        SDL_DestroyRenderer(std::exchange(win.renderer, nullptr));
    // As the software frame starts: transparent black.
    if (win.renderer) win.canvas = makecanvas(rw, rh, BLANK);
    if (!win.canvas) {
        releasewindow();
        return false;
    }
    // Which rasteriser draws, as raylib names its GL device: a test or a log tells llvmpipe from a GPU.
    using getstring = const unsigned char *(*)(unsigned int);
    const auto glgetstring = reinterpret_cast<getstring>(SDL_GL_GetProcAddress("glGetString"));
    const unsigned char *device = glgetstring ? glgetstring(0x1F01) : nullptr;   // GL_RENDERER
    TraceLog(LOG_INFO, "DISPLAY: Headless on SDL's %s renderer, GL renderer: %s", info.name,
             device ? reinterpret_cast<const char *>(device) : "unknown");
    return true;
}

bool openheadless(int width, int height)
{
    int rw = opts.renderw > 0 && opts.renderh > 0 ? opts.renderw : width;
    int rh = opts.renderw > 0 && opts.renderh > 0 ? opts.renderh : height;
    if (static_cast<long long>(rw) * rh > (1LL << 28)) return false;   // 1 GiB of pixels is no test frame
    if (acceleratedasked()) {
        if (openoffscreen(rw, rh)) {
            win.software = false;
            win.renderw = rw;
            win.renderh = rh;
            win.frame.assign(static_cast<size_t>(rw) * rh * 4, 0);
            return true;
        }
        TraceLog(LOG_WARNING, "DISPLAY: No accelerated renderer headless (%s); drawing with the software renderer",
                 SDL_GetError());
    }
    win.surface = SDL_CreateRGBSurfaceWithFormat(0, rw, rh, 32, SDL_PIXELFORMAT_RGBA32);
    if (!win.surface) return false;
    win.renderer = SDL_CreateSoftwareRenderer(win.surface);
    if (!win.renderer) return false;
    win.software = true;
    win.renderw = rw;
    win.renderh = rh;
    win.frame.assign(static_cast<size_t>(rw) * rh * 4, 0);
    return true;
}

// Whether a window can be shown anywhere: an X or Wayland display, or a video driver that the
// user named for SDL (kmsdrm, say). Without one SDL would fall back to its offscreen driver and
// the program would run unseen; raylib fails there, and so does InitWindow.
bool displayknown()
{
    for (const char *name : {"DISPLAY", "WAYLAND_DISPLAY", "SDL_VIDEODRIVER"})
        if (const char *v = std::getenv(name); v && *v) return true;
    return false;
}

void sizepartial();

bool openwindow(int width, int height, const char *title)
{
    // As with raylib: signals keep their default action, and the screensaver is left alone.
    // A hint that cannot be stored (out of memory) leaves SDL in a state it does not survive.
    if (!SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1") || !SDL_SetHint(SDL_HINT_VIDEO_ALLOW_SCREENSAVER, "1"))
        return false;
    // The software renderer by default: a window then shows the pixels that headless mode
    // renders, and needs no GPU, where SDL's OpenGL would fall back to a CPU rasteriser that
    // costs several times as much. Its window surface goes to the display as an image: the
    // hint keeps SDL from presenting it through OpenGL again.
    const bool accelerated = acceleratedasked();
    if (!accelerated && !SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0")) return false;
    if (SDL_InitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) return false;
    win.videoinit = true;
    // SDL falls back to its offscreen driver when the display cannot be opened: unless the user
    // named that driver, the window would run unseen.
    const char *driver = SDL_GetCurrentVideoDriver(), *named = std::getenv("SDL_VIDEODRIVER");
    if (driver && !std::strcmp(driver, "offscreen") && !(named && strcasestr(named, "offscreen"))) {
        SDL_SetError("the display could not be opened");
        return false;
    }
    Uint32 flags = SDL_WINDOW_SHOWN;
    if (configflags & FLAG_WINDOW_HIDDEN) flags = SDL_WINDOW_HIDDEN;
    if (configflags & FLAG_WINDOW_RESIZABLE) flags |= SDL_WINDOW_RESIZABLE;
    if (configflags & FLAG_WINDOW_UNDECORATED) flags |= SDL_WINDOW_BORDERLESS;
    if (configflags & FLAG_WINDOW_HIGHDPI) flags |= SDL_WINDOW_ALLOW_HIGHDPI;
    if (configflags & FLAG_WINDOW_TOPMOST) flags |= SDL_WINDOW_ALWAYS_ON_TOP;
    if (configflags & FLAG_FULLSCREEN_MODE) flags |= SDL_WINDOW_FULLSCREEN;
    win.window = SDL_CreateWindow(title ? title : "", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                  width, height, flags);
    if (!win.window) return false;
    Uint32 rflags = SDL_RENDERER_TARGETTEXTURE;
    if (configflags & FLAG_VSYNC_HINT) rflags |= SDL_RENDERER_PRESENTVSYNC;
    if (accelerated) win.renderer = SDL_CreateRenderer(win.window, -1, rflags | SDL_RENDERER_ACCELERATED);
    if (!win.renderer) win.renderer = SDL_CreateRenderer(win.window, -1, rflags | SDL_RENDERER_SOFTWARE);
    if (!win.renderer) return false;
    SDL_RendererInfo info;
    win.software = SDL_GetRendererInfo(win.renderer, &info) == 0 && (info.flags & SDL_RENDERER_SOFTWARE);
    SDL_GetWindowSize(win.window, &win.screenw, &win.screenh);
    if (SDL_GetRendererOutputSize(win.renderer, &win.renderw, &win.renderh) != 0) {
        win.renderw = win.screenw;
        win.renderh = win.screenh;
    }
    win.canvas = makecanvas(win.renderw, win.renderh, BLACK);
    if (!win.canvas) return false;
    // The software renderer draws into the window's own surface, which SDL sends in parts; a GPU's
    // back buffer is undefined after a swap, so the accelerated renderer presents whole frames.
    win.partial = win.software;
    sizepartial();
    SDL_StartTextInput();
    return true;
}

double seconds(clk::duration d) { return std::chrono::duration<double>(d).count(); }

// Whole nanoseconds of a positive span, rounded; spans beyond a century are a century.
std::uint64_t nanoseconds(double seconds)
{
    constexpr double CENTURY = 100.0 * 365.25 * 86400.0;
    if (!(seconds > 0)) return 0;
    return static_cast<std::uint64_t>(std::llround((seconds < CENTURY ? seconds : CENTURY) * 1e9));
}

// Sleeps most of the way and spins the last stretch, as raylib's wait does, so that a frame ends
// close to its time instead of a sleep's wake-up latency later; the spin is short enough to cost
// a frame at rest next to nothing.
void waituntil(clk::time_point due)
{
    constexpr auto SPIN = std::chrono::microseconds(250);
    if (clk::now() < due - SPIN) std::this_thread::sleep_until(due - SPIN);
    while (clk::now() < due) {
    }
}

// Scratch and copies sized for the render size of a window whose present sends what changed.
// On failure the window is presented whole.
void sizepartial()
{
    if (!win.partial) return;
    try {
        win.frame.assign(static_cast<size_t>(win.renderw) * win.renderh * 4, 0);
        win.band.assign(static_cast<size_t>(win.renderw) * PRESENTBAND * 4, 0);
        win.rects.assign(static_cast<size_t>(win.renderh / PRESENTBAND + 1), SDL_Rect{});
    } catch (const std::bad_alloc &) {
        win.partial = false;
        win.frame = {};
        win.band = {};
        win.rects = {};
    }
    win.presentall = true;
}

// The canvas against the last presented frame, PRESENTBAND rows at a time: what changed goes
// into that copy and into win.rects, one rectangle per run of bands that changed (the span of
// the changed columns, from the first changed row to the last). Returns how many; -1 when the
// canvas could not be read. A damaged frame left the canvas alone outside its rectangle, so
// only the bands that it crosses are read.
int changedrects()
{
    const int w = win.renderw;
    int first = 0, h = win.renderh;
    const vellix::harness::damagerect &d = vellix::harness::damaged;
    if (d.on && d.width > 0 && d.height > 0) {
        first = std::clamp(d.y, 0, h) / PRESENTBAND * PRESENTBAND;
        h = std::clamp(d.y + d.height, 0, h);
    }
    const size_t row = static_cast<size_t>(w) * 4;
    SDL_SetRenderTarget(win.renderer, win.canvas);
    int n = 0;
    for (int top = first; top < h; top += PRESENTBAND) {
        const int rows = std::min(PRESENTBAND, h - top);
        const SDL_Rect r{0, top, w, rows};
        if (SDL_RenderReadPixels(win.renderer, &r, SDL_PIXELFORMAT_RGBA32, win.band.data(), static_cast<int>(row)) != 0)
            return -1;
        int x0 = w, x1 = 0, y0 = -1, y1 = -1;
        for (int i = 0; i < rows; i++) {
            const unsigned char *now = win.band.data() + row * i;
            unsigned char *shown = win.frame.data() + row * (top + i);
            if (std::memcmp(now, shown, row) == 0) continue;
            int l = 0, e = w;
            while (std::memcmp(now + 4 * l, shown + 4 * l, 4) == 0) l++;
            while (std::memcmp(now + 4 * (e - 1), shown + 4 * (e - 1), 4) == 0) e--;
            std::memcpy(shown + 4 * l, now + 4 * l, static_cast<size_t>(e - l) * 4);
            x0 = std::min(x0, l);
            x1 = std::max(x1, e);
            if (y0 < 0) y0 = top + i;
            y1 = top + i + 1;
        }
        if (y0 < 0) continue;
        SDL_Rect &last = win.rects[static_cast<size_t>(n > 0 ? n - 1 : 0)];
        if (n > 0 && last.y + last.h == y0) {
            const int l = std::min(last.x, x0), e = std::max(last.x + last.w, x1);
            last = SDL_Rect{l, last.y, e - l, y1 - last.y};
        } else {
            win.rects[static_cast<size_t>(n++)] = SDL_Rect{x0, y0, x1 - x0, y1 - y0};
        }
    }
    return n;
}

// Copies what changed since the last present into the window's surface and sends only that to
// the window system; a frame like the last one costs the comparison alone. The last presented
// frame is kept here as the canvas's RGBA, so the window shows exactly what the canvas holds.
void presentchanged()
{
    int n = changedrects();
    if (n < 0 || win.presentall) {
        n = 1;
        win.rects[0] = SDL_Rect{0, 0, win.renderw, win.renderh};
    }
    if (n == 0) return;
    SDL_SetRenderTarget(win.renderer, nullptr);
    for (int i = 0; i < n; i++) SDL_RenderCopy(win.renderer, win.canvas, &win.rects[i], &win.rects[i]);
    SDL_RenderFlush(win.renderer);
    // A surface that SDL has just dropped (the window resized) is sent whole once it is new.
    win.presentall = SDL_UpdateWindowSurfaceRects(win.window, win.rects.data(), n) != 0;
    SDL_SetRenderTarget(win.renderer, win.canvas);
}

// The frame to the screen, or to the headless frame copy.
void present()
{
    if (win.headless) {
        if (!opts.rasterise) return;
        if (win.canvas) {
            // Read back from the canvas, whatever target is set: a present inside texture mode keeps it.
            SDL_Texture *target = SDL_GetRenderTarget(win.renderer);
            SDL_SetRenderTarget(win.renderer, win.canvas);
            SDL_RenderReadPixels(win.renderer, nullptr, SDL_PIXELFORMAT_RGBA32, win.frame.data(), win.renderw * 4);
            SDL_SetRenderTarget(win.renderer, target);
            return;
        }
        SDL_RenderFlush(win.renderer);
        const unsigned char *src = static_cast<const unsigned char *>(win.surface->pixels);
        const size_t row = static_cast<size_t>(win.renderw) * 4;
        for (int y = 0; y < win.renderh; y++)
            std::memcpy(win.frame.data() + row * y, src + static_cast<size_t>(win.surface->pitch) * y, row);
        return;
    }
    if (win.partial) {
        presentchanged();
        return;
    }
    SDL_SetRenderTarget(win.renderer, nullptr);
    SDL_RenderCopy(win.renderer, win.canvas, nullptr, nullptr);
    SDL_RenderPresent(win.renderer);
    SDL_SetRenderTarget(win.renderer, win.canvas);
}

// The end of a frame's time. On virtual time the frame lasts exactly the target frame time (1/60 s
// without one), rounded up to a whole nanosecond so that a tick clock at the frame rate never finds
// a frame short of its interval. On real time, with a target frame rate (in a window, or headless
// with pacing on), it waits as raylib does: until the target time has passed since the end of the
// last frame, however late that one was, so that no frame ever comes early to make up for it.
void pace()
{
    auto &vt = vellix::harness::virtualtime;
    if (vt.on) {
        const auto fps = static_cast<std::uint64_t>(targetfps > 0 ? targetfps : 60);
        vt.nanoseconds += (1000000000u + fps - 1) / fps;
        win.frametime = static_cast<double>(vt.nanoseconds - win.prevvirtual) * 1e-9;
        win.prevvirtual = vt.nanoseconds;
    } else {
        clk::time_point now = clk::now();
        if (targettime > 0 && (!win.headless || opts.pacing)) {
            const clk::time_point due =
                win.prevend + std::chrono::duration_cast<clk::duration>(std::chrono::duration<double>(targettime));
            if (now < due) {
                waituntil(due);
                now = clk::now();
            }
        }
        win.frametime = seconds(now - win.prevend);
        win.prevend = now;
    }
    win.samples[win.nextsample] = win.frametime;
    win.nextsample = (win.nextsample + 1) % FPSSAMPLES;
    if (win.nsamples < FPSSAMPLES) win.nsamples++;
}

// Virtual time runs in a headless window without pacing. A switch carries GetTime over, so that
// it never runs backwards.
void choosetime()
{
    auto &vt = vellix::harness::virtualtime;
    const bool on = win.ready && win.headless && !opts.pacing;
    if (on == vt.on) return;
    if (on) {
        vt.nanoseconds = nanoseconds(GetTime());
        win.prevvirtual = vt.nanoseconds;
    } else {
        win.timebase = static_cast<double>(vt.nanoseconds) * 1e-9;
        win.start = win.prevend = clk::now();
    }
    vt.on = on;
}

} // namespace

vellix::harness::virtualclock vellix::harness::virtualtime;
vellix::harness::eventwait vellix::harness::waiting;
vellix::harness::damagerect vellix::harness::damaged;

//------------------------------------------------------------------------------------
// Internals
//------------------------------------------------------------------------------------
namespace vxb {

SDL_Renderer *renderer() { return win.ready ? win.renderer : nullptr; }
bool windowready() { return win.ready; }
bool rasterising() { return win.ready && opts.rasterise; }
bool softwarerendering() { return win.ready && win.software; }
bool headlessopen() { return win.ready && win.headless; }
SDL_Texture *screentarget() { return win.ready ? win.canvas : nullptr; }
void askclose() { win.closerequest = true; }
// As raylib does after an event wait: the next frame is paced and timed from the wake-up.
void framewaited()
{
    if (!vellix::harness::virtualtime.on) win.prevend = clk::now();
}
void clearclose() { win.closerequest = false; }
// The window system lost what the window showed: the surface still holds the last frame.
void windowexposed()
{
    if (win.ready && win.partial && SDL_UpdateWindowSurface(win.window) != 0) win.presentall = true;
}
SDL_Window *sdlwindow() { return win.ready && !win.headless ? win.window : nullptr; }

void windowresized()
{
    if (!win.ready || win.headless) return;
    SDL_GetWindowSize(win.window, &win.screenw, &win.screenh);
    int rw = win.screenw, rh = win.screenh;
    SDL_SetRenderTarget(win.renderer, nullptr);   // with a target set, SDL reports the target's size
    SDL_GetRendererOutputSize(win.renderer, &rw, &rh);
    SDL_SetRenderTarget(win.renderer, win.canvas);
    win.presentall = true;   // SDL gives the resized window a new surface
    if (rw == win.renderw && rh == win.renderh) return;
    SDL_Texture *canvas = makecanvas(rw, rh, BLACK);
    if (!canvas) {         // keep drawing into the old one, stretched
        win.partial = false;
        return;
    }
    SDL_DestroyTexture(win.canvas);
    win.canvas = canvas;
    win.renderw = rw;
    win.renderh = rh;
    sizepartial();
}

static void recordcall(const char *name, std::initializer_list<arg> args)
{
    if (sparecalls.empty()) pendingcalls.emplace_back();
    else {
        pendingcalls.push_back(std::move(sparecalls.back()));
        sparecalls.pop_back();
    }
    vellix::harness::call &c = pendingcalls.back();
    c.name.assign(name ? name : "");
    c.nums.clear();
    c.text.clear();
    c.args.assign(c.name);
    c.args += '(';
    bool first = true;
    for (const arg &a : args) {
        if (!first) c.args += ", ";
        first = false;
        switch (a.k) {
        case arg::number:
            c.nums.push_back(a.n);
            appendnum(c.args, a.n);
            break;
        case arg::text:
            if (a.s) c.text.append(a.s);
            appendquoted(c.args, a.s);
            break;
        case arg::colour: {
            const unsigned char ch[4] = {a.c.r, a.c.g, a.c.b, a.c.a};
            c.args += '{';
            for (int i = 0; i < 4; i++) {
                if (i) c.args += ", ";
                c.nums.push_back(ch[i]);
                appendnum(c.args, ch[i]);
            }
            c.args += '}';
            break;
        }
        case arg::vector:
            c.nums.push_back(a.v.x);
            c.nums.push_back(a.v.y);
            c.args += '{';
            appendnum(c.args, a.v.x);
            c.args += ", ";
            appendnum(c.args, a.v.y);
            c.args += '}';
            break;
        case arg::rectangle: {
            const float f[4] = {a.r.x, a.r.y, a.r.width, a.r.height};
            c.args += '{';
            for (int i = 0; i < 4; i++) {
                if (i) c.args += ", ";
                c.nums.push_back(f[i]);
                appendnum(c.args, f[i]);
            }
            c.args += '}';
            break;
        }
        case arg::texture:
            c.nums.push_back(a.n);
            c.args += "texture ";
            appendnum(c.args, a.n);
            break;
        }
    }
    c.args += ')';
}

bool recording() { return quietdepth == 0 && recordon(); }
bool queryrecording() { return opts.queries && recording(); }

void record(const char *name, std::initializer_list<arg> args)
{
    if (!recording()) return;
    if (pendingcalls.size() >= MAXCALLS) {
        if (!recordfull)
            TraceLog(LOG_WARNING, "SYSTEM: Call record full (%zu calls since the last EndDrawing); later calls are "
                                  "left out until it", pendingcalls.size());
        recordfull = true;
        return;
    }
    // Out of memory, the call is left out of the record, never the program ended.
    try {
        recordcall(name, args);
    } catch (const std::bad_alloc &) {
        if (!pendingcalls.empty()) pendingcalls.pop_back();
        if (!recordfull) TraceLog(LOG_WARNING, "SYSTEM: Call record incomplete: out of memory");
        recordfull = true;
    }
}


quiet::quiet() { quietdepth++; }
quiet::~quiet() { quietdepth--; }

// Until the text module is linked in, the default font is nothing.
__attribute__((weak)) void loaddefaultfont() {}
__attribute__((weak)) void unloaddefaultfont() {}

} // namespace vxb

//------------------------------------------------------------------------------------
// Trace log
//------------------------------------------------------------------------------------
void SetTraceLogLevel(int logLevel) { loglevel = logLevel; }

namespace {
TraceLogCallback tracelogcallback = nullptr;
}

void SetTraceLogCallback(TraceLogCallback callback) { tracelogcallback = callback; }

TraceLogCallback vellix::harness::tracelogcallback() { return ::tracelogcallback; }

void TraceLog(int logLevel, const char *text, ...)
{
    if (!text || logLevel < loglevel || logLevel <= LOG_ALL || logLevel >= LOG_NONE) return;
    va_list ap;
    va_start(ap, text);
    if (tracelogcallback) {
        // The callback takes the message whole, and a fatal one does not end the program.
        tracelogcallback(logLevel, text, ap);
        va_end(ap);
        return;
    }
    static const char *const prefix[] = {"", "TRACE: ", "DEBUG: ", "INFO: ", "WARNING: ", "ERROR: ", "FATAL: "};
    std::fputs(prefix[logLevel], stdout);
    std::vfprintf(stdout, text, ap);
    va_end(ap);
    std::fputc('\n', stdout);
    std::fflush(stdout);
    if (logLevel == LOG_FATAL) std::exit(EXIT_FAILURE);
}

//------------------------------------------------------------------------------------
// Window
//------------------------------------------------------------------------------------
// As in raylib the flags add up, and flags set while a window is open join its state unapplied.
void SetConfigFlags(unsigned int flags)
{
    configflags |= flags;
    if (win.ready) vxb::addwindowflags(flags);
}

void InitWindow(int width, int height, const char *title)
{
    if (win.ready) {
        TraceLog(LOG_WARNING, "SYSTEM: Window already initialized");
        return;
    }
    bool headless = opts.headless || envflag("VELLIX_HEADLESS");
    long closeafter = opts.closeafter;
    win = windowstate{};
    win.headless = headless;
    win.screenw = width;
    win.screenh = height;
    pendingcalls.clear();
    lastcalls.clear();
    opts.closeafter = -1;

    TraceLog(LOG_INFO, "Initializing raylib %s", RAYLIB_VERSION);
    TraceLog(LOG_INFO, "Platform backend: %s", headless ? "VELLIX OFFLINE (headless)" : "VELLIX OFFLINE (SDL2)");
    if (!headless && !displayknown()) {
        TraceLog(LOG_ERROR, "DISPLAY: No display to open a window on (neither DISPLAY nor WAYLAND_DISPLAY is set); "
                            "VELLIX_HEADLESS=1 runs without one");
        win = windowstate{};
        return;
    }
    bool ok = width > 0 && height > 0 &&
              (headless ? openheadless(width, height) : openwindow(width, height, title));
    if (!ok) {
        TraceLog(LOG_WARNING, "DISPLAY: Failed to initialize %s (%s)", headless ? "headless frame" : "window",
                 width > 0 && height > 0 ? SDL_GetError() : "invalid size");
        releasewindow();
        win = windowstate{};
        return;
    }
    win.ready = true;
    win.start = win.prevend = clk::now();
    vellix::harness::virtualtime = vellix::harness::virtualclock{headless && !opts.pacing, 0};
    if (headless) {
        if (const char *n = std::getenv("VELLIX_HEADLESS_FRAMES"); n && *n) {
            char *end = nullptr;
            long v = std::strtol(n, &end, 10);
            if (*end == '\0' && v >= 0) closeafter = v;
            else TraceLog(LOG_WARNING, "SYSTEM: VELLIX_HEADLESS_FRAMES is no frame count: %s", n);
        }
        if (const char *p = std::getenv("VELLIX_HEADLESS_SCREENSHOT"); p && *p) win.screenshotpath = p;
    }
    if (closeafter >= 0) win.closeat = closeafter;
    pendingcalls.reserve(256);
    lastcalls.reserve(256);
    sparecalls.reserve(256);
    vxb::resetinput();
    vxb::windowopened(configflags, headless);
    vxb::resetdrawing();

    TraceLog(LOG_INFO, "DISPLAY: Device initialized successfully");
    TraceLog(LOG_INFO, "    > Screen size:  %i x %i", win.screenw, win.screenh);
    TraceLog(LOG_INFO, "    > Render size:  %i x %i", win.renderw, win.renderh);
    // SDL's renderers take no multisampling: the backend smooths triangles itself (modes.cpp).
    if (configflags & FLAG_MSAA_4X_HINT) TraceLog(LOG_INFO, "DISPLAY: Trying to enable MSAA x4");
    vxb::multisampling((configflags & FLAG_MSAA_4X_HINT) != 0);
    vxb::loaddefaultfont();
}

void CloseWindow(void)
{
    if (!win.ready) return;
    if (win.headless) headlessscreenshot();
    vxb::unloaddefaultfont();
    vxb::destroyalltextures();
    vxb::resetdrawing();
    releasewindow();
    vellix::harness::virtualtime = vellix::harness::virtualclock{};
    long frames = win.frames;
    win = windowstate{};
    win.frames = frames;
    TraceLog(LOG_INFO, "Window closed successfully");
}

bool IsWindowReady(void) { return win.ready; }

bool WindowShouldClose(void)
{
    if (!win.ready) return true;
    if (win.closeat >= 0 && win.frames >= win.closeat) win.shouldclose = true;
    const bool close = win.shouldclose || win.closerequest;
    if (close && win.headless) headlessscreenshot();
    return close;
}

int GetScreenWidth(void) { return win.ready ? win.screenw : 0; }
int GetScreenHeight(void) { return win.ready ? win.screenh : 0; }
int GetRenderWidth(void) { return win.ready ? win.renderw : 0; }
int GetRenderHeight(void) { return win.ready ? win.renderh : 0; }

int GetCurrentMonitor(void)
{
    if (!win.ready || win.headless) return 0;
    int i = SDL_GetWindowDisplayIndex(win.window);
    return i < 0 ? 0 : i;
}

int GetMonitorRefreshRate(int monitor)
{
    if (!win.ready) return 0;
    if (win.headless) return monitor == 0 ? opts.refresh : 0;
    SDL_DisplayMode mode;
    if (monitor < 0 || monitor >= SDL_GetNumVideoDisplays() || SDL_GetCurrentDisplayMode(monitor, &mode) != 0) {
        TraceLog(LOG_WARNING, "SYSTEM: Failed to find selected monitor");
        return 0;
    }
    return mode.refresh_rate;
}

//------------------------------------------------------------------------------------
// Frame
//------------------------------------------------------------------------------------
void ClearBackground(Color color)
{
    if (vxb::recording()) vxb::record("ClearBackground", {color});
    if (!vxb::rasterising()) return;
    vxb::syncclip();   // before BeginDrawing too: a damaged frame clears only its rectangle
    SDL_SetRenderDrawColor(win.renderer, color.r, color.g, color.b, color.a);
    // In scissor mode only the scissor's pixels, as OpenGL's clear honours the scissor test
    // (SDL's clear ignores the clip rectangle).
    if (SDL_RenderIsClipEnabled(win.renderer)) {
        SDL_Rect clip;
        SDL_RenderGetClipRect(win.renderer, &clip);
        SDL_SetRenderDrawBlendMode(win.renderer, SDL_BLENDMODE_NONE);
        SDL_RenderFillRect(win.renderer, &clip);
        return;
    }
    SDL_RenderClear(win.renderer);
}

void BeginDrawing(void)
{
    if (vxb::recording()) vxb::record("BeginDrawing", {});
    vxb::resetview();
}

void EndDrawing(void)
{
    if (vxb::recording()) vxb::record("EndDrawing", {});
    if (win.ready) {
        present();
        win.frames++;
        pace();
        vxb::automationframe();
        vxb::pollinput();
        if (win.closeat >= 0 && win.frames >= win.closeat) win.shouldclose = true;
    }
    vellix::harness::damaged.on = false;
    if (recordon()) {
        retire(lastcalls);
        std::swap(lastcalls, pendingcalls);
    } else {
        retire(lastcalls);
        retire(pendingcalls);
    }
    trimspare();
    recordfull = false;
}

//------------------------------------------------------------------------------------
// Timing
//------------------------------------------------------------------------------------
void SetTargetFPS(int fps)
{
    targetfps = fps < 1 ? 0 : fps;
    targettime = fps < 1 ? 0.0 : 1.0 / fps;
    TraceLog(LOG_INFO, "TIMER: Target time per frame: %02.03f milliseconds", targettime * 1000.0);
}

float GetFrameTime(void) { return win.ready ? static_cast<float>(win.frametime) : 0.0f; }

double GetTime(void)
{
    if (!win.ready) return 0.0;
    if (vellix::harness::virtualtime.on) return static_cast<double>(vellix::harness::virtualtime.nanoseconds) * 1e-9;
    return win.timebase + seconds(clk::now() - win.start);
}

int GetFPS(void)
{
    if (!win.ready || win.nsamples == 0) return 0;
    double sum = 0;
    for (int i = 0; i < win.nsamples; i++) sum += win.samples[i];
    if (sum <= 0) return 0;
    return static_cast<int>(win.nsamples / sum + 0.5);
}

//------------------------------------------------------------------------------------
// Custom frame control
//------------------------------------------------------------------------------------
void SwapScreenBuffer(void)
{
    if (win.ready) present();
}

void PollInputEvents(void) { vxb::pollinput(); }

// On virtual time the wait passes at once, as time moved on by the harness does.
void WaitTime(double seconds)
{
    if (!(seconds > 0)) return;
    if (vellix::harness::virtualtime.on) {
        vellix::harness::virtualtime.nanoseconds += nanoseconds(seconds);
        return;
    }
    waituntil(clk::now() + std::chrono::nanoseconds(nanoseconds(seconds)));
}

// The frame as a TakeScreenshot would write it: render size, RGBA8, opaque.
Image LoadImageFromScreen(void)
{
    if (vxb::recording()) vxb::record("LoadImageFromScreen", {});
    Image img{};
    if (!win.ready || win.renderw <= 0 || win.renderh <= 0) return img;
    const size_t n = static_cast<size_t>(win.renderw) * win.renderh * 4;
    unsigned char *data = static_cast<unsigned char *>(std::malloc(n));
    if (!data || !readcanvas(data)) {
        std::free(data);
        return img;
    }
    for (size_t i = 3; i < n; i += 4) data[i] = 255;
    return Image{data, win.renderw, win.renderh, 1, PIXELFORMAT_UNCOMPRESSED_R8G8B8A8};
}

void TakeScreenshot(const char *fileName)
{
    if (vxb::recording()) vxb::record("TakeScreenshot", {fileName});
    if (!fileName || !*fileName || !win.ready) return;
    if (writeframe(fileName, true)) TraceLog(LOG_INFO, "SYSTEM: [%s] Screenshot taken successfully", fileName);
    else TraceLog(LOG_WARNING, "SYSTEM: [%s] Failed to take screenshot", fileName);
}

//------------------------------------------------------------------------------------
// Harness: mode, closing, the last frame, the record
//------------------------------------------------------------------------------------
namespace vellix::harness {

void setheadless(bool on) { opts.headless = on; }
bool isheadless() { return win.ready ? win.headless : (opts.headless || envflag("VELLIX_HEADLESS")); }
void setpacing(bool on)
{
    opts.pacing = on;
    choosetime();
}
void setrefreshrate(int hz) { opts.refresh = hz < 0 ? 0 : hz; }
void setrendersize(int width, int height)
{
    opts.renderw = width > 0 && height > 0 ? width : 0;
    opts.renderh = width > 0 && height > 0 ? height : 0;
}
void setrasterise(bool on) { opts.rasterise = on; }
void setrecording(bool on)
{
    opts.recording = on ? 1 : 0;
    if (!on) {
        pendingcalls.clear();
        lastcalls.clear();
    }
}

void setrecordqueries(bool on) { opts.queries = on; }

void reset()
{
    opts = settings{};
    configflags = 0;
    choosetime();
    targettime = 0;
    targetfps = 0;
    pendingcalls.clear();
    lastcalls.clear();
}

// Before InitWindow, for the window that a program's main is about to open.
void requestclose()
{
    if (win.ready) win.shouldclose = true;
    else opts.closeafter = 0;
}

void closeafter(int frames)
{
    if (win.ready) win.closeat = win.frames + (frames < 0 ? 0 : frames);
    else opts.closeafter = frames < 0 ? 0 : frames;
}

Color pixel(int x, int y)
{
    if (!win.ready || x < 0 || y < 0 || x >= win.renderw || y >= win.renderh) return BLANK;
    unsigned char p[4] = {0, 0, 0, 0};
    if (win.headless) {
        std::memcpy(p, win.frame.data() + (static_cast<size_t>(y) * win.renderw + x) * 4, 4);
    } else {
        SDL_Rect r{x, y, 1, 1};
        SDL_SetRenderTarget(win.renderer, win.canvas);
        if (SDL_RenderReadPixels(win.renderer, &r, SDL_PIXELFORMAT_RGBA32, p, 4) != 0) return BLANK;
    }
    return Color{p[0], p[1], p[2], p[3]};
}

Image framecopy()
{
    Image img{};
    if (!win.ready || win.renderw <= 0 || win.renderh <= 0) return img;
    size_t n = static_cast<size_t>(win.renderw) * win.renderh * 4;
    void *data = std::malloc(n);
    if (!data) return img;
    if (!readcanvas(static_cast<unsigned char *>(data))) {
        std::free(data);
        return img;
    }
    img.data = data;
    img.width = win.renderw;
    img.height = win.renderh;
    img.mipmaps = 1;
    img.format = PIXELFORMAT_UNCOMPRESSED_R8G8B8A8;
    return img;
}

bool savepng(const char *fileName) { return writeframe(fileName, false); }

long framecount() { return win.frames; }

void advancetime(double seconds)
{
    if (virtualtime.on) virtualtime.nanoseconds += nanoseconds(seconds);
}

bool isvirtualtime() { return virtualtime.on; }

const std::vector<call> &lastframe() { return lastcalls; }
const std::vector<call> &pending() { return pendingcalls; }

std::vector<call> named(const std::vector<call> &calls, const std::string &name)
{
    std::vector<call> out;
    for (const call &c : calls)
        if (c.name == name) out.push_back(c);
    return out;
}

void clearrecord()
{
    retire(pendingcalls);
    retire(lastcalls);
}

} // namespace vellix::harness
