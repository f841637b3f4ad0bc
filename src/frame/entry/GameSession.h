#pragma once

#include "engine/task/Task.h"
#include "host/FlutterRecords.h"

// Each game keeps a static `Session` class of its own, with the same members. These are the steps that both take on it.

namespace PbBase
{
enum EnumPackageType : int;
}

namespace QZFrame
{

template <class Session>
void CopyBaseInfo(const Flutter::FlutterBaseInfo& info)
{
    Session::GameName = info.gameName;
    Session::User.userId = info.userId;
    Session::RoomId = info.roomId;
    Session::RoomName = info.roomName;
    Session::Token = info.token;
    Session::Lan = info.lan;
    Session::Direction = info.direction;
    Session::Multiple = info.multiple;
    Session::Env = info.env;
    Session::App = info.app;
    Session::AppVersion = info.appVersion;
    Session::ApiVersion = info.apiVersion;
}

template <class Session>
void CopyUserInfo(const Flutter::FlutterUserInfo& info)
{
    Session::User.userId = static_cast<uint32_t>(info.userId);
    Session::User.goldBean = info.goldBean;
    Session::User.diamond = info.diamond;
}

/// What a game tells the Entry service, and what it wants done with the reply.
struct EntryRequest
{
    /// "Ludo" or "Billiards". A development environment is sent it in lower case.
    std::string gameType;
    bool isDev = false;
    std::string app;
    std::string env;
    uint32_t userId = 0;
    std::string resVersion;
    /// The host's language code.
    std::string lan;
    /// Whether the reply switches `QZLog::EnableLog` along with the log viewer.
    bool switchesLog = false;

    template <class Session>
    static EntryRequest Of(std::string gameType, bool switchesLog)
    {
        return {.gameType = std::move(gameType),
                .isDev = Session::IsDev(),
                .app = Session::App,
                .env = Session::Env,
                .userId = Session::User.userId,
                .resVersion = Session::ABVersion,
                .lan = Session::Lan,
                .switchesLog = switchesLog};
    }
};

struct AuthRequest
{
    PbBase::EnumPackageType game;
    std::string token;
    uint32_t roomId = 0;
    std::string appVersion;
    /// After a reconnection the loading bar is left alone.
    bool isRelink = false;
    /// Once the host knows that the room was entered, "AuthOk" is not traced again.
    bool hasEnteredRoom = false;

    template <class Session>
    static AuthRequest Of(PbBase::EnumPackageType game, bool isRelink, bool hasEnteredRoom)
    {
        return {game, Session::Token, Session::RoomId, Session::AppVersion, isRelink, hasEnteredRoom};
    }
};

/// What the game has to do after `Authenticate`.
enum class AuthOutcome
{
    /// Nothing: the quit alert is showing, or the run is ending.
    Refused,
    EnterRoom,
    /// Without a host, and not after a reconnection, the user has yet to choose a room.
    ChooseRoom,
};

/// Authenticates on the game server, with the trace, the loading bar and the alert that go with it.
Engine::Task<AuthOutcome> Authenticate(AuthRequest request);

} // namespace QZFrame
