#pragma once

#include "billiards/game/model/GameEnums.h"
#include "billiards/game/support/BaseGameComponent.h"
#include "engine/core/Callback.h"

namespace Billiards
{
struct PlayerData;

/// The banners of a match. One pops up, stays and fades, 1.7 seconds in all, and then calls `cb`.
class GameTipsComponent : public BaseGameComponent
{
public:
    /// The plain banner, for the viewer.
    void ShowGameTip(EnumGameTipsType type, Engine::Callback<> cb = {});
    /// The banner with a player's head.
    void ShowGameTipOther(EnumGameTipsType type, const PlayerData& player, Engine::Callback<> cb = {});
    /// Only runs of 4 to 7 pots are shown.
    void ShowLink(int linkNum);

private:
    void OnCreate() override;
    void Play(Engine::Object& group, EnumGameTipsType type, Engine::Callback<> cb);

    Engine::Ref<Engine::Object> _container;
    Engine::Ref<Engine::Object> _other;
    Engine::Ref<Engine::Object> _win;
    Engine::Ref<Engine::Object> _lose;
};
} // namespace Billiards
