// widget and control: pointer input shared by the widgets that take it
#include <vellix/scenes/twod/widget.hpp>

namespace vellix::nodes::twod {

bool control::pressedhere()
{
    if (!IsMouseButtonPressed(MOUSE_BUTTON_LEFT)) return false;
    focused = !disabled && CheckCollisionPointRec(GetMousePosition(), bounds());
    return focused;
}

bool control::hovered() const
{
    return !disabled && CheckCollisionPointRec(GetMousePosition(), bounds());
}

} // namespace vellix::nodes::twod
