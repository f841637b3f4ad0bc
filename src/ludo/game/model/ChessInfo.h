#pragma once

#include "protocol/ludo/ludoEnum.pb.h"

#include <cstdint>
#include <optional>

namespace Pb::Ludo
{
class LudoCell;
class LudoChess;
} // namespace Pb::Ludo

namespace Ludo
{

/// A place on the board: a track cell 0 to 51, a cell 0 to 5 of a home column, or a base slot 0 to 3.
struct CellInfo
{
    uint32_t id = 0;
    Pb::Ludo::LudoEnumCellType type = Pb::Ludo::Normal;

    void ResolveMsg(const Pb::Ludo::LudoCell& cellMsg);
    void ResolveInfo(const CellInfo& cellInfo) { *this = cellInfo; }

    bool IsOnTrack() const { return type == Pb::Ludo::Normal || type == Pb::Ludo::SafeArea; }
    /// Whether the board has such a place.
    bool Exists() const;

    bool operator==(const CellInfo&) const = default;
};

/// One piece.
struct ChessInfo
{
    uint32_t id = 0; ///< 1 to 4 within its player
    std::optional<CellInfo> cell;

    /// A message without a cell, or with one that the board does not have, leaves the piece where it is.
    void ResolveMsg(const Pb::Ludo::LudoChess& chessMsg);
    void ResolveInfo(const ChessInfo& chessInfo);

    bool IsIn(Pb::Ludo::LudoEnumCellType type) const { return cell && cell->type == type; }
    bool IsInEnd() const;
};

} // namespace Ludo
