// vellix/scenes/twod/tooltip.hpp - a short text shown after the pointer rests over a target
//
//     tooltip tip{&th, &scn, &savebutton, "Save the file"};   // listed last in scn
//
// The target is a rectangle, or a node of the tooltip's scene: a rect's own area, or a bare
// node2d's position as a point. Once the pointer has rested over the target for delay seconds
// (GetTime: the harness's virtual time under test), the text appears below and right of the
// pointer, moved so that it stays inside the window. It hides when the pointer leaves the target
// or a mouse button goes down, and then stays hidden until the pointer has left the target and
// rested over it again. A move of more than a few pixels before it shows starts the wait again.
// While a dialog of the scene is open over the target (listed after the target node; for a
// rectangle, listed anywhere), the target takes no input and its text does not show.
//
// The target node may also be a child of a container (container.hpp) in the scene's list, in a
// list that it shows now (a tab bar's shown page, an open dialog), nested as deep as containers
// go: its area is then where the containers' shifts put it, cut to the part their views show, so
// a child scrolled out of view, or the hidden part of one half in view, shows no tooltip. While a
// dialog is open (a container that traps the focus), only its own nodes show their tooltips.
//
// The application deletes nodes at will: before every use the tooltip looks for its target node
// in the scene's lists by address, and a target that is not listed is never touched (nothing is
// shown). The scene must outlive the tooltip, as with the focus node.
//
// Put the tooltip last in the scene's list (after the focus node too), so that it lies over
// everything. Theme colours: background fills it, border outlines it, text colours the letters.
#ifndef VELLIX_SCENES_TWOD_TOOLTIP_HPP
#define VELLIX_SCENES_TWOD_TOOLTIP_HPP

#include <raylib.h>
#include <vellix/scenes/nodes.hpp>
#include <vellix/scenes/twod/rect.hpp>

#include <string>
#include <utility>

namespace vellix {
struct scene;
}

namespace vellix::nodes::twod {

struct tooltip : node {
    vellix::scene *s = nullptr;     // the scene whose list holds the target node
    const node *target = nullptr;   // the node the text belongs to, or null for area
    Rectangle area{0, 0, 0, 0};     // the target when there is no target node
    std::string text;               // what is shown; empty: nothing
    float fs = 16.0f;               // font size
    double delay = 0.6;             // seconds of rest before it shows

    // For a node of scn. The theme pointer must not be null when it is drawn.
    tooltip(vellix::theme *look, vellix::scene *scn, const node2d *over, std::string tip, float fontsize = 16.0f,
            double wait = 0.6)
    {
        theme = look;
        s = scn;
        target = over;
        text = std::move(tip);
        fs = fontsize;
        delay = wait;
    }
    // For a fixed rectangle; scn may be null.
    tooltip(vellix::theme *look, vellix::scene *scn, Rectangle over, std::string tip, float fontsize = 16.0f,
            double wait = 0.6)
        : tooltip(look, scn, static_cast<const node2d *>(nullptr), std::move(tip), fontsize, wait)
    {
        area = over;
    }

    void boot() override {}
    void tick() override {}
    void draw() override;           // follows the pointer and the clock, then the box if shown
    void exit() override {}

    bool isshown() const noexcept { return shown; }
    Rectangle box() const noexcept { return at; }   // where it was drawn last (when shown)
    // Where the target lies on the screen now, cut to what its containers show (empty where they
    // show none of it); false when it is a node no longer in the scene's lists.
    bool targetarea(Rectangle &out) const;

private:
    bool shown = false;
    bool blocked = false;           // a button went down: hidden until the pointer leaves
    bool resting = false;           // the pointer is over the target, waiting
    double since = 0;               // when the rest began
    Vector2 restedat{0, 0};
    Rectangle at{0, 0, 0, 0};

    void place(Vector2 mouse);
};

} // namespace vellix::nodes::twod

#endif
