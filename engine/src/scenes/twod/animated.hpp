// vellix/scenes/twod/animated.hpp
#ifndef VELLIX_SCENES_TWOD_ANIMATED_HPP
#define VELLIX_SCENES_TWOD_ANIMATED_HPP

#endif
