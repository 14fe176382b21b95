// vellix/scenes/twod/widget.hpp - what every widget shares (the buttons, slider, text inputs and
// editing boxes as well as the checkbox, choice, dropdown, progress, icon, label and panel
// widgets): a disabled state, the lock over all of them, the font they draw text in, and pointer
// and keyboard input that stops while disabled or locked
//
// Their theme pointer must not be null when they are drawn (an icon built with a colour aside).
// A disabled widget is drawn with every colour at half its alpha and takes no input: no clicks
// and no keys. Neither a click nor Tab from the focus node focuses it: Tab passes it by. One that
// is disabled while it holds something lets go: it loses the focus (an editing box gives the exit
// key back), a drag or a held button stops, an edit under way is dropped.
//
// guilock locks every widget at once, for a program that must keep the person's hands off its
// whole GUI for a while (raygui's GuiLock): one switch for the process, since raylib's input is
// one for the process too. Locked, each widget draws as it is, not dimmed and not hovered, and
// takes no input: no clicks, keys or wheel; a drag under way ends. The focus stays where it is (the
// focus node moves it neither by click nor by Tab), an open list stays open, text being typed
// stays; unlocking gives input back to all of it.
//
// Marks a user must see (check marks, outlines, scroll thumbs, toggle labels) are never drawn
// wholly transparent: ink() gives them the theme's text colour instead.
#ifndef VELLIX_SCENES_TWOD_WIDGET_HPP
#define VELLIX_SCENES_TWOD_WIDGET_HPP

#include <raylib.h>
#include <vellix/scenes/nodes.hpp>
#include <vellix/scenes/themes.hpp>
#include <vellix/scenes/twod/focus.hpp>
#include <vellix/scenes/twod/rect.hpp>

#include <cstddef>

namespace vellix::nodes::twod {

// The font that letters are drawn and measured in: the theme's, or raylib's default font of the
// window open now when the theme's is empty or a closed window's, or there is no theme.
inline Font textfont(const vellix::theme *look)
{
    return ::vellix::drawnfont(look ? look->font : Font{});
}

// A colour at half its alpha: how a disabled widget draws.
constexpr Color dimmed(Color col)
{
    col.a = static_cast<unsigned char>(col.a / 2);
    return col;
}

// Locks (on) or unlocks every widget's input; see above.
void guilock(bool on);
bool guilocked();

// The colour of a mark a user must see (a check mark, an outline, a scroll thumb, a label on a
// fill): col, or the theme's text colour where col is wholly transparent, as the default theme's
// toggle labels, outlines and focus colours are.
inline Color ink(Color col, const vellix::theme &t) { return col.a ? col : t.text; }

// A widget that can be disabled. Its texture is stored, never drawn.
struct widget : virtual tinted {
    bool disabled = false;          // drawn dimmed, takes no input

    virtual ~widget() = default;

    // Whether the widget takes no input now: disabled, or every widget locked.
    bool inert() const { return disabled || guilocked(); }

    // The colour to draw in: col itself, or dimmed while disabled.
    Color shade(Color col) const { return disabled ? dimmed(col) : col; }
    Rectangle bounds() const { return Rectangle{pos.x, pos.y, size.x, size.y}; }

protected:
    // What every constructor sets, in the order of their first arguments.
    void place(Texture2D *tex, vellix::theme *look, float x, float y, float w, float h)
    {
        texture = tex;
        theme = look;
        pos = {x, y};
        size = {w, h};
    }
};

// A widget that takes input: clicks, and keys while its focused flag is set. A click on it
// focuses it, a click elsewhere unfocuses it, so that a focus node (put last in the scene's list)
// sees where the click went; Tab from the focus node reaches it as any focusable.
struct control : widget, focusable {
protected:
    // Whether the left button went down over the widget in this frame. A press there focuses it,
    // one elsewhere unfocuses it; a disabled control answers false and any press unfocuses it.
    // Locked, it answers false and the focus stays.
    bool pressedhere();
    // Whether the keyboard is the widget's in this frame: focused, enabled and not locked.
    bool haskeys() const { return focused && !inert(); }
    // Whether the pointer is over the widget now (never while disabled or locked).
    bool hovered() const;
};

// i when it indexes a list of n entries, else -1 (none): how the lists read a bad index.
constexpr int inrange(int i, std::size_t n)
{
    return i >= 0 && static_cast<std::size_t>(i) < n ? i : -1;
}

// A length that can be laid out: NaN, negative and huge sizes count as nothing.
constexpr float extent(float v) { return v > 0.0f && v < 1.0e7f ? v : 0.0f; }

// A key that went down in this frame or repeats while held.
inline bool struckkey(int key) { return IsKeyPressed(key) || IsKeyPressedRepeat(key); }

} // namespace vellix::nodes::twod

#endif
