// Pixel layouts of uncompressed images: reading and writing one pixel in every layout, the
// arithmetic of each conversion chosen to give raylib's bytes.
#include "pixels.hpp"

#include <cmath>
#include <cstdlib>
#include <cstring>

namespace vxb {

namespace {

// Offset i counts 16-bit units, not bytes, so i = 3 starts at byte 6. The copy through memcpy
// accepts an unaligned p and reads the value in the machine's own byte order; setu16 writes it the
// same way.
unsigned short u16(const unsigned char *p, int i = 0)
{
    unsigned short v;
    std::memcpy(&v, p + 2 * i, 2);
    return v;
}

float f32(const unsigned char *p, int i)
{
    float v;
    std::memcpy(&v, p + 4 * i, 4);
    return v;
}

void setu16(unsigned char *p, int i, unsigned short v) { std::memcpy(p + 2 * i, &v, 2); }
void setf32(unsigned char *p, int i, float v) { std::memcpy(p + 4 * i, &v, 4); }

// A packed field: round(v * top), kept inside the field (a float channel may exceed 0..1).
unsigned field(float v, float top)
{
    // The product is formed in float and only then widened; round takes halves away from zero.
    // With v = 0.5 and top = 31 the product 15.5 becomes 16.
    double r = std::round(static_cast<double>(v * top));
    // The negated test also catches NaN, which would otherwise reach a conversion to unsigned that
    // has no defined result.
    if (!(r > 0)) return 0;
    // The cap matters to putnormal, which shifts and ORs fields together: a value above top would
    // spill into the neighbouring channel.
    return r > top ? static_cast<unsigned>(top) : static_cast<unsigned>(r);
}

// The weights add up to 1, so white stays at full brightness and equal channels keep their value
// apart from float rounding.
float grey(float r, float g, float b) { return r * 0.299f + g * 0.587f + b * 0.114f; }

// The channel values of the float layouts, four at most, with the count.
int floats(const unsigned char *p, int format, float out[4])
{
    // Only the channels a layout has are written. The rest of out keeps what the caller put there,
    // which is how colourat and normalat supply zero colour and full alpha as defaults.
    switch (format) {
    case PIXELFORMAT_UNCOMPRESSED_R32: out[0] = f32(p, 0); return 1;
    case PIXELFORMAT_UNCOMPRESSED_R32G32B32:
        for (int i = 0; i < 3; i++) out[i] = f32(p, i);
        return 3;
    case PIXELFORMAT_UNCOMPRESSED_R32G32B32A32:
        for (int i = 0; i < 4; i++) out[i] = f32(p, i);
        return 4;
    case PIXELFORMAT_UNCOMPRESSED_R16: out[0] = halftofloat(u16(p)); return 1;
    case PIXELFORMAT_UNCOMPRESSED_R16G16B16:
        for (int i = 0; i < 3; i++) out[i] = halftofloat(u16(p, i));
        return 3;
    case PIXELFORMAT_UNCOMPRESSED_R16G16B16A16:
        for (int i = 0; i < 4; i++) out[i] = halftofloat(u16(p, i));
        return 4;
    // Zero means the format is not a float layout, and out is untouched.
    default: return 0;
    }
}

} // namespace

// Zero stands for compressed and unknown formats alike. uncompressed, and through it fits and
// workable, rest on that, so a new layout must be added here before any of them accept it.
int pixelbytes(int format)
{
    switch (format) {
    case PIXELFORMAT_UNCOMPRESSED_GRAYSCALE: return 1;
    case PIXELFORMAT_UNCOMPRESSED_GRAY_ALPHA:
    case PIXELFORMAT_UNCOMPRESSED_R5G6B5:
    case PIXELFORMAT_UNCOMPRESSED_R5G5B5A1:
    case PIXELFORMAT_UNCOMPRESSED_R4G4B4A4:
    case PIXELFORMAT_UNCOMPRESSED_R16: return 2;
    case PIXELFORMAT_UNCOMPRESSED_R8G8B8: return 3;
    case PIXELFORMAT_UNCOMPRESSED_R8G8B8A8:
    case PIXELFORMAT_UNCOMPRESSED_R32: return 4;
    case PIXELFORMAT_UNCOMPRESSED_R16G16B16: return 6;
    case PIXELFORMAT_UNCOMPRESSED_R16G16B16A16: return 8;
    case PIXELFORMAT_UNCOMPRESSED_R32G32B32: return 12;
    case PIXELFORMAT_UNCOMPRESSED_R32G32B32A32: return 16;
    default: return 0;
    }
}

bool uncompressed(int format) { return pixelbytes(format) > 0; }

std::size_t levelbytes(int width, int height, int format)
{
    // Each factor is widened before multiplying, so the product is not formed in int: 30000 x
    // 30000 at 4 bytes is 3600000000, beyond a 32-bit int. A negative dimension would turn into a
    // huge value here, so the caller checks signs first, as fits does.
    return static_cast<std::size_t>(width) * static_cast<std::size_t>(height) *
           static_cast<std::size_t>(pixelbytes(format));
}

int datasize(int width, int height, int format)
{
    // Bits per pixel. Compressed formats start at 0 and get their rate from the switch; a format
    // known to neither stays at 0 and gives size 0.
    int bits = vxb::pixelbytes(format) * 8;
    switch (format) {
    case PIXELFORMAT_COMPRESSED_DXT1_RGB:
    case PIXELFORMAT_COMPRESSED_DXT1_RGBA:
    case PIXELFORMAT_COMPRESSED_ETC1_RGB:
    case PIXELFORMAT_COMPRESSED_ETC2_RGB:
    case PIXELFORMAT_COMPRESSED_PVRT_RGB:
    case PIXELFORMAT_COMPRESSED_PVRT_RGBA: bits = 4; break;
    case PIXELFORMAT_COMPRESSED_DXT3_RGBA:
    case PIXELFORMAT_COMPRESSED_DXT5_RGBA:
    case PIXELFORMAT_COMPRESSED_ETC2_EAC_RGBA:
    case PIXELFORMAT_COMPRESSED_ASTC_4x4_RGBA: bits = 8; break;
    case PIXELFORMAT_COMPRESSED_ASTC_8x8_RGBA: bits = 2; break;
    default: break;
    }
    // Computed in double because bits may be below 8 and the product may exceed int. A fraction of
    // a byte is dropped by the conversion below.
    const double bytes = bits / 8.0 * width * height;
    // Converting an out-of-range double to int is undefined, so both ends are clamped first: 40000
    // x 40000 at 32 bits is 6400000000 bytes and is reported as 2147483647.
    int size = !(bytes < 2147483647.0) ? 2147483647 : bytes <= -2147483648.0 ? -2147483647 - 1 : static_cast<int>(bytes);
    // Block-compressed data holds at least one 4x4 block.
    if (width < 4 && height < 4) {
        // The tests compare enumerator values, so they depend on the order in which the compressed
        // formats are declared. A 3 x 3 DXT1 image computes as 4.5, truncates to 4, and is raised
        // here to 8.
        if (format >= PIXELFORMAT_COMPRESSED_DXT1_RGB && format < PIXELFORMAT_COMPRESSED_DXT3_RGBA) size = 8;
        else if (format >= PIXELFORMAT_COMPRESSED_DXT3_RGBA && format < PIXELFORMAT_COMPRESSED_ASTC_8x8_RGBA) size = 16;
    }
    return size;
}

bool fits(int width, int height, int format)
{
    // The sign tests must come before levelbytes, whose casts to an unsigned type would wrap a
    // negative size. Zero-sized images are refused too.
    return width > 0 && height > 0 && uncompressed(format) && levelbytes(width, height, format) <= MAXIMAGEBYTES;
}

bool workable(const Image &image) { return image.data && fits(image.width, image.height, image.format); }

unsigned char tobyte(float v)
{
    // Fractions are dropped, not rounded: 0.5 * 255 is 127.5 and stores 127. The negated test
    // sends NaN to 0 together with zero and negatives.
    if (!(v > 0)) return 0;
    if (v >= 255) return 255;
    return static_cast<unsigned char>(v);
}

int toint(float v)
{
    // Only NaN differs from itself; it becomes 0.
    if (!(v == v)) return 0;
    // As a float this constant is 2147483648, so the test catches exactly the values too large for
    // int; the next float below, 2147483520, still converts.
    if (v >= 2147483647.0f) return 2147483647;
    if (v <= -2147483648.0f) return -2147483647 - 1;
    return static_cast<int>(v);
}

float halftofloat(unsigned short h)
{
    // A half has one sign bit, five exponent bits and ten mantissa bits; the sign is applied at
    // the end.
    const int e = (h >> 10) & 31, m = h & 1023;
    float v;
    // A zero exponent covers zero and the subnormals, which have no implicit leading bit and count
    // in units of 2^-24. Normal values add that bit as 1024: 0x3c00 has e = 15 and m = 0, giving
    // 1024 * 2^-10 = 1.
    if (e == 0) v = std::ldexp(static_cast<float>(m), -24);
    else if (e == 31) v = m ? NAN : INFINITY;
    else v = std::ldexp(static_cast<float>(m + 1024), e - 25);
    return (h & 0x8000) ? -v : v;
}

unsigned short floattohalf(float f)
{
    // signbit is used rather than a comparison with zero so that negative zero keeps its sign.
    const unsigned short sign = std::signbit(f) ? 0x8000 : 0;
    const float a = std::fabs(f);
    // NaN has to leave before the range test, since it compares false and would fall through to
    // the exponent arithmetic.
    if (std::isnan(a)) return sign | 0x7e00;
    if (a < 0x1p-14f) {
        // Subnormal: whole units of 2^-24, the smallest normal one when rounding reaches it.
        return static_cast<unsigned short>(sign | static_cast<unsigned>(a * 0x1p24f + 0.5f));
    }
    int ex = 0;
    const float fr = std::frexp(a, &ex);   // a = fr * 2^ex, fr in [0.5, 1)
    // frexp puts the fraction in [0.5, 1) while a half counts from [1, 2), hence the minus 1; 15
    // is the exponent bias. For 1.5, fr is 0.75 and ex is 1, so e = 15, m = 512 and the result is
    // 0x3e00. Since a is at least 2^-14 here, e is at least 1.
    int e = ex - 1 + 15;
    unsigned m = static_cast<unsigned>((fr * 2.0f - 1.0f) * 1024.0f + 0.5f);
    // Rounding can carry out of the ten mantissa bits; the value is then the next power of two.
    // For 65520, e is 30 and m reaches 1024, so e becomes 31 and the result is infinity.
    if (m == 1024) {
        m = 0;
        e++;
    }
    if (e >= 31) return sign | 0x7c00;
    return static_cast<unsigned short>(sign | (e << 10) | m);
}

// Expands a stored pixel to 8-bit RGBA. The packed layouts differ from blitcolour in their
// scaling: a 5-bit field of 31 gives 248 here and 255 there, so the two readers are not
// interchangeable.
Color colourat(const unsigned char *p, int format)
{
    switch (format) {
    case PIXELFORMAT_UNCOMPRESSED_GRAYSCALE: return Color{p[0], p[0], p[0], 255};
    case PIXELFORMAT_UNCOMPRESSED_GRAY_ALPHA: return Color{p[0], p[0], p[0], p[1]};
    case PIXELFORMAT_UNCOMPRESSED_R8G8B8: return Color{p[0], p[1], p[2], 255};
    case PIXELFORMAT_UNCOMPRESSED_R8G8B8A8: return Color{p[0], p[1], p[2], p[3]};
    // The packed fields are scaled by 255/31, 255/63 and 255/15 in integers: 8, 4 and 17.
    case PIXELFORMAT_UNCOMPRESSED_R5G6B5: {
        const unsigned v = u16(p);
        return Color{static_cast<unsigned char>((v >> 11) * 8), static_cast<unsigned char>(((v >> 5) & 63) * 4),
                     static_cast<unsigned char>((v & 31) * 8), 255};
    }
    case PIXELFORMAT_UNCOMPRESSED_R5G5B5A1: {
        const unsigned v = u16(p);
        return Color{static_cast<unsigned char>((v >> 11) * 8), static_cast<unsigned char>(((v >> 6) & 31) * 8),
                     static_cast<unsigned char>(((v >> 1) & 31) * 8), static_cast<unsigned char>((v & 1) * 255)};
    }
    case PIXELFORMAT_UNCOMPRESSED_R4G4B4A4: {
        const unsigned v = u16(p);
        return Color{static_cast<unsigned char>((v >> 12) * 17), static_cast<unsigned char>(((v >> 8) & 15) * 17),
                     static_cast<unsigned char>(((v >> 4) & 15) * 17), static_cast<unsigned char>((v & 15) * 17)};
    }
    default: {
        // A single float channel reads as red only here.
        float f[4] = {0, 0, 0, 1};
        const int n = floats(p, format, f);
        // Formats that are neither 8-bit, packed nor float come out as transparent black.
        if (n == 0) return Color{0, 0, 0, 0};
        Color c{tobyte(f[0] * 255.0f), 0, 0, 255};
        if (n >= 3) {
            c.g = tobyte(f[1] * 255.0f);
            c.b = tobyte(f[2] * 255.0f);
        }
        if (n == 4) c.a = tobyte(f[3] * 255.0f);
        return c;
    }
    }
}

Color blitcolour(const unsigned char *p, int format)
{
    // Packed fields are multiplied before the integer division, so the top value reaches exactly
    // 255; a 5-bit 16 gives 4080 / 31 = 131, against 128 from colourat.
    switch (format) {
    case PIXELFORMAT_UNCOMPRESSED_R5G6B5: {
        const unsigned v = u16(p);
        return Color{static_cast<unsigned char>((v >> 11) * 255 / 31),
                     static_cast<unsigned char>(((v >> 5) & 63) * 255 / 63),
                     static_cast<unsigned char>((v & 31) * 255 / 31), 255};
    }
    case PIXELFORMAT_UNCOMPRESSED_R5G5B5A1: {
        const unsigned v = u16(p);
        return Color{static_cast<unsigned char>((v >> 11) * 255 / 31),
                     static_cast<unsigned char>(((v >> 6) & 31) * 255 / 31),
                     static_cast<unsigned char>(((v >> 1) & 31) * 255 / 31),
                     static_cast<unsigned char>((v & 1) ? 255 : 0)};
    }
    case PIXELFORMAT_UNCOMPRESSED_R4G4B4A4: {
        const unsigned v = u16(p);
        return Color{static_cast<unsigned char>((v >> 12) * 255 / 15),
                     static_cast<unsigned char>(((v >> 8) & 15) * 255 / 15),
                     static_cast<unsigned char>(((v >> 4) & 15) * 255 / 15),
                     static_cast<unsigned char>((v & 15) * 255 / 15)};
    }
    case PIXELFORMAT_UNCOMPRESSED_R32:
    case PIXELFORMAT_UNCOMPRESSED_R16: {
        // A single float channel reads as grey here.
        float f[4];
        // Both formats in this case fill f[0], the only element read, so the array needs no
        // initial values.
        floats(p, format, f);
        const unsigned char v = tobyte(f[0] * 255.0f);
        return Color{v, v, v, 255};
    }
    default: return colourat(p, format);
    }
}

// Reads a pixel as floats where integer layouts span 0 to 1. Float layouts are passed through
// unclamped, so values above 1 or below 0 survive until a writer narrows them.
Vector4 normalat(const unsigned char *p, int format)
{
    switch (format) {
    case PIXELFORMAT_UNCOMPRESSED_GRAYSCALE: {
        const float v = static_cast<float>(p[0]) / 255.0f;
        return Vector4{v, v, v, 1.0f};
    }
    case PIXELFORMAT_UNCOMPRESSED_GRAY_ALPHA: {
        const float v = static_cast<float>(p[0]) / 255.0f;
        return Vector4{v, v, v, static_cast<float>(p[1]) / 255.0f};
    }
    // The fourth byte is read only for the four-byte layout; in the three-byte one it belongs to
    // the next pixel, or lies past the end of the last.
    case PIXELFORMAT_UNCOMPRESSED_R8G8B8:
    case PIXELFORMAT_UNCOMPRESSED_R8G8B8A8:
        return Vector4{static_cast<float>(p[0]) / 255.0f, static_cast<float>(p[1]) / 255.0f,
                       static_cast<float>(p[2]) / 255.0f,
                       format == PIXELFORMAT_UNCOMPRESSED_R8G8B8 ? 1.0f : static_cast<float>(p[3]) / 255.0f};
    // The packed fields are multiplied by the reciprocal of their top, not divided by it.
    case PIXELFORMAT_UNCOMPRESSED_R5G6B5: {
        const unsigned v = u16(p);
        return Vector4{static_cast<float>(v >> 11) * (1.0f / 31), static_cast<float>((v >> 5) & 63) * (1.0f / 63),
                       static_cast<float>(v & 31) * (1.0f / 31), 1.0f};
    }
    case PIXELFORMAT_UNCOMPRESSED_R5G5B5A1: {
        const unsigned v = u16(p);
        return Vector4{static_cast<float>(v >> 11) * (1.0f / 31), static_cast<float>((v >> 6) & 31) * (1.0f / 31),
                       static_cast<float>((v >> 1) & 31) * (1.0f / 31), (v & 1) ? 1.0f : 0.0f};
    }
    case PIXELFORMAT_UNCOMPRESSED_R4G4B4A4: {
        const unsigned v = u16(p);
        return Vector4{static_cast<float>(v >> 12) * (1.0f / 15), static_cast<float>((v >> 8) & 15) * (1.0f / 15),
                       static_cast<float>((v >> 4) & 15) * (1.0f / 15), static_cast<float>(v & 15) * (1.0f / 15)};
    }
    default: {
        // A single float channel converts as red only.
        float f[4] = {0, 0, 0, 1};
        if (floats(p, format, f) == 0) return Vector4{0, 0, 0, 0};
        return Vector4{f[0], f[1], f[2], f[3]};
    }
    }
}

// Writes one pixel from normalised floats. Single-channel layouts store the weighted grey, though
// normalat reads R32 and R16 back as red only, so a round trip through them does not restore the
// colour.
void putnormal(unsigned char *p, Vector4 v, int format)
{
    switch (format) {
    case PIXELFORMAT_UNCOMPRESSED_GRAYSCALE: p[0] = tobyte(grey(v.x, v.y, v.z) * 255.0f); break;
    case PIXELFORMAT_UNCOMPRESSED_GRAY_ALPHA:
        p[0] = tobyte(grey(v.x, v.y, v.z) * 255.0f);
        p[1] = tobyte(v.w * 255.0f);
        break;
    // Alpha is the only difference from the three-byte layout, so it is written first and the
    // colour channels are shared by falling through; the float and half layouts below do the same.
    case PIXELFORMAT_UNCOMPRESSED_R8G8B8A8: p[3] = tobyte(v.w * 255.0f); [[fallthrough]];
    case PIXELFORMAT_UNCOMPRESSED_R8G8B8:
        p[0] = tobyte(v.x * 255.0f);
        p[1] = tobyte(v.y * 255.0f);
        p[2] = tobyte(v.z * 255.0f);
        break;
    case PIXELFORMAT_UNCOMPRESSED_R5G6B5:
        // field keeps each value within its bits, so the shifted parts cannot overlap. White gives
        // 31 << 11 | 63 << 5 | 31 = 0xffff.
        setu16(p, 0, static_cast<unsigned short>(field(v.x, 31) << 11 | field(v.y, 63) << 5 | field(v.z, 31)));
        break;
    case PIXELFORMAT_UNCOMPRESSED_R5G5B5A1:
        // Alpha is set above 50 of 255.
        setu16(p, 0,
               static_cast<unsigned short>(field(v.x, 31) << 11 | field(v.y, 31) << 6 | field(v.z, 31) << 1 |
                                           (v.w > 50.0f / 255.0f ? 1 : 0)));
        break;
    case PIXELFORMAT_UNCOMPRESSED_R4G4B4A4:
        setu16(p, 0,
               static_cast<unsigned short>(field(v.x, 15) << 12 | field(v.y, 15) << 8 | field(v.z, 15) << 4 |
                                           field(v.w, 15)));
        break;
    case PIXELFORMAT_UNCOMPRESSED_R32: setf32(p, 0, grey(v.x, v.y, v.z)); break;
    case PIXELFORMAT_UNCOMPRESSED_R32G32B32A32: setf32(p, 3, v.w); [[fallthrough]];
    case PIXELFORMAT_UNCOMPRESSED_R32G32B32:
        setf32(p, 0, v.x);
        setf32(p, 1, v.y);
        setf32(p, 2, v.z);
        break;
    case PIXELFORMAT_UNCOMPRESSED_R16: setu16(p, 0, floattohalf(grey(v.x, v.y, v.z))); break;
    case PIXELFORMAT_UNCOMPRESSED_R16G16B16A16: setu16(p, 3, floattohalf(v.w)); [[fallthrough]];
    case PIXELFORMAT_UNCOMPRESSED_R16G16B16:
        setu16(p, 0, floattohalf(v.x));
        setu16(p, 1, floattohalf(v.y));
        setu16(p, 2, floattohalf(v.z));
        break;
    // Other formats leave the destination bytes untouched.
    default: break;
    }
}

Vector4 normalised(Color c)
{
    return Vector4{static_cast<float>(c.r) / 255.0f, static_cast<float>(c.g) / 255.0f,
                   static_cast<float>(c.b) / 255.0f, static_cast<float>(c.a) / 255.0f};
}

// The byte copies rely on Color holding r, g, b, a as consecutive bytes; the three-byte copy drops
// alpha.
void putcolour(unsigned char *p, Color c, int format)
{
    // A channel of n / 255 times 255 truncates back to n, so the 8-bit layouts take the bytes.
    if (format == PIXELFORMAT_UNCOMPRESSED_R8G8B8A8) std::memcpy(p, &c, 4);
    else if (format == PIXELFORMAT_UNCOMPRESSED_R8G8B8) std::memcpy(p, &c, 3);
    else putnormal(p, normalised(c), format);
}

Color blend(Color dst, Color src, Color tint)
{
    // Adding 1 to the tint makes 255 neutral, as src * 256 >> 8 is src again, while a tint of 0
    // gives 0.
    src.r = static_cast<unsigned char>((src.r * (tint.r + 1u)) >> 8);
    src.g = static_cast<unsigned char>((src.g * (tint.g + 1u)) >> 8);
    src.b = static_cast<unsigned char>((src.b * (tint.b + 1u)) >> 8);
    src.a = static_cast<unsigned char>((src.a * (tint.a + 1u)) >> 8);
    // These tests see the tinted alpha, so a tint can make an opaque source blend or vanish.
    if (src.a == 0) return dst;
    if (src.a == 255) return src;
    // In 1/256 steps: alpha one more than src.a, so that 255 would count as whole.
    const unsigned alpha = src.a + 1u, rest = 256u - alpha;
    Color out{255, 255, 255, 255};
    // With src.a = 127 both weights are 128; over an opaque destination this is (32768 + 32640) >>
    // 8 = 255.
    out.a = static_cast<unsigned char>((alpha * 256u + dst.a * rest) >> 8);
    if (out.a > 0) {
        // Each colour is weighted by its alpha and divided by the resulting alpha, so the output
        // is not premultiplied. Continuing with red 200 over 100: (6553600 + 3264000) / 255 =
        // 38500, and >> 8 gives 150.
        out.r = static_cast<unsigned char>(((src.r * alpha * 256u + dst.r * dst.a * rest) / out.a) >> 8);
        out.g = static_cast<unsigned char>(((src.g * alpha * 256u + dst.g * dst.a * rest) / out.a) >> 8);
        out.b = static_cast<unsigned char>(((src.b * alpha * 256u + dst.b * dst.a * rest) / out.a) >> 8);
    }
    return out;
}

Color *loadcolours(const Image &image)
{
    // Null is returned both for an image that fails workable and for a failed allocation.
    // Otherwise the caller owns the array, which comes from malloc and must be released with free
    // or handed on, for example to adoptcolours.
    if (!workable(image)) return nullptr;
    const std::size_t n = static_cast<std::size_t>(image.width) * static_cast<std::size_t>(image.height);
    Color *px = static_cast<Color *>(std::malloc(n * sizeof(Color)));
    if (!px) return nullptr;
    const int bpp = pixelbytes(image.format);
    const unsigned char *p = static_cast<const unsigned char *>(image.data);
    // Only width * height pixels are read, so mipmap levels after the first are ignored.
    if (image.format == PIXELFORMAT_UNCOMPRESSED_R8G8B8A8) std::memcpy(px, p, n * 4);
    else
        for (std::size_t i = 0; i < n; i++) px[i] = colourat(p + i * bpp, image.format);
    return px;
}

void replacedata(Image *image, void *data, int width, int height, int format)
{
    // The old pixels are freed first, so data must not point into them. The image takes ownership
    // of data, which a later call here passes to free.
    std::free(image->data);
    image->data = data;
    image->width = width;
    image->height = height;
    image->format = format;
    // The new buffer is described as a single level; any mipmaps of the old image are gone.
    image->mipmaps = 1;
}

void adoptcolours(Image *image, Color *pixels, int width, int height)
{
    // Both values are saved now because replacedata overwrites them.
    const int format = image->format, levels = image->mipmaps;
    replacedata(image, pixels, width, height, PIXELFORMAT_UNCOMPRESSED_R8G8B8A8);
    // The pixels go in as R8G8B8A8 and are then converted back to the format the image had, so
    // that callers can edit in Color without changing the layout.
    ImageFormat(image, format);
    // The levels are built anew from the replaced pixels, after the format is restored; the old
    // count only decides whether to build them.
    if (levels > 1) ImageMipmaps(image);
}

} // namespace vxb
