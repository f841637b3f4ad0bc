#pragma once

#include "billiards/game/model/MBall.h"
#include "billiards/game/model/MHoledBall.h"
#include "billiards/game/support/BaseGameComponent.h"

#include <optional>

namespace Billiards
{
/// Creates the sixteen balls as its children, racks them, and puts them where the server says.
class BallComponent : public BaseGameComponent
{
public:
    void Reset() override;

    /// Racks and sends the rack to the server. Balls that exist already are sent as they lie.
    void CreateBallNet(float angle, float power);
    void CreateBall();
    void ResetAllBalls();
    /// Creates the listed balls that do not exist yet, and then snaps. Unknown numbers are skipped.
    void CreateBallWithInfo(const std::optional<MBall>& cueBall, const std::vector<MBall>& balls,
                            const std::vector<MHoledBall>& holedBalls);
    /// Snaps the listed balls; the others stay as they are. The cue ball is not made visible.
    void RefreshBall(const std::optional<MBall>& cueBall, const std::vector<MBall>& balls,
                     const std::vector<MHoledBall>& holedBalls);
    bool IsInitComplete() const { return _bInitComplete; }

    /// Null until the balls exist. The other operations on the cue ball need it.
    Ball* GetWhiteBall() const { return _whiteBall.Get(); }
    Engine::Vec2 GetWhiteBallPos() const;
    Engine::Vec2 GetWhiteBallLocalPos() const;
    void HitWhiteBall(float power, float angle);
    /// Brings the cue ball back into play. Despite the name, the position is in the world.
    void SetWhiteBallLocalPos(Engine::Vec2 position);
    void EnableWhiteBall(bool enable);

    /// The object balls, in rack order.
    const std::vector<Ball*>& GetAllBall() const { return _listBall; }
    std::vector<EnumBallState> GetAllBallState() const;
    std::vector<Ball*> GetAllActiveBall() const;
    /// In the table's frame.
    std::vector<Engine::Vec2> GetAllActiveBallPos() const;
    /// Earliest first.
    std::vector<Ball*> GetAllInHoleBall() const;
    std::vector<Ball*> GetMyBalls(EnumBallType group) const;
    bool IsAllBallMoveEnd() const;

    /// Highlights the balls that a player of this group has to pot next.
    void ShowMyBallTips(EnumBallType group);
    void SaveLastRoundValue();
    void ResetToLastRoundValue();

private:
    void OnCreate() override;
    void AddBall(int ballNum);
    Ball* FindBall(int ballNum) const;

    Engine::Ref<Engine::Object> _ball;
    Engine::Ref<Ball> _whiteBall;
    /// Children of this object, which are never destroyed before it.
    std::vector<Ball*> _listBall;
    bool _bInitComplete = false;
};
} // namespace Billiards
