#pragma once

#include "qzserver/ludo/Board.h"

#include <cstdint>

// The rules of the turn and of the ranks, with no notion of time or of a network.

namespace QZServer::Ludo
{

struct Standing
{
    bool plays = false; ///< The colour takes part in this match.
    bool quit = false;
    uint32_t rank = 0; ///< 0 until it is settled.

    bool IsRacing() const { return plays && rank == 0; }
};

struct Match
{
    Board board{AllInBase, AllInBase, AllInBase, AllInBase};
    std::array<Standing, Colours> standings;

    size_t turn = 0;         ///< The colour whose turn it is.
    uint32_t round = 1;      ///< Counts the times that the turn has gone round the table.
    std::vector<int> points; ///< Rolled in this turn and not yet spent.
    bool mayRoll = true;     ///< No roll yet in this turn, or the last one was a six.
};

enum class Next
{
    Roll,
    Move,
    PassTurn,
    End
};

/// The lowest of at least two colours begins.
Match NewMatch(const std::vector<size_t>& colours, const Pieces& start = AllInBase);
Next WhatNext(const Match& match);

void Roll(Match& match, int point);
/// Replaces the last roll, before any point is spent.
void Reroll(Match& match, int point);
bool IsLegal(const Match& match, Move move);
/// Spends the point on a legal move. The last piece home earns the best free rank.
std::optional<Capture> Play(Match& match, Move move);
void PassTurn(Match& match);
/// A colour that is still racing loses its pieces and takes the worst free rank.
void Quit(Match& match, size_t colour);

/// What the colour's rank adds to its total on the leaderboard.
uint32_t Score(const Match& match, size_t colour);

} // namespace QZServer::Ludo
