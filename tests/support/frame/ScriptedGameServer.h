#pragma once

#include "engine/scene/Runtime.h"
#include "protocol/common/Command.h"
#include "support/ScriptedPeer.h"

#include <google/protobuf/message_lite.h>
#include <gtest/gtest.h>

#include <map>

namespace Testing
{

/// Stands at the far end of a running frame's server client, so that a test can be the game server.
class ScriptedGameServer
{
public:
    using Command = PbBase::Command;

    /// Returns once the client is connected.
    explicit ScriptedGameServer(Engine::Runtime& runtime);

    /// A push or a reply. Returns once the client has handled it; no game time passes.
    void Push(Command command, const google::protobuf::MessageLite& message);

    /// Takes what the client has sent with this command so far.
    template <class Message>
    std::vector<Message> TakeSent(Command command)
    {
        std::vector<Message> messages;
        for (const std::string& body : TakeBodies(command))
            EXPECT_TRUE(messages.emplace_back().ParseFromString(body));
        return messages;
    }

    /// Takes everything that the client has sent so far, and gives the commands, each once.
    std::vector<Command> TakeCommands();

private:
    std::vector<std::string> TakeBodies(Command command);
    void PollUntil(const std::function<bool()>& condition);

    Engine::Runtime& _runtime;
    ScriptedPeer _peer;
    std::map<Command, std::vector<std::string>> _received;
};

} // namespace Testing
