/*
 * Lets a test act as both the finger and the server of one match. Server messages are pushed
 * straight to the client, while touches are turned into screen pixels and followed by frames,
 * since input is handled as frames run. Shots join the two: a drag makes the client send a hit,
 * and the test answers with its echo. Table places are given in the table's own frame and
 * converted to world space for the wire and the camera.
 */
#include "billiards/game/MatchTest.h"

#include "billiards/Components.h"
#include "billiards/game/table/Ball.h"
#include "billiards/game/table/BallComponent.h"
#include "billiards/game/table/CueComponent.h"
#include "billiards/game/table/GameEntity.h"
#include "billiards/room/PlayerDataController.h"
#include "billiards/room/Session.h"
#include "billiards/room/SocketController.h"
#include "engine/render/Camera.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Image.h"
#include "engine/ui/Input.h"
#include "frame/util/ProjectSettings.h"

namespace Billiards
{
using Engine::PointerPhase;
using Engine::Vec2;
using QZFrame::QZEntry;
namespace Wire = Pb::Billiards;

namespace
{
// Only queues the event. The caller has to step a frame before the client reacts to it.
void Post(PointerPhase phase, Vec2 pixels)
{
    Engine::Use<Engine::Input>().PostPointer(phase, pixels);
}
} // namespace

// Components are registered before the markup that uses them is built, and the session is reset
// before the user id is set, so the id is not lost. The players exist before the controller is
// initialised, with the local user on position 0.
MatchTest::MatchTest() : FrameTest({.game = "billiards"})
{
    RegisterComponents();
    Make(R"(<Object name="Eye"><Camera/><GameCameraAdaption/></Object>)").SetName("GameCamera");
    QZFrame::ProjectSettings::Init();
    Session::Reset();
    Session::User.userId = Me;
    PlayerDataController::Instance().AddPlayerData({.Uid = Me, .PlayerId = Me, .NickName = "Mina", .Pos = 0});
    PlayerDataController::Instance().AddPlayerData({.Uid = Rival, .PlayerId = Rival, .NickName = "Rafi", .Pos = 1});
    SocketController::Instance().Init();
    Game().Init();
}

Engine::Object& MatchTest::Table()
{
    return Game().GetGameEntity()->GetObject().At("Container/TableContainer");
}

// Searches the container by number because a ball's number need not match its child index. A
// number that is not there throws, which ends the test with a clear message.
Ball& MatchTest::BallNo(int ballNum)
{
    for (const Engine::Object& object : Table().At("BallContainer").Children())
        if (object.Require<Ball>().BallNum() == ballNum)
            return object.Require<Ball>();
    throw std::out_of_range("no ball " + std::to_string(ballNum));
}

Vec2 MatchTest::PlaceOf(int ballNum)
{
    return BallNo(ballNum).GetObject().LocalPosition();
}

float MatchTest::CueAngle()
{
    return Table().At<CueComponent>("Cue").GetAngle();
}

// Disabled images are empty slots and are left out. The size of the literal counts its closing
// null, 12 + 1 = 13, which also skips the separator: "T_TargetBall_9" gives 9.
std::vector<int> MatchTest::Strip(int seat)
{
    std::vector<int> numbers;
    for (const Engine::Object& slot : FindActive("TargetBall")->Child(seat).At("Container").Children())
        if (const auto& image = slot.Require<Engine::Image>(); image.IsEnabled())
            numbers.push_back(std::stoi(image.GetSprite()->Name.substr(std::size("T_TargetBall"))));
    return numbers;
}

size_t MatchTest::RailCount()
{
    return std::ranges::count_if(FindActive("EndBallContainer/Container")->Children(), &Engine::Object::IsActive);
}

std::vector<Wire::InputHitResult> MatchTest::TakeReports()
{
    return TakeSent<Wire::InputHitResult>(Command::Billiard_Input_Hit_Result);
}

// As master, the local client makes the rack and sends it. The test returns that same rack as the
// server's, so both sides agree on the places. The 95 frames let the opening play out before a
// test touches the table.
void MatchTest::StartMatch()
{
    Wire::SyncTipInit start;
    start.set_masterid(Me);
    Push(Command::Billiard_Sync_Tip_Init, start);
    const auto racks = TakeSent<Wire::InputInit>(Command::Billiard_Input_Init);
    ASSERT_EQ(racks.size(), 1u);
    Push(Command::Billiard_Sync_Init, racks[0]);
    Step(95);
}

Wire::Ball MatchTest::WireBall(int ballNum, Vec2 place)
{
    return MBall::ConvertToPB({.Id = ballNum, .Pos = Table().ToWorld(place)});
}

// The table travels as the result of a hit by the current player. The layout must contain ball 0,
// because its place is read with at(), which throws when the key is missing.
void MatchTest::Lay(const Layout& layout)
{
    auto result = WithTable<Wire::SyncHitResult>(layout);
    result.set_playerid(PlayerDataController::Instance().CurPlayerId);
    Push(Command::Billiard_Sync_Hit_Result, result);
}

// The frames after the message give the turn's controls time to appear, so Aim or Drag can follow
// at once.
void MatchTest::GiveTurn(int playerId)
{
    Wire::SyncTipHit turn;
    turn.set_playerid(playerId);
    turn.set_timeout(30);
    Push(Command::Billiard_Sync_Tip_Hit, turn);
    Step(5);
}

void MatchTest::GiveBallInHand(int playerId)
{
    Wire::SyncTipFreeHit turn;
    turn.set_playerid(playerId);
    turn.set_timeout(45);
    Push(Command::Billiard_Sync_Tip_Free_Hit, turn);
    Step(5);
}

void MatchTest::GiveMeSolids()
{
    Wire::SyncPlayerBallType groups;
    for (const int playerId : {Me, Rival})
    {
        Wire::Info& info = *groups.add_infos();
        info.set_playerid(playerId);
        info.set_type(playerId == Me ? Wire::Solid : Wire::Stripe);
    }
    Push(Command::Billiard_Sync_Player_Ball_Type, groups);
}

void MatchTest::Touch(PointerPhase phase, Vec2 place)
{
    // Table places go through the game camera, whereas Drag finds its controls through the main
    // camera.
    Post(phase, Game().GameCamera->WorldToScreen(Table().ToWorld(place)));
    Step();
}

// The press is posted 12 pixels behind the start with no frame of its own, so it arrives together
// with the first move. With a drag of 120 and four frames, the moves lie at 0, 30, 60, 90 and 120
// from the start. The number of frames must not be zero, as it is a divisor.
void MatchTest::Drag(std::string_view path, Vec2 by, int frames)
{
    const Vec2 start = QZEntry::MainCamera->WorldToScreen(FindActive(path)->WorldPosition());
    Post(PointerPhase::Down, start - Engine::Normalized(by) * 12.0f); // A drag begins a little way from the press.
    for (int frame = 0; frame <= frames; ++frame)
    {
        Post(PointerPhase::Move, start + by * (static_cast<float>(frame) / static_cast<float>(frames)));
        Step();
    }
    Post(PointerPhase::Up, start + by);
    Step();
}

// The ball leaves away from the finger, so the finger ends one unit behind it: for a ball at (0,
// 0) and direction (1, 0) that is (-1, 0). Starting elsewhere on the cloth makes this a drag, not
// a tap on a ball, so layouts should keep that place free.
void MatchTest::Aim(Vec2 direction)
{
    const Vec2 freeCloth(-1.7f, -1);
    const Vec2 behind = PlaceOf(0) - Engine::Normalized(direction);
    Press(freeCloth);
    MoveTo(behind);
    Release(behind);
}

void MatchTest::Shoot(float power)
{
    // Power is a share of the bar's height, so 0.5 pulls down by half of it and 1 by all of it.
    Drag("Power", {0, -power * FindActive("PowerValue")->Size().y});
    Wire::SyncHit echo;
    echo.set_playerid(Me);
    *echo.mutable_cueinfo() = TakeSent<Wire::InputHit>(Command::Billiard_Input_Hit).at(0).cueinfo();
    Push(Command::Billiard_Sync_Hit, echo);
    // The cue disappears once the ball is struck. The wait is limited to ten frames.
    for (int frame = 0; frame < 10 && FindActive("Cue"); ++frame)
        Step();
}

// The callback runs after each step and not at all if the balls are already at rest. The limit of
// 600 frames is ten seconds of play, and passing it fails the test instead of hanging it.
void MatchTest::RunUntilRest(const std::function<void()>& eachFrame)
{
    for (int frame = 0; !Table().At<BallComponent>("BallContainer").IsAllBallMoveEnd(); ++frame)
    {
        ASSERT_LT(frame, 10 * 60) << "the balls do not stop";
        Step();
        if (eachFrame)
            eachFrame();
    }
}
} // namespace Billiards
