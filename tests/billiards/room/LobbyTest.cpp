// The lobby of a run without a host: which room a reconnection goes back to after a join.

#include "billiards/room/Entry.h"
#include "billiards/room/Session.h"
#include "billiards/room/standalone/CreateOrJoinRoomController.h"
#include "engine/scene/Object.h"
#include "engine/ui/InputField.h"
#include "frame/GameRun.h"
#include "frame/QZEntry.h"
#include "net/tcp/NanoTcp.h"
#include "protocol/billiards/billiardsMessage.pb.h"
#include "protocol/common/common.pb.h"
#include "support/frame/FrameTest.h"
#include "support/frame/ScriptedGameServer.h"

#include <gmock/gmock.h>

namespace Billiards
{
namespace
{
using PbBase::Command;

/// The lobby open after a login, with the test as the server.
class LobbyTest : public Testing::FrameTest
{
protected:
    LobbyTest() : FrameTest({.game = "billiards"})
    {
        Session::Reset();
        Session::Token = "token";
        QZFrame::GameRun::Begin();
        CreateOrJoinRoomController::Instance().OpenUI();
        Step();
    }

    void Join(const char* roomId)
    {
        FindActive("InputJoinRoomId")->Get<Engine::InputField>()->SetText(roomId);
        Tap("btnJoinRoom");
    }

    void Answer(PbBase::ErrorCode code)
    {
        Pb::Billiards::RespEnterRoom reply;
        reply.set_errcode(code);
        server.Push(Command::Billiard_Resp_Enter_Room, reply);
    }

    /// Logs in again, as after a pause or a cut, and gives the rooms that it then asks to enter.
    std::vector<uint32_t> RoomsEnteredByAReconnection()
    {
        server.TakeSent<Pb::Billiards::ReqEnterRoom>(Command::Billiard_Req_Enter_Room);
        AuthController::ProcessAuth(true);
        PbBase::RespAuth accepted;
        accepted.set_errcode(PbBase::OK);
        server.Push(Command::Resp_Auth, accepted);
        std::vector<uint32_t> rooms;
        for (const auto& request : server.TakeSent<Pb::Billiards::ReqEnterRoom>(Command::Billiard_Req_Enter_Room))
            rooms.push_back(request.roomid());
        return rooms;
    }

    Testing::ScriptedGameServer server{*runtime};
};

TEST_F(LobbyTest, AReconnectionEntersNoRoomWhoseJoinWasRefused)
{
    Join("4242");
    Answer(PbBase::BilliardsGameHasBegun);
    ASSERT_NE(FindActive("BtnYes"), nullptr) << "the refusal's box";
    Tap("BtnYes");
    EXPECT_THAT(RoomsEnteredByAReconnection(), testing::IsEmpty());
    EXPECT_NE(FindActive("btnJoinRoom"), nullptr);
}

TEST_F(LobbyTest, AReconnectionEntersTheRoomOfAJoinCutOffBeforeItsAnswer)
{
    Join("4242");
    QZFrame::QZEntry::Tcp->StopAll();
    EXPECT_THAT(TakeErrors(), testing::ElementsAre(testing::HasSubstr("RespEnterRoom = null")));
    EXPECT_THAT(RoomsEnteredByAReconnection(), testing::ElementsAre(4242u));
}

TEST_F(LobbyTest, ARefusalEndsEveryJoinThatWaits)
{
    Join("4242");
    Join("77");
    Answer(PbBase::BilliardsGameHasBegun);
    EXPECT_THAT(RoomsEnteredByAReconnection(), testing::IsEmpty());
}

} // namespace
} // namespace Billiards
