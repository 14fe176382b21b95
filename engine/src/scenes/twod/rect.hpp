// vellix/scenes/twod/rect.hpp
#ifndef VELLIX_SCENES_TWOD_RECT_HPP
#define VELLIX_SCENES_TWOD_RECT_HPP

#endif
