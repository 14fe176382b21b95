/* The seed generator's image writer: stb_image_write from Debian's header. */
#define STB_IMAGE_WRITE_IMPLEMENTATION
#include <stb/stb_image_write.h>
