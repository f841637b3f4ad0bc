/*
 * Carries a shot from the strike to its result. PlayStrike moves the cue, OnCueHitComplete opens
 * the Rolling phase and hits the ball, and contacts and pocketings gather in _facts until the
 * balls rest. CheckRule then classifies the facts and either schedules the local rules or reports
 * to the server. The phase guards this order: facts count while Rolling, and Rested allows a
 * report that could not be sent at first to follow later.
 */
#include "billiards/game/GameController.h"

#include "billiards/game/hud/CountDownComponent.h"
#include "billiards/game/model/CGameData.h"
#include "billiards/game/table/BallComponent.h"
#include "billiards/game/table/CueComponent.h"
#include "billiards/game/table/EffectComponent.h"
#include "billiards/game/table/GuideLineComponent.h"
#include "billiards/game/table/Hole.h"
#include "billiards/room/SocketController.h"
#include "frame/QZEntry.h"
#include "frame/log/QZLog.h"
#include "frame/timer/TimerMgr.h"
#include "protocol/billiards/billiardsMessage.pb.h"

namespace Billiards
{
using QZFrame::QZEntry;
using ReportMode = EnumInputResultWithOfflinePlayer;

void GameController::OnSyncHit(const Pb::Billiards::SyncHit& message)
{
    // Kept for Report, which sends the same ring back with the result.
    GameData.Ring = static_cast<int32_t>(message.ring());
    if (const std::optional<MCue> shot = MCue::FromPB(&message.cueinfo()))
        _cueComponent->SetPowerAndAngle(shot->Power, shot->Angle);
    PlayStrike();
}

void GameController::PlayStrike()
{
    // A delayed redraw would otherwise show the guide line again during the stroke.
    QZEntry::Timer->CancelTime(GuideLineTimer);
    _guideLineComponent->Hide();
    _cueComponent->Hit();
}

void GameController::OnCueHitComplete(float power, float angle)
{
    QZLog::Log("IsGameStart = {0}, curRule = {1}, canHit = {2}", GameData.IsGameStart(), NameOf(_curRule), _canHit);
    // A second completion while the balls roll would wipe the facts of the running shot.
    if (!GameData.IsGameStart() || _shotPhase == ShotPhase::Rolling)
        return;
    HideFreeBall();
    _curRule = EnumRuleType::Continue;
    // Uses up the permission to hit, so a repeated completion does not strike again before the
    // next reset.
    if (!std::exchange(_canHit, false))
        return;

    // Facts, phase and old report are reset before the ball is struck, since contacts and
    // pocketings are dropped outside the Rolling phase.
    _facts = {};
    _shotPhase = ShotPhase::Rolling;
    InputResult.reset();
    _ballComponent->HitWhiteBall(power, angle);
    _countDownComponent->StopCountDown();
}

void GameController::OnWhiteBallCollision(int ballNum)
{
    if (_shotPhase != ShotPhase::Rolling)
        return;
    QZLog::Log("OnWhiteBallCollision = {0}, firstHitBallNum = {1}", ballNum, _facts.FirstHitBallNum());
    if (_facts.FirstHitBallNum() == ShotFacts::NoBall)
        QZLog::Log("firstHitBallNum = {0}", ShotFacts::NoBall);
    _facts.RecordContact(ballNum);
}

void GameController::OnBallInHole(int ballNum)
{
    if (_shotPhase != ShotPhase::Rolling)
        return;
    // Read anew for each pocketed ball, so it is judged by the shooter's group and remaining balls
    // at that moment.
    const std::optional<Shooter> shooter = GetShooter();
    if (!shooter)
    {
        QZLog::Error("curPlayerData == null");
        return;
    }
    QZLog::Log("OnBallInHole = {0}", ballNum);
    _facts.RecordPocketing(ballNum, *shooter);
    // The pocketed ball may have been the last one moving.
    CheckAllBallMoveEnd();
}

void GameController::OnInHoe(Hole* hole)
{
    _effectComponent->Show<EffectInHole>(hole->GetObject().WorldPosition());
}

void GameController::OnBallMoveEnd()
{
    if (_shotPhase == ShotPhase::Rolling)
        CheckAllBallMoveEnd();
}

bool GameController::CheckAllBallMoveEnd()
{
    if (!GameData.IsGameStart() || _shotPhase == ShotPhase::None || !_ballComponent->IsAllBallMoveEnd())
        return false;
    // The shot has been classified already, so a further call just tries to send the result and
    // does not run the rules twice.
    if (_shotPhase == ShotPhase::Rested)
        return Report();

    // The reset clears the facts, so CheckRule has to read them first.
    const bool reported = CheckRule();
    ResetGameOnceState();
    return reported;
}

bool GameController::CheckRule()
{
    const std::optional<Shooter> shooter = GetShooter();
    // Without a current player the shot cannot be judged and is dropped.
    _shotPhase = shooter ? ShotPhase::Rested : ShotPhase::None;
    if (!shooter)
        return false;
    _curRule = EnumRuleType::NextPlayer;
    _hitBallResultType = _facts.Classify(*shooter);

    if (CGameData::IsSingle)
    {
        // Once the rail and the strips have heard of the last ball too.
        QZEntry::Timer->CancelTime(DelayTimer);
        // Captures the facts by value, because ResetGameOnceState clears the member before the
        // callback needs them.
        QZEntry::Timer->StartTime(DelayTimer, 0, {this, [this, facts = _facts] { FinishLocalShot(facts); }});
        return false;
    }
    if (MayReport())
        QZLog::Log("_firstHitBallNum = {}, _isBallEightInHole = {}, curBallInHole = {}, otherBallInHole = {}, "
                   "_isWhiteBallInHole = {}, _firstInHoleBallNum = {}, _hitBallResultType = {}, _curRule = {}, "
                   "_canHit = {}",
                   _facts.FirstHitBallNum(), _facts.IsBallEightInHole(), _facts.IsOwnBallInHole(*shooter),
                   _facts.IsOtherBallInHole(*shooter), _facts.IsWhiteBallInHole(), _facts.FirstInHoleBallNum(),
                   NameOf(_hitBallResultType), NameOf(_curRule), _canHit);
    return Report();
}

bool GameController::MayReport() const
{
    // CanInput lets this client report whoever is playing, Normal limits it to its own round, and
    // other modes block the report.
    return InputResultWithOfflinePlayer == ReportMode::CanInput ||
           (InputResultWithOfflinePlayer == ReportMode::Normal && IsMyRound());
}

bool GameController::Report()
{
    if (!MayReport())
        return false;
    // Built on the first permitted attempt and then reused. The hit result comes from a member
    // that ResetGameOnceState leaves alone, so this may happen well after the balls came to rest.
    if (!InputResult)
        InputResult = MInputResult{.TableBalls = _ballComponent->GetAllActiveBall(),
                                   .WhiteBall = _ballComponent->GetWhiteBall(),
                                   .HoleBalls = _ballComponent->GetAllInHoleBall(),
                                   .Ring = GameData.Ring,
                                   .HitResult = _hitBallResultType,
                                   .Angle = _cueComponent->GetAngle(),
                                   .Power = _cueComponent->GetPower()};
    const MInputResult& report = *InputResult;
    SocketController::InputHitResult(report.TableBalls, *report.WhiteBall, report.HoleBalls, report.Ring,
                                     static_cast<int32_t>(report.HitResult), report.Angle, report.Power);
    // The special permission is good for one report.
    InputResultWithOfflinePlayer = ReportMode::Normal;
    return true;
}

void GameController::ResetGameOnceState()
{
    // A turn message can arrive while the balls still roll, and the running shot needs its facts.
    if (_shotPhase == ShotPhase::Rolling)
        return;
    _facts = {};
    _curRule = EnumRuleType::Continue;
    _canHit = true;
    QZLog::Log("ResetGameOnceState");
}
} // namespace Billiards
