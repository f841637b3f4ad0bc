/*
 * Merges server messages into the stored player, so that a small update does not wipe what an
 * earlier one set. Optional fields are copied only when present, while the ids and the reroll
 * figures are overwritten by each message that carries them. Pieces are matched by id and updated
 * in place or appended, and none is removed.
 */
#include "ludo/game/model/LudoPlayerInfo.h"

#include "frame/log/QZLog.h"
#include "ludo/game/model/MutipleFormat.h"
#include "ludo/room/Session.h"
#include "protocol/ludo/ludoStructs.pb.h"

#include <algorithm>

namespace Ludo
{
namespace
{

// Presence decides, not the value: a zero or false that was sent does overwrite the field.
template <class Field, class Wrapper>
void CopyIf(bool present, const Wrapper& wrapper, Field& field)
{
    if (present)
        field = wrapper.value();
}

} // namespace

void PlayerRevokeInfo::ResolveMsg(const Pb::Ludo::RevokeInfo& serverMsg)
{
    // No presence checks here: the four figures are replaced together.
    useTimesInRound = serverMsg.usetimesinround();
    remainTimes = serverMsg.remaintimes();
    needDiamonds = serverMsg.needdiamonds();
    revokeOff = serverMsg.revokeoff();
}

double PlayerRevokeInfo::ShowDiamonds() const
{
    // A price of 250 with a Multiple of 2 gives 2.5 * 2 = 5.
    return MutipleFormat::ToDouble(needDiamonds) * Session::Multiple;
}

void LudoPlayerInfo::ResolveMsg(const Pb::Ludo::LudoPlayerInfo& playerMsg)
{
    userId = playerMsg.userid();
    playerId = playerMsg.playerid();
    CopyIf(playerMsg.has_nickname(), playerMsg.nickname(), nickName);
    CopyIf(playerMsg.has_headavatar(), playerMsg.headavatar(), headAvatar);
    CopyIf(playerMsg.has_frame(), playerMsg.frame(), frame);
    CopyIf(playerMsg.has_auto_(), playerMsg.auto_(), auto_);
    CopyIf(playerMsg.has_debug(), playerMsg.debug(), isDebug);
    CopyIf(playerMsg.has_win(), playerMsg.win(), isWin);
    CopyIf(playerMsg.has_offline(), playerMsg.offline(), offLine);
    CopyIf(playerMsg.has_quitgame(), playerMsg.quitgame(), isQuitGame);
    CopyIf(playerMsg.has_userrank(), playerMsg.userrank(), rank);
    CopyIf(playerMsg.has_score(), playerMsg.score(), score);
    CopyIf(playerMsg.has_diceskinid(), playerMsg.diceskinid(), diceSkinId);
    CopyIf(playerMsg.has_chessskinid(), playerMsg.chessskinid(), chessSkinId);
    CopyIf(playerMsg.has_checkerboardskinid(), playerMsg.checkerboardskinid(), boardSkinId);
    // The wire holds a plain number, so this needs a cast and cannot go through CopyIf.
    if (playerMsg.has_sex())
        sex = static_cast<PbBase::EnumSex>(playerMsg.sex().value());
    if (playerMsg.has_revokeinfo())
        revokeInfo.ResolveMsg(playerMsg.revokeinfo());

    for (const auto& chessMsg : playerMsg.ludochesslist())
    {
        // One bad id drops that piece alone; the other pieces and fields still apply.
        if (chessMsg.id() < 1 || chessMsg.id() > GameConfigData::ChessCount)
        {
            QZLog::Warn("Skipped the unknown piece {} of player {}", chessMsg.id(), playerId);
            continue;
        }
        // Appending may move the vector's storage, which invalidates pointers that GetChessInfo
        // gave out earlier.
        ChessInfo* known = GetChessInfo(chessMsg.id());
        (known ? *known : chessList.emplace_back()).ResolveMsg(chessMsg);
    }
}

ChessInfo* LudoPlayerInfo::GetChessInfo(uint32_t chessId)
{
    const auto found = std::ranges::find(chessList, chessId, &ChessInfo::id);
    return found == chessList.end() ? nullptr : &*found;
}

} // namespace Ludo
