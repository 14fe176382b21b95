// The offline backend's image generation, manipulation and drawing: raylib 5.5's pixels, in every
// uncompressed layout, and refusals of what raylib would crash on.
#include "vxtest.hpp"

#include <cmath>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <string>
#include <vector>

namespace harness = vellix::harness;

namespace {

// Six distinct pixels, translucent, opaque and clear among them, as a 3 x 2 RGBA8 image.
const Color P[6] = {{200, 100, 50, 128}, {10, 220, 130, 255}, {0, 0, 0, 0},
                    {255, 255, 255, 255}, {30, 60, 90, 200}, {128, 128, 128, 64}};

// Each call returns an image with its own pixel buffer, so a test can change it in place and must
// unload it. A layout other than RGBA8 has already lost whatever it cannot hold, so tests compare
// against pixels read back from the image and not always against P.
Image fixture(int format = PIXELFORMAT_UNCOMPRESSED_R8G8B8A8)
{
    Image img = GenImageColor(3, 2, BLANK);
    // The copy fits because GenImageColor makes RGBA8: 3 x 2 pixels of 4 bytes are the 24 bytes of
    // P. It has to come before the conversion, which changes the size and meaning of the data.
    std::memcpy(img.data, P, sizeof P);
    ImageFormat(&img, format);
    return img;
}

// Reads the base level as RGBA8 through LoadImageColors, whatever the layout. An image it refuses
// gives null and so an empty vector, which fails a comparison instead of being read through.
std::vector<Color> colours(const Image &img)
{
    Color *c = LoadImageColors(img);
    std::vector<Color> out;
    if (c) out.assign(c, c + img.width * img.height);
    UnloadImageColors(c);
    return out;
}

// The raw data of the base level in the image's own layout; further mipmap levels are not
// included. Comparing bytes shows the packing and the byte order, which colours() hides.
std::vector<unsigned char> bytes(const Image &img)
{
    const unsigned char *p = static_cast<const unsigned char *>(img.data);
    return p ? std::vector<unsigned char>(p, p + GetPixelDataSize(img.width, img.height, img.format))
             : std::vector<unsigned char>{};
}

// Rows of an image, '#' where red is not 0.
std::vector<std::string> art(const Image &img)
{
    // Red is the one channel to look at because grayscale reads back its grey there, and white
    // drawn on black sets it in the layouts the drawing tests use.
    std::vector<std::string> rows;
    for (int y = 0; y < img.height; y++) {
        std::string r;
        for (int x = 0; x < img.width; x++) r += GetImageColor(img, x, y).r ? '#' : '.';
        rows.push_back(r);
    }
    return rows;
}

// The tables that loop over this list run in bytes, packed bits, full floats and half floats. An
// operation added to such a table is therefore checked against each of these ways of storing a
// pixel.
const int ALLFORMATS[] = {
    PIXELFORMAT_UNCOMPRESSED_GRAYSCALE, PIXELFORMAT_UNCOMPRESSED_GRAY_ALPHA,   PIXELFORMAT_UNCOMPRESSED_R5G6B5,
    PIXELFORMAT_UNCOMPRESSED_R8G8B8,    PIXELFORMAT_UNCOMPRESSED_R5G5B5A1,     PIXELFORMAT_UNCOMPRESSED_R4G4B4A4,
    PIXELFORMAT_UNCOMPRESSED_R8G8B8A8,  PIXELFORMAT_UNCOMPRESSED_R32,          PIXELFORMAT_UNCOMPRESSED_R32G32B32,
    PIXELFORMAT_UNCOMPRESSED_R32G32B32A32, PIXELFORMAT_UNCOMPRESSED_R16,       PIXELFORMAT_UNCOMPRESSED_R16G16B16,
    PIXELFORMAT_UNCOMPRESSED_R16G16B16A16};

// One expected pixel of a generated image: its position and the RGBA8 colour that GetImageColor
// must return there.
struct point {
    int x, y;
    Color c;
};

} // namespace

//------------------------------------------------------------------------------------
// Generation
//------------------------------------------------------------------------------------
TEST(generation, pixelsatchosenpoints)
{
    // The images are made while the table is initialised and each one is unloaded at the end of
    // its turn in the loop.
    struct gencase {
        const char *what;
        Image img;
        std::vector<point> want;
    };
    // Both ends are translucent, so the diagonal gradient shows that alpha is mixed like the
    // colours. At (6, 0) the factor is about 0.567: red is 10 + 240 * 0.567 = 146 and alpha is 40
    // + 60 * 0.567 = 74.
    const Color lo{10, 20, 30, 40}, hi{250, 200, 150, 100};
    // Channels are cut to whole numbers, not rounded, so a factor a hair off 0 or 1 shows: the
    // first gradient ends at 0, 120, 240 where BLUE is 0, 121, 241. In the checked image a pixel
    // is RED when x / 3 + y / 2 is even: (6, 4) gives 2 + 2 and is RED, (0, 2) gives 0 + 1 and is
    // BLUE.
    gencase cases[] = {
        {"linear, top to bottom", GenImageGradientLinear(7, 5, 0, RED, BLUE),
         {{0, 0, {230, 41, 55, 255}}, {6, 0, {229, 41, 55, 255}}, {3, 2, {115, 80, 147, 255}}, {6, 4, {0, 120, 240, 255}}}},
        {"linear, left to right", GenImageGradientLinear(7, 5, 90, RED, BLUE),
         {{0, 4, {230, 41, 55, 255}}, {3, 2, {115, 81, 148, 255}}, {5, 1, {38, 107, 210, 255}}, {6, 0, {0, 121, 241, 255}}}},
        {"linear, diagonal", GenImageGradientLinear(7, 5, 45, lo, hi),
         {{0, 0, lo}, {6, 0, {146, 122, 98, 74}}, {0, 4, {100, 88, 75, 62}}, {6, 4, {236, 190, 143, 96}}}},
        {"radial", GenImageGradientRadial(7, 5, 0.3f, WHITE, BLACK),
         {{3, 2, WHITE}, {5, 1, {55, 55, 55, 255}}, {0, 0, BLACK}}},
        {"square", GenImageGradientSquare(7, 5, 0.3f, WHITE, BLACK),
         {{3, 2, WHITE}, {6, 4, {104, 104, 104, 255}}, {5, 1, {145, 145, 145, 255}}, {0, 0, BLACK}}},
        {"checked", GenImageChecked(7, 5, 3, 2, RED, BLUE),
         {{0, 0, RED}, {2, 1, RED}, {3, 0, BLUE}, {5, 1, BLUE}, {0, 2, BLUE}, {3, 2, RED}, {6, 4, RED}}},
        {"perlin", GenImagePerlinNoise(16, 8, 3, -2, 1.7f),
         {{0, 0, {135, 135, 135, 255}}, {5, 3, {130, 130, 130, 255}}, {15, 7, {98, 98, 98, 255}}, {9, 1, {77, 77, 77, 255}}}},
        {"colour", GenImageColor(2, 3, lo), {{0, 0, lo}, {1, 2, lo}}},
    };
    for (gencase &c : cases) {
        EXPECT_EQ(c.img.format, PIXELFORMAT_UNCOMPRESSED_R8G8B8A8) << c.what;
        EXPECT_EQ(c.img.mipmaps, 1) << c.what;
        for (const point &p : c.want) EXPECT_EQ(GetImageColor(c.img, p.x, p.y), p.c) << c.what << " at " << p.x << ", " << p.y;
        UnloadImage(c.img);
    }

    // The characters become grey pixels row by row. The image has 4 * 2 = 8 of them, so the text
    // is cut after "hi there".
    Image text = GenImageText(4, 2, "hi there, and more");
    EXPECT_EQ(text.format, PIXELFORMAT_UNCOMPRESSED_GRAYSCALE);
    EXPECT_EQ(bytes(text), (std::vector<unsigned char>{'h', 'i', ' ', 't', 'h', 'e', 'r', 'e'}));
    UnloadImage(text);
    // Text shorter than the image leaves the remaining pixels at 0.
    Image shorttext = GenImageText(3, 1, "a");
    EXPECT_EQ(bytes(shorttext), (std::vector<unsigned char>{'a', 0, 0}));
    UnloadImage(shorttext);
}

TEST(generation, noisefollowstherandomseed)
{
    // The seed must be set directly before the image is made: any random number drawn in between
    // would shift the sequence and change the dots.
    SetRandomSeed(7);
    Image noise = GenImageWhiteNoise(8, 3, 0.4f);
    std::string dots;
    for (const Color &c : colours(noise)) dots += c.r ? '#' : '.';
    EXPECT_EQ(dots, "..#.......#...#.#...##..");   // raylib 5.5's pixels for this seed
    UnloadImage(noise);
    // The two ends of the factor do not depend on the seed: 0 leaves all 25 pixels black and 1
    // makes all of them white.
    for (float f : {0.0f, 1.0f}) {
        Image flat = GenImageWhiteNoise(5, 5, f);
        EXPECT_EQ(colours(flat), std::vector<Color>(25, f > 0 ? WHITE : BLACK));
        UnloadImage(flat);
    }

    SetRandomSeed(11);
    // Tiles of 4 on a 12 x 8 image make 3 x 2 tiles with one random seed point each, which are the
    // six zeros in the table below.
    Image cells = GenImageCellular(12, 8, 4);
    std::vector<int> greys;
    for (const Color &c : colours(cells)) greys.push_back(c.r);
    // A grey is the distance to the nearest seed point times 256 / 4, cut to a whole number and
    // capped at 255. One pixel away gives 64, a diagonal step 1.414 * 64 = 90, two pixels 128. The
    // top left pixel is more than 4 away from the nearest seed, past 256, so it shows 255.
    EXPECT_EQ(greys, (std::vector<int>{
                         255, 230, 202, 192, 202, 202, 192, 202, 202, 143, 90,  64,   //
                         202, 181, 143, 128, 143, 143, 128, 143, 181, 128, 64,  0,    //
                         143, 128, 90,  64,  90,  90,  64,  90,  143, 143, 90,  64,   //
                         90,  64,  64,  0,   64,  64,  0,   64,  128, 181, 143, 128,  //
                         64,  0,   64,  64,  90,  90,  64,  90,  143, 128, 143, 181,  //
                         90,  64,  90,  128, 128, 64,  0,   64,  90,  64,  90,  143,  //
                         143, 128, 143, 181, 143, 90,  64,  90,  64,  0,   64,  128,  //
                         202, 192, 202, 230, 181, 143, 128, 143, 90,  64,  90,  143}));
    UnloadImage(cells);
    // A tile size of 0 cannot divide the image into tiles, so no image is made and there is
    // nothing to unload.
    EXPECT_EQ(GenImageCellular(8, 8, 0).data, nullptr);
    Image onetile = GenImageCellular(3, 2, 8);   // no whole tile: no seed, every pixel at the limit
    EXPECT_EQ(colours(onetile), std::vector<Color>(6, WHITE));
    UnloadImage(onetile);
}

TEST(generation, badsizesgivenoimageandarerecorded)
{
    // The record is emptied after the reset so that entry 0 below is the first of the calls under
    // test.
    harness::reset();
    harness::clearrecord();
    // The elements of a braced list are evaluated from left to right, which fixes the order of the
    // recorded calls. The cases are zero and negative sizes, 100000 * 100000 pixels, which is past
    // what an int can count, and a check width of 0, which would be a divisor.
    const Image bad[] = {GenImageColor(0, 4, RED), GenImageColor(-3, 4, RED), GenImageColor(100000, 100000, RED),
                         GenImageChecked(4, 4, 0, 2, RED, BLUE), GenImageGradientLinear(-1, 2, 0, RED, BLUE),
                         GenImageText(-1, 5, "x")};
    for (const Image &img : bad) EXPECT_EQ(img.data, nullptr);
    Image notext = GenImageText(2, 1, nullptr);   // no text: all black
    EXPECT_EQ(bytes(notext), (std::vector<unsigned char>{0, 0}));
    UnloadImage(notext);
    // A refused call is still recorded with its arguments, colours written out by channel, so a
    // test can see what was asked for even though no image came of it.
    const auto &calls = harness::pending();
    ASSERT_GE(calls.size(), 5u);
    EXPECT_EQ(calls[0].args, "GenImageColor(0, 4, {230, 41, 55, 255})");
    EXPECT_EQ(harness::named(calls, "GenImageChecked").at(0).args,
              "GenImageChecked(4, 4, 0, 2, {230, 41, 55, 255}, {0, 121, 241, 255})");
    // Leaves no entries of this test behind in the record, and comes last because calls refers to
    // it.
    harness::clearrecord();
}

//------------------------------------------------------------------------------------
// Layouts
//------------------------------------------------------------------------------------
TEST(layouts, conversionfromrgba8andbackineverylayout)
{
    // One layout with what the fixture must look like in it, seen as RGBA8 and as raw bytes.
    struct layoutcase {
        int format;
        std::vector<Color> back;           // the pixels read as RGBA8 after the conversion
        std::vector<unsigned char> bytes;  // the converted data, where it is short enough to list
    };
    // For the first pixel, 200, 100, 50, grey is 0.299 * 200 + 0.587 * 100 + 0.114 * 50 = 124. In
    // R5G6B5 the channels round to 24 of 31, 25 of 63 and 6 of 31, which pack to 0xC326 and are
    // stored low byte first as 0x26, 0xc3. Read back they are 24 * 8, 25 * 4 and 6 * 8: 192, 100,
    // 48. Layouts without alpha read as opaque.
    const layoutcase cases[] = {
        {PIXELFORMAT_UNCOMPRESSED_GRAYSCALE,
         {{124, 124, 124, 255}, {146, 146, 146, 255}, {0, 0, 0, 255}, {255, 255, 255, 255}, {54, 54, 54, 255}, {128, 128, 128, 255}},
         {0x7c, 0x92, 0x00, 0xff, 0x36, 0x80}},
        {PIXELFORMAT_UNCOMPRESSED_GRAY_ALPHA,
         {{124, 124, 124, 128}, {146, 146, 146, 255}, {0, 0, 0, 0}, {255, 255, 255, 255}, {54, 54, 54, 200}, {128, 128, 128, 64}},
         {0x7c, 0x80, 0x92, 0xff, 0x00, 0x00, 0xff, 0xff, 0x36, 0xc8, 0x80, 0x40}},
        // Packed fields read back multiplied by 8, 4 and 17: white comes back as 248, 252, 248.
        {PIXELFORMAT_UNCOMPRESSED_R5G6B5,
         {{192, 100, 48, 255}, {8, 216, 128, 255}, {0, 0, 0, 255}, {248, 252, 248, 255}, {32, 60, 88, 255}, {128, 128, 128, 255}},
         {0x26, 0xc3, 0xd0, 0x0e, 0x00, 0x00, 0xff, 0xff, 0xeb, 0x21, 0x10, 0x84}},
        {PIXELFORMAT_UNCOMPRESSED_R8G8B8,
         {{200, 100, 50, 255}, {10, 220, 130, 255}, {0, 0, 0, 255}, {255, 255, 255, 255}, {30, 60, 90, 255}, {128, 128, 128, 255}},
         {200, 100, 50, 10, 220, 130, 0, 0, 0, 255, 255, 255, 30, 60, 90, 128, 128, 128}},
        {PIXELFORMAT_UNCOMPRESSED_R5G5B5A1,
         {{192, 96, 48, 255}, {8, 216, 128, 255}, {0, 0, 0, 0}, {248, 248, 248, 255}, {32, 56, 88, 255}, {128, 128, 128, 255}},
         {0x0d, 0xc3, 0xe1, 0x0e, 0x00, 0x00, 0xff, 0xff, 0xd7, 0x21, 0x21, 0x84}},
        {PIXELFORMAT_UNCOMPRESSED_R4G4B4A4,
         {{204, 102, 51, 136}, {17, 221, 136, 255}, {0, 0, 0, 0}, {255, 255, 255, 255}, {34, 68, 85, 204}, {136, 136, 136, 68}},
         {0x38, 0xc6, 0x8f, 0x1d, 0x00, 0x00, 0xff, 0xff, 0x5c, 0x24, 0x84, 0x88}},
        {PIXELFORMAT_UNCOMPRESSED_R8G8B8A8, {P, P + 6}, {}},
        // One float channel holds the grey, and reads back as red only.
        {PIXELFORMAT_UNCOMPRESSED_R32,
         {{124, 0, 0, 255}, {146, 0, 0, 255}, {0, 0, 0, 255}, {255, 0, 0, 255}, {54, 0, 0, 255}, {128, 0, 0, 255}},
         {}},
        {PIXELFORMAT_UNCOMPRESSED_R32G32B32,
         {{200, 100, 50, 255}, {10, 220, 130, 255}, {0, 0, 0, 255}, {255, 255, 255, 255}, {30, 60, 90, 255}, {128, 128, 128, 255}},
         {}},
        {PIXELFORMAT_UNCOMPRESSED_R32G32B32A32, {P, P + 6}, {}},
        {PIXELFORMAT_UNCOMPRESSED_R16,
         {{124, 0, 0, 255}, {146, 0, 0, 255}, {0, 0, 0, 255}, {255, 0, 0, 255}, {54, 0, 0, 255}, {127, 0, 0, 255}},
         {}},
        // Halves keep 11 significant bits: a byte may come back one lower.
        {PIXELFORMAT_UNCOMPRESSED_R16G16B16,
         {{199, 99, 49, 255}, {9, 220, 129, 255}, {0, 0, 0, 255}, {255, 255, 255, 255}, {30, 60, 90, 255}, {127, 127, 127, 255}},
         {}},
        {PIXELFORMAT_UNCOMPRESSED_R16G16B16A16,
         {{199, 99, 49, 127}, {9, 220, 129, 255}, {0, 0, 0, 0}, {255, 255, 255, 255}, {30, 60, 90, 199}, {127, 127, 127, 63}},
         {}},
    };
    for (const layoutcase &c : cases) {
        Image img = fixture(c.format);
        EXPECT_EQ(img.format, c.format);
        EXPECT_EQ(colours(img), c.back) << "layout " << c.format;
        // An empty list means that the bytes are not spelled out for this layout, as with the
        // floats, and not that the image should have no data.
        if (!c.bytes.empty()) {
            EXPECT_EQ(bytes(img), c.bytes) << "layout " << c.format;
        }
        // Reading a single pixel and reading the whole image must agree. Index i runs row by row:
        // 4 is column 1 of row 1.
        for (int i = 0; i < 6; i++) EXPECT_EQ(GetImageColor(img, i % 3, i / 3), c.back[i]) << "layout " << c.format;
        // Converted to RGBA8, the image holds what LoadImageColors read, but for packed fields:
        // the conversion scales them by 255/31, 255/63 and 255/15 in floats.
        ImageFormat(&img, PIXELFORMAT_UNCOMPRESSED_R8G8B8A8);
        // The same fields as above, scaled in floats: 24 * 255 / 31 = 197, 25 * 255 / 63 = 101 and
        // 6 * 255 / 31 = 49, where the plain reading gave 192, 100 and 48. White now comes back as
        // full white.
        if (c.format == PIXELFORMAT_UNCOMPRESSED_R5G6B5) {
            EXPECT_EQ(colours(img), (std::vector<Color>{{197, 101, 49, 255}, {8, 218, 131, 255}, {0, 0, 0, 255}, WHITE,
                                                        {32, 60, 90, 255}, {131, 129, 131, 255}}));
        } else if (c.format < PIXELFORMAT_UNCOMPRESSED_R32 && c.format != PIXELFORMAT_UNCOMPRESSED_R5G5B5A1 &&
                   c.format != PIXELFORMAT_UNCOMPRESSED_R4G4B4A4) {
            // Only the layouts made of whole bytes reach this comparison. It relies on the order
            // of the format constants, in which the float layouts start at R32.
            EXPECT_EQ(colours(img), c.back) << "layout " << c.format;
        }
        UnloadImage(img);
    }
}

TEST(layouts, betweenanytwolayouts)
{
    // Every layout to every other gives data of the new layout's size (the sanitizer build
    // checks every byte of it); through floats and back, every value comes back as it was,
    // but for the single float channels, which widen to red and narrow to its grey.
    for (int from : ALLFORMATS) {
        // The target list includes the source layout itself, so a conversion that has nothing to
        // change is covered as well.
        for (int to : ALLFORMATS) {
            Image img = fixture(from);
            ImageFormat(&img, to);
            EXPECT_EQ(img.format, to);
            EXPECT_EQ(colours(img).size(), 6u);
            UnloadImage(img);
        }
        Image img = fixture(from);
        // The bytes are taken after the first conversion, so the loss of going from P into the
        // layout is already in them. What is tested is that the trip through four floats adds no
        // further loss.
        const std::vector<unsigned char> before = bytes(img);
        ImageFormat(&img, PIXELFORMAT_UNCOMPRESSED_R32G32B32A32);
        ImageFormat(&img, from);
        // In a single float channel the value comes back from the wider layout as red alone, and
        // narrowing then weighs that red by 0.299. Those two layouts cannot return to the same
        // bytes; the last part of the test checks the exact factor.
        if (from != PIXELFORMAT_UNCOMPRESSED_R32 && from != PIXELFORMAT_UNCOMPRESSED_R16) {
            EXPECT_EQ(bytes(img), before) << "layout " << from;
        }
        UnloadImage(img);
    }
    float one = 0.5f;
    // This image points at a local variable, so it must never be converted or unloaded. The
    // conversions run on a copy that owns its pixels.
    Image red{&one, 1, 1, 1, PIXELFORMAT_UNCOMPRESSED_R32};
    Image widened = ImageCopy(red);
    ImageFormat(&widened, PIXELFORMAT_UNCOMPRESSED_R32G32B32);
    ImageFormat(&widened, PIXELFORMAT_UNCOMPRESSED_R32);
    // Widening puts 0.5 in red and 0 in green and blue, so narrowing gives 0.5 * 0.299 = 0.1495
    // and not 0.5.
    EXPECT_FLOAT_EQ(*static_cast<float *>(widened.data), 0.5f * 0.299f);
    UnloadImage(widened);
}

TEST(layouts, mipmapsfollowtheconversion)
{
    Image img = GenImageChecked(4, 2, 1, 1, WHITE, BLACK);
    ImageMipmaps(&img);
    // A fatal check, because the loop below reads up to byte 43 and those bytes exist only if the
    // two smaller levels were made.
    ASSERT_EQ(img.mipmaps, 3);   // 4x2, 2x1, 1x1
    const unsigned char *p = static_cast<const unsigned char *>(img.data);
    // Each level is the one above resized: the checks average to grey.
    for (int i = 32; i < 44; i += 4) EXPECT_EQ((Color{p[i], p[i + 1], p[i + 2], p[i + 3]}), (Color{128, 128, 128, 255}));
    // The copy has to take the whole chain and not just the base level: 4 * 2 pixels are 32 bytes,
    // 2 * 1 are 8 and 1 * 1 is 4, one level directly after the other.
    Image copy = ImageCopy(img);
    EXPECT_EQ(copy.mipmaps, 3);
    EXPECT_EQ(std::memcmp(copy.data, img.data, 32 + 8 + 4), 0);
    // With one byte per pixel the base level shrinks from 32 bytes to 8, so each smaller level has
    // to be converted and also moved forward. That is why the second level is looked for at byte
    // 8.
    ImageFormat(&copy, PIXELFORMAT_UNCOMPRESSED_GRAYSCALE);
    EXPECT_EQ(copy.mipmaps, 3);
    EXPECT_EQ(static_cast<const unsigned char *>(copy.data)[8], 128);   // first pixel of the second level
    ImageMipmaps(&copy);   // already complete
    EXPECT_EQ(copy.mipmaps, 3);
    // Functions that rebuild the base level leave one level that matches the data.
    ImageCrop(&copy, Rectangle{0, 0, 2, 2});
    // If the old count of 3 stayed, later calls would read two levels beyond the end of the
    // cropped data.
    EXPECT_EQ(copy.mipmaps, 1);
    UnloadImage(copy);
    UnloadImage(img);
}

//------------------------------------------------------------------------------------
// Colour operations
//------------------------------------------------------------------------------------
TEST(operations, colouroperationsinrgba8andapackedlayout)
{
    // One in-place operation with the fixture's expected pixels after it, once starting from RGBA8
    // and once from R5G6B5.
    struct opcase {
        const char *what;
        std::function<void(Image *)> op;
        std::vector<Color> rgba8, r5g6b5;
    };
    // The packed results go through two conversions. For tint, the first red is read as 24 * 8 =
    // 192, multiplied by 255 / 255, and stored as 192 * 31 / 255 = 23, which reads as 184. Pixels
    // that an operation leaves alone shift too: under replace, white is read as 248, stored as 30
    // and comes back as 240. Contrast 40 scales the distance from mid grey by 1.4 squared, 1.96,
    // so green 100 falls to 73 and red 200 is capped at 255.
    const opcase cases[] = {
        {"tint", [](Image *i) { ImageColorTint(i, Color{255, 128, 64, 200}); },
         {{200, 50, 12, 100}, {10, 110, 32, 200}, {0, 0, 0, 0}, {255, 128, 64, 200}, {30, 30, 22, 156}, {128, 64, 32, 50}},
         {{184, 48, 8, 255}, {8, 108, 32, 255}, {0, 0, 0, 255}, {240, 124, 64, 255}, {32, 28, 24, 255}, {128, 64, 32, 255}}},
        {"invert", [](Image *i) { ImageColorInvert(i); },
         {{55, 155, 205, 128}, {245, 35, 125, 255}, {255, 255, 255, 0}, {0, 0, 0, 255}, {225, 195, 165, 200}, {127, 127, 127, 64}},
         {{64, 152, 200, 255}, {240, 40, 120, 255}, {248, 252, 248, 255}, {8, 4, 8, 255}, {216, 192, 160, 255}, {120, 124, 120, 255}}},
        {"grayscale", [](Image *i) { ImageColorGrayscale(i); },
         {{124, 124, 124, 255}, {146, 146, 146, 255}, {0, 0, 0, 255}, {255, 255, 255, 255}, {54, 54, 54, 255}, {128, 128, 128, 255}},
         {{124, 124, 124, 255}, {145, 145, 145, 255}, {0, 0, 0, 255}, {255, 255, 255, 255}, {55, 55, 55, 255}, {130, 130, 130, 255}}},
        {"contrast", [](Image *i) { ImageColorContrast(i, 40); },
         {{255, 73, 0, 128}, {0, 255, 132, 255}, {0, 0, 0, 0}, {255, 255, 255, 255}, {0, 0, 54, 200}, {128, 128, 128, 64}},
         {{248, 72, 0, 255}, {0, 252, 128, 255}, {0, 0, 0, 255}, {248, 252, 248, 255}, {0, 0, 48, 255}, {128, 128, 128, 255}}},
        // A channel pushed below 0 comes out as 1 (then 0 in five bits).
        {"brightness", [](Image *i) { ImageColorBrightness(i, -60); },
         {{140, 40, 1, 128}, {1, 160, 70, 255}, {1, 1, 1, 0}, {195, 195, 195, 255}, {1, 0, 30, 200}, {68, 68, 68, 64}},
         {{128, 40, 0, 255}, {0, 156, 64, 255}, {0, 0, 0, 255}, {184, 188, 184, 255}, {0, 0, 24, 255}, {64, 68, 64, 255}}},
        {"replace", [](Image *i) { ImageColorReplace(i, GetImageColor(*i, 0, 0), Color{1, 2, 3, 4}); },
         {{1, 2, 3, 4}, {10, 220, 130, 255}, {0, 0, 0, 0}, {255, 255, 255, 255}, {30, 60, 90, 200}, {128, 128, 128, 64}},
         {{0, 0, 0, 255}, {8, 212, 128, 255}, {0, 0, 0, 255}, {240, 248, 240, 255}, {32, 60, 88, 255}, {128, 128, 128, 255}}},
        {"premultiply", [](Image *i) { ImageAlphaPremultiply(i); },
         {{100, 50, 25, 128}, {10, 220, 130, 255}, {0, 0, 0, 0}, {255, 255, 255, 255}, {23, 47, 70, 200}, {32, 32, 32, 64}},
         {{184, 100, 48, 255}, {8, 212, 128, 255}, {0, 0, 0, 255}, {240, 248, 240, 255}, {32, 60, 88, 255}, {128, 128, 128, 255}}},
    };
    for (const opcase &c : cases)
        for (int format : {PIXELFORMAT_UNCOMPRESSED_R8G8B8A8, PIXELFORMAT_UNCOMPRESSED_R5G6B5}) {
            // Every operation changes the image in place, so each pairing of operation and layout
            // starts from a fresh fixture.
            Image img = fixture(format);
            c.op(&img);
            // The grayscale operation changes the layout to grayscale whichever one it was given;
            // the other operations must keep the layout they received.
            const bool grey = img.format == PIXELFORMAT_UNCOMPRESSED_GRAYSCALE;
            EXPECT_EQ(img.format, grey ? PIXELFORMAT_UNCOMPRESSED_GRAYSCALE : format) << c.what;
            EXPECT_EQ(colours(img), format == PIXELFORMAT_UNCOMPRESSED_R8G8B8A8 ? c.rgba8 : c.r5g6b5) << c.what << ", layout " << format;
            UnloadImage(img);
        }
}

TEST(operations, alphaborderclearandmask)
{
    Image img = fixture();
    const Rectangle border = GetImageAlphaBorder(img, 0.3f);   // alpha above 76: pixels 0, 1, 3, 4
    EXPECT_EQ(border.x, 0);
    EXPECT_EQ(border.y, 0);
    EXPECT_EQ(border.width, 2);
    EXPECT_EQ(border.height, 2);
    // The limit is 1.0 * 255, and alpha must be above it to count. Even opaque pixels are not, so
    // the border is empty.
    const Rectangle none = GetImageAlphaBorder(img, 1.0f);
    EXPECT_EQ(none.width, 0);

    // The crop and the clears run on copies, because img is used again and its pixels are compared
    // by position with P.
    Image cropped = ImageCopy(img);
    ImageAlphaCrop(&cropped, 0.3f);
    EXPECT_EQ(colours(cropped), (std::vector<Color>{P[0], P[1], P[3], P[4]}));
    ImageAlphaCrop(&cropped, 1.0f);   // nothing above the threshold: unchanged
    EXPECT_EQ(cropped.width, 2);
    UnloadImage(cropped);

    // Four different channel values, so that a channel written in the wrong place would show.
    const Color c{9, 8, 7, 6};
    Image cleared = ImageCopy(img);
    // Alpha at or below 0.3 * 255 = 76.5 is cleared: pixel 2 with 0 and pixel 5 with 64. Pixel 0
    // with 128 stays as it is, translucent.
    ImageAlphaClear(&cleared, c, 0.3f);
    EXPECT_EQ(colours(cleared), (std::vector<Color>{P[0], P[1], c, P[3], P[4], c}));
    UnloadImage(cleared);
    Image greycleared = fixture(PIXELFORMAT_UNCOMPRESSED_GRAY_ALPHA);
    ImageAlphaClear(&greycleared, c, 0.3f);   // the grey takes the colour's red
    EXPECT_EQ(bytes(greycleared), (std::vector<unsigned char>{0x7c, 0x80, 0x92, 0xff, 9, 6, 0xff, 0xff, 0x36, 0xc8, 9, 6}));
    UnloadImage(greycleared);
    // Layouts that store alpha as 4 bits, as a float and as a half. In 4 bits the alpha of 64
    // becomes 4 of 15, or 0.27, which is still under the limit of 0.3.
    for (int format : {PIXELFORMAT_UNCOMPRESSED_R4G4B4A4, PIXELFORMAT_UNCOMPRESSED_R32G32B32A32,
                       PIXELFORMAT_UNCOMPRESSED_R16G16B16A16}) {
        Image other = fixture(format);
        ImageAlphaClear(&other, WHITE, 0.3f);
        const std::vector<Color> got = colours(other);
        // Pixels 2 and 5 are the cleared ones, pixel 3 was white from the start and pixel 0 must
        // not have been touched. The extra parentheses keep the commas inside raylib's colour
        // macros from splitting the arguments of the assertion.
        EXPECT_EQ(got[2], (WHITE)) << "layout " << format;
        EXPECT_EQ(got[5], (WHITE)) << "layout " << format;
        EXPECT_EQ(got[3], (WHITE)) << "layout " << format;
        EXPECT_NE(got[0], (WHITE)) << "layout " << format;
        UnloadImage(other);
    }

    // The mask's grey becomes alpha: an RGB image turns RGBA8, a grayscale one grey and alpha.
    Image mask = GenImageGradientLinear(3, 2, 90, BLACK, WHITE);
    Image rgb = fixture(PIXELFORMAT_UNCOMPRESSED_R8G8B8);
    // From left to right the mask is 0, 127 and 255, the same in both rows, so the alphas repeat
    // after three pixels. The colours are not multiplied by the new alpha.
    ImageAlphaMask(&rgb, mask);
    EXPECT_EQ(rgb.format, PIXELFORMAT_UNCOMPRESSED_R8G8B8A8);
    EXPECT_EQ(colours(rgb), (std::vector<Color>{{200, 100, 50, 0}, {10, 220, 130, 127}, {0, 0, 0, 255},
                                                {255, 255, 255, 0}, {30, 60, 90, 127}, {128, 128, 128, 255}}));
    Image grey = fixture(PIXELFORMAT_UNCOMPRESSED_GRAYSCALE);
    ImageAlphaMask(&grey, mask);
    EXPECT_EQ(grey.format, PIXELFORMAT_UNCOMPRESSED_GRAY_ALPHA);
    // Grey and alpha alternate: 0x7c with 0x00, 0x92 with 0x7f, 0x00 with 0xff, then the second
    // row with the same three alphas.
    EXPECT_EQ(bytes(grey), (std::vector<unsigned char>{0x7c, 0x00, 0x92, 0x7f, 0x00, 0xff, 0xff, 0x00, 0x36, 0x7f, 0x80, 0xff}));
    // The mask must match the image's size, because its pixels are paired with the image's one to
    // one.
    Image small = GenImageColor(2, 2, WHITE);
    ImageAlphaMask(&grey, small);   // of another size: refused
    EXPECT_EQ(grey.format, PIXELFORMAT_UNCOMPRESSED_GRAY_ALPHA);
    UnloadImage(small);
    UnloadImage(grey);
    UnloadImage(rgb);
    UnloadImage(mask);
    UnloadImage(img);
}

TEST(operations, filtersdithersandpalettes)
{
    // Blur of a 2 x 2 checkerboard of opaque red and half-transparent blue, one pixel each side.
    Image blur = GenImageChecked(4, 4, 2, 2, Color{255, 0, 0, 255}, Color{0, 0, 255, 128});
    ImageBlurGaussian(&blur, 1);
    // Colours are weighted by alpha during the blur and divided by it afterwards. The corner's
    // alpha of 199 means about 56 percent red squares; their red, 0.56 * 255 = 143, divided by 199
    // / 255 gives the 183 listed. Without the weighting the half-transparent blue would count as
    // much as the opaque red.
    EXPECT_EQ(colours(blur), (std::vector<Color>{
                                 {183, 0, 69, 199}, {176, 0, 77, 194}, {160, 0, 90, 187}, {152, 0, 99, 182},
                                 {176, 0, 77, 194}, {171, 0, 81, 192}, {165, 0, 86, 189}, {160, 0, 90, 187},
                                 {160, 0, 90, 187}, {164, 0, 86, 189}, {172, 0, 79, 192}, {176, 0, 76, 194},
                                 {152, 0, 99, 182}, {160, 0, 90, 187}, {176, 0, 76, 194}, {183, 0, 69, 199}}));
    UnloadImage(blur);
    // A window wider than the image covers all of it: a flat image stays flat.
    Image flat = GenImageColor(2, 3, Color{90, 60, 30, 255});
    ImageBlurGaussian(&flat, 5);
    EXPECT_EQ(colours(flat), std::vector<Color>(6, Color{90, 60, 30, 255}));
    UnloadImage(flat);

    // A box kernel: the centre averages nine pixels, a corner four (outside counts as clear black).
    const float box[9] = {1 / 9.0f, 1 / 9.0f, 1 / 9.0f, 1 / 9.0f, 1 / 9.0f, 1 / 9.0f, 1 / 9.0f, 1 / 9.0f, 1 / 9.0f};
    Image white = GenImageColor(3, 3, WHITE);
    // The last argument is the number of weights, not the side of the kernel: 9 stands for 3 x 3,
    // which is why it has to be a square number.
    ImageKernelConvolution(&white, box, 9);
    EXPECT_EQ(GetImageColor(white, 1, 1), (WHITE));   // nine ninths in floats: just over 1
    // Four of the nine weights fall inside the image at a corner, 255 * 4 / 9 = 113, and six at an
    // edge, 255 * 6 / 9 = 170. Alpha is filtered like the colours, so the border also turns
    // translucent.
    EXPECT_EQ(GetImageColor(white, 0, 0), (Color{113, 113, 113, 113}));
    EXPECT_EQ(GetImageColor(white, 1, 0), (Color{170, 170, 170, 170}));
    ImageKernelConvolution(&white, box, 8);   // not square: refused
    EXPECT_EQ(GetImageColor(white, 0, 0), (Color{113, 113, 113, 113}));
    UnloadImage(white);
    const float sharpen[9] = {0, -1, 0, -1, 5, -1, 0, -1, 0};
    // The sharpening weights add up to 1, so opaque alpha stays put: 5 * 255 - 4 * 255 = 255. The
    // centre's green and blue come to 590 and 760 and are capped like its red.
    Image checks = GenImageChecked(3, 3, 1, 1, Color{100, 150, 200, 255}, Color{20, 40, 60, 255});
    ImageKernelConvolution(&checks, sharpen, 9);
    EXPECT_EQ(GetImageColor(checks, 1, 1), (WHITE));   // 5 * 100 - 4 * 20 is past 255
    UnloadImage(checks);

    // The bits asked for per channel, the 16-bit layout that they select and the expected packed
    // data.
    struct dithercase {
        int r, g, b, a, format;
        std::vector<unsigned char> bytes;
    };
    // Dithering drops the low bits by shifting instead of rounding, then passes the error on to
    // neighbouring pixels. The first pixel, 200, 100, 50, becomes 200 >> 3 = 25, 100 >> 2 = 25 and
    // 50 >> 3 = 6, packed as 0xCB26, where plain conversion rounds red to 24 and gives 0xC326.
    const dithercase dithers[] = {
        {5, 6, 5, 0, PIXELFORMAT_UNCOMPRESSED_R5G6B5, {0x26, 0xcb, 0xf0, 0x0e, 0x00, 0x00, 0xff, 0xff, 0xeb, 0x21, 0x10, 0x84}},
        {4, 4, 4, 4, PIXELFORMAT_UNCOMPRESSED_R4G4B4A4, {0x38, 0xc6, 0x8f, 0x0d, 0x00, 0x00, 0xff, 0xff, 0x6c, 0x24, 0x84, 0x88}},
    };
    for (const dithercase &d : dithers) {
        Image img = fixture();
        ImageDither(&img, d.r, d.g, d.b, d.a);
        EXPECT_EQ(img.format, d.format);
        EXPECT_EQ(bytes(img), d.bytes) << "layout " << d.format;
        UnloadImage(img);
    }
    // Both refused calls act on the same image, which must still be the RGBA8 fixture afterwards
    // because the palette checks below read it.
    Image undithered = fixture();
    ImageDither(&undithered, 8, 8, 8, 0);   // more than 16 bits
    ImageDither(&undithered, 12, 0, 0, 0);  // more than 8 bits in one channel
    EXPECT_EQ(undithered.format, PIXELFORMAT_UNCOMPRESSED_R8G8B8A8);

    // Starts at a value that no palette can have, so a call that failed to write the count would
    // be noticed.
    int count = -1;
    Color *pal = LoadImagePalette(undithered, 10, &count);   // the clear pixel is left out
    // Fatal, because the next line reads five entries through the pointer.
    ASSERT_EQ(count, 5);
    EXPECT_EQ(std::vector<Color>(pal, pal + 5), (std::vector<Color>{P[0], P[1], P[3], P[4], P[5]}));
    UnloadImagePalette(pal);
    // The limit is reached after two colours. They are the first two met in the image, in its own
    // order, not the most frequent ones.
    pal = LoadImagePalette(undithered, 2, &count);
    ASSERT_EQ(count, 2);
    EXPECT_EQ(pal[1], P[1]);
    UnloadImagePalette(pal);
    // With no room for any colour the result is null and the count is still written, as 0.
    EXPECT_EQ(LoadImagePalette(undithered, 0, &count), nullptr);
    EXPECT_EQ(count, 0);
    UnloadImage(undithered);
}

//------------------------------------------------------------------------------------
// Geometry
//------------------------------------------------------------------------------------
TEST(geometry, pixelsmoveunchangedineverylayout)
{
    // Each operation on the 3 x 2 fixture: the new size and which old pixel lands where (-1 for
    // a pixel of fill colour, -2 for clear black).
    struct geocase {
        const char *what;
        std::function<void(Image *)> op;
        int w, h;
        // Indexed by the new position, holding the old one: {2, 1, 0, ...} says that the new first
        // pixel is the old third. An empty list means that only the first and last pixels are
        // checked.
        std::vector<int> from;
        bool rgba8 = false;   // works on the pixels read as RGBA8, then back in the layout
    };
    // An opaque colour that is none of the fixture's, so filled pixels can be told from moved
    // ones.
    const Color fill{40, 80, 120, 255};
    // Crops are first cut to the image: x = 1 with width 5 leaves 2 columns. Canvas offsets may be
    // negative, which shifts pixels off the left edge, or past the edge, which leaves nothing but
    // fill. The quarter turn by degrees takes the general rotation, whose sampling around the
    // centre leaves a clear column at the left, unlike ImageRotateCW.
    const geocase cases[] = {
        {"flip vertical", [](Image *i) { ImageFlipVertical(i); }, 3, 2, {3, 4, 5, 0, 1, 2}},
        {"flip horizontal", [](Image *i) { ImageFlipHorizontal(i); }, 3, 2, {2, 1, 0, 5, 4, 3}},
        {"rotate clockwise", [](Image *i) { ImageRotateCW(i); }, 2, 3, {3, 0, 4, 1, 5, 2}},
        {"rotate counter-clockwise", [](Image *i) { ImageRotateCCW(i); }, 2, 3, {2, 5, 1, 4, 0, 3}},
        {"crop", [](Image *i) { ImageCrop(i, Rectangle{1, 0, 5, 1}); }, 2, 1, {1, 2}},
        {"crop from outside", [](Image *i) { ImageCrop(i, Rectangle{-1, -1, 3, 3}); }, 2, 2, {0, 1, 3, 4}},
        {"resize nearest", [](Image *i) { ImageResizeNN(i, 6, 1); }, 6, 1, {0, 0, 1, 1, 2, 2}, true},
        {"resize nearest, far", [](Image *i) { ImageResizeNN(i, 1000, 1); }, 1000, 1, {}, true},
        {"canvas", [fill](Image *i) { ImageResizeCanvas(i, 4, 3, 1, 1, fill); }, 4, 3, {-1, -1, -1, -1, -1, 0, 1, 2, -1, 3, 4, 5}},
        {"canvas, negative offset", [fill](Image *i) { ImageResizeCanvas(i, 2, 1, -1, 0, fill); }, 2, 1, {1, 2}},
        {"canvas, offset past the edge", [fill](Image *i) { ImageResizeCanvas(i, 2, 2, 5, 0, fill); }, 2, 2, {-1, -1, -1, -1}},
        {"power of two", [fill](Image *i) { ImageToPOT(i, fill); }, 4, 2, {0, 1, 2, -1, 3, 4, 5, -1}},
        {"quarter turn by degrees", [](Image *i) { ImageRotate(i, 90); }, 2, 3, {-2, 3, -2, 4, -2, 5}},
    };
    for (const geocase &c : cases)
        for (int format : ALLFORMATS) {
            Image img = fixture(format);
            // Read after the conversion into the layout, so that the comparison is about where
            // pixels go and not about what the layout had already lost.
            std::vector<Color> before = colours(img);
            if (c.rgba8) {
                Image through = GenImageColor(3, 2, BLANK);
                // Nearest-neighbour resizing reads RGBA8 and writes the layout again, so the
                // expected pixels make the same trip. In R5G6B5 a red of 192 is stored as 23 and
                // reads as 184, and comparing with 192 would fail though the right pixel was
                // picked.
                std::memcpy(through.data, before.data(), sizeof P);
                ImageFormat(&through, format);
                before = colours(through);
                UnloadImage(through);
            }
            // The fill colour and zero bytes as the layout reads them.
            Image one = GenImageColor(1, 1, fill);
            ImageFormat(&one, format);
            // The fill as this layout can hold it; in grayscale, for instance, it is a single
            // grey. It must be read before the memset below reuses the same one-pixel image.
            const Color fillread = GetImageColor(one, 0, 0);
            // Zeroed bytes are not clear in every layout: one without alpha reads them as opaque
            // black. Taking the value from real zero bytes gives the right expectation for each.
            std::memset(one.data, 0, GetPixelDataSize(1, 1, format));
            const Color clear = GetImageColor(one, 0, 0);
            UnloadImage(one);
            c.op(&img);
            // The sizes are fatal checks because the pixels are indexed by position afterwards,
            // and a smaller result would be read past its end.
            ASSERT_EQ(img.width, c.w) << c.what;
            ASSERT_EQ(img.height, c.h) << c.what;
            EXPECT_EQ(img.format, format) << c.what;
            const std::vector<Color> got = colours(img);
            for (size_t i = 0; i < c.from.size(); i++) {
                // Picks the expected colour from the table's code: -1 for the fill, -2 for zero
                // bytes, anything else an index into the old pixels.
                const Color want = c.from[i] == -1 ? fillread : c.from[i] == -2 ? clear : before[size_t(c.from[i])];
                EXPECT_EQ(got[i], want) << c.what << ", layout " << format << ", pixel " << i;
            }
            // For the 1000-pixel row the ends are enough: x = 0 comes from column 0 and x = 999
            // from 999 * 3 / 1000, which is column 2.
            if (c.from.empty()) {
                EXPECT_EQ(got.front(), before[0]) << c.what;
                EXPECT_EQ(got.back(), before[2]) << c.what;
            }
            UnloadImage(img);
        }
}

TEST(geometry, partsofimagesandchannels)
{
    Image img = fixture();
    Image part = ImageFromImage(img, Rectangle{1.7f, 0, 2, 2});   // truncated to x = 1
    EXPECT_EQ(colours(part), (std::vector<Color>{P[1], P[2], P[4], P[5]}));
    UnloadImage(part);
    Image over = ImageFromImage(img, Rectangle{2, 1, 2, 2});      // the part outside is clear
    EXPECT_EQ(colours(over), (std::vector<Color>{P[5], (BLANK), (BLANK), (BLANK)}));
    UnloadImage(over);

    struct channelcase {
        int format, channel;
        std::vector<unsigned char> bytes;
    };
    // Packed channels are scaled here and not just multiplied: green 25 of 63 gives 25 * 255 / 63
    // = 101, where GetImageColor would read 25 * 4 = 100. Asking a single-channel layout for
    // channel 2 falls back to the one it has.
    const channelcase channels[] = {
        {PIXELFORMAT_UNCOMPRESSED_R8G8B8A8, 0, {200, 10, 0, 255, 30, 128}},
        {PIXELFORMAT_UNCOMPRESSED_R8G8B8A8, 3, {128, 255, 0, 255, 200, 64}},
        {PIXELFORMAT_UNCOMPRESSED_R8G8B8A8, 9, {128, 255, 0, 255, 200, 64}},   // past the last: alpha
        {PIXELFORMAT_UNCOMPRESSED_R8G8B8A8, -2, {200, 10, 0, 255, 30, 128}},  // below the first: red
        {PIXELFORMAT_UNCOMPRESSED_R8G8B8, 3, {200, 10, 0, 255, 30, 128}},     // no alpha: red
        {PIXELFORMAT_UNCOMPRESSED_GRAY_ALPHA, 2, {128, 255, 0, 255, 200, 64}},
        {PIXELFORMAT_UNCOMPRESSED_R5G6B5, 1, {101, 218, 0, 255, 60, 129}},
        {PIXELFORMAT_UNCOMPRESSED_R32G32B32A32, 1, {100, 220, 0, 255, 60, 128}},
        {PIXELFORMAT_UNCOMPRESSED_R16, 2, {124, 146, 0, 255, 54, 127}},
    };
    for (const channelcase &c : channels) {
        Image src = fixture(c.format);
        // The channel becomes an image of its own, so it and the source are unloaded separately.
        Image ch = ImageFromChannel(src, c.channel);
        EXPECT_EQ(ch.format, PIXELFORMAT_UNCOMPRESSED_GRAYSCALE);
        EXPECT_EQ(bytes(ch), c.bytes) << "layout " << c.format << ", channel " << c.channel;
        UnloadImage(ch);
        UnloadImage(src);
    }
    // Positions outside the image read as clear black. The text tests at the end of the file
    // depend on this when they read around a smaller image.
    EXPECT_EQ(GetImageColor(img, 3, 0), (BLANK));
    EXPECT_EQ(GetImageColor(img, 0, -1), (BLANK));
    UnloadImage(img);
}

TEST(geometry, bicubicresizeandrotation)
{
    unsigned char px[] = {10, 20, 30, 200, 240, 100, 50, 100, 0, 0, 0, 0, 255, 255, 255, 255};
    // Wraps a local array, so it is only ever copied from. Resizing it directly would hand memory
    // to the allocator that it does not own.
    Image src{px, 2, 2, 1, PIXELFORMAT_UNCOMPRESSED_R8G8B8A8};
    Image big = ImageCopy(src);
    // Colours are weighted by alpha, so the fully clear pixel at the bottom left does not darken
    // its neighbours: the last row stays white while alpha climbs from 0 to 255. The cubic filter
    // also overshoots: the top left alpha is 220, above the 200 it came from.
    ImageResize(&big, 5, 3);
    EXPECT_EQ(colours(big), (std::vector<Color>{{3, 18, 30, 220}, {17, 22, 30, 204}, {78, 37, 26, 151}, {206, 67, 19, 99},
                                                {255, 85, 14, 82}, {0, 0, 7, 94}, {36, 41, 48, 105}, {164, 142, 137, 139},
                                                {242, 204, 191, 173}, {255, 219, 204, 183}, {0, 0, 0, 0}, {255, 255, 255, 6},
                                                {255, 255, 255, 126}, {255, 255, 255, 246}, {255, 255, 255, 255}}));
    UnloadImage(big);
    Image one = ImageCopy(src);
    // All four pixels fall into one. Alpha is the plain mean, (200 + 100 + 0 + 255) / 4 = 139, and
    // red is weighted by alpha: (10 * 200 + 240 * 100 + 255 * 255) / 555 = 164.
    ImageResize(&one, 1, 1);
    EXPECT_EQ(colours(one), (std::vector<Color>{{164, 142, 137, 139}}));
    UnloadImage(one);
    // Grey and alpha are resized as two plain channels.
    unsigned char ga[] = {10, 200, 240, 100};
    Image tall{ga, 1, 2, 1, PIXELFORMAT_UNCOMPRESSED_GRAY_ALPHA};
    Image t = ImageCopy(tall);
    // The middle row is the plain mean of both channels, (10 + 240) / 2 = 0x7d and (200 + 100) / 2
    // = 0x96. Weighting the grey by alpha would give 87 there instead of 125. Overshoot at the
    // ends is capped to 0x00 and 0xff.
    ImageResize(&t, 2, 5);
    EXPECT_EQ(bytes(t), (std::vector<unsigned char>{0x00, 0xcf, 0x00, 0xcf, 0x19, 0xc2, 0x19, 0xc2, 0x7d, 0x96, 0x7d, 0x96,
                                                    0xe1, 0x6a, 0xe1, 0x6a, 0xff, 0x5d, 0xff, 0x5d}));
    UnloadImage(t);
    // A packed layout must come back as the same layout after the resize; the pixel values are not
    // compared here.
    Image packed = fixture(PIXELFORMAT_UNCOMPRESSED_R4G4B4A4);
    ImageResize(&packed, 6, 4);
    EXPECT_EQ(packed.format, PIXELFORMAT_UNCOMPRESSED_R4G4B4A4);
    EXPECT_EQ(packed.width, 6);
    UnloadImage(packed);

    Image turned = fixture();
    // The new sides are the bounding box of the turned image cut to whole pixels: 3 * 0.707 + 2 *
    // 0.707 = 3.5, so 3 each way. Pixels are mixed from their neighbours, so the result holds
    // blends and the corners outside the turned image stay clear.
    ImageRotate(&turned, 45);
    ASSERT_EQ(turned.width, 3);
    ASSERT_EQ(turned.height, 3);
    EXPECT_EQ(colours(turned), (std::vector<Color>{(BLANK), {198, 147, 110, 171}, (BLANK), {235, 238, 240, 250}, {76, 100, 124, 211},
                                                   {26, 105, 77, 128}, BLANK, {79, 94, 109, 132}, {128, 128, 128, 64}}));
    UnloadImage(turned);
}

// The refused calls run one after another on the same image, and its size, layout and pixels are
// compared once at the end. A single call that changed anything would fail the test.
TEST(geometry, badargumentschangenothing)
{
    Image img = fixture();
    const std::vector<Color> before = colours(img);
    ImageCrop(&img, Rectangle{5, 0, 2, 2});        // outside
    ImageCrop(&img, Rectangle{-10, 0, 4, 2});      // nothing left after the cut
    // NaN has no integer value, so it must be caught before the rectangle is converted to whole
    // pixels.
    ImageCrop(&img, Rectangle{NAN, 0, 2, 2});
    ImageResize(&img, 0, 4);
    ImageResize(&img, -3, 4);
    ImageResizeNN(&img, 4, 0);
    ImageResizeCanvas(&img, -1, 5, 0, 0, RED);
    ImageResize(&img, 100000, 100000);             // past the size limit
    ImageBlurGaussian(&img, -2);
    ImageKernelConvolution(&img, nullptr, 9);
    ImageFormat(&img, PIXELFORMAT_COMPRESSED_DXT1_RGB);
    ImageFormat(&img, 99);
    // The target rectangle has no width, so there is no size to scale the source to. Source and
    // target are also the same image here.
    ImageDraw(&img, img, Rectangle{0, 0, 3, 2}, Rectangle{0, 0, 0, 5}, WHITE);
    EXPECT_EQ(img.width, 3);
    EXPECT_EQ(img.height, 2);
    EXPECT_EQ(img.format, PIXELFORMAT_UNCOMPRESSED_R8G8B8A8);
    EXPECT_EQ(colours(img), before);

    // Images without usable pixels: nothing is read, nothing is written, nothing is made.
    Image empties[] = {Image{}, Image{nullptr, 4, 4, 1, PIXELFORMAT_UNCOMPRESSED_R8G8B8A8},
                       Image{img.data, -3, 2, 1, PIXELFORMAT_UNCOMPRESSED_R8G8B8A8},
                       Image{img.data, 3, 2, 1, PIXELFORMAT_COMPRESSED_ETC2_RGB}, Image{img.data, 3, 2, 1, 0}};
    // Three of these images borrow the pixels of img under a wrong size or layout, so none of them
    // is unloaded, and a write through one would show up when img is compared after the loop.
    for (Image &e : empties) {
        const Image was = e;
        ImageColorInvert(&e);
        ImageFlipHorizontal(&e);
        ImageRotate(&e, 30);
        ImageMipmaps(&e);
        ImageClearBackground(&e, RED);
        ImageDrawRectangle(&e, 0, 0, 2, 2, RED);
        // The unusable image is the source this time and the good one the target, which must keep
        // its pixels.
        ImageDraw(&img, e, Rectangle{0, 0, 2, 2}, Rectangle{0, 0, 2, 2}, WHITE);
        EXPECT_EQ(e.data, was.data);
        EXPECT_EQ(e.width, was.width);
        EXPECT_EQ(LoadImageColors(e), nullptr);
        EXPECT_EQ(ImageFromImage(e, Rectangle{0, 0, 1, 1}).data, nullptr);
        EXPECT_EQ(GetImageColor(e, 0, 0), (BLANK));
    }
    EXPECT_EQ(colours(img), before);
    UnloadImage(img);
}

//------------------------------------------------------------------------------------
// Drawing
//------------------------------------------------------------------------------------
TEST(drawing, shapesinraylibspixels)
{
    // One drawing call, or several, on a black 10 x 7 image, with the expected picture as seven
    // rows for art().
    struct drawcase {
        const char *what;
        std::function<void(Image *)> draw;
        std::vector<std::string> want;
    };
    // Most calls cut floats to whole pixels: (8.9, 6.5) is (8, 6) and a width of 3.9 is 3.
    // ImageDrawLineV rounds instead: (0.4, 0.6) to (6.5, 0.2) runs from (0, 1) to (7, 0), and as
    // the end is left out the last pixel is at x = 6.
    const drawcase cases[] = {
        {"pixels", [](Image *i) { ImageDrawPixel(i, 3, 2, WHITE); ImageDrawPixelV(i, Vector2{8.9f, 6.5f}, WHITE); ImageDrawPixel(i, 10, 2, WHITE); },
         {"..........", "..........", "...#......", "..........", "..........", "..........", "........#."}},
        {"line, its end left out", [](Image *i) { ImageDrawLine(i, 1, 1, 8, 4, WHITE); },
         {"..........", ".###......", "....##....", "......##..", "..........", "..........", ".........."}},
        {"steep line, backwards", [](Image *i) { ImageDrawLine(i, 7, 6, 5, 0, WHITE); },
         {"..........", ".....#....", ".....#....", "......#...", "......#...", "......#...", ".......#.."}},
        {"line of floats, ends rounded", [](Image *i) { ImageDrawLineV(i, Vector2{0.4f, 0.6f}, Vector2{6.5f, 0.2f}, WHITE); },
         {".######...", "#.........", "..........", "..........", "..........", "..........", ".........."}},
        {"thick line", [](Image *i) { ImageDrawLineEx(i, Vector2{1, 3}, Vector2{8, 3}, 3, WHITE); },
         {"..........", "..........", ".#######..", ".#######..", ".#######..", "..........", ".........."}},
        {"circle", [](Image *i) { ImageDrawCircle(i, 4, 3, 3, WHITE); },
         {"...##.....", "..####....", ".######...", ".######...", ".######...", "..####....", "...##....."}},
        {"circle outline", [](Image *i) { ImageDrawCircleLines(i, 4, 3, 3, WHITE); },
         {"...###....", "..#...#...", ".#.....#..", ".#.....#..", ".#.....#..", "..#...#...", "...###...."}},
        {"circle at the corner", [](Image *i) { ImageDrawCircleV(i, Vector2{0.9f, 0}, 2, WHITE); },
         {"##........", "##........", "#.........", "..........", "..........", "..........", ".........."}},
        {"rectangle cut by the edges", [](Image *i) { ImageDrawRectangle(i, -2, 5, 5, 4, WHITE); },
         {"..........", "..........", "..........", "..........", "..........", "###.......", "###......."}},
        {"empty rectangle draws its corner", [](Image *i) { ImageDrawRectangle(i, 4, 3, 0, 0, WHITE); },
         {"..........", "..........", "..........", "....#.....", "..........", "..........", ".........."}},
        {"fractional rectangle", [](Image *i) { ImageDrawRectangleRec(i, Rectangle{1.5f, 1.7f, 3.9f, 2.2f}, WHITE); },
         {"..........", ".###......", ".###......", "..........", "..........", "..........", ".........."}},
        {"rectangle outline", [](Image *i) { ImageDrawRectangleLines(i, Rectangle{1, 1, 8, 5}, 2, WHITE); },
         {"..........", ".########.", ".########.", ".##....##.", ".########.", ".########.", ".........."}},
        {"triangle", [](Image *i) { ImageDrawTriangle(i, Vector2{1, 1}, Vector2{8, 2}, Vector2{3, 6}, WHITE); },
         {"..........", ".#........", "..#######.", "..#####...", "...###....", "...##.....", "...#......"}},
        {"triangle, other winding", [](Image *i) { ImageDrawTriangle(i, Vector2{1, 1}, Vector2{3, 6}, Vector2{8, 2}, WHITE); },
         {"..........", ".#........", "..#######.", "..#####...", "...###....", "...##.....", "...#......"}},
        {"triangle outline", [](Image *i) { ImageDrawTriangleLines(i, Vector2{1, 1}, Vector2{8, 2}, Vector2{3, 6}, WHITE); },
         {"..........", ".#######..", ".#.....##.", ".#....#...", "..#..#....", "..#.#.....", "...#......"}},
        {"fan", [](Image *i) {
             // The first point is shared by all triangles of a fan, so five points make three: 0 1
             // 2, 0 2 3 and 0 3 4.
             Vector2 p[5] = {{0, 0}, {9, 0}, {9, 3}, {5, 6}, {0, 4}};
             ImageDrawTriangleFan(i, p, 5, WHITE);
         },
         {"##########", "##########", "##########", "##########", "########..", "...####...", ".....#...."}},
        {"strip", [](Image *i) {
             // In a strip each point after the second makes a triangle with the two before it.
             // Five points give three, and their winding alternates, so both windings have to be
             // filled.
             Vector2 p[5] = {{0, 0}, {0, 6}, {4, 0}, {4, 6}, {9, 3}};
             ImageDrawTriangleStrip(i, p, 5, WHITE);
         },
         {"#####.....", "######....", "########..", "##########", "########..", "######....", "#####....."}},
        {"far outside", [](Image *i) {
             // The line is 4000000000 pixels long, which does not fit in an int, so its length has
             // to be worked out in something wider and the line clipped to the image rather than
             // walked.
             ImageDrawLine(i, -2000000000, 3, 2000000000, 3, WHITE);
             ImageDrawCircle(i, 2000000000, 0, 5, WHITE);
             // Neither 1e30 nor NaN can be converted to an int, so the triangle has to be dropped
             // before its corners become pixel positions.
             ImageDrawTriangle(i, Vector2{-1e30f, 0}, Vector2{1e30f, 0}, Vector2{0, NAN}, WHITE);
             ImageDrawRectangleRec(i, Rectangle{NAN, 0, 5, 5}, WHITE);
             ImageDrawLineEx(i, Vector2{0, 6}, Vector2{3, 6}, 2000000000, WHITE);
         },
         // Only the long line and the thick one's copies reach the image, their ends left out.
         {"###.......", "###.......", "###.......", "##########", "###.......", "###.......", "###......."}},
    };
    for (const drawcase &c : cases)
        for (int format : {PIXELFORMAT_UNCOMPRESSED_GRAYSCALE, PIXELFORMAT_UNCOMPRESSED_R5G5B5A1,
                           PIXELFORMAT_UNCOMPRESSED_R32G32B32A32}) {
            // Drawn on opaque black in RGBA8 and then converted, so red starts at 0 in each
            // layout. The three layouts write a pixel as a byte, as packed bits and as floats.
            Image img = GenImageColor(10, 7, BLACK);
            ImageFormat(&img, format);
            c.draw(&img);
            EXPECT_EQ(art(img), c.want) << c.what << ", layout " << format;
            UnloadImage(img);
        }
}

TEST(drawing, colourspixelbypixel)
{
    const Color ground{10, 20, 30, 255};
    Image img = GenImageColor(4, 3, ground);
    // The corners take their colours exactly and pixels in between are weighted by position: one
    // third of the way from RED to GREEN, red is 230 * 2 / 3 = 153 and green is 41 * 2 / 3 + 228 /
    // 3 = 103. The alphas of 254 come from weights that add up to just under 1 before the cut to a
    // whole number.
    ImageDrawTriangleEx(&img, Vector2{0, 0}, Vector2{3, 0}, Vector2{0, 2}, RED, GREEN, BLUE);
    EXPECT_EQ(colours(img), (std::vector<Color>{{230, 41, 55, 255}, {153, 103, 52, 255}, {76, 165, 50, 255}, {0, 228, 48, 255},
                                                {114, 80, 147, 254}, {37, 143, 145, 254}, ground, ground,
                                                {0, 121, 241, 255}, ground, ground, ground}));
    // Wipes the triangle so that the blending below starts from one known colour.
    ImageClearBackground(&img, ground);
    EXPECT_EQ(colours(img), std::vector<Color>(12, ground));

    // Another image blended in, clipped at the edges, tinted, resized.
    Image src = GenImageColor(2, 2, Color{200, 100, 50, 128});
    // One opaque pixel among translucent ones: where it lands it replaces the ground, while the
    // others mix with it.
    ImageDrawPixel(&src, 1, 1, Color{0, 255, 0, 255});
    ImageDraw(&img, src, Rectangle{0, 0, 2, 2}, Rectangle{1, 1, 2, 2}, WHITE);
    // Alpha 128 is about half, so each channel lies near the middle of source and ground: 200 and
    // 10 give 106, 100 and 20 give 60, 50 and 30 give 40. The ground is opaque, so the result is
    // too.
    const Color mixed{106, 60, 40, 255};
    EXPECT_EQ(colours(img), (std::vector<Color>{ground, ground, ground, ground, ground, mixed, mixed, ground, ground, mixed,
                                                {0, 255, 0, 255}, ground}));
    // With the target at (-1, -1) just the source's pixel (1, 1) is inside the image, at (0, 0).
    // Its neighbour must keep the ground colour.
    ImageDraw(&img, src, Rectangle{0, 0, 2, 2}, Rectangle{-1, -1, 2, 2}, Color{255, 0, 0, 255});   // green times red
    EXPECT_EQ(GetImageColor(img, 0, 0), (BLACK));
    EXPECT_EQ(GetImageColor(img, 1, 0), ground);
    // An opaque layout under an opaque tint is copied: the tint's colour is not applied.
    Image rgb = GenImageColor(1, 1, Color{200, 100, 50, 255});
    ImageFormat(&rgb, PIXELFORMAT_UNCOMPRESSED_R8G8B8);
    // One source pixel is stretched to a column of three, so this goes through the resize as well
    // as the copy.
    ImageDraw(&img, rgb, Rectangle{0, 0, 1, 1}, Rectangle{3, 0, 1, 3}, BLUE);
    for (int y = 0; y < 3; y++) EXPECT_EQ(GetImageColor(img, 3, y), (Color{200, 100, 50, 255}));
    // Into a packed layout.
    Image packed = GenImageColor(3, 1, BLACK);
    ImageFormat(&packed, PIXELFORMAT_UNCOMPRESSED_R5G6B5);
    // Half of 200, 100, 50 over black is about 100, 50, 25. Stored as 12, 12 and 3 in five, six
    // and five bits, it reads back as 96, 48 and 24.
    ImageDraw(&packed, src, Rectangle{0, 0, 2, 1}, Rectangle{0, 0, 2, 1}, WHITE);
    EXPECT_EQ(colours(packed), (std::vector<Color>{{96, 48, 24, 255}, {96, 48, 24, 255}, (BLACK)}));
    ImageClearBackground(&packed, Color{200, 100, 50, 255});
    // Clearing packs the colour as ImageFormat does, to 0xC326 in each of the three pixels.
    EXPECT_EQ(bytes(packed), (std::vector<unsigned char>{0x26, 0xc3, 0x26, 0xc3, 0x26, 0xc3}));
    // A 2 x 2 checkerboard drawn at twice its size, bicubic.
    Image board = GenImageChecked(2, 2, 1, 1, WHITE, BLACK);
    Image canvas = GenImageColor(4, 4, BLACK);
    ImageDraw(&canvas, board, Rectangle{0, 0, 2, 2}, Rectangle{0, 0, 4, 4}, WHITE);
    std::vector<int> greys;
    for (const Color &c : colours(canvas)) greys.push_back(c.r);
    // Two properties of the pattern help when these values must be checked: row n equals column n,
    // and mirrored pixels in a row add up to 255, as in 214 + 41 and 172 + 83.
    EXPECT_EQ(greys, (std::vector<int>{255, 214, 41, 0, 214, 172, 83, 41, 41, 83, 172, 214, 0, 41, 214, 255}));
    UnloadImage(canvas);
    UnloadImage(board);
    UnloadImage(packed);
    UnloadImage(rgb);
    UnloadImage(src);
    UnloadImage(img);
}

//------------------------------------------------------------------------------------
// Text
//------------------------------------------------------------------------------------
namespace {

// Whether img holds, at (x, y), the glyph image of code point cp, tinted, over clear pixels.
::testing::AssertionResult glyphat(const Image &img, Font font, int cp, int x, int y, Color tint)
{
    // A plain copy of the glyph's record; its pixels still belong to the font and must not be
    // unloaded here.
    const GlyphInfo g = font.glyphs[GetGlyphIndex(font, cp)];
    for (int gy = 0; gy < g.image.height; gy++)
        for (int gx = 0; gx < g.image.width; gx++) {
            // Clear glyph pixels are compared as well as visible ones, so stray pixels inside the
            // glyph's box are caught. The text image starts out clear, and blending onto BLANK is
            // how the tint gets applied.
            const Color want = ColorAlphaBlend(BLANK, GetImageColor(g.image, gx, gy), tint);
            // Places the glyph by its own offsets from the pen position (x, y). A part that lies
            // outside img reads as clear, so a visible pixel that was cut off counts as a
            // mismatch.
            const Color got = GetImageColor(img, x + g.offsetX + gx, y + g.offsetY + gy);
            if (!(got == want))
                return ::testing::AssertionFailure() << "glyph " << cp << " pixel " << gx << ", " << gy << ": " << got
                                                     << " instead of " << want;
        }
    return ::testing::AssertionSuccess();
}

} // namespace

TEST_F(headless, textimagesaregluedglyphsscaledbynearestneighbour)
{
    const Font font = GetFontDefault();
    ASSERT_EQ(font.baseSize, 10);
    const GlyphInfo a = font.glyphs[GetGlyphIndex(font, 'A')];
    // How far the pen moves after a glyph: its advance, or the width of its rectangle in the font
    // texture where the advance is 0.
    const int step = a.advanceX ? a.advanceX : static_cast<int>(font.recs[GetGlyphIndex(font, 'A')].width);

    // At the base size, glyph after glyph, spacing truncated to whole pixels.
    Image two = ImageTextEx(font, "AA", 10, 2.7f, WHITE);
    // The expected size comes from the measuring function, so the image and the measurement must
    // agree. The spacing keeps its fraction here, and the total is cut only at the end.
    const Vector2 size = MeasureTextEx(font, "AA", 10, 2.7f);
    EXPECT_EQ(two.width, static_cast<int>(size.x));
    EXPECT_EQ(two.height, 10);
    EXPECT_TRUE(glyphat(two, font, 'A', 0, 0, WHITE));
    // The spacing of 2.7 is cut to 2 when the second glyph is placed, hence step + 2.
    EXPECT_TRUE(glyphat(two, font, 'A', step + 2, 0, WHITE));
    UnloadImage(two);

    // Lines one and a half base sizes apart, cut at the measured height.
    Image lines = ImageTextEx(font, "A\nA", 10, 0, WHITE);
    ASSERT_EQ(lines.height, static_cast<int>(MeasureTextEx(font, "A\nA", 10, 0).y));
    // The second line starts at 10 * 1.5 = 15, so row 15 must repeat row 0 and so on down. Only
    // the rows within the measured height exist to be compared.
    for (int y = 15; y < lines.height; y++)
        for (int x = 0; x < lines.width; x++) EXPECT_EQ(GetImageColor(lines, x, y), GetImageColor(lines, x, y - 15));
    UnloadImage(lines);

    // ImageText: spaced a pixel per 10 of size, twice the base size is every pixel doubled, and
    // below 10 is 10.
    Image small = ImageText("Hi!", 10, RED), big = ImageText("Hi!", 20, RED), tiny = ImageText("Hi!", 4, RED);
    // At size 20 ImageText uses a spacing of 20 / 10 = 2 on glyphs at base size and then scales
    // everything by 2. This is the unscaled image that it must be equal to.
    Image spaced = ImageTextEx(font, "Hi!", 10, 2, RED);
    EXPECT_EQ(big.width, static_cast<int>(MeasureTextEx(font, "Hi!", 10, 2).x * 2));
    EXPECT_EQ(big.height, 20);
    // Size 4 is raised to 10, so both images must match pixel for pixel and not just in size.
    EXPECT_EQ(colours(tiny), colours(small));
    const Color red = RED, blank = BLANK;
    // Guards the loop below: an image without any text would pass each comparison with blank, so
    // at least one red pixel must be seen.
    bool any = false;
    for (int y = 0; y < big.height; y++)
        for (int x = 0; x < big.width; x++) {
            const Color c = GetImageColor(big, x, y);
            EXPECT_TRUE(c == blank || c == red) << x << ", " << y;
            any = any || c == red;
            // Halving the position maps each 2 x 2 block onto one unscaled pixel. Smoothing in the
            // scaling would bring in colours other than red and clear and fail the line above.
            EXPECT_EQ(c, GetImageColor(spaced, x / 2, y / 2)) << x << ", " << y;
        }
    EXPECT_TRUE(any);
    EXPECT_EQ(ImageText(nullptr, 10, RED).data, nullptr);
    UnloadImage(spaced);
    UnloadImage(small);
    UnloadImage(big);
    UnloadImage(tiny);

    // Drawn into an image: the text image, blended at the position.
    Image canvas = GenImageColor(40, 16, BLACK);
    ImageDrawText(&canvas, "Hi", 3, 2, 10, RED);
    // The reference uses spacing 1 because that is what size 10 gives, 10 / 10. It has to match
    // what ImageDrawText builds internally.
    Image text = ImageTextEx(font, "Hi", 10, 1, RED);
    for (int y = 0; y < canvas.height; y++)
        for (int x = 0; x < canvas.width; x++) {
            // Away from the text, positions are negative or past its size and read as clear, so a
            // single loop checks both the glyphs and that the rest of the canvas is still black.
            const Color t = GetImageColor(text, x - 3, y - 2);
            const Color want = t.a ? ColorAlphaBlend(BLACK, t, WHITE) : BLACK;
            EXPECT_EQ(GetImageColor(canvas, x, y), want) << x << ", " << y;
        }
    UnloadImage(text);
    UnloadImage(canvas);
}

// Targets past the old resampler's int sizes and far shrinks come out whole, by the same filters.
TEST(geometry, resizingfarkeepseverypixel)
{
    Image wide = GenImageColor(2, 1, RED);
    ImageDrawPixel(&wide, 1, 0, BLUE);
    // One byte per pixel keeps the 54 million pixel target at 54 MB, a quarter of what RGBA8 would
    // need.
    ImageFormat(&wide, PIXELFORMAT_UNCOMPRESSED_GRAYSCALE);
    // Both greys are saved first, because the resize replaces the data that they are read from.
    const unsigned char left = static_cast<unsigned char *>(wide.data)[0], right = static_cast<unsigned char *>(wide.data)[1];
    ImageResize(&wide, 54000000, 1);
    // Fatal, because the checks below read almost 54 million bytes into the data.
    ASSERT_EQ(wide.width, 54000000);
    const auto *px = static_cast<unsigned char *>(wide.data);
    EXPECT_EQ(px[0], left);
    // This is the last pixel of the left half, right beside the middle, so it must be the mean of
    // both ends, rounded up at a half.
    EXPECT_EQ(px[26999999], (left + right + 1) / 2);
    EXPECT_EQ(px[53999999], right);
    UnloadImage(wide);

    // A ramp from left to right with two equal rows: shrinking to one row changes nothing, so any
    // difference comes from the horizontal filter.
    const Image source = GenImageGradientLinear(80000, 2, 90, BLACK, WHITE);
    Image ramp = ImageCopy(source);
    ImageResize(&ramp, 60000, 1);
    ASSERT_EQ(ramp.width, 60000);
    // Going from 80000 to 60000 columns, pixel x lies at column x * 4 / 3: 15000 at 20000 and
    // 59999 at 79998. Both ends are included, and a difference of one grey level is allowed for
    // rounding.
    for (int x : {0, 15000, 30000, 59999})
        EXPECT_NEAR(GetImageColor(ramp, x, 0).r, GetImageColor(source, x * 4 / 3, 0).r, 1) << "at " << x;
    UnloadImage(ramp);
    UnloadImage(source);
}
