#pragma once

#include "billiards/game/BilliardsEvents.h"
#include "billiards/game/support/BaseGameComponent.h"
#include "engine/ui/Pointer.h"

namespace Billiards
{
/// Turns touches on the cloth into events with a world point.
class TableComponent : public BaseGameComponent, public Engine::PointerHandler
{
    void OnPointerDown(const Engine::PointerEvent& event) override;
    /// Comes in every frame of a press; a finger held still is no move.
    void OnPointerHeld(const Engine::PointerEvent& event) override;
    void OnPointerUp(const Engine::PointerEvent& event) override { Raise(EnumEventUI::TableTouchEnd, event); }

    static void Raise(EnumEventUI key, const Engine::PointerEvent& event);

    /// Screen pixels of the press or of the last move.
    Engine::Vec2 _lastPosition{0};
};
} // namespace Billiards
