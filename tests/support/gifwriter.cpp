#include "gifwriter.hpp"

#include <cstdint>
#include <fstream>

namespace gifwriter {

namespace {

struct palette {
    std::vector<Color> colours;     // opaque entries, index = position
    int transparent = -1;           // index of the transparent entry, or -1
    int sizefield = 0;              // table holds 2^(sizefield+1) entries

    int find(Color c) const
    {
        if (c.a < 128) return transparent;
        for (std::size_t i = 0; i < colours.size(); i++)
            if (colours[i].r == c.r && colours[i].g == c.g && colours[i].b == c.b) return int(i);
        return -1;
    }
};

// Collects the colours of the given frames; false if they need more than 256 entries.
bool build(palette &p, const std::vector<const frame *> &from)
{
    bool anytransparent = false;
    for (const frame *f : from)
        for (Color c : f->pixels) {
            if (c.a < 128) { anytransparent = true; continue; }
            if (p.find(c) < 0) p.colours.push_back({c.r, c.g, c.b, 255});
        }
    std::size_t entries = p.colours.size() + (anytransparent ? 1 : 0);
    if (entries > 256) return false;
    if (anytransparent) p.transparent = int(p.colours.size());
    while ((std::size_t(2) << p.sizefield) < entries) p.sizefield++;
    return true;
}

void put16(std::string &out, int v)
{
    out += char(v & 0xff);
    out += char((v >> 8) & 0xff);
}

void puttable(std::string &out, const palette &p)
{
    int entries = 2 << p.sizefield;
    for (int i = 0; i < entries; i++) {
        Color c = i < int(p.colours.size()) ? p.colours[std::size_t(i)] : Color{0, 0, 0, 0};
        out += char(c.r);
        out += char(c.g);
        out += char(c.b);
    }
}

// Packs codes LSB first and cuts the bytes into sub-blocks of at most 255.
struct bitsink {
    std::string bytes;
    std::uint32_t acc = 0;
    int bits = 0;

    void put(int code, int width)
    {
        acc |= std::uint32_t(code) << bits;
        bits += width;
        while (bits >= 8) {
            bytes += char(acc & 0xff);
            acc >>= 8;
            bits -= 8;
        }
    }
    void flush(std::string &out)
    {
        if (bits > 0) bytes += char(acc & 0xff);
        for (std::size_t at = 0; at < bytes.size(); at += 255) {
            std::size_t n = bytes.size() - at < 255 ? bytes.size() - at : 255;
            out += char(n);
            out.append(bytes, at, n);
        }
        out += '\0';
    }
};

// Minimum code size 8: 9-bit codes, clear 256, end 257. A clear after every 254 literals keeps
// the decoder's table below 512 entries, so the width stays 9 bits whether or not the decoder
// widens one code early.
void putpixels(std::string &out, const std::vector<int> &indices)
{
    const int CLEAR = 256, END = 257, WIDTH = 9, RUN = 254;
    out += char(8);
    bitsink sink;
    int run = 0;
    sink.put(CLEAR, WIDTH);
    for (int i : indices) {
        if (run == RUN) {
            sink.put(CLEAR, WIDTH);
            run = 0;
        }
        sink.put(i, WIDTH);
        run++;
    }
    sink.put(END, WIDTH);
    sink.flush(out);
}

} // namespace

std::string encode(int width, int height, const std::vector<frame> &frames, palettes kind)
{
    if (width < 1 || height < 1 || width > 65535 || height > 65535) return {};
    std::size_t count = std::size_t(width) * std::size_t(height);
    for (const frame &f : frames)
        if (f.pixels.size() != count) return {};

    palette global;
    if (kind == palettes::global) {
        std::vector<const frame *> all;
        for (const frame &f : frames) all.push_back(&f);
        if (!build(global, all)) return {};
    }

    std::string out = "GIF89a";
    put16(out, width);
    put16(out, height);
    // Global table flag, 8 bits of colour resolution, table size.
    out += char(kind == palettes::global ? 0x80 | 0x70 | global.sizefield : 0x70);
    out += '\0';    // background index
    out += '\0';    // aspect ratio
    if (kind == palettes::global) puttable(out, global);

    for (const frame &f : frames) {
        palette local;
        if (kind == palettes::local && !build(local, {&f})) return {};
        const palette &p = kind == palettes::global ? global : local;

        bool transparent = false;
        std::vector<int> indices;
        indices.reserve(count);
        for (Color c : f.pixels) {
            int i = p.find(c);
            if (c.a < 128) transparent = true;
            indices.push_back(i);
        }

        // Graphic control: every frame is disposed to the background, so that holes in the next
        // frame do not show this one.
        out += char(0x21);
        out += char(0xf9);
        out += char(4);
        out += char((2 << 2) | (transparent ? 1 : 0));
        put16(out, f.delay);
        out += char(transparent ? p.transparent : 0);
        out += '\0';

        out += char(0x2c);
        put16(out, 0);
        put16(out, 0);
        put16(out, width);
        put16(out, height);
        out += char(kind == palettes::local ? 0x80 | local.sizefield : 0);
        if (kind == palettes::local) puttable(out, local);
        putpixels(out, indices);
    }
    out += char(0x3b);
    return out;
}

frame solid(int width, int height, Color c, int delay)
{
    std::size_t count = width > 0 && height > 0 ? std::size_t(width) * std::size_t(height) : 0;
    return frame{std::vector<Color>(count, c), delay};
}

std::string claiming(int width, int height)
{
    std::string out = "GIF89a";
    put16(out, width);
    put16(out, height);
    out += char(0x80 | 0x70);   // global table of two entries
    out += '\0';
    out += '\0';
    out.append(6, '\0');
    out += char(0x2c);
    put16(out, 0);
    put16(out, 0);
    put16(out, width);
    put16(out, height);
    out += '\0';
    // Minimum code size 2: one byte holds the 3-bit clear (4) and end (5) codes.
    out += char(2);
    out += char(1);
    out += char(4 | (5 << 3));
    out += '\0';
    out += char(0x3b);
    return out;
}

bool save(const std::string &path, const std::string &bytes)
{
    std::ofstream file(path, std::ios::binary | std::ios::trunc);
    file.write(bytes.data(), std::streamsize(bytes.size()));
    return bool(file);
}

} // namespace gifwriter
