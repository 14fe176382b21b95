// The counting allocator, the headless window, the GIF writer and the reporting of figures.
#include "bench.hpp"

#include <raylib.h>
#include <vellix/harness.hpp>
#include <murmel/term.hpp>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <execinfo.h>
#include <unistd.h>

// Every benchmark links the engine, whose scene logs through the level that the application
// defines; the demo's value.
murmel::ErrorLevel murmel::level(6);

//------------------------------------------------------------------------------------
// Counting allocator. glibc lets a program replace malloc and its family; the replacements count
// and hand on to glibc's own allocator, so memory from either side may be freed by the other.
// operator new allocates through malloc, so it is counted here too.
//------------------------------------------------------------------------------------
extern "C" {
void *__libc_malloc(std::size_t);
void *__libc_calloc(std::size_t, std::size_t);
void *__libc_realloc(void *, std::size_t);
void *__libc_memalign(std::size_t, std::size_t);
void __libc_free(void *);
}

namespace {

constexpr int MAXTRACES = 8;
constexpr int TRACEDEPTH = 24;

// Plain thread_locals with constant initialisers: reading them needs no allocation, so the
// allocator itself may use them.
thread_local bool counting = false;
thread_local int guarded = 0;
thread_local bool tracing = false;

std::uint64_t ownallocs = 0;
std::uint64_t guardedallocs = 0;
void *traces[MAXTRACES][TRACEDEPTH];
int tracelength[MAXTRACES];
int tracecount = 0;
int tracewanted = 0;

void note() noexcept
{
    if (!counting || tracing) return;
    if (guarded > 0) {
        guardedallocs++;
        return;
    }
    ownallocs++;
    if (tracecount < tracewanted) {
        tracing = true;   // backtrace may allocate on its first use; that is not the caller's
        tracelength[tracecount] = backtrace(traces[tracecount], TRACEDEPTH);
        tracecount++;
        tracing = false;
    }
}

} // namespace

extern "C" {

void *malloc(std::size_t n)
{
    note();
    return __libc_malloc(n);
}

void *calloc(std::size_t count, std::size_t n)
{
    note();
    return __libc_calloc(count, n);
}

void *realloc(void *p, std::size_t n)
{
    note();
    return __libc_realloc(p, n);
}

void *memalign(std::size_t alignment, std::size_t n)
{
    note();
    return __libc_memalign(alignment, n);
}

void *aligned_alloc(std::size_t alignment, std::size_t n)
{
    note();
    return __libc_memalign(alignment, n);
}

int posix_memalign(void **out, std::size_t alignment, std::size_t n)
{
    if (alignment < sizeof(void *) || (alignment & (alignment - 1)) != 0) return EINVAL;
    note();
    void *p = __libc_memalign(alignment, n);
    if (!p) return ENOMEM;
    *out = p;
    return 0;
}

void free(void *p)
{
    __libc_free(p);
}

} // extern "C"

namespace vxbench {

void countallocations(bool on)
{
    if (on) {
        ownallocs = 0;
        guardedallocs = 0;
        tracecount = 0;
    }
    counting = on;
}

allocations counted()
{
    return {ownallocs, guardedallocs};
}

void keeptraces(int n)
{
    // The first backtrace loads the unwinder, which allocates: done here, not while counting.
    void *warm[2];
    backtrace(warm, 2);
    tracewanted = std::clamp(n, 0, MAXTRACES);
}

void printtraces()
{
    for (int i = 0; i < tracecount; i++) {
        std::fprintf(stderr, "allocation %d, call stack (addr2line -Cfipe <binary> <address>):\n", i + 1);
        std::fflush(stderr);
        backtrace_symbols_fd(traces[i], tracelength[i], STDERR_FILENO);
    }
}

guard::guard() noexcept { guarded++; }
guard::~guard() { guarded--; }

//------------------------------------------------------------------------------------
// Window
//------------------------------------------------------------------------------------
void openheadless()
{
    vellix::harness::setheadless(true);
    vellix::harness::setpacing(false);
    vellix::harness::setrecording(false);
    vellix::harness::setrasterise(true);
    SetTraceLogLevel(LOG_WARNING);   // the backend's INFO lines would interleave with the tables
    InitWindow(500, 500, "vellix bench");
}

//------------------------------------------------------------------------------------
// GIF writer: 8-colour global palette, one solid frame after another. The LZW stream sends a
// clear code before every fourth literal, so the code width never grows past its first size and
// no string table is needed.
//------------------------------------------------------------------------------------
bool writegif(const std::string &path, int width, int height, int frames, int delaycs)
{
    std::vector<unsigned char> out;
    auto put16 = [&](int v) {
        out.push_back(static_cast<unsigned char>(v & 0xff));
        out.push_back(static_cast<unsigned char>((v >> 8) & 0xff));
    };
    auto putstr = [&](const char *s) {
        while (*s) out.push_back(static_cast<unsigned char>(*s++));
    };

    putstr("GIF89a");
    put16(width);
    put16(height);
    out.insert(out.end(), {0xF2, 0x00, 0x00});   // global table of 8 colours
    const unsigned char palette[8][3] = {{0, 0, 0},     {255, 0, 0},   {0, 255, 0},   {0, 0, 255},
                                         {255, 255, 0}, {255, 0, 255}, {0, 255, 255}, {255, 255, 255}};
    for (const auto &rgb : palette) out.insert(out.end(), rgb, rgb + 3);
    out.insert(out.end(), {0x21, 0xFF, 0x0B});
    putstr("NETSCAPE2.0");
    out.insert(out.end(), {0x03, 0x01, 0x00, 0x00, 0x00});

    constexpr int MINCODE = 3, CLEAR = 1 << MINCODE, END = CLEAR + 1, WIDTH = MINCODE + 1;
    for (int f = 0; f < frames; f++) {
        out.insert(out.end(), {0x21, 0xF9, 0x04, 0x04});   // graphic control: leave the frame in place
        put16(delaycs);
        out.insert(out.end(), {0x00, 0x00});
        out.push_back(0x2C);
        put16(0);
        put16(0);
        put16(width);
        put16(height);
        out.push_back(0x00);
        out.push_back(MINCODE);

        std::vector<unsigned char> data;
        std::uint32_t bits = 0;
        int nbits = 0;
        auto code = [&](int c) {
            bits |= static_cast<std::uint32_t>(c) << nbits;
            nbits += WIDTH;
            while (nbits >= 8) {
                data.push_back(static_cast<unsigned char>(bits & 0xff));
                bits >>= 8;
                nbits -= 8;
            }
        };
        const int colour = f % 8;
        for (int i = 0; i < width * height; i++) {
            if (i % 4 == 0) code(CLEAR);
            code(colour);
        }
        code(END);
        if (nbits > 0) data.push_back(static_cast<unsigned char>(bits & 0xff));
        for (std::size_t at = 0; at < data.size(); at += 255) {
            const std::size_t n = std::min<std::size_t>(255, data.size() - at);
            out.push_back(static_cast<unsigned char>(n));
            out.insert(out.end(), data.begin() + static_cast<long>(at), data.begin() + static_cast<long>(at + n));
        }
        out.push_back(0x00);
    }
    out.push_back(0x3B);

    std::FILE *f = std::fopen(path.c_str(), "wb");
    if (!f) return false;
    const bool ok = std::fwrite(out.data(), 1, out.size(), f) == out.size();
    return std::fclose(f) == 0 && ok;
}

//------------------------------------------------------------------------------------
// Running and reporting
//------------------------------------------------------------------------------------
double measured::median() const
{
    if (ns.empty()) return 0.0;
    std::vector<double> v = ns;
    std::sort(v.begin(), v.end());
    const std::size_t n = v.size();
    return n % 2 ? v[n / 2] : (v[n / 2 - 1] + v[n / 2]) / 2.0;
}

double measured::min() const
{
    return ns.empty() ? 0.0 : *std::min_element(ns.begin(), ns.end());
}

namespace {

// Shows what the console reporter shows (aggregates only for repeated benchmarks) and keeps
// every repetition for the ratios.
class collector : public benchmark::ConsoleReporter {
public:
    // Coloured only on a terminal: a reporter handed in does not follow --benchmark_color.
    explicit collector(std::map<std::string, measured> &out)
        : ConsoleReporter(isatty(STDOUT_FILENO) ? OutputOptions(OO_Tabular | OO_Color) : OO_Tabular), out(out)
    {
    }

    void ReportRuns(const std::vector<Run> &runs) override
    {
        std::vector<Run> shown;
        for (const Run &r : runs) {
            if (r.run_type == Run::RT_Iteration) {
                std::string key = r.run_name.function_name;
                if (!r.run_name.args.empty()) key += "/" + r.run_name.args;
                measured &m = out[key];
                if (r.error_occurred) {
                    m.error = r.error_message;
                } else {
                    m.ns.push_back(r.real_accumulated_time / static_cast<double>(r.iterations) * 1e9);
                    m.counters.clear();
                    for (const auto &[name, c] : r.counters) m.counters[name] = c.value;
                }
                if (r.repetitions <= 1) shown.push_back(r);
            } else {
                shown.push_back(r);
            }
        }
        if (!shown.empty()) ConsoleReporter::ReportRuns(shown);
    }

private:
    std::map<std::string, measured> &out;
};

} // namespace

std::map<std::string, measured> runall(int argc, char **argv)
{
    // Repetitions of different benchmarks take turns in random order, so that a slow spell of
    // the machine falls on both sides of a ratio. Arguments given on the command line come later
    // and win.
    std::vector<char *> args(argv, argv + argc);
    static char interleave[] = "--benchmark_enable_random_interleaving=true";
    args.insert(args.begin() + 1, interleave);
    int n = static_cast<int>(args.size());
    args.push_back(nullptr);
    benchmark::Initialize(&n, args.data());
    std::map<std::string, measured> out;
    collector c(out);
    benchmark::RunSpecifiedBenchmarks(&c);
    benchmark::Shutdown();
    std::fflush(stdout);
    return out;
}

std::string fixed(double v, int decimals)
{
    char buf[64];
    std::snprintf(buf, sizeof buf, "%.*f", decimals, v);
    return buf;
}

bool figure(const std::string &name, const std::string &value, const std::string &target, bool met,
            const std::string &detail)
{
    std::printf("FIGURE|%s|%s|%s|%s|%s\n", name.c_str(), value.c_str(), target.c_str(), met ? "met" : "MISSED",
                detail.c_str());
    std::fflush(stdout);
    return met;
}

void unmeasured(const std::string &name, const std::string &target, const std::string &why)
{
    std::printf("FIGURE|%s|-|%s|not measured|%s\n", name.c_str(), target.c_str(), why.c_str());
    std::fflush(stdout);
}

} // namespace vxbench
