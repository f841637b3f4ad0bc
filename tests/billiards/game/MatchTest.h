#pragma once

#include "billiards/game/GameController.h"
#include "engine/ui/Input.h"
#include "protocol/billiards/billiardsMessage.pb.h"
#include "protocol/common/Command.h"
#include "support/frame/FrameTest.h"
#include "support/frame/ScriptedGameServer.h"

#include <map>

namespace Billiards
{
/// The real match screen and router, with the test as the server. The local user sits on seat 0.
class MatchTest : public Testing::FrameTest
{
protected:
    using Command = PbBase::Command;
    /// Ball numbers and their places in the table's frame; 0 is the cue ball.
    using Layout = std::map<int, Engine::Vec2>;

    static constexpr int Me = 100;
    static constexpr int Rival = 101;

    MatchTest();

    static GameController& Game() { return GameController::Instance(); }
    static Engine::Object& Table();
    static Ball& BallNo(int ballNum);
    static Engine::Vec2 PlaceOf(int ballNum);
    static float CueAngle();
    /// The numbers on a seat's strip, and on the rail.
    static std::vector<int> Strip(int seat);
    static size_t RailCount();

    /// Returns once the client has handled the message; no game time passes.
    void Push(Command command, const google::protobuf::MessageLite& message) { _server.Push(command, message); }
    /// Takes what the client has sent with this command so far.
    template <class Message>
    std::vector<Message> TakeSent(Command command)
    {
        return _server.TakeSent<Message>(command);
    }
    std::vector<Command> TakeCommands() { return _server.TakeCommands(); }
    std::vector<Pb::Billiards::InputHitResult> TakeReports();

    /// Up to the local user's break.
    void StartMatch();
    /// Has the server send a table. Balls that are not in the layout are pocketed.
    void Lay(const Layout& layout);
    template <class Message>
    static Message WithTable(const Layout& layout)
    {
        Message message;
        for (int ballNum = 1; ballNum < 16; ++ballNum)
            if (layout.contains(ballNum))
                *message.add_balls() = WireBall(ballNum, layout.at(ballNum));
            else
                message.add_holedinfo()->set_id(ballNum);
        *message.mutable_cueball() = WireBall(0, layout.at(0));
        return message;
    }
    void GiveTurn(int playerId);
    void GiveBallInHand(int playerId);
    void GiveMeSolids();

    /// One pointer event at a place in the table's frame, and one frame.
    void Press(Engine::Vec2 place) { Touch(Engine::PointerPhase::Down, place); }
    void MoveTo(Engine::Vec2 place) { Touch(Engine::PointerPhase::Move, place); }
    void Release(Engine::Vec2 place) { Touch(Engine::PointerPhase::Up, place); }
    /// Drags from the middle of a HUD control, by pixels, and lets go.
    void Drag(std::string_view path, Engine::Vec2 by, int frames = 4);

    /// Aims the local user's cue ball along a direction.
    void Aim(Engine::Vec2 direction);
    /// Pulls the power bar, echoes the shot as the server would, and runs until the cue ball is struck.
    void Shoot(float power);
    void RunUntilRest(const std::function<void()>& eachFrame = {});

private:
    static Pb::Billiards::Ball WireBall(int ballNum, Engine::Vec2 place);
    void Touch(Engine::PointerPhase phase, Engine::Vec2 place);

    Testing::ScriptedGameServer _server{*runtime};
};
} // namespace Billiards
