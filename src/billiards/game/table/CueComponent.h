#pragma once

#include "billiards/game/model/GameEnums.h"
#include "billiards/game/support/BaseGameComponent.h"
#include "engine/core/Math.h"

namespace Billiards
{
/// The cue stick. It stands at the cue ball, and at an angle of a degrees sends it along (sin a, -cos a).
class CueComponent : public BaseGameComponent
{
public:
    void Reset() override;

    void Show(Engine::Vec2 position, EnumCueType cueType);
    void Hide();

    /// From 0 up to, but not including, 360.
    float GetAngle() const;
    float GetPower() const { return _power; }
    void SetAngle(float angle);

    /// The shooter's aim: these three tell the other clients. Turning the cue lets go of the power.
    void SetRotation(float angle);
    void Rotate(float angleDelta);
    void SetPower(float power);
    /// Mirrors another player's cue; does nothing on the local player's turn.
    void SetPowerAndAngle(float power, float angle);
    /// The server's aim after a rejoin, on every client, the shooter's too. Sends nothing.
    void RestoreAim(float power, float angle);

    /// Asks the server for the shot. It is played when the server sends it back.
    void SendHit();
    /// Plays the strike, which ends with `EnumEventUI::CueHitComplete`.
    void Hit();
    /// Drops a strike that has not landed yet.
    void CancelHit();

private:
    void OnCreate() override;
    void PullBack(float power);
    void FinishHit();

    Engine::Ref<Engine::Object> _goBallArmPic;
    Engine::Ref<Engine::Object> _goBallArmPic2;
    Engine::Ref<Engine::Object> _goLight;
    float _power = 0;
};
} // namespace Billiards
