/*
 * Keeps the turn and the ranks as plain state changes, with WhatNext deriving from that state what
 * may happen now. A caller asks WhatNext, applies Roll, Play or PassTurn accordingly, and asks
 * again; nothing here advances by itself. Ranks are settled by finishing or quitting, and the
 * match ends when no colour is racing.
 */
#include "qzserver/ludo/Match.h"

#include <algorithm>

namespace QZServer::Ludo
{
namespace
{

constexpr ptrdiff_t FatalSixes = 3;
constexpr uint32_t ScoreForFinishing = 10;
constexpr uint32_t ScoreForEachBeaten = 30;

uint32_t CountPlayers(const Match& match)
{
    return static_cast<uint32_t>(std::ranges::count_if(match.standings, &Standing::plays));
}

uint32_t CountRacing(const Match& match)
{
    return static_cast<uint32_t>(std::ranges::count_if(match.standings, &Standing::IsRacing));
}

/// Finishers take ranks from the top and quitters from the bottom, so the free ones lie together.
uint32_t BestFreeRank(const Match& match)
{
    uint32_t rank = 1;
    while (std::ranges::count(match.standings, rank, &Standing::rank) > 0)
        ++rank;
    return rank;
}

/// Gives the rank, and the one that is left to a colour that now races alone.
void Settle(Match& match, size_t colour, uint32_t rank)
{
    match.standings[colour].rank = rank;
    // The last colour racing has nobody left to beat, so it is ranked without bringing its pieces
    // home, and the match is over.
    if (CountRacing(match) == 1)
        std::ranges::find_if(match.standings, &Standing::IsRacing)->rank = BestFreeRank(match);
}

} // namespace

Match NewMatch(const std::vector<size_t>& colours, const Pieces& start)
{
    Match match;
    for (const size_t colour : colours)
    {
        match.standings[colour].plays = true;
        match.board[colour] = start;
    }
    match.turn = std::ranges::min(colours);
    return match;
}

Next WhatNext(const Match& match)
{
    if (CountRacing(match) == 0)
        return Next::End;
    // Three unspent sixes forfeit the turn. This is tested before mayRoll, which the third six has
    // just set. As rolling comes before moving, no six has been spent by then.
    if (!match.standings[match.turn].IsRacing() || std::ranges::count(match.points, Six) == FatalSixes)
        return Next::PassTurn;
    if (match.mayRoll)
        return Next::Roll;
    return LegalMoves(match.board[match.turn], match.points).empty() ? Next::PassTurn : Next::Move;
}

void Roll(Match& match, int point)
{
    match.points.push_back(point);
    match.mayRoll = point == Six;
}

void Reroll(Match& match, int point)
{
    match.points.pop_back();
    // Also decides anew whether another roll follows: replacing a six by a 2 takes the extra roll
    // away.
    Roll(match, point);
}

bool IsLegal(const Match& match, Move move)
{
    return WhatNext(match) == Next::Move && std::ranges::count(LegalMoves(match.board[match.turn], match.points), move);
}

std::optional<Capture> Play(Match& match, Move move)
{
    // The point must be in the list, so the move has to be legal. Only one of equal points goes:
    // spending a 6 from 6, 6, 3 leaves 6, 3.
    match.points.erase(std::ranges::find(match.points, move.point));
    auto capture = Apply(match.board, match.turn, move);
    if (AllHome(match.board[match.turn]))
        Settle(match, match.turn, BestFreeRank(match));
    return capture;
}

void PassTurn(Match& match)
{
    match.points.clear();
    match.mayRoll = true;
    for (size_t tried = 0; tried < Colours; ++tried)
    {
        match.turn = (match.turn + 1) % Colours;
        // Counts on passing colour 0 even if nobody plays it: with colours 1 and 3, the step from
        // 3 over 0 to 1 starts a new round.
        match.round += match.turn == 0;
        if (match.standings[match.turn].IsRacing())
            return;
    }
}

void Quit(Match& match, size_t colour)
{
    Standing& standing = match.standings[colour];
    // Set for a ranked colour too, which keeps its rank and its pieces.
    standing.quit = true;
    if (!standing.IsRacing())
        return;
    match.board[colour] = AllInBase;
    // The quitter still counts as racing here. With four players and one home, the best free rank
    // is 2 and three are racing, so it gets 2 + 3 - 1 = 4.
    Settle(match, colour, BestFreeRank(match) + CountRacing(match) - 1);
}

uint32_t Score(const Match& match, size_t colour)
{
    const Standing& standing = match.standings[colour];
    // A colour that got home before quitting keeps its score. Quitters still count as beaten:
    // first of four earns 10 + 30 * 3 = 100, last earns 10.
    if (standing.rank == 0 || (standing.quit && !AllHome(match.board[colour])))
        return 0;
    return ScoreForFinishing + ScoreForEachBeaten * (CountPlayers(match) - standing.rank);
}

} // namespace QZServer::Ludo
