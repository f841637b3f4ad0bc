#pragma once

#include "billiards/game/model/MBall.h"
#include "billiards/game/support/BaseGameComponent.h"

namespace Billiards
{
/// The marker that stands in for the cue ball while a player has it in hand. Positions given are in the world.
class FreeBallComponent : public BaseGameComponent
{
public:
    void Reset() override { HideFreeBall(); }

    /// `listAllBallPos` are the object balls, in the table's frame.
    void ShowFreeBall(Engine::Vec2 whiteBallPos, std::vector<Engine::Vec2> listAllBallPos);
    void HideFreeBall();

    /// The local player's drag. A release on a taken spot places nothing.
    void MoveStart(Engine::Vec2 touchPos) { Moving(touchPos); }
    void Moving(Engine::Vec2 touchPos);
    void MoveEnd(Engine::Vec2 touchPos);
    /// Mirrors another player's drag.
    void SyncPosition(const MBall& cueBall);
    void PutFreeBall() { ShowHand(false); }

    /// Moves the marker to the nearest allowed spot, and answers whether that spot is free.
    bool CanPut();

private:
    void OnCreate() override;
    bool IsInMyHand() const;
    void ShowHand(bool shown);
    /// Shows the refusal sign unless the spot is free, and answers whether it is.
    bool MoveTo(Engine::Vec2 position);
    void SendPosition();

    Engine::Ref<Engine::Object> _canNotPut;
    Engine::Ref<Engine::Object> _hand;
    Engine::Ref<Engine::Object> _bg;
    std::vector<Engine::Vec2> _listAllBallPos;
};
} // namespace Billiards
