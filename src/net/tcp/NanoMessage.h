#pragma once

#include "protocol/common/Command.h"

#include <cstdint>
#include <string>

namespace QZFrame
{

enum class MessageType : uint8_t
{
    /// A request that awaits a reply.
    Req = 0,
    /// A one-way input.
    Input = 1,
    Resp = 2,
    /// A server push.
    Sync = 3,
};

/// One frame of the game server's protocol. A received frame is dispatched by its command alone.
struct NanoMessage
{
    PbBase::Command Command{};
    MessageType MsgType = MessageType::Req;
    int64_t MsgIndex = 0;
    /// The protobuf body.
    std::string RawData;

    std::string ToString() const;
};

} // namespace QZFrame
