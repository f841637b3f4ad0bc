/*
 * Creates the pieces and lays them out. Creation can be repeated, because pieces that exist are
 * skipped, so a later snapshot only adds what is missing. A layout sorts all pieces into drawing
 * order, groups them by cell key, and then gives each piece in a group its own scale and offset.
 * It compares screen positions, so pieces must stand on their cells before it runs.
 */
#include "ludo/game/pieces/ChessArea.h"

#include "engine/scene/Object.h"
#include "ludo/game/GameController.h"
#include "ludo/game/pieces/ChessItem.h"
#include "ludo/game/pieces/ChessMoveComponent.h"
#include "ludo/game/pieces/ChessStack.h"
#include "ludo/game/support/Art.h"
#include "ludo/game/support/CPrefab.h"

#include <algorithm>

namespace Ludo
{

void ChessArea::OnCreate()
{
    InitGameChessView();
    InitEvent();
}

void ChessArea::InitGameChessView()
{
    for (const PlayerPtr& player : GameController::gameInfo.playerList)
    {
        for (uint32_t chessId = 1; chessId <= GameConfigData::ChessCount; ++chessId)
        {
            // A piece without a record is not created, because ChessComponent::Info would
            // dereference null for it.
            if (!player->GetChessInfo(chessId) || Find(player->playerId, chessId))
                continue;
            ChessItem& piece = Spawn(CPrefab::ChessItem, GetObject()).Add<ChessItem>();
            piece.InitData(chessId, player);
            allChessDic.emplace_back(piece);
        }
    }
}

void ChessArea::SyncWithMatch()
{
    InitGameChessView();
    // All pieces are placed unshifted first and stacked afterwards. In a single pass, a piece
    // would be compared with others still at their old positions.
    for (const auto& piece : allChessDic)
    {
        // Stopped before placing, so that a move in progress does not carry the piece away from
        // the snapshot's cell.
        piece->moveComponent->Stop();
        piece->RemoveClickAndFlicker();
        // The drawing order goes by where the pieces are on screen.
        piece->OnMoveEndRefresh(1, Engine::Vec2(0));
    }
    RefreshChessTransform();
    // On re-entry, the request to choose may have come before this screen did.
    if (GameController::gameInfo.IsChoosingChess())
        OnSelectChessHandler();
}

ChessItem* ChessArea::Find(uint32_t playerId, uint32_t chessId) const
{
    const auto found = std::ranges::find_if(allChessDic, [=](const auto& piece) {
        return piece->playerInfo->playerId == playerId && piece->chessId == chessId;
    });
    return found == allChessDic.end() ? nullptr : found->Get();
}

std::map<std::string, ChessArea::Pieces> ChessArea::FormatItemDic()
{
    // An insertion sort, which is safe with a comparison that is not transitive.
    Pieces sorted;
    for (const auto& piece : allChessDic)
    {
        auto place = sorted.end();
        // Only a strictly greater neighbour is passed, so equal pieces stay in order of creation.
        while (place != sorted.begin() && place[-1]->CompareTo(*piece) > 0)
            --place;
        sorted.insert(place, piece.Get());
    }

    std::map<std::string, Pieces> groups;
    for (size_t index = 0; index < sorted.size(); ++index)
    {
        // The index runs over all pieces, not per cell. Groups fill in the same order, so the last
        // piece of a group is drawn on top.
        sorted[index]->SetSiblingIndex(index);
        groups[sorted[index]->GetCellKey()].push_back(sorted[index]);
    }
    return groups;
}

void ChessArea::ResetChessPosition(const std::map<std::string, Pieces>& groups)
{
    const auto& seatOrder = GameController::gameInfo.GetPlayerIdAry();
    for (const auto& [key, pieces] : groups)
    {
        const int count = static_cast<int>(pieces.size());
        // The first piece's owner stands for the whole group, and only groups at the end use this
        // position.
        const int screenPos =
            static_cast<int>(std::ranges::find(seatOrder, pieces.front()->playerInfo->playerId) - seatOrder.begin());
        for (int index = 0; index < count; ++index)
        {
            // One piece that has not finished is enough to give the whole group the ordinary stack
            // layout.
            const StackPlace place =
                CheckAllInEnd(pieces) ? GetEndPlace(index, count, screenPos) : GetStackPlace(index, count);
            pieces[index]->OnMoveEndRefresh(place.scale, place.offset);
        }
    }
}

bool ChessArea::CheckAllInEnd(const Pieces& list)
{
    // True for an empty list, though the groups from FormatItemDic hold at least one piece each.
    return std::ranges::all_of(list, [](const ChessItem* piece) { return piece->Info().IsInEnd(); });
}

} // namespace Ludo
