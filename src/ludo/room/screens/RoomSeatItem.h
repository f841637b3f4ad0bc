#pragma once

#include "engine/tween/Ease.h"
#include "room/SeatView.h"

namespace Ludo
{

struct RoomUserInfo;

/// One of the four seats of the waiting screen.
class RoomSeatItem : public QZFrame::SeatView
{
public:
    /// Ludo's speaking rings grow linearly, as they fade.
    RoomSeatItem() : SeatView(Engine::Ease::Linear) {}

    int32_t SeatPos = 0;

protected:
    std::optional<QZFrame::SeatOccupant> Occupant() const override;
    void OnSeatClick() override;
    void OnNameShown(const std::string& nickName) override;

private:
    /// Null when the room has no record for this seat.
    const RoomUserInfo* userInfo() const;
};

} // namespace Ludo
