// Random values as raylib 5.5 draws them: xoshiro128** seeded through SplitMix64, so that a
// seed gives the same numbers here as there.
#include "internal.hpp"

#include <cstdint>
#include <cstdlib>
#include <ctime>

namespace {

std::uint64_t splitstate = 0xAABBCCDDu;
std::uint32_t state[4] = {0x96ea83c1u, 0x218b21e5u, 0xaa91febdu, 0x976414d4u};

std::uint64_t splitmix()
{
    std::uint64_t z = (splitstate += 0x9e3779b97f4a7c15ull);
    z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9ull;
    z = (z ^ (z >> 27)) * 0x94d049bb133111ebull;
    return z ^ (z >> 31);
}

std::uint32_t rotl(std::uint32_t x, int k) { return (x << k) | (x >> (32 - k)); }

std::uint32_t next()
{
    const std::uint32_t result = rotl(state[1] * 5, 7) * 9;
    const std::uint32_t t = state[1] << 9;
    state[2] ^= state[0];
    state[3] ^= state[1];
    state[1] ^= state[2];
    state[0] ^= state[3];
    state[2] ^= t;
    state[3] = rotl(state[3], 11);
    return result;
}

// A value in [min, max], both included, min <= max. raylib takes the remainder of the span; the
// span is computed without overflow here, and the whole int range takes the raw value.
int draw(int min, int max)
{
    const std::uint64_t span = static_cast<std::uint64_t>(static_cast<std::int64_t>(max) - min) + 1;
    const std::uint32_t r = next();
    const std::uint64_t v = span > 0xFFFFFFFFull ? r : r % span;
    return static_cast<int>(static_cast<std::int64_t>(min) + static_cast<std::int64_t>(v));
}

} // namespace

namespace vxb {

// raylib seeds from the clock when a window opens; headless runs repeat themselves instead.
void seedrandom(bool headless) { SetRandomSeed(headless ? 0u : static_cast<unsigned int>(std::time(nullptr))); }

} // namespace vxb

// Each state word takes half of a fresh SplitMix64 output, low and high halves alternately.
void SetRandomSeed(unsigned int seed)
{
    splitstate = seed;
    state[0] = static_cast<std::uint32_t>(splitmix() & 0xffffffffu);
    state[1] = static_cast<std::uint32_t>(splitmix() >> 32);
    state[2] = static_cast<std::uint32_t>(splitmix() & 0xffffffffu);
    state[3] = static_cast<std::uint32_t>(splitmix() >> 32);
}

int GetRandomValue(int min, int max)
{
    if (min > max) {
        int t = min;
        min = max;
        max = t;
    }
    return draw(min, max);
}

// count distinct values of [min, max] in the order drawn; NULL when the range holds fewer.
int *LoadRandomSequence(unsigned int count, int min, int max)
{
    if (min > max) {
        int t = min;
        min = max;
        max = t;
    }
    const std::uint64_t span = static_cast<std::uint64_t>(static_cast<std::int64_t>(max) - min) + 1;
    if (count > span) {
        TraceLog(LOG_WARNING, "Sequence count required is greater than range provided");
        return nullptr;
    }
    int *values = static_cast<int *>(std::calloc(count ? count : 1, sizeof(int)));
    if (!values) return nullptr;
    for (unsigned int i = 0; i < count;) {
        const int v = draw(min, max);
        bool seen = false;
        for (unsigned int j = 0; j < i && !seen; j++) seen = values[j] == v;
        if (!seen) values[i++] = v;
    }
    return values;
}

void UnloadRandomSequence(int *sequence) { std::free(sequence); }
