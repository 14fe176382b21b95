// vellix/scenes/twod/text.hpp
#ifndef VELLIX_SCENES_TWOD_TEXT_HPP
#define VELLIX_SCENES_TWOD_TEXT_HPP

#endif
