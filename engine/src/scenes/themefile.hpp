// vellix/scenes/themefile.hpp - themes saved to and read from small text files, with a font
//
//     InitWindow(800, 600, "app");
//     vellix::loadedtheme look(*vellix::light());
//     look.load("app.theme");                 // restyled without recompiling
//     button b{..., look.get(), ...};
//
// A theme file holds one `key = value` line per colour or setting. Blank lines and lines whose
// first character (after spaces) is '#' are comments, and so is the rest of a line from a '#'
// that follows a space or tab; lines may end in CRLF. The keys, in the order savetheme writes them:
//
//     booleanbutton.off.idle ... booleanbutton.on.pressed   booleanbutton[0] ... [5]
//     button.idle, button.hover, button.pressed             button[0] ... [2]
//     booleantext.off.idle ... booleantext.on.pressed       booleantext[0] ... [5]
//     buttontext.idle, .hover, .pressed                     buttontext[0] ... [2]
//     text
//     buttonborder.idle, .hover, .pressed                   buttonborder[0] ... [2] ([1]: focus)
//     booleanborder.off.idle ... booleanborder.on.pressed   booleanborder[0] ... [5]
//     border, background, textfieldbg, tint
//     font                                                  a TrueType or OpenType file; empty:
//                                                           raylib's default font. A relative path
//                                                           starts from the theme file's folder.
//     fontsize                                              the size the font is loaded (and
//                                                           should be drawn) at, 1 to 512; 20
//
// A colour is #RRGGBB, #RRGGBBAA, or three or four numbers from 0 to 255 apart by commas or
// spaces (`r, g, b[, a]`, alpha 255 when left out). Of each key the last line counts. A line that
// cannot be read (no '=', an unknown key, a value out of range) is reported in one error line of
// murmel's log that names the file, the line number and the key; the theme keeps its value for
// that key and the rest of the file is still read. After sixteen such lines, one more line counts
// the rest, so that a file that is no theme at all does not flood the log. An unreadable file is
// one error line and changes nothing; an empty file changes nothing.
//
// Fonts: the font is loaded with LoadFontEx at fontsize (code points 32 to 255), so that text
// drawn at that size is sharp; a font that is missing or cannot be loaded is one warning line and
// raylib's default font stands in. Fonts need a window: one named while none is open is loaded by
// the first get() once one is. The loadedtheme owns the font it loaded and unloads it when it is
// destroyed or names another; destroy it while the window it was loaded in is open (after that
// window closed, only the font's memory is freed, its texture went with the window). Widgets point
// to look, so a loadedtheme is neither copied nor moved: make one where it lives, or take it from
// a function that returns it, as lightsans() does.
#ifndef VELLIX_SCENES_THEMEFILE_HPP
#define VELLIX_SCENES_THEMEFILE_HPP

#include <raylib.h>
#include <vellix/scenes/nodes.hpp>

#include <string>

namespace vellix {

// Writes every colour of look, then font and fontsize (font empty: raylib's default font), to
// path. False, with one error line, when the file could not be written whole.
bool savetheme(const theme &look, const std::string &path, const std::string &fontfile = "",
               float fontsize = 20.0f);

class loadedtheme {
public:
    theme look{};                   // what widgets point to (get() or &look)

    // base's colours; its font stands in until one of ours is loaded.
    explicit loadedtheme(const theme &base = DEFAULTTHEMECODE);
    // ... with a font file (empty: none) at a size.
    loadedtheme(const theme &base, const std::string &fontfile, float fontsize);
    ~loadedtheme();
    loadedtheme(const loadedtheme &) = delete;
    loadedtheme &operator=(const loadedtheme &) = delete;

    // &look, after loading the named font if that waits for a window and one is open now.
    theme *get();
    // Reads a theme file over look (and loads the font it names). True when every line was read.
    bool load(const std::string &path);
    // Writes look with the font's file and size.
    bool save(const std::string &path) const { return savetheme(look, path, file, size); }
    // Names the font (empty: raylib's default) and its size, and loads it if a window is open.
    // False when it is missing or could not be loaded (one warning line; the default font then).
    bool setfont(const std::string &fontfile, float fontsize);

    const std::string &fontfile() const noexcept { return file; }
    float fontsize() const noexcept { return size; }
    bool fontloaded() const noexcept { return owned.texture.id != 0; }   // ours, not a stand-in

private:
    std::string file;
    float size = 20.0f;
    Font owned{};                   // the font this object loaded and unloads
    bool pending = false;           // named while no window was open

    bool loadfont();
    void unloadfont();
};

// light()'s and dark()'s colours in a sans-serif font of the system (DejaVu Sans), loaded at
// size; raylib's default font, with one warning line, when there is none. Call after InitWindow.
loadedtheme lightsans(float fontsize = 20.0f);
loadedtheme darksans(float fontsize = 20.0f);

// The sans-serif font file to use: VELLIX_SANS_FONT when it is set, else DejaVu Sans from the
// usual font folders or fontconfig (fc-match); empty when there is none.
std::string sansfontfile();

} // namespace vellix

#endif
