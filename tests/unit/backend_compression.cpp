// The offline backend's compression and encoding group: raw DEFLATE both ways, Base64, CRC-32,
// MD5 and SHA-1, against published test vectors, round trips and sizes that raylib would crash on.
#include <raylib.h>

#include <gtest/gtest.h>

#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

namespace {

unsigned char *bytes(const std::string &s) { return reinterpret_cast<unsigned char *>(const_cast<char *>(s.data())); }

std::string md5hex(unsigned char *data, int size)
{
    const unsigned int *h = ComputeMD5(data, size);
    std::string out;
    char b[3];
    for (int i = 0; i < 16; i++) {   // the words' bytes, lowest first, are the digest's bytes
        std::snprintf(b, sizeof b, "%02x", (h[i / 4] >> (8 * (i % 4))) & 0xff);
        out += b;
    }
    return out;
}

std::string sha1hex(unsigned char *data, int size)
{
    const unsigned int *h = ComputeSHA1(data, size);
    std::string out;
    char b[9];
    for (int i = 0; i < 5; i++) {
        std::snprintf(b, sizeof b, "%08x", h[i]);
        out += b;
    }
    return out;
}

std::string md5hex(const std::string &s) { return md5hex(bytes(s), static_cast<int>(s.size())); }
std::string sha1hex(const std::string &s) { return sha1hex(bytes(s), static_cast<int>(s.size())); }

// Bytes that do not compress: a fixed linear congruential sequence.
std::string noise(std::size_t n)
{
    std::string s(n, '\0');
    unsigned int x = 12345;
    for (auto &c : s) {
        x = x * 1103515245u + 12345u;
        c = static_cast<char>(x >> 24);
    }
    return s;
}

} // namespace

TEST(hashes, publishedvectors)
{
    const std::string DIGITS = "12345678901234567890123456789012345678901234567890123456789012345678901234567890";
    const struct { std::string in; const char *md5; const char *sha1; } cases[] = {
        {"", "d41d8cd98f00b204e9800998ecf8427e", "da39a3ee5e6b4b0d3255bfef95601890afd80709"},
        {"a", "0cc175b9c0f1b6a831c399e269772661", "86f7e437faa5a7fce15d1ddcb9eaeaea377667b8"},
        {"abc", "900150983cd24fb0d6963f7d28e17f72", "a9993e364706816aba3e25717850c26c9cd0d89d"},
        {"message digest", "f96b697d7cb7938d525a2f31aaf161d0", "c12252ceda8be8994d5fa0290a47231c1d16aae3"},
        {"abcdefghijklmnopqrstuvwxyz", "c3fcd3d76192e4007dfb496cca67e13b", "32d10c7b8cf96570ca04ce37f2a19d84240d3a89"},
        // 56 bytes: the length no longer fits the first chunk
        {"abcdbcdecdefdefgefghfghighijhijkijkljklmklmnlmnomnopnopq", "8215ef0796a20bcaaae116d3876c664a",
         "84983e441c3bd26ebaae4aa1f95129e5e54670f1"},
        {"ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789", "d174ab98d277d9f5a5611c2c9f419d9f",
         "761c457bf73b14d27e9e9265c46f4b4dda11f940"},
        {DIGITS, "57edf4a22be3c955ac49da2e2107b67a", "50abf5706a150990a08b2c5ea40fa0e585554732"},
        {std::string(1000000, 'a'), "7707d6ae4e027c70eea2a935c2296f21", "34aa973cd4c4daa4f61eeb2bdbad27316534016f"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.in.substr(0, 64));
        EXPECT_EQ(md5hex(c.in), c.md5);
        EXPECT_EQ(sha1hex(c.in), c.sha1);
    }
    // The check value of CRC-32 (the one of zlib, PNG and raylib), and a few more.
    const struct { std::string in; unsigned int crc; } crcs[] = {
        {"123456789", 0xcbf43926u}, {"a", 0xe8b7be43u}, {"", 0}, {"The quick brown fox jumps over the lazy dog", 0x414fa339u}};
    for (const auto &c : crcs) EXPECT_EQ(ComputeCRC32(bytes(c.in), static_cast<int>(c.in.size())), c.crc) << c.in;
}

TEST(hashes, nodataisthehashofnothing)
{
    // Null data, or a size below 0, where raylib would read out of bounds.
    std::string abc = "abc";
    for (int size : {5, -1, -100}) {
        unsigned char *data = size > 0 ? nullptr : bytes(abc);
        EXPECT_EQ(md5hex(data, size), "d41d8cd98f00b204e9800998ecf8427e") << size;
        EXPECT_EQ(sha1hex(data, size), "da39a3ee5e6b4b0d3255bfef95601890afd80709") << size;
        EXPECT_EQ(ComputeCRC32(data, size), 0u) << size;
    }
}

TEST(base64, rfc4648vectorsbothways)
{
    const struct { const char *plain, *coded; } cases[] = {
        {"", ""}, {"f", "Zg=="}, {"fo", "Zm8="}, {"foo", "Zm9v"}, {"foob", "Zm9vYg=="}, {"fooba", "Zm9vYmE="},
        {"foobar", "Zm9vYmFy"}, {"\xff\xfe\xfd", "//79"}, {"\xfb\xef", "++8="}};
    for (const auto &c : cases) {
        SCOPED_TRACE(c.coded);
        int n = -1;
        char *coded = EncodeDataBase64(reinterpret_cast<const unsigned char *>(c.plain), static_cast<int>(std::strlen(c.plain)), &n);
        ASSERT_NE(coded, nullptr);
        EXPECT_EQ(n, static_cast<int>(std::strlen(c.coded)));   // raylib's size: no terminator counted
        EXPECT_EQ(std::string(coded, static_cast<std::size_t>(n)), c.coded);
        EXPECT_EQ(coded[n], '\0');
        MemFree(coded);
        n = -1;
        unsigned char *plain = DecodeDataBase64(reinterpret_cast<const unsigned char *>(c.coded), &n);
        ASSERT_NE(plain, nullptr);
        EXPECT_EQ(std::string(reinterpret_cast<char *>(plain), static_cast<std::size_t>(n)), c.plain);
        MemFree(plain);
    }
    // Every byte value survives the trip.
    std::string all;
    for (int i = 0; i < 256; i++) all += static_cast<char>(i);
    int n = 0, m = 0;
    char *coded = EncodeDataBase64(bytes(all), 256, &n);
    unsigned char *back = DecodeDataBase64(reinterpret_cast<unsigned char *>(coded), &m);
    EXPECT_EQ(n, 344);
    EXPECT_EQ(std::string(reinterpret_cast<char *>(back), static_cast<std::size_t>(m)), all);
    MemFree(coded);
    MemFree(back);
}

TEST(base64, unpaddedtailsandhostileinput)
{
    // raylib reads past the text's end when its length is not a multiple of four; here a cut
    // group decodes as if padded, and a lone sextet gives nothing.
    const struct { const char *coded; std::string plain; } cases[] = {
        {"Zm9vYg", "foob"}, {"Zm9vYmE", "fooba"}, {"Zm9vY", "foo"}, {"Zg", "f"}, {"Z", ""},
        {"Zm9v\n", "foo"},   // characters outside the alphabet count as 0, as in raylib
    };
    for (const auto &c : cases) {
        int n = -1;
        unsigned char *plain = DecodeDataBase64(reinterpret_cast<const unsigned char *>(c.coded), &n);
        ASSERT_NE(plain, nullptr) << c.coded;
        EXPECT_EQ(std::string(reinterpret_cast<char *>(plain), static_cast<std::size_t>(n)), c.plain) << c.coded;
        MemFree(plain);
    }
    int n = 7;
    EXPECT_EQ(DecodeDataBase64(nullptr, &n), nullptr);
    EXPECT_EQ(n, 0);
    EXPECT_EQ(DecodeDataBase64(reinterpret_cast<const unsigned char *>("Zg=="), nullptr), nullptr);
    for (int size : {-1, 3}) {
        n = 7;
        EXPECT_EQ(EncodeDataBase64(size < 0 ? bytes("abc") : nullptr, size, &n), nullptr) << size;
        EXPECT_EQ(n, 0);
    }
    EXPECT_EQ(EncodeDataBase64(bytes("abc"), 3, nullptr), nullptr);
}

TEST(deflate, roundtripsofeverykind)
{
    const std::string cases[] = {"", "x", "hello, hello, hello, hello", std::string(1 << 20, 'z'), noise(300000),
                                 noise(5000) + std::string(100000, '\0') + noise(7)};
    for (const auto &in : cases) {
        SCOPED_TRACE(in.size());
        int packed = -1;
        unsigned char *comp = CompressData(bytes(in), static_cast<int>(in.size()), &packed);
        ASSERT_NE(comp, nullptr);
        ASSERT_GT(packed, 0);
        if (in.size() == (1u << 20)) {
            EXPECT_LT(packed, 4096);
        }
        int size = -1;
        unsigned char *out = DecompressData(comp, packed, &size);
        ASSERT_NE(out, nullptr);
        ASSERT_EQ(size, static_cast<int>(in.size()));
        EXPECT_EQ(std::memcmp(out, in.data(), in.size()), 0);
        MemFree(comp);
        MemFree(out);
    }
}

TEST(deflate, readsrawstreamsonly)
{
    // "hello" as a raw DEFLATE stream (fixed Huffman codes), and the same in zlib's wrapper.
    const unsigned char RAW[] = {0xcb, 0x48, 0xcd, 0xc9, 0xc9, 0x07, 0x00};
    const unsigned char WRAPPED[] = {0x78, 0x9c, 0xcb, 0x48, 0xcd, 0xc9, 0xc9, 0x07, 0x00, 0x06, 0x2c, 0x02, 0x15};
    const unsigned char EMPTY[] = {0x03, 0x00};
    int n = -1;
    unsigned char *out = DecompressData(RAW, sizeof RAW, &n);
    ASSERT_NE(out, nullptr);
    EXPECT_EQ(std::string(reinterpret_cast<char *>(out), static_cast<std::size_t>(n)), "hello");
    MemFree(out);
    n = -1;
    out = DecompressData(EMPTY, sizeof EMPTY, &n);
    EXPECT_NE(out, nullptr);   // an empty result is still a success
    EXPECT_EQ(n, 0);
    MemFree(out);
    n = -1;
    EXPECT_EQ(DecompressData(WRAPPED, sizeof WRAPPED, &n), nullptr);
    EXPECT_EQ(n, 0);
}

TEST(deflate, refusesbrokenstreamsandsizes)
{
    std::string in = noise(20000);
    int packed = 0;
    unsigned char *comp = CompressData(bytes(in), static_cast<int>(in.size()), &packed);
    ASSERT_NE(comp, nullptr);
    // Cut short, or damaged, or sizes that do not describe the data: nothing, and a size of 0.
    std::vector<unsigned char> damaged(comp, comp + packed);
    damaged[0] |= 0x06;   // block type 3, which does not exist
    const struct { const char *what; const unsigned char *data; int size; } cases[] = {
        {"cut short", comp, packed / 2}, {"damaged", damaged.data(), packed}, {"nothing", comp, 0},
        {"negative size", comp, -1}, {"null data", nullptr, 10}};
    for (const auto &c : cases) {
        int n = 7;
        EXPECT_EQ(DecompressData(c.data, c.size, &n), nullptr) << c.what;
        EXPECT_EQ(n, 0) << c.what;
        n = 7;
        if (c.size < 0 || !c.data) {
            EXPECT_EQ(CompressData(c.data, c.size, &n), nullptr) << c.what;
            EXPECT_EQ(n, 0) << c.what;
        }
    }
    EXPECT_EQ(CompressData(comp, packed, nullptr), nullptr);
    EXPECT_EQ(DecompressData(comp, packed, nullptr), nullptr);
    // No data at all compresses to a valid stream of nothing.
    int n = -1;
    unsigned char *none = CompressData(nullptr, 0, &n);
    ASSERT_NE(none, nullptr);
    int back = -1;
    unsigned char *empty = DecompressData(none, n, &back);
    EXPECT_EQ(back, 0);
    MemFree(none);
    MemFree(empty);
    MemFree(comp);
}

TEST(deflate, stopsatraylibsceiling)
{
    // 64 MiB comes back whole; one byte more is refused rather than cut.
    for (int extra : {0, 1}) {
        std::string in(64u * 1024u * 1024u + static_cast<unsigned>(extra), 'q');
        int packed = 0;
        unsigned char *comp = CompressData(bytes(in), static_cast<int>(in.size()), &packed);
        ASSERT_NE(comp, nullptr);
        int n = -1;
        unsigned char *out = DecompressData(comp, packed, &n);
        if (extra) {
            EXPECT_EQ(out, nullptr);
            EXPECT_EQ(n, 0);
        } else {
            ASSERT_NE(out, nullptr);
            EXPECT_EQ(n, static_cast<int>(in.size()));
            EXPECT_EQ(out[n - 1], 'q');
        }
        MemFree(out);
        MemFree(comp);
    }
}
