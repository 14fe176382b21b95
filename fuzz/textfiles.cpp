// Fuzz target: arbitrary bytes as a BMFont file or an automation-events file, the two text
// formats the backend reads. The first byte chooses (even: a font, odd: events); the rest is the
// file, written to a memfd and opened by name through a symbolic link that gives its extension.
//
// A font is loaded with two page images beside it (an RGBA one and a grey one), measured, drawn
// in a frame and drawn into an image at another size (through the resampler); an events list is
// loaded, every event played into the input state (at most 256) between frames, and exported.
#include <raylib.h>
#include <vellix/harness.hpp>

#include <sys/mman.h>
#include <unistd.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>

namespace {

int in = -1, out = -1;
char dir[64] = "/tmp/vxfuzz-XXXXXX";
std::string fontpath, eventspath, exportpath, pages[2];

void cleanup()
{
    for (const std::string &p : {fontpath, eventspath, exportpath, pages[0], pages[1]}) unlink(p.c_str());
    rmdir(dir);
}

void link(int fd, const std::string &path)
{
    if (symlink(("/proc/self/fd/" + std::to_string(fd)).c_str(), path.c_str()) != 0) {
        std::fprintf(stderr, "fuzz: cannot link %s\n", path.c_str());
        std::abort();
    }
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int *, char ***)
{
    SetTraceLogLevel(LOG_NONE);
    vellix::harness::setheadless(true);
    InitWindow(64, 48, "fuzz");
    in = memfd_create("vxfuzz-in", 0);
    out = memfd_create("vxfuzz-out", 0);
    if (!IsWindowReady() || in < 0 || out < 0 || !mkdtemp(dir)) {
        std::fprintf(stderr, "fuzz: no headless window, memfd or temporary directory\n");
        std::abort();
    }
    fontpath = std::string(dir) + "/input.fnt";
    eventspath = std::string(dir) + "/input.rae";
    exportpath = std::string(dir) + "/output.rae";
    link(in, fontpath);
    link(in, eventspath);
    link(out, exportpath);
    // The pages a font file may name: page0.png (colours) and page1.png (grey).
    pages[0] = std::string(dir) + "/page0.png";
    pages[1] = std::string(dir) + "/page1.png";
    Image colour = GenImageChecked(32, 32, 4, 4, WHITE, RED);
    Image grey = GenImageGradientLinear(16, 16, 45, BLACK, WHITE);
    ImageFormat(&grey, PIXELFORMAT_UNCOMPRESSED_GRAYSCALE);
    if (!ExportImage(colour, pages[0].c_str()) || !ExportImage(grey, pages[1].c_str())) std::abort();
    UnloadImage(colour);
    UnloadImage(grey);
    std::atexit(cleanup);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    if (size == 0) return 0;
    const bool font = data[0] % 2 == 0;
    if (ftruncate(in, 0) != 0 || pwrite(in, data + 1, size - 1, 0) != static_cast<ssize_t>(size - 1)) std::abort();
    if (font) {
        Font f = LoadFont(fontpath.c_str());
        if (f.glyphCount > 0) {
            const char *text = "AB ab\n\tc\xc3\xa9";
            (void)MeasureTextEx(f, text, float(f.baseSize) * 1.5f, 1);
            (void)GetGlyphIndex(f, 'A');
            BeginDrawing();
            DrawTextEx(f, text, Vector2{-3, 2}, 13, 1, WHITE);
            DrawTextEx(f, text, Vector2{1, 1}, float(f.baseSize), 0, WHITE);
            EndDrawing();
            // A font whose advances make the text millions of pixels wide draws a legitimately
            // huge image: skipped, as the other targets skip their large images.
            const Vector2 base = MeasureTextEx(f, text, float(f.baseSize), 2);
            if (double(base.x) * double(base.y) <= double(1 << 20)) {
                Image img = ImageTextEx(f, text, float(f.baseSize) * 0.7f + 1, 2, WHITE);
                UnloadImage(img);
            }
        }
        UnloadFont(f);
        return 0;
    }
    AutomationEventList list = LoadAutomationEventList(eventspath.c_str());
    SetAutomationEventList(&list);
    for (unsigned int i = 0; i < list.count && i < 256; i++) {
        PlayAutomationEvent(list.events[i]);
        if (i % 16 == 15) {
            BeginDrawing();
            EndDrawing();
        }
    }
    if (ftruncate(out, 0) != 0) std::abort();
    ExportAutomationEventList(list, exportpath.c_str());
    SetAutomationEventList(nullptr);
    UnloadAutomationEventList(list);
    BeginDrawing();
    EndDrawing();
    return 0;
}
