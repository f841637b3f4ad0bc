#pragma once

#include "qzserver/rooms/Game.h"

namespace QZServer
{

class BilliardsRoom;

/// Routes Billiards' commands to the sender's room.
class BilliardsGame final : public Game
{
public:
    using Game::Game;

    bool Handle(const Request& request) override;

private:
    std::unique_ptr<Room> CreateRoom(uint32_t roomId) override;
    PbBase::ErrorCode ToErrorCode(Refusal refusal) const override;

    void CreateAndEnter(const Request& request);
    void EnterRoom(const Request& request);
    bool HandleInRoom(const Request& request, BilliardsRoom& room);

    /// Above the numbers that the lobby picks at random.
    uint32_t _lastCreatedId = 1000;
};

} // namespace QZServer
