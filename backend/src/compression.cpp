// Compression and encoding: raw DEFLATE through zlib, Base64, CRC-32, MD5 and SHA-1.
// Buffers handed out are C's malloc's (MemFree frees them); the hashes live in static arrays
// that the next call overwrites, as raylib's do.
#include <raylib.h>

#include <zlib.h>

#include <climits>
#include <cstdint>
#include <cstdlib>
#include <cstring>

namespace {

// raylib's own ceiling for what one DecompressData call may produce.
constexpr std::size_t MAXINFLATED = 64u * 1024u * 1024u;

// A raw stream (no zlib header or checksum), as raylib's compressor writes and its inflater reads.
constexpr int RAWWINDOW = -15;

// The sizes that the functions below accept: data may be null only when there is none of it.
bool usable(const void *data, int size) { return size >= 0 && (data || size == 0); }

// The message padding shared by MD5 and SHA-1: one 1 bit, zeros to 56 bytes mod 64, then the
// length in bits as 8 bytes (little-endian for MD5, big-endian for SHA-1). Calls block(chunk)
// for each 64-byte chunk without copying the whole message.
template <typename blockfn>
void chunks(const unsigned char *data, std::size_t size, bool bigendian, blockfn block)
{
    // Whole chunks are passed straight from the caller's buffer; only the remainder and the
    // padding go through tail. A size of 130 gives 2 whole chunks and a rest of 2.
    std::size_t whole = size / 64;
    for (std::size_t i = 0; i < whole; i++) block(data + 64 * i);
    // The zero fill already supplies the padding's zero bytes. Two chunks of room are needed
    // because a rest of 63 plus the 0x80 byte and the 8 length bytes makes 72.
    unsigned char tail[128] = {};
    std::size_t rest = size - 64 * whole;
    // Skipped at zero because data may then be null, which memcpy does not permit even for no
    // bytes.
    if (rest) std::memcpy(tail, data + 64 * whole, rest);
    tail[rest] = 0x80;
    // A rest of 55 still fits one chunk (55 + 1 + 8 = 64); a rest of 56 would need 65 bytes, so
    // the length moves to the end of a second chunk.
    std::size_t tailsize = rest < 56 ? 64 : 128;
    std::uint64_t bits = static_cast<std::uint64_t>(size) * 8;
    for (int i = 0; i < 8; i++) {
        unsigned char byte = static_cast<unsigned char>(bits >> (8 * i));
        // Byte i counts from the least significant. For 3 bytes of data the length is 24 bits, so
        // 0x18 lands in tail[63] when big-endian and in tail[56] when little-endian.
        tail[bigendian ? tailsize - 1 - i : tailsize - 8 + i] = byte;
    }
    block(tail);
    if (tailsize == 128) block(tail + 64);
}

// c must stay between 1 and 31, since a shift by 32 is undefined. The callers keep to that: MD5
// rotates by 4 to 23, SHA-1 by 1, 5 and 30.
std::uint32_t rotl(std::uint32_t x, int c) { return (x << c) | (x >> (32 - c)); }

} // namespace

// Compresses in a single deflate call into a buffer of the worst-case size. That buffer is
// returned untrimmed, so only the first *compDataSize bytes are meaningful. Every failure returns
// null with the size at 0.
unsigned char *CompressData(const unsigned char *data, int dataSize, int *compDataSize)
{
    if (compDataSize) *compDataSize = 0;
    if (!compDataSize || !usable(data, dataSize)) {
        TraceLog(LOG_WARNING, "SYSTEM: Compress data: no valid data or size given");
        return nullptr;
    }
    z_stream z{};
    if (deflateInit2(&z, 8, Z_DEFLATED, RAWWINDOW, 8, Z_DEFAULT_STRATEGY) != Z_OK) return nullptr;
    // The bound depends on the stream's settings, so it is asked for after deflateInit2. Anything
    // above INT_MAX is refused because the size is reported as an int, which also keeps the casts
    // below in range.
    uLong bound = deflateBound(&z, static_cast<uLong>(dataSize));
    unsigned char *out = bound <= INT_MAX ? static_cast<unsigned char *>(std::malloc(bound)) : nullptr;
    if (!out) {
        deflateEnd(&z);
        TraceLog(LOG_WARNING, "SYSTEM: Compress data: failed to allocate %lu bytes", static_cast<unsigned long>(bound));
        return nullptr;
    }
    // Empty input may come as null; next_in then points at this byte, which is never read because
    // avail_in is 0.
    static const unsigned char none = 0;
    z.next_in = const_cast<Bytef *>(data ? data : &none);
    z.avail_in = static_cast<uInt>(dataSize);
    z.next_out = out;
    z.avail_out = static_cast<uInt>(bound);
    // All the input and enough room for the output are present, so one Z_FINISH call must reach
    // the stream's end; any other result counts as failure.
    int rc = deflate(&z, Z_FINISH);
    int produced = static_cast<int>(z.total_out);
    deflateEnd(&z);
    if (rc != Z_STREAM_END) {
        std::free(out);
        TraceLog(LOG_WARNING, "SYSTEM: Compress data: compression failed");
        return nullptr;
    }
    *compDataSize = produced;
    TraceLog(LOG_INFO, "SYSTEM: Compress data: Original size: %i -> Comp. size: %i", dataSize, produced);
    return out;
}

// The unpacked size is not known beforehand, so the stream is inflated into a buffer that grows
// until its end is reached. Bytes that follow the end of the stream are ignored.
unsigned char *DecompressData(const unsigned char *compData, int compDataSize, int *dataSize)
{
    if (dataSize) *dataSize = 0;
    if (!dataSize || !usable(compData, compDataSize)) {
        TraceLog(LOG_WARNING, "SYSTEM: Decompress data: no valid data or size given");
        return nullptr;
    }
    z_stream z{};
    if (inflateInit2(&z, RAWWINDOW) != Z_OK) return nullptr;
    static const unsigned char none = 0;
    z.next_in = const_cast<Bytef *>(compData ? compData : &none);
    z.avail_in = static_cast<uInt>(compDataSize);
    // Grows by doubling up to raylib's ceiling instead of taking the whole 64 MiB up front.
    std::size_t capacity = 4096;
    unsigned char *out = nullptr;
    int rc = Z_OK;
    while (true) {
        // The first pass has a null out, so realloc allocates. When growing fails the old block
        // still belongs to out, which is why the result goes to grown first and the cleanup below
        // can free out.
        auto *grown = static_cast<unsigned char *>(std::realloc(out, capacity));
        if (!grown) { rc = Z_MEM_ERROR; break; }
        out = grown;
        // Set again on each pass, because realloc may have moved the block; total_out is how far
        // the output has come.
        z.next_out = out + z.total_out;
        z.avail_out = static_cast<uInt>(capacity - z.total_out);
        rc = inflate(&z, Z_NO_FLUSH);
        // Z_OK and Z_BUF_ERROR both mean that inflate stopped for want of input or room, and the
        // next tests tell which.
        if (rc == Z_STREAM_END || (rc != Z_OK && rc != Z_BUF_ERROR)) break;
        // Empty input ends here on the first pass, with all 4096 bytes still free. Replacing rc
        // keeps Z_BUF_ERROR for the size ceiling alone, which the choice of warning below relies
        // on.
        if (z.avail_out != 0) { rc = Z_DATA_ERROR; break; }   // input ran out before the stream's end
        if (capacity == MAXINFLATED) { rc = Z_BUF_ERROR; break; }
        // 10000 bytes of output take capacities of 4096, 8192 and 16384. Fourteen doublings of
        // 4096 land exactly on the ceiling; the clamp keeps the equality test above valid should
        // either number change.
        capacity = capacity * 2 > MAXINFLATED ? MAXINFLATED : capacity * 2;
    }
    std::size_t produced = z.total_out;
    inflateEnd(&z);
    if (rc != Z_STREAM_END) {
        std::free(out);
        if (rc == Z_BUF_ERROR) TraceLog(LOG_WARNING, "SYSTEM: Decompress data: data is larger than %i MB", static_cast<int>(MAXINFLATED >> 20));
        else TraceLog(LOG_WARNING, "SYSTEM: Decompress data: not a complete DEFLATE stream");
        return nullptr;
    }
    // Trims to the data's size; one byte stays for an empty result, so that success is never null.
    if (auto *trimmed = static_cast<unsigned char *>(std::realloc(out, produced ? produced : 1))) out = trimmed;
    *dataSize = static_cast<int>(produced);
    TraceLog(LOG_INFO, "SYSTEM: Decompress data: Comp. size: %i -> Original size: %i", compDataSize, *dataSize);
    return out;
}

// Each three bytes become four characters of 6 bits, with '=' for the characters that a short last
// group lacks. "Hi" is 0x486900 as a triple, giving the sextets 18, 6 and 36 and so "SGk=". Empty
// input gives an empty string, not null.
char *EncodeDataBase64(const unsigned char *data, int dataSize, int *outputSize)
{
    static const char ALPHABET[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
    if (outputSize) *outputSize = 0;
    // The limit keeps the size below within an int: the largest dataSize accepted, 1610612730,
    // encodes to 2147483640 characters.
    if (!outputSize || !usable(data, dataSize) || dataSize > (INT_MAX / 4) * 3 - 3) return nullptr;
    // Rounds up to whole groups: 4 bytes make 2 groups, so 8 characters.
    int size = 4 * ((dataSize + 2) / 3);
    // One byte more than raylib's outputSize: a terminator, so that the text prints as it is.
    char *out = static_cast<char *>(std::malloc(static_cast<std::size_t>(size) + 1));
    if (!out) return nullptr;
    char *o = out;
    for (int i = 0; i < dataSize; i += 3) {
        int n = dataSize - i < 3 ? dataSize - i : 3;
        std::uint32_t triple = static_cast<std::uint32_t>(data[i]) << 16;
        if (n > 1) triple |= static_cast<std::uint32_t>(data[i + 1]) << 8;
        if (n > 2) triple |= data[i + 2];
        *o++ = ALPHABET[(triple >> 18) & 63];
        *o++ = ALPHABET[(triple >> 12) & 63];
        *o++ = n > 1 ? ALPHABET[(triple >> 6) & 63] : '=';
        *o++ = n > 2 ? ALPHABET[triple & 63] : '=';
    }
    *o = '\0';
    *outputSize = size;
    return out;
}

// Reads text up to its terminating zero, since no length is passed, and returns bytes without a
// terminator. Padding ends only its own group; groups after it are still decoded. Empty text gives
// a buffer with a size of 0.
unsigned char *DecodeDataBase64(const unsigned char *data, int *outputSize)
{
    if (outputSize) *outputSize = 0;
    if (!data || !outputSize) return nullptr;
    // A character outside the alphabet counts as 0, as in raylib; '=' ends its group.
    auto value = [](unsigned char c) -> std::uint32_t {
        if (c >= 'A' && c <= 'Z') return c - 'A';
        if (c >= 'a' && c <= 'z') return c - 'a' + 26;
        if (c >= '0' && c <= '9') return c - '0' + 52;
        if (c == '+') return 62;
        if (c == '/') return 63;
        return 0;
    };
    std::size_t length = std::strlen(reinterpret_cast<const char *>(data));
    // The extra 3 bytes cover a cut-off last group: 6 characters reserve 6 bytes and decode to 4.
    if (length / 4 * 3 + 3 > INT_MAX) return nullptr;
    auto *out = static_cast<unsigned char *>(std::malloc(length / 4 * 3 + 3));
    if (!out) return nullptr;
    std::size_t size = 0;
    // Groups of four characters; a final group cut short decodes as if it were padded.
    for (std::size_t i = 0; i < length; i += 4) {
        std::size_t n = length - i < 4 ? length - i : 4;
        std::size_t sextets = 0;
        std::uint32_t bits = 0;
        for (std::size_t k = 0; k < 4; k++) {
            bool present = k < n && data[i + k] != '=';
            // Counts only the unbroken run of characters from the group's start. In "QQ=Q" the
            // last Q finds sextets at 2 while k is 3, so the group yields one byte.
            if (present && sextets == k) sextets++;
            // Shifts for missing characters too, so that the first byte is at bit 16 whatever the
            // group's length.
            bits = (bits << 6) | (present ? value(data[i + k]) : 0);
        }
        // A lone character carries just 6 bits, too few for a byte, so it yields nothing.
        if (sextets >= 2) out[size++] = static_cast<unsigned char>(bits >> 16);
        if (sextets >= 3) out[size++] = static_cast<unsigned char>(bits >> 8);
        if (sextets == 4) out[size++] = static_cast<unsigned char>(bits);
    }
    *outputSize = static_cast<int>(size);
    return out;
}

// Null or empty data gives 0, which is also the CRC-32 of an empty message.
unsigned int ComputeCRC32(unsigned char *data, int dataSize)
{
    if (!data || dataSize <= 0) return 0;
    return static_cast<unsigned int>(crc32(0L, data, static_cast<uInt>(dataSize)));
}

// Returns the four state words as numbers; the usual hex digest lists each word's bytes lowest
// first. The empty message's digest starts d41d8cd9, so hash[0] is 0xd98c1dd4.
unsigned int *ComputeMD5(unsigned char *data, int dataSize)
{
    static const std::uint32_t SHIFTS[64] = {
        7, 12, 17, 22, 7, 12, 17, 22, 7, 12, 17, 22, 7, 12, 17, 22,
        5, 9, 14, 20, 5, 9, 14, 20, 5, 9, 14, 20, 5, 9, 14, 20,
        4, 11, 16, 23, 4, 11, 16, 23, 4, 11, 16, 23, 4, 11, 16, 23,
        6, 10, 15, 21, 6, 10, 15, 21, 6, 10, 15, 21, 6, 10, 15, 21};
    // floor(abs(sin(i + 1)) * 2^32)
    static const std::uint32_t SINES[64] = {
        0xd76aa478, 0xe8c7b756, 0x242070db, 0xc1bdceee, 0xf57c0faf, 0x4787c62a, 0xa8304613, 0xfd469501,
        0x698098d8, 0x8b44f7af, 0xffff5bb1, 0x895cd7be, 0x6b901122, 0xfd987193, 0xa679438e, 0x49b40821,
        0xf61e2562, 0xc040b340, 0x265e5a51, 0xe9b6c7aa, 0xd62f105d, 0x02441453, 0xd8a1e681, 0xe7d3fbc8,
        0x21e1cde6, 0xc33707d6, 0xf4d50d87, 0x455a14ed, 0xa9e3e905, 0xfcefa3f8, 0x676f02d9, 0x8d2a4c8a,
        0xfffa3942, 0x8771f681, 0x6d9d6122, 0xfde5380c, 0xa4beea44, 0x4bdecfa9, 0xf6bb4b60, 0xbebfbc70,
        0x289b7ec6, 0xeaa127fa, 0xd4ef3085, 0x04881d05, 0xd9d4d039, 0xe6db99e5, 0x1fa27cf8, 0xc4ac5665,
        0xf4292244, 0x432aff97, 0xab9423a7, 0xfc93a039, 0x655b59c3, 0x8f0ccc92, 0xffeff47d, 0x85845dd1,
        0x6fa87e4f, 0xfe2ce6e0, 0xa3014314, 0x4e0811a1, 0xf7537e82, 0xbd3af235, 0x2ad7d2bb, 0xeb86d391};
    static unsigned int hash[4];
    std::uint32_t h[4] = {0x67452301, 0xefcdab89, 0x98badcfe, 0x10325476};
    // No data (null, or a size below 0) hashes as the empty message.
    std::size_t size = usable(data, dataSize) ? static_cast<std::size_t>(dataSize) : 0;
    // h is captured by reference and carries the state from chunk to chunk, so the chunks must
    // come in message order.
    chunks(data, size, false, [&](const unsigned char *chunk) {
        std::uint32_t w[16];
        // Words are built byte by byte, lowest first, whatever the host's byte order. The top byte
        // is made unsigned before its shift, as 0x80 or more would not fit an int.
        for (int i = 0; i < 16; i++)
            w[i] = chunk[4 * i] | chunk[4 * i + 1] << 8 | chunk[4 * i + 2] << 16 | static_cast<std::uint32_t>(chunk[4 * i + 3]) << 24;
        std::uint32_t a = h[0], b = h[1], c = h[2], d = h[3];
        // Four rounds of 16 steps, each with its own mixing function f and its own order g of the
        // message words: the second round starts with words 1, 6 and 11.
        for (int i = 0; i < 64; i++) {
            std::uint32_t f;
            int g;
            if (i < 16) { f = (b & c) | (~b & d); g = i; }
            else if (i < 32) { f = (d & b) | (~d & c); g = (5 * i + 1) % 16; }
            else if (i < 48) { f = b ^ c ^ d; g = (3 * i + 5) % 16; }
            else { f = c ^ (b | ~d); g = (7 * i) % 16; }
            // f already holds the mix of the old values. The old d is saved before it is
            // overwritten, and a is replaced last because the new b still needs it.
            std::uint32_t next = d;
            d = c;
            c = b;
            b = b + rotl(a + f + SINES[i] + w[g], static_cast<int>(SHIFTS[i]));
            a = next;
        }
        h[0] += a; h[1] += b; h[2] += c; h[3] += d;
    });
    for (int i = 0; i < 4; i++) hash[i] = h[i];
    return hash;
}

// Differs from MD5 in its big-endian words and length, and in a fifth state word. Each word prints
// in digest order: the empty message gives 0xda39a3ee in hash[0].
unsigned int *ComputeSHA1(unsigned char *data, int dataSize)
{
    static unsigned int hash[5];
    std::uint32_t h[5] = {0x67452301, 0xefcdab89, 0x98badcfe, 0x10325476, 0xc3d2e1f0};
    std::size_t size = usable(data, dataSize) ? static_cast<std::size_t>(dataSize) : 0;
    chunks(data, size, true, [&](const unsigned char *chunk) {
        std::uint32_t w[80];
        for (int i = 0; i < 16; i++)
            w[i] = static_cast<std::uint32_t>(chunk[4 * i]) << 24 | chunk[4 * i + 1] << 16 | chunk[4 * i + 2] << 8 | chunk[4 * i + 3];
        // Must run upwards, since later words build on earlier results: w[16] comes from w[13],
        // w[8], w[2] and w[0], and w[19] already uses w[16].
        for (int i = 16; i < 80; i++) w[i] = rotl(w[i - 3] ^ w[i - 8] ^ w[i - 14] ^ w[i - 16], 1);
        std::uint32_t a = h[0], b = h[1], c = h[2], d = h[3], e = h[4];
        for (int i = 0; i < 80; i++) {
            std::uint32_t f, k;
            if (i < 20) { f = (b & c) | (~b & d); k = 0x5a827999; }
            else if (i < 40) { f = b ^ c ^ d; k = 0x6ed9eba1; }
            else if (i < 60) { f = (b & c) | (b & d) | (c & d); k = 0x8f1bbcdc; }
            else { f = b ^ c ^ d; k = 0xca62c1d6; }
            // Computed before the shuffle, while all five variables still hold the previous step's
            // values; the moves then run from e down to a so that none is overwritten before it is
            // copied.
            std::uint32_t next = rotl(a, 5) + f + e + k + w[i];
            e = d;
            d = c;
            c = rotl(b, 30);
            b = a;
            a = next;
        }
        h[0] += a; h[1] += b; h[2] += c; h[3] += d; h[4] += e;
    });
    for (int i = 0; i < 5; i++) hash[i] = h[i];
    return hash;
}
