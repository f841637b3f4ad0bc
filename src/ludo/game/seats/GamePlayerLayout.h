#pragma once

#include "engine/scene/Component.h"
#include "engine/task/Task.h"
#include "ludo/game/model/GameArgs.h"

namespace Ludo
{

class GamePlayerItem;

/// Makes a seat panel of each child, passes the events on to those that have a player, and tells the host once where
/// the heads and the chat area are.
class GamePlayerLayout : public Engine::Component
{
public:
    void RefreshPlayerView();

protected:
    void OnCreate() override;
    void OnStart() override { SendPosListToFlutter(); }

private:
    void InitEvent();
    Engine::Task<> SendPosListToFlutter();
    /// The panels that have a player, by screen position.
    std::vector<GamePlayerItem*> Seated() const;

    void SyncPlayerRollHandler();
    void SyncSelectChessHandler();
    void SyncPlayerRankHandler();
    void SyncRollResultHandler();
    void SyncPlayerStateHandler();
    void OnRerollChangeHandler();
    void OnChessSelectEndHandler();
    void OnDiceAnimationEndHandler(const GameMovieArgs& movieArgs);
    void OnChessMoveEndHandler(const MoveResult& moveResult);
    void OnChessMoveStartHandler(const MoveResult& moveResult);
    void OnPlayerQuitHandler(const PlayerPtr& quitter, const MoveResult& moveResult);
    void SyncSpeakerListHandler(const std::vector<int32_t>& speakerList);
    void OnRoomInfoRefresh();

    /// By screen position.
    std::vector<Engine::Ref<GamePlayerItem>> playerDic;
};

} // namespace Ludo
