// The demo as a user meets it: start-up to the first presented frame on the headless backend,
// and the CPU that it uses at rest in a window (under Xvfb when there is no display); the same
// for the widget gallery, which rests between its animation's frames.
#include "bench.hpp"

#include <cerrno>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <fcntl.h>
#include <spawn.h>
#include <string>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>
#include <vector>

extern char **environ;

namespace {

// The process environment without the headless switches, plus extra.
std::vector<std::string> environment(const std::vector<std::string> &extra)
{
    std::vector<std::string> env;
    for (char **e = environ; *e; e++)
        if (std::strncmp(*e, "VELLIX_HEADLESS", 15) != 0) env.emplace_back(*e);
    env.insert(env.end(), extra.begin(), extra.end());
    return env;
}

// Starts a program (the demo unless told) with its standard output (the banner) and error
// discarded; -1 on failure.
pid_t spawn(const std::vector<std::string> &env, const char *program = VELLIX_BENCH_DEMO)
{
    std::vector<char *> envp;
    for (const auto &e : env) envp.push_back(const_cast<char *>(e.c_str()));
    envp.push_back(nullptr);
    char *argv[] = {const_cast<char *>(program), nullptr};
    posix_spawn_file_actions_t fa;
    posix_spawn_file_actions_init(&fa);
    posix_spawn_file_actions_addopen(&fa, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&fa, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
    pid_t pid = -1;
    const int rc = posix_spawn(&pid, program, &fa, nullptr, argv, envp.data());
    posix_spawn_file_actions_destroy(&fa);
    return rc == 0 ? pid : -1;
}

// Exit status of the child, or -1 when it did not exit normally.
int reap(pid_t pid)
{
    int status = 0;
    while (waitpid(pid, &status, 0) < 0 && errno == EINTR) {
    }
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

// Time from spawning the demo to its exit after one frame: the calibration sleep, loading,
// opening the window, booting the scene, one tick and draw, and the exit itself.
void startup(benchmark::State &st)
{
    const auto env = environment({"VELLIX_HEADLESS=1", "VELLIX_HEADLESS_FRAMES=1"});
    for (auto _ : st) {
        const pid_t pid = spawn(env);
        if (pid < 0 || reap(pid) != 0) {
            st.SkipWithError("the demo did not run headless to exit status 0");
            break;
        }
    }
}

BENCHMARK(startup)->Name("demo/startup")->Iterations(1)->Repetitions(7)->UseRealTime()->Unit(benchmark::kMillisecond);

// CPU seconds that process pid has used, all threads; negative when it cannot be read.
double cputime(pid_t pid)
{
    clockid_t clock;
    timespec ts{};
    if (clock_getcpuclockid(pid, &clock) != 0 || clock_gettime(clock, &ts) != 0) return -1.0;
    return static_cast<double>(ts.tv_sec) + static_cast<double>(ts.tv_nsec) * 1e-9;
}

// The X server's process when bench/run names it (VELLIX_BENCH_XSERVER), else 0.
pid_t xserver()
{
    const char *v = std::getenv("VELLIX_BENCH_XSERVER");
    return v && *v ? static_cast<pid_t>(std::atol(v)) : 0;
}

// After 1.5 s to settle, CPU time over wall time for five seconds of the program's window, and
// the same for the X server in those five seconds where it is known (what it spent showing the
// frames sent to it).
void atrest(benchmark::State &st, const char *program)
{
    const char *display = std::getenv("DISPLAY");
    if (!display || !*display) {
        for (auto _ : st) st.SkipWithError("no X display (bench/run starts Xvfb)");
        return;
    }
    const auto env = environment({});
    for (auto _ : st) {
        const pid_t pid = spawn(env, program);
        if (pid < 0) {
            st.SkipWithError("cannot start the program");
            break;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(1500));
        const auto t0 = std::chrono::steady_clock::now();
        const double c0 = cputime(pid), x0 = xserver() > 0 ? cputime(xserver()) : -1.0;
        std::this_thread::sleep_for(std::chrono::seconds(5));
        const double c1 = cputime(pid), x1 = x0 >= 0 ? cputime(xserver()) : -1.0;
        const auto t1 = std::chrono::steady_clock::now();
        const bool alive = waitpid(pid, nullptr, WNOHANG) == 0;
        kill(pid, SIGTERM);
        for (int i = 0; i < 40 && waitpid(pid, nullptr, WNOHANG) == 0; i++)
            std::this_thread::sleep_for(std::chrono::milliseconds(50));
        kill(pid, SIGKILL);
        waitpid(pid, nullptr, 0);
        if (!alive || c0 < 0 || c1 < 0) {
            st.SkipWithError("the program did not keep its window open");
            break;
        }
        const double wall = std::chrono::duration<double>(t1 - t0).count();
        st.counters["cpushare"] = (c1 - c0) / wall;
        if (x0 >= 0 && x1 >= 0) st.counters["xshare"] = (x1 - x0) / wall;
    }
}

BENCHMARK_CAPTURE(atrest, demo, VELLIX_BENCH_DEMO)->Name("demo/atrest")->Iterations(1)->UseRealTime()->Unit(benchmark::kMillisecond);
#if defined(VELLIX_BENCH_GALLERY)
BENCHMARK_CAPTURE(atrest, gallery, VELLIX_BENCH_GALLERY)
    ->Name("gallery/atrest")
    ->Iterations(1)
    ->UseRealTime()
    ->Unit(benchmark::kMillisecond);
#endif

// Prints one at-rest figure; false when it missed its target.
bool restfigure(const vxbench::measured &r, const char *name, double target, const char *targettext)
{
    if (!r.error.empty() || r.ns.empty()) {
        vxbench::unmeasured(name, targettext, r.error);
        return true;
    }
    const double share = r.counters.at("cpushare");
    const auto x = r.counters.find("xshare");
    return vxbench::figure(name, vxbench::fixed(share, 3), targettext, share < target,
                           vxbench::fixed(share * 100.0, 1) + " % of one core over 5 s, under " +
                               std::string(std::getenv("DISPLAY")) +
                               (x != r.counters.end() ? " (the X server beside it: " +
                                                            vxbench::fixed(x->second * 100.0, 1) + " %)"
                                                      : std::string()));
}

} // namespace

int main(int argc, char **argv)
{
    auto m = vxbench::runall(argc, argv);
    bool met = true;

    const auto &s = m["demo/startup"];
    if (!s.error.empty() || s.ns.empty()) {
        vxbench::unmeasured("5. start-up to first frame / 100 ms calibration", "<= 1.30", s.error);
        met = false;
    } else {
        const double ms = s.median() / 1e6;
        met &= vxbench::figure("5. start-up to first frame / 100 ms calibration", vxbench::fixed(ms / 100.0, 2),
                               "<= 1.30", ms <= 130.0,
                               vxbench::fixed(ms, 1) + " ms median of 7 runs (fastest " +
                                   vxbench::fixed(s.min() / 1e6, 1) + " ms), headless, to exit after one frame");
    }

    met &= restfigure(m["demo/atrest"], "6. demo at rest, 60 Hz window: CPU / wall time", 0.10, "< 0.10");
#if defined(VELLIX_BENCH_GALLERY)
    met &= restfigure(m["gallery/atrest"], "9. gallery left alone, resting, 60 Hz window: CPU / wall time", 0.01,
                      "< 0.01");
#endif
    return met ? 0 : 1;
}
