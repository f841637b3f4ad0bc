/*
 * Handles one message's envelope: parses it, checks the kind of its data and sends a reply back
 * through the channel.
 */
#include "host/MessageHandler.h"

#include "host/VexaMessageManager.h"

#include <fmt/format.h>

namespace Flutter
{

MessageHandler MessageHandler::Deserialize(std::string_view message)
{
    Json envelope = ParseJson(message);
    if (!envelope.is_object())
        throw std::invalid_argument("The host's message is not a JSON object");

    MessageHandler parsed;
    // An absent id is fine, but a present one must convert: "7" reads as 7, null throws.
    if (envelope.contains("id"))
        parsed.id = Read<int32_t>(envelope, "id");
    if (envelope.contains("name"))
        parsed.name = Read<std::string>(envelope, "name");
    if (envelope.contains("data"))
        parsed.data = std::move(envelope["data"]);
    return parsed;
}

void MessageHandler::send(const Json& reply) const
{
    const Json envelope{{"id", id}, {"name", name}, {"data", reply}};
    VexaMessageManager::Instance().SendMessageToFlutter(std::string(VexaMessageManager::MessagePrefix) +
                                                        ToText(envelope));
}

const Json* MessageHandler::DataOfKind(Json::value_t kind) const
{
    // Null counts as no data and is let through before the kinds are compared.
    if (data.is_null())
        return nullptr;
    // The error gives the message's name and both kinds, not the data itself.
    if (data.type() != kind)
        throw std::invalid_argument(
            fmt::format("The data of \"{}\" is a JSON {}, not an {}", name, data.type_name(), Json(kind).type_name()));
    return &data;
}

} // namespace Flutter
