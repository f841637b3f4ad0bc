/*
 * Drives a match from its first push to the cleared table as a chain of timed phases. OnUpdate
 * watches the clock: an animation phase that runs out leads to Proceed, which asks the rules what
 * follows and opens the next prompt, while a prompt left unanswered goes to auto play. ShowRoll
 * and PlayMove turn a roll or a move into the next animation phase and its push. Begin has to run
 * before a turn or table push is built, because those carry the phase and its deadline.
 */
#include "qzserver/ludo/LudoRoom.h"

#include "qzserver/ludo/Bot.h"
#include "qzserver/ludo/Wire.h"
#include "qzserver/rooms/Leaderboard.h"

#include <fmt/format.h>

namespace QZServer
{

using namespace Pb::Ludo;
using Ludo::Phase;
namespace Wire = Ludo::Wire;

namespace
{

// In milliseconds. The clients' animations, each with a little to spare:
constexpr int64_t OpeningTime = 1'000;
constexpr int64_t DiceTime = 800;
// Runs from the end of the dice animation, so a roll can be replaced until 800 + 2,000 = 2,800 ms
// after it was thrown.
constexpr int64_t RerollWindow = 2'000;
constexpr int64_t StepTime = 185;
constexpr int64_t FlightTime = 700;
constexpr int64_t ArrivalTime = 600;
constexpr int64_t ResultTime = 3'000;
// And the pace of play:
constexpr int64_t TurnTime = 15'000;
constexpr int64_t ThinkingTime = 300;
constexpr int64_t GlanceTime = 200;
constexpr int64_t LostRollTime = 600; ///< To take in a roll that nothing follows.

} // namespace

void LudoRoom::StartMatch()
{
    Ludo::Table& table = _table.emplace();
    std::vector<size_t> colours;
    for (size_t colour = 0; colour < Ludo::Colours; ++colour)
    {
        const uint32_t userId = Seats()[colour];
        if (userId == 0)
            continue;
        colours.push_back(colour);
        // A seated user who is not a member plays automatically, bot or not; one who is no bot
        // also shows as offline.
        const bool isBot = !IsMember(userId) && _world.users.IsBot(userId);
        table.players[colour] = {.userId = userId,
                                 .profile = _world.GetProfile(userId),
                                 .outfit = _shop.OutfitOf(userId),
                                 .autoPlay = !IsMember(userId),
                                 .offline = !isBot && !IsPresent(userId),
                                 .rerollsOff = isBot || _rerollsOff.contains(userId)};
    }
    table.match = Ludo::NewMatch(colours, _world.options.ludo.startSteps);

    _world.Log(fmt::format("Ludo room {}: a match of {} begins", Id(), colours.size()));
    Begin(Phase::Opening, OpeningTime);
    for (Client* client : Audience())
        SendTable(*client);
}

void LudoRoom::Begin(Phase phase, int64_t milliseconds)
{
    _table->phase = phase;
    _table->phaseStart = _world.now;
    _table->phaseEnd = _world.now + milliseconds;
}

void LudoRoom::OnUpdate()
{
    if (!_table)
        return;

    // A phase ends at the first update at or after its deadline, so it can last a little longer
    // than planned but not shorter.
    const bool timeIsUp = _world.now >= _table->phaseEnd;
    if (_table->AwaitsPlayer())
    {
        Ludo::Player& player = _table->Current();
        // The exchange switches auto play on and tells whether it was off before, so the switch is
        // announced once. The thinking time is long over by then, and the overdue roll or move
        // follows in this same update.
        if (timeIsUp && !std::exchange(player.autoPlay, true))
            AnnounceAutoPlay(_table->match.turn);
        if (player.autoPlay && _world.now >= _table->phaseStart + ThinkingTime)
            PlayAutomatically();
    }
    else if (timeIsUp && _table->phase == Phase::ShowResult)
        ClearTable();
    else if (timeIsUp)
        Proceed();
}

void LudoRoom::Proceed()
{
    Ludo::Match& match = _table->match;
    // Has to come before the turn passes, while match.turn still names the colour that moved.
    if (_table->phase == Phase::ShowMove && Ludo::AllHome(match.board[match.turn]))
        AnnounceFinish(match.turn);
    if (Ludo::WhatNext(match) == Ludo::Next::PassTurn)
    {
        // Current() follows match.turn, so the count must be reset before PassTurn or the next
        // player's would be cleared instead.
        _table->Current().rerollsInTurn = 0;
        _table->rerollEnd = 0;
        Ludo::PassTurn(match);
    }

    // Asked again because passing the turn changes the answer: the next racing colour has no
    // points and may roll.
    const Ludo::Next next = Ludo::WhatNext(match);
    if (next == Ludo::Next::End)
        return EndMatch();
    Begin(next == Ludo::Next::Roll ? Phase::AwaitRoll : Phase::AwaitMove, TurnTime);
    for (Client* client : Audience())
        SendPrompt(*client);
}

void LudoRoom::PlayAutomatically()
{
    Ludo::Match& match = _table->match;
    if (_table->phase == Phase::AwaitMove)
        return PlayMove(Ludo::ChooseMove(match.board, match.turn, match.points));
    Ludo::Roll(match, ThrowDie());
    ShowRoll();
}

int LudoRoom::ThrowDie()
{
    const auto& scripted = _world.options.ludo.dice;
    // The count starts at 0 with each new table, so a script is replayed from its start in every
    // match. With a script of 6, 3 the first two throws are 6 and 3, and the third is random.
    const size_t index = _table->rollCount++;
    return index < scripted.size() ? scripted[index] : 1 + static_cast<int>(RandomBelow(Ludo::Six));
}

void LudoRoom::ShowRoll()
{
    // A roll that can be played need not wait: its reroll window runs on beside the next prompt. Only a roll that ends
    // the turn holds up the table, and only for somebody who could replace it.
    const bool mayReroll = !_table->Current().autoPlay && CheckReroll() == PbBase::OK;
    const bool isLost = Ludo::WhatNext(_table->match) == Ludo::Next::PassTurn;
    // Gives 1,000 ms for a roll that can be followed up, 2,800 ms for a lost one that may be
    // replaced, and 1,400 ms for a lost one that may not.
    Begin(Phase::ShowRoll, DiceTime + (!isLost ? GlanceTime : mayReroll ? RerollWindow : LostRollTime));
    _table->rerollEnd = _world.now + DiceTime + RerollWindow;
    _table->lastPoint = _table->match.points.back();

    LudoSyncRollResult push;
    *push.mutable_gameinfo() = Wire::Turn(*_table, _world.now);
    Broadcast(Command::Ludo_Sync_Roll_Result, push);
}

void LudoRoom::PlayMove(Ludo::Move move)
{
    const size_t colour = _table->match.turn;
    // Read before Play changes the board; the distance walked sets the length of the animation.
    // Four steps with a capture take 4 * 185 + 200 + 700 = 1,640 ms.
    const int from = _table->match.board[colour][move.piece];
    const auto capture = Ludo::Play(_table->match, move);
    const int to = _table->match.board[colour][move.piece];
    // Once a point is spent, the roll can no longer be replaced.
    _table->rerollEnd = 0;

    Begin(Phase::ShowMove,
          (to - from) * StepTime + GlanceTime + (capture ? FlightTime : 0) + (to == Ludo::HomeStep ? ArrivalTime : 0));

    LudoSyncChessMoveResult push;
    *push.mutable_playerinfo() = Wire::IdsAndPieces(*_table, colour, {move.piece});
    if (capture)
        *push.mutable_gobackinfo() = Wire::IdsAndPieces(*_table, capture->colour, capture->pieces);
    Broadcast(Command::Ludo_Sync_Chess_Move_Result, push);
}

void LudoRoom::AnnounceFinish(size_t colour)
{
    LudoSyncPlayerRank push;
    *push.mutable_playerinfo() = Wire::WholePlayer(*_table, colour);
    Broadcast(Command::Ludo_Sync_Player_Rank_Result, push);
}

void LudoRoom::EndMatch()
{
    for (size_t colour = 0; colour < Ludo::Colours; ++colour)
        if (_table->match.standings[colour].plays)
            _scores.Add(_table->players[colour].userId, Ludo::Score(_table->match, colour));

    _world.Log(fmt::format("Ludo room {}: the match is over", Id()));
    // Points left unspent would otherwise go out with the final table.
    _table->match.points.clear();
    Begin(Phase::ShowResult, ResultTime);
    LudoSyncGameEnd push;
    *push.mutable_gameinfo() = Wire::WholeTable(*_table, _world.now);
    Broadcast(Command::Ludo_Sync_Game_End, push);
}

void LudoRoom::ClearTable()
{
    // Reset first, so that SendTable below reports that no match runs.
    _table.reset();
    for (const uint32_t userId : MemberIds())
        if (!IsPresent(userId))
            _missedEnd.insert(userId);
    for (Client* client : Audience())
        SendTable(*client);
}

} // namespace QZServer
