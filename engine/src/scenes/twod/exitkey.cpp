// exitkey: how many widgets keep raylib's exit key lifted, and the key to give back
#include <vellix/scenes/twod/exitkey.hpp>

#include <raylib.h>

namespace vellix::nodes::twod {

namespace {

int appexitkey = KEY_ESCAPE;          // what is given back
int holders = 0;                      // widgets that keep the exit key lifted

} // namespace

void setexitkey(int key)
{
    appexitkey = key;
    SetExitKey(holders > 0 ? KEY_NULL : key);
}

void exitkeyhold::hold(bool on) noexcept
{
    if (on == holding) return;
    holding = on;
    holders += on ? 1 : -1;
    if (on && holders == 1) SetExitKey(KEY_NULL);
    if (!on && holders == 0) SetExitKey(appexitkey);
}

} // namespace vellix::nodes::twod
