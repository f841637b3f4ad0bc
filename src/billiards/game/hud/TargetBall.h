#pragma once

#include "billiards/game/model/MHoledBall.h"
#include "engine/scene/Component.h"

namespace Engine
{
class Image;
}

namespace Billiards
{
/// One player's strip of the balls left to pot. It is empty until the player has a group.
class TargetBall : public Engine::Component
{
public:
    void SetBallColorType(EnumBallType ballType);
    /// Strikes the pocketed balls of its group off the strip; with `bReset`, off a full one.
    void CheckBallInHole(const std::vector<int>& listBallInHoleNum, bool bReset);
    void PopBall(int ballNum);
    void ShowBallEight();
    /// An empty list also sets the group.
    void SetTargetBall(const std::vector<MHoledBall>& holedBalls, EnumBallType ballType);
    void Reset() { SetBallColorType(EnumBallType::None); }

    /// The 8 is always counted, so 1 means that only it is left.
    int GetRemainBallNum() const { return static_cast<int>(_listBallNum.size()); }

private:
    void OnCreate() override;
    void Refill();
    void StrikeOff(int ballNum);
    void RefreshBallSprite();

    std::vector<Engine::Ref<Engine::Image>> _listBallImage;
    /// The balls left, the 8 included, in ascending order.
    std::vector<int> _listBallNum;
    EnumBallType _ballColorType = EnumBallType::None;
    bool _isShowBall8 = false;
};
} // namespace Billiards
