// A form of the newer widgets in one window, for widgets.sh: checkbox, radio and toggle groups,
// spinner driving a progress bar, value box, dropdown driving a wrapping label, list view, colour
// picker, a scroll box of checkboxes and a list, a tab bar with a checkbox on each page, a window box with a
// checkbox, a combo box, a slider with a handle, and a button with a tooltip that opens a dialog, made anew each time and deleted
// once answered. F5 prints a line of the scrolls and the colour now; at its end (Escape) it prints what
// each widget holds and what the user changed, one line per widget.

#include <murmel/term.hpp>
#include <vellix/program.hpp>
#include <vellix/scenes/node2d.hpp>
#include <vellix/scenes/scene.hpp>
#include <vellix/scenes/themes.hpp>

#include <raylib.h>

#include <algorithm>
#include <cstdio>
#include <memory>
#include <string>
#include <vector>

namespace twod = vellix::nodes::twod;

namespace {

// Puts a space before a part only when something has already been written, so {"0", "3"} gives "0
// 3" and an empty list gives "". An empty part at the front leaves no space behind it: {"", "a"}
// gives "a".
std::string joined(const std::vector<std::string> &parts)
{
    std::string s;
    for (const std::string &p : parts) s += (s.empty() ? "" : " ") + p;
    return s;
}

// Fixed notation with the given count of decimals, so that whole numbers held as doubles print
// without a point: number(3, 0) is "3" and number(1.5, 1) is "1.5". The buffer holds 31 characters
// and the ending zero; snprintf cuts off a longer result.
std::string number(double v, int places)
{
    char buf[32];
    std::snprintf(buf, sizeof buf, "%.*f", places, v);
    return buf;
}

} // namespace

// The form owns its widgets through the unique_ptr members, while the scene, the scroll box, the
// tab pages and the window box get raw pointers to them. Callbacks capture this and write to the
// counters and logs below, which exit() prints, so the form must stay at one address from boot()
// on. Members go in reverse order of declaration: the scene, declared first, outlives the dialog,
// focus node and tooltip that were given its address.
class form : public vellix::program {
public:
    vellix::scene s;
    vellix::theme *t = nullptr;
    std::unique_ptr<twod::colored> back;
    std::unique_ptr<twod::checkbox> remember;
    std::unique_ptr<twod::radiogroup> sizes;
    std::unique_ptr<twod::togglegroup> sides;
    std::unique_ptr<twod::spinner> count;
    std::unique_ptr<twod::valuebox> gain;
    std::unique_ptr<twod::progressbar> done;
    std::unique_ptr<twod::label> picked;
    std::unique_ptr<twod::dropdown> fruit;
    std::unique_ptr<twod::listview> rows;
    std::unique_ptr<twod::colorpicker> paint;
    std::unique_ptr<twod::scrollbox> scroller;
    // Each checkbox is allocated by itself, so its address holds when the vector grows; the scroll
    // box keeps that address.
    std::vector<std::unique_ptr<twod::checkbox>> children;
    std::unique_ptr<twod::listview> inner;
    std::unique_ptr<twod::tabbar> tabs;
    std::vector<std::unique_ptr<twod::checkbox>> pagechecks;
    std::unique_ptr<twod::windowbox> tools;
    std::unique_ptr<twod::checkbox> tool;
    std::unique_ptr<twod::labeledbutton> ask;
    std::unique_ptr<twod::combobox> speed;
    std::unique_ptr<twod::handleslider> volume;
    // Empty except between openquestion() and the answer; exit() reads that as whether a dialog is
    // still open.
    std::unique_ptr<twod::dialog> question;
    std::unique_ptr<twod::focus> keys;
    std::unique_ptr<twod::tooltip> tip;

    int flips = 0, radiochanges = 0, togglechanges = 0, dialogs = 0, tips = 0;
    // Takes in only values reported by the spinner's onchange, not its starting 3: a spinner never
    // touched leaves 0 here.
    double highest = 0;
    std::vector<std::string> gains, fruits, switches, speeds, volumes;
    std::vector<int> answers;
    // tipup is what draw() saw of the tooltip in the frame before, kept to tell a new showing from
    // one that goes on.
    bool toolsclosed = false, tipup = false;

    const char *CONF() override { return "widgets.tdf"; }

    void boot() override
    {
        // Must come before InitWindow, which reads the flags when it creates the window.
        SetConfigFlags(FLAG_VSYNC_HINT);
        InitWindow(900, 640, "vellix widgets");
        SetWindowPosition(40, 40);
        // Asked only once the window exists, since raylib's monitor queries need it. An unknown
        // rate comes back as 0, and 60 is then used for both the frame and the tick rate.
        const int hz = GetMonitorRefreshRate(GetCurrentMonitor());
        SetTargetFPS(hz > 0 ? hz : 60);
        tickrate = hz > 0 ? hz : 60;
        t = vellix::light();

        back = std::make_unique<twod::colored>(Color{235, 235, 235, 255}, 0, 0, 900, 640);
        remember = std::make_unique<twod::checkbox>(nullptr, t, 20, 20, 200, 24, "remember", 20);
        remember->onchange = [this] { flips++; };
        sizes = std::make_unique<twod::radiogroup>(nullptr, t, 20, 60, 200, 90,
                                                   std::vector<std::string>{"small", "medium", "large"}, 20);
        sizes->onchange = [this] { radiochanges++; };
        sides = std::make_unique<twod::togglegroup>(nullptr, t, 20, 165, 240, 30,
                                                    std::vector<std::string>{"left", "centre", "right"}, 20);
        sides->onchange = [this] { togglechanges++; };
        count = std::make_unique<twod::spinner>(nullptr, t, 20, 210, 160, 30, 0, 10, 3);
        // Given the spinner's range and starting value by hand (0 to 10, at 3): the two are linked
        // only by the spinner's onchange, which does not set the bar up at the start.
        done = std::make_unique<twod::progressbar>(nullptr, t, 20, 300, 240, 20, 0.0f, 10.0f, 3.0f);
        done->showpercent = true;
        done->fs = 16;
        count->onchange = [this] {
            highest = std::max(highest, count->value);
            done->val = static_cast<float>(count->value);
        };
        gain = std::make_unique<twod::valuebox>(nullptr, t, 20, 255, 120, 30, 0, 20, 1, 0.5, 1);
        gain->onchange = [this] { gains.push_back(number(gain->value, 1)); };
        const std::vector<std::string> names{"apple", "apricot", "banana", "blueberry", "cherry",
                                             "coconut", "date",  "fig",    "grape",     "guava",
                                             "kiwi",  "lemon",   "lime",   "mango",     "melon",
                                             "orange", "papaya", "peach",  "pear",      "plum"};
        // This first text is written out here, as only the dropdown's onchange rewrites it.
        // Choosing "plum" makes it "You picked plum from the list".
        picked = std::make_unique<twod::label>(nullptr, t, 20, 330, 150, 66, "You picked apple from the list", 20);
        fruit = std::make_unique<twod::dropdown>(nullptr, t, 290, 20, 220, 30, names, 20);
        fruit->rows = 5;
        fruit->onchange = [this] {
            fruits.push_back(fruit->options[static_cast<std::size_t>(fruit->selected)]);
            picked->content = "You picked " + fruits.back() + " from the list";
        };
        std::vector<std::string> lines;
        for (int i = 0; i < 30; i++) lines.push_back("row " + number(i, 0));
        rows = std::make_unique<twod::listview>(nullptr, t, 290, 215, 220, 150, 18, lines, true);
        paint = std::make_unique<twod::colorpicker>(nullptr, t, 290, 380, 222, 252, RED, 16);

        scroller = std::make_unique<twod::scrollbox>(nullptr, t, 540, 20, 200, 150);
        // The checkboxes stand 50 apart, from y 10 to y 360, and the list below them ends at 410 +
        // 72 = 482, far more than the box's height of 150, so the lower ones are reached by
        // scrolling.
        for (int i = 0; i < 8; i++) {
            children.push_back(std::make_unique<twod::checkbox>(nullptr, t, 10, 10 + 50.0f * static_cast<float>(i),
                                                                150, 24, "child " + number(i, 0), 20));
            scroller->children.nodes().push_back(children.back().get());
        }
        std::vector<std::string> few;
        for (int i = 0; i < 10; i++) few.push_back("line " + number(i, 0));
        inner = std::make_unique<twod::listview>(nullptr, t, 10, 410, 170, 72, 18, few);
        scroller->children.nodes().push_back(inner.get());
        tabs = std::make_unique<twod::tabbar>(nullptr, t, 540, 185, 340, 140, 20);
        for (const char *title : {"One", "Two", "Three"}) {
            pagechecks.push_back(std::make_unique<twod::checkbox>(nullptr, t, 10, 10, 200, 24,
                                                                  std::string("on page ") + title, 20));
            // The checkbox goes on the page that add has just returned, so index i in pagechecks
            // is also the index of its page in tabs, which exit() relies on when it prints both.
            tabs->add(title).children.nodes().push_back(pagechecks.back().get());
        }
        tabs->onchange = [this] { switches.push_back(number(tabs->current, 0)); };
        tools = std::make_unique<twod::windowbox>(nullptr, t, 540, 340, 220, 110, "Tools", 20);
        tool = std::make_unique<twod::checkbox>(nullptr, t, 10, 10, 180, 24, "tool", 20);
        tools->children.nodes().push_back(tool.get());
        // Only takes the window box off the scene's list; the object stays owned by the form, so
        // exit() can still read its position and its checkbox. The box must be listed when this
        // runs, because erasing at end() is undefined. A scene pass under way copes with the
        // removal.
        tools->onclose = [this] {
            toolsclosed = true;
            s.nodes.erase(std::find(s.nodes.begin(), s.nodes.end(), tools.get()));
        };
        ask = std::make_unique<twod::labeledbutton>("Ask", nullptr, t, 780, 340, 100, 30, [this] { openquestion(); },
                                                    20);
        speed = std::make_unique<twod::combobox>(nullptr, t, 20, 420, 200, 30,
                                                 std::vector<std::string>{"slow", "normal", "fast"}, 20, 1);
        speed->onchange = [this] { speeds.push_back(speed->options[static_cast<std::size_t>(speed->selected)]); };
        volume = std::make_unique<twod::handleslider>(nullptr, t, 20, 470, 240, 24, 0, 100, 50, 5);
        // What a drag passes through depends on the frames that see the pointer move, so the
        // changes made while the handle is held (the click on the track starts a drag) are not
        // logged: the first key's 95 shows the click's 100, the value at the end the drag's 0.
        volume->onchange = [this] {
            if (!volume->dragging()) volumes.push_back(number(volume->value, 0));
        };
        keys = std::make_unique<twod::focus>(t, &s);
        tip = std::make_unique<twod::tooltip>(t, &s, ask.get(), "asks a question", 16, 0.6);

        // List order is also paint order: the background comes first and lies under everything,
        // the tooltip last and over everything. The scroll box's children, the page checkboxes and
        // the tool checkbox are left out because their containers hold them.
        s.nodes = {back.get(),   remember.get(), sizes.get(), sides.get(),    count.get(),
                   gain.get(),   done.get(),     picked.get(), fruit.get(),   rows.get(),
                   paint.get(),  scroller.get(), tabs.get(),  tools.get(),    ask.get(),
                   speed.get(),  volume.get(),   keys.get(),  tip.get()};
        s.boot();
    }

    // A new dialog each time, listed before the focus node, deleted once answered.
    void openquestion()
    {
        // Runs from the Ask button's callback. The assignment deletes any dialog still held here,
        // whose pointer would stay in the scene's list, so question must be empty by now; the
        // onchoose below sees to that after each answer.
        question = std::make_unique<twod::dialog>(nullptr, t, &s, 250, 200, 400, 180, "Question", "Keep the changes?",
                                                  std::vector<std::string>{"Yes", "No", "Cancel"}, 20);
        // The index of "Cancel" in the list of buttons above; the answers are logged by the same
        // indexes, "Yes" as 0.
        question->cancelbutton = 2;
        question->onchoose = [this](int i) {
            answers.push_back(i);
            // Has to come before the reset: the search needs the pointer, and the list must not
            // keep the address of a deleted dialog. The reset also destroys this very lambda, so
            // nothing it captured may be used afterwards.
            s.nodes.erase(std::find(s.nodes.begin(), s.nodes.end(), question.get()));
            question.reset();       // the dialog's last act
        };
        // Being added during a tick pass, the dialog is not visited by that pass; the draw that
        // follows is a new pass and does show it.
        s.nodes.insert(std::find(s.nodes.begin(), s.nodes.end(), keys.get()), question.get());
        // The scene was booted long before, and its passes do not boot late arrivals, so it is
        // done by hand here.
        question->boot();
        question->open();
        dialogs++;
    }

    void tick() override
    {
        if (shouldtickfixed()) s.tick();
    }

    void draw() override
    {
        s.draw();
        // Counts the change from hidden to shown, not the frames: hidden, shown, shown, hidden,
        // shown adds 2.
        if (tip->isshown() && !tipup) tips++;
        tipup = tip->isshown();
        // s.draw() has ended the frame, and EndDrawing polls the input, so this sees a key press
        // once, in the frame it arrives and before the tick that handles the same input.
        if (IsKeyPressed(KEY_F5)) {
            std::printf("snap: dropdown %zu listview %s colour %s scrollbox %s inner %s\n",
                        fruit->isopen() ? fruit->firstshown() : 0, number(rows->scroll, 0).c_str(), paint->hextext(),
                        number(scroller->scroll.y, 0).c_str(), number(inner->scroll, 0).c_str());
            // Output to a pipe or file is usually held back in a buffer; flushing lets a reader
            // see the line while the program still runs.
            std::fflush(stdout);
        }
    }

    void exit() override
    {
        // The nodes exit first but are not deleted, so what they hold can still be read below. A
        // closed window box is no longer listed and is not visited.
        s.exit();
        std::vector<std::string> parts;
        std::printf("checkbox: %s flips %d\n", remember->checked ? "on" : "off", flips);
        // A negative selection means no option is chosen and prints "-" instead of indexing the
        // list; the toggle, dropdown and combo box lines do the same.
        std::printf("radio: %d %s changes %d\n", sizes->selected,
                    sizes->selected >= 0 ? sizes->options[static_cast<std::size_t>(sizes->selected)].c_str() : "-",
                    radiochanges);
        std::printf("toggle: %d %s changes %d\n", sides->selected,
                    sides->selected >= 0 ? sides->options[static_cast<std::size_t>(sides->selected)].c_str() : "-",
                    togglechanges);
        std::printf("spinner: %s highest %s\n", number(count->value, 0).c_str(), number(highest, 0).c_str());
        std::printf("progress: %s%%\n", number(done->fraction() * 100.0, 0).c_str());
        std::printf("valuebox: %s text \"%s\" (%s)\n", number(gain->value, 1).c_str(), gain->text().c_str(),
                    joined(gains).c_str());
        std::printf("dropdown: %d %s (%s)\n", fruit->selected,
                    fruit->selected >= 0 ? fruit->options[static_cast<std::size_t>(fruit->selected)].c_str() : "-",
                    joined(fruits).c_str());
        // parts is shared by the lines below and cleared before each reuse; here it is still
        // empty.
        for (std::size_t i = 0; i < picked->lines(); i++) parts.emplace_back(picked->line(i));
        std::printf("label: %zu lines: ", parts.size());
        for (std::size_t i = 0; i < parts.size(); i++) std::printf("%s%s", i ? " | " : "", parts[i].c_str());
        std::printf("\n");
        parts.clear();
        for (std::size_t i : rows->selected()) parts.push_back(number(static_cast<double>(i), 0));
        std::printf("listview: %s scroll %s\n", joined(parts).c_str(), number(rows->scroll, 0).c_str());
        std::printf("colorpicker: %s\n", paint->hextext());
        parts.clear();
        for (std::size_t i = 0; i < children.size(); i++)
            if (children[i]->checked) parts.push_back(number(static_cast<double>(i), 0));
        std::printf("scrollbox: scroll %s checked %s inner %s\n", number(scroller->scroll.y, 0).c_str(),
                    joined(parts).c_str(), number(inner->scroll, 0).c_str());
        parts.clear();
        for (std::size_t i = 0; i < pagechecks.size(); i++)
            if (pagechecks[i]->checked) parts.push_back(number(static_cast<double>(i), 0));
        // The current page is checked at both ends, so an index below 0 or past the last page
        // prints "-".
        std::printf("tabbar: %d %s (%s) checked %s\n", tabs->current,
                    tabs->current >= 0 && static_cast<std::size_t>(tabs->current) < tabs->pages.size()
                        ? tabs->pages[static_cast<std::size_t>(tabs->current)]->title.c_str()
                        : "-",
                    joined(switches).c_str(), joined(parts).c_str());
        std::printf("windowbox: at %s %s tool %s %s\n", number(tools->pos.x, 0).c_str(), number(tools->pos.y, 0).c_str(),
                    tool->checked ? "on" : "off", toolsclosed ? "closed" : "open");
        std::printf("combobox: %d %s (%s)\n", speed->selected,
                    speed->selected >= 0 ? speed->options[static_cast<std::size_t>(speed->selected)].c_str() : "-",
                    joined(speeds).c_str());
        std::printf("handleslider: %s (%s)\n", number(volume->value, 0).c_str(), joined(volumes).c_str());
        std::printf("tooltip: shown %d times\n", tips);
        parts.clear();
        for (int a : answers) parts.push_back(number(a, 0));
        std::printf("dialog: opened %d answers %s open now %s\n", dialogs, joined(parts).c_str(),
                    question ? "yes" : "no");
    }
};

// Defines the log level variable that the murmel header only declares; each program here supplies
// its own.
murmel::ErrorLevel murmel::level(6);

int main()
{
    form app;
    app.boot();
    // raylib reports a close request here, by default also for Escape. Ticking before drawing lets
    // a frame show what its input changed, and exit() runs while the form and its widgets are
    // still alive.
    while (!WindowShouldClose()) {
        app.tick();
        app.draw();
    }
    app.exit();
    return 0;
}
