// The scene's four passes and the program's scene change, with recording nodes on the headless
// backend.

#include <vellix/program.hpp>
#include <vellix/scenes/scene.hpp>
#include <murmel/term.hpp>

#include "vxtest.hpp"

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
