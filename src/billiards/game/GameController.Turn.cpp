/*
 * Runs the turns: who plays, for how long, and what the players are told. StartTurn and NextTurn
 * emit events that come back to OnStartTurn and OnNextTurn, where the clock, the tips and the
 * ReadyToHit state are set. A single-client match picks the current player here, while a networked
 * one takes it from the server's TipHit message. A rejoin and a return from the background enter
 * the same flow with the time that is left.
 */
#include "billiards/game/GameController.h"

#include "billiards/game/BilliardsEvents.h"
#include "billiards/game/hud/CountDownComponent.h"
#include "billiards/game/hud/GameTipsComponent.h"
#include "billiards/game/model/CGameData.h"
#include "billiards/game/support/TimeUtility.h"
#include "billiards/game/table/BallComponent.h"
#include "billiards/game/table/CueComponent.h"
#include "billiards/room/PlayerDataController.h"
#include "engine/core/Random.h"
#include "frame/event/EventMgr.h"
#include "protocol/billiards/billiardsMessage.pb.h"

namespace Billiards
{
using QZFrame::EventMgr;

namespace
{
PlayerDataController& Players()
{
    return PlayerDataController::Instance();
}
} // namespace

void GameController::OnVsAnimFinish()
{
    // A rejoin during the intro has started the match already, with the server's clock.
    if (!GameData.IsGameStart())
        StartGame();
}

void GameController::StartGame()
{
    // Either local player may break; in a networked match the current player is left as it is.
    if (CGameData::IsSingle)
        Players().CurPlayerId = CGameData::LocalPlayerIds[Engine::Random::Below(CGameData::PlayerCount)];
    GameData.SetIsGameStart(true);
    StartTurn();
}

void GameController::StartTurn()
{
    EventMgr::Emit(EnumEventUI::StartTurn, TurnSeconds);
}

void GameController::NextTurn(int time)
{
    if (CGameData::IsSingle)
    {
        const auto [first, second] = CGameData::LocalPlayerIds;
        // Swaps the two local ids; a current id that is neither of them gives the first.
        Players().CurPlayerId = Players().CurPlayerId == first ? second : first;
    }
    EventMgr::Emit(EnumEventUI::NextTurn, time);
}

void GameController::OnStartTurn(int)
{
    if (!GameData.IsGameStart())
        return;
    StartCountDown(TurnSeconds);
    AnnounceTurn(EnumGameTipsType::MyStartBall);
    if (IsMyRound())
        GameData.SetGameState(EnumGameState::ReadyToHit);
}

void GameController::OnNextTurn(int time)
{
    // A run of holed shots ends with the turn, even if the checks below stop the rest.
    _linkNum = 0;
    if (!GameData.IsGameStart())
        return;
    // Spectators have no seat of their own, so they are exempt from the check that both players
    // are known.
    if (!Players().IsAudience() && !(Players().MyPlayerData && Players().GetOpponentPlayerData()))
    {
        QZLog::Log("myPlayerData or opponentPlayerData == null");
        return;
    }

    StartCountDown(time);
    if (const std::optional<Shooter> shooter = GetShooter(); shooter && IsMyRound())
        _ballComponent->ShowMyBallTips(shooter->Group);
    // With ball in hand the clock runs, but drawing the line would hide the free ball and bring
    // the cue back.
    if (_curRule == EnumRuleType::FreeBall)
        return;
    DrawGuideLine(true);
    AnnounceTurn(EnumGameTipsType::YourRound);
    if (IsMyRound())
        GameData.SetGameState(EnumGameState::ReadyToHit);
}

void GameController::OnSyncTipHit(const Pb::Billiards::SyncTipHit& message)
{
    // Sets the rule back to Continue, so that OnNextTurn does not stop at its free-ball check.
    ResetGameOnceState();
    HideFreeBall();

    const auto playerId = static_cast<int32_t>(message.playerid());
    // The same player goes on after holing a ball. NextTurn is avoided here because OnNextTurn
    // would set the run back to 0.
    if (Players().CurPlayerId == playerId && GameData.IsGameStart())
    {
        LinkCue();
        StartCountDown(TurnSeconds);
        DrawGuideLine(true);
        GameData.SetGameState(EnumGameState::ReadyToHit);
        return;
    }
    Players().CurPlayerId = playerId;
    NextTurn(static_cast<int>(message.timeout()));
}

void GameController::OnConfirmBallColorType()
{
    // Spectators are told the current player's group, players their own.
    const auto viewed = Players().IsAudience() ? Players().GetCurPlayerData() : Players().MyPlayerData;
    const bool solids = viewed && viewed->BallType == EnumBallType::Solid;
    _gameTipsComponent->ShowGameTip(solids ? EnumGameTipsType::HitFullBall : EnumGameTipsType::HitHalfBall,
                                    {this, [this] { AnnounceTurn(EnumGameTipsType::YourRound); }});
    _bConfirmBallColor = true;
    _curRule = EnumRuleType::Continue;
    // Raises the same event as the local rules, so listeners need not know where the decision came
    // from.
    EventMgr::Emit(EnumEventUI::ConfirmBallColorType);
}

void GameController::OnPlayerCountDownComplete(EnumPosType)
{
    // The server runs its own clock, and will say whose turn is next.
    if (_shotPhase == ShotPhase::Rolling)
        return;
    HideFreeBall();
    HideAim();
    ResetGameOnceState();
    // Running out of time in a local match counts as NoShoot and gives the other player ball in
    // hand.
    if (CGameData::IsSingle)
        ProcessRule(EnumHitResult::NoShoot);
}

void GameController::StartCountDown(int seconds)
{
    const auto player = Players().GetCurPlayerData();
    _countDownComponent->StartCountDown(player ? player->PosType() : EnumPosType::Pos1, static_cast<float>(seconds));
}

void GameController::AnnounceTurn(EnumGameTipsType type)
{
    if (IsMyRound())
        _gameTipsComponent->ShowGameTip(type);
    else if (const auto player = Players().GetCurPlayerData())
        _gameTipsComponent->ShowGameTipOther(type, *player);
}

void GameController::LinkCue()
{
    // The run is counted before the test, so shots 1 and 2 stay silent and the third shows the
    // tip.
    if (++_linkNum > 2)
        _gameTipsComponent->ShowLink(_linkNum);
}

void GameController::RestoreGameState(int remainTime)
{
    const EnumGameState state = GameData.GameState();
    if (state == EnumGameState::InitBall && IsMyRound())
        _ballComponent->CreateBallNet(_cueComponent->GetAngle(), _cueComponent->GetPower());
    if (!GameData.IsGameStart())
        return;
    // ShowFreeBall restarts the clock with the remaining time itself, so nothing below is needed.
    if (IsBallInHand(state))
    {
        ShowFreeBall(remainTime);
        return;
    }

    // The ball may have been in hand when the connection was lost.
    ResetGameOnceState();
    // The ball had been placed but the aim not yet released, so that step is made up for here.
    if (state == EnumGameState::FreeBallPut)
        GameData.SetGameState(EnumGameState::ReadyToHit);
    DrawGuideLine(true);
}

void GameController::SetApplicationPause(bool paused)
{
    QZLog::Log(paused ? "进入后台" : "进入前台");
    (paused ? GameData.HideTime : GameData.ShowTime) = TimeUtility::GetCurrentTimeMillisecond();
    if (paused)
        return;
    if (!_ballComponent)
    {
        QZLog::Log("球的组件不见了");
        return;
    }
    if (!_countDownComponent)
    {
        QZLog::Log(_uiGame ? "CountDownComponent 组件不见了" : "_uiGame 组件不见了");
        return;
    }
    if (_ballComponent->GetAllBall().empty() || !_countDownComponent->IsCounting())
        return;

    // Hidden at 10000 ms and shown at 14500 ms makes 4.5 s away. With 20 s on the clock 15.5 s are
    // left, passed on as 15; a longer absence stops at 0.
    const float secondsAway = static_cast<float>(GameData.ShowTime - GameData.HideTime) / 1000;
    const float secondsLeft = std::max(0.0f, _countDownComponent->GetRemainTime() - secondsAway);
    // Emits the event directly, because NextTurn would also switch players in a local match.
    EventMgr::Emit(EnumEventUI::NextTurn, static_cast<int>(secondsLeft));
}
} // namespace Billiards
