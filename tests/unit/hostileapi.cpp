// Hostile values through the backend's own surface: every image-drawing and image-manipulation
// function, the file functions, scissor and the window's size, with 0, negatives, 1, huge values,
// INT_MAX, NaN, infinities and rectangles far outside and partly inside; special files (FIFOs,
// /dev/zero, symbolic-link loops). The first claim is that all of it runs clean under the
// sanitizers within the suite's time limit (a ctest TIMEOUT: a hang fails the test). Where a
// hostile value has a defined outcome, it is read back exactly. Each fault once found here keeps a
// case that failed before its fix.
#include "vxtest.hpp"

#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <climits>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <limits>
#include <string>
#include <vector>

namespace {

constexpr float NaN = std::numeric_limits<float>::quiet_NaN();
constexpr float INF = std::numeric_limits<float>::infinity();

const int INTS[] = {0, -1, 1, 7, -100000, 1000000000, INT_MAX, INT_MIN, INT_MAX - 1};
const float FLOATS[] = {0.0f, -1.0f, 1.0f, 7.5f, NaN, INF, -INF, 1e30f, -1e30f, 2147483648.0f, 4e9f, -4e9f};

// A 16 by 16 picture: colour by position, fully opaque.
Image picture(int format = PIXELFORMAT_UNCOMPRESSED_R8G8B8A8)
{
    Image img = GenImageColor(16, 16, BLANK);
    for (int y = 0; y < 16; y++)
        for (int x = 0; x < 16; x++)
            ImageDrawPixel(&img, x, y, Color{static_cast<unsigned char>(x * 16), static_cast<unsigned char>(y * 16), 99, 255});
    ImageFormat(&img, format);
    return img;
}

int opposite(int v) { return v == INT_MIN ? INT_MAX : -v; }

std::vector<Color> pixels(const Image &img)
{
    Color *c = LoadImageColors(img);
    std::vector<Color> out(c, c + static_cast<std::size_t>(img.width) * img.height);
    UnloadImageColors(c);
    return out;
}

int count(const Image &img, Color c)
{
    int n = 0;
    for (const Color &p : pixels(img)) n += p == c;
    return n;
}

// The image is either unchanged in shape or has a sound shape and data.
void sound(const Image &img)
{
    if (img.data) {
        EXPECT_GT(img.width, 0);
        EXPECT_GT(img.height, 0);
        EXPECT_GE(img.mipmaps, 1);
    }
}

std::string describe(double v)
{
    char buf[32];
    std::snprintf(buf, sizeof buf, "%g", v);
    return buf;
}

std::string writefile(const std::string &name, const std::string &bytes)
{
    const std::string path = tmppath(name);
    std::FILE *f = std::fopen(path.c_str(), "wb");
    if (f) {
        std::fwrite(bytes.data(), 1, bytes.size(), f);
        std::fclose(f);
    }
    return path;
}

} // namespace

//------------------------------------------------------------------------------------
// Image drawing
//------------------------------------------------------------------------------------
// Every drawing function with each hostile int and float in every argument position that takes
// one; the image keeps its shape and nothing reaches outside it.
TEST(imagedrawing, hostilevaluesineveryargument)
{
    Image src = picture();
    Font deffont = GetFontDefault();
    for (int i : INTS) {
        for (float f : FLOATS) {
            SCOPED_TRACE("int " + describe(i) + ", float " + describe(f));
            Image img = picture();
            const Vector2 v{f, f}, w{-f, 8}, m{8, 8};
            ImageDrawPixel(&img, i, i, RED);
            ImageDrawPixelV(&img, v, RED);
            ImageDrawLine(&img, i, opposite(i), 8, i, RED);
            ImageDrawLineV(&img, v, w, RED);
            ImageDrawLineEx(&img, v, w, i, RED);
            ImageDrawLineEx(&img, m, v, i, RED);
            ImageDrawCircle(&img, i, 8, i, RED);
            ImageDrawCircle(&img, 8, i, i, RED);
            ImageDrawCircleV(&img, v, i, RED);
            ImageDrawCircleLines(&img, i, 8, i, RED);
            ImageDrawCircleLinesV(&img, v, i, RED);
            ImageDrawRectangle(&img, i, i, i, i, RED);
            ImageDrawRectangleV(&img, v, w, RED);
            ImageDrawRectangleRec(&img, Rectangle{f, f, f, f}, RED);
            ImageDrawRectangleRec(&img, Rectangle{-f, 2, f, 3}, RED);
            ImageDrawRectangleLines(&img, Rectangle{f, 1, f, f}, i, RED);
            ImageDrawTriangle(&img, v, w, m, RED);
            ImageDrawTriangleEx(&img, v, m, w, RED, GREEN, BLUE);
            ImageDrawTriangleLines(&img, v, w, m, RED);
            Vector2 fan[] = {m, v, w, Vector2{f, 0}};
            ImageDrawTriangleFan(&img, fan, 4, RED);
            ImageDrawTriangleStrip(&img, fan, 4, RED);
            ImageDraw(&img, src, Rectangle{f, f, f, f}, Rectangle{0, 0, 16, 16}, WHITE);
            ImageDraw(&img, src, Rectangle{0, 0, 16, 16}, Rectangle{f, f, 4, 4}, WHITE);
            ImageDraw(&img, src, Rectangle{0, 0, 2, 2}, Rectangle{-3, -3, f, f}, WHITE);
            ImageDrawText(&img, "Ab\nc", i, i, i, RED);
            ImageDrawTextEx(&img, deffont, "Ab", v, f, f, RED);
            ImageDrawTextEx(&img, deffont, "Ab", m, std::fmod(std::fabs(f), 64.0f), 1, RED);
            ImageClearBackground(&img, RED);
            EXPECT_EQ(img.width, 16);
            EXPECT_EQ(img.height, 16);
            UnloadImage(img);
        }
    }
    UnloadImage(src);
}

// Shapes far larger than the image cost what the image holds: a thick line and circles of
// radius INT_MAX, near and far, finish at once and colour exactly what lies inside.
TEST(imagedrawing, hugeshapesdrawwhatliesintheimage)
{
    struct shapecase {
        const char *what;
        std::function<void(Image *)> draw;
        int coloured;   // pixels of the 16 x 16 picture coloured red
    };
    const shapecase cases[] = {
        {"a thick line far below", [](Image *i) { ImageDrawLineEx(i, {0, 1e9f}, {16, 1e9f}, INT_MAX, RED); }, 256},
        {"a thick line far away and thinner than its distance",
         [](Image *i) { ImageDrawLineEx(i, {0, 1e9f}, {16, 1e9f}, 1000, RED); }, 0},
        {"a thick line across", [](Image *i) { ImageDrawLineEx(i, {0, 8}, {16, 8}, INT_MAX, RED); }, 256},
        {"ends 4e9 apart, three thick", [](Image *i) { ImageDrawLineEx(i, {-2e9f, 8}, {2e9f, 8}, 3, RED); }, 48},
        {"ends 4e9 apart on a diagonal", [](Image *i) { ImageDrawLineEx(i, {-2e9f, -2e9f}, {2e9f, 2e9f}, INT_MAX, RED); }, 256},
        {"a filled circle of radius INT_MAX around it", [](Image *i) { ImageDrawCircle(i, 8, 8, INT_MAX, RED); }, 256},
        {"its outline, far outside", [](Image *i) { ImageDrawCircleLines(i, 8, 8, INT_MAX, RED); }, 0},
        {"a filled circle whose edge is far to the left",
         [](Image *i) { ImageDrawCircle(i, INT_MIN / 2, 8, INT_MAX / 2, RED); }, 0},
        {"an outline through the top row", [](Image *i) { ImageDrawCircleLines(i, 8, INT_MAX, INT_MAX, RED); }, 16},
    };
    for (const shapecase &c : cases) {
        SCOPED_TRACE(c.what);
        Image img = GenImageColor(16, 16, BLACK);
        c.draw(&img);
        EXPECT_EQ(count(img, RED), c.coloured);
        UnloadImage(img);
    }
}

// Circles too large to walk are drawn row by row: the same pixels as the walk, here read from
// a part of an image large enough to be walked.
TEST(imagedrawing, rowsofalargecirclearethepixelsofitswalk)
{
    for (int r : {150, 151, 377, 1024, 1999}) {
        for (bool outline : {false, true}) {
            const int big = 1100, cx = 540, cy = 520;
            Image whole = GenImageColor(big, big, BLACK);
            for (const int ox : {cx + r - 3, cx - r / 2, cx - (r * 7) / 10}) {
                const int oy = ox == cx + r - 3 ? cy - 4 : cy - r - 2 + (ox == cx - r / 2 ? 0 : r * 3 / 10 + 2);
                if (ox < 0 || oy < 0 || ox + 6 > big || oy + 7 > big) continue;
                SCOPED_TRACE("radius " + std::to_string(r) + (outline ? " outline" : " filled") + " at " +
                             std::to_string(ox) + "," + std::to_string(oy));
                Image part = GenImageColor(6, 7, BLACK);   // far below the walking size
                if (outline) {
                    ImageDrawCircleLines(&whole, cx, cy, r, RED);
                    ImageDrawCircleLines(&part, cx - ox, cy - oy, r, RED);
                } else {
                    ImageDrawCircle(&whole, cx, cy, r, RED);
                    ImageDrawCircle(&part, cx - ox, cy - oy, r, RED);
                }
                Image cut = ImageFromImage(whole, Rectangle{float(ox), float(oy), 6, 7});
                EXPECT_EQ(pixels(part), pixels(cut));
                UnloadImage(cut);
                UnloadImage(part);
            }
            UnloadImage(whole);
        }
    }
}

// A small image drawn enormous into a small one: only the part that lands is resized, and it is
// the same as that part of the whole resize.
TEST(imagedrawing, scalingcomputesonlywhatlands)
{
    Image src = GenImageColor(2, 2, RED);
    ImageDrawPixel(&src, 1, 0, BLUE);
    ImageDrawPixel(&src, 0, 1, GREEN);
    Image huge = GenImageColor(10, 10, BLACK);
    ImageDraw(&huge, src, Rectangle{0, 0, 2, 2}, Rectangle{0, 0, 23000, 23000}, WHITE);
    // The corner of a 23000-pixel square: one colour throughout, all but the corner pixel's.
    const Color corner = GetImageColor(huge, 0, 0);
    EXPECT_EQ(count(huge, corner), 100);
    EXPECT_GT(corner.r, 200);
    EXPECT_LT(corner.g, 60);
    UnloadImage(huge);

    Image dst = GenImageColor(10, 10, BLACK);
    ImageDraw(&dst, src, Rectangle{0, 0, 2, 2}, Rectangle{-3, -4, 40, 30}, WHITE);
    Image whole = ImageCopy(src);
    ImageResize(&whole, 40, 30);
    Image cut = ImageFromImage(whole, Rectangle{3, 4, 10, 10});
    EXPECT_EQ(pixels(dst), pixels(cut));
    UnloadImage(cut);
    UnloadImage(whole);
    UnloadImage(dst);
    UnloadImage(src);
}

//------------------------------------------------------------------------------------
// Image manipulation
//------------------------------------------------------------------------------------
// Every manipulation with each hostile value, on RGBA8 and on a packed layout: an image of a
// sound shape or the one it was, never a crash, an overflow or an allocation out of proportion.
TEST(imagemanipulation, hostilevaluesineveryargument)
{
    float kernel[9] = {0, 1, 0, 1, -4, 1, 0, 1, 0};
    for (int format : {PIXELFORMAT_UNCOMPRESSED_R8G8B8A8, PIXELFORMAT_UNCOMPRESSED_R5G5B5A1}) {
        for (int i : INTS) {
            for (float f : FLOATS) {
                SCOPED_TRACE("layout " + std::to_string(format) + ", int " + describe(i) + ", float " + describe(f));
                const Rectangle r{f, f, f, f}, part{-f, 2, f, 9};
                std::vector<std::function<void(Image *)>> ops = {
                    [&](Image *m) { ImageCrop(m, r); },
                    [&](Image *m) { ImageCrop(m, part); },
                    [&](Image *m) { ImageAlphaCrop(m, f); },
                    [&](Image *m) { ImageAlphaClear(m, RED, f); },
                    [&](Image *m) { ImageColorContrast(m, f); },
                    [&](Image *m) { ImageColorBrightness(m, i); },
                    [&](Image *m) { ImageRotate(m, i); },
                    [&](Image *m) { ImageBlurGaussian(m, i); },
                    [&](Image *m) { ImageKernelConvolution(m, kernel, i); },
                    [&](Image *m) { ImageDither(m, i, i, i, i); },
                    [&](Image *m) { ImageResize(m, i, 3); },
                    [&](Image *m) { ImageResize(m, 3, i); },
                    [&](Image *m) { ImageResizeNN(m, i, i); },
                    [&](Image *m) { ImageResizeCanvas(m, i, 5, i, opposite(i), RED); },
                    [&](Image *m) { ImageResizeCanvas(m, 5, i, 0, i, RED); },
                    [&](Image *m) { ImageFormat(m, i); },
                    [&](Image *m) {
                        Image c = ImageFromImage(*m, r);
                        sound(c);
                        UnloadImage(c);
                    },
                    [&](Image *m) {
                        Image c = ImageFromChannel(*m, i);
                        sound(c);
                        UnloadImage(c);
                    },
                    [&](Image *m) {
                        int n = 0;
                        Color *p = LoadImagePalette(*m, i, &n);
                        EXPECT_LE(n, 256);
                        UnloadImagePalette(p);
                    },
                    [&](Image *m) {
                        (void)GetImageColor(*m, i, i);
                        (void)GetImageAlphaBorder(*m, f);
                    },
                    [&](Image *) {
                        Image t = ImageText("Ab", i, RED);
                        sound(t);
                        UnloadImage(t);
                        t = ImageTextEx(GetFontDefault(), "Ab\nc", f, f, RED);
                        sound(t);
                        UnloadImage(t);
                    },
                };
                for (auto &op : ops) {
                    Image img = picture(format);
                    op(&img);
                    sound(img);
                    ImageMipmaps(&img);
                    ImageFlipVertical(&img);
                    ImageRotateCW(&img);
                    sound(img);
                    UnloadImage(img);
                }
            }
        }
    }
}

// Generation with hostile sizes: refused or sound, and never gigabytes for a small ask.
TEST(imagemanipulation, generationwithhostilesizes)
{
    for (int i : INTS) {
        for (float f : FLOATS) {
            SCOPED_TRACE("int " + describe(i) + ", float " + describe(f));
            const int side = i > 0 && i < 64 ? i : (i > 0 ? 1 << 16 : i);
            std::vector<Image> made = {
                GenImageColor(side, 2, RED), GenImageGradientLinear(2, side, i, RED, BLUE),
                GenImageGradientRadial(side, 2, f, RED, BLUE), GenImageGradientSquare(2, side, f, RED, BLUE),
                GenImageChecked(side, 2, i, i, RED, BLUE), GenImageWhiteNoise(2, side, f),
                GenImagePerlinNoise(side, 2, i, i, f), GenImageCellular(2, side, i), GenImageText(side, 2, "ab"),
            };
            for (Image &m : made) {
                sound(m);
                UnloadImage(m);
            }
        }
    }
}

// A million distinct colours: their palette, in the order of first appearance, in moments; and
// a palette size of INT_MAX asks for no more entries than the image has pixels.
TEST(imagemanipulation, paletteofamillioncolours)
{
    Image img = GenImageColor(1000, 1000, BLANK);
    auto *px = static_cast<Color *>(img.data);
    for (int k = 0; k < 1000000; k++)
        px[k] = Color{static_cast<unsigned char>(k), static_cast<unsigned char>(k >> 8), static_cast<unsigned char>(k >> 16), 255};
    px[1] = px[0];   // a repeat is left out
    int n = 0;
    Color *p = LoadImagePalette(img, INT_MAX, &n);
    ASSERT_EQ(n, 999999);
    EXPECT_EQ(p[0], px[0]);
    EXPECT_EQ(p[1], px[2]);
    EXPECT_EQ(p[n - 1], px[999999]);
    UnloadImagePalette(p);
    UnloadImage(img);
}

// Export as code writes a name of 250 letters whole (fixed line buffers cut it and the header
// did not compile, yet the export was reported as done).
TEST_F(headless, exportascodewriteslongnameswhole)
{
    // The scratch file's name gets a prefix: 240 letters keep it within a file name's 255.
    const std::string stem(240, 'q');
    const std::string path = tmppath(stem + ".h");
    const std::string upper(240, 'Q');
    Image img = GenImageColor(2, 1, RED);
    ASSERT_TRUE(ExportImageAsCode(img, path.c_str()));
    char *text = LoadFileText(path.c_str());
    ASSERT_NE(text, nullptr);
    const std::string code(text);
    UnloadFileText(text);
    for (const char *line : {"_WIDTH    2\n", "_HEIGHT   1\n", "_FORMAT   7\n\n"})
        EXPECT_NE(code.find(upper + line), std::string::npos) << line;
    EXPECT_NE(code.find(upper + "_DATA[8] = { 0xe6,\n0x29, 0x37, 0xff, 0xe6, 0x29, 0x37, 0xff };\n"), std::string::npos)
        << code;
    UnloadImage(img);

    const std::string fontpath = tmppath(stem + "x.h");
    ASSERT_TRUE(ExportFontAsCode(GetFontDefault(), fontpath.c_str()));
    text = LoadFileText(fontpath.c_str());
    ASSERT_NE(text, nullptr);
    const std::string font(text);
    UnloadFileText(text);
    EXPECT_NE(font.find(stem + "x(void)"), std::string::npos);
    std::remove(path.c_str());
    std::remove(fontpath.c_str());
}

//------------------------------------------------------------------------------------
// Fonts and strings
//------------------------------------------------------------------------------------
// Glyph values and metrics near INT_MAX: no int overflows, first characters saturate.
TEST_F(headless, fontmetricsnearintmax)
{
    Image sheet = GenImageColor(7, 6, MAGENTA);
    ImageDrawRectangle(&sheet, 1, 1, 2, 4, WHITE);
    ImageDrawRectangle(&sheet, 4, 1, 2, 4, WHITE);
    Font f = LoadFontFromImage(sheet, MAGENTA, INT_MAX);
    ASSERT_EQ(f.glyphCount, 2);
    EXPECT_EQ(f.glyphs[0].value, INT_MAX);
    EXPECT_EQ(f.glyphs[1].value, INT_MAX);
    // Offsets and advances of a hostile font file, summed in the pen of ImageTextEx.
    for (int k = 0; k < f.glyphCount; k++) {
        f.glyphs[k].offsetX = INT_MAX;
        f.glyphs[k].offsetY = INT_MAX;
        f.glyphs[k].advanceX = INT_MAX;
    }
    Image t = ImageTextEx(f, "\xff\xff\n\xff", 4, INT_MAX, WHITE);
    sound(t);
    UnloadImage(t);
    UnloadFont(f);
    UnloadImage(sheet);

    const char *pieces[] = {"a", nullptr, "b"};
    EXPECT_STREQ(TextJoin(pieces, 3, ","), "a,,b");
}

// Fonts that would ask for gigabytes of glyph images are refused with one warning.
TEST_F(headless, fontglyphmemoryisbounded)
{
    // 24 glyphs each a whole 4096 x 4096 page: 1.5 GB of copies from a few hundred bytes.
    Image page = GenImageColor(4, 4, WHITE);
    const std::string png = tmppath("bigpage.png");
    ASSERT_TRUE(ExportImage(page, png.c_str()));
    UnloadImage(page);
    std::string fnt = "info face=\"x\" size=32\ncommon lineHeight=32 base=26 scaleW=4096 scaleH=4096 pages=1\n"
                      "page id=0 file=\"" + std::string(GetFileName(png.c_str())) + "\"\nchars count=24\n";
    for (int k = 0; k < 24; k++)
        fnt += "char id=" + std::to_string(65 + k) + " x=0 y=0 width=4096 height=4096 xoffset=0 yoffset=0 xadvance=9 page=0\n";
    const std::string path = writefile("bigglyphs.fnt", fnt);
    capturestdout cap;
    Font f = LoadFont(path.c_str());
    const std::string out = cap.take();
    EXPECT_EQ(f.glyphCount, 0);
    EXPECT_NE(out.find("exceed 256 MiB"), std::string::npos) << out;
    UnloadFont(f);

    // Every code point of DejaVu Sans at 1024 pixels: gigabytes of glyph images.
    int size = 0;
    unsigned char *ttf = LoadFileData("/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf", &size);
    if (!ttf) GTEST_SKIP() << "DejaVu Sans is not installed";
    std::vector<int> cps;
    for (int cp = 32; cp < 0x2000; cp++) cps.push_back(cp);
    GlyphInfo *g = LoadFontData(ttf, size, 1024, cps.data(), int(cps.size()), FONT_DEFAULT);
    EXPECT_EQ(g, nullptr);
    UnloadFontData(g, int(cps.size()));
    g = LoadFontData(ttf, size, 64, cps.data(), 95, FONT_DEFAULT);   // an ordinary one still loads
    EXPECT_NE(g, nullptr);
    UnloadFontData(g, 95);
    UnloadFileData(ttf);
}

//------------------------------------------------------------------------------------
// Scissor and the window
//------------------------------------------------------------------------------------
// Scissor rectangles whose edges pass the int range clip at the edge of the target (y + height
// past INT_MAX crashed inside SDL on the next fill).
TEST_F(headless, scissorrectanglesbeyondtheintrange)
{
    struct scissorcase {
        int x, y, w, h;
        int lit;   // pixels of the 500 x 500 frame that a full-screen fill lights
    };
    const scissorcase cases[] = {
        {0, 10, 100, INT_MAX, 100 * 490}, {0, 10, INT_MAX, INT_MAX, 500 * 490}, {INT_MAX, 0, INT_MAX, 10, 0},
        {INT_MIN, INT_MIN, INT_MAX, INT_MAX, 0}, {-5, -5, INT_MAX, 10, 500 * 5}, {INT_MIN, 0, -1, 5, 0},
        {10, 10, 0, 0, 0}, {10, 10, -5, 5, 0},
    };
    for (const scissorcase &c : cases) {
        SCOPED_TRACE(std::to_string(c.x) + ", " + std::to_string(c.y) + ", " + std::to_string(c.w) + ", " + std::to_string(c.h));
        drawnframe f([&] {
            BeginScissorMode(c.x, c.y, c.w, c.h);
            DrawRectangle(0, 0, 500, 500, RED);
            EndScissorMode();
        });
        EXPECT_EQ(f.litcount(), c.lit);
    }
}

// The window's size functions in a real window (SDL's offscreen driver, in a child process):
// sides of 32768 or more crashed inside SDL, 65535 hung and 65536 was an X protocol error; each
// side is clamped to 16384, and one of 0 or less changes nothing. The other side stays small.
TEST(window, sizesbeyondwhatthewindowsystemtakes)
{
    struct sizecase {
        int asked, got;
    };
    const sizecase cases[] = {{300, 300},     {16384, 16384},   {32768, 16384}, {65535, 16384}, {65536, 16384},
                              {70000, 16384}, {INT_MAX, 16384}, {0, 100},       {-5, 100},      {INT_MIN, 100}};
    std::fflush(stdout);
    const pid_t pid = fork();
    if (pid == 0) {
        setenv("SDL_VIDEODRIVER", "offscreen", 1);
        unsetenv("VELLIX_HEADLESS");
        SetTraceLogLevel(LOG_NONE);
        InitWindow(200, 100, "sizes");
        if (!IsWindowReady()) std::_Exit(100);
        int failed = 0;
        for (const sizecase &c : cases) {
            SetWindowSize(c.asked, 100);
            BeginDrawing();
            EndDrawing();
            failed += GetScreenWidth() != c.got || GetScreenHeight() != 100;
            SetWindowSize(100, c.asked);
            BeginDrawing();
            EndDrawing();
            failed += GetScreenWidth() != 100 || GetScreenHeight() != c.got;
            SetWindowSize(100, 100);
        }
        SetWindowMaxSize(INT_MAX, INT_MAX);
        SetWindowMinSize(70000, 100);
        BeginDrawing();
        EndDrawing();
        failed += GetScreenWidth() != 16384;
        CloseWindow();
        std::_Exit(failed);
    }
    int status = 0;
    ASSERT_EQ(waitpid(pid, &status, 0), pid);
    ASSERT_TRUE(WIFEXITED(status)) << "the child died";
    if (WEXITSTATUS(status) == 100) GTEST_SKIP() << "no offscreen video driver";
    EXPECT_EQ(WEXITSTATUS(status), 0) << "sizes that came out otherwise (a count)";
}

// Shape outlines with thicknesses up to FLT_MAX end at once.
TEST_F(headless, hugethicknessesendatonce)
{
    for (float t : {1e30f, 3e38f, INF, NaN, -1e30f}) {
        SCOPED_TRACE(describe(t));
        drawnframe f([&] {
            DrawRectangleRoundedLinesEx(Rectangle{10, 10, 100, 80}, 0.5f, 8, t, RED);
            DrawPolyLinesEx(Vector2{100, 100}, 6, 50, 0, t, RED);
            DrawRectangleLinesEx(Rectangle{10, 10, 100, 80}, t, RED);
            DrawRingLines(Vector2{100, 100}, 10, t, 0, 360, 36, RED);
            DrawLineEx(Vector2{0, 0}, Vector2{100, 100}, t, RED);
        });
        EXPECT_EQ(f.w, 500);
    }
}

//------------------------------------------------------------------------------------
// Files
//------------------------------------------------------------------------------------
// A FIFO no one writes to or reads from, /dev/zero and a directory: every reader refuses them
// at once, every writer refuses the FIFO (each of these blocked or ran for ever).
TEST_F(headless, specialfilesarerefusedatonce)
{
    const std::string fifo = tmppath("special.fifo");
    std::remove(fifo.c_str());
    ASSERT_EQ(mkfifo(fifo.c_str(), 0600), 0);
    const std::string dir = tmppath("special.dir");
    mkdir(dir.c_str(), 0700);
    for (const std::string &p : {fifo, std::string("/dev/zero"), dir}) {
        SCOPED_TRACE(p);
        int n = -1;
        unsigned char *data = LoadFileData(p.c_str(), &n);
        EXPECT_EQ(data, nullptr);
        EXPECT_EQ(n, 0);
        EXPECT_EQ(LoadFileText(p.c_str()), nullptr);
        EXPECT_EQ(GetFileLength(p.c_str()), 0);
        AutomationEventList list = LoadAutomationEventList(p.c_str());
        EXPECT_EQ(list.count, 0u);
        UnloadAutomationEventList(list);
        Font f = LoadFont((p + "").c_str());
        UnloadFont(f);
    }
    capturestdout cap;
    EXPECT_EQ(LoadFileData(fifo.c_str(), nullptr), nullptr);
    const std::string out = cap.take();
    EXPECT_NE(out.find("not a regular file"), std::string::npos) << out;

    Image img = GenImageColor(2, 2, RED);
    char text[] = "x";
    EXPECT_FALSE(SaveFileData(fifo.c_str(), text, 1));
    EXPECT_FALSE(SaveFileText(fifo.c_str(), text));
    const std::string fifopng = tmppath("special.png");
    std::remove(fifopng.c_str());
    ASSERT_EQ(mkfifo(fifopng.c_str(), 0600), 0);
    EXPECT_FALSE(ExportImage(img, fifopng.c_str()));
    EXPECT_FALSE(ExportImageAsCode(img, fifo.c_str()));
    UnloadImage(img);
    struct stat st{};
    ASSERT_EQ(stat(fifo.c_str(), &st), 0);
    EXPECT_TRUE(S_ISFIFO(st.st_mode));   // left as it was
    std::remove(fifo.c_str());
    std::remove(fifopng.c_str());
    rmdir(dir.c_str());
}

// Hostile names through every file function: null, empty, a directory, the root, a path past
// PATH_MAX, one of separators and dots only, control bytes. Refusals or answers, no crash.
TEST_F(headless, hostilenamesthroughthefilefunctions)
{
    const std::string longpath = "/" + std::string(5000, 'a') + "/" + std::string(300, 'b') + ".txt";
    const std::string dir = tmppath("names.dir");
    mkdir(dir.c_str(), 0700);
    const std::string target = tmppath("names.out");
    const std::vector<const char *> names = {nullptr, "", "/", ".", "..", "////", "...", "a.", ".a", "\\x\\y.z",
                                             "\x01\n\t", longpath.c_str(), dir.c_str(), "/proc/self/status"};
    // Written to only where no file can be made: the root, a directory, a path past PATH_MAX.
    const std::vector<const char *> unwritable = {"/", "////", longpath.c_str(), dir.c_str()};
    for (const char *n : names) {
        SCOPED_TRACE(n ? std::string(n).substr(0, 40) : std::string("null"));
        int size = -1;
        UnloadFileData(LoadFileData(n, &size));
        EXPECT_GE(size, 0);
        UnloadFileText(LoadFileText(n));
        EXPECT_GE(GetFileLength(n), 0);
        (void)FileExists(n);
        (void)DirectoryExists(n);
        (void)IsPathFile(n);
        (void)IsFileNameValid(n);
        (void)IsFileExtension(n, ".txt;.a;");
        (void)IsFileExtension("x.txt", n);
        (void)GetFileExtension(n);
        (void)GetFileName(n);
        (void)GetFileNameWithoutExt(n);
        (void)GetDirectoryPath(n);
        (void)GetPrevDirectoryPath(n);
        (void)GetFileModTime(n);
        UnloadDirectoryFiles(LoadDirectoryFiles(n));
        UnloadDirectoryFiles(LoadDirectoryFilesEx(dir.c_str(), n, true));
        if (n != dir.c_str() && n && *n != '/' && std::strcmp(n, ".") != 0 && std::strcmp(n, "..") != 0)
            UnloadDirectoryFiles(LoadDirectoryFilesEx(n, nullptr, true));
        AutomationEventList list = LoadAutomationEventList(n);
        UnloadAutomationEventList(list);
        unsigned char byte = 7;
        const bool refuses = std::find(unwritable.begin(), unwritable.end(), n) != unwritable.end();
        EXPECT_FALSE(ExportDataAsCode(&byte, 1, refuses ? n : nullptr));
        (void)ExportDataAsCode(&byte, n ? INT_MIN : 0, target.c_str());
    }
    EXPECT_FALSE(SaveFileData(longpath.c_str(), nullptr, 0));
    EXPECT_FALSE(SaveFileData(dir.c_str(), nullptr, 0));
    EXPECT_FALSE(SaveFileData(target.c_str(), nullptr, 5));
    EXPECT_FALSE(SaveFileData(target.c_str(), nullptr, -1));
    std::remove(target.c_str());
    rmdir(dir.c_str());
}

// Symbolic links back up the tree and to the root are listed, never entered: two links to "."
// made the walk exponential, one to "/" walked the whole system.
TEST(files, directorywalksstayoffsymboliclinks)
{
    const std::string top = tmppath("links");
    const std::string sub = top + "/sub";
    for (const char *name : {"/sub/a.txt", "/b.txt", "/here", "/again", "/root", "/sub/up"}) std::remove((top + name).c_str());
    rmdir(sub.c_str());
    rmdir(top.c_str());
    ASSERT_EQ(mkdir(top.c_str(), 0700), 0);
    ASSERT_EQ(mkdir(sub.c_str(), 0700), 0);
    writefile("links/b.txt", "b");
    writefile("links/sub/a.txt", "a");
    ASSERT_EQ(symlink(".", (top + "/here").c_str()), 0);
    ASSERT_EQ(symlink(".", (top + "/again").c_str()), 0);
    ASSERT_EQ(symlink("/", (top + "/root").c_str()), 0);
    ASSERT_EQ(symlink("..", (sub + "/up").c_str()), 0);
    FilePathList all = LoadDirectoryFilesEx(top.c_str(), nullptr, true);
    std::vector<std::string> got(all.paths, all.paths + all.count);
    std::sort(got.begin(), got.end());
    EXPECT_EQ(got, (std::vector<std::string>{top + "/b.txt", top + "/sub/a.txt"}));
    UnloadDirectoryFiles(all);
    FilePathList dirs = LoadDirectoryFilesEx(top.c_str(), "DIR", true);
    std::vector<std::string> listed(dirs.paths, dirs.paths + dirs.count);
    std::sort(listed.begin(), listed.end());
    EXPECT_EQ(listed, (std::vector<std::string>{top + "/again", top + "/here", top + "/root", top + "/sub", sub + "/up"}));
    UnloadDirectoryFiles(dirs);
}

// An events file with a NUL byte in a line: the line's events up to the NUL, and the next line
// still read (it was dropped).
TEST_F(headless, automationlinesafteranulbyte)
{
    const char bytes[] = "c 3\ne 1 2 3 4 5 6\0junk\ne 7 8 9 0 0 0\ne 10 2\n";
    const std::string path = writefile("nul.rae", std::string(bytes, sizeof bytes - 1));
    AutomationEventList list = LoadAutomationEventList(path.c_str());
    ASSERT_EQ(list.count, 3u);
    EXPECT_EQ(list.events[0].frame, 1u);
    EXPECT_EQ(list.events[1].frame, 7u);
    EXPECT_EQ(list.events[1].params[0], 9);
    EXPECT_EQ(list.events[2].frame, 10u);
    UnloadAutomationEventList(list);
}
