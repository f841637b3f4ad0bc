/*
 * Pins down the board rules, the turn order and the computer player of Ludo, with no server
 * involved. A board holds four step counts per colour, and a step becomes a shared track cell only
 * through the colour's own entry point. The rule tests drive a Match as a caller must: ask
 * WhatNext, then roll, play or pass accordingly. The bot tests check single choices first and then
 * whole games against random moves.
 */
#include "qzserver/ludo/Bot.h"
#include "qzserver/ludo/Match.h"

#include <gtest/gtest.h>

#include <random>

namespace QZServer::Ludo
{
namespace
{

TEST(LudoRules, OnlyASixLeavesTheBaseAndNothingOvershoots)
{
    // HomeStep is 56 and needs an exact throw: 50 + 6 lands on it, while 51 + 6 would be 57 and is
    // no move at all.
    EXPECT_EQ(StepAfter(InBase, 5), std::nullopt);
    EXPECT_EQ(StepAfter(InBase, 6), 0);
    EXPECT_EQ(StepAfter(50, 6), HomeStep);
    EXPECT_EQ(StepAfter(51, 6), std::nullopt);
    EXPECT_EQ(StepAfter(HomeStep, 1), std::nullopt);

    // Colours enter 13 cells apart on a ring of 52. Colour 1 at step 39 is on (13 + 39) % 52 = 0,
    // and its last track step, 50, is on 63 % 52 = 11. Later steps have no shared cell.
    EXPECT_EQ(TrackCell(3, 0), 39);
    EXPECT_EQ(TrackCell(1, 39), 0);
    EXPECT_EQ(TrackCell(1, LastTrackStep), 11);
    EXPECT_EQ(TrackCell(1, LastTrackStep + 1), std::nullopt);
}

TEST(LudoRules, CapturesEveryRivalPieceOnAPlainCellOnly)
{
    // Colour 0 enters at cell 0, so its step equals its cell; the rival is colour 1, at 13 plus
    // its step. "Across the wrap" is 13 + 42 = 55, which is cell 3. In the last case the rival is
    // on cell 0, which 52 % 52 would match by mistake if home columns were treated as track.
    const struct
    {
        const char* where;
        int landing;
        int rivalStep;
        bool captures;
    } cases[] = {{"plain cell", 15, 2, true},
                 {"across the wrap", 3, 42, true},
                 {"entry cell", 13, 0, false},
                 {"star", 21, 8, false},
                 {"passed over", 16, 2, false},
                 {"home columns", 52, 52, false},
                 {"track cell beside a home column", 52, 39, false}};
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.where);
        // Piece 0 lands on a piece of its own, which must stay. Two rivals share the target cell
        // and must both go, while the one at step 30 is never touched.
        Board board{Pieces{c.landing - 2, c.landing, InBase, InBase}, Pieces{c.rivalStep, 30, c.rivalStep, InBase},
                    AllInBase, AllInBase};
        const auto capture = Apply(board, 0, {0, 2});
        ASSERT_EQ(capture.has_value(), c.captures);
        const int left = c.captures ? InBase : c.rivalStep;
        EXPECT_EQ(board[1], (Pieces{left, 30, left, InBase}));
        EXPECT_EQ(board[0], (Pieces{c.landing, c.landing, InBase, InBase}));
    }
}

TEST(LudoRules, SixesAccumulateAndEachMoveSpendsOnePoint)
{
    Match match = NewMatch({1, 3});
    for (const int point : {6, 6, 3})
    {
        ASSERT_EQ(WhatNext(match), Next::Roll);
        // Holding a six from an earlier throw is not enough: no move is legal while a roll is
        // still due.
        EXPECT_FALSE(IsLegal(match, {0, 6}));
        Roll(match, point);
    }
    // Piece 0 is still in the base, so the 3 can be used only after a 6 has brought it out.
    EXPECT_FALSE(IsLegal(match, {0, 3}));
    for (const Move move : {Move{0, 6}, Move{0, 3}, Move{1, 6}})
    {
        ASSERT_TRUE(IsLegal(match, move));
        Play(match, move);
    }
    EXPECT_EQ(match.board[1], (Pieces{3, 0, InBase, InBase}));
    ASSERT_EQ(WhatNext(match), Next::PassTurn);
    PassTurn(match);
    EXPECT_EQ(match.turn, 3u);
}

TEST(LudoRules, ThreeSixesLoseTheTurnUnlessTheLastIsRerolled)
{
    Match match = NewMatch({0, 1});
    for (int i = 0; i < 3; ++i)
        Roll(match, 6);
    EXPECT_EQ(WhatNext(match), Next::PassTurn);
    // Reroll replaces the last throw rather than adding one, so the two earlier sixes stay
    // playable.
    Reroll(match, 2);
    EXPECT_EQ(WhatNext(match), Next::Move);
    EXPECT_EQ(match.points, (std::vector{6, 6, 2}));
}

TEST(LudoRules, FinishersRankFromTheTopAndQuittersFromTheBottom)
{
    Match match = NewMatch({0, 1, 2, 3}, {55, HomeStep, HomeStep, HomeStep});
    Quit(match, 1);
    Roll(match, 1);
    Play(match, {0, 1});
    // Colour 0 has already finished, so quitting now must not cost it first place.
    Quit(match, 0);
    PassTurn(match);
    EXPECT_EQ(match.turn, 2u);
    EXPECT_EQ(WhatNext(match), Next::Roll);
    Quit(match, 2);

    EXPECT_EQ(WhatNext(match), Next::End);
    // Colour 1 quits first and takes rank 4, colour 2 quits next and takes 3, and colour 3 gets 2
    // as the last one left.
    const uint32_t ranks[] = {1, 4, 3, 2};
    const uint32_t scores[] = {100, 0, 0, 70};
    for (size_t colour = 0; colour < Colours; ++colour)
    {
        EXPECT_EQ(match.standings[colour].rank, ranks[colour]);
        EXPECT_EQ(Score(match, colour), scores[colour]);
    }
}

TEST(LudoBot, MakesTheObviousMove)
{
    // Colour 0 moves against colour 1. In the first case 14 + 3 = 17 meets the rival at 13 + 4; in
    // the second, 9 + 6 + 2 reaches the same cell. The fleeing piece at 30 has a rival three cells
    // behind it, at 13 + 14 = 27.
    const struct
    {
        const char* aim;
        Pieces own;
        Pieces rival;
        std::vector<int> points;
        size_t piece;
    } cases[] = {
        {"capture", {30, 14, InBase, InBase}, {4, InBase, InBase, InBase}, {3}, 1},
        {"capture with two points", {30, 9, HomeStep, HomeStep}, {4, InBase, InBase, InBase}, {6, 2}, 1},
        {"leave the base", {10, InBase, HomeStep, HomeStep}, AllInBase, {6}, 1},
        {"flee to a star", {2, 30, InBase, InBase}, {14, InBase, InBase, InBase}, {4}, 1},
        {"turn into the home column", {10, 49, InBase, InBase}, AllInBase, {3}, 1},
    };
    // Only the piece is compared, so with two points the bot may spend either one first.
    for (const auto& c : cases)
        EXPECT_EQ(ChooseMove({c.own, c.rival, AllInBase, AllInBase}, 0, c.points).piece, c.piece) << c.aim;
}

TEST(LudoBot, BeatsRandomPlay)
{
    std::mt19937 random(1);
    int wins = 0;
    for (int game = 0; game < 60; ++game)
    {
        // The bot plays each of the two colours in 30 games, so neither seat can decide the
        // result.
        const size_t bot = game % 2 * 2;
        Match match = NewMatch({0, 2});
        for (Next next; (next = WhatNext(match)) != Next::End;)
        {
            // Only the last branch uses this list. It must not be empty there, or the modulo below
            // would divide by zero.
            const auto moves = LegalMoves(match.board[match.turn], match.points);
            if (next == Next::Roll)
                Roll(match, static_cast<int>(random() % 6 + 1));
            else if (next == Next::PassTurn)
                PassTurn(match);
            else
                Play(match,
                     match.turn == bot ? ChooseMove(match.board, bot, match.points) : moves[random() % moves.size()]);
        }
        wins += match.standings[bot].rank == 1;
    }
    // 42 of 60 is a 70 percent win rate. The fixed seed repeats the same throws in each run.
    EXPECT_GE(wins, 42);
}

} // namespace
} // namespace QZServer::Ludo
