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

void program::changescene(scene *scn)
{
    if (scn == currentscene) {
        if (scn != nullptr) {
            scn->exit();
            scn->boot();
        }
        return;
    }
    if (currentscene != nullptr) {
        currentscene->exit();
        delete currentscene;
    }
    currentscene = scn;
    if (scn != nullptr) scn->boot();
}

} // namespace vellix
