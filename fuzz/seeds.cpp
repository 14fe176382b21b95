// Writes the seed corpora of the fuzz targets:
//
//   seeds OUTDIR      OUTDIR/gif: valid, damaged and foreign image files for the gif target
//                     OUTDIR/nodes: scripts (script.hpp) that build every node class and use it
//                     OUTDIR/textfiles: BMFont and automation-event files (a kind byte first)
//                     OUTDIR/images: image programs (script.hpp's reader) for the images target
//
// The plain GIFs come from the test suite's writer, whose LZW stream is literal codes only. The
// rest come from a small encoder here with real LZW (growing code widths, a full table, clears),
// interlacing, frames smaller than the canvas, disposal methods and extensions, so that the
// fuzzer starts inside the decoder's harder paths rather than having to find them.
#include "gifwriter.hpp"
#include "script.hpp"

#include <raylib.h>
#include <stb/stb_image_write.h>

#include <sys/stat.h>

#include <cstdint>
#include <cstdio>
#include <map>
#include <string>
#include <utility>
#include <vector>

namespace {

using namespace vxfuzz;

std::string outdir;
int written = 0;

void put(const std::string &dir, const std::string &name, const std::string &bytes)
{
    const std::string path = outdir + "/" + dir + "/" + name;
    if (!gifwriter::save(path, bytes)) {
        std::fprintf(stderr, "seeds: cannot write %s\n", path.c_str());
        std::exit(1);
    }
    written++;
}

//------------------------------------------------------------------------------------
// GIFs with real LZW
//------------------------------------------------------------------------------------
void put16(std::string &out, int v)
{
    out += char(v & 0xff);
    out += char((v >> 8) & 0xff);
}

struct bits {
    std::string bytes;
    std::uint32_t acc = 0;
    int n = 0;
    void code(int c, int width)
    {
        acc |= std::uint32_t(c) << n;
        n += width;
        for (; n >= 8; n -= 8, acc >>= 8) bytes += char(acc & 0xff);
    }
    void blocks(std::string &out)
    {
        if (n > 0) bytes += char(acc & 0xff);
        for (std::size_t at = 0; at < bytes.size(); at += 255) {
            std::size_t len = std::min<std::size_t>(255, bytes.size() - at);
            out += char(len);
            out.append(bytes, at, len);
        }
        out += '\0';
    }
};

// The GIF flavour of LZW: a code grows a bit once the table passes a power of two; a full table
// of 4096 entries is cleared.
void lzw(std::string &out, const std::vector<std::uint8_t> &px, int mincode)
{
    const int clear = 1 << mincode, end = clear + 1;
    int next = end + 1, width = mincode + 1;
    std::map<std::pair<int, int>, int> table;
    bits b;
    out += char(mincode);
    b.code(clear, width);
    int prefix = -1;
    for (std::uint8_t p : px) {
        if (prefix < 0) { prefix = p; continue; }
        if (auto it = table.find({prefix, p}); it != table.end()) { prefix = it->second; continue; }
        b.code(prefix, width);
        if (next < 4096) {
            table[{prefix, p}] = next++;
            if (next > (1 << width) && width < 12) width++;
        } else {
            b.code(clear, width);
            table.clear();
            next = end + 1;
            width = mincode + 1;
        }
        prefix = p;
    }
    if (prefix >= 0) b.code(prefix, width);
    b.code(end, width);
    b.blocks(out);
}

struct gframe {
    int x = 0, y = 0, w = 0, h = 0;
    std::vector<std::uint8_t> px;   // palette indices, row by row
    int disposal = 0;               // 0..3
    int transparent = -1;           // index, or -1
    int delay = 5;
    bool interlaced = false;
    int localbits = 0;              // a local table of 2^localbits entries, 0: none
};

std::string gif(int w, int h, int globalbits, const std::vector<gframe> &frames, bool extensions)
{
    std::string out = "GIF89a";
    put16(out, w);
    put16(out, h);
    out += char(globalbits ? 0x80 | 0x70 | (globalbits - 1) : 0x70);
    out += char(1);
    out += '\0';
    for (int i = 0; i < (globalbits ? 1 << globalbits : 0); i++) {
        out += char(i * 37);
        out += char(255 - i * 11);
        out += char(i * 73);
    }
    if (extensions) {
        out += "\x21\xff\x0bNETSCAPE2.0\x03\x01";
        out += std::string("\0\0\0", 3);
        out += "\x21\xfe\x07vellix!";
        out += '\0';
    }
    for (const gframe &f : frames) {
        out += "\x21\xf9\x04";
        out += char(f.disposal << 2 | (f.transparent >= 0 ? 1 : 0));
        put16(out, f.delay);
        out += char(f.transparent >= 0 ? f.transparent : 0);
        out += '\0';
        out += char(0x2c);
        put16(out, f.x);
        put16(out, f.y);
        put16(out, f.w);
        put16(out, f.h);
        out += char((f.localbits ? 0x80 | (f.localbits - 1) : 0) | (f.interlaced ? 0x40 : 0));
        for (int i = 0; i < (f.localbits ? 1 << f.localbits : 0); i++) {
            out += char(255 - i * 29);
            out += char(i * 53);
            out += char(i * 7);
        }
        std::vector<std::uint8_t> order;
        if (f.interlaced) {
            const int start[] = {0, 4, 2, 1}, step[] = {8, 8, 4, 2};
            for (int pass = 0; pass < 4; pass++)
                for (int y = start[pass]; y < f.h; y += step[pass])
                    order.insert(order.end(), f.px.begin() + y * f.w, f.px.begin() + (y + 1) * f.w);
        } else {
            order = f.px;
        }
        const int bitsneeded = std::max(f.localbits ? f.localbits : globalbits, 2);
        lzw(out, order, bitsneeded);
    }
    out += char(0x3b);
    return out;
}

gframe pattern(int x, int y, int w, int h, int colours, int seed)
{
    gframe f;
    f.x = x;
    f.y = y;
    f.w = w;
    f.h = h;
    for (int j = 0; j < h; j++)
        for (int i = 0; i < w; i++) f.px.push_back(std::uint8_t(((i / 3) ^ (j / 2)) * 7 + seed) % colours);
    return f;
}

void gifs()
{
    using gifwriter::solid;
    const Color R{220, 40, 40, 255}, G{40, 220, 40, 255}, B{40, 40, 220, 255}, T{0, 0, 0, 0};

    // From the test suite's writer.
    put("gif", "one-pixel.gif", gifwriter::encode(1, 1, {solid(1, 1, R)}));
    put("gif", "three-global.gif", gifwriter::encode(8, 8, {solid(8, 8, R), solid(8, 8, G), solid(8, 8, B)}));
    put("gif", "three-local.gif",
        gifwriter::encode(8, 8, {solid(8, 8, R), solid(8, 8, G), solid(8, 8, B)}, gifwriter::palettes::local));
    gifwriter::frame holes = solid(5, 3, R);
    for (std::size_t i = 0; i < holes.pixels.size(); i += 2) holes.pixels[i] = T;
    put("gif", "transparent.gif", gifwriter::encode(5, 3, {holes, solid(5, 3, G)}));
    std::vector<gifwriter::frame> many;
    for (int i = 0; i < 20; i++) many.push_back(solid(6, 4, Color{std::uint8_t(i * 12), 90, 200, 255}, i));
    put("gif", "twenty-frames.gif", gifwriter::encode(6, 4, many));
    put("gif", "claims-huge.gif", gifwriter::claiming(65535, 65535));
    put("gif", "claims-modest.gif", gifwriter::claiming(300, 200));
    std::string three = gifwriter::encode(8, 8, {solid(8, 8, R), solid(8, 8, G), solid(8, 8, B)});
    put("gif", "cut-in-second-frame.gif", three.substr(0, three.size() * 5 / 8));
    put("gif", "no-trailer.gif", three.substr(0, three.size() - 1));

    // Real LZW and the features the plain writer leaves out.
    put("gif", "lzw-still.gif", gif(24, 16, 3, {pattern(0, 0, 24, 16, 8, 0)}, false));
    put("gif", "lzw-pattern.gif", gif(96, 64, 8, {pattern(0, 0, 96, 64, 256, 3)}, false));
    gframe noise = pattern(0, 0, 80, 60, 256, 0);
    std::uint32_t lcg = 12345;
    for (std::uint8_t &p : noise.px) p = std::uint8_t((lcg = lcg * 1103515245u + 12345u) >> 24);
    put("gif", "lzw-full-table.gif", gif(80, 60, 8, {noise}, false));   // the table fills and clears
    gframe inter = pattern(0, 0, 13, 11, 4, 1);
    inter.interlaced = true;
    put("gif", "interlaced.gif", gif(13, 11, 2, {inter}, true));
    gframe a = pattern(0, 0, 16, 12, 4, 0), b = pattern(4, 3, 8, 6, 4, 2), c = pattern(10, 8, 6, 4, 16, 5);
    b.disposal = 2;
    b.transparent = 1;
    c.disposal = 3;
    c.localbits = 4;
    c.transparent = 0;
    put("gif", "subframes-disposal.gif", gif(16, 12, 2, {a, b, c}, true));
    gframe lonely = pattern(0, 0, 7, 5, 4, 0);
    lonely.localbits = 2;
    put("gif", "local-only.gif", gif(7, 5, 0, {lonely, lonely}, false));
    put("gif", "gif87a.gif", [&] {
        std::string s = gif(6, 6, 1, {pattern(0, 0, 6, 6, 2, 0)}, false);
        s[4] = '7';
        return s;
    }());
    put("gif", "empty", "");
    put("gif", "magic-only", "GIF8");

    // Other formats that the loader hands to the still-image decoder.
    std::vector<unsigned char> rgba;
    for (int i = 0; i < 6 * 5; i++) {
        rgba.push_back(std::uint8_t(i * 8));
        rgba.push_back(std::uint8_t(255 - i * 8));
        rgba.push_back(std::uint8_t(i * 3));
        rgba.push_back(std::uint8_t(i % 2 ? 255 : 90));
    }
    auto writer = [](void *ctx, void *data, int size) {
        static_cast<std::string *>(ctx)->append(static_cast<const char *>(data), std::size_t(size));
    };
    std::string png, bmp, tga, jpg;
    stbi_write_png_to_func(writer, &png, 6, 5, 4, rgba.data(), 6 * 4);
    stbi_write_bmp_to_func(writer, &bmp, 6, 5, 4, rgba.data());
    stbi_write_tga_to_func(writer, &tga, 6, 5, 4, rgba.data());
    stbi_write_jpg_to_func(writer, &jpg, 6, 5, 3, rgba.data(), 80);
    put("gif", "still.png", png);
    put("gif", "still.bmp", bmp);
    put("gif", "still.tga", tga);
    put("gif", "still.jpg", jpg);
    put("gif", "still.ppm", std::string("P6\n2 2\n255\n") + std::string("\xff\0\0\0\xff\0\0\0\xff\xff\xff\xff", 12));
    put("gif", "still.pgm", std::string("P5 3 1 255 ") + "\x10\x80\xf0");
    put("gif", "still.hdr", std::string("#?RADIANCE\nFORMAT=32-bit_rle_rgbe\n\n-Y 1 +X 2\n") +
                                std::string("\x80\x40\x20\x81\x10\x20\x30\x80", 8));
    // A run-length scanline (2, 2, then the width) cut short: Debian 12's stb_image loops for
    // ever there, so the loader must never hand it an HDR file, whatever its name.
    const std::string rle = std::string("#?RADIANCE\nFORMAT=32-bit_rle_rgbe\n\n-Y 2 +X 8\n") +
                            std::string("\x02\x02\x00\x08\x03\x10", 6);
    put("gif", "rle-cut.hdr", rle);
    put("gif", "rle-cut-named.png", rle);
}

//------------------------------------------------------------------------------------
// Scripts for the nodes target
//------------------------------------------------------------------------------------
struct script {
    std::string b;
    script &u8(int v) { b += char(v & 0xff); return *this; }
    script &pixel(float v) { return u8(PIXEL).u8(int(v / 2)); }                 // 0..510, even
    script &hostile(std::size_t i) { return u8(TABLE).u8(int(i)); }            // HOSTILE[i]
    script &str(const std::string &s) { u8(int(s.size())); b += s; return *this; }
    script &longstr(int count, const std::string &pat)
    {
        u8(LONGSTRING).u8((count - 1) & 0xff).u8((count - 1) >> 8).u8(int(pat.size()) - 1);
        b += pat;
        return *this;
    }
    script &integer(std::size_t i) { return u8(int(i)); }                       // HOSTILEINT[i]
    script &rectpx(float x, float y, float w, float h) { return pixel(x).pixel(y).pixel(w).pixel(h); }
    script &recthostile(std::size_t i) { return hostile(i).hostile(i).hostile(i).hostile(i); }
    script &colour() { return u8(200).u8(120).u8(40).u8(255); }
    script &deed(action a, int p1 = 0, int p2 = 0)
    {
        u8(a);
        return a == APPEND || a == PREPEND || a == SWAP || a == CHANGE ? u8(p1).u8(p2) : *this;
    }

    // Input and frames
    script &moveinside(int x, int y) { return u8(MOVEINSIDE).u8(x * 256 / 160).u8(y * 256 / 120); }
    script &press() { return u8(PRESS).u8(0); }
    script &release() { return u8(RELEASE).u8(0); }
    script &key(int index) { return u8(PRESSKEY).u8(index).u8(RELEASEKEY).u8(index); }
    // A key as a hand strikes it: down, a frame, up, a frame (input reaches a frame after it is
    // polled).
    script &stroke(int index) { return u8(PRESSKEY).u8(index).pass().u8(RELEASEKEY).u8(index).pass(); }
    script &type(const std::string &s) { return u8(TYPETEXT).str(s); }
    script &pass(int n = 1) { return u8(PASS).u8(n - 1); }
    script &wheel(int notches) { return u8(WHEEL).u8(SMALLINT).u8(0).u8(SMALLINT).u8(notches); }
    script &u32(std::uint32_t v) { return u8(int(v & 0xff)).u8(int(v >> 8 & 0xff)).u8(int(v >> 16 & 0xff)).u8(int(v >> 24)); }
    // A field of node `at` (setfloat's field byte) set to the pixel value v, or to HOSTILE[v].
    script &setpx(int at, int field, float v) { return u8(SETFLOAT).u8(at).u8(field).pixel(v); }
};

std::size_t hostileindex(float v)
{
    for (std::size_t i = 0; i < NHOSTILE; i++)
        if (std::memcmp(&HOSTILE[i], &v, sizeof v) == 0) return i;
    return 0;
}

// Every node class once, laid out inside the window, then the interactions of part (0 to 3).
// full: the backend keeps its call record and rasterises (the first byte's bits 3, 4 and 5).
script everyclass(bool hostilevalues, std::size_t h, int part, bool full = false)
{
    script s;
    s.u8(full ? 7 | 8 | 16 | 32 : 7).u8(KINDS - 1);   // log level 6, one node of each kind
    auto r = [&](float x, float y, float w, float hh) -> script & {
        return hostilevalues ? s.recthostile(h) : s.rectpx(x, y, w, hh);
    };
    auto fs = [&](float v) -> script & { return hostilevalues ? s.hostile(h) : s.pixel(v); };
    s.u8(COLORED).colour(); r(0, 0, 160, 120);
    s.u8(TEXTURED).u8(1); r(4, 4, 10, 10);
    s.u8(TINTED).u8(2).colour(); r(20, 4, 10, 10);
    s.u8(TEXT).u8(0).u8(1); r(40, 4, 30, 10); fs(12).str("text\nbox");
    s.u8(TEXTFIELD).u8(0).u8(2); r(80, 4, 30, 10); fs(12).str("field\nof text");
    s.u8(BUTTON).u8(0).u8(0); r(4, 30, 20, 12); s.u8(0).deed(FLIP);
    s.u8(LABELEDBUTTON).str("label").u8(0).u8(1); r(30, 30, 40, 12); s.u8(0).integer(5).deed(APPEND, 3);
    s.u8(SLIDER).u8(0).colour(); r(80, 30, 60, 10);
    if (hostilevalues) s.hostile(h).hostile(h).hostile(h);
    else s.pixel(0).pixel(100).pixel(20);
    s.u8(TEXTINPUT).u8(0).u8(0); r(4, 60, 60, 14); fs(12);
    s.u8(TEXTINPUTFIELD).u8(0).u8(1); r(80, 60, 60, 30); fs(12);
    s.u8(ANIMATED); r(4, 100, 10, 10); s.integer(3).u8(1);
    s.u8(MUTATOR).colour(); r(150, 110, 4, 4); s.u8(0x0f).deed(NOTHING);
    s.u8(LINEEDIT).u8(0).u8(1); r(4, 92, 60, 14); fs(12).str("line").u8(0);
    s.u8(TEXTEDIT).u8(0).u8(2); r(80, 92, 70, 26); fs(12).str("many words\nlines").u8(2 | 16).u8(30);
    s.u8(CHECKBOX).str("check").u8(1); r(4, 112, 40, 8); s.u8(0); fs(8).u8(1);
    s.u8(RADIOGROUP).u8(1); r(4, 20, 40, 8); s.u8(3).str("a").str("b").str("c"); fs(8).integer(1);
    s.u8(TOGGLEGROUP).u8(2); r(50, 20, 40, 8); s.u8(2).str("x").str("y"); fs(8).integer(0);
    s.u8(PROGRESSBAR).u8(0); r(100, 20, 50, 6);
    if (hostilevalues) s.hostile(h).hostile(h).hostile(h).u8(2).hostile(h);
    else s.pixel(0).pixel(100).pixel(40).u8(2).pixel(2);
    fs(8);
    s.u8(ICON); r(150, 4, 8, 8); s.u8(3).u8(1).u8(0);
    s.u8(LABEL).u8(0); r(4, 44, 70, 14); s.str("a label that wraps"); fs(8); s.pixel(2).u8(1).pixel(2);
    s.u8(PANEL).u8(1); r(100, 44, 50, 10);
    s.u8(GROUPBOX).u8(0); r(100, 56, 50, 10); s.str("group"); fs(8); s.pixel(8);
    s.u8(STATUSBAR).u8(2); r(0, 112, 160, 8); s.str("status"); fs(8); s.pixel(6);
    s.u8(DROPDOWN).u8(0); r(70, 80, 60, 10); s.u8(4).str("apple").str("banana").str("cherry").str("");
    fs(8); s.integer(1).integer(4);
    s.u8(COLORPICKER).u8(1); r(100, 60, 56, 56); s.colour(); fs(8);
    s.u8(TOOLTIP).u8(0); r(4, 4, 20, 20); s.str("tip"); fs(8); s.pixel(0);
    auto number = [&](float lo, float hi, float v, float by) {
        if (hostilevalues) s.hostile(h).hostile(h).hostile(h).hostile(h);
        else s.pixel(lo).pixel(hi).pixel(v).pixel(by);
    };
    s.u8(SPINNER).u8(0); r(4, 70, 50, 12); number(0, 20, 6, 2); s.integer(0); fs(8).deed(NOTHING);
    s.u8(VALUEBOX).u8(1); r(60, 70, 30, 12); number(0, 100, 40, 4); s.integer(1); fs(8).deed(NOTHING);
    // 2,000 rows named "row 0" on, multiple selection.
    s.u8(LISTVIEW).u8(2); r(110, 4, 46, 40); fs(8).u8(1).u32(2000).str("row ").u8(1);
    if (hostilevalues) s.hostile(h).hostile(h); else s.pixel(10).pixel(6);
    s.integer(1).integer(0); fs(0).deed(NOTHING);
    // A row of two widgets in a rectangle; a column tied to the scene holding the row.
    s.u8(ROW).u8(0); r(100, 44, 50, 20); s.pixel(2).pixel(2).u8(2).u8(ICON).pixel(2).u8(0).u8(PANEL).pixel(0).u8(2);
    s.u8(COLUMN).u8(2); r(100, 44, 50, 40); s.pixel(2).pixel(2).u8(2).u8(ROW).pixel(2).u8(0).u8(GROUPBOX).pixel(0).u8(0);
    s.u8(GRID).u8(1).pixel(4).pixel(2).integer(3); fs(0).integer(1); fs(2).integer(0); fs(0).u8(1).u8(MUTATOR).pixel(0).u8(3);
    // A scroll box holding a button and a nested scroll box with an editing box, taller than both.
    s.u8(SCROLLBOX).u8(0); r(4, 20, 60, 30); s.pixel(6).pixel(10).pixel(0).pixel(0).u8(2);
    s.u8(BUTTON).u8(0).u8(0); r(4, 4, 20, 10); s.u8(0).deed(FLIP);
    s.u8(SCROLLBOX).u8(1); r(4, 20, 50, 20); s.pixel(6).pixel(10).pixel(0).pixel(0).u8(1);
    s.u8(LINEEDIT).u8(0).u8(0); r(2, 30, 40, 12); fs(8).str("inner").u8(0);
    // Two pages: a checkbox, then a spinner.
    s.u8(TABBAR).u8(0); r(4, 44, 90, 40); fs(8).pixel(10).pixel(2).u8(2);
    s.str("one").u8(1).u8(CHECKBOX).str("c").u8(1); r(2, 2, 30, 8); s.u8(0); fs(8).u8(0);
    s.str("two").u8(1).u8(SPINNER).u8(0); r(2, 2, 50, 12); number(0, 9, 3, 1); s.integer(0); fs(8).deed(NOTHING);
    s.integer(0).deed(NOTHING);
    s.u8(WINDOWBOX).u8(0); r(70, 60, 80, 50); s.str("win"); fs(8).pixel(10).deed(ERASESELF).u8(1);
    s.u8(LABELEDBUTTON).str("in").u8(0).u8(1); r(4, 4, 30, 12); s.u8(0).integer(5).deed(NOTHING);
    // Tied to the scene, opened later (it is node 41 of the pool): OK and Cancel, an editing
    // box inside.
    s.u8(DIALOG).u8(0).u8(1); r(20, 20, 120, 80); s.str("title").str("message").u8(2).str("ok").str("cancel");
    fs(8).integer(0).integer(1).pixel(4).pixel(12).deed(NOTHING).u8(1);
    s.u8(LINEEDIT).u8(0).u8(0); r(4, 20, 60, 12); fs(8).str("in dialog").u8(0);
    s.u8(FOCUS).u8(0);
    s.u8(COMBOBOX).u8(0); r(4, 84, 60, 10); s.u8(3).str("slow").str("normal").str("fast"); fs(8).integer(1);
    if (hostilevalues) s.hostile(h); else s.pixel(20);
    s.u8(HANDLESLIDER).u8(1); r(84, 100, 70, 10); number(0, 100, 50, 5); fs(8).u8(1).integer(1).pixel(20).pixel(6).deed(NOTHING);

    // Then one of four sets of interactions, each within the frames an input may take.
    switch (part) {
    case 0:   // the older widgets clicked, dragged and typed into
        s.pass(2);
        s.moveinside(10, 35).pass().press().pass().release().pass();
        s.moveinside(40, 35).press().pass().release().pass();
        s.moveinside(100, 34).press().pass().moveinside(130, 34).pass(2).release().pass();
        s.moveinside(10, 64).press().pass().release().type("hello ~world{}").pass().key(0).pass();
        s.moveinside(90, 70).press().pass().release().type("two").key(2).type("lines").pass(2);
        break;
    case 1:   // the boxes and widgets typed into, worked by the keys, Escape in each
        s.pass();
        s.moveinside(10, 96).press().pass().release().type("typed").key(14).key(15).key(23).key(6).pass();
        s.moveinside(100, 100).press().pass().release().type("more\nwords").key(16).key(17).key(6).pass();
        s.moveinside(90, 84).press().pass().release().key(17).key(2).pass();
        s.moveinside(90, 84).press().pass().release().key(6).pass();
        s.moveinside(120, 110).press().pass().release().type("#00ff00").key(6).pass();
        s.moveinside(10, 8).pass(3).key(13).key(13).key(13).pass();
        break;
    case 2:   // the list clicked, keyed, scrolled and Shift+clicked; the scroll box's wheel; a
              // tab; the window box's close button
        s.pass();
        s.moveinside(120, 10).press().pass().release().stroke(18).stroke(17).wheel(-2).pass();
        s.u8(PRESSKEY).u8(24).moveinside(120, 30).press().pass().release().u8(RELEASEKEY).u8(24);
        s.moveinside(30, 30).wheel(-1).pass().wheel(3).pass();
        s.moveinside(40, 48).press().pass().release().stroke(15);
        s.moveinside(146, 64).press().pass().release().pass();
        break;
    default:   // Tab; the tooltip's wait; the dialog opened, typed into, closed by Enter, opened
               // again and closed by Escape
        s.pass();
        for (int i = 0; i < 3; i++) s.stroke(13);
        s.u8(WAIT).u8(40).moveinside(10, 10).pass().u8(WAIT).u8(40).pass();
        s.u8(SETFLOAT).u8(41).u8(8).pixel(0).pass().type("typed").stroke(13).stroke(2);
        s.u8(SETFLOAT).u8(41).u8(8).pixel(0).pass().stroke(6);
        break;
    }
    return s;
}

void scripts()
{
    for (int part = 0; part < 4; part++)
        put("nodes", "every-class-" + std::to_string(part) + ".bin", everyclass(false, 0, part, part == 0).b);
    const float picks[] = {std::numeric_limits<float>::quiet_NaN(), std::numeric_limits<float>::infinity(),
                           -std::numeric_limits<float>::infinity(), FLT_MAX, -1e10f, 2147483648.0f, -0.0f};
    const char *names[] = {"nan", "inf", "-inf", "max", "-1e10", "2p31", "-0"};
    for (std::size_t i = 0; i < sizeof picks / sizeof picks[0]; i++)
        put("nodes", std::string("every-class-") + names[i] + ".bin", everyclass(true, hostileindex(picks[i]), int(i % 4), i == 0).b);

    // Callbacks that change the running scene's list: append, erase itself, clear, reorder.
    {
        script s;
        s.u8(7).u8(4);
        s.u8(BUTTON).u8(0).u8(0).rectpx(0, 0, 40, 40).u8(0).deed(APPEND, 1);
        s.u8(LABELEDBUTTON).str("erase").u8(0).u8(1).rectpx(40, 0, 40, 40).u8(0).integer(5).deed(ERASESELF);
        s.u8(BUTTON).u8(0).u8(0).rectpx(80, 0, 40, 40).u8(1).deed(SWAP, 0, 2);
        s.u8(BUTTON).u8(0).u8(0).rectpx(120, 0, 40, 40).u8(0).deed(CLEAR);
        s.u8(MUTATOR).colour().rectpx(0, 100, 10, 10).u8(0x06).deed(PREPEND, 0);
        for (int x : {20, 60, 100, 140, 20, 60}) s.moveinside(x, 20).press().pass().release().pass();
        put("nodes", "callbacks-change-the-list.bin", s.b);
    }
    // Scene changes from a callback in the drawing pass, from a node's tick and exit, and from
    // the stream between frames: to a new scene, the current one again, and none.
    {
        script s;
        s.u8(7).u8(4);
        s.u8(BUTTON).u8(0).u8(0).rectpx(0, 0, 80, 60).u8(0).deed(CHANGE, 3, 0);
        s.u8(LABELEDBUTTON).str("again").u8(0).u8(1).rectpx(80, 0, 80, 60).u8(0).integer(5).deed(CHANGE, 1, 0);
        s.u8(MUTATOR).colour().rectpx(0, 100, 10, 10).u8(0x02 | 0x08).deed(CHANGE, 4, 1);
        s.u8(MUTATOR).colour().rectpx(20, 100, 10, 10).u8(0x01).deed(CHANGE, 2, 2);
        for (int x : {40, 120, 40, 120}) s.moveinside(x, 30).press().pass().release().pass();
        s.u8(CHANGESCENE).u8(5).u8(0).pass().u8(CHANGESCENE).u8(1).u8(0).pass().u8(CHANGESCENE).u8(0).u8(0).pass();
        put("nodes", "scene-changes.bin", s.b);
    }
    // A slider dragged across a reversed range, then given hostile bounds while held.
    {
        script s;
        s.u8(7).u8(0);
        s.u8(SLIDER).u8(0).colour().rectpx(10, 10, 100, 20).pixel(100).pixel(0).pixel(50);
        s.moveinside(20, 20).press().pass().moveinside(90, 20).pass(2);
        s.u8(SETFLOAT).u8(0).u8(8 | 1).hostile(hostileindex(std::numeric_limits<float>::quiet_NaN())).pass();
        s.u8(SETFLOAT).u8(0).u8(8 | 2).hostile(hostileindex(std::numeric_limits<float>::infinity())).pass();
        s.u8(SETFLOAT).u8(0).u8(2).hostile(hostileindex(0.0f)).pass().release().pass();
        put("nodes", "slider-drag.bin", s.b);
    }
    // Very long and odd strings: measured, drawn, typed into, backspaced.
    {
        script s;
        s.u8(7).u8(2);
        s.u8(TEXTFIELD).u8(0).u8(1).rectpx(0, 0, 100, 20).pixel(20).longstr(4000, "ab\n\xc3\xa9");
        s.u8(LABELEDBUTTON).longstr(3000, "\xf0\x9f\x98").u8(0).u8(2).rectpx(0, 40, 100, 20).u8(1).integer(9).deed(NOTHING);
        s.u8(TEXTINPUT).u8(0).u8(0).rectpx(0, 80, 160, 20).pixel(16);
        s.pass().moveinside(10, 90).press().pass().release();
        s.type("\xff\xfe\xc3(\xe2\x82").pass().key(0).key(0).pass();
        s.u8(SETSTRING).u8(2).str(std::string("nul\0inside", 10)).pass();
        put("nodes", "long-and-odd-strings.bin", s.b);
    }
    // Editing boxes with every option: password, wrap, read-only, digits only, a length limit.
    {
        script s;
        s.u8(7).u8(4);
        s.u8(LINEEDIT).u8(0).u8(0).rectpx(0, 0, 80, 20).pixel(12).str("pass").u8(1 | 8 | 16).u8(6);
        s.u8(TEXTEDIT).u8(0).u8(1).rectpx(0, 30, 80, 40).pixel(12).longstr(600, "word ").u8(2);
        s.u8(TEXTEDIT).u8(0).u8(2).rectpx(80, 0, 80, 60).pixel(12).str("read\nonly").u8(4);
        s.u8(LINEEDIT).u8(0).u8(0).rectpx(80, 80, 80, 20).pixel(12).str("").u8(0);
        s.u8(TEXTEDIT).u8(0).u8(0).rectpx(0, 80, 60, 30).pixel(12).str("x").u8(2 | 16).u8(3);
        for (int x : {10, 10, 100, 100, 40}) {
            const int y = x == 40 ? 90 : x == 10 ? 10 : 30;
            s.moveinside(x, y).press().pass().release().type("12ab\xc3\xa9 ").key(14).key(16).key(24).key(0);
            s.u8(PRESSKEY).u8(23).key(28).key(30).key(26).pass().u8(RELEASEKEY).u8(23);   // Ctrl+C, V, Z
            s.key(18).key(19).key(22).pass(2);
        }
        s.u8(SETFLOAT).u8(1).u8(8 | 0).hostile(hostileindex(std::numeric_limits<float>::quiet_NaN())).pass();
        s.u8(SETFLOAT).u8(1).u8(8 | 2).hostile(hostileindex(std::numeric_limits<float>::infinity())).pass();
        s.u8(SETSTRING).u8(2).longstr(3000, "\xf0\x9f\x98\x80\n").pass(2);
        put("nodes", "editing-boxes-with-options.bin", s.b);
    }
    // Nodes built and destroyed while the scene runs: containers with children, layouts and the
    // nodes they place, a focus node and the node it focuses.
    {
        script s;
        s.u8(7).u8(2);
        s.u8(SCROLLBOX).u8(0).rectpx(0, 0, 80, 60).pixel(6).pixel(10).pixel(0).pixel(0).u8(1);
        s.u8(TEXTEDIT).u8(0).u8(0).rectpx(0, 40, 60, 40).pixel(12).str("x").u8(0);
        s.u8(ROW).u8(0).rectpx(80, 0, 80, 20).pixel(2).pixel(2).u8(1).u8(0).pixel(2).u8(0);
        s.u8(FOCUS).u8(0);
        s.pass().stroke(13).stroke(13);
        s.u8(CREATE).u8(SPINNER).u8(0).rectpx(80, 30, 60, 14).pixel(0).pixel(10).pixel(4).pixel(2).integer(0).pixel(10).deed(NOTHING);
        s.u8(SETFLOAT).u8(2).u8(8 | 3).pixel(2).u8(4).u8(0).pass();   // the row places the spinner too
        s.moveinside(90, 36).press().pass().release().type("7").stroke(2);
        s.u8(DESTROY).u8(0).pass().stroke(13);    // the scroll box, the focus's first stop
        s.u8(DESTROY).u8(3).pass().stroke(13);    // the spinner, placed by the row
        s.u8(CREATE).u8(FOCUS).u8(1).pass().stroke(13);
        s.u8(DESTROY).u8(1).pass(2);                  // the row
        put("nodes", "create-and-destroy.bin", s.b);
    }
    // A list view of the most rows the target makes: selected whole, scrolled to the end, its
    // rows replaced by as many again.
    {
        script s;
        s.u8(7).u8(0);
        s.u8(LISTVIEW).u8(0).rectpx(0, 0, 160, 120).pixel(10).u8(1).u32(MAXITEMS).str("").u8(1);
        s.pixel(12).pixel(8).integer(1).integer(1).pixel(0).deed(NOTHING);
        s.pass().moveinside(40, 40).press().pass().release();
        s.u8(PRESSKEY).u8(23).stroke(4).u8(RELEASEKEY).u8(23);   // Ctrl+A
        s.stroke(19).wheel(-100).pass();
        s.u8(SETSTRING).u8(0).str("again").u8(0).u32(MAXITEMS).pass(2);
        put("nodes", "many-rows.bin", s.b);
    }
}


//------------------------------------------------------------------------------------
// BMFont and automation-event files; the first byte is the kind (0 font, 1 events)
//------------------------------------------------------------------------------------
void textfiles()
{
    const std::string head = "info face=\"seed\" size=16\ncommon lineHeight=16 base=12 scaleW=32 scaleH=32 pages=";
    const std::string glyphs = "chars count=4\n"
                               "char id=65 x=0 y=0 width=8 height=12 xoffset=0 yoffset=2 xadvance=9 page=0\n"
                               "char id=66 x=8 y=0 width=8 height=12 xoffset=1 yoffset=2 xadvance=9 page=0\n"
                               "char id=97 x=0 y=16 width=6 height=8 xoffset=0 yoffset=6 xadvance=7 page=1\n"
                               "char id=32 x=0 y=0 width=0 height=0 xoffset=0 yoffset=0 xadvance=4 page=0\n";
    put("textfiles", "font.bin", std::string(1, '\0') + head + "1\npage id=0 file=\"page0.png\"\n" + glyphs);
    put("textfiles", "font-two-pages.bin",
        std::string(1, '\0') + head + "2\npage id=0 file=\"page0.png\"\npage id=1 file=\"page1.png\"\n" + glyphs);
    // Values at the ends of the int range, and a glyph that asks for a whole page.
    put("textfiles", "font-hostile.bin",
        std::string(1, '\0') + head + "1\npage id=0 file=\"page0.png\"\nchars count=3\n"
            "char id=2147483647 x=-5 y=2147483647 width=2147483647 height=-1 xoffset=2147483647 yoffset=-2147483648 "
            "xadvance=2147483647 page=7\n"
            "char id=65 x=0 y=0 width=32 height=32 xoffset=-2147483648 yoffset=0 xadvance=-2147483648 page=-1\n"
            "char id=66 x=0 y=0 width=32 height=32 xoffset=0 yoffset=0 xadvance=2000000000 page=0\n");
    put("textfiles", "font-missing-page.bin", std::string(1, '\0') + head + "1\npage id=0 file=\"none.png\"\n" + glyphs);
    put("textfiles", "font-nul.bin", std::string(1, '\0') + head + std::string("1\npage id=0 file=\"page0.png\0\"\n", 30) + glyphs);
    const std::string events = "#\n# seed\n#\nc 5\n"
                               "e 0 4 65 0 0 0 // KEY_DOWN\ne 1 5 65 0 0 0 // KEY_UP\n"
                               "e 2 7 0 0 0 0\ne 2 9 100 -20 0 0\ne 3 16 1 0 0 0\n";
    put("textfiles", "events.bin", std::string(1, '\1') + events);
    put("textfiles", "events-hostile.bin",
        std::string(1, '\1') + "c 4294967295\ne 4294967295 4294967295 2147483647 -2147483648 2147483647 0\n"
                               "e 1 2 32768 32768 0 0\ne 1 2 70000 65535 0 0\ne -1 -1\n" + std::string(300, 'e') + "\n");
    put("textfiles", "events-nul.bin", std::string(1, '\1') + std::string("c 2\ne 1 4 65 0 0 0\0tail\ne 2 5 65 0 0 0\n", 39));
}

//------------------------------------------------------------------------------------
// Image programs: size, colours, layout, the second image, the kernel, then operations
//------------------------------------------------------------------------------------
void images()
{
    auto program = [](int w, int h, int layout, const std::string &ops) {
        std::string b;
        b += char(w);
        b += char(h);
        for (int i = 0; i < 8; i++) b += char(i * 37 + 11);   // two colours
        b += char(layout);
        b += char(5);
        b += char(3);
        for (int i = 0; i < 4; i++) b += char(0x55 + i);      // the second image's colour
        for (int i = 0; i < 16; i++) b += std::string("\2\x02", 2);   // the kernel: small ints
        return b + ops;
    };
    // A hostile int is a table byte below 0x80: 8 INT_MAX, 9 INT_MIN; a float, tag 0 and an index:
    // 21 infinity, 23 NaN, 17 FLT_MAX.
    const std::string intmax = "\x08", intmin = "\x09", inf = std::string("\0\x15", 2), nan = std::string("\0\x17", 2);
    const std::string small = "\x02\x05", colour = "\x10\x20\x30\xff";
    put("images", "draw-lines-circles.bin",
        program(16, 12, 6, std::string(1, 2) + small + std::string("\x03\x08", 2) + "\x03\x0a" + intmax + colour +
                               std::string(1, 3) + "\x04" + "\x04" + intmax + colour + std::string(1, 4) + small + small +
                               intmax + colour));
    put("images", "resize-and-draw.bin",
        program(20, 20, 7, std::string(1, 20) + "\x06\x04\x00\x00" + std::string(1, 10) + small + small +
                               std::string("\x03\x01\x03\x01\x03\x28\x03\x28", 8) + colour));
    put("images", "hostile-floats.bin",
        program(8, 8, 2, std::string(1, 5) + inf + nan + inf + nan + colour + std::string(1, 13) + nan + nan + inf + inf +
                             std::string(1, 11) + inf + nan + inf + nan + colour));
    put("images", "rotate-format-palette.bin",
        program(31, 7, 4, std::string(1, 26) + "\x04" + std::string(1, 31) + intmax + std::string(1, 33) + intmax +
                              std::string(1, 18) + intmax + std::string(1, 22) + intmax + intmax + intmin + intmin));
    // Found by the fuzzer: ImageFromImage of a rectangle far taller than the image walked every
    // row of the rectangle (half a minute); its cost must follow the rows it overlaps.
    const unsigned char tall[] = {
        0x55, 0x7a, 0x7a, 0x9f, 0xc4, 0xe9, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0x2f, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0,
        0, 0, 0, 0x16, 0, 0xef, 2, 2, 2, 0xef, 2, 2, 7, 2, 0x56, 0x57, 0x57, 0xfc, 2, 0x7e, 2, 0x22, 2, 0, 0, 0, 0xa0,
        2, 0, 0x15, 0, 0x17, 0x10, 0x20, 0x10, 0xff};
    put("images", "fromimage-tall.bin", std::string(reinterpret_cast<const char *>(tall), sizeof tall));
}

} // namespace

int main(int argc, char **argv)
{
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s OUTDIR\n", argv[0]);
        return 2;
    }
    outdir = argv[1];
    for (const char *sub : {"", "/gif", "/nodes", "/textfiles", "/images"}) mkdir((outdir + sub).c_str(), 0755);
    gifs();
    scripts();
    textfiles();
    images();
    std::printf("seeds: %d files in %s\n", written, outdir.c_str());
    return 0;
}
