#pragma once

#include "engine/core/Math.h"
#include "engine/task/Task.h"

#include <array>
#include <vector>

namespace Engine
{
class Object;
}

namespace QZFrame
{

/// World positions: bottom left, top left, top right, bottom right.
using Corners = std::array<Engine::Vec2, 4>;

Corners GetWorldCorners(const Engine::Object& object);

/// Tells the host where on screen a view leaves room for the chat list and draws its heads, so that the host can lay
/// its own layer over them. Nothing is sent without a main camera.
namespace HostReport
{

struct Head
{
    int seatPos = 0;
    /// In the world.
    Engine::Vec2 position{0};
    Corners corners;
};

/// Long enough for a view that has just started to settle.
Engine::Task<> WaitForLayout();

void SendChatArea(const Corners& chatArea);
/// Every head is reported with the width of the first.
void SendHeads(const std::vector<Head>& heads);

} // namespace HostReport
} // namespace QZFrame
