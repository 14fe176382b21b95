// Theme files: written and read back whole, every key, bad lines, comments and CRLF, fonts that
// are there, missing or named before a window, and the sans-serif variants of light and dark.
#include "vxtest.hpp"

#include <murmel/term.hpp>
#include <vellix/scenes/themefile.hpp>
#include <vellix/scenes/themes.hpp>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

namespace {

namespace hx = vellix::harness;
using vellix::loadedtheme;

// Every colour of a theme by its key, as a user of the file format reads it in the header.
struct keyed {
    std::string key;
    // Returns a reference into the theme it is given, not a copy, so one entry serves both to read
    // a colour and to set it. The theme must outlive that reference.
    std::function<Color &(vellix::theme &)> at;
};

// Builds 32 entries afresh on each call: three groups of six, three of three and five single
// colours. samecolours and the tests that loop over the keys see only what is listed here, so a
// colour missing from this table goes unchecked.
std::vector<keyed> everykey()
{
    std::vector<keyed> out;
    // The position of a name is the index into the theme's array, so the order matters: "on.idle"
    // is fourth, which makes "booleanbutton.on.idle" stand for booleanbutton[3].
    const char *six[] = {"off.idle", "off.hover", "off.pressed", "on.idle", "on.hover", "on.pressed"};
    const char *three[] = {"idle", "hover", "pressed"};
    // Takes a plain function pointer, which the captureless lambdas below convert to. Each returns
    // its array member decayed to a pointer to the first element, so the theme has to come in by
    // reference for the pointer to stay valid.
    auto add6 = [&](const char *group, Color *(*arr)(vellix::theme &)) {
        for (int i = 0; i < 6; i++) {
            // arr and i are captured by value because the stored function outlives both the loop
            // and this call. The spelled-out Color & return type keeps the result tied to the
            // theme's own element; a deduced type would give a copy.
            out.push_back({std::string(group) + "." + six[i], [arr, i](vellix::theme &t) -> Color & { return arr(t)[i]; }});
        }
    };
    auto add3 = [&](const char *group, Color *(*arr)(vellix::theme &)) {
        for (int i = 0; i < 3; i++) {
            out.push_back({std::string(group) + "." + three[i], [arr, i](vellix::theme &t) -> Color & { return arr(t)[i]; }});
        }
    };
    add6("booleanbutton", [](vellix::theme &t) { return t.booleanbutton; });
    add3("button", [](vellix::theme &t) { return t.button; });
    add6("booleantext", [](vellix::theme &t) { return t.booleantext; });
    add3("buttontext", [](vellix::theme &t) { return t.buttontext; });
    add3("buttonborder", [](vellix::theme &t) { return t.buttonborder; });
    add6("booleanborder", [](vellix::theme &t) { return t.booleanborder; });
    out.push_back({"text", [](vellix::theme &t) -> Color & { return t.text; }});
    out.push_back({"border", [](vellix::theme &t) -> Color & { return t.border; }});
    out.push_back({"background", [](vellix::theme &t) -> Color & { return t.background; }});
    out.push_back({"textfieldbg", [](vellix::theme &t) -> Color & { return t.textfieldbg; }});
    out.push_back({"tint", [](vellix::theme &t) -> Color & { return t.tint; }});
    return out;
}

// Replaces whatever the file held. Binary mode keeps the bytes as given, which the CRLF and junk
// tests need, and the temporary stream is closed at the end of the statement, so the text is on
// file before a load follows.
void write(const std::string &path, const std::string &text)
{
    std::ofstream(path, std::ios::binary) << text;
}

std::string readall(const std::string &path)
{
    std::ifstream in(path, std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

// Splits at line feeds and drops empty lines, so a count of messages is not upset by blank output.
// A last line without a line end still counts, and empty text gives an empty vector.
std::vector<std::string> lines(const std::string &text)
{
    std::vector<std::string> out;
    std::istringstream in(text);
    for (std::string l; std::getline(in, l);)
        if (!l.empty()) out.push_back(l);
    return out;
}

// Takes its themes by value because the accessors need a non-const theme, while callers also pass
// the shared light and dark ones. Only colours are compared; fonts and sizes need checks of their
// own.
bool samecolours(vellix::theme a, vellix::theme b)
{
    for (const keyed &k : everykey())
        if (!(k.at(a) == k.at(b))) return false;
    return true;
}

class themefiles : public headless {
protected:
    std::string path = tmppath("look.theme");
    // Looked up while the fixture is constructed, before the test body runs, so a later change to
    // the environment does not alter it. Empty means no font was found, and the tests that need
    // one skip.
    std::string sans = vellix::sansfontfile();
};

} // namespace

TEST_F(themefiles, everycolourandthefontsurviveasaveandaload)
{
    loadedtheme first(*vellix::light());
    int k = 1;
    for (const keyed &key : everykey()) {
        // Each key gets a colour of its own, so two swapped keys would show. The first is {1, 2,
        // 3, 255}, the second {2, 4, 6, 14} and the 32nd {32, 64, 96, 224}. Odd entries are opaque
        // and even ones are not, which makes the file carry both kinds of alpha.
        key.at(first.look) = Color{static_cast<unsigned char>(k), static_cast<unsigned char>(2 * k),
                                   static_cast<unsigned char>(3 * k), static_cast<unsigned char>(k % 2 ? 255 : 7 * k)};
        k++;
    }
    ASSERT_TRUE(first.save(path));
    loadedtheme second;
    ASSERT_TRUE(second.load(path));
    EXPECT_TRUE(samecolours(first.look, second.look));
    EXPECT_EQ(second.fontfile(), "");
    EXPECT_FLOAT_EQ(second.fontsize(), 20.0f);

    // The skip comes after the colour checks, so these run even on a machine without the font.
    if (sans.empty()) GTEST_SKIP() << "no sans-serif font installed (fonts-dejavu-core)";
    ASSERT_TRUE(first.setfont(sans, 26));
    ASSERT_TRUE(first.save(path));
    loadedtheme third;
    ASSERT_TRUE(third.load(path));
    EXPECT_TRUE(samecolours(first.look, third.look));
    EXPECT_EQ(third.fontfile(), sans);
    EXPECT_FLOAT_EQ(third.fontsize(), 26.0f);
    EXPECT_TRUE(third.fontloaded());
    EXPECT_EQ(third.look.font.baseSize, 26);
}

TEST_F(themefiles, eachkeysetsitscolourandnothingelse)
{
    for (const keyed &key : everykey()) {
        SCOPED_TRACE(key.key);
        // One key per file, with four different channel values: a mixed-up channel, a lost alpha
        // or a write into a neighbouring slot all make the comparison with want fail.
        write(path, key.key + " = #0A0B0C0D\n");
        loadedtheme t(DEFAULTTHEMECODE);
        ASSERT_TRUE(t.load(path));
        vellix::theme want = DEFAULTTHEMECODE;
        key.at(want) = Color{10, 11, 12, 13};
        EXPECT_TRUE(samecolours(t.look, want));
    }
}

TEST_F(themefiles, coloursarereadinhexandindecimal)
{
    struct row {
        const char *value;
        Color want;
    };
    // Three channels give alpha 255, while a fourth is kept as written: hex 40 is 64. The all-zero
    // row checks that an alpha of 0 is not mistaken for one left out.
    for (const row &r : {row{"#102030", {16, 32, 48, 255}}, row{"#10203040", {16, 32, 48, 64}},
                         row{"1, 2, 3", {1, 2, 3, 255}}, row{"1,2,3,4", {1, 2, 3, 4}}, row{"255 0 128 9", {255, 0, 128, 9}},
                         row{"0, 0, 0, 0", {0, 0, 0, 0}}}) {
        SCOPED_TRACE(r.value);
        write(path, std::string("text = ") + r.value + "\n");
        loadedtheme t;
        ASSERT_TRUE(t.load(path));
        EXPECT_EQ(t.look.text, r.want);
    }
}

TEST_F(themefiles, commentsblanklinesspacesandcrlfareread)
{
    // On the text line '#' has two roles: the first one opens the colour and the second starts the
    // comment.
    write(path, "# a theme\r\n"
                "\r\n"
                "   # indented comment\r\n"
                "  text   =   #010203   # trailing comment\r\n"
                "\tborder=4, 5, 6\r\n"
                "background = #070809\r\n"
                "background = #0A0B0C\r\n"       // the last line of a key counts
                "tint = 1, 1, 1");               // no line end at all
    loadedtheme t;
    capturestdout out;
    EXPECT_TRUE(t.load(path));
    EXPECT_EQ(out.take(), "");
    EXPECT_EQ(t.look.text, (Color{1, 2, 3, 255}));
    EXPECT_EQ(t.look.border, (Color{4, 5, 6, 255}));
    EXPECT_EQ(t.look.background, (Color{10, 11, 12, 255}));
    EXPECT_EQ(t.look.tint, (Color{1, 1, 1, 255}));
}

TEST_F(themefiles, eachbadlineisonemessagenamingitslineandkeyandtherestisread)
{
    write(path, "text = #010203\n"                              // 1: good
                "border #040506\n"                              // 2: no '='
                "colour = #111111\n"                            // 3: unknown key
                "background = #12345\n"                         // 4: short hex
                "tint = 256, 0, 0\n"                            // 5: out of range
                "textfieldbg = 99999999999999999999999, 0, 0\n" // 6: huge
                "fontsize = 1e40\n"                             // 7: huge size
                "fontsize = -3\n"                               // 8
                "fontsize = nan\n"                              // 9
                "button.idle =\n"                               // 10: empty
                "button.hover = 1, 2\n"                         // 11: too few
                "button.pressed = 1, 2, 3, 4, 5\n"              // 12: too many
                "buttontext.idle = #0a0b0c\n");                 // 13: good
    loadedtheme t(DEFAULTTHEMECODE);
    capturestdout out;
    EXPECT_FALSE(t.load(path));
    const std::vector<std::string> said = lines(out.take());
    const char *keys[] = {"border #040506", "colour", "background", "tint", "textfieldbg", "fontsize", "fontsize",
                          "fontsize", "button.idle", "button.hover", "button.pressed"};
    // Has to be an ASSERT, since the loop below uses the same index for said and keys.
    ASSERT_EQ(said.size(), std::size(keys));
    for (std::size_t i = 0; i < said.size(); i++) {
        SCOPED_TRACE(said[i]);
        EXPECT_NE(said[i].find(path), std::string::npos);
        EXPECT_NE(said[i].find("line " + std::to_string(i + 2) + ":"), std::string::npos);
        // A line without '=' has no key to name, so its whole text is expected in that place.
        EXPECT_NE(said[i].find(std::string("key '") + keys[i] + "'"), std::string::npos);
    }
    // A rejected line leaves the value it would have set as it was, so only the good first and
    // last lines differ from the starting theme, although load returned false.
    vellix::theme want = DEFAULTTHEMECODE;
    want.text = Color{1, 2, 3, 255};
    want.buttontext[0] = Color{10, 11, 12, 255};
    EXPECT_TRUE(samecolours(t.look, want));
    EXPECT_FLOAT_EQ(t.fontsize(), 20.0f);
}

TEST_F(themefiles, afilethatisnothemesayssoinseventeenlines)
{
    std::string junk;
    for (int i = 0; i < 200; i++) junk += "\x01\x02 garbage \xff\n";
    junk += "text = #010203\n";
    write(path, junk);
    loadedtheme t;
    capturestdout out;
    EXPECT_FALSE(t.load(path));
    const auto said = lines(out.take());
    // Of the 200 bad lines the first 16 get a message each, and one closing line counts the other
    // 200 - 16 = 184. The limit holds for messages only: the good line after the junk is still
    // applied.
    ASSERT_EQ(said.size(), 17u);
    EXPECT_NE(said[15].find("line 16:"), std::string::npos);
    EXPECT_NE(said[16].find("184 more lines"), std::string::npos);
    EXPECT_EQ(t.look.text, (Color{1, 2, 3, 255}));
}

TEST_F(themefiles, anemptyfilechangesnothingandamissingoneisoneerror)
{
    write(path, "");
    loadedtheme t(*vellix::dark());
    {
        capturestdout out;
        EXPECT_TRUE(t.load(path));
        EXPECT_EQ(out.take(), "");
    }
    EXPECT_TRUE(samecolours(t.look, *vellix::dark()));
    capturestdout out;
    EXPECT_FALSE(t.load(tmppath("nothere.theme")));
    const auto said = lines(out.take());
    ASSERT_EQ(said.size(), 1u);
    EXPECT_NE(said[0].find("nothere.theme"), std::string::npos);
    EXPECT_TRUE(samecolours(t.look, *vellix::dark()));
}

TEST_F(themefiles, amissingfontisonewarningandthedefaultfontstandsin)
{
    write(path, "text = #010203\nfont = no-such-font.ttf\nfontsize = 30\n");
    loadedtheme t;
    capturestdout out;
    EXPECT_TRUE(t.load(path));                  // the file itself was read whole
    const auto said = lines(out.take());
    ASSERT_EQ(said.size(), 1u);
    EXPECT_NE(said[0].find("no-such-font.ttf"), std::string::npos);
    EXPECT_NE(said[0].find("default font"), std::string::npos);
    EXPECT_FALSE(t.fontloaded());
    EXPECT_EQ(t.get()->font.texture.id, GetFontDefault().texture.id);
    EXPECT_EQ(t.look.text, (Color{1, 2, 3, 255}));
    // A file that is not a font is the same.
    write(tmppath("notafont.ttf"), "hello");
    capturestdout again;
    // setfont reports the failure in its result, unlike load above, which returns true when only
    // the font is missing.
    EXPECT_FALSE(t.setfont(tmppath("notafont.ttf"), 20));
    // raylib says what it made of the file in its own log line; the theme adds one.
    const auto told = lines(again.take());
    ASSERT_FALSE(told.empty());
    EXPECT_NE(told.back().find("could not be loaded"), std::string::npos);
    EXPECT_EQ(std::count_if(told.begin(), told.end(), [](const std::string &l) { return l.find("theme font") != std::string::npos; }), 1);
    EXPECT_EQ(t.look.font.texture.id, GetFontDefault().texture.id);
}

TEST_F(themefiles, afontisloadedatitssizeandarelativepathstartsfromthefile)
{
    if (sans.empty()) GTEST_SKIP() << "no sans-serif font installed (fonts-dejavu-core)";
    const std::string dir = tmppath("fonts");
    std::filesystem::create_directories(dir);
    std::filesystem::copy_file(sans, dir + "/sans.ttf", std::filesystem::copy_options::overwrite_existing);
    write(dir + "/look.theme", "font = sans.ttf\nfontsize = 33\n");
    // Empties the record of calls, so the counts below start from this test's own loads.
    hx::clearrecord();
    {
        loadedtheme t;
        EXPECT_TRUE(t.load(dir + "/look.theme"));
        ASSERT_TRUE(t.fontloaded());
        EXPECT_EQ(t.fontfile(), std::filesystem::absolute(dir + "/sans.ttf").string());
        EXPECT_EQ(t.look.font.baseSize, 33);        // loaded at the size it is drawn at
        EXPECT_EQ(t.look.font.glyphCount, 224);     // Latin-1, as the default font
        const auto loads = hx::named(hx::pending(), "LoadFontEx");
        ASSERT_EQ(loads.size(), 1u);
        EXPECT_EQ(loads[0].nums.at(0), 33);
        // A size alone reloads the same font at it.
        write(dir + "/bigger.theme", "fontsize = 40\n");
        // This file has no font key, so the font of the earlier load carries over.
        EXPECT_TRUE(t.load(dir + "/bigger.theme"));
        EXPECT_EQ(t.look.font.baseSize, 40);
        // The record adds up: this first unload is the font of size 33 being replaced, and the
        // second, after the block, is the one of size 40 going with its owner.
        EXPECT_EQ(hx::named(hx::pending(), "UnloadFont").size(), 1u);
    }
    EXPECT_EQ(hx::named(hx::pending(), "UnloadFont").size(), 2u);   // the owner let it go
}

TEST_F(themefiles, afontnamedbeforeawindowloadsonceoneisopen)
{
    if (sans.empty()) GTEST_SKIP() << "no sans-serif font installed (fonts-dejavu-core)";
    CloseWindow();
    loadedtheme t(DEFAULTTHEMECODE, sans, 18);
    EXPECT_FALSE(t.fontloaded());
    EXPECT_EQ(t.get()->font.texture.id, 0u);
    open(500, 500);
    // The font was only named while no window was open. It is asked for through get() first, and
    // fontloaded() is checked after that.
    EXPECT_EQ(t.get()->font.baseSize, 18);
    EXPECT_TRUE(t.fontloaded());
    // Destroyed after its window closed: only memory is freed (the sanitizers check it).
    auto late = std::make_unique<loadedtheme>(DEFAULTTHEMECODE, sans, 12);
    ASSERT_TRUE(late->fontloaded());
    CloseWindow();
    late.reset();
    open(500, 500);
}

TEST_F(themefiles, lightanddarkhavesansserifvariants)
{
    {
        loadedtheme l = vellix::lightsans(22);
        loadedtheme d = vellix::darksans();
        EXPECT_TRUE(samecolours(l.look, *vellix::light()));
        EXPECT_TRUE(samecolours(d.look, *vellix::dark()));
        if (!sans.empty()) {
            EXPECT_TRUE(l.fontloaded());
            EXPECT_EQ(l.look.font.baseSize, 22);
            EXPECT_EQ(d.look.font.baseSize, 20);
            EXPECT_NE(l.look.font.texture.id, GetFontDefault().texture.id);
        }
    }
    // No such font on the system: one warning, the default font.
    setenv("VELLIX_SANS_FONT", tmppath("missing.ttf").c_str(), 1);
    capturestdout out;
    {
        loadedtheme l = vellix::lightsans();
        EXPECT_FALSE(l.fontloaded());
        EXPECT_EQ(l.get()->font.texture.id, GetFontDefault().texture.id);
    }
    // One line in all, though the theme was both built and asked for its font: the warning is not
    // repeated.
    EXPECT_EQ(lines(out.take()).size(), 1u);
    setenv("VELLIX_SANS_FONT", "", 1);
    capturestdout none;
    {
        loadedtheme d = vellix::darksans();
        EXPECT_EQ(d.get()->font.texture.id, GetFontDefault().texture.id);
    }
    EXPECT_EQ(lines(none.take()).size(), 1u);
    // The environment belongs to the whole process, so a variable left set would reach later
    // tests. The checks since it was set are EXPECTs, which carry on after a failure, so this line
    // is still reached.
    unsetenv("VELLIX_SANS_FONT");
}

TEST_F(themefiles, asavethatcannotbewrittenisoneerror)
{
    capturestdout out;
    EXPECT_FALSE(vellix::savetheme(*vellix::light(), tmppath("no/such/dir/x.theme")));
    EXPECT_EQ(lines(out.take()).size(), 1u);
    // The written file reads as the documented format: a comment, then key = value lines.
    ASSERT_TRUE(vellix::savetheme(*vellix::light(), path, "some font.ttf", 17.5f));
    const auto text = lines(readall(path));
    ASSERT_FALSE(text.empty());
    EXPECT_EQ(text[0][0], '#');
    EXPECT_EQ(text[1], "booleanbutton.off.idle = #D6D6D6");
    // The name is written as given, without quotes around its space and without the font having to
    // exist.
    EXPECT_EQ(text[text.size() - 2], "font = some font.ttf");
    EXPECT_EQ(text.back(), "fontsize = 17.5");
}
