#pragma once

#include <string>
#include <string_view>

namespace google::protobuf
{
class Message;
}

/// Turning messages into bodies and back, and the log lines that go with it. The lines never hold a secret, and no
/// text is built while logging is off.
namespace QZFrame::Traffic
{

using ProtoMessage = google::protobuf::Message;

inline constexpr std::string_view Tcp = "TCP";
inline constexpr std::string_view Http = "HTTP";

std::string Serialize(const ProtoMessage& message);
/// Throws when `body` is not such a message.
void Parse(const std::string& body, ProtoMessage& message);

void LogSent(std::string_view link, const ProtoMessage& message);
void LogReceived(std::string_view link, const ProtoMessage& message);

/// What an awaited exchange fails with: the message's type name and " error".
std::string ErrorText(const ProtoMessage& message);

} // namespace QZFrame::Traffic
