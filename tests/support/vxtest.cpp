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
    std::fflush(stdout);
    saved = dup(1);
    int fd = ::open(path.c_str(), O_CREAT | O_TRUNC | O_WRONLY, 0600);
    dup2(fd, 1);
    close(fd);
}

std::string capturestdout::take()
{
    if (done) return {};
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
    return os << "{" << int(c.r) << ", " << int(c.g) << ", " << int(c.b) << ", " << int(c.a) << "}";
}

// Each test program is its own process, and ctest runs several at once: the process id keeps
// their scratch files apart.
std::string tmppath(const std::string &name)
{
    return std::string(VELLIX_TEST_TMP) + "/" + std::to_string(getpid()) + "-" + name;
}
