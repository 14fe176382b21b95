// The backend under hostile conditions: no display, damaged and oversized files, huge files
// around small pictures, allocations that fail, and programs that never end a frame.
#include "vxtest.hpp"
#include "gifwriter.hpp"

#include <vellix/scenes/twod/animated.hpp>

#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <sstream>
#include <string>
#include <vector>

namespace harness = vellix::harness;

namespace {

std::string writefile(const std::string &name, const std::string &bytes)
{
    std::string path = tmppath(name);
    EXPECT_TRUE(gifwriter::save(path, bytes));
    return path;
}

std::vector<std::string> warninglines(const std::string &out)
{
    std::vector<std::string> lines;
    std::istringstream in(out);
    for (std::string line; std::getline(in, line);)
        if (line.rfind("WARNING: ", 0) == 0) lines.push_back(line);
    return lines;
}

long peakkb()
{
    rusage u{};
    getrusage(RUSAGE_SELF, &u);
    return u.ru_maxrss;
}

const Color COLOURS[] = {{255, 0, 0, 255}, {0, 255, 0, 255}, {0, 0, 255, 255}};

std::string gifof(int n)
{
    std::vector<gifwriter::frame> frames;
    for (int i = 0; i < n; i++) frames.push_back(gifwriter::solid(4, 4, COLOURS[i % 3]));
    return gifwriter::encode(4, 4, frames, gifwriter::palettes::local);
}

// gif with a comment of blocks * 127 bytes after its screen and palette of two entries.
std::string padded(std::string gif, int blocks)
{
    std::string comment = "\x21\xfe";
    for (int i = 0; i < blocks; i++) comment += '\x7f' + std::string(127, 'x');
    return gif.insert(13 + 6, comment + '\0');
}

// Saves and restores environment variables around a test.
struct environment {
    std::vector<std::pair<std::string, std::string>> saved;
    std::vector<std::string> unset;
    void clear(const char *name)
    {
        if (const char *v = std::getenv(name)) saved.emplace_back(name, v);
        else unset.push_back(name);
        ::unsetenv(name);
    }
    ~environment()
    {
        for (auto &k : unset) ::unsetenv(k.c_str());
        for (auto &[k, v] : saved) ::setenv(k.c_str(), v.c_str(), 1);
    }
};

} // namespace

// Without a display and without headless mode no window opens: raylib fails there, and the
// program is told why and how to run without one, and its loop ends at once.
TEST(display, nodisplayandnoheadlessmodefailsinitwindow)
{
    environment env;
    for (const char *v : {"DISPLAY", "WAYLAND_DISPLAY", "SDL_VIDEODRIVER", "VELLIX_HEADLESS"}) env.clear(v);
    harness::reset();
    capturestdout cap;
    InitWindow(320, 200, "nowhere");
    const std::string out = cap.take();
    EXPECT_FALSE(IsWindowReady());
    EXPECT_NE(out.find("ERROR: DISPLAY: No display"), std::string::npos) << out;
    EXPECT_NE(out.find("VELLIX_HEADLESS=1"), std::string::npos) << out;
    EXPECT_EQ(out.find("initialized successfully"), std::string::npos) << out;
    int frames = 0;
    while (!WindowShouldClose() && frames < 3) {
        BeginDrawing();
        EndDrawing();
        frames++;
    }
    EXPECT_EQ(frames, 0);
    CloseWindow();
}

// A program in a real window keeps no call record unless it asks for one; headless mode, an
// explicit request, and calls made while no window is open keep it. SDL's dummy video driver
// stands in for a display.
TEST(record, keptonlywhenaskedfor)
{
    environment env;
    env.clear("VELLIX_HEADLESS");
    env.clear("SDL_VIDEODRIVER");
    ::setenv("SDL_VIDEODRIVER", "dummy", 1);
    struct row {
        const char *what;
        int window;  // 0 none, 1 real, 2 headless
        int asked;   // -1 not asked, 0 off, 1 on
        bool kept;
    } rows[] = {
        {"no window", 0, -1, true},
        {"a window", 1, -1, false},
        {"a window, asked", 1, 1, true},
        {"headless", 2, -1, true},
        {"headless, turned off", 2, 0, false},
    };
    SetTraceLogLevel(LOG_NONE);
    for (const row &r : rows) {
        SCOPED_TRACE(r.what);
        harness::reset();
        harness::setheadless(r.window == 2);
        if (r.asked >= 0) harness::setrecording(r.asked == 1);
        if (r.window) {
            InitWindow(64, 48, "record");
            ASSERT_TRUE(IsWindowReady());
        }
        LoadImage("");   // recorded, window or not
        EXPECT_EQ(harness::pending().size(), r.kept ? 1u : 0u);
        harness::clearrecord();
        CloseWindow();
    }
    harness::reset();
    SetTraceLogLevel(LOG_INFO);
}

// A program that makes calls without ever ending a frame, or a test that queues input without a
// poll, grows neither the record nor the queue without end.
TEST_F(headless, recordandinputqueuesarebounded)
{
    capturestdout cap;
    for (int i = 0; i < 200000; i++) IsKeyDown(KEY_A);
    const std::string out = cap.take();
    EXPECT_EQ(harness::pending().size(), 131072u);
    EXPECT_EQ(warninglines(out).size(), 1u) << out;
    EndDrawing();
    EXPECT_EQ(harness::lastframe().size(), 131072u);
    IsKeyDown(KEY_A);
    EndDrawing();
    EXPECT_EQ(harness::lastframe().size(), 2u);   // recorded again after the frame ended

    for (int i = 0; i < 70000; i++) harness::movemouse(float(i), 1);
    harness::poll();
    EXPECT_EQ(GetMousePosition().x, 65535.0f);   // the last move kept
}

// A damaged GIF still plays what decoded, as in raylib, and says so in one warning line; a sound
// one says nothing. Refusals name their real reason.
TEST_F(headless, damagedgifssaysoinonewarningline)
{
    const std::string one = gifof(1), two = gifof(2), three = gifof(3);
    std::string badcode = three;
    badcode[two.size() - 1] = '\x99';   // a block the decoder does not know after the second frame
    struct row {
        const char *name;
        std::string bytes;
        int frames;           // decoded, 0 for a refusal
        const char *message;  // in the one warning line; nullptr: no warning
    } rows[] = {
        {"sound.gif", three, 3, nullptr},
        {"single.gif", one, 1, nullptr},
        {"garbageafter.gif", three + "trailing bytes", 3, nullptr},
        {"cutinthird.gif", three.substr(0, two.size() + 12), 2, "damaged"},   // in its palette
        {"notrailer.gif", three.substr(0, three.size() - 1), 3, "damaged"},
        {"badcode.gif", badcode, 2, "damaged"},
        {"bomb.gif", gifwriter::claiming(20000, 20000).substr(0, 30), 0, "budget"},
        {"cutheader.gif", three.substr(0, 8), 0, "truncated"},
    };
    for (const row &r : rows) {
        SCOPED_TRACE(r.name);
        const std::string path = writefile(r.name, r.bytes);
        int n = -1;
        capturestdout cap;
        Image img = LoadImageAnim(path.c_str(), &n);
        const std::string out = cap.take();
        EXPECT_EQ(n, r.frames);
        EXPECT_EQ(img.data != nullptr, r.frames > 0);
        const auto lines = warninglines(out);
        if (!r.message) {
            EXPECT_TRUE(lines.empty()) << out;
        } else {
            ASSERT_EQ(lines.size(), 1u) << out;
            EXPECT_NE(lines[0].find(r.message), std::string::npos) << lines[0];
            EXPECT_EQ(lines[0].find("()"), std::string::npos) << "an empty reason: " << lines[0];
            if (r.frames > 0) {
                const std::string counted = std::to_string(r.frames) + " of ";
                EXPECT_NE(lines[0].find(counted), std::string::npos) << lines[0];
            }
        }
        EXPECT_EQ(out.find(" 1 frames"), std::string::npos) << out;
        UnloadImage(img);

        // The node plays what decoded, with no line of its own beside the loader's.
        capturestdout node;
        vellix::nodes::twod::animated a(path.c_str(), Vector2{0, 0}, Vector2{4, 4}, 1);
        const std::string nodeout = node.take();
        EXPECT_EQ(a.frames, r.frames);
        EXPECT_EQ(a.texture != nullptr, r.frames > 0);
        if (r.frames > 0) {
            EXPECT_EQ(warninglines(nodeout).size(), r.message ? 1u : 0u) << nodeout;
            EXPECT_EQ(nodeout.find("animated:"), std::string::npos) << nodeout;
        }
    }
}

// A frame larger than a texture is refused by the sizes in the header: nothing is decoded and no
// gigabyte is allocated first. The file is large enough for the decoding budget to allow it.
TEST_F(headless, framesbeyondatexturearerefusedbeforedecoding)
{
    const std::string path = writefile("16385.gif", padded(gifwriter::claiming(16385, 16385), 140));
    const long before = peakkb();
    for (int anim : {1, 0}) {
        int n = -1;
        capturestdout cap;
        Image img = anim ? LoadImageAnim(path.c_str(), &n) : LoadImage(path.c_str());
        const std::string out = cap.take();
        EXPECT_EQ(img.data, nullptr);
        const auto lines = warninglines(out);
        ASSERT_EQ(lines.size(), 1u) << out;
        EXPECT_NE(lines[0].find("larger than a texture"), std::string::npos) << lines[0];
    }
    EXPECT_LT(peakkb() - before, 200L * 1024) << "KiB of peak memory added";
}

// A file of a gigabyte that holds a small picture (here followed by a sparse gigabyte of zeros)
// is read as far as the picture goes, not held whole in memory.
TEST_F(headless, alargefileisnotheldwhole)
{
    std::string png;
    {
        Image img = GenImageColor(8, 8, COLOURS[2]);
        const std::string p = tmppath("small.png");
        ASSERT_TRUE(ExportImage(img, p.c_str()));
        UnloadImage(img);
        FILE *f = std::fopen(p.c_str(), "rb");
        ASSERT_NE(f, nullptr);
        char buf[4096];
        for (size_t k; (k = std::fread(buf, 1, sizeof buf, f)) > 0;) png.append(buf, k);
        std::fclose(f);
    }
    for (const auto &[name, bytes] : {std::pair<std::string, std::string>{"huge.gif", gifof(3)}, {"huge.png", png}}) {
        SCOPED_TRACE(name);
        const std::string path = writefile(name, bytes);
        ASSERT_EQ(truncate(path.c_str(), 1L << 30), 0);
        const long before = peakkb();
        int n = 0;
        Image img = LoadImageAnim(path.c_str(), &n);
        EXPECT_NE(img.data, nullptr);
        EXPECT_EQ(img.width, name == "huge.gif" ? 4 : 8);
        Texture2D t = LoadTexture(path.c_str());
        EXPECT_NE(t.id, 0u);
        UnloadTexture(t);
        UnloadImage(img);
        EXPECT_LT(peakkb() - before, 100L * 1024) << "KiB of peak memory added";
        std::remove(path.c_str());
    }
}

// An allocation that fails anywhere in loading, or in the call record, gives an empty result and
// one warning line, never an exception out of raylib's C functions.
TEST_F(headless, failedallocationsinloadingandtherecordaresoft)
{
    const std::string path = writefile("alloc.gif", gifof(3));
    bool completed = false;
    long k = 0;
    for (; !completed && k < 10000; k++) {
        SCOPED_TRACE(k);
        int n = -1;
        Image img{};
        Texture2D t{};
        capturestdout cap;
        allocs::made = 0;
        allocs::failat = k;
        allocs::counting = true;
        try {
            img = LoadImageAnim(path.c_str(), &n);
            t = LoadTexture(path.c_str());
            DrawText("recorded with its string", 1, 2, 10, RED);
        } catch (...) {
            allocs::counting = false;
            ADD_FAILURE() << "an exception left the backend";
        }
        allocs::counting = false;
        completed = allocs::made <= k;   // no allocation failed: every place has been tried
        allocs::failat = -1;
        const std::string out = cap.take();
        if (img.data) EXPECT_EQ(n, 3);
        else EXPECT_NE(out.find("out of memory"), std::string::npos) << out;
        UnloadTexture(t);
        UnloadImage(img);
        harness::clearrecord();
    }
    EXPECT_TRUE(completed);
    EXPECT_GT(k, 5) << "allocations tried";
}

#if defined(__SANITIZE_ADDRESS__)
#define VXT_ASAN 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define VXT_ASAN 1
#endif
#endif

// The encoders' own allocations failing, at every stage (the filtered rows, the compressor's
// growing buffers, the file in memory), in a child process whose address space is capped a few
// hundred kilobytes at a time above what it holds: each export returns, true or false, and never
// aborts on an assertion of the encoder.
TEST_F(headless, failedallocationsinexportaresoft)
{
#ifdef VXT_ASAN
    GTEST_SKIP() << "skipped under AddressSanitizer: its shadow memory takes more address space than any cap "
                    "(RLIMIT_AS) of the child leaves, so every cap would fail before the encoder runs; the "
                    "default build runs this test";
#else
    Image img = GenImageColor(512, 512, BLACK);
    unsigned int seed = 1;
    auto *px = static_cast<unsigned char *>(img.data);
    for (int i = 0; i < 512 * 512 * 4; i++) px[i] = static_cast<unsigned char>((seed = seed * 1103515245u + 12345u) >> 16);
    const std::string path = tmppath("capped.png");
    for (int kb = 256; kb <= 6144; kb += 256) {
        SCOPED_TRACE(::testing::Message() << kb << " KiB above the child's size");
        std::fflush(stdout);
        pid_t pid = fork();
        if (pid == 0) {
            SetTraceLogLevel(LOG_NONE);
            long pages = 0;
            if (FILE *f = std::fopen("/proc/self/statm", "r")) {
                if (std::fscanf(f, "%ld", &pages) != 1) pages = 0;
                std::fclose(f);
            }
            rlimit cap{};
            cap.rlim_cur = cap.rlim_max = rlim_t(pages) * rlim_t(sysconf(_SC_PAGESIZE)) + rlim_t(kb) * 1024;
            if (pages == 0 || setrlimit(RLIMIT_AS, &cap) != 0) std::_Exit(3);
            ExportImage(img, path.c_str());
            int size = 0;
            std::free(ExportImageToMemory(img, ".png", &size));
            std::_Exit(0);
        }
        int status = 0;
        ASSERT_EQ(waitpid(pid, &status, 0), pid);
        EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "status " << status;
    }
    std::remove(path.c_str());
    UnloadImage(img);
#endif
}
