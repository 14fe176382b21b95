// editor: UTF-8 text with a caret, a selection and an undo history
#include <vellix/scenes/twod/editor.hpp>

#include <algorithm>

namespace vellix::nodes::twod {

namespace {

void encode(std::string &out, char32_t c)
{
    if (c < 0x80) {
        out += static_cast<char>(c);
    } else if (c < 0x800) {
        out += static_cast<char>(0xC0 | (c >> 6));
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else if (c < 0x10000) {
        out += static_cast<char>(0xE0 | (c >> 12));
        out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (c >> 18));
        out += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    }
}

bool continuation(unsigned char b) { return (b & 0xC0) == 0x80; }

} // namespace

editor::editor(std::string_view initial, bool lines) : multiline(lines)
{
    settext(initial);
}

char32_t editor::decode(std::string_view s, std::size_t pos, std::size_t *len) noexcept
{
    const auto b = [&](std::size_t i) { return static_cast<unsigned char>(s[i]); };
    const unsigned char c = b(pos);
    std::size_t n = 1;
    char32_t cp = 0xFFFD;
    if (c < 0x80) {
        cp = c;
    } else if (c >= 0xC2 && c < 0xE0 && pos + 1 < s.size() && continuation(b(pos + 1))) {
        cp = (char32_t(c & 0x1F) << 6) | (b(pos + 1) & 0x3F);
        n = 2;
    } else if (c >= 0xE0 && c < 0xF0 && pos + 2 < s.size() && continuation(b(pos + 1)) && continuation(b(pos + 2))) {
        cp = (char32_t(c & 0x0F) << 12) | (char32_t(b(pos + 1) & 0x3F) << 6) | (b(pos + 2) & 0x3F);
        n = 3;
        if (cp < 0x800 || (cp >= 0xD800 && cp < 0xE000)) cp = 0xFFFD;
    } else if (c >= 0xF0 && c < 0xF5 && pos + 3 < s.size() && continuation(b(pos + 1)) && continuation(b(pos + 2)) &&
               continuation(b(pos + 3))) {
        cp = (char32_t(c & 0x07) << 18) | (char32_t(b(pos + 1) & 0x3F) << 12) | (char32_t(b(pos + 2) & 0x3F) << 6) |
             (b(pos + 3) & 0x3F);
        n = 4;
        if (cp < 0x10000 || cp > 0x10FFFF) cp = 0xFFFD;
    }
    if (len) *len = n;
    return cp;
}

bool editor::wordchar(char32_t c) noexcept
{
    return c >= 0x80 || c == '_' || (c >= '0' && c <= '9') || (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
}

std::size_t editor::points(std::string_view s) noexcept
{
    std::size_t n = 0;
    for (std::size_t i = 0; i < s.size();) {
        std::size_t len;
        decode(s, i, &len);
        i += len;
        n++;
    }
    return n;
}

std::size_t editor::prev(std::size_t pos) const noexcept
{
    if (pos == 0) return 0;
    pos = std::min(pos, buf.size()) - 1;
    while (pos > 0 && continuation(static_cast<unsigned char>(buf[pos]))) pos--;
    return pos;
}

std::size_t editor::next(std::size_t pos) const noexcept
{
    if (pos >= buf.size()) return buf.size();
    std::size_t len;
    decode(buf, pos, &len);
    return pos + len;
}

std::size_t editor::wordstart(std::size_t pos) const noexcept
{
    // Back over separators, then over the word before them.
    while (pos > 0) {
        const std::size_t p = prev(pos);
        if (wordchar(decode(buf, p, nullptr))) break;
        pos = p;
    }
    while (pos > 0) {
        const std::size_t p = prev(pos);
        if (!wordchar(decode(buf, p, nullptr))) break;
        pos = p;
    }
    return pos;
}

std::size_t editor::wordend(std::size_t pos) const noexcept
{
    while (pos < buf.size() && !wordchar(decode(buf, pos, nullptr))) pos = next(pos);
    while (pos < buf.size() && wordchar(decode(buf, pos, nullptr))) pos = next(pos);
    return pos;
}

std::size_t editor::linestartof(std::size_t pos) const noexcept
{
    pos = std::min(pos, buf.size());
    const std::size_t nl = pos == 0 ? std::string::npos : buf.rfind('\n', pos - 1);
    return nl == std::string::npos ? 0 : nl + 1;
}

std::size_t editor::lineendof(std::size_t pos) const noexcept
{
    const std::size_t nl = buf.find('\n', std::min(pos, buf.size()));
    return nl == std::string::npos ? buf.size() : nl;
}

void editor::settext(std::string_view text)
{
    buf = filter(text, maxlength);
    count = points(buf);
    cur = anc = buf.size();
    history.clear();
    done = 0;
    open = false;
}

void editor::setcaret(std::size_t pos, bool extend)
{
    pos = std::min(pos, buf.size());
    while (pos > 0 && pos < buf.size() && continuation(static_cast<unsigned char>(buf[pos]))) pos--;
    cur = pos;
    if (!extend) anc = pos;
    close();
}

void editor::select(std::size_t from, std::size_t to)
{
    setcaret(from);
    setcaret(to, true);
}

void editor::selectword(std::size_t pos)
{
    pos = std::min(pos, buf.size());
    if (pos == buf.size() && pos > 0) pos = prev(pos);
    if (buf.empty()) return select(0, 0);
    const bool w = wordchar(decode(buf, pos, nullptr));
    std::size_t a = pos, b = pos;
    while (a > 0 && wordchar(decode(buf, prev(a), nullptr)) == w && decode(buf, prev(a), nullptr) != '\n') a = prev(a);
    while (b < buf.size() && wordchar(decode(buf, b, nullptr)) == w && decode(buf, b, nullptr) != '\n') b = next(b);
    if (b == a) b = next(a);
    select(a, b);
}

void editor::left(bool word, bool extend)
{
    if (hasselection() && !extend) return setcaret(selstart());
    setcaret(word ? wordstart(cur) : prev(cur), extend);
}

void editor::right(bool word, bool extend)
{
    if (hasselection() && !extend) return setcaret(selend());
    setcaret(word ? wordend(cur) : next(cur), extend);
}

void editor::linestart(bool extend) { setcaret(linestartof(cur), extend); }
void editor::lineend(bool extend) { setcaret(lineendof(cur), extend); }

std::string editor::filter(std::string_view utf8, std::size_t room) const
{
    // Control characters go, except line feeds (and tabs) in a multi-line text; a CR LF pair or
    // a lone CR is one line break. Broken sequences become U+FFFD. room 0: no limit.
    std::string out;
    std::size_t n = 0;
    for (std::size_t i = 0; i < utf8.size();) {
        std::size_t len;
        char32_t c = decode(utf8, i, &len);
        i += len;
        if (c == '\r') {
            if (i < utf8.size() && utf8[i] == '\n') continue;
            c = '\n';
        }
        if (c == '\n' || c == '\t') {
            if (!multiline) continue;
        } else if (c < 32 || c == 127 || (c >= 0x80 && c < 0xA0)) {
            continue;
        }
        if (room != 0 && n == room) break;
        encode(out, c);
        n++;
    }
    return out;
}

bool editor::replace(std::size_t from, std::size_t to, std::string_view text, bool typing)
{
    if (from == to && text.empty()) return false;
    const std::string removed = buf.substr(from, to - from);
    // A typed character joins the open step when it follows that step's text directly, unless a
    // word starts here after a separator.
    bool join = typing && open && done == history.size() && done > 0 && removed.empty();
    if (join) {
        step &last = history.back();
        if (last.at + last.added.size() != from) join = false;
        else if (!last.added.empty() && !text.empty()) {
            const std::size_t p = prev(from);
            const bool wasword = wordchar(decode(buf, p, nullptr));
            if (!wasword && wordchar(decode(text, 0, nullptr))) join = false;
        }
    }
    if (join) {
        history.back().added += text;
        history.back().caretafter = from + text.size();
    } else {
        history.erase(history.begin() + static_cast<std::ptrdiff_t>(done), history.end());
        history.push_back(step{from, removed, std::string(text), cur, anc, from + text.size(), typing});
        if (history.size() > UNDODEPTH) history.pop_front();
        done = history.size();
    }
    count = count - points(removed) + points(text);
    buf.replace(from, to - from, text);
    cur = anc = from + text.size();
    open = typing;
    return true;
}

bool editor::type(char32_t codepoint)
{
    std::string s;
    encode(s, codepoint);
    const std::size_t room = maxlength == 0 ? 0 : maxlength - std::min(maxlength, count - points(selection()));
    if (maxlength != 0 && room == 0) return false;
    const std::string ok = filter(s, maxlength == 0 ? 0 : room);
    if (ok.empty()) return false;
    return replace(selstart(), selend(), ok, true);
}

bool editor::insert(std::string_view utf8)
{
    close();
    const std::size_t kept = count - points(selection());
    if (maxlength != 0 && kept >= maxlength) return false;
    const std::string ok = filter(utf8, maxlength == 0 ? 0 : maxlength - kept);
    if (ok.empty() && !hasselection()) return false;
    const bool changed = replace(selstart(), selend(), ok, false);
    close();
    return changed;
}

bool editor::erase()
{
    if (!hasselection()) return false;
    close();
    const bool changed = replace(selstart(), selend(), {}, false);
    close();
    return changed;
}

bool editor::backspace(bool word)
{
    if (hasselection()) return erase();
    if (cur == 0) return false;
    close();
    const bool changed = replace(word ? wordstart(cur) : prev(cur), cur, {}, false);
    close();
    return changed;
}

bool editor::del(bool word)
{
    if (hasselection()) return erase();
    if (cur >= buf.size()) return false;
    close();
    const bool changed = replace(cur, word ? wordend(cur) : next(cur), {}, false);
    close();
    return changed;
}

bool editor::undo()
{
    if (!canundo()) return false;
    const step &s = history[--done];
    buf.replace(s.at, s.added.size(), s.removed);
    count = count - points(s.added) + points(s.removed);
    cur = s.caretbefore;
    anc = s.anchorbefore;
    close();
    return true;
}

bool editor::redo()
{
    if (!canredo()) return false;
    const step &s = history[done++];
    buf.replace(s.at, s.removed.size(), s.added);
    count = count - points(s.removed) + points(s.added);
    cur = anc = s.caretafter;
    close();
    return true;
}

} // namespace vellix::nodes::twod
