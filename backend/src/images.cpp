// Images: decoded by stb_image into RGBA8, animated GIFs as frames stacked in one buffer.
//
// Decoding budget: a load may produce less than 2 GiB of RGBA8 pixels (every frame counted), and
// beyond 64 MiB no more than 65536 decoded bytes per byte of file. The first bound leaves room
// for hundreds of 640x480 frames and stays below what stb's int frame offsets reach; the second
// keeps a file of a few hundred bytes from making the decoder allocate gigabytes. Sizes come from
// the headers (and, for a GIF, from a walk of its blocks) before any pixel is decoded.
#include "internal.hpp"

#include <stb/stb_image.h>
#include <stb/stb_image_write.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <strings.h>
#include <vector>

namespace {

constexpr std::uint64_t BUDGET = 2ull << 30;
constexpr std::uint64_t FREEBUDGET = 64ull << 20;
constexpr std::uint64_t PERFILEBYTE = 65536;

bool affordable(std::uint64_t bytes, std::size_t filesize)
{
    // stb sizes the stacked frames in an int: 2 GiB itself would overflow there.
    return bytes < BUDGET && (bytes <= FREEBUDGET || bytes / PERFILEBYTE <= filesize);
}

bool readfile(const char *path, std::vector<unsigned char> &out)
{
    if (!path || !*path) return false;
    std::FILE *f = std::fopen(path, "rb");
    if (!f) return false;
    bool ok = std::fseek(f, 0, SEEK_END) == 0;
    long size = ok ? std::ftell(f) : -1;
    ok = ok && size >= 0 && size < 0x7fffffff && std::fseek(f, 0, SEEK_SET) == 0;
    if (ok) {
        out.resize(static_cast<std::size_t>(size));
        ok = size == 0 || std::fread(out.data(), 1, out.size(), f) == out.size();
    }
    std::fclose(f);
    return ok;
}

bool isgif(const std::vector<unsigned char> &b) { return b.size() >= 4 && std::memcmp(b.data(), "GIF8", 4) == 0; }

// Skips a chain of data sub-blocks; false when the file ends before the terminator.
bool skipsubblocks(const unsigned char *p, std::size_t n, std::size_t &pos)
{
    while (pos < n) {
        unsigned len = p[pos++];
        if (len == 0) return true;
        pos += len;
    }
    return false;
}

struct gifshape {
    int width = 0, height = 0;
    long frames = 0;
};

// Walks the block structure of a GIF (no pixel decoding) to learn its canvas and frame count.
// The walk reads the blocks exactly as stb's decoder does, so that the count is never below the
// frames it decodes: a graphic control block whose length is not 4 is skipped by that length
// alone, and an image descriptor cut off by the end of the file still counts, since stb reads
// zeros past the end and makes a frame of it. False when the data is no GIF, or broken or
// truncated before the end of its first frame.
//
// Disposal method 3 (restore to previous) is rewritten to 2 on the way: from the third frame
// on, this stb restores it from a pointer two frames before its buffer, a read outside it. Its
// method 2 restores the pixels of the previous frame to what they were before that frame,
// which is what method 3 asks for.
bool walkgif(unsigned char *p, std::size_t n, gifshape &out)
{
    if (n < 13 || std::memcmp(p, "GIF8", 4) != 0 || (p[4] != '7' && p[4] != '9') || p[5] != 'a') return false;
    out.width = p[6] | (p[7] << 8);
    out.height = p[8] | (p[9] << 8);
    out.frames = 0;
    if (out.width == 0 || out.height == 0) return false;
    std::size_t pos = 13;
    if (p[10] & 0x80) pos += 3u << ((p[10] & 7) + 1);
    while (pos < n) {
        unsigned char b = p[pos++];
        if (b == 0x3B) break;                        // trailer
        if (b == 0x21) {                             // extension: label, then sub-blocks
            if (pos < n && p[pos] == 0xF9 && pos + 1 < n) {
                const unsigned len = p[pos + 1];
                pos += 2;
                if (len != 4) {                      // stb skips it and reads a block next
                    pos += len;
                    continue;
                }
                if (pos < n && ((p[pos] >> 2) & 7) == 3)
                    p[pos] = static_cast<unsigned char>((p[pos] & ~0x1C) | (2 << 2));
                pos += 4;
            } else {
                pos++;
            }
            if (!skipsubblocks(p, n, pos)) break;
            continue;
        }
        if (b != 0x2C) break;                        // no block the decoder knows
        if (pos + 9 > n) {                           // image descriptor cut short
            if (out.frames == 0) return false;
            out.frames++;
            break;
        }
        unsigned char packed = p[pos + 8];
        pos += 9;
        if (packed & 0x80) pos += 3u << ((packed & 7) + 1);
        pos++;                                       // LZW minimum code size
        bool whole = pos <= n && skipsubblocks(p, n, pos);
        if (!whole && out.frames == 0) return false;
        out.frames++;                                // a cut-off later frame still decodes, padded
        if (!whole) break;
    }
    return out.frames > 0;
}

// Refused before any stb call: formats whose decoders in Debian 12's stb_image read or write
// past their buffers on damaged files (found by fuzzing): JPEG (Huffman tables of more than 256
// codes, codes a table lacks, a bit reader that runs negative) and binary PNM (16-bit samples
// converted as 8-bit, header numbers that overflow). raylib's default build reads neither. stb
// takes any file that starts with 0xFF (fill bytes before the start marker included) for a JPEG,
// and one that starts with P5 or P6 for a PNM.
const char *unsafe(const std::vector<unsigned char> &buf)
{
    const unsigned char *p = buf.data();
    const std::size_t n = buf.size();
    if (n >= 1 && p[0] == 0xFF) return "JPEG is not supported";
    if (n >= 2 && p[0] == 'P' && (p[1] == '5' || p[1] == '6')) return "PNM is not supported";
    return nullptr;
}

Image stillimage(const char *path, std::vector<unsigned char> &buf)
{
    Image img{};
    int len = static_cast<int>(buf.size());
    int w = 0, h = 0, comp = 0;
    if (isgif(buf)) {
        gifshape g;
        if (!walkgif(buf.data(), buf.size(), g)) {
            TraceLog(LOG_WARNING, "IMAGE: [%s] Failed to load image data (broken GIF)", path);
            return img;
        }
        w = g.width;
        h = g.height;
    } else if (const char *why = unsafe(buf)) {   // before stbi_info, which reads tables too
        TraceLog(LOG_WARNING, "IMAGE: [%s] Refused: %s", path, why);
        return img;
    } else if (!stbi_info_from_memory(buf.data(), len, &w, &h, &comp)) {
        TraceLog(LOG_WARNING, "IMAGE: [%s] Failed to load image data (%s)", path, stbi_failure_reason());
        return img;
    }
    if (w <= 0 || h <= 0 || !affordable(static_cast<std::uint64_t>(w) * h * 4, buf.size())) {
        TraceLog(LOG_WARNING, "IMAGE: [%s] Refused: %i x %i pixels exceed the decoding budget", path, w, h);
        return img;
    }
    unsigned char *data = stbi_load_from_memory(buf.data(), len, &w, &h, &comp, 4);
    if (!data) {
        TraceLog(LOG_WARNING, "IMAGE: [%s] Failed to load image data (%s)", path, stbi_failure_reason());
        return img;
    }
    img.data = data;
    img.width = w;
    img.height = h;
    img.mipmaps = 1;
    img.format = PIXELFORMAT_UNCOMPRESSED_R8G8B8A8;
    TraceLog(LOG_INFO, "IMAGE: Data loaded successfully (%ix%i | R8G8B8A8 | 1 mipmaps)", w, h);
    return img;
}

bool loadfile(const char *fileName, std::vector<unsigned char> &buf)
{
    if (!fileName || !*fileName) {
        TraceLog(LOG_WARNING, "FILEIO: File name provided is not valid");
        return false;
    }
    if (!readfile(fileName, buf)) {
        TraceLog(LOG_WARNING, "FILEIO: [%s] Failed to open file", fileName);
        return false;
    }
    TraceLog(LOG_INFO, "FILEIO: [%s] File loaded successfully", fileName);
    return true;
}

int channelsof(int format)
{
    switch (format) {
    case PIXELFORMAT_UNCOMPRESSED_GRAYSCALE: return 1;
    case PIXELFORMAT_UNCOMPRESSED_GRAY_ALPHA: return 2;
    case PIXELFORMAT_UNCOMPRESSED_R8G8B8: return 3;
    case PIXELFORMAT_UNCOMPRESSED_R8G8B8A8: return 4;
    default: return 0;
    }
}

} // namespace

Image LoadImage(const char *fileName)
{
    if (vxb::recording()) vxb::record("LoadImage", {fileName});
    std::vector<unsigned char> buf;
    if (!loadfile(fileName, buf)) return Image{};
    return stillimage(fileName, buf);
}

Image LoadImageAnim(const char *fileName, int *frames)
{
    if (vxb::recording()) vxb::record("LoadImageAnim", {fileName});
    if (frames) *frames = 0;
    std::vector<unsigned char> buf;
    if (!loadfile(fileName, buf)) return Image{};
    if (!isgif(buf)) {
        Image img = stillimage(fileName, buf);
        if (frames && img.data) *frames = 1;
        return img;
    }
    gifshape g;
    if (!walkgif(buf.data(), buf.size(), g)) {
        TraceLog(LOG_WARNING, "IMAGE: [%s] Failed to load GIF data (broken or truncated)", fileName);
        return Image{};
    }
    std::uint64_t bytes = static_cast<std::uint64_t>(g.width) * g.height * 4 * static_cast<std::uint64_t>(g.frames);
    if (!affordable(bytes, buf.size())) {
        TraceLog(LOG_WARNING, "IMAGE: [%s] Refused: %i x %i canvas, %li frames exceed the decoding budget",
                 fileName, g.width, g.height, g.frames);
        return Image{};
    }
    // No delays asked for: when memory runs out, this stb frees them but leaves the pointer set.
    int w = 0, h = 0, z = 0, comp = 0;
    unsigned char *data = stbi_load_gif_from_memory(buf.data(), static_cast<int>(buf.size()), nullptr, &w, &h,
                                                    &z, &comp, 4);
    if (!data || z <= 0 || w <= 0 || h <= 0) {
        std::free(data);
        TraceLog(LOG_WARNING, "IMAGE: [%s] Failed to load GIF data (%s)", fileName, stbi_failure_reason());
        return Image{};
    }
    if (frames) *frames = z;
    TraceLog(LOG_INFO, "IMAGE: [%s] GIF loaded successfully (%ix%i | %i frames)", fileName, w, h, z);
    return Image{data, w, h, 1, PIXELFORMAT_UNCOMPRESSED_R8G8B8A8};
}

void UnloadImage(Image image)
{
    if (vxb::recording()) vxb::record("UnloadImage", {image.width, image.height, image.mipmaps, image.format});
    std::free(image.data);
}

bool ExportImage(Image image, const char *fileName)
{
    if (vxb::recording())
        vxb::record("ExportImage", {image.width, image.height, image.mipmaps, image.format, fileName});
    int channels = channelsof(image.format);
    if (!image.data || image.width <= 0 || image.height <= 0 || channels == 0 || !fileName || !*fileName) {
        TraceLog(LOG_WARNING, "IMAGE: Data is not valid to export image");
        return false;
    }
    const char *dot = std::strrchr(fileName, '.');
    int ok = 0;
    if (dot && !strcasecmp(dot, ".png"))
        ok = stbi_write_png(fileName, image.width, image.height, channels, image.data, image.width * channels);
    else if (dot && !strcasecmp(dot, ".bmp"))
        ok = stbi_write_bmp(fileName, image.width, image.height, channels, image.data);
    else if (dot && !strcasecmp(dot, ".tga"))
        ok = stbi_write_tga(fileName, image.width, image.height, channels, image.data);
    else if (dot && (!strcasecmp(dot, ".jpg") || !strcasecmp(dot, ".jpeg")))
        ok = stbi_write_jpg(fileName, image.width, image.height, channels, image.data, 90);
    else {
        TraceLog(LOG_WARNING, "IMAGE: Export image format requested not supported");
        return false;
    }
    if (ok) TraceLog(LOG_INFO, "FILEIO: [%s] Image exported successfully", fileName);
    else TraceLog(LOG_WARNING, "FILEIO: [%s] Failed to export image", fileName);
    return ok != 0;
}
