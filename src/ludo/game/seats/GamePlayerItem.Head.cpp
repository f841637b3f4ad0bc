/*
 * Handles the part of a seat panel that depicts the user: name, head area, microphone mark,
 * speaking ring and taps on the head. Seat data comes from PlayerInfo and voice data from
 * UserInfo, which can be null even for a seated player.
 */
#include "ludo/game/seats/GamePlayerItem.h"

#include "emoji/EM_EmojiHelper.h"
#include "engine/scene/Object.h"
#include "engine/text/Text.h"
#include "engine/ui/Image.h"
#include "frame/log/QZLog.h"
#include "host/VexaToFlutterManager.h"
#include "ludo/game/seats/GamePlayerItemAnimationComponent.h"
#include "ludo/room/RoomController.h"

#include <algorithm>

namespace Ludo
{
namespace
{

constexpr int NameWidth = 10;

}

Engine::Vec2 GamePlayerItem::GetHeadPosition() const
{
    return _headIcon->GetObject().WorldPosition();
}

QZFrame::Corners GamePlayerItem::GetHeadCorners() const
{
    return QZFrame::GetWorldCorners(_headIcon->GetObject());
}

void GamePlayerItem::ForgetUser()
{
    preName.clear();
    _nameText->SetText("");
    _head->Clear();
    _micForbidden->SetActive(false);
    animationComponent->StopSpeakAnim();
}

void GamePlayerItem::RefreshNameText(const std::string& nickName)
{
    // The exchange stores the new name and yields the old one, so the text is parsed only on a
    // change. ForgetUser empties both preName and the label, which keeps the two in step.
    if (std::exchange(preName, nickName) != nickName)
        _nameText->SetText(EM_Emoji::EM_EmojiHelper::ParseEmojiCharLimit(nickName, NameWidth));
}

void GamePlayerItem::RefreshMicView()
{
    const RoomUserInfo* user = UserInfo();
    // This only ever stops the ring; starting it is left to RefreshSpeak.
    if (!user || !user->IsMicOpen() || user->isForbidden)
        animationComponent->StopSpeakAnim();
    _micForbidden->SetActive(user && user->isForbidden);
}

void GamePlayerItem::RefreshSpeak(const std::vector<int32_t>& speakerList)
{
    if (std::ranges::count(speakerList, static_cast<int32_t>(PlayerInfo()->userId)) > 0)
        animationComponent->PlaySpeakAnim();
    else
        animationComponent->StopSpeakAnim();
}

void GamePlayerItem::OnHeadClick()
{
    QZLog::LogOrange("head click");
    if (const RoomUserInfo* user = UserInfo(); user && !IsOwn())
        Flutter::VexaToFlutterManager::TapSeat(user->seatPos);
}

} // namespace Ludo
