// dialog: opening and closing, the input gate, Enter and Escape, and the frame
#include <vellix/scenes/twod/dialog.hpp>
#include <vellix/scenes/twod/edit.hpp>
#include <vellix/scenes/twod/focus.hpp>
#include <vellix/toint.hpp>

#include <algorithm>

namespace vellix::nodes::twod {

namespace {
// Non-finite and negative lengths become 0, so the sums built on them in bar(), view() and
// layout() start from usable values.
float size0(float v) { return std::max(0.0f, finiteor(v, 0)); }
constexpr float WIDEST = 80.0f;     // a button is at least this wide
} // namespace

void dialogbutton::draw()
{
    // The flag is settled before the base class handles the press, as the callback run there may
    // delete this button. A press outside, or on a disabled button, clears the flag.
    if (!guilocked() && IsMouseButtonPressed(MOUSE_BUTTON_LEFT))
        focused = !disabled && CheckCollisionPointRec(GetMousePosition(), Rectangle{pos.x, pos.y, size.x, size.y});
    labeledbutton::draw();          // its callback may delete it: nothing after this
}

dialog::dialog(Texture2D *tex, vellix::theme *look, vellix::scene *scn, float x, float y, float w, float h,
               std::string heading, std::string text, const std::vector<std::string> &labels, float fontsize)
    : framewatcher(1), s(scn)
{
    place(tex, look, x, y, w, h);
    title = std::move(heading);
    message = std::move(text);
    fs = fontsize;
    for (std::size_t i = 0; i < labels.size(); i++) {
        const int at = static_cast<int>(i);
        // The callback keeps this dialog's address and its own index. Buttons are held by pointer,
        // so those already listed in rowlist stay valid while row grows.
        row.push_back(std::make_unique<dialogbutton>(labels[i], look, [this, at] { choose(at); },
                                                     toint(size0(fontsize))));
        rowlist.nodes().push_back(row.back().get());
    }
}

dialog::~dialog() = default;

void dialog::open()
{
    // A second open() leaves the keyboard focus where the user has moved it.
    if (shownnow) return;
    shownnow = true;
    escape.hold(true);
    if (s) blur(s->nodes);
    blur(children.nodes());
    for (auto &b : row) b->focused = false;
    // Set last, after every flag was cleared, so that only one button starts focused. With
    // defaultbutton out of range none does.
    if (const int d = inrange(defaultbutton, row.size()); d >= 0) row[static_cast<std::size_t>(d)]->focused = true;
}

void dialog::close()
{
    if (!shownnow) return;
    blur(children.nodes());
    for (auto &b : row) b->focused = false;
    shownnow = false;
    escape.hold(false);
}

void dialog::choose(int i)
{
    if (!shownnow || inert()) return;
    // Closing comes first, so onchoose finds isopen() false and may open the dialog again.
    close();
    if (onchoose) onchoose(i);      // may delete the dialog: nothing after this
}

childlist *dialog::shown(std::size_t k)
{
    if (!shownnow) return nullptr;
    return k == 0 ? &children : k == 1 ? &rowlist : nullptr;
}

// The same lists as shown(), but whether or not the dialog is open.
childlist *dialog::held(std::size_t k) { return k == 0 ? &children : k == 1 ? &rowlist : nullptr; }

// Never taller than the dialog, so view() cannot get a negative height: a titleheight of 30 in a
// dialog 20 high gives 20.
float dialog::bar() const { return std::min(size0(titleheight), size0(size.y)); }

Rectangle dialog::view() const
{
    return Rectangle{pos.x, pos.y + bar(), size0(size.x), size0(size.y) - bar()};
}

// The pointer is hidden only if this dialog is listed in the scene, since its own tick() and
// draw() are what show it again.
void dialog::framebegins(vellix::scene &scn)
{
    // Everything before the dialog in the list passes with the pointer away.
    if (shownnow && &scn == s && std::find(s->nodes.begin(), s->nodes.end(), this) != s->nodes.end())
        hidepointer(true);
}

void dialog::layout()
{
    const Font f = textfont(theme);
    const float pad = size0(padding), h = size0(buttonheight);
    float right = size0(size.x) - pad;
    // Relative to the content area, to which shift() adds pos and the title bar. With size 400 x
    // 200, bar 30, padding 10 and buttons 30 high, top is 130, which is 160 from the dialog's top.
    const float top = size0(size.y) - bar() - pad - h;
    // From the last button leftwards, so index 0 ends up leftmost. In that 400 wide dialog the
    // last button, 80 wide, lies at x 310 and the next one ends at 300.
    for (std::size_t i = row.size(); i-- > 0;) {
        dialogbutton &b = *row[i];
        const float w = std::max(WIDEST, MeasureTextEx(f, b.label.c_str(), static_cast<float>(b.fs), 1.0f).x + 2 * pad);
        right -= w;
        b.pos = Vector2{right, top};
        b.size = Vector2{w, h};
        right -= pad;
    }
}

void dialog::tick()
{
    if (!shownnow) return;
    hidepointer(false);
    layout();
    tickshown();
}

void dialog::draw()
{
    if (!shownnow) return;
    hidepointer(false);
    layout();

    // Keys come before any drawing, so that a choice can leave at once.
    if (!inert()) {
        int chosen = -1;
        if (IsKeyPressed(KEY_ESCAPE)) {
            chosen = inrange(cancelbutton, row.size());
            if (chosen < 0) chosen = -2;   // Escape with no cancel button does nothing
        } else if (IsKeyPressed(KEY_ENTER) || IsKeyPressed(KEY_KP_ENTER)) {
            bool typing = false;    // a textedit takes Enter as a new line
            for (node *n : children.nodes())
                if (auto *t = dynamic_cast<textedit *>(n); t && t->focused) typing = true;
            if (!typing) {
                // A focused button wins over the default: with defaultbutton 0 and button 2
                // focused, Enter chooses 2.
                chosen = inrange(defaultbutton, row.size());
                for (std::size_t i = 0; i < row.size(); i++)
                    if (row[i]->focused) chosen = static_cast<int>(i);
            }
        }
        // Must return here, because onchoose may have deleted the dialog.
        if (chosen >= 0) return choose(chosen);
    }

    const Rectangle whole{pos.x, pos.y, size0(size.x), size0(size.y)};
    const Rectangle top{pos.x, pos.y, whole.width, bar()};
    DrawRectangleRec(whole, shade(theme->background));
    DrawRectangleRec(top, shade(theme->button[0]));
    const Font f = textfont(theme);
    const float pad = size0(padding);
    const Vector2 t = MeasureTextEx(f, title.c_str(), size0(fs), 1.0f);
    DrawTextEx(f, title.c_str(), Vector2{pos.x + pad, pos.y + (top.height - t.y) * 0.5f}, size0(fs), 1.0f,
               shade(theme->buttontext[0]));
    DrawTextEx(f, message.c_str(), Vector2{pos.x + pad, pos.y + bar() + pad}, size0(fs), 1.0f, shade(theme->text));
    DrawRectangleLinesEx(whole, 1, shade(theme->border));
    // Kept last: it puts the nodes over the body, and a click on a button in it may end in
    // onchoose deleting the dialog.
    drawshown();
}

} // namespace vellix::nodes::twod
