// Text strings and UTF-8 code points: raylib's string helpers. Those that return a string return
// one of a few static buffers of 1024 bytes, as raylib does, so a result lives until the same
// function is called again (TextFormat rotates four buffers) and is cut to 1023 bytes. Where
// raylib would read or write past a buffer or an argument, these stop at its end instead.
#include "internal.hpp"

#include <cstdarg>
#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace {

constexpr int BUFFERLENGTH = 1024;      // of every static result buffer, terminator included
constexpr int FORMATBUFFERS = 4;        // TextFormat's results live for this many calls
constexpr int SPLITCOUNT = 128;         // TextSplit's most pieces

// The static buffer of one function, cleared: each caller owns its own.
template <int N> char *cleared(char (&buffer)[N])
{
    std::memset(buffer, 0, N);
    return buffer;
}

bool lower(char c) { return c >= 'a' && c <= 'z'; }
bool upper(char c) { return c >= 'A' && c <= 'Z'; }

// Pascal and camel case: every '_' is dropped and the letter after it raised. The first letter
// is raised (Pascal) or lowered (camel).
const char *joinwords(char *buffer, const char *text, bool raisefirst)
{
    if (!text || !text[0]) return buffer;
    char first = text[0];
    if (raisefirst && lower(first)) first = char(first - 32);
    if (!raisefirst && upper(first)) first = char(first + 32);
    buffer[0] = first;
    int out = 1;
    for (int in = 1; text[in] && out < BUFFERLENGTH - 1; in++) {
        if (text[in] != '_') {
            buffer[out++] = text[in];
            continue;
        }
        // A '_' at the end is dropped; one before a character that is no small letter keeps it.
        if (!text[in + 1]) break;
        in++;
        buffer[out++] = lower(text[in]) ? char(text[in] - 32) : text[in];
    }
    return buffer;
}

} // namespace

extern "C" {

//------------------------------------------------------------------------------------
// Strings
//------------------------------------------------------------------------------------
unsigned int TextLength(const char *text)
{
    if (vxb::queryrecording()) vxb::record("TextLength", {text});
    return text ? unsigned(std::strlen(text)) : 0u;
}

const char *TextFormat(const char *text, ...)
{
    if (vxb::queryrecording()) vxb::record("TextFormat", {text});
    static char buffers[FORMATBUFFERS][BUFFERLENGTH];
    static int next = 0;
    char *buffer = cleared(buffers[next]);
    next = (next + 1) % FORMATBUFFERS;
    if (!text) return buffer;
    va_list args;
    va_start(args, text);
    int needed = std::vsnprintf(buffer, BUFFERLENGTH, text, args);
    va_end(args);
    // A cut result ends in "..." to show that it was cut, as raylib marks it.
    if (needed >= BUFFERLENGTH) std::memcpy(buffer + BUFFERLENGTH - 4, "...", 4);
    return buffer;
}

int TextToInteger(const char *text)
{
    if (vxb::queryrecording()) vxb::record("TextToInteger", {text});
    if (!text) return 0;
    bool negative = false;
    if (*text == '+' || *text == '-') negative = *text++ == '-';
    // Unsigned, so that too many digits wrap as two's complement instead of overflowing.
    unsigned int value = 0;
    for (; *text >= '0' && *text <= '9'; text++) value = value * 10u + unsigned(*text - '0');
    return int(negative ? 0u - value : value);
}

float TextToFloat(const char *text)
{
    if (vxb::queryrecording()) vxb::record("TextToFloat", {text});
    if (!text) return 0.0f;
    float sign = 1.0f, value = 0.0f;
    if (*text == '+' || *text == '-') sign = *text++ == '-' ? -1.0f : 1.0f;
    for (; *text >= '0' && *text <= '9'; text++) value = value * 10.0f + float(*text - '0');
    // Only '.' separates the fraction, whatever the locale; no exponent.
    if (*text == '.') {
        float divisor = 10.0f;
        for (text++; *text >= '0' && *text <= '9'; text++) {
            value += float(*text - '0') / divisor;
            divisor *= 10.0f;
        }
    }
    return value * sign;
}

int TextCopy(char *dst, const char *src)
{
    if (vxb::queryrecording()) vxb::record("TextCopy", {src});
    if (!dst || !src) return 0;
    int n = int(std::strlen(src));
    std::memcpy(dst, src, size_t(n) + 1);
    return n;
}

bool TextIsEqual(const char *text1, const char *text2)
{
    if (vxb::queryrecording()) vxb::record("TextIsEqual", {text1, text2});
    return text1 && text2 && std::strcmp(text1, text2) == 0;
}

const char *TextSubtext(const char *text, int position, int length)
{
    if (vxb::queryrecording()) vxb::record("TextSubtext", {text, position, length});
    static char storage[BUFFERLENGTH];
    char *buffer = cleared(storage);
    const int total = text ? int(std::strlen(text)) : 0;
    if (position < 0) position = 0;
    if (position >= total || length <= 0) return buffer;
    if (length > total - position) length = total - position;
    if (length > BUFFERLENGTH - 1) length = BUFFERLENGTH - 1;
    std::memcpy(buffer, text + position, size_t(length));
    return buffer;
}

char *TextReplace(const char *text, const char *replace, const char *by)
{
    if (vxb::queryrecording()) vxb::record("TextReplace", {text, replace, by});
    if (!text || !replace || !by) return nullptr;
    const size_t rlen = std::strlen(replace), blen = std::strlen(by);
    if (rlen == 0) return nullptr;   // an empty pattern would match everywhere
    size_t count = 0;
    for (const char *p = std::strstr(text, replace); p; p = std::strstr(p + rlen, replace)) count++;
    const size_t length = std::strlen(text) - count * rlen + count * blen;
    auto *result = static_cast<char *>(std::malloc(length + 1));
    if (!result) return nullptr;
    char *out = result;
    for (const char *p = std::strstr(text, replace); p; p = std::strstr(text, replace)) {
        std::memcpy(out, text, size_t(p - text));
        out += p - text;
        std::memcpy(out, by, blen);
        out += blen;
        text = p + rlen;
    }
    std::strcpy(out, text);
    return result;
}

char *TextInsert(const char *text, const char *insert, int position)
{
    if (vxb::queryrecording()) vxb::record("TextInsert", {text, insert, position});
    const size_t tlen = text ? std::strlen(text) : 0, ilen = insert ? std::strlen(insert) : 0;
    // A position outside the text inserts at its nearer end.
    const size_t at = position < 0 ? 0 : size_t(position) > tlen ? tlen : size_t(position);
    auto *result = static_cast<char *>(std::malloc(tlen + ilen + 1));
    if (!result) return nullptr;
    if (at) std::memcpy(result, text, at);
    if (ilen) std::memcpy(result + at, insert, ilen);
    if (tlen > at) std::memcpy(result + at + ilen, text + at, tlen - at);
    result[tlen + ilen] = '\0';
    return result;
}

const char *TextJoin(const char **textList, int count, const char *delimiter)
{
    if (vxb::queryrecording()) vxb::record("TextJoin", {count, delimiter});
    static char storage[BUFFERLENGTH];
    char *buffer = cleared(storage);
    if (!textList) return buffer;
    const size_t dlen = delimiter ? std::strlen(delimiter) : 0;
    size_t used = 0;
    for (int i = 0; i < count; i++) {
        const size_t n = textList[i] ? std::strlen(textList[i]) : 0;
        // As raylib: a piece that does not fit is left out, and those after it may still fit.
        if (used + n >= BUFFERLENGTH) continue;
        if (n) std::memcpy(buffer + used, textList[i], n);   // a null piece is empty
        used += n;
        if (dlen && i < count - 1) {
            const size_t d = used + dlen < BUFFERLENGTH ? dlen : BUFFERLENGTH - 1 - used;
            std::memcpy(buffer + used, delimiter, d);
            used += d;
        }
    }
    return buffer;
}

const char **TextSplit(const char *text, char delimiter, int *count)
{
    if (vxb::queryrecording()) vxb::record("TextSplit", {text, int(delimiter)});
    static const char *pieces[SPLITCOUNT];
    static char storage[BUFFERLENGTH];
    char *buffer = cleared(storage);
    pieces[0] = buffer;
    int n = 0;
    if (text) {
        n = 1;
        // As raylib, the copy ends where the 128th piece begins; text past 1023 bytes is cut.
        for (int i = 0; i < BUFFERLENGTH - 1 && text[i] && n < SPLITCOUNT; i++) {
            buffer[i] = text[i];
            if (text[i] != delimiter) continue;
            buffer[i] = '\0';
            pieces[n++] = buffer + i + 1;
        }
    }
    if (count) *count = n;
    return pieces;
}

void TextAppend(char *text, const char *append, int *position)
{
    if (vxb::queryrecording()) vxb::record("TextAppend", {append});
    if (!text || !append || !position) return;
    std::strcpy(text + *position, append);
    *position += int(std::strlen(append));
}

int TextFindIndex(const char *text, const char *find)
{
    if (vxb::queryrecording()) vxb::record("TextFindIndex", {text, find});
    if (!text || !find) return -1;
    const char *p = std::strstr(text, find);
    return p ? int(p - text) : -1;
}

const char *TextToUpper(const char *text)
{
    if (vxb::queryrecording()) vxb::record("TextToUpper", {text});
    static char storage[BUFFERLENGTH];
    char *buffer = cleared(storage);
    for (int i = 0; text && text[i] && i < BUFFERLENGTH - 1; i++)
        buffer[i] = lower(text[i]) ? char(text[i] - 32) : text[i];
    return buffer;
}

const char *TextToLower(const char *text)
{
    if (vxb::queryrecording()) vxb::record("TextToLower", {text});
    static char storage[BUFFERLENGTH];
    char *buffer = cleared(storage);
    for (int i = 0; text && text[i] && i < BUFFERLENGTH - 1; i++)
        buffer[i] = upper(text[i]) ? char(text[i] + 32) : text[i];
    return buffer;
}

const char *TextToPascal(const char *text)
{
    if (vxb::queryrecording()) vxb::record("TextToPascal", {text});
    static char storage[BUFFERLENGTH];
    return joinwords(cleared(storage), text, true);
}

const char *TextToCamel(const char *text)
{
    if (vxb::queryrecording()) vxb::record("TextToCamel", {text});
    static char storage[BUFFERLENGTH];
    return joinwords(cleared(storage), text, false);
}

const char *TextToSnake(const char *text)
{
    if (vxb::queryrecording()) vxb::record("TextToSnake", {text});
    static char storage[BUFFERLENGTH];
    char *buffer = cleared(storage);
    int out = 0;
    for (int in = 0; text && text[in] && out < BUFFERLENGTH - 1; in++) {
        if (!upper(text[in])) {
            buffer[out++] = text[in];
            continue;
        }
        // Every capital but a leading one starts a new word; a capital that no longer fits
        // after its '_' is left out.
        if (out > 0) {
            if (out + 1 >= BUFFERLENGTH - 1) break;
            buffer[out++] = '_';
        }
        buffer[out++] = char(text[in] + 32);
    }
    return buffer;
}

//------------------------------------------------------------------------------------
// UTF-8 code points
//------------------------------------------------------------------------------------
int GetCodepointNext(const char *text, int *codepointSize)
{
    if (vxb::queryrecording()) vxb::record("GetCodepointNext", {text});
    int size = 1;
    const int cp = text ? vxb::nextcodepoint(text, &size) : 0;
    if (codepointSize) *codepointSize = size;
    return cp;
}

int GetCodepoint(const char *text, int *codepointSize)
{
    if (vxb::queryrecording()) vxb::record("GetCodepoint", {text});
    int size = 1;
    const int cp = text ? vxb::strictcodepoint(text, &size) : 0;
    if (codepointSize) *codepointSize = size;
    return cp;
}

int GetCodepointPrevious(const char *text, int *codepointSize)
{
    if (vxb::queryrecording()) vxb::record("GetCodepointPrevious", {});
    if (codepointSize) *codepointSize = 0;
    if (!text) return '?';
    // Back over continuation bytes to the byte that starts the code point; the caller
    // guarantees that one lies before text, as raylib requires.
    const char *p = text;
    do p--;
    while ((static_cast<unsigned char>(*p) & 0xc0) == 0x80);
    int size = 1;
    const int cp = vxb::nextcodepoint(p, &size);
    if (cp != 0 && codepointSize) *codepointSize = size;
    return cp;
}

int GetCodepointCount(const char *text)
{
    if (vxb::queryrecording()) vxb::record("GetCodepointCount", {text});
    int n = 0;
    for (int size = 1; text && *text; text += size, n++) vxb::nextcodepoint(text, &size);
    return n;
}

const char *CodepointToUTF8(int codepoint, int *utf8Size)
{
    if (vxb::queryrecording()) vxb::record("CodepointToUTF8", {codepoint});
    static char utf8[6];
    std::memset(utf8, 0, sizeof utf8);
    const int n = vxb::encodeutf8(codepoint, utf8);
    if (utf8Size) *utf8Size = n;
    return utf8;
}

int *LoadCodepoints(const char *text, int *count)
{
    if (vxb::queryrecording()) vxb::record("LoadCodepoints", {text});
    const size_t length = text ? std::strlen(text) : 0;
    // One code point per byte at most; at least one slot, so that an empty text gets a real
    // allocation that UnloadCodepoints frees like any other.
    auto *cps = static_cast<int *>(std::calloc(length ? length : 1, sizeof(int)));
    int n = 0;
    if (cps)
        for (size_t i = 0, size = 1; i < length; i += size) {
            int s = 1;
            cps[n++] = vxb::nextcodepoint(text + i, &s);
            size = size_t(s);
        }
    if (cps && n > 0)
        if (auto *shrunk = static_cast<int *>(std::realloc(cps, size_t(n) * sizeof(int)))) cps = shrunk;
    if (count) *count = n;
    return cps;
}

void UnloadCodepoints(int *codepoints)
{
    if (vxb::queryrecording()) vxb::record("UnloadCodepoints", {});
    std::free(codepoints);
}

char *LoadUTF8(const int *codepoints, int length)
{
    if (vxb::queryrecording()) vxb::record("LoadUTF8", {length});
    if (length < 0) length = 0;
    auto *text = static_cast<char *>(std::calloc(size_t(length) * 4 + 1, 1));
    if (!text) return nullptr;
    size_t used = 0;
    for (int i = 0; codepoints && i < length; i++) used += size_t(vxb::encodeutf8(codepoints[i], text + used));
    if (auto *shrunk = static_cast<char *>(std::realloc(text, used + 1))) text = shrunk;
    return text;
}

void UnloadUTF8(char *text)
{
    if (vxb::queryrecording()) vxb::record("UnloadUTF8", {});
    std::free(text);
}

} // extern "C"

namespace vxb {

// raylib's fast decoder, used by every text function: a malformed sequence reads as '?' of one
// byte. It never reads past the terminator, since a zero byte is no continuation byte.
int nextcodepoint(const char *s, int *len)
{
    auto p = reinterpret_cast<const unsigned char *>(s);
    auto cont = [](unsigned char c) { return (c & 0xc0) == 0x80; };
    *len = 1;
    if ((p[0] & 0xf8) == 0xf0) {
        if (!cont(p[1]) || !cont(p[2]) || !cont(p[3])) return '?';
        *len = 4;
        return (p[0] & 0x07) << 18 | (p[1] & 0x3f) << 12 | (p[2] & 0x3f) << 6 | (p[3] & 0x3f);
    }
    if ((p[0] & 0xf0) == 0xe0) {
        if (!cont(p[1]) || !cont(p[2])) return '?';
        *len = 3;
        return (p[0] & 0x0f) << 12 | (p[1] & 0x3f) << 6 | (p[2] & 0x3f);
    }
    if ((p[0] & 0xe0) == 0xc0) {
        if (!cont(p[1])) return '?';
        *len = 2;
        return (p[0] & 0x1f) << 6 | (p[1] & 0x3f);
    }
    if (p[0] < 0x80) return p[0];
    return '?';
}

// GetCodepoint's decoder, which checks what the fast one does not: overlong forms, surrogates
// and code points past U+10FFFF read as '?', and a sequence broken after its first byte is
// skipped up to the byte that broke it (but never past a terminator).
int strictcodepoint(const char *s, int *len)
{
    auto p = reinterpret_cast<const unsigned char *>(s);
    auto cont = [](unsigned char c) { return (c >> 6) == 2; };
    *len = 1;
    const unsigned char b = p[0];
    if (b <= 0x7f) return b;
    if ((b & 0xe0) == 0xc0) {
        if (!cont(p[1])) {
            *len = p[1] ? 2 : 1;
            return '?';
        }
        if (b < 0xc2) return '?';   // overlong: only its first byte is taken
        *len = 2;
        return (b & 0x1f) << 6 | (p[1] & 0x3f);
    }
    if ((b & 0xf0) == 0xe0) {
        if (!cont(p[1])) { *len = p[1] ? 2 : 1; return '?'; }
        if (!cont(p[2])) { *len = p[2] ? 3 : 2; return '?'; }
        if ((b == 0xe0 && p[1] < 0xa0) || (b == 0xed && p[1] > 0x9f)) { *len = 2; return '?'; }
        *len = 3;
        return (b & 0x0f) << 12 | (p[1] & 0x3f) << 6 | (p[2] & 0x3f);
    }
    if ((b & 0xf8) == 0xf0) {
        if (b > 0xf4) return '?';
        if (!cont(p[1])) { *len = p[1] ? 2 : 1; return '?'; }
        if (!cont(p[2])) { *len = p[2] ? 3 : 2; return '?'; }
        if (!cont(p[3])) { *len = p[3] ? 4 : 3; return '?'; }
        if ((b == 0xf0 && p[1] < 0x90) || (b == 0xf4 && p[1] > 0x8f)) { *len = 2; return '?'; }
        *len = 4;
        return (b & 0x07) << 18 | (p[1] & 0x3f) << 12 | (p[2] & 0x3f) << 6 | (p[3] & 0x3f);
    }
    return '?';
}

int encodeutf8(int cp, char *out)
{
    // As raylib: anything up to 0x7f (negative numbers too) is one byte of its low bits, and
    // a number past U+10FFFF encodes as nothing.
    if (cp <= 0x7f) {
        out[0] = char(cp);
        return 1;
    }
    if (cp <= 0x7ff) {
        out[0] = char(0xc0 | (cp >> 6));
        out[1] = char(0x80 | (cp & 0x3f));
        return 2;
    }
    if (cp <= 0xffff) {
        out[0] = char(0xe0 | (cp >> 12));
        out[1] = char(0x80 | ((cp >> 6) & 0x3f));
        out[2] = char(0x80 | (cp & 0x3f));
        return 3;
    }
    if (cp <= 0x10ffff) {
        out[0] = char(0xf0 | (cp >> 18));
        out[1] = char(0x80 | ((cp >> 12) & 0x3f));
        out[2] = char(0x80 | ((cp >> 6) & 0x3f));
        out[3] = char(0x80 | (cp & 0x3f));
        return 4;
    }
    return 0;
}

} // namespace vxb
