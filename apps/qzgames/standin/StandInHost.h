#pragma once

#include "qzserver/HostApi.h"

#include <nlohmann/json.hpp>

#include <functional>
#include <optional>
#include <set>
#include <vector>

namespace QZGames
{

struct Options;

/// Plays the voice-chat app: one user in one room. It only trades texts with the module.
class StandInHost
{
public:
    using WalletSource = std::function<std::optional<QZServer::Wallet>()>;

    /// Begins by ordering the module to show the game. Avatars come from the server at `entryUrl`.
    StandInHost(const Options& options, std::string entryUrl, WalletSource wallet);

    /// Takes a text that the module sent.
    void Hear(const std::string& text);
    /// Call once a frame: the texts to deliver to the module now.
    std::vector<std::string> Speak();

    /// A user id for each seat, 0 where it is empty.
    void SetSeats(std::vector<uint32_t> seats);

    /// Set once the module has asked to quit the room.
    const std::optional<std::string>& QuitReason() const { return _quitReason; }

private:
    using Json = nlohmann::json;

    Json Answer(const std::string& name, const Json& data);
    void React(const std::string& name, const Json& data);

    Json BaseInfo() const;
    Json Wallet() const;
    Json Room() const;
    Json Relations(const Json& userIds) const;

    bool IsSeated() const;
    void TakeSeat(size_t position);
    void LeaveSeat();

    void Push(const char* name, Json data);
    void PushRoom();

    const Options& _options;
    std::string _entryUrl;
    WalletSource _wallet;

    std::vector<uint32_t> _seats;
    bool _micIsOpen = false;
    std::set<uint32_t> _followed;

    std::vector<std::string> _outbox;
    /// Frames until the room is pushed once more; 0 when no such push is due.
    int _framesToRepeat = 0;
    std::optional<std::string> _quitReason;
};

} // namespace QZGames
