#include <vellix/program.hpp>
#include <vellix/scenes/scene.hpp>

#include <cstdint>
#include <time.h>

// Counts of the counter per second, over one 100 ms sleep. An interrupted or long sleep is not
// corrected: the clock is only as good as this one measurement.
std::int64_t calibrate()
{
    const std::uint64_t start = vellix::readcounter();
    const timespec pause{0, 100000000};
    nanosleep(&pause, nullptr);
    const std::uint64_t end = vellix::readcounter();
    return static_cast<std::int64_t>(end - start) * 10;
}

namespace vellix {

const std::int64_t CPUCLOCK = calibrate();

void scene::release(scene *s)
{
    delete s;
}

void program::changescene(scene *scn)
{
    if (changing) {
        // Asked from the old scene's exit or the new scene's boot: done when this change is.
        // A scene asked for before and now passed over is the program's, so it goes, unless it
        // is still in use: current, or under a pass (then retired: its last pass deletes it).
        if (hasqueued && queued && queued != scn && queued != currentscene) {
            if (queued->passing()) queued->state.retired = true;
            else delete queued;
        }
        queued = scn;
        hasqueued = true;
        return;
    }
    changing = true;
    replacescene(scn);
    while (hasqueued) {
        hasqueued = false;
        replacescene(queued);
    }
    changing = false;
}

program::~program()
{
    if (!currentscene) return;
    // Destroyed from inside a pass over its scene: that pass deletes the scene on its way out.
    if (currentscene->passing()) currentscene->state.retired = true;
    else scene::release(currentscene);
}

void program::replacescene(scene *scn)
{
    if (scn == currentscene) {
        if (scn != nullptr) {
            scn->exit();
            scn->boot();
        }
        return;
    }
    if (scene *old = currentscene) {
        old->exit();
        // A pass over the old scene is still running (this call came from one of its nodes): it
        // stops after that node and deletes the scene on its way out. Asked for again while it
        // exited, it stays: the queued change installs it anew.
        if (old->passing()) old->state.retired = true;
        else if (!(hasqueued && queued == old)) scene::release(old);
    }
    currentscene = scn;
    if (scn != nullptr) {
        scn->state.retired = false;   // back as the current scene: no pass may delete it now
        scn->boot();
    }
}

} // namespace vellix
