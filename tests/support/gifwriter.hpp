// A tiny GIF encoder for tests: frames of RGBA pixels in, GIF89a bytes out.
//
// The LZW stream is "uncompressed": every pixel is written as its own literal code, with a clear
// code often enough that the code width never grows. Files come out larger than a real encoder's,
// but any conforming decoder reads them, and the encoder is small enough to trust.
#ifndef VELLIX_TESTS_GIFWRITER_HPP
#define VELLIX_TESTS_GIFWRITER_HPP

#include <raylib.h>

#include <string>
#include <vector>

namespace gifwriter {

struct frame {
    std::vector<Color> pixels;  // width * height, row by row; alpha below 128 is transparent
    int delay = 10;             // hundredths of a second
};

// Every frame shares one palette (up to 255 colours over all frames), or each carries its own.
enum class palettes { global, local };

// Encodes frames of width x height pixels. Returns an empty string when a palette would need
// more than 255 colours or a frame has the wrong number of pixels.
std::string encode(int width, int height, const std::vector<frame> &frames,
                   palettes kind = palettes::global);

// One frame of a single colour.
frame solid(int width, int height, Color c, int delay = 10);

// A GIF whose screen and first image claim width x height pixels but carry almost no data: a
// decoder that believes the header before reading pixels would allocate width * height * 4 bytes.
std::string claiming(int width, int height);

// Writes bytes to a file; false on failure.
bool save(const std::string &path, const std::string &bytes);

} // namespace gifwriter

#endif
