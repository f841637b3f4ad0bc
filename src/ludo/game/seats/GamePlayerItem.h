#pragma once

#include "engine/scene/Component.h"
#include "ludo/game/model/GameArgs.h"
#include "room/HostReport.h"
#include "room/RemoteHead.h"

namespace Engine
{
class Image;
class Text;
} // namespace Engine

namespace Ludo
{

class GamePlayerItemAnimationComponent;
class SpriteFrameAnimation;
class TipAutoComponent;
struct RoomUserInfo;

/// The panel of the player at one screen position: head, name, dice, held points, reroll button and marks.
/// Except for `RefreshPlayerView` and the look-ups, its operations need a panel that has a player.
class GamePlayerItem : public Engine::Component
{
public:
    Engine::Ref<GamePlayerItemAnimationComponent> animationComponent;

    /// 0 to 3, clockwise from the bottom left.
    int Pos() const { return _pos; }
    void SetPos(int pos);
    /// Null when nobody plays here.
    PlayerPtr PlayerInfo() const;
    /// The player's record in the voice room; null if there is none.
    const RoomUserInfo* UserInfo() const;
    Engine::Vec2 GetHeadPosition() const;
    QZFrame::Corners GetHeadCorners() const;

    /// Rebuilds the whole panel, or hides it when it has no player.
    void RefreshPlayerView();
    /// The quit and auto-play marks, and the arrow.
    void RefreshPlayerIconState();
    void RefreshRerollState();
    void RefreshMicView();
    void RefreshSpeak(const std::vector<int32_t>& speakerList);

    void SyncPlayerRollHandler();
    void SyncSelectChessHandler();
    void SyncRollResultHandler();
    void SyncPlayerRankHandler();
    void OnDiceAnimationEndHandler(const GameMovieArgs& movieArgs);
    void OnChessMoveStartHandler(const MoveResult& moveResult);
    void OnChessMoveEndHandler();

protected:
    void OnCreate() override;
    void OnStart() override;

private:
    bool IsOwn() const;
    bool HasTurn() const;

    /// Removes whatever belonged to the user who was shown last.
    void ForgetUser();
    void RefreshNameText(const std::string& nickName);
    void RefreshRankState();
    void RefreshRollState();
    void RefreshRollDiceLayout(const std::vector<uint32_t>& pointList);
    /// The last throw, or the face that asks for one.
    void RefreshDicePointState(bool isShow);

    void OnRollClick();
    void OnRerollClick();
    void OnHeadClick();

    Engine::Ref<Engine::Object> _rollDiceLayout;
    Engine::Ref<Engine::Text> _nameText;
    Engine::Ref<Engine::Image> _headIcon;
    std::optional<QZFrame::RemoteHead> _head;
    Engine::Ref<Engine::Object> _playerState;
    Engine::Ref<Engine::Object> _autoImage;
    Engine::Ref<Engine::Object> _quitImage;
    Engine::Ref<Engine::Image> _rankIcon;
    Engine::Ref<Engine::Image> _rankImage;
    Engine::Ref<Engine::Object> _rollBtn;
    Engine::Ref<Engine::Object> _rerollBtn;
    Engine::Ref<Engine::Text> _rerollPriceText;
    Engine::Ref<Engine::Image> _rerollPriceIcon;
    Engine::Ref<Engine::Image> _rerollBg;
    Engine::Ref<Engine::Object> _cannotReroll;
    Engine::Ref<Engine::Object> _rerollPrice;
    Engine::Ref<Engine::Object> _point6Effect;
    Engine::Ref<Engine::Object> _micForbidden;
    Engine::Ref<TipAutoComponent> autoComponent;
    Engine::Ref<SpriteFrameAnimation> diceComponent;

    int _pos = 0;
    uint32_t _shownUserId = 0;
    uint32_t curMasterId = 0; ///< whose turn the panel saw last
    std::string preName;
};

} // namespace Ludo
