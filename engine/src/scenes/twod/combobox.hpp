// vellix/scenes/twod/combobox.hpp - a combo box: one line that shows the current option and steps
// to the next on each click
//
//     twod::combobox speed{nullptr, t, 20, 20, 200, 30, {"slow", "normal", "fast"}, 20, 1};
//
// A left press on it selects the next option, after the last the first again; while it is
// focused (the press, or the focus node's Tab) Right, Down and Space step on, Left and Up step
// back, both wrapping round at the ends (held, they repeat), and Home and End go to the first and
// last option. Each change by the user calls onchange. It acts in draw, on the frame the input
// arrives. The box shows the selected option's label centred, and at its right end a segment that
// shows where it is in the list ("2/3"); a label longer than its part of the box is not cut.
//
// selected is -1 for none, as in choice.hpp: with no options (nothing to step to, and the segment
// shows "0/0") and whenever it holds an index outside the list. From none, a step on selects the
// first option and one back the last.
//
// Theme colours: the body and the segment take button and the labels buttontext by state (idle,
// under the pointer, pressed), as a labelled button does; border outlines both, buttonborder[1]
// while focused. Disabled, it is dimmed and takes no input.
#ifndef VELLIX_SCENES_TWOD_COMBOBOX_HPP
#define VELLIX_SCENES_TWOD_COMBOBOX_HPP

#include <raylib.h>
#include <vellix/scenes/nodes.hpp>
#include <vellix/scenes/twod/widget.hpp>

#include <functional>
#include <string>
#include <vector>

namespace vellix::nodes::twod {

struct combobox : control {
    std::vector<std::string> options;
    int selected = -1;              // index into options, or -1 for none
    float fs = 20.0f;               // font size of the labels
    float segment = 48.0f;          // width of the "k/n" segment at the right (within the box)
    std::function<void()> onchange; // after each change of selected by the user

    combobox(Texture2D *tex, vellix::theme *look, float x, float y, float w, float h, std::vector<std::string> items,
             float fontsize, int chosen = 0);

    void boot() override {}
    void tick() override {}
    void draw() override;           // input, then the box
    void exit() override {}

    void step(int by);              // selected moved by `by` options, wrapping round; calls onchange
    Rectangle body() const;         // where the label is drawn
    Rectangle counter() const;      // the "k/n" segment

private:
    int state = 0;                  // 0 idle, 1 under the pointer, 2 held down there
    void input();
    void choose(int i);
};

} // namespace vellix::nodes::twod

#endif
