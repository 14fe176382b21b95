// The window's state flags, title, placement and size limits, the monitors and the clipboard.
// A real window applies them through SDL; a headless one keeps them as set (see raylib.h).
#include "internal.hpp"

#include <vellix/virtualclock.hpp>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <string>

namespace {

// State shared by the whole module. The setters, the toggles and windowevent write the flag bits,
// the IsWindow queries and pausedminimized read them, and windowopened resets the struct for each
// new window.
struct windowextra {
    unsigned int flags = 0;
    bool resized = false;          // a size change arrived in the last poll
    bool eventwaiting = false;
    Vector2 position{0, 0};        // headless: as set
};
windowextra wx;

// Headless, the clipboard lives here; a real window's is the desktop's.
std::string clipboard;
// Tells an empty text from no text: after SetClipboardText("") a headless GetClipboardText returns
// "", not NULL.
bool clipboardset = false;
char *sdlclipboard = nullptr;      // SDL's copy of the last read, freed at the next

SDL_Window *window() { return vxb::sdlwindow(); }

SDL_Cursor *cursor = nullptr;      // made by SetMouseCursor; SDL frees it with the window's video

// Gate for the functions that take a monitor index. Headless there is one monitor, index 0. SDL
// reports a failed count as a negative number, which rejects every index. A closed window fails
// without the warning.
bool validmonitor(int monitor)
{
    if (!IsWindowReady()) return false;
    int count = vxb::headlessopen() ? 1 : SDL_GetNumVideoDisplays();
    if (monitor >= 0 && monitor < count) return true;
    TraceLog(LOG_WARNING, "WINDOW: Failed to find selected monitor");
    return false;
}

void headlessonly(const char *function)
{
    TraceLog(LOG_WARNING, "%s not available on target platform", function);
}

// What raylib's SetWindowState and ClearWindowState do for one flag; on is the wanted state.
void applyflag(unsigned int flag, bool on)
{
    // Flags already in the wanted state stop here. The toggles below depend on that: they flip
    // whatever is set, so they may run only when the state really differs.
    const bool now = (wx.flags & flag) != 0;
    if (now == on) return;
    SDL_Window *w = window();
    switch (flag) {
    case FLAG_VSYNC_HINT:
        if (SDL_Renderer *r = vxb::renderer(); r && w) SDL_RenderSetVSync(r, on ? 1 : 0);
        break;
    // The toggles record their own bit, and only if SDL accepts the change. Returning keeps the
    // code at the end from setting the bit after a refusal.
    case FLAG_FULLSCREEN_MODE: ToggleFullscreen(); return;
    case FLAG_BORDERLESS_WINDOWED_MODE: ToggleBorderlessWindowed(); return;
    case FLAG_WINDOW_RESIZABLE:
        if (w) SDL_SetWindowResizable(w, on ? SDL_TRUE : SDL_FALSE);
        break;
    case FLAG_WINDOW_UNDECORATED:
        // SDL states the border positively and the flag negatively, so the values are swapped.
        if (w) SDL_SetWindowBordered(w, on ? SDL_FALSE : SDL_TRUE);
        break;
    case FLAG_WINDOW_HIDDEN:
        if (w) on ? SDL_HideWindow(w) : SDL_ShowWindow(w);
        break;
    // Returns instead of breaking because the bit isn't decided here: windowevent sets it once SDL
    // reports the window minimised, and RestoreWindow clears it.
    case FLAG_WINDOW_MINIMIZED:
        if (on) MinimizeWindow();
        else RestoreWindow();
        return;
    // MaximizeWindow does nothing on a window that isn't resizable, so the bit is left for it to
    // set.
    case FLAG_WINDOW_MAXIMIZED:
        if (on) MaximizeWindow();
        else RestoreWindow();
        return;
    case FLAG_WINDOW_TOPMOST:
        if (w) SDL_SetWindowAlwaysOnTop(w, on ? SDL_TRUE : SDL_FALSE);
        break;
    // Nothing is asked of SDL for these; only the bit is kept. pausedminimized reads the
    // always-run bit, and focus events overwrite the unfocused one.
    case FLAG_WINDOW_UNFOCUSED:
    case FLAG_WINDOW_ALWAYS_RUN:
    case FLAG_WINDOW_MOUSE_PASSTHROUGH:
        break;
    case FLAG_WINDOW_TRANSPARENT:
    case FLAG_WINDOW_HIGHDPI:
    case FLAG_MSAA_4X_HINT:
    case FLAG_INTERLACED_HINT:
        // Settings of the window's creation: fixed once it is open, either way.
        TraceLog(LOG_WARNING, "WINDOW: %s can only be configured before window initialization",
                 flag == FLAG_WINDOW_TRANSPARENT ? "Framebuffer transparency"
                 : flag == FLAG_WINDOW_HIGHDPI   ? "High DPI"
                 : flag == FLAG_MSAA_4X_HINT     ? "MSAA"
                                                 : "Interlaced mode");
        return;
    default: return;
    }
    // Reached only by the cases that break, whose bit is recorded here.
    if (on) wx.flags |= flag;
    else wx.flags &= ~flag;
}

void changestate(unsigned int flags, bool on)
{
    if (!IsWindowReady()) return;
    // Visits single bits from the lowest up, so the order is fixed by the flags' values and not by
    // the caller. Setting resizable (0x4) together with maximised (0x400) makes the window
    // resizable first, which MaximizeWindow requires. The test against 0 ends the loop should the
    // shift run out of bits.
    for (unsigned int bit = 1; bit != 0 && bit <= FLAG_INTERLACED_HINT; bit <<= 1)
        if (flags & bit) applyflag(bit, on);
}

// A real window is asked directly, so the answer is SDL's current state; headless the recorded bit
// is all there is.
bool resizable()
{
    if (SDL_Window *w = window()) return (SDL_GetWindowFlags(w) & SDL_WINDOW_RESIZABLE) != 0;
    return (wx.flags & FLAG_WINDOW_RESIZABLE) != 0;
}

} // namespace

namespace vxb {

void windowopened(unsigned int configflags, bool headless)
{
    // Drops everything kept for an earlier window, including the event-waiting switch and the
    // headless position. The headless clipboard is outside this struct and survives.
    wx = windowextra{};
    // Forgotten, not freed: SDL has already freed it with the earlier window's video, and
    // applycursor would otherwise free it a second time.
    cursor = nullptr;
    wx.flags = configflags;
    if (headless) wx.flags &= ~static_cast<unsigned int>(FLAG_WINDOW_MINIMIZED);   // a frame in memory is never iconified
    seedrandom(headless);
}

// Only records bits; nothing is applied to the window, unlike SetWindowState.
void addwindowflags(unsigned int flags) { wx.flags |= flags; }

// Has to run before the poll's events reach windowevent, so that a resize stays visible to
// IsWindowResized until the next poll starts and no longer.
void windowpollstart() { wx.resized = false; }

void applycursor(int shape)
{
    SDL_Window *w = window();
    if (!w) return;
    // Indexed by raylib's MouseCursor values, 0 to 10, so the order must follow that enum. The
    // default and the arrow share the first shape.
    static const SDL_SystemCursor shapes[] = {
        SDL_SYSTEM_CURSOR_ARROW,    SDL_SYSTEM_CURSOR_ARROW,    SDL_SYSTEM_CURSOR_IBEAM,    SDL_SYSTEM_CURSOR_CROSSHAIR,
        SDL_SYSTEM_CURSOR_HAND,     SDL_SYSTEM_CURSOR_SIZEWE,   SDL_SYSTEM_CURSOR_SIZENS,   SDL_SYSTEM_CURSOR_SIZENWSE,
        SDL_SYSTEM_CURSOR_SIZENESW, SDL_SYSTEM_CURSOR_SIZEALL,  SDL_SYSTEM_CURSOR_NO,
    };
    SDL_Cursor *made = nullptr;
    // The range test keeps the index inside the table. The default shape, an unknown one or a
    // failed creation leaves made null, and SDL's default cursor is shown instead.
    if (shape > MOUSE_CURSOR_DEFAULT && shape <= MOUSE_CURSOR_NOT_ALLOWED) made = SDL_CreateSystemCursor(shapes[shape]);
    SDL_SetCursor(made ? made : SDL_GetDefaultCursor());
    // The old cursor is freed only after the new one is showing, since SDL falls back to its
    // default when the cursor in use is freed. SDL's default is never stored here, so it is never
    // freed here.
    if (cursor) SDL_FreeCursor(cursor);
    cursor = made;
}

// Brings the flag bits in line with what the window system reports, including changes the user
// made and the program didn't ask for.
void windowevent(Uint8 event)
{
    switch (event) {
    // SDL sends this for size changes made by the program as well as by the user, so both count as
    // a resize.
    case SDL_WINDOWEVENT_SIZE_CHANGED:
        wx.resized = true;
        windowresized();
        break;
    case SDL_WINDOWEVENT_EXPOSED: windowexposed(); break;
    case SDL_WINDOWEVENT_FOCUS_GAINED: wx.flags &= ~static_cast<unsigned int>(FLAG_WINDOW_UNFOCUSED); break;
    case SDL_WINDOWEVENT_FOCUS_LOST: wx.flags |= FLAG_WINDOW_UNFOCUSED; break;
    case SDL_WINDOWEVENT_MINIMIZED: wx.flags |= FLAG_WINDOW_MINIMIZED; break;
    case SDL_WINDOWEVENT_MAXIMIZED: wx.flags |= FLAG_WINDOW_MAXIMIZED; break;
    case SDL_WINDOWEVENT_RESTORED:
        wx.flags &= ~static_cast<unsigned int>(FLAG_WINDOW_MINIMIZED | FLAG_WINDOW_MAXIMIZED);
        break;
    default: break;
    }
}

bool eventwaiting() { return wx.eventwaiting; }

// Without a limit SDL_WaitEvent blocks as raylib's wait for the window system does; with one, SDL
// sleeps in the X connection until an event or the limit (whole milliseconds, rounded up).
void waitevents()
{
    const double until = vellix::harness::waiting.until;
    // A negative limit, or NaN, means no limit. Passing nullptr leaves the event in SDL's queue
    // for the next poll to handle.
    if (!(until >= 0)) SDL_WaitEvent(nullptr);
    else {
        // Rounding up avoids waking just before the limit: with 1.5 ms left the wait is 2 ms. A
        // limit already reached gives less than 1, and the wait is skipped.
        const double ms = std::ceil((until - GetTime()) * 1000.0);
        // The cap of 86400000 ms, one day, keeps the conversion to int in range; a longer limit
        // ends this wait early.
        if (ms >= 1) SDL_WaitEventTimeout(nullptr, ms < 86400000.0 ? static_cast<int>(ms) : 86400000);
    }
    framewaited();
}

// raylib stops its loop while the window is iconified, unless asked to run on.
bool pausedminimized()
{
    // The window test comes first, so a headless run is never paused.
    return window() && (wx.flags & FLAG_WINDOW_MINIMIZED) && !(wx.flags & FLAG_WINDOW_ALWAYS_RUN);
}

} // namespace vxb

//------------------------------------------------------------------------------------
// Window state
//------------------------------------------------------------------------------------
bool IsWindowFullscreen(void) { return IsWindowReady() && (wx.flags & FLAG_FULLSCREEN_MODE); }
bool IsWindowHidden(void) { return IsWindowReady() && (wx.flags & FLAG_WINDOW_HIDDEN); }
bool IsWindowMinimized(void) { return IsWindowReady() && (wx.flags & FLAG_WINDOW_MINIMIZED); }
bool IsWindowMaximized(void) { return IsWindowReady() && (wx.flags & FLAG_WINDOW_MAXIMIZED); }
// Stored as its opposite: a window counts as focused until the unfocused bit is set.
bool IsWindowFocused(void) { return IsWindowReady() && !(wx.flags & FLAG_WINDOW_UNFOCUSED); }
bool IsWindowResized(void) { return IsWindowReady() && wx.resized; }
// With several bits in flag, one of them being set is enough.
bool IsWindowState(unsigned int flag) { return IsWindowReady() && (wx.flags & flag) != 0; }
void SetWindowState(unsigned int flags) { changestate(flags, true); }
void ClearWindowState(unsigned int flags) { changestate(flags, false); }

void ToggleFullscreen(void)
{
    if (!IsWindowReady()) return;
    // The new state is the opposite of the recorded bit. If SDL refuses, the function leaves
    // before the bit changes, so the record still matches the window; headless the bit simply
    // flips.
    const bool on = !(wx.flags & FLAG_FULLSCREEN_MODE);
    if (SDL_Window *w = window()) {
        if (SDL_SetWindowFullscreen(w, on ? SDL_WINDOW_FULLSCREEN : 0) != 0) {
            TraceLog(LOG_WARNING, "WINDOW: Failed to change the full-screen mode: %s", SDL_GetError());
            return;
        }
    }
    if (on) wx.flags |= FLAG_FULLSCREEN_MODE;
    else wx.flags &= ~static_cast<unsigned int>(FLAG_FULLSCREEN_MODE);
}

void ToggleBorderlessWindowed(void)
{
    if (!IsWindowReady()) return;
    const bool on = !(wx.flags & FLAG_BORDERLESS_WINDOWED_MODE);
    if (SDL_Window *w = window()) {
        if (SDL_SetWindowFullscreen(w, on ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0) != 0) {
            TraceLog(LOG_WARNING, "WINDOW: Failed to change the full-screen mode: %s", SDL_GetError());
            return;
        }
    }
    // Desktop full screen replaces the exclusive mode in SDL, so entering it also clears the
    // full-screen bit.
    if (on) wx.flags = (wx.flags | FLAG_BORDERLESS_WINDOWED_MODE) & ~static_cast<unsigned int>(FLAG_FULLSCREEN_MODE);
    else wx.flags &= ~static_cast<unsigned int>(FLAG_BORDERLESS_WINDOWED_MODE);
}

// Maximising and restoring need a resizable window, as in raylib.
void MaximizeWindow(void)
{
    if (!IsWindowReady() || !resizable()) return;
    if (SDL_Window *w = window()) SDL_MaximizeWindow(w);
    // Recorded at once, so IsWindowMaximized is true on return without waiting for SDL's event,
    // which sets the same bit.
    wx.flags |= FLAG_WINDOW_MAXIMIZED;
}

// The bit isn't written here, so IsWindowMinimized changes only when windowevent receives the
// report. Headless it stays clear.
void MinimizeWindow(void)
{
    if (!IsWindowReady()) return;
    if (SDL_Window *w = window()) SDL_MinimizeWindow(w);   // the window system reports the state
    else headlessonly("MinimizeWindow()");
}

void RestoreWindow(void)
{
    if (!IsWindowReady() || !resizable()) return;
    if (SDL_Window *w = window()) SDL_RestoreWindow(w);
    wx.flags &= ~static_cast<unsigned int>(FLAG_WINDOW_MINIMIZED | FLAG_WINDOW_MAXIMIZED);
}

//------------------------------------------------------------------------------------
// Window appearance and placement
//------------------------------------------------------------------------------------
void SetWindowIcon(Image image)
{
    if (!IsWindowReady()) return;
    SDL_Window *w = window();
    if (!w) { headlessonly("SetWindowIcon()"); return; }
    if (!image.data) return;
    if (image.format != PIXELFORMAT_UNCOMPRESSED_R8G8B8A8 || image.width <= 0 || image.height <= 0) {
        TraceLog(LOG_WARNING, "WINDOW: A window icon must be R8G8B8A8");
        return;
    }
    // The surface borrows the caller's pixels without copying; a row is width * 4 bytes, so 128
    // for a 32-pixel icon. RGBA32 names the byte order R, G, B, A on either endianness, which
    // matches raylib's format.
    SDL_Surface *s = SDL_CreateRGBSurfaceWithFormatFrom(image.data, image.width, image.height, 32, image.width * 4,
                                                        SDL_PIXELFORMAT_RGBA32);
    if (!s) return;
    SDL_SetWindowIcon(w, s);
    // SDL keeps its own copy of the icon, and freeing a surface made from borrowed pixels leaves
    // image.data with the caller.
    SDL_FreeSurface(s);
}

// The window system picks the image that suits it best; SDL takes one, so the largest goes.
void SetWindowIcons(Image *images, int count)
{
    if (!IsWindowReady()) return;
    if (!window()) { headlessonly("SetWindowIcons()"); return; }
    if (!images || count <= 0) return;
    int best = -1;
    for (int i = 0; i < count; i++) {
        // One image in another format rejects the whole set, and the present icon stays.
        if (images[i].format != PIXELFORMAT_UNCOMPRESSED_R8G8B8A8) {
            TraceLog(LOG_WARNING, "WINDOW: A window icon must be R8G8B8A8");
            return;
        }
        // Compares areas: of 16x16, 48x48 and 32x32 the second wins with 2304 pixels. Between
        // equal areas the earlier image is kept.
        if (best < 0 || images[i].width * images[i].height > images[best].width * images[best].height) best = i;
    }
    SetWindowIcon(images[best]);
}

void SetWindowTitle(const char *title)
{
    if (SDL_Window *w = window()) SDL_SetWindowTitle(w, title ? title : "");
}

void SetWindowPosition(int x, int y)
{
    if (!IsWindowReady()) return;
    if (SDL_Window *w = window()) SDL_SetWindowPosition(w, x, y);
    else wx.position = Vector2{static_cast<float>(x), static_cast<float>(y)};
}

// Centres the window on that monitor, or makes it that monitor's when it is full screen.
void SetWindowMonitor(int monitor)
{
    if (!validmonitor(monitor)) return;
    SDL_Window *w = window();
    if (!w) return;
    SDL_Rect bounds;
    if (SDL_GetDisplayBounds(monitor, &bounds) != 0) return;
    int ww = 0, wh = 0;
    SDL_GetWindowSize(w, &ww, &wh);
    // Display bounds are in desktop coordinates, so the monitor's origin is added. An 800-wide
    // window on a 1920-wide monitor starting at x = 1920 goes to 1920 + 1120 / 2 = 2480.
    SDL_SetWindowPosition(w, bounds.x + (bounds.w - ww) / 2, bounds.y + (bounds.h - wh) / 2);
}

// Sizes past what X takes (its sizes are 16-bit; SDL crashed from 32768 and X failed at 65536)
// are clamped to the largest a window's canvas and SDL's renderer take.
namespace {
constexpr int WINDOWMAX = 16384;
// Limits only from above, 20000 becoming 16384; callers have already turned away sizes of zero or
// less.
int windowside(int v) { return std::min(v, WINDOWMAX); }
} // namespace

void SetWindowMinSize(int width, int height)
{
    // Both sides must be positive, otherwise the call is ignored and the present limit stays.
    if (SDL_Window *w = window(); w && width > 0 && height > 0)
        SDL_SetWindowMinimumSize(w, windowside(width), windowside(height));
}

void SetWindowMaxSize(int width, int height)
{
    if (SDL_Window *w = window(); w && width > 0 && height > 0)
        SDL_SetWindowMaximumSize(w, windowside(width), windowside(height));
}

void SetWindowSize(int width, int height)
{
    if (!IsWindowReady()) return;
    if (SDL_Window *w = window()) {
        if (width > 0 && height > 0) SDL_SetWindowSize(w, windowside(width), windowside(height));
    } else {
        headlessonly("SetWindowSize()");
    }
}

void SetWindowOpacity(float opacity)
{
    if (!IsWindowReady()) return;
    if (!(opacity >= 0.0f)) opacity = 0.0f;   // NaN too
    if (opacity > 1.0f) opacity = 1.0f;
    if (SDL_Window *w = window()) SDL_SetWindowOpacity(w, opacity);
    else headlessonly("SetWindowOpacity()");
}

void SetWindowFocused(void)
{
    if (!IsWindowReady()) return;
    if (SDL_Window *w = window()) SDL_RaiseWindow(w);
    else headlessonly("SetWindowFocused()");
}

void *GetWindowHandle(void) { return window(); }

Vector2 GetWindowPosition(void)
{
    if (!IsWindowReady()) return Vector2{0, 0};
    if (SDL_Window *w = window()) {
        int x = 0, y = 0;
        SDL_GetWindowPosition(w, &x, &y);
        return Vector2{static_cast<float>(x), static_cast<float>(y)};
    }
    // Headless this is the last position given to SetWindowPosition, or 0, 0 since the window
    // opened.
    return wx.position;
}

// Render pixels per screen unit: above 1 on a high-DPI display (and headless with a render size).
Vector2 GetWindowScaleDPI(void)
{
    const int sw = GetScreenWidth(), sh = GetScreenHeight();
    // Guards the divisions below; without a screen size the scale is 1. A 1600x900 render on an
    // 800x450 screen gives 2, 2.
    if (sw <= 0 || sh <= 0) return Vector2{1.0f, 1.0f};
    return Vector2{static_cast<float>(GetRenderWidth()) / static_cast<float>(sw),
                   static_cast<float>(GetRenderHeight()) / static_cast<float>(sh)};
}

// Only sets the switch that vxb::eventwaiting reports. windowopened clears it, so it must be set
// after the window opens.
void EnableEventWaiting(void) { wx.eventwaiting = true; }
void DisableEventWaiting(void) { wx.eventwaiting = false; }

//------------------------------------------------------------------------------------
// Monitors
//------------------------------------------------------------------------------------
int GetMonitorCount(void)
{
    if (!IsWindowReady()) return 0;
    return vxb::headlessopen() ? 1 : SDL_GetNumVideoDisplays();
}

Vector2 GetMonitorPosition(int monitor)
{
    if (!validmonitor(monitor) || vxb::headlessopen()) return Vector2{0, 0};
    SDL_Rect b;
    if (SDL_GetDisplayBounds(monitor, &b) != 0) return Vector2{0, 0};
    return Vector2{static_cast<float>(b.x), static_cast<float>(b.y)};
}

int GetMonitorWidth(int monitor)
{
    if (!validmonitor(monitor)) return 0;
    // The headless monitor is exactly as large as the screen.
    if (vxb::headlessopen()) return GetScreenWidth();
    SDL_DisplayMode mode;
    return SDL_GetCurrentDisplayMode(monitor, &mode) == 0 ? mode.w : 0;
}

int GetMonitorHeight(int monitor)
{
    if (!validmonitor(monitor)) return 0;
    if (vxb::headlessopen()) return GetScreenHeight();
    SDL_DisplayMode mode;
    return SDL_GetCurrentDisplayMode(monitor, &mode) == 0 ? mode.h : 0;
}

// Millimetres, from the pixels and the dots per inch that the display reports.
int GetMonitorPhysicalWidth(int monitor)
{
    if (!validmonitor(monitor) || vxb::headlessopen()) return 0;
    SDL_DisplayMode mode;
    float hdpi = 0;
    // A failed query or a density that isn't above zero gives 0, which also keeps the division
    // below from a zero divisor.
    if (SDL_GetCurrentDisplayMode(monitor, &mode) != 0 || SDL_GetDisplayDPI(monitor, nullptr, &hdpi, nullptr) != 0 ||
        !(hdpi > 0))
        return 0;
    // Pixels over dots per inch gives inches, times 25.4 gives millimetres, and 0.5 rounds to the
    // nearest: 1920 pixels at 96 dpi are 20 inches, so 508.
    return static_cast<int>(static_cast<float>(mode.w) / hdpi * 25.4f + 0.5f);
}

int GetMonitorPhysicalHeight(int monitor)
{
    if (!validmonitor(monitor) || vxb::headlessopen()) return 0;
    SDL_DisplayMode mode;
    float vdpi = 0;
    if (SDL_GetCurrentDisplayMode(monitor, &mode) != 0 || SDL_GetDisplayDPI(monitor, nullptr, nullptr, &vdpi) != 0 ||
        !(vdpi > 0))
        return 0;
    // As for the width, with the vertical density: 1080 pixels at 96 dpi are 285.75 mm, returned
    // as 286.
    return static_cast<int>(static_cast<float>(mode.h) / vdpi * 25.4f + 0.5f);
}

const char *GetMonitorName(int monitor)
{
    if (!validmonitor(monitor) || vxb::headlessopen()) return "";
    const char *name = SDL_GetDisplayName(monitor);
    // SDL may have no name for a display; callers get an empty string, never NULL.
    return name ? name : "";
}

//------------------------------------------------------------------------------------
// Clipboard
//------------------------------------------------------------------------------------
void SetClipboardText(const char *text)
{
    // A null text is ignored and leaves the clipboard as it was.
    if (!IsWindowReady() || !text) return;
    if (window()) {
        SDL_SetClipboardText(text);
        return;
    }
    clipboard.assign(text);
    clipboardset = true;
}

// NULL while the clipboard holds no text, as raylib's window system answers.
const char *GetClipboardText(void)
{
    if (!IsWindowReady()) return nullptr;
    if (window()) {
        // SDL hands out an allocated copy, which is kept here so that the caller needn't free it.
        // The returned pointer is therefore valid only until the next call.
        if (sdlclipboard) SDL_free(sdlclipboard);
        sdlclipboard = SDL_HasClipboardText() ? SDL_GetClipboardText() : nullptr;
        return sdlclipboard;
    }
    // Points into the stored string, so a later SetClipboardText may invalidate it.
    return clipboardset ? clipboard.c_str() : nullptr;
}

Image GetClipboardImage(void)
{
    TraceLog(LOG_WARNING, "WINDOW: No clipboard image on this platform");
    // A zeroed image, with null data, tells the caller there is none.
    return Image{};
}
