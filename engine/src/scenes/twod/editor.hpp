// vellix/scenes/twod/editor.hpp - the editing model of the text boxes: UTF-8 text, caret,
// selection and undo
//
// Positions are byte offsets into the UTF-8 text and always lie on code point boundaries. The
// selection runs between the anchor and the caret; it is empty when both are equal. Every edit
// replaces the selection (or an empty range at the caret) and is recorded for undo.
//
// The caret moves, and Backspace and Delete remove, by grapheme cluster: a base character with its
// combining marks, a flag (a pair of regional indicators), an emoji with its skin tone, variation
// selector or tags, and emoji joined by zero-width joiners are each one step. Positions set from
// outside snap back to the start of the cluster they fall in.
//
// Words are runs of letters, digits, '_' and the code points above 127 that are not punctuation,
// spaces or symbols (no-break space, em dash, guillemets, general and CJK punctuation and the like
// separate words, as ASCII punctuation does). Word motions move to the start of the current or
// previous word (backward) and to the end of the current or next word (forward). Deleting a word
// stops at a line break, and at the start or end of a line it removes only the break.
//
// Undo groups typing into words: characters typed one after another at the caret join one step,
// and a new step starts where a word character follows a separator, so "hello world" undoes as
// "world", then "hello " (a step holds at most TYPINGCHUNK bytes; a longer word takes several). A run of Backspaces, or of Deletes, is one step too. Pasting and cutting
// are steps of their own; moving the caret closes the open step. The history keeps the last
// UNDODEPTH steps and at most UNDOBYTES bytes of removed and added text (always the newest step,
// however large), so that a few large pastes cannot hold many copies of a long text.
#ifndef VELLIX_SCENES_TWOD_EDITOR_HPP
#define VELLIX_SCENES_TWOD_EDITOR_HPP

#include <cstddef>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace vellix::nodes::twod {

class editor {
public:
    static constexpr std::size_t UNDODEPTH = 200;          // undo steps kept
    static constexpr std::size_t UNDOBYTES = 8u << 20;     // bytes of text the history keeps
    static constexpr std::size_t TYPINGCHUNK = 64;         // most bytes one typing step takes

    bool multiline = false;        // false: each line break typed or pasted becomes one space
    bool readonly = false;         // refuses every edit, undo and redo; settext still works
    std::size_t maxlength = 0;     // most code points the text may hold; 0: no limit
    // Which code points may be typed or pasted (null: all); line breaks are not asked. Others
    // are dropped from what comes in; the text already there is kept.
    std::function<bool(char32_t)> accept;

    editor() = default;
    explicit editor(std::string_view initial, bool lines = false);

    const std::string &value() const noexcept { return buf; }
    // Replaces the whole text (cut to maxlength), puts the caret at its end and forgets the history.
    void settext(std::string_view text);

    std::size_t caret() const noexcept { return cur; }
    std::size_t anchor() const noexcept { return anc; }
    bool hasselection() const noexcept { return cur != anc; }
    std::size_t selstart() const noexcept { return cur < anc ? cur : anc; }
    std::size_t selend() const noexcept { return cur < anc ? anc : cur; }
    std::string_view selection() const noexcept { return std::string_view(buf).substr(selstart(), selend() - selstart()); }
    std::size_t length() const noexcept { return count; }   // code points

    // Puts the caret at pos (moved back to a code point boundary, clamped to the text); with
    // extend the anchor stays, which selects, otherwise it follows.
    void setcaret(std::size_t pos, bool extend = false);
    void select(std::size_t from, std::size_t to);     // anchor at from, caret at to
    void selectall() { select(0, buf.size()); }
    void selectword(std::size_t pos);                  // the word (or run of separators) at pos
    // The range selectword(pos) selects: the word at pos, or for pos at a line's end the last
    // word of that line; the line break itself only on an empty line.
    void wordat(std::size_t pos, std::size_t *from, std::size_t *to) const noexcept;
    void selectline(std::size_t pos) { select(linestartof(pos), lineendof(pos)); }

    // Motions; extend keeps the anchor.
    void left(bool word, bool extend);
    void right(bool word, bool extend);
    void linestart(bool extend);                       // start of the caret's line
    void lineend(bool extend);                         // end of the caret's line
    void textstart(bool extend) { setcaret(0, extend); }
    void textend(bool extend) { setcaret(buf.size(), extend); }

    // Edits; each returns whether the text changed.
    bool type(char32_t codepoint);                     // one typed code point, grouped into words
    bool insert(std::string_view utf8);                // paste: a step of its own
    bool backspace(bool word);                         // the selection, or back to the previous code point (word start)
    bool del(bool word);                               // the selection, or on to the next code point (word end)
    bool erase();                                      // the selection, if any
    bool undo();
    bool redo();
    bool canundo() const noexcept { return !readonly && done > 0; }
    bool canredo() const noexcept { return !readonly && done < steps; }
    std::size_t historybytes() const noexcept { return histbytes; }   // text the history holds
    std::size_t historymemory() const noexcept;        // what the history's memory comes to, in bytes

    // Changes since the last call, as one span: the bytes [from, oldend) of the text as it was
    // became [from, newend) of the text as it is. Returns false (and leaves the three alone)
    // when nothing changed. Views of the text (a box's layout) catch up through this.
    bool takechange(std::size_t *from, std::size_t *oldend, std::size_t *newend) noexcept;
    std::size_t version() const noexcept { return edits; }   // grows with every change of the text

    // Code point boundaries and words around a position.
    std::size_t prev(std::size_t pos) const noexcept;  // by code point
    std::size_t next(std::size_t pos) const noexcept;
    std::size_t prevcluster(std::size_t pos) const noexcept;   // by grapheme cluster
    std::size_t nextcluster(std::size_t pos) const noexcept;
    bool clusterboundary(std::size_t pos) const noexcept;
    std::size_t wordstart(std::size_t pos) const noexcept;
    std::size_t wordend(std::size_t pos) const noexcept;
    std::size_t linestartof(std::size_t pos) const noexcept;
    std::size_t lineendof(std::size_t pos) const noexcept;

    // The code point that starts at pos (U+FFFD for a broken sequence) and its length in bytes.
    static char32_t decode(std::string_view s, std::size_t pos, std::size_t *len) noexcept;
    static void encode(std::string &out, char32_t c);  // appends c as UTF-8
    static bool wordchar(char32_t c) noexcept;
    static bool joins(char32_t c) noexcept;            // a combining mark or emoji modifier: stays with what precedes it

private:
    // What the open step takes more of.
    enum class run : unsigned char { none, typing, back, forth };

    struct step {
        std::size_t at = 0;        // where the change starts
        std::string removed;       // what was there
        std::string added;         // what is there now
        std::size_t caretbefore = 0, anchorbefore = 0;
        std::size_t caretafter = 0;
    };

    std::string buf;
    std::size_t cur = 0, anc = 0;
    std::size_t count = 0;         // code points in buf
    // The history is a ring of UNDODEPTH steps, made at the first edit, whose strings keep their
    // capacity when a slot is reused, so that steady typing allocates nothing.
    std::vector<step> ring;
    std::size_t head = 0;          // slot of the oldest step
    std::size_t steps = 0;         // steps in the history
    std::size_t done = 0;          // steps applied; those after are redoable
    std::size_t histbytes = 0;     // removed and added text of the steps
    run open = run::none;          // the last step takes more of this
    // Pending change for takechange: bytes before lo and the last tail bytes are as they were.
    bool dirty = false;
    std::size_t lo = 0, tail = 0, oldsize = 0;
    std::size_t edits = 0;

    step &slot(std::size_t i) noexcept { return ring[(head + i) % ring.size()]; }
    step &newstep();               // a slot after the applied steps; redoable ones are dropped
    static void trim(step &st) noexcept;
    void dropoldest() noexcept;
    // Replaces [from, to) by text (already filtered), records it, moves the caret after it.
    bool replace(std::size_t from, std::size_t to, std::string_view text, run kind);
    void modify(std::size_t at, std::size_t len, std::string_view text);   // the buffer and the change span
    std::string filter(std::string_view utf8, std::size_t room) const;   // what may go in
    static std::size_t points(std::string_view s) noexcept;
    void close() noexcept { open = run::none; }
};

} // namespace vellix::nodes::twod

#endif
