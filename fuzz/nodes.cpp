// Fuzz target: every node class built from hostile floats, ints and strings, in the scene of a
// program, which button callbacks and mutator nodes rearrange or replace while it runs, driven by
// a stream of input events and frames on the headless backend. The byte language is in
// script.hpp.
//
// Besides the sanitizers, two invariants of the text input nodes are checked: typing appends
// only the characters 32 to 125 (and a line feed on Enter in a field), and cpos counts them.
// Of the editing boxes: caret and anchor lie in the text, a length limit holds, and a read-only
// box keeps the text it was given.
// And one of the scene: a pass visits each entry of the list it started with at most once, and
// no node that was added during it.
#include "script.hpp"
#include "gifwriter.hpp"

#include <raylib.h>
#include <murmel/term.hpp>
#include <vellix/harness.hpp>
#include <vellix/program.hpp>
#include <vellix/scenes/node2d.hpp>
#include <vellix/scenes/scene.hpp>

#include <sys/mman.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <memory>
#include <string>
#include <type_traits>
#include <vector>

murmel::ErrorLevel murmel::level(6);

namespace {

namespace hx = vellix::harness;
namespace twod = vellix::nodes::twod;
using vellix::nodes::node;
using namespace vxfuzz;

constexpr int WIDTH = 160;
constexpr int HEIGHT = 120;
constexpr std::size_t MAXNODES = 48;     // built from the script into the first scene
constexpr std::size_t MAXPOOL = 96;      // all of them, children and CREATE included
constexpr std::size_t MAXLIST = 64;      // the scene's list, however callbacks grow it
constexpr int MAXOPS = 400;
constexpr int MAXPASSES = 24;   // frames of one input
constexpr int MAXCHANGES = 24;           // scene changes

vellix::theme glyphtheme;                // the default theme with raylib's default font set
vellix::theme loadedtheme;               // with a font loaded from a file at a small size
Texture2D small{}, single{};
Texture2D bogus{987654, 10, 10, 1, PIXELFORMAT_UNCOMPRESSED_R8G8B8A8};   // no texture has this id
Texture2D claims{0, INT_MAX, INT_MAX, 1, PIXELFORMAT_UNCOMPRESSED_R8G8B8A8};
char gifpath[64];                        // a two-frame GIF in memory

Texture2D *texture(reader &r)
{
    switch (r.byte() % 5) {
    case 1: return &small;
    case 2: return &single;
    case 3: return &bogus;
    case 4: return &claims;
    default: return nullptr;
    }
}

vellix::theme *theme(reader &r)
{
    switch (r.byte() % 3) {
    case 1: return &glyphtheme;
    case 2: return &loadedtheme;
    default: return vellix::DEFAULT;
    }
}

Color colour(reader &r) { return Color{r.byte(), r.byte(), r.byte(), r.byte()}; }

// Font sizes whose glyphs come out larger than the window but below the backend's sanity bound
// make its software renderer allocate a surface of the whole glyph (gigabytes at a size of
// 10^5). Reported against the backend's texture drawing; such sizes are drawn at 256 here, so
// that the search goes on past them. NaN, infinities and the sizes beyond the bound stay.
float drawable(float fs) { return std::fabs(fs) > 256.0f && std::fabs(fs) < 1e8f ? std::copysign(256.0f, fs) : fs; }
int drawable(int fs) { return fs > 256 && fs < 100000000 ? 256 : fs; }

struct run;

// What a callback or a mutator does, with its parameters read when the node is built.
struct deed {
    action what = NOTHING;
    std::size_t which = 0;   // pool index for APPEND and PREPEND, list positions for SWAP
    std::size_t other = 0;
    float x = 0, y = 0;
    std::string words;

    void read(reader &r)
    {
        what = static_cast<action>(r.byte() % ACTIONS);
        switch (what) {
        case APPEND:
        case PREPEND:
        case SWAP: which = r.byte(); other = r.byte(); break;
        case MOVESELF: x = r.flt(); y = r.flt(); break;
        case RETEXT: which = r.byte(); words = r.str(); break;
        case CHANGE: which = r.byte(); other = r.byte(); break;
        default: break;
        }
    }
    void perform(run &on, node *self) const;
};

// A node that does its deed on the passes its mask names (bit 0 boot, 1 tick, 2 draw, 3 exit).
struct mutator : twod::colored {
    run *on = nullptr;
    deed d;
    std::uint8_t mask = 0;
    void boot() override { if (mask & 1) d.perform(*on, this); }
    void tick() override { if (mask & 2) d.perform(*on, this); }
    void draw() override
    {
        colored::draw();
        if (mask & 4) d.perform(*on, this);
    }
    void exit() override { if (mask & 8) d.perform(*on, this); }
};

// The scene passes under way, innermost last: the list each one started with, and the nodes it
// has visited so far. A node's operation is called by the innermost pass.
struct passrecord {
    std::vector<node *> start;
    std::vector<node *> visited;
};
std::vector<passrecord> passes;

void visit(node *n)
{
    if (!passes.empty()) passes.back().visited.push_back(n);
}

// Each node visited no more often than the starting list holds it: once per entry, and never
// a node that only joined the list during the pass.
void checkvisits(const passrecord &p)
{
    for (node *n : p.visited)
        if (std::count(p.visited.begin(), p.visited.end(), n) > std::count(p.start.begin(), p.start.end(), n))
            __builtin_trap();
}

// A scene that records its passes. A pass may end by deleting the scene (changescene from inside
// it): nothing of the scene is touched after the pass returns.
struct countedscene final : vellix::scene {
    void boot() override { counted([this] { scene::boot(); }); }
    void draw() override { counted([this] { scene::draw(); }); }
    void tick() override { counted([this] { scene::tick(); }); }
    void exit() override { counted([this] { scene::exit(); }); }

    template <class F> void counted(F run)
    {
        passes.push_back(passrecord{nodes, {}});
        run();
        checkvisits(passes.back());
        passes.pop_back();
    }
};

// The pool's nodes: final, so that the owner destroys each by its own class, which is also the
// most derived one (the lattice's virtual bases are then built by default, as in an application's
// own subclass, and the constructor bodies must still leave pos and size as given). Every
// operation tells the running pass that it visited the node, unless the node is a container's
// child: its container's passes hand the operations on.
template <class T> struct owned final : T {
    using T::T;
    bool top = true;
    void boot() override { mark(); T::boot(); }
    void tick() override { mark(); T::tick(); }
    void draw() override { mark(); T::draw(); }
    void exit() override { mark(); T::exit(); }
    void mark()
    {
        if (top) visit(this);
    }
};

struct entry {
    node *n = nullptr;
    std::shared_ptr<void> own;   // the right destructor, whatever the class
    kind k = COLORED;
    bool typedinto = true;   // content came only from typing (the invariants hold)
    std::string given;       // a read-only box's text, as the script last set it
    bool held = false;       // a container's child: listed there only
    // The scene a focus node, dialog or layout was given: it is listed there only, since the
    // scene must outlive it and the scenes here come and go.
    vellix::scene *bound = nullptr;
    // What the checks after every operation read, found when the node is made.
    twod::editbox *box = nullptr;
    std::string *typed = nullptr;   // a text input's content
    int *cpos = nullptr;
};

// Labels for the lists, some empty, long or not UTF-8; how many come from the script.
std::vector<std::string> options(reader &r)
{
    std::vector<std::string> out;
    for (int n = r.byte() % 6; n > 0 && !r.done(); n--) out.push_back(r.str());
    return out;
}

// The program whose scene the nodes are in: ticks and draws it as an application does.
struct host : vellix::program {
    const char *CONF() override { return ""; }
    void boot() override {}
    void tick() override
    {
        if (currentscene) currentscene->tick();
    }
    void draw() override
    {
        if (currentscene) {
            currentscene->draw();
            return;
        }
        ClearBackground(BLANK);   // no scene: a frame all the same
        BeginDrawing();
        EndDrawing();
    }
    void exit() override {}
};

struct run {
    host p;
    std::vector<entry> pool;
    int depth = 0;   // of the node being built: 0 in a scene's list, more inside containers
    std::size_t rowsleft = MAXROWS;   // list rows this input may still make

    std::size_t rowcount(reader &r)
    {
        const std::size_t n = std::min<std::size_t>(r.u32() % (MAXITEMS + 1u), rowsleft);
        rowsleft -= n;
        return n;
    }

    template <class T, class... A> T *make(kind k, A &&...args)
    {
        auto p = std::make_shared<owned<T>>(std::forward<A>(args)...);
        p->top = depth == 0;
        entry e{p.get(), p, k, k == TEXTINPUT || k == TEXTINPUTFIELD, {}, depth > 0, nullptr};
        if constexpr (std::is_base_of_v<twod::editbox, T>) e.box = p.get();
        if constexpr (std::is_same_v<T, twod::textinput> || std::is_same_v<T, twod::textinputfield>) {
            e.typed = &p->content;
            e.cpos = &p->cpos;
        }
        pool.push_back(std::move(e));
        return p.get();
    }

    std::vector<node *> *list() { return p.currentscene ? &p.currentscene->nodes : nullptr; }

    // Whether e may be listed in scene s by a callback or a change: not a container's child,
    // and a node tied to a scene only in its own.
    static bool listable(const entry &e, const vellix::scene *s) { return !e.held && (!e.bound || e.bound == s); }

    // A deed for a widget's callback: it holds the deed, not the node (the pool outlives every
    // call but DESTROY's, which runs between frames).
    std::function<void()> deedfor(reader &r, node *self)
    {
        auto d = std::make_shared<deed>();
        d->read(r);
        return [this, d, self] { d->perform(*this, self); };
    }

    // Children of a container: a count, then nodes of any kind, into list; none past MAXDEPTH.
    void children(twod::childlist &list, reader &r)
    {
        const int n = depth < MAXDEPTH ? r.byte() % 4 : 0;
        depth++;
        for (int i = 0; i < n && !r.done(); i++) build(*list.scene(), r);
        depth--;
    }

    // Rows for a list view: a few options, or many named by their index.
    std::vector<std::string> rows(reader &r)
    {
        if (r.byte() == LISTOPTIONS) return options(r);
        const std::size_t count = rowcount(r);
        const std::string stem = r.str();
        std::vector<std::string> out(count, stem);
        for (std::size_t i = 0; i < count; i++) out[i] += std::to_string(i);
        return out;
    }

    // Takes e's node off every list that may hold it (the running scene, the containers), out
    // of every layout, and destroys it.
    void destroy(std::size_t at)
    {
        node *n = pool[at].n;
        auto off = [n](std::vector<node *> &v) { v.erase(std::remove(v.begin(), v.end(), n), v.end()); };
        if (auto *l = list()) off(*l);
        for (entry &e : pool) {
            if (auto *c = dynamic_cast<twod::container *>(e.n))
                for (std::size_t k = 0; twod::childlist *cl = c->held(k); k++) off(cl->nodes());
            if (auto *lay = dynamic_cast<twod::layout *>(e.n); lay && lay != n)
                if (auto *rc = dynamic_cast<twod::rect *>(n)) lay->remove(rc);
        }
        pool.erase(pool.begin() + static_cast<std::ptrdiff_t>(at));
    }

    // No scene, the current one again, or a new one of up to five pool nodes from first on. A
    // scene whose boot changes to a scene with the same node would go on for ever, as it would
    // in an application: the changes of one input are counted.
    int changes = 0;
    void change(std::size_t how, std::size_t first)
    {
        if (++changes > MAXCHANGES) return;
        const std::size_t mode = how % 7;
        if (mode == 0) return p.changescene(nullptr);
        if (mode == 1) return p.changescene(p.currentscene);
        auto *next = new countedscene;
        for (std::size_t i = 0; i + 1 < mode && !pool.empty(); i++)
            if (const entry &e = pool[(first + i) % pool.size()]; listable(e, next)) next->nodes.push_back(e.n);
        p.changescene(next);
    }

    void build(vellix::scene &s, reader &r)
    {
        if (pool.size() >= MAXPOOL) return;
        const std::size_t mine = pool.size();   // before a container's children
        kind k = static_cast<kind>(r.byte() % KINDS);
        if (k == FOCUS && depth > 0) k = MUTATOR;   // a focus node belongs to a scene's list
        float x = 0, y = 0, w = 0, h = 0;
        auto geometry = [&] { x = r.flt(); y = r.flt(); w = r.flt(); h = r.flt(); };
        switch (k) {
        case COLORED: {
            Color c = colour(r);
            geometry();
            make<twod::colored>(k, c, x, y, w, h);
            break;
        }
        case TEXTURED: {
            Texture2D *t = texture(r);
            geometry();
            make<twod::textured>(k, t, x, y, w, h);
            break;
        }
        case TINTED: {
            Texture2D *t = texture(r);
            Color c = colour(r);
            geometry();
            make<twod::tinted>(k, t, c, x, y, w, h);
            break;
        }
        case TEXT:
        case TEXTFIELD: {
            Texture2D *t = texture(r);
            vellix::theme *th = theme(r);
            geometry();
            float fs = drawable(r.flt());
            std::string content = r.str();
            if (k == TEXT) make<twod::text>(k, t, th, x, y, w, h, fs, content);
            else make<twod::textfield>(k, t, th, x, y, w, h, fs, content);
            break;
        }
        case BUTTON:
        case LABELEDBUTTON: {
            std::string label = k == LABELEDBUTTON ? r.str() : std::string();
            Texture2D *t = texture(r);
            vellix::theme *th = theme(r);
            geometry();
            bool toggle = r.byte() & 1;
            int fs = k == LABELEDBUTTON ? drawable(r.integer()) : 0;
            auto d = std::make_shared<deed>();
            d->read(r);
            twod::button *b;
            if (k == BUTTON) b = make<twod::button>(k, t, th, x, y, w, h, nullptr, toggle);
            else b = make<twod::labeledbutton>(k, label, t, th, x, y, w, h, nullptr, fs);
            // The callback holds the deed, not the node: the pool outlives every call.
            b->func = [this, d, b] { d->perform(*this, b); };
            break;
        }
        case SLIDER: {
            Texture2D *t = texture(r);
            Color c = colour(r);
            geometry();
            float lo = r.flt(), hi = r.flt(), v = r.flt();
            make<twod::slider>(k, t, c, x, y, w, h, lo, hi, v);
            break;
        }
        case TEXTINPUT:
        case TEXTINPUTFIELD: {
            Texture2D *t = texture(r);
            vellix::theme *th = theme(r);
            geometry();
            float fs = drawable(r.flt());
            if (k == TEXTINPUT) make<twod::textinput>(k, t, th, x, y, w, h, fs);
            else make<twod::textinputfield>(k, t, th, x, y, w, h, fs);
            break;
        }
        case ANIMATED: {
            geometry();
            int delay = r.integer();
            make<twod::animated>(k, r.byte() & 1 ? gifpath : "", Vector2{x, y}, Vector2{w, h}, delay);
            break;
        }
        case LINEEDIT:
        case TEXTEDIT: {
            Texture2D *t = texture(r);
            vellix::theme *th = theme(r);
            geometry();
            float fs = drawable(r.flt());
            std::string content = r.str();
            const std::uint8_t opts = r.byte();
            twod::editbox *b;
            if (k == LINEEDIT) b = make<twod::lineedit>(k, t, th, x, y, w, h, fs, content);
            else b = make<twod::textedit>(k, t, th, x, y, w, h, fs, content);
            b->password = opts & 1;
            b->wrap = opts & 2;
            b->edit.readonly = opts & 4;
            if (opts & 8) b->edit.accept = twod::digitsonly;
            if (opts & 16) b->edit.maxlength = r.byte() % 8;
            b->edit.settext(content);   // cut to the limit
            pool.back().given = b->value();
            break;
        }
        case CHECKBOX: {
            std::string l = r.str();
            vellix::theme *th = theme(r);
            geometry();
            make<twod::checkbox>(k, texture(r), th, x, y, w, h, l, drawable(r.flt()), r.byte() & 1);
            break;
        }
        case RADIOGROUP:
        case TOGGLEGROUP:
        case DROPDOWN:
        case COMBOBOX: {
            vellix::theme *th = theme(r);
            geometry();
            std::vector<std::string> items = options(r);
            float fs = drawable(r.flt());
            int chosen = r.integer();
            if (k == RADIOGROUP) make<twod::radiogroup>(k, nullptr, th, x, y, w, h, items, fs, chosen);
            else if (k == TOGGLEGROUP) make<twod::togglegroup>(k, nullptr, th, x, y, w, h, items, fs, chosen);
            else if (k == COMBOBOX) make<twod::combobox>(k, nullptr, th, x, y, w, h, items, fs, chosen)->segment = r.flt();
            else make<twod::dropdown>(k, nullptr, th, x, y, w, h, items, fs, chosen)->rows = r.integer();
            break;
        }
        case PROGRESSBAR: {
            vellix::theme *th = theme(r);
            geometry();
            float lo = r.flt(), hi = r.flt(), v = r.flt();
            auto *p = make<twod::progressbar>(k, nullptr, th, x, y, w, h, lo, hi, v);
            const std::uint8_t opts = r.byte();
            p->indeterminate = opts & 1;
            p->showpercent = opts & 2;
            p->period = r.flt();
            p->fs = drawable(r.flt());
            break;
        }
        case ICON: {
            geometry();
            const auto shape = static_cast<twod::icons>(r.byte());
            if (r.byte() & 1) make<twod::icon>(k, nullptr, theme(r), x, y, w, h, shape);
            else make<twod::icon>(k, nullptr, colour(r), x, y, w, h, shape);
            break;
        }
        case LABEL:
        case GROUPBOX:
        case STATUSBAR: {
            vellix::theme *th = theme(r);
            geometry();
            std::string words = r.str();
            float fs = drawable(r.flt());
            float extra = r.flt();
            if (k == LABEL) {
                auto *l = make<twod::label>(k, nullptr, th, x, y, w, h, words, fs,
                                            static_cast<twod::align>(r.byte() % 3));
                l->spacing = extra;
                l->linespacing = r.flt();
            } else if (k == GROUPBOX) {
                make<twod::groupbox>(k, nullptr, th, x, y, w, h, words, fs)->padding = extra;
            } else {
                make<twod::statusbar>(k, nullptr, th, x, y, w, h, words, fs)->padding = extra;
            }
            break;
        }
        case PANEL: {
            vellix::theme *th = theme(r);
            geometry();
            make<twod::panel>(k, nullptr, th, x, y, w, h);
            break;
        }
        case COLORPICKER: {
            vellix::theme *th = theme(r);
            geometry();
            Color c = colour(r);
            make<twod::colorpicker>(k, nullptr, th, x, y, w, h, c, drawable(r.flt()));
            break;
        }
        case TOOLTIP: {
            // Over a rectangle: a tooltip over a node must be given the scene that lists it, and
            // the scenes here come and go.
            vellix::theme *th = theme(r);
            geometry();
            std::string tip = r.str();
            float fs = drawable(r.flt());
            double wait = r.flt();
            make<twod::tooltip>(k, th, nullptr, Rectangle{x, y, w, h}, tip, fs, wait);
            s.nodes.push_back(pool.back().n);
            return;   // no rectangle of its own: nothing for the check below
        }
        case HANDLESLIDER: {
            vellix::theme *th = theme(r);
            geometry();
            const float lo = r.flt(), hi = r.flt(), v = r.flt(), by = r.flt();
            auto *hs = make<twod::handleslider>(k, nullptr, th, x, y, w, h, lo, hi, v, by, drawable(r.flt()));
            hs->showvalue = r.byte() & 1;
            hs->decimals = r.integer();
            hs->textwidth = r.flt();
            hs->handlewidth = r.flt();
            hs->onchange = deedfor(r, hs);
            break;
        }
        case SPINNER:
        case VALUEBOX: {
            vellix::theme *th = theme(r);
            geometry();
            const double lo = r.flt(), hi = r.flt(), v = r.flt(), by = r.flt();
            const int places = r.integer();
            const float fs = drawable(r.flt());
            twod::valuebox *b;
            if (k == SPINNER) b = make<twod::spinner>(k, nullptr, th, x, y, w, h, lo, hi, v, by, places, fs);
            else b = make<twod::valuebox>(k, nullptr, th, x, y, w, h, lo, hi, v, by, places, fs);
            b->onchange = deedfor(r, b);
            break;
        }
        case LISTVIEW: {
            vellix::theme *th = theme(r);
            geometry();
            const float fs = drawable(r.flt());
            std::vector<std::string> items = rows(r);
            auto *l = make<twod::listview>(k, nullptr, th, x, y, w, h, fs, std::move(items), r.byte() & 1);
            l->rowheight = r.flt();
            l->barwidth = r.flt();
            l->current = r.integer();
            l->anchor = r.integer();
            l->scroll = r.flt();
            l->onchange = deedfor(r, l);
            break;
        }
        case ROW:
        case COLUMN:
        case GRID: {
            // Anchored to the window, or to a rectangle; tied to the scene (dropping nodes no
            // longer listed there) only in a scene's own list.
            const std::uint8_t opts = r.byte();
            const bool window = opts & 1;
            if (!window) geometry();
            const float pad = r.flt(), space = r.flt();
            twod::layout *lay;
            if (k == GRID) {
                const int cols = r.integer();
                auto *g = window ? make<twod::grid>(k, cols, pad, space) : make<twod::grid>(k, x, y, w, h, cols, pad, space);
                g->rowheight = r.flt();
                const int c = r.integer();
                g->stretchcolumn(c, r.flt());
                const int row = r.integer();
                g->stretchrow(row, r.flt());
                lay = g;
            } else if (k == ROW) {
                lay = window ? make<twod::row>(k, pad, space) : make<twod::row>(k, x, y, w, h, pad, space);
            } else {
                lay = window ? make<twod::column>(k, pad, space) : make<twod::column>(k, x, y, w, h, pad, space);
            }
            if ((opts & 2) && depth == 0) {
                lay->scn = &s;
                pool.back().bound = &s;
            }
            for (int n = r.byte() % 6; n > 0 && !r.done(); n--) {
                const std::uint8_t at = r.byte();
                const float stretch = r.flt();
                const auto how = static_cast<twod::fit>(r.byte() % 4);
                addto(lay, pool[at % pool.size()], stretch, how);
            }
            break;
        }
        case SCROLLBOX: {
            vellix::theme *th = theme(r);
            geometry();
            auto *b = make<twod::scrollbox>(k, nullptr, th, x, y, w, h);
            b->bar = r.flt();
            b->step = r.flt();
            b->scroll = {r.flt(), r.flt()};
            children(b->children, r);
            break;
        }
        case TABBAR: {
            vellix::theme *th = theme(r);
            geometry();
            auto *t = make<twod::tabbar>(k, nullptr, th, x, y, w, h, drawable(r.flt()));
            t->tabheight = r.flt();
            t->padding = r.flt();
            for (int n = r.byte() % 4; n > 0 && !r.done(); n--) children(t->add(r.str()).children, r);
            t->current = r.integer();
            t->onchange = deedfor(r, t);
            break;
        }
        case WINDOWBOX: {
            vellix::theme *th = theme(r);
            geometry();
            std::string title = r.str();
            auto *b = make<twod::windowbox>(k, nullptr, th, x, y, w, h, title, drawable(r.flt()));
            b->titleheight = r.flt();
            b->onclose = deedfor(r, b);
            children(b->children, r);
            break;
        }
        case DIALOG: {
            vellix::theme *th = theme(r);
            const std::uint8_t opts = r.byte();
            geometry();
            std::string title = r.str(), message = r.str();
            std::vector<std::string> labels = options(r);
            const float fs = drawable(r.flt());
            // Given the scene it lies over in a scene's own list; none inside a container.
            vellix::scene *over = (opts & 1) && depth == 0 ? &s : nullptr;
            auto *d = make<twod::dialog>(k, nullptr, th, over, x, y, w, h, title, message, labels, fs);
            pool.back().bound = over;
            d->defaultbutton = r.integer();
            d->cancelbutton = r.integer();
            d->padding = r.flt();
            d->buttonheight = r.flt();
            auto act = deedfor(r, d);
            d->onchoose = [act](int) { act(); };
            children(d->children, r);
            if (opts & 2) d->open();
            break;
        }
        case FOCUS: {
            make<twod::focus>(k, theme(r), &s);
            pool.back().bound = &s;
            s.nodes.push_back(pool.back().n);
            return;   // no rectangle
        }
        case MUTATOR:
        default: {
            auto *m = make<mutator>(MUTATOR);
            m->on = this;
            m->c = colour(r);
            geometry();
            m->pos = {x, y};
            m->size = {w, h};
            m->mask = r.byte();
            m->d.read(r);
            break;
        }
        }
        // Whichever class is the most derived, a full constructor leaves pos and size as given
        // (a layout anchored to the window: zeros).
        auto *rc = dynamic_cast<twod::rect *>(pool[mine].n);
        const float given[] = {x, y, w, h};
        if (!rc || std::memcmp(&rc->pos, given, 8) != 0 || std::memcmp(&rc->size, given + 2, 8) != 0)
            __builtin_trap();
        s.nodes.push_back(pool[mine].n);
    }

    entry *pick(reader &r) { return pool.empty() ? nullptr : &pool[r.byte() % pool.size()]; }

    // A layout tied to a scene places only nodes listed there, nested layouts included: it is
    // never nested itself.
    static void addto(twod::layout *lay, const entry &e, float stretch, twod::fit how)
    {
        auto *rc = dynamic_cast<twod::rect *>(e.n);
        if (auto *sub = dynamic_cast<twod::layout *>(e.n); sub && sub->scn) return;
        if (rc) lay->add(rc, stretch, how);
    }

    void setfloat(reader &r)
    {
        entry *e = pick(r);
        std::uint8_t field = r.byte();
        float v = r.flt();
        if (!e) return;
        if (auto *sl = dynamic_cast<twod::slider *>(e->n); sl && (field & 8)) {
            float *f[] = {&sl->val, &sl->minv, &sl->maxv};
            *f[(field & 7) % 3] = v;
        } else if (auto *t = dynamic_cast<twod::text *>(e->n); t && (field & 8)) {
            t->fs = drawable(v);
        } else if (auto *lb = dynamic_cast<twod::labeledbutton *>(e->n); lb && (field & 8)) {
            lb->fs = drawable(r.integer());
        } else if (auto *an = dynamic_cast<twod::animated *>(e->n); an && (field & 8)) {
            an->framedelay = r.integer();
        } else if (auto *b = dynamic_cast<twod::editbox *>(e->n); b && (field & 8)) {
            float *f[] = {&b->fs, &b->spacing, &b->padding, &b->scroll.x, &b->scroll.y};
            *f[(field & 7) % 5] = v;
        } else if (auto *p = dynamic_cast<twod::progressbar *>(e->n); p && (field & 8)) {
            float *f[] = {&p->val, &p->minv, &p->maxv, &p->period};
            *f[(field & 7) % 4] = v;
        } else if (auto *l = dynamic_cast<twod::label *>(e->n); l && (field & 8)) {
            float *f[] = {&l->fs, &l->spacing, &l->linespacing};
            *f[(field & 7) % 3] = (field & 7) % 3 == 0 ? drawable(v) : v;
        } else if (auto *d = dynamic_cast<twod::dropdown *>(e->n); d && (field & 8)) {
            (field & 1 ? d->rows : d->selected) = r.integer();
        } else if (auto *ch = dynamic_cast<twod::choice *>(e->n); ch && (field & 8)) {
            ch->selected = r.integer();
        } else if (auto *cb = dynamic_cast<twod::combobox *>(e->n); cb && (field & 8)) {
            if (field & 1) cb->step(r.integer());
            else if (field & 2) cb->segment = v;
            else cb->selected = r.integer();
        } else if (auto *hs = dynamic_cast<twod::handleslider *>(e->n); hs && (field & 8)) {
            float *f[] = {&hs->value, &hs->minv, &hs->maxv, &hs->step, &hs->textwidth, &hs->handlewidth};
            *f[(field & 7) % 6] = v;
        } else if (auto *cp = dynamic_cast<twod::colorpicker *>(e->n); cp && (field & 8)) {
            cp->value = colour(r);
        } else if (auto *vb = dynamic_cast<twod::valuebox *>(e->n); vb && (field & 8)) {
            double *f[] = {&vb->value, &vb->minv, &vb->maxv, &vb->step};
            if ((field & 7) < 4) *f[field & 7] = v;
            else if ((field & 7) == 4) vb->decimals = r.integer();
            else vb->fs = drawable(v);
        } else if (auto *lv = dynamic_cast<twod::listview *>(e->n); lv && (field & 8)) {
            switch (field & 7) {
            case 0: lv->current = r.integer(); break;
            case 1: lv->anchor = r.integer(); break;
            case 2: lv->scroll = v; break;
            case 3: lv->rowheight = v; break;
            case 4: lv->fs = drawable(v); break;
            case 5: lv->barwidth = v; break;
            case 6: lv->multiple = !lv->multiple; break;
            default: if (field & 64) lv->selectall(); else lv->select(r.u32()); break;
            }
        } else if (auto *sb = dynamic_cast<twod::scrollbox *>(e->n); sb && (field & 8)) {
            float *f[] = {&sb->scroll.x, &sb->scroll.y, &sb->bar, &sb->step, &sb->content.x};
            *f[(field & 7) % 5] = v;
        } else if (auto *tb = dynamic_cast<twod::tabbar *>(e->n); tb && (field & 8)) {
            switch ((field & 7) % 5) {
            case 0: tb->current = r.integer(); break;
            case 1: tb->show(r.integer()); break;
            case 2: tb->tabheight = v; break;
            case 3: tb->padding = v; break;
            default: tb->fs = drawable(v); break;
            }
        } else if (auto *wb = dynamic_cast<twod::windowbox *>(e->n); wb && (field & 8)) {
            (field & 1 ? wb->titleheight : wb->fs) = field & 1 ? v : drawable(v);
        } else if (auto *dl = dynamic_cast<twod::dialog *>(e->n); dl && (field & 8)) {
            switch ((field & 7) % 6) {
            case 0: if (!e->bound || e->bound == this->p.currentscene) dl->open(); break;   // its scene is alive
            case 1: dl->close(); break;
            case 2: dl->defaultbutton = r.integer(); break;
            case 3: dl->cancelbutton = r.integer(); break;
            case 4: dl->titleheight = v; break;
            default: dl->fs = drawable(v); break;
            }
        } else if (auto *lay = dynamic_cast<twod::layout *>(e->n); lay && (field & 8)) {
            auto *g = dynamic_cast<twod::grid *>(lay);
            switch (field & 7) {
            case 0: lay->padding = v; break;
            case 1: lay->spacing = v; break;
            case 2: lay->towindow = !lay->towindow; break;
            case 3: addto(lay, pool[r.byte() % pool.size()], v, static_cast<twod::fit>(r.byte() % 4)); break;
            case 4: if (auto *rc = dynamic_cast<twod::rect *>(pool[r.byte() % pool.size()].n)) lay->remove(rc); break;
            case 5: lay->clear(); break;
            case 6: if (g) g->columns = r.integer(); else lay->invalidate(); break;
            default:
                if (g && (field & 64)) g->rowheight = v;
                else if (g) g->stretchrow(r.integer(), v);
                break;
            }
        } else if (auto *fo = dynamic_cast<twod::focus *>(e->n); fo && (field & 8)) {
            if (e->bound != this->p.currentscene) return;   // its scene is gone
            if (field & 1) fo->move(field & 2 ? 1 : -1);
            else fo->set(pool[r.byte() % pool.size()].n);
        } else if (auto *w = dynamic_cast<twod::widget *>(e->n); w && (field & 16)) {
            w->disabled = !w->disabled;
        } else if (auto *fo = dynamic_cast<twod::focusable *>(e->n); fo && (field & 32)) {
            fo->focused = !fo->focused;
        } else if (auto *tt = dynamic_cast<twod::tooltip *>(e->n)) {
            (field & 1 ? tt->area.x : tt->area.width) = v;
        } else if (auto *rc = dynamic_cast<twod::rect *>(e->n)) {
            float *f[] = {&rc->pos.x, &rc->pos.y, &rc->size.x, &rc->size.y};
            *f[(field & 7) % 4] = v;
        }
    }

    void setstring(reader &r)
    {
        entry *e = pick(r);
        std::string v = r.str();
        if (!e) return;
        if (auto *t = dynamic_cast<twod::text *>(e->n)) {
            t->content = v;
            e->typedinto = false;
        } else if (auto *lb = dynamic_cast<twod::labeledbutton *>(e->n)) {
            lb->label = v;
        } else if (auto *b = dynamic_cast<twod::editbox *>(e->n)) {
            b->edit.settext(v);
            e->given = b->value();
        } else if (auto *l = dynamic_cast<twod::label *>(e->n)) {
            l->content = v;
        } else if (auto *d = dynamic_cast<twod::dropdown *>(e->n)) {
            d->options.push_back(v);
        } else if (auto *ch = dynamic_cast<twod::choice *>(e->n)) {
            if (ch->options.empty()) ch->options.push_back(v);
            else ch->options.pop_back();
        } else if (auto *cb = dynamic_cast<twod::combobox *>(e->n)) {
            if (cb->options.empty()) cb->options.push_back(v);
            else cb->options.pop_back();
        } else if (auto *tt = dynamic_cast<twod::tooltip *>(e->n)) {
            tt->text = v;
        } else if (auto *lv = dynamic_cast<twod::listview *>(e->n)) {
            // A row more, one less, or every row replaced by many (the selection marks follow).
            const std::uint8_t how = r.byte();
            if (how & 1) lv->items.push_back(v);
            else if (how & 2) { if (!lv->items.empty()) lv->items.pop_back(); }
            else lv->items.assign(rowcount(r), v);
        } else if (auto *tb = dynamic_cast<twod::tabbar *>(e->n)) {
            tb->add(v);
        } else if (auto *wb = dynamic_cast<twod::windowbox *>(e->n)) {
            wb->title = v;
        } else if (auto *dl = dynamic_cast<twod::dialog *>(e->n)) {
            (v.size() & 1 ? dl->title : dl->message) = v;
        }
    }

    // Caret and anchor in the text, the length limit kept, a read-only text unchanged.
    void checkboxes() const
    {
        for (const entry &e : pool) {
            twod::editbox *b = e.box;
            if (!b) continue;
            const std::size_t size = b->value().size();
            if (b->edit.caret() > size || b->edit.anchor() > size) __builtin_trap();
            if (b->edit.maxlength > 0 && b->edit.length() > b->edit.maxlength) __builtin_trap();
            if (b->edit.readonly && b->value() != e.given) __builtin_trap();
        }
    }

    // Typed content holds printable ASCII up to '}', line feeds only in a field, and cpos counts it.
    void checkinputs() const
    {
        for (const entry &e : pool) {
            if (!e.typedinto || !e.typed) continue;
            const std::string *content = e.typed;
            const bool feeds = e.k == TEXTINPUTFIELD;
            if (*e.cpos != static_cast<int>(content->size())) __builtin_trap();
            for (char ch : *content) {
                const bool printable = ch >= 32 && ch <= 125;
                if (!printable && !(feeds && ch == '\n')) __builtin_trap();
            }
        }
    }
};

void deed::perform(run &on, node *self) const
{
    std::vector<node *> *list = on.list();   // null while the program has no scene
    switch (what) {
    case NOTHING: break;
    case FLIP:
        if (auto *b = dynamic_cast<twod::button *>(self)) b->boolean = !b->boolean;
        break;
    case APPEND:
    case PREPEND:
        if (list && list->size() < MAXLIST && !on.pool.empty()) {
            const entry &e = on.pool[which % on.pool.size()];
            if (!run::listable(e, on.p.currentscene)) break;
            list->insert(what == APPEND ? list->end() : list->begin(), e.n);
        }
        break;
    case POPBACK:
        if (list && !list->empty()) list->pop_back();
        break;
    case ERASESELF:
        if (!list) break;
        if (auto it = std::find(list->begin(), list->end(), self); it != list->end()) list->erase(it);
        break;
    case CLEAR:
        if (list) list->clear();
        break;
    case SWAP:
        if (list && !list->empty()) std::swap((*list)[which % list->size()], (*list)[other % list->size()]);
        break;
    case MOVESELF:
        if (auto *rc = dynamic_cast<twod::rect *>(self)) rc->pos = {x, y};
        break;
    case RETEXT:
        if (on.pool.empty()) break;
        if (entry &e = on.pool[which % on.pool.size()]; auto *t = dynamic_cast<twod::text *>(e.n)) {
            t->content = words;
            e.typedinto = false;
        } else if (auto *lb = dynamic_cast<twod::labeledbutton *>(e.n)) {
            lb->label = words;
        }
        break;
    case CHANGE: on.change(which, other); break;
    case ACTIONS: break;
    }
}

const int BUTTONS[] = {MOUSE_BUTTON_LEFT, MOUSE_BUTTON_LEFT, MOUSE_BUTTON_LEFT, MOUSE_BUTTON_RIGHT,
                       MOUSE_BUTTON_MIDDLE, -1, 7, 8, 1000, INT_MIN};
const int KEYS[] = {KEY_BACKSPACE, KEY_BACKSPACE, KEY_ENTER, KEY_ENTER, KEY_A, KEY_SPACE, KEY_ESCAPE,
                    KEY_NULL, -1, 511, 512, INT_MAX, INT_MIN,
                    // what the editing boxes and the widgets take
                    KEY_TAB, KEY_LEFT, KEY_RIGHT, KEY_UP, KEY_DOWN, KEY_HOME, KEY_END, KEY_PAGE_UP,
                    KEY_PAGE_DOWN, KEY_DELETE, KEY_LEFT_CONTROL, KEY_LEFT_SHIFT, KEY_LEFT_ALT, KEY_Z, KEY_Y,
                    KEY_C, KEY_X, KEY_V, KEY_KP_ENTER};
constexpr std::size_t NKEYS = sizeof KEYS / sizeof KEYS[0];
const int CHARS[] = {0, -1, 31, 32, 125, 126, 127, 0xe9, 0xd800, 0x10ffff, 0x110000, INT_MAX, INT_MIN};

template <class T, std::size_t N> T choose(reader &r, const T (&table)[N]) { return table[r.byte() % N]; }

// Every key and button up, nothing queued: each input starts from the same state.
void quietinput()
{
    for (int k = 1; k < 512; k++) hx::releasekey(k);
    for (int b = 0; b < 8; b++) hx::releasebutton(b);
    hx::movemouse(0, 0);
    hx::poll();
    hx::poll();
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int *, char ***)
{
    SetTraceLogLevel(LOG_NONE);
    hx::setheadless(true);
    InitWindow(WIDTH, HEIGHT, "fuzz");
    if (!IsWindowReady()) {
        std::fprintf(stderr, "fuzz: no headless window\n");
        std::abort();
    }
    glyphtheme = DEFAULTTHEMECODE;
    glyphtheme.font = GetFontDefault();
    loadedtheme = DEFAULTTHEMECODE;
    loadedtheme.font = LoadFontEx(VXFUZZ_FONT, 13, nullptr, 0);

    Image img = GenImageColor(4, 4, Color{200, 100, 50, 255});
    small = LoadTextureFromImage(img);
    UnloadImage(img);
    img = GenImageColor(1, 1, Color{10, 200, 50, 128});
    single = LoadTextureFromImage(img);
    UnloadImage(img);

    // Two 2x2 frames, red then green, in memory: the file name reaches the same loader.
    const std::string gif = gifwriter::encode(2, 2, {gifwriter::solid(2, 2, RED), gifwriter::solid(2, 2, GREEN)});
    int fd = memfd_create("vxfuzz-nodes.gif", 0);
    if (fd < 0 || write(fd, gif.data(), gif.size()) != static_cast<ssize_t>(gif.size())) std::abort();
    std::snprintf(gifpath, sizeof gifpath, "/proc/self/fd/%d", fd);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    reader r(data, size);
    // The first byte: the log level; whether the backend keeps its call record (it formats
    // every hostile number drawn: a fifth of a frame's time) and rasterises what is drawn (four
    // fifths). Each costs more than the nodes do, so the record is kept for one input in two,
    // the pixels drawn for one in four: the target then runs thousands of inputs a minute.
    const std::uint8_t head = r.byte();
    murmel::level.value = head % 8 - 1;
    twod::guilock(false);
    hx::setrecording(head & 8);
    hx::setrasterise((head & 48) == 48);
    quietinput();

    auto on = std::make_unique<run>();
    auto *first = new countedscene;
    const std::size_t count = 1 + r.byte() % MAXNODES;
    for (std::size_t i = 0; i < count && !r.done(); i++) on->build(*first, r);
    on->p.changescene(first);   // boots it

    int passes = 0;
    for (int ops = 0; ops < MAXOPS && passes < MAXPASSES && !r.done(); ops++) {
        switch (static_cast<op>(r.byte() % OPS)) {
        case MOVE: { float x = r.flt(), y = r.flt(); hx::movemouse(x, y); break; }
        case MOVEINSIDE: { float x = r.byte() * (WIDTH / 256.0f), y = r.byte() * (HEIGHT / 256.0f); hx::movemouse(x, y); break; }
        case PRESS: hx::pressbutton(choose(r, BUTTONS)); break;
        case RELEASE: hx::releasebutton(choose(r, BUTTONS)); break;
        case PRESSKEY: {
            std::uint8_t b = r.byte();
            hx::presskey(b & 0x80 ? r.i32() : KEYS[b % NKEYS]);
            break;
        }
        case RELEASEKEY: hx::releasekey(KEYS[r.byte() % NKEYS]); break;
        case TYPECHAR: {
            std::uint8_t b = r.byte();
            hx::typechar(b & 0x80 ? choose(r, CHARS) : b);
            break;
        }
        case TYPETEXT: { std::string t = r.str(); hx::typetext(t.c_str()); break; }
        case PASS: {
            int n = 1 + r.byte() % 3;
            for (int i = 0; i < n; i++) { on->p.tick(); on->p.draw(); }
            passes += n;
            break;
        }
        case DRAWONLY: on->p.draw(); passes++; break;
        case TICKONLY: on->p.tick(); break;
        case POLL: hx::poll(); break;
        case SETFLOAT: on->setfloat(r); break;
        case SETSTRING: on->setstring(r); break;
        case REBOOT: if (on->p.currentscene) on->p.currentscene->boot(); break;
        case EXITSCENE: if (on->p.currentscene) on->p.currentscene->exit(); break;
        case CHANGESCENE: { std::size_t how = r.byte(), from = r.byte(); on->change(how, from); break; }
        case CREATE: if (on->p.currentscene) on->build(*on->p.currentscene, r); break;
        case WHEEL: { float x = r.flt(), y = r.flt(); hx::movewheel(x, y); break; }
        case REPEATKEY: hx::repeatkey(KEYS[r.byte() % NKEYS]); break;
        case WAIT: hx::advancetime(r.byte() * 0.05); break;
        case LOCK: twod::guilock(!twod::guilocked()); break;
        case DESTROY: {
            const std::uint8_t at = r.byte();
            if (!on->pool.empty()) on->destroy(at % on->pool.size());
            break;
        }
        case OPS: break;
        }
        on->checkinputs();
        on->checkboxes();
    }
    on->p.draw();
    // Exits and deletes the last scene; a node whose exit changes scenes again gets its way, until
    // the input's changes run out.
    for (int i = 0; on->p.currentscene && i <= MAXCHANGES; i++) on->p.changescene(nullptr);
    if (on->p.currentscene) __builtin_trap();
    // Nodes that callbacks took off the list never saw the scene's exit: an animated image
    // releases its frames when it is destroyed.
    on.reset();
    // With every widget gone, none holds raylib's exit key lifted any more.
    hx::presskey(KEY_ESCAPE);
    hx::poll();
    if (!WindowShouldClose()) __builtin_trap();
    hx::releasekey(KEY_ESCAPE);
    twod::guilock(false);
    murmel::level.value = 6;
    return 0;
}
