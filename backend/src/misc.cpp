// Memory helpers and OpenURL.
#include "internal.hpp"

#include <cstdlib>
#include <cstring>
#include <string>

void *MemAlloc(unsigned int size) { return std::calloc(size, 1); }
void *MemRealloc(void *ptr, unsigned int size) { return std::realloc(ptr, size); }
void MemFree(void *ptr) { std::free(ptr); }

// As raylib on Linux: the desktop's opener, with the address in single quotes, which is why an
// address that holds one is refused. Headless there is no desktop to open it on.
void OpenURL(const char *url)
{
    if (vxb::recording()) vxb::record("OpenURL", {url});
    if (!url) return;
    if (std::strchr(url, '\'')) {
        TraceLog(LOG_WARNING, "SYSTEM: Provided URL could be potentially malicious, avoid [\'] character");
        return;
    }
    if (vellix::harness::isheadless()) {
        TraceLog(LOG_WARNING, "OpenURL() not available on target platform");
        return;
    }
    std::string command = "xdg-open '";
    command += url;
    command += "'";
    if (std::system(command.c_str()) == -1) TraceLog(LOG_WARNING, "OpenURL() child process could not be created");
}
