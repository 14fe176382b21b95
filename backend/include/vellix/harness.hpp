// vellix/harness.hpp - headless mode and test harness of the offline raylib backend
//
// The offline backend can run without a window or a display: frames are rendered into memory
// by SDL's software renderer. This header drives that mode from a test (or from any program):
// queue input that the next frame's poll delivers, run frames, read the pixels of the last
// frame and the record of raylib calls made in it.
//
// Headless mode is chosen before InitWindow, by setheadless(true) or by the environment
// variable VELLIX_HEADLESS=1 (so that an unchanged program can run headless). In headless mode
// frame pacing is off unless setpacing(true) turns it on, so a test runs at full speed, and time
// is virtual (see "Time and clicks" below): a headless run is the same on every run.
// Two more variables let an unchanged program run to its end headless and leave a picture:
//   VELLIX_HEADLESS_FRAMES=N          as closeafter(N) at InitWindow;
//   VELLIX_HEADLESS_SCREENSHOT=a.png  the last frame is saved there (PNG, opaque) when
//                                     WindowShouldClose() first returns true, or at CloseWindow.
// (VELLIX_GOLDEN_UPDATE, for golden images, is described with matchgolden below.)
// A real window is drawn by SDL's software renderer too, so that it shows the very pixels of
// headless mode and needs no GPU; one more variable, read by InitWindow, changes that:
//   VELLIX_RENDERER=accelerated       SDL's accelerated renderer (OpenGL and the like) instead,
//                                     software where there is none; "software" is the default.
//                                     Headless, a hidden window of SDL's offscreen driver on EGL
//                                     draws, read back at each present; every function here
//                                     works as in software, with OpenGL's pixels.
// The harness settings below outlive CloseWindow, so that they can be made before InitWindow;
// reset() restores them all.
//
// A frame is the span from the end of one EndDrawing to the end of the next. Input queued with
// the functions below is delivered by the poll at the end of the next EndDrawing, exactly as a
// real window's events are: a press queued now reads as pressed during the frame after the next
// EndDrawing. runframes() calls EndDrawing-driven code for you.
//
// Only the offline backend provides this header; code that must also build against an installed
// raylib keeps its use of it in tests.

#ifndef VELLIX_HARNESS_HPP
#define VELLIX_HARNESS_HPP

#include <raylib.h>

#include <string>
#include <vector>

namespace vellix::harness {

//------------------------------------------------------------------------------------
// Mode (call before InitWindow; a later InitWindow picks the settings up)
//------------------------------------------------------------------------------------
void setheadless(bool on);                  // render into memory, no window and no display needed
bool isheadless();                          // whether the open (or next) window is headless
void setpacing(bool on);                    // headless only: honour SetTargetFPS on real time (off by default: virtual time)
void setrefreshrate(int hz);                // headless only: what GetMonitorRefreshRate reports (60; 0 is allowed)
void setrendersize(int width, int height);  // headless only: render size apart from the screen size, as on a high-DPI display; 0, 0 follows the screen size
void setrasterise(bool on);                 // off: draw calls are recorded but not rasterised (for benchmarks); on by default
void setrecording(bool on);                 // on: a call record is kept, also in a real window; off: none (nothing is allocated for it); by default, on unless a real window is open
void setrecordqueries(bool on);            // on: the record keeps queries too (see "The record" below); off by default
void reset();                               // every setting above back to its default, no target frame rate, no config flags, both records emptied

//------------------------------------------------------------------------------------
// Closing
//------------------------------------------------------------------------------------
// Either may come before InitWindow: it then holds for the window opened next.
void requestclose();                        // WindowShouldClose() returns true from now on
void closeafter(int frames);                // WindowShouldClose() returns true after that many more EndDrawing calls

//------------------------------------------------------------------------------------
// Input, delivered by the next poll (at the end of the next EndDrawing); at most 65536 events
// wait for one poll, later ones are dropped
//------------------------------------------------------------------------------------
void movemouse(float x, float y);           // pointer position in screen coordinates
void pressbutton(int button);               // MOUSE_BUTTON_LEFT, ...
void releasebutton(int button);
void presskey(int key);                     // raylib key code (KEY_ENTER, KEY_A, ...)
void releasekey(int key);
void typechar(int codepoint);               // one typed Unicode code point
void typetext(const char *utf8);            // every code point of a UTF-8 string, in order
void poll();                                // deliver queued input now, as EndDrawing's poll would

//------------------------------------------------------------------------------------
// Time and clicks
//------------------------------------------------------------------------------------
// Virtual time runs while a headless window is open and pacing is off. It starts at 0 at
// InitWindow, and each EndDrawing moves it on by the target frame time (1/60 s when no target is
// set), rounded up to a whole nanosecond: GetTime, GetFrameTime and GetFPS report it, WaitTime
// moves it on at once, and the engine's tick clock reads it (CPUCLOCK counts per virtual second).
// So a headless run of N frames ticks the same every time, at full speed. Turning pacing on or
// off while the window is open switches clocks; GetTime carries on from where it was.
// A real window keeps real time.
bool isvirtualtime();                       // virtual time runs now
void advancetime(double seconds);           // virtual time moves on without a frame (a stall); nothing on real time
// A left click (or another button) at (x, y) as a hand makes one: the pointer moves there and the
// press comes with the next poll, the release with the poll after it. (A press and its release in
// one poll read as no press at all, in raylib too.)
void click(float x, float y, int button = MOUSE_BUTTON_LEFT);

//------------------------------------------------------------------------------------
// More input, delivered by the next poll as above
//------------------------------------------------------------------------------------
// The wheel reads as raylib's: the last scroll of a poll holds for the frame after it, and the
// next poll brings it back to 0. A key repeat arrives as the window system sends them while a key
// is held: it is seen by IsKeyPressedRepeat in that frame only, and only for a key that is down.
// Dropped files replace the list of an earlier drop that was not unloaded.
void movewheel(float x, float y);           // one scroll: y up is positive, x to the right
void repeatkey(int key);                    // one repeat of a held key
void dropfiles(const std::vector<std::string> &paths); // files dropped on the window

//------------------------------------------------------------------------------------
// The last frame
//------------------------------------------------------------------------------------
Color pixel(int x, int y);                  // pixel of the last presented frame (render coordinates), alpha included; BLANK outside
Image framecopy();                          // copy of the last presented frame (RGBA8, alpha included); release it with UnloadImage
bool savepng(const char *fileName);         // write the last presented frame as PNG, opaque as a screenshot is
long framecount();                          // EndDrawing calls since InitWindow
long decoderreallocs();                     // reallocations of the image decoder's growing buffers since the program started

// The record. One recorded raylib call. Arguments are flattened in call order: every number
// into nums (a Color as its four channels, a Vector2 as x and y, a Rectangle as x, y, width,
// height, a Texture2D or Font as its texture id, an Image as width, height, mipmaps, format),
// every string into text. args is the whole call in readable form, its name and its argument
// list, as in "DrawRectangle(10, 0, 500, 500, {255, 255, 255, 255})": whole numbers without a
// fraction, other floats in their shortest form, strings quoted with \n escaped, a texture as
// "texture <id>".
// Recorded: drawing (ClearBackground, BeginDrawing, EndDrawing, shapes, textures, text, the
// modes), input (keyboard, mouse, touch, gamepad, cursor and gesture functions, and the
// automation event functions), OpenURL, and the loading, generation and unloading of fonts,
// images and textures. Queries, the functions that only compute or look up a value, are
// recorded only after setrecordqueries(true): text measuring and glyph lookup (MeasureText,
// MeasureTextEx, GetGlyphIndex, GetGlyphInfo, GetGlyphAtlasRec), GetFontDefault, the Is...Valid
// tests, the colour and pixel helpers, the collision tests, the string and code point
// functions, spline points, the camera's transforms and the shapes texture. A program that
// measures every character it draws would otherwise fill the record with lookups. Window,
// timing, monitor, file and random functions and the image manipulation and image drawing
// functions are never recorded. So the record of a frame grows with what the frame draws and
// reads of the input. It holds at most 131072 calls (one warning line when more are made before
// the next EndDrawing).
struct call {
    std::string name;                       // raylib function name, e.g. "DrawRectangle"
    std::vector<double> nums;               // numeric arguments, flattened
    std::string text;                       // the string argument, if the function takes one
    std::string args;                       // the whole call, readable: name(arguments)
};

const std::vector<call> &lastframe();       // the calls of the last completed frame, EndDrawing last
const std::vector<call> &pending();         // the calls made since the last EndDrawing
std::vector<call> named(const std::vector<call> &calls, const std::string &name); // the calls of one function
void clearrecord();                         // forget both records

//------------------------------------------------------------------------------------
// Golden images: the last frame against a reference PNG
//------------------------------------------------------------------------------------
// matchgolden compares the last presented frame, opaque as savepng writes it, with the PNG at
// pngpath. A pixel differs when one of its channels differs by more than channeltolerance; the
// frame matches when the sizes agree and at most pixeltolerance pixels differ.
// When it does not match, two pictures are written to diffdir (the current directory if empty),
// named after the golden file: <name>.actual.png, the frame, and <name>.diff.png, the golden image
// faded with every differing pixel in pure red (no diff when the sizes disagree).
// One environment variable turns checking into recording:
//   VELLIX_GOLDEN_UPDATE=1    the frame is written to pngpath instead (directories created), and
//                             the result is a match with rewritten set; any value but empty or 0.
// A missing golden file is a failure, never written unasked.
// A relative pngpath is taken from the golden directory (below), so that a test finds and records
// its images beside its sources wherever it runs; a relative diffdir stays in the current one.
struct goldenresult {
    bool match = false;                     // the frame matches the golden image (or rewrote it)
    bool rewritten = false;                 // VELLIX_GOLDEN_UPDATE wrote the frame to the golden file
    long differing = 0;                     // pixels past the channel tolerance
    int largest = 0;                        // the largest difference of one channel found
    std::string actual, diff;               // the pictures written on a mismatch, empty otherwise
    std::string message;                    // what went wrong and where to look, for a test's output
    explicit operator bool() const { return match; }
};

goldenresult matchgolden(const std::string &pngpath, int channeltolerance = 0, long pixeltolerance = 0,
                         const std::string &diffdir = "");
// The same for an image instead of the last frame (a screenshot a program saved, say), all four
// channels as they are; 8-bit layouts only (RGBA, RGB, grey and alpha, grey). No window needed.
goldenresult matchgolden(const Image &image, const std::string &pngpath, int channeltolerance = 0,
                         long pixeltolerance = 0, const std::string &diffdir = "");

// The directory that relative golden paths start from; empty (the default) is the current
// directory. reset() leaves it. A test built with vellix_add_headless_test (the CMake package's
// function) has VELLIX_GOLDEN_DIR defined as its source directory and starts with that one, so an
// image recorded with VELLIX_GOLDEN_UPDATE=1 lands in the sources and survives a clean build.
void setgoldendir(const std::string &dir);
const std::string &goldendir();
#ifdef VELLIX_GOLDEN_DIR
namespace {
[[maybe_unused]] const bool goldendirfrombuild = (setgoldendir(VELLIX_GOLDEN_DIR), true);
}
#endif

//------------------------------------------------------------------------------------
// The log
//------------------------------------------------------------------------------------
// The callback that SetTraceLogCallback installed, null for raylib's own output (raylib has no
// getter): code that takes the log over for a while can put the application's callback back.
TraceLogCallback tracelogcallback();

//------------------------------------------------------------------------------------
// Running frames of a program or a scene
//------------------------------------------------------------------------------------
// Calls app.tick() then app.draw() n times; works with anything that has tick and draw
// (a vellix::program, a vellix::scene). The draw is expected to end with EndDrawing.
template <class T> void runframes(T &app, int n)
{
    for (int i = 0; i < n; i++) { app.tick(); app.draw(); }
}

} // namespace vellix::harness

#endif // VELLIX_HARNESS_HPP
