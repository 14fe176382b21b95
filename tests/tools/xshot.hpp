// The X server's picture of a window, for presentcheck.cpp; apart, as Xlib's names (Font among
// them) clash with raylib's.
#ifndef VELLIX_TOOLS_XSHOT_HPP
#define VELLIX_TOOLS_XSHOT_HPP

namespace xshot {

bool open();                                    // the display of DISPLAY
void close();
unsigned long findwindow(const char *title);    // 0 while no top-level window has that title
void sync();                                    // every request of this client served
// How many pixels of the window's top-left width x height differ in colour from rgba (RGBA8,
// alpha ignored), the first at *x, *y; -1 when the window cannot be read.
long differing(unsigned long window, const unsigned char *rgba, int width, int height, int *x, int *y);

} // namespace xshot

#endif
