/* The stb libraries the backend decodes, encodes, packs and rasterises with, compiled
   from Debian's headers into the backend itself, so that two things can be set that the shared
   libstb fixes:

   - which decoders exist. stb_image picks its decoder by the file's content, trying each format
     it was built with; raylib's default build has PNG, BMP, GIF and JPEG only, and so has this
     one, less JPEG (refused for its faults, see images.cpp). A file of any other format (an HDR,
     whose run-length decoder loops for ever on a truncated file; a TGA, PSD, PIC or PNM) cannot
     reach a decoder here, whatever its name.
   - what a failed internal check does. An assertion of a library must not end the program. Those
     of stb_image, stb_rect_pack and stb_truetype check states that the code
     after them also handles (a null edge after a failed allocation is skipped), so they are
     compiled out as a release build does. stb_image_write's growing buffers do need their check
     (it writes through a null pointer otherwise), so there it leaves the encoder: every encoder
     allocation is tracked, and the failed call returns 0 with all of them freed. */
#include <setjmp.h>
#include <stddef.h>
#include <stdlib.h>
#include <string.h>

#include "stbglue.h"

/* stb_image grows the stacked frames of a GIF by one frame per frame: with a plain realloc
   that copies all earlier frames every time wherever realloc cannot grow in place (always under
   AddressSanitizer: a 783-frame GIF took 15 minutes). Blocks grow by half at least instead, and
   a block already large enough is kept. The reallocations are counted for the tests. */
#include <malloc.h>

static size_t reallocs = 0;

static void *counted(void *p, size_t size)
{
    reallocs++;
    return realloc(p, size);
}

static void *grow(void *p, size_t oldsize, size_t newsize)
{
    if (p && newsize <= malloc_usable_size(p)) return p;
    size_t want = newsize;
    if (oldsize && newsize - oldsize < oldsize / 2 && oldsize / 2 <= (size_t)-1 - oldsize) want = oldsize + oldsize / 2;
    void *q = counted(p, want);
    return q || want == newsize ? q : counted(p, newsize);
}

size_t vxb_stbi_reallocs(void) { return reallocs; }

#define STBI_MALLOC(n) malloc(n)
#define STBI_FREE(p) free(p)
#define STBI_REALLOC_SIZED(p, oldsize, newsize) grow(p, oldsize, newsize)
#define STBI_ASSERT(x) ((void)0)
#define STBI_NO_JPEG
#define STBI_NO_PSD
#define STBI_NO_TGA
#define STBI_NO_HDR
#define STBI_NO_PIC
#define STBI_NO_PNM
#define STB_IMAGE_IMPLEMENTATION
#include <stb/stb_image.h>

/* Before stb_truetype, which packs with it when it is there and brings its own stand-in when not. */
#define STBRP_ASSERT(x) ((void)0)
#define STB_RECT_PACK_IMPLEMENTATION
#include <stb/stb_rect_pack.h>

#define STBTT_assert(x) ((void)0)
#define STB_TRUETYPE_IMPLEMENTATION
#include <stb/stb_truetype.h>

/* The image functions' noise. */
#define STB_PERLIN_IMPLEMENTATION
#include <stb/stb_perlin.h>

/* Encoder allocations: a list of live blocks, each behind a small header. */
typedef union vxhead {
    struct {
        union vxhead *prev, *next;
    } l;
    max_align_t align;
} vxhead;

static __thread vxhead *live;
static __thread jmp_buf *guard;

static void hold(vxhead *h)
{
    h->l.prev = NULL;
    h->l.next = live;
    if (live) live->l.prev = h;
    live = h;
}

static void drop(vxhead *h)
{
    if (h->l.prev) h->l.prev->l.next = h->l.next;
    else live = h->l.next;
    if (h->l.next) h->l.next->l.prev = h->l.prev;
}

static void *wmalloc(size_t n)
{
    vxhead *h = (vxhead *)malloc(sizeof(vxhead) + n);
    if (!h) return NULL;
    hold(h);
    return h + 1;
}

static void wfree(void *p)
{
    if (!p) return;
    vxhead *h = (vxhead *)p - 1;
    drop(h);
    free(h);
}

static void *wrealloc(void *p, size_t n)
{
    if (!p) return wmalloc(n);
    vxhead *h = (vxhead *)p - 1;
    drop(h);
    vxhead *g = (vxhead *)realloc(h, sizeof(vxhead) + n);
    if (!g) {
        hold(h);
        return NULL;
    }
    hold(g);
    return g + 1;
}

static void freeall(void)
{
    while (live) {
        vxhead *h = live;
        live = h->l.next;
        free(h);
    }
}

static void wfail(void)
{
    if (guard) longjmp(*guard, 1);
}

#define STBIW_MALLOC(n) wmalloc(n)
#define STBIW_REALLOC(p, n) wrealloc(p, n)
#define STBIW_FREE(p) wfree(p)
#define STBIW_ASSERT(x) ((x) ? (void)0 : wfail())
#define STB_IMAGE_WRITE_IMPLEMENTATION
#include <stb/stb_image_write.h>

/* The encoded file, grown as the encoder hands it over. */
static __thread struct {
    unsigned char *data;
    size_t len, cap;
    int failed;
} sink;

static void put(void *context, void *data, int size)
{
    (void)context;
    if (sink.failed || size <= 0) return;
    if (sink.len + (size_t)size > sink.cap) {
        size_t cap = sink.cap ? sink.cap : 4096;
        while (cap < sink.len + (size_t)size) cap *= 2;
        unsigned char *grown = (unsigned char *)realloc(sink.data, cap);
        if (!grown) {
            sink.failed = 1;
            return;
        }
        sink.data = grown;
        sink.cap = cap;
    }
    memcpy(sink.data + sink.len, data, (size_t)size);
    sink.len += (size_t)size;
}

unsigned char *vxb_encode(int kind, int width, int height, int channels, const void *pixels, size_t *size)
{
    jmp_buf here;
    *size = 0;
    memset(&sink, 0, sizeof sink);
    if (setjmp(here)) {
        guard = NULL;
        freeall();
        free(sink.data);
        memset(&sink, 0, sizeof sink);
        return NULL;
    }
    guard = &here;
    int ok = 0;
    switch (kind) {
    case VXB_PNG: ok = stbi_write_png_to_func(put, NULL, width, height, channels, pixels, width * channels); break;
    case VXB_BMP: ok = stbi_write_bmp_to_func(put, NULL, width, height, channels, pixels); break;
    case VXB_JPG: ok = stbi_write_jpg_to_func(put, NULL, width, height, channels, pixels, 90); break;
    default: break;
    }
    guard = NULL;
    freeall();
    if (!ok || sink.failed || sink.len == 0) {
        free(sink.data);
        memset(&sink, 0, sizeof sink);
        return NULL;
    }
    unsigned char *out = sink.data;
    *size = sink.len;
    memset(&sink, 0, sizeof sink);
    return out;
}

void vxb_stbi_clearfailure(void) { stbi__g_failure_reason = NULL; }
