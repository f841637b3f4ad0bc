/*
 * Works out from the match record which pieces may move, with which held points, and whether a
 * reroll is on offer. Marking a piece goes through GetChessCanFlicker, which applies the turn and
 * viewer rules first and then asks GetCanMovePointAry. The reroll checks read the local player's
 * allowance and the time of the last server push. Nothing here changes the record, so views can
 * ask at any moment.
 */
#include "ludo/game/model/GameInfo.h"

#include "frame/log/QZLog.h"
#include "ludo/game/model/TimeUtility.h"

#include <algorithm>

namespace Ludo
{

bool GameInfo::IsChoosingChess() const
{
    return operationType == Pb::Ludo::BeginSelectChess || operationType == Pb::Ludo::SelectChess;
}

std::vector<uint32_t> GameInfo::GetCanMovePointAry(const ChessInfo& chess) const
{
    auto points = pointList;
    // With a MaxPoint of 6, a piece at id 2 of this area loses 4 and above and keeps 1, 2 and 3.
    if (chess.IsIn(Pb::Ludo::Special))
        std::erase_if(points, [&](uint32_t held) { return held >= GameConfigData::MaxPoint - chess.cell->id; });
    return points;
}

bool GameInfo::GetChessCanFlicker(const LudoPlayerInfo& playerInfo, const ChessInfo& chess) const
{
    // With a local player, another player's turn marks nothing at all.
    if (playerInfo.playerId != masterPId || (SelfPlayer() && !IsSelf(playerInfo.playerId)))
        return false;
    // A piece at its start can leave only with MaxPoint, so other held points do not count.
    if (chess.IsIn(Pb::Ludo::BornArea))
        return std::ranges::count(pointList, GameConfigData::MaxPoint) > 0;
    return !GetCanMovePointAry(chess).empty();
}

std::vector<ChessInfo> GameInfo::GetCanMoveChess(uint32_t playerId) const
{
    const auto player = GetPlayerByPlayerId(playerId);
    auto pieces = player ? player->chessList : std::vector<ChessInfo>{};
    // The list is a copy, so erasing here leaves the player's own pieces alone.
    std::erase_if(pieces, [](const ChessInfo& chess) { return !chess.cell || chess.IsInEnd(); });
    return pieces;
}

bool GameInfo::GetHasChessStarted(uint32_t playerId) const
{
    const auto player = GetPlayerByPlayerId(playerId);
    return player && std::ranges::any_of(player->chessList, [](const ChessInfo& chess) {
               return chess.cell && !chess.IsIn(Pb::Ludo::BornArea);
           });
}

bool GameInfo::IsContinueSamePoint6(const std::vector<uint32_t>& points)
{
    // Adding to i, instead of subtracting from the unsigned size, keeps lists shorter than two
    // from wrapping round.
    for (size_t i = 0; i + 2 < points.size(); ++i)
    {
        if (points[i] == points[i + 1] && points[i] == points[i + 2])
            return true;
    }
    return false;
}

bool GameInfo::IsRerollOutCount() const
{
    const auto self = SelfPlayer();
    return !self || self->revokeInfo.remainTimes == 0 ||
           self->revokeInfo.useTimesInRound >= GameConfigData::RerollMaxCountInRound;
}

bool GameInfo::IsShowDisabelReroll() const
{
    const auto self = SelfPlayer();
    // The limit per round counts only in the player's own turn; otherwise just the remaining total
    // matters.
    return self && (self->playerId == masterPId ? IsRerollOutCount() : self->revokeInfo.remainTimes == 0);
}

bool GameInfo::IsRerollOutTime() const
{
    const int64_t now = TimeUtility::GetCurrentMillis();
    // Integer division drops the fraction, so 9999 ms counts as 9 seconds.
    const int64_t seconds = (now - serverTime) / 1000;
    QZLog::LogOrange("客户端当前时间:{}", now);
    QZLog::LogOrange("roll结果时间:{}", serverTime);
    QZLog::LogOrange("sec时间:{}", seconds);
    return seconds >= GameConfigData::RerollTimeCount;
}

double GameInfo::RerollCost() const
{
    const auto self = SelfPlayer();
    return self ? self->revokeInfo.ShowDiamonds() : 0;
}

} // namespace Ludo
