// textinput and textinputfield: focus and editing in tick; in draw, the input of tickless frames
// is read by the same rules and its edits kept for the next tick, and the cursor bar drawn
#include <vellix/scenes/twod/textinput.hpp>
#include <vellix/toint.hpp>

#include <algorithm>
#include <string>

namespace vellix::nodes::twod {

inputbacklog::inputbacklog(const inputbacklog &other) noexcept
    : framewatcher(other), count(other.count), taken(other.taken), seen(other.seen)
{
    std::copy(other.events, other.events + other.count, events);
}

inputbacklog &inputbacklog::operator=(const inputbacklog &other) noexcept
{
    count = other.count;
    taken = other.taken;
    seen = other.seen;
    std::copy(other.events, other.events + other.count, events);
    return *this;
}

namespace {

// One kept or live edit: a character, Backspace or Enter.
void apply(std::string &content, int &cpos, unsigned char e)
{
    if (e == inputbacklog::BACKSPACE) {
        if (content.empty()) return;
        content.pop_back();
        cpos--;
        return;
    }
    content.push_back(e == inputbacklog::ENTER ? '\n' : static_cast<char>(e));
    cpos++;
}

// One frame's input by the rules of a tick, its edits handed to put in order: the left press
// decides focus before the characters are read, so a press elsewhere loses them and a press
// inside takes them at once; Backspace after the characters, Enter (lines only) last. When
// appwins, the application changed active since the node last ran, after this frame's tick would
// have come: the press still decides which characters are taken, and active stays as set.
template <class sink>
void readframe(const Vector2 &pos, const Vector2 &size, bool lines, bool &active, bool appwins, sink &&put)
{
    const Vector2 mouse = GetMousePosition();
    bool focus = active;
    if (IsMouseButtonPressed(MOUSE_BUTTON_LEFT)) {
        focus = CheckCollisionPointRec(mouse, Rectangle{pos.x, pos.y, size.x, size.y});
        if (!appwins) active = focus;
    }
    if (!focus) return;
    for (int key = GetCharPressed(); key > 0; key = GetCharPressed())
        if (key >= 32 && key <= 125) put(static_cast<unsigned char>(key));
    if (IsKeyPressed(KEY_BACKSPACE)) put(inputbacklog::BACKSPACE);
    if (lines && IsKeyPressed(KEY_ENTER)) put(inputbacklog::ENTER);
}

// A disabled node lets go: no focus, and nothing kept for it.
void letgo(inputbacklog &b, const widget &w, bool &active)
{
    b.owner = &active;
    if (!w.disabled) return;
    active = false;
    b.count = 0;
}

// The tick: the edits kept by draw since the last tick, in order, then this frame's input.
void edit(inputbacklog &b, const widget &w, bool lines, bool &active, std::string &content, int &cpos)
{
    letgo(b, w, active);
    for (int i = 0; i < b.count; i++) apply(content, cpos, b.events[i]);
    b.count = 0;
    if (!w.inert()) readframe(w.pos, w.size, lines, active, false, [&](unsigned char e) { apply(content, cpos, e); });
    b.taken = true;
    b.seen = active;
}

// The draw: unless this pass's tick took it, the frame's input is read as the tick would read it.
// Focus changes at once, as that tick would have changed it; the edits wait for the next tick.
void keepframe(inputbacklog &b, const widget &w, bool lines, bool &active)
{
    letgo(b, w, active);
    if (b.taken) {
        b.taken = false;
    } else if (!w.inert()) {
        readframe(w.pos, w.size, lines, active, active != b.seen, [&b](unsigned char e) {
            if (b.count < inputbacklog::BACKLOG) b.events[b.count++] = e;
        });
    }
    b.seen = active;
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
    edit(backlog, *this, false, active, content, cpos);
}

void textinput::draw()
{
    keepframe(backlog, *this, false, active);
    faded = disabled;
    text::draw();
    if (active) bar(content.c_str(), pos.x, pos.y, fs, Color{0, 0, 0, 127});
}

void textinputfield::tick()
{
    textfield::tick();
    edit(backlog, *this, true, active, content, cpos);
}

void textinputfield::draw()
{
    keepframe(backlog, *this, true, active);
    faded = disabled;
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
