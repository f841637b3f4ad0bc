#pragma once

#include "billiards/room/PlayerData.h"
#include "frame/instance/Singleton.h"

#include <memory>
#include <vector>

namespace Billiards
{

/// The table's players as the server last listed them, and whose turn it is. Each query gives null for nobody.
class PlayerDataController : public QZFrame::Singleton<PlayerDataController>
{
public:
    using Player = std::shared_ptr<PlayerData>;

    Player AddPlayerData(PlayerData player);
    /// Keeps `CurPlayerId`.
    void ClearPlayerData();

    Player GetPlayerData(int32_t playerId) const;
    Player GetPlayerDataByUId(uint32_t uid) const;
    Player GetCurPlayerData() const { return GetPlayerData(CurPlayerId); }
    /// The player across from the one who holds the turn.
    Player GetNoCurPlayerData() const;
    /// The first player who is not the local user.
    Player GetOpponentPlayerData() const;
    /// The local user only watches.
    bool IsAudience() const;

    /// In seat order.
    std::vector<Player> PlayerDatas;
    Player MyPlayerData;
    int32_t CurPlayerId = 0;
};

} // namespace Billiards
