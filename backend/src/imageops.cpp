// Image manipulation: copies, crops, layout conversion, resizing, filters and colour changes of
// images in main memory, in every uncompressed layout. Not recorded (an image is no drawing); no
// SDL. Most colour operations work, as raylib's do, on the pixels read as RGBA8 and convert the
// result back to the image's own layout, so that a packed layout rounds as raylib rounds it.
//
// raylib keeps the mipmap count when it replaces the data by one level; here such an image has
// one level afterwards (or, where raylib converts back to the layout, its levels made again), so
// that the count always matches the data. Sizes whose data would exceed 2 GiB are refused.
#include "internal.hpp"
#include "pixels.hpp"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <unordered_set>
#include <vector>

namespace {

using vxb::workable;

unsigned char *bytes(const Image &img) { return static_cast<unsigned char *>(img.data); }
std::size_t count(const Image &img) { return static_cast<std::size_t>(img.width) * static_cast<std::size_t>(img.height); }

bool usable(const Image *image) { return image && workable(*image); }

// New pixel data of one level, or null (with a warning) when it cannot be had.
void *allocate(int width, int height, int format, bool zero = false)
{
    if (!vxb::fits(width, height, format)) {
        TraceLog(LOG_WARNING, "IMAGE: Image of %i x %i pixels is not valid", width, height);
        return nullptr;
    }
    const std::size_t n = vxb::levelbytes(width, height, format);
    return zero ? std::calloc(n, 1) : std::malloc(n);
}

Color *allocatecolours(int width, int height)
{
    return static_cast<Color *>(allocate(width, height, PIXELFORMAT_UNCOMPRESSED_R8G8B8A8));
}

// Applies fn to every pixel read as RGBA8 and writes the result back in the image's layout.
template <class F> void eachcolour(Image *image, F fn)
{
    if (!usable(image)) return;
    Color *px = vxb::loadcolours(*image);
    if (!px) return;
    const std::size_t n = count(*image);
    for (std::size_t i = 0; i < n; i++) fn(px[i]);
    vxb::adoptcolours(image, px, image->width, image->height);
}

// The rectangle's whole pixels: corner and size truncated toward zero.
struct box {
    int x, y, w, h;
};
box truncated(Rectangle r) { return box{vxb::toint(r.x), vxb::toint(r.y), vxb::toint(r.width), vxb::toint(r.height)}; }

// Copies the part of src's rectangle b that lies inside src to dst (b.w x b.h pixels, zeroed).
void copyrect(const Image &src, box b, unsigned char *dst)
{
    const int bpp = vxb::pixelbytes(src.format);
    const long long x0 = std::max(0LL, static_cast<long long>(b.x)), x1 = std::min<long long>(src.width, 0LL + b.x + b.w);
    if (x1 <= x0) return;
    // Only the rows inside src: a tall rectangle mostly outside it costs what it overlaps.
    const long long y0 = std::max(0LL, static_cast<long long>(b.y)), y1 = std::min<long long>(src.height, 0LL + b.y + b.h);
    for (long long sy = y0; sy < y1; sy++) {
        const long long y = sy - b.y;
        std::memcpy(dst + (static_cast<std::size_t>(y) * b.w + (x0 - b.x)) * bpp,
                    bytes(src) + (static_cast<std::size_t>(sy) * src.width + x0) * bpp,
                    static_cast<std::size_t>(x1 - x0) * bpp);
    }
}

// One channel of a float layout, read and written as a float.
int floatchannels(int format)
{
    switch (format) {
    case PIXELFORMAT_UNCOMPRESSED_R32:
    case PIXELFORMAT_UNCOMPRESSED_R16: return 1;
    case PIXELFORMAT_UNCOMPRESSED_R32G32B32:
    case PIXELFORMAT_UNCOMPRESSED_R16G16B16: return 3;
    case PIXELFORMAT_UNCOMPRESSED_R32G32B32A32:
    case PIXELFORMAT_UNCOMPRESSED_R16G16B16A16: return 4;
    default: return 0;
    }
}
bool halves(int format) { return format >= PIXELFORMAT_UNCOMPRESSED_R16 && format <= PIXELFORMAT_UNCOMPRESSED_R16G16B16A16; }

float getfloat(const unsigned char *p, int format, int i)
{
    if (halves(format)) {
        unsigned short h;
        std::memcpy(&h, p + 2 * i, 2);
        return vxb::halftofloat(h);
    }
    float f;
    std::memcpy(&f, p + 4 * i, 4);
    return f;
}

void setfloat(unsigned char *p, int format, int i, float v)
{
    if (halves(format)) {
        const unsigned short h = vxb::floattohalf(v);
        std::memcpy(p + 2 * i, &h, 2);
    } else {
        std::memcpy(p + 4 * i, &v, 4);
    }
}

bool eightbit(int format)
{
    return format == PIXELFORMAT_UNCOMPRESSED_GRAYSCALE || format == PIXELFORMAT_UNCOMPRESSED_GRAY_ALPHA ||
           format == PIXELFORMAT_UNCOMPRESSED_R8G8B8 || format == PIXELFORMAT_UNCOMPRESSED_R8G8B8A8;
}

// The image functions' resampler: separable cubic filters on 8-bit channels, edges clamped,
// linear colour space; with four channels the fourth weighs the others as alpha. Per axis
// Catmull-Rom when it grows or keeps its size and Mitchell when it shrinks, as raylib's resampler
// chooses. Where the result is wholly transparent, the colour is the one resampled without alpha
// weights, as raylib's resampler keeps it there.
//
// Its own rather than stb's: Debian's stb_image_resize (0.97) overflows its int sizes from a
// width of about 2^31/40 and is quadratic when it shrinks. Here sizes and offsets are 64-bit,
// weights are gathered per output pixel (their count bounded by the ratio), and rows stream
// through, so that time and memory grow with the larger of the two images only.
namespace rs {

// Channels are summed in double: a float sum of many weights drifts off the halves that raylib
// rounds up.
using real = double;

float catmullrom(float x)
{
    x = std::fabs(x);
    if (x < 1.0f) return 1 - x * x * (2.5f - 1.5f * x);
    if (x < 2.0f) return 2 - x * (4 + x * (0.5f * x - 2.5f));
    return 0.0f;
}

float mitchell(float x)
{
    x = std::fabs(x);
    if (x < 1.0f) return (16 + x * x * (21 * x - 36)) / 18;
    if (x < 2.0f) return (32 + x * (-60 + x * (36 - 7 * x))) / 18;
    return 0.0f;
}

// The weights of one axis from `from` pixels to `to`, for the outputs start .. start + span - 1
// only: for output start + n, input pixels first .. first + count - 1 (inside the image: clamped
// edges fold onto the edge pixel).
class axis {
public:
    axis(long long from, long long to, long long start, long long span)
        : from(from), start(start), scale(double(to) / double(from))
    {
        grow = to >= from;
        radius = grow ? 2.0 : 2.0 / scale;
        // Kept whole when small; a far enlargement computes them as it goes instead.
        taps = static_cast<long long>(std::ceil(2 * radius)) + 2;
        if (static_cast<double>(span) * static_cast<double>(taps) <= double(1 << 21)) {
            kept.resize(static_cast<std::size_t>(span * taps));
            firsts.resize(static_cast<std::size_t>(span));
            counts.resize(static_cast<std::size_t>(span));
            for (long long n = 0; n < span; n++)
                counts[n] = compute(n, &firsts[n], &kept[static_cast<std::size_t>(n * taps)]);
        } else {
            scratch.resize(static_cast<std::size_t>(taps));
        }
    }
    long long width() const { return taps; }
    // The weights of n; valid until the next call.
    const real *get(long long n, long long *first, int *count)
    {
        if (!kept.empty()) {
            *first = firsts[n];
            *count = counts[n];
            return &kept[static_cast<std::size_t>(n * taps)];
        }
        *count = compute(n, first, scratch.data());
        return scratch.data();
    }

private:
    long long from, start;
    double scale, radius;
    bool grow;
    long long taps;
    std::vector<real> kept, scratch;
    std::vector<long long> firsts;
    std::vector<int> counts;

    int compute(long long n, long long *first, real *w) const
    {
        const double centre = (double(start + n) + 0.5) / scale;
        const long long lo = static_cast<long long>(std::floor(centre - radius)),
                        hi = static_cast<long long>(std::ceil(centre + radius));
        const long long a = std::clamp(lo, 0LL, from - 1), b = std::clamp(hi, 0LL, from - 1);
        const int count = static_cast<int>(b - a + 1);
        std::fill(w, w + count, 0.0);
        double sum = 0;
        for (long long i = lo; i <= hi; i++) {
            const double d = double(i) + 0.5 - centre;
            const float k = grow ? catmullrom(static_cast<float>(d)) : mitchell(static_cast<float>(d * scale));
            if (k == 0.0f) continue;
            w[std::clamp(i, 0LL, from - 1) - a] += k;
            sum += k;
        }
        if (sum != 0)
            for (int i = 0; i < count; i++) w[i] /= sum;
        *first = a;
        return count;
    }
};

// Pixels as floats: with alpha, premultiplied colour and alpha, then the plain colour.
struct layout {
    int channels;    // in the bytes
    int lanes;       // in the floats
};

void decode(const unsigned char *in, long long n, layout l, real *out)
{
    for (long long i = 0; i < n; i++, in += l.channels, out += l.lanes) {
        if (l.channels == 4) {
            const real a = in[3] / 255.0;
            for (int c = 0; c < 3; c++) {
                out[c] = in[c] / 255.0 * a;
                out[4 + c] = in[c] / 255.0;
            }
            out[3] = a;
        } else {
            for (int c = 0; c < l.channels; c++) out[c] = in[c] / 255.0;
        }
    }
}

unsigned char byte(real v) { return static_cast<unsigned char>(static_cast<int>(std::clamp(v, 0.0, 1.0) * 255.0 + 0.5)); }

void encode(const real *in, long long n, layout l, unsigned char *out)
{
    for (long long i = 0; i < n; i++, in += l.lanes, out += l.channels) {
        if (l.channels == 4) {
            out[3] = byte(in[3]);
            for (int c = 0; c < 3; c++) out[c] = out[3] == 0 ? byte(in[4 + c]) : byte(in[c] / in[3]);
        } else {
            for (int c = 0; c < l.channels; c++) out[c] = byte(in[c]);
        }
    }
}

// One row across: output pixels from .. to of the row in, weights from ax, each handed to put.
template <class F> void across(const real *in, long long n, axis &ax, int lanes, F put)
{
    real o[7];
    for (long long x = 0; x < n; x++) {
        long long first;
        int count;
        const real *w = ax.get(x, &first, &count);
        std::fill(o, o + lanes, 0.0);
        for (int k = 0; k < count; k++) {
            const real *p = in + (first + k) * lanes;
            for (int c = 0; c < lanes; c++) o[c] += w[k] * p[c];
        }
        put(x, o);
    }
}

void addrow(real *acc, const real *row, real w, std::size_t n)
{
    for (std::size_t i = 0; i < n; i++) acc[i] += w * row[i];
}

// The part x, y, nw by nh of the image w by h resized to fullw by fullh.
struct window {
    int fullw, fullh, x, y;
};

bool resample(const unsigned char *in, int w, int h, unsigned char *out, int nw, int nh, int channels, window win)
{
    const layout l{channels, channels == 4 ? 7 : channels};
    const std::size_t rowin = static_cast<std::size_t>(w) * l.channels, rowout = static_cast<std::size_t>(nw) * l.channels;
    axis ax(w, win.fullw, win.x, nw), ay(h, win.fullh, win.y, nh);
    std::vector<real> acc, line;
    // Down the columns first when that makes the smaller intermediate (w x nh against nw x h):
    // each output row sums its input rows, then is resampled across.
    if (double(w) * double(nh) <= double(nw) * double(h)) {
        acc.resize(static_cast<std::size_t>(w) * l.lanes);
        line.resize(acc.size());
        for (long long y = 0; y < nh; y++) {
            long long first;
            int count;
            const real *wy = ay.get(y, &first, &count);
            std::fill(acc.begin(), acc.end(), 0.0);
            for (int k = 0; k < count; k++) {
                decode(in + static_cast<std::size_t>(first + k) * rowin, w, l, line.data());
                addrow(acc.data(), line.data(), wy[k], acc.size());
            }
            unsigned char *row = out + static_cast<std::size_t>(y) * rowout;
            across(acc.data(), nw, ax, l.lanes, [&](long long x, const real *px) { encode(px, 1, l, row + x * l.channels); });
        }
        return true;
    }
    // Otherwise across first: input rows resampled across once each, kept in a ring as long as
    // an output row still needs them.
    const long long ring = std::min<long long>(ay.width(), h);
    const std::size_t span = static_cast<std::size_t>(nw) * l.lanes;
    std::vector<real> rows(static_cast<std::size_t>(ring) * span);
    std::vector<long long> held(static_cast<std::size_t>(ring), -1);
    line.resize(static_cast<std::size_t>(w) * l.lanes);
    acc.resize(span);
    for (long long y = 0; y < nh; y++) {
        long long first;
        int count;
        const real *wy = ay.get(y, &first, &count);
        std::fill(acc.begin(), acc.end(), 0.0);
        for (int k = 0; k < count; k++) {
            const long long r = first + k;
            real *slot = rows.data() + static_cast<std::size_t>(r % ring) * span;
            if (held[r % ring] != r) {
                decode(in + static_cast<std::size_t>(r) * rowin, w, l, line.data());
                across(line.data(), nw, ax, l.lanes,
                       [&](long long x, const real *px) { std::copy(px, px + l.lanes, slot + x * l.lanes); });
                held[r % ring] = r;
            }
            addrow(acc.data(), slot, wy[k], span);
        }
        encode(acc.data(), nw, l, out + static_cast<std::size_t>(y) * rowout);
    }
    return true;
}

} // namespace rs

// Bytes per level of an image of any layout, levels halving down to 1 x 1.
std::size_t alllevels(const Image &image)
{
    std::size_t size = 0;
    int w = image.width, h = image.height;
    for (int i = 0; i < std::max(image.mipmaps, 1); i++) {
        const int s = vxb::datasize(w, h, image.format);
        if (s <= 0) return 0;
        size += static_cast<std::size_t>(s);
        w = std::max(w / 2, 1);
        h = std::max(h / 2, 1);
    }
    return size;
}

} // namespace

//------------------------------------------------------------------------------------
// Copies and parts
//------------------------------------------------------------------------------------
Image ImageCopy(Image image)
{
    if (!image.data || image.width <= 0 || image.height <= 0) return Image{};
    const std::size_t size = alllevels(image);
    if (size == 0 || size > 2 * vxb::MAXIMAGEBYTES) return Image{};
    void *data = std::malloc(size);
    if (!data) return Image{};
    std::memcpy(data, image.data, size);
    return Image{data, image.width, image.height, std::max(image.mipmaps, 1), image.format};
}

Image ImageFromImage(Image image, Rectangle rec)
{
    // Parts of the rectangle outside the image are left transparent black (raylib reads
    // outside its buffer there).
    if (!workable(image)) return Image{};
    const box b = truncated(rec);
    auto *data = static_cast<unsigned char *>(allocate(b.w, b.h, image.format, true));
    if (!data) return Image{};
    copyrect(image, b, data);
    return Image{data, b.w, b.h, 1, image.format};
}

Image ImageFromChannel(Image image, int selectedChannel)
{
    if (!workable(image)) return Image{};
    int ch = std::max(selectedChannel, 0);
    const int f = image.format;
    // A channel beyond the layout's: the only one, alpha of grey and alpha, red of three.
    if (f == PIXELFORMAT_UNCOMPRESSED_GRAYSCALE || f == PIXELFORMAT_UNCOMPRESSED_R32 || f == PIXELFORMAT_UNCOMPRESSED_R16) ch = 0;
    else if (f == PIXELFORMAT_UNCOMPRESSED_GRAY_ALPHA) ch = std::min(ch, 1);
    else if ((f == PIXELFORMAT_UNCOMPRESSED_R5G6B5 || f == PIXELFORMAT_UNCOMPRESSED_R8G8B8 ||
              f == PIXELFORMAT_UNCOMPRESSED_R32G32B32 || f == PIXELFORMAT_UNCOMPRESSED_R16G16B16) && ch > 2)
        ch = 0;
    ch = std::min(ch, 3);
    auto *out = static_cast<unsigned char *>(allocate(image.width, image.height, PIXELFORMAT_UNCOMPRESSED_GRAYSCALE));
    if (!out) return Image{};
    const int bpp = vxb::pixelbytes(f);
    const std::size_t n = count(image);
    for (std::size_t i = 0; i < n; i++) {
        const unsigned char *p = bytes(image) + i * bpp;
        float v;
        if (eightbit(f)) v = static_cast<float>(p[ch]) / 255.0f;
        else if (floatchannels(f)) v = getfloat(p, f, ch);
        else {
            const Vector4 c = vxb::normalat(p, f);
            const float all[4] = {c.x, c.y, c.z, c.w};
            v = all[ch];
        }
        out[i] = vxb::tobyte(v * 255);
    }
    return Image{out, image.width, image.height, 1, PIXELFORMAT_UNCOMPRESSED_GRAYSCALE};
}

void ImageCrop(Image *image, Rectangle crop)
{
    if (!usable(image)) return;
    if (std::isnan(crop.x) || std::isnan(crop.y) || std::isnan(crop.width) || std::isnan(crop.height)) return;
    if (crop.x < 0) { crop.width += crop.x; crop.x = 0; }
    if (crop.y < 0) { crop.height += crop.y; crop.y = 0; }
    if (crop.x + crop.width > image->width) crop.width = image->width - crop.x;
    if (crop.y + crop.height > image->height) crop.height = image->height - crop.y;
    const box b = truncated(crop);
    if (crop.x > image->width || crop.y > image->height || b.w <= 0 || b.h <= 0) {
        TraceLog(LOG_WARNING, "IMAGE: Failed to crop, rectangle out of bounds");
        return;
    }
    auto *data = static_cast<unsigned char *>(allocate(b.w, b.h, image->format));
    if (!data) return;
    copyrect(*image, b, data);
    vxb::replacedata(image, data, b.w, b.h, image->format);
}

//------------------------------------------------------------------------------------
// Layout and size
//------------------------------------------------------------------------------------
void ImageFormat(Image *image, int newFormat)
{
    if (!image || !image->data || image->width <= 0 || image->height <= 0) return;
    if (newFormat == 0 || newFormat == image->format) return;
    if (!workable(*image) || !vxb::uncompressed(newFormat)) {
        TraceLog(LOG_WARNING, "IMAGE: Data format is compressed, can not be converted");
        return;
    }
    auto *out = static_cast<unsigned char *>(allocate(image->width, image->height, newFormat));
    if (!out) return;
    const int from = vxb::pixelbytes(image->format), to = vxb::pixelbytes(newFormat);
    const std::size_t n = count(*image);
    for (std::size_t i = 0; i < n; i++) vxb::putnormal(out + i * to, vxb::normalat(bytes(*image) + i * from, image->format), newFormat);
    const int levels = image->mipmaps;
    vxb::replacedata(image, out, image->width, image->height, newFormat);
    // The levels below the base are made again from the converted base.
    if (levels > 1) ImageMipmaps(image);
}

void ImageToPOT(Image *image, Color fill)
{
    if (!usable(image)) return;
    // The same float arithmetic as raylib, so that the same sizes come out.
    const int w = vxb::toint(std::pow(2.0f, std::ceil(std::log(static_cast<float>(image->width)) / std::log(2.0f))));
    const int h = vxb::toint(std::pow(2.0f, std::ceil(std::log(static_cast<float>(image->height)) / std::log(2.0f))));
    if (w != image->width || h != image->height) ImageResizeCanvas(image, w, h, 0, 0, fill);
}

namespace vxb {

bool resizepart(Image *image, int fullw, int fullh, int x, int y, int nw, int nh)
{
    if (!usable(image)) return false;
    const rs::window win{fullw, fullh, x, y};
    const int format = image->format;
    if (eightbit(format)) {
        auto *out = static_cast<unsigned char *>(allocate(nw, nh, format));
        if (!out) return false;
        rs::resample(bytes(*image), image->width, image->height, out, nw, nh, vxb::pixelbytes(format), win);
        vxb::replacedata(image, out, nw, nh, format);
        return true;
    }
    Color *px = vxb::loadcolours(*image);
    Color *out = px ? allocatecolours(nw, nh) : nullptr;
    if (!out) {
        std::free(px);
        return false;
    }
    rs::resample(reinterpret_cast<unsigned char *>(px), image->width, image->height, reinterpret_cast<unsigned char *>(out),
                 nw, nh, 4, win);
    std::free(px);
    vxb::adoptcolours(image, out, nw, nh);
    return true;
}

} // namespace vxb

void ImageResize(Image *image, int newWidth, int newHeight)
{
    vxb::resizepart(image, newWidth, newHeight, 0, 0, newWidth, newHeight);
}

void ImageResizeNN(Image *image, int newWidth, int newHeight)
{
    if (!usable(image)) return;
    Color *out = allocatecolours(newWidth, newHeight);
    Color *px = out ? vxb::loadcolours(*image) : nullptr;
    if (!px) {
        std::free(out);
        return;
    }
    // 16.16 fixed-point steps, one unit more than the exact ratio.
    const long long xr = (static_cast<long long>(image->width) << 16) / newWidth + 1;
    const long long yr = (static_cast<long long>(image->height) << 16) / newHeight + 1;
    for (int y = 0; y < newHeight; y++) {
        // Far enlargements step past the last source pixel, which is taken instead.
        const long long sy = std::min<long long>((y * yr) >> 16, image->height - 1);
        for (int x = 0; x < newWidth; x++) {
            const long long sx = std::min<long long>((x * xr) >> 16, image->width - 1);
            out[static_cast<std::size_t>(y) * newWidth + x] = px[sy * image->width + sx];
        }
    }
    std::free(px);
    vxb::adoptcolours(image, out, newWidth, newHeight);
}

void ImageResizeCanvas(Image *image, int newWidth, int newHeight, int offsetX, int offsetY, Color fill)
{
    if (!usable(image)) return;
    if (newWidth == image->width && newHeight == image->height) return;
    const int bpp = vxb::pixelbytes(image->format);
    auto *out = static_cast<unsigned char *>(allocate(newWidth, newHeight, image->format));
    if (!out) return;
    vxb::putcolour(out, fill, image->format);
    for (std::size_t i = 1, n = static_cast<std::size_t>(newWidth) * newHeight; i < n; i++)
        std::memcpy(out + i * bpp, out, bpp);
    // The old image, offset from the new top-left corner; what falls outside is dropped.
    const long long x0 = std::max(0LL, static_cast<long long>(offsetX)), y0 = std::max(0LL, static_cast<long long>(offsetY));
    const long long x1 = std::min<long long>(newWidth, 0LL + offsetX + image->width);
    const long long y1 = std::min<long long>(newHeight, 0LL + offsetY + image->height);
    for (long long y = y0; y < y1 && x0 < x1; y++)
        std::memcpy(out + (y * newWidth + x0) * bpp,
                    bytes(*image) + ((y - offsetY) * image->width + (x0 - offsetX)) * bpp,
                    static_cast<std::size_t>(x1 - x0) * bpp);
    vxb::replacedata(image, out, newWidth, newHeight, image->format);
}

void ImageMipmaps(Image *image)
{
    if (!usable(image)) return;
    int count = 1, w = image->width, h = image->height;
    std::size_t total = vxb::levelbytes(w, h, image->format);
    while (w != 1 || h != 1) {
        w = std::max(w / 2, 1);
        h = std::max(h / 2, 1);
        count++;
        total += vxb::levelbytes(w, h, image->format);
    }
    if (image->mipmaps >= count) {
        TraceLog(LOG_WARNING, "IMAGE: Mipmaps already available");
        return;
    }
    auto *data = static_cast<unsigned char *>(std::realloc(image->data, total));
    if (!data) {
        TraceLog(LOG_WARNING, "IMAGE: Mipmaps required memory could not be allocated");
        return;
    }
    image->data = data;
    // Each new level is the previous one resized, starting from the base; levels the image
    // already has stay as they are.
    Image work = ImageCopy(Image{data, image->width, image->height, 1, image->format});
    unsigned char *next = data;
    w = image->width;
    h = image->height;
    for (int i = 1; i < count; i++) {
        next += vxb::levelbytes(w, h, image->format);
        w = std::max(w / 2, 1);
        h = std::max(h / 2, 1);
        if (i < image->mipmaps) continue;
        ImageResize(&work, w, h);
        if (work.width == w && work.height == h) std::memcpy(next, work.data, vxb::levelbytes(w, h, image->format));
    }
    std::free(work.data);
    image->mipmaps = count;
}

void ImageDither(Image *image, int rBpp, int gBpp, int bBpp, int aBpp)
{
    if (!usable(image)) return;
    const int bits[4] = {rBpp, gBpp, bBpp, aBpp};
    for (int b : bits)
        if (b < 0 || b > 8) {
            TraceLog(LOG_WARNING, "IMAGE: Unsupported dithering bpps (R%iG%iB%iA%i)", rBpp, gBpp, bBpp, aBpp);
            return;
        }
    if (rBpp + gBpp + bBpp + aBpp > 16) {
        TraceLog(LOG_WARNING, "IMAGE: Unsupported dithering bpps (%ibpp), only 16bpp or lower modes supported",
                 rBpp + gBpp + bBpp + aBpp);
        return;
    }
    Color *px = vxb::loadcolours(*image);
    auto *out = static_cast<unsigned short *>(allocate(image->width, image->height, PIXELFORMAT_UNCOMPRESSED_R5G6B5));
    if (!px || !out) {
        std::free(px);
        std::free(out);
        return;
    }
    int format = 0;   // bits that match no layout give a layout of 0, as in raylib
    if (rBpp == 5 && gBpp == 6 && bBpp == 5 && aBpp == 0) format = PIXELFORMAT_UNCOMPRESSED_R5G6B5;
    else if (rBpp == 5 && gBpp == 5 && bBpp == 5 && aBpp == 1) format = PIXELFORMAT_UNCOMPRESSED_R5G5B5A1;
    else if (rBpp == 4 && gBpp == 4 && bBpp == 4 && aBpp == 4) format = PIXELFORMAT_UNCOMPRESSED_R4G4B4A4;
    else TraceLog(LOG_WARNING, "IMAGE: Unsupported dithered OpenGL internal format: %ibpp (R%iG%iB%iA%i)",
                  rBpp + gBpp + bBpp + aBpp, rBpp, gBpp, bBpp, aBpp);
    const int w = image->width, h = image->height;
    // Floyd-Steinberg: the truncation error of each colour channel goes 7/16 right, 3/16 down
    // left, 5/16 down and 1/16 down right; alpha is truncated only.
    auto spread = [](unsigned char &c, int error, float share) {
        c = static_cast<unsigned char>(std::min(c + static_cast<int>(static_cast<float>(error) * share / 16), 0xff));
    };
    for (int y = 0; y < h; y++)
        for (int x = 0; x < w; x++) {
            const std::size_t i = static_cast<std::size_t>(y) * w + x;
            const Color old = px[i];
            const Color now{static_cast<unsigned char>(old.r >> (8 - rBpp)), static_cast<unsigned char>(old.g >> (8 - gBpp)),
                            static_cast<unsigned char>(old.b >> (8 - bBpp)), static_cast<unsigned char>(old.a >> (8 - aBpp))};
            const int er = old.r - (now.r << (8 - rBpp)), eg = old.g - (now.g << (8 - gBpp)),
                      eb = old.b - (now.b << (8 - bBpp));
            px[i] = now;
            auto diffuse = [&](std::size_t k, float share) {
                spread(px[k].r, er, share);
                spread(px[k].g, eg, share);
                spread(px[k].b, eb, share);
            };
            if (x < w - 1) diffuse(i + 1, 7.0f);
            if (x > 0 && y < h - 1) diffuse(i + w - 1, 3.0f);
            if (y < h - 1) diffuse(i + w, 5.0f);
            if (x < w - 1 && y < h - 1) diffuse(i + w + 1, 1.0f);
            out[i] = static_cast<unsigned short>(now.r << (gBpp + bBpp + aBpp) | now.g << (bBpp + aBpp) | now.b << aBpp | now.a);
        }
    std::free(px);
    vxb::replacedata(image, out, w, h, format);
}

//------------------------------------------------------------------------------------
// Alpha
//------------------------------------------------------------------------------------
Rectangle GetImageAlphaBorder(Image image, float threshold)
{
    Color *px = vxb::loadcolours(image);
    if (!px) return Rectangle{};
    const unsigned char limit = vxb::tobyte(threshold * 255.0f);
    int x0 = image.width, x1 = -1, y0 = image.height, y1 = -1;
    for (int y = 0; y < image.height; y++)
        for (int x = 0; x < image.width; x++)
            if (px[static_cast<std::size_t>(y) * image.width + x].a > limit) {
                x0 = std::min(x0, x);
                x1 = std::max(x1, x);
                y0 = std::min(y0, y);
                y1 = std::max(y1, y);
            }
    std::free(px);
    if (x1 < 0) return Rectangle{};
    return Rectangle{static_cast<float>(x0), static_cast<float>(y0), static_cast<float>(x1 + 1 - x0),
                     static_cast<float>(y1 + 1 - y0)};
}

void ImageAlphaCrop(Image *image, float threshold)
{
    if (!usable(image)) return;
    const Rectangle crop = GetImageAlphaBorder(*image, threshold);
    if (static_cast<int>(crop.width) != 0 && static_cast<int>(crop.height) != 0) ImageCrop(image, crop);
}

void ImageAlphaClear(Image *image, Color color, float threshold)
{
    if (!usable(image)) return;
    unsigned char *p = bytes(*image);
    const std::size_t n = count(*image);
    const int f = image->format, bpp = vxb::pixelbytes(f);
    switch (f) {
    case PIXELFORMAT_UNCOMPRESSED_GRAY_ALPHA: {
        // The grey takes the colour's red, as in raylib.
        const unsigned char limit = vxb::tobyte(threshold * 255.0f);
        for (std::size_t i = 0; i < n; i++)
            if (p[2 * i + 1] <= limit) {
                p[2 * i] = color.r;
                p[2 * i + 1] = color.a;
            }
        break;
    }
    case PIXELFORMAT_UNCOMPRESSED_R8G8B8A8: {
        const unsigned char limit = vxb::tobyte(threshold * 255.0f);
        for (std::size_t i = 0; i < n; i++)
            if (p[4 * i + 3] <= limit) std::memcpy(p + 4 * i, &color, 4);
        break;
    }
    case PIXELFORMAT_UNCOMPRESSED_R5G5B5A1:
    case PIXELFORMAT_UNCOMPRESSED_R4G4B4A4: {
        // The one-bit alpha counts as cleared below a threshold of one half; the new pixel's
        // alpha bit is set from 128 on.
        const bool onebit = f == PIXELFORMAT_UNCOMPRESSED_R5G5B5A1;
        const unsigned limit = onebit ? (threshold < 0.5f ? 0u : 1u) : vxb::tobyte(threshold * 15.0f);
        unsigned short fill;
        vxb::putcolour(reinterpret_cast<unsigned char *>(&fill), color, f);
        if (onebit) fill = static_cast<unsigned short>((fill & ~1u) | (color.a < 128 ? 0u : 1u));
        for (std::size_t i = 0; i < n; i++) {
            unsigned short v;
            std::memcpy(&v, p + 2 * i, 2);
            if ((v & (onebit ? 1u : 15u)) <= limit) std::memcpy(p + 2 * i, &fill, 2);
        }
        break;
    }
    case PIXELFORMAT_UNCOMPRESSED_R32G32B32A32:
    case PIXELFORMAT_UNCOMPRESSED_R16G16B16A16:
        for (std::size_t i = 0; i < n; i++)
            if (getfloat(p + i * bpp, f, 3) <= threshold) vxb::putcolour(p + i * bpp, color, f);
        break;
    default: break;   // a layout without alpha has nothing to clear
    }
}

void ImageAlphaMask(Image *image, Image alphaMask)
{
    if (!usable(image) || !workable(alphaMask)) return;
    if (image->width != alphaMask.width || image->height != alphaMask.height) {
        TraceLog(LOG_WARNING, "IMAGE: Alpha mask must be same size as image");
        return;
    }
    Image mask = ImageCopy(alphaMask);
    ImageFormat(&mask, PIXELFORMAT_UNCOMPRESSED_GRAYSCALE);
    if (!mask.data || mask.format != PIXELFORMAT_UNCOMPRESSED_GRAYSCALE) {
        std::free(mask.data);
        return;
    }
    const std::size_t n = count(*image);
    if (image->format == PIXELFORMAT_UNCOMPRESSED_GRAYSCALE) {
        // A grayscale image gains an alpha channel.
        auto *out = static_cast<unsigned char *>(allocate(image->width, image->height, PIXELFORMAT_UNCOMPRESSED_GRAY_ALPHA));
        if (out) {
            for (std::size_t i = 0; i < n; i++) {
                out[2 * i] = bytes(*image)[i];
                out[2 * i + 1] = bytes(mask)[i];
            }
            vxb::replacedata(image, out, image->width, image->height, PIXELFORMAT_UNCOMPRESSED_GRAY_ALPHA);
        }
    } else {
        // Any other image becomes RGBA8.
        ImageFormat(image, PIXELFORMAT_UNCOMPRESSED_R8G8B8A8);
        if (image->format == PIXELFORMAT_UNCOMPRESSED_R8G8B8A8)
            for (std::size_t i = 0; i < n; i++) bytes(*image)[4 * i + 3] = bytes(mask)[i];
    }
    std::free(mask.data);
}

void ImageAlphaPremultiply(Image *image)
{
    eachcolour(image, [](Color &c) {
        if (c.a == 0) c.r = c.g = c.b = 0;
        else if (c.a < 255) {
            const float a = static_cast<float>(c.a) / 255.0f;
            c.r = vxb::tobyte(static_cast<float>(c.r) * a);
            c.g = vxb::tobyte(static_cast<float>(c.g) * a);
            c.b = vxb::tobyte(static_cast<float>(c.b) * a);
        }
    });
}

//------------------------------------------------------------------------------------
// Filters
//------------------------------------------------------------------------------------
void ImageBlurGaussian(Image *image, int blurSize)
{
    if (!usable(image) || blurSize < 0) return;
    ImageAlphaPremultiply(image);
    Color *px = vxb::loadcolours(*image);
    if (!px) return;
    const int w = image->width, h = image->height;
    const std::size_t n = count(*image);
    std::vector<Vector4> a(n), b(n);
    for (std::size_t i = 0; i < n; i++)
        a[i] = Vector4{static_cast<float>(px[i].r), static_cast<float>(px[i].g), static_cast<float>(px[i].b),
                       static_cast<float>(px[i].a)};
    // A box blur along rows then columns, four times over, tends to a gaussian. The window is
    // blurSize pixels to each side, as much of it as lies inside the image; the sums run as
    // raylib's do, one pixel in and one out per step.
    auto add = [](Vector4 &s, const Vector4 &v, float sign) {
        s.x += sign * v.x;
        s.y += sign * v.y;
        s.z += sign * v.z;
        s.w += sign * v.w;
    };
    auto pass = [&](std::vector<Vector4> &from, std::vector<Vector4> &to, int lines, int length, std::size_t step,
                    std::size_t linestep, bool truncate) {
        for (int line = 0; line < lines; line++) {
            const std::size_t base = static_cast<std::size_t>(line) * linestep;
            Vector4 sum{0, 0, 0, 0};
            int size = std::min(blurSize, length);
            for (int i = 0; i < size; i++) add(sum, from[base + i * step], 1.0f);
            for (int i = 0; i < length; i++) {
                if (i - blurSize - 1 >= 0) {
                    // Subtracting, as raylib does, rather than adding a negated value.
                    const Vector4 &v = from[base + static_cast<std::size_t>(i - blurSize - 1) * step];
                    sum.x -= v.x;
                    sum.y -= v.y;
                    sum.z -= v.z;
                    sum.w -= v.w;
                    size--;
                }
                if (static_cast<long long>(i) + blurSize < length) {
                    add(sum, from[base + static_cast<std::size_t>(i + blurSize) * step], 1.0f);
                    size++;
                }
                const float k = static_cast<float>(size);
                Vector4 &o = to[base + static_cast<std::size_t>(i) * step];
                o = Vector4{sum.x / k, sum.y / k, sum.z / k, sum.w / k};
                if (truncate) o = Vector4{static_cast<float>(vxb::tobyte(o.x)), static_cast<float>(vxb::tobyte(o.y)),
                                          static_cast<float>(vxb::tobyte(o.z)), static_cast<float>(vxb::tobyte(o.w))};
            }
        }
    };
    for (int k = 0; k < 4; k++) {
        pass(a, b, h, w, 1, static_cast<std::size_t>(w), false);
        pass(b, a, w, h, static_cast<std::size_t>(w), 1, true);
    }
    // Alpha divided out again.
    for (std::size_t i = 0; i < n; i++) {
        const Vector4 &v = a[i];
        if (v.w == 0.0f) px[i] = Color{0, 0, 0, 0};
        else if (v.w <= 255.0f) {
            const float alpha = v.w / 255.0f;
            px[i] = Color{vxb::tobyte(v.x / alpha), vxb::tobyte(v.y / alpha), vxb::tobyte(v.z / alpha), vxb::tobyte(v.w)};
        }
    }
    vxb::adoptcolours(image, px, w, h);
}

void ImageKernelConvolution(Image *image, const float *kernel, int kernelSize)
{
    if (!usable(image) || !kernel || kernelSize < 0) return;
    const int side = static_cast<int>(std::sqrt(static_cast<float>(kernelSize)));
    if (side * side != kernelSize) {
        TraceLog(LOG_WARNING, "IMAGE: Convolution kernel must be square to be applied");
        return;
    }
    Color *px = vxb::loadcolours(*image);
    if (!px) return;
    const int w = image->width, h = image->height;
    std::vector<Color> out(count(*image));
    // The kernel's centre is at side/2 on both axes; a neighbour outside the image counts as
    // transparent black. Terms are summed in the kernel's order.
    const int from = -side / 2, to = side % 2 == 0 ? side / 2 : side / 2 + 1;
    for (int y = 0; y < h; y++)
        for (int x = 0; x < w; x++) {
            float sum[4] = {0, 0, 0, 0};
            for (int ky = from; ky < to; ky++)
                for (int kx = from; kx < to; kx++) {
                    const long long sy = 0LL + y + ky, sx = 0LL + x + kx;
                    if (sy < 0 || sy >= h || sx < 0 || sx >= w) continue;
                    const float k = kernel[(ky + side / 2) * side + (kx + side / 2)];
                    const Color &c = px[sy * w + sx];
                    sum[0] += static_cast<float>(c.r) / 255.0f * k;
                    sum[1] += static_cast<float>(c.g) / 255.0f * k;
                    sum[2] += static_cast<float>(c.b) / 255.0f * k;
                    sum[3] += static_cast<float>(c.a) / 255.0f * k;
                }
            for (int i = 0; i < 3; i++) sum[i] = std::clamp(sum[i], 0.0f, 1.0f);
            out[static_cast<std::size_t>(y) * w + x] = Color{vxb::tobyte(sum[0] * 255.0f), vxb::tobyte(sum[1] * 255.0f),
                                                             vxb::tobyte(sum[2] * 255.0f), vxb::tobyte(sum[3] * 255.0f)};
        }
    std::memcpy(px, out.data(), out.size() * sizeof(Color));
    vxb::adoptcolours(image, px, w, h);
}

//------------------------------------------------------------------------------------
// Flips and rotations
//------------------------------------------------------------------------------------
namespace {

// Moves every pixel of the base level to where at(x, y) puts it in an image of w x h.
template <class F> void remap(Image *image, int w, int h, F at)
{
    if (!usable(image)) return;
    const int bpp = vxb::pixelbytes(image->format);
    auto *out = static_cast<unsigned char *>(allocate(w, h, image->format));
    if (!out) return;
    for (int y = 0; y < image->height; y++)
        for (int x = 0; x < image->width; x++)
            std::memcpy(out + at(x, y) * bpp, bytes(*image) + (static_cast<std::size_t>(y) * image->width + x) * bpp, bpp);
    vxb::replacedata(image, out, w, h, image->format);
}

} // namespace

void ImageFlipVertical(Image *image)
{
    if (!usable(image)) return;
    const std::size_t w = image->width, h = image->height;
    remap(image, image->width, image->height, [w, h](std::size_t x, std::size_t y) { return (h - 1 - y) * w + x; });
}

void ImageFlipHorizontal(Image *image)
{
    if (!usable(image)) return;
    const std::size_t w = image->width;
    remap(image, image->width, image->height, [w](std::size_t x, std::size_t y) { return y * w + (w - 1 - x); });
}

void ImageRotateCW(Image *image)
{
    if (!usable(image)) return;
    const std::size_t h = image->height;
    remap(image, image->height, image->width, [h](std::size_t x, std::size_t y) { return x * h + (h - 1 - y); });
}

void ImageRotateCCW(Image *image)
{
    if (!usable(image)) return;
    const std::size_t w = image->width, h = image->height;
    remap(image, image->height, image->width, [w, h](std::size_t x, std::size_t y) { return (w - 1 - x) * h + y; });
}

void ImageRotate(Image *image, int degrees)
{
    if (!usable(image)) return;
    const float rad = static_cast<float>(degrees) * PI / 180.0f;
    const float s = std::sin(rad), c = std::cos(rad);
    const int sw = image->width, sh = image->height, f = image->format;
    // The new size holds the whole rotated image; the corners outside it are transparent black.
    const int w = vxb::toint(std::fabs(sw * c) + std::fabs(sh * s));
    const int h = vxb::toint(std::fabs(sh * c) + std::fabs(sw * s));
    auto *out = static_cast<unsigned char *>(allocate(w, h, f, true));
    if (!out) return;
    const int bpp = vxb::pixelbytes(f), floatsn = floatchannels(f);
    const unsigned char *in = bytes(*image);
    for (int y = 0; y < h; y++)
        for (int x = 0; x < w; x++) {
            const float ox = ((x - w / 2.0f) * c + (y - h / 2.0f) * s) + sw / 2.0f;
            const float oy = ((y - h / 2.0f) * c - (x - w / 2.0f) * s) + sh / 2.0f;
            if (!(ox >= 0 && ox < sw && oy >= 0 && oy < sh)) continue;
            // Bilinear between the four source pixels around the point.
            const int x1 = static_cast<int>(std::floor(ox)), y1 = static_cast<int>(std::floor(oy));
            const int x2 = std::min(x1 + 1, sw - 1), y2 = std::min(y1 + 1, sh - 1);
            const float px = ox - x1, py = oy - y1;
            const unsigned char *p[4] = {in + (static_cast<std::size_t>(y1) * sw + x1) * bpp,
                                         in + (static_cast<std::size_t>(y1) * sw + x2) * bpp,
                                         in + (static_cast<std::size_t>(y2) * sw + x1) * bpp,
                                         in + (static_cast<std::size_t>(y2) * sw + x2) * bpp};
            auto mix = [px, py](float f1, float f2, float f3, float f4) {
                return f1 * (1 - px) * (1 - py) + f2 * px * (1 - py) + f3 * (1 - px) * py + f4 * px * py;
            };
            unsigned char *o = out + (static_cast<std::size_t>(y) * w + x) * bpp;
            if (eightbit(f)) {
                for (int i = 0; i < bpp; i++) o[i] = vxb::tobyte(mix(p[0][i], p[1][i], p[2][i], p[3][i]));
            } else if (floatsn) {
                // Float channels are mixed as floats (raylib mixes their bytes).
                for (int i = 0; i < floatsn; i++)
                    setfloat(o, f, i, mix(getfloat(p[0], f, i), getfloat(p[1], f, i), getfloat(p[2], f, i), getfloat(p[3], f, i)));
            } else {
                // Packed fields are mixed as fields.
                Vector4 v[4];
                for (int i = 0; i < 4; i++) v[i] = vxb::normalat(p[i], f);
                vxb::putnormal(o,
                               Vector4{mix(v[0].x, v[1].x, v[2].x, v[3].x), mix(v[0].y, v[1].y, v[2].y, v[3].y),
                                       mix(v[0].z, v[1].z, v[2].z, v[3].z), mix(v[0].w, v[1].w, v[2].w, v[3].w)},
                               f);
            }
        }
    vxb::replacedata(image, out, w, h, f);
}

//------------------------------------------------------------------------------------
// Colours
//------------------------------------------------------------------------------------
void ImageColorTint(Image *image, Color color)
{
    eachcolour(image, [color](Color &c) {
        c = Color{static_cast<unsigned char>(c.r * color.r / 255), static_cast<unsigned char>(c.g * color.g / 255),
                  static_cast<unsigned char>(c.b * color.b / 255), static_cast<unsigned char>(c.a * color.a / 255)};
    });
}

void ImageColorInvert(Image *image)
{
    eachcolour(image, [](Color &c) {
        c.r = static_cast<unsigned char>(255 - c.r);
        c.g = static_cast<unsigned char>(255 - c.g);
        c.b = static_cast<unsigned char>(255 - c.b);
    });
}

void ImageColorGrayscale(Image *image) { ImageFormat(image, PIXELFORMAT_UNCOMPRESSED_GRAYSCALE); }

void ImageColorContrast(Image *image, float contrast)
{
    // contrast from -100 to 100; the channels move away from (or toward) the middle grey.
    contrast = std::clamp(contrast, -100.0f, 100.0f);
    contrast = (100.0f + contrast) / 100.0f;
    contrast *= contrast;
    eachcolour(image, [contrast](Color &c) {
        for (unsigned char *ch : {&c.r, &c.g, &c.b}) {
            float v = static_cast<float>(*ch) / 255.0f;
            v = ((v - 0.5f) * contrast + 0.5f) * 255;
            *ch = vxb::tobyte(v);
        }
    });
}

void ImageColorBrightness(Image *image, int brightness)
{
    brightness = std::clamp(brightness, -255, 255);
    eachcolour(image, [brightness](Color &c) {
        // A channel pushed below 0 comes out as 1, as in raylib.
        for (unsigned char *ch : {&c.r, &c.g, &c.b}) {
            const int v = *ch + brightness;
            *ch = static_cast<unsigned char>(v < 0 ? 1 : v > 255 ? 255 : v);
        }
    });
}

void ImageColorReplace(Image *image, Color color, Color replace)
{
    eachcolour(image, [color, replace](Color &c) {
        if (c.r == color.r && c.g == color.g && c.b == color.b && c.a == color.a) c = replace;
    });
}

Color *LoadImageColors(Image image) { return vxb::loadcolours(image); }

Color *LoadImagePalette(Image image, int maxPaletteSize, int *colorCount)
{
    if (colorCount) *colorCount = 0;
    if (maxPaletteSize <= 0 || !colorCount) return nullptr;
    Color *px = vxb::loadcolours(image);
    if (!px) return nullptr;
    const std::size_t n = count(image);
    // No more entries than the image has pixels, whatever the size asked (a caller reads only
    // colorCount of them).
    const std::size_t room = std::min(static_cast<std::size_t>(maxPaletteSize), std::max<std::size_t>(n, 1));
    auto *palette = static_cast<Color *>(std::calloc(room, sizeof(Color)));
    int found = 0;
    // Distinct colours that are not wholly transparent, in the order of first appearance; a
    // hash set knows which were seen.
    std::unordered_set<std::uint32_t> seen;
    for (std::size_t i = 0; palette && i < n && found < maxPaletteSize; i++) {
        const Color c = px[i];
        if (c.a == 0) continue;
        const std::uint32_t key = std::uint32_t(c.r) | std::uint32_t(c.g) << 8 | std::uint32_t(c.b) << 16 | std::uint32_t(c.a) << 24;
        if (!seen.insert(key).second) continue;
        palette[found++] = c;
        if (found >= maxPaletteSize) TraceLog(LOG_WARNING, "IMAGE: Palette is greater than %i colors", maxPaletteSize);
    }
    std::free(px);
    *colorCount = found;
    return palette;
}

void UnloadImageColors(Color *colors) { std::free(colors); }

void UnloadImagePalette(Color *colors) { std::free(colors); }

Color GetImageColor(Image image, int x, int y)
{
    if (!workable(image) || x < 0 || x >= image.width || y < 0 || y >= image.height) {
        TraceLog(LOG_WARNING, "Requested image pixel (%i, %i) out of bounds", x, y);
        return Color{0, 0, 0, 0};
    }
    return vxb::colourat(bytes(image) + (static_cast<std::size_t>(y) * image.width + x) * vxb::pixelbytes(image.format),
                         image.format);
}
