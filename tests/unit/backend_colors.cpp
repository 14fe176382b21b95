// The offline backend's colour and pixel functions: raylib 5.5's exact arithmetic (truncation,
// clamping, the order of operations), every uncompressed pixel layout, and their call record.
#include "vxtest.hpp"

#include <cmath>
#include <functional>
#include <string>
#include <vector>

namespace harness = vellix::harness;

namespace {

// A is half transparent and B opaque, so blends and interpolation have to treat alpha too. T has a
// different factor in its channels, from 255 (no change) down to 64, so a mixed-up channel shows
// in the result.
const Color A{200, 100, 50, 128}, B{10, 220, 130, 255}, T{255, 128, 64, 200};

struct colourcase {
    const char *what;
    // Holds the call rather than its result, so the function under test runs in the checking loop
    // and not while the table is built.
    std::function<Color()> got;
    Color want;
};

} // namespace

TEST(colours, truncateandclampasraylib)
{
    // Results are cut, not rounded: Fade half is 255 * 0.5 = 127.5, stored as 127, and ColorTint's
    // blue is 50 * 64 / 255 = 12.5, stored as 12. ColorContrast scales the distance from the
    // middle by the square of 1 + contrast: for 0.5 that is 2.25, so green 100 becomes 65.
    // ColorAlphaBlend adds 1 to the source alpha before shifting by 8 bits, hence 129 for alpha
    // 128 over a clear colour.
    const colourcase cases[] = {
        {"Fade half", [] { return Fade(A, 0.5f); }, {200, 100, 50, 127}},
        {"Fade below 0", [] { return Fade(A, -1); }, {200, 100, 50, 0}},
        {"Fade above 1", [] { return Fade(A, 2); }, {200, 100, 50, 255}},
        {"Fade third", [] { return Fade(A, 1.0f / 3); }, {200, 100, 50, 85}},
        {"Fade NaN", [] { return Fade(A, NAN); }, {200, 100, 50, 0}},
        {"ColorAlpha", [] { return ColorAlpha(B, 0.25f); }, {10, 220, 130, 63}},
        {"ColorFromNormalized", [] { return ColorFromNormalized(Vector4{0.5f, 0.999f, 0.1f, 1.0f}); }, {127, 254, 25, 255}},
        {"ColorFromNormalized out of range", [] { return ColorFromNormalized(Vector4{-0.5f, 1.5f, NAN, 2}); }, {0, 255, 0, 255}},
        {"ColorFromHSV red", [] { return ColorFromHSV(0, 1, 1); }, {255, 0, 0, 255}},
        {"ColorFromHSV 200", [] { return ColorFromHSV(200, 0.5f, 0.8f); }, {102, 170, 204, 255}},
        {"ColorFromHSV past a turn", [] { return ColorFromHSV(420, 1, 0.5f); }, {127, 127, 0, 255}},
        {"ColorFromHSV grey", [] { return ColorFromHSV(123, 0, 0.6f); }, {153, 153, 153, 255}},
        {"ColorTint", [] { return ColorTint(A, T); }, {200, 50, 12, 100}},
        {"ColorBrightness darker", [] { return ColorBrightness(A, -0.5f); }, {100, 50, 25, 128}},
        {"ColorBrightness brighter", [] { return ColorBrightness(A, 0.3f); }, {216, 146, 111, 128}},
        {"ColorBrightness clamped", [] { return ColorBrightness(A, 5); }, {255, 255, 255, 128}},
        {"ColorContrast more", [] { return ColorContrast(A, 0.5f); }, {255, 65, 0, 128}},
        {"ColorContrast less", [] { return ColorContrast(A, -0.5f); }, {145, 120, 108, 128}},
        {"ColorContrast clamped", [] { return ColorContrast(A, -3); }, {127, 127, 127, 128}},
        {"ColorAlphaBlend half over opaque", [] { return ColorAlphaBlend(B, A, WHITE); }, {106, 159, 89, 255}},
        {"ColorAlphaBlend tinted", [] { return ColorAlphaBlend(B, A, T); }, {85, 153, 83, 255}},
        {"ColorAlphaBlend clear source", [] { return ColorAlphaBlend(B, Color{1, 2, 3, 0}, WHITE); }, {10, 220, 130, 255}},
        {"ColorAlphaBlend opaque source", [] { return ColorAlphaBlend(A, B, WHITE); }, {10, 220, 130, 255}},
        {"ColorAlphaBlend onto clear", [] { return ColorAlphaBlend(Color{0, 0, 0, 0}, A, WHITE); }, {200, 100, 50, 129}},
        {"ColorAlphaBlend tint alpha", [] { return ColorAlphaBlend(A, B, Color{255, 255, 255, 100}); }, {92, 168, 95, 178}},
        {"ColorLerp quarter", [] { return ColorLerp(A, B, 0.25f); }, {152, 130, 70, 159}},
        {"ColorLerp clamped", [] { return ColorLerp(A, B, 7); }, {10, 220, 130, 255}},
        {"GetColor", [] { return GetColor(0x12345678u); }, {18, 52, 86, 120}},
    };
    for (const colourcase &c : cases) EXPECT_EQ(c.got(), c.want) << c.what;
}

TEST(colours, conversionstonumbers)
{
    // Red takes the top byte, so a red of 128 or more sets the sign bit and the int comes out
    // negative.
    EXPECT_EQ(ColorToInt(A), -932957568);   // 0xC8643280
    EXPECT_EQ(ColorToInt(WHITE), -1);
    EXPECT_TRUE(ColorIsEqual(A, Color{200, 100, 50, 128}));
    // Equality includes alpha; a difference of one step is enough.
    EXPECT_FALSE(ColorIsEqual(A, Color{200, 100, 50, 129}));

    const Vector4 n = ColorNormalize(A);
    // Compared exactly: the channel must be a single float division by 255, with no other rounding
    // on the way.
    EXPECT_EQ(n.x, 200 / 255.0f);
    EXPECT_EQ(n.w, 128 / 255.0f);

    struct hsvcase {
        Color c;
        float h, s, v;
    };
    // Hue is in degrees, saturation and value run from 0 to 1. For A the largest channel is 200
    // and the smallest 50: saturation is 150 / 200 = 0.75, value 200 / 255, and hue 60 * (100 -
    // 50) / 150 = 20, less a float rounding error. The third row gives -20, which becomes 340.
    const hsvcase hsv[] = {
        {A, 19.9999981f, 0.75f, 0.784313738f},
        {{50, 100, 200, 255}, 220, 0.75f, 0.784313738f},
        {{200, 50, 100, 255}, 340, 0.75f, 0.784313738f},   // a negative hue wraps
        {{90, 90, 90, 255}, 0, 0, 0.352941185f},           // grey: no hue, no saturation
        {BLACK, 0, 0, 0},
    };
    for (const hsvcase &c : hsv) {
        const Vector3 got = ColorToHSV(c.c);
        // EXPECT_FLOAT_EQ allows a difference of 4 units in the last place, so the long decimals
        // in the table need not match to the bit.
        EXPECT_FLOAT_EQ(got.x, c.h) << c.c;
        EXPECT_FLOAT_EQ(got.y, c.s) << c.c;
        EXPECT_FLOAT_EQ(got.z, c.v) << c.c;
    }
}

TEST(pixels, everylayoutwritesandreadsasraylib)
{
    struct pixelcase {
        Color c;
        int format;
        // The bytes in memory order; the 16-bit layouts put the low byte first.
        std::vector<unsigned char> bytes;
        // What reading gives after the loss of bits. A layout without alpha reads back as opaque.
        Color back;
    };
    // Packing rounds and unpacking cuts. In R5G6B5, A's green is 100 * 63 / 255 = 24.7, stored as
    // 25, and read back as 25 * 255 / 63 = 101.2, so 101. The word is 24, 25 and 6 in their
    // fields, 0xc326. Grey is weighted: 0.299 * 200 + 0.587 * 100 + 0.114 * 50 = 124.2, so 0x7c.
    const pixelcase cases[] = {
        {A, PIXELFORMAT_UNCOMPRESSED_GRAYSCALE, {0x7c}, {124, 124, 124, 255}},
        {A, PIXELFORMAT_UNCOMPRESSED_GRAY_ALPHA, {0x7c, 0x80}, {124, 124, 124, 128}},
        {A, PIXELFORMAT_UNCOMPRESSED_R5G6B5, {0x26, 0xc3}, {197, 101, 49, 255}},
        {A, PIXELFORMAT_UNCOMPRESSED_R8G8B8, {200, 100, 50}, {200, 100, 50, 255}},
        // Alpha above 50 sets the bit; blue is read from its own five bits.
        {A, PIXELFORMAT_UNCOMPRESSED_R5G5B5A1, {0x0d, 0xc3}, {197, 98, 49, 255}},
        {A, PIXELFORMAT_UNCOMPRESSED_R4G4B4A4, {0x38, 0xc6}, {204, 102, 51, 136}},
        {A, PIXELFORMAT_UNCOMPRESSED_R8G8B8A8, {200, 100, 50, 128}, A},
        {{7, 130, 250, 40}, PIXELFORMAT_UNCOMPRESSED_GRAYSCALE, {0x6a}, {106, 106, 106, 255}},
        {{7, 130, 250, 40}, PIXELFORMAT_UNCOMPRESSED_R5G6B5, {0x1e, 0x0c}, {8, 129, 246, 255}},
        {{7, 130, 250, 40}, PIXELFORMAT_UNCOMPRESSED_R5G5B5A1, {0x3c, 0x0c}, {8, 131, 246, 0}},
        {{7, 130, 250, 40}, PIXELFORMAT_UNCOMPRESSED_R4G4B4A4, {0xf2, 0x08}, {0, 136, 255, 34}},
        {WHITE, PIXELFORMAT_UNCOMPRESSED_R5G6B5, {0xff, 0xff}, WHITE},
        {WHITE, PIXELFORMAT_UNCOMPRESSED_R4G4B4A4, {0xff, 0xff}, WHITE},
    };
    for (const pixelcase &c : cases) {
        // 16 bytes hold one pixel of the widest layout, four 32-bit floats.
        unsigned char buf[16] = {};
        SetPixelColor(buf, c.c, c.format);
        // Compares just as many bytes as the row lists, which is the pixel size of that layout.
        EXPECT_EQ(std::vector<unsigned char>(buf, buf + c.bytes.size()), c.bytes) << "layout " << c.format;
        EXPECT_EQ(GetPixelColor(buf, c.format), c.back) << "layout " << c.format;
    }

    // Float layouts hold 0..1 per channel; a single channel reads as grey. Written and read
    // back, a float keeps the byte, a half (11 significant bits) falls just below it.
    const float f[4] = {0.25f, 0.5f, 1.0f, 0.75f};
    // A half has 5 exponent bits with a bias of 15 and 10 fraction bits: 0x3a00 is exponent 14
    // with half the fraction range, 1.5 / 2 = 0.75.
    const unsigned short h[4] = {0x3400, 0x3800, 0x3c00, 0x3a00};   // the same values as halves
    // Reading cuts as well: 0.25 * 255 = 63.75 gives 63, and 0.75 * 255 = 191.25 gives 191.
    EXPECT_EQ(GetPixelColor((void *)f, PIXELFORMAT_UNCOMPRESSED_R32G32B32A32), (Color{63, 127, 255, 191}));
    // Same memory, but the fourth float is no part of this pixel, so alpha is 255 instead of 191.
    EXPECT_EQ(GetPixelColor((void *)f, PIXELFORMAT_UNCOMPRESSED_R32G32B32), (Color{63, 127, 255, 255}));
    EXPECT_EQ(GetPixelColor((void *)f, PIXELFORMAT_UNCOMPRESSED_R32), (Color{63, 63, 63, 255}));
    EXPECT_EQ(GetPixelColor((void *)h, PIXELFORMAT_UNCOMPRESSED_R16G16B16A16), (Color{63, 127, 255, 191}));
    EXPECT_EQ(GetPixelColor((void *)h, PIXELFORMAT_UNCOMPRESSED_R16), (Color{63, 63, 63, 255}));
    struct roundtrip {
        int format;
        Color back;
    };
    for (const roundtrip &r : {roundtrip{PIXELFORMAT_UNCOMPRESSED_R32G32B32A32, A},
                               roundtrip{PIXELFORMAT_UNCOMPRESSED_R16G16B16A16, {199, 99, 49, 127}}}) {
        unsigned char buf[16] = {};
        SetPixelColor(buf, A, r.format);
        EXPECT_EQ(GetPixelColor(buf, r.format), r.back) << "layout " << r.format;
    }
    unsigned char untouched[4] = {1, 2, 3, 4};
    SetPixelColor(untouched, A, PIXELFORMAT_COMPRESSED_DXT1_RGB);   // no pixel of a block layout
    EXPECT_EQ(untouched[0], 1);
    // Reading a block layout gives transparent black, although the bytes in the buffer are not
    // zero.
    EXPECT_EQ(GetPixelColor(untouched, PIXELFORMAT_COMPRESSED_DXT1_RGB), (Color{0, 0, 0, 0}));
}

TEST(pixels, datasizeofeverykindoflayout)
{
    struct sizecase {
        int w, h, format, bytes;
    };
    // The size is width * height * bits per pixel / 8: DXT1 has 4 bits, so 8 x 8 takes 32 bytes,
    // and ASTC 8x8 has 2, so 2 x 2 takes 1. The DXT minimum of one block applies only when both
    // sides are below 4; 5 x 3 in DXT5 stays at 15, less than a block. Layout 0 gives 0, a
    // negative side keeps its sign, and the last row's 160000000000 bytes stop at the largest int.
    const sizecase cases[] = {
        {3, 5, PIXELFORMAT_UNCOMPRESSED_GRAYSCALE, 15},
        {3, 5, PIXELFORMAT_UNCOMPRESSED_GRAY_ALPHA, 30},
        {3, 5, PIXELFORMAT_UNCOMPRESSED_R8G8B8, 45},
        {3, 5, PIXELFORMAT_UNCOMPRESSED_R8G8B8A8, 60},
        {3, 5, PIXELFORMAT_UNCOMPRESSED_R32G32B32, 180},
        {3, 5, PIXELFORMAT_UNCOMPRESSED_R32G32B32A32, 240},
        {3, 5, PIXELFORMAT_UNCOMPRESSED_R16G16B16, 90},
        {3, 5, PIXELFORMAT_UNCOMPRESSED_R16G16B16A16, 120},
        {8, 8, PIXELFORMAT_COMPRESSED_DXT1_RGB, 32},
        {2, 2, PIXELFORMAT_COMPRESSED_DXT1_RGB, 8},        // one block at least
        {2, 2, PIXELFORMAT_COMPRESSED_DXT5_RGBA, 16},
        {5, 3, PIXELFORMAT_COMPRESSED_DXT5_RGBA, 15},      // one side of 4 or more: no minimum
        {2, 2, PIXELFORMAT_COMPRESSED_ASTC_8x8_RGBA, 1},   // no minimum for this one either
        {16, 16, PIXELFORMAT_COMPRESSED_ASTC_8x8_RGBA, 64},
        {1, 1, 0, 0},
        {-3, 2, PIXELFORMAT_UNCOMPRESSED_R8G8B8A8, -24},
        {100000, 100000, PIXELFORMAT_UNCOMPRESSED_R32G32B32A32, 2147483647},   // saturated
    };
    for (const sizecase &c : cases) EXPECT_EQ(GetPixelDataSize(c.w, c.h, c.format), c.bytes) << c.w << "x" << c.h << " layout " << c.format;
}

TEST(colours, eachcallisrecorded)
{
    harness::reset();
    // Without this switch the four calls below would leave nothing in the record.
    harness::setrecordqueries(true);   // they are queries
    harness::clearrecord();
    Fade(A, 0.5f);
    ColorLerp(A, B, 0.25f);
    ColorFromNormalized(Vector4{0.5f, 1, 0, 1});
    GetPixelDataSize(3, 5, PIXELFORMAT_UNCOMPRESSED_R8G8B8);
    // No EndDrawing follows, so the calls stay in the pending list and do not move to the last
    // frame's.
    const auto &calls = harness::pending();
    // ASSERT rather than EXPECT: a shorter list must end the test before the indexing below runs
    // past its end.
    ASSERT_EQ(calls.size(), 4u);
    EXPECT_EQ(calls[0].args, "Fade({200, 100, 50, 128}, 0.5)");
    EXPECT_EQ(calls[1].args, "ColorLerp({200, 100, 50, 128}, {10, 220, 130, 255}, 0.25)");
    // A Vector4 is recorded as four plain numbers, whereas a Color keeps its braces.
    EXPECT_EQ(calls[2].args, "ColorFromNormalized(0.5, 1, 0, 1)");
    // Enumeration values are recorded as numbers; 4 is PIXELFORMAT_UNCOMPRESSED_R8G8B8.
    EXPECT_EQ(calls[3].args, "GetPixelDataSize(3, 5, 4)");
    // Leaves queries out of the record again, so that the setting does not carry over into later
    // tests.
    harness::reset();
}
