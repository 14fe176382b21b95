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
// F2 turns to a second page, and back: the widgets (checkbox, radio and toggle groups, spinner
// and value box, progress bars, icons, a wrapping label, panel, group boxes, dropdown, colour
// picker, list view, tooltip, status bar) in the ready-made light theme or, with its toggle, the
// dark one. F3 turns to a third page, and back: the containers (scroll box, tab bar, window box,
// group box, modal dialog) holding widgets, the combo box, a list view with icon rows and
// tooltips over children of containers, themed the same way.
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

// Every node of l and of the lists its containers hold, shown or not, moved to another theme.
void retheme(std::vector<vellix::nodes::node *> &l, vellix::theme *look)
{
    for (vellix::nodes::node *n : l) {
        n->theme = look;
        if (auto *c = dynamic_cast<twod::container *>(n))
            for (std::size_t k = 0; twod::childlist *cl = c->held(k); k++) retheme(cl->nodes(), look);
    }
}

// What the second and third pages share: a scene of their own in one ready-made theme at a time,
// a title, a labelled toggle that moves every node to the other theme, and a back button. A page
// is built once the window is open (the themes' fonts need it) and drawn instead of the first.
struct page {
    vellix::scene s;
    vellix::theme *look;
    bool dark = false;
    bool back = false;              // the back button was clicked: the gallery turns the page
    char line[160] = {};            // what the widgets hold, for the status bar

    twod::colored background{BLANK, 0, 0, WIDTH, HEIGHT};
    twod::label title;
    twod::labeledtoggle darkmode{"dark theme", nullptr, look, 600, 12, 130, 34, [this] { flipdark(); }, 20};
    twod::labeledbutton backbutton{"back", nullptr, look, 744, 12, 116, 34, [this] { back = true; }, 20};

    page(vellix::theme *theme, const char *heading)
        : look(theme), title(nullptr, theme, 20, 16, 560, 30, heading, 24)
    {
        background.c = look->windowbackground;
    }
    page(const page &) = delete;
    page &operator=(const page &) = delete;

    // The toggle never flips itself: its callback does, and moves every node to the other theme.
    void flipdark()
    {
        dark = !dark;
        darkmode.boolean = dark;
        look = dark ? vellix::dark() : vellix::light();
        retheme(s.nodes, look);
        background.c = look->windowbackground;
    }
};

// The second page, after F2: every widget of the newer set.
struct widgetpage : page {

    // Left column: choices and numbers.
    twod::groupbox choices{nullptr, look, 20, 60, 260, 196, "choices", 18};
    twod::checkbox remember{nullptr, look, 34, 80, 230, 22, "remember me", 18};
    twod::radiogroup size{nullptr, look, 34, 110, 230, 84, {"small", "medium", "large"}, 18, 1};
    twod::togglegroup align{nullptr, look, 34, 206, 230, 32, {"left", "centre", "right"}, 18};
    twod::groupbox numbers{nullptr, look, 20, 270, 260, 150, "numbers", 18};
    twod::spinner copies{nullptr, look, 34, 290, 140, 30, 0, 10, 3};
    twod::label copiescaption{nullptr, look, 184, 296, 90, 20, "copies", 18};
    twod::valuebox gain{nullptr, look, 34, 328, 140, 30, -1, 1, 0.25, 0.05, 2};
    twod::label gaincaption{nullptr, look, 184, 334, 90, 20, "gain", 18};
    twod::progressbar done{nullptr, look, 34, 368, 230, 20, 0, 10, 3};
    twod::progressbar busy{nullptr, look, 34, 396, 230, 12};

    // Middle column: a dropdown over a panel that holds a wrapping label and the icons.
    twod::panel frame{nullptr, look, 300, 104, 270, 316};
    twod::label words{nullptr, look, 312, 116, 246, 150,
                      "A label wraps its words to its width and aligns them left, centred or right: this one is "
                      "centred. Below it, the icons, drawn with shapes at any size.",
                      18, twod::align::CENTRE};
    std::optional<twod::icon> icons[static_cast<int>(twod::icons::COUNT)];
    twod::checkbox locked{nullptr, look, 312, 390, 110, 22, "disabled", 18};
    twod::spinner lockedcount{nullptr, look, 440, 386, 118, 28, 0, 9, 1, 1, 0, 18};
    twod::dropdown colour{nullptr, look, 300, 60, 270, 32,
                          {"red", "orange", "yellow", "green", "cyan", "blue", "purple", "magenta", "grey", "black"},
                          18};

    // Right column: the colour picker and a list view.
    twod::colorpicker picker{nullptr, look, 590, 60, 270, 170, Color{66, 104, 196, 255}};
    twod::listview files{nullptr, look, 590, 240, 270, 180, 18, {}, true};

    twod::statusbar status{nullptr, look, 0, HEIGHT - 28, WIDTH, 28, "", 18};
    twod::focus keyboard{look, &s};
    twod::tooltip tip{look, &s, &copies, "held, the buttons repeat", 16};

    explicit widgetpage(vellix::theme *theme) : page(theme, "more widgets (F2: the first page)")
    {
        // Every icon of the set, 28 pixels each, in two rows under the label.
        for (int i = 0; i < static_cast<int>(twod::icons::COUNT); i++)
            icons[i].emplace(nullptr, look, 322.0f + static_cast<float>(i % 6) * 40.0f,
                             290.0f + static_cast<float>(i / 6) * 44.0f, 28, 28, static_cast<twod::icons>(i));
        for (int i = 1; i <= 40; i++) files.items.push_back("file " + std::to_string(i) + ".txt");
        files.select(1);
        locked.disabled = lockedcount.disabled = true;   // dimmed, no input, Tab passes them by
        colour.rows = 5;                     // the open list scrolls through the rest
        busy.indeterminate = true;
        done.showpercent = true;
        done.fs = 16;
        copies.onchange = [this] { update(); };
        gain.onchange = [this] { update(); };
        picker.onchange = [this] { update(); };
        files.onchange = [this] { update(); };
        colour.onchange = [this] { update(); };
        update();
        // Frames first, the dropdown after what its open list covers, then focus and tooltip.
        s.nodes = {&background, &title, &darkmode, &backbutton, &choices, &remember, &size, &align, &numbers,
                   &copies, &copiescaption, &gain, &gaincaption, &done, &busy, &frame, &words,
                   &locked, &lockedcount};
        for (auto &i : icons) s.nodes.push_back(&*i);
        for (vellix::nodes::node *n : {static_cast<vellix::nodes::node *>(&colour), static_cast<vellix::nodes::node *>(&picker),
                                static_cast<vellix::nodes::node *>(&files), static_cast<vellix::nodes::node *>(&status),
                                static_cast<vellix::nodes::node *>(&keyboard), static_cast<vellix::nodes::node *>(&tip)})
            s.nodes.push_back(n);
    }

    // What the widgets hold, in the status bar; called by their callbacks, not every frame.
    void update()
    {
        done.val = static_cast<float>(copies.value);
        char hex[10];
        twod::colorpicker::formathex(picker.value, hex);
        std::snprintf(line, sizeof line, "copies %d  gain %.2f  colour %s  %s  %zu files selected",
                      static_cast<int>(copies.value), gain.value, hex,
                      colour.selected >= 0 ? colour.options[static_cast<std::size_t>(colour.selected)].c_str() : "none",
                      files.selected().size());
        status.text.assign(line);
    }

};

// The third page, after F3: the containers, each holding widgets of its own, with the combo box,
// a slider with a handle, a list view with icon rows, tooltips over children of containers and a
// modal dialog.
struct containerpage : page {
    const char *answer = "none";    // the dialog's last choice

    // Left: a scroll box of settings in a group box; its content is taller than its view.
    twod::groupbox scrollframe{nullptr, look, 20, 60, 270, 240, "scroll box", 18};
    twod::scrollbox scroller{nullptr, look, 30, 82, 250, 208};
    std::optional<twod::checkbox> settings[8];
    twod::combobox quality{nullptr, look, 8, 268, 220, 30, {"low", "medium", "high"}, 18, 1};

    // Middle: a tab bar with two pages.
    twod::tabbar tabs{nullptr, look, 310, 60, 270, 240, 18};
    twod::label tabwords{nullptr, look, 10, 10, 250, 84,
                         "A tab bar holds pages of widgets: only the shown page is drawn and reached by Tab.", 18};
    twod::combobox speed{nullptr, look, 10, 104, 250, 32, {"slow", "normal", "fast"}, 18, 1};
    twod::checkbox autosave{nullptr, look, 10, 152, 240, 22, "save on exit", 18};
    twod::handleslider volume{nullptr, look, 10, 184, 250, 22, 0, 100, 60, 5};
    twod::spinner retries{nullptr, look, 10, 10, 140, 30, 0, 9, 2};
    twod::radiogroup mode{nullptr, look, 10, 52, 240, 84, {"fast", "careful", "thorough"}, 18};

    // Right: a window box, dragged by its title bar, holding a list view with icon rows.
    twod::windowbox window{nullptr, look, 600, 60, 260, 240, "window box", 18};
    twod::listview files{nullptr, look, 8, 8, 244, 196, 18, {}, true};

    // Below: a group box of plain widgets, a disabled combo box among them, and the dialog.
    twod::groupbox plain{nullptr, look, 20, 312, 270, 110, "group box", 18};
    twod::togglegroup view{nullptr, look, 32, 336, 246, 30, {"list", "icons", "tree"}, 18};
    twod::combobox locked{nullptr, look, 32, 378, 246, 30, {"disabled"}, 18};
    twod::label dialogwords{nullptr, look, 310, 316, 120, 60, "a modal dialog:", 18};
    twod::labeledbutton opener{"open dialog", nullptr, look, 310, 370, 120, 34, [this] { ask.open(); }, 18};
    twod::dialog ask{nullptr, look, &s, 450, 312, 410, 112, "dialog", "Keep the changes?",
                     {"keep", "discard", "cancel"}, 18};

    twod::statusbar status{nullptr, look, 0, HEIGHT - 28, WIDTH, 28, "", 18};
    twod::focus keyboard{look, &s};
    twod::tooltip settingtip{look, &s, nullptr, "a checkbox inside a scroll box", 16};
    twod::tooltip speedtip{look, &s, &speed, "each click steps to the next", 16};

    explicit containerpage(vellix::theme *theme) : page(theme, "containers (F3: the first page)")
    {
        static const char *names[] = {"sounds", "music", "subtitles", "vibration", "hints", "autosave",
                                      "statistics", "updates"};
        for (int i = 0; i < 8; i++) {
            settings[i].emplace(nullptr, look, 8.0f, 8.0f + static_cast<float>(i) * 32.0f, 220.0f, 22.0f, names[i], 18);
            settings[i]->onchange = [this] { update(); };
            scroller.children.nodes().push_back(&*settings[i]);
        }
        settings[0]->checked = true;
        settingtip.target = &*settings[1];
        scroller.children.nodes().push_back(&quality);
        volume.showvalue = true;
        volume.textwidth = 44;
        tabs.add("general").children.nodes() = {&tabwords, &speed, &autosave, &volume};
        tabs.add("details").children.nodes() = {&retries, &mode};
        const struct {
            const char *name;
            twod::icons shape;
        } entries[] = {{"documents", twod::icons::FOLDER}, {"pictures", twod::icons::FOLDER},
                       {"music", twod::icons::FOLDER},     {"notes.txt", twod::icons::FILE},
                       {"report.pdf", twod::icons::FILE},  {"settings", twod::icons::GEAR},
                       {"todo.txt", twod::icons::FILE},    {"backup", twod::icons::FOLDER},
                       {"readme.md", twod::icons::FILE},   {"search", twod::icons::SEARCH}};
        for (const auto &e : entries) {
            files.items.push_back(e.name);
            files.rowicons.push_back(e.shape);
        }
        files.select(3);
        window.children.nodes() = {&files};
        locked.disabled = true;              // dimmed, no input, Tab passes it by
        ask.cancelbutton = 2;
        ask.onchoose = [this](int i) {
            static const char *answers[] = {"keep", "discard", "cancel"};
            answer = i >= 0 && i < 3 ? answers[i] : "none";
            update();
        };
        quality.onchange = speed.onchange = view.onchange = volume.onchange = [this] { update(); };
        files.onchange = [this] { update(); };
        update();
        // Frames first, the dialog over them, then focus and the tooltips.
        s.nodes = {&background, &title, &darkmode, &backbutton, &scrollframe, &scroller, &tabs, &window,
                   &plain, &view, &locked, &dialogwords, &opener, &status, &ask, &keyboard, &settingtip, &speedtip};
    }

    // What the widgets hold, in the status bar; called by their callbacks, not every frame.
    void update()
    {
        int on = 0;
        for (const auto &c : settings) on += c->checked;
        auto pick = [](const twod::combobox &c) {
            return c.selected >= 0 ? c.options[static_cast<std::size_t>(c.selected)].c_str() : "none";
        };
        const int row = files.first();
        std::snprintf(line, sizeof line, "settings on %d  quality %s  speed %s  volume %.0f  file %s  dialog %s", on,
                      pick(quality), pick(speed), static_cast<double>(volume.value),
                      row >= 0 ? files.items[static_cast<std::size_t>(row)].c_str() : "none", answer);
        status.text.assign(line);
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

    std::optional<widgetpage> more;          // the second page, F2
    std::optional<containerpage> boxes;      // the third page, F3
    vellix::scene *shown = &s;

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
        more.emplace(light);
        more->s.boot();
        boxes.emplace(light);
        boxes->s.boot();
    }

    // F2 turns to the second page and F3 to the third, the same key again or a back button to
    // the first. Leaving the third page closes its dialog, which would hold the exit key.
    void turnpage(vellix::scene *to)
    {
        shown = shown == to ? &s : to;
        if (shown != &boxes->s) boxes->ask.close();
    }

    // Left alone, the gallery sleeps between the GIF's frames: rest wakes it for them and for input.
    void tick() override
    {
        if (IsKeyPressed(KEY_F2) || more->back) {
            more->back = false;
            turnpage(&more->s);
        }
        if (IsKeyPressed(KEY_F3) || boxes->back) {
            boxes->back = false;
            turnpage(&boxes->s);
        }
        rest(shown);
        if (shouldtickfixed()) shown->tick();
    }

    void draw() override { shown->draw(); }

    // What was clicked and typed, for whoever ran the gallery (its end-to-end test reads it back).
    void exit() override
    {
        s.exit();
        more->s.exit();
        boxes->s.exit();
        std::printf("count: %d\n", count);
        std::printf("single line: \"%s\"\n", line.content.c_str());
        std::printf("multi-line: \"%s\"\n", escaped(field.content).c_str());
        std::printf("line edit: \"%s\" (submitted %d)\n", lineedit->value().c_str(), submitted);
        std::printf("text edit: \"%s\"\n", escaped(textedit->value()).c_str());
        std::printf("dark theme: %s\n", darkmode->boolean ? "on" : "off");
        std::printf("second page: %s\n", more->line);
        std::printf("third page: %s\n", boxes->line);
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
