#pragma once

#include "host/FlutterRecords.h"

#include <nlohmann/json_fwd.hpp>

#include <string_view>

namespace Flutter
{

/// Keys keep their order, for the host's own logs.
using Json = nlohmann::ordered_json;

/// Throws when the text is malformed or nested absurdly deep. The error quotes none of the text, which may hold a
/// token.
Json ParseJson(std::string_view text);
/// One key a line.
std::string ToText(const Json& value);

/// Reads a scalar as `int32_t`, `uint32_t`, `double`, `bool` or `std::string`. Hosts are loose about kinds, so "1"
/// reads as a number and 2 as a text. Null is an empty text, and throws like any other value that does not convert.
template <class Scalar>
Scalar Convert(const Json& value);

/// Throws when `object` has no such key.
const Json& Member(const Json& object, const char* key);
/// Throws unless the key holds an array.
const Json& ArrayMember(const Json& object, const char* key);

template <class Scalar>
Scalar Read(const Json& object, const char* key)
{
    return Convert<Scalar>(Member(object, key));
}

/// These two write field by field, so after a failure the earlier fields keep their new values.
void ReadInto(FlutterBaseInfo& info, const Json& data);
void ReadInto(FlutterRoomInfo& room, const Json& data);

FlutterUserInfo ReadUserInfo(const Json& data, double multiple);
FlutterUserRelation ReadUserRelation(const Json& data);

Json ToJson(const FlutterRoomInfo& room);
Json ToJson(const FlutterPlayerPos& position);

} // namespace Flutter
