/*
 * Reads cells and pieces from server messages. A piece is first read into a temporary, so that a
 * place the board lacks is dropped before ResolveInfo merges the rest.
 */
#include "ludo/game/model/ChessInfo.h"

#include "frame/log/QZLog.h"
#include "ludo/game/model/GameConfigData.h"
#include "protocol/ludo/ludoStructs.pb.h"

namespace Ludo
{

void CellInfo::ResolveMsg(const Pb::Ludo::LudoCell& cellMsg)
{
    id = cellMsg.id();
    type = cellMsg.type();
}

bool CellInfo::Exists() const
{
    if (IsOnTrack())
        return id < GameConfigData::TrackLength;
    if (type == Pb::Ludo::Special)
        return id <= GameConfigData::EndCellId;
    return type == Pb::Ludo::BornArea && id < GameConfigData::ChessCount;
}

void ChessInfo::ResolveMsg(const Pb::Ludo::LudoChess& chessMsg)
{
    ChessInfo received{chessMsg.id()};
    if (chessMsg.has_cell())
        received.cell.emplace().ResolveMsg(chessMsg.cell());
    if (received.cell && !received.cell->Exists())
    {
        QZLog::Warn("Skipped the unknown cell {} of type {}", received.cell->id, static_cast<int>(received.cell->type));
        received.cell.reset();
    }
    ResolveInfo(received);
}

void ChessInfo::ResolveInfo(const ChessInfo& chessInfo)
{
    id = chessInfo.id;
    // A piece without any place yet starts on the default, track cell 0, so `cell` is set after
    // every merge.
    if (!cell)
        cell.emplace();
    if (chessInfo.cell)
        cell->ResolveInfo(*chessInfo.cell);
}

bool ChessInfo::IsInEnd() const
{
    // The type matters, as the track has a cell 5 too.
    return IsIn(Pb::Ludo::Special) && cell->id == GameConfigData::EndCellId;
}

} // namespace Ludo
