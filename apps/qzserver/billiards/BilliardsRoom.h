#pragma once

#include "qzserver/billiards/Table.h"
#include "qzserver/rooms/Room.h"

#include <set>

namespace QZServer
{

class Leaderboard;

/// Runs Billiards matches: relays the shots, which the clients play, judges their reports and keeps the turn clock.
class BilliardsRoom final : public Room
{
public:
    BilliardsRoom(World& world, uint32_t id, Leaderboard& scores);

    bool IsPlaying() const override { return _table.has_value(); }
    void StartMatch() override;
    nlohmann::json Describe() const override;
    Billiards::Step CurrentStep() const { return _table ? _table->step : Pb::Billiards::GameStepDefalut; }

    // A member's inputs. Those that come from the wrong user or at the wrong time are ignored.
    void Take(uint32_t userId, const Pb::Billiards::InputInit& rack);
    void Take(uint32_t userId, const Pb::Billiards::InputSelect& aim);
    void Take(uint32_t userId, const Pb::Billiards::InputCueBallMove& move);
    void Take(uint32_t userId, const Pb::Billiards::InputCueBallOver& placing);
    void Take(uint32_t userId, const Pb::Billiards::InputHit& hit);
    void Take(uint32_t userId, const Pb::Billiards::InputHitResult& report);

private:
    void OnEntered(Client& client) override;
    void OnDisconnected(uint32_t userId) override;
    void OnLeft(uint32_t userId) override;
    void OnSeatsChanged() override;
    void OnUpdate() override;

    void EndMatch(size_t winner);
    void ClearTable();
    /// The seats, for a room that is at this step.
    Pb::Billiards::SyncRoomInfo RoomInfo(Billiards::Step step) const;
    Pb::Billiards::SyncGameInfo GameInfo() const;

    // The course of a turn, in BilliardsRoom.Turn.cpp.
    bool HoldsTurn(uint32_t userId) const;
    void BeginTurn(Billiards::Next next);
    void RunClock();
    void AskForReport(Billiards::Player& reporter, uint32_t namedUserId);
    Pb::Billiards::SyncHitResult HitResult(const Billiards::Balls& balls) const;
    void AnnounceGroups() const;

    // The bot's hand, in BilliardsRoom.Bot.cpp.
    void PlayForBot();
    Billiards::Gesture PlanGesture();
    void ShowPlacing(const Billiards::Gesture& gesture);
    void ShowStroke(const Billiards::Gesture& gesture);

    Leaderboard& _scores;
    std::optional<Billiards::Table> _table;
    std::set<uint32_t> _missedEnd; ///< Members who were offline when a table was cleared, and so still show it.
};

} // namespace QZServer
