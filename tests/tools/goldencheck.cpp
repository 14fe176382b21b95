// goldencheck: compares a PNG that a program saved (VELLIX_HEADLESS_SCREENSHOT) with its golden
// image through the harness's matchgolden, for end-to-end tests of unchanged programs.
//
//   vellix-goldencheck PICTURE.png GOLDEN.png [CHANNEL PIXELS [DIFFDIR]]
//
// Prints the outcome in one line; exit status 0 when it matches (or VELLIX_GOLDEN_UPDATE
// rewrote the golden image), 1 when not, 2 on a bad command line.
#include <raylib.h>
#include <vellix/harness.hpp>

#include <cstdio>
#include <cstdlib>
#include <string>

int main(int argc, char **argv)
{
    if (argc != 3 && argc != 5 && argc != 6) {
        std::fprintf(stderr, "usage: %s PICTURE.png GOLDEN.png [CHANNEL PIXELS [DIFFDIR]]\n", argv[0]);
        return 2;
    }
    int channel = argc > 3 ? std::atoi(argv[3]) : 0;
    long pixels = argc > 4 ? std::atol(argv[4]) : 0;
    std::string diffdir = argc > 5 ? argv[5] : "";

    SetTraceLogLevel(LOG_WARNING);
    Image picture = LoadImage(argv[1]);
    if (!picture.data) {
        std::printf("FAIL: cannot read %s\n", argv[1]);
        return 1;
    }
    vellix::harness::goldenresult r = vellix::harness::matchgolden(picture, argv[2], channel, pixels, diffdir);
    UnloadImage(picture);
    if (r.rewritten) std::printf("rewrote %s\n", argv[2]);
    else if (r.match) std::printf("matches %s (%ld pixels past %d)\n", argv[2], r.differing, channel);
    else std::printf("FAIL: %s\n", r.message.c_str());
    return r.match ? 0 : 1;
}
