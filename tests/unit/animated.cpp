// The animated image: frames advance on ticks and reach the texture only when drawn after a
// change; files that cannot be played give a node that holds and draws nothing.
#include "gifwriter.hpp"
#include "vxtest.hpp"

#include <vellix/scenes/scene.hpp>
#include <vellix/scenes/twod/animated.hpp>

#include <sys/stat.h>

#include <climits>
#include <cstdio>
#include <optional>
#include <sstream>
#include <type_traits>

namespace harness = vellix::harness;
using vellix::nodes::twod::animated;

// Named apart from other suites, so that ctest -R animation picks these tests.
class animation : public headless {};

namespace {

const Color NOTHING = BLANK;
const Color FRAMECOLOUR[] = {{200, 30, 30, 255}, {30, 200, 30, 255}, {30, 30, 200, 255}, {220, 200, 40, 255}};

// Writes a GIF of solid frames, FRAMECOLOUR[0], [1], ..., and returns its path.
std::string makegif(const std::string &name, int w, int h, int nframes,
                    gifwriter::palettes kind = gifwriter::palettes::global)
{
    std::vector<gifwriter::frame> frames;
    for (int i = 0; i < nframes; i++) frames.push_back(gifwriter::solid(w, h, FRAMECOLOUR[i]));
    std::string path = tmppath(name);
    EXPECT_TRUE(gifwriter::save(path, gifwriter::encode(w, h, frames, kind)));
    return path;
}

std::size_t calls(const std::vector<harness::call> &record, const char *name)
{
    return harness::named(record, name).size();
}

// One frame in which the node alone draws.
void drawalone(animated &a)
{
    ClearBackground(BLANK);
    BeginDrawing();
    a.draw();
    EndDrawing();
}

} // namespace

// Run through a scene: each pass ticks, then draws. A frame stays for six ticks and is uploaded
// once, in the first draw that follows the change; the node draws as a textured does.
TEST_F(animation, threeframesatdelaysixchangeeverysixthtick)
{
    for (auto kind : {gifwriter::palettes::global, gifwriter::palettes::local}) {
        SCOPED_TRACE(kind == gifwriter::palettes::global ? "global palette" : "local palettes");
        std::string file = makegif("three.gif", 8, 8, 3, kind);
        animated a(file.c_str(), {10.9f, 20.2f}, {40, 40}, 6);
        ASSERT_EQ(a.frames, 3);
        ASSERT_NE(a.texture, nullptr);
        EXPECT_EQ(a.texture->width, 8);
        EXPECT_EQ(a.texture->height, 8);

        vellix::scene s;
        s.nodes = {&a};
        s.boot();
        s.draw();
        int shown = 0;
        for (int t = 0; t <= 19; t++) {
            if (t > 0) harness::runframes(s, 1);
            SCOPED_TRACE("after " + std::to_string(t) + " ticks");
            int expect = (t / 6) % 3;
            EXPECT_EQ(a.currentframe, expect);
            EXPECT_EQ(harness::pixel(14, 24), FRAMECOLOUR[expect]);
            EXPECT_EQ(harness::pixel(18, 28), NOTHING);   // own size, not the node's
            auto uploads = harness::named(harness::lastframe(), "UpdateTexture");
            ASSERT_EQ(uploads.size(), expect != shown ? 1u : 0u);
            if (!uploads.empty()) {
                EXPECT_EQ(uploads[0].nums.at(0), a.texture->id);
            }
            shown = expect;
        }
        auto draws = harness::named(harness::lastframe(), "DrawTexture");
        ASSERT_EQ(draws.size(), 1u);
        EXPECT_EQ(draws[0].nums, (std::vector<double>{double(a.texture->id), 10, 20, 255, 255, 255, 255}));
        s.exit();
        EXPECT_EQ(a.texture, nullptr);
    }
}

// Frames after the first are found by their byte offset; only the frame current when drawing is
// uploaded, and a draw without a tick before it uploads nothing.
TEST_F(animation, drawuploadsonlythecurrentframeandonlyafterachange)
{
    std::string file = makegif("hundred.gif", 100, 50, 4);
    animated a(file.c_str(), {0, 0}, {100, 50}, 1);
    ASSERT_EQ(a.frames, 4);

    drawalone(a);
    EXPECT_EQ(calls(harness::lastframe(), "UpdateTexture"), 0u);
    EXPECT_EQ(harness::pixel(99, 49), FRAMECOLOUR[0]);

    a.tick();
    EXPECT_EQ(a.nextframeoffset, 20000u);
    a.tick();
    EXPECT_EQ(a.currentframe, 2);
    EXPECT_EQ(a.nextframeoffset, 40000u);

    drawalone(a);
    EXPECT_EQ(calls(harness::lastframe(), "UpdateTexture"), 1u);
    EXPECT_EQ(harness::pixel(0, 0), FRAMECOLOUR[2]);
    EXPECT_EQ(harness::pixel(99, 49), FRAMECOLOUR[2]);

    drawalone(a);
    EXPECT_EQ(calls(harness::lastframe(), "UpdateTexture"), 0u);
    EXPECT_EQ(harness::pixel(50, 25), FRAMECOLOUR[2]);

    a.tick();
    a.tick();
    EXPECT_EQ(a.currentframe, 0);
    EXPECT_EQ(a.nextframeoffset, 0u);
    drawalone(a);
    EXPECT_EQ(calls(harness::lastframe(), "UpdateTexture"), 1u);
    EXPECT_EQ(harness::pixel(50, 25), FRAMECOLOUR[0]);
    a.exit();
}

// Playing, uploads included, allocates nothing in the scene's passes.
TEST_F(animation, playingallocatesnothing)
{
    std::string file = makegif("quiet.gif", 16, 16, 3);
    animated a(file.c_str(), {0, 0}, {16, 16}, 1);
    ASSERT_EQ(a.frames, 3);
    vellix::scene s;
    s.nodes = {&a};
    harness::setrecording(false);
    harness::runframes(s, 2);
    allocs::made = 0;
    allocs::counting = true;
    harness::runframes(s, 5);
    allocs::counting = false;
    harness::setrecording(true);
    EXPECT_EQ(allocs::made, 0);
    EXPECT_EQ(a.prevframe, 7 % 3);
    EXPECT_EQ(harness::pixel(8, 8), FRAMECOLOUR[7 % 3]);
    s.exit();
}

// As a base, animated does not build the virtual textured part: the most derived class does, by
// its default constructor. Position and size still come from animated's constructor.
TEST_F(animation, asabaseitkeepsitsplace)
{
    struct framed : animated {
        explicit framed(const char *file) : animated(file, {5.5f, 6.5f}, {7, 8}, 3) {}
    };
    std::string file = makegif("based.gif", 4, 4, 2);
    framed f(file.c_str());
    EXPECT_EQ(f.pos.x, 5.5f);
    EXPECT_EQ(f.pos.y, 6.5f);
    EXPECT_EQ(f.size.x, 7.0f);
    EXPECT_EQ(f.size.y, 8.0f);
    EXPECT_EQ(f.framedelay, 3);
    drawalone(f);
    auto draws = harness::named(harness::lastframe(), "DrawTexture");
    ASSERT_EQ(draws.size(), 1u);
    EXPECT_EQ(draws[0].nums.at(1), 5);
    EXPECT_EQ(draws[0].nums.at(2), 6);
    f.exit();
}

TEST_F(animation, adelayofoneorlessadvanceseverytick)
{
    std::string file = makegif("fast.gif", 4, 4, 3);
    for (int delay : {1, 0, -1, INT_MIN}) {
        SCOPED_TRACE("delay " + std::to_string(delay));
        animated a(file.c_str(), {0, 0}, {4, 4}, delay);
        for (int t = 1; t <= 7; t++) {
            a.tick();
            EXPECT_EQ(a.currentframe, t % 3);
            EXPECT_EQ(a.framecounter, 0);
        }
        a.exit();
    }
}

// A one-frame GIF and a still image show their picture and never count.
TEST_F(animation, asingleframeisshownandnevercounted)
{
    std::string gif = makegif("one.gif", 6, 6, 1);
    std::string png = tmppath("still.png");
    Image still = GenImageColor(6, 6, FRAMECOLOUR[3]);
    ASSERT_TRUE(ExportImage(still, png.c_str()));
    UnloadImage(still);

    for (auto [file, colour] : {std::pair{gif, FRAMECOLOUR[0]}, std::pair{png, FRAMECOLOUR[3]}}) {
        SCOPED_TRACE(file);
        animated a(file.c_str(), {2, 2}, {6, 6}, 6);
        ASSERT_EQ(a.frames, 1);
        ASSERT_NE(a.texture, nullptr);
        for (int t = 0; t < 20; t++) {
            a.tick();
            drawalone(a);
            ASSERT_EQ(calls(harness::lastframe(), "UpdateTexture"), 0u);
        }
        EXPECT_EQ(a.framecounter, 0);
        EXPECT_EQ(a.currentframe, 0);
        EXPECT_EQ(harness::pixel(4, 4), colour);
        a.exit();
    }
}

// exit releases the image and the texture once; whatever comes after it does nothing.
TEST_F(animation, afterexitnothinghappens)
{
    std::string file = makegif("exit.gif", 4, 4, 3);
    animated a(file.c_str(), {0, 0}, {4, 4}, 1);
    ASSERT_NE(a.texture, nullptr);
    harness::clearrecord();
    a.exit();
    EXPECT_EQ(calls(harness::pending(), "UnloadImage"), 1u);
    EXPECT_EQ(calls(harness::pending(), "UnloadTexture"), 1u);
    EXPECT_EQ(a.texture, nullptr);
    EXPECT_EQ(a.animimage.data, nullptr);

    harness::clearrecord();
    a.exit();
    a.tick();
    drawalone(a);
    EXPECT_EQ(a.currentframe, 0);
    EXPECT_EQ(a.framecounter, 0);
    for (const char *name : {"UnloadImage", "UnloadTexture", "UpdateTexture", "DrawTexture"})
        EXPECT_EQ(calls(harness::lastframe(), name), 0u) << name;
}

// Each file that cannot be played: no texture, nothing drawn or released, one warning line that
// names the file.
TEST_F(animation, abadfilegivesanemptynodeandonewarning)
{
    std::string good = gifwriter::encode(8, 8, {gifwriter::solid(8, 8, FRAMECOLOUR[0]),
                                                gifwriter::solid(8, 8, FRAMECOLOUR[1])});
    struct badfile {
        const char *name;
        bool exists;
        std::string bytes;
    };
    const badfile cases[] = {
        {"missing.gif", false, {}},
        {"missing.png", false, {}},     // raylib reports one frame and no pixels for this
        {"empty.gif", true, {}},
        {"text.gif", true, "these are not the pixels you are looking for\n"},
        {"cutheader.gif", true, good.substr(0, 20)},       // in the first frame's control block
        {"cutpixels.gif", true, good.substr(0, 60)},       // in the first frame's pixels
        {"huge.gif", true, gifwriter::claiming(65535, 65535)},
    };
    for (const badfile &b : cases) {
        SCOPED_TRACE(b.name);
        std::string file = tmppath(b.name);
        std::remove(file.c_str());
        if (b.exists) {
            ASSERT_TRUE(gifwriter::save(file, b.bytes));
        }

        capturestdout out;
        animated a(file.c_str(), {0, 0}, {8, 8}, 1);
        std::string written = out.take();

        EXPECT_EQ(a.texture, nullptr);
        EXPECT_EQ(a.frames, 0);
        EXPECT_EQ(a.animimage.data, nullptr);
        int warnings = 0, naming = 0;
        std::istringstream lines(written);
        for (std::string line; std::getline(lines, line);)
            if (line.rfind("\033[33m", 0) == 0) {
                warnings++;
                if (line.find(file) != std::string::npos) naming++;
            }
        EXPECT_EQ(warnings, 1) << written;
        EXPECT_EQ(naming, 1) << written;

        harness::clearrecord();
        for (int t = 0; t < 3; t++) {
            a.tick();
            drawalone(a);
            EXPECT_EQ(calls(harness::lastframe(), "DrawTexture"), 0u);
            EXPECT_EQ(calls(harness::lastframe(), "UpdateTexture"), 0u);
        }
        EXPECT_EQ(a.currentframe, 0);
        a.exit();
        a.exit();
        EXPECT_EQ(calls(harness::pending(), "UnloadImage"), 0u);
        EXPECT_EQ(calls(harness::pending(), "UnloadTexture"), 0u);
    }
}

TEST_F(animation, anullfilenameisabadfiletoo)
{
    capturestdout out;
    animated a(nullptr, {0, 0}, {8, 8}, 1);
    std::string written = out.take();
    EXPECT_EQ(a.texture, nullptr);
    EXPECT_EQ(written.rfind("\033[33m", 0), 0u) << written;
    drawalone(a);
    a.exit();
    EXPECT_EQ(calls(harness::lastframe(), "DrawTexture"), 0u);
}

// raylib has nowhere to put a texture before the window opens: the node decodes nothing, says
// why, and is as empty as after a bad file.
TEST_F(animation, anodebuiltbeforethewindowisempty)
{
    std::string file = makegif("early.gif", 4, 4, 2);
    CloseWindow();
    harness::clearrecord();
    capturestdout out;
    animated a(file.c_str(), {0, 0}, {4, 4}, 1);
    std::string written = out.take();
    EXPECT_EQ(a.texture, nullptr);
    EXPECT_EQ(a.frames, 0);
    EXPECT_EQ(a.animimage.data, nullptr);
    EXPECT_EQ(calls(harness::pending(), "LoadImageAnim"), 0u);
    EXPECT_NE(written.find("\033[33manimated: \"" + file + "\": no window"), std::string::npos) << written;
    a.tick();
    a.exit();
    EXPECT_EQ(a.currentframe, 0);
}

TEST_F(animation, addressableiswhatathirtytwobitoffsetreaches)
{
    struct sizecase {
        int frames, width, height;
        bool fits;
    };
    const sizecase cases[] = {
        {3, 100, 50, true},
        {1, 32768, 32768, true},        // exactly 4 GiB: its only offset is 0
        {4, 16384, 16384, true},        // exactly 4 GiB: the last frame starts below it
        {5, 16384, 16384, false},
        {2, 32768, 32768, false},
        {INT_MAX, INT_MAX, INT_MAX, false},
        {0, 10, 10, false},
        {2, -10, 10, false},
        {2, 10, 0, false},
        {1 << 30, 65536, 65536, false},             // 2^64 bytes: wraps to 0 in 64 bits
        {49477, 1923865, 48448661, false},          // 2^64 + 4 bytes: wraps to 4
        {1, 65536, 16384, true},                    // 2^32 bytes in one frame
        {1, 65536, 16385, false},
    };
    for (const sizecase &c : cases)
        EXPECT_EQ(animated::addressable(c.frames, c.width, c.height), c.fits)
            << c.frames << " frames of " << c.width << " x " << c.height;
}

// Two copies would release the same frames twice.
static_assert(!std::is_copy_constructible_v<animated> && !std::is_copy_assignable_v<animated>);

// A scene can be left (changescene exits its nodes) and come back to: boot loads again what exit
// released and plays from the first frame. A node never exited loads once.
TEST_F(animation, bootloadsagainwhatexitreleased)
{
    std::string file = makegif("again.gif", 8, 8, 3);
    animated a(file.c_str(), {0, 0}, {8, 8}, 1);
    harness::clearrecord();
    a.boot();
    EXPECT_EQ(calls(harness::pending(), "LoadImageAnim"), 0u);
    for (int t = 0; t < 2; t++) a.tick();
    drawalone(a);
    EXPECT_EQ(harness::pixel(4, 4), FRAMECOLOUR[2]);

    for (int round = 0; round < 2; round++) {
        SCOPED_TRACE(round);
        a.exit();
        ASSERT_EQ(a.texture, nullptr);
        harness::clearrecord();
        a.boot();
        EXPECT_EQ(calls(harness::pending(), "LoadImageAnim"), 1u);
        ASSERT_NE(a.texture, nullptr);
        EXPECT_EQ(a.frames, 3);
        EXPECT_EQ(a.currentframe, 0);
        EXPECT_EQ(a.nextframeoffset, 0u);
        drawalone(a);
        EXPECT_EQ(harness::pixel(4, 4), FRAMECOLOUR[0]);
        a.tick();
        drawalone(a);
        EXPECT_EQ(harness::pixel(4, 4), FRAMECOLOUR[1]);
        harness::clearrecord();
        a.boot();   // booted again without an exit: nothing more is loaded
        EXPECT_EQ(calls(harness::pending(), "LoadImageAnim"), 0u);
    }
    a.exit();

    // A file that failed is not tried again, nor warned about again.
    std::string missing = tmppath("gone.gif");
    std::remove(missing.c_str());
    capturestdout quiet;
    animated bad(missing.c_str(), {0, 0}, {8, 8}, 1);
    quiet.take();
    bad.exit();
    capturestdout out;
    bad.boot();
    EXPECT_EQ(out.take(), "");
    EXPECT_EQ(bad.texture, nullptr);
}

// Destroyed without exit, the node releases its frames and its texture; after the window has
// closed, only the frames (the texture went with the window).
TEST_F(animation, destroyingthenodereleaseswhatitholds)
{
    std::string file = makegif("dropped.gif", 4, 4, 2);
    {
        animated a(file.c_str(), {0, 0}, {4, 4}, 1);
        ASSERT_NE(a.texture, nullptr);
        harness::clearrecord();
    }
    EXPECT_EQ(calls(harness::pending(), "UnloadImage"), 1u);
    EXPECT_EQ(calls(harness::pending(), "UnloadTexture"), 1u);

    {
        animated a(file.c_str(), {0, 0}, {4, 4}, 1);
        a.exit();
        harness::clearrecord();
    }
    EXPECT_EQ(calls(harness::pending(), "UnloadImage"), 0u);   // exit released everything
    EXPECT_EQ(calls(harness::pending(), "UnloadTexture"), 0u);

    std::optional<animated> late;
    late.emplace(file.c_str(), Vector2{0, 0}, Vector2{4, 4}, 1);
    ASSERT_NE(late->texture, nullptr);
    CloseWindow();
    harness::clearrecord();
    late.reset();
    EXPECT_EQ(calls(harness::pending(), "UnloadImage"), 1u);
    EXPECT_EQ(calls(harness::pending(), "UnloadTexture"), 0u);
    open(500, 500);
}

// A refused file: the node's own warning says why, on one line, whatever the name holds.
TEST_F(animation, therefusalnamesthereasononeline)
{
    const std::string dir = tmppath("reasons");
    mkdir(dir.c_str(), 0700);
    const std::string empty = tmppath("empty.gif"), text = tmppath("words.gif"), fifo = tmppath("pipe.gif");
    ASSERT_TRUE(gifwriter::save(empty, ""));
    ASSERT_TRUE(gifwriter::save(text, "not a picture\n"));
    std::remove(fifo.c_str());
    ASSERT_EQ(mkfifo(fifo.c_str(), 0600), 0);
    const std::string missing = tmppath("no\nsuch\tfile\x01.gif");
    std::remove(missing.c_str());
    struct row { std::string file, shown, reason; };
    const row rows[] = {
        {missing, tmppath("no\\nsuch\\tfile\\x01.gif"), "not found"},
        {dir, dir, "is a directory"},
        {fifo, fifo, "is not a regular file"},
        {empty, empty, "is empty"},
        {text, text, "Failed to load GIF data (not a GIF)"},   // the loader's own reason
        {"", "", "no file name given"},
    };
    for (const row &r : rows) {
        SCOPED_TRACE(r.reason);
        capturestdout out;
        animated a(r.file.c_str(), {0, 0}, {4, 4}, 1);
        const std::string said = out.take();
        EXPECT_EQ(a.texture, nullptr);
        std::string mine;
        int lines = 0;
        std::istringstream in(said);
        for (std::string line; std::getline(in, line);)
            if (line.find("animated:") != std::string::npos) {
                lines++;
                mine = line;
            }
        EXPECT_EQ(lines, 1) << said;
        EXPECT_NE(mine.find("animated: \"" + r.shown + "\": " + r.reason), std::string::npos) << mine;
    }
    std::remove(fifo.c_str());
}

// A file that reaches the loader and cannot be played: one line in all, the node's, with the
// loader's reason (the loader's own lines came first, and the node's reason was generic); the
// application's log callback is in force again afterwards.
TEST_F(animation, aloaderrefusalisonelinewithitsreason)
{
    struct row { std::string name, bytes, reason; };
    const row rows[] = {
        {"budget.gif", gifwriter::claiming(65535, 65535), "Failed to load GIF data (over the decoding budget)"},
        {"words.gif", "not a picture\n", "Failed to load GIF data (not a GIF)"},
        {"words.png", "not a picture\n", "Failed to load image data (unknown image type)"},
        {"cut.gif", gifwriter::encode(8, 8, {gifwriter::solid(8, 8, FRAMECOLOUR[0])}).substr(0, 20),
         "Failed to load GIF data (broken or truncated before its first frame)"},
    };
    for (const row &r : rows) {
        SCOPED_TRACE(r.name);
        const std::string file = tmppath(r.name);
        ASSERT_TRUE(gifwriter::save(file, r.bytes));
        capturestdout out;
        {
            animated a(file.c_str(), {0, 0}, {4, 4}, 1);
            EXPECT_EQ(a.texture, nullptr);
        }
        const std::string said = out.take();
        int naming = 0;   // warnings that name the file: raylib's and the node's
        std::string line, mine;
        for (std::istringstream in(said); std::getline(in, line);)
            if (line.find(file) != std::string::npos && (line.rfind("WARNING", 0) == 0 || line.rfind("\033[33m", 0) == 0)) {
                naming++;
                mine = line;
            }
        EXPECT_EQ(naming, 1) << said;
        EXPECT_NE(mine.find("animated: \"" + file + "\": " + r.reason), std::string::npos) << mine;
        EXPECT_EQ(mine.find("cannot be decoded"), std::string::npos) << mine;
    }
    static int seen = 0;
    SetTraceLogCallback([](int level, const char *, va_list) { seen += level == LOG_WARNING; });
    {
        animated a(tmppath("words.gif").c_str(), {0, 0}, {4, 4}, 1);
    }
    TraceLog(LOG_WARNING, "after the load");
    SetTraceLogCallback(nullptr);
    EXPECT_EQ(seen, 1);
}
