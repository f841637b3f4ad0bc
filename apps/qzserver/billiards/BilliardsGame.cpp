/*
 * Turns the billiards commands of clients into calls on rooms. `Handle` deals with those that need
 * no current room, such as creating or entering one, and passes the rest to `HandleInRoom` with
 * the room that the client is in. Requests about seats are answered with an error code made from
 * the room's `Refusal`, while the moves of a match go to the room's `Take` and get no reply from
 * here. Both handlers return false for a command that they do not know.
 */
#include "qzserver/billiards/BilliardsGame.h"

#include "qzserver/billiards/BilliardsRoom.h"

namespace QZServer
{

using namespace Pb::Billiards;

// The casts to `BilliardsRoom` in this class rely on this being the type of each room it creates.
std::unique_ptr<Room> BilliardsGame::CreateRoom(uint32_t roomId)
{
    return std::make_unique<BilliardsRoom>(_world, roomId, Scores());
}

// A missing seat and a taken one share a code, so a client cannot tell them apart. `None` leaves
// the switch and becomes `OK`.
PbBase::ErrorCode BilliardsGame::ToErrorCode(Refusal refusal) const
{
    switch (refusal)
    {
    case Refusal::None: break;
    case Refusal::NotInRoom: return PbBase::BilliardsPlayerNotInRoom;
    case Refusal::Playing: return PbBase::BilliardsGameHasBegun;
    case Refusal::NoSuchSeat:
    case Refusal::SeatTaken: return PbBase::BilliardsSeatIDInvalid;
    case Refusal::NotSeated: return PbBase::BilliardsPlayerNotInTable;
    case Refusal::NotStarter: return PbBase::BilliardsGameStartAuthFail;
    case Refusal::TooFewPlayers: return PbBase::BilliardsPlayerNotEnough;
    }
    return PbBase::OK;
}

bool BilliardsGame::Handle(const Request& request)
{
    switch (request.GetCommand())
    {
    case Command::Billiard_Req_Create_Room: CreateAndEnter(request); break;
    case Command::Billiard_Req_Enter_Room: EnterRoom(request); break;
    case Command::Billiard_Req_Quit_Room: QuitRoom(request); break;
    case Command::Billiard_Input_Room_Info: RelaySeats<InputRoomInfo>(request); break;
    default:
        // Outside a room, whatever is not listed above is answered with `NotInRoom` and counts as
        // handled, even an unknown command. Only a client in a room can get false.
        if (Room* room = PresentRoomOf(request.client))
            return HandleInRoom(request, static_cast<BilliardsRoom&>(*room));
        request.Reply(ToErrorCode(Refusal::NotInRoom));
    }
    return true;
}

// The user id comes from the connection and not from the message, so a client acts only for
// itself.
bool BilliardsGame::HandleInRoom(const Request& request, BilliardsRoom& room)
{
    const uint32_t userId = request.client.userId;
    switch (request.GetCommand())
    {
    case Command::Billiard_Req_Take_Seat:
        request.Reply(ToErrorCode(room.TakeSeat(userId, request.Read<ReqTakeSeat>().seatid())));
        break;
    case Command::Billiard_Req_Leave_Seat: request.Reply(ToErrorCode(room.LeaveSeat(userId))); break;
    case Command::Billiard_Req_Game_Start: Start(request, room); break;
    case Command::Billiard_Input_Init: room.Take(userId, request.Read<InputInit>()); break;
    case Command::Billiard_Input_Select: room.Take(userId, request.Read<InputSelect>()); break;
    case Command::Billiard_Input_CueBall_Move: room.Take(userId, request.Read<InputCueBallMove>()); break;
    case Command::Billiard_Input_CueBall_Over: room.Take(userId, request.Read<InputCueBallOver>()); break;
    case Command::Billiard_Input_Hit: room.Take(userId, request.Read<InputHit>()); break;
    case Command::Billiard_Input_Hit_Result: room.Take(userId, request.Read<InputHitResult>()); break;
    case Command::Billiard_Input_Close_Room:
        CloseRoom(request, room, Command::Billiard_Sync_Close_Room, SyncCloseRoom());
        break;
    default: return false;
    }
    return true;
}

void BilliardsGame::CreateAndEnter(const Request& request)
{
    // The password is not kept: no client sends one when it joins.
    RespCreateRoom reply;
    reply.set_name(request.Read<ReqCreateRoom>().name());
    // Rooms can also be there under ids that were not handed out here, so taken ids are skipped.
    // If the last id was 7 and rooms 8 and 9 exist, the new room is 10.
    while (FindRoom(++_lastCreatedId))
        continue;
    reply.set_errcode(PbBase::OK);
    reply.set_roomid(_lastCreatedId);
    // The reply goes before the entering, so that the client is told the room's id ahead of
    // anything that entering sends.
    request.Reply(reply);
    MoveTo(request.client.userId, _lastCreatedId).Enter(request.client);
}

void BilliardsGame::EnterRoom(const Request& request)
{
    const uint32_t roomId = request.Read<ReqEnterRoom>().roomid();
    RespEnterRoom reply;
    // The step is read before the user enters. If there is no such room yet, the field keeps its
    // default value and `Enter` still gets the request.
    if (const Room* room = FindRoom(roomId))
        reply.set_gamesate(static_cast<const BilliardsRoom*>(room)->CurrentStep());
    Enter(request, roomId, reply);
}

} // namespace QZServer
