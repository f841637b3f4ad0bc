#pragma once

#include <cstdint>
#include <optional>
#include <string>

// What a host app's own backend would know about its users. None of it needs a server in this process.

namespace QZServer
{

inline constexpr uint32_t FirstBotId = 9001;
inline constexpr uint32_t LastBotId = 9099;

/// The key that signs host tokens, unless the server is given another.
inline constexpr const char* DevelopmentHostKey = "qzgames-development-host";

struct Profile
{
    std::string name;
    std::string avatarUrl;
    uint32_t sex = 0; ///< 1 male, 2 female.
    uint32_t age = 0;
};

struct Wallet
{
    int64_t diamonds = 0; ///< In hundredths.
    int32_t goldBeans = 0;
};

/// The token with which a hosted user authenticates: the id, and its signature under the key.
std::string HostToken(uint32_t userId, const std::string& hostKey = DevelopmentHostKey);

/// The name and the picture, on the server at `entryUrl`, that go with a user id. Neighbouring ids differ.
Profile ProfileOf(uint32_t userId, const std::string& entryUrl);

/// Asks the server at `entryUrl` for the wallet of the token's user. Blocks for two seconds at most.
std::optional<Wallet> FetchWallet(const std::string& entryUrl, const std::string& token);

} // namespace QZServer
