// vellix/scenes/twod/edit.hpp - editing text boxes: lineedit (one line) and textedit (many)
//
// They edit like a desktop text box: UTF-8 text in the theme's font, a caret placed by the mouse
// and moved by the arrow keys, Home and End (Ctrl: by word, and in textedit Ctrl+Home/End to the
// ends of the text), Up, Down, Page Up and Page Down (textedit), which keep the column they
// started from until the caret is moved otherwise; Shift with any motion and a drag select, a
// double click selects a word and a drag after it extends by words, a triple click selects the
// line; Ctrl+A selects all; Ctrl+C, Ctrl+X and Ctrl+V copy, cut and paste through the clipboard;
// Ctrl+Z undoes, Ctrl+Shift+Z and Ctrl+Y redo; Backspace and Delete remove a character (Ctrl: a
// word) or the selection. Held keys repeat as raylib reports them. Enter submits a lineedit
// (onsubmit) and starts a new line in a textedit. Tab is left to the focus node (focus.hpp); a
// lineedit that Tab brings the focus to selects all its text.
//
// Escape leaves the box: it loses the focus and keeps its text and selection. While any box has
// the focus, raylib's exit key is lifted (exitkey.hpp), so that neither Escape nor the
// application's own exit key closes the window under a person who is typing; once no box has
// it, the exit key is back.
//
// The wheel over a textedit scrolls it by three lines (Shift+wheel, or a sideways wheel,
// scrolls sideways, in a lineedit too) and leaves the caret where it is; the view follows the
// caret only when the caret moves or the text changes. A textedit whose text overflows shows a
// scroll bar over its right edge (and one over its bottom edge for long lines) whose thumb can
// be dragged; a press on the bar beside the thumb moves the thumb there. The scroll never goes
// past the content, whatever the box's size or text becomes.
//
// The boxes read their input in draw and act on it there, every frame (the text input nodes edit
// only in tick), so nothing typed is lost and every key acts in the frame it arrives. Of a frame's
// input, typed characters come first, then the keys. The first focused box drawn takes the
// frame's typed characters.
//
// Only what is in view is measured and drawn: the box keeps where its lines start and how wide
// they are, and brings that up to date from the span of each change, so that a frame costs
// about the same for a line as for a megabyte. When everything fits, the box draws without
// raylib's scissor mode; otherwise it clips to the box (scissor mode does not nest: a box drawn
// inside another scissor region ends it). A box at least as tall as the font size shows its
// glyphs whole: the padding gives way first. Caret and selection are measured glyph by glyph in
// the font that draws the letters: the theme's, or raylib's default font when the theme's is
// empty. The caret stands in the gap before the glyph that follows it.
//
// Disabled (widget.hpp), a box is drawn dimmed and takes no input: it loses the focus, gives the
// exit key back and ends a drag. While every widget is locked it takes no input either and keeps
// its focus, caret and selection, and so the exit key stays lifted while it has the focus.
//
// Theme colours: background fills the box, border outlines it (buttonborder[1] while focused) and
// draws the scroll bars, text colours letters and caret, textfieldbg the selection (at half its
// alpha while the box is not focused); the placeholder is drawn in the text colour at two thirds
// of its alpha (placeholdercolor, <vellix/scenes/themes.hpp>).
#ifndef VELLIX_SCENES_TWOD_EDIT_HPP
#define VELLIX_SCENES_TWOD_EDIT_HPP

#include <raylib.h>
#include <vellix/scenes/nodes.hpp>
#include <vellix/scenes/twod/editor.hpp>
#include <vellix/scenes/twod/exitkey.hpp>
#include <vellix/scenes/twod/focus.hpp>
#include <vellix/scenes/twod/rect.hpp>
#include <vellix/scenes/twod/widget.hpp>

#include <cstddef>
#include <functional>
#include <string>
#include <vector>

namespace vellix::nodes::twod {

// What lineedit and textedit share; build one of those two.
struct editbox : widget, focusable {
    editor edit;                    // text, caret, selection, undo (edit.value() is the text)
    std::string placeholder;        // shown while the text is empty
    float fs = 20.0f;               // font size
    float spacing = 1.0f;           // letter spacing
    float padding = 4.0f;           // between the box and the text
    std::function<void()> onchange; // once at the end of every frame whose input changed the text
    Vector2 scroll{0, 0};           // how far the content is scrolled (pixels)

    // Options. readonly and the filter live in the editor: edit.readonly (select and copy, no
    // editing; no caret is drawn) and edit.accept (which code points may be typed or pasted;
    // digitsonly below is one).
    bool password = false;          // a bullet per code point; copy and cut do nothing; Ctrl moves to the ends
    float blink = 0.53f;            // seconds the caret shows, then hides, after the last stroke; 0: steady.
                                    // On the harness's virtual time the caret is always steady.
    bool wrap = false;              // textedit: lines wrap at the box's width; Up, Down, Home and End go by visual line

    ~editbox() override;
    void boot() override {}
    void tick() override {}
    void draw() override;           // input, then box, text, selection, caret
    void exit() override {}
    void tabbedin() override;       // selects all in a lineedit
    void letgo() override { escape.hold(false); }   // hidden unfocused: gives the exit key back

    const std::string &value() const noexcept { return edit.value(); }
    void settext(const std::string &t) { edit.settext(t); }
    Rectangle inner() const;        // the area the text is laid out in
    float lineheight() const { return fontsize() + 2.0f; }
    // The screen position of the top-left of the glyph at byte pos (scrolling included).
    Vector2 caretpos(std::size_t pos);
    // The byte position nearest to a point (screen coordinates).
    std::size_t hit(Vector2 p);
    std::size_t rows();             // lines (visual lines when wrapping) as laid out now

    // The font size, spacing and padding as the box uses them: finite, and within bounds that
    // keep every sum finite.
    float fontsize() const;
    float letterspacing() const;
    float pad() const;

protected:
    editbox(Texture2D *tex, vellix::theme *look, float x, float y, float w, float h, float fsize,
            const std::string &initial, bool multiline);

    virtual void submit() {}        // Enter in a lineedit

private:
    // Where x is known inside a long line, every MARKSTEP bytes or so: a walk to any position
    // starts from the nearest mark before it.
    struct mark {
        std::size_t at;
        float x;                    // from the start of its line
    };
    enum class dragkind : unsigned char { none, chars, words, lines, vbar, hbar };

    Font font() const;
    float advance(char32_t cp, const Font &f) const;        // from the tables below where it can
    float glyphadvance(char32_t cp, const Font &f) const;   // through the font
    void catchup();                 // the layout, to the text as it is now
    void layoutall();
    void relayout(std::size_t from, std::size_t oldend, std::size_t newend);
    std::size_t rowof(std::size_t pos) const;
    std::size_t rowend(std::size_t row) const;      // the row's last position (before its break)
    float xat(std::size_t pos);     // x of pos along its row
    std::size_t nearest(std::size_t row, float x); // the boundary in the row nearest to x
    float wrapwidth() const;
    float contentheight();
    float contentwidth();
    void clampscroll();
    void keepcaretvisible();
    void input();
    bool keys(bool ctrl, bool shift);
    void vertical(long lines, bool extend);
    void copy() const;
    void wheel(Vector2 mouse, bool shift);
    bool bars(Rectangle *v, Rectangle *vthumb, Rectangle *h, Rectangle *hthumb);
    void dragbar(Vector2 mouse);
    void drawrow(std::size_t row, float y, const Font &f, float left);

    // Layout.
    std::vector<std::size_t> starts;   // first byte of each row
    std::vector<float> widths;         // each row's width
    std::vector<mark> marks;           // sorted by at, never at a row's start
    std::vector<std::size_t> newstarts;
    std::vector<float> newwidths;
    std::vector<mark> newmarks;
    float widest = 0;
    bool laidout = false;
    // What the layout and the advance cache were made for.
    unsigned fontid = 0;
    const void *fontglyphs = nullptr;
    float madefor[4] = {0, 0, 0, 0};   // font size, spacing, wrap width, password
    float ascii[128] = {};             // advances of the ASCII code points
    float bullet = 0;                  // advance of the password bullet
    int bulletcp = '*';

    // Input state.
    dragkind dragging = dragkind::none;
    float grab = 0;                    // where the thumb was taken, from its start
    std::size_t dragfrom = 0, dragto = 0;   // the word or line a drag by words or lines began in
    double lastclick = -1;             // time of the last press, for double and triple clicks
    Vector2 lastclickat{0, 0};
    int clicks = 0;                    // presses in the current run of quick presses
    float goalx = -1;                  // the x that Up and Down keep to (-1: the caret's own)
    std::size_t goalcaret = 0;         // where the last vertical move left the caret
    std::size_t goalversion = 0;
    std::size_t seencaret = static_cast<std::size_t>(-1), seenversion = 0;
    double activity = 0;               // time of the last stroke, from which the caret blinks
    exitkeyhold escape;                // lifted while the box has the focus
    std::string scratch;               // the visible part of one row, for drawing (keeps its capacity)
};

// An input filter for edit.accept: ASCII digits only.
inline bool digitsonly(char32_t c) { return c >= '0' && c <= '9'; }

// A one-line editing box. Enter calls onsubmit.
struct lineedit : editbox {
    std::function<void()> onsubmit; // Enter pressed while focused

    lineedit(Texture2D *tex, vellix::theme *look, float x, float y, float w, float h, float fsize,
             const std::string &initial = "")
        : editbox(tex, look, x, y, w, h, fsize, initial, false)
    {
    }

    void boot() override {}
    void tick() override {}
    void draw() override { editbox::draw(); }
    void exit() override {}

protected:
    void submit() override
    {
        if (onsubmit) onsubmit();
    }
};

// A multi-line editing box: Enter starts a new line.
struct textedit : editbox {
    textedit(Texture2D *tex, vellix::theme *look, float x, float y, float w, float h, float fsize,
             const std::string &initial = "")
        : editbox(tex, look, x, y, w, h, fsize, initial, true)
    {
    }

    void boot() override {}
    void tick() override {}
    void draw() override { editbox::draw(); }
    void exit() override {}
};

} // namespace vellix::nodes::twod

#endif
