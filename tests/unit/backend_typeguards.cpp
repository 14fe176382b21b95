// raylib.h followed by a header that declares the same basic types behind raylib's guard macros
// (as raylib's own raymath.h, rlgl.h and raygui.h do): no redefinition, raylib.h's types serve.
// backend_typeguardsfirst.cpp has the other order.
#include <raylib.h>
#include "owntypes.h"

#include <gtest/gtest.h>

#if defined(OWNTYPES_VECTOR2) || defined(OWNTYPES_VECTOR3) || defined(OWNTYPES_VECTOR4) || \
    defined(OWNTYPES_QUATERNION) || defined(OWNTYPES_MATRIX) || defined(OWNTYPES_COLOR) || defined(OWNTYPES_RECTANGLE)
#error "raylib.h left a basic type unguarded"
#endif

TEST(typeguards, raylibfirstdeclareseverytypeonce)
{
    // raylib's functions take the types, whoever declared them.
    Rectangle r{0, 0, 10, 10};
    EXPECT_TRUE(CheckCollisionPointRec(Vector2{5, 5}, r));
    Color c = Fade(Color{10, 20, 30, 255}, 0.5f);
    EXPECT_EQ(c.a, 127);
    Quaternion q{1, 2, 3, 4};
    Vector4 v = q;
    EXPECT_EQ(v.w, 4);
    Matrix m{};
    m.m15 = 1;
    Vector3 z{0, 0, 1};
    EXPECT_EQ(sizeof m, 16 * sizeof(float));
    EXPECT_EQ(z.z, m.m15);
}
