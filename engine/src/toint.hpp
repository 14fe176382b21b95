// vellix/toint.hpp - the one conversion from float to raylib's integer arguments
#ifndef VELLIX_TOINT_HPP
#define VELLIX_TOINT_HPP

#include <climits>

namespace vellix {

// Truncates toward zero (10.9 -> 10, -0.5 -> 0), maps NaN to 0 and saturates at the int range.
// A plain cast of an out-of-range or NaN float is undefined behaviour, so every float handed to
// an integer argument of raylib goes through here.
constexpr int toint(float v) noexcept
{
    // The common case first: one comparison, then the conversion (NaN fails it too).
    if (__builtin_fabsf(v) < 2147483648.0f) return static_cast<int>(v);
    if (v != v) return 0;
    if (v >= 2147483648.0f) return INT_MAX;
    if (v < -2147483648.0f) return INT_MIN;
    return static_cast<int>(v);
}

// The same for values formed in double precision.
constexpr int toint(double v) noexcept
{
    if (__builtin_fabs(v) < 2147483648.0) return static_cast<int>(v);
    if (v != v) return 0;
    if (v >= 2147483648.0) return INT_MAX;
    if (v <= -2147483649.0) return INT_MIN;
    return static_cast<int>(v);
}

} // namespace vellix

#endif
