// The widget gallery, driven headless: its source is compiled in here without its main.
#include "vxtest.hpp"

#define VELLIX_GALLERY_NO_MAIN
#define VELLIX_GALLERY_ASSETS VELLIX_TEST_DATA "/../../examples/gallery/assets"
// Its helper classes live in an anonymous namespace of that source, which is the point of it.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wsubobject-linkage"
#include "../../examples/gallery/main.cpp"
#pragma GCC diagnostic pop

#include <string>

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
