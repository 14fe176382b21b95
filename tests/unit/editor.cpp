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
            {"single line: a line break becomes a space", "", [](editor &e) { e.insert("line one\nline two\r\nthree\rfour\tfive"); },
             "line one line two three fourfive|"},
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
    e.backspace(false);                     // "ab": the run of Backspaces is one step
    e.insert("123");                        // "ab123"
    const std::vector<const char *> back = {"ab|", "abxc|", "ab|c", "ab|"};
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

TEST(editor, worddeletionstopsatalinebreak)
{
    run({
            {"ctrl+backspace at a line start removes the break", "keep this\nnext",
             [](editor &e) { e.setcaret(10); e.backspace(true); }, "keep this|next"},
            {"ctrl+backspace stops at the line start", "keep this\n  next",
             [](editor &e) { e.setcaret(12); e.backspace(true); }, "keep this\n|next"},
            {"ctrl+delete at a line end removes the break", "keep this\nnext",
             [](editor &e) { e.setcaret(9); e.del(true); }, "keep this|next"},
            {"ctrl+delete stops at the line end", "keep  \nnext",
             [](editor &e) { e.setcaret(4); e.del(true); }, "keep|\nnext"},
            {"past the end of a line, the line's last word", "one two\nthree",
             [](editor &e) { e.selectword(7); }, "one [two|\nthree"},
            {"an empty line selects its break", "a\n\nb", [](editor &e) { e.selectword(2); }, "a\n[\n|b"},
            {"a line", "one\ntwo three\nfour", [](editor &e) { e.selectline(6); }, "one\n[two three|\nfour"},
        },
        true);
}

// Unicode punctuation and spaces end words; letters of any script, combining marks and joiners
// do not.
TEST(editor, unicodepunctuationendswords)
{
    struct wordrow {
        const char *text;
        const char *word;                   // selected by a double click on the text's first byte
    };
    const std::vector<wordrow> rows = {
        {"na\u00efve\u00a0text", "na\u00efve"},          // no-break space
        {"word\u2014dash", "word"},                       // em dash
        {"\u00abquoted\u00bb", "\u00ab"},                 // the guillemet is a run of its own
        {"stra\u00dfe\u3002next", "stra\u00dfe"},         // CJK full stop
        {"e\u0301te\u2026", "e\u0301te"},                 // a combining mark inside, an ellipsis after
        {"\u041f\u0440\u0438\u0432\u0435\u0442, ok", "\u041f\u0440\u0438\u0432\u0435\u0442"},
        {"x\u2009y", "x"},                                // thin space
    };
    for (const wordrow &r : rows) {
        editor e(r.text);
        e.selectword(0);
        EXPECT_EQ(e.selection(), r.word) << r.text;
    }
    editor e("\u00abun mot\u00bb \u2014 deux");
    e.textstart(false);
    e.right(true, false);
    EXPECT_EQ(e.caret(), std::string("\u00abun").size());
    e.textend(false);
    e.left(true, false);
    e.left(true, false);
    EXPECT_EQ(e.caret(), std::string("\u00abun ").size());
}

// The caret never stops inside a cluster: a base and its marks, a flag, an emoji with a skin
// tone, a joined family.
TEST(editor, thecaretmovesbygraphemecluster)
{
    const std::vector<std::string> clusters = {
        "e\u0301",                                         // e with a combining acute
        "a\u0308\u0323",                                   // two marks
        "\U0001F1E9\U0001F1EA",                            // a flag
        "\U0001F44D\U0001F3FD",                            // thumbs up, medium skin tone
        "\U0001F469\u200D\U0001F469\u200D\U0001F467",      // a family joined by ZWJ
        "\u2764\uFE0F",                                    // heart with a variation selector
    };
    std::string text = "x";
    std::vector<std::size_t> stops = {0, 1};
    for (const std::string &c : clusters) {
        text += c;
        stops.push_back(text.size());
    }
    editor e(text);
    e.textstart(false);
    for (std::size_t i = 1; i < stops.size(); i++) {
        e.right(false, false);
        EXPECT_EQ(e.caret(), stops[i]) << i;
    }
    for (std::size_t i = stops.size() - 1; i-- > 0;) {
        e.left(false, false);
        EXPECT_EQ(e.caret(), stops[i]) << i;
    }
    // A position inside a cluster snaps to its start; Backspace and Delete take a whole cluster.
    e.setcaret(stops[3] + 4);
    EXPECT_EQ(e.caret(), stops[3]);
    e.setcaret(stops[4]);
    e.backspace(false);
    EXPECT_EQ(e.value(), "x" + clusters[0] + clusters[1] + clusters[3] + clusters[4] + clusters[5]);
    e.del(false);
    EXPECT_EQ(e.value(), "x" + clusters[0] + clusters[1] + clusters[4] + clusters[5]);
    // Two flags in a row part between them, not inside either.
    editor flags("\U0001F1E9\U0001F1EA\U0001F1EB\U0001F1F7");
    flags.textstart(false);
    flags.right(false, false);
    EXPECT_EQ(flags.caret(), 8u);
    flags.setcaret(12);
    EXPECT_EQ(flags.caret(), 8u);
}

TEST(editor, runsofdeletionsundoasonestep)
{
    editor e("one two three");
    for (int i = 0; i < 5; i++) e.backspace(false);       // "one two "
    e.backspace(true);                                     // "one "
    EXPECT_EQ(show(e), "one |");
    e.undo();
    EXPECT_EQ(show(e), "one two three|");
    e.textstart(false);
    for (int i = 0; i < 3; i++) e.del(false);
    e.del(true);
    EXPECT_EQ(show(e), "| three");
    e.undo();
    EXPECT_EQ(show(e), "|one two three");
    // A move between them ends the run.
    e.textend(false);
    e.backspace(false);
    e.left(false, false);
    e.backspace(false);
    e.undo();
    EXPECT_EQ(show(e), "one two thr|e");
    e.undo();
    EXPECT_EQ(show(e), "one two three|");
}

// Large replacements of a long text are bounded by bytes, not only by steps.
TEST(editor, historyisboundedbybytes)
{
    const std::string big(1u << 20, 'x');
    editor e(big, true);
    for (int round = 0; round < 20; round++) {     // 40 MB of steps without the bound
        e.selectall();
        e.type('y');
        e.selectall();
        e.insert(big);
    }
    EXPECT_LE(e.historybytes(), editor::UNDOBYTES);
    // Memory too, not only the count: steps that fall out let their strings go.
    EXPECT_LE(e.historymemory(), editor::UNDOBYTES + (2u << 20));
    EXPECT_EQ(e.value(), big);
    // The newest steps are still there.
    ASSERT_TRUE(e.undo());
    EXPECT_EQ(e.value(), "y");
    ASSERT_TRUE(e.undo());
    EXPECT_EQ(e.value(), big);
    // A single step larger than the bound is kept whole.
    editor huge;
    huge.insert(std::string(editor::UNDOBYTES + 10, 'z'));
    ASSERT_TRUE(huge.undo());
    EXPECT_EQ(huge.value(), "");
}

TEST(editor, readonlyandfilter)
{
    editor e("fixed");
    e.readonly = true;
    EXPECT_FALSE(e.type('x'));
    EXPECT_FALSE(e.insert("x"));
    EXPECT_FALSE(e.backspace(false));
    e.selectall();
    EXPECT_FALSE(e.erase());
    EXPECT_EQ(e.selection(), "fixed");   // selecting still works
    e.readonly = false;
    e.settext("");
    e.accept = [](char32_t c) { return c >= '0' && c <= '9'; };
    e.type('4');
    e.type('x');
    e.insert("1a2\n3");
    EXPECT_EQ(e.value(), "4123");
}

// The change span that views catch up through: several edits merge into one.
TEST(editor, changesmergeintoonespan)
{
    editor e("abcdefgh");
    std::size_t from = 0, oldend = 0, newend = 0;
    ASSERT_TRUE(e.takechange(&from, &oldend, &newend));
    EXPECT_FALSE(e.takechange(&from, &oldend, &newend));
    e.setcaret(2);
    e.type('X');                            // abXcdefgh
    e.setcaret(7);
    e.backspace(false);                     // abXcdegh
    ASSERT_TRUE(e.takechange(&from, &oldend, &newend));
    EXPECT_EQ(from, 2u);
    EXPECT_EQ(oldend, 6u);                  // "cdef" was [2, 6)
    EXPECT_EQ(newend, 6u);                  // "Xcde" is [2, 6)
}
