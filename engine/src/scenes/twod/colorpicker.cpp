// colorpicker: presses and drags on the parts, arrows, the typed hex value, then the gradients
#include <vellix/scenes/twod/colorpicker.hpp>

#include <algorithm>
#include <climits>
#include <cmath>
#include <cstring>

namespace vellix::nodes::twod {

namespace {

// v held to [0, 1]; NaN reads as 0.
float unit(float v) { return v >= 0.0f ? (v <= 1.0f ? v : 1.0f) : 0.0f; }

// Where v lies along [from, from + len], as a fraction held to [0, 1].
float along(float v, float from, float len) { return len > 0.0f ? unit((v - from) / len) : 0.0f; }

// Rounds to the nearest of 256 steps by adding 0.5 before the conversion: 0.5 gives 127.5 + 0.5 =
// 128. unit() first brings NaN and anything out of range into [0, 1].
unsigned char channel(float v) { return static_cast<unsigned char>(toint(unit(v) * 255.0f + 0.5f)); }

// -1 marks anything that is no hex digit. parsehex tests the whole text for it before it combines
// digits, and type() uses it to filter characters.
int hexdigit(char c)
{
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

bool shifted() { return IsKeyDown(KEY_LEFT_SHIFT) || IsKeyDown(KEY_RIGHT_SHIFT); }

// An outline of a marker in black with white inside, seen on any colour.
void marker(Rectangle r, unsigned char alpha)
{
    DrawRectangleLinesEx(r, 1, Color{0, 0, 0, alpha});
    DrawRectangleLinesEx(Rectangle{r.x + 1, r.y + 1, r.width - 2, r.height - 2}, 1, Color{255, 255, 255, alpha});
}

// A grey checkerboard behind what has alpha: at most 64 cells along the longer side.
void checkers(Rectangle r, unsigned char alpha)
{
    const int x = toint(r.x), y = toint(r.y), w = toint(r.width), hgt = toint(r.height);
    if (w <= 0 || hgt <= 0) return;
    // White goes down first, so the loops add only the grey cells: even rows start at cell 0, odd
    // rows at cell 1. The last cell is cut to fit: a width of 222 with cells of 8 leaves 6 for
    // cell 27.
    DrawRectangle(x, y, w, hgt, Color{255, 255, 255, alpha});
    // In 64 bits: near the end of the int range a cell's corner lies beyond it (and off screen).
    const long long cell = std::max({8, w / 64 + 1, hgt / 64 + 1});
    auto at = [](long long v) { return static_cast<int>(std::min<long long>(v, INT_MAX)); };
    for (long long j = 0; j * cell < hgt; j++)
        for (long long i = j % 2; i * cell < w; i += 2)
            DrawRectangle(at(x + i * cell), at(y + j * cell), at(std::min(cell, w - i * cell)),
                          at(std::min(cell, hgt - j * cell)), Color{200, 200, 200, alpha});
}

} // namespace

colorpicker::colorpicker(Texture2D *tex, vellix::theme *look, float x, float y, float w, float hgt, Color initial,
                         float fontsize)
{
    place(tex, look, x, y, w, hgt);
    fs = fontsize;
    value = initial;
    // Without this the sliders and the hex text would not match initial until the first draw. A
    // grey initial leaves the hue at its starting 0, and black also leaves the saturation at 1.
    follow();
}

// ----------------------------------------------------------------------------------------------
// Layout
// ----------------------------------------------------------------------------------------------
float colorpicker::textsize() const { return fs > 0.0f && fs < 1000.0f ? fs : 0.0f; }

// The other parts are placed from this one, so the layout has to be changed here first. With a
// size of 222 by 252 and a 16 pixel font it is 222 - 16 - 6 = 200 wide and 252 - 12 - 16 - 24 =
// 200 tall. A widget too small for the bars gets an empty panel, not a negative one.
Rectangle colorpicker::panel() const
{
    const float w = extent(size.x), hgt = extent(size.y);
    return Rectangle{pos.x, pos.y, std::max(0.0f, w - BAR - GAP),
                     std::max(0.0f, hgt - 2 * GAP - BAR - (textsize() + 8.0f))};
}

Rectangle colorpicker::huebar() const
{
    const Rectangle p = panel();
    return Rectangle{p.x + p.width + GAP, pos.y, std::min(BAR, extent(size.x)), p.height};
}

Rectangle colorpicker::alphabar() const
{
    const Rectangle p = panel();
    return Rectangle{pos.x, pos.y + p.height + GAP, extent(size.x), BAR};
}

Rectangle colorpicker::hexrow() const
{
    const Rectangle a = alphabar();
    return Rectangle{pos.x, a.y + BAR + GAP, extent(size.x), textsize() + 8.0f};
}

// The gaps between the parts answer NONE; draw() lets a press there end an edit but start no drag.
colorpicker::part colorpicker::partat(Vector2 p) const
{
    if (CheckCollisionPointRec(p, panel())) return PANEL;
    if (CheckCollisionPointRec(p, huebar())) return HUE;
    if (CheckCollisionPointRec(p, alphabar())) return ALPHA;
    if (CheckCollisionPointRec(p, hexrow())) return HEX;
    return NONE;
}

// ----------------------------------------------------------------------------------------------
// Colours and text
// ----------------------------------------------------------------------------------------------
Color colorpicker::fromhsv(float hue, float s, float v, unsigned char alpha)
{
    s = unit(s);
    v = unit(v);
    // 360 wraps to 0, so both ends of the hue bar are the same red. A hue that is not finite reads
    // as 0 too.
    float deg = std::isfinite(hue) ? std::fmod(hue, 360.0f) : 0.0f;
    if (deg < 0) deg += 360.0f;
    const float sector = deg / 60.0f;
    // A tiny negative hue plus 360 can round to exactly 360, which makes sector 6; the remainder
    // brings it back to the red sector.
    const int i = static_cast<int>(sector) % 6;
    const float f = sector - std::floor(sector);
    // In each sector one channel is v, one is p, and the third falls (q) or rises (t) between
    // them. Hue 90 at full s and v is sector 1 with f = 0.5, so r = q = 0.5, g = 1, b = p = 0: the
    // colour 128, 255, 0.
    const float p = v * (1 - s), q = v * (1 - s * f), t = v * (1 - s * (1 - f));
    float r = v, g = t, b = p;
    switch (i) {
    case 1: r = q, g = v, b = p; break;
    case 2: r = p, g = v, b = t; break;
    case 3: r = p, g = q, b = v; break;
    case 4: r = t, g = p, b = v; break;
    case 5: r = v, g = p, b = q; break;
    default: break;
    }
    return Color{channel(r), channel(g), channel(b), alpha};
}

void colorpicker::formathex(Color col, char *out)
{
    static constexpr char DIGITS[] = "0123456789ABCDEF";
    const unsigned char parts[4] = {col.r, col.g, col.b, col.a};
    // An opaque colour drops its alpha pair, and parsehex puts 255 back when it reads six digits.
    // Red at alpha 128 becomes #FF000080, the longest form: nine characters and the terminator.
    const int n = col.a == 255 ? 3 : 4;
    *out++ = '#';
    for (int i = 0; i < n; i++) {
        *out++ = DIGITS[parts[i] >> 4];
        *out++ = DIGITS[parts[i] & 15];
    }
    *out = '\0';
}

// out is written only on success, so a caller's colour survives text that does not parse.
bool colorpicker::parsehex(const char *text, Color &out)
{
    if (!text) return false;
    if (*text == '#') text++;
    unsigned char parts[4] = {0, 0, 0, 255};
    int n = 0;
    // Counts and checks in one pass, giving up at a ninth character. A second '#' fails here,
    // since only one was skipped.
    for (; text[n] != '\0'; n++)
        if (n >= 8 || hexdigit(text[n]) < 0) return false;
    if (n != 6 && n != 8) return false;
    for (int i = 0; i < n / 2; i++)
        parts[i] = static_cast<unsigned char>(hexdigit(text[2 * i]) * 16 + hexdigit(text[2 * i + 1]));
    out = Color{parts[0], parts[1], parts[2], parts[3]};
    return true;
}

void colorpicker::resettext()
{
    formathex(value, hex);
    hexlen = static_cast<unsigned char>(std::strlen(hex));
}

// Reading back from 8-bit channels loses precision: 128, 255, 0 made from hue 90 comes back as
// about 89.9. This is why the user's own drags and nudges go through setvalue, which leaves h, sat
// and val alone.
void colorpicker::follow()
{
    const float r = value.r / 255.0f, g = value.g / 255.0f, b = value.b / 255.0f;
    const float mx = std::max({r, g, b}), mn = std::min({r, g, b}), d = mx - mn;
    val = mx;
    // Black keeps the saturation, greys keep the hue: there they are not in the colour.
    if (mx > 0) sat = d / mx;
    if (d > 0) {
        float deg;
        // On a tie red is tested first, then green: yellow gives 60, and magenta gives -60, which
        // the step below turns into 300.
        if (mx == r) deg = 60.0f * ((g - b) / d);
        else if (mx == g) deg = 60.0f * ((b - r) / d + 2.0f);
        else deg = 60.0f * ((r - g) / d + 4.0f);
        h = deg < 0 ? deg + 360.0f : deg;
    }
    // Marks the value as known, so that draw() does not follow it again in the next frame.
    seen = value;
    typing = false;
    resettext();
}

// Moves seen along with value, so that the next draw() does not take the user's change for one by
// the application. Text being typed is left as it is.
void colorpicker::setvalue(Color col)
{
    // Only ever set here and cleared at the start of draw(), so several changes in one frame make
    // one call of onchange, and a drag held still makes none.
    if (col.r != value.r || col.g != value.g || col.b != value.b || col.a != value.a) changed = true;
    value = seen = col;
    if (!typing) resettext();
}

// Different positions can give one colour: moving sideways along the black bottom edge changes sat
// but not value, so onchange stays silent while the marker moves.
void colorpicker::fromparts() { setvalue(fromhsv(h, sat, val, value.a)); }

// ----------------------------------------------------------------------------------------------
// Input
// ----------------------------------------------------------------------------------------------
void colorpicker::dragto(Vector2 p)
{
    if (drag == PANEL) {
        const Rectangle r = panel();
        sat = along(p.x, r.x, r.width);
        // Screen y grows downwards while brightness grows upwards: a quarter of the way down the
        // panel is 0.75.
        val = 1.0f - along(p.y, r.y, r.height);
        fromparts();
    } else if (drag == HUE) {
        const Rectangle r = huebar();
        h = 360.0f * along(p.y, r.y, r.height);
        fromparts();
    } else if (drag == ALPHA) {
        const Rectangle r = alphabar();
        Color col = value;
        col.a = channel(along(p.x, r.x, r.width));
        setvalue(col);
    }
}

void colorpicker::nudge()
{
    const float by = shifted() ? 10.0f : 1.0f;
    // As numbers, opposite keys struck in the same frame cancel out.
    const float right = struckkey(KEY_RIGHT) ? 1.0f : 0.0f, left = struckkey(KEY_LEFT) ? 1.0f : 0.0f;
    const float up = struckkey(KEY_UP) ? 1.0f : 0.0f, down = struckkey(KEY_DOWN) ? 1.0f : 0.0f;
    if (right + left + up + down == 0) return;
    if (active == PANEL) {
        sat = unit(sat + (right - left) * by / 100.0f);
        val = unit(val + (up - down) * by / 100.0f);
        fromparts();
    } else if (active == HUE) {
        // Down the bar, as the marker moves.
        h = std::clamp(h + (right + down - left - up) * by, 0.0f, 360.0f);
        // The hue stops at 0 and 360 and does not wrap round, so the marker never jumps to the
        // other end.
        fromparts();
    } else if (active == ALPHA) {
        // Right and Up make it more opaque.
        Color col = value;
        // Worked out in int and then clamped: 250 + 10 stops at 255, where an unsigned char would
        // wrap to 4.
        col.a = static_cast<unsigned char>(
            std::clamp(static_cast<int>(col.a) + static_cast<int>((right + up - left - down) * by), 0, 255));
        setvalue(col);
    }
}

void colorpicker::type()
{
    // Empties the queue, since several characters can arrive in one frame.
    for (int cp = GetCharPressed(); cp > 0; cp = GetCharPressed()) {
        // The test against 127 comes before the narrowing to char, which could turn a larger code
        // point into a valid digit.
        if (cp > 127 || (cp != '#' && hexdigit(static_cast<char>(cp)) < 0)) continue;
        if (!typing) {
            typing = true;
            hexlen = 0;
        }
        // One byte is kept for the terminator, so a tenth character is dropped.
        if (hexlen + 1u < sizeof hex) hex[hexlen++] = static_cast<char>(cp);
        hex[hexlen] = '\0';
    }
    if (!typing) return;
    if (struckkey(KEY_BACKSPACE) && hexlen > 0) hex[--hexlen] = '\0';
    // Characters and Backspace from this frame are already in the text when Enter applies it.
    if (IsKeyPressed(KEY_ENTER) || IsKeyPressed(KEY_KP_ENTER)) endedit(true);
    else if (IsKeyPressed(KEY_ESCAPE)) endedit(false);
}

void colorpicker::endedit(bool apply)
{
    Color col{};
    const bool good = apply && parsehex(hex, col);
    typing = false;
    if (good) {
        setvalue(col);
        // The alpha came typed; the rest of the picker follows the colour.
        const bool was = changed;
        // setvalue has made seen equal to value, so the next draw() would not do this. Without it
        // the markers would stay at the old colour, and the next drag on the panel or hue bar
        // would start from the old parts.
        follow();
        changed = was;
    }
    resettext();
}

// The order matters: a value set by the application is taken up first, then the pointer, then the
// keys, then onchange, and only then are the parts drawn, so they show this frame's input.
void colorpicker::draw()
{
    changed = false;
    const bool known = value.r == seen.r && value.g == seen.g && value.b == seen.b && value.a == seen.a;
    if (!known) follow();

    if (inert()) drag = NONE;
    if (pressedhere()) {
        const part at = partat(GetMousePosition());
        // The edit is applied before the drag starts, so a press on the alpha bar changes the
        // alpha of the colour just typed.
        if (typing && at != HEX) endedit(true);
        if (at == HEX) {
            typing = true;              // typed from empty, as a selected text is replaced
            hexlen = 0;
            hex[0] = '\0';
        } else if (at != NONE) {
            // drag ends with the button, while active stays for the arrows. HEX is never stored in
            // either.
            drag = active = at;
        }
    }
    // Runs in the frame of the press too, so a plain click already moves the marker.
    if (drag != NONE) {
        if (IsMouseButtonDown(MOUSE_BUTTON_LEFT)) dragto(GetMousePosition());
        else drag = NONE;
    }
    if (haskeys()) {
        type();
        // Checked after type(), which may have begun or ended an edit in this frame.
        if (!typing) nudge();
    } else if (typing && !guilocked()) {
        endedit(!disabled);             // the focus went elsewhere: kept; disabled: dropped
    }
    // Called after all input is handled, so the callback sees the frame's final value.
    if (changed && onchange) onchange();

    drawpanel(panel());
    drawhue(huebar());
    drawalpha(alphabar());
    drawhex(hexrow());
    // Passed on in each frame with the state the input left, so the hold follows every way an edit
    // can end.
    escape.hold(typing);
}

// ----------------------------------------------------------------------------------------------
// Drawing
// ----------------------------------------------------------------------------------------------
void colorpicker::drawpanel(Rectangle r) const
{
    if (r.width <= 0 || r.height <= 0) return;
    const int x = toint(r.x), y = toint(r.y), w = toint(r.width), hgt = toint(r.height);
    // White to the pure hue across, then black rising from the bottom: the colour at (s, 1 - v).
    DrawRectangleGradientH(x, y, w, hgt, shade(WHITE), shade(fromhsv(h, 1, 1, 255)));
    // The black overlay's alpha is 1 - v at each height, which multiplies the colour beneath by v.
    DrawRectangleGradientV(x, y, w, hgt, shade(Color{0, 0, 0, 0}), shade(BLACK));
    DrawRectangleLinesEx(r, 1, shade(focused && !disabled ? theme->buttonborder[1] : theme->border));
    const Vector2 at{r.x + sat * r.width, r.y + (1 - val) * r.height};
    // Nine pixels starting four before the point keep it in the middle. The alpha comes from
    // shade(), as it does for the parts themselves.
    marker(Rectangle{at.x - 4, at.y - 4, 9, 9}, shade(WHITE).a);
}

void colorpicker::drawhue(Rectangle r) const
{
    if (r.width <= 0 || r.height <= 0) return;
    const int x = toint(r.x), w = toint(r.width);
    for (int i = 0; i < 6; i++) {
        const int top = toint(r.y + r.height * static_cast<float>(i) / 6.0f);
        // The same expression as the next strip's top, so rounding leaves neither a gap nor an
        // overlap between strips.
        const int bottom = toint(r.y + r.height * static_cast<float>(i + 1) / 6.0f);
        DrawRectangleGradientV(x, top, w, bottom - top, shade(fromhsv(60.0f * static_cast<float>(i), 1, 1, 255)),
                               shade(fromhsv(60.0f * static_cast<float>(i + 1), 1, 1, 255)));
    }
    DrawRectangleLinesEx(r, 1, shade(theme->border));
    const float y = r.y + h / 360.0f * r.height;
    marker(Rectangle{r.x - 2, y - 2, r.width + 4, 5}, shade(WHITE).a);
}

void colorpicker::drawalpha(Rectangle r) const
{
    if (r.width <= 0 || r.height <= 0) return;
    checkers(r, shade(WHITE).a);
    // Both ends keep the value's red, green and blue, so only the alpha changes along the bar.
    Color clear = value, solid = value;
    clear.a = 0;
    solid.a = 255;
    DrawRectangleGradientH(toint(r.x), toint(r.y), toint(r.width), toint(r.height), shade(clear), shade(solid));
    DrawRectangleLinesEx(r, 1, shade(theme->border));
    const float x = r.x + value.a / 255.0f * r.width;
    marker(Rectangle{x - 2, r.y - 2, 5, r.height + 4}, shade(WHITE).a);
}

void colorpicker::drawhex(Rectangle r) const
{
    if (r.width <= 0 || r.height <= 0) return;
    DrawRectangleRec(r, shade(theme->background));
    // The swatch: the value over the checkerboard, so that its alpha shows.
    const Rectangle sw{r.x + 2, r.y + 2, std::min(r.height * 1.5f, r.width / 3), r.height - 4};
    checkers(sw, shade(WHITE).a);
    DrawRectangleRec(sw, shade(value));
    DrawRectangleLinesEx(r, 1, shade(typing ? theme->buttonborder[1] : theme->border));
    const float size = textsize();
    if (size > 0 && hexlen > 0)
        DrawTextEx(textfont(theme), hex, Vector2{sw.x + sw.width + 6, r.y + 4}, size, 1.0f, shade(theme->text));
}

} // namespace vellix::nodes::twod
