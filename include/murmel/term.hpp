// murmel/term.hpp - a small coloured, level-filtered log on standard output
//
// Header only. Each function formats one line printf-style and writes it with a single vfprintf
// to stdout: colour prefix, the text, then the reset sequence and a newline. Whether a kind of
// line is written depends on murmel::level.value:
//
//     below 0: fatal          3: ... plus message
//           0: error, fatal   4: all six, echo included
//           1: plus warning   5 or more: all but echo
//           2: plus success
//
// The application defines the level exactly once, with its starting value, in one of its own
// sources (a library built on this header needs that definition from the application):
//
//     murmel::ErrorLevel murmel::level(6);
//
// raylib.h defines YELLOW and GREEN as colour macros. This header works whether it is included
// before or after <raylib.h>: it saves those macros, defines its own names and restores them.
// Code that names murmel::YELLOW or murmel::GREEN after <raylib.h> would expand raylib's macro,
// so it writes the use inside the same kind of region:
//
//     #pragma push_macro("GREEN")
//     #undef GREEN
//     std::fputs(murmel::GREEN, stdout);
//     #pragma pop_macro("GREEN")
//
// Nothing here is thread-safe; the log belongs to the thread that runs the program.

#ifndef MURMEL_TERM_HPP
#define MURMEL_TERM_HPP

#include <cstdarg>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#pragma push_macro("GREEN")
#pragma push_macro("YELLOW")
#pragma push_macro("BGRED")
#pragma push_macro("BOLDRED")
#pragma push_macro("BOLDWHITE")
#undef GREEN
#undef YELLOW
#undef BGRED
#undef BOLDRED
#undef BOLDWHITE

namespace murmel {

// The filter that every line-writing function reads.
struct ErrorLevel {
    int value;

    constexpr ErrorLevel(int v) noexcept : value(v) {}   // constexpr: the level is set before any static initialiser logs
    constexpr void setvalue(int v) noexcept { value = v; }
};

// Defined by the application, exactly once.
extern ErrorLevel level;

// ANSI sequences that start a line's colour.
inline constexpr const char *GREEN = "\033[32m";               // green text
inline constexpr const char *YELLOW = "\033[33m";              // yellow text
inline constexpr const char *BGRED = "\033[41m";               // red background
inline constexpr const char *BOLDRED = "\033[1m\033[31m";      // bold, red text
inline constexpr const char *BOLDWHITE = "\033[1m\033[37m";    // bold, white text

namespace detail {

inline constexpr const char *RESET = "\033[0m\n";   // resets every attribute, then ends the line

// Joins prefix, info and suffix into one format and hands it with the caller's arguments to one
// vfprintf, so a line reaches stdout in one piece. Prefixes and suffixes hold no conversions.
// Ordinary lines fit the stack buffer; only a very long format goes to the heap.
inline void writeline(const char *pre1, const char *pre2, const char *info, const char *suffix,
                      std::va_list args) noexcept
{
    const std::size_t n1 = std::strlen(pre1), n2 = std::strlen(pre2);
    const std::size_t ni = std::strlen(info), ns = std::strlen(suffix);
    const std::size_t n = n1 + n2 + ni + ns + 1;

    char local[512];
    char *format = n <= sizeof local ? local : static_cast<char *>(std::malloc(n));
    if (format == nullptr) {
        // Out of memory: the line still goes out, in pieces, rather than not at all.
        std::fputs(pre1, stdout);
        std::fputs(pre2, stdout);
        std::vfprintf(stdout, info, args);
        std::fputs(suffix, stdout);
        return;
    }
    char *p = format;
    std::memcpy(p, pre1, n1); p += n1;
    std::memcpy(p, pre2, n2); p += n2;
    std::memcpy(p, info, ni); p += ni;
    std::memcpy(p, suffix, ns); p += ns;
    *p = '\0';

    std::vfprintf(stdout, format, args);

    if (format != local) std::free(format);
}

} // namespace detail

// Plain line for the engine's own diagnostics; written only at level exactly 4.
[[gnu::format(printf, 1, 2)]] inline void echo(const char *info, ...) noexcept
{
    if (level.value != 4) return;
    std::va_list args;
    va_start(args, info);
    detail::writeline("", "", info, "\n", args);
    va_end(args);
}

// Yellow line; written at levels above 0.
[[gnu::format(printf, 1, 2)]] inline void warning(const char *info, ...) noexcept
{
    if (level.value <= 0) return;
    std::va_list args;
    va_start(args, info);
    detail::writeline(YELLOW, "", info, detail::RESET, args);
    va_end(args);
}

// Bold red line, on stdout like the others; written at level 0 and above.
[[gnu::format(printf, 1, 2)]] inline void error(const char *info, ...) noexcept
{
    if (level.value < 0) return;
    std::va_list args;
    va_start(args, info);
    detail::writeline(BOLDRED, "", info, detail::RESET, args);
    va_end(args);
}

// Green line; written at level 2 and above.
[[gnu::format(printf, 1, 2)]] inline void success(const char *info, ...) noexcept
{
    if (level.value < 2) return;
    std::va_list args;
    va_start(args, info);
    detail::writeline(GREEN, "", info, detail::RESET, args);
    va_end(args);
}

// Bold white line; written at level 3 and above.
[[gnu::format(printf, 1, 2)]] inline void message(const char *info, ...) noexcept
{
    if (level.value < 3) return;
    std::va_list args;
    va_start(args, info);
    detail::writeline(BOLDWHITE, "", info, detail::RESET, args);
    va_end(args);
}

// Bold white on red; always written. It does not end the program.
[[gnu::format(printf, 1, 2)]] inline void fatal(const char *info, ...) noexcept
{
    std::va_list args;
    va_start(args, info);
    detail::writeline(BOLDWHITE, BGRED, info, detail::RESET, args);
    va_end(args);
}

// The start-up banner: one line of each kind at level 6 (so the echo with game and version is
// filtered out and five lines appear), whatever the level was; the level is restored afterwards.
inline void startup(const char *game, const char *version) noexcept
{
    const int saved = level.value;
    level.value = 6;
    echo("%s %s", game, version);
    warning("be warned that");
    error("ERRORS MIGHT OCCUR!!!");
    success("but dont worry");
    message("this is not an error");
    fatal("I SWEAR");
    level.value = saved;
}

} // namespace murmel

#pragma pop_macro("BOLDWHITE")
#pragma pop_macro("BOLDRED")
#pragma pop_macro("BGRED")
#pragma pop_macro("YELLOW")
#pragma pop_macro("GREEN")

#endif // MURMEL_TERM_HPP
