// The running scene changed from inside its own passes: button callbacks and nodes that append to
// the list, take nodes off it (and destroy them), empty it, or replace the program's scene. Each
// case runs real frames on the headless backend; under the sanitizers a read of a destroyed node
// or scene fails the test on the spot.
#include "vxtest.hpp"

#include <vellix/program.hpp>
#include <vellix/scenes/node2d.hpp>
#include <vellix/scenes/scene.hpp>

#include <algorithm>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

using namespace vellix::nodes::twod;
namespace hx = vellix::harness;

namespace {

using events = std::vector<std::string>;

// A 1x1 rectangle at x = id, so that the call record says which nodes drew and in what order.
// Each pass is logged; act, when set, runs once, in the first pass that names it.
struct marker : vellix::nodes::node {
    int id;
    events *log;
    std::string acton;               // "boot", "tick", "draw" or "exit"
    std::function<void()> act;
    marker(int i, events *l) : id(i), log(l) {}
    void run(const char *pass)
    {
        log->push_back(std::to_string(id) + "." + pass);
        if (act && acton == pass) std::exchange(act, nullptr)();
    }
    void boot() override { run("boot"); }
    void tick() override { run("tick"); }
    void draw() override
    {
        DrawRectangle(id, 0, 1, 1, WHITE);
        run("draw");
    }
    void exit() override { run("exit"); }
};

// The ids of the markers drawn in the last frame, in order.
std::vector<int> drawn()
{
    std::vector<int> ids;
    for (const auto &c : hx::named(hx::lastframe(), "DrawRectangle"))
        if (c.nums[2] == 1 && c.nums[3] == 1) ids.push_back(static_cast<int>(c.nums[0]));
    return ids;
}

std::size_t ends() { return hx::named(hx::lastframe(), "EndDrawing").size(); }

class lists : public headless {
protected:
    events log;
    vellix::scene s;

    // A frame in which the pointer goes down over (x, y): a button there runs its callback.
    void click(float x, float y)
    {
        hx::movemouse(x, y);
        hx::pressbutton(MOUSE_BUTTON_LEFT);
        hx::poll();
        s.tick();
        s.draw();
        hx::releasebutton(MOUSE_BUTTON_LEFT);
        hx::poll();
    }
    void frame()
    {
        s.tick();
        s.draw();
    }
};

} // namespace

// A callback that appends, enough to move the list's storage: the frame finishes over the nodes
// it started with, and the new ones draw from the next frame on.
TEST_F(lists, callbackthatappendsreallocatesthelistsafely)
{
    std::vector<std::unique_ptr<marker>> added;
    button b(nullptr, vellix::DEFAULT, 100, 100, 50, 50, [&] {
        for (int i = 0; i < 100; i++) {
            added.push_back(std::make_unique<marker>(200 + i, &log));
            s.nodes.push_back(added.back().get());
        }
    });
    marker after(1, &log);
    s.nodes = {&b, &after};
    s.nodes.shrink_to_fit();
    click(120, 120);
    EXPECT_EQ(drawn(), std::vector<int>{1});
    EXPECT_EQ(ends(), 1u);
    frame();
    std::vector<int> all{1};
    for (int i = 0; i < 100; i++) all.push_back(200 + i);
    EXPECT_EQ(drawn(), all);
}

// A callback that takes nodes off the running list, destroying one of them. The frame ends
// without reading past the list's new end or touching the destroyed node; a node that moves
// down over the removed slot is still drawn once, and the next frame draws exactly what is left.
TEST_F(lists, callbackthatremovesnodesfinishestheframe)
{
    struct row {
        const char *what;
        std::function<void(vellix::scene &, button &, std::unique_ptr<marker> &)> act;
        std::vector<int> thisframe, nextframe;   // markers drawn; the button draws no marker
    };
    auto erase = [](vellix::scene &s, vellix::nodes::node *n) {
        s.nodes.erase(std::remove(s.nodes.begin(), s.nodes.end(), n), s.nodes.end());
    };
    const row rows[] = {
        {"itself", [&](vellix::scene &s, button &b, auto &) { erase(s, &b); }, {1, 3, 4}, {1, 3, 4}},
        {"the node before it", [&](vellix::scene &s, button &, auto &) { s.nodes.erase(s.nodes.begin()); },
         {1, 3, 4}, {3, 4}},
        {"and destroys the node after it",
         [&](vellix::scene &s, button &, auto &doomed) {
             erase(s, doomed.get());
             doomed.reset();
         },
         {1, 4}, {1, 4}},
        {"every node", [](vellix::scene &s, button &, auto &) { s.nodes.clear(); }, {1}, {}},
        {"every node after it", [](vellix::scene &s, button &, auto &) { s.nodes.resize(2); }, {1}, {1}},
    };
    for (const row &r : rows) {
        SCOPED_TRACE(std::string("a callback that removes ") + r.what);
        auto doomed = std::make_unique<marker>(3, &log);
        marker first(1, &log), last(4, &log);
        button b(nullptr, vellix::DEFAULT, 100, 100, 50, 50, {});
        b.func = [&] { r.act(s, b, doomed); };
        s.nodes = {&first, &b, doomed.get(), &last};
        click(120, 120);
        EXPECT_EQ(drawn(), r.thisframe);
        EXPECT_EQ(ends(), 1u);
        b.func = nullptr;
        frame();
        EXPECT_EQ(drawn(), r.nextframe);
    }
}

// Nodes that take another node off the list and destroy it, in each of the four passes: the pass
// never reaches the destroyed node, and the frame or pass finishes.
TEST_F(lists, nodethatremovesanddestroysanotherineverypass)
{
    using pass = void (vellix::scene::*)();
    const struct {
        const char *name;
        pass run;
    } passes[] = {
        {"boot", &vellix::scene::boot},
        {"tick", &vellix::scene::tick},
        {"draw", &vellix::scene::draw},
        {"exit", &vellix::scene::exit},
    };
    for (const auto &p : passes) {
        SCOPED_TRACE(p.name);
        log.clear();
        auto victim = std::make_unique<marker>(2, &log);
        marker killer(1, &log), last(3, &log);
        killer.acton = p.name;
        killer.act = [&] {
            s.nodes.erase(s.nodes.begin() + 1);
            victim.reset();
        };
        s.nodes = {&killer, victim.get(), &last};
        capturestdout quiet;
        (s.*p.run)();
        quiet.take();
        const std::string name = p.name;
        EXPECT_EQ(log, (events{"1." + name, "3." + name}));
        EXPECT_EQ(s.nodes.size(), 2u);
    }
}

//------------------------------------------------------------------------------------
// changescene from inside a pass
//------------------------------------------------------------------------------------
namespace {

// A scene that logs its boot, its exit and its destruction.
struct tracked : vellix::scene {
    std::string name;
    events *log;
    tracked(std::string n, events *l) : name(std::move(n)), log(l) {}
    ~tracked() override { log->push_back(name + ".deleted"); }
    void boot() override { log->push_back(name + ".boot"); scene::boot(); }
    void exit() override { log->push_back(name + ".exit"); scene::exit(); }
};

struct app : vellix::program {
    const char *CONF() override { return ""; }
    void boot() override {}
    void tick() override { if (currentscene) currentscene->tick(); }
    void draw() override { if (currentscene) currentscene->draw(); }
    void exit() override {}
};

class scenechange : public headless {
protected:
    events log;
    app p;
    marker a{1, &log}, b{2, &log}, c{3, &log};
    marker d{4, &log}, e{5, &log};

    tracked *scene(const char *name, std::vector<vellix::nodes::node *> nodes)
    {
        auto *t = new tracked(name, &log);
        t->nodes = std::move(nodes);
        return t;
    }
    void TearDown() override
    {
        p.changescene(nullptr);   // the last scene goes too
        headless::TearDown();
    }
};

bool contains(const events &log, const std::string &e) { return std::find(log.begin(), log.end(), e) != log.end(); }

} // namespace

// A changescene made during a pass over the current scene (from a node, or a button's callback in
// the drawing pass) takes effect at once, as any changescene does: the old scene exits, the new
// one is installed and boots. The pass over the old scene stops after the node that asked (a
// drawing pass still ends its frame), and the old scene is deleted at the program's next tick test,
// once the outermost pass over it has returned to its caller. A
// changescene made from inside another (from the old scene's exit or the new scene's boot) is
// carried out when that one is done.

TEST_F(scenechange, fromabuttoncallbackinthedrawingpass)
{
    tracked *second = scene("second", {&d, &e});
    button go(nullptr, vellix::DEFAULT, 100, 100, 50, 50, [&] { p.changescene(second); });
    capturestdout quiet;
    p.changescene(scene("first", {&a, &go, &b}));
    log.clear();

    hx::movemouse(120, 120);
    hx::pressbutton(MOUSE_BUTTON_LEFT);
    hx::poll();
    p.draw();
    quiet.take();
    EXPECT_EQ(p.currentscene, second);
    EXPECT_EQ(drawn(), std::vector<int>{1});   // the old scene's nodes after the button are not drawn
    EXPECT_EQ(ends(), 1u);                     // and the frame ends
    EXPECT_FALSE(contains(log, "2.draw"));
    EXPECT_TRUE(contains(log, "first.exit"));
    EXPECT_TRUE(contains(log, "second.boot"));
    EXPECT_FALSE(contains(log, "first.deleted"));   // alive until its caller is done with it ...
    p.shouldtick();
    EXPECT_TRUE(contains(log, "first.deleted"));    // ... and gone at the program's next tick test

    p.draw();
    EXPECT_EQ(drawn(), (std::vector<int>{4, 5}));
}

TEST_F(scenechange, fromanodeintick)
{
    tracked *second = scene("second", {&d});
    capturestdout quiet;
    p.changescene(scene("first", {&a, &b, &c}));
    b.acton = "tick";
    b.act = [&] { p.changescene(second); };
    log.clear();
    p.tick();
    quiet.take();
    EXPECT_EQ(p.currentscene, second);
    // the old scene goes once the tick pass over it has returned, at the next tick test
    EXPECT_EQ(log, (events{"1.tick", "2.tick", "first.exit", "1.exit", "2.exit", "3.exit", "second.boot", "4.boot"}));
    p.shouldtickfixed();
    EXPECT_EQ(log.back(), "first.deleted");
    p.tick();
    EXPECT_EQ(log.back(), "4.tick");
    EXPECT_FALSE(contains(log, "3.tick"));
}

// Found by the nodes fuzz target: a node's tick replaces its scene, and while that scene exits,
// another of its nodes asks for the current scene again, which is still the old one. Once the
// change is done the old scene comes back: it is current, alive and booted, and the tick pass
// that was running over it must not delete it on its way out.
TEST_F(scenechange, ascenereplacedinapasscomesback)
{
    tracked *first = scene("first", {&a, &b});
    capturestdout quiet;
    p.changescene(first);
    a.acton = "tick";
    a.act = [&] { p.changescene(scene("second", {&d})); };
    b.acton = "exit";
    b.act = [&] { p.changescene(p.currentscene); };
    log.clear();
    p.tick();
    quiet.take();
    ASSERT_EQ(p.currentscene, first);
    EXPECT_FALSE(contains(log, "first.deleted"));
    EXPECT_TRUE(contains(log, "second.deleted"));
    EXPECT_TRUE(contains(log, "2.boot"));   // booted again, every node
    log.clear();
    p.tick();
    EXPECT_EQ(log, (events{"1.tick", "2.tick"}));
}

// The same outside any pass: a node asks for its scene again while that scene exits, and the
// scene that replaces it asks for a third as it boots. The first request must not be carried
// out on a deleted scene, nor the second delete it once more.
TEST_F(scenechange, ascenereplacedoutsideapasscomesback)
{
    tracked *first = scene("first", {&a});
    capturestdout quiet;
    p.changescene(first);
    a.acton = "exit";
    a.act = [&] { p.changescene(p.currentscene); };
    p.changescene(scene("second", {&d}));
    EXPECT_EQ(p.currentscene, first);
    EXPECT_FALSE(contains(log, "first.deleted"));

    tracked *third = scene("third", {&e});
    a.acton = "exit";
    a.act = [&] { p.changescene(p.currentscene); };
    d.acton = "boot";
    d.act = [&] { p.changescene(third); };
    p.changescene(scene("fourth", {&d}));
    quiet.take();
    EXPECT_EQ(p.currentscene, third);
    EXPECT_EQ(std::count(log.begin(), log.end(), "first.deleted"), 1);
}

TEST_F(scenechange, fromthenewscenesbootandtheoldscenesexit)
{
    tracked *third = scene("third", {&e});
    tracked *second = scene("second", {&c, &d});
    capturestdout quiet;

    // A scene that sends the program straight on to another while it boots.
    c.acton = "boot";
    c.act = [&] { p.changescene(third); };
    p.changescene(scene("first", {&a}));
    p.changescene(second);
    EXPECT_EQ(p.currentscene, third);
    EXPECT_TRUE(contains(log, "second.exit"));
    EXPECT_TRUE(contains(log, "5.boot"));

    // A node that changes scenes while its scene exits.
    tracked *fourth = scene("fourth", {&a});
    tracked *fifth = scene("fifth", {&b});
    e.acton = "exit";
    e.act = [&] { p.changescene(fifth); };
    p.changescene(fourth);
    quiet.take();
    EXPECT_EQ(p.currentscene, fifth);
    EXPECT_TRUE(contains(log, "fourth.boot"));
    EXPECT_TRUE(contains(log, "fourth.exit"));
    EXPECT_TRUE(contains(log, "third.deleted"));
    EXPECT_TRUE(contains(log, "2.boot"));
}
