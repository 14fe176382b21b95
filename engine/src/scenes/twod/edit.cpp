// editbox, lineedit, textedit: input every frame, then box, text, selection and caret
#include <vellix/scenes/twod/edit.hpp>
#include <vellix/scenes/themes.hpp>
#include <vellix/toint.hpp>

#include <algorithm>
#include <cmath>

namespace vellix::nodes::twod {

namespace {

constexpr double DOUBLECLICK = 0.4;   // seconds between the presses of a double click
constexpr float DOUBLECLICKSLOP = 4;  // pixels the pointer may move between them
constexpr float CARETWIDTH = 2;

bool struck(int key) { return IsKeyPressed(key) || IsKeyPressedRepeat(key); }

} // namespace

editbox::editbox(Texture2D *texture, vellix::theme *theme, float x, float y, float w, float h, float fsize,
                 const std::string &initial, bool multiline)
{
    pos = {x, y};
    size = {w, h};
    this->texture = texture;
    this->theme = theme;
    c = theme ? theme->background : Color{0, 0, 0, 0};
    fs = fsize;
    edit.multiline = multiline;
    edit.settext(initial);
}

Font editbox::font() const
{
    return drawnfont(theme->font);
}

float editbox::advance(char32_t cp, const Font &f) const
{
    // As DrawTextEx steps from glyph to glyph, so that the caret meets the drawn letters.
    if (!f.glyphs || !f.recs || f.baseSize <= 0) return 0;
    const int i = GetGlyphIndex(f, static_cast<int>(cp));
    if (i < 0 || i >= f.glyphCount) return 0;
    const float scale = fs / static_cast<float>(f.baseSize);
    const float adv = f.glyphs[i].advanceX != 0 ? static_cast<float>(f.glyphs[i].advanceX) : f.recs[i].width;
    return adv * scale + spacing;
}

float editbox::xof(std::size_t from, std::size_t to, const Font &f) const
{
    const std::string &t = edit.value();
    float x = 0;
    for (std::size_t i = from; i < to && i < t.size();) {
        std::size_t len;
        const char32_t cp = editor::decode(t, i, &len);
        if (cp == '\n') break;
        x += advance(cp, f);
        i += len;
    }
    return x;
}

Rectangle editbox::inner() const
{
    return Rectangle{pos.x + padding, pos.y + padding, std::max(0.0f, size.x - 2 * padding),
                     std::max(0.0f, size.y - 2 * padding)};
}

namespace {

// Index of the line that holds pos, counting line feeds before it.
std::size_t lineof(const std::string &t, std::size_t pos)
{
    return static_cast<std::size_t>(std::count(t.begin(), t.begin() + static_cast<std::ptrdiff_t>(std::min(pos, t.size())), '\n'));
}

} // namespace

Vector2 editbox::caretpos(std::size_t p) const
{
    const Font f = font();
    const Rectangle in = inner();
    const float top = edit.multiline ? in.y : pos.y + (size.y - fs) * 0.5f;
    const float x = in.x + xof(edit.linestartof(p), p, f) - scroll.x;
    const float y = top + static_cast<float>(lineof(edit.value(), p)) * lineheight() - scroll.y;
    return Vector2{x, y};
}

std::size_t editbox::hit(Vector2 p) const
{
    const std::string &t = edit.value();
    const Font f = font();
    const Rectangle in = inner();
    std::size_t start = 0;
    if (edit.multiline) {
        // Below the last line is the end of the text, as in a browser's text area.
        const float row = std::floor((p.y - in.y + scroll.y) / lineheight());
        const long want = std::isfinite(row) ? static_cast<long>(std::clamp(row, 0.0f, 1e9f)) : 0;
        for (long l = 0; l < want; l++) {
            const std::size_t nl = t.find('\n', start);
            if (nl == std::string::npos) return t.size();
            start = nl + 1;
        }
    }
    return nearest(start, p.x - (in.x - scroll.x), f);
}

std::size_t editbox::nearest(std::size_t start, float x, const Font &f) const
{
    const std::string &t = edit.value();
    float at = 0;
    std::size_t p = start;
    while (p < t.size()) {
        std::size_t len;
        const char32_t cp = editor::decode(t, p, &len);
        if (cp == '\n') break;
        const float a = advance(cp, f);
        if (x < at + a * 0.5f) break;
        at += a;
        p += len;
    }
    return p;
}

void editbox::copy() const
{
    if (!edit.hasselection()) return;
    const std::string s(edit.selection());
    SetClipboardText(s.c_str());
}

void editbox::vertical(int lines, bool extend)
{
    const std::string &t = edit.value();
    const Font f = font();
    const std::size_t here = edit.caret();
    if (goalx < 0) goalx = xof(edit.linestartof(here), here, f);
    // Up on the first line goes to the start of the text, Down on the last to its end.
    const long line = static_cast<long>(lineof(t, here)) + lines;
    const long last = static_cast<long>(lineof(t, t.size()));
    if (line < 0 || line > last) return edit.setcaret(line < 0 ? 0 : t.size(), extend);
    std::size_t start = 0;
    for (long l = 0; l < line; l++) start = t.find('\n', start) + 1;
    edit.setcaret(nearest(start, goalx, f), extend);
}

bool editbox::keys(bool ctrl, bool shift)
{
    bool changed = false;
    const bool multi = edit.multiline;
    const float keep = goalx;
    goalx = -1;
    if (struck(KEY_LEFT)) edit.left(ctrl, shift);
    if (struck(KEY_RIGHT)) edit.right(ctrl, shift);
    if (struck(KEY_HOME)) {
        if (ctrl || !multi) edit.textstart(shift);
        else edit.linestart(shift);
    }
    if (struck(KEY_END)) {
        if (ctrl || !multi) edit.textend(shift);
        else edit.lineend(shift);
    }
    if (multi) {
        const int page = std::max(1, static_cast<int>(inner().height / lineheight()));
        const int rows = (struck(KEY_DOWN) ? 1 : 0) - (struck(KEY_UP) ? 1 : 0) +
                         (struck(KEY_PAGE_DOWN) ? page : 0) - (struck(KEY_PAGE_UP) ? page : 0);
        if (rows != 0) {
            goalx = keep;
            vertical(rows, shift);
        }
    }
    if (struck(KEY_BACKSPACE)) changed |= edit.backspace(ctrl);
    if (struck(KEY_DELETE)) changed |= edit.del(ctrl);
    if (ctrl) {
        if (IsKeyPressed(KEY_A)) edit.selectall();
        if (IsKeyPressed(KEY_C)) copy();
        if (IsKeyPressed(KEY_X)) {
            copy();
            changed |= edit.erase();
        }
        if (struck(KEY_V)) {
            const char *clip = GetClipboardText();
            if (clip) changed |= edit.insert(clip);
        }
        if (struck(KEY_Z)) changed |= shift ? edit.redo() : edit.undo();
        if (struck(KEY_Y)) changed |= edit.redo();
    }
    if (struck(KEY_ENTER) || struck(KEY_KP_ENTER)) {
        if (multi) changed |= edit.type('\n');
        else submit();
    }
    return changed;
}

void editbox::input()
{
    const Vector2 mouse = GetMousePosition();
    const bool shift = IsKeyDown(KEY_LEFT_SHIFT) || IsKeyDown(KEY_RIGHT_SHIFT);
    const bool ctrl = IsKeyDown(KEY_LEFT_CONTROL) || IsKeyDown(KEY_RIGHT_CONTROL);
    bool changed = false;

    if (IsMouseButtonPressed(MOUSE_BUTTON_LEFT)) {
        if (CheckCollisionPointRec(mouse, Rectangle{pos.x, pos.y, size.x, size.y})) {
            focused = true;
            goalx = -1;
            const std::size_t at = hit(mouse);
            const double now = GetTime();
            const bool twice = lastclick >= 0 && now - lastclick <= DOUBLECLICK &&
                               std::fabs(mouse.x - lastclickat.x) <= DOUBLECLICKSLOP &&
                               std::fabs(mouse.y - lastclickat.y) <= DOUBLECLICKSLOP;
            if (twice) {
                edit.selectword(at);
                dragging = false;
                lastclick = -1;
            } else {
                edit.setcaret(at, shift);
                dragging = true;
                lastclick = now;
                lastclickat = mouse;
            }
        } else {
            focused = false;
            dragging = false;
        }
    } else if (dragging) {
        if (IsMouseButtonDown(MOUSE_BUTTON_LEFT)) edit.setcaret(hit(mouse), true);
        else dragging = false;
    }

    if (focused) {
        // With Ctrl held the keys are shortcuts; a character that comes with them is not typed.
        for (int cp = GetCharPressed(); cp > 0; cp = GetCharPressed())
            if (!ctrl) changed |= edit.type(static_cast<char32_t>(cp));
        changed |= keys(ctrl, shift);
    }
    if (changed && onchange) onchange();
}

void editbox::keepcaretvisible()
{
    const Font f = font();
    const Rectangle in = inner();
    const std::string &t = edit.value();
    const std::size_t p = edit.caret();
    const std::size_t ls = edit.linestartof(p);
    const float cx = xof(ls, p, f);
    const float room = std::max(0.0f, in.width - CARETWIDTH);
    if (!edit.multiline) {
        // Never scrolled further than the text needs.
        const float full = xof(0, t.size(), f);
        scroll.x = std::min(scroll.x, std::max(0.0f, full - room));
    }
    if (cx - scroll.x > room) scroll.x = cx - room;
    if (cx < scroll.x) scroll.x = cx;
    scroll.x = std::max(0.0f, scroll.x);
    if (edit.multiline) {
        const float cy = static_cast<float>(lineof(t, p)) * lineheight();
        if (cy + lineheight() > scroll.y + in.height) scroll.y = cy + lineheight() - in.height;
        if (cy < scroll.y) scroll.y = cy;
        scroll.y = std::max(0.0f, scroll.y);
    }
}

void editbox::draw()
{
    input();
    keepcaretvisible();

    const Font f = font();
    const Rectangle box{pos.x, pos.y, size.x, size.y};
    const Rectangle in = inner();
    const std::string &t = edit.value();
    c = theme->background;
    DrawRectangleRec(box, c);
    DrawRectangleLinesEx(box, 1, focused ? theme->buttonborder[1] : theme->border);

    BeginScissorMode(toint(in.x), toint(in.y), toint(in.width), toint(in.height));
    const float top = edit.multiline ? in.y : pos.y + (size.y - fs) * 0.5f;
    const float left = in.x - scroll.x;
    if (t.empty() && !placeholder.empty()) {
        Color pc = theme->text;
        pc.a = static_cast<unsigned char>(pc.a / 2);
        DrawTextEx(f, placeholder.c_str(), Vector2{left, top}, fs, spacing, pc);
    }
    // Line by line, only those in view.
    const std::size_t s0 = edit.selstart(), s1 = edit.selend();
    std::size_t start = 0;
    for (std::size_t line = 0; start <= t.size(); line++) {
        std::size_t end = t.find('\n', start);
        if (end == std::string::npos) end = t.size();
        const float y = top + static_cast<float>(line) * lineheight() - scroll.y;
        if (y > in.y + in.height) break;
        if (y + lineheight() >= in.y) {
            if (s0 != s1 && s0 <= end && s1 >= start) {
                const std::size_t a = std::max(s0, start), b = std::min(s1, end);
                const float xa = left + xof(start, a, f);
                float xb = left + xof(start, b, f);
                if (s1 > end) xb += advance(' ', f);   // the selected line break
                if (xb > xa) DrawRectangleRec(Rectangle{xa, y, xb - xa, fs}, theme->textfieldbg);
            }
            if (end > start) {
                scratch.assign(t, start, end - start);
                DrawTextEx(f, scratch.c_str(), Vector2{left, y}, fs, spacing, theme->text);
            }
        }
        if (end == t.size()) break;
        start = end + 1;
    }
    if (focused) {
        const Vector2 cp = caretpos(edit.caret());
        DrawRectangleRec(Rectangle{cp.x, cp.y, CARETWIDTH, fs}, theme->text);
    }
    EndScissorMode();
}

} // namespace vellix::nodes::twod
