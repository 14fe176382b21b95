/**********************************************************************************************
*
*   raymath.h - the offline backend's vector and matrix helpers, with raylib 5.5's names
*
*   Written for vellix: raylib's math module as raylib 5.5 names and defines it, so that a
*   program that includes <raymath.h> builds unchanged here and against an installed raylib.
*   Every function is static inline and touches no state; the header works from C and C++.
*
*   Conventions, as raylib's:
*     - angles are in radians;
*     - Matrix is column-major (m12, m13, m14 hold the translation) and transforms column
*       vectors; MatrixMultiply(a, b) is "a, then b" (the product b*a in column-vector notation);
*     - rotations are right-handed: MatrixRotateZ(PI/2) takes (1, 0, 0) to (0, 1, 0);
*     - the *Equals functions (and C++'s == below) compare with a tolerance of EPSILON, relative
*       to the larger magnitude once it exceeds 1.
*
*   raylib keeps its easing functions in a separate file of its examples (reasings.h), not here.
*
*   In C++ the operators +, -, *, / and ==, != are defined on the vector types and Matrix
*   unless RAYMATH_DISABLE_CPP_OPERATORS is defined before this header.
*
**********************************************************************************************/

#ifndef RAYMATH_H
#define RAYMATH_H

// The types (Vector2, Vector3, Vector4, Quaternion, Matrix) come from the backend's raylib.h.
#include "raylib.h"

#include <math.h>

// Every helper is inlined into its caller; no library provides them.
#ifndef RMAPI
    #define RMAPI static inline
#endif

#ifndef PI
    #define PI 3.14159265358979323846f
#endif
#ifndef EPSILON
    #define EPSILON 0.000001f
#endif
#ifndef DEG2RAD
    #define DEG2RAD (PI/180.0f)
#endif
#ifndef RAD2DEG
    #define RAD2DEG (180.0f/PI)
#endif

// A Matrix or a Vector3 as an array of floats, for APIs that take float pointers
#ifndef MatrixToFloat
    #define MatrixToFloat(mat) (MatrixToFloatV(mat).v)
#endif
#ifndef Vector3ToFloat
    #define Vector3ToFloat(vec) (Vector3ToFloatV(vec).v)
#endif

// Arrays returned by value by the *ToFloatV functions
typedef struct float3 {
    float v[3];
} float3;

typedef struct float16 {
    float v[16];                            // column-major: v[i] is m<i>
} float16;

//----------------------------------------------------------------------------------
// Scalars
//----------------------------------------------------------------------------------

// value limited to [min, max] (max wins when min > max)
RMAPI float Clamp(float value, float min, float max)
{
    float r = value < min ? min : value;
    return r > max ? max : r;
}

// start + amount*(end - start); amount is not limited to [0, 1]
RMAPI float Lerp(float start, float end, float amount) { return start + amount*(end - start); }

// where value lies between start (0) and end (1)
RMAPI float Normalize(float value, float start, float end) { return (value - start)/(end - start); }

// value moved from the range [inputStart, inputEnd] to [outputStart, outputEnd], linearly
RMAPI float Remap(float value, float inputStart, float inputEnd, float outputStart, float outputEnd)
{
    return (value - inputStart)/(inputEnd - inputStart)*(outputEnd - outputStart) + outputStart;
}

// value wrapped into [min, max): min + (value - min) modulo (max - min), the result taking the sign of the span
RMAPI float Wrap(float value, float min, float max)
{
    float span = max - min;
    return value - span*floorf((value - min)/span);
}

// 1 when x and y differ by at most EPSILON, or by EPSILON times the larger magnitude above 1
RMAPI int FloatEquals(float x, float y)
{
    float scale = fmaxf(1.0f, fmaxf(fabsf(x), fabsf(y)));
    return fabsf(x - y) <= EPSILON*scale;
}

//----------------------------------------------------------------------------------
// Vector2
//----------------------------------------------------------------------------------

RMAPI Vector2 Vector2Zero(void) { Vector2 r = { 0.0f, 0.0f }; return r; }   // (0, 0)
RMAPI Vector2 Vector2One(void) { Vector2 r = { 1.0f, 1.0f }; return r; }    // (1, 1)

RMAPI Vector2 Vector2Add(Vector2 v1, Vector2 v2) { Vector2 r = { v1.x + v2.x, v1.y + v2.y }; return r; }
RMAPI Vector2 Vector2AddValue(Vector2 v, float add) { Vector2 r = { v.x + add, v.y + add }; return r; }
RMAPI Vector2 Vector2Subtract(Vector2 v1, Vector2 v2) { Vector2 r = { v1.x - v2.x, v1.y - v2.y }; return r; }
RMAPI Vector2 Vector2SubtractValue(Vector2 v, float sub) { Vector2 r = { v.x - sub, v.y - sub }; return r; }

RMAPI float Vector2LengthSqr(Vector2 v) { return v.x*v.x + v.y*v.y; }          // squared length
RMAPI float Vector2Length(Vector2 v) { return sqrtf(v.x*v.x + v.y*v.y); }
RMAPI float Vector2DotProduct(Vector2 v1, Vector2 v2) { return v1.x*v2.x + v1.y*v2.y; }

// squared distance between two points
RMAPI float Vector2DistanceSqr(Vector2 v1, Vector2 v2)
{
    float dx = v1.x - v2.x, dy = v1.y - v2.y;
    return dx*dx + dy*dy;
}

RMAPI float Vector2Distance(Vector2 v1, Vector2 v2) { return sqrtf(Vector2DistanceSqr(v1, v2)); }

// signed angle from v1 to v2 in (-PI, PI]: positive from +x towards +y
RMAPI float Vector2Angle(Vector2 v1, Vector2 v2)
{
    float cross = v1.x*v2.y - v1.y*v2.x;
    float dot = v1.x*v2.x + v1.y*v2.y;
    return atan2f(cross, dot);
}

// angle of the line from start to end against +x, measured with y pointing up (negated atan2 of screen coordinates)
RMAPI float Vector2LineAngle(Vector2 start, Vector2 end) { return -atan2f(end.y - start.y, end.x - start.x); }

RMAPI Vector2 Vector2Scale(Vector2 v, float scale) { Vector2 r = { v.x*scale, v.y*scale }; return r; }
RMAPI Vector2 Vector2Multiply(Vector2 v1, Vector2 v2) { Vector2 r = { v1.x*v2.x, v1.y*v2.y }; return r; }   // per component
RMAPI Vector2 Vector2Negate(Vector2 v) { Vector2 r = { -v.x, -v.y }; return r; }
RMAPI Vector2 Vector2Divide(Vector2 v1, Vector2 v2) { Vector2 r = { v1.x/v2.x, v1.y/v2.y }; return r; }     // per component

// v scaled to length 1; the zero vector stays zero
RMAPI Vector2 Vector2Normalize(Vector2 v)
{
    Vector2 r = { 0.0f, 0.0f };
    float len = sqrtf(v.x*v.x + v.y*v.y);
    if (len > 0.0f) { float k = 1.0f/len; r.x = v.x*k; r.y = v.y*k; }
    return r;
}

// the point (v.x, v.y, 0) through mat, its x and y
RMAPI Vector2 Vector2Transform(Vector2 v, Matrix mat)
{
    Vector2 r = { mat.m0*v.x + mat.m4*v.y + mat.m12, mat.m1*v.x + mat.m5*v.y + mat.m13 };
    return r;
}

RMAPI Vector2 Vector2Lerp(Vector2 v1, Vector2 v2, float amount)
{
    Vector2 r = { v1.x + amount*(v2.x - v1.x), v1.y + amount*(v2.y - v1.y) };
    return r;
}

// v mirrored on the line whose (unit) normal is given
RMAPI Vector2 Vector2Reflect(Vector2 v, Vector2 normal)
{
    float d = 2.0f*(v.x*normal.x + v.y*normal.y);
    Vector2 r = { v.x - normal.x*d, v.y - normal.y*d };
    return r;
}

RMAPI Vector2 Vector2Min(Vector2 v1, Vector2 v2) { Vector2 r = { fminf(v1.x, v2.x), fminf(v1.y, v2.y) }; return r; }
RMAPI Vector2 Vector2Max(Vector2 v1, Vector2 v2) { Vector2 r = { fmaxf(v1.x, v2.x), fmaxf(v1.y, v2.y) }; return r; }

// v turned by angle, from +x towards +y (clockwise on screen, where y points down)
RMAPI Vector2 Vector2Rotate(Vector2 v, float angle)
{
    float c = cosf(angle), s = sinf(angle);
    Vector2 r = { v.x*c - v.y*s, v.x*s + v.y*c };
    return r;
}

// v moved towards target by maxDistance, stopping at target; a negative distance moves away
RMAPI Vector2 Vector2MoveTowards(Vector2 v, Vector2 target, float maxDistance)
{
    float dx = target.x - v.x, dy = target.y - v.y;
    float d2 = dx*dx + dy*dy;
    if (d2 == 0.0f || (maxDistance >= 0.0f && d2 <= maxDistance*maxDistance)) return target;
    float step = maxDistance/sqrtf(d2);
    Vector2 r = { v.x + dx*step, v.y + dy*step };
    return r;
}

RMAPI Vector2 Vector2Invert(Vector2 v) { Vector2 r = { 1.0f/v.x, 1.0f/v.y }; return r; }   // 1/x, 1/y

// each component limited to [min, max] of its own
RMAPI Vector2 Vector2Clamp(Vector2 v, Vector2 min, Vector2 max)
{
    Vector2 r = { fminf(max.x, fmaxf(min.x, v.x)), fminf(max.y, fmaxf(min.y, v.y)) };
    return r;
}

// v rescaled so that its length lies in [min, max]; the zero vector stays zero
RMAPI Vector2 Vector2ClampValue(Vector2 v, float min, float max)
{
    float len2 = v.x*v.x + v.y*v.y;
    if (len2 <= 0.0f) return v;
    float len = sqrtf(len2);
    float k = len < min ? min/len : (len > max ? max/len : 1.0f);
    Vector2 r = { v.x*k, v.y*k };
    return r;
}

// 1 when both components are FloatEquals
RMAPI int Vector2Equals(Vector2 p, Vector2 q) { return FloatEquals(p.x, q.x) && FloatEquals(p.y, q.y); }

// v refracted at a surface of unit normal n with ratio r of refractive indices; zero on total internal reflection
RMAPI Vector2 Vector2Refract(Vector2 v, Vector2 n, float r)
{
    Vector2 out = { 0.0f, 0.0f };
    float dot = v.x*n.x + v.y*n.y;
    float k = 1.0f - r*r*(1.0f - dot*dot);
    if (k >= 0.0f)
    {
        float m = r*dot + sqrtf(k);
        out.x = r*v.x - m*n.x;
        out.y = r*v.y - m*n.y;
    }
    return out;
}

//----------------------------------------------------------------------------------
// Vector3
//----------------------------------------------------------------------------------

RMAPI Vector3 Vector3Zero(void) { Vector3 r = { 0.0f, 0.0f, 0.0f }; return r; }
RMAPI Vector3 Vector3One(void) { Vector3 r = { 1.0f, 1.0f, 1.0f }; return r; }

RMAPI Vector3 Vector3Add(Vector3 v1, Vector3 v2) { Vector3 r = { v1.x + v2.x, v1.y + v2.y, v1.z + v2.z }; return r; }
RMAPI Vector3 Vector3AddValue(Vector3 v, float add) { Vector3 r = { v.x + add, v.y + add, v.z + add }; return r; }
RMAPI Vector3 Vector3Subtract(Vector3 v1, Vector3 v2) { Vector3 r = { v1.x - v2.x, v1.y - v2.y, v1.z - v2.z }; return r; }
RMAPI Vector3 Vector3SubtractValue(Vector3 v, float sub) { Vector3 r = { v.x - sub, v.y - sub, v.z - sub }; return r; }
RMAPI Vector3 Vector3Scale(Vector3 v, float scalar) { Vector3 r = { v.x*scalar, v.y*scalar, v.z*scalar }; return r; }
RMAPI Vector3 Vector3Multiply(Vector3 v1, Vector3 v2) { Vector3 r = { v1.x*v2.x, v1.y*v2.y, v1.z*v2.z }; return r; }

// v1 x v2 (right-handed)
RMAPI Vector3 Vector3CrossProduct(Vector3 v1, Vector3 v2)
{
    Vector3 r = { v1.y*v2.z - v1.z*v2.y, v1.z*v2.x - v1.x*v2.z, v1.x*v2.y - v1.y*v2.x };
    return r;
}

// a vector at right angles to v: its cross product with the axis along which v is smallest
RMAPI Vector3 Vector3Perpendicular(Vector3 v)
{
    Vector3 axis = { 1.0f, 0.0f, 0.0f };
    float smallest = fabsf(v.x);
    if (fabsf(v.y) < smallest) { smallest = fabsf(v.y); axis.x = 0.0f; axis.y = 1.0f; }
    if (fabsf(v.z) < smallest) { axis.x = 0.0f; axis.y = 0.0f; axis.z = 1.0f; }
    return Vector3CrossProduct(v, axis);
}

RMAPI float Vector3LengthSqr(Vector3 v) { return v.x*v.x + v.y*v.y + v.z*v.z; }
RMAPI float Vector3Length(Vector3 v) { return sqrtf(v.x*v.x + v.y*v.y + v.z*v.z); }
RMAPI float Vector3DotProduct(Vector3 v1, Vector3 v2) { return v1.x*v2.x + v1.y*v2.y + v1.z*v2.z; }
RMAPI float Vector3DistanceSqr(Vector3 v1, Vector3 v2) { return Vector3LengthSqr(Vector3Subtract(v2, v1)); }
RMAPI float Vector3Distance(Vector3 v1, Vector3 v2) { return sqrtf(Vector3DistanceSqr(v1, v2)); }

// unsigned angle between v1 and v2, in [0, PI]
RMAPI float Vector3Angle(Vector3 v1, Vector3 v2)
{
    return atan2f(Vector3Length(Vector3CrossProduct(v1, v2)), Vector3DotProduct(v1, v2));
}

RMAPI Vector3 Vector3Negate(Vector3 v) { Vector3 r = { -v.x, -v.y, -v.z }; return r; }
RMAPI Vector3 Vector3Divide(Vector3 v1, Vector3 v2) { Vector3 r = { v1.x/v2.x, v1.y/v2.y, v1.z/v2.z }; return r; }

// v scaled to length 1; the zero vector stays zero
RMAPI Vector3 Vector3Normalize(Vector3 v)
{
    float len = Vector3Length(v);
    return len != 0.0f ? Vector3Scale(v, 1.0f/len) : v;
}

// the component of v1 along v2
RMAPI Vector3 Vector3Project(Vector3 v1, Vector3 v2)
{
    return Vector3Scale(v2, Vector3DotProduct(v1, v2)/Vector3DotProduct(v2, v2));
}

// the component of v1 at right angles to v2
RMAPI Vector3 Vector3Reject(Vector3 v1, Vector3 v2) { return Vector3Subtract(v1, Vector3Project(v1, v2)); }

// Gram-Schmidt: v1 made unit length, v2 made a unit vector at right angles to it in their plane
RMAPI void Vector3OrthoNormalize(Vector3 *v1, Vector3 *v2)
{
    // A zero vector is left as it is rather than divided by zero.
    float len = Vector3Length(*v1);
    *v1 = Vector3Scale(*v1, 1.0f/(len == 0.0f ? 1.0f : len));
    Vector3 n = Vector3CrossProduct(*v1, *v2);
    len = Vector3Length(n);
    n = Vector3Scale(n, 1.0f/(len == 0.0f ? 1.0f : len));
    *v2 = Vector3CrossProduct(n, *v1);
}

// the point v through mat (w = 1, no perspective divide)
RMAPI Vector3 Vector3Transform(Vector3 v, Matrix mat)
{
    Vector3 r = {
        mat.m0*v.x + mat.m4*v.y + mat.m8*v.z + mat.m12,
        mat.m1*v.x + mat.m5*v.y + mat.m9*v.z + mat.m13,
        mat.m2*v.x + mat.m6*v.y + mat.m10*v.z + mat.m14
    };
    return r;
}

// v rotated by the unit quaternion q
RMAPI Vector3 Vector3RotateByQuaternion(Vector3 v, Quaternion q)
{
    // q v q*, expanded: v + 2w (u x v) + 2 u x (u x v), with u = (q.x, q.y, q.z)
    Vector3 u = { q.x, q.y, q.z };
    Vector3 t = Vector3Scale(Vector3CrossProduct(u, v), 2.0f);
    return Vector3Add(Vector3Add(v, Vector3Scale(t, q.w)), Vector3CrossProduct(u, t));
}

// v rotated by angle around axis (right-handed; the axis need not be unit length, a zero axis leaves v)
RMAPI Vector3 Vector3RotateByAxisAngle(Vector3 v, Vector3 axis, float angle)
{
    // Rodrigues' formula in its quaternion form, with u = axis*sin(angle/2), w = cos(angle/2).
    float len = Vector3Length(axis);
    if (len == 0.0f) len = 1.0f;
    float s = sinf(angle*0.5f), w = cosf(angle*0.5f);
    Vector3 u = Vector3Scale(axis, s/len);
    Vector3 uv = Vector3CrossProduct(u, v);
    Vector3 uuv = Vector3CrossProduct(u, uv);
    return Vector3Add(v, Vector3Add(Vector3Scale(uv, 2.0f*w), Vector3Scale(uuv, 2.0f)));
}

// v moved towards target by maxDistance, stopping at target
RMAPI Vector3 Vector3MoveTowards(Vector3 v, Vector3 target, float maxDistance)
{
    Vector3 d = Vector3Subtract(target, v);
    float d2 = Vector3LengthSqr(d);
    if (d2 == 0.0f || (maxDistance >= 0.0f && d2 <= maxDistance*maxDistance)) return target;
    return Vector3Add(v, Vector3Scale(d, maxDistance/sqrtf(d2)));
}

RMAPI Vector3 Vector3Lerp(Vector3 v1, Vector3 v2, float amount)
{
    Vector3 r = { v1.x + amount*(v2.x - v1.x), v1.y + amount*(v2.y - v1.y), v1.z + amount*(v2.z - v1.z) };
    return r;
}

// cubic Hermite curve from v1 (leaving along tangent1) to v2 (arriving along tangent2) at amount in [0, 1]
RMAPI Vector3 Vector3CubicHermite(Vector3 v1, Vector3 tangent1, Vector3 v2, Vector3 tangent2, float amount)
{
    float t = amount, t2 = t*t, t3 = t2*t;
    float h00 = 2.0f*t3 - 3.0f*t2 + 1.0f, h10 = t3 - 2.0f*t2 + t;
    float h01 = -2.0f*t3 + 3.0f*t2, h11 = t3 - t2;
    Vector3 r = Vector3Add(Vector3Scale(v1, h00), Vector3Scale(tangent1, h10));
    return Vector3Add(r, Vector3Add(Vector3Scale(v2, h01), Vector3Scale(tangent2, h11)));
}

// v mirrored on the plane whose (unit) normal is given
RMAPI Vector3 Vector3Reflect(Vector3 v, Vector3 normal)
{
    return Vector3Subtract(v, Vector3Scale(normal, 2.0f*Vector3DotProduct(v, normal)));
}

RMAPI Vector3 Vector3Min(Vector3 v1, Vector3 v2) { Vector3 r = { fminf(v1.x, v2.x), fminf(v1.y, v2.y), fminf(v1.z, v2.z) }; return r; }
RMAPI Vector3 Vector3Max(Vector3 v1, Vector3 v2) { Vector3 r = { fmaxf(v1.x, v2.x), fmaxf(v1.y, v2.y), fmaxf(v1.z, v2.z) }; return r; }

// barycentric coordinates (u, v, w) of p in the triangle a, b, c: p = u*a + v*b + w*c
RMAPI Vector3 Vector3Barycenter(Vector3 p, Vector3 a, Vector3 b, Vector3 c)
{
    Vector3 e0 = Vector3Subtract(b, a), e1 = Vector3Subtract(c, a), e2 = Vector3Subtract(p, a);
    float d00 = Vector3DotProduct(e0, e0), d01 = Vector3DotProduct(e0, e1), d11 = Vector3DotProduct(e1, e1);
    float d20 = Vector3DotProduct(e2, e0), d21 = Vector3DotProduct(e2, e1);
    float den = d00*d11 - d01*d01;
    Vector3 r;
    r.y = (d11*d20 - d01*d21)/den;
    r.z = (d00*d21 - d01*d20)/den;
    r.x = 1.0f - (r.y + r.z);
    return r;
}

RMAPI Matrix MatrixMultiply(Matrix left, Matrix right);
RMAPI Matrix MatrixInvert(Matrix mat);

// a point of normalised device coordinates back to world space, through the inverse of view then projection
RMAPI Vector3 Vector3Unproject(Vector3 source, Matrix projection, Matrix view)
{
    Matrix inv = MatrixInvert(MatrixMultiply(view, projection));
    float x = inv.m0*source.x + inv.m4*source.y + inv.m8*source.z + inv.m12;
    float y = inv.m1*source.x + inv.m5*source.y + inv.m9*source.z + inv.m13;
    float z = inv.m2*source.x + inv.m6*source.y + inv.m10*source.z + inv.m14;
    float w = inv.m3*source.x + inv.m7*source.y + inv.m11*source.z + inv.m15;
    Vector3 r = { x/w, y/w, z/w };
    return r;
}

RMAPI float3 Vector3ToFloatV(Vector3 v) { float3 r = { { v.x, v.y, v.z } }; return r; }
RMAPI Vector3 Vector3Invert(Vector3 v) { Vector3 r = { 1.0f/v.x, 1.0f/v.y, 1.0f/v.z }; return r; }

RMAPI Vector3 Vector3Clamp(Vector3 v, Vector3 min, Vector3 max)
{
    Vector3 r = { fminf(max.x, fmaxf(min.x, v.x)), fminf(max.y, fmaxf(min.y, v.y)), fminf(max.z, fmaxf(min.z, v.z)) };
    return r;
}

// v rescaled so that its length lies in [min, max]; the zero vector stays zero
RMAPI Vector3 Vector3ClampValue(Vector3 v, float min, float max)
{
    float len2 = Vector3LengthSqr(v);
    if (len2 <= 0.0f) return v;
    float len = sqrtf(len2);
    return Vector3Scale(v, len < min ? min/len : (len > max ? max/len : 1.0f));
}

RMAPI int Vector3Equals(Vector3 p, Vector3 q)
{
    return FloatEquals(p.x, q.x) && FloatEquals(p.y, q.y) && FloatEquals(p.z, q.z);
}

// v refracted at a surface of unit normal n with ratio r of refractive indices; zero on total internal reflection
RMAPI Vector3 Vector3Refract(Vector3 v, Vector3 n, float r)
{
    Vector3 out = { 0.0f, 0.0f, 0.0f };
    float dot = Vector3DotProduct(v, n);
    float k = 1.0f - r*r*(1.0f - dot*dot);
    if (k >= 0.0f) out = Vector3Subtract(Vector3Scale(v, r), Vector3Scale(n, r*dot + sqrtf(k)));
    return out;
}

//----------------------------------------------------------------------------------
// Vector4
//----------------------------------------------------------------------------------

RMAPI Vector4 Vector4Zero(void) { Vector4 r = { 0.0f, 0.0f, 0.0f, 0.0f }; return r; }
RMAPI Vector4 Vector4One(void) { Vector4 r = { 1.0f, 1.0f, 1.0f, 1.0f }; return r; }

RMAPI Vector4 Vector4Add(Vector4 v1, Vector4 v2) { Vector4 r = { v1.x + v2.x, v1.y + v2.y, v1.z + v2.z, v1.w + v2.w }; return r; }
RMAPI Vector4 Vector4AddValue(Vector4 v, float add) { Vector4 r = { v.x + add, v.y + add, v.z + add, v.w + add }; return r; }
RMAPI Vector4 Vector4Subtract(Vector4 v1, Vector4 v2) { Vector4 r = { v1.x - v2.x, v1.y - v2.y, v1.z - v2.z, v1.w - v2.w }; return r; }
RMAPI Vector4 Vector4SubtractValue(Vector4 v, float add) { Vector4 r = { v.x - add, v.y - add, v.z - add, v.w - add }; return r; }

RMAPI float Vector4LengthSqr(Vector4 v) { return v.x*v.x + v.y*v.y + v.z*v.z + v.w*v.w; }
RMAPI float Vector4Length(Vector4 v) { return sqrtf(Vector4LengthSqr(v)); }
RMAPI float Vector4DotProduct(Vector4 v1, Vector4 v2) { return v1.x*v2.x + v1.y*v2.y + v1.z*v2.z + v1.w*v2.w; }
RMAPI float Vector4DistanceSqr(Vector4 v1, Vector4 v2) { return Vector4LengthSqr(Vector4Subtract(v1, v2)); }
RMAPI float Vector4Distance(Vector4 v1, Vector4 v2) { return sqrtf(Vector4DistanceSqr(v1, v2)); }

RMAPI Vector4 Vector4Scale(Vector4 v, float scale) { Vector4 r = { v.x*scale, v.y*scale, v.z*scale, v.w*scale }; return r; }
RMAPI Vector4 Vector4Multiply(Vector4 v1, Vector4 v2) { Vector4 r = { v1.x*v2.x, v1.y*v2.y, v1.z*v2.z, v1.w*v2.w }; return r; }
RMAPI Vector4 Vector4Negate(Vector4 v) { Vector4 r = { -v.x, -v.y, -v.z, -v.w }; return r; }
RMAPI Vector4 Vector4Divide(Vector4 v1, Vector4 v2) { Vector4 r = { v1.x/v2.x, v1.y/v2.y, v1.z/v2.z, v1.w/v2.w }; return r; }

// v scaled to length 1; the zero vector stays zero
RMAPI Vector4 Vector4Normalize(Vector4 v)
{
    float len = Vector4Length(v);
    return len > 0.0f ? Vector4Scale(v, 1.0f/len) : Vector4Zero();
}

RMAPI Vector4 Vector4Min(Vector4 v1, Vector4 v2)
{
    Vector4 r = { fminf(v1.x, v2.x), fminf(v1.y, v2.y), fminf(v1.z, v2.z), fminf(v1.w, v2.w) };
    return r;
}

RMAPI Vector4 Vector4Max(Vector4 v1, Vector4 v2)
{
    Vector4 r = { fmaxf(v1.x, v2.x), fmaxf(v1.y, v2.y), fmaxf(v1.z, v2.z), fmaxf(v1.w, v2.w) };
    return r;
}

RMAPI Vector4 Vector4Lerp(Vector4 v1, Vector4 v2, float amount)
{
    return Vector4Add(v1, Vector4Scale(Vector4Subtract(v2, v1), amount));
}

// v moved towards target by maxDistance, stopping at target
RMAPI Vector4 Vector4MoveTowards(Vector4 v, Vector4 target, float maxDistance)
{
    Vector4 d = Vector4Subtract(target, v);
    float d2 = Vector4LengthSqr(d);
    if (d2 == 0.0f || (maxDistance >= 0.0f && d2 <= maxDistance*maxDistance)) return target;
    return Vector4Add(v, Vector4Scale(d, maxDistance/sqrtf(d2)));
}

RMAPI Vector4 Vector4Invert(Vector4 v) { Vector4 r = { 1.0f/v.x, 1.0f/v.y, 1.0f/v.z, 1.0f/v.w }; return r; }

RMAPI int Vector4Equals(Vector4 p, Vector4 q)
{
    return FloatEquals(p.x, q.x) && FloatEquals(p.y, q.y) && FloatEquals(p.z, q.z) && FloatEquals(p.w, q.w);
}

//----------------------------------------------------------------------------------
// Matrix
//----------------------------------------------------------------------------------
// In the comments below, M(r, c) is the element of row r and column c; m<4c + r> holds it.

RMAPI float16 MatrixToFloatV(Matrix mat)    // the sixteen elements in column-major order
{
    float16 r = { { mat.m0, mat.m1, mat.m2, mat.m3, mat.m4, mat.m5, mat.m6, mat.m7,
                    mat.m8, mat.m9, mat.m10, mat.m11, mat.m12, mat.m13, mat.m14, mat.m15 } };
    return r;
}

// Matrix from sixteen elements in column-major order (the helper of the functions below)
RMAPI Matrix RaymathMatrixFromColumns_(const float *v)
{
    Matrix r;
    r.m0 = v[0]; r.m1 = v[1]; r.m2 = v[2]; r.m3 = v[3];
    r.m4 = v[4]; r.m5 = v[5]; r.m6 = v[6]; r.m7 = v[7];
    r.m8 = v[8]; r.m9 = v[9]; r.m10 = v[10]; r.m11 = v[11];
    r.m12 = v[12]; r.m13 = v[13]; r.m14 = v[14]; r.m15 = v[15];
    return r;
}

RMAPI Matrix MatrixIdentity(void)
{
    const float v[16] = { 1, 0, 0, 0,  0, 1, 0, 0,  0, 0, 1, 0,  0, 0, 0, 1 };
    return RaymathMatrixFromColumns_(v);
}

// determinant, by the 2x2 minors of the two upper and the two lower rows (Laplace expansion)
RMAPI float MatrixDeterminant(Matrix mat)
{
    float s0 = mat.m0*mat.m5 - mat.m4*mat.m1, s1 = mat.m0*mat.m6 - mat.m4*mat.m2;
    float s2 = mat.m0*mat.m7 - mat.m4*mat.m3, s3 = mat.m1*mat.m6 - mat.m5*mat.m2;
    float s4 = mat.m1*mat.m7 - mat.m5*mat.m3, s5 = mat.m2*mat.m7 - mat.m6*mat.m3;
    float c5 = mat.m10*mat.m15 - mat.m14*mat.m11, c4 = mat.m9*mat.m15 - mat.m13*mat.m11;
    float c3 = mat.m9*mat.m14 - mat.m13*mat.m10, c2 = mat.m8*mat.m15 - mat.m12*mat.m11;
    float c1 = mat.m8*mat.m14 - mat.m12*mat.m10, c0 = mat.m8*mat.m13 - mat.m12*mat.m9;
    return s0*c5 - s1*c4 + s2*c3 + s3*c2 - s4*c1 + s5*c0;
}

RMAPI float MatrixTrace(Matrix mat) { return mat.m0 + mat.m5 + mat.m10 + mat.m15; }   // sum of the diagonal

RMAPI Matrix MatrixTranspose(Matrix mat)
{
    const float v[16] = { mat.m0, mat.m4, mat.m8, mat.m12,  mat.m1, mat.m5, mat.m9, mat.m13,
                          mat.m2, mat.m6, mat.m10, mat.m14,  mat.m3, mat.m7, mat.m11, mat.m15 };
    return RaymathMatrixFromColumns_(v);
}

// inverse by the adjugate; a singular matrix gives infinities or NaN, as in raylib
RMAPI Matrix MatrixInvert(Matrix mat)
{
    // 2x2 minors of columns 0-1 (s) and of columns 2-3 (c), pairing rows.
    float a00 = mat.m0, a01 = mat.m1, a02 = mat.m2, a03 = mat.m3;
    float a10 = mat.m4, a11 = mat.m5, a12 = mat.m6, a13 = mat.m7;
    float a20 = mat.m8, a21 = mat.m9, a22 = mat.m10, a23 = mat.m11;
    float a30 = mat.m12, a31 = mat.m13, a32 = mat.m14, a33 = mat.m15;
    float s0 = a00*a11 - a01*a10, s1 = a00*a12 - a02*a10, s2 = a00*a13 - a03*a10;
    float s3 = a01*a12 - a02*a11, s4 = a01*a13 - a03*a11, s5 = a02*a13 - a03*a12;
    float c0 = a20*a31 - a21*a30, c1 = a20*a32 - a22*a30, c2 = a20*a33 - a23*a30;
    float c3 = a21*a32 - a22*a31, c4 = a21*a33 - a23*a31, c5 = a22*a33 - a23*a32;
    float k = 1.0f/(s0*c5 - s1*c4 + s2*c3 + s3*c2 - s4*c1 + s5*c0);
    const float v[16] = {
        ( a11*c5 - a12*c4 + a13*c3)*k, (-a01*c5 + a02*c4 - a03*c3)*k,
        ( a31*s5 - a32*s4 + a33*s3)*k, (-a21*s5 + a22*s4 - a23*s3)*k,
        (-a10*c5 + a12*c2 - a13*c1)*k, ( a00*c5 - a02*c2 + a03*c1)*k,
        (-a30*s5 + a32*s2 - a33*s1)*k, ( a20*s5 - a22*s2 + a23*s1)*k,
        ( a10*c4 - a11*c2 + a13*c0)*k, (-a00*c4 + a01*c2 - a03*c0)*k,
        ( a30*s4 - a31*s2 + a33*s0)*k, (-a20*s4 + a21*s2 - a23*s0)*k,
        (-a10*c3 + a11*c1 - a12*c0)*k, ( a00*c3 - a01*c1 + a02*c0)*k,
        (-a30*s3 + a31*s1 - a32*s0)*k, ( a20*s3 - a21*s1 + a22*s0)*k
    };
    return RaymathMatrixFromColumns_(v);
}

// element by element
RMAPI Matrix MatrixAdd(Matrix left, Matrix right)
{
    float16 a = MatrixToFloatV(left), b = MatrixToFloatV(right);
    for (int i = 0; i < 16; i++) a.v[i] += b.v[i];
    return RaymathMatrixFromColumns_(a.v);
}

RMAPI Matrix MatrixSubtract(Matrix left, Matrix right)
{
    float16 a = MatrixToFloatV(left), b = MatrixToFloatV(right);
    for (int i = 0; i < 16; i++) a.v[i] -= b.v[i];
    return RaymathMatrixFromColumns_(a.v);
}

// the transform "left, then right": right*left in column-vector notation
RMAPI Matrix MatrixMultiply(Matrix left, Matrix right)
{
    float16 a = MatrixToFloatV(left), b = MatrixToFloatV(right), p;
    for (int col = 0; col < 4; col++)
        for (int row = 0; row < 4; row++)
        {
            float sum = 0.0f;
            for (int k = 0; k < 4; k++) sum += b.v[4*k + row]*a.v[4*col + k];
            p.v[4*col + row] = sum;
        }
    return RaymathMatrixFromColumns_(p.v);
}

// translation by (x, y, z)
RMAPI Matrix MatrixTranslate(float x, float y, float z)
{
    Matrix r = MatrixIdentity();
    r.m12 = x; r.m13 = y; r.m14 = z;
    return r;
}

// rotation by angle around axis (right-handed); the axis is normalised unless its length is 0 or 1
RMAPI Matrix MatrixRotate(Vector3 axis, float angle)
{
    float x = axis.x, y = axis.y, z = axis.z;
    float len2 = x*x + y*y + z*z;
    if (len2 != 1.0f && len2 != 0.0f)
    {
        float k = 1.0f/sqrtf(len2);
        x *= k; y *= k; z *= k;
    }
    float s = sinf(angle), c = cosf(angle), t = 1.0f - c;
    const float v[16] = {
        x*x*t + c,   y*x*t + z*s, z*x*t - y*s, 0.0f,
        x*y*t - z*s, y*y*t + c,   z*y*t + x*s, 0.0f,
        x*z*t + y*s, y*z*t - x*s, z*z*t + c,   0.0f,
        0.0f, 0.0f, 0.0f, 1.0f
    };
    return RaymathMatrixFromColumns_(v);
}

// rotation around +x: y turns towards z
RMAPI Matrix MatrixRotateX(float angle)
{
    Matrix r = MatrixIdentity();
    float c = cosf(angle), s = sinf(angle);
    r.m5 = c; r.m6 = s; r.m9 = -s; r.m10 = c;
    return r;
}

// rotation around +y: z turns towards x
RMAPI Matrix MatrixRotateY(float angle)
{
    Matrix r = MatrixIdentity();
    float c = cosf(angle), s = sinf(angle);
    r.m0 = c; r.m2 = -s; r.m8 = s; r.m10 = c;
    return r;
}

// rotation around +z: x turns towards y
RMAPI Matrix MatrixRotateZ(float angle)
{
    Matrix r = MatrixIdentity();
    float c = cosf(angle), s = sinf(angle);
    r.m0 = c; r.m1 = s; r.m4 = -s; r.m5 = c;
    return r;
}

// rotation around z by angle.z, then around y, then around x: Rx*Ry*Rz in column-vector notation
RMAPI Matrix MatrixRotateXYZ(Vector3 angle)
{
    float cz = cosf(-angle.z), sz = sinf(-angle.z);
    float cy = cosf(-angle.y), sy = sinf(-angle.y);
    float cx = cosf(-angle.x), sx = sinf(-angle.x);
    Matrix r = MatrixIdentity();
    r.m0 = cz*cy;
    r.m1 = cz*sy*sx - sz*cx;
    r.m2 = cz*sy*cx + sz*sx;
    r.m4 = sz*cy;
    r.m5 = sz*sy*sx + cz*cx;
    r.m6 = sz*sy*cx - cz*sx;
    r.m8 = -sy;
    r.m9 = cy*sx;
    r.m10 = cy*cx;
    return r;
}

// rotation around x by angle.x, then around y, then around z: Rz*Ry*Rx (the order of QuaternionFromEuler)
RMAPI Matrix MatrixRotateZYX(Vector3 angle)
{
    float cz = cosf(angle.z), sz = sinf(angle.z);
    float cy = cosf(angle.y), sy = sinf(angle.y);
    float cx = cosf(angle.x), sx = sinf(angle.x);
    Matrix r = MatrixIdentity();
    r.m0 = cz*cy;  r.m4 = cz*sy*sx - cx*sz;  r.m8 = sz*sx + cz*cx*sy;
    r.m1 = cy*sz;  r.m5 = cz*cx + sz*sy*sx;  r.m9 = cx*sz*sy - cz*sx;
    r.m2 = -sy;    r.m6 = cy*sx;             r.m10 = cy*cx;
    return r;
}

RMAPI Matrix MatrixScale(float x, float y, float z)     // scaling along the axes
{
    Matrix r = MatrixIdentity();
    r.m0 = x; r.m5 = y; r.m10 = z;
    return r;
}

// perspective projection of the view volume given by the near plane's edges, as glFrustum
RMAPI Matrix MatrixFrustum(double left, double right, double bottom, double top, double nearPlane, double farPlane)
{
    float l = (float)left, rt = (float)right, b = (float)bottom, t = (float)top;
    float n = (float)nearPlane, f = (float)farPlane;
    float rl = (float)(right - left), tb = (float)(top - bottom), fn = (float)(farPlane - nearPlane);
    const float v[16] = {
        2.0f*n/rl, 0.0f, 0.0f, 0.0f,
        0.0f, 2.0f*n/tb, 0.0f, 0.0f,
        (rt + l)/rl, (t + b)/tb, -(f + n)/fn, -1.0f,
        0.0f, 0.0f, -(2.0f*f*n)/fn, 0.0f
    };
    return RaymathMatrixFromColumns_(v);
}

// symmetric perspective projection: vertical field of view fovY in radians, aspect = width/height
RMAPI Matrix MatrixPerspective(double fovY, double aspect, double nearPlane, double farPlane)
{
    double top = nearPlane*tan(fovY*0.5), right = top*aspect;
    return MatrixFrustum(-right, right, -top, top, nearPlane, farPlane);
}

// orthographic projection, as glOrtho
RMAPI Matrix MatrixOrtho(double left, double right, double bottom, double top, double nearPlane, double farPlane)
{
    float rl = (float)(right - left), tb = (float)(top - bottom), fn = (float)(farPlane - nearPlane);
    const float v[16] = {
        2.0f/rl, 0.0f, 0.0f, 0.0f,
        0.0f, 2.0f/tb, 0.0f, 0.0f,
        0.0f, 0.0f, -2.0f/fn, 0.0f,
        -((float)left + (float)right)/rl, -((float)top + (float)bottom)/tb, -((float)farPlane + (float)nearPlane)/fn, 1.0f
    };
    return RaymathMatrixFromColumns_(v);
}

// view matrix of a camera at eye looking at target (right-handed: the camera looks down its -z)
RMAPI Matrix MatrixLookAt(Vector3 eye, Vector3 target, Vector3 up)
{
    // Zero lengths are left unscaled, as in Vector3OrthoNormalize.
    Vector3 z = Vector3Subtract(eye, target);
    float len = Vector3Length(z);
    z = Vector3Scale(z, 1.0f/(len == 0.0f ? 1.0f : len));
    Vector3 x = Vector3CrossProduct(up, z);
    len = Vector3Length(x);
    x = Vector3Scale(x, 1.0f/(len == 0.0f ? 1.0f : len));
    Vector3 y = Vector3CrossProduct(z, x);
    const float v[16] = {
        x.x, y.x, z.x, 0.0f,
        x.y, y.y, z.y, 0.0f,
        x.z, y.z, z.z, 0.0f,
        -Vector3DotProduct(x, eye), -Vector3DotProduct(y, eye), -Vector3DotProduct(z, eye), 1.0f
    };
    return RaymathMatrixFromColumns_(v);
}

//----------------------------------------------------------------------------------
// Quaternion (x, y, z: the vector part, w: the scalar part)
//----------------------------------------------------------------------------------

RMAPI Quaternion QuaternionAdd(Quaternion q1, Quaternion q2) { return Vector4Add(q1, q2); }
RMAPI Quaternion QuaternionAddValue(Quaternion q, float add) { return Vector4AddValue(q, add); }
RMAPI Quaternion QuaternionSubtract(Quaternion q1, Quaternion q2) { return Vector4Subtract(q1, q2); }
RMAPI Quaternion QuaternionSubtractValue(Quaternion q, float sub) { return Vector4SubtractValue(q, sub); }
RMAPI Quaternion QuaternionIdentity(void) { Quaternion r = { 0.0f, 0.0f, 0.0f, 1.0f }; return r; }
RMAPI float QuaternionLength(Quaternion q) { return Vector4Length(q); }

// q scaled to length 1; the zero quaternion stays zero
RMAPI Quaternion QuaternionNormalize(Quaternion q)
{
    float len = Vector4Length(q);
    return Vector4Scale(q, 1.0f/(len == 0.0f ? 1.0f : len));
}

// the inverse: the conjugate over the squared length; the zero quaternion stays zero
RMAPI Quaternion QuaternionInvert(Quaternion q)
{
    float len2 = Vector4LengthSqr(q);
    if (len2 == 0.0f) return q;
    Quaternion r = { -q.x/len2, -q.y/len2, -q.z/len2, q.w/len2 };
    return r;
}

// Hamilton product q1*q2: the rotation q2, then q1
RMAPI Quaternion QuaternionMultiply(Quaternion q1, Quaternion q2)
{
    Quaternion r = {
        q1.w*q2.x + q1.x*q2.w + q1.y*q2.z - q1.z*q2.y,
        q1.w*q2.y + q1.y*q2.w + q1.z*q2.x - q1.x*q2.z,
        q1.w*q2.z + q1.z*q2.w + q1.x*q2.y - q1.y*q2.x,
        q1.w*q2.w - q1.x*q2.x - q1.y*q2.y - q1.z*q2.z
    };
    return r;
}

RMAPI Quaternion QuaternionScale(Quaternion q, float mul) { return Vector4Scale(q, mul); }
RMAPI Quaternion QuaternionDivide(Quaternion q1, Quaternion q2) { return Vector4Divide(q1, q2); }    // per component
RMAPI Quaternion QuaternionLerp(Quaternion q1, Quaternion q2, float amount) { return Vector4Lerp(q1, q2, amount); }

// linear interpolation, normalised
RMAPI Quaternion QuaternionNlerp(Quaternion q1, Quaternion q2, float amount)
{
    return QuaternionNormalize(Vector4Lerp(q1, q2, amount));
}

// spherical interpolation along the shorter arc; close quaternions fall back to QuaternionNlerp
RMAPI Quaternion QuaternionSlerp(Quaternion q1, Quaternion q2, float amount)
{
    float cosHalf = Vector4DotProduct(q1, q2);
    if (cosHalf < 0.0f) { q2 = Vector4Negate(q2); cosHalf = -cosHalf; }
    if (fabsf(cosHalf) >= 1.0f) return q1;
    if (cosHalf > 0.95f) return QuaternionNlerp(q1, q2, amount);
    float half = acosf(cosHalf);
    float sinHalf = sqrtf(1.0f - cosHalf*cosHalf);
    if (fabsf(sinHalf) < EPSILON) return Vector4Add(Vector4Scale(q1, 0.5f), Vector4Scale(q2, 0.5f));
    float a = sinf((1.0f - amount)*half)/sinHalf, b = sinf(amount*half)/sinHalf;
    return Vector4Add(Vector4Scale(q1, a), Vector4Scale(q2, b));
}

// cubic Hermite spline between q1 and q2 with the given tangents, normalised (as glTF's cubic spline)
RMAPI Quaternion QuaternionCubicHermiteSpline(Quaternion q1, Quaternion outTangent1, Quaternion q2, Quaternion inTangent2, float t)
{
    float t2 = t*t, t3 = t2*t;
    Quaternion r = Vector4Add(Vector4Scale(q1, 2.0f*t3 - 3.0f*t2 + 1.0f), Vector4Scale(outTangent1, t3 - 2.0f*t2 + t));
    r = Vector4Add(r, Vector4Add(Vector4Scale(q2, -2.0f*t3 + 3.0f*t2), Vector4Scale(inTangent2, t3 - t2)));
    return QuaternionNormalize(r);
}

// the rotation that takes the direction of from to the direction of to (both unit vectors)
RMAPI Quaternion QuaternionFromVector3ToVector3(Vector3 from, Vector3 to)
{
    // (from x to, 1 + from.to) is the half-way quaternion of twice the rotation, once normalised.
    Vector3 axis = Vector3CrossProduct(from, to);
    Quaternion r = { axis.x, axis.y, axis.z, 1.0f + Vector3DotProduct(from, to) };
    return QuaternionNormalize(r);
}

// the rotation of a rotation matrix, from its largest diagonal combination for accuracy
RMAPI Quaternion QuaternionFromMatrix(Matrix mat)
{
    float w4 = mat.m0 + mat.m5 + mat.m10;       // 4w^2 - 1, and likewise for x, y, z
    float x4 = mat.m0 - mat.m5 - mat.m10;
    float y4 = mat.m5 - mat.m0 - mat.m10;
    float z4 = mat.m10 - mat.m0 - mat.m5;
    int which = 0;
    float big = w4;
    if (x4 > big) { big = x4; which = 1; }
    if (y4 > big) { big = y4; which = 2; }
    if (z4 > big) { big = z4; which = 3; }
    float val = sqrtf(big + 1.0f)*0.5f, k = 0.25f/val;
    Quaternion r = { 0.0f, 0.0f, 0.0f, 0.0f };
    switch (which)
    {
    case 0: r.w = val; r.x = (mat.m6 - mat.m9)*k; r.y = (mat.m8 - mat.m2)*k; r.z = (mat.m1 - mat.m4)*k; break;
    case 1: r.x = val; r.w = (mat.m6 - mat.m9)*k; r.y = (mat.m1 + mat.m4)*k; r.z = (mat.m8 + mat.m2)*k; break;
    case 2: r.y = val; r.w = (mat.m8 - mat.m2)*k; r.x = (mat.m1 + mat.m4)*k; r.z = (mat.m6 + mat.m9)*k; break;
    default: r.z = val; r.w = (mat.m1 - mat.m4)*k; r.x = (mat.m8 + mat.m2)*k; r.y = (mat.m6 + mat.m9)*k; break;
    }
    return r;
}

// the rotation matrix of a unit quaternion
RMAPI Matrix QuaternionToMatrix(Quaternion q)
{
    float xx = q.x*q.x, yy = q.y*q.y, zz = q.z*q.z;
    float xy = q.x*q.y, xz = q.x*q.z, yz = q.y*q.z;
    float wx = q.w*q.x, wy = q.w*q.y, wz = q.w*q.z;
    const float v[16] = {
        1.0f - 2.0f*(yy + zz), 2.0f*(xy + wz), 2.0f*(xz - wy), 0.0f,
        2.0f*(xy - wz), 1.0f - 2.0f*(xx + zz), 2.0f*(yz + wx), 0.0f,
        2.0f*(xz + wy), 2.0f*(yz - wx), 1.0f - 2.0f*(xx + yy), 0.0f,
        0.0f, 0.0f, 0.0f, 1.0f
    };
    return RaymathMatrixFromColumns_(v);
}

// rotation by angle around axis (right-handed); a zero axis gives the identity
RMAPI Quaternion QuaternionFromAxisAngle(Vector3 axis, float angle)
{
    float len = Vector3Length(axis);
    if (len == 0.0f) return QuaternionIdentity();
    Vector3 u = Vector3Scale(axis, 1.0f/len);
    float s = sinf(angle*0.5f);
    Quaternion r = { u.x*s, u.y*s, u.z*s, cosf(angle*0.5f) };
    return QuaternionNormalize(r);
}

// axis and angle of a rotation; for no rotation the axis is (1, 0, 0)
RMAPI void QuaternionToAxisAngle(Quaternion q, Vector3 *outAxis, float *outAngle)
{
    if (fabsf(q.w) > 1.0f) q = QuaternionNormalize(q);
    Vector3 axis = { 1.0f, 0.0f, 0.0f };
    float den = sqrtf(1.0f - q.w*q.w);
    if (den > EPSILON) { axis.x = q.x/den; axis.y = q.y/den; axis.z = q.z/den; }
    *outAxis = axis;
    *outAngle = 2.0f*acosf(q.w);
}

// rotation by pitch around x, then yaw around y, then roll around z (as MatrixRotateZYX)
RMAPI Quaternion QuaternionFromEuler(float pitch, float yaw, float roll)
{
    float cx = cosf(pitch*0.5f), sx = sinf(pitch*0.5f);
    float cy = cosf(yaw*0.5f), sy = sinf(yaw*0.5f);
    float cz = cosf(roll*0.5f), sz = sinf(roll*0.5f);
    Quaternion r = {
        sx*cy*cz - cx*sy*sz,
        cx*sy*cz + sx*cy*sz,
        cx*cy*sz - sx*sy*cz,
        cx*cy*cz + sx*sy*sz
    };
    return r;
}

// the angles (x: around x, y: around y, z: around z) that QuaternionFromEuler turns back into q
RMAPI Vector3 QuaternionToEuler(Quaternion q)
{
    Vector3 r;
    r.x = atan2f(2.0f*(q.w*q.x + q.y*q.z), 1.0f - 2.0f*(q.x*q.x + q.y*q.y));
    r.y = asinf(Clamp(2.0f*(q.w*q.y - q.z*q.x), -1.0f, 1.0f));
    r.z = atan2f(2.0f*(q.w*q.z + q.x*q.y), 1.0f - 2.0f*(q.y*q.y + q.z*q.z));
    return r;
}

// the four components through mat, as a column vector
RMAPI Quaternion QuaternionTransform(Quaternion q, Matrix mat)
{
    Quaternion r = {
        mat.m0*q.x + mat.m4*q.y + mat.m8*q.z + mat.m12*q.w,
        mat.m1*q.x + mat.m5*q.y + mat.m9*q.z + mat.m13*q.w,
        mat.m2*q.x + mat.m6*q.y + mat.m10*q.z + mat.m14*q.w,
        mat.m3*q.x + mat.m7*q.y + mat.m11*q.z + mat.m15*q.w
    };
    return r;
}

// 1 when p and q are Vector4Equals, or p and -q are: both stand for the same rotation
RMAPI int QuaternionEquals(Quaternion p, Quaternion q)
{
    return Vector4Equals(p, q) || Vector4Equals(p, Vector4Negate(q));
}

// translation, rotation and scale of MatrixMultiply(MatrixMultiply(rotation, scale), translation):
// the scale is read from the rows of the 3x3 block; a negative determinant negates it
RMAPI void MatrixDecompose(Matrix mat, Vector3 *translation, Quaternion *rotation, Vector3 *scale)
{
    translation->x = mat.m12;
    translation->y = mat.m13;
    translation->z = mat.m14;
    // The rows of the upper 3x3 block; their lengths are the scale.
    Vector3 r0 = { mat.m0, mat.m4, mat.m8 }, r1 = { mat.m1, mat.m5, mat.m9 }, r2 = { mat.m2, mat.m6, mat.m10 };
    float det = Vector3DotProduct(r0, Vector3CrossProduct(r1, r2));
    Vector3 s = { Vector3Length(r0), Vector3Length(r1), Vector3Length(r2) };
    if (det < 0.0f) s = Vector3Negate(s);
    *scale = s;
    if (FloatEquals(det, 0.0f)) { *rotation = QuaternionIdentity(); return; }
    Matrix m = mat;
    m.m0 /= s.x; m.m4 /= s.x; m.m8 /= s.x;
    m.m1 /= s.y; m.m5 /= s.y; m.m9 /= s.y;
    m.m2 /= s.z; m.m6 /= s.z; m.m10 /= s.z;
    *rotation = QuaternionFromMatrix(m);
}

//----------------------------------------------------------------------------------
// C++ operators
//----------------------------------------------------------------------------------
#if defined(__cplusplus) && !defined(RAYMATH_DISABLE_CPP_OPERATORS)

// Named constants
static constexpr Vector2 Vector2Zeros = { 0, 0 };
static constexpr Vector2 Vector2Ones = { 1, 1 };
static constexpr Vector2 Vector2UnitX = { 1, 0 };
static constexpr Vector2 Vector2UnitY = { 0, 1 };
static constexpr Vector3 Vector3Zeros = { 0, 0, 0 };
static constexpr Vector3 Vector3Ones = { 1, 1, 1 };
static constexpr Vector3 Vector3UnitX = { 1, 0, 0 };
static constexpr Vector3 Vector3UnitY = { 0, 1, 0 };
static constexpr Vector3 Vector3UnitZ = { 0, 0, 1 };
static constexpr Vector4 Vector4Zeros = { 0, 0, 0, 0 };
static constexpr Vector4 Vector4Ones = { 1, 1, 1, 1 };
static constexpr Vector4 Vector4UnitX = { 1, 0, 0, 0 };
static constexpr Vector4 Vector4UnitY = { 0, 1, 0, 0 };
static constexpr Vector4 Vector4UnitZ = { 0, 0, 1, 0 };
static constexpr Vector4 Vector4UnitW = { 0, 0, 0, 1 };
static constexpr Quaternion QuaternionZeros = { 0, 0, 0, 0 };
static constexpr Quaternion QuaternionOnes = { 1, 1, 1, 1 };
static constexpr Quaternion QuaternionUnitX = { 0, 0, 0, 1 };   // raylib 5.5 gives this name to the identity

// Vector2, Vector3, Vector4: + and - of vectors, * and / by a scalar or per component, == and !=
// by FloatEquals of each component; Vector2 and Vector3 times a Matrix transform the point.
// Quaternion (a Vector4) takes those, and + and - of a scalar, and * by a Matrix.
// Two differ from raylib 5.5 on purpose: v /= k divides (raylib's multiplies by k), and v *= m
// transforms in place (raylib spells that one -=).
#define RAYMATH_VECTOR_OPERATORS_(V)                                                                    \
    inline V operator+(const V &a, const V &b) { return V##Add(a, b); }                                  \
    inline V operator-(const V &a, const V &b) { return V##Subtract(a, b); }                             \
    inline V operator*(const V &a, const float &k) { return V##Scale(a, k); }                            \
    inline V operator*(const V &a, const V &b) { return V##Multiply(a, b); }                             \
    inline V operator/(const V &a, const float &k) { return V##Scale(a, 1.0f/k); }                       \
    inline V operator/(const V &a, const V &b) { return V##Divide(a, b); }                               \
    inline const V &operator+=(V &a, const V &b) { a = V##Add(a, b); return a; }                         \
    inline const V &operator-=(V &a, const V &b) { a = V##Subtract(a, b); return a; }                    \
    inline const V &operator*=(V &a, const float &k) { a = V##Scale(a, k); return a; }                   \
    inline const V &operator*=(V &a, const V &b) { a = V##Multiply(a, b); return a; }                    \
    inline const V &operator/=(V &a, const float &k) { a = V##Scale(a, 1.0f/k); return a; }              \
    inline const V &operator/=(V &a, const V &b) { a = V##Divide(a, b); return a; }                      \
    inline bool operator==(const V &a, const V &b) { return V##Equals(a, b) != 0; }                      \
    inline bool operator!=(const V &a, const V &b) { return V##Equals(a, b) == 0; }

RAYMATH_VECTOR_OPERATORS_(Vector2)
RAYMATH_VECTOR_OPERATORS_(Vector3)
RAYMATH_VECTOR_OPERATORS_(Vector4)
#undef RAYMATH_VECTOR_OPERATORS_

inline Vector2 operator*(const Vector2 &v, const Matrix &m) { return Vector2Transform(v, m); }
inline const Vector2 &operator*=(Vector2 &v, const Matrix &m) { v = Vector2Transform(v, m); return v; }
inline Vector3 operator*(const Vector3 &v, const Matrix &m) { return Vector3Transform(v, m); }
inline const Vector3 &operator*=(Vector3 &v, const Matrix &m) { v = Vector3Transform(v, m); return v; }

inline Quaternion operator+(const Quaternion &q, const float &k) { return QuaternionAddValue(q, k); }
inline Quaternion operator-(const Quaternion &q, const float &k) { return QuaternionSubtractValue(q, k); }
inline const Quaternion &operator+=(Quaternion &q, const float &k) { q = QuaternionAddValue(q, k); return q; }
inline const Quaternion &operator-=(Quaternion &q, const float &k) { q = QuaternionSubtractValue(q, k); return q; }
inline Quaternion operator*(const Quaternion &q, const Matrix &m) { return QuaternionTransform(q, m); }
inline const Quaternion &operator*=(Quaternion &q, const Matrix &m) { q = QuaternionTransform(q, m); return q; }

// Matrix: element-wise + and -, * is MatrixMultiply ("left, then right")
inline Matrix operator+(const Matrix &a, const Matrix &b) { return MatrixAdd(a, b); }
inline Matrix operator-(const Matrix &a, const Matrix &b) { return MatrixSubtract(a, b); }
inline Matrix operator*(const Matrix &a, const Matrix &b) { return MatrixMultiply(a, b); }
inline const Matrix &operator+=(Matrix &a, const Matrix &b) { a = MatrixAdd(a, b); return a; }
inline const Matrix &operator-=(Matrix &a, const Matrix &b) { a = MatrixSubtract(a, b); return a; }
inline const Matrix &operator*=(Matrix &a, const Matrix &b) { a = MatrixMultiply(a, b); return a; }

#endif // C++ operators

#endif // RAYMATH_H
