/*
 * Keeps the listed players and answers queries by id, turn and seat. MyPlayerData shares its
 * object with the list, so a change through either shows in both. ClearPlayerData has to run
 * before a new listing, since adding does not look for duplicates.
 */
#include "billiards/room/PlayerDataController.h"

#include "billiards/room/Session.h"

#include <algorithm>

namespace Billiards
{
namespace
{

using Player = PlayerDataController::Player;

template <class Test>
Player FirstOf(const std::vector<Player>& players, Test test)
{
    const auto found = std::ranges::find_if(players, [&](const Player& player) { return test(*player); });
    return found == players.end() ? nullptr : *found;
}

} // namespace

Player PlayerDataController::AddPlayerData(PlayerData player)
{
    const Player added = PlayerDatas.emplace_back(std::make_shared<PlayerData>(std::move(player)));
    if (Session::IsLocalUser(added->Uid))
        MyPlayerData = added;
    return added;
}

void PlayerDataController::ClearPlayerData()
{
    PlayerDatas.clear();
    MyPlayerData.reset();
}

Player PlayerDataController::GetPlayerData(int32_t playerId) const
{
    return FirstOf(PlayerDatas, [playerId](const PlayerData& player) { return player.PlayerId == playerId; });
}

Player PlayerDataController::GetPlayerDataByUId(uint32_t uid) const
{
    // Both ids widen to 64 bits, so a stored -1 does not match 4294967295.
    return FirstOf(PlayerDatas, [uid](const PlayerData& player) { return player.Uid == int64_t{uid}; });
}

Player PlayerDataController::GetNoCurPlayerData() const
{
    const Player current = GetCurPlayerData();
    // Indexes the list by side, so it relies on seat order: Pos 0 gives entry 1 and Pos 1 gives
    // entry 0. With one player listed, entry 1 is out of range and the answer is null.
    const int64_t across = current ? (int64_t{current->Pos} + 1) % 2 : -1;
    return across >= 0 && across < std::ssize(PlayerDatas) ? PlayerDatas[across] : nullptr;
}

Player PlayerDataController::GetOpponentPlayerData() const
{
    return FirstOf(PlayerDatas, [](const PlayerData& player) { return !Session::IsLocalUser(player.Uid); });
}

bool PlayerDataController::IsAudience() const
{
    return !GetPlayerDataByUId(Session::User.userId);
}

} // namespace Billiards
