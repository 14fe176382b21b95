// Images: loading (PNG, BMP and GIF, decoded by stb_image and kept in the file's own pixel
// layout) and export.
//
// As in raylib's default build, a file is recognised by its extension first: LoadImage reads
// .png, .bmp, .gif and .jpg/.jpeg (each in lower or upper case, as raylib compares them), and
// LoadImageAnim plays a file as an animation only when it is called .gif (any case). Within an
// accepted extension the decoder is then chosen by the content, as stb does, so a BMP named .png
// loads and a GIF named .png gives its first frame. Only PNG, BMP and GIF content ever reaches a
// decoder (stb.c is built with no other): every other format is refused before any stb call.
//
// Decoding budget: a load may produce less than 2 GiB of RGBA8 pixels (every frame counted), and
// beyond 64 MiB no more than 65536 decoded bytes per byte of file. The first bound leaves room
// for hundreds of 640x480 frames and stays below what stb's int frame offsets reach; the second
// keeps a file of a few hundred bytes from making the decoder allocate gigabytes. A frame must
// also fit in a texture. Sizes come from the headers (and, for a GIF, from a walk of its blocks)
// before any pixel is decoded.
#include "internal.hpp"
#include "pixels.hpp"
#include "stbglue.h"

#include <stb/stb_image.h>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <new>
#include <string>
#include <strings.h>
#include <vector>

namespace {

constexpr std::uint64_t BUDGET = 2ull << 30;
constexpr std::uint64_t FREEBUDGET = 64ull << 20;
constexpr std::uint64_t PERFILEBYTE = 65536;

bool affordable(std::uint64_t bytes, std::uint64_t filesize)
{
    // stb sizes the stacked frames in an int: 2 GiB itself would overflow there.
    return bytes < BUDGET && (bytes <= FREEBUDGET || bytes / PERFILEBYTE <= filesize);
}

struct freer {
    void operator()(void *p) const { std::free(p); }
};
using pixels = std::unique_ptr<unsigned char, freer>;

//------------------------------------------------------------------------------------
// Reading: a file (never held whole) or a buffer, byte by byte or in runs
//------------------------------------------------------------------------------------
struct source {
    std::FILE *f = nullptr;
    const unsigned char *mem = nullptr;
    std::uint64_t size = 0, pos = 0;

    source() = default;
    source(const source &) = delete;
    source &operator=(const source &) = delete;
    ~source()
    {
        if (f) std::fclose(f);
    }

    int get()
    {
        if (pos >= size) return -1;
        pos++;
        if (mem) return mem[pos - 1];
        int c = std::getc(f);
        if (c == EOF) size = pos - 1;   // shorter than it said
        return c == EOF ? -1 : c;
    }
    // Appends up to n bytes to out; false when fewer were there.
    bool copy(std::uint64_t n, std::vector<unsigned char> &out)
    {
        const std::uint64_t have = n <= size - pos ? n : size - pos;
        const std::size_t at = out.size();
        out.resize(at + have);
        std::size_t got = have;
        if (mem) std::memcpy(out.data() + at, mem + pos, have);
        else got = std::fread(out.data() + at, 1, have, f);
        out.resize(at + got);
        pos += got;
        return got == n;
    }
    bool skip(std::uint64_t n)
    {
        if (n > size - pos) {
            pos = size;
            return false;
        }
        if (!mem && std::fseek(f, static_cast<long>(n), SEEK_CUR) != 0) return false;
        pos += n;
        return true;
    }
    bool rewind()
    {
        pos = 0;
        return mem || std::fseek(f, 0, SEEK_SET) == 0;
    }
};

// Opens a regular file for reading; anything else (a FIFO, a device, a directory) is refused
// before it is opened, since opening or reading one can block for ever.
bool openfile(const char *path, source &src)
{
    if (!path || !*path) {
        TraceLog(LOG_WARNING, "FILEIO: File name provided is not valid");
        return false;
    }
    long long size = 0;
    bool special = false;
    src.f = vxb::openregular(path, &size, &special);
    if (!src.f) {
        TraceLog(LOG_WARNING, special ? "FILEIO: [%s] Failed to open file: not a regular file" : "FILEIO: [%s] Failed to open file",
                 path);
        return false;
    }
    src.size = static_cast<std::uint64_t>(size);
    TraceLog(LOG_INFO, "FILEIO: [%s] File loaded successfully", path);
    return true;
}

//------------------------------------------------------------------------------------
// Recognition
//------------------------------------------------------------------------------------
// The extension as raylib takes it: from the last dot of the path, unless that dot starts it.
const char *extension(const char *path)
{
    const char *dot = path ? std::strrchr(path, '.') : nullptr;
    return dot && dot != path ? dot : nullptr;
}

bool oneof(const char *ext, std::initializer_list<const char *> names)
{
    if (!ext) return false;
    for (const char *n : names)
        if (!std::strcmp(ext, n)) return true;
    return false;
}

// The extensions LoadImage decodes with stb, spelled as raylib compares them.
bool stbextension(const char *ext)
{
    return oneof(ext, {".png", ".PNG", ".bmp", ".BMP", ".gif", ".GIF", ".jpg", ".jpeg", ".JPG", ".JPEG"});
}

enum class kind { png, bmp, gif, other };

// What stb would take the content for, among the decoders it has here.
kind sniff(const unsigned char *p, std::size_t n)
{
    if (n >= 8 && !std::memcmp(p, "\x89PNG\r\n\x1a\n", 8)) return kind::png;
    if (n >= 2 && p[0] == 'B' && p[1] == 'M') return kind::bmp;
    if (n >= 6 && !std::memcmp(p, "GIF8", 4) && (p[4] == '7' || p[4] == '9') && p[5] == 'a') return kind::gif;
    return kind::other;
}

// Why content that no decoder here takes is refused, in the words of the format it holds.
// JPEG and binary PNM name themselves: Debian 12's stb_image reads and writes past its buffers
// on damaged files of both (found by fuzzing), so the backend leaves them out although raylib's
// default build reads JPEG. stb takes any file that starts with 0xFF for a JPEG.
const char *refusal(const unsigned char *p, std::size_t n)
{
    if (n >= 1 && p[0] == 0xFF) return "JPEG is not supported";
    if (n >= 2 && p[0] == 'P' && (p[1] == '5' || p[1] == '6')) return "PNM is not supported";
    if (n >= 2 && !std::memcmp(p, "#?", 2)) return "HDR is not supported";
    return "unknown image type";
}

//------------------------------------------------------------------------------------
// GIF: a walk of the blocks, copying what the decoder reads
//------------------------------------------------------------------------------------
struct gifwalk {
    int width = 0, height = 0;
    long frames = 0;               // frames the decoder will find, the last maybe cut short
    bool damaged = false;          // the walk met the end of the data or a block it does not know
    const char *why = nullptr;     // why the walk failed
    std::vector<unsigned char> data; // the file as the decoder reads it, less what it skips
};

// Copies a chain of data sub-blocks; false when the data ends before its terminator.
bool copysubblocks(source &s, std::vector<unsigned char> &out)
{
    for (;;) {
        int len = s.get();
        if (len < 0) return false;
        out.push_back(static_cast<unsigned char>(len));
        if (len == 0) return true;
        if (!s.copy(static_cast<unsigned>(len), out)) return false;
    }
}

bool skipsubblocks(source &s)
{
    for (;;) {
        int len = s.get();
        if (len < 0) return false;
        if (len == 0) return true;
        if (!s.skip(static_cast<unsigned>(len))) return false;
    }
}

// Walks the block structure of a GIF (no pixel decoding) to learn its canvas and frame count,
// and copies what the decoder needs into w.data: the screen, palettes, graphic control blocks
// and frames, not comments, application blocks or what follows the trailer, so that a huge file
// around a small picture is never held whole. The walk reads the blocks exactly as stb's decoder
// does, so that the count is never below the frames it decodes: a graphic control block whose
// length is not 4 is skipped by that length alone, and an image descriptor cut off by the end
// of the data still counts, since stb reads zeros past the end and makes a frame of it.
//
// Disposal method 3 (restore to previous) is rewritten to 2 on the way: from the third frame
// on, this stb restores it from a pointer two frames before its buffer, a read outside it. Its
// method 2 restores the pixels of the previous frame to what they were before that frame,
// which is what method 3 asks for.
//
// The canvas is checked against the budget as soon as it is read. False when the data is no
// GIF, is over the budget, or is broken before the end of its first frame.
bool walkgif(source &s, gifwalk &w)
{
    std::vector<unsigned char> &out = w.data;
    const bool whole = s.copy(13, out);
    if (out.size() < 6 || std::memcmp(out.data(), "GIF8", 4) != 0 || (out[4] != '7' && out[4] != '9') ||
        out[5] != 'a') {
        w.why = "not a GIF";
        return false;
    }
    if (!whole) {
        w.why = "truncated in its header";
        return false;
    }
    w.width = out[6] | (out[7] << 8);
    w.height = out[8] | (out[9] << 8);
    if (w.width == 0 || w.height == 0) {
        w.why = "empty canvas";
        return false;
    }
    const std::uint64_t canvas = std::uint64_t(w.width) * w.height * 4;
    if (!affordable(canvas, s.size)) {
        w.why = "over the decoding budget";
        return false;
    }
    if (canvas / 4 > std::uint64_t(vxb::MAXTEXTUREPIXELS)) {
        w.why = "frames larger than a texture";
        return false;
    }
    if ((out[10] & 0x80) && !s.copy(3u << ((out[10] & 7) + 1), out)) {
        w.why = "truncated";
        return false;
    }
    for (;;) {
        int b = s.get();
        if (b < 0) {
            w.damaged = true;                        // no trailer
            break;
        }
        if (b == 0x3B) {
            out.push_back(0x3B);
            break;
        }
        if (b == 0x21) {                             // extension: label, then sub-blocks
            int label = s.get();
            if (label == 0xF9) {
                int len = s.get();
                if (len < 0) {
                    w.damaged = true;
                    break;
                }
                out.insert(out.end(), {0x21, 0xF9, static_cast<unsigned char>(len)});
                if (len != 4) {                      // stb skips it and reads a block next
                    if (!s.copy(static_cast<unsigned>(len), out)) {
                        w.damaged = true;
                        break;
                    }
                    continue;
                }
                const std::size_t at = out.size();
                if (!s.copy(4, out)) {
                    w.damaged = true;
                    break;
                }
                if (((out[at] >> 2) & 7) == 3) out[at] = static_cast<unsigned char>((out[at] & ~0x1C) | (2 << 2));
                if (!copysubblocks(s, out)) {
                    w.damaged = true;
                    break;
                }
            } else if (label < 0 || !skipsubblocks(s)) {   // skipped by the decoder: left out
                w.damaged = true;
                break;
            }
            continue;
        }
        if (b != 0x2C) {                             // no block the decoder knows
            out.push_back(static_cast<unsigned char>(b));
            w.damaged = true;
            break;
        }
        out.push_back(0x2C);
        const std::size_t at = out.size();
        if (!s.copy(9, out)) {                       // image descriptor cut short
            w.damaged = true;
            if (w.frames == 0) break;
            w.frames++;
            break;
        }
        const unsigned char packed = out[at + 8];
        bool whole = !(packed & 0x80) || s.copy(3u << ((packed & 7) + 1), out);
        whole = whole && s.copy(1, out);             // LZW minimum code size
        whole = whole && copysubblocks(s, out);
        if (!whole && w.frames == 0) break;
        w.frames++;                                  // a cut-off later frame still decodes, padded
        if (!whole) {
            w.damaged = true;
            break;
        }
    }
    if (w.frames == 0) {
        w.why = "broken or truncated before its first frame";
        return false;
    }
    return true;
}

const char *plural(long n) { return n == 1 ? "" : "s"; }

//------------------------------------------------------------------------------------
// Decoding
//------------------------------------------------------------------------------------
int formatof(int channels)
{
    switch (channels) {
    case 1: return PIXELFORMAT_UNCOMPRESSED_GRAYSCALE;
    case 2: return PIXELFORMAT_UNCOMPRESSED_GRAY_ALPHA;
    case 3: return PIXELFORMAT_UNCOMPRESSED_R8G8B8;
    case 4: return PIXELFORMAT_UNCOMPRESSED_R8G8B8A8;
    default: return 0;
    }
}


const char *reason()
{
    const char *r = stbi_failure_reason();
    return r && *r ? r : "no pixels decoded";
}

Image loaded(const char *name, unsigned char *data, int w, int h, int channels)
{
    Image img{data, w, h, 1, formatof(channels)};
    TraceLog(LOG_INFO, "IMAGE: [%s] Data loaded successfully (%ix%i | %s | 1 mipmaps)", name, w, h,
             vxb::formatname(img.format));
    return img;
}

// The first frame of a GIF, as stb gives it: RGBA8.
Image stillgif(const char *name, source &src)
{
    gifwalk g;
    if (!walkgif(src, g)) {
        TraceLog(LOG_WARNING, "IMAGE: [%s] Failed to load image data (GIF %s)", name, g.why);
        return Image{};
    }
    int w = 0, h = 0, comp = 0;
    vxb_stbi_clearfailure();
    unsigned char *data = stbi_load_from_memory(g.data.data(), static_cast<int>(g.data.size()), &w, &h, &comp, 0);
    if (!data) {
        TraceLog(LOG_WARNING, "IMAGE: [%s] Failed to load image data (%s)", name, reason());
        return Image{};
    }
    return loaded(name, data, w, h, comp);
}

stbi_io_callbacks callbacks()
{
    stbi_io_callbacks io{};
    io.read = [](void *u, char *out, int n) -> int {
        source &s = *static_cast<source *>(u);
        std::vector<unsigned char> buf;
        if (n <= 0) return 0;
        const std::uint64_t before = s.pos;
        if (s.mem) {
            const std::uint64_t have = std::min<std::uint64_t>(std::uint64_t(n), s.size - s.pos);
            std::memcpy(out, s.mem + s.pos, have);
            s.pos += have;
        } else {
            s.pos += std::fread(out, 1, static_cast<std::size_t>(n), s.f);
        }
        return static_cast<int>(s.pos - before);
    };
    io.skip = [](void *u, int n) {
        source &s = *static_cast<source *>(u);
        if (n < 0) {   // stb only steps back within what it read
            const std::uint64_t back = std::min<std::uint64_t>(std::uint64_t(-std::int64_t(n)), s.pos);
            if (s.mem || std::fseek(s.f, -static_cast<long>(back), SEEK_CUR) == 0) s.pos -= back;
        } else {
            s.skip(static_cast<unsigned>(n));
        }
    };
    io.eof = [](void *u) -> int {
        const source &s = *static_cast<source *>(u);
        return s.pos >= s.size;
    };
    return io;
}

// A still image, file or buffer, in its own layout. name is what the messages show.
Image decodestill(const char *name, source &src)
{
    unsigned char head[8] = {};
    std::size_t n = 0;
    for (int c; n < sizeof head && (c = src.get()) >= 0;) head[n++] = static_cast<unsigned char>(c);
    if (!src.rewind()) {
        TraceLog(LOG_WARNING, "IMAGE: [%s] Failed to load image data (unreadable)", name);
        return Image{};
    }
    const kind k = sniff(head, n);
    if (k == kind::gif) return stillgif(name, src);
    if (k == kind::other) {
        TraceLog(LOG_WARNING, "IMAGE: [%s] Failed to load image data (%s)", name, refusal(head, n));
        return Image{};
    }
    stbi_io_callbacks io = callbacks();
    int w = 0, h = 0, comp = 0;
    vxb_stbi_clearfailure();
    const bool known = stbi_info_from_callbacks(&io, &src, &w, &h, &comp);
    if (!known || !src.rewind()) {
        TraceLog(LOG_WARNING, "IMAGE: [%s] Failed to load image data (%s)", name, reason());
        return Image{};
    }
    if (w <= 0 || h <= 0 || !affordable(std::uint64_t(w) * h * 4, src.size)) {
        TraceLog(LOG_WARNING, "IMAGE: [%s] Refused: %i x %i pixels exceed the decoding budget", name, w, h);
        return Image{};
    }
    if (std::int64_t(w) * h > vxb::MAXTEXTUREPIXELS) {
        TraceLog(LOG_WARNING, "IMAGE: [%s] Refused: %i x %i pixels are larger than a texture", name, w, h);
        return Image{};
    }
    unsigned char *data = stbi_load_from_callbacks(&io, &src, &w, &h, &comp, 0);
    if (!data) {
        TraceLog(LOG_WARNING, "IMAGE: [%s] Failed to load image data (%s)", name, reason());
        return Image{};
    }
    return loaded(name, data, w, h, comp);
}

// LoadImage's and LoadImageFromMemory's common part: the extension decides whether stb is asked.
Image loadstill(const char *name, const char *ext, source &src)
{
    if (!stbextension(ext)) {
        if (oneof(ext, {".qoi", ".QOI", ".dds", ".DDS"}))
            TraceLog(LOG_WARNING, "IMAGE: [%s] Data format not supported by the offline backend", name);
        else
            TraceLog(LOG_WARNING, "IMAGE: Data format not supported");
        TraceLog(LOG_WARNING, "IMAGE: [%s] Failed to load image data", name);
        return Image{};
    }
    return decodestill(name, src);
}

// Every frame of a GIF stacked in one RGBA8 image. A damaged file plays what decoded, as raylib
// does, and says so in one warning line.
Image loadgif(const char *name, source &src, int *frames)
{
    gifwalk g;
    if (!walkgif(src, g)) {
        TraceLog(LOG_WARNING, "IMAGE: [%s] Failed to load GIF data (%s)", name, g.why);
        return Image{};
    }
    const std::uint64_t bytes = std::uint64_t(g.width) * g.height * 4 * std::uint64_t(g.frames);
    if (!affordable(bytes, g.data.size())) {
        TraceLog(LOG_WARNING, "IMAGE: [%s] Refused: %i x %i canvas, %li frame%s exceed the decoding budget", name,
                 g.width, g.height, g.frames, plural(g.frames));
        return Image{};
    }
    // No delays asked for: when memory runs out, this stb frees them but leaves the pointer set.
    int w = 0, h = 0, z = 0, comp = 0;
    vxb_stbi_clearfailure();
    unsigned char *data = stbi_load_gif_from_memory(g.data.data(), static_cast<int>(g.data.size()), nullptr, &w, &h,
                                                    &z, &comp, 4);
    const char *failure = stbi_failure_reason();
    if (failure && !*failure) failure = nullptr;   // this stb leaves an empty reason on a sound file
    if (!data || z <= 0 || w <= 0 || h <= 0) {
        std::free(data);
        TraceLog(LOG_WARNING, "IMAGE: [%s] Failed to load GIF data (%s)", name, reason());
        return Image{};
    }
    if (frames) *frames = z;
    if (g.damaged || failure || z < g.frames)
        TraceLog(LOG_WARNING, "IMAGE: [%s] GIF data is damaged (%s): %i of %li frame%s decoded, played as they are",
                 name, failure ? failure : "truncated", z, g.frames, plural(g.frames));
    else
        TraceLog(LOG_INFO, "IMAGE: [%s] GIF loaded successfully (%ix%i | %i frame%s)", name, w, h, z, plural(z));
    return Image{data, w, h, 1, PIXELFORMAT_UNCOMPRESSED_R8G8B8A8};
}

void outofmemory(const char *what, const char *name)
{
    TraceLog(LOG_WARNING, "IMAGE: [%s] Failed to load %s (out of memory)", name ? name : "", what);
}

bool memoryvalid(const unsigned char *data, int size, const char *type)
{
    if (!data || size <= 0) {
        TraceLog(LOG_WARNING, "IMAGE: Invalid file data");
        return false;
    }
    if (!type) {
        TraceLog(LOG_WARNING, "IMAGE: Missing file extension");
        return false;
    }
    return true;
}

// Bytes of width x height pixels of a format, as raylib counts them; 0 for no image.
std::uint64_t rawsize(int width, int height, int format)
{
    if (width <= 0 || height <= 0 || format < 1 || format > PIXELFORMAT_COMPRESSED_ASTC_8x8_RGBA) return 0;
    const int size = vxb::datasize(width, height, format);
    return size > 0 ? std::uint64_t(size) : 0;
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

bool extis(const char *path, const char *ext)
{
    const char *e = extension(path);
    return e && !strcasecmp(e, ext);
}

} // namespace

//------------------------------------------------------------------------------------
// Writing files, shared with the core's screenshots
//------------------------------------------------------------------------------------
namespace vxb {

const char *formatname(int format)
{
    static const char *const names[] = {"UNKNOWN", "GRAYSCALE", "GRAY_ALPHA", "R5G6B5", "R8G8B8", "R5G5B5A1",
                                        "R4G4B4A4", "R8G8B8A8", "R32", "R32G32B32", "R32G32B32A32", "R16",
                                        "R16G16B16", "R16G16B16A16", "DXT1_RGB", "DXT1_RGBA", "DXT3_RGBA",
                                        "DXT5_RGBA", "ETC1_RGB", "ETC2_RGB", "ETC2_EAC_RGBA", "PVRT_RGB",
                                        "PVRT_RGBA", "ASTC_4x4_RGBA", "ASTC_8x8_RGBA"};
    return format >= 1 && format <= PIXELFORMAT_COMPRESSED_ASTC_8x8_RGBA ? names[format] : names[0];
}

bool savefile(const char *path, const void *data, std::size_t size)
{
    if (!path || !*path) return false;
    // Never into a FIFO or socket, which blocks without a reader or once it is full: the open
    // cannot block, and what it opened is tested before anything is written.
    const int fd = open(path, O_WRONLY | O_CREAT | O_TRUNC | O_NONBLOCK | O_CLOEXEC, 0666);
    struct stat st{};
    if (fd < 0) return false;
    if (fstat(fd, &st) != 0 || S_ISFIFO(st.st_mode) || S_ISSOCK(st.st_mode)) {
        close(fd);
        return false;
    }
    fcntl(fd, F_SETFL, fcntl(fd, F_GETFL) & ~O_NONBLOCK);
    std::FILE *f = fdopen(fd, "wb");
    if (!f) {
        close(fd);
        return false;
    }
    // Every write and the close are checked: a full disk fails at either.
    bool ok = size == 0 || std::fwrite(data, 1, size, f) == size;
    ok = std::fflush(f) == 0 && ok;
    ok = std::fclose(f) == 0 && ok;
    // No truncated file is left that looks like a picture; what is not a regular file stays.
    if (!ok && lstat(path, &st) == 0 && S_ISREG(st.st_mode)) std::remove(path);
    return ok;
}

bool saveimage(const char *path, int width, int height, int channels, const void *px)
{
    int kind = VXB_PNG;
    if (extis(path, ".bmp")) kind = VXB_BMP;
    else if (extis(path, ".jpg") || extis(path, ".jpeg")) kind = VXB_JPG;
    std::size_t size = 0;
    unsigned char *file = vxb_encode(kind, width, height, channels, px, &size);
    if (!file) return false;
    const bool ok = savefile(path, file, size);
    std::free(file);
    return ok;
}

} // namespace vxb

//------------------------------------------------------------------------------------
// Loading
//------------------------------------------------------------------------------------
Image LoadImage(const char *fileName)
{
    if (vxb::recording()) vxb::record("LoadImage", {fileName});
    try {
        const char *ext = extension(fileName);
        if (fileName && *fileName && !stbextension(ext)) {
            source none;
            return loadstill(fileName, ext, none);
        }
        source src;
        if (!openfile(fileName, src)) return Image{};
        return loadstill(fileName, ext, src);
    } catch (const std::bad_alloc &) {
        outofmemory("image data", fileName);
        return Image{};
    }
}

Image LoadImageRaw(const char *fileName, int width, int height, int format, int headerSize)
{
    if (vxb::recording()) vxb::record("LoadImageRaw", {fileName, width, height, format, headerSize});
    try {
        source src;
        if (!openfile(fileName, src)) return Image{};
        const std::uint64_t size = rawsize(width, height, format);
        if (size == 0 || size > src.size || size >= BUDGET) {
            TraceLog(LOG_WARNING, "IMAGE: [%s] Raw data is smaller than %i x %i pixels of format %i", fileName, width,
                     height, format);
            return Image{};
        }
        // The header is skipped only when the pixels still fit after it, as raylib does.
        if (headerSize > 0 && std::uint64_t(headerSize) + size <= src.size) src.skip(std::uint64_t(headerSize));
        std::vector<unsigned char> buf;
        if (!src.copy(size, buf)) {
            TraceLog(LOG_WARNING, "FILEIO: [%s] Failed to read file", fileName);
            return Image{};
        }
        void *data = std::malloc(size);
        if (!data) throw std::bad_alloc();
        std::memcpy(data, buf.data(), size);
        return Image{data, width, height, 1, format};
    } catch (const std::bad_alloc &) {
        outofmemory("raw image data", fileName);
        return Image{};
    }
}

Image LoadImageFromMemory(const char *fileType, const unsigned char *fileData, int dataSize)
{
    if (vxb::recording()) vxb::record("LoadImageFromMemory", {fileType, dataSize});
    if (!memoryvalid(fileData, dataSize, fileType)) return Image{};
    try {
        source src;
        src.mem = fileData;
        src.size = static_cast<std::uint64_t>(dataSize);
        return loadstill("memory", fileType, src);
    } catch (const std::bad_alloc &) {
        outofmemory("image data", "memory");
        return Image{};
    }
}

Image LoadImageAnim(const char *fileName, int *frames)
{
    if (vxb::recording()) vxb::record("LoadImageAnim", {fileName});
    if (frames) *frames = 0;
    if (!fileName || !*fileName) {   // raylib would read through the null pointer
        TraceLog(LOG_WARNING, "FILEIO: File name provided is not valid");
        return Image{};
    }
    if (!extis(fileName, ".gif")) {
        vxb::quiet q;
        Image img = LoadImage(fileName);
        if (frames) *frames = 1;   // raylib's count for any still file, read or not
        return img;
    }
    try {
        source src;
        if (!openfile(fileName, src)) return Image{};
        return loadgif(fileName, src, frames);
    } catch (const std::bad_alloc &) {
        if (frames) *frames = 0;
        outofmemory("GIF data", fileName);
        return Image{};
    }
}

Image LoadImageAnimFromMemory(const char *fileType, const unsigned char *fileData, int dataSize, int *frames)
{
    if (vxb::recording()) vxb::record("LoadImageAnimFromMemory", {fileType, dataSize});
    if (frames) *frames = 0;
    if (!fileType || !fileData || dataSize <= 0) return Image{};
    if (std::strcmp(fileType, ".gif") != 0 && std::strcmp(fileType, ".GIF") != 0) {
        vxb::quiet q;
        Image img = LoadImageFromMemory(fileType, fileData, dataSize);
        if (frames) *frames = 1;
        return img;
    }
    try {
        source src;
        src.mem = fileData;
        src.size = static_cast<std::uint64_t>(dataSize);
        return loadgif("memory", src, frames);
    } catch (const std::bad_alloc &) {
        if (frames) *frames = 0;
        outofmemory("GIF data", "memory");
        return Image{};
    }
}

bool IsImageValid(Image image)
{
    if (vxb::queryrecording()) vxb::record("IsImageValid", {image.width, image.height, image.mipmaps, image.format});
    return image.data && image.width > 0 && image.height > 0 && image.format > 0 && image.mipmaps > 0;
}

void UnloadImage(Image image)
{
    if (vxb::recording()) vxb::record("UnloadImage", {image.width, image.height, image.mipmaps, image.format});
    std::free(image.data);
}

//------------------------------------------------------------------------------------
// Export
//------------------------------------------------------------------------------------
// PNG, BMP and JPEG (quality 90), and .raw of any format (the pixel bytes alone), chosen by the
// extension in any case, as in raylib's default build. The four 8-bit layouts are written as
// they are, every other uncompressed one as RGBA8.
bool ExportImage(Image image, const char *fileName)
{
    if (vxb::recording())
        vxb::record("ExportImage", {image.width, image.height, image.mipmaps, image.format, fileName});
    if (!image.data || image.width <= 0 || image.height <= 0 || !fileName || !*fileName) {
        TraceLog(LOG_WARNING, "IMAGE: Data is not valid to export image");
        return false;
    }
    bool ok = false;
    const int channels = channelsof(image.format);
    if (extis(fileName, ".raw")) {
        const std::uint64_t size = rawsize(image.width, image.height, image.format);
        ok = size > 0 && vxb::savefile(fileName, image.data, size);
    } else if (extis(fileName, ".png") || extis(fileName, ".bmp") || extis(fileName, ".jpg") ||
               extis(fileName, ".jpeg")) {
        if (channels > 0) {
            ok = vxb::saveimage(fileName, image.width, image.height, channels, image.data);
        } else if (Color *rgba = vxb::loadcolours(image)) {
            ok = vxb::saveimage(fileName, image.width, image.height, 4, rgba);
            std::free(rgba);
        } else {
            TraceLog(LOG_WARNING, "IMAGE: Pixel format %i cannot be exported", image.format);
        }
    } else {
        TraceLog(LOG_WARNING, "IMAGE: Export image format requested not supported");
    }
    if (ok) TraceLog(LOG_INFO, "FILEIO: [%s] Image exported successfully", fileName);
    else TraceLog(LOG_WARNING, "FILEIO: [%s] Failed to export image", fileName);
    return ok;
}

unsigned char *ExportImageToMemory(Image image, const char *fileType, int *dataSize)
{
    if (vxb::recording())
        vxb::record("ExportImageToMemory", {image.width, image.height, image.mipmaps, image.format, fileType});
    if (dataSize) *dataSize = 0;
    const int channels = channelsof(image.format);
    if (!image.data || image.width <= 0 || image.height <= 0 || !fileType || !dataSize || channels == 0) return nullptr;
    if (std::strcmp(fileType, ".png") != 0 && std::strcmp(fileType, ".PNG") != 0) return nullptr;
    std::size_t size = 0;
    unsigned char *file = vxb_encode(VXB_PNG, image.width, image.height, channels, image.data, &size);
    if (file && size > 0x7fffffff) {
        std::free(file);
        return nullptr;
    }
    if (file) *dataSize = static_cast<int>(size);
    return file;
}

// A C header with the pixel bytes in an array and the size and format in macros, all named
// after the file (its name without directory and extension, in capitals).
bool ExportImageAsCode(Image image, const char *fileName)
{
    if (vxb::recording())
        vxb::record("ExportImageAsCode", {image.width, image.height, image.mipmaps, image.format, fileName});
    const std::uint64_t size = rawsize(image.width, image.height, image.format);
    bool ok = false;
    if (image.data && size > 0 && size < BUDGET && fileName && *fileName) {
        try {
            const char *base = fileName;
            for (const char *p = fileName; *p; p++)
                if (*p == '/' || *p == '\\') base = p + 1;
            std::string var(base);
            if (auto dot = var.rfind('.'); dot != std::string::npos && dot > 0) var.resize(dot);
            for (char &ch : var)
                if (ch >= 'a' && ch <= 'z') ch = static_cast<char>(ch - 'a' + 'A');
            std::string out;
            out.reserve(size * 6 + 512);
            out += "// Pixels of an image, written by ExportImageAsCode: width, height and raylib pixel format\n"
                   "// in the macros, the pixel bytes row by row in the array.\n\n";
            vxb::appendf(out, "#define %s_WIDTH    %i\n", var.c_str(), image.width);
            vxb::appendf(out, "#define %s_HEIGHT   %i\n", var.c_str(), image.height);
            vxb::appendf(out, "#define %s_FORMAT   %i\n\n", var.c_str(), image.format);
            vxb::appendf(out, "static unsigned char %s_DATA[%llu] = { ", var.c_str(), static_cast<unsigned long long>(size));
            const unsigned char *px = static_cast<const unsigned char *>(image.data);
            // Twenty bytes a line; the first byte ends a line of its own, as raylib writes it.
            char line[16];
            for (std::uint64_t i = 0; i + 1 < size; i++) {
                std::snprintf(line, sizeof line, i % 20 == 0 ? "0x%x,\n" : "0x%x, ", px[i]);
                out += line;
            }
            vxb::appendf(out, "0x%x };\n", px[size - 1]);
            ok = vxb::savefile(fileName, out.data(), out.size());
        } catch (const std::bad_alloc &) {
            ok = false;
        }
    }
    if (ok) TraceLog(LOG_INFO, "FILEIO: [%s] Image as code exported successfully", fileName);
    else TraceLog(LOG_WARNING, "FILEIO: [%s] Failed to export image as code", fileName ? fileName : "");
    return ok;
}

long vellix::harness::decoderreallocs() { return static_cast<long>(vxb_stbi_reallocs()); }
