/*
 * Fills the two sides of the intro from the player data when the component is created, then plays
 * it on Show. The end comes from a timer of 1.5 seconds, not from the animation itself, so a
 * longer animation needs a larger Seconds.
 */
#include "billiards/game/hud/VsComponent.h"

#include "billiards/game/BilliardsEvents.h"
#include "billiards/game/hud/Avatar.h"
#include "billiards/game/support/StringUtility.h"
#include "billiards/room/PlayerDataController.h"
#include "engine/scene/Object.h"
#include "engine/text/Text.h"
#include "engine/tween/Animation.h"
#include "engine/ui/Image.h"
#include "frame/event/EventMgr.h"

namespace Billiards
{
namespace
{
constexpr std::array Sides{"Left/PlayerLeft", "Right/PlayerRight"};
constexpr int NameWidth = 12;
constexpr float Seconds = 1.5f;
} // namespace

void VsComponent::OnCreate()
{
    const auto& players = PlayerDataController::Instance().PlayerDatas;
    for (size_t i = 0; i < std::min(players.size(), Sides.size()); ++i)
    {
        const Engine::Object& side = GetObject().At(Sides[i]);
        // LimitForce gets the raw nickname, and EmojiName works on its result.
        side.At<Engine::Text>("LabNickName")
            .SetText(StringUtility::EmojiName(StringUtility::LimitForce(players[i]->NickName, NameWidth)));
        ShowAvatar(side.At<Engine::Image>("HeadMask/Head"), players[i]->Icon);
    }
}

void VsComponent::Show()
{
    GetObject().SetActive(true);
    GetObject().Require<Engine::Animation>().Play();
    // Stops the timer of an earlier Show, which would otherwise end this run too soon.
    _finish.Kill();
    _finish = Engine::Tween::After(*this, Seconds, [this] { VsAnimFinish(); });
}

void VsComponent::VsAnimFinish()
{
    QZFrame::EventMgr::Emit(EnumEventUI::VsAnimFinish);
    GetObject().SetActive(false);
}
} // namespace Billiards
