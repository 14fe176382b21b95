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
        // A scene queued before and never installed is the program's, so it goes.
        if (hasqueued && queued != scn && queued != currentscene) delete queued;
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
        // stops after that node and deletes the scene on its way out.
        if (old->passing()) old->state.retired = true;
        else scene::release(old);
    }
    currentscene = scn;
    if (scn != nullptr) scn->boot();
}

} // namespace vellix
