/*
 * Fills one seat from a shared player record and keeps its light and speaking ring current. Until
 * the first Init the record is null, so the event handlers test it before use. The speaker list
 * can start or stop the ring, while a player state event can only stop it.
 */
#include "billiards/game/hud/Player.h"

#include "billiards/game/BilliardsEvents.h"
#include "billiards/game/hud/Avatar.h"
#include "billiards/game/model/CGameData.h"
#include "billiards/room/PlayerData.h"
#include "billiards/room/Session.h"
#include "emoji/EM_EmojiHelper.h"
#include "engine/scene/Object.h"
#include "engine/text/Text.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "frame/event/EventMgr.h"
#include "host/FlutterEvent.h"
#include "host/VexaToFlutterManager.h"
#include "room/SpeakingRing.h"

#include <algorithm>

namespace Billiards
{
using Engine::Tween;
using QZFrame::EventMgr;

namespace
{
constexpr int NameWidth = 12;
constexpr int32_t MicOpen = 1;
} // namespace

void Player::OnCreate()
{
    const Engine::Object& seat = GetObject();
    _head.emplace(seat.At<Engine::Image>("Head"), seat.At<Engine::Image>("HeadFrame"));
    _speakAnim = seat.At("SpeakAnim").Add<QZFrame::SpeakingRing>();
    _light = seat.At("Light");

    seat.Require<Engine::Button>().Clicked.Add(this, &Player::OnHeadClick);
    // Both subscriptions last until OnDestroy rather than only while the seat is enabled.
    EventMgr::On(Flutter::FlutterEvent::SyncSpeakerList, this, &Player::SyncSpeakerListHandler);
    EventMgr::On(EnumEventNet::PlayerState, this, &Player::SyncPlayerStateHandler);
}

void Player::OnDestroy()
{
    EventMgr::Off(Flutter::FlutterEvent::SyncSpeakerList, this, &Player::SyncSpeakerListHandler);
    EventMgr::Off(EnumEventNet::PlayerState, this, &Player::SyncPlayerStateHandler);
}

void Player::Init(std::shared_ptr<const PlayerData> playerData)
{
    _playerData = std::move(playerData);
    GetObject()
        .At<Engine::Text>("LabNickName")
        .SetText(EM_Emoji::EM_EmojiHelper::ParseEmojiCharLimit(_playerData->NickName, NameWidth));

    // The local rule mode uses the plain head image and returns early, so the remote head, its
    // frame and the microphone state are left alone.
    if (CGameData::IsSingle)
    {
        GetObject().At("Head").SetActive(true);
        ShowAvatar(GetObject().At<Engine::Image>("Head"), _playerData->Icon);
        return;
    }
    _head->RefreshHeadIcon(_playerData->Icon);
    _head->RefreshHeadFrame(_playerData->frame);
    RefreshSpeakAnim();
}

void Player::ShowLight()
{
    // A repeated call would otherwise add a second endless rotation to the one already turning the
    // light.
    Tween::KillAll(*_light);
    _light->SetActive(true);
    Tween::Rotate(*_light, _light->LocalRotation() - 180, 1).Eased(Engine::Ease::Linear).Loop();
}

void Player::HideLight()
{
    Tween::KillAll(*_light);
    _light->SetActive(false);
}

void Player::PlaySpeakAnim()
{
    _speakAnim->Play();
}

void Player::StopSpeakAnim()
{
    _speakAnim->Pause();
}

void Player::RefreshSpeakAnim()
{
    // An open microphone does not mean that the player is talking, so this never starts the ring;
    // that is left to the speaker list.
    if (_playerData && _playerData->micStatus != MicOpen)
        StopSpeakAnim();
}

const Engine::Object& Player::HeadTransform() const
{
    return GetObject().At("Head");
}

void Player::OnHeadClick()
{
    // A tap on the local user's own seat, or on one without a record, sends nothing to the host.
    if (_playerData && !Session::IsLocalUser(_playerData->Uid))
        Flutter::VexaToFlutterManager::TapSeat(_playerData->Pos);
}

void Player::SyncSpeakerListHandler(const std::vector<int32_t>& speakerList)
{
    // The list is taken as complete: a player who is not in it counts as silent, and an empty list
    // stops the ring.
    if (_playerData && std::ranges::find(speakerList, _playerData->Uid) != speakerList.end())
        PlaySpeakAnim();
    else
        StopSpeakAnim();
}

void Player::SyncPlayerStateHandler(int userId, bool)
{
    // The event reaches each seat, so the id picks out the right one. It carries no microphone
    // state; that is read from the shared record, which must be up to date before the event is
    // raised.
    if (_playerData && userId == _playerData->Uid)
        RefreshSpeakAnim();
}
} // namespace Billiards
