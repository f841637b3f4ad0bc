#pragma once

#include "frame/ui/UIBase.h"
#include "ludo/game/model/GameArgs.h"
#include "room/HostReport.h"

namespace Engine
{
class Image;
}

namespace Ludo
{

class ChessArea;
class GamePlayerLayout;
class SpriteFrameAnimation;
class TickBackComboComponent;

/// The screen of a running match: board, pieces, seat panels and effects. Closing it forgets its match.
class UIGame : public QZFrame::UIBase
{
public:
    /// The screen that was created last.
    static inline Engine::Ref<UIGame> Instance;

    /// Turns the board to the local player and paints the backgrounds.
    void RefreshGameView();
    void RefreshPlayerView();
    /// Of the area that is left free for the host's chat list.
    QZFrame::Corners getMsgCorners() const;

protected:
    void OnCreate() override;
    void OnStart() override;
    void OnUpdate() override;
    void OnDestroy() override;

private:
    void InitRoot();
    void InitGameView();
    void InitEvent();
    void RefreshIPXFix();
    /// Registers every position afresh, after the board has been turned or moved.
    void ResettleBoard();
    void FollowResize();
    void CancelAutoOnTap();

    void OnGameInfoRefresh();
    void OnAutoStateRefresh();
    void OnComboEffectHandler();
    void OnEndEffectHandler(const GameMovieArgs& movieArgs);

    Engine::Ref<GamePlayerLayout> _playerLayout;
    Engine::Ref<Engine::Object> _tarmacArea;
    Engine::Ref<Engine::Object> _cellArea;
    Engine::Ref<ChessArea> _chessArea;
    Engine::Ref<Engine::Object> _board;
    Engine::Ref<TickBackComboComponent> _tickCombo;
    Engine::Ref<SpriteFrameAnimation> _endEffect;
    Engine::Ref<Engine::Object> _entry;
    Engine::Ref<Engine::Image> _bg;
    Engine::Ref<Engine::Image> _boardBg;
    Engine::Ref<Engine::Object> _chatPos;
    Engine::Ref<Engine::Object> _widgetTransform;

    PlayerPtr self;                  ///< null for a watcher
    std::optional<double> lastClick; ///< real time of the last tap that cancelled auto play
    QZFrame::Corners _boardCorners;  ///< where the board was when it registered its positions
    Engine::Vec2 _endEffectRest{0};
    uint32_t _matchSerial = 0;
};

} // namespace Ludo
