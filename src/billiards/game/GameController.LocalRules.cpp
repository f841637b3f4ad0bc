/*
 * Applies the rules of a match played on one client. Once the balls rest, FinishLocalShot passes
 * the shot's result to ProcessRule, which lets the shooter go on, passes the turn, gives ball in
 * hand or ends the match on the eight. If the match goes on, the table is then saved as the state
 * to which a later foul can roll back.
 */
#include "billiards/game/GameController.h"

#include "billiards/game/BilliardsEvents.h"
#include "billiards/game/hud/TargetBallComponent.h"
#include "billiards/game/rules/BallUtility.h"
#include "billiards/game/table/BallComponent.h"
#include "billiards/game/table/EndBallComponent.h"
#include "billiards/room/PlayerDataController.h"
#include "billiards/room/ResultController.h"
#include "frame/QZEntry.h"
#include "frame/event/EventMgr.h"
#include "frame/timer/TimerMgr.h"

namespace Billiards
{
using QZFrame::QZEntry;

namespace
{
constexpr int FreeBallSeconds = 45;
constexpr float ScratchPause = 0.5f;

MGameResult ResultRow(const PlayerData& player, bool won)
{
    return {.UserId = player.Uid,
            .Rank = won ? 1 : 2,
            .NickName = player.NickName,
            .HeadAvatar = player.Icon,
            .PlayerId = player.PlayerId,
            .IsWin = won,
            .Score = won ? 8 : 2};
}
} // namespace

void GameController::FinishLocalShot(const ShotFacts& facts)
{
    _shotPhase = ShotPhase::None;
    ProcessRule(_hitBallResultType, facts);
    // A holed eight may have ended the match inside ProcessRule, and then there is no next round
    // to prepare.
    if (GameData.IsGameStart())
        CurRoundLastStep();
    // Cleared after the rules have run, so a ball holed on the break does not settle the groups. A
    // shot that touches nothing leaves the break open.
    if (facts.FirstHitBallNum() != ShotFacts::NoBall)
        GameData.IsFirstHit = false;
}

void GameController::ProcessRule(EnumHitResult result, const ShotFacts& facts)
{
    using enum EnumHitResult;
    QZLog::LogOrange("result = {0}", NameOf(result));
    switch (result)
    {
    case Holed:
        LinkCue();
        if (!GameData.IsFirstHit && !_bConfirmBallColor)
            ConfirmBallColorType(facts.FirstInHoleBallNum());
        StartCountDown(TurnSeconds);
        break;
    case UnHoled:
    case HoledOpponent: NextTurn(TurnSeconds); break;
    case NoShotCueBalHoled:
        // Leaving HitBall and setting the rule at once keep CurRoundLastStep from drawing the aim
        // or setting ReadyToHit during the 0.5 s pause.
        GameData.SetGameState(EnumGameState::FreeBallIdle);
        _curRule = EnumRuleType::FreeBall;
        QZEntry::Timer->CancelTime(DelayTimer);
        QZEntry::Timer->StartTime(DelayTimer, ScratchPause, {this, [this] { ShowFreeBall(FreeBallSeconds); }});
        break;
    case EightHoled: CheckBallEightInHole(facts.IsWhiteBallInHole()); break;
    case NoDecorEightHoled:
    case ShootOpponentEightHoled:
    // These results take the shot back before the ball in hand; the cases below leave the balls
    // where they lie.
    case EightAndCueBallHoled: ResetToLastRoundValue(); [[fallthrough]];
    case NoShoot:
    case ShootEight:
    case NoShot:
    case ShootOpponent:
    case CueBallHoled: ShowFreeBall(FreeBallSeconds); break;
    }
}

void GameController::ConfirmBallColorType(int pottedBallNum)
{
    PlayerDataController& players = PlayerDataController::Instance();
    const auto shooter = players.GetCurPlayerData();
    const auto opponent = players.GetNoCurPlayerData();
    if (!shooter || !opponent)
        return;
    shooter->BallType = BallUtility::BallNumToBallType(pottedBallNum);
    opponent->BallType = shooter->BallType == EnumBallType::Solid ? EnumBallType::Stripe : EnumBallType::Solid;
    QZLog::Log("MyBallType = {0}, OpponentBallType = {1}", NameOf(shooter->BallType), NameOf(opponent->BallType));
    _bConfirmBallColor = true;
    QZFrame::EventMgr::Emit(EnumEventUI::ConfirmBallColorType);
}

void GameController::CheckBallEightInHole(bool scratched)
{
    PlayerDataController& players = PlayerDataController::Instance();
    const auto shooter = players.GetCurPlayerData();
    const auto opponent = players.GetNoCurPlayerData();
    // The eight fell too early if the shooter has no group yet or more than one ball remaining. A
    // count of 2 rolls the table back, a count of 1 or 0 ends the match.
    if (!shooter || !opponent || !IsPlayerGroup(shooter->BallType) ||
        _targetBallComponent->GetRemainBallNum(shooter->PosType()) > 1)
    {
        ResetToLastRoundValue();
        ShowFreeBall(FreeBallSeconds);
        return;
    }
    OnGameEnd();
    // Holing the cue ball along with the eight turns the result round: the shooter loses and the
    // opponent wins.
    ResultController::Instance().GameResult = {ResultRow(*shooter, !scratched), ResultRow(*opponent, scratched)};
    ResultController::Instance().OpenUI();
}

void GameController::ResetToLastRoundValue()
{
    // The balls go first, because the strip and the rail are rebuilt from the restored list.
    _ballComponent->ResetToLastRoundValue();
    _targetBallComponent->ResetToLastRoundValue(_ballComponent->GetAllBall());
    _endBallComponent->ResetToLastRoundValue(_ballComponent->GetAllBall());
}

void GameController::CurRoundLastStep()
{
    if (_curRule != EnumRuleType::FreeBall)
        DrawGuideLine(true);
    // Saved after the rules, so a rollback during a shot still finds the table from before that
    // shot.
    _ballComponent->SaveLastRoundValue();
    if (GameData.GameState() == EnumGameState::HitBall)
        GameData.SetGameState(EnumGameState::ReadyToHit);
}
} // namespace Billiards
