// vellix/scenes/twod/rect.hpp - the node lattice: position, size, texture and colour
//
// node2d and rect are virtual bases, so a node that combines several of these classes (every
// widget is a tinted, which is both a colored and a textured) has exactly one pos, one size and
// one theme pointer, whichever path reaches them.
#ifndef VELLIX_SCENES_TWOD_RECT_HPP
#define VELLIX_SCENES_TWOD_RECT_HPP

#include <raylib.h>
#include <vellix/scenes/nodes.hpp>
#include <vellix/toint.hpp>

namespace vellix::nodes::twod {

// A node with a position: the top-left corner in screen pixels.
struct node2d : node {
    Vector2 pos{0.0f, 0.0f};

    node2d() = default;
    node2d(float x, float y) : pos{x, y} {}
};

// A positioned node with a size (width in x, height in y).
struct rect : virtual node2d {
    Vector2 size{0.0f, 0.0f};

    rect() = default;
    // Written in the body, not handed to node2d's constructor: a virtual base is built by the
    // most derived class alone, and the values must arrive whoever that is.
    rect(float x, float y, float w, float h)
    {
        size = {w, h};
        pos = {x, y};
    }
};

// Draws a texture it does not own at pos, at the texture's own size, untinted.
struct textured : virtual rect {
    Texture2D *texture = nullptr;   // null: nothing is drawn

    textured() = default;
    textured(Texture2D *tex, float x, float y, float w, float h)
    {
        texture = tex;
        pos = {x, y};
        size = {w, h};
    }

    void boot() override {}
    void tick() override {}
    void draw() override
    {
        if (texture) DrawTexture(*texture, toint(pos.x), toint(pos.y), WHITE);
    }
    void exit() override {}
};

// Fills its rectangle with a colour.
struct colored : virtual rect {
    Color c{0, 0, 0, 0};

    colored() = default;
    colored(Color color, float x, float y, float w, float h)
    {
        c = color;
        pos = {x, y};
        size = {w, h};
    }

    void boot() override {}
    void tick() override {}
    void draw() override { DrawRectangle(toint(pos.x), toint(pos.y), toint(size.x), toint(size.y), c); }
    void exit() override {}
};

// Draws its texture tinted by c; without a texture it draws nothing (no colour fallback).
// The base of every widget.
struct tinted : virtual colored, virtual textured {
    tinted() = default;
    // colored and textured are virtual bases too: when tinted is itself a base, the most derived
    // class builds them and these initialisers are skipped, so the body writes every value again.
    tinted(Texture2D *tex, Color color, float x, float y, float w, float h)
        : rect(x, y, w, h), colored(color, x, y, w, h), textured(tex, x, y, w, h)
    {
        texture = tex;
        c = color;
        pos = {x, y};
        size = {w, h};
    }

    void boot() override {}
    void tick() override {}
    void draw() override
    {
        if (texture) DrawTexture(*texture, toint(pos.x), toint(pos.y), c);
    }
    void exit() override {}
};

} // namespace vellix::nodes::twod

#endif
