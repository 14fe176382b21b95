// Heap allocations made by n frames of a test, with the call record off (it allocates by design).
#ifndef VELLIX_TESTS_STEADY_HPP
#define VELLIX_TESTS_STEADY_HPP

#include "vxtest.hpp"

template <class framefn>
long allocationsin(int n, framefn &&frame)
{
    vellix::harness::setrecording(false);
    allocs::made = 0;
    allocs::counting = true;
    for (int i = 0; i < n; i++) frame();
    allocs::counting = false;
    vellix::harness::setrecording(true);
    return allocs::made;
}

#endif
