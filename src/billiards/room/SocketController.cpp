/*
 * Builds the protobuf messages that the client sends to the billiards server and hands them to the
 * shared Tcp object. Requests go through Call, which pairs a request command with a response
 * command and gives a task for the reply, while inputs go through Input and hand nothing back to
 * the caller. Cue and ball data pass through the model converters and positions through
 * FixedPoint, so callers keep working in game units. Init sets up the command log list and the
 * push handlers, and Shutdown takes the handlers off again.
 */
#include "billiards/room/SocketController.h"

#include "billiards/game/model/FixedPoint.h"
#include "billiards/game/model/MBall.h"
#include "billiards/game/model/MCue.h"
#include "billiards/game/model/MHoledBall.h"
#include "frame/QZEntry.h"
#include "net/tcp/NanoTcp.h"
#include "protocol/billiards/billiardsMessage.pb.h"
#include "protocol/common/common.pb.h"

namespace Billiards
{

namespace Wire = Pb::Billiards;
using PbBase::Command;
using QZFrame::QZEntry;

namespace
{

// Power comes first here but angle comes first in WithTable; both are floats, so swapped arguments
// would still compile.
Wire::Cue ToCue(float power, float angle)
{
    return MCue::ConvertToPB({.Angle = angle, .Power = power});
}

// Input can be a message type that has balls, cueball and cueinfo fields, which lets InputInit and
// InputHitResult share one snapshot of the table.
template <class Input>
Input WithTable(const std::vector<Ball*>& tableBalls, const Ball& whiteBall, float angle, float power)
{
    Input input;
    // The cue ball travels in its own field: seven balls in tableBalls give seven entries here,
    // and whiteBall is added to none of them.
    for (const MBall& ball : MBall::FromBallList(tableBalls))
        *input.add_balls() = MBall::ConvertToPB(ball);
    *input.mutable_cueball() = MBall::ConvertToPB(MBall::FromBall(whiteBall));
    *input.mutable_cueinfo() = ToCue(power, angle);
    return input;
}

template <class Input>
void SendPosition(Command command, float x, float y)
{
    Input input;
    // mutable_pos creates the submessage on first use and returns the same one after that, so x
    // and y end up in one position.
    input.mutable_pos()->set_x(FixedPoint::ToWire(x));
    input.mutable_pos()->set_y(FixedPoint::ToWire(y));
    QZEntry::Tcp->Input(command, input);
}

} // namespace

void SocketController::Init()
{
    IgnoreCmdLog();
    OnSync();
}

void SocketController::Shutdown()
{
    // The handlers go first, while the instance still exists; clearing it is the last step.
    OffSync();
    ClearInstance();
}

void SocketController::IgnoreCmdLog()
{
    // Both directions of aiming and of cue ball moves are listed, the Input sent and the Sync
    // received. Hits, hit results and the final cue ball position are left out of the list.
    for (const Command command : {Command::Billiard_Input_Select, Command::Billiard_Sync_Select,
                                  Command::Billiard_Input_CueBall_Move, Command::Billiard_Sync_CueBall_Move})
        QZFrame::NanoNet::IgnoreCmdAry.Add(command);
}

Engine::Task<PbBase::RespAuth> SocketController::CallAuth(const std::string& token)
{
    PbBase::ReqAuth request;
    request.set_token(token);
    // The package type is fixed, so the token is presented for Billiards whatever the caller does.
    request.set_packagetype(PbBase::Billiards);
    return QZEntry::Tcp->Call<PbBase::RespAuth>(Command::Req_Auth, Command::Resp_Auth, request);
}

Engine::Task<Wire::RespCreateRoom> SocketController::CallCreateRoom(const std::string& name,
                                                                    const std::string& password)
{
    Wire::ReqCreateRoom request;
    request.set_name(name);
    request.set_password(password);
    // The response command and the reply type have to belong together, since the reply is read as
    // the type named in the template argument.
    return QZEntry::Tcp->Call<Wire::RespCreateRoom>(Command::Billiard_Req_Create_Room,
                                                    Command::Billiard_Resp_Create_Room, request);
}

Engine::Task<Wire::RespEnterRoom> SocketController::CallEnterRoom(int32_t roomId)
{
    Wire::ReqEnterRoom request;
    request.set_roomid(roomId);
    return QZEntry::Tcp->Call<Wire::RespEnterRoom>(Command::Billiard_Req_Enter_Room, Command::Billiard_Resp_Enter_Room,
                                                   request);
}

Engine::Task<Wire::RespTakeSeat> SocketController::CallTakeSeat(int32_t seatId)
{
    Wire::ReqTakeSeat request;
    request.set_seatid(seatId);
    return QZEntry::Tcp->Call<Wire::RespTakeSeat>(Command::Billiard_Req_Take_Seat, Command::Billiard_Resp_Take_Seat,
                                                  request);
}

Engine::Task<Wire::RespGameStart> SocketController::CallGameStart()
{
    // The request has no fields to fill; a refusal shows in the reply's error code, which the
    // caller checks.
    return QZEntry::Tcp->Call<Wire::RespGameStart>(Command::Billiard_Req_Game_Start, Command::Billiard_Resp_Game_Start,
                                                   Wire::ReqGameStart());
}

Engine::Task<Wire::RespQuitRoom> SocketController::CallQuitRoom(int32_t roomId, int32_t uid)
{
    Wire::ReqQuitRoom request;
    request.set_roomid(roomId);
    request.set_uid(uid);
    return QZEntry::Tcp->Call<Wire::RespQuitRoom>(Command::Billiard_Req_Quit_Room, Command::Billiard_Resp_Quit_Room,
                                                  request);
}

void SocketController::InputSelect(float power, float angle)
{
    Wire::InputSelect input;
    *input.mutable_cueinfo() = ToCue(power, angle);
    QZEntry::Tcp->Input(Command::Billiard_Input_Select, input);
}

void SocketController::InputHit(float power, float angle, int32_t ring)
{
    Wire::InputHit input;
    input.set_ring(ring);
    *input.mutable_cueinfo() = ToCue(power, angle);
    QZEntry::Tcp->Input(Command::Billiard_Input_Hit, input);
}

void SocketController::InputInit(const std::vector<Ball*>& tableBalls, const Ball& whiteBall, float angle, float power)
{
    // The message type is named explicitly because WithTable can't deduce it from its arguments.
    QZEntry::Tcp->Input(Command::Billiard_Input_Init, WithTable<Wire::InputInit>(tableBalls, whiteBall, angle, power));
}

void SocketController::InputCueBallMove(float x, float y)
{
    // Differs from InputCueBallOver in command and message type alone; the coordinates are
    // converted the same way in both.
    SendPosition<Wire::InputCueBallMove>(Command::Billiard_Input_CueBall_Move, x, y);
}

void SocketController::InputCueBallOver(float x, float y)
{
    SendPosition<Wire::InputCueBallOver>(Command::Billiard_Input_CueBall_Over, x, y);
}

void SocketController::InputHitResult(const std::vector<Ball*>& tableBalls, const Ball& whiteBall,
                                      const std::vector<Ball*>& holeBalls, int32_t ring, int32_t hitResult, float angle,
                                      float power)
{
    auto input = WithTable<Wire::InputHitResult>(tableBalls, whiteBall, angle, power);
    input.set_ring(ring);
    // The cast checks nothing, so hitResult must already hold a value of EnumHitResult.
    input.set_result(static_cast<Wire::EnumHitResult>(hitResult));
    // Holed balls are listed apart from those on the table and use their own converter; an empty
    // holeBalls adds no entries.
    for (const MHoledBall& ball : MHoledBall::FromBallList(holeBalls))
        *input.add_holedinfo() = MHoledBall::ConvertToPB(ball);
    QZEntry::Tcp->Input(Command::Billiard_Input_Hit_Result, input);
}

void SocketController::InputCloseRoom()
{
    QZEntry::Tcp->Input(Command::Billiard_Input_Close_Room, Wire::InputCloseRoom());
}

} // namespace Billiards
