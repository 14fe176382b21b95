// vellix/scenes/twod/edit.hpp - editing text boxes: lineedit (one line) and textedit (many)
//
// They edit like a desktop text box: UTF-8 text in the theme's font, a caret placed by the mouse
// and moved by the arrow keys, Home and End (Ctrl: by word, and in textedit Ctrl+Home/End to the
// ends of the text), Up, Down, Page Up and Page Down (textedit); Shift with any motion, a drag
// and a double click (a word) select, Ctrl+A selects all; Ctrl+C, Ctrl+X and Ctrl+V copy, cut and
// paste through the clipboard; Ctrl+Z undoes, Ctrl+Shift+Z and Ctrl+Y redo; Backspace and Delete
// remove a code point (Ctrl: a word) or the selection. Held keys repeat as raylib reports them.
// Enter submits a lineedit (onsubmit) and starts a new line in a textedit. Tab is left to the
// focus node (focus.hpp).
//
// The boxes read their input in draw and act on it there, every frame (the text input nodes edit
// only in tick), so nothing typed is lost and every key acts in the frame it arrives. Of a frame's
// input, typed characters come first, then the keys. The first focused box drawn takes the
// frame's typed characters.
//
// The content is clipped to the box (raylib's scissor mode, which does not nest: a box drawn
// inside another scissor region ends it) and scrolled so that the caret stays in view. Caret and
// selection are measured glyph by glyph in the font that draws the letters: the theme's, or
// raylib's default font when the theme's is empty.
//
// Theme colours: background fills the box, border outlines it (buttonborder[1] while focused),
// text colours letters and caret, textfieldbg the selection; the placeholder is drawn in the text
// colour at half its alpha.
#ifndef VELLIX_SCENES_TWOD_EDIT_HPP
#define VELLIX_SCENES_TWOD_EDIT_HPP

#include <raylib.h>
#include <vellix/scenes/nodes.hpp>
#include <vellix/scenes/twod/editor.hpp>
#include <vellix/scenes/twod/focus.hpp>
#include <vellix/scenes/twod/rect.hpp>

#include <functional>
#include <string>

namespace vellix::nodes::twod {

// What lineedit and textedit share; build one of those two.
struct editbox : virtual tinted, focusable {
    editor edit;                    // text, caret, selection, undo (edit.value() is the text)
    std::string placeholder;        // shown while the text is empty
    float fs = 20.0f;               // font size
    float spacing = 1.0f;           // letter spacing
    float padding = 4.0f;           // between the box and the text
    std::function<void()> onchange; // once at the end of every frame whose input changed the text
    Vector2 scroll{0, 0};           // how far the content is scrolled (pixels)

    void boot() override {}
    void tick() override {}
    void draw() override;           // input, then box, text, selection, caret
    void exit() override {}

    const std::string &value() const noexcept { return edit.value(); }
    void settext(const std::string &t) { edit.settext(t); }
    Rectangle inner() const;        // the clipped area the text is drawn in
    float lineheight() const { return fs + 2.0f; }
    // The screen position of the top-left of the code point at byte pos (scrolling included).
    Vector2 caretpos(std::size_t pos) const;
    // The byte position nearest to a point (screen coordinates).
    std::size_t hit(Vector2 p) const;

protected:
    editbox(Texture2D *texture, vellix::theme *theme, float x, float y, float w, float h, float fsize,
            const std::string &initial, bool multiline);

    virtual void submit() {}        // Enter in a lineedit

private:
    Font font() const;
    float advance(char32_t cp, const Font &f) const;
    float xof(std::size_t from, std::size_t to, const Font &f) const;   // width of [from, to) on one line
    std::size_t nearest(std::size_t start, float x, const Font &f) const; // the boundary on start's line nearest to x
    void input();
    bool keys(bool ctrl, bool shift);
    void vertical(int lines, bool extend);
    void keepcaretvisible();
    void copy() const;

    bool dragging = false;
    double lastclick = -1;          // time of the last press, for double clicks
    Vector2 lastclickat{0, 0};
    float goalx = -1;               // the x that Up and Down keep to (-1: the caret's own)
    std::string scratch;            // one line, for drawing (keeps its capacity)
};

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
