// The animated image's load: everything that can go wrong with a file is settled here, once, so
// that tick, draw and exit only ever see a node that either plays or holds nothing.
#include <vellix/scenes/twod/animated.hpp>

#include <murmel/term.hpp>

#include <filesystem>
#include <string>
#include <system_error>

namespace vellix::nodes::twod {

namespace {

// The name as it goes into the warning: control characters escaped, so that the warning stays
// one line whatever the name holds.
std::string printable(const std::string &name)
{
    static const char HEX[] = "0123456789abcdef";
    std::string out;
    out.reserve(name.size());
    for (unsigned char ch : name) {
        if (ch == '\n') out += "\\n";
        else if (ch == '\t') out += "\\t";
        else if (ch == '\r') out += "\\r";
        else if (ch < 0x20 || ch == 0x7f) {
            out += "\\x";
            out += HEX[ch >> 4];
            out += HEX[ch & 15];
        } else {
            out += static_cast<char>(ch);
        }
    }
    return out;
}

} // namespace

animated::animated(const char *gifpath, Vector2 position, Vector2 size, int delay)
    : textured(nullptr, position.x, position.y, size.x, size.y)
{
    // Again here, for when a class derived from this one builds the virtual bases itself.
    pos = position;
    this->size = size;
    framedelay = delay;
    path = gifpath;

    if (!gifpath) {
        murmel::warning("animated: no file name given; the node draws nothing");
        return;
    }
    file = gifpath;
    load();
}

animated::~animated()
{
    release();
}

void animated::release() noexcept
{
    if (animimage.data) UnloadImage(animimage);
    animimage = Image{};
    if (texture) {
        // Closing the window has freed its textures already (a real raylib has no context left
        // to unload one in).
        if (IsWindowReady()) UnloadTexture(*texture);
        delete texture;
        texture = nullptr;
    }
    frames = 0;
}

void animated::load()
{
    released = false;
    nowindow = !IsWindowReady();
    frames = 0;
    currentframe = 0;
    framecounter = 0;
    nextframeoffset = 0;
    prevframe = 0;

    const char *why = nullptr;
    // The texture needs the window: refused before decoding frames that could not be shown.
    // What the file system can tell is told by name; the rest is the decoder's to find.
    std::error_code error;
    const auto status = std::filesystem::status(file, error);
    if (!IsWindowReady()) why = "no window (the node has to be built or booted after InitWindow)";
    else if (file.empty()) why = "no file name given";
    else if (status.type() == std::filesystem::file_type::not_found) why = "not found";
    else if (error) why = "cannot be read";
    else if (status.type() == std::filesystem::file_type::directory) why = "is a directory";
    else if (status.type() != std::filesystem::file_type::regular) why = "is not a regular file";
    else if (std::filesystem::file_size(file, error) == 0 && !error) why = "is empty";

    if (!why) {
        animimage = LoadImageAnim(file.c_str(), &frames);
        // raylib reports one frame without pixels for a still image it could not read.
        if (frames < 1 || !animimage.data || animimage.width < 1 || animimage.height < 1)
            why = "cannot be decoded (damaged, or not an image that raylib reads)";
        // Frames are taken to be RGBA8 when stepping through them; a still image may be anything.
        else if (frames > 1 && animimage.format != PIXELFORMAT_UNCOMPRESSED_R8G8B8A8)
            why = "has frames in a pixel format other than RGBA8";
        // Refused rather than played with offsets that wrap and show the wrong pixels.
        else if (!addressable(frames, animimage.width, animimage.height))
            why = "is too large to play";
    }

    if (!why) {
        texture = new Texture2D(LoadTextureFromImage(animimage));
        if (texture->id != 0) return;
        delete texture;
        texture = nullptr;
        why = "has frames too large for a texture";
    }

    release();
    murmel::warning("animated: \"%s\": %s; the node draws nothing", printable(file).c_str(), why);
}

} // namespace vellix::nodes::twod
