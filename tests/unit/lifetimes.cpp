// Nodes and scenes that come and go: destroying every node class through node *, the scenes a
// program owns and those it does not, a scene replaced while its own code still runs, changes of
// scene that throw or chain, and the buffers of nested passes.

#include <vellix/program.hpp>
#include <vellix/scenes/node2d.hpp>
#include <vellix/scenes/scene.hpp>

#include "vxtest.hpp"

#include <algorithm>
#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

namespace {

namespace twod = vellix::nodes::twod;
using events = std::vector<std::string>;

// A scene that logs its passes and its destruction, and runs an action from one of its passes.
struct tracked : vellix::scene {
    std::string name;
    events *log;
    std::string acton;              // "boot", "exit" or "tick"
    std::function<void()> act;
    int ticks = 0;
    tracked(std::string n, events *l) : name(std::move(n)), log(l) {}
    ~tracked() override { log->push_back(name + ".deleted"); }
    void run(const char *what)
    {
        log->push_back(name + "." + what);
        if (acton == what && act) std::exchange(act, nullptr)();
    }
    void boot() override { run("boot"); scene::boot(); }
    void exit() override { run("exit"); scene::exit(); }
    // Uses its own members after the base pass, in which a node may have replaced the scene.
    void tick() override
    {
        scene::tick();
        ticks++;
        log->push_back(name + ".ticked " + std::to_string(ticks));
    }
};

struct probe : vellix::program {
    const char *CONF() override { return ""; }
    void boot() override {}
    void tick() override {}
    void draw() override {}
    void exit() override {}
};

// A node that runs an action once, from its tick.
struct trigger : vellix::nodes::node {
    std::function<void()> act;
    int ticks = 0;
    void boot() override {}
    void tick() override
    {
        ticks++;
        if (act) std::exchange(act, nullptr)();
    }
    void draw() override {}
    void exit() override {}
};

int count(const events &log, const std::string &e) { return static_cast<int>(std::count(log.begin(), log.end(), e)); }

class lifetimes : public headless {};

} // namespace

// Every node class is destroyed through node *, as a container of unique_ptr<node> does: the
// virtual bases put the node part away from the start of the object, so without a virtual
// destructor this frees a pointer into the middle of it (the sanitizers report it).
TEST_F(lifetimes, everynodeclassisdestroyedthroughnodepointer)
{
    static_assert(std::has_virtual_destructor_v<vellix::nodes::node>);
    vellix::scene s;
    capturestdout quiet;   // the animated node warns that its file is missing
    {
        std::vector<std::unique_ptr<vellix::nodes::node>> all;
        all.push_back(std::make_unique<twod::colored>(RED, 0, 0, 10, 10));
        all.push_back(std::make_unique<twod::textured>(nullptr, 0, 0, 10, 10));
        all.push_back(std::make_unique<twod::tinted>(nullptr, RED, 0, 0, 10, 10));
        all.push_back(std::make_unique<twod::animated>("no such file.gif", Vector2{0, 0}, Vector2{8, 8}, 6));
        all.push_back(std::make_unique<twod::text>(nullptr, vellix::DEFAULT, 0, 0, 10, 10, 20, "t"));
        all.push_back(std::make_unique<twod::textfield>(nullptr, vellix::DEFAULT, 0, 0, 10, 10, 20, "f"));
        all.push_back(std::make_unique<twod::button>(nullptr, vellix::DEFAULT, 0, 0, 10, 10, [] {}));
        all.push_back(std::make_unique<twod::labeledbutton>("b", nullptr, vellix::DEFAULT, 0, 0, 10, 10, [] {}, 20));
        all.push_back(std::make_unique<twod::labeledtoggle>("t", nullptr, vellix::DEFAULT, 0, 0, 10, 10, [] {}, 20));
        all.push_back(std::make_unique<twod::slider>(nullptr, BLUE, 0, 0, 100, 10, 0, 10, 5));
        all.push_back(std::make_unique<twod::textinput>(nullptr, vellix::DEFAULT, 0, 0, 10, 10, 20));
        all.push_back(std::make_unique<twod::textinputfield>(nullptr, vellix::DEFAULT, 0, 0, 10, 10, 20));
        all.push_back(std::make_unique<twod::lineedit>(nullptr, vellix::DEFAULT, 0, 0, 10, 10, 20, "l"));
        all.push_back(std::make_unique<twod::textedit>(nullptr, vellix::DEFAULT, 0, 0, 10, 10, 20, "e"));
        all.push_back(std::make_unique<twod::checkbox>(nullptr, vellix::DEFAULT, 0, 0, 10, 10, "c", 20));
        all.push_back(std::make_unique<twod::radiogroup>(nullptr, vellix::DEFAULT, 0, 0, 10, 10,
                                                         std::vector<std::string>{"a", "b"}, 20));
        all.push_back(std::make_unique<twod::togglegroup>(nullptr, vellix::DEFAULT, 0, 0, 10, 10,
                                                          std::vector<std::string>{"a", "b"}, 20));
        all.push_back(std::make_unique<twod::dropdown>(nullptr, vellix::DEFAULT, 0, 0, 10, 10,
                                                       std::vector<std::string>{"a", "b"}, 20));
        all.push_back(std::make_unique<twod::combobox>(nullptr, vellix::DEFAULT, 0, 0, 10, 10,
                                                       std::vector<std::string>{"a", "b"}, 20));
        all.push_back(std::make_unique<twod::progressbar>(nullptr, vellix::DEFAULT, 0, 0, 10, 10));
        all.push_back(std::make_unique<twod::handleslider>(nullptr, vellix::DEFAULT, 0, 0, 10, 10, 0, 1, 0));
        all.push_back(std::make_unique<twod::icon>(nullptr, RED, 0, 0, 10, 10, twod::icons::ARROWLEFT));
        all.push_back(std::make_unique<twod::label>(nullptr, vellix::DEFAULT, 0, 0, 10, 10, "l", 20));
        all.push_back(std::make_unique<twod::panel>(nullptr, vellix::DEFAULT, 0, 0, 10, 10));
        all.push_back(std::make_unique<twod::groupbox>(nullptr, vellix::DEFAULT, 0, 0, 10, 10, "g", 20));
        all.push_back(std::make_unique<twod::statusbar>(nullptr, vellix::DEFAULT, 0, 0, 10, 10, "s", 20));
        all.push_back(std::make_unique<twod::scrollbox>(nullptr, vellix::DEFAULT, 0, 0, 10, 10));
        all.push_back(std::make_unique<twod::tabbar>(nullptr, vellix::DEFAULT, 0, 0, 10, 10, 20));
        all.push_back(std::make_unique<twod::windowbox>(nullptr, vellix::DEFAULT, 0, 0, 10, 10, "w", 20));
        auto modal = std::make_unique<twod::dialog>(nullptr, vellix::DEFAULT, &s, 0, 0, 10, 10, "d", "m",
                                                    std::vector<std::string>{"OK"}, 20);
        modal->open();
        all.push_back(std::move(modal));
        all.push_back(std::make_unique<twod::focus>(vellix::DEFAULT, &s));
        for (auto &n : all) s.nodes.push_back(n.get());
        s.boot();
        vellix::harness::runframes(s, 2);
        s.exit();
        s.nodes.clear();
        all.clear();
    }
    quiet.take();
}

// A program deletes only the scenes that changescene installed: one that the application keeps
// as a member and points currentscene at is exited when replaced and never deleted, and a
// program cannot be copied into a second owner.
TEST(ownership, aprogramdeletesonlythescenesthatchangesceneinstalled)
{
    static_assert(!std::is_copy_constructible_v<vellix::program>);
    static_assert(!std::is_copy_assignable_v<vellix::program>);
    events log;
    capturestdout quiet;
    {
        struct holder : probe {
            tracked member;
            explicit holder(events *l) : member("member", l) { currentscene = &member; }
        } p(&log);
    }
    EXPECT_EQ(log, (events{"member.deleted"}));   // once, by its owner, the holder

    log.clear();
    {
        struct holder : probe {
            tracked member;
            explicit holder(events *l) : member("member", l) { currentscene = &member; }
        } p(&log);
        p.changescene(new tracked("owned", &log));    // the member is exited, not deleted
        EXPECT_EQ(log, (events{"member.exit", "owned.boot"}));
        log.clear();
    }
    EXPECT_EQ(log, (events{"member.deleted", "owned.deleted"}));
    quiet.take();
}

// A scene whose node changes the scene in the middle of a tick pass stays alive until its own
// tick has returned, so an override may use its members after the base pass; the program deletes
// it at its next tick test.
TEST(ownership, areplacedscenelivesuntilitsowntickhasreturned)
{
    events log;
    probe p;
    trigger t;
    auto *first = new tracked("first", &log);
    first->nodes = {&t};
    capturestdout quiet;
    p.changescene(first);
    t.act = [&] { p.changescene(new tracked("second", &log)); };
    p.currentscene->tick();
    EXPECT_EQ(log.back(), "first.ticked 1");
    EXPECT_EQ(count(log, "first.deleted"), 0);
    p.shouldtick();
    EXPECT_EQ(count(log, "first.deleted"), 1);
    p.changescene(nullptr);
    EXPECT_EQ(count(log, "second.deleted"), 1);
    quiet.take();
}

// Destroyed in the middle of a pass over its scene (a node that ends the application from its
// tick, say), the program leaves the scene to that pass, which ends there and deletes it on its
// way out: nothing is visited after, and nothing is deleted twice or left behind.
TEST(ownership, aprogramdestroyedduringapassoveritsscene)
{
    events log;
    auto p = std::make_unique<probe>();
    trigger a, b;
    auto *s = new tracked("s", &log);
    s->nodes = {&a, &b};
    capturestdout quiet;
    p->changescene(s);
    a.act = [&] { p.reset(); };
    s->scene::tick();   // the base pass only: the override would use the scene after it
    EXPECT_EQ(b.ticks, 0);
    EXPECT_EQ(count(log, "s.deleted"), 1);
    quiet.take();
}

// A boot that throws leaves the program able to change scenes: the exception reaches the caller,
// the scene that threw is current and owned, and the next change is carried out at once.
TEST(ownership, aboottthatthrowsleavesthenextchangeworking)
{
    events log;
    capturestdout quiet;
    {
        probe p;
        auto *bad = new tracked("bad", &log);
        bad->acton = "boot";
        bad->act = [&] {
            p.changescene(new tracked("asked", &log));   // queued: dropped by the throw
            throw std::runtime_error("boot failed");
        };
        EXPECT_THROW(p.changescene(bad), std::runtime_error);
        EXPECT_EQ(p.currentscene, bad);
        EXPECT_EQ(count(log, "asked.deleted"), 1);
        EXPECT_EQ(count(log, "asked.boot"), 0);
        p.changescene(new tracked("good", &log));
        EXPECT_EQ(p.currentscene->nodes.size(), 0u);
        EXPECT_EQ(log.back(), "good.boot");
        EXPECT_EQ(count(log, "bad.deleted"), 1);
    }
    EXPECT_EQ(count(log, "good.deleted"), 1);
    quiet.take();
}

// Changes asked for from inside a change: from the boots of two scenes in a row (both carried
// out, in order), and the current scene asked for again and then passed over for another (it is
// deleted once, after its exit has run to its end).
TEST(ownership, changesaskedforfrominsideachange)
{
    events log;
    capturestdout quiet;
    {
        probe p;
        auto *second = new tracked("second", &log), *third = new tracked("third", &log);
        auto *fourth = new tracked("fourth", &log);
        second->acton = "boot";
        second->act = [&] { p.changescene(third); };
        third->acton = "boot";
        third->act = [&] { p.changescene(fourth); };
        p.changescene(second);
        EXPECT_EQ(p.currentscene, fourth);
        EXPECT_EQ(log, (events{"second.boot", "second.exit", "second.deleted", "third.boot", "third.exit",
                               "third.deleted", "fourth.boot"}));

        log.clear();
        auto *fifth = new tracked("fifth", &log);
        fourth->acton = "exit";
        fourth->act = [&] {
            p.changescene(p.currentscene);   // fourth again ...
            p.changescene(fifth);            // ... and then, instead, fifth
            log.push_back("fourth.exit done");
        };
        p.changescene(new tracked("sixth", &log));
        EXPECT_EQ(p.currentscene, fifth);
        EXPECT_EQ(log, (events{"fourth.exit", "fourth.exit done", "fourth.deleted", "sixth.boot", "sixth.exit",
                               "sixth.deleted", "fifth.boot"}));
    }
    quiet.take();
}

// Passes nested inside one another over a long list each keep a copy of their own, and after the
// first round at each depth none of them allocates.
TEST(ownership, nestedpassesoveralonglistallocatenothingafterthefirst)
{
    struct nester : vellix::nodes::node {
        vellix::scene *s = nullptr;
        int depth = 0, visits = 0;
        void boot() override {}
        void tick() override
        {
            visits++;
            if (depth < 2) {
                depth++;
                s->tick();
                depth--;
            }
        }
        void draw() override {}
        void exit() override {}
    } first;
    trigger rest;
    vellix::scene s;
    first.s = &s;
    s.nodes.push_back(&first);
    s.nodes.insert(s.nodes.end(), 400, &rest);
    s.tick();
    EXPECT_EQ(first.visits, 3);
    EXPECT_EQ(rest.ticks, 3 * 400);
    allocs::made = 0;
    allocs::counting = true;
    for (int i = 0; i < 3; i++) s.tick();
    allocs::counting = false;
    EXPECT_EQ(allocs::made, 0);
    EXPECT_EQ(rest.ticks, 4 * 3 * 400);
}
