// vellix/scenes/twod/animated.hpp - an animated image (GIF) played on the scene's ticks
#ifndef VELLIX_SCENES_TWOD_ANIMATED_HPP
#define VELLIX_SCENES_TWOD_ANIMATED_HPP

#include <raylib.h>
#include <vellix/scenes/twod/rect.hpp>

#include <cstdint>
#include <string>

namespace vellix::nodes::twod {

// Plays every frame of an animated image, loaded once with LoadImageAnim. Frames advance in
// tick, one per framedelay ticks, so the speed follows the tick rate, not the frame rate; draw
// copies a changed frame into the node's one texture and draws it as a textured does.
//
// The node owns its image and its texture: exit releases both, boot loads them again after an
// exit (so that a scene can be left and come back to), and destroying the node releases what it
// still holds. It cannot be copied, since two copies would release the same frames. A file that
// cannot be played (missing, not an image, broken before its first frame, too large, or no
// window yet to hold its texture) leaves a node without texture that draws nothing; the load
// writes one warning line that names the file and the reason. Built before the window opens, the
// node loads at its first boot with a window open. Exit it before closing the window: its
// texture goes with the window, and the next boot loads the file again for the new one. A damaged file whose first frames
// decode plays those, as raylib does; the loader's one warning line says how many of them.
struct animated : virtual textured {
    Image animimage{};              // every frame, one after another; width and height of one frame
    int frames = 0;                 // frames held; 0 when the load failed or after exit
    int currentframe = 0;           // the frame to show
    int framedelay = 6;             // ticks that each frame stays
    int framecounter = 0;           // ticks since the last frame change
    std::uint32_t nextframeoffset = 0; // byte offset of currentframe's pixels in animimage.data
    int prevframe = 0;              // the frame that the texture holds
    const char *path = nullptr;     // the name passed in, not a copy; read only while constructing

    animated() = default;
    // Loads gifpath; the string only has to outlive the constructor (the node keeps a copy of
    // the name, for loading again in boot after an exit).
    animated(const char *gifpath, Vector2 position, Vector2 size, int delay);
    animated(const animated &) = delete;
    animated &operator=(const animated &) = delete;
    ~animated();

    // Whether frames of width x height RGBA8 pixels fit in what a 32-bit byte offset addresses:
    // frames x width x height x 4 <= 2^32, exactly, for every int argument.
    static constexpr bool addressable(int frames, int width, int height)
    {
        if (frames < 1 || width < 1 || height < 1) return false;
        constexpr std::uint64_t LIMIT = std::uint64_t(1) << 32;
        const std::uint64_t pixels = std::uint64_t(width) * std::uint64_t(height);   // below 2^62
        if (pixels > LIMIT / 4) return false;
        return pixels * 4 <= LIMIT / std::uint64_t(frames);   // a * b <= L exactly when a <= L / b
    }

    // Ticks until the shown frame changes: 1 when the next tick changes it, 0 when nothing plays
    // (a single frame, a failed load, a released node). A program that rests wakes for it.
    int ticksuntilnextframe() const noexcept
    {
        if (frames < 2) return 0;
        return framedelay - framecounter > 1 ? framedelay - framecounter : 1;
    }

    // Loads the file again when exit released its frames, or when the node holds nothing because
    // no window was open at its load and one is now (a node built before InitWindow, as a
    // program's member); a node never exited keeps what its constructor loaded.
    void boot() override
    {
        if (released || (nowindow && IsWindowReady())) load();
    }

    void tick() override
    {
        if (frames < 2) return;         // a single frame, a failed load or a released node
        framecounter += 1;
        if (framecounter >= framedelay) {
            framecounter = 0;
            currentframe = currentframe + 1 < frames ? currentframe + 1 : 0;
            // Exact in 32 bits: the constructor refuses animations that do not fit.
            nextframeoffset = std::uint32_t(animimage.width) * std::uint32_t(animimage.height) * 4u *
                              std::uint32_t(currentframe);
        }
    }

    void draw() override
    {
        if (!texture) return;
        if (currentframe != prevframe) {
            prevframe = currentframe;
            UpdateTexture(*texture, static_cast<const unsigned char *>(animimage.data) + nextframeoffset);
        }
        textured::draw();
    }

    // Releases the image and the texture; later calls, and draw or tick afterwards, do nothing
    // until boot loads them again.
    void exit() override
    {
        if (animimage.data || texture) released = true;
        release();
    }

private:
    std::string file;               // the file name, kept for loading again
    bool released = false;          // exit released frames that boot loads again
    bool nowindow = false;          // the last load found no window open: boot loads once there is

    void load();                    // loads file into the image and the texture, or warns once
    void release() noexcept;        // frees the image and the texture, if held
};

} // namespace vellix::nodes::twod

#endif
