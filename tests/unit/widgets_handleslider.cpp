// The slider with a handle driven through a real scene on the headless backend: the handle
// dragged, presses on the track, keys with idle frames between them, the wheel, snapping to the
// step, bad ranges and steps, the disabled and locked states.
#include "widgetrig.hpp"

#include <vellix/scenes/node2d.hpp>

#include <cmath>
#include <limits>
#include <string>
#include <vector>

using namespace vellix::nodes::twod;

namespace {

constexpr float NaN = std::numeric_limits<float>::quiet_NaN();
constexpr float INF = std::numeric_limits<float>::infinity();

class handlesliders : public rig {
protected:
    int changes = 0;
    checkbox before{nullptr, &th, 50, 10, 200, 24, "above", 20};
    // The track runs over x 50 to 262 and y 50 to 70; the handle is 12 wide, so its centre travels
    // 200 pixels from x 56: a value v out of 0 to 100 puts the centre at 56 + 2 v.
    handleslider h{nullptr, &th, 50, 50, 212, 20, 0, 100, 50};
    checkbox after{nullptr, &th, 50, 100, 200, 24, "below", 20};
    focus f{&th, &s};

    void SetUp() override
    {
        rig::SetUp();
        h.onchange = [this] { changes++; };
        s.nodes = {&before, &h, &after, &f};
    }
    static float at(float v) { return 56 + 2 * v; }
    void press(float x, float y)
    {
        hx::movemouse(x, y);
        hx::pressbutton(MOUSE_BUTTON_LEFT);
        frame();
    }
    void moveto(float x, float y)
    {
        hx::movemouse(x, y);
        frame();
    }
    void release()
    {
        hx::releasebutton(MOUSE_BUTTON_LEFT);
        frame();
    }
    // The colour of the rectangle drawn where the handle is, in the last frame.
    Color handlecolour() const
    {
        const Rectangle r = h.handle();
        for (const auto &c : drawn("DrawRectangleRec"))
            if (c.nums.at(0) == r.x && c.nums.at(1) == r.y && c.nums.at(2) == r.width && c.nums.at(3) == r.height)
                return colourof(c);
        return Color{};
    }
};

} // namespace

TEST_F(handlesliders, thehandleisheldwhereitwaspressedandfollowsthepointeruntilrelease)
{
    frame();
    EXPECT_EQ(h.handle().x, 150);
    EXPECT_EQ(handlecolour(), ink(th.buttonborder[0], th));
    press(at(50) + 4, 60);                  // on the handle, right of its centre: nothing moves yet
    EXPECT_EQ(h.value, 50);
    EXPECT_TRUE(h.dragging());
    EXPECT_TRUE(h.focused);
    moveto(at(60) + 4, 60);
    EXPECT_FLOAT_EQ(h.value, 60);
    moveto(at(60) + 4, 62);                 // no motion across: no change, no call
    EXPECT_EQ(changes, 1);
    EXPECT_EQ(handlecolour(), ink(th.buttonborder[1], th));
    moveto(500, 300);                       // out of the widget, beyond the right end
    EXPECT_EQ(h.value, 100);
    moveto(0, 0);
    EXPECT_EQ(h.value, 0);
    release();
    moveto(at(30), 60);                     // released: the pointer alone moves nothing
    EXPECT_EQ(h.value, 0);
    EXPECT_FALSE(h.dragging());
    EXPECT_EQ(changes, 3);
}

TEST_F(handlesliders, apressonthetrackjumpsthehandletherethenthedraggoeson)
{
    press(at(20), 60);
    EXPECT_FLOAT_EQ(h.value, 20);
    EXPECT_TRUE(h.dragging());
    moveto(at(35), 60);
    EXPECT_FLOAT_EQ(h.value, 35);
    release();
    EXPECT_EQ(changes, 2);
    click(at(90), 60);
    EXPECT_FLOAT_EQ(h.value, 90);
    click(at(20), 300);                     // below the widget: no jump, and the focus goes
    EXPECT_FLOAT_EQ(h.value, 90);
    EXPECT_FALSE(h.focused);
    // With the value shown, a press on its text focuses without moving the handle.
    h.showvalue = true;
    h.textwidth = 52;                       // the track now ends at 210
    click(240, 60);
    EXPECT_TRUE(h.focused);
    EXPECT_FLOAT_EQ(h.value, 90);
    EXPECT_EQ(texts(), (std::vector<std::string>{"above", "90", "below"}));
    h.decimals = 2;
    frame();
    EXPECT_EQ(texts(), (std::vector<std::string>{"above", "90.00", "below"}));
    EXPECT_EQ(changes, 3);
}

TEST_F(handlesliders, keysstepwhilefocusedrepeatwhenheldandtabreachesit)
{
    key(KEY_RIGHT);                         // not focused: the keys are not its
    EXPECT_EQ(h.value, 50);
    key(KEY_TAB);
    key(KEY_TAB);
    ASSERT_EQ(f.current, &h);
    EXPECT_TRUE(h.focused);
    // No step: a key moves by a hundredth of the range.
    const struct {
        int key;
        float want;
    } strokes[] = {{KEY_RIGHT, 51}, {KEY_UP, 52}, {KEY_LEFT, 51}, {KEY_DOWN, 50}, {KEY_PAGE_UP, 60},
                   {KEY_PAGE_DOWN, 50}, {KEY_END, 100}, {KEY_RIGHT, 100}, {KEY_PAGE_UP, 100}, {KEY_HOME, 0},
                   {KEY_LEFT, 0}, {KEY_PAGE_DOWN, 0}};
    int moves = 0;
    float was = 50;
    for (const auto &st : strokes) {
        key(st.key);
        EXPECT_FLOAT_EQ(h.value, st.want) << "after key " << st.key;
        moves += st.want != was;
        was = st.want;
    }
    EXPECT_EQ(changes, moves);              // only the real changes are told
    hx::presskey(KEY_RIGHT);                // held: the first stroke and each repeat
    frame();
    hx::repeatkey(KEY_RIGHT);
    frame();
    frame();                                // held without a repeat: nothing
    hx::repeatkey(KEY_RIGHT);
    frame();
    hx::releasekey(KEY_RIGHT);
    frame();
    EXPECT_FLOAT_EQ(h.value, 3);
    key(KEY_TAB);
    EXPECT_EQ(f.current, &after);
    key(KEY_RIGHT);                         // it left with the focus
    EXPECT_FLOAT_EQ(h.value, 3);
}

TEST_F(handlesliders, thewheelstepsitonlywhilehoveredandfocused)
{
    hx::movemouse(at(80), 60);
    hx::movewheel(0, 1);
    frame();
    EXPECT_EQ(h.value, 50);                 // hovered, not focused
    key(KEY_TAB);
    key(KEY_TAB);
    ASSERT_TRUE(h.focused);
    hx::movemouse(400, 300);
    hx::movewheel(0, 1);
    frame();
    EXPECT_EQ(h.value, 50);                 // focused, not hovered
    hx::movemouse(at(80), 60);
    hx::movewheel(0, 3);                    // one step however far the wheel turned
    frame();
    hx::movewheel(0, -1);
    frame();
    hx::movewheel(0, -1);
    frame();
    EXPECT_FLOAT_EQ(h.value, 49);
    EXPECT_EQ(changes, 3);
}

TEST_F(handlesliders, valuessnaptothestepandanoffgridmaximumstaysreachable)
{
    h.minv = 0;
    h.maxv = 10;
    h.step = 3;                             // the grid 0, 3, 6, 9, and the maximum 10
    const struct {
        float assigned, want;
    } snapped[] = {{4.4f, 3}, {4.6f, 6}, {9.4f, 9}, {9.6f, 10}, {-2, 0}, {11, 10}, {NaN, 0}, {INF, 10}, {-INF, 0}};
    for (const auto &c : snapped) {
        h.value = c.assigned;
        frame();
        EXPECT_EQ(h.value, c.want) << "assigned " << c.assigned;
    }
    EXPECT_EQ(changes, 0);                  // the application's values are not the user's
    click(at(100), 60);                     // the track now maps 0 to 10 over the same pixels
    EXPECT_EQ(h.value, 10);
    const struct {
        int key;
        float want;
    } strokes[] = {{KEY_LEFT, 9}, {KEY_LEFT, 6}, {KEY_RIGHT, 9}, {KEY_RIGHT, 10}, {KEY_PAGE_DOWN, 0},
                   {KEY_UP, 3}, {KEY_PAGE_UP, 10}};
    for (const auto &st : strokes) {
        key(st.key);
        EXPECT_EQ(h.value, st.want) << "after key " << st.key;
    }
    press(at(44), 60);                      // a drag lands on the grid: 4.4 of 0 to 10 is 3, 4.6 is 6
    EXPECT_EQ(h.value, 3);
    moveto(at(46), 60);
    EXPECT_EQ(h.value, 6);
    release();

    // A fine step that a float cannot hold exactly still steps evenly.
    h.maxv = 1;
    h.step = 0.1f;
    h.value = 0;
    for (int i = 0; i < 7; i++) key(KEY_RIGHT);
    EXPECT_FLOAT_EQ(h.value, 0.7f);
    key(KEY_DOWN);
    EXPECT_FLOAT_EQ(h.value, 0.6f);
}

TEST_F(handlesliders, badrangesandstepsgivethestatedresult)
{
    const struct {
        const char *what;
        float minv, maxv, value;
    } unusable[] = {{"NaN minimum", NaN, 10, 5}, {"NaN maximum", 0, NaN, 5}, {"infinite maximum", 0, INF, 5},
                    {"infinite minimum", -INF, 10, 5}, {"minimum above maximum", 10, 0, 5},
                    {"value left out of range", 10, 0, -50}, {"NaN value kept", 10, 0, NaN}};
    for (const auto &c : unusable) {
        h.minv = c.minv;
        h.maxv = c.maxv;
        h.value = c.value;
        click(at(80), 60);                  // a press on the track, keys, the wheel: nothing moves it
        key(KEY_RIGHT);
        key(KEY_END);
        hx::movewheel(0, 1);
        frame();
        if (std::isnan(c.value)) EXPECT_TRUE(std::isnan(h.value)) << c.what;
        else EXPECT_EQ(h.value, c.value) << c.what;
        EXPECT_FALSE(h.dragging()) << c.what;
        EXPECT_EQ(h.handle().x, 50) << c.what << ": the handle stands at the left end";
        EXPECT_TRUE(h.focused) << c.what << ": it still takes the focus";
    }
    EXPECT_EQ(changes, 0);

    h.minv = h.maxv = 5;                    // an empty range holds its one value
    h.value = 7;
    frame();
    EXPECT_EQ(h.value, 5);
    key(KEY_RIGHT);
    click(at(90), 60);
    EXPECT_EQ(h.value, 5);
    EXPECT_EQ(h.handle().x, 50);
    EXPECT_EQ(changes, 0);

    // A step that is NaN, infinite, zero or negative is no step: continuous, keys by a hundredth.
    h.minv = 0;
    h.maxv = 100;
    for (float bad : {NaN, INF, 0.0f, -5.0f}) {
        h.step = bad;
        h.value = 50.5f;
        frame();
        EXPECT_EQ(h.value, 50.5f) << "step " << bad;
        key(KEY_RIGHT);
        EXPECT_FLOAT_EQ(h.value, 51.5f) << "step " << bad;
    }
    EXPECT_EQ(changes, 4);

    // Bounds too far apart for a float's difference still map the track and the keys.
    h.minv = -3e38f;
    h.maxv = 3e38f;
    h.step = 0;
    h.value = 0;
    frame();
    EXPECT_EQ(h.handle().x, 150);
    key(KEY_HOME);
    EXPECT_EQ(h.value, -3e38f);
    key(KEY_PAGE_UP);
    EXPECT_FLOAT_EQ(h.value, -3e38f + 6e37f);
    key(KEY_END);                           // ten steps past either end land on it, not beyond a float
    key(KEY_PAGE_UP);
    EXPECT_EQ(h.value, 3e38f);
    h.step = 1e38f;
    key(KEY_HOME);
    key(KEY_PAGE_DOWN);
    EXPECT_EQ(h.value, -3e38f);
}

TEST_F(handlesliders, disabledisdimmedtakesnoinputandletsgoofadragandthefocus)
{
    frame();
    const Color idle = handlecolour();
    h.disabled = true;
    click(at(80), 60);
    key(KEY_RIGHT);
    EXPECT_EQ(h.value, 50);
    EXPECT_FALSE(h.focused);
    EXPECT_EQ(handlecolour(), dimmed(idle));
    key(KEY_TAB);
    key(KEY_TAB);
    EXPECT_EQ(f.current, &after);           // Tab passes it by
    h.disabled = false;
    press(at(50), 60);
    ASSERT_TRUE(h.dragging());
    h.disabled = true;                      // disabled mid-drag: it lets go of the drag and the focus
    moveto(at(90), 60);
    EXPECT_EQ(h.value, 50);
    EXPECT_FALSE(h.dragging());
    EXPECT_FALSE(h.focused);
    release();
    h.disabled = false;
    moveto(at(70), 60);
    EXPECT_EQ(h.value, 50);                 // the drag does not come back with the button up
    EXPECT_EQ(changes, 0);
}

TEST_F(handlesliders, thelockendsadragkeepsthefocusandgivesinputbackwhenlifted)
{
    press(at(50), 60);
    guilock(true);
    moveto(at(90), 60);
    EXPECT_EQ(h.value, 50);
    EXPECT_FALSE(h.dragging());
    key(KEY_RIGHT);
    release();
    click(at(10), 60);
    EXPECT_EQ(h.value, 50);
    EXPECT_TRUE(h.focused);                 // the focus stays where it was
    EXPECT_EQ(handlecolour(), ink(th.buttonborder[0], th));   // not lit, not dimmed
    guilock(false);
    key(KEY_RIGHT);
    EXPECT_FLOAT_EQ(h.value, 51);
    EXPECT_EQ(changes, 1);
}

TEST_F(handlesliders, steadyframesallocatenothing)
{
    h.showvalue = true;
    h.decimals = 3;
    h.step = 0.5f;
    hx::movemouse(at(50), 60);
    EXPECT_EQ(allocationsover(5), 0);
    hx::pressbutton(MOUSE_BUTTON_LEFT);
    EXPECT_EQ(allocationsover(5), 0);       // held in a drag too
    hx::releasebutton(MOUSE_BUTTON_LEFT);
}
