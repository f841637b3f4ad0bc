#pragma once

#include "ludo/game/model/GameArgs.h"
#include "ludo/game/pieces/ChessComponent.h"

namespace Engine
{
class Button;
}

namespace Ludo
{

class ChessFlickerComponent;
class ChessMoveComponent;
class ChessTransformComponent;

/// The view of one piece. It can be tapped exactly while it flickers.
class ChessItem : public ChessComponent
{
public:
    Engine::Ref<ChessMoveComponent> moveComponent;
    Engine::Ref<ChessTransformComponent> transfromComponent;
    Engine::Ref<ChessFlickerComponent> flickerComponent;

    void InitData(uint32_t cId, PlayerPtr pInfo) override;

    void AddClickAndFlicker();
    void RemoveClickAndFlicker();
    /// Flickers if the piece can be chosen now, and stops otherwise.
    void CheckClickerAndFlicker();
    /// Only stops, if the piece cannot be chosen.
    void CheckRemoveFlicker();
    /// Enlarges the piece until it is next placed.
    void DoChessIconScale();

    void OnChessMove(const MoveResult& moveResult);
    void OnTickMoveBack(const MoveResult& moveResult);
    /// Puts the piece on its cell.
    void OnMoveEndRefresh(float scale, Engine::Vec2 offPos);
    void SetSiblingIndex(size_t i);

    /// By type and id alone, whoever owns the cell.
    bool IsInSameCell(const ChessItem& item) const;
    /// Positive if this piece is drawn over the other. It is no strict ordering: do not give it to `std::sort`.
    int CompareTo(const ChessItem& other) const;

protected:
    void OnCreate() override;
    void OnStart() override { RefreshChessIcon(); }

private:
    void RefreshChessIcon();
    void AddClickEvent();
    void RemoveClickEvent();
    void OnSelectChessHandler();

    Engine::Ref<Engine::Object> _chessIcon;
    Engine::Ref<Engine::Button> _chessClick;
};

} // namespace Ludo
