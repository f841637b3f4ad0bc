#pragma once

#include "protocol/billiards/billiardsEnum.pb.h"

#include <array>
#include <cstddef>
#include <vector>

// The rules of eight-ball. Clients play the shots and classify them; these functions say what follows.

namespace QZServer::Billiards
{

using Group = Pb::Billiards::BallType;
using HitResult = Pb::Billiards::EnumHitResult;

inline constexpr size_t Players = 2;
inline constexpr int ObjectBalls = 15;
inline constexpr int Eight = 8;

struct Match
{
    size_t turn = 0;                     ///< The seat that shoots.
    std::array<Group, Players> groups{}; ///< By seat; `None` while the table is open.
    std::vector<int> pocketed;           ///< Ball numbers, earliest first.
    bool isRacked = true;                ///< No shot has touched a ball yet.
};

enum class Next
{
    Shot,
    BallInHand,
    ShooterWins
};

struct Verdict
{
    Next next = Next::Shot;
    bool assignsGroups = false;
    bool restoresTable = false; ///< The shot is taken back.

    bool operator==(const Verdict&) const = default;
};

constexpr size_t OpponentOf(size_t seat)
{
    return 1 - seat;
}

Group GroupOf(int ball);
/// The balls that the player whose turn it is may hit first.
std::vector<int> Targets(const Match& match);
/// Applies a shot, after which `pocketed` are all the balls that are down, and gives the turn to whoever is next.
Verdict Judge(Match& match, HitResult result, const std::vector<int>& pocketed);

} // namespace QZServer::Billiards
