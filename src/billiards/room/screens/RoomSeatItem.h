#pragma once

#include "room/SeatView.h"

namespace Billiards
{

/// One of the two seats of the ready screen.
class RoomSeatItem : public QZFrame::SeatView
{
public:
    int32_t SeatPos() const { return _seatPos; }
    void SetSeatPos(int32_t seatPos);

protected:
    std::optional<QZFrame::SeatOccupant> Occupant() const override;
    void OnSeatClick() override;

private:
    int32_t _seatPos = 0;
};

} // namespace Billiards
