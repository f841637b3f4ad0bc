#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace Pb::Billiards
{
class SyncGameResult;
}

namespace Billiards
{
/// One row of the game-over list.
struct MGameResult
{
    int32_t UserId = 0;
    int32_t Rank = 0;
    std::string NickName;
    std::string HeadAvatar;
    int32_t PlayerId = 0;
    bool IsWin = false;
    int32_t Score = 0;
    /// The local user follows this one. The game-over list fills it in.
    bool IsFollowed = false;

    static std::vector<MGameResult> FromPb(const Pb::Billiards::SyncGameResult& pbGameResult);
};
} // namespace Billiards
