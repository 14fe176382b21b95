// vellix/scenes/scene.hpp - an ordered list of nodes and the four passes over it
//
// A scene boots, draws, ticks and exits its nodes in list order. It holds pointers only: it never
// deletes a node, whose lifetime belongs to whoever created it.
//
// What a pass (boot, draw, tick or exit) guarantees when the list changes under it, from a node
// or a button's callback:
//   - it visits the entries that the list held when it began, in that order, each at most once;
//   - a node added during the pass is not visited by it, wherever it was inserted: it joins from
//     the next pass;
//   - a node taken off the list is not visited after it was taken off; every other entry of the
//     starting list is visited once, wherever it has moved to.
// Entries are told apart by address: a node deleted during the pass and another one built at the
// same address and listed before the pass reaches that entry counts as the one that was there.
// A pass over up to 256 nodes allocates nothing: it keeps its copy of the list on the stack. A
// longer list is copied into a buffer that the scene keeps, which grows only in the first pass
// after the list itself has grown.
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

#include <algorithm>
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
        each([](::vellix::nodes::node *n, std::size_t id) {
            murmel::echo("initializing object of ID: %i", static_cast<int>(id));
            n->boot();
        });
    }

    // Clears to BLANK before BeginDrawing (not after it), draws the nodes so that later ones
    // paint over earlier ones, and ends the frame; raylib paces and polls input in EndDrawing.
    virtual void draw()
    {
        ClearBackground(BLANK);
        BeginDrawing();
        const pass guard(*this);
        each([](::vellix::nodes::node *n, std::size_t) { n->draw(); });
        EndDrawing();
    }

    virtual void tick()
    {
        const pass guard(*this);
        each([](::vellix::nodes::node *n, std::size_t) { n->tick(); });
    }

    virtual void exit()
    {
        const pass guard(*this);
        each([](::vellix::nodes::node *n, std::size_t) { n->exit(); });
    }

    // Virtual, since a program deletes its scenes through scene*; declared last, so that the four
    // passes keep the first slots of the virtual table, in the order boot, draw, tick, exit.
    virtual ~scene() = default;

    bool passing() const noexcept { return state.running > 0; }   // a pass over the nodes is under way

private:
    friend class program;

    // Passes under way, whether changescene replaced this scene during one of them, and the
    // buffer of a pass over a long list. Not copied: a copy of a scene has no pass running over it.
    struct passstate {
        int running = 0;
        bool retired = false;   // exited and replaced: passes stop, the last one to end deletes it
        std::vector<::vellix::nodes::node *> spare;   // the outermost pass's copy of a long list
        passstate() = default;
        passstate(const passstate &) noexcept {}
        passstate &operator=(const passstate &) noexcept { return *this; }
    } state;

    static constexpr std::size_t STACKED = 256;   // lists up to this long are copied on the stack
    static constexpr std::size_t NOWHERE = static_cast<std::size_t>(-1);

    // Where node is in the list, searched outwards from near (the list usually moved by a few
    // places only); NOWHERE when it is no longer listed.
    std::size_t find(const ::vellix::nodes::node *node, std::size_t near) const noexcept
    {
        const std::size_t size = nodes.size();
        if (near > size) near = size;
        for (std::size_t d = 0; near + d < size || d < near; d++) {
            if (near + d < size && nodes[near + d] == node) return near + d;
            if (d < near && nodes[near - 1 - d] == node) return near - 1 - d;
        }
        return NOWHERE;
    }

    // One pass: visit(node, index in the starting list) for each entry of the list as it stood
    // at the start. While the list is left alone each step costs one comparison; after a change
    // the next entry is looked up in the list once, and the steps are cheap again from there.
    template <class visitor>
    void each(visitor &&visit)
    {
        const std::size_t n = nodes.size();
        if (n == 0) return;
        ::vellix::nodes::node *stacked[STACKED];
        std::vector<::vellix::nodes::node *> nested;   // a nested pass over a long list: its own copy
        ::vellix::nodes::node *const *start = stacked;
        if (n <= STACKED) {
            std::copy(nodes.begin(), nodes.end(), stacked);
        } else {
            std::vector<::vellix::nodes::node *> &copy = state.running == 1 ? state.spare : nested;
            if (copy.capacity() < n) copy.reserve(nodes.capacity());
            copy.assign(nodes.begin(), nodes.end());
            start = copy.data();
        }
        std::size_t at = 0;   // where the next entry is expected in the list
        for (std::size_t i = 0; i < n && !state.retired; i++) {
            ::vellix::nodes::node *node = start[i];
            if (at >= nodes.size() || nodes[at] != node) {
                const std::size_t found = find(node, at);
                if (found == NOWHERE) continue;   // taken off the list
                at = found;
            }
            at++;
            visit(node, i);
        }
    }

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
