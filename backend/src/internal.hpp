// Internals shared by the backend's modules (core.cpp and friends, text.cpp). Not installed.
#ifndef VELLIX_BACKEND_INTERNAL_HPP
#define VELLIX_BACKEND_INTERNAL_HPP

#include <raylib.h>
#include <vellix/harness.hpp>

#include <SDL.h>

#include <cstddef>
#include <cmath>
#include <initializer_list>
#include <string>
#include <vector>

namespace vxb {

//----------------------------------------------------------------------------------
// Provided by the core module
//----------------------------------------------------------------------------------
SDL_Renderer *renderer();          // null while no window is open
bool windowready();                // InitWindow succeeded and CloseWindow has not run
bool rasterising();                // false when draw calls are recorded only
bool softwarerendering();          // the renderer is SDL's software one (headless unless accelerated)

// Draws the source rectangle of a texture into the destination rectangle (render pixels),
// multiplied by tint, alpha-blended. Not recorded. Unknown ids and id 0 draw nothing. blit scales
// as SDL scales (a texel of a huge glyph stays a square of one colour whatever the filter);
// blitsampled samples as raylib's GPU does, DrawTexturePro's pixels.
void blit(unsigned int textureid, Rectangle src, Rectangle dst, Color tint);
void blitsampled(unsigned int textureid, Rectangle src, Rectangle dst, Color tint);

// Creates an RGBA8 texture from pixels (width*height*4 bytes, may be null); returns its id or 0.
// Ids are never reused while the window is open.
unsigned int createtexture(int width, int height, const void *pixels);
void destroytexture(unsigned int id);

// One argument of a recorded call.
struct arg {
    enum kind { number, text, colour, vector, rectangle, texture } k;
    double n = 0;
    const char *s = nullptr;
    Color c{};
    Vector2 v{};
    Rectangle r{};
    arg(int x) : k(number), n(x) {}
    arg(unsigned int x) : k(number), n(x) {}
    arg(float x) : k(number), n(x) {}
    arg(double x) : k(number), n(x) {}
    arg(const char *x) : k(text), s(x) {}
    arg(Color x) : k(colour), c(x) {}
    arg(Vector2 x) : k(vector), v(x) {}
    arg(Rectangle x) : k(rectangle), r(x) {}
    arg(Texture2D x) : k(texture), n(x.id) {}
};
bool recording();                                      // cheap test before building arguments
bool queryrecording();                                 // the same for a query: only when asked for
void record(const char *name, std::initializer_list<arg> args); // appends to the pending record

// Suppresses recording while alive, for public functions that call other public functions
// (DrawText calls DrawTextEx; only the outer call belongs in the record).
struct quiet {
    quiet();
    ~quiet();
    quiet(const quiet &) = delete;
    quiet &operator=(const quiet &) = delete;
};

//----------------------------------------------------------------------------------
// Shared among the core's own modules (core, input, shapes, textures, images)
//----------------------------------------------------------------------------------
bool headlessopen();               // the open window renders into memory
void askclose();                   // WindowShouldClose() is true from now on
void windowresized();              // the real window changed size: new screen size, canvas to match
void windowexposed();              // the real window must be drawn again: the last frame goes to it
void resetinput();                 // InitWindow: every key and button up, queues empty
void pollinput();                  // the poll of EndDrawing and harness::poll
void destroyalltextures();         // CloseWindow: every texture goes with the renderer
bool texturesize(unsigned int id, int *width, int *height); // false for an unknown id

// Files and images (images.cpp)
constexpr long long MAXTEXTUREPIXELS = 1LL << 28;   // of one texture (1 GiB of RGBA8), and of an image frame loaded
bool savefile(const char *path, const void *data, std::size_t size); // every write and the close checked; false leaves no file
// (files.cpp) A regular file opened for reading, its size in *size; null otherwise, with
// *notregular set where the path names a FIFO, a device or a directory (which could block or
// never end), refused before it is opened.
std::FILE *openregular(const char *path, long long *size, bool *notregular);
// (files.cpp) Appends printf-style text of any length to out.
__attribute__((format(printf, 2, 3))) void appendf(std::string &out, const char *fmt, ...);
bool saveimage(const char *path, int width, int height, int channels, const void *pixels); // BMP or JPEG by extension, else PNG
const char *formatname(int format); // a pixel format's name as raylib's log lines give it

//----------------------------------------------------------------------------------
// 2-D drawing state (camera.cpp): the camera transform, the surface drawn into, scissor, blending.
// Every drawing path maps its coordinates through view() before it reaches SDL.
//----------------------------------------------------------------------------------
struct affine {
    float a = 1, b = 0, c = 0, d = 1, tx = 0, ty = 0;   // x' = a x + c y + tx, y' = b x + d y + ty
    Vector2 apply(Vector2 p) const { return Vector2{a * p.x + c * p.y + tx, b * p.x + d * p.y + ty}; }
};
// The first column whose centre lies at or past x, and the first row whose centre lies past y:
// snapped so, the corners of a shape cover the pixels whose centres it covers, as raylib's do,
// where SDL covers [a, b) of whole coordinates. A centre on an edge counts on the left and the
// bottom, as on Mesa: raylib's projection turns the screen upside down for OpenGL, whose fill
// rule counts left and (its) top edges.
inline float snap(float x) { return std::ceil(x - 0.5f); }
inline float snaprow(float y) { return std::floor(y + 0.5f); }
const affine &view();              // the transform of BeginMode2D, the identity outside it
bool viewidentity();               // view() is the identity
bool viewupright();                // view() keeps rectangles axis-aligned and unmirrored
float viewscale();                 // |zoom| of the camera in force, 1 outside BeginMode2D
float viewrotation();              // degrees that view() turns by (a negative zoom adds 180)
void targetsize(int *width, int *height); // pixels of the surface drawn into now
Rectangle visibleworld();          // what of the caller's coordinates reaches that surface (whole pixels, one more each side)
SDL_BlendMode blendmode();         // what the mode of BeginBlendMode maps to

// A draw whose pixels SDL cannot blend as raylib's OpenGL does: (1) on the software renderer, a
// draw in a composed mode (BLEND_ADD_COLORS, BLEND_SUBTRACT_COLORS, BLEND_ALPHA_PREMULTIPLY),
// which it lacks, and a draw into a render texture in BLEND_ADDITIVE, or in BLEND_ALPHA with a
// translucent source: OpenGL blends alpha as colour (srcA*srcA + dstA*(1 - srcA) in BLEND_ALPHA),
// SDL keeps it otherwise; (2) triangles with FLAG_MSAA_4X_HINT (smooth): four samples a pixel,
// which SDL's renderers do not take. While one is alive the draw goes unblended (blendmode()
// gives SDL_BLENDMODE_NONE) into a scratch layer of transparent black, at twice the target's
// resolution when smoothing (samplescale() is then 2: the draw doubles its coordinates), and its
// destructor blends the layer's samples within the box into the target by the mode's OpenGL
// blend function. Elsewhere it does nothing.
class alphalayer {
public:
    alphalayer(int x0, int y0, int x1, int y1, bool translucent, bool smooth = false); // target pixels the draw may touch
    ~alphalayer();
    alphalayer(const alphalayer &) = delete;
    alphalayer &operator=(const alphalayer &) = delete;
    static bool wanted();      // a translucent draw would be layered now (into a render texture, software, BLEND_ALPHA)
    static bool smoothing();   // a smooth draw would be multisampled now
    int samplescale() const { return on ? scale : 1; }
private:
    bool on = false;
    int scale = 1;
    SDL_Rect box{};
};
void multisampling(bool on);       // InitWindow: FLAG_MSAA_4X_HINT was set
bool alphablending();              // that mode is plain alpha blending
void syncclip();                   // the clip of the current target again (scissor and damage)
void resetview();                  // BeginDrawing: the camera transform goes back to the identity
void resetdrawing();               // InitWindow and CloseWindow: screen target, no scissor, alpha blending
SDL_Texture *screentarget();       // (core.cpp) the render target that is the screen: the canvas, null headless in software

// Triangles (shapes.cpp): n points, three per triangle, in the coordinates of the caller, mapped
// through view(), clipped, and drawn with blendmode(). As OpenGL culls the back faces in raylib,
// a triangle whose points run clockwise on the screen is not drawn.
void triangles(const Vector2 *points, int n, Color color);
void triangles(const Vector2 *points, const Color *colours, int n);   // one colour per point
void lines(const Vector2 *points, int n, Color color);   // n/2 segments one pixel wide, as GL_LINES

// Render targets (textures.cpp)
unsigned int createtarget(int width, int height);   // id of a new render texture, 0 on failure
SDL_Texture *sdltexture(unsigned int id);           // the SDL texture of an id, null if unknown
unsigned int reserveid();                           // an id that no texture will ever have

//----------------------------------------------------------------------------------
// Provided by the text module
//----------------------------------------------------------------------------------
void loaddefaultfont();            // called by InitWindow once the renderer exists
void unloaddefaultfont();          // called by CloseWindow before the renderer goes; also drops
                                   // the scaled atlases of every other font

// Glyph lookup (glyphlookup.cpp): raylib's GetGlyphIndex (the first glyph of the code point,
// else the last '?', else 0) in constant time, from a table per glyph array made on first use.
int glyphindex(const Font &font, int cp);
void forgetglyphs(const GlyphInfo *glyphs); // the array is about to be freed: its table goes

// The default font's pixels and layout (defaultfont.cpp): a square atlas of coverage (0 or 255),
// and per glyph its code point and rectangle in it. Offsets and advances are all 0.
struct defaultfontdata {
    int size = 0, height = 0;                  // atlas side; glyph height, the font's base size
    std::vector<unsigned char> coverage;       // size * size
    std::vector<Rectangle> recs;
    std::vector<int> codepoints;
};
defaultfontdata makedefaultfont();

// UTF-8 (textstrings.cpp). Decoders set *len to the bytes taken (at least 1) and return '?' for
// a malformed sequence; neither reads past a terminator.
int nextcodepoint(const char *s, int *len);    // as GetCodepointNext, the decoder of drawing and measuring
int strictcodepoint(const char *s, int *len);  // as GetCodepoint: also refuses overlong forms and surrogates
int encodeutf8(int cp, char *out);             // writes 0 to 4 bytes (no terminator), returns how many

//----------------------------------------------------------------------------------
// Window, input, files, randomness: shared among the window, input, gesture, file,
// random and automation modules
//----------------------------------------------------------------------------------
SDL_Window *sdlwindow();           // the real window; null headless (even on the offscreen driver) and while none is open
void clearclose();                 // the start of a poll: a close request lasts until the next one
void windowopened(unsigned int configflags, bool headless); // InitWindow, once the window is ready
void addwindowflags(unsigned int flags); // SetConfigFlags while the window is open
void windowpollstart();            // the start of a poll, before its events
void windowevent(Uint8 event);     // an SDL window event of the poll
bool eventwaiting();               // EnableEventWaiting is on
void waitevents();                 // a waiting poll's wait: the next SDL event, or the engine's limit
void framewaited();                // after that wait: the next frame's time starts now
bool pausedminimized();            // the poll waits until the window is restored
void placepointer(Vector2 p);      // SetMousePosition and the cursor functions
void applycursor(int cursor);      // the real window's cursor shape
void seedrandom(bool headless);    // InitWindow: the clock's seed, a fixed one headless
void dropbegin();                  // files dropped on the window: a new list
void dropfile(const char *path);
void dropcomplete();
void deliverharnessdrops();        // the poll: the drops that the harness queued
void automationframe();            // EndDrawing, before the poll: record, count the frame

} // namespace vxb

#endif
