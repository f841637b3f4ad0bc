#pragma once

#include "engine/scene/Component.h"
#include "ludo/game/model/GameArgs.h"

#include <map>

namespace Ludo
{

class ChessItem;

/// Holds every piece, outside the turned board so that they stay upright. It marks those that can be chosen, hands
/// them their moves, and arranges those that share a cell.
class ChessArea : public Engine::Component
{
public:
    using Pieces = std::vector<ChessItem*>;

    /// Brings the pieces in line with a snapshot of the match, creating those that are missing.
    void SyncWithMatch();
    void RefreshChessTransform() { ResetChessPosition(FormatItemDic()); }
    static bool CheckAllInEnd(const Pieces& list);

protected:
    void OnCreate() override;
    void OnStart() override { SyncWithMatch(); }

private:
    void InitGameChessView();
    void InitEvent();

    /// Sets the drawing order, and groups the pieces in that order by their cell's key.
    std::map<std::string, Pieces> FormatItemDic();
    static void ResetChessPosition(const std::map<std::string, Pieces>& groups);
    ChessItem* Find(uint32_t playerId, uint32_t chessId) const;

    void OnSyncRollHandler();
    void OnSelectChessHandler();
    void OnSyncRollResultHandler();
    void OnSelectChessEndHandler();
    void OnSyncMoveChessHandler(const MoveResult& moveResult);
    void OnChessMoveStartHandler(const MoveResult& moveResult);
    void OnChessMoveEndHandler(const MoveResult& moveResult);
    void OnPlayerQuitHandler(const PlayerPtr& quitter, const MoveResult& moveResult);

    /// In order of creation.
    std::vector<Engine::Ref<ChessItem>> allChessDic;
};

} // namespace Ludo
