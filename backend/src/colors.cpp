// Colours and pixels: pure functions on Color values and single pixels of any uncompressed
// layout. Each call is recorded; none touches SDL.
#include "internal.hpp"
#include "pixels.hpp"

#include <cmath>

namespace {

// A NaN fails both comparisons and comes back as NaN; the infinities end at 0 or 1.
float clampunit(float v) { return v < 0.0f ? 0.0f : v > 1.0f ? 1.0f : v; }

// One channel of ColorFromHSV: k = (n + hue/60) mod 6, then min(k, 4 - k) held to 0..1.
unsigned char hsvchannel(float n, float hue, float saturation, float value)
{
    // n selects the channel: ColorFromHSV passes 5 for red, 3 for green and 1 for blue. With hue
    // 120 and full saturation and value, red gets k = 1 and blue k = 3, which folds to 1, so both
    // end at 0. Green gets k = 5, folds to -1, is held at 0 and keeps the full 255.
    float k = std::fmod(n + hue / 60.0f, 6.0f);
    const float t = 4.0f - k;
    k = t < k ? t : k;
    k = k < 1 ? k : 1;
    k = k > 0 ? k : 0;
    return vxb::tobyte((value - value * saturation * k) * 255.0f);
}

} // namespace

bool ColorIsEqual(Color col1, Color col2)
{
    if (vxb::queryrecording()) vxb::record("ColorIsEqual", {col1, col2});
    return col1.r == col2.r && col1.g == col2.g && col1.b == col2.b && col1.a == col2.a;
}

// Replaces the alpha rather than scaling it, so a colour that was already translucent loses its
// old alpha.
Color Fade(Color color, float alpha)
{
    if (vxb::queryrecording()) vxb::record("Fade", {color, alpha});
    color.a = vxb::tobyte(255.0f * clampunit(alpha));
    return color;
}

int ColorToInt(Color color)
{
    if (vxb::queryrecording()) vxb::record("ColorToInt", {color});
    // Red lands in the top byte and alpha in the lowest, the layout GetColor unpacks. The shifts
    // run on unsigned values because red from 128 up reaches the sign bit: {255, 0, 0, 255}
    // becomes 0xFF0000FF, which is -16776961 as an int.
    return static_cast<int>(static_cast<unsigned>(color.r) << 24 | static_cast<unsigned>(color.g) << 16 |
                            static_cast<unsigned>(color.b) << 8 | color.a);
}

Vector4 ColorNormalize(Color color)
{
    if (vxb::queryrecording()) vxb::record("ColorNormalize", {color});
    return vxb::normalised(color);
}

Color ColorFromNormalized(Vector4 normalized)
{
    if (vxb::queryrecording()) vxb::record("ColorFromNormalized", {normalized.x, normalized.y, normalized.z, normalized.w});
    // Components outside 0..1 are not clamped before they reach tobyte.
    return Color{vxb::tobyte(normalized.x * 255.0f), vxb::tobyte(normalized.y * 255.0f),
                 vxb::tobyte(normalized.z * 255.0f), vxb::tobyte(normalized.w * 255.0f)};
}

Vector3 ColorToHSV(Color color)
{
    if (vxb::queryrecording()) vxb::record("ColorToHSV", {color});
    const float r = static_cast<float>(color.r) / 255.0f, g = static_cast<float>(color.g) / 255.0f,
                b = static_cast<float>(color.b) / 255.0f;
    float lo = r < g ? r : g;
    lo = lo < b ? lo : b;
    float hi = r > g ? r : g;
    hi = hi > b ? hi : b;
    const float delta = hi - lo;
    Vector3 hsv{0.0f, 0.0f, hi};
    if (delta < 0.00001f) return hsv;   // grey: no hue, no saturation
    // The return above also covers black, so hi is above zero here.
    hsv.y = delta / hi;
    // The largest channel picks a 120 degree span centred on red 0, green 120 or blue 240, and red
    // wins ties. Only the red case can go negative: {255, 0, 128} gives about -30.1 degrees,
    // wrapped below to 329.9.
    if (r >= hi) hsv.x = (g - b) / delta;
    else if (g >= hi) hsv.x = 2.0f + (b - r) / delta;
    else hsv.x = 4.0f + (r - g) / delta;
    hsv.x *= 60.0f;
    if (hsv.x < 0.0f) hsv.x += 360.0f;
    return hsv;
}

Color ColorFromHSV(float hue, float saturation, float value)
{
    if (vxb::queryrecording()) vxb::record("ColorFromHSV", {hue, saturation, value});
    return Color{hsvchannel(5.0f, hue, saturation, value), hsvchannel(3.0f, hue, saturation, value),
                 hsvchannel(1.0f, hue, saturation, value), 255};
}

Color ColorTint(Color color, Color tint)
{
    if (vxb::queryrecording()) vxb::record("ColorTint", {color, tint});
    // The products are ints and are divided last, so a white tint changes nothing and fractions
    // are dropped: 200 tinted by 128 gives 100.
    return Color{static_cast<unsigned char>(color.r * tint.r / 255), static_cast<unsigned char>(color.g * tint.g / 255),
                 static_cast<unsigned char>(color.b * tint.b / 255), static_cast<unsigned char>(color.a * tint.a / 255)};
}

Color ColorBrightness(Color color, float factor)
{
    // Recorded ahead of the clamp, so the record holds the factor as the caller gave it.
    if (vxb::queryrecording()) vxb::record("ColorBrightness", {color, factor});
    if (factor > 1.0f) factor = 1.0f;
    else if (factor < -1.0f) factor = -1.0f;
    float c[3] = {static_cast<float>(color.r), static_cast<float>(color.g), static_cast<float>(color.b)};
    for (float &v : c) {
        // Darker scales toward black, brighter moves the same share of the way to white.
        if (factor < 0.0f) v *= 1.0f + factor;
        else v = (255 - v) * factor + v;
    }
    // A channel of 100 becomes 50 at factor -0.5 and 177.5 before tobyte at 0.5; alpha stays as it
    // was.
    return Color{vxb::tobyte(c[0]), vxb::tobyte(c[1]), vxb::tobyte(c[2]), color.a};
}

Color ColorContrast(Color color, float contrast)
{
    if (vxb::queryrecording()) vxb::record("ColorContrast", {color, contrast});
    if (contrast < -1.0f) contrast = -1.0f;
    else if (contrast > 1.0f) contrast = 1.0f;
    // Maps -1..1 to a gain of 0..4 around mid grey: -1 flattens every colour channel to 127.5, 0
    // leaves them unchanged, and 0.5 gives 2.25.
    contrast = 1.0f + contrast;
    contrast *= contrast;
    // These point into the by-value parameter, so the caller's colour is untouched; alpha is left
    // out.
    unsigned char *ch[3] = {&color.r, &color.g, &color.b};
    for (unsigned char *c : ch) {
        float v = static_cast<float>(*c) / 255.0f;
        v = ((v - 0.5f) * contrast + 0.5f) * 255;
        *c = vxb::tobyte(v);
    }
    return color;
}

// Same calculation as Fade.
Color ColorAlpha(Color color, float alpha)
{
    if (vxb::queryrecording()) vxb::record("ColorAlpha", {color, alpha});
    color.a = vxb::tobyte(255.0f * clampunit(alpha));
    return color;
}

Color ColorAlphaBlend(Color dst, Color src, Color tint)
{
    if (vxb::queryrecording()) vxb::record("ColorAlphaBlend", {dst, src, tint});
    return vxb::blend(dst, src, tint);
}

Color ColorLerp(Color color1, Color color2, float factor)
{
    if (vxb::queryrecording()) vxb::record("ColorLerp", {color1, color2, factor});
    factor = clampunit(factor);
    auto mix = [factor](unsigned char a, unsigned char b) {
        return vxb::tobyte((1.0f - factor) * static_cast<float>(a) + factor * static_cast<float>(b));
    };
    // Alpha is mixed like the other channels; a factor of 0.25 takes 0 and 200 to 50.
    return Color{mix(color1.r, color2.r), mix(color1.g, color2.g), mix(color1.b, color2.b), mix(color1.a, color2.a)};
}

Color GetColor(unsigned int hexValue)
{
    if (vxb::queryrecording()) vxb::record("GetColor", {hexValue});
    // Each cast keeps only the low eight bits, so no masks are needed: 0x11223344 gives r 0x11, g
    // 0x22, b 0x33, a 0x44.
    return Color{static_cast<unsigned char>(hexValue >> 24), static_cast<unsigned char>(hexValue >> 16),
                 static_cast<unsigned char>(hexValue >> 8), static_cast<unsigned char>(hexValue)};
}

Color GetPixelColor(void *srcPtr, int format)
{
    if (vxb::queryrecording()) vxb::record("GetPixelColor", {format});
    // Transparent black stands for a null pointer or a compressed format, so a caller can't tell
    // it from a pixel that holds that colour.
    if (!srcPtr || !vxb::uncompressed(format)) return Color{0, 0, 0, 0};
    return vxb::blitcolour(static_cast<const unsigned char *>(srcPtr), format);
}

void SetPixelColor(void *dstPtr, Color color, int format)
{
    if (vxb::queryrecording()) vxb::record("SetPixelColor", {color, format});
    // A null destination is ignored. No buffer size is passed, so dstPtr must have room for a
    // whole pixel of the format.
    if (dstPtr) vxb::putcolour(static_cast<unsigned char *>(dstPtr), color, format);
}

int GetPixelDataSize(int width, int height, int format)
{
    if (vxb::queryrecording()) vxb::record("GetPixelDataSize", {width, height, format});
    return vxb::datasize(width, height, format);
}
