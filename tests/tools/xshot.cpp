/*
 * Reads back from the X server what a window shows and compares it with RGBA pixels in memory. The
 * functions share one connection, so open must succeed before sync, findwindow or differing. A
 * caller looks the window up by title, then calls sync and differing after a frame.
 */
#include "xshot.hpp"

#include <X11/Xlib.h>
#include <X11/Xutil.h>

#include <cstddef>
#include <cstring>

namespace {
Display *display = nullptr;
}

namespace xshot {

bool open()
{
    display = XOpenDisplay(nullptr);
    return display != nullptr;
}

void close()
{
    if (display) XCloseDisplay(display);
    display = nullptr;
}

void sync() { XSync(display, False); }

// Among the root's children: there is no window manager to reparent it.
unsigned long findwindow(const char *title)
{
    Window root = DefaultRootWindow(display), parent = 0, *children = nullptr, found = 0;
    unsigned int n = 0;
    if (!XQueryTree(display, root, &root, &parent, &children, &n)) return 0;
    for (unsigned int i = 0; i < n && !found; i++) {
        char *name = nullptr;
        if (XFetchName(display, children[i], &name) && name) {
            if (std::strcmp(name, title) == 0) found = children[i];
            XFree(name);
        }
    }
    if (children) XFree(children);
    return found;
}

long differing(unsigned long window, const unsigned char *rgba, int width, int height, int *x, int *y)
{
    XImage *shot = XGetImage(display, window, 0, 0, static_cast<unsigned>(width), static_cast<unsigned>(height),
                             AllPlanes, ZPixmap);
    if (!shot) return -1;
    long bad = 0;
    for (int j = 0; j < height; j++)
        for (int i = 0; i < width; i++) {
            const unsigned long v = XGetPixel(shot, i, j);
            const unsigned char *c = rgba + (static_cast<std::size_t>(j) * width + i) * 4;
            // Takes red from bits 16 to 23, green and blue below it: 0xC82828 reads as 200, 40,
            // 40.
            const bool same = ((v >> 16) & 0xff) == c[0] && ((v >> 8) & 0xff) == c[1] && (v & 0xff) == c[2];
            // The count is 0 only at the first mismatch, the leftmost in the topmost differing
            // row; without one, *x and *y stay untouched.
            if (!same && bad++ == 0) {
                *x = i;
                *y = j;
            }
        }
    XDestroyImage(shot);
    return bad;
}

} // namespace xshot
