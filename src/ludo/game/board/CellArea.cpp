/*
 * Lays out the board's cells as child objects when the component is created. Positions are worked
 * out for player 1, turned by quarters for the others and given in board units. Each cell then
 * receives its id, type and owner, from which it later derives its key and sprite.
 */
#include "ludo/game/board/CellArea.h"

#include "engine/scene/Object.h"
#include "ludo/game/board/CellItem.h"
#include "ludo/game/model/GameConfigData.h"
#include "ludo/game/support/Art.h"

namespace Ludo
{

using Engine::Vec2;

namespace
{

/// Player 1's quarter of the track, on the 15 by 15 grid: up the bottom arm, then out along the left one.
constexpr std::array<Vec2, 13> FirstQuarter{{{-1, -6},
                                             {-1, -5},
                                             {-1, -4},
                                             {-1, -3},
                                             {-1, -2},
                                             {-2, -1},
                                             {-3, -1},
                                             {-4, -1},
                                             {-5, -1},
                                             {-6, -1},
                                             {-7, -1},
                                             {-7, 0},
                                             {-7, 1}}};

/// Each player's part of the board is player 1's, turned clockwise.
Vec2 Turned(Vec2 point, int quarters)
{
    // One pass maps (-1, -6), cell 0, to (-6, 1), cell 13.
    for (; quarters > 0; --quarters)
        point = {point.y, -point.x};
    return point;
}

/// The player whose entry or safe cell this is; 0 for nobody's.
uint32_t GetTrackOwner(uint32_t cellId)
{
    for (uint32_t index = 0; index < GameConfigData::PlayerCount; ++index)
    {
        if (cellId == GameConfigData::EntryIdAry[index] || cellId == GameConfigData::SafeIdAry[index])
            return index + 1;
    }
    return 0;
}

} // namespace

Vec2 CellArea::GetCellPosition(int i)
{
    // The cast turns a negative index into a huge one, so one comparison rejects both ends.
    if (static_cast<uint32_t>(i) >= GameConfigData::TrackLength)
        return Vec2(0);
    const int quarter = FirstQuarter.size();
    // Cell 14 is entry 1 of quarter 1: (-1, -5) turned once is (-5, 1), which scales to (-235,
    // 47).
    return Turned(FirstQuarter[i % quarter], i / quarter) * float{Cell_HW};
}

Vec2 CellArea::GetSpecPosition(int i, int j)
{
    if (static_cast<uint32_t>(i) >= GameConfigData::PlayerCount)
        return Vec2(0);
    // Before the turn, cells 0 to 4 run inward from -282 to -94, and the end cell lies at -35
    // instead of -47.
    return Turned({0, j == GameConfigData::EndCellId ? -End_SPECHW : (j - 6) * Cell_HW}, i);
}

void CellArea::InitRoot()
{
    const auto addCell = [this](Vec2 position) -> CellItem& {
        Engine::Object& cell = Spawn("P_Game_Cell", GetObject());
        cell.SetLocalPosition(position);
        return cell.Add<CellItem>();
    };

    for (uint32_t i = 0; i < GameConfigData::TrackLength; ++i)
        addCell(GetCellPosition(i)).InitData(i, Pb::Ludo::Normal, GetTrackOwner(i));
    for (uint32_t k = 0; k < GameConfigData::PlayerCount; ++k)
    {
        // The end cell is included, which makes six cells for each player and 76 with the track.
        for (uint32_t j = 0; j <= GameConfigData::EndCellId; ++j)
            addCell(GetSpecPosition(k, j)).InitData(j, Pb::Ludo::Special, k + 1);
    }
}

} // namespace Ludo
