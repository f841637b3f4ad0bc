#pragma once

#include "engine/scene/Object.h"
#include "frame/GameRun.h"
#include "ludo/game/GameController.h"
#include "ludo/room/RoomController.h"
#include "ludo/room/Session.h"
#include "ludo/room/shop/ShopController.h"
#include "protocol/ludo/ludoMessage.pb.h"
#include "support/frame/HostedTest.h"
#include "support/frame/ScriptedGameServer.h"

#include <google/protobuf/text_format.h>

namespace Ludo
{

/// Ludo's controllers, with the test as both host and server. The local user is `Me`.
class RoomFixture : public Testing::HostedTest
{
protected:
    using Command = PbBase::Command;
    static constexpr uint32_t Me = 7;

    RoomFixture()
    {
        // The test stands in for the entry, whose run is live.
        QZFrame::GameRun::Begin();
        Session::Reset();
        Session::User.userId = Me;
        RoomController::Init();
        ShopController::Init();
    }
    ~RoomFixture() override
    {
        RoomController::Dispose();
        ShopController::Dispose();
        GameController::Dispose();
        runtime.reset();
    }

    /// The server sends a message, given in protobuf's text form.
    template <class Message>
    void Serve(Command command, const std::string& text)
    {
        Message message;
        ASSERT_TRUE(google::protobuf::TextFormat::ParseFromString(text, &message)) << text;
        server.Push(command, message);
    }

    Testing::ScriptedGameServer server{*runtime};
};

} // namespace Ludo
