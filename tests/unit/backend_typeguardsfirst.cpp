// A header that declares raylib's basic types behind their guard macros, then raylib.h: the
// backend's raylib.h takes the types already declared instead of redefining them.
#include "owntypes.h"
#include <raylib.h>

#include <gtest/gtest.h>

#if !defined(OWNTYPES_VECTOR2) || !defined(OWNTYPES_MATRIX) || !defined(OWNTYPES_RECTANGLE)
#error "the header's own types were not declared"
#endif

TEST(typeguards, headerfirstkeepsitstypes)
{
    Rectangle r{0, 0, 10, 10};
    EXPECT_FALSE(CheckCollisionPointRec(Vector2{15, 5}, r));
    EXPECT_EQ(ColorToInt(Color{1, 2, 3, 4}), 0x01020304);
}
