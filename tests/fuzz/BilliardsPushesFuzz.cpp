// The server's messages to Billiards, well formed but with any values and in any order, into a client that is in a
// match or, now and then, only waiting for one.

#include "billiards/game/MatchTest.h"
#include "fuzz/GamePushes.h"
#include "fuzz/Harness.h"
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

/// A player in the match. Each input first begins a new match, or leaves the client as the last input left it.
class Client : public Billiards::MatchTest
{
public:
    Client() { Fuzzing::Quiet(); }

    /// Up to the local user's break, as `StartMatch` does, unless the client no longer answers the call to rack.
    bool Resync(bool newMatch)
    {
        if (!newMatch)
            return true;
        SyncTipInit start;
        start.set_masterid(Me);
        Push(Command::Billiard_Sync_Tip_Init, start);
        const auto racks = TakeSent<InputInit>(Command::Billiard_Input_Init);
        if (racks.size() != 1)
            return false;
        Push(Command::Billiard_Sync_Init, racks[0]);
        Step(95);
        return true;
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
    return Fuzzing::RunOnLastingClient<Client>(data, size);
}
