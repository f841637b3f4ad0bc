#pragma once

#include "engine/render/Visual.h"

#include <optional>

namespace Engine
{

class Sprite;

/// A picture in the world, measured in world units and sorted by its object's depth.
class WorldSprite : public Tinted
{
public:
    const std::shared_ptr<Sprite>& GetSprite() const { return _sprite; }
    void SetSprite(std::shared_ptr<Sprite> sprite) { _sprite = std::move(sprite); }

    /// The sprite's own size unless another was set.
    Vec2 Size() const;
    void SetSize(Vec2 size) { _size = size; }

    void Configure(const Attributes& attributes) override;
    void Draw(DrawList& list) override;

private:
    std::shared_ptr<Sprite> _sprite;
    std::optional<Vec2> _size;
    Vec2 _pivot{0.5f};
    /// Design pixels to a world unit.
    float _pixelsPerUnit = 100;
    bool _sliced = false;
};

} // namespace Engine
