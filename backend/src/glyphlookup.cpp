// Which glyph of a font draws a code point. raylib searches the glyph array for every character;
// here each array gets a table, made on its first use, so that measuring, drawing and
// GetGlyphIndex find a glyph in constant time with raylib's answers.
//
// A Font is a plain struct that programs copy by value, so tables are keyed by the glyph array
// itself (its address and count), never by a Font. The backend drops a table when it frees the
// array (UnloadFont, UnloadFontData). An array that a program owns may be freed or rewritten
// behind the backend's back: each lookup checks the array's first, middle and last code points,
// and that the glyph found still has the code point asked for, and a table that fails either
// test is made again.
#include "internal.hpp"

#include <cstdint>
#include <memory>
#include <new>
#include <vector>

namespace {

constexpr int DIRECT = 256;          // code points below have a slot each: Latin-1, all of ASCII
constexpr int FEWGLYPHS = 8;         // a search of so few beats any table
constexpr std::size_t MAXTABLES = 32; // beyond, the least recently used table goes

// raylib's search: the first glyph with the code point; otherwise its last '?', or glyph 0.
int search(const GlyphInfo *glyphs, int count, int cp)
{
    int fallback = 0;
    for (int i = 0; i < count; i++) {
        if (glyphs[i].value == cp) return i;
        if (glyphs[i].value == '?') fallback = i;
    }
    return fallback;
}

struct lookup {
    const GlyphInfo *glyphs = nullptr;
    int count = 0;
    int first = 0, middle = 0, last = 0; // the code points the table was made with, at 0, count/2, count-1
    int fallback = 0;
    std::int32_t direct[DIRECT];         // glyph index, -1 where the font has none
    struct slot {
        int cp;
        std::int32_t index;              // -1: empty
    };
    std::vector<slot> slots;             // open addressing for code points from DIRECT on
    unsigned shift = 32;                 // of the multiplicative hash, for slots.size() a power of two
    unsigned long long used = 0;

    static unsigned hash(int cp, unsigned shift)
    {
        return shift >= 32 ? 0u : (static_cast<std::uint32_t>(cp) * 2654435761u) >> shift;
    }

    bool matches(const GlyphInfo *g, int n) const
    {
        return g == glyphs && n == count && g[0].value == first && g[n / 2].value == middle && g[n - 1].value == last;
    }

    void make(const GlyphInfo *g, int n)
    {
        glyphs = g;
        count = n;
        first = g[0].value;
        middle = g[n / 2].value;
        last = g[n - 1].value;
        fallback = 0;
        for (std::int32_t &d : direct) d = -1;
        int high = 0;
        for (int i = 0; i < n; i++) {
            if (g[i].value == '?') fallback = i;
            if (static_cast<unsigned>(g[i].value) >= unsigned(DIRECT)) high++;
        }
        std::size_t size = 1;
        unsigned bits = 0;
        while (size < 2 * static_cast<std::size_t>(high)) {
            size *= 2;
            bits++;
        }
        shift = 32 - bits;
        slots.assign(high ? size : 0, slot{0, -1});
        for (int i = 0; i < n; i++) {
            const int cp = g[i].value;
            if (static_cast<unsigned>(cp) < unsigned(DIRECT)) {
                if (direct[cp] < 0) direct[cp] = i;   // the first one, as raylib's search finds it
                continue;
            }
            const std::size_t mask = slots.size() - 1;
            for (std::size_t s = hash(cp, shift);; s = (s + 1) & mask) {
                if (slots[s].index < 0) {
                    slots[s] = slot{cp, i};
                    break;
                }
                if (slots[s].cp == cp) break;
            }
        }
    }

    // The glyph of cp; -1 for a code point the font lacks.
    int find(int cp) const
    {
        if (static_cast<unsigned>(cp) < unsigned(DIRECT)) return direct[cp];
        if (slots.empty()) return -1;
        const std::size_t mask = slots.size() - 1;
        for (std::size_t s = hash(cp, shift);; s = (s + 1) & mask) {
            if (slots[s].index < 0) return -1;
            if (slots[s].cp == cp) return slots[s].index;
        }
    }
};

std::vector<std::unique_ptr<lookup>> tables;
lookup *recent = nullptr;
unsigned long long uses = 0;

// The table of an array, made or made again as needed; null when none can be had.
lookup *tablefor(const GlyphInfo *glyphs, int count)
{
    if (recent && recent->matches(glyphs, count)) return recent;
    lookup *t = nullptr;
    for (auto &e : tables)
        if (e->glyphs == glyphs) t = e.get();
    try {
        if (!t) {
            if (tables.size() >= MAXTABLES) {
                auto oldest = tables.begin();
                for (auto it = tables.begin(); it != tables.end(); ++it)
                    if ((*it)->used < (*oldest)->used) oldest = it;
                if (recent == oldest->get()) recent = nullptr;
                tables.erase(oldest);
            }
            tables.push_back(std::make_unique<lookup>());
            t = tables.back().get();
            t->make(glyphs, count);
        } else if (!t->matches(glyphs, count)) {
            t->make(glyphs, count);
        }
    } catch (const std::bad_alloc &) {
        vxb::forgetglyphs(glyphs);
        return nullptr;
    }
    t->used = ++uses;
    recent = t;
    return t;
}

// Everything but a hit in the table of the last lookup's array.
__attribute__((noinline)) int slowindex(const Font &font, int cp)
{
    if (!font.glyphs || font.glyphCount <= 0) return 0;
    if (font.glyphCount <= FEWGLYPHS) return search(font.glyphs, font.glyphCount, cp);
    lookup *t = tablefor(font.glyphs, font.glyphCount);
    if (!t) return search(font.glyphs, font.glyphCount, cp);
    int k = t->find(cp);
    if (k >= 0 && font.glyphs[k].value != cp) {
        // The array was rewritten in place since the table was made.
        try {
            t->make(font.glyphs, font.glyphCount);
        } catch (const std::bad_alloc &) {
            vxb::forgetglyphs(font.glyphs);
            return search(font.glyphs, font.glyphCount, cp);
        }
        k = t->find(cp);
    }
    return k >= 0 ? k : t->fallback;
}

} // namespace

namespace vxb {

int glyphindex(const Font &font, int cp)
{
    // The common case, the array of the last lookup, in a few loads and no call.
    if (recent && recent->matches(font.glyphs, font.glyphCount)) {
        const int k = recent->find(cp);
        if (k < 0) return recent->fallback;
        if (font.glyphs[k].value == cp) return k;
    }
    return slowindex(font, cp);
}

void forgetglyphs(const GlyphInfo *glyphs)
{
    if (!glyphs) return;
    for (auto it = tables.begin(); it != tables.end(); ++it) {
        if ((*it)->glyphs != glyphs) continue;
        if (recent == it->get()) recent = nullptr;
        tables.erase(it);
        return;
    }
}

} // namespace vxb
