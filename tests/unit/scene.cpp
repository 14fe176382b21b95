// The scene's four passes and the program's scene change, with recording nodes on the headless
// backend.

#include <vellix/program.hpp>
#include <vellix/scenes/node2d.hpp>
#include <vellix/scenes/scene.hpp>
#include <murmel/term.hpp>

#include "vxtest.hpp"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <new>
#include <string>
#include <utility>
#include <vector>

namespace {

using events = std::vector<std::string>;

// Logs each operation as "<name>.<op>" and draws a 1x1 rectangle at x = id, so that the call
// record shows the drawing order too. Its boot also prints a marker on stdout.
struct recorder : vellix::nodes::node {
    std::string name;
    int id;
    events *log;
    recorder(std::string n, int i, events *l) : name(std::move(n)), id(i), log(l) {}
    void boot() override { log->push_back(name + ".boot"); std::printf("<%s>\n", name.c_str()); }
    void tick() override { log->push_back(name + ".tick"); }
    void draw() override { log->push_back(name + ".draw"); DrawRectangle(id, 0, 1, 1, WHITE); }
    void exit() override { log->push_back(name + ".exit"); }
};

// A scene that logs its own boot, exit and destruction.
struct trackedscene : vellix::scene {
    std::string name;
    events *log;
    trackedscene(std::string n, events *l) : name(std::move(n)), log(l) {}
    ~trackedscene() override { log->push_back(name + ".deleted"); }
    void boot() override { log->push_back(name + ".boot"); scene::boot(); }
    void exit() override { log->push_back(name + ".exit"); scene::exit(); }
};

struct probe : vellix::program {
    const char *CONF() override { return ""; }
    void boot() override {}
    void tick() override {}
    void draw() override {}
    void exit() override {}
};

class scenetest : public headless {
protected:
    int savedlevel = murmel::level.value;
    void TearDown() override
    {
        murmel::level.value = savedlevel;
        headless::TearDown();
    }
};

std::vector<std::string> names(const std::vector<vellix::harness::call> &calls)
{
    std::vector<std::string> out;
    for (const auto &c : calls) out.push_back(c.name);
    return out;
}

} // namespace

TEST_F(scenetest, bootwritesidsinlistorderbeforeeachnodeonlyatlevel4)
{
    struct row { int level; const char *out; };
    const row rows[] = {
        {4, "initializing scene\n"
            "initializing object of ID: 0\n<a>\n"
            "initializing object of ID: 1\n<b>\n"
            "initializing object of ID: 2\n<c>\n"},
        {5, "<a>\n<b>\n<c>\n"},
        {6, "<a>\n<b>\n<c>\n"},
    };
    for (const row &r : rows) {
        events log;
        recorder a("a", 0, &log), b("b", 1, &log), c("c", 2, &log);
        vellix::scene s;
        s.nodes = {&a, &b, &c};
        murmel::level.value = r.level;
        capturestdout out;
        s.boot();
        EXPECT_EQ(out.take(), r.out) << "level " << r.level;
    }

    vellix::scene empty;
    murmel::level.value = 4;
    capturestdout out;
    empty.boot();
    empty.tick();
    empty.exit();
    EXPECT_EQ(out.take(), "initializing scene\n");
}

TEST_F(scenetest, passesvisitnodesinlistorder)
{
    events log;
    recorder a("a", 0, &log), b("b", 1, &log), c("c", 2, &log);
    vellix::scene s;
    s.nodes = {&a, &b, &c};
    capturestdout quiet;
    s.boot();
    s.tick();
    s.draw();
    s.exit();
    EXPECT_EQ(log, (events{"a.boot", "b.boot", "c.boot", "a.tick", "b.tick", "c.tick",
                           "a.draw", "b.draw", "c.draw", "a.exit", "b.exit", "c.exit"}));
}

TEST_F(scenetest, drawclearstoblankbeforebegindrawing)
{
    events log;
    recorder a("a", 0, &log), b("b", 1, &log), c("c", 2, &log);
    vellix::scene s;
    s.nodes = {&a, &b, &c};
    s.draw();
    const auto &frame = vellix::harness::lastframe();
    EXPECT_EQ(names(frame), (std::vector<std::string>{"ClearBackground", "BeginDrawing", "DrawRectangle",
                                                      "DrawRectangle", "DrawRectangle", "EndDrawing"}));
    ASSERT_FALSE(frame.empty());
    EXPECT_EQ(frame[0].nums, (std::vector<double>{0, 0, 0, 0}));
    const auto rects = vellix::harness::named(frame, "DrawRectangle");
    ASSERT_EQ(rects.size(), 3u);
    for (int i = 0; i < 3; i++) EXPECT_EQ(rects[i].nums[0], i);
    EXPECT_EQ(vellix::harness::pixel(1, 0), Color(WHITE));

    // An emptied scene presents a cleared frame: what the last frame painted is gone.
    s.nodes.clear();
    s.draw();
    EXPECT_EQ(vellix::harness::pixel(1, 0), Color(BLANK));
}

TEST_F(scenetest, listchangesduringapassdonoharm)
{
    using pass = void (vellix::scene::*)();
    const struct { const char *name; pass run; } passes[] = {
        {"boot", &vellix::scene::boot},
        {"tick", &vellix::scene::tick},
        {"draw", &vellix::scene::draw},
        {"exit", &vellix::scene::exit},
    };

    // A node that counts its visits and runs an action on the list from inside the first pass
    // that reaches it.
    struct mutator : vellix::nodes::node {
        int visits = 0;
        std::function<void()> action;
        void run() { visits++; if (action) { auto act = std::move(action); action = nullptr; act(); } }
        void boot() override { run(); }
        void tick() override { run(); }
        void draw() override { run(); }
        void exit() override { run(); }
    };

    for (const auto &p : passes) {
        vellix::scene s;
        mutator a, m, c, d;
        capturestdout quiet;

        // Appending (with a reallocation): the new node joins from the next pass.
        m.action = [&] { s.nodes.push_back(&d); };
        s.nodes = {&a, &m, &c};
        s.nodes.shrink_to_fit();
        (s.*p.run)();
        EXPECT_EQ(a.visits + m.visits + c.visits, 3) << p.name;
        EXPECT_EQ(d.visits, 0) << p.name;
        (s.*p.run)();
        EXPECT_EQ(d.visits, 1) << p.name;

        // Removing the rest of the list: the pass stops at the new end.
        a.visits = m.visits = c.visits = d.visits = 0;
        m.action = [&] { s.nodes.resize(2); };
        s.nodes = {&a, &m, &c, &d};
        (s.*p.run)();
        EXPECT_EQ(a.visits + m.visits, 2) << p.name;
        EXPECT_EQ(c.visits + d.visits, 0) << p.name;

        // Emptying it from the first node.
        a.visits = m.visits = 0;
        a.action = [&] { s.nodes.clear(); };
        s.nodes = {&a, &m};
        (s.*p.run)();
        EXPECT_EQ(a.visits, 1) << p.name;
        EXPECT_EQ(m.visits, 0) << p.name;
        quiet.take();
    }
}

TEST_F(scenetest, tickdrawandexitallocatenothing)
{
    struct counter : vellix::nodes::node {
        int n = 0;
        void boot() override { n++; }
        void tick() override { n++; }
        void draw() override { n++; DrawRectangle(0, 0, 10, 10, WHITE); }
        void exit() override { n++; }
    } a, b;
    vellix::scene s;
    s.nodes = {&a, &b};
    vellix::harness::setrecording(false);
    s.draw();   // the backend's first frame may set itself up
    allocs::made = 0;
    allocs::counting = true;
    for (int i = 0; i < 10; i++) {
        s.tick();
        s.draw();
    }
    s.exit();
    allocs::counting = false;
    vellix::harness::setrecording(true);
    EXPECT_EQ(allocs::made, 0);
    EXPECT_EQ(a.n, 22);
}

TEST(scenelife, destroyingasceneleavesitsnodesalive)
{
    events log;
    recorder a("a", 0, &log), b("b", 1, &log);
    auto *s = new vellix::scene;
    s->nodes = {&a, &b};
    delete s;
    a.tick();
    b.exit();
    EXPECT_EQ(log, (events{"a.tick", "b.exit"}));
}

TEST(scenelife, changesceneexitsanddeletestheoldbeforebootingthenew)
{
    events log;
    recorder n("n", 0, &log);
    probe p;
    EXPECT_EQ(p.currentscene, nullptr);
    capturestdout quiet;

    auto *first = new trackedscene("first", &log);
    first->nodes = {&n};
    p.changescene(first);   // nothing current yet: only the boot
    EXPECT_EQ(log, (events{"first.boot", "n.boot"}));
    EXPECT_EQ(p.currentscene, first);

    log.clear();
    auto *second = new trackedscene("second", &log);
    p.changescene(second);
    EXPECT_EQ(log, (events{"first.exit", "n.exit", "first.deleted", "second.boot"}));
    EXPECT_EQ(p.currentscene, second);

    log.clear();
    p.changescene(second);  // the current one again: restarted, not deleted
    EXPECT_EQ(log, (events{"second.exit", "second.boot"}));

    log.clear();
    p.changescene(nullptr);
    EXPECT_EQ(log, (events{"second.exit", "second.deleted"}));
    EXPECT_EQ(p.currentscene, nullptr);
}

namespace {

// A node that writes its name to a shared log on every visit, and runs an action on the list from
// inside the first visit that has one.
struct visitor : vellix::nodes::node {
    std::string name;
    std::string *log;
    std::function<void()> action;
    visitor(std::string n, std::string *l) : name(std::move(n)), log(l) {}
    void run()
    {
        *log += name;
        if (action) std::exchange(action, nullptr)();
    }
    void boot() override { run(); }
    void tick() override { run(); }
    void draw() override { run(); }
    void exit() override { run(); }
};

} // namespace

// Changes of the list from inside a pass, made by m in the list a m b c, in every pass and with a
// list short enough for the stack and one too long for it (a tail of quiet nodes after c): the
// pass visits the entries it started with once each, in their order, none that was added, none
// after it was taken off.
TEST_F(scenetest, apassvisitseachstartingentryatmostonce)
{
    using vellix::nodes::node;
    using list = std::vector<node *>;
    struct nodes { node *a, *m, *b, *c, *x, *y; };
    auto at = [](list &l, node *n) { return std::find(l.begin(), l.end(), n); };
    auto drop = [at](list &l, node *n) { l.erase(at(l, n)); };
    struct row {
        const char *what;
        std::function<void(list &, const nodes &)> change;
        const char *thispass, *nextpass;   // the logs of the pass that changed the list, and of the next
        bool keepstail;
    };
    const row rows[] = {
        {"nothing", [](list &, const nodes &) {}, "ambc", "ambc", true},
        {"insert at the front", [](list &l, const nodes &n) { l.insert(l.begin(), n.x); }, "ambc", "xambc", true},
        {"insert just before itself", [at](list &l, const nodes &n) { l.insert(at(l, n.m), n.x); }, "ambc", "axmbc", true},
        {"insert just after itself", [at](list &l, const nodes &n) { l.insert(at(l, n.b), n.x); }, "ambc", "amxbc", true},
        {"append two", [](list &l, const nodes &n) { l.push_back(n.x); l.push_back(n.y); }, "ambc", "ambcxy", true},
        {"insert before and after itself", [at](list &l, const nodes &n) {
             l.insert(l.begin(), n.x); l.insert(at(l, n.b), n.y); }, "ambc", "xamybc", true},
        {"insert 300 at the front", [](list &l, const nodes &n) { l.insert(l.begin(), 300, n.x); },
         "ambc", nullptr, true},
        {"list itself again", [](list &l, const nodes &n) { l.insert(l.begin(), n.m); }, "ambc", "mambc", true},
        {"remove itself", [drop](list &l, const nodes &n) { drop(l, n.m); }, "ambc", "abc", true},
        {"remove the node before it", [drop](list &l, const nodes &n) { drop(l, n.a); }, "ambc", "mbc", true},
        {"remove the node after it", [drop](list &l, const nodes &n) { drop(l, n.b); }, "amc", "amc", true},
        {"move itself to the end", [drop](list &l, const nodes &n) { drop(l, n.m); l.push_back(n.m); },
         "ambc", "abcm", true},
        {"move c to the front", [drop](list &l, const nodes &n) { drop(l, n.c); l.insert(l.begin(), n.c); },
         "ambc", "camb", true},
        {"swap the two after it", [at](list &l, const nodes &n) { std::iter_swap(at(l, n.b), at(l, n.c)); },
         "ambc", "amcb", true},
        {"replace the next in place", [at](list &l, const nodes &n) { *at(l, n.b) = n.x; }, "amc", "amxc", true},
        {"clear the list", [](list &l, const nodes &) { l.clear(); }, "am", "", false},
        {"assign a new list", [](list &l, const nodes &n) { l = {n.x, n.c, n.y}; }, "amc", "xcy", false},
    };
    using pass = void (vellix::scene::*)();
    const std::pair<const char *, pass> passes[] = {
        {"boot", &vellix::scene::boot}, {"tick", &vellix::scene::tick},
        {"draw", &vellix::scene::draw}, {"exit", &vellix::scene::exit}};
    for (std::size_t tail : {std::size_t(0), std::size_t(300)}) {
        std::string quietlog;
        std::vector<std::unique_ptr<visitor>> quiet;
        for (std::size_t i = 0; i < tail; i++) quiet.push_back(std::make_unique<visitor>("q", &quietlog));
        for (const auto &[passname, run] : passes)
            for (const row &r : rows) {
                SCOPED_TRACE(std::string(r.what) + " in " + passname + (tail ? ", long list" : ""));
                std::string log;
                visitor a("a", &log), m("m", &log), b("b", &log), c("c", &log), x("x", &log), y("y", &log);
                const nodes n{&a, &m, &b, &c, &x, &y};
                vellix::scene s;
                s.nodes = {&a, &m, &b, &c};
                for (auto &q : quiet) s.nodes.push_back(q.get());
                m.action = [&] { r.change(s.nodes, n); };
                const std::size_t quietvisits = r.keepstail ? tail : 0;
                capturestdout silence;
                quietlog.clear();
                (s.*run)();
                EXPECT_EQ(log, r.thispass);
                EXPECT_EQ(quietlog.size(), quietvisits);
                log.clear();
                quietlog.clear();
                (s.*run)();
                silence.take();
                if (r.nextpass) {
                    EXPECT_EQ(log, r.nextpass);
                } else {
                    EXPECT_EQ(log, std::string(300, 'x') + "ambc");
                }
                EXPECT_EQ(quietlog.size(), quietvisits);
            }
    }
}

// What the review found: a button whose callback puts a node at the front of the list ran its
// callback again and again in one frame and left the nodes after it undrawn.
TEST_F(scenetest, abuttonthatinsertsatthefrontclicksonce)
{
    std::string log;
    visitor before("a", &log), after("c", &log), added("x", &log);
    int clicks = 0;
    vellix::scene s;
    vellix::nodes::twod::button b(nullptr, vellix::DEFAULT, 0, 0, 100, 100, [&] {
        clicks++;
        s.nodes.insert(s.nodes.begin(), &added);
    });
    s.nodes = {&before, &b, &after};
    vellix::harness::movemouse(50, 50);
    vellix::harness::pressbutton(MOUSE_BUTTON_LEFT);
    for (int frame = 0; frame < 2; frame++) s.draw();   // the first poll delivers the press
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(log, "acac");
    EXPECT_EQ(vellix::harness::named(vellix::harness::lastframe(), "DrawRectangle").size(), 1u);
    log.clear();
    s.draw();
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(log, "xac");
}

// A pass started from inside another over the same long list (exit and boot of changescene's
// restart, say) keeps its own copy: neither pass loses its place.
TEST_F(scenetest, anestedpassoveralonglistleavestheouteroneitsplace)
{
    std::string log;
    vellix::scene s;
    std::vector<std::unique_ptr<visitor>> all;
    for (int i = 0; i < 300; i++) all.push_back(std::make_unique<visitor>(i == 0 ? "F" : ".", &log));
    for (auto &v : all) s.nodes.push_back(v.get());
    all[0]->action = [&] {
        s.nodes.erase(s.nodes.begin() + 1);   // the nested pass starts from a list of 299
        s.exit();
    };
    s.tick();
    // The outer pass: F, then (after the nested one, F and 298 others) the remaining 298.
    EXPECT_EQ(log, "F" + ("F" + std::string(298, '.')) + std::string(298, '.'));
}

// From the very first pass: a short list is copied on the stack, and a long one allocates only in
// the first pass after it grew.
TEST_F(scenetest, passesallocatenothingfromthefirst)
{
    struct counter : vellix::nodes::node {
        long n = 0;
        void boot() override { n++; }
        void tick() override { n++; }
        void draw() override { n++; }
        void exit() override { n++; }
    } a, b;
    vellix::scene s;
    s.nodes = {&a, &b};
    allocs::made = 0;
    allocs::counting = true;
    s.tick();
    s.exit();
    allocs::counting = false;
    EXPECT_EQ(allocs::made, 0);

    s.nodes.assign(1000, &a);
    s.tick();
    allocs::made = 0;
    allocs::counting = true;
    for (int i = 0; i < 3; i++) s.tick();
    s.exit();
    allocs::counting = false;
    EXPECT_EQ(allocs::made, 0);
    EXPECT_EQ(a.n, 2 + 1000 * 5);
}

// A program deletes the scene that it owns when it is destroyed; it does not exit it (that is the
// application's exit).
TEST(scenelife, aprogramdeletesitsscenewhendestroyed)
{
    events log;
    recorder n("n", 0, &log);
    {
        probe p;
        auto *s = new trackedscene("s", &log);
        s->nodes = {&n};
        capturestdout quiet;
        p.changescene(s);
        quiet.take();
    }
    EXPECT_EQ(log, (events{"s.boot", "n.boot", "s.deleted"}));
    { probe empty; }   // nothing current: nothing to delete
}
