/*
 * Carries a turn from the rack to the judged shot. Each Take overload checks the sender and the
 * table's step, then relays the input. A hit opens the wait for a report, and the first report
 * accepted is judged and leads to BeginTurn or EndMatch. RunClock plays for a bot, asks for
 * overdue reports and ends turns that have run out. The ring number rises with each turn, so hits
 * and reports from an earlier one are dropped.
 */
#include "qzserver/billiards/BilliardsRoom.h"

#include "qzserver/billiards/Wire.h"

namespace QZServer
{

using namespace Pb::Billiards;
using Billiards::Next;
namespace Wire = Billiards::Wire;

namespace
{

constexpr uint32_t ShotSeconds = 30;
constexpr uint32_t BallInHandSeconds = 45;

// In milliseconds.
constexpr int64_t IntroTime = 1'500;
constexpr int64_t Grace = 500;         ///< For a shot that left as the client's countdown ended.
constexpr int64_t LongestRoll = 9'000; ///< By then the balls rest, even after full power.
constexpr int64_t ReminderInterval = 1'000;
constexpr int64_t ReportTime = 20'000;

bool IsPlayable(const Cue& cue)
{
    const double power = Wire::ToShot(cue).power;
    // Both comparisons are false for NaN, so such a power is refused too.
    return power >= 0 && power <= 1;
}

template <class Push>
Push PositionPush(uint32_t userId, const Postion& position)
{
    Push push;
    push.set_playerid(userId);
    *push.mutable_pos() = position;
    return push;
}

template <class Push>
Push TurnPush(const Billiards::Table& table, uint32_t seconds)
{
    Push push;
    push.set_playerid(table.Shooter().userId);
    push.set_ring(table.ring);
    push.set_timeout(seconds);
    return push;
}

} // namespace

bool BilliardsRoom::HoldsTurn(uint32_t userId) const
{
    // False without a table, so the overloads that test this first may dereference `_table` after
    // it.
    return _table && _table->Shooter().userId == userId;
}

void BilliardsRoom::Take(uint32_t userId, const InputInit& rack)
{
    Billiards::Balls balls;
    Wire::CopyBalls(rack, balls);
    if (!HoldsTurn(userId) || _table->step != GameStepInitBall || !Wire::IsWhole(balls))
        return;

    // The clients begin the first turn by themselves, after their intro.
    _table->balls = balls;
    _table->step = GameStepReadyToHit;
    // The intro comes on top of the first turn: 1,500 + 30 * 1,000 ms is 31.5 seconds.
    _table->deadline = _world.now + IntroTime + int64_t{ShotSeconds} * 1000;
    SyncInit push;
    Wire::CopyBalls(rack, push);
    *push.mutable_cueinfo() = rack.cueinfo();
    Broadcast(Command::Billiard_Sync_Init, push);
}

void BilliardsRoom::Take(uint32_t userId, const InputSelect& aim)
{
    if (!HoldsTurn(userId) || _table->step != GameStepReadyToHit || !IsPlayable(aim.cueinfo()))
        return;
    // GameInfo sends this to a player who comes back, and a bot's next gesture turns from its
    // angle.
    _table->cue = aim.cueinfo();
    SyncSelect push;
    push.set_playerid(userId);
    *push.mutable_cueinfo() = aim.cueinfo();
    Broadcast(Command::Billiard_Sync_Select, push, userId);
}

void BilliardsRoom::Take(uint32_t userId, const InputCueBallMove& move)
{
    if (!HoldsTurn(userId) || !_table->IsBallInHand())
        return;
    // The position is only relayed; the stored cue ball changes when it is put down.
    _table->step = GameStepFreeBallMove;
    Broadcast(Command::Billiard_Sync_CueBall_Move, PositionPush<SyncCueBallMove>(userId, move.pos()), userId);
}

void BilliardsRoom::Take(uint32_t userId, const InputCueBallOver& placing)
{
    if (!HoldsTurn(userId) || !_table->IsBallInHand() ||
        !Billiards::IsOnCloth(Wire::ToPoint(placing.pos()), Billiards::BallRadius))
        return;
    // The deadline stays, so placing and shooting share the 45 seconds of a ball in hand.
    _table->step = GameStepReadyToHit;
    *_table->balls.mutable_cueball()->mutable_pos() = placing.pos();
    Broadcast(Command::Billiard_Sync_CueBall_Over, PositionPush<SyncCueBallOver>(userId, placing.pos()), userId);
}

void BilliardsRoom::Take(uint32_t userId, const InputHit& hit)
{
    if (!HoldsTurn(userId) || !_table->AwaitsShot() || hit.ring() != _table->ring || !IsPlayable(hit.cueinfo()))
        return;
    _table->step = GameStepHitBall;
    _table->cue = hit.cueinfo();
    // From here the deadline is for the report. Reminders start after 9 seconds, and the shot is
    // given up after 20.5, grace included.
    _table->deadline = _world.now + ReportTime;
    _table->nextReminder = _world.now + LongestRoll;

    SyncHit push;
    push.set_playerid(userId);
    push.set_ring(_table->ring);
    *push.mutable_cueinfo() = hit.cueinfo();
    Broadcast(Command::Billiard_Sync_Hit, push);
    if (_table->Shooter().isBot)
        AskForReport(_table->players[Billiards::OpponentOf(_table->match.turn)], userId);
}

void BilliardsRoom::Take(uint32_t userId, const InputHitResult& report)
{
    const auto seat = SeatOf(userId);
    // The step comes first because it also covers a missing table. The shooter may report unasked,
    // the other player only once asked.
    if (CurrentStep() != GameStepHitBall || report.ring() != _table->ring || !seat ||
        !(HoldsTurn(userId) || _table->players[*seat].askedToReport))
        return;
    Billiards::Balls balls;
    Wire::CopyBalls(report, balls);
    if (!Wire::IsWhole(balls))
        return;

    // Goes out before Judge, which may pass the turn on, because HitResult names the current
    // shooter.
    Broadcast(Command::Billiard_Sync_Hit_Result, HitResult(balls));
    // An absent player keeps the mark, by which OnEntered knows that this result was missed.
    for (Billiards::Player& player : _table->players)
        if (IsPresent(player.userId))
            player.askedToReport = false;

    const Billiards::Verdict verdict = Judge(_table->match, report.result(), Wire::PocketedNumbers(balls));
    if (verdict.assignsGroups)
        AnnounceGroups();
    if (verdict.restoresTable)
        Broadcast(Command::Billiard_Sync_Restore, _table->balls);
    else
        _table->balls = balls;

    // Judge leaves the turn with a winner, so it still names the shooter here.
    if (verdict.next == Next::ShooterWins)
        EndMatch(_table->match.turn);
    else
        BeginTurn(verdict.next);
}

// Expects the turn to have been passed on already, since the pushes name the current shooter. The
// cue keeps its angle but loses its power, and a bot has to plan afresh.
void BilliardsRoom::BeginTurn(Next next)
{
    const bool inHand = next == Next::BallInHand;
    const uint32_t seconds = inHand ? BallInHandSeconds : ShotSeconds;
    ++_table->ring;
    _table->step = inHand ? GameStepFreeBallIdle : GameStepReadyToHit;
    _table->deadline = _world.now + int64_t{seconds} * 1000;
    _table->cue.set_power(0);
    _table->gesture.reset();
    if (inHand)
        Broadcast(Command::Billiard_Sync_Tip_Free_Hit, TurnPush<SyncTipFreeHit>(*_table, seconds));
    else
        Broadcast(Command::Billiard_Sync_Tip_Hit, TurnPush<SyncTipHit>(*_table, seconds));
}

// Needs a table that is past the racking step, which OnUpdate makes sure of.
void BilliardsRoom::RunClock()
{
    if (_table->AwaitsShot() && _table->Shooter().isBot)
    {
        // Its shot needs the other player's client, and it loses no time waiting for that.
        if (IsPresent(_table->Opponent().userId))
            return PlayForBot();
        // Once the other player is back, the bot thinks anew, with a full 30 seconds on the clock.
        _table->gesture.reset();
        _table->deadline = _world.now + int64_t{ShotSeconds} * 1000;
    }
    else if (_world.now >= _table->deadline + Grace)
    {
        // Only a report replaces the stored balls, so they still lie as they did before the shot.
        if (_table->step == GameStepHitBall)
            Broadcast(Command::Billiard_Sync_Restore, _table->balls);
        // NoShoot counts as a foul: the other player gets the ball in hand, and the list of
        // pocketed balls stays the same.
        BeginTurn(Judge(_table->match, NoShoot, Wire::PocketedNumbers(_table->balls)).next);
    }
    else if (_table->step == GameStepHitBall && _world.now >= _table->nextReminder)
    {
        // A client whose balls already rest answers only to its own name, and maybe only the second time.
        _table->nextReminder = _world.now + ReminderInterval;
        for (Billiards::Player& player : _table->players)
            AskForReport(player, player.userId);
    }
}

// The name is the shooter's when the other player is to report for them, and the reporter's own in
// reminders. The mark is what lets a player who does not hold the turn report.
void BilliardsRoom::AskForReport(Billiards::Player& reporter, uint32_t namedUserId)
{
    if (!IsPresent(reporter.userId))
        return;
    reporter.askedToReport = true;
    SyncTipReport push;
    push.set_playerid(namedUserId);
    Push(reporter.userId, Command::Billiard_Sync_Tip_Report, push);
}

SyncHitResult BilliardsRoom::HitResult(const Billiards::Balls& balls) const
{
    SyncHitResult push;
    push.set_playerid(_table->Shooter().userId);
    push.set_ring(_table->ring);
    *push.mutable_cueinfo() = _table->cue;
    Wire::CopyBalls(balls, push);
    return push;
}

void BilliardsRoom::AnnounceGroups() const
{
    // Judge has filled in both groups by now, so each seat has one to send.
    SyncPlayerBallType push;
    for (size_t seat = 0; seat < Billiards::Players; ++seat)
    {
        Info& info = *push.add_infos();
        info.set_playerid(_table->players[seat].userId);
        info.set_type(_table->match.groups[seat]);
    }
    Broadcast(Command::Billiard_Sync_Player_Ball_Type, push);
}

} // namespace QZServer
