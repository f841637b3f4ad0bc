#pragma once

#include "engine/scene/Component.h"

namespace Ludo
{

/// A part of the board. It registers its world positions as it starts, by when the screen has turned the board.
class BoardItem : public Engine::Component
{
public:
    /// Registers its positions, then paints itself in the board's skin.
    virtual void Settle() = 0;

protected:
    void OnStart() override { Settle(); }
};

} // namespace Ludo
