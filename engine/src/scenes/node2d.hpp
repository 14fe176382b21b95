// vellix/scenes/node2d.hpp - the two-dimensional node library, in namespace vellix::nodes::twod
//
//   rect.hpp       node2d, rect, textured, colored, tinted: position, size, texture, colour
//   text.hpp       text, textfield: strings measured and drawn in the theme's font
//   button.hpp     button, labeledbutton: clickable rectangles with callbacks
//   slider.hpp     slider: a horizontal value slider
//   textinput.hpp  textinput, textinputfield: single- and multi-line text input
//   animated.hpp   animated: an animated image (GIF) played on the scene's ticks
//   toggle.hpp     labeledtoggle: a labelled toggle button
//   edit.hpp       lineedit, textedit: editing text boxes (caret, selection, clipboard, undo)
//   focus.hpp      focus: keyboard focus moved by Tab among a scene's boxes and buttons
#ifndef VELLIX_SCENES_NODE2D_HPP
#define VELLIX_SCENES_NODE2D_HPP

#include <vellix/scenes/twod/rect.hpp>
#include <vellix/scenes/twod/text.hpp>
#include <vellix/scenes/twod/button.hpp>
#include <vellix/scenes/twod/slider.hpp>
#include <vellix/scenes/twod/textinput.hpp>
#include <vellix/scenes/twod/animated.hpp>
#include <vellix/scenes/twod/toggle.hpp>
#include <vellix/scenes/twod/edit.hpp>
#include <vellix/scenes/twod/focus.hpp>

#endif
