#include "protocol/common/LogText.h"

#include <google/protobuf/message.h>
#include <google/protobuf/util/json_util.h>

#include <memory>

namespace PbBase
{

using google::protobuf::Message;

std::string TypeName(const Message& message)
{
    return message.GetDescriptor()->name();
}

std::string LogText(const Message& message)
{
    // No message that holds a secret is ever nested in another, so the top level is all there is to clear.
    std::unique_ptr<Message> redacted;
    for (const char* name : {"Secret", "Password", "Token"})
    {
        const auto* field = message.GetDescriptor()->FindFieldByName(name);
        if (!field)
            continue;
        if (!redacted)
        {
            redacted.reset(message.New());
            redacted->CopyFrom(message);
        }
        redacted->GetReflection()->ClearField(redacted.get(), field);
    }

    google::protobuf::util::JsonPrintOptions options;
    options.preserve_proto_field_names = true;
    std::string text;
    if (!google::protobuf::util::MessageToJsonString(redacted ? *redacted : message, &text, options).ok())
        return "(unprintable)";
    return text;
}

} // namespace PbBase
