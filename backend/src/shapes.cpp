// Rectangles, filled and outlined, alpha-blended into the frame.
#include "internal.hpp"

#include <algorithm>

namespace {

void fill(float x, float y, float w, float h, Color c)
{
    if (!(w > 0) || !(h > 0) || !vxb::rasterising()) return;
    // Clip here: SDL converts to int, and far-off coordinates would overflow there.
    float x1 = std::min(x + w, static_cast<float>(GetRenderWidth()));
    float y1 = std::min(y + h, static_cast<float>(GetRenderHeight()));
    x = std::max(x, 0.0f);
    y = std::max(y, 0.0f);
    if (!(x1 > x) || !(y1 > y)) return;
    w = x1 - x;
    h = y1 - y;
    SDL_Renderer *r = vxb::renderer();
    // An opaque fill blends to the same pixels, at a fraction of the cost.
    SDL_SetRenderDrawBlendMode(r, c.a == 255 ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
    SDL_SetRenderDrawColor(r, c.r, c.g, c.b, c.a);
    SDL_FRect rect{x, y, w, h};
    SDL_RenderFillRectF(r, &rect);
}

} // namespace

void DrawRectangle(int posX, int posY, int width, int height, Color color)
{
    if (vxb::recording()) vxb::record("DrawRectangle", {posX, posY, width, height, color});
    if (width <= 0 || height <= 0) return;
    fill(static_cast<float>(posX), static_cast<float>(posY), static_cast<float>(width),
         static_cast<float>(height), color);
}

void DrawRectangleRec(Rectangle rec, Color color)
{
    if (vxb::recording()) vxb::record("DrawRectangleRec", {rec, color});
    fill(rec.x, rec.y, rec.width, rec.height, color);
}

void DrawRectangleLines(int posX, int posY, int width, int height, Color color)
{
    if (vxb::recording()) vxb::record("DrawRectangleLines", {posX, posY, width, height, color});
    if (width <= 0 || height <= 0) return;
    // Four strips that cover each border pixel once, so a translucent outline blends evenly.
    float x = static_cast<float>(posX), y = static_cast<float>(posY);
    float w = static_cast<float>(width), h = static_cast<float>(height);
    fill(x, y, w, 1, color);
    if (height > 1) fill(x, y + h - 1, w, 1, color);
    if (height > 2) {
        fill(x, y + 1, 1, h - 2, color);
        if (width > 1) fill(x + w - 1, y + 1, 1, h - 2, color);
    }
}

bool CheckCollisionPointRec(Vector2 point, Rectangle rec)
{
    if (vxb::recording()) vxb::record("CheckCollisionPointRec", {point, rec});
    return point.x >= rec.x && point.x < rec.x + rec.width && point.y >= rec.y && point.y < rec.y + rec.height;
}
