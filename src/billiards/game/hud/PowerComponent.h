#pragma once

#include "billiards/game/support/BaseGameComponent.h"
#include "engine/ui/Pointer.h"

#include <optional>

namespace Engine
{
class Image;
}

namespace Billiards
{
/// The power bar: dragging down fills it, and letting go shoots.
class PowerComponent : public BaseGameComponent, public Engine::PointerHandler
{
public:
    void Reset() override;

private:
    void OnCreate() override;
    bool TakesDrags() const override { return true; }
    void OnBeginDrag(const Engine::PointerEvent& event) override;
    void OnDrag(const Engine::PointerEvent& event) override;
    void OnEndDrag(const Engine::PointerEvent& event) override;
    void ShowPower(float power);

    /// Screen pixels; empty unless the drag began while the user could aim.
    std::optional<Engine::Vec2> _dragStartPos;
    Engine::Ref<Engine::Image> _powerValue;
    /// Both ride on the edge of the fill.
    Engine::Ref<Engine::Object> _stick;
    Engine::Ref<Engine::Object> _grip;
};
} // namespace Billiards
