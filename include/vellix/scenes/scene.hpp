// vellix/scenes/scene.hpp - an ordered list of nodes and the four passes over it
//
// A scene boots, draws, ticks and exits its nodes in list order. It holds pointers only: it never
// deletes a node, whose lifetime belongs to whoever created it.
//
// Each pass takes the list's size once, before the first node, and indexes into the list, so a
// node may change the list from inside a pass: a node appended during a pass joins from the next
// pass, and after a removal the pass never reads past the list's new end (a node that moved down
// over a removed one may be skipped for that pass). The passes allocate nothing.

#ifndef VELLIX_SCENES_SCENE_HPP
#define VELLIX_SCENES_SCENE_HPP

#include <raylib.h>
#include <murmel/term.hpp>
#include <vellix/scenes/nodes.hpp>

#include <cstddef>
#include <vector>

namespace vellix {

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
        const std::size_t n = nodes.size();
        for (std::size_t i = 0; i < n && i < nodes.size(); i++) {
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
        const std::size_t n = nodes.size();
        for (std::size_t i = 0; i < n && i < nodes.size(); i++) nodes[i]->draw();
        EndDrawing();
    }

    virtual void tick()
    {
        const std::size_t n = nodes.size();
        for (std::size_t i = 0; i < n && i < nodes.size(); i++) nodes[i]->tick();
    }

    virtual void exit()
    {
        const std::size_t n = nodes.size();
        for (std::size_t i = 0; i < n && i < nodes.size(); i++) nodes[i]->exit();
    }

    // Virtual, since a program deletes its scenes through scene*; declared last, so that the four
    // passes keep the first slots of the virtual table, in the order boot, draw, tick, exit.
    virtual ~scene() = default;
};

} // namespace vellix

#endif // VELLIX_SCENES_SCENE_HPP
