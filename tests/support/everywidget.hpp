// One of every widget class at one place, for the suites that drive them all alike: the
// hostile values and the disabled and locked states.
#ifndef VELLIX_TESTS_EVERYWIDGET_HPP
#define VELLIX_TESTS_EVERYWIDGET_HPP

#include <vellix/scenes/node2d.hpp>

#include <memory>
#include <string>
#include <vector>

namespace everywidgets {

using namespace vellix::nodes::twod;

// One of every widget and editing box (with its options) at x, y with size w, h, the other values
// sane. The editing boxes come first, with what each is given to type.
struct widgetset {
    std::vector<std::shared_ptr<vellix::nodes::node>> nodes;
    std::vector<editbox *> boxes;
    std::vector<std::shared_ptr<vellix::nodes::node>> children;   // listed in the containers only
};

inline widgetset everywidget(vellix::theme *th, float x, float y, float w, float h)
{
    widgetset ws;
    auto box = [&](std::shared_ptr<editbox> b) {
        ws.boxes.push_back(b.get());
        ws.nodes.push_back(std::move(b));
    };
    box(std::make_shared<lineedit>(nullptr, th, x, y, w, h, 20, "line"));
    auto secret = std::make_shared<lineedit>(nullptr, th, x, y, w, h, 20, "secret");
    secret->password = true;
    box(secret);
    box(std::make_shared<textedit>(nullptr, th, x, y, w, h, 20, "many\nlines"));
    auto wrapped = std::make_shared<textedit>(nullptr, th, x, y, w, h, 20, "words that wrap at the width\nagain");
    wrapped->wrap = true;
    box(wrapped);
    auto fixed = std::make_shared<textedit>(nullptr, th, x, y, w, h, 20, "read\nonly");
    fixed->edit.readonly = true;
    box(fixed);
    ws.nodes.insert(ws.nodes.end(), {
        std::make_shared<checkbox>(nullptr, th, x, y, w, h, "check", 20),
        std::make_shared<radiogroup>(nullptr, th, x, y, w, h, std::vector<std::string>{"one", "two", "three"}, 20),
        std::make_shared<togglegroup>(nullptr, th, x, y, w, h, std::vector<std::string>{"one", "two"}, 20),
        std::make_shared<progressbar>(nullptr, th, x, y, w, h, 0.0f, 1.0f, 0.5f),
        std::make_shared<icon>(nullptr, th, x, y, w, h, icons::CHECK),
        std::make_shared<label>(nullptr, th, x, y, w, h, "a label that wraps at its width", 20),
        std::make_shared<panel>(nullptr, th, x, y, w, h),
        std::make_shared<groupbox>(nullptr, th, x, y, w, h, "group", 20),
        std::make_shared<statusbar>(nullptr, th, x, y, w, h, "status", 20),
        std::make_shared<dropdown>(nullptr, th, x, y, w, h, std::vector<std::string>{"apple", "banana", "cherry"}, 20),
        std::make_shared<combobox>(nullptr, th, x, y, w, h, std::vector<std::string>{"slow", "fast"}, 20),
        std::make_shared<colorpicker>(nullptr, th, x, y, w, h, RED),
        std::make_shared<tooltip>(th, nullptr, Rectangle{x, y, w, h}, "tip", 16.0f, 0.0),
        std::make_shared<listview>(nullptr, th, x, y, w, h, 20.0f, std::vector<std::string>{"one", "two", "three"}, true),
        std::make_shared<valuebox>(nullptr, th, x, y, w, h, 0.0, 10.0, 5.0),
        std::make_shared<spinner>(nullptr, th, x, y, w, h, -1.0, 1.0, 0.5, 0.25, 2),
        std::make_shared<handleslider>(nullptr, th, x, y, w, h, 0.0f, 10.0f, 5.0f, 1.0f),
    });
    // The containers, each holding a checkbox and a label at the same hostile place.
    auto child = [&]() -> std::vector<vellix::nodes::node *> {
        auto c = std::make_shared<checkbox>(nullptr, th, x, y, w, h, "inside", 20);
        auto l = std::make_shared<label>(nullptr, th, x, y, w, h, "inside a container", 20);
        ws.children.insert(ws.children.end(), {c, l});
        return {c.get(), l.get()};
    };
    auto scroll = std::make_shared<scrollbox>(nullptr, th, x, y, w, h);
    scroll->children.nodes() = child();
    auto tabs = std::make_shared<tabbar>(nullptr, th, x, y, w, h, 20.0f);
    tabs->add("one").children.nodes() = child();
    tabs->add("two").children.nodes() = child();
    auto win = std::make_shared<windowbox>(nullptr, th, x, y, w, h, "window", 20.0f);
    win->children.nodes() = child();
    auto modal = std::make_shared<dialog>(nullptr, th, nullptr, x, y, w, h, "dialog", "text", std::vector<std::string>{"yes", "no"}, 20.0f);
    modal->children.nodes() = child();
    modal->open();
    ws.nodes.insert(ws.nodes.end(), {scroll, tabs, win, modal});
    return ws;
}

} // namespace everywidgets

#endif
