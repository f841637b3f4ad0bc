#pragma once

#include "billiards/game/model/GameEnums.h"
#include "billiards/game/support/BaseGameComponent.h"

#include <vector>

namespace Billiards
{
class Ball;
class TargetBall;

/// The players' strips, one on each child, in seat order. It keeps the match data's remaining counts up to date.
class TargetBallComponent : public BaseGameComponent
{
public:
    void Reset() override;

    /// Recomputes the strips from the server's list of pocketed balls.
    void SyncNetInfo(const std::vector<int>& listHoldBall);
    /// Recomputes them from the balls on the table.
    void ResetToLastRoundValue(const std::vector<Ball*>& listBall);
    /// Strikes more balls off the strips, for show only.
    void CheckBallInHole(const std::vector<int>& listBallInHoleNum);
    int GetRemainBallNum(EnumPosType type) const;

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;

    void OnConfirmBallColorType();
    void OnBallInHole(int ballNum);
    void CheckBallInHolePrivate(bool bReset);

    std::vector<Engine::Ref<TargetBall>> _listTargetBall;
    std::vector<int> _listBallInHoleNum;
    bool _bConfirmBallColorType = false;
};
} // namespace Billiards
