// The widget gallery, driven headless: its source is compiled in here without its main.
#include "vxtest.hpp"

#define VELLIX_GALLERY_NO_MAIN
#define VELLIX_GALLERY_ASSETS VELLIX_TEST_DATA "/../../examples/gallery/assets"
// Its helper classes live in an anonymous namespace of that source, which is the point of it.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wsubobject-linkage"
#include "../../examples/gallery/main.cpp"
#pragma GCC diagnostic pop

#include <optional>
#include <string>
#include <vector>

namespace vh = vellix::harness;

namespace {

class galleryinputs : public headless {};

bool white(Color p) { return p.r == 255 && p.g == 255 && p.b == 255; }

} // namespace

// Each white input box is what a click focuses: a click on any of its corner pixels or its centre
// focuses that input and no other, and the pixels just outside it are not part of the box.
TEST_F(galleryinputs, aclickanywhereinawhiteboxfocusesitsinput)
{
    CloseWindow();
    vh::setheadless(true);
    gallery app;
    app.boot();
    const struct {
        const char *name;
        twod::colored *box;
        bool *focused;
    } boxes[] = {
        {"single line", &app.linebox, &app.line.active},
        {"multi-line", &app.fieldbox, &app.field.active},
    };
    app.s.draw();
    for (const auto &b : boxes) {
        const int x0 = static_cast<int>(b.box->pos.x), y0 = static_cast<int>(b.box->pos.y);
        const int x1 = x0 + static_cast<int>(b.box->size.x) - 1, y1 = y0 + static_cast<int>(b.box->size.y) - 1;
        SCOPED_TRACE(std::string(b.name) + " box " + std::to_string(x0) + "," + std::to_string(y0) + " to " +
                     std::to_string(x1) + "," + std::to_string(y1));
        for (int x : {x0, x1})
            for (int y : {y0, y1}) {
                EXPECT_TRUE(white(vh::pixel(x, y))) << x << "," << y;
                EXPECT_FALSE(white(vh::pixel(x + (x == x0 ? -1 : 1), y))) << x << "," << y;
                EXPECT_FALSE(white(vh::pixel(x, y + (y == y0 ? -1 : 1)))) << x << "," << y;
            }
        const int points[][2] = {{x0, y0}, {x1, y0}, {x0, y1}, {x1, y1}, {(x0 + x1) / 2, (y0 + y1) / 2}};
        for (const auto &pt : points) {
            // Focus elsewhere first: a press on the page's empty top right.
            for (const auto &[x, y] : {std::pair{540.0f, 10.0f}, std::pair{pt[0] + 0.5f, pt[1] + 0.5f}}) {
                vh::movemouse(x, y);
                vh::pressbutton(MOUSE_BUTTON_LEFT);
                app.s.draw();
                app.s.tick();
                vh::releasebutton(MOUSE_BUTTON_LEFT);
                app.s.draw();
            }
            EXPECT_TRUE(*b.focused) << "click at " << pt[0] << "," << pt[1];
            EXPECT_FALSE(app.line.active && app.field.active);
        }
    }
    app.s.exit();
}

namespace {

// The second page, reached by F2 from a gallery booted headless. Frames run as the gallery's own
// loop runs them: tick, then draw (which polls the input).
class gallerypage : public headless {
protected:
    std::optional<gallery> app;
    widgetpage *page = nullptr;

    void SetUp() override
    {
        headless::SetUp();
        CloseWindow();
        vh::setheadless(true);
        app.emplace();
        app->boot();
        frame();
        key(KEY_F2);
        ASSERT_EQ(app->shown, &app->more->s);
        page = &*app->more;
    }
    void TearDown() override
    {
        app->s.exit();
        app->more->s.exit();
        app.reset();
        headless::TearDown();
    }
    void frame()
    {
        app->tick();
        app->draw();
    }
    void frames(int n)
    {
        for (int i = 0; i < n; i++) frame();
    }
    void key(int k)
    {
        vh::presskey(k);
        frame();
        vh::releasekey(k);
        frame();
    }
    void click(float x, float y)
    {
        vh::movemouse(x, y);
        vh::pressbutton(MOUSE_BUTTON_LEFT);
        frame();
        vh::releasebutton(MOUSE_BUTTON_LEFT);
        frame();
        frame();
    }
};

} // namespace

TEST_F(gallerypage, f2andthebackbuttonturnthepage)
{
    key(KEY_F2);
    EXPECT_EQ(app->shown, &app->s);
    key(KEY_F2);
    EXPECT_EQ(app->shown, &app->more->s);
    click(800, 28);                         // back
    frame();
    EXPECT_EQ(app->shown, &app->s);
}

TEST_F(gallerypage, clicksandtypingreachthewidgetsandthestatusbar)
{
    EXPECT_STREQ(page->line, "copies 3  gain 0.25  colour #4268C4  red  1 files selected");
    click(40, 91);                          // the checkbox
    EXPECT_TRUE(page->remember.checked);
    click(60, 180);                         // "large", the radio group's third row
    EXPECT_EQ(page->size.selected, 2);
    click(240, 222);                        // "right"
    EXPECT_EQ(page->align.selected, 2);
    click(160, 305);                        // the spinner's plus, twice
    click(160, 305);
    EXPECT_EQ(page->copies.value, 5);
    EXPECT_EQ(page->done.val, 5.0f);
    vh::movemouse(100, 343);                // into the value box: a new value, then Enter
    vh::pressbutton(MOUSE_BUTTON_LEFT);
    frame();
    vh::releasebutton(MOUSE_BUTTON_LEFT);
    frame();
    vh::presskey(KEY_LEFT_CONTROL);
    key(KEY_A);
    vh::releasekey(KEY_LEFT_CONTROL);
    vh::typetext("-0.5");
    frame();
    key(KEY_ENTER);
    EXPECT_EQ(page->gain.value, -0.5);
    EXPECT_EQ(page->gain.text(), "-0.50");
    click(400, 76);                         // the dropdown opens ...
    click(400, 92 + 32 * 3 + 10);           // ... and its fourth row is picked
    EXPECT_EQ(page->colour.selected, 3);
    click(700, 240 + 24 * 4 + 10);          // the list's fifth row alone
    EXPECT_EQ(page->files.selected(), (std::vector<std::size_t>{4}));
    EXPECT_STREQ(page->line, "copies 5  gain -0.50  colour #4268C4  green  1 files selected");
    EXPECT_EQ(page->status.text, page->line);
}

TEST_F(gallerypage, thedarktogglemoveseverywidgettothedarktheme)
{
    click(665, 29);
    EXPECT_TRUE(page->dark);
    for (vellix::nodes::node *n : page->s.nodes) EXPECT_EQ(n->theme, vellix::dark());
    frame();
    EXPECT_EQ(vh::pixel(290, 450 - 40), vellix::dark()->windowbackground);
    click(665, 29);
    EXPECT_FALSE(page->dark);
    for (vellix::nodes::node *n : page->s.nodes) EXPECT_EQ(n->theme, vellix::light());
}

// The second page as drawn, in both themes, against its golden images (scripts/regolden does not
// write these: run this test with VELLIX_GOLDEN_UPDATE=1 instead).
TEST_F(gallerypage, matchesitsgoldenimagesinthelightandthedarktheme)
{
    vh::movemouse(870, 80);                 // over nothing that lights up
    frames(30);
    vh::savepng(VELLIX_TEST_TMP "/gallery-widgets-light.png");
    auto light = vh::matchgolden(VELLIX_TEST_DATA "/../golden/gallery-widgets-light.png", 0, 0, VELLIX_TEST_TMP);
    EXPECT_TRUE(light.match) << light.message;
    page->flipdark();
    frames(30);
    vh::savepng(VELLIX_TEST_TMP "/gallery-widgets-dark.png");
    auto dark = vh::matchgolden(VELLIX_TEST_DATA "/../golden/gallery-widgets-dark.png", 0, 0, VELLIX_TEST_TMP);
    EXPECT_TRUE(dark.match) << dark.message;
}

// Tab walks the page's controls in list order, passes the disabled ones by, and brings the keys
// to the spinner, whose Up then steps it.
TEST_F(gallerypage, tabwalksthecontrolsandpassesthedisabledonesby)
{
    std::vector<vellix::nodes::node *> order;
    for (int i = 0; i < 14; i++) {
        key(KEY_TAB);
        if (!order.empty() && page->keyboard.current == order.front()) break;
        order.push_back(page->keyboard.current);
    }
    const std::vector<vellix::nodes::node *> expected = {
        &page->darkmode, &page->backbutton, &page->remember, &page->size, &page->align, &page->copies,
        &page->gain, &page->colour, &page->picker, &page->files};
    EXPECT_EQ(order, expected);
    while (page->keyboard.current != &page->copies) key(KEY_TAB);
    key(KEY_UP);
    EXPECT_EQ(page->copies.value, 4);
    EXPECT_EQ(page->done.val, 4.0f);
}
