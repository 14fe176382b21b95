// The editing model of the text boxes, without a window: motions, edits, UTF-8, undo grouping.
#include <vellix/scenes/twod/editor.hpp>

#include "marked.hpp"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

using vellix::nodes::twod::editor;

namespace {

std::string show(const editor &e) { return marked(e); }

struct row {
    const char *what;
    const char *start;                      // initial text; the caret at its end
    std::function<void(editor &)> act;
    const char *expect;                     // as show() writes it
};

void run(const std::vector<row> &rows, bool multiline)
{
    for (const row &r : rows) {
        editor e(r.start, multiline);
        r.act(e);
        EXPECT_EQ(show(e), r.expect) << r.what;
    }
}

} // namespace

TEST(editor, motions)
{
    run({
            {"left", "abc", [](editor &e) { e.left(false, false); }, "ab|c"},
            {"left at start", "", [](editor &e) { e.left(false, false); }, "|"},
            {"shift+left twice", "abc", [](editor &e) { e.left(false, true); e.left(false, true); }, "a|bc["},
            {"left collapses a selection to its start", "abcd", [](editor &e) { e.select(1, 3); e.left(false, false); }, "a|bcd"},
            {"right collapses to its end", "abcd", [](editor &e) { e.select(3, 1); e.right(false, false); }, "abc|d"},
            {"ctrl+left to word start", "one two  three", [](editor &e) { e.left(true, false); }, "one two  |three"},
            {"ctrl+left over spaces", "one two  three", [](editor &e) { e.setcaret(9); e.left(true, false); }, "one |two  three"},
            {"ctrl+right to word end", "one two", [](editor &e) { e.setcaret(0); e.right(true, false); }, "one| two"},
            {"ctrl+right from a word end", "one two,x", [](editor &e) { e.setcaret(3); e.right(true, false); }, "one two|,x"},
            {"ctrl+shift+right", "ab cd", [](editor &e) { e.setcaret(0); e.right(true, true); e.right(true, true); }, "[ab cd|"},
            {"home and end", "abc", [](editor &e) { e.textstart(false); e.right(false, false); e.textend(true); }, "a[bc|"},
            {"select all", "abc", [](editor &e) { e.selectall(); }, "[abc|"},
            {"double click a word", "hello brave world", [](editor &e) { e.selectword(8); }, "hello [brave| world"},
            {"double click spaces", "a   b", [](editor &e) { e.selectword(2); }, "a[   |b"},
            {"double click at the end", "ab cd", [](editor &e) { e.selectword(5); }, "ab [cd|"},
            {"caret into a code point moves back", "\u00e9x", [](editor &e) { e.setcaret(1); }, "|\u00e9x"},
        },
        false);
}

TEST(editor, linesinamultilinetext)
{
    run({
            {"line start", "ab\ncd", [](editor &e) { e.linestart(false); }, "ab\n|cd"},
            {"line end", "ab\ncd", [](editor &e) { e.setcaret(0); e.lineend(true); }, "[ab|\ncd"},
            {"enter types a line feed", "ab", [](editor &e) { e.setcaret(1); e.type('\n'); }, "a\n|b"},
            {"pasted CR LF and CR are line feeds", "", [](editor &e) { e.insert("a\r\nb\rc"); }, "a\nb\nc|"},
            {"a word ends at a line feed", "ab\ncd", [](editor &e) { e.selectword(0); }, "[ab|\ncd"},
        },
        true);
}

TEST(editor, edits)
{
    run({
            {"type in the middle", "ac", [](editor &e) { e.setcaret(1); e.type('b'); }, "ab|c"},
            {"typing replaces the selection", "abcd", [](editor &e) { e.select(1, 3); e.type('x'); }, "ax|d"},
            {"backspace", "abc", [](editor &e) { e.backspace(false); }, "ab|"},
            {"backspace at start", "abc", [](editor &e) { e.setcaret(0); e.backspace(false); }, "|abc"},
            {"delete", "abc", [](editor &e) { e.setcaret(1); e.del(false); }, "a|c"},
            {"delete at end", "abc", [](editor &e) { e.del(false); }, "abc|"},
            {"ctrl+backspace a word", "one two", [](editor &e) { e.backspace(true); }, "one |"},
            {"ctrl+backspace word and spaces", "one two  ", [](editor &e) { e.backspace(true); }, "one |"},
            {"ctrl+delete a word", "one two", [](editor &e) { e.setcaret(3); e.del(true); }, "one|"},
            {"backspace removes the selection", "abcd", [](editor &e) { e.select(3, 1); e.backspace(false); }, "a|d"},
            {"delete removes the selection", "abcd", [](editor &e) { e.select(1, 3); e.del(true); }, "a|d"},
            {"paste replaces the selection", "a-b", [](editor &e) { e.select(1, 2); e.insert("+++"); }, "a+++|b"},
            {"single line drops line breaks", "", [](editor &e) { e.insert("a\nb\r\nc\td"); }, "abcd|"},
            {"control characters are dropped", "", [](editor &e) { e.type(7); e.type(127); e.type(0x85); e.type('x'); }, "x|"},
            {"a broken sequence becomes U+FFFD", "", [](editor &e) { e.insert("a\xff" "b"); }, "a\uFFFDb|"},
        },
        false);
}

TEST(editor, utf8movesanddeletesbycodepoint)
{
    editor e;
    for (char32_t c : {U'c', U'a', U'f', U'\u00e9', U' ', U'\u20ac', U'\U0001F600'}) e.type(c);
    EXPECT_EQ(e.value(), "caf\u00e9 \u20ac\U0001F600");
    EXPECT_EQ(e.length(), 7u);
    e.backspace(false);                     // the four-byte emoji at once
    EXPECT_EQ(e.value(), "caf\u00e9 \u20ac");
    e.left(false, false);                   // over the three-byte euro sign
    e.left(false, false);                   // over the space
    e.left(false, true);                    // select the two-byte e-acute
    EXPECT_EQ(e.selection(), "\u00e9");
    e.del(false);
    EXPECT_EQ(e.value(), "caf \u20ac");
    EXPECT_EQ(e.length(), 5u);
    e.selectword(0);
    EXPECT_EQ(e.selection(), "caf");
}

TEST(editor, maxlengthcountscodepoints)
{
    editor e;
    e.maxlength = 4;
    for (char32_t c : {U'\u00e9', U'\u00e9', U'a', U'b', U'c'}) e.type(c);
    EXPECT_EQ(e.value(), "\u00e9\u00e9ab");
    e.textstart(false);
    e.insert("xyz");                        // no room
    EXPECT_EQ(e.value(), "\u00e9\u00e9ab");
    e.select(0, 2);                         // replacing one code point leaves room for one
    e.insert("xyz");
    EXPECT_EQ(e.value(), "x\u00e9ab");
    e.settext("longer than four");
    EXPECT_EQ(e.value(), "long");
}

TEST(editor, undogroupstypingintowords)
{
    editor e;
    for (char c : std::string("hello world")) e.type(static_cast<char32_t>(c));
    e.undo();
    EXPECT_EQ(show(e), "hello |");
    e.undo();
    EXPECT_EQ(show(e), "|");
    EXPECT_FALSE(e.undo());
    e.redo();
    EXPECT_EQ(show(e), "hello |");
    e.redo();
    EXPECT_EQ(show(e), "hello world|");
    EXPECT_FALSE(e.redo());
}

TEST(editor, undostepsendatmovesdeletesandpastes)
{
    editor e("ab");
    e.type('c');
    e.left(false, false);                   // a move closes the open step
    e.type('x');                            // "abxc"
    e.textend(false);
    e.backspace(false);                     // "abx"
    e.backspace(false);                     // "ab": each deletion a step of its own
    e.insert("123");                        // "ab123"
    const std::vector<const char *> back = {"ab|", "abx|", "abxc|", "ab|c", "ab|"};
    for (const char *want : back) {
        ASSERT_TRUE(e.undo());
        // Undo restores the caret (and selection) from before each step.
        EXPECT_EQ(show(e), want);
    }
    EXPECT_FALSE(e.undo());
    while (e.redo()) {
    }
    EXPECT_EQ(e.value(), "ab123");
}

TEST(editor, undorestoresareplacedselection)
{
    editor e("one two");
    e.select(4, 7);
    e.type('2');
    EXPECT_EQ(show(e), "one 2|");
    e.undo();
    EXPECT_EQ(show(e), "one [two|");
    e.redo();
    EXPECT_EQ(show(e), "one 2|");
}

TEST(editor, anewedittruncatestheredohistory)
{
    editor e;
    e.insert("abc");
    e.undo();
    e.insert("x");
    EXPECT_FALSE(e.redo());
    EXPECT_EQ(e.value(), "x");
}

TEST(editor, historyisbounded)
{
    editor e;
    for (std::size_t i = 0; i < editor::UNDODEPTH + 50; i++) e.insert("x");
    std::size_t undone = 0;
    while (e.undo()) undone++;
    EXPECT_EQ(undone, editor::UNDODEPTH);
    EXPECT_EQ(e.value().size(), 50u);
}
