// An editor's text with its caret and selection marked, for readable expectations:
// '|' is the caret and '[' the anchor where it differs, so "a[bc|" has "bc" selected.
#ifndef VELLIX_TESTS_MARKED_HPP
#define VELLIX_TESTS_MARKED_HPP

#include <vellix/scenes/twod/editor.hpp>

#include <algorithm>
#include <string>

inline std::string marked(const vellix::nodes::twod::editor &e)
{
    std::string s = e.value();
    const std::size_t c = e.caret(), a = e.anchor();
    if (a != c) {
        s.insert(std::max(a, c), c > a ? "|" : "[");
        s.insert(std::min(a, c), c > a ? "[" : "|");
    } else {
        s.insert(c, "|");
    }
    return s;
}

#endif
