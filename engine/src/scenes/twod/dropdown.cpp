// dropdown: pointer, wheel, keys and type-ahead, then the box and the scrolling list
#include <vellix/scenes/twod/container.hpp>
#include <vellix/scenes/twod/dropdown.hpp>
#include <vellix/scenes/twod/icon.hpp>
#include <vellix/toint.hpp>

#include <algorithm>
#include <cmath>

namespace vellix::nodes::twod {

namespace {

constexpr double TYPEAHEAD = 1.0;   // seconds after which typing starts a new prefix
constexpr float BARWIDTH = 6.0f;

// Only ASCII letters change. Bytes of longer UTF-8 sequences pass through, so text can be compared
// byte by byte.
char lower(char ch) { return ch >= 'A' && ch <= 'Z' ? static_cast<char>(ch - 'A' + 'a') : ch; }

// The prefix is n bytes with no terminator, as type-ahead keeps it.
bool beginswith(const std::string &s, const char *prefix, std::size_t n)
{
    if (s.size() < n) return false;
    for (std::size_t i = 0; i < n; i++)
        if (lower(s[i]) != lower(prefix[i])) return false;
    return true;
}

// UTF-8 of one code point into out; its length, 0 when it is not one.
std::size_t encode(int cp, char *out)
{
    // out needs room for 4 bytes. The ranges choose the length: 0xE9 is below 0x800 and becomes
    // the two bytes C3 A9.
    if (cp < 0) return 0;
    if (cp < 0x80) {
        out[0] = static_cast<char>(cp);
        return 1;
    }
    if (cp < 0x800) {
        out[0] = static_cast<char>(0xC0 | (cp >> 6));
        out[1] = static_cast<char>(0x80 | (cp & 0x3F));
        return 2;
    }
    if (cp < 0x10000) {
        // Surrogates are not characters on their own and have no UTF-8 form.
        if (cp >= 0xD800 && cp < 0xE000) return 0;
        out[0] = static_cast<char>(0xE0 | (cp >> 12));
        out[1] = static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        out[2] = static_cast<char>(0x80 | (cp & 0x3F));
        return 3;
    }
    if (cp > 0x10FFFF) return 0;
    out[0] = static_cast<char>(0xF0 | (cp >> 18));
    out[1] = static_cast<char>(0x80 | ((cp >> 12) & 0x3F));
    out[2] = static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
    out[3] = static_cast<char>(0x80 | (cp & 0x3F));
    return 4;
}

} // namespace

dropdown::dropdown(Texture2D *tex, vellix::theme *look, float x, float y, float w, float h,
                   std::vector<std::string> items, float fontsize, int chosen)
{
    place(tex, look, x, y, w, h);
    options = std::move(items);
    fs = fontsize;
    selected = inrange(chosen, options.size());
}

std::size_t dropdown::shown() const
{
    // With rows at 6, ten options give 6, three give 3 and none give 0.
    return std::min(options.size(), static_cast<std::size_t>(std::max(rows, 1)));
}

Rectangle dropdown::row(std::size_t k) const
{
    const float h = size.y > 0 ? size.y : 0.0f;
    // k + 1 because the box itself takes the first place: a box 30 high at y 100 has row 0 at 130
    // and row 2 at 190.
    return Rectangle{pos.x, pos.y + h * static_cast<float>(k + 1), std::max(0.0f, size.x), h};
}

Rectangle dropdown::listarea() const
{
    const Rectangle top = row(0);
    return Rectangle{top.x, top.y, top.width, top.height * static_cast<float>(shown())};
}

int dropdown::optionat(Vector2 p) const
{
    // A closed list has no option under any point, which lets mouse() ask without checking first.
    if (!opened || !CheckCollisionPointRec(p, listarea())) return -1;
    for (std::size_t k = 0; k < shown(); k++)
        if (CheckCollisionPointRec(p, row(k)) && first + k < options.size()) return static_cast<int>(first + k);
    return -1;
}

void dropdown::open()
{
    if (options.empty()) return;
    opened = true;
    // The highlight starts on the selection, and the view is then scrolled to it.
    hot = selected;
    keepinview();
    escape.hold(true);              // now, before the poll that may bring an Escape
}

void dropdown::choose(int i)
{
    // Picking the current option again is no change, so onchange is not called.
    if (i == selected) return;
    selected = i;
    if (onchange) onchange();
}

int dropdown::step(int from, int by) const
{
    const int last = static_cast<int>(std::min<std::size_t>(options.size(), 0x7fffffff)) - 1;
    if (last < 0) return -1;
    // From no option, a step down lands on the first and a step up on the last. Home and End use
    // this by passing -1.
    if (from < 0) return by > 0 ? 0 : last;
    // Summed in a wider type so that it cannot overflow, then held at the ends: with 10 options, 8
    // plus 6 gives 9.
    const long long to = static_cast<long long>(from) + by;
    return static_cast<int>(std::clamp<long long>(to, 0, last));
}

void dropdown::clampview()
{
    const std::size_t n = shown();
    // Keeps the last page full when options go away: with 8 left and 6 rows, a first of 10 becomes
    // 2.
    first = options.size() <= n ? 0 : std::min(first, options.size() - n);
}

void dropdown::keepinview()
{
    // Clamped first, then scrolled no further than needed: with 6 rows and first at 0, a highlight
    // on 7 moves first to 2, leaving it in the bottom row.
    clampview();
    if (hot < 0) return;
    const auto h = static_cast<std::size_t>(hot), n = shown();
    if (h < first) first = h;
    if (h >= first + n) first = h - n + 1;
}

void dropdown::mouse()
{
    const Vector2 m = GetMousePosition();
    // A pointer at rest must not take the highlight back from the keys. The position is stored
    // while closed too, so opening the list beneath a still pointer keeps the selection
    // highlighted.
    const bool moved = m.x != lastmouse.x || m.y != lastmouse.y;
    lastmouse = m;
    if (opened) {
        const float wheel = GetMouseWheelMove();
        // A list that fits leaves the wheel to the scroll box around it.
        if (wheel != 0 && CheckCollisionPointRec(m, listarea()) && options.size() > shown() &&
            !container::wheeltaken()) {
            container::takewheel();     // not the scroll box around it too
            const long long most = static_cast<long long>(options.size() - shown());
            // A notch up shows earlier options; a fast turn reports more than one notch.
            const long long notches = std::max(1, toint(std::fabs(wheel)));
            const long long by = wheel > 0 ? -notches : notches;
            // Worked out in signed numbers, since first is unsigned and 1 - 3 would wrap to a huge
            // index instead of stopping at 0.
            first = static_cast<std::size_t>(std::clamp<long long>(static_cast<long long>(first) + by, 0, most));
        }
        const int under = optionat(m);
        if (moved && under >= 0) hot = under;
    }
    if (!IsMouseButtonPressed(MOUSE_BUTTON_LEFT)) return;
    const int under = optionat(m);
    if (under >= 0) {
        focused = true;
        // onchange runs inside choose(), while isopen() is still true.
        choose(under);
        close();
    } else if (CheckCollisionPointRec(m, bounds())) {
        focused = true;
        if (opened) close();
        else open();
    } else {
        focused = false;
        close();
    }
}

void dropdown::typeahead()
{
    // Empties the queue, so several characters typed within one frame all count, in order.
    for (int cp = GetCharPressed(); cp > 0; cp = GetCharPressed()) {
        const double now = GetTime();
        if (now - lasttyped > TYPEAHEAD) typedlen = 0;
        // A space cannot begin a prefix: it is the Space that opens the list.
        if (cp == ' ' && typedlen == 0) continue;
        lasttyped = now;
        char buf[4];
        const std::size_t len = encode(cp, buf);
        // A character that does not fit in the buffer is dropped whole, so typed never ends in
        // half a sequence.
        if (len == 0 || typedlen + len > sizeof typed) continue;
        std::copy(buf, buf + len, typed + typedlen);
        typedlen += len;
        // One letter, or the same letter again and again, steps on; a longer prefix may stay.
        bool same = true;
        // Compares everything typed with its first len bytes. "ss" counts as one letter repeated
        // and searches for "s", while "st" searches for both letters.
        for (std::size_t i = len; i < typedlen; i++)
            if (lower(typed[i]) != lower(typed[i % len])) same = false;
        const std::size_t prefix = same ? len : typedlen;
        const int n = static_cast<int>(std::min<std::size_t>(options.size(), 0x7fffffff));
        const int from = opened ? hot : selected;
        // A repeated letter starts after the current option, so that it moves on. A longer prefix
        // starts at the current one, which stays if it still matches.
        const int start = from < 0 ? 0 : from + (same ? 1 : 0);
        for (int k = 0; k < n; k++) {
            // Wraps past the end: from the last of 5 options start is 5, which gives 0. The
            // current option is tried last, and with no options the loop never divides by 0.
            const int at = (start + k) % n;
            if (beginswith(options[static_cast<std::size_t>(at)], typed, prefix)) {
                if (opened) hot = at;
                else choose(at);
                break;
            }
        }
    }
}

void dropdown::keys()
{
    // Noted before type-ahead runs, so a highlight moved by typing is brought into view as well.
    const int was = hot;
    keysopenorclosed();
    // Only a move of the keys brings the highlight into view: the wheel may scroll away from it.
    if (opened && hot != was) keepinview();
}

void dropdown::keysopenorclosed()
{
    // Goes first, so that Enter in the same frame takes the option just typed.
    typeahead();
    const bool alt = IsKeyDown(KEY_LEFT_ALT) || IsKeyDown(KEY_RIGHT_ALT);
    const int page = static_cast<int>(shown());
    if (!opened) {
        if (IsKeyPressed(KEY_SPACE) || IsKeyPressed(KEY_ENTER) || IsKeyPressed(KEY_KP_ENTER) ||
            (alt && IsKeyPressed(KEY_DOWN))) {
            open();
            // Without this return, the Down of Alt+Down would also step the selection.
            return;
        }
        if (struckkey(KEY_DOWN)) choose(step(selected, 1));
        if (struckkey(KEY_UP)) choose(step(selected, -1));
        if (IsKeyPressed(KEY_HOME)) choose(step(-1, 1));
        if (IsKeyPressed(KEY_END)) choose(step(-1, -1));
        return;
    }
    if (IsKeyPressed(KEY_ESCAPE)) return close();
    if (IsKeyPressed(KEY_ENTER) || IsKeyPressed(KEY_KP_ENTER)) {
        // With nothing highlighted, Enter just closes the list.
        if (hot >= 0) choose(hot);
        return close();
    }
    if (struckkey(KEY_DOWN)) hot = step(hot, 1);
    if (struckkey(KEY_UP)) hot = step(hot, -1);
    if (struckkey(KEY_PAGE_DOWN)) hot = step(hot, page);
    if (struckkey(KEY_PAGE_UP)) hot = step(hot, -page);
    if (IsKeyPressed(KEY_HOME)) hot = step(-1, 1);
    if (IsKeyPressed(KEY_END)) hot = step(-1, -1);
}

void dropdown::settle()
{
    // options and selected are public and may have changed since the last frame, so both indices
    // are checked before anything reads the list with them.
    selected = inrange(selected, options.size());
    hot = inrange(hot, options.size());
    if (options.empty() || !focused || disabled) close();
    clampview();
}

void dropdown::draw()
{
    // Before input, so that the pointer and the keys work on valid indices.
    settle();
    if (disabled) {
        // mouse() does not run while disabled, so a press has to drop the focus here.
        if (IsMouseButtonPressed(MOUSE_BUTTON_LEFT)) focused = false;
    } else if (!guilocked()) {
        mouse();
        // Asked after mouse(), which may just have given or taken the focus.
        if (haskeys()) keys();
    }
    // Again: onchange may have changed the options.
    settle();

    const Rectangle b = bounds();
    const Font f = textfont(theme);
    c = shade(theme->background);
    DrawRectangleRec(b, c);
    DrawRectangleLinesEx(b, 1, shade(focused && !disabled ? theme->buttonborder[1] : theme->border));
    const float pad = std::max(4.0f, size.y * 0.2f);
    if (selected >= 0)
        DrawTextEx(f, options[static_cast<std::size_t>(selected)].c_str(), Vector2{pos.x + pad, pos.y + (size.y - fs) * 0.5f},
                   fs, 1.0f, shade(theme->text));
    // The arrow is half as tall as the box: at a height of 30 it is 15 wide, 7.5 from the top and
    // 3 from the right edge.
    const float side = size.y * 0.5f;
    drawicon(opened ? icons::ARROWUP : icons::ARROWDOWN, Rectangle{pos.x + size.x - side - pad * 0.5f, pos.y + side * 0.5f, side, side},
             shade(theme->text));
    if (opened) drawlist();
    // close() only clears the flag. The hold on the exit key ends here, after this frame's keys
    // were handled.
    escape.hold(opened);
}

void dropdown::drawlist()
{
    const Rectangle area = listarea();
    const Font f = textfont(theme);
    const std::size_t n = shown();
    const bool scrolls = options.size() > n;
    DrawRectangleRec(area, theme->background);
    const float pad = std::max(4.0f, size.y * 0.2f);
    // The second test stops at the last option even if the view reaches past it.
    for (std::size_t k = 0; k < n && first + k < options.size(); k++) {
        const Rectangle r = row(k);
        const std::size_t i = first + k;
        if (static_cast<int>(i) == hot)
            DrawRectangleRec(Rectangle{r.x, r.y, r.width - (scrolls ? BARWIDTH : 0.0f), r.height}, theme->textfieldbg);
        DrawTextEx(f, options[i].c_str(), Vector2{r.x + pad, r.y + (r.height - fs) * 0.5f}, fs, 1.0f, theme->text);
    }
    if (scrolls) {
        const Rectangle track{area.x + area.width - BARWIDTH, area.y, BARWIDTH, area.height};
        // With 6 of 24 options in view and a track of 180, the thumb is 45 high. At first 18 it
        // starts 135 down and ends exactly at the bottom.
        const float part = static_cast<float>(n) / static_cast<float>(options.size());
        const float at = static_cast<float>(first) / static_cast<float>(options.size());
        const float thumb = std::min(track.height, std::max(4.0f, part * track.height));
        // A thumb raised to the 4 pixel minimum could pass the end of the track, so its top is
        // held back.
        const float top = std::min(track.y + at * track.height, track.y + track.height - thumb);
        DrawRectangleRec(track, theme->button[0]);
        DrawRectangleRec(Rectangle{track.x, top, BARWIDTH, thumb}, ink(theme->buttonborder[0], *theme));
    }
    // Drawn last, so that the row highlight and the track do not cover the outline.
    DrawRectangleLinesEx(area, 1, theme->border);
}

} // namespace vellix::nodes::twod
