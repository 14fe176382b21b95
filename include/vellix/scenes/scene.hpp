// vellix/scenes/scene.hpp - an ordered list of nodes and the four passes over it
//
// A scene boots, draws, ticks and exits its nodes in list order. It holds pointers only: it never
// deletes a node, whose lifetime belongs to whoever created it.
//
// Each pass takes the list's size once, before the first node, and indexes into the list, so a
// node may change the list from inside a pass: a node appended during a pass joins from the next
// pass, and after a removal the pass never reads past the list's new end (a node that moved down
// over a removed one may be skipped for that pass). The passes allocate nothing.
//
// A node (or a button's callback) may also call its program's changescene during a pass over the
// current scene: the change happens at once (the old scene exits, the new one boots), the pass
// over the old scene stops after that node (a drawing pass still ends its frame), and the old
// scene is deleted when its last running pass returns.

#ifndef VELLIX_SCENES_SCENE_HPP
#define VELLIX_SCENES_SCENE_HPP

#include <raylib.h>
#include <murmel/term.hpp>
#include <vellix/scenes/nodes.hpp>

#include <cstddef>
#include <vector>

namespace vellix {

class program;

struct scene {
    std::vector<::vellix::nodes::node *> nodes;   // in boot, tick, draw and exit order; not owned

    scene() = default;
    scene(const scene &) = default;
    scene(scene &&) = default;
    scene &operator=(const scene &) = default;
    scene &operator=(scene &&) = default;

    // Writes "initializing scene", then for each node its ID line before booting it (echo, so
    // only at log level 4).
    virtual void boot()
    {
        murmel::echo("initializing scene");
        const pass guard(*this);
        const std::size_t n = nodes.size();
        for (std::size_t i = 0; i < n && i < nodes.size() && !state.retired; i++) {
            murmel::echo("initializing object of ID: %i", static_cast<int>(i));
            nodes[i]->boot();
        }
    }

    // Clears to BLANK before BeginDrawing (not after it), draws the nodes so that later ones
    // paint over earlier ones, and ends the frame; raylib paces and polls input in EndDrawing.
    virtual void draw()
    {
        ClearBackground(BLANK);
        BeginDrawing();
        const pass guard(*this);
        const std::size_t n = nodes.size();
        for (std::size_t i = 0; i < n && i < nodes.size() && !state.retired; i++) nodes[i]->draw();
        EndDrawing();
    }

    virtual void tick()
    {
        const pass guard(*this);
        const std::size_t n = nodes.size();
        for (std::size_t i = 0; i < n && i < nodes.size() && !state.retired; i++) nodes[i]->tick();
    }

    virtual void exit()
    {
        const pass guard(*this);
        const std::size_t n = nodes.size();
        for (std::size_t i = 0; i < n && i < nodes.size() && !state.retired; i++) nodes[i]->exit();
    }

    // Virtual, since a program deletes its scenes through scene*; declared last, so that the four
    // passes keep the first slots of the virtual table, in the order boot, draw, tick, exit.
    virtual ~scene() = default;

    bool passing() const noexcept { return state.running > 0; }   // a pass over the nodes is under way

private:
    friend class program;

    // Passes under way, and whether changescene replaced this scene during one of them. Not
    // copied: a copy of a scene has no pass running over it.
    struct passstate {
        int running = 0;
        bool retired = false;   // exited and replaced: passes stop, the last one to end deletes it
        passstate() = default;
        passstate(const passstate &) noexcept {}
        passstate &operator=(const passstate &) noexcept { return *this; }
    } state;

    static void release(scene *s);   // deletes a retired scene (out of line: it is rare)

    // Counts one pass; the last pass over a retired scene deletes it on the way out. Nothing
    // touches the scene after that: the guard is the last object of each pass to go.
    struct pass {
        scene &s;
        explicit pass(scene &sc) noexcept : s(sc) { s.state.running++; }
        ~pass()
        {
            if (--s.state.running == 0 && s.state.retired) release(&s);
        }
        pass(const pass &) = delete;
        pass &operator=(const pass &) = delete;
    };
};

} // namespace vellix

#endif // VELLIX_SCENES_SCENE_HPP
