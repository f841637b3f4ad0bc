#pragma once

#include "ludo/game/model/ChessInfo.h"
#include "ludo/game/model/GameConfigData.h"
#include "protocol/common/enum.pb.h"

#include <memory>
#include <string>
#include <vector>

namespace Pb::Ludo
{
class LudoPlayerInfo;
class RevokeInfo;
} // namespace Pb::Ludo

namespace Ludo
{

/// A player's allowance of paid rerolls, which the wire calls revokes.
struct PlayerRevokeInfo
{
    uint32_t useTimesInRound = 0;
    uint32_t remainTimes = 0;
    uint32_t needDiamonds = 0; ///< the next reroll's price, in hundredths of a diamond
    bool revokeOff = false;    ///< the player has switched the offer off

    void ResolveMsg(const Pb::Ludo::RevokeInfo& serverMsg);
    /// The price in the host's currency.
    double ShowDiamonds() const;
};

/// One player of a match.
struct LudoPlayerInfo
{
    uint32_t userId = 0;
    uint32_t playerId = 0; ///< 1 to 4: colour, arm of the board and place in the turn order
    std::string nickName;
    PbBase::EnumSex sex = PbBase::Male;
    bool auto_ = false; ///< the server plays for this player
    bool isDebug = false;
    bool isWin = false;
    bool offLine = false;
    bool isQuitGame = false;
    uint32_t rank = 0;
    uint32_t score = 0;
    std::string headAvatar;
    std::string frame;
    uint32_t diceSkinId = GameConfigData::DefaultDiceSkinId;
    uint32_t chessSkinId = GameConfigData::DefaultchessSkinId;
    uint32_t boardSkinId = GameConfigData::DefaultboardSkinId;
    PlayerRevokeInfo revokeInfo;
    std::vector<ChessInfo> chessList;

    /// A partial update: what the message leaves out stays as it is.
    void ResolveMsg(const Pb::Ludo::LudoPlayerInfo& playerMsg);
    /// Null for an unknown piece. Valid until the next update.
    ChessInfo* GetChessInfo(uint32_t chessId);
};

/// Shared between the match and the views, which may outlive it by a frame.
using PlayerPtr = std::shared_ptr<LudoPlayerInfo>;

} // namespace Ludo
