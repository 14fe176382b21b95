/* stb_image compiled into the fuzz targets, with their instrumentation: its definitions take
   the place of the shared libstb's, so that the sanitizers check the decoder's own memory
   accesses and the fuzzer sees its branches. Same header, same version as the library. */
#define STB_IMAGE_IMPLEMENTATION
#include <stb/stb_image.h>
