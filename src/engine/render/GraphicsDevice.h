#pragma once

#include "engine/core/Math.h"
#include "engine/render/Bitmap.h"

#include <memory>
#include <span>

namespace Engine
{

inline uint8_t ToByte(float channel)
{
    return channel >= 1 ? 255 : channel > 0 ? static_cast<uint8_t>(channel * 255 + 0.5f) : 0;
}

inline Pixel ToPixel(Color color)
{
    return {ToByte(color.r), ToByte(color.g), ToByte(color.b), ToByte(color.a)};
}

struct Vertex
{
    Vec2 position; ///< Screen pixels from the top left.
    Pixel color;   ///< Multiplies the texture.
    Vec2 uv;       ///< 0 to 1, from the texture's top left.
};

/// Pixels on a graphics device, drawn with linear filtering and alpha blending. It may outlive its device.
class Texture
{
public:
    virtual ~Texture() = default;

    /// Replaces the pixels whose top left corner is at (x, y).
    virtual void Write(int x, int y, const Bitmap& pixels) = 0;
};

/// Where frames are drawn. Whoever owns the window implements it and shows the finished frame.
class GraphicsDevice
{
public:
    virtual ~GraphicsDevice() = default;

    /// Null when the device has no room for it.
    virtual std::unique_ptr<Texture> CreateTexture(int width, int height) = 0;
    virtual void Clear(Pixel color) = 0;

    /// One draw call: a triangle for every three indices.
    virtual void Draw(Texture& texture, std::span<const Vertex> vertices, std::span<const int> indices) = 0;
};

} // namespace Engine
