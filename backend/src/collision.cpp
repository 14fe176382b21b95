// Collision tests between points, rectangles, circles, triangles, lines and polygons. Pure: they
// touch no SDL state. Edges count as raylib counts them: a rectangle holds its left and top edge
// but not its right and bottom one, a circle its rim, a triangle none of its edges.
#include "internal.hpp"

#include <cfloat>
#include <cmath>

namespace {

bool circles(Vector2 c1, float r1, Vector2 c2, float r2)
{
    const float dx = c2.x - c1.x, dy = c2.y - c1.y;
    const float sum = r1 + r2;
    return dx * dx + dy * dy <= sum * sum;
}

} // namespace

bool CheckCollisionRecs(Rectangle rec1, Rectangle rec2)
{
    if (vxb::queryrecording()) vxb::record("CheckCollisionRecs", {rec1, rec2});
    return rec1.x < rec2.x + rec2.width && rec1.x + rec1.width > rec2.x && rec1.y < rec2.y + rec2.height &&
           rec1.y + rec1.height > rec2.y;
}

bool CheckCollisionCircles(Vector2 center1, float radius1, Vector2 center2, float radius2)
{
    if (vxb::queryrecording()) vxb::record("CheckCollisionCircles", {center1, radius1, center2, radius2});
    return circles(center1, radius1, center2, radius2);
}

bool CheckCollisionCircleRec(Vector2 center, float radius, Rectangle rec)
{
    if (vxb::queryrecording()) vxb::record("CheckCollisionCircleRec", {center, radius, rec});
    const float hw = rec.width / 2.0f, hh = rec.height / 2.0f;
    const float dx = std::fabs(center.x - (rec.x + hw)), dy = std::fabs(center.y - (rec.y + hh));
    if (dx > hw + radius || dy > hh + radius) return false;
    if (dx <= hw || dy <= hh) return true;
    const float cx = dx - hw, cy = dy - hh;
    return cx * cx + cy * cy <= radius * radius;
}

bool CheckCollisionCircleLine(Vector2 center, float radius, Vector2 p1, Vector2 p2)
{
    if (vxb::queryrecording()) vxb::record("CheckCollisionCircleLine", {center, radius, p1, p2});
    const float dx = p1.x - p2.x, dy = p1.y - p2.y;
    if (std::fabs(dx) + std::fabs(dy) <= FLT_EPSILON) return circles(p1, 0, center, radius);
    // The point of the segment nearest the centre, by projection clamped to its ends.
    float t = ((center.x - p1.x) * (p2.x - p1.x) + (center.y - p1.y) * (p2.y - p1.y)) / (dx * dx + dy * dy);
    if (t > 1.0f) t = 1.0f;
    else if (t < 0.0f) t = 0.0f;
    const float ex = p1.x - t * dx - center.x, ey = p1.y - t * dy - center.y;
    return ex * ex + ey * ey <= radius * radius;
}

bool CheckCollisionPointRec(Vector2 point, Rectangle rec)
{
    if (vxb::queryrecording()) vxb::record("CheckCollisionPointRec", {point, rec});
    return point.x >= rec.x && point.x < rec.x + rec.width && point.y >= rec.y && point.y < rec.y + rec.height;
}

bool CheckCollisionPointCircle(Vector2 point, Vector2 center, float radius)
{
    if (vxb::queryrecording()) vxb::record("CheckCollisionPointCircle", {point, center, radius});
    const float dx = point.x - center.x, dy = point.y - center.y;
    return dx * dx + dy * dy <= radius * radius;
}

bool CheckCollisionPointTriangle(Vector2 point, Vector2 p1, Vector2 p2, Vector2 p3)
{
    if (vxb::queryrecording()) vxb::record("CheckCollisionPointTriangle", {point, p1, p2, p3});
    // Barycentric coordinates; all three strictly positive inside. A degenerate triangle divides
    // by zero and holds nothing.
    const float den = (p2.y - p3.y) * (p1.x - p3.x) + (p3.x - p2.x) * (p1.y - p3.y);
    const float alpha = ((p2.y - p3.y) * (point.x - p3.x) + (p3.x - p2.x) * (point.y - p3.y)) / den;
    const float beta = ((p3.y - p1.y) * (point.x - p3.x) + (p1.x - p3.x) * (point.y - p3.y)) / den;
    const float gamma = 1.0f - alpha - beta;
    return alpha > 0 && beta > 0 && gamma > 0;
}

bool CheckCollisionPointLine(Vector2 point, Vector2 p1, Vector2 p2, int threshold)
{
    if (vxb::queryrecording()) vxb::record("CheckCollisionPointLine", {point, p1, p2, threshold});
    const float dxc = point.x - p1.x, dyc = point.y - p1.y;
    const float dxl = p2.x - p1.x, dyl = p2.y - p1.y;
    const float cross = dxc * dyl - dyc * dxl;
    // Within threshold of the line, measured across its longer axis, and between the ends.
    if (!(std::fabs(cross) < threshold * std::fmax(std::fabs(dxl), std::fabs(dyl)))) return false;
    if (std::fabs(dxl) >= std::fabs(dyl))
        return dxl > 0 ? p1.x <= point.x && point.x <= p2.x : p2.x <= point.x && point.x <= p1.x;
    return dyl > 0 ? p1.y <= point.y && point.y <= p2.y : p2.y <= point.y && point.y <= p1.y;
}

bool CheckCollisionPointPoly(Vector2 point, const Vector2 *points, int pointCount)
{
    if (vxb::queryrecording()) vxb::record("CheckCollisionPointPoly", {point, pointCount});
    if (!points || pointCount < 3) return false;
    // Even-odd rule: a ray to the right crosses the outline an odd number of times from inside.
    bool inside = false;
    for (int i = 0, j = pointCount - 1; i < pointCount; j = i++) {
        const Vector2 a = points[i], b = points[j];
        if ((a.y > point.y) != (b.y > point.y) && point.x < (b.x - a.x) * (point.y - a.y) / (b.y - a.y) + a.x)
            inside = !inside;
    }
    return inside;
}

bool CheckCollisionLines(Vector2 startPos1, Vector2 endPos1, Vector2 startPos2, Vector2 endPos2,
                         Vector2 *collisionPoint)
{
    if (vxb::queryrecording()) vxb::record("CheckCollisionLines", {startPos1, endPos1, startPos2, endPos2});
    const Vector2 a = startPos1, b = endPos1, c = startPos2, d = endPos2;
    const float div = (d.y - c.y) * (b.x - a.x) - (d.x - c.x) * (b.y - a.y);
    if (!(std::fabs(div) >= FLT_EPSILON)) return false;   // parallel (or not a number)
    const float cross1 = a.x * b.y - a.y * b.x, cross2 = c.x * d.y - c.y * d.x;
    const float xi = ((c.x - d.x) * cross1 - (a.x - b.x) * cross2) / div;
    const float yi = ((c.y - d.y) * cross1 - (a.y - b.y) * cross2) / div;
    // The crossing of the two lines must lie within both segments, on each axis along which a
    // segment extends.
    auto outside = [](float v, float p, float q) {
        return std::fabs(p - q) > FLT_EPSILON && (v < std::fmin(p, q) || v > std::fmax(p, q));
    };
    if (outside(xi, a.x, b.x) || outside(xi, c.x, d.x) || outside(yi, a.y, b.y) || outside(yi, c.y, d.y))
        return false;
    if (collisionPoint) *collisionPoint = Vector2{xi, yi};
    return true;
}

Rectangle GetCollisionRec(Rectangle rec1, Rectangle rec2)
{
    if (vxb::queryrecording()) vxb::record("GetCollisionRec", {rec1, rec2});
    const float left = rec1.x > rec2.x ? rec1.x : rec2.x;
    const float right1 = rec1.x + rec1.width, right2 = rec2.x + rec2.width;
    const float right = right1 < right2 ? right1 : right2;
    const float top = rec1.y > rec2.y ? rec1.y : rec2.y;
    const float bottom1 = rec1.y + rec1.height, bottom2 = rec2.y + rec2.height;
    const float bottom = bottom1 < bottom2 ? bottom1 : bottom2;
    if (left < right && top < bottom) return Rectangle{left, top, right - left, bottom - top};
    return Rectangle{0, 0, 0, 0};
}
