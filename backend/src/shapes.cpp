// Shapes: pixels, lines, circles, rings, ellipses, rectangles, triangles and polygons. Every shape
// is made of the triangles (or one-pixel lines) that raylib makes it of, in raylib's order, so
// that the same ones are culled; SDL_RenderGeometry draws them, axis-aligned rectangles go
// through SDL's rectangle fill. Coverage is raylib's: a pixel is covered when its centre is.
#include "internal.hpp"

#include <algorithm>
#include <cmath>
#include <vector>

namespace {

// Turns each public Draw call into a list of triangles or line segments in the caller's
// coordinates and passes it to drawtriangles or drawlines. Those two apply the current view, drop
// what cannot be seen and submit the rest to SDL. A Draw function records its call first when
// recording is on, then usually gathers its points in the shared vector shape. Rectangles go
// through quad, which picks a plain fill or two triangles. The scratch vectors and vertexscale are
// shared state, so one shape must be handed over before the next is built. Angles are in degrees,
// y grows downward.
constexpr float DEGREES = 3.14159265358979323846f / 180.0f;
constexpr float CIRCLEERROR = 0.5f;      // the most a chord of a round shape strays from its arc
constexpr int MAXSEGMENTS = 1 << 16;     // per shape: beyond, the vertices would cost more memory than a frame
constexpr float GUARD = 8192;            // SDL's rasteriser takes coordinates this far beyond the target

// The one by one source that SetShapesTexture returns to when it is given no texture or an empty
// rectangle.
Texture2D shapestexture{1, 1, 1, 1, PIXELFORMAT_UNCOMPRESSED_R8G8B8A8};
Rectangle shapesrec{0, 0, 1, 1};

// Scratch storage of the triangle and line paths, kept between calls.
std::vector<SDL_Vertex> vertices;
// Element i holds i. The list grows to the longest batch so far and is never cleared, so a later
// batch uses its first n entries.
std::vector<int> indices;                // 0, 1, 2, ...
std::vector<SDL_Point> points;
// Input list of the builders below. drawtriangles and drawlines read it through a pointer, so they
// must not touch it themselves; they write to vertices and points instead.
std::vector<Vector2> shape;
std::vector<Color> shapecolours;
float vertexscale = 1;                   // 2 while triangles go into a multisampled layer

using vxb::snap;

// NaN goes to lo: converting it to an integer is undefined.
int clampint(double v, double lo, double hi) { return static_cast<int>(v >= lo ? std::min(v, hi) : lo); }

// Infinite or NaN corners are skipped with this test before any pixel arithmetic is done with
// them.
bool finite(Vector2 p) { return std::isfinite(p.x) && std::isfinite(p.y); }

// Sets the renderer's colour and blend mode for rectangle fills and points. The renderer keeps
// both until they are changed, so this has to run before each such draw. Triangles do not use it,
// since their colours sit in the vertices.
void drawmode(SDL_Renderer *r, Color c)
{
    // Just the ordinary alpha blend may be swapped for a plain copy: with other modes the pixels
    // underneath still count at alpha 255.
    SDL_BlendMode mode = vxb::blendmode();
    // An opaque fill blends to the same pixels, at a fraction of the cost.
    if (mode == SDL_BLENDMODE_BLEND && c.a == 255) mode = SDL_BLENDMODE_NONE;
    SDL_SetRenderDrawBlendMode(r, mode);
    SDL_SetRenderDrawColor(r, c.r, c.g, c.b, c.a);
}

// A filled rectangle in target pixels, x0 <= x1 and y0 <= y1.
void fillrect(float x0, float y0, float x1, float y1, Color c)
{
    // The fill covers columns l to r - 1 and rows t to b - 1. On a target 800 wide, x from -50 to
    // 1e12 becomes 0 to 800.
    int tw, th;
    vxb::targetsize(&tw, &th);
    // Clamped as floats first: far-off coordinates would overflow SDL's integers.
    const int l = clampint(snap(x0), 0, tw), r = clampint(snap(x1), 0, tw);
    // Rows are snapped by their own function, the same one pushvertex uses in software rendering,
    // so rectangles and triangles agree on the rows they cover.
    const int t = clampint(vxb::snaprow(y0), 0, th), b = clampint(vxb::snaprow(y1), 0, th);
    // True for a rectangle wholly off the target, because both its ends clamp to the same side,
    // and for one too thin to cover a pixel centre.
    if (r <= l || b <= t) return;
    SDL_Renderer *rd = vxb::renderer();
    // The layer is made before the blend mode and colour are set and lives until the function
    // returns, so the fill is issued within its lifetime. It is told the pixel box and whether the
    // colour is translucent.
    vxb::alphalayer layer(l, t, r, b, c.a < 255);
    drawmode(rd, c);
    SDL_Rect rect{l, t, r - l, b - t};
    SDL_RenderFillRect(rd, &rect);
}

// A rectangle in the caller's coordinates, corners as raylib orders a quad: top-left,
// bottom-left, bottom-right, top-right.
void quad(Vector2 tl, Vector2 bl, Vector2 br, Vector2 tr, Color c)
{
    if (!vxb::rasterising()) return;
    // A plain fill is possible when the view keeps axes upright and the corners share their edges
    // exactly. Two opposite corners then describe the whole rectangle, so just those two are
    // transformed.
    if (vxb::viewupright() && tl.x == bl.x && tr.x == br.x && tl.y == tr.y && bl.y == br.y) {
        const vxb::affine &v = vxb::view();
        const Vector2 a = v.apply(tl), b = v.apply(br);
        // The comparisons below would give meaningless answers for NaN, and infinite sides have no
        // pixels to fill.
        if (!finite(a) || !finite(b)) return;
        // Drawn only when front-facing: both sides positive or both negative, as culling leaves it.
        if ((b.x > a.x) != (b.y > a.y) || a.x == b.x || a.y == b.y) return;
        // With both sides negative the rectangle is turned half round and still faces front, so
        // its corners are sorted here to meet fillrect's order. One negative side alone is a
        // mirror image and has already returned.
        fillrect(std::min(a.x, b.x), std::min(a.y, b.y), std::max(a.x, b.x), std::max(a.y, b.y), c);
        return;
    }
    // Split along the diagonal from top-left to bottom-right. Both halves run counterclockwise on
    // the screen, the order addtriangle keeps.
    const Vector2 t[6] = {tl, bl, br, tl, br, tr};
    vxb::triangles(t, 6, c);
}

// One point of a clipped polygon, with its colour.
struct cpoint {
    // Channels are held as floats from 0 to 255, so colours made by repeated clipping are rounded
    // once, in pushvertex.
    float x, y, r, g, b, a;
};

// Position and colour move together, t = 0 giving p and t = 1 giving q, so a cut edge keeps the
// gradient it had.
cpoint lerp(const cpoint &p, const cpoint &q, float t)
{
    return cpoint{p.x + (q.x - p.x) * t, p.y + (q.y - p.y) * t, p.r + (q.r - p.r) * t,
                  p.g + (q.g - p.g) * t, p.b + (q.b - p.b) * t, p.a + (q.a - p.a) * t};
}

// Cuts the polygon in (n points) by one edge of the guard band; returns the points left in out.
int clipedge(const cpoint *in, int n, cpoint *out, int axis, float limit, bool keepbelow)
{
    // Walks the edges in order, keeping inside points and adding a point where an edge crosses the
    // limit, so the winding stays the same. Axis 0 tests x and axis 1 tests y. A convex polygon
    // gains at most one point per cut.
    int m = 0;
    auto inside = [&](const cpoint &p) { return keepbelow ? (axis ? p.y : p.x) <= limit : (axis ? p.y : p.x) >= limit; };
    // An empty polygon skips the loop, so the remainder by n is never taken with n = 0.
    for (int i = 0; i < n; i++) {
        const cpoint &p = in[i], &q = in[(i + 1) % n];
        const bool pin = inside(p), qin = inside(q);
        if (pin) out[m++] = p;
        if (pin != qin) {
            const float pv = axis ? p.y : p.x, qv = axis ? q.y : q.x;
            // The ends lie on different sides, so qv - pv is not zero. For the limit -8192 with
            // p.x = -10192 and q.x = -6192, t is 2000 / 4000 = 0.5, the middle of the edge.
            out[m++] = lerp(p, q, (limit - pv) / (qv - pv));
        }
    }
    return m;
}

// Shifts in pixels of the surface drawn to, applied after vertexscale. A left edge exactly on the
// centre 10.5 moves to about 10.484, so column 10 is covered; a bottom edge on 20.5 moves to about
// 20.504, so row 20 is covered.
constexpr float TIEX = 1.0f / 64, TIEY = 1.0f / 256;

// Last step before SDL: scales the point, settles edge ties and rounds the colour. vertexscale
// must already be set for the whole batch, as drawtriangles does before its loop.
void pushvertex(const cpoint &p)
{
    // Rounds to the nearest value: 128 stays 128, and an interpolated 127.6 becomes 128. The clamp
    // comes before the cast because a float outside the byte range has no defined conversion.
    auto channel = [](float v) { return static_cast<Uint8>(std::clamp(v + 0.5f, 0.0f, 255.0f)); };
    // On OpenGL the rasteriser is Mesa's, as under raylib, but SDL's projection keeps the screen's
    // rows where raylib's turns them over, so Mesa's top-left rule meets the centres that lie on
    // an edge from the other side. A shift well under a pixel, left more than down, settles
    // those ties as raylib's left-bottom rule does (llvmpipe keeps 1/256 of a pixel); the
    // software rasteriser gets whole-pixel corners that cover the centres Mesa's covers.
    const SDL_FPoint at = vxb::softwarerendering()
                              ? SDL_FPoint{snap(p.x * vertexscale), vxb::snaprow(p.y * vertexscale)}
                              : SDL_FPoint{p.x * vertexscale - TIEX, p.y * vertexscale + TIEY};
    vertices.push_back(SDL_Vertex{at,
                                  SDL_Color{channel(p.r), channel(p.g), channel(p.b), channel(p.a)},
                                  SDL_FPoint{0, 0}});
}

// Adds one triangle in target pixels, culled and clipped, to the vertex list.
void addtriangle(const cpoint (&t)[3], float tw, float th)
{
    // Twice the signed area with y pointing down, negative when the corners run counterclockwise
    // on the screen. (0,0), (0,10), (10,10) gives 0 * 10 - 10 * 10 = -100 and is kept; swapping
    // the last two gives 100 and is dropped.
    const float cross = (t[1].x - t[0].x) * (t[2].y - t[0].y) - (t[1].y - t[0].y) * (t[2].x - t[0].x);
    if (!(cross < 0)) return;   // clockwise on the screen (a back face), degenerate, or not finite
    bool inguard = true;
    for (const cpoint &p : t) {
        // Still needed after the test above: one infinite corner can give an area of minus
        // infinity, which counts as negative and passes.
        if (!(std::isfinite(p.x) && std::isfinite(p.y))) return;
        inguard = inguard && p.x >= -GUARD && p.y >= -GUARD && p.x <= tw + GUARD && p.y <= th + GUARD;
    }
    // Skips a triangle that lies wholly beyond one side of the target. One that merely touches the
    // border goes on, since the comparisons are strict.
    if (std::max({t[0].x, t[1].x, t[2].x}) < 0 || std::max({t[0].y, t[1].y, t[2].y}) < 0 ||
        std::min({t[0].x, t[1].x, t[2].x}) > tw || std::min({t[0].y, t[1].y, t[2].y}) > th)
        return;
    // The usual case: the rasteriser takes these coordinates as they are, so no clipping is done
    // even when part of the triangle is off the target.
    if (inguard) {
        for (const cpoint &p : t) pushvertex(p);
        return;
    }
    // A triangle reaching far outside: cut to the guard band, then fanned.
    cpoint a[9], b[9];
    // Left, right, top and bottom in turn, the result alternating between the two buffers and
    // ending in b. Three points plus one for each of four cuts is at most seven, which fits the
    // nine places.
    int n = clipedge(t, 3, a, 0, -GUARD, false);
    n = clipedge(a, n, b, 0, tw + GUARD, true);
    n = clipedge(b, n, a, 1, -GUARD, false);
    n = clipedge(a, n, b, 1, th + GUARD, true);
    // Every triangle of the fan shares b[0]. Clipping kept the winding, so no second culling test
    // is needed, and fewer than three points left give no triangle.
    for (int i = 1; i + 1 < n; i++) {
        pushvertex(b[0]);
        pushvertex(b[i]);
        pushvertex(b[i + 1]);
    }
}

// End of the path for all triangle shapes. Each three points form a triangle, and one or two left
// over are ignored. With colours given, it must hold one entry per point; with null, uniform
// colours every corner.
void drawtriangles(const Vector2 *pts, const Color *colours, Color uniform, int count)
{
    if (!vxb::rasterising() || !pts || count < 3) return;
    int tw, th;
    vxb::targetsize(&tw, &th);
    const vxb::affine &v = vxb::view();
    // Has to be known before any vertex is made, because pushvertex multiplies positions by
    // vertexscale as it stores them.
    const bool smooth = vxb::alphalayer::smoothing();
    vertexscale = smooth ? 2.0f : 1.0f;
    vertices.clear();
    for (int i = 0; i + 2 < count; i += 3) {
        cpoint t[3];
        for (int k = 0; k < 3; k++) {
            const Vector2 p = v.apply(pts[i + k]);
            const Color c = colours ? colours[i + k] : uniform;
            // Transformed here, so culling and clipping judge the triangle as it lies on the
            // target, after any rotation or mirroring by the view.
            t[k] = cpoint{p.x, p.y, float(c.r), float(c.g), float(c.b), float(c.a)};
        }
        addtriangle(t, float(tw), float(th));
    }
    // Everything was culled or off the target, so no layer is made and SDL is not called.
    if (vertices.empty()) return;
    SDL_Renderer *r = vxb::renderer();
    // The box of the vertices, for a translucent fill into a render texture or a smoothed one.
    float x0 = 0, y0 = 0, x1 = 0, y1 = 0;
    bool translucent = false;
    // Without smoothing or a wanted layer the box stays at zero and translucent stays false, which
    // saves a pass over the vertices.
    if (smooth || vxb::alphalayer::wanted()) {
        x0 = x1 = vertices[0].position.x;
        y0 = y1 = vertices[0].position.y;
        for (const SDL_Vertex &p : vertices) {
            x0 = std::min(x0, p.position.x);
            x1 = std::max(x1, p.position.x);
            y0 = std::min(y0, p.position.y);
            y1 = std::max(y1, p.position.y);
            translucent = translucent || p.color.a < 255;
        }
        // The vertices may have been stored at double scale, while the layer's box is given in
        // target pixels.
        x0 /= vertexscale;
        x1 /= vertexscale;
        y0 /= vertexscale;
        y1 /= vertexscale;
    }
    // Rounded outward with a spare pixel at the far side: x from 10.3 to 20.2 gives 10 to 22.
    // Clamping also keeps coordinates in the guard band from stretching the layer far beyond the
    // target.
    vxb::alphalayer layer(clampint(std::floor(x0), -1, tw), clampint(std::floor(y0), -1, th),
                          clampint(std::ceil(x1) + 1, 0, tw), clampint(std::ceil(y1) + 1, 0, th), translucent, smooth);
    // The positions were doubled before it was known whether the layer would exist, so they are
    // halved again: 41 goes back to 20.5 before snapping.
    if (smooth && layer.samplescale() != 2) {
        // No layer (nothing of it on the target, or no memory for one): drawn unsmoothed.
        for (SDL_Vertex &p : vertices) p.position = SDL_FPoint{snap(p.position.x / 2), vxb::snaprow(p.position.y / 2)};
    }
    // Reset after its last use for this batch, which is the scaling of the box above.
    vertexscale = 1;
    // Translucency can differ from vertex to vertex, so the shortcut that drawmode takes for
    // opaque colours is not applied here.
    SDL_SetRenderDrawBlendMode(r, vxb::blendmode());
    // Indices that no two triangles share: without them SDL 2.26 takes neighbouring triangles
    // with two equal points for a rectangle, and fills the wrong one.
    const int n = static_cast<int>(vertices.size());
    while (static_cast<int>(indices.size()) < n) indices.push_back(static_cast<int>(indices.size()));
    // No texture is passed, so the vertex colours alone are drawn. The vertex count and the index
    // count are the same n, as no vertex is shared.
    SDL_RenderGeometry(r, nullptr, vertices.data(), n, indices.data(), n);
}

// Segments as Mesa draws OpenGL's lines under raylib's projection, one pixel wide whatever the
// zoom: along the longer axis, every pixel whose centre lies between the ends, in the row or
// column that the line crosses there. Ties go as measured there (raylib 5.5 on llvmpipe): a
// centre on the start of a flat segment counts and one on its end does not; a centre on the
// bottom end of a steep one counts and one on its top end does not, whichever way it runs; a
// segment exactly between two columns lights the left one, exactly between two rows the lower.
void drawlines(const Vector2 *pts, int n, Color c)
{
    // Points are taken in pairs, each pair one segment; an odd point at the end is ignored.
    if (!vxb::rasterising() || !pts || n < 2) return;
    int tw, th;
    vxb::targetsize(&tw, &th);
    const vxb::affine &v = vxb::view();
    points.clear();
    for (int i = 0; i + 1 < n; i += 2) {
        const Vector2 a = v.apply(pts[i]), b = v.apply(pts[i + 1]);
        // Skips just this segment, so one bad point in a long outline leaves the others drawn.
        if (!finite(a) || !finite(b)) continue;
        const double dx = double(b.x) - a.x, dy = double(b.y) - a.y;
        // Stepping along the longer axis gives one pixel per step and no gaps. An exact diagonal
        // counts as flat.
        const bool xmajor = std::fabs(dx) >= std::fabs(dy);
        const double s0 = xmajor ? a.x : a.y, s1 = xmajor ? b.x : b.y;   // along the major axis
        const double m0 = xmajor ? a.y : a.x;
        // Divides by the longer extent, so the slope lies between -1 and 1. It is NaN just when
        // both extents are zero, and that segment is skipped before the slope is used.
        const double slope = xmajor ? dy / dx : dx / dy;
        const double limit = xmajor ? tw : th, other = xmajor ? th : tw;
        if (s0 == s1) continue;
        // Centres c + 0.5 from the start up to the end across, in (top, bottom] down.
        double first, last;
        // From 10.5 to 14.5, first is ceil(10) = 10 and last is ceil(14) - 1 = 13, so the start
        // centre counts and the end does not. Run backwards, the branch below gives 11 to 14,
        // again keeping the start.
        if (xmajor && s1 > s0) { first = std::ceil(s0 - 0.5); last = std::ceil(s1 - 0.5) - 1; }
        else if (xmajor) { first = std::floor(s1 - 0.5) + 1; last = std::floor(s0 - 0.5); }
        else { first = std::floor(std::min(s0, s1) - 0.5) + 1; last = std::floor(std::max(s0, s1) - 0.5); }
        // Cutting to the target before the loop bounds the number of steps by its width or height,
        // however far away the ends are.
        first = std::max(first, 0.0);
        last = std::min(last, limit - 1);
        for (double k = first; k <= last; k++) {
            // Where the line crosses the middle of pixel k, measured from the true start. Using
            // the unclipped start keeps a segment's pixels the same when part of it is off the
            // target.
            const double at = m0 + (k + 0.5 - s0) * slope;
            // Decides the tie on a pixel border: a flat line at y = 5.0 lights row 5, the lower
            // one, and a steep line at x = 5.0 lights column ceil(5) - 1 = 4, the left one.
            const double m = xmajor ? std::floor(at) : std::ceil(at) - 1;
            // Tested while still a double, so both conversions to int below are in range.
            if (m < 0 || m >= other) continue;
            const int ki = static_cast<int>(k), mi = static_cast<int>(m);
            points.push_back(xmajor ? SDL_Point{ki, mi} : SDL_Point{mi, ki});
        }
    }
    if (points.empty()) return;
    SDL_Renderer *r = vxb::renderer();
    int x0 = 0, y0 = 0, x1 = 0, y1 = 0;
    if (vxb::alphalayer::wanted()) {
        x0 = x1 = points[0].x;
        y0 = y1 = points[0].y;
        for (const SDL_Point &p : points) {
            x0 = std::min(x0, p.x);
            x1 = std::max(x1, p.x);
            y0 = std::min(y0, p.y);
            y1 = std::max(y1, p.y);
        }
    }
    // The box ends are exclusive, so one is added to the last lit column and row. When no layer is
    // wanted the box was not measured.
    vxb::alphalayer layer(x0, y0, x1 + 1, y1 + 1, c.a < 255);
    drawmode(r, c);
    SDL_RenderDrawPoints(r, points.data(), static_cast<int>(points.size()));
}

// How many segments an arc from start to end degrees gets when the caller asks for too few.
int arcsegments(float radius, float start, float end, int segments)
{
    // Callers put the angles in ascending order first, so the span is not negative.
    const float span = end - start;
    // One segment for each started quarter turn: 4 for a full circle, 2 for 100 degrees. A request
    // of at least this many is kept, up to the cap.
    const int least = clampint(std::ceil(span / 90), 0, MAXSEGMENTS);
    if (segments < least) {
        // Angle whose chord strays from the arc by the allowed error. For radius 50, acos(2 * 0.99
        // * 0.99 - 1) is about 0.283 radians, so a full circle takes ceil(22.2) = 23 segments. A
        // radius of 0.25 gives 0 and a smaller one NaN, and both fall back to the quarter-turn
        // count.
        const float th = std::acos(2 * std::pow(1 - CIRCLEERROR / radius, 2.0f) - 1);
        const double n = std::isfinite(th) && th > 0 ? span * std::ceil(2 * 3.14159265358979323846f / th) / 360 : 0;
        segments = std::isfinite(n) ? clampint(n, 0, MAXSEGMENTS) : 0;
        if (segments <= 0) segments = least;
    }
    return std::min(segments, MAXSEGMENTS);
}

// 0 degrees points right and 90 points down the screen, so growing angles run clockwise. The
// sector builders list the later point first for that reason.
Vector2 onarc(Vector2 centre, float radius, float degrees)
{
    return Vector2{centre.x + std::cos(DEGREES * degrees) * radius, centre.y + std::sin(DEGREES * degrees) * radius};
}

// The angle is the ellipse's parameter, so equal steps in degrees do not give equal angles seen
// from the centre unless both radii are equal.
Vector2 onellipse(Vector2 centre, float rh, float rv, float degrees)
{
    return Vector2{centre.x + std::cos(DEGREES * degrees) * rh, centre.y + std::sin(DEGREES * degrees) * rv};
}

// Leaves the pair alone when either value is NaN, since the comparison is then false.
void order(float &lo, float &hi)
{
    if (hi < lo) std::swap(lo, hi);
}

// A ring's arguments put in order as raylib does: radii and angles ascending, enough segments.
// False when the ring spans no angle.
bool ringorder(float &inner, float &outer, float &start, float &end, int &segments)
{
    // Works on the caller's variables in place. DrawRing and DrawRingLines record before calling
    // it, so the record holds the arguments as they were passed.
    if (start == end) return false;
    if (outer < inner) {
        std::swap(inner, outer);
        // Applies just after a swap: inner -1 and outer -3 become inner -3 and outer 0.1.
        if (outer <= 0) outer = 0.1f;
    }
    order(start, end);
    // Counted from the outer radius, where a chord strays furthest from its arc; the inner arc
    // uses the same count so the two can be joined step by step.
    segments = arcsegments(outer, start, end, segments);
    return true;
}

// Filled pie slice as a fan of separate triangles around the centre. It is shared by circles,
// sectors and rings without a hole, and also accepts the angles in descending order.
void sector(Vector2 centre, float radius, float start, float end, int segments, Color color)
{
    // A zero or negative radius is replaced by a tiny one, so the segment formula never divides by
    // zero.
    if (radius <= 0) radius = 0.1f;
    order(start, end);
    segments = arcsegments(radius, start, end, segments);
    if (segments <= 0) return;
    const float step = (end - start) / float(segments);
    shape.clear();
    float angle = start;
    for (int i = 0; i < segments; i++) {
        shape.push_back(centre);
        // Centre, later point, earlier point runs counterclockwise on the screen; the other order
        // would be culled.
        shape.push_back(onarc(centre, radius, angle + step));
        shape.push_back(onarc(centre, radius, angle));
        angle += step;
    }
    drawtriangles(shape.data(), nullptr, color, static_cast<int>(shape.size()));
}

// Outline of a pie slice: the radius at the start, the chords of the arc and the radius at the
// end, as independent pairs of points.
void sectorlines(Vector2 centre, float radius, float start, float end, int segments, Color color)
{
    if (radius <= 0) radius = 0.1f;
    order(start, end);
    segments = arcsegments(radius, start, end, segments);
    // With no segments the step is zero and just the two radii are drawn, both at the start angle.
    const float step = segments > 0 ? (end - start) / float(segments) : 0;
    shape.clear();
    float angle = start;
    shape.push_back(centre);
    shape.push_back(onarc(centre, radius, angle));
    for (int i = 0; i < segments; i++) {
        shape.push_back(onarc(centre, radius, angle));
        shape.push_back(onarc(centre, radius, angle + step));
        angle += step;
    }
    shape.push_back(centre);
    // Uses the accumulated angle, not the end argument, so the closing radius meets the last chord
    // at the same point despite rounding.
    shape.push_back(onarc(centre, radius, angle));
    drawlines(shape.data(), static_cast<int>(shape.size()), color);
}

// 36 chords of 10 degrees whatever the size; circles pass the same radius twice.
void circlelines(Vector2 centre, float rh, float rv, Color color)
{
    shape.clear();
    for (int i = 0; i < 360; i += 10) {
        shape.push_back(onellipse(centre, rh, rv, float(i)));
        shape.push_back(onellipse(centre, rh, rv, float(i + 10)));
    }
    drawlines(shape.data(), static_cast<int>(shape.size()), color);
}

// pts must not point into shape, which is cleared before pts is read.
void strip(const Vector2 *pts, int n, Color color)
{
    if (!pts || n < 3) return;
    shape.clear();
    for (int i = 2; i < n; i++) {
        shape.push_back(pts[i]);
        // Every second triangle of a strip is wound the other way, so its last two points are
        // swapped: points 2, 0, 1 for the first and 3, 2, 1 for the second. All then face the same
        // side.
        shape.push_back(pts[i % 2 == 0 ? i - 2 : i - 1]);
        shape.push_back(pts[i % 2 == 0 ? i - 1 : i - 2]);
    }
    drawtriangles(shape.data(), nullptr, color, static_cast<int>(shape.size()));
}

// origin is the point inside the rectangle that lands on rec.x, rec.y and around which it turns,
// rotation being in degrees.
void rectanglepro(Rectangle rec, Vector2 origin, float rotation, Color color)
{
    Vector2 tl, tr, bl, br;
    // Computed without sine and cosine, so corners on one edge get identical coordinates and quad
    // can recognise an upright rectangle by exact comparison.
    if (rotation == 0) {
        const float x = rec.x - origin.x, y = rec.y - origin.y;
        tl = {x, y};
        tr = {x + rec.width, y};
        bl = {x, y + rec.height};
        br = {x + rec.width, y + rec.height};
    } else {
        const float sn = std::sin(rotation * DEGREES), cs = std::cos(rotation * DEGREES);
        const float dx = -origin.x, dy = -origin.y;
        // Turns an offset from the pivot, then adds the pivot. For a rectangle at (100,50), origin
        // (10,5) and 90 degrees, the top-left offset (-10,-5) turns into (5,-10), giving (105,40).
        auto at = [&](float px, float py) { return Vector2{rec.x + px * cs - py * sn, rec.y + px * sn + py * cs}; };
        tl = at(dx, dy);
        tr = at(dx + rec.width, dy);
        bl = at(dx, dy + rec.height);
        br = at(dx + rec.width, dy + rec.height);
    }
    quad(tl, bl, br, tr, color);
}

void rectangle(Rectangle rec, Color color) { rectanglepro(rec, Vector2{0, 0}, 0, color); }

// Always two triangles with a colour at each corner, since the plain fill takes a single colour. A
// negative width or height alone reverses the winding and the rectangle is culled.
void gradient(Rectangle rec, Color tl, Color bl, Color tr, Color br)
{
    // The fourth colour goes to the top-right corner and the third to the bottom-right, as in raylib.
    const Vector2 p[6] = {{rec.x, rec.y}, {rec.x, rec.y + rec.height}, {rec.x + rec.width, rec.y + rec.height},
                          {rec.x, rec.y}, {rec.x + rec.width, rec.y + rec.height}, {rec.x + rec.width, rec.y}};
    const Color c[6] = {tl, bl, tr, tl, tr, br};
    drawtriangles(p, c, Color{}, 6);
}

void rectanglelinesex(Rectangle rec, float thick, Color color)
{
    // Too thick a border becomes half the shorter side: 100 by 10 with thickness 20 uses 5, so the
    // top and bottom strips meet and fill it while the side strips have no height.
    if (thick > rec.width || thick > rec.height) thick = (rec.width >= rec.height ? rec.height : rec.width) / 2;
    rectangle(Rectangle{rec.x, rec.y, rec.width, thick}, color);
    rectangle(Rectangle{rec.x, rec.y - thick + rec.height, rec.width, thick}, color);
    // The side strips start below the top one and stop above the bottom one, so with a thickness
    // of at most half the height a translucent colour is not blended twice at the corners. Beyond
    // that their height is negative and quad drops them.
    rectangle(Rectangle{rec.x, rec.y + thick, thick, rec.height - thick * 2}, color);
    rectangle(Rectangle{rec.x - thick + rec.width, rec.y + thick, thick, rec.height - thick * 2}, color);
}

int cornersegments(float radius, int segments, float quarterof)
{
    // A request of four or more is taken as it is, up to the cap; anything less is worked out from
    // the radius.
    if (segments >= 4) return std::min(segments, MAXSEGMENTS);
    const float th = std::acos(2 * std::pow(1 - CIRCLEERROR / radius, 2.0f) - 1);
    // quarterof divides the count for a full circle. Radius 50 needs 23, so a filled corner gets
    // 23 / 4 = 5 after truncation, and an outline, which passes 2, gets 11.
    const double n = std::isfinite(th) && th > 0 ? std::ceil(2 * 3.14159265358979323846f / th) / quarterof : 0;
    const int s = std::isfinite(n) ? clampint(n, 0, MAXSEGMENTS) : 0;
    // Radii too small for the formula give zero here and use four segments.
    return s <= 0 ? 4 : s;
}

// The corner centres of a rounded rectangle and the angle each corner's arc starts at.
const float CORNERANGLES[4] = {180, 270, 0, 90};

void rounded(Rectangle rec, float roundness, int segments, Color color)
{
    // Without rounding, or when thinner than one unit, the shape is a plain rectangle and can take
    // the faster fill in quad.
    if (roundness <= 0 || rec.width < 1 || rec.height < 1) {
        rectangle(rec, color);
        return;
    }
    roundness = std::min(roundness, 1.0f);
    // Half the shorter side times the roundness: 200 by 100 at 0.5 gives 25, and at 1 gives 50,
    // which makes the short ends half circles.
    const float radius = (rec.width > rec.height ? rec.height * roundness : rec.width * roundness) / 2;
    if (radius <= 0) return;
    segments = cornersegments(radius, segments, 4);
    const float step = 90.0f / float(segments);
    const float l = rec.x, t = rec.y, r = rec.x + rec.width, b = rec.y + rec.height;
    // Points 0 to 7 lie on the outline, clockwise from the top edge, where the straight edges meet
    // the arcs. Points 8 to 11 are the arc centres, also the corners of the middle rectangle. The
    // index table below depends on this order.
    const Vector2 p[12] = {{l + radius, t}, {r - radius, t}, {r, t + radius}, {r, b - radius},
                           {r - radius, b}, {l + radius, b}, {l, b - radius}, {l, t + radius},
                           {l + radius, t + radius}, {r - radius, t + radius}, {r - radius, b - radius},
                           {l + radius, b - radius}};
    // Top-left, top-right, bottom-right, bottom-left: the same order as CORNERANGLES, so the
    // top-left arc runs from 180 to 270 degrees.
    const Vector2 centres[4] = {p[8], p[9], p[10], p[11]};
    shape.clear();
    for (int k = 0; k < 4; k++) {
        float angle = CORNERANGLES[k];
        for (int i = 0; i < segments; i++) {
            shape.push_back(centres[k]);
            shape.push_back(onarc(centres[k], radius, angle + step));
            shape.push_back(onarc(centres[k], radius, angle));
            angle += step;
        }
    }
    // The five inner rectangles: top, right, bottom, left, middle, as quads split by raylib.
    const int quads[5][4] = {{0, 8, 9, 1}, {2, 9, 10, 3}, {11, 5, 4, 10}, {7, 6, 11, 8}, {8, 11, 10, 9}};
    for (const auto &q : quads) {
        // Each quad is listed counterclockwise and split on its first diagonal, so both halves
        // survive culling.
        for (int k : {0, 1, 2, 0, 2, 3}) shape.push_back(p[q[k]]);
    }
    // Corners and inner rectangles go out as one batch, so they share a single view, layer and
    // blend setting.
    drawtriangles(shape.data(), nullptr, color, static_cast<int>(shape.size()));
}

void roundedlines(Rectangle rec, float roundness, int segments, float thick, Color color)
{
    if (thick < 0) thick = 0;
    if (roundness <= 0) {
        // The border lies outside the rectangle, so it is grown by the thickness on each side and
        // then framed inward.
        rectanglelinesex(Rectangle{rec.x - thick, rec.y - thick, rec.width + 2 * thick, rec.height + 2 * thick},
                         thick, color);
        return;
    }
    roundness = std::min(roundness, 1.0f);
    const float radius = (rec.width > rec.height ? rec.height * roundness : rec.width * roundness) / 2;
    if (radius <= 0) return;
    segments = cornersegments(radius, segments, 2);
    const float step = 90.0f / float(segments);
    // The inner edge of the border follows the rectangle itself and the outer edge lies thick
    // beyond it; both arcs share the same centres.
    const float outer = radius + thick, inner = radius;
    const float l = rec.x, t = rec.y, r = rec.x + rec.width, b = rec.y + rec.height;
    // Points 0 to 7 are the ends of the straight edges on the outer side, and 8 to 15 the same
    // ends on the inner side, so point i + 8 lies opposite point i.
    const Vector2 p[16] = {{l + inner, t - thick}, {r - inner, t - thick}, {r + thick, t + inner},
                           {r + thick, b - inner}, {r - inner, b + thick}, {l + inner, b + thick},
                           {l - thick, b - inner}, {l - thick, t + inner}, {l + inner, t},
                           {r - inner, t}, {r, t + inner}, {r, b - inner},
                           {r - inner, b}, {l + inner, b}, {l, b - inner}, {l, t + inner}};
    const Vector2 centres[4] = {{l + inner, t + inner}, {r - inner, t + inner}, {r - inner, b - inner},
                                {l + inner, b - inner}};
    shape.clear();
    // Thicker borders are filled as ring pieces and four rectangles. At a thickness of 1 or less
    // the outline is drawn with one-pixel lines along the outer edge instead.
    if (thick > 1) {
        for (int k = 0; k < 4; k++) {
            float angle = CORNERANGLES[k];
            for (int i = 0; i < segments; i++) {
                const Vector2 i0 = onarc(centres[k], inner, angle), i1 = onarc(centres[k], inner, angle + step);
                const Vector2 o0 = onarc(centres[k], outer, angle), o1 = onarc(centres[k], outer, angle + step);
                // Two counterclockwise triangles for each piece of the ring between the inner and
                // outer arc.
                for (Vector2 v : {i0, i1, o1, i0, o1, o0}) shape.push_back(v);
                angle += step;
            }
        }
        const int quads[4][4] = {{0, 8, 9, 1}, {2, 10, 11, 3}, {13, 5, 4, 12}, {15, 7, 6, 14}};
        for (const auto &q : quads) {
            for (int k : {0, 1, 2, 0, 2, 3}) shape.push_back(p[q[k]]);
        }
        drawtriangles(shape.data(), nullptr, color, static_cast<int>(shape.size()));
        return;
    }
    for (int k = 0; k < 4; k++) {
        float angle = CORNERANGLES[k];
        for (int i = 0; i < segments; i++) {
            shape.push_back(onarc(centres[k], outer, angle));
            shape.push_back(onarc(centres[k], outer, angle + step));
            angle += step;
        }
    }
    // Pairs 0-1, 2-3, 4-5 and 6-7 are the top, right, bottom and left edges, which join the arcs
    // just listed.
    for (int i = 0; i < 8; i += 2) {
        shape.push_back(p[i]);
        shape.push_back(p[i + 1]);
    }
    drawlines(shape.data(), static_cast<int>(shape.size()), color);
}

// Cubic ease from b to b + c as t runs from 0 to d. With b = 0, c = 100 and d = 24, t = 6 gives 50
// * 0.125 = 6.25 and t = 12 gives 50 * (-1 + 2) = 50, where the two halves meet.
float easecubicinout(float t, float b, float c, float d)
{
    t /= 0.5f * d;
    if (t < 1) return 0.5f * c * t * t * t + b;
    t -= 2;
    return 0.5f * c * (t * t * t + 2) + b;
}

} // namespace

namespace vxb {

// Entry points for other modules, and for quad above. The points are in the caller's coordinates
// and must face front, counterclockwise on the screen, to be drawn.
void triangles(const Vector2 *pts, int n, Color color) { drawtriangles(pts, nullptr, color, n); }
// colours needs one entry for each of the n points.
void triangles(const Vector2 *pts, const Color *colours, int n) { drawtriangles(pts, colours, Color{}, n); }
void lines(const Vector2 *pts, int n, Color color) { drawlines(pts, n, color); }

} // namespace vxb

//------------------------------------------------------------------------------------
// Shapes texture
//------------------------------------------------------------------------------------
void SetShapesTexture(Texture2D texture, Rectangle source)
{
    if (vxb::recording()) vxb::record("SetShapesTexture", {texture, source});
    // A missing texture or an empty source rectangle resets both values together, so the pair
    // stays consistent.
    if (texture.id == 0 || source.width == 0 || source.height == 0) {
        shapestexture = Texture2D{1, 1, 1, 1, PIXELFORMAT_UNCOMPRESSED_R8G8B8A8};
        shapesrec = Rectangle{0, 0, 1, 1};
    } else {
        shapestexture = texture;
        shapesrec = source;
    }
}

Texture2D GetShapesTexture(void)
{
    // Getters ask a different switch from the drawing calls, so reading state can be recorded
    // separately from changing it.
    if (vxb::queryrecording()) vxb::record("GetShapesTexture", {});
    return shapestexture;
}

Rectangle GetShapesTextureRectangle(void)
{
    if (vxb::queryrecording()) vxb::record("GetShapesTextureRectangle", {});
    return shapesrec;
}

//------------------------------------------------------------------------------------
// Pixels and lines
//------------------------------------------------------------------------------------
void DrawPixel(int posX, int posY, Color color)
{
    // As in the other Draw functions, recording comes before any early return, so calls that put
    // nothing on the target are recorded too.
    if (vxb::recording()) vxb::record("DrawPixel", {posX, posY, color});
    // A one by one rectangle in the caller's coordinates, so the view's zoom enlarges it, unlike
    // the lines of drawlines.
    rectangle(Rectangle{float(posX), float(posY), 1, 1}, color);
}

void DrawPixelV(Vector2 position, Color color)
{
    if (vxb::recording()) vxb::record("DrawPixelV", {position, color});
    rectangle(Rectangle{position.x, position.y, 1, 1}, color);
}

void DrawLine(int startPosX, int startPosY, int endPosX, int endPosY, Color color)
{
    if (vxb::recording()) vxb::record("DrawLine", {startPosX, startPosY, endPosX, endPosY, color});
    const Vector2 p[2] = {{float(startPosX), float(startPosY)}, {float(endPosX), float(endPosY)}};
    drawlines(p, 2, color);
}

void DrawLineV(Vector2 startPos, Vector2 endPos, Color color)
{
    if (vxb::recording()) vxb::record("DrawLineV", {startPos, endPos, color});
    const Vector2 p[2] = {startPos, endPos};
    drawlines(p, 2, color);
}

void DrawLineEx(Vector2 startPos, Vector2 endPos, float thick, Color color)
{
    if (vxb::recording()) vxb::record("DrawLineEx", {startPos, endPos, thick, color});
    const float dx = endPos.x - startPos.x, dy = endPos.y - startPos.y;
    const float length = std::sqrt(dx * dx + dy * dy);
    // Written as negated comparisons so that NaN returns too. The length must be positive because
    // it is divided by next.
    if (!(length > 0) || !(thick > 0)) return;
    const float scale = thick / (2 * length);
    // The direction turned a quarter and scaled to half the thickness. From (0,0) to (10,0) with
    // thickness 4, scale is 0.2 and r is (0,2), so the band runs from y = -2 to y = 2.
    const Vector2 r{-scale * dy, scale * dx};
    const Vector2 p[4] = {{startPos.x - r.x, startPos.y - r.y}, {startPos.x + r.x, startPos.y + r.y},
                          {endPos.x - r.x, endPos.y - r.y}, {endPos.x + r.x, endPos.y + r.y}};
    strip(p, 4, color);
}

void DrawLineStrip(const Vector2 *points, int pointCount, Color color)
{
    // The record holds the number of points and the colour, not the points. The parameter hides
    // the scratch vector of the same name inside this function.
    if (vxb::recording()) vxb::record("DrawLineStrip", {pointCount, color});
    if (!points || pointCount < 2) return;
    shape.clear();
    // Each inner point is listed twice, as the end of one segment and the start of the next.
    for (int i = 0; i + 1 < pointCount; i++) {
        shape.push_back(points[i]);
        shape.push_back(points[i + 1]);
    }
    drawlines(shape.data(), static_cast<int>(shape.size()), color);
}

void DrawLineBezier(Vector2 startPos, Vector2 endPos, float thick, Color color)
{
    if (vxb::recording()) vxb::record("DrawLineBezier", {startPos, endPos, thick, color});
    constexpr int DIVISIONS = 24;
    // Two points, one on each side of the curve, for each of the 25 positions: 50 in all.
    Vector2 p[2 * DIVISIONS + 2] = {};
    Vector2 previous = startPos, current{};
    for (int i = 1; i <= DIVISIONS; i++) {
        // Eased in y only, evenly spaced in x.
        current.y = easecubicinout(float(i), startPos.y, endPos.y - startPos.y, float(DIVISIONS));
        current.x = previous.x + (endPos.x - startPos.x) / float(DIVISIONS);
        const float dy = current.y - previous.y, dx = current.x - previous.x;
        // Half the thickness divided by the step's length, so the offsets below need no separate
        // normalising. When start and end coincide the length is zero, the corners become NaN and
        // addtriangle drops them all.
        const float size = 0.5f * thick / std::sqrt(dx * dx + dy * dy);
        // The first position has no step leading to it, so it borrows the direction of the step
        // that leaves it.
        if (i == 1) {
            p[0] = {previous.x + dy * size, previous.y - dx * size};
            p[1] = {previous.x - dy * size, previous.y + dx * size};
        }
        // Odd indices stay on one side of the curve and even ones on the other, as strip needs to
        // join neighbouring pairs.
        p[2 * i + 1] = {current.x - dy * size, current.y + dx * size};
        p[2 * i] = {current.x + dy * size, current.y - dx * size};
        previous = current;
    }
    strip(p, 2 * DIVISIONS + 2, color);
}

//------------------------------------------------------------------------------------
// Circles, rings, ellipses
//------------------------------------------------------------------------------------
void DrawCircle(int centerX, int centerY, float radius, Color color)
{
    if (vxb::recording()) vxb::record("DrawCircle", {centerX, centerY, radius, color});
    // 36 segments of 10 degrees. That is above the least count for a full circle, so arcsegments
    // keeps it for every radius.
    sector(Vector2{float(centerX), float(centerY)}, radius, 0, 360, 36, color);
}

void DrawCircleV(Vector2 center, float radius, Color color)
{
    if (vxb::recording()) vxb::record("DrawCircleV", {center, radius, color});
    sector(center, radius, 0, 360, 36, color);
}

void DrawCircleSector(Vector2 center, float radius, float startAngle, float endAngle, int segments, Color color)
{
    if (vxb::recording()) vxb::record("DrawCircleSector", {center, radius, startAngle, endAngle, segments, color});
    sector(center, radius, startAngle, endAngle, segments, color);
}

void DrawCircleSectorLines(Vector2 center, float radius, float startAngle, float endAngle, int segments, Color color)
{
    if (vxb::recording())
        vxb::record("DrawCircleSectorLines", {center, radius, startAngle, endAngle, segments, color});
    sectorlines(center, radius, startAngle, endAngle, segments, color);
}

void DrawCircleGradient(int centerX, int centerY, float radius, Color inner, Color outer)
{
    if (vxb::recording()) vxb::record("DrawCircleGradient", {centerX, centerY, radius, inner, outer});
    const Vector2 c{float(centerX), float(centerY)};
    shape.clear();
    // Cleared and filled in step with shape, three colours per triangle, so that colour i belongs
    // to point i.
    shapecolours.clear();
    for (int i = 0; i < 360; i += 10) {
        shape.push_back(c);
        shape.push_back(onarc(c, radius, float(i + 10)));
        shape.push_back(onarc(c, radius, float(i)));
        // Same order as the points above: the centre takes the inner colour and both points on the
        // arc the outer one.
        shapecolours.insert(shapecolours.end(), {inner, outer, outer});
    }
    drawtriangles(shape.data(), shapecolours.data(), Color{}, static_cast<int>(shape.size()));
}

void DrawCircleLines(int centerX, int centerY, float radius, Color color)
{
    if (vxb::recording()) vxb::record("DrawCircleLines", {centerX, centerY, radius, color});
    circlelines(Vector2{float(centerX), float(centerY)}, radius, radius, color);
}

void DrawCircleLinesV(Vector2 center, float radius, Color color)
{
    if (vxb::recording()) vxb::record("DrawCircleLinesV", {center, radius, color});
    circlelines(center, radius, radius, color);
}

// Always 36 triangles of 10 degrees. The radii are used as given, without the small substitute
// that sector makes for a radius of zero or less.
void DrawEllipse(int centerX, int centerY, float radiusH, float radiusV, Color color)
{
    if (vxb::recording()) vxb::record("DrawEllipse", {centerX, centerY, radiusH, radiusV, color});
    const Vector2 c{float(centerX), float(centerY)};
    shape.clear();
    for (int i = 0; i < 360; i += 10) {
        shape.push_back(c);
        shape.push_back(onellipse(c, radiusH, radiusV, float(i + 10)));
        shape.push_back(onellipse(c, radiusH, radiusV, float(i)));
    }
    drawtriangles(shape.data(), nullptr, color, static_cast<int>(shape.size()));
}

void DrawEllipseLines(int centerX, int centerY, float radiusH, float radiusV, Color color)
{
    if (vxb::recording()) vxb::record("DrawEllipseLines", {centerX, centerY, radiusH, radiusV, color});
    circlelines(Vector2{float(centerX), float(centerY)}, radiusH, radiusV, color);
}

void DrawRing(Vector2 center, float innerRadius, float outerRadius, float startAngle, float endAngle, int segments,
              Color color)
{
    if (vxb::recording())
        vxb::record("DrawRing", {center, innerRadius, outerRadius, startAngle, endAngle, segments, color});
    if (!ringorder(innerRadius, outerRadius, startAngle, endAngle, segments)) return;
    // Without a hole the ring is a filled slice. sector orders the angles and counts the segments
    // again, which changes nothing as both are already settled.
    if (innerRadius <= 0) {
        sector(center, outerRadius, startAngle, endAngle, segments, color);
        return;
    }
    if (segments <= 0) return;
    const float step = (endAngle - startAngle) / float(segments);
    shape.clear();
    float angle = startAngle;
    for (int i = 0; i < segments; i++) {
        const Vector2 i0 = onarc(center, innerRadius, angle), i1 = onarc(center, innerRadius, angle + step);
        const Vector2 o0 = onarc(center, outerRadius, angle), o1 = onarc(center, outerRadius, angle + step);
        // Outer, inner, next inner, then outer, next inner, next outer: two counterclockwise
        // triangles per piece.
        for (Vector2 v : {o0, i0, i1, o0, i1, o1}) shape.push_back(v);
        angle += step;
    }
    drawtriangles(shape.data(), nullptr, color, static_cast<int>(shape.size()));
}

void DrawRingLines(Vector2 center, float innerRadius, float outerRadius, float startAngle, float endAngle,
                   int segments, Color color)
{
    if (vxb::recording())
        vxb::record("DrawRingLines", {center, innerRadius, outerRadius, startAngle, endAngle, segments, color});
    if (!ringorder(innerRadius, outerRadius, startAngle, endAngle, segments)) return;
    if (innerRadius <= 0) {
        sectorlines(center, outerRadius, startAngle, endAngle, segments, color);
        return;
    }
    const float step = segments > 0 ? (endAngle - startAngle) / float(segments) : 0;
    shape.clear();
    float angle = startAngle;
    // The straight side at the start angle; the one at the end is added after the loop from the
    // accumulated angle, so it meets the last chords.
    shape.push_back(onarc(center, outerRadius, angle));
    shape.push_back(onarc(center, innerRadius, angle));
    for (int i = 0; i < segments; i++) {
        shape.push_back(onarc(center, outerRadius, angle));
        shape.push_back(onarc(center, outerRadius, angle + step));
        shape.push_back(onarc(center, innerRadius, angle));
        shape.push_back(onarc(center, innerRadius, angle + step));
        angle += step;
    }
    shape.push_back(onarc(center, outerRadius, angle));
    shape.push_back(onarc(center, innerRadius, angle));
    drawlines(shape.data(), static_cast<int>(shape.size()), color);
}

//------------------------------------------------------------------------------------
// Rectangles
//------------------------------------------------------------------------------------
void DrawRectangle(int posX, int posY, int width, int height, Color color)
{
    if (vxb::recording()) vxb::record("DrawRectangle", {posX, posY, width, height, color});
    rectangle(Rectangle{float(posX), float(posY), float(width), float(height)}, color);
}

void DrawRectangleV(Vector2 position, Vector2 size, Color color)
{
    if (vxb::recording()) vxb::record("DrawRectangleV", {position, size, color});
    rectangle(Rectangle{position.x, position.y, size.x, size.y}, color);
}

void DrawRectangleRec(Rectangle rec, Color color)
{
    if (vxb::recording()) vxb::record("DrawRectangleRec", {rec, color});
    rectangle(rec, color);
}

void DrawRectanglePro(Rectangle rec, Vector2 origin, float rotation, Color color)
{
    if (vxb::recording()) vxb::record("DrawRectanglePro", {rec, origin, rotation, color});
    rectanglepro(rec, origin, rotation, color);
}

void DrawRectangleGradientV(int posX, int posY, int width, int height, Color top, Color bottom)
{
    if (vxb::recording()) vxb::record("DrawRectangleGradientV", {posX, posY, width, height, top, bottom});
    // gradient puts its third colour at the bottom-right and its fourth at the top-right, so
    // bottom, bottom, top here gives both upper corners the top colour.
    gradient(Rectangle{float(posX), float(posY), float(width), float(height)}, top, bottom, bottom, top);
}

void DrawRectangleGradientH(int posX, int posY, int width, int height, Color left, Color right)
{
    if (vxb::recording()) vxb::record("DrawRectangleGradientH", {posX, posY, width, height, left, right});
    // Both left corners take the left colour and both right corners the right one, so the third
    // and fourth colours can be equal.
    gradient(Rectangle{float(posX), float(posY), float(width), float(height)}, left, left, right, right);
}

void DrawRectangleGradientEx(Rectangle rec, Color topLeft, Color bottomLeft, Color topRight, Color bottomRight)
{
    if (vxb::recording())
        vxb::record("DrawRectangleGradientEx", {rec, topLeft, bottomLeft, topRight, bottomRight});
    gradient(rec, topLeft, bottomLeft, topRight, bottomRight);
}

void DrawRectangleLines(int posX, int posY, int width, int height, Color color)
{
    if (vxb::recording()) vxb::record("DrawRectangleLines", {posX, posY, width, height, color});
    // A rectangle without area returns here; otherwise the half-pixel overhang would still light
    // pixels.
    if (width <= 0 || height <= 0) return;
    const float x = float(posX), y = float(posY), w = float(width), h = float(height);
    // raylib's four lines along the edges, each reaching half a pixel (of the camera's scale)
    // beyond its corners; drawn with Mesa's ties they light x - 1 to x + w and y to y + h, the
    // bottom row one pixel longer than the top.
    float e = 0.5f / vxb::view().a;
    if (!std::isfinite(e)) e = 0.5f / vxb::viewscale();   // turned a quarter: raylib's is infinite
    // Top, right, bottom, left, each segment starting where the last one ended. The direction
    // decides the ties: for x = 10, width 5 and no zoom, the top runs rightward and lights columns
    // 9 to 14, while the bottom runs leftward and lights 10 to 15.
    const Vector2 p[8] = {{x - e, y}, {x + w + e, y}, {x + w, y - e}, {x + w, y + h + e},
                          {x + w + e, y + h}, {x - e, y + h}, {x, y + h + e}, {x, y - e}};
    drawlines(p, 8, color);
}

void DrawRectangleLinesEx(Rectangle rec, float lineThick, Color color)
{
    if (vxb::recording()) vxb::record("DrawRectangleLinesEx", {rec, lineThick, color});
    rectanglelinesex(rec, lineThick, color);
}

void DrawRectangleRounded(Rectangle rec, float roundness, int segments, Color color)
{
    if (vxb::recording()) vxb::record("DrawRectangleRounded", {rec, roundness, segments, color});
    rounded(rec, roundness, segments, color);
}

void DrawRectangleRoundedLines(Rectangle rec, float roundness, int segments, Color color)
{
    if (vxb::recording()) vxb::record("DrawRectangleRoundedLines", {rec, roundness, segments, color});
    // A thickness of 1 takes the line path of roundedlines, so the outline stays one pixel wide at
    // any zoom and lies one unit outside the rectangle.
    roundedlines(rec, roundness, segments, 1, color);
}

void DrawRectangleRoundedLinesEx(Rectangle rec, float roundness, int segments, float lineThick, Color color)
{
    if (vxb::recording()) vxb::record("DrawRectangleRoundedLinesEx", {rec, roundness, segments, lineThick, color});
    roundedlines(rec, roundness, segments, lineThick, color);
}

//------------------------------------------------------------------------------------
// Triangles and polygons
//------------------------------------------------------------------------------------
void DrawTriangle(Vector2 v1, Vector2 v2, Vector2 v3, Color color)
{
    if (vxb::recording()) vxb::record("DrawTriangle", {v1, v2, v3, color});
    const Vector2 p[3] = {v1, v2, v3};
    // Corners must be given counterclockwise on the screen; the other order is culled and nothing
    // appears.
    drawtriangles(p, nullptr, color, 3);
}

void DrawTriangleLines(Vector2 v1, Vector2 v2, Vector2 v3, Color color)
{
    if (vxb::recording()) vxb::record("DrawTriangleLines", {v1, v2, v3, color});
    // Lines have no front or back, so here the order of the corners does not decide whether the
    // triangle is seen.
    const Vector2 p[6] = {v1, v2, v2, v3, v3, v1};
    drawlines(p, 6, color);
}

void DrawTriangleFan(const Vector2 *points, int pointCount, Color color)
{
    if (vxb::recording()) vxb::record("DrawTriangleFan", {pointCount, color});
    if (!points || pointCount < 3) return;
    shape.clear();
    // n points give n - 2 triangles, all sharing the first point.
    for (int i = 1; i < pointCount - 1; i++) {
        shape.push_back(points[0]);
        shape.push_back(points[i]);
        shape.push_back(points[i + 1]);
    }
    drawtriangles(shape.data(), nullptr, color, static_cast<int>(shape.size()));
}

void DrawTriangleStrip(const Vector2 *points, int pointCount, Color color)
{
    if (vxb::recording()) vxb::record("DrawTriangleStrip", {pointCount, color});
    // strip makes the checks for a null pointer and fewer than three points, after the call has
    // been recorded.
    strip(points, pointCount, color);
}

void DrawPoly(Vector2 center, int sides, float radius, float rotation, Color color)
{
    if (vxb::recording()) vxb::record("DrawPoly", {center, sides, radius, rotation, color});
    // Fewer than three sides become a triangle, which also keeps the division by sides away from
    // zero.
    sides = std::clamp(sides, 3, MAXSEGMENTS);
    // Kept in radians here, unlike the angles given to onarc, so sine and cosine are called
    // directly.
    float angle = rotation * DEGREES;
    const float step = 360.0f / float(sides) * DEGREES;
    shape.clear();
    for (int i = 0; i < sides; i++) {
        const Vector2 a{center.x + std::cos(angle) * radius, center.y + std::sin(angle) * radius};
        const Vector2 b{center.x + std::cos(angle + step) * radius, center.y + std::sin(angle + step) * radius};
        // raylib's quad (centre, a, b, a) holds this triangle both ways round; one faces the front.
        for (Vector2 v : {center, a, b, center, b, a}) shape.push_back(v);
        angle += step;
    }
    drawtriangles(shape.data(), nullptr, color, static_cast<int>(shape.size()));
}

void DrawPolyLines(Vector2 center, int sides, float radius, float rotation, Color color)
{
    if (vxb::recording()) vxb::record("DrawPolyLines", {center, sides, radius, rotation, color});
    sides = std::clamp(sides, 3, MAXSEGMENTS);
    float angle = rotation * DEGREES;
    const float step = 360.0f / float(sides) * DEGREES;
    shape.clear();
    for (int i = 0; i < sides; i++) {
        // Each side is its own pair of points, and the last one ends back at the first corner to
        // within rounding.
        shape.push_back(Vector2{center.x + std::cos(angle) * radius, center.y + std::sin(angle) * radius});
        shape.push_back(Vector2{center.x + std::cos(angle + step) * radius, center.y + std::sin(angle + step) * radius});
        angle += step;
    }
    drawlines(shape.data(), static_cast<int>(shape.size()), color);
}

void DrawPolyLinesEx(Vector2 center, int sides, float radius, float rotation, float lineThick, Color color)
{
    if (vxb::recording()) vxb::record("DrawPolyLinesEx", {center, sides, radius, rotation, lineThick, color});
    sides = std::clamp(sides, 3, MAXSEGMENTS);
    float angle = rotation * DEGREES;
    const float step = 360.0f / float(sides) * DEGREES;
    // raylib converts the already converted angle once more, so the inner radius is all but
    // radius - lineThick; kept, for the same outline.
    const float inner = radius - lineThick * std::cos(DEGREES * step / 2.0f);
    shape.clear();
    for (int i = 0; i < sides; i++) {
        // The same value serves as the end of this side and the start of the next, so neighbouring
        // pieces share their corners exactly and leave no gap.
        const float next = angle + step;
        const Vector2 o0{center.x + std::cos(angle) * radius, center.y + std::sin(angle) * radius};
        const Vector2 o1{center.x + std::cos(next) * radius, center.y + std::sin(next) * radius};
        const Vector2 i0{center.x + std::cos(angle) * inner, center.y + std::sin(angle) * inner};
        const Vector2 i1{center.x + std::cos(next) * inner, center.y + std::sin(next) * inner};
        for (Vector2 v : {o0, i0, i1, o0, i1, o1}) shape.push_back(v);
        angle = next;
    }
    drawtriangles(shape.data(), nullptr, color, static_cast<int>(shape.size()));
}
