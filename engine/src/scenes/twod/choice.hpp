// vellix/scenes/twod/choice.hpp - one of n: a radio group and a toggle group
//
// Both hold a list of options and the index of the selected one. A left press on an option
// selects it; while the group is focused the arrow keys move the selection (Up and Left back,
// Down and Right on, wrapping round at the ends; held, they repeat) and Home and End go to the
// first and last option. Each change by the user calls onchange. They act in draw, on the frame
// the input arrives.
//
// selected is -1 when nothing is selected: with no options, and whenever it holds an index
// outside the list (an assignment that is out of range reads back as -1 after the next draw).
// From nothing, the first arrow forward selects the first option and one back the last.
//
// A radio group stacks its options in rows of equal height, each a round mark and its label; a
// toggle group sets them side by side in segments of equal width, each a toggle button.
// Theme colours: a radio row's mark is filled with background and outlined in border
// (buttonborder[1] under the pointer), the selected one's dot is booleanbutton[3] and the labels
// are in text; a toggle segment takes booleanbutton and booleantext by state (off idle, hover,
// pressed; on idle, hover, pressed) and a border outline.
// A focused group is outlined in buttonborder[1]. Disabled, a group is dimmed and takes no input.
#ifndef VELLIX_SCENES_TWOD_CHOICE_HPP
#define VELLIX_SCENES_TWOD_CHOICE_HPP

#include <raylib.h>
#include <vellix/scenes/nodes.hpp>
#include <vellix/scenes/twod/widget.hpp>

#include <functional>
#include <string>
#include <utility>
#include <vector>

namespace vellix::nodes::twod {

// What the two groups share; build one of them.
struct choice : control {
    std::vector<std::string> options;
    int selected = -1;              // index into options, or -1 for none
    float fs = 20.0f;               // font size of the labels
    std::function<void()> onchange; // after each change of selected by the user

    void boot() override {}
    void tick() override {}
    void draw() override;           // input, then the options
    void exit() override {}

    // The area of option i (i below options.size()).
    virtual Rectangle item(std::size_t i) const = 0;
    // The option under a point, or -1.
    int at(Vector2 p) const;

protected:
    choice(Texture2D *tex, vellix::theme *look, float x, float y, float w, float h, std::vector<std::string> items,
           float fontsize, int chosen);

    int hot = -1;                   // option under the pointer at the last draw
    bool justpressed = false;       // the pointer went down on hot in the last draw

    virtual void drawitem(std::size_t i) = 0;

private:
    void input();
    void select(int i);
};

struct radiogroup : choice {
    radiogroup(Texture2D *tex, vellix::theme *look, float x, float y, float w, float h,
               std::vector<std::string> items, float fontsize, int chosen = 0)
        : choice(tex, look, x, y, w, h, std::move(items), fontsize, chosen)
    {
    }

    void boot() override {}
    void tick() override {}
    void draw() override { choice::draw(); }
    void exit() override {}

    Rectangle item(std::size_t i) const override;   // rows from the top

protected:
    void drawitem(std::size_t i) override;
};

struct togglegroup : choice {
    togglegroup(Texture2D *tex, vellix::theme *look, float x, float y, float w, float h,
                std::vector<std::string> items, float fontsize, int chosen = 0)
        : choice(tex, look, x, y, w, h, std::move(items), fontsize, chosen)
    {
    }

    void boot() override {}
    void tick() override {}
    void draw() override { choice::draw(); }
    void exit() override {}

    Rectangle item(std::size_t i) const override;   // segments from the left

protected:
    void drawitem(std::size_t i) override;
};

} // namespace vellix::nodes::twod

#endif
