/*
 * Collects the numbers of pocketed balls in one list and applies it to the TargetBall strip on
 * each child. Pot events, the server's list or the balls on the table change the list;
 * CheckBallInHolePrivate then hands it to the strips and writes their counts to the match data.
 * The strips take their groups from the player data at the first ConfirmBallColorType event, and
 * not again until Reset clears the flag.
 */
#include "billiards/game/hud/TargetBallComponent.h"

#include "billiards/game/BilliardsEvents.h"
#include "billiards/game/GameController.h"
#include "billiards/game/hud/TargetBall.h"
#include "billiards/game/rules/BallUtility.h"
#include "billiards/game/table/Ball.h"
#include "billiards/room/PlayerDataController.h"
#include "engine/scene/Object.h"
#include "frame/event/EventMgr.h"

namespace Billiards
{
using QZFrame::EventMgr;

void TargetBallComponent::OnCreate()
{
    for (Engine::Object& strip : GetObject().Children())
        _listTargetBall.emplace_back(strip.Add<TargetBall>());
}

void TargetBallComponent::OnEnable()
{
    EventMgr::On(EnumEventUI::ConfirmBallColorType, this, &TargetBallComponent::OnConfirmBallColorType);
    EventMgr::On(EnumEventUI::BallInHole, this, &TargetBallComponent::OnBallInHole);
}

void TargetBallComponent::OnDisable()
{
    EventMgr::Off(EnumEventUI::ConfirmBallColorType, this, &TargetBallComponent::OnConfirmBallColorType);
    EventMgr::Off(EnumEventUI::BallInHole, this, &TargetBallComponent::OnBallInHole);
}

void TargetBallComponent::Reset()
{
    _bConfirmBallColorType = false;
    _listBallInHoleNum.clear();
    for (const auto& strip : _listTargetBall)
        strip->Reset();
}

void TargetBallComponent::SyncNetInfo(const std::vector<int>& listHoldBall)
{
    _listBallInHoleNum = listHoldBall;
    CheckBallInHolePrivate(true);
}

void TargetBallComponent::ResetToLastRoundValue(const std::vector<Ball*>& listBall)
{
    _listBallInHoleNum.clear();
    for (const Ball* ball : listBall)
        if (ball->IsInHole())
            _listBallInHoleNum.push_back(ball->BallNum());
    CheckBallInHolePrivate(true);
}

void TargetBallComponent::CheckBallInHole(const std::vector<int>& listBallInHoleNum)
{
    // Neither _listBallInHoleNum nor the match data changes here, so the next refilling pass
    // undoes these strikes unless the list holds the same balls.
    for (const auto& strip : _listTargetBall)
        strip->CheckBallInHole(listBallInHoleNum, false);
}

int TargetBallComponent::GetRemainBallNum(EnumPosType type) const
{
    const auto seat = static_cast<size_t>(type);
    // A negative type wraps to a huge index in the cast, so this one comparison rejects both ends.
    if (seat < _listTargetBall.size())
        return _listTargetBall[seat]->GetRemainBallNum();
    QZLog::Error("index out of _targetBall bounds");
    return 0;
}

void TargetBallComponent::OnConfirmBallColorType()
{
    if (!std::exchange(_bConfirmBallColorType, true))
    {
        const auto& players = PlayerDataController::Instance().PlayerDatas;
        for (size_t seat = 0; seat < std::min(players.size(), _listTargetBall.size()); ++seat)
            _listTargetBall[seat]->SetBallColorType(players[seat]->BallType);
    }
    // Balls potted before the groups were known are already in the list: a 3 sunk on the open
    // table comes off the solids' strip here.
    CheckBallInHolePrivate(false);
}

void TargetBallComponent::OnBallInHole(int ballNum)
{
    // The cue ball and the 8 belong to no player's group and are not recorded, so the 8 stays in
    // the count.
    if (!IsPlayerGroup(BallUtility::BallNumToBallType(ballNum)))
        return;
    _listBallInHoleNum.push_back(ballNum);
    // Refilling first makes the result depend on the whole list alone, so a number that occurs
    // twice is struck off just once.
    CheckBallInHolePrivate(true);
}

void TargetBallComponent::CheckBallInHolePrivate(bool bReset)
{
    int seat = 0;
    for (const auto& strip : _listTargetBall)
    {
        strip->CheckBallInHole(_listBallInHoleNum, bReset);
        GameController::Instance().GameData.SetRemainBall(seat++, strip->GetRemainBallNum());
    }
}
} // namespace Billiards
