// The server's messages to Ludo, well formed but with any values and in any order, into a client that has entered a
// room and, now and then, a match.

#include "fuzz/GamePushes.h"
#include "fuzz/Harness.h"
#include "ludo/room/RoomFixture.h"
#include "protocol/common/common.pb.h"

#include <fmt/format.h>

using namespace Pb::Ludo;
using Fuzzing::PushOf;
using PbBase::Command;

namespace
{

const Fuzzing::Push Pushes[] = {
    PushOf<LudoSyncGameInfo>(Command::Ludo_Sync_Game_Info),
    PushOf<LudoSyncToRoll>(Command::Ludo_Sync_To_Roll),
    PushOf<LudoSyncRollResult>(Command::Ludo_Sync_Roll_Result),
    PushOf<LudoSyncToSelectChess>(Command::Ludo_Sync_To_Select_Chess),
    PushOf<LudoSyncChessMoveResult>(Command::Ludo_Sync_Chess_Move_Result),
    PushOf<LudoSyncAuto>(Command::Ludo_Sync_Auto),
    PushOf<LudoSyncOffline>(Command::Ludo_Sync_Offline),
    PushOf<LudoSyncPlayerRank>(Command::Ludo_Sync_Player_Rank_Result),
    PushOf<LudoSyncGameEnd>(Command::Ludo_Sync_Game_End),
    PushOf<LudoSyncRevokeInfo>(Command::Ludo_Sync_Revoke_Info),
    PushOf<LudoSyncQuitGame>(Command::Ludo_Sync_Quit_Game),
    PushOf<LudoSyncRoomInfo>(Command::Ludo_Sync_Room_Info),
    PushOf<LudoSyncCloseRoom>(Command::Ludo_Sync_Close_Room),
    PushOf<LudoSyncSendProps>(Command::Ludo_Sync_Send_Props),
    PushOf<PbBase::SyncKick>(Command::Sync_Kick),
    PushOf<PbBase::SyncReject>(Command::Sync_Reject),
    // Replies reach whichever request waits on their command.
    PushOf<LudoRespEnterRoom>(Command::Ludo_Resp_Enter_Room),
    PushOf<LudoRespGameStart>(Command::Ludo_Resp_Game_Start),
    PushOf<LudoRespRoll>(Command::Ludo_Resp_Roll),
    PushOf<LudoRespSelectChess>(Command::Ludo_Resp_Select_Chess),
    PushOf<LudoRespAuto>(Command::Ludo_Resp_Auto),
    PushOf<LudoRespRevokePoint>(Command::Ludo_Resp_Revoke_Point),
    PushOf<LudoRespRelink>(Command::Ludo_Resp_Relink),
    PushOf<LudoRespSkinsInfo>(Command::Ludo_Resp_Skins_Info),
    PushOf<LudoRespBuySkin>(Command::Ludo_Resp_Buy_Skin),
    PushOf<LudoRespTakeSeat>(Command::Ludo_Resp_Take_Seat),
};

/// A member of the room. Each input first brings it back between matches, or into a match that has just begun.
class Client : public Ludo::RoomFixture
{
public:
    Client()
    {
        Fuzzing::Quiet();
        Ludo::RoomController::SendEnterRoom(42);
        Serve<LudoRespEnterRoom>(Command::Ludo_Resp_Enter_Room, "ErrCode: OK");
        Step(2);
    }

    /// As the server brings back a client: the room between matches, or a match of four that has just begun.
    bool Resync(bool inMatch)
    {
        std::string players;
        for (uint32_t playerId = 1; playerId <= 4; ++playerId)
        {
            players += fmt::format("LudoPlayerInfoList {{ UserId: {} PlayerId: {} ",
                                   playerId == 1 ? Me : 100 + playerId, playerId);
            for (uint32_t piece = 1; piece <= 4; ++piece)
                players +=
                    fmt::format("LudoChessList {{ Id: {} Cell {{ Type: BornArea Id: {} }} }} ", piece, piece - 1);
            players += "} ";
        }
        Serve<LudoSyncGameInfo>(Command::Ludo_Sync_Game_Info,
                                fmt::format("GameInfo {{ State: {} MasterPId: 1 {} }}", inMatch ? "GsRoll" : "GsReady",
                                            inMatch ? players : ""));
        Step(2);
        return true;
    }

    void Play(Fuzzing::FuzzBytes& input)
    {
        Fuzzing::PlayServer(
            input, Pushes, [this](Command command, const auto& message) { server.Push(command, message); },
            [this](int frames) { Step(frames); });
        server.TakeSent<LudoInputRoomInfo>(Command::Ludo_Input_Room_Info); // drains what the client sent
        TakeSent();
        TakeErrors();
    }

private:
    void TestBody() override {}
};

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    return Fuzzing::RunOnLastingClient<Client>(data, size);
}
