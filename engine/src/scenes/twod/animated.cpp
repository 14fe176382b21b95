// The animated image's load: everything that can go wrong with a file is settled here, once, so
// that tick, draw and exit only ever see a node that either plays or holds nothing.
#include <vellix/scenes/twod/animated.hpp>

#include <murmel/term.hpp>

namespace vellix::nodes::twod {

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

    animimage = LoadImageAnim(gifpath, &frames);

    // raylib reports one frame without pixels for a still image it could not read.
    const char *why = nullptr;
    if (frames < 1 || !animimage.data || animimage.width < 1 || animimage.height < 1)
        why = "cannot be loaded";
    // Frames are taken to be RGBA8 when stepping through them; a still image may be anything.
    else if (frames > 1 && animimage.format != PIXELFORMAT_UNCOMPRESSED_R8G8B8A8)
        why = "has frames in a pixel format other than RGBA8";
    // Refused rather than played with offsets that wrap and show the wrong pixels.
    else if (!addressable(frames, animimage.width, animimage.height))
        why = "is too large to play";

    if (!why) {
        texture = new Texture2D(LoadTextureFromImage(animimage));
        if (texture->id != 0) return;
        delete texture;
        texture = nullptr;
        why = "has frames too large for a texture";
    }

    if (animimage.data) UnloadImage(animimage);
    animimage = Image{};
    frames = 0;
    murmel::warning("animated: \"%s\" %s; the node draws nothing", gifpath, why);
}

} // namespace vellix::nodes::twod
