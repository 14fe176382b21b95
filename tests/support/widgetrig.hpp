// A scene on the headless backend for the widget tests: frames, keystrokes and clicks as a person
// makes them, the colours of recorded calls and a count of a steady frame's allocations.
#ifndef VELLIX_TESTS_WIDGETRIG_HPP
#define VELLIX_TESTS_WIDGETRIG_HPP

#include "vxtest.hpp"

#include <vellix/scenes/scene.hpp>
#include <vellix/scenes/themes.hpp>

#include <cstddef>
#include <initializer_list>
#include <string>
#include <vector>

namespace hx = vellix::harness;

class rig : public headless {
protected:
    vellix::theme th{};             // the light theme, with its font; a copy, so tests may change it
    vellix::scene s;

    void SetUp() override
    {
        headless::SetUp();
        th = *vellix::light();
    }

    // One frame that sees the input queued since the previous one.
    void frame()
    {
        hx::poll();
        s.tick();
        s.draw();
    }
    void frames(int n)
    {
        for (int i = 0; i < n; i++) frame();
    }
    // A keystroke with modifiers: down in one frame, up before the next, then an idle frame.
    void key(int k, std::initializer_list<int> mods = {})
    {
        for (int m : mods) hx::presskey(m);
        hx::presskey(k);
        frame();
        hx::releasekey(k);
        for (int m : mods) hx::releasekey(m);
        frame();
    }
    // A keystroke as key() makes it; whether the window was asked to close when it arrived.
    bool closes(int k)
    {
        hx::presskey(k);
        hx::poll();
        const bool asked = WindowShouldClose();
        s.tick();
        s.draw();
        hx::releasekey(k);
        frame();
        return asked;
    }
    // A click as a hand makes it: the press in one frame, the release in the next, one idle frame.
    void click(float x, float y)
    {
        hx::movemouse(x, y);
        hx::pressbutton(MOUSE_BUTTON_LEFT);
        frame();
        hx::releasebutton(MOUSE_BUTTON_LEFT);
        frame();
        frame();
    }
    // Heap allocations over n frames, made after two frames that settle the scene.
    long allocationsover(int n)
    {
        hx::setrecording(false);    // the call record itself allocates
        frames(2);
        allocs::made = 0;
        allocs::counting = true;
        frames(n);
        allocs::counting = false;
        hx::setrecording(true);
        return allocs::made;
    }

    // The calls of one function in the last frame.
    static std::vector<hx::call> drawn(const std::string &name) { return hx::named(hx::lastframe(), name); }
    // The colour among a call's flattened arguments, starting at at.
    static Color colourat(const hx::call &c, std::size_t at)
    {
        return Color{static_cast<unsigned char>(c.nums.at(at)), static_cast<unsigned char>(c.nums.at(at + 1)),
                     static_cast<unsigned char>(c.nums.at(at + 2)), static_cast<unsigned char>(c.nums.at(at + 3))};
    }
    // The colour of a call: its last four numbers.
    static Color colourof(const hx::call &c) { return colourat(c, c.nums.size() - 4); }
    // The texts drawn with DrawTextEx in the last frame, in order.
    static std::vector<std::string> texts()
    {
        std::vector<std::string> out;
        for (const auto &c : drawn("DrawTextEx")) out.push_back(c.text);
        return out;
    }
};

#endif
