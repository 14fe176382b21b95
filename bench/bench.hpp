// Shared pieces of the benchmark executables: a counting allocator, a headless window, a tiny
// GIF writer, and the figure lines that bench/run gathers into its table.
//
// Every figure is a ratio (or a count) measured side by side in one run, so that it holds on a
// noisy machine; absolute times are printed beside it only as context.
#ifndef VELLIX_BENCH_BENCH_HPP
#define VELLIX_BENCH_BENCH_HPP

#include <benchmark/benchmark.h>

#include <cstdint>
#include <map>
#include <string>
#include <vector>

namespace vxbench {

//------------------------------------------------------------------------------------
// Counting allocator: malloc, calloc, realloc and operator new are counted on the thread that
// turned counting on, while it is on. Allocations made inside a guarded region (a call into the
// backend, see alloc.cpp) are counted apart, so that the engine's own stand alone.
//------------------------------------------------------------------------------------
struct allocations {
    std::uint64_t own = 0;        // outside any guarded region
    std::uint64_t guarded = 0;    // inside a guarded region (the backend's)
};
void countallocations(bool on);   // start (after a reset) or stop counting on this thread
allocations counted();            // what was counted since the last countallocations(true)
void keeptraces(int n);           // keep the call stacks of the first n own allocations
void printtraces();               // write the kept call stacks to stderr (addresses for addr2line)

// Marks a call into the backend for as long as it lives; nests.
struct guard {
    guard() noexcept;
    ~guard();
    guard(const guard &) = delete;
    guard &operator=(const guard &) = delete;
};

//------------------------------------------------------------------------------------
// Headless window, 500 by 500, recording off (nothing is kept per call) and pacing off.
//------------------------------------------------------------------------------------
void openheadless();

// Writes an animated GIF of frames x (width by height) pixels, frame i a solid colour of its own,
// each shown delaycs hundredths of a second. Returns false when the file cannot be written.
bool writegif(const std::string &path, int width, int height, int frames, int delaycs);

//------------------------------------------------------------------------------------
// Running and reporting
//------------------------------------------------------------------------------------
// Per-iteration real time of every repetition of one benchmark instance (nanoseconds), and the
// counters of its last repetition.
struct measured {
    std::vector<double> ns;
    std::map<std::string, double> counters;
    std::string error;            // set when the benchmark skipped itself with an error
    double median() const;
    double min() const;
};

// Runs the registered benchmarks (console output as usual, aggregates only where repeated) and
// returns what each instance measured, by name without the repetition suffix, e.g. "scene/engine/1000/0".
std::map<std::string, measured> runall(int argc, char **argv);

// One row of the table: figure, measured ratio or count, target, whether it is met, and the
// absolute values behind it. Printed as "FIGURE|..." for bench/run; returns met.
bool figure(const std::string &name, const std::string &value, const std::string &target, bool met,
            const std::string &detail);
// The same row for a figure that could not be measured.
void unmeasured(const std::string &name, const std::string &target, const std::string &why);

std::string fixed(double v, int decimals);  // v with that many decimals

} // namespace vxbench

#endif
