// vellix/scenes/twod/toggle.hpp - labeledtoggle: a labelled button that is a toggle
//
// A labeledbutton whose button part is built as a toggle: its body takes the theme's
// booleanbutton colours and its label the booleantext colours, chosen by hover, pressed and
// boolean. Like every toggle it never flips itself: the callback (or the application) assigns
// boolean, typically as  t->boolean = !t->boolean.
#ifndef VELLIX_SCENES_TWOD_TOGGLE_HPP
#define VELLIX_SCENES_TWOD_TOGGLE_HPP

#include <vellix/scenes/twod/button.hpp>

#include <functional>
#include <string>
#include <utility>

namespace vellix::nodes::twod {

struct labeledtoggle : labeledbutton {
    // The arguments of labeledbutton's constructor; boolean starts false.
    labeledtoggle(std::string name, Texture2D *tex, vellix::theme *look, float x, float y, float w,
                  float h, std::function<void()> f, int fontsize)
        // The most derived class builds the virtual button base: here, as a toggle.
        : button(tex, look, x, y, w, h, f, true),
          labeledbutton(std::move(name), tex, look, x, y, w, h, std::move(f), fontsize)
    {
    }

    void boot() override {}
    void tick() override {}
    void draw() override { labeledbutton::draw(); }
    void exit() override {}
};

} // namespace vellix::nodes::twod

#endif
