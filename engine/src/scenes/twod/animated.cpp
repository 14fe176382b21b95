// The animated image's load: everything that can go wrong with a file is settled here, once, so
// that tick, draw and exit only ever see a node that either plays or holds nothing.
#include <vellix/scenes/twod/animated.hpp>

#include <murmel/term.hpp>
#if defined(VELLIX_VIRTUAL_CLOCK)
#include <vellix/harness.hpp>
#endif

#include <cstdarg>
#include <cstdio>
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

#if defined(VELLIX_VIRTUAL_CLOCK)
// The offline backend tells which TraceLog callback is in force, so that the loader's warnings can
// be taken for the time of the load and the application's callback put back afterwards: a file
// that cannot be played then gives one line, the node's, with the loader's own reason in it.
class loaderlines {
public:
    loaderlines() : before(vellix::harness::tracelogcallback())
    {
        current = this;
        SetTraceLogCallback(take);
    }
    ~loaderlines()
    {
        SetTraceLogCallback(before);
        current = nullptr;
    }
    loaderlines(const loaderlines &) = delete;
    loaderlines &operator=(const loaderlines &) = delete;

    std::string warning;   // the loader's first warning, whole

    // The loader's reason: its warning less the "MODULE: [file] " that names the file.
    std::string reason() const
    {
        const auto close = warning.find("] ");
        return close == std::string::npos ? warning : warning.substr(close + 2);
    }
    // Says what was taken after all, as it would have been said (a file that plays while damaged).
    void replay()
    {
        SetTraceLogCallback(before);
        if (!warning.empty()) TraceLog(LOG_WARNING, "%s", warning.c_str());
        warning.clear();
    }

private:
    TraceLogCallback before;
    static inline loaderlines *current = nullptr;

    static void take(int level, const char *text, va_list args)
    {
        loaderlines *self = current;
        if (level == LOG_WARNING && self) {
            if (self->warning.empty()) {
                char line[512];
                std::vsnprintf(line, sizeof line, text, args);
                self->warning = line;
            }
            return;
        }
        if (self && self->before) {
            self->before(level, text, args);
            return;
        }
        // raylib's own output for the rest.
        static const char *const PREFIX[] = {"", "TRACE: ", "DEBUG: ", "INFO: ", "WARNING: ", "ERROR: ", "FATAL: "};
        std::fputs(level > LOG_ALL && level < LOG_NONE ? PREFIX[level] : "", stdout);
        std::vfprintf(stdout, text, args);
        std::fputc('\n', stdout);
    }
};
#endif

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

    std::string loaderreason;
    if (!why) {
#if defined(VELLIX_VIRTUAL_CLOCK)
        loaderlines taken;
        animimage = LoadImageAnim(file.c_str(), &frames);
        const bool decoded = frames >= 1 && animimage.data && animimage.width >= 1 && animimage.height >= 1;
        if (decoded) taken.replay();
        else loaderreason = taken.reason();
#else
        animimage = LoadImageAnim(file.c_str(), &frames);
#endif
        // raylib reports one frame without pixels for a still image it could not read.
        if (frames < 1 || !animimage.data || animimage.width < 1 || animimage.height < 1)
            why = loaderreason.empty() ? "cannot be decoded (damaged, or not an image that raylib reads)"
                                       : loaderreason.c_str();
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
