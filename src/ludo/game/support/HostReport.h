#pragma once

#include "engine/core/Math.h"

#include <array>
#include <vector>

namespace Engine
{
class Object;
}

namespace Ludo
{

/// World positions: bottom left, top left, top right, bottom right.
using Corners = std::array<Engine::Vec2, 4>;

Corners GetWorldCorners(const Engine::Object& object);

/// Tells the host where on screen a view leaves room for the chat list and draws its heads, so that the host can lay
/// its own layer over them.
struct HostReport
{
    struct Head
    {
        int seatPos = 0;
        Engine::Vec2 position; ///< in the world
        Corners corners;
    };

    /// Seconds that a view waits after its start, for its layout to settle.
    static constexpr float Delay = 0.5f;

    /// Sends nothing without a main camera. Every head is reported with the width of the first.
    static void Send(const Corners& chatArea, const std::vector<Head>& heads);
};

} // namespace Ludo
