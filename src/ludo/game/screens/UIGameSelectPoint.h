#pragma once

#include "frame/ui/UIBase.h"
#include "ludo/game/model/GameArgs.h"

namespace Ludo
{

/// A row of buttons above a piece that could move by more than one of the held points.
class UIGameSelectPoint : public QZFrame::UIBase
{
public:
    /// `cellPos` is the piece's position in the piece area. Replaces a popup that is open.
    static void ShowUI(std::vector<uint32_t> showList, uint32_t id, Engine::Vec2 cellPos);
    static void CloseUI();

protected:
    void OnCreate() override;
    void OnStart() override { RefreshView(); }

private:
    void RefreshView();
    void OnSyncMoveResultHandler(const MoveResult& moveResult);

    static inline std::vector<uint32_t> pointList;
    static inline Engine::Vec2 layoutPos{0};
    static inline uint32_t chessId = 0;

    Engine::Ref<Engine::Object> _select;
    Engine::Ref<Engine::Object> _pointLayout;
    Engine::Ref<Engine::Object> _selectBg;
};

} // namespace Ludo
