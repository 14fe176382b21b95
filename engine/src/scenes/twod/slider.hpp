// vellix/scenes/twod/slider.hpp
#ifndef VELLIX_SCENES_TWOD_SLIDER_HPP
#define VELLIX_SCENES_TWOD_SLIDER_HPP

#endif
