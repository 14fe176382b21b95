// vellix/scenes/twod/textinput.hpp
#ifndef VELLIX_SCENES_TWOD_TEXTINPUT_HPP
#define VELLIX_SCENES_TWOD_TEXTINPUT_HPP

#endif
