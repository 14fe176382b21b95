// Image loading and export as raylib's default build does them: the file's pixel layout kept,
// files recognised by extension and then by content, formats that build has no decoder for
// refused (without ever reaching a decoder that could hang on them), and every way an image gets
// into and out of memory, textures included.
#include "vxtest.hpp"
#include "gifwriter.hpp"

#include <stb/stb_image_write.h>

#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <functional>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

namespace {

std::string writefile(const std::string &name, const std::string &bytes)
{
    std::string path = tmppath(name);
    EXPECT_TRUE(gifwriter::save(path, bytes));
    return path;
}

std::string slurp(const std::string &path)
{
    std::ifstream in(path, std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

std::string encoded(int w, int h, int channels, const std::vector<unsigned char> &px, bool bmp = false)
{
    std::string out;
    auto sink = [](void *ctx, void *data, int size) {
        static_cast<std::string *>(ctx)->append(static_cast<const char *>(data), std::size_t(size));
    };
    if (bmp) stbi_write_bmp_to_func(sink, &out, w, h, channels, px.data());
    else stbi_write_png_to_func(sink, &out, w, h, channels, px.data(), w * channels);
    return out;
}

// A PNG with a palette, its pixel rows stored uncompressed (zlib's stored blocks), which the
// encoder above cannot write.
std::uint32_t crc(const std::string &s)
{
    std::uint32_t c = 0xffffffffu;
    for (unsigned char ch : s) {
        c ^= ch;
        for (int k = 0; k < 8; k++) c = (c >> 1) ^ (0xedb88320u & (0u - (c & 1u)));
    }
    return ~c;
}

void be32(std::string &s, std::uint32_t v)
{
    for (int sh = 24; sh >= 0; sh -= 8) s += char((v >> sh) & 0xff);
}

void chunk(std::string &png, const char *type, const std::string &data)
{
    be32(png, std::uint32_t(data.size()));
    std::string body = std::string(type, 4) + data;
    png += body;
    be32(png, crc(body));
}

std::string palettepng(int w, int h, const std::vector<Color> &palette, const std::vector<int> &indices)
{
    std::string png("\x89PNG\r\n\x1a\n", 8), ihdr;
    be32(ihdr, std::uint32_t(w));
    be32(ihdr, std::uint32_t(h));
    ihdr += std::string("\x08\x03\0\0\0", 5);   // 8 bits, palette
    chunk(png, "IHDR", ihdr);
    std::string plte;
    for (Color c : palette) plte += {char(c.r), char(c.g), char(c.b)};
    chunk(png, "PLTE", plte);
    std::string raw;
    for (int y = 0; y < h; y++) {
        raw += '\0';   // no filter
        for (int x = 0; x < w; x++) raw += char(indices[std::size_t(y * w + x)]);
    }
    std::string z("\x78\x01", 2);
    z += '\x01';       // the last block, stored
    z += {char(raw.size() & 0xff), char(raw.size() >> 8), char(~raw.size() & 0xff), char((~raw.size() >> 8) & 0xff)};
    z += raw;
    std::uint32_t a = 1, b = 0;
    for (unsigned char ch : raw) {
        a = (a + ch) % 65521;
        b = (b + a) % 65521;
    }
    be32(z, (b << 16) | a);
    chunk(png, "IDAT", z);
    chunk(png, "IEND", "");
    return png;
}

std::vector<unsigned char> bytesof(const Image &img, std::size_t n)
{
    const unsigned char *p = static_cast<const unsigned char *>(img.data);
    return p ? std::vector<unsigned char>(p, p + n) : std::vector<unsigned char>{};
}

int warnings(const std::string &out)
{
    int n = 0;
    std::istringstream lines(out);
    for (std::string line; std::getline(lines, line);) n += line.rfind("WARNING: ", 0) == 0;
    return n;
}

// Runs fn in a child process and reports whether it ended within the time; a child that hangs is
// killed. For loads that used to never return.
::testing::AssertionResult endswithin(int seconds, const std::function<void()> &fn)
{
    std::fflush(stdout);
    pid_t pid = fork();
    if (pid == 0) {
        fn();
        std::_Exit(0);
    }
    const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(seconds);
    int status = 0;
    while (waitpid(pid, &status, WNOHANG) == 0) {
        if (std::chrono::steady_clock::now() > until) {
            kill(pid, SIGKILL);
            waitpid(pid, &status, 0);
            return ::testing::AssertionFailure() << "still running after " << seconds << " s";
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0)
        return ::testing::AssertionFailure() << "the child ended abnormally (status " << status << ")";
    return ::testing::AssertionSuccess();
}

const Color RED3[] = {{200, 10, 20, 255}, {10, 200, 30, 255}, {40, 50, 220, 255}};

std::string threeframes()
{
    std::vector<gifwriter::frame> frames;
    for (Color c : RED3) frames.push_back(gifwriter::solid(4, 3, c));
    return gifwriter::encode(4, 3, frames);
}

// A run-length HDR scanline cut short: Debian 12's stb_image loops for ever on it.
const std::string HDRCUT = std::string("#?RADIANCE\nFORMAT=32-bit_rle_rgbe\n\n-Y 2 +X 8\n") +
                           std::string("\x02\x02\x00\x08\x03\x10", 6);

} // namespace

// Each layout a file holds comes back as it is, byte for byte, and reaches the screen through a
// texture, also when the texture's pixels are replaced in that layout.
TEST_F(headless, thefilespixellayoutiskept)
{
    const std::vector<unsigned char> grey{0, 60, 120, 180, 240, 255};
    const std::vector<unsigned char> greyalpha{10, 255, 70, 128, 130, 255, 190, 0, 250, 255, 40, 255};
    std::vector<unsigned char> rgb, rgba;
    for (int i = 0; i < 6; i++) {
        rgb.insert(rgb.end(), {std::uint8_t(40 * i), std::uint8_t(200 - 30 * i), 77});
        rgba.insert(rgba.end(), {std::uint8_t(40 * i), 9, std::uint8_t(200 - 30 * i), 255});
    }
    const std::vector<Color> palette{{255, 0, 0, 255}, {0, 128, 255, 255}, {250, 250, 5, 255}};
    const std::vector<int> indices{0, 1, 2, 2, 1, 0};
    std::vector<unsigned char> fromindices;
    for (int i : indices) fromindices.insert(fromindices.end(), {palette[i].r, palette[i].g, palette[i].b});

    struct row {
        const char *name;
        std::string file;
        int format;
        std::vector<unsigned char> pixels;
    } rows[] = {
        {"grey.png", encoded(3, 2, 1, grey), PIXELFORMAT_UNCOMPRESSED_GRAYSCALE, grey},
        {"greyalpha.png", encoded(3, 2, 2, greyalpha), PIXELFORMAT_UNCOMPRESSED_GRAY_ALPHA, greyalpha},
        {"rgb.png", encoded(3, 2, 3, rgb), PIXELFORMAT_UNCOMPRESSED_R8G8B8, rgb},
        {"rgba.png", encoded(3, 2, 4, rgba), PIXELFORMAT_UNCOMPRESSED_R8G8B8A8, rgba},
        {"palette.png", palettepng(3, 2, palette, indices), PIXELFORMAT_UNCOMPRESSED_R8G8B8, fromindices},
        {"rgb.bmp", encoded(3, 2, 3, rgb, true), PIXELFORMAT_UNCOMPRESSED_R8G8B8, rgb},
    };
    for (const row &r : rows) {
        SCOPED_TRACE(r.name);
        const std::string path = writefile(r.name, r.file);
        Image img = LoadImage(path.c_str());
        ASSERT_NE(img.data, nullptr);
        EXPECT_EQ(img.width, 3);
        EXPECT_EQ(img.height, 2);
        EXPECT_EQ(img.mipmaps, 1);
        EXPECT_EQ(img.format, r.format);
        EXPECT_EQ(bytesof(img, r.pixels.size()), r.pixels);
        Image same = LoadImageFromMemory(std::strrchr(r.name, '.'), reinterpret_cast<const unsigned char *>(r.file.data()),
                                         int(r.file.size()));
        EXPECT_EQ(same.format, r.format);
        EXPECT_EQ(bytesof(same, r.pixels.size()), r.pixels);
        UnloadImage(same);

        // What the screen shows of pixel i, in RGBA.
        const int ch = r.format == PIXELFORMAT_UNCOMPRESSED_GRAYSCALE    ? 1
                       : r.format == PIXELFORMAT_UNCOMPRESSED_GRAY_ALPHA ? 2
                       : r.format == PIXELFORMAT_UNCOMPRESSED_R8G8B8     ? 3
                                                                         : 4;
        auto shown = [&](const std::vector<unsigned char> &px, int i) {
            const unsigned char *s = px.data() + i * ch;
            return ch < 3 ? Color{s[0], s[0], s[0], 255} : Color{s[0], s[1], s[2], 255};
        };
        Texture2D t = LoadTextureFromImage(img);
        ASSERT_NE(t.id, 0u);
        EXPECT_EQ(t.format, r.format);
        // Opaque pixels only are compared: a translucent one blends with the background.
        auto check = [&](const std::vector<unsigned char> &px) {
            BeginDrawing();
            ClearBackground(BLACK);
            DrawTexture(t, 10, 20, WHITE);
            EndDrawing();
            for (int i = 0; i < 6; i++)
                if (ch % 2 == 1 || px[std::size_t(i * ch + ch - 1)] == 255) {
                    EXPECT_EQ(vellix::harness::pixel(10 + i % 3, 20 + i / 3), shown(px, i)) << "pixel " << i;
                }
        };
        check(r.pixels);
        std::vector<unsigned char> reversed;
        for (int i = 5; i >= 0; i--) reversed.insert(reversed.end(), r.pixels.begin() + i * ch, r.pixels.begin() + (i + 1) * ch);
        UpdateTexture(t, reversed.data());
        check(reversed);

        // Back from the texture in its own layout.
        Image back = LoadImageFromTexture(t);
        EXPECT_EQ(back.format, r.format);
        EXPECT_EQ(back.width, 3);
        EXPECT_EQ(bytesof(back, reversed.size()), reversed);
        UnloadImage(back);
        UnloadTexture(t);
        UnloadImage(img);
    }
}

// The extension decides whether a file is read, and as a still image or an animation; within
// the accepted ones the content decides the decoder. Each case through a file and through memory.
TEST_F(headless, filesarerecognisedbyextensionthencontent)
{
    const std::vector<unsigned char> px{1, 2, 3, 255, 4, 5, 6, 255};
    const std::string png = encoded(2, 1, 4, px), bmp = encoded(2, 1, 3, {1, 2, 3, 4, 5, 6}, true);
    const std::string gif = threeframes();
    std::string tga;
    stbi_write_tga_to_func(
        [](void *ctx, void *data, int size) { static_cast<std::string *>(ctx)->append(static_cast<const char *>(data), std::size_t(size)); },
        &tga, 2, 1, 4, px.data());

    struct row {
        const char *name;
        const std::string &bytes;
        int still;     // width LoadImage gives, 0 for none
        int frames;    // what LoadImageAnim counts
        bool anim;     // LoadImageAnim gives pixels
    } rows[] = {
        {"a.png", png, 2, 1, true},
        {"a.PNG", png, 2, 1, true},
        {"a.Png", png, 0, 1, false},        // raylib compares the lower and the upper case only
        {"a.jpg", png, 2, 1, true},         // an accepted extension: the content picks PNG
        {"bmp.png", bmp, 2, 1, true},
        {"a.bmp", bmp, 2, 1, true},
        {"a.gif", gif, 4, 3, true},
        {"a.GiF", gif, 0, 3, true},         // animations are recognised in any case
        {"gif.png", gif, 4, 1, true},       // read as a still image: the first frame
        {"png.gif", png, 2, 0, false},      // no GIF to play
        {"a.txt", png, 0, 1, false},
        {"noextension", png, 0, 1, false},
        {"a.tga", tga, 0, 1, false},        // no TGA in raylib's default build
        {"tga.png", tga, 0, 1, false},
        {"a.qoi", png, 0, 1, false},
        {"cut.hdr", HDRCUT, 0, 1, false},
        {"hdr.png", HDRCUT, 0, 1, false},
        {"hdr.gif", HDRCUT, 0, 0, false},
    };
    for (const row &r : rows) {
        SCOPED_TRACE(r.name);
        const std::string path = writefile(r.name, r.bytes);
        const char *dot = std::strrchr(r.name, '.');
        const auto *data = reinterpret_cast<const unsigned char *>(r.bytes.data());
        const int size = int(r.bytes.size());
        for (bool memory : {false, true}) {
            SCOPED_TRACE(memory ? "from memory" : "from a file");
            if (memory && !dot) continue;
            Image img = memory ? LoadImageFromMemory(dot, data, size) : LoadImage(path.c_str());
            EXPECT_EQ(img.width, r.still);
            EXPECT_EQ(img.data != nullptr, r.still > 0);
            if (r.still == 4) {
                EXPECT_EQ(img.format, PIXELFORMAT_UNCOMPRESSED_R8G8B8A8);
            }
            UnloadImage(img);
            int n = -1;
            // raylib's memory variant compares the case of .gif as LoadImageFromMemory does.
            const bool exactgif = !dot || std::strcmp(dot, ".GiF") != 0;
            Image anim = memory ? LoadImageAnimFromMemory(dot, data, size, &n) : LoadImageAnim(path.c_str(), &n);
            if (memory && !exactgif) {
                EXPECT_EQ(n, 1);
            } else {
                EXPECT_EQ(n, r.frames);
                EXPECT_EQ(anim.data != nullptr, r.anim);
            }
            UnloadImage(anim);
        }
    }
}

// A truncated run-length HDR, and a FIFO that no one writes to, used to keep the loader waiting
// for ever, by any name and through any loader; now each is refused at once.
TEST_F(headless, filesthatcouldhangtheloaderarerefused)
{
    std::vector<std::string> paths;
    for (const char *name : {"hang.hdr", "hang.png", "hang.gif", "hang.bmp"}) paths.push_back(writefile(name, HDRCUT));
    for (const char *name : {"fifo.png", "fifo.gif"}) {
        std::string p = tmppath(name);
        std::remove(p.c_str());
        ASSERT_EQ(mkfifo(p.c_str(), 0600), 0);
        paths.push_back(p);
    }
    for (const std::string &p : paths) {
        SCOPED_TRACE(p);
        EXPECT_TRUE(endswithin(20, [&] {
            int n = 0;
            Image a = LoadImage(p.c_str()), b = LoadImageAnim(p.c_str(), &n);
            Texture2D t = LoadTexture(p.c_str());
            std::_Exit(a.data || b.data || t.id ? 1 : 0);
        }));
    }
    capturestdout cap;
    LoadImage(paths.back().c_str());
    const std::string out = cap.take();
    EXPECT_NE(out.find("not a regular file"), std::string::npos) << out;
    for (const std::string &p : paths) std::remove(p.c_str());
}

// What else loads an image: raw pixel files, the screen, validity.
TEST_F(headless, rawfilesthescreenandvalidity)
{
    std::string raw = "HEAD";
    for (int i = 0; i < 12; i++) raw += char(i * 20);
    const std::string path = writefile("pixels.raw", raw);
    struct row {
        int w, h, format, header;
        int first;   // first pixel byte, -1 for no image
    } rows[] = {
        {2, 2, PIXELFORMAT_UNCOMPRESSED_GRAYSCALE, 4, 0},
        {2, 2, PIXELFORMAT_UNCOMPRESSED_GRAYSCALE, 0, 'H'},
        {2, 2, PIXELFORMAT_UNCOMPRESSED_R8G8B8A8, 0, 'H'},     // 16 bytes: the whole file
        {2, 2, PIXELFORMAT_UNCOMPRESSED_R8G8B8A8, 4, 'H'},     // the header does not fit: not skipped
        {3, 2, PIXELFORMAT_UNCOMPRESSED_R8G8B8A8, 0, -1},      // more than the file holds
        {2, 2, 0, 0, -1},
        {-2, 2, PIXELFORMAT_UNCOMPRESSED_GRAYSCALE, 0, -1},
    };
    for (const row &r : rows) {
        SCOPED_TRACE(::testing::Message() << r.w << "x" << r.h << " format " << r.format << " header " << r.header);
        Image img = LoadImageRaw(path.c_str(), r.w, r.h, r.format, r.header);
        EXPECT_EQ(IsImageValid(img), r.first >= 0);
        if (r.first >= 0) {
            EXPECT_EQ(static_cast<unsigned char *>(img.data)[0], r.first);
            EXPECT_EQ(img.format, r.format);
        }
        UnloadImage(img);
    }
    unsigned char one = 1;
    for (Image bad : {Image{}, Image{&one, 0, 1, 1, 1}, Image{&one, 1, 1, 0, 1}, Image{&one, 1, 1, 1, 0}})
        EXPECT_FALSE(IsImageValid(bad));

    BeginDrawing();
    ClearBackground(Color{12, 34, 56, 78});
    EndDrawing();
    Image screen = LoadImageFromScreen();
    ASSERT_TRUE(IsImageValid(screen));
    EXPECT_EQ(screen.width, 500);
    EXPECT_EQ(screen.format, PIXELFORMAT_UNCOMPRESSED_R8G8B8A8);
    const unsigned char *p = static_cast<unsigned char *>(screen.data);
    EXPECT_EQ(p[0], 12);
    EXPECT_EQ(p[3], 255);   // as raylib reads the screen: opaque
    UnloadImage(screen);
}

// Export by extension in any case: PNG, BMP, JPEG and raw bytes; PNG into memory; and the pixels
// as C source.
TEST_F(headless, imagesexportbyextension)
{
    std::vector<unsigned char> px{9, 8, 7, 6, 5, 4};
    Image img{px.data(), 3, 2, 1, PIXELFORMAT_UNCOMPRESSED_GRAYSCALE};
    for (const char *name : {"out.png", "out.PNG", "out.bmp", "out.jpg", "out.JpEg", "out.raw"}) {
        SCOPED_TRACE(name);
        const std::string path = tmppath(name);
        ASSERT_TRUE(ExportImage(img, path.c_str()));
        if (std::strstr(name, ".raw")) {
            EXPECT_EQ(slurp(path), std::string(px.begin(), px.end()));
        }
    }
    Image back = LoadImage(tmppath("out.png").c_str());
    EXPECT_EQ(back.format, PIXELFORMAT_UNCOMPRESSED_GRAYSCALE);
    EXPECT_EQ(bytesof(back, px.size()), px);
    UnloadImage(back);
    for (const char *name : {"out.tga", "out.qoi", "out"}) EXPECT_FALSE(ExportImage(img, tmppath(name).c_str())) << name;

    // Any other uncompressed layout is written as RGBA8, as raylib converts it.
    const unsigned short r565[2] = {0xF800, 0x07E0};   // red, green
    Image packed{const_cast<unsigned short *>(r565), 2, 1, 1, PIXELFORMAT_UNCOMPRESSED_R5G6B5};
    ASSERT_TRUE(ExportImage(packed, tmppath("packed.png").c_str()));
    Image unpacked = LoadImage(tmppath("packed.png").c_str());
    EXPECT_EQ(unpacked.format, PIXELFORMAT_UNCOMPRESSED_R8G8B8A8);
    // raylib scales a 5-bit field by 255 / 31 in integers, 8, and a 6-bit one by 4.
    EXPECT_EQ(bytesof(unpacked, 8), (std::vector<unsigned char>{248, 0, 0, 255, 0, 252, 0, 255}));
    UnloadImage(unpacked);

    int size = -1;
    unsigned char *file = ExportImageToMemory(img, ".png", &size);
    ASSERT_NE(file, nullptr);
    Image mem = LoadImageFromMemory(".png", file, size);
    EXPECT_EQ(bytesof(mem, px.size()), px);
    UnloadImage(mem);
    std::free(file);
    EXPECT_EQ(ExportImageToMemory(img, ".bmp", &size), nullptr);
    EXPECT_EQ(size, 0);

    const std::string code = tmppath("my.icon.h");
    ASSERT_TRUE(ExportImageAsCode(img, code.c_str()));
    const std::string text = slurp(code);
    // Named after the file without its directory and last extension (tmppath adds a prefix).
    for (const char *want : {"MY.ICON_WIDTH    3\n", "MY.ICON_HEIGHT   2\n", "MY.ICON_FORMAT   1\n",
                             "MY.ICON_DATA[6] = { 0x9,\n0x8, 0x7, 0x6, 0x5, 0x4 };\n"})
        EXPECT_NE(text.find(want), std::string::npos) << want << " in\n" << text;
}

// A full disk fails every writer, which says so and returns false; none reports success.
TEST_F(headless, afulldiskisreportedasafailure)
{
    struct stat st{};
    if (stat("/dev/full", &st) != 0) GTEST_SKIP() << "no /dev/full here";
    // Every write to /dev/full fails with "no space left on device"; a link gives it the name of
    // a picture.
    const std::string full = tmppath("full.png");
    std::remove(full.c_str());
    ASSERT_EQ(symlink("/dev/full", full.c_str()), 0);
    Image img = GenImageColor(64, 64, RED);
    BeginDrawing();
    ClearBackground(BLUE);
    EndDrawing();
    capturestdout cap;
    EXPECT_FALSE(ExportImage(img, full.c_str()));
    EXPECT_FALSE(ExportImageAsCode(img, full.c_str()));
    EXPECT_FALSE(vellix::harness::savepng(full.c_str()));
    TakeScreenshot(full.c_str());
    const std::string out = cap.take();
    EXPECT_EQ(out.find("successfully"), std::string::npos) << out;
    EXPECT_EQ(warnings(out), 3) << out;   // ExportImage, ExportImageAsCode, TakeScreenshot
    EXPECT_EQ(stat("/dev/full", &st), 0); // and the device is left where it is
    std::remove(full.c_str());
    UnloadImage(img);
}
