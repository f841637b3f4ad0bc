// The server's messages to Billiards, well formed but with any values and in any order, into a client that is in a
// match or, now and then, only waiting for one.

#include "billiards/game/MatchTest.h"
#include "fuzz/GamePushes.h"
#include "fuzz/Quiet.h"
#include "protocol/common/common.pb.h"

using namespace Pb::Billiards;
using Fuzzing::PushOf;
using PbBase::Command;

namespace
{

const Fuzzing::Push Pushes[] = {
    PushOf<SyncTipInit>(Command::Billiard_Sync_Tip_Init),
    PushOf<SyncInit>(Command::Billiard_Sync_Init),
    PushOf<SyncTipHit>(Command::Billiard_Sync_Tip_Hit),
    PushOf<SyncSelect>(Command::Billiard_Sync_Select),
    PushOf<SyncHit>(Command::Billiard_Sync_Hit),
    PushOf<SyncHitResult>(Command::Billiard_Sync_Hit_Result),
    PushOf<SyncPlayerBallType>(Command::Billiard_Sync_Player_Ball_Type),
    PushOf<SyncTipFreeHit>(Command::Billiard_Sync_Tip_Free_Hit),
    PushOf<SyncCueBallMove>(Command::Billiard_Sync_CueBall_Move),
    PushOf<SyncCueBallOver>(Command::Billiard_Sync_CueBall_Over),
    PushOf<SyncRestore>(Command::Billiard_Sync_Restore),
    PushOf<SyncRoomInfo>(Command::Billiard_Sync_Room_Info),
    PushOf<SyncReady>(Command::Billiard_Sync_Ready),
    PushOf<SyncGameResult>(Command::Billiard_Sync_Game_Result),
    PushOf<SyncGameInfo>(Command::Billiard_Sync_Game_Info),
    PushOf<SyncCloseRoom>(Command::Billiard_Sync_Close_Room),
    PushOf<SyncTipReport>(Command::Billiard_Sync_Tip_Report),
    PushOf<PbBase::SyncKick>(Command::Sync_Kick),
    PushOf<PbBase::SyncReject>(Command::Sync_Reject),
    // Replies reach whichever request waits on their command.
    PushOf<RespEnterRoom>(Command::Billiard_Resp_Enter_Room),
    PushOf<RespTakeSeat>(Command::Billiard_Resp_Take_Seat),
    PushOf<RespGameStart>(Command::Billiard_Resp_Game_Start),
    PushOf<RespQuitRoom>(Command::Billiard_Resp_Quit_Room),
    PushOf<RespQueryGameInfo>(Command::Billiard_Resp_Query_Game_Info),
};

/// Made once for many inputs, since a frame takes seconds to start; each input begins a new match, or leaves the
/// client as the last one left it.
class Client : public Billiards::MatchTest
{
public:
    Client() { Fuzzing::Quiet(); }

    void Resync(bool newMatch)
    {
        if (newMatch)
            StartMatch();
    }

    void Play(Fuzzing::FuzzBytes& input)
    {
        Fuzzing::PlayServer(
            input, Pushes, [this](Command command, const auto& message) { Push(command, message); },
            [this](int frames) { Step(frames); });
        // Drains what the client sent, which a new match would otherwise take for its own.
        TakeReports();
        TakeSent<InputInit>(Command::Billiard_Input_Init);
        TakeErrors();
    }

private:
    void TestBody() override {}
};

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    constexpr int InputsPerClient = 250;
    static Client* client = nullptr; // never destroyed at exit, after the statics that it uses
    static int inputs = 0;
    if (inputs++ % InputsPerClient == 0)
    {
        delete client;
        client = new Client;
    }
    Fuzzing::FuzzBytes input(data, size);
    client->Resync(input.Bool());
    client->Play(input);
    return 0;
}
