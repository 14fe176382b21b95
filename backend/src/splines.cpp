// Splines: points on linear, B-spline, Catmull-Rom and Bezier segments, and thick curves drawn
// as triangle strips through 24 points of each segment, with raylib's round caps where it has them.
#include "internal.hpp"

#include <cmath>

namespace {

// Steps per segment. Both ends are sampled, so a curve array holds 25 points, at t = 0, 1/24, ...
// 1.
constexpr int DIVISIONS = 24;
// Two edge points for each curve point: 2 * 25 = 50, which makes 48 triangles, or 144 vertices, in
// ribbon().
constexpr int STRIP = 2 * DIVISIONS + 2;

// t is not clamped here or in the curves below, so a value outside 0..1 extrapolates beyond the
// segment.
Vector2 linear(Vector2 a, Vector2 b, float t) { return Vector2{a.x * (1.0f - t) + b.x * t, a.y * (1.0f - t) + b.y * t}; }

// Uniform cubic B-spline through the control points p1..p4, in powers of t.
Vector2 basis(Vector2 p1, Vector2 p2, Vector2 p3, Vector2 p4, float t)
{
    // Works on one coordinate at a time, with the polynomial nested to save multiplications. The
    // curve starts at (a + 4b + c) / 6 and ends at (b + 4c + d) / 6, so it does not in general
    // touch its control points. With 0, 6, 0, 0 it runs from 4 to 1. The end is also the start of
    // the segment one control point further on, which is why successive segments meet.
    auto axis = [t](float a, float b, float c, float d) {
        const float k3 = (-a + 3 * b - 3 * c + d) / 6.0f, k2 = (3 * a - 6 * b + 3 * c) / 6.0f;
        const float k1 = (-3 * a + 3 * c) / 6.0f, k0 = (a + 4 * b + c) / 6.0f;
        return k0 + t * (k1 + t * (k2 + t * k3));
    };
    return Vector2{axis(p1.x, p2.x, p3.x, p4.x), axis(p1.y, p2.y, p3.y, p4.y)};
}

// Runs from p2 at t = 0 to p3 at t = 1; p1 and p4 only bend it. The four weights add up to 2 for
// any t, hence the 0.5 at the end: at t = 0 they are 0, 2, 0, 0.
Vector2 catmullrom(Vector2 p1, Vector2 p2, Vector2 p3, Vector2 p4, float t)
{
    const float q0 = -t * t * t + 2 * t * t - t;
    const float q1 = 3 * t * t * t - 5 * t * t + 2;
    const float q2 = -3 * t * t * t + 4 * t * t + t;
    const float q3 = t * t * t - t * t;
    return Vector2{0.5f * (p1.x * q0 + p2.x * q1 + p3.x * q2 + p4.x * q3),
                   0.5f * (p1.y * q0 + p2.y * q1 + p3.y * q2 + p4.y * q3)};
}

Vector2 quadratic(Vector2 p1, Vector2 c2, Vector2 p3, float t)
{
    // The weights add up to 1; at t = 0.5 they are 0.25, 0.5 and 0.25.
    const float a = std::pow(1.0f - t, 2.0f), b = 2.0f * (1.0f - t) * t, c = std::pow(t, 2.0f);
    return Vector2{a * p1.x + b * c2.x + c * p3.x, a * p1.y + b * c2.y + c * p3.y};
}

Vector2 cubic(Vector2 p1, Vector2 c2, Vector2 c3, Vector2 p4, float t)
{
    // At t = 0.5 the weights are 0.125, 0.375, 0.375 and 0.125, so the two control points pull
    // three times as hard as the ends.
    const float a = std::pow(1.0f - t, 3.0f), b = 3.0f * std::pow(1.0f - t, 2.0f) * t;
    const float c = 3.0f * (1.0f - t) * std::pow(t, 2.0f), d = std::pow(t, 3.0f);
    return Vector2{a * p1.x + b * c2.x + c * c3.x + d * p4.x, a * p1.y + b * c2.y + c * c3.y + d * p4.y};
}

// The step of a ribbon last made: its direction and half-thickness per unit of it.
struct heading {
    float dx = 0, dy = 0, size = 0;
};

// A ribbon of the given thickness along curve[0..DIVISIONS], as a triangle strip. With carry, the
// first pair of points is set across the heading that the previous segment ended with, as raylib
// does between the segments of one spline; h comes back with this ribbon's last heading.
void ribbon(const Vector2 *curve, float thick, Color color, bool carry, heading &h)
{
    Vector2 v[STRIP] = {};
    // Places the pair for point p at right angles to the heading, half the thickness to either
    // side. A step of (3, 4) with thick 10 has size 5 / 5 = 1, so the offset is (4, -3), of length
    // 5. Even indices lie on one edge of the ribbon and odd ones on the other, which the triangle
    // loop relies on.
    auto across = [&](int k, Vector2 p) {
        v[k] = Vector2{p.x + h.dy * h.size, p.y - h.dx * h.size};
        v[k + 1] = Vector2{p.x - h.dy * h.size, p.y + h.dx * h.size};
    };
    // Has to come before the loop, whose first pass overwrites the heading left by the previous
    // segment.
    if (carry) across(0, curve[0]);
    for (int j = 1; j <= DIVISIONS; j++) {
        h.dx = curve[j].x - curve[j - 1].x;
        h.dy = curve[j].y - curve[j - 1].y;
        h.size = 0.5f * thick / std::sqrt(h.dx * h.dx + h.dy * h.dy);
        // Without a carried heading the first pair must wait until the first step has been
        // measured, and then shares its direction.
        if (j == 1 && !carry) across(0, curve[0]);
        across(2 * j, curve[j]);
    }
    // Every new point closes a triangle with the two before it, alternating the winding.
    Vector2 tri[3 * (STRIP - 2)];
    int n = 0;
    for (int i = 2; i < STRIP; i++) {
        // Even i gives (v2, v0, v1) and odd i gives (v3, v2, v1). Swapping the two older points
        // keeps all triangles turning the same way.
        tri[n++] = v[i];
        tri[n++] = v[i % 2 == 0 ? i - 2 : i - 1];
        tri[n++] = v[i % 2 == 0 ? i - 1 : i - 2];
    }
    vxb::triangles(tri, n, color);
}

void segmentlinear(Vector2 p1, Vector2 p2, float thick, Color color, float &scale)
{
    const float dx = p2.x - p1.x, dy = p2.y - p1.y;
    const float length = std::sqrt(dx * dx + dy * dy);
    if (length > 0) scale = thick / (2 * length);   // a zero-length step keeps the last scale, as in raylib
    // Half the thickness across the line: from (0, 0) to (10, 0) with thick 4, scale is 0.2 and r
    // is (0, 2). When dx and dy are both 0, r is 0 too and the quad collapses to a point.
    const Vector2 r{-scale * dy, scale * dx};
    const Vector2 s[4] = {{p1.x - r.x, p1.y - r.y}, {p1.x + r.x, p1.y + r.y}, {p2.x - r.x, p2.y - r.y},
                          {p2.x + r.x, p2.y + r.y}};
    // The two triangles share the edge s[1]-s[2] and wind like those of ribbon().
    const Vector2 tri[6] = {s[2], s[0], s[1], s[3], s[2], s[1]};
    vxb::triangles(tri, 6, color);
}

void cap(Vector2 centre, float thick, Color color)
{
    vxb::quiet q;
    DrawCircleV(centre, thick / 2.0f, color);
}

// One segment: the ribbon through the curve at DIVISIONS + 1 evenly spaced t.
template <class F> void segment(float thick, Color color, F at)
{
    const float step = 1.0f / DIVISIONS;
    Vector2 curve[DIVISIONS + 1];
    for (int i = 0; i <= DIVISIONS; i++) curve[i] = at(step * float(i));
    // A fresh heading, dropped afterwards: segments drawn this way do not bend their ends towards
    // a neighbour.
    heading h;
    ribbon(curve, thick, color, false, h);
}

} // namespace

//------------------------------------------------------------------------------------
// Whole splines
//------------------------------------------------------------------------------------
void DrawSplineLinear(const Vector2 *points, int pointCount, float thick, Color color)
{
    // Recorded ahead of the argument check, so a call that draws nothing is recorded as well. The
    // entry holds the point count, not the points.
    if (vxb::recording()) vxb::record("DrawSplineLinear", {pointCount, thick, color});
    if (!points || pointCount < 2) return;
    float scale = 0;
    // One separate quad for each pair of neighbours, with no caps or filled corners: 4 points give
    // 3 quads.
    for (int i = 0; i + 1 < pointCount; i++) segmentlinear(points[i], points[i + 1], thick, color, scale);
}

void DrawSplineBasis(const Vector2 *points, int pointCount, float thick, Color color)
{
    if (vxb::recording()) vxb::record("DrawSplineBasis", {pointCount, thick, color});
    if (!points || pointCount < 4) return;
    // Lives outside the loop so that each segment after the first can take over the heading of the
    // one before.
    heading h;
    Vector2 curve[DIVISIONS + 1];
    // The window of four moves on by one point, so 6 points give 3 segments.
    for (int i = 0; i + 3 < pointCount; i++) {
        const Vector2 p1 = points[i], p2 = points[i + 1], p3 = points[i + 2], p4 = points[i + 3];
        for (int j = 0; j <= DIVISIONS; j++) curve[j] = basis(p1, p2, p3, p4, float(j) / float(DIVISIONS));
        // The start cap waits for the evaluated curve, because the spline does not begin at
        // points[0].
        if (i == 0) cap(curve[0], thick, color);
        ribbon(curve, thick, color, i > 0, h);
    }
    // At least 4 points means the loop ran, so curve holds the last segment here.
    cap(curve[DIVISIONS], thick, color);
}

void DrawSplineCatmullRom(const Vector2 *points, int pointCount, float thick, Color color)
{
    if (vxb::recording()) vxb::record("DrawSplineCatmullRom", {pointCount, thick, color});
    if (!points || pointCount < 4) return;
    heading h;
    Vector2 curve[DIVISIONS + 1];
    // Seeds the copy at the top of the loop, so that the first segment starts at points[1].
    curve[DIVISIONS] = points[1];
    cap(points[1], thick, color);
    for (int i = 0; i + 3 < pointCount; i++) {
        const Vector2 p1 = points[i], p2 = points[i + 1], p3 = points[i + 2], p4 = points[i + 3];
        // Each segment starts where the last one ended (at p2, where the curve passes).
        curve[0] = curve[DIVISIONS];
        for (int j = 1; j <= DIVISIONS; j++) curve[j] = catmullrom(p1, p2, p3, p4, float(j) / float(DIVISIONS));
        ribbon(curve, thick, color, i > 0, h);
    }
    // This is the second last point of the input; the first and last points only shape the curve.
    cap(curve[DIVISIONS], thick, color);
}

void DrawSplineBezierQuadratic(const Vector2 *points, int pointCount, float thick, Color color)
{
    if (vxb::recording()) vxb::record("DrawSplineBezierQuadratic", {pointCount, thick, color});
    if (!points || pointCount < 3) return;
    // Declared after this function's own record call and kept in scope over the loop, whose callee
    // has a record call of its own.
    vxb::quiet q;
    // Neighbouring segments share an end point, hence the step of 2: 5 points give segments 0-2
    // and 2-4, and a sixth would be ignored.
    for (int i = 0; i + 2 < pointCount; i += 2)
        DrawSplineSegmentBezierQuadratic(points[i], points[i + 1], points[i + 2], thick, color);
}

void DrawSplineBezierCubic(const Vector2 *points, int pointCount, float thick, Color color)
{
    if (vxb::recording()) vxb::record("DrawSplineBezierCubic", {pointCount, thick, color});
    if (!points || pointCount < 4) return;
    vxb::quiet q;
    // Steps by 3 for the shared end point: 7 points give segments 0-3 and 3-6, and one or two left
    // over are ignored.
    for (int i = 0; i + 3 < pointCount; i += 3)
        DrawSplineSegmentBezierCubic(points[i], points[i + 1], points[i + 2], points[i + 3], thick, color);
}

//------------------------------------------------------------------------------------
// Single segments
//------------------------------------------------------------------------------------
void DrawSplineSegmentLinear(Vector2 p1, Vector2 p2, float thick, Color color)
{
    if (vxb::recording()) vxb::record("DrawSplineSegmentLinear", {p1, p2, thick, color});
    const float dx = p2.x - p1.x, dy = p2.y - p1.y;
    // Written as negated comparisons so that NaN is turned away along with zero and negative
    // values.
    if (!(std::sqrt(dx * dx + dy * dy) > 0) || !(thick > 0)) return;
    float scale = 0;
    segmentlinear(p1, p2, thick, color, scale);
}

void DrawSplineSegmentBasis(Vector2 p1, Vector2 p2, Vector2 p3, Vector2 p4, float thick, Color color)
{
    if (vxb::recording()) vxb::record("DrawSplineSegmentBasis", {p1, p2, p3, p4, thick, color});
    segment(thick, color, [&](float t) { return basis(p1, p2, p3, p4, t); });
}

void DrawSplineSegmentCatmullRom(Vector2 p1, Vector2 p2, Vector2 p3, Vector2 p4, float thick, Color color)
{
    if (vxb::recording()) vxb::record("DrawSplineSegmentCatmullRom", {p1, p2, p3, p4, thick, color});
    segment(thick, color, [&](float t) { return catmullrom(p1, p2, p3, p4, t); });
}

void DrawSplineSegmentBezierQuadratic(Vector2 p1, Vector2 c2, Vector2 p3, float thick, Color color)
{
    if (vxb::recording()) vxb::record("DrawSplineSegmentBezierQuadratic", {p1, c2, p3, thick, color});
    segment(thick, color, [&](float t) { return quadratic(p1, c2, p3, t); });
}

void DrawSplineSegmentBezierCubic(Vector2 p1, Vector2 c2, Vector2 c3, Vector2 p4, float thick, Color color)
{
    if (vxb::recording()) vxb::record("DrawSplineSegmentBezierCubic", {p1, c2, c3, p4, thick, color});
    segment(thick, color, [&](float t) { return cubic(p1, c2, c3, p4, t); });
}

//------------------------------------------------------------------------------------
// Points on segments
//------------------------------------------------------------------------------------
Vector2 GetSplinePointLinear(Vector2 startPos, Vector2 endPos, float t)
{
    // The point queries test queryrecording(), not the recording() that the drawing calls use.
    if (vxb::queryrecording()) vxb::record("GetSplinePointLinear", {startPos, endPos, t});
    return linear(startPos, endPos, t);
}

Vector2 GetSplinePointBasis(Vector2 p1, Vector2 p2, Vector2 p3, Vector2 p4, float t)
{
    if (vxb::queryrecording()) vxb::record("GetSplinePointBasis", {p1, p2, p3, p4, t});
    return basis(p1, p2, p3, p4, t);
}

Vector2 GetSplinePointCatmullRom(Vector2 p1, Vector2 p2, Vector2 p3, Vector2 p4, float t)
{
    if (vxb::queryrecording()) vxb::record("GetSplinePointCatmullRom", {p1, p2, p3, p4, t});
    return catmullrom(p1, p2, p3, p4, t);
}

Vector2 GetSplinePointBezierQuad(Vector2 startPos, Vector2 controlPos, Vector2 endPos, float t)
{
    if (vxb::queryrecording()) vxb::record("GetSplinePointBezierQuad", {startPos, controlPos, endPos, t});
    return quadratic(startPos, controlPos, endPos, t);
}

Vector2 GetSplinePointBezierCubic(Vector2 startPos, Vector2 startControlPos, Vector2 endControlPos, Vector2 endPos,
                                  float t)
{
    if (vxb::queryrecording())
        vxb::record("GetSplinePointBezierCubic", {startPos, startControlPos, endControlPos, endPos, t});
    return cubic(startPos, startControlPos, endControlPos, endPos, t);
}
