// widget and control: pointer input shared by the widgets that take it
#include <vellix/scenes/twod/widget.hpp>

namespace vellix::nodes::twod {

namespace {

bool locked = false;                // every widget's input, by guilock

} // namespace

void guilock(bool on) { locked = on; }
bool guilocked() { return locked; }

bool control::pressedhere()
{
    if (locked || !IsMouseButtonPressed(MOUSE_BUTTON_LEFT)) return false;
    focused = !disabled && CheckCollisionPointRec(GetMousePosition(), bounds());
    return focused;
}

bool control::hovered() const
{
    return !inert() && CheckCollisionPointRec(GetMousePosition(), bounds());
}

} // namespace vellix::nodes::twod
