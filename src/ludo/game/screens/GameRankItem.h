#pragma once

#include "engine/scene/Component.h"
#include "host/FlutterRecords.h"
#include "ludo/game/model/LudoPlayerInfo.h"

namespace Engine
{
class Image;
class Text;
} // namespace Engine

namespace Ludo
{

/// One row of the result list.
class GameRankItem : public Engine::Component
{
public:
    uint32_t Rank = 0; ///< from 1

    /// Null if nobody has this rank.
    PlayerPtr Info() const;
    /// Offers to follow the player, or says that we do. Neither for ourselves, or for somebody not in the list.
    void RefreshRelation(const std::vector<Flutter::FlutterUserRelation>& list);

protected:
    void OnCreate() override;
    void OnStart() override { RefreshView(); }

private:
    void RefreshView();
    void ShowFollow(std::optional<bool> isFollow);
    void OnFollowClick();
    void FollowClickSuccess(const std::string& respMsg);

    Engine::Ref<Engine::Object> _rankBg;
    Engine::Ref<Engine::Image> _rankIcon;
    Engine::Ref<Engine::Text> _rankText;
    Engine::Ref<Engine::Image> _headIcon;
    Engine::Ref<Engine::Text> _nameText;
    Engine::Ref<Engine::Text> _rewardText;
    Engine::Ref<Engine::Object> _followBtn;
    Engine::Ref<Engine::Object> _hasFollow;
};

} // namespace Ludo
