#include "protocol/common/LogText.h"

#include <google/protobuf/descriptor.h>
#include <google/protobuf/message.h>
#include <google/protobuf/util/json_util.h>

#include <memory>
#include <unordered_set>
#include <vector>

namespace PbBase
{

using google::protobuf::Descriptor;
using google::protobuf::FieldDescriptor;
using google::protobuf::Message;

namespace
{

bool IsSecret(const FieldDescriptor& field)
{
    const std::string& name = field.name();
    return name == "Secret" || name == "Password" || name == "Token";
}

/// Whether a message of this type could hold a secret at any depth. `seen` stops a type that nests itself.
bool MayHoldSecrets(const Descriptor& type, std::unordered_set<const Descriptor*>& seen)
{
    if (!seen.insert(&type).second)
        return false;
    for (int i = 0; i < type.field_count(); ++i)
    {
        const FieldDescriptor& field = *type.field(i);
        if (IsSecret(field))
            return true;
        if (field.message_type() && MayHoldSecrets(*field.message_type(), seen))
            return true;
    }
    return false;
}

/// Clears the secret fields of the message and of every message within it.
void ClearSecrets(Message& message)
{
    const auto* reflection = message.GetReflection();
    std::vector<const FieldDescriptor*> fields;
    reflection->ListFields(message, &fields);
    for (const FieldDescriptor* field : fields)
    {
        if (IsSecret(*field))
            reflection->ClearField(&message, field);
        else if (field->cpp_type() != FieldDescriptor::CPPTYPE_MESSAGE)
            continue;
        else if (field->is_repeated())
            for (int i = 0; i < reflection->FieldSize(message, field); ++i)
                ClearSecrets(*reflection->MutableRepeatedMessage(&message, field, i));
        else
            ClearSecrets(*reflection->MutableMessage(&message, field));
    }
}

} // namespace

std::string TypeName(const Message& message)
{
    return message.GetDescriptor()->name();
}

std::string LogText(const Message& message)
{
    // Only a type that can hold a secret is copied, so that most messages are printed as they are.
    std::unordered_set<const Descriptor*> seen;
    std::unique_ptr<Message> redacted;
    if (MayHoldSecrets(*message.GetDescriptor(), seen))
    {
        redacted.reset(message.New());
        redacted->CopyFrom(message);
        ClearSecrets(*redacted);
    }

    google::protobuf::util::JsonPrintOptions options;
    options.preserve_proto_field_names = true;
    std::string text;
    if (!google::protobuf::util::MessageToJsonString(redacted ? *redacted : message, &text, options).ok())
        return "(unprintable)";
    return text;
}

} // namespace PbBase
