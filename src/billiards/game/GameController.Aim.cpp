/*
 * Turns touches, wheel steps, the power slider and the other player's synced aim into the cue's
 * angle and power, and keeps the guide line and the ball in hand in step. Aiming by touch or wheel
 * needs CanAim, while a synced aim is taken when it is not this client's round. Letting go with
 * power strikes at once in a single-client match; otherwise the hit is sent, and the strike plays
 * on the Hit push.
 */
#include "billiards/game/GameController.h"

#include "billiards/game/BilliardsEvents.h"
#include "billiards/game/hud/GameTipsComponent.h"
#include "billiards/game/model/CGameData.h"
#include "billiards/game/support/Utility.h"
#include "billiards/game/table/Ball.h"
#include "billiards/game/table/BallComponent.h"
#include "billiards/game/table/CueComponent.h"
#include "billiards/game/table/FreeBallComponent.h"
#include "billiards/game/table/GuideLineComponent.h"
#include "billiards/room/PlayerDataController.h"
#include "billiards/room/SocketController.h"
#include "frame/QZEntry.h"
#include "frame/event/EventMgr.h"
#include "frame/timer/TimerMgr.h"
#include "protocol/billiards/billiardsMessage.pb.h"

namespace Billiards
{
using Engine::Vec2;
using QZFrame::QZEntry;

namespace
{
constexpr float AimedAtTheRack = -180;
// One wheel step of +1 turns the cue by 1 / 10 = 0.1 degrees.
constexpr float WheelStepsPerDegree = 10;
constexpr float RedrawDelay = 0.05f;
} // namespace

void GameController::OnGameStart(bool)
{
    _cueComponent->SetRotation(AimedAtTheRack);
    DrawGuideLine(false);
}

void GameController::OnTableTouchStart(Vec2 point)
{
    if (CanAim())
    {
        AimAwayFrom(point);
        DrawGuideLine(false);
    }
    else
        _freeBallComponent->MoveStart(point);
}

void GameController::OnTableTouchMove(Vec2 point)
{
    // A move counts as a fresh touch, so the cue or the free ball follows the finger.
    if (GameData.IsGameStart())
        OnTableTouchStart(point);
}

void GameController::OnTableTouchEnd(Vec2 point)
{
    _freeBallComponent->MoveEnd(point);
}

void GameController::OnClickBall(Ball* ball)
{
    if (!CanAim() || ball == _ballComponent->GetWhiteBall())
        return;
    // Mirrors the clicked ball through the cue ball, because AimAwayFrom shoots away from its
    // point. With the cue ball at (1, 0) and the target at (3, 0) the point is (-1, 0).
    AimAwayFrom(2.0f * _ballComponent->GetWhiteBallPos() - ball->Position());
    DrawGuideLine(true);
}

void GameController::OnAngleChange(float step)
{
    if (!CanAim())
        return;
    _cueComponent->Rotate(step / WheelStepsPerDegree);
    DrawGuideLine(false);
}

void GameController::AimAwayFrom(Vec2 point)
{
    _cueComponent->SetRotation(Utility::SignedAngle({0, 1}, point - _ballComponent->GetWhiteBallPos()));
}

void GameController::OnPowerValueChangeStart()
{
    _guideLineComponent->Show();
}

void GameController::OnPowerValueChange(float power)
{
    if (!CanAim())
        return;
    _cueComponent->SetPower(power);
    _guideLineComponent->Hide();
}

void GameController::OnPowerValueChangeEnd(float power)
{
    if (!GameData.IsGameStart())
        return;
    // Zero power means the shot is called off: the state stays as it is, so the player can go on
    // aiming.
    if (power == 0)
    {
        if (_cueComponent->GetPower() != 0)
            _cueComponent->SetPower(0);
        _guideLineComponent->Show();
        return;
    }
    // Leaving ReadyToHit makes CanAim false, so later touches cannot turn the cue during the
    // strike.
    GameData.SetGameState(EnumGameState::HitBall);
    if (CGameData::IsSingle)
        PlayStrike();
    else
        _cueComponent->SendHit();
}

void GameController::SendAngleAndPower(float power, float angle)
{
    // Thins out the traffic: with a maximum of 5, four calls are swallowed and the fifth is sent.
    if (CGameData::IsSingle || ++_sendPowerAndAngleCount < _sendPowerAndAngleMaxCount)
        return;
    _sendPowerAndAngleCount = 0;
    SocketController::InputSelect(power, angle);
}

void GameController::OnSyncBallArm(const Pb::Billiards::SyncSelect& message)
{
    const std::optional<MCue> aim = MCue::FromPB(&message.cueinfo());
    // In this client's own round the local cue is the source of the aim, so a synced one must not
    // overwrite it.
    if (IsMyRound() || !aim)
        return;
    HideFreeBall();
    _cueComponent->SetPowerAndAngle(aim->Power, aim->Angle);
    if (aim->Power == 0)
        DrawGuideLine(false);
    else
        _guideLineComponent->Hide();
}

void GameController::DrawGuideLine(bool needDelay)
{
    // A newer request replaces the waiting one. The delayed call passes false, so it draws instead
    // of starting the timer again.
    QZEntry::Timer->CancelTime(GuideLineTimer);
    if (needDelay)
    {
        QZEntry::Timer->StartTime(GuideLineTimer, RedrawDelay, {this, [this] { DrawGuideLine(false); }});
        return;
    }
    // A rejoin in mid-shot asks for the aim while the balls still roll.
    const Ball* whiteBall = _ballComponent->GetWhiteBall();
    if (!whiteBall || _shotPhase == ShotPhase::Rolling)
        return;
    HideFreeBall();
    _cueComponent->Show(whiteBall->Position(), EnumCueType::Cue1);
    _guideLineComponent->DrawGuideLine(_cueComponent->GetAngle(), *whiteBall);
}

void GameController::HideAim()
{
    // A redraw still waiting would bring the cue and the line back after 0.05 s.
    QZEntry::Timer->CancelTime(GuideLineTimer);
    _guideLineComponent->Hide();
    _cueComponent->Hide();
}

void GameController::ShowFreeBall(int timeOut)
{
    // Has to be set before NextTurn, since OnNextTurn leaves the aim hidden under this rule.
    _curRule = EnumRuleType::FreeBall;
    _freeBallComponent->ShowFreeBall(_ballComponent->GetWhiteBallPos(), _ballComponent->GetAllActiveBallPos());
    _ballComponent->EnableWhiteBall(false);
    HideAim();
    NextTurn(timeOut);

    // In a local match NextTurn has already switched players, so the one who is not current
    // committed the foul.
    if (const auto offender = PlayerDataController::Instance().GetNoCurPlayerData())
        _gameTipsComponent->ShowGameTipOther(IsMyRound() ? EnumGameTipsType::MyFreeBall : EnumGameTipsType::Foul,
                                             *offender);
}

void GameController::HideFreeBall()
{
    _freeBallComponent->HideFreeBall();
    _ballComponent->EnableWhiteBall(true);
}

void GameController::OnGameStateChange(EnumGameState state, EnumGameState)
{
    if (state == EnumGameState::HitBall)
        _freeBallComponent->HideFreeBall();
    else if (state == EnumGameState::FreeBallMove)
    {
        _curRule = EnumRuleType::FreeBall;
        // No strike can count until OnFreeBallPut allows it again.
        _canHit = false;
        _ballComponent->EnableWhiteBall(false);
        HideAim();
    }
}

void GameController::OnFreeBallPut(Vec2 position)
{
    GameData.SetGameState(EnumGameState::ReadyToHit);
    _canHit = true;
    _curRule = EnumRuleType::Continue;
    _ballComponent->SetWhiteBallLocalPos(position);
    // The delayed redraw runs through HideFreeBall, which shows the cue ball again at its new
    // place.
    DrawGuideLine(true);
}

void GameController::OnSyncCueBallMove(Vec2 position, int)
{
    _freeBallComponent->SyncPosition({.Pos = position});
}

void GameController::OnSyncCueBallOver(Vec2 position, int)
{
    _freeBallComponent->SyncPosition({.Pos = position});
    _freeBallComponent->PutFreeBall();
    GameData.SetGameState(EnumGameState::FreeBallPut);
    // Sends the watching client down the same path as a local placement, ending in ReadyToHit.
    QZFrame::EventMgr::Emit(EnumEventUI::FreeBallPut, position);
}
} // namespace Billiards
