#pragma once

#include "billiards/game/support/BaseGameComponent.h"
#include "engine/core/Math.h"

namespace Billiards
{
class Ball;

/// Shows where the cue ball will go: a line to a ghost ball at its first contact, and the object ball's way from there.
class GuideLineComponent : public BaseGameComponent
{
public:
    void Reset() override { Hide(); }

    void Show();
    void Hide();
    /// `angle` is the cue's.
    void DrawGuideLine(float angle, const Ball& whiteBall);

private:
    void OnCreate() override;

    void ShowGuideLine(Engine::Vec2 direction, const Ball& whiteBall, float radius);
    /// Colours the ghost ball red when the shooter may not hit this ball first.
    void CheckCanHit(const Ball& hitBall);
    void ResetData() { SetLegal(true); }
    void SetLegal(bool legal);
    void ShowReflectedLine(Engine::Vec2 direction);
    void HideReflectedLine();
    void SetGuideLineLength(float length);
    void SetGuideLinePos(Engine::Vec2 position);
    void SetGuideLineDirection(Engine::Vec2 direction);
    void SetGuideCirclePos(Engine::Vec2 position);

    Engine::Ref<Engine::Object> _drawLinePic;
    Engine::Ref<Engine::Object> _drawCircle;
    Engine::Ref<Engine::Object> _drawCirCleWhite;
    Engine::Ref<Engine::Object> _drawCircleRed;
    Engine::Ref<Engine::Object> _reflectedLine;
};
} // namespace Billiards
