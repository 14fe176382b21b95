// editor: UTF-8 text with a caret, a selection and an undo history
#include <vellix/scenes/twod/editor.hpp>

#include <algorithm>

namespace vellix::nodes::twod {

namespace {

// Holds and edits a UTF-8 string by byte offsets. Typing, pasting and deleting pass through
// replace, which records the change in the undo ring, adjusts the code point count and hands the
// bytes to modify; undo, redo and settext call modify directly. modify widens one pending change
// span until takechange collects it. Text from outside goes through filter first, which decodes
// and encodes it anew, so the buffer holds well-formed UTF-8 and stepping back over continuation
// bytes finds a code point's start. Caret motions end in setcaret, which snaps to a cluster start
// and closes the open undo step.
bool continuation(unsigned char b) { return (b & 0xC0) == 0x80; }

} // namespace

// The size of c picks the length, and no range is checked here. U+20AC takes three bytes: 0xE0 |
// 2, 0x80 | 2 and 0x80 | 0x2C, that is E2 82 AC.
void editor::encode(std::string &out, char32_t c)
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

editor::editor(std::string_view initial, bool lines) : multiline(lines)
{
    // multiline is set by now, so filter knows whether to keep line breaks; maxlength is still 0,
    // so the initial text is not cut.
    settext(initial);
}

// pos must lie below s.size(), since the first byte is read unchecked. The length is at least 1
// even for a broken sequence, which keeps loops that advance by it from standing still.
char32_t editor::decode(std::string_view s, std::size_t pos, std::size_t *len) noexcept
{
    const auto b = [&](std::size_t i) { return static_cast<unsigned char>(s[i]); };
    const unsigned char c = b(pos);
    std::size_t n = 1;
    char32_t cp = 0xFFFD;
    // Lead bytes C0 and C1 could spell just values below 0x80, so they match no branch and give
    // U+FFFD with length 1, as do stray continuation bytes and sequences cut short.
    if (c < 0x80) {
        cp = c;
    } else if (c >= 0xC2 && c < 0xE0 && pos + 1 < s.size() && continuation(b(pos + 1))) {
        cp = (char32_t(c & 0x1F) << 6) | (b(pos + 1) & 0x3F);
        n = 2;
    } else if (c >= 0xE0 && c < 0xF0 && pos + 2 < s.size() && continuation(b(pos + 1)) && continuation(b(pos + 2))) {
        cp = (char32_t(c & 0x0F) << 12) | (char32_t(b(pos + 1) & 0x3F) << 6) | (b(pos + 2) & 0x3F);
        n = 3;
        // Overlong forms (E0 80 80) and surrogates (ED A0 80) have the right shape but no valid
        // value. n stays 3, so the whole sequence becomes one U+FFFD, not three.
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

namespace {

// Punctuation, spaces and symbols above ASCII: they end a word as ASCII punctuation does.
bool separator(char32_t c)
{
    if (c <= 0xBF) // Latin-1: no-break space, guillemets, signs; not ordinal letters, superscripts, fractions
        return !(c == 0xAA || c == 0xAD || c == 0xB2 || c == 0xB3 || c == 0xB5 || c == 0xB9 || c == 0xBA ||
                 (c >= 0xBC && c <= 0xBE));
    if (c == 0xD7 || c == 0xF7) return true;                        // multiplication, division
    if (c == 0x37E || c == 0x387 || (c >= 0x55A && c <= 0x55F) || c == 0x589 || c == 0x5BE || c == 0x5C0 ||
        c == 0x5C3 || c == 0x5C6 || c == 0x5F3 || c == 0x5F4 || c == 0x60C || c == 0x61B || c == 0x61F ||
        (c >= 0x66A && c <= 0x66D) || c == 0x6D4 || c == 0x964 || c == 0x965 || c == 0x1680)
        return true;                                                // Greek, Armenian, Hebrew, Arabic, Devanagari, Ogham
    // The two joiners count as word characters, so a word or an emoji sequence that contains one
    // is not split by word motions.
    if (c >= 0x2000 && c <= 0x206F) return c != 0x200C && c != 0x200D;   // spaces, dashes, quotes (not the joiners)
    if (c >= 0x20A0 && c <= 0x20CF) return true;                    // currency
    if (c >= 0x2190 && c <= 0x2BFF) return true;                    // arrows, mathematics, shapes, dingbats
    if (c >= 0x2E00 && c <= 0x2E7F) return true;                    // supplemental punctuation
    if (c >= 0x3000 && c <= 0x303F) return c < 0x3005 || c > 0x3007;     // CJK punctuation (not the iteration marks)
    if ((c >= 0xFE10 && c <= 0xFE1F) || (c >= 0xFE30 && c <= 0xFE6F) || c == 0xFEFF || c == 0xFFFD) return true;
    // FF3F, the full-width low line, is left out because it belongs to words as '_' does in ASCII.
    if ((c >= 0xFF01 && c <= 0xFF0F) || (c >= 0xFF1A && c <= 0xFF20) || (c >= 0xFF3B && c <= 0xFF40 && c != 0xFF3F) ||
        (c >= 0xFF5B && c <= 0xFF65))
        return true;                                                // full-width punctuation
    return false;
}

bool regional(char32_t c) { return c >= 0x1F1E6 && c <= 0x1F1FF; }

constexpr char32_t ZWJ = 0x200D;

} // namespace

bool editor::wordchar(char32_t c) noexcept
{
    if (c < 0x80) return c == '_' || (c >= '0' && c <= '9') || (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
    return !separator(c);
}

// The code points skipped inside ranges (93D, E32, E33) stand by themselves. A mark that is not
// listed gets a caret stop of its own.
bool editor::joins(char32_t c) noexcept
{
    // Combining marks of the common scripts, joiners, variation selectors, skin tones, tags.
    return (c >= 0x300 && c <= 0x36F) || (c >= 0x483 && c <= 0x489) || (c >= 0x591 && c <= 0x5BD) || c == 0x5BF ||
           c == 0x5C1 || c == 0x5C2 || c == 0x5C4 || c == 0x5C5 || c == 0x5C7 || (c >= 0x610 && c <= 0x61A) ||
           (c >= 0x64B && c <= 0x65F) || c == 0x670 || (c >= 0x6D6 && c <= 0x6DC) || (c >= 0x6DF && c <= 0x6E4) ||
           c == 0x6E7 || c == 0x6E8 || (c >= 0x6EA && c <= 0x6ED) || (c >= 0x900 && c <= 0x903) ||
           (c >= 0x93A && c <= 0x94F && c != 0x93D) || (c >= 0x951 && c <= 0x957) || c == 0x962 || c == 0x963 ||
           (c >= 0xE31 && c <= 0xE3A && c != 0xE32 && c != 0xE33) || (c >= 0xE47 && c <= 0xE4E) ||
           (c >= 0x1AB0 && c <= 0x1AFF) || (c >= 0x1DC0 && c <= 0x1DFF) || c == 0x200C || c == ZWJ ||
           (c >= 0x20D0 && c <= 0x20FF) || c == 0x3099 || c == 0x309A || (c >= 0xFE00 && c <= 0xFE0F) ||
           (c >= 0xFE20 && c <= 0xFE2F) || (c >= 0x1F3FB && c <= 0x1F3FF) || (c >= 0xE0020 && c <= 0xE007F) ||
           (c >= 0xE0100 && c <= 0xE01EF);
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
    // A pos past the end counts as the end. From the middle of a code point this gives the start
    // of that same code point.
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

bool editor::clusterboundary(std::size_t pos) const noexcept
{
    if (pos == 0 || pos >= buf.size()) return true;
    if (continuation(static_cast<unsigned char>(buf[pos]))) return false;
    const char32_t c = decode(buf, pos, nullptr);
    const std::size_t p = prev(pos);
    const char32_t b = decode(buf, p, nullptr);
    // Tested before joins, so that a combining mark at the start of a line does not fuse with the
    // line break before it.
    if (b == '\n' || c == '\n') return true;
    if (joins(c) || b == ZWJ) return false;
    if (regional(c) && regional(b)) {
        // Flags pair regional indicators from the start of their run.
        std::size_t before = 1;       // regional indicators from p back
        // Pairing depends on where the run began, so the scan goes back to its first indicator.
        // With four indicators, the gap after the second sees before = 2 and is a boundary; the
        // gaps after the first and third see 1 and 3 and are not.
        for (std::size_t q = p; q > 0;) {
            q = prev(q);
            if (!regional(decode(buf, q, nullptr))) break;
            before++;
        }
        return before % 2 == 0;
    }
    return true;
}

std::size_t editor::prevcluster(std::size_t pos) const noexcept
{
    std::size_t p = prev(pos);
    while (p > 0 && !clusterboundary(p)) p = prev(p);
    return p;
}

std::size_t editor::nextcluster(std::size_t pos) const noexcept
{
    std::size_t p = next(pos);
    while (p < buf.size() && !clusterboundary(p)) p = next(p);
    return p;
}

// In "foo, bar", offset 8 gives 5, and 5 gives 0. A line feed is a separator here, so the result
// may lie on an earlier line; backspace clamps it for that reason.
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
    // The search starts one byte before pos, so a position on a line feed belongs to the line
    // which that feed ends. At pos 0 the subtraction would wrap and search the whole text.
    const std::size_t nl = pos == 0 ? std::string::npos : buf.rfind('\n', pos - 1);
    return nl == std::string::npos ? 0 : nl + 1;
}

std::size_t editor::lineendof(std::size_t pos) const noexcept
{
    const std::size_t nl = buf.find('\n', std::min(pos, buf.size()));
    return nl == std::string::npos ? buf.size() : nl;
}

// The span is kept as an unchanged prefix (lo) and suffix (tail), which stay meaningful while the
// text between them changes size. Turning "abcdef" into "aXYcdef" sets lo 1, tail 4; deleting the
// e then lowers tail to 1, and takechange reports old [1, 5) and new [1, 5). The sizes must be
// taken before the buffer changes.
void editor::modify(std::size_t at, std::size_t len, std::string_view text)
{
    const std::size_t size = buf.size();
    if (!dirty) {
        dirty = true;
        lo = at;
        tail = size - (at + len);
        oldsize = size;
    } else {
        lo = std::min(lo, at);
        tail = std::min(tail, size - (at + len));
    }
    buf.replace(at, len, text);
    edits++;
}

bool editor::takechange(std::size_t *from, std::size_t *oldend, std::size_t *newend) noexcept
{
    if (!dirty) return false;
    *from = lo;
    *oldend = oldsize - tail;
    *newend = buf.size() - tail;
    // Collecting the span also resets it, so a second reader of the same editor would find nothing
    // left to catch up on.
    dirty = false;
    return true;
}

void editor::settext(std::string_view text)
{
    // filter returns a string of its own, so text may be a view of the current value.
    const std::string t = filter(text, maxlength);
    modify(0, buf.size(), t);
    count = points(buf);
    cur = anc = buf.size();
    // The slots stay in the ring for reuse; resetting the counters below is what empties the
    // history.
    for (step &st : ring) trim(st);
    head = steps = done = histbytes = 0;
    open = run::none;
}

void editor::setcaret(std::size_t pos, bool extend)
{
    pos = std::min(pos, buf.size());
    while (pos > 0 && pos < buf.size() && continuation(static_cast<unsigned char>(buf[pos]))) pos--;
    while (!clusterboundary(pos)) pos = prev(pos);
    cur = pos;
    if (!extend) anc = pos;
    // Closes the step even if the caret ends up where it was.
    close();
}

// Each end snaps by itself. With from greater than to, the caret lies before the anchor.
void editor::select(std::size_t from, std::size_t to)
{
    setcaret(from);
    setcaret(to, true);
}

void editor::wordat(std::size_t pos, std::size_t *from, std::size_t *to) const noexcept
{
    pos = std::min(pos, buf.size());
    // Past the end of a line (or the text) is the line's last word.
    if (pos > 0 && (pos == buf.size() || buf[pos] == '\n') && buf[pos - 1] != '\n') pos = prev(pos);
    if (buf.empty()) {
        *from = *to = 0;
        return;
    }
    const bool w = wordchar(decode(buf, pos, nullptr));
    std::size_t a = pos, b = pos;
    // A run holds one class, word or separator, and stops at a line feed: in "foo, bar", pos 3
    // gives [3, 5).
    const auto same = [&](std::size_t q) {
        const char32_t c = decode(buf, q, nullptr);
        return c != '\n' && wordchar(c) == w;
    };
    while (a > 0 && same(prev(a))) a = prev(a);
    while (b < buf.size() && same(b)) b = next(b);
    if (b == a) b = next(a);
    *from = a;
    *to = b;
}

void editor::selectword(std::size_t pos)
{
    std::size_t a, b;
    wordat(pos, &a, &b);
    select(a, b);
}

void editor::left(bool word, bool extend)
{
    // A selection collapses to its edge in the direction of the motion, and the caret goes no
    // further, even for a word motion.
    if (hasselection() && !extend) return setcaret(selstart());
    setcaret(word ? wordstart(cur) : prevcluster(cur), extend);
}

void editor::right(bool word, bool extend)
{
    if (hasselection() && !extend) return setcaret(selend());
    setcaret(word ? wordend(cur) : nextcluster(cur), extend);
}

void editor::linestart(bool extend) { setcaret(linestartof(cur), extend); }
void editor::lineend(bool extend) { setcaret(lineendof(cur), extend); }

std::string editor::filter(std::string_view utf8, std::size_t room) const
{
    // Control characters go, except line feeds (and tabs) in a multi-line text; a CR LF pair or
    // a lone CR is one line break, a space in a single line. Broken sequences become U+FFFD.
    // accept has its say on the rest. room 0: no limit.
    std::string out;
    std::size_t n = 0;
    for (std::size_t i = 0; i < utf8.size();) {
        std::size_t len;
        char32_t c = decode(utf8, i, &len);
        i += len;
        if (c == '\r') {
            // The CR is dropped and the LF makes the break on the next round, so "a\r\nb" gives
            // one break.
            if (i < utf8.size() && utf8[i] == '\n') continue;
            c = '\n';
        }
        // Once turned into a space, the break is put to accept like other characters.
        if (c == '\n' && !multiline) c = ' ';   // as a browser's field: the words stay apart
        if (c == '\t') {
            if (!multiline) continue;
        } else if (c != '\n' && (c < 32 || c == 127 || (c >= 0x80 && c < 0xA0) || (accept && !accept(c)))) {
            continue;
        }
        // Tested after the drops above, so characters that are refused use up no room.
        if (room != 0 && n == room) break;
        encode(out, c);
        n++;
    }
    return out;
}

// histbytes is left alone: a caller must subtract the sizes before trimming, since they are zero
// afterwards.
void editor::trim(step &st) noexcept
{
    // A slot that once held a large step lets its memory go rather than keep it unaccounted.
    constexpr std::size_t KEEP = 4096;
    // clear would keep the capacity; swapping with a temporary frees it.
    if (st.removed.capacity() > KEEP) std::string().swap(st.removed);
    else st.removed.clear();
    if (st.added.capacity() > KEEP) std::string().swap(st.added);
    else st.added.clear();
}

// Adds up capacities, not sizes as histbytes does, so spare room in unused slots counts too.
std::size_t editor::historymemory() const noexcept
{
    std::size_t n = ring.capacity() * sizeof(step);
    for (const step &st : ring) n += st.removed.capacity() + st.added.capacity();
    return n;
}

editor::step &editor::newstep()
{
    // slot divides by ring.size(), so the ring must be filled before the first slot is asked for.
    if (ring.empty()) {
        // Every slot at once, each with room for a typing step, so that typing never allocates.
        ring.resize(UNDODEPTH);
        for (step &st : ring) st.added.reserve(TYPINGCHUNK);
    }
    // A new edit makes the undone steps unreachable, so their bytes leave histbytes before the
    // slots are reused.
    for (std::size_t i = done; i < steps; i++) {
        histbytes -= slot(i).removed.size() + slot(i).added.size();
        trim(slot(i));
    }
    steps = done;
    // With head 0 and 200 steps, dropping the oldest makes head 1 and steps 199; slot(199) is then
    // (1 + 199) % 200 = 0, the slot just freed.
    if (steps == UNDODEPTH) dropoldest();
    step &st = slot(steps);
    trim(st);
    steps++;
    done = steps;
    return st;
}

void editor::dropoldest() noexcept
{
    if (steps == 0) return;
    step &st = slot(0);
    histbytes -= st.removed.size() + st.added.size();
    trim(st);
    head = (head + 1) % ring.size();
    steps--;
    // The remaining steps each move down one index, so done moves with them.
    if (done > 0) done--;
}

bool editor::replace(std::size_t from, std::size_t to, std::string_view text, run kind)
{
    if (from == to && text.empty()) return false;
    // A view into buf: it must be recorded and counted before modify changes the buffer.
    const std::string_view removed = std::string_view(buf).substr(from, to - from);
    // A step takes more of the same when it is open for it and nothing was undone since: typed
    // text that follows its own (unless a word starts after a separator, or the step has
    // TYPINGCHUNK bytes), a Backspace that ends where the last one began, a Delete at the same place.
    bool join = kind != run::none && open == kind && done == steps && steps > 0;
    if (join) {
        const step &last = slot(steps - 1);
        if (kind == run::typing) {
            // A step at 10 that holds "hel" takes more text at 13. Typing over a selection removes
            // something, so it starts a new step.
            join = removed.empty() && last.at + last.added.size() == from &&
                   last.added.size() + text.size() <= TYPINGCHUNK;
            if (join && !last.added.empty() && !text.empty()) {
                const bool wasword = wordchar(decode(buf, prev(from), nullptr));
                if (!wasword && wordchar(decode(text, 0, nullptr))) join = false;
            }
        } else {
            // Backspaces move toward the start, so the new range must end at last.at; after a
            // Delete the following text slides up, so the next range starts at the same place.
            join = text.empty() && last.added.empty() && (kind == run::back ? to == last.at : from == last.at);
        }
    }
    if (join) {
        // caretbefore and anchorbefore keep the values from the run's first edit, so one undo
        // returns there. Backspacing c, then b, out of "abc" puts b in front: removed becomes "bc"
        // and at becomes 1.
        step &last = slot(steps - 1);
        if (kind == run::typing) last.added += text;
        else if (kind == run::back) last.removed.insert(0, removed);
        else last.removed += removed;
        if (kind == run::back) last.at = from;
        last.caretafter = from + text.size();
        histbytes += removed.size() + text.size();
    } else {
        step &st = newstep();
        st.at = from;
        st.removed.assign(removed);
        st.added.assign(text);
        // Taken before the caret moves below, so undo can bring back the selection that was
        // replaced.
        st.caretbefore = cur;
        st.anchorbefore = anc;
        st.caretafter = from + text.size();
        histbytes += removed.size() + text.size();
    }
    // The bytes bound keeps at least the newest step.
    while (histbytes > UNDOBYTES && steps > 1) dropoldest();
    // Subtracting first cannot wrap, because the removed code points are still part of count.
    count = count - points(removed) + points(text);
    modify(from, to - from, text);
    // Set directly, because setcaret would close the step that the next keystroke may join.
    cur = anc = from + text.size();
    open = kind;
    return true;
}

bool editor::type(char32_t codepoint)
{
    if (readonly) return false;
    std::string s;
    encode(s, codepoint);
    // The selection's code points count as free, since they are about to go: with maxlength 10,
    // count 10 and 3 selected, room is 3. The min prevents wrapping when the text already exceeds
    // a lowered maxlength.
    const std::size_t room = maxlength == 0 ? 0 : maxlength - std::min(maxlength, count - points(selection()));
    // A full text must stop here, because filter reads room 0 as no limit.
    if (maxlength != 0 && room == 0) return false;
    const std::string ok = filter(s, maxlength == 0 ? 0 : room);
    if (ok.empty()) return false;
    return replace(selstart(), selend(), ok, run::typing);
}

bool editor::insert(std::string_view utf8)
{
    if (readonly) return false;
    close();
    const std::size_t kept = count - points(selection());
    if (maxlength != 0 && kept >= maxlength) return false;
    const std::string ok = filter(utf8, maxlength == 0 ? 0 : maxlength - kept);
    // If nothing of the paste survives the filter, a selection is still removed, whereas type
    // leaves it in place.
    if (ok.empty() && !hasselection()) return false;
    const bool changed = replace(selstart(), selend(), ok, run::none);
    close();
    return changed;
}

bool editor::erase()
{
    if (readonly || !hasselection()) return false;
    // Removing a selection never joins a run, so a Backspace right after it starts a new step.
    close();
    const bool changed = replace(selstart(), selend(), {}, run::none);
    close();
    return changed;
}

bool editor::backspace(bool word)
{
    if (readonly) return false;
    if (hasselection()) return erase();
    if (cur == 0) return false;
    std::size_t from = prevcluster(cur);
    if (word) {
        // A word back, but not past the start of the line; at its start, the line break alone.
        const std::size_t ls = linestartof(cur);
        // wordstart may cross the break: in "ab\n  " with the caret at 5 it gives 0, and max holds
        // the deletion to the line start at 3.
        from = cur == ls ? prev(cur) : std::max(wordstart(cur), ls);
    }
    return replace(from, cur, {}, run::back);
}

bool editor::del(bool word)
{
    if (readonly) return false;
    if (hasselection()) return erase();
    if (cur >= buf.size()) return false;
    std::size_t to = nextcluster(cur);
    if (word) {
        const std::size_t le = lineendof(cur);
        // Mirrors backspace: min stops at the line's end, and from there just the break goes.
        to = cur == le ? next(cur) : std::min(wordend(cur), le);
    }
    return replace(cur, to, {}, run::forth);
}

bool editor::undo()
{
    if (!canundo()) return false;
    // The step stays in its slot for redo. Its offsets fit the text as it stood right after that
    // step, which is why steps are undone strictly from the newest back.
    const step &s = slot(--done);
    count = count - points(s.added) + points(s.removed);
    modify(s.at, s.added.size(), s.removed);
    cur = s.caretbefore;
    anc = s.anchorbefore;
    close();
    return true;
}

bool editor::redo()
{
    if (!canredo()) return false;
    const step &s = slot(done++);
    count = count - points(s.removed) + points(s.added);
    modify(s.at, s.removed.size(), s.added);
    // Redo leaves no selection: the caret goes to the end of the text put back.
    cur = anc = s.caretafter;
    close();
    return true;
}

} // namespace vellix::nodes::twod
