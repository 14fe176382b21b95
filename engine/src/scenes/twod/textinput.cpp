// textinput and textinputfield: focus and editing in tick, the cursor bar in draw
#include <vellix/scenes/twod/textinput.hpp>
#include <vellix/toint.hpp>

#include <string>

namespace vellix::nodes::twod {

namespace {

// Focus from this tick's left press, then, if focused, the typed characters and Backspace.
// Returns whether the node is focused. The press is judged before the characters are read, so
// a press elsewhere loses them and a press inside takes them at once.
bool edit(const Vector2 &pos, const Vector2 &size, bool &active, std::string &content, int &cpos)
{
    Vector2 mouse = GetMousePosition();
    if (IsMouseButtonPressed(MOUSE_BUTTON_LEFT))
        active = CheckCollisionPointRec(mouse, Rectangle{pos.x, pos.y, size.x, size.y});
    if (!active) return false;
    for (int key = GetCharPressed(); key > 0; key = GetCharPressed()) {
        if (key >= 32 && key <= 125) {
            content.push_back(static_cast<char>(key));
            cpos++;
        }
    }
    if (IsKeyPressed(KEY_BACKSPACE) && !content.empty()) {
        content.pop_back();
        cpos--;
    }
    return true;
}

// The cursor bar: at the end of the measured line, as high as the font size.
void bar(const char *line, float x, float y, float fs, Color colour)
{
    DrawRectangle(toint(static_cast<float>(MeasureText(line, toint(fs))) + x), toint(y), 2, toint(fs), colour);
}

} // namespace

void textinput::tick()
{
    text::tick();
    edit(pos, size, active, content, cpos);
}

void textinput::draw()
{
    text::draw();
    if (active) bar(content.c_str(), pos.x, pos.y, fs, Color{0, 0, 0, 127});
}

void textinputfield::tick()
{
    textfield::tick();
    if (!edit(pos, size, active, content, cpos)) return;
    if (IsKeyPressed(KEY_ENTER)) {
        content.push_back('\n');
        cpos++;
    }
}

void textinputfield::draw()
{
    textfield::draw();
    if (!active) return;
    // The last line is the tail after the last line feed, measured in place rather than copied,
    // so that drawing allocates nothing; each line feed before it moves the bar one line lower.
    Vector2 p = pos;
    const float lh = fs + 2.0f;
    const char *line = content.c_str();
    for (std::string::size_type i = 0; i < content.size(); i++) {
        if (content[i] == '\n') {
            line = content.c_str() + i + 1;
            p.y += lh;
        }
    }
    bar(line, p.x, p.y, fs, BLACK);
}

} // namespace vellix::nodes::twod
