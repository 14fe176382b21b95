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
//   widget.hpp     widget, control: the disabled state and input shared by the widgets below
//   checkbox.hpp   checkbox: a box that is checked or not, with a label
//   choice.hpp     radiogroup, togglegroup: one of n options
//   progress.hpp   progressbar: determinate or indeterminate progress
//   icon.hpp       drawicon, icon: icons drawn with shapes at any size and colour
//   label.hpp      label: text wrapped to a width, aligned left, centred or right
//   panel.hpp      panel, groupbox, statusbar: frames for other widgets
//   dropdown.hpp   dropdown: a combo box whose open list scrolls
//   combobox.hpp   combobox: one line that steps to the next option on each click
//   handleslider.hpp handleslider: a track with a handle, dragged, stepped by keys and the wheel
//   colorpicker.hpp colorpicker: hue, saturation/value and alpha, or a typed hex value
//   tooltip.hpp    tooltip: a text shown after the pointer rests over a widget
//   layout.hpp     row, column, grid: placement of nodes in the window or a rectangle
//   listview.hpp   listview: a scrolling list of rows with single or multiple selection
//   spinner.hpp    valuebox, spinner: a typed number in a range, with minus and plus buttons
//   exitkey.hpp    setexitkey: the exit key the widgets that take Escape give back
//   container.hpp  container, childlist: nodes that hold, shift and clip nodes of their own
//   scrollbox.hpp  scrollbox: a container that clips and scrolls its children
//   tabbar.hpp     tabbar: pages of nodes behind a row of tabs, one shown at a time
//   windowbox.hpp  windowbox: a frame dragged by its title bar, with a close button
//   dialog.hpp     dialog: a modal message box with buttons, blocking what lies beneath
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
#include <vellix/scenes/twod/widget.hpp>
#include <vellix/scenes/twod/checkbox.hpp>
#include <vellix/scenes/twod/choice.hpp>
#include <vellix/scenes/twod/progress.hpp>
#include <vellix/scenes/twod/icon.hpp>
#include <vellix/scenes/twod/label.hpp>
#include <vellix/scenes/twod/panel.hpp>
#include <vellix/scenes/twod/dropdown.hpp>
#include <vellix/scenes/twod/combobox.hpp>
#include <vellix/scenes/twod/handleslider.hpp>
#include <vellix/scenes/twod/colorpicker.hpp>
#include <vellix/scenes/twod/tooltip.hpp>
#include <vellix/scenes/twod/layout.hpp>
#include <vellix/scenes/twod/listview.hpp>
#include <vellix/scenes/twod/spinner.hpp>
#include <vellix/scenes/twod/exitkey.hpp>
#include <vellix/scenes/twod/container.hpp>
#include <vellix/scenes/twod/scrollbox.hpp>
#include <vellix/scenes/twod/tabbar.hpp>
#include <vellix/scenes/twod/windowbox.hpp>
#include <vellix/scenes/twod/dialog.hpp>

#endif
