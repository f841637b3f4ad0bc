#pragma once

#include "qzserver/ludo/Table.h"
#include "qzserver/rooms/Room.h"

namespace QZServer
{

class Leaderboard;

/// Runs Ludo matches: paces the rules to the clients' animations and tells everybody what happens.
class LudoRoom final : public Room
{
public:
    LudoRoom(World& world, uint32_t id, const Ludo::Shop& shop, Leaderboard& scores);

    bool IsPlaying() const override { return _table.has_value(); }
    void StartMatch() override;
    nlohmann::json Describe() const override;

    // A member's requests. Each is answered before the pushes that it causes.
    void RequestRoll(const Request& request);
    void RequestMove(const Request& request);
    void RequestReroll(const Request& request);
    void SwitchRerolls(const Request& request);
    void ToggleAutoPlay(const Request& request);

private:
    void OnEntered(Client& client) override;
    void OnDisconnected(uint32_t userId) override;
    void OnLeft(uint32_t userId) override;
    void OnSeatsChanged() override;
    void OnUpdate() override;

    /// The colour of a user who plays in the running match and has not quit it.
    std::optional<size_t> ColourOf(uint32_t userId) const;
    PbBase::ErrorCode CheckPlayer(uint32_t userId) const;
    PbBase::ErrorCode CheckTurn(uint32_t userId) const;
    PbBase::ErrorCode CheckTurn(uint32_t userId, Ludo::Phase phase, PbBase::ErrorCode wrongPhase) const;
    /// Whether the player whose turn it is could replace the roll.
    PbBase::ErrorCode CheckReroll() const;

    // The course of a match, in LudoRoom.Turn.cpp.
    void Begin(Ludo::Phase phase, int64_t milliseconds);
    void Proceed();
    void PlayAutomatically();
    int ThrowDie();
    void ShowRoll();
    void PlayMove(Ludo::Move move);
    void AnnounceFinish(size_t colour);
    void EndMatch();
    void ClearTable();

    void SendSeats(Client& client) const;
    /// The table, or that no match runs.
    void SendTable(Client& client) const;
    /// Tells whose roll or move is awaited.
    void SendPrompt(Client& client) const;
    void AnnounceAutoPlay(size_t colour, uint32_t exceptUserId = 0) const;
    void SetOffline(uint32_t userId, bool offline);

    const Ludo::Shop& _shop;
    Leaderboard& _scores;
    std::optional<Ludo::Table> _table;
    std::set<uint32_t> _rerollsOff; ///< The switch outlasts a match.
    std::set<uint32_t> _missedEnd;  ///< Members who were offline when a table was cleared, and so still show it.
};

} // namespace QZServer
