// vellix/scenes/twod/dialog.hpp - dialog: a modal message box with buttons and nodes of its own
//
// Closed, a dialog draws, ticks and holds nothing. Opened with open(), it draws a title bar, its
// message and a row of buttons (right-aligned along its bottom, Tab order left to right) over what
// lies beneath, and shows the application's nodes (children.nodes(), see container.hpp) in its
// content area below the title bar ((0, 0) at its top-left; leave the message's lines and the
// button row free). Choosing a button closes the dialog, then runs onchoose with the button's
// index: a click, Enter (the focused button of the dialog, else defaultbutton, unless a textedit
// inside has the keyboard), Space on a focused button, or Escape (cancelbutton; none when it is
// out of range). onchoose may delete the dialog.
//
// While it is open, what lies beneath takes no input. The dialog is in its scene's list (after
// the nodes it covers, before the focus node), and the pointer is hidden from every node before
// it in each pass (container.hpp: moved far away by the mouse offset; the dialog shows it again),
// so nothing beneath is hovered, pressed or scrolled. Keys go only to the focused node, and the
// focus is trapped: opening takes the keyboard from every node of the scene and focuses the
// default button; the focus node keeps Tab and clicks among the dialog's nodes and buttons. While
// it is open raylib's exit key is lifted, so that Escape does not close the window; closing gives
// back the exit key (exitkey.hpp) unless another widget still holds it. Disabled, an open dialog still blocks what lies beneath but takes
// no choice.
//
// Theme colours: body in background, outline in border, title bar in button[0] with its title
// in buttontext[0], message in text; the buttons are labelled buttons in the same theme.
#ifndef VELLIX_SCENES_TWOD_DIALOG_HPP
#define VELLIX_SCENES_TWOD_DIALOG_HPP

#include <raylib.h>
#include <vellix/scenes/scene.hpp>
#include <vellix/scenes/twod/button.hpp>
#include <vellix/scenes/twod/container.hpp>
#include <vellix/scenes/twod/exitkey.hpp>
#include <vellix/scenes/twod/widget.hpp>

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace vellix::nodes::twod {

// A labelled button that keeps a keyboard focus flag, so that its dialog sees which one has it;
// as a control's, a press on it sets the flag and one elsewhere clears it.
struct dialogbutton : labeledbutton, focusable {
    dialogbutton(std::string name, vellix::theme *look, std::function<void()> f, int fontsize)
        : button(nullptr, look, 0, 0, 0, 0, nullptr),
          labeledbutton(std::move(name), nullptr, look, 0, 0, 0, 0, std::move(f), fontsize)
    {
    }
    void draw() override;
};

struct dialog : widget, container, vellix::framewatcher {
    std::string title;
    std::string message;
    childlist children;
    float fs = 20.0f;
    float titleheight = 30.0f;
    float buttonheight = 30.0f;
    float padding = 10.0f;
    int defaultbutton = 0;          // Enter
    int cancelbutton = -1;          // Escape
    std::function<void(int)> onchoose;

    // scn: the scene whose nodes lie beneath (the one that lists the dialog); labels: the buttons.
    dialog(Texture2D *tex, vellix::theme *look, vellix::scene *scn, float x, float y, float w, float h,
           std::string heading, std::string text, const std::vector<std::string> &labels, float fontsize);
    ~dialog() override;

    void open();
    void close();                   // without a choice
    bool isopen() const { return shownnow; }
    std::size_t buttons() const { return row.size(); }
    dialogbutton &buttonat(std::size_t i) { return *row[i]; }

    void boot() override { bootheld(); }
    void tick() override;
    void draw() override;
    void exit() override { exitheld(); }

    childlist *shown(std::size_t k) override;
    childlist *held(std::size_t k) override;
    Vector2 shift() const override { return Vector2{pos.x, pos.y + bar()}; }
    Rectangle view() const override;
    bool traps() const override { return shownnow; }

    void framebegins(vellix::scene &scn) override;

private:
    vellix::scene *s;
    bool shownnow = false;
    exitkeyhold escape;             // lifted while open
    std::vector<std::unique_ptr<dialogbutton>> row;
    childlist rowlist;              // the buttons, as nodes
    float bar() const;
    void layout();                  // places the buttons along the bottom
    void choose(int i);
};

} // namespace vellix::nodes::twod

#endif
