// The wrapping label: where its lines break (spaces, long words, line feeds, UTF-8), how they
// align, when it wraps again, and widths, heights and sizes that make no sense.
#include "widgetrig.hpp"

#include <vellix/scenes/node2d.hpp>

#include <filesystem>
#include <limits>
#include <string>
#include <vector>

using namespace vellix::nodes::twod;

namespace {

// Feeds one label different texts, widths, fonts and sizes and compares the lines it reports with
// expected ones. The expected widths come from raylib's own MeasureTextEx, so the label's
// measuring is checked against a second source. Line breaks are read through lines(), positions
// and colours from the recorded DrawTextEx calls, and the wraps() counter shows when the label did
// its work again. The fixture's label is shared by all steps of a test, so a later step starts
// from the text, size and font settings left by the earlier ones.
constexpr float NaN = std::numeric_limits<float>::quiet_NaN();
const char *const DEJAVU = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";

class labels : public rig {
protected:
    label text{nullptr, &th, 40, 50, 300, 0, "", 20};

    void SetUp() override
    {
        rig::SetUp();
        s.nodes = {&text};
    }
    // Measures with the label's current font size and spacing, so a test that changes those must
    // call it afterwards.
    float width(const char *s) { return MeasureTextEx(textfont(&th), s, text.fs, text.spacing).x; }
    std::vector<std::string> lines()
    {
        std::vector<std::string> out;
        for (std::size_t i = 0; i < text.lines(); i++) out.emplace_back(text.line(i));
        return out;
    }
};

struct wrapcase {
    const char *content;
    const char *fits;                       // the label is as wide as this text, and a half pixel
    std::vector<std::string> lines;
};

} // namespace

TEST_F(labels, wordswraptothewidthandlongwordsbreakbetweencodepoints)
{
    // Take "ab abcdefgh" at the width of "abcd": the long word does not fit after "ab", so it
    // starts a line of its own and is cut there into "abcd" and "efgh".
    const std::vector<wrapcase> cases = {
        {"the quick brown fox", "the quick brown", {"the quick brown", "fox"}},
        {"the quick brown fox", "the quick brown fox", {"the quick brown fox"}},
        {"aaa   bbb", "aaa", {"aaa", "bbb"}},                       // the spaces at a wrap go
        {"abcdefghij", "abcd", {"abcd", "efgh", "ij"}},
        {"ab abcdefgh", "abcd", {"ab", "abcd", "efgh"}},
        {"one\n\ntwo three", "two three", {"one", "", "two three"}},
        {"one two\nthree", "three", {"one", "two", "three"}},
        {"one two\nthree", "one", {"one", "two", "thr", "ee"}},
        {"  lead in", "  lead", {"  lead", "in"}},                  // a paragraph's own spaces stay
        {"h\xc3\xa9llo w\xc3\xb6rld", "w\xc3\xb6rld", {"h\xc3\xa9llo", "w\xc3\xb6rld"}},
        {"\xc3\xa9\xc3\xa9\xc3\xa9\xc3\xa9\xc3\xa9", "\xc3\xa9\xc3\xa9", {"\xc3\xa9\xc3\xa9", "\xc3\xa9\xc3\xa9", "\xc3\xa9"}},
        {"ab\xff" "cd", "ab?", {"ab\xff", "cd"}},                   // a broken byte measures as '?'
        {"", "x", {""}},
        {"trailing\n", "trailing", {"trailing", ""}},
    };
    for (const wrapcase &k : cases) {
        text.content = k.content;
        // The half pixel absorbs rounding in the sum of the letter widths, yet is too little to
        // let another letter in.
        text.size.x = width(k.fits) + 0.5f;
        frame();
        EXPECT_EQ(lines(), k.lines) << k.content;
        for (std::size_t i = 0; i < text.lines(); i++) {
            EXPECT_LE(text.linewidth(i), text.size.x) << k.content << " line " << i;
            const std::string l(text.line(i));
            // A line with a broken byte is held only to the width limit above, not to the exact
            // width.
            if (l.find('\xff') == std::string::npos) {
                EXPECT_FLOAT_EQ(text.linewidth(i), width(l.c_str())) << k.content << " line " << i;
            }
        }
    }
    // Narrower than a letter: one code point a line, nothing lost.
    text.content = "abc";
    text.size.x = 1;
    // There is no frame() before this: asking for the lines is enough to bring the wrap up to
    // date.
    EXPECT_EQ(lines(), (std::vector<std::string>{"a", "b", "c"}));
}

TEST_F(labels, awidththatisnotpositivewrapsonlyatlinefeeds)
{
    text.content = "the quick brown fox\njumps";
    for (float w : {0.0f, -10.0f, NaN}) {
        text.size.x = w;
        text.alignment = align::RIGHT;
        frame();
        EXPECT_EQ(lines(), (std::vector<std::string>{"the quick brown fox", "jumps"})) << w;
        // Aligned among themselves: the right ends meet.
        auto calls = drawn("DrawTextEx");
        ASSERT_EQ(calls.size(), 2u);
        // In a recorded DrawTextEx the numbers start with the font's texture id, then x and y, so
        // x plus the line's width is its right end.
        EXPECT_FLOAT_EQ(calls[0].nums.at(1) + text.linewidth(0), calls[1].nums.at(1) + text.linewidth(1)) << w;
        // With no width to align in, the longest line takes its place: it starts at the label's
        // own x, and the shorter one is moved right by the difference.
        EXPECT_FLOAT_EQ(calls[0].nums.at(1), 40) << w;
    }
}

TEST_F(labels, linesalignleftcentredorrightinthewidth)
{
    text.content = "a longer first line, short";
    // Two pixels to spare are too few for " short", which therefore goes to the second line.
    text.size.x = width("a longer first line,") + 2;
    for (align a : {align::LEFT, align::CENTRE, align::RIGHT}) {
        text.alignment = a;
        frame();
        auto calls = drawn("DrawTextEx");
        ASSERT_EQ(calls.size(), 2u);
        EXPECT_EQ(calls[1].text, "short");
        for (std::size_t i = 0; i < 2; i++) {
            const double x = calls[i].nums.at(1), y = calls[i].nums.at(2);
            const double room = text.size.x - text.linewidth(i);
            // With 60 pixels of room, for example, a line starts at 40, 70 or 100.
            const double want = a == align::LEFT ? 40 : a == align::CENTRE ? 40 + room / 2 : 40 + room;
            EXPECT_NEAR(x, want, 1e-3) << static_cast<int>(a) << " line " << i;
            EXPECT_EQ(y, 50 + 22.0 * static_cast<double>(i));   // font size and line spacing
        }
    }
}

TEST_F(labels, linesbeyondtheheightarenotdrawnandzeroheightdrawsall)
{
    text.content = "one\ntwo\nthree\nfour";
    // The three lines would end at 20, 42 and 64 pixels; the height of 63 misses the third by one.
    text.size.y = 20 + 22 + 21;             // room for two whole lines, not three
    frame();
    EXPECT_EQ(texts(), (std::vector<std::string>{"one", "two"}));
    // The height limits only the drawing: all four lines are still there and count towards the
    // text height, with a gap of 2 between lines but none after the last.
    EXPECT_EQ(text.lines(), 4u);
    EXPECT_FLOAT_EQ(text.textheight(), 4 * 20 + 3 * 2);
    for (float h : {0.0f, NaN, -1.0f}) {
        text.size.y = h;
        frame();
        EXPECT_EQ(texts(), (std::vector<std::string>{"one", "two", "three", "four"})) << h;
    }
}

TEST_F(labels, itwrapsagainonlywhenwhatitdependsonchanges)
{
    text.content = "some words to wrap";
    text.size.x = 80;
    frames(3);
    const std::size_t first = text.wraps();
    EXPECT_EQ(first, 1u);
    frames(5);
    text.size.y = 300;                      // the height does not change the lines
    text.alignment = align::CENTRE;
    frames(2);
    EXPECT_EQ(text.wraps(), first);

    const auto before = lines();
    text.content = "some words to wrap";    // the same text assigned again
    frame();
    EXPECT_EQ(text.wraps(), first);
    text.content += " more";
    frame();
    EXPECT_EQ(text.wraps(), first + 1);
    text.size.x = 200;
    frame();
    EXPECT_EQ(text.wraps(), first + 2);
    EXPECT_NE(lines(), before);
    text.fs = 10;
    // A frame after each change, so that font size and spacing are each seen to cause a wrap of
    // their own.
    frame();
    text.spacing = 3;
    frame();
    EXPECT_EQ(text.wraps(), first + 4);
    // NaN is unequal even to itself, so a plain comparison with the width last used would wrap in
    // each of these three frames. Only one wrap is added.
    text.size.x = NaN;                      // NaN stays NaN: no new wrap in every frame
    frames(3);
    EXPECT_EQ(text.wraps(), first + 5);

    if (std::filesystem::exists(DEJAVU)) {  // another font: measured anew
        Font dejavu = LoadFontEx(DEJAVU, 20, nullptr, 0);
        text.size.x = 120;
        frame();
        const auto inpixelfont = lines();
        th.font = dejavu;
        frame();
        // One wrap for the width of 120, one for the font.
        EXPECT_EQ(text.wraps(), first + 7);
        for (std::size_t i = 0; i < text.lines(); i++) {
            EXPECT_FLOAT_EQ(text.linewidth(i), MeasureTextEx(dejavu, std::string(text.line(i)).c_str(), 10, 3).x);
        }
        EXPECT_EQ(drawn("DrawTextEx").at(0).nums.at(0), dejavu.texture.id);
        // The theme gets its old font back before the other is unloaded, or the next frame would
        // draw with a freed one.
        th.font = GetFontDefault();
        UnloadFont(dejavu);
        frame();
        EXPECT_EQ(lines(), inpixelfont);
    }
}

TEST_F(labels, athemewithoutafontmeasuresinthedefaultfont)
{
    text.content = "the quick brown fox jumps";
    text.size.x = width("the quick") + 0.5f;
    const auto withfont = lines();
    // With a single line the comparison below would prove little: text measured as zero wide would
    // also fit on one line.
    ASSERT_GT(withfont.size(), 1u);
    th.font = Font{};                       // raylib draws it in its default font, and measures it as zero
    frame();
    EXPECT_EQ(lines(), withfont);
    EXPECT_GT(text.linewidth(0), 0.0f);
}

TEST_F(labels, hostilesizesandlongtextgiveadefinedresult)
{
    std::string big;
    for (int i = 0; i < 2000; i++) big += "word\xe2\x82\xac ";
    text.content = big;
    for (float fs : {NaN, 0.0f, -5.0f, 1.0e30f, 20.0f}) {
        text.fs = fs;
        text.size = {3.0e38f, 3.0e38f};
        frame();
        // The huge size comes first and must merely get through a frame; the lines compared below
        // are those of the 5 by 5 label, which has far more lines than its height can show.
        text.size = {5, 5};
        frame();
        // Whatever the size, every code point is on some line, in order.
        std::string joined;
        for (std::size_t i = 0; i < text.lines(); i++) joined += std::string(text.line(i));
        std::string spaceless = big;
        // Spaces at a wrap are dropped from the lines, so they are taken out of both texts before
        // comparing.
        std::erase(spaceless, ' ');
        std::erase(joined, ' ');
        EXPECT_EQ(joined, spaceless) << fs;
    }
}

TEST_F(labels, disabledisdimmedandsteadyframesallocatenothing)
{
    text.content = "a label with enough words to wrap over some lines\nand a second paragraph";
    text.size.x = 120;
    text.alignment = align::CENTRE;
    text.disabled = true;
    // This frame does the wrapping, so the ten counted below only draw lines that are already
    // made.
    frame();
    for (const auto &c : drawn("DrawTextEx")) EXPECT_EQ(colourof(c), dimmed(th.text));
    EXPECT_EQ(allocationsover(10), 0);
}
