#pragma once

#include <string>

namespace google::protobuf
{
class Message;
}

namespace PbBase
{

/// The message's class name without its namespace, "ReqAuth".
std::string TypeName(const google::protobuf::Message& message);

/// The message as one line of JSON, without the fields named Secret, Password or Token at any depth.
/// Use this, never `DebugString`, wherever a message is logged.
std::string LogText(const google::protobuf::Message& message);

} // namespace PbBase
