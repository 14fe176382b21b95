// The offline backend's images and textures: GIF frames stacked, the decoding budget, files
// that are no image, and textures drawn at their own size, tinted and blended.
#include "vxtest.hpp"
#include "gifwriter.hpp"

#include <sys/resource.h>

#include <cstdio>
#include <cstring>
#include <sstream>
#include <string>
#include <vector>

namespace harness = vellix::harness;

namespace {

const Color FRAMES[] = {{255, 0, 0, 255}, {0, 255, 0, 255}, {0, 0, 255, 255}};

std::string writefile(const std::string &name, const std::string &bytes)
{
    std::string path = tmppath(name);
    EXPECT_TRUE(gifwriter::save(path, bytes));
    return path;
}

// Every pixel of frame i of an RGBA8 image has colour want.
::testing::AssertionResult framefilled(const Image &img, int i, Color want)
{
    const Color *px = static_cast<const Color *>(img.data) + static_cast<size_t>(img.width) * img.height * i;
    for (int k = 0; k < img.width * img.height; k++)
        if (!(px[k] == want))
            return ::testing::AssertionFailure() << "frame " << i << " pixel " << k << " is " << px[k];
    return ::testing::AssertionSuccess();
}

// Colour within 1; the frame's alpha after blending follows SDL's arithmetic and is not compared.
::testing::AssertionResult near(Color want, Color got)
{
    int d[3] = {want.r - got.r, want.g - got.g, want.b - got.b};
    for (int v : d)
        if (v > 1 || v < -1) return ::testing::AssertionFailure() << "want " << want << ", got " << got;
    return ::testing::AssertionSuccess();
}

long peakkb()
{
    rusage u{};
    getrusage(RUSAGE_SELF, &u);
    return u.ru_maxrss;
}

// A GIF with a canvas of width x height and n frames of one pixel each (a clear and an end code).
std::string manyframes(int width, int height, int n)
{
    std::string g = gifwriter::claiming(width, height);
    size_t image = g.find('\x2c', 13);
    std::string head = g.substr(0, image);
    std::string one = "\x2c";
    one += std::string("\0\0\0\0\x01\0\x01\0\0", 9);
    one += std::string("\x02\x01", 2);
    one += char(4 | (5 << 3));
    one += '\0';
    for (int i = 0; i < n; i++) head += one;
    return head + "\x3b";
}

// Hand-made GIF pieces for what the encoder does not write: disposal methods, frames over part
// of the canvas, odd control blocks. The palette is red, blue, green, black.
std::string screen(int width, int height)
{
    std::string g = "GIF89a";
    for (int v : {width, height}) {
        g += char(v & 255);
        g += char(v >> 8);
    }
    g += char(0x81);   // a global table of four entries
    g += std::string("\0\0", 2);
    g += std::string("\xff\0\0" "\0\0\xff" "\0\xff\0" "\0\0\0", 12);
    return g;
}

std::string control(int dispose)
{
    std::string c("\x21\xf9\x04", 3);
    c += char(dispose << 2);
    return c + std::string("\0\0\0\0", 4);
}

// A frame of one row at (x, 0) with the given palette indices, at most two so that the 3-bit
// LZW codes (clear 4, end 5) never widen.
std::string strip(int x, const std::vector<int> &indices)
{
    std::string s = "\x2c";
    for (int v : {x, 0, int(indices.size()), 1}) {
        s += char(v & 255);
        s += char(v >> 8);
    }
    s += std::string("\0\x02", 2);
    unsigned bits = 4, n = 3;
    for (int i : indices) {
        bits |= unsigned(i) << n;
        n += 3;
    }
    bits |= 5u << n;
    n += 3;
    std::string data;
    for (; n > 0; n = n > 8 ? n - 8 : 0, bits >>= 8) data += char(bits & 255);
    return s + char(data.size()) + data + '\0';
}

// gif with a comment of blocks * 127 bytes after its screen and palette of two entries.
std::string padded(std::string gif, int blocks)
{
    std::string comment = "\x21\xfe";
    for (int i = 0; i < blocks; i++) comment += '\x7f' + std::string(127, 'x');
    return gif.insert(13 + 6, comment + '\0');
}

int warnings(const std::string &out)
{
    int n = 0;
    std::istringstream lines(out);
    for (std::string line; std::getline(lines, line);) n += line.rfind("WARNING: ", 0) == 0;
    return n;
}

} // namespace

// An animated GIF loads as one RGBA8 image of one frame's size holding every frame in turn; its
// texture shows the first frame, and UpdateTexture replaces it with another.
TEST_F(headless, animatedgifframesarestackedinoneimage)
{
    for (auto kind : {gifwriter::palettes::global, gifwriter::palettes::local}) {
        SCOPED_TRACE(kind == gifwriter::palettes::global ? "global palette" : "local palettes");
        std::vector<gifwriter::frame> frames;
        for (Color c : FRAMES) frames.push_back(gifwriter::solid(8, 6, c));
        std::string file = writefile("three.gif", gifwriter::encode(8, 6, frames, kind));

        int n = -1;
        Image img = LoadImageAnim(file.c_str(), &n);
        ASSERT_NE(img.data, nullptr);
        ASSERT_EQ(n, 3);
        EXPECT_EQ(img.width, 8);
        EXPECT_EQ(img.height, 6);
        EXPECT_EQ(img.mipmaps, 1);
        EXPECT_EQ(img.format, PIXELFORMAT_UNCOMPRESSED_R8G8B8A8);
        for (int i = 0; i < 3; i++) EXPECT_TRUE(framefilled(img, i, FRAMES[i]));

        Texture2D t = LoadTextureFromImage(img);
        EXPECT_TRUE(IsTextureValid(t));
        EXPECT_EQ(t.width, 8);
        EXPECT_EQ(t.height, 6);
        ClearBackground(BLACK);
        DrawTexture(t, 0, 0, WHITE);
        EndDrawing();
        EXPECT_EQ(harness::pixel(7, 5), FRAMES[0]);
        EXPECT_EQ(harness::pixel(8, 5), (BLACK)) << "drawn at the texture's own size";
        UpdateTexture(t, static_cast<unsigned char *>(img.data) + 8 * 6 * 4 * 2);
        DrawTexture(t, 0, 0, WHITE);
        EndDrawing();
        EXPECT_EQ(harness::pixel(0, 0), FRAMES[2]);
        UnloadTexture(t);
        UnloadImage(img);

        img = LoadImageAnim(file.c_str(), nullptr);
        EXPECT_NE(img.data, nullptr) << "the frame count pointer may be null";
        UnloadImage(img);
    }

    // Many small frames within the budget all load, as the decoder counts them.
    int n = 0;
    Image img = LoadImageAnim(writefile("many.gif", manyframes(32, 32, 300)).c_str(), &n);
    EXPECT_EQ(n, 300);
    EXPECT_NE(img.data, nullptr);
    UnloadImage(img);
}

// The stacked frames grow by a share of what they hold, not by one frame per frame: loading
// 2,000 frames reallocates the stack a few dozen times at most, where one reallocation per frame
// copies every earlier frame again (quadratic, and under AddressSanitizer about 15 minutes for
// a GIF of 783 large frames).
TEST_F(headless, stackedgifframesarereallocatedrarely)
{
    const std::string file = writefile("stacked.gif", manyframes(16, 16, 2000));
    const long before = harness::decoderreallocs();
    int n = 0;
    Image img = LoadImageAnim(file.c_str(), &n);
    const long made = harness::decoderreallocs() - before;
    EXPECT_EQ(n, 2000);
    ASSERT_NE(img.data, nullptr);
    EXPECT_GT(made, 0);
    EXPECT_LE(made, 64) << "reallocations for 2000 frames";
    UnloadImage(img);
}

// A still image is one frame; images written by ExportImage read back unchanged.
TEST_F(headless, astillimageisoneframe)
{
    Image made = GenImageColor(5, 4, Color{10, 20, 30, 40});
    std::string png = tmppath("still.png");
    ASSERT_TRUE(ExportImage(made, png.c_str()));
    EXPECT_FALSE(ExportImage(made, tmppath("still.unknown").c_str()));
    UnloadImage(made);

    int n = 0;
    Image anim = LoadImageAnim(png.c_str(), &n);
    Image still = LoadImage(png.c_str());
    for (const Image &img : {anim, still}) {
        ASSERT_NE(img.data, nullptr);
        EXPECT_EQ(img.width, 5);
        EXPECT_EQ(img.height, 4);
        EXPECT_EQ(img.format, PIXELFORMAT_UNCOMPRESSED_R8G8B8A8);
        EXPECT_TRUE(framefilled(img, 0, Color{10, 20, 30, 40}));
    }
    EXPECT_EQ(n, 1);
    UnloadImage(anim);
    UnloadImage(still);

    std::string gif = writefile("one.gif", gifwriter::encode(3, 3, {gifwriter::solid(3, 3, FRAMES[1])}));
    anim = LoadImageAnim(gif.c_str(), &n);
    EXPECT_EQ(n, 1);
    EXPECT_TRUE(framefilled(anim, 0, FRAMES[1]));
    UnloadImage(anim);
}

// A GIF that claims more than the decoding budget is refused before any pixel is decoded: no
// data, no frames, one warning, and no gigabytes allocated on the way.
TEST_F(headless, agifbeyondthebudgetisrefusedwithoutallocating)
{
    struct claim {
        const char *name;
        std::string bytes;
    };
    const claim claims[] = {
        {"canvas20000.gif", gifwriter::claiming(20000, 20000)},     // 1.6 GB in a hundred bytes
        {"canvas65535.gif", gifwriter::claiming(65535, 65535)},
        {"frames.gif", manyframes(3000, 3000, 300)},                // 10 GB over 300 tiny frames
        // 2 GiB exactly, in a file large enough for it: more than stb can stack
        {"exactly2gib.gif", padded(manyframes(1024, 512, 1024), 320)},
    };
    for (const claim &c : claims) {
        SCOPED_TRACE(c.name);
        std::string file = writefile(c.name, c.bytes);
        long before = peakkb();
        int n = -1;
        capturestdout cap;
        Image img = LoadImageAnim(file.c_str(), &n);
        std::string out = cap.take();
        EXPECT_EQ(img.data, nullptr);
        EXPECT_EQ(n, 0);
        EXPECT_EQ(warnings(out), 1) << out;
        EXPECT_NE(out.find(file), std::string::npos) << out;
        // LoadImage decodes one frame only; the huge canvases are refused there too.
        Image first = LoadImage(file.c_str());
        if (c.bytes.size() < 1000) {
            EXPECT_EQ(first.data, nullptr);
        }
        UnloadImage(first);
        EXPECT_LT(peakkb() - before, 200L * 1024) << "KiB of peak memory added";
    }

    // A graphic control block of another length than 4 is skipped by that length alone, so the
    // bytes after it are frames to the decoder: 41 canvases of 16 MiB in a file of 600 bytes.
    std::string hidden = screen(2048, 2048) + strip(0, {0}) + std::string("\x21\xf9\x05\0\0\0\0\0", 8);
    for (int i = 0; i < 40; i++) hidden += strip(0, {1});
    hidden += "\x3b";
    long before = peakkb();
    int n = -1;
    Image img = LoadImageAnim(writefile("hidden.gif", hidden).c_str(), &n);
    EXPECT_EQ(img.data, nullptr);
    EXPECT_EQ(n, 0);
    UnloadImage(img);
    EXPECT_LT(peakkb() - before, 200L * 1024) << "KiB of peak memory added";
}

// Disposal "restore to previous" puts back what the frame covered as it was before the frame;
// from the third frame on, the decoder left alone would read it from outside its buffer.
TEST_F(headless, restoretopreviousdisposalstaysinsidetheframes)
{
    const Color R{255, 0, 0, 255}, B{0, 0, 255, 255}, G{0, 255, 0, 255};
    std::string gif = screen(2, 1) + control(1) + strip(0, {0, 0}) + control(3) + strip(1, {1}) + control(3) +
                      strip(0, {2}) + control(1) + strip(1, {2}) + "\x3b";
    int n = 0;
    Image img = LoadImageAnim(writefile("restore.gif", gif).c_str(), &n);
    ASSERT_NE(img.data, nullptr);
    ASSERT_EQ(n, 4);
    ASSERT_EQ(img.width, 2);
    const Color want[4][2] = {{R, R}, {R, B}, {G, R}, {R, G}};
    const Color *px = static_cast<const Color *>(img.data);
    for (int f = 0; f < 4; f++)
        for (int x = 0; x < 2; x++) EXPECT_EQ(px[2 * f + x], want[f][x]) << "frame " << f << ", x " << x;
    UnloadImage(img);

    // On a large canvas that read lands in unmapped memory.
    std::string large = screen(2048, 2048);
    for (int i = 0; i < 4; i++) large += control(3) + strip(0, {1});
    img = LoadImageAnim(writefile("restorelarge.gif", large + "\x3b").c_str(), &n);
    ASSERT_NE(img.data, nullptr);
    ASSERT_EQ(n, 4);
    for (int f = 0; f < 4; f++) EXPECT_EQ(static_cast<const Color *>(img.data)[size_t(2048) * 2048 * f], B);
    UnloadImage(img);
}

// Files that are no image, or none at all: a zero image, no frames, no texture, no crash.
TEST_F(headless, filesthatarenoimageloadasnothing)
{
    // With local palettes, a GIF of fewer frames is a prefix of one of more, up to its trailer.
    auto gif = [](int n) {
        std::vector<gifwriter::frame> frames;
        for (int i = 0; i < n; i++) frames.push_back(gifwriter::solid(4, 4, FRAMES[i]));
        return gifwriter::encode(4, 4, frames, gifwriter::palettes::local);
    };
    const std::string one = gif(1), two = gif(2), good = gif(3);
    ASSERT_EQ(good.compare(0, two.size() - 1, two, 0, two.size() - 1), 0);

    const std::string missing = tmppath("missing.gif");
    std::remove(missing.c_str());
    const std::string bad[] = {
        missing,
        tmppath(""),                                          // a directory
        writefile("empty.gif", ""),
        writefile("text.png", "these are not the pixels you are looking for\n"),
        writefile("cutheader.gif", good.substr(0, 10)),
        writefile("cutfirst.gif", one.substr(0, one.size() - 4)),
        writefile("noterminator.gif", one.substr(0, one.size() - 2)),
        writefile("nocanvas.gif", gifwriter::claiming(0, 5)),
    };
    for (const std::string &file : bad) {
        SCOPED_TRACE(file);
        int n = 99;
        Image anim = LoadImageAnim(file.c_str(), &n);
        EXPECT_EQ(anim.data, nullptr);
        // raylib counts one frame for any file not named .gif, read or not.
        const bool gifname = file.size() > 4 && file.compare(file.size() - 4, 4, ".gif") == 0;
        EXPECT_EQ(n, gifname ? 0 : 1);
        Image img = LoadImage(file.c_str());
        EXPECT_EQ(img.data, nullptr);
        EXPECT_EQ(img.width, 0);
        EXPECT_EQ(LoadTexture(file.c_str()).id, 0u);
    }
    for (const char *name : {static_cast<const char *>(nullptr), ""}) {
        int n = 99;
        EXPECT_EQ(LoadImageAnim(name, &n).data, nullptr);
        EXPECT_EQ(n, 0);
        EXPECT_EQ(LoadImage(name).data, nullptr);
        EXPECT_EQ(LoadTexture(name).id, 0u);
        Image one = GenImageColor(1, 1, RED);
        EXPECT_FALSE(ExportImage(one, name));
        UnloadImage(one);
    }
    UnloadImage(Image{});

    // Cut within a later frame: the frames before the cut are whole.
    int n = 0;
    Image img = LoadImageAnim(writefile("cutthird.gif", good.substr(0, two.size() - 1 + 20)).c_str(), &n);
    ASSERT_NE(img.data, nullptr);
    EXPECT_GE(n, 2);
    EXPECT_TRUE(framefilled(img, 0, FRAMES[0]));
    EXPECT_TRUE(framefilled(img, 1, FRAMES[1]));
    UnloadImage(img);
}

// Every prefix and every single-bit flip of a small GIF loads as something consistent, or as
// nothing: never a crash (the sanitizer build watches the decoder's memory).
TEST_F(headless, damagedgifsneverbreaktheloader)
{
    std::vector<gifwriter::frame> frames;
    for (Color c : FRAMES) frames.push_back(gifwriter::solid(3, 2, c));
    const std::string good = gifwriter::encode(3, 2, frames, gifwriter::palettes::local);
    const std::string file = tmppath("damaged.gif");
    SetTraceLogLevel(LOG_NONE);
    auto check = [&](const std::string &bytes) {
        ASSERT_TRUE(gifwriter::save(file, bytes));
        int n = -1;
        Image img = LoadImageAnim(file.c_str(), &n);
        if (img.data) {
            EXPECT_GT(n, 0);
            EXPECT_GT(img.width, 0);
            EXPECT_GT(img.height, 0);
            Texture2D t = LoadTextureFromImage(img);
            DrawTexture(t, 0, 0, WHITE);
            UnloadTexture(t);
        } else {
            EXPECT_EQ(n, 0);
        }
        UnloadImage(img);
    };
    for (size_t len = 0; len < good.size(); len++) check(good.substr(0, len));
    for (size_t i = 0; i < good.size() * 8; i++) {
        std::string bytes = good;
        bytes[i / 8] = char(bytes[i / 8] ^ (1 << (i % 8)));
        check(bytes);
    }
    SetTraceLogLevel(LOG_INFO);
}

// DrawTexture multiplies by its tint, alpha included, and blends; the other texture draws place
// and size what they draw as raylib does.
TEST_F(headless, texturesaretintedandblended)
{
    Image white = GenImageColor(4, 4, WHITE);
    Texture2D t = LoadTextureFromImage(white);
    UnloadImage(white);
    Image halves = GenImageColor(2, 1, WHITE);
    static_cast<Color *>(halves.data)[1] = Color{255, 255, 255, 128};
    Texture2D h = LoadTextureFromImage(halves);
    UnloadImage(halves);

    ClearBackground(BLACK);
    DrawRectangle(100, 0, 100, 100, WHITE);
    DrawTexture(t, 0, 0, Color{255, 0, 0, 255});
    DrawTexture(t, 10, 0, Color{0, 0, 255, 128});
    DrawTexture(t, 110, 0, Color{0, 0, 255, 128});
    DrawTexture(t, 120, 0, Color{0, 0, 0, 0});
    DrawTexture(h, 20, 0, WHITE);
    DrawTexturePro(t, Rectangle{0, 0, 4, 4}, Rectangle{50, 50, 8, 8}, Vector2{4, 4}, 0, WHITE);
    DrawTextureRec(t, Rectangle{0, 0, 2, 2}, Vector2{30, 30}, WHITE);
    EndDrawing();

    EXPECT_EQ(harness::pixel(3, 3), (Color{255, 0, 0, 255}));
    EXPECT_EQ(harness::pixel(4, 3), (BLACK));
    EXPECT_TRUE(near(Color{0, 0, 128, 255}, harness::pixel(12, 2)));
    EXPECT_TRUE(near(Color{127, 127, 255, 255}, harness::pixel(112, 2)));
    EXPECT_EQ(harness::pixel(121, 1), (WHITE)) << "a transparent tint draws nothing";
    EXPECT_EQ(harness::pixel(20, 0), (WHITE));
    EXPECT_TRUE(near(Color{128, 128, 128, 255}, harness::pixel(21, 0)));
    for (auto [x, y, on] : {std::tuple{46, 46, true}, {53, 53, true}, {45, 46, false}, {54, 53, false},
                            {30, 30, true}, {31, 31, true}, {32, 31, false}, {31, 32, false}})
        EXPECT_EQ(harness::pixel(x, y), (on ? WHITE : BLACK)) << x << "," << y;
}

// A texture scaled far beyond the frame and crossing its edges shows the texels that fall on the
// frame, at the cost of those texels: SDL alone would first scale it whole, here into 1 GiB.
TEST_F(headless, ascaledtexturebeyondtheframecostsonlyitsvisiblepart)
{
    Image img = GenImageColor(64, 64, BLACK);
    for (int y = 0; y < 64; y++)
        for (int x = 0; x < 64; x++)
            static_cast<Color *>(img.data)[y * 64 + x] = Color{static_cast<unsigned char>(x * 4),
                                                               static_cast<unsigned char>(y * 4), 100, 255};
    Texture2D t = LoadTextureFromImage(img);
    UnloadImage(img);
    long before = peakkb();
    ClearBackground(BLACK);
    DrawTexturePro(t, Rectangle{0, 0, 64, 64}, Rectangle{-8000, -8000, 16000, 16000}, Vector2{}, 0, WHITE);
    EndDrawing();
    EXPECT_LT(peakkb() - before, 200L * 1024) << "KiB of peak memory added";
    // 250 pixels a texel: the frame shows texels 32 and 33 on either axis.
    for (auto [x, y] : {std::pair{125, 125}, {375, 125}, {125, 375}, {375, 375}})
        EXPECT_EQ(harness::pixel(x, y), (Color{static_cast<unsigned char>((32 + x / 250) * 4),
                                               static_cast<unsigned char>((32 + y / 250) * 4), 100, 255}))
            << x << ", " << y;
    UnloadTexture(t);
}

// Bad textures: no texture from bad image data, unknown and unloaded ids are harmless, and ids
// are never handed out twice, so a texture of a closed window stays dead.
TEST_F(headless, badtexturesareharmless)
{
    unsigned char px[4 * 4] = {};
    const Image bad[] = {
        {nullptr, 2, 2, 1, PIXELFORMAT_UNCOMPRESSED_R8G8B8A8},
        {px, 0, 2, 1, PIXELFORMAT_UNCOMPRESSED_R8G8B8A8},
        {px, 2, -2, 1, PIXELFORMAT_UNCOMPRESSED_R8G8B8A8},
        {px, 2, 2, 1, PIXELFORMAT_COMPRESSED_DXT1_RGB},   // no compressed layouts here
        {px, 2, 2, 1, 0},
        {px, 1 << 20, 1 << 20, 1, PIXELFORMAT_UNCOMPRESSED_GRAYSCALE},   // refused before converting
    };
    for (const Image &img : bad) {
        Texture2D t = LoadTextureFromImage(img);
        EXPECT_EQ(t.id, 0u);
        EXPECT_FALSE(IsTextureValid(t));
        DrawTexture(t, 0, 0, WHITE);
        UpdateTexture(t, px);
        UnloadTexture(t);
    }
    const unsigned char grey[4] = {0, 60, 120, 255};
    Texture2D g = LoadTextureFromImage(Image{const_cast<unsigned char *>(grey), 2, 2, 1,
                                             PIXELFORMAT_UNCOMPRESSED_GRAYSCALE});
    EXPECT_TRUE(IsTextureValid(g));
    ClearBackground(BLACK);
    DrawTexture(g, 0, 0, WHITE);
    EndDrawing();
    EXPECT_EQ(harness::pixel(1, 0), (Color{60, 60, 60, 255}));

    Image white = GenImageColor(2, 2, WHITE);
    Texture2D a = LoadTextureFromImage(white);
    UnloadTexture(a);
    UnloadTexture(a);
    UpdateTexture(a, white.data);
    Texture2D b = LoadTextureFromImage(white);
    EXPECT_NE(a.id, b.id);
    open(100, 100);
    ClearBackground(BLACK);
    DrawTexture(b, 0, 0, WHITE);
    EndDrawing();
    EXPECT_EQ(harness::pixel(0, 0), (BLACK)) << "a texture of the closed window drew";
    Texture2D c = LoadTextureFromImage(white);
    EXPECT_NE(c.id, b.id);
    EXPECT_NE(c.id, a.id);
    EXPECT_EQ(GenImageColor(0, 5, RED).data, nullptr);
    EXPECT_EQ(GenImageColor(-1, 5, RED).data, nullptr);
    EXPECT_EQ(GenImageColor(1 << 20, 1 << 20, RED).data, nullptr);
    UnloadImage(white);

    // A loaded texture records only LoadTexture, not the LoadImage inside it.
    std::string png = tmppath("tex.png");
    Image img = GenImageColor(3, 3, RED);
    ASSERT_TRUE(ExportImage(img, png.c_str()));
    UnloadImage(img);
    harness::clearrecord();
    Texture2D l = LoadTexture(png.c_str());
    EXPECT_EQ(l.width, 3);
    ASSERT_EQ(harness::pending().size(), 1u);
    EXPECT_EQ(harness::pending()[0].name, "LoadTexture");
    EXPECT_EQ(harness::pending()[0].text, png);
}
