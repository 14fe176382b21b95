// Pixel layouts of uncompressed images, shared by the colour, image generation, manipulation and
// image drawing modules. raylib reads a pixel in three slightly different ways (its colour
// arrays, its blitter and its format converter scale the packed 16-bit fields differently); each
// has its own reader here, so that every caller gets the very bytes raylib gives. Not installed.
#ifndef VELLIX_BACKEND_PIXELS_HPP
#define VELLIX_BACKEND_PIXELS_HPP

#include <raylib.h>

#include <cstddef>
#include <cstdint>

namespace vxb {

// Largest pixel data, in bytes, of one level of an image that the image functions work on.
constexpr std::uint64_t MAXIMAGEBYTES = 1ull << 31;

int pixelbytes(int format);                     // bytes per pixel of an uncompressed layout, 0 for any other
bool uncompressed(int format);                  // one of the thirteen uncompressed layouts
std::size_t levelbytes(int width, int height, int format); // bytes of one level (uncompressed)
int datasize(int width, int height, int format);  // GetPixelDataSize: any layout, compressed ones too
// Data, a positive size, an uncompressed layout and at most MAXIMAGEBYTES of base level.
bool workable(const Image &image);
bool fits(int width, int height, int format);   // a positive size of at most MAXIMAGEBYTES

// Float to byte as a C cast does within 0..255 (truncation); saturated outside, NaN to 0.
unsigned char tobyte(float v);
// Float to int truncating toward zero; NaN to 0, saturated at the int range.
int toint(float v);

float halftofloat(unsigned short h);
unsigned short floattohalf(float f);             // nearest, ties away from zero

Color colourat(const unsigned char *p, int format);  // as LoadImageColors and GetImageColor read a pixel
Color blitcolour(const unsigned char *p, int format); // as GetPixelColor (and ImageDraw) read one
Vector4 normalat(const unsigned char *p, int format); // as ImageFormat reads one: 0..1 per channel
void putnormal(unsigned char *p, Vector4 v, int format); // as ImageFormat writes one
void putcolour(unsigned char *p, Color c, int format);   // as ImageDrawPixel writes one

// Colour helpers that other modules use without a record of their own.
Vector4 normalised(Color c);
Color blend(Color dst, Color src, Color tint);   // as ColorAlphaBlend

// Pixels of the base level as RGBA8 (malloc'd, for UnloadImageColors), or null.
Color *loadcolours(const Image &image);
// Replaces the image's data (freed) by one level of width x height in format.
void replacedata(Image *image, void *data, int width, int height, int format);
// Replaces the image's data by RGBA8 pixels, converted back to the image's own format; levels
// below the base are made again when the image had them.
void adoptcolours(Image *image, Color *pixels, int width, int height);
// (imageops.cpp) The image replaced by the part x, y, w by h of itself resized to fullw by fullh,
// computed for that part alone; false (image unchanged) when it cannot be had.
bool resizepart(Image *image, int fullw, int fullh, int x, int y, int w, int h);

} // namespace vxb

#endif
