// layout: row, column and grid placement, done again only when something changed
#include <vellix/scenes/twod/layout.hpp>
#include <vellix/scenes/scene.hpp>

#include <algorithm>
#include <cmath>

namespace vellix::nodes::twod {

namespace {

// A length or factor as placement takes it: NaN, negative and infinite values count as 0.
float clean(float v)
{
    // Both comparisons are false for NaN, so it falls through to 0 without a test of its own.
    return v > 0.0f && v < INFINITY ? v : 0.0f;
}

// An area coordinate: NaN and infinities count as 0 (so that a comparison with it can hold).
float finite(float v)
{
    return std::isfinite(v) ? v : 0.0f;
}

bool same(const Rectangle &a, const Rectangle &b)
{
    return a.x == b.x && a.y == b.y && a.width == b.width && a.height == b.height;
}

// Where a span of length len starts within [start, start + room) for an alignment.
float align(fit how, float start, float room, float len)
{
    // In a room of 100, a length of 40 starts 30 in for centre and 60 in for end. A length above
    // the room gives a negative offset and sticks out before start. fill takes the default.
    switch (how) {
    case fit::centre: return start + (room - len) / 2.0f;
    case fit::end: return start + room - len;
    default: return start;
    }
}

} // namespace

layout::layout(float pad, float space, bool window, float x, float y, float w, float h)
{
    padding = pad;
    spacing = space;
    towindow = window;
    pos = {x, y};
    size = {w, h};
}

layout::~layout()
{
    // The parent must forget this layout before its memory goes, and is invalidated so that the
    // remaining nodes close up.
    if (up) {
        auto &v = up->items;
        v.erase(std::remove_if(v.begin(), v.end(), [this](const item &it) { return it.sub == this; }), v.end());
        up->invalidate();
    }
    // Nested layouts live on without a parent; a stale up would be followed by their next
    // invalidate or destructor.
    for (const item &it : items)
        if (it.sub) it.sub->up = nullptr;
}

bool layout::holds(const rect *n) const noexcept
{
    return std::any_of(items.begin(), items.end(), [n](const item &it) { return it.n == n; });
}

bool layout::contains(const layout *l) const noexcept
{
    // Climbs the parent chain: true when l is this layout or one that holds it, however far up.
    // add relies on this to keep the nesting free of cycles.
    for (const layout *at = this; at; at = at->up)
        if (at == l) return true;
    return false;
}

bool layout::add(rect *n, float stretch, fit how)
{
    if (!n || n == this || holds(n)) return false;
    auto *sub = dynamic_cast<layout *>(n);
    // A layout has one parent, and none of its own ancestors as a child.
    if (sub && (sub->up || contains(sub))) return false;
    // The size is recorded now because put overwrites n->size; reading it at a later placement
    // would take the stretched size for the natural one.
    items.push_back(item{n, n, sub, clean(stretch), Vector2{clean(n->size.x), clean(n->size.y)}, how});
    if (sub) {
        // The parent now writes this layout's pos and size; with towindow left on, update would
        // replace them with the window's.
        sub->up = this;
        sub->towindow = false;
    }
    invalidate();
    return true;
}

bool layout::remove(const rect *n)
{
    auto at = std::find_if(items.begin(), items.end(), [n](const item &it) { return it.n == n; });
    if (at == items.end()) return false;
    // towindow stays false, so a nested layout taken out keeps the area it last had.
    if (at->sub) at->sub->up = nullptr;
    items.erase(at);
    invalidate();
    return true;
}

void layout::clear()
{
    for (const item &it : items)
        if (it.sub) it.sub->up = nullptr;
    items.clear();
    invalidate();
}

// Ancestors are marked too, because an unmarked one with nothing else changed returns early from
// update and never reaches the nested layout.
void layout::invalidate() noexcept
{
    // The outermost layout notices in its next update and places the whole tree from there.
    for (layout *at = this; at; at = at->up) at->dirty = true;
}

float layout::gap() const noexcept
{
    return clean(spacing);
}

void layout::prune()
{
    if (!scn) return;
    const auto &listed = scn->nodes;
    // Compares addresses without following them, so it also works for a node already deleted. A
    // nested layout can still be written to below, since its destructor would have removed its
    // item.
    auto gone = [&](const item &it) { return std::find(listed.begin(), listed.end(), it.listed) == listed.end(); };
    for (const item &it : items)
        if (it.sub && gone(it)) it.sub->up = nullptr;
    items.erase(std::remove_if(items.begin(), items.end(), gone), items.end());
    lastlisted = listed.size();
}

void layout::update()
{
    // Reading the window's size on each update is how a resize shows up as a changed area.
    if (towindow) {
        pos = {0.0f, 0.0f};
        size = {static_cast<float>(GetScreenWidth()), static_cast<float>(GetScreenHeight())};
    }
    const Rectangle area{finite(pos.x), finite(pos.y), clean(size.x), clean(size.y)};
    const float pad = clean(padding), space = gap();
    const bool own = settingschanged();   // first: it notes the settings it compared
    // A changed length of the scene's list also counts, so that prune gets to run.
    if (!own && !dirty && same(area, last) && pad == lastpadding && space == lastspacing &&
        !(scn && scn->nodes.size() != lastlisted))
        return;
    dirty = false;
    last = area;
    lastpadding = pad;
    lastspacing = space;
    // Must come before place, which writes to every node still in items.
    prune();
    // An area 100 wide with padding 8 leaves 84, starting 8 in; padding over half the width leaves
    // 0.
    const Rectangle inner{area.x + pad, area.y + pad, std::max(0.0f, area.width - 2 * pad),
                          std::max(0.0f, area.height - 2 * pad)};
    place(inner);
}

void layout::put(const item &it, float x, float y, float w, float h, bool fillx, bool filly)
{
    float iw = fillx ? w : it.natural.x, ih = filly ? h : it.natural.y;
    float ix = fillx ? x : align(it.how, x, w, iw), iy = filly ? y : align(it.how, y, h, ih);
    // Both edges are floored and the size is their difference. Three boxes sharing 100 have edges
    // at 0, 33.3, 66.7 and 100, so they become 33, 33 and 34 wide and still meet.
    const float left = std::floor(ix), top = std::floor(iy);
    it.n->pos = {left, top};
    it.n->size = {std::floor(ix + iw) - left, std::floor(iy + ih) - top};
    // Comes after pos and size are set, since the nested layout reads them as its area.
    if (it.sub) it.sub->update();
}

template <bool horizontal>
void linear<horizontal>::place(Rectangle in)
{
    // Also keeps items.size() - 1 below from wrapping round.
    if (items.empty()) return;
    auto along = [](const Vector2 &v) { return horizontal ? v.x : v.y; };
    float fixed = 0.0f, stretches = 0.0f;
    for (const item &it : items) {
        fixed += along(it.natural);
        stretches += it.stretch;
    }
    const float space = gap(), start = horizontal ? in.x : in.y, room = horizontal ? in.width : in.height;
    // Negative when the nodes don't fit; the stretching ones then shrink, though not below 0, so
    // the line may still run past the area.
    const float extra = room - fixed - space * static_cast<float>(items.size() - 1);
    float at = start;
    for (const item &it : items) {
        float len = along(it.natural);
        // Room 300, spacing 10 and three nodes of 50 leave 300 - 150 - 20 = 130. Factors 0, 1 and
        // 3 give lengths 50, 82.5 and 147.5, which with the two gaps make 300 again.
        if (stretches > 0.0f && it.stretch > 0.0f) len = std::max(0.0f, len + extra * (it.stretch / stretches));
        const bool across = it.how == fit::fill;
        // Along the axis the box is filled, since len is already the final length; the item's fit
        // matters only across.
        if (horizontal) put(it, at, in.y, len, in.height, true, across);
        else put(it, in.x, at, in.width, len, across, true);
        at += len + space;
    }
}

// The member bodies are in this file, so both forms are instantiated here to match the header's
// extern declarations.
template struct linear<true>;
template struct linear<false>;

void grid::stretchcolumn(int c, float stretch)
{
    if (c < 0 || c >= MAXTRACKS) return;
    // Columns skipped over get 1: setting column 2 to 3 first gives 1, 1, 3.
    if (colstretch.size() <= static_cast<std::size_t>(c)) colstretch.resize(static_cast<std::size_t>(c) + 1, 1.0f);
    colstretch[static_cast<std::size_t>(c)] = clean(stretch);
    // Needed because settingschanged doesn't look at the factors.
    invalidate();
}

void grid::stretchrow(int r, float stretch)
{
    if (r < 0 || r >= MAXTRACKS) return;
    if (rowstretch.size() <= static_cast<std::size_t>(r)) rowstretch.resize(static_cast<std::size_t>(r) + 1, 1.0f);
    rowstretch[static_cast<std::size_t>(r)] = clean(stretch);
    invalidate();
}

bool grid::settingschanged()
{
    // Cleaned before comparing, as a NaN would differ from itself and force a placement every
    // frame.
    const float rh = clean(rowheight);
    if (columns == lastcolumns && rh == lastrowheight) return false;
    lastcolumns = columns;
    lastrowheight = rh;
    return true;
}

namespace {

// The start and length of track i of n sharing room by their factors (missing ones: 1; all
// zero: equal shares), space apart. The tracks past the factors set are counted, not walked:
// a grid may have INT_MAX columns.
void track(const std::vector<float> &factors, std::size_t i, std::size_t n, float start, float room, float space,
           float &at, float &len)
{
    auto factor = [&](std::size_t k) { return k < factors.size() ? factors[k] : 1.0f; };
    auto upto = [&](std::size_t end) {   // the factors of tracks 0 to end - 1
        const std::size_t set = std::min(end, factors.size());
        float sum = 0.0f;
        for (std::size_t k = 0; k < set; k++) sum += factors[k];
        return sum + static_cast<float>(end - set);
    };
    // Factors {1, 2} with n = 4 total 1 + 2 + 1 + 1 = 5. Room 430 less three gaps of 10 leaves
    // 400, so track 1 starts at 10 + 400 * 1/5 = 90 and is 160 long; track 2 starts at 260, one
    // gap further on.
    const float total = upto(n), before = upto(i);
    const float avail = std::max(0.0f, room - space * static_cast<float>(n - 1));
    if (total > 0.0f) {
        at = start + space * static_cast<float>(i) + avail * (before / total);
        len = avail * (factor(i) / total);
    } else {
        at = start + (space + avail / static_cast<float>(n)) * static_cast<float>(i);
        len = avail / static_cast<float>(n);
    }
}

} // namespace

void grid::place(Rectangle in)
{
    if (items.empty()) return;
    const std::size_t cols = columns > 1 ? static_cast<std::size_t>(columns) : 1;
    // Rounds up, so a part-filled last row counts: 7 nodes in 3 columns make (7 + 2) / 3 = 3 rows.
    const std::size_t rows = (items.size() + cols - 1) / cols;
    const float space = gap(), rh = clean(rowheight);
    for (std::size_t i = 0; i < items.size(); i++) {
        const std::size_t c = i % cols, r = i / cols;
        float x, w, y, h;
        track(colstretch, c, cols, in.x, in.width, space, x, w);
        // A fixed height ignores the row factors and the area's height, so rows may run on below
        // it.
        if (rh > 0.0f) {
            y = in.y + (rh + space) * static_cast<float>(r);
            h = rh;
        } else {
            track(rowstretch, r, rows, in.y, in.height, space, y, h);
        }
        // One fit serves both axes here: a node that doesn't fill keeps its natural width and
        // height.
        const bool fill = items[i].how == fit::fill;
        put(items[i], x, y, w, h, fill, fill);
    }
}

} // namespace vellix::nodes::twod
