// textinput and textinputfield: focus and editing in tick; in draw, the input of tickless frames
// is kept for the next tick, and the cursor bar drawn
#include <vellix/scenes/twod/textinput.hpp>
#include <vellix/toint.hpp>

#include <string>

namespace vellix::nodes::twod {

namespace {

using backlog = inputbacklog;

void append(std::string &content, int &cpos, char ch)
{
    content.push_back(ch);
    cpos++;
}

void erase(std::string &content, int &cpos)
{
    if (content.empty()) return;
    content.pop_back();
    cpos--;
}

// One frame's input, in the order of one tick: the left press decides focus before the
// characters are read, so a press elsewhere loses them and a press inside takes them at once;
// Backspace after the characters, Enter (lines only) last.
void editframe(const Vector2 &pos, const Vector2 &size, bool lines, bool &active, std::string &content, int &cpos)
{
    Vector2 mouse = GetMousePosition();
    if (IsMouseButtonPressed(MOUSE_BUTTON_LEFT))
        active = CheckCollisionPointRec(mouse, Rectangle{pos.x, pos.y, size.x, size.y});
    if (!active) return;
    for (int key = GetCharPressed(); key > 0; key = GetCharPressed())
        if (key >= 32 && key <= 125) append(content, cpos, static_cast<char>(key));
    if (IsKeyPressed(KEY_BACKSPACE)) erase(content, cpos);
    if (lines && IsKeyPressed(KEY_ENTER)) append(content, cpos, '\n');
}

// The tick: the frames kept by draw since the last tick, in order, then this frame's input.
void edit(backlog &b, const Vector2 &pos, const Vector2 &size, bool lines, bool &active, std::string &content,
          int &cpos)
{
    for (int i = 0; i < b.count; i++) {
        const unsigned char e = b.events[i];
        if (e == backlog::FOCUS) active = true;
        else if (e == backlog::BLUR) active = false;
        else if (!active) continue;   // focus taken away by the application since
        else if (e == backlog::BACKSPACE) erase(content, cpos);
        else if (e == backlog::ENTER) append(content, cpos, '\n');
        else append(content, cpos, static_cast<char>(e));
    }
    b.count = 0;
    editframe(pos, size, lines, active, content, cpos);
    b.taken = true;
}

bool keep(backlog &b, unsigned char e)
{
    if (b.count == backlog::BACKLOG) return false;
    b.events[b.count++] = e;
    return true;
}

// The draw: unless this pass's tick took it, the frame's input is kept as the tick would take it.
// Whether the node will be focused in this frame follows from its focus and the focus changes
// kept already, so that it takes the characters exactly when its tick would have.
void keepframe(backlog &b, const Vector2 &pos, const Vector2 &size, bool lines, bool active)
{
    if (b.taken) {
        b.taken = false;
        return;
    }
    bool focus = b.count > 0 ? b.focus : active;
    if (IsMouseButtonPressed(MOUSE_BUTTON_LEFT)) {
        const bool inside = CheckCollisionPointRec(GetMousePosition(), Rectangle{pos.x, pos.y, size.x, size.y});
        if (inside != focus && keep(b, inside ? backlog::FOCUS : backlog::BLUR)) focus = inside;
    }
    if (focus) {
        for (int key = GetCharPressed(); key > 0; key = GetCharPressed())
            if (key >= 32 && key <= 125) keep(b, static_cast<unsigned char>(key));
        if (IsKeyPressed(KEY_BACKSPACE)) keep(b, backlog::BACKSPACE);
        if (lines && IsKeyPressed(KEY_ENTER)) keep(b, backlog::ENTER);
    }
    b.focus = focus;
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
    edit(backlog, pos, size, false, active, content, cpos);
}

void textinput::draw()
{
    keepframe(backlog, pos, size, false, active);
    text::draw();
    if (active) bar(content.c_str(), pos.x, pos.y, fs, Color{0, 0, 0, 127});
}

void textinputfield::tick()
{
    textfield::tick();
    edit(backlog, pos, size, true, active, content, cpos);
}

void textinputfield::draw()
{
    keepframe(backlog, pos, size, true, active);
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
