#pragma once

#include "billiards/game/support/BaseGameComponent.h"

#include <vector>

namespace Billiards
{
class Ball;

/// The rail beside the table, down which the pocketed balls roll.
class EndBallComponent : public BaseGameComponent
{
public:
    void Reset() override { KeepOnly(0); }

    /// Shows exactly these balls, from the bottom up, at once.
    void RefreshEndBallWithNetData(const std::vector<int>& listHoldBall);
    /// Takes off as many balls as have gone back to the table.
    void ResetToLastRoundValue(const std::vector<Ball*>& listBall);

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;

    void OnBallInHole(int ballNum);
    /// Shows one more ball, in its slot.
    Engine::Object& AddPicture(int ballNum);
    void KeepOnly(size_t count);

    Engine::Ref<Engine::Object> _ball;
    /// Its first `_num` children are shown; the rest are hidden spares.
    Engine::Ref<Engine::Object> _container;
    size_t _num = 0;
};
} // namespace Billiards
