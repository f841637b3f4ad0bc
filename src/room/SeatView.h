#pragma once

#include "engine/tween/Ease.h"
#include "frame/ui/UIView.h"
#include "room/HostReport.h"
#include "room/RemoteHead.h"

#include <optional>

namespace QZFrame
{

class SpeakingRing;

/// What a seat shows of the room's record for it.
struct SeatOccupant
{
    /// 0 or less for an empty seat.
    int64_t userId = 0;
    std::string nickName;
    std::string headAvatar;
    std::string frame;
    bool isMicOpen = false;
    bool isLock = false;
    bool isForbidden = false;
};

/// One seat of a waiting room, on a copy of "P_RoomSeat".
class SeatView : public UIView
{
public:
    /// `ringGrowth` eases the speaking ring's growth; see `SpeakingRing`.
    explicit SeatView(std::optional<Engine::Ease> ringGrowth = std::nullopt) : _ringGrowth(ringGrowth) {}

    void RefreshView();
    /// Takes the users who are speaking now.
    void RefreshSpeak(const std::vector<int32_t>& speakerList);
    Corners GetHeadCorners() const { return GetWorldCorners(At("Icon")); }

protected:
    /// Looked up afresh each time; empty when the room has no record for this seat.
    virtual std::optional<SeatOccupant> Occupant() const = 0;
    virtual void OnSeatClick() = 0;
    virtual void OnNameShown(const std::string& /*nickName*/) {}

    void OnCreate() override;
    void OnStart() override { RefreshView(); }

private:
    std::optional<RemoteHead> _head;
    std::optional<Engine::Ease> _ringGrowth;
    Engine::Ref<SpeakingRing> _speakAnim;
    int64_t _shownUserId = 0;
    std::string preName;
};

} // namespace QZFrame
