// Theme files: the key table, the reader and writer, and the fonts that a loadedtheme owns
#include <vellix/scenes/themefile.hpp>
#include <vellix/scenes/themes.hpp>
#include <vellix/scenes/twod/colorpicker.hpp>
#include <vellix/toint.hpp>
#include <murmel/term.hpp>

#include <cerrno>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string_view>

namespace vellix {

namespace {

using nodes::twod::colorpicker;

constexpr float MINSIZE = 1.0f, MAXSIZE = 512.0f;
constexpr int REPORTED = 16;        // bad lines told one by one; a file that is no theme says little more

// The colours of a theme in groups of one, three (idle, hover, pressed) or six (off and on).
struct group {
    // The first part of the key in the file; renaming it makes themes saved earlier report an
    // unknown key.
    const char *name;
    int count;
    // Gives the first of count adjacent colours inside the theme passed in, so the result is valid
    // only as long as that theme.
    Color *(*at)(theme &);
};

// savetheme writes the groups in this order. A count must not exceed the length of the theme's
// array, since both slot and savetheme index up to it.
constexpr group GROUPS[] = {
    {"booleanbutton", 6, [](theme &t) { return t.booleanbutton; }},
    {"button", 3, [](theme &t) { return t.button; }},
    {"booleantext", 6, [](theme &t) { return t.booleantext; }},
    {"buttontext", 3, [](theme &t) { return t.buttontext; }},
    {"text", 1, [](theme &t) { return &t.text; }},
    {"buttonborder", 3, [](theme &t) { return t.buttonborder; }},
    {"booleanborder", 6, [](theme &t) { return t.booleanborder; }},
    {"border", 1, [](theme &t) { return &t.border; }},
    {"background", 1, [](theme &t) { return &t.background; }},
    {"textfieldbg", 1, [](theme &t) { return &t.textfieldbg; }},
    {"tint", 1, [](theme &t) { return &t.tint; }},
};

constexpr const char *STATES[] = {"idle", "hover", "pressed"};

// The key of colour i of a group.
std::string keyof(const group &g, int i)
{
    std::string k = g.name;
    // Colours 0 to 2 are off and 3 to 5 on, while i % 3 picks the state: i = 4 of booleanbutton
    // gives "booleanbutton.on.hover".
    if (g.count == 6) k += i < 3 ? ".off" : ".on";
    if (g.count > 1) k += std::string(".") + STATES[i % 3];
    return k;
}

// The colour slot that key names, or null.
Color *slot(theme &t, std::string_view key)
{
    // Compares against the keys that keyof builds, so the reader accepts exactly the spelling the
    // writer uses.
    for (const group &g : GROUPS)
        for (int i = 0; i < g.count; i++)
            if (key == keyof(g, i)) return g.at(t) + i;
    return nullptr;
}

// The result is a view into the caller's characters and lives no longer than they do. Cutting '\r'
// at the end lets files with Windows line ends read the same.
std::string_view trim(std::string_view s)
{
    while (!s.empty() && (s.front() == ' ' || s.front() == '\t')) s.remove_prefix(1);
    while (!s.empty() && (s.back() == ' ' || s.back() == '\t' || s.back() == '\r')) s.remove_suffix(1);
    return s;
}

// The value without a trailing comment (a '#' after a space or tab).
std::string_view uncomment(std::string_view v)
{
    // Starts at 1 so that a '#' in front stays part of the value: "#102030 # dark" becomes
    // "#102030", not nothing.
    for (std::size_t i = 1; i < v.size(); i++)
        if (v[i] == '#' && (v[i - 1] == ' ' || v[i - 1] == '\t')) return trim(v.substr(0, i));
    return v;
}

// Three or four whole numbers from 0 to 255, apart by commas and spaces.
bool parsenumbers(std::string_view v, Color &out)
{
    // The fourth part starts at 255, so three numbers give an opaque colour.
    long parts[4] = {0, 0, 0, 255};
    int n = 0;
    std::size_t i = 0;
    while (i < v.size()) {
        while (i < v.size() && (v[i] == ' ' || v[i] == '\t' || v[i] == ',')) i++;
        if (i == v.size()) break;
        // Refuses a fifth number, and a sign or letter where a number should begin.
        if (n == 4 || v[i] < '0' || v[i] > '9') return false;
        long x = 0;
        while (i < v.size() && v[i] >= '0' && v[i] <= '9') {
            x = x * 10 + (v[i++] - '0');
            if (x > 255) return false;      // also ends a huge number before it overflows
        }
        // A number must end at a separator or the end of the value, so "12x" is refused rather
        // than read as 12.
        if (i < v.size() && v[i] != ' ' && v[i] != '\t' && v[i] != ',') return false;
        parts[n++] = x;
    }
    if (n < 3) return false;
    out = Color{static_cast<unsigned char>(parts[0]), static_cast<unsigned char>(parts[1]),
                static_cast<unsigned char>(parts[2]), static_cast<unsigned char>(parts[3])};
    return true;
}

bool parsecolour(std::string_view v, Color &out)
{
    if (!v.empty() && v.front() == '#') {
        // A '#' and eight digits make nine characters. The limit keeps the copy inside buf and
        // leaves its last byte zero, the terminator that a string_view does not have.
        if (v.size() > 9) return false;
        char buf[10] = {};
        v.copy(buf, v.size());
        return colorpicker::parsehex(buf, out);
    }
    return parsenumbers(v, out);
}

bool parsesize(std::string_view v, float &out)
{
    // strtod needs a terminated string, which a view into a line is not.
    const std::string s(v);
    if (s.empty()) return false;
    char *end = nullptr;
    errno = 0;
    const double x = std::strtod(s.c_str(), &end);
    // Text left over, as in "16px", is refused. The range test is written negated so that NaN, for
    // which both comparisons are false, fails too.
    if (errno != 0 || *end != '\0' || !(x >= MINSIZE && x <= MAXSIZE)) return false;
    out = static_cast<float>(x);
    return true;
}

// Code points 32 to 255, as raylib's default font has.
struct latin1 {
    int cps[224];
    constexpr latin1() : cps{}
    {
        for (int i = 0; i < 224; i++) cps[i] = 32 + i;
    }
};
latin1 LATIN1;

} // namespace

// ----------------------------------------------------------------------------------------------
// Writing
// ----------------------------------------------------------------------------------------------
bool savetheme(const theme &look, const std::string &path, const std::string &fontfile, float fontsize)
{
    std::ostringstream out;
    out << "# vellix theme\n";
    // The group table hands out pointers to colours that can be changed, so it needs a theme that
    // is not const.
    theme copy = look;
    for (const group &g : GROUPS) {
        for (int i = 0; i < g.count; i++) {
            char hex[10];
            colorpicker::formathex(g.at(copy)[i], hex);
            out << keyof(g, i) << " = " << hex << '\n';
        }
    }
    char size[32];
    std::snprintf(size, sizeof size, "%g", static_cast<double>(fontsize));
    out << "font = " << fontfile << '\n' << "fontsize = " << size << '\n';

    std::ofstream f(path, std::ios::binary | std::ios::trunc);
    const std::string text = out.str();
    if (f) f.write(text.data(), static_cast<std::streamsize>(text.size()));
    // Buffered text may reach the disk only on closing, so the stream is tested after this and a
    // late failure is still reported.
    if (f) f.close();
    if (!f) {
        murmel::error("theme file %s could not be written", path.c_str());
        return false;
    }
    return true;
}

// ----------------------------------------------------------------------------------------------
// Reading
// ----------------------------------------------------------------------------------------------
loadedtheme::loadedtheme(const theme &base) : look(base) {}

// Without an open window setfont only notes the file, and get() loads it later.
loadedtheme::loadedtheme(const theme &base, const std::string &fontfile, float fontsize) : look(base)
{
    setfont(fontfile, fontsize);
}

loadedtheme::~loadedtheme() { unloadfont(); }

// Good lines take effect even when others are bad; false then means that at least one line was
// refused. A key given twice takes its last good value. A font that cannot be loaded does not
// change the result.
bool loadedtheme::load(const std::string &path)
{
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        murmel::error("theme file %s cannot be read; the theme is left as it was", path.c_str());
        return false;
    }
    int faults = 0;
    bool fontnamed = false, sizenamed = false;
    std::string fontvalue;
    // Starts from the present size, so a file that names only a font keeps it.
    float sizevalue = size;
    std::string raw;
    for (int number = 1; std::getline(in, raw); number++) {
        const std::string_view line = trim(raw);
        if (line.empty() || line.front() == '#') continue;
        const std::size_t eq = line.find('=');
        // Without a '=' eq is npos and the key is the whole line, which lets the message below
        // show it.
        const std::string key(trim(line.substr(0, eq)));
        auto bad = [&](const char *why) {
            // Counts every fault but prints the first 16; with 20 bad lines the summary after the
            // loop reports 4 more.
            if (++faults <= REPORTED)
                murmel::error("theme file %s, line %d: key '%s': %s; its value is kept", path.c_str(), number,
                              key.c_str(), why);
        };
        if (eq == std::string_view::npos) {
            bad("no '=' on the line");
            continue;
        }
        const std::string_view value = uncomment(trim(line.substr(eq + 1)));
        if (key == "font") {
            // Copied, because value points into raw, which the next getline overwrites.
            fontvalue = std::string(value);
            fontnamed = true;
        } else if (key == "fontsize") {
            if (parsesize(value, sizevalue)) sizenamed = true;
            else bad("not a size from 1 to 512");
        } else if (Color *c = slot(look, key)) {
            // Parsed into a local first, so that a refused value cannot leave the theme's colour
            // half changed.
            Color col{};
            if (parsecolour(value, col)) *c = col;
            else bad("not a colour (#RRGGBB, #RRGGBBAA, or r, g, b[, a] from 0 to 255)");
        } else {
            bad("unknown key");
        }
    }
    if (faults > REPORTED)
        murmel::error("theme file %s: %d more lines could not be read", path.c_str(), faults - REPORTED);
    // Left until all lines are read, so font and fontsize may come in either order and the font is
    // loaded once.
    if (fontnamed || sizenamed) {
        std::string chosen = fontnamed ? fontvalue : file;
        // A relative font name counts from the theme file's folder: "a.ttf" in "themes/my.theme"
        // means "themes/a.ttf". It is made absolute because the load may wait for a window, and
        // the working directory could change by then.
        if (fontnamed && !chosen.empty() && std::filesystem::path(chosen).is_relative()) {
            std::error_code ec;
            const auto full = std::filesystem::absolute(std::filesystem::path(path).parent_path() / chosen, ec);
            if (!ec) chosen = full.string();
        }
        // A missing font has said so in its warning; the file's lines were read.
        setfont(chosen, sizevalue);
    }
    return faults == 0;
}

// ----------------------------------------------------------------------------------------------
// Fonts
// ----------------------------------------------------------------------------------------------
bool loadedtheme::setfont(const std::string &fontfile, float fontsize)
{
    // Frees the former font at once, so a Font copied from this theme earlier must not be drawn
    // with after this call.
    unloadfont();
    file = fontfile;
    // A size out of range, or NaN, leaves the former size in place.
    if (fontsize >= MINSIZE && fontsize <= MAXSIZE) size = fontsize;
    pending = false;
    if (file.empty()) {
        if (IsWindowReady()) look.font = GetFontDefault();
        return true;
    }
    if (!IsWindowReady()) {
        // A font's texture needs the window's graphics context, so the load waits for get(). True
        // here says only that nothing has failed yet.
        pending = true;
        return true;
    }
    return loadfont();
}

theme *loadedtheme::get()
{
    if (pending && IsWindowReady()) {
        // Cleared before loading, so a file that fails is tried and warned about once, not on
        // every call.
        pending = false;
        loadfont();
    }
    // Covers a theme made before the window opened, whose font is still empty.
    if (look.font.texture.id == 0 && IsWindowReady()) look.font = GetFontDefault();
    return &look;
}

bool loadedtheme::loadfont()
{
    Font f{};
    if (FileExists(file.c_str())) f = LoadFontEx(file.c_str(), toint(std::round(size)), LATIN1.cps, 224);
    // raylib hands back its default font for a file that is no font: that is not ours either.
    const bool standin = f.texture.id == GetFontDefault().texture.id;
    if (f.texture.id == 0 || standin || !IsFontValid(f)) {
        // Frees what a failed load left behind, but never raylib's default font, which raylib
        // itself frees.
        if (f.glyphs && !standin) UnloadFont(f);
        murmel::warning("theme font %s %s; raylib's default font is used instead", file.c_str(),
                        FileExists(file.c_str()) ? "could not be loaded" : "was not found");
        look.font = GetFontDefault();
        return false;
    }
    // Both hold the same texture and glyph memory; owned alone decides what unloadfont frees.
    owned = f;
    look.font = f;
    return true;
}

void loadedtheme::unloadfont()
{
    if (!owned.glyphs && owned.texture.id == 0) return;
    // Replaced only while it is still the owned font, so a font that the application put into the
    // theme stays. This must come before the memory is freed.
    if (look.font.texture.id == owned.texture.id && look.font.glyphs == owned.glyphs)
        look.font = IsWindowReady() ? GetFontDefault() : Font{};
    if (IsWindowReady()) {
        UnloadFont(owned);
    } else {
        // The texture went with the window; the glyphs and rectangles are plain memory.
        UnloadFontData(owned.glyphs, owned.glyphCount);
        MemFree(owned.recs);
    }
    // Emptied so that a second call, such as the destructor's after setfont, returns at the top
    // instead of freeing twice.
    owned = Font{};
}

// ----------------------------------------------------------------------------------------------
// The sans-serif variants
// ----------------------------------------------------------------------------------------------
std::string sansfontfile()
{
    // The variable wins over every search below and is not checked here; a path that does not load
    // is met by loadfont's warning.
    if (const char *chosen = std::getenv("VELLIX_SANS_FONT")) return chosen;
    std::string places[] = {
        "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf",  // Debian, Ubuntu
        "/usr/share/fonts/TTF/DejaVuSans.ttf",              // Arch
        "/usr/share/fonts/dejavu-sans-fonts/DejaVuSans.ttf", // Fedora
        "/usr/share/fonts/dejavu/DejaVuSans.ttf",
        "/usr/local/share/fonts/DejaVuSans.ttf",
        "",
    };
    // Fills the empty last entry, index 5; a path added to the list above must keep this index in
    // step. Without HOME the entry stays empty and the loop skips it.
    if (const char *home = std::getenv("HOME")) places[5] = std::string(home) + "/.local/share/fonts/DejaVuSans.ttf";
    for (const std::string &p : places)
        if (!p.empty() && FileExists(p.c_str())) return p;

    // fontconfig knows where else fonts were installed.
    std::string found;
    if (FILE *pipe = popen("fc-match -f '%{file}' 'DejaVu Sans' 2>/dev/null", "r")) {
        char buf[4096];
        std::size_t n = 0;
        // Reads until the pipe ends, always keeping one byte for the terminator.
        while (n + 1 < sizeof buf) {
            const std::size_t got = std::fread(buf + n, 1, sizeof buf - 1 - n, pipe);
            if (got == 0) break;
            n += got;
        }
        buf[n] = '\0';
        pclose(pipe);
        found = std::string(trim(buf));
    }
    // fc-match names the nearest font it has even when DejaVu Sans is not installed, so the answer
    // is taken only if it is a TrueType or OpenType file that exists. No answer has no extension
    // and gives an empty string.
    const std::string ext = std::filesystem::path(found).extension().string();
    const bool outline = ext == ".ttf" || ext == ".TTF" || ext == ".otf" || ext == ".OTF";
    return outline && FileExists(found.c_str()) ? found : std::string();
}

namespace {

loadedtheme sans(const theme &base, float fontsize)
{
    const std::string f = sansfontfile();
    if (f.empty()) murmel::warning("no sans-serif font (DejaVu Sans) was found; raylib's default font is used");
    // Returned as a temporary, it is built directly in the caller's object, so the font's owner is
    // not copied on the way.
    return loadedtheme(base, f, fontsize);
}

} // namespace

// light() brings the shared theme's default font up to date before it is copied; later changes to
// the result leave the shared theme alone.
loadedtheme lightsans(float fontsize) { return sans(*light(), fontsize); }
loadedtheme darksans(float fontsize) { return sans(*dark(), fontsize); }

} // namespace vellix
