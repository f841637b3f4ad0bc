#pragma once

#include "host/HostJson.h"

#include <nlohmann/json.hpp>

#include <optional>

namespace Flutter
{

/// One parsed message from the host.
struct MessageHandler
{
    int32_t id = -1;
    std::string name = "default";
    Json data = Json::object();

    /// Throws unless `message` is a JSON object. Absent keys keep the values above.
    static MessageHandler Deserialize(std::string_view message);

    /// Reads `data` as `Json::object_t`, `Json::array_t` or a scalar type. Null gives nothing; another kind throws.
    template <class T>
    auto getData() const
    {
        if constexpr (std::is_same_v<T, Json::object_t>)
            return DataOfKind(Json::value_t::object);
        else if constexpr (std::is_same_v<T, Json::array_t>)
            return DataOfKind(Json::value_t::array);
        else
            return data.is_null() ? std::nullopt : std::optional(Convert<T>(data));
    }

    /// Sends the host `reply` under this message's id and name, with the channel's prefix.
    void send(const Json& reply) const;

private:
    const Json* DataOfKind(Json::value_t kind) const;
};

} // namespace Flutter
