// vellix/scenes/twod/windowbox.hpp - windowbox: a frame with a title bar that drags it and a
// close button, holding nodes
//
// Its children (children.nodes(), see container.hpp) lie in the area below the title bar, (0, 0)
// at its top-left, and move with the box when it is dragged by its title bar. The close button, a
// square at the title bar's right end, runs onclose when pressed: the application decides what
// closing does (take the box off its list, delete it, ask first); the box itself stays as it is.
// onclose may delete the box, as its last act: that ends the callback's own storage too.
// Disabled, it neither drags nor closes.
//
// Theme colours: title bar in button[0] (button[2] while dragged), title in buttontext[0]
// (buttontext[2] while dragged), body in background, outline in border; the close button's cross
// in the title's colour, its square in button[1] under the pointer, the cross then in buttontext[1].
#ifndef VELLIX_SCENES_TWOD_WINDOWBOX_HPP
#define VELLIX_SCENES_TWOD_WINDOWBOX_HPP

#include <raylib.h>
#include <vellix/scenes/twod/container.hpp>
#include <vellix/scenes/twod/widget.hpp>

#include <functional>
#include <string>

namespace vellix::nodes::twod {

struct windowbox : widget, container {
    childlist children;
    std::string title;
    float fs = 20.0f;
    float titleheight = 30.0f;
    std::function<void()> onclose;
    bool dragging = false;          // its title bar is held

    windowbox(Texture2D *tex, vellix::theme *look, float x, float y, float w, float h, std::string text,
              float fontsize)
    {
        place(tex, look, x, y, w, h);
        title = std::move(text);
        fs = fontsize;
    }

    void boot() override { bootheld(); }
    void tick() override { tickshown(); }
    void draw() override;
    void exit() override { exitheld(); }

    childlist *shown(std::size_t k) override { return k == 0 ? &children : nullptr; }
    Vector2 shift() const override { return Vector2{pos.x, pos.y + bar()}; }
    Rectangle view() const override;

    Rectangle closebutton() const;  // where the close button lies

private:
    Vector2 grab{0, 0};             // the pointer's place in the box while dragged
    float bar() const;
};

} // namespace vellix::nodes::twod

#endif
