#include "net/Traffic.h"

#include "frame/log/QZLog.h"
#include "protocol/common/LogText.h"

#include <fmt/format.h>
#include <google/protobuf/message.h>

namespace QZFrame::Traffic
{

std::string Serialize(const ProtoMessage& message)
{
    return message.SerializeAsString();
}

void Parse(const std::string& body, ProtoMessage& message)
{
    if (!message.ParseFromString(body))
        throw std::runtime_error(fmt::format("A body of {} bytes is not a {}", body.size(), PbBase::TypeName(message)));
}

void LogSent(std::string_view link, const ProtoMessage& message)
{
    if (QZLog::EnableLog)
        QZLog::Log(fmt::format("--[{} 发送]--[{}]--{}", link, PbBase::TypeName(message), PbBase::LogText(message)));
}

void LogReceived(std::string_view link, const ProtoMessage& message)
{
    if (QZLog::EnableLog)
        QZLog::Log(fmt::format("--[{} 接收]--[{}]--{}", link, PbBase::TypeName(message), PbBase::LogText(message)));
}

std::string ErrorText(const ProtoMessage& message)
{
    return PbBase::TypeName(message) + " error";
}

} // namespace QZFrame::Traffic
