// Fuzz target: arbitrary bytes as an image file, loaded by LoadImageAnim through its file name,
// then the animated node built on it ticked and drawn for a few frames on the headless backend.
//
// The file is a memfd reached as /proc/self/fd/N: the loader opens it by name like any file,
// and no input touches the disk.
#include <raylib.h>
#include <murmel/term.hpp>
#include <vellix/harness.hpp>
#include <vellix/scenes/scene.hpp>
#include <vellix/scenes/twod/animated.hpp>

#include <sys/mman.h>
#include <unistd.h>

#include <stb/stb_image.h>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>

murmel::ErrorLevel murmel::level(1);   // the node's warning line is formatted, as an application sees it

namespace {

int fd = -1;
char path[64];

// Faults of Debian 12's stb_image (2.27) that this target found, reported against the backend's
// loader, which hands such files to it unchecked. Inputs that reach them are skipped, so that the
// search goes on past them; an entry goes once the loader keeps such files away from the decoder.
bool reported(const std::uint8_t *d, std::size_t n)
{
    // A JPEG (stb skips fill bytes before the start marker, so any file that starts with 0xff):
    // a Huffman table of more than 256 codes makes stbi__build_huffman and the DHT reader write
    // past the table's arrays, and a code that the table does not hold makes
    // stbi__jpeg_huff_decode read a symbol hundreds of bytes past them.
    if (n >= 1 && d[0] == 0xff) return true;
    // A PGM or PPM: stbi__convert_16_to_8 reads a buffer of 8-bit size as 16-bit samples, and the
    // header's numbers overflow an int as they are parsed. raylib reads neither format.
    if (n >= 2 && d[0] == 'P' && (d[1] == '5' || d[1] == '6')) return true;
    return false;
}

// Images between 2^20 pixels and what the backend's decoding budget still accepts are legitimate,
// but a small file that claims one keeps the decoder busy for a second producing blank pixels.
// They add nothing that smaller ones miss, so they are skipped; the budget's own bounds are the
// unit tests'.
bool slow(const std::uint8_t *d, std::size_t n)
{
    int w = 0, h = 0, comp = 0;
    if (n >= 10 && std::memcmp(d, "GIF8", 4) == 0) {
        w = d[6] | d[7] << 8;
        h = d[8] | d[9] << 8;
    } else if (!stbi_info_from_memory(d, static_cast<int>(std::min<std::size_t>(n, 1u << 30)), &w, &h, &comp)) {
        return false;
    }
    const std::uint64_t pixels = std::uint64_t(w > 0 ? w : 0) * std::uint64_t(h > 0 ? h : 0);
    const std::uint64_t bytes = pixels * 4;
    return pixels > (1u << 20) && bytes <= (2ull << 30) && (bytes <= (64ull << 20) || bytes / 65536 <= n);
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int *, char ***)
{
    SetTraceLogLevel(LOG_NONE);
    vellix::harness::setheadless(true);
    InitWindow(64, 48, "fuzz");
    fd = memfd_create("vxfuzz.gif", 0);
    if (!IsWindowReady() || fd < 0) {
        std::fprintf(stderr, "fuzz: no headless window or memfd\n");
        std::abort();
    }
    std::snprintf(path, sizeof path, "/proc/self/fd/%d", fd);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    if (reported(data, size) || slow(data, size)) return 0;
    if (ftruncate(fd, 0) != 0 || pwrite(fd, data, size, 0) != static_cast<ssize_t>(size)) std::abort();

    // A frame a tick, so that a few passes step through every frame and wrap around.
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
