// Image generation: new RGBA8 (or, for text, grayscale) images filled by rule. Every call is
// recorded, as image loading is; none touches SDL.
#include "internal.hpp"
#include "pixels.hpp"

#include <stb/stb_perlin.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <vector>

namespace {

// A new RGBA8 image with uninitialised pixels, or an empty Image when the size is not workable.
Image blankrgba(int width, int height)
{
    if (!vxb::fits(width, height, PIXELFORMAT_UNCOMPRESSED_R8G8B8A8)) {
        TraceLog(LOG_WARNING, "IMAGE: Failed to generate image of %i x %i pixels", width, height);
        return Image{};
    }
    void *data = std::malloc(vxb::levelbytes(width, height, PIXELFORMAT_UNCOMPRESSED_R8G8B8A8));
    if (!data) return Image{};
    return Image{data, width, height, 1, PIXELFORMAT_UNCOMPRESSED_R8G8B8A8};
}

Color *pixelsof(const Image &img) { return static_cast<Color *>(img.data); }

// outer weighted by factor, inner by the rest, each channel truncated.
Color mix(Color inner, Color outer, float factor)
{
    auto ch = [factor](unsigned char a, unsigned char b) {
        return vxb::tobyte(static_cast<float>(b) * factor + static_cast<float>(a) * (1.0f - factor));
    };
    return Color{ch(inner.r, outer.r), ch(inner.g, outer.g), ch(inner.b, outer.b), ch(inner.a, outer.a)};
}

// stb's noise repeats every 256 units on each axis, at every octave of a lacunarity of 2, so a
// far coordinate is taken back by whole periods (exactly, in floats) before stb converts it to int.
float nearperiod(float v) { return std::fabs(v) < 65536.0f ? v : std::fmod(v, 256.0f); }

} // namespace

Image GenImageColor(int width, int height, Color color)
{
    if (vxb::recording()) vxb::record("GenImageColor", {width, height, color});
    Image img = blankrgba(width, height);
    const std::size_t n = static_cast<std::size_t>(img.width) * static_cast<std::size_t>(img.height);
    for (std::size_t i = 0; i < n; i++) pixelsof(img)[i] = color;
    return img;
}

Image GenImageGradientLinear(int width, int height, int direction, Color start, Color end)
{
    if (vxb::recording()) vxb::record("GenImageGradientLinear", {width, height, direction, start, end});
    Image img = blankrgba(width, height);
    if (!img.data) return img;
    // direction in degrees: 0 runs from top to bottom, 90 from left to right.
    const float angle = static_cast<float>(90 - static_cast<long long>(direction)) / 180.f * 3.14159f;
    const float c = std::cos(angle), s = std::sin(angle);
    const float first = 0.5f - (c * width / 2) - (s * height / 2);   // the top-left pixel along the direction
    // The farthest pixel along the direction is a top corner: the left one when both
    // components have the same sign.
    const float far = (std::signbit(s) == std::signbit(c)) ? std::fabs(first) : std::fabs(first + width * c);
    for (int x = 0; x < width; x++)
        for (int y = 0; y < height; y++) {
            float f = (first + (x * c + y * s)) / far;
            f = f > 1.0f ? 1.0f : f;
            f = f < -1.0f ? -1.0f : f;
            pixelsof(img)[static_cast<std::size_t>(y) * width + x] = mix(start, end, f / 2 + 0.5f);
        }
    return img;
}

Image GenImageGradientRadial(int width, int height, float density, Color inner, Color outer)
{
    if (vxb::recording()) vxb::record("GenImageGradientRadial", {width, height, density, inner, outer});
    Image img = blankrgba(width, height);
    if (!img.data) return img;
    const float radius = (width < height ? static_cast<float>(width) : static_cast<float>(height)) / 2.0f;
    const float cx = static_cast<float>(width) / 2.0f, cy = static_cast<float>(height) / 2.0f;
    for (int y = 0; y < height; y++)
        for (int x = 0; x < width; x++) {
            const float dist = std::hypot(static_cast<float>(x) - cx, static_cast<float>(y) - cy);
            float f = (dist - radius * density) / (radius * (1.0f - density));
            // fmax and fmin in double, as C's; a NaN factor becomes 0.
            f = static_cast<float>(std::fmax(f, 0.0));
            f = static_cast<float>(std::fmin(f, 1.0));
            pixelsof(img)[static_cast<std::size_t>(y) * width + x] = mix(inner, outer, f);
        }
    return img;
}

Image GenImageGradientSquare(int width, int height, float density, Color inner, Color outer)
{
    if (vxb::recording()) vxb::record("GenImageGradientSquare", {width, height, density, inner, outer});
    Image img = blankrgba(width, height);
    if (!img.data) return img;
    const float cx = static_cast<float>(width) / 2.0f, cy = static_cast<float>(height) / 2.0f;
    for (int y = 0; y < height; y++)
        for (int x = 0; x < width; x++) {
            // The larger of the two distances from the centre, each relative to its half side.
            const float dx = std::fabs(x - cx) / cx, dy = std::fabs(y - cy) / cy;
            float f = (std::fmax(dx, dy) - density) / (1.0f - density);
            f = std::fmin(std::fmax(f, 0.0f), 1.0f);
            pixelsof(img)[static_cast<std::size_t>(y) * width + x] = mix(inner, outer, f);
        }
    return img;
}

Image GenImageChecked(int width, int height, int checksX, int checksY, Color col1, Color col2)
{
    if (vxb::recording()) vxb::record("GenImageChecked", {width, height, checksX, checksY, col1, col2});
    // A check of no width would divide by zero (raylib crashes there).
    if (checksX <= 0 || checksY <= 0) {
        TraceLog(LOG_WARNING, "IMAGE: Checks of %i x %i pixels are not valid", checksX, checksY);
        return Image{};
    }
    Image img = blankrgba(width, height);
    if (!img.data) return img;
    for (int y = 0; y < height; y++)
        for (int x = 0; x < width; x++)
            pixelsof(img)[static_cast<std::size_t>(y) * width + x] = (x / checksX + y / checksY) % 2 == 0 ? col1 : col2;
    return img;
}

Image GenImageWhiteNoise(int width, int height, float factor)
{
    if (vxb::recording()) vxb::record("GenImageWhiteNoise", {width, height, factor});
    Image img = blankrgba(width, height);
    if (!img.data) return img;
    // Each pixel white with a chance of factor, in whole percent, drawn from raylib's generator.
    const int percent = vxb::toint(factor * 100.0f);
    vxb::quiet q;
    const std::size_t n = static_cast<std::size_t>(width) * static_cast<std::size_t>(height);
    for (std::size_t i = 0; i < n; i++) pixelsof(img)[i] = GetRandomValue(0, 99) < percent ? WHITE : BLACK;
    return img;
}

Image GenImagePerlinNoise(int width, int height, int offsetX, int offsetY, float scale)
{
    if (vxb::recording()) vxb::record("GenImagePerlinNoise", {width, height, offsetX, offsetY, scale});
    Image img = blankrgba(width, height);
    if (!img.data) return img;
    const float aspect = static_cast<float>(width) / static_cast<float>(height);
    for (int y = 0; y < height; y++)
        for (int x = 0; x < width; x++) {
            float nx = static_cast<float>(static_cast<long long>(x) + offsetX) * (scale / static_cast<float>(width));
            float ny = static_cast<float>(static_cast<long long>(y) + offsetY) * (scale / static_cast<float>(height));
            // The longer side is stretched, so that the noise keeps its scale on both axes.
            if (width > height) nx *= aspect;
            else ny /= aspect;
            // Fractal sum of six octaves, each of double frequency and half weight.
            float p = stb_perlin_fbm_noise3(nearperiod(nx), nearperiod(ny), 1.0f, 2.0f, 0.5f, 6);
            if (p < -1.0f) p = -1.0f;
            if (p > 1.0f) p = 1.0f;
            const unsigned char v = vxb::tobyte((p + 1.0f) / 2.0f * 255.0f);
            pixelsof(img)[static_cast<std::size_t>(y) * width + x] = Color{v, v, v, 255};
        }
    return img;
}

Image GenImageCellular(int width, int height, int tileSize)
{
    if (vxb::recording()) vxb::record("GenImageCellular", {width, height, tileSize});
    if (tileSize <= 0) {   // raylib divides by it
        TraceLog(LOG_WARNING, "IMAGE: Tiles of %i pixels are not valid", tileSize);
        return Image{};
    }
    Image img = blankrgba(width, height);
    if (!img.data) return img;
    // One seed at a random place in every whole tile, drawn row by row, y before x.
    const int across = width / tileSize, down = height / tileSize;
    std::vector<Vector2> seeds(static_cast<std::size_t>(across) * static_cast<std::size_t>(down));
    {
        vxb::quiet q;
        for (std::size_t i = 0; i < seeds.size(); i++) {
            const int y = static_cast<int>(i / across) * tileSize + GetRandomValue(0, tileSize - 1);
            const int x = static_cast<int>(i % across) * tileSize + GetRandomValue(0, tileSize - 1);
            seeds[i] = Vector2{static_cast<float>(x), static_cast<float>(y)};
        }
    }
    // Grey by the distance to the nearest seed of the 3 x 3 tiles around: 256 per tile side.
    for (int y = 0; y < height; y++) {
        const int ty = y / tileSize;
        for (int x = 0; x < width; x++) {
            const int tx = x / tileSize;
            float nearest = 65536.0f;
            for (int i = -1; i < 2; i++) {
                if (tx + i < 0 || tx + i >= across) continue;
                for (int j = -1; j < 2; j++) {
                    if (ty + j < 0 || ty + j >= down) continue;
                    const Vector2 s = seeds[static_cast<std::size_t>(ty + j) * across + tx + i];
                    const float d = static_cast<float>(std::hypot(static_cast<double>(x - static_cast<int>(s.x)),
                                                                  static_cast<double>(y - static_cast<int>(s.y))));
                    nearest = static_cast<float>(std::fmin(nearest, d));
                }
            }
            const unsigned char v = vxb::tobyte(nearest * 256.0f / tileSize);
            pixelsof(img)[static_cast<std::size_t>(y) * width + x] = Color{v, v, v, 255};
        }
    }
    return img;
}

Image GenImageText(int width, int height, const char *text)
{
    if (vxb::recording()) vxb::record("GenImageText", {width, height, text ? text : ""});
    if (!vxb::fits(width, height, PIXELFORMAT_UNCOMPRESSED_GRAYSCALE)) return Image{};
    const std::size_t n = static_cast<std::size_t>(width) * static_cast<std::size_t>(height);
    unsigned char *data = static_cast<unsigned char *>(std::calloc(n, 1));
    if (!data) return Image{};
    // The bytes of the text, one per pixel, as far as they fit; the rest stays black.
    if (text) std::memcpy(data, text, std::min(std::strlen(text), n));
    return Image{data, width, height, 1, PIXELFORMAT_UNCOMPRESSED_GRAYSCALE};
}
