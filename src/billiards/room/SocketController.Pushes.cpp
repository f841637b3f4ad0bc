/*
 * Receives the server's pushes, updates the players, the room and the match from them, and tells
 * the screens through events. Routes pairs each command with its handler. Handlers wrapped in
 * InMatch run only after FitsMatch has accepted the push; the others open or restore a match or
 * concern the room, and do what checking they need themselves. OnSyncGameInfo is the way back into
 * a running match and rebuilds as much of it as the client's report mode calls for.
 */
#include "billiards/room/SocketController.h"

#include "billiards/game/BilliardsEvents.h"
#include "billiards/game/GameController.h"
#include "billiards/game/model/CGameData.h"
#include "billiards/game/model/FixedPoint.h"
#include "billiards/room/PlayerDataController.h"
#include "billiards/room/ResultController.h"
#include "billiards/room/RoomController.h"
#include "billiards/room/RoomReadyController.h"
#include "billiards/room/Session.h"
#include "engine/core/Parse.h"
#include "engine/core/Random.h"
#include "engine/platform/Settings.h"
#include "frame/FrameMsg.h"
#include "frame/QZEntry.h"
#include "frame/event/EventUtility.h"
#include "host/VexaToFlutterManager.h"
#include "net/tcp/NanoTcp.h"
#include "protocol/billiards/billiardsMessage.pb.h"
#include "protocol/common/LogText.h"
#include "protocol/common/common.pb.h"
#include "room/RoomNotices.h"

namespace Billiards
{

namespace Wire = Pb::Billiards;
using PbBase::Command;
using QZFrame::EventMgr;
using QZFrame::QZEntry;
using ReportMode = EnumInputResultWithOfflinePlayer;

namespace
{

// Asked for at each use: closing the match screen replaces its controller.
GameController& Match()
{
    return GameController::Instance();
}

PlayerDataController& Players()
{
    return PlayerDataController::Instance();
}

RoomData& Room()
{
    return RoomController::Instance().RoomData;
}

// A push that the client cannot show is dropped before it changes anything.

bool Accept(const google::protobuf::Message& push, bool acceptable, const char* fault)
{
    if (!acceptable)
        QZLog::Warn("{} is dropped: {}", PbBase::TypeName(push), fault);
    return acceptable;
}

bool NamesPlayer(const google::protobuf::Message& push, uint32_t playerId)
{
    const auto player = Players().GetPlayerData(static_cast<int32_t>(playerId));
    // The side is checked too, because an id can be known while its Pos, stored as sent, lies
    // outside the table's sides.
    return Accept(push, player && player->Pos >= 0 && player->Pos < CGameData::PlayerCount,
                  "it names no seated player");
}

// Protobuf reads an unset submessage as default values, so without this check a ball with no
// position would pass for one at the defaults.
bool IsComplete(const Wire::Ball& ball)
{
    return ball.has_pos() && ball.has_rot();
}

/// Checks whichever of these things a push of this type has.
template <class Push>
bool FitsMatch(const Push& push)
{
    // The compiler picks one branch by the accessors that the push type has, so only the first
    // fitting one is checked: a type with a cue ball is not also tested for cue info. A type with
    // none of them counts as complete.
    bool complete = true;
    if constexpr (requires { push.cueball(); })
        complete = IsComplete(push.cueball()) && std::ranges::all_of(push.balls(), IsComplete);
    else if constexpr (requires { push.cueinfo(); })
        complete = push.has_cueinfo();
    else if constexpr (requires { push.pos(); })
        complete = push.has_pos();

    // The short circuit leaves a single warning for a dropped push.
    if (!Accept(push, Match().IsUIOpen(), "no match is shown") || !Accept(push, complete, "it is incomplete"))
        return false;
    if constexpr (requires { push.playerid(); })
        return NamesPlayer(push, push.playerid());
    return true;
}

template <class Model, class Messages>
std::vector<Model> ToModels(const Messages& messages)
{
    std::vector<Model> models;
    for (const auto& message : messages)
        models.push_back(Model::FromPB(message));
    return models;
}

template <class Push>
void StoreTable(const Push& push)
{
    GameData& data = Match().GameData;
    data.Balls = ToModels<MBall>(push.balls());
    // Without a cue ball in the push the stored one stays, whereas the two lists are replaced even
    // by empty ones.
    if (push.has_cueball())
        data.CueBall = MBall::FromPB(push.cueball());
    data.HoledBalls = ToModels<MHoledBall>(push.holedinfo());
}

void StoreTurn(uint32_t playerId, uint32_t ring)
{
    Players().CurPlayerId = static_cast<int32_t>(playerId);
    Match().GameData.Ring = static_cast<int32_t>(ring);
}

template <class Push>
void EmitPosition(EnumEventNet key, const Push& push)
{
    const Engine::Vec2 position(FixedPoint::FromWire(push.pos().x()), FixedPoint::FromWire(push.pos().y()));
    EventMgr::Emit(key, position, static_cast<int>(push.playerid()));
}

void ShowReadyScreen()
{
    // Closing comes first, because the ready screen refuses to open over a match screen.
    Match().CloseUI();
    RoomReadyController::Instance().OpenUI();
}

// The match

void OnSyncTipInit(const Wire::SyncTipInit& push)
{
    // Checked here rather than through InMatch, which would refuse the very push that opens the
    // match.
    if (!NamesPlayer(push, push.masterid()))
        return;
    ResultController::CloseGameOver();
    if (Match().IsUIOpen())
        Match().CloseUI();

    // Ring lives in the controller that closing replaces, so the turn is stored after the close,
    // and before the open so that the new screen finds it.
    StoreTurn(push.masterid(), push.ring());
    Match().OpenUI();
    RoomReadyController::Instance().CloseUI();
    EventMgr::Emit(EnumEventNet::GameStart);
}

void OnSyncInit(const Wire::SyncInit& push)
{
    EventMgr::Emit(EnumEventNet::GameInit, ToModels<MBall>(push.balls()), MBall::FromPB(push.cueball()));
}

void OnTipHit(const Wire::SyncTipHit& push)
{
    Match().GameData.Ring = static_cast<int32_t>(push.ring());
    EventMgr::Emit(EnumEventNet::TipHit, push);
}

void OnSyncBallArm(const Wire::SyncSelect& push)
{
    EventMgr::Emit(EnumEventNet::Select, push);
}

void OnSyncHit(const Wire::SyncHit& push)
{
    EventMgr::Emit(EnumEventNet::Hit, push);
}

void OnSyncHitResult(const Wire::SyncHitResult& push)
{
    StoreTurn(push.playerid(), push.ring());
    StoreTable(push);
    // The server's result settles the shot, which ends a CannotInput or CanInput set earlier.
    Match().InputResultWithOfflinePlayer = ReportMode::Normal;
    EventMgr::Emit(EnumEventNet::HitResult);
}

void OnSyncPlayerBallType(const Wire::SyncPlayerBallType& push)
{
    // Ids that are not on the list are skipped, and the event goes out all the same.
    for (const Wire::Info& info : push.infos())
        if (const auto player = Players().GetPlayerData(static_cast<int32_t>(info.playerid())))
            player->BallType = PlayerData::FromPbBallType(info.type());
    EventMgr::Emit(EnumEventNet::ConfirmBallType);
}

void OnTipFreeHit(const Wire::SyncTipFreeHit& push)
{
    StoreTurn(push.playerid(), push.ring());
    EventMgr::Emit(EnumEventNet::TipFreeHit, static_cast<int>(push.timeout()));
}

void OnSyncCueBallMove(const Wire::SyncCueBallMove& push)
{
    EmitPosition(EnumEventNet::CueBallMove, push);
}

void OnSyncCueBallOver(const Wire::SyncCueBallOver& push)
{
    EmitPosition(EnumEventNet::CueBallOver, push);
}

void OnTipRestore(const Wire::SyncRestore& push)
{
    StoreTable(push);
    EventMgr::Emit(EnumEventNet::TipRestore);
}

void OnSyncTipReport(const Wire::SyncTipReport& push)
{
    const auto me = Players().MyPlayerData;
    // Takes effect only when the local user is a listed player. If that is player 5, a push that
    // names 5 changes nothing once all balls have stopped; while they still move, or when it names
    // player 8, the mode becomes CanInput.
    if (me && !(me->PlayerId == static_cast<int32_t>(push.playerid()) && Match().CheckAllBallMoveEnd()))
        Match().InputResultWithOfflinePlayer = ReportMode::CanInput;
}

void OnSyncGameResult(const Wire::SyncGameResult& push)
{
    ResultController& results = ResultController::Instance();
    // Stored first, so that listeners and the list opened below find the new rows.
    results.GameResult = MGameResult::FromPb(push);
    EventMgr::Emit(EnumEventNet::GameResult);
    results.OpenUI();

    std::vector<uint32_t> others;
    for (const MGameResult& row : results.GameResult)
        if (!Session::IsLocalUser(row.UserId))
            others.push_back(row.UserId);
    Flutter::VexaToFlutterManager::GetUserRelation(others);
}

// The room

std::string RandomPlaceholderAvatar()
{
    const auto avatars = Engine::Split(Engine::Use<Engine::Settings>().Text("PlaceholderAvatars"), " ");
    return avatars.empty() ? "" : std::string(avatars[Engine::Random::Below(static_cast<int>(avatars.size()))]);
}

void OnSyncRoomInfo(const Wire::SyncRoomInfo& push)
{
    if (push.gamesate() == Wire::GameStepDefalut)
        ShowReadyScreen();
    Room().RoomId = push.roomid();
    // Both lists are emptied first: AddUserData throws on a seat that is still taken, and
    // AddPlayerData would append a second entry.
    Room().ClearUserData();
    Players().ClearPlayerData();
    for (const Wire::PlayerInfo& info : push.infos())
    {
        RoomUserData record;
        record.ResolveMsgFromPB(info);
        const auto user = Room().AddUserData(record);
        const auto player = Players().AddPlayerData(PlayerData::FromData(info));
        // Both pointers refer to the stored records, so the lists change too, and player and seat
        // get the same picture.
        if (QZFrame::GlobalData::RunType == QZFrame::RunModeType::Local && player->Icon.empty())
            player->Icon = user->HeadAvatar = RandomPlaceholderAvatar();
    }
    EventMgr::Emit(EnumEventNet::RefreshRoomInfo);
}

void OnSyncReady(const Wire::SyncReady& push)
{
    if (const auto player = Players().GetPlayerData(static_cast<int32_t>(push.playerid())))
        player->IsReady = push.isready();
    QZFrame::EventUtility::SendComEvent(QZEntry::Event, EnumEventNet::RefreshGameReady,
                                        std::vector{std::to_string(push.playerid())});
}

void OnSyncKickHandler(const PbBase::SyncKick&)
{
    QZFrame::RoomNotices::ShowKicked();
}

void OnSyncRejectHandler(const PbBase::SyncReject&)
{
    QZFrame::RoomNotices::ShowRejected();
}

void OnSyncCloseHandler(const Wire::SyncCloseRoom&)
{
    QZLog::LogLawnGreen("OnSyncCloseHandler Receive");
    EventMgr::Emit(QZFrame::FrameMsg::EntryDispose, std::string(Flutter::VexaQuitType::None));
}

// Rejoining

void ResetAllBallForSyncGameInfo(const Wire::SyncGameInfo& push)
{
    StoreTable(push);
    const GameData& data = Match().GameData;
    // A push without a cue gives an empty optional, which listeners can tell from a cue with
    // default values.
    const std::optional<MCue> cue = push.has_cueinfo() ? MCue::FromPB(&push.cueinfo()) : std::nullopt;
    EventMgr::Emit(EnumEventNet::RefreshGameInfo, data.Balls, data.CueBall, data.HoledBalls, cue);
}

void ResetGameStateForSyncGameInfo(const Wire::SyncGameInfo& push)
{
    // Whole seconds, rounded down: 12900 gives 12.
    const int seconds = static_cast<int>(push.remainingtime() / 1000);
    if (!Players().PlayerDatas.empty() && Players().PlayerDatas.front()->BallType != EnumBallType::None)
        EventMgr::Emit(EnumEventUI::ConfirmBallColorType);
    Match().NextTurn(seconds);
    // Set after NextTurn, so the server's step is the one in place when RestoreGameState runs.
    Match().GameData.SetGameState(static_cast<EnumGameState>(push.gamestep()));
    Match().RestoreGameState(seconds);
}

void RestorePlayers(const Wire::SyncGameInfo& push)
{
    Players().ClearPlayerData();
    for (const Wire::PlayerInfo& info : push.infos())
    {
        const auto player = Players().AddPlayerData(PlayerData::FromData(info));
        const auto user = Room().GetUserById(player->Uid);
        // When the local user is a player but has no seat in the room's record, the host is asked
        // for the seat that matches his side at the table.
        if (QZEntry::IsFlutter() && Session::IsLocalUser(player->Uid) && (!user || user->SeatPos < 0))
            Flutter::VexaToFlutterManager::TakeSeat(player->Pos);
    }
}

void OnSyncGameInfo(const Wire::SyncGameInfo& push)
{
    const bool isRunning = push.gamestep() != Wire::GameStepDefalut;
    // Looks in the push itself, since the stored list is not rebuilt yet and NamesPlayer would
    // judge by the old players.
    const bool hasShooter = std::ranges::any_of(push.infos(), [&](const Wire::PlayerInfo& info) {
        return info.id() == push.masterid() && info.pos() < CGameData::PlayerCount;
    });
    if (!Accept(push, !isRunning || hasShooter, "it names no seated player"))
        return;

    const bool sameRoom = std::exchange(Room().RoomId, push.roomid()) == push.roomid();
    RestorePlayers(push);
    if (!isRunning)
        return ShowReadyScreen();

    // An open game-over list means that the match beneath it is finished, so that one is closed
    // and the next step opens a fresh one.
    if (ResultController::CloseGameOver())
        Match().CloseUI();
    if (!Match().IsUIOpen())
        Match().OpenUI();
    StoreTurn(push.masterid(), push.ring());

    // A client that comes back in the middle of the shot that it was showing keeps its own table.
    ReportMode& mode = Match().InputResultWithOfflinePlayer;
    // InBackground leaves the mode at CannotInput. In the same room and in the hit step it stays
    // so, and only turn and state are restored; a changed room or another step makes it Normal,
    // and the table is rebuilt as well. In CanInput neither table nor state is touched.
    if (mode == ReportMode::CannotInput && !(sameRoom && push.gamestep() == Wire::GameStepHitBall))
        mode = ReportMode::Normal;
    if (mode == ReportMode::Normal)
        ResetAllBallForSyncGameInfo(push);
    if (mode != ReportMode::CanInput)
        ResetGameStateForSyncGameInfo(push);
    RoomReadyController::Instance().CloseUI();
}

// Hides the push type of a handler, so that routes for different messages fit into one vector.
struct Route
{
    // Push is deduced from the handler. The lambda copies the constructor's parameters, not the
    // members, so it stays valid when the Route is copied into the vector.
    template <class Push>
    Route(Command command, void (*handler)(const Push&))
        : command(command), listen([=] { QZEntry::Tcp->OnSync(command, handler); })
    {
    }

    Command command;
    std::function<void()> listen;
};

// Handler is a template argument, so each instance is still a plain function that Route's
// constructor accepts.
template <auto Handler, class Push>
void InMatch(const Push& push)
{
    if (FitsMatch(push))
        Handler(push);
}

// The one list behind both OnSync and OffSync: a row added here is registered and removed alike. A
// handler that relies on an open match belongs in InMatch.
std::vector<Route> Routes()
{
    return {
        {Command::Billiard_Sync_Tip_Init, OnSyncTipInit},
        {Command::Billiard_Sync_Init, InMatch<OnSyncInit, Wire::SyncInit>},
        {Command::Billiard_Sync_Tip_Hit, InMatch<OnTipHit, Wire::SyncTipHit>},
        {Command::Billiard_Sync_Select, InMatch<OnSyncBallArm, Wire::SyncSelect>},
        {Command::Billiard_Sync_Hit, InMatch<OnSyncHit, Wire::SyncHit>},
        {Command::Billiard_Sync_Hit_Result, InMatch<OnSyncHitResult, Wire::SyncHitResult>},
        {Command::Billiard_Sync_Player_Ball_Type, InMatch<OnSyncPlayerBallType, Wire::SyncPlayerBallType>},
        {Command::Billiard_Sync_Tip_Free_Hit, InMatch<OnTipFreeHit, Wire::SyncTipFreeHit>},
        {Command::Billiard_Sync_CueBall_Move, InMatch<OnSyncCueBallMove, Wire::SyncCueBallMove>},
        {Command::Billiard_Sync_CueBall_Over, InMatch<OnSyncCueBallOver, Wire::SyncCueBallOver>},
        {Command::Billiard_Sync_Restore, InMatch<OnTipRestore, Wire::SyncRestore>},
        {Command::Billiard_Sync_Room_Info, OnSyncRoomInfo},
        {Command::Billiard_Sync_Ready, OnSyncReady},
        {Command::Billiard_Sync_Game_Result, InMatch<OnSyncGameResult, Wire::SyncGameResult>},
        {Command::Billiard_Sync_Game_Info, OnSyncGameInfo},
        {Command::Sync_Kick, OnSyncKickHandler},
        {Command::Sync_Reject, OnSyncRejectHandler},
        {Command::Billiard_Sync_Close_Room, OnSyncCloseHandler},
        {Command::Billiard_Sync_Tip_Report, InMatch<OnSyncTipReport, Wire::SyncTipReport>},
    };
}

} // namespace

void SocketController::OnSync()
{
    for (const Route& route : Routes())
        route.listen();
}

void SocketController::OffSync()
{
    // Removal goes by command alone, so it does not matter that this list is built anew.
    for (const Route& route : Routes())
        QZEntry::Tcp->OffSync(route.command);
}

} // namespace Billiards
