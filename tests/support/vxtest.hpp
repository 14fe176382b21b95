// Shared helpers of the unit tests: a headless window per test, stdout capture, colour printing.
#ifndef VELLIX_TESTS_VXTEST_HPP
#define VELLIX_TESTS_VXTEST_HPP

#include <raylib.h>
#include <vellix/harness.hpp>

#include <gtest/gtest.h>

#include <functional>
#include <ostream>
#include <string>
#include <vector>

// A test with its own headless window (default 500 by 500), closed afterwards.
class headless : public ::testing::Test {
protected:
    void SetUp() override { open(500, 500); }
    void TearDown() override;
    void open(int w, int h);   // reopens at another size
};

// Captures everything written to standard output (the C stream and fd 1) between
// construction and take(). Not nestable.
class capturestdout {
public:
    capturestdout();
    ~capturestdout();
    std::string take();        // stops capturing and returns the bytes
private:
    int saved = -1;
    std::string path;
    bool done = false;
};

// The pixels of one frame: draw() between BeginDrawing, a black ClearBackground and EndDrawing.
struct drawnframe {
    int w = 0, h = 0;
    std::vector<Color> px;
    explicit drawnframe(const std::function<void()> &draw);
    Color at(int x, int y) const;              // BLACK outside the frame
    bool lit(int x, int y) const;              // not black
    int litcount() const;
};

bool operator==(const Color &a, const Color &b);
std::ostream &operator<<(std::ostream &os, const Color &c);

// Heap allocations through operator new (every test program's, from tests/support/allocs.cpp):
// counted in made while counting is true; while counting, the allocation that finds made equal
// to failat (0 for the first) throws std::bad_alloc instead. failat is -1, none, by default.
namespace allocs {
extern long made;
extern bool counting;
extern long failat;
} // namespace allocs

// Path of a scratch file for this test program (under the build tree, apart from other programs).
std::string tmppath(const std::string &name);

#endif
