/*
 * Draws one seat from the occupant that a subclass supplies. OnCreate builds the head and the ring
 * that both refreshes use, so it has to come first. RefreshView redraws the seat, but resets the
 * head only when the user changes and the name only when its text does. It can stop the ring but
 * never starts it; that is left to RefreshSpeak.
 */
#include "room/SeatView.h"

#include "emoji/EM_EmojiHelper.h"
#include "engine/ui/Image.h"
#include "frame/GlobalData.h"
#include "room/SpeakingRing.h"

#include <algorithm>

namespace QZFrame
{
namespace
{

constexpr int NameWidth = 12;

} // namespace

void SeatView::OnCreate()
{
    _head.emplace(At<Engine::Image>("Icon"), At<Engine::Image>("HeadFrame"));
    _speakAnim = At("SpeakAnim").Add<SpeakingRing>(_ringGrowth);
    SetActive("micForbidden", false);
    SetSprite("Lock", GlobalData::RunType == RunModeType::Qazzo ? "T_QZCommon_Seat_Lock" : "T_JVCommon_Seat_Lock",
              true);
    OnClick("SeatBtn", &SeatView::OnSeatClick);
}

void SeatView::RefreshView()
{
    // A seat without a record is drawn like an empty, unlocked one: the default has user 0, so
    // "Add" shows.
    const SeatOccupant user = Occupant().value_or(SeatOccupant());
    const bool occupied = user.userId > 0;
    if (std::exchange(_shownUserId, user.userId) != user.userId)
    {
        // Comes before the new user's addresses are set. Clear also empties the remembered ones,
        // so a picture that both users share is fetched again rather than left hidden.
        _head->Clear();
        _speakAnim->Stop();
    }

    const std::string name = occupied ? user.nickName : "";
    if (std::exchange(preName, name) != name)
    {
        SetText("Name", EM_Emoji::EM_EmojiHelper::ParseEmojiCharLimit(name, NameWidth));
        if (occupied)
            OnNameShown(name);
    }
    SetActive("micForbidden", occupied && user.isForbidden);
    SetActive("Lock", !occupied && user.isLock);
    SetActive("Add", !occupied && !user.isLock);
    if (!occupied)
        return;

    _head->RefreshHeadIcon(user.headAvatar);
    _head->RefreshHeadFrame(user.frame);
    // Stopped, not paused, so that the next pulse starts afresh.
    if (!user.isMicOpen)
        _speakAnim->Stop();
}

void SeatView::RefreshSpeak(const std::vector<int32_t>& speakerList)
{
    const std::optional<SeatOccupant> user = Occupant();
    if (!user)
        return;
    if (user->isMicOpen && std::ranges::count(speakerList, user->userId) > 0)
        _speakAnim->Play();
    else
        _speakAnim->Pause();
}

} // namespace QZFrame
