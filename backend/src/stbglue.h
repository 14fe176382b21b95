/* What the backend's C++ modules call of stb.c, beyond stb's own headers. */
#ifndef VELLIX_BACKEND_STBGLUE_H
#define VELLIX_BACKEND_STBGLUE_H

#include <stddef.h>

#ifdef __cplusplus
extern "C" {
#endif

enum { VXB_PNG = 1, VXB_BMP, VXB_JPG };

/* Encodes 8-bit pixels of 1 to 4 channels, rows packed, as a file of that kind in memory (JPEG at
   quality 90). Returns a malloc'd buffer of *size bytes, or NULL (with *size 0) when the encoder
   fails or runs out of memory; the program goes on either way. */
unsigned char *vxb_encode(int kind, int width, int height, int channels, const void *pixels, size_t *size);

/* How often stb_image's growing buffers have been reallocated since the program started. */
size_t vxb_stbi_reallocs(void);

/* Forgets stb_image's last failure reason, so that one left by a later call can be told apart. */
void vxb_stbi_clearfailure(void);

#ifdef __cplusplus
}
#endif

#endif
