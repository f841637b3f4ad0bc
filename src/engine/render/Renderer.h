#pragma once

#include "engine/core/Services.h"
#include "engine/render/DrawList.h"
#include "engine/render/DrawOrder.h"

namespace Engine
{

class Visual;

/// Draws the scene as it stands after a frame. Nothing else depends on its being called. Reached with
/// `Use<Renderer>()`.
class Renderer
{
public:
    /// Gathers the frame and submits it. Before changing to another device, call `Atlas::DropTextures`.
    void Draw(GraphicsDevice& device);
    /// Draws the frame that was gathered last.
    void Submit(GraphicsDevice& device) const;

    /// Of the last drawn frame.
    size_t DrawCalls() const { return _list.BatchCount(); }
    static size_t TextureBytes();

private:
    void Gather();
    void DrawObject(Object& object, bool withChildren);

    DrawOrder _order;
    DrawList _list;
    std::vector<Visual*> _visuals;
    Color _background;
};

} // namespace Engine
