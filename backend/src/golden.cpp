// Golden images: the last frame compared with a reference PNG, within a tolerance.
#include "internal.hpp"
#include <vellix/harness.hpp>

#include <stb/stb_image.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <string>

namespace fs = std::filesystem;

namespace {

bool updating()
{
    // Unset, empty and "0" all mean compare. Other values, even "no", mean rewrite.
    const char *v = std::getenv("VELLIX_GOLDEN_UPDATE");
    return v && *v && std::strcmp(v, "0") != 0;
}

// The pixels belong to stb_image: whoever calls loadgolden must give a non-null px to
// stbi_image_free, as compare does.
struct rgba {
    unsigned char *px = nullptr;
    int w = 0, h = 0;
};

// The golden file's pixels, RGBA8; px is null when it cannot be read.
rgba loadgolden(const std::string &path)
{
    rgba g;
    int comp = 0;
    // The final 4 makes stb_image convert whatever the file holds to four channels, so comp, the
    // file's own channel count, is not needed. A file without alpha comes back with alpha 255.
    g.px = stbi_load(path.c_str(), &g.w, &g.h, &comp, 4);
    return g;
}

std::string sizetext(int w, int h) { return std::to_string(w) + "x" + std::to_string(h); }

std::string &goldendirectory()
{
    static std::string dir;   // a function's static: set from other files' static initialisers
    return dir;
}

// A relative golden path taken from the golden directory.
std::string resolved(const std::string &pngpath)
{
    // With the directory "golden", "menu.png" becomes "golden/menu.png". With no directory set, a
    // relative path stays relative to the working directory.
    const std::string &dir = goldendirectory();
    if (dir.empty() || pngpath.empty() || fs::path(pngpath).is_absolute()) return pngpath;
    return (fs::path(dir) / pngpath).string();
}

} // namespace

namespace vellix::harness {

// The directory is read at each matchgolden call, so a change affects later comparisons only.
void setgoldendir(const std::string &dir) { goldendirectory() = dir; }
const std::string &goldendir() { return goldendirectory(); }

namespace {

// The comparison of width*height RGBA8 pixels with the golden file.
goldenresult compare(unsigned char *f, int width, int height, const std::string &pngpath, int channeltolerance,
                     long pixeltolerance, const std::string &diffdir)
{
    goldenresult res;
    size_t n = static_cast<size_t>(width) * height;
    // Rewriting returns before the golden file is read, so neither tolerance matters and a
    // successful write counts as a match.
    if (updating()) {
        // With an error_code, create_directories reports failure without throwing. The result is
        // not examined here, since the save that follows decides the outcome.
        std::error_code ec;
        fs::path parent = fs::path(pngpath).parent_path();
        if (!parent.empty()) fs::create_directories(parent, ec);
        res.rewritten = vxb::saveimage(pngpath.c_str(), width, height, 4, f);
        res.match = res.rewritten;
        res.message = res.rewritten ? "rewrote " + pngpath : "could not write " + pngpath;
        return res;
    }

    rgba g = loadgolden(pngpath);
    if (!g.px) {
        res.message = "no golden image at " + pngpath + " (" + stbi_failure_reason() +
                      "); run with VELLIX_GOLDEN_UPDATE=1 to write it";
        return res;
    }

    fs::path dir = diffdir.empty() ? fs::path(".") : fs::path(diffdir);
    // Only the file name without its extension is kept: "a/menu.png" gives "menu.actual.png" and
    // "menu.diff.png". Goldens of the same name in different directories need different diffdirs
    // to keep both sets of pictures.
    std::string stem = fs::path(pngpath).stem().string();
    std::string where;
    // Must run before a message is put together, because it fills in where. The path is cleared
    // when the save fails, so a path in the result names a picture that was written.
    auto writeactual = [&] {
        res.actual = (dir / (stem + ".actual.png")).string();
        if (!vxb::saveimage(res.actual.c_str(), width, height, 4, f)) res.actual.clear();
        where = res.actual.empty() ? "" : "; the picture compared is in " + res.actual;
    };

    // Pixels are compared by one shared index, which would pair wrong positions or run past the
    // smaller buffer if the sizes differed. A mismatch therefore gets no difference image.
    if (g.w != width || g.h != height) {
        writeactual();
        res.message = "the picture is " + sizetext(width, height) + ", the golden image " + pngpath + " is " +
                      sizetext(g.w, g.h) + where;
    } else {
        // The difference image: the golden picture faded towards white, differing pixels red.
        std::string diff(n * 4, '\0');
        for (size_t i = 0; i < n; i++) {
            const unsigned char *a = f + i * 4, *b = g.px + i * 4;
            int worst = 0;
            // A pixel's difference is that of its worst channel, alpha included: (10, 20, 30, 255)
            // against (12, 15, 30, 255) gives 5.
            for (int c = 0; c < 4; c++) worst = std::max(worst, std::abs(int(a[c]) - int(b[c])));
            // Taken before the tolerance test, so it also reflects pixels that pass.
            res.largest = std::max(res.largest, worst);
            unsigned char *d = reinterpret_cast<unsigned char *>(diff.data()) + i * 4;
            // A difference equal to the tolerance still passes.
            if (worst > channeltolerance) {
                res.differing++;
                d[0] = 255, d[1] = 0, d[2] = 0;
            } else {
                // Weights of 3, 6 and 1 tenths give the brightness, then its distance from white
                // is quartered. Pure red has 76 and becomes 255 - 179 / 4 = 211; black becomes
                // 192. The greys stay within 192 to 255, so they cannot be confused with the red
                // marks.
                int lum = (b[0] * 3 + b[1] * 6 + b[2]) / 10;
                d[0] = d[1] = d[2] = static_cast<unsigned char>(255 - (255 - lum) / 4);
            }
            d[3] = 255;
        }
        res.match = res.differing <= pixeltolerance;
        // Pictures are written only for a failed comparison.
        if (!res.match) {
            writeactual();
            res.diff = (dir / (stem + ".diff.png")).string();
            if (!vxb::saveimage(res.diff.c_str(), width, height, 4, diff.data())) res.diff.clear();
            res.message = std::to_string(res.differing) + " pixels differ from " + pngpath + " by more than " +
                          std::to_string(channeltolerance) + " (at most " + std::to_string(pixeltolerance) +
                          " may; the largest difference is " + std::to_string(res.largest) + ")" + where +
                          (res.diff.empty() ? "" : ", the differences in red in " + res.diff) +
                          "; VELLIX_GOLDEN_UPDATE=1 rewrites the golden image";
        }
    }
    // Both branches end here, so the golden pixels are freed once; the earlier returns hold none.
    stbi_image_free(g.px);
    return res;
}

} // namespace

goldenresult matchgolden(const std::string &pngpath, int channeltolerance, long pixeltolerance,
                         const std::string &diffdir)
{
    const std::string path = resolved(pngpath);
    Image frame = framecopy();
    // Without pixels there is nothing to compare or unload, so this returns early even when
    // goldens are being rewritten.
    if (!frame.data) {
        goldenresult res;
        res.message = "no frame to compare with " + path + " (is a window open?)";
        return res;
    }
    auto *f = static_cast<unsigned char *>(frame.data);
    size_t n = static_cast<size_t>(frame.width) * frame.height;
    // The comparison counts alpha too, so whatever alpha drawing left in the frame would otherwise
    // show up as differences.
    for (size_t i = 0; i < n; i++) f[i * 4 + 3] = 255;   // as savepng writes it
    goldenresult res = compare(f, frame.width, frame.height, path, channeltolerance, pixeltolerance, diffdir);
    // The result refers to no frame memory, so the copy can go once compare is done.
    UnloadImage(frame);
    return res;
}

// The caller's image stays untouched, as its pixels are widened into a separate buffer. Unlike the
// frame overload, this one keeps the image's own alpha.
goldenresult matchgolden(const Image &image, const std::string &pngpath, int channeltolerance, long pixeltolerance,
                         const std::string &diffdir)
{
    goldenresult res;
    const std::string path = resolved(pngpath);
    // The 8-bit layouts that a PNG loads as; each widened to RGBA8.
    int comps = image.format == PIXELFORMAT_UNCOMPRESSED_R8G8B8A8     ? 4
                : image.format == PIXELFORMAT_UNCOMPRESSED_R8G8B8     ? 3
                : image.format == PIXELFORMAT_UNCOMPRESSED_GRAY_ALPHA ? 2
                : image.format == PIXELFORMAT_UNCOMPRESSED_GRAYSCALE  ? 1
                                                                      : 0;
    if (!image.data || image.width <= 0 || image.height <= 0 || comps == 0) {
        res.message = "the image to compare with " + path + " is empty or not of 8-bit channels";
        return res;
    }
    // The cast comes first so that the multiplication is done in size_t and not in int.
    size_t n = static_cast<size_t>(image.width) * image.height;
    std::string px(n * 4, '\0');
    auto *out = reinterpret_cast<unsigned char *>(px.data());
    const auto *in = static_cast<const unsigned char *>(image.data);
    // Input advances by its own pixel size and output by four, with rows taken as tightly packed.
    // A grey and alpha pixel (90, 128) becomes (90, 90, 90, 128); layouts without alpha get 255.
    for (size_t i = 0; i < n; i++, in += comps, out += 4) {
        bool grey = comps < 3;
        out[0] = in[0];
        out[1] = grey ? in[0] : in[1];
        out[2] = grey ? in[0] : in[2];
        out[3] = comps == 4 ? in[3] : comps == 2 ? in[1] : 255;
    }
    return compare(reinterpret_cast<unsigned char *>(px.data()), image.width, image.height, path, channeltolerance,
                   pixeltolerance, diffdir);
}

} // namespace vellix::harness
