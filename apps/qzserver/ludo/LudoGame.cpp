/*
 * Routes ludo requests by their command. Handle deals itself with the shop, with entering and
 * quitting, and with relayed seats; for the rest it looks up the sender's room and passes the
 * request on to HandleInRoom. Seat changes come back from the room as a Refusal, which ToErrorCode
 * turns into the protocol's code.
 */
#include "qzserver/ludo/LudoGame.h"

#include "protocol/ludo/ludoMessage.pb.h"
#include "qzserver/ludo/LudoRoom.h"

namespace QZServer
{

using namespace Pb::Ludo;

// A new Refusal needs its own case here, since a value that is not listed comes out as OK.
PbBase::ErrorCode LudoGame::ToErrorCode(Refusal refusal) const
{
    switch (refusal)
    {
    case Refusal::None: break;
    case Refusal::NotInRoom: return PbBase::LudoUserNotInRoom;
    case Refusal::Playing: return PbBase::LudoGameHasBegun;
    case Refusal::NoSuchSeat: return PbBase::LudoSeatIDInvalid;
    case Refusal::SeatTaken: return PbBase::LudoTargetSeatNotEmpty;
    case Refusal::NotSeated: return PbBase::LudoPlayerNotOnTable;
    case Refusal::NotStarter: return PbBase::PlayerNoPermissionToStartGame;
    case Refusal::TooFewPlayers: return PbBase::TablePlayerNotEnough;
    }
    return PbBase::OK;
}

// Makes every room a LudoRoom, which the downcast in Handle depends on.
std::unique_ptr<Room> LudoGame::CreateRoom(uint32_t roomId)
{
    return std::make_unique<LudoRoom>(_world, roomId, _shop, Scores());
}

bool LudoGame::Handle(const Request& request)
{
    switch (request.GetCommand())
    {
    case Command::Ludo_Req_Skins_Info: _shop.List(request); break;
    case Command::Ludo_Req_Buy_Skin: _shop.Buy(request); break;
    case Command::Ludo_Req_Use_Skin: _shop.Use(request); break;
    case Command::Ludo_Req_Enter_Room:
        // Read throws BadFrame on a malformed body, so Enter is then not called at all.
        Enter(request, request.Read<LudoReqEnterRoom>().roomid(), LudoRespEnterRoom());
        break;
    case Command::Ludo_Req_Quit_Room: QuitRoom(request); break;
    case Command::Ludo_Input_Room_Info: RelaySeats<LudoInputRoomInfo>(request); break;
    default:
        // Without a room, even an unknown command is answered with LudoUserNotInRoom and counts as
        // handled.
        if (Room* room = PresentRoomOf(request.client))
            return HandleInRoom(request, static_cast<LudoRoom&>(*room));
        request.Reply(PbBase::LudoUserNotInRoom);
    }
    return true;
}

// Returns false, with no reply sent, only for a command that it does not know. A refused request
// still returns true, because it has been answered.
bool LudoGame::HandleInRoom(const Request& request, LudoRoom& room)
{
    const uint32_t userId = request.client.userId;
    switch (request.GetCommand())
    {
    case Command::Ludo_Req_Take_Seat:
        // The room acts first and its result becomes the reply. The match commands below take the
        // whole request instead, because those methods reply themselves.
        request.Reply(ToErrorCode(room.TakeSeat(userId, request.Read<LudoReqTakeSeat>().seatid())));
        break;
    case Command::Ludo_Req_Leave_Seat: request.Reply(ToErrorCode(room.LeaveSeat(userId))); break;
    case Command::Ludo_Req_Game_Start: Start(request, room); break;
    case Command::Ludo_Req_Roll: room.RequestRoll(request); break;
    case Command::Ludo_Req_Select_Chess: room.RequestMove(request); break;
    case Command::Ludo_Req_Revoke_Point: room.RequestReroll(request); break;
    case Command::Ludo_Req_Revoke_State: room.SwitchRerolls(request); break;
    case Command::Ludo_Req_Auto: room.ToggleAutoPlay(request); break;
    case Command::Ludo_Input_Close_Room:
        CloseRoom(request, room, Command::Ludo_Sync_Close_Room, LudoSyncCloseRoom());
        break;
    default: return false;
    }
    return true;
}

} // namespace QZServer
