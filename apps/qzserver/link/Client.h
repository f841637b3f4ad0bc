#pragma once

#include "protocol/common/Command.h"
#include "protocol/common/FrameHeader.h"
#include "protocol/common/errorCode.pb.h"

#include <google/protobuf/message.h>

#include <stdexcept>
#include <vector>

namespace QZServer
{

using Command = PbBase::Command;
using Message = google::protobuf::Message;

class Game;

/// A frame that no sound client sends. It costs the sender its connection.
struct BadFrame : std::runtime_error
{
    using std::runtime_error::runtime_error;
};

/// One TCP connection: who is on it, and what waits to be written to it.
struct Client
{
    uint32_t userId = 0; ///< 0 before authentication and after a kick.
    bool hosted = false; ///< The user came through a host app, which owns the seats.
    Game* game = nullptr;

    std::vector<uint8_t> outbox;
    uint64_t framesQueued = 0;

    void Push(Command command, const Message& message);
    void Queue(PbBase::FrameHeader header, const Message& message);
};

/// A received request or input. Valid only while it is being handled.
struct Request
{
    Client& client;
    PbBase::FrameHeader header;
    std::span<const uint8_t> body;

    Command GetCommand() const { return static_cast<Command>(header.command); }

    template <class T>
    T Read() const
    {
        T message;
        if (!message.ParseFromArray(body.data(), static_cast<int>(body.size())))
            throw BadFrame("malformed " + DisplayName(GetCommand()));
        return message;
    }

    /// Inputs get no answer, so for them these do nothing.
    void Reply(const Message& reply) const;
    /// Answers with nothing but a result, which every reply that has one keeps in field 1.
    void Reply(PbBase::ErrorCode result) const;
};

} // namespace QZServer
