/*
 * Projects a view's world positions through the main camera, scales and rounds them, and passes
 * them to the host. Both senders check for the camera themselves, since WaitForLayout can finish
 * without one.
 */
#include "room/HostReport.h"

#include "engine/render/Camera.h"
#include "engine/scene/Object.h"
#include "engine/task/Wait.h"
#include "frame/QZEntry.h"
#include "frame/util/AdapterUtils.h"
#include "host/VexaToFlutterManager.h"

namespace QZFrame
{
namespace
{

/// To two decimals, halves to even.
double Round(float value)
{
    // An exact half goes to the even neighbour: 0.125 becomes 12.5, then 12, then 0.12, while
    // 0.375 becomes 0.38.
    return std::nearbyint(static_cast<double>(value) * 100) / 100;
}

Engine::Vec2 OnScreen(Engine::Vec2 worldPoint)
{
    return QZEntry::MainCamera->WorldToScreen(worldPoint);
}

} // namespace

Corners GetWorldCorners(const Engine::Object& object)
{
    const auto [min, max] = object.LocalRect();
    // All four corners are converted, as those of a rotated object do not follow from min and max
    // alone.
    return {object.ToWorld(min), object.ToWorld({min.x, max.y}), object.ToWorld(max), object.ToWorld({max.x, min.y})};
}

Engine::Task<> HostReport::WaitForLayout()
{
    // This frame comes on top of the half second below, not instead of it.
    if (QZEntry::IsFlutter() || !QZEntry::MainCamera)
        co_await Engine::NextFrame();
    co_await Engine::Delay(0.5f);
}

void HostReport::SendChatArea(const Corners& chatArea)
{
    if (!QZEntry::MainCamera)
        return;
    const Engine::Vec2 bottomLeft = OnScreen(chatArea[0]) * AdapterUtils::Iphone678PScale;
    const Engine::Vec2 topRight = OnScreen(chatArea[2]) * AdapterUtils::Iphone678PScale;
    // The order is left, right, top, bottom.
    Flutter::VexaToFlutterManager::SendMessageListPos(Round(bottomLeft.x), Round(topRight.x), Round(topRight.y),
                                                      Round(bottomLeft.y));
}

void HostReport::SendHeads(const std::vector<Head>& heads)
{
    if (!QZEntry::MainCamera)
        return;
    std::vector<Flutter::FlutterPlayerPos> list;
    float size = 0;
    for (const Head& head : heads)
    {
        // Measured along the top edge only while it is still 0, so later heads reuse the first
        // width found.
        if (size == 0)
            size = static_cast<float>(Round(OnScreen(head.corners[2]).x - OnScreen(head.corners[1]).x));
        const Engine::Vec2 position = OnScreen(head.position) * AdapterUtils::Iphone678PScale;
        list.push_back(
            {head.seatPos, static_cast<float>(Round(position.x)), static_cast<float>(Round(position.y)), size});
    }
    Flutter::VexaToFlutterManager::SendPlayerPosList(list);
}

} // namespace QZFrame
