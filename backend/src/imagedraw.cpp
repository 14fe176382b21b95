// Image drawing: pixels, lines, circles, rectangles, triangles and other images drawn into an
// image in main memory, in any uncompressed layout, with raylib's integer rasterisation (its
// pixels, not SDL's). Not recorded (an image is no frame); no SDL.
#include "internal.hpp"
#include "pixels.hpp"

#include <algorithm>
#include <climits>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <cstring>

namespace {

using vxb::toint;

unsigned char *bytes(const Image &img) { return static_cast<unsigned char *>(img.data); }

bool usable(const Image *image) { return image && vxb::workable(*image); }

void pixel(Image *dst, long long x, long long y, Color color)
{
    if (!usable(dst) || x < 0 || x >= dst->width || y < 0 || y >= dst->height) return;
    vxb::putcolour(bytes(*dst) + (static_cast<std::size_t>(y) * dst->width + x) * vxb::pixelbytes(dst->format), color,
                   dst->format);
}

// The line of ImageDrawLine: 16.16 fixed-point steps along the longer axis, its last pixel
// left out. Only the steps that can land inside the image are walked.
void line(Image *dst, long long x0, long long y0, long long x1, long long y1, Color color)
{
    if (!usable(dst)) return;
    long long shortlen = y1 - y0, longlen = x1 - x0;
    const bool ylonger = std::llabs(shortlen) > std::llabs(longlen);
    if (ylonger) std::swap(shortlen, longlen);
    const long long steps = std::llabs(longlen), sign = longlen < 0 ? -1 : 1;
    const long long inc = steps == 0 ? 0 : shortlen * 65536 / steps;
    // Along the longer axis the pixel is start + k * sign: keep k where that is inside.
    const long long start = ylonger ? y0 : x0, size = ylonger ? dst->height : dst->width;
    long long first = 0, last = steps - 1;
    if (sign > 0) {
        first = std::max(first, -start);
        last = std::min(last, size - 1 - start);
    } else {
        first = std::max(first, start - (size - 1));
        last = std::min(last, start);
    }
    for (long long k = first; k <= last; k++) {
        const long long along = k * sign, across = (k * inc) >> 16;
        if (ylonger) pixel(dst, x0 + across, y0 + along, color);
        else pixel(dst, x0 + along, y0 + across, color);
    }
}

// Where the line from (a1, b1) to (a2, b2) has its first coordinate in 0 .. size - 1: the range
// of its second there, widened by two for the rounding of its steps. False where it has none.
bool acrossrange(long long a1, long long b1, long long a2, long long b2, long long size, long long *lo, long long *hi)
{
    double t0 = 0, t1 = 1;
    const double da = static_cast<double>(a2 - a1);
    if (da == 0) {
        if (a1 < 0 || a1 >= size) return false;
    } else {
        double ta = -static_cast<double>(a1) / da, tb = (static_cast<double>(size - 1) - static_cast<double>(a1)) / da;
        if (ta > tb) std::swap(ta, tb);
        t0 = std::max(t0, ta);
        t1 = std::min(t1, tb);
        if (t0 > t1) return false;
    }
    const double db = static_cast<double>(b2 - b1);
    const double ba = static_cast<double>(b1) + t0 * db, bb = static_cast<double>(b1) + t1 * db;
    *lo = static_cast<long long>(std::floor(std::min(ba, bb))) - 2;
    *hi = static_cast<long long>(std::ceil(std::max(ba, bb))) + 2;
    return true;
}

// The rectangle of ImageDrawRectangleRec. Its first pixel is always drawn when its corner lies
// inside the image and its far edge past 0, even at a size of 0, as in raylib.
void fill(Image *dst, Rectangle rec, Color color)
{
    if (!usable(dst)) return;
    if (std::isnan(rec.x) || std::isnan(rec.y) || std::isnan(rec.width) || std::isnan(rec.height)) return;
    if (rec.x < 0) { rec.width += rec.x; rec.x = 0; }
    if (rec.y < 0) { rec.height += rec.y; rec.y = 0; }
    if (rec.width < 0) rec.width = 0;
    if (rec.height < 0) rec.height = 0;
    if (rec.x + rec.width >= dst->width) rec.width = dst->width - rec.x;
    if (rec.y + rec.height >= dst->height) rec.height = dst->height - rec.y;
    if (rec.x >= dst->width || rec.y >= dst->height) return;
    if (rec.x + rec.width <= 0 || rec.y + rec.height <= 0) return;
    const int sx = toint(rec.x), sy = toint(rec.y), w = toint(rec.width), h = toint(rec.height);
    const int bpp = vxb::pixelbytes(dst->format);
    pixel(dst, sx, sy, color);
    unsigned char *first = bytes(*dst) + (static_cast<std::size_t>(sy) * dst->width + sx) * bpp;
    for (int x = 1; x < w; x++) std::memcpy(first + static_cast<std::size_t>(x) * bpp, first, bpp);
    for (int y = 1; y < h; y++)
        std::memcpy(first + static_cast<std::size_t>(y) * dst->width * bpp, first, static_cast<std::size_t>(w) * bpp);
}

void fillint(Image *dst, long long x, long long y, long long w, long long h, Color color)
{
    fill(dst, Rectangle{static_cast<float>(x), static_cast<float>(y), static_cast<float>(w), static_cast<float>(h)},
         color);
}

// Midpoint circle: calls out(x, y) for each step of the first octant.
template <class F> void octant(long long radius, F out)
{
    long long x = 0, y = radius, d = 3 - 2 * radius;
    while (y >= x) {
        out(x, y);
        x++;
        if (d > 0) {
            y--;
            d += 4 * (x - y) + 10;
        } else {
            d += 4 * x + 6;
        }
    }
}

// The same steps without the walk, for radii whose walk would dwarf the image. After the first,
// the walk keeps d = 2x^2 + 8x + 2y^2 - 6y + 3 + 4r - 2r^2 and lowers y when d > 0, so the y of
// step x > 0 is the largest y whose d at step x - 1 is at most 0.
class steps {
public:
    explicit steps(long long radius) : r(radius)
    {
        // The last step is the largest x whose y is still at least x.
        long long a = 0, b = r;
        while (a < b) {
            const long long m = a + (b - a + 1) / 2;
            if (y(m) >= m) a = m;
            else b = m - 1;
        }
        last = a;
    }
    long long last = 0;

    long long y(long long x) const
    {
        if (x == 0) return r;
        const long long p = x - 1;
        // The largest y with 2y^2 - 6y <= bound, near its real root, then settled exactly.
        const __int128 bound = __int128(2) * r * r - 4 * __int128(r) - 3 - __int128(2) * p * p - 8 * __int128(p);
        const long double root = (6 + std::sqrt(std::max<long double>(0, 36 + 8 * static_cast<long double>(bound)))) / 4;
        long long v = static_cast<long long>(root);
        auto ok = [&](long long t) { return __int128(2) * t * t - 6 * __int128(t) <= bound; };
        while (v > 0 && !ok(v)) v--;
        while (ok(v + 1)) v++;
        return v;
    }
    // The steps 0 .. last whose y is k: lo .. hi.
    bool run(long long k, long long *lo, long long *hi) const
    {
        *lo = first([&](long long x) { return y(x) <= k; });
        *hi = first([&](long long x) { return y(x) < k; }) - 1;
        return *lo <= *hi;
    }

private:
    long long r;
    // The first step in 0 .. last + 1 where a condition that then holds for good begins.
    template <class F> long long first(F holds) const
    {
        long long a = 0, b = last + 1;
        while (a < b) {
            const long long m = a + (b - a) / 2;
            if (holds(m)) b = m;
            else a = m + 1;
        }
        return a;
    }
};

// A walk of the octant costs the radius; beyond the image's own size the rows are cheaper.
bool walkable(const Image *dst, long long radius) { return radius < 64 + 2LL * (dst->width + dst->height); }

// The edge functions of a triangle, as raylib sets them up: steps truncated to integers,
// reversed for a clockwise triangle, evaluated at the top-left of the bounding box.
struct edges {
    int xmin, ymin, xmax, ymax;
    long long xstep[3], ystep[3], row[3];
};

bool finite(Vector2 a, Vector2 b, Vector2 c)
{
    return std::isfinite(a.x) && std::isfinite(a.y) && std::isfinite(b.x) && std::isfinite(b.y) && std::isfinite(c.x) &&
           std::isfinite(c.y);
}

edges setup(const Image *dst, Vector2 v1, Vector2 v2, Vector2 v3)
{
    edges e{};
    e.xmin = std::max(0, toint(std::min({v1.x, v2.x, v3.x})));
    e.ymin = std::max(0, toint(std::min({v1.y, v2.y, v3.y})));
    e.xmax = std::min(dst->width, toint(std::max({v1.x, v2.x, v3.x})));
    e.ymax = std::min(dst->height, toint(std::max({v1.y, v2.y, v3.y})));
    const bool back = (v2.x - v1.x) * (v3.y - v1.y) - (v3.x - v1.x) * (v2.y - v1.y) > 0;
    const Vector2 from[3] = {v2, v3, v1}, to[3] = {v3, v1, v2};
    for (int i = 0; i < 3; i++) {
        e.xstep[i] = toint(to[i].y - from[i].y);
        e.ystep[i] = toint(from[i].x - to[i].x);
        if (back) {
            e.xstep[i] = -e.xstep[i];
            e.ystep[i] = -e.ystep[i];
        }
        e.row[i] = toint((e.xmin - from[i].x) * static_cast<float>(e.xstep[i]) +
                         static_cast<float>(e.ystep[i]) * (e.ymin - from[i].y));
    }
    return e;
}

// Calls in(x, y, w) for every pixel of the bounding box whose three edge values are >= 0.
template <class F> void raster(const edges &e, F in)
{
    long long row[3] = {e.row[0], e.row[1], e.row[2]};
    for (int y = e.ymin; y <= e.ymax; y++) {
        long long w[3] = {row[0], row[1], row[2]};
        for (int x = e.xmin; x <= e.xmax; x++) {
            if (w[0] >= 0 && w[1] >= 0 && w[2] >= 0) in(x, y, w);
            for (int i = 0; i < 3; i++) w[i] += e.xstep[i];
        }
        for (int i = 0; i < 3; i++) row[i] += e.ystep[i];
    }
}

bool opaquelayout(int format)
{
    switch (format) {
    case PIXELFORMAT_UNCOMPRESSED_GRAYSCALE:
    case PIXELFORMAT_UNCOMPRESSED_R5G6B5:
    case PIXELFORMAT_UNCOMPRESSED_R8G8B8:
    case PIXELFORMAT_UNCOMPRESSED_R32:
    case PIXELFORMAT_UNCOMPRESSED_R32G32B32:
    case PIXELFORMAT_UNCOMPRESSED_R16:
    case PIXELFORMAT_UNCOMPRESSED_R16G16B16: return true;
    default: return false;
    }
}

} // namespace

void ImageClearBackground(Image *dst, Color color)
{
    if (!usable(dst)) return;
    const int bpp = vxb::pixelbytes(dst->format);
    unsigned char *p = bytes(*dst);
    vxb::putcolour(p, color, dst->format);
    const std::size_t n = static_cast<std::size_t>(dst->width) * dst->height;
    for (std::size_t i = 1; i < n; i++) std::memcpy(p + i * bpp, p, bpp);
}

void ImageDrawPixel(Image *dst, int posX, int posY, Color color) { pixel(dst, posX, posY, color); }

void ImageDrawPixelV(Image *dst, Vector2 position, Color color)
{
    pixel(dst, toint(position.x), toint(position.y), color);
}

void ImageDrawLine(Image *dst, int startPosX, int startPosY, int endPosX, int endPosY, Color color)
{
    line(dst, startPosX, startPosY, endPosX, endPosY, color);
}

void ImageDrawLineV(Image *dst, Vector2 start, Vector2 end, Color color)
{
    // Ends rounded by adding one half and truncating toward zero.
    line(dst, toint(start.x + 0.5f), toint(start.y + 0.5f), toint(end.x + 0.5f), toint(end.y + 0.5f), color);
}

void ImageDrawLineEx(Image *dst, Vector2 start, Vector2 end, int thick, Color color)
{
    if (!usable(dst)) return;
    const long long x1 = toint(start.x + 0.5f), y1 = toint(start.y + 0.5f);
    const long long x2 = toint(end.x + 0.5f), y2 = toint(end.y + 0.5f);
    const long long dx = x2 - x1, dy = y2 - y1;
    line(dst, x1, y1, x2, y2, color);
    // Parallel copies on both sides, across the shorter axis: (thick - 1) / 2 of them, stretched
    // by the slope (integer arithmetic throughout; ends 2^32 apart square past 64 bits, so the
    // square is summed in double, which is exact where raylib's int sum is, and the length is
    // kept in 64 bits).
    const long long len = static_cast<long long>(std::sqrt(static_cast<float>(static_cast<double>(dx) * dx + static_cast<double>(dy) * dy)));
    const bool horizontal = dx != 0 && std::llabs(dy / dx) < 1;
    if (!horizontal && dy == 0) return;
    const long long d = 2 * std::llabs(horizontal ? dx : dy), t = thick - 1LL;
    long long n = t <= 0 ? 0
                  : t <= LLONG_MAX / std::max(len, 1LL) ? t * len / d
                                                        : static_cast<long long>(static_cast<long double>(t) * len / d);
    // Only the copies that cross the image are drawn: those whose shift brings the rows (or
    // columns) the centre line takes inside the image into it.
    long long lo, hi;
    const bool in = horizontal ? acrossrange(x1, y1, x2, y2, dst->width, &lo, &hi)
                               : acrossrange(y1, x1, y2, x2, dst->height, &lo, &hi);
    if (!in) return;
    const long long size = horizontal ? dst->height : dst->width;
    for (int side : {-1, 1}) {
        // Copy i covers lo + side * i .. hi + side * i.
        const long long from = std::max(1LL, side < 0 ? lo - (size - 1) : -hi);
        const long long to = std::min(n, side < 0 ? hi : size - 1 - lo);
        for (long long i = from; i <= to; i++) {
            if (horizontal) line(dst, x1, y1 + side * i, x2, y2 + side * i, color);
            else line(dst, x1 + side * i, y1, x2 + side * i, y2, color);
        }
    }
}

void ImageDrawCircle(Image *dst, int centerX, int centerY, int radius, Color color)
{
    if (!usable(dst)) return;
    const long long cx = centerX, cy = centerY;
    // Spans of one pixel's height, 2x wide, from cx - x: the right end is open.
    auto spans = [&](long long x, long long y) {
        fillint(dst, cx - x, cy + y, x * 2, 1, color);
        fillint(dst, cx - x, cy - y, x * 2, 1, color);
        fillint(dst, cx - y, cy + x, y * 2, 1, color);
        fillint(dst, cx - y, cy - x, y * 2, 1, color);
    };
    if (walkable(dst, radius)) return octant(radius, spans);
    // Row by row: spans of one row are nested, so the widest of each kind covers them all.
    const steps st(radius);
    for (long long row = 0; row < dst->height; row++) {
        const long long k = std::llabs(row - cy);
        long long lo, hi;
        if (st.run(k, &lo, &hi)) fillint(dst, cx - hi, row, hi * 2, 1, color);
        if (k <= st.last) fillint(dst, cx - st.y(k), row, st.y(k) * 2, 1, color);
    }
}

void ImageDrawCircleV(Image *dst, Vector2 center, int radius, Color color)
{
    ImageDrawCircle(dst, toint(center.x), toint(center.y), radius, color);
}

void ImageDrawCircleLines(Image *dst, int centerX, int centerY, int radius, Color color)
{
    if (!usable(dst)) return;
    const long long cx = centerX, cy = centerY;
    if (walkable(dst, radius)) {
        octant(radius, [&](long long x, long long y) {
            pixel(dst, cx + x, cy + y, color);
            pixel(dst, cx - x, cy + y, color);
            pixel(dst, cx + x, cy - y, color);
            pixel(dst, cx - x, cy - y, color);
            pixel(dst, cx + y, cy + x, color);
            pixel(dst, cx - y, cy + x, color);
            pixel(dst, cx + y, cy - x, color);
            pixel(dst, cx - y, cy - x, color);
        });
        return;
    }
    // Row by row: the steps whose y is the row's distance from the centre give the columns
    // cx +- x, the step whose x is that distance gives cx +- y; only columns inside are walked.
    const steps st(radius);
    const long long w = dst->width;
    auto columns = [&](long long row, long long lo, long long hi) {
        for (long long x = std::max(lo, -cx); x <= std::min(hi, w - 1 - cx); x++) pixel(dst, cx + x, row, color);
        for (long long x = std::max(lo, cx - w + 1); x <= std::min(hi, cx); x++) pixel(dst, cx - x, row, color);
    };
    for (long long row = 0; row < dst->height; row++) {
        const long long k = std::llabs(row - cy);
        long long lo, hi;
        if (st.run(k, &lo, &hi)) columns(row, lo, hi);
        if (k <= st.last) columns(row, st.y(k), st.y(k));
    }
}

void ImageDrawCircleLinesV(Image *dst, Vector2 center, int radius, Color color)
{
    ImageDrawCircleLines(dst, toint(center.x), toint(center.y), radius, color);
}

void ImageDrawRectangle(Image *dst, int posX, int posY, int width, int height, Color color)
{
    fillint(dst, posX, posY, width, height, color);
}

void ImageDrawRectangleV(Image *dst, Vector2 position, Vector2 size, Color color)
{
    fillint(dst, toint(position.x), toint(position.y), toint(size.x), toint(size.y), color);
}

void ImageDrawRectangleRec(Image *dst, Rectangle rec, Color color) { fill(dst, rec, color); }

void ImageDrawRectangleLines(Image *dst, Rectangle rec, int thick, Color color)
{
    // Top and bottom bands the full width, the sides between them.
    const float t = static_cast<float>(thick), side = rec.height - static_cast<float>(2LL * thick);
    fillint(dst, toint(rec.x), toint(rec.y), toint(rec.width), thick, color);
    fillint(dst, toint(rec.x), toint(rec.y + t), thick, toint(side), color);
    fillint(dst, toint(rec.x + rec.width - t), toint(rec.y + t), thick, toint(side), color);
    fillint(dst, toint(rec.x), toint(rec.y + rec.height - t), toint(rec.width), thick, color);
}

void ImageDrawTriangle(Image *dst, Vector2 v1, Vector2 v2, Vector2 v3, Color color)
{
    if (!usable(dst) || !finite(v1, v2, v3)) return;   // raylib's integer conversions are undefined there
    raster(setup(dst, v1, v2, v3), [&](int x, int y, const long long *) { pixel(dst, x, y, color); });
}

void ImageDrawTriangleEx(Image *dst, Vector2 v1, Vector2 v2, Vector2 v3, Color c1, Color c2, Color c3)
{
    if (!usable(dst) || !finite(v1, v2, v3)) return;
    const edges e = setup(dst, v1, v2, v3);
    // The three weights are scaled to 0..255 by one factor, constant over the triangle.
    const float scale = 255.0f / static_cast<float>(e.row[0] + e.row[1] + e.row[2]);
    raster(e, [&](int x, int y, const long long *w) {
        // A weight past 255 (an edge pixel of truncated steps) wraps to its low byte, as the
        // conversion in raylib does on the usual platforms.
        auto weight = [scale](long long v) { return static_cast<unsigned char>(toint(static_cast<float>(v) * scale)); };
        const int a1 = weight(w[0]), a2 = weight(w[1]), a3 = weight(w[2]);
        auto ch = [&](unsigned char p, unsigned char q, unsigned char r) {
            return static_cast<unsigned char>((p * a1 + q * a2 + r * a3) / 255);
        };
        pixel(dst, x, y, Color{ch(c1.r, c2.r, c3.r), ch(c1.g, c2.g, c3.g), ch(c1.b, c2.b, c3.b), ch(c1.a, c2.a, c3.a)});
    });
}

void ImageDrawTriangleLines(Image *dst, Vector2 v1, Vector2 v2, Vector2 v3, Color color)
{
    line(dst, toint(v1.x), toint(v1.y), toint(v2.x), toint(v2.y), color);
    line(dst, toint(v2.x), toint(v2.y), toint(v3.x), toint(v3.y), color);
    line(dst, toint(v3.x), toint(v3.y), toint(v1.x), toint(v1.y), color);
}

void ImageDrawTriangleFan(Image *dst, Vector2 *points, int pointCount, Color color)
{
    if (!points) return;
    for (int i = 1; i < pointCount - 1; i++) ImageDrawTriangle(dst, points[0], points[i], points[i + 1], color);
}

void ImageDrawTriangleStrip(Image *dst, Vector2 *points, int pointCount, Color color)
{
    if (!points) return;
    for (int i = 2; i < pointCount; i++) {
        if (i % 2 == 0) ImageDrawTriangle(dst, points[i], points[i - 2], points[i - 1], color);
        else ImageDrawTriangle(dst, points[i], points[i - 1], points[i - 2], color);
    }
}

void ImageDraw(Image *dst, Image src, Rectangle srcRec, Rectangle dstRec, Color tint)
{
    if (!usable(dst) || !vxb::workable(src)) return;
    // The source rectangle is cut to the source image.
    if (srcRec.x < 0) { srcRec.width += srcRec.x; srcRec.x = 0; }
    if (srcRec.y < 0) { srcRec.height += srcRec.y; srcRec.y = 0; }
    if (srcRec.x + srcRec.width > src.width) srcRec.width = src.width - srcRec.x;
    if (srcRec.y + srcRec.height > src.height) srcRec.height = src.height - srcRec.y;
    // A destination of another size gets a resized copy of the source part, of which only what
    // lands in the destination image is computed (below).
    Image scaled{};
    const Image *from = &src;
    const Rectangle part = srcRec;
    const bool resized = toint(srcRec.width) != toint(dstRec.width) || toint(srcRec.height) != toint(dstRec.height);
    const int fullw = toint(dstRec.width), fullh = toint(dstRec.height);
    if (resized) {
        if (fullw <= 0 || fullh <= 0) return;
        srcRec = Rectangle{0, 0, static_cast<float>(fullw), static_cast<float>(fullh)};
    }
    // Then both are cut to the destination image.
    if (dstRec.x < 0) {
        srcRec.x -= dstRec.x;
        srcRec.width += dstRec.x;
        dstRec.x = 0;
    } else if (dstRec.x + srcRec.width > dst->width) srcRec.width = dst->width - dstRec.x;
    if (dstRec.y < 0) {
        srcRec.y -= dstRec.y;
        srcRec.height += dstRec.y;
        dstRec.y = 0;
    } else if (dstRec.y + srcRec.height > dst->height) srcRec.height = dst->height - dstRec.y;
    if (dst->width < srcRec.width) srcRec.width = static_cast<float>(dst->width);
    if (dst->height < srcRec.height) srcRec.height = static_cast<float>(dst->height);

    const int w = toint(srcRec.width), h = toint(srcRec.height), dx = toint(dstRec.x), dy = toint(dstRec.y);
    int sx = toint(srcRec.x), sy = toint(srcRec.y);
    const int fromw = resized ? fullw : from->width, fromh = resized ? fullh : from->height;
    const bool inside = w > 0 && h > 0 && sx >= 0 && sy >= 0 && dx >= 0 && dy >= 0 && 0LL + sx + w <= fromw &&
                        0LL + sy + h <= fromh && 0LL + dx + w <= dst->width && 0LL + dy + h <= dst->height;
    if (inside && resized) {
        scaled = ImageFromImage(src, part);
        if (!vxb::resizepart(&scaled, fullw, fullh, sx, sy, w, h)) {
            std::free(scaled.data);
            return;
        }
        from = &scaled;
        sx = sy = 0;
    }
    if (inside) {
        // An opaque layout under an opaque tint is copied without blending: the tint's colour
        // is then ignored, as in raylib.
        const bool blending = !(tint.a == 255 && opaquelayout(from->format));
        const int sb = vxb::pixelbytes(from->format), db = vxb::pixelbytes(dst->format);
        for (int y = 0; y < h; y++) {
            const unsigned char *ps = bytes(*from) + (static_cast<std::size_t>(sy + y) * from->width + sx) * sb;
            unsigned char *pd = bytes(*dst) + (static_cast<std::size_t>(dy + y) * dst->width + dx) * db;
            if (!blending && from->format == dst->format) {
                std::memcpy(pd, ps, static_cast<std::size_t>(w) * sb);
                continue;
            }
            for (int x = 0; x < w; x++, ps += sb, pd += db) {
                const Color c = vxb::blitcolour(ps, from->format);
                vxb::putcolour(pd, blending ? vxb::blend(vxb::blitcolour(pd, dst->format), c, tint) : c, dst->format);
            }
        }
    }
    std::free(scaled.data);
    // Both with levels below the base: the next level is drawn at half of every measure.
    if (dst->mipmaps > 1 && src.mipmaps > 1) {
        Image dlevel{bytes(*dst) + vxb::levelbytes(dst->width, dst->height, dst->format), dst->width / 2,
                     dst->height / 2, dst->mipmaps - 1, dst->format};
        Image slevel{bytes(src) + vxb::levelbytes(src.width, src.height, src.format), src.width / 2, src.height / 2,
                     src.mipmaps - 1, src.format};
        ImageDraw(&dlevel, slevel, Rectangle{srcRec.x / 2, srcRec.y / 2, srcRec.width / 2, srcRec.height / 2},
                  Rectangle{dstRec.x / 2, dstRec.y / 2, dstRec.width / 2, dstRec.height / 2}, tint);
    }
}
