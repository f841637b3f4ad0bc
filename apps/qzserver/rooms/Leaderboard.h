#pragma once

#include <cstdint>
#include <map>

namespace PbBase
{
class RespQueryRank;
}

namespace QZServer
{

struct World;

/// The users' total scores in one game.
class Leaderboard
{
public:
    void Add(uint32_t userId, uint32_t score) { _scores[userId] += score; }

    /// One page, counted from 1, of gapless ranks: best first, ties by id. Whoever asks is always listed, and the reply
    /// has a usable page size and at least one page whatever was asked.
    PbBase::RespQueryRank Page(const World& world, uint32_t askerId, uint32_t page, uint32_t pageSize) const;

private:
    std::map<uint32_t, uint32_t> _scores;
};

} // namespace QZServer
