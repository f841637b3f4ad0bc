#pragma once

#include "protocol/common/enum.pb.h"

#include <cstdint>
#include <string>

namespace PbBase
{
class RankItem;
}

namespace Ludo
{

/// One row of the leaderboard.
struct RankData
{
    static RankData FromPB(const PbBase::RankItem& item);

    int32_t rank = 0; ///< From 1.
    std::string avatarUrl;
    std::string nickName;
    int32_t sex = 0;
    int32_t age = 0;
    int32_t score = 0;
    int32_t uId = 0;
};

/// The same row with the wire's own types. The leaderboard does not use it.
struct PlayerRankInfo
{
    /// Null changes nothing.
    void Resolve(const PbBase::RankItem* rankMsg);

    uint32_t userId = 0;
    std::string avatarUrl;
    std::string nickName;
    PbBase::EnumSex sex{};
    uint32_t age = 0;
    uint32_t rank = 0;
    uint32_t score = 0;
};

} // namespace Ludo
