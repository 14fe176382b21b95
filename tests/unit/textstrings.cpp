// raylib's text string and UTF-8 helpers, by tables: results, the static buffers' limits and
// lifetimes, and null or out-of-range arguments.
#include <raylib.h>
#include <vellix/harness.hpp>

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

namespace hx = vellix::harness;

namespace {

// Takes ownership of a heap string: the text is copied before the block is freed, so the result
// outlives it. A null pointer becomes the text "<null>", which lets a table expect a null result
// in the same column as ordinary ones; std::free accepts null.
std::string owned(char *s)
{
    std::string r = s ? s : "<null>";
    std::free(s);
    return r;
}

} // namespace

TEST(textformat, formatsasprintfandcutsat1023byteswithdots)
{
    EXPECT_STREQ(TextFormat("%2i FPS", 7), " 7 FPS");
    EXPECT_STREQ(TextFormat("%s=%.2f", "x", 1.0 / 3), "x=0.33");
    EXPECT_STREQ(TextFormat("%05d|%-3s|%c", -42, "a", 'z'), "-0042|a  |z");
    const std::string fits(1023, 'a');
    EXPECT_EQ(TextFormat("%s", fits.c_str()), fits);
    // The format yields 1023 + 1 = 1024 characters, one more than fits beside the terminator. The
    // result keeps 1023 bytes and gives up the last three of them to the dots, hence 1020 letters
    // and "...".
    const std::string cut = TextFormat("%s!", fits.c_str());
    EXPECT_EQ(cut.size(), 1023u);
    EXPECT_EQ(cut, std::string(1020, 'a') + "...");
    EXPECT_STREQ(TextFormat(nullptr), "");
}

// Four buffers are handed out in turn, so a result stays intact through three further calls and
// the fourth writes over it. Keep a result longer by copying it, as the std::string above does.
TEST(textformat, aresultliveswhilefourfurthercallsrotatethroughotherbuffers)
{
    const char *first = TextFormat("%d", 1);
    const char *second = TextFormat("%d", 2);
    const char *third = TextFormat("%d", 3);
    const char *fourth = TextFormat("%d", 4);
    EXPECT_STREQ(first, "1");
    EXPECT_STREQ(second, "2");
    EXPECT_STREQ(third, "3");
    EXPECT_STREQ(fourth, "4");
    // EXPECT_NE and EXPECT_EQ on two char pointers compare addresses, while EXPECT_STREQ compares
    // the text. This test needs both, since reuse of a buffer shows only in the address.
    EXPECT_NE(first, second);
    const char *fifth = TextFormat("%d", 5);
    EXPECT_EQ(fifth, first);   // the oldest buffer is reused
    EXPECT_STREQ(first, "5");
    EXPECT_STREQ(second, "2");
}

TEST(textstrings, lengthcopyequalandfind)
{
    EXPECT_EQ(TextLength("hello"), 5u);
    EXPECT_EQ(TextLength(""), 0u);
    EXPECT_EQ(TextLength(nullptr), 0u);
    EXPECT_EQ(TextLength("\xc3\xa9"), 2u);   // bytes, not code points

    // The array starts full of x so that a copy without its terminator would show: dst would then
    // read "abcxxx..." instead of "abc".
    char dst[16] = "xxxxxxxxxxxxxxx";
    EXPECT_EQ(TextCopy(dst, "abc"), 3);
    EXPECT_STREQ(dst, "abc");
    EXPECT_EQ(TextCopy(dst, ""), 0);
    EXPECT_STREQ(dst, "");
    EXPECT_EQ(TextCopy(nullptr, "abc"), 0);
    EXPECT_EQ(TextCopy(dst, nullptr), 0);

    // Null equals nothing, neither the empty string nor another null.
    struct { const char *a, *b; bool equal; } eq[] = {
        {"abc", "abc", true}, {"abc", "abd", false}, {"", "", true}, {"a", "", false},
        {nullptr, "", false}, {"", nullptr, false}, {nullptr, nullptr, false},
    };
    for (const auto &c : eq) EXPECT_EQ(TextIsEqual(c.a, c.b), c.equal) << (c.a ? c.a : "null");

    // An empty search string is found at 0, an absent one gives -1, and so does null on either
    // side.
    struct { const char *text, *find; int at; } fi[] = {
        {"hello world", "world", 6}, {"hello", "h", 0}, {"hello", "lo", 3}, {"hello", "x", -1},
        {"hello", "", 0}, {"", "a", -1}, {"aaa", "aa", 0}, {nullptr, "a", -1}, {"a", nullptr, -1},
    };
    for (const auto &c : fi) EXPECT_EQ(TextFindIndex(c.text, c.find), c.at) << (c.find ? c.find : "null");
}

TEST(textstrings, subtextclampstothetextandthebuffer)
{
    // A position past the end gives an empty string, a negative one counts as 0, and the length is
    // cut to what remains: "hello" from 3 for 10 gives "lo". A length of zero or less gives an
    // empty string.
    struct { const char *text; int position, length; const char *want; } cases[] = {
        {"hello world", 6, 5, "world"}, {"hello", 0, 2, "he"}, {"hello", 3, 10, "lo"},
        {"hello", 5, 1, ""}, {"hello", 9, 3, ""}, {"hello", -2, 2, "he"}, {"hello", 1, 0, ""},
        {"hello", 1, -3, ""}, {"", 0, 4, ""}, {nullptr, 0, 4, ""},
    };
    for (const auto &c : cases)
        EXPECT_STREQ(TextSubtext(c.text, c.position, c.length), c.want) << c.position << "," << c.length;
    const std::string big(3000, 'b');
    // From position 10 there are 2990 characters left and 2000 are asked for, so the 1023 returned
    // come from the buffer's limit and not from the text's end.
    EXPECT_EQ(std::string(TextSubtext(big.c_str(), 10, 2000)), std::string(1023, 'b'));
}

TEST(textstrings, replaceandinsertallocatetheirresults)
{
    // Matches do not overlap, and the search goes on after the inserted text: "xx" with x replaced
    // by "xyx" gives "xyxxyx" and does not loop. An empty search string or any null argument
    // returns null, whereas an empty text returns an allocated empty string.
    struct { const char *text, *replace, *by, *want; } rep[] = {
        {"a-b-c", "-", "+", "a+b+c"}, {"a-b-c", "-", "", "abc"}, {"aaaa", "aa", "b", "bb"},
        {"abc", "x", "yy", "abc"}, {"xx", "x", "xyx", "xyxxyx"}, {"", "a", "b", ""},
        {"abc", "", "z", "<null>"}, {nullptr, "a", "b", "<null>"}, {"a", nullptr, "b", "<null>"},
        {"a", "a", nullptr, "<null>"},
    };
    for (const auto &c : rep)
        EXPECT_EQ(owned(TextReplace(c.text, c.replace, c.by)), c.want) << (c.text ? c.text : "null");
    const std::string big(5000, 'q');
    EXPECT_EQ(owned(TextReplace(big.c_str(), "q", "rr")), std::string(10000, 'r'));   // no buffer limit

    // Positions are clamped to the text: 9 in "ab" appends and -1 inserts in front. A null text or
    // insert counts as empty, unlike in TextReplace, where null gives null.
    struct { const char *text, *insert; int position; const char *want; } ins[] = {
        {"held", "l", 3, "helld"}, {"world", "hello ", 0, "hello world"}, {"ab", "cd", 2, "abcd"},
        {"ab", "", 1, "ab"}, {"ab", "x", 9, "abx"}, {"ab", "x", -1, "xab"}, {nullptr, "x", 0, "x"},
        {"ab", nullptr, 1, "ab"},
    };
    for (const auto &c : ins) EXPECT_EQ(owned(TextInsert(c.text, c.insert, c.position)), c.want) << c.want;
}

TEST(textstrings, joinleavesoutwhatnolongerfits)
{
    const char *words[] = {"one", "two", "three"};
    EXPECT_STREQ(TextJoin(words, 3, ", "), "one, two, three");
    EXPECT_STREQ(TextJoin(words, 3, ""), "onetwothree");
    EXPECT_STREQ(TextJoin(words, 3, nullptr), "onetwothree");
    EXPECT_STREQ(TextJoin(words, 1, "-"), "one");
    EXPECT_STREQ(TextJoin(words, 0, "-"), "");
    EXPECT_STREQ(TextJoin(nullptr, 3, "-"), "");

    const std::string big(1020, 'x');
    // A piece that does not fit is skipped whole and the join goes on: 1020 + 7 would pass 1023,
    // so "toolong" is dropped, yet "ok" still fits at 1022.
    const char *mixed[] = {big.c_str(), "toolong", "ok"};
    EXPECT_EQ(std::string(TextJoin(mixed, 3, "")), big + "ok");
    const char *two[] = {big.c_str(), "z"};
    // Leaving the five dashes out whole would give 1020 + 1 = 1021, so a length of 1023 shows that
    // part of the delimiter is kept.
    EXPECT_EQ(std::string(TextJoin(two, 2, "-----")).size(), 1023u);
}

TEST(textstrings, splitpointsintoonestaticcopy)
{
    // There is one piece more than there are delimiters, and empty pieces at the ends are kept, so
    // even an empty text gives one piece.
    struct { const char *text; char delimiter; std::vector<std::string> want; } cases[] = {
        {"a,b,c", ',', {"a", "b", "c"}}, {"abc", ',', {"abc"}}, {",a,", ',', {"", "a", ""}},
        {"", ',', {""}}, {"one two", ' ', {"one", "two"}},
    };
    for (const auto &c : cases) {
        int n = -1;
        const char **pieces = TextSplit(c.text, c.delimiter, &n);
        // The count must match before the loop, which uses n to index want. The pieces are
        // compared before the next TextSplit call because they point into its static copy.
        ASSERT_EQ(n, int(c.want.size())) << c.text;
        for (int i = 0; i < n; i++) EXPECT_EQ(pieces[i], c.want[size_t(i)]) << c.text << " " << i;
    }
    int n = -1;
    TextSplit(nullptr, ',', &n);
    EXPECT_EQ(n, 0);

    std::string many;
    // 200 pairs take 400 bytes, well under the text limit, so only the limit on pieces can stop
    // this split; in full it would give 201.
    for (int i = 0; i < 200; i++) many += "x,";
    const char **pieces = TextSplit(many.c_str(), ',', &n);
    EXPECT_EQ(n, 128);
    EXPECT_STREQ(pieces[126], "x");
    EXPECT_STREQ(pieces[127], "");   // as raylib, the split stops at its 128th piece

    // The comma lies at index 1500, beyond the 1023 bytes that are copied, so the split never
    // meets it and returns one piece.
    const std::string longtext = std::string(1500, 'y') + ",z";
    pieces = TextSplit(longtext.c_str(), ',', &n);
    EXPECT_EQ(n, 1);
    EXPECT_EQ(std::string(pieces[0]), std::string(1023, 'y'));
}

TEST(textstrings, appendmovestheposition)
{
    char buffer[32] = "abc";
    int at = 3;
    TextAppend(buffer, "def", &at);
    EXPECT_STREQ(buffer, "abcdef");
    EXPECT_EQ(at, 6);
    // The caller's position decides where the text goes, not the string's end. Writing at 1 puts Z
    // over the b, and the new terminator hides the rest.
    at = 1;
    TextAppend(buffer, "Z", &at);
    EXPECT_STREQ(buffer, "aZ");
    EXPECT_EQ(at, 2);
    TextAppend(buffer, nullptr, &at);
    EXPECT_EQ(at, 2);
}

TEST(textstrings, caseconversions)
{
    // Only ASCII letters change case; the bytes of an accented letter pass through. Pascal drops
    // an underscore and raises the byte after it, so in "a__b" the second underscore is that byte
    // and stays, giving "A_b". Snake puts an underscore before each capital but the first.
    struct { const char *(*fn)(const char *); const char *in, *want; } cases[] = {
        {TextToUpper, "Hello, World 1!", "HELLO, WORLD 1!"}, {TextToUpper, "\xc3\xa9t\xc3\xa9", "\xc3\xa9T\xc3\xa9"},
        {TextToLower, "Hello, WORLD 1!", "hello, world 1!"}, {TextToLower, "", ""},
        {TextToPascal, "hello_world", "HelloWorld"}, {TextToPascal, "my_var_name", "MyVarName"},
        {TextToPascal, "Already", "Already"}, {TextToPascal, "a_1b", "A1b"}, {TextToPascal, "x_", "X"},
        {TextToPascal, "a__b", "A_b"},
        {TextToCamel, "hello_world", "helloWorld"}, {TextToCamel, "Hello_world", "helloWorld"},
        {TextToCamel, "a_b_c", "aBC"},
        {TextToSnake, "helloWorld", "hello_world"}, {TextToSnake, "HelloWorld", "hello_world"},
        {TextToSnake, "ABC", "a_b_c"}, {TextToSnake, "x1Y", "x1_y"}, {TextToSnake, "plain", "plain"},
    };
    for (const auto &c : cases) EXPECT_STREQ(c.fn(c.in), c.want) << c.in;
    for (auto fn : {TextToUpper, TextToLower, TextToPascal, TextToCamel, TextToSnake}) {
        EXPECT_STREQ(fn(nullptr), "");
        // The temporary string lives until the end of the full expression, so fn may read it, and
        // the result is copied at once.
        EXPECT_EQ(std::string(fn(std::string(2000, 'A').c_str())).size(), 1023u);
    }
    EXPECT_EQ(std::string(TextToSnake(std::string(2000, 'A').c_str())).substr(0, 6), "a_a_a_");
}

TEST(textstrings, numbersasraylibreadsthem)
{
    // Reading stops at the first character that is not a digit, and leading spaces are not
    // skipped, so " 5" gives 0. Too large a number wraps at 32 bits: 4294967297 is 2^32 + 1 and
    // gives 1.
    struct { const char *in; int want; } ints[] = {
        {"42", 42}, {"-17", -17}, {"+8", 8}, {"12abc", 12}, {"abc", 0}, {"", 0}, {" 5", 0},
        {"-", 0}, {"007", 7}, {"2147483647", 2147483647}, {"4294967297", 1}, {nullptr, 0},
    };
    for (const auto &c : ints) EXPECT_EQ(TextToInteger(c.in), c.want) << (c.in ? c.in : "null");
    // Exponents are not read: "1e3" stops at the e and gives 1.
    struct { const char *in; float want; } floats[] = {
        {"3.25", 3.25f}, {"-0.5", -0.5f}, {"+2", 2.0f}, {"7.", 7.0f}, {".5", 0.5f}, {"1e3", 1.0f},
        {"1,5", 1.0f}, {"x", 0.0f}, {"", 0.0f}, {nullptr, 0.0f},
    };
    for (const auto &c : floats) EXPECT_FLOAT_EQ(TextToFloat(c.in), c.want) << (c.in ? c.in : "null");
}

// GetCodepointNext checks only the shape of lead and continuation bytes, so it returns overlong
// forms, surrogates and values past U+10FFFF, and steps one byte over a broken sequence.
// GetCodepoint rejects all these with '?', and its size counts the bytes read up to the one that
// failed: 1 for a bad lead byte, 2 for a bad second byte.
TEST(codepoints, decodersbytable)
{
    // text, GetCodepointNext's code point and size, GetCodepoint's code point and size
    struct { const char *text; int next, nextsize, strict, strictsize; } cases[] = {
        {"A", 'A', 1, 'A', 1},
        {"", 0, 1, 0, 1},
        {"\xc3\xa9", 0xe9, 2, 0xe9, 2},
        {"\xe2\x82\xac", 0x20ac, 3, 0x20ac, 3},
        {"\xf0\x9f\x98\x80", 0x1f600, 4, 0x1f600, 4},
        {"\x80", '?', 1, '?', 1},                 // a lone continuation byte
        {"\xff", '?', 1, '?', 1},
        {"\xc3", '?', 1, '?', 1},                 // cut by the terminator
        {"\xc3x", '?', 1, '?', 2},                // broken: strict skips what it read
        {"\xc0\x80", 0, 2, '?', 1},               // overlong
        {"\xe0\x80\x80", 0, 3, '?', 2},
        {"\xed\xa0\x80", 0xd800, 3, '?', 2},      // a surrogate
        {"\xe2\x82", '?', 1, '?', 2},
        {"\xf4\x90\x80\x80", 0x110000, 4, '?', 2}, // past U+10FFFF
        {"\xf5\x80\x80\x80", 0x140000, 4, '?', 1},
    };
    for (const auto &c : cases) {
        int size = -1;
        EXPECT_EQ(GetCodepointNext(c.text, &size), c.next) << testing::PrintToString(c.text);
        EXPECT_EQ(size, c.nextsize) << testing::PrintToString(c.text);
        // Reset so that a size left by the first decoder cannot pass for the second one's.
        size = -1;
        EXPECT_EQ(GetCodepoint(c.text, &size), c.strict) << testing::PrintToString(c.text);
        EXPECT_EQ(size, c.strictsize) << testing::PrintToString(c.text);
    }
    const char *text = "a\xc3\xa9\xe2\x82\xac";
    int size = -1;
    // The characters take 1, 2 and 3 bytes, so offsets 1, 3 and 6 each lie just past one of them,
    // where a backward step must start.
    EXPECT_EQ(GetCodepointPrevious(text + 6, &size), 0x20ac);
    EXPECT_EQ(size, 3);
    EXPECT_EQ(GetCodepointPrevious(text + 3, &size), 0xe9);
    EXPECT_EQ(size, 2);
    EXPECT_EQ(GetCodepointPrevious(text + 1, &size), 'a');
    EXPECT_EQ(size, 1);
}

TEST(codepoints, encodecountandroundtrip)
{
    // The rows sit on both sides of each change in length: 0x7f and 0x80, 0x7ff and 0x800, 0xffff
    // and 0x10000. Past 0x10ffff the result is empty with size 0.
    struct { int cp; const char *utf8; int size; } cases[] = {
        {'A', "A", 1}, {0x7f, "\x7f", 1}, {0x80, "\xc2\x80", 2}, {0x7ff, "\xdf\xbf", 2},
        {0x800, "\xe0\xa0\x80", 3}, {0xffff, "\xef\xbf\xbf", 3}, {0x10000, "\xf0\x90\x80\x80", 4},
        {0x10ffff, "\xf4\x8f\xbf\xbf", 4}, {0x110000, "", 0},
    };
    for (const auto &c : cases) {
        int size = -1;
        EXPECT_STREQ(CodepointToUTF8(c.cp, &size), c.utf8) << c.cp;
        EXPECT_EQ(size, c.size) << c.cp;
    }

    // Each stray continuation byte counts as one code point, so two of them give 2.
    struct { const char *text; int count; } counts[] = {
        {"", 0}, {"abc", 3}, {"\xc3\xa9t\xc3\xa9", 3}, {"\xf0\x9f\x98\x80!", 2}, {"\x80\x80", 2},
        {nullptr, 0},
    };
    for (const auto &c : counts) EXPECT_EQ(GetCodepointCount(c.text), c.count) << (c.text ? c.text : "null");

    const char *text = "h\xc3\xa9llo \xe2\x82\xac\xf0\x9f\x98\x80";
    int n = -1;
    int *cps = LoadCodepoints(text, &n);
    // Stops the test on a wrong count, since the vector below reads n elements from cps.
    ASSERT_EQ(n, 8);
    EXPECT_EQ(std::vector<int>(cps, cps + n),
              (std::vector<int>{'h', 0xe9, 'l', 'l', 'o', ' ', 0x20ac, 0x1f600}));
    char *back = LoadUTF8(cps, n);
    EXPECT_STREQ(back, text);
    UnloadUTF8(back);
    UnloadCodepoints(cps);

    cps = LoadCodepoints("", &n);
    EXPECT_EQ(n, 0);
    UnloadCodepoints(cps);
    back = LoadUTF8(nullptr, 0);
    EXPECT_STREQ(back, "");
    UnloadUTF8(back);
}

TEST(textstrings, callsarerecordedwiththeirstrings)
{
    hx::setrecording(true);
    hx::setrecordqueries(true);   // string functions are queries
    // Cleared after both switches are set, so that the indexes below count from this test's first
    // call.
    hx::clearrecord();
    TextFormat("%d apples", 3);
    TextIsEqual("a", "b");
    TextSubtext("hello", 1, 2);
    const auto &calls = hx::pending();
    ASSERT_EQ(calls.size(), 3u);
    EXPECT_EQ(calls[0].name, "TextFormat");
    // The record holds the format as passed, not the formatted "3 apples".
    EXPECT_EQ(calls[0].text, "%d apples");
    EXPECT_EQ(calls[1].args, "TextIsEqual(\"a\", \"b\")");
    EXPECT_EQ(calls[2].args, "TextSubtext(\"hello\", 1, 2)");
    hx::setrecordqueries(false);
    // Comes after the last use of calls, which is a reference to the pending record and not a
    // copy.
    hx::clearrecord();
}
