/*
 * Plays the app around the game: it answers the module's requests, keeps the seats, the microphone
 * and the followed users, and pushes the room again when they change. Hear only queues texts, and
 * Speak hands over the queue once a frame, so nothing is delivered from inside a message. The
 * first QuitRoom records a reason, which ends the program.
 */
#include "qzgames/standin/StandInHost.h"

#include "qzgames/Options.h"

#include <algorithm>
#include <iostream>
#include <utility>

namespace QZGames
{
namespace
{

constexpr const char* RoomName = "Game Night";

/// Billiards relays the seats to its server, whose answer replaces them and knows no microphones. So each time that
/// game has heard the seats, it hears them again this much later.
constexpr int RepeatFrames = 30;

} // namespace

StandInHost::StandInHost(const Options& options, std::string entryUrl, WalletSource wallet)
    : _options(options), _entryUrl(std::move(entryUrl)), _wallet(std::move(wallet)), _seats(options.seats)
{
    // Waits in the queue for the first Speak, and tells the module which game to open.
    Push("SyncSwitchScene", {{"gameName", _options.Game()}, {"app", _options.app}});
}

void StandInHost::Hear(const std::string& text)
{
    const Json message = Json::parse(text);
    const std::string name = message.at("name");
    const Json& data = message.at("data");
    // Only a request gets a reply, but every message may have an effect. The reply is built and
    // queued before React, so it reflects the state before the change and arrives ahead of any
    // push that the change causes.
    if (message.value("type", "") == "req")
    {
        const Json reply{{"id", message.at("id")}, {"type", "res"}, {"name", name}, {"data", Answer(name, data)}};
        _outbox.push_back(reply.dump());
    }
    React(name, data);
}

std::vector<std::string> StandInHost::Speak()
{
    // Set to 30, the counter reaches 0 on the thirtieth call, and the room is pushed once. Push is
    // used and not PushRoom, which would start the countdown again and repeat the room forever.
    if (_framesToRepeat > 0 && --_framesToRepeat == 0 && _options.Game() == "billiards")
        Push("SyncRoomInfo", Room());
    return std::exchange(_outbox, {});
}

void StandInHost::SetSeats(std::vector<uint32_t> seats)
{
    // The number of seats never changes: missing ones become empty and surplus ones are dropped.
    seats.resize(_seats.size());
    _seats = std::move(seats);
    PushRoom();
}

nlohmann::json StandInHost::Answer(const std::string& name, const Json& data)
{
    if (name == "GetBaseInfo")
        return BaseInfo();
    if (name == "GetUserInfo")
        return Wallet();
    if (name == "GetRoomInfo")
        return Room();
    if (name == "GetUserRelation")
        return {{"userIds", Relations(data.at("userIds"))}};
    if (name == "FollowClick")
        return {{"success", true}, {"msg", ""}};
    // A user without a seat is refused with code 1, matching React, which keeps the microphone
    // closed in that case.
    if (name == "OpenMic")
        return {{"errcode", IsSeated() ? 0 : 1}, {"value", data.at("value")}};
    // Any other request simply succeeds, so the module is not left waiting for an answer.
    return {{"errcode", 0}};
}

void StandInHost::React(const std::string& name, const Json& data)
{
    if (name == "GetRoomInfo")
    {
        // The reply has just shown the module the seats, so it counts as a hearing like a push
        // does.
        _framesToRepeat = RepeatFrames;
    }
    else if (name == "TakeSeat" || name == "TapSeat")
    {
        TakeSeat(data.at("pos"));
        // Pushed even if the seat was refused, so the module always learns the actual seating.
        PushRoom();
    }
    else if (name == "LeaveSeat")
    {
        LeaveSeat();
        PushRoom();
    }
    else if (name == "OpenMic")
    {
        // Opens only for a seated user and the value 1; anything else closes it.
        _micIsOpen = IsSeated() && data.at("value") == 1;
        PushRoom();
        Push("SyncSpeakerList", _micIsOpen ? Json::array({_options.user}) : Json::array());
    }
    else if (name == "SendGameState" && data.at("state") == 0)
    {
        PushRoom();
    }
    else if (name == "FollowClick")
    {
        const uint32_t userId = data.at("userId");
        if (data.at("isFollow"))
            _followed.insert(userId);
        else
            _followed.erase(userId);
    }
    else if (name == "QuitRoom" && !_quitReason)
    {
        // A later QuitRoom changes nothing, so the first reason stands. Messages go to standard
        // error because standard output carries the replies of the control channel.
        _quitReason = data.at("type");
        std::cerr << "qzgames: the module quit the room: " + *_quitReason + '\n';
    }
    else if (name.starts_with("Open"))
    {
        std::cerr << "qzgames: " + name + ": a real host would now show a screen of its own\n";
    }
}

nlohmann::json StandInHost::BaseInfo() const
{
    return {{"gameName", _options.Game()},
            {"userId", _options.user},
            {"roomId", _options.room},
            {"roomName", RoomName},
            {"token", QZServer::HostToken(_options.user)},
            {"lan", _options.language},
            {"direction", _options.language == "ar" ? "rtl" : "ltr"},
            {"multiple", 1},
            {"env", _options.env},
            {"app", _options.app},
            {"appVersion", "1.6.2"},
            {"apiVersion", "1.6.2.1"}};
}

nlohmann::json StandInHost::Wallet() const
{
    const std::optional<QZServer::Wallet> wallet = _wallet();
    // Null tells the module that the wallet could not be had, which differs from a balance of
    // zero.
    if (!wallet)
        return nullptr;
    // Diamonds are counted in hundredths, so 1250 is sent as 12.5; gold beans are sent as they
    // are. The cast keeps the division from dropping the fraction.
    return {{"userId", _options.user},
            {"diamond", static_cast<double>(wallet->diamonds) / 100},
            {"goldBean", wallet->goldBeans}};
}

nlohmann::json StandInHost::Room() const
{
    Json seats = Json::array();
    for (const uint32_t userId : _seats)
    {
        const QZServer::Profile profile = userId ? QZServer::ProfileOf(userId, _entryUrl) : QZServer::Profile{};
        // The position is the number of rows so far, which is read before this one is added, so it
        // counts from 0. Only the user's own microphone can show as open.
        seats.push_back({{"userId", userId},
                         {"nickName", profile.name},
                         {"seatPos", seats.size()},
                         {"sex", profile.sex},
                         {"headAvatar", profile.avatarUrl},
                         {"micStatus", userId == _options.user && _micIsOpen ? 1 : 0},
                         {"isLock", false},
                         {"isForbidden", false},
                         {"ring", ""},
                         {"frame", ""}});
    }
    // "hotNum" counts the people present: taken seats, plus one if the user is watching. With
    // seats 5,7,0,0 and user 1 that is 4 - 2 + 1 = 3.
    return {{"roomId", _options.room},
            {"roomName", RoomName},
            {"hotNum", std::ssize(_seats) - std::ranges::count(_seats, 0u) + !IsSeated()},
            {"displayMessage", true},
            {"userList", std::move(seats)}};
}

nlohmann::json StandInHost::Relations(const Json& userIds) const
{
    Json relations = Json::array();
    for (const uint32_t userId : userIds)
        relations.push_back({{"userId", userId}, {"isFollow", _followed.contains(userId)}});
    return relations;
}

bool StandInHost::IsSeated() const
{
    return std::ranges::count(_seats, _options.user) > 0;
}

void StandInHost::TakeSeat(size_t position)
{
    // Checked before the old seat is given up, so a refused move leaves the user in place. With
    // seats 1,5,0,0, user 1 moving to position 2 gives 0,5,1,0, while position 1 changes nothing.
    if (position >= _seats.size() || _seats[position] != 0)
        return;
    LeaveSeat();
    _seats[position] = _options.user;
}

void StandInHost::LeaveSeat()
{
    // Does nothing for a user who is only watching.
    std::ranges::replace(_seats, _options.user, 0u);
}

void StandInHost::Push(const char* name, Json data)
{
    // With an id, the module could take a push for the reply to a request.
    _outbox.push_back(Json{{"name", name}, {"data", std::move(data)}}.dump());
}

void StandInHost::PushRoom()
{
    Push("SyncRoomInfo", Room());
    // Each push starts the wait afresh, so several changes in a row lead to one repeat, after the
    // last.
    _framesToRepeat = RepeatFrames;
}

} // namespace QZGames
