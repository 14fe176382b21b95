// Textures from images in every uncompressed layout: what the texture shows when it is drawn.
#include "vxtest.hpp"

#include <cstring>
#include <vector>

namespace hx = vellix::harness;

namespace {

class texformats : public headless {};

struct layout {
    const char *name;
    int format;
    std::vector<unsigned char> pixel;   // one pixel in that layout
    // Every row is fully opaque, so alpha blending over the cleared background leaves the texel's
    // own colour.
    Color shown;                        // drawn over BLANK with a white tint
};

// Copies the floats' raw bytes in host byte order, so three values give a 12-byte pixel.
std::vector<unsigned char> floats(std::initializer_list<float> v)
{
    std::vector<unsigned char> out(v.size() * sizeof(float));
    std::memcpy(out.data(), std::data(v), out.size());
    return out;
}

// Takes bit patterns already encoded as half floats and converts nothing: 0x3C00 is 1.0 and 0x3800
// is 0.5.
std::vector<unsigned char> halves(std::initializer_list<unsigned short> v)
{
    std::vector<unsigned char> out(v.size() * 2);
    std::memcpy(out.data(), std::data(v), out.size());
    return out;
}

} // namespace

TEST_F(texformats, everyuncompressedlayoutdraws)
{
    // Packed 16-bit pixels are listed low byte first: {0x8F, 0xF0} is 0xF08F, so the nibbles are
    // 15, 0, 8, 15, and 8 scales to 8 * 17 = 136. Float channels round: 0.25 * 255 = 63.75 shows
    // as 64.
    const std::vector<layout> rows = {
        {"grayscale", PIXELFORMAT_UNCOMPRESSED_GRAYSCALE, {90}, {90, 90, 90, 255}},
        {"gray alpha", PIXELFORMAT_UNCOMPRESSED_GRAY_ALPHA, {90, 255}, {90, 90, 90, 255}},
        {"R8G8B8", PIXELFORMAT_UNCOMPRESSED_R8G8B8, {10, 20, 30}, {10, 20, 30, 255}},
        {"R8G8B8A8", PIXELFORMAT_UNCOMPRESSED_R8G8B8A8, {10, 20, 30, 255}, {10, 20, 30, 255}},
        // 0b10000'100000'10000: half of each channel, rounded as a GPU samples it.
        {"R5G6B5", PIXELFORMAT_UNCOMPRESSED_R5G6B5, {0x10, 0x84}, {132, 130, 132, 255}},
        {"R5G5B5A1", PIXELFORMAT_UNCOMPRESSED_R5G5B5A1, {0xFF, 0xFF}, {255, 255, 255, 255}},
        {"R4G4B4A4", PIXELFORMAT_UNCOMPRESSED_R4G4B4A4, {0x8F, 0xF0}, {255, 0, 136, 255}},
        {"R32G32B32", PIXELFORMAT_UNCOMPRESSED_R32G32B32, floats({1.0f, 0.5f, 0.0f}), {255, 128, 0, 255}},
        {"R32G32B32A32", PIXELFORMAT_UNCOMPRESSED_R32G32B32A32, floats({0.0f, 0.25f, 1.0f, 1.0f}), {0, 64, 255, 255}},
        {"R16G16B16 (halves)", PIXELFORMAT_UNCOMPRESSED_R16G16B16, halves({0x3C00, 0x3800, 0x0000}), {255, 128, 0, 255}},
    };
    for (const layout &r : rows) {
        std::vector<unsigned char> data;
        for (int i = 0; i < 4; i++) data.insert(data.end(), r.pixel.begin(), r.pixel.end());
        // The image only borrows the vector's memory, so it must not go to UnloadImage, which
        // would free it.
        const Image img{data.data(), 2, 2, 1, r.format};
        const Texture2D t = LoadTextureFromImage(img);
        ASSERT_NE(t.id, 0u) << r.name;
        EXPECT_EQ(t.format, r.format) << r.name;
        BeginDrawing();
        ClearBackground(BLANK);
        DrawTexture(t, 10, 10, WHITE);
        EndDrawing();
        // The 2x2 texture covers 10 to 11 on both axes, so this reads its bottom right texel.
        EXPECT_EQ(hx::pixel(11, 11), r.shown) << r.name;
        // Unloaded only after EndDrawing, since raylib batches draws and the texture must exist
        // when they are flushed.
        UnloadTexture(t);
    }
}
