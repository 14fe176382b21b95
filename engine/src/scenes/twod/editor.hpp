// vellix/scenes/twod/editor.hpp - the editing model of the text boxes: UTF-8 text, caret,
// selection and undo
//
// Positions are byte offsets into the UTF-8 text and always lie on code point boundaries. The
// selection runs between the anchor and the caret; it is empty when both are equal. Every edit
// replaces the selection (or an empty range at the caret) and is recorded for undo.
//
// Words are runs of letters, digits, '_' and every code point above 127; everything else (space,
// punctuation, line feeds) separates them. Word motions move to the start of the current or
// previous word (backward) and to the end of the current or next word (forward).
//
// Undo groups typing into words: characters typed one after another at the caret join one step,
// and a new step starts where a word character follows a separator, so "hello world" undoes as
// "world", then "hello ". Deleting, pasting and cutting are steps of their own; moving the caret
// closes the open step. The history keeps the last UNDODEPTH steps.
#ifndef VELLIX_SCENES_TWOD_EDITOR_HPP
#define VELLIX_SCENES_TWOD_EDITOR_HPP

#include <cstddef>
#include <deque>
#include <string>
#include <string_view>

namespace vellix::nodes::twod {

class editor {
public:
    static constexpr std::size_t UNDODEPTH = 200;   // undo steps kept

    bool multiline = false;        // false: line breaks are dropped from what is typed or pasted
    std::size_t maxlength = 0;     // most code points the text may hold; 0: no limit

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
    bool canundo() const noexcept { return !history.empty() && done > 0; }
    bool canredo() const noexcept { return done < history.size(); }

    // Code point boundaries and words around a position.
    std::size_t prev(std::size_t pos) const noexcept;
    std::size_t next(std::size_t pos) const noexcept;
    std::size_t wordstart(std::size_t pos) const noexcept;
    std::size_t wordend(std::size_t pos) const noexcept;
    std::size_t linestartof(std::size_t pos) const noexcept;
    std::size_t lineendof(std::size_t pos) const noexcept;

    // The code point that starts at pos (U+FFFD for a broken sequence) and its length in bytes.
    static char32_t decode(std::string_view s, std::size_t pos, std::size_t *len) noexcept;
    static bool wordchar(char32_t c) noexcept;

private:
    struct step {
        std::size_t at;            // where the change starts
        std::string removed;       // what was there
        std::string added;         // what is there now
        std::size_t caretbefore, anchorbefore;
        std::size_t caretafter;
        bool typing;               // open for more typed characters
    };

    std::string buf;
    std::size_t cur = 0, anc = 0;
    std::size_t count = 0;         // code points in buf
    std::deque<step> history;
    std::size_t done = 0;          // steps of history applied; those after are redoable
    bool open = false;             // the last step takes more typing

    // Replaces [from, to) by text (already filtered), records it, moves the caret after it.
    bool replace(std::size_t from, std::size_t to, std::string_view text, bool typing);
    std::string filter(std::string_view utf8, std::size_t room) const;   // what may go in
    static std::size_t points(std::string_view s) noexcept;
    void close() noexcept { open = false; }
};

} // namespace vellix::nodes::twod

#endif
