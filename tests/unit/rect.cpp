// The node lattice: one pos and size whatever the path, and the three ways of drawing.
#include "vxtest.hpp"

#include <vellix/scenes/node2d.hpp>
#include <vellix/scenes/scene.hpp>

#include <cstring>
#include <vector>

using namespace vellix::nodes::twod;
namespace hx = vellix::harness;

namespace {

// A scene of the given nodes, run for one frame; returns that frame's calls of one function.
std::vector<hx::call> frameof(std::vector<vellix::nodes::node *> nodes, const char *name)
{
    vellix::scene s;
    s.nodes = std::move(nodes);
    s.boot();
    hx::runframes(s, 1);
    // The frame's record and pixels belong to the harness, not to the scene, so callers can still
    // read hx::lastframe() and hx::pixel() after this returns.
    s.exit();
    return hx::named(hx::lastframe(), name);
}

// A texture whose every pixel differs, half of them translucent, so that a wrong tint or a
// wrong blend shows.
struct patterned {
    Texture2D tex{};
    explicit patterned(int w = 32, int h = 32)
    {
        Image img = GenImageColor(w, h, (BLANK));
        auto *px = static_cast<Color *>(img.data);
        // At the default 32 by 32, 8 * x stops at 248, so red and green don't wrap and no two
        // pixels match. Pixel (1, 1) is {8, 8, 102, 128}; its right neighbour has an odd x + y and
        // is opaque.
        for (int y = 0; y < h; y++)
            for (int x = 0; x < w; x++)
                px[y * w + x] = Color{static_cast<unsigned char>(8 * x), static_cast<unsigned char>(8 * y),
                                      static_cast<unsigned char>(100 + x + y),
                                      static_cast<unsigned char>((x + y) % 2 ? 255 : 128)};
        tex = LoadTextureFromImage(img);
        UnloadImage(img);
    }
    ~patterned() { UnloadTexture(tex); }
};

std::vector<unsigned char> pixelsof(Image img)
{
    auto *p = static_cast<unsigned char *>(img.data);
    // Takes four bytes per pixel, so the image must be 8-bit RGBA. The image is used up: it is
    // unloaded here and the caller must not touch it again.
    std::vector<unsigned char> v(p, p + static_cast<size_t>(img.width) * img.height * 4);
    UnloadImage(img);
    return v;
}

} // namespace

using lattice = headless;

TEST_F(lattice, onepositionandsizethrougheverypath)
{
    Texture2D tex{};
    tinted t(&tex, RED, 1, 2, 3, 4);
    colored &viacolored = t;
    textured &viatextured = t;
    // Equal addresses prove there is one shared rect; equal values could also come from two copies
    // that happen to agree.
    EXPECT_EQ(&static_cast<rect &>(viacolored).size, &static_cast<rect &>(viatextured).size);
    EXPECT_EQ(&static_cast<node2d &>(viacolored).pos, &static_cast<node2d &>(viatextured).pos);
    EXPECT_EQ(&static_cast<vellix::nodes::node &>(t).theme, &static_cast<node2d &>(viatextured).theme);

    viacolored.pos = {7, 8};
    viatextured.size = {9, 10};
    EXPECT_EQ(t.pos.x, 7);
    EXPECT_EQ(t.pos.y, 8);
    EXPECT_EQ(viacolored.size.x, 9);
    EXPECT_EQ(viacolored.size.y, 10);
    EXPECT_EQ(t.texture, &tex);
    // The parentheses keep the commas inside the colour's braces from being split into extra macro
    // arguments.
    EXPECT_EQ(t.c, (RED));
    EXPECT_EQ(t.theme, nullptr);
}

// Whichever class is most derived, the full constructor's values arrive: a virtual base is
// built by the most derived class, so a base that handed them on would lose them.
TEST_F(lattice, fullconstructorsleaveposandsize)
{
    Texture2D tex{};
    struct both : virtual colored, virtual textured {
        // textured is not named here, so its default constructor runs, and it runs after
        // colored's. If it zeroed pos or size, the 1, 2, 3, 4 set through colored would be lost.
        both() : colored(GREEN, 1, 2, 3, 4) {}
        void boot() override {}
        void tick() override {}
        void draw() override {}
        void exit() override {}
    };
    struct undertinted : tinted {
        // tinted is no longer the most derived class, so any initialiser it has for the virtual
        // rect is skipped and rect is built by its default constructor.
        explicit undertinted(Texture2D *t) : tinted(t, BLUE, 1, 2, 3, 4) {}
    };
    struct undertextured : textured {
        explicit undertextured(Texture2D *t) : textured(t, 1, 2, 3, 4) {}
    };
    struct underrect : rect {
        underrect() : rect(1, 2, 3, 4) {}
        void boot() override {}
        void tick() override {}
        void draw() override {}
        void exit() override {}
    };
    textured a(&tex, 1, 2, 3, 4);
    colored b(GREEN, 1, 2, 3, 4);
    tinted c(&tex, BLUE, 1, 2, 3, 4);
    both d;
    undertinted e(&tex);
    undertextured f(&tex);
    underrect g;
    rect *all[] = {&a, &b, &c, &d, &e, &f, &g};
    for (rect *r : all) {
        EXPECT_EQ(r->pos.x, 1);
        EXPECT_EQ(r->pos.y, 2);
        EXPECT_EQ(r->size.x, 3);
        EXPECT_EQ(r->size.y, 4);
        EXPECT_EQ(r->theme, nullptr);
    }
    EXPECT_EQ(d.c, (GREEN));
    EXPECT_EQ(e.c, (BLUE));
    EXPECT_EQ(e.texture, &tex);
    EXPECT_EQ(f.texture, &tex);
}

TEST_F(lattice, defaultconstructorsgivezero)
{
    // Declared without braces, so the zeros have to come from the classes themselves.
    tinted t;
    EXPECT_EQ(t.pos.x, 0);
    EXPECT_EQ(t.pos.y, 0);
    EXPECT_EQ(t.size.x, 0);
    EXPECT_EQ(t.size.y, 0);
    EXPECT_EQ(t.c, (Color{0, 0, 0, 0}));
    EXPECT_EQ(t.texture, nullptr);
    EXPECT_EQ(t.theme, nullptr);
}

TEST_F(lattice, coloredfillsthewindow)
{
    colored bg(WHITE, 0, 0, 500, 500);
    auto rects = frameof({&bg}, "DrawRectangle");
    ASSERT_EQ(rects.size(), 1u);
    EXPECT_EQ(rects[0].nums, (std::vector<double>{0, 0, 500, 500, 255, 255, 255, 255}));
    // A width of 500 from 0 covers 0 to 499, so the four corners catch a rectangle that is one
    // pixel short.
    for (auto [x, y] : {std::pair{0, 0}, {499, 0}, {0, 499}, {499, 499}, {250, 250}})
        EXPECT_EQ(hx::pixel(x, y), (WHITE)) << x << "," << y;
}

TEST_F(lattice, coordinatestruncatetowardzero)
{
    patterned p;
    colored a(RED, 10.9f, -0.5f, 20.7f, 5.99f);
    textured b(&p.tex, 10.9f, -0.5f, 1, 1);
    tinted c(&p.tex, RED, -3.7f, 44.2f, 1, 1);
    auto rects = frameof({&a, &b, &c}, "DrawRectangle");
    ASSERT_EQ(rects.size(), 1u);
    // 10.9 becomes 10 and 5.99 becomes 5, where rounding would give 11 and 6; -0.5 becomes 0,
    // where flooring would give -1.
    EXPECT_EQ(rects[0].nums, (std::vector<double>{10, 0, 20, 5, 230, 41, 55, 255}));
    auto texs = hx::named(hx::lastframe(), "DrawTexture");
    ASSERT_EQ(texs.size(), 2u);
    EXPECT_EQ(texs[0].nums, (std::vector<double>{double(p.tex.id), 10, 0, 255, 255, 255, 255}));
    // -3.7 becomes -3, not -4. The numbers are the texture id, x, y and the tint; the node's size
    // is not among them.
    EXPECT_EQ(texs[1].nums, (std::vector<double>{double(p.tex.id), -3, 44, 230, 41, 55, 255}));
}

TEST_F(lattice, nulltexturedrawsnothing)
{
    textured a(nullptr, 10, 10, 100, 100);
    tinted b(nullptr, RED, 10, 10, 100, 100);
    auto calls = frameof({&a, &b}, "DrawTexture");
    EXPECT_TRUE(calls.empty());
    EXPECT_TRUE(hx::named(hx::lastframe(), "DrawRectangle").empty()) << "no fallback to the colour";
    // (50, 50) lies inside both nodes, so anything drawn by either would show here.
    EXPECT_EQ(hx::pixel(50, 50), (BLANK));
}

TEST_F(lattice, whitetintdrawswhattextureddraws)
{
    patterned p;
    colored bg(DARKGRAY, 0, 0, 500, 500);
    textured plain(&p.tex, 20, 30, 100, 100);
    frameof({&bg, &plain}, "DrawTexture");
    // Copied out now, because the next frameof draws over this frame.
    auto want = pixelsof(hx::framecopy());

    tinted white(&p.tex, WHITE, 20, 30, 100, 100);
    frameof({&bg, &white}, "DrawTexture");
    auto got = pixelsof(hx::framecopy());
    ASSERT_EQ(got.size(), want.size());
    EXPECT_TRUE(got == want);
    // Two frames that both lacked the texture would also compare equal. (21, 31) is texture pixel
    // (1, 1), half translucent, so it blends to something other than the background.
    EXPECT_NE(hx::pixel(21, 31), (DARKGRAY)) << "the texture was drawn at all";
}

TEST_F(lattice, texturekeepsitsownsizeandfollowspos)
{
    Image img = GenImageColor(32, 32, (WHITE));
    Texture2D tex = LoadTextureFromImage(img);
    UnloadImage(img);
    tinted t(&tex, Color{0, 0, 255, 255}, 100, 100, 100, 100);

    frameof({&t}, "DrawTexture");
    EXPECT_EQ(hx::pixel(100, 100), (Color{0, 0, 255, 255}));
    // The texture spans 100 to 131, so this is its last pixel and 132 the first outside.
    EXPECT_EQ(hx::pixel(131, 131), (Color{0, 0, 255, 255}));
    EXPECT_EQ(hx::pixel(132, 120), (BLANK)) << "drawn 32 wide, not the node's 100";
    EXPECT_EQ(hx::pixel(120, 132), (BLANK)) << "drawn 32 high, not the node's 100";

    // Moved through the colored side, while drawing the texture must read the same pos.
    static_cast<colored &>(t).pos = {300, 10};
    auto calls = frameof({&t}, "DrawTexture");
    ASSERT_EQ(calls.size(), 1u);
    EXPECT_EQ(calls[0].nums[1], 300);
    EXPECT_EQ(calls[0].nums[2], 10);
    EXPECT_EQ(hx::pixel(300, 10), (Color{0, 0, 255, 255}));
    // The old place is empty again, so nothing of the previous frame remains.
    EXPECT_EQ(hx::pixel(100, 100), (BLANK));
    UnloadTexture(tex);
}
