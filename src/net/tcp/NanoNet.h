#pragma once

#include "net/tcp/CommandSet.h"
#include "net/tcp/NanoMessage.h"

#include <optional>

namespace QZFrame
{

class ByteBuffer;

/// The codec of the game server's frames: a `PbBase::FrameHeader`, then the body.
namespace NanoNet
{

inline constexpr size_t LenHead = 4;
inline constexpr size_t LenMsgType = 1;
inline constexpr size_t LenMsgIndex = 8;
inline constexpr size_t LenCmd = 4;

/// The commands that the traffic log leaves out.
inline CommandSet IgnoreCmdAry;

/// Logging is on, and the command is not ignored.
bool IsLogged(PbBase::Command command);

std::string EnCode(const NanoMessage& msg);

/// Takes the frame at the buffer's position, or leaves the position alone when the frame is not whole yet.
/// Throws `std::length_error` as soon as a header announces more than `maxBody` bytes.
std::optional<NanoMessage> DeCode(ByteBuffer& buffer, size_t maxBody);

} // namespace NanoNet

} // namespace QZFrame
