// The test programs' operator new: counts heap allocations while allocs::counting is set, so
// that a test can show that a pass allocates nothing, and fails the one numbered failat.
#include "vxtest.hpp"

#include <cstdlib>
#include <new>

namespace allocs {
long made = 0;
bool counting = false;
long failat = -1;
} // namespace allocs

void *operator new(std::size_t n)
{
    if (allocs::counting && allocs::made++ == allocs::failat) throw std::bad_alloc();
    if (void *p = std::malloc(n ? n : 1)) return p;
    throw std::bad_alloc();
}
// Out of line, so that g++ does not pair an inlined free() with a new expression and warn.
[[gnu::noinline]] void operator delete(void *p) noexcept { std::free(p); }
[[gnu::noinline]] void operator delete(void *p, std::size_t) noexcept { std::free(p); }
// The nothrow form too, so that everything freed by the delete above came from malloc (a
// library's nothrow new, such as LLVM's in Mesa's GL driver, would otherwise take the
// sanitizer's own, which then reports the mismatch).
void *operator new(std::size_t n, const std::nothrow_t &) noexcept
{
    try {
        return ::operator new(n);
    } catch (const std::bad_alloc &) {
        return nullptr;
    }
}
[[gnu::noinline]] void operator delete(void *p, const std::nothrow_t &) noexcept { std::free(p); }
