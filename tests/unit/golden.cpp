// Golden images: matchgolden against files recorded by its own update mode, with the tolerances
// at their edges, the pictures it leaves on a mismatch, and its refusals.
#include "vxtest.hpp"

#include <cstdlib>
#include <filesystem>
#include <string>

namespace hx = vellix::harness;
namespace fs = std::filesystem;

namespace {

// 40 by 30 frames: grey, with a blue square whose size and colour the cases vary.
class golden : public headless {
protected:
    std::string dir, file;
    void SetUp() override
    {
        open(40, 30);
        dir = tmppath("golden");
        fs::remove_all(dir);
        fs::create_directories(dir);
        file = dir + "/scene.png";
        unsetenv("VELLIX_GOLDEN_UPDATE");
    }
    void TearDown() override
    {
        unsetenv("VELLIX_GOLDEN_UPDATE");
        hx::setgoldendir("");
        fs::remove_all(dir);
        headless::TearDown();
    }
    static void frame(int side, Color square, Color back = GRAY)
    {
        BeginDrawing();
        ClearBackground(back);
        DrawRectangle(10, 5, side, side, square);
        EndDrawing();
    }
    // Records the standard frame as the golden image.
    void record()
    {
        setenv("VELLIX_GOLDEN_UPDATE", "1", 1);
        frame(10, BLUE);
        hx::goldenresult r = hx::matchgolden(file);
        unsetenv("VELLIX_GOLDEN_UPDATE");
        ASSERT_TRUE(r.match && r.rewritten) << r.message;
    }
};

} // namespace

TEST_F(golden, updatewritesthenmatches)
{
    setenv("VELLIX_GOLDEN_UPDATE", "1", 1);
    frame(10, BLUE);
    std::string nested = dir + "/new/sub/scene.png";   // directories made as needed
    hx::goldenresult r = hx::matchgolden(nested);
    EXPECT_TRUE(r.match && r.rewritten) << r.message;
    unsetenv("VELLIX_GOLDEN_UPDATE");

    // The file is the frame, opaque, pixel for pixel.
    Image img = LoadImage(nested.c_str());
    ASSERT_EQ(img.width, 40);
    ASSERT_EQ(img.height, 30);
    UnloadImage(img);
    r = hx::matchgolden(nested);
    EXPECT_TRUE(r.match) << r.message;
    EXPECT_FALSE(r.rewritten);
    EXPECT_EQ(r.differing, 0);
    EXPECT_EQ(r.largest, 0);
    EXPECT_TRUE(r.actual.empty() && r.diff.empty());
    EXPECT_FALSE(fs::exists(dir + "/scene.diff.png"));

    // "0" leaves update mode off: a different frame is compared, not recorded.
    setenv("VELLIX_GOLDEN_UPDATE", "0", 1);
    frame(12, BLUE);
    EXPECT_FALSE(hx::matchgolden(nested, 0, 0, dir).match);
}

TEST_F(golden, tolerances)
{
    record();
    // A 12-pixel square instead of 10 adds 12*12 - 10*10 = 44 blue pixels on grey.
    // A blue one channel step off changes 100 pixels by exactly 1.
    struct {
        int side;
        Color square;
        int channel;
        long pixels;
        bool match;
        long differing;
        int largest;
    } cases[] = {
        {10, BLUE, 0, 0, true, 0, 0},
        {12, BLUE, 0, 44, true, 44, 130},
        {12, BLUE, 0, 43, false, 44, 130},
        {12, BLUE, 129, 0, false, 44, 130},   // blue against grey: 130 - 0 in red
        {12, BLUE, 130, 0, true, 0, 130},
        {10, Color{0, 121, 240, 255}, 0, 99, false, 100, 1},
        {10, Color{0, 121, 240, 255}, 1, 0, true, 0, 1},
        {10, Color{0, 121, 240, 255}, 0, 100, true, 100, 1},
    };
    for (const auto &c : cases) {
        frame(c.side, c.square);
        hx::goldenresult r = hx::matchgolden(file, c.channel, c.pixels, dir);
        SCOPED_TRACE("side " + std::to_string(c.side) + ", channel " + std::to_string(c.channel) + ", pixels " +
                     std::to_string(c.pixels));
        EXPECT_EQ(r.match, c.match) << r.message;
        EXPECT_EQ(bool(r), c.match);
        EXPECT_EQ(r.differing, c.differing);
        EXPECT_EQ(r.largest, c.largest);
        EXPECT_FALSE(r.rewritten);
    }
}

TEST_F(golden, mismatchleavesthepictures)
{
    record();
    BeginDrawing();
    ClearBackground(GRAY);
    DrawRectangle(10, 5, 10, 10, BLUE);
    DrawRectangle(30, 20, 2, 3, YELLOW);   // six pixels that the golden image lacks
    EndDrawing();
    hx::goldenresult r = hx::matchgolden(file, 0, 0, dir);
    ASSERT_FALSE(r.match);
    EXPECT_EQ(r.differing, 6);
    EXPECT_EQ(r.actual, dir + "/scene.actual.png");
    EXPECT_EQ(r.diff, dir + "/scene.diff.png");
    EXPECT_NE(r.message.find("6 pixels differ"), std::string::npos) << r.message;
    EXPECT_NE(r.message.find(r.diff), std::string::npos) << r.message;
    EXPECT_NE(r.message.find("VELLIX_GOLDEN_UPDATE"), std::string::npos) << r.message;

    // The actual picture is the frame: it matches itself as a golden image.
    EXPECT_TRUE(hx::matchgolden(r.actual).match);

    // The difference picture: red exactly where the yellow went, pale elsewhere.
    Image d = LoadImage(r.diff.c_str());
    ASSERT_EQ(d.width, 40);
    ASSERT_EQ(d.height, 30);
    ASSERT_EQ(d.format, PIXELFORMAT_UNCOMPRESSED_R8G8B8A8);
    const Color *px = static_cast<const Color *>(d.data);
    long red = 0;
    for (int y = 0; y < 30; y++)
        for (int x = 0; x < 40; x++) {
            Color p = px[y * 40 + x];
            bool isred = p.r == 255 && p.g == 0 && p.b == 0;
            bool inside = x >= 30 && x < 32 && y >= 20 && y < 23;
            EXPECT_EQ(isred, inside) << x << ", " << y << ": " << p;
            if (!isred) {
                EXPECT_TRUE(p.r == p.g && p.g == p.b && p.r > 150) << x << ", " << y << ": " << p;
            }
            red += isred;
        }
    EXPECT_EQ(red, 6);
    UnloadImage(d);
}

// Relative golden paths start from the golden directory, for recording and comparing alike, while
// the pictures of a mismatch stay where diffdir says; absolute paths ignore it.
TEST_F(golden, relativepathsfromthegoldendir)
{
    EXPECT_EQ(hx::goldendir(), "");   // this suite is built without VELLIX_GOLDEN_DIR
    hx::setgoldendir(dir);
    record();
    setenv("VELLIX_GOLDEN_UPDATE", "1", 1);
    frame(10, BLUE);
    hx::goldenresult r = hx::matchgolden("sub/rel.png");
    unsetenv("VELLIX_GOLDEN_UPDATE");
    ASSERT_TRUE(r.rewritten) << r.message;
    EXPECT_TRUE(fs::exists(dir + "/sub/rel.png"));
    EXPECT_FALSE(fs::exists("sub/rel.png"));
    EXPECT_TRUE(hx::matchgolden("sub/rel.png").match);
    EXPECT_TRUE(hx::matchgolden(file).match);

    std::string diffs = dir + "/diffs";
    fs::create_directories(diffs);
    frame(12, BLUE);
    r = hx::matchgolden("sub/rel.png", 0, 0, diffs);
    EXPECT_FALSE(r.match);
    EXPECT_NE(r.message.find(dir + "/sub/rel.png"), std::string::npos) << r.message;
    EXPECT_EQ(r.actual, diffs + "/rel.actual.png");

    // An image compares the same way; back to the current directory, the file is not found.
    Image shot = hx::framecopy();
    EXPECT_FALSE(hx::matchgolden(shot, "sub/rel.png").match);
    UnloadImage(shot);
    hx::setgoldendir("");
    r = hx::matchgolden("sub/rel.png");
    EXPECT_FALSE(r.match);
    EXPECT_NE(r.message.find("no golden image at sub/rel.png"), std::string::npos) << r.message;
}

TEST_F(golden, refusals)
{
    frame(10, BLUE);
    // A golden image that is missing is never written unasked.
    hx::goldenresult r = hx::matchgolden(dir + "/missing.png", 255, 1000000, dir);
    EXPECT_FALSE(r.match);
    EXPECT_NE(r.message.find("VELLIX_GOLDEN_UPDATE=1"), std::string::npos) << r.message;
    EXPECT_FALSE(fs::exists(dir + "/missing.png"));

    // Another size fails whatever the tolerance, and says both sizes; the frame is kept.
    record();
    open(41, 30);
    frame(10, BLUE);
    r = hx::matchgolden(file, 255, 1000000, dir);
    EXPECT_FALSE(r.match);
    EXPECT_NE(r.message.find("41x30"), std::string::npos) << r.message;
    EXPECT_NE(r.message.find("40x30"), std::string::npos) << r.message;
    EXPECT_TRUE(fs::exists(r.actual));
    EXPECT_TRUE(r.diff.empty());

    // No window, no frame.
    CloseWindow();
    r = hx::matchgolden(file);
    EXPECT_FALSE(r.match);
    EXPECT_FALSE(r.message.empty());
}

// An image of any 8-bit layout compares as its RGBA widening; no window needed.
TEST_F(golden, imagesofeachlayout)
{
    CloseWindow();
    unsigned char rgbadata[] = {10, 10, 10, 255, 200, 200, 200, 255};
    Image rgba{rgbadata, 2, 1, 1, PIXELFORMAT_UNCOMPRESSED_R8G8B8A8};
    setenv("VELLIX_GOLDEN_UPDATE", "1", 1);
    ASSERT_TRUE(hx::matchgolden(rgba, file).rewritten);
    unsetenv("VELLIX_GOLDEN_UPDATE");

    unsigned char rgb[] = {10, 10, 10, 200, 200, 200};
    unsigned char grey[] = {10, 200};
    unsigned char greyalpha[] = {10, 255, 200, 255};
    unsigned char seethrough[] = {10, 255, 200, 0};
    unsigned char tinted[] = {10, 10, 11, 255, 200, 200, 200, 255};
    float wide[] = {0, 0};
    struct {
        const char *what;
        Image img;
        bool match;
        long differing;
    } cases[] = {
        {"RGBA", rgba, true, 0},
        {"RGB", {rgb, 2, 1, 1, PIXELFORMAT_UNCOMPRESSED_R8G8B8}, true, 0},
        {"grey", {grey, 2, 1, 1, PIXELFORMAT_UNCOMPRESSED_GRAYSCALE}, true, 0},
        {"grey and alpha", {greyalpha, 2, 1, 1, PIXELFORMAT_UNCOMPRESSED_GRAY_ALPHA}, true, 0},
        {"alpha counts", {seethrough, 2, 1, 1, PIXELFORMAT_UNCOMPRESSED_GRAY_ALPHA}, false, 1},
        {"one blue step", {tinted, 2, 1, 1, PIXELFORMAT_UNCOMPRESSED_R8G8B8A8}, false, 1},
        {"float channels are refused", {wide, 2, 1, 1, PIXELFORMAT_UNCOMPRESSED_R32}, false, 0},
        {"no pixels", {nullptr, 2, 1, 1, PIXELFORMAT_UNCOMPRESSED_R8G8B8A8}, false, 0},
    };
    for (const auto &c : cases) {
        hx::goldenresult r = hx::matchgolden(c.img, file, 0, 0, dir);
        EXPECT_EQ(r.match, c.match) << c.what << ": " << r.message;
        EXPECT_EQ(r.differing, c.differing) << c.what;
        EXPECT_EQ(r.message.empty(), c.match) << c.what << ": " << r.message;
    }
}
