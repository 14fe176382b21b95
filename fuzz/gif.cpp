// Fuzz target: arbitrary bytes as an image file, loaded by LoadImageAnim through its file name,
// then the animated node built on it ticked and drawn for a few frames on the headless backend.
//
// The file is a memfd reached as /proc/self/fd/N, through a symbolic link whose name gives the
// extension that the loader recognises files by (.gif for content that starts with G, .png for
// the rest, which still reaches every decoder the loader has): the loader opens it by name like
// any file, and no input touches the disk.
#include <raylib.h>
#include <murmel/term.hpp>
#include <vellix/harness.hpp>
#include <vellix/scenes/scene.hpp>
#include <vellix/scenes/twod/animated.hpp>

#include <sys/mman.h>
#include <unistd.h>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

murmel::ErrorLevel murmel::level(1);   // the node's warning line is formatted, as an application sees it

namespace {

int fd = -1;
char dir[64] = "/tmp/vxfuzz-XXXXXX";
std::string gifpath, pngpath;

void cleanup()
{
    unlink(gifpath.c_str());
    unlink(pngpath.c_str());
    rmdir(dir);
}

// Images between 2^20 pixels and what the backend's decoding budget still accepts are legitimate,
// but a small file that claims one keeps the decoder busy for a second producing blank pixels.
// They add nothing that smaller ones miss, so they are skipped; the budget's own bounds are the
// unit tests'. The sizes are read from the headers here, not by stb: the file must reach stb
// only through the backend, which refuses some files before stb sees them.
std::uint32_t le16(const std::uint8_t *p) { return p[0] | p[1] << 8; }
std::uint32_t be32(const std::uint8_t *p) { return std::uint32_t(p[0]) << 24 | p[1] << 16 | p[2] << 8 | p[3]; }

bool slow(const std::uint8_t *d, std::size_t n)
{
    std::uint64_t w = 0, h = 0;
    if (n >= 10 && std::memcmp(d, "GIF8", 4) == 0) {
        w = le16(d + 6);
        h = le16(d + 8);
    } else if (n >= 24 && std::memcmp(d, "\x89PNG", 4) == 0) {
        w = be32(d + 16);
        h = be32(d + 20);
    } else if (n >= 26 && d[0] == 'B' && d[1] == 'M') {
        w = le16(d + 18) | le16(d + 20) << 16;
        h = le16(d + 22) | le16(d + 24) << 16;
        if (h & 0x80000000u) h = (~h + 1) & 0xffffffffu;   // top-down
    } else if (n >= 26 && std::memcmp(d, "8BPS", 4) == 0) {
        h = be32(d + 14);
        w = be32(d + 18);
    } else if (n >= 18) {   // no signature: what a TGA header would say
        w = le16(d + 12);
        h = le16(d + 14);
    }
    const std::uint64_t pixels = w * h, bytes = pixels * 4;
    return pixels > (1u << 20) && bytes <= (2ull << 30) && (bytes <= (64ull << 20) || bytes / 65536 <= n);
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int *, char ***)
{
    SetTraceLogLevel(LOG_NONE);
    vellix::harness::setheadless(true);
    InitWindow(64, 48, "fuzz");
    fd = memfd_create("vxfuzz", 0);
    if (!IsWindowReady() || fd < 0 || !mkdtemp(dir)) {
        std::fprintf(stderr, "fuzz: no headless window, memfd or temporary directory\n");
        std::abort();
    }
    const std::string target = "/proc/self/fd/" + std::to_string(fd);
    gifpath = std::string(dir) + "/input.gif";
    pngpath = std::string(dir) + "/input.png";
    if (symlink(target.c_str(), gifpath.c_str()) != 0 || symlink(target.c_str(), pngpath.c_str()) != 0) {
        std::fprintf(stderr, "fuzz: cannot link %s\n", dir);
        std::abort();
    }
    std::atexit(cleanup);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    if (slow(data, size)) return 0;
    if (ftruncate(fd, 0) != 0 || pwrite(fd, data, size, 0) != static_cast<ssize_t>(size)) std::abort();

    // A frame a tick, so that a few passes step through every frame and wrap around.
    const char *path = size > 0 && data[0] == 'G' ? gifpath.c_str() : pngpath.c_str();
    vellix::nodes::twod::animated a(path, Vector2{-3, 5}, Vector2{40, 30}, 1);
    vellix::scene s;
    s.nodes = {&a};
    s.boot();
    const int passes = std::min(a.frames, 6) + 3;
    for (int i = 0; i < passes; i++) {
        s.tick();
        s.draw();
    }
    s.exit();
    s.draw();   // after exit: draws nothing, and must not touch what exit released
    return 0;
}
