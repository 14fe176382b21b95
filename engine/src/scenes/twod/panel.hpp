// vellix/scenes/twod/panel.hpp - frames that other widgets are laid over: a panel, a group box
// with a title, and a status bar
//
// They hold no nodes: put them before the widgets they frame in the scene's list, so that those
// are drawn over them. None takes input. Disabled, each is dimmed.
//
// A panel may have a title: then a bar along its top, titleheight high (no higher than the panel),
// holds it, left-aligned after a padding and centred in the bar's height; an empty title leaves
// the panel a plain frame.
//
// Theme colours: a panel is filled with background and outlined in border; its title bar is
// filled with button[0] and its title is in buttontext[0]. A group box is an
// outline in border broken at the top-left by its title in text. A status bar is filled with
// button[0], has a line in border along its top edge and its text in buttontext[0], left-aligned
// and centred in its height after a padding.
#ifndef VELLIX_SCENES_TWOD_PANEL_HPP
#define VELLIX_SCENES_TWOD_PANEL_HPP

#include <raylib.h>
#include <vellix/scenes/nodes.hpp>
#include <vellix/scenes/twod/widget.hpp>

#include <string>
#include <utility>

namespace vellix::nodes::twod {

struct panel : widget {
    std::string title;
    float fs = 20.0f;
    float titleheight = 30.0f;
    float padding = 8.0f;           // from the left edge to the title

    panel(Texture2D *tex, vellix::theme *look, float x, float y, float w, float h)
    {
        place(tex, look, x, y, w, h);
    }
    panel(Texture2D *tex, vellix::theme *look, float x, float y, float w, float h, std::string text, float fontsize)
        : panel(tex, look, x, y, w, h)
    {
        title = std::move(text);
        fs = fontsize;
    }

    Rectangle titlebar() const;     // where the title bar lies; empty without a title

    void boot() override {}
    void tick() override {}
    void draw() override;
    void exit() override {}
};

// The title sits on the top edge, a padding in from the left; the box's top line runs on either
// side of it. An empty title leaves the outline whole.
struct groupbox : widget {
    std::string title;
    float fs = 20.0f;
    float padding = 8.0f;           // from the left edge to the title, and around it

    groupbox(Texture2D *tex, vellix::theme *look, float x, float y, float w, float h, std::string text,
             float fontsize)
    {
        place(tex, look, x, y, w, h);
        title = std::move(text);
        fs = fontsize;
    }

    void boot() override {}
    void tick() override {}
    void draw() override;
    void exit() override {}
};

struct statusbar : widget {
    std::string text;
    float fs = 20.0f;
    float padding = 6.0f;           // from the left edge to the text

    statusbar(Texture2D *tex, vellix::theme *look, float x, float y, float w, float h, std::string message,
              float fontsize)
    {
        place(tex, look, x, y, w, h);
        text = std::move(message);
        fs = fontsize;
    }

    void boot() override {}
    void tick() override {}
    void draw() override;
    void exit() override {}
};

} // namespace vellix::nodes::twod

#endif
