/*
 * Converts between the host's JSON and the module's records. Text enters through `ParseJson`; the
 * reading functions then take fields out by key and pass them through `Convert`, which settles the
 * loose kinds. The `Visit...` templates hold the key lists and take a reader or a writer as their
 * visitor. Whatever does not fit is refused with `std::invalid_argument`.
 */
#include "host/HostJson.h"

#include "engine/text/Utf.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include <charconv>
#include <cmath>
#include <limits>

namespace Flutter
{
namespace
{

/// Copying and printing a value recurse, so its depth must be bounded.
constexpr int MaxDepth = 64;

// Names the value's kind but not the value, which may be a token.
[[noreturn]] void Refuse(const Json& value, std::string_view wanted)
{
    throw std::invalid_argument(fmt::format("A JSON {} does not convert to {}", value.type_name(), wanted));
}

// Booleans count as 0 and 1, and a text must be a number from its first character to its last.
// Null, objects and arrays are refused.
double ToNumber(const Json& value)
{
    if (value.is_number())
        return value.get<double>();
    if (value.is_boolean())
        return value.get<bool>();
    if (const auto* text = value.get_ptr<const std::string*>())
    {
        double number = 0;
        const auto [end, error] = std::from_chars(text->data(), text->data() + text->size(), number);
        // The test of `end` refuses leftovers such as "12px". `from_chars` also accepts "inf" and
        // "nan", which the finite test keeps out.
        if (error == std::errc() && end == text->data() + text->size() && std::isfinite(number))
            return number;
    }
    Refuse(value, "a number");
}

template <class Scalar>
void ReadField(const Json& object, const char* key, Scalar& field)
{
    field = Read<Scalar>(object, key);
}

// Only absence is forgiven: a key that holds null still goes through `Convert`, which gives "" for
// a text and throws for a number.
template <class Scalar>
void ReadIfPresent(const Json& object, const char* key, Scalar& field)
{
    // `contains` is false for anything but an object, so without this check a seat sent as 5 would
    // pass for an empty one.
    if (!object.is_object())
        Refuse(object, "an object");
    if (object.contains(key))
        ReadField(object, key, field);
}

/// Calls `visit(key, field)` for each field of a seat, so that reading and writing share one list of keys.
template <class Seat, class Visit>
void VisitSeat(Seat& seat, Visit visit)
{
    visit("userId", seat.userId);
    visit("nickName", seat.nickName);
    visit("seatPos", seat.seatPos);
    visit("sex", seat.sex);
    visit("headAvatar", seat.headAvatar);
    visit("micStatus", seat.micStatus);
    visit("isLock", seat.isLock);
    visit("isForbidden", seat.isForbidden);
    visit("ring", seat.ring);
    visit("frame", seat.frame);
}

// Leaves out `userList`, which both callers handle themselves as an array.
template <class Room, class Visit>
void VisitRoomHeader(Room& room, Visit visit)
{
    visit("roomId", room.roomId);
    visit("roomName", room.roomName);
    visit("hotNum", room.hotNum);
    visit("displayMessage", room.displayMessage);
}

template <class Info, class Visit>
void VisitBaseInfo(Info& info, Visit visit)
{
    visit("gameName", info.gameName);
    visit("userId", info.userId);
    visit("roomId", info.roomId);
    visit("roomName", info.roomName);
    visit("token", info.token);
    visit("lan", info.lan);
    visit("direction", info.direction);
    visit("multiple", info.multiple);
    visit("env", info.env);
    visit("app", info.app);
    visit("appVersion", info.appVersion);
    visit("apiVersion", info.apiVersion);
}

// The visitor refers to `object` and must not outlive it.
auto ReaderOf(const Json& object)
{
    return [&object](const char* key, auto& field) { ReadField(object, key, field); };
}

auto WriterTo(Json& object)
{
    // The first write turns a null value into an object, so callers may start from an empty
    // `Json`.
    return [&object](const char* key, const auto& field) { object[key] = field; };
}

} // namespace

Json ParseJson(std::string_view text)
{
    // Runs during the parse, so a text that is too deep is refused before the whole of it is
    // built.
    const auto checkDepth = [](int depth, Json::parse_event_t, Json&) {
        if (depth > MaxDepth)
            throw std::invalid_argument("The JSON text is nested too deeply");
        return true;
    };
    // A host that cuts a name by UTF-16 units may send half a pair; that half reads as U+FFFD.
    Json value = Json::parse(Engine::WithLoneSurrogatesReplaced(text), checkDepth, false);
    // The `false` above makes the parser hand back a discarded value; its own exception could
    // quote part of the text.
    if (value.is_discarded())
        throw std::invalid_argument("The text is not well-formed JSON");
    return value;
}

std::string ToText(const Json& value)
{
    // Invalid UTF-8 is printed as U+FFFD; the default handler would throw.
    return value.dump(2, ' ', false, Json::error_handler_t::replace);
}

template <class Scalar>
Scalar Convert(const Json& value)
{
    if constexpr (std::is_same_v<Scalar, std::string>)
    {
        if (value.is_structured())
            Refuse(value, "a text");
        // Numbers and booleans become their JSON spelling: 2 gives "2" and true gives "true".
        return value.is_string() ? value.get<std::string>() : value.is_null() ? "" : value.dump();
    }
    else if constexpr (std::is_same_v<Scalar, bool>)
    {
        // The words "true" and "false" are settled first; the rest goes by number, so "0" is
        // false, 2 is true and "yes" throws.
        return value == "true" || (value != "false" && ToNumber(value) != 0);
    }
    else if constexpr (std::is_integral_v<Scalar>)
    {
        // Rounds to the nearest whole number, in the default mode with halves to the even one: 2.5
        // gives 2 and 3.5 gives 4. The range is tested before the cast, because casting a double
        // that does not fit is undefined; -1 is therefore refused for `uint32_t`.
        const double number = std::nearbyint(ToNumber(value));
        if (number < std::numeric_limits<Scalar>::min() || number > std::numeric_limits<Scalar>::max())
            Refuse(value, std::is_signed_v<Scalar> ? "a 32-bit integer" : "an unsigned 32-bit integer");
        return static_cast<Scalar>(number);
    }
    else
    {
        return ToNumber(value);
    }
}

// The template's body is visible only here, so another scalar type needs its own line or it will
// not link.
template int32_t Convert(const Json&);
template uint32_t Convert(const Json&);
template double Convert(const Json&);
template bool Convert(const Json&);
template std::string Convert(const Json&);

const Json& Member(const Json& object, const char* key)
{
    // `find` gives the end for a value that is no object, so that case throws as a missing key
    // too.
    const auto member = object.find(key);
    if (member == object.end())
        throw std::invalid_argument(fmt::format("The host's message lacks \"{}\"", key));
    return *member;
}

const Json& ArrayMember(const Json& object, const char* key)
{
    const Json& member = Member(object, key);
    if (!member.is_array())
        Refuse(member, "an array");
    return member;
}

// Every key is required, and reading stops at the first that is missing or does not convert.
void ReadInto(FlutterBaseInfo& info, const Json& data)
{
    VisitBaseInfo(info, ReaderOf(data));
}

void ReadInto(FlutterRoomInfo& room, const Json& data)
{
    VisitRoomHeader(room, ReaderOf(data));
    // Cleared before the list is read, so a failure leaves the room without seats, not with the
    // previous ones. The new seats are collected aside and moved in once all have been read.
    room.userList.clear();
    std::vector<FlutterRoomUserInfo> seats;
    for (const Json& seat : ArrayMember(data, "userList"))
        VisitSeat(seats.emplace_back(), [&](const char* key, auto& field) { ReadIfPresent(seat, key, field); });
    room.userList = std::move(seats);
}

// Only the diamonds are scaled.
FlutterUserInfo ReadUserInfo(const Json& data, double multiple)
{
    return {.userId = Read<int32_t>(data, "userId"),
            .diamond = Read<double>(data, "diamond") * multiple,
            .goldBean = Read<double>(data, "goldBean")};
}

// An absent key leaves its default: user 0, not followed.
FlutterUserRelation ReadUserRelation(const Json& data)
{
    FlutterUserRelation relation;
    ReadIfPresent(data, "userId", relation.userId);
    ReadIfPresent(data, "isFollow", relation.isFollow);
    return relation;
}

Json ToJson(const FlutterRoomInfo& room)
{
    Json object;
    VisitRoomHeader(room, WriterTo(object));
    // An ordered object keeps its members in a vector, so a key added to `object` after this line
    // could leave `seats` dangling. That is why the header is written first. A room without seats
    // still gets an empty array.
    Json& seats = object["userList"] = Json::array();
    for (const FlutterRoomUserInfo& seat : room.userList)
        VisitSeat(seat, WriterTo(seats.emplace_back()));
    return object;
}

Json ToJson(const FlutterPlayerPos& position)
{
    return {{"pos", position.pos}, {"posX", position.posX}, {"posY", position.posY}, {"size", position.size}};
}

} // namespace Flutter
