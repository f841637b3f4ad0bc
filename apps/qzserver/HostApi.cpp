/*
 * Derives a user's token and profile from the id alone, so nothing is stored and the same id gives
 * the same result each time. The token depends on the key as well, and the picture's address on
 * the server's.
 */
#include "qzserver/HostApi.h"

#include "qzserver/users/Crypto.h"
#include "qzserver/web/WebService.h"

#include <fmt/format.h>

#include <array>

namespace QZServer
{
namespace
{

struct Character
{
    const char* name; ///< Also names the picture in content/server/Avatars.
    uint32_t sex;
};

constexpr std::array<Character, 12> Cast{{{"Zara", 2},
                                          {"Leo", 1},
                                          {"Mina", 2},
                                          {"Omar", 1},
                                          {"Nia", 2},
                                          {"Kenji", 1},
                                          {"Layla", 2},
                                          {"Finn", 1},
                                          {"Priya", 2},
                                          {"Kofi", 1},
                                          {"Ruby", 2},
                                          {"Arjun", 1}}};

} // namespace

// Ten digits hold the largest 32-bit id, so the id part has a fixed width and the signature begins
// at the eleventh character. User 42 gives "0000000042", and the signature covers the zeros too.
std::string HostToken(uint32_t userId, const std::string& hostKey)
{
    const std::string id = fmt::format("{:010}", userId);
    return id + Crypto::Sign(id, hostKey);
}

Profile ProfileOf(uint32_t userId, const std::string& entryUrl)
{
    // The thousands shift the cast, so that users 1 to 4 do not meet their doubles among the first bots.
    const Character& character = Cast[(uint64_t{userId} + userId / 1000) % Cast.size()];
    // User 1 gets entry 1, Leo. Bot 9001 gets (9001 + 9) % 12 = 10, Ruby, where 9001 % 12 alone
    // would give Leo again. The sum has 64 bits so that the highest ids do not wrap. Ages run from
    // 19 to 35.
    return {.name = character.name,
            .avatarUrl = fmt::format("{}/avatars/{}.png", OriginOf(entryUrl), character.name),
            .sex = character.sex,
            .age = 19 + userId % 17};
}

} // namespace QZServer
