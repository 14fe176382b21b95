// The widget gallery: every widget of vellix's node library in one window.
//
//   plain button       counts its clicks in a text node
//   toggle button      its callback flips boolean (a button never flips itself)
//   labelled button    resets the count
//   slider             drag it; its value is shown as text
//   text inputs        a single-line and a multi-line one: click one, then type
//   animated image     a GIF played on the scene's ticks
//   editing boxes      a one-line and a multi-line box that edit like a desktop text box
//   labelled toggle    switches the editing boxes between the light and the dark theme
//   keyboard focus     Tab and Shift+Tab move among the buttons and the editing boxes
//
// It is built like the demo: a program subclass with one scene, driven by main's loop. The
// program owns its themes and nodes, so they outlive the scene that points to them.
// Build and run from the source tree: cmake -S . -B build && cmake --build build && ./build/vellix-gallery

#include <vellix/program.hpp>
#include <vellix/scenes/node2d.hpp>
#include <vellix/scenes/scene.hpp>
#include <vellix/scenes/themes.hpp>
#include <murmel/term.hpp>

#include <raylib.h>

#include <cstdio>
#include <optional>
#include <string>

namespace twod = vellix::nodes::twod;

namespace {

constexpr int WIDTH = 880;
constexpr int HEIGHT = 460;

// The right-hand column: the animated image and its caption.
constexpr float ANIMX = 380;
constexpr float ANIMY = 64;

// The third column: the editing boxes, in the ready-made themes.
constexpr float EDITX = 560;

constexpr Color INK{34, 38, 46, 255};
constexpr Color ACCENT{66, 104, 196, 255};

// Captions: dark letters without a visible box.
vellix::theme captiontheme()
{
    vellix::theme t = DEFAULTTHEMECODE;
    t.text = INK;
    t.background = BLANK;
    return t;
}

// Buttons. The default theme suits dark scenes (white labels, a transparent idle button); this
// one suits the light gallery, and shows that a theme is a plain record to fill. Its font is set
// in boot, once the window (and so raylib's default font) exists: a font without glyphs would
// measure the labels as zero and leave them off centre.
vellix::theme buttontheme()
{
    vellix::theme t = DEFAULTTHEMECODE;
    t.button[0] = ACCENT;
    t.button[1] = Color{96, 134, 226, 255};                // hover: lighter
    t.button[2] = Color{36, 64, 140, 255};                 // the frame of the click: darker
    const Color off[3] = {{150, 152, 160, 255}, {172, 174, 182, 255}, {120, 122, 130, 255}};
    const Color on[3] = {{40, 170, 90, 255}, {64, 196, 112, 255}, {28, 136, 68, 255}};
    for (int i = 0; i < 3; i++) {
        t.booleanbutton[i] = off[i];
        t.booleanbutton[3 + i] = on[i];
        t.buttontext[i] = WHITE;
    }
    return t;
}

// A text that shows a slider's value, refreshed on every tick.
struct readout : twod::text {
    const twod::slider *source;

    readout(vellix::theme *theme, float x, float y, const twod::slider *source)
        : text(nullptr, theme, x, y, 0, 0, 20, ""), source(source)
    {
        content.reserve(32);                               // the ticks then reuse its storage
    }

    void tick() override
    {
        char line[32];
        std::snprintf(line, sizeof line, "value: %.1f", static_cast<double>(source->val));
        content.assign(line);
        text::tick();
    }
};

} // namespace

class gallery : public vellix::program {
public:
    vellix::scene s;
    vellix::theme captions = captiontheme();
    vellix::theme buttons = buttontheme();
    int count = 0;
    int submitted = 0;

    // Declared after the themes, which the button constructors read.
    twod::colored background{BLANK, 0, 0, WIDTH, HEIGHT};   // the light theme's window colour, set in boot
    twod::text title{nullptr, &captions, 20, 18, 0, 0, 30, "vellix widget gallery"};

    twod::button counter{nullptr, &buttons, 20, 66, 40, 32, [this] { counted(count + 1); }};
    twod::text clicks{nullptr, &captions, 76, 72, 0, 0, 20, "clicked 0 times"};

    twod::button toggle{nullptr, &buttons, 20, 114, 40, 32, [this] { flip(); }, true};
    twod::text togglestate{nullptr, &captions, 76, 120, 0, 0, 20, "toggle: off"};

    twod::labeledbutton reset{"reset count", nullptr, &buttons, 20, 162, 160, 36, [this] { counted(0); }, 20};

    twod::slider amount{nullptr, ACCENT, 20, 226, 240, 20, 0, 100, 25};
    readout value{&captions, 276, 226, &amount};

    // A text input is focused by a click inside its rectangle, but draws its own box around its
    // letters, larger than that rectangle. Both inputs here draw no box of their own (the
    // captions theme's box is transparent, and the field's box colour is set transparent in
    // boot); a white rectangle of exactly the click area shows where to click.
    twod::text linecaption{nullptr, &captions, 20, 266, 0, 0, 20, "single line: click, then type"};
    twod::colored linebox{WHITE, 20, 294, 328, 24};
    twod::textinput line{nullptr, &captions, 20, 294, 328, 24, 20};

    twod::text fieldcaption{nullptr, &captions, 20, 340, 0, 0, 20, "multi-line: Enter starts a line"};
    twod::colored fieldbox{WHITE, 20, 370, 328, 70};
    twod::textinputfield field{nullptr, &captions, 20, 370, 328, 70, 20};

    twod::text animcaption{nullptr, &captions, ANIMX, ANIMY, 0, 0, 20, "animated GIF"};
    std::optional<twod::animated> spinner;   // built in boot: its texture needs the window

    // The editing boxes and the labelled toggle take a ready-made theme, whose font needs the
    // window too: they are built in boot.
    twod::text editcaption{nullptr, &captions, EDITX, ANIMY, 0, 0, 20, "editing boxes (Tab: next)"};
    std::optional<twod::lineedit> lineedit;
    std::optional<twod::textedit> textedit;
    std::optional<twod::labeledtoggle> darkmode;
    // The options of the editing boxes: a password, a filter, read-only.
    std::optional<twod::lineedit> secret;
    std::optional<twod::lineedit> digits;
    std::optional<twod::lineedit> fixed;
    std::optional<twod::focus> keyboard;     // last in the list: Tab, Enter and Space, the ring

    const char *CONF() override { return "gallery.tdf"; }

    void boot() override
    {
        SetConfigFlags(FLAG_VSYNC_HINT);
        InitWindow(WIDTH, HEIGHT, "vellix gallery");
        SetTargetFPS(refreshrate());
        // One tick a frame: shouldtickfixed keeps this rate even when frames come a little early.
        tickrate = refreshrate();

        // Ten frames a second, whatever the tick rate.
        spinner.emplace(VELLIX_GALLERY_ASSETS "/spinner.gif", Vector2{ANIMX, ANIMY + 32}, Vector2{48, 48},
                        tickrate / 10);

        buttons.font = GetFontDefault();

        vellix::theme *light = vellix::light();
        background.c = light->windowbackground;
        lineedit.emplace(nullptr, light, EDITX, ANIMY + 32, 300, 30, 20);
        lineedit->placeholder = "one line: Enter submits";
        lineedit->onsubmit = [this] { submitted++; };
        textedit.emplace(nullptr, light, EDITX, ANIMY + 80, 300, 150, 20, "many lines:\nselect, copy, paste, undo");
        textedit->wrap = true;               // long lines wrap at the box's width
        darkmode.emplace("dark theme", nullptr, light, EDITX, ANIMY + 246, 160, 36, [this] { flipdark(); }, 20);
        secret.emplace(nullptr, light, EDITX, ANIMY + 294, 145, 30, 20);
        secret->placeholder = "password";
        secret->password = true;             // a bullet per character; no copy or cut
        digits.emplace(nullptr, light, EDITX + 155, ANIMY + 294, 145, 30, 20);
        digits->placeholder = "digits only";
        digits->edit.accept = twod::digitsonly;
        fixed.emplace(nullptr, light, EDITX, ANIMY + 334, 300, 30, 20, "read-only: select and copy");
        fixed->edit.readonly = true;
        keyboard.emplace(light, &s);
        field.c = BLANK;
        field.txc = INK;

        // In boot, tick, draw and exit order: later nodes paint over earlier ones.
        s.nodes = {
            &background, &title,
            &counter, &clicks,
            &toggle, &togglestate,
            &reset,
            &amount, &value,
            &linecaption, &linebox, &line,
            &fieldcaption, &fieldbox, &field,
            &animcaption, &*spinner,
            &editcaption, &*lineedit, &*textedit, &*darkmode,
            &*secret, &*digits, &*fixed,
            &*keyboard,
        };
        s.boot();
    }

    // Left alone, the gallery sleeps between the GIF's frames: rest wakes it for them and for input.
    void tick() override
    {
        rest(&s);
        if (shouldtickfixed()) s.tick();
    }

    void draw() override { s.draw(); }

    // What was clicked and typed, for whoever ran the gallery (its end-to-end test reads it back).
    void exit() override
    {
        s.exit();
        std::printf("count: %d\n", count);
        std::printf("single line: \"%s\"\n", line.content.c_str());
        std::printf("multi-line: \"%s\"\n", escaped(field.content).c_str());
        std::printf("line edit: \"%s\" (submitted %d)\n", lineedit->value().c_str(), submitted);
        std::printf("text edit: \"%s\"\n", escaped(textedit->value()).c_str());
        std::printf("dark theme: %s\n", darkmode->boolean ? "on" : "off");
    }

private:
    // Runs inside the scene's drawing pass (a button's callback): changing nodes' members is fine.
    void counted(int n)
    {
        count = n;
        char line[32];
        std::snprintf(line, sizeof line, "clicked %d %s", n, n == 1 ? "time" : "times");
        clicks.content.assign(line);
    }

    // The toggle never flips itself: its callback does, and moves the boxes to the other theme.
    void flipdark()
    {
        darkmode->boolean = !darkmode->boolean;
        vellix::theme *t = darkmode->boolean ? vellix::dark() : vellix::light();
        for (twod::editbox *b : {static_cast<twod::editbox *>(&*lineedit), static_cast<twod::editbox *>(&*textedit),
                                 static_cast<twod::editbox *>(&*secret), static_cast<twod::editbox *>(&*digits),
                                 static_cast<twod::editbox *>(&*fixed)})
            b->theme = t;
    }

    void flip()
    {
        toggle.boolean = !toggle.boolean;
        togglestate.content = toggle.boolean ? "toggle: on" : "toggle: off";
    }

    static std::string escaped(const std::string &text)
    {
        std::string out;
        for (char ch : text) out += ch == '\n' ? std::string("\\n") : std::string(1, ch);
        return out;
    }

    // raylib reports 0 when it cannot find the monitor or its mode; 0 would stop the tick clock.
    static int refreshrate()
    {
        const int hz = GetMonitorRefreshRate(GetCurrentMonitor());
        return hz > 0 ? hz : 60;
    }
};

// A test may include this source with VELLIX_GALLERY_NO_MAIN defined, to drive the gallery itself.
#ifndef VELLIX_GALLERY_NO_MAIN
murmel::ErrorLevel murmel::level(6);

int main()
{
    gallery app;
    app.boot();
    while (!WindowShouldClose()) {
        app.tick();
        app.draw();
    }
    app.exit();
    // As in the demo, the window is not closed: the end of the process reclaims it.
    return 0;
}
#endif
