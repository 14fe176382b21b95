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
// longer list is copied into a buffer that the scene keeps, one for each depth of passes nested
// inside each other, which grows only in the first pass at that depth after the list has grown.
//
// A node (or a button's callback) may also call its program's changescene during a pass over the
// current scene: the change happens at once (the old scene exits, the new one boots), the passes
// over the old scene stop after that node (a drawing pass still ends its frame), and the old
// scene stays alive until the outermost pass over it has returned to its caller, so that an
// override such as `void tick() override { scene::tick(); ticks++; }` may still use its members.
// The program deletes such a scene at its next tick test (shouldtick or shouldtickfixed), at its
// next change of scene, or when it is destroyed; destroyed during a pass, the program leaves it to
// that pass, which deletes the scene on its way out.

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
struct scene;

// Told at the start of each tick or drawing pass of a scene that no other such pass encloses,
// before its first node, of the scene that passes: the node library keeps there what must be
// known of the state in which a frame's pass began (which one node takes the keyboard, what the
// text inputs' focus was). Every live watcher is on one list; those of order 0 are told first.
struct framewatcher {
    explicit framewatcher(int order) noexcept : rank(order) { join(); }
    framewatcher(const framewatcher &other) noexcept : rank(other.rank) { join(); }
    framewatcher &operator=(const framewatcher &) noexcept { return *this; }   // keeps its place
    virtual ~framewatcher()
    {
        if (prev) prev->next = next;
        else first = next;
        if (next) next->prev = prev;
    }

    virtual void framebegins(scene &s) = 0;

    static void begin(scene &s)
    {
        for (int order = 0; order < 2; order++)
            for (framewatcher *w = first; w; w = w->next)
                if (w->rank == order) w->framebegins(s);
    }

private:
    const int rank;
    framewatcher *prev = nullptr, *next = nullptr;
    static inline framewatcher *first = nullptr;
    void join() noexcept
    {
        next = first;
        if (first) first->prev = this;
        first = this;
    }
};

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
        const framepass frame(*this);
        each([](::vellix::nodes::node *n, std::size_t) { n->draw(); });
        EndDrawing();
    }

    virtual void tick()
    {
        const pass guard(*this);
        const framepass frame(*this);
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

    // A bare pass over the nodes with the guarantees above (no frame, no log, no drawing): for a
    // node that holds a list of its own and hands its operations on to it.
    template <class visitor>
    void passover(visitor &&visit)
    {
        const pass guard(*this);
        each([&visit](::vellix::nodes::node *n, std::size_t) { visit(n); });
    }

private:
    friend class program;

    // Passes under way, what changescene made of this scene, and the buffers of passes over a long
    // list. Not copied: a copy of a scene has no pass running over it and no program's mark.
    struct passstate {
        int running = 0;
        bool stopped = false;   // replaced during a pass: the passes under way stop
        bool dead = false;      // replaced and owned by a program, which deletes it once no pass runs
        bool orphaned = false;  // its program is gone: the last pass to end deletes it
        scene *nextdead = nullptr;   // the program's next dead scene
        std::vector<std::vector<::vellix::nodes::node *>> spares;   // copies of a long list, by depth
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
        ::vellix::nodes::node *const *start = stacked;
        if (n <= STACKED) {
            std::copy(nodes.begin(), nodes.end(), stacked);
        } else {
            // One buffer per depth, so that a nested pass neither disturbs the outer copy nor
            // allocates once its depth has been reached before.
            const auto depth = static_cast<std::size_t>(state.running - 1);
            if (state.spares.size() <= depth) state.spares.resize(depth + 1);
            std::vector<::vellix::nodes::node *> &copy = state.spares[depth];
            if (copy.capacity() < n) copy.reserve(nodes.capacity());
            copy.assign(nodes.begin(), nodes.end());
            start = copy.data();
        }
        std::size_t at = 0;   // where the next entry is expected in the list
        for (std::size_t i = 0; i < n && !state.stopped; i++) {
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

    static void release(scene *s);   // deletes an orphaned scene (out of line: it is rare)

    // Counts the tick and drawing passes of all scenes under way; the outermost one tells the
    // frame watchers that a frame's pass begins.
    static inline int framing = 0;
    struct framepass {
        explicit framepass(scene &s)
        {
            if (framing++ == 0) framewatcher::begin(s);
        }
        ~framepass() { framing--; }
        framepass(const framepass &) = delete;
        framepass &operator=(const framepass &) = delete;
    };

    // Counts one pass. When the last one ends, a stop is over (unless the scene is dead) and an
    // orphaned scene is deleted: nothing touches the scene after that, the guard is the last
    // object of each pass to go.
    struct pass {
        scene &s;
        explicit pass(scene &sc) noexcept : s(sc) { s.state.running++; }
        ~pass()
        {
            if (--s.state.running > 0) return;
            if (s.state.orphaned) release(&s);
            else if (!s.state.dead) s.state.stopped = false;
        }
        pass(const pass &) = delete;
        pass &operator=(const pass &) = delete;
    };
};

} // namespace vellix

#endif // VELLIX_SCENES_SCENE_HPP
