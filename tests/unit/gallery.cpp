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

// A gallery booted headless. Frames run as the gallery's own loop runs them: tick, then draw
// (which polls the input).
class galleryrun : public headless {
protected:
    std::optional<gallery> app;

    void SetUp() override
    {
        headless::SetUp();
        CloseWindow();
        vh::setheadless(true);
        app.emplace();
        app->boot();
        frame();
    }
    void TearDown() override
    {
        app->s.exit();
        app->more->s.exit();
        app->boxes->s.exit();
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
    // The page shown now in the light theme, then in the dark one, against the golden images
    // tests/golden/<name>-light.png and -dark.png.
    void matchgoldens(page &p, const std::string &name)
    {
        for (const char *theme : {"light", "dark"}) {
            if (p.dark != (std::string(theme) == "dark")) p.flipdark();
            frames(30);
            const std::string file = name + "-" + theme + ".png";
            vh::savepng((VELLIX_TEST_TMP "/" + file).c_str());
            auto got = vh::matchgolden((VELLIX_TEST_DATA "/../golden/" + file).c_str(), 0, 0, VELLIX_TEST_TMP);
            EXPECT_TRUE(got.match) << got.message;
        }
    }
};

// The second page, reached by F2.
class gallerypage : public galleryrun {
protected:
    widgetpage *page = nullptr;

    void SetUp() override
    {
        galleryrun::SetUp();
        key(KEY_F2);
        ASSERT_EQ(app->shown, &app->more->s);
        page = &*app->more;
    }
};

// The third page, reached by F3.
class gallerycontainers : public galleryrun {
protected:
    containerpage *page = nullptr;

    void SetUp() override
    {
        galleryrun::SetUp();
        key(KEY_F3);
        ASSERT_EQ(app->shown, &app->boxes->s);
        page = &*app->boxes;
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
    matchgoldens(*page, "gallery-widgets");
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

TEST_F(gallerycontainers, f3andthebackbuttonturnthepageandleavingclosesthedialog)
{
    key(KEY_F3);
    EXPECT_EQ(app->shown, &app->s);
    key(KEY_F3);
    EXPECT_EQ(app->shown, &page->s);
    click(375, 387);                        // open dialog
    ASSERT_TRUE(page->ask.isopen());
    key(KEY_F2);                            // to the second page: the dialog is closed
    EXPECT_EQ(app->shown, &app->more->s);
    EXPECT_FALSE(page->ask.isopen());
    key(KEY_F3);
    click(800, 28);                         // back
    frame();
    EXPECT_EQ(app->shown, &app->s);
}

// The third page as drawn with its dialog open, in both themes, against its golden images
// (VELLIX_GOLDEN_UPDATE=1 rewrites them, as for the second page).
TEST_F(gallerycontainers, matchesitsgoldenimagesinthelightandthedarktheme)
{
    click(375, 387);                        // open dialog
    ASSERT_TRUE(page->ask.isopen());
    vh::movemouse(870, 440);                // over nothing that lights up
    matchgoldens(*page, "gallery-containers");
    // The toggle reached the children of the containers too, on the hidden tab page as well.
    for (vellix::nodes::node *n : {static_cast<vellix::nodes::node *>(&page->files),
                                   static_cast<vellix::nodes::node *>(&*page->settings[7]),
                                   static_cast<vellix::nodes::node *>(&page->retries),
                                   static_cast<vellix::nodes::node *>(&page->ask.buttonat(2))})
        EXPECT_EQ(n->theme, vellix::dark());
}

// The widgets inside the containers answer clicks, the wheel and the keys where the containers
// show them, and the status line reads back what they hold.
TEST_F(gallerycontainers, clicksreachthewidgetsinsidethecontainersandthestatusbar)
{
    EXPECT_STREQ(page->line, "settings on 1  quality medium  speed normal  volume 60  file notes.txt  dialog none");
    click(50, 133);                         // "music", the scroll box's second setting
    EXPECT_TRUE(page->settings[1]->checked);
    vh::movemouse(150, 200);                // the wheel scrolls the box to its end ...
    for (int i = 0; i < 4; i++) {
        vh::movewheel(0, -1);
        frame();
    }
    const float end = page->scroller.content.y - page->scroller.view().height;
    EXPECT_EQ(page->scroller.scroll.y, end);
    // ... where the combo box, at 268 in the content, shows and steps on a click.
    click(100, 82 + 268 + 15 - end);
    EXPECT_EQ(page->quality.selected, 2);
    click(420, 191 + 18);                   // the tab page's combo box: normal, then fast
    EXPECT_EQ(page->speed.selected, 2);
    click(322, 90 + 184 + 11);              // the slider's track at its left end: 0, then two steps
    EXPECT_EQ(page->volume.value, 0.0f);
    key(KEY_RIGHT);
    frame();
    key(KEY_RIGHT);
    EXPECT_EQ(page->volume.value, 10.0f);
    click(430, 74);                         // the second tab: its spinner's plus
    EXPECT_EQ(page->tabs.current, 1);
    EXPECT_EQ(page->tabs.shown(0), &page->tabs.pages[1]->children);
    click(440, 60 + 30 + 10 + 15);
    EXPECT_EQ(page->retries.value, 3);
    click(700, 60 + 30 + 8 + 24 * 5 + 12);   // the window box's list: its sixth row
    EXPECT_EQ(page->files.selected(), (std::vector<std::size_t>{5}));
    click(375, 387);                        // the dialog, and its second button
    ASSERT_TRUE(page->ask.isopen());
    click(718, 398);
    EXPECT_FALSE(page->ask.isopen());
    EXPECT_STREQ(page->line, "settings on 2  quality high  speed fast  volume 10  file settings  dialog discard");
    EXPECT_EQ(page->status.text, page->line);
}

// A rest over a child inside the scroll box shows its tooltip; Tab passes the disabled combo box
// by and reaches the tab page's one, whose arrows step it.
TEST_F(gallerycontainers, tooltipsandtaboverthechildrenofcontainers)
{
    vh::movemouse(60, 133);
    frames(60);
    EXPECT_TRUE(page->settingtip.isshown());
    vh::movemouse(870, 440);
    frames(2);
    EXPECT_FALSE(page->settingtip.isshown());
    std::vector<vellix::nodes::node *> order;
    for (int i = 0; i < 30; i++) {
        key(KEY_TAB);
        if (!order.empty() && page->keyboard.current == order.front()) break;
        order.push_back(page->keyboard.current);
    }
    EXPECT_EQ(std::find(order.begin(), order.end(), &page->locked), order.end());
    for (vellix::nodes::node *n : {static_cast<vellix::nodes::node *>(&page->quality),
                                   static_cast<vellix::nodes::node *>(&page->speed),
                                   static_cast<vellix::nodes::node *>(&page->files),
                                   static_cast<vellix::nodes::node *>(&page->view)})
        EXPECT_NE(std::find(order.begin(), order.end(), n), order.end());
    while (page->keyboard.current != &page->speed) key(KEY_TAB);
    key(KEY_RIGHT);
    EXPECT_EQ(page->speed.selected, 2);
}
