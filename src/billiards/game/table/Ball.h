#pragma once

#include "billiards/game/model/GameEnums.h"
#include "engine/core/Math.h"
#include "engine/physics/Collider.h"
#include "engine/scene/Component.h"
#include "engine/ui/Pointer.h"

namespace Engine
{
class Animation;
class Body;
class Sphere;
} // namespace Engine

namespace Billiards
{
/// One ball on the table. It tells the controller when it touches a ball, drops or comes to rest.
class Ball : public Engine::Component, public Engine::ContactHandler, public Engine::PointerHandler
{
public:
    void Init(EnumBallType ballType);

    int BallNum() const { return _ballNum; }
    /// Also sets the group and the texture.
    void SetBallNum(int ballNum);
    EnumBallType GetBallType() const { return _ballType; }
    void SetBallType(EnumBallType ballType) { _ballType = ballType; }
    EnumBallState GetBallState() const { return _ballState; }
    bool IsInHole() const { return _ballState == EnumBallState::InHole; }

    /// `power` is from 0 to 1; an `angle` of 0 degrees sends the ball down the screen, 90 to the right.
    void Hit(float power, float angle);
    /// Drops the ball and raises `EnumEventUI::BallInHole`.
    void InHole(int holeNum);
    /// Takes the ball off the table on the server's word, silently.
    void RefreshInHole(int holeNum);

    /// In the world.
    Engine::Vec2 Position() const;
    /// Both leave the ball at rest.
    void SetPosition(Engine::Vec2 position);
    void SetLocalPosition(Engine::Vec2 position);
    /// The sphere's Euler angles in degrees.
    Engine::Vec3 GetRotation() const;
    void SetRotation(Engine::Vec3 degrees);

    void ResetRigidbody();
    /// Puts the ball back into play where it is.
    void Reset();
    void SaveLastRoundValue();
    void ResetToLastRoundValue();
    void ShowTipsTween();

    std::string ToString() const;

    /// The low 32 bits of the milliseconds since 1970 at which this client saw the ball drop.
    int32_t InHoleTime = 0;
    int32_t InHoleNum = 0;
    /// The current contact has made its sound.
    bool IsPlaySound = false;

private:
    void OnCreate() override;
    void OnLateUpdate() override;
    void OnContactStart(Engine::Collider& other) override;
    void OnContactEnd(Engine::Collider& other) override;
    void OnClick(const Engine::PointerEvent& event) override;

    void NoteContact(const Ball* other);
    bool IsFast() const;
    void Settle();

    Engine::Ref<Engine::Sphere> _sphere;
    Engine::Ref<Engine::Body> _rigidbody;
    Engine::Ref<Engine::Animation> _tips;
    int _ballNum = -1;
    EnumBallType _ballType = EnumBallType::None;
    EnumBallState _ballState = EnumBallState::Idle;
    EnumBallState _lastRoundBallState = EnumBallState::Idle;
    Engine::Vec2 _lastRoundBallPosition{0};
    /// Where the sphere was last rolled to.
    Engine::Vec2 _lastPos{0};
};

/// Gives a sphere the surface of a ball; none when the picture is missing.
void RefreshBallTexture(Engine::Sphere& sphere, int ballNum);
} // namespace Billiards
