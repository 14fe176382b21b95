// Fuzz target: the image functions with hostile parameters. The input is a small byte program
// (fuzz/script.hpp's reader: hostile ints and floats from its tables, raw bits, small values):
// a picture of up to 32 by 32 pixels in one of the uncompressed layouts, then up to 48 drawing
// and manipulation calls on it, among them drawing another image and text into it.
//
// Sizes that the backend accepts but that take long to fill (past 2^20 pixels and under its
// 2 GiB limit, which is 2^31 pixels of one byte) are skipped, as in the gif target: they are
// legitimate and add nothing; refusals of larger and invalid sizes are still reached. An image
// that grew is cut back to 256 x 256. Each input has a budget of pixels, spent by the size of
// the image before and after every call, so that a program of legitimately costly calls (48
// blurs of 256 x 256, a resize to a million pixels after another) stays well inside the time
// limit of one input under the sanitizers.
#include "script.hpp"

#include <raylib.h>
#include <vellix/harness.hpp>

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>

namespace {

using vxfuzz::reader;

// A size the backend takes but that costs seconds to fill.
bool slowsize(long long w, long long h) { return w > 0 && h > 0 && w * h > (1LL << 20) && w * h <= (1LL << 31); }
// A text measure that makes a legitimately enormous image.
bool slowmeasure(float v) { return std::isfinite(v) && std::fabs(v) > 256.0f && std::fabs(v) < 1e12f; }

Rectangle rect(reader &r) { return Rectangle{r.flt(), r.flt(), r.flt(), r.flt()}; }
Vector2 point(reader &r) { return Vector2{r.flt(), r.flt()}; }
Color colour(reader &r) { return Color{r.byte(), r.byte(), r.byte(), r.byte()}; }

enum op : std::uint8_t {
    PIXEL, LINE, LINEEX, CIRCLE, CIRCLELINES, RECT, RECTLINES, TRIANGLE, TRIANGLEEX, FAN, DRAW, TEXT, CLEAR,
    CROP, ALPHACROP, ALPHACLEAR, ALPHAMASK, PREMULTIPLY, BLUR, KERNEL, RESIZE, RESIZENN, CANVAS, MIPMAPS,
    DITHER, FLIP, ROTATE, TINT, CONTRAST, BRIGHTNESS, REPLACE, FORMAT, POT, PALETTE, FROMIMAGE, CHANNEL, OPS
};

} // namespace

extern "C" int LLVMFuzzerInitialize(int *, char ***)
{
    SetTraceLogLevel(LOG_NONE);
    vellix::harness::setheadless(true);
    InitWindow(32, 32, "fuzz");   // for the default font
    if (!IsWindowReady()) std::abort();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    reader r(data, size);
    const int w = r.byte() % 32 + 1, h = r.byte() % 32 + 1;
    Image img = GenImageGradientRadial(w, h, 0.3f, colour(r), colour(r));
    ImageFormat(&img, r.byte() % 10 + 1);
    Image other = GenImageChecked(r.byte() % 8 + 1, r.byte() % 8 + 1, 2, 2, colour(r), BLANK);
    float kernel[16];
    for (float &k : kernel) k = r.flt();
    long long budget = 1LL << 21;
    for (int step = 0; step < 48 && !r.done() && budget > 0; step++) {
        budget -= static_cast<long long>(img.width) * img.height;
        const int what = r.byte() % OPS;
        switch (what) {
        case PIXEL: ImageDrawPixelV(&img, point(r), colour(r)); break;
        case LINE: ImageDrawLine(&img, r.integer(), r.integer(), r.integer(), r.integer(), colour(r)); break;
        case LINEEX: ImageDrawLineEx(&img, point(r), point(r), r.integer(), colour(r)); break;
        case CIRCLE: ImageDrawCircle(&img, r.integer(), r.integer(), r.integer(), colour(r)); break;
        case CIRCLELINES: ImageDrawCircleLinesV(&img, point(r), r.integer(), colour(r)); break;
        case RECT: ImageDrawRectangleRec(&img, rect(r), colour(r)); break;
        case RECTLINES: ImageDrawRectangleLines(&img, rect(r), r.integer(), colour(r)); break;
        case TRIANGLE: ImageDrawTriangleLines(&img, point(r), point(r), point(r), colour(r)); break;
        case TRIANGLEEX: ImageDrawTriangleEx(&img, point(r), point(r), point(r), colour(r), colour(r), colour(r)); break;
        case FAN: {
            Vector2 pts[5] = {point(r), point(r), point(r), point(r), point(r)};
            ImageDrawTriangleFan(&img, pts, r.byte() % 6, colour(r));
            ImageDrawTriangleStrip(&img, pts, r.byte() % 6, colour(r));
            break;
        }
        case DRAW: ImageDraw(&img, other, rect(r), rect(r), colour(r)); break;
        case TEXT: {
            const Vector2 at = point(r);
            const float fs = r.flt(), sp = r.flt();
            if (slowmeasure(fs) || slowmeasure(sp)) break;
            ImageDrawTextEx(&img, GetFontDefault(), "Ab\nc", at, fs, sp, colour(r));
            break;
        }
        case CLEAR: ImageClearBackground(&img, colour(r)); break;
        case CROP: ImageCrop(&img, rect(r)); break;
        case ALPHACROP: ImageAlphaCrop(&img, r.flt()); break;
        case ALPHACLEAR: ImageAlphaClear(&img, colour(r), r.flt()); break;
        case ALPHAMASK: ImageAlphaMask(&img, other); break;
        case PREMULTIPLY: ImageAlphaPremultiply(&img); break;
        case BLUR: ImageBlurGaussian(&img, r.integer()); break;
        case KERNEL: ImageKernelConvolution(&img, kernel, r.byte() % 17); break;
        case RESIZE:
        case RESIZENN:
        case CANVAS: {
            const int nw = r.integer(), nh = r.integer(), ox = r.integer(), oy = r.integer();
            if (slowsize(nw, nh)) break;
            if (what == RESIZE) ImageResize(&img, nw, nh);
            else if (what == RESIZENN) ImageResizeNN(&img, nw, nh);
            else ImageResizeCanvas(&img, nw, nh, ox, oy, colour(r));
            break;
        }
        case MIPMAPS: ImageMipmaps(&img); break;
        case DITHER: ImageDither(&img, r.integer(), r.integer(), r.integer(), r.integer()); break;
        case FLIP: ImageFlipHorizontal(&img); ImageRotateCCW(&img); break;
        case ROTATE: ImageRotate(&img, r.integer()); break;
        case TINT: ImageColorTint(&img, colour(r)); ImageColorInvert(&img); break;
        case CONTRAST: ImageColorContrast(&img, r.flt()); break;
        case BRIGHTNESS: ImageColorBrightness(&img, r.integer()); break;
        case REPLACE: ImageColorReplace(&img, colour(r), colour(r)); break;
        case FORMAT: ImageFormat(&img, r.integer()); break;
        case POT: ImageToPOT(&img, colour(r)); break;
        case PALETTE: {
            int n = 0;
            Color *p = LoadImagePalette(img, r.integer(), &n);
            UnloadImagePalette(p);
            break;
        }
        case FROMIMAGE: {
            Image part = ImageFromImage(img, rect(r));
            UnloadImage(other);
            other = part;
            break;
        }
        case CHANNEL: {
            Image ch = ImageFromChannel(img, r.integer());
            UnloadImage(ch);
            break;
        }
        default: break;
        }
        budget -= static_cast<long long>(img.width) * img.height;
        if (static_cast<long long>(img.width) * img.height > (1LL << 16)) ImageCrop(&img, Rectangle{0, 0, 256, 256});
    }
    UnloadImage(other);
    UnloadImage(img);
    return 0;
}
