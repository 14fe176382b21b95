/*
 * Opens and closes the headless window around a test, diverts standard output to a scratch file
 * and copies drawn frames for pixel checks. A capture lasts from the constructor to take(), which
 * the destructor also calls, so leaving a test early still restores the output.
 */
#include "vxtest.hpp"

#include <cstdio>
#include <fstream>
#include <sstream>
#include <unistd.h>
#include <fcntl.h>

void headless::open(int w, int h)
{
    if (IsWindowReady()) CloseWindow();
    vellix::harness::setheadless(true);
    InitWindow(w, h, "test");
    ASSERT_TRUE(IsWindowReady());
}

void headless::TearDown()
{
    if (IsWindowReady()) CloseWindow();
    vellix::harness::reset();   // settings outlive a window; the next test starts from defaults
}

capturestdout::capturestdout()
{
    path = tmppath("stdout.txt");
    // Text buffered before the capture has to reach the old descriptor now, or it would land in
    // the file.
    std::fflush(stdout);
    saved = dup(1);
    int fd = ::open(path.c_str(), O_CREAT | O_TRUNC | O_WRONLY, 0600);
    dup2(fd, 1);
    close(fd);
}

std::string capturestdout::take()
{
    // A second call, such as the destructor's after an explicit take(), returns an empty string
    // and leaves the closed descriptor alone.
    if (done) return {};
    // Flush while fd 1 is still the file; after the dup2 the buffered rest would go to the real
    // output.
    std::fflush(stdout);
    dup2(saved, 1);
    close(saved);
    done = true;
    std::ifstream in(path, std::ios::binary);
    std::stringstream ss;
    ss << in.rdbuf();
    std::remove(path.c_str());
    return ss.str();
}

capturestdout::~capturestdout() { take(); }

bool operator==(const Color &a, const Color &b)
{
    return a.r == b.r && a.g == b.g && a.b == b.b && a.a == b.a;
}

std::ostream &operator<<(std::ostream &os, const Color &c)
{
    // Without the casts the unsigned char channels would print as characters.
    return os << "{" << int(c.r) << ", " << int(c.g) << ", " << int(c.b) << ", " << int(c.a) << "}";
}

// Each test program is its own process, and ctest runs several at once: the process id keeps
// their scratch files apart.
std::string tmppath(const std::string &name)
{
    return std::string(VELLIX_TEST_TMP) + "/" + std::to_string(getpid()) + "-" + name;
}

drawnframe::drawnframe(const std::function<void()> &draw)
{
    BeginDrawing();
    ClearBackground(BLACK);
    draw();
    EndDrawing();
    Image img = vellix::harness::framecopy();
    w = img.width;
    h = img.height;
    auto *p = static_cast<const Color *>(img.data);
    px.assign(p, p + static_cast<size_t>(w) * h);
    UnloadImage(img);
}

Color drawnframe::at(int x, int y) const
{
    return (x < 0 || y < 0 || x >= w || y >= h) ? BLACK : px[static_cast<size_t>(y) * w + x];
}

bool drawnframe::lit(int x, int y) const
{
    const Color c = at(x, y);
    return c.r || c.g || c.b;
}

int drawnframe::litcount() const
{
    int n = 0;
    for (int y = 0; y < h; y++)
        for (int x = 0; x < w; x++) n += lit(x, y);
    return n;
}
