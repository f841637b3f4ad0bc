#pragma once

#include "qzserver/ludo/Shop.h"
#include "qzserver/rooms/Game.h"

namespace QZServer
{

class LudoRoom;

/// Routes Ludo's commands to the shop and to the sender's room.
class LudoGame final : public Game
{
public:
    explicit LudoGame(World& world) : Game(world), _shop(world.users) {}

    bool Handle(const Request& request) override;

private:
    std::unique_ptr<Room> CreateRoom(uint32_t roomId) override;
    PbBase::ErrorCode ToErrorCode(Refusal refusal) const override;

    bool HandleInRoom(const Request& request, LudoRoom& room);

    Ludo::Shop _shop;
};

} // namespace QZServer
