/*
 * Decides what follows from a shot that a client has classified. Judge takes the result with the
 * full list of pocketed balls, updates the match and says who plays next and how. Targets reads
 * the same state to tell which balls may be hit first.
 */
#include "qzserver/billiards/Match.h"

#include <algorithm>

namespace QZServer::Billiards
{
namespace
{

using enum Pb::Billiards::BallType;
using enum Pb::Billiards::EnumHitResult;

bool Contains(const std::vector<int>& balls, int ball)
{
    return std::ranges::find(balls, ball) != balls.end();
}

bool HasCleared(Group group, const std::vector<int>& pocketed)
{
    // 15 / 2 is 7, the size of each group. No ball belongs to None, so an open table never counts
    // as cleared.
    return std::ranges::count(pocketed, group, GroupOf) == ObjectBalls / 2;
}

/// The first ball that this shot pocketed decides.
bool AssignGroups(Match& match, const std::vector<int>& pocketed)
{
    // Compares with the list from before the shot, so Judge may replace it only afterwards: {3}
    // followed by {3, 11, 5} finds 11, and the shooter gets Stripe.
    const auto first = std::ranges::find_if(pocketed, [&](int ball) { return !Contains(match.pocketed, ball); });
    if (match.isRacked || match.groups[match.turn] != None || first == pocketed.end())
        return false;
    match.groups[match.turn] = GroupOf(*first);
    match.groups[OpponentOf(match.turn)] = GroupOf(*first) == Solid ? Stripe : Solid;
    return true;
}

} // namespace

Group GroupOf(int ball)
{
    if (ball == Eight)
        return Black;
    return ball < Eight ? Solid : Stripe;
}

std::vector<int> Targets(const Match& match)
{
    const Group group = match.groups[match.turn];
    std::vector<int> targets;
    for (int ball = 1; ball <= ObjectBalls; ++ball)
        if (ball != Eight && !Contains(match.pocketed, ball) && (group == None || group == GroupOf(ball)))
            targets.push_back(ball);
    // Once the group is down, only the eight is left to hit.
    return targets.empty() ? std::vector{Eight} : targets;
}

Verdict Judge(Match& match, HitResult result, const std::vector<int>& pocketed)
{
    Verdict verdict;
    if (Contains(pocketed, Eight))
    {
        // The list includes this shot, so the last ball of the group may fall together with the
        // eight.
        const bool wins = result == EightHoled && HasCleared(match.groups[match.turn], pocketed);
        verdict = {.next = wins ? Next::ShooterWins : Next::BallInHand, .restoresTable = !wins};
    }
    else if (result == Holed)
        verdict.assignsGroups = AssignGroups(match, pocketed);
    else if (result != UnHoled && result != HoledOpponent)
        verdict.next = Next::BallInHand;

    // A pot or a win keeps the turn where it is; a plain miss passes it without ball in hand.
    if (verdict.next == Next::BallInHand || (verdict.next == Next::Shot && result != Holed))
        match.turn = OpponentOf(match.turn);
    if (!verdict.restoresTable)
    {
        match.pocketed = pocketed;
        // Stays set through results where no ball was touched, so the next player still breaks.
        match.isRacked = match.isRacked && (result == NoShoot || result == NoShot || result == NoShotCueBalHoled);
    }
    return verdict;
}

} // namespace QZServer::Billiards
