// The icons' shapes and the icon node
#include <vellix/scenes/twod/icon.hpp>
#include <vellix/toint.hpp>

#include <algorithm>
#include <cmath>

namespace vellix::nodes::twod {

namespace {

// A unit square mapped onto the screen: (0, 0) its top-left corner, (1, 1) its bottom-right.
struct square {
    float x, y, side;
    int turns;                      // quarter turns clockwise about the centre, for the arrows

    Vector2 at(float u, float v) const
    {
        for (int i = 0; i < turns; i++) {
            const float t = u;
            u = 1.0f - v;
            v = t;
        }
        return Vector2{x + u * side, y + v * side};
    }
    float len(float u) const { return u * side; }
};

// raylib fills a triangle only when its points run counter-clockwise on the screen.
void triangle(Vector2 a, Vector2 b, Vector2 c, Color col)
{
    const float cross = (b.x - a.x) * (c.y - a.y) - (b.y - a.y) * (c.x - a.x);
    if (cross > 0) std::swap(b, c);
    DrawTriangle(a, b, c, col);
}

// A stroke through points, with round joints so that bends show no notch.
void stroke(const square &q, const float (*pts)[2], int n, float thick, Color col)
{
    for (int i = 0; i + 1 < n; i++)
        DrawLineEx(q.at(pts[i][0], pts[i][1]), q.at(pts[i + 1][0], pts[i + 1][1]), thick, col);
    for (int i = 1; i + 1 < n; i++) DrawCircleV(q.at(pts[i][0], pts[i][1]), thick * 0.5f, col);
}

void box(const square &q, float u0, float v0, float u1, float v1, Color col)
{
    const Vector2 a = q.at(u0, v0), b = q.at(u1, v1);
    DrawRectangleRec(Rectangle{std::min(a.x, b.x), std::min(a.y, b.y), std::fabs(b.x - a.x), std::fabs(b.y - a.y)}, col);
}

int segmentsfor(float radius) { return std::clamp(toint(radius), 12, 64); }

} // namespace

void drawicon(icons which, Rectangle area, Color col)
{
    const float side = std::min(area.width, area.height);
    // Also refuses NaN, infinities and sizes too large to draw.
    if (!(side > 0.0f && side < 1.0e6f) || !std::isfinite(area.x) || !std::isfinite(area.y)) return;
    square q{area.x + (area.width - side) * 0.5f, area.y + (area.height - side) * 0.5f, side, 0};
    const float thick = std::max(1.0f, side * 0.12f);

    switch (which) {
    case icons::ARROWRIGHT:
    case icons::ARROWDOWN:
    case icons::ARROWLEFT:
    case icons::ARROWUP:
        // One arrow pointing right, turned for the others.
        q.turns = which == icons::ARROWRIGHT ? 0 : which == icons::ARROWDOWN ? 1 : which == icons::ARROWLEFT ? 2 : 3;
        triangle(q.at(0.75f, 0.5f), q.at(0.3f, 0.18f), q.at(0.3f, 0.82f), col);
        break;
    case icons::CHECK: {
        static constexpr float pts[][2] = {{0.16f, 0.52f}, {0.4f, 0.76f}, {0.84f, 0.26f}};
        stroke(q, pts, 3, thick * 1.2f, col);
        break;
    }
    case icons::CROSS: {
        static constexpr float a[][2] = {{0.22f, 0.22f}, {0.78f, 0.78f}};
        static constexpr float b[][2] = {{0.78f, 0.22f}, {0.22f, 0.78f}};
        stroke(q, a, 2, thick * 1.2f, col);
        stroke(q, b, 2, thick * 1.2f, col);
        break;
    }
    case icons::PLUS:
        box(q, 0.5f - 0.06f, 0.16f, 0.5f + 0.06f, 0.84f, col);
        box(q, 0.16f, 0.5f - 0.06f, 0.5f - 0.06f, 0.5f + 0.06f, col);
        box(q, 0.5f + 0.06f, 0.5f - 0.06f, 0.84f, 0.5f + 0.06f, col);
        break;
    case icons::MINUS:
        box(q, 0.16f, 0.5f - 0.06f, 0.84f, 0.5f + 0.06f, col);
        break;
    case icons::FOLDER:
        box(q, 0.1f, 0.2f, 0.44f, 0.3f, col);                     // the tab
        triangle(q.at(0.44f, 0.2f), q.at(0.44f, 0.3f), q.at(0.54f, 0.3f), col);
        box(q, 0.1f, 0.3f, 0.9f, 0.82f, col);                     // the body
        break;
    case icons::FILE:
        // A page with its top-right corner folded away.
        box(q, 0.22f, 0.08f, 0.58f, 0.32f, col);
        triangle(q.at(0.58f, 0.08f), q.at(0.58f, 0.32f), q.at(0.8f, 0.32f), col);
        box(q, 0.22f, 0.32f, 0.8f, 0.92f, col);
        break;
    case icons::GEAR: {
        const Vector2 centre = q.at(0.5f, 0.5f);
        DrawRing(centre, q.len(0.12f), q.len(0.3f), 0.0f, 360.0f, segmentsfor(q.len(0.3f)), col);
        const float w = q.len(0.14f);
        for (int i = 0; i < 8; i++)
            DrawRectanglePro(Rectangle{centre.x, centre.y, w, q.len(0.18f)}, Vector2{w * 0.5f, -q.len(0.26f)},
                             static_cast<float>(i) * 45.0f, col);
        break;
    }
    case icons::SEARCH: {
        const float r = q.len(0.26f);
        DrawRing(q.at(0.42f, 0.42f), r - thick, r, 0.0f, 360.0f, segmentsfor(r), col);
        static constexpr float handle[][2] = {{0.62f, 0.62f}, {0.86f, 0.86f}};
        stroke(q, handle, 2, thick * 1.4f, col);
        break;
    }
    case icons::COUNT:
        break;
    }
}

void icon::draw()
{
    if (themed && theme) c = theme->text;
    drawicon(which, bounds(), shade(c));
}

} // namespace vellix::nodes::twod
