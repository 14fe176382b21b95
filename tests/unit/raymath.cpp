// raymath.h: raylib 5.5's conventions (angle signs, rotation order, zero vectors, tolerance) by
// tables of cases whose results follow from the geometry, not from the code.
#include <raymath.h>

#include <gtest/gtest.h>

#include <cmath>
#include <ostream>
#include <string>
#include <vector>

// Printers for failure messages; global, where the argument lookup of gtest's printing finds them.
static std::ostream &operator<<(std::ostream &os, Vector2 v) { return os << "(" << v.x << ", " << v.y << ")"; }
static std::ostream &operator<<(std::ostream &os, Vector3 v) { return os << "(" << v.x << ", " << v.y << ", " << v.z << ")"; }
// Quaternion is raylib's typedef of Vector4, so this printer serves quaternion failures too. A
// second overload for Quaternion would be a redefinition.
static std::ostream &operator<<(std::ostream &os, Vector4 v)
{
    return os << "(" << v.x << ", " << v.y << ", " << v.z << ", " << v.w << ")";
}

// Prints the sixteen numbers column by column: m0 m1 m2 m3 come first, then m4 onwards. A failure
// message therefore reads as the transpose of the lists given to rows(), and a translation appears
// as the 13th to 15th numbers.
static std::ostream &operator<<(std::ostream &os, const Matrix &m)
{
    float16 f = MatrixToFloatV(m);
    os << "columns";
    for (float v : f.v) os << " " << v;
    return os;
}

namespace {

// Ten times wider than raymath's own EPSILON, so results that went through several float
// operations still match. Tests of the library's Equals functions bypass it and meet the tighter
// limit.
constexpr float tol = 1e-5f;

// The tolerance is absolute while the expected value is at most 1 in magnitude and relative above
// that: for 24 the allowed error is 0.00024, for 0 it is 0.00001. Only b sets the scale, so the
// expected value belongs second. A NaN on either side makes the comparison false and so fails the
// case.
bool near(float a, float b) { return std::fabs(a - b) <= tol * std::fmax(1.0f, std::fabs(b)); }
// Each component is judged against its own magnitude, not the vector's length, so a small
// component beside a large one still has to be accurate.
bool near(Vector2 a, Vector2 b) { return near(a.x, b.x) && near(a.y, b.y); }
bool near(Vector3 a, Vector3 b) { return near(a.x, b.x) && near(a.y, b.y) && near(a.z, b.z); }
// Signs count here, also for quaternions: q and -q are different values to this overload although
// they turn a vector the same way. Cases where either sign will do need QuaternionEquals or a
// comparison of matrices.
bool near(Vector4 a, Vector4 b) { return near(a.x, b.x) && near(a.y, b.y) && near(a.z, b.z) && near(a.w, b.w); }
bool near(const Matrix &a, const Matrix &b)
{
    // Flattening both matrices gives them the same element order, so index i names the same cell
    // in x and y and the loop needs no list of field names.
    float16 x = MatrixToFloatV(a), y = MatrixToFloatV(b);
    for (int i = 0; i < 16; i++)
        if (!near(x.v[i], y.v[i])) return false;
    return true;
}

// One case: what it computes, the result, the expected value.
template <class T> struct kase {
    // Put in front of the two values in the failure message. The cases of a table share one EXPECT
    // line, so this text is what tells them apart.
    std::string what;
    // Sharing the type T lets a table write the expected value as a bare brace list such as {4,
    // 6}. Both values are computed while the table is being built, before check compares the first
    // case.
    T got, want;
};

// Callers must spell out T, as in check<Vector2>, because it can't be deduced from nested braces.
// T then picks the near overload. Those overloads have to stay declared above this template: they
// sit in the unnamed namespace, where argument-dependent lookup on raylib's global types would not
// find them.
template <class T> void check(const std::vector<kase<T>> &cases)
{
    // EXPECT rather than ASSERT, so one wrong case is reported and the rest of the table still
    // runs.
    for (const auto &c : cases) EXPECT_TRUE(near(c.got, c.want)) << c.what << ": got " << c.got << ", want " << c.want;
}

// A column-major matrix from its rows as one writes them on paper.
Matrix rows(std::initializer_list<float> r)
{
    // The list must hold sixteen values. Its size is not checked, and the reads below go up to
    // v[15].
    const float *v = r.begin();
    Matrix m;
    // Raylib numbers the fields down the columns, so one written row takes every fourth field. The
    // fourth value of the first row lands in m12, the x offset of a translation.
    m.m0 = v[0]; m.m4 = v[1]; m.m8 = v[2]; m.m12 = v[3];
    m.m1 = v[4]; m.m5 = v[5]; m.m9 = v[6]; m.m13 = v[7];
    m.m2 = v[8]; m.m6 = v[9]; m.m10 = v[10]; m.m14 = v[11];
    m.m3 = v[12]; m.m7 = v[13]; m.m11 = v[14]; m.m15 = v[15];
    return m;
}

const float H = PI / 2;   // a quarter turn

} // namespace

TEST(raymath, macros)
{
    EXPECT_FLOAT_EQ(EPSILON, 0.000001f);
    EXPECT_FLOAT_EQ(180 * DEG2RAD, PI);
    EXPECT_FLOAT_EQ(PI * RAD2DEG, 180.0f);
    // Keeping the returned struct in f gives the array a lifetime of its own. The MatrixToFloat
    // and Vector3ToFloat macros instead point into a temporary that lasts until the end of the
    // full expression, which is why those results are indexed on the spot.
    float16 f = MatrixToFloatV(MatrixTranslate(7, 8, 9));
    EXPECT_EQ(MatrixToFloat(MatrixTranslate(7, 8, 9))[12], 7.0f);   // column-major: the translation at 12..14
    EXPECT_EQ(f.v[13], 8.0f);
    Vector3 v3{1, 2, 3};
    EXPECT_EQ(Vector3ToFloat(v3)[2], 3.0f);
}

TEST(raymath, scalars)
{
    // Clamp(2, 3, 1) fixes the order of the two limits: 2 is raised to 3, then lowered to 1, while
    // the opposite order would end at 3. Wrap removes whole spans counted from min: for 25 in
    // 10..20, one span of 10 fits into the offset of 15, leaving 15. For -10 in 0..360 the count
    // is -1, which adds 360 and gives 350.
    check<float>({
        {"Clamp inside", Clamp(2, 0, 3), 2},
        {"Clamp above", Clamp(5, 0, 3), 3},
        {"Clamp below", Clamp(-1, 0, 3), 0},
        {"Clamp with min > max takes max", Clamp(2, 3, 1), 1},
        {"Lerp quarter", Lerp(0, 10, 0.25f), 2.5f},
        {"Lerp beyond 1 extrapolates", Lerp(0, 10, 1.5f), 15},
        {"Lerp downwards", Lerp(10, 0, 0.25f), 7.5f},
        {"Normalize middle", Normalize(5, 0, 10), 0.5f},
        {"Normalize outside", Normalize(-5, 0, 10), -0.5f},
        {"Remap", Remap(5, 0, 10, 100, 200), 150},
        {"Remap reversed output", Remap(2, 0, 10, 10, 0), 8},
        {"Wrap above", Wrap(370, 0, 360), 10},
        {"Wrap below", Wrap(-10, 0, 360), 350},
        {"Wrap at max gives min", Wrap(360, 0, 360), 0},
        {"Wrap inside an offset range", Wrap(25, 10, 20), 15},
    });
    // The pairs sit on both sides of FloatEquals' limit. A difference of 1e-6 from 0 equals
    // EPSILON and still counts as equal, so the comparison must include its boundary, while 2e-6
    // is already too far.
    struct { float x, y; int want; } eq[] = {
        {1, 1 + 1e-7f, 1},
        {1, 1.00001f, 0},
        {0, 1e-6f, 1},            // absolute tolerance below magnitude 1
        {0, 2e-6f, 0},
        {1e6f, 1e6f + 0.5f, 1},   // relative above it: 1e-6 * 1e6
        {1e6f, 1e6f + 2.0f, 0},
        {-3, 3, 0},
    };
    // FloatEquals returns an int, so the result is compared with 1 or 0 exactly and not through
    // near.
    for (auto c : eq) EXPECT_EQ(FloatEquals(c.x, c.y), c.want) << c.x << " vs " << c.y;
}

TEST(raymath, vector2)
{
    Vector2 zero{0, 0};
    // Vector2Angle is signed: from (5, 0) to (2, 2) the cross and dot products are both 10, which
    // gives PI / 4. Vector2LineAngle has the opposite sign for the same direction because y grows
    // downwards on the screen: from (3, 3) to (3, 0) y falls by 3, and the result is a positive
    // quarter turn.
    check<float>({
        {"Angle +x to +y is positive", Vector2Angle({1, 0}, {0, 1}), H},
        {"Angle +y to +x is negative", Vector2Angle({0, 1}, {1, 0}), -H},
        {"Angle to the opposite", Vector2Angle({1, 0}, {-1, 0}), PI},
        {"Angle ignores lengths", Vector2Angle({5, 0}, {2, 2}), PI / 4},
        {"LineAngle down-right on screen is negative", Vector2LineAngle({0, 0}, {1, 1}), -PI / 4},
        {"LineAngle up on screen", Vector2LineAngle({3, 3}, {3, 0}), H},
        {"Length", Vector2Length({3, 4}), 5},
        {"LengthSqr", Vector2LengthSqr({3, 4}), 25},
        {"DotProduct", Vector2DotProduct({1, 2}, {3, -4}), -5},
        {"Distance", Vector2Distance({1, 1}, {4, 5}), 5},
        {"DistanceSqr", Vector2DistanceSqr({1, 1}, {4, 5}), 25},
    });
    // ClampValue scales the whole vector: (3, 4) has length 5, so a maximum of 2.5 halves it and a
    // minimum of 10 doubles it. Zero has no direction to stretch and stays zero even with a
    // minimum of 1. Refraction at 45 degrees with ratio 2 gives 1 - 4 * 0.5 = -1 under the square
    // root, so no refracted ray exists and zero is returned; ratio 1 leaves 0.5 there and the ray
    // goes straight on.
    check<Vector2>({
        {"Zero", Vector2Zero(), {0, 0}},
        {"One", Vector2One(), {1, 1}},
        {"Add", Vector2Add({1, 2}, {3, 4}), {4, 6}},
        {"AddValue", Vector2AddValue({1, 2}, 3), {4, 5}},
        {"Subtract", Vector2Subtract({1, 2}, {3, 5}), {-2, -3}},
        {"SubtractValue", Vector2SubtractValue({1, 2}, 3), {-2, -1}},
        {"Scale", Vector2Scale({1, -2}, 3), {3, -6}},
        {"Multiply", Vector2Multiply({2, 3}, {4, 5}), {8, 15}},
        {"Divide", Vector2Divide({8, 15}, {4, 5}), {2, 3}},
        {"Negate", Vector2Negate({1, -2}), {-1, 2}},
        {"Invert", Vector2Invert({2, -4}), {0.5f, -0.25f}},
        {"Normalize", Vector2Normalize({3, 4}), {0.6f, 0.8f}},
        {"Normalize of zero is zero", Vector2Normalize(zero), zero},
        {"Lerp", Vector2Lerp({0, 10}, {10, 0}, 0.3f), {3, 7}},
        {"Rotate a quarter turn takes +x to +y", Vector2Rotate({1, 0}, H), {0, 1}},
        {"Rotate backwards", Vector2Rotate({0, 2}, -H), {2, 0}},
        {"Reflect on a floor", Vector2Reflect({1, -1}, {0, 1}), {1, 1}},
        {"Min", Vector2Min({1, 5}, {3, 2}), {1, 2}},
        {"Max", Vector2Max({1, 5}, {3, 2}), {3, 5}},
        {"Clamp per axis", Vector2Clamp({-1, 9}, {0, 0}, {5, 5}), {0, 5}},
        {"ClampValue shortens", Vector2ClampValue({3, 4}, 0, 2.5f), {1.5f, 2}},
        {"ClampValue lengthens", Vector2ClampValue({3, 4}, 10, 20), {6, 8}},
        {"ClampValue inside", Vector2ClampValue({3, 4}, 1, 6), {3, 4}},
        {"ClampValue leaves zero", Vector2ClampValue(zero, 1, 2), zero},
        {"MoveTowards a step", Vector2MoveTowards({0, 0}, {10, 0}, 3), {3, 0}},
        {"MoveTowards stops at the target", Vector2MoveTowards({0, 0}, {10, 0}, 30), {10, 0}},
        {"MoveTowards with a negative distance moves away", Vector2MoveTowards({0, 0}, {0, 10}, -3), {0, -3}},
        {"MoveTowards onto itself", Vector2MoveTowards({2, 2}, {2, 2}, -1), {2, 2}},
        {"Transform by translation", Vector2Transform({1, 2}, MatrixTranslate(10, 20, 30)), {11, 22}},
        {"Transform by a quarter turn", Vector2Transform({1, 0}, MatrixRotateZ(H)), {0, 1}},
        {"Refract with ratio 1 passes straight", Vector2Refract(Vector2Normalize({1, -1}), {0, 1}, 1),
         Vector2Normalize({1, -1})},
        {"Refract: total internal reflection gives zero", Vector2Refract(Vector2Normalize({1, -1}), {0, 1}, 2), zero},
    });
    // Vector2Equals has FloatEquals' tolerance for each component: 1e-7 is within it, while 0.001
    // at magnitude 2 is far beyond the roughly 2e-6 allowed.
    EXPECT_TRUE(Vector2Equals({1, 2}, {1 + 1e-7f, 2}));
    EXPECT_FALSE(Vector2Equals({1, 2}, {1, 2.001f}));
}

TEST(raymath, vector3)
{
    Vector3 zero{0, 0, 0}, x{1, 0, 0}, y{0, 1, 0}, z{0, 0, 1};
    check<float>({
        {"Length", Vector3Length({2, 3, 6}), 7},
        {"LengthSqr", Vector3LengthSqr({2, 3, 6}), 49},
        {"DotProduct", Vector3DotProduct({1, 2, 3}, {4, -5, 6}), 12},
        {"Distance", Vector3Distance({1, 1, 1}, {3, 4, 7}), 7},
        {"DistanceSqr", Vector3DistanceSqr({1, 1, 1}, {3, 4, 7}), 49},
        {"Angle is unsigned", Vector3Angle(y, x), H},
        {"Angle to the opposite", Vector3Angle(x, {-2, 0, 0}), PI},
    });
    Vector3 o1{2, 0, 0}, o2{1, 1, 0};
    // Works in place through the pointers, so it has to run before the table copies o1 and o2. The
    // first vector is only normalised, (2, 0, 0) to x; the second loses its part along the first,
    // so (1, 1, 0) becomes y.
    Vector3OrthoNormalize(&o1, &o2);
    // Perpendicular crosses the vector with the axis of its smallest component. For x, the y and z
    // components tie at 0 and the expected z shows that y wins, since x cross z would be -y. The
    // Transform case depends on order: scaling first gives (2, 4, 6) and then (3, 4, 6), while
    // moving first would give (4, 4, 6). For Barycenter, the corners x, y and z make the weights
    // equal to the point's own coordinates.
    check<Vector3>({
        {"CrossProduct x, y", Vector3CrossProduct(x, y), z},
        {"CrossProduct y, x", Vector3CrossProduct(y, x), {0, 0, -1}},
        {"Perpendicular of x uses the smallest axis, y", Vector3Perpendicular(x), z},
        {"Perpendicular of (0, 3, 1) uses x", Vector3Perpendicular({0, 3, 1}), {0, 1, -3}},
        {"Normalize", Vector3Normalize({2, 3, 6}), {2.0f / 7, 3.0f / 7, 6.0f / 7}},
        {"Normalize of zero is zero", Vector3Normalize(zero), zero},
        {"Project", Vector3Project({3, 4, 5}, {2, 0, 0}), {3, 0, 0}},
        {"Reject", Vector3Reject({3, 4, 5}, {2, 0, 0}), {0, 4, 5}},
        {"OrthoNormalize v1", o1, x},
        {"OrthoNormalize v2", o2, y},
        {"Transform", Vector3Transform({1, 2, 3}, MatrixMultiply(MatrixScale(2, 2, 2), MatrixTranslate(1, 0, 0))), {3, 4, 6}},
        {"RotateByAxisAngle, axis of any length", Vector3RotateByAxisAngle(x, {0, 0, 5}, H), y},
        {"RotateByAxisAngle around x", Vector3RotateByAxisAngle(y, x, H), z},
        {"RotateByAxisAngle with a zero axis", Vector3RotateByAxisAngle({1, 2, 3}, zero, 1), {1, 2, 3}},
        {"RotateByQuaternion", Vector3RotateByQuaternion(x, QuaternionFromAxisAngle(z, H)), y},
        {"MoveTowards", Vector3MoveTowards(zero, {0, 0, 10}, 4), {0, 0, 4}},
        {"MoveTowards stops", Vector3MoveTowards(zero, {0, 0, 10}, 40), {0, 0, 10}},
        {"Lerp", Vector3Lerp(zero, {10, 20, 30}, 0.5f), {5, 10, 15}},
        {"CubicHermite start", Vector3CubicHermite(zero, x, {4, 4, 4}, y, 0), zero},
        {"CubicHermite end", Vector3CubicHermite(zero, x, {4, 4, 4}, y, 1), {4, 4, 4}},
        {"CubicHermite middle", Vector3CubicHermite(zero, zero, {4, 4, 4}, zero, 0.5f), {2, 2, 2}},
        {"Reflect", Vector3Reflect({1, -1, 2}, y), {1, 1, 2}},
        {"Min", Vector3Min({1, 5, 3}, {3, 2, 3}), {1, 2, 3}},
        {"Max", Vector3Max({1, 5, 3}, {3, 2, 3}), {3, 5, 3}},
        {"Barycenter of a corner", Vector3Barycenter(x, x, y, z), {1, 0, 0}},
        {"Barycenter of the centroid", Vector3Barycenter({1.0f / 3, 1.0f / 3, 1.0f / 3}, x, y, z),
         {1.0f / 3, 1.0f / 3, 1.0f / 3}},
        {"Invert", Vector3Invert({2, 4, -8}), {0.5f, 0.25f, -0.125f}},
        {"Clamp", Vector3Clamp({-1, 2, 9}, zero, {5, 5, 5}), {0, 2, 5}},
        {"ClampValue", Vector3ClampValue({2, 3, 6}, 0, 3.5f), {1, 1.5f, 3}},
        {"ClampValue leaves zero", Vector3ClampValue(zero, 1, 2), zero},
        {"Refract with ratio 1", Vector3Refract(Vector3Normalize({1, -1, 0}), y, 1), Vector3Normalize({1, -1, 0})},
        {"Refract: total internal reflection", Vector3Refract(Vector3Normalize({1, -1, 0}), y, 2), zero},
    });
    // The tolerance grows with the component: near 3 it is about 3e-6, so a difference of 1e-6
    // passes, and 0.01 does not.
    EXPECT_TRUE(Vector3Equals({1, 2, 3}, {1, 2, 3 + 1e-6f}));
    EXPECT_FALSE(Vector3Equals({1, 2, 3}, {1, 2.01f, 3}));
}

TEST(raymath, vector4)
{
    Vector4 zero{0, 0, 0, 0};
    check<float>({
        {"Length", Vector4Length({1, 1, 1, 1}), 2},
        {"LengthSqr", Vector4LengthSqr({1, 2, 3, 4}), 30},
        {"DotProduct", Vector4DotProduct({1, 2, 3, 4}, {1, 0, -1, 1}), 2},
        {"Distance", Vector4Distance(zero, {1, 1, 1, 1}), 2},
        {"DistanceSqr", Vector4DistanceSqr(zero, {1, 2, 3, 4}), 30},
    });
    // The component-wise functions treat w like x, y and z. The MoveTowards cases move along w
    // alone, so a version that left w out of the distance would see no way to go and fail.
    check<Vector4>({
        {"Zero", Vector4Zero(), zero},
        {"One", Vector4One(), {1, 1, 1, 1}},
        {"Add", Vector4Add({1, 2, 3, 4}, {4, 3, 2, 1}), {5, 5, 5, 5}},
        {"AddValue", Vector4AddValue({1, 2, 3, 4}, 1), {2, 3, 4, 5}},
        {"Subtract", Vector4Subtract({1, 2, 3, 4}, {4, 3, 2, 1}), {-3, -1, 1, 3}},
        {"SubtractValue", Vector4SubtractValue({1, 2, 3, 4}, 1), {0, 1, 2, 3}},
        {"Scale", Vector4Scale({1, 2, 3, 4}, 2), {2, 4, 6, 8}},
        {"Multiply", Vector4Multiply({1, 2, 3, 4}, {2, 2, 2, 2}), {2, 4, 6, 8}},
        {"Divide", Vector4Divide({2, 4, 6, 8}, {2, 2, 2, 2}), {1, 2, 3, 4}},
        {"Negate", Vector4Negate({1, -2, 3, -4}), {-1, 2, -3, 4}},
        {"Invert", Vector4Invert({2, 4, -2, 1}), {0.5f, 0.25f, -0.5f, 1}},
        {"Normalize", Vector4Normalize({2, 0, 0, 0}), {1, 0, 0, 0}},
        {"Normalize of zero is zero", Vector4Normalize(zero), zero},
        {"Min", Vector4Min({1, 5, 3, 0}, {3, 2, 3, -1}), {1, 2, 3, -1}},
        {"Max", Vector4Max({1, 5, 3, 0}, {3, 2, 3, -1}), {3, 5, 3, 0}},
        {"Lerp", Vector4Lerp(zero, {4, 8, 12, 16}, 0.25f), {1, 2, 3, 4}},
        {"MoveTowards", Vector4MoveTowards(zero, {0, 0, 0, 10}, 4), {0, 0, 0, 4}},
        {"MoveTowards stops", Vector4MoveTowards(zero, {0, 0, 0, 10}, 11), {0, 0, 0, 10}},
    });
    EXPECT_TRUE(Vector4Equals({1, 2, 3, 4}, {1, 2, 3, 4 + 1e-6f}));
    EXPECT_FALSE(Vector4Equals({1, 2, 3, 4}, {1, 2, 3, 4.01f}));
}

TEST(raymath, matrixlayoutandalgebra)
{
    // Chosen without symmetry, so that swapping rows and columns shows up, and with a non-zero
    // determinant (72), without which the inverse in the table would not exist.
    Matrix a = rows({1, 2, 3, 4, 5, 6, 7, 8, 2, 6, 4, 8, 3, 1, 1, 2});
    Matrix id = MatrixIdentity();
    // The Multiply case tells the two orders apart: moving by 1 and then doubling leaves an offset
    // of 2 in the last column, while doubling first would leave 1. A pair of pure scales would
    // pass either way.
    check<Matrix>({
        {"Identity", id, rows({1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1})},
        {"Translate puts the offset in the last column", MatrixTranslate(1, 2, 3),
         rows({1, 0, 0, 1, 0, 1, 0, 2, 0, 0, 1, 3, 0, 0, 0, 1})},
        {"Scale", MatrixScale(2, 3, 4), rows({2, 0, 0, 0, 0, 3, 0, 0, 0, 0, 4, 0, 0, 0, 0, 1})},
        {"Transpose", MatrixTranspose(a), rows({1, 5, 2, 3, 2, 6, 6, 1, 3, 7, 4, 1, 4, 8, 8, 2})},
        {"Add", MatrixAdd(a, id), rows({2, 2, 3, 4, 5, 7, 7, 8, 2, 6, 5, 8, 3, 1, 1, 3})},
        {"Subtract", MatrixSubtract(a, a), rows({0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0})},
        // MatrixMultiply(l, r) is r*l on paper: "l, then r".
        {"Multiply is the right one times the left one",
         MatrixMultiply(MatrixTranslate(1, 0, 0), MatrixScale(2, 2, 2)), rows({2, 0, 0, 2, 0, 2, 0, 0, 0, 0, 2, 0, 0, 0, 0, 1})},
        {"Invert times the matrix is the identity", MatrixMultiply(MatrixInvert(a), a), id},
        {"Invert of a translation", MatrixInvert(MatrixTranslate(1, 2, 3)), MatrixTranslate(-1, -2, -3)},
    });
    // The determinant of a scale is the product of its factors, 2 * 3 * 4 = 24. The trace adds the
    // diagonal of a, 1 + 6 + 4 + 2 = 13. A rotation keeps volume, so its determinant is 1 whatever
    // the length of the axis passed in.
    check<float>({
        {"Determinant of a scale", MatrixDeterminant(MatrixScale(2, 3, 4)), 24},
        {"Determinant", MatrixDeterminant(a), 72},
        {"Determinant of a rotation", MatrixDeterminant(MatrixRotate({1, 2, 3}, 0.7f)), 1},
        {"Trace", MatrixTrace(a), 13},
    });
    // Transforming by a product is transforming by each in turn, left first.
    Matrix ms[] = {MatrixTranslate(1, -2, 3), MatrixRotateX(0.4f), MatrixScale(2, 1, 0.5f), MatrixRotate({1, 1, 0}, 2)};
    // Its components are non-zero and differ in size, so a mix-up of axes changes the result. The
    // loops below try the sixteen ordered pairs, including each matrix with itself, because most
    // of these pairs do not commute.
    Vector3 p{0.5f, -1, 2};
    for (const Matrix &l : ms)
        for (const Matrix &r : ms)
            EXPECT_TRUE(near(Vector3Transform(p, MatrixMultiply(l, r)), Vector3Transform(Vector3Transform(p, l), r)));
}

TEST(raymath, rotations)
{
    Vector3 x{1, 0, 0}, y{0, 1, 0}, z{0, 0, 1};
    // Three different non-zero angles are needed here. With two of them zero, the XYZ and ZYX
    // orders would give the same matrix and the order cases would prove nothing.
    Vector3 e{0.3f, 0.5f, 0.7f};
    // Single-axis turns from which the table composes its expected matrices. MatrixMultiply
    // applies its left argument first, so the order of turning reads from left to right.
    Matrix X = MatrixRotateX(e.x), Y = MatrixRotateY(e.y), Z = MatrixRotateZ(e.z);
    check<Vector3>({
        // Right-handed: each quarter turn takes one axis to the next.
        {"RotateX takes y to z", Vector3Transform(y, MatrixRotateX(H)), z},
        {"RotateY takes z to x", Vector3Transform(z, MatrixRotateY(H)), x},
        {"RotateZ takes x to y", Vector3Transform(x, MatrixRotateZ(H)), y},
        {"Rotate around z", Vector3Transform(x, MatrixRotate(z, H)), y},
        {"Rotate normalises its axis", Vector3Transform(x, MatrixRotate({0, 0, 3}, H)), y},
    });
    // Quaternions are compared through their matrices, since q and -q give the same matrix and the
    // sign then plays no part. The axis {1, 2, 3} is not of unit length, so both functions must
    // normalise it to agree.
    check<Matrix>({
        {"Rotate around an axis equals RotateX", MatrixRotate(x, 0.9f), MatrixRotateX(0.9f)},
        {"RotateXYZ turns around z first, then y, then x", MatrixRotateXYZ(e), MatrixMultiply(MatrixMultiply(Z, Y), X)},
        {"RotateZYX turns around x first, then y, then z", MatrixRotateZYX(e), MatrixMultiply(MatrixMultiply(X, Y), Z)},
        {"QuaternionFromEuler turns as RotateZYX", QuaternionToMatrix(QuaternionFromEuler(e.x, e.y, e.z)), MatrixRotateZYX(e)},
        {"QuaternionFromAxisAngle agrees with MatrixRotate", QuaternionToMatrix(QuaternionFromAxisAngle({1, 2, 3}, 0.8f)),
         MatrixRotate({1, 2, 3}, 0.8f)},
    });
}

TEST(raymath, projections)
{
    // A 2-D screen projection: top left (0, 0) to (-1, 1), bottom right to (1, -1).
    Matrix ortho = MatrixOrtho(0, 800, 600, 0, -1, 1);
    // A vertical view of 90 degrees, aspect 2, near plane 1 and far plane 100. At the near plane
    // the half height is tan(45 degrees) * 1 = 1 and the half width is 2, the same bounds as the
    // frustum below.
    Matrix persp = MatrixPerspective(H, 2, 1, 100);
    Matrix view = MatrixLookAt({0, 0, 5}, {0, 0, 0}, {0, 1, 0});
    Matrix frustum = MatrixFrustum(-2, 2, -1, 1, 1, 100);
    // A perspective matrix leaves the depth in w, and Vector3Transform never computes or divides
    // by w, so the point goes through as a four-component value and is divided here. On the far
    // plane both z and w come out as 100, which gives depth 1. The w of the result must not be
    // zero, so points in the camera's own plane are out.
    auto project = [](Matrix m, Vector3 v) {
        Quaternion q = QuaternionTransform({v.x, v.y, v.z, 1}, m);
        return Vector3{q.x / q.w, q.y / q.w, q.z / q.w};
    };
    // The orthographic and view cases use Vector3Transform directly because those matrices keep w
    // at 1. In the Unproject case the view is applied first and the projection second; the point
    // lies 8 in front of the eye, between the near and far planes, and Unproject has to undo both
    // steps.
    check<Vector3>({
        {"Ortho top left", Vector3Transform({0, 0, 0}, ortho), {-1, 1, 0}},
        {"Ortho bottom right", Vector3Transform({800, 600, 0}, ortho), {1, -1, 0}},
        {"Ortho depth", Vector3Transform({0, 0, -1}, ortho), {-1, 1, 1}},
        {"Perspective near plane centre", project(persp, {0, 0, -1}), {0, 0, -1}},
        {"Perspective far plane centre", project(persp, {0, 0, -100}), {0, 0, 1}},
        {"Perspective edge of a 90-degree view, aspect 2", project(persp, {2, 1, -1}), {1, 1, -1}},
        {"Frustum corner of the near plane", project(frustum, {2, 1, -1}), {1, 1, -1}},
        {"LookAt puts the eye at the origin", Vector3Transform({0, 0, 5}, view), {0, 0, 0}},
        {"LookAt: the target lies down -z", Vector3Transform({0, 0, 0}, view), {0, 0, -5}},
        {"LookAt keeps up as +y", Vector3Transform({0, 1, 5}, view), {0, 1, 0}},
        {"Unproject undoes the projection", Vector3Unproject(project(MatrixMultiply(view, persp), {0.5f, -0.25f, -3}), persp, view),
         {0.5f, -0.25f, -3}},
    });
    // Compares the whole matrices, so it also covers elements that the few projected points above
    // might not show.
    check<Matrix>({{"Perspective is a symmetric frustum", MatrixPerspective(H, 2, 1, 100), MatrixFrustum(-2, 2, -1, 1, 1, 100)}});
}

TEST(raymath, quaternions)
{
    Vector3 x{1, 0, 0}, y{0, 1, 0}, z{0, 0, 1};
    Quaternion id = QuaternionIdentity(), qz = QuaternionFromAxisAngle(z, H);
    Quaternion q = QuaternionFromEuler(0.3f, -0.5f, 1.1f);
    Vector3 axis{};
    // Starts at a value that is not a valid answer here: the expected angle is 0, so an output
    // left unwritten would fail. For the same reason axis starts at zero while x is expected.
    float angle = -1;
    // The identity turns by nothing and so has no axis of its own; the table expects x by
    // convention. The results come back through pointers, so both of these calls must come before
    // the tables that read them.
    QuaternionToAxisAngle(id, &axis, &angle);
    Vector3 axis2{};
    float angle2 = 0;
    QuaternionToAxisAngle(qz, &axis2, &angle2);
    // A quaternion stores the sine and cosine of half the angle. For a quarter turn that half is
    // 45 degrees, where both equal the square root of 0.5.
    float s = std::sqrt(0.5f);
    // Slerp towards -qz must end where Slerp towards qz does: the dot product with the identity is
    // negative, so one end is flipped to keep to the short arc. Half turns have w = cos(90
    // degrees) = 0, so FromMatrix can't start from w and has to work from the largest of x, y and
    // z; one case leads to each. Nlerp halfway from w = 1 to w = 3 gives 2, which is then scaled
    // back to 1.
    check<Vector4>({
        {"Identity", id, {0, 0, 0, 1}},
        {"FromAxisAngle", qz, {0, 0, s, s}},
        {"FromAxisAngle with a zero axis is the identity", QuaternionFromAxisAngle({0, 0, 0}, 1), id},
        {"Add", QuaternionAdd({1, 2, 3, 4}, {1, 1, 1, 1}), {2, 3, 4, 5}},
        {"AddValue", QuaternionAddValue({1, 2, 3, 4}, 1), {2, 3, 4, 5}},
        {"Subtract", QuaternionSubtract({1, 2, 3, 4}, {1, 1, 1, 1}), {0, 1, 2, 3}},
        {"SubtractValue", QuaternionSubtractValue({1, 2, 3, 4}, 1), {0, 1, 2, 3}},
        {"Scale", QuaternionScale({1, 2, 3, 4}, 2), {2, 4, 6, 8}},
        {"Divide per component", QuaternionDivide({2, 4, 6, 8}, {2, 2, 3, 4}), {1, 2, 2, 2}},
        {"Normalize", QuaternionNormalize({0, 0, 0, 3}), id},
        {"Normalize of zero is zero", QuaternionNormalize({0, 0, 0, 0}), {0, 0, 0, 0}},
        {"Invert undoes", QuaternionMultiply(QuaternionInvert({1, 2, 3, 4}), {1, 2, 3, 4}), id},
        {"Invert of zero is zero", QuaternionInvert({0, 0, 0, 0}), {0, 0, 0, 0}},
        {"Multiply composes: two quarter turns", QuaternionMultiply(qz, qz), QuaternionFromAxisAngle(z, PI)},
        {"Lerp", QuaternionLerp({0, 0, 0, 0}, {4, 4, 4, 4}, 0.25f), {1, 1, 1, 1}},
        {"Nlerp is normalised", QuaternionNlerp(id, {0, 0, 0, 3}, 0.5f), id},
        {"Slerp halfway to a quarter turn is an eighth", QuaternionSlerp(id, qz, 0.5f), QuaternionFromAxisAngle(z, PI / 4)},
        {"Slerp takes the shorter arc", QuaternionSlerp(id, Vector4Negate(qz), 0.5f), QuaternionFromAxisAngle(z, PI / 4)},
        {"Slerp of equal ends", QuaternionSlerp(qz, qz, 0.3f), qz},
        {"CubicHermiteSpline start", QuaternionCubicHermiteSpline(id, {0, 0, 0, 0}, qz, {0, 0, 0, 0}, 0), id},
        {"CubicHermiteSpline end", QuaternionCubicHermiteSpline(id, {0, 0, 0, 0}, qz, {0, 0, 0, 0}, 1), qz},
        {"FromVector3ToVector3", QuaternionFromVector3ToVector3(x, y), qz},
        {"FromMatrix of ToMatrix", QuaternionFromMatrix(QuaternionToMatrix(q)), q},
        {"FromMatrix of a half turn (the x branch)", QuaternionFromMatrix(MatrixRotateX(PI)), {1, 0, 0, 0}},
        {"FromMatrix of a half turn (the y branch)", QuaternionFromMatrix(MatrixRotateY(PI)), {0, 1, 0, 0}},
        {"FromMatrix of a half turn (the z branch)", QuaternionFromMatrix(MatrixRotateZ(PI)), {0, 0, 1, 0}},
        {"FromEuler of a roll", QuaternionFromEuler(0, 0, H), qz},
        {"Transform", QuaternionTransform({1, 2, 3, 1}, MatrixTranslate(1, 1, 1)), {2, 3, 4, 1}},
    });
    // Euler angles are not unique in general. The round trip returns the same three numbers
    // because the middle angle, -0.5, lies within a quarter turn either side of zero.
    check<Vector3>({
        {"ToAxisAngle of the identity: axis x", axis, x},
        {"ToAxisAngle axis", axis2, z},
        {"ToEuler undoes FromEuler", QuaternionToEuler(q), {0.3f, -0.5f, 1.1f}},
    });
    check<float>({
        {"ToAxisAngle of the identity: angle 0", angle, 0},
        {"ToAxisAngle angle", angle2, H},
        {"Length", QuaternionLength({1, 1, 1, 1}), 2},
    });
    EXPECT_TRUE(QuaternionEquals(q, Vector4Negate(q)));   // the same rotation
    // The inverse of a unit quaternion keeps w and negates x, y and z, so it turns the opposite
    // way, unlike the full negation accepted above.
    EXPECT_FALSE(QuaternionEquals(q, QuaternionInvert(q)));
}

TEST(raymath, matrixdecompose)
{
    Quaternion r = QuaternionFromEuler(0.2f, 0.4f, -0.6f);
    // raylib reads the scale from the rows of the 3x3 block: the rotation comes first, then the scale.
    Matrix m = MatrixMultiply(MatrixMultiply(QuaternionToMatrix(r), MatrixScale(2, 3, 4)), MatrixTranslate(5, 6, 7));
    Vector3 t{}, s{};
    Quaternion q{};
    // The translation, rotation and scale come back through the pointers in that order. The same
    // three variables serve the later calls, so each check has to follow its own call.
    MatrixDecompose(m, &t, &q, &s);
    EXPECT_TRUE(near(t, {5, 6, 7})) << t;
    EXPECT_TRUE(near(s, {2, 3, 4})) << s;
    // Either test is enough: QuaternionEquals accepts the opposite sign but has the tighter
    // tolerance, while near allows more rounding but wants the same sign.
    EXPECT_TRUE(QuaternionEquals(q, r) || near(q, r)) << q;
    // A mirror shows as negative scales; a flat matrix has no rotation.
    MatrixDecompose(MatrixScale(-1, 1, 1), &t, &q, &s);
    // The determinant is -1, which shows that there is a mirror but not along which axis, so the
    // minus sign goes to each of the three scales.
    EXPECT_TRUE(near(s, {-1, -1, -1})) << s;
    // With a zero scale the determinant is 0 and the rotation can't be recovered, so the identity
    // is expected in its place. The scales are still read: one 0 and two 1s.
    MatrixDecompose(MatrixScale(0, 1, 1), &t, &q, &s);
    EXPECT_TRUE(near(q, QuaternionIdentity())) << q;
    EXPECT_TRUE(near(s, {0, 1, 1})) << s;
}

TEST(raymath, cppoperators)
{
    // Goes through the compound operators in turn: (1, 2) to (2, 3), to (6, 9), to (3, 4.5).
    Vector2 a{1, 2};
    a += Vector2{1, 1};
    a *= 3.0f;
    a /= 2.0f;   // divides (raylib 5.5's operator multiplied here)
    EXPECT_TRUE(near(a, {3, 4.5f})) << a;
    Vector2 b{1, 0};
    // Multiplying by a matrix transforms the vector. The cosine of a float quarter turn is not
    // exactly 0, so the comparison that follows relies on the tolerance in operator==.
    b *= MatrixRotateZ(H);
    EXPECT_TRUE(b == Vector2UnitY);
    // The extra parentheses are needed: the preprocessor would otherwise take the commas inside
    // the braces as separators of macro arguments. Step by step the left side is (1, 2), (2, 4)
    // and (2, 1).
    EXPECT_TRUE(((Vector2{2, 3} - Vector2{1, 1}) * Vector2{2, 2} / Vector2{1, 4} == Vector2{2, 1}));
    EXPECT_TRUE((Vector2{1, 2} == Vector2{1 + 1e-7f, 2}));   // FloatEquals, not exact
    EXPECT_TRUE((Vector2{1, 2} != Vector2{1, 2.1f}));
    // The turn takes x to (0, 1, 0), and adding a half to each component gives (0.5, 1.5, 0.5).
    Vector3 c = Vector3UnitX * MatrixRotateZ(H) + Vector3Ones / 2.0f;
    EXPECT_TRUE(c == (Vector3{0.5f, 1.5f, 0.5f})) << c;
    Vector4 d = Vector4UnitW * 2.0f - Vector4Ones;
    EXPECT_TRUE(d == (Vector4{-1, -1, -1, 1})) << d;
    Quaternion q = QuaternionZeros + 1.0f;
    EXPECT_TRUE(q == QuaternionOnes);
    EXPECT_TRUE(QuaternionUnitX == QuaternionIdentity());   // raylib's name for the identity
    // The operator keeps MatrixMultiply's order, the left matrix applied first, so the offset of 1
    // is doubled here as well.
    Matrix m = MatrixTranslate(1, 0, 0) * MatrixScale(2, 2, 2);
    EXPECT_TRUE(near(m, MatrixMultiply(MatrixTranslate(1, 0, 0), MatrixScale(2, 2, 2))));
    // Both operands are the same object, so the operator must give the zero matrix even though it
    // writes to its own right-hand side. Adding the identity then gives the identity, which the
    // last multiplication has to leave alone.
    m -= m;
    m += MatrixIdentity();
    m *= MatrixIdentity();
    EXPECT_TRUE(near(m, MatrixIdentity()));
}
