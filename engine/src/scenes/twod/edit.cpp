// editbox, lineedit, textedit: input every frame, then box, text, selection and caret
#include <vellix/scenes/twod/container.hpp>
#include <vellix/scenes/twod/edit.hpp>
#include <vellix/scenes/twod/widget.hpp>
#include <vellix/scenes/themes.hpp>
#include <vellix/toint.hpp>

#include <algorithm>
#include <climits>
#include <cmath>

#if __has_include(<vellix/harness.hpp>)
#include <vellix/harness.hpp>
#define VELLIX_EDIT_HARNESS 1
#endif

namespace vellix::nodes::twod {

namespace {

constexpr double DOUBLECLICK = 0.4;   // seconds between the presses of a double (or triple) click
constexpr float DOUBLECLICKSLOP = 4;  // pixels the pointer may move between them
constexpr float CARETWIDTH = 2;
constexpr std::size_t MARKSTEP = 256; // bytes between marks in a long line
constexpr float WHEELLINES = 3;       // lines one notch of the wheel scrolls
constexpr float BAR = 6;              // scroll bar thickness
constexpr float THUMBMIN = 12;        // shortest thumb
constexpr float MAXFONTSIZE = 10000;  // beyond this nothing is readable, and sums stay finite
constexpr float MAXPADDING = 1e6f;
constexpr std::size_t NONE = static_cast<std::size_t>(-1);

float bounded(float v, float lo, float hi, float otherwise)
{
    return std::isfinite(v) ? std::clamp(v, lo, hi) : otherwise;
}

// The harness's virtual time steadies the caret, so that frames are the same on every run.
bool steadytime()
{
#ifdef VELLIX_EDIT_HARNESS
    return vellix::harness::isvirtualtime();
#else
    return false;
#endif
}

bool space(char32_t c) { return c == ' ' || c == '\t' || c == 0x3000 || (c >= 0x2000 && c <= 0x200A); }

} // namespace

editbox::editbox(Texture2D *tex, vellix::theme *look, float x, float y, float w, float h, float fsize,
                 const std::string &initial, bool multiline)
{
    pos = {x, y};
    size = {w, h};
    texture = tex;
    theme = look;
    c = look ? look->background : Color{0, 0, 0, 0};
    fs = fsize;
    edit.multiline = multiline;
    edit.settext(initial);
}

editbox::~editbox() = default;

void editbox::tabbedin()
{
    if (!edit.multiline) edit.selectall();
    escape.hold(true);                // now, before the poll that may bring an Escape
}

float editbox::fontsize() const { return bounded(fs, 0, MAXFONTSIZE, 0); }
float editbox::letterspacing() const { return bounded(spacing, -MAXFONTSIZE, MAXFONTSIZE, 0); }
float editbox::pad() const { return bounded(padding, 0, MAXPADDING, 0); }

Font editbox::font() const
{
    return drawnfont(theme->font);
}

Rectangle editbox::inner() const
{
    // The padding gives way to the glyphs: a box as tall as the font size shows them whole.
    const float p = pad();
    const float px = std::min(p, std::max(0.0f, size.x * 0.5f));
    const float py = std::min(p, std::max(0.0f, (size.y - fontsize()) * 0.5f));
    return Rectangle{pos.x + px, pos.y + py, std::max(0.0f, size.x - 2 * px), std::max(0.0f, size.y - 2 * py)};
}

float editbox::advance(char32_t cp, const Font &f) const
{
    if (password) return bullet;
    return cp < 128 ? ascii[cp] : glyphadvance(cp, f);
}

float editbox::glyphadvance(char32_t cp, const Font &f) const
{
    // As DrawTextEx steps from glyph to glyph, so that the caret meets the drawn letters.
    if (!f.glyphs || !f.recs || f.baseSize <= 0) return 0;
    const int i = GetGlyphIndex(f, static_cast<int>(cp));
    if (i < 0 || i >= f.glyphCount) return 0;
    const float scale = fontsize() / static_cast<float>(f.baseSize);
    const float adv = f.glyphs[i].advanceX != 0 ? static_cast<float>(f.glyphs[i].advanceX) : f.recs[i].width;
    return adv * scale + letterspacing();
}

float editbox::wrapwidth() const
{
    if (!wrap || !edit.multiline) return 0;
    const float w = inner().width;
    return std::isfinite(w) ? std::max(w, 1.0f) : 0;
}

//------------------------------------------------------------------------------------
// Layout: where rows start, how wide they are, marks along long rows
//------------------------------------------------------------------------------------

void editbox::catchup()
{
    const Font f = font();
    const float want[4] = {fontsize(), letterspacing(), wrapwidth(), password ? 1.0f : 0.0f};
    const bool same = laidout && f.texture.id == fontid && f.glyphs == fontglyphs &&
                      std::equal(want, want + 4, madefor);
    if (!same) {
        fontid = f.texture.id;
        fontglyphs = f.glyphs;
        std::copy(want, want + 4, madefor);
        for (char32_t cp = 0; cp < 128; cp++) ascii[cp] = glyphadvance(cp, f);
        // The bullet where the font has one, else an asterisk.
        bulletcp = '*';
        if (f.glyphs && f.glyphCount > 0) {
            const int i = GetGlyphIndex(f, 0x2022);
            if (i >= 0 && i < f.glyphCount && f.glyphs[i].value == 0x2022) bulletcp = 0x2022;
        }
        bullet = glyphadvance(static_cast<char32_t>(bulletcp), f);
        layoutall();
        std::size_t a, b, d;
        edit.takechange(&a, &b, &d);
        return;
    }
    std::size_t from, oldend, newend;
    if (!edit.takechange(&from, &oldend, &newend)) return;
    // A new text (settext) is laid out afresh, with room to grow.
    if (from == 0 && newend == edit.value().size()) layoutall();
    else relayout(from, oldend, newend);
}

void editbox::layoutall()
{
    // The empty text, then the whole text as one change of it.
    starts.assign(1, 0);
    widths.assign(1, 0);
    marks.clear();
    // Room to grow by typing without allocating in most frames: a line that gets long gains marks.
    constexpr std::size_t ROOM = 64;
    marks.reserve(ROOM);
    newmarks.reserve(ROOM);
    newstarts.reserve(ROOM);
    newwidths.reserve(ROOM);
    scratch.reserve(8 * ROOM);        // the glyphs of a row in view
    widest = 0;
    laidout = true;
    relayout(0, 0, edit.value().size());
    // Slack past what the text needs now, so that typing grows them in no frame for a long while.
    marks.reserve(marks.size() + marks.size() / 4 + ROOM);
    starts.reserve(starts.size() + starts.size() / 4 + ROOM);
    widths.reserve(widths.size() + widths.size() / 4 + ROOM);
}

std::size_t editbox::rowof(std::size_t p) const
{
    return static_cast<std::size_t>(std::upper_bound(starts.begin(), starts.end(), p) - starts.begin()) - 1;
}

std::size_t editbox::rowend(std::size_t row) const
{
    const std::string &t = edit.value();
    if (row + 1 >= starts.size()) return t.size();
    const std::size_t n = starts[row + 1];
    if (t[n - 1] == '\n') return n - 1;
    return edit.prevcluster(n);       // a soft break: before the space (or glyph) it follows
}

void editbox::relayout(std::size_t lo, std::size_t oldend, std::size_t newend)
{
    const std::string &t = edit.value();
    const Font f = font();
    const std::ptrdiff_t delta = static_cast<std::ptrdiff_t>(newend) - static_cast<std::ptrdiff_t>(oldend);
    const float ww = wrapwidth();
    newstarts.clear();
    newwidths.clear();
    newmarks.clear();

    std::size_t r0, r1;               // old rows that the walk replaces
    std::size_t p;                    // where the walk starts
    float x = 0;
    std::size_t km = 0, sm = 0;       // marks [km, sm) go; those from sm on shift
    bool resynced = false;
    float dx = 0;
    std::size_t limit = NONE;         // old start of the row after r1

    if (ww > 0) {
        // Wrapped: every logical line that the change touches is wrapped again whole.
        p = edit.linestartof(lo);
        r0 = rowof(p);
        const std::size_t le = edit.lineendof(newend);
        const std::size_t oldle = static_cast<std::size_t>(static_cast<std::ptrdiff_t>(le) - delta);
        r1 = rowof(oldle);
        std::size_t rowstart = p, brk = NONE;
        float xb = 0;
        while (p < le) {
            const std::size_t q = std::min(edit.nextcluster(p), le);
            float a = 0;
            char32_t first = 0;
            for (std::size_t i = p; i < q;) {
                std::size_t len;
                const char32_t cp = editor::decode(t, i, &len);
                if (i == p) first = cp;
                a += advance(cp, f);
                i += len;
            }
            if (first == '\n') {
                newwidths.push_back(x);
                newstarts.push_back(q);
                rowstart = q;
                brk = NONE;
                x = 0;
                p = q;
                continue;
            }
            if (x + a > ww && p > rowstart && !space(first)) {
                // Break after the last space of the row, or before this glyph in a long word.
                const std::size_t cut = brk != NONE && brk > rowstart ? brk : p;
                const float w = cut == p ? x : xb;
                newwidths.push_back(w);
                newstarts.push_back(cut);
                rowstart = cut;
                x -= w;
                brk = NONE;
                continue;             // this glyph again, on the new row
            }
            x += a;
            if (space(first)) {
                brk = q;
                xb = x;
            }
            p = q;
        }
        newwidths.push_back(x);
        km = sm = marks.size();
    } else {
        r0 = rowof(lo);
        r1 = rowof(oldend);
        km = static_cast<std::size_t>(std::upper_bound(marks.begin(), marks.end(), lo,
                                                       [](std::size_t v, const mark &m) { return v < m.at; }) -
                                      marks.begin());
        const std::size_t from = std::max(lo + 1, oldend);
        sm = static_cast<std::size_t>(std::lower_bound(marks.begin(), marks.end(), from,
                                                       [](const mark &m, std::size_t v) { return m.at < v; }) -
                                      marks.begin());
        sm = std::max(sm, km);
        p = starts[r0];
        if (km > 0 && marks[km - 1].at >= starts[r0]) {
            p = marks[km - 1].at;
            x = marks[km - 1].x;
        }
        if (r1 + 1 < starts.size()) limit = starts[r1 + 1];
        // The first old mark after the change, on the row the change ends in: there the old
        // layout holds again, shifted by the change in width.
        std::size_t resync = NONE;
        float resyncx = 0;
        if (sm < marks.size() && marks[sm].at < limit) {
            resync = static_cast<std::size_t>(static_cast<std::ptrdiff_t>(marks[sm].at) + delta);
            resyncx = marks[sm].x;
        }
        std::size_t last = p;         // the last row start or mark
        while (p < t.size()) {
            if (p >= newend && (p == resync || t[p] == '\n')) break;
            std::size_t len;
            const char32_t cp = editor::decode(t, p, &len);
            if (cp == '\n') {
                newwidths.push_back(x);
                newstarts.push_back(p + 1);
                x = 0;
                p += 1;
                last = p;
                continue;
            }
            // A new mark, unless the old one ahead is near enough to serve (else every typed
            // character would add one).
            if (p - last >= MARKSTEP && (resync == NONE || resync - p >= MARKSTEP) && edit.clusterboundary(p)) {
                newmarks.push_back(mark{p, x});
                last = p;
            }
            x += advance(cp, f);
            p += len;
        }
        if (p == resync && resync != NONE) {
            resynced = true;
            dx = x - resyncx;
            newwidths.push_back(widths[r1] + dx);
        } else {
            newwidths.push_back(x);
        }
    }

    // Rows: [r0, r1] give way to the new ones; later starts shift.
    bool narrower = false;
    for (std::size_t r = r0; r <= r1; r++) narrower |= widths[r] >= widest;
    starts.erase(starts.begin() + static_cast<std::ptrdiff_t>(r0 + 1), starts.begin() + static_cast<std::ptrdiff_t>(r1 + 1));
    starts.insert(starts.begin() + static_cast<std::ptrdiff_t>(r0 + 1), newstarts.begin(), newstarts.end());
    for (std::size_t r = r0 + 1 + newstarts.size(); r < starts.size(); r++)
        starts[r] = static_cast<std::size_t>(static_cast<std::ptrdiff_t>(starts[r]) + delta);
    widths.erase(widths.begin() + static_cast<std::ptrdiff_t>(r0), widths.begin() + static_cast<std::ptrdiff_t>(r1 + 1));
    widths.insert(widths.begin() + static_cast<std::ptrdiff_t>(r0), newwidths.begin(), newwidths.end());
    // Marks: those of the change go, the new ones come, later ones shift; on the row the change
    // ends in, their x moves by the change in width.
    if (ww <= 0) {
        marks.erase(marks.begin() + static_cast<std::ptrdiff_t>(km), marks.begin() + static_cast<std::ptrdiff_t>(sm));
        marks.insert(marks.begin() + static_cast<std::ptrdiff_t>(km), newmarks.begin(), newmarks.end());
        for (std::size_t i = km + newmarks.size(); i < marks.size(); i++) {
            if (resynced && marks[i].at < limit) marks[i].x += dx;
            marks[i].at = static_cast<std::size_t>(static_cast<std::ptrdiff_t>(marks[i].at) + delta);
        }
    } else {
        marks.clear();
    }
    float most = 0;
    for (float w : newwidths) most = std::max(most, w);
    if (narrower && most < widest) {
        widest = 0;
        for (float w : widths) widest = std::max(widest, w);
    } else {
        widest = std::max(widest, most);
    }
}

float editbox::xat(std::size_t p)
{
    const std::string &t = edit.value();
    const Font f = font();
    p = std::min(p, t.size());
    const std::size_t row = rowof(p);
    std::size_t q = starts[row];
    float x = 0;
    auto m = std::upper_bound(marks.begin(), marks.end(), p, [](std::size_t v, const mark &k) { return v < k.at; });
    if (m != marks.begin() && (m - 1)->at >= q) {
        q = (m - 1)->at;
        x = (m - 1)->x;
    }
    while (q < p) {
        std::size_t len;
        const char32_t cp = editor::decode(t, q, &len);
        if (cp == '\n') break;
        x += advance(cp, f);
        q += len;
    }
    return x;
}

std::size_t editbox::nearest(std::size_t row, float x)
{
    const std::string &t = edit.value();
    const Font f = font();
    const std::size_t s = starts[row], e = rowend(row);
    // Start from the last mark of the row left of x.
    std::size_t p = s;
    float at = 0;
    auto m0 = std::upper_bound(marks.begin(), marks.end(), s, [](std::size_t v, const mark &k) { return v < k.at; });
    auto m1 = std::lower_bound(m0, marks.end(), e, [](const mark &k, std::size_t v) { return k.at < v; });
    auto m = std::upper_bound(m0, m1, x, [](float v, const mark &k) { return v < k.x; });
    if (m != m0) {
        p = (m - 1)->at;
        at = (m - 1)->x;
    }
    while (p < e) {
        const std::size_t q = std::min(edit.nextcluster(p), e);
        float a = 0;
        for (std::size_t i = p; i < q;) {
            std::size_t len;
            a += advance(editor::decode(t, i, &len), f);
            i += len;
        }
        if (x < at + a * 0.5f) break;
        at += a;
        p = q;
    }
    return p;
}

std::size_t editbox::rows()
{
    catchup();
    return starts.size();
}

float editbox::contentheight()
{
    return edit.multiline ? static_cast<float>(starts.size()) * lineheight() : fontsize();
}

float editbox::contentwidth() { return wrapwidth() > 0 ? 0 : widest; }

//------------------------------------------------------------------------------------
// Geometry
//------------------------------------------------------------------------------------

Vector2 editbox::caretpos(std::size_t p)
{
    catchup();
    const Rectangle in = inner();
    const float top = edit.multiline ? in.y : in.y + (in.height - fontsize()) * 0.5f;
    const float x = in.x + xat(p) - scroll.x;
    const float y = top + static_cast<float>(rowof(std::min(p, edit.value().size()))) * lineheight() - scroll.y;
    return Vector2{x, y};
}

std::size_t editbox::hit(Vector2 p)
{
    catchup();
    const Rectangle in = inner();
    std::size_t row = 0;
    if (edit.multiline) {
        // Below the last line is the end of the text, as in a browser's text area.
        const float r = std::floor((p.y - in.y + scroll.y) / lineheight());
        if (std::isfinite(r) && r >= static_cast<float>(starts.size())) return edit.value().size();
        row = std::isfinite(r) && r > 0 ? static_cast<std::size_t>(r) : 0;
    }
    return nearest(row, p.x - (in.x - scroll.x));
}

void editbox::clampscroll()
{
    const Rectangle in = inner();
    const float mx = std::max(0.0f, contentwidth() - in.width);
    const float my = edit.multiline ? std::max(0.0f, contentheight() - in.height) : 0.0f;
    scroll.x = std::isfinite(scroll.x) ? std::clamp(scroll.x, 0.0f, mx) : 0.0f;
    scroll.y = std::isfinite(scroll.y) ? std::clamp(scroll.y, 0.0f, my) : 0.0f;
}

void editbox::keepcaretvisible()
{
    const Rectangle in = inner();
    const std::size_t p = edit.caret();
    const float cx = xat(p);
    if (cx - scroll.x > in.width) scroll.x = cx - in.width;
    if (cx - CARETWIDTH < scroll.x) scroll.x = cx - CARETWIDTH;
    if (edit.multiline) {
        const float cy = static_cast<float>(rowof(p)) * lineheight();
        if (cy + lineheight() > scroll.y + in.height) scroll.y = cy + lineheight() - in.height;
        if (cy < scroll.y) scroll.y = cy;
    }
    clampscroll();
}

// The scroll bars that show, over the right and bottom edges inside the outline; false: none.
bool editbox::bars(Rectangle *v, Rectangle *vthumb, Rectangle *h, Rectangle *hthumb)
{
    *v = *vthumb = *h = *hthumb = Rectangle{0, 0, 0, 0};
    if (!edit.multiline) return false;
    const Rectangle in = inner();
    const float ch = contentheight(), cw = contentwidth();
    const bool showv = ch > in.height, showh = cw > in.width;
    if (!showv && !showh) return false;
    const float x0 = pos.x + 1, y0 = pos.y + 1, x1 = pos.x + size.x - 1, y1 = pos.y + size.y - 1;
    if (showv) {
        *v = Rectangle{x1 - BAR, y0, BAR, std::max(0.0f, y1 - y0 - (showh ? BAR : 0))};
        const float len = std::min(v->height, std::max(THUMBMIN, v->height * in.height / ch));
        const float range = ch - in.height;
        *vthumb = Rectangle{v->x, v->y + (v->height - len) * (range > 0 ? scroll.y / range : 0), BAR, len};
    }
    if (showh) {
        *h = Rectangle{x0, y1 - BAR, std::max(0.0f, x1 - x0 - (showv ? BAR : 0)), BAR};
        const float len = std::min(h->width, std::max(THUMBMIN, h->width * in.width / cw));
        const float range = cw - in.width;
        *hthumb = Rectangle{h->x + (h->width - len) * (range > 0 ? scroll.x / range : 0), h->y, len, BAR};
    }
    return true;
}

void editbox::dragbar(Vector2 mouse)
{
    Rectangle v, vt, h, ht;
    bars(&v, &vt, &h, &ht);
    const Rectangle in = inner();
    if (dragging == dragkind::vbar && v.height > vt.height) {
        const float t = (mouse.y - grab - v.y) / (v.height - vt.height);
        scroll.y = t * (contentheight() - in.height);
    } else if (dragging == dragkind::hbar && h.width > ht.width) {
        const float t = (mouse.x - grab - h.x) / (h.width - ht.width);
        scroll.x = t * (contentwidth() - in.width);
    }
    clampscroll();
}

//------------------------------------------------------------------------------------
// Input
//------------------------------------------------------------------------------------

void editbox::copy() const
{
    if (!edit.hasselection() || password) return;
    const std::string s(edit.selection());
    SetClipboardText(s.c_str());
}

void editbox::vertical(long lines, bool extend)
{
    const std::string &t = edit.value();
    const std::size_t here = edit.caret();
    // The column holds while the caret stays where the last vertical move left it.
    if (goalx < 0 || goalcaret != here || goalversion != edit.version()) goalx = xat(here);
    const long row = static_cast<long>(rowof(here)) + lines;
    const long last = static_cast<long>(starts.size()) - 1;
    // Up on the first line goes to the start of the text, Down on the last to its end.
    if (row < 0) edit.setcaret(0, extend);
    else if (row > last) edit.setcaret(t.size(), extend);
    else edit.setcaret(nearest(static_cast<std::size_t>(row), goalx), extend);
    goalcaret = edit.caret();
    goalversion = edit.version();
}

bool editbox::keys(bool ctrl, bool shift)
{
    catchup();                        // the characters typed in this frame came first
    bool changed = false;
    const bool multi = edit.multiline;
    const bool word = ctrl && !password;
    const bool rowwise = wrapwidth() > 0;
    if (struckkey(KEY_LEFT)) {
        if (ctrl && password) edit.textstart(shift);
        else edit.left(word, shift);
    }
    if (struckkey(KEY_RIGHT)) {
        if (ctrl && password) edit.textend(shift);
        else edit.right(word, shift);
    }
    if (struckkey(KEY_HOME)) {
        if (ctrl || !multi) edit.textstart(shift);
        else if (rowwise) edit.setcaret(starts[rowof(edit.caret())], shift);
        else edit.linestart(shift);
    }
    if (struckkey(KEY_END)) {
        if (ctrl || !multi) edit.textend(shift);
        else if (rowwise) edit.setcaret(rowend(rowof(edit.caret())), shift);
        else edit.lineend(shift);
    }
    if (multi) {
        const long page = std::max(1, toint(inner().height / lineheight()));
        const long by = (struckkey(KEY_DOWN) ? 1 : 0) - (struckkey(KEY_UP) ? 1 : 0) + (struckkey(KEY_PAGE_DOWN) ? page : 0) -
                        (struckkey(KEY_PAGE_UP) ? page : 0);
        if (by != 0) vertical(by, shift);
    }
    if (struckkey(KEY_BACKSPACE)) {
        if (ctrl && password && !edit.hasselection()) edit.setcaret(0, true);
        changed |= edit.backspace(word);
    }
    if (struckkey(KEY_DELETE)) {
        if (ctrl && password && !edit.hasselection()) edit.setcaret(edit.value().size(), true);
        changed |= edit.del(word);
    }
    if (ctrl) {
        if (IsKeyPressed(KEY_A)) edit.selectall();
        if (IsKeyPressed(KEY_C)) copy();
        if (IsKeyPressed(KEY_X) && !password) {
            copy();
            changed |= edit.erase();
        }
        if (struckkey(KEY_V)) {
            const char *clip = GetClipboardText();
            if (clip) changed |= edit.insert(clip);
        }
        if (struckkey(KEY_Z)) changed |= shift ? edit.redo() : edit.undo();
        if (struckkey(KEY_Y)) changed |= edit.redo();
    }
    if (struckkey(KEY_ENTER) || struckkey(KEY_KP_ENTER)) {
        if (multi) changed |= edit.type('\n');
        else if (!edit.readonly) submit();
    }
    if (IsKeyPressed(KEY_ESCAPE)) {
        focused = false;              // leave the box; its text and selection stay
        dragging = dragkind::none;
    }
    return changed;
}

void editbox::wheel(Vector2 mouse, bool shift)
{
    if (!CheckCollisionPointRec(mouse, Rectangle{pos.x, pos.y, size.x, size.y})) return;
    const Vector2 w = GetMouseWheelMoveV();
    float across = w.x, down = -w.y;
    if (shift && across == 0) {
        across = -w.y;
        down = 0;
    }
    // Text that does not fit the way it turns takes the wheel from the scroll boxes around it.
    const Rectangle in = inner();
    const bool room = (down != 0 && edit.multiline && contentheight() > in.height) ||
                      (across != 0 && contentwidth() > in.width);
    if (!room || container::wheeltaken()) return;
    container::takewheel();
    const float step = WHEELLINES * lineheight();
    if (edit.multiline) scroll.y += down * step;
    scroll.x += across * step;
    clampscroll();
}

void editbox::input()
{
    const Vector2 mouse = GetMousePosition();
    const bool shift = IsKeyDown(KEY_LEFT_SHIFT) || IsKeyDown(KEY_RIGHT_SHIFT);
    const bool ctrl = IsKeyDown(KEY_LEFT_CONTROL) || IsKeyDown(KEY_RIGHT_CONTROL);
    bool changed = false;

    if (IsMouseButtonPressed(MOUSE_BUTTON_LEFT)) {
        if (CheckCollisionPointRec(mouse, Rectangle{pos.x, pos.y, size.x, size.y})) {
            if (!focused) activity = GetTime();
            focused = true;
            Rectangle v, vt, h, ht;
            bars(&v, &vt, &h, &ht);
            if (CheckCollisionPointRec(mouse, v) || CheckCollisionPointRec(mouse, h)) {
                // On a bar: take the thumb where it was pressed, or bring its middle here.
                const bool vertical = CheckCollisionPointRec(mouse, v);
                const Rectangle thumb = vertical ? vt : ht;
                dragging = vertical ? dragkind::vbar : dragkind::hbar;
                if (CheckCollisionPointRec(mouse, thumb)) grab = vertical ? mouse.y - thumb.y : mouse.x - thumb.x;
                else grab = (vertical ? thumb.height : thumb.width) * 0.5f;
                dragbar(mouse);
            } else {
                const std::size_t at = hit(mouse);
                const double now = GetTime();
                const bool again = lastclick >= 0 && now - lastclick <= DOUBLECLICK &&
                                   std::fabs(mouse.x - lastclickat.x) <= DOUBLECLICKSLOP &&
                                   std::fabs(mouse.y - lastclickat.y) <= DOUBLECLICKSLOP;
                clicks = again ? clicks % 3 + 1 : 1;
                lastclick = now;
                lastclickat = mouse;
                if (clicks == 1) {
                    edit.setcaret(at, shift);
                    dragging = dragkind::chars;
                } else if (clicks == 2 && !password) {
                    edit.wordat(at, &dragfrom, &dragto);
                    edit.select(dragfrom, dragto);
                    dragging = dragkind::words;
                } else {
                    dragfrom = password ? 0 : edit.linestartof(at);
                    dragto = password ? edit.value().size() : edit.lineendof(at);
                    edit.select(dragfrom, dragto);
                    dragging = dragkind::lines;
                }
            }
        } else {
            focused = false;
            dragging = dragkind::none;
        }
    } else if (dragging != dragkind::none) {
        if (!IsMouseButtonDown(MOUSE_BUTTON_LEFT)) {
            dragging = dragkind::none;
        } else if (dragging == dragkind::vbar || dragging == dragkind::hbar) {
            dragbar(mouse);
        } else if (dragging == dragkind::chars) {
            edit.setcaret(hit(mouse), true);
        } else {
            // By words or lines: the first one stays selected whole, the one under the pointer too.
            const std::size_t at = hit(mouse);
            std::size_t a, b;
            if (dragging == dragkind::words) {
                edit.wordat(at, &a, &b);
            } else {
                a = edit.linestartof(at);
                b = edit.lineendof(at);
            }
            if (a < dragfrom) edit.select(dragto, a);
            else edit.select(dragfrom, std::max(b, dragto));
        }
    }

    wheel(mouse, shift);

    if (focused) {
        // With Ctrl held the keys are shortcuts; a character that comes with them is not typed.
        for (int cp = GetCharPressed(); cp > 0; cp = GetCharPressed())
            if (!ctrl) changed |= edit.type(static_cast<char32_t>(cp));
        changed |= keys(ctrl, shift);
    }
    escape.hold(focused);
    if (changed && onchange) onchange();
}

//------------------------------------------------------------------------------------
// Drawing
//------------------------------------------------------------------------------------

void editbox::drawrow(std::size_t row, float y, const Font &f, float left)
{
    const std::string &t = edit.value();
    const Rectangle in = inner();
    const std::size_t s = starts[row], e = rowend(row);
    const float fsz = fontsize();
    // Selection: the selected part of the row, and the line break when it is selected too.
    const std::size_t s0 = edit.selstart(), s1 = edit.selend();
    if (s0 != s1 && s0 <= e && s1 >= s) {
        const float xa = left + xat(std::max(s0, s));
        float xb = left + xat(std::min(s1, e));
        if (s1 > e && e < t.size() && t[e] == '\n') xb += advance(' ', f);
        Color sc = shade(theme->textfieldbg);
        if (!focused) sc.a = static_cast<unsigned char>(sc.a / 2);
        if (xb > xa) DrawRectangleRec(Rectangle{xa, y, xb - xa, fsz}, sc);
    }
    if (e <= s) return;
    // Only the glyphs in view: from the last one that starts left of the view to the first that
    // starts right of it.
    const float viewx = scroll.x - CARETWIDTH;
    std::size_t p = nearest(row, viewx);
    float x = xat(p);
    while (p > s && x > viewx) {
        p = edit.prevcluster(p);
        x = xat(p);
    }
    const float x0 = x;
    scratch.clear();
    const float right = scroll.x + in.width;
    while (p < e && x < right) {
        std::size_t len;
        const char32_t cp = editor::decode(t, p, &len);
        if (password) editor::encode(scratch, static_cast<char32_t>(bulletcp));
        else scratch.append(t, p, len);
        x += advance(cp, f);
        p += len;
    }
    // The rest of the cluster that straddles the edge, so that its marks are drawn with it.
    while (!password && p < e && !edit.clusterboundary(p)) {
        std::size_t len;
        editor::decode(t, p, &len);
        scratch.append(t, p, len);
        p += len;
    }
    DrawTextEx(f, scratch.c_str(), Vector2{left + x0, y}, fsz, letterspacing(), shade(theme->text));
}

void editbox::draw()
{
    catchup();
    if (disabled) focused = false;    // lets go of the focus
    if (inert()) {
        dragging = dragkind::none;    // and of a drag, as while locked
        escape.hold(focused);         // locked, a focused box keeps the exit key lifted
    } else {
        input();
    }
    catchup();
    if (edit.caret() != seencaret || edit.version() != seenversion) {
        keepcaretvisible();
        seencaret = edit.caret();
        seenversion = edit.version();
        activity = GetTime();
    } else {
        clampscroll();                // the box or its text may have changed size
    }

    const Font f = font();
    const Rectangle box{pos.x, pos.y, size.x, size.y};
    const Rectangle in = inner();
    const std::string &t = edit.value();
    const float fsz = fontsize(), lh = lineheight();
    c = shade(theme->background);
    DrawRectangleRec(box, c);
    DrawRectangleLinesEx(box, 1, shade(focused ? theme->buttonborder[1] : theme->border));

    // Clip only when something could reach past the text area.
    const float top = edit.multiline ? in.y : in.y + (in.height - fsz) * 0.5f;
    const float left = in.x - scroll.x;
    const bool showplaceholder = t.empty() && !placeholder.empty();
    bool clip = contentwidth() > in.width || contentheight() > in.height || scroll.x > 0 || scroll.y > 0;
    if (showplaceholder && !clip) clip = MeasureTextEx(f, placeholder.c_str(), fsz, letterspacing()).x > in.width;
    if (clip) {
        // From the caret's room left of the text; y + height and x + width within int.
        const float cx = std::max(pos.x, in.x - CARETWIDTH);
        const int x = toint(cx), y = toint(in.y);
        const long long w = toint(in.width + (in.x - cx)), h = toint(in.height);
        BeginScissorMode(x, y, static_cast<int>(std::min<long long>(w, static_cast<long long>(INT_MAX) - std::max(x, 0))),
                         static_cast<int>(std::min<long long>(h, static_cast<long long>(INT_MAX) - std::max(y, 0))));
    }
    if (showplaceholder) {
        DrawTextEx(f, placeholder.c_str(), Vector2{left, top}, fsz, letterspacing(), shade(placeholdercolor(*theme)));
    }
    // The rows in view.
    const std::size_t count = starts.size();
    std::size_t first = 0, last = count;
    if (edit.multiline && lh > 0) {
        const float a = std::floor(scroll.y / lh), b = std::ceil((scroll.y + in.height) / lh);
        first = std::isfinite(a) && a > 0 ? std::min(count, static_cast<std::size_t>(std::min(a, 1e15f))) : 0;
        last = std::isfinite(b) ? std::min(count, static_cast<std::size_t>(std::clamp(b + 1, 0.0f, 1e15f))) : count;
    }
    for (std::size_t r = first; r < last; r++)
        drawrow(r, top + static_cast<float>(r) * lh - scroll.y, f, left);
    const bool shown = blink <= 0 || steadytime() || std::fmod(GetTime() - activity, 2.0 * blink) < blink;
    if (focused && !edit.readonly && shown) {
        // In the gap before the next glyph, not over its first column.
        const Vector2 cp = caretpos(edit.caret());
        DrawRectangleRec(Rectangle{std::max(cp.x - CARETWIDTH, pos.x), cp.y, CARETWIDTH, fsz}, theme->text);
    }
    if (clip) EndScissorMode();
    Rectangle v, vt, h, ht;
    if (bars(&v, &vt, &h, &ht)) {
        if (vt.height > 0) DrawRectangleRec(vt, shade(theme->border));
        if (ht.width > 0) DrawRectangleRec(ht, shade(theme->border));
    }
}

} // namespace vellix::nodes::twod
