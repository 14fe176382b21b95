// The default theme and the pointer that widgets are usually given.
//
// Both are constant-initialised (constinit): they hold their values from program load, before
// any start-up code runs, so a node built during another file's static initialisation already
// sees them. The font and the images are empty: raylib draws text in a font without glyph
// texture in its own default font, and measures it as zero.
#include <vellix/scenes/nodes.hpp>

constinit vellix::theme DEFAULTTHEMECODE = {
    .booleanbutton = {{0, 200, 0, 180}, {100, 200, 100, 180}, {100, 255, 100, 255},
                      {200, 0, 0, 180}, {200, 100, 100, 180}, {255, 100, 100, 255}},
    .button = {{0, 0, 0, 0}, {255, 255, 255, 80}, {255, 255, 255, 160}},
    .booleantext = {{0, 0, 0, 0}, {0, 0, 0, 0}, {0, 0, 0, 0}, {0, 0, 0, 0}, {0, 0, 0, 0}, {0, 0, 0, 0}},
    .buttontext = {{255, 255, 255, 255}, {255, 255, 255, 255}, {255, 255, 255, 255}},
    .text = {255, 255, 255, 255},
    .buttonborder = {{0, 0, 0, 0}, {0, 0, 0, 0}, {0, 0, 0, 0}},
    .booleanborder = {{0, 0, 0, 0}, {0, 0, 0, 0}, {0, 0, 0, 0}, {0, 0, 0, 0}, {0, 0, 0, 0}, {0, 0, 0, 0}},
    .border = {0, 0, 0, 0},
    .background = {0, 0, 0, 0},
    .textfieldbg = {127, 0, 0, 127},
    .font = {0, 0, 0, {0, 0, 0, 0, 0}, nullptr, nullptr},
    .slider = {nullptr, 0, 0, 0, 0},
    .handle = {nullptr, 0, 0, 0, 0},
    .checkbox = {nullptr, 0, 0, 0, 0},
    .checkboxchecked = {nullptr, 0, 0, 0, 0},
    .tint = {255, 255, 255, 255},
    .windowbackground = {0, 0, 0, 255},
};

namespace vellix {

constinit theme *DEFAULT = &DEFAULTTHEMECODE;

} // namespace vellix
