// vellix/scenes/twod/button.hpp
#ifndef VELLIX_SCENES_TWOD_BUTTON_HPP
#define VELLIX_SCENES_TWOD_BUTTON_HPP

#endif
